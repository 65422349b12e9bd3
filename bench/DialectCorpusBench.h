// What the per-dialect benchmarks share: a corpus of one statement a line, the
// MB/s counter, and the full parse (tree built and dropped, as an application
// parsing one statement after another does) and the render of a dialect's trees.
#pragma once

#include "core/ast/TSQLSelectStatement.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "VxTestPaths.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace vx::bench {

struct Corpus {
  std::vector<QString> Lines;
  std::vector<std::string> Utf8;
  double Bytes = 0;
};

// The non-empty lines of the named files of tests/corpus/<dialect>/.
inline Corpus ReadCorpus(const char* dialect, std::initializer_list<const char*> names)
{
  Corpus r;
  for (const char* name : names) {
    QFile f(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/") + QLatin1String(dialect) + QLatin1Char('/') +
            QLatin1String(name));
    if (f.open(QIODevice::ReadOnly))
      for (const QString& l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty()) {
          r.Lines.push_back(l);
          r.Utf8.push_back(l.toStdString());
          r.Bytes += double(r.Utf8.back().size());
        }
  }
  return r;
}

inline void Throughput(benchmark::State& state, const Corpus& corpus)
{
  state.counters["MB/s"] =
      benchmark::Counter(corpus.Bytes * double(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
}

template <class Provider> void ParseCorpus(benchmark::State& state, const Corpus& corpus)
{
  Provider provider;
  TvxBaseSQLContext context;
  context.SetSyntaxProvider(&provider);
  for (auto _ : state)
    for (const QString& s : corpus.Lines)
      benchmark::DoNotOptimize(context.ParseSelect(s));
  Throughput(state, corpus);
  context.SetSyntaxProvider(nullptr);
}

template <class Provider> void RenderCorpus(benchmark::State& state, const Corpus& corpus)
{
  Provider provider;
  TvxBaseSQLContext context;
  context.SetSyntaxProvider(&provider);
  TSQLVavezar vavezar;
  {
    std::vector<std::unique_ptr<TSQLSelectStatement>> trees;
    for (const QString& s : corpus.Lines)
      trees.push_back(context.ParseSelect(s));
    for (auto _ : state)
      for (const auto& t : trees)
        benchmark::DoNotOptimize(t->SimpleSQL(&vavezar));
    Throughput(state, corpus);
  }
  context.SetSyntaxProvider(nullptr);
}

} // namespace vx::bench
