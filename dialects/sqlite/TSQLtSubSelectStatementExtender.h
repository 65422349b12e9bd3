#pragma once

// The extenders of the SQLite dialect: they hold the clauses the shared nodes
// have no field for (LIMIT on a statement, COLLATE on a sort item) and write
// them in the dialect's place.

#include "core/ast/TSQLLimit.h"
#include "dialects/sqlite/TSQLiteExpressionInTable.h"

namespace vx {

// On a sub-select statement: LIMIT in one of its three forms, after the whole chain.
class TSQLtSubSelectStatementExtender : public TastExtender {
  VX_AST_CLASS(TSQLtSubSelectStatementExtender, TastExtender)
public:
  explicit TSQLtSubSelectStatementExtender(TvxBaseSQLContext* context) : TastExtender(context) {}
  TSQLLimit* Limit() const { return FLimit.get(); }
  void SetLimit(std::unique_ptr<TSQLLimit> limit) { FLimit.Reset(std::move(limit)); }

  void BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TSQLLimit, FLimit);
};

// On the top statement: the same inside the format's global indent.
class TSQLtSelectStatementExtender : public TSQLtSubSelectStatementExtender {
  VX_AST_CLASS(TSQLtSelectStatementExtender, TSQLtSubSelectStatementExtender)
public:
  explicit TSQLtSelectStatementExtender(TvxBaseSQLContext* context) : TSQLtSubSelectStatementExtender(context)
  {
  }
  void BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
};

// On a sort item: the collation between the expression and the sort order.
class TSQLOrderByItemExtender : public TastExtender {
  VX_AST_CLASS(TSQLOrderByItemExtender, TastExtender)
public:
  explicit TSQLOrderByItemExtender(TvxBaseSQLContext* context) : TastExtender(context) {}
  TSQLiteCollate* Collate() const { return FCollate.get(); }
  void SetCollate(std::unique_ptr<TSQLiteCollate> collate) { FCollate.Reset(std::move(collate)); }

  // Raises EConvertError for a node that is no sort item.
  void BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TSQLiteCollate, FCollate);
};

} // namespace vx
