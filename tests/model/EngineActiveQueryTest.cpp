// The active query when the query it names goes away; the published settings that
// are objects rather than values.
#include "QueryModelFixture.h"

#include "metadata/TvxMetadataFilter.h"
#include "model/TvxDatasource.h"
#include "model/options/TvxAddObjectFormOptions.h"
#include "model/options/TvxDesignerOptions.h"
#include "model/options/TvxFieldsListOptions.h"
#include "model/options/TvxSelectListOptions.h"

namespace vx::test {
namespace {

TEST_F(QueryModelTest, FreeingTheActiveQuerysOwnerMakesTheMainQueryActive)
{
  // The FROM clause lists t and then q, so q is datasource 1, while its sub-query is registered at
  // 1 because the main query takes 0.
  Engine.SetSql("select q.x from t, (select x from u) q");
  TvxSubDader* derived = Engine.SubQueries().at(1);
  // Fetched while the derived query still exists. After Free() both pointers serve only for
  // comparison in the handlers and are not dereferenced.
  TvxUnionSubDader* derivedSelect = derived->ActiveUnionSubDader();
  ASSERT_NE(derivedSelect, nullptr);
  Engine.SetActiveSubquery(derived);
  ASSERT_EQ(Engine.ActiveSubquery(), derived);

  QStringList events;
  Engine.OnActiveSubDaderChanging = [&](QObject*, TvxSubDader* s, bool& allow) {
    events << QStringLiteral("changing to %1").arg(s == Dader ? "main" : "other");
    allow = false; // not asked: the query is gone whatever the answer
  };
  Engine.OnActiveSubDaderChanged = [&](QObject*, TvxSubDader* previous) {
    events << QStringLiteral("changed from %1").arg(previous == derived ? "derived" : "other");
  };
  Engine.OnActiveUnionSubDaderChanged = [&](QObject*, TvxUnionSubDader* previous) {
    events << QStringLiteral("union changed from %1").arg(previous == derivedSelect ? "derived" : "other");
  };
  TvxDatasource* q = Dader->FirstSelect()->GetDatasources().at(1);
  // Freeing the datasource takes its sub-query along, and with it the query that was active.
  q->Free();
  EXPECT_EQ(Engine.ActiveSubquery(), Dader);
  // The main query is announced before the switch, and the query's own changed event comes before
  // that of its union part. No handler for the union's changing event is set, so none shows up
  // here.
  EXPECT_EQ(events.join(", "), "changing to main, changed from derived, union changed from derived");
  EXPECT_EQ(Engine.SubQueries().size(), 1u);
  // The handlers capture local variables by reference, and the engine belongs to the fixture and
  // outlives them, so they are removed before the test returns.
  Engine.OnActiveSubDaderChanging = nullptr;
  Engine.OnActiveSubDaderChanged = nullptr;
  Engine.OnActiveUnionSubDaderChanged = nullptr;
}

// An engine that notes the hooks its public setters and switches go through.
class THookedEngine : public DaderEngine {
public:
  QStringList Calls;

protected:
  // Each override notes its name before calling the base, so Calls holds the order in which hooks
  // were entered, even when one hook leads to another.
  void SleepModeOn() override
  {
    Calls << QStringLiteral("sleep");
    DaderEngine::SleepModeOn();
  }
  void SleepModeOff() override
  {
    Calls << QStringLiteral("wake");
    DaderEngine::SleepModeOff();
  }
  // Does not call the base, unlike the other hooks: the test needs to know only that the dialect
  // change got here.
  void ReadSyntaxProviderCaps() override { Calls << QStringLiteral("caps"); }
  // Passes the base's answer on, so recording does not alter whether the switch is allowed.
  bool DoActiveSubDaderChanging(TvxSubDader* subDader) override
  {
    Calls << QStringLiteral("changing");
    return DaderEngine::DoActiveSubDaderChanging(subDader);
  }
  void DoActiveUnionSubDaderChanged(TvxUnionSubDader* previous) override
  {
    Calls << QStringLiteral("union changed");
    DaderEngine::DoActiveUnionSubDaderChanged(previous);
  }
};

TEST(EngineHooks, SleepSwitchesAndDialectChangesRunTheirHooks)
{
  THookedEngine engine;
  // Declared after the engine and thus destroyed before it, which is why the test ends by setting
  // the provider back to null.
  TvxUniversalSyntaxProvider first, second;
  engine.SetSyntaxProvider(&first);
  int woken = 0;
  engine.OnWake = [&](QObject*) { ++woken; };
  // Keeping a text empties the query: its members go, with their events.
  engine.SetSleepModeText(QStringLiteral("exec p"));
  // Drops the calls made while the text was being kept, leaving only those of the two switches.
  engine.Calls.clear();
  engine.SetSleepMode(true);
  engine.SetSleepMode(false);
  EXPECT_FALSE(engine.SleepMode());
  EXPECT_TRUE(engine.SleepModeText().isEmpty());
  EXPECT_EQ(woken, 1);
  EXPECT_EQ(engine.Calls.join(", "), "sleep, wake");
  engine.SetSql(QStringLiteral("select q.x from t, (select x from u) q"));
  ASSERT_EQ(engine.SubQueries().size(), 2u);
  engine.SetActiveSubquery(engine.SubQueries().at(1));
  engine.Calls.clear();
  engine.SetSyntaxProvider(&second);
  // Looks for one entry instead of comparing the whole list, so other hooks may run during a
  // dialect change without failing the test.
  EXPECT_TRUE(engine.Calls.contains(QStringLiteral("caps"))) << engine.Calls.join(", ").toStdString();
  engine.Calls.clear();
  // The derived query was made active above, so this is a real change and runs the hooks.
  engine.SetActiveSubquery(engine.Dader());
  EXPECT_EQ(engine.Calls.join(", "), "changing, union changed");
  engine.SetSyntaxProvider(nullptr);
}

TEST(EnginePublishedObjects, DefaultsAndCopyingSetters)
{
  DaderEngine engine;
  // Empty filter, empty background picture, the GUI's default fonts.
  EXPECT_EQ(engine.MetadataFilter()->Count(), 0);
  EXPECT_TRUE(engine.BkImage().IsEmpty());
  for (const TvxFontSettings* font : {&engine.TableFont(), &engine.TreeFont(), &engine.GridFont()})
    EXPECT_EQ(*font, TvxFontSettings());
  // Every option object exists from the start.
  EXPECT_TRUE(engine.AddObjectFormOptions() && engine.SelectListOptions() && engine.FieldsListOptions() &&
              engine.LinkOptions() && engine.OptionsView() && engine.DesignPaneOptions() &&
              engine.DatasourceOptions());

  // The filter's setter copies; giving the own object changes nothing.
  TvxMetadataFilter filter;
  filter.Add()->SetObjectMask("t%");
  engine.SetMetadataFilter(&filter);
  // Changes the caller's filter after the call. The engine still showing "t%" proves that it holds
  // a copy and not the pointer.
  filter.Items(0)->SetObjectMask("u%");
  ASSERT_EQ(engine.MetadataFilter()->Count(), 1);
  EXPECT_EQ(engine.MetadataFilter()->Items(0)->ObjectMask(), "t%");
  // A copy that first emptied its target would lose the entry here, since source and target are
  // the same object; the count has to stay 1.
  engine.SetMetadataFilter(engine.MetadataFilter());
  EXPECT_EQ(engine.MetadataFilter()->Count(), 1);
  // Accepted and ignored.
  engine.SetUseTableIcons(true);
}

} // namespace
} // namespace vx::test
