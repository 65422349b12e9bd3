#pragma once

#include <QDateTime>
#include <QFlags>
#include <QString>
#include <QVariant>

#include <span>
#include <vector>

namespace vx {

// ---- Variants ------------------------------------------------------------
// An invalid QVariant is "unassigned" (no value at all); a QVariant holding
// nullptr is the database null. The two are kept apart everywhere.

inline QVariant VarUnassigned()
{
  return QVariant();
}
inline QVariant VarNull()
{
  return QVariant::fromValue(nullptr);
}
inline bool IsUnassigned(const QVariant& v)
{
  return !v.isValid();
}
bool IsNull(const QVariant& v);
// A text value (QString or 8-bit QByteArray).
bool IsStringVariant(const QVariant& v);
// A list value (QVariantList or QStringList), the counterpart of a variant array.
bool IsArrayVariant(const QVariant& v);

// Null gives defaultValue; a text gives its decimal number, or defaultValue when it
// is not one; unassigned gives 0; other values are converted (a fraction rounds half
// to even). A value that has no integer form (a list, a date, an out-of-range
// number) raises EConvertError.
int ConvertVariantToIntDef(const QVariant& value, int defaultValue);

// Variant equality: nulls equal nulls, texts compare exactly, a text against a
// number or Boolean is read as one. Values that cannot be compared (a text that is
// not a number against a number, unrelated types) raise EConvertError.
bool VariantEquals(const QVariant& a, const QVariant& b);

// With a list as pattern: the value equals one of its elements. Otherwise: the
// pattern is assigned and equals the value. Comparison errors propagate.
bool IsValueLikeVariant(const QVariant& value, const QVariant& pattern);

// ---- Integer arrays ------------------------------------------------------

using TIntegerDynArray = std::vector<int>;

bool IsIntInArray(int value, std::span<const int> values);
TIntegerDynArray ToIntegerDynArray(std::span<const int> values);
inline TIntegerDynArray ToIntegerDynArray(std::initializer_list<int> values)
{
  return TIntegerDynArray(values);
}

// ---- SQL string literals -------------------------------------------------

// Every apostrophe doubled.
QString SQLQuoteStringContent(const QString& text);
// The text as a SQL string literal: 'O''Brien'.
QString SQLQuoteString(const QString& text);
// Reverses SQLQuoteString for a text of two or more characters enclosed in
// apostrophes; any other text is returned as it is. A lone apostrophe inside is
// kept.
QString SQLUnquoteString(const QString& text);

// ---- Wide text -----------------------------------------------------------

// Upper-cases character by character with the simple case mapping, so the result
// has the same length and positions as the input ("ß" stays "ß").
QString UpperCaseSameLength(const QString& text);

// Case-insensitive prefix and suffix tests; an empty subText is always found.
bool WideStartsText(const QString& subText, const QString& text);
bool WideEndsText(const QString& subText, const QString& text);

enum TReplaceFlag : unsigned {
  rfReplaceAll = 0x1,
  rfIgnoreCase = 0x2,
};
Q_DECLARE_FLAGS(TReplaceFlags, TReplaceFlag)

// Replaces the first (or, with rfReplaceAll, every) occurrence of oldPattern;
// the search resumes after each replacement. An empty oldPattern changes nothing.
QString WideStringReplace(const QString& text, const QString& oldPattern, const QString& newPattern,
                          TReplaceFlags flags);

// Percent-encodes a text for the parameter part of a link: codes 33 to 128 stay,
// except # % * < > [ ]; every other UTF-16 code unit becomes % and its code in
// upper-case hexadecimal, at least two digits (not UTF-8 escapes).
QString HTMLEncodeParams(const QString& text);

// ---- Dates ---------------------------------------------------------------

// The same day, hour and minute with seconds and milliseconds zero.
QDateTime TruncSeconds(const QDateTime& value);

} // namespace vx

Q_DECLARE_OPERATORS_FOR_FLAGS(vx::TReplaceFlags)
