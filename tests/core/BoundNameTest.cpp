#include "VxTestSupport.h"

#include "StatementNodeTestSupport.h"
#include "fixtures/dialects/FixtureProviders.h"

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::teststmt;

namespace {

class TDefaultAliasProvider : public fixtures::TvxAlphaSyntaxProvider {
public:
  bool GetUseObjectNamesAsDefaultAliases() const override { return true; }
};

class BoundNames : public ::testing::Test {
protected:
  fixtures::TvxAlphaSyntaxProvider Provider;
  TvxBaseSQLContext Ctx;
  TvxBaseSQLContext* c = &Ctx;
  void SetUp() override { Ctx.SetSyntaxProvider(&Provider); }
  void TearDown() override { Ctx.SetSyntaxProvider(nullptr); }

  // SELECT id, o.* FROM orders o WHERE id = 1, every name bound by hand.
  struct Query {
    std::unique_ptr<TSQLSelectStatement> Statement;
    TSQLFromObject* Orders = nullptr;
    TSQLObjectColumn* SelectedId = nullptr;
    TSQLObjectColumn* FilteredId = nullptr;
  };
  Query MakeQuery()
  {
    Query q;
    auto select = NewNode<TSQLSubDaderSelectExpression>(c);
    auto items = NewNode<TSQLSelectItems>(c);
    items->Add(NewNode<TSQLSelectItemExpression>(c, ColExpr(c, "id", &q.SelectedId)));
    auto star = NewNode<TSQLSelectItemAllTableColumns>(c, ObjName(c, "o"));
    TSQLDatabaseObject* starObject = star->Object();
    items->Add(std::move(star));
    select->SetSelectItems(std::move(items));
    auto from = NewNode<TSQLFromClause>(c);
    auto orders = Table(c, "sales.dbo.orders", "o");
    q.Orders = orders.get();
    orders->ObjectName()->SetDatasource(q.Orders);
    from->Add(std::move(orders));
    select->SetFromClause(std::move(from));
    select->SetWhereClause(Cmp(c, ColExpr(c, "id", &q.FilteredId), "=", Num(c, "1")));
    q.Statement = NewNode<TSQLSelectStatement>(c);
    q.Statement->Add(std::move(select));
    // The fix-up pass drops the prefixes it resolved.
    starObject->Clear();
    starObject->SetDatasource(q.Orders);
    q.SelectedId->SetDatasource(q.Orders);
    q.FilteredId->SetDatasource(q.Orders);
    return q;
  }
};

TEST_F(BoundNames, ColumnsFollowTheirSourceAlias)
{
  Query q = MakeQuery();
  EXPECT_EQ(Render(q.Statement.get()), "Select o.id,\n  o.*\nFrom sales.dbo.orders o\nWhere o.id = 1");

  q.Orders->Alias()->SetIdentifier(Id(c, "x"));
  EXPECT_EQ(Render(q.Statement.get()), "Select x.id,\n  x.*\nFrom sales.dbo.orders x\nWhere x.id = 1");

  // Without an alias the source is called by its name (and its link, after the column).
  q.Orders->SetAlias(nullptr);
  q.Orders->ObjectName()->SetDBLink(ObjName(c, "remote"));
  EXPECT_EQ(Render(q.FilteredId), "sales.dbo.orders.id@remote");

  TDefaultAliasProvider defaultAlias;
  Ctx.SetSyntaxProvider(&defaultAlias);
  EXPECT_EQ(Render(q.FilteredId), "orders.id@remote");
  Ctx.SetSyntaxProvider(&Provider);

  q.SelectedId->SetOuterJoinMark(true);
  q.Orders->SetAlias(Alias(c, "o"));
  EXPECT_EQ(Render(q.SelectedId), "o.id(+)");
  EXPECT_TRUE(CloneNode(q.SelectedId, c)->OuterJoinMark());
}

TEST_F(BoundNames, RestoringPrefixesUnbindsAndKeepsTheText)
{
  Query q = MakeQuery();
  const QString bound = Render(q.Statement.get());
  q.Statement->RestoreColumnPrefixRecursive(true);
  EXPECT_EQ(q.SelectedId->Datasource(), nullptr);
  EXPECT_EQ(q.SelectedId->GetCount(), 2);
  // The FROM object's own name keeps its parts.
  EXPECT_EQ(q.Orders->ObjectName()->GetCount(), 3);
  EXPECT_EQ(Render(q.Statement.get()), bound);

  // Without an alias the object's name and link become the prefix.
  auto orders = Table(c, "dbo.orders");
  orders->ObjectName()->SetDBLink(ObjName(c, "remote"));
  auto column = ColName(c, "id");
  column->SetDatasource(orders.get());
  column->RestoreColumnPrefix();
  EXPECT_EQ(column->Datasource(), nullptr);
  EXPECT_EQ(Render(column.get()), "dbo.orders.id@remote");
}

TEST_F(BoundNames, ReferencesNeverDangle)
{
  Query q = MakeQuery();
  // A clone's names follow the cloned sources.
  auto copy = CloneNode(q.Statement.get(), c);
  auto* copiedSelect = static_cast<TSQLSubDaderSelectExpression*>(copy->GetItems(0));
  auto* copiedOrders = static_cast<TSQLFromObject*>(copiedSelect->FromClause()->GetItems(0));
  copiedOrders->Alias()->SetIdentifier(Id(c, "y"));
  EXPECT_EQ(Render(copy.get()), "Select y.id,\n  y.*\nFrom sales.dbo.orders y\nWhere y.id = 1");
  EXPECT_EQ(Render(q.Statement.get()), "Select o.id,\n  o.*\nFrom sales.dbo.orders o\nWhere o.id = 1");
  TastNodeList sources;
  copy->GetReferencedDatasourcesRecursive(sources);
  ASSERT_EQ(sources.size(), 1u);
  EXPECT_EQ(sources[0], copiedOrders);

  // Assigning a whole tree binds the names of the target to its own sources.
  auto assigned = NewNode<TSQLSelectStatement>(c);
  assigned->AssignTree(q.Statement.get());
  TastNodeList assignedSources;
  assigned->GetReferencedDatasourcesRecursive(assignedSources);
  ASSERT_EQ(assignedSources.size(), 1u);
  EXPECT_NE(assignedSources[0], q.Orders);

  // A name cloned on its own keeps pointing at the original source ...
  auto lone = CloneNode(q.FilteredId, c);
  EXPECT_EQ(lone->Datasource(), q.Orders);
  // ... until that source is freed.
  q.Statement.reset();
  EXPECT_EQ(lone->Datasource(), nullptr);
  EXPECT_EQ(Render(lone.get()), "id");
  EXPECT_EQ(Render(copy.get()), "Select y.id,\n  y.*\nFrom sales.dbo.orders y\nWhere y.id = 1");
  EXPECT_EQ(Render(assigned.get()), "Select o.id,\n  o.*\nFrom sales.dbo.orders o\nWhere o.id = 1");

  // Freeing a source inside a tree unbinds the names that used it.
  auto* where = copiedSelect->WhereClause();
  auto* copiedId =
      static_cast<TSQLExpressionColumn*>(static_cast<TSQLExpressionOperatorBinary*>(where)->Operand())
          ->Column();
  EXPECT_EQ(copiedId->Datasource(), copiedOrders);
  copiedSelect->FromClause()->Delete(0);
  EXPECT_EQ(copiedId->Datasource(), nullptr);
  EXPECT_EQ(Render(copiedId), "id");
}

TEST_F(BoundNames, ReplacingAndComparingThroughTheSource)
{
  Query q = MakeQuery();
  auto other = Table(c, "sales.dbo.orders");
  EXPECT_TRUE(q.Statement->ReplaceReferencesToDatasourceRecursive(q.Orders, other.get()));
  EXPECT_EQ(q.FilteredId->Datasource(), other.get());
  EXPECT_EQ(Render(q.FilteredId), "sales.dbo.orders.id");
  EXPECT_FALSE(q.FilteredId->ReplaceReferencesToDatasource(q.Orders, other.get()));

  // Comparison tokens: the source's alias or name, then the column's own parts.
  std::vector<const TastToken*> tokens;
  q.FilteredId->GetAllTokensToCompare(tokens);
  ASSERT_EQ(tokens.size(), 4u);
  EXPECT_EQ(tokens[2]->Token(), "orders");
  tokens.clear();
  auto aliased = ColName(c, "id");
  aliased->SetDatasource(q.Orders);
  aliased->GetAllTokensToCompare(tokens);
  ASSERT_EQ(tokens.size(), 2u);
  EXPECT_EQ(tokens[0]->Token(), "o");

  // Columns of the same name are found through sources that name the same table.
  TSQLObjectColumnsList list(c, false);
  list.Add(q.SelectedId);
  auto probe = ColName(c, "ID");
  EXPECT_EQ(list.FindByNameAndDatasource(probe.get()), -1);
  probe->SetDatasource(q.Orders);
  EXPECT_EQ(list.FindByNameAndDatasource(probe.get()), 0);
  auto elsewhere = Table(c, "sales.dbo.items");
  probe->SetDatasource(elsewhere.get());
  EXPECT_EQ(list.FindByNameAndDatasource(probe.get()), -1);
}

} // namespace
