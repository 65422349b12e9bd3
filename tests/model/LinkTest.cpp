/*
 * Checks how conditions in ON and WHERE are split into links between datasources, and how these
 * links are written back as SQL. The tests load a query through Dader, collect the links from the
 * group tree, change or remove some, and compare the new text. The dialect decides much of this:
 * where a link may stand, and whether an outer WHERE link is written with *=, with (+) or not at
 * all. For that reason the provider is normally set before the SQL is loaded; one test switches it
 * afterwards to see loaded links converted.
 */
#include "QueryModelFixture.h"

#include "core/ast/TSQLJoinKind.h"
#include "dialects/mssql/TvxMSSQLSyntaxProvider.h"
#include "dialects/oracle/TvxOracleSyntaxProvider.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"
#include "metadata/TvxMetadataRelation.h"
#include "model/TvxDatasource.h"
#include "model/TvxLink.h"

#include <tuple>

using namespace vx;
using namespace vx::test;

namespace {

// SQL Server 2000, whose WHERE joins outer with *= and =*.
class TTransactSQLProvider : public TvxMSSQLSyntaxProvider {
public:
  TTransactSQLProvider() { SetServerVersion(svMSSQL2000); }
};
// Forces conditions into WHERE, the only place this dialect leaves for them.
class TNoAnsiJoinsProvider : public TvxUniversalSyntaxProvider {
public:
  bool IsSupportANSIJoins() const override { return false; }
};

class Links : public QueryModelTest {
public:
  TvxUnionSubDader* First() const { return Dader->FirstSelect(); }
  TvxDatasourceGroup* Top() const { return First()->FromGroup(); }
  // Collects the links of the top group and of the groups nested in it. The pointers are borrowed
  // from the model, so fetch them again after a load or a removal.
  std::vector<TvxLink*> AllLinks() const
  {
    std::vector<TvxLink*> links;
    Top()->GetLinksRecursive(links);
    return links;
  }
  // Puts the kind before the text, such as "simple A.x = B.y", so one list comparison covers kind,
  // text and order.
  QStringList LinkTexts() const
  {
    QStringList texts;
    for (TvxLink* link : AllLinks())
      texts << (link->IsSimple() ? "simple " : "other ") + link->GetLinkExpressionString();
    return texts;
  }
};

TEST_F(Links, AnOnConditionSplitsIntoSimpleLinksAndOneRemainder)
{
  Dader->SetSql("select 1 from A inner join B on B.q > 5 and A.x = B.y and A.z = B.w");
  // B.q > 5 is written first but has no column of A, so it becomes the remainder and moves to the
  // end; the two simple links keep their order.
  EXPECT_EQ(LinkTexts(), QStringList({"simple A.x = B.y", "simple A.z = B.w", "other B.q > 5"}));
  TvxLink* link = AllLinks().front();
  // The owner is the item whose ON clause holds the condition, here B, though the left side of the
  // link is A.
  EXPECT_EQ(link->OwnerDatasource(), Top()->GetItems(1));
  EXPECT_EQ(link->LeftDatasource(), Top()->GetItems(0));
  // Simple links come first, then what remains of the condition.
  EXPECT_EQ(Sql(), "Select 1 From A Inner Join B On A.x = B.y And A.z = B.w And B.q > 5");
}

TEST_F(Links, ColumnsAreOrientedByTheirPlaceInTheGroup)
{
  // A link is simple when it compares one column of one item with one column of another; the
  // operator and an added constant don't matter. Two columns of one item, a third column, or no
  // column at all make it an ordinary condition.
  const struct {
    const char* on;
    bool simple;
  } cases[] = {
      {"B.y = A.x", true},  {"A.x < B.y + 1", true},    {"A.x = A.y", false},
      {"A.x = A.x", false}, {"A.x = B.y + B.z", false}, {"1 = 1", false},
  };
  for (const auto& c : cases) {
    Dader->SetSql(QString("select 1 from A inner join B on ") + c.on);
    // A condition that is not simple, even 1 = 1, is still kept as a link, so nothing of the ON
    // clause is lost.
    ASSERT_EQ(AllLinks().size(), 1u) << c.on;
    TvxLink* link = AllLinks().front();
    EXPECT_EQ(link->IsSimple(), c.simple) << c.on;
    if (c.simple) {
      // B.y = A.x also has A on the left: the order of the items decides, not the order in the
      // text.
      EXPECT_EQ(link->LeftDatasource(), Top()->GetItems(0)) << c.on;
      EXPECT_EQ(link->RightDatasource(), Top()->GetItems(1)) << c.on;
    }
  }
}

// B.k = C.k belongs to the inner group and A.n = B.n to the outer one, although both name B.
TEST_F(Links, NestedJoinGroupsKeepTheirLinksAtTheirLevel)
{
  const QString sql = "Select 1 From A Inner Join (B Inner Join C On B.k = C.k) On A.n = B.n";
  Dader->SetSql(sql);
  ASSERT_EQ(Top()->GetCount(), 2);
  auto* nested = dynamic_cast<TvxDatasourceGroup*>(Top()->GetItems(1));
  ASSERT_TRUE(nested);
  ASSERT_EQ(nested->GetLinksCount(), 1);
  EXPECT_EQ(nested->GetLink(0)->OwnerDatasource(), nested->GetItems(1));
  ASSERT_EQ(Top()->GetLinksCount(), 1);
  // The outer ON clause follows the bracket, so its owner is the whole nested group and not the B
  // inside it.
  EXPECT_EQ(Top()->GetLink(0)->OwnerDatasource(), nested);
  EXPECT_TRUE(Top()->GetLink(0)->IsSimple());
  EXPECT_EQ(Sql(), sql);
}

TEST_F(Links, WhereJoinsLoadAsLinksWhenTheOptionSaysSo)
{
  // C.z > 1 names a single datasource, so it stays a plain condition and only A.x = B.y becomes a
  // link.
  Dader->SetSql("select 1 from A, B, C where C.z > 1 and A.x = B.y");
  ASSERT_EQ(AllLinks().size(), 1u);
  EXPECT_EQ(AllLinks().front()->Place(), lpWhere);
  // The WHERE-link conditions come first.
  EXPECT_EQ(Sql(), "Select 1 From A, B, C Where A.x = B.y And C.z > 1");
  // Brackets around the comparison don't hide it, and they are not written back.
  Dader->SetSql("select 1 from A, B where (A.x = B.y)");
  EXPECT_EQ(AllLinks().size(), 1u);
  EXPECT_EQ(Sql(), "Select 1 From A, B Where A.x = B.y");

  // With the option off the same comparison is left in WHERE as an ordinary condition.
  Engine.SetLoadJoinsFromWhereClause(false);
  Dader->SetSql("select 1 from A, B where A.x = B.y");
  EXPECT_TRUE(AllLinks().empty());
}

TEST_F(Links, DeletingAnItemOfATwoItemGroupFreesItsLinks)
{
  Dader->SetSql("select 1 from A inner join B on A.x = B.y and B.q > 5");
  ASSERT_EQ(AllLinks().size(), 2u);
  ASSERT_TRUE(First()->GetDatasources().front()->TryRemove());
  // B.q > 5 goes as well, although it names only B: it was part of the join's ON clause, and a
  // single item has no join.
  EXPECT_TRUE(AllLinks().empty());
  EXPECT_EQ(Sql(), "Select 1 From B");

  // Freed without asking (the window's menu), a datasource still takes its links along.
  Dader->SetSql("select 1 from A inner join B on A.x = B.y inner join C on B.k = C.k and C.q > 1");
  // The last datasource is C. Both conditions of its ON clause go with it, while the join of A and
  // B is untouched.
  First()->GetDatasources().back()->RemoveEvent();
  EXPECT_EQ(LinkTexts(), QStringList({"simple A.x = B.y"}));
  EXPECT_EQ(Sql(), "Select 1 From A Inner Join B On A.x = B.y");
}

TEST_F(Links, ALinkFreedOnItsOwnTakesItsJoinOutOfTheText)
{
  // Made by hand, as a field drag makes it, then removed as the Delete key does.
  Dader->SetSql("select 1 from A, B");
  TvxLink* link = First()->AddLink(First()->GetDatasources()[0], "x", First()->GetDatasources()[1], "y");
  ASSERT_EQ(Sql(), "Select 1 From A Inner Join B On A.x = B.y");
  // Destroys the link, so the pointer must not be used after this line.
  link->Free();
  EXPECT_TRUE(AllLinks().empty());
  // The inner join existed only for the link, so the items are separated by a comma again.
  EXPECT_EQ(Sql(), "Select 1 From A, B");
}

TEST_F(Links, WhereLinkKindsAreWrittenInTheDialectsOldNotation)
{
  TTransactSQLProvider tsql;
  TvxOracleSyntaxProvider oracle;
  // The kind is set on a link read as an inner one. An outer kind shows in the text only if the
  // dialect has a mark for the operator: "<" has none in Transact-SQL, and the universal dialect
  // has none for "=".
  const struct {
    TvxBaseSyntaxProvider* provider;
    const char* where;
    const TastNodeClass* kind;
    const char* expected;
  } cases[] = {
      {&tsql, "A.x = B.y", &TSQLJoinKindLeft::StaticClass(), "A.x *= B.y"},
      {&tsql, "A.x = B.y", &TSQLJoinKindRight::StaticClass(), "A.x =* B.y"},
      {&tsql, "A.x < B.y", &TSQLJoinKindLeft::StaticClass(), "A.x < B.y"},
      {&oracle, "A.x = B.y", &TSQLJoinKindLeft::StaticClass(), "A.x = B.y(+)"},
      {&oracle, "A.x = B.y", &TSQLJoinKindRight::StaticClass(), "A.x(+) = B.y"},
      {&Provider, "A.x = B.y", &TSQLJoinKindLeft::StaticClass(), "A.x = B.y"},
  };
  for (const auto& c : cases) {
    Engine.SetSyntaxProvider(c.provider);
    Dader->SetSql(QString("select 1 from A, B where ") + c.where);
    ASSERT_EQ(AllLinks().size(), 1u) << c.expected;
    TvxLink* link = AllLinks().front();
    link->SetJoinKindClass(c.kind);
    EXPECT_EQ(Sql(), QString("Select 1 From A, B Where ") + c.expected) << c.expected;
    // True for the rows whose text gains a mark. "A.x < B.y" fails the second test and the
    // universal row fails the first, so in both the link must stay inner on either side.
    const bool outer = QString(c.expected) != QString("A.x = B.y") && QString(c.where).contains('=');
    EXPECT_EQ(link->LeftType() == ltOuter || link->RightType() == ltOuter, outer) << c.expected;
    // Inner takes the marks away again.
    link->SetJoinKindClass(&TSQLJoinKindInner::StaticClass());
    EXPECT_EQ(Sql(), QString("Select 1 From A, B Where ") + c.where) << c.expected;
  }
}

// Read back, *= and =* are outer links on the side they mark.
TEST_F(Links, OldOuterJoinComparisonsReadAsOuterLinks)
{
  TTransactSQLProvider tsql;
  Engine.SetSyntaxProvider(&tsql);
  for (const char* where : {"A.x *= B.y", "A.x =* B.y"}) {
    Dader->SetSql(QString("select 1 from A, B where ") + where);
    ASSERT_EQ(AllLinks().size(), 1u) << where;
    TvxLink* link = AllLinks().front();
    EXPECT_EQ(link->Place(), lpWhere);
    // Either side is accepted here; the text compared next tells *= and =* apart.
    EXPECT_TRUE(link->LeftType() == ltOuter || link->RightType() == ltOuter) << where;
    EXPECT_EQ(Sql(), QString("Select 1 From A, B Where ") + where);
  }
}

// A star that ends or begins another operator than "=" is no outer-join mark: the
// simple inner link of "~*" (a case-blind pattern match) kept it and wrote "~" (a
// case-sensitive one), which returns other rows.
TEST_F(Links, AStarOfAnotherOperatorIsNoOuterJoinMark)
{
  TvxPGSQLSyntaxProvider pg;
  Engine.SetSyntaxProvider(&pg);
  for (const char* op : {"~*", "!~*"}) {
    const QString on = QStringLiteral("A.x %1 B.y").arg(op);
    // Read as an ON condition; the operator must come back complete, whether or not it is seen as
    // a link.
    Dader->SetSql("select 1 from A inner join B on " + on);
    EXPECT_EQ(Sql(), "Select 1 From A Inner Join B On " + on) << op;
  }
  TTransactSQLProvider tsql;
  Engine.SetSyntaxProvider(&tsql);
  Dader->SetSql("select 1 from A, B where A.x *= B.y");
  ASSERT_EQ(AllLinks().size(), 1u);
  // The counterpart: in *= the star is an outer mark, so making the link inner must remove it and
  // leave a plain "=".
  AllLinks().front()->SetJoinKindClass(&TSQLJoinKindInner::StaticClass());
  EXPECT_EQ(Sql(), "Select 1 From A, B Where A.x = B.y");
}

// FULL and LEFT can't be expressed here, so the links become inner ones and their conditions are
// joined with And, including C.q > 1, which compares no two items.
TEST_F(Links, ADialectWithoutAnsiJoinsTurnsFromLinksIntoWhereLinks)
{
  TNoAnsiJoinsProvider noAnsi;
  Dader->SetSql("select 1 from A full outer join B on A.x = B.y left join C on C.k = B.k and C.q > 1");
  // Set after loading on purpose: the links already in the model are converted without reading the
  // SQL again.
  Engine.SetSyntaxProvider(&noAnsi);
  for (TvxLink* link : AllLinks()) {
    EXPECT_EQ(link->Place(), lpWhere);
    EXPECT_EQ(link->LeftType(), ltInner);
    EXPECT_EQ(link->RightType(), ltInner);
  }
  EXPECT_EQ(Sql().toStdString(), "Select 1 From A, B, C Where A.x = B.y And C.k = B.k And C.q > 1");
}

TEST_F(Links, NewLinksGoWhereTheSelectAlreadyJoins)
{
  TTransactSQLProvider tsql;
  Engine.SetSyntaxProvider(&tsql);
  Dader->SetSql("select 1 from A, B, C where A.x = B.y");
  // The select already joins in WHERE, so a new link follows that style.
  EXPECT_FALSE(First()->UseANSIJoins());
  TvxLink* link = First()->AddLink(First()->GetDatasources()[1], "k", First()->GetDatasources()[2], "k");
  EXPECT_EQ(link->Place(), lpWhere);
  EXPECT_EQ(Sql(), "Select 1 From A, B, C Where A.x = B.y And B.k = C.k");

  Engine.SetSyntaxProvider(&Provider);
  Dader->SetSql("select 1 from A, B");
  // With no joins to go by, ANSI joins are preferred, and the new link replaces the comma with a
  // join.
  EXPECT_TRUE(First()->UseANSIJoins());
  First()->AddLink(First()->GetDatasources()[0], "x", First()->GetDatasources()[1], "y");
  EXPECT_EQ(Sql(), "Select 1 From A Inner Join B On A.x = B.y");
  // A link needs a field name at both ends; an empty one is refused with an exception.
  EXPECT_THROW(First()->AddLink(First()->GetDatasources()[0], "", First()->GetDatasources()[1], "y"),
               Exception);
}

TEST_F(Links, CardinalityComesFromTheRelation)
{
  TvxMetadataContainer* container = Engine.MetadataContainer();
  TvxMetadataTable* customers = container->AddTable(QStringLiteral("Customers"));
  customers->Fields()->AddField(QStringLiteral("Num"))->SetPrimaryKey(true);
  TvxMetadataTable* orders = container->AddTable(QStringLiteral("Orders"));
  orders->Fields()->AddField(QStringLiteral("Num"));
  orders->Fields()->AddField(QStringLiteral("CustomerNum"));
  // The relation is stored at the table with the key and names the child table, so for a join it
  // may be found at either end.
  TvxMetadataRelation* relation = customers->Relations()->Add();
  relation->KeyFields()->Add(QStringLiteral("Num"));
  relation->ChildFields()->Add(QStringLiteral("CustomerNum"));
  relation->SetChildNameStr(QStringLiteral("Orders"));
  // One row of Customers can belong to many rows of Orders.
  relation->SetKeyCardinality(TvxMetadataRelationCardinality::mrcOne);
  relation->SetChildCardinality(TvxMetadataRelationCardinality::mrcMany);

  Dader->SetSql("select 1 from Customers inner join Orders on Customers.Num = Orders.CustomerNum");
  ASSERT_EQ(AllLinks().size(), 1u);
  EXPECT_EQ(AllLinks().front()->GetRelation(), relation);
  // Customers is the left item and holds the key field, so its side is the "one" side.
  EXPECT_EQ(AllLinks().front()->LeftCardinality(), vrlcOne);
  EXPECT_EQ(AllLinks().front()->RightCardinality(), vrlcMany);

  Dader->SetSql("select 1 from Orders inner join Customers on Orders.CustomerNum = Customers.Num");
  // The same relation with the tables exchanged: the cardinalities follow the fields, not the left
  // and right of the text.
  EXPECT_EQ(AllLinks().front()->LeftCardinality(), vrlcMany);
  EXPECT_EQ(AllLinks().front()->RightCardinality(), vrlcOne);

  // A table joined to itself holds the relation at both ends: the fields tell them apart.
  TvxMetadataTable* staff = container->AddTable(QStringLiteral("Staff"));
  staff->Fields()->AddField(QStringLiteral("Num"))->SetPrimaryKey(true);
  staff->Fields()->AddField(QStringLiteral("BossNum"));
  TvxMetadataRelation* boss = staff->Relations()->Add();
  boss->KeyFields()->Add(QStringLiteral("Num"));
  boss->ChildFields()->Add(QStringLiteral("BossNum"));
  boss->SetChildNameStr(QStringLiteral("Staff"));
  boss->SetKeyCardinality(TvxMetadataRelationCardinality::mrcOne);
  boss->SetChildCardinality(TvxMetadataRelationCardinality::mrcMany);
  // In the first query the left item e gives the child field BossNum, so left is many and right is
  // one. The second exchanges the items, and the result turns round with them.
  for (const auto& [sql, left, right] :
       {std::tuple{"select 1 from Staff e inner join Staff b on b.Num = e.BossNum", vrlcMany, vrlcOne},
        std::tuple{"select 1 from Staff b inner join Staff e on e.BossNum = b.Num", vrlcOne, vrlcMany}}) {
    // Adds the SQL to each failure message of this round, since both rounds run the same checks.
    SCOPED_TRACE(sql);
    Dader->SetSql(QString::fromLatin1(sql));
    ASSERT_EQ(AllLinks().size(), 1u);
    EXPECT_EQ(AllLinks().front()->GetRelation(), boss);
    EXPECT_EQ(AllLinks().front()->LeftCardinality(), left);
    EXPECT_EQ(AllLinks().front()->RightCardinality(), right);
  }
}

} // namespace

namespace {

// Oracle's (+) marks in WHERE are read as outer links on the marked side and written back.
TEST_F(Links, OracleOuterMarksBecomeLinks)
{
  TvxOracleSyntaxProvider oracle;
  Engine.SetSyntaxProvider(&oracle);
  const struct {
    const char* where;
    // The (+) stands on the side that is filled with NULLs, so A.x = B.y(+) is outer on the left:
    // A keeps all its rows.
    bool leftOuter;
    bool rightOuter;
  } cases[] = {{"A.x = B.y(+)", true, false}, {"A.x(+) = B.y", false, true}, {"A.x = B.y", false, false}};
  for (const auto& c : cases) {
    Dader->SetSql(QString("select 1 from A, B where ") + c.where);
    ASSERT_EQ(AllLinks().size(), 1u) << c.where;
    TvxLink* link = AllLinks().front();
    EXPECT_EQ(link->LeftType() == ltOuter, c.leftOuter) << c.where;
    EXPECT_EQ(link->RightType() == ltOuter, c.rightOuter) << c.where;
    // Nothing was changed in between, so the mark must return on the same column.
    EXPECT_EQ(Sql(), QString("Select 1 From A, B Where ") + c.where);
  }
  // Engine holds only a pointer, and oracle ends with this function, so the fixture's own provider
  // is put back first.
  Engine.SetSyntaxProvider(&Provider);
}

} // namespace
