#pragma once

// The node classes of the SQLite dialect: IN over a table and the COLLATE
// clause of a sort item.

#include "core/ast/TSQLDatabaseObject.h"
#include "core/ast/TSQLExpressionPredicates.h"
#include "core/ast/TastTokenIdentifier.h"

namespace vx {

// operand [NOT] IN table: the table is written without brackets.
class TSQLiteExpressionInTable : public TSQLExpressionIn {
  VX_AST_CLASS(TSQLiteExpressionInTable, TSQLExpressionIn)
public:
  VX_EXPR_OPERAND_CTORS(TSQLiteExpressionInTable, TSQLExpressionIn)
  TSQLDatabaseObject* TableName() const { return FTableName.get(); }
  void SetTableName(std::unique_ptr<TSQLDatabaseObject> name) { FTableName.Reset(std::move(name)); }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TSQLDatabaseObject, FTableName);
};

// COLLATE name
class TSQLiteCollate : public TastNode {
  VX_AST_CLASS(TSQLiteCollate, TastNode)
public:
  explicit TSQLiteCollate(TvxBaseSQLContext* context) : TastNode(context) {}
  TastTokenIdentifier* CollationName() const { return FCollationName.get(); }
  void SetCollationName(std::unique_ptr<TastTokenIdentifier> name) { FCollationName.Reset(std::move(name)); }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TastTokenIdentifier, FCollationName);
};

} // namespace vx
