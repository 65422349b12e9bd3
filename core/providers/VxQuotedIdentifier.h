#pragma once

#include <QString>

namespace vx {

// Removes one level of identifier quotes: a text that begins with quoteBegin
// (compared ignoring case, which matters only for letter quotes) and ends with
// quoteEnd loses both, and every doubled quoteEnd inside stands for one. Any
// other text, and any text when a quote string is empty, comes back unchanged.
//   [a]]b] with [ and ]  ->  a]b
QString ExtractQuotedIdentifier(const QString& text, const QString& quoteBegin, const QString& quoteEnd);
// The same without copying: a view into text (the text itself, or the part between
// the quotes), or into unescaped, which receives the name when a doubled quote had
// to be undone.
QStringView ExtractQuotedIdentifier(QStringView text, QStringView quoteBegin, QStringView quoteEnd,
                                    QString& unescaped);

// Adds one level of identifier quotes, doubling every quoteEnd inside the text.
//   a"b with " and "  ->  "a""b"
QString CreateQuotedIdentifier(const QString& text, const QString& quoteBegin, const QString& quoteEnd);

// Whether text changes when folded to upper (or else lower) case, as a dialect
// folds unquoted names.
bool ChangesWhenFolded(QStringView text, bool upper);

} // namespace vx
