/*
 * A draggable bar that resizes one neighbouring widget. An align call first names that widget and
 * its side, which fixes the axis and direction of the drag. A press records the start, and moves
 * and the release work out a size from it. Size changes go through one setter that fires OnChanged
 * so that the owner can lay out again; OnMoved follows after the release. Without a widget,
 * dragging, closing and opening do nothing.
 */
#include "designer/pane/TvxSplitterBase.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>

namespace vx {

TvxSplitterBase::TvxSplitterBase(QWidget* parent) : QWidget(parent)
{
}

void TvxSplitterBase::Remember(QWidget* control, TAlign align)
{
  FControl = control;
  FAlign = align;
  setCursor(Vertical() ? Qt::SplitHCursor : Qt::SplitVCursor);
}

void TvxSplitterBase::AlignLeftAfterControl(QWidget* control)
{
  Remember(control, alLeft);
  move(control->x() + control->width(), y());
}

void TvxSplitterBase::AlignRightBeforeControl(QWidget* control)
{
  Remember(control, alRight);
  move(control->x() - 1, y());
}

void TvxSplitterBase::AlignBottomBeforeControl(QWidget* control)
{
  Remember(control, alBottom);
  move(x(), control->y() - 1);
}

void TvxSplitterBase::SetSplitterSize(int size)
{
  FSize = qMax(0, size);
  if (Vertical())
    resize(FSize, height());
  else
    resize(width(), FSize);
  if (OnChanged)
    OnChanged();
}

void TvxSplitterBase::SetColor(const QColor& color)
{
  FColor = color;
  update();
}

int TvxSplitterBase::ControlSize() const
{
  if (!FControl)
    return 0;
  return Vertical() ? FControl->width() : FControl->height();
}

void TvxSplitterBase::SetControlSize(int size)
{
  if (!FControl)
    return;
  if (Vertical())
    FControl->resize(size, FControl->height());
  else
    FControl->resize(FControl->width(), size);
  if (OnChanged)
    OnChanged();
}

void TvxSplitterBase::CloseSplitter()
{
  if (FAlign == alNone || FAlign == alClient || FAlign == alCustom || !FControl)
    return;
  if (ControlSize() == 0)
    return;
  // Must be read before the size drops to 0. The check above keeps a second close from overwriting
  // it with 0.
  FRememberedSize = ControlSize();
  SetControlSize(0);
}

void TvxSplitterBase::OpenSplitter()
{
  if (FAlign == alNone || FAlign == alClient || FAlign == alCustom || !FControl)
    return;
  if (ControlSize() == 0)
    SetControlSize(FRememberedSize != 0 ? FRememberedSize : kDefaultOpenSize);
}

void TvxSplitterBase::paintEvent(QPaintEvent* event)
{
  QPainter painter(this);
  painter.fillRect(rect(), FColor.isValid() ? FColor : palette().color(QPalette::Window));
  QWidget::paintEvent(event);
}

int TvxSplitterBase::SizeAt(const QPoint& globalPos) const
{
  const QPoint d = globalPos - FPressPos;
  // A control at the bottom grows when the mouse goes up: pressed at size 100 and moved 20 up, it
  // gets 120.
  int size = FPressSize;
  switch (FAlign) {
  case alBottom:
    size -= d.y();
    break;
  case alTop:
    size += d.y();
    break;
  case alLeft:
    size += d.x();
    break;
  case alRight:
    size -= d.x();
    break;
  default:
    break;
  }
  // The control may take everything the parent has besides the bar.
  const QWidget* parent = parentWidget();
  const int room =
      parent ? (Vertical() ? parent->contentsRect().width() : parent->contentsRect().height()) - FSize : size;
  // A parent 200 high with a bar of 3 limits the size to 197; a parent smaller than the bar gives
  // 0.
  return qBound(0, size, qMax(0, room));
}

void TvxSplitterBase::mousePressEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton || !FControl) {
    QWidget::mousePressEvent(event);
    return;
  }
  FDragging = true;
  // Global coordinates, because a live resize moves the bar under the mouse and local ones would
  // shift with it.
  FPressPos = event->globalPosition().toPoint();
  FPressSize = ControlSize();
}

void TvxSplitterBase::mouseMoveEvent(QMouseEvent* event)
{
  if (!FDragging)
    return;
  const int size = SizeAt(event->globalPosition().toPoint());
  if (FResizeUpdate) {
    SetControlSize(size);
    return;
  }
  // The pattern: a line where the bar would go.
  if (!FPattern)
    FPattern = new QRubberBand(QRubberBand::Line, parentWidget());
  QRect line = geometry();
  const int shift = size - FPressSize;
  switch (FAlign) {
  case alBottom:
    line.translate(0, -shift);
    break;
  case alTop:
    line.translate(0, shift);
    break;
  case alLeft:
    line.translate(shift, 0);
    break;
  case alRight:
    line.translate(-shift, 0);
    break;
  default:
    break;
  }
  FPattern->setGeometry(line);
  FPattern->show();
}

void TvxSplitterBase::mouseReleaseEvent(QMouseEvent* event)
{
  if (!FDragging || event->button() != Qt::LeftButton)
    return;
  FDragging = false;
  if (FPattern) {
    FPattern->hide();
    FPattern->deleteLater();
    FPattern = nullptr;
  }
  // Applied in both modes before OnMoved, so a listener that reads the control's size gets the
  // final one.
  SetControlSize(SizeAt(event->globalPosition().toPoint()));
  if (OnMoved)
    OnMoved();
}

} // namespace vx
