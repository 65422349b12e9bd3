/*
 * Builds the name and operator lists that describe the Transact-SQL dialect to its provider: two
 * fill a list owned by the caller, the third returns a new one.
 */
#include "dialects/mssql/VxTransactSQL.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/providers/VxStandardAggregates.h"

namespace vx::tsql {

namespace {

// Clears the list first, so a list that is filled twice holds these names once.
void AddNames(TSQLQualifiedNamesList& list, std::initializer_list<const char*> names)
{
  list.Clear();
  for (const char* name : names)
    list.AddIdentifier(QString::fromLatin1(name), false);
}

} // namespace

void StarAggregateNames(TSQLQualifiedNamesList& list)
{
  AddNames(list, {"Count", "Count_Big"});
}

void PrefixedAggregateNames(TSQLQualifiedNamesList& list)
{
  SetStandardAggregateNames(list, {"Count_Big", "Checksum_Agg", "StDev", "StDevP", "Var", "VarP"});
}

QStringList ComparisonOperators()
{
  return {QStringLiteral("="),  QStringLiteral("<"),  QStringLiteral("<="),
          QStringLiteral(">"),  QStringLiteral(">="), QStringLiteral("<>"),
          QStringLiteral("!="), QStringLiteral("!>"), QStringLiteral("!<")};
}

} // namespace vx::tsql
