// How loading into the query model grows with the statement: a wide select list, a long
// union and nested derived tables, each assigned to the engine (parsed, bound, loaded)
// at three sizes a factor of four apart. Linear loading shows as time per element that
// stays flat across the sizes (the "per_element" counter, in seconds).
#include "dialects/sql92/TvxSQL92SyntaxProvider.h"
#include "model/VxInitialize.h"
#include "model/engine/DaderEngine.h"

#include <benchmark/benchmark.h>

#include <QStringList>

using namespace vx;

namespace {

QString Columns(int count)
{
  QStringList names;
  for (int i = 0; i < count; ++i)
    names << QStringLiteral("c%1").arg(i);
  return QStringLiteral("select ") + names.join(QStringLiteral(", ")) + QStringLiteral(" from t");
}

QString Union(int members)
{
  QStringList selects;
  for (int i = 0; i < members; ++i)
    selects << QStringLiteral("select a%1 from t%1").arg(i);
  return selects.join(QStringLiteral(" union "));
}

QString NestedDerivedTables(int depth)
{
  QString sql = QStringLiteral("select * from t");
  for (int i = 0; i < depth; ++i)
    sql = QStringLiteral("select * from (") + sql + QStringLiteral(") x");
  return sql;
}

QString NestedInSubqueries(int depth)
{
  QString sql = QStringLiteral("select a from t");
  for (int i = 0; i < depth; ++i)
    sql = QStringLiteral("select a from t where a in (") + sql + u')';
  return sql;
}

void LoadStatement(benchmark::State& state, QString (*make)(int))
{
  vx::initialize();
  TvxSQL92SyntaxProvider provider;
  DaderEngine engine;
  engine.SetSyntaxProvider(&provider);
  const int size = int(state.range(0));
  const QString sql = make(size);
  for (auto _ : state) {
    // Emptied first: the engine's own text would load nothing.
    engine.Clear();
    engine.SetSql(sql);
  }
  state.counters["elements"] = size;
  state.counters["bytes"] = double(sql.size());
  state.counters["per_element"] = benchmark::Counter(
      double(size), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void WideSelectList(benchmark::State& state)
{
  LoadStatement(state, Columns);
}
void LongUnion(benchmark::State& state)
{
  LoadStatement(state, Union);
}
void NestedDerived(benchmark::State& state)
{
  LoadStatement(state, NestedDerivedTables);
}
void NestedIn(benchmark::State& state)
{
  LoadStatement(state, NestedInSubqueries);
}

} // namespace

BENCHMARK(WideSelectList)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(LongUnion)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond);
BENCHMARK(NestedDerived)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(NestedIn)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond)->Iterations(1);
