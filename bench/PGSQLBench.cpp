// The PostgreSQL dialect beside PostgreSQL's own parser, in one run, over the
// accepted corpus (tests/corpus/postgresql/accepted.sql, one statement a line):
// the full parse here (tree built and dropped, as an application parsing one
// statement after another does), the render of the tree, and pg_query_parse
// (libpg_query, loaded at run time when installed; its JSON output included).
// Figures: MB/s of UTF-8 text, to be set side by side.

#include "core/ast/TSQLSelectStatement.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <pg_query.h>

#include <memory>
#include <string>
#include <vector>

using namespace vx;

namespace {

struct Corpus {
  std::vector<QString> Lines;
  std::vector<std::string> Utf8;
  double Bytes = 0;
};

const Corpus& Statements()
{
  static const Corpus c = [] {
    Corpus r;
    QFile f(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/postgresql/accepted.sql"));
    if (f.open(QIODevice::ReadOnly))
      for (const QString& l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty()) {
          r.Lines.push_back(l);
          r.Utf8.push_back(l.toStdString());
          r.Bytes += double(r.Utf8.back().size());
        }
    return r;
  }();
  return c;
}

struct PgQuery {
  decltype(&pg_query_parse) Parse = nullptr;
  decltype(&pg_query_free_parse_result) Free = nullptr;
};

const PgQuery& Reference()
{
  static const PgQuery p = [] {
    PgQuery r;
    if (void* lib = dlopen("libpg_query.so", RTLD_NOW)) {
      r.Parse = reinterpret_cast<decltype(&pg_query_parse)>(dlsym(lib, "pg_query_parse"));
      r.Free =
          reinterpret_cast<decltype(&pg_query_free_parse_result)>(dlsym(lib, "pg_query_free_parse_result"));
    }
    return r;
  }();
  return p;
}

void Throughput(benchmark::State& state)
{
  state.counters["MB/s"] =
      benchmark::Counter(Statements().Bytes * double(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
}

void Parse(benchmark::State& state)
{
  TvxPGSQLSyntaxProvider provider;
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
  TvxPGSQLSyntaxProvider provider;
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

void PgQueryParse(benchmark::State& state)
{
  const PgQuery& pg = Reference();
  if (!pg.Parse || !pg.Free) {
    state.SkipWithError("libpg_query is not installed");
    return;
  }
  for (auto _ : state)
    for (const std::string& s : Statements().Utf8) {
      PgQueryParseResult r = pg.Parse(s.c_str());
      benchmark::DoNotOptimize(r.parse_tree);
      pg.Free(r);
    }
  Throughput(state);
}

} // namespace

BENCHMARK(Parse)->Name("postgresql/Parse")->Unit(benchmark::kMillisecond);
BENCHMARK(Render)->Name("postgresql/Render")->Unit(benchmark::kMillisecond);
BENCHMARK(PgQueryParse)->Name("postgresql/pg_query_parse")->Unit(benchmark::kMillisecond);
