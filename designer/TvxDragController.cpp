/*
 * Runs a mouse drag between widgets without Qt's own drag and drop. Press arms it and installs
 * event filters; Move starts the drag once the pointer has gone far enough and keeps target,
 * acceptance and cursor current; Release drops. Every ending passes through Finish, which clears
 * the shared state and removes the filters.
 */
#include "designer/TvxDragController.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace vx {

TvxDragController& TvxDragController::Instance()
{
  // Created on first use and never deleted, so no destructor runs at exit.
  static TvxDragController* instance = new TvxDragController;
  return *instance;
}

void TvxDragController::Press(QWidget* source, const QPoint& globalPos, TvxDragPayload payload, int threshold)
{
  // Ends an unfinished drag first, so its target and listeners are told before the state is
  // overwritten.
  Cancel();
  FSource = source;
  FPayload = std::move(payload);
  if (!FPayload.SourceWidget)
    FPayload.SourceWidget = source;
  FStart = globalPos;
  FThreshold = threshold;
  source->installEventFilter(this);
  // Key presses go to the focus widget, which need not be the source; the application-wide filter
  // lets Escape be seen anyway.
  qApp->installEventFilter(this);
}

void TvxDragController::Cancel()
{
  if (FSource || FDragging)
    Finish(false);
}

bool TvxDragController::eventFilter(QObject* watched, QEvent* event)
{
  if (!FSource)
    return false;
  switch (event->type()) {
  case QEvent::MouseMove:
    if (watched == FSource) {
      Move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
      return FDragging;
    }
    break;
  case QEvent::MouseButtonRelease:
    if (watched == FSource) {
      const bool wasDragging = FDragging;
      Release(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
      // A click without a drag still reaches the source.
      return wasDragging;
    }
    break;
  case QEvent::KeyPress:
    if (FDragging && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      Finish(false);
      return true;
    }
    break;
  default:
    break;
  }
  return false;
}

// Climbs from the widget under the pointer to the nearest one that accepts drops, so a target also
// covers its child widgets.
QWidget* TvxDragController::TargetAt(const QPoint& globalPos, IvxDropTarget** target)
{
  for (QWidget* w = QApplication::widgetAt(globalPos); w; w = w->parentWidget())
    if (auto* t = dynamic_cast<IvxDropTarget*>(w)) {
      *target = t;
      return w;
    }
  *target = nullptr;
  return nullptr;
}

void TvxDragController::Move(const QPoint& globalPos)
{
  if (!FDragging) {
    const QPoint d = globalPos - FStart;
    // Either axis is enough: with a threshold of 4, a move by (3, 3) starts nothing and (4, 0)
    // does.
    if (qAbs(d.x()) < FThreshold && qAbs(d.y()) < FThreshold)
      return;
    FDragging = true;
    emit DragStarted();
  }
  IvxDropTarget* target = nullptr;
  QWidget* widget = TargetAt(globalPos, &target);
  // Comes before DragOver, so the old target gets its DragLeave before the new one is asked.
  SetTarget(widget);
  FAccepted = target && target->DragOver(FPayload, widget->mapFromGlobal(globalPos));
  if (QApplication::overrideCursor())
    QApplication::changeOverrideCursor(FAccepted ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
  else
    QApplication::setOverrideCursor(FAccepted ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
}

void TvxDragController::Release(const QPoint& globalPos)
{
  if (!FDragging) {
    Finish(false);
    return;
  }
  // Brings target and acceptance up to the release point, which may differ from the last move.
  Move(globalPos);
  QPointer<QWidget> widget = FTarget;
  const bool accepted = FAccepted;
  const TvxDragPayload payload = FPayload;
  // Clear the drag before dropping: a drop may free the source or start another drag.
  FTarget = nullptr;
  // FTarget is already null, so Finish sends no DragLeave; it also stays silent, because DragEnded
  // is to follow the drop.
  Finish(accepted, false);
  if (accepted && widget)
    if (auto* target = dynamic_cast<IvxDropTarget*>(widget.data()))
      target->DragDrop(payload, widget->mapFromGlobal(globalPos));
  emit DragEnded(accepted);
}

void TvxDragController::SetTarget(QWidget* target)
{
  if (FTarget == target)
    return;
  if (FTarget)
    if (auto* old = dynamic_cast<IvxDropTarget*>(FTarget.data()))
      old->DragLeave();
  FTarget = target;
}

void TvxDragController::Finish(bool accepted, bool notify)
{
  // Kept before the reset, as a press that never became a drag must not report an end.
  const bool wasDragging = FDragging;
  SetTarget(nullptr);
  if (FSource)
    FSource->removeEventFilter(this);
  qApp->removeEventFilter(this);
  FSource = nullptr;
  FDragging = false;
  FAccepted = false;
  FPayload = {};
  while (QApplication::overrideCursor())
    QApplication::restoreOverrideCursor();
  if (wasDragging && notify)
    emit DragEnded(accepted);
}

} // namespace vx
