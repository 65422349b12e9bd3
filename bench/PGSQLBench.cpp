// The PostgreSQL dialect beside PostgreSQL's own parser, in one run, over the
// accepted corpus (tests/corpus/postgresql/accepted.sql, one statement a line):
// the full parse here (tree built and dropped, as an application parsing one
// statement after another does), the render of the tree, and pg_query_parse
// (libpg_query, loaded at run time when installed; its JSON output included).
// Figures: MB/s of UTF-8 text, to be set side by side.

#include "DialectCorpusBench.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"

#include <dlfcn.h>
#include <pg_query.h>

using namespace vx;
using namespace vx::bench;

namespace {

const Corpus& Statements()
{
  static const Corpus c = ReadCorpus("postgresql", {"accepted.sql"});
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

void Parse(benchmark::State& state)
{
  ParseCorpus<TvxPGSQLSyntaxProvider>(state, Statements());
}

void Render(benchmark::State& state)
{
  RenderCorpus<TvxPGSQLSyntaxProvider>(state, Statements());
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
  Throughput(state, Statements());
}

} // namespace

BENCHMARK(Parse)->Name("postgresql/Parse")->Unit(benchmark::kMillisecond);
BENCHMARK(Render)->Name("postgresql/Render")->Unit(benchmark::kMillisecond);
BENCHMARK(PgQueryParse)->Name("postgresql/pg_query_parse")->Unit(benchmark::kMillisecond);
