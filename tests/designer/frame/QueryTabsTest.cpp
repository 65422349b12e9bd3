// The query tabs of the designer: one per query, captions from the model, filtering by
// the active part, the user's tab changes with the application's veto, and freeing.
#include "FrameTestSupport.h"

#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

namespace vx::test {

namespace {

using QueryTabs = FrameTest;

TEST_F(QueryTabs, OneTabPerQueryWithCaptionsFromTheSql)
{
  EXPECT_EQ(TabTexts(), QStringList{"Main"});
  Vorlex.SetSql("select x from (select a from t) q");
  EXPECT_EQ(TabTexts(), (QStringList{"Main", "q"}));
  EXPECT_EQ(CurrentTab(), "Main");
  EXPECT_EQ(Pages().Sheet(1)->SubDader(), Query("q"));
  Vorlex.grab().save("/tmp/vorlex-frame-tabs.png");

  // An unnamed derived table is captioned by its SQL; an ampersand stays a character.
  Vorlex.SetSql("select x from (select b from u) where x = 'a&b'");
  Settle();
  EXPECT_EQ(TabTexts(), (QStringList{"Main", "Select b From u"}));
  Engine().OnGetTabHeaderText = [](QObject*, TvxSubDader*, QString& caption) { caption += " & co"; };
  Vorlex.DoUpdateControlParams();
  EXPECT_EQ(TabTexts(), (QStringList{"Main && co", "Select b From u && co"}));

  Vorlex.SetSql("select 1 from t");
  Settle();
  EXPECT_EQ(Pages().count(), 1);
}

TEST_F(QueryTabs, FilteringByTheActiveQueryShowsItsPathThenWhatLiesBelow)
{
  Vorlex.SetSql("select 1 from (select 1 from (select a from t where a in (select 2)) y) z "
                "where 1 in (select 3)");
  ASSERT_EQ(Engine().SubQueries().size(), 5u);
  EXPECT_EQ(Pages().count(), 5);
  TvxSubDader* y = Query("y");
  Engine().SetActiveSubquery(y);
  EXPECT_EQ(CurrentTab(), "y");

  Vorlex.SetFilterTabsByActiveDaderPart(vxqpSubDader);
  EXPECT_EQ(TabTexts(), (QStringList{"Main", "z", "y", "Select 2"}));
  EXPECT_EQ(CurrentTab(), "y");
  EXPECT_FALSE(Query("Select 3")->ControlsCreated());

  // A click on the parent's tab makes it active: its tabs are the path and all below.
  ClickTab("z");
  EXPECT_EQ(Engine().ActiveSubDader(), Query("z"));
  EXPECT_EQ(TabTexts(), (QStringList{"Main", "z", "y", "Select 2"}));
  ClickTab("Main");
  EXPECT_EQ(TabTexts(), (QStringList{"Main", "z", "y", "Select 2", "Select 3"}));
  ClickTab("Select 3");
  Settle();
  EXPECT_EQ(TabTexts(), (QStringList{"Main", "Select 3"}));

  Vorlex.SetFilterTabsByActiveDaderPart(vxqpDader);
  EXPECT_EQ(Pages().count(), 5);
  EXPECT_EQ(CurrentTab(), "Select 3");
}

TEST_F(QueryTabs, FilteringByTheActiveUnionMemberShowsOnlyWhatLiesBelowIt)
{
  Vorlex.SetSql("select 1 from (select a from t) p union select 2 from (select b from u) q");
  EXPECT_EQ(TabTexts(), (QStringList{"Main", "p", "q"}));
  Vorlex.SetFilterTabsByActiveDaderPart(vxqpUnionSubDader);
  Settle();
  EXPECT_EQ(TabTexts(), (QStringList{"Main", "p"}));
  Engine().Dader()->SetActiveUnionSubquery(Engine().Dader()->UnionSubQueries().back());
  Settle();
  EXPECT_EQ(TabTexts(), (QStringList{"Main", "q"}));
}

TEST_F(QueryTabs, AVetoedTabChangeBringsTheOldTabBack)
{
  Vorlex.SetSql("select x from (select a from t) q");
  bool allow = false;
  QList<TvxSubDader*> asked, changed;
  Engine().OnActiveSubDaderChanging = [&](QObject*, TvxSubDader* s, bool& a) {
    asked << s;
    a = allow;
  };
  Engine().OnActiveSubDaderChanged = [&](QObject*, TvxSubDader* previous) { changed << previous; };

  ClickTab("q");
  EXPECT_EQ(asked, QList<TvxSubDader*>{Query("q")});
  EXPECT_EQ(CurrentTab(), "Main");
  EXPECT_EQ(Engine().ActiveSubDader(), Engine().Dader());
  EXPECT_TRUE(changed.isEmpty());

  allow = true;
  ClickTab("q");
  EXPECT_EQ(CurrentTab(), "q");
  EXPECT_EQ(Engine().ActiveSubDader(), Query("q"));
  EXPECT_EQ(changed, QList<TvxSubDader*>{Engine().Dader()});

  // Tabs the program selects do not ask.
  asked.clear();
  Engine().SetActiveSubquery(Engine().Dader());
  EXPECT_EQ(CurrentTab(), "Main");
  EXPECT_EQ(asked.size(), 1);
}

TEST_F(QueryTabs, FreeingTheCurrentSheetBringsBackTheTabActiveBeforeIt)
{
  Vorlex.SetSql("select 1 from (select a from t) p, (select b from u) q");
  ASSERT_EQ(TabTexts(), (QStringList{"Main", "p", "q"}));
  ClickTab("q");
  ClickTab("Main");
  ClickTab("p");
  int asked = 0;
  Engine().OnActiveSubDaderChanging = [&](QObject*, TvxSubDader*, bool&) { ++asked; };

  Query("p")->DestroyControl();
  EXPECT_EQ(TabTexts(), (QStringList{"Main", "q"}));
  EXPECT_EQ(CurrentTab(), "Main") << "not the neighbour";
  EXPECT_EQ(asked, 0);

  // The next change of the active query brings every query's tab back, in registry order.
  ClickTab("q");
  EXPECT_EQ(TabTexts(), (QStringList{"Main", "p", "q"}));
  // A sheet freed outright goes the same way; freeing another sheet keeps the current one.
  delete Pages().Sheet(0);
  EXPECT_EQ(CurrentTab(), "q");
  asked = 0;
  ClickTab("p");
  delete Pages().Sheet(0);
  EXPECT_EQ(CurrentTab(), "q");
  EXPECT_EQ(asked, 1);
  Settle();
}

TEST_F(QueryTabs, ARightClickSelectsTheTabBeforeItsMenuShows)
{
  // A dialect with common table expressions.
  TvxPGSQLSyntaxProvider pg;
  Engine().SetSyntaxProvider(&pg);
  Vorlex.SetSql("with c as (select a from t) select a from c");
  ASSERT_EQ(TabTexts(), (QStringList{"Main", "CTE: c"}));
  QString tabWhenAsked;
  Engine().OnValidatePopupMenu = [&](QObject*, TVorlexControlOwner*, IvxDesignerControl*,
                                     TvxPopupMenu& menu) {
    tabWhenAsked = CurrentTab();
    menu.Clear();
  };
  QStringList shown;
  QTimer::singleShot(0, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      for (QAction* action : menu->actions())
        shown << (action->isSeparator() ? QStringLiteral("-") : action->text());
      menu->close();
    }
  });
  ClickTab("CTE: c", Qt::RightButton);
  EXPECT_EQ(tabWhenAsked, "CTE: c");
  EXPECT_EQ(Engine().ActiveSubDader(), Query("CTE: c"));
  EXPECT_EQ(shown, (QStringList{"-", "About Vorlex..."}));
}

} // namespace
} // namespace vx::test
