/*
 * Binds the names of a parsed SQL tree: columns to FROM sources, FROM names to WITH items or
 * metadata objects, and parameters to the columns they are compared with. A walk gives nodes
 * scopes that share one list of visible WITH items and one of visible sources; ExitFromNode
 * appends to them, and a query's scope cuts them back when it ends. GetNodeChildren sets the order
 * this needs, with FROM before the names that use it and sources and WITH items visited twice.
 * Searches run backwards, so inner sources win, and reach the surrounding query's lists last.
 */
#include "model/TvxPrepareAndFixupVisitor.h"

#include "core/ast/TSQLExpressionFunctions.h"
#include "core/ast/TastNodeCast.h"
#include "core/ast/TSQLExpressionLogical.h"
#include "core/ast/TSQLExpressionOperators.h"
#include "core/ast/TSQLExpressionPredicates.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/VxLogicalTransforms.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "core/utils/VxFieldTypes.h"
#include "dialects/interbase/TIBSQLPlanExpression.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"

#include <algorithm>
#include <exception>

namespace vx {

namespace {

// One counter for the whole process, so that two visitors do not hand out the same group number,
// also when they run on different threads.
std::atomic<std::int32_t> gConditionGroup{0};

TvxBaseSyntaxProvider* ProviderOf(const TastNodeBase* node)
{
  return node->Context() ? node->Context()->SyntaxProvider() : nullptr;
}

// The single identifier a name consists of, or null.
TastTokenIdentifier* SingleIdentifier(const TSQLQualifiedName* name)
{
  // A name with a database link is not single, though it has one part: t@lnk must not match a WITH
  // item or an alias t.
  if (!name || name->GetCount() != 1 || name->DBLink())
    return nullptr;
  return NodeAs<TastTokenIdentifier>(name->GetItems(0));
}

// Part 0 is the innermost name and the last index the outermost qualifier: in s.t.a, part 0 is a
// and part 2 is s. A null name or an index out of range gives null.
const TastToken* PartOf(const TSQLQualifiedName* name, int index)
{
  return name && index >= 0 && index < name->GetCount() ? static_cast<const TastToken*>(name->GetItems(index))
                                                        : nullptr;
}

// The outermost written qualifier of a column as an identifier, or null.
const TastTokenIdentifier* PrefixIdentifier(const TSQLObjectColumn* column)
{
  if (column->GetCount() < 2)
    return nullptr;
  return NodeAs<TastTokenIdentifier>(PartOf(column, column->GetCount() - 1));
}

const TastTokenIdentifier* AliasIdentifier(const TSQLFromSource* source)
{
  return source->Alias() ? source->Alias()->Identifier() : nullptr;
}

// The alternate-name identifier of the source's metadata object when it has one.
const TastTokenIdentifier* AltNameIdentifier(const TSQLFromSource* source)
{
  const TvxMetadataObject* object = source->GetMetadataObject();
  if (!object || object->GetAltName().isEmpty())
    return nullptr;
  return object->AltNameId();
}

// A null on either side counts as unequal, so callers can pass a missing alias or a part that is
// no identifier without a check.
bool IdentifiersEqual(const TvxBaseSQLContext* context, const TastTokenIdentifier* a,
                      const TastTokenIdentifier* b)
{
  return a && b && context->CompareIdentifiers(a, b) == 0;
}

// Returns an index into fields, or a negative number when there is no match or no list. The
// dialect's provider decides what matches; the plain search by name stands in when the node has no
// provider.
int FindField(TSQLObjectColumn* column, const TvxMetadataFieldsList* fields)
{
  if (!fields)
    return -1;
  if (const TvxBaseSyntaxProvider* provider = ProviderOf(column))
    return provider->FindFieldInFieldsList(column, fields);
  return fields->FindFieldByName(static_cast<const TSQLQualifiedName*>(column));
}

// Callers take a result of 0 or more as a match and as the number of qualifiers to strip from the
// column; a negative one means no match.
int ColumnOfDBObject(TSQLObjectColumn* column, TSQLDatabaseObject* object)
{
  const TvxBaseSyntaxProvider* provider = ProviderOf(column);
  return provider && object ? provider->IsColumnOfDBObject(column, object) : -1;
}

// Whether the link a column is written with, if any, is its source's: t.a@lnk is a
// column of t@lnk, never of the local t (its link would be dropped on binding).
bool LinkNamesSource(const TSQLObjectColumn* column, const TSQLFromObject* object)
{
  // A column written without a link fits a source that has one: t.a may name a column of t@lnk.
  if (TSQLQualifiedName::IsEmptyName(column->DBLink()))
    return true;
  const TSQLDatabaseObject* name = object ? object->ObjectName() : nullptr;
  return name && column->Context()->IsQualifiedNamesEqual(column->DBLink(), name->DBLink());
}

void RemovePrefixes(TSQLObjectColumn* column, int count)
{
  for (int i = 0; i < count; ++i)
    column->RemoveFirstPrefix();
}

// An empty field list counts as unknown, just like a missing one: a bare column that is not found
// in it may still belong to the source.
bool HasKnownFields(const TSQLFromSource* source)
{
  return source->FieldsList() && source->FieldsList()->Count() > 0;
}

// The other children keep their order. A null node, or one that is not in the list, changes
// nothing, so callers pass optional clauses unchecked.
void MoveToFront(TastNodeList& list, TastNodeBase* node)
{
  auto it = std::find(list.begin(), list.end(), node);
  if (node && it != list.end())
    std::rotate(list.begin(), it, it + 1);
}

void MoveToEnd(TastNodeList& list, TastNodeBase* node)
{
  auto it = std::find(list.begin(), list.end(), node);
  if (node && it != list.end())
    std::rotate(it, it + 1, list.end());
}

// Takes the node out of the visiting order; it stays in the tree.
void Remove(TastNodeList& list, const TastNodeBase* node)
{
  list.erase(std::remove(list.begin(), list.end(), node), list.end());
}

// The nodes that can stand between a WITH item and one of its union members;
// IsSkippedWithItemMember climbs over them.
bool IsUnionMemberOrChain(const TastNodeBase* node)
{
  return NodeAs<TSQLSubDaderExpressions>(node) || NodeAs<TSQLSubDaderSelectExpression>(node);
}

// The comparison read from the column's side: "p < a" is "a > p".
QString MirroredOperator(const QString& op)
{
  if (op == u"=" || op == u"<>" || op == u"!=")
    return op;
  if (op == u">")
    return QStringLiteral("<");
  if (op == u"<")
    return QStringLiteral(">");
  if (op == u">=")
    return QStringLiteral("<=");
  if (op == u"<=")
    return QStringLiteral(">=");
  // Any other operator has no mirrored form; the parameter then gets an empty compare operator.
  return QString();
}

TSQLExpressionParameter* AsParameter(TSQLExpressionItem* expression)
{
  return NodeAs<TSQLExpressionParameter>(ExpressionRemoveBrackets(expression));
}

// Null unless the expression, brackets aside, is a column itself: (a) gives a, while a + 1 gives
// none, and a parameter compared with that gets no column.
TSQLObjectColumn* AsColumn(TSQLExpressionItem* expression)
{
  auto* column = NodeAs<TSQLExpressionColumn>(ExpressionRemoveBrackets(expression));
  return column ? column->Column() : nullptr;
}

// A star whose sources deliver no fields, or that names no source: the select
// list's width is not known then.
bool HasUnknownStar(TSQLSubDaderSelectExpression* select)
{
  TSQLSelectItems* items = select->SelectItems();
  for (int i = 0; items && i < items->GetCount(); ++i) {
    TSQLSelectItem* item = items->GetItems(i);
    if (auto* table = NodeAs<TSQLSelectItemAllTableColumns>(item)) {
      // Needs the star's object name to be bound already. That holds for FixupWithItem, as the
      // member is walked before its WITH item is exited.
      TSQLFromSource* source = table->Object() ? table->Object()->Datasource() : nullptr;
      if (!source || !HasKnownFields(source))
        return true;
    } else if (NodeAs<TSQLSelectItemAllColumns>(item)) {
      const std::vector<TSQLFromSource*> sources =
          TvxBaseSyntaxProvider::GetFromSources(select->FromClause());
      if (sources.empty())
        return true;
      for (TSQLFromSource* source : sources)
        if (!HasKnownFields(source))
          return true;
    }
  }
  return false;
}

// Adds what a star over the source delivers, in the order of its fields and without virtual
// calculated ones. A source without a field list adds nothing.
void CopyRealFields(TvxMetadataFieldsList* target, const TSQLFromSource* source)
{
  const TvxMetadataFieldsList* fields = source->FieldsList();
  for (int i = 0; fields && i < fields->Count(); ++i)
    if (!fields->Items(i)->IsVirtualCalculatedField())
      target->Add()->Assign(fields->Items(i));
}

// Unbinds every name of the subtree. A bound name had its prefix taken off (or its
// parts cleared); the prefix goes back first, so that binding a bound tree again
// finds the same sources instead of losing names.
void ClearDatasourceReferences(TastNodeBase* node)
{
  auto clear = [](TastNodeBase* n) {
    if (auto* object = NodeAs<TSQLDatabaseObject>(n))
      object->RestoreColumnPrefix();
    else if (auto* column = NodeAs<TSQLObjectColumn>(n))
      column->RestoreColumnPrefix();
  };
  // The root is handled here as well, so that a tree consisting of a single column is unbound too.
  clear(node);
  node->TraverseASTTreeDepthFirst(clear);
}

} // namespace

// ---- TvxPrepareAndFixupParam ----

TvxPrepareAndFixupParam::TvxPrepareAndFixupParam(TvxPrepareAndFixupParam* parent, TastNodeBase* node)
    : FParent(parent), FNode(node)
{
  // The root scope owns both lists and its descendants point to them, so a source registered deep
  // inside FROM is seen by nodes visited later. The root must therefore outlive the others. The
  // group number is copied instead and can differ from branch to branch.
  if (parent) {
    FCtes = parent->FCtes;
    FSources = parent->FSources;
    FGroupId = parent->FGroupId;
  } else {
    FOwnedCtes = std::make_unique<TastNodeList>();
    FOwnedSources = std::make_unique<TastNodeList>();
    FCtes = FOwnedCtes.get();
    FSources = FOwnedSources.get();
  }
}

TvxPrepareAndFixupParam::~TvxPrepareAndFixupParam()
{
  // Ends the visibility of what was registered inside the query: with 2 sources on entry and 5
  // now, the last 3 go. The min keeps resize from filling the list with null entries if it has
  // become shorter than on entry.
  if (FCountsSaved) {
    FCtes->resize(std::min(FCtes->size(), std::size_t(FSavedCteCount)));
    FSources->resize(std::min(FSources->size(), std::size_t(FSavedSourceCount)));
  }
}

// Has to run before the query's children are walked, since whatever was added earlier survives the
// scope. OwnBlockSources also reads the saved source count, as the place where a SELECT's own
// sources begin.
void TvxPrepareAndFixupParam::SaveCounts()
{
  FCountsSaved = true;
  FSavedCteCount = std::int32_t(FCtes->size());
  FSavedSourceCount = std::int32_t(FSources->size());
}

// The member must have a select list; PrepareScope checks that first. Aliases whose token is not
// an identifier are left out here because namesAlias casts the token without another test.
void TvxPrepareAndFixupParam::CollectAliasedSelectItems(TSQLSubDaderSelectExpression* select)
{
  FAliasedSelectItems = std::make_unique<std::vector<TSQLSelectItemExpression*>>();
  TSQLSelectItems* items = select->SelectItems();
  for (int i = 0; i < items->GetCount(); ++i) {
    auto* item = NodeAs<TSQLSelectItemExpression>(items->GetItems(i));
    if (item && item->Alias() && NodeAs<TastTokenIdentifier>(item->Alias()->AliasToken()))
      FAliasedSelectItems->push_back(item);
  }
}

// ---- TvxPrepareAndFixupVisitor ----

TvxPrepareAndFixupVisitor::TvxPrepareAndFixupVisitor(TCustomConnection* connection) : FConnection(connection)
{
}

TvxPrepareAndFixupVisitor::~TvxPrepareAndFixupVisitor() = default;

// fetch_add returns the value before the addition, so the first number handed out is 1. Relaxed
// order is enough: the numbers have to differ, and no other data is published through the counter.
std::int32_t TvxPrepareAndFixupVisitor::NextGroupId()
{
  return gConditionGroup.fetch_add(1, std::memory_order_relaxed) + 1;
}

// The gatherer made here copies the given lists when it is asked. A null sources argument means
// that just the WITH items are wanted. Both lists are captured by reference and have to live until
// the call returns.
void TvxPrepareAndFixupVisitor::FixupInContext(TastNodeBase* node, const TastNodeList& cteItems,
                                               const TastNodeList& fromSources)
{
  FixupInGatheredContext(node, [&](TastNodeList& ctes, TastNodeList* sources) {
    ctes.insert(ctes.end(), cteItems.begin(), cteItems.end());
    if (sources)
      sources->insert(sources->end(), fromSources.begin(), fromSources.end());
  });
}

// Binds node with outer names supplied by a callback. It is not called until a search gets past
// the tree's own WITH items or sources, so a tree that resolves its names by itself costs no
// gathering. A null node is ignored.
void TvxPrepareAndFixupVisitor::FixupInGatheredContext(TastNodeBase* node, TOuterContextGatherer gather)
{
  if (!node)
    return;
  FGatherOuter = std::move(gather);
  FOuterCtes.clear();
  FOuterSources.clear();
  // Without a gatherer both lists count as gathered and stay empty, which keeps OuterCtes and
  // OuterSources from calling an empty function.
  FOuterCtesGathered = FOuterSourcesGathered = !FGatherOuter;
  // Has to precede the walk: FixupObjectName passes over a name that still has a source, and a
  // column can be matched by its qualifier again only once that is restored.
  ClearDatasourceReferences(node);
  TvxPrepareAndFixupParam root(nullptr, node);
  Visit(node, &root);
  // The gatherer may refer to the caller's lists.
  FGatherOuter = nullptr;
}

// The null second argument tells the gatherer to leave out the FROM sources, so a tree that just
// looks for an outer WITH item does not have them collected.
const TastNodeList& TvxPrepareAndFixupVisitor::OuterCtes()
{
  if (!FOuterCtesGathered) {
    FOuterCtesGathered = true;
    FGatherOuter(FOuterCtes, nullptr);
  }
  return FOuterCtes;
}

const TastNodeList& TvxPrepareAndFixupVisitor::OuterSources()
{
  if (!FOuterSourcesGathered) {
    FOuterSourcesGathered = true;
    // The WITH items come along; those gathered already stay.
    TastNodeList ctes;
    FGatherOuter(ctes, &FOuterSources);
    if (!FOuterCtesGathered) {
      FOuterCtesGathered = true;
      FOuterCtes = std::move(ctes);
    }
  }
  return FOuterSources;
}

// Offers the sources from the innermost to the outermost until visit returns true. With own
// sources a, b and outer ones x, y the order is b, a, y, x. The outer list is not asked for when
// one of the tree's own sources ends the search.
template <typename Fn>
void TvxPrepareAndFixupVisitor::ForEachVisibleSource(const TvxPrepareAndFixupParam& scope, Fn&& visit)
{
  const TastNodeList& own = scope.Sources();
  for (auto it = own.rbegin(); it != own.rend(); ++it)
    if (visit(static_cast<TSQLFromSource*>(*it)))
      return;
  const TastNodeList& outer = OuterSources();
  for (auto it = outer.rbegin(); it != outer.rend(); ++it)
    if (visit(static_cast<TSQLFromSource*>(*it)))
      return;
}

// For a tree that stands on its own: no outer WITH items or sources take part in the search.
void TvxPrepareAndFixupVisitor::Fixup(TastNodeBase* node)
{
  FixupInContext(node, {}, {});
}

// True from the moment ExitFromNode has finished the node's first visit, which is how the second
// visit is told apart.
bool TvxPrepareAndFixupVisitor::IsPassed(const TastNodeBase* node) const
{
  return FPassedSources.count(node) > 0 || FPassedWithItems.count(node) > 0;
}

// The sets hold column nodes, not their text, so one name can be an alias in ORDER BY and a
// source's column in WHERE of the same SELECT.
bool TvxPrepareAndFixupVisitor::IsAliasName(const TSQLObjectColumn* column) const
{
  return FGroupByAliases.count(column) > 0 || FOrderByAliases.count(column) > 0;
}

std::unique_ptr<TObject> TvxPrepareAndFixupVisitor::EnterIntoNode(TastNodeBase* node, TastNodeBase* parent,
                                                                  TObject* data)
{
  // data carries the scope of the parent node. A scope created under a null one starts with empty
  // lists of its own.
  auto* parentScope = static_cast<TvxPrepareAndFixupParam*>(data);
  auto scope = std::make_unique<TvxPrepareAndFixupParam>(parentScope, node);
  try {
    PrepareScope(*scope, node, parent, parentScope);
  } catch (const std::exception&) {
    // A node whose scope cannot be prepared is walked without one.
    return nullptr;
  }
  return scope;
}

void TvxPrepareAndFixupVisitor::PrepareScope(TvxPrepareAndFixupParam& scope, TastNodeBase* node,
                                             TastNodeBase* parent, TvxPrepareAndFixupParam* parentScope)
{
  // Both kinds of query limit visibility. WITH items registered below a statement last for its
  // union members, while the sources of a member end with that member.
  if (NodeAs<TSQLSubSelectStatement>(node) || NodeAs<TSQLSubDaderSelectExpression>(node)) {
    scope.SaveCounts();
    return;
  }
  // Ties the name to its own source before the children are walked. FixupObjectName then leaves it
  // alone; otherwise it would search the other visible sources for the name and clear its text.
  // Function names below are tied for the same reason.
  if (auto* object = NodeAs<TSQLFromObject>(node)) {
    if (object->ObjectName())
      object->ObjectName()->SetDatasource(object);
    return;
  }
  if (auto* function = NodeAs<TSQLFromFunction>(node)) {
    if (function->FunctionName())
      function->FunctionName()->SetDatasource(function);
    return;
  }
  const TvxBaseSyntaxProvider* provider = ProviderOf(node);
  if (!provider)
    return;
  TvxBaseSQLContext* context = node->Context();
  auto* member = NodeAs<TSQLSubDaderSelectExpression>(parent);
  const bool memberWithList = member && member->SelectItems();
  // The alias among the parent scope's aliased select items that name is, searched from the last.
  auto namesAlias = [&](const TSQLObjectColumn* name) {
    // An alias can be meant by a bare name alone, so t.a is ruled out here.
    const TastTokenIdentifier* id = SingleIdentifier(name);
    const auto* items = parentScope ? parentScope->AliasedSelectItems() : nullptr;
    if (!id || !items)
      return false;
    for (auto it = items->rbegin(); it != items->rend(); ++it)
      if (context->IsIdentifiersEqual(id, static_cast<TastTokenIdentifier*>((*it)->Alias()->AliasToken())))
        return true;
    return false;
  };

  // Names noted in FGroupByAliases are skipped by FixupColumnName. In SELECT a + 1 AS b FROM t
  // GROUP BY b, the last b thus stays an alias even if t has a column b. ORDER BY below works
  // alike with its own set.
  if (provider->IsSupportGroupByAlias()) {
    if (NodeAs<TSQLGroupByList>(node)) {
      if (memberWithList)
        scope.CollectAliasedSelectItems(member);
      return;
    }
    if (auto* column = NodeAs<TSQLExpressionColumn>(node)) {
      if (namesAlias(column->Column()))
        FGroupByAliases.insert(column->Column());
      return;
    }
  }
  if (provider->IsSupportOrderByAlias()) {
    if (NodeAs<TSQLOrderByClause>(node)) {
      if (memberWithList)
        scope.CollectAliasedSelectItems(member);
    } else if (auto* item = NodeAs<TSQLOrderByItem>(node)) {
      // The whole sort key has to be the name: in ORDER BY b + 1 the b is not noted as an alias
      // and is bound like other columns.
      auto* column = NodeAs<TSQLExpressionColumn>(item->Expression());
      if (column && namesAlias(column->Column()))
        FOrderByAliases.insert(column->Column());
    }
  }
}

// Gives each operand of an AND or OR a group number of its own, which the scopes below it inherit.
// In a > :p AND b < :q the two parameters get different numbers, while the two bounds of one
// BETWEEN share theirs.
void TvxPrepareAndFixupVisitor::VisitingNode(TastNodeBase*, TObject* state, TastNodeBase* parent, TObject*)
{
  auto* scope = static_cast<TvxPrepareAndFixupParam*>(state);
  if (scope && (NodeAs<TSQLExpressionOr>(parent) || NodeAs<TSQLExpressionAnd>(parent)))
    scope->SetGroupId(NextGroupId());
}

// A WITH item is walked twice, and this tells which union members to pass over each time. For A
// UNION ALL B the first walk takes A and skips B, the second skips A and takes B. Members that do
// not belong to a WITH item's own union are not skipped.
bool TvxPrepareAndFixupVisitor::IsSkippedWithItemMember(TSQLSubDaderSelectExpression* member,
                                                        TvxPrepareAndFixupParam* parentScope) const
{
  TvxPrepareAndFixupParam* scope = parentScope;
  // Climbs through nested unions. Any other node on the way, such as the source that holds a
  // derived table, ends the climb, and the member is walked as usual.
  while (scope && IsUnionMemberOrChain(scope->Node()))
    scope = scope->Parent();
  auto* item = scope ? NodeAs<TSQLWithClauseItem>(scope->Node()) : nullptr;
  if (!item || !item->Statement())
    return false;
  // The anchor member first, then, with the item visible, the recursive ones.
  const bool first = item->Statement()->FirstUnionSubDader() == member;
  // The item's fields come from its first member, so a member that reads from the item itself has
  // to wait until they exist.
  return FPassedWithItems.count(item) > 0 ? first : !first;
}

namespace {

// A union's sort key written with a qualifier (t.a) names a column of the first member's
// sources; bare names and places name the union's result columns, and stay as written.
bool SortsByAQualifiedColumn(TSQLOrderByClause* orderBy)
{
  // Has to be asked before the ORDER BY is walked, because binding a key strips the qualifier
  // looked for here.
  for (int i = 0; orderBy && i < orderBy->GetCount(); ++i) {
    auto* item = NodeAs<TSQLOrderByItem>(orderBy->GetItems(i));
    // Just a key that is a column itself counts; t.a + 1 does not move the ORDER BY into the first
    // member.
    auto* key = item ? NodeAs<TSQLExpressionColumn>(item->Expression()) : nullptr;
    if (key && key->Column() && key->Column()->GetCount() > 1)
      return true;
  }
  return false;
}

} // namespace

// The counterpart of the statement's branch in GetNodeChildren. Both must use the same conditions:
// if they differ, the ORDER BY is walked twice or not at all. Null for every member but the first
// of a union.
TSQLOrderByClause*
TvxPrepareAndFixupVisitor::UnionOrderByOfFirstMember(TSQLSubDaderSelectExpression* member,
                                                     TvxPrepareAndFixupParam* parentScope) const
{
  TvxPrepareAndFixupParam* scope = parentScope;
  // The second test stops the climb at the statement, which holds the ORDER BY. Going on would end
  // in an enclosing query.
  while (scope && NodeAs<TSQLSubDaderExpressions>(scope->Node()) &&
         !NodeAs<TSQLSubSelectStatement>(scope->Node()))
    scope = scope->Parent();
  auto* statement = scope ? NodeAs<TSQLSubSelectStatement>(scope->Node()) : nullptr;
  if (!statement || statement->GetCount() < 2 || statement->FirstUnionSubDader() != member ||
      !SortsByAQualifiedColumn(statement->OrderBy()))
    return nullptr;
  return statement->OrderBy();
}

// Decides which children are walked and in what order, on which the binding rests: a source must
// be registered before names that refer to it are searched. A child left out of the result is not
// walked at this place.
TastNodeList TvxPrepareAndFixupVisitor::GetNodeChildren(TastNodeBase* node, TObject* state,
                                                        TastNodeBase* parent, TObject* data)
{
  TastNodeList children = TastNodeVisitor::GetNodeChildren(node, state, parent, data);
  if (auto* statement = NodeAs<TSQLSubSelectStatement>(node)) {
    // The MoveToFront called last wins: an ORDER BY that stays with the statement comes before the
    // WITH clause, and both come before the members.
    MoveToFront(children, statement->WithClause());
    // The ORDER BY of a union that names a qualified column binds in its first member's
    // scope (see below).
    if (statement->GetCount() > 1 && statement->FirstUnionSubDader() &&
        SortsByAQualifiedColumn(statement->OrderBy()))
      Remove(children, statement->OrderBy());
    else
      MoveToFront(children, statement->OrderBy());
    return children;
  }
  if (auto* member = NodeAs<TSQLSubDaderSelectExpression>(node)) {
    if (IsSkippedWithItemMember(member, static_cast<TvxPrepareAndFixupParam*>(data)))
      return {};
    // The sources must be registered before the select list, WHERE and the other clauses look for
    // them, whatever the order of the children in the tree.
    MoveToFront(children, member->FromClause());
    MoveToEnd(children, member->OrderBy());
    // A union's ORDER BY names the first member's columns, and the model keeps it in that
    // member's grid: bound in the enclosing scope, "t.a" would find an outer datasource.
    if (TSQLOrderByClause* unionOrder =
            UnionOrderByOfFirstMember(member, static_cast<TvxPrepareAndFixupParam*>(data)))
      children.push_back(unionOrder);
    return children;
  }
  // For the items x and y the order is x, y, the other children, x, y. When the second pass walks
  // the later union members of x, both x and y are visible to them.
  if (auto* with = NodeAs<TSQLWithClause>(node); with && with->GetCount() > 0) {
    TastNodeList items;
    for (int i = 0; i < with->GetCount(); ++i)
      items.push_back(with->GetItems(i));
    for (TastNodeBase* item : items)
      Remove(children, item);
    // Every item is visited twice: all first passes, then all second passes.
    TastNodeList ordered = items;
    ordered.insert(ordered.end(), children.begin(), children.end());
    ordered.insert(ordered.end(), items.begin(), items.end());
    return ordered;
  }
  if (auto* source = NodeAs<TSQLFromSource>(node)) {
    // On the second visit the source's contents are bound already, so the ON condition is the one
    // part left to walk.
    if (IsPassed(source)) {
      if (source->JoinCondition())
        return {source->JoinCondition()};
      return {};
    }
    Remove(children, source->JoinCondition());
    if (auto* group = NodeAs<TSQLFromGroup>(source); group && group->GetCount() > 0) {
      TastNodeList items;
      for (int i = 0; i < group->GetCount(); ++i)
        items.push_back(group->GetItems(i));
      for (TastNodeBase* item : items)
        Remove(children, item);
      // For a group of a and b the doubled list below starts a, a, b, b. The second b walks the ON
      // condition of b, when a and b are both registered.
      children.insert(children.begin(), items.begin(), items.end());
    }
    // Each source is registered on its first visit; its ON condition is bound on
    // the second, seeing the sources before it and itself.
    TastNodeList twice;
    for (TastNodeBase* child : children) {
      twice.push_back(child);
      if (NodeAs<TSQLFromSource>(child))
        twice.push_back(child);
    }
    return twice;
  }
  return children;
}

// Binds on the way out, when the children are finished. A derived table's query thus has its
// result fields before the source around it computes its own, and the columns of a comparison are
// bound before its parameters are described.
void TvxPrepareAndFixupVisitor::ExitFromNode(TastNodeBase* node, TObject* state, TastNodeBase* parent,
                                             TObject*)
{
  auto* scope = static_cast<TvxPrepareAndFixupParam*>(state);
  if (!scope || NodeAs<TSQLSubSelectStatement>(node))
    return;
  if (auto* member = NodeAs<TSQLSubDaderSelectExpression>(node)) {
    FixupUnionSubDader(member);
  } else if (auto* item = NodeAs<TSQLWithClauseItem>(node)) {
    // insert reports true on the first visit alone, so the item is registered once though it is
    // walked twice. Its fields are computed then, from the first union member; the second walk
    // just binds the remaining members.
    if (FPassedWithItems.insert(item).second) {
      FixupWithItem(item);
      scope->Ctes().push_back(item);
    }
  } else if (auto* group = NodeAs<TSQLFromGroup>(node)) {
    // A group is marked as passed but not listed as a visible source, as its members are listed
    // themselves. It has to be tested before the general source for this.
    FPassedSources.insert(group);
  } else if (auto* source = NodeAs<TSQLFromSource>(node)) {
    if (!IsPassed(source)) {
      if (auto* object = NodeAs<TSQLFromObject>(source))
        FixupFromObject(object, *scope);
      else if (auto* function = NodeAs<TSQLFromFunction>(source))
        FixupFromFunction(function, *scope);
      else
        FixupFromItem(source, *scope);
      // Registered after its fields are computed, so the source is not in the list its own
      // CalcFieldsList receives. From here on, its ON condition and the nodes walked later can
      // find it.
      scope->Sources().push_back(source);
      FPassedSources.insert(source);
    }
  } else if (auto* column = NodeAs<TSQLObjectColumn>(node)) {
    FixupColumnName(column, *scope);
  } else if (auto* name = NodeAs<TSQLDatabaseObject>(node)) {
    FixupObjectName(name, parent, *scope);
  } else {
    FixupParameters(node, *scope);
  }
}

// ---- Columns and object names ----

void TvxPrepareAndFixupVisitor::FixupColumnName(TSQLObjectColumn* column, TvxPrepareAndFixupParam& scope)
{
  // An alias of the select list keeps its text and gets no source.
  if (IsAliasName(column))
    return;
  const TvxBaseSQLContext* context = column->Context();
  // Read once from the name as written. A step that strips qualifiers also sets bound and ends the
  // search, so these values still fit the name whenever a test uses them.
  const int parts = column->GetCount();
  const TastTokenIdentifier* prefix = PrefixIdentifier(column);
  TSQLFromSource* bound = nullptr;

  // The innermost source that fits wins. For an aliased source this search compares the alias and
  // then its fields; the table's own name is left for the second search, after the visible aliases
  // have had their turn.
  ForEachVisibleSource(scope, [&](TSQLFromSource* source) {
    // An earlier source must not claim a column that this one may hold.
    if (parts == 1 && !HasKnownFields(source))
      return true;
    const TastTokenIdentifier* alias = AliasIdentifier(source);
    auto* object = NodeAs<TSQLFromObject>(source);
    const TastTokenIdentifier* objectName = object && object->ObjectName()
                                                ? NodeAs<TastTokenIdentifier>(PartOf(object->ObjectName(), 0))
                                                : nullptr;
    // The outermost part is compared, so with the alias x both x.a and x.a.b match and become a
    // and a.b.
    if (parts > 1 && alias && IdentifiersEqual(context, prefix, alias)) {
      column->RemoveFirstPrefix();
      bound = source;
    } else if (!alias && parts == 2 && prefix && AltNameIdentifier(source) &&
               context->IsIdentifiersEqual(prefix, AltNameIdentifier(source))) {
      column->RemoveFirstPrefix();
      bound = source;
    } else if (!alias && parts == 2 && IdentifiersEqual(context, prefix, objectName) &&
               LinkNamesSource(column, object)) {
      column->RemoveFirstPrefix();
      // The link has served its purpose in LinkNamesSource. It belongs to the table's name, not to
      // the bare column that is left.
      column->SetDBLink(nullptr);
      bound = source;
    } else if (parts > 1 && object && !alias) {
      // n is the number of qualifiers that name the object, so s.t.a loses two for a result of 2.
      // A result of 0 is a match too, with nothing to strip.
      if (const int n = ColumnOfDBObject(column, object->ObjectName()); n >= 0) {
        RemovePrefixes(column, n);
        column->SetDBLink(nullptr);
        bound = source;
      } else if (FindField(column, source->FieldsList()) >= 0) {
        bound = source;
      }
    } else if (FindField(column, source->FieldsList()) >= 0) {
      // Bare names are bound here, by the source's fields.
      bound = source;
    }
    return bound != nullptr;
  });

  // A qualified name may also name a source that has an alias by the source's own name.
  if (!bound && parts > 1)
    ForEachVisibleSource(scope, [&](TSQLFromSource* source) {
      const TastTokenIdentifier* alias = AliasIdentifier(source);
      // Sources without an alias were compared by their own names in the first search already.
      if (!alias)
        return false;
      auto* object = NodeAs<TSQLFromObject>(source);
      const TastTokenIdentifier* altName = AltNameIdentifier(source);
      const TastTokenIdentifier* objectName =
          object && object->ObjectName() ? NodeAs<TastTokenIdentifier>(PartOf(object->ObjectName(), 0))
                                         : nullptr;
      if (parts > 1 && prefix && altName && altName->Token().toUpper() == prefix->Token().toUpper()) {
        column->RemoveFirstPrefix();
        bound = source;
      } else if (object && parts == 2 && IdentifiersEqual(context, prefix, objectName)) {
        // The table's own name still works beside its alias.
        column->RemoveFirstPrefix();
        bound = source;
      } else if (parts > 1 && object) {
        if (const int n = ColumnOfDBObject(column, object->ObjectName()); n >= 0) {
          RemovePrefixes(column, n);
          column->SetDBLink(nullptr);
          bound = source;
        }
      }
      return bound != nullptr;
    });

  // Without a source, fields is null and the index negative, so a column that stays unbound also
  // loses the field it had from an earlier binding.
  const TvxMetadataFieldsList* fields = bound ? bound->FieldsList() : nullptr;
  const int index = FindField(column, fields);
  // The column's own copy of the field is assigned over, not replaced, so that
  // parameters compared with it keep a live field.
  column->SetMetadataField(index >= 0 ? fields->Items(index) : nullptr);
  if (!bound)
    return;
  column->SetDatasource(bound);
  // The name becomes the field's own, in the spelling of the field list. The index must be found
  // before this, as the search needs the written name. A bound column whose field is unknown keeps
  // what is left of its written parts.
  if (index >= 0) {
    while (column->GetCount() > 0)
      column->RemoveLastName();
    column->AddName(fields->Items(index)->Name());
  }
}

namespace {

// The sources of the FROM clause of the innermost SELECT around scope, joined groups
// included; those of its derived tables' queries are gone from the list by then. Empty
// outside a SELECT.
TastNodeList OwnBlockSources(const TvxPrepareAndFixupParam& scope)
{
  for (const TvxPrepareAndFixupParam* s = &scope; s; s = s->Parent())
    if (NodeAs<TSQLSubDaderSelectExpression>(s->Node())) {
      const TastNodeList& sources = s->Sources();
      // With 2 sources on entry and 5 now, entries 2 to 4 are the SELECT's own. The min keeps the
      // start inside the list.
      const auto from = std::min(sources.size(), std::size_t(s->SavedSourceCount()));
      return TastNodeList(sources.begin() + std::ptrdiff_t(from), sources.end());
    }
  return {};
}

} // namespace

void TvxPrepareAndFixupVisitor::FixupObjectName(TSQLDatabaseObject* name, TastNodeBase* parent,
                                                TvxPrepareAndFixupParam& scope)
{
  // Names in FROM were tied to their sources by PrepareScope and keep their text. Those that get
  // past this line refer to a source from elsewhere, such as the t of t.* or a stream of a PLAN.
  if (name->Datasource())
    return;
  const TvxBaseSQLContext* context = name->Context();
  // A PLAN names the streams of its own SELECT alone: the server finds neither the
  // sources of an enclosing query, nor of another union member, nor those inside a
  // derived table or view by their own names.
  const bool planStream = NodeAs<TIBSQLPlanItem>(parent) != nullptr;
  // Null for a qualified name; it can then match neither an alias nor an alternate name, just a
  // source's full name.
  const TastTokenIdentifier* single = SingleIdentifier(name);
  auto namedAs = [&](TSQLFromSource* source) {
    if (auto* object = NodeAs<TSQLFromObject>(source))
      return context->IsQualifiedNamesEqual(object->ObjectName(), name);
    if (auto* function = NodeAs<TSQLFromFunction>(source))
      return context->IsQualifiedNamesEqual(function->FunctionName(), name);
    return false;
  };
  auto forEachSource = [&](auto&& visit) {
    if (!planStream)
      return ForEachVisibleSource(scope, visit);
    const TastNodeList ownBlock = OwnBlockSources(scope);
    for (auto it = ownBlock.rbegin(); it != ownBlock.rend(); ++it)
      if (visit(static_cast<TSQLFromSource*>(*it)))
        return;
  };
  TSQLFromSource* bound = nullptr;
  forEachSource([&](TSQLFromSource* source) {
    // An aliased source is compared by its alias alone in this search, so an alias takes
    // precedence over an equal table name hidden behind another alias.
    const TastTokenIdentifier* alias = AliasIdentifier(source);
    if (alias ? IdentifiersEqual(context, single, alias)
              : IdentifiersEqual(context, single, AltNameIdentifier(source)) || namedAs(source))
      bound = source;
    return bound != nullptr;
  });
  // The second search lets the table's own name stand for an aliased source, as in SELECT t.* FROM
  // t x.
  if (!bound)
    forEachSource([&](TSQLFromSource* source) {
      if (namedAs(source))
        bound = source;
      return bound != nullptr;
    });
  if (!bound)
    return;
  // A name with a source is passed over by later calls of FixupObjectName until
  // ClearDatasourceReferences has unbound it.
  name->SetDatasource(bound);
  // The source writes the name from now on.
  name->Clear();
}

// ---- FROM sources ----

void TvxPrepareAndFixupVisitor::FixupFromObject(TSQLFromObject* object, TvxPrepareAndFixupParam& scope)
{
  // Results of an earlier binding have to go first: findCte stops once an item is set, and a
  // leftover one would pass for a match and keep the metadata from being searched.
  object->SetCteItem(nullptr);
  object->SetMetadataObject(nullptr);
  TvxBaseSQLContext* context = object->Context();
  TSQLDatabaseObject* name = object->ObjectName();
  const TastTokenIdentifier* single = SingleIdentifier(name);
  // The tree's own WITH items first, then those of the queries around it.
  auto findCte = [&](const TastNodeList& ctes) {
    // Runs backwards, so the item registered last hides an earlier one of the same name. A
    // qualified or linked name matches none, since single is null for it.
    for (auto it = ctes.rbegin(); single && it != ctes.rend() && !object->CteItem(); ++it)
      if (auto* item = static_cast<TSQLWithClauseItem*>(*it); IdentifiersEqual(context, single, item->Name()))
        object->SetCteItem(item);
  };
  findCte(scope.Ctes());
  if (single && !object->CteItem())
    findCte(OuterCtes());
  // A WITH item hides a table of the same name, so the metadata is asked only when none was found.
  // The alternate name is tried before the full name; with no match the object stays null.
  if (!object->CteItem() && name && context->MetadataContainer()) {
    TvxMetadataContainer* container = context->MetadataContainer();
    TvxMetadataObject* found = single ? container->FindObjectByAltName(single) : nullptr;
    if (!found)
      found = container->FindObjectByFullName(name);
    object->SetMetadataObject(found);
  }
  FixupFromItem(object, scope);
  if (name)
    name->SetDatasource(object);
}

void TvxPrepareAndFixupVisitor::FixupFromFunction(TSQLFromFunction* function, TvxPrepareAndFixupParam& scope)
{
  function->SetMetadataObject(nullptr);
  TvxBaseSQLContext* context = function->Context();
  TSQLDatabaseObject* name = function->FunctionName();
  if (TvxMetadataContainer* container = context->MetadataContainer(); container && name) {
    TvxMetadataObject* found = nullptr;
    if (const TastTokenIdentifier* single = SingleIdentifier(name)) {
      // Unquoted names are looked up as the dialect folds them.
      QString text = single->Token();
      if (!single->CaseSensitive()) {
        const TvxBaseSyntaxProvider* provider = context->SyntaxProvider();
        // An unquoted Foo is looked up as foo where the dialect folds to lower case, and as FOO
        // otherwise, also when there is no provider. A case-sensitive name is taken as written.
        text = provider && !provider->IsNonQuotedIdentifiersToUpperCase() ? text.toLower() : text.toUpper();
      }
      found = container->FindObjectByAltName(text, single->CaseSensitive());
    }
    if (!found)
      found = container->FindObjectByFullName(name);
    function->SetMetadataObject(found);
  }
  FixupFromItem(function, scope);
  if (name)
    name->SetDatasource(function);
}

void TvxPrepareAndFixupVisitor::FixupFromItem(TSQLFromSource* source, TvxPrepareAndFixupParam& scope)
{
  source->CalcFieldsList(scope.Ctes(), scope.Sources(), FConnection);
  TastAliasExpressionsList* aliases = source->ColumnNames();
  if (!aliases)
    return;
  TvxMetadataFieldsList* fields = source->FieldsList();
  for (int i = 0; i < aliases->GetCount(); ++i) {
    // Column names written after the source may outnumber its known fields. With 1 field and 3
    // names, two empty fields are added, so that the third name also has a field to go to.
    while (fields->Count() <= i)
      fields->Add();
    fields->Items(i)->SetNameAlias(aliases->GetItems(i));
  }
}

// ---- Result fields ----

void TvxPrepareAndFixupVisitor::FixupUnionSubDader(TSQLSubDaderSelectExpression* select)
{
  // Computes the columns the SELECT delivers, in select list order, once its names are bound;
  // FixupWithItem reads them from here. Clearing first keeps a repeated binding from doubling
  // them. A member without a select list delivers none.
  TvxMetadataFieldsList* result = select->ResultFields();
  result->Clear();
  TSQLSelectItems* items = select->SelectItems();
  if (!items)
    return;
  TvxBaseSyntaxProvider* provider = ProviderOf(select);
  for (int i = 0; i < items->GetCount(); ++i) {
    TSQLSelectItem* item = items->GetItems(i);
    if (auto* expression = NodeAs<TSQLSelectItemExpression>(item)) {
      TSQLObjectColumn* column = AsColumn(expression->Expression());
      TvxMetadataField* field = result->Add();
      // A computed value has no source field to copy, so its type comes from the provider. Without
      // an alias the field stays nameless, which AllNamed finds out later.
      if (!column || column->GetCount() == 0) {
        if (expression->Alias())
          field->SetNameAlias(expression->Alias());
        if (TSQLExpressionItem* value = expression->Expression();
            value && provider && provider->CalcExpressionType(value)) {
          field->SetFieldType(TFieldType(value->FieldType()));
          field->SetFieldTypeName(value->FieldTypeName());
        }
        continue;
      }
      TSQLFromSource* source = column->Datasource();
      const int index = source ? FindField(column, source->FieldsList()) : -1;
      // A column with a known field passes on a copy of it. Otherwise the field gets the written
      // name and no type.
      if (index >= 0)
        field->Assign(source->FieldsList()->Items(index));
      else
        field->SetNameToken(PartOf(column, 0));
      field->SetExpression(QString());
      // Set after the copy, so that the alias takes precedence over the name taken from the
      // source.
      if (expression->Alias())
        field->SetNameAlias(expression->Alias());
    } else if (auto* table = NodeAs<TSQLSelectItemAllTableColumns>(item)) {
      // A star whose name was not bound adds nothing, and the field count falls short of the real
      // width. HasUnknownStar lets FixupWithItem notice that.
      if (select->FromClause() && table->Object() && table->Object()->Datasource())
        CopyRealFields(result, table->Object()->Datasource());
    } else if (NodeAs<TSQLSelectItemAllColumns>(item) && select->FromClause()) {
      for (TSQLFromSource* source : TvxBaseSyntaxProvider::GetFromSources(select->FromClause()))
        CopyRealFields(result, source);
    }
  }
}

namespace {

// Whether every field from index from on has a name of its own.
bool AllNamed(const TvxMetadataFieldsList* fields, int from)
{
  // With from at or past the end there is nothing to check and the result is true; FixupWithItem
  // then has no names to add either.
  for (int i = from; i < fields->Count(); ++i) {
    const TastToken* part = PartOf(fields->Items(i)->Name(), 0);
    if (!part || part->Token().isEmpty())
      return false;
  }
  return true;
}

} // namespace

void TvxPrepareAndFixupVisitor::FixupWithItem(TSQLWithClauseItem* item)
{
  TvxMetadataFieldsList* fields = item->ResultFields();
  fields->Clear();
  // The first union member names and types the item's columns; its result fields were filled when
  // it was exited.
  TSQLSubDaderSelectExpression* first = item->Statement() ? item->Statement()->FirstUnionSubDader() : nullptr;
  if (first)
    fields->Assign(first->ResultFields());
  // A star over sources whose fields are unknown says nothing about the width.
  const bool widthKnown = !first || !HasUnknownStar(first);
  // The written column names are kept as they stand, also where they outnumber the
  // columns: cut to fit, a statement the server refuses would become one it runs.
  TastAliasExpressionsList* aliases = item->ColumnNames();
  if (fields->Count() == 0)
    return;
  TvxBaseSQLContext* context = item->Context();
  const TvxBaseSyntaxProvider* provider = ProviderOf(item);
  const bool namesMandatory = provider && provider->IsCTEColumnNamesMandatory();
  if (!aliases) {
    // Names are listed only when every column has one to list: an empty name, or a
    // list of unknown width, would not read back.
    if (!namesMandatory || !widthKnown || !AllNamed(fields, 0))
      return;
    // Attaches an empty list that the loop below fills: no names are written yet, and the
    // conditions tested there have just been met.
    item->SetColumnNames(NewNode<TastAliasExpressionsList>(context));
    aliases = item->ColumnNames();
  }
  // Counted before names are added, as the added ones repeat the fields' own names and need no
  // alias. With 2 names for 5 fields this is 2, with 5 names for 3 fields it is 3.
  const int written = std::min(aliases->GetCount(), fields->Count());
  // A shorter list is valid as written: the remaining columns keep their own names,
  // and an expression without one would otherwise be listed as an empty name.
  if (widthKnown && namesMandatory && AllNamed(fields, aliases->GetCount())) {
    for (int i = aliases->GetCount(); i < fields->Count(); ++i) {
      const TastToken* part = PartOf(fields->Items(i)->Name(), 0);
      // Keeps the case sensitivity of the field's name in the listed one; a part that is no
      // identifier is listed as not case-sensitive.
      const auto* id = NodeAs<TastTokenIdentifier>(part);
      auto name =
          NewNode<TastTokenIdentifier>(context, part ? part->Token() : QString(), id && id->CaseSensitive());
      aliases->Add(NewNode<TSQLAliasExpression>(context, std::move(name)));
    }
  }
  for (int i = 0; i < written; ++i)
    fields->Items(i)->SetNameAlias(aliases->GetItems(i));
}

// ---- Parameters ----

void TvxPrepareAndFixupVisitor::FixupParameters(TastNodeBase* node, TvxPrepareAndFixupParam& scope)
{
  // Describes a parameter by the condition it stands in: its group number, the operator as read
  // from the column's side, and the column. No column on the other side means no description
  // beyond the group.
  TvxMetadataContainer* container = node->Context() ? node->Context()->MetadataContainer() : nullptr;
  const std::int32_t group = scope.GroupId();
  if (auto* binary = NodeAs<TSQLExpressionOperatorBinary>(node)) {
    if (!binary->IsLogical())
      return;
    const QString op = binary->Operator() ? binary->Operator()->Text() : QString();
    // For :p < a the parameter gets ">", for a < :p it gets "<", so both read as a comparison that
    // starts with the column. Where both sides are parameters, neither gets a column.
    if (TSQLExpressionParameter* left = AsParameter(binary->Operand())) {
      if (TSQLObjectColumn* column = AsColumn(binary->RightOperand()))
        LoadParameterProps(left, MirroredOperator(op), group, container, column);
    } else if (TSQLExpressionParameter* right = AsParameter(binary->RightOperand())) {
      if (TSQLObjectColumn* column = AsColumn(binary->Operand()))
        LoadParameterProps(right, op, group, container, column);
    }
  } else if (auto* between = NodeAs<TSQLExpressionBetween>(node)) {
    TSQLObjectColumn* column = AsColumn(between->Operand());
    if (!column)
      return;
    // Each bound is recorded as a comparison of its own: BETWEEN :x AND :y gives ">=" and "<=",
    // NOT BETWEEN gives "<" and ">".
    const bool negated = between->Negated();
    if (TSQLExpressionParameter* low = AsParameter(between->Low()))
      LoadParameterProps(low, negated ? QStringLiteral("<") : QStringLiteral(">="), group, container, column);
    if (TSQLExpressionParameter* high = AsParameter(between->High()))
      LoadParameterProps(high, negated ? QStringLiteral(">") : QStringLiteral("<="), group, container,
                         column);
  } else if (auto* in = NodeAs<TSQLExpressionInSet>(node)) {
    TSQLObjectColumn* column = AsColumn(in->Operand());
    if (!column || !in->Values())
      return;
    // The parameters in the list share this operator and the column: in a IN (:x, 5, :y) both :x
    // and :y are described, and 5 is passed over.
    const QString op = in->Negated() ? QStringLiteral("Not In") : QStringLiteral("In");
    for (int i = 0; i < in->Values()->GetCount(); ++i)
      if (TSQLExpressionParameter* value = AsParameter(NodeAs<TSQLExpressionItem>(in->Values()->GetItems(i))))
        LoadParameterProps(value, op, group, container, column);
  } else if (auto* like = NodeAs<TSQLExpressionLikeTemplate>(node)) {
    TSQLObjectColumn* column = AsColumn(like->Operand());
    TSQLExpressionConstant* pattern = like->Pattern();
    if (!column || !pattern || pattern->GetCount() != 1)
      return;
    // A pattern that is not a constant is held as the constant's one node.
    if (TSQLExpressionParameter* parameter = AsParameter(NodeAs<TSQLExpressionItem>(pattern->GetItems(0))))
      LoadParameterProps(parameter,
                         like->Negated() ? QStringLiteral("Not ") + like->Keyword() : like->Keyword(), group,
                         container, column);
  } else if (auto* parameter = NodeAs<TSQLExpressionParameter>(node)) {
    // Reached when the parameter itself is exited, before the comparison around it. It thus has
    // its group number even when no column is found to describe it.
    parameter->SetOwnerTag(group);
  }
}

void TvxPrepareAndFixupVisitor::LoadParameterProps(TSQLExpressionParameter* parameter,
                                                   const QString& compareOperator, std::int32_t group,
                                                   TvxMetadataContainer* container, TSQLObjectColumn* column)
{
  parameter->SetOwnerTag(group);
  parameter->SetCompareOperator(compareOperator);
  if (!column)
    return;
  const TastToken* part = PartOf(column, 0);
  const QString partText = part ? part->Token() : QString();
  TSQLFromSource* source = column->Datasource();
  // For an unbound column just the written name is known; source, metadata and type are not set
  // here.
  if (!source) {
    parameter->SetColumnName(partText);
    return;
  }
  TSQLVavezar* vavezar = column->Context()->SQLVavezarExpressionForServer();
  QString sourceName;
  // The name by which the query refers to the source: its alias if it has one, else its own name.
  // A source with neither gives an empty string.
  if (TastTokenIdentifier* alias = source->Alias() ? source->Alias()->Identifier() : nullptr)
    sourceName = alias->SimpleSQL(vavezar);
  else if (TSQLDatabaseObject* name = source->SourceName())
    sourceName = name->SimpleSQL(vavezar);
  parameter->SetDatasourceName(sourceName);
  TvxMetadataObject* object = source->GetMetadataObject();
  // With a container at hand, an object that is not in it is not passed on; the parameter then
  // gets null.
  parameter->SetMetadataObject(object && (!container || container->IndexOf(object) >= 0) ? object : nullptr);
  parameter->SetMetadataField(column->MetadataField());
  const TvxMetadataFieldsList* fields = source->FieldsList();
  if (const int index = FindField(column, fields); index >= 0) {
    const TvxMetadataField* field = fields->Items(index);
    parameter->SetFieldType(std::uint8_t(field->FieldType()));
    parameter->SetFieldTypeName(field->FieldTypeName());
    parameter->SetColumnName(field->Name()->SimpleSQL(vavezar));
  } else {
    parameter->SetColumnName(partText);
  }
}

// ---- Installation ----

void RegisterNameBinding()
{
  // Code that goes through the hook gets its names bound only after this has run.
  SetPrepareAndFixupHook([](TastNodeBase* node, TastNodeList& visibleCtes, TastNodeList& visibleDatasources,
                            TCustomConnection* connection) {
    // Each call gets a new visitor, because the sets of passed sources, WITH items and alias names
    // fill up during a walk and are not emptied before the next.
    TvxPrepareAndFixupVisitor visitor(connection);
    visitor.FixupInContext(node, visibleCtes, visibleDatasources);
  });
}

} // namespace vx
