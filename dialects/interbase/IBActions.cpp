/*
 * Attaches the parsed InterBase clauses to the tree. The row and FOR UPDATE clauses go to the
 * statement's extender, the transaction name and the plan to that of the query block. Each setter
 * takes ownership of its clause, which is destroyed on return when the node carries another
 * extender or none.
 */
#include "dialects/interbase/IBActions.h"

#include "core/ast/TSQLExpressionFunctions.h"
#include "core/ast/TSQLLimit.h"
#include "core/ast/TSQLSelectStatement.h"
#include "dialects/interbase/TIBSQLSelectStatementExtender.h"

namespace vx::ib {

void SetRows(TSQLSubSelectStatement& statement, std::unique_ptr<TSQLSubDaderRowsClause> rows)
{
  if (auto* x = dynamic_cast<TIBSQLSelectStatementExtender*>(statement.Extender()))
    x->SetRowsClause(std::move(rows));
}

void SetForUpdate(TSQLSelectStatement& statement, std::unique_ptr<TIBSQLForUpdateClause> clause)
{
  if (auto* x = dynamic_cast<TIBSQLSelectStatementExtender*>(statement.Extender()))
    x->SetForUpdate(std::move(clause));
}

void SetTransaction(TSQLSubDaderSelectExpression& select, std::unique_ptr<TastTokenIdentifier> name)
{
  if (auto* x = dynamic_cast<TIBSQLSubDaderSelectExpressionExtender*>(select.Extender()))
    x->SetTransactionName(std::move(name));
}

void SetPlan(TSQLSubDaderSelectExpression& select, std::unique_ptr<TIBSQLPlanExpression> plan)
{
  if (auto* x = dynamic_cast<TIBSQLSubDaderSelectExpressionExtender*>(select.Extender()))
    x->SetPlan(std::move(plan));
}

// The column expression is destroyed after the call, so only the cloned name lives on, made in the
// clause's context. An expression that is no column, or a column without a name, adds nothing.
void AddColumn(TIBSQLForUpdateClause& clause, actions::UExpr column)
{
  // The term owns its name: the clause takes a copy.
  if (const auto* term = dynamic_cast<const TSQLExpressionColumn*>(column.get()); term && term->Column())
    clause.AddNode(CloneNode(term->Column(), clause.Context()));
}

} // namespace vx::ib
