// The scanners of the table-driven dialects, and the full parse they feed,
// over each dialect's corpus (tests/corpus/<dialect>/accepted.sql, one
// statement a line; the MySQL corpus read a second time with AnsiQuotes).
// Figures: MB/s of UTF-8 text and ns per token.
//
// Each measured pass is a function of its own, and a fixed number of
// iterations makes the work the same on every run, so instruction counts of
// two builds compare exactly:
//   valgrind --tool=callgrind --toggle-collect='*ScanPass*' ScannerBench
//     --benchmark_filter='^mysql-ansi/Scan/'
// counts the instructions of ScannerBench::Iterations scans of the corpus
// (ParsePass and '/Parse/' for the full parse).

#include "core/ast/TSQLSelectStatement.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/parse/TvxBaseScanner.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "core/providers/TvxSyntaxProvidersList.h"
#include "VxTestPaths.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace vx;

namespace {

constexpr int Iterations = 3;

struct Corpus {
  const QMetaObject* Provider = nullptr;
  QString Dialect;
  bool AnsiQuotes = false;
  // Read on first use, so that a filtered run reads only its own corpus.
  bool Loaded = false;
  QStringList Lines;
  long long Bytes = 0;
  long long Tokens = 0;
};

std::unique_ptr<TvxBaseSyntaxProvider> MakeProvider(const Corpus& c)
{
  std::unique_ptr<TvxBaseSyntaxProvider> p(TvxSyntaxProvidersList::CreateProvider(c.Provider, nullptr));
  if (c.AnsiQuotes)
    p->setProperty("AnsiQuotes", true);
  return p;
}

// The corpus lines the provider parses, so that both passes do the same
// statements and no exception is measured.
const Corpus& Load(Corpus& c)
{
  if (std::exchange(c.Loaded, true))
    return c;
  QFile f(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/") + c.Dialect + QStringLiteral("/accepted.sql"));
  if (!f.open(QIODevice::ReadOnly))
    return c;
  auto p = MakeProvider(c);
  TvxBaseSQLContext context;
  context.SetSyntaxProvider(p.get());
  for (QString l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
    if (l.endsWith(QLatin1Char('\r')))
      l.chop(1);
    if (l.isEmpty())
      continue;
    try {
      context.ParseSelect(l);
    } catch (const std::exception&) {
      continue;
    }
    c.Lines << l;
    c.Bytes += l.toUtf8().size() + 1;
    auto s = p->CreateScanner();
    s->Init(l);
    c.Tokens += s->GetCount();
  }
  context.SetSyntaxProvider(nullptr);
  return c;
}

void Report(benchmark::State& state, const Corpus& c)
{
  state.SetBytesProcessed(state.iterations() * c.Bytes);
  state.counters["ns/token"] = benchmark::Counter(double(c.Tokens) * double(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["statements"] = double(c.Lines.size());
}

[[gnu::noinline]] void ScanPass(const Corpus& c, TvxBaseScanner& s)
{
  for (const QString& l : c.Lines) {
    s.Init(l);
    benchmark::DoNotOptimize(s.GetCount());
  }
}

void Scan(benchmark::State& state, Corpus* corpus)
{
  const Corpus* c = &Load(*corpus);
  auto p = MakeProvider(*c);
  auto s = p->CreateScanner();
  for (auto _ : state)
    ScanPass(*c, *s);
  Report(state, *c);
}

[[gnu::noinline]] void ParsePass(const Corpus& c, TvxBaseSQLContext& context)
{
  for (const QString& l : c.Lines)
    benchmark::DoNotOptimize(context.ParseSelect(l).get());
}

void Parse(benchmark::State& state, Corpus* corpus)
{
  const Corpus* c = &Load(*corpus);
  auto p = MakeProvider(*c);
  TvxBaseSQLContext context;
  context.SetSyntaxProvider(p.get());
  for (auto _ : state)
    ParsePass(*c, context);
  Report(state, *c);
  context.SetSyntaxProvider(nullptr);
}

const bool kRegistered = [] {
  static std::vector<std::unique_ptr<Corpus>> corpora;
  // Name, corpus folder, provider class.
  const struct {
    const char* Name;
    const char* Dialect;
    const char* Provider;
    bool AnsiQuotes;
  } sets[] = {{"universal", "universal", "TvxUniversalSyntaxProvider", false},
              {"sql92", "sql92", "TvxSQL92SyntaxProvider", false},
              {"postgresql", "postgresql", "TvxPGSQLSyntaxProvider", false},
              {"sqlite", "sqlite", "TvxSQLiteSyntaxProvider", false},
              {"mysql", "mysql", "TvxMYSQLSyntaxProvider", false},
              {"mysql-ansi", "mysql", "TvxMYSQLSyntaxProvider", true}};
  TvxSyntaxProvidersList& list = SyntaxProvidersList();
  for (const auto& set : sets)
    for (int i = 0; i < list.GetCount(); ++i) {
      if (TvxBaseSyntaxProvider::ClassNameOf(list.GetItems(i))
              .compare(QLatin1String(set.Provider), Qt::CaseInsensitive))
        continue;
      corpora.push_back(std::make_unique<Corpus>());
      corpora.back()->Provider = list.GetItems(i);
      corpora.back()->Dialect = QLatin1String(set.Dialect);
      corpora.back()->AnsiQuotes = set.AnsiQuotes;
      const std::string n = set.Name;
      benchmark::RegisterBenchmark((n + "/Scan").c_str(), Scan, corpora.back().get())
          ->Unit(benchmark::kMillisecond)
          ->Iterations(Iterations);
      benchmark::RegisterBenchmark((n + "/Parse").c_str(), Parse, corpora.back().get())
          ->Unit(benchmark::kMillisecond)
          ->Iterations(Iterations);
    }
  return true;
}();

} // namespace
