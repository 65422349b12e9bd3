// Two tables of the real PostgreSQL fixture whose names differ only in letter case:
// the catalogue keeps both, and finding or binding a name picks the one the server
// would (a quoted name as written, an unquoted one folded to lower case).

#include "../QueryModelFixture.h"

#include "connectivity/dbexpress/TvxRDdbExMetadataProvider.h"
#include "core/ast/TSQLIdentifiersCollection.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/catalogue/VxServerCatalogues.h"
#include "model/TvxDatasource.h"
#include "tests/connectivity/DbServers.h"

using namespace vx;
using namespace vx::test;
using namespace vx::testdb;

namespace {

// Creates two PostgreSQL tables whose names differ only in case, loads the server's catalogue into
// an engine's metadata container, then checks lookups and query binding against it. The
// constructor wires the syntax and metadata providers into the engine. Load must run before
// Database or BoundTable gives a useful answer, since both read what it put into the container.
class CaseSensitiveNamesPostgreSQL : public ::testing::Test {
public:
  CaseSensitiveNamesPostgreSQL()
  {
    Engine.SetSyntaxProvider(&Provider);
    Engine.SetMetadataProvider(Metadata);
  }
  ~CaseSensitiveNamesPostgreSQL() override
  {
    // Owner is declared after Engine and so destroyed before it; the engine is emptied and
    // detached here, while the provider still exists.
    Engine.Clear();
    Engine.SetMetadataProvider(nullptr);
  }

  bool Load(TSQLConnection* connection)
  {
    connection->Open();
    // Nothing drops these tables, so "if not exists" lets the test run again on the same server.
    // Only the quoted name keeps its capital.
    for (const char* sql : {"create schema if not exists vx_case_names",
                            "create table if not exists vx_case_names.\"Mixed\" (id integer)",
                            "create table if not exists vx_case_names.mixed (id integer)"})
      connection->CreateDataSet()->PSExecuteStatement(QString::fromLatin1(sql), TParams());
    Metadata->SetConnection(connection);
    TvxBaseSQLContext* context = Engine.SQLContext();
    TvxMetadataContainer* container = Engine.MetadataContainer();
    // Set before loading; Database() later hands the same name to the lookups.
    container->SetDefaultDatabaseName(
        PostgreSQLCatalogue().GetDefaultDatabaseName(context, connection).get());
    return InBatchUpdate(*container, [&] {
      return PostgreSQLCatalogue().LoadMetadataObjects(context, connection, container, nullptr, nullptr);
    });
  }
  QString Database() const { return Engine.MetadataContainer()->DefaultDatabaseNameStr(); }
  // The name of the table the query's only datasource is bound to.
  QString BoundTable(const QString& sql)
  {
    Engine.SetSql(sql);
    TvxDatasource* datasource = Engine.Dader()->FirstSelect()->GetDatasources().at(0);
    TvxMetadataObject* object = datasource->GetMetadataObject();
    // An unbound datasource yields a text that matches no expected name, so the comparison fails
    // readably instead of dereferencing null.
    return object ? object->NameStr() : QStringLiteral("(none)");
  }

  TvxPGSQLSyntaxProvider Provider;
  DaderEngine Engine;
  QObject Owner;
  TvxRDdbExMetadataProvider* Metadata = new TvxRDdbExMetadataProvider(&Owner);
};

TEST_F(CaseSensitiveNamesPostgreSQL, NamesDifferingInCaseFindTheirOwnTable)
{
  VX_CONNECT_OR_SKIP(connection, Servers[1]);
  ASSERT_TRUE(Load(connection.get()));
  TvxMetadataContainer* container = Engine.MetadataContainer();
  // Here the name parts are passed bare, without SQL quotes; FindTableByFullName below takes them
  // as written in SQL, so Mixed needs its quotes there.
  TvxMetadataTable* upper =
      container->FindTableByName(QStringLiteral("Mixed"), QStringLiteral("vx_case_names"), Database());
  TvxMetadataTable* lower =
      container->FindTableByName(QStringLiteral("mixed"), QStringLiteral("vx_case_names"), Database());
  ASSERT_TRUE(upper);
  ASSERT_TRUE(lower);
  EXPECT_NE(upper, lower);
  EXPECT_EQ(upper->NameStr(), "\"Mixed\"");
  EXPECT_EQ(lower->NameStr(), "mixed");
  EXPECT_EQ(container->FindTableByFullName(QStringLiteral("vx_case_names.\"Mixed\"")), upper);
  EXPECT_EQ(container->FindTableByFullName(QStringLiteral("vx_case_names.mixed")), lower);

  // In a query, as the server reads it.
  EXPECT_EQ(BoundTable("select * from vx_case_names.\"Mixed\""), "\"Mixed\"");
  EXPECT_EQ(BoundTable("select * from vx_case_names.\"mixed\""), "mixed");
  // Unquoted Mixed folds to mixed, so it binds to the lower-case table even though the other
  // table's name has exactly this spelling.
  EXPECT_EQ(BoundTable("select * from vx_case_names.Mixed"), "mixed");
  EXPECT_EQ(BoundTable("select * from vx_case_names.MIXED"), "mixed");
}

} // namespace
