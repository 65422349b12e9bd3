#pragma once

#include <QListWidget>
#include <QStyleOptionViewItem>

namespace vx {

class TObject;

// A list whose items carry a check mark in a column at their left. Only a press in that
// column or the space bar inverts the mark (once); a double click there is no double
// click; the wheel scrolls three lines. Descendants draw the item right of the check box in
// OnDrawItemInternal and react to ticks in ClickCheck and to double clicks in DblClick.
class TvxCheckListBox : public QListWidget {
  Q_OBJECT
public:
  explicit TvxCheckListBox(QWidget* parent = nullptr);

  // The system check box's size, measured once.
  static QSize GetCheckSize();
  // The check column: the check box and a pixel either side.
  int CheckWidth() const { return GetCheckSize().width() + 2; }
  int ItemHeight() const { return fontMetrics().height() + 5; }
  int CalcOptimalHeight() const { return count() * ItemHeight(); }

  void AddObject(const QString& text, TObject* object);
  TObject* Objects(int index) const;
  bool Checked(int index) const;
  void SetChecked(int index, bool checked);
  // The item area right of the check box, in the list's viewport coordinates.
  QRect ItemTextRect(int index) const;

  // Draws the item right of its check box; nothing in the base.
  virtual void OnDrawItemInternal(QPainter& painter, int index, const QRect& rect,
                                  const QStyleOptionViewItem& state);

protected:
  // The user inverted the focused item's mark.
  virtual void ClickCheck() {}
  // A double click right of the check column.
  virtual void DblClick() {}

  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void changeEvent(QEvent* event) override;
};

} // namespace vx
