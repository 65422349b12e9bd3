/*
 * Checks the base metadata provider against a scripted connection: a test tells the script which
 * SQL to expect and whether it returns rows or fails, then calls the provider and inspects the
 * results, events, log or error text. Two local subclasses add a statement that runs a query
 * inside itself and a second class for the registry. The field tests fill lists from column
 * definitions and look at merging, clearing and the Loaded mark. Expectations must be scripted
 * before the call that uses them, and ExpectScriptDone ends several tests to check the script.
 */
#include "ProviderTestSupport.h"

#include "core/log/TvxStringsLogger.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataProvidersList.h"
#include "metadata/db/EDatabaseError.h"
#include "metadata/db/TMemoryDataSet.h"

using namespace vx;
using namespace vx::testing_metadata;

namespace {

using ProviderBase = ProviderTest;

TEST_F(ProviderBase, FailingQueryRaisesTheQueryErrorWithSqlAndDriverMessage)
{
  script->Expect("select x from nowhere").Fails("no such table: nowhere");
  try {
    provider->ExecSQLDatasetUR("select x from nowhere", nullptr);
    // FAIL records the failure and returns from the test body, so a call that raises nothing
    // cannot pass unnoticed.
    FAIL() << "no error";
  } catch (const EVorlexError& e) {
    // Carriage returns join heading, SQL, second heading and driver text, which gives four parts.
    // The size is asserted first because ASSERT leaves the test before an index could run past the
    // list.
    const QStringList lines = e.Message().split(u'\r');
    ASSERT_EQ(lines.size(), 4) << e.Message().toStdString();
    EXPECT_EQ(lines[0], "Error executing query:");
    EXPECT_EQ(lines[1], "select x from nowhere");
    EXPECT_EQ(lines[2], "Message:");
    EXPECT_EQ(lines[3], "no such table: nowhere");
  }
  ExpectScriptDone();
}

// A statement whose execution runs a query of its own: its failure is already the
// query error and must reach the caller unwrapped.
class TNestingProvider : public TvxBaseMetadataProvider {
public:
  using TvxBaseMetadataProvider::TvxBaseMetadataProvider;
  // The requested statement is ignored and the inner query runs on the connection handed in, so
  // "outer statement" never reaches the script.
  void ExecSQLInternal(TCustomConnection* connection, const QString&, const TParams*) override
  {
    ExecSQLDatasetUR(connection, QStringLiteral("select inner_query"), nullptr);
  }
};

TEST_F(ProviderBase, QueryErrorOfANestedQueryIsNotWrappedTwice)
{
  TNestingProvider nesting;
  nesting.SetConnection(connection);
  script->Expect("select inner_query").Fails("boom");
  try {
    nesting.ExecSQL("outer statement", nullptr);
    FAIL() << "no error";
  } catch (const EVorlexError& e) {
    // One heading with the inner SQL. A second wrapping would put the outer statement first and
    // this whole text after its "Message:" heading.
    EXPECT_EQ(e.Message(), "Error executing query:\rselect inner_query\rMessage:\rboom");
  }
}

TEST_F(ProviderBase, ParametersAreSetOnlyWhenThereAreSome)
{
  int setParams = 0;
  // Counts how often the provider asks for parameters to be set. The first query passes a non-null
  // but empty list and must leave the count at 0; the second passes one parameter and raises it to
  // 1.
  provider->OnDatasetSetParams = [&](TObject*, TDataSet*, const TParams*) { ++setParams; };
  script->Expect("select 1").Returns(u"A:Integer\n1");
  script->Expect("select :p").Returns(u"A:Integer\n2");
  TParams none;
  provider->ExecSQLDatasetUR("select 1", &none);
  EXPECT_EQ(setParams, 0);
  TParams one{TParam("p", TFieldType::ftInteger, TParamType::ptInput, 2)};
  std::unique_ptr<TDataSet> dataset = provider->ExecSQLDatasetUR("select :p", &one);
  EXPECT_EQ(setParams, 1);
  // This 2 is the scripted row below the column header, not the parameter, which merely has the
  // same value.
  EXPECT_EQ(dataset->Fields(0).AsInteger(), 2);
  ExpectScriptDone();
}

// Connect records the connected state before it finds that no connection is assigned. It then
// raises, and IsConnected still answers true, so here the flag tells what was asked for and not
// that a connection is open.
TEST_F(ProviderBase, ConnectWithoutConnectionRecordsTheStateThenRaises)
{
  TvxBaseMetadataProvider bare;
  EXPECT_FALSE(bare.IsConnected());
  try {
    bare.Connect();
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Connection object is not specified (property Connection is not assigned)");
  }
  EXPECT_TRUE(bare.IsConnected());
}

TEST_F(ProviderBase, ConnectOpensTheMainConnectionAndReportsIt)
{
  std::vector<TCustomConnection*> opened;
  // Collects the connections reported as opened. Comparing the whole vector later checks that
  // there was exactly one report and that it named the fixture's main connection.
  provider->OnConnectionCopyConnected = [&](TObject*, TCustomConnection* c) { opened.push_back(c); };
  provider->Connect();
  EXPECT_TRUE(connection->Connected());
  EXPECT_EQ(opened, std::vector<TCustomConnection*>{connection});
  provider->SetConnected(false);
  EXPECT_FALSE(connection->Connected());
}

TEST_F(ProviderBase, DestroyedConnectionIsForgotten)
{
  auto* temporary = new TScriptedConnection(script, &owner);
  provider->SetConnection(temporary);
  // Deleted while the provider still refers to it. The provider has to drop its pointer, so that
  // the getter returns null instead of a dangling address.
  delete temporary;
  EXPECT_EQ(provider->GetConnection(), nullptr);
  EXPECT_FALSE(provider->IsConnected());
}

// The cases fix how the two switches interact. Spaces go first, so the quotes of the first case
// become the outermost characters and can be removed. In the third case the leading space stays,
// the text no longer begins with a quote, and nothing is stripped. Removing quotes also turns
// doubled inner quotes into single ones, and tabs and line ends count as spaces.
TEST(MetadataProviderNames, TrimName)
{
  struct Case {
    bool Spaces, Quotes;
    const char* In;
    const char* Out;
  } cases[] = {
      {true, true, "  \"Order Lines\"  ", "Order Lines"},
      {true, false, "  \"Order Lines\"  ", "\"Order Lines\""},
      {false, true, " \"a\"", " \"a\""},
      {true, true, "\"say \"\"hi\"\"\"", "say \"hi\""},
      {true, true, "\tplain\r\n", "plain"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TvxBaseMetadataProvider::TrimName(QString::fromUtf8(c.In), c.Spaces, c.Quotes),
              QString::fromUtf8(c.Out))
        << c.In;
}

// Only for the registry: another class name.
class TOtherMetadataProvider : public TvxBaseMetadataProvider {
  Q_OBJECT
public:
  // Qt can construct an object through its meta-object only if the constructor is Q_INVOKABLE, and
  // the registry test creates this class from its meta-object. Q_OBJECT in a .cpp file also
  // requires the .moc include at the end.
  Q_INVOKABLE explicit TOtherMetadataProvider(QObject* owner = nullptr) : TvxBaseMetadataProvider(owner) {}
};

TEST(MetadataProvidersRegistry, FindsTheFirstClassIgnoringCase)
{
  TvxMetadataProvidersList list;
  list.RegisterMetadataProvider(&TOtherMetadataProvider::staticMetaObject);
  list.RegisterMetadataProvider(&TvxBaseMetadataProvider::staticMetaObject);
  // Registering a class again is accepted and adds another entry, so two distinct classes give a
  // count of 3.
  list.RegisterMetadataProvider(&TOtherMetadataProvider::staticMetaObject);
  EXPECT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.FindClassByClassName("tothermetadataprovider"), &TOtherMetadataProvider::staticMetaObject);
  EXPECT_EQ(list.FindClassByClassName("TVXBASEMETADATAPROVIDER"), &TvxBaseMetadataProvider::staticMetaObject);
  EXPECT_EQ(list.FindClassByClassName("TNoSuchProvider"), nullptr);
  // QObject does not derive from the provider base, so the registry refuses it at registration
  // instead of failing later on creation.
  EXPECT_THROW(list.RegisterMetadataProvider(&QObject::staticMetaObject), EInvalidOperation);
  // The caller owns the created provider, hence the unique_ptr. Entry 0 is the first registration,
  // which the class name confirms.
  std::unique_ptr<TvxBaseMetadataProvider> made(TvxMetadataProvidersList::CreateProvider(list.GetItems(0)));
  EXPECT_EQ(made->ClassName(), "TOtherMetadataProvider");
}

// The driver describes the columns; what the catalogue already said stays.
TEST_F(ProviderBase, DriverFieldsKeepWhatTheCatalogueSaid)
{
  TvxMetadataTable* table = container->AddTable("orders");
  TvxMetadataFieldsList* fields = table->Fields();
  TvxMetadataField* id = fields->AddField("ID");
  id->SetNullable(false);
  id->SetSize(8);
  TvxMetadataField* note = fields->AddField("NOTE");
  note->SetReadOnly(true);
  // Marks the list as not loaded, so that Loaded() being true at the end shows the driver load set
  // it.
  fields->SetLoaded(false);
  // The values after the type are size, precision, required and read-only. This definition
  // contradicts the catalogue twice, with size 4 against 8 and not required against not nullable,
  // and the catalogue wins both times.
  TFieldDef idDef{"ID", TFieldType::ftInteger, 4, 0, false, false};
  TFieldDef noteDef{"NOTE", TFieldType::ftString, 40, 0, true, false};
  TFieldDef totalDef{"TOTAL", TFieldType::ftFloat, 0, 12, true, true};
  // A decimal column's definition carries its scale as its size: NUMERIC(10, 2).
  TFieldDef amountDef{"AMOUNT", TFieldType::ftFMTBcd, 2, 10, false, false};
  // The condition 0<>0 is never true, so the query yields column definitions without fetching
  // rows.
  script->Expect("select * from orders a where 0<>0")
      .Returns(TMemoryTable(TFieldDefs())
                   .AddColumn(idDef)
                   .AddColumn(noteDef)
                   .AddColumn(totalDef)
                   .AddColumn(amountDef));
  // Columns are matched to existing fields by name: ID and NOTE are updated in place, TOTAL and
  // AMOUNT are appended in driver order, giving four fields. The type of ID was not set before and
  // is taken from the driver.
  provider->LoadFieldsForObjectFromDriver(&context, connection, table);
  ExpectScriptDone();
  ASSERT_EQ(fields->Count(), 4);
  EXPECT_TRUE(fields->Loaded());
  EXPECT_FALSE(id->Nullable());
  EXPECT_EQ(id->Size(), 8);
  EXPECT_EQ(id->FieldType(), TFieldType::ftInteger);
  EXPECT_FALSE(note->Nullable()); // was nullable, the driver says required
  EXPECT_TRUE(note->ReadOnly());  // the driver does not contradict a read-only mark
  TvxMetadataField* total = fields->Items(2);
  EXPECT_EQ(total->NameStr(), "TOTAL");
  EXPECT_FALSE(total->Nullable());
  EXPECT_TRUE(total->ReadOnly());
  EXPECT_EQ(total->Precision(), 12);
  TvxMetadataField* amount = fields->Items(3);
  EXPECT_EQ(amount->Precision(), 10);
  EXPECT_EQ(amount->Scale(), 2);
}

TEST_F(ProviderBase, FieldsOfAQueryLeaveTheListClearedWhenTheDriverFails)
{
  auto fields = std::make_unique<TvxMetadataFieldsList>(nullptr, &context);
  fields->AddField("OLD");
  fields->SetLoaded(false);
  script->Expect("select broken").Fails("syntax error");
  // The driver's error does not leave this call. The old field is gone and the list stays
  // unloaded, so the same list can be filled by a later attempt, as the second query does.
  provider->LoadFieldsForDader(&context, connection, "select broken", fields.get());
  EXPECT_EQ(fields->Count(), 0);
  EXPECT_FALSE(fields->Loaded());
  // A header line without rows is enough here, since only the columns are read; the 10 in
  // String(10) becomes the field size.
  script->Expect("select a, b from t").Returns(u"A:Integer | B:String(10)");
  provider->LoadFieldsForDader(&context, connection, "select a, b from t", fields.get());
  ASSERT_EQ(fields->Count(), 2);
  EXPECT_TRUE(fields->Loaded());
  EXPECT_EQ(fields->Items(1)->Size(), 10);
  ExpectScriptDone();
}

TEST_F(ProviderBase, FieldsTakenFromAnOpenDataset)
{
  TFieldDef required{"Qty", TFieldType::ftInteger, 4, 0, true, false};
  TMemoryDataSet rows(
      TMemoryTable(TFieldDefs()).AddColumn(required).AddColumn("Note", TFieldType::ftString, 30));
  rows.Open();
  auto fields = std::make_unique<TvxMetadataFieldsList>(nullptr, &context);
  TvxMetadataField* qty = fields->AddField(rows.Fields(0));
  TvxMetadataField* note = fields->AddField(rows.Fields(1));
  // Adding fields from a dataset marks the list as loaded, with no separate SetLoaded call.
  EXPECT_TRUE(fields->Loaded());
  // The driver's spelling, kept by a case-sensitive name.
  EXPECT_EQ(qty->NameStr(), "\"Qty\"");
  EXPECT_EQ(qty->FieldType(), TFieldType::ftInteger);
  // Nullable is the reverse of the column's required flag; Note was added without that flag and
  // stays nullable.
  EXPECT_FALSE(qty->Nullable());
  EXPECT_TRUE(note->Nullable());
  EXPECT_EQ(note->Size(), 30);
}

// With no database name the error is the general one; with a name, the message includes it. The
// parsed name is held in a local so that it outlives the call, which gets only a raw pointer.
TEST_F(ProviderBase, BaseCannotLoadObjectsByItself)
{
  try {
    provider->LoadMetadataObjects(&context, connection, container.get(), nullptr, nullptr);
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Automatic loading of metadata is not supported by this metadata provider");
  }
  auto database = Name("sales");
  try {
    provider->LoadMetadataObjects(&context, connection, container.get(), nullptr, database.get());
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(),
              "Automatic loading of metadata is not supported for database sales by this metadata "
              "provider");
  }
}

TEST_F(ProviderBase, LogNamesTheStatementsAndDatasets)
{
  // The test keeps its own share of the logger to read the lines after the provider has written
  // them.
  auto logger = std::make_shared<TvxStringsLogger>();
  provider->SetLogger(logger);
  script->Expect("select 1").Returns(u"A:Integer\n1");
  // No Connect call comes first: the query opens the connection itself, which is why an
  // OpenConnection entry is expected beside the statement and dataset entries.
  provider->ExecSQLDatasetUR("select 1", nullptr);
  const QString text = logger->Lines().join(u'\n');
  EXPECT_TRUE(text.contains("ExecSQLDatasetUR: select 1")) << text.toStdString();
  EXPECT_TRUE(text.contains("CreateSQLDataset: UniDirectional: True; ReadOnly: True")) << text.toStdString();
  EXPECT_TRUE(text.contains("TvxBaseMetadataProvider.OpenConnection: opening connection"))
      << text.toStdString();
}

} // namespace

#include "MetadataProviderTest.moc"
