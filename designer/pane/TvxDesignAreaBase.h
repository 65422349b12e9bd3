#pragma once

#include <QAbstractScrollArea>

class QPainter;

namespace vx {

// A scrolling surface whose viewport the descendant paints (Paint) and whose scroll
// ranges the descendant sets. Focusing a child never scrolls it into view.
class TvxDesignAreaBase : public QAbstractScrollArea {
  Q_OBJECT
public:
  explicit TvxDesignAreaBase(QWidget* parent = nullptr);

  // The scroll ranges as content sizes: a bar shows when its range exceeds the visible area.
  int HorzRange() const { return FHorzRange; }
  int VertRange() const { return FVertRange; }
  void SetRanges(int horz, int vert);
  QPoint ScrollPosition() const;

protected:
  // Paints the visible part of the content; nothing in the base.
  virtual void Paint(QPainter& painter);
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  void UpdateBars();

  int FHorzRange = 0;
  int FVertRange = 0;
};

} // namespace vx
