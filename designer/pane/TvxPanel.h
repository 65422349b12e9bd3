#pragma once

#include <QFrame>

namespace vx {

// A panel with a border of BorderWidth pixels on each side whose flag is set; a side
// without its flag gives its border back to the client area.
class TvxPanel : public QFrame {
  Q_OBJECT
public:
  explicit TvxPanel(QWidget* parent = nullptr);

  int BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int value);
  bool TopBorder() const { return FTopBorder; }
  bool LeftBorder() const { return FLeftBorder; }
  bool BottomBorder() const { return FBottomBorder; }
  bool RightBorder() const { return FRightBorder; }
  void SetTopBorder(bool value);
  void SetLeftBorder(bool value);
  void SetBottomBorder(bool value);
  void SetRightBorder(bool value);
  // Drawn in the border when set (the flat border styles); none by default.
  void SetBorderColor(const QColor& color);

  // The area left for the children.
  QRect ClientRect() const { return contentsRect(); }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  void UpdateMargins();

  int FBorderWidth = 0;
  bool FTopBorder = true;
  bool FLeftBorder = true;
  bool FBottomBorder = true;
  bool FRightBorder = true;
  QColor FBorderColor;
};

} // namespace vx
