// The MySQL dialect over its corpus (tests/corpus/mysql/accepted.sql and
// grammar-only.sql, one statement a line): the decision phase alone (scanner and
// generated parser, no tree), the full parse (tree built and dropped, as an
// application parsing one statement after another does) and the render of the
// tree. Figures: MB/s of UTF-8 text.

#include "DialectCorpusBench.h"
#include "dialects/mysql/MYSQLGrammar.h"
#include "dialects/mysql/MYSQLScanner.h"
#include "dialects/mysql/TvxMYSQLSyntaxProvider.h"

using namespace vx;
using namespace vx::bench;

namespace {

const Corpus& Statements()
{
  static const Corpus c = ReadCorpus("mysql", {"accepted.sql", "grammar-only.sql"});
  return c;
}

void Decide(benchmark::State& state)
{
  auto scanner = TvxBaseScanner::Create<MYSQLScanner>();
  for (auto _ : state)
    for (const QString& s : Statements().Lines) {
      scanner->Init(s);
      MYSQLParser parser(scanner.get());
      benchmark::DoNotOptimize(parser.Decide(TvxParseEntry::Select));
    }
  Throughput(state, Statements());
}

void Parse(benchmark::State& state)
{
  ParseCorpus<TvxMYSQLSyntaxProvider>(state, Statements());
}

void Render(benchmark::State& state)
{
  RenderCorpus<TvxMYSQLSyntaxProvider>(state, Statements());
}

} // namespace

BENCHMARK(Decide)->Name("mysql/Decide")->Unit(benchmark::kMillisecond);
BENCHMARK(Parse)->Name("mysql/Parse")->Unit(benchmark::kMillisecond);
BENCHMARK(Render)->Name("mysql/Render")->Unit(benchmark::kMillisecond);
