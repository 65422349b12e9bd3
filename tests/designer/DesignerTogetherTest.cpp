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
