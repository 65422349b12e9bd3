/*
 * Keeps the FROM clause of one SELECT as a tree of groups and datasources and turns it into syntax
 * trees and back. Loading takes each source node apart: children become model items, and join
 * conditions wait until they are split into links owned by the later item of a join. Building the
 * result clones those emptied nodes and puts conditions back from the links, FROM links on their
 * owner and WHERE links through the WHERE merge. Changes to links or join kinds run in batches and
 * raise a reorder flag that climbs to the top group, so the ordering runs once the batch closes.
 */
#include "model/TvxDatasourceGroup.h"

#include "core/ast/TSQLExpressionLogical.h"
#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLJoinKind.h"
#include "core/ast/VxLogicalTransforms.h"
#include "core/base/VxException.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "model/TvxDatasource.h"
#include "model/TvxLink.h"
#include "model/TvxUnionSubDader.h"

#include <algorithm>

namespace vx {

namespace {

// Splits a condition into the conjuncts that canLoad accepts, each handed to make
// without its brackets, and the rest, which is returned (null when nothing is left).
// Nested ANDs are split in place; an AND left with one conjunct gives way to it.
template <class CanLoad, class Make>
std::unique_ptr<TSQLExpressionItem> SplitConjuncts(std::unique_ptr<TSQLExpressionItem> expression,
                                                   const CanLoad& canLoad, const Make& make)
{
  // With c1 AND c2 AND (c3 OR c4), where canLoad accepts c1 and c2, make gets c1 and c2 and the
  // function returns (c3 OR c4). The AND node is changed in place, so the caller must use the
  // returned tree and not the one it passed.
  if (!expression)
    return nullptr;
  TSQLExpressionItem* bare = ExpressionRemoveBrackets(expression.get());
  auto* conjunction = dynamic_cast<TSQLExpressionAnd*>(bare);
  if (!conjunction) {
    // A lone condition is offered whole. An OR, like other logical collections, is never offered
    // to canLoad: its parts do not hold on their own, so it belongs to the rest.
    if (bare && !dynamic_cast<TSQLExpressionLogicalCollection*>(bare) && canLoad(bare)) {
      make(ExpressionExtractFromBrackets(std::move(expression)));
      return nullptr;
    }
    return expression;
  }
  // The index moves on only when an item stays, because extracting one shifts the next into its
  // place.
  for (int i = 0; i < conjunction->GetCount();) {
    TSQLExpressionItem* item = ExpressionRemoveBrackets(conjunction->GetItems(i));
    if (dynamic_cast<TSQLExpressionAnd*>(item)) {
      // The rest of a nested AND goes back at the same index and is stepped over. In (p AND q) AND
      // r with q accepted, p returns to index 0 and the loop goes on with r at index 1.
      std::unique_ptr<TSQLExpressionItem> rest = SplitConjuncts(conjunction->Extract(i), canLoad, make);
      if (rest)
        conjunction->Insert(i++, std::move(rest));
    } else if (item && !dynamic_cast<TSQLExpressionLogicalCollection*>(item) && canLoad(item)) {
      make(ExpressionExtractFromBrackets(conjunction->Extract(i)));
    } else
      ++i;
  }
  if (conjunction->GetCount() == 0)
    return nullptr;
  if (conjunction->GetCount() == 1)
    return conjunction->Extract(0);
  return expression;
}

} // namespace

// ---- TvxDatasourceBase ---------------------------------------------------------------------

TvxDatasourceBase::TvxDatasourceBase(TVorlexControlOwner* owner, TvxDatasourceGroup* parent,
                                     TvxUnionSubDader* unionSubDader, DaderEngine* component)
    : TVorlexControlOwner(owner, parent ? static_cast<TVorlexControlOwner*>(parent) : owner, component),
      FUnionSubDader(unionSubDader)
{
  if (parent)
    SetGroup(parent);
  if (SQLContext())
    SQLContext()->OnSyntaxProviderChanged().AddHandler<&TvxDatasourceBase::SyntaxProviderChangedHandler>(
        this);
}

TvxDatasourceBase::~TvxDatasourceBase()
{
  // While this body runs, virtual calls no longer reach a derived class, so a class with its own
  // clean-up has to make this call in its own destructor, as the group does.
  BeforeDestruction();
}

void TvxDatasourceBase::DoDestroying()
{
  if (SQLContext())
    SQLContext()->OnSyntaxProviderChanged().RemoveHandler<&TvxDatasourceBase::SyntaxProviderChangedHandler>(
        this);
  // ExtractInternal takes this out of the item list without the rest of SetGroup. Dropping the
  // node of an emptied top group matters to CreateResultAST, which would otherwise clone it as a
  // clause written empty.
  if (TvxDatasourceGroup* group = FGroup) {
    group->ExtractInternal(this);
    // A FROM clause whose last datasource was removed is no empty clause written so.
    if (group->IsTopGroup() && group->GetCount() == 0 && !group->IsDestroying())
      static_cast<TvxDatasourceBase*>(group)->FDatasourceAST.reset();
  }
  FGroup = nullptr;
  FJoinCondition.reset();
  FDatasourceAST.reset();
  TVorlexControlOwner::DoDestroying();
}

void TvxDatasourceBase::SyntaxProviderChangedHandler(TObject* sender)
{
  if (!IsDestroying())
    SyntaxProviderChanged(sender);
}

void TvxDatasourceBase::SetGroup(TvxDatasourceGroup* group)
{
  // The same group again is a no-op, so Add may be called for an item whose constructor has
  // already joined it to the group, without registering it twice.
  if (group == FGroup)
    return;
  if (FGroup)
    FGroup->UnregisterDatasourceBase(this);
  FGroup = group;
  // A null group leaves the update parent as it was; a caller that detaches an item for good
  // clears it separately.
  if (group) {
    group->RegisterDatasourceBase(this);
    SetUpdateParent(group);
  }
}

QString TvxDatasourceBase::GetDataSourceName()
{
  return GetResultSQL();
}

bool TvxDatasourceBase::LoadFromAST(std::unique_ptr<TSQLFromSource> source)
{
  // Takes ownership of the node, and a null source gives false. The join condition is moved out of
  // the node and kept aside until LoadJoins, since links need the other datasources of the group
  // to exist. The result tells whether the source carries a join kind, which the first item and an
  // item after a comma do not.
  FDatasourceAST = std::move(source);
  if (!FDatasourceAST)
    return false;
  FDatasourceAST->SetModelObject(this);
  FJoinCondition = FDatasourceAST->ExtractJoinCondition();
  NotifySQLUpdated();
  return FDatasourceAST->JoinKind() != nullptr;
}

void TvxDatasourceBase::LoadJoins()
{
  // Moving the condition out leaves the member null, so a second call adds nothing.
  if (FJoinCondition)
    AddLinksFromExpression(std::move(FJoinCondition));
}

TvxLink* TvxDatasourceBase::MakeFromLink(std::unique_ptr<TSQLExpressionItem> expression)
{
  // The link belongs to the group, which frees its links when it is destroyed; the pointer
  // returned is not the caller's to delete.
  auto* link = new TvxLink(FGroup, Component());
  link->SetLinkParamsInternal(this, std::move(expression), false, lpFrom);
  if (ControlsCreated() && link->CanCreateControls())
    link->CreateControl();
  return link;
}

std::vector<TvxLink*>
TvxDatasourceBase::AddLinksFromExpression(std::unique_ptr<TSQLExpressionItem> expression)
{
  // A condition belongs to the later item of a join, and the item at index 0 has nothing before it
  // to join.
  if (!FGroup || FGroup->IndexOf(this) == 0)
    throw Exception(QStringLiteral("Links cannot be added to the first datasource of the group"));
  std::vector<TvxLink*> links;
  WithBatch(FGroup, [&] {
    // Each simple conjunct gets a link of its own and everything else stays together in one more
    // link. For c1 AND c2 AND (c3 OR c4) with c1 and c2 simple, three links come back, the OR
    // being the last.
    std::unique_ptr<TSQLExpressionItem> rest = SplitIntoLinks(std::move(expression), links);
    if (rest)
      links.push_back(MakeFromLink(std::move(rest)));
  });
  return links;
}

std::unique_ptr<TSQLExpressionItem>
TvxDatasourceBase::SplitIntoLinks(std::unique_ptr<TSQLExpressionItem> expression,
                                  std::vector<TvxLink*>& links)
{
  return SplitConjuncts(
      std::move(expression),
      [this](TSQLExpressionItem* item) { return TvxLink::CanLoadExpressionAsSimpleLink(this, item); },
      [&](std::unique_ptr<TSQLExpressionItem> item) { links.push_back(MakeFromLink(std::move(item))); });
}

std::unique_ptr<TastNode> TvxDatasourceBase::CreateResultAST()
{
  if (!FDatasourceAST)
    return nullptr;
  // The stored node holds no condition after loading, so the clone gets one only from the FROM
  // links that this item owns. WHERE links are left out here and reach the query through
  // GetWhereJoinConditions.
  std::unique_ptr<TSQLFromSource> result = CloneNode(FDatasourceAST.get(), SQLContext());
  result->SetModelObject(this);
  if (FGroup && FGroup->GetLinksCount() > 0) {
    std::unique_ptr<TSQLExpressionAnd> conditions;
    for (TvxLink* link : FGroup->Links())
      if (link->Place() == lpFrom && link->OwnerDatasource() == this && link->GetLinkExpression()) {
        if (!conditions)
          conditions = NewNode<TSQLExpressionAnd>(SQLContext());
        conditions->Add(CloneNode(link->GetLinkExpression(), SQLContext()));
      }
    if (conditions)
      result->SetJoinCondition(SimplifyLogicalExpression(std::move(conditions)));
  }
  return result;
}

TSQLJoinKind* TvxDatasourceBase::GetJoinKind() const
{
  return FDatasourceAST ? FDatasourceAST->JoinKind() : nullptr;
}

const TastNodeClass* TvxDatasourceBase::GetJoinKindClass() const
{
  const TSQLJoinKind* kind = GetJoinKind();
  return kind ? kind->NodeClass() : nullptr;
}

void TvxDatasourceBase::SetFromSourceJoinKind(std::unique_ptr<TSQLJoinKind> kind)
{
  // Changes the node alone: no link side types, no notification and no right-join rewrite. Callers
  // have to do what they need of these themselves, including dropping cached results.
  if (FDatasourceAST)
    FDatasourceAST->SetJoinKind(std::move(kind));
}

void TvxDatasourceBase::SetJoinKindClass(const TastNodeClass* nodeClass)
{
  TSQLJoinKind* current = GetJoinKind();
  // Leaving early when the class is the same keeps the present node with its settings.
  if (current && current->NodeClass() == nodeClass)
    return;
  std::unique_ptr<TSQLJoinKind> kind;
  if (nodeClass) {
    kind.reset(static_cast<TSQLJoinKind*>(nodeClass->CreateInstance(SQLContext())));
    // The settings of the old kind carry over to the new one, so changing the class alone does not
    // lose them.
    if (current)
      kind->Assign(current);
  }
  SetJoinKind(std::move(kind));
}

void TvxDatasourceBase::SetJoinKind(std::unique_ptr<TSQLJoinKind> kind)
{
  // The order counts: the node takes the kind first, then the links read their side types from it,
  // and only then may the rewrite move items. The batch holds the reordering back until all three
  // agree.
  WithBatch(this, [&] {
    SetFromSourceJoinKind(std::move(kind));
    SetOwnedLinksSideTypes();
    const TSQLJoinKind* now = GetJoinKind();
    const TvxBaseSyntaxProvider* provider = SQLContext()->SyntaxProvider();
    // A FULL join reads the same either way round.
    if (FGroup && now && now->IsRightOuter() && !now->IsLeftOuter() && provider &&
        !provider->IsSupportRightANSIJoin())
      MoveBeforeRightJoinPartner();
    NotifySQLUpdated();
  });
  // Lines are realigned after the batch has closed, when the datasources have reached their final
  // places.
  RealignLinks();
  InvalidateLinks();
}

void TvxDatasourceBase::MoveBeforeRightJoinPartner()
{
  // "P Right Join X On c" keeps every row of X and is "X Left Join (P) On c", where P is
  // everything joined before X since the last comma. P stays in brackets when it has
  // more than one item: "X Left Join p1 ..." would join X to p1 alone and lose rows of
  // X that p1 matches but the rest of P does not.
  TvxDatasourceGroup* group = FGroup;
  const int at = group->IndexOf(this);
  if (at <= 0)
    return;
  // Walks back to the nearest item without a join kind, which starts the comma-separated part. For
  // A Left Join B, C Inner Join D Right Join X, X is at 4 and start goes from 3 to 2, so the items
  // before it are C and D.
  int start = at - 1;
  while (start > 0 && group->GetItems(start)->GetJoinKind())
    --start;
  std::vector<TvxLink*> owned;
  for (TvxLink* link : group->Links())
    if (link->Place() == lpFrom && link->OwnerDatasource() == this)
      owned.push_back(link);
  // Without a condition owned by this item there is nothing to hand to the partner, so the order
  // stays as written. This is checked before any item is moved.
  if (owned.empty())
    return;
  std::vector<TvxDatasourceBase*> before;
  for (int i = start; i < at; ++i)
    before.push_back(group->GetItems(i));
  TvxDatasourceBase* partner = before.front();
  // In the example above C and D go into one new group at index 2, and the clause becomes A Left
  // Join B, X Left Join (C Inner Join D).
  if (before.size() > 1) {
    partner = group->NestItems(before);
    group->InsertInternal(start, partner);
  }
  // Putting this at start pushes the partner to start + 1, so the partner now follows the item it
  // joins to.
  group->ExtractInternal(this);
  group->InsertInternal(start, this);

  // The partner takes the join (a LEFT one, with this kind's settings) and its conditions;
  // this node takes the partner's place after the comma, or the first place.
  std::unique_ptr<TSQLJoinKind> left = NewNode<TSQLJoinKindLeft>(SQLContext());
  // The settings are copied before the next line replaces this item's kind, and the partner's old
  // kind is cloned before the line after that overwrites it.
  left->Assign(GetJoinKind());
  SetFromSourceJoinKind(partner->GetJoinKind() ? CloneNode(partner->GetJoinKind(), SQLContext()) : nullptr);
  partner->SetFromSourceJoinKind(std::move(left));
  for (TvxLink* link : owned) {
    // A simple link is turned so that its right side lies inside its new owner, the direction that
    // SetLinkSideTypesFromKind treats as straight.
    if (link->IsSimple() && !partner->ContainsDatasource(link->RightDatasource(), true))
      link->FlipLink();
    link->SetOwnerDatasourceInternal(partner);
    link->RecalcSideDatasources();
  }
  // Runs after the links have changed owner, because it picks them by owner and reads the kind
  // that the partner has just received.
  partner->SetOwnedLinksSideTypes();
  // The kinds were set directly on the nodes, which notifies nobody, so the cached trees of both
  // items must be dropped by hand.
  for (TvxDatasourceBase* item : {static_cast<TvxDatasourceBase*>(this), partner})
    item->DestroyCachedResultASTs();
  group->NotifyReorderNeeded();
}

void TvxDatasourceBase::SetOwnedLinksSideTypes()
{
  if (!FGroup)
    return;
  const TvxBaseSyntaxProvider* provider = SQLContext()->SyntaxProvider();
  // In dialects with outer joins written in the WHERE clause, a WHERE link shows the join kind as
  // well, so its sides must follow; elsewhere only FROM links do.
  const bool oldJoins =
      provider && (provider->IsSupportOracleJoins() || provider->IsSupportTransactSQLJoins());
  for (TvxLink* link : FGroup->Links())
    if (link->OwnerDatasource() == this && (link->Place() == lpFrom || oldJoins))
      SetLinkSideTypesFromKind(link);
}

void TvxDatasourceBase::SetLinkSideTypesFromKind(TvxLink* link) const
{
  const TSQLJoinKind* now = GetJoinKind();
  const bool left = now && now->IsLeftOuter();
  const bool right = now && now->IsRightOuter();
  // A link is straight when its right datasource lies in this item, the right operand of the join.
  // For a LEFT join a straight link gets outer on the left and inner on the right; a simple link
  // written the other way round gets inner and outer. A FULL join gives outer on both sides either
  // way.
  const bool straight = !link->IsSimple() || ContainsDatasource(link->RightDatasource(), true);
  const bool l = straight ? left : right;
  const bool r = straight ? right : left;
  link->SetSideTypesInternal(l ? ltOuter : ltInner, r ? ltOuter : ltInner);
}

void TvxDatasourceBase::RealignLinks()
{
  // The top group has no parent group, so it has to serve as its own starting point. The search
  // covers the whole tree because a link that ends here may be kept by another group.
  TvxDatasourceGroup* top = FGroup ? FGroup->TopGroup() : dynamic_cast<TvxDatasourceGroup*>(this);
  if (!top)
    return;
  std::vector<TvxLink*> links;
  top->GetLinksRecursive(links);
  for (TvxLink* link : links)
    if (link->LeftDatasource() == this || link->RightDatasource() == this)
      if (IvxLinkControl* line = link->GetILinkControl())
        line->Realign();
}

void TvxDatasourceBase::InvalidateLinks()
{
  // The lines repaint when they realign; nothing else keeps a picture of them.
}

// ---- TvxDatasourceGroup --------------------------------------------------------------------

TvxDatasourceGroup::TvxDatasourceGroup(TvxUnionSubDader* unionSubDader, DaderEngine* component)
    : TvxDatasourceBase(unionSubDader, nullptr, unionSubDader, component), FTopGroup(this)
{
}

TvxDatasourceGroup::TvxDatasourceGroup(TvxDatasourceGroup* topGroup, TvxDatasourceGroup* parent,
                                       DaderEngine* component)
    : TvxDatasourceBase(topGroup, parent, topGroup->UnionSubDader(), component), FTopGroup(topGroup)
{
}

TvxDatasourceGroup::~TvxDatasourceGroup()
{
  BeforeDestruction();
}

void TvxDatasourceGroup::DoDestroying()
{
  // A group made by the join ordering comes after its links and items in the owner's
  // list and so goes first: its links go with it, its items leave it.
  for (TvxLink* link : std::vector<TvxLink*>(FLinks))
    link->Free();
  // A copy is walked because leaving the group changes the item list during the loop.
  for (TvxDatasourceBase* item : std::vector<TvxDatasourceBase*>(FItems)) {
    item->SetGroup(nullptr);
    // SetGroup with null does not touch the update parent, which would otherwise still point to
    // this dying group.
    item->SetUpdateParent(nullptr);
  }
  TvxDatasourceBase::DoDestroying();
}

int TvxDatasourceGroup::IndexOf(const TvxDatasourceBase* item) const
{
  const auto it = std::find(FItems.begin(), FItems.end(), item);
  return it == FItems.end() ? -1 : int(it - FItems.begin());
}

void TvxDatasourceGroup::Add(TvxDatasourceBase* item)
{
  // A group built in code has no node until its first item arrives. The top level needs a whole
  // FROM clause, a nested one a bracketed group.
  if (!FDatasourceAST) {
    if (IsTopGroup())
      FDatasourceAST = NewNode<TSQLFromClause>(SQLContext());
    else
      FDatasourceAST = NewNode<TSQLFromGroup>(SQLContext());
    FDatasourceAST->SetModelObject(this);
  }
  item->SetGroup(this);
  NotifySQLUpdated();
}

void TvxDatasourceGroup::InsertInternal(int index, TvxDatasourceBase* item)
{
  // An index below zero puts the item first and one past the end puts it last. Only the list
  // changes: the item's group and update parent are the caller's concern.
  FItems.insert(FItems.begin() + std::clamp(index, 0, GetCount()), item);
}

void TvxDatasourceGroup::ExtractInternal(TvxDatasourceBase* item)
{
  // The item still names this group as its own, which lets the join ordering put it back elsewhere
  // without registering it again.
  std::erase(FItems, item);
}

void TvxDatasourceGroup::RemoveInternal(TvxDatasourceBase* item)
{
  // The list is not touched here: the item takes itself out while it is destroyed. An item of
  // another group is ignored.
  if (IndexOf(item) >= 0)
    item->Free();
}

bool TvxDatasourceGroup::ContainsDatasource(const TvxDatasourceBase* datasource, bool recursive) const
{
  if (!datasource)
    return false;
  // A group counts as containing itself, and this level is searched before the nested groups are.
  if (datasource == this || IndexOf(datasource) >= 0)
    return true;
  if (recursive)
    for (TvxDatasourceBase* item : FItems)
      if (dynamic_cast<TvxDatasourceGroup*>(item) && item->ContainsDatasource(datasource, true))
        return true;
  return false;
}

bool TvxDatasourceGroup::ContainsDatasourceBefore(const TvxDatasourceBase* datasource,
                                                  const TvxDatasourceBase* item) const
{
  // For an item that is not in this group the index is -1, the loop does not run and the answer is
  // false.
  const int at = IndexOf(item);
  for (int i = 0; i < at; ++i)
    if (FItems[size_t(i)]->ContainsDatasource(datasource, true))
      return true;
  return false;
}

void TvxDatasourceGroup::GetDatasources(std::vector<TvxDatasource*>& list) const
{
  for (TvxDatasourceBase* item : FItems)
    item->GetDatasources(list);
}

std::vector<TvxDatasource*> TvxDatasourceGroup::GetDatasources() const
{
  std::vector<TvxDatasource*> list;
  GetDatasources(list);
  return list;
}

TvxDatasourceBase* TvxDatasourceGroup::FindDatasourceByAST(const TSQLFromSource* source) const
{
  if (!source)
    return nullptr;
  // Nodes are compared by address, so a node from a result tree, which is a clone, is not found
  // here.
  if (FDatasourceAST.get() == source)
    return const_cast<TvxDatasourceGroup*>(this);
  for (TvxDatasourceBase* item : FItems) {
    if (auto* group = dynamic_cast<TvxDatasourceGroup*>(item)) {
      if (TvxDatasourceBase* found = group->FindDatasourceByAST(source))
        return found;
    } else if (item->DatasourceAST() == source)
      return item;
  }
  return nullptr;
}

TvxDatasource* TvxDatasourceGroup::FindDatasourceByMetadataObject(const TvxMetadataObject* object) const
{
  for (TvxDatasource* datasource : GetDatasources())
    if (object && datasource->GetMetadataObject() == object)
      return datasource;
  return nullptr;
}

std::vector<TvxDatasource*>
TvxDatasourceGroup::FindDatasourcesByMetadataObject(const TvxMetadataObject* object) const
{
  std::vector<TvxDatasource*> result;
  for (TvxDatasource* datasource : GetDatasources())
    if (object && datasource->GetMetadataObject() == object)
      result.push_back(datasource);
  return result;
}

std::vector<TvxDataSourceObject*> TvxDatasourceGroup::FindTablesByDBName(const TSQLQualifiedName* name) const
{
  std::vector<TvxDataSourceObject*> result = GetDatasourceByClass<TvxDataSourceObject>();
  if (!name)
    return {};
  TvxBaseSQLContext* context = SQLContext();
  TvxMetadataContainer* container = context->MetadataContainer();
  // When the name resolves to a known object, datasources match by that object, however their
  // names are written. Only an unresolved name is compared with the written names.
  const TvxMetadataObject* object = container ? container->FindObjectByFullName(name) : nullptr;
  std::erase_if(result, [&](TvxDataSourceObject* datasource) {
    if (object)
      return datasource->GetMetadataObject() != object;
    const TSQLDatabaseObject* written = datasource->GetDatabaseObject();
    return !written || context->CompareQualifiedNames(written, name) != 0;
  });
  return result;
}

// ---- Links -----------------------------------------------------------------------------

void TvxDatasourceGroup::GetLinksRecursive(std::vector<TvxLink*>& list) const
{
  list.insert(list.end(), FLinks.begin(), FLinks.end());
  for (TvxDatasourceBase* item : FItems)
    if (auto* group = dynamic_cast<TvxDatasourceGroup*>(item))
      group->GetLinksRecursive(list);
}

void TvxDatasourceGroup::UnregisterLink(TvxLink* link)
{
  std::erase(FLinks, link);
}

TvxLink* TvxDatasourceGroup::FindLink(const TvxDatasource* left, const TSQLQualifiedName* leftField,
                                      const TvxDatasource* right, const TSQLQualifiedName* rightField) const
{
  TvxBaseSQLContext* context = SQLContext();
  // The direction counts: a link from right to left is not found, so a caller that accepts either
  // has to ask twice. Links of this level come before those of nested groups.
  for (TvxLink* link : FLinks)
    if (link->IsSimple() && link->LeftDatasource() == left && link->RightDatasource() == right &&
        context->IsQualifiedNamesEqual(link->LeftField(), leftField) &&
        context->IsQualifiedNamesEqual(link->RightField(), rightField))
      return link;
  for (TvxDatasourceBase* item : FItems)
    if (auto* group = dynamic_cast<TvxDatasourceGroup*>(item))
      if (TvxLink* found = group->FindLink(left, leftField, right, rightField))
        return found;
  return nullptr;
}

TvxLink* TvxDatasourceGroup::AddLinkAST(TvxDatasourceBase* owner,
                                        std::unique_ptr<TSQLExpressionItem> expression, bool isNew,
                                        TVorlexLinkPlace place)
{
  if (!owner && expression) {
    // The latest item, at the deepest level, that still separates the datasources.
    TastNodeList sources;
    // Each datasource that the condition names gives a chain of nodes from the top group down to
    // itself; one that belongs to another SELECT is skipped and has no say in the owner.
    expression->GetReferencedDatasourcesRecursive(sources);
    std::vector<std::vector<TvxDatasourceBase*>> chains;
    for (TastNodeBase* source : sources) {
      TvxDatasource* datasource = ModelDatasourceOf(source);
      if (!datasource || datasource->UnionSubDader() != FUnionSubDader)
        continue;
      std::vector<TvxDatasourceBase*> chain;
      for (TvxDatasourceBase* node = datasource; node; node = node->Group())
        chain.insert(chain.begin(), node);
      chains.push_back(std::move(chain));
    }
    size_t head = 0;
    // Skips the levels that all chains share but stops at the last entry of the shortest one, so a
    // single datasource still yields itself. With A and a group G of C and D, a condition on C and
    // D reaches head 2, inside G, while one on A and C stops at head 1, where A and G part.
    while (!chains.empty() && std::all_of(chains.begin(), chains.end(), [&](const auto& chain) {
      return chain.size() > head + 1 && chain[head] == chains.front()[head];
    }))
      ++head;
    if (!chains.empty() && chains.front().size() > head) {
      TvxDatasourceGroup* level = chains.front()[head]->Group();
      // The item furthest right at that level becomes the owner: D for the condition on C and D,
      // and G for the one on A and C.
      for (const auto& chain : chains)
        if (chain.size() > head && (!owner || level->IndexOf(chain[head]) > level->IndexOf(owner)))
          owner = chain[head];
    }
  }
  // A condition that names no datasource of this SELECT leaves the owner null, and the link then
  // goes to this group.
  TvxDatasourceGroup* group = owner && owner->Group() ? owner->Group() : this;
  TvxLink* link = WithBatch(group, [&] {
    auto* made = new TvxLink(group, Component());
    made->SetLinkParamsInternal(owner, std::move(expression), isNew, place);
    group->NotifyReorderNeeded();
    return made;
  });
  // The join ordering run at the end of the batch drops a link that joins nothing.
  return FTopGroup->HasLinkRecursive(link) ? link : nullptr;
}

bool TvxDatasourceGroup::HasLinkRecursive(const TvxLink* link) const
{
  std::vector<TvxLink*> links;
  GetLinksRecursive(links);
  // Only addresses are compared, so the method may be asked about a link that has been freed in
  // the meantime.
  return std::find(links.begin(), links.end(), link) != links.end();
}

// ---- Loading and regeneration ----------------------------------------------------------

bool TvxDatasourceGroup::LoadFromAST(std::unique_ptr<TSQLFromSource> source)
{
  bool hasJoins = TvxDatasourceBase::LoadFromAST(std::move(source));
  auto* node = dynamic_cast<TSQLFromGroup*>(FDatasourceAST.get());
  if (!node)
    return hasJoins;
  // Children are taken out of the node one by one, which leaves a shell with the join kind and
  // settings. CreateResultAST clones that shell and fills it again, so children left in it would
  // appear twice.
  while (node->GetCount() > 0) {
    std::unique_ptr<TSQLFromSource> child = node->Extract(0);
    // Passing this as the parent makes the constructor join the new item to the group, so Add is
    // not needed and items keep the order of the source.
    TvxDatasourceBase* item;
    if (dynamic_cast<TSQLFromGroup*>(child.get()))
      item = new TvxDatasourceGroup(FTopGroup, this, Component());
    else if (dynamic_cast<TSQLFromObject*>(child.get()))
      item = new TvxDataSourceObject(FTopGroup, this, Component());
    else if (dynamic_cast<TSQLFromDader*>(child.get()))
      item = new TvxDatasourceDader(FTopGroup, this, Component());
    else
      item = new TvxDatasource(FTopGroup, this, Component());
    if (item->LoadFromAST(std::move(child)))
      hasJoins = true;
    if (FTopGroup->ControlsCreated() && item->CanCreateControls())
      item->CreateControl();
  }
  return hasJoins;
}

void TvxDatasourceGroup::LoadJoins()
{
  TvxDatasourceBase::LoadJoins();
  // Adding links can set off the join ordering, which moves items between lists, so a copy is
  // walked.
  for (TvxDatasourceBase* item : std::vector<TvxDatasourceBase*>(FItems))
    item->LoadJoins();
}

void TvxDatasourceGroup::UpdateChecks()
{
  for (TvxDatasourceBase* item : FItems)
    item->UpdateChecks();
}

void TvxDatasourceGroup::SaveLayout(TvxXmlNode parent, TSQLVavezar* vavezar)
{
  for (TvxDatasourceBase* item : FItems)
    item->SaveLayout(parent, vavezar);
}

void TvxDatasourceGroup::LoadLayout(TvxXmlNode parent, TSQLVavezar* vavezar)
{
  for (TvxDatasourceBase* item : FItems)
    item->LoadLayout(parent, vavezar);
}

std::unique_ptr<TastNode> TvxDatasourceGroup::CreateResultAST()
{
  if (FItems.empty()) {
    const TvxBaseSyntaxProvider* provider = SQLContext()->SyntaxProvider();
    if (!IsTopGroup())
      return nullptr;
    // A FROM clause written empty stays as written.
    if (FDatasourceAST)
      return CloneNode(FDatasourceAST.get(), SQLContext());
    if (provider && provider->IsFromClauseMandatory())
      return NewNode<TSQLFromClause>(SQLContext());
    return nullptr;
  }
  std::unique_ptr<TastNode> own = TvxDatasourceBase::CreateResultAST();
  // The cast holds because a group's node is either a FROM clause or a FROM group, the clause
  // being a kind of group. At this point it carries the join parts but no children.
  std::unique_ptr<TSQLFromGroup> result(static_cast<TSQLFromGroup*>(own.release()));
  if (!result)
    result = IsTopGroup() ? NewNode<TSQLFromClause>(SQLContext()) : NewNode<TSQLFromGroup>(SQLContext());
  // An empty nested group yields null and drops out of the clause.
  for (TvxDatasourceBase* item : FItems)
    if (std::unique_ptr<TastNode> tree = item->GetResultAST())
      result->Add(std::unique_ptr<TSQLFromSource>(static_cast<TSQLFromSource*>(tree.release())));
  return result;
}

void TvxDatasourceGroup::NotifyReorderNeeded()
{
  // The batch on the top group keeps the ordering from starting before the flag is set on each
  // level up to the top.
  WithBatch(FTopGroup, [&] {
    FReorderNeeded = true;
    NotifySQLUpdated();
    if (FGroup)
      FGroup->NotifyReorderNeeded();
  });
}

void TvxDatasourceGroup::DoSQLUpdated()
{
  if (!FReorderNeeded)
    return;
  // The flag is cleared first, so a request made during the reordering sets it again and is not
  // lost.
  FReorderNeeded = false;
  ReorderDatasourcesInternal();
}

// ---- WHERE joins -----------------------------------------------------------------------

std::unique_ptr<TSQLExpressionItem>
TvxDatasourceGroup::LoadWhereJoins(std::unique_ptr<TSQLExpressionItem> where)
{
  if (!where)
    return nullptr;
  // Accepted conjuncts leave the WHERE clause and live on as links; what is returned is the
  // remaining filter, or null when nothing is left. The batch spans the whole split, so the
  // ordering sees all the new links together.
  return WithBatch(this, [&] {
    return SplitConjuncts(
        std::move(where),
        [this](TSQLExpressionItem* item) { return TvxLink::CanLoadExpressionAsSimpleWhereLink(this, item); },
        [this](std::unique_ptr<TSQLExpressionItem> item) {
          // The owner is left for AddLinkAST to find. The result may be null when the ordering
          // drops the link, so it is tested before use.
          TvxLink* link = AddLinkAST(nullptr, std::move(item), false, lpWhere);
          if (link && ControlsCreated() && link->CanCreateControls())
            link->CreateControl();
        });
  });
}

void TvxDatasourceGroup::GetWhereJoinConditions(std::unique_ptr<TSQLExpressionAnd>& conditions) const
{
  // Conditions of nested groups come before those of this level. The AND node is made at the first
  // condition found, so a null result means that there are none.
  for (TvxDatasourceBase* item : FItems)
    if (auto* group = dynamic_cast<TvxDatasourceGroup*>(item))
      group->GetWhereJoinConditions(conditions);
  for (TvxLink* link : FLinks)
    if (link->Place() == lpWhere && link->GetLinkExpression()) {
      if (!conditions)
        conditions = NewNode<TSQLExpressionAnd>(SQLContext());
      conditions->Add(CloneNode(link->GetLinkExpression(), SQLContext()));
    }
}

std::unique_ptr<TSQLExpressionItem>
TvxDatasourceGroup::AddWhereJoinConditions(std::unique_ptr<TSQLExpressionItem> where) const
{
  std::unique_ptr<TSQLExpressionAnd> joins;
  GetWhereJoinConditions(joins);
  if (!joins)
    return where;
  if (!where) {
    if (joins->GetCount() == 1)
      return joins->Extract(0);
    return joins;
  }
  // The reference points into the caller's tree, so inserting into it changes the WHERE that is
  // returned. An OR with a single item means the same as that item and is looked through.
  TSQLExpressionItem* bare = ExpressionRemoveBrackets(where.get());
  if (auto* disjunction = dynamic_cast<TSQLExpressionOr*>(bare); disjunction && disjunction->GetCount() == 1)
    bare = ExpressionRemoveBrackets(disjunction->GetItems(0));
  if (auto* conjunction = dynamic_cast<TSQLExpressionAnd*>(bare)) {
    // Join conditions go in front in their own order: j1 and j2 with w1 AND w2 give j1 AND j2 AND
    // w1 AND w2.
    for (int i = 0; joins->GetCount() > 0; ++i)
      conjunction->Insert(i, joins->Extract(0));
    return where;
  }
  // A WHERE that is no AND, such as w1 OR w2, becomes the last conjunct as a whole.
  joins->Add(std::move(where));
  return joins;
}

// ---- Dialect change --------------------------------------------------------------------

void TvxDatasourceGroup::SyntaxProviderChanged(TObject* /*sender*/)
{
  const TvxBaseSyntaxProvider* provider = SQLContext()->SyntaxProvider();
  // Acts only when the new dialect has no ANSI joins. Each group listens for the change itself and
  // so converts only the links of its own level.
  if (IsDestroying() || FLinks.empty() || !provider || provider->IsSupportANSIJoins() || !FUnionSubDader)
    return;
  const bool oldJoins = provider->IsSupportOracleJoins() || provider->IsSupportTransactSQLJoins();
  WithBatch(FUnionSubDader, [&] {
    std::vector<TvxLink*> replaced;
    // New links are added while the loop runs, hence the copy. The old ones are collected and
    // freed after it.
    for (TvxLink* link : std::vector<TvxLink*>(FLinks)) {
      if (link->Place() != lpFrom)
        continue;
      replaced.push_back(link);
      TvxDatasourceBase* owner = link->OwnerDatasource();
      std::unique_ptr<TSQLExpressionItem> copy = CloneNode(link->GetLinkExpression(), SQLContext());
      if (link->IsSimple()) {
        TvxLink* now = AddLinkAST(owner, std::move(copy), false, lpWhere);
        if (!now)
          continue;
        const TSQLJoinKind* kind = owner ? owner->GetJoinKind() : nullptr;
        const bool full = link->LeftType() == ltOuter && link->RightType() == ltOuter;
        // The old notations serve for one-sided outer joins only. With them a LEFT or RIGHT kind
        // is kept on the link, while a FULL join, a missing kind or a dialect without such a
        // notation gives an inner join.
        now->SetJoinKindClass(!oldJoins || full || !kind ? &TSQLJoinKindInner::StaticClass()
                                                         : kind->NodeClass());
        if (ControlsCreated() && now->CanCreateControls())
          now->CreateControl();
      } else if (std::unique_ptr<TSQLExpressionItem> rest = LoadWhereJoins(std::move(copy))) {
        // What cannot be read as simple WHERE links stays together in one link, so no part of the
        // condition is lost in the split.
        TvxLink* now = AddLinkAST(owner, std::move(rest), false, lpWhere);
        if (now && ControlsCreated() && now->CanCreateControls())
          now->CreateControl();
      }
    }
    for (TvxLink* link : replaced)
      link->Free();
    // The kinds are cleared last because the loop above reads them from the owners. They are
    // cleared directly on the node: SetJoinKind would also recompute the side types and, where old
    // outer joins are supported, turn the outer links just made back to inner.
    for (TvxDatasourceBase* item : FItems) {
      item->SetFromSourceJoinKind(nullptr);
      item->DestroyCachedResultASTs();
      item->NotifySQLUpdated();
    }
  });
}

} // namespace vx
