#pragma once

#include "core/ast/TSQLExpressionOperators.h"

namespace vx {

// NOT x
class TSQLExpressionNot : public TSQLExpressionExpressionItem {
  VX_AST_CLASS(TSQLExpressionNot, TSQLExpressionExpressionItem)
public:
  VX_EXPR_OPERAND_CTORS(TSQLExpressionNot, TSQLExpressionExpressionItem)
  bool IsLogical() const override { return true; }
  // NOT c becomes c = False; otherwise the operand's handling.
  std::unique_ptr<TSQLExpressionItem> FindExpressionItem(std::unique_ptr<TSQLExpressionItem> self,
                                                         TSQLExpressionItem*& left) override;
  void RemoveLExpression(TSQLExpressionItem* expression) override;
  void RestoreLExpression(TSQLExpressionItem* expression) override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
};

// A list of criteria joined by AND or OR.
class TSQLExpressionLogicalCollection : public TSQLExpressionItemWithExpressionList {
  VX_AST_CLASS(TSQLExpressionLogicalCollection, TSQLExpressionItemWithExpressionList)
public:
  explicit TSQLExpressionLogicalCollection(TvxBaseSQLContext* context)
      : TSQLExpressionItemWithExpressionList(context)
  {
  }
  bool IsLogical() const override { return true; }
  // The first criterion's left expression; removing and restoring apply to all.
  std::unique_ptr<TSQLExpressionItem> FindExpressionItem(std::unique_ptr<TSQLExpressionItem> self,
                                                         TSQLExpressionItem*& left) override;
  void RemoveLExpression(TSQLExpressionItem* expression) override;
  void RestoreLExpression(TSQLExpressionItem* expression) override;
  // Moves every item of source, in order, to the end of this list, each under a
  // new NOT when negate is set; source is left empty. When both lists have a
  // dialect extender, this list's takes the settings of source's.
  void TakeItemsFrom(TSQLExpressionLogicalCollection* source, bool negate);
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  void BuildSQLCosmetic(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format,
                        const TSQLVavezarConditionFormat* conditionFormat, int level,
                        bool inBrackets) override;

protected:
  virtual bool IsAnd() const = 0;
};

class TSQLExpressionAnd : public TSQLExpressionLogicalCollection {
  VX_AST_CLASS(TSQLExpressionAnd, TSQLExpressionLogicalCollection)
public:
  explicit TSQLExpressionAnd(TvxBaseSQLContext* context) : TSQLExpressionLogicalCollection(context) {}

protected:
  bool IsAnd() const override { return true; }
};

class TSQLExpressionOr : public TSQLExpressionLogicalCollection {
  VX_AST_CLASS(TSQLExpressionOr, TSQLExpressionLogicalCollection)
public:
  explicit TSQLExpressionOr(TvxBaseSQLContext* context) : TSQLExpressionLogicalCollection(context) {}

protected:
  bool IsAnd() const override { return false; }
};

} // namespace vx
