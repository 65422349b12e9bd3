#pragma once

#include "model/VxDesignerTypes.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QRubberBand;

namespace vx {

// A splitter bar beside the control it sizes (the controlled control, not owned). The
// panel that lays both out reads the controlled control's size, so the bar only changes
// that size and tells the panel. It can close the control (size 0) and open it again at
// the size it had, or 30 pixels when it never had one.
class TvxSplitterBase : public QWidget {
  Q_OBJECT
public:
  static constexpr int kDefaultOpenSize = 30;

  explicit TvxSplitterBase(QWidget* parent = nullptr);

  // The bar stands right of, left of or above the control.
  void AlignLeftAfterControl(QWidget* control);
  void AlignRightBeforeControl(QWidget* control);
  void AlignBottomBeforeControl(QWidget* control);
  TAlign Align() const { return FAlign; }
  QWidget* Control() const { return FControl.data(); }

  // The bar's thickness.
  void SetSplitterSize(int size);
  int SplitterSize() const { return FSize; }
  void CloseSplitter();
  void OpenSplitter();
  int RememberedSize() const { return FRememberedSize; }

  // True: the panes follow the mouse; false: a line shows the place until release.
  bool GetResizeUpdate() const { return FResizeUpdate; }
  void SetResizeUpdate(bool value) { FResizeUpdate = value; }
  void SetColor(const QColor& color);

  // The controlled control's size changed (the panel lays out again).
  std::function<void()> OnChanged;
  // The user finished moving the bar.
  std::function<void()> OnMoved;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  bool Vertical() const { return FAlign == alLeft || FAlign == alRight; }
  int ControlSize() const;
  void SetControlSize(int size);
  // The size the control would get for the mouse at globalPos.
  int SizeAt(const QPoint& globalPos) const;
  void Remember(QWidget* control, TAlign align);

  QPointer<QWidget> FControl;
  TAlign FAlign = alNone;
  int FSize = 3;
  int FRememberedSize = 0;
  bool FResizeUpdate = true;
  QColor FColor;
  bool FDragging = false;
  QPoint FPressPos;
  int FPressSize = 0;
  QRubberBand* FPattern = nullptr;
};

} // namespace vx
