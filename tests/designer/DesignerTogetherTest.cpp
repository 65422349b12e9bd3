// The designer's folders working together in the main widget: SQL in gives one tab, a
// window per table, the join's line under the windows and a grid row per output column;
// ticking a field in a window changes the SQL.
#include "designer/frame/TVorlex.h"
#include "designer/grid/TVorlexSelectListControl.h"
#include "designer/links/TvxLinkLayer.h"
#include "designer/pane/TVorlexDataSourceControl.h"
#include "designer/pane/TVorlexDatasourceFieldsList.h"
#include "designer/pane/TVorlexWorkArea.h"
#include "designer/pane/TvxDesignerGuard.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "model/engine/DaderEngine.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace vx {
namespace {

TEST(DesignerTogether, SqlShowsAsWindowsLineAndGridRows)
{
  TvxUniversalSyntaxProvider provider;
  TVorlex vorlex;
  DaderEngine& engine = *vorlex.Engine();
  engine.SetSyntaxProvider(&provider);
  auto addTable = [&](const QString& name, const QStringList& fields) {
    TvxMetadataTable* table = engine.MetadataContainer()->AddTable(name);
    for (const QString& field : fields)
      table->Fields()->AddField(field)->SetFieldTypeName(QStringLiteral("integer"));
  };
  addTable("Customers", {"CustomerKey", "Title", "City"});
  addTable("Orders", {"OrderKey", "CustomerKey", "Amount"});
  vorlex.resize(900, 600);
  vorlex.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&vorlex));

  engine.SetSql("Select Orders.OrderKey, Customers.Title From Orders Inner Join Customers On "
                "Orders.CustomerKey = Customers.CustomerKey");
  QCoreApplication::processEvents();

  const auto tabs = vorlex.findChildren<QTabWidget*>();
  ASSERT_FALSE(tabs.isEmpty());
  EXPECT_EQ(tabs.front()->count(), 1);
  const auto windows = vorlex.findChildren<TVorlexDataSourceControl*>();
  ASSERT_EQ(windows.size(), 2);
  // The windows are sized to their fields although the pane was laid out after them.
  for (TVorlexDataSourceControl* window : windows) {
    EXPECT_EQ(window->FieldsList()->count(), 4);
    EXPECT_EQ(window->FieldsList()->verticalScrollBar()->maximum(), 0);
  }
  const auto panes = vorlex.findChildren<TVorlexWorkArea*>();
  ASSERT_EQ(panes.size(), 1);
  const auto layers = vorlex.findChildren<TvxLinkLayer*>();
  ASSERT_EQ(layers.size(), 1);
  EXPECT_EQ(layers.front()->Lines().size(), 1u);
  const auto grids = vorlex.findChildren<TVorlexSelectListControl*>();
  ASSERT_EQ(grids.size(), 1);
  // Two output columns and the empty row, under the header row.
  EXPECT_EQ(grids.front()->RowCount(), 4);
  vorlex.grab().save("/tmp/vx-designer-together.png");
  EXPECT_EQ(engine.GetSql().simplified(),
            "Select Orders.OrderKey, Customers.Title From Orders Inner Join Customers On "
            "Orders.CustomerKey = Customers.CustomerKey");
}

TEST(DesignerTogether, WindowsMadeBeforeTheComponentIsShownGrowToTheirFieldsWhenItIs)
{
  TvxUniversalSyntaxProvider provider;
  TVorlex vorlex;
  DaderEngine& engine = *vorlex.Engine();
  engine.SetSyntaxProvider(&provider);
  TvxMetadataTable* table = engine.MetadataContainer()->AddTable("Customers");
  for (const char* field : {"A", "B", "C", "D", "E", "F", "G", "H"})
    table->Fields()->AddField(field)->SetFieldTypeName(QStringLiteral("integer"));
  vorlex.resize(900, 600);
  // The page control places its pages only once shown: the pane has no real size yet.
  engine.SetSql("Select * From Customers");
  vorlex.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&vorlex));
  QCoreApplication::processEvents();
  const auto windows = vorlex.findChildren<TVorlexDataSourceControl*>();
  ASSERT_EQ(windows.size(), 1);
  EXPECT_EQ(windows.front()->FieldsList()->verticalScrollBar()->maximum(), 0);
}

// The texts of the grid's cells against the widths of their columns: at first show, after
// a query loaded into the shown grid, and after the user typed an alias and chose a sort.
TEST(DesignerTogether, GridColumnsAreWideEnoughForTheirTexts)
{
  TvxUniversalSyntaxProvider provider;
  QWidget window;
  auto* vorlex = new TVorlex(&window);
  DaderEngine& engine = *vorlex->Engine();
  engine.SetSyntaxProvider(&provider);
  TvxMetadataTable* table = engine.MetadataContainer()->AddTable("Customers");
  for (const char* field : {"CustomerKey", "Title", "City"})
    table->Fields()->AddField(field)->SetFieldTypeName(QStringLiteral("integer"));
  engine.SetSql("Select Customers.Title, Customers.City From Customers");
  window.resize(1000, 700);
  vorlex->setGeometry(0, 0, 1000, 700);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto settle = [] {
    for (int i = 0; i < 3; ++i)
      QCoreApplication::processEvents();
  };
  settle();
  auto grid = [&] { return vorlex->findChildren<TVorlexSelectListControl*>().value(0); };
  ASSERT_NE(grid(), nullptr);
  // A text starts two pixels in and must end inside its column.
  auto cutTexts = [&] {
    const TVorlexSelectListControl* g = grid();
    const QFontMetrics metrics(g->font());
    QStringList cut;
    for (int col = g->FixedCols(); col < g->ColCount(); ++col)
      for (int row = 1; row < g->RowCount(); ++row) {
        const QString text = g->MyGetCellText(col, row);
        if (!text.isEmpty() && metrics.horizontalAdvance(text) + 4 > g->columnWidth(col - g->FixedCols()))
          cut << text;
      }
    return cut.join(", ").toStdString();
  };
  // A sort chosen later shows whole: the column fits its choices from the start.
  const int sortType = grid()->ColumnOfKind(slcSortType);
  EXPECT_GE(grid()->columnWidth(sortType - grid()->FixedCols()),
            QFontMetrics(grid()->font()).horizontalAdvance(QStringLiteral("Descending")) + 4);
  EXPECT_EQ(cutTexts(), "");

  // The user types an alias into the first row and picks a sort for the second.
  auto typeInto = [&](TVorlexSelectListControlColumn kind, int row, const QString& text) {
    const QRect cell = grid()->CellRect(grid()->ColumnOfKind(kind), row);
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
    settle();
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
  };
  typeInto(slcAlias, 1, QStringLiteral("CustomerName"));
  typeInto(slcSortType, 2, QStringLiteral("Descending"));
  EXPECT_EQ(engine.GetSql().simplified(),
            "Select Customers.Title As [CustomerName], Customers.City From Customers "
            "Order By Customers.City Desc");
  EXPECT_EQ(cutTexts(), "");

  // Another query into the shown grid.
  engine.SetSql("Select Customers.Title As CustName, Customers.City As TheCityOfTheCustomer From Customers");
  settle();
  EXPECT_EQ(cutTexts(), "");
}

TEST(DesignerTogether, TheDesignerTellsItsOwnFocusFromTheRestOfTheWindow)
{
  QWidget window;
  auto* outside = new QLineEdit(&window);
  auto* vorlex = new TVorlex(&window);
  outside->setGeometry(0, 0, 200, 30);
  vorlex->setGeometry(0, 30, 800, 500);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  outside->setFocus();
  ASSERT_TRUE(outside->hasFocus());
  const DaderEngine* engine = vorlex->Engine();
  EXPECT_EQ(TvxDesignerGuard::ComponentWidget(engine), vorlex);
  EXPECT_FALSE(TvxDesignerGuard::IsFocusedControlInDaderVavezar(engine, outside))
      << "a line edit beside the component is outside the designer";
}

} // namespace
} // namespace vx
