#pragma once

// The syntax-tree nodes only SQL Server has: COLLATE after an expression, the full-text table
// sources, a built-in table function, and the COMPUTE clause with its items. The empty name part
// (db..t), which other dialects allow too, is kept with the shared pieces.

#include "core/ast/TSQLExpressionItem.h"
#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastNodeWithList.h"
#include "core/ast/TastToken.h"
#include "core/ast/TastTokenIdentifier.h"
#include "dialects/shared/TMSSQLEmptyNamePart.h"

namespace vx {

// COLLATE name
class TMSSQLCollate : public TastNode {
  VX_AST_CLASS(TMSSQLCollate, TastNode)
public:
  explicit TMSSQLCollate(TvxBaseSQLContext* context) : TastNode(context) {}
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD_PROPERTY(TastTokenIdentifier, CollationName);
};

// CONTAINSTABLE(t, column | *, 'condition' [, top]) or FREETEXTTABLE(...): the searched
// table is the inherited object name.
class TSQLFromFullTextDader : public TSQLFromObject {
  VX_AST_CLASS(TSQLFromFullTextDader, TSQLFromObject)
public:
  explicit TSQLFromFullTextDader(TvxBaseSQLContext* context) : TSQLFromObject(context) {}
  void BuildExpression(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD_PROPERTY(TastTokenKeyword, FunctionKeyword);
  VX_CHILD_PROPERTY(TSQLObjectColumn, SearchColumn);
  VX_CHILD_PROPERTY(TastTokenString, SearchCondition);
  VX_CHILD_PROPERTY(TastTokenNumber, TopCount);
};

// @@ name(arguments) in FROM: written with its @@, without which it reads back as a plain
// table function.
class TMSSQLFromBuiltInFunction : public TSQLFromBuiltInFunction {
  VX_AST_CLASS(TMSSQLFromBuiltInFunction, TSQLFromBuiltInFunction)
public:
  using TSQLFromBuiltInFunction::TSQLFromBuiltInFunction;
  void BuildExpression(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
};

// One aggregate of COMPUTE: name(argument).
class TSQLComputeItem : public TastNode {
  VX_AST_CLASS(TSQLComputeItem, TastNode)
public:
  explicit TSQLComputeItem(TvxBaseSQLContext* context) : TastNode(context) {}
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD_PROPERTY(TSQLQualifiedName, FunctionName);
  VX_CHILD_PROPERTY(TSQLExpressionItem, Argument);
};

// COMPUTE item, ... [BY expression, ...]: the items are the list.
class TSQLComputeClause : public TastNodeWithList {
  VX_AST_CLASS(TSQLComputeClause, TastNodeWithList)
public:
  explicit TSQLComputeClause(TvxBaseSQLContext* context) : TastNodeWithList(context) {}
  int Add(std::unique_ptr<TSQLComputeItem> item) { return TastNodeWithList::Add(std::move(item)); }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD_PROPERTY(TSQLExpressionsList, ByList);
};

} // namespace vx
