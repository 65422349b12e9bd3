// The roads by which catalogue requests reach the server: the dialect's catalogue
// queries, the metadata provider's fallbacks, field loading on demand and while
// names are bound, all on a scripted connection.
#include "ProviderTestSupport.h"

#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLSelectStatement.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "metadata/TvxMetadataFilter.h"
#include "metadata/TvxMetadataObjectsFetcher.h"
#include "metadata/TvxMetadataParameter.h"
#include "metadata/VxLoadMetadataHelpers.h"

using namespace vx;
using namespace vx::testing_metadata;

namespace {

// The filter macro is replaced before the text goes out. With no filter, or with a mask that
// matches every name, the condition becomes (0=0), as CatalogueSqlSent spells out. The two
// constants must stay alike apart from that one part, or the scripted expectations no longer
// match.
const QString CatalogueSql = QStringLiteral("select S, N, T from catalogue where ") + vxRDTableFilterMacro;
const QString CatalogueSqlSent = QStringLiteral("select S, N, T from catalogue where (0=0)");

// A dialect that knows its server's catalogue: one objects query, a probe, and a
// server step for fields that may fail.
class TCatalogueDialect : public TvxUniversalSyntaxProvider {
public:
  using TvxUniversalSyntaxProvider::TvxUniversalSyntaxProvider;

  void LoadMetadataObjects(TvxBaseSQLContext* context, TCustomConnection* connection,
                           TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                           const TSQLQualifiedName* database) override
  {
    // Stays false both when the provider cannot run the query at all and when the query was tried
    // without success. Either way the inherited loader below gets the request.
    bool loaded = false;
    if (CanRunCatalogueSQL(context->MetadataProvider())) {
      TvxMetadataObjectFetcherFromDader fetcher(context, connection);
      fetcher.SetSQL(CatalogueSql);
      fetcher.SetFilter(filter);
      fetcher.SchemaFieldName = "S";
      fetcher.NameFieldName = "N";
      fetcher.TypeFieldName = "T";
      fetcher.TableTypeValue = "TABLE";
      fetcher.ViewTypeValue = "VIEW";
      // Creating the dataset and reading it are handed over as two separate steps. A query the
      // server rejects has to come back as false here, not as an exception, because the fallback
      // below depends on it.
      loaded = RunCatalogueFetcher([&] { fetcher.CreateDataset(); },
                                   [&] { fetcher.LoadMetadata(container, filter, database); });
    }
    // Reached only without a catalogue result, so the objects are not loaded twice. With the
    // server unknown, as SetUp leaves it, this road ends at the metadata provider.
    if (!loaded)
      TvxUniversalSyntaxProvider::LoadMetadataObjects(context, connection, container, filter, database);
  }
  TvxSyntaxSupportConectedServer IsSupportConnectedServer(TvxBaseMetadataProvider* metadataProvider,
                                                          QObject* component) override
  {
    // The cast yields null for a component that is not a TCustomConnection, so the probe is handed
    // either a usable type or null, never a wrongly typed pointer.
    return ProbeConnectedServer(metadataProvider, qobject_cast<TCustomConnection*>(component),
                                "select probe");
  }
  void LoadFieldsForTableFromServer(TvxBaseSQLContext*, TCustomConnection*, TvxMetadataTable*) override
  {
    // Without the flag this step does nothing and reports nothing, which leaves the fields to the
    // "where 0<>0" query that the tests expect on the connection.
    if (ServerStepFails)
      throw EVorlexError("the server step failed");
  }
  bool ServerStepFails = false;
};

// The dialect, connection and provider are raw pointers created with owner as their parent. Since
// owner is declared first, it is destroyed last, after the context and the container that refer to
// them.
struct CatalogueRoads : ::testing::Test {
  QObject owner;
  TCatalogueDialect* dialect = new TCatalogueDialect(&owner);
  std::shared_ptr<TSqlScript> script = std::make_shared<TSqlScript>();
  TScriptedConnection* connection = new TScriptedConnection(script, &owner);
  TvxBaseMetadataProvider* provider = new TvxBaseMetadataProvider(&owner);
  TvxBaseSQLContext context;
  std::unique_ptr<TvxMetadataContainer> container;

  void SetUp() override
  {
    // The universal dialect's own catalogue route declines for the unknown server, so
    // what the test dialect does not load reaches the metadata provider.
    dialect->SetAutoDetectServer(false);
    dialect->SetPreferredServer(ustUnknown);
    dialect->SetUsedServer(ustUnknown);
    context.SetSyntaxProvider(dialect);
    provider->SetConnection(connection);
    context.SetMetadataProvider(provider);
    // The container is built on the context and then registered with it by raw pointer. The
    // fixture keeps ownership, so TearDown has to undo the registration itself.
    container = std::make_unique<TvxMetadataContainer>(&context);
    context.SetMetadataContainer(container.get());
  }
  void TearDown() override
  {
    // The context lets go of the container before the container is destroyed, so it never holds a
    // pointer to a dead object. The provider and the dialect are detached afterwards, while both
    // still exist.
    context.SetMetadataContainer(nullptr);
    container.reset();
    context.SetMetadataProvider(nullptr);
    context.SetSyntaxProvider(nullptr);
  }
  void ExpectScriptDone()
  {
    // Two checks are needed: one for a failure the script recorded, one for expected statements
    // that were never sent. For the latter the statements that did go out are printed. Tests may
    // call this midway and then add further expectations.
    EXPECT_EQ(script->Failure(), QString());
    EXPECT_EQ(script->Remaining(), 0) << script->Sent().join(u'\n').toStdString();
  }
  TvxMetadataTable* AddEmptyTable(const QString& name)
  {
    // A table added by name alone must count as not loaded, otherwise the loading on demand under
    // test would have nothing to do. EXPECT is used because ASSERT cannot stand in a function that
    // returns a value.
    TvxMetadataTable* table = container->AddTable(name);
    EXPECT_FALSE(table->Fields()->Loaded());
    return table;
  }
};

TEST_F(CatalogueRoads, LoadMetadataByFilterFillsTheContainer)
{
  script->Expect(CatalogueSqlSent).Returns(u"S | N | T\nsales | orders | TABLE\nsales | v_orders | VIEW");
  // No connection is passed here, so the query has to reach the scripted connection through the
  // provider. The T column then decides the kind of object: TABLE makes orders a table, VIEW makes
  // v_orders a view.
  container->LoadMetadataByFilter(nullptr, nullptr);
  ExpectScriptDone();
  EXPECT_TRUE(container->MetadataLoaded());
  ASSERT_EQ(container->Count(), 2);
  EXPECT_TRUE(container->FindTableByName("orders", "sales"));
  EXPECT_TRUE(container->FindViewByName("v_orders", "sales"));
  EXPECT_FALSE(container->MetadataLoadingAborted());
}

TEST_F(CatalogueRoads, DeclinedCatalogueQueryFallsBackToTheMetadataProvider)
{
  script->Expect(CatalogueSqlSent).Fails("no such table: catalogue");
  // The message is compared as well as the throw. It is the provider's refusal and not the
  // server's "no such table", which shows that the request moved on after the catalogue query
  // failed.
  try {
    container->LoadMetadataByMask("%", "%", QString(), false);
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Automatic loading of metadata is not supported by this metadata provider");
  }
  ExpectScriptDone();
  EXPECT_EQ(container->Count(), 0);
}

TEST_F(CatalogueRoads, ProbeNeverRaises)
{
  // The same statement is answered twice, in order: the error gives scsNotSupport and the row
  // gives scsSupport. The provider without SQL gives scsDontKnow and uses up no answer, as a third
  // statement has no expectation.
  script->Expect("select probe").Fails("unknown function");
  script->Expect("select probe").Returns(u"A:Integer\n1");
  EXPECT_EQ(dialect->IsSupportConnectedServer(provider, connection), scsNotSupport);
  EXPECT_EQ(dialect->IsSupportConnectedServer(provider, connection), scsSupport);
  TNoSqlProvider noSql;
  EXPECT_EQ(dialect->IsSupportConnectedServer(&noSql, connection), scsDontKnow);
  ExpectScriptDone();
}

TEST_F(CatalogueRoads, ProviderThatRunsNoSqlIsHandedTheWholeRequest)
{
  TNoSqlProvider noSql;
  context.SetMetadataProvider(&noSql);
  TvxMetadataTable* table = AddEmptyTable("orders");
  table->LoadFields(nullptr);
  EXPECT_EQ(noSql.TableRequests, 1);
  EXPECT_EQ(noSql.LastTable, table);
  EXPECT_FALSE(context.IsTableExists(connection, "orders"));
  // Nor does the catalogue query run: the dialect declines to the provider.
  EXPECT_THROW(container->LoadMetadataByFilter(connection, nullptr, nullptr), Exception);
  // noSql is a local object and dies at the end of this body, before TearDown runs, so the context
  // must be pointed back at the fixture's provider first.
  context.SetMetadataProvider(provider);
  EXPECT_TRUE(script->Sent().isEmpty());
}

TEST_F(CatalogueRoads, FieldsAreFetchedAtFirstUseAndOnlyOnce)
{
  TvxMetadataTable* table = AddEmptyTable("orders");
  // The condition 0<>0 holds for no row, so the server returns just the column descriptions. One
  // expectation serves three calls: the first fills the list, and the later two, including the
  // explicit LoadFields, find it loaded.
  script->Expect("select * from orders a where 0<>0").Returns(u"ID:Integer | NOTE:String(40)");
  table->LoadFieldsOnDemand(nullptr);
  table->LoadFieldsOnDemand(nullptr);
  table->LoadFields(nullptr);
  ExpectScriptDone();
  ASSERT_EQ(table->Fields()->Count(), 2);
  EXPECT_EQ(table->Fields()->Items(1)->Size(), 40);
}

TEST_F(CatalogueRoads, OfflineContainerLoadsFieldsOnlyWhenAskedExplicitly)
{
  container->SetWorkOffline(true);
  TvxMetadataTable* table = AddEmptyTable("orders");
  int loading = 0, loaded = 0;
  container->OnObjectMetadataLoading = [&](TvxMetadataContainer*, TvxMetadataObject*) { ++loading; };
  container->OnObjectMetadataLoaded = [&](TvxMetadataContainer*, TvxMetadataObject*) { ++loaded; };
  // Offline, the on-demand call still raises both events once, but the fields stay unloaded.
  // Handlers therefore cannot take the loaded event as proof that fields are there.
  table->LoadFieldsOnDemand(nullptr);
  EXPECT_FALSE(table->Fields()->Loaded());
  EXPECT_EQ(loading, 1);
  EXPECT_EQ(loaded, 1);
  script->Expect("select * from orders a where 0<>0").Returns(u"ID:Integer");
  table->LoadFields(nullptr);
  EXPECT_TRUE(table->Fields()->Loaded());
  ExpectScriptDone();
}

TEST_F(CatalogueRoads, ServerStepFailureLeavesTheDriverStep)
{
  // The exception thrown by the dialect's step must not leave LoadFields. The query on the
  // connection still runs and supplies the one field.
  dialect->ServerStepFails = true;
  TvxMetadataTable* table = AddEmptyTable("orders");
  script->Expect("select * from orders a where 0<>0").Returns(u"ID:Integer");
  table->LoadFields(nullptr);
  ExpectScriptDone();
  EXPECT_EQ(table->Fields()->Count(), 1);
}

TEST_F(CatalogueRoads, UnknownTableGetsItsFieldsWhenBound)
{
  // No table named stock is in the container, so binding the statement has to ask the server for
  // its columns before the star can be expanded into ITEM and QTY.
  script->Expect("select * from stock a where 0<>0").Returns(u"ITEM:String(10) | QTY:Integer");
  std::unique_ptr<TSQLSelectStatement> statement = context.ParseSelect("select * from stock");
  statement->PrepareAndFixupRecursive(nullptr); // the provider's own connection
  ExpectScriptDone();
  TvxMetadataFieldsList* fields = statement->FirstUnionSubDader()->ResultFields();
  ASSERT_EQ(fields->Count(), 2);
  EXPECT_EQ(fields->Items(0)->NameStrNotQuoted(), "ITEM");
  EXPECT_EQ(fields->Items(1)->NameStrNotQuoted(), "QTY");
}

TEST_F(CatalogueRoads, KnownTableIsLoadedOnDemandWhileBinding)
{
  AddEmptyTable("orders");
  script->Expect("select * from orders a where 0<>0").Returns(u"ID:Integer");
  std::unique_ptr<TSQLSelectStatement> statement = context.ParseSelect("select * from orders");
  statement->PrepareAndFixupRecursive(nullptr);
  // The second pass over the same statement must find the fields already loaded, since the script
  // holds a single answer.
  statement->PrepareAndFixupRecursive(nullptr);
  ExpectScriptDone();
  EXPECT_EQ(statement->FirstUnionSubDader()->ResultFields()->Count(), 1);
}

TEST_F(CatalogueRoads, NamesNeedingQuotesReachTheServerQuoted)
{
  TvxMetadataObjectsFetcherFromStringLists fetcher(&context, connection);
  fetcher.AllNames = QStringList{"O'Brien"};
  // The fetcher receives bare names without any type, so the class set here decides that a table
  // is created for each.
  fetcher.SetMetadataObjectClass(MetadataObjectClassOf<TvxMetadataTable>);
  fetcher.LoadMetadata(container.get(), nullptr, nullptr);
  ASSERT_EQ(container->Count(), 1);
  // Built from the dialect's own quote characters, so the test does not depend on which ones it
  // uses. The quoted form must appear both in the from clause and as the name of the second field.
  const QString quoted = dialect->GetQuoteBegin() + "O'Brien" + dialect->GetQuoteEnd();
  script->Expect("select * from " + quoted + " a where 0<>0").Returns(u"ID:Integer | \"O'Brien\"");
  container->Items(0)->LoadFieldsOnDemand(nullptr);
  ExpectScriptDone();
  ASSERT_EQ(container->Items(0)->Fields()->Count(), 2);
  EXPECT_EQ(container->Items(0)->Fields()->Items(1)->NameStr(), quoted);
}

TEST_F(CatalogueRoads, SavingXmlLoadsFieldsNotLoadedYet)
{
  AddEmptyTable("orders");
  script->Expect("select * from orders a where 0<>0").Returns(u"ID:Integer");
  // Writing the XML online fetches missing fields first, so saving can send one query per table
  // that is not loaded yet.
  const QString xml = container->GetXML();
  ExpectScriptDone();
  EXPECT_TRUE(xml.contains("<fields>")) << xml.toStdString();
  container->SetWorkOffline(true);
  AddEmptyTable("items");
  container->GetXML(); // offline: nothing is sent
  ExpectScriptDone();
}

TEST_F(CatalogueRoads, IsTableExistsNeverRaises)
{
  script->Expect("select 1 as dummy_value from sys.objects").Returns(u"DUMMY_VALUE:Integer\n1");
  // Existence is judged by whether a trial select succeeds: an answer means true, and an error
  // from the server means false instead of an exception.
  script->Expect("select 1 as dummy_value from information_schema.tables").Fails("no such table");
  EXPECT_TRUE(context.IsTableExists(connection, "sys.objects"));
  EXPECT_FALSE(context.IsTableExists(connection, "information_schema.tables"));
  ExpectScriptDone();
}

TEST_F(CatalogueRoads, SingleValuesAndDefaultDatabase)
{
  // Four answers to one statement: a row, no rows, a NULL value and an error. Only the first
  // yields a name; the other three give a null result and do not raise.
  script->Expect("select db()").Returns(u"NAME\nsales");
  script->Expect("select db()").Returns(u"NAME");
  script->Expect("select db()").Returns(u"NAME:String\nNULL");
  script->Expect("select db()").Fails("no function db");
  auto name = ReadDefaultDatabaseName(&context, connection, "select db()");
  ASSERT_TRUE(name);
  EXPECT_EQ(name->GetQualifiedNameWithoutQuotes(), "sales");
  EXPECT_FALSE(ReadDefaultDatabaseName(&context, connection, "select db()"));
  EXPECT_FALSE(ReadDefaultDatabaseName(&context, connection, "select db()"));
  EXPECT_FALSE(ReadDefaultDatabaseName(&context, connection, "select db()"));
  ExpectScriptDone();
}

TEST_F(CatalogueRoads, FieldsQueries)
{
  EXPECT_EQ(dialect->GetDaderToLoadFieldsForTable("", "T"), "select * from T a where 0<>0");
  // {0} takes the field list and {1} the source, so "x" and "V" give "select x from V a limit 0".
  dialect->SetDaderToLoadFieldsTemplate("select {0} from {1} a limit 0");
  EXPECT_EQ(dialect->GetDaderToLoadFieldsForView("x", "V"), "select x from V a limit 0");
  dialect->SetAppendLimitsForFieldsDader(false);
  // With limits switched off the custom template is passed over too, and the plain select remains.
  // Both settings are put back below, because the procedure checks expect the default "where 0<>0"
  // form.
  EXPECT_EQ(dialect->GetDaderToLoadFieldsForTable("", "T"), "select * from T a");
  dialect->SetAppendLimitsForFieldsDader(true);
  dialect->SetDaderToLoadFieldsTemplate(QString());

  TvxMetadataProcedure* procedure = container->AddProcedure("p");
  EXPECT_EQ(procedure->GetDaderToLoadFields(QString()), "select * from p() a where 0<>0");
  procedure->Parameters()->Add();
  // Each parameter contributes one null to the call: none gives p(), two give p(null,null).
  procedure->Parameters()->Add();
  EXPECT_EQ(procedure->GetDaderToLoadFields(QString()), "select * from p(null,null) a where 0<>0");
}

TEST(CatalogueHelpers, DigitsOfVersionTexts)
{
  const QString text = QStringLiteral("PostgreSQL 15.18 on x86");
  // Positions count from 1. "PostgreSQL" and the space fill 1 to 11, so the digits start at 12.
  // Taking "15" stops at 14, on the dot, where TakeDigits returns nothing and does not advance;
  // the caller steps over the dot to reach "18".
  int position = 1;
  SkipNonDigits(text, position);
  EXPECT_EQ(position, 12);
  EXPECT_EQ(TakeDigits(text, position), "15");
  EXPECT_EQ(position, 14);
  EXPECT_EQ(TakeDigits(text, position), "");
  ++position;
  EXPECT_EQ(TakeDigits(text, position), "18");
  // Far past the end of the 23-character text: both helpers must accept such a position and find
  // no digits.
  position = 100;
  SkipNonDigits(text, position);
  EXPECT_EQ(TakeDigits(text, position), "");
}

} // namespace
