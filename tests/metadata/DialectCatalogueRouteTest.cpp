// Every dialect reads its server's catalogue table: its probe and its object,
// relation and default-schema loads send the statements of the table's own functions.
#include "RecordedCatalogueSupport.h"

#include "core/providers/TvxSyntaxProvidersList.h"
#include "dialects/access/TvxMSAccessSyntaxProvider.h"
#include "dialects/advantage/TvxAdvantageSyntaxProvider.h"
#include "dialects/db2/TvxDB2SyntaxProvider.h"
#include "dialects/firebird/TvxFirebirdSyntaxProvider.h"
#include "dialects/informix/TvxInformixSyntaxProvider.h"
#include "dialects/interbase/TvxIBSyntaxProvider.h"
#include "dialects/mimersql/TvxMimerSQLSyntaxProvider.h"
#include "dialects/mssql/TvxMSSQLSyntaxProvider.h"
#include "dialects/mssqlce/TvxMSSQLCESyntaxProvider.h"
#include "dialects/mysql/TvxMYSQLSyntaxProvider.h"
#include "dialects/netezza/TvxNetezzaSyntaxProvider.h"
#include "dialects/oracle/TvxOracleSyntaxProvider.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"
#include "dialects/sqlite/TvxSQLiteSyntaxProvider.h"
#include "dialects/sybase/TvxSybaseSyntaxProvider.h"
#include "dialects/teradata/TvxTeradataSyntaxProvider.h"

using namespace vx;
using namespace vx::testing_metadata;

namespace {

struct DialectCase {
  const char* Name;
  const QMetaObject* Dialect;
  const TvxServerCatalogue& (*Catalogue)();
};

class DialectCatalogueRoute : public RecordedCatalogueTest,
                              public ::testing::WithParamInterface<DialectCase> {
protected:
  DialectCatalogueRoute() : RecordedCatalogueTest(ustUnknown) {}
  void SetUp() override
  {
    RecordedCatalogueTest::SetUp();
    connection->Open();
    // MySQL would ask for its version before each load; the case compares loads only.
    if (auto* mysql = qobject_cast<TvxMYSQLSyntaxProvider*>(under.get()))
      mysql->SetDetectServerVersion(false);
    context.SetSyntaxProvider(under.get());
  }
  void TearDown() override
  {
    context.SetSyntaxProvider(nullptr);
    RecordedCatalogueTest::TearDown();
  }

  // The statements one call sends; the script holds no answers, so every statement
  // fails, and what the fallback raises is not the point here.
  template <class Call> QStringList SentBy(Call&& call)
  {
    const qsizetype before = script->Sent().size();
    try {
      call();
    } catch (const std::exception&) {
    }
    return script->Sent().mid(before);
  }

  std::unique_ptr<TvxBaseSyntaxProvider> under{TvxSyntaxProvidersList::CreateProvider(GetParam().Dialect)};
};

TEST_P(DialectCatalogueRoute, SendsTheStatementsOfItsServersTable)
{
  const TvxServerCatalogue& table = GetParam().Catalogue();
  ASSERT_TRUE(table.IsSupportConnectedServer);
  // A set version: detection would send its own query before the table's.
  if (auto* mssql = qobject_cast<TvxMSSQLSyntaxProvider*>(under.get()))
    mssql->SetServerVersion(TvxMSSQLSyntaxProvider::svMSSQL2014);
  // Sybase asks which family it talks to first, unless told not to.
  if (auto* sybase = qobject_cast<TvxSybaseSyntaxProvider*>(under.get()))
    sybase->SetDetectServerVersion(false);
  // So does Informix, for its generation.
  if (auto* informix = qobject_cast<TvxInformixSyntaxProvider*>(under.get()))
    informix->SetDetectServerVersion(false);
  if (auto* oracle = qobject_cast<TvxOracleSyntaxProvider*>(under.get())) {
    oracle->SetDetectServerVersion(false);
    oracle->SetServerVersion(TvxOracleSyntaxProvider::svOracle11);
  }
  const QStringList probe = SentBy([&] { table.IsSupportConnectedServer(provider, connection); });
  ASSERT_FALSE(probe.isEmpty());
  // SQL Server Compact asks the SQL Server probe after its own.
  EXPECT_EQ(SentBy([&] { under->IsSupportConnectedServer(provider, connection); }).mid(0, probe.size()),
            probe);

  if (table.LoadMetadataObjects) {
    QStringList expected =
        SentBy([&] { table.LoadMetadataObjects(&context, connection, container.get(), nullptr, nullptr); });
    // DB2 first asks which of its two catalogues the server has; neither answers here.
    if (qobject_cast<TvxDB2SyntaxProvider*>(under.get()))
      expected = QStringList{QStringLiteral("select 1 as dummy_value from SYSIBM.SYSTABLES"),
                             QStringLiteral("select 1 as dummy_value from QSYS2.SYSTABLES")} +
                 expected;
    // The container keeps the default schemas the first load found (SQL Server's always hold
    // dbo): cleared, so that the provider's load asks for them as the table's did.
    container->SetDefaultSchemaNames(nullptr);
    EXPECT_EQ(
        SentBy([&] { under->LoadMetadataObjects(&context, connection, container.get(), nullptr, nullptr); }),
        expected);
  }
  if (table.LoadMetadataRelations) {
    const QStringList expected =
        SentBy([&] { table.LoadMetadataRelations(&context, connection, container.get(), nullptr, nullptr); });
    EXPECT_EQ(SentBy([&] {
                under->LoadMetadataRelations(&context, connection, container.get(), nullptr, nullptr);
              }),
              expected);
  }
  if (table.GetDefaultSchemaNames) {
    TSQLIdentifiersCollection names(&context);
    const QStringList expected = SentBy([&] { table.GetDefaultSchemaNames(&context, connection, &names); });
    EXPECT_EQ(SentBy([&] { under->GetDefaultSchemaNames(&context, connection, &names); }), expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Dialects, DialectCatalogueRoute,
    ::testing::Values(
        DialectCase{"MSSQL", &TvxMSSQLSyntaxProvider::staticMetaObject, MSSQLCatalogue},
        DialectCase{"MSSQLCompact", &TvxMSSQLCESyntaxProvider::staticMetaObject, MSSQLCompactCatalogue},
        DialectCase{"MSAccess", &TvxMSAccessSyntaxProvider::staticMetaObject, MSAccessCatalogue},
        DialectCase{"Oracle", &TvxOracleSyntaxProvider::staticMetaObject, OracleCatalogue},
        DialectCase{"Interbase", &TvxIBSyntaxProvider::staticMetaObject, InterbaseCatalogue},
        DialectCase{"Firebird", &TvxFirebirdSyntaxProvider::staticMetaObject, FirebirdCatalogue},
        DialectCase{"Informix", &TvxInformixSyntaxProvider::staticMetaObject, InformixCatalogue},
        DialectCase{"Sybase", &TvxSybaseSyntaxProvider::staticMetaObject, SybaseCatalogue},
        DialectCase{"DB2", &TvxDB2SyntaxProvider::staticMetaObject, DB2Catalogue},
        DialectCase{"MimerSQL", &TvxMimerSQLSyntaxProvider::staticMetaObject, MimerSQLCatalogue},
        DialectCase{"Teradata", &TvxTeradataSyntaxProvider::staticMetaObject, TeradataCatalogue},
        DialectCase{"Advantage", &TvxAdvantageSyntaxProvider::staticMetaObject, AdvantageCatalogue},
        DialectCase{"Netezza", &TvxNetezzaSyntaxProvider::staticMetaObject, NetezzaCatalogue},
        DialectCase{"PostgreSQL", &TvxPGSQLSyntaxProvider::staticMetaObject, PostgreSQLCatalogue},
        DialectCase{"SQLite", &TvxSQLiteSyntaxProvider::staticMetaObject, SQLiteCatalogue},
        DialectCase{"MySQL", &TvxMYSQLSyntaxProvider::staticMetaObject, MySQLCatalogue}),
    [](const ::testing::TestParamInfo<DialectCase>& info) { return std::string(info.param.Name); });

} // namespace
