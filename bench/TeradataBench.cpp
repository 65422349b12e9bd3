// The Teradata dialect over its corpus (tests/corpus/teradata/accepted.sql, one
// statement a line): the decision phase alone (scanner and generated parser, no
// tree), the full parse (tree built and dropped, as an application parsing one
// statement after another does) and the render of the tree. Figures: MB/s of
// UTF-8 text.

#include "DialectCorpusBench.h"
#include "dialects/teradata/TeradataGrammar.h"
#include "dialects/teradata/TeradataScanner.h"
#include "dialects/teradata/TvxTeradataSyntaxProvider.h"

using namespace vx;
using namespace vx::bench;

namespace {

const Corpus& Statements()
{
  static const Corpus c = ReadCorpus("teradata", {"accepted.sql"});
  return c;
}

void Decide(benchmark::State& state)
{
  auto scanner = TvxBaseScanner::Create<TeradataScanner>();
  for (auto _ : state)
    for (const QString& s : Statements().Lines) {
      scanner->Init(s);
      TeradataParser parser(scanner.get());
      benchmark::DoNotOptimize(parser.Decide(TvxParseEntry::Select));
    }
  Throughput(state, Statements());
}

void Parse(benchmark::State& state)
{
  ParseCorpus<TvxTeradataSyntaxProvider>(state, Statements());
}

void Render(benchmark::State& state)
{
  RenderCorpus<TvxTeradataSyntaxProvider>(state, Statements());
}

} // namespace

BENCHMARK(Decide)->Name("teradata/Decide")->Unit(benchmark::kMillisecond);
BENCHMARK(Parse)->Name("teradata/Parse")->Unit(benchmark::kMillisecond);
BENCHMARK(Render)->Name("teradata/Render")->Unit(benchmark::kMillisecond);
