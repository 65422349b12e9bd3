// Loading a large catalogue from the PostgreSQL server of scripts/test-servers.sh:
// 10,000 tables of 20 columns each in a schema of their own, which the program creates
// on first use. Reports the time of the objects and keys load, the heap the loaded
// container takes, and the time of reading a table's fields.
//
// Needs the servers' settings: eval "$(scripts/test-servers.sh env)". Without them each
// benchmark stops with a note and the program still exits cleanly.
#include "connectivity/dbexpress/TSQLConnection.h"
#include "connectivity/dbexpress/TvxRDdbExMetadataProvider.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/context/TvxBaseSQLContext.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/catalogue/VxServerCatalogues.h"
#include "metadata/db/TDataSet.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace vx;

namespace {

constexpr int TableCount = 10'000;
constexpr int ColumnsPerTable = 20;
const QString Schema = QStringLiteral("vx_bench");

std::size_t HeapInUse()
{
  return mallinfo2().uordblks;
}

QString Setting(const char* key)
{
  return qEnvironmentVariable(QByteArray("VX_PG_") + key);
}

// The connection to the fixture database, the bench schema made when missing; null
// without the servers' settings.
std::unique_ptr<TSQLConnection> Connect()
{
  if (Setting("HOST").isEmpty())
    return nullptr;
  auto connection = std::make_unique<TSQLConnection>();
  connection->SetDriverName(QStringLiteral("QPSQL"));
  connection->SetParam(QStringLiteral("HostName"), Setting("HOST"));
  connection->SetParam(QStringLiteral("Port"), Setting("PORT"));
  connection->SetParam(QStringLiteral("Database"), Setting("DATABASE"));
  connection->SetParam(QStringLiteral("User_Name"), Setting("USER"));
  connection->SetParam(QStringLiteral("Password"), Setting("PASSWORD"));
  connection->Open();
  std::unique_ptr<TDataSet> count = connection->CreateDataSet();
  count->PSSetCommandText(QStringLiteral("select count(*) from pg_catalog.pg_tables where schemaname = '") +
                          Schema + u'\'');
  count->Open();
  if (count->Fields(0).AsInteger() != TableCount) {
    QStringList columns;
    for (int c = 1; c <= ColumnsPerTable; ++c)
      columns << QStringLiteral("c%1 %2").arg(c).arg(c == 1 ? QStringLiteral("integer primary key")
                                                            : QStringLiteral("varchar(40)"));
    // Every tenth table refers to the one before it, so keys are read too. A few
    // hundred tables a statement: each holds its locks until it ends.
    const QString create = QStringLiteral(
        "do $$ begin for i in %2..%3 loop execute format('create table %1.t%s (%4%s)', i, case "
        "when i % 10 = 0 then format(', ref integer references %1.t%s', i - 1) else '' end); end "
        "loop; end $$");
    std::unique_ptr<TDataSet> run = connection->CreateDataSet();
    run->PSExecuteStatement(QStringLiteral("drop schema if exists %1 cascade").arg(Schema), TParams());
    run->PSExecuteStatement(QStringLiteral("create schema %1").arg(Schema), TParams());
    constexpr int Chunk = 500;
    for (int first = 1; first <= TableCount; first += Chunk)
      run->PSExecuteStatement(create.arg(Schema)
                                  .arg(first)
                                  .arg(std::min(first + Chunk - 1, TableCount))
                                  .arg(columns.join(QStringLiteral(", "))),
                              TParams());
  }
  return connection;
}

// A context on the universal dialect for PostgreSQL, reading the server's catalogue
// through the provider that runs the statements.
struct Reader {
  QObject owner;
  TvxUniversalSyntaxProvider* dialect = new TvxUniversalSyntaxProvider(&owner);
  TvxRDdbExMetadataProvider* provider = new TvxRDdbExMetadataProvider(&owner);
  TvxBaseSQLContext context;
  std::unique_ptr<TvxMetadataContainer> container;

  explicit Reader(TSQLConnection* connection)
  {
    dialect->SetPreferredServer(ustPostgreSQL);
    dialect->SetUsedServer(ustPostgreSQL);
    context.SetSyntaxProvider(dialect);
    context.SetMetadataProvider(provider);
    provider->SetConnection(connection);
  }
  ~Reader()
  {
    context.SetMetadataContainer(nullptr);
    container.reset();
    context.SetMetadataProvider(nullptr);
    context.SetSyntaxProvider(nullptr);
  }
  void Fresh()
  {
    context.SetMetadataContainer(nullptr);
    container = std::make_unique<TvxMetadataContainer>(&context);
    context.SetMetadataContainer(container.get());
  }
  // As the container loads: its default database first, which the keys' rows name.
  bool Load(TSQLConnection* connection)
  {
    const std::unique_ptr<TSQLQualifiedName> database =
        PostgreSQLCatalogue().GetDefaultDatabaseName(&context, connection);
    container->SetDefaultDatabaseName(database.get());
    return InBatchUpdate(*container, [&] {
      return PostgreSQLCatalogue().LoadMetadataObjects(&context, connection, container.get(), nullptr,
                                                       nullptr) &&
             PostgreSQLCatalogue().LoadMetadataRelations(&context, connection, container.get(), nullptr,
                                                         nullptr);
    });
  }
};

std::unique_ptr<TSQLConnection>& SharedConnection()
{
  static std::unique_ptr<TSQLConnection> connection = Connect();
  return connection;
}

void ObjectsAndKeys(benchmark::State& state)
{
  TSQLConnection* connection = SharedConnection().get();
  if (!connection) {
    state.SkipWithError("no PostgreSQL server: eval \"$(scripts/test-servers.sh env)\" first");
    return;
  }
  Reader reader(connection);
  std::size_t heap = 0;
  int objects = 0;
  for (auto _ : state) {
    state.PauseTiming();
    reader.Fresh();
    const std::size_t before = HeapInUse();
    state.ResumeTiming();
    if (!reader.Load(connection)) {
      state.SkipWithError("the catalogue functions declined");
      return;
    }
    state.PauseTiming();
    heap = HeapInUse() - before;
    objects = reader.container->Count();
    state.ResumeTiming();
  }
  state.counters["objects"] = objects;
  state.counters["relations"] = double(reader.container->GetRelations().size());
  state.counters["heap_MiB"] = double(heap) / (1024.0 * 1024.0);
}
BENCHMARK(ObjectsAndKeys)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Fields are read per table, on first use: the time of that for a sample of the bench
// tables (all 10,000 would take minutes).
void FieldsPerTable(benchmark::State& state)
{
  TSQLConnection* connection = SharedConnection().get();
  if (!connection) {
    state.SkipWithError("no PostgreSQL server: eval \"$(scripts/test-servers.sh env)\" first");
    return;
  }
  constexpr int Sample = 200;
  Reader reader(connection);
  int fields = 0;
  for (auto _ : state) {
    state.PauseTiming();
    reader.Fresh();
    reader.Load(connection);
    std::vector<TvxMetadataObject*> tables;
    for (int i = 0; i < reader.container->Count() && int(tables.size()) < Sample; ++i)
      if (reader.container->Items(i)->SchemaStrNotQuoted() == Schema)
        tables.push_back(reader.container->Items(i));
    state.ResumeTiming();
    fields = 0;
    for (TvxMetadataObject* table : tables) {
      table->LoadFieldsOnDemand(nullptr);
      fields += table->Fields()->Count();
    }
  }
  state.counters["tables"] = Sample;
  state.counters["fields"] = fields;
  state.counters["per_table"] =
      benchmark::Counter(Sample, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(FieldsPerTable)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
