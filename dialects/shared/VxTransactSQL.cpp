/*
 * Supplies the T-SQL family's aggregate names and comparison operators, keeping no state between
 * calls.
 */
#include "dialects/shared/VxTransactSQL.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/providers/VxNameLists.h"

namespace vx::tsql {

void StarAggregateNames(TSQLQualifiedNamesList& list)
{
  SetNames(list, {"Count", "Count_Big"});
}

void PrefixedAggregateNames(TSQLQualifiedNamesList& list)
{
  // Only the names beyond the standard set are given here. Count_Big is also a star aggregate,
  // since it takes either '*' or an argument.
  SetStandardAggregateNames(list, {"Count_Big", "Checksum_Agg", "StDev", "StDevP", "Var", "VarP"});
}

QStringList ComparisonOperators()
{
  return {QStringLiteral("="),  QStringLiteral("<"),  QStringLiteral("<="),
          QStringLiteral(">"),  QStringLiteral(">="), QStringLiteral("<>"),
          QStringLiteral("!="), QStringLiteral("!>"), QStringLiteral("!<")};
}

} // namespace vx::tsql
