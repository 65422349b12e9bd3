/*
 * Supplies the columns grid with its table model, its cell painter and editor handling, the row
 * header with marker and buttons, and the column header with the grouping check box. Texts, items
 * and selection are asked from the grid when needed; the model itself keeps just the row and
 * column counts that Reshape sets. The grid counts its caption row as row 0 and its fixed columns
 * first, so model cell (row r, column c) is grid cell (column c + FixedCols(), row r + 1). Edits
 * travel from the editor through the delegate to setData, and button clicks through RunButton;
 * both change the rows inside Guarded.
 */
#include "designer/grid/TvxSelectListGridParts.h"

#include "designer/TvxDragController.h"
#include "designer/TvxPopupMenuView.h"
#include "designer/grid/TVorlexSelectListControl.h"
#include "designer/grid/TVorlexSelectListInplaceEdit.h"
#include "model/TvxSelectItem.h"
#include "model/TvxSelectList.h"
#include "model/engine/DaderEngine.h"
#include "model/options/TvxSelectListOptions.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include "designer/VxVisuals.h"

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace vx {

namespace {

void DrawCheck(QPainter* painter, const QWidget* widget, const QRect& rect, bool checked, bool enabled)
{
  QStyleOptionButton option;
  option.rect = rect;
  option.state = (checked ? QStyle::State_On : QStyle::State_Off) |
                 (enabled ? QStyle::State_Enabled : QStyle::State_None);
  painter->save();
  // Cuts off a style that draws more than one pixel outside the box. The restore below also undoes
  // whatever the style changed in the painter.
  painter->setClipRect(rect.adjusted(-1, -1, 1, 1), Qt::IntersectClip);
  widget->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, painter, widget);
  painter->restore();
}

} // namespace

// ---- Model -------------------------------------------------------------------------------

TvxSelectListGridModel::TvxSelectListGridModel(TVorlexSelectListControl* grid)
    : QAbstractTableModel(grid), FGrid(grid)
{
}

int TvxSelectListGridModel::rowCount(const QModelIndex& parent) const
{
  // Cells have no children, and Qt expects a table model to answer 0 for a valid parent.
  return parent.isValid() ? 0 : FRows;
}

int TvxSelectListGridModel::columnCount(const QModelIndex& parent) const
{
  return parent.isValid() ? 0 : FColumns;
}

QVariant TvxSelectListGridModel::data(const QModelIndex& index, int role) const
{
  if (!index.isValid())
    return {};
  // With two fixed columns, model row 0, column 0 is grid column 2, row 1.
  const int col = index.column() + FGrid->FixedCols();
  const int row = index.row() + 1;
  // Display and edit roles share one text, so a cell's editor starts from what the cell shows.
  if (role == Qt::DisplayRole || role == Qt::EditRole)
    return FGrid->MyGetCellText(col, row);
  return {};
}

bool TvxSelectListGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
  if (!index.isValid() || role != Qt::EditRole)
    return false;
  // No dataChanged is sent from here; views hear of new texts through Refresh. The result is true
  // once the text has been handed on, whatever the grid makes of it.
  TVorlexSelectListControl::Guarded(FGrid->Component(), [&] {
    FGrid->MySetEditText(index.column() + FGrid->FixedCols(), index.row() + 1, value.toString());
  });
  return true;
}

Qt::ItemFlags TvxSelectListGridModel::flags(const QModelIndex& index) const
{
  if (!index.isValid())
    return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (FGrid->MyCanEditCell(index.column() + FGrid->FixedCols(), index.row() + 1))
    flags |= Qt::ItemIsEditable;
  return flags;
}

QVariant TvxSelectListGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
  if (role != Qt::DisplayRole)
    return {};
  // Captions come from the grid's row 0. The row header gets no text, since it paints itself.
  if (orientation == Qt::Horizontal)
    return FGrid->MyGetCellText(section + FGrid->FixedCols(), 0);
  return {};
}

// Brings the counts in line with the grid. Rows and columns are added or taken away at the end, so
// views keep the current cell and an open editor where the cell survives. When the column kinds
// change, the same position means something else, so a full reset makes views drop that state.
void TvxSelectListGridModel::Reshape(int rows, int columns, bool kindsChanged)
{
  if (kindsChanged) {
    beginResetModel();
    FRows = rows;
    FColumns = columns;
    endResetModel();
    return;
  }
  if (rows > FRows) {
    // Growing from 3 to 5 rows announces rows 3 to 4. The count has to change between the begin
    // and end calls, as views may ask for it in either.
    beginInsertRows({}, FRows, rows - 1);
    FRows = rows;
    endInsertRows();
  } else if (rows < FRows) {
    // Shrinking from 5 to 3 rows announces rows 3 to 4, the last two.
    beginRemoveRows({}, rows, FRows - 1);
    FRows = rows;
    endRemoveRows();
  }
  if (columns > FColumns) {
    beginInsertColumns({}, FColumns, columns - 1);
    FColumns = columns;
    endInsertColumns();
  } else if (columns < FColumns) {
    beginRemoveColumns({}, columns, FColumns - 1);
    FColumns = columns;
    endRemoveColumns();
  }
  // Changes at the end do not tell which texts moved between rows, so the whole table is reported
  // as changed.
  Refresh();
}

void TvxSelectListGridModel::Refresh()
{
  // An empty table would give invalid indexes, with -1 as the last row or column, so the signals
  // are held back.
  if (FRows > 0 && FColumns > 0)
    emit dataChanged(index(0, 0), index(FRows - 1, FColumns - 1));
  if (FColumns > 0)
    emit headerDataChanged(Qt::Horizontal, 0, FColumns - 1);
  // Makes the row header repaint its markers and buttons, which depend on the items.
  if (FRows > 0)
    emit headerDataChanged(Qt::Vertical, 0, FRows - 1);
}

// ---- Delegate ----------------------------------------------------------------------------

TvxSelectListGridDelegate::TvxSelectListGridDelegate(TVorlexSelectListControl* grid)
    : QStyledItemDelegate(grid), FGrid(grid)
{
}

// Draws the whole cell itself, without the base class, so colours, check boxes and text position
// are decided here.
void TvxSelectListGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
  const int col = index.column() + FGrid->FixedCols();
  const int row = index.row() + 1;
  TvxSelectItem* item = FGrid->MyGetSelectItemForRow(row);
  const bool current = index == FGrid->currentIndex();
  const bool selectedRow = item && FGrid->IsItemSelected(item);
  const QPalette& palette = option.palette;
  bool highlighted = false;
  QColor background;
  // With at most one selected item just the current cell is highlighted. With several, the
  // selected rows are highlighted and the current cell is left out, so that it still stands out.
  // Other cells take the alternate colour on grid rows 2, 4, 6 if one is set.
  if (FGrid->SelectedItemsCount() <= 1 ? current : selectedRow && !current) {
    background = palette.color(QPalette::Highlight);
    highlighted = true;
  } else if (FGrid->AlternateRowColor() != clNone && row % 2 == 0)
    background = ColorFromTColor(FGrid->AlternateRowColor(), palette);
  else
    background = palette.color(QPalette::Base);
  painter->save();
  painter->fillRect(option.rect, background);

  TVorlexSelectListControlColumn kind = slcExpression;
  // A column of unknown kind is drawn as text.
  const bool known = FGrid->KindOfColumn(col, kind);
  if (known && item && (kind == slcSelect || kind == slcGrouping)) {
    // CheckBoxRect is given in grid coordinates, so it is shifted to where the cell is being
    // painted: for a cell at x 100 with its box at 102, painting at x 40 puts the box at 42.
    const QRect box =
        FGrid->CheckBoxRect(col, row).translated(option.rect.topLeft() - FGrid->CellRect(col, row).topLeft());
    // An item that cannot be selected shows a disabled, unchecked box; one that cannot be grouped
    // shows no box.
    if (kind == slcSelect)
      DrawCheck(painter, FGrid, box, item->IsCanSelect() && item->Select(), item->IsCanSelect());
    else if (item->IsCanGrouping())
      DrawCheck(painter, FGrid, box, item->Grouping(), true);
  } else {
    painter->setPen(palette.color(highlighted ? QPalette::HighlightedText : QPalette::Text));
    painter->setClipRect(option.rect);
    // Two pixels in from the cell's start: its right side when the grid reads from the right.
    const bool rtl = FGrid->isRightToLeft();
    const QRect textRect = rtl ? option.rect.adjusted(1, 2, -2, 0) : option.rect.adjusted(2, 2, -1, 0);
    painter->drawText(textRect,
                      (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignTop | Qt::TextSingleLine,
                      FGrid->MyGetCellText(col, row));
  }
  painter->restore();
}

QWidget* TvxSelectListGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                 const QModelIndex&) const
{
  auto* editor = new TVorlexSelectListInplaceEdit(FGrid, parent);
  // The grid tracks the open editor from here until destroyEditor clears it.
  FGrid->EditorCreated(editor);
  return editor;
}

void TvxSelectListGridDelegate::setEditorData(QWidget* editor, const QModelIndex&) const
{
  if (auto* edit = qobject_cast<TVorlexSelectListInplaceEdit*>(editor)) {
    edit->UpdateContents();
    // The first key typed then replaces the old text.
    edit->selectAll();
  }
}

void TvxSelectListGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                             const QModelIndex& index) const
{
  auto* edit = qobject_cast<TVorlexSelectListInplaceEdit*>(editor);
  // The view may still try to store the text of an editor it has given up; that text must not
  // reach the cell.
  if (edit && edit->IsDiscarded())
    return;
  QStyledItemDelegate::setModelData(editor, model, index);
}

void TvxSelectListGridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                     const QModelIndex&) const
{
  // The editor covers the full cell, where the base class would use the style's text area.
  editor->setGeometry(option.rect);
}

void TvxSelectListGridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
  if (auto* edit = qobject_cast<TVorlexSelectListInplaceEdit*>(editor)) {
    // Discarding comes first: the base class deletes the editor later, and a focus change until
    // then must not commit. The grid's pointer is cleared only if it still names this editor, so a
    // newer one stays registered.
    edit->Discard();
    if (FGrid->GetInplaceEditor() == edit)
      FGrid->EditorCreated(nullptr);
  }
  QStyledItemDelegate::destroyEditor(editor, index);
}

bool TvxSelectListGridDelegate::eventFilter(QObject* object, QEvent* event)
{
  auto* edit = qobject_cast<TVorlexSelectListInplaceEdit*>(object);
  if (!edit)
    return QStyledItemDelegate::eventFilter(object, event);
  switch (event->type()) {
  case QEvent::KeyPress: {
    // Returning false passes the key on to the editor; the base class would close the editor on
    // these keys.
    const int key = static_cast<QKeyEvent*>(event)->key();
    // The editor commits and cancels itself and stays open.
    if (key == Qt::Key_Enter || key == Qt::Key_Return || key == Qt::Key_Escape)
      return false;
    // If the grid accepts tabs, the base class commits and moves on to the neighbouring cell's
    // editor. Otherwise, or without options, the key goes on to the editor.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
      if (!FGrid->Options() || !FGrid->Options()->AcceptTabs())
        return false;
    }
    break;
  }
  case QEvent::FocusOut: {
    // Focus leaving for the grid itself commits through the grid; anywhere else the
    // typed text is applied here, and the editor stays.
    QWidget* focus = QApplication::focusWidget();
    // Moving to the editor's own button or list does not count as leaving, and a discarded editor
    // has nothing to apply.
    if (edit->IsDiscarded() || edit->OwnsWidget(focus))
      return false;
    // Climbs from the focused widget, so children of the grid count as the grid. With no focused
    // widget the loop ends at once and the text is committed.
    for (QWidget* w = focus; w; w = w->parentWidget())
      if (w == FGrid)
        return false;
    edit->CommitEdit();
    // The base class would close the editor on losing the focus; returning false keeps it open.
    return false;
  }
  default:
    break;
  }
  return QStyledItemDelegate::eventFilter(object, event);
}

// ---- Fixed columns -----------------------------------------------------------------------

TvxSelectListFixedColumns::TvxSelectListFixedColumns(TVorlexSelectListControl* grid)
    : QHeaderView(Qt::Vertical, grid), FGrid(grid)
{
  setSectionResizeMode(QHeaderView::Fixed);
  setSectionsClickable(false);
  setHighlightSections(false);
}

QSize TvxSelectListFixedColumns::sizeHint() const
{
  QSize size = QHeaderView::sizeHint();
  // The height stays with the base class; the width is the marker plus the room the grid reserves
  // for the buttons.
  size.setWidth(kMarkerWidth + FGrid->ToolbarColumnWidth());
  return size;
}

// Four buttons when the toolbar column is shown, otherwise the delete button alone or none.
// Painting and hit testing both rely on this count.
int TvxSelectListFixedColumns::ToolbarButtonCount() const
{
  TvxSelectListOptions* options = FGrid->Options();
  if (!options)
    return 0;
  if (options->ShowToolbarColumn())
    return 4;
  return options->ToolbarDeleteAlwaysVisible() ? 1 : 0;
}

int TvxSelectListFixedColumns::ButtonCommand(int index) const
{
  // Slots and commands agree, 0 up, 1 down, 2 insert, 3 remove, except that a lone button in slot
  // 0 is the remove command.
  return ToolbarButtonCount() == 1 ? 3 : index;
}

QRect TvxSelectListFixedColumns::ToolbarButtonFromLeft(int index) const
{
  // Relative to the section's top left corner and counted from the left, even in a mirrored grid.
  // With buttons of 16 pixels, slot 2 starts 33 pixels after the marker and one pixel down.
  const int size = FGrid->ToolbarButtonSize();
  return QRect(kMarkerWidth + index * size + 1, 1, size, size);
}

QRect TvxSelectListFixedColumns::ToolbarButtonRect(int row, int index) const
{
  // Moves the button to its row, where grid row 1 is section 0, and mirrors it within the viewport
  // when the layout reads from the right. Clicks are tested against this.
  return QStyle::visualRect(layoutDirection(), viewport()->rect(),
                            ToolbarButtonFromLeft(index).translated(0, sectionViewportPosition(row - 1)));
}

// The item decides, so painting and RunButton agree on what can be pressed.
bool TvxSelectListFixedColumns::ButtonEnabled(int row, int command) const
{
  TvxSelectItem* item = FGrid->MyGetSelectItemForRow(row);
  if (!item)
    return false;
  switch (command) {
  case 0:
    return item->CanAcceptMoveUpEvent();
  case 1:
    return item->CanAcceptMoveDownEvent();
  case 2:
    return item->CanAcceptInsertEvent();
  default:
    return item->CanAcceptRemoveEvent();
  }
}

void TvxSelectListFixedColumns::RunButton(int row, int command)
{
  TvxSelectItem* item = FGrid->MyGetSelectItemForRow(row);
  // Disabled buttons are drawn as well and can be hit, so the state is checked again here.
  if (!item || !ButtonEnabled(row, command))
    return;
  // The command may move or remove the row, so the item is not touched after the switch.
  TVorlexSelectListControl::Guarded(FGrid->Component(), [&] {
    switch (command) {
    case 0:
      item->MoveUpEvent();
      break;
    case 1:
      item->MoveDownEvent();
      break;
    case 2:
      item->InsertEmptyEvent();
      break;
    default:
      item->RemoveEvent();
      break;
    }
  });
}

void TvxSelectListFixedColumns::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
  if (!isRightToLeft()) {
    PaintRowSection(painter, rect, logicalIndex);
    return;
  }
  // A grid read from the right shows the mirror image (the marker at the outer edge
  // pointing left, the buttons from the right), as ToolbarButtonRect places them. Mirrored
  // as a picture: a mirroring transform moves aliased lines a pixel against filled areas.
  const qreal ratio = devicePixelRatioF();
  // Sized in device pixels: a 40 by 20 section at ratio 1.5 gives 60 by 30. The ratio set below
  // lets the drawing go on in logical units.
  QImage image((QSizeF(rect.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  {
    // The inner block ends this painter before the picture is read.
    QPainter imagePainter(&image);
    // Moves the section's corner to the picture's origin, so PaintRowSection can use the same rect
    // as on screen.
    imagePainter.translate(-rect.topLeft());
    PaintRowSection(&imagePainter, rect, logicalIndex);
  }
  painter->drawImage(rect.topLeft(), image.mirrored(true, false));
}

void TvxSelectListFixedColumns::PaintRowSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
  const int row = logicalIndex + 1;
  painter->save();
  painter->fillRect(rect, palette().color(QPalette::Button));
  painter->setPen(palette().color(QPalette::Mid));
  painter->drawLine(rect.topRight(), rect.bottomRight());
  painter->drawLine(rect.bottomLeft(), rect.bottomRight());
  painter->drawLine(rect.left() + kMarkerWidth - 1, rect.top(), rect.left() + kMarkerWidth - 1,
                    rect.bottom());
  TvxSelectItem* item = FGrid->MyGetSelectItemForRow(row);
  const QPoint o = rect.topLeft();
  painter->setRenderHint(QPainter::Antialiasing, false);
  // The focused row gets a triangle, even if it is selected too; other selected rows get a dot,
  // and the rest a grip of three small squares.
  if (item && FGrid->IsItemFocused(item)) {
    const QPoint triangle[3] = {o + QPoint(2, 4), o + QPoint(5, 7), o + QPoint(2, 10)};
    painter->setPen(palette().color(QPalette::WindowText));
    painter->setBrush(palette().color(QPalette::WindowText));
    painter->drawPolygon(triangle, 3);
  } else if (item && FGrid->IsItemSelected(item)) {
    painter->setPen(palette().color(QPalette::WindowText));
    painter->setBrush(palette().color(QPalette::WindowText));
    painter->drawEllipse(QRect(o + QPoint(2, 6), QSize(4, 4)));
  } else {
    // Draws a dark square, a light one shifted by a pixel right and down, then the dark one again
    // to cover the overlap, which leaves a light edge at the lower right.
    for (int y : {3, 7, 11}) {
      painter->fillRect(QRect(o + QPoint(3, y), QSize(2, 2)), palette().color(QPalette::Mid));
      painter->fillRect(QRect(o + QPoint(4, y + 1), QSize(2, 2)), palette().color(QPalette::Base));
      painter->fillRect(QRect(o + QPoint(3, y), QSize(2, 2)), palette().color(QPalette::Mid));
    }
  }
  // A row without an item shows its marker but no buttons.
  if (item) {
    for (int i = 0; i < ToolbarButtonCount(); ++i) {
      const QRect button = ToolbarButtonFromLeft(i).translated(rect.topLeft());
      const int command = ButtonCommand(i);
      const bool enabled = ButtonEnabled(row, command);
      const QColor ink =
          palette().color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
      painter->setPen(ink);
      painter->setBrush(ink);
      const QPointF c = QRectF(button).center();
      // Symbols scale with the button: at height 16, h is 4 and the up arrow is 8 wide, from 2
      // below the centre to 3 above it.
      const qreal h = button.height() / 4.0;
      switch (command) {
      case 0: {
        const QPointF up[3] = {c + QPointF(-h, h / 2), c + QPointF(h, h / 2), c + QPointF(0, -h / 2 - 1)};
        painter->drawPolygon(up, 3);
        break;
      }
      case 1: {
        const QPointF down[3] = {c + QPointF(-h, -h / 2), c + QPointF(h, -h / 2), c + QPointF(0, h / 2 + 1)};
        painter->drawPolygon(down, 3);
        break;
      }
      case 2:
        painter->drawLine(c + QPointF(-h, 0), c + QPointF(h, 0));
        painter->drawLine(c + QPointF(0, -h), c + QPointF(0, h));
        break;
      default:
        painter->drawLine(c + QPointF(-h, -h), c + QPointF(h, h));
        painter->drawLine(c + QPointF(-h, h), c + QPointF(h, -h));
        break;
      }
    }
  }
  painter->restore();
}

void TvxSelectListFixedColumns::mousePressEvent(QMouseEvent* event)
{
  const int section = logicalIndexAt(event->position().toPoint());
  const int row = section + 1;
  TvxSelectItem* item = FGrid->MyGetSelectItemForRow(row);
  // Past the last row logicalIndexAt gives -1 and row becomes 0. A press where the grid has no
  // item is swallowed.
  if (!item) {
    event->accept();
    return;
  }
  if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
    // Keeps the current column; the second data column when there is none.
    int col = FGrid->Col();
    if (col < FGrid->FixedCols())
      col = FGrid->FixedCols() + 1;
    // With a modifier key the current cell stays where it is, while the buttons and the drag below
    // still work.
    if (event->modifiers() == Qt::NoModifier) {
      FGrid->setFocus(Qt::MouseFocusReason);
      FGrid->MoveCurrent(col, row);
    }
  }
  if (event->button() == Qt::LeftButton) {
    const QPoint pos = event->position().toPoint();
    // Buttons are tried before the marker. A hit returns at once, because the command may have
    // changed the rows and must not start a drag.
    for (int i = 0; i < ToolbarButtonCount(); ++i)
      if (ToolbarButtonRect(row, i).contains(pos)) {
        RunButton(row, ButtonCommand(i));
        event->accept();
        return;
      }
    // The position is mirrored before the test: in a viewport 60 wide that reads from the right, x
    // 55 becomes 4, within reach of the marker at the outer edge.
    if (QStyle::visualPos(layoutDirection(), viewport()->rect(), pos).x() < kMarkerWidth) {
      TvxDragPayload payload;
      payload.Kind = TvxDragPayload::TKind::GridRows;
      payload.Source = FGrid->SelectList();
      payload.SourceWidget = FGrid;
      // This is the grid row, counted from 1, not the section number.
      payload.Data = row;
      TvxDragController::Instance().Press(viewport(), event->globalPosition().toPoint(), payload);
    }
  }
  event->accept();
}

// Moves, releases and double clicks are accepted without calling QHeaderView, which could
// otherwise start its own section handling.
void TvxSelectListFixedColumns::mouseMoveEvent(QMouseEvent* event)
{
  event->accept();
}

void TvxSelectListFixedColumns::mouseReleaseEvent(QMouseEvent* event)
{
  event->accept();
}

void TvxSelectListFixedColumns::mouseDoubleClickEvent(QMouseEvent* event)
{
  event->accept();
}

void TvxSelectListFixedColumns::contextMenuEvent(QContextMenuEvent* event)
{
  TvxSelectItem* item = FGrid->MyGetSelectItemForRow(logicalIndexAt(event->pos()) + 1);
  if (!item)
    return;
  // The grid may have no control, in which case the item gets null. An item may also offer no
  // menu, and then nothing is shown.
  if (TvxPopupMenu* menu = item->GetPopupMenu(
          FGrid->Control() ? dynamic_cast<IvxDesignerControl*>(FGrid->Control()) : nullptr))
    TvxPopupMenuView::Popup(*menu, event->globalPos(), this);
  event->accept();
}

// ---- Header row --------------------------------------------------------------------------

TvxSelectListHeader::TvxSelectListHeader(TVorlexSelectListControl* grid)
    : QHeaderView(Qt::Horizontal, grid), FGrid(grid)
{
  setSectionsClickable(false);
  setHighlightSections(false);
  setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setSectionResizeMode(QHeaderView::Interactive);
  // Just notes that a width changed. The grid is told once, on release, instead of at each step of
  // the drag.
  connect(this, &QHeaderView::sectionResized, this, [this] { FResized = true; });
  connect(this, &QHeaderView::sectionHandleDoubleClicked, this,
          [this](int section) { FGrid->CalcColumnWidthByContent(section + FGrid->FixedCols()); });
}

// Presses this close to a section's left edge resize the column before it.
constexpr int kHandleMargin = 2;

// The part of the grouping caption that reacts to clicks, over the full header height. For a
// section at x 100, 80 wide, with a 13 pixel check box it covers 102 to 117, or 162 to 177 when
// read from the right. Without a grouping column it is empty and contains no point.
QRect TvxSelectListHeader::GroupingStrip() const
{
  const int col = FGrid->ColumnOfKind(slcGrouping);
  if (col < 0)
    return {};
  const int index = col - FGrid->FixedCols();
  const int width = TVorlexSelectListControl::CheckSize().width() + 3;
  // The check box sits at the start of the section: its right end when read from the right.
  const int left = isRightToLeft() ? sectionViewportPosition(index) + sectionSize(index) - 2 - width
                                   : sectionViewportPosition(index) + 2;
  return QRect(left, 0, width, height());
}

void TvxSelectListHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
  const int col = logicalIndex + FGrid->FixedCols();
  // Without a grouping column the lookup gives a negative number, which no section matches, so
  // captions are drawn the usual way.
  if (col != FGrid->ColumnOfKind(slcGrouping)) {
    if (!isRightToLeft()) {
      QHeaderView::paintSection(painter, rect, logicalIndex);
      return;
    }
    // The style leaves a left-aligned caption at the left even when read from the right.
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    option.text = model()->headerData(logicalIndex, orientation()).toString();
    option.textAlignment = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter;
    painter->save();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
    return;
  }
  // The text moves right of the check box.
  QStyleOptionHeader option;
  initStyleOption(&option);
  option.rect = rect;
  option.section = logicalIndex;
  option.textAlignment = defaultAlignment();
  // With the text cleared the style draws just the background; the caption follows below, beside
  // the check box.
  option.text.clear();
  // The style may leave its clipping behind.
  painter->save();
  style()->drawControl(QStyle::CE_Header, &option, painter, this);
  painter->restore();
  const QSize check = TVorlexSelectListControl::CheckSize();
  const bool rtl = isRightToLeft();
  // Two pixels in from the section's start on either side: for x 100 to 179 and a 13 pixel box,
  // 102 to 114 or, mirrored, 165 to 177.
  const QRect box(rtl ? rect.right() - 1 - check.width() : rect.left() + 2,
                  rect.top() + (rect.height() - check.height()) / 2, check.width(), check.height());
  painter->save();
  QStyleOptionButton button;
  button.rect = box;
  button.state = (FGrid->HeaderGroupingChecked() ? QStyle::State_On : QStyle::State_Off) |
                 (FGrid->HeaderGroupingEnabled() ? QStyle::State_Enabled : QStyle::State_None);
  style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &button, painter, this);
  painter->setPen(palette().color(QPalette::ButtonText));
  // The caption gives up the box's width plus 6 pixels on the side where the box sits.
  painter->drawText(rtl ? rect.adjusted(0, 0, -(box.width() + 6), 0)
                        : rect.adjusted(box.width() + 6, 0, 0, 0),
                    (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, FGrid->MyGetCellText(col, 0));
  painter->restore();
}

void TvxSelectListHeader::mousePressEvent(QMouseEvent* event)
{
  // Widths set by code also raise the flag, so it is cleared here and the release reports just
  // what this press changed.
  FResized = false;
  const QPoint pos = event->position().toPoint();
  // The strip's first two pixels are left to QHeaderView for resizing: in a section at x 100,
  // presses at 102 and 103 go to the base class and those from 104 on toggle grouping.
  if (event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier &&
      GroupingStrip().contains(pos) && pos.x() >= GroupingStrip().left() + kHandleMargin) {
    FGrid->HeaderGroupingClick();
    event->accept();
    return;
  }
  QHeaderView::mousePressEvent(event);
}

void TvxSelectListHeader::mouseReleaseEvent(QMouseEvent* event)
{
  // The base class finishes its resize first, so the grid reads the final widths.
  QHeaderView::mouseReleaseEvent(event);
  if (FResized) {
    FResized = false;
    FGrid->ColumnWidthsChanged();
  }
}

} // namespace vx
