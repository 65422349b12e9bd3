/*
 * Returns a parser's own comparison operators, or a shared empty list when the parser is of
 * another class.
 */
#include "dialects/postgresql/PGSQLParser.h"

#include "dialects/postgresql/PGSQLComparisonOperators.h"

namespace vx {

const QStringList& PGSQLComparisonOperators(const TvxBaseParser& parser)
{
  static const QStringList none;
  const auto* pg = dynamic_cast<const PGSQLParser*>(&parser);
  return pg ? pg->ComparisonOperators() : none;
}

} // namespace vx
