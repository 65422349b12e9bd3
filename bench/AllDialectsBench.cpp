// Every registered dialect with a corpus (tests/corpus/<dialect>/accepted.sql,
// one statement a line, read at the settings of its corpus tests), in one run:
// scanning, deciding (with the share of statements the deterministic walk
// decides alone, "walked", of those it decides by ordering ways as the
// general scheme would, "ordered", and of those where the general scheme
// orders the several ways the walk found to parse, "guided"), the full parse (tree
// built, nodes registered, and dropped before the next statement, as an
// application that parses one statement after another does), rendering, the
// round trip (two parses, two renders) and the memory of the parsed trees.
// Figures: MB/s of UTF-8 text and ns per significant token; the memory line
// gives heap bytes per input byte (the trees of every statement held at once,
// and the peak while parsing them). Beside the engines' own parsers, in the
// same run: pg_query_parse (libpg_query, its JSON output included) over the
// PostgreSQL corpus and over the PostgreSQL-compatible part of a corpus with a
// postgresql.sql (the statements pg_query_parse accepts, which also get every
// line), the ratio printed as "vorlex/pg"; sqlite3_prepare_v2 over the SQLite
// engine statements on the corpus fixture (it resolves names and plans as
// well, so it does more than parse), as "vorlex/sqlite3". Above 1 the full
// parse here is faster. Both libraries are loaded at run time where installed.
// Each line's measured pass is a function of its own (ScanPass, DecidePass,
// ...), so a profiler can count exactly one pass: callgrind with
// --toggle-collect='*::DecidePass(*' and --benchmark_filter='^universal/Decide$'
// --benchmark_min_time=0.001 counts the instructions of one pass.

#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/parse/TvxBaseParser.h"
#include "core/parse/TvxBaseScanner.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "tests/support/VxCorpusDialects.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <malloc.h>
#include <pg_query.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace vx;

// Heap accounting for the memory line: this program's malloc family forwards
// to the C library and, while the memory line measures, counts the usable
// bytes in use and their peak (the other lines run without the counting).
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);
}

namespace {
std::atomic<long long> gHeapInUse{0};
std::atomic<long long> gHeapPeak{0};
std::atomic<bool> gCounting{false};

void* Counted(void* p)
{
  if (p && gCounting.load(std::memory_order_relaxed)) {
    const long long n = (long long)malloc_usable_size(p);
    const long long now = gHeapInUse.fetch_add(n, std::memory_order_relaxed) + n;
    long long peak = gHeapPeak.load(std::memory_order_relaxed);
    while (now > peak && !gHeapPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
  }
  return p;
}
void Uncount(void* p)
{
  if (p && gCounting.load(std::memory_order_relaxed))
    gHeapInUse.fetch_sub((long long)malloc_usable_size(p), std::memory_order_relaxed);
}
} // namespace

extern "C" {
void* malloc(std::size_t n)
{
  return Counted(__libc_malloc(n));
}
void* calloc(std::size_t n, std::size_t m)
{
  return Counted(__libc_calloc(n, m));
}
void* realloc(void* p, std::size_t n)
{
  Uncount(p);
  return Counted(__libc_realloc(p, n));
}
void free(void* p)
{
  Uncount(p);
  __libc_free(p);
}
void* memalign(std::size_t a, std::size_t n)
{
  return Counted(__libc_memalign(a, n));
}
void* aligned_alloc(std::size_t a, std::size_t n)
{
  return Counted(__libc_memalign(a, n));
}
int posix_memalign(void** r, std::size_t a, std::size_t n)
{
  *r = Counted(__libc_memalign(a, n));
  return *r ? 0 : 12;
}
}

namespace {

struct Corpus {
  TvxCorpusDialect Dialect;
  QStringList Lines;
  std::vector<QByteArray> Utf8;
  long long Bytes = 0;
  long long Tokens = 0;
};

QStringList ReadLines(const QString& path)
{
  QFile f(path);
  QStringList r;
  if (f.open(QIODevice::ReadOnly))
    for (QString l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
      if (l.endsWith(QLatin1Char('\r')))
        l.chop(1);
      if (!l.isEmpty())
        r << l;
    }
  return r;
}

std::unique_ptr<TvxBaseSyntaxProvider> MakeProvider(const Corpus& c)
{
  return CreateCorpusProvider(c.Dialect);
}

// The statements of a corpus file, those keep(statement) accepts.
template <class Keep> Corpus Load(const TvxCorpusDialect& dialect, const QString& file, const Keep& keep)
{
  Corpus c;
  c.Dialect = dialect;
  auto p = MakeProvider(c);
  for (const QString& l : ReadLines(CorpusFile(dialect.Name, file))) {
    QByteArray utf8 = l.toUtf8();
    if (!keep(utf8))
      continue;
    c.Lines << l;
    c.Bytes += utf8.size() + 1;
    c.Utf8.push_back(std::move(utf8));
    auto s = p->CreateScanner();
    s->Init(l);
    for (const TvxToken& t : s->Tokens())
      c.Tokens += t.IsSignificant();
  }
  return c;
}

Corpus Load(const TvxCorpusDialect& dialect, const QString& file)
{
  return Load(dialect, file, [](const QByteArray&) { return true; });
}

void Report(benchmark::State& state, const Corpus& c)
{
  state.counters["MB/s"] =
      benchmark::Counter(double(c.Bytes) * double(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
  state.counters["ns/token"] = benchmark::Counter(double(c.Tokens) * double(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["tokens"] = double(c.Tokens);
}

[[gnu::noinline]] void ScanPass(const Corpus& c, TvxBaseScanner& s)
{
  for (const QString& l : c.Lines) {
    s.Init(l);
    benchmark::DoNotOptimize(s.GetCount());
  }
}

void Scan(benchmark::State& state, const Corpus* c)
{
  auto p = MakeProvider(*c);
  auto s = p->CreateScanner();
  for (auto _ : state)
    ScanPass(*c, *s);
  Report(state, *c);
}

[[gnu::noinline]] bool DecidePass(TvxBaseSyntaxProvider& p,
                                  const std::vector<std::unique_ptr<TvxBaseScanner>>& scanners)
{
  bool ok = true;
  for (const auto& s : scanners) {
    auto parser = p.CreateParser(s.get(), nullptr);
    ok &= parser->Decide(TvxParseEntry::Select);
  }
  return ok;
}

void Decide(benchmark::State& state, const Corpus* c)
{
  auto p = MakeProvider(*c);
  std::vector<std::unique_ptr<TvxBaseScanner>> scanners;
  for (const QString& l : c->Lines) {
    scanners.push_back(p->CreateScanner());
    scanners.back()->Init(l);
  }
  for (auto _ : state)
    if (!DecidePass(*p, scanners))
      state.SkipWithError("a corpus statement failed");
  Report(state, *c);
  // The share of statements the deterministic walk decided without the
  // general scheme, of those it decided by ordering ways itself, and of those
  // where it found several ways that parse and the general scheme ordered
  // them over those ways alone.
  int walked = 0, ordered = 0, guided = 0;
  for (const auto& s : scanners) {
    auto parser = p->CreateParser(s.get(), nullptr);
    const bool ok = parser->Decide(TvxParseEntry::Select);
    walked += ok && parser->FastDecided();
    ordered += ok && parser->FastDecided() && parser->FastOrdered();
    guided += ok && parser->FastGuided();
  }
  const double n = scanners.empty() ? 1.0 : double(scanners.size());
  state.counters["walked"] = double(walked) / n;
  state.counters["ordered"] = double(ordered) / n;
  state.counters["guided"] = double(guided) / n;
}

[[gnu::noinline]] double ParsePass(const Corpus& c, TvxBaseSQLContext& context)
{
  const auto start = std::chrono::steady_clock::now();
  for (const QString& l : c.Lines)
    benchmark::DoNotOptimize(context.ParseSelect(l).get());
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Parse(benchmark::State& state, const Corpus* c)
{
  auto p = MakeProvider(*c);
  TvxBaseSQLContext context;
  context.SetSyntaxProvider(p.get());
  for (auto _ : state)
    ParsePass(*c, context);
  Report(state, *c);
}

[[gnu::noinline]] void RenderPass(TvxStatementChecker& checker,
                                  const std::vector<std::unique_ptr<TSQLSelectStatement>>& trees)
{
  for (const auto& t : trees)
    benchmark::DoNotOptimize(checker.Render(t.get()));
}

void Render(benchmark::State& state, const Corpus* c)
{
  auto p = MakeProvider(*c);
  TvxStatementChecker checker(p.get());
  std::vector<std::unique_ptr<TSQLSelectStatement>> trees;
  for (const QString& l : c->Lines)
    trees.push_back(checker.Parse(l));
  for (auto _ : state)
    RenderPass(checker, trees);
  Report(state, *c);
}

[[gnu::noinline]] bool RoundTripPass(const Corpus& c, TvxStatementChecker& checker)
{
  bool ok = true;
  for (const QString& l : c.Lines) {
    const QString r1 = checker.Render(checker.Parse(l).get());
    const QString r2 = checker.Render(checker.Parse(r1).get());
    ok &= r1 == r2;
  }
  return ok;
}

void RoundTrip(benchmark::State& state, const Corpus* c)
{
  auto p = MakeProvider(*c);
  TvxStatementChecker checker(p.get());
  for (auto _ : state)
    if (!RoundTripPass(*c, checker))
      state.SkipWithError("a corpus statement is no fixpoint");
  Report(state, *c);
}

// Heap bytes per input byte: the trees of every statement held at once, and
// the peak while they were parsed. A fresh thread parses them, so no cache of
// an earlier benchmark hands out memory counted before.
void Memory(benchmark::State& state, const Corpus* c)
{
  double held = 0, peak = 0;
  for (auto _ : state) {
    std::thread t([&] {
      auto p = MakeProvider(*c);
      TvxBaseSQLContext context;
      context.SetSyntaxProvider(p.get());
      std::vector<std::unique_ptr<TSQLSelectStatement>> trees;
      trees.reserve(std::size_t(c->Lines.size()));
      gHeapInUse.store(0);
      gHeapPeak.store(0);
      gCounting.store(true);
      for (const QString& l : c->Lines)
        trees.push_back(context.ParseSelect(l));
      gCounting.store(false);
      held = double(gHeapInUse.load());
      peak = double(gHeapPeak.load());
    });
    t.join();
  }
  Report(state, *c);
  state.counters["tree B/B"] = held / double(c->Bytes);
  state.counters["peak B/B"] = peak / double(c->Bytes);
}

// PostgreSQL's own parser and SQLite's compiler, loaded at run time (null
// functions where the library is not installed).
struct PgQueryLibrary {
  decltype(&pg_query_parse) Parse = nullptr;
  decltype(&pg_query_free_parse_result) Free = nullptr;
};

const PgQueryLibrary& PgQueryLib()
{
  static const PgQueryLibrary p = [] {
    PgQueryLibrary r;
    if (void* lib = dlopen("libpg_query.so", RTLD_NOW)) {
      r.Parse = reinterpret_cast<decltype(&pg_query_parse)>(dlsym(lib, "pg_query_parse"));
      r.Free =
          reinterpret_cast<decltype(&pg_query_free_parse_result)>(dlsym(lib, "pg_query_free_parse_result"));
    }
    return r;
  }();
  return p;
}

struct SqliteLibrary {
  decltype(&sqlite3_open) Open = nullptr;
  decltype(&sqlite3_exec) Exec = nullptr;
  decltype(&sqlite3_prepare_v2) Prepare = nullptr;
  decltype(&sqlite3_finalize) Finalize = nullptr;
  decltype(&sqlite3_close) Close = nullptr;
};

const SqliteLibrary& SqliteLib()
{
  static const SqliteLibrary e = [] {
    SqliteLibrary r;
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

bool PgQueryAccepts(const QByteArray& statement)
{
  const PgQueryLibrary& pg = PgQueryLib();
  PgQueryParseResult result = pg.Parse(statement.constData());
  const bool ok = result.error == nullptr;
  pg.Free(result);
  return ok;
}

[[gnu::noinline]] double PgQueryPass(const Corpus& c)
{
  const PgQueryLibrary& pg = PgQueryLib();
  const auto start = std::chrono::steady_clock::now();
  for (const QByteArray& s : c.Utf8) {
    PgQueryParseResult r = pg.Parse(s.constData());
    benchmark::DoNotOptimize(r.parse_tree);
    pg.Free(r);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

[[gnu::noinline]] double SqlitePreparePass(const Corpus& c, sqlite3* db)
{
  const SqliteLibrary& e = SqliteLib();
  const auto start = std::chrono::steady_clock::now();
  for (const QByteArray& s : c.Utf8) {
    sqlite3_stmt* statement = nullptr;
    e.Prepare(db, s.constData(), int(s.size()), &statement, nullptr);
    e.Finalize(statement);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// An engine's pass (timed) against the full parse here (its time counted
// aside) over the same statements, and the ratio of their times.
void Beside(benchmark::State& state, const Corpus& c, const char* engine, const std::function<double()>& pass)
{
  auto p = MakeProvider(c);
  TvxBaseSQLContext context;
  context.SetSyntaxProvider(p.get());
  double theirs = 0, ours = 0;
  for (auto _ : state) {
    theirs += pass();
    state.PauseTiming();
    ours += ParsePass(c, context);
    state.ResumeTiming();
  }
  Report(state, c);
  state.counters[std::string("vorlex/") + engine] = theirs / ours;
  state.counters["vorlex MB/s"] = double(c.Bytes) * double(state.iterations()) / ours / 1e6;
  state.counters[std::string(engine) + " MB/s"] = double(c.Bytes) * double(state.iterations()) / theirs / 1e6;
  state.counters["statements"] = double(c.Lines.size());
}

void PgQuery(benchmark::State& state, const Corpus* c)
{
  if (!PgQueryLib().Parse || !PgQueryLib().Free) {
    state.SkipWithError("libpg_query is not installed");
    return;
  }
  Beside(state, *c, "pg", [c] { return PgQueryPass(*c); });
}

// sqlite3_prepare_v2 over statements on an in-memory database holding the
// corpus fixture's tables.
void SqlitePrepare(benchmark::State& state, const Corpus* c)
{
  const SqliteLibrary& e = SqliteLib();
  if (!e.Open || !e.Exec || !e.Prepare || !e.Finalize || !e.Close) {
    state.SkipWithError("libsqlite3 is not installed");
    return;
  }
  sqlite3* db = nullptr;
  e.Open(":memory:", &db);
  QFile f(CorpusFile(c->Dialect.Name, QStringLiteral("fixture.sql")));
  if (f.open(QIODevice::ReadOnly))
    e.Exec(db, f.readAll().constData(), nullptr, nullptr, nullptr);
  Beside(state, *c, "sqlite3", [c, db] { return SqlitePreparePass(*c, db); });
  e.Close(db);
}

// Every line of the benchmark over one set of statements.
void Lines(const std::string& name, const Corpus* c)
{
  benchmark::RegisterBenchmark((name + "/Scan").c_str(), Scan, c)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark((name + "/Decide").c_str(), Decide, c)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark((name + "/Parse").c_str(), Parse, c)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark((name + "/Render").c_str(), Render, c)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark((name + "/RoundTrip").c_str(), RoundTrip, c)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark((name + "/Memory").c_str(), Memory, c)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1)
      ->UseRealTime();
}

// Every registered dialect that has a corpus.
const bool kRegistered = [] {
  static std::vector<std::unique_ptr<Corpus>> corpora;
  for (const TvxCorpusDialect& dialect : CorpusDialects()) {
    corpora.push_back(std::make_unique<Corpus>(Load(dialect, QStringLiteral("accepted.sql"))));
    const Corpus* all = corpora.back().get();
    const std::string d = dialect.Name.toStdString();
    Lines(d, all);
    const bool pg = PgQueryLib().Parse && PgQueryLib().Free;
    if (dialect.Name == QLatin1String("postgresql"))
      benchmark::RegisterBenchmark((d + "/pg_query_parse").c_str(), PgQuery, all)
          ->Unit(benchmark::kMillisecond);
    if (pg && QFile::exists(CorpusFile(dialect.Name, QStringLiteral("postgresql.sql")))) {
      corpora.push_back(
          std::make_unique<Corpus>(Load(dialect, QStringLiteral("postgresql.sql"), PgQueryAccepts)));
      const Corpus* part = corpora.back().get();
      Lines(d + "/PostgreSQLPart", part);
      benchmark::RegisterBenchmark((d + "/PostgreSQLPart/pg_query_parse").c_str(), PgQuery, part)
          ->Unit(benchmark::kMillisecond);
    }
    if (dialect.Name == QLatin1String("sqlite") &&
        QFile::exists(CorpusFile(dialect.Name, QStringLiteral("engine.sql")))) {
      corpora.push_back(std::make_unique<Corpus>(Load(dialect, QStringLiteral("engine.sql"))));
      benchmark::RegisterBenchmark((d + "/EngineStatements/sqlite3_prepare_v2").c_str(), SqlitePrepare,
                                   corpora.back().get())
          ->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

} // namespace
