#pragma once

#include "designer/TvxDragController.h"
#include "model/VxDesignerTypes.h"

#include <QPointer>
#include <QStringList>
#include <QTableView>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QToolButton;

namespace vx {

class DaderEngine;
class IvxSelectListControl;
class TVorlexSelectListInplaceEdit;
class TvxSelectItem;
class TvxSelectList;
class TvxSelectListGridModel;
class TvxSelectListGridDelegate;
class TvxSelectListFixedColumns;
class TvxSelectListHeader;
class TvxSelectListOptions;

// The kinds of column of the columns grid; slcConditions stands for the whole run of
// criteria columns.
enum TVorlexSelectListControlColumn : std::uint8_t {
  slcSelect,
  slcExpression,
  slcAggregate,
  slcAlias,
  slcSortType,
  slcSortOrder,
  slcGrouping,
  slcGroupingType,
  slcConditionsType,
  slcConditions
};

// How a cell is edited: plain, with a button that opens the builder or the
// sub-queries, or with a drop-down list.
enum TvxEditStyle { esSimple, esEllipsis, esPickList };

// The columns grid: one header row and one row per select item of a union
// sub-query's select list. It keeps no data of its own: cells are read through the
// items' getters and written through their setters, announced by the component's
// OnGridCellChanging and OnGridCellChanged.
//
// The grid speaks in grid coordinates as the component's events do: column 0 is the
// row marker column and, when the toolbar is shown, column 1 the toolbar column (both
// drawn by the vertical header), row 0 is the header row and row r shows item r - 1.
class TVorlexSelectListControl : public QTableView, public IvxDropTarget {
  Q_OBJECT
public:
  TVorlexSelectListControl(TvxSelectList* selectList, QWidget* parent);
  ~TVorlexSelectListControl() override;

  TvxSelectList* SelectList() const { return FSelectList; }
  DaderEngine* Component() const;
  // Runs a gesture's work; an error reaches the user as a message instead of leaving
  // through the event loop.
  static void Guarded(DaderEngine* component, const std::function<void()>& work);
  TvxSelectListOptions* Options() const;
  // The adapter the model knows the grid by; the sender of the grid's events.
  IvxSelectListControl* Control() const { return FControl; }
  void SetControl(IvxSelectListControl* control) { FControl = control; }
  // The select list took its control down; until Qt frees the grid, its timers find no
  // select list (and no options) instead of a freed one.
  void ReleaseSelectList()
  {
    FSelectList = nullptr;
    FControl = nullptr;
  }

  // ---- What the model asks ----
  int GetCurrentRow() const { return Row() - 1; }
  void SetCurrentRow(int index) { MoveCurrent(Col(), index + 1); }
  int GetCurrentCol() const { return Col() - FixedCols(); }
  void SetCurrentCol(int index) { MoveCurrent(index + FixedCols(), Row()); }
  void FillList();
  void UpdateControlVisualParams();
  // Widths of Select, Expression, Aggregate, Alias, SortType, SortOrder, Grouping,
  // GroupingType and ConditionsType, in that order; a hidden kind reports its default.
  std::vector<int> GetGeneralColumnsWidth() const;
  void SetGeneralColumnsWidth(const std::vector<int>& widths);
  std::vector<int> GetConditionsColumnsWidth() const;
  void SetConditionsColumnsWidth(const std::vector<int>& widths);

  // ---- Grid geometry ----
  int FixedCols() const { return FFixedCols; }
  int ColCount() const;
  int RowCount() const;
  int Col() const;
  int Row() const;
  // Makes (col, row) the current cell; the editor follows.
  void MoveCurrent(int col, int row);
  int ColumnOfKind(TVorlexSelectListControlColumn kind) const { return FColumnOfKind[kind]; }
  int ConditionsColumnCount() const { return FConditionsColumnCount; }
  int LastConditionsColumn() const { return FLastConditionsColumn; }
  bool IsConditionsColumn(int col) const;
  // The kind shown in a column; slcConditions for every criteria column; false for a
  // fixed column or one beyond the grid.
  bool KindOfColumn(int col, TVorlexSelectListControlColumn& kind) const;
  // The cell's rectangle in the viewport; empty for a fixed column or the header row.
  QRect CellRect(int col, int row) const;
  int ToolbarButtonSize() const { return FToolbarButtonSize; }
  int ToolbarColumnWidth() const;

  // ---- Cells ----
  TvxSelectItem* MyGetSelectItemForRow(int row) const;
  int MyGetRowForSelectItem(const TvxSelectItem* item) const;
  QString MyGetCellText(int col, int row) const;
  bool MyCanEditCell(int col, int row) const;
  TvxEditStyle MyGetEditStyle(int col, int row) const;
  void MyGetPickListForCell(int col, int row, QStringList& list) const;
  // Applies a typed text with the component's changing and changed events.
  void MySetEditText(int col, int row, const QString& text);
  // The user's text for the cell; the column widens when the text does not fit.
  void SetEditText(int col, int row, const QString& text);
  // Typing is refused (the cell is set through the custom builder only).
  bool IsEditLimited(int col, int row) const;
  // The check box of a Select or Grouping cell, in the viewport.
  QRect CheckBoxRect(int col, int row) const;
  static QSize CheckSize();

  // ---- Selection of rows ----
  void SetSelectedItem(TvxSelectItem* item);
  void AddSelectedItem(TvxSelectItem* item);
  void SetSelectedItems(const std::vector<TvxSelectItem*>& items);
  int SelectedItemsCount() const { return int(FSelectedItems.size()); }
  bool IsItemSelected(const TvxSelectItem* item) const;
  bool IsItemFocused(const TvxSelectItem* item) const;

  TColor AlternateRowColor() const { return FAlternateRowColor; }
  void SetAlternateRowColor(TColor value);

  // ---- The editor ----
  // Null before the first edit.
  TVorlexSelectListInplaceEdit* GetInplaceEditor() const;
  void EditorCreated(TVorlexSelectListInplaceEdit* editor);
  // Applies what is typed in the editor, as leaving the grid does.
  void AcceptEdit();
  // Re-runs the cell selection of the current cell and shows its editor.
  void SelectCurrentCell();
  // After a change made outside the grid: focus and editor back on the current cell.
  void TakeFocusAndShowEditor();

  // ---- Gestures the headers forward ----
  void ToggleCheck(int col, int row);
  void HeaderGroupingClick();
  bool HeaderGroupingEnabled() const;
  bool HeaderGroupingChecked() const;
  // Reorders the rows after the row from was dragged onto row to (selected rows move as a block).
  void RowMoved(int from, int to);
  void CalcColumnWidthByContent(int col);
  // Once, when the grid is first shown with texts in its rows: widens (never narrows)
  // the columns whose texts do not fit, each to at most a third of the grid. Widths the
  // user sets afterwards are kept.
  void FitColumnsToContent();
  // Widens the columns whose header text does not fit (a longer translation, a larger font).
  void FitColumnsToHeaders();
  void ColumnWidthsChanged();

  // ---- In-application drops ----
  bool DragOver(const TvxDragPayload& payload, const QPoint& pos) override;
  void DragDrop(const TvxDragPayload& payload, const QPoint& pos) override;

  // The grid row under a point of the grid widget; 0 over the header, -1 outside the rows.
  int RowAtGridPoint(const QPoint& pos) const;

protected:
  void updateGeometries() override;
  void showEvent(QShowEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

private:
  friend class TvxSelectListGridModel;
  void ApplySelection(int row, Qt::KeyboardModifiers modifiers);
  void InvalidateSelectedMarkers();
  void UpdateDefaultRowHeight();
  void ReopenEditor();
  bool AcceptsTextDrop(const QMimeData* data) const;
  void RunRowCommand(int key);
  void PlaceToolbarShowButton();
  int DefaultWidth(TVorlexSelectListControlColumn kind) const;
  // The width that shows every cell text of the column whole; 0 when it has none.
  int ContentWidth(int col) const;
  // A column of that kind as wide as needs be for a text of the width given.
  int TextColumnWidth(TVorlexSelectListControlColumn kind, int widest) const;
  void PostFitColumnsToContent();

  TvxSelectList* FSelectList;
  IvxSelectListControl* FControl = nullptr;
  TvxSelectListGridModel* FModel;
  TvxSelectListGridDelegate* FDelegate;
  TvxSelectListFixedColumns* FFixedColumns;
  TvxSelectListHeader* FHeader;
  QToolButton* FToolbarShowButton = nullptr;
  QPointer<QWidget> FEditorWidget;
  TVorlexSelectListInplaceEdit* FEditorPtr = nullptr;

  static constexpr int kMinConditionsColumns = 4;
  std::vector<TVorlexSelectListControlColumn> FVisibleKinds;
  int FConditionsColumnCount = 0;
  std::array<int, 10> FColumnOfKind{};
  int FLastConditionsColumn = -1;
  int FFixedCols = 1;
  int FToolbarButtonSize = 0;
  TColor FAlternateRowColor = clNone;
  std::vector<TvxSelectItem*> FSelectedItems;
  int FAnchorRow = -1;
  // The modifiers of the input event that moved the current cell.
  Qt::KeyboardModifiers FMoveModifiers;
  bool FReopenPosted = false;
  bool FFilling = false;
  bool FContentFitted = false;
  bool FContentFitPosted = false;
};

} // namespace vx
