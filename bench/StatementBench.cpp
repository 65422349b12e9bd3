// Cost of whole SELECT statements: writing them, and cloning them with their
// column bindings carried over to the copied FROM sources.
#include "core/ast/TSQLExpressionFunctions.h"
#include "core/ast/TSQLExpressionOperators.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataObject.h"

#include <benchmark/benchmark.h>

using namespace vx;

namespace {

std::unique_ptr<TSQLObjectColumn> Column(TvxBaseSQLContext* c, const QString& name)
{
  auto column = NewNode<TSQLObjectColumn>(c);
  column->AddName(name, false);
  return column;
}

// SELECT t0.c0, ... FROM tab0 t0 JOIN tab1 t1 ON t0.k = t1.k ..., columns spread
// over the sources; bound by hand when bind is set, else written with prefixes.
std::unique_ptr<TSQLSelectStatement> MakeStatement(TvxBaseSQLContext* c, int sources, int columns, bool bind)
{
  auto select = NewNode<TSQLSubDaderSelectExpression>(c);
  auto from = NewNode<TSQLFromClause>(c);
  std::vector<TSQLFromSource*> all;
  for (int i = 0; i < sources; ++i) {
    auto name = NewNode<TSQLDatabaseObject>(c);
    name->AddName(QStringLiteral("tab%1").arg(i), false);
    auto source = NewNode<TSQLFromObject>(c, std::move(name));
    source->SetAlias(NewNode<TSQLAliasObjectAlias>(
        c, NewNode<TastTokenIdentifier>(c, QStringLiteral("t%1").arg(i), false)));
    if (i > 0) {
      source->SetJoinKind(NewNode<TSQLJoinKindInner>(c));
      auto left = Column(c, QStringLiteral("k"));
      auto right = Column(c, QStringLiteral("k"));
      if (bind) {
        left->SetDatasource(all[size_t(i - 1)]);
        right->SetDatasource(source.get());
      } else {
        left->AddPrefix(QStringLiteral("t%1").arg(i - 1), false);
        right->AddPrefix(QStringLiteral("t%1").arg(i), false);
      }
      source->SetJoinCondition(NewNode<TSQLExpressionOperatorBinary>(
          c, NewNode<TSQLExpressionColumn>(c, std::move(left)), QStringLiteral("="),
          NewNode<TSQLExpressionColumn>(c, std::move(right))));
    }
    all.push_back(source.get());
    from->Add(std::move(source));
  }
  auto items = NewNode<TSQLSelectItems>(c);
  for (int i = 0; i < columns; ++i) {
    auto column = Column(c, QStringLiteral("c%1").arg(i));
    if (bind)
      column->SetDatasource(all[size_t(i % sources)]);
    else
      column->AddPrefix(QStringLiteral("t%1").arg(i % sources), false);
    items->Add(NewNode<TSQLSelectItemExpression>(c, NewNode<TSQLExpressionColumn>(c, std::move(column))));
  }
  select->SetSelectItems(std::move(items));
  select->SetFromClause(std::move(from));
  auto statement = NewNode<TSQLSelectStatement>(c);
  statement->Add(std::move(select));
  return statement;
}

int CountNodes(const TastNodeBase* root)
{
  int count = 1;
  root->TraverseASTTreeDepthFirst([&count](TastNodeBase*) { ++count; });
  return count;
}

void SetPerNode(benchmark::State& state, int nodes)
{
  state.SetItemsProcessed(state.iterations() * nodes);
  state.counters["nodes"] = nodes;
  state.counters["per_node"] = benchmark::Counter(double(state.iterations()) * nodes,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Writing: arg 0 = bound names (prefixes through the sources), 1 = plain names.
void BM_RenderStatement(benchmark::State& state)
{
  TvxBaseSQLContext ctx;
  TSQLVavezar vavezar(nullptr);
  auto statement = MakeStatement(&ctx, 20, int(state.range(1)), state.range(0) == 0);
  for (auto _ : state)
    benchmark::DoNotOptimize(statement->SimpleSQL(&vavezar));
  SetPerNode(state, CountNodes(statement.get()));
}
BENCHMARK(BM_RenderStatement)->Args({0, 1000})->Args({1, 1000})->Unit(benchmark::kMicrosecond);

// Cloning: bound names are moved onto the copied sources once the copy exists.
void BM_CloneStatement(benchmark::State& state)
{
  TvxBaseSQLContext ctx;
  auto statement = MakeStatement(&ctx, 20, int(state.range(1)), state.range(0) == 0);
  for (auto _ : state)
    benchmark::DoNotOptimize(statement->Clone(&ctx));
  SetPerNode(state, CountNodes(statement.get()));
}
BENCHMARK(BM_CloneStatement)->Args({0, 1000})->Args({1, 1000})->Unit(benchmark::kMicrosecond);

// Writing names through sources bound to metadata objects without aliases: each
// prefix asks whether the catalogue still holds the object. Arg: objects in the
// catalogue; the bound ones were added first, the worst place to look them up.
void BM_RenderBoundToCatalogue(benchmark::State& state)
{
  TvxBaseSQLContext ctx;
  TvxMetadataContainer container(&ctx);
  ctx.SetMetadataContainer(&container);
  std::vector<TvxMetadataObject*> bound;
  for (int i = 0; i < int(state.range(0)); ++i) {
    auto name = NewNode<TastTokenIdentifier>(&ctx, QStringLiteral("tab%1").arg(i), false);
    TvxMetadataObject* object = container.AddTable(nullptr, name.get(), false, nullptr);
    if (i < 20)
      bound.push_back(object);
  }
  auto statement = MakeStatement(&ctx, 20, 1000, true);
  auto* select = static_cast<TSQLSubDaderSelectExpression*>(statement->GetItems(0));
  for (int i = 0; i < select->FromClause()->GetCount(); ++i) {
    TSQLFromSource* source = select->FromClause()->GetItems(i);
    source->SetAlias(nullptr);
    source->SetMetadataObject(bound[size_t(i)]);
  }
  TSQLVavezar vavezar(nullptr);
  for (auto _ : state)
    benchmark::DoNotOptimize(statement->SimpleSQL(&vavezar));
  SetPerNode(state, CountNodes(statement.get()));
  ctx.SetMetadataContainer(nullptr);
}
BENCHMARK(BM_RenderBoundToCatalogue)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

} // namespace
