/*
 * Gives language tests a running designer with an inner join loaded, and undoes their changes to
 * the language manager afterwards. The constructor sets the dialect and the tables before it loads
 * the SQL, then lets events run out. A test adds a language, switches to it by the index it got
 * back, and reads the grid's headers. Languages added through the fixture are remembered, and its
 * destructor removes them.
 */
#pragma once

// The designer on two tables, shown, with languages added to the global language manager
// (the one the designer reads) for the length of a test.
#include "core/lang/TvxRDLanguageManager.h"
#include "designer/frame/TVorlex.h"
#include "designer/grid/TVorlexSelectListControl.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "model/engine/DaderEngine.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace vx::test {

class DesignerLanguageTest : public ::testing::Test {
public:
  DesignerLanguageTest()
  {
    Engine().SetSyntaxProvider(&Provider);
    auto addTable = [&](const QString& name, const QStringList& fields) {
      TvxMetadataTable* table = Engine().MetadataContainer()->AddTable(name);
      for (const QString& field : fields)
        table->Fields()->AddField(field)->SetFieldTypeName(QStringLiteral("integer"));
    };
    addTable("Customers", {"CustomerKey", "Title"});
    addTable("Orders", {"OrderKey", "CustomerKey", "Amount"});
    Vorlex.resize(1100, 650);
    Vorlex.show();
    // EXPECT and not ASSERT, because ASSERT returns from the function and a constructor does not
    // allow that.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Vorlex));
    Engine().SetSql("Select Orders.OrderKey, Customers.Title From Orders Inner Join Customers On "
                    "Orders.CustomerKey = Customers.CustomerKey");
    Settle();
  }
  ~DesignerLanguageTest() override
  {
    TvxRDLanguageManager* manager = vxRDLanguageManager();
    // Deselects the current language first, so none of those deleted below is still in use.
    manager->SetCurrentLanguage(nullptr);
    // Highest index first: deleting shifts the ones after it.
    std::sort(FAdded.rbegin(), FAdded.rend());
    for (int index : FAdded)
      manager->DeleteLanguage(index);
  }

  DaderEngine& Engine() { return *Vorlex.Engine(); }
  // Returns the index to pass to Use. A language added past this method is not removed by the
  // destructor.
  int AddLanguage(const QString& name, const QString& text)
  {
    const int index = vxRDLanguageManager()->AddLanguageFromString(name, text);
    FAdded.push_back(index);
    return index;
  }
  static void Use(int index)
  {
    vxRDLanguageManager()->SetCurrentLanguageIndex(index);
    Settle();
  }
  static void Settle()
  {
    // Handling one event can post others, so a few rounds are run, each with its deferred deletes.
    for (int i = 0; i < 3; ++i) {
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
  TVorlexSelectListControl* Grid()
  {
    const auto grids = Vorlex.findChildren<TVorlexSelectListControl*>();
    return grids.isEmpty() ? nullptr : grids.front();
  }
  // Empty when there is no grid, so a comparison with expected headers fails instead of crashing.
  QStringList GridHeaders()
  {
    QStringList texts;
    if (TVorlexSelectListControl* grid = Grid())
      for (int i = 0; i < grid->model()->columnCount(); ++i)
        texts << grid->model()->headerData(i, Qt::Horizontal).toString();
    return texts;
  }

  // Must stay above Vorlex: members are destroyed in reverse order, and the engine was given this
  // object's address.
  TvxUniversalSyntaxProvider Provider;
  TVorlex Vorlex;

private:
  std::vector<int> FAdded;
};

} // namespace vx::test
