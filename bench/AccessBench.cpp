// The MS Access dialect over its corpus (tests/corpus/access/accepted.sql,
// one statement a line): the decision phase alone (scanner and
// generated parser, no tree), the full parse (tree built and dropped, as an
// application parsing one statement after another does) and the render of the
// tree. Figures: MB/s of UTF-8 text.

#include "DialectCorpusBench.h"
#include "dialects/access/ACCESSGrammar.h"
#include "dialects/access/ACCESSScanner.h"
#include "dialects/access/TvxMSAccessSyntaxProvider.h"

using namespace vx;
using namespace vx::bench;

namespace {

const Corpus& Statements()
{
  static const Corpus c = ReadCorpus("access", {"accepted.sql"});
  return c;
}

void Decide(benchmark::State& state)
{
  auto scanner = TvxBaseScanner::Create<ACCESSScanner>();
  for (auto _ : state)
    for (const QString& s : Statements().Lines) {
      scanner->Init(s);
      ACCESSParser parser(scanner.get());
      benchmark::DoNotOptimize(parser.Decide(TvxParseEntry::Select));
    }
  Throughput(state, Statements());
}

void Parse(benchmark::State& state)
{
  ParseCorpus<TvxMSAccessSyntaxProvider>(state, Statements());
}

void Render(benchmark::State& state)
{
  RenderCorpus<TvxMSAccessSyntaxProvider>(state, Statements());
}

} // namespace

BENCHMARK(Decide)->Name("access/Decide")->Unit(benchmark::kMillisecond);
BENCHMARK(Parse)->Name("access/Parse")->Unit(benchmark::kMillisecond);
BENCHMARK(Render)->Name("access/Render")->Unit(benchmark::kMillisecond);
