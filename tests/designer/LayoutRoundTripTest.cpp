// The layout document between two real designers: the windows come back where the
// user left them, a collapsed one collapsed.
#include "designer/frame/TVorlex.h"
#include "designer/pane/TVorlexDataSourceControl.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "model/TvxDatasource.h"
#include "model/engine/DaderEngine.h"

#include <QTest>

#include <gtest/gtest.h>

namespace vx {
namespace {

// Carries a layout string from one shown designer to another and compares the windows. Both
// designers get the same tables and share one syntax provider, which must outlive them. Only the
// first is given SQL; the second gets just the layout, so its query and its windows both have to
// come out of that string.
struct TShownDesigner {
  explicit TShownDesigner(TvxUniversalSyntaxProvider& provider)
  {
    DaderEngine& engine = *Vorlex.Engine();
    engine.SetSyntaxProvider(&provider);
    for (const char* name : {"Customers", "Orders"}) {
      TvxMetadataTable* table = engine.MetadataContainer()->AddTable(name);
      for (const char* field : {"CustomerKey", "Title"})
        table->Fields()->AddField(field)->SetFieldTypeName(QStringLiteral("integer"));
    }
    Vorlex.resize(900, 600);
    Vorlex.show();
  }

  TVorlexDataSourceControl* Window(const QString& name)
  {
    // A window being destroyed can still be among the children, so it is skipped to avoid
    // returning one that is on its way out.
    for (TVorlexDataSourceControl* window : Vorlex.findChildren<TVorlexDataSourceControl*>())
      if (!window->IsDestroying() && window->Datasource()->GetNameInDader() == name)
        return window;
    // ASSERT macros cannot be used in a function that returns a value, so the failure is recorded
    // here and null is returned.
    ADD_FAILURE() << "no window of " << name.toStdString();
    return nullptr;
  }

  TVorlex Vorlex;
};

TEST(LayoutRoundTrip, AnotherDesignerPutsTheWindowsWhereTheyWere)
{
  TvxUniversalSyntaxProvider provider;
  TShownDesigner first(provider);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&first.Vorlex));
  first.Vorlex.Engine()->SetSql("Select Orders.Title From Orders Inner Join Customers On "
                                "Orders.CustomerKey = Customers.CustomerKey");
  // Lets posted events run before the windows are looked up by name.
  QCoreApplication::processEvents();
  first.Window("Orders")->ApplyGeometry(QRect(40, 30, 150, 90));
  first.Window("Customers")->ApplyGeometry(QRect(300, 60, 170, 100));
  first.Window("Customers")->Collapse();
  // Both rectangles are read after Collapse, so they describe the same state that GetLayout saves
  // next.
  const QRect orders = first.Window("Orders")->ContentGeometry();
  const QRect customers = first.Window("Customers")->ContentGeometry();
  const QString layout = first.Vorlex.Engine()->GetLayout();
  ASSERT_FALSE(layout.isEmpty());

  TShownDesigner second(provider);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&second.Vorlex));
  second.Vorlex.Engine()->SetLayout(layout);
  QCoreApplication::processEvents();
  EXPECT_EQ(second.Vorlex.SQL(), first.Vorlex.SQL());
  EXPECT_EQ(second.Window("Orders")->ContentGeometry(), orders);
  EXPECT_FALSE(second.Window("Orders")->Collapsed());
  EXPECT_TRUE(second.Window("Customers")->Collapsed());
  // For the collapsed window only the corner and the width are compared, here (300, 60) and 170 if
  // ApplyGeometry took the values unchanged; its height is left out.
  EXPECT_EQ(second.Window("Customers")->ContentGeometry().topLeft(), customers.topLeft());
  EXPECT_EQ(second.Window("Customers")->width(), customers.width());
}

} // namespace
} // namespace vx
