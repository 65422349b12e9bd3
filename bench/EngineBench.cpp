// Cost of the engine's SQL property on a large design: a statement of 100 datasources
// joined by 300 links is assigned to the engine (parsed, bound, loaded into the model)
// and read back (the model's result tree rendered as server text); assigned again while
// the engine holds it already (nothing changes); and read many times from a model that
// does not change in between.
#include "bench/LargeDesign.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "model/TvxDatasourceGroup.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/VxInitialize.h"
#include "model/engine/DaderEngine.h"

#include <benchmark/benchmark.h>

using namespace vx;

namespace {

struct Fixture {
  Fixture()
  {
    vx::initialize();
    Engine.SetSyntaxProvider(&Provider);
    bench::AddLargeDesignTables(Engine);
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
  const QString sql = bench::LargeDesignStatement();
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
  f.Load(bench::LargeDesignStatement());
  for (auto _ : state) {
    state.PauseTiming();
    // Drops every cached result tree of the model.
    f.Engine.Dader()->NotifySQLUpdatedRecursive();
    state.ResumeTiming();
    benchmark::DoNotOptimize(f.Engine.GetSql());
  }
  Report(state, f);
}

// The statement the engine holds already, assigned again: the engine finds that nothing
// changes.
void ApplyUnchanged(benchmark::State& state)
{
  Fixture f;
  const QString sql = bench::LargeDesignStatement();
  f.Load(sql);
  for (auto _ : state)
    f.Engine.SetSql(sql);
  Report(state, f);
}

// The text read 1,000 times from a model that does not change in between.
void ReadSqlUnchanged(benchmark::State& state)
{
  Fixture f;
  f.Load(bench::LargeDesignStatement());
  for (auto _ : state)
    for (int i = 0; i < 1000; ++i)
      benchmark::DoNotOptimize(f.Engine.GetSql());
  Report(state, f);
}

} // namespace

BENCHMARK(LoadAndRender)->Unit(benchmark::kMillisecond);
BENCHMARK(Load)->Unit(benchmark::kMillisecond);
BENCHMARK(Render)->Unit(benchmark::kMillisecond);
BENCHMARK(ApplyUnchanged)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadSqlUnchanged)->Unit(benchmark::kMillisecond);
