/*
 * Checks how condition trees are written as text and which nodes count as logical values. The
 * trees are built by hand, in a context that gets its syntax provider before each test and loses
 * it afterwards. Render writes a tree directly, while RenderCondition also lays it out with line
 * breaks and group brackets. A table of trees feeds one parameterised test that compares both
 * texts.
 */
#include "VxTestSupport.h"

#include "ExpressionNodeTestSupport.h"
#include "fixtures/dialects/FixtureProviders.h"

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::testexpr;

namespace {

class ExpressionNodeCondition : public ::testing::Test {
protected:
  // Declared ahead of Ctx, so it is destroyed after the context that was given its address.
  fixtures::TvxAlphaSyntaxProvider Provider;
  TvxBaseSQLContext Ctx;
  TvxBaseSQLContext* c = &Ctx;
  void SetUp() override { Ctx.SetSyntaxProvider(&Provider); }
  void TearDown() override { Ctx.SetSyntaxProvider(nullptr); }
};

TEST_F(ExpressionNodeCondition, OrOfAndBreaksAfterOrAndBracketsTheGroup)
{
  auto e = Or(c, Eq(c, "a", "1"), And(c, Eq(c, "b", "2"), Eq(c, "c", "3")));
  EXPECT_EQ(RenderCondition(e.get()), "a = 1 Or\n(b = 2 And c = 3)");

  TSQLVavezar v(nullptr);
  // With the option off the And group loses its brackets but not its meaning, since And binds
  // tighter than Or. The break after Or stays.
  v.SetParenthesizeANDGroups(false);
  EXPECT_EQ(RenderCondition(e.get(), v), "a = 1 Or\nb = 2 And c = 3");
}

TEST_F(ExpressionNodeCondition, SingleCriterionBracketsTopLevelItemsOnly)
{
  TSQLVavezar v(nullptr);
  v.SetParenthesizeSingleCriterion(true);
  auto e = And(c, Eq(c, "a", "1"), Eq(c, "b", "2"));
  EXPECT_EQ(RenderCondition(e.get(), v), "(a = 1) And (b = 2)");

  // A single-item AND at the root is that item alone, never bracketed.
  auto single = And(c, Eq(c, "a", "1"));
  EXPECT_EQ(RenderCondition(single.get(), v), "a = 1");
  EXPECT_EQ(RenderCondition(single.get()), "a = 1");
}

TEST_F(ExpressionNodeCondition, BracketNodeIsWrittenOnce)
{
  // The Or already sits in a bracket node, so precedence brackets on top of it would give ((a = 1
  // Or b = 2)).
  auto e = And(c, Eq(c, "x", "1"), Br(c, Or(c, Eq(c, "a", "1"), Eq(c, "b", "2"))));
  EXPECT_EQ(RenderCondition(e.get()), "x = 1 And (a = 1 Or b = 2)");
  EXPECT_EQ(Render(e.get()), "x = 1 And (a = 1 Or b = 2)");
}

// Trees without bracket nodes, as condition rewrites build them, keep their
// meaning in both kinds of writing.
struct PrecedenceCase {
  // Becomes part of the test's name, so it must be unique and hold just letters, digits or
  // underscores.
  const char* Name;
  std::function<Expr(TvxBaseSQLContext*)> Build;
  // Expected from Render, which brackets where precedence would otherwise change the meaning.
  const char* Direct;
  // Expected from RenderCondition, which may add breaks and brackets for layout.
  const char* Layout;
};

// gtest finds this overload by the argument's type and prints the name instead of the raw bytes of
// the struct.
void PrintTo(const PrecedenceCase& p, std::ostream* os)
{
  *os << p.Name;
}

const PrecedenceCase kPrecedence[] = {
    {"OrInsideAnd", [](auto c) { return And(c, Eq(c, "a", "1"), Or(c, Eq(c, "b", "2"), Eq(c, "c", "3"))); },
     "a = 1 And (b = 2 Or c = 3)", "a = 1 And (b = 2 Or c = 3)"},
    {"NotOverAnd", [](auto c) { return Not(c, And(c, Eq(c, "b", "2"), Eq(c, "c", "3"))); },
     "Not (b = 2 And c = 3)", "Not (b = 2 And c = 3)"},
    {"NotOverOr", [](auto c) { return Not(c, Or(c, Eq(c, "b", "2"), Eq(c, "c", "3"))); },
     "Not (b = 2 Or c = 3)", "Not (b = 2 Or c = 3)"},
    {"NotOverSingleItemList", [](auto c) { return Not(c, And(c, Eq(c, "b", "2"))); }, "Not b = 2",
     "Not b = 2"},
    // x = 1 OR NOT (a = 1 OR b = 2 AND c = 3) after De Morgan: the OR sits in an
    // AND that the layout already bracketed.
    {"DeMorganResult",
     [](auto c) {
       // The inner Or needs brackets in both texts, because And binds tighter. The layout also
       // brackets the whole And group, and that outer pair must not make it drop the inner one.
       return Or(c, Eq(c, "x", "1"),
                 And(c, Not(c, Eq(c, "a", "1")), Or(c, Not(c, Eq(c, "b", "2")), Not(c, Eq(c, "c", "3")))));
     },
     "x = 1 Or Not a = 1 And (Not b = 2 Or Not c = 3)", "x = 1 Or\n(Not a = 1 And (Not b = 2 Or Not c = 3))"},
    {"OrWrappedInSingleItemAnd",
     [](auto c) { return And(c, Eq(c, "x", "1"), And(c, Or(c, Eq(c, "a", "1"), Eq(c, "b", "2")))); },
     "x = 1 And (a = 1 Or b = 2)", "x = 1 And (a = 1 Or b = 2)"},
    {"AndInsideOrNeedsNone",
     [](auto c) { return Or(c, And(c, Eq(c, "a", "1"), Eq(c, "b", "2")), Eq(c, "c", "3")); },
     "a = 1 And b = 2 Or c = 3", "(a = 1 And b = 2) Or\nc = 3"},
};

class ExpressionNodePrecedenceTest : public ::testing::TestWithParam<PrecedenceCase> {
protected:
  fixtures::TvxAlphaSyntaxProvider Provider;
  TvxBaseSQLContext Ctx;
  void SetUp() override { Ctx.SetSyntaxProvider(&Provider); }
  void TearDown() override { Ctx.SetSyntaxProvider(nullptr); }
};

TEST_P(ExpressionNodePrecedenceTest, KeepsMeaning)
{
  auto e = GetParam().Build(&Ctx);
  EXPECT_EQ(Render(e.get()), QString::fromUtf8(GetParam().Direct));
  EXPECT_EQ(RenderCondition(e.get()), QString::fromUtf8(GetParam().Layout));
}

INSTANTIATE_TEST_SUITE_P(Trees, ExpressionNodePrecedenceTest, ::testing::ValuesIn(kPrecedence),
                         [](const auto& info) { return std::string(info.param.Name); });

// A provider whose comparison list also holds "+".
class TPlusComparesProvider : public fixtures::TvxAlphaSyntaxProvider {
public:
  // The base fills the list first, so its own operators stay valid beside the added one.
  void GetComparisonOperators(QStringList& strings) const override
  {
    fixtures::TvxAlphaSyntaxProvider::GetComparisonOperators(strings);
    strings << QStringLiteral("+");
  }
};

TEST_F(ExpressionNodeCondition, LogicalValues)
{
  EXPECT_TRUE(Eq(c, "a", "1")->IsLogical());
  auto plus = Cmp(c, Col(c, "a"), "+", Num(c, "1"));
  // The fixture's provider does not list + as a comparison, so a + 1 is a plain value.
  EXPECT_FALSE(plus->IsLogical());
  EXPECT_TRUE(Br(c, Eq(c, "a", "1"))->IsLogical());
  EXPECT_FALSE(NewNode<TSQLExpressionBrackets>(c)->IsLogical());
  EXPECT_TRUE(Not(c, Col(c, "x"))->IsLogical());
  EXPECT_TRUE(NewNode<TSQLExpressionExists>(c)->IsLogical());
  EXPECT_FALSE(NewNode<TSQLExpressionCompWithSubDader>(c)->IsLogical());
  EXPECT_FALSE(NewNode<TSQLExpressionFunction>(c)->IsLogical());

  TPlusComparesProvider other;
  // The same node now answers differently: the operator is looked up in the context's current
  // provider, not settled when the node is built.
  Ctx.SetSyntaxProvider(&other);
  EXPECT_TRUE(plus->IsLogical());
  // other dies at the end of this body, before TearDown runs, so the context must let go of it
  // here.
  Ctx.SetSyntaxProvider(&Provider);
}

} // namespace
