// The SQL:2003 dialect over its accepted corpus (tests/corpus/sql2003/accepted.sql:
// the TPC-H queries, long deeply nested statements, generated ones): the full
// parse, the render of the trees, and the slowest single statement's parse, so
// that a way explosion on one statement does not hide in the corpus's average.

#include "DialectCorpusBench.h"
#include "dialects/sql2003/TvxSQL2003SyntaxProvider.h"

#include <chrono>

using namespace vx;
using namespace vx::bench;

namespace {

const Corpus& Statements()
{
  static const Corpus c = ReadCorpus("sql2003", {"accepted.sql"});
  return c;
}

void ParseAccepted(benchmark::State& state)
{
  ParseCorpus<TvxSQL2003SyntaxProvider>(state, Statements());
}

void Render(benchmark::State& state)
{
  RenderCorpus<TvxSQL2003SyntaxProvider>(state, Statements());
}

// Each statement parsed on its own; the counters give the slowest one's time
// (the lowest over the iterations, against noise) and its line.
void SlowestStatement(benchmark::State& state)
{
  TvxSQL2003SyntaxProvider provider;
  TvxBaseSQLContext context;
  context.SetSyntaxProvider(&provider);
  const Corpus& c = Statements();
  std::vector<double> best(c.Lines.size(), 1e300);
  for (auto _ : state)
    for (std::size_t i = 0; i < c.Lines.size(); ++i) {
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(context.ParseSelect(c.Lines[i]));
      const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
      best[i] = std::min(best[i], took.count());
    }
  std::size_t slowest = 0;
  for (std::size_t i = 1; i < best.size(); ++i)
    if (best[i] > best[slowest])
      slowest = i;
  state.counters["slowest_ms"] = best.empty() ? 0 : best[slowest];
  state.counters["slowest_line"] = double(slowest + 1);
  Throughput(state, c);
  context.SetSyntaxProvider(nullptr);
}

} // namespace

BENCHMARK(ParseAccepted)->Name("sql2003/Parse")->Unit(benchmark::kMillisecond);
BENCHMARK(Render)->Name("sql2003/Render")->Unit(benchmark::kMillisecond);
BENCHMARK(SlowestStatement)->Name("sql2003/SlowestStatement")->Unit(benchmark::kMillisecond);
