// Cost of syntax-tree nodes: creating, registering in the context, writing and freeing.
#include "core/ast/TastNodeWithList.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"

#include <benchmark/benchmark.h>

using namespace vx;

namespace {

// Create, register and free: a list of token nodes built and dropped.
void BM_CreateRegisterFree(benchmark::State& state)
{
  const int NodesPerList = int(state.range(0));
  TvxBaseSQLContext ctx;
  const QString text = QStringLiteral("column_name");
  for (auto _ : state) {
    auto list = NewNode<TastNodeWithList>(&ctx);
    for (int i = 0; i < NodesPerList; ++i)
      list->Add(NewNode<TastTokenSymbol>(&ctx, text));
    list.reset();
  }
  state.SetItemsProcessed(state.iterations() * NodesPerList);
  state.counters["per_node"] = benchmark::Counter(double(state.iterations()) * NodesPerList,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// A small list stays in the allocator's cache; a million nodes also pay for fresh pages.
BENCHMARK(BM_CreateRegisterFree)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The same, also written through the builder once.
void BM_CreateRegisterRenderFree(benchmark::State& state)
{
  const int NodesPerList = int(state.range(0));
  TvxBaseSQLContext ctx;
  TSQLVavezar vavezar(nullptr);
  const QString text = QStringLiteral("column_name");
  size_t bytes = 0;
  for (auto _ : state) {
    auto list = NewNode<TastNodeWithList>(&ctx);
    for (int i = 0; i < NodesPerList; ++i) {
      list->Add(NewNode<TastTokenSymbol>(&ctx, text));
      list->AddSpace(2);
    }
    bytes += size_t(list->SimpleSQL(&vavezar).size()) * 2;
    list.reset();
  }
  state.SetItemsProcessed(state.iterations() * NodesPerList * 2);
  state.SetBytesProcessed(int64_t(bytes));
  state.counters["per_node"] = benchmark::Counter(double(state.iterations()) * NodesPerList * 2,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CreateRegisterRenderFree)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace
