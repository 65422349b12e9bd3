// The Firebird dialect over its corpus (tests/corpus/firebird/accepted.sql, one
// statement a line), read at the newest server version: the decision phase alone (scanner and generated
// parser, no tree), the full parse (tree built and dropped, as an application parsing one statement after
// another does) and the render of the tree. Figures: MB/s of UTF-8 text.

#include "DialectCorpusBench.h"
#include "dialects/firebird/FBGrammar.h"
#include "dialects/firebird/FBScanner.h"
#include "dialects/firebird/TvxFirebirdSyntaxProvider.h"

using namespace vx;
using namespace vx::bench;

namespace {

struct TNewestFirebird : TvxFirebirdSyntaxProvider {
  TNewestFirebird() { SetServerVersion(svFirebird2_5); }
};

const Corpus& Statements()
{
  static const Corpus c = ReadCorpus("firebird", {"accepted.sql"});
  return c;
}

void Decide(benchmark::State& state)
{
  auto scanner = TvxBaseScanner::Create<FBScanner>();
  for (auto _ : state)
    for (const QString& s : Statements().Lines) {
      scanner->Init(s);
      FBParser parser(scanner.get());
      parser.SetVersion(25);
      benchmark::DoNotOptimize(parser.Decide(TvxParseEntry::Select));
    }
  Throughput(state, Statements());
}

void Parse(benchmark::State& state)
{
  ParseCorpus<TNewestFirebird>(state, Statements());
}

void Render(benchmark::State& state)
{
  RenderCorpus<TNewestFirebird>(state, Statements());
}

} // namespace

BENCHMARK(Decide)->Name("firebird/Decide")->Unit(benchmark::kMillisecond);
BENCHMARK(Parse)->Name("firebird/Parse")->Unit(benchmark::kMillisecond);
BENCHMARK(Render)->Name("firebird/Render")->Unit(benchmark::kMillisecond);
