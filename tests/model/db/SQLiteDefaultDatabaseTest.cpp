// Tables of SQLite's default database, loaded through the dbExpress provider and added to
// a query from the metadata, are written as SQLite names them: without "main.", whether the
// default database was loaded as such or asked for by its name. Another database keeps its
// prefix.

#include "VxTestSupport.h"

#include "apps/roundtrip/VxModelRoundTrip.h"
#include "connectivity/dbexpress/TvxRDdbExMetadataProvider.h"
#include "core/ast/TSQLQualifiedName.h"
#include "dialects/sqlite/TvxSQLiteSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataObject.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"
#include "tests/connectivity/DbServers.h"

using namespace vx;
using namespace vx::testdb;

namespace {

// Both tests open a real SQLite file in a temporary directory, attach a second file as aux and
// read metadata through an engine. The first loads tables by database name, adds each one to a
// fresh query and compares the rendered SQL. The second compares the databases list online and
// offline. The provider needs its connection before the engine uses it, and the engine lets go of
// the provider at the end of each test.
TEST(SQLiteDefaultDatabase, AddedTablesAreWrittenWithoutTheMainPrefix)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  TSQLConnection connection;
  connection.SetDriverName(QStringLiteral("QSQLITE"));
  connection.SetParam(QStringLiteral("Database"), dir.filePath(QStringLiteral("main.db")));
  connection.Open();
  std::unique_ptr<TDataSet> statements = connection.CreateDataSet();
  // An attached database belongs to the connection, so the attach must precede the create that
  // names aux, and the provider must use this same connection.
  for (const QString& sql : {QStringLiteral("create table orders (id integer primary key)"),
                             "attach database '" + dir.filePath(QStringLiteral("aux.db")) + "' as aux",
                             QStringLiteral("create table aux.extra (id integer)")})
    statements->PSExecuteStatement(sql, TParams());

  QObject owner;
  auto* metadata = new TvxRDdbExMetadataProvider(&owner);
  metadata->SetConnection(&connection);
  TvxSQLiteSyntaxProvider dialect;
  TvxModelChecker checker(&dialect);
  DaderEngine& engine = checker.Engine();
  engine.SetMetadataProvider(metadata);
  // Rows one and two differ in how orders is requested but expect the same text; the third shows
  // that the prefix is not dropped from everything.
  const struct {
    const char* database;
    const char* table;
    const char* sql;
  } cases[] = {
      {"", "orders", "Select 1 From orders"},
      {"main", "orders", "Select 1 From orders"},
      {"aux", "extra", "Select 1 From aux.extra"},
  };
  for (const auto& c : cases) {
    TvxMetadataContainer* container = engine.MetadataContainer();
    // Emptying the container and the default name makes each case depend on its own load.
    // Otherwise the main row could find the orders table left by the first row.
    container->Clear();
    container->SetDefaultDatabaseName(nullptr);
    std::unique_ptr<TSQLQualifiedName> database;
    // The first row leaves database null, so the load names no database, yet the lookup below
    // still expects the table under main.
    if (*c.database) {
      database = NewNode<TSQLQualifiedName>(engine.SQLContext());
      database->AddName(QLatin1String(c.database), false);
    }
    engine.LoadMetadataByMask(QStringLiteral("%"), QStringLiteral("%"), database.get());
    // Objects of the default database carry its name, which the SQL leaves out.
    TvxMetadataObject* table = container->FindObjectByName(
        QLatin1String(c.table), {}, *c.database ? QLatin1String(c.database) : QLatin1String("main"));
    ASSERT_TRUE(table) << c.database;
    engine.Clear();
    // The loaded statement supplies the 1 of the expected text and a select to add to: with orders
    // added, it becomes Select 1 From orders.
    checker.LoadAndRender(QStringLiteral("select 1"));
    engine.Dader()->FirstSelect()->AddObject(table);
    EXPECT_EQ(engine.GetSql(), c.sql) << c.database;
  }
  engine.Clear();
  engine.SetMetadataProvider(nullptr);
}

// The engine asks the server for its databases only while it works online.
TEST(SQLiteDefaultDatabase, TheDatabasesListComesFromTheServerWhenOnline)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  TSQLConnection connection;
  connection.SetDriverName(QStringLiteral("QSQLITE"));
  connection.SetParam(QStringLiteral("Database"), dir.filePath(QStringLiteral("main.db")));
  connection.Open();
  // The data set is a temporary that ends with this statement; the attachment stays, because the
  // connection holds it.
  connection.CreateDataSet()->PSExecuteStatement(
      "attach database '" + dir.filePath(QStringLiteral("aux.db")) + "' as aux", TParams());

  QObject owner;
  auto* metadata = new TvxRDdbExMetadataProvider(&owner);
  metadata->SetConnection(&connection);
  TvxSQLiteSyntaxProvider dialect;
  DaderEngine engine;
  engine.SetSyntaxProvider(&dialect);
  engine.SetMetadataProvider(metadata);
  EXPECT_EQ(engine.GetDatabasesList(), QStringList({"main", "aux"}));
  TSQLQualifiedNamesList list(engine.SQLContext());
  // The stale entry shows that the offline call empties the caller's list rather than leaving it
  // as it was.
  list.Add(QStringLiteral("stale"));
  engine.SetWorkOffline(true);
  engine.GetDatabasesList(&list);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_TRUE(engine.GetDatabasesList().isEmpty());
  engine.SetMetadataProvider(nullptr);
}

} // namespace
