// What loading costs the batches of the model: a batch opened inside a running one
// must not walk the whole tree again, or loading grows with the square of the list.
#include "QueryModelFixture.h"

#include "core/ast/TSQLDatabaseObject.h"
#include "core/ast/TSQLFromSource.h"
#include "core/ast/TastNodeMemory.h"
#include "core/builder/TSQLVavezar.h"
#include "model/TVorlexControlOwner.h"
#include "model/TvxSelectList.h"

#include <set>

using namespace vx;
using namespace vx::test;

namespace {

class LoadCost : public QueryModelTest {
public:
  // BeginUpdateInternal calls per element while the text loads.
  double StepsPer(const QString& sql, int elements)
  {
    const std::uint64_t before = TVorlexControlOwner::BeginUpdateInternalCount();
    Dader->SetSql(sql);
    return double(TVorlexControlOwner::BeginUpdateInternalCount() - before) / elements;
  }
  static QString Columns(int count)
  {
    QStringList names;
    for (int i = 0; i < count; ++i)
      names << QStringLiteral("c%1").arg(i);
    return QStringLiteral("Select ") + names.join(QStringLiteral(", ")) + QStringLiteral(" From t");
  }
  static QString Union(int members)
  {
    QStringList selects;
    for (int i = 0; i < members; ++i)
      selects << QStringLiteral("Select a From t%1").arg(i);
    return selects.join(QStringLiteral(" Union "));
  }
  std::string Text(TastNode* node)
  {
    return node->SimpleSQL(static_cast<TSQLVavezar*>(Context().SQLVavezarExpression())).toStdString();
  }
  // Node copies per nesting level while the text loads and is written.
  double CopiesPerLevel(const QString& sql, int levels)
  {
    const std::uint64_t before = NodeCopiesOnThisThread();
    Dader->SetSql(sql);
    EXPECT_FALSE(Sql().isEmpty());
    return double(NodeCopiesOnThisThread() - before) / levels;
  }
  // Steps up the update chain per nesting level while the text loads.
  double ChainStepsPerLevel(const QString& sql, int levels)
  {
    const std::uint64_t before = TVorlexControlOwner::UpdateChainStepCount();
    Dader->SetSql(sql);
    return double(TVorlexControlOwner::UpdateChainStepCount() - before) / levels;
  }
  // Entries written into the gathered name-binding context per level while the text
  // loads. A level whose names its own FROM clause holds needs nothing from the levels
  // above it; gathering them anyway at every level grows with the square of the depth.
  double GatherEntriesPerLevel(const QString& sql, int levels)
  {
    const std::uint64_t before = TVorlexControlOwner::GatherContextEntryCount();
    Dader->SetSql(sql);
    return double(TVorlexControlOwner::GatherContextEntryCount() - before) / levels;
  }
  static QString NestedDerived(int levels)
  {
    QString sql = QStringLiteral("Select * From t");
    for (int i = 0; i < levels; ++i)
      sql = QStringLiteral("Select * From (") + sql + QStringLiteral(") x");
    return sql;
  }
  static QString NestedIn(int levels)
  {
    QString sql = QStringLiteral("Select a From t");
    for (int i = 0; i < levels; ++i)
      sql = QStringLiteral("Select a From t Where a In (") + sql + u')';
    return sql;
  }
};

TEST_F(LoadCost, ARowCostsTheSameInAShortAndInALongSelectList)
{
  const double shortList = StepsPer(Columns(50), 50);
  const double longList = StepsPer(Columns(800), 800);
  EXPECT_EQ(Dader->FirstSelect()->SelectList()->GetCount(), 801);
  EXPECT_LE(longList, shortList * 1.25 + 1)
      << "per row: " << shortList << " for 50, " << longList << " for 800";
}

TEST_F(LoadCost, AUnionMemberCostsTheSameInAShortAndInALongUnion)
{
  const double shortUnion = StepsPer(Union(20), 20);
  const double longUnion = StepsPer(Union(320), 320);
  ASSERT_EQ(Dader->UnionSubQueries().size(), 320u);
  EXPECT_EQ(FlatList().front(), "t0");
  EXPECT_EQ(FlatList().back(), "t319");
  EXPECT_LE(longUnion, shortUnion * 1.25 + 1)
      << "per member: " << shortUnion << " for 20, " << longUnion << " for 320";
}

} // namespace

// Each query's cached tree holds its own level and refers to the queries below: a
// copy of every level below at every level above makes loading grow with the square
// of the depth.
TEST_F(LoadCost, ASubQueryLevelCostsTheSameCopiesInAShallowAndInADeepNesting)
{
  const struct {
    const char* Name;
    QString (*Make)(int);
  } cases[] = {{"derived tables", NestedDerived}, {"IN sub-queries", NestedIn}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const double shallow = CopiesPerLevel(c.Make(10), 10);
    const double deep = CopiesPerLevel(c.Make(100), 100);
    EXPECT_EQ(Engine.SubQueries().size(), 101u);
    EXPECT_EQ(Sql(), c.Make(100));
    EXPECT_LE(deep, shallow * 1.25 + 1) << "per level: " << shallow << " for 10, " << deep << " for 100";
  }
}

// A tree handed out of the model holds the sub-queries' trees in full, and their names
// bound to a datasource of an outer query are bound to that datasource's copy in the
// tree, not to the model's own FROM node, which goes with the next change.
TEST_F(LoadCost, AResultTreeHandedOutHoldsTogetherAcrossItsSubQueries)
{
  Dader->SetSql("Select t.a From t Where Exists (Select 1 From u Where u.b = t.a And Exists "
                "(Select 1 From v Where v.c = u.b And v.d = t.a))");
  std::unique_ptr<TastNode> tree = Dader->GetResultAST();
  std::set<const TastNodeBase*> sources;
  std::vector<TSQLObjectColumn*> columns;
  tree->TraverseASTTreeDepthFirst([&](TastNodeBase* node) {
    if (auto* source = dynamic_cast<TSQLFromSource*>(node))
      sources.insert(source);
    else if (auto* column = dynamic_cast<TSQLObjectColumn*>(node))
      columns.push_back(column);
  });
  EXPECT_EQ(sources.size(), 6u) << "three FROM clauses and their tables";
  ASSERT_EQ(columns.size(), 7u);
  for (TSQLObjectColumn* column : columns) {
    ASSERT_TRUE(column->Datasource()) << Text(column);
    EXPECT_TRUE(sources.count(column->Datasource())) << Text(column);
  }
  // The copy stays whole when the model changes below it.
  const std::string before = Text(tree.get());
  Dader->SetSql("Select 1 From w");
  EXPECT_EQ(Text(tree.get()), before);
}

// The update chain of a nested query is as deep as the nesting: a batch, a look-up of the
// update root or a report that walks it to the top makes loading grow with the square of
// the depth.
TEST_F(LoadCost, ASubQueryLevelCostsTheSameUpdateChainStepsInAShallowAndInADeepNesting)
{
  const struct {
    const char* Name;
    QString (*Make)(int);
  } cases[] = {{"derived tables", NestedDerived}, {"IN sub-queries", NestedIn}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const double shallow = ChainStepsPerLevel(c.Make(10), 10);
    const double deep = ChainStepsPerLevel(c.Make(100), 100);
    EXPECT_EQ(Sql(), c.Make(100));
    EXPECT_LE(deep, shallow * 1.25 + 1) << "per level: " << shallow << " for 10, " << deep << " for 100";
  }
}

// Each level binds its tree, and looks at what the levels above it offer only for a name
// its own sources do not hold.
TEST_F(LoadCost, ASubQueryLevelGathersItsBindingContextInLinearSteps)
{
  const struct {
    const char* Name;
    QString (*Make)(int);
  } cases[] = {{"derived tables", NestedDerived}, {"IN sub-queries", NestedIn}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const double shallow = GatherEntriesPerLevel(c.Make(10), 10);
    const double deep = GatherEntriesPerLevel(c.Make(100), 100);
    EXPECT_EQ(Sql(), c.Make(100));
    EXPECT_LE(deep, shallow * 1.25 + 1) << "per level: " << shallow << " for 10, " << deep << " for 100";
  }
}
