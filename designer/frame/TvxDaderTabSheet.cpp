/*
 * Shows one query as a widget: its pages share one rectangle and the union navigation bar lies
 * above or over them. The creator registered at the end builds the sheet, adds it to the page
 * control when there is one and wraps it in TvxDaderTabSheetControl. Through that adapter come
 * activation, captions and removal, which it passes to the page control, with fallbacks of its own
 * where a sheet stands alone. Layout runs through AlignControls, started by child and layout
 * events, by resizing or by the adapter; it places the pages first and the bar last.
 */
#include "designer/frame/TvxDaderTabSheet.h"

#include "designer/IvxUnionPageWidgets.h"
#include "designer/TvxWidgetControlFactory.h"
#include "designer/frame/TVorlexPageControl.h"
#include "designer/unionbar/TvxUnionNavBar.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"

#include <QChildEvent>
#include <QMetaObject>

namespace vx {

// Without a query FComponent is null too: no strip is reserved then and AlignUnionNavBar leaves
// the bar where it is.
TvxDaderTabSheet::TvxDaderTabSheet(TvxSubDader* subDader, QWidget* parent)
    : QWidget(parent), FSubDader(subDader), FComponent(subDader ? subDader->Component() : nullptr)
{
  setObjectName(QStringLiteral("TvxDaderTabSheet"));
  setAutoFillBackground(true);
  auto* bar = new TvxUnionNavBar(this);
  // The height is set before SetUnionNavBar lays the sheet out, because AlignUnionNavBar keeps any
  // height above zero that the bar already has.
  bar->resize(bar->width(), UnionNavBarHeight);
  SetUnionNavBar(bar);
}

TvxDaderTabSheet::~TvxDaderTabSheet()
{
  // Freed while still on its page control: the tab active before it comes back.
  FDestroying = true;
  // Nothing is done when the page control is itself going down or the sheet was taken off earlier.
  // Passing true stops RemoveSheet from giving a half-destroyed widget a new parent.
  if (TVorlexPageControl* pageControl = FPageControl.data())
    if (!pageControl->IsDestroying() && pageControl->indexOf(this) >= 0)
      pageControl->RemoveSheet(this, true);
}

TvxDaderTabSheet* TvxDaderTabSheet::Of(const TvxSubDader* subDader)
{
  return qobject_cast<TvxDaderTabSheet*>(TvxWidgetControl::WidgetOf(subDader, 0));
}

void TvxDaderTabSheet::SetUnionNavBar(QWidget* bar)
{
  FUnionNavBar = bar;
  AlignControls();
}

int TvxDaderTabSheet::StripHeight() const
{
  if (!FComponent)
    return 0;
  const TvxUnionNavBarPosition pos = FComponent->UnionNavBarPos();
  // Only a bar at the top takes room from the pages; at the bottom it lies over them, so nothing
  // is reserved.
  return pos == unbTopLeft || pos == unbTopRight ? UnionNavBarHeight : 0;
}

QRect TvxDaderTabSheet::PagesRect() const
{
  QRect r = rect();
  // Keeps the height from going negative in a very low sheet. With a strip of 20, a sheet 100 high
  // gives pages from 20 with height 80, while one 10 high has bottom 9, so top becomes 10 and the
  // height 0.
  r.setTop(std::min(r.bottom() + 1, StripHeight()));
  return r;
}

void TvxDaderTabSheet::AlignControls()
{
  // Setting geometries can bring layout events back to this sheet; FAligning stops such a nested
  // call.
  if (FDestroying || FAligning)
    return;
  FAligning = true;
  const QRect pages = PagesRect();
  for (QObject* child : children()) {
    auto* w = qobject_cast<QWidget*>(child);
    // Child widgets that are windows of their own keep their place, and pages already in position
    // are not touched.
    if (w && !w->isWindow() && w != FUnionNavBar && w->geometry() != pages)
      w->setGeometry(pages);
  }
  // Comes after the pages, since the bar is placed by a rectangle the active page reports and that
  // page must have its new geometry first.
  AlignUnionNavBar();
  FAligning = false;
}

void TvxDaderTabSheet::AlignUnionNavBar()
{
  QWidget* bar = FUnionNavBar.data();
  if (!bar || !FComponent)
    return;
  // The bar's own width, as its buttons need (its size hint).
  const int width = bar->sizeHint().isValid() ? bar->sizeHint().width() : bar->width();
  const int height = bar->height() > 0 ? bar->height() : UnionNavBarHeight;
  QRect area = rect();
  TvxUnionSubDader* active = FSubDader ? FSubDader->ActiveUnionSubDader() : nullptr;
  IvxDesignerControl* page = active ? active->GetUnionPage() : nullptr;
  // The sheet's own rectangle serves when there is no active union member, no page, a page without
  // this interface or one being destroyed.
  if (auto* widgets = dynamic_cast<IvxUnionPageWidgets*>(page); widgets && !page->IsDestroying())
    area = widgets->GetUnionNavigatorAlignmentRect();
  const TvxUnionNavBarPosition pos = FComponent->UnionNavBarPos();
  // Read from the right, the corners are mirrored: the bar's usual place is the left.
  const bool atRight = (pos == unbTopRight || pos == unbBottomRight) != isRightToLeft();
  const int left = atRight ? area.left() + area.width() - width : area.left();
  // A bottom bar ends at the area's lower edge: area top 30, height 200 and a bar 20 high give
  // 210. A top bar sits at the sheet's own edge, in the strip PagesRect leaves free.
  const int top = pos == unbBottomRight || pos == unbBottomLeft ? area.top() + area.height() - height : 0;
  // Pages added after the bar would otherwise cover it.
  bar->raise();
  bar->setGeometry(left, top, width, height);
  // Its controls are placed again even when its size stays.
  if (auto* unionBar = qobject_cast<TvxUnionNavBar*>(bar))
    unionBar->AlignControls();
}

bool TvxDaderTabSheet::event(QEvent* event)
{
  switch (event->type()) {
  case QEvent::ChildAdded:
    // The child is not fully built yet: lay it out once the current call is done.
    if (static_cast<QChildEvent*>(event)->child()->isWidgetType())
      QMetaObject::invokeMethod(this, &TvxDaderTabSheet::AlignControls, Qt::QueuedConnection);
    break;
  case QEvent::ChildPolished:
  // Qt sends this when a child's size hint changes, so a bar that needs another width is placed
  // anew.
  case QEvent::LayoutRequest:
  case QEvent::LayoutDirectionChange:
    AlignControls();
    break;
  default:
    break;
  }
  return QWidget::event(event);
}

void TvxDaderTabSheet::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  AlignControls();
}

// ---- The adapter ---------------------------------------------------------------------------

TvxDaderTabSheetControl::TvxDaderTabSheetControl(TvxDaderTabSheet* sheet) : TvxWidgetControl(sheet)
{
}

void TvxDaderTabSheetControl::MarkDestroying()
{
  TvxWidgetControl::MarkDestroying();
  if (TvxDaderTabSheet* sheet = Sheet())
    sheet->MarkDestroying();
}

void TvxDaderTabSheetControl::Detach()
{
  // Going through RemoveSheet brings the previously active tab back and parks the sheet hidden;
  // the base class handles only a sheet outside a page control.
  TvxDaderTabSheet* sheet = Sheet();
  if (TVorlexPageControl* pageControl = sheet ? sheet->PageControl() : nullptr)
    pageControl->RemoveSheet(sheet);
  else
    TvxWidgetControl::Detach();
}

void TvxDaderTabSheetControl::Activate()
{
  // A sheet without a page control has no tab to select, so the call does nothing.
  TvxDaderTabSheet* sheet = Sheet();
  if (TVorlexPageControl* pageControl = sheet ? sheet->PageControl() : nullptr)
    pageControl->ActivateSheet(sheet);
}

void TvxDaderTabSheetControl::SetCaption(const QString& caption)
{
  TvxDaderTabSheet* sheet = Sheet();
  if (TVorlexPageControl* pageControl = sheet ? sheet->PageControl() : nullptr)
    pageControl->SetSheetCaption(sheet, caption);
  else if (sheet)
    sheet->setWindowTitle(caption);
}

QWidget* TvxDaderTabSheetControl::GetUnionNavBar() const
{
  return Sheet() ? Sheet()->UnionNavBar() : nullptr;
}

void TvxDaderTabSheetControl::AlignUnionNavBar()
{
  // Lays out the whole sheet, not just the bar: when the bar moves from top to bottom, StripHeight
  // falls to 0 and the pages must grow into the strip.
  if (TvxDaderTabSheet* sheet = Sheet())
    sheet->AlignControls();
}

void TvxDaderTabSheetControl::UpdateControlVisualParams(TVorlexControlOwner& owner)
{
  // The caption is refreshed only for an owner that is a TvxSubDader; the layout is refreshed in
  // either case.
  if (auto* subDader = dynamic_cast<TvxSubDader*>(&owner))
    SetCaption(subDader->GetCaption());
  AlignUnionNavBar();
}

// ---- Registration ------------------------------------------------------------------------

void RegisterFrameControls()
{
  TvxWidgetControlFactory::Register<TvxSubDader>(
      0, [](TVorlexControlOwner& owner, QWidget* rootParent) -> std::unique_ptr<IvxDesignerControl> {
        auto& subDader = static_cast<TvxSubDader&>(owner);
        // Null when the parent is missing or of another kind. With a page control the sheet starts
        // without a parent, because adding it as a tab gives it one.
        auto* pageControl = qobject_cast<TVorlexPageControl*>(rootParent);
        // Without the component's page control (a test window) the sheet simply fills its parent.
        auto* sheet = new TvxDaderTabSheet(&subDader, pageControl ? nullptr : rootParent);
        if (pageControl) {
          sheet->SetPageControl(pageControl);
          pageControl->AddSheet(sheet);
        } else if (rootParent) {
          sheet->setGeometry(rootParent->rect());
          // A child added to a window already on screen stays hidden until shown; for a tab,
          // QTabWidget does this.
          sheet->show();
        }
        return std::make_unique<TvxDaderTabSheetControl>(sheet);
      });
}

} // namespace vx
