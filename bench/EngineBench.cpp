// Cost of the engine's SQL property on a large design: a statement of 100 datasources
// joined by 300 links is assigned to the engine (parsed, bound, loaded into the model)
// and read back (the model's result tree rendered as server text).
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "model/TvxDatasourceGroup.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/VxInitialize.h"
#include "model/engine/DaderEngine.h"

#include <benchmark/benchmark.h>

#include <QStringList>

using namespace vx;

namespace {

constexpr int Datasources = 100;
constexpr int Links = 300;

// SELECT t0.a, ... FROM tab0 t0 JOIN tab1 t1 ON t1.a = t0.a AND t1.b = t0.b AND t1.c = t0.c
// ..., three links a join; the last join takes the links left over.
QString LargeStatement()
{
  const QStringList fields{"a", "b", "c", "d", "e", "f"};
  QStringList columns;
  QString from = QStringLiteral("tab0 t0");
  int links = 0;
  for (int i = 1; i < Datasources; ++i) {
    const int count = i + 1 < Datasources ? 3 : Links - links;
    QStringList conditions;
    for (int k = 0; k < count; ++k)
      conditions << QStringLiteral("t%1.%2 = t%3.%2").arg(i).arg(fields[k % fields.size()]).arg(i - 1);
    links += count;
    from += QStringLiteral(" inner join tab%1 t%1 on ").arg(i) + conditions.join(QStringLiteral(" and "));
    if (i % 10 == 0)
      columns << QStringLiteral("t%1.a").arg(i);
  }
  return QStringLiteral("select ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" from ") + from;
}

struct Fixture {
  Fixture()
  {
    vx::initialize();
    Engine.SetSyntaxProvider(&Provider);
    for (int i = 0; i < Datasources; ++i) {
      TvxMetadataTable* table = Engine.MetadataContainer()->AddTable(QStringLiteral("tab%1").arg(i));
      for (const char* field : {"a", "b", "c", "d", "e", "f"})
        table->Fields()->AddField(QString::fromLatin1(field));
    }
  }
  void Load(const QString& sql)
  {
    // Emptied first: the engine's own text would load nothing.
    Engine.Clear();
    Engine.SetSql(sql);
  }
  int LinksCount() const
  {
    std::vector<TvxLink*> links;
    Engine.Dader()->FirstSelect()->FromGroup()->GetLinksRecursive(links);
    return int(links.size());
  }
  TvxUniversalSyntaxProvider Provider;
  DaderEngine Engine;
};

void Report(benchmark::State& state, Fixture& f)
{
  state.counters["datasources"] =
      double(f.Engine.Dader()->FirstSelect()->FromGroup()->GetDatasources().size());
  state.counters["links"] = double(f.LinksCount());
}

// The model built from the text each time; with render, its SQL written back too.
void LoadEach(benchmark::State& state, bool render)
{
  Fixture f;
  const QString sql = LargeStatement();
  for (auto _ : state) {
    f.Load(sql);
    if (render)
      benchmark::DoNotOptimize(f.Engine.GetSql());
  }
  Report(state, f);
}

void LoadAndRender(benchmark::State& state)
{
  LoadEach(state, true);
}

void Load(benchmark::State& state)
{
  LoadEach(state, false);
}

void Render(benchmark::State& state)
{
  Fixture f;
  f.Load(LargeStatement());
  for (auto _ : state) {
    state.PauseTiming();
    // Drops every cached result tree of the model.
    f.Engine.Dader()->NotifySQLUpdatedRecursive();
    state.ResumeTiming();
    benchmark::DoNotOptimize(f.Engine.GetSql());
  }
  Report(state, f);
}

} // namespace

BENCHMARK(LoadAndRender)->Unit(benchmark::kMillisecond);
BENCHMARK(Load)->Unit(benchmark::kMillisecond);
BENCHMARK(Render)->Unit(benchmark::kMillisecond);
