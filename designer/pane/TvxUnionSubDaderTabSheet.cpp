/*
 * Builds and styles the page of one union sub-query, a split panel with the work area above and
 * room for the columns grid below, and adapts it to the interfaces the model calls. The adapter
 * forwards calls to the page, and does nothing or returns a fallback when there is no page. The
 * page keeps plain pointers to the model, so the adapter detaches them when it is marked as being
 * destroyed and when it is deleted; after that, styling is skipped and scrolling uses built-in
 * margins. Showing a page hides the other pages under the same parent.
 */
#include "designer/pane/TvxUnionSubDaderTabSheet.h"

#include "designer/pane/TVorlexWorkArea.h"
#include "designer/pane/TvxSplitterBase.h"
#include "designer/VxVisuals.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"
#include "model/options/TvxDesignerOptions.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>

namespace vx {

TvxUnionSubDaderTabSheet::TvxUnionSubDaderTabSheet(TvxUnionSubDader* unionSubDader, QWidget* parent)
    : TvxSplitPanel(parent), FUnionSubDader(unionSubDader), FComponent(unionSubDader->Component()),
      FWorkArea(new TVorlexWorkArea(unionSubDader, UpperPane()))
{
  setObjectName(QStringLiteral("UnionPage"));
  // New pages take the share the component keeps for them.
  const QVariant ratio = FComponent ? FComponent->property("ColumnsPaneRatio") : QVariant();
  SetRatio(ratio.isValid() ? ratio.toDouble() : kDefaultRatio);
  // Stays hidden until ShowPage, so the page of an inactive sub-query does not cover the active
  // one.
  hide();
  // Without a tab sheet to lay it out (the parent is the factory's root), the page fills
  // its parent itself.
  if (parent && parent != TvxWidgetControl::WidgetOf(unionSubDader->GetRootDader(), 0)) {
    parent->installEventFilter(this);
    // The filter only follows later resizes of the parent; this takes over the size it has now.
    setGeometry(parent->contentsRect());
  }
  LayOut();
}

namespace {

// Hidden widgets get their resize events only when shown; whoever needs their layout
// earlier sends them (parents first: a parent's resize places its children).
void SendPendingResizeEvents(QWidget* widget, bool children)
{
  if (widget->testAttribute(Qt::WA_PendingResizeEvent)) {
    // Cleared before sending, so that Qt does not deliver the same resize again when the widget is
    // shown.
    widget->setAttribute(Qt::WA_PendingResizeEvent, false);
    QResizeEvent event(widget->size(), QSize());
    QCoreApplication::sendEvent(widget, &event);
  }
  if (children)
    for (QObject* child : widget->children())
      if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow())
        SendPendingResizeEvents(w, true);
}

} // namespace

void TvxUnionSubDaderTabSheet::LayOut()
{
  QWidget* parent = parentWidget();
  if (!parent)
    return;
  // The ancestors from the top down: a tab sheet gets its size from its page control's layout.
  QList<QWidget*> chain;
  for (QWidget* w = parent; w; w = w->isWindow() ? nullptr : w->parentWidget())
    chain.prepend(w);
  for (QWidget* w : chain) {
    // Each ancestor settles before its child is handled, because its layout can change the child's
    // size and leave another resize pending.
    SendPendingResizeEvents(w, false);
    if (QLayout* layout = w->layout())
      layout->activate();
  }
  // The parent places its pages on a layout request (a tab sheet would do so only
  // after the current call).
  QEvent request(QEvent::LayoutRequest);
  QCoreApplication::sendEvent(parent, &request);
  // Comes last, since the request above may have resized this page; from here the sizes go down to
  // the panes and the viewport.
  SendPendingResizeEvents(this, true);
}

void TvxUnionSubDaderTabSheet::DetachModel()
{
  // Styling and scrolling test these pointers for null, so the widget can outlive the model
  // objects.
  FUnionSubDader = nullptr;
  FComponent = nullptr;
  FWorkArea->DetachModel();
}

bool TvxUnionSubDaderTabSheet::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == parentWidget() && event->type() == QEvent::Resize)
    setGeometry(parentWidget()->contentsRect());
  return TvxSplitPanel::eventFilter(watched, event);
}

QWidget* TvxUnionSubDaderTabSheet::GetDatasourcesParent() const
{
  // The viewport, not the work area itself, so a window's geometry is in the visible coordinates
  // that EnsureDatasourceVisible compares with the viewport's size.
  return FWorkArea->viewport();
}

QWidget* TvxUnionSubDaderTabSheet::GetSelectListParent() const
{
  return LowerPane();
}

int TvxUnionSubDaderTabSheet::GetColumnsPaneHeight() const
{
  return LowerPane()->height();
}

void TvxUnionSubDaderTabSheet::SetColumnsPaneHeight(int height)
{
  if (height != 0) {
    // Opening first brings a closed pane back at its remembered size, which the given height then
    // replaces.
    Splitter()->OpenSplitter();
    LowerPane()->resize(LowerPane()->width(), height);
  } else {
    Splitter()->CloseSplitter();
  }
  // The direct resize above does not notify the panel, so it lays out here. Storing the new share
  // keeps the next resize from bringing the old height back.
  Realign();
  UpdateRatio();
}

QRect TvxUnionSubDaderTabSheet::GetUnionNavigatorAlignmentRect() const
{
  QRect r = FWorkArea->viewport()->rect();
  const QStyle* style = FWorkArea->style();
  // Clear of a scroll bar whether or not it shows: a bar that shows is outside the rectangle already.
  const QScrollBar* vert = FWorkArea->verticalScrollBar();
  // The vertical bar stands at the left in a language read from the right.
  if (!(vert->isVisible() && r.height() < FWorkArea->VertRange())) {
    // With an extent of 16 and no bar showing, a viewport 500 wide gives 484.
    if (FWorkArea->isRightToLeft())
      r.setLeft(r.left() + style->pixelMetric(QStyle::PM_ScrollBarExtent));
    else
      r.setRight(r.right() - style->pixelMetric(QStyle::PM_ScrollBarExtent));
  }
  const QScrollBar* horz = FWorkArea->horizontalScrollBar();
  if (!(horz->isVisible() && r.width() < FWorkArea->HorzRange()))
    r.setBottom(r.bottom() - style->pixelMetric(QStyle::PM_ScrollBarExtent));
  // The result is in the parent's coordinates, or in the page's own when it has no parent.
  QWidget* sheet = parentWidget();
  return r.translated(
      FWorkArea->viewport()->mapTo(sheet ? sheet : const_cast<TvxUnionSubDaderTabSheet*>(this), QPoint()));
}

void TvxUnionSubDaderTabSheet::EnsureDatasourceVisible(QWidget* window)
{
  if (!window)
    return;
  // In the pane's visible coordinates, one direction at a time; the scroll bars keep no margin.
  auto scroll = [](QScrollBar* bar, int nearEdge, int farEdge, int client, int margin) {
    // A near edge at -30 with margin 20 scrolls back by 50, which puts the window at 20. A window
    // from 300 to 500 in a client of 400 scrolls on by 120 and ends at 380.
    if (nearEdge < 0) {
      bar->setValue(bar->value() + nearEdge - margin);
    } else if (farEdge > client) {
      if (farEdge - nearEdge > client)
        farEdge = client + nearEdge;
      bar->setValue(bar->value() + farEdge - client + margin);
    }
  };
  const QRect bounds = window->geometry();
  const TvxDesignPaneOptions* options = FComponent ? FComponent->DesignPaneOptions() : nullptr;
  const QSize client = FWorkArea->viewport()->size();
  scroll(FWorkArea->horizontalScrollBar(), bounds.x(), bounds.x() + bounds.width(), client.width(),
         options ? options->LayoutHorzMargin() : 20);
  scroll(FWorkArea->verticalScrollBar(), bounds.y(), bounds.y() + bounds.height(), client.height(),
         options ? options->LayoutVertMargin() : 10);
}

void TvxUnionSubDaderTabSheet::UpdateControlVisualParams()
{
  if (!FComponent || !FUnionSubDader)
    return;
  const DaderEngine& engine = *FComponent;
  const bool columns = engine.ColumnsPaneVisible();
  // Realign gives hidden parts no room, so without the columns the design pane fills the page.
  LowerPane()->setVisible(columns);
  Splitter()->setVisible(columns);
  // With all four sides switched off below, this width adds no margin to the page.
  SetBorderWidth(engine.BorderWidth());
  // The side trees draw their own borders next to the page.
  SetTopBorder(false);
  SetBottomBorder(false);
  SetLeftBorder(false);
  SetRightBorder(false);
  Splitter()->SetSplitterSize(qMax(engine.BorderWidth(), engine.SplitterHeight()));
  Splitter()->SetResizeUpdate(engine.OptionsView()->SplitterResizeUpdate());
  for (TvxPanel* pane : {static_cast<TvxPanel*>(UpperPane()), static_cast<TvxPanel*>(LowerPane())}) {
    // Reset first, since a change away from the ultra flat style would otherwise leave its
    // one-pixel border and colour behind.
    pane->SetBorderColor(QColor());
    pane->SetBorderWidth(0);
    switch (engine.BorderStyle()) {
    case vrbs3D:
      pane->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
      break;
    case vrbsFlat:
      pane->setFrameStyle(QFrame::Box | QFrame::Plain);
      break;
    case vrbsUltraFlat:
      pane->setFrameStyle(QFrame::NoFrame);
      pane->SetBorderWidth(1);
      pane->SetBorderColor(ColorFromTColor(engine.BorderColor(), palette()));
      break;
    default:
      pane->setFrameStyle(QFrame::NoFrame);
      break;
    }
  }
  // Visibility, bar thickness and frames may all have changed, so the parts are placed anew and
  // the lower pane's height is taken from the share.
  Realign();
  ApplyRatio();
  const TvxSubDader* query = FUnionSubDader->GetRootDader();
  // Only the active sub-query's page comes forward; another page is left as it is, not hidden
  // here.
  if (query && query->ActiveUnionSubDader() == FUnionSubDader)
    ShowPage();
  FWorkArea->viewport()->update();
}

void TvxUnionSubDaderTabSheet::ShowPage()
{
  if (QWidget* parent = parentWidget())
    for (QObject* child : parent->children())
      if (auto* other = qobject_cast<TvxUnionSubDaderTabSheet*>(child); other && other != this)
        other->hide();
  show();
  raise();
}

// ---- The adapter ---------------------------------------------------------------------------

TvxUnionPageControl::TvxUnionPageControl(TvxUnionSubDaderTabSheet* page) : TvxWidgetControl(page)
{
}

TvxUnionPageControl::~TvxUnionPageControl()
{
  if (TvxUnionSubDaderTabSheet* page = Page())
    page->DetachModel();
}

TvxUnionSubDaderTabSheet* TvxUnionPageControl::Page() const
{
  return static_cast<TvxUnionSubDaderTabSheet*>(Widget());
}

void TvxUnionPageControl::SetVisible(bool visible)
{
  TvxUnionSubDaderTabSheet* page = Page();
  if (!page || IsDestroying())
    return;
  if (visible)
    page->ShowPage();
  else
    page->hide();
}

void TvxUnionPageControl::MarkDestroying()
{
  TvxWidgetControl::MarkDestroying();
  // Detached already at this point, because the page may still get calls before the adapter is
  // deleted.
  if (TvxUnionSubDaderTabSheet* page = Page())
    page->DetachModel();
}

int TvxUnionPageControl::DesignPaneClientWidth() const
{
  const TvxUnionSubDaderTabSheet* page = Page();
  return page ? page->WorkArea()->viewport()->width() : 800;
}

void TvxUnionPageControl::EnsureDatasourceVisible(IvxDesignerControl* datasourceControl)
{
  auto* control = dynamic_cast<TvxWidgetControl*>(datasourceControl);
  if (TvxUnionSubDaderTabSheet* page = Page(); page && control)
    page->EnsureDatasourceVisible(control->Widget());
}

double TvxUnionPageControl::Ratio() const
{
  const TvxUnionSubDaderTabSheet* page = Page();
  return page ? page->Ratio() : TvxSplitPanel::kDefaultRatio;
}

void TvxUnionPageControl::SetRatio(double ratio)
{
  if (TvxUnionSubDaderTabSheet* page = Page())
    page->SetRatio(ratio);
}

QWidget* TvxUnionPageControl::GetDatasourcesParent()
{
  TvxUnionSubDaderTabSheet* page = Page();
  return page ? page->GetDatasourcesParent() : nullptr;
}

QWidget* TvxUnionPageControl::GetSelectListParent()
{
  TvxUnionSubDaderTabSheet* page = Page();
  return page ? page->GetSelectListParent() : nullptr;
}

QRect TvxUnionPageControl::GetUnionNavigatorAlignmentRect()
{
  const TvxUnionSubDaderTabSheet* page = Page();
  return page ? page->GetUnionNavigatorAlignmentRect() : QRect();
}

void TvxUnionPageControl::UpdateControlVisualParams(TVorlexControlOwner&)
{
  // The owner argument is not needed, as the page holds its own pointer to the sub-query.
  if (TvxUnionSubDaderTabSheet* page = Page(); page && !IsDestroying())
    page->UpdateControlVisualParams();
}

} // namespace vx
