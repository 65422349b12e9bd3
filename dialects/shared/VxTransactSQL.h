#pragma once

// What the dialects of the T-SQL family share: names quoted in brackets, the
// aggregates (Count_Big among them), the comparison operators with !> and !<,
// and the default schema "dbo". The Sybase dialect reads them from here.

#include <QString>
#include <QStringList>

namespace vx {

class TSQLQualifiedNamesList;

namespace tsql {

inline QString QuoteBegin()
{
  return QStringLiteral("[");
}
inline QString QuoteEnd()
{
  return QStringLiteral("]");
}
inline QString DefaultSchema()
{
  return QStringLiteral("dbo");
}

// Count and Count_Big.
void StarAggregateNames(TSQLQualifiedNamesList& list);
// The aggregates that take ALL or DISTINCT.
void PrefixedAggregateNames(TSQLQualifiedNamesList& list);
// =, <, <=, >, >=, <>, !=, !>, !<
QStringList ComparisonOperators();
// The old outer-join comparisons, written as two tokens by the grammars.
inline QString LeftOuterJoinOperator()
{
  return QStringLiteral("*=");
}
inline QString RightOuterJoinOperator()
{
  return QStringLiteral("=*");
}

} // namespace tsql
} // namespace vx
