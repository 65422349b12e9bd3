// Throughput of the universal scanner and of the generated decision phase
// over the universal corpus, and how the decision phase grows with bracket
// nesting and long IN lists. Figures: MB/s of UTF-8 text and ns per
// significant token.

#include "dialects/universal/UNIVERSALGrammar.h"
#include "dialects/universal/UNIVERSALScanner.h"
#include "VxTestPaths.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace vx;

namespace {

// Reads the file on the first call and keeps the lines for the rest of the process, so later
// benchmarks pay for no disk access. Empty lines are dropped; a file that cannot be opened yields
// an empty list.
const QStringList& Corpus()
{
  static const QStringList lines = [] {
    QFile f(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/universal/accepted.sql"));
    QStringList r;
    if (f.open(QIODevice::ReadOnly))
      for (const QString& l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
        if (!l.isEmpty())
          r << l;
    return r;
  }();
  return lines;
}

// Adds one byte a line for the newline that the split in Corpus removed: "ab" and "é" count 2 + 1
// each, 6 in all.
long long Utf8Bytes(const QStringList& l)
{
  long long n = 0;
  for (const QString& s : l)
    n += s.toUtf8().size() + 1;
  return n;
}

int Significant(const TvxBaseScanner& s)
{
  int n = 0;
  for (const TvxToken& t : s.Tokens())
    n += t.IsSignificant();
  return n;
}

// Both counts must be those of a single pass, since they are multiplied by the iterations here. An
// inverted rate is seconds divided by the total: 1,000 tokens over 2,000 iterations in 1 s come
// out as 500 ns.
void Report(benchmark::State& state, long long bytes, long long tokens)
{
  state.SetBytesProcessed(state.iterations() * bytes);
  state.counters["ns/token"] = benchmark::Counter(double(tokens) * double(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["tokens"] = double(tokens);
}

// The scanner over every corpus statement, one Init each.
void BM_UniversalScan(benchmark::State& state)
{
  const QStringList& corpus = Corpus();
  auto s = TvxBaseScanner::Create<UNIVERSALScanner>();
  long long tokens = 0;
  for (auto _ : state) {
    // Starts over on each pass, so that Report gets the tokens of one pass and not a running sum.
    tokens = 0;
    for (const QString& text : corpus) {
      s->Init(text);
      tokens += s->GetCount();
    }
  }
  Report(state, Utf8Bytes(corpus), tokens);
}
BENCHMARK(BM_UniversalScan)->Unit(benchmark::kMillisecond);

// Parsers take plain pointers to these scanners, so they must outlive the parsers; the static in
// Scanned sees to that.
struct Prepared {
  std::vector<std::unique_ptr<UNIVERSALScanner>> Scanners;
  long long Tokens = 0;
};

const Prepared& Scanned()
{
  static const Prepared p = [] {
    Prepared r;
    for (const QString& text : Corpus()) {
      r.Scanners.push_back(TvxBaseScanner::Create<UNIVERSALScanner>());
      r.Scanners.back()->Init(text);
      r.Tokens += Significant(*r.Scanners.back());
    }
    return r;
  }();
  return p;
}

// The decision phase over every corpus statement (scanned beforehand).
void Decide(benchmark::State& state, const TvxParserOptions& options)
{
  // Fetched before the timed loop, which keeps the scanning done on the first call out of the
  // figures.
  const Prepared& p = Scanned();
  long long work = 0;
  int peak = 0;
  for (auto _ : state) {
    work = 0;
    for (const auto& s : p.Scanners) {
      // A new parser for each statement in each pass, so its construction is part of the measured
      // time.
      UNIVERSALParser parser(s.get());
      parser.SetOptions(options);
      if (!parser.Decide(TvxParseEntry::Select))
        state.SkipWithError("a corpus statement failed");
      work += parser.Work();
      peak = std::max(peak, parser.PeakWays());
    }
  }
  Report(state, Utf8Bytes(Corpus()), p.Tokens);
  // work was reset at the start of the last pass and so matches the tokens of one pass, while peak
  // is the maximum over all passes.
  state.counters["points/token"] = double(work) / double(p.Tokens);
  state.counters["peak ways"] = peak;
}
void BM_UniversalDecide(benchmark::State& state)
{
  Decide(state, TvxParserOptions());
}
void BM_UniversalDecideNoMemo(benchmark::State& state)
{
  TvxParserOptions o;
  // The other options keep their defaults, so the gap to BM_UniversalDecide comes from this
  // switch.
  o.Memo = false;
  Decide(state, o);
}
void BM_UniversalDecideStrict(benchmark::State& state)
{
  Decide(state, TvxParserOptions::Strict());
}
BENCHMARK(BM_UniversalDecide)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UniversalDecideNoMemo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UniversalDecideStrict)->Unit(benchmark::kMillisecond);

// Unlike Decide, scans once and reuses one parser for all iterations, so only the decision itself
// is timed.
void DecideOne(benchmark::State& state, const QString& text)
{
  auto s = TvxBaseScanner::Create<UNIVERSALScanner>();
  s->Init(text);
  UNIVERSALParser parser(s.get());
  for (auto _ : state)
    if (!parser.Decide(TvxParseEntry::Select))
      state.SkipWithError("no parse");
  Report(state, text.toUtf8().size(), Significant(*s));
  state.counters["peak ways"] = parser.PeakWays();
  state.counters["points/token"] = double(parser.Work()) / Significant(*s);
}

// Brackets nested in the select list and in WHERE; the time at depth 30 over
// the time at depth 5 shows how nesting grows.
void BM_UniversalNesting(benchmark::State& state)
{
  const int d = int(state.range(0));
  const QString open(d, QLatin1Char('(')), close(d, QLatin1Char(')'));
  // Depth 2 gives SELECT ((a + 1)) AS x FROM t WHERE ((b = 1)) AND f(((c))) > 0.
  DecideOne(state, QStringLiteral("SELECT ") + open + QStringLiteral("a + 1") + close +
                       QStringLiteral(" AS x FROM t WHERE ") + open + QStringLiteral("b = 1") + close +
                       QStringLiteral(" AND f(") + open + QStringLiteral("c") + close +
                       QStringLiteral(") > 0"));
}
BENCHMARK(BM_UniversalNesting)->Arg(5)->Arg(30)->Unit(benchmark::kMicrosecond);

void BM_UniversalInList(benchmark::State& state)
{
  // A count of 3 gives a IN (0, 1, 2); the registered 100,000 make a text of about 689 kB.
  QString in = QStringLiteral("SELECT a FROM t WHERE a IN (");
  for (int i = 0; i < state.range(0); ++i)
    in += (i ? QStringLiteral(", ") : QString()) + QString::number(i);
  in += QLatin1Char(')');
  DecideOne(state, in);
}
BENCHMARK(BM_UniversalInList)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
