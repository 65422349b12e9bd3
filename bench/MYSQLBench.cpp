// The MySQL dialect over its corpus (tests/corpus/mysql/accepted.sql and
// grammar-only.sql, one statement a line): the decision phase alone (scanner and
// generated parser, no tree), the full parse (tree built and dropped, as an
// application parsing one statement after another does) and the render of the
// tree. Figures: MB/s of UTF-8 text.

#include "core/ast/TSQLSelectStatement.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "dialects/mysql/MYSQLParser.h"
#include "dialects/mysql/MYSQLScanner.h"
#include "dialects/mysql/TvxMYSQLSyntaxProvider.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace vx;

namespace {

struct Corpus {
  std::vector<QString> Lines;
  double Bytes = 0;
};

const Corpus& Statements()
{
  static const Corpus c = [] {
    Corpus r;
    for (const char* name : {"accepted.sql", "grammar-only.sql"}) {
      QFile f(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/mysql/") + QLatin1String(name));
      if (f.open(QIODevice::ReadOnly))
        for (const QString& l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
          if (!l.trimmed().isEmpty()) {
            r.Lines.push_back(l);
            r.Bytes += double(l.toUtf8().size());
          }
    }
    return r;
  }();
  return c;
}

void Throughput(benchmark::State& state)
{
  state.counters["MB/s"] =
      benchmark::Counter(Statements().Bytes * double(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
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
  Throughput(state);
}

void Parse(benchmark::State& state)
{
  TvxMYSQLSyntaxProvider provider;
  TvxBaseSQLContext context;
  context.SetSyntaxProvider(&provider);
  for (auto _ : state)
    for (const QString& s : Statements().Lines)
      benchmark::DoNotOptimize(context.ParseSelect(s));
  Throughput(state);
  context.SetSyntaxProvider(nullptr);
}

void Render(benchmark::State& state)
{
  TvxMYSQLSyntaxProvider provider;
  TvxBaseSQLContext context;
  context.SetSyntaxProvider(&provider);
  TSQLVavezar vavezar;
  {
    std::vector<std::unique_ptr<TSQLSelectStatement>> trees;
    for (const QString& s : Statements().Lines)
      trees.push_back(context.ParseSelect(s));
    for (auto _ : state)
      for (const auto& t : trees)
        benchmark::DoNotOptimize(t->SimpleSQL(&vavezar));
    Throughput(state);
  }
  context.SetSyntaxProvider(nullptr);
}

} // namespace

BENCHMARK(Decide)->Name("mysql/Decide")->Unit(benchmark::kMillisecond);
BENCHMARK(Parse)->Name("mysql/Parse")->Unit(benchmark::kMillisecond);
BENCHMARK(Render)->Name("mysql/Render")->Unit(benchmark::kMillisecond);
