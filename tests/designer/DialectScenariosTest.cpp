// A typical statement of each server, with joins, a row limit where the dialect has one
// and the dialect's own constructs, typed into the designer: it lands in windows, link
// lines and grid rows, and the designer writes it back as the same text, twice alike.
#include "designer/TvxWidgetControl.h"
#include "designer/frame/TVorlex.h"
#include "designer/grid/TVorlexSelectListControl.h"
#include "designer/links/TvxLinkLayer.h"
#include "designer/pane/TVorlexDataSourceControl.h"
#include "designer/pane/TVorlexWorkArea.h"
#include "designer/pane/TvxUnionSubDaderTabSheet.h"
#include "dialects/access/TvxMSAccessSyntaxProvider.h"
#include "dialects/advantage/TvxAdvantageSyntaxProvider.h"
#include "dialects/db2/TvxDB2SyntaxProvider.h"
#include "dialects/firebird/TvxFirebirdSyntaxProvider.h"
#include "dialects/informix/TvxInformixSyntaxProvider.h"
#include "dialects/interbase/TvxIBSyntaxProvider.h"
#include "dialects/mimersql/TvxMimerSQLSyntaxProvider.h"
#include "dialects/mssql/TvxMSSQLSyntaxProvider.h"
#include "dialects/netezza/TvxNetezzaSyntaxProvider.h"
#include "dialects/oracle/TvxOracleSyntaxProvider.h"
#include "dialects/sql2003/TvxSQL2003SyntaxProvider.h"
#include "dialects/sql89/TvxSQL89SyntaxProvider.h"
#include "dialects/sybase/TvxSybaseSyntaxProvider.h"
#include "dialects/teradata/TvxTeradataSyntaxProvider.h"
#include "model/TvxDatasource.h"
#include "model/TvxSelectList.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace vx::test {
namespace {

// One statement with what the designer must make of it. The three counts describe the first select
// of the statement only, while Written covers the whole text.
struct TScenario {
  const char* Name;
  // A factory and not an object, so each test makes and owns a provider of its own and listing the
  // scenarios builds none.
  std::function<std::unique_ptr<TvxBaseSyntaxProvider>()> Dialect;
  const char* Sql;
  // Datasources of the first select that have a visible window. In the SQL2003 scenario these are
  // customers, big and regions, 3 in all; orders is read inside the With query and does not count.
  int Windows;
  // Lines between those windows, whether the link was written as a Join or as a Where condition:
  // the Oracle scenario expects 1 for o.customer_id(+) = c.id.
  int Links;
  // Grid rows with the header row but without the empty last one. Two output columns give 3. A
  // condition on something not in the output takes a row more, as c.city does in the InterBase
  // scenario, which expects 4. Informix expects 5: the header, the two outputs, o.created, and
  // o.amount, which is sorted on without the cast it has in the output.
  int Rows;
  // The designer's text, whitespace-normalised.
  const char* Written;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TScenario. Without it a failing test would show its parameter as raw bytes instead of the
// scenario's name.
void PrintTo(const TScenario& s, std::ostream* os)
{
  *os << s.Name;
}

// Delays the construction of T until a test calls the result. The lambda returns a pointer to T,
// which std::function converts to the base pointer, so T has to derive from TvxBaseSyntaxProvider.
template <class T> std::function<std::unique_ptr<TvxBaseSyntaxProvider>()> Make()
{
  return [] { return std::make_unique<T>(); };
}

class DialectScenarios : public ::testing::TestWithParam<TScenario> {};

// Loads the scenario's SQL into a new designer and counts windows, links and rows through the
// model's controls, not by searching the whole widget tree. Then it reads the text back, loads
// that text again and expects no further change.
TEST_P(DialectScenarios, TypicalStatementLoadsIntoWindowsLinksAndGridAndReadsBack)
{
  const TScenario& s = GetParam();
  // Owned here and only lent to the engine through get(). It is declared before the designer so
  // that it is destroyed after it.
  std::unique_ptr<TvxBaseSyntaxProvider> dialect = s.Dialect();
  TVorlex vorlex;
  vorlex.Engine()->SetSyntaxProvider(dialect.get());
  vorlex.resize(1000, 700);
  // The designer has to be on screen before the counting: isVisible is false for a child whose
  // top-level window is not shown.
  vorlex.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&vorlex));
  vorlex.SetSql(QString::fromUtf8(s.Sql));
  QCoreApplication::processEvents();

  // For a union this is the first select alone. In the MimerSQL scenario the regions table of the
  // second select therefore adds neither a window nor a row to the counts.
  TvxUnionSubDader* select = vorlex.Engine()->Dader()->FirstSelect();
  ASSERT_NE(select, nullptr);
  int windows = 0;
  for (TvxDatasource* ds : select->GetDatasources()) {
    // A datasource whose first control is missing or of another type gives null here and counts as
    // no window, so the mismatch shows up in the total instead of as a crash.
    auto* control = dynamic_cast<TvxDatasourceWindowControl*>(ds->GetControls(0));
    windows += control && control->Window() && control->Window()->isVisible() ? 1 : 0;
  }
  EXPECT_EQ(windows, s.Windows);
  auto* page = dynamic_cast<TvxUnionPageControl*>(select->GetUnionPage());
  // ASSERT, since the next line goes through the pointer; the same holds for the grid below.
  ASSERT_NE(page, nullptr);
  // Searches only the work area of this select's page, so link lines on other pages cannot enter
  // the count.
  const auto layers = page->Page()->WorkArea()->findChildren<TvxLinkLayer*>();
  // A work area without a link layer counts as zero links.
  EXPECT_EQ(layers.isEmpty() ? 0 : int(layers.front()->Lines().size()), s.Links);
  auto* grid = qobject_cast<TVorlexSelectListControl*>(TvxWidgetControl::WidgetOf(select->SelectList(), 0));
  ASSERT_NE(grid, nullptr);
  // The grid keeps one empty row for a new column.
  EXPECT_EQ(grid->RowCount() - 1, s.Rows);

  // simplified() trims the text and turns each run of whitespace into one space, so line breaks
  // and indents chosen by the designer do not matter. Letter case and the spacing around signs
  // still do.
  const QString written = vorlex.SQL().simplified();
  EXPECT_EQ(written.toStdString(), s.Written);
  // The second round starts from the designer's own text, not from the scenario's. What the
  // designer writes must be readable in the same dialect and come out unchanged.
  vorlex.SetSql(written);
  QCoreApplication::processEvents();
  EXPECT_EQ(vorlex.SQL().simplified(), written);
}

// The expected text is the designer's spelling and may differ from the input: SEL becomes Select,
// Customers!Name becomes Customers.Name, and UNION DISTINCT becomes UNION. The lambda at the end
// names each test after its scenario, so a Name must be unique and hold only letters, digits and
// underscores. A new dialect needs only another entry here and its include.
INSTANTIATE_TEST_SUITE_P(
    Servers, DialectScenarios,
    ::testing::Values(
        TScenario{
            "SQL2003", Make<TvxSQL2003SyntaxProvider>(),
            "WITH big AS (SELECT o.id, o.customer_id FROM orders o WHERE o.amount > 100) "
            "SELECT c.name, b.id FROM customers c INNER JOIN big b ON b.customer_id = c.id "
            "LEFT OUTER JOIN regions r ON r.id = c.region_id ORDER BY c.name NULLS LAST",
            3, 2, 3,
            "With big As (Select o.id, o.customer_id From orders o Where o.amount > 100) Select c.name, b.id "
            "From customers c Inner Join big b On b.customer_id = c.id Left Outer Join regions r On r.id = "
            "c.region_id Order By c.name Nulls Last"},
        TScenario{
            "Teradata", Make<TvxTeradataSyntaxProvider>(),
            "SEL TOP 10 c.name, o.amount FROM customers c INNER JOIN orders o ON o.customer_id = c.id "
            "QUALIFY ROW_NUMBER() OVER (PARTITION BY c.id ORDER BY o.amount DESC) = 1",
            2, 1, 3,
            "Select Top 10 c.name, o.amount From customers c Inner Join orders o On o.customer_id = c.id "
            "Qualify Row_Number() Over (Partition By c.id Order By o.amount Desc) = 1"},
        TScenario{"InterBase", Make<TvxIBSyntaxProvider>(),
                  "SELECT c.name, o.amount FROM customers c INNER JOIN orders o ON o.customer_id = c.id "
                  "WHERE c.name CONTAINING 'a' AND c.city STARTING WITH 'B' ORDER BY o.amount ROWS 1 TO 10",
                  2, 1, 4,
                  "Select c.name, o.amount From customers c Inner Join orders o On o.customer_id = c.id "
                  "Where c.name "
                  "Containing 'a' And c.city Starting With 'B' Order By o.amount Rows 1 To 10"},
        TScenario{"Oracle", Make<TvxOracleSyntaxProvider>(),
                  "SELECT c.name, o.amount FROM customers c, orders o WHERE o.customer_id(+) = c.id "
                  "AND ROWNUM <= 10 START WITH c.parent_id IS NULL CONNECT BY PRIOR c.id = c.parent_id",
                  2, 1, 4,
                  "Select c.name, o.amount From customers c, orders o Where o.customer_id(+) = c.id And "
                  "RowNum <= 10 "
                  "Start With c.parent_id Is Null Connect By Prior c.id = c.parent_id"},
        TScenario{
            "MSSQL", Make<TvxMSSQLSyntaxProvider>(),
            "SELECT TOP 10 c.name, o.amount FROM dbo.customers c WITH (NOLOCK) "
            "INNER JOIN dbo.orders o ON o.customer_id = c.id WHERE c.name LIKE N'a%' ORDER BY o.amount DESC",
            2, 1, 3,
            "Select Top 10 c.name, o.amount From dbo.customers c With(NoLock) Inner Join dbo.orders o On "
            "o.customer_id = c.id Where c.name Like N'a%' Order By o.amount Desc"},
        TScenario{"Access", Make<TvxMSAccessSyntaxProvider>(),
                  "SELECT TOP 5 Customers!Name, Orders.Amount FROM Customers INNER JOIN Orders "
                  "ON Orders.CustomerID = Customers.ID WHERE Orders.OrderDate >= #2024-01-01#",
                  2, 1, 4,
                  "Select Top 5 Customers.Name, Orders.Amount From Customers Inner Join Orders On "
                  "Orders.CustomerID = "
                  "Customers.ID Where Orders.OrderDate >= #2024-01-01#"},
        // Joins as a comma list and WHERE conditions: the link stays a link.
        TScenario{"SQL89", Make<TvxSQL89SyntaxProvider>(),
                  "SELECT c.name, o.amount FROM customers c, orders o WHERE o.customer_id = c.id "
                  "AND c.name LIKE 'a%' ORDER BY o.amount DESC",
                  2, 1, 3,
                  "Select c.name, o.amount From customers c, orders o Where o.customer_id = c.id And c.name "
                  "Like 'a%' Order By o.amount Desc"},
        TScenario{"Advantage", Make<TvxAdvantageSyntaxProvider>(),
                  "SELECT TOP 10 START AT 3 c.name, o.amount FROM customers c INNER JOIN orders o "
                  "ON o.customer_id = c.id WHERE CONTAINS(c.name, 'a') ORDER BY o.amount DESC",
                  2, 1, 4,
                  "Select Top 10 Start At 3 c.name, o.amount From customers c Inner Join orders o On "
                  "o.customer_id = c.id Where Contains(c.name,'a') Order By o.amount Desc"},
        TScenario{"MimerSQL", Make<TvxMimerSQLSyntaxProvider>(),
                  "SELECT c.name, o.amount FROM customers c LEFT OUTER JOIN orders o ON o.customer_id = c.id "
                  "WHERE c.name LIKE 'a%' UNION DISTINCT SELECT r.name, 0 FROM regions r",
                  2, 1, 3,
                  "Select c.name, o.amount From customers c Left Outer Join orders o On o.customer_id = c.id "
                  "Where c.name Like 'a%' UNION Select r.name, 0 From regions r"},
        TScenario{"Firebird", Make<TvxFirebirdSyntaxProvider>(),
                  "SELECT FIRST 10 SKIP 5 c.name, o.amount FROM customers c LEFT OUTER JOIN orders o "
                  "ON o.customer_id = c.id WHERE c.name STARTING WITH 'a' ORDER BY o.amount DESC NULLS LAST",
                  2, 1, 3,
                  "Select First 10 Skip 5 c.name, o.amount From customers c Left Outer Join orders o On "
                  "o.customer_id = c.id Where c.name Starting With 'a' Order By o.amount Desc Nulls Last"},
        TScenario{"Sybase", Make<TvxSybaseSyntaxProvider>(),
                  "SELECT TOP 10 START AT 3 c.name, o.amount FROM dbo.customers c "
                  "INNER JOIN dbo.orders o ON o.customer_id = c.id WHERE c.name LIKE 'a%' ORDER BY o.amount DESC",
                  2, 1, 3,
                  "Select Top 10 Start At 3 c.name, o.amount From dbo.customers c Inner Join dbo.orders o On "
                  "o.customer_id = c.id Where c.name Like 'a%' Order By o.amount Desc"},
        TScenario{"Netezza", Make<TvxNetezzaSyntaxProvider>(),
                  "SELECT c.name, o.amount FROM db..customers c INNER JOIN orders o ON o.customer_id = c.id "
                  "WHERE c.name LIKE 'a%' ORDER BY o.amount DESC LIMIT 10 OFFSET 5",
                  2, 1, 3,
                  "Select c.name, o.amount From db..customers c Inner Join orders o On o.customer_id = c.id "
                  "Where c.name Like 'a%' Order By o.amount Desc Limit 10 Offset 5"},
        TScenario{"Informix", Make<TvxInformixSyntaxProvider>(),
                  "SELECT SKIP 5 FIRST 10 c.name, o.amount::DECIMAL(10,2) FROM customers c LEFT OUTER JOIN orders o "
                  "ON o.customer_id = c.id WHERE c.name LIKE 'a%' AND o.created >= DATETIME(2020-01-01) YEAR TO DAY ORDER BY o.amount DESC",
                  2, 1, 5,
                  "Select Skip 5 First 10 c.name, o.amount::Decimal(10,2) From customers c Left Outer Join orders o "
                  "On o.customer_id = c.id Where c.name Like 'a%' And o.created >= DateTime(2020-01-01) Year To Day "
                  "Order By o.amount Desc"},
        TScenario{"DB2", Make<TvxDB2SyntaxProvider>(),
                  "SELECT c.name, o.amount FROM customers c INNER JOIN orders o ON o.customer_id = c.id "
                  "WHERE c.name LIKE 'a%' ORDER BY o.amount DESC FETCH FIRST 10 ROWS ONLY WITH UR",
                  2, 1, 3,
                  "Select c.name, o.amount From customers c Inner Join orders o On o.customer_id = c.id Where "
                  "c.name Like 'a%' Order By o.amount Desc Fetch First 10 Rows Only With UR"}),
    [](const ::testing::TestParamInfo<TScenario>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace vx::test
