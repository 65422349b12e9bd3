/*
 * Puts all link lines of a pane into a single child widget, which paints them and turns mouse and
 * keyboard input into calls on a line. Lines register through AddLine and leave through
 * RemoveLine; the list holds plain pointers, so a line has to be removed before it is destroyed.
 * Presses go through SelectLineAt, which sets FCurrent, and Delete and the focus drawing then work
 * on FCurrent. FitContent keeps the widget as large as the content, so that layer coordinates are
 * also the coordinates of the lines' geometry.
 */
#include "designer/links/TvxLinkLayer.h"

#include "designer/TvxPopupMenuView.h"
#include "designer/links/TVorlexLinkControl.h"
#include "designer/links/TVorlexLinkPainter.h"
#include "model/TvxLink.h"
#include "model/TvxPopupMenu.h"

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>

#include <algorithm>

namespace vx {

namespace {

QRect ToQRect(const TvxRect& r)
{
  return QRect(r.Left, r.Top, r.Width(), r.Height());
}

} // namespace

TvxLinkLayer* TvxLinkLayer::ForParent(QWidget* contentWidget)
{
  if (!contentWidget)
    return nullptr;
  // Only direct children count, so the layer of a content widget nested deeper is not taken for
  // this one.
  if (auto* layer = contentWidget->findChild<TvxLinkLayer*>(QString(), Qt::FindDirectChildrenOnly))
    return layer;
  return new TvxLinkLayer(contentWidget);
}

TvxLinkLayer::TvxLinkLayer(QWidget* contentWidget) : QWidget(contentWidget)
{
  setObjectName(QStringLiteral("vxLinkLayer"));
  // Focus only through a press on a line, never by tabbing or a press beside it.
  setFocusPolicy(Qt::NoFocus);
  // Scrolling matters only if contentWidget is the viewport itself; for any other widget FArea
  // stays null and FitContent uses the plain rectangle.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(contentWidget->parentWidget());
      area && area->viewport() == contentWidget) {
    FArea = area;
    // The content grows and shrinks with the scroll ranges.
    for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
      connect(bar, &QScrollBar::rangeChanged, this, &TvxLinkLayer::FitContent);
  }
  FitContent();
  contentWidget->installEventFilter(this);
  lower();
  show();
}

void TvxLinkLayer::FitContent()
{
  QWidget* content = parentWidget();
  if (!FArea) {
    setGeometry(content->rect());
    return;
  }
  // Lines are drawn wherever the windows are: the layer spans the whole scrolled content,
  // its origin at the content's. Scrolling moves it with the windows.
  const QScrollBar* horz = FArea->horizontalScrollBar();
  const QScrollBar* vert = FArea->verticalScrollBar();
  // With a content width of 400, a horizontal maximum of 600 and a value of 150, the layer starts
  // at x = -150 and is 1000 wide.
  setGeometry(-horz->value(), -vert->value(), horz->maximum() + content->width(),
              vert->maximum() + content->height());
}

void TvxLinkLayer::AddLine(TVorlexLinkControl* line)
{
  if (std::find(FLines.begin(), FLines.end(), line) == FLines.end())
    FLines.push_back(line);
  // Windows made before the layer, or raised since, must stay above it.
  lower();
}

void TvxLinkLayer::RemoveLine(TVorlexLinkControl* line)
{
  const auto it = std::find(FLines.begin(), FLines.end(), line);
  if (it == FLines.end())
    return;
  // Only schedules a repaint; by the time it runs the line is out of FLines, so its area is
  // painted without it. It reads the line's geometry, so the line must still be alive.
  InvalidateLine(line);
  FLines.erase(it);
  if (FCurrent == line)
    FCurrent = nullptr;
}

TVorlexLinkControl* TvxLinkLayer::LineAt(const QPoint& pos) const
{
  // Runs backwards because paintEvent draws forwards: where lines cross, the one painted on top is
  // hit.
  for (auto it = FLines.rbegin(); it != FLines.rend(); ++it)
    if ((*it)->IsVisible() && (*it)->HitTest(pos))
      return *it;
  return nullptr;
}

bool TvxLinkLayer::IsLineFocused(const TVorlexLinkControl* line) const
{
  return line && line == FCurrent && hasFocus();
}

void TvxLinkLayer::InvalidateLine(const TVorlexLinkControl* line)
{
  if (line && line->Geometry())
    update(ToQRect(line->Geometry()->Bounds));
}

bool TvxLinkLayer::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == parent() && event->type() == QEvent::Resize)
    FitContent();
  return QWidget::eventFilter(watched, event);
}

void TvxLinkLayer::paintEvent(QPaintEvent* event)
{
  QPainter canvas(this);
  canvas.setRenderHint(QPainter::Antialiasing, false);
  for (TVorlexLinkControl* line : FLines) {
    const auto& geometry = line->Geometry();
    if (!line->IsVisible() || !geometry || !event->rect().intersects(ToQRect(geometry->Bounds)))
      continue;
    TvxLink& link = line->Link();
    // Each painter may change pen, brush or transform; save and restore keep that from reaching
    // the next line.
    canvas.save();
    TVorlexLinkPainters::ComponentPainter(link.Component())
        .PaintLink(canvas, geometry->Points, IsLineFocused(line), geometry->LeftSide, geometry->RightSide,
                   TvxLinkPaintState::Of(link));
    canvas.restore();
  }
}

bool TvxLinkLayer::SelectLineAt(const QPoint& pos)
{
  TVorlexLinkControl* line = LineAt(pos);
  if (!line)
    return false;
  if (FCurrent != line) {
    // The previous line must be redrawn without its focus mark; null is accepted when there was
    // none.
    InvalidateLine(FCurrent);
    FCurrent = line;
  }
  setFocus(Qt::MouseFocusReason);
  // Needed even after setFocus: if the layer already had the focus, no focusInEvent comes to
  // repaint the new line.
  InvalidateLine(line);
  return true;
}

void TvxLinkLayer::mousePressEvent(QMouseEvent* event)
{
  // Off the lines the press belongs to the pane behind the layer.
  if (SelectLineAt(event->position().toPoint()))
    event->accept();
  else
    event->ignore();
}

void TvxLinkLayer::mouseDoubleClickEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton || !SelectLineAt(event->position().toPoint())) {
    event->ignore();
    return;
  }
  event->accept();
  // SelectLineAt returned true, so FCurrent is the line under the pointer and not null.
  FCurrent->EditLink();
}

void TvxLinkLayer::contextMenuEvent(QContextMenuEvent* event)
{
  // The menu belongs to the line under the pointer, which need not be FCurrent; the selection is
  // left alone.
  TVorlexLinkControl* line = LineAt(event->pos());
  if (!line) {
    event->ignore();
    return;
  }
  event->accept();
  if (TvxPopupMenu* menu = line->GetPopupMenu())
    TvxPopupMenuView::Popup(*menu, event->globalPos(), this);
}

void TvxLinkLayer::keyPressEvent(QKeyEvent* event)
{
  if (FCurrent && event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
    event->accept();
    FCurrent->DeleteLink();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TvxLinkLayer::focusInEvent(QFocusEvent* event)
{
  QWidget::focusInEvent(event);
  // IsLineFocused depends on hasFocus, so the current line looks different after each focus
  // change.
  InvalidateLine(FCurrent);
}

void TvxLinkLayer::focusOutEvent(QFocusEvent* event)
{
  QWidget::focusOutEvent(event);
  InvalidateLine(FCurrent);
}

} // namespace vx
