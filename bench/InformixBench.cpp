// The Informix dialect over its accepted corpus (tests/corpus/informix/accepted.sql, one
// statement a line): the full parse (tree built and dropped) and the render of the
// tree. Figures: MB/s of UTF-8 text.

#include "DialectCorpusBench.h"
#include "VxTestPaths.h"
#include "dialects/informix/TvxInformixSyntaxProvider.h"

using namespace vx;
using namespace vx::bench;

namespace {

const Corpus& Statements()
{
  static const Corpus c = ReadCorpus("informix", {"accepted.sql"});
  return c;
}

void ParseAccepted(benchmark::State& state)
{
  ParseCorpus<TvxInformixSyntaxProvider>(state, Statements());
}

void Render(benchmark::State& state)
{
  RenderCorpus<TvxInformixSyntaxProvider>(state, Statements());
}

} // namespace

BENCHMARK(ParseAccepted)->Name("informix/Parse")->Unit(benchmark::kMillisecond);
BENCHMARK(Render)->Name("informix/Render")->Unit(benchmark::kMillisecond);
