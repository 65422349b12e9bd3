/*
 * Models an ORDER BY list as tree nodes: the clause is a list node, its entries are the sort
 * items, and an item holds an expression and an optional trailing node. Setters take child nodes
 * by unique_ptr, so ownership moves into the item, while getters lend raw pointers. Direction,
 * null placement and the siblings flag are plain values with defaults. Both classes write
 * themselves through BuildSQLDirect and offer narrower Build methods for single pieces of the
 * text.
 */
#pragma once

#include "core/ast/TastNodeWithList.h"

namespace vx {

class TSQLExpressionItem;

enum class TSQLOrderByOrders : int { obAsc = 0, obDesc = 1 };
enum class TSQLOrderByNullOrdering : int { obnDefault = 0, obnNullsFirst = 1, obnNullsLast = 2 };

// One sort key: expression [DESC] [NULLS FIRST|LAST] [dialect-specific tail].
class TSQLOrderByItem : public TastNode {
  VX_AST_CLASS(TSQLOrderByItem, TastNode)
public:
  void DescribeMeaning(TastMeaning& meaning) const override;
  explicit TSQLOrderByItem(TvxBaseSQLContext* context) : TastNode(context) {}
  // Null placement is not a parameter here: it starts as obnDefault and has to be set through
  // SetNullOrdering.
  TSQLOrderByItem(TvxBaseSQLContext* context, std::unique_ptr<TastNode> expression,
                  TSQLOrderByOrders sortOrder = TSQLOrderByOrders::obAsc)
      : TastNode(context), FSortOrder(sortOrder)
  {
    FExpression.Reset(std::move(expression));
  }

  // The sort expression (an expression node).
  TastNode* Expression() const { return FExpression.get(); }
  void SetExpression(std::unique_ptr<TastNode> expression) { FExpression.Reset(std::move(expression)); }
  // Null until SetTrailingNode has been given a node, so callers have to test it.
  TastNode* TrailingNode() const { return FTrailingNode.get(); }
  void SetTrailingNode(std::unique_ptr<TastNode> node) { FTrailingNode.Reset(std::move(node)); }
  TSQLOrderByOrders SortOrder() const { return FSortOrder; }
  void SetSortOrder(TSQLOrderByOrders value) { FSortOrder = value; }
  TSQLOrderByNullOrdering NullOrdering() const { return FNullOrdering; }
  void SetNullOrdering(TSQLOrderByNullOrdering value) { FNullOrdering = value; }

  void Assign(const TPersistent* source) override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  // ASC is the default and never written.
  void BuildSortOrder(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  void BuildNullOrdering(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);

private:
  VX_CHILD(TastNode, FExpression);
  VX_CHILD(TastNode, FTrailingNode);
  // Also covers the one-argument constructor; keep it equal to the default argument of the other
  // constructor.
  TSQLOrderByOrders FSortOrder = TSQLOrderByOrders::obAsc;
  TSQLOrderByNullOrdering FNullOrdering = TSQLOrderByNullOrdering::obnDefault;
};

// Writes the items of list separated by ","; with a list format its new-line
// options apply, otherwise a space of level 2.
void BuildFormattedList(const TastNodeWithList* list, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format,
                        const TSQLVavezarItemsListFormat* listFormat);

// An ORDER BY list, of a single SELECT or of a whole union chain.
class TSQLOrderByClause : public TastNodeWithList {
  VX_AST_CLASS(TSQLOrderByClause, TastNodeWithList)
public:
  void DescribeMeaning(TastMeaning& meaning) const override;
  explicit TSQLOrderByClause(TvxBaseSQLContext* context) : TastNodeWithList(context) {}

  // ORDER SIBLINGS BY.
  bool Siblings() const { return FSiblings; }
  void SetSiblings(bool value) { FSiblings = value; }

  TSQLOrderByItem* GetItems(int index) const
  {
    // The downcast is unchecked, so every entry must be a TSQLOrderByItem, including entries added
    // through the base class.
    return static_cast<TSQLOrderByItem*>(TastNodeWithList::GetItems(index));
  }
  void SetItems(int index, std::unique_ptr<TSQLOrderByItem> item)
  {
    // The parameter type keeps other node classes out, which GetItems relies on. The base name is
    // spelled out because this method hides it, and a plain call would recurse.
    TastNodeWithList::SetItems(index, std::move(item));
  }

  void Assign(const TPersistent* source) override;
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  void BuildOrderByKeywords(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  void BuildOrderByList(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format,
                        const TSQLVavezarItemsListFormat* listFormat);

private:
  bool FSiblings = false;
};

} // namespace vx
