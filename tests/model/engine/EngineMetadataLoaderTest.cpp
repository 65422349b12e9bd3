// The engine's metadata loader on its own: which event decides the visibility of each
// kind of object, how far a re-binding reaches, and how a failure of a background load
// reaches the application.
#include "../FakeCatalogueProvider.h"
#include "../QueryModelFixture.h"

#include "core/base/TvxUiDispatcher.h"
#include "core/log/TvxStringsLogger.h"
#include "model/TvxDatasource.h"
#include "model/engine/TvxEngineMetadataLoader.h"

#include <stdexcept>

namespace vx::test {
namespace {

// Drives the loader against a fake catalogue holding tables t and u, and observes the bindings of
// datasources, the filter events and the errors that result. The catalogue is shared through
// Get(), so the fixture resets it before and after each test. Failures are posted to a manual
// dispatcher and run when a test drains it, which separates the failing call from its report. The
// connection, provider and dispatcher end before the base class's engine, so the destructor
// detaches the engine from them.
class EngineMetadataLoader : public QueryModelTest {
public:
  EngineMetadataLoader()
  {
    TFakeCatalogue::Get().Reset();
    // Each entry is a table name followed by its fields. Nothing is loaded into the container yet,
    // so each test decides when that happens.
    TFakeCatalogue::Get().SetTables({"t:a,b", "u:a,c"});
    Metadata.SetConnection(&Connection);
    Engine.SetMetadataProvider(&Metadata);
  }
  ~EngineMetadataLoader() override
  {
    Engine.SetUiDispatcher(nullptr);
    // The logger goes before the engine is cleared, since it may write to a list that was local to
    // the test body.
    Engine.SetLogger(nullptr);
    Engine.Clear();
    Engine.SetMetadataProvider(nullptr);
    TFakeCatalogue::Get().Reset();
  }

  TvxEngineMetadataLoader& Loader() { return Engine.MetadataLoader(); }
  // The datasource reading from table name, in whichever query it is.
  TvxDatasource* Datasource(const QString& name)
  {
    for (TvxSubDader* query : Engine.SubQueries())
      for (TvxUnionSubDader* member : query->UnionSubQueries())
        for (TvxDatasource* datasource : member->GetDatasources())
          if (datasource->GetDataSourceName() == name)
            return datasource;
    // This records a failure without ending the test, and the caller receives null. Bound
    // dereferences the result, so it needs a name that the current statement reads from.
    ADD_FAILURE() << "no datasource " << name.toStdString();
    return nullptr;
  }
  bool Bound(const QString& name) { return Datasource(name)->GetMetadataObject() != nullptr; }

  TFakeConnectionBase Connection;
  TFakeMetadataProviderBase Metadata;
  TvxManualUiDispatcher Dispatcher;
};

TEST_F(EngineMetadataLoader, EachKindOfObjectIsShownAsItsOwnEventDecides)
{
  TvxMetadataContainer* container = Engine.MetadataContainer();
  QStringList asked;
  // Makes one handler per event, tagged with the event's name, so the log tells which event was
  // asked. Names starting with hidden are refused: hidden_t gives false, t1 gives true.
  auto filter = [&](const char* event) {
    return [&asked, event, this](QObject* sender, const QString& name, bool& visible) {
      EXPECT_EQ(sender, &Engine);
      asked << QString::fromLatin1(event) + QStringLiteral(" ") + name;
      visible = !name.startsWith(QLatin1String("hidden"));
    };
  };
  const struct {
    TvxMetadataObject* object;
    const char* asked;
    bool visible;
  } cases[] = {
      {container->AddTable("t1"), "table t1", true},
      {container->AddTable("hidden_t"), "table hidden_t", false},
      {container->AddView("hidden_v"), "view hidden_v", false},
      {container->AddProcedure("p1"), "procedure p1", true},
      {container->AddSynonym("hidden_s", "t1"), "synonym hidden_s", false},
  };
  // Unassigned events show everything and ask nobody.
  for (const auto& c : cases)
    EXPECT_TRUE(container->IsMetadataObjectVisible(c.object)) << c.asked;

  Engine.OnFilterTable = filter("table");
  Engine.OnFilterView = filter("view");
  Engine.OnFilterProcedure = filter("procedure");
  Engine.OnFilterSynonym = filter("synonym");
  for (const auto& c : cases) {
    asked.clear();
    EXPECT_EQ(container->IsMetadataObjectVisible(c.object), c.visible) << c.asked;
    // The list must hold exactly one entry, so hidden_v is put to the view event and the other
    // three stay silent.
    EXPECT_EQ(asked, QStringList{QString::fromLatin1(c.asked)});
  }
}

TEST_F(EngineMetadataLoader, ARebindingReachesTheQueryAndItsNestedQueriesOnly)
{
  Engine.SetSql("select * from t, (select * from u) q");
  // Loaded behind the loader's back: nothing is bound yet.
  TvxMetadataFilter all;
  Engine.MetadataContainer()->LoadMetadataByFilter(&all, nullptr);
  ASSERT_FALSE(Bound("t"));
  ASSERT_FALSE(Bound("u"));

  // Index 0 is the main query, so index 1 is the one in parentheses that reads from u.
  TvxSubDader* nested = Engine.SubQueries().at(1);
  ASSERT_EQ(nested->ParentSubDader(), Dader);
  Loader().RefreshDatasourcesMetadata(nested);
  EXPECT_FALSE(Bound("t")) << "the enclosing query is left alone";
  EXPECT_TRUE(Bound("u"));

  // At this point u is bound and the container is empty, so a refresh that reaches u has to unbind
  // it. For t the check proves little, as it was not bound before.
  Engine.MetadataContainer()->Clear();
  Loader().RefreshDatasourcesMetadata(Dader);
  EXPECT_FALSE(Bound("t"));
  EXPECT_FALSE(Bound("u")) << "the main query takes its nested queries along";
  Engine.MetadataContainer()->LoadMetadataByFilter(&all, nullptr);
  // Without an argument the refresh covers the whole statement, the nested query included.
  Loader().RefreshDatasourcesMetadata();
  EXPECT_TRUE(Bound("t"));
  EXPECT_TRUE(Bound("u"));
  // The catalogue lists u with a and c, hence two fields.
  EXPECT_EQ(Datasource("u")->GetFields()->Count(), 2);
}

TEST_F(EngineMetadataLoader, AFailureReachesTheApplicationOnceAfterTheCurrentCall)
{
  Engine.SetUiDispatcher(&Dispatcher);
  QStringList errors;
  Engine.OnAsyncError = [&](QObject* sender, std::exception_ptr error) {
    EXPECT_EQ(sender, &Engine);
    // An exception_ptr gives no access to its content, so the handler rethrows it to read the
    // message.
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      errors << QString::fromUtf8(e.what());
    }
  };
  Loader().PostRaiseAsyncException(std::make_exception_ptr(std::runtime_error("lost")));
  EXPECT_TRUE(errors.isEmpty()) << "not inside the call that failed";
  // One posted call for one failure; the list stayed empty until this drain ran it.
  EXPECT_EQ(Dispatcher.Drain(), 1);
  EXPECT_EQ(errors, QStringList{"lost"});

  // Unassigned, the failure goes to the log.
  QStringList log;
  Engine.SetLogger(std::make_shared<TvxStringsLogger>(log));
  Engine.OnAsyncError = nullptr;
  Loader().PostRaiseAsyncException(std::make_exception_ptr(std::runtime_error("gone")));
  Dispatcher.Drain();
  ASSERT_EQ(log.size(), 1);
  // Only the end of the entry is compared, which leaves the logger free to put something in front.
  EXPECT_TRUE(log[0].endsWith("Background metadata loading failed: gone")) << log[0].toStdString();

  // Without a dispatcher there is no later: it is raised at once.
  Engine.SetUiDispatcher(nullptr);
  Engine.OnAsyncError = [&](QObject*, std::exception_ptr) { errors << "at once"; };
  Loader().PostRaiseAsyncException(std::make_exception_ptr(std::runtime_error("now")));
  // No drain comes between the post and this check, so the handler must have run inside the call
  // itself.
  EXPECT_EQ(errors.last(), "at once");
}

TEST_F(EngineMetadataLoader, AFailurePostedByALoaderThatEndedIsDropped)
{
  Engine.SetUiDispatcher(&Dispatcher);
  int raised = 0;
  Engine.OnAsyncError = [&](QObject*, std::exception_ptr) { ++raised; };
  {
    // A second loader on the same engine, so that it can end while the engine and its error
    // handler live on.
    TvxEngineMetadataLoader own(Engine);
    own.PostRaiseAsyncException(std::make_exception_ptr(std::runtime_error("late")));
  }
  // The posted call still runs and is counted, but finds its loader gone and raises nothing.
  EXPECT_EQ(Dispatcher.Drain(), 1);
  EXPECT_EQ(raised, 0);
}

} // namespace
} // namespace vx::test
