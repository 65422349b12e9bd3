/*
 * Builds FROM clauses node by node and compares the SQL written for them: comma lists, joins,
 * nested groups, derived tables, functions and variables. The fixture joins a context to a
 * provider whose answers each test can switch, and those answers combine with the builder's
 * options to decide keywords, brackets and line breaks. Some tests also check child order, the
 * independence of clones and what happens to a reference when its target is freed.
 */
#include "VxTestSupport.h"

#include "StatementNodeTestSupport.h"
#include "core/base/VxException.h"
#include "fixtures/dialects/FixtureProviders.h"

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::teststmt;

namespace {

// A dialect whose answers about joins and procedures the test sets.
class TJoinProvider : public fixtures::TvxAlphaSyntaxProvider {
public:
  // Plain fields that the overrides below read on each call, so a test can change an answer
  // between two renderings of the same tree.
  bool InnerMandatory = false;
  bool OuterMandatory = false;
  bool EmptyBrackets = true;
  bool ComplexJoinBrackets = false;
  bool IsInnerKeywordInLinksMandatory() const override { return InnerMandatory; }
  bool IsOuterKeywordInLinksMandatory() const override { return OuterMandatory; }
  bool IsSupportEmptyBracketsInStoredProcs() const override { return EmptyBrackets; }
  bool IsBracketsInComplexJoinMandatory() const override { return ComplexJoinBrackets; }
};

class FromSourceNodes : public ::testing::Test {
protected:
  // Declared before the context, so it is destroyed after it; the context only points at this
  // object.
  TJoinProvider Provider;
  TvxBaseSQLContext Ctx;
  TvxBaseSQLContext* c = &Ctx;
  void SetUp() override { Ctx.SetSyntaxProvider(&Provider); }
  // Runs once the test body's own nodes are gone, and detaches the provider before either member
  // is destroyed.
  void TearDown() override { Ctx.SetSyntaxProvider(nullptr); }

  // Makes a table source that carries a join kind but no condition; a caller that wants an On part
  // sets it afterwards. The flag tells whether the optional word Inner or Outer counts as present
  // in the source text.
  template <class Kind> std::unique_ptr<TSQLFromObject> Joined(const QString& table, bool withKeyword)
  {
    auto source = Table(c, table);
    auto kind = NewNode<Kind>(c);
    kind->SetWithKeyword(withKeyword);
    source->SetJoinKind(std::move(kind));
    return source;
  }

  // SELECT * FROM a, b JOIN c ON a.x = c.y
  std::unique_ptr<TSQLSubDaderSelectExpression> CommaAndJoin()
  {
    auto from = NewNode<TSQLFromClause>(c);
    from->Add(Table(c, "a"));
    // No join kind is set on b, and that is what makes it follow a comma, whereas c gets one below
    // and is written with Join.
    from->Add(Table(c, "b"));
    auto joined = Joined<TSQLJoinKindInner>("c", false);
    joined->SetJoinCondition(Cmp(c, ColExpr(c, "a.x"), "=", ColExpr(c, "c.y")));
    from->Add(std::move(joined));
    auto select = NewNode<TSQLSubDaderSelectExpression>(c);
    auto items = NewNode<TSQLSelectItems>(c);
    items->Add(NewNode<TSQLSelectItemAllColumns>(c));
    select->SetSelectItems(std::move(items));
    select->SetFromClause(std::move(from));
    return select;
  }
};

TEST_F(FromSourceNodes, JoinListLayout)
{
  auto select = CommaAndJoin();
  // The default layout breaks after the comma and before Join, but keeps the On condition on the
  // line of its table.
  EXPECT_EQ(Render(select.get()), "Select *\nFrom a,\n  b\n  Join c On a.x = c.y");

  struct Row {
    bool AfterDatasource, AfterJoin, BeforeComma, BeforeJoinExpression;
    const char* Expected;
  };
  // With all four flags off the clause stays on one line. In the last row NewLineAfterJoin acts
  // after the comma as well as after the word Join, and the condition moves to a line of its own
  // with a deeper indent.
  const Row rows[] = {
      {true, false, true, false, "Select *\nFrom a\n  , b\n  Join c On a.x = c.y"},
      {false, false, false, false, "Select *\nFrom a, b Join c On a.x = c.y"},
      {false, true, false, true, "Select *\nFrom a,\n  b Join\n  c\n    On a.x = c.y"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Expected);
    // A new builder for each row starts from the default options, so flags set for one row cannot
    // leak into the next.
    TSQLVavezar v;
    TSQLVavezarFromClauseFormat* f = v.MainDaderFormat()->FromClauseFormat();
    f->SetNewLineAfterDatasource(row.AfterDatasource);
    f->SetNewLineAfterJoin(row.AfterJoin);
    f->SetNewLineBeforeComma(row.BeforeComma);
    f->SetNewLineBeforeJoinExpression(row.BeforeJoinExpression);
    EXPECT_EQ(RenderWith(select.get(), v), row.Expected);
  }
}

TEST_F(FromSourceNodes, NestedGroupIsBracketedWithItsOwnConditions)
{
  // The group holds b and c with their own join, and is itself the right side of a join to a. It
  // therefore has two conditions: the inner one belongs to c, the outer one to the group.
  auto group = NewNode<TSQLFromGroup>(c);
  group->Add(Table(c, "b"));
  auto inner = Joined<TSQLJoinKindLeft>("c", false);
  inner->SetJoinCondition(And(c, EqCol(c, "b.k", "1"), EqCol(c, "c.k", "2")));
  group->Add(std::move(inner));
  group->SetJoinKind(NewNode<TSQLJoinKindRight>(c));
  group->SetJoinCondition(EqCol(c, "a.k", "3"));

  auto from = NewNode<TSQLFromClause>(c);
  from->Add(Table(c, "a", "x"));
  from->Add(std::move(group));
  TSQLVavezar v;
  // Keeps the clause on one line, so the expected texts differ only in their brackets.
  v.MainDaderFormat()->FromClauseFormat()->SetNewLineAfterDatasource(false);
  EXPECT_EQ(RenderWith(from.get(), v), "a x Right Join (b Left Join c On b.k = 1 And c.k = 2) On a.k = 3");

  // Only the And of two comparisons gains brackets; the single comparison a.k = 3 stays bare under
  // the same setting.
  Provider.ComplexJoinBrackets = true;
  EXPECT_EQ(RenderWith(from.get(), v), "a x Right Join (b Left Join c On (b.k = 1 And c.k = 2)) On a.k = 3");

  // Items are children after the source's own, and clones are independent.
  TastNodeList children;
  from->GetItems(1)->GetMyChildren(children);
  // The group's join kind is at 0, one more child of its own follows, and the sources b and c take
  // positions 2 and 3. Code that walks children by position depends on this order.
  ASSERT_EQ(children.size(), 4u);
  EXPECT_EQ(children[0], from->GetItems(1)->JoinKind());
  EXPECT_EQ(children[2], static_cast<TSQLFromGroup*>(from->GetItems(1))->GetItems(0));
  auto copy = CloneNode(from.get(), c);
  const QString text = RenderWith(from.get(), v);
  // The original is freed before the copy is rendered, so a copy that still shared nodes with it
  // would not survive this step.
  from.reset();
  EXPECT_EQ(RenderWith(copy.get(), v), text);
}

// The optional word is printed when the dialect demands it, when the mode is skPrintAlways, or
// when the mode is skDontCare and the node was marked as having it.
TEST_F(FromSourceNodes, InnerAndOuterKeywordRule)
{
  using M = TvxSkipKeywordMode;
  struct Row {
    bool Parsed;
    M Mode;
    bool Mandatory;
    const char* Inner;
    const char* Left;
  };
  // Row two shows skDontCare following the node's own flag, row three shows the skip mode
  // overriding that flag, and row five shows the dialect's demand overriding the skip mode.
  const Row rows[] = {
      {false, M::skDontCare, false, "Join", "Left Join"},
      {true, M::skDontCare, false, "Inner Join", "Left Outer Join"},
      {true, M::skSkipIfPossible, false, "Join", "Left Join"},
      {false, M::skPrintAlways, false, "Inner Join", "Left Outer Join"},
      {true, M::skSkipIfPossible, true, "Inner Join", "Left Outer Join"},
      {false, M::skDontCare, true, "Inner Join", "Left Outer Join"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Inner);
    Provider.InnerMandatory = Provider.OuterMandatory = row.Mandatory;
    TSQLVavezar v;
    v.SetInnerKeywordInLinks(row.Mode);
    v.SetOuterKeywordInLinks(row.Mode);
    auto inner = NewNode<TSQLJoinKindInner>(c);
    inner->SetWithKeyword(row.Parsed);
    auto left = NewNode<TSQLJoinKindLeft>(c);
    left->SetWithKeyword(row.Parsed);
    EXPECT_EQ(RenderWith(inner.get(), v), row.Inner);
    EXPECT_EQ(RenderWith(left.get(), v), row.Left);
    // A clone has to carry the keyword flag; without it the second row would give Left Join
    // instead of Left Outer Join.
    EXPECT_EQ(RenderWith(CloneNode(left.get(), c).get(), v), row.Left);
  }

  // The loop ends with both answers true, which would print Outer in the kinds checked below.
  Provider.InnerMandatory = Provider.OuterMandatory = false;
  TSQLVavezar v;
  EXPECT_EQ(RenderWith(NewNode<TSQLJoinKindCross>(c).get(), v), "Cross Join");
  EXPECT_EQ(RenderWith(NewNode<TSQLJoinKindRight>(c).get(), v), "Right Join");
  EXPECT_EQ(RenderWith(NewNode<TSQLJoinKindFull>(c).get(), v), "Full Join");
  // A full join counts as outer on both sides, a left join only on the left, and an inner join on
  // neither.
  EXPECT_TRUE(NewNode<TSQLJoinKindFull>(c)->IsLeftOuter());
  EXPECT_TRUE(NewNode<TSQLJoinKindFull>(c)->IsRightOuter());
  EXPECT_FALSE(NewNode<TSQLJoinKindLeft>(c)->IsRightOuter());
  EXPECT_FALSE(NewNode<TSQLJoinKindInner>(c)->IsLeftOuter());
}

TEST_F(FromSourceNodes, DerivedTablesFunctionsVariablesAndFragments)
{
  auto statement = NewNode<TSQLSubSelectStatement>(c);
  statement->Add(Select(c, {"a", "b"}, "t"));
  auto derived = NewNode<TSQLFromDader>(c, std::move(statement));
  derived->SetAlias(Alias(c, "d"));
  auto names = NewNode<TastAliasExpressionsList>(c);
  names->Add(NewNode<TSQLAliasExpression>(c, Id(c, "x")));
  names->Add(NewNode<TSQLAliasExpression>(c, Id(c, "y")));
  // The column names are written in brackets after the alias, giving d(x, y).
  derived->SetColumnNames(std::move(names));
  EXPECT_EQ(Render(derived.get()), "(Select a,\n  b\nFrom t) d(x, y)");
  TSQLVavezar v;
  EXPECT_TRUE(derived->BuildColumnPrefix(&v, v.MainDaderFormat()));
  derived->SetAlias(nullptr);
  v.BeginBuild();
  // Without an alias there is nothing to qualify a column with: the call returns false, and the
  // empty result proves that it wrote no stray dot.
  EXPECT_FALSE(derived->BuildColumnPrefix(&v, v.MainDaderFormat()));
  v.EndBuild();
  EXPECT_EQ(v.GetResult(), "");

  auto function = NewNode<TSQLFromFunction>(c, ObjName(c, "s.f"));
  EXPECT_EQ(Render(function.get()), "s.f()");
  // The dialect's answer matters only while the function has no parameters. The setting stays
  // false below, yet s.f(1, k) keeps its brackets.
  Provider.EmptyBrackets = false;
  EXPECT_EQ(Render(function.get()), "s.f");
  auto params = NewNode<TastNodeWithList>(c);
  params->Add(Num(c, "1"));
  params->Add(Col(c, "k"));
  function->SetParameters(std::move(params));
  function->SetAlias(Alias(c, "r"));
  EXPECT_EQ(Render(function.get()), "s.f(1, k) r");
  // The three texts are nested: the name alone, the name with its parameters, and, from Render,
  // the whole source with its alias r.
  EXPECT_EQ(function->GetFunctionNameExpression(&v), "s.f");
  EXPECT_EQ(function->GetSimpleExpression(&v), "s.f(1, k)");

  auto variable = NewNode<TSQLFromVariable>(c);
  auto name = NewNode<TSQLExpressionConstant>(c);
  // The constant is put together from parts in call order, so the symbol has to come before the
  // identifier to give @tv.
  name->Symbol("@").Identifier("tv");
  variable->SetVariable(std::move(name));
  variable->SetAlias(Alias(c, "v"));
  EXPECT_EQ(Render(variable.get()), "@tv v");

  auto fragment = NewNode<TSQLFromNodesList>(c);
  EXPECT_EQ(Render(fragment.get()), "");

  // The base class has no expression of its own.
  EXPECT_THROW(Render(NewNode<TSQLFromSource>(c).get()), EInvalidOperation);
}

// The source refers to the item without owning it. Freeing the item must reset the reference, or
// the source would be left with a dangling pointer.
TEST_F(FromSourceNodes, FreedCommonTableExpressionClearsTheReference)
{
  auto item = NewNode<TSQLWithClauseItem>(c);
  auto source = Table(c, "w");
  source->SetCteItem(item.get());
  EXPECT_EQ(source->CteItem(), item.get());
  // Copies are bound again by the fix-up pass.
  EXPECT_EQ(CloneNode(source.get(), c)->CteItem(), nullptr);
  item.reset();
  EXPECT_EQ(source->CteItem(), nullptr);
}

} // namespace
