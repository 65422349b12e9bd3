// The SQL-89 dialect over its accepted corpus (tests/corpus/sql89/accepted.sql): the
// full parse and the render of the trees.

#include "DialectCorpusBench.h"
#include "dialects/sql89/TvxSQL89SyntaxProvider.h"

using namespace vx;
using namespace vx::bench;

namespace {

const Corpus& Statements()
{
  static const Corpus c = ReadCorpus("sql89", {"accepted.sql"});
  return c;
}

void ParseAccepted(benchmark::State& state)
{
  ParseCorpus<TvxSQL89SyntaxProvider>(state, Statements());
}

void Render(benchmark::State& state)
{
  RenderCorpus<TvxSQL89SyntaxProvider>(state, Statements());
}

} // namespace

BENCHMARK(ParseAccepted)->Name("sql89/Parse")->Unit(benchmark::kMillisecond);
BENCHMARK(Render)->Name("sql89/Render")->Unit(benchmark::kMillisecond);
