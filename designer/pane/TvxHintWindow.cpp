/*
 * A tooltip frame that takes its text from one static slot shared by its windows: the caller fills
 * the slot, measures, then activates the window with a rectangle.
 */
#include "designer/pane/TvxHintWindow.h"

#include "core/base/VxScopeGuard.h"

#include <QPainter>
#include <QToolTip>

namespace vx {

namespace {

QString& Pending()
{
  static QString text;
  return text;
}

constexpr int kTextFlags = Qt::TextWordWrap;

} // namespace

TvxHintWindow::TvxHintWindow(QWidget* parent) : QFrame(parent, Qt::ToolTip)
{
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setPalette(QToolTip::palette());
  setFont(QToolTip::font());
}

void TvxHintWindow::SetPendingHint(const QString& text)
{
  Pending() = text;
}

QString TvxHintWindow::PendingHint()
{
  return Pending();
}

QRect TvxHintWindow::CalcHintRect(int maxWidth)
{
  // Measuring empties the shared slot, so a second call without a new pending text measures an
  // empty string.
  FHintText = Pending();
  Pending().clear();
  QRect r = fontMetrics().boundingRect(QRect(0, 0, maxWidth, 0), kTextFlags, FHintText);
  r.moveTopLeft(QPoint(0, 0));
  r.setWidth(r.width() + 6);
  r.setHeight(r.height() + 1);
  return r;
}

void TvxHintWindow::ActivateHintData(const QRect& rect)
{
  FPaintingSuppressed = true;
  {
    ScopeExit resume([&] { FPaintingSuppressed = false; });
    setGeometry(rect);
    show();
  }
  update();
}

void TvxHintWindow::paintEvent(QPaintEvent* event)
{
  if (FPaintingSuppressed)
    return;
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::ToolTipText));
  // The flags match those of the measurement so that the wrapping agrees; text 100 wide gets a
  // window of 106 and 104 to draw in.
  painter.drawText(rect().adjusted(2, 2, 0, 0), kTextFlags, FHintText);
}

} // namespace vx
