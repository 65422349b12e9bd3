#pragma once

// The extenders of the PostgreSQL dialect: they hold the clauses the shared
// statement nodes have no field for (INTO, LIMIT, OFFSET) and write the nodes in
// the dialect's clause order.

#include "core/ast/TSQLLimit.h"
#include "dialects/postgresql/TPgSQLSelectIntoClause.h"

namespace vx {

// On a single SELECT: the INTO clause, written after the select list.
class TPgSQLSubDaderSelectExpressionExtender : public TastExtender {
  VX_AST_CLASS(TPgSQLSubDaderSelectExpressionExtender, TastExtender)
public:
  explicit TPgSQLSubDaderSelectExpressionExtender(TvxBaseSQLContext* context) : TastExtender(context) {}
  TPgSQLSelectIntoClause* IntoClause() const { return FIntoClause.get(); }
  void SetIntoClause(std::unique_ptr<TPgSQLSelectIntoClause> clause) { FIntoClause.Reset(std::move(clause)); }

  void BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  void BuildIntoClause(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);

private:
  VX_CHILD(TPgSQLSelectIntoClause, FIntoClause);
};

// On a sub-select statement: LIMIT and OFFSET, written after the whole chain.
class TPgSQLSubSelectStatementExtender : public TastExtender {
  VX_AST_CLASS(TPgSQLSubSelectStatementExtender, TastExtender)
public:
  explicit TPgSQLSubSelectStatementExtender(TvxBaseSQLContext* context) : TastExtender(context) {}
  TSQLLimit* Limit() const { return FLimit.get(); }
  void SetLimit(std::unique_ptr<TSQLLimit> limit) { FLimit.Reset(std::move(limit)); }
  TSQLOffset* Offset() const { return FOffset.get(); }
  void SetOffset(std::unique_ptr<TSQLOffset> offset) { FOffset.Reset(std::move(offset)); }

  void BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  void BuildLimit(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  void BuildOffset(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);

private:
  VX_CHILD(TSQLLimit, FLimit);
  VX_CHILD(TSQLOffset, FOffset);
};

// On the top statement: the same inside the format's global indent.
class TPgSQLSelectStatementExtender : public TPgSQLSubSelectStatementExtender {
  VX_AST_CLASS(TPgSQLSelectStatementExtender, TPgSQLSubSelectStatementExtender)
public:
  explicit TPgSQLSelectStatementExtender(TvxBaseSQLContext* context)
      : TPgSQLSubSelectStatementExtender(context)
  {
  }
  void BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
};

} // namespace vx
