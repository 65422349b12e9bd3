/*
 * Stacks an upper pane, a splitter bar and a lower pane, and keeps the lower pane's height as a
 * share of the whole. Setting the share or resizing the panel turns the share into a height.
 * Dragging works the other way: size changes lay the parts out again, and the end of the drag
 * stores the new share. Each pane stretches its child widgets over its contents.
 */
#include "designer/pane/TvxSplitPanel.h"

#include "designer/pane/TvxSplitterBase.h"

#include <QChildEvent>
#include <QTimer>

#include <cmath>

namespace vx {

// ---- TvxSplitPanelPane ---------------------------------------------------------------------

void TvxSplitPanelPane::FillChildren()
{
  const QRect area = contentsRect();
  for (QObject* child : children())
    if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
      if (widget->geometry() != area)
        widget->setGeometry(area);
}

bool TvxSplitPanelPane::event(QEvent* event)
{
  // A child placed here later (the columns grid) is filled once it is complete.
  if (event->type() == QEvent::ChildAdded)
    QTimer::singleShot(0, this, &TvxSplitPanelPane::FillChildren);
  else if (event->type() == QEvent::ChildPolished)
    FillChildren();
  return TvxPanel::event(event);
}

void TvxSplitPanelPane::resizeEvent(QResizeEvent* event)
{
  TvxPanel::resizeEvent(event);
  FillChildren();
}

// ---- TvxSplitPanel -------------------------------------------------------------------------

TvxSplitPanel::TvxSplitPanel(QWidget* parent)
    : TvxPanel(parent), FUpperPane(new TvxSplitPanelPane(this)), FSplitter(new TvxSplitterBase(this)),
      FLowerPane(new TvxSplitPanelPane(this))
{
  // The framework's default height of a new panel.
  FLowerPane->resize(FLowerPane->width(), 41);
  FSplitter->AlignBottomBeforeControl(FLowerPane);
  FSplitter->OnChanged = [this] { Realign(); };
  FSplitter->OnMoved = [this] { UpdateRatio(); };
}

double TvxSplitPanel::CorrectRatio(double value)
{
  // NaN fails the comparison below as well, so without this earlier test it would become 0.
  if (std::isnan(value))
    return kDefaultRatio;
  if (!(value >= 0))
    return 0;
  return value > 1 ? 1 : value;
}

void TvxSplitPanel::SetRatio(double value)
{
  FRatio = CorrectRatio(value);
  ApplyRatio();
}

void TvxSplitPanel::ApplyRatio()
{
  const int panelHeight = height();
  // A height of 401 with share 0.5 gives 200; a height of 100 with share 1 is cut to 90. A panel
  // of 10 or less closes the pane, yet the share stays stored and applies again once the panel
  // grows.
  int h = int(std::trunc(panelHeight * FRatio));
  if (h > panelHeight - 10)
    h = panelHeight - 10;
  if (h <= 0) {
    FSplitter->CloseSplitter();
  } else {
    FSplitter->OpenSplitter();
    FLowerPane->resize(FLowerPane->width(), h);
  }
  Realign();
}

void TvxSplitPanel::UpdateRatio()
{
  const int panelHeight = height();
  if (panelHeight == 0)
    return;
  FRatio = CorrectRatio(double(FLowerPane->height()) / panelHeight);
}

void TvxSplitPanel::Realign()
{
  if (FRealigning)
    return;
  FRealigning = true;
  const QRect area = contentsRect();
  const int lowerHeight = FLowerPane->height();
  // Works upwards from the bottom, hidden parts taking no room: an area 400 high with a pane of
  // 120 and a bar of 3 puts the pane at 280, the bar at 277 and leaves 277 above.
  int bottom = area.y() + area.height();
  if (!FLowerPane->isHidden()) {
    FLowerPane->setGeometry(area.x(), bottom - lowerHeight, area.width(), lowerHeight);
    bottom -= lowerHeight;
  }
  if (!FSplitter->isHidden()) {
    const int size = FSplitter->SplitterSize();
    FSplitter->setGeometry(area.x(), bottom - size, area.width(), size);
    bottom -= size;
  }
  FUpperPane->setGeometry(area.x(), area.y(), area.width(), qMax(0, bottom - area.y()));
  FRealigning = false;
}

void TvxSplitPanel::resizeEvent(QResizeEvent* event)
{
  TvxPanel::resizeEvent(event);
  Realign();
  ApplyRatio();
}

} // namespace vx
