// The query-properties dialog of the Oracle dialect, opened through the component's
// edit path and from the design pane, driven with mouse events.
#include "DialectPropsSupport.h"

#include "designer/frame/TVorlex.h"
#include "designer/pane/TVorlexWorkArea.h"
#include "designer/pane/TvxUnionSubDaderTabSheet.h"
#include "dialects/oracle/TvxOracleSyntaxProvider.h"
#include "dialects/oracle/gui/TvxDaderPropsOracleForm.h"

namespace vx::test {
namespace {

// Checks that the four select modes, none, DISTINCT, ALL and UNIQUE, pass from the SQL into the
// radio buttons and from a clicked button back into the SQL. Edit queues a script and opens the
// dialog on the fixture's select; once it returns, the script has run and Sql() shows the outcome.
// The other tests cover Cancel, the controls on show, and the way in by a double click, for which
// a complete designer frame is built in place of the fixture.
class OracleDialog : public DialogTest {
public:
  OracleDialog() { Engine.SetSyntaxProvider(&Oracle); }
  void Edit(const std::function<void(QDialog*)>& script)
  {
    WhenModal(script);
    Select()->EditProps(poMainFormCenter);
  }
  TvxOracleSyntaxProvider Oracle;
};

// Each mode is set with a click, saved, and shown checked when the dialog opens again.
TEST_F(OracleDialog, EveryModeIsSavedAndReadBack)
{
  // The first four rows form a ring, unique to none to distinct to all and back to unique, so that
  // each mode is both loaded from SQL and chosen by a click.
  const struct {
    const char* sql;
    const char* shown; // checked when the dialog opens
    const char* click;
    const char* expected;
  } cases[] = {
      {"select unique a from t", "rbUnique", "rbNone", "Select a From t"},
      {"select a from t", "rbNone", "rbDistinct", "Select Distinct a From t"},
      {"select distinct a from t", "rbDistinct", "rbAll", "Select All a From t"},
      {"select all a from t", "rbAll", "rbUnique", "Select Unique a From t"},
      // The mode already set is written again.
      {"select unique a from t", "rbUnique", "rbUnique", "Select Unique a From t"},
  };
  for (const auto& c : cases) {
    Engine.SetSql(QString::fromLatin1(c.sql));
    Edit([&](QDialog* d) {
      ASSERT_NE(qobject_cast<TvxDaderPropsOracleForm*>(d), nullptr);
      EXPECT_TRUE(Checked(d, c.shown)) << c.sql;
      Click(d, c.click);
      EXPECT_EQ(PressOk(d), "");
    });
    EXPECT_EQ(Sql().toStdString(), std::string(c.expected)) << c.sql;
    // Opened a second time without a new SetSql, so the checked button has to come from what the
    // first OK saved.
    Edit([&](QDialog* d) {
      EXPECT_TRUE(Checked(d, c.click)) << c.sql;
      PressOk(d);
    });
  }
}

// The input is lower case but the result is compared with "Select Unique a From t", because Sql()
// renders the model instead of returning the text that was set.
TEST_F(OracleDialog, CancelChangesNothing)
{
  Engine.SetSql(QStringLiteral("select unique a from t"));
  Edit([&](QDialog* d) {
    Click(d, "rbDistinct");
    QTest::mouseClick(static_cast<TvxRDPropertiesForm*>(d)->CancelButton(), Qt::LeftButton);
  });
  EXPECT_EQ(Sql().toStdString(), std::string("Select Unique a From t"));
}

// The dialog has the mode group and the buttons only: no LIMIT row.
TEST_F(OracleDialog, ShowsTheModesOnly)
{
  Engine.SetSql(QStringLiteral("select a from t"));
  Edit([&](QDialog* d) {
    for (const char* name : {"rbNone", "rbDistinct", "rbAll", "rbUnique"})
      EXPECT_TRUE(Child<QRadioButton>(d, name)->isVisible()) << name;
    EXPECT_EQ(d->findChild<QCheckBox*>(QStringLiteral("cbLimit")), nullptr);
    PressOk(d);
  });
}

TEST(OracleDialogInTheDesigner, DoubleClickOnThePaneOpensIt)
{
  // The provider is declared before the frame and so outlives it. It is set before SetSql, so that
  // the statement is parsed in this dialect.
  TvxOracleSyntaxProvider oracle;
  TVorlex vorlex;
  vorlex.Engine()->SetSyntaxProvider(&oracle);
  vorlex.resize(800, 600);
  vorlex.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&vorlex));
  vorlex.activateWindow();
  vorlex.Engine()->SetSql(QStringLiteral("select a from t"));
  QCoreApplication::processEvents();
  auto* page = dynamic_cast<TvxUnionPageControl*>(vorlex.Engine()->Dader()->FirstSelect()->GetUnionPage());
  ASSERT_NE(page, nullptr);
  QWidget* viewport = page->Page()->WorkArea()->viewport();
  viewport->setFocus();
  QString opened;
  // Queued before the double click, since the dialog opens while that click is being handled.
  WhenModal([&](QDialog* d) {
    opened = QString::fromLatin1(d->metaObject()->className());
    Click(d, "rbUnique");
    PressOk(d);
  });
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, QPoint(300, 200));
  EXPECT_EQ(opened, QStringLiteral("vx::TvxDaderPropsOracleForm"));
  EXPECT_EQ(vorlex.Engine()->Dader()->GetSql().toStdString(), std::string("Select Unique a From t"));
}

} // namespace
} // namespace vx::test
