#pragma once

// The extenders of the InterBase dialect: they hold the clauses the shared
// nodes have no field for (ROWS and FOR UPDATE on the statement, the
// transaction name and PLAN on each SELECT) and write them in the dialect's
// place.

#include "core/ast/TSQLLimit.h"
#include "core/ast/TastTokenIdentifier.h"
#include "dialects/interbase/TIBSQLPlanExpression.h"

namespace vx {

// On the top statement (and, where the dialect has ROWS in sub-queries, on every
// statement): ROWS, then FOR UPDATE, after ORDER BY.
class TIBSQLSelectStatementExtender : public TastExtender {
  VX_AST_CLASS(TIBSQLSelectStatementExtender, TastExtender)
public:
  explicit TIBSQLSelectStatementExtender(TvxBaseSQLContext* context) : TastExtender(context) {}
  TSQLSubDaderRowsClause* RowsClause() const { return FRowsClause.get(); }
  void SetRowsClause(std::unique_ptr<TSQLSubDaderRowsClause> rows) { FRowsClause.Reset(std::move(rows)); }
  TIBSQLForUpdateClause* ForUpdate() const { return FForUpdate.get(); }
  void SetForUpdate(std::unique_ptr<TIBSQLForUpdateClause> clause) { FForUpdate.Reset(std::move(clause)); }

  void BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  void BuildRowsClause(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  void BuildForUpdate(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);

private:
  VX_CHILD(TSQLSubDaderRowsClause, FRowsClause);
  VX_CHILD(TIBSQLForUpdateClause, FForUpdate);
};

// On each SELECT, also inside sub-queries: SELECT TRANSACTION name and PLAN.
class TIBSQLSubDaderSelectExpressionExtender : public TastExtender {
  VX_AST_CLASS(TIBSQLSubDaderSelectExpressionExtender, TastExtender)
public:
  explicit TIBSQLSubDaderSelectExpressionExtender(TvxBaseSQLContext* context) : TastExtender(context) {}
  TastTokenIdentifier* TransactionName() const { return FTransactionName.get(); }
  void SetTransactionName(std::unique_ptr<TastTokenIdentifier> name)
  {
    FTransactionName.Reset(std::move(name));
  }
  TIBSQLPlanExpression* Plan() const { return FPlan.get(); }
  void SetPlan(std::unique_ptr<TIBSQLPlanExpression> plan) { FPlan.Reset(std::move(plan)); }

  void BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  // What a derived dialect writes between the transaction name and the select mode.
  virtual void BuildBeforeSelectMode(TSQLVavezar* /*vavezar*/, TSQLVavezarSelectFormat* /*format*/) {}
  void BuildPlan(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);

private:
  VX_CHILD(TastTokenIdentifier, FTransactionName);
  VX_CHILD(TIBSQLPlanExpression, FPlan);
};

} // namespace vx
