/*
 * Flattens a query's tree of union members into one row of widgets, lays that row out from the
 * left, and turns drags of buttons and brackets into moves within the tree. The widgets are looked
 * up through the model at each pass, so the bar keeps no list of them. Added or removed children
 * queue an alignment, while AlignControls runs at once unless FAligning or FAlignDisabled holds it
 * back. Drags come in pairs: a DragOver method judges whether the target fits, and the matching
 * Drop method finds the source again and edits the tree without repeating the position tests.
 */
#include "designer/unionbar/TvxUnionNavBar.h"

#include "core/base/VxScopeGuard.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "designer/TvxDragController.h"
#include "designer/TvxWidgetControl.h"
#include "designer/frame/TvxDaderTabSheet.h"
#include "designer/pane/TvxDesignerGuard.h"
#include "designer/unionbar/TvxUnionBarControls.h"
#include "designer/unionbar/VxUnionBarImages.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"

#include <QChildEvent>
#include <QMetaObject>
#include <QPixmap>
#include <QToolButton>

#include <algorithm>

namespace vx {

namespace {

int IndexIn(const std::vector<TvxDaderBase*>& list, const TvxDaderBase* member)
{
  const auto it = std::find(list.begin(), list.end(), member);
  return it == list.end() ? -1 : int(it - list.begin());
}

// Members that are going away show nothing and take no part in a drop.
bool Alive(const TvxDaderBase* member)
{
  return member && !member->IsDestroying();
}

} // namespace

TvxUnionNavBar::TvxUnionNavBar(TvxDaderTabSheet* sheet) : TvxPanel(sheet), FSheet(sheet)
{
  setObjectName(QStringLiteral("TvxUnionNavBar"));
  // Buttons and operator signs guard their presses.
  TvxDesignerGuard::Install();
  resize(3, BarHeight);
  // Creating the child sends ChildAdded to event() before FAddButton is assigned. That works
  // because PostAlign only queues the alignment, which then runs with the pointer set.
  FAddButton = new QToolButton(this);
  FAddButton->setObjectName(QStringLiteral("AddUnionButton"));
  FAddButton->setIcon(QPixmap::fromImage(UnionAddGlyph()));
  FAddButton->setIconSize(QSize(7, 7));
  FAddButton->setAutoRaise(true);
  FAddButton->setFocusPolicy(Qt::NoFocus);
  FAddButton->setFixedSize(16, 16);
  connect(FAddButton, &QToolButton::clicked, this, [this] { OnAddUnionHandler(); });
  UpdateAddButton();
}

TvxSubDader* TvxUnionNavBar::SubDader() const
{
  // A sheet being taken down may outlive its query.
  return FSheet && !FSheet->IsDestroying() ? FSheet->SubDader() : nullptr;
}

DaderEngine* TvxUnionNavBar::Component() const
{
  return FSheet ? FSheet->Component() : nullptr;
}

// ---- Lists ---------------------------------------------------------------------------------

void TvxUnionNavBar::BuildList(std::vector<TvxDaderBase*>& list, const TvxUnionGroup* group)
{
  // A root holding A, a group G of B and C, and D gives A, G, B, C, G, D. The root itself is not
  // listed, and members being destroyed still are, so callers test them.
  for (int i = 0; i < group->GetCount(); ++i) {
    TvxDaderBase* member = group->GetItems(i);
    if (auto* nested = dynamic_cast<TvxUnionGroup*>(member)) {
      list.push_back(nested);
      BuildList(list, nested);
      list.push_back(nested);
    } else {
      list.push_back(member);
    }
  }
}

void TvxUnionNavBar::BuildControlsList(std::vector<QWidget*>& list, const TvxUnionGroup* group)
{
  // The index picks one of a member's controls: 2 is the operator sign, 0 and 1 are a group's left
  // and right brackets, and 1 is also a sub-query's button. A control that does not exist is left
  // out.
  const auto add = [&list](const TvxDaderBase* member, int index) {
    if (QWidget* w = TvxWidgetControl::WidgetOf(member, index))
      list.push_back(w);
  };
  for (int i = 0; i < group->GetCount(); ++i) {
    TvxDaderBase* member = group->GetItems(i);
    // Skipping a dying group here also skips everything nested in it.
    if (!Alive(member))
      continue;
    add(member, 2);
    if (auto* nested = dynamic_cast<TvxUnionGroup*>(member)) {
      add(nested, 0);
      BuildControlsList(list, nested);
      add(nested, 1);
    } else {
      add(member, 1);
    }
  }
}

// In the list A, G, B, C, G, D the bounds of G are 1 and 4, and whatever lies between them is
// inside G.
void TvxUnionNavBar::FindDaderBounds(const std::vector<TvxDaderBase*>& list, const TvxUnionGroup* group,
                                     int& first, int& last)
{
  first = -1;
  last = -1;
  for (int i = 0; i < int(list.size()); ++i)
    if (list[size_t(i)] == group) {
      if (first < 0)
        first = i;
      last = i;
    }
}

// ---- Layout --------------------------------------------------------------------------------

void TvxUnionNavBar::RefreshOperators()
{
  TvxSubDader* root = SubDader();
  if (!root || root->IsDestroying())
    return;
  std::vector<TvxDaderBase*> list;
  BuildList(list, root);
  for (TvxDaderBase* member : list)
    if (Alive(member) && member->ControlsCreated())
      member->UpdateUnionOperator();
}

void TvxUnionNavBar::UpdateAddButton()
{
  // Asked again at every layout: the component makes its tabs before the
  // application can give it a dialect.
  TvxSubDader* root = SubDader();
  const TvxBaseSyntaxProvider* provider =
      root && root->SQLContext() ? root->SQLContext()->SyntaxProvider() : nullptr;
  bool enabled = false;
  // A root that is itself a sub-query is judged by the dialect's rule for unions in sub-queries,
  // which can differ from the one for a main query. Without a provider the button stays disabled.
  if (provider)
    enabled = root->GetIsSubDader() ? provider->IsSupportSubDaderUnions() : provider->IsSupportUnions();
  FAddButton->setEnabled(enabled);
}

int TvxUnionNavBar::CalcWidth()
{
  // The signs are refreshed before measuring because their widths count in the sum. The flag makes
  // any AlignControls call that this causes return at once; during an alignment the signs are
  // already fresh and the step is skipped.
  if (!FAligning) {
    FAligning = true;
    RefreshOperators();
    FAligning = false;
  }
  int width = 3;
  if (TvxSubDader* root = SubDader(); root && !root->IsDestroying()) {
    std::vector<QWidget*> controls;
    BuildControlsList(controls, root);
    // isHidden reflects the control's own state, so controls also count while the bar itself is
    // not on screen.
    for (QWidget* w : controls)
      if (!w->isHidden())
        width += w->width();
  }
  if (!FAddButton->isHidden())
    width += FAddButton->width() + 1;
  return width;
}

QSize TvxUnionNavBar::sizeHint() const
{
  // The cast is needed because CalcWidth refreshes the operator signs and so is not const.
  return {const_cast<TvxUnionNavBar*>(this)->CalcWidth(), height() > 0 ? height() : BarHeight};
}

void TvxUnionNavBar::AlignControls()
{
  // Moving controls and refreshing signs can lead back here, and a drop holds the layout until its
  // tree edits are complete.
  if (FAligning || FAlignDisabled > 0)
    return;
  TvxSubDader* root = SubDader();
  if (!root || root->IsDestroying())
    return;
  FAligning = true;
  TryFinally(
      [&] {
        UpdateAddButton();
        RefreshOperators();
        const QRect r = ClientRect();
        int left = r.left();
        std::vector<QWidget*> controls;
        BuildControlsList(controls, root);
        for (QWidget* w : controls) {
          if (w->isHidden())
            continue;
          // Brackets stretch over the full height, while operator signs keep their size and are
          // centred one pixel low.
          if (qobject_cast<TvxBracket*>(w))
            w->setGeometry(left, r.top(), w->width(), r.height());
          else if (qobject_cast<TvxUnionOperator*>(w))
            w->move(left, r.top() + (r.height() - w->height()) / 2 + 1);
          else
            w->move(left, r.top());
          left += w->width();
        }
        // In a client area 24 high, the 16 high button lands 5 below the top: (24 - 16) / 2 + 1.
        if (!FAddButton->isHidden())
          FAddButton->move(left + 1, r.top() + (r.height() - FAddButton->height()) / 2 + 1);
        SyncButtons();
      },
      [&] { FAligning = false; });
  // The sheet places the bar by its width.
  if (CalcWidth() != width()) {
    // FAligning is already cleared, so a resize made here can run AlignControls again through
    // resizeEvent. The repetition stops once the width equals CalcWidth.
    if (FSheet)
      FSheet->AlignControls();
    else
      resize(CalcWidth(), height());
  }
}

void TvxUnionNavBar::SyncButtons()
{
  TvxSubDader* root = SubDader();
  if (!root || root->IsDestroying())
    return;
  // Buttons of the other sub-queries are explicitly released in the same loop, so this can be
  // called after any change of the active one.
  for (TvxUnionSubDader* u : root->UnionSubQueries())
    if (auto* button = qobject_cast<TvxUnionButton*>(TvxWidgetControl::WidgetOf(u, 1)))
      button->SetActive(u == root->ActiveUnionSubDader());
}

void TvxUnionNavBar::PostAlign()
{
  if (FAlignPosted)
    return;
  FAlignPosted = true;
  // Several child events before the next event loop pass share one queued call. The flag is
  // cleared before aligning so that changes made meanwhile can queue another, and Qt drops the
  // call if the bar is destroyed first.
  QMetaObject::invokeMethod(
      this,
      [this] {
        FAlignPosted = false;
        AlignControls();
      },
      Qt::QueuedConnection);
}

bool TvxUnionNavBar::event(QEvent* event)
{
  switch (event->type()) {
  case QEvent::ChildAdded:
  case QEvent::ChildRemoved:
    // Controls come and go with the model objects; place them once the change is done.
    if (static_cast<QChildEvent*>(event)->child()->isWidgetType())
      PostAlign();
    break;
  default:
    break;
  }
  return TvxPanel::event(event);
}

void TvxUnionNavBar::resizeEvent(QResizeEvent* event)
{
  TvxPanel::resizeEvent(event);
  AlignControls();
}

// ---- Adding --------------------------------------------------------------------------------

void TvxUnionNavBar::OnAddUnionHandler()
{
  TvxSubDader* root = SubDader();
  DaderEngine* engine = Component();
  if (!root || !engine)
    return;
  TvxDesignerGuard::Run(engine, [&] {
    if (engine->Log().IsActive())
      engine->Log().Debug(QStringLiteral("Dader(%1).AddNewUnion").arg(root->GetCaption()));
    // The new sub-query joins the active one's group, so with a button active inside a bracket it
    // appears inside that bracket. With nothing active it goes to the root.
    TvxUnionSubDader* active = root->ActiveUnionSubDader();
    TvxUnionGroup* group = active && active->ParentDader() ? active->ParentDader() : root;
    TvxUnionSubDader* added = WithBatch(group, [&] { return group->Add(); });
    if (added)
      root->SetActiveUnionSubquery(added);
  });
}

// ---- Drops ---------------------------------------------------------------------------------

TvxDaderBase* TvxUnionNavBar::SourceMember(const TvxDragPayload& payload, bool& isLeftBracket) const
{
  isLeftBracket = false;
  TvxSubDader* root = SubDader();
  if (!root || root->IsDestroying() || !payload.Source)
    return nullptr;
  if (payload.Kind != TvxDragPayload::TKind::UnionButton && payload.Kind != TvxDragPayload::TKind::Bracket)
    return nullptr;
  std::vector<TvxDaderBase*> list;
  BuildList(list, root);
  // Only pointer values are compared until a match is found, and the cast to TObject makes both
  // sides the same base pointer.
  for (TvxDaderBase* member : list)
    if (static_cast<TObject*>(member) == payload.Source) {
      if (!Alive(member))
        return nullptr;
      const bool isGroup = dynamic_cast<TvxUnionGroup*>(member) != nullptr;
      // A bracket drag must name a group and a button drag a plain sub-query; a payload that mixes
      // them is refused.
      if ((payload.Kind == TvxDragPayload::TKind::Bracket) != isGroup)
        return nullptr;
      isLeftBracket = isGroup && payload.Data.toBool();
      return member;
    }
  return nullptr;
}

template <class Body> void TvxUnionNavBar::Dropping(Body&& body)
{
  // While the count is above zero AlignControls returns immediately, so a half-edited tree is not
  // laid out. The count drops in the cleanup step, before the single alignment at the end.
  ++FAlignDisabled;
  TvxDesignerGuard::Run(Component(), [&] { TryFinally(body, [&] { --FAlignDisabled; }); });
  AlignControls();
}

bool TvxUnionNavBar::DragOverButton(TvxUnionSubDader* target, const TvxDragPayload& payload)
{
  bool left = false;
  TvxDaderBase* source = SourceMember(payload, left);
  if (!source || !Alive(target))
    return false;
  if (payload.Kind == TvxDragPayload::TKind::UnionButton)
    return source != target;
  auto* group = static_cast<TvxUnionGroup*>(source);
  // Dropping a bracket on a button inside its own group shrinks the group, which works from either
  // side.
  if (group == target->ParentDader())
    return true;
  if (group->ParentDader() != target->ParentDader() || !group->ParentDader())
    return false;
  // Otherwise the group grows over its siblings, and a bracket can only move outwards. In A, G, D
  // the left bracket of G accepts A (0 < 1) but not D (2 < 1).
  const int t = group->ParentDader()->IndexOf(target);
  const int g = group->ParentDader()->IndexOf(group);
  return left ? t < g : t > g;
}

void TvxUnionNavBar::DropOnButton(TvxUnionSubDader* target, const TvxDragPayload& payload)
{
  bool left = false;
  TvxDaderBase* source = SourceMember(payload, left);
  if (!source || source == target || !Alive(target))
    return;
  Dropping([&] {
    TvxSubDader* root = SubDader();
    std::vector<TvxDaderBase*> list;
    BuildList(list, root);
    if (payload.Kind == TvxDragPayload::TKind::UnionButton) {
      // The parent is read before the move, since the source may belong to another group
      // afterwards and the old one may be left empty.
      TvxUnionGroup* former = source->ParentDader();
      if (IndexIn(list, target) < IndexIn(list, source)) {
        // The first member has no visible sign. When C is dropped on the leading A, A becomes
        // second and takes over C's operator.
        if (IndexIn(list, target) == 0)
          target->SetUnionOperatorFull(source->GetUnionOperatorFull());
        target->InsertBefore(source);
      } else {
        // Here the leading member moves right. Its successor becomes first, so the source takes
        // the successor's operator, read while the old order still stands.
        if (IndexIn(list, source) == 0 && former && former->GetCount() > 1)
          source->SetUnionOperatorFull(former->GetItems(1)->GetUnionOperatorFull());
        target->InsertAfter(source);
      }
      if (former)
        former->FreeIfEmpty();
      return;
    }
    auto* group = static_cast<TvxUnionGroup*>(source);
    if (left) {
      // Shrinking from the left shifts the signs. With G holding X, Y, Z and a drop on Y, X takes
      // G's operator and G takes Z's before the members leave; if the target is last, G keeps its
      // own.
      if (group == target->ParentDader()) {
        group->GetItems(0)->SetUnionOperatorFull(group->GetUnionOperatorFull());
        const int at = group->IndexOf(target);
        if (at + 1 < group->GetCount())
          group->SetUnionOperatorFull(group->GetItems(at + 1)->GetUnionOperatorFull());
        group->RemoveFromBegin(target);
      } else {
        // When the group grows to the left, its old first member is no longer first and inherits
        // the group's operator. This must precede the last step, where the group takes the
        // operator of its new first member.
        if (group->GetCount() > 0)
          group->GetItems(0)->SetUnionOperatorFull(group->GetUnionOperatorFull());
        group->AddToBegin(target);
        group->SetUnionOperatorFull(target->GetUnionOperatorFull());
      }
    } else if (group == target->ParentDader()) {
      // Changes at the right end need no sign changes, because each operator stands before its
      // member.
      group->RemoveFromEnd(target);
    } else {
      group->AddToEnd(target);
    }
    group->FreeIfEmpty();
  });
}

bool TvxUnionNavBar::DragOverBracket(TvxUnionGroup* group, bool left, const TvxDragPayload& payload)
{
  bool sourceLeft = false;
  TvxDaderBase* source = SourceMember(payload, sourceLeft);
  if (!source || !Alive(group))
    return false;
  if (payload.Kind == TvxDragPayload::TKind::UnionButton || source == group)
    return true;
  auto* h = static_cast<TvxUnionGroup*>(source);
  TvxUnionGroup* parent = group->ParentDader();
  if (!parent)
    return false;
  // A parent's bracket meets the opposite bracket of the nested group: pulling the parent's left
  // bracket onto the group's right one moves the group out of the parent.
  if (h == parent)
    return sourceLeft != left;
  if (h->ParentDader() != parent || sourceLeft != left)
    return false;
  // Among siblings the dragged bracket must move outwards over the target. In G, A, H the left
  // bracket of H may go to the left bracket of G, as 2 > 0.
  const int hi = parent->IndexOf(h);
  const int gi = parent->IndexOf(group);
  return left ? hi > gi : hi < gi;
}

void TvxUnionNavBar::DropOnBracket(TvxUnionGroup* group, bool left, const TvxDragPayload& payload)
{
  bool sourceLeft = false;
  TvxDaderBase* source = SourceMember(payload, sourceLeft);
  if (!source || source == group || !Alive(group))
    return;
  Dropping([&] {
    TvxSubDader* root = SubDader();
    if (payload.Kind == TvxDragPayload::TKind::UnionButton) {
      std::vector<TvxDaderBase*> list;
      BuildList(list, root);
      int first = -1;
      int last = -1;
      FindDaderBounds(list, group, first, last);
      TvxUnionGroup* former = source->ParentDader();
      const int a = IndexIn(list, source);
      // The dragged button crosses the bracket. With A, G, B, C, G, D, dropping B (2) on the right
      // bracket (4) puts it after G, while dropping D (5) there brings it into G.
      if (left ? first < a : !(last < a)) {
        if (left)
          group->InsertBefore(source);
        else
          group->InsertAfter(source);
      } else {
        source->SetParentDader(group);
        // A member entering through the left bracket has to be moved to the front; through the
        // right one it stays where SetParentDader put it.
        if (left)
          group->Move(group->IndexOf(source), 0);
        root->RequestAlignUnionNavbar();
      }
      if (former)
        former->FreeIfEmpty();
      return;
    }
    auto* h = static_cast<TvxUnionGroup*>(source);
    // The parent case takes the group out of h and the sibling case takes it in; sourceLeft
    // decides at which end of h.
    const bool isParent = h == group->ParentDader();
    if (sourceLeft)
      isParent ? h->RemoveFromBegin(group) : h->AddToBegin(group);
    else
      isParent ? h->RemoveFromEnd(group) : h->AddToEnd(group);
    h->FreeIfEmpty();
  });
}

} // namespace vx
