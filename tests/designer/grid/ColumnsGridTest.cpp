// The columns grid: its shape, the cells' events, selection, row drags and drops.
#include "GridFixture.h"

#include "designer/grid/TvxSelectListGridParts.h"

#include "model/TvxDatasource.h"
#include "model/TvxUnionSubDader.h"

#include <QHeaderView>
#include <QMimeData>
#include <QPointer>
#include <QToolButton>

#include <map>

namespace vx::test {
namespace {

// Covers the list's edge case of no items: "Select *" leaves only the empty row, and both drops,
// on the header and on row 1, must insert at index 0 rather than append.
TEST_F(GridTest, AListWithOnlyTheEmptyRowTakesAFieldDropAtTheTop)
{
  TVorlexSelectListControl* grid = Load(QStringLiteral("Select * From Orders"));
  ASSERT_NE(grid, nullptr);
  // The header and the empty row count as rows, so no items give 2. The two drops below bring it
  // to 1 + 2 + 1 = 4.
  EXPECT_EQ(grid->RowCount(), 2);
  EXPECT_EQ(grid->ConditionsColumnCount(), 4);
  EXPECT_FALSE(grid->HeaderGroupingEnabled());
  // The toolbar column is there by default (the delete button is always visible).
  EXPECT_EQ(grid->FixedCols(), 2);

  // A field dragged from a datasource window onto the header row.
  Source->Payload.Kind = TvxDragPayload::TKind::Field;
  Source->Payload.Source = Dader->FirstSelect()->GetDatasources().front();
  Source->Payload.Data = 2; // Amount
  const QPoint start(5, 5);
  QTest::mousePress(Source, Qt::LeftButton, {}, start);
  // The pressed widget keeps getting the mouse events during a drag, so the target point is
  // converted through global coordinates into Source's own system, where it may lie outside
  // Source.
  const QPoint overHeader = Source->mapFromGlobal(grid->horizontalHeader()->mapToGlobal(QPoint(150, 5)));
  QTest::mouseMove(Source, overHeader);
  // Asked between move and release, because the accepting target is a state of the running drag.
  EXPECT_EQ(TvxDragController::Instance().AcceptingTarget(), grid);
  QTest::mouseRelease(Source, Qt::LeftButton, {}, overHeader);
  QCoreApplication::processEvents();
  EXPECT_EQ(Expressions(), "Orders.Amount|");
  EXPECT_TRUE(Item(0)->Select());
  EXPECT_EQ(Sql(), "Select Orders.Amount From Orders");

  // Dropped on row 1 it goes first as well.
  Source->Payload.Data = 1; // Customer
  QTest::mousePress(Source, Qt::LeftButton, {}, start);
  // CellRect takes the column first, then the row, and answers in viewport coordinates, hence the
  // mapping through the viewport. Column 4 is Alias here: two fixed columns, Output, Expression,
  // Alias.
  const QPoint overRow1 = Source->mapFromGlobal(grid->viewport()->mapToGlobal(grid->CellRect(4, 1).center()));
  QTest::mouseMove(Source, overRow1);
  QTest::mouseRelease(Source, Qt::LeftButton, {}, overRow1);
  EXPECT_EQ(Expressions(), "Orders.Customer|Orders.Amount|");
  EXPECT_EQ(grid->RowCount(), 4);
}

// Each criterion joined by Or takes a column of its own and one blank column must stay at the end
// for the next. A query without criteria has 4 such columns, so 4 criteria need 4 + 1 = 5.
TEST_F(GridTest, FourCriteriaGiveAFifthOrColumn)
{
  TVorlexSelectListControl* grid =
      Load(QStringLiteral("Select Orders.OrderNo From Orders Where Orders.OrderNo = 1 Or Orders.OrderNo = 2 "
                          "Or Orders.OrderNo = 3 Or Orders.OrderNo = 4"));
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->ConditionsColumnCount(), 5);
  const QStringList headers = Headers();
  // indexOf compares whole strings, so this starts at the first plain "Criteria" header and takes
  // all that follow it.
  EXPECT_EQ(headers.mid(headers.indexOf("Criteria")),
            (QStringList{"Criteria", "Or...", "Or...", "Or...", "Or..."}));
  // The arguments are column, then row. The last column is the blank one, so the fourth criterion
  // stands one column before it.
  EXPECT_EQ(grid->MyGetCellText(grid->LastConditionsColumn(), 1), "");
  EXPECT_EQ(grid->MyGetCellText(grid->LastConditionsColumn() - 1, 1), "= 4");
}

// The placement column "Criteria for" appears only when the query groups and the MS style is off.
// The MS style shows a single "Group By" column instead of "Aggregate" and "Grouping", whether or
// not the query groups.
TEST_F(GridTest, ColumnSetsFollowTheGroupingStyle)
{
  const QString plain = QStringLiteral("Select Orders.Customer From Orders");
  const QString grouped =
      QStringLiteral("Select Orders.Customer, Sum(Orders.Amount) From Orders Group By Orders.Customer");
  const struct {
    bool msStyle;
    QString sql;
    QStringList before; // the headers before the criteria columns
  } cases[] = {
      {false, plain, {"Output", "Expression", "Alias", "Sort Type", "Sort Order", "Aggregate", "Grouping"}},
      {false,
       grouped,
       {"Output", "Expression", "Alias", "Sort Type", "Sort Order", "Aggregate", "Grouping", "Criteria for"}},
      {true, plain, {"Output", "Expression", "Alias", "Sort Type", "Sort Order", "Group By"}},
      {true, grouped, {"Output", "Expression", "Alias", "Sort Type", "Sort Order", "Group By"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql.toStdString() + (c.msStyle ? " ms" : ""));
    // Set in each case and before the load, since the engine is shared by the whole loop and would
    // otherwise keep the style of the case before.
    Engine.SelectListOptions()->SetUseMSStyleGrouping(c.msStyle);
    Load(c.sql);
    const QStringList headers = Headers();
    // "Criteria for" is not equal to "Criteria", so it stays in the part before the cut. Were
    // there no criteria column, indexOf would give -1, mid would return the whole list and the
    // comparison would fail.
    EXPECT_EQ(headers.mid(0, headers.indexOf("Criteria")), c.before);
  }
}

// Three rounds of typing into the same cell: unchanged text, a refused change and a change the
// handler rewrites. The changing event comes before the item is touched and can stop or alter the
// value; the changed event comes only for a value that was applied.
TEST_F(GridTest, CellEventsCarryGridCoordinatesAndGuardTheSetters)
{
  Load(QStringLiteral("Select Orders.Customer From Orders"));
  int changing = 0, changed = 0, lastCol = -1, lastRow = -1;
  bool allow = true;
  QString rewrite;
  Engine.OnGridCellChanging = [&](QObject*, TvxUnionSubDader*, TvxSelectList*, TvxSelectItem*,
                                  IvxSelectListControl* grid, int col, int row, const QString&,
                                  QString& newValue, bool& allowIt) {
    EXPECT_NE(grid, nullptr);
    ++changing;
    lastCol = col;
    lastRow = row;
    // The flag and newValue are the handler's answers to the grid. newValue is left alone while
    // rewrite is empty, so the first two rounds go on with the text as typed.
    allowIt = allow;
    if (!rewrite.isEmpty())
      newValue = rewrite;
  };
  Engine.OnGridCellChanged = [&](QObject*, TvxUnionSubDader*, TvxSelectList*, TvxSelectItem*,
                                 IvxSelectListControl*, int, int, const QString&,
                                 const QString&) { ++changed; };
  const int expression = ColOf(slcExpression);
  // Two fixed columns and Output come first; row 1 is item 0.
  EXPECT_EQ(expression, 3);

  // Counted from after the load, so that only updates caused by the typing below can make a
  // difference.
  const int updates = SQLUpdatedCount;
  TypeInto(expression, 1, "Orders.Customer");
  PressEnter();
  // Entering the text the cell already has still asks the application, but it neither reports a
  // change nor updates the SQL.
  EXPECT_EQ(changing, 1);
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(SQLUpdatedCount, updates);
  EXPECT_EQ(lastCol, 3);
  EXPECT_EQ(lastRow, 1);

  // A refusal must leave the item as it was and also put the editor back to the item's text;
  // otherwise the cell would show a value the query does not have.
  allow = false;
  TypeInto(expression, 1, "Orders.OrderNo");
  PressEnter();
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(Expressions(), "Orders.Customer|");
  EXPECT_EQ(Editor()->text(), "Orders.Customer") << "the refused text is not kept";

  // The user types OrderNo and the handler replaces it with Amount. The SQL must follow the
  // handler's value, not the typed one.
  allow = true;
  rewrite = "Orders.Amount";
  TypeInto(expression, 1, "Orders.OrderNo");
  PressEnter();
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(Sql(), "Select Orders.Amount From Orders");
}

TEST_F(GridTest, TypedCriteriaAndPlacementGoThroughTheItem)
{
  Load(QStringLiteral("Select Orders.Amount From Orders"));
  TypeInto(ColOf(slcConditions), 1, "> 100");
  PressEnter();
  EXPECT_EQ(Sql(), "Select Orders.Amount From Orders Where Orders.Amount > 100");

  // Loaded with a Group By because the placement column exists only for a grouped query. The
  // assertion on its position below stops the test before it types into a column that is not
  // there.
  Load(QStringLiteral("Select Orders.Customer, Sum(Orders.Amount) From Orders Group By Orders.Customer"));
  int changed = 0;
  Engine.OnGridCellChanged = [&](QObject*, TvxUnionSubDader*, TvxSelectList*, TvxSelectItem*,
                                 IvxSelectListControl*, int, int, const QString&,
                                 const QString&) { ++changed; };
  const int type = ColOf(slcConditionsType);
  ASSERT_GT(type, 0);
  // The cases run in order on one item. Spaces around the word and capitals do not matter: "
  // having " and "FOR GROUPS" both give ctHaving. The empty text keeps the placement it finds, so
  // its expected ctHaving comes from the third case and would change if the cases were reordered.
  const struct {
    const char* typed;
    TvxConditionsType expected;
  } cases[] = {{"  having ", ctHaving}, {"values", ctWhere}, {"FOR GROUPS", ctHaving}, {"", ctHaving}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    TypeInto(type, 1, QString::fromLatin1(c.typed));
    // An empty string has no keys to type, so the Delete key is what empties the editor.
    if (!*c.typed)
      QTest::keyClick(Editor(), Qt::Key_Delete);
    PressEnter();
    EXPECT_EQ(Item(0)->ConditionsType(), c.expected);
  }
  // Clearing changed nothing but was announced: the old text was not empty.
  EXPECT_EQ(changed, 4);
  // The cases above leave the item at ctHaving, which is why this criterion must land in Having
  // and not in Where.
  TypeInto(ColOf(slcConditions), 1, "= 'x'");
  PressEnter();
  EXPECT_TRUE(Sql().endsWith("Having Orders.Customer = 'x'")) << Sql().toStdString();
}

TEST_F(GridTest, CheckBoxesAndTheGroupingHeaderSwitch)
{
  TVorlexSelectListControl* grid = Load(QStringLiteral("Select Orders.OrderNo, Orders.Customer From Orders"));
  // Row 2 is item 1 in the checks below, because row 0 is the header.
  const int output = ColOf(slcSelect);
  // A click beside the box only moves the current cell.
  ClickCell(output, 2, {}, grid->CellRect(output, 2).topLeft() + QPoint(1, 1));
  EXPECT_TRUE(Item(1)->Select());
  ClickCell(output, 2);
  EXPECT_FALSE(Item(1)->Select());
  // Clearing Output takes the expression out of the SQL, but its row stays in the grid, so the
  // space key can tick the current cell again.
  EXPECT_EQ(Sql(), "Select Orders.OrderNo From Orders");
  QTest::keyClick(grid, Qt::Key_Space);
  EXPECT_TRUE(Item(1)->Select());

  EXPECT_TRUE(grid->HeaderGroupingEnabled());
  auto* header = grid->horizontalHeader();
  // The Qt header does not count the fixed columns, so they are subtracted from the grid column.
  // With two of them, grid column 3 is section 1.
  const QPoint strip(header->sectionViewportPosition(ColOf(slcGrouping) - grid->FixedCols()) + 8,
                     header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, strip);
  // One click on the header's switch groups both items, and the next click ungroups both.
  EXPECT_TRUE(Item(0)->Grouping());
  EXPECT_TRUE(Item(1)->Grouping());
  EXPECT_EQ(Sql(),
            "Select Orders.OrderNo, Orders.Customer From Orders Group By Orders.OrderNo, Orders.Customer");
  EXPECT_GT(ColOf(slcConditionsType), 0) << "grouping brings the placement column";
  // The same point can be clicked again because the placement column that grouping brought stands
  // after Grouping and does not move it.
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, strip);
  EXPECT_EQ(Sql(), "Select Orders.OrderNo, Orders.Customer From Orders");
}

TEST_F(GridTest, ShiftClickedRowsDragAsABlock)
{
  TVorlexSelectListControl* grid =
      Load(QStringLiteral("Select Orders.OrderNo, Orders.Customer, Orders.Amount, Orders.OrderNo + 1, "
                          "Orders.OrderNo + 2, Orders.OrderNo + 3 From Orders"));
  const int expression = ColOf(slcExpression);
  ClickCell(expression, 2);
  ClickCell(expression, 5, Qt::ShiftModifier);
  // Rows 2 to 5 are items 1 to 4, both ends included; item 0 and item 5 stay outside the block.
  EXPECT_EQ(grid->SelectedItemsCount(), 4);
  EXPECT_TRUE(grid->IsItemSelected(Item(1)));
  EXPECT_FALSE(grid->IsItemSelected(Item(0)));

  // Press on row 2's marker, drag it onto row 1.
  QHeaderView* markers = grid->verticalHeader();
  // The vertical header counts its sections from the first row below the column headers, so grid
  // row 2 is section 1 and grid row 1 is section 0.
  const QPoint row2(3, markers->sectionViewportPosition(1) + 5);
  const QPoint row1(3, markers->sectionViewportPosition(0) + 5);
  QTest::mousePress(markers->viewport(), Qt::LeftButton, {}, row2);
  EXPECT_EQ(grid->SelectedItemsCount(), 4) << "pressing a selected row keeps the block";
  // The first move, 3 pixels up, still lies on row 2, as the press was 5 pixels below the row's
  // top. Only the second one reaches row 1.
  QTest::mouseMove(markers->viewport(), row2 + QPoint(0, -3));
  QTest::mouseMove(markers->viewport(), row1);
  QTest::mouseRelease(markers->viewport(), Qt::LeftButton, {}, row1);
  QCoreApplication::processEvents();
  // The four selected items go in front of OrderNo in their old order. OrderNo moves from first to
  // fifth, and OrderNo + 3, below the block, keeps the last place.
  EXPECT_EQ(Expressions(), "Orders.Customer|Orders.Amount|Orders.OrderNo + 1|Orders.OrderNo + "
                           "2|Orders.OrderNo|Orders.OrderNo + 3|");
}

TEST_F(GridTest, DroppedTextBecomesARowBeforeTheEmptyOne)
{
  TVorlexSelectListControl* grid = Load(QStringLiteral("Select Orders.OrderNo From Orders"));
  // Sends the two events in the order of a real drag, enter before drop. A QDropEvent starts out
  // ignored, so isAccepted() tells whether the grid took the text.
  auto drop = [&] {
    QMimeData data;
    data.setText(QStringLiteral("a+b"));
    const QPoint at = grid->CellRect(ColOf(slcExpression), 1).center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(grid->viewport(), &enter);
    QDropEvent dropEvent(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(grid->viewport(), &dropEvent);
    return dropEvent.isAccepted();
  };
  EXPECT_FALSE(drop()) << "text drops are off by default";
  EXPECT_EQ(Expressions(), "Orders.OrderNo|");
  // Switched on while the grid is already loaded; the next drop must follow it without a new load.
  Engine.SelectListOptions()->SetOLEDragAndDrop(true);
  EXPECT_TRUE(drop());
  // The drop point was on row 1, yet the new row comes after it, unlike a field dropped there. The
  // text goes through the parser, so "a+b" comes back as "a + b".
  EXPECT_EQ(Expressions(), "Orders.OrderNo|a + b|");
}

// The grid's first show with rows widens the columns whose texts do not fit; shownEmptyFirst
// shows it with only its empty row and loads the query afterwards (it is filled before it
// has texts).
class GridFitTest : public GridTest {
public:
  // Each width check is paired with one on the text itself, so the test fails if a font or a
  // default width makes the sample texts unsuitable, rather than passing without any widening.
  void CheckFirstShow(bool shownEmptyFirst)
  {
    // The alias and the product are to be wider than their default columns but narrower than a
    // third of the grid. The criterion with its 150 letters is to be wider than that third.
    const QString sql =
        QStringLiteral("Select Orders.Customer As NameOfTheCustomerWhoOrdered, "
                       "Orders.Amount * Orders.OrderNo From Orders Where Orders.Customer = '") +
        QString(150, QLatin1Char('x')) + QStringLiteral("'");
    // Widths by grid column, taken while only the empty row was shown. It stays empty when the
    // query is loaded at once, and the comparison with it is then skipped.
    std::map<int, int> before;
    if (shownEmptyFirst) {
      TVorlexSelectListControl* empty = Load(QStringLiteral("Select * From Orders"));
      ASSERT_NE(empty, nullptr);
      for (int col = empty->FixedCols(); col < empty->ColCount(); ++col)
        before[col] = empty->columnWidth(col - empty->FixedCols());
      // Replaces the SQL of the query already on show, so the texts arrive after the grid has had
      // its first layout.
      Dader->SetSql(sql);
    } else {
      Load(sql);
    }
    QCoreApplication::processEvents();
    // Fetched again rather than reusing the pointer from the load, because new SQL may have the
    // grid built anew.
    TVorlexSelectListControl* grid = Grid();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->isVisible());
    const QFontMetrics metrics(grid->font());
    // Qt's column numbers leave out the fixed columns, so they are taken off here, while
    // MyGetCellText takes the full grid column.
    auto width = [&](int col) { return grid->columnWidth(col - grid->FixedCols()); };
    auto textWidth = [&](int col, int row) {
      return metrics.horizontalAdvance(grid->MyGetCellText(col, row));
    };
    const int third = grid->width() / 3;
    const int expression = ColOf(slcExpression), alias = ColOf(slcAlias), criteria = ColOf(slcConditions);

    // Texts wider than the default widths but within a third of the grid show whole.
    EXPECT_GT(textWidth(expression, 2), Engine.SelectListOptions()->ExpressionColumnWidth());
    EXPECT_GT(width(expression), textWidth(expression, 2));
    EXPECT_GT(textWidth(alias, 1), Engine.SelectListOptions()->AliasColumnWidth());
    EXPECT_GT(width(alias), textWidth(alias, 1));
    // A longer text takes about a third of the grid (as wide as it was when first shown).
    EXPECT_GT(textWidth(criteria, 1), third);
    // The tolerance is a twentieth of the third: for a third of 200 pixels, 190 to 210 pass.
    EXPECT_NEAR(width(criteria), third, third / 20);
    // Columns without texts keep their widths.
    if (!before.empty()) {
      // The query has no Order By and only one criterion, so both sort columns and the first Or
      // column hold no text.
      for (const int col : {ColOf(slcSortType), ColOf(slcSortOrder), criteria + 1})
        EXPECT_EQ(width(col), before[col]) << col;
    }

    // Widths set afterwards survive later fills.
    grid->setColumnWidth(expression - grid->FixedCols(), 40);
    // The new expression is far wider than 40 pixels, so a fill that fitted the columns again
    // would show up in the width.
    List()->AddExpression(QStringLiteral("Orders.OrderNo + Orders.Amount + Orders.OrderNo"));
    QCoreApplication::processEvents();
    EXPECT_EQ(width(expression), 40);
  }
};

TEST_F(GridFitTest, LoadedThenShownTheTextsFit)
{
  CheckFirstShow(false);
}

// Showing the empty row must not use up the one-time fitting; otherwise the texts loaded later
// would stay cut off at the default widths.
TEST_F(GridFitTest, ShownEmptyThenLoadedTheTextsFit)
{
  CheckFirstShow(true);
}

// Another query typed or loaded while the grid is on screen: its texts fit as the first
// query's did, whether the grid stays or is built anew.
TEST_F(GridFitTest, AnotherQueryLoadedIntoAShownGridFitsToo)
{
  TVorlexSelectListControl* first = Load(QStringLiteral("Select Orders.Customer From Orders"));
  ASSERT_NE(first, nullptr);
  QCoreApplication::processEvents();
  Dader->SetSql(QStringLiteral("Select Orders.Customer As NameOfTheCustomerWhoOrderedTheGoods From Orders"));
  QCoreApplication::processEvents();
  TVorlexSelectListControl* grid = Grid();
  ASSERT_NE(grid, nullptr);
  const int alias = ColOf(slcAlias);
  const int text = QFontMetrics(grid->font()).horizontalAdvance(grid->MyGetCellText(alias, 1));
  // Without this the last check could pass on the default width alone, with no fitting done.
  ASSERT_GT(text, Engine.SelectListOptions()->AliasColumnWidth());
  EXPECT_GT(grid->columnWidth(alias - grid->FixedCols()), text);
}

TEST_F(GridTest, ScreenshotOfRowsAndCriteria)
{
  Engine.SelectListOptions()->SetShowToolbarColumn(true);
  TVorlexSelectListControl* grid =
      Load(QStringLiteral("Select Orders.OrderNo, Orders.Customer As N, Sum(Orders.Amount) From Orders "
                          "Where Orders.OrderNo > 10 Or Orders.OrderNo < 3 Group By Orders.OrderNo, "
                          "Orders.Customer Order By Orders.Customer"));
  // Makes a criteria cell the current one for the picture.
  ClickCell(ColOf(slcConditions), 1);
  const QImage image = grid->grab().toImage();
  EXPECT_TRUE(image.save(QStringLiteral("/tmp/vx-columns-grid.png")));
  EXPECT_EQ(grid->FixedCols(), 2);
  // The header's width is 8 pixels for the row marker plus the toolbar column, so showing the
  // toolbar must widen it by exactly that column.
  EXPECT_EQ(grid->verticalHeader()->width(), 8 + grid->ToolbarColumnWidth());
}

} // namespace
} // namespace vx::test

namespace vx::test {
namespace {

TEST_F(GridTest, ToolbarColumnComesAndGoesKeepingTheCurrentColumn)
{
  // The delete button is always visible by default, which alone keeps the toolbar column. It is
  // turned off so that the grid starts with one fixed column.
  Engine.SelectListOptions()->SetToolbarDeleteAlwaysVisible(false);
  TVorlexSelectListControl* grid = Load(QStringLiteral("Select Orders.OrderNo, Orders.Customer From Orders"));
  EXPECT_EQ(grid->FixedCols(), 1);
  ClickCell(ColOf(slcAlias), 2);
  auto* showButton = grid->findChild<QToolButton*>(QStringLiteral("ToolbarShowButton"));
  ASSERT_NE(showButton, nullptr);
  QTest::mouseClick(showButton, Qt::LeftButton);
  EXPECT_TRUE(Engine.SelectListOptions()->ShowToolbarColumn());
  EXPECT_EQ(grid->FixedCols(), 2);
  // The toolbar column shifts the others by one, so Alias goes from column 3 to 4. The current
  // column must move along, and ColOf is called again instead of keeping the earlier number.
  EXPECT_EQ(grid->Col(), ColOf(slcAlias));
  EXPECT_EQ(grid->Row(), 2);

  // Row 1's buttons: up (disabled on the first row), down, insert, delete.
  auto* markers = static_cast<TvxSelectListFixedColumns*>(grid->verticalHeader());
  // ToolbarButtonRect takes the grid row, then the button counted from 0, so (1, 0) is up on row
  // 1. The click must change nothing there.
  QTest::mouseClick(markers->viewport(), Qt::LeftButton, {}, markers->ToolbarButtonRect(1, 0).center());
  EXPECT_EQ(Expressions(), "Orders.OrderNo|Orders.Customer|");
  QTest::mouseClick(markers->viewport(), Qt::LeftButton, {}, markers->ToolbarButtonRect(1, 1).center());
  EXPECT_EQ(Expressions(), "Orders.Customer|Orders.OrderNo|");
  // After the move above, row 2 holds OrderNo, so its delete button leaves only Customer.
  QTest::mouseClick(markers->viewport(), Qt::LeftButton, {}, markers->ToolbarButtonRect(2, 3).center());
  EXPECT_EQ(Sql(), "Select Orders.Customer From Orders");

  QTest::mouseClick(showButton, Qt::LeftButton);
  EXPECT_EQ(grid->FixedCols(), 1);
  EXPECT_EQ(grid->Col(), ColOf(slcAlias));
}

// A grid outlives its select list until Qt frees it: its layout timers must find no
// select list rather than a freed one.
TEST_F(GridTest, AGridTakenDownLetsGoOfItsSelectList)
{
  // A QPointer turns null when its object is deleted, so the assertion after DestroyControl proves
  // that the grid still exists and may be asked.
  QPointer<TVorlexSelectListControl> grid = Load(QStringLiteral("Select Orders.OrderNo From Orders"));
  ASSERT_TRUE(grid);
  Dader->DestroyControl();
  ASSERT_TRUE(grid) << "freed later, with the controls given up";
  EXPECT_EQ(grid->SelectList(), nullptr);
  EXPECT_EQ(grid->Options(), nullptr);
  // The size hint must still work without a select list or options, since Qt may ask for it until
  // the grid is freed.
  EXPECT_GE(grid->verticalHeader()->sizeHint().width(), 0);
}

} // namespace
} // namespace vx::test
