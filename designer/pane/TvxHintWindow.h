#pragma once

#include <QFrame>

namespace vx {

// A hint window for UTF-16 texts. Nothing installs it by itself: an application that
// uses it puts the text to show into SetPendingHint before the hint appears; the window
// takes the text over (and clears it) when it measures itself.
class TvxHintWindow : public QFrame {
  Q_OBJECT
public:
  explicit TvxHintWindow(QWidget* parent = nullptr);

  static void SetPendingHint(const QString& text);
  static QString PendingHint();

  const QString& HintText() const { return FHintText; }
  // Takes the pending text and measures it wrapped at maxWidth, plus 6 wide and 1 high.
  QRect CalcHintRect(int maxWidth);
  // Shows the window over rect (global coordinates) without painting in between.
  void ActivateHintData(const QRect& rect);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QString FHintText;
  bool FPaintingSuppressed = false;
};

} // namespace vx
