// Loading a statement of 100 tables joined by 300 links: into the engine alone (parse,
// bind, model; no widgets), and into a shown designer until every window is placed and
// the designer has painted.
#include "bench/LargeDesign.h"
#include "designer/frame/TVorlex.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/VxInitialize.h"
#include "model/engine/DaderEngine.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace vx;

namespace {

void Report(benchmark::State& state, DaderEngine& engine)
{
  state.counters["datasources"] = double(engine.Dader()->FirstSelect()->GetDatasources().size());
}

void BM_EngineOnly(benchmark::State& state)
{
  TvxUniversalSyntaxProvider provider;
  DaderEngine engine;
  engine.SetSyntaxProvider(&provider);
  bench::AddLargeDesignTables(engine);
  const QString sql = bench::LargeDesignStatement();
  for (auto _ : state) {
    state.PauseTiming();
    engine.Clear();
    state.ResumeTiming();
    engine.SetSql(sql);
  }
  Report(state, engine);
}
BENCHMARK(BM_EngineOnly)->Unit(benchmark::kMillisecond);

void BM_DesignerShown(benchmark::State& state)
{
  TvxUniversalSyntaxProvider provider;
  TVorlex vorlex;
  DaderEngine& engine = *vorlex.Engine();
  engine.SetSyntaxProvider(&provider);
  bench::AddLargeDesignTables(engine);
  vorlex.resize(1200, 800);
  vorlex.show();
  QApplication::processEvents();
  const QString sql = bench::LargeDesignStatement();
  for (auto _ : state) {
    state.PauseTiming();
    engine.Clear();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
    vorlex.SetSql(sql);
    // The queued work of the load (layout, link lines), then a paint of everything shown.
    QApplication::processEvents();
    vorlex.repaint();
  }
  Report(state, engine);
}
BENCHMARK(BM_DesignerShown)->Unit(benchmark::kMillisecond);

} // namespace

// The application lives on main's stack: a static one would be destroyed after the
// platform's own globals, and crash on the way out.
int main(int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  initialize();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
