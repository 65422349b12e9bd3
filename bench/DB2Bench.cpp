// The DB2 dialect over its corpus (tests/corpus/db2/accepted.sql, one
// statement a line): the decision phase alone (scanner and generated parser, no
// tree), the full parse (tree built and dropped, as an application parsing one
// statement after another does) and the render of the tree. Figures: MB/s of
// UTF-8 text.

#include "DialectCorpusBench.h"
#include "dialects/db2/DB2Grammar.h"
#include "dialects/db2/DB2Scanner.h"
#include "dialects/db2/TvxDB2SyntaxProvider.h"

using namespace vx;
using namespace vx::bench;

namespace {

const Corpus& Statements()
{
  static const Corpus c = ReadCorpus("db2", {"accepted.sql"});
  return c;
}

void Decide(benchmark::State& state)
{
  auto scanner = TvxBaseScanner::Create<DB2Scanner>();
  for (auto _ : state)
    for (const QString& s : Statements().Lines) {
      scanner->Init(s);
      DB2Parser parser(scanner.get());
      benchmark::DoNotOptimize(parser.Decide(TvxParseEntry::Select));
    }
  Throughput(state, Statements());
}

void Parse(benchmark::State& state)
{
  ParseCorpus<TvxDB2SyntaxProvider>(state, Statements());
}

void Render(benchmark::State& state)
{
  RenderCorpus<TvxDB2SyntaxProvider>(state, Statements());
}

} // namespace

BENCHMARK(Decide)->Name("db2/Decide")->Unit(benchmark::kMillisecond);
BENCHMARK(Parse)->Name("db2/Parse")->Unit(benchmark::kMillisecond);
BENCHMARK(Render)->Name("db2/Render")->Unit(benchmark::kMillisecond);
