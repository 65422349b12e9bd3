/*
 * Shows a query's select list as an editable grid, one row per item, and turns the user's edits,
 * clicks, keys and drops into calls on the items. Cells are addressed in grid coordinates, where
 * row 0 is the header and the fixed columns at the left are counted; the model starts at the first
 * item and the first data column. FillList rebuilds columns, widths, current cell and selection
 * from the select list, and the other methods rely on the column map it leaves. Work that must
 * wait until a change has returned, such as reopening the editor or fitting widths, is posted to
 * the event loop.
 */
#include "designer/grid/TVorlexSelectListControl.h"

#include "core/base/VxException.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastToken.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "designer/VxVisuals.h"
#include "designer/frame/TVorlex.h"
#include "designer/grid/TVorlexSelectListInplaceEdit.h"
#include "designer/grid/TvxSelectListGridParts.h"
#include "metadata/TvxMetadataField.h"
#include "model/IvxUserInteraction.h"
#include "model/TvxDatasource.h"
#include "model/TvxSelectItem.h"
#include "model/TvxSelectList.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"
#include "model/options/TvxFieldsListOptions.h"
#include "model/options/TvxSelectListOptions.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace vx {

namespace {

// The fixed order of the columns.
constexpr TVorlexSelectListControlColumn kColumnOrder[] = {
    slcSelect,    slcExpression, slcAlias,        slcSortType,       slcSortOrder,
    slcAggregate, slcGrouping,   slcGroupingType, slcConditionsType, slcConditions};

// The set is a bit mask with one bit per column item, so several columns can be switched on
// together.
bool HasColumnOption(TvxAffectedColumns set, TvxAffectedColumnsItems item)
{
  return (set & AffectedColumnBit(item)) != 0;
}

} // namespace

// Builds the model, delegate and both headers before any setting that uses them. The grid has no
// columns of a known kind until FillList has run.
TVorlexSelectListControl::TVorlexSelectListControl(TvxSelectList* selectList, QWidget* parent)
    : QTableView(parent), FSelectList(selectList)
{
  // -1 marks a kind without a column; lookups made before the first FillList then find nothing
  // instead of column 0.
  FColumnOfKind.fill(-1);
  FModel = new TvxSelectListGridModel(this);
  FDelegate = new TvxSelectListGridDelegate(this);
  FFixedColumns = new TvxSelectListFixedColumns(this);
  FHeader = new TvxSelectListHeader(this);
  setVerticalHeader(FFixedColumns);
  setHorizontalHeader(FHeader);
  setModel(FModel);
  setItemDelegate(FDelegate);
  // The view's own selection is off because selected rows are kept as items in FSelectedItems,
  // which survives a rebuild of the model.
  setSelectionMode(QAbstractItemView::NoSelection);
  // Moving to a cell opens its editor at once, without a further click or key.
  setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::AnyKeyPressed);
  setTabKeyNavigation(true);
  setFrameShape(QFrame::NoFrame);
  setCornerButtonEnabled(false);
  setWordWrap(false);
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  // The button over the marker column's header shows and hides the toolbar column.
  FToolbarShowButton = new QToolButton(this);
  FToolbarShowButton->setObjectName(QStringLiteral("ToolbarShowButton"));
  FToolbarShowButton->setAutoRaise(true);
  // Without a focus policy of its own the button leaves the keyboard focus, and so an open editor,
  // where it was.
  FToolbarShowButton->setFocusPolicy(Qt::NoFocus);
  connect(FToolbarShowButton, &QToolButton::clicked, this, [this] {
    if (TvxSelectListOptions* options = Options())
      options->SetShowToolbarColumn(!options->ShowToolbarColumn());
    // The component re-applies options only through its host; the grid follows at once.
    FillList();
  });
  UpdateDefaultRowHeight();
  // A parent without a layout will not size the grid, so it takes the parent's present size.
  if (parent && parent->layout() == nullptr)
    resize(parent->size());
}

TVorlexSelectListControl::~TVorlexSelectListControl() = default;

// Runs work and shows a std::exception to the user as an error message, or logs it when there is
// no component or no interaction object. Event handlers use it because Qt does not support
// exceptions passing through its event loop. Exceptions of other types are not caught.
void TVorlexSelectListControl::Guarded(DaderEngine* component, const std::function<void()>& work)
{
  try {
    work();
  } catch (const std::exception& e) {
    const QString text = QString::fromUtf8(e.what());
    if (component && component->UserInteraction())
      component->UserInteraction()->ShowMessage(TvxMessageKind::mkError, QString(), text);
    else
      qWarning("%s", qPrintable(text));
  }
}

TVorlexSelectListInplaceEdit* TVorlexSelectListControl::GetInplaceEditor() const
{
  // FEditorWidget decides whether an editor exists; FEditorPtr only supplies the typed pointer,
  // and EditorCreated sets both together.
  return FEditorWidget ? FEditorPtr : nullptr;
}

void TVorlexSelectListControl::AcceptEdit()
{
  // A discarded editor is on its way out, and its text must not be written to the item again.
  if (TVorlexSelectListInplaceEdit* editor = GetInplaceEditor(); editor && !editor->IsDiscarded())
    editor->CommitEdit();
}

void TVorlexSelectListControl::EditorCreated(TVorlexSelectListInplaceEdit* editor)
{
  FEditorWidget = editor;
  FEditorPtr = editor;
}

DaderEngine* TVorlexSelectListControl::Component() const
{
  // A grid without a select list has no component, and callers treat null as "no options and no
  // events".
  return FSelectList ? FSelectList->Component() : nullptr;
}

TvxSelectListOptions* TVorlexSelectListControl::Options() const
{
  DaderEngine* component = Component();
  return component ? component->SelectListOptions() : nullptr;
}

// ---- Geometry ----------------------------------------------------------------------------

int TVorlexSelectListControl::ColCount() const
{
  // Counts the fixed columns too, so with one fixed and 12 model columns the result is 13 and the
  // last valid column is 12.
  return FFixedCols + FModel->columnCount();
}

int TVorlexSelectListControl::RowCount() const
{
  // The header counts as row 0, so an empty list gives 1 and loops over items run from 1 to
  // RowCount() - 1.
  return FModel->rowCount() + 1;
}

int TVorlexSelectListControl::Col() const
{
  const QModelIndex current = currentIndex();
  // Without a current cell the answer is the first data column, not -1; test currentIndex() where
  // the difference matters.
  return current.isValid() ? current.column() + FFixedCols : FFixedCols;
}

int TVorlexSelectListControl::Row() const
{
  const QModelIndex current = currentIndex();
  // Answers 1 without a current cell, even for an empty list. MyGetSelectItemForRow then gives
  // null, which callers check.
  return current.isValid() ? current.row() + 1 : 1;
}

// Takes grid coordinates. With one fixed column, column 3 and row 2 become model column 2 and
// model row 1. Cells outside the model are ignored.
void TVorlexSelectListControl::MoveCurrent(int col, int row)
{
  const QModelIndex index = FModel->index(row - 1, col - FFixedCols);
  if (!index.isValid())
    return;
  // Setting the same index again raises no currentChanged, so the editor that a move would open
  // has to be opened here.
  if (index == currentIndex()) {
    if (!GetInplaceEditor() && MyCanEditCell(col, row) && isVisible())
      edit(index);
    return;
  }
  setCurrentIndex(index);
}

bool TVorlexSelectListControl::IsConditionsColumn(int col) const
{
  // The criteria kind covers a run of columns: the map holds the first one and
  // FLastConditionsColumn the last.
  const int first = FColumnOfKind[slcConditions];
  return first >= 0 && col >= first && col <= FLastConditionsColumn;
}

// Finds the kind shown at a grid column. It returns false and leaves kind untouched for the fixed
// columns and for columns past the end. Criteria are tested first because the map knows only their
// first column.
bool TVorlexSelectListControl::KindOfColumn(int col, TVorlexSelectListControlColumn& kind) const
{
  if (IsConditionsColumn(col)) {
    kind = slcConditions;
    return true;
  }
  // Hidden kinds are stored as -1; the test for col >= 0 keeps a column of -1 from matching one of
  // them.
  for (int k = 0; k < int(FColumnOfKind.size()); ++k)
    if (FColumnOfKind[size_t(k)] == col && col >= 0) {
      kind = TVorlexSelectListControlColumn(k);
      return true;
    }
  return false;
}

QRect TVorlexSelectListControl::CellRect(int col, int row) const
{
  return visualRect(FModel->index(row - 1, col - FFixedCols));
}

int TVorlexSelectListControl::ToolbarColumnWidth() const
{
  // The full toolbar has four buttons, the short one only the delete button, each with two pixels
  // to spare. With a button size of 22 the widths are 90 and 24; with both options off the column
  // has no width.
  TvxSelectListOptions* options = Options();
  if (!options)
    return 0;
  if (options->ShowToolbarColumn())
    return 4 * FToolbarButtonSize + 2;
  if (options->ToolbarDeleteAlwaysVisible())
    return FToolbarButtonSize + 2;
  return 0;
}

QSize TVorlexSelectListControl::CheckSize()
{
  QStyle* style = QApplication::style();
  return {style->pixelMetric(QStyle::PM_IndicatorWidth), style->pixelMetric(QStyle::PM_IndicatorHeight)};
}

QRect TVorlexSelectListControl::CheckBoxRect(int col, int row) const
{
  // Centres the box in the cell with whole-number division: a 13 pixel box in a cell 50 wide
  // starts 18 pixels from its left edge.
  const QRect cell = CellRect(col, row);
  const QSize size = CheckSize();
  return QRect(cell.left() + (cell.width() - size.width()) / 2,
               cell.top() + (cell.height() - size.height()) / 2, size.width(), size.height());
}

// Takes a point in the grid's own coordinates and looks only at its height. The result is 0 above
// the first visible row's area, -1 below the last row and otherwise the row counted from 1.
int TVorlexSelectListControl::RowAtGridPoint(const QPoint& pos) const
{
  const QPoint inViewport = viewport()->mapFrom(this, pos);
  if (inViewport.y() < 0)
    return 0;
  const int row = rowAt(inViewport.y());
  return row < 0 ? -1 : row + 1;
}

void TVorlexSelectListControl::UpdateDefaultRowHeight()
{
  // Derives all vertical sizes from the font, so it has to run again after a font change. A font
  // 16 pixels high gives rows and header of 23 and toolbar buttons of 22.
  const int height = QFontMetrics(font()).height() + 7;
  FToolbarButtonSize = height - 1;
  FFixedColumns->setDefaultSectionSize(height);
  FFixedColumns->setMinimumSectionSize(height);
  FHeader->setFixedHeight(height);
}

// ---- Rebuild -----------------------------------------------------------------------------

int TVorlexSelectListControl::DefaultWidth(TVorlexSelectListControlColumn kind) const
{
  // Without options each kind falls back to 80 pixels.
  TvxSelectListOptions* o = Options();
  if (!o)
    return 80;
  switch (kind) {
  case slcSelect:
    return o->SelectColumnWidth();
  case slcExpression:
    return o->ExpressionColumnWidth();
  case slcAggregate:
    return o->AggregateColumnWidth();
  case slcAlias:
    return o->AliasColumnWidth();
  case slcSortType:
    return o->SortTypeColumnWidth();
  case slcSortOrder:
    return o->SortOrderColumnWidth();
  case slcGrouping:
    return o->GroupingColumnWidth();
  case slcGroupingType:
    return o->GroupingTypeColumnWidth();
  case slcConditionsType:
    return o->ConditionsTypeColumnWidth();
  case slcConditions:
    return o->ConditionsColumnWidth();
  }
  return 80;
}

// Rebuilds the grid from the select list. The steps depend on their order: old widths and the
// current cell are read through the old column map, then the map is replaced, the model reshaped,
// and widths, current cell and selection are put back.
void TVorlexSelectListControl::FillList()
{
  // FFilling stops a nested rebuild when setting the current cell or the sizes calls back into the
  // grid.
  if (!FSelectList || FFilling)
    return;
  FFilling = true;
  TvxSelectListOptions* options = Options();
  int col = Col();
  const int row = Row();

  // Widths the user dragged survive the rebuild.
  std::array<int, 10> widths{};
  // Defaults come first, so kinds that were hidden, and all kinds on the first fill, still have a
  // width.
  for (int k = 0; k < 10; ++k)
    widths[size_t(k)] = DefaultWidth(TVorlexSelectListControlColumn(k));
  std::vector<int> conditionWidths;
  // FVisibleKinds and the column map still describe the old layout here; reading after they are
  // replaced would pair widths with the wrong columns.
  for (TVorlexSelectListControlColumn kind : FVisibleKinds) {
    const int c = FColumnOfKind[kind];
    if (kind == slcConditions) {
      for (int j = c; j <= FLastConditionsColumn; ++j)
        conditionWidths.push_back(columnWidth(j - FFixedCols));
    } else if (c >= 0)
      widths[kind] = columnWidth(c - FFixedCols);
  }

  int maxConditions = 0;
  // One column more than the longest list of criteria leaves room to type another: an item with 6
  // criteria asks for 7 columns, as long as the minimum is not larger.
  for (int i = 0; i < FSelectList->GetCount(); ++i)
    maxConditions = std::max(maxConditions, FSelectList->GetItems(i)->GetConditionsCount());
  FConditionsColumnCount = std::max(kMinConditionsColumns, maxConditions + 1);

  // In the MS style the grouping type column stands in for aggregate, grouping and criteria type.
  // Otherwise the grouping type is hidden, and the criteria type shows only when the query groups.
  std::vector<TVorlexSelectListControlColumn> hidden;
  if (options && options->UseMSStyleGrouping())
    hidden = {slcAggregate, slcGrouping, slcConditionsType};
  else if (FSelectList->IsDaderWithGrouping())
    hidden = {slcGroupingType};
  else
    hidden = {slcGroupingType, slcConditionsType};
  std::vector<TVorlexSelectListControlColumn> visible;
  for (TVorlexSelectListControlColumn kind : kColumnOrder)
    if (std::find(hidden.begin(), hidden.end(), kind) == hidden.end())
      visible.push_back(kind);
  // The column count alone would not reveal a change: 9 kinds with 4 criteria columns and 8 kinds
  // with 5 both make 12 model columns. Reshape is therefore told separately.
  const bool kindsChanged = visible != FVisibleKinds;
  FVisibleKinds = visible;

  FColumnOfKind.fill(-1);
  const int fixedCols =
      options && (options->ShowToolbarColumn() || options->ToolbarDeleteAlwaysVisible()) ? 2 : 1;
  // Keeps the same model column when the toolbar column comes or goes: going from one fixed column
  // to two, grid column 3 becomes 4, and both mean model column 2.
  col += fixedCols - FFixedCols;
  FFixedCols = fixedCols;
  // Numbers the visible kinds from left to right. With one fixed column and neither grouping nor
  // the MS style, select is 1, expression 2 and the first criteria column 8.
  int c = FFixedCols;
  for (TVorlexSelectListControlColumn kind : FVisibleKinds)
    FColumnOfKind[kind] = c++;
  // Criteria come last in kColumnOrder and are never hidden, so the extra criteria columns can run
  // on to the right without touching another kind.
  const int firstConditions = FColumnOfKind[slcConditions];
  FLastConditionsColumn = firstConditions + FConditionsColumnCount - 1;

  // The criteria kind is counted once among the visible kinds, hence the - 1 before its real
  // number of columns is added: 8 kinds and 5 criteria columns give 12.
  FModel->Reshape(FSelectList->GetCount(), int(FVisibleKinds.size()) - 1 + FConditionsColumnCount,
                  kindsChanged);

  for (TVorlexSelectListControlColumn kind : FVisibleKinds)
    if (kind != slcConditions)
      setColumnWidth(FColumnOfKind[kind] - FFixedCols, widths[kind]);
  // Criteria columns keep their widths by position; columns that are new since the last fill get
  // the default.
  for (int j = 0; j < FConditionsColumnCount; ++j)
    setColumnWidth(firstConditions - FFixedCols + j, size_t(j) < conditionWidths.size()
                                                         ? conditionWidths[size_t(j)]
                                                         : DefaultWidth(slcConditions));

  // Goes back to the former cell if it still exists. Otherwise, when the view has no current cell
  // but there are rows, it takes the expression column of the nearest row: row 5 in a list cut to
  // 3 items becomes row 3.
  if (col < ColCount() && row < RowCount() && col >= FFixedCols)
    setCurrentIndex(FModel->index(row - 1, col - FFixedCols));
  else if (!currentIndex().isValid() && RowCount() > 1)
    setCurrentIndex(
        FModel->index(std::min(row, RowCount() - 1) - 1, FColumnOfKind[slcExpression] - FFixedCols));
  // currentChanged leaves the selection alone while FFilling is set, so the current row is
  // selected here; a selection that already holds it is kept.
  if (TvxSelectItem* item = MyGetSelectItemForRow(Row()); item && !IsItemSelected(item))
    SetSelectedItem(item);
  // Rows that are gone leave the selection.
  std::erase_if(FSelectedItems, [this](TvxSelectItem* item) { return MyGetRowForSelectItem(item) < 0; });

  // The toolbar width may have changed with the options, so the row header is sized at each fill.
  FFixedColumns->setFixedWidth(TvxSelectListFixedColumns::kMarkerWidth + ToolbarColumnWidth());
  // Places the toolbar's show button too.
  updateGeometries();
  viewport()->update();
  FFixedColumns->viewport()->update();
  FHeader->viewport()->update();
  FFilling = false;

  // An editor still open on the current cell is refreshed in place, which keeps the focus in it;
  // in other cases a new one is opened later.
  if (GetInplaceEditor() && !GetInplaceEditor()->IsDiscarded() && GetInplaceEditor()->Col() == Col() &&
      GetInplaceEditor()->Row() == Row())
    GetInplaceEditor()->UpdateContents();
  else
    ReopenEditor();
  if (isVisible())
    PostFitColumnsToContent();
}

void TVorlexSelectListControl::ReopenEditor()
{
  // Several rebuilds in a row lead to a single posted call.
  if (FReopenPosted)
    return;
  FReopenPosted = true;
  // After the change that rebuilt the grid has returned: the view may be inside the
  // commit of the editor it just closed.
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Everything is tested again here, because the current cell, the visibility and the editor
        // may have changed since the call was posted. Qt drops the call if the grid is destroyed
        // first.
        FReopenPosted = false;
        const QModelIndex current = currentIndex();
        if (current.isValid() && isVisible() && (!GetInplaceEditor() || GetInplaceEditor()->IsDiscarded()) &&
            MyCanEditCell(Col(), Row()))
          edit(current);
      },
      Qt::QueuedConnection);
}

// Applies font, colours, tab handling and options from the component. It does nothing while the
// columns pane is hidden, so it has to be called again once the pane is shown.
void TVorlexSelectListControl::UpdateControlVisualParams()
{
  DaderEngine* component = Component();
  if (!component || !component->ColumnsPaneVisible())
    return;
  setFont(FontFromSettings(component->GridFont(), QApplication::font()));
  // Must follow setFont, since the heights are measured from the new font.
  UpdateDefaultRowHeight();
  if (component->GridColor() != clWindow && component->GridColor() != clNone) {
    const auto value = std::uint32_t(component->GridColor());
    // Only values with an empty top byte are plain colours. Red is in the lowest byte: 0x00FF8040
    // gives red 64, green 128 and blue 255.
    if ((value & 0xFF000000u) == 0) {
      QPalette p = palette();
      p.setColor(QPalette::Base,
                 QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF)));
      setPalette(p);
    }
  }
  SetAlternateRowColor(component->GridAlternateRowColor());
  setTabKeyNavigation(Options() && Options()->AcceptTabs());
  // FillList sets the columns and their widths first; fitting to the headers then only widens what
  // is too narrow.
  FillList();
  FitColumnsToHeaders();
}

// Lists a width for each kind from slcSelect to slcConditionsType, shown or not, so the length of
// the result does not depend on the layout. Hidden kinds report their default width; criteria
// columns have a list of their own.
std::vector<int> TVorlexSelectListControl::GetGeneralColumnsWidth() const
{
  std::vector<int> widths;
  for (int k = slcSelect; k <= slcConditionsType; ++k) {
    const int col = FColumnOfKind[size_t(k)];
    widths.push_back(col >= 0 ? columnWidth(col - FFixedCols)
                              : DefaultWidth(TVorlexSelectListControlColumn(k)));
  }
  return widths;
}

void TVorlexSelectListControl::SetGeneralColumnsWidth(const std::vector<int>& widths)
{
  // A short list sets only the first kinds, and entries for hidden kinds are skipped.
  for (int k = slcSelect; k <= slcConditionsType && size_t(k) < widths.size(); ++k)
    if (const int col = FColumnOfKind[size_t(k)]; col >= 0)
      setColumnWidth(col - FFixedCols, widths[size_t(k)]);
}

std::vector<int> TVorlexSelectListControl::GetConditionsColumnsWidth() const
{
  std::vector<int> widths;
  // Before the first fill the first criteria column is -1, the loop does not start and the list is
  // empty.
  for (int j = FColumnOfKind[slcConditions]; j >= 0 && j <= FLastConditionsColumn; ++j)
    widths.push_back(columnWidth(j - FFixedCols));
  return widths;
}

void TVorlexSelectListControl::SetConditionsColumnsWidth(const std::vector<int>& widths)
{
  const int first = FColumnOfKind[slcConditions];
  // Entries beyond the present number of criteria columns are ignored, and columns beyond the list
  // keep their widths.
  for (int j = 0; first >= 0 && j < FConditionsColumnCount && size_t(j) < widths.size(); ++j)
    setColumnWidth(first + j - FFixedCols, widths[size_t(j)]);
}

// ---- Cells -------------------------------------------------------------------------------

TvxSelectItem* TVorlexSelectListControl::MyGetSelectItemForRow(int row) const
{
  // The header row, negative rows and rows past the end all give null, so callers can pass any row
  // and test only the result.
  if (!FSelectList || row <= 0 || row > FSelectList->GetCount())
    return nullptr;
  return FSelectList->GetItems(row - 1);
}

int TVorlexSelectListControl::MyGetRowForSelectItem(const TvxSelectItem* item) const
{
  // The inverse of MyGetSelectItemForRow: the first item is row 1, and an item that is not in the
  // list gives -1.
  const int index = FSelectList ? FSelectList->IndexOf(item) : -1;
  return index < 0 ? -1 : index + 1;
}

// Gives the text of any cell, with row 0 as the header caption. Widths are measured with it and
// edits are compared against it, so it must return what the user sees.
QString TVorlexSelectListControl::MyGetCellText(int col, int row) const
{
  TVorlexSelectListControlColumn kind = slcExpression;
  if (!KindOfColumn(col, kind))
    return {};
  if (row == 0) {
    switch (kind) {
    case slcSelect:
      return LocalizedMessage(vxRDGCSelect);
    case slcExpression:
      return LocalizedMessage(vxRDGCExpression);
    case slcAlias:
      return LocalizedMessage(vxRDGCAlias);
    case slcSortType:
      return LocalizedMessage(vxRDGCSortType);
    case slcSortOrder:
      return LocalizedMessage(vxRDGCSortOrder);
    case slcGrouping:
      return LocalizedMessage(vxRDGCGrouping);
    case slcGroupingType:
      return LocalizedMessage(vxRDGCGroupBy);
    case slcAggregate:
      return LocalizedMessage(vxRDGCAggregate);
    case slcConditionsType:
      return LocalizedMessage(vxRDGCCriteriaType);
    case slcConditions:
      // The first criteria column has its own caption; the ones to its right are alternatives and
      // share the "or" caption.
      return LocalizedMessage(col == FColumnOfKind[slcConditions] ? vxRDGCCriteria : vxRDGCOr);
    }
    return {};
  }
  TvxSelectItem* item = MyGetSelectItemForRow(row);
  if (!item)
    return {};
  switch (kind) {
  // These columns show a check box instead of text.
  case slcSelect:
  case slcGrouping:
    return {};
  case slcExpression:
    return item->GetExpressionString();
  case slcAggregate:
    return item->GetAggregateString();
  case slcAlias:
    return item->GetAliasString();
  case slcSortType:
    return item->GetSortTypeString();
  case slcSortOrder:
    return item->GetSortOrderString();
  case slcGroupingType:
    return item->GetGroupingTypeString();
  case slcConditionsType:
    // An item that cannot have criteria shows no type, whatever value it holds.
    if (!item->IsSupportConditions())
      return {};
    switch (item->ConditionsType()) {
    case ctWhere:
      return LocalizedMessage(vxRDConditionsTypeWhere);
    case ctHaving:
      return LocalizedMessage(vxRDConditionsTypeHaving);
    default:
      return {};
    }
  case slcConditions:
    // Criteria are counted from 0 at the first criteria column, so with that column at 8, column
    // 10 is criterion 2.
    return item->GetConditionString(col - FColumnOfKind[slcConditions]);
  }
  return {};
}

// Decides whether a text editor may open in a cell. Check box columns answer false because
// ToggleCheck changes them.
bool TVorlexSelectListControl::MyCanEditCell(int col, int row) const
{
  TvxSelectItem* item = MyGetSelectItemForRow(row);
  TVorlexSelectListControlColumn kind = slcExpression;
  if (!item || !KindOfColumn(col, kind))
    return false;
  switch (kind) {
  case slcSelect:
  case slcGrouping:
    return false;
  case slcExpression:
    // Editable even without an expression: this is how an empty row gets its first one, which most
    // other columns require.
    return true;
  case slcAlias:
    return item->IsSupportsAlias();
  case slcSortType:
  case slcSortOrder:
    return item->IsCanSort();
  case slcGroupingType:
    return item->HasExpression();
  case slcAggregate:
    // An aggregate that is already set can be changed, but an expression that is itself aggregated
    // cannot be given one on top.
    return item->HasExpression() && (item->Aggregate() || !item->IsAggregatedExpression());
  case slcConditionsType:
  case slcConditions:
    return item->HasExpression() && item->IsSupportConditions();
  }
  return false;
}

// Only the expression and criteria columns can be limited, each by its own bit in the options.
// Other columns, rows without an item and a grid without options answer false.
bool TVorlexSelectListControl::IsEditLimited(int col, int row) const
{
  TvxSelectListOptions* options = Options();
  TVorlexSelectListControlColumn kind = slcExpression;
  if (!options || !MyGetSelectItemForRow(row) || !KindOfColumn(col, kind))
    return false;
  if (kind == slcExpression)
    return HasColumnOption(options->DisableDirectEditingIn(), vxColumnExpressions);
  if (kind == slcConditions)
    return HasColumnOption(options->DisableDirectEditingIn(), vxColumnConditions);
  return false;
}

TvxEditStyle TVorlexSelectListControl::MyGetEditStyle(int col, int row) const
{
  TvxSelectItem* item = MyGetSelectItemForRow(row);
  TVorlexSelectListControlColumn kind = slcExpression;
  if (!item || !KindOfColumn(col, kind))
    return esSimple;
  DaderEngine* component = Component();
  const TvxAffectedColumns builder = Options() ? Options()->UseCustomExpressionVavezar() : 0;
  // The builder needs both the option for the column and an assigned handler; with either missing
  // the usual editor is used.
  const bool builderAssigned = component && component->OnCustomExpressionVavezar;
  switch (kind) {
  case slcExpression:
    // An expression containing a subquery gets the ellipsis button too, even without a custom
    // builder.
    if ((HasColumnOption(builder, vxColumnExpressions) && builderAssigned) ||
        (item->Expression() && item->GetSubqueriesCountByRootNode(item->Expression()) > 0))
      return esEllipsis;
    return esPickList;
  case slcAggregate:
  case slcSortType:
  case slcSortOrder:
  case slcGroupingType:
  case slcConditionsType:
    return esPickList;
  case slcConditions: {
    // A logical expression can only be compared with true or false, so the short list wins over
    // the custom builder here.
    auto* expression = dynamic_cast<TSQLExpressionItem*>(item->Expression());
    if (expression && expression->IsLogical())
      return esPickList;
    const int index = col - FColumnOfKind[slcConditions];
    if (HasColumnOption(builder, vxColumnConditions) && builderAssigned)
      return esEllipsis;
    // The spare column at the end has no criterion yet, so the index is checked before the
    // criterion is fetched.
    if (index < item->GetConditionsCount() && item->GetASTCondition(index) &&
        item->GetSubqueriesCountByRootNode(item->GetASTCondition(index)) > 0)
      return esEllipsis;
    return esSimple;
  }
  default:
    return esSimple;
  }
}

// Fills list with the choices for a cell. It is emptied first, so a cell without choices, a
// missing item or a missing component leaves an empty list.
void TVorlexSelectListControl::MyGetPickListForCell(int col, int row, QStringList& list) const
{
  list.clear();
  TvxSelectItem* item = MyGetSelectItemForRow(row);
  TVorlexSelectListControlColumn kind = slcExpression;
  DaderEngine* component = Component();
  if (!item || !component || !KindOfColumn(col, kind))
    return;
  TvxBaseSyntaxProvider* provider = component->SyntaxProvider();
  switch (kind) {
  case slcExpression: {
    TvxUnionSubDader* unionSubDader = FSelectList->UnionSubDader();
    if (!unionSubDader)
      return;
    // The asterisk entry needs two conditions: the options do not hide it, and the syntax
    // provider, if there is one, supports selecting all fields of a table.
    const bool asterisk =
        !(component->FieldsListOptions() && component->FieldsListOptions()->HideAsteriskItem()) &&
        (!provider || provider->IsSupportAllTableFieldsSelection());
    auto* vavezar = item->SQLContext()->SQLVavezarExpression();
    // Each datasource contributes its asterisk entry and then its fields, all prefixed with the
    // datasource's name in the query. A datasource without a field list adds at most the asterisk.
    for (TvxDatasource* datasource : unionSubDader->GetDatasources()) {
      const QString name = datasource->GetNameInDader();
      if (asterisk)
        list << name + QStringLiteral(".*");
      TvxMetadataFieldsList* fields = datasource->GetFields();
      for (int i = 0; fields && i < fields->Count(); ++i) {
        TvxMetadataField* field = fields->Items(i);
        QString fieldText;
        // The alternative name is used only when the component asks for it and the field has one;
        // otherwise the real name is listed.
        if (component->UseAltNames() && !field->GetAltName().isEmpty())
          fieldText = field->AltNameId()->SimpleSQL(vavezar);
        else if (field->Name())
          fieldText = field->Name()->SimpleSQL(vavezar);
        list << name + QLatin1Char('.') + fieldText;
      }
    }
    return;
  }
  case slcSortType: {
    const QString ascending = LocalizedMessage(vxRDSortTypeAscending);
    const QString descending = LocalizedMessage(vxRDSortTypeDescending);
    // The empty first entry lets the user pick no sorting. With null ordering the list grows from
    // three entries to seven.
    list << QString() << ascending << descending;
    if (provider && provider->IsSupportNullOrdering() && Options() &&
        Options()->ShowNullOrderingInSortTypeColumn())
      list << ascending + QStringLiteral(" Nulls First") << ascending + QStringLiteral(" Nulls Last")
           << descending + QStringLiteral(" Nulls First") << descending + QStringLiteral(" Nulls Last");
    return;
  }
  case slcSortOrder: {
    int count = FSelectList->GetOrderByItemsCount();
    // An unsorted item would become one more sorted item, so it is offered an extra position: with
    // two sorted items it sees 1 to 3, while a sorted one sees 1 and 2.
    if (item->SortType() == stNone)
      ++count;
    for (int i = 1; i <= count; ++i)
      list << QString::number(i);
    return;
  }
  case slcGroupingType:
    list = item->GetGroupingTypeStringList();
    return;
  case slcAggregate:
    list = item->GetAggregateStringList();
    return;
  case slcConditionsType:
    list << LocalizedMessage(vxRDConditionsTypeWhere) << LocalizedMessage(vxRDConditionsTypeHaving);
    return;
  case slcConditions:
    // Asks MyGetEditStyle again so that the list and the editor's style agree on which criteria
    // are logical.
    if (MyGetEditStyle(col, row) == esPickList)
      list << QStringLiteral("= True") << QStringLiteral("= False");
    return;
  default:
    return;
  }
}

// Writes an edited text to the item. The changing event comes first and may replace or refuse the
// text, then the setter for the column's kind runs, then the changed event. All of it happens in
// one batch of the select list.
void TVorlexSelectListControl::MySetEditText(int col, int row, const QString& text)
{
  TvxSelectItem* item = MyGetSelectItemForRow(row);
  TVorlexSelectListControlColumn kind = slcExpression;
  // While the select list is filling the grid, text coming back from a cell is not a user's edit
  // and must not reach the item.
  if (!item || FSelectList->FillingGrid() || !KindOfColumn(col, kind))
    return;
  DaderEngine* component = Component();
  const QString oldValue = MyGetCellText(col, row);
  QString newValue = text;
  bool allow = true;
  WithBatch(FSelectList, [&] {
    if (component && component->OnGridCellChanging)
      component->OnGridCellChanging(component, FSelectList->UnionSubDader(), FSelectList, item, FControl, col,
                                    row, oldValue, newValue, allow);
    // Compared after the event, since the handler may have put the old text back; in that case
    // neither the setter nor the changed event runs.
    if (!allow || newValue == oldValue)
      return;
    switch (kind) {
    case slcExpression:
      item->SetExpressionStringUI(newValue);
      break;
    case slcAggregate:
      item->SetAggregateStringUI(newValue);
      break;
    case slcAlias:
      item->SetAliasStringUI(newValue);
      break;
    case slcSortType:
      item->SetSortTypeString(newValue);
      break;
    case slcSortOrder:
      item->SetSortOrderString(newValue);
      break;
    case slcGroupingType:
      item->SetGroupingTypeString(newValue);
      break;
    case slcConditions:
      item->SetConditionString(col - FColumnOfKind[slcConditions], newValue);
      break;
    case slcConditionsType: {
      const QString typed = newValue.trimmed().toUpper();
      // A blank text leaves the criteria type as it is.
      if (typed.isEmpty())
        break;
      // Accepts the SQL keyword as well as the localized word, in any case; any other text that is
      // not blank means WHERE.
      if (typed == QLatin1String("HAVING") || typed == LocalizedMessage(vxRDConditionsTypeHaving).toUpper())
        item->SetConditionsTypeUI(ctHaving);
      else
        item->SetConditionsTypeUI(ctWhere);
      break;
    }
    default:
      return;
    }
    if (component && component->OnGridCellChanged)
      component->OnGridCellChanged(component, FSelectList->UnionSubDader(), FSelectList, item, FControl, col,
                                   row, oldValue, newValue);
  });
}

// ---- Check boxes and the grouping switch --------------------------------------------------

void TVorlexSelectListControl::ToggleCheck(int col, int row)
{
  // Flips the select or grouping box of a row and ignores every other column. Events see the state
  // as "1" or "0".
  TvxSelectItem* item = MyGetSelectItemForRow(row);
  TVorlexSelectListControlColumn kind = slcExpression;
  if (!item || !KindOfColumn(col, kind) || (kind != slcSelect && kind != slcGrouping))
    return;
  const bool select = kind == slcSelect;
  if (select ? !item->IsCanSelect() : !item->IsCanGrouping())
    return;
  DaderEngine* component = Component();
  const bool flag = select ? item->Select() : item->Grouping();
  const QString oldValue = flag ? QStringLiteral("1") : QStringLiteral("0");
  QString newValue = flag ? QStringLiteral("0") : QStringLiteral("1");
  bool allow = true;
  if (component && component->OnGridCellChanging)
    component->OnGridCellChanging(component, FSelectList->UnionSubDader(), FSelectList, item, FControl, col,
                                  row, oldValue, newValue, allow);
  if (!allow)
    return;
  // The handler may have changed newValue, so the text decides: "1" sets the box and anything else
  // clears it.
  if (select)
    item->SetSelectUI(newValue == QLatin1String("1"));
  else
    item->SetGroupingUI(newValue == QLatin1String("1"));
  if (component && component->OnGridCellChanged)
    component->OnGridCellChanged(component, FSelectList->UnionSubDader(), FSelectList, item, FControl, col,
                                 row, oldValue, newValue);
}

bool TVorlexSelectListControl::HeaderGroupingEnabled() const
{
  // A list with one item or none leaves the switch disabled, and HeaderGroupingClick then does
  // nothing.
  return FSelectList && FSelectList->GetCount() > 1;
}

bool TVorlexSelectListControl::HeaderGroupingChecked() const
{
  return FSelectList && FSelectList->IsDaderWithGrouping();
}

// Turns grouping off for the whole query if it groups now, otherwise on. The batch joins the
// changes to all items, and errors go to the user through Guarded.
void TVorlexSelectListControl::HeaderGroupingClick()
{
  if (!HeaderGroupingEnabled())
    return;
  Guarded(Component(), [&] {
    WithBatch(FSelectList, [&] {
      const int count = FSelectList->GetCount();
      if (FSelectList->IsDaderWithGrouping()) {
        for (int i = 0; i < count; ++i) {
          TvxSelectItem* item = FSelectList->GetItems(i);
          item->SetGrouping(false);
          // Without grouping, criteria belong in WHERE; those on an aggregated expression stay,
          // because SQL does not allow aggregates there.
          if (!item->IsAggregatedExpression())
            item->SetConditionsType(ctWhere);
        }
        return;
      }
      for (int i = 0; i < count; ++i) {
        TvxSelectItem* item = FSelectList->GetItems(i);
        // In a grouped query, selected or sorted columns must be grouped or aggregated, so the
        // items not aggregated are grouped.
        if (item->IsCanGrouping() && (item->Select() || item->SortType() != stNone) &&
            !item->IsAggregatedExpression())
          item->SetGrouping(true);
      }
      // If nothing qualified in the first pass, for instance because nothing is selected or
      // sorted, each item that can be grouped is taken.
      if (!FSelectList->IsDaderWithGrouping())
        for (int i = 0; i < count; ++i) {
          TvxSelectItem* item = FSelectList->GetItems(i);
          if (item->IsCanGrouping() && !item->IsAggregatedExpression())
            item->SetGrouping(true);
        }
    });
  });
}

// ---- Selection ---------------------------------------------------------------------------

void TVorlexSelectListControl::InvalidateSelectedMarkers()
{
  // Both viewports are repainted because the row markers lie in the fixed columns and the cells in
  // the grid.
  FFixedColumns->viewport()->update();
  viewport()->update();
}

// Makes item the only selected one and its row the anchor for later Shift selections. Null clears
// the selection.
void TVorlexSelectListControl::SetSelectedItem(TvxSelectItem* item)
{
  if (FSelectedItems.size() == 1 && FSelectedItems.front() == item)
    return;
  FSelectedItems.clear();
  if (item)
    FSelectedItems.push_back(item);
  FAnchorRow = MyGetRowForSelectItem(item);
  InvalidateSelectedMarkers();
}

void TVorlexSelectListControl::AddSelectedItem(TvxSelectItem* item)
{
  // Null and items already selected are ignored, so no item is added twice. The anchor stays where
  // it was.
  if (item && !IsItemSelected(item)) {
    FSelectedItems.push_back(item);
    InvalidateSelectedMarkers();
  }
}

void TVorlexSelectListControl::SetSelectedItems(const std::vector<TvxSelectItem*>& items)
{
  // Takes the list as it is and leaves the anchor and the current cell alone.
  FSelectedItems = items;
  InvalidateSelectedMarkers();
}

bool TVorlexSelectListControl::IsItemSelected(const TvxSelectItem* item) const
{
  return std::find(FSelectedItems.begin(), FSelectedItems.end(), item) != FSelectedItems.end();
}

bool TVorlexSelectListControl::IsItemFocused(const TvxSelectItem* item) const
{
  // Row() answers 1 when there is no current cell, so the index is tested too; otherwise the first
  // item would pass as focused.
  return item && MyGetSelectItemForRow(Row()) == item && currentIndex().isValid();
}

void TVorlexSelectListControl::SetAlternateRowColor(TColor value)
{
  if (FAlternateRowColor == value)
    return;
  FAlternateRowColor = value;
  viewport()->update();
  // The open editor covers its cell and has to be repainted separately.
  if (GetInplaceEditor())
    GetInplaceEditor()->update();
}

// Changes the selection after a move to row. Shift selects from the anchor to the row, Ctrl adds
// the row, and a plain move selects it alone.
void TVorlexSelectListControl::ApplySelection(int row, Qt::KeyboardModifiers modifiers)
{
  TvxSelectItem* item = MyGetSelectItemForRow(row);
  if (!item)
    return;
  if (modifiers & Qt::ShiftModifier) {
    // The anchor itself does not move: from anchor 2, Shift to row 5 selects 2 to 5, and Shift to
    // row 1 after that selects 1 and 2.
    const int anchor = FAnchorRow > 0 ? FAnchorRow : row;
    FSelectedItems.clear();
    for (int r = std::min(anchor, row); r <= std::max(anchor, row); ++r)
      if (TvxSelectItem* i = MyGetSelectItemForRow(r))
        FSelectedItems.push_back(i);
    InvalidateSelectedMarkers();
  } else if (modifiers & Qt::ControlModifier)
    AddSelectedItem(item);
  else if (!IsItemSelected(item))
    SetSelectedItem(item);
  else
    InvalidateSelectedMarkers();
}

void TVorlexSelectListControl::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
  QTableView::currentChanged(current, previous);
  // FillList sets the current cell itself and takes care of the selection, so moves made during a
  // fill are skipped.
  if (!FFilling && current.isValid())
    ApplySelection(current.row() + 1, FMoveModifiers);
  // The modifiers count for one move only; a later move made by code is then treated as a plain
  // one.
  FMoveModifiers = Qt::NoModifier;
  InvalidateSelectedMarkers();
}

void TVorlexSelectListControl::SelectCurrentCell()
{
  const QModelIndex current = currentIndex();
  if (!current.isValid())
    return;
  // Opens the editor if none is in use; one that is already open gets its contents refreshed
  // instead.
  if ((!GetInplaceEditor() || GetInplaceEditor()->IsDiscarded()) && MyCanEditCell(Col(), Row()))
    edit(current);
  else if (GetInplaceEditor())
    GetInplaceEditor()->UpdateContents();
  ApplySelection(Row(), Qt::NoModifier);
}

void TVorlexSelectListControl::TakeFocusAndShowEditor()
{
  // A hidden or disabled grid cannot take the focus, so nothing is done.
  if (!isVisible() || !isEnabled())
    return;
  setFocus(Qt::OtherFocusReason);
  SelectCurrentCell();
  // The cell may not be editable, in which case the grid itself keeps the focus.
  if (GetInplaceEditor()) {
    GetInplaceEditor()->setFocus(Qt::OtherFocusReason);
    GetInplaceEditor()->selectAll();
  }
}

void TVorlexSelectListControl::updateGeometries()
{
  // The view calls this when its layout changes; the button lies outside that layout and has to be
  // moved along.
  QTableView::updateGeometries();
  PlaceToolbarShowButton();
}

void TVorlexSelectListControl::PlaceToolbarShowButton()
{
  if (!FToolbarShowButton || !FHeader)
    return;
  // Over the marker column's header, which lies at the right when the grid reads from the
  // right; its arrow points the way the toolbar column opens or closes.
  const TvxSelectListOptions* options = Options();
  const bool shown = options && options->ShowToolbarColumn();
  // Reading from the left, an open toolbar shows the left arrow and a closed one the right arrow;
  // reading from the right, the two are swapped.
  FToolbarShowButton->setArrowType(shown == isRightToLeft() ? Qt::RightArrow : Qt::LeftArrow);
  // The rectangle is given for left-to-right reading, and visualRect mirrors it for the other
  // direction.
  FToolbarShowButton->setGeometry(QStyle::visualRect(
      layoutDirection(), rect(),
      QRect(frameWidth(), frameWidth(), TvxSelectListFixedColumns::kMarkerWidth, FHeader->height())));
  // Keeps the button above the headers, which cover the same corner.
  FToolbarShowButton->raise();
}

// ---- Mouse and keys ----------------------------------------------------------------------

void TVorlexSelectListControl::mousePressEvent(QMouseEvent* event)
{
  // Handles the press without the base class, so moving, selecting and opening the editor all run
  // through MoveCurrent.
  const QPoint pos = event->position().toPoint();
  const QModelIndex index = indexAt(pos);
  if (!index.isValid()) {
    // A click beside the cells reduces the selection to the current row.
    SetSelectedItem(MyGetSelectItemForRow(Row()));
    event->accept();
    return;
  }
  const int col = index.column() + FFixedCols;
  const int row = index.row() + 1;
  if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
    setFocus(Qt::MouseFocusReason);
    // currentChanged takes no modifiers, so they reach ApplySelection through this member.
    FMoveModifiers = event->modifiers();
    MoveCurrent(col, row);
    // Needed when the click hits the current cell: no currentChanged runs then, and the modifiers
    // would stay behind for the next move.
    FMoveModifiers = Qt::NoModifier;
  }
  TVorlexSelectListControlColumn kind = slcExpression;
  if (event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier && KindOfColumn(col, kind) &&
      (kind == slcSelect || kind == slcGrouping)) {
    // Widened by one pixel at the right and bottom. A click elsewhere in the cell only makes it
    // current.
    const QRect box = CheckBoxRect(col, row).adjusted(0, 0, 1, 1);
    if (box.contains(pos))
      Guarded(Component(), [&] { ToggleCheck(col, row); });
  }
  event->accept();
}

void TVorlexSelectListControl::mouseReleaseEvent(QMouseEvent* event)
{
  event->accept();
  // A click moves the query-structure tree to the current row's item.
  DaderEngine* engine = Component();
  if (event->button() != Qt::LeftButton || !engine)
    return;
  if (auto* vorlex = qobject_cast<TVorlex*>(engine->parent()))
    if (TvxSelectItem* item = MyGetSelectItemForRow(Row()))
      vorlex->UpdateTreePosition(item);
}

void TVorlexSelectListControl::mouseDoubleClickEvent(QMouseEvent* event)
{
  // Swallowed here, so the second press of a double click does not flip a check box back.
  event->accept();
}

// Moves, inserts or removes at the current row. Each command is first offered to the item, which
// may refuse it.
void TVorlexSelectListControl::RunRowCommand(int key)
{
  TvxSelectItem* item = MyGetSelectItemForRow(Row());
  if (!item)
    return;
  Guarded(Component(), [&] {
    switch (key) {
    case Qt::Key_Up:
      if (item->CanAcceptMoveUpEvent())
        item->MoveUpEvent();
      break;
    case Qt::Key_Down:
      if (item->CanAcceptMoveDownEvent())
        item->MoveDownEvent();
      break;
    case Qt::Key_Insert:
      if (item->CanAcceptInsertEvent())
        item->InsertEmptyEvent();
      break;
    case Qt::Key_Delete:
      if (item->CanAcceptRemoveEvent())
        item->RemoveEvent();
      break;
    default:
      break;
    }
  });
}

void TVorlexSelectListControl::keyPressEvent(QKeyEvent* event)
{
  const int key = event->key();
  // The modifiers must be Ctrl alone; with Shift added the key goes on to the usual handling.
  if (event->modifiers() == Qt::ControlModifier &&
      (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Insert || key == Qt::Key_Delete)) {
    RunRowCommand(key);
    event->accept();
    return;
  }
  TVorlexSelectListControlColumn kind = slcExpression;
  if (key == Qt::Key_Space && KindOfColumn(Col(), kind) && (kind == slcSelect || kind == slcGrouping)) {
    Guarded(Component(), [&] { ToggleCheck(Col(), Row()); });
    event->accept();
    return;
  }
  // The text is committed before the base class moves to the next cell.
  if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && GetInplaceEditor() &&
      !GetInplaceEditor()->IsDiscarded())
    GetInplaceEditor()->CommitEdit();
  // Lets Shift with the arrow keys extend the selection when the base class moves the current
  // cell.
  FMoveModifiers = event->modifiers();
  QTableView::keyPressEvent(event);
  FMoveModifiers = Qt::NoModifier;
}

void TVorlexSelectListControl::contextMenuEvent(QContextMenuEvent* event)
{
  // Only the fixed columns have a menu (the row's); the editor has its own.
  event->accept();
}

// ---- Row drags, field drops and text drops ------------------------------------------------

void TVorlexSelectListControl::RowMoved(int from, int to)
{
  // Moves the selected rows as a block to row to, or only the dragged row if it is not selected.
  // With rows A B C D, dragging 1 to 3 gives B C A D, and dragging 4 to 2 gives A D B C.
  TvxSelectItem* moved = MyGetSelectItemForRow(from);
  const int count = FSelectList->GetCount();
  if (!moved || to < 1 || from == to)
    return;
  // A target below the last row means the last row.
  to = std::min(to, count);
  std::vector<TvxSelectItem*> selected;
  // Gathered in list order, not in the order of selecting, so the block keeps its inner order.
  for (int i = 0; i < count; ++i)
    if (IsItemSelected(FSelectList->GetItems(i)))
      selected.push_back(FSelectList->GetItems(i));
  if (!IsItemSelected(moved))
    selected = {moved};
  auto isSelected = [&](TvxSelectItem* item) {
    return std::find(selected.begin(), selected.end(), item) != selected.end();
  };
  // Unselected rows above the target, the selected block, then the rest.
  const int aboveEnd = from > to ? to - 1 : to;
  std::vector<TvxSelectItem*> order;
  for (int r = 1; r <= aboveEnd; ++r)
    if (TvxSelectItem* item = MyGetSelectItemForRow(r); !isSelected(item))
      order.push_back(item);
  order.insert(order.end(), selected.begin(), selected.end());
  for (int r = aboveEnd + 1; r <= count; ++r)
    if (TvxSelectItem* item = MyGetSelectItemForRow(r); !isSelected(item))
      order.push_back(item);
  Guarded(Component(), [&] {
    WithBatch(FSelectList, [&] {
      // Places the items from the top down. The positions before i are already final, so a later
      // move never disturbs them, and items already in place are skipped.
      for (int i = 0; i < int(order.size()); ++i)
        if (const int at = FSelectList->IndexOf(order[size_t(i)]); at != i)
          FSelectList->Move(at, i);
    });
  });
  // The current cell follows the dragged item to its new row and stays in its column.
  MoveCurrent(Col(), MyGetRowForSelectItem(moved));
  FFixedColumns->viewport()->update();
}

bool TVorlexSelectListControl::DragOver(const TvxDragPayload& payload, const QPoint& pos)
{
  switch (payload.Kind) {
  case TvxDragPayload::TKind::GridRows:
    // Rows can be dropped only within the list they came from, and only on an item's row, not on
    // the header or the space below.
    return payload.Source == FSelectList && RowAtGridPoint(pos) >= 1;
  case TvxDragPayload::TKind::Field: {
    auto* datasource = dynamic_cast<TvxDatasource*>(payload.Source);
    // A field is accepted anywhere on the grid, provided its datasource belongs to the same union
    // member as the list.
    return datasource && datasource->UnionSubDader() == FSelectList->UnionSubDader();
  }
  default:
    return false;
  }
}

void TVorlexSelectListControl::DragDrop(const TvxDragPayload& payload, const QPoint& pos)
{
  // The same test as during the drag, and it also guarantees that the cast to TvxDatasource below
  // succeeds for a field.
  if (!DragOver(payload, pos))
    return;
  const int row = RowAtGridPoint(pos);
  if (payload.Kind == TvxDragPayload::TKind::GridRows) {
    RowMoved(payload.Data.toInt(), row);
    return;
  }
  auto* datasource = dynamic_cast<TvxDatasource*>(payload.Source);
  TvxMetadataFieldsList* fields = datasource->GetFields();
  if (!fields)
    return;
  // The field: its index in the datasource's list, or its name.
  int fieldIndex = -1;
  // A string is tested first because a QVariant holding one also claims to convert to int; a field
  // named 2020 would otherwise be taken as an index.
  if (payload.Data.typeId() == QMetaType::QString)
    fieldIndex = fields->FindFieldByName(payload.Data.toString());
  else if (payload.Data.canConvert<int>())
    fieldIndex = payload.Data.toInt();
  if (fieldIndex < 0 || fieldIndex >= fields->Count())
    return;
  TvxMetadataField* field = fields->Items(fieldIndex);
  const int count = FSelectList->GetCount();
  int index = count - 1;
  // Turns the row into an insert position. With 4 items, row 3 gives 2, row 1 gives 0, and the
  // header or the space below gives 3, the position of the last item.
  if (count <= 1 || row == 1)
    index = 0;
  else if (row >= 1 && row <= count)
    index = row - 1;
  index = std::max(index, 0);
  DaderEngine* component = Component();
  bool allow = true;
  if (component && component->OnDatasourceFieldAdding)
    component->OnDatasourceFieldAdding(component, FSelectList->UnionSubDader(), datasource, field, allow);
  if (!allow)
    return;
  Guarded(component, [&] {
    TvxSelectItem* item = nullptr;
    // The batch ends before the added event, so the handler runs after the insertion and the
    // select flag are both done.
    WithBatch(FSelectList, [&] {
      item = FSelectList->InsertField(index, datasource, field->Name());
      if (item)
        item->SetSelect(true);
    });
    // No event is raised when the insertion gave no item.
    if (item && component && component->OnDatasourceFieldAdded)
      component->OnDatasourceFieldAdded(component, FSelectList->UnionSubDader(), datasource, field, item);
  });
}

bool TVorlexSelectListControl::AcceptsTextDrop(const QMimeData* data) const
{
  // Text drops need the option for them as well as text in the data; a grid without options
  // refuses them.
  return data && data->hasText() && Options() && Options()->OLEDragAndDrop();
}

void TVorlexSelectListControl::dragEnterEvent(QDragEnterEvent* event)
{
  if (AcceptsTextDrop(event->mimeData())) {
    // Forcing a copy keeps the source from deleting its text, as it might after a move.
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else
    event->ignore();
}

void TVorlexSelectListControl::dragMoveEvent(QDragMoveEvent* event)
{
  // The same answer as on entering, repeated because Qt asks again for each move.
  if (AcceptsTextDrop(event->mimeData())) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else
    event->ignore();
}

void TVorlexSelectListControl::dropEvent(QDropEvent* event)
{
  if (!AcceptsTextDrop(event->mimeData())) {
    event->ignore();
    return;
  }
  const QString text = event->mimeData()->text();
  // The dropped text goes in as a new expression; an error raised by it is shown to the user
  // instead of leaving the handler.
  Guarded(Component(), [&] { FSelectList->AddExpression(text); });
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

// ---- Column widths -----------------------------------------------------------------------

int TVorlexSelectListControl::ContentWidth(int col) const
{
  TVorlexSelectListControlColumn kind = slcExpression;
  if (!KindOfColumn(col, kind))
    return 0;
  const QFontMetrics metrics(font());
  int widest = 0;
  // Starts at row 0, so the header caption counts as content here.
  for (int row = 0; row < RowCount(); ++row)
    widest = std::max(widest, metrics.horizontalAdvance(MyGetCellText(col, row)));
  return TextColumnWidth(kind, widest);
}

// Adds the room a kind needs around its text. With a letter w of 9 pixels, a text of 60 becomes 87
// in an expression column and 69 in an alias column; a grouping column adds the check box to the
// 69.
int TVorlexSelectListControl::TextColumnWidth(TVorlexSelectListControlColumn kind, int widest) const
{
  // No text means no demand, so callers leave an empty column as it is.
  if (widest == 0)
    return 0;
  const QFontMetrics metrics(font());
  const int w = metrics.horizontalAdvance(QLatin1Char('w'));
  if (kind == slcExpression || kind == slcAggregate || kind == slcSortType || kind == slcConditions)
    widest += 3 * w;
  else {
    widest += w;
    if (kind == slcGrouping)
      widest += CheckSize().width();
  }
  return widest;
}

void TVorlexSelectListControl::CalcColumnWidthByContent(int col)
{
  // Sets the exact width, so a column can become narrower as well, and no upper limit applies.
  if (const int width = ContentWidth(col); width > 0) {
    setColumnWidth(col - FFixedCols, width);
    ColumnWidthsChanged();
  }
}

void TVorlexSelectListControl::showEvent(QShowEvent* event)
{
  QTableView::showEvent(event);
  // Fills made while the grid was hidden have posted no fitting, so showing it does.
  PostFitColumnsToContent();
}

void TVorlexSelectListControl::PostFitColumnsToContent()
{
  // Fitting happens once; after that the user's widths are left alone.
  if (FContentFitted || FContentFitPosted)
    return;
  FContentFitPosted = true;
  // The grid is rebuilt item by item while a query is loaded, and laid out after it is
  // shown: the texts and the width to measure against are there once control returns.
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Cleared before the attempt, so that an attempt without result can be posted again by a
        // later fill.
        FContentFitPosted = false;
        FitColumnsToContent();
      },
      Qt::QueuedConnection);
}

void TVorlexSelectListControl::FitColumnsToContent()
{
  if (FContentFitted || !FSelectList || !isVisible() || RowCount() <= 1)
    return;
  // The grid's own width: its viewport's changes as scroll bars come and go.
  const int cap = width() / 3;
  std::vector<std::pair<int, int>> wider;
  bool hasTexts = false;
  for (int col = FFixedCols; col < ColCount(); ++col) {
    // Row 0 is the header: only item texts count.
    bool cellTexts = false;
    for (int row = 1; row < RowCount() && !cellTexts; ++row)
      cellTexts = !MyGetCellText(col, row).isEmpty();
    if (!cellTexts)
      continue;
    hasTexts = true;
    // Columns are only ever widened here, and the limit does not shrink one that is already wider.
    const int needed = std::min(ContentWidth(col), cap);
    if (needed > columnWidth(col - FFixedCols))
      wider.emplace_back(col, needed);
  }
  // Rows whose texts are still to come are measured at a later fill.
  if (!hasTexts)
    return;
  // Set only after some text was found, even if no column had to grow.
  FContentFitted = true;
  for (const auto& [col, width] : wider)
    setColumnWidth(col - FFixedCols, width);
  if (!wider.empty())
    ColumnWidthsChanged();
}

void TVorlexSelectListControl::FitColumnsToHeaders()
{
  // Widens columns whose header caption does not fit. With a caption of 50 and margins of 4 on
  // each side, a column needs 58 pixels, and a grouping column with a 13 pixel check box needs 77.
  const QFontMetrics metrics(FHeader->font());
  const int margins = 2 * FHeader->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, FHeader);
  // The columns whose texts are picked from a short list are as wide as its longest entry
  // from the start: a choice made later shows whole.
  const QFontMetrics cells(font());
  const auto widest = [&](std::initializer_list<TvxMessageKey> choices) {
    int result = 0;
    for (const TvxMessageKey& choice : choices)
      result = std::max(result, cells.horizontalAdvance(LocalizedMessage(choice)));
    return result;
  };
  const int sortTypes = TextColumnWidth(slcSortType, widest({vxRDSortTypeAscending, vxRDSortTypeDescending}));
  const int conditionsTypes =
      TextColumnWidth(slcConditionsType, widest({vxRDConditionsTypeWhere, vxRDConditionsTypeHaving}));
  bool widened = false;
  for (int col = FFixedCols; col < ColCount(); ++col) {
    int needed = metrics.horizontalAdvance(MyGetCellText(col, 0)) + margins;
    if (col == FColumnOfKind[slcGrouping])
      needed += CheckSize().width() + 6;
    if (col == FColumnOfKind[slcSortType])
      needed = std::max(needed, sortTypes);
    if (col == FColumnOfKind[slcConditionsType])
      needed = std::max(needed, conditionsTypes);
    if (columnWidth(col - FFixedCols) < needed) {
      setColumnWidth(col - FFixedCols, needed);
      widened = true;
    }
  }
  if (widened)
    ColumnWidthsChanged();
}

void TVorlexSelectListControl::SetEditText(int col, int row, const QString& text)
{
  // The edit runs the application's event handlers, which may destroy the grid; the guarded
  // pointer shows whether it still exists.
  const QPointer<TVorlexSelectListControl> self(this);
  MySetEditText(col, row, text);
  // A text the user gave that the column cannot show widens it, up to a third of the grid.
  if (!self || col < FFixedCols || col >= ColCount())
    return;
  // Measured after the edit, on the rebuilt columns, because the text now shown may differ from
  // the one passed in.
  const int needed = std::min(ContentWidth(col), width() / 3);
  if (needed > columnWidth(col - FFixedCols)) {
    setColumnWidth(col - FFixedCols, needed);
    ColumnWidthsChanged();
  }
}

void TVorlexSelectListControl::ColumnWidthsChanged()
{
  // Called after widths are changed by code here, once per operation rather than once per column.
  DaderEngine* component = Component();
  if (component && component->OnSelectListColumnWidthsChanged)
    component->OnSelectListColumnWidthsChanged(FControl);
}

} // namespace vx
