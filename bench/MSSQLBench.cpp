// The SQL Server dialect over its corpus (tests/corpus/mssql/accepted.sql, one
// statement a line): the decision phase alone (scanner and
// generated parser, no tree), the full parse (tree built and dropped, as an
// application parsing one statement after another does) and the render of the
// tree. Figures: MB/s of UTF-8 text.

#include "DialectCorpusBench.h"
#include "dialects/mssql/MSSQLGrammar.h"
#include "dialects/mssql/MSSQLScanner.h"
#include "dialects/mssql/TvxMSSQLSyntaxProvider.h"

using namespace vx;
using namespace vx::bench;

namespace {

const Corpus& Statements()
{
  static const Corpus c = ReadCorpus("mssql", {"accepted.sql"});
  return c;
}

void Decide(benchmark::State& state)
{
  auto scanner = TvxBaseScanner::Create<MSSQLScanner>();
  for (auto _ : state)
    for (const QString& s : Statements().Lines) {
      scanner->Init(s);
      MSSQLParser parser(scanner.get());
      benchmark::DoNotOptimize(parser.Decide(TvxParseEntry::Select));
    }
  Throughput(state, Statements());
}

void Parse(benchmark::State& state)
{
  ParseCorpus<TvxMSSQLSyntaxProvider>(state, Statements());
}

void Render(benchmark::State& state)
{
  RenderCorpus<TvxMSSQLSyntaxProvider>(state, Statements());
}

} // namespace

BENCHMARK(Decide)->Name("mssql/Decide")->Unit(benchmark::kMillisecond);
BENCHMARK(Parse)->Name("mssql/Parse")->Unit(benchmark::kMillisecond);
BENCHMARK(Render)->Name("mssql/Render")->Unit(benchmark::kMillisecond);
