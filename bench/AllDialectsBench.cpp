// Throughput over each dialect's corpus (tests/corpus/<dialect>/accepted.sql,
// one statement a line): scanning, deciding, the full parse (tree built,
// nodes registered, and dropped before the next statement, as an application
// that parses one statement after another does), rendering, the round trip
// (two parses, two renders) and the memory of the parsed trees.
// Figures: MB/s of UTF-8 text and ns per significant token; the memory line
// gives heap bytes per input byte (the trees of every statement held at once,
// and the peak while parsing them). The PostgreSQL-compatible part of the
// corpus (the statements pg_query_parse accepts) gets every line too, and
// pg_query_parse (its JSON output included) beside them, with the ratio
// printed as "vorlex/pg" (above 1: the full parse here is faster).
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
#include "core/providers/TvxSyntaxProvidersList.h"
#include "VxTestPaths.h"

#include <QFile>

#include <benchmark/benchmark.h>

#if VX_HAVE_PG_QUERY
extern "C" {
#include <pg_query.h>
}
#endif

#include <malloc.h>

#include <atomic>
#include <chrono>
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
  QString Dialect;
  const QMetaObject* Provider = nullptr;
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

QString CorpusDir(const QString& dialect)
{
  return QStringLiteral(VX_SOURCE_DIR "/tests/corpus/") + dialect + QLatin1Char('/');
}

std::unique_ptr<TvxBaseSyntaxProvider> MakeProvider(const Corpus& c)
{
  return std::unique_ptr<TvxBaseSyntaxProvider>(TvxSyntaxProvidersList::CreateProvider(c.Provider, nullptr));
}

Corpus Load(const QString& dialect, const QMetaObject* provider, const QString& file)
{
  Corpus c;
  c.Dialect = dialect;
  c.Provider = provider;
  c.Lines = ReadLines(CorpusDir(dialect) + file);
  auto p = MakeProvider(c);
  for (const QString& l : c.Lines) {
    c.Utf8.push_back(l.toUtf8());
    c.Bytes += c.Utf8.back().size() + 1;
    auto s = p->CreateScanner();
    s->Init(l);
    for (const TvxToken& t : s->Tokens())
      c.Tokens += t.IsSignificant();
  }
  return c;
}

void Report(benchmark::State& state, const Corpus& c)
{
  state.SetBytesProcessed(state.iterations() * c.Bytes);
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
  // general scheme.
  int walked = 0;
  for (const auto& s : scanners) {
    auto parser = p->CreateParser(s.get(), nullptr);
    walked += parser->Decide(TvxParseEntry::Select) && parser->FastDecided();
  }
  state.counters["walked"] = scanners.empty() ? 0.0 : double(walked) / double(scanners.size());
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

#if VX_HAVE_PG_QUERY
[[gnu::noinline]] double PgQueryPass(const Corpus& c)
{
  const auto start = std::chrono::steady_clock::now();
  for (const QByteArray& s : c.Utf8) {
    PgQueryParseResult r = pg_query_parse(s.constData());
    benchmark::DoNotOptimize(r.parse_tree);
    pg_query_free_parse_result(r);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// pg_query_parse over the PostgreSQL-compatible statements (those it accepts),
// and the ratio of its time to the full parse's over the same statements.
void PgQuery(benchmark::State& state, const Corpus* c)
{
  auto p = MakeProvider(*c);
  TvxBaseSQLContext context;
  context.SetSyntaxProvider(p.get());
  double pg = 0, ours = 0;
  for (auto _ : state) {
    pg += PgQueryPass(*c);
    state.PauseTiming();
    ours += ParsePass(*c, context);
    state.ResumeTiming();
  }
  Report(state, *c);
  state.counters["vorlex/pg"] = pg / ours;
  state.counters["vorlex MB/s"] = double(c->Bytes) * double(state.iterations()) / ours / 1e6;
  state.counters["pg MB/s"] = double(c->Bytes) * double(state.iterations()) / pg / 1e6;
  state.counters["statements"] = double(c->Lines.size());
}

// The statements of c that pg_query_parse accepts.
Corpus PgAccepted(const Corpus& c)
{
  Corpus r;
  r.Dialect = c.Dialect;
  r.Provider = c.Provider;
  auto p = MakeProvider(c);
  for (std::size_t i = 0; i < c.Utf8.size(); ++i) {
    PgQueryParseResult result = pg_query_parse(c.Utf8[i].constData());
    const bool ok = result.error == nullptr;
    pg_query_free_parse_result(result);
    if (!ok)
      continue;
    r.Lines << c.Lines[qsizetype(i)];
    r.Utf8.push_back(c.Utf8[i]);
    r.Bytes += c.Utf8[i].size() + 1;
    auto s = p->CreateScanner();
    s->Init(c.Lines[qsizetype(i)]);
    for (const TvxToken& t : s->Tokens())
      r.Tokens += t.IsSignificant();
  }
  return r;
}
#endif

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
  TvxSyntaxProvidersList& list = SyntaxProvidersList();
  for (int i = 0; i < list.GetCount(); ++i) {
    QString dialect = TvxBaseSyntaxProvider::ClassNameOf(list.GetItems(i));
    dialect = dialect.mid(3, dialect.size() - 3 - int(qstrlen("SyntaxProvider"))).toLower();
    if (!QFile::exists(CorpusDir(dialect) + QStringLiteral("accepted.sql")))
      continue;
    corpora.push_back(
        std::make_unique<Corpus>(Load(dialect, list.GetItems(i), QStringLiteral("accepted.sql"))));
    const std::string d = dialect.toStdString();
    Lines(d, corpora.back().get());
#if VX_HAVE_PG_QUERY
    if (QFile::exists(CorpusDir(dialect) + QStringLiteral("postgresql.sql"))) {
      corpora.push_back(std::make_unique<Corpus>(
          PgAccepted(Load(dialect, list.GetItems(i), QStringLiteral("postgresql.sql")))));
      const Corpus* pg = corpora.back().get();
      Lines(d + "/PostgreSQLPart", pg);
      benchmark::RegisterBenchmark((d + "/PostgreSQLPart/pg_query_parse").c_str(), PgQuery, pg)
          ->Unit(benchmark::kMillisecond);
    }
#endif
  }
  return true;
}();

} // namespace
