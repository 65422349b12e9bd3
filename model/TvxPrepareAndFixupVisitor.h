#pragma once

// Name binding: every name of a syntax tree is bound to what it denotes. Column
// references get their FROM source and metadata field, FROM objects their
// metadata object or common table expression, derived tables, WITH items and
// union members the fields they produce, and query parameters the comparison
// they take part in. Names that match nothing stay unbound; binding never fails.

#include "core/ast/TastNodeVisitor.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

namespace vx {

class TCustomConnection;
class TSQLDatabaseObject;
class TSQLExpressionParameter;
class TSQLFromFunction;
class TSQLFromObject;
class TSQLFromSource;
class TSQLObjectColumn;
class TSQLOrderByClause;
class TSQLSelectItemExpression;
class TSQLSubDaderSelectExpression;
class TSQLWithClauseItem;
class TvxMetadataContainer;

// One scope of the walk, made for each visited node. Scopes of one walk share the
// lists of visible WITH items and FROM sources; sub-queries and union members
// truncate them back when they are left, so their names do not leak outside.
class TvxPrepareAndFixupParam : public TObject {
public:
  TvxPrepareAndFixupParam(TvxPrepareAndFixupParam* parent, TastNodeBase* node);
  ~TvxPrepareAndFixupParam() override;
  TvxPrepareAndFixupParam(const TvxPrepareAndFixupParam&) = delete;
  TvxPrepareAndFixupParam& operator=(const TvxPrepareAndFixupParam&) = delete;

  TvxPrepareAndFixupParam* Parent() const { return FParent; }
  TastNodeBase* Node() const { return FNode; }
  // The lists are restored to their present length when this scope goes.
  void SaveCounts();
  // The length of the source list when SaveCounts ran: the sources after it are the
  // ones made visible inside this scope's node.
  std::int32_t SavedSourceCount() const { return FSavedSourceCount; }

  TastNodeList& Ctes() const { return *FCtes; }
  TastNodeList& Sources() const { return *FSources; }
  std::int32_t GroupId() const { return FGroupId; }
  void SetGroupId(std::int32_t value) { FGroupId = value; }

  // The select items with an identifier alias, for a GROUP BY list or an ORDER BY clause.
  const std::vector<TSQLSelectItemExpression*>* AliasedSelectItems() const
  {
    return FAliasedSelectItems.get();
  }
  void CollectAliasedSelectItems(TSQLSubDaderSelectExpression* select);

private:
  TvxPrepareAndFixupParam* FParent;
  TastNodeBase* FNode;
  bool FCountsSaved = false;
  std::int32_t FSavedCteCount = 0;
  std::int32_t FSavedSourceCount = 0;
  TastNodeList* FCtes = nullptr;
  TastNodeList* FSources = nullptr;
  // Made by a root scope; the others share its lists.
  std::unique_ptr<TastNodeList> FOwnedCtes;
  std::unique_ptr<TastNodeList> FOwnedSources;
  std::unique_ptr<std::vector<TSQLSelectItemExpression*>> FAliasedSelectItems;
  std::int32_t FGroupId = 0;
};

class TvxPrepareAndFixupVisitor : public TastNodeVisitor {
public:
  explicit TvxPrepareAndFixupVisitor(TCustomConnection* connection);
  ~TvxPrepareAndFixupVisitor() override;

  // Binds every name below and including node. cteItems and fromSources are what is
  // visible where node stands; they are read, neither changed nor owned.
  void FixupInContext(TastNodeBase* node, const TastNodeList& cteItems, const TastNodeList& fromSources);
  void Fixup(TastNodeBase* node);

  // Fills the WITH items and the FROM sources visible where a tree stands, in the order
  // FixupInContext takes them. With sources null, the WITH items alone.
  using TOuterContextGatherer = std::function<void(TastNodeList& cteItems, TastNodeList* fromSources)>;
  // As FixupInContext, but what stands around node is gathered only when a name is not
  // found inside node itself, and then once: a tree deep in a nesting whose names its
  // own FROM clauses hold costs nothing for the levels above it.
  void FixupInGatheredContext(TastNodeBase* node, TOuterContextGatherer gather);

  // The next condition group of the process (parameters in one operand of an AND
  // or OR share one).
  static std::int32_t NextGroupId();

  // Fills the comparison data of a parameter.
  static void LoadParameterProps(TSQLExpressionParameter* parameter, const QString& compareOperator,
                                 std::int32_t group, TvxMetadataContainer* container,
                                 TSQLObjectColumn* column);

protected:
  TastNodeList GetNodeChildren(TastNodeBase* node, TObject* state, TastNodeBase* parent,
                               TObject* data) override;
  std::unique_ptr<TObject> EnterIntoNode(TastNodeBase* node, TastNodeBase* parent, TObject* data) override;
  void VisitingNode(TastNodeBase* node, TObject* state, TastNodeBase* parent, TObject* data) override;
  void ExitFromNode(TastNodeBase* node, TObject* state, TastNodeBase* parent, TObject* data) override;

private:
  void PrepareScope(TvxPrepareAndFixupParam& scope, TastNodeBase* node, TastNodeBase* parent,
                    TvxPrepareAndFixupParam* parentScope);
  bool IsPassed(const TastNodeBase* node) const;
  // Members of a WITH item's statement that this pass of the item leaves out.
  // The ORDER BY of the union whose first member this is, or null.
  TSQLOrderByClause* UnionOrderByOfFirstMember(TSQLSubDaderSelectExpression* member,
                                               TvxPrepareAndFixupParam* parentScope) const;
  bool IsSkippedWithItemMember(TSQLSubDaderSelectExpression* member,
                               TvxPrepareAndFixupParam* parentScope) const;
  bool IsAliasName(const TSQLObjectColumn* column) const;

  // What stands around the tree: gathered on first need.
  const TastNodeList& OuterCtes();
  const TastNodeList& OuterSources();
  // Calls visit with each source visible in scope, the innermost first (the tree's own,
  // then those around it), until visit returns true.
  template <typename Fn>
  void ForEachVisibleSource(const TvxPrepareAndFixupParam& scope, Fn&& visit);

  void FixupColumnName(TSQLObjectColumn* column, TvxPrepareAndFixupParam& scope);
  void FixupObjectName(TSQLDatabaseObject* name, TastNodeBase* parent, TvxPrepareAndFixupParam& scope);
  void FixupFromObject(TSQLFromObject* object, TvxPrepareAndFixupParam& scope);
  void FixupFromFunction(TSQLFromFunction* function, TvxPrepareAndFixupParam& scope);
  void FixupFromItem(TSQLFromSource* source, TvxPrepareAndFixupParam& scope);
  void FixupUnionSubDader(TSQLSubDaderSelectExpression* select);
  void FixupWithItem(TSQLWithClauseItem* item);
  void FixupParameters(TastNodeBase* node, TvxPrepareAndFixupParam& scope);

  TCustomConnection* FConnection;
  TOuterContextGatherer FGatherOuter;
  bool FOuterCtesGathered = true;
  bool FOuterSourcesGathered = true;
  TastNodeList FOuterCtes;
  TastNodeList FOuterSources;
  std::unordered_set<const TastNodeBase*> FPassedWithItems;
  std::unordered_set<const TastNodeBase*> FPassedSources;
  std::unordered_set<const TSQLObjectColumn*> FGroupByAliases;
  std::unordered_set<const TSQLObjectColumn*> FOrderByAliases;
};

// Makes the binding pass the one that syntax trees run (PrepareAndFixupRecursive).
void RegisterNameBinding();

} // namespace vx
