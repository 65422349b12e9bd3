// The Advantage dialect over its accepted corpus (tests/corpus/advantage/accepted.sql): the
// full parse and the render of the trees.

#include "DialectCorpusBench.h"
#include "dialects/advantage/TvxAdvantageSyntaxProvider.h"

using namespace vx;
using namespace vx::bench;

namespace {

const Corpus& Statements()
{
  static const Corpus c = ReadCorpus("advantage", {"accepted.sql"});
  return c;
}

void ParseAccepted(benchmark::State& state)
{
  ParseCorpus<TvxAdvantageSyntaxProvider>(state, Statements());
}

void Render(benchmark::State& state)
{
  RenderCorpus<TvxAdvantageSyntaxProvider>(state, Statements());
}

} // namespace

BENCHMARK(ParseAccepted)->Name("advantage/Parse")->Unit(benchmark::kMillisecond);
BENCHMARK(Render)->Name("advantage/Render")->Unit(benchmark::kMillisecond);
