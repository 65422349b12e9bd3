// The SQLite dialect beside SQLite's own compiler, in one run, over the accepted
// corpus (tests/corpus/sqlite/accepted.sql, one statement a line): the full parse
// here (tree built and dropped), the render of the tree, and sqlite3_prepare_v2
// over the engine statements on the corpus fixture (libsqlite3, loaded at run
// time; it resolves names and plans as well, so it does more than parse).
// Figures: MB/s of UTF-8 text, to be set side by side.

#include "core/ast/TSQLSelectStatement.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "dialects/sqlite/TvxSQLiteSyntaxProvider.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <sqlite3.h>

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

Corpus Read(const char* name)
{
  Corpus r;
  QFile f(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/sqlite/") + QLatin1String(name));
  if (f.open(QIODevice::ReadOnly))
    for (const QString& l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
      if (!l.trimmed().isEmpty() && !l.startsWith(QLatin1String("--"))) {
        r.Lines.push_back(l);
        r.Utf8.push_back(l.toStdString());
        r.Bytes += double(r.Utf8.back().size());
      }
  return r;
}

const Corpus& Statements()
{
  static const Corpus c = Read("accepted.sql");
  return c;
}

const Corpus& EngineStatements()
{
  static const Corpus c = Read("engine.sql");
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

void Throughput(benchmark::State& state, const Corpus& corpus)
{
  state.counters["MB/s"] =
      benchmark::Counter(corpus.Bytes * double(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
}

void Parse(benchmark::State& state, const Corpus& corpus)
{
  TvxSQLiteSyntaxProvider provider;
  TvxBaseSQLContext context;
  context.SetSyntaxProvider(&provider);
  for (auto _ : state)
    for (const QString& s : corpus.Lines)
      benchmark::DoNotOptimize(context.ParseSelect(s));
  Throughput(state, corpus);
  context.SetSyntaxProvider(nullptr);
}

void ParseAccepted(benchmark::State& state)
{
  Parse(state, Statements());
}

void ParseEngine(benchmark::State& state)
{
  Parse(state, EngineStatements());
}

void Render(benchmark::State& state)
{
  TvxSQLiteSyntaxProvider provider;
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
    Throughput(state, Statements());
  }
  context.SetSyntaxProvider(nullptr);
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
