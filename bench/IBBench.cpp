// The InterBase dialect over its corpus (tests/corpus/interbase/accepted.sql, one
// statement a line): the decision phase alone (scanner and generated parser, no
// tree), the full parse (tree built and dropped, as an application parsing one
// statement after another does) and the render of the tree. Figures: MB/s of UTF-8
// text.

#include "DialectCorpusBench.h"
#include "dialects/interbase/IBGrammar.h"
#include "dialects/interbase/IBScanner.h"
#include "dialects/interbase/TvxIBSyntaxProvider.h"

using namespace vx;
using namespace vx::bench;

namespace {

const Corpus& Statements()
{
  static const Corpus c = ReadCorpus("interbase", {"accepted.sql"});
  return c;
}

void Decide(benchmark::State& state)
{
  auto scanner = TvxBaseScanner::Create<IBScanner>();
  for (auto _ : state)
    for (const QString& s : Statements().Lines) {
      scanner->Init(s);
      IBParser parser(scanner.get());
      benchmark::DoNotOptimize(parser.Decide(TvxParseEntry::Select));
    }
  Throughput(state, Statements());
}

void Parse(benchmark::State& state)
{
  ParseCorpus<TvxIBSyntaxProvider>(state, Statements());
}

void Render(benchmark::State& state)
{
  RenderCorpus<TvxIBSyntaxProvider>(state, Statements());
}

} // namespace

BENCHMARK(Decide)->Name("interbase/Decide")->Unit(benchmark::kMillisecond);
BENCHMARK(Parse)->Name("interbase/Parse")->Unit(benchmark::kMillisecond);
BENCHMARK(Render)->Name("interbase/Render")->Unit(benchmark::kMillisecond);
