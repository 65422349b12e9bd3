#pragma once

#include "designer/TvxDragController.h"
#include "designer/TvxWidgetControl.h"

#include <QFrame>
#include <QPointer>

class QToolButton;

namespace vx {

class DaderEngine;
class TVorlexDatasourceFieldsList;
class TVorlexWorkArea;
class TvxDatasource;

// The window of a datasource on the design pane: a frame of its own with a caption bar
// (moves the window, a close box) and resize margins, the fields list, and a button
// that collapses the window to its caption. Every change of position or size goes
// through ApplyGeometry, which snaps to the grid in content coordinates and keeps the
// window right of and below the content origin; the result is written back to the
// datasource in content coordinates.
class TVorlexDataSourceControl : public QFrame, public IvxDropTarget {
  Q_OBJECT
public:
  // The width of the frame that sizes the window.
  static constexpr int kFrameWidth = 4;
  static constexpr int kCollapseButtonHeight = 14;
  static constexpr int kMinWidth = 64;
  static constexpr int kLinkedButtonSide = 24;

  TVorlexDataSourceControl(TvxDatasource* datasource, QWidget* parent);
  ~TVorlexDataSourceControl() override;

  TvxDatasource* Datasource() const { return FDatasource; }
  DaderEngine* Component() const { return FComponent; }
  TVorlexDatasourceFieldsList* FieldsList() const { return FFieldsList; }
  // The design pane the window lives on, or null.
  TVorlexWorkArea* Pane() const;
  bool IsDestroying() const { return FDestroying || !FDatasource; }
  void MarkDestroying() { FDestroying = true; }
  // The datasource is gone: the window answers nothing from now on.
  void DetachModel();

  QString GetCaption() const { return FCaption; }
  void SetCaption(const QString& caption);
  int CaptionHeight() const;
  // The area below the caption inside the frame.
  QRect ClientRect() const;
  int NonClientHeight() const { return height() - ClientRect().height(); }
  int MinHeight() const { return FMinHeight; }

  bool Collapsed() const { return FCollapsed; }
  void SetCollapsed(bool value);
  void Collapse();
  void Expand();
  QToolButton* CollapseButton() const { return FCollapseButton; }

  // The small panel beside the active window with the button that lists the objects
  // linked to this one by foreign keys; it lives on the pane, not inside the window.
  QFrame* LinkedObjectsPanel() const { return FLinkedPanel; }
  QToolButton* LinkedObjectsButton() const { return FLinkedButton; }
  // The linked-objects menu under its button; choosing an entry adds that object.
  void ShowReferencingObjects();

  void ReloadFieldsList();
  void UpdateChecksOnFields();
  // Where a link to the field attaches, in design-pane content coordinates: the field's
  // row clamped into the visible list, or the caption bar for a field not in the list.
  QRect CalcFieldRect(const class TSQLQualifiedName* fieldName) const;
  void SetOptimalHeight();
  // The last optimal height was cut by the design pane's height (not by MaxTableHeight),
  // and the user has not resized the window since: the pane may have had no real size.
  bool IsCappedByPane() const { return FCappedByPane; }
  void TuneSize();
  void UpdateMinHeight();
  void UpdateControlVisualParams();
  void SaveControlStateToOwner();
  void RestoreControlStateFromOwner();

  // Snaps and clamps, then places the window (viewport coordinates).
  void ApplyGeometry(QRect rect);
  // The window's rectangle in design-pane content coordinates.
  QRect ContentGeometry() const;
  // Removes the datasource after the current event, unless the application refuses.
  void Release();
  // The datasource's menu at the screen point (from the caption and from the list).
  void PopupMenu(const QPoint& globalPos);
  // Brings the window to the front and focuses its list.
  void GetFocus();
  // The fields list took or lost the focus, for the reason given.
  void FocusChanged(Qt::FocusReason reason);
  bool IsActive() const { return FActive; }

  bool DragOver(const TvxDragPayload& payload, const QPoint& pos) override;
  void DragDrop(const TvxDragPayload& payload, const QPoint& pos) override;

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  // Where on the frame a point lies.
  enum class THit {
    Client,
    Caption,
    Close,
    Left,
    Right,
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight
  };
  THit HitTest(const QPoint& pos) const;
  // A part of the caption bar given as read from the left, where the window draws it.
  QRect CaptionPart(const QRect& fromLeft) const;
  QRect CloseBoxRect() const;
  void LayoutChildren();
  void AfterGeometryChange();
  void DestroyDatasource();
  void UpdateCollapseGlyph();
  void UpdateCursor(THit hit);
  // The window became the active one: the other windows of the pane hide their panels.
  void ActivateInternal();
  // The focus left the window: its linked-objects panel hides.
  void DeactivateInternal();
  void PlaceLinkedObjectsPanel();
  // Moves the window to where the union sub-query finds room for it.
  void PlaceFreely();
  // The window was given a place it had before: windows placed freely in its way move on.
  void MakeRoom(bool sizedBySelf);

  TvxDatasource* FDatasource;
  DaderEngine* FComponent;
  QString FCaption;
  TVorlexDatasourceFieldsList* FFieldsList;
  QToolButton* FCollapseButton;
  QPointer<QFrame> FLinkedPanel;
  QToolButton* FLinkedButton = nullptr;
  bool FCollapsed = false;
  bool FCappedByPane = false;
  // Placed where there was room, not where the user or a saved layout put it.
  bool FPlacedFreely = false;
  bool FRestored = false;
  bool FDestroying = false;
  bool FActive = false;
  bool FRestoring = false;
  bool FReleasePosted = false;
  int FMinHeight = 0;
  QRect FSavedContent;
  // The width mode and default width last applied; none yet.
  QPair<int, int> FWidthSettings{-1, -1};
  // The gesture under way with the left button.
  THit FPressHit = THit::Client;
  bool FPressing = false;
  QPoint FPressGlobal;
  QRect FPressGeometry;
};

// The model's adapter of a datasource window.
class TvxDatasourceWindowControl : public TvxWidgetControl,
                                   public IvxDatasourceControl,
                                   public IvxStateSaver,
                                   public IvxControl {
public:
  explicit TvxDatasourceWindowControl(TVorlexDataSourceControl* window);
  ~TvxDatasourceWindowControl() override;

  TVorlexDataSourceControl* Window() const;

  void MarkDestroying() override;
  void ReloadFieldsList() override;
  void UpdateChecksOnFields() override;
  QString GetCaption() const override;
  void SetCaption(const QString& caption) override;
  TvxRect CalcFieldRect(const TSQLQualifiedName* fieldName) const override;
  void SetOptimalHeight() override;
  void TuneSize() override;
  bool IsCollapsed() const override;
  void Collapse() override;
  void SaveControlStateToOwner(TVorlexControlOwner& owner) override;
  void RestoreControlStateFromOwner(TVorlexControlOwner& owner) override;
  void UpdateControlVisualParams(TVorlexControlOwner& owner) override;
};

} // namespace vx
