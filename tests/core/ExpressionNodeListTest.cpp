/*
 * Checks that expression lists own their items and can give them up, take them back and replace
 * them, and that a cloned case expression carries its type and children along. Another test builds
 * a constant token by token. Results are mostly read back as text through Render.
 */
#include "VxTestSupport.h"

#include "ExpressionNodeTestSupport.h"
#include "fixtures/dialects/FixtureProviders.h"

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::testexpr;

namespace {

class ExpressionNodeLists : public ::testing::Test {
protected:
  fixtures::TvxAlphaSyntaxProvider Provider;
  TvxBaseSQLContext Ctx;
  TvxBaseSQLContext* c = &Ctx;
  void SetUp() override { Ctx.SetSyntaxProvider(&Provider); }
  void TearDown() override { Ctx.SetSyntaxProvider(nullptr); }
};

TEST_F(ExpressionNodeLists, ConstantIsBuiltInOneChain)
{
  auto k = NewNode<TSQLExpressionConstant>(c);
  k->Keyword("Interval").Space(3).String_("'1'").Space(3).Builtin("Day");
  k->AddSymbol("+", true, 3);
  k->AddNumber("2", true, 3);
  EXPECT_EQ(Render(k.get()), "Interval '1' Day + 2");
}

TEST_F(ExpressionNodeLists, ListOperationsOwnAndDetach)
{
  auto list = MakeList<TSQLExpressionAnd>(c, Items(Eq(c, "a", "1"), Eq(c, "b", "2"), Eq(c, "c", "3")));
  auto* and_ = static_cast<TSQLExpressionAnd*>(list.get());
  // Extract hands b = 2 to the caller and leaves a and c. Remove then drops a, b goes back in
  // front of c, and SetItems puts d = 4 where c stood.
  std::unique_ptr<TSQLExpressionItem> b = and_->Extract(1);
  ASSERT_TRUE(b);
  EXPECT_EQ(and_->GetCount(), 2);
  and_->Remove(and_->GetItems(0));
  and_->Insert(0, std::move(b));
  and_->SetItems(1, Eq(c, "d", "4"));
  EXPECT_EQ(Render(and_), "b = 2 And d = 4");
  EXPECT_EQ(and_->Extract(static_cast<TastNode*>(nullptr)), nullptr);
}

TEST_F(ExpressionNodeLists, CloneCopiesTypeAndListAndListsChildrenFirst)
{
  auto k = NewNode<TSQLExpressionCaseFunction>(c);
  k->SetSelector(Col(c, "s"));
  k->Add(NewNode<TSQLCaseFunctionItem>(c, Num(c, "1"), Num(c, "2")));
  k->SetElseExpression(Num(c, "3"));
  k->SetFieldType(5);
  k->SetFieldTypeName("Integer");

  auto copy = CloneNode(k.get(), c);
  EXPECT_EQ(copy->FieldType(), 5);
  EXPECT_EQ(copy->FieldTypeName(), "Integer");
  EXPECT_EQ(Render(copy.get()), "Case s When 1 Then 2 Else 3 End");
  // Different addresses show that the items were copied, not shared.
  EXPECT_NE(copy->GetItems(0), k->GetItems(0));

  TastNodeList children;
  copy->GetMyChildren(children);
  ASSERT_EQ(children.size(), 3u);
  // Items come first here, although the selector is written before them in the text.
  EXPECT_EQ(children[0], copy->GetItems(0));
  EXPECT_EQ(children[1], copy->Selector());
  EXPECT_EQ(children[2], copy->ElseExpression());
}

} // namespace
