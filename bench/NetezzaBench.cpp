// The Netezza dialect over its corpus (tests/corpus/netezza/accepted.sql, one statement a
// line): the decision phase alone (scanner and generated parser, no tree), the full
// parse (tree built and dropped) and the render of the tree. Figures: MB/s of UTF-8 text.

#include "DialectCorpusBench.h"
#include "dialects/netezza/NetezzaGrammar.h"
#include "dialects/netezza/NetezzaScanner.h"
#include "dialects/netezza/TvxNetezzaSyntaxProvider.h"

using namespace vx;
using namespace vx::bench;

namespace {

const Corpus& Statements()
{
  static const Corpus c = ReadCorpus("netezza", {"accepted.sql"});
  return c;
}

void Decide(benchmark::State& state)
{
  auto scanner = TvxBaseScanner::Create<NetezzaScanner>();
  for (auto _ : state)
    for (const QString& s : Statements().Lines) {
      scanner->Init(s);
      NetezzaParser parser(scanner.get());
      benchmark::DoNotOptimize(parser.Decide(TvxParseEntry::Select));
    }
  Throughput(state, Statements());
}

void Parse(benchmark::State& state)
{
  ParseCorpus<TvxNetezzaSyntaxProvider>(state, Statements());
}

void Render(benchmark::State& state)
{
  RenderCorpus<TvxNetezzaSyntaxProvider>(state, Statements());
}

} // namespace

BENCHMARK(Decide)->Name("netezza/Decide")->Unit(benchmark::kMillisecond);
BENCHMARK(Parse)->Name("netezza/Parse")->Unit(benchmark::kMillisecond);
BENCHMARK(Render)->Name("netezza/Render")->Unit(benchmark::kMillisecond);
