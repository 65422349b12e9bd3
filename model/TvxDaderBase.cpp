/*
 * Keeps the union chain of a SQL query as a tree that can be edited, where leaves are single
 * selects and inner groups are bracketed parts. Loading takes the terms out of a syntax node and
 * hands each to a member of its own, and CreateResultAST later puts the members' trees back
 * together in a clone. SetParentDader and Move do the actual regrouping: they change FItems, tell
 * the root query to reorder its flat list and report that the SQL changed. Groups hold plain
 * pointers to their members; the root query is the owner, and a member leaves its group when it is
 * destroyed.
 */
#include "model/TvxDaderBase.h"

#include "core/base/VxException.h"
#include "core/base/VxScopeGuard.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "model/TvxPopupMenu.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"

#include <algorithm>

namespace vx {

namespace {

// Cuts out " ALL" with its leading blank in whatever case, so "UNION ALL" becomes "UNION", while
// text without that sequence comes back unchanged.
QString WithoutAll(QString text)
{
  return text.remove(QStringLiteral(" ALL"), Qt::CaseInsensitive);
}

} // namespace

// The select list is empty, but the FROM clause is there from the start whatever the dialect,
// unlike in NewAllColumnsSelect.
std::unique_ptr<TSQLSubDaderSelectExpression> NewEmptySelect(TvxBaseSQLContext* context)
{
  auto select = NewNode<TSQLSubDaderSelectExpression>(context);
  select->SetSelectItems(NewNode<TSQLSelectItems>(context));
  select->SetFromClause(NewNode<TSQLFromClause>(context));
  return select;
}

// A FROM clause is added only when the dialect demands one; with no syntax provider set the select
// goes without it.
std::unique_ptr<TSQLSubDaderSelectExpression> NewAllColumnsSelect(TvxBaseSQLContext* context)
{
  auto select = NewNode<TSQLSubDaderSelectExpression>(context);
  select->SetSelectItems(NewNode<TSQLSelectItems>(context));
  select->SelectItems()->Add(NewNode<TSQLSelectItemAllColumns>(context));
  const TvxBaseSyntaxProvider* provider = context->SyntaxProvider();
  if (provider && provider->IsFromClauseMandatory())
    select->SetFromClause(NewNode<TSQLFromClause>(context));
  return select;
}

// ---- TvxDaderBase ----------------------------------------------------------------------

TvxDaderBase::TvxDaderBase(TVorlexControlOwner* owner, DaderEngine* component)
    : TVorlexControlOwner(owner, owner, component)
{
  // Members are made with their root query as owner; a query sets itself.
  if (auto* ownerMember = dynamic_cast<TvxDaderBase*>(owner))
    FRootDader = ownerMember->FRootDader;
}

// Virtual calls made from a destructor no longer reach a derived class, so TvxUnionGroup makes
// this same call in its own destructor. For a group BeforeDestruction therefore runs twice and has
// to tolerate it.
TvxDaderBase::~TvxDaderBase()
{
  BeforeDestruction();
}

void TvxDaderBase::DoDestroying()
{
  // Leaving the group comes first, so that its list no longer points at an object that is going
  // away.
  SetParentDader(nullptr);
  // The node holds the proxies of sub-queries: they go while this object is whole.
  FAST.reset();
}

int TvxDaderBase::IndexInParent() const
{
  return FParentDader ? FParentDader->IndexOf(this) : -1;
}

// Moves this member to the end of another group, or detaches it when group is null. Membership is
// held in three places, FParentDader, the group's FItems and the handler on its OnDestroying, and
// they must change together. Setting the present group again does nothing, so the position is
// kept; callers wanting a certain position call Move afterwards.
void TvxDaderBase::SetParentDader(TvxUnionGroup* group)
{
  if (group == FParentDader)
    return;
  if (TvxUnionGroup* old = FParentDader) {
    old->Remove(this);
    old->OnDestroying().RemoveHandler<&TvxDaderBase::ParentDaderDestroying>(this);
    // A group being destroyed empties itself through this method, and there is no point in
    // reporting SQL changes for it.
    if (!old->IsDestroying())
      old->NotifySQLUpdated();
  }
  FParentDader = group;
  SetUpdateParent(group);
  if (group) {
    group->FItems.push_back(this);
    group->OnDestroying().AddHandler<&TvxDaderBase::ParentDaderDestroying>(this);
    group->NotifySQLUpdated();
    if (FRootDader)
      FRootDader->RequestAlignUnionNavbar();
  }
  // Runs for a null group too, so the root's flat list is also brought up to date when a member is
  // merely detached.
  if (FRootDader && !FRootDader->IsDestroying())
    FRootDader->UpdateUnionSubQueriesOrder();
}

// When a group goes away while the root query lives on, the member is appended to the root query
// rather than left without a parent.
void TvxDaderBase::ParentDaderDestroying(TObject* /*sender*/)
{
  if (IsDestroying() || !FRootDader || FRootDader->IsDestroying()) {
    // With the member or the whole query on its way out, only the pointer is cleared; no list is
    // changed and nobody is notified.
    FParentDader = nullptr;
    return;
  }
  SetParentDader(FRootDader);
}

void TvxDaderBase::LoadFromAST(std::unique_ptr<TSQLSubDaderExpression> ast)
{
  // Loading the node already held must not free it: without the release, ast would delete on
  // return the very node that FAST owns.
  if (ast.get() == FAST.get()) {
    (void)ast.release();
    return;
  }
  FAST = std::move(ast);
  if (ControlsCreated())
    UpdateUnionOperator();
}

QString TvxDaderBase::GetUnionOperator() const
{
  return FAST ? FAST->UnionOperator() : QString();
}

bool TvxDaderBase::GetUnionAllFlag() const
{
  return FAST && FAST->UnionAll();
}

QString TvxDaderBase::GetUnionOperatorFull() const
{
  if (!FAST)
    return QString();
  return FAST->GetSimpleUnionOperator(SQLContext()->SQLVavezarExpression());
}

// Null when there is no control as well as when the control does not implement the operator
// interface, so callers test just this result.
IvxUnionOperatorControl* TvxDaderBase::GetIUnionOperatorControl() const
{
  return dynamic_cast<IvxUnionOperatorControl*>(GetUnionOperatorControl());
}

// Stores the operator word without ALL; the ALL flag stays as it was and is set through
// SetUnionAllFlag. The label is filled from the node after the write, so it shows what was really
// stored.
void TvxDaderBase::SetUnionOperator(const QString& text)
{
  if (!FAST || text.compare(FAST->UnionOperator(), Qt::CaseInsensitive) == 0)
    return;
  WithBatch(this, [&] {
    FAST->SetUnionOperator(WithoutAll(text));
    NotifySQLUpdated();
    if (IvxUnionOperatorControl* label = ControlsCreated() ? GetIUnionOperatorControl() : nullptr) {
      label->SetUnionOperator(FAST->UnionOperator());
      label->SetAll(FAST->UnionAll());
    }
  });
}

void TvxDaderBase::SetUnionAllFlag(bool value)
{
  if (!FAST)
    return;
  WithBatch(this, [&] {
    FAST->SetUnionAll(value);
    NotifySQLUpdated();
    if (IvxUnionOperatorControl* label = ControlsCreated() ? GetIUnionOperatorControl() : nullptr)
      label->SetAll(FAST->UnionAll());
  });
}

// Splits a full operator into word and flag: "UNION ALL" gives "UNION" and true, "UNION" gives
// "UNION" and false. The batch holds both changes together. Without a node both setters return
// without doing anything.
void TvxDaderBase::SetUnionOperatorFull(const QString& text)
{
  if (text.compare(GetUnionOperatorFull(), Qt::CaseInsensitive) == 0)
    return;
  const bool all = text.toUpper().contains(QStringLiteral(" ALL"));
  const QString op = all ? WithoutAll(text) : text;
  WithBatch(this, [&] {
    SetUnionOperator(op);
    SetUnionAllFlag(all);
  });
}

// The caption itself is parsed as the operator, so a menu item using this handler must show the
// full operator text.
void TvxDaderBase::SetUnionOperatorEvent(TvxMenuItem& sender)
{
  SetUnionOperatorFull(sender.Caption);
}

void TvxDaderBase::UpdateUnionOperator()
{
  IvxDesignerControl* label = GetUnionOperatorControl();
  if (!label)
    return;
  // The operator joins a member to the one on its left, so it is shown only from index 1 on. The
  // first member keeps its operator in the node but hides it.
  const bool visible = FAST && FParentDader && FParentDader->IndexOf(this) > 0;
  label->SetVisible(visible);
  if (!visible)
    return;
  if (IvxUnionOperatorControl* op = GetIUnionOperatorControl()) {
    op->SetUnionOperator(FAST->UnionOperator());
    op->SetAll(FAST->UnionAll());
  }
}

void TvxDaderBase::CreateControl()
{
  TVorlexControlOwner::CreateControl();
  // The node may have been loaded before there was a label to show it, so the label catches up
  // here.
  if (ControlsCreated())
    UpdateUnionOperator();
}

// Needs a parent group, since FParentDader is used unchecked. A member from another group is first
// appended and then moved: with A, B, C and this being B, X arrives at index 3, target is 1, and
// Move(3, 1) gives A, X, B, C.
int TvxDaderBase::InsertBefore(TvxDaderBase* member)
{
  member->SetParentDader(FParentDader);
  const int target = FParentDader->IndexOf(this);
  FParentDader->Move(FParentDader->IndexOf(member), target);
  NotifySQLUpdated();
  FRootDader->RequestAlignUnionNavbar();
  return target;
}

int TvxDaderBase::InsertAfter(TvxDaderBase* member)
{
  const bool fromOtherGroup = member->FParentDader != FParentDader;
  if (fromOtherGroup)
    member->SetParentDader(FParentDader);
  // A member from another group now stands at the end, so it goes one past this one: with A, B, C,
  // X and this being A, target is 1 and the result is A, X, B, C. Within one group the target is
  // this member's own index.
  const int target = FParentDader->IndexOf(this) + (fromOtherGroup ? 1 : 0);
  FParentDader->Move(FParentDader->IndexOf(member), target);
  NotifySQLUpdated();
  FRootDader->RequestAlignUnionNavbar();
  return target;
}

// ---- TvxUnionGroup ---------------------------------------------------------------------

TvxUnionGroup::TvxUnionGroup(TVorlexControlOwner* owner, DaderEngine* component)
    : TvxDaderBase(owner, component)
{
}

// Called here while FItems and the group's own overrides still exist; in the base destructor it
// would be too late to free the members.
TvxUnionGroup::~TvxUnionGroup()
{
  BeforeDestruction();
}

void TvxUnionGroup::DoDestroying()
{
  // Members go first, the last first; each leaves the list as it goes.
  while (!FItems.empty())
    FItems.back()->Free();
  // Only after the members are gone does the group leave its own parent and drop its node.
  TvxDaderBase::DoDestroying();
}

bool TvxUnionGroup::GetIsRoot() const
{
  return FRootDader == this;
}

// Gives -1 for a member that is not directly in this group; nested groups are not searched.
int TvxUnionGroup::IndexOf(const TvxDaderBase* member) const
{
  const auto it = std::find(FItems.begin(), FItems.end(), member);
  return it == FItems.end() ? -1 : int(it - FItems.begin());
}

void TvxUnionGroup::Remove(TvxDaderBase* member)
{
  const int index = IndexOf(member);
  if (index >= 0)
    Delete(index);
}

// Takes the pointer out of the list without freeing the member or clearing its FParentDader. Use
// SetParentDader to detach a member completely.
void TvxUnionGroup::Delete(int index)
{
  if (index < 0 || index >= GetCount())
    throw EListError::IndexError(index);
  FItems.erase(FItems.begin() + index);
  // The member that became first hides its operator.
  if (index == 0 && !FItems.empty() && FItems.front()->ControlsCreated())
    FItems.front()->UpdateUnionOperator();
}

// The new index counts in the list after the member has been taken out: with A, B, C, D, Move(0,
// 2) gives B, C, A, D. The highest valid value, GetCount() - 1, therefore means the end.
void TvxUnionGroup::Move(int curIndex, int newIndex)
{
  if (curIndex < 0 || curIndex >= GetCount())
    throw EListError::IndexError(curIndex);
  if (newIndex < 0 || newIndex >= GetCount())
    throw EListError::IndexError(newIndex);
  if (curIndex == newIndex)
    return;
  TvxDaderBase* member = FItems[size_t(curIndex)];
  FItems.erase(FItems.begin() + curIndex);
  FItems.insert(FItems.begin() + newIndex, member);
  // Any move can change which member is first, and with it whose operator is hidden, so all labels
  // are refreshed.
  for (TvxDaderBase* item : FItems)
    if (item->ControlsCreated())
      item->UpdateUnionOperator();
  // The flat list follows the tree after every move.
  if (FRootDader && !FRootDader->IsDestroying())
    FRootDader->UpdateUnionSubQueriesOrder();
  NotifySQLUpdated();
}

// Dialects may allow unions in a main query but not in a sub-query, so the root's kind decides
// which ability is asked for. With no provider nothing is refused.
void TvxUnionGroup::CheckUnionAllowed() const
{
  const TvxBaseSyntaxProvider* provider = SQLContext()->SyntaxProvider();
  if (!provider)
    return;
  if (FRootDader->GetIsSubDader()) {
    if (!provider->IsSupportSubDaderUnions())
      throw Exception(LocalizedMessage(vxRDDialectDontSupportUnionsInSubQueries));
  } else if (!provider->IsSupportUnions())
    throw Exception(LocalizedMessage(vxRDDialectDontSupportUnions));
}

// Brackets are a separate ability from unions, again asked for by the kind of the root query;
// without a provider they are accepted.
void TvxUnionGroup::CheckBracketsAllowed() const
{
  const TvxBaseSyntaxProvider* provider = SQLContext()->SyntaxProvider();
  if (!provider)
    return;
  if (FRootDader->GetIsSubDader()) {
    if (!provider->IsSupportSubDaderBracketsInUnions())
      throw Exception(LocalizedMessage(vxRDDialectDontSupportUnionsBracketsInSubDader));
  } else if (!provider->IsSupportBracketsInUnions())
    throw Exception(LocalizedMessage(vxRDDialectDontSupportUnionsBrackets));
}

TvxUnionSubDader* TvxUnionGroup::Add()
{
  // The first select of a query forms no union, so the dialect is asked only once the root already
  // has one.
  if (!FRootDader->UnionSubQueries().empty())
    CheckUnionAllowed();
  // Null is returned while the group is being destroyed, and Insert has to allow for that.
  if (IsDestroying())
    return nullptr;
  return AddAST(NewEmptySelect(SQLContext()));
}

TvxUnionGroup* TvxUnionGroup::AddGroup()
{
  CheckBracketsAllowed();
  if (IsDestroying())
    return nullptr;
  return AddGroupAST(NewNode<TSQLSubDaderExpressions>(SQLContext()));
}

// An index equal to GetCount() means append. It is valid for Move because Add has made the list
// one longer by then: with two members, Insert(2) adds at 2 and stays there, while Insert(0) moves
// the new member from 2 to 0.
TvxUnionSubDader* TvxUnionGroup::Insert(int index)
{
  if (index < 0 || index > GetCount())
    throw EListError::IndexError(index);
  if (!FRootDader->UnionSubQueries().empty())
    CheckUnionAllowed();
  return WithBatch(this, [&] {
    TvxUnionSubDader* member = Add();
    if (member)
      Move(IndexOf(member), index);
    return member;
  });
}

TvxUnionGroup* TvxUnionGroup::InsertGroup(int index)
{
  if (index < 0 || index > GetCount())
    throw EListError::IndexError(index);
  CheckBracketsAllowed();
  return WithBatch(this, [&] {
    TvxUnionGroup* group = AddGroup();
    if (group)
      Move(IndexOf(group), index);
    return group;
  });
}

// Takes over the select. The parent is set before the node is loaded, as the operator label
// depends on the position in the group. Controls are created after the batch, when node and
// position are both settled.
TvxUnionSubDader* TvxUnionGroup::AddAST(std::unique_ptr<TSQLSubDaderSelectExpression> select)
{
  TvxUnionSubDader* member = WithBatch(this, [&] {
    // Owned by the root query, which frees it with everything else.
    auto* created = new TvxUnionSubDader(FRootDader, Component());
    WithBatch(created, [&] {
      created->SetParentDader(this);
      created->LoadFromAST(std::move(select));
    });
    return created;
  });
  if (member->CanCreateControls())
    member->CreateControl();
  if (member->GetUnionButton())
    FRootDader->RequestAlignUnionNavbar();
  return member;
}

// Loading the new group runs LoadMembersFromAST, which calls back here for each inner chain, so
// brackets nested to any depth are built by recursion.
TvxUnionGroup* TvxUnionGroup::AddGroupAST(std::unique_ptr<TSQLSubDaderExpressions> expressions)
{
  TvxUnionGroup* group = WithBatch(this, [&] {
    auto* created = new TvxUnionGroup(FRootDader, Component());
    WithBatch(created, [&] {
      created->SetParentDader(this);
      created->LoadFromAST(std::move(expressions));
    });
    return created;
  });
  if (group->CanCreateControls())
    group->CreateControl();
  if (group->GetLeftBracket())
    FRootDader->RequestAlignUnionNavbar();
  return group;
}

void TvxUnionGroup::LoadFromAST(std::unique_ptr<TSQLSubDaderExpression> ast)
{
  // A null node fails this test as well and throws. LoadMembersFromAST relies on FAST being a
  // chain, so nothing may be stored before the check.
  if (!dynamic_cast<TSQLSubDaderExpressions*>(ast.get()))
    throw EInvalidOperation(QStringLiteral("%1 loads a union chain only").arg(ClassName()));
  TvxDaderBase::LoadFromAST(std::move(ast));
  LoadMembersFromAST();
}

void TvxUnionGroup::LoadMembersFromAST()
{
  WithBatch(this, [&] {
    // The terms move to their members; the node keeps operator and ALL only.
    TSQLSubDaderExpressions* node = GetUnionGroupAst();
    std::vector<std::unique_ptr<TSQLSubDaderExpression>> terms;
    // Taking the front term each time keeps the written order, and the members are then appended
    // in that same order.
    while (node->GetCount() > 0)
      terms.push_back(node->Extract(0));
    // The kind of term decides the kind of member. Ownership passes by releasing the general
    // pointer into a typed one, with the preceding dynamic_cast making the static_cast valid.
    for (auto& term : terms) {
      if (dynamic_cast<TSQLSubDaderSelectExpression*>(term.get()))
        AddAST(std::unique_ptr<TSQLSubDaderSelectExpression>(
            static_cast<TSQLSubDaderSelectExpression*>(term.release())));
      else if (dynamic_cast<TSQLSubDaderExpressions*>(term.get()))
        AddGroupAST(
            std::unique_ptr<TSQLSubDaderExpressions>(static_cast<TSQLSubDaderExpressions*>(term.release())));
    }
    NotifySQLUpdated();
  });
}

// Walks the tree depth first from left to right, so A, (B, C), D is listed as A, B, C, D. Groups
// are not listed themselves, and the list is appended to, not cleared.
void TvxUnionGroup::GatherUnionSubQueries(std::vector<TvxUnionSubDader*>& list) const
{
  for (TvxDaderBase* member : FItems) {
    if (auto* select = dynamic_cast<TvxUnionSubDader*>(member))
      list.push_back(select);
    else if (auto* group = dynamic_cast<TvxUnionGroup*>(member))
      group->GatherUnionSubQueries(list);
  }
}

std::vector<TvxUnionSubDader*> TvxUnionGroup::GetUnionSubQueriesList() const
{
  std::vector<TvxUnionSubDader*> list;
  list.reserve(FItems.size());
  GatherUnionSubQueries(list);
  return list;
}

// Draws neighbours on the left into the group, nearest first, until member has been taken or none
// is left. With A, B, (C) and member A, B goes in first and then A, giving (A, B, C).
void TvxUnionGroup::AddToBegin(TvxDaderBase* member)
{
  TvxUnionGroup* parent = FParentDader;
  if (!parent)
    return;
  WithBatch(parent, [&] {
    for (;;) {
      // Each neighbour taken shifts this group one place left in its parent, so the index is read
      // anew on every pass.
      const int at = parent->IndexOf(this);
      if (at <= 0)
        break;
      TvxDaderBase* before = parent->GetItems(at - 1);
      before->SetParentDader(this);
      // SetParentDader appends at the end; this move to the front is what keeps the order of the
      // terms as written.
      Move(IndexOf(before), 0);
      if (before == member)
        break;
    }
  });
  FRootDader->UpdateUnionSubQueriesOrder();
}

// The counterpart for neighbours on the right. No Move is needed, as appending already puts each
// one in its place: (A), B, C with member C becomes (A, B) and then (A, B, C).
void TvxUnionGroup::AddToEnd(TvxDaderBase* member)
{
  TvxUnionGroup* parent = FParentDader;
  if (!parent)
    return;
  WithBatch(parent, [&] {
    for (;;) {
      const int at = parent->IndexOf(this);
      if (at < 0 || at + 1 >= parent->GetCount())
        break;
      TvxDaderBase* after = parent->GetItems(at + 1);
      after->SetParentDader(this);
      if (after == member)
        break;
    }
  });
  FRootDader->UpdateUnionSubQueriesOrder();
}

// Puts members out in front of the group, from the first up to and including member. The group may
// end up empty and is not freed here; callers do that.
void TvxUnionGroup::RemoveFromBegin(TvxDaderBase* member)
{
  TvxUnionGroup* parent = FParentDader;
  if (!parent)
    return;
  WithBatch(parent, [&] {
    while (!FItems.empty()) {
      TvxDaderBase* first = FItems.front();
      first->SetParentDader(parent);
      // The member arrives at the end of the parent and is moved to the group's own index, which
      // pushes the group right. From (A, B, C) with member B this gives A, (B, C) and then A, B,
      // (C).
      parent->Move(parent->IndexOf(first), parent->IndexOf(this));
      if (first == member)
        break;
    }
  });
  FRootDader->UpdateUnionSubQueriesOrder();
}

void TvxUnionGroup::RemoveFromEnd(TvxDaderBase* member)
{
  TvxUnionGroup* parent = FParentDader;
  if (!parent)
    return;
  WithBatch(parent, [&] {
    while (!FItems.empty()) {
      TvxDaderBase* last = FItems.back();
      last->SetParentDader(parent);
      // The slot just behind the group is used each time, so members taken from the back keep
      // their order: (A, B, C), D with member B gives (A, B), C, D and then (A), B, C, D.
      parent->Move(parent->IndexOf(last), parent->IndexOf(this) + 1);
      if (last == member)
        break;
    }
  });
  FRootDader->UpdateUnionSubQueriesOrder();
}

// True means this object has been freed and must not be touched again. The root query is never
// freed here, even when empty.
bool TvxUnionGroup::FreeIfEmpty()
{
  if (GetIsRoot() || !FItems.empty())
    return false;
  Free();
  return true;
}

void TvxUnionGroup::Clear()
{
  WithBatch(this, [&] {
    // Each freed member takes itself out of FItems, which is what ends the loop. The group and its
    // node stay.
    while (!FItems.empty())
      FItems.back()->Free();
    NotifySQLUpdated();
  });
}

std::unique_ptr<TastNode> TvxUnionGroup::CreateResultAST()
{
  if (!FAST)
    return nullptr;
  // The group's own node holds no terms, since loading moved them to the members. The clone brings
  // operator and ALL, and the terms are added to it alone, leaving FAST as it was.
  auto result = CloneNode(GetUnionGroupAst(), SQLContext());
  struct TTerm {
    std::unique_ptr<TSQLSubDaderExpression> Tree;
    bool Blank;
  };
  std::vector<TTerm> terms;
  for (TvxDaderBase* member : FItems) {
    std::unique_ptr<TastNode> tree = member->TakeResultAST();
    if (auto* term = dynamic_cast<TSQLSubDaderExpression*>(tree.get())) {
      (void)tree.release();
      // A member that keeps its emptiness as written counts as having content and is not left out.
      const bool blank = IsUnionTermEmpty(term) && !member->KeepsWrittenEmpty();
      terms.push_back({std::unique_ptr<TSQLSubDaderExpression>(term), blank});
    }
  }
  // A member just added, or emptied, has nothing to say yet: it stays out of the text while
  // another member has something, so that the statement remains one the server takes.
  // With nothing anywhere, the first member stands for the group, empty as it is.
  const bool anything = std::any_of(terms.begin(), terms.end(), [](const TTerm& t) { return !t.Blank; });
  // With A filled and B blank only A is written; with both blank only A again, as the first. A
  // group without terms yields a chain without terms.
  for (TTerm& term : terms)
    if (!anything ? &term == &terms.front() : !term.Blank)
      result->Add(std::move(term.Tree));
  return result;
}

// One such member is enough to keep the whole group in its parent's text; a group without members
// answers false.
bool TvxUnionGroup::KeepsWrittenEmpty() const
{
  return std::any_of(FItems.begin(), FItems.end(),
                     [](const TvxDaderBase* member) { return member->KeepsWrittenEmpty(); });
}

// ---- Bracket gestures ------------------------------------------------------------------

void TvxUnionGroup::MoveLeftForwardEvent()
{
  // An index of -1 means no parent and 0 means nothing to the left, so past this test FParentDader
  // is valid. The opening bracket then moves over one neighbour: A, (B) becomes (A, B).
  const int at = IndexInParent();
  if (at <= 0)
    return;
  AddToBegin(FParentDader->GetItems(at - 1));
  FRootDader->RequestAlignUnionNavbar();
}

void TvxUnionGroup::MoveLeftBackwardEvent()
{
  if (FItems.empty())
    return;
  // FreeIfEmpty may free this group, so the root is fetched beforehand; reading FRootDader after
  // that would touch a dead object.
  TvxSubDader* root = FRootDader;
  RemoveFromBegin(FItems.front());
  FreeIfEmpty();
  root->RequestAlignUnionNavbar();
}

void TvxUnionGroup::MoveRightForwardEvent()
{
  if (FItems.empty())
    return;
  // Pushing out the last member can also leave the group empty and freed, hence the local copy of
  // the root.
  TvxSubDader* root = FRootDader;
  RemoveFromEnd(FItems.back());
  FreeIfEmpty();
  root->RequestAlignUnionNavbar();
}

void TvxUnionGroup::MoveRightBackwardEvent()
{
  const int at = IndexInParent();
  // Covers both a group without a parent and one that is already last, so there is a right
  // neighbour to take in.
  if (at < 0 || at + 1 >= FParentDader->GetCount())
    return;
  AddToEnd(FParentDader->GetItems(at + 1));
  FRootDader->RequestAlignUnionNavbar();
}

void TvxUnionGroup::RemoveBracketsEvent()
{
  if (GetIsRoot())
    return;
  TvxSubDader* root = FRootDader;
  if (!FItems.empty())
    WithBatch(this, [&] {
      // The first member takes the place of the group and so needs the group's operator: A UNION
      // ALL (B UNION C) must become A UNION ALL B UNION C. Otherwise B's own operator, hidden so
      // far, would come to light.
      FItems.front()->SetUnionOperatorFull(GetUnionOperatorFull());
      RemoveFromBegin(FItems.back());
    });
  // Stands outside the batch, which must have ended before the object goes away.
  Free();
  root->RequestAlignUnionNavbar();
}

// ---- Menus -----------------------------------------------------------------------------

TvxPopupMenu* TvxUnionGroup::GetPopupMenu(IvxDesignerControl* forControl)
{
  if (GetIsRoot() || !Component())
    return nullptr;
  DaderEngine& engine = *Component();
  // The menu belongs to the engine and is filled between PopupMenuStart and PopupMenuCompleted;
  // callers get a pointer they do not own. The item handlers hold this group by plain pointer, so
  // they may run only while it lives.
  engine.PopupMenuStart();
  engine.PopupMenuAddItem(
      nullptr, LocalizedMessage(vxRDRemoveBrackets), [this](TvxMenuItem&) { RemoveBracketsEvent(); }, false,
      false, true);
  engine.PopupMenuCompleted(this, forControl);
  return &engine.PopupMenu();
}

TvxPopupMenu* TvxUnionGroup::LeftBracketPopupMenu(IvxDesignerControl* forControl)
{
  if (GetIsRoot() || !Component())
    return nullptr;
  DaderEngine& engine = *Component();
  engine.PopupMenuStart();
  // The last argument repeats the test at the top of MoveLeftForwardEvent, so item and handler
  // agree on when the move is possible. The two must be changed together.
  engine.PopupMenuAddItem(
      nullptr, LocalizedMessage(vxMoveLeft), [this](TvxMenuItem&) { MoveLeftForwardEvent(); }, false, false,
      IndexInParent() > 0);
  engine.PopupMenuAddItem(
      nullptr, LocalizedMessage(vxMoveRight), [this](TvxMenuItem&) { MoveLeftBackwardEvent(); }, false, false,
      !FItems.empty());
  engine.PopupMenuAddItem(nullptr, QStringLiteral("-"), {}, false, false, true);
  engine.PopupMenuAddItem(
      nullptr, LocalizedMessage(vxRDRemoveBrackets), [this](TvxMenuItem&) { RemoveBracketsEvent(); }, false,
      false, true);
  engine.PopupMenuCompleted(this, forControl);
  return &engine.PopupMenu();
}

TvxPopupMenu* TvxUnionGroup::RightBracketPopupMenu(IvxDesignerControl* forControl)
{
  if (GetIsRoot() || !Component())
    return nullptr;
  DaderEngine& engine = *Component();
  const int at = IndexInParent();
  engine.PopupMenuStart();
  engine.PopupMenuAddItem(
      nullptr, LocalizedMessage(vxMoveLeft), [this](TvxMenuItem&) { MoveRightForwardEvent(); }, false, false,
      !FItems.empty());
  // Testing at first matters: without a parent it is -1, and FParentDader is then not
  // dereferenced. The handler looks the position up again when it runs.
  engine.PopupMenuAddItem(
      nullptr, LocalizedMessage(vxMoveRight), [this](TvxMenuItem&) { MoveRightBackwardEvent(); }, false,
      false, at >= 0 && at + 1 < FParentDader->GetCount());
  engine.PopupMenuAddItem(nullptr, QStringLiteral("-"), {}, false, false, true);
  engine.PopupMenuAddItem(
      nullptr, LocalizedMessage(vxRDRemoveBrackets), [this](TvxMenuItem&) { RemoveBracketsEvent(); }, false,
      false, true);
  engine.PopupMenuCompleted(this, forControl);
  return &engine.PopupMenu();
}

} // namespace vx
