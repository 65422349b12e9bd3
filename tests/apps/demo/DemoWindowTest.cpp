// The demo's window on the sample database, driven as a user would: what it shows at
// start, the SQL pane in step with the designer both ways, syntax errors, the results
// grid filled in the background, and the connection and dialect choices.
#include "VxTestSupport.h"

#include "DemoWindowFixture.h"

#include "apps/demo/TvxDemoWindow.h"
#include "apps/demo/TvxResultsModel.h"
#include "apps/demo/TvxSampleDatabase.h"
#include "connectivity/dbexpress/TSQLConnection.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "designer/frame/TVorlex.h"
#include "designer/grid/TVorlexSelectListControl.h"
#include "designer/links/TvxLinkLayer.h"
#include "designer/metadata/TvxTreeViewMetadata.h"
#include "designer/pane/TVorlexDataSourceControl.h"
#include "designer/pane/TVorlexDatasourceFieldsList.h"
#include "model/engine/DaderEngine.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace vx {
namespace {

// The fixture's constructor has already shown the window, placed the sample query and waited for
// its run, so this test only reads the state. A new Window is made for each test, while the
// database file is shared by the whole suite.
TEST_F(DemoWindowTest, StartsWithTheSampleTablesAndAQueryOfThreeJoinedTables)
{
  const QStringList tree = TreeTexts();
  for (const char* table : {"Customers", "Employees", "Products", "Orders", "OrderItems", "CustomerTotals"})
    EXPECT_TRUE(tree.contains(QLatin1String(table))) << table << " in " << tree.join(u' ').toStdString();
  EXPECT_EQ(Window.DialectBox()->currentData().toString(), "TvxSQLiteSyntaxProvider");

  ASSERT_EQ(Windows().size(), 3);
  for (const char* table : {"Customers", "Orders", "OrderItems"}) {
    TVorlexDataSourceControl* window = WindowOf(QLatin1String(table));
    ASSERT_TRUE(window) << table;
    EXPECT_GT(window->FieldsList()->count(), 3) << table << " shows its fields";
  }
  // Each pair is compared, and a window with itself is let through because a rectangle always
  // intersects itself. geometry() is relative to the parent widget, so the check holds for windows
  // that share one.
  for (TVorlexDataSourceControl* one : Windows())
    for (TVorlexDataSourceControl* other : Windows())
      EXPECT_TRUE(one == other || !one->geometry().intersects(other->geometry()))
          << one->GetCaption().toStdString() << " covers " << other->GetCaption().toStdString();
  // Three tables joined one to the next need two joins, hence two lines on the single link layer.
  const auto layers = Window.findChildren<TvxLinkLayer*>();
  ASSERT_EQ(layers.size(), 1);
  EXPECT_EQ(layers.front()->Lines().size(), 2u);
  const auto grids = Window.findChildren<TVorlexSelectListControl*>();
  ASSERT_EQ(grids.size(), 1);
  // Five output columns and the empty row, under the header row.
  EXPECT_EQ(grids.front()->RowCount(), 7);

  EXPECT_EQ(Text(), Window.FormattedSql());
  // The model keeps its own keyword case and the pane shows upper case, so the two texts are
  // checked apart. simplified() folds line breaks and runs of spaces, which leaves only the
  // wording to compare.
  EXPECT_EQ(Sql().simplified(), TvxDemoWindow::SampleSql());
  // The pane's layout: a clause a line, keywords in upper case.
  EXPECT_TRUE(Text().startsWith(QLatin1String("SELECT Customers.Name,"))) << Text().toStdString();
  EXPECT_TRUE(Text().contains(QLatin1String("\nFROM Customers\n"))) << Text().toStdString();
  EXPECT_TRUE(Text().contains(QLatin1String("INNER JOIN Orders ON"))) << Text().toStdString();
  // The sample query ran at start.
  EXPECT_GT(Window.Results()->rowCount(), 0);
  EXPECT_EQ(Window.Results()->columnCount(), 5);
}

TEST_F(DemoWindowTest, TickingAFieldChangesTheTextAndApplyingTextChangesTheModel)
{
  TVorlexDataSourceControl* customers = WindowOf(QStringLiteral("Customers"));
  ASSERT_TRUE(customers);
  TVorlexDatasourceFieldsList* list = customers->FieldsList();
  int country = -1;
  // The row is looked up by its text, so the order of the fields does not matter. A missing field
  // leaves -1, and the assertion stops the test before item(-1) is used.
  for (int i = 0; i < list->count(); ++i)
    if (list->ItemText(i) == QLatin1String("Country"))
      country = i;
  ASSERT_GE(country, 0);
  // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
  // list: half the check width across, and the middle of the row down.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    {list->CheckWidth() / 2, list->visualItemRect(list->item(country)).center().y()});
  EXPECT_TRUE(Text().contains(QLatin1String("Customers.Country"))) << Text().toStdString();
  EXPECT_EQ(Text(), Window.FormattedSql());

  TypeAndApply(
      QStringLiteral("Select Products.Name, Products.UnitPrice From Products Where Products.UnitPrice > 50"));
  // Applying changes the model first and then rewrites the pane from it. The model still says
  // "Select" as typed, while the pane below has "SELECT", a clause a line and later columns
  // indented by two spaces.
  EXPECT_EQ(Sql().simplified(),
            "Select Products.Name, Products.UnitPrice From Products Where Products.UnitPrice > 50");
  EXPECT_EQ(Windows().size(), 1);
  EXPECT_EQ(Text(), "SELECT Products.Name,\n  Products.UnitPrice\nFROM Products\nWHERE Products.UnitPrice > 50");
  EXPECT_TRUE(Window.SqlMessage()->text().isEmpty());
}

TEST_F(DemoWindowTest, ASyntaxErrorKeepsTheModelAndShowsWhereItIs)
{
  const struct {
    const char* Text;
    int Line;
    int Column;
  } cases[] = {
      {"Select Customers.Name\nFrom Customers\nWhere Customers.ID = = 1", 3, 22},
      {"Select Name,\n  From Customers", 2, 3},
      {"Select Name From Customers Where (ID > 1", 0, 0},
  };
  // Read once, before the loop: each failed text must leave this same query in the model, so no
  // case depends on the one before it.
  const QString before = Sql();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    TypeAndApply(QLatin1String(c.Text));
    EXPECT_EQ(Sql(), before);
    EXPECT_EQ(Text(), QLatin1String(c.Text)) << "the typed text stays to be mended";
    EXPECT_EQ(Windows().size(), 3);
    EXPECT_FALSE(Window.SqlMessage()->text().isEmpty());
    if (c.Line == 0)
      continue;
    EXPECT_EQ(Window.SqlErrorPos().Line, c.Line);
    EXPECT_EQ(Window.SqlErrorPos().Column, c.Column);
    EXPECT_TRUE(Window.SqlMessage()->text().startsWith(
        QStringLiteral("Line %1, column %2: ").arg(c.Line).arg(c.Column)))
        << Window.SqlMessage()->text().toStdString();
    const QTextCursor cursor = Window.SqlEdit()->textCursor();
    EXPECT_EQ(cursor.blockNumber(), c.Line - 1);
    EXPECT_EQ(cursor.positionInBlock(), c.Column - 1);
    // The error is marked where it is, and the diagram says it shows the last good query.
    const auto marks = Window.SqlEdit()->extraSelections();
    ASSERT_EQ(marks.size(), 1);
    EXPECT_EQ(marks.front().cursor.block().blockNumber(), c.Line - 1);
    // selectionStart counts from the start of the document, so the start of the block is taken
    // off. In the first case the lines before take 22 and 15 characters with their line breaks,
    // and 58 - 37 gives 21, which is column 22.
    EXPECT_EQ(marks.front().cursor.selectionStart() - marks.front().cursor.block().position(), c.Column - 1);
    EXPECT_TRUE(marks.front().cursor.hasSelection());
    EXPECT_EQ(marks.front().format.underlineStyle(), QTextCharFormat::WaveUnderline);
    EXPECT_TRUE(Window.OutOfStepNote()->isVisible());
  }
  // Text that parses again takes the mark and the note away.
  TypeAndApply(QStringLiteral("Select Customers.Name From Customers"));
  EXPECT_TRUE(Window.SqlEdit()->extraSelections().isEmpty());
  EXPECT_FALSE(Window.OutOfStepNote()->isVisible());
  EXPECT_EQ(Windows().size(), 1);
  // Text that is no SELECT is refused too: Run must never execute it.
  const QString good = Sql();
  TypeAndApply(QStringLiteral("Delete From OrderItems"));
  EXPECT_EQ(Sql(), good);
  // A refused statement must not leave the engine in sleep mode, just as it must not change the
  // query.
  EXPECT_FALSE(Engine().SleepMode());
}

TEST_F(DemoWindowTest, RunShowsTheQueryRowsAndReportsServerErrors)
{
  TypeAndApply(QStringLiteral("Select Orders.ID, Orders.Amount From Orders Where Orders.ID <= 10"));
  // A text that fails to parse leaves the earlier query in the model, so the test stops here
  // rather than count the rows of the wrong query.
  ASSERT_TRUE(Window.SqlMessage()->text().isEmpty()) << Window.SqlMessage()->text().toStdString();
  ASSERT_TRUE(ClickRun());
  EXPECT_EQ(Window.Results()->rowCount(), 10);
  EXPECT_EQ(Window.Results()->columnCount(), 2);
  EXPECT_EQ(Window.Results()->headerData(1, Qt::Horizontal).toString(), "Amount");
  EXPECT_EQ(Window.ResultsMessage()->text(), "10 row(s).");
  EXPECT_EQ(Window.ResultsView()->model()->rowCount(), 10);
  EXPECT_TRUE(Window.RunButton()->isEnabled());
  EXPECT_FALSE(Window.CancelButton()->isEnabled());

  // F5 runs too; never more rows than the cap are read.
  Window.Results()->SetMaxRows(300);
  TypeAndApply(QStringLiteral("Select OrderItems.ID From OrderItems"));
  // WaitForRun returns false at once when no run is going, so the key must have started the run by
  // the time keyClick returns. The table has 5000 rows in a new sample database, well over the cap
  // of 300.
  QTest::keyClick(Window.SqlEdit(), Qt::Key_F5);
  ASSERT_TRUE(WaitForRun());
  EXPECT_EQ(Window.Results()->rowCount(), 300);
  EXPECT_TRUE(Window.Results()->Capped());
  EXPECT_EQ(Window.ResultsMessage()->text(), "The first 300 rows; the rest is not fetched.");

  // The designer accepts tables it does not know; the database does not.
  TypeAndApply(QStringLiteral("Select Invoices.ID From Invoices"));
  // ClickRun is also false when no run starts or the wait times out. The table's name in the
  // message shows that the database's own error came through.
  EXPECT_FALSE(ClickRun());
  EXPECT_TRUE(Window.ResultsMessage()->text().contains(QLatin1String("Invoices")))
      << Window.ResultsMessage()->text().toStdString();
  // The 300 rows of the run before must not stay behind a failed one.
  EXPECT_EQ(Window.Results()->rowCount(), 0);
}

TEST_F(DemoWindowTest, ALongQueryRunsInTheBackgroundAndCancelStopsIt)
{
  // Billions of combinations: the server would work for a long time.
  TypeAndApply(QStringLiteral("Select Count(*) From OrderItems a, OrderItems b, OrderItems c"));
  ASSERT_TRUE(Window.SqlMessage()->text().isEmpty()) << Window.SqlMessage()->text().toStdString();
  // The spy is set up before the click so that the signal cannot be missed. WaitForRun would not
  // do here, as it blocks until the run ends and the test has to act in between.
  QSignalSpy finished(&Window, &TvxDemoWindow::QueryFinished);
  QTest::mouseClick(Window.RunButton(), Qt::LeftButton);
  ASSERT_TRUE(Window.Running());
  EXPECT_FALSE(Window.RunButton()->isEnabled());
  ASSERT_TRUE(Window.CancelButton()->isEnabled());
  // The window answers while the query runs: the designer takes an edit.
  TypeAndApply(QStringLiteral("Select Customers.Name From Customers"));
  EXPECT_EQ(Windows().size(), 1);
  EXPECT_TRUE(Window.Running());
  EXPECT_FALSE(Window.RunQuery()) << "one run at a time";

  QTest::mouseClick(Window.CancelButton(), Qt::LeftButton);
  ASSERT_TRUE(finished.wait(30000));
  // A cancelled run still sends QueryFinished, with false, so whoever waits for the signal is
  // released.
  EXPECT_FALSE(finished.front().front().toBool());
  EXPECT_EQ(Window.ResultsMessage()->text(), "Cancelled.");
  EXPECT_EQ(Window.Results()->rowCount(), 0);
  EXPECT_TRUE(Window.RunButton()->isEnabled());

  // The next run works, and a window closed during a run lets it go cleanly.
  ASSERT_TRUE(ClickRun());
  // This run uses the Customers query that was applied while the long one was still going.
  EXPECT_GT(Window.Results()->rowCount(), 0);
  TypeAndApply(QStringLiteral("Select Count(*) From OrderItems a, OrderItems b, OrderItems c"));
  QTest::mouseClick(Window.RunButton(), Qt::LeftButton);
  // Nothing waits for this run: the test body ends here and the fixture destroys Window with the
  // query still going.
  EXPECT_TRUE(Window.Running());
}

TEST_F(DemoWindowTest, AFailedConnectionLeavesThePreviousOneWorking)
{
  TSQLConnection* before = Window.Connection();
  TvxConnectionSettings missing;
  missing.Driver = QStringLiteral("QSQLITE");
  // SQLite creates a missing file but not missing folders, so opening this path fails.
  missing.Database = Dir->filePath(QStringLiteral("no/such/folder/x.db"));
  // Connect returns the error text, and an empty string means success.
  EXPECT_NE(Window.Connect(missing), QString());

  // The PostgreSQL driver is a plugin that a Qt build may lack, so this part runs only where it is
  // present.
  if (QSqlDatabase::drivers().contains(QLatin1String("QPSQL"))) {
    TvxConnectionSettings refused;
    refused.Driver = QStringLiteral("QPSQL");
    refused.Host = QStringLiteral("127.0.0.1");
    refused.Port = 1;
    refused.Database = QStringLiteral("orders");
    refused.User = QStringLiteral("demo");
    refused.Password = QStringLiteral("pw-never-shown");
    const QString error = Window.Connect(refused);
    EXPECT_NE(error, QString());
    EXPECT_FALSE(error.contains(QLatin1String("pw-never-shown"))) << error.toStdString();
  }
  // The same object as before, not an equal new one: a failed attempt must not replace the
  // connection in use.
  EXPECT_EQ(Window.Connection(), before);
  EXPECT_TRUE(ClickRun());
  EXPECT_GT(Window.Results()->rowCount(), 0);
  EXPECT_EQ(Windows().size(), 3);
}

TEST_F(DemoWindowTest, TheConnectionDialogSwitchesToAnotherDatabase)
{
  const QString other = Dir->filePath(QStringLiteral("notes.db"));
  {
    // The inner scope ends the life of db and its query before removeDatabase, which warns about a
    // connection still in use and leaves such queries invalid.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("notes"));
    db.setDatabaseName(other);
    ASSERT_TRUE(db.open());
    ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE Memo (ID integer PRIMARY KEY, Body text)")));
  }
  QSqlDatabase::removeDatabase(QStringLiteral("notes"));
  TSQLConnection* before = Window.Connection();

  bool driven = false;
  // ChooseConnection does not return until the dialog closes, so the moves are queued beforehand
  // and run inside the dialog's own event loop.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<TvxConnectionDialog*>(QApplication::activeModalWidget());
    // A failed ASSERT leaves only the lambda. driven then stays false, and the check after
    // ChooseConnection ends the test itself.
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->DriverBox()->currentData().toString(), "QSQLITE");
    EXPECT_EQ(dialog->DatabaseEdit()->text(), DatabasePath()) << "starts from the current connection";
    EXPECT_EQ(dialog->PasswordEdit()->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(dialog->PasswordEdit()->isEnabled()) << "a file database has no password";
    dialog->DatabaseEdit()->setText(other);
    QTest::keyClick(dialog, Qt::Key_Return);
    driven = true;
  });
  Window.ChooseConnection();
  ASSERT_TRUE(driven);
  EXPECT_NE(Window.Connection(), before);
  EXPECT_EQ(Window.Connection()->Param(QStringLiteral("Database")), other);
  EXPECT_TRUE(TreeTexts().contains(QLatin1String("Memo"))) << TreeTexts().join(u' ').toStdString();
  EXPECT_FALSE(TreeTexts().contains(QLatin1String("Customers")));
  TypeAndApply(QStringLiteral("Select Memo.Body From Memo"));
  EXPECT_TRUE(ClickRun());
  // Memo was created without rows, so a run can succeed and still show none.
  EXPECT_EQ(Window.Results()->rowCount(), 0);
}

TEST_F(DemoWindowTest, TheDialectBoxListsTheDialectsThatParseAndSwitchingKeepsTheQuery)
{
  QStringList names;
  // The class name is kept as each entry's data, and it is what the lookups go by, not the text on
  // show.
  for (int i = 0; i < Window.DialectBox()->count(); ++i)
    names << Window.DialectBox()->itemData(i).toString();
  for (const char* name : {"TvxUniversalSyntaxProvider", "TvxSQL92SyntaxProvider", "TvxPGSQLSyntaxProvider",
                           "TvxSQLiteSyntaxProvider", "TvxMYSQLSyntaxProvider", "TvxInformixSyntaxProvider",
                           "TvxDB2SyntaxProvider"})
    EXPECT_TRUE(names.contains(QLatin1String(name))) << name;

  const QString before = Sql().simplified();
  Window.DialectBox()->setCurrentIndex(
      Window.DialectBox()->findData(QStringLiteral("TvxPGSQLSyntaxProvider")));
  EXPECT_EQ(Window.SyntaxProvider()->ClassName(), "TvxPGSQLSyntaxProvider");
  // Switching the dialect must carry the query over: the same wording, the same three windows, and
  // a pane formatted anew under the new provider.
  EXPECT_EQ(Sql().simplified(), before);
  EXPECT_EQ(Windows().size(), 3);
  EXPECT_EQ(Text(), Window.FormattedSql());
}

} // namespace
} // namespace vx
