/*
 * Keeps a check mark and an object pointer with each list item, and splits a row into a check
 * column and a text area. The delegate paints the background and the box, then hands the rest to
 * OnDrawItemInternal. The mouse and keyboard handlers change a mark through SetChecked before
 * calling ClickCheck, so a descendant reads the new state there. Painting, hit testing and
 * ItemTextRect share CheckWidth and the layout direction, and must keep agreeing on where the
 * column lies.
 */
#include "designer/pane/TvxCheckListBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace vx {

namespace {

constexpr int kObjectRole = Qt::UserRole + 1;

// Paints the stock part of an item (background, check box) and lets the list draw the rest.
class TCheckListDelegate : public QStyledItemDelegate {
public:
  explicit TCheckListDelegate(TvxCheckListBox* list) : QStyledItemDelegate(list), FList(list) {}

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
  {
    return QSize(FList->viewport()->width(), FList->ItemHeight());
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
  {
    QStyleOptionViewItem state = option;
    initStyleOption(&state, index);
    painter->save();
    const bool selected = state.state & QStyle::State_Selected;
    painter->fillRect(state.rect, selected ? state.palette.highlight() : state.palette.base());
    const int checkWidth = FList->CheckWidth();
    const bool rtl = FList->layoutDirection() == Qt::RightToLeft;
    // QRect::right() is the last pixel inside, hence the + 1: for a row at x 0, 200 wide, with a
    // 15 pixel column, right() is 199 and the column starts at 185.
    const QRect column =
        rtl ? QRect(state.rect.right() - checkWidth + 1, state.rect.y(), checkWidth, state.rect.height())
            : QRect(state.rect.x(), state.rect.y(), checkWidth, state.rect.height());
    QStyleOptionButton box;
    box.rect = QRect(QPoint(), TvxCheckListBox::GetCheckSize());
    box.rect.moveCenter(column.center());
    box.state = QStyle::State_Enabled;
    box.state |= index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    if (!(index.flags() & Qt::ItemIsEnabled))
      box.state &= ~QStyle::State_Enabled;
    painter->setClipRect(column);
    FList->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, FList);
    // Each part has its own save and restore, so the clip and pen set for one never reach the next
    // part or row.
    painter->restore();
    painter->save();
    const QRect text =
        rtl ? state.rect.adjusted(0, 0, -checkWidth, 0) : state.rect.adjusted(checkWidth, 0, 0, 0);
    painter->setClipRect(text);
    painter->setPen(state.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    FList->OnDrawItemInternal(*painter, index.row(), text, state);
    painter->restore();
  }

private:
  TvxCheckListBox* FList;
};

} // namespace

TvxCheckListBox::TvxCheckListBox(QWidget* parent) : QListWidget(parent)
{
  setFrameShape(QFrame::NoFrame);
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // setItemDelegate takes no ownership; the delegate dies with the list because the list is its
  // QObject parent.
  setItemDelegate(new TCheckListDelegate(this));
}

QSize TvxCheckListBox::GetCheckSize()
{
  static const QSize size = [] {
    const QStyle* style = QApplication::style();
    return QSize(style->pixelMetric(QStyle::PM_IndicatorWidth),
                 style->pixelMetric(QStyle::PM_IndicatorHeight));
  }();
  return size;
}

void TvxCheckListBox::AddObject(const QString& text, TObject* object)
{
  // Constructing the item with the list as its parent appends it and makes the list its owner; the
  // object is only kept as a bare pointer and is not deleted with the item.
  auto* item = new QListWidgetItem(text, this);
  item->setData(kObjectRole, QVariant::fromValue(static_cast<void*>(object)));
  item->setData(Qt::CheckStateRole, Qt::Unchecked);
  // The mark is inverted here, never by the view's own check handling.
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

TObject* TvxCheckListBox::Objects(int index) const
{
  const QListWidgetItem* it = item(index);
  // A row out of range has no item and gives null; Checked answers false for it and SetChecked
  // does nothing.
  return it ? static_cast<TObject*>(it->data(kObjectRole).value<void*>()) : nullptr;
}

bool TvxCheckListBox::Checked(int index) const
{
  const QListWidgetItem* it = item(index);
  return it && it->data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

void TvxCheckListBox::SetChecked(int index, bool checked)
{
  if (QListWidgetItem* it = item(index))
    it->setData(Qt::CheckStateRole, checked ? Qt::Checked : Qt::Unchecked);
}

QRect TvxCheckListBox::ItemTextRect(int index) const
{
  const QRect r = visualItemRect(item(index));
  return layoutDirection() == Qt::RightToLeft ? r.adjusted(0, 0, -CheckWidth(), 0)
                                              : r.adjusted(CheckWidth(), 0, 0, 0);
}

void TvxCheckListBox::OnDrawItemInternal(QPainter&, int, const QRect&, const QStyleOptionViewItem&)
{
}

void TvxCheckListBox::mousePressEvent(QMouseEvent* event)
{
  // The view selects the item under the press; given the middle of the list as x, it
  // never touches a check mark itself.
  const QPointF centre(viewport()->width() / 2.0, event->position().y());
  QMouseEvent moved(event->type(), centre, event->scenePosition(), event->globalPosition(), event->button(),
                    event->buttons(), event->modifiers());
  // Selection must run first because the code below reads currentRow. It runs for other buttons
  // too, but only the left one goes on to the mark.
  QListWidget::mousePressEvent(&moved);
  if (event->button() != Qt::LeftButton)
    return;
  const int index = currentRow();
  QListWidgetItem* it = item(index);
  if (index < 0 || !(it->flags() & Qt::ItemIsEnabled))
    return;
  const QRect r = visualItemRect(it);
  // A press below the last row can leave the current row as it was. Testing y alone, with the
  // row's own x, keeps such a press from inverting that row's mark.
  if (!r.contains(r.x(), int(event->position().y())))
    return;
  int x = int(event->position().x());
  bool inColumn;
  if (layoutDirection() == Qt::RightToLeft) {
    // Makes x relative to the right-hand column: in a 200 pixel row at 0 with a 15 pixel column,
    // 196 becomes 11, which is inside.
    x -= r.x() + r.width() - CheckWidth();
    inColumn = x > 0 && x < CheckWidth();
  } else {
    inColumn = x - r.x() < CheckWidth();
  }
  if (!inColumn)
    return;
  SetChecked(index, !Checked(index));
  ClickCheck();
}

void TvxCheckListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
  const int x = int(event->position().x());
  const bool inColumn =
      layoutDirection() == Qt::RightToLeft ? x >= viewport()->width() - CheckWidth() : x <= CheckWidth();
  // The second press of a quick pair arrives as a double click, so dropping it here leaves the
  // mark inverted once and DblClick uncalled.
  if (inColumn)
    return;
  QListWidget::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton && currentRow() >= 0)
    DblClick();
}

void TvxCheckListBox::keyPressEvent(QKeyEvent* event)
{
  const int index = currentRow();
  // The index test must come before the item lookup, which gives null for row -1. Space with a
  // modifier or on a disabled item is left to the view.
  if (event->key() != Qt::Key_Space || event->modifiers() != Qt::NoModifier || index < 0 ||
      !(item(index)->flags() & Qt::ItemIsEnabled)) {
    QListWidget::keyPressEvent(event);
    return;
  }
  SetChecked(index, !Checked(index));
  ClickCheck();
}

void TvxCheckListBox::wheelEvent(QWheelEvent* event)
{
  if (event->modifiers() != Qt::NoModifier) {
    QListWidget::wheelEvent(event);
    return;
  }
  const int delta = event->angleDelta().y();
  if (delta == 0)
    return;
  QScrollBar* bar = verticalScrollBar();
  // A list that cannot move that way leaves the wheel to what it lies on (the design
  // pane scrolls under a datasource window whose fields all show).
  if (delta > 0 ? bar->value() <= bar->minimum() : bar->value() >= bar->maximum()) {
    event->ignore();
    return;
  }
  // Three lines a notch, by items or by pixels as the view scrolls.
  const int line = verticalScrollMode() == QAbstractItemView::ScrollPerItem ? 1 : ItemHeight();
  // With 20 pixel rows scrolled by pixels, a turn towards the user takes the bar from 100 to 160;
  // setValue stops it at the ends of the range.
  bar->setValue(bar->value() + (delta < 0 ? 3 : -3) * line);
  event->accept();
}

void TvxCheckListBox::changeEvent(QEvent* event)
{
  QListWidget::changeEvent(event);
  // Row height derives from the font metrics, so the rows are laid out again to take the new
  // ItemHeight.
  if (event->type() == QEvent::FontChange)
    doItemsLayout();
}

} // namespace vx
