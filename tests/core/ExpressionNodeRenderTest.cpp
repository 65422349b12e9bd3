/*
 * Checks the exact text written for expressions, select items, orderings, groupings, row limits
 * and windows. Small helpers build the shapes that several cases share, and each row of kCases
 * pairs a function that builds one tree with the text it must give. Two parameterised tests run
 * over the whole table: one renders the node as built, the other clones it, destroys the original
 * and renders the copies.
 */
#include "VxTestSupport.h"

#include "ExpressionNodeTestSupport.h"
#include "core/ast/TSQLGroupByList.h"
#include "core/ast/TSQLLimit.h"
#include "core/ast/TSQLSelectItem.h"
#include "core/ast/TSQLWindowClause.h"
#include "fixtures/dialects/FixtureProviders.h"

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::testexpr;

namespace {

using Builder = std::function<std::unique_ptr<TastNode>(TvxBaseSQLContext*)>;

// Build is a function and not a finished node because the table is filled at static
// initialisation, before a test has made its context. Each test calls it with its own context.
struct RenderCase {
  const char* Name;
  Builder Build;
  const char* Expected;
};

// Moves every argument into the function node, which owns it from then on. An empty list is
// allowed and gives f().
std::unique_ptr<TSQLExpressionFunction> Func(TvxBaseSQLContext* c, const QString& name,
                                             std::vector<Expr> args)
{
  auto f = NewNode<TSQLExpressionFunction>(c, Name(c, name));
  for (auto& a : args)
    f->AddArgument(std::move(a));
  return f;
}

// Works as Func does, but an empty argument list is written as a star: Agg(c, "Count", {}) gives
// Count(*). The default prefix ppAll adds no word before the arguments, while ppDistinct gives
// Count(Distinct a).
std::unique_ptr<TSQLExpressionAggregate>
Agg(TvxBaseSQLContext* c, const QString& name, std::vector<Expr> args,
    TSQLAggregateParamPrefix prefix = TSQLAggregateParamPrefix::ppAll)
{
  auto a = NewNode<TSQLExpressionAggregate>(c, Name(c, name));
  for (auto& e : args)
    a->AddArgument(std::move(e));
  a->SetParamPrefix(prefix);
  return a;
}

// Puts the whole text into the type node as a single token, so it is written just as passed.
std::unique_ptr<TSQLType> TypeNamed(TvxBaseSQLContext* c, const QString& text)
{
  auto t = NewNode<TSQLTypeStandard>(c);
  t->RequireTokens().Builtin(text);
  return t;
}

// Both defaults stay silent in the text: Sort(c, "c") gives plain c, with neither Asc nor a Nulls
// part. Descending order or an explicit null ordering adds its words after the column.
std::unique_ptr<TSQLOrderByItem> Sort(TvxBaseSQLContext* c, const QString& column,
                                      TSQLOrderByOrders order = TSQLOrderByOrders::obAsc,
                                      TSQLOrderByNullOrdering nulls = TSQLOrderByNullOrdering::obnDefault)
{
  auto item = NewNode<TSQLOrderByItem>(c, Col(c, column), order);
  item->SetNullOrdering(nulls);
  return item;
}

// T alone picks the wording, since both limit nodes take the same two numbers. Offset 10 and count
// 5 give "Limit 10, 5" for TSQLOffsetLimit and "Limit 5 Offset 10" for TSQLLimitOffset, so mind
// the order of the parameters here.
template <class T> std::unique_ptr<TastNode> Limit(TvxBaseSQLContext* c, int offset, int count)
{
  auto l = NewNode<T>(c);
  l->SetLimitOffset(offset);
  l->SetLimitCount(count);
  return l;
}

// A null count leaves the row count unset, which gives the singular "Fetch First Row Only". With a
// count of 10 the text says Rows. Without ties it ends in Only, with ties in With Ties.
std::unique_ptr<TastNode> Fetch(TvxBaseSQLContext* c, const char* count, bool percent, bool withTies)
{
  auto f = NewNode<TSQLFetchFirstClause>(c);
  if (count)
    f->SetRowCount(Num(c, QString::fromLatin1(count)));
  f->SetPercent(percent);
  f->SetWithTies(withTies);
  return f;
}

// The bounds are fixed at 1 and 10, so the flags alone make the cases differ. With both off the
// text is "Rows 1 To 10"; with both on, To turns into By and the text is "Rows 1 By 10 Percent
// With Ties".
std::unique_ptr<TastNode> Rows(TvxBaseSQLContext* c, bool percent, bool withTies)
{
  auto r = NewNode<TSQLSubDaderRowsClause>(c);
  r->SetFirst(Num(c, "1"));
  r->SetSecond(Num(c, "10"));
  r->SetPercent(percent);
  r->SetWithTies(withTies);
  return r;
}

// Gives a + 1 the alias x. The class of the alias node decides where the name goes: the equals
// form writes "x = a + 1", the other one "a + 1 x" with no As between.
std::unique_ptr<TastNode> AliasItem(TvxBaseSQLContext* c, bool equals)
{
  std::unique_ptr<TSQLAliasExpression> alias;
  auto token = NewNode<TastTokenIdentifier>(c, QStringLiteral("x"), false);
  if (equals)
    alias = NewNode<TSQLAliasEqualsExpression>(c, std::move(token));
  else
    alias = NewNode<TSQLAliasExpressionAlias>(c, std::move(token));
  return NewNode<TSQLSelectItemExpression>(c, Cmp(c, Col(c, "a"), "+", Num(c, "1")), std::move(alias));
}

// Makes gtest show the case name in its output instead of the bytes of the struct.
void PrintTo(const RenderCase& c, std::ostream* os)
{
  *os << c.Name;
}

// Names must be unique, since each one becomes part of a test name. The builders return various
// node types, which convert to the base pointer that Builder returns.
const RenderCase kCases[] = {
    {"Not", [](auto c) { return Not(c, Col(c, "x")); }, "Not x"},
    {"NotBetween",
     [](auto c) {
       auto b = NewNode<TSQLExpressionBetween>(c, Col(c, "x"), Num(c, "1"), Num(c, "2"));
       // Negation is a flag on the node, not a Not node around it, so the word lands after the
       // operand: "x Not Between 1 And 2".
       b->SetNegated(true);
       return b;
     },
     "x Not Between 1 And 2"},
    {"IsNotNull",
     [](auto c) {
       auto n = NewNode<TSQLExpressionIsNull>(c, Col(c, "x"));
       n->SetNegated(true);
       return n;
     },
     "x Is Not Null"},
    {"IsFalse", [](auto c) { return NewNode<TSQLExpressionIsFalse>(c, Col(c, "x")); }, "x Is False"},
    {"IsNullOp", [](auto c) { return NewNode<TSQLExpressionIsNullOp>(c, Col(c, "x")); }, "x IsNull"},
    {"SubStringFromFor",
     [](auto c) {
       auto s = NewNode<TSQLExpressionFunctionSubString>(c);
       // The arguments are told apart by position: the second is written after From and the third
       // after For. With two arguments, as in the next case, the For part falls away.
       s->AddArgument(Col(c, "s"));
       s->AddArgument(Num(c, "2"));
       s->AddArgument(Num(c, "3"));
       return s;
     },
     "SubString(s From 2 For 3)"},
    {"SubStringFrom",
     [](auto c) {
       auto s = NewNode<TSQLExpressionFunctionSubString>(c);
       s->AddArgument(Col(c, "s"));
       s->AddArgument(Num(c, "2"));
       return s;
     },
     "SubString(s From 2)"},
    {"CountStar", [](auto c) { return Agg(c, "Count", {}); }, "Count(*)"},
    {"CountDistinct",
     [](auto c) { return Agg(c, "Count", Items(Col(c, "a")), TSQLAggregateParamPrefix::ppDistinct); },
     "Count(Distinct a)"},
    {"AggregateOrdered",
     [](auto c) {
       auto a = Agg(c, "ListAgg", Items(Col(c, "a")));
       // The ordering belongs to the aggregate, so it is written inside the brackets, after the
       // last argument and without a comma.
       auto order = NewNode<TSQLOrderByClause>(c);
       order->Add(Sort(c, "b", TSQLOrderByOrders::obDesc));
       order->Add(Sort(c, "c"));
       a->SetOrdering(std::move(order));
       return a;
     },
     "ListAgg(a Order By b Desc, c)"},
    {"FunctionWithoutArguments", [](auto c) { return Func(c, "f", {}); }, "f()"},
    {"FunctionArguments", [](auto c) { return Func(c, "f", Items(Col(c, "a"), Num(c, "2"))); }, "f(a, 2)"},
    {"IsOfType",
     [](auto c) {
       auto t = NewNode<TSQLExpressionIsOfType>(c, Col(c, "x"));
       // This flag adds the word Type. The empty case below leaves it off and still gets its
       // brackets.
       t->SetTypeKeyword(true);
       t->Types().Add(TypeNamed(c, "t1"));
       t->Types().Add(TypeNamed(c, "t2"));
       return t;
     },
     "x Is Of Type (t1, t2)"},
    {"IsOfEmpty", [](auto c) { return NewNode<TSQLExpressionIsOfType>(c, Col(c, "x")); }, "x Is Of ()"},
    {"NotInSet",
     [](auto c) {
       auto in = NewNode<TSQLExpressionInSet>(c, Col(c, "x"));
       in->SetNegated(true);
       in->RequireValues().Add(Num(c, "1"));
       // The second call must reach the same list as the first, or one of the two numbers would be
       // missing from the text.
       in->RequireValues().Add(Num(c, "2"));
       return in;
     },
     "x Not In (1, 2)"},
    {"LikeEscape",
     [](auto c) {
       auto like = NewNode<TSQLExpressionLikeTemplate>(c, Col(c, "x"));
       auto pattern = NewNode<TSQLExpressionConstant>(c);
       pattern->String_("'a%'");
       like->SetPattern(std::move(pattern));
       // The token's text carries its own quotes and is written as it stands.
       like->SetEscape(NewNode<TastTokenString>(c, "'!'"));
       like->SetNegated(true);
       return like;
     },
     "x Not Like 'a%' Escape '!'"},
    {"IsDistinctFrom",
     [](auto c) {
       auto d = NewNode<TSQLExpressionIsDistinctFrom>(c, Col(c, "x"));
       d->SetOther(Col(c, "y"));
       return d;
     },
     "x Is Distinct From y"},
    {"Cast",
     [](auto c) {
       auto cast = NewNode<TSQLExpressionCast>(c, Col(c, "x"));
       cast->SetTargetType(TypeNamed(c, "Integer"));
       return cast;
     },
     "Cast(x As Integer)"},
    {"CastOperator",
     [](auto c) {
       auto cast = NewNode<TSQLExpressionCastOperator>(c, Col(c, "x"));
       cast->SetTargetType(TypeNamed(c, "Text"));
       return cast;
     },
     "x::Text"},
    {"Case",
     [](auto c) {
       auto k = NewNode<TSQLExpressionCaseFunction>(c);
       // With no selector set, the When part holds a whole condition, and nothing is written
       // between Case and When.
       k->Add(NewNode<TSQLCaseFunctionItem>(c, Eq(c, "a", "1"), Num(c, "2")));
       k->SetElseExpression(Num(c, "3"));
       return k;
     },
     "Case When a = 1 Then 2 Else 3 End"},
    {"PrefixOperator", [](auto c) { return NewNode<TSQLExpressionOperatorPrefix>(c, Col(c, "x"), "-"); },
     "-x"},
    {"AnySubquery",
     [](auto c) {
       auto any = NewNode<TSQLExpressionCompWithSetExpression>(c);
       any->SetQuantifier(TSQLCompareWithSet::cwsAny);
       any->SetExpression(Col(c, "arr"));
       return any;
     },
     "Any(arr)"},
    {"FieldSelectionStar", [](auto c) { return NewNode<TSQLExpressionFieldSelection>(c, Col(c, "r")); },
     "r.*"},
    {"AndOrDirect", [](auto c) { return Or(c, Eq(c, "a", "1"), And(c, Eq(c, "b", "2"), Eq(c, "c", "3"))); },
     "a = 1 Or b = 2 And c = 3"},
    // Select list, ordering, grouping
    {"EqualsAlias", [](auto c) { return AliasItem(c, true); }, "x = a + 1"},
    {"AliasWithoutAs", [](auto c) { return AliasItem(c, false); }, "a + 1 x"},
    {"OrderByNullsLast",
     [](auto c) {
       auto order = NewNode<TSQLOrderByClause>(c);
       order->Add(Sort(c, "a", TSQLOrderByOrders::obAsc, TSQLOrderByNullOrdering::obnNullsLast));
       order->Add(Sort(c, "b", TSQLOrderByOrders::obDesc, TSQLOrderByNullOrdering::obnNullsFirst));
       order->Add(Sort(c, "c"));
       return order;
     },
     "a Nulls Last, b Desc Nulls First, c"},
    {"GroupByStar",
     [](auto c) {
       auto g = NewNode<TSQLGroupByList>(c);
       // The star stands for the whole list here, so no items are added.
       g->SetStar(true);
       return g;
     },
     "*"},
    {"GroupByRollup",
     [](auto c) {
       auto g = NewNode<TSQLGroupByList>(c);
       // The type wraps the items in Rollup( ), and the list breaks the line after its comma,
       // hence the newline in the expected text.
       g->SetGroupByType(TSQLGroupByType::gbtRollup);
       g->Add(Col(c, "a"));
       g->Add(Col(c, "b"));
       return g;
     },
     "Rollup(a,\nb)"},
    // Row limits and windows
    {"OffsetLimit", [](auto c) { return Limit<TSQLOffsetLimit>(c, 10, 5); }, "Limit 10, 5"},
    {"LimitOffset", [](auto c) { return Limit<TSQLLimitOffset>(c, 10, 5); }, "Limit 5 Offset 10"},
    {"FetchFirstRowOnly", [](auto c) { return Fetch(c, nullptr, false, false); }, "Fetch First Row Only"},
    {"FetchFirstPercentWithTies", [](auto c) { return Fetch(c, "10", true, true); },
     "Fetch First 10 Percent Rows With Ties"},
    {"FetchFirstRowsOnly", [](auto c) { return Fetch(c, "10", false, false); }, "Fetch First 10 Rows Only"},
    {"RowsTo", [](auto c) { return Rows(c, false, false); }, "Rows 1 To 10"},
    {"RowsByPercent", [](auto c) { return Rows(c, true, true); }, "Rows 1 By 10 Percent With Ties"},
    {"TopStartAtWithTies",
     [](auto c) {
       auto t = NewNode<TSQLSubDaderTopRows>(c);
       t->SetRowCount(Num(c, "5"));
       t->SetStartAt(Num(c, "3"));
       // Ties are a child node in this clause, not a flag as in Fetch and Rows.
       t->SetWithTiesMarker(NewNode<TSQLSubDaderTopWithTies>(c));
       return t;
     },
     "Top 5 Start At 3 With Ties"},
    {"TopPercentSkipsStartAt",
     [](auto c) {
       auto t = NewNode<TSQLSubDaderTopPercent>(c);
       t->SetRowCount(Num(c, "5"));
       // The start is set but must not show up: the percent form leaves it out, where the rows
       // form above writes "Start At 3".
       t->SetStartAt(Num(c, "3"));
       return t;
     },
     "Top 5 Percent"},
    {"FirstWithoutCountDropsSkip",
     [](auto c) {
       auto f = NewNode<TSQLSubDaderFirstSkipClause>(c);
       // A skip without a first count is left out, so the text is just "First". The next case sets
       // both and gets both.
       f->SetSkip(Num(c, "3"));
       return f;
     },
     "First"},
    {"FirstSkip",
     [](auto c) {
       auto f = NewNode<TSQLSubDaderFirstSkipClause>(c);
       f->SetFirstCount(Num(c, "5"));
       f->SetSkip(Num(c, "3"));
       return f;
     },
     "First 5 Skip 3"},
    {"OffsetRows",
     [](auto c) {
       auto o = NewNode<TSQLResultOffsetClause>(c);
       o->SetOffset(Num(c, "20"));
       return o;
     },
     "Offset 20 Rows"},
    {"Window",
     [](auto c) {
       auto w = NewNode<TSQLWindowClause>(c);
       for (const char* name : {"w1", "w2"}) {
         // Each window needs an item and a definition of its own, because both are moved into
         // their owners.
         auto item = NewNode<TSQLWindowItem>(c);
         item->SetWindowName(NewNode<TastTokenIdentifier>(c, QString::fromLatin1(name), false));
         auto definition = NewNode<TastNodeWithList>(c);
         // Holds the bare words "Order By a"; the brackets and the As around them come from the
         // window item.
         definition->Keyword("Order").Space(3).Keyword("By").Space(3).Node(Col(c, "a"));
         item->SetWindowDefinition(std::move(definition));
         w->Add(std::move(item));
       }
       return w;
     },
     "w1 As (Order By a), w2 As (Order By a)"},
};

class ExpressionNodeRender : public ::testing::TestWithParam<RenderCase> {
protected:
  // Declared before Ctx so that it outlives the context pointing at it.
  fixtures::TvxAlphaSyntaxProvider Provider;
  TvxBaseSQLContext Ctx;
  void SetUp() override { Ctx.SetSyntaxProvider(&Provider); }
  void TearDown() override { Ctx.SetSyntaxProvider(nullptr); }
};

TEST_P(ExpressionNodeRender, WritesExactText)
{
  // The node is built after SetUp has run, so the context already has its provider.
  auto node = GetParam().Build(&Ctx);
  EXPECT_EQ(Render(node.get()), QString::fromUtf8(GetParam().Expected));
}

// A clone writes the same text and lives on after its original is gone.
TEST_P(ExpressionNodeRender, CloneIsEqualAndIndependent)
{
  auto node = GetParam().Build(&Ctx);
  auto clone = CloneNode(node.get(), &Ctx);
  // Stops here if the clone is of another class, as equal text would then prove little.
  ASSERT_EQ(clone->NodeClass(), node->NodeClass());
  std::unique_ptr<TSQLExpressionItem> typed;
  // Expressions have a second way to be copied, through their own Clone, and both ways must agree.
  // For other nodes the cast gives null, typed stays empty and the last check is skipped.
  if (auto* expression = dynamic_cast<TSQLExpressionItem*>(node.get()))
    typed = expression->Clone(&Ctx);
  // Both copies must stand alone from here on. A child still shared with the original would be
  // gone by the time they are rendered.
  node.reset();
  EXPECT_EQ(Render(clone.get()), QString::fromUtf8(GetParam().Expected));
  if (typed) {
    EXPECT_EQ(Render(typed.get()), QString::fromUtf8(GetParam().Expected));
  }
}

// The last argument names each test after its case, as in
// Nodes/ExpressionNodeRender.WritesExactText/CountStar, so a single row can be picked with a
// filter.
INSTANTIATE_TEST_SUITE_P(Nodes, ExpressionNodeRender, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
