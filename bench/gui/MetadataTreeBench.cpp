// Filling the metadata tree from a catalogue of 10,000 tables in 10 schemas: the
// rebuild alone (sorting, folders, nodes) and the rebuild with the first paint of the
// tree, which renders only the names on screen.
#include "designer/frame/TvxTreeOptions.h"
#include "designer/metadata/TvxTreeViewMetadata.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "model/VxInitialize.h"
#include "model/engine/DaderEngine.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace vx;

namespace {

constexpr int TableCount = 10'000;

QApplication& App()
{
  static int argc = 1;
  static char name[] = "MetadataTreeBench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  static const bool initialized = (initialize(), true);
  (void)initialized;
  return app;
}

// An engine whose container holds the catalogue, and its tree, shown.
struct TTreeFixture {
  TTreeFixture()
  {
    App();
    Engine.SetSyntaxProvider(&Provider);
    TvxMetadataContainer& container = *Engine.MetadataContainer();
    container.BeginUpdate();
    for (int i = 0; i < TableCount; ++i)
      container.AddTable(QStringLiteral("s%1.t%2").arg(i % 10).arg(i, 5, 10, QLatin1Char('0')));
    container.EndUpdate();
    Tree = std::make_unique<TvxTreeViewMetadata>(&Engine, &Options, nullptr);
    Tree->resize(250, 600);
    Tree->show();
  }
  ~TTreeFixture() { Tree.reset(); }

  TvxUniversalSyntaxProvider Provider;
  DaderEngine Engine;
  TvxMetadataTreeOptions Options;
  std::unique_ptr<TvxTreeViewMetadata> Tree;
};

void BM_ReloadNodes(benchmark::State& state)
{
  TTreeFixture fixture;
  fixture.Options.SetSortingType(TvxRDObjectsSortingType(state.range(0)));
  for (auto _ : state) {
    fixture.Tree->ReloadNodes(true);
    benchmark::DoNotOptimize(fixture.Tree->model()->rowCount());
  }
  state.counters["objects"] = TableCount;
  state.counters["ns/object"] = benchmark::Counter(double(TableCount) * double(state.iterations()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// ostName, ostNone.
BENCHMARK(BM_ReloadNodes)->Arg(ostName)->Arg(ostNone)->Unit(benchmark::kMillisecond);

void BM_ReloadAndPaint(benchmark::State& state)
{
  TTreeFixture fixture;
  for (auto _ : state) {
    fixture.Tree->ReloadNodes(true);
    QPixmap picture = fixture.Tree->grab();
    benchmark::DoNotOptimize(picture);
  }
  state.counters["objects"] = TableCount;
}
BENCHMARK(BM_ReloadAndPaint)->Unit(benchmark::kMillisecond);

} // namespace
