/*
 * Builds SELECT statements from nodes and compares the SQL they write, from union chains, clauses
 * and select modes to WITH items and sub-query proxies. A chain holds its members in order, and a
 * member carries the operator that joins it to the one before. A clause such as ORDER BY may sit
 * on a single SELECT or on the chain around it and is written at that level. Several tests clone
 * the tree and then free or change the source, to prove that the copy has nodes of its own.
 * Proxies hold no members and generate a tree when they are written or cloned.
 */
#include "VxTestSupport.h"

#include "StatementNodeTestSupport.h"
#include "core/base/VxException.h"
#include "fixtures/dialects/FixtureProviders.h"

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::teststmt;

namespace {

class SelectStatementNodes : public ::testing::Test {
protected:
  fixtures::TvxAlphaSyntaxProvider Provider;
  TvxBaseSQLContext Ctx;
  TvxBaseSQLContext* c = &Ctx;
  void SetUp() override { Ctx.SetSyntaxProvider(&Provider); }
  void TearDown() override { Ctx.SetSyntaxProvider(nullptr); }

  std::unique_ptr<TSQLSubDaderSelectExpression> Term(std::initializer_list<const char*> columns,
                                                     const QString& table, const QString& op, bool all)
  {
    auto select = Select(c, columns, table);
    select->SetUnionOperator(op);
    select->SetUnionAll(all);
    return select;
  }
};

TEST_F(SelectStatementNodes, UnionChainWritesOperatorsBetweenMembersOnly)
{
  auto statement = NewNode<TSQLSelectStatement>(c);
  // The first member's operator is never written, whatever it holds.
  statement->Add(Term({"a"}, "t1", QStringLiteral("Intersect"), true));
  statement->Add(Term({"b"}, "t2", QStringLiteral("Except"), true));
  statement->Add(Term({"c"}, "t3", QStringLiteral("Union"), false));
  EXPECT_EQ(Render(statement.get()),
            "Select a\nFrom t1\nExcept All\nSelect b\nFrom t2\nUnion\nSelect c\nFrom t3");

  TSQLVavezar oneLine;
  oneLine.MainDaderFormat()->SetMainPartsFromNewLine(false);
  EXPECT_EQ(RenderWith(statement.get(), oneLine),
            "Select a From t1 Except All Select b From t2 Union Select c From t3");
  EXPECT_EQ(statement->GetItems(1)->GetSimpleUnionOperator(&oneLine), "Except All");
}

TEST_F(SelectStatementNodes, NestedChainIsBracketedAndClausesStayOnTheirLevel)
{
  // The test sets no operator here, and Union is written in both places. The nested chain's Order
  // By goes inside its brackets, the Fetch First of the first SELECT comes before the outer Union,
  // and the outer Order By and Offset follow the closing bracket, so it stays clear which level a
  // clause belongs to.
  auto nested = NewNode<TSQLSubSelectStatement>(c);
  nested->Add(Select(c, {"b"}, "t2"));
  nested->Add(Select(c, {"c"}, "t3"));
  nested->SetOrderBy(OrderBy(c, "c"));

  auto first = Select(c, {"a"}, "t1");
  auto fetch = NewNode<TSQLFetchFirstClause>(c);
  fetch->SetRowCount(Num(c, "5"));
  first->SetFetchFirst(std::move(fetch));

  auto statement = NewNode<TSQLSelectStatement>(c);
  statement->Add(std::move(first));
  statement->Add(std::move(nested));
  statement->SetOrderBy(OrderBy(c, "a"));
  auto offset = NewNode<TSQLResultOffsetClause>(c);
  offset->SetOffset(Num(c, "10"));
  statement->SetResultOffset(std::move(offset));

  EXPECT_EQ(Render(statement.get()), "Select a\nFrom t1\nFetch First 5 Rows Only\nUnion\n"
                                     "(Select b\nFrom t2\nUnion\nSelect c\nFrom t3\nOrder By c)\n"
                                     "Order By a\nOffset 10 Rows");
  EXPECT_EQ(statement->FirstUnionSubDader(), statement->GetItems(0));
}

TEST_F(SelectStatementNodes, ClausesInOrderWithTheirLayoutOptions)
{
  auto select = Select(c, {"a", "b"}, "t");
  select->SetSelectMode(NewNode<TSQLSubDaderSelectModeDistinct>(c));
  select->SetWhereClause(Eq(c, "a", "1"));
  auto group = NewNode<TSQLGroupByList>(c);
  group->Add(Col(c, "a"));
  select->SetGroupBy(std::move(group));
  select->SetHavingClause(Eq(c, "b", "2"));
  select->SetOrderBy(OrderBy(c, "a"));

  EXPECT_EQ(Render(select.get()),
            "Select Distinct a,\n  b\nFrom t\nWhere a = 1\nGroup By a\nHaving b = 2\nOrder By a");

  struct Row {
    bool MainPartsFromNewLine;
    bool NewLineAfterPartKeywords;
    const char* Expected;
  };
  const Row rows[] = {
      // From and Where wait on spaces of level 0, the other clauses on level 1.
      {false, false, "Select Distinct a,\n  b From t Where a = 1 Group By a Having b = 2 Order By a"},
      // A new line follows every clause keyword and no space follows Select.
      {true, true,
       "Select Distinct\n  a,\n  b\nFrom\n  t\nWhere\n  a = 1\nGroup By\n  a\nHaving\n  b = 2\nOrder By\n  "
       "a"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Expected);
    // A fresh writer per row keeps the options of one row out of the next. The select is the same
    // one throughout, so writing it must not change the tree. In the first row b still starts a
    // new line, as the break after a list item does not depend on MainPartsFromNewLine.
    TSQLVavezar v;
    v.MainDaderFormat()->SetMainPartsFromNewLine(row.MainPartsFromNewLine);
    v.MainDaderFormat()->SetNewLineAfterPartKeywords(row.NewLineAfterPartKeywords);
    EXPECT_EQ(RenderWith(select.get(), v), row.Expected);
  }

  // Without FROM only the list and the clauses present.
  auto bare = Select(c, {"one"});
  EXPECT_EQ(Render(bare.get()), "Select one");
  bare->SetSelectItems(nullptr);
  EXPECT_EQ(Render(bare.get()), "Select");
}

TEST_F(SelectStatementNodes, SelectModesWriteTheirKeyword)
{
  struct Row {
    std::unique_ptr<TSQLSubDaderSelectMode> Mode;
    const char* Expected;
  };
  // The rows own their modes through unique_ptr, so the array is not const and the loop takes a
  // reference, in order to move the mode out. The last row uses the base class, which writes no
  // keyword.
  Row rows[] = {{NewNode<TSQLSubDaderSelectModeAll>(c), "Select All a"},
                {NewNode<TSQLSubDaderSelectModeDistinct>(c), "Select Distinct a"},
                {NewNode<TSQLSubDaderSelectModeDistinctRow>(c), "Select DistinctRow a"},
                {NewNode<TSQLSubDaderSelectModeUnique>(c), "Select Unique a"},
                {NewNode<TSQLSubDaderSelectMode>(c), "Select a"}};
  for (Row& row : rows) {
    auto select = Select(c, {"a"});
    select->SetSelectMode(std::move(row.Mode));
    EXPECT_EQ(Render(select.get()), row.Expected);
    EXPECT_EQ(Render(CloneNode(select.get(), c).get()), row.Expected);
  }
}

TEST_F(SelectStatementNodes, FirstUnionSubDaderSearchesDepthFirst)
{
  auto inner = NewNode<TSQLSubDaderExpressions>(c);
  inner->Add(NewNode<TSQLSubDaderExpressions>(c)); // an empty chain is passed over
  inner->Add(Select(c, {"a"}));
  inner->Add(Select(c, {"b"}));
  // Taken before inner moves into the statement: the move hands over ownership and leaves the
  // nodes where they are, so the pointer stays good for the comparison.
  TSQLSubDaderSelectExpression* a = static_cast<TSQLSubDaderSelectExpression*>(inner->GetItems(1));
  auto statement = NewNode<TSQLSubSelectStatement>(c);
  statement->Add(std::move(inner));
  statement->Add(Select(c, {"c"}));
  // The search goes into inner first, passes the empty chain and stops at a, so b and c do not
  // matter. A statement with no members gives null.
  EXPECT_EQ(statement->FirstUnionSubDader(), a);
  EXPECT_EQ(NewNode<TSQLSubSelectStatement>(c)->FirstUnionSubDader(), nullptr);

  // A term that is neither a chain nor a SELECT is a type error.
  auto odd = NewNode<TSQLSubDaderExpressions>(c);
  odd->Add(NewNode<TSQLSubDaderExpression>(c));
  EXPECT_THROW(odd->FirstUnionSubDader(), EConvertError);
}

TEST_F(SelectStatementNodes, ChainTermsAreChildrenAndCopiedByClone)
{
  auto statement = NewNode<TSQLSubSelectStatement>(c);
  // Set before the members are added, to show that the order of children does not follow the order
  // of the calls: the two terms take places 0 and 1, the clause place 2.
  statement->SetOrderBy(OrderBy(c, "a"));
  statement->Add(Select(c, {"a"}));
  statement->Add(Term({"b"}, QString(), QStringLiteral("Minus"), true));

  TastNodeList children;
  statement->GetMyChildren(children);
  ASSERT_EQ(children.size(), 3u);
  // Terms come before the children the statement class registered.
  EXPECT_EQ(children[0], statement->GetItems(0));
  EXPECT_EQ(children[2], statement->OrderBy());

  auto copy = CloneNode(statement.get(), c);
  const QString text = Render(statement.get());
  statement.reset();
  EXPECT_EQ(Render(copy.get()), text);
  EXPECT_TRUE(copy->GetItems(1)->UnionAll());

  // Extract hands the node over to the caller, and the member after it moves up to index 0. Remove
  // returns the index the node had, here 0, or -1 for a node that is not a member, such as the one
  // just extracted.
  std::unique_ptr<TSQLSubDaderExpression> extracted = copy->Extract(0);
  EXPECT_EQ(copy->GetCount(), 1);
  EXPECT_EQ(copy->Remove(copy->GetItems(0)), 0);
  EXPECT_EQ(copy->Remove(extracted.get()), -1);
}

TEST_F(SelectStatementNodes, WithClauseAndItems)
{
  auto item = NewNode<TSQLWithClauseItem>(c);
  item->SetName(Id(c, "w"));
  auto names = NewNode<TastAliasExpressionsList>(c);
  names->Add(NewNode<TSQLAliasExpression>(c, Id(c, "x")));
  names->Add(NewNode<TSQLAliasExpression>(c, Id(c, "y")));
  item->SetColumnNames(std::move(names));
  auto body = NewNode<TSQLSubSelectStatement>(c);
  body->Add(Select(c, {"a", "b"}, "t"));
  item->SetStatement(std::move(body));

  auto second = NewNode<TSQLWithClauseItem>(c);
  second->SetName(Id(c, "v"));
  auto vbody = NewNode<TSQLSubSelectStatement>(c);
  vbody->Add(Select(c, {"one"}));
  second->SetStatement(std::move(vbody));

  auto with = NewNode<TSQLWithClause>(c);
  with->Add(std::move(item));
  with->Add(std::move(second));
  with->SetRecursive(NewNode<TastTokenKeyword>(c, QStringLiteral("Recursive")));

  auto statement = NewNode<TSQLSelectStatement>(c);
  statement->SetWithClause(std::move(with));
  statement->Add(Select(c, {"x"}, "w"));

  // The column names follow w in brackets; v has none and gets no brackets. The body of w is laid
  // out from an indent of 4, with From at 4 and b at 4 + 2 = 6, while the second item starts at 2.
  EXPECT_EQ(Render(statement.get()), "With Recursive w(x, y) As (Select a,\n      b\n    From t),\n"
                                     "  v As (Select one)\nSelect x\nFrom w");
  EXPECT_EQ(Render(CloneNode(statement.get(), c).get()), Render(statement.get()));
}

TEST_F(SelectStatementNodes, TopStatementWritesInsideTheGlobalIndent)
{
  auto statement = NewNode<TSQLSelectStatement>(c);
  statement->Add(Select(c, {"a", "b"}, "t"));
  TSQLVavezar v;
  v.MainDaderFormat()->SetIndentGlobal(4);
  // The global indent of 4 adds to the list's own 2, so b stands at 6. The TSQLSubSelectStatement
  // below is written with the same settings and gets no global indent.
  EXPECT_EQ(RenderWith(statement.get(), v), "    Select a,\n      b\n    From t");

  auto sub = NewNode<TSQLSubSelectStatement>(c);
  sub->Add(Select(c, {"a"}, "t"));
  EXPECT_EQ(RenderWith(sub.get(), v), "Select a\nFrom t");
}

// The query model's proxy: writes and clones what its sub-query generates now.
class TTestProxy : public TSQLSubSelectStatementProxy {
public:
  TTestProxy(TvxBaseSQLContext* context, QString column)
      : TSQLSubSelectStatementProxy(context), FColumn(std::move(column))
  {
  }
  std::unique_ptr<TSQLSubSelectStatement> GenerateASTTree(TvxBaseSQLContext* context) override
  {
    // The tree is built anew on each call from the present value of FColumn and passes to the
    // caller; the proxy keeps none of it. FColumn serves as the table name, so g gives Select x
    // From g.
    auto tree = NewNode<TSQLSubSelectStatement>(context);
    tree->Add(Select(context, {"x"}, FColumn));
    ++Generated;
    return tree;
  }
  QString FColumn;
  int Generated = 0;
};

TEST_F(SelectStatementNodes, ProxyWritesAndClonesTheGeneratedTree)
{
  auto proxy = NewNode<TTestProxy>(c, QStringLiteral("g"));
  // Kept because the proxy is about to move into the WHERE clause of select, which owns it from
  // then on; p is good for as long as select lives.
  TTestProxy* p = proxy.get();
  auto select = Select(c, {"a"});
  select->SetWhereClause(NewNode<TSQLExpressionSelect>(c, std::move(proxy)));
  EXPECT_EQ(Render(select.get()), "Select a\nWhere (Select x From g)");

  // Members are out of reach and cannot be added or assigned.
  EXPECT_EQ(p->GetCount(), 0);
  EXPECT_EQ(p->FirstUnionSubDader(), nullptr);
  TastNodeList children;
  p->GetMyChildren(children);
  EXPECT_TRUE(children.empty());
  EXPECT_THROW(p->Add(Select(c, {"b"})), EInvalidOperation);
  auto other = NewNode<TSQLSubSelectStatement>(c);
  other->Add(Select(c, {"b"}));
  EXPECT_THROW(p->Assign(other.get()), EInvalidOperation);
  EXPECT_EQ(Render(select.get()), "Select a\nWhere (Select x From g)");

  // A clone holds plain nodes in the proxy's place.
  auto copy = CloneNode(select.get(), c);
  // Changed after cloning: the copy holds the tree generated at that time and goes on writing g,
  // while the proxy generates again and writes h.
  p->FColumn = QStringLiteral("h");
  auto* copied = static_cast<TSQLExpressionSelect*>(copy->WhereClause())->SubDader();
  EXPECT_EQ(copied->NodeClass(), &TSQLSubSelectStatement::StaticClass());
  EXPECT_EQ(Render(copy.get()), "Select a\nWhere (Select x From g)");
  EXPECT_EQ(Render(select.get()), "Select a\nWhere (Select x From h)");

  // A chain assigned from a proxy gets no terms.
  other->Assign(p);
  // other held the SELECT of b until now, so the assignment also drops the terms it had.
  EXPECT_EQ(other->GetCount(), 0);

  // The bare class generates nothing.
  auto bare = NewNode<TSQLSubSelectStatementProxy>(c);
  // Writing and cloning both need a generated tree, so both throw when GenerateASTTree is not
  // overridden.
  EXPECT_THROW(Render(bare.get()), EInvalidOperation);
  EXPECT_THROW(bare->Clone(c), EInvalidOperation);
}

// Generates its sub-query from a scratch copy of a FROM source that it drops, as the
// query model's proxy does when it builds its tree afresh.
class TScratchProxy : public TSQLSubSelectStatementProxy {
public:
  using TSQLSubSelectStatementProxy::TSQLSubSelectStatementProxy;
  std::unique_ptr<TSQLSubSelectStatement> GenerateASTTree(TvxBaseSQLContext* context) override
  {
    // scratch lives until the return, so its nodes are made and freed while the clone of the
    // statement around the proxy is still under way. The tree returned does not use it; making and
    // dropping the copy is the point.
    std::unique_ptr<TastNode> scratch = CloneNode(Scratch, context);
    auto tree = NewNode<TSQLSubSelectStatement>(context);
    tree->Add(Select(context, {"x"}, QStringLiteral("g")));
    return tree;
  }
  const TSQLFromSource* Scratch = nullptr;
};

TEST_F(SelectStatementNodes, ScratchCopiesFreedDuringACloneLeaveBindingsOnTheCopies)
{
  // Built without columns at first, because the column has to be bound to the FROM source, which
  // exists once select has been built.
  auto select = Select(c, {}, QStringLiteral("t"));
  auto* source = static_cast<TSQLFromSource*>(select->FromClause()->GetItems(0));
  TSQLObjectColumn* column = nullptr;
  auto items = NewNode<TSQLSelectItems>(c);
  items->Add(NewNode<TSQLSelectItemExpression>(c, ColExpr(c, QStringLiteral("a"), &column)));
  column->SetDatasource(source);
  select->SetSelectItems(std::move(items));
  auto proxy = NewNode<TScratchProxy>(c);
  proxy->Scratch = source;
  select->SetWhereClause(NewNode<TSQLExpressionSelect>(c, std::move(proxy)));

  // The FROM source is copied before the proxy drops its own copy of it: the
  // column's copy is bound to the copy that stays.
  auto copy = CloneNode(select.get(), c);
  auto* copiedColumn =
      static_cast<TSQLExpressionColumn*>(
          static_cast<TSQLSelectItemExpression*>(copy->SelectItems()->GetItems(0))->Expression())
          ->Column();
  // This clone made two copies of the source. Had the column's copy been bound to the proxy's one,
  // its pointer would now lead to a freed node. The original column must still point at the
  // original source.
  EXPECT_EQ(copiedColumn->Datasource(), copy->FromClause()->GetItems(0));
  EXPECT_EQ(column->Datasource(), source);
}

} // namespace
