/*
 * Renders row-limiting clauses and compares their text, then checks what clones of two of them
 * keep. The fixture attaches a fixture dialect to one context for the length of a test, and the
 * nodes are made in that context. Layout comes from the builder passed to SimpleSQL, so a test
 * changes a builder setting and renders again to see its effect.
 */
#include "VxTestSupport.h"

#include "ExpressionNodeTestSupport.h"
#include "core/ast/TSQLLimit.h"
#include "fixtures/dialects/FixtureProviders.h"

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::testexpr;

namespace {

class RowLimitNodes : public ::testing::Test {
protected:
  fixtures::TvxAlphaSyntaxProvider Provider;
  TvxBaseSQLContext Ctx;
  TvxBaseSQLContext* c = &Ctx;
  void SetUp() override { Ctx.SetSyntaxProvider(&Provider); }
  void TearDown() override { Ctx.SetSyntaxProvider(nullptr); }

  // "x" followed by the clause, as a statement would place it.
  QString AfterColumn(std::unique_ptr<TastNode> clause, TSQLVavezar& v)
  {
    auto list = NewNode<TastNodeWithList>(c);
    list->Node(Col(c, "x"));
    list->Node(std::move(clause));
    v.SetNewLineText(QStringLiteral("\n"));
    return list->SimpleSQL(&v);
  }
};

TEST_F(RowLimitNodes, LimitAndOffsetStartTheirOwnLine)
{
  // Makes a new node per call, because AfterColumn moves the clause into a list that is destroyed
  // on return.
  auto limit = [&] {
    auto l = NewNode<TSQLLimitOffset>(c);
    l->SetLimitCount(5);
    l->SetLimitOffset(10);
    return l;
  };
  TSQLVavezar v(nullptr);
  EXPECT_EQ(AfterColumn(limit(), v), "x\nLimit 5 Offset 10");
  v.MainDaderFormat()->SetMainPartsFromNewLine(false);
  EXPECT_EQ(AfterColumn(limit(), v), "x Limit 5 Offset 10");

  // Main parts no longer start a new line on this builder, so the lone offset stays beside the
  // column.
  auto offset = NewNode<TSQLOffset>(c);
  offset->SetLimitOffset(7);
  EXPECT_EQ(AfterColumn(std::move(offset), v), "x Offset 7");
}

TEST_F(RowLimitNodes, PartKeywordsBreakBeforeTheExpressionAndIndentIt)
{
  TSQLVavezar v(nullptr);
  v.MainDaderFormat()->SetNewLineAfterPartKeywords(true);
  v.SetNewLineText(QStringLiteral("\n"));
  auto offset = NewNode<TSQLResultOffsetClause>(c);
  offset->SetOffset(Num(c, "20"));
  EXPECT_EQ(offset->SimpleSQL(&v), "Offset\n  20 Rows");
  auto fetch = NewNode<TSQLFetchFirstClause>(c);
  // With no count set, the clause still breaks after its keywords and writes Row Only on the
  // indented line.
  EXPECT_EQ(fetch->SimpleSQL(&v), "Fetch First\n  Row Only");
}

TEST_F(RowLimitNodes, ValuesSurviveCloning)
{
  auto limit = NewNode<TSQLOffsetLimit>(c);
  limit->SetLimitCount(5);
  limit->SetLimitOffset(10);
  auto copy = CloneNode(limit.get(), c);
  EXPECT_EQ(copy->LimitCount(), 5);
  EXPECT_EQ(copy->LimitOffset(), 10);

  auto rows = NewNode<TSQLSubDaderRowsClause>(c);
  rows->SetPercent(true);
  rows->SetWithTies(true);
  auto rowsCopy = CloneNode(rows.get(), c);
  EXPECT_TRUE(rowsCopy->Percent());
  EXPECT_TRUE(rowsCopy->WithTies());
}

// The second value of ROWS is written directly, so node events do not see it.
TEST_F(RowLimitNodes, RowsWritesItsSecondValueDirectly)
{
  auto rows = NewNode<TSQLSubDaderRowsClause>(c);
  rows->SetFirst(Num(c, "1"));
  rows->SetSecond(Num(c, "10"));
  // The setters take ownership, so the raw pointers are fetched back from the clause to compare
  // with the nodes seen by the event.
  TastNode* second = rows->Second();
  TastNode* first = rows->First();
  std::vector<TastNodeBase*> seen;
  TSQLVavezar v(nullptr);
  v.OnBeginBuildSQLForNode = [&](TSQLVavezar*, TastNodeBase* node) { seen.push_back(node); };
  EXPECT_EQ(rows->SimpleSQL(&v), "Rows 1 To 10");
  EXPECT_NE(std::find(seen.begin(), seen.end(), first), seen.end());
  EXPECT_EQ(std::find(seen.begin(), seen.end(), second), seen.end());
}

} // namespace
