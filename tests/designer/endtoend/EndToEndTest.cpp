// The eight designer scenarios on the sample database. Each asserts the SQL (against the
// engine's own rendering of the expected text), a fact of the model and a fact of the
// widgets, and leaves a picture of its end state in the build folder.
#include "EndToEndFixture.h"

#include "designer/frame/TVorlexPageControl.h"
#include "designer/frame/TvxDaderTabSheet.h"
#include "designer/pane/TvxUnionSubDaderTabSheet.h"
#include "designer/structure/TvxTreeViewDaderStructure.h"
#include "designer/unionbar/TvxUnionBarControls.h"
#include "designer/unionbar/TvxUnionNavBar.h"
#include "model/TvxLink.h"
#include "model/TvxSelectItem.h"
#include "model/TvxSelectList.h"
#include "model/options/TvxDesignerOptions.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace vx::test {
namespace {

// Colour of the link lines looked for in the grabbed pictures; PixelsNear ignores the alpha part.
constexpr QRgb kBlack = 0xFF000000u;

// The items of a datasource window's fields list that carry a tick.
QStringList Ticked(const TVorlexDataSourceControl* window)
{
  QStringList ticked;
  const TVorlexDatasourceFieldsList* list = window->FieldsList();
  for (int i = 0; i < list->count(); ++i)
    if (list->Checked(i))
      ticked << list->ItemText(i);
  return ticked;
}

// The expressions of the grid's rows as shown, the empty last row included.
QStringList GridExpressions(const TVorlexSelectListControl* grid)
{
  QStringList texts;
  // Row 0 belongs to no select item, so reading starts at 1. With one ticked field the grid has 3
  // rows, and the list holds the field and an empty string.
  for (int row = 1; row < grid->RowCount(); ++row)
    texts << grid->MyGetCellText(grid->ColumnOfKind(slcExpression), row);
  return texts;
}

// Covers a drop on the empty pane and a drop on a window already there. With no field chosen, the
// select list is rendered as a star.
TEST_P(EndToEnd, DraggingATableOntoThePaneAddsItsWindowWhereItIsDropped)
{
  DragFromTree(QStringLiteral("Orders"), Pane()->viewport(), QPoint(300, 120));

  ASSERT_EQ(Select()->GetDatasources().size(), 1u);
  EXPECT_EQ(Sql(), Rendered(R"(Select * From "Orders")"));
  TVorlexDataSourceControl* orders = Window(QStringLiteral("Orders"));
  ASSERT_NE(orders, nullptr);
  EXPECT_EQ(orders->ContentGeometry().topLeft(), QPoint(300, 120));
  // The structure tree lists the table under FROM.
  const auto from = Vorlex().StructureTree()->findItems(QStringLiteral("FROM"), Qt::MatchRecursive);
  ASSERT_EQ(from.size(), 1);
  ASSERT_EQ(from.front()->childCount(), 1);
  EXPECT_EQ(from.front()->child(0)->text(0), Text(R"("Orders")"));

  // A table released over another window's fields list goes through the window to the
  // pane, which adds it there.
  TVorlexDatasourceFieldsList* list = orders->FieldsList();
  // The same spot is needed twice: in the list's coordinates to drop there, and in the pane's to
  // predict where the new window lands.
  const QPoint over = NamePoint(list, QStringLiteral("Amount"));
  const QPoint onPane = Pane()->viewport()->mapFromGlobal(list->viewport()->mapToGlobal(over));
  DragFromTree(QStringLiteral("Customers"), list->viewport(), over);
  ASSERT_EQ(Select()->GetDatasources().size(), 2u);
  // The window snaps to the pane's grid, wherever the row's middle falls with the font.
  const int grid = Engine().SnapToGrid() ? Engine().GridSize() : 1;
  // Rounds down to a multiple of the grid: with a step of 8, (317, 205) becomes (312, 200).
  const QPoint snapped(onPane.x() - onPane.x() % grid, onPane.y() - onPane.y() % grid);
  EXPECT_EQ(Window(QStringLiteral("Customers"))->ContentGeometry().topLeft(), snapped);
  // The tables stand in the order in which they were added, but the condition starts with the key
  // column, as it does in the foreign key scenario where Customers comes first.
  EXPECT_EQ(Sql(), Rendered(R"(Select * From "Orders" Inner Join "Customers" On "Customers"."ID" = )"
                            R"("Orders"."CustomerID")"));
  SaveScreenshot();
}

// Follows one field through tick, untick and a doubled row, checking SQL, select list, grid and
// caption together, since they all have to reflect the same change.
TEST_P(EndToEnd, TickingAndUntickingFieldsMakesAndRemovesGridRows)
{
  // Turns on the count of ticked fields in the caption, which is what makes it read (1)Orders
  // below and plain Orders once nothing is ticked.
  Engine().SetTableChecksCountInCaption(true);
  DoubleClickInTree(QStringLiteral("Orders"));
  TVorlexDataSourceControl* orders = Window(QStringLiteral("Orders"));
  ASSERT_NE(orders, nullptr);

  ClickCheck(QStringLiteral("Orders"), QStringLiteral("Amount"));
  EXPECT_EQ(Sql(), Rendered(R"(Select "Orders"."Amount" From "Orders")"));
  TvxSelectList* rows = Select()->SelectList();
  ASSERT_EQ(rows->GetCount(), 2) << "the field's row and the empty row";
  EXPECT_TRUE(rows->GetItems(0)->Select());
  EXPECT_EQ(GridExpressions(Grid()), (QStringList{Text(R"("Orders"."Amount")"), QString()}));
  EXPECT_EQ(orders->GetCaption(), QStringLiteral("(1)Orders"));
  EXPECT_EQ(Ticked(orders), QStringList{QStringLiteral("Amount")});

  // The second click on the same box removes the row, and the SQL falls back to the star.
  ClickCheck(QStringLiteral("Orders"), QStringLiteral("Amount"));
  EXPECT_EQ(Sql(), Rendered(R"(Select * From "Orders")"));
  EXPECT_EQ(rows->GetCount(), 1);
  EXPECT_EQ(GridExpressions(Grid()), QStringList{QString()});
  EXPECT_EQ(orders->GetCaption(), QStringLiteral("Orders"));

  // A double click on a ticked field adds a second row for it.
  ClickCheck(QStringLiteral("Orders"), QStringLiteral("Amount"));
  TVorlexDatasourceFieldsList* list = orders->FieldsList();
  // Aimed at the name, because a click in the check column would toggle the tick.
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, NamePoint(list, QStringLiteral("Amount")));
  Settle();
  ASSERT_EQ(rows->GetCount(), 3);
  EXPECT_EQ(GridExpressions(Grid()),
            (QStringList{Text(R"("Orders"."Amount")"), Text(R"("Orders"."Amount")"), QString()}));
  // The grid shows the field twice, but the SQL lists the column once.
  EXPECT_EQ(Sql(), Rendered(R"(Select "Orders"."Amount" From "Orders")"));
  SaveScreenshot();
}

// Relies on links being created from relations, which the next scenario switches off. It checks
// the link in the SQL, in the model, in the line's geometry and finally in the painted picture.
TEST_P(EndToEnd, TablesRelatedByAForeignKeyAreLinkedOnTheirOwn)
{
  DoubleClickInTree(QStringLiteral("Customers"));
  DoubleClickInTree(QStringLiteral("Orders"));

  EXPECT_EQ(Sql(), Rendered(R"(Select * From "Customers" Inner Join "Orders" On "Customers"."ID" = )"
                            R"("Orders"."CustomerID")"));
  const auto& links = Select()->FromGroup()->Links();
  ASSERT_EQ(links.size(), 1u);
  TvxLink* link = links.front();
  // Customers is on the left although the foreign key is declared on Orders; the left side is the
  // one whose key is referenced, hence the cardinality of one there and many on the right.
  EXPECT_EQ(link->LeftDatasource(), Datasource(QStringLiteral("Customers")));
  EXPECT_EQ(link->RightDatasource(), Datasource(QStringLiteral("Orders")));
  EXPECT_EQ(link->LeftCardinality(), vrlcOne);
  EXPECT_EQ(link->RightCardinality(), vrlcMany);

  TvxLinkLayer* layer = Layer();
  ASSERT_NE(layer, nullptr);
  ASSERT_EQ(layer->Lines().size(), 1u);
  const TVorlexLinkControl* line = layer->Lines().front();
  ASSERT_TRUE(line->Geometry());
  const auto& p = line->Geometry()->Points;
  // Each end lies on its window's edge that faces the other window, at the field's row.
  const TVorlexDataSourceControl* customers = Window(QStringLiteral("Customers"));
  const TVorlexDataSourceControl* orders = Window(QStringLiteral("Orders"));
  const QRect left = customers->ContentGeometry(), right = orders->ContentGeometry();
  const QRect idRow = customers->CalcFieldRect(link->LeftField());
  const QRect customerRow = orders->CalcFieldRect(link->RightField());
  // The edge checks below hold only in this arrangement, so the scenario stops here if the windows
  // lie differently.
  ASSERT_LT(left.right(), right.left()) << "the second window is placed right of the first";
  // QRect::right() is the last column inside the window, so the line starts one further: a window
  // at x 20 that is 100 wide has right() 119 and the line begins at 120. On the other side left()
  // is already the edge.
  EXPECT_EQ(p[0].x(), left.right() + 1);
  EXPECT_EQ(p[3].x(), right.left());
  EXPECT_TRUE(idRow.top() <= p[0].y() && p[0].y() <= idRow.bottom()) << p[0].y();
  EXPECT_TRUE(customerRow.top() <= p[3].y() && customerRow.bottom() >= p[3].y()) << p[3].y();
  // The middle segment shows in the designer's picture.
  const QImage picture = Vorlex().grab().toImage();
  // The layer's point is mapped to the whole widget, because that is what was grabbed. Picture and
  // widget coordinates agree at a device pixel ratio of 1. Radius 1 allows for rounding of the
  // middle point.
  EXPECT_GT(PixelsNear(picture, layer->mapTo(&Vorlex(), MiddleOf(line)), 1, kBlack), 0);
  SaveScreenshot();
}

// Takes one link through its life: drawn with the mouse, focused by a nearby click, kept when a
// handler refuses its deletion, and deleted when the handler allows it.
TEST_P(EndToEnd, ALinkDrawnBetweenFieldsIsFocusedAndDeletedWithTheKeyboard)
{
  // Must come before the tables are added, or the foreign key would link them at once and there
  // would be nothing left to draw. The comma in the SQL below confirms that they stand unlinked.
  Engine().LinkOptions()->SetCreateLinksFromRelations(false);
  DoubleClickInTree(QStringLiteral("Customers"));
  DoubleClickInTree(QStringLiteral("Orders"));
  ASSERT_EQ(Sql(), Rendered(R"(Select * From "Customers", "Orders")"));
  // The handlers are set after the tables are in place and only count, leaving the bool parameter
  // alone, so that creation goes ahead.
  Engine().OnLinkCreating = [this](QObject*, TvxUnionSubDader*, TvxDatasource*, TvxMetadataField*,
                                   TvxDatasource*, TvxMetadataField*, TvxMetadataRelation*,
                                   bool&) { ++Fired["OnLinkCreating"]; };
  Engine().OnLinkCreated = [this](QObject*, TvxLink*) { ++Fired["OnLinkCreated"]; };

  // Orders moved by its caption to the right, so the link line has room between the windows.
  TVorlexDataSourceControl* ordersWindow = Window(QStringLiteral("Orders"));
  // A point in the caption, half its height down, by which the window can be moved.
  const QPoint grip(30, ordersWindow->CaptionHeight() / 2);
  Drag(ordersWindow, grip, ordersWindow, grip + QPoint(160, 0));
  TVorlexDatasourceFieldsList* orders = ordersWindow->FieldsList();
  TVorlexDatasourceFieldsList* customers = Window(QStringLiteral("Customers"))->FieldsList();
  Drag(orders->viewport(), NamePoint(orders, QStringLiteral("CustomerID")), customers->viewport(),
       NamePoint(customers, QStringLiteral("ID")));
  EXPECT_EQ(Fired["OnLinkCreating"], 1);
  EXPECT_EQ(Fired["OnLinkCreated"], 1);
  ASSERT_EQ(Select()->FromGroup()->Links().size(), 1u);
  // The field where the drag began comes first in the condition, while the FROM order remains that
  // in which the tables were added.
  EXPECT_EQ(Sql(), Rendered(R"(Select * From "Customers" Inner Join "Orders" On "Orders"."CustomerID" = )"
                            R"("Customers"."ID")"));

  TvxLinkLayer* layer = Layer();
  ASSERT_NE(layer, nullptr);
  ASSERT_EQ(layer->Lines().size(), 1u);
  const TVorlexLinkControl* line = layer->Lines().front();
  ASSERT_TRUE(line->Geometry());
  const auto& p = line->Geometry()->Points;
  // Beside the middle segment, between the windows (the stubs are drawn thick where the
  // relation tells the cardinality).
  const QPoint middle = MiddleOf(line);
  // The pixel count below cuts straight down through the line, so its height there matches the pen
  // width only if the segment is nearly level: over 100 pixels across it may fall by 25 at most.
  ASSERT_LE(std::abs(p[2].y() - p[1].y()), std::abs(p[2].x() - p[1].x()) / 4) << "a nearly level segment";
  const auto linePixels = [&] {
    const QImage picture = Vorlex().grab().toImage();
    const QPoint at = layer->mapTo(&Vorlex(), middle);
    int count = 0;
    for (int y = at.y() - 4; y <= at.y() + 4; ++y)
      count += (picture.pixel(at.x(), y) & 0xFFFFFFu) == 0 ? 1 : 0;
    return count;
  };
  const int unfocused = linePixels();
  // This click and the next pin down the reach of a line: 6 pixels away still focuses it, 7 no
  // longer does and takes the focus off it.
  QTest::mouseClick(layer, Qt::LeftButton, {}, middle + QPoint(0, -6));
  Settle();
  EXPECT_TRUE(layer->IsLineFocused(line));
  EXPECT_EQ(linePixels(), unfocused + 1) << "a focused line is drawn 2 pixels wide";

  QTest::mouseClick(layer, Qt::LeftButton, {}, middle + QPoint(0, -7));
  Settle();
  EXPECT_FALSE(layer->IsLineFocused(line)) << "7 pixels away the press goes to the pane";

  Allow = false;
  // The handler reads Allow at each call, so changing the flag later is enough to switch from
  // refusing to permitting.
  Engine().OnLinkDeleting = [this](QObject*, TvxUnionSubDader*, TvxLink*, bool& a) {
    ++Fired["OnLinkDeleting"];
    a = Allow;
  };
  // Clicks 6 pixels below this time, which shows that the reach is the same on both sides. The
  // line has to be focused again for the Delete key to find it.
  QTest::mouseClick(layer, Qt::LeftButton, {}, middle + QPoint(0, 6));
  Settle();
  ASSERT_TRUE(layer->IsLineFocused(line));
  QTest::keyClick(layer, Qt::Key_Delete);
  Settle();
  EXPECT_EQ(Fired["OnLinkDeleting"], 1);
  EXPECT_EQ(Select()->FromGroup()->Links().size(), 1u);

  Allow = true;
  // No new click is needed, as the refused deletion has left the line focused. From here on line
  // and its points are not read again.
  QTest::keyClick(layer, Qt::Key_Delete);
  Settle();
  EXPECT_EQ(Fired["OnLinkDeleting"], 2);
  EXPECT_TRUE(Select()->FromGroup()->Links().empty());
  EXPECT_TRUE(layer->Lines().empty());
  EXPECT_EQ(Sql(), Rendered(R"(Select * From "Customers", "Orders")"));
  SaveScreenshot();
}

// Types a condition, then an aggregate, into the row of one field and follows the effect on the
// whole statement; at the end a handler refuses an edit.
TEST_P(EndToEnd, CriteriaAndAggregatesTypedIntoTheGrid)
{
  DoubleClickInTree(QStringLiteral("Orders"));
  ClickCheck(QStringLiteral("Orders"), QStringLiteral("OrderDate"));
  ClickCheck(QStringLiteral("Orders"), QStringLiteral("Amount"));
  TvxSelectList* rows = Select()->SelectList();
  ASSERT_EQ(rows->GetCount(), 3);
  TvxSelectItem* orderDate = rows->GetItems(0);
  TvxSelectItem* amount = rows->GetItems(1);
  TVorlexSelectListControl* grid = Grid();
  ASSERT_NE(grid, nullptr);

  // The row is looked up from the select item at each use, so the scenario does not depend on
  // where the grid places it.
  TypeIntoCell(slcConditions, grid->MyGetRowForSelectItem(amount), QStringLiteral("> 100"));
  EXPECT_EQ(Sql(), Rendered(R"(Select "Orders"."OrderDate", "Orders"."Amount" From "Orders" )"
                            R"(Where "Orders"."Amount" > 100)"));

  TypeIntoCell(slcAggregate, grid->MyGetRowForSelectItem(amount), QStringLiteral("Sum"));
  // Setting Sum on one row turns the other, which has no aggregate, into a grouping row.
  EXPECT_TRUE(orderDate->Grouping());
  EXPECT_EQ(grid->MyGetCellText(grid->ColumnOfKind(slcAggregate), grid->MyGetRowForSelectItem(amount)),
            QStringLiteral("Sum"));
  // The condition typed before moves from Where to Having, as it now applies to the aggregated
  // value, and the column gets an alias. The text is kept because the refused edit below must
  // leave exactly this SQL.
  const std::string grouped =
      Rendered(R"(Select "Orders"."OrderDate", Sum("Orders"."Amount") As "Sum_Amount" )"
               R"(From "Orders" Group By "Orders"."OrderDate" )"
               R"(Having Sum("Orders"."Amount") > 100)");
  EXPECT_EQ(Sql(), grouped);

  // A change the application refuses leaves the cell and the SQL as they were.
  Engine().OnGridCellChanging = [this](QObject*, TvxUnionSubDader*, TvxSelectList*, TvxSelectItem*,
                                       IvxSelectListControl*, int, int, const QString&, QString&,
                                       bool& allow) {
    ++Fired["OnGridCellChanging"];
    allow = false;
  };
  TypeIntoCell(slcConditions, grid->MyGetRowForSelectItem(amount), QStringLiteral("< 5"));
  // At least once, since a single edit may raise the event several times; what matters is that it
  // was asked.
  EXPECT_GE(Fired["OnGridCellChanging"], 1);
  EXPECT_EQ(grid->MyGetCellText(grid->ColumnOfKind(slcConditions), grid->MyGetRowForSelectItem(amount)),
            QStringLiteral("> 100"));
  EXPECT_EQ(Sql(), grouped);
  SaveScreenshot();
}

// Changes the join through the line's context menu, then checks the same state in the SQL, the
// link, the painted ends of the line and the properties dialog.
TEST_P(EndToEnd, TheLinkMenuMakesAnOuterJoin)
{
  DoubleClickInTree(QStringLiteral("Customers"));
  DoubleClickInTree(QStringLiteral("Orders"));
  TvxLinkLayer* layer = Layer();
  ASSERT_NE(layer, nullptr);
  ASSERT_EQ(layer->Lines().size(), 1u);
  const TVorlexLinkControl* line = layer->Lines().front();
  ASSERT_TRUE(line->Geometry());

  ChooseFromMenu(layer, MiddleOf(line), QStringLiteral("Select all rows from Customers"));
  EXPECT_EQ(Sql(), Rendered(R"(Select * From "Customers" Left Join "Orders" On "Customers"."ID" = )"
                            R"("Orders"."CustomerID")"));
  TvxLink* link = Select()->FromGroup()->Links().front();
  // Outer on the left side means that its rows are all kept, which is rendered as Left Join.
  EXPECT_EQ(link->LeftType(), ltOuter);
  EXPECT_EQ(link->RightType(), ltInner);

  // The arrowhead at the Orders end; no dot at the Customers end, whose side is "one".
  const auto& p = line->Geometry()->Points;
  const QImage picture = Vorlex().grab().toImage();
  // Three pixels before the Orders end and two above it, a spot that the arrowhead covers and a
  // thin line alone would not.
  const QPoint arrow = layer->mapTo(&Vorlex(), p[3] + QPoint(-3, -2));
  EXPECT_EQ(picture.pixel(arrow) & 0xFFFFFFu, 0u);
  // The counterpart just outside the Customers window; it must not be black, which would mean that
  // a dot had been drawn there.
  const QPoint dot = layer->mapTo(&Vorlex(), p[0] + QPoint(1, -2));
  EXPECT_NE(picture.pixel(dot) & 0xFFFFFFu, 0u);

  // The link's properties show the same.
  bool leftChecked = false, rightChecked = true;
  // Started before the double click, because the modal dialog keeps that call from returning until
  // it is closed. The references captured here stay valid, as Settle runs a timer that is still
  // pending.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog)
      return;
    if (auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("cbAllFromLeft"))) {
      EXPECT_EQ(box->text(), QStringLiteral("Select All From Left"));
      leftChecked = box->isChecked();
    }
    if (auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("cbAllFromRight")))
      rightChecked = box->isChecked();
    // Closes the dialog without applying anything, which also lets the double click return.
    dialog->reject();
  });
  QTest::mouseDClick(layer, Qt::LeftButton, {}, MiddleOf(line));
  Settle();
  EXPECT_TRUE(leftChecked);
  EXPECT_FALSE(rightChecked);
  SaveScreenshot();
}

// Adds a second member from the bar, fills it, then swaps the two by dragging, checking each time
// that buttons, operator and SQL agree.
TEST_P(EndToEnd, UnionMembersOnTheNavigationBar)
{
  DoubleClickInTree(QStringLiteral("Customers"));
  ClickCheck(QStringLiteral("Customers"), QStringLiteral("Name"));
  auto* bar = qobject_cast<TvxUnionNavBar*>(TvxDaderTabSheet::Of(Root())->UnionNavBar());
  ASSERT_NE(bar, nullptr);

  QTest::mouseClick(bar->AddButton(), Qt::LeftButton);
  Settle();
  ASSERT_EQ(Root()->UnionSubQueries().size(), 2u);
  // A member has several widgets, told apart by index: 1 is its button on the bar and 2 the
  // operator sign in front of it.
  const auto button = [](const TvxUnionSubDader* member) {
    return qobject_cast<TvxUnionButton*>(TvxWidgetControl::WidgetOf(member, 1));
  };
  ASSERT_NE(button(Select(1)), nullptr);
  EXPECT_TRUE(button(Select(1))->isChecked());
  EXPECT_FALSE(button(Select(0))->isChecked());
  // The new member becomes the active one, so its pane replaces the first member's.
  EXPECT_EQ(Root()->ActiveUnionSubDader(), Select(1));
  EXPECT_TRUE(Pane(1)->isVisible());
  EXPECT_FALSE(Pane(0)->isVisible());
  const auto sign = qobject_cast<TvxUnionOperator*>(TvxWidgetControl::WidgetOf(Select(1), 2));
  ASSERT_NE(sign, nullptr);
  EXPECT_TRUE(sign->isVisible());
  EXPECT_EQ(sign->toolTip(), QStringLiteral("union"));
  EXPECT_LT(button(Select(0))->x(), sign->x());
  EXPECT_LT(sign->x(), button(Select(1))->x());

  // A double click in the tree adds the table to the active member, here the second, which is why
  // the check below is clicked with member 1.
  DoubleClickInTree(QStringLiteral("Products"));
  ClickCheck(QStringLiteral("Products"), QStringLiteral("Name"), 1);
  EXPECT_EQ(Sql(), Rendered(R"(Select "Customers"."Name" From "Customers" Union )"
                            R"(Select "Products"."Name" From "Products")"));

  // The second member dragged onto the first takes its place; the operator stays between.
  TvxUnionSubDader* customers = Select(0);
  TvxUnionSubDader* products = Select(1);
  QWidget* from = button(products);
  Drag(from, from->rect().center(), button(customers), button(customers)->rect().center());
  ASSERT_EQ(Select(0), products);
  EXPECT_EQ(Sql(), Rendered(R"(Select "Products"."Name" From "Products" Union )"
                            R"(Select "Customers"."Name" From "Customers")"));
  // The sign belongs to whichever member is not first, so after the swap it is looked up on
  // Customers.
  const auto moved = qobject_cast<TvxUnionOperator*>(TvxWidgetControl::WidgetOf(customers, 2));
  ASSERT_NE(moved, nullptr) << "the former first member carries the operator";
  EXPECT_TRUE(moved->isVisible());
  EXPECT_LT(button(products)->x(), moved->x());
  EXPECT_LT(moved->x(), button(customers)->x());
  SaveScreenshot();
}

// Loads a statement with a derived table and then checks that window positions survive the same
// text, a slightly changed text and a transfer to a second designer.
TEST_P(EndToEnd, SqlInKeepsTheLayoutAndOpensTheDerivedTable)
{
  const QString sql = Text(R"(Select c."Name", o."Amount", t."Total" From "Customers" c )"
                           R"(Inner Join "Orders" o On c."ID" = o."CustomerID" )"
                           R"(Inner Join (Select "CustomerID", Sum("Amount") As "Total" From "Orders" )"
                           R"(Group By "CustomerID") t On t."CustomerID" = c."ID")");
  Vorlex().SetSql(sql);
  Settle();
  EXPECT_EQ(Sql(), Rendered(sql));
  ASSERT_EQ(Select()->GetDatasources().size(), 3u);
  EXPECT_EQ(Select()->FromGroup()->Links().size(), 2u);
  EXPECT_EQ(Select()->SelectList()->GetCount(), 4) << "three columns and the empty row";
  EXPECT_EQ(Vorlex().PageControl()->count(), 2) << "the main query's tab and the derived table's";
  EXPECT_EQ(Layer()->Lines().size(), 2u);

  // Moving a window, then the same text again: nothing changes.
  TVorlexDataSourceControl* orders = Window(QStringLiteral("o"));
  ASSERT_NE(orders, nullptr);
  const QPoint grip(30, orders->CaptionHeight() / 2);
  // Moves the window off its automatic place, so that a new arrangement from scratch would be
  // noticed.
  Drag(orders, grip, orders, grip + QPoint(40, 60));
  const QPoint moved = orders->ContentGeometry().topLeft();
  // Set only after the first load, so the counts below concern the later calls alone.
  Engine().OnSQLUpdated = [this](QObject*) { ++Fired["OnSQLUpdated"]; };
  // Feeds the designer its own SQL. No update may be reported, and the window must be the same
  // object at the same place, not a rebuilt one.
  Vorlex().SetSql(Vorlex().SQL());
  Settle();
  EXPECT_EQ(Fired["OnSQLUpdated"], 0);
  ASSERT_EQ(Window(QStringLiteral("o")), orders);
  EXPECT_EQ(orders->ContentGeometry().topLeft(), moved);

  // One more column: every window keeps its place.
  std::map<QString, QPoint> places;
  // Positions are remembered by the datasource's name in the query, since that name also
  // identifies it after a reload and in another designer.
  for (TvxDatasource* datasource : Select()->GetDatasources())
    places[datasource->GetNameInDader()] = WindowOf(datasource)->ContentGeometry().topLeft();
  // Inserts a second column after the first. The search text is built with or without quotes to
  // match what Text made of the statement, c."Name", or c.Name, as otherwise nothing would be
  // replaced.
  Vorlex().SetSql(QString(sql).replace(QStringLiteral("c.%1Name%1,").arg(GetParam().KeepsQuotes ? "\"" : ""),
                                       Text(R"(c."Name", c."City",)")));
  Settle();
  EXPECT_EQ(Fired["OnSQLUpdated"], 1);
  // Four columns and the empty row.
  EXPECT_EQ(Select()->SelectList()->GetCount(), 5);
  for (TvxDatasource* datasource : Select()->GetDatasources())
    EXPECT_EQ(WindowOf(datasource)->ContentGeometry().topLeft(), places[datasource->GetNameInDader()])
        << datasource->GetNameInDader().toStdString();

  // The layout carried to a new designer places the windows the same.
  const QString layout = Engine().GetLayout();
  ASSERT_FALSE(layout.isEmpty());
  {
    // Lives in its own block, so the second window is gone before the first is used again. Its
    // connection, dialect and provider stay with the fixture and outlive it.
    TVorlex other;
    // The metadata has to be loaded before the layout is set, so that the tables in it can be
    // resolved.
    Open(other);
    other.resize(800, 600);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    other.Engine()->SetLayout(layout);
    Settle();
    TvxUnionSubDader* select = other.Engine()->Dader()->FirstSelect();
    ASSERT_EQ(select->GetDatasources().size(), 3u);
    for (TvxDatasource* datasource : select->GetDatasources())
      EXPECT_EQ(WindowOf(datasource)->ContentGeometry().topLeft(), places[datasource->GetNameInDader()])
          << datasource->GetNameInDader().toStdString();
  }
  // The second window may have taken the activation, and presses count only with the focus inside
  // the designer.
  Vorlex().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Vorlex()));
  Settle();

  // The derived table's window menu opens its own tab.
  TVorlexDataSourceControl* derived = Window(QStringLiteral("t"));
  ASSERT_NE(derived, nullptr);
  ChooseFromMenu(derived, QPoint(30, derived->CaptionHeight() / 2),
                 QStringLiteral("Switch to derived table"));
  // The menu entry changes both the active query in the model and the current tab; tab 0 is the
  // main query.
  EXPECT_NE(Engine().ActiveSubDader(), Root());
  EXPECT_EQ(Vorlex().PageControl()->currentIndex(), 1);
  SaveScreenshot();
}

// The backend's name becomes the ending of each test name, so it may hold only letters, digits and
// underscores and must be unique. It also serves as the key of the cached sample and ends up in
// the picture's file name.
INSTANTIATE_TEST_SUITE_P(OrderEntry, EndToEnd,
                         ::testing::Values(TBackend{"SQLite", false}, TBackend{"PostgreSQL", true}),
                         [](const ::testing::TestParamInfo<TBackend>& info) { return info.param.Name; });

} // namespace
} // namespace vx::test
