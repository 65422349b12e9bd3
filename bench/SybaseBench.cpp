// The Sybase dialect over its corpus (tests/corpus/sybase/accepted.sql,
// one statement a line): the decision phase alone (scanner and
// generated parser, no tree), the full parse (tree built and dropped, as an
// application parsing one statement after another does) and the render of the
// tree. Figures: MB/s of UTF-8 text.

#include "DialectCorpusBench.h"
#include "dialects/sybase/SybaseGrammar.h"
#include "dialects/sybase/SybaseScanner.h"
#include "dialects/sybase/TvxSybaseSyntaxProvider.h"

using namespace vx;
using namespace vx::bench;

namespace {

const Corpus& Statements()
{
  static const Corpus c = ReadCorpus("sybase", {"accepted.sql"});
  return c;
}

void Decide(benchmark::State& state)
{
  auto scanner = TvxBaseScanner::Create<SybaseScanner>();
  for (auto _ : state)
    for (const QString& s : Statements().Lines) {
      scanner->Init(s);
      SybaseParser parser(scanner.get());
      parser.SetVersion(9);
      benchmark::DoNotOptimize(parser.Decide(TvxParseEntry::Select));
    }
  Throughput(state, Statements());
}

void Parse(benchmark::State& state)
{
  ParseCorpus<TvxSybaseSyntaxProvider>(state, Statements());
}

void Render(benchmark::State& state)
{
  RenderCorpus<TvxSybaseSyntaxProvider>(state, Statements());
}

} // namespace

BENCHMARK(Decide)->Name("sybase/Decide")->Unit(benchmark::kMillisecond);
BENCHMARK(Parse)->Name("sybase/Parse")->Unit(benchmark::kMillisecond);
BENCHMARK(Render)->Name("sybase/Render")->Unit(benchmark::kMillisecond);
