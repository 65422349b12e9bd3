// The query-properties dialog of the DB2 dialect, opened through the component's
// edit path and driven with mouse and keyboard events.
#include "DialectPropsSupport.h"

#include "designer/frame/TVorlex.h"
#include "designer/pane/TVorlexWorkArea.h"
#include "designer/pane/TvxUnionSubDaderTabSheet.h"
#include "dialects/db2/TvxDB2SyntaxProvider.h"
#include "dialects/db2/gui/TvxDaderPropsDb2Form.h"

namespace vx::test {
namespace {

// The base constructor has already installed its universal dialect; this constructor's body runs
// after the DB2 member is built, so the engine is switched to a finished provider before a test
// body starts.
class DB2Dialog : public DialogTest {
public:
  DB2Dialog() { Engine.SetSyntaxProvider(&DB2); }
  // The script has to be queued before EditProps, because EditProps returns only once the dialog
  // is closed. Code after Edit can therefore read the SQL the dialog left behind.
  void Edit(const std::function<void(QDialog*)>& script)
  {
    WhenModal(script);
    Select()->EditProps(poMainFormCenter);
  }

  TvxDB2SyntaxProvider DB2;
};

TEST_F(DB2Dialog, LoadsModeAndFetchFirst)
{
  Engine.SetSql(QStringLiteral("SELECT DISTINCT a FROM t FETCH FIRST 10 ROWS ONLY"));
  // The engine's own rendering is taken as the reference, so the later comparison does not depend
  // on how the input was spelled or spaced.
  const QString before = Sql();
  Edit([](QDialog* d) {
    // A failed ASSERT here leaves just the script, not the test; WhenModal then rejects the dialog
    // that is still open.
    ASSERT_NE(qobject_cast<TvxDaderPropsDb2Form*>(d), nullptr);
    EXPECT_TRUE(Checked(d, "rbDistinct"));
    EXPECT_TRUE(Checked(d, "cbFirst"));
    EXPECT_TRUE(Enabled(d, "eFirst"));
    EXPECT_EQ(Text(d, "eFirst"), "10");
    EXPECT_EQ(PressOk(d), "");
  });
  EXPECT_EQ(Sql().toStdString(), before.toStdString());
  Engine.SetSql(QStringLiteral("SELECT a FROM t"));
  Edit([](QDialog* d) {
    // Without a FETCH FIRST clause the edit shows 0 and is disabled. The two clicks that follow
    // check that it follows the box both ways and leave the box clear for OK.
    EXPECT_TRUE(Checked(d, "rbNone"));
    EXPECT_FALSE(Checked(d, "cbFirst"));
    EXPECT_FALSE(Enabled(d, "eFirst"));
    EXPECT_EQ(Text(d, "eFirst"), "0");
    Click(d, "cbFirst");
    EXPECT_TRUE(Enabled(d, "eFirst"));
    Click(d, "cbFirst");
    EXPECT_FALSE(Enabled(d, "eFirst"));
    EXPECT_EQ(PressOk(d), "");
  });
  // FETCH FIRST ROW ONLY fetches one row: the dialog shows 1.
  Engine.SetSql(QStringLiteral("SELECT a FROM t FETCH FIRST ROW ONLY"));
  Edit([](QDialog* d) {
    EXPECT_TRUE(Checked(d, "cbFirst"));
    EXPECT_EQ(Text(d, "eFirst"), "1");
    QTest::mouseClick(static_cast<TvxRDPropertiesForm*>(d)->CancelButton(), Qt::LeftButton);
  });
}

struct OptionCase {
  const char* sql;
  std::function<void(QDialog*)> act;
  const char* expected;
};

TEST_F(DB2Dialog, EveryOptionWritesItsClause)
{
  // Each row is loaded afresh, so no row depends on the one before. In the second row the box is
  // clicked before typing, since the edit is disabled until then; the third row starts with the
  // box ticked and can type at once.
  const OptionCase cases[] = {
      {"select a from t fetch first 10 rows only", [](QDialog* d) { Click(d, "cbFirst"); },
       "Select a From t"},
      {"select a from t",
       [](QDialog* d) {
         Click(d, "cbFirst");
         Type(d, "eFirst", "5");
       },
       "Select a From t Fetch First 5 Rows Only"},
      {"select a from t fetch first 2 rows only", [](QDialog* d) { Type(d, "eFirst", "7"); },
       "Select a From t Fetch First 7 Rows Only"},
      {"select distinct a from t", [](QDialog* d) { Click(d, "rbNone"); }, "Select a From t"},
      {"select a from t", [](QDialog* d) { Click(d, "rbAll"); }, "Select All a From t"},
      {"select a from t", [](QDialog* d) { Click(d, "rbDistinct"); }, "Select Distinct a From t"},
  };
  for (const OptionCase& c : cases) {
    Engine.SetSql(QString::fromLatin1(c.sql));
    Edit([&](QDialog* d) {
      c.act(d);
      EXPECT_EQ(PressOk(d), "") << c.sql;
    });
    // simplified() turns line breaks and runs of blanks into single spaces, which lets the
    // expected text stand on one line.
    EXPECT_EQ(Sql().simplified().toStdString(), std::string(c.expected)) << c.sql;
  }
}

TEST_F(DB2Dialog, CancelChangesNothing)
{
  Engine.SetSql(QStringLiteral("SELECT DISTINCT a FROM t FETCH FIRST 3 ROWS ONLY"));
  const QString before = Sql();
  Edit([](QDialog* d) {
    // Both the mode and the row count are altered, so a dialog that wrote to the model before OK
    // would show up in the comparison below.
    Click(d, "rbAll");
    Click(d, "cbFirst");
    QTest::mouseClick(static_cast<TvxRDPropertiesForm*>(d)->CancelButton(), Qt::LeftButton);
  });
  EXPECT_EQ(Sql().toStdString(), before.toStdString());
}

// A row count that is no whole number, or is negative, keeps the dialog open; an
// unticked FETCH FIRST is not read.
TEST_F(DB2Dialog, RowCountMustBeAWholeNumber)
{
  Engine.SetSql(QStringLiteral("SELECT a FROM t FETCH FIRST 2 ROWS ONLY"));
  Edit([](QDialog* d) {
    Type(d, "eFirst", "abc");
    // A non-empty result means a message box appeared and was accepted; the same dialog is then
    // used for the next value.
    EXPECT_NE(PressOk(d), "");
    Type(d, "eFirst", "-1");
    EXPECT_NE(PressOk(d), "");
    // The edit still holds -1 at this point. OK succeeds because the cleared box takes the clause
    // out, which gives "Select a From t".
    Click(d, "cbFirst");
    EXPECT_EQ(PressOk(d), "");
  });
  EXPECT_EQ(Sql().simplified().toStdString(), "Select a From t");
}

// The designer opens the DB2 dialog on a double click in the design pane.
TEST(DB2DialogInTheDesigner, DoubleClickOnThePaneOpensIt)
{
  // Declared before the designer window so that it is destroyed after it, as the engine inside
  // keeps using the provider.
  TvxDB2SyntaxProvider db2;
  TVorlex vorlex;
  vorlex.Engine()->SetSyntaxProvider(&db2);
  vorlex.resize(800, 600);
  vorlex.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&vorlex));
  vorlex.activateWindow();
  vorlex.Engine()->SetSql(QStringLiteral("select a from t"));
  // Pending events are handled first, so the page and its viewport are looked up after the window
  // has caught up with the new SQL.
  QCoreApplication::processEvents();
  auto* page = dynamic_cast<TvxUnionPageControl*>(vorlex.Engine()->Dader()->FirstSelect()->GetUnionPage());
  ASSERT_NE(page, nullptr);
  QWidget* viewport = page->Page()->WorkArea()->viewport();
  viewport->setFocus();
  // Filled by the script and compared after the double click; if no dialog opens it stays empty
  // and the comparison fails.
  QString opened;
  WhenModal([&](QDialog* d) {
    opened = QString::fromLatin1(d->metaObject()->className());
    Click(d, "cbFirst");
    Type(d, "eFirst", "4");
    PressOk(d);
  });
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, QPoint(300, 200));
  EXPECT_EQ(opened, "vx::TvxDaderPropsDb2Form");
  EXPECT_EQ(vorlex.Engine()->Dader()->GetSql().simplified().toStdString(),
            "Select a From t Fetch First 4 Rows Only");
}

} // namespace
} // namespace vx::test
