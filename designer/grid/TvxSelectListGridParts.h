#pragma once

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QStyledItemDelegate>

namespace vx {

class TVorlexSelectListControl;

// The select list as Qt's views see it: model cell (r, c) is grid cell (c + fixed
// columns, r + 1). Every read and write goes to the grid's cell rules.
class TvxSelectListGridModel : public QAbstractTableModel {
  Q_OBJECT
public:
  explicit TvxSelectListGridModel(TVorlexSelectListControl* grid);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // Brings the shape to rows x columns. With the same column kinds the editor stays
  // open: rows and criteria columns are added or taken at the end.
  void Reshape(int rows, int columns, bool kindsChanged);
  void Refresh();

private:
  TVorlexSelectListControl* FGrid;
  int FRows = 0;
  int FColumns = 0;
};

// Draws the cells (backgrounds of the selection, check boxes, texts) and makes the
// in-place editor.
class TvxSelectListGridDelegate : public QStyledItemDelegate {
  Q_OBJECT
public:
  explicit TvxSelectListGridDelegate(TVorlexSelectListControl* grid);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

protected:
  bool eventFilter(QObject* object, QEvent* event) override;

private:
  TVorlexSelectListControl* FGrid;
};

// The fixed columns: the row marker column (current row, selected rows, grip to drag
// rows) and the toolbar column with the row commands.
class TvxSelectListFixedColumns : public QHeaderView {
  Q_OBJECT
public:
  explicit TvxSelectListFixedColumns(TVorlexSelectListControl* grid);

  static constexpr int kMarkerWidth = 8;
  // The rectangle of toolbar button i of a grid row, in this header's coordinates.
  QRect ToolbarButtonRect(int row, int index) const;
  // The toolbar buttons of a row in order: Up, Down, Insert, Delete (or Delete alone).
  int ToolbarButtonCount() const;

protected:
  QSize sizeHint() const override;
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

private:
  // A row's section as read from the left.
  void PaintRowSection(QPainter* painter, const QRect& rect, int logicalIndex) const;
  // Toolbar button i of a row in the row's section as read from the left.
  QRect ToolbarButtonFromLeft(int index) const;
  // Which command button i of the row is: 0 up, 1 down, 2 insert, 3 delete.
  int ButtonCommand(int index) const;
  bool ButtonEnabled(int row, int command) const;
  void RunButton(int row, int command);

  TVorlexSelectListControl* FGrid;
};

// The header row; the Grouping header carries the check box that switches grouping
// of the whole list.
class TvxSelectListHeader : public QHeaderView {
  Q_OBJECT
public:
  explicit TvxSelectListHeader(TVorlexSelectListControl* grid);

  // The strip of the Grouping header that takes the click, in this header's coordinates.
  QRect GroupingStrip() const;

protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  TVorlexSelectListControl* FGrid;
  bool FResized = false;
};

} // namespace vx
