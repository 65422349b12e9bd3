#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

namespace vx {

// One ":name" in a statement text.
struct TSqlParamRef {
  QString Name;
  // Offset of the colon and length of the whole reference (colon, name and the quotes
  // of a :"quoted name"), in UTF-16 code units.
  qsizetype Start = 0;
  qsizetype Length = 0;

  bool operator==(const TSqlParamRef&) const = default;
};

// The parameter references of a statement, in text order, repeated names included.
// Not references: anything inside '...' (E'...' with backslash escapes), "...", `...`
// and [...], -- line comments and /* block comments */; a "::" cast; a colon followed
// by nothing a name can start with (":=" for example). A name is letters, digits and
// underscores; :"any text" names a parameter with any characters.
std::vector<TSqlParamRef> ParseSqlParams(QStringView sql);

// The text with every reference replaced by what replacement returns for it
// (ordinal = position among the references, from 0).
QString ReplaceSqlParams(QStringView sql, const std::vector<TSqlParamRef>& refs,
                         const std::function<QString(const TSqlParamRef& ref, int ordinal)>& replacement);

// The distinct names, in order of first use, compared in any letter case.
QStringList SqlParamNames(QStringView sql);

} // namespace vx
