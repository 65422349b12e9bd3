/*
 * Holds the named windows of a SELECT as a list node whose items each own a name and a definition.
 * Keyword and list are separate build steps, so a caller can write one without the other.
 */
#pragma once

#include "core/ast/TastNodeWithList.h"

namespace vx {

// name AS (window definition)
class TSQLWindowItem : public TastNode {
  VX_AST_CLASS(TSQLWindowItem, TastNode)
public:
  explicit TSQLWindowItem(TvxBaseSQLContext* context) : TastNode(context) {}
  TastNode* WindowName() const { return FWindowName.get(); }
  void SetWindowName(std::unique_ptr<TastNode> name) { FWindowName.Reset(std::move(name)); }
  TastNode* WindowDefinition() const { return FWindowDefinition.get(); }
  void SetWindowDefinition(std::unique_ptr<TastNode> definition)
  {
    FWindowDefinition.Reset(std::move(definition));
  }
  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  // Declaration order is child order: slots are recorded as they are constructed, so tree walks
  // meet the name before the definition, and Assign pairs the slots of two nodes by index.
  VX_CHILD(TastNode, FWindowName);
  VX_CHILD(TastNode, FWindowDefinition);
};

// The named windows of a WINDOW clause.
class TSQLWindowClause : public TastNodeWithList {
  VX_AST_CLASS(TSQLWindowClause, TastNodeWithList)
public:
  explicit TSQLWindowClause(TvxBaseSQLContext* context) : TastNodeWithList(context) {}
  TSQLWindowItem* GetItems(int index) const
  {
    // The cast is unchecked, so the list must hold TSQLWindowItem nodes; the typed SetItems keeps
    // to that when an entry is replaced.
    return static_cast<TSQLWindowItem*>(TastNodeWithList::GetItems(index));
  }
  void SetItems(int index, std::unique_ptr<TSQLWindowItem> item)
  {
    TastNodeWithList::SetItems(index, std::move(item));
  }

  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  void BuildWindowKeyword(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  void BuildWindowList(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format,
                       const TSQLVavezarItemsListFormat* listFormat);
};

} // namespace vx
