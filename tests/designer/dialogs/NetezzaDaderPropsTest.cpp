// The query-properties dialog of the Netezza dialect, opened through the component's
// edit path and driven with mouse and keyboard events.
#include "DialectPropsSupport.h"

#include "designer/frame/TVorlex.h"
#include "designer/pane/TVorlexWorkArea.h"
#include "designer/pane/TvxUnionSubDaderTabSheet.h"
#include "dialects/netezza/TvxNetezzaSyntaxProvider.h"
#include "dialects/netezza/gui/TvxDaderPropsNetezzaForm.h"

namespace vx::test {
namespace {

// Checks that select mode, LIMIT and OFFSET survive the way from SQL text into the dialog's
// controls and back into rendered SQL. A test sets the SQL on Engine and hands Edit a script,
// which works the controls while the dialog is open; the test then compares Sql() with the
// expected text. The constructor sets the provider first, so that the tests parse and render in
// this dialect. The last test does without the fixture and builds a whole designer frame, where a
// double click has to lead to the same dialog.
class NetezzaDialog : public DialogTest {
public:
  NetezzaDialog() { Engine.SetSyntaxProvider(&Netezza); }

  // The script must be queued before EditProps, which returns once the dialog has closed; callers
  // can therefore read Sql() right after. The select is a parameter so that a later union member
  // can be edited too.
  void Edit(TvxUnionSubDader* select, const std::function<void(QDialog*)>& script)
  {
    WhenModal(script);
    select->EditProps(poMainFormCenter);
  }
  void Edit(const std::function<void(QDialog*)>& script) { Edit(Select(), script); }

  TvxNetezzaSyntaxProvider Netezza;
};

// What the controls show for the statement's limits and mode, and what saving writes.
TEST_F(NetezzaDialog, LoadsShowsAndSavesModeLimitAndOffset)
{
  const struct {
    const char* sql;
    std::function<void(QDialog*)> act;
    const char* expected;
  } cases[] = {
      {"select a from t order by a limit 10",
       [](QDialog* d) {
         ASSERT_NE(qobject_cast<TvxDaderPropsNetezzaForm*>(d), nullptr);
         EXPECT_EQ(d->windowTitle(), "Dader Properties");
         EXPECT_EQ(d->findChild<QCheckBox*>("checkIntoClause"), nullptr);
         EXPECT_TRUE(Checked(d, "rbNone") && Checked(d, "cbLimit") && Enabled(d, "eLimit"));
         EXPECT_EQ(Text(d, "eLimit"), "10");
         EXPECT_FALSE(Checked(d, "cbOffset") || Enabled(d, "eOffset"));
         // A missing OFFSET shows as 0, yet the expected SQL has no Offset: the unticked box
         // decides, not the text.
         EXPECT_EQ(Text(d, "eOffset"), "0");
       },
       "Select a From t Order By a Limit 10"},
      {"select a from t limit 10 offset 5",
       [](QDialog* d) {
         EXPECT_EQ(Text(d, "eOffset"), "5");
         Click(d, "cbLimit");
         EXPECT_FALSE(Enabled(d, "eLimit"));
       },
       "Select a From t Offset 5"},
      {"select distinct a from t",
       [](QDialog* d) {
         EXPECT_TRUE(Checked(d, "rbDistinct"));
         Click(d, "rbNone");
         Click(d, "cbOffset");
         // The text is saved as a number, so 007 comes out as Offset 7.
         Type(d, "eOffset", "007");
       },
       "Select a From t Offset 7"},
  };
  for (const auto& c : cases) {
    Engine.SetSql(c.sql);
    Edit([&](QDialog* d) {
      c.act(d);
      EXPECT_EQ(PressOk(d), "");
    });
    EXPECT_EQ(Sql().toStdString(), QString(c.expected).toStdString()) << c.sql;
  }
}

// Every option set, read back on opening again; a count that is no integer keeps the
// dialog open; Cancel changes nothing.
TEST_F(NetezzaDialog, EveryOptionRoundTripsAndCancelChangesNothing)
{
  Engine.SetSql(QStringLiteral("select a from t"));
  Edit([&](QDialog* d) {
    // The boxes come first because eLimit and eOffset are disabled while their boxes are unticked.
    for (const char* name : {"rbAll", "cbLimit", "cbOffset"})
      Click(d, name);
    Type(d, "eLimit", "3");
    Type(d, "eOffset", "7");
    EXPECT_EQ(PressOk(d), "");
  });
  const QString saved = Sql();
  EXPECT_EQ(saved.toStdString(), "Select All a From t Limit 3 Offset 7");
  Edit([&](QDialog* d) {
    EXPECT_TRUE(Checked(d, "rbAll") && Checked(d, "cbLimit") && Checked(d, "cbOffset"));
    EXPECT_EQ(Text(d, "eLimit"), "3");
    EXPECT_EQ(Text(d, "eOffset"), "7");
    // An empty text, a fraction, a word, and 2147483648, one more than the largest 32-bit signed
    // integer.
    for (const char* bad : {"", "1.5", "ten", "2147483648"}) {
      Type(d, "eOffset", bad);
      EXPECT_NE(PressOk(d), "") << bad;
      EXPECT_TRUE(d->isVisible());
    }
    // eOffset still holds the refused 2147483648 here, so Cancel has to close the dialog without
    // checking the values.
    Click(d, "rbDistinct");
    Click(d, "cbLimit");
    QTest::mouseClick(static_cast<TvxRDPropertiesForm*>(d)->CancelButton(), Qt::LeftButton);
  });
  EXPECT_EQ(Sql(), saved);
}

// The limits belong to the statement: each member of a union shows and edits the same.
TEST_F(NetezzaDialog, UnionMembersShareTheStatementsLimits)
{
  Engine.SetSql(QStringLiteral("select a from t union select b from u limit 4"));
  const auto& members = Engine.Dader()->UnionSubQueries();
  ASSERT_EQ(members.size(), 2u);
  // The limit is changed from 4 to 9 through the second member and must then show as 9 in the
  // first.
  Edit(members[1], [](QDialog* d) {
    EXPECT_TRUE(Checked(d, "cbLimit"));
    EXPECT_EQ(Text(d, "eLimit"), "4");
    Type(d, "eLimit", "9");
    EXPECT_EQ(PressOk(d), "");
  });
  Edit(members[0], [](QDialog* d) {
    EXPECT_EQ(Text(d, "eLimit"), "9");
    QTest::mouseClick(static_cast<TvxRDPropertiesForm*>(d)->CancelButton(), Qt::LeftButton);
  });
  // The operator keeps the case it was written in.
  EXPECT_EQ(Sql().toStdString(), "Select a From t union Select b From u Limit 9");
}

// A double click in the design pane opens the dialect's dialog.
TEST(NetezzaDialogInTheDesigner, DoubleClickOnThePaneOpensIt)
{
  // Declared before the frame so that it is destroyed after it, as the frame's engine is given its
  // address.
  TvxNetezzaSyntaxProvider netezza;
  TVorlex vorlex;
  vorlex.Engine()->SetSyntaxProvider(&netezza);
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
  // Stays empty if no dialog opens, which then fails the class name check below.
  QString opened;
  WhenModal([&](QDialog* d) {
    opened = QString::fromLatin1(d->metaObject()->className());
    Click(d, "cbLimit");
    Type(d, "eLimit", "2");
    PressOk(d);
  });
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, QPoint(300, 200));
  EXPECT_EQ(opened, QStringLiteral("vx::TvxDaderPropsNetezzaForm"));
  EXPECT_EQ(vorlex.Engine()->Dader()->GetSql().toStdString(), std::string("Select a From t Limit 2"));
}

} // namespace
} // namespace vx::test
