/*
 * Decides from the syntax provider's setting whether a SELECT may take an INTO file clause; a
 * missing context or provider allows it.
 */
#include "dialects/mysql/MYSQLParserGates.h"

#include "core/context/TvxBaseSQLContext.h"
#include "core/parse/TvxBaseParser.h"
#include "core/providers/TvxBaseSyntaxProvider.h"

namespace vx {

bool MYSQLIntoClauseAllowed(const TvxBaseParser& parser)
{
  const TvxBaseSQLContext* context = parser.SQLContext();
  const TvxBaseSyntaxProvider* provider = context ? context->SyntaxProvider() : nullptr;
  return !provider || !provider->DenyIntoClause();
}

} // namespace vx
