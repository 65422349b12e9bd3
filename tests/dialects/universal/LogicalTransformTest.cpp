#include "VxTestSupport.h"

#include "core/ast/TSQLExpressionFunctions.h"
#include "core/ast/TSQLExpressionLogical.h"
#include "core/ast/TSQLExpressionOperators.h"
#include "core/ast/VxLogicalTransforms.h"
#include "core/builder/TSQLVavezar.h"
#include "core/builder/TSQLVavezarSelectFormat.h"
#include "core/context/TvxBaseSQLContext.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"

#include <gtest/gtest.h>

#include <map>

using namespace vx;

namespace {

using UExpr = std::unique_ptr<TSQLExpressionItem>;

class LogicalTransform : public ::testing::Test {
protected:
  LogicalTransform() { Context.SetSyntaxProvider(&Provider); }

  UExpr Parse(const QString& text)
  {
    QStringList errors;
    UExpr e = Context.ParseLogicalExpression(text, true, false, &errors);
    EXPECT_TRUE(e) << text.toStdString() << ": " << errors.join(' ').toStdString();
    return e;
  }
  QString Text(TSQLExpressionItem* e)
  {
    return e ? e->SimpleSQL(Context.SQLVavezarExpressionForServer()) : "<null>";
  }
  // The condition layout of a WHERE clause on one line.
  QString Layout(TSQLExpressionItem* e)
  {
    TSQLVavezar* v = Context.SQLVavezarExpressionForServer();
    v->BeginBuild();
    e->BuildSQLCosmetic(v, v->MainDaderFormat(), v->MainDaderFormat()->WhereFormat(), 0, false);
    v->EndBuild();
    return v->GetResult();
  }

  // Both the one-line text and the condition layout of written parse back to a
  // condition true exactly when meaning is, for every truth value of its criteria.
  void ExpectWrittenWithMeaningOf(TSQLExpressionItem* written, TSQLExpressionItem* meaning);

  TvxUniversalSyntaxProvider Provider;
  TvxBaseSQLContext Context;
};

// The truth value of a condition whose criteria are atoms such as a = 1, each
// looked up by its text; brackets and lists of any shape are evaluated.
class Evaluator {
public:
  Evaluator(std::function<QString(TSQLExpressionItem*)> text) : FText(std::move(text)) {}

  void CollectAtoms(TSQLExpressionItem* e, QStringList& atoms)
  {
    e = ExpressionRemoveBrackets(e);
    if (auto* n = dynamic_cast<TSQLExpressionNot*>(e))
      return CollectAtoms(n->Operand(), atoms);
    if (auto* l = dynamic_cast<TSQLExpressionLogicalCollection*>(e)) {
      for (int i = 0; i < l->GetCount(); ++i)
        CollectAtoms(l->GetItems(i), atoms);
      return;
    }
    const QString t = FText(e);
    if (!atoms.contains(t))
      atoms.append(t);
  }

  bool Eval(TSQLExpressionItem* e, const std::map<QString, bool>& values)
  {
    e = ExpressionRemoveBrackets(e);
    if (auto* n = dynamic_cast<TSQLExpressionNot*>(e))
      return !Eval(n->Operand(), values);
    if (auto* l = dynamic_cast<TSQLExpressionLogicalCollection*>(e)) {
      const bool isAnd = dynamic_cast<TSQLExpressionAnd*>(l) != nullptr;
      bool r = isAnd;
      for (int i = 0; i < l->GetCount(); ++i)
        r = isAnd ? (r && Eval(l->GetItems(i), values)) : (r || Eval(l->GetItems(i), values));
      return r;
    }
    return values.at(FText(e));
  }

private:
  std::function<QString(TSQLExpressionItem*)> FText;
};

void LogicalTransform::ExpectWrittenWithMeaningOf(TSQLExpressionItem* written, TSQLExpressionItem* meaning)
{
  Evaluator ev([this](TSQLExpressionItem* e) { return Text(e); });
  QStringList atoms;
  ev.CollectAtoms(meaning, atoms);
  ASSERT_LE(atoms.size(), 10);
  for (const QString& text : {Text(written), Layout(written)}) {
    SCOPED_TRACE(text.toStdString());
    UExpr back = Parse(text);
    ASSERT_TRUE(back);
    for (int bits = 0; bits < (1 << atoms.size()); ++bits) {
      std::map<QString, bool> values;
      for (int i = 0; i < atoms.size(); ++i)
        values[atoms[i]] = (bits >> i) & 1;
      ASSERT_EQ(ev.Eval(back.get(), values), ev.Eval(meaning, values)) << "assignment " << bits;
    }
  }
}

struct SimplifyCase {
  const char* Input;
  const char* Expected; // one-line text of the simplified tree; "<null>" for none
  const char* Class;    // class of the result
};

const SimplifyCase kSimplify[] = {
    {"NOT NOT a = 1", "a = 1", "TSQLExpressionOperatorBinary"},
    {"NOT (NOT (a = 1))", "a = 1", "TSQLExpressionOperatorBinary"},
    {"NOT (a = 1 AND b = 2)", "Not a = 1 Or Not b = 2", "TSQLExpressionOr"},
    {"NOT (a = 1 OR b = 2)", "Not a = 1 And Not b = 2", "TSQLExpressionAnd"},
    {"a = 1 AND (b = 2 AND c = 3)", "a = 1 And b = 2 And c = 3", "TSQLExpressionAnd"},
    {"(a = 1 OR b = 2) AND c = 3", "(a = 1 Or b = 2) And c = 3", "TSQLExpressionAnd"},
    {"(a = 1 AND b = 2) OR c = 3", "a = 1 And b = 2 Or c = 3", "TSQLExpressionOr"},
    {"a = 1 OR (b = 2 OR (c = 3))", "a = 1 Or b = 2 Or c = 3", "TSQLExpressionOr"},
    {"((a = 1)) AND ((b = 2))", "a = 1 And b = 2", "TSQLExpressionAnd"},
    {"a = 1", "a = 1", "TSQLExpressionOperatorBinary"},
    {"(a = 1)", "(a = 1)", "TSQLExpressionBrackets"},
    // An OR that De Morgan leaves inside an AND has no bracket node, yet is
    // written in brackets.
    {"x = 1 OR NOT (a = 1 OR b = 2 AND c = 3)", "x = 1 Or Not a = 1 And (Not b = 2 Or Not c = 3)",
     "TSQLExpressionOr"},
    {"NOT (NOT (a = 1 OR b = 2) AND c = 3)", "a = 1 Or b = 2 Or Not c = 3", "TSQLExpressionOr"},
    {"NOT NOT NOT (a = 1 AND (b = 2 OR c = 3))", "Not a = 1 Or Not b = 2 And Not c = 3", "TSQLExpressionOr"},
    {"NOT ((a = 1 OR b = 2) AND (c = 3 OR d = 4))", "Not a = 1 And Not b = 2 Or Not c = 3 And Not d = 4",
     "TSQLExpressionOr"},
};

class Simplify : public LogicalTransform, public ::testing::WithParamInterface<SimplifyCase> {};

// Each result has the expected shape and text; its text and its condition layout
// parse back to a condition with the meaning of the input.
TEST_P(Simplify, KeepsTheMeaning)
{
  const SimplifyCase& c = GetParam();
  UExpr original = Parse(c.Input);
  ASSERT_TRUE(original);
  UExpr simple = SimplifyLogicalExpression(original->Clone(&Context));
  ASSERT_TRUE(simple);
  EXPECT_EQ(Text(simple.get()), QString(c.Expected));
  EXPECT_EQ(simple->ClassName(), QString(c.Class));

  ExpectWrittenWithMeaningOf(simple.get(), original.get());
}

INSTANTIATE_TEST_SUITE_P(Table, Simplify, ::testing::ValuesIn(kSimplify));

TEST_F(LogicalTransform, AnAndWhoseItemsAllEmptyBecomesNull)
{
  auto inner = NewNode<TSQLExpressionAnd>(&Context);
  inner->Add(NewNode<TSQLExpressionOr>(&Context));
  auto outer = NewNode<TSQLExpressionAnd>(&Context);
  outer->Add(std::move(inner));
  outer->Add(NewNode<TSQLExpressionBrackets>(&Context, NewNode<TSQLExpressionOr>(&Context)));
  EXPECT_FALSE(SimplifyLogicalExpression(std::move(outer)));
}

TEST_F(LogicalTransform, PrepareForLoadingDropsOuterBrackets)
{
  UExpr e = PrepareLogicalExpressionForLoading(Parse("((a = 1))"));
  ASSERT_TRUE(e);
  EXPECT_EQ(e->ClassName(), "TSQLExpressionOperatorBinary");
  e = PrepareLogicalExpressionForLoading(Parse("((a = 1 AND (b = 2 AND c = 3)))"));
  EXPECT_EQ(Text(e.get()), "a = 1 And b = 2 And c = 3");
  EXPECT_EQ(e->ClassName(), "TSQLExpressionAnd");
}

TEST_F(LogicalTransform, BracketHelpers)
{
  UExpr e = Parse("((a = 1))");
  TSQLExpressionItem* inner = ExpressionRemoveBrackets(e.get());
  ASSERT_TRUE(inner);
  EXPECT_EQ(ExpressionGetTompostBinaryOperator(e.get()), inner);
  EXPECT_EQ(ExpressionRemoveBrackets(nullptr), nullptr);
  EXPECT_EQ(ExpressionGetTompostBinaryOperator(Parse("NOT a = 1").get()), nullptr);
  UExpr taken = ExpressionExtractFromBrackets(std::move(e));
  EXPECT_EQ(taken.get(), inner);
  EXPECT_FALSE(ExpressionExtractFromBrackets(NewNode<TSQLExpressionBrackets>(&Context)));
}

// left op keyword, as the condition grid writes truth tests.
UExpr Truth(TvxBaseSQLContext* c, UExpr left, const QString& op, const QString& keyword)
{
  auto value = NewNode<TSQLExpressionConstant>(c);
  value->AddKeyword(keyword);
  return NewNode<TSQLExpressionOperatorBinary>(c, std::move(left), op, std::move(value));
}

struct TransformCase {
  const char* Left;
  const char* Operator;
  const char* Keyword;
  const char* Expected;
};

const TransformCase kTransform[] = {
    {"x > 1", "=", "TRUE", "x > 1"},          {"x > 1", "=", "true", "x > 1"},
    {"(x > 1)", "=", "TRUE", "(x > 1)"},      {"x > 1", "=", "FALSE", "Not x > 1"},
    {"x > 1", "=", "False", "Not x > 1"},     {"x > 1", "=", "Null", "x > 1 = Null"}, // another keyword
    {"c", "=", "TRUE", "c = TRUE"},                                                   // c is not logical
    {"x > 1", "<>", "TRUE", "x > 1 <> TRUE"},                                         // only "=" is rewritten
};

TEST_F(LogicalTransform, TransformExpressionRewritesTruthTests)
{
  for (const TransformCase& c : kTransform) {
    SCOPED_TRACE(c.Left);
    UExpr left = QString(c.Left) == "c" ? Context.ParseExpression(c.Left) : Parse(c.Left);
    UExpr e = Truth(&Context, std::move(left), c.Operator, c.Keyword);
    EXPECT_EQ(Text(TransformExpression(std::move(e)).get()), QString(c.Expected));
  }
}

// Inside lists, NOT and brackets; the left operand of a rewritten test is not
// itself transformed.
TEST_F(LogicalTransform, TransformExpressionWalksConditions)
{
  auto inner = NewNode<TSQLExpressionOr>(&Context);
  inner->Add(Truth(&Context, Parse("x > 1"), "=", "FALSE"));
  inner->Add(NewNode<TSQLExpressionNot>(&Context, Truth(&Context, Parse("y < 2"), "=", "TRUE")));
  auto nested =
      Truth(&Context, NewNode<TSQLExpressionBrackets>(&Context, Truth(&Context, Parse("z = 3"), "=", "TRUE")),
            "=", "TRUE");
  inner->Add(std::move(nested));
  auto root = NewNode<TSQLExpressionAnd>(&Context);
  root->Add(Parse("a = 1"));
  root->Add(NewNode<TSQLExpressionBrackets>(&Context, std::move(inner)));
  EXPECT_EQ(Text(TransformExpression(std::move(root)).get()),
            "a = 1 And (Not x > 1 Or Not y < 2 Or (z = 3 = TRUE))");
}

TEST_F(LogicalTransform, IsExpressionsEqualComparesServerText)
{
  UExpr a = Context.ParseExpression("a.b");
  UExpr b = Context.ParseExpression("a . b");
  UExpr upper = Context.ParseExpression("A.B");
  EXPECT_TRUE(IsExpressionsEqual(a.get(), b.get()));
  EXPECT_EQ(IsExpressionsEqual(a.get(), upper.get()), Text(a.get()) == Text(upper.get()));
  EXPECT_TRUE(IsExpressionsEqual(nullptr, nullptr));
  EXPECT_FALSE(IsExpressionsEqual(a.get(), nullptr));
  EXPECT_FALSE(IsExpressionsEqual(nullptr, a.get()));
}

// ---- Left expressions of criteria ----

TEST_F(LogicalTransform, FindExpressionItemOnAColumnMakesATruthTest)
{
  UExpr c = Context.ParseExpression("c");
  TSQLExpressionItem* column = c.get();
  TSQLExpressionItem* left = nullptr;
  UExpr found = column->FindExpressionItem(std::move(c), left);
  EXPECT_EQ(left, column);
  EXPECT_EQ(Text(found.get()), "c = True");
  ASSERT_TRUE(dynamic_cast<TSQLExpressionOperatorBinary*>(found.get()));
  EXPECT_EQ(static_cast<TSQLExpressionOperatorBinary*>(found.get())->Operand(), column);
}

// NOT c becomes c = False and the NOT node is freed (the sanitizer build checks
// that nothing of it is used again or leaks).
TEST_F(LogicalTransform, FindExpressionItemOnNotColumnGivesFalseTest)
{
  UExpr n = NewNode<TSQLExpressionNot>(&Context, Context.ParseExpression("c"));
  TSQLExpressionItem* column = static_cast<TSQLExpressionNot*>(n.get())->Operand();
  TSQLExpressionItem* receiver = n.get();
  TSQLExpressionItem* left = nullptr;
  UExpr found = receiver->FindExpressionItem(std::move(n), left);
  EXPECT_EQ(left, column);
  // A truth test: the grid shows "= False", the query's text writes NOT c again.
  EXPECT_EQ(found->ClassName(), "TSQLExpressionTruthTest");
  EXPECT_EQ(Text(found.get()), "c = False");
  EXPECT_EQ(Text(TransformExpression(found->Clone(&Context)).get()), "Not c");
  EXPECT_EQ(static_cast<TSQLExpressionOperatorBinary*>(found.get())->Operand(), column);
}

struct LeftCase {
  const char* Input;
  const char* Left;  // text of the left expression found; "" for none
  const char* Found; // the node that takes the receiver's place
};

const LeftCase kLeft[] = {
    {"a = 1", "a", "a = 1"},
    {"a BETWEEN 1 AND 2", "a", "a Between 1 And 2"},
    {"a IS NULL", "a", "a Is Null"},
    {"a IN (1, 2)", "a", "a In (1, 2)"},
    {"(a = 1)", "a", "(a = 1)"},
    {"NOT a = 1", "a", "Not a = 1"},
    {"a = 1 AND b = 2", "a", "a = 1 And b = 2"},
};

TEST_F(LogicalTransform, FindExpressionItemTable)
{
  for (const LeftCase& c : kLeft) {
    SCOPED_TRACE(c.Input);
    UExpr e = Parse(c.Input);
    ASSERT_TRUE(e);
    TSQLExpressionItem* receiver = e.get();
    TSQLExpressionItem* left = nullptr;
    UExpr found = receiver->FindExpressionItem(std::move(e), left);
    ASSERT_TRUE(found);
    EXPECT_EQ(left ? Text(left) : QString(), QString(c.Left));
    EXPECT_EQ(Text(found.get()), QString(c.Found));
  }
}

// The grid strips the left expression from criteria that start with it and puts
// copies back when the condition is written again.
TEST_F(LogicalTransform, RemoveAndRestoreLeftExpression)
{
  UExpr left = Context.ParseExpression("t.a");
  UExpr e = Parse("t.a = 1 OR (t.a > 5 AND b < 2) OR NOT t.a IN (7, 8) OR t.a BETWEEN 1 AND 2");
  e->RemoveLExpression(left.get());
  auto* list = static_cast<TSQLExpressionLogicalCollection*>(e.get());
  EXPECT_EQ(static_cast<TSQLExpressionOperation*>(list->GetItems(0))->Operand(), nullptr);
  EXPECT_EQ(static_cast<TSQLExpressionOperation*>(list->GetItems(3))->Operand(), nullptr);
  e->RestoreLExpression(left.get());
  EXPECT_EQ(Text(e.get()), "t.a = 1 Or (t.a > 5 And b < 2) Or Not t.a In (7, 8) Or t.a Between 1 And 2");
  // The copies are independent of the expression they were made from.
  left.reset();
  EXPECT_EQ(Text(e.get()), "t.a = 1 Or (t.a > 5 And b < 2) Or Not t.a In (7, 8) Or t.a Between 1 And 2");
}

// Trees that the transforms make hold no bracket nodes: NOT over a list, an OR
// inside an AND. Written directly or in the condition layout they keep their
// meaning.
TEST_F(LogicalTransform, BracketFreeTreesKeepTheirMeaning)
{
  auto list = [this](bool isAnd, std::vector<UExpr> items) -> UExpr {
    std::unique_ptr<TSQLExpressionLogicalCollection> l;
    if (isAnd)
      l = NewNode<TSQLExpressionAnd>(&Context);
    else
      l = NewNode<TSQLExpressionOr>(&Context);
    for (UExpr& item : items)
      l->Add(std::move(item));
    return l;
  };
  auto items = [](auto... e) {
    std::vector<UExpr> v;
    (v.push_back(std::move(e)), ...);
    return v;
  };
  auto atom = [this](const char* text) { return Parse(text); };
  auto negate = [this](UExpr e) -> UExpr { return NewNode<TSQLExpressionNot>(&Context, std::move(e)); };

  std::vector<UExpr> trees;
  trees.push_back(negate(list(true, items(atom("a = 1"), atom("b = 2")))));
  trees.push_back(negate(list(false, items(atom("a = 1"), atom("b = 2")))));
  trees.push_back(list(true, items(atom("x = 1"), list(false, items(atom("a = 1"), atom("b = 2"))))));
  trees.push_back(list(
      false, items(atom("x = 1"), list(true, items(negate(list(false, items(atom("a = 1"), atom("b = 2")))),
                                                   list(false, items(atom("c = 3"), atom("d = 4"))))))));
  trees.push_back(
      list(true, items(list(true, items(list(false, items(atom("a = 1"), atom("b = 2"))))), atom("c = 3"))));
  // What De Morgan leaves inside: NOT over the negated items of an AND.
  UExpr source = list(true, items(atom("a = 1"), list(false, items(atom("b = 2"), atom("c = 3")))));
  auto negated = NewNode<TSQLExpressionOr>(&Context);
  negated->TakeItemsFrom(static_cast<TSQLExpressionLogicalCollection*>(source.get()), true);
  trees.push_back(list(true, items(atom("x = 1"), std::move(negated))));

  for (UExpr& tree : trees) {
    SCOPED_TRACE(Text(tree.get()).toStdString());
    ExpectWrittenWithMeaningOf(tree.get(), tree.get());
  }
}

TEST_F(LogicalTransform, TakeItemsFromNegatesAndEmptiesTheSource)
{
  UExpr source = Parse("a = 1 AND (b = 2 OR c = 3)");
  auto target = NewNode<TSQLExpressionOr>(&Context);
  target->Add(Parse("x = 0"));
  target->TakeItemsFrom(static_cast<TSQLExpressionLogicalCollection*>(source.get()), true);
  EXPECT_EQ(static_cast<TSQLExpressionLogicalCollection*>(source.get())->GetCount(), 0);
  EXPECT_EQ(Text(target.get()), "x = 0 Or Not a = 1 Or Not (b = 2 Or c = 3)");
}

} // namespace
