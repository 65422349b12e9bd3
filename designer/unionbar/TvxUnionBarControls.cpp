/*
 * Implements the widgets of the union bar (member buttons, brackets and operator signs) and ties
 * them to the query model. Registered factories create each widget as a child of its query's bar
 * and wrap it in an adapter, which passes state on to the widget and marks it as being destroyed.
 * After that mark the event handlers no longer touch the model object. User input goes the other
 * way, through TvxDesignerGuard to the model, while drags start at TvxDragController and their
 * drops are handed to the bar.
 */
#include "designer/unionbar/TvxUnionBarControls.h"

#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "designer/TvxPopupMenuView.h"
#include "designer/TvxWidgetControlFactory.h"
#include "designer/frame/TvxDaderTabSheet.h"
#include "designer/pane/TvxDesignerGuard.h"
#include "designer/unionbar/TvxUnionNavBar.h"
#include "designer/unionbar/VxUnionBarImages.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

namespace vx {

namespace {

// Family, weight and size are fixed because the widgets have fixed sizes too, such as 21 by 21; a
// larger application font must not outgrow them.
QFont BarFont(const QFont& base)
{
  QFont font = base;
  font.setFamily(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPointSize(13);
  return font;
}

void PopupAt(TvxPopupMenu* menu, const QPoint& globalPos, QWidget* parent)
{
  // A null menu is a normal case, for instance when an operator sign's member has no engine;
  // nothing is shown then.
  if (menu)
    TvxPopupMenuView::Popup(*menu, globalPos, parent);
}

} // namespace

// ---- TvxUnionButton ------------------------------------------------------------------------

TvxUnionButton::TvxUnionButton(TvxUnionSubDader* unionSubDader, TvxUnionNavBar* bar)
    : QToolButton(bar), FUnionSubDader(unionSubDader)
{
  setObjectName(QStringLiteral("TvxUnionButton"));
  setCheckable(true);
  setAutoRaise(true);
  // Keeps the keyboard focus where it is when the button is pressed.
  setFocusPolicy(Qt::NoFocus);
  setFont(BarFont(font()));
  setText(LocalizedMessage(vxRDUnionButtonCaption));
  resize(21, 21);
}

TvxUnionNavBar* TvxUnionButton::Bar() const
{
  // Null if the parent is not a union bar, so callers test the result.
  return qobject_cast<TvxUnionNavBar*>(parentWidget());
}

void TvxUnionButton::SetActive(bool active)
{
  // Changes only the look. It does not lead to Click, so a state set from the model is not sent
  // back to it.
  setChecked(active);
}

void TvxUnionButton::Click()
{
  TvxSubDader* root = FUnionSubDader->GetRootDader();
  if (!root || root->ActiveUnionSubDader() == FUnionSubDader)
    return;
  DaderEngine* engine = FUnionSubDader->Component();
  // The index and the SQL text serve the log alone and are worked out only while it is active.
  if (engine && engine->Log().IsActive()) {
    const auto& members = root->UnionSubQueries();
    const int index = int(std::find(members.begin(), members.end(), FUnionSubDader) - members.begin());
    engine->Log().Debug(QStringLiteral("Dader(%1).SetActiveUnion: Union = %2, \"%3\"")
                            .arg(root->GetCaption())
                            .arg(index)
                            .arg(FUnionSubDader->GetResultSQL()));
  }
  // The application may refuse the switch.
  root->SetActiveUnionSubquery(FUnionSubDader);
}

void TvxUnionButton::mousePressEvent(QMouseEvent* event)
{
  event->accept();
  // FDestroying is tested first, since the model object may not be used after the mark. The guard
  // is asked for every mouse button, before the others are sorted out.
  if (FDestroying || !TvxDesignerGuard::PassMousePress(FUnionSubDader->Component(), this))
    return;
  if (event->button() != Qt::LeftButton)
    return;
  // The switch can lead to this button being deleted. After Run no member may be used until self
  // has shown that the button still exists.
  QPointer<TvxUnionButton> self(this);
  // The base class never sees the press, so the check mark is set by hand. It is set ahead of a
  // switch that may be refused, which is why SyncButtons follows.
  setChecked(true);
  TvxDesignerGuard::Run(FUnionSubDader->Component(), [&] { Click(); });
  if (!self)
    return;
  if (TvxUnionNavBar* bar = Bar())
    bar->SyncButtons();
  // Beyond 4 pixels the press becomes a drag of the member.
  TvxDragPayload payload;
  payload.Kind = TvxDragPayload::TKind::UnionButton;
  payload.Source = FUnionSubDader;
  TvxDragController::Instance().Press(this, event->globalPosition().toPoint(), payload, 5);
}

void TvxUnionButton::mouseReleaseEvent(QMouseEvent* event)
{
  // The press did not reach QToolButton, so the release is kept from it as well.
  event->accept();
}

void TvxUnionButton::mouseDoubleClickEvent(QMouseEvent* event)
{
  event->accept();
  if (FDestroying || event->button() != Qt::LeftButton)
    return;
  // Qt delivers the first click's press before the double click, so the member has already been
  // through Click by now.
  TvxDesignerGuard::Run(FUnionSubDader->Component(), [&] { FUnionSubDader->EditPropsEvent(); });
}

void TvxUnionButton::contextMenuEvent(QContextMenuEvent* event)
{
  event->accept();
  if (FDestroying)
    return;
  TvxDesignerGuard::Run(FUnionSubDader->Component(), [&] {
    PopupAt(FUnionSubDader->GetPopupMenu(FUnionSubDader->GetUnionButton()), event->globalPos(), this);
  });
}

bool TvxUnionButton::DragOver(const TvxDragPayload& payload, const QPoint&)
{
  TvxUnionNavBar* bar = Bar();
  // The bar decides whether the drop is allowed; a button that is being destroyed or has no bar
  // refuses.
  return !FDestroying && bar && bar->DragOverButton(FUnionSubDader, payload);
}

void TvxUnionButton::DragDrop(const TvxDragPayload& payload, const QPoint&)
{
  if (TvxUnionNavBar* bar = Bar(); bar && !FDestroying)
    bar->DropOnButton(FUnionSubDader, payload);
}

// ---- TvxBracket ----------------------------------------------------------------------------

TvxBracket::TvxBracket(TvxUnionGroup* group, bool left, TvxUnionNavBar* bar)
    : QLabel(bar), FGroup(group), FLeft(left)
{
  setObjectName(left ? QStringLiteral("TvxLeftBracket") : QStringLiteral("TvxRightBracket"));
  setAlignment(Qt::AlignCenter);
  // In a right-to-left layout "(" would be drawn mirrored as ")", so the direction is fixed.
  setLayoutDirection(Qt::LeftToRight);
  setFont(BarFont(font()));
  setText(left ? QStringLiteral("(") : QStringLiteral(")"));
  resize(10, TvxUnionNavBar::BarHeight);
}

TvxUnionNavBar* TvxBracket::Bar() const
{
  return qobject_cast<TvxUnionNavBar*>(parentWidget());
}

TvxPopupMenu* TvxBracket::GetPopupMenu()
{
  return FLeft ? FGroup->LeftBracketPopupMenu(FGroup->GetLeftBracket())
               : FGroup->RightBracketPopupMenu(FGroup->GetRightBracket());
}

void TvxBracket::mousePressEvent(QMouseEvent* event)
{
  event->accept();
  if (FDestroying || event->button() != Qt::LeftButton)
    return;
  // A bracket has no click of its own: any move drags it.
  TvxDragPayload payload;
  payload.Kind = TvxDragPayload::TKind::Bracket;
  payload.Source = FGroup;
  // Both brackets of a group have the same Source; this flag tells the drop target which of the
  // two is moving.
  payload.Data = FLeft;
  TvxDragController::Instance().Press(this, event->globalPosition().toPoint(), payload, 1);
}

void TvxBracket::contextMenuEvent(QContextMenuEvent* event)
{
  event->accept();
  if (FDestroying)
    return;
  TvxDesignerGuard::Run(FGroup->Component(), [&] { PopupAt(GetPopupMenu(), event->globalPos(), this); });
}

bool TvxBracket::DragOver(const TvxDragPayload& payload, const QPoint&)
{
  TvxUnionNavBar* bar = Bar();
  // The side goes along with the group, because the places before "(" and after ")" are different
  // targets.
  return !FDestroying && bar && bar->DragOverBracket(FGroup, FLeft, payload);
}

void TvxBracket::DragDrop(const TvxDragPayload& payload, const QPoint&)
{
  if (TvxUnionNavBar* bar = Bar(); bar && !FDestroying)
    bar->DropOnBracket(FGroup, FLeft, payload);
}

// ---- TvxUnionOperator ----------------------------------------------------------------------

TvxUnionOperator::TvxUnionOperator(TvxDaderBase* member, QWidget* parent) : QWidget(parent), FMember(member)
{
  setObjectName(QStringLiteral("TvxUnionOperator"));
  setFont(BarFont(font()));
  setFixedSize(16, 16);
  UpdateContent();
}

void TvxUnionOperator::SetUnionOperator(const QString& op)
{
  // An empty operator stands for a plain union, so the tool tip and Caption always have a text to
  // work with.
  const QString text = op.isEmpty() ? QStringLiteral("union") : op;
  // The bar refreshes every sign at each layout: only a change may ask for another.
  if (text == FUnionOperator)
    return;
  FUnionOperator = text;
  UpdateContent();
}

void TvxUnionOperator::SetAll(bool all)
{
  // Same rule as for the operator: UpdateContent asks the bar for a layout, so an unchanged value
  // must stop here.
  if (all == FAll)
    return;
  FAll = all;
  UpdateContent();
}

QString TvxUnionOperator::Caption() const
{
  // "UNION" gives "u", and "ua" with ALL; "EXCEPT" gives "e".
  return FUnionOperator.left(1).toLower() + (FAll ? QStringLiteral("a") : QString());
}

void TvxUnionOperator::UpdateContent()
{
  setToolTip(FUnionOperator.toLower() + (FAll ? QStringLiteral(" all") : QString()));
  // Under a parent that is not a bar, only the tool tip and the picture are renewed.
  if (auto* bar = qobject_cast<TvxUnionNavBar*>(parentWidget()))
    bar->updateGeometry();
  update();
}

TvxPopupMenu* TvxUnionOperator::GetPopupMenu()
{
  DaderEngine* engine = FMember->Component();
  TvxBaseSyntaxProvider* provider = FMember->SQLContext() ? FMember->SQLContext()->SyntaxProvider() : nullptr;
  if (!engine)
    return nullptr;
  // The menu belongs to the engine and is shared, so the caller must not delete it. Items are
  // added between PopupMenuStart and PopupMenuCompleted; without a provider the list stays empty
  // but the menu is still completed.
  engine->PopupMenuStart();
  QStringList operators;
  if (provider)
    provider->GetUnionOperatorsList(operators);
  const QString current = FMember->GetUnionOperatorFull();
  // The lambda captures this copy instead of the widget, so a menu item does not depend on the
  // sign still existing when it is picked.
  TvxDaderBase* member = FMember;
  // Case is ignored for the check mark: a current "UNION ALL" checks the item "Union All".
  for (const QString& op : operators)
    engine->PopupMenuAddItem(
        nullptr, op, [member](TvxMenuItem& sender) { member->SetUnionOperatorEvent(sender); }, false,
        op.compare(current, Qt::CaseInsensitive) == 0, true);
  engine->PopupMenuCompleted(FMember, FMember->GetUnionOperatorControl());
  return &engine->PopupMenu();
}

void TvxUnionOperator::paintEvent(QPaintEvent*)
{
  if (FDestroying)
    return;
  QPainter painter(this);
  // The picture is taken from the member at each paint, not from FUnionOperator and FAll. Those
  // two supply the tool tip and Caption, and a change in them triggers the repaint.
  TvxBaseSyntaxProvider* provider = FMember->SQLContext() ? FMember->SQLContext()->SyntaxProvider() : nullptr;
  const QImage image =
      provider
          ? UnionOperatorImage(TvxBaseSyntaxProvider::GetUnionOperatorIcon(FMember->GetUnionOperatorFull()))
          : QImage();
  if (!image.isNull()) {
    painter.drawImage(0, 0, image);
    return;
  }
  painter.setPen(palette().color(QPalette::WindowText));
  // A one pixel pen draws the right and bottom edges just outside the given size, so 16 by 16 is
  // reduced to 15 by 15 to keep the frame visible.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TvxUnionOperator::mousePressEvent(QMouseEvent* event)
{
  event->accept();
  // The menu opens on release, so the guard's verdict on the press is kept until then.
  FPressPassed = !FDestroying && TvxDesignerGuard::PassMousePress(FMember->Component(), this);
}

void TvxUnionOperator::mouseReleaseEvent(QMouseEvent* event)
{
  event->accept();
  const bool passed = FPressPassed;
  // Cleared before the menu opens, so one accepted press opens it at most once. With Shift held,
  // or with another button, the press is used up without a menu.
  FPressPassed = false;
  if (passed && event->button() == Qt::LeftButton && !(event->modifiers() & Qt::ShiftModifier))
    Popup(event->globalPosition().toPoint());
}

void TvxUnionOperator::contextMenuEvent(QContextMenuEvent* event)
{
  event->accept();
  if (!FDestroying)
    Popup(event->globalPos());
}

void TvxUnionOperator::Popup(const QPoint& globalPos)
{
  TvxDesignerGuard::Run(FMember->Component(), [&] { PopupAt(GetPopupMenu(), globalPos, this); });
}

// ---- Adapters ------------------------------------------------------------------------------

void TvxUnionButtonControl::MarkDestroying()
{
  TvxWidgetControl::MarkDestroying();
  // The adapter may have no widget, so each forwarding call checks for null first.
  if (TvxUnionButton* button = Button())
    button->MarkDestroying();
}

void TvxUnionButtonControl::SetActive(bool active)
{
  if (TvxUnionButton* button = Button())
    button->SetActive(active);
}

void TvxBracketControl::MarkDestroying()
{
  TvxWidgetControl::MarkDestroying();
  if (TvxBracket* bracket = Bracket())
    bracket->MarkDestroying();
}

void TvxUnionOperatorControl::MarkDestroying()
{
  TvxWidgetControl::MarkDestroying();
  if (TvxUnionOperator* sign = Sign())
    sign->MarkDestroying();
}

void TvxUnionOperatorControl::SetUnionOperator(const QString& op)
{
  if (TvxUnionOperator* sign = Sign())
    sign->SetUnionOperator(op);
}

void TvxUnionOperatorControl::SetAll(bool all)
{
  if (TvxUnionOperator* sign = Sign())
    sign->SetAll(all);
}

// ---- Registration --------------------------------------------------------------------------

namespace {

// The bar of the member's query, or null while the query has no tab sheet.
TvxUnionNavBar* BarOf(const TvxDaderBase& member)
{
  // Any link from member to root query, page and bar may be missing; the factories then return
  // null and no control is made.
  TvxSubDader* root = member.GetRootDader();
  IvxSubDaderControl* page = root ? root->GetIDaderPage() : nullptr;
  return page ? qobject_cast<TvxUnionNavBar*>(page->GetUnionNavBar()) : nullptr;
}

std::unique_ptr<IvxDesignerControl> MakeOperator(TVorlexControlOwner& owner)
{
  // The cast holds because this is registered only for TvxUnionSubDader and TvxUnionGroup, both of
  // which are TvxDaderBase.
  auto& member = static_cast<TvxDaderBase&>(owner);
  TvxUnionNavBar* bar = BarOf(member);
  if (!bar)
    return nullptr;
  // The bar is the sign's Qt parent, so the sign is deleted with the bar at the latest.
  return std::make_unique<TvxUnionOperatorControl>(new TvxUnionOperator(&member, bar));
}

} // namespace

void RegisterUnionBarControls()
{
  TvxWidgetControlFactory::Register<TvxUnionSubDader>(
      1, [](TVorlexControlOwner& owner, QWidget*) -> std::unique_ptr<IvxDesignerControl> {
        auto& u = static_cast<TvxUnionSubDader&>(owner);
        TvxUnionNavBar* bar = BarOf(u);
        if (!bar)
          return nullptr;
        return std::make_unique<TvxUnionButtonControl>(new TvxUnionButton(&u, bar));
      });
  TvxWidgetControlFactory::Register<TvxUnionSubDader>(
      2, [](TVorlexControlOwner& owner, QWidget*) { return MakeOperator(owner); });
  // The index is captured by value, since the factory runs long after the loop variable is gone.
  for (int index : {0, 1})
    TvxWidgetControlFactory::Register<TvxUnionGroup>(
        index, [index](TVorlexControlOwner& owner, QWidget*) -> std::unique_ptr<IvxDesignerControl> {
          auto& group = static_cast<TvxUnionGroup&>(owner);
          // The query itself is a group too, but it has no brackets.
          if (dynamic_cast<TvxSubDader*>(&group))
            return nullptr;
          TvxUnionNavBar* bar = BarOf(group);
          if (!bar)
            return nullptr;
          // The cast gives both branches a common type; pointers to two sibling classes would not
          // compile in one conditional expression.
          TvxBracket* bracket = index == 0 ? static_cast<TvxBracket*>(new TvxLeftBracket(&group, bar))
                                           : new TvxRightBracket(&group, bar);
          return std::make_unique<TvxBracketControl>(bracket);
        });
  TvxWidgetControlFactory::Register<TvxUnionGroup>(
      2, [](TVorlexControlOwner& owner, QWidget*) -> std::unique_ptr<IvxDesignerControl> {
        // As with the brackets, the query itself is left out, so operator signs appear only for
        // nested groups and union sub-queries.
        if (dynamic_cast<TvxSubDader*>(&owner))
          return nullptr;
        return MakeOperator(owner);
      });
}

} // namespace vx
