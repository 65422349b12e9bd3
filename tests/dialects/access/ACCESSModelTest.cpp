// A typical JET query through the query model, as the designer loads it: windows,
// links and the TOP and INTO of the SELECT, written back as the same text.

#include "VxTestSupport.h"

#include "apps/roundtrip/VxModelRoundTrip.h"
#include "dialects/access/TvxMSAccessSyntaxProvider.h"
#include "model/TvxDatasource.h"
#include "model/TvxLink.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

TEST(ACCESSModel, TypicalQueryLoadsIntoWindowsAndLinks)
{
  TvxMSAccessSyntaxProvider provider;
  DaderEngine engine;
  engine.SetSyntaxProvider(&provider);
  TvxDader* dader = engine.Dader();
  dader->SetSql(QStringLiteral(
      "SELECT DISTINCTROW TOP 10 Orders!OrderID, [Order Details]!Quantity, Products.ProductName "
      "FROM (Orders INNER JOIN [Order Details] ON Orders.OrderID = [Order Details].OrderID) "
      "INNER JOIN Products ON [Order Details].ProductID = Products.ProductID "
      "WHERE Orders.OrderDate >= #1997-01-01# ORDER BY Orders.OrderID"));
  TvxUnionSubDader* select = dader->FirstSelect();
  ASSERT_TRUE(select);
  EXPECT_EQ(select->GetDatasources().size(), 3u);
  std::vector<TvxLink*> links;
  select->FromGroup()->GetLinksRecursive(links);
  EXPECT_EQ(links.size(), 2u);
  const QString written = dader->GetSql().simplified();
  EXPECT_EQ(written.toStdString(),
            "Select DistinctRow Top 10 Orders.OrderID, [Order Details].Quantity, Products.ProductName "
            "From (Orders Inner Join [Order Details] On Orders.OrderID = [Order Details].OrderID) "
            "Inner Join Products On [Order Details].ProductID = Products.ProductID "
            "Where Orders.OrderDate >= #1997-01-01# Order By Orders.OrderID");
  dader->SetSql(written);
  EXPECT_EQ(dader->GetSql().simplified(), written);
}

// A table in a sheet (Sheet1$.t) is written with the sheet in brackets, so that its
// columns, qualified by the table's whole name, read back: a bare sheet name may only
// stand right before a column's own name.
TEST(ACCESSModel, ColumnsOfASheetTableReadBack)
{
  TvxMSAccessSyntaxProvider provider;
  TvxModelChecker checker(&provider);
  const struct {
    const char* Sql;
    const char* Rendered;
  } cases[] = {
      {"SELECT t.col FROM Sheet1$.t", "Select [Sheet1$].t.col From [Sheet1$].t"},
      {"SELECT t.col FROM x.Sheet1$.t WHERE t.a = 1",
       "Select x.[Sheet1$].t.col From x.[Sheet1$].t Where x.[Sheet1$].t.a = 1"},
      {"SELECT t.col FROM Sheet1$.t t", "Select t.col From [Sheet1$].t t"},
      // A sheet right before the column's name stays bare.
      {"SELECT x.Sheet1$.col FROM x.Sheet1$.t", "Select x.Sheet1$.col From x.[Sheet1$].t"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    const TvxModelChecker::Result r = checker.RoundTrip(QString::fromUtf8(c.Sql));
    EXPECT_EQ(r.Rendered.simplified().toStdString(), c.Rendered);
    EXPECT_STREQ(TvxModelChecker::StageName(r.Failed), "passed") << r.Detail.toStdString();
  }
}

} // namespace
