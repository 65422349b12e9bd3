// SQL applied again and again to a shown designer: every datasource window keeps a place
// of its own and a size from its own fields, whatever the statements before it held.
#include "designer/frame/TVorlex.h"
#include "designer/pane/TVorlexDataSourceControl.h"
#include "designer/pane/TVorlexDatasourceFieldsList.h"
#include "dialects/sqlite/TvxSQLiteSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "model/engine/DaderEngine.h"

#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace vx {
namespace {

// One designer takes all the statements in turn and nothing is reset between them, so each pass
// starts from the windows the previous statement left. After each statement the live windows are
// grouped by pane, then checked for lists that need no scrolling and for frames that do not
// overlap.
TEST(ApplySql, EveryWindowHasAPlaceOfItsOwnAndTheSizeOfItsOwnFields)
{
  // Declared before the designer so that it is destroyed after it: the engine is handed its
  // address.
  TvxSQLiteSyntaxProvider provider;
  TVorlex vorlex;
  DaderEngine& engine = *vorlex.Engine();
  engine.SetSyntaxProvider(&provider);
  const std::map<QString, QStringList> tables = {
      {"Customers", {"CustomerKey", "Title", "City", "Country", "Phone"}},
      {"Orders", {"OrderKey", "CustomerKey", "OrderDate", "Amount"}},
      {"Items", {"ItemKey", "OrderKey", "Quantity"}},
      {"Products", {"ProductKey", "Title", "Price", "Stock", "Supplier", "Grade"}},
  };
  for (const auto& [name, fields] : tables) {
    TvxMetadataTable* table = engine.MetadataContainer()->AddTable(name);
    for (const QString& field : fields)
      table->Fields()->AddField(field)->SetFieldTypeName(QStringLiteral("integer"));
  }
  vorlex.resize(1000, 700);
  vorlex.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&vorlex));

  // The first and last statements are the same, so a single window is checked both on a fresh
  // designer and after a statement with four.
  const char* statements[] = {
      "Select c.Title From Customers c",
      "Select c.Title, o.Amount From Orders o Inner Join Customers c On o.CustomerKey = c.CustomerKey",
      "Select d.Title, Items.Quantity From (Select Customers.Title From Customers) d, Items",
      "With q As (Select Orders.OrderKey From Orders) Select q.OrderKey, Products.Price From q, Products",
      ("Select o.Amount From Orders o Inner Join Items i On i.OrderKey = o.OrderKey Inner Join Products p On "
       "p.ProductKey = i.ItemKey Inner Join Customers c On c.CustomerKey = o.CustomerKey"),
      "Select Customers.Title From Customers Union Select Products.Title From Products",
      "Select a.Title, b.Title From Customers a, Customers b",
      "Select p.Title From Products p, Customers c, Orders o, Items",
      "Select c.Title From Customers c",
  };
  for (const char* sql : statements) {
    SCOPED_TRACE(sql);
    engine.SetSql(QString::fromLatin1(sql));
    QCoreApplication::processEvents();
    // processEvents leaves deferred deletes posted at this level pending, so they are delivered
    // here by hand. Otherwise windows of the previous statement could still be found below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A geometry is relative to the parent widget, so only windows of the same pane can be
    // compared.
    std::map<QWidget*, std::vector<TVorlexDataSourceControl*>> byPane;
    for (TVorlexDataSourceControl* window : vorlex.findChildren<TVorlexDataSourceControl*>())
      if (!window->IsDestroying())
        byPane[window->parentWidget()].push_back(window);
    // With no windows the loops below would check nothing and the test would pass.
    ASSERT_FALSE(byPane.empty());
    for (const auto& [pane, windows] : byPane)
      for (size_t i = 0; i < windows.size(); ++i) {
        const TVorlexDataSourceControl* a = windows[i];
        // "*" and at most six fields all show.
        if (a->FieldsList()->count() <= 7) {
          EXPECT_EQ(a->FieldsList()->verticalScrollBar()->maximum(), 0) << a->GetCaption().toStdString();
        }
        // Starting at i + 1 compares each pair once: four windows give six comparisons.
        for (size_t j = i + 1; j < windows.size(); ++j)
          EXPECT_FALSE(a->geometry().intersects(windows[j]->geometry()))
              << a->GetCaption().toStdString() << " over " << windows[j]->GetCaption().toStdString();
      }
  }
}

} // namespace
} // namespace vx
