// The dbExpress metadata provider on a real SQLite file and on the PostgreSQL fixture, and
// through Qt's ODBC driver (the generic bridge) on PostgreSQL and MariaDB: objects from the
// connection's table names, fields from the driver.
#include "BackendServers.h"

#include "connectivity/dbexpress/TvxRDdbExMetadataProvider.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/log/TvxLogHelper.h"
#include "core/log/TvxStringsLogger.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataProvidersList.h"

using namespace vx;
using namespace vx::testdb;

namespace {

// Drives the metadata provider through a shared SQL context and container, then checks its
// registration and its connection's log dump without a server. The fixture binds dialect, provider
// and container to one context before a parameterised test body runs. The body then connects, or
// skips, and hands the connection to the provider before it loads or queries anything. Results are
// read back from metadata objects, field lists or the raised error.
struct TProviderServer {
  TBackendServer Backend;
  TvxUniversalSyntaxServerType Dialect;
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter, so it
// must stay in the same namespace as the struct.
void PrintTo(const TProviderServer& p, std::ostream* os)
{
  *os << BackendServerLabel(p.Backend);
}

// The unknown server's descriptor reads no catalogue, so loads take the provider's own route.
const TProviderServer ProviderServers[] = {{{TBackend::QtSql, Servers[0], nullptr}, ustUnknown},
                                           {{TBackend::QtSql, Servers[1], nullptr}, ustUnknown},
                                           {QtOdbcServers[0], ustUnknown},
                                           {QtOdbcServers[1], ustUnknown}};

// Sets up the Qt SQL connection of the test's server as `connection`, or skips or fails.
#define VX_CONNECT_PROVIDER_OR_SKIP(connection)                                                              \
  VX_CONNECT_BACKEND_OR_SKIP(backend, GetParam().Backend);                                                   \
  TSQLConnection* connection = &backend.QtConnection()

// Members are destroyed in reverse order, so owner, which the dialect and provider constructors
// receive, outlives the container and the context.
class DbExMetadataProvider : public testing::TestWithParam<TProviderServer> {
protected:
  QObject owner;
  TvxUniversalSyntaxProvider* dialect = new TvxUniversalSyntaxProvider(&owner);
  TvxRDdbExMetadataProvider* provider = new TvxRDdbExMetadataProvider(&owner);
  TvxBaseSQLContext context;
  std::unique_ptr<TvxMetadataContainer> container;

  void SetUp() override
  {
    // Detection is off and both server settings are pinned to the parameter's dialect, so the
    // connected server should not change how names are parsed.
    dialect->SetAutoDetectServer(false);
    dialect->SetPreferredServer(GetParam().Dialect);
    dialect->SetUsedServer(GetParam().Dialect);
    context.SetSyntaxProvider(dialect);
    context.SetMetadataProvider(provider);
    container = std::make_unique<TvxMetadataContainer>(&context);
    context.SetMetadataContainer(container.get());
  }
  // Unbinds in the reverse order of SetUp. The context lets go of the container before reset()
  // deletes it, so it never holds a pointer to a deleted one.
  void TearDown() override
  {
    context.SetMetadataContainer(nullptr);
    container.reset();
    context.SetMetadataProvider(nullptr);
    context.SetSyntaxProvider(nullptr);
  }
  // Keeps the list's order, so comparisons check column order as well as names. Lower-casing evens
  // out servers that report identifiers in different cases: O'Brien becomes o'brien.
  static QStringList FieldNames(TvxMetadataObject* object)
  {
    QStringList names;
    for (int i = 0; i < object->Fields()->Count(); ++i)
      names << object->Fields()->Items(i)->NameStrNotQuoted().toLower();
    return names;
  }
};

TEST_P(DbExMetadataProvider, LoadsTablesAndViewsAndTheirRealColumns)
{
  VX_CONNECT_PROVIDER_OR_SKIP(connection);
  provider->SetConnection(connection);
  // The scope is narrowed to tables, yet a view is expected from the same load. The provider
  // therefore cannot rely on the caller's scope, and must leave it at tsTable afterwards.
  connection->SetTableScope(unsigned(TTableScope::tsTable));
  container->LoadMetadataByFilter(nullptr, nullptr);
  EXPECT_EQ(connection->TableScope(), unsigned(TTableScope::tsTable));

  TvxMetadataTable* customers = container->FindTableByName("customers");
  ASSERT_TRUE(customers);
  EXPECT_FALSE(customers->System());
  // Loading objects must not load their columns; those arrive with LoadFieldsOnDemand.
  EXPECT_FALSE(customers->Fields()->Loaded());
  customers->LoadFieldsOnDemand(nullptr);
  EXPECT_EQ(FieldNames(customers), QStringList({"id", "name", "note"}));

  TvxMetadataView* view = container->FindViewByName("customer_names");
  ASSERT_TRUE(view);
  // A view must not be listed a second time as a table.
  EXPECT_FALSE(container->FindTableByName("customer_names"));
  view->LoadFieldsOnDemand(nullptr);
  EXPECT_EQ(FieldNames(view), QStringList({"id", "name"}));

  // A name that must be quoted in SQL loads, and so do its fields (where the server reads the
  // universal dialect's double quotes as quotes of a name: MariaDB reads a string).
  TvxMetadataTable* brien = container->FindTableByFullName("\"O'Brien\"");
  ASSERT_TRUE(brien) << container->GetXML().toStdString();
  if (GetParam().Backend.Server.OpenQuote != '"')
    return;
  brien->LoadFieldsOnDemand(nullptr);
  EXPECT_EQ(FieldNames(brien), QStringList({"id", "o'brien"}));
}

TEST_P(DbExMetadataProvider, FieldsOfAQueryAreTheDriversColumns)
{
  VX_CONNECT_PROVIDER_OR_SKIP(connection);
  provider->SetConnection(connection);
  auto fields = std::make_unique<TvxMetadataFieldsList>(nullptr, &context);
  // The condition is false for every row, so names and types have to come from the result's
  // description, not from data.
  context.LoadFieldsForDader(nullptr, "select id, name from customers where 0<>0", fields.get());
  EXPECT_TRUE(fields->Loaded());
  ASSERT_EQ(fields->Count(), 2);
  EXPECT_EQ(fields->Items(1)->NameStrNotQuoted().toLower(), "name");
  EXPECT_EQ(fields->Items(0)->FieldType(), TFieldType::ftInteger);
}

TEST_P(DbExMetadataProvider, QueryErrorsCarryTheServersMessage)
{
  VX_CONNECT_PROVIDER_OR_SKIP(connection);
  provider->SetConnection(connection);
  try {
    provider->ExecSQLDatasetUR("select * from no_such_table", nullptr);
    FAIL() << "no error";
  } catch (const EVorlexError& e) {
    // Splits on carriage returns alone. Part 1 must equal the SQL exactly, so a line feed after
    // the separator would fail the test; part 3 holds the server's text.
    const QStringList lines = e.Message().split(u'\r');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], "select * from no_such_table");
    EXPECT_TRUE(lines[3].contains(QString::fromUtf8(GetParam().Backend.Server.UnknownTableText)))
        << lines[3].toStdString();
  }
}

// The label becomes part of the test name, so it must be unique among the parameters and use only
// characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Servers, DbExMetadataProvider, testing::ValuesIn(ProviderServers),
                         [](const testing::TestParamInfo<TProviderServer>& info) {
                           return BackendServerLabel(info.param.Backend);
                         });

TEST(DbExMetadataProviderSetup, RegisteredAndMakesItsOwnConnection)
{
  RegisterDbExMetadataProvider();
  // A repeated registration must still leave the class findable by name.
  RegisterDbExMetadataProvider();
  const QMetaObject* cls = MetadataProvidersList().FindClassByClassName("TvxRDdbExMetadataProvider");
  ASSERT_EQ(cls, &TvxRDdbExMetadataProvider::staticMetaObject);
  std::unique_ptr<TvxBaseMetadataProvider> provider(TvxMetadataProvidersList::CreateProvider(cls));
  EXPECT_EQ(provider->GetConnectionDescription(), "DBExpress Connection");
  ASSERT_TRUE(provider->CanCreateInternalConnection());
  provider->CreateAndBindInternalConnectionObj();
  EXPECT_TRUE(provider->GetConnectionObjectsCreated());
  // qobject_cast gives null for a null pointer or another class, so this checks both that a
  // connection exists and that it has the right type.
  EXPECT_TRUE(qobject_cast<TSQLConnection*>(provider->GetConnection()));
  provider->ClearInternalConnectionObjects();
  // After clearing, the provider must report no connection instead of keeping a stale pointer.
  EXPECT_EQ(provider->GetConnection(), nullptr);
}

TEST(DbExMetadataProviderSetup, ConnectionDumpsNeverShowThePassword)
{
  TSQLConnection connection;
  connection.setObjectName("Connection1");
  connection.SetDriverName("QPSQL");
  connection.SetParam("User_Name", "vx");
  connection.SetParam("Password", "s3cret!");
  // This second password sits inside a longer option string, where masking by parameter name alone
  // would miss it. Both passwords contain the text searched for below, so one check covers both.
  connection.SetParam("ConnectOptions", "sslmode=disable;password=other-s3cret");
  auto logger = std::make_shared<TvxStringsLogger>();
  TvxLogHelper log;
  log.SetLogger(logger);
  log.Component(&connection);
  const QString text = logger->Lines().join(u'\n');
  EXPECT_FALSE(text.contains("s3cret")) << text.toStdString();
  // The key stays visible with its value masked, which also proves that the dump is not simply
  // empty.
  EXPECT_TRUE(text.contains("Password=***")) << text.toStdString();
  EXPECT_TRUE(text.contains("User_Name=vx")) << text.toStdString();
}

} // namespace
