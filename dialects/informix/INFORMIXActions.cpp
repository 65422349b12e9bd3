/*
 * Stores what the parser has read in the tree. The row limit and the FOR clause go to the Informix
 * extender of their node, and the postfix operators take over the operand and return the
 * expression that now stands for it.
 */
#include "dialects/informix/INFORMIXActions.h"

#include "core/ast/TSQLExpressionOperators.h"

namespace vx::inf {

using actions::Make;
using actions::UExpr;

void SetLimits(TSQLSubDaderSelectExpression& select, const QString& skip, const QString& keyword,
               const QString& count)
{
  TinfSQLSubDaderSelectExpressionExtender* x = InformixSelectExtender(&select);
  if (!x)
    return;
  x->SetSkipCount(skip);
  x->SetLimitCount(count);
  // Without a keyword the child is set to null, which also keeps the block's builder from writing
  // the count.
  x->SetLimitKeyword(keyword.isEmpty() ? nullptr : NewNode<TastTokenKeyword>(select.Context(), keyword));
}

void SetForClause(TSQLSelectStatement& statement, std::unique_ptr<TastTokenList> clause)
{
  if (TinfSQLSelectStatementExtender* x = InformixStatementExtender(&statement))
    x->SetForClause(std::move(clause));
}

UExpr Dot(const TvxBaseParser& parser, UExpr operand, std::unique_ptr<TastToken> name)
{
  if (auto* column = dynamic_cast<TSQLExpressionColumn*>(operand.get()); column && name && column->Column()) {
    // The operand is reused: a.b followed by .c stays one column node, now a.b.c. Without a name,
    // or for an operand that is no named column, a new node wraps it.
    column->Column()->AddName(std::move(name));
    return operand;
  }
  auto n = Make<TSQLExpressionFieldSelection>(parser, std::move(operand));
  n->SetField(std::move(name));
  return n;
}

UExpr Substring(const TvxBaseParser& parser, UExpr operand, const QString& from, const QString& to)
{
  auto n = Make<TinfSQLSubstringOperator>(parser, std::move(operand));
  n->SetFromPosition(from);
  n->SetToPosition(to);
  return n;
}

} // namespace vx::inf
