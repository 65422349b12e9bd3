// The query-properties dialog of the InterBase dialect, opened through the component's
// edit path and driven with mouse and keyboard events.
#include "DialectPropsSupport.h"

#include "designer/frame/TVorlex.h"
#include "designer/pane/TVorlexWorkArea.h"
#include "designer/pane/TvxUnionSubDaderTabSheet.h"
#include "dialects/interbase/TvxIBSyntaxProvider.h"
#include "dialects/interbase/gui/TvxDaderPropsIbForm.h"
#include "model/TvxSelectList.h"

namespace vx::test {
namespace {

class InterbaseDialog : public DialogTest {
public:
  InterbaseDialog() { Engine.SetSyntaxProvider(&Interbase); }

  // Opens the first SELECT's properties as the designer does and runs script in the dialog.
  void Edit(const std::function<void(QDialog*)>& script)
  {
    WhenModal(script);
    Select()->EditProps(poMainFormCenter);
  }

  TvxIBSyntaxProvider Interbase;
};

// What each control shows for a clause, which controls are usable, and what saving
// the controls as the script leaves them writes.
TEST_F(InterbaseDialog, LoadsShowsAndSavesTheRowsClause)
{
  const struct {
    const char* sql;
    std::function<void(QDialog*)> act;
    const char* expected;
  } cases[] = {
      {"select a from t order by a rows 5 to 10",
       [](QDialog* d) {
         ASSERT_NE(qobject_cast<TvxDaderPropsIbForm*>(d), nullptr);
         EXPECT_TRUE(Checked(d, "checkRows") && Checked(d, "checkTo") && Checked(d, "radioRows"));
         EXPECT_EQ(Text(d, "editRows"), "5");
         EXPECT_EQ(Text(d, "editTo"), "10");
         EXPECT_TRUE(Enabled(d, "radioPercent"));
         for (const char* name : {"editPercent", "checkBy", "editBy"})
           EXPECT_FALSE(Enabled(d, name)) << name;
       },
       "Select a From t Order By a Rows 5 To 10"},
      {"select a from t rows 10 percent",
       [](QDialog* d) {
         EXPECT_TRUE(Checked(d, "radioPercent"));
         EXPECT_EQ(Text(d, "editPercent"), "10");
         EXPECT_FALSE(Checked(d, "checkBy"));
         EXPECT_EQ(Text(d, "editBy"), "");
       },
       "Select a From t Rows 10 Percent"},
      {"select a from t",
       [](QDialog* d) {
         EXPECT_FALSE(Checked(d, "checkRows"));
         for (const char* name : {"radioRows", "editRows", "checkTo", "editTo", "radioPercent", "editPercent",
                                  "checkBy", "editBy", "checkWithTies"})
           EXPECT_FALSE(Enabled(d, name)) << name;
         EXPECT_TRUE(Checked(d, "radioRows"));
         EXPECT_EQ(Text(d, "editRows"), "0");
         Click(d, "checkRows");
         Type(d, "editRows", "20");
       },
       "Select a From t Rows 20"},
      {"select a from t rows 5",
       [](QDialog* d) {
         Click(d, "radioPercent");
         Type(d, "editPercent", "30");
         Click(d, "checkBy");
         Type(d, "editBy", "2");
         Click(d, "checkWithTies");
       },
       "Select a From t Rows 30 By 2 Percent With Ties"},
      {"select distinct a from t rows 1 to 2 for update",
       [](QDialog* d) {
         Click(d, "checkRows");
         Click(d, "rbNone");
       },
       "Select a From t FOR UPDATE"},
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

// Set every option, read them back on opening again; Cancel changes nothing.
TEST_F(InterbaseDialog, EveryOptionRoundTripsAndCancelChangesNothing)
{
  Engine.SetSql(QStringLiteral("select a from t"));
  Edit([&](QDialog* d) {
    for (const char* name : {"rbDistinct", "checkRows", "checkTo", "checkWithTies"})
      Click(d, name);
    Type(d, "editRows", "3");
    Type(d, "editTo", "7");
    EXPECT_EQ(PressOk(d), "");
  });
  const QString saved = Sql();
  EXPECT_EQ(saved.toStdString(), "Select Distinct a From t Rows 3 To 7 With Ties");
  Edit([&](QDialog* d) {
    EXPECT_TRUE(Checked(d, "rbDistinct") && Checked(d, "checkRows") && Checked(d, "checkTo") &&
                Checked(d, "checkWithTies"));
    EXPECT_EQ(Text(d, "editRows"), "3");
    EXPECT_EQ(Text(d, "editTo"), "7");
    Click(d, "rbAll");
    Click(d, "radioPercent");
    Type(d, "editPercent", "50");
    Click(d, "checkWithTies");
    QTest::mouseClick(static_cast<TvxRDPropertiesForm*>(d)->CancelButton(), Qt::LeftButton);
  });
  EXPECT_EQ(Sql(), saved);
}

// A value that reads as no expression keeps the dialog open; an expression is taken.
TEST_F(InterbaseDialog, ValuesMustBeIntegersOrExpressions)
{
  Engine.SetSql(QStringLiteral("select a from t"));
  Edit([&](QDialog* d) {
    Click(d, "checkRows");
    Type(d, "editRows", "1 +");
    EXPECT_NE(PressOk(d), "");
    Type(d, "editRows", ":n + 1");
    EXPECT_EQ(PressOk(d), "");
  });
  EXPECT_EQ(Sql().toStdString(), "Select a From t Rows :n + 1");
}

// A query inside an expression has no ROWS clause: the group stays disabled.
TEST_F(InterbaseDialog, SubQueryHasNoRowsClause)
{
  Engine.SetSql(QStringLiteral("select a from t where a in (select b from u)"));
  const std::vector<TvxSubDader*> subs = Engine.Dader()->SubQueries().GetList();
  ASSERT_EQ(subs.size(), 1u);
  TvxUnionSubDader* inner = subs.front()->FirstSelect();
  ASSERT_NE(inner, nullptr);
  WhenModal([&](QDialog* d) {
    EXPECT_FALSE(Enabled(d, "checkRows"));
    Click(d, "rbDistinct");
    EXPECT_EQ(PressOk(d), "");
  });
  inner->EditProps(poMainFormCenter);
  EXPECT_EQ(Sql().toStdString(), "Select a From t Where a In (Select Distinct b From u)");
}

// A typical InterBase query loads into the designer's windows, links and grid and
// renders back as it was written.
TEST_F(InterbaseDialog, TypicalQueryLoadsAndRendersBack)
{
  const QString sql = QStringLiteral(
      "Select c.id, c.name, p.label From customers c Inner Join child ch On ch.id = c.id Left Outer Join "
      "parent p "
      "On ch.b = p.x And ch.a = p.y Where c.name Containing 'li' And p.label Not Starting With 'x' "
      "Plan Join (c Natural, ch Natural, p Natural) Order By c.id Rows 1 To 10 FOR UPDATE");
  Engine.SetSql(sql);
  EXPECT_EQ(Select()->GetDatasources().size(), 3u);
  std::vector<TvxLink*> links;
  Select()->FromGroup()->GetLinksRecursive(links);
  EXPECT_EQ(links.size(), 3u) << "one per key pair of the joins";
  EXPECT_GE(Select()->SelectList()->GetCount(), 3);
  EXPECT_EQ(Sql().simplified().toStdString(), sql.toStdString());
}

// The designer opens this dialog on a double click in the design pane.
TEST(InterbaseDialogInTheDesigner, DoubleClickOnThePaneOpensIt)
{
  TvxIBSyntaxProvider interbase;
  TVorlex vorlex;
  vorlex.Engine()->SetSyntaxProvider(&interbase);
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
  WhenModal([&](QDialog* d) {
    opened = QString::fromLatin1(d->metaObject()->className());
    Click(d, "checkRows");
    Type(d, "editRows", "4");
    PressOk(d);
  });
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, QPoint(300, 200));
  EXPECT_EQ(opened, "vx::TvxDaderPropsIbForm");
  EXPECT_EQ(vorlex.Engine()->Dader()->GetSql().toStdString(), "Select a From t Rows 4");
}

} // namespace
} // namespace vx::test
