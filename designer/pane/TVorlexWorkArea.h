#pragma once

#include "designer/TvxDragController.h"
#include "designer/pane/TvxDesignAreaBase.h"

#include <QPointer>

namespace vx {

class DaderEngine;
class TvxPopupMenu;
class TvxUnionSubDader;

// The design pane of one union sub-query: the scrolling surface of its datasource
// windows (children of the viewport, placed at content position less the scroll
// position). It paints the background picture, sizes its scroll ranges from the
// visible windows, takes database objects dragged inside the application and text
// dropped from other programs, and offers the union sub-query's menu.
class TVorlexWorkArea : public TvxDesignAreaBase, public IvxDropTarget {
  Q_OBJECT
public:
  explicit TVorlexWorkArea(TvxUnionSubDader* unionSubDader, QWidget* parent = nullptr);

  TvxUnionSubDader* UnionSubDader() const { return FUnionSubDader; }
  DaderEngine* Component() const { return FComponent; }
  // The model is going away: the pane answers nothing from now on.
  void DetachModel();

  // Sets both scroll ranges from the visible datasource windows.
  void AlignControls();
  // The union sub-query's design-pane menu, filled into the shared menu; null without one.
  TvxPopupMenu* GetPopupMenu();
  // The background pictures, built once: 0 white, 1 light, 2 dark.
  static const QImage& BackgroundImage(int darkness);

  bool DragOver(const TvxDragPayload& payload, const QPoint& pos) override;
  void DragDrop(const TvxDragPayload& payload, const QPoint& pos) override;

protected:
  void Paint(QPainter& painter) override;
  void scrollContentsBy(int dx, int dy) override;
  bool viewportEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

private:
  // The point of the pane's own coordinates in the content.
  QPoint ContentPoint(const QPoint& viewportPoint) const;
  bool OLEDragDropEnabled() const;

  TvxUnionSubDader* FUnionSubDader;
  DaderEngine* FComponent;
  // The effect remembered when a drag from another program entered.
  Qt::DropAction FOLEDropEffect = Qt::IgnoreAction;
  // The last press was refused by the focus guard: its context menu is refused too.
  bool FPressRefused = false;
};

} // namespace vx
