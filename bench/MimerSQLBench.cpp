// The Mimer SQL dialect over its corpus (tests/corpus/mimersql/accepted.sql, one statement a
// line): the decision phase alone (scanner and generated parser, no tree), the full
// parse (tree built and dropped) and the render of the tree. Figures: MB/s of UTF-8 text.

#include "DialectCorpusBench.h"
#include "dialects/mimersql/MimerSQLGrammar.h"
#include "dialects/mimersql/MimerSQLScanner.h"
#include "dialects/mimersql/TvxMimerSQLSyntaxProvider.h"

using namespace vx;
using namespace vx::bench;

namespace {

const Corpus& Statements()
{
  static const Corpus c = ReadCorpus("mimersql", {"accepted.sql"});
  return c;
}

void Decide(benchmark::State& state)
{
  auto scanner = TvxBaseScanner::Create<MimerSQLScanner>();
  for (auto _ : state)
    for (const QString& s : Statements().Lines) {
      scanner->Init(s);
      MimerSQLParser parser(scanner.get());
      benchmark::DoNotOptimize(parser.Decide(TvxParseEntry::Select));
    }
  Throughput(state, Statements());
}

void Parse(benchmark::State& state)
{
  ParseCorpus<TvxMimerSQLSyntaxProvider>(state, Statements());
}

void Render(benchmark::State& state)
{
  RenderCorpus<TvxMimerSQLSyntaxProvider>(state, Statements());
}

} // namespace

BENCHMARK(Decide)->Name("mimersql/Decide")->Unit(benchmark::kMillisecond);
BENCHMARK(Parse)->Name("mimersql/Parse")->Unit(benchmark::kMillisecond);
BENCHMARK(Render)->Name("mimersql/Render")->Unit(benchmark::kMillisecond);
