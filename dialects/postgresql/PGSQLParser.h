#pragma once

#include "dialects/postgresql/POSTGRESQLParser.h"

#include <QStringList>

namespace vx {

// The parser of the PostgreSQL dialect: the generated parser and the list of
// comparison operators its expression grammar tests (empty until the provider
// sets it).
class PGSQLParser : public POSTGRESQLParser {
public:
  using POSTGRESQLParser::POSTGRESQLParser;

  // The list the provider passes by default.
  static QStringList DefaultComparisonOperators()
  {
    return QStringLiteral("=,>,<,>=,<=,<>,!=,~~,~~*,!~~,!~~*,~,~*,!~,!~*").split(QLatin1Char(','));
  }

  const QStringList& ComparisonOperators() const { return FComparisonOperators; }
  void SetComparisonOperators(const QStringList& operators) { FComparisonOperators = operators; }

private:
  QStringList FComparisonOperators;
};

} // namespace vx
