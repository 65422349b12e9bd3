// The engine's metadata loading on the UI thread (synchronous and partial), its
// re-binding of datasources, loading from a stored form, and the events a session
// of designer gestures raises.
#include "FakeCatalogueProvider.h"
#include "QueryModelFixture.h"

#include "core/log/TvxStringsLogger.h"
#include "model/TvxDatasource.h"
#include "model/TvxSelectItem.h"
#include "model/TvxSelectList.h"

namespace vx::test {
namespace {

class EngineMetadata : public QueryModelTest {
public:
  EngineMetadata()
  {
    TFakeCatalogue::Get().Reset();
    TFakeCatalogue::Get().SetTables({"t:a,b", "u:a,c", "other:x"});
    Metadata.SetConnection(&Connection);
    Engine.SetMetadataProvider(&Metadata);
    Engine.OnMetadataLoaded = [this](QObject*) { ++LoadedCount; };
  }
  ~EngineMetadata() override
  {
    Engine.SetLogger(nullptr);
    Engine.Clear();
    Engine.SetMetadataProvider(nullptr);
    TFakeCatalogue::Get().Reset();
  }

  QStringList Names() const
  {
    QStringList names;
    for (int i = 0; i < Engine.MetadataContainer()->Count(); ++i)
      names << Engine.MetadataContainer()->Items(i)->NameStr();
    return names;
  }
  // The partial loading entries: level tag and text, without time, thread and prefix.
  QStringList PartialLog()
  {
    QStringList entries;
    for (const QString& line : LogLines)
      if (line.contains("DoPartialMetadataLoding"))
        entries << line.section(": ", 2).remove(Engine.Log().Prefix());
    LogLines.clear();
    return entries;
  }
  TvxDatasource* FirstDatasource() { return Dader->FirstSelect()->GetDatasources().at(0); }

  TFakeConnectionBase Connection;
  TFakeMetadataProviderBase Metadata;
  int LoadedCount = 0;
  QStringList LogLines;
  // Outlives the handlers, which the fixture's end still runs.
  QStringList Events;
};

TEST_F(EngineMetadata, SynchronousLoadsRebindTheDatasources)
{
  Engine.SetSql("select * from t");
  EXPECT_EQ(FirstDatasource()->GetMetadataObject(), nullptr);

  Engine.LoadMetadata();
  EXPECT_EQ(Names(), QStringList({"t", "u", "other"}));
  EXPECT_EQ(LoadedCount, 1);
  ASSERT_NE(FirstDatasource()->GetMetadataObject(), nullptr);
  EXPECT_EQ(FirstDatasource()->GetFields()->Count(), 2);

  // Clearing re-binds too: the datasource shows no metadata any more.
  Engine.ClearMetadata();
  EXPECT_EQ(Engine.MetadataContainer()->Count(), 0);
  EXPECT_EQ(FirstDatasource()->GetMetadataObject(), nullptr);
  EXPECT_EQ(FirstDatasource()->GetFields() ? FirstDatasource()->GetFields()->Count() : 0, 0);

  // By mask (case-sensitive) and by filter: no event.
  Engine.LoadMetadataByMask("u", "%");
  EXPECT_EQ(Names(), QStringList({"u"}));
  TvxMetadataFilter filter;
  filter.Add()->SetObjectMask("t");
  Engine.LoadMetadataByFilter(&filter);
  EXPECT_EQ(Names(), QStringList({"u", "t"}));
  EXPECT_EQ(FirstDatasource()->GetFields()->Count(), 2);
  Engine.ClearMetadataByMask("u", "%");
  EXPECT_EQ(Names(), QStringList({"t"}));
  EXPECT_EQ(LoadedCount, 1);

  // A refresh empties and reloads, without the event.
  Engine.RefreshMetadata();
  EXPECT_EQ(Names(), QStringList({"t", "u", "other"}));
  EXPECT_EQ(LoadedCount, 1);

  Engine.SetMetadataProvider(nullptr);
  EXPECT_THROW(Engine.RefreshMetadata(), Exception);
  EXPECT_EQ(Engine.MetadataContainer()->Count(), 3) << "nothing changed before the error";
}

TEST_F(EngineMetadata, PartialLoadingLoadsTheUnknownTablesOfTheQuery)
{
  Engine.SetLogger(std::make_shared<TvxStringsLogger>(LogLines));
  Engine.SetPartialMetadataLoading(true);
  Engine.SetSql("select a from t");
  // The loaded fields bind a in the query's text: the model then takes that reading, a
  // second load that finds nothing unresolved.
  EXPECT_EQ(PartialLog(), QStringList({
                              "Inf: DoPartialMetadataLoding: start",
                              "Dbg: \tDoPartialMetadataLoding: unresolved reference to t found",
                              "Dbg: \tDoPartialMetadataLoding: total 1 unresolved references found",
                              "Dbg: \tDoPartialMetadataLoding: loading metadata",
                              "Dbg: \tDoPartialMetadataLoding: loaded 1 suitable objects",
                              "Dbg: \tDoPartialMetadataLoding: re-fixup loaded query",
                              "Inf: DoPartialMetadataLoding: end",
                              "Inf: DoPartialMetadataLoding: start",
                              "Inf: DoPartialMetadataLoding: end",
                          }));
  EXPECT_EQ(Engine.GetSql(), "Select t.a From t");
  EXPECT_EQ(Names(), QStringList({"t"}));
  EXPECT_EQ(FirstDatasource()->GetFields()->Count(), 2) << "the datasource shows the loaded fields";

  // Known objects only: nothing loaded, no unresolved entry.
  const int loads = TFakeCatalogue::Get().Loads();
  Engine.SetSql("select b from t");
  EXPECT_EQ(PartialLog(),
            QStringList({"Inf: DoPartialMetadataLoding: start", "Inf: DoPartialMetadataLoding: end"}));
  EXPECT_EQ(TFakeCatalogue::Get().Loads(), loads);

  // Two unknown names, one of them nowhere in the database.
  Engine.SetSql("select * from u, missing");
  const QStringList log = PartialLog();
  EXPECT_TRUE(log.contains("Dbg: \tDoPartialMetadataLoding: total 2 unresolved references found"))
      << log.join('\n').toStdString();
  EXPECT_EQ(Names(), QStringList({"t", "u"}));

  // Offline, nothing runs.
  Engine.SetWorkOffline(true);
  Engine.SetSql("select x from other");
  EXPECT_EQ(PartialLog(), QStringList());
  EXPECT_EQ(Names(), QStringList({"t", "u"}));
}

TEST_F(EngineMetadata, PartialLoadingOfAQueryWithoutObjectsStopsEarly)
{
  Engine.SetLogger(std::make_shared<TvxStringsLogger>(LogLines));
  Engine.SetPartialMetadataLoading(true);
  Engine.SetSql("select 1 as one");
  EXPECT_EQ(PartialLog(),
            QStringList({"Inf: DoPartialMetadataLoding: start",
                         "Dbg: \tDoPartialMetadataLoding: query does not reference any object"}));
  EXPECT_EQ(TFakeCatalogue::Get().Loads(), 0);
}

TEST_F(EngineMetadata, AStoredFormReportsItsQueryOnceWhenLoaded)
{
  Engine.BeginLoading();
  Engine.SetSql("select a from t");
  Engine.SetSql("select b from u");
  EXPECT_EQ(SQLUpdatedCount, 0);
  Engine.Loaded();
  EXPECT_EQ(SQLUpdatedCount, 1);
  EXPECT_EQ(Engine.GetSql(), "Select b From u");
  Engine.Loaded();
  EXPECT_EQ(SQLUpdatedCount, 1);

  // A form that leaves the query alone reports nothing.
  Engine.BeginLoading();
  Engine.SetSnapToGrid(false);
  Engine.Loaded();
  EXPECT_EQ(SQLUpdatedCount, 1);
}

TEST_F(EngineMetadata, SwitchingTheReorderingRuleEmptiesTheQuery)
{
  Engine.SetSql("select t.a from t inner join u on t.a = u.a");
  SQLUpdatedCount = 0;
  Engine.SetCanReorderDatasources(true);
  EXPECT_EQ(SQLUpdatedCount, 0) << "unchanged";
  EXPECT_NE(Engine.GetSql(), "");
  Engine.SetCanReorderDatasources(false);
  EXPECT_EQ(Engine.GetSql(), "");
  EXPECT_EQ(SQLUpdatedCount, 1);
  EXPECT_FALSE(Engine.CanReorderDatasources());
}

// A designer session as the controls drive the model: each gesture raises its vetoes
// first, its query changes next and its after events last, and a tab switch changes
// no query.
TEST_F(EngineMetadata, ASessionOfGesturesRaisesTheEventsInOrder)
{
  Engine.LoadMetadata();
  Engine.SetSql("select t.a from t, (select c from u) q");
  QStringList& events = Events;
  Engine.OnSQLUpdated = [&](QObject*) { events << "SQLUpdated"; };
  Engine.OnBeforeAddDatasource = [&](QObject*, TvxUnionSubDader*, std::unique_ptr<TSQLFromSource>&, bool&,
                                     QPoint&) { events << "BeforeAddDatasource"; };
  Engine.OnAfterAddDatasource = [&](QObject*, TvxUnionSubDader*, TvxDatasource*) {
    events << "AfterAddDatasource";
  };
  Engine.OnDatasourceFieldAdding = [&](QObject*, TvxUnionSubDader*, TvxDatasource*, TvxMetadataField*,
                                       bool&) { events << "DatasourceFieldAdding"; };
  Engine.OnDatasourceFieldAdded = [&](QObject*, TvxUnionSubDader*, TvxDatasource*, TvxMetadataField*,
                                      TvxSelectItem*) { events << "DatasourceFieldAdded"; };
  Engine.OnLinkCreated = [&](QObject*, TvxLink*) { events << "LinkCreated"; };
  Engine.OnActiveSubDaderChanging = [&](QObject*, TvxSubDader*, bool&) {
    events << "ActiveSubDaderChanging";
  };
  Engine.OnActiveSubDaderChanged = [&](QObject*, TvxSubDader*) { events << "ActiveSubDaderChanged"; };
  Engine.OnActiveUnionSubDaderChanging = [&](QObject*, TvxUnionSubDader*, bool&) {
    events << "ActiveUnionSubDaderChanging";
  };
  Engine.OnActiveUnionSubDaderChanged = [&](QObject*, TvxUnionSubDader*) {
    events << "ActiveUnionSubDaderChanged";
  };
  TvxUnionSubDader* main = Dader->FirstSelect();
  auto step = [&](const char* name, auto&& gesture) {
    events.clear();
    gesture();
    return events.join(", ").toStdString() + std::string(" <- ") + name;
  };

  // Adding a datasource: the veto first, the change delivered at the end of the FROM
  // group's batch, then the after event.
  TvxDatasource* u = nullptr;
  EXPECT_EQ(step("add", [&] { u = main->AddObject("u"); }),
            "BeforeAddDatasource, SQLUpdated, AfterAddDatasource <- add");
  ASSERT_NE(u, nullptr);

  // Ticking a field, as the fields list does it: the row is added, then made output,
  // two changes outside any batch.
  TvxMetadataField* c = u->GetFields()->Items(1);
  EXPECT_EQ(step("tick",
                 [&] {
                   ASSERT_TRUE(Engine.DoDatasourceFieldAdding(u, c));
                   TvxSelectItem* item = main->SelectList()->AddField(u, c->Name());
                   item->SetSelectUI(true);
                   Engine.DoDatasourceFieldAdded(u, c, item);
                 }),
            "DatasourceFieldAdding, SQLUpdated, SQLUpdated, DatasourceFieldAdded <- tick");

  // Linking two fields: one change (the link events belong to the dragging control).
  TvxDatasource* t = main->GetDatasources().at(0);
  EXPECT_EQ(step("link", [&] { main->AddLink(t, "a", u, "a"); }), "SQLUpdated <- link");

  // Editing a grid cell: one change.
  EXPECT_EQ(step("grid", [&] { main->SelectList()->GetItems(0)->SetAliasStringUI("ta"); }),
            "SQLUpdated <- grid");

  // Switching to the derived table's tab: the changing pair, then the changed pair; no
  // change of the query.
  TvxSubDader* derived = Engine.SubQueries().at(1);
  EXPECT_EQ(step("switch", [&] { Engine.SetActiveSubquery(derived); }),
            "ActiveSubDaderChanging, ActiveUnionSubDaderChanging, ActiveSubDaderChanged, "
            "ActiveUnionSubDaderChanged <- switch");
  EXPECT_EQ(Engine.GetSql(), "Select t.a As ta, u.c From t Inner Join u On t.a = u.a, (Select u.c From u) q");
}

} // namespace
} // namespace vx::test
