#pragma once

#include "core/xml/TvxXmlDocument.h"
#include "model/TVorlexControlOwner.h"

#include <memory>
#include <vector>

namespace vx {

class TSQLExpressionAnd;
class TSQLExpressionItem;
class TSQLFromGroup;
class TSQLFromSource;
class TSQLJoinKind;
class TSQLVavezar;
class TSQLQualifiedName;
class TvxDataSourceObject;
class TvxDatasourceGroup;
class TvxLink;
class TvxMetadataObject;
class TvxUnionSubDader;

// A node of the FROM tree of one SELECT: a datasource (leaf) or a group (a bracketed
// join list, or the whole FROM clause at the top). It keeps the FROM syntax node it
// was loaded from, with its alias, join kind and fields; its ON condition waits in
// FJoinCondition until the links are made from it.
class TvxDatasourceBase : public TVorlexControlOwner {
public:
  // A top group when owner is the union sub-query; otherwise the node joins parent.
  TvxDatasourceBase(TVorlexControlOwner* owner, TvxDatasourceGroup* parent, TvxUnionSubDader* unionSubDader,
                    DaderEngine* component);
  ~TvxDatasourceBase() override;

  TvxDatasourceGroup* Group() const { return FGroup; }
  void SetGroup(TvxDatasourceGroup* group);
  TvxUnionSubDader* UnionSubDader() const { return FUnionSubDader; }
  TSQLFromSource* DatasourceAST() const { return FDatasourceAST.get(); }

  virtual QString GetDataSourceName();
  // Takes the FROM node; true when it carries a join kind.
  virtual bool LoadFromAST(std::unique_ptr<TSQLFromSource> source);
  // Turns the pending ON condition into links.
  virtual void LoadJoins();
  virtual void UpdateChecks() {}
  // Layout attributes of the datasources of the subtree, found again by their SQL text
  // as vavezar writes it.
  virtual void SaveLayout(TvxXmlNode /*parent*/, TSQLVavezar* /*vavezar*/) {}
  virtual void LoadLayout(TvxXmlNode /*parent*/, TSQLVavezar* /*vavezar*/) {}
  // Appends the datasources of the subtree, depth-first in item order.
  virtual void GetDatasources(std::vector<class TvxDatasource*>& /*list*/) const {}
  virtual bool ContainsDatasource(const TvxDatasourceBase* datasource, bool /*recursive*/) const
  {
    return datasource == this;
  }

  // The links made from expression, owned by this node; the first item of a group
  // takes none. The caller gets the list, not the links.
  std::vector<TvxLink*> AddLinksFromExpression(std::unique_ptr<TSQLExpressionItem> expression);

  // ---- Join kind of the FROM node ----
  TSQLJoinKind* GetJoinKind() const;
  // The kind's node class; null for a comma.
  const struct TastNodeClass* GetJoinKindClass() const;
  // Takes the kind (null for a comma) and sets the side types of the links it owns.
  void SetJoinKind(std::unique_ptr<TSQLJoinKind> kind);
  // TSQLJoinKind subclasses by their node class.
  void SetJoinKindClass(const struct TastNodeClass* nodeClass);
  // Stores the kind without touching links or reporting.
  void SetFromSourceJoinKind(std::unique_ptr<TSQLJoinKind> kind);

  void RealignLinks();
  void InvalidateLinks();
  // Gives the links this node owns the outer sides of its join kind; WHERE links only
  // where the dialect marks outer sides there.
  void SetOwnedLinksSideTypes();
  void SetLinkSideTypesFromKind(TvxLink* link) const;

protected:
  std::unique_ptr<TastNode> CreateResultAST() override;
  void DoDestroying() override;
  virtual void SyntaxProviderChanged(TObject* /*sender*/) {}

  TvxDatasourceGroup* FGroup = nullptr;
  TvxUnionSubDader* FUnionSubDader = nullptr;
  std::unique_ptr<TSQLExpressionItem> FJoinCondition;
  std::unique_ptr<TSQLFromSource> FDatasourceAST;

private:
  // Splits expression into simple links; what remains is returned.
  std::unique_ptr<TSQLExpressionItem> SplitIntoLinks(std::unique_ptr<TSQLExpressionItem> expression,
                                                     std::vector<TvxLink*>& links);
  TvxLink* MakeFromLink(std::unique_ptr<TSQLExpressionItem> expression);
  void SyntaxProviderChangedHandler(TObject* sender);
  // Turns a RIGHT join into a LEFT join of the items before it, for a dialect without
  // RIGHT joins.
  void MoveBeforeRightJoinPartner();
};

// A join list of the FROM tree: the top group stands for the whole FROM clause. Its
// items are the datasources and nested groups in FROM order, its links the join
// conditions of this level. Every node and link of the tree is owned by the top group;
// the lists here only order them.
class TvxDatasourceGroup : public TvxDatasourceBase {
public:
  // The top group of unionSubDader.
  TvxDatasourceGroup(TvxUnionSubDader* unionSubDader, DaderEngine* component);
  // A nested group inside parent.
  TvxDatasourceGroup(TvxDatasourceGroup* topGroup, TvxDatasourceGroup* parent, DaderEngine* component);
  ~TvxDatasourceGroup() override;

  TvxDatasourceGroup* TopGroup() const { return FTopGroup; }
  bool IsTopGroup() const { return FTopGroup == this; }

  // ---- Items ----
  int GetCount() const { return int(FItems.size()); }
  TvxDatasourceBase* GetItems(int index) const { return FItems.at(size_t(index)); }
  int IndexOf(const TvxDatasourceBase* item) const;
  void Add(TvxDatasourceBase* item);
  // The list operations without a report of the group's own.
  void AddInternal(TvxDatasourceBase* item) { FItems.push_back(item); }
  void InsertInternal(int index, TvxDatasourceBase* item);
  void ExtractInternal(TvxDatasourceBase* item);
  // Free the item (at that index), which leaves the list as it goes.
  void DeleteInternal(int index) { GetItems(index)->Free(); }
  void RemoveInternal(TvxDatasourceBase* item);
  // The append and the extract of a node that changes its group.
  void RegisterDatasourceBase(TvxDatasourceBase* item) { AddInternal(item); }
  void UnregisterDatasourceBase(TvxDatasourceBase* item) { ExtractInternal(item); }
  // Moves items (in join order) into a new bracketed group of this one, which takes the
  // links among them; links that reach outside refer to the group instead. The group is
  // left out of the item list: the caller places it.
  TvxDatasourceGroup* NestItems(const std::vector<TvxDatasourceBase*>& items);

  bool ContainsDatasource(const TvxDatasourceBase* datasource, bool recursive) const override;
  // True when datasource lies in an item standing before item.
  bool ContainsDatasourceBefore(const TvxDatasourceBase* datasource, const TvxDatasourceBase* item) const;
  void GetDatasources(std::vector<TvxDatasource*>& list) const override;
  std::vector<TvxDatasource*> GetDatasources() const;
  // The node of the subtree whose FROM node this is.
  TvxDatasourceBase* FindDatasourceByAST(const TSQLFromSource* source) const;
  TvxDatasource* FindDatasourceByMetadataObject(const TvxMetadataObject* object) const;
  // Every datasource of the subtree bound to object, in FROM order.
  std::vector<TvxDatasource*> FindDatasourcesByMetadataObject(const TvxMetadataObject* object) const;
  // The object datasources of the subtree that stand for the database object name: those
  // bound to the container's object of that name when it has one, else those whose
  // written name the context calls equal.
  std::vector<TvxDataSourceObject*> FindTablesByDBName(const TSQLQualifiedName* name) const;
  // The nodes of the subtree, the group itself included, that are a T; depth-first in item order.
  template <class T> std::vector<T*> GetDatasourceByClass() const;

  // ---- Links ----
  int GetLinksCount() const { return int(FLinks.size()); }
  TvxLink* GetLink(int index) const { return FLinks.at(size_t(index)); }
  const std::vector<TvxLink*>& Links() const { return FLinks; }
  // Appends this group's own links.
  void GetLinks(std::vector<TvxLink*>& list) const { list.insert(list.end(), FLinks.begin(), FLinks.end()); }
  // This group's links, then those of the nested groups, depth-first.
  void GetLinksRecursive(std::vector<TvxLink*>& list) const;
  void RegisterLink(TvxLink* link) { FLinks.push_back(link); }
  void UnregisterLink(TvxLink* link);
  // The simple link from left.leftField to right.rightField, in this orientation.
  TvxLink* FindLink(const TvxDatasource* left, const TSQLQualifiedName* leftField, const TvxDatasource* right,
                    const TSQLQualifiedName* rightField) const;
  // A link in the owner's group (derived from the expression when owner is null).
  TvxLink* AddLinkAST(TvxDatasourceBase* owner, std::unique_ptr<TSQLExpressionItem> expression, bool isNew,
                      TVorlexLinkPlace place);

  bool LoadFromAST(std::unique_ptr<TSQLFromSource> source) override;
  void LoadJoins() override;
  void UpdateChecks() override;
  void SaveLayout(TvxXmlNode parent, TSQLVavezar* vavezar) override;
  void LoadLayout(TvxXmlNode parent, TSQLVavezar* vavezar) override;

  // ---- WHERE joins ----
  // Makes WHERE links of the joinable conjuncts; returns the rest of the condition.
  std::unique_ptr<TSQLExpressionItem> LoadWhereJoins(std::unique_ptr<TSQLExpressionItem> where);
  // Appends clones of the WHERE-link conditions of the subtree to conditions.
  void GetWhereJoinConditions(std::unique_ptr<TSQLExpressionAnd>& conditions) const;
  // The WHERE condition with the WHERE-link conditions put in front.
  std::unique_ptr<TSQLExpressionItem> AddWhereJoinConditions(std::unique_ptr<TSQLExpressionItem> where) const;

  void NotifyReorderNeeded();
  bool ReorderNeeded() const { return FReorderNeeded; }
  // True when the written order no longer matches the links: a condition refers to a
  // later item, a join kind disagrees with the outer sides, or a link is new.
  bool IsReorderRequired() const;

  // The link, when a delivery since it was made has not freed it.
  bool HasLinkRecursive(const TvxLink* link) const;

protected:
  std::unique_ptr<TastNode> CreateResultAST() override;
  void DoSQLUpdated() override;
  void DoDestroying() override;
  void SyntaxProviderChanged(TObject* sender) override;

private:
  struct TDatasourcesSet;
  using TDatasourcesSets = std::vector<std::unique_ptr<TDatasourcesSet>>;

  bool LoadWhereJoinsInto(std::unique_ptr<TSQLExpressionItem>& expression);
  // Rebuilds the join list from the links: connected sets, each laid out so that every
  // condition stands at the last item it needs, unconnected sets after commas.
  void ReorderDatasourcesInternal();
  void CollectDatasourcesSet(TDatasourcesSet& set, TvxDatasourceBase* datasource,
                             std::vector<TvxDatasourceBase*>& rest, std::vector<TvxLink*>& fromLinks);
  void DissolveLoneNestedGroups(TDatasourcesSets& sets);
  void MoveUnlinkedItemsOut(TDatasourcesSets& sets);
  void LayoutDatasourcesSet(TDatasourcesSet& set);
  void NestIntoBinaryJoins(std::vector<TvxDatasourceBase*>& placed);
  void SetWhereLinkKinds();

  TvxDatasourceGroup* FTopGroup = nullptr;
  bool FReorderNeeded = false;
  std::vector<TvxDatasourceBase*> FItems;
  std::vector<TvxLink*> FLinks;
};

template <class T> std::vector<T*> TvxDatasourceGroup::GetDatasourceByClass() const
{
  std::vector<T*> result;
  std::vector<const TvxDatasourceBase*> pending{this};
  while (!pending.empty()) {
    const TvxDatasourceBase* node = pending.back();
    pending.pop_back();
    if (auto* match = dynamic_cast<const T*>(node))
      result.push_back(const_cast<T*>(match));
    if (auto* group = dynamic_cast<const TvxDatasourceGroup*>(node))
      for (int i = group->GetCount() - 1; i >= 0; --i)
        pending.push_back(group->GetItems(i));
  }
  return result;
}

} // namespace vx
