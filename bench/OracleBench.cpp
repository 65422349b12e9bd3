// The Oracle dialect over its accepted corpus (tests/corpus/oracle/accepted.sql, one
// statement a line): the full parse (tree built and dropped) and the render of the
// tree. Figures: MB/s of UTF-8 text.

#include "DialectCorpusBench.h"
#include "VxTestPaths.h"
#include "dialects/oracle/TvxOracleSyntaxProvider.h"

using namespace vx;
using namespace vx::bench;

namespace {

const Corpus& Statements()
{
  static const Corpus c = ReadCorpus("oracle", {"accepted.sql"});
  return c;
}

void ParseAccepted(benchmark::State& state)
{
  ParseCorpus<TvxOracleSyntaxProvider>(state, Statements());
}

void Render(benchmark::State& state)
{
  RenderCorpus<TvxOracleSyntaxProvider>(state, Statements());
}

} // namespace

BENCHMARK(ParseAccepted)->Name("oracle/Parse")->Unit(benchmark::kMillisecond);
BENCHMARK(Render)->Name("oracle/Render")->Unit(benchmark::kMillisecond);
