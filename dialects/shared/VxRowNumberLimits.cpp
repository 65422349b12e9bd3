/*
 * Rewrites a statement so that row numbers do the work of an offset and a count. RowNumberLimits
 * adds a numbering column to the inner SELECT, has the provider wrap it, turns the wrapper into a
 * top-level statement with AsSelectStatement and filters on the number there. Ownership moves
 * along with each step.
 */
#include "dialects/shared/VxRowNumberLimits.h"

#include "core/ast/TSQLExpressionLogical.h"
#include "core/ast/TSQLOrderByClause.h"
#include "core/ast/TSQLSelectItem.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseSyntaxProvider.h"

namespace vx {

std::unique_ptr<TSQLSelectStatement> AsSelectStatement(std::unique_ptr<TSQLSubSelectStatement> sub)
{
  if (!sub)
    return nullptr;
  auto statement = NewNode<TSQLSelectStatement>(sub->Context());
  // Taking the front member until none is left keeps the members in order.
  while (sub->GetCount() > 0)
    statement->Add(sub->Extract(0));
  statement->SetWithClause(sub->ExtractWithClause());
  statement->SetOrderBy(sub->ExtractOrderBy());
  statement->SetResultOffset(sub->ExtractResultOffset());
  statement->SetFetchFirst(sub->ExtractFetchFirst());
  return statement;
}

std::unique_ptr<TSQLSelectStatement> RowNumberLimits(const TvxBaseSyntaxProvider& provider,
                                                     std::unique_ptr<TSQLSelectStatement> statement,
                                                     const QString& offset, const QString& count,
                                                     const QString& defaultOrdering)
{
  TvxBaseSQLContext* context = statement->Context();
  statement->RestoreColumnPrefixRecursive(true);
  statement->PrepareAndFixupRecursive(nullptr);
  auto* first = statement->FirstUnionSubDader();
  // Columns are expanded before the number is added, so that RNColumn ends up last.
  provider.ExpandDaderColumns(first);

  QString ordering = defaultOrdering;
  // The ordering text must be taken now, as the statement is moved into the wrapper below.
  if (TSQLOrderByClause* orderBy = statement->OrderBy())
    ordering = QStringLiteral("order by ") + orderBy->SimpleSQL(context->SQLVavezarExpression());
  if (auto item = context->ParseSelectItem(QStringLiteral("ROW_NUMBER() OVER (") + ordering +
                                           QStringLiteral(") as RNColumn")))
    first->SelectItems()->Add(std::move(item));

  auto outer = AsSelectStatement(provider.WrapDader(std::move(statement)));
  auto* select = outer->FirstUnionSubDader();
  auto conditions = NewNode<TSQLExpressionAnd>(context);
  if (auto low = context->ParseLogicalExpression(
          QStringLiteral("(RNColumn > ") + offset + QStringLiteral(")"), true, false))
    conditions->Add(std::move(low));
  // With offset 20 and count 10 the conditions are RNColumn > 20 and RNColumn <= 20 + 10, which
  // keeps rows 21 to 30; the sum is left for the server. An empty count leaves the upper end open.
  if (!count.isEmpty())
    if (auto high = context->ParseLogicalExpression(QStringLiteral("(RNColumn <= ") + offset +
                                                        QStringLiteral(" + ") + count + QStringLiteral(")"),
                                                    true, false))
      conditions->Add(std::move(high));
  if (conditions->GetCount() > 0)
    select->SetWhereClause(std::move(conditions));

  outer->RestoreColumnPrefixRecursive(true);
  outer->PrepareAndFixupRecursive(nullptr);
  // The deletion below goes by position, so the outer list must be expanded first; a list of one
  // item is left whole.
  provider.ExpandDaderColumns(select);
  // The number is no column of the result.
  if (select->SelectItems()->GetCount() > 1)
    select->SelectItems()->Delete(select->SelectItems()->GetCount() - 1);
  return outer;
}

} // namespace vx
