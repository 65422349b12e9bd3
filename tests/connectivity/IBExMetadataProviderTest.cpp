// The Firebird client library's metadata provider on the Firebird fixture: the same schema
// as the Qt SQL backend reads, its transactions, and a connection lost in the middle of a load.
#ifdef VX_TEST_IBX

#include "DbServers.h"

#include "connectivity/dbexpress/TvxRDdbExMetadataProvider.h"
#include "connectivity/ibx/TIBDader.h"
#include "connectivity/ibx/TvxRDIBExMetadataProvider.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/log/TvxLogHelper.h"
#include "core/log/TvxStringsLogger.h"
#include "dialects/firebird/TvxFirebirdSyntaxProvider.h"
#include "dialects/interbase/TvxIBSyntaxProvider.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataParameter.h"
#include "metadata/TvxMetadataProvidersList.h"
#include "metadata/db/EDatabaseError.h"

#include <QCoreApplication>

using namespace vx;
using namespace vx::testdb;

namespace {

const TServer& QtFirebird = Servers[3];
const TServer& ClientFirebird = Servers[4];

// A dialect, a provider on a connection, and the container they fill.
struct TLoad {
  QObject Owner;
  TvxBaseSQLContext Context;
  std::unique_ptr<TvxMetadataContainer> Container;

  TLoad(TvxBaseSyntaxProvider* dialect, TvxBaseMetadataProvider* provider)
  {
    dialect->setParent(&Owner);
    provider->setParent(&Owner);
    Context.SetSyntaxProvider(dialect);
    Context.SetMetadataProvider(provider);
    Container = std::make_unique<TvxMetadataContainer>(&Context);
    Context.SetMetadataContainer(Container.get());
  }
  ~TLoad()
  {
    Context.SetMetadataContainer(nullptr);
    Container.reset();
  }
  // Objects, relations, then the fields and parameters of every user object. Tables that
  // tests of other processes make and drop while this one runs are left out, so that two
  // reads compare the fixture alone.
  QString Xml()
  {
    Container->LoadMetadataByFilter(nullptr, nullptr);
    for (int i = Container->Count() - 1; i >= 0; --i)
      if (IsPassingTestName(Container->Items(i)->NameStrNotQuoted()))
        Container->Delete(i);
    for (int i = 0; i < Container->Count(); ++i) {
      TvxMetadataObject* object = Container->Items(i);
      if (auto* procedure = dynamic_cast<TvxMetadataProcedure*>(object))
        Context.LoadMetadataForProcedure(nullptr, procedure);
      else if (!object->System())
        object->LoadFieldsOnDemand(nullptr);
    }
    return Container->GetXML();
  }
  // Each parameter of a loaded procedure as "name direction type size".
  QStringList Parameters(const QString& procedureName) const
  {
    QStringList result;
    for (int i = 0; i < Container->Count(); ++i) {
      auto* procedure = dynamic_cast<TvxMetadataProcedure*>(Container->Items(i));
      if (!procedure || procedure->NameStrNotQuoted() != procedureName)
        continue;
      for (int j = 0; j < procedure->Parameters()->Count(); ++j) {
        const TvxMetadataParameter* p = procedure->Parameters()->Items(j);
        result << QStringLiteral("%1 %2 %3 %4")
                      .arg(p->NameStr())
                      .arg(int(p->ParamType()))
                      .arg(int(p->FieldType()))
                      .arg(p->Size());
      }
    }
    return result;
  }
};

std::unique_ptr<TvxBaseSyntaxProvider> Dialect(bool firebird)
{
  if (firebird)
    return std::make_unique<TvxFirebirdSyntaxProvider>();
  return std::make_unique<TvxIBSyntaxProvider>();
}

class IBExMetadataProvider : public testing::TestWithParam<bool> {};

TEST_P(IBExMetadataProvider, LoadsTheSameSchemaAsTheQtSqlBackend)
{
  VX_CONNECT_OR_SKIP(qt, QtFirebird);
  VX_CONNECT_OR_SKIP(client, ClientFirebird);
  auto* dbex = new TvxRDdbExMetadataProvider;
  dbex->SetConnection(qt.get());
  TLoad viaQt(Dialect(GetParam()).release(), dbex);
  auto* ibex = new TvxRDIBExMetadataProvider;
  TIBTransaction transaction;
  ibex->SetConnection(&client.Connection());
  ibex->SetTransaction(&transaction);
  TLoad viaClient(Dialect(GetParam()).release(), ibex);

  const QString expected = viaQt.Xml();
  const QString xml = viaClient.Xml();
  EXPECT_EQ(xml, expected);
  // The fixture is all there: tables with keys, a view, a procedure with its parameters.
  for (const char* part :
       {"<name name=\"CUSTOMERS\"", "<child_name name=\"CHILD\"", "<view><name name=\"CUSTOMER_NAMES\"",
        "<procedure><name name=\"ADD_CUSTOMER\"", "\"MixedCase\"", "<primary_key>1", "<nullable>0"})
    EXPECT_TRUE(xml.contains(QLatin1String(part))) << part;
  EXPECT_TRUE(viaClient.Container->FindTableByName("customers"));
  // Procedure parameters are not in the XML: compared one by one.
  const QStringList parameters = viaClient.Parameters("ADD_CUSTOMER");
  EXPECT_EQ(parameters, viaQt.Parameters("ADD_CUSTOMER"));
  EXPECT_EQ(parameters.size(), 3);
  EXPECT_TRUE(parameters.value(1).startsWith(u"P_NAME 1 ")) << parameters.join(u',').toStdString();
  // The load ran in the provider's transaction.
  EXPECT_TRUE(transaction.InTransaction());
}

INSTANTIATE_TEST_SUITE_P(Dialects, IBExMetadataProvider, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Firebird" : "InterBase");
                         });

// The provider's own route (a dialect that reads no catalogue): tables only, system ones marked.
TEST(IBExMetadataProviderRoutes, TablesFromTheTableNamesWithSystemTablesMarked)
{
  VX_CONNECT_OR_SKIP(client, ClientFirebird);
  auto* dialect = new TvxUniversalSyntaxProvider;
  dialect->SetAutoDetectServer(false);
  dialect->SetPreferredServer(ustUnknown);
  dialect->SetUsedServer(ustUnknown);
  auto* provider = new TvxRDIBExMetadataProvider;
  TIBTransaction transaction;
  provider->SetConnection(&client.Connection());
  provider->SetTransaction(&transaction);
  TLoad load(dialect, provider);
  load.Container->LoadMetadataByFilter(nullptr, nullptr);
  TvxMetadataTable* customers = load.Container->FindTableByName("customers");
  ASSERT_TRUE(customers);
  EXPECT_FALSE(customers->System());
  TvxMetadataTable* relations = load.Container->FindTableByName("RDB$RELATIONS");
  ASSERT_TRUE(relations);
  EXPECT_TRUE(relations->System());
  EXPECT_FALSE(load.Container->FindViewByName("customer_names"));
  EXPECT_FALSE(load.Container->FindTableByName("customer_names"));
}

TEST(IBExMetadataProviderTransactions, OnlyTheOwnConnectionStartsOneAndDatasetsPickTheirs)
{
  VX_CONNECT_OR_SKIP(client, ClientFirebird);
  auto& database = static_cast<TIBDatabase&>(client.Connection());
  TvxRDIBExMetadataProvider provider;
  provider.SetConnection(&database);
  // Neither the provider nor the database has a transaction.
  try {
    provider.Connect();
    FAIL() << "connected without a transaction";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Transaction object is not specified (property Transaction is not assigned)");
  }
  TIBTransaction own;
  TIBTransaction fallback;
  fallback.SetDefaultDatabase(&database);
  database.SetDefaultTransaction(&fallback);
  provider.SetTransaction(&own);
  provider.Connect();
  EXPECT_TRUE(own.InTransaction());
  EXPECT_FALSE(fallback.InTransaction());
  auto mine = provider.CreateSQLDataset(&database, true, true);
  EXPECT_EQ(static_cast<TIBDader*>(mine.get())->Transaction(), &own);

  // A copy opens without a transaction; a dataset on a database other than the provider's
  // uses that database's default transaction.
  std::unique_ptr<TCustomConnection> copy = provider.CreateConnectionCopy();
  auto* copyDatabase = static_cast<TIBDatabase*>(copy.get());
  TIBTransaction copyDefault;
  copyDefault.SetDefaultDatabase(copyDatabase);
  copyDatabase->SetDefaultTransaction(&copyDefault);
  provider.OpenConnection(copy.get());
  EXPECT_TRUE(copy->Connected());
  EXPECT_FALSE(copyDefault.InTransaction());
  auto theirs = provider.CreateSQLDataset(copy.get(), true, true);
  EXPECT_EQ(static_cast<TIBDader*>(theirs.get())->Transaction(), &copyDefault);
  provider.CloseConnection(copy.get());

  // Work in the provider's transaction stays there until it commits.
  TvxRDIBExMetadataProvider none;
  EXPECT_THROW(none.CreateSQLDataset(true, true), Exception);
}

TEST(IBExMetadataProviderTransactions, UncommittedWorkIsSeenOnlyInItsTransaction)
{
  VX_CONNECT_OR_SKIP(client, ClientFirebird);
  auto& database = static_cast<TIBDatabase&>(client.Connection());
  database.Open();
  TIBTransaction transaction;
  transaction.SetDefaultDatabase(&database);
  const QString table = QStringLiteral("vx_ibx_tr_%1").arg(QCoreApplication::applicationPid());
  TIBDader ddl(&database);
  ddl.PSExecuteStatement(QStringLiteral("create table %1 (id integer)").arg(table), TParams());
  TIBDader writer(&database);
  writer.SetTransaction(&transaction);
  EXPECT_EQ(writer.PSExecuteStatement(QStringLiteral("insert into %1 values (1)").arg(table), TParams()), 1);
  const auto count = [&](TIBTransaction* in) {
    TIBDader reader(&database);
    reader.SetTransaction(in);
    reader.PSSetCommandText(QStringLiteral("select count(*) from %1").arg(table));
    reader.Open();
    return reader.Fields(0).AsInteger();
  };
  EXPECT_EQ(count(&transaction), 1);
  EXPECT_EQ(count(nullptr), 0);
  transaction.Rollback();
  EXPECT_EQ(count(nullptr), 0);
  ddl.PSExecuteStatement(QStringLiteral("drop table %1").arg(table), TParams());
}

// The server drops the attachment while the dialect reads the catalogue: the load fails
// with a message that says so, the container keeps whole objects only, and the provider
// loads again once connected anew.
TEST(IBExMetadataProviderFailures, ALostConnectionFailsTheLoadClearly)
{
  VX_CONNECT_OR_SKIP(client, ClientFirebird);
  VX_CONNECT_OR_SKIP(killer, ClientFirebird);
  auto& database = static_cast<TIBDatabase&>(client.Connection());
  auto* provider = new TvxRDIBExMetadataProvider;
  TIBTransaction transaction;
  provider->SetConnection(&database);
  provider->SetTransaction(&transaction);
  TLoad load(new TvxFirebirdSyntaxProvider, provider);
  provider->Connect();
  int attachment = 0;
  {
    auto self = OpenQuery(database, QStringLiteral("select current_connection from rdb$database"));
    attachment = self->Fields(0).AsInteger();
  }
  killer.Connection().Open();
  int created = 0;
  provider->OnDatasetCreated = [&](TObject*, TDataSet*) {
    // Past the first catalogue query, before the others.
    if (++created == 2)
      killer.Connection().CreateDataSet()->PSExecuteStatement(
          QStringLiteral("delete from mon$attachments where mon$attachment_id = %1").arg(attachment),
          TParams());
  };
  try {
    load.Container->LoadMetadataByFilter(nullptr, nullptr);
    FAIL() << "the load went on without its connection";
  } catch (const std::exception& e) {
    const QString message = QString::fromUtf8(e.what());
    EXPECT_TRUE(message.contains(u"connection to the database was lost")) << message.toStdString();
  }
  // Every later statement gets the same message, until the database is closed.
  EXPECT_THROW(OpenQuery(database, QStringLiteral("select 1 from rdb$database")), EDatabaseError);
  // Whatever loaded is whole: every object has a name, and the container writes out.
  for (int i = 0; i < load.Container->Count(); ++i)
    EXPECT_FALSE(load.Container->Items(i)->NameStrNotQuoted().isEmpty());
  EXPECT_FALSE(load.Container->GetXML().isEmpty());

  provider->OnDatasetCreated = nullptr;
  provider->Disconnect();
  load.Container->Clear();
  load.Container->LoadMetadataByFilter(nullptr, nullptr);
  EXPECT_TRUE(load.Container->FindTableByName("customers"));
}

TEST(IBExMetadataProviderSetup, RegisteredAndMakesItsOwnConnectionAndTransaction)
{
  RegisterIBExMetadataProvider();
  const QMetaObject* cls = MetadataProvidersList().FindClassByClassName("TvxRDIBExMetadataProvider");
  ASSERT_EQ(cls, &TvxRDIBExMetadataProvider::staticMetaObject);
  std::unique_ptr<TvxBaseMetadataProvider> created(TvxMetadataProvidersList::CreateProvider(cls));
  auto* provider = static_cast<TvxRDIBExMetadataProvider*>(created.get());
  EXPECT_EQ(provider->GetConnectionDescription(), "IBExpress Connection");
  ASSERT_TRUE(provider->CanCreateInternalConnection());
  provider->CreateAndBindInternalConnectionObj();
  ASSERT_TRUE(provider->Connection());
  ASSERT_TRUE(provider->Transaction());
  EXPECT_EQ(provider->Connection()->DefaultTransaction(), provider->Transaction());
  EXPECT_EQ(provider->Transaction()->DefaultDatabase(), provider->Connection());
  provider->ClearInternalConnectionObjects();
  EXPECT_EQ(provider->GetConnection(), nullptr);
  EXPECT_EQ(provider->Transaction(), nullptr);

  // Another kind of connection is refused.
  TSQLConnection other;
  provider->SetConnection(&other);
  EXPECT_THROW(provider->Connection(), EInvalidCast);
}

TEST(IBExMetadataProviderSetup, LogsNeverShowThePassword)
{
  TIBDatabase database;
  database.setObjectName("Database1");
  database.SetDatabaseName("127.0.0.1/1:nowhere");
  database.SetParam("user_name", "vx");
  database.SetParam("password", "s3cret!");
  auto logger = std::make_shared<TvxStringsLogger>();
  TvxLogHelper log;
  log.SetLogger(logger);
  log.Component(&database);
  const QString text = logger->Lines().join(u'\n');
  EXPECT_FALSE(text.contains("s3cret")) << text.toStdString();
  EXPECT_TRUE(text.contains("user_name=vx")) << text.toStdString();
  EXPECT_FALSE(database.Description().contains("s3cret"));
}

} // namespace

#endif
