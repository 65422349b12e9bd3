// Detection and catalogue loading on the real servers: the universal dialect's server
// descriptors, the auto-detecting provider through the registered probes, and the
// descriptors' catalogue route with the dbExpress metadata provider.
#include "tests/connectivity/DbServers.h"

#include "connectivity/dbexpress/TvxRDdbExMetadataProvider.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/base/VxException.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxSyntaxProvidersList.h"
#include "dialects/auto/TvxAutoSyntaxProvider.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "metadata/db/TParam.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"
#include "metadata/TvxMetadataRelation.h"

#include <iostream>

using namespace vx;
using namespace vx::testdb;

namespace {

// Counts what reaches the provider's own (driver) catalogue route.
class TCountingDbExProvider : public TvxRDdbExMetadataProvider {
public:
  using TvxRDdbExMetadataProvider::TvxRDdbExMetadataProvider;
  void LoadMetadataObjects(TvxBaseSQLContext* context, TCustomConnection* connection,
                           TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                           const TSQLQualifiedName* database) override
  {
    ++DriverLoads;
    TvxRDdbExMetadataProvider::LoadMetadataObjects(context, connection, container, filter, database);
  }
  // Every statement the probes and catalogue reads send goes this way.
  std::unique_ptr<TDataSet> ExecSQLDatasetUR(TCustomConnection* connection, const QString& sql,
                                             const TParams* params) override
  {
    ++Statements;
    return TvxRDdbExMetadataProvider::ExecSQLDatasetUR(connection, sql, params);
  }
  int DriverLoads = 0;
  int Statements = 0;
};

struct TDetection {
  TServer Server;
  TvxUniversalSyntaxServerType Descriptor;
  // The registered dialect the auto provider picks.
  const char* Dialect;
};

void PrintTo(const TDetection& d, std::ostream* os)
{
  *os << d.Server.Name;
}

const TDetection Detections[] = {{Servers[0], ustSQLite, "TvxSQLiteSyntaxProvider"},
                                 {Servers[1], ustPostgreSQL, "TvxPGSQLSyntaxProvider"},
                                 {Servers[2], ustMySQL, "TvxMYSQLSyntaxProvider"},
                                 {Servers[3], ustFirebird, "TvxFirebirdSyntaxProvider"}};

class ServerDetection : public testing::TestWithParam<TDetection> {
protected:
  QObject owner;
  TCountingDbExProvider* provider = new TCountingDbExProvider(&owner);
  TvxBaseSQLContext context;
  std::unique_ptr<TvxMetadataContainer> container;

  void Use(TvxBaseSyntaxProvider* dialect, TSQLConnection* connection)
  {
    context.SetSyntaxProvider(dialect);
    context.SetMetadataProvider(provider);
    container = std::make_unique<TvxMetadataContainer>(&context);
    context.SetMetadataContainer(container.get());
    provider->SetConnection(connection);
  }
  void TearDown() override
  {
    context.SetMetadataContainer(nullptr);
    container.reset();
    context.SetMetadataProvider(nullptr);
    context.SetSyntaxProvider(nullptr);
  }
  // The first object of that name, whatever the server's letter case and schema.
  TvxMetadataObject* Find(const QString& name) const
  {
    for (int i = 0; i < container->Count(); ++i)
      if (container->Items(i)->NameStrNotQuoted().compare(name, Qt::CaseInsensitive) == 0)
        return container->Items(i);
    return nullptr;
  }
  bool Loaded(const QString& name) const { return Find(name) != nullptr; }
  static QStringList FieldNames(const TvxMetadataFieldsList* fields)
  {
    QStringList names;
    for (int i = 0; i < fields->Count(); ++i)
      names << fields->Items(i)->NameStrNotQuoted().toLower();
    return names;
  }
};

TEST_P(ServerDetection, TheUniversalDialectRecognisesTheServer)
{
  VX_CONNECT_OR_SKIP(connection, GetParam().Server);
  auto* universal = new TvxUniversalSyntaxProvider(&owner);
  Use(universal, connection.get());
  connection->Open();
  EXPECT_EQ(universal->DetectServer(&context, connection.get()), GetParam().Descriptor);
  EXPECT_EQ(universal->GetUsedServer(), ustMSSQL) << "detecting alone changes nothing";
  container->LoadMetadataByFilter(nullptr, nullptr);
  EXPECT_EQ(universal->GetUsedServer(), GetParam().Descriptor);
  EXPECT_EQ(provider->DriverLoads, 0) << "loaded through the descriptor's catalogue";
  EXPECT_TRUE(Loaded(QStringLiteral("customers")));
}

TEST_P(ServerDetection, TheAutoProviderPicksTheRegisteredDialect)
{
  const QMetaObject* expected = SyntaxProvidersList().FindClassByClassName(GetParam().Dialect);
  if (!expected)
    GTEST_SKIP() << GetParam().Dialect << " is not registered yet";
  VX_CONNECT_OR_SKIP(connection, GetParam().Server);
  auto* autoProvider = new TvxAutoSyntaxProvider(&owner);
  Use(autoProvider, connection.get());
  connection->Open();
  // Through the first catalogue request; a dialect without a parser cannot go on to load.
  TSQLQualifiedNamesList databases(&context);
  try {
    autoProvider->GetDatabasesList(&context, connection.get(), &databases);
  } catch (const EVorlexError& e) {
    EXPECT_TRUE(e.Message().contains(QStringLiteral("not available yet"))) << e.Message().toStdString();
  }
  ASSERT_TRUE(autoProvider->IsSyntaxProviderDetected());
  EXPECT_EQ(autoProvider->GetSyntaxProviderInternalClass(), expected);
}

// The connection's driver names the dialect to ask first: one probe (two for Firebird,
// told from InterBase by a second statement) finds the server.
TEST_P(ServerDetection, TheDriversDialectIsProbedFirst)
{
  VX_CONNECT_OR_SKIP(connection, GetParam().Server);
  auto* autoProvider = new TvxAutoSyntaxProvider(&owner);
  Use(autoProvider, connection.get());
  connection->Open();
  autoProvider->DetectSyntaxProvider(&context, connection.get());
  ASSERT_TRUE(autoProvider->IsSyntaxProviderDetected());
  EXPECT_EQ(autoProvider->GetSyntaxProviderInternalClass(),
            SyntaxProvidersList().FindClassByClassName(GetParam().Dialect));
  std::cout << "probe statements on " << GetParam().Server.Name << ": " << provider->Statements << '\n';
  EXPECT_GE(provider->Statements, 1);
  EXPECT_LE(provider->Statements, 2);
}

INSTANTIATE_TEST_SUITE_P(Servers, ServerDetection, testing::ValuesIn(Detections),
                         [](const testing::TestParamInfo<TDetection>& info) {
                           return std::string(info.param.Server.Name);
                         });

// The universal dialect set to the server, reading its catalogue through the
// descriptor; a table left out of the load still gets its fields when a statement
// names it.
class DescriptorCatalogue : public ServerDetection {};

TEST_P(DescriptorCatalogue, LoadsByFilterAndBindsAnUnloadedTable)
{
  VX_CONNECT_OR_SKIP(connection, GetParam().Server);
  auto* universal = new TvxUniversalSyntaxProvider(&owner);
  universal->SetPreferredServer(GetParam().Descriptor);
  Use(universal, connection.get());
  container->LoadMetadataByFilter(nullptr, nullptr);
  EXPECT_EQ(provider->DriverLoads, 0);
  auto* customers = dynamic_cast<TvxMetadataTable*>(Find(QStringLiteral("customers")));
  ASSERT_TRUE(customers);
  customers->LoadFieldsOnDemand(nullptr);
  EXPECT_EQ(FieldNames(customers->Fields()), QStringList({"id", "name", "note"}));
  EXPECT_TRUE(dynamic_cast<TvxMetadataView*>(Find(QStringLiteral("customer_names"))));
  if (GetParam().Descriptor == ustPostgreSQL) {
    // The descriptor reads the foreign keys too; the driver route knows none.
    QStringList children;
    for (TvxMetadataRelation* relation : container->GetRelations())
      children << relation->ChildNameStrNotQuoted();
    EXPECT_TRUE(children.contains("child")) << children.join(u',').toStdString();
  }

  container->Clear();
  container->LoadMetadataByMask(QStringLiteral("vx_values"), QString(), nullptr, false);
  ASSERT_FALSE(Loaded(QStringLiteral("customers")));
  ASSERT_TRUE(Loaded(QStringLiteral("vx_values")));
  std::unique_ptr<TSQLSelectStatement> statement =
      context.ParseSelect(QStringLiteral("select * from customers"));
  statement->PrepareAndFixupRecursive(nullptr);
  EXPECT_EQ(FieldNames(statement->FirstUnionSubDader()->ResultFields()), QStringList({"id", "name", "note"}));
}

INSTANTIATE_TEST_SUITE_P(Servers, DescriptorCatalogue, testing::Values(Detections[0], Detections[1]),
                         [](const testing::TestParamInfo<TDetection>& info) {
                           return std::string(info.param.Server.Name);
                         });

// A session with an open transaction keeps it through detection and catalogue reads,
// also when statements of other servers fail on it: every probe of the universal
// dialect's descriptors, and a table that does not exist.
TEST_F(ServerDetection, AnOpenPostgreSQLTransactionSurvivesFailingProbes)
{
  VX_CONNECT_OR_SKIP(connection, Servers[1]);
  auto* autoProvider = new TvxAutoSyntaxProvider(&owner);
  Use(autoProvider, connection.get());
  connection->Open();
  auto exec = [&](const QString& sql) { connection->CreateDataSet()->PSExecuteStatement(sql, TParams()); };
  auto count = [&] {
    std::unique_ptr<TDataSet> rows =
        OpenQuery(*connection, QStringLiteral("select count(*) from vx_cat_txn"));
    return rows->Fields(0).AsInteger();
  };
  exec(QStringLiteral("create temp table vx_cat_txn (id integer)"));
  ASSERT_TRUE(connection->Database().transaction());
  exec(QStringLiteral("insert into vx_cat_txn values (1), (2), (3)"));

  autoProvider->DetectSyntaxProvider(&context, connection.get());
  EXPECT_EQ(autoProvider->GetSyntaxProviderInternalClass(),
            SyntaxProvidersList().FindClassByClassName(QStringLiteral("TvxPGSQLSyntaxProvider")));
  TvxUniversalSyntaxProvider universal;
  universal.SetPreferredServer(ustMSSQL);
  EXPECT_EQ(universal.DetectServer(&context, connection.get()), ustPostgreSQL);
  EXPECT_FALSE(context.IsTableExists(connection.get(), QStringLiteral("vx_cat_no_such_table")));
  EXPECT_TRUE(context.IsTableExists(connection.get(), QStringLiteral("vx_cat_txn")));

  EXPECT_EQ(count(), 3) << "the transaction is still usable";
  ASSERT_TRUE(connection->Database().commit());
  EXPECT_EQ(count(), 3) << "the uncommitted rows were kept";
}

} // namespace
