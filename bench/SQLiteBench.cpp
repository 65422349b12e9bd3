// The SQLite dialect beside SQLite's own compiler, in one run, over the accepted
// corpus (tests/corpus/sqlite/accepted.sql, one statement a line): the full parse
// here (tree built and dropped), the render of the tree, and sqlite3_prepare_v2
// over the engine statements on the corpus fixture (libsqlite3, loaded at run
// time; it resolves names and plans as well, so it does more than parse).
// Figures: MB/s of UTF-8 text, to be set side by side.

#include "DialectCorpusBench.h"
#include "dialects/sqlite/TvxSQLiteSyntaxProvider.h"
#include "VxTestPaths.h"

#include <dlfcn.h>
#include <sqlite3.h>

using namespace vx;
using namespace vx::bench;

namespace {

const Corpus& Statements()
{
  static const Corpus c = ReadCorpus("sqlite", {"accepted.sql"});
  return c;
}

const Corpus& EngineStatements()
{
  static const Corpus c = ReadCorpus("sqlite", {"engine.sql"});
  return c;
}

struct Engine {
  decltype(&sqlite3_open) Open = nullptr;
  decltype(&sqlite3_exec) Exec = nullptr;
  decltype(&sqlite3_prepare_v2) Prepare = nullptr;
  decltype(&sqlite3_finalize) Finalize = nullptr;
  decltype(&sqlite3_close) Close = nullptr;
};

const Engine& Reference()
{
  static const Engine e = [] {
    Engine r;
    if (void* lib = dlopen("libsqlite3.so.0", RTLD_NOW)) {
      r.Open = reinterpret_cast<decltype(&sqlite3_open)>(dlsym(lib, "sqlite3_open"));
      r.Exec = reinterpret_cast<decltype(&sqlite3_exec)>(dlsym(lib, "sqlite3_exec"));
      r.Prepare = reinterpret_cast<decltype(&sqlite3_prepare_v2)>(dlsym(lib, "sqlite3_prepare_v2"));
      r.Finalize = reinterpret_cast<decltype(&sqlite3_finalize)>(dlsym(lib, "sqlite3_finalize"));
      r.Close = reinterpret_cast<decltype(&sqlite3_close)>(dlsym(lib, "sqlite3_close"));
    }
    return r;
  }();
  return e;
}

void ParseAccepted(benchmark::State& state)
{
  ParseCorpus<TvxSQLiteSyntaxProvider>(state, Statements());
}

void ParseEngine(benchmark::State& state)
{
  ParseCorpus<TvxSQLiteSyntaxProvider>(state, EngineStatements());
}

void Render(benchmark::State& state)
{
  RenderCorpus<TvxSQLiteSyntaxProvider>(state, Statements());
}

void EnginePrepare(benchmark::State& state)
{
  const Engine& e = Reference();
  if (!e.Open || !e.Prepare) {
    state.SkipWithError("libsqlite3 is not installed");
    return;
  }
  sqlite3* db = nullptr;
  e.Open(":memory:", &db);
  QFile f(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/sqlite/fixture.sql"));
  if (f.open(QIODevice::ReadOnly))
    e.Exec(db, f.readAll().constData(), nullptr, nullptr, nullptr);
  for (auto _ : state)
    for (const std::string& s : EngineStatements().Utf8) {
      sqlite3_stmt* statement = nullptr;
      e.Prepare(db, s.c_str(), int(s.size()), &statement, nullptr);
      e.Finalize(statement);
    }
  Throughput(state, EngineStatements());
  e.Close(db);
}

} // namespace

BENCHMARK(ParseAccepted)->Name("sqlite/Parse")->Unit(benchmark::kMillisecond);
BENCHMARK(ParseEngine)->Name("sqlite/ParseEngineStatements")->Unit(benchmark::kMillisecond);
BENCHMARK(Render)->Name("sqlite/Render")->Unit(benchmark::kMillisecond);
BENCHMARK(EnginePrepare)->Name("sqlite/sqlite3_prepare_v2")->Unit(benchmark::kMillisecond);
