// The ways into a SELECT of the model that take nodes, metadata objects and positions,
// the clause texts, the lookups of the FROM tree and the engine's metadata names.

#include "QueryModelFixture.h"

#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLJoinKind.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastTokenIdentifier.h"
#include "dialects/sqlite/TvxSQLiteSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"
#include "metadata/TvxMetadataRelation.h"
#include "model/TvxDatasource.h"
#include "model/TvxLink.h"
#include "model/options/TvxDesignerOptions.h"

#include <QScopeGuard>

#include <functional>

using namespace vx;
using namespace vx::test;

namespace {

// Customers(cno, city) is the key side of Orders(ono, cno); Items(ono, qty) has no relation.
class UnionSubDaderApi : public QueryModelTest {
public:
  // The relation has to exist before any statement is loaded, since the foreign key forms look it
  // up when they add a source. Its child is given by name, and key and child fields are paired by
  // position: cno with cno.
  UnionSubDaderApi()
  {
    Customers = Table("Customers", {"cno", "city"});
    Orders = Table("Orders", {"ono", "cno"});
    Table("Items", {"ono", "qty"});
    TvxMetadataRelation* relation = Customers->Relations()->Add();
    relation->KeyFields()->Add(QStringLiteral("cno"));
    relation->ChildFields()->Add(QStringLiteral("cno"));
    relation->SetChildNameStr(QStringLiteral("Orders"));
  }
  TvxMetadataTable* Table(const QString& name, const QStringList& fields)
  {
    TvxMetadataTable* table = Engine.MetadataContainer()->AddTable(name);
    for (const QString& field : fields)
      table->Fields()->AddField(field);
    return table;
  }
  TvxUnionSubDader* First() const { return Dader->FirstSelect(); }
  // Returns an owned node, here and in Alias. Calls such as AddObject(Name("Orders").get(), ...)
  // are fine because the temporary lives until the end of the full expression; the pointer must
  // not be kept beyond it.
  std::unique_ptr<TSQLQualifiedName> Name(const QString& text)
  {
    return Context().ParseQualifiedNameQuoteIfNeed(text);
  }
  std::unique_ptr<TastTokenIdentifier> Alias(const QString& text)
  {
    return Context().ParseIdentifierQuoteIfNeed(text);
  }

  // Plain pointers to objects that were created by, and belong to, the engine's metadata
  // container.
  TvxMetadataTable* Customers;
  TvxMetadataTable* Orders;
};

TEST_F(UnionSubDaderApi, EveryWayInAddsTheSourceWithItsAliasPositionAndLinks)
{
  // Each case is one way to add a source to the same starting SELECT. It fixes the expected SQL
  // and the position, where an empty QPoint stands for (0, 0), the result of the forms that take
  // no position.
  struct Case {
    const char* what;
    std::function<TvxDatasource*(UnionSubDaderApi&)> add;
    QPoint pos;
    const char* sql;
  };
  // Captured by value in the lambdas below, so each case carries its own copy.
  const QPoint at(300, 40);
  // The relation alone does not make a join. AddObject and AddObjectAt list Orders after a comma
  // even when they are given the metadata object; only the forms with foreign keys write Inner
  // Join with the condition, using the alias o when there is one.
  const Case cases[] = {
      {"name node with alias node", [](auto& t) { return t.First()->AddObject(t.Name("Orders").get(), t.Alias("o").get()); },
       {}, "Select 1 From Customers, Orders o"},
      {"name node at a position", [at](auto& t) { return t.First()->AddObjectAt(t.Name("Orders").get(), at); }, at,
       "Select 1 From Customers, Orders"},
      {"metadata object at a position",
       [at](auto& t) { return t.First()->AddObjectAt(t.Orders, at, QStringLiteral("o")); }, at,
       "Select 1 From Customers, Orders o"},
      // The text and node forms with foreign keys link Orders to Customers by the relation.
      {"text with foreign keys", [](auto& t) { return t.First()->AddObjectWithFK(QStringLiteral("Orders")); }, {},
       "Select 1 From Customers Inner Join Orders On Customers.cno = Orders.cno"},
      {"text with foreign keys at",
       [at](auto& t) { return t.First()->AddObjectWithFKAt(QStringLiteral("Orders"), at, QStringLiteral("o")); }, at,
       "Select 1 From Customers Inner Join Orders o On Customers.cno = o.cno"},
      {"node with foreign keys", [](auto& t) { return t.First()->AddObjectWithFK(t.Name("Orders").get()); }, {},
       "Select 1 From Customers Inner Join Orders On Customers.cno = Orders.cno"},
      {"node with foreign keys at",
       [at](auto& t) { return t.First()->AddObjectWithFKAt(t.Name("Orders").get(), at, t.Alias("o").get()); }, at,
       "Select 1 From Customers Inner Join Orders o On Customers.cno = o.cno"},
      // Without a relation nothing is linked.
      {"object without relation", [](auto& t) { return t.First()->AddObjectWithFK(QStringLiteral("Items")); }, {},
       "Select 1 From Customers, Items"},
      // The given alias replaces the source's own; a clashing one is made unique.
      {"source node, alias replaced",
       [](auto& t) {
         // The parsed source is handed over to the model, while the alias node is only lent for
         // the call. Its text "o" takes the place of the "x" in the source.
         return t.First()->AddFromExpression(t.Context().ParseDatasource(QStringLiteral("Orders x")),
                                             t.Alias("o").get());
       },
       {}, "Select 1 From Customers, Orders o"},
      {"source node at, clashing alias",
       [at](auto& t) {
         // The loaded table already answers to Customers, so the function's source becomes
         // Customers1, the first free number.
         return t.First()->AddFromExpressionAt(t.Context().ParseDatasource(QStringLiteral("fn(1)")), at,
                                               t.Alias("Customers").get());
       },
       at, "Select 1 From Customers, fn(1) Customers1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Reloaded for each case, so that sources added by earlier ones neither show in the text nor
    // take up aliases.
    Dader->SetSql(QStringLiteral("select 1 from Customers"));
    TvxDatasource* added = c.add(*this);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(Sql(), c.sql);
    EXPECT_EQ(QPoint(added->GetLeft(), added->GetTop()), c.pos);
  }
}

TEST_F(UnionSubDaderApi, RefusalsAndMissingPiecesAddNothing)
{
  Dader->SetSql(QStringLiteral("select 1 from Customers"));
  // The cast chooses the overload that takes a node. A missing name is an error and throws, unlike
  // a missing source in the next check, which just returns null.
  EXPECT_THROW(First()->AddObjectWithFK(static_cast<const TSQLQualifiedName*>(nullptr)), Exception);
  EXPECT_EQ(First()->AddFromExpression(std::unique_ptr<TSQLFromSource>()), nullptr);
  // The application declines the procedure's arguments, then gives them.
  bool abort = true;
  // The handler reads the local flag by reference, so the test switches its answer without
  // installing it again. It fills in the call text both times.
  Engine.OnDaderProcedureParameters = [&](QObject*, const TSQLQualifiedName*, TvxMetadataProcedure*,
                                          QString& call, bool& aborted) {
    aborted = abort;
    call = QStringLiteral("proc1(3)");
  };
  // A declined call wins over the text the handler supplied: nothing is added, and the SQL checked
  // further down holds a single proc1.
  EXPECT_EQ(First()->AddStoredProc(QStringLiteral("proc1"), QStringLiteral("p")), nullptr);
  abort = false;
  EXPECT_NE(First()->AddStoredProcAt(Name("proc1").get(), QPoint(5, 5), Alias("p").get()), nullptr);
  // The source is written from the handler's text, with its argument 3, and not from the bare name
  // passed in.
  EXPECT_EQ(Sql(), "Select 1 From Customers, proc1(3) p");
  // Without a dialect the node form answers null; the source is freed, the model unchanged.
  Engine.SetSyntaxProvider(nullptr);
  EXPECT_EQ(First()->AddFromExpression(NewNode<TSQLFromObject>(&Context())), nullptr);
}

// Each text comes without its keyword and in the rendered spelling, so "count(*)" is returned as
// "Count(*)".
TEST_F(UnionSubDaderApi, ClauseTextsComeFromTheResultSelect)
{
  Dader->SetSql(QStringLiteral("select c.city, count(*) from Customers c inner join Orders o on c.cno = o.cno "
                               "where o.ono > 5 group by c.city having count(*) > 1 order by c.city"));
  TvxUnionSubDader* u = First();
  EXPECT_EQ(u->GetSelectListString(), "c.city, Count(*)");
  EXPECT_EQ(u->GetFromClauseString(), "Customers c Inner Join Orders o On c.cno = o.cno");
  EXPECT_EQ(u->GetWhereClauseString(), "o.ono > 5");
  EXPECT_EQ(u->GetGroupByClauseString(), "c.city");
  EXPECT_EQ(u->GetHavingClauseString(), "Count(*) > 1");
  EXPECT_EQ(u->GetOrderByClauseString(), "c.city");

  Dader->SetSql(QStringLiteral("select 1 from Customers"));
  // A clause the statement does not have gives an empty string and no error.
  EXPECT_EQ(First()->GetWhereClauseString(), "");
  EXPECT_EQ(First()->GetGroupByClauseString(), "");
  EXPECT_EQ(First()->GetHavingClauseString(), "");
}

// The old source moves into "Select * From ..." with its alias, and references outside are
// rewritten to the new name: "o.ono" becomes "Dader1.ono" in the select list, the join condition
// and the WHERE clause.
TEST_F(UnionSubDaderApi, ADatasourceBecomesADerivedTableInItsPlace)
{
  struct Case {
    int index; // the datasource converted
    const char* sql;
  };
  const Case cases[] = {
      {1, "Select c.city, Dader1.ono From Customers c Inner Join (Select * From Orders o) Dader1 On c.cno = "
          "Dader1.cno Where Dader1.ono > 5"},
      // The first item keeps its place and the link to the second.
      {0, "Select Dader1.city, o.ono From (Select * From Customers c) Dader1 Inner Join Orders o On Dader1.cno = "
          "o.cno Where o.ono > 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // The counter outlives a load, and each case expects the name Dader1.
    Engine.ResetUniqueDaderNameCounter();
    Dader->SetSql(QStringLiteral("select c.city, o.ono from Customers c inner join Orders o on c.cno = o.cno "
                                 "where o.ono > 5"));
    TvxDatasource* old = First()->GetDatasources().at(size_t(c.index));
    // A position is set by hand so that the check below can tell that the derived table inherits
    // it and is not placed anew.
    old->SetLeft(200);
    old->SetTop(30);
    TvxDatasourceDader* derived = First()->ConvertDatasourceToDerivedTable(old);
    ASSERT_NE(derived, nullptr);
    EXPECT_EQ(Sql(), c.sql);
    // The new source takes over the index of the old one, so the order of the FROM clause does not
    // change.
    EXPECT_EQ(First()->GetDatasources().at(size_t(c.index)), derived);
    EXPECT_EQ(QPoint(derived->GetLeft(), derived->GetTop()), QPoint(200, 30));
    ASSERT_EQ(First()->FromGroup()->GetLinksCount(), 1);
    const std::vector<TvxDatasource*> ends = First()->FromGroup()->GetLink(0)->CalcDatasourcesReferencedByLink();
    // The join's link is kept and must now lead to the derived table; a link still pointing at the
    // replaced source would fail here.
    EXPECT_NE(std::find(ends.begin(), ends.end(), derived), ends.end());
  }
  // Not a datasource of this SELECT.
  EXPECT_EQ(First()->ConvertDatasourceToDerivedTable(nullptr), nullptr);
}

TEST_F(UnionSubDaderApi, TheFromTreeAnswersLookups)
{
  Dader->SetSql(QStringLiteral("select 1 from Customers c1 left join (Orders o inner join Customers c2 "
                               "on o.cno = c2.cno) on c1.cno = o.cno, Stock s, fn(1) f"));
  TvxDatasourceGroup* top = First()->FromGroup();
  // Four entries: c1, the bracketed join as one nested group, s and f. The sources inside the
  // brackets are not counted at this level.
  ASSERT_EQ(top->GetCount(), 4);
  auto* nested = dynamic_cast<TvxDatasourceGroup*>(top->GetItems(1));
  ASSERT_NE(nested, nullptr);

  // Generic because the lookups return vectors of different datasource types.
  auto aliases = [](const auto& list) {
    QStringList names;
    for (TvxDatasource* datasource : list)
      names << datasource->GetAlias();
    return names;
  };
  // Lookups go down into nested groups and answer in the order of the text, so c2 inside the
  // brackets is found from the top.
  EXPECT_EQ(aliases(First()->FindTablesByDBName(Name("Customers").get())), QStringList({"c1", "c2"}));
  // A name the container does not know is compared as written.
  EXPECT_EQ(aliases(First()->FindTablesByDBName(Name("stock").get())), QStringList({"s"}));
  EXPECT_EQ(aliases(top->FindDatasourcesByMetadataObject(Customers)), QStringList({"c1", "c2"}));
  // Asked of the nested group, the same lookup stays within it and leaves out c1.
  EXPECT_EQ(aliases(nested->FindDatasourcesByMetadataObject(Customers)), QStringList({"c2"}));
  // The function source f is of another class and is left out, while s counts although the
  // container does not know its table.
  EXPECT_EQ(aliases(top->GetDatasourceByClass<TvxDataSourceObject>()), QStringList({"c1", "o", "c2", "s"}));
  // The group that is asked is itself part of the answer and comes first.
  EXPECT_EQ(top->GetDatasourceByClass<TvxDatasourceGroup>(), std::vector<TvxDatasourceGroup*>({top, nested}));

  // The join kind belongs to the right-hand item of a join. The first item has nothing before it
  // and answers null; the nested group carries the Left that ties it to c1.
  EXPECT_EQ(top->GetItems(0)->GetJoinKindClass(), nullptr);
  EXPECT_EQ(nested->GetJoinKindClass(), &TSQLJoinKindLeft::StaticClass());
  EXPECT_EQ(nested->GetItems(1)->GetJoinKindClass(), &TSQLJoinKindInner::StaticClass());

  // Each group's own links only.
  std::vector<TvxLink*> links;
  // GetLinks adds to the vector and does not clear it, so after the two calls it holds the top
  // group's link followed by the nested one's.
  top->GetLinks(links);
  nested->GetLinks(links);
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0]->GetLinkExpressionString(), "c1.cno = o.cno");
  EXPECT_EQ(links[1]->GetLinkExpressionString(), "o.cno = c2.cno");
  // The link belongs to the top group, yet one of its ends, o, lies inside the nested group.
  EXPECT_EQ(aliases(links[0]->CalcDatasourcesReferencedByLink()), QStringList({"c1", "o"}));
}

TEST_F(UnionSubDaderApi, CommonTableExpressionsBecomeDatasources)
{
  // Universal has no WITH; the engine is back on it before this dialect goes.
  TvxSQLiteSyntaxProvider sqlite;
  Engine.SetSyntaxProvider(&sqlite);
  // Declared after the provider, so it runs before the provider is destroyed, also when an ASSERT
  // leaves the test early. The engine is cleared first, while the dialect its statements were
  // loaded with is still set.
  const auto restore = qScopeGuard([this] {
    Engine.Clear();
    Engine.SetSyntaxProvider(&Provider);
  });
  Dader->SetSql(QStringLiteral("with q as (select 1 from Customers) select 1 from Orders"));
  const std::vector<TSQLWithClauseItem*> ctes = First()->GetUsableCTEs();
  ASSERT_EQ(ctes.size(), 1u);
  ASSERT_NE(First()->AddExistingCTEEvent(ctes[0]), nullptr);
  // The same CTE may be used more than once: the second source gets the alias q1 because q is
  // already taken.
  ASSERT_NE(First()->AddExistingCTEEvent(ctes[0]), nullptr);
  EXPECT_EQ(Sql(), "With q As (Select 1 From Customers) Select 1 From Orders, q, q q1");
  Engine.ResetUniqueDaderNameCounter();
  TvxDatasource* added = First()->AddNewCTEEvent();
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->GetNameInDader(), "Dader1");
  // The CTE just created can be used at once, so it counts beside q.
  EXPECT_EQ(First()->GetUsableCTEs().size(), 2u);
  EXPECT_EQ(Sql().left(30), "With q As (Select 1 From Custo");
  // A quoted name keeps its number inside the quotes.
  Dader->SetSql(QStringLiteral("with \"my q\" as (select 1 from Customers) select 1 from \"my q\""));
  ASSERT_NE(First()->AddExistingCTEEvent(First()->GetUsableCTEs().at(0)), nullptr);
  // The number is added to the name and the result is quoted again, which gives [my q1] and not
  // [my q]1.
  EXPECT_TRUE(Sql().endsWith("From [my q], [my q] [my q1]")) << Sql().toStdString();

  // Inside a recursive one: its second SELECT may name it, its first may not.
  Dader->SetSql(QStringLiteral("with a as (select 1 from Items), q as (select 1 from Customers union all "
                               "select 1 from q) select 1 from Orders"));
  TvxSubDader* q = nullptr;
  // Of the two CTEs only q has two SELECTs, and that is how it is picked out.
  for (TvxSubDader* query : Engine.SubQueries())
    if (query->IsSubDaderCTE() && query->UnionSubQueries().size() == 2)
      q = query;
  ASSERT_NE(q, nullptr);
  // The first SELECT can use only a, which is declared before q. The second also gets q itself,
  // hence two.
  EXPECT_EQ(q->UnionSubQueries()[0]->GetUsableCTEs().size(), 1u);
  EXPECT_EQ(q->UnionSubQueries()[1]->GetUsableCTEs().size(), 2u);
}

TEST_F(UnionSubDaderApi, TheEngineListsTheNamesOfVisibleObjectsOfOneKind)
{
  TvxMetadataContainer* container = Engine.MetadataContainer();
  // The second argument files the table under system objects: it shows up in GetTableNames(true)
  // and not in GetTableNames(false).
  container->AddTable(QStringLiteral("sys_t"), true);
  container->AddView(QStringLiteral("v1"));
  container->AddView(QStringLiteral("[Big View]"));
  container->AddProcedure(QStringLiteral("proc1"));
  container->AddSynonym(QStringLiteral("syn"), QStringLiteral("Orders"));
  container->AddTable(QStringLiteral("hidden"))->SetVisible(false);

  // Also checks that each line has a name node, since one is dereferenced further down.
  auto texts = [](const std::vector<TvxMetadataNameLine>& lines) {
    QStringList result;
    for (const TvxMetadataNameLine& line : lines) {
      result << line.Text;
      EXPECT_TRUE(line.Name);
    }
    return result;
  };
  // Names come in the order the objects were added, not sorted. "hidden" is missing because it was
  // made invisible.
  EXPECT_EQ(texts(Engine.GetTableNames(false)), QStringList({"Customers", "Orders", "Items"}));
  EXPECT_EQ(texts(Engine.GetTableNames(true)), QStringList({"sys_t"}));
  EXPECT_EQ(texts(Engine.GetViewNames(false)), QStringList({"v1", "Big View"}));
  EXPECT_EQ(texts(Engine.GetProcedureNames(false)), QStringList({"proc1"}));
  EXPECT_EQ(texts(Engine.GetSynonymNames(false)), QStringList({"syn"}));
  // The line's name is the object's full name, quoted where it must be.
  EXPECT_EQ(Engine.GetViewNames(false).at(1).Name->GetQualifiedName(), "[Big View]");

  // Names match without regard to case, as "orders" shows. A synonym is not a table even when it
  // stands for one: syn points to Orders and answers no three times, just like an unknown name.
  const struct {
    const char* name;
    bool table, view, procedure;
  } kinds[] = {
      {"orders", true, false, false}, {"v1", false, true, false},  {"proc1", false, false, true},
      {"syn", false, false, false},   {"nothing", false, false, false},
  };
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.name);
    std::unique_ptr<TSQLQualifiedName> name = Name(QLatin1String(k.name));
    EXPECT_EQ(Engine.IsNameOfTable(name.get()), k.table);
    EXPECT_EQ(Engine.IsNameOfView(name.get()), k.view);
    EXPECT_EQ(Engine.IsNameOfProcedure(name.get()), k.procedure);
  }
  // Without a server to ask the list is empty.
  EXPECT_TRUE(Engine.GetDatabasesList().isEmpty());
}

TEST_F(UnionSubDaderApi, TheGroupsListOperationsFreeAMemberThatLeavesTheFromClause)
{
  Dader->SetSql("Select * From Customers, Orders, Items");
  TvxDatasourceGroup* group = First()->FromGroup();
  ASSERT_EQ(group->GetCount(), 3);
  group->RemoveInternal(group->GetItems(1));
  EXPECT_EQ(Sql(), "Select * From Customers, Items");
  // Positions close up after a removal: with Orders gone, index 0 is Customers, and Items remains.
  group->DeleteInternal(0);
  EXPECT_EQ(Sql(), "Select * From Items");
  // A node that is no member is left alone.
  Dader->SetSql("Select * From Customers, Orders");
  TvxDatasourceGroup* other = First()->FromGroup();
  TvxDatasourceBase* customers = other->GetItems(0);
  // Takes the source out of the group without freeing it, so the pointer stays usable below.
  // RemoveInternal then finds no such member and must neither free it nor touch Orders.
  other->UnregisterDatasourceBase(customers);
  other->RemoveInternal(customers);
  EXPECT_EQ(other->GetCount(), 1);
  other->RegisterDatasourceBase(customers);
  // Registering appends at the end: the source comes back at index 1, behind Orders, and not at
  // its old place 0.
  EXPECT_EQ(other->IndexOf(customers), 1);
}

} // namespace
