/*
 * Reserves a border by turning the width and the side flags into contents margins, so children
 * laid out in the contents rectangle stay clear of it, and paints it only when a valid colour is
 * set.
 */
#include "designer/pane/TvxPanel.h"

#include <QPainter>

namespace vx {

TvxPanel::TvxPanel(QWidget* parent) : QFrame(parent)
{
  setFrameShape(QFrame::NoFrame);
  setAutoFillBackground(false);
}

void TvxPanel::SetBorderWidth(int value)
{
  if (value == FBorderWidth)
    return;
  // A negative width becomes 0, so the margins cannot turn negative.
  FBorderWidth = qMax(0, value);
  UpdateMargins();
}

void TvxPanel::SetTopBorder(bool value)
{
  FTopBorder = value;
  UpdateMargins();
}

void TvxPanel::SetLeftBorder(bool value)
{
  FLeftBorder = value;
  UpdateMargins();
}

void TvxPanel::SetBottomBorder(bool value)
{
  FBottomBorder = value;
  UpdateMargins();
}

void TvxPanel::SetRightBorder(bool value)
{
  FRightBorder = value;
  UpdateMargins();
}

void TvxPanel::SetBorderColor(const QColor& color)
{
  FBorderColor = color;
  update();
}

void TvxPanel::UpdateMargins()
{
  const int w = FBorderWidth;
  setContentsMargins(FLeftBorder ? w : 0, FTopBorder ? w : 0, FRightBorder ? w : 0, FBottomBorder ? w : 0);
  update();
}

void TvxPanel::paintEvent(QPaintEvent* event)
{
  QFrame::paintEvent(event);
  if (!FBorderColor.isValid() || FBorderWidth == 0)
    return;
  QPainter painter(this);
  const QRect inner = contentsRect();
  // What the margins leave out is the border: with width 1 and only the top flag, one row is
  // filled.
  const QRegion border = QRegion(rect()).subtracted(inner);
  painter.setClipRegion(border);
  painter.fillRect(rect(), FBorderColor);
}

} // namespace vx
