/*
 * Checks the query model from the outside: a test loads a statement, as text through SetSql or as
 * a ready tree through LoadFromAST, edits it through the model's queries and SELECTs, and compares
 * the text that Sql() renders afterwards. The model, engine, parsing context, syntax provider and
 * scripted user answers come from the fixture and are shared by the helpers and the tests. Queries
 * are looked up by their position in the engine's list, so an index holds only until the next load
 * or structural edit. Statements with a WITH clause are assembled by hand before loading.
 */
#include "QueryModelFixture.h"

#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/base/VxException.h"
#include "core/parse/EvxSQLError.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "model/TvxDatasource.h"

using namespace vx;
using namespace vx::test;

namespace {

class SubDader : public QueryModelTest {
public:
  // Loads mainSql with one WITH item per (name, sql), names bound, as the parser of a
  // dialect with common table expressions would give it.
  void LoadWithCtes(const QString& mainSql, std::initializer_list<std::pair<QString, QString>> ctes)
  {
    // The tree is handed over to the model; nothing here keeps a pointer to it.
    Dader->LoadFromAST(WithCtes(mainSql, ctes));
  }
  std::unique_ptr<TSQLSelectStatement> WithCtes(const QString& mainSql,
                                                std::initializer_list<std::pair<QString, QString>> ctes)
  {
    // The main text is parsed on its own, so it must not contain a WITH clause itself. Items are
    // added in the order of the list, which is the order SubDaderCTEIndex counts in.
    std::unique_ptr<TSQLSelectStatement> statement = Context().ParseSelect(mainSql);
    auto with = NewNode<TSQLWithClause>(&Context());
    for (const auto& [name, sql] : ctes) {
      auto item = NewNode<TSQLWithClauseItem>(&Context());
      item->SetName(Context().ParseIdentifier(name));
      item->SetStatement(Context().ParseSubDader(sql));
      with->Add(std::move(item));
    }
    statement->SetWithClause(std::move(with));
    // Has to run after SetWithClause: the fix-up works on the tree as it stands, so the items must
    // already hang on it when names such as c1 in the main FROM are bound.
    statement->PrepareAndFixupRecursive(nullptr);
    return statement;
  }
  // The query registered at index (0 is the main query).
  TvxSubDader* Query(int index) const { return Engine.SubQueries().at(size_t(index)); }
  // The cast is unchecked: callers rely on the result tree being a TSQLSubSelectStatement.
  TSQLSubSelectStatement* Result()
  {
    return static_cast<TSQLSubSelectStatement*>(Dader->GetResultASTInternal());
  }
};

// A dialect whose SELECT always has a FROM clause.
class TFromMandatoryProvider : public TvxUniversalSyntaxProvider {
public:
  // Makes the empty SELECT carry a FROM clause node, which EmptyTextGivesTheAllColumnsSelect looks
  // for.
  bool IsFromClauseMandatory() const override { return true; }
};

// The rendered text alone cannot tell where an ORDER BY is stored, so the tree is checked too: for
// one SELECT it hangs on the select expression and the statement has none, for a union it is the
// other way round.
TEST_F(SubDader, OrderByGoesIntoTheSelectOfASingleSelectAndAfterAUnion)
{
  Dader->SetSql("select a from t order by a");
  EXPECT_EQ(Sql(), "Select a From t Order By a");
  EXPECT_EQ(Dader->FirstSelect()->GetOrderByClauseString(), "a");
  EXPECT_FALSE(Dader->GetSubDaderAST()->OrderBy());
  ASSERT_TRUE(static_cast<TSQLSubDaderSelectExpression*>(Result()->GetItems(0))->OrderBy());
  EXPECT_FALSE(Result()->OrderBy());

  Dader->SetSql("select a from t union select b from u order by 1");
  EXPECT_EQ(Sql(), "Select a From t union Select b From u Order By 1");
  // The first member reports the ORDER BY of the whole union, although its own select expression
  // holds none.
  EXPECT_EQ(U("t")->GetOrderByClauseString(), "1");
  EXPECT_TRUE(Result()->OrderBy());
  EXPECT_FALSE(static_cast<TSQLSubDaderSelectExpression*>(Result()->GetItems(0))->OrderBy());
}

TEST_F(SubDader, WithBothClausesEachSelectKeepsItsOwnBesideTheStatements)
{
  // The universal grammar reads no ORDER BY inside a SELECT of a chain: the trees are made here.
  auto load = [&](const QString& sql) {
    std::unique_ptr<TSQLSelectStatement> statement = Context().ParseSelect(sql);
    auto* first = static_cast<TSQLSubDaderSelectExpression*>(statement->GetItems(0));
    // ExtractOrderBy detaches the clause from a throwaway parse, and SetOrderBy gives it to the
    // first SELECT. The statement's own ORDER BY, read from the sql argument, stays where the
    // parser put it.
    first->SetOrderBy(Context().ParseUnionSubDader("select a from t order by a")->ExtractOrderBy());
    Dader->LoadFromAST(std::move(statement));
  };
  load("select a from t union select b from u order by 1");
  EXPECT_EQ(Sql(), "Select a From t Order By a union Select b From u Order By 1");
  // A single SELECT keeps its own ORDER BY too: the rendering says what the tree said.
  load("select a from t order by 1");
  // Neither clause replaces the other or is moved: "a" comes from the select expression and "1"
  // from the statement, written in that order.
  EXPECT_EQ(Sql(), "Select a From t Order By a Order By 1");
}

TEST_F(SubDader, TheOrderByOfASingleSelectBindsToItsSources)
{
  // The column in the ORDER BY has no prefix, so the table's field list is what ties "a" to t.
  Engine.MetadataContainer()->AddTable("t")->Fields()->AddField("a");
  Dader->SetSql("select a from t order by a");
  const TSQLFromSource* source = U("t")->GetDatasources().front()->DatasourceAST();
  // The caller owns the returned clause, yet its columns must point at the source node of the
  // model's own tree. That is why the check below compares addresses and not names.
  std::unique_ptr<TSQLOrderByClause> orderBy = U("t")->GetOrderByClause();
  std::vector<TSQLObjectColumn*> columns;
  orderBy->TraverseASTTreeDepthFirst([&](TastNodeBase* node) {
    // The walk visits nodes of different kinds and the cast keeps just the columns. The count is
    // asserted before columns[0] is read.
    if (auto* column = dynamic_cast<TSQLObjectColumn*>(node))
      columns.push_back(column);
  });
  ASSERT_EQ(columns.size(), 1u);
  EXPECT_EQ(columns[0]->Datasource(), source);
}

// A sub-query's ORDER BY binds in the sub-query: after its single SELECT or, for a union,
// in its first member, never to an outer datasource of the same table.
TEST_F(SubDader, TheOrderByOfASubQueryBindsInsideIt)
{
  // In these texts the outer t has the alias x and the inner one has none. A column bound to the
  // outer source would belong to x, so getting t.a back unchanged shows that it stayed with the
  // inner t.
  for (const char* sql : {"Select 1 From t x Where Exists(Select 1 From t Order By t.a)",
                          "Select 1 From t x Where Exists(Select 1 From t Group By t.a Order By t.a)",
                          "Select 1 From t x Where Exists(Select a From t Group By t.a UNION Select 1 From u "
                          "Order By t.a)"}) {
    Dader->SetSql(QString::fromLatin1(sql));
    EXPECT_EQ(Sql(), sql);
  }
}

// Blank and empty text are not errors: both load as a SELECT of all columns without a source,
// which still counts as empty.
TEST_F(SubDader, EmptyTextGivesTheAllColumnsSelect)
{
  Dader->SetSql("  ");
  EXPECT_EQ(Sql(), "Select *");
  EXPECT_TRUE(IsSubDaderEmpty(Result()));

  TFromMandatoryProvider fromMandatory;
  Engine.SetSyntaxProvider(&fromMandatory);
  Dader->SetSql("");
  // The dialect adds a FROM clause node even though the text names no source, and IsSubDaderEmpty
  // must not take that node for content.
  EXPECT_TRUE(static_cast<TSQLSubDaderSelectExpression*>(Result()->GetItems(0))->FromClause());
  EXPECT_TRUE(IsSubDaderEmpty(Result()));
  // The engine was given the address of a local provider, so it has to be switched back before
  // that object goes out of scope.
  Engine.SetSyntaxProvider(&Provider);
}

// A statement is empty only as a lone "select *" with nothing else. A WITH item, a second SELECT,
// a source or a named column each make it count as filled, and a null statement is empty.
TEST_F(SubDader, IsSubDaderEmpty)
{
  struct Case {
    const char* Sql;
    bool WithCte;
    bool Empty;
  };
  const Case cases[] = {
      {"select *", false, true},
      {"select *", true, false},
      {"select * union select *", false, false},
      {"select * from t", false, false},
      {"select a", false, false},
  };
  EXPECT_TRUE(IsSubDaderEmpty(nullptr));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Sql);
    std::unique_ptr<TSQLSelectStatement> statement =
        c.WithCte ? WithCtes(c.Sql, {{"c", "select 1"}}) : Context().ParseSelect(c.Sql);
    EXPECT_EQ(IsSubDaderEmpty(statement.get()), c.Empty);
  }
}

// Upper-case keywords are abbreviated first and the length is judged afterwards. A text of up to
// 25 characters stays whole; a longer one is cut to 25 and gets " ...", which gives the limit of
// 29. "SELECT a, b, c, d, e FROM t WHERE x" becomes "SEL a, b, c, d, e FRM t WHERE x", whose 25th
// character is the W. "Select" and "select" are left as they are.
TEST_F(SubDader, CaptionShortening)
{
  const struct {
    const char* Sql;
    const char* Caption;
  } cases[] = {
      {"Select a From t", "Select a From t"},
      {"SELECT a FROM t", "SEL a FRM t"},
      {"select aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "select aaaaaaaaaaaaaaaaaa ..."},
      {"SELECT a, b, c, d, e FROM t WHERE x", "SEL a, b, c, d, e FRM t W ..."},
      {"1234567890123456789012345", "1234567890123456789012345"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShortenCaption(c.Sql), c.Caption);
    EXPECT_LE(ShortenCaption(c.Sql).size(), 29);
  }
}

// The main query is at index 0 and the sub-queries follow in the order they stand in the text: q,
// the derived table without an alias, then the one in the WHERE clause.
TEST_F(SubDader, SubQueriesAreQueriesOfTheirOwnWithCaptions)
{
  Dader->SetSql("select x from (select a from t) q, (select b from u) where x in (select c from v)");
  ASSERT_EQ(Engine.SubQueries().size(), 4u);
  EXPECT_EQ(Query(0)->GetCaption(), "Main");
  EXPECT_TRUE(Query(1)->IsSubDaderDerivedTable());
  EXPECT_EQ(Query(1)->GetCaption(), "q");
  // Without an alias the caption falls back to the sub-query's own SQL.
  EXPECT_EQ(Query(2)->GetCaption(), "Select b From u");
  EXPECT_FALSE(Query(3)->IsSubDaderDerivedTable());
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(Query(i)->ParentSubDader(), Dader);
    EXPECT_TRUE(Query(i)->GetIsSubDader());
  }
  EXPECT_EQ(Dader->SubQueries().GetCount(), 3);
  // The handler gets the finished caption by reference and may change it; "q" becomes "q!" for
  // this call without the query's name being touched.
  Engine.OnGetTabHeaderText = [](QObject*, TvxSubDader*, QString& caption) { caption += "!"; };
  EXPECT_EQ(Query(1)->GetCaption(), "q!");

  // Reloading frees the old sub-queries.
  Dader->SetSql("select 1 from t");
  EXPECT_EQ(Engine.SubQueries().size(), 1u);
  EXPECT_EQ(Dader->SubQueries().GetCount(), 0);
}

// The five queries are the main one, then those of z, y and x, and the "select 2" of the IN.
// Replacing a SELECT has to drop the queries of its whole old subtree, not just its direct
// children.
TEST_F(SubDader, NestedSubQueriesGoWithTheTreeThatHoldsThem)
{
  // Freed trees are taken down in a queue, so inner proxies outlive their owners.
  Dader->SetSql(
      "select 1 from (select 1 from (select 1 from (select a from t) x where a in (select 2)) y) z");
  ASSERT_EQ(Engine.SubQueries().size(), 5u);
  // The parent is the query directly around it: y's query answers with z's, not with the main one.
  EXPECT_EQ(Query(2)->ParentSubDader(), Query(1));
  Query(2)->FirstSelect()->SetSql("select 3 from (select 4) w");
  EXPECT_EQ(Sql(), "Select 1 From (Select 1 From (Select 3 From (Select 4) w) y) z");
  Dader->SetSql("select 1 from (select 2) v union select 3");
  // Two are left: the main query and v. The second member of the union is a SELECT of the main
  // query and no entry of its own.
  EXPECT_EQ(Engine.SubQueries().size(), 2u);
  Dader->UnionSubQueries().back()->RemoveEvent();
  Dader->FirstSelect()->Clear();
  EXPECT_EQ(Engine.SubQueries().size(), 1u);
}

// An edit in a sub-query must reach the outer text with one SQL notification, while the field list
// notifies only when the fields really change.
TEST_F(SubDader, EditingADerivedTableRendersTheOuterQueryAgain)
{
  Dader->SetSql("select x from (select a from t) q");
  TvxSubDader* derived = Query(1);
  ASSERT_EQ(derived->Fields()->Count(), 1);
  EXPECT_EQ(static_cast<TvxMetadataField*>(derived->Fields()->Items(0))->NameStr(), "a");
  int fieldsUpdates = 0;
  TvxNotifyFunction counter([&](TObject*) { ++fieldsUpdates; });
  derived->Fields()->OnUpdated().AddHandler<&TvxNotifyFunction::Invoke>(&counter);
  // Loading has already raised the counter, so it is reset to count the edit alone.
  SQLUpdatedCount = 0;

  derived->FirstSelect()->SetSql("select a from t where 1 = 1");
  EXPECT_EQ(Sql(), "Select x From (Select a From t Where 1 = 1) q");
  EXPECT_EQ(SQLUpdatedCount, 1);
  // The new WHERE leaves the output field "a" as it was, so the field list stays silent. Selecting
  // "b" below changes it and raises the count to 1.
  EXPECT_EQ(fieldsUpdates, 0);

  derived->FirstSelect()->SetSql("select b from t");
  EXPECT_EQ(Sql(), "Select x From (Select b From t) q");
  EXPECT_EQ(fieldsUpdates, 1);
  EXPECT_EQ(static_cast<TvxMetadataField*>(derived->Fields()->Items(0))->NameStr(), "b");
  // The counter is a local object, so its handler must be taken off before the test ends.
  derived->Fields()->OnUpdated().RemoveHandler<&TvxNotifyFunction::Invoke>(&counter);
}

TEST_F(SubDader, AUnionSubDaderTakesOneSelectAndKeepsItsOperator)
{
  Dader->SetSql("select 1 from a except select 1 from b");
  TvxUnionSubDader* b = U("b");
  b->SetSql("select 2 from b order by 1");
  // The member keeps its ORDER BY, but the clause is left out of the whole statement, where it
  // would stand inside the chain. GetSql of the member still shows it.
  EXPECT_EQ(Sql(), "Select 1 From a except Select 2 From b");
  EXPECT_EQ(b->GetSql(), "Select 2 From b Order By 1");
  EXPECT_THROW(b->SetSql("select 1 from c union select 1 from d"), EvxSQLError);
  EXPECT_THROW(b->SetSql("select from where"), EvxSQLError);
  // Both refused texts, a union and a syntax error, leave the member as it was: the text is
  // replaced only when it parses to one SELECT.
  EXPECT_EQ(b->GetSql(), "Select 2 From b Order By 1");
  // Emptied, the member has no text: the statement stays one a server takes.
  b->SetSql("");
  EXPECT_EQ(Sql(), "Select 1 From a");
  // The emptied member is skipped in the text together with its operator but stays in the model,
  // so the count is still 2 and it can be filled again.
  EXPECT_EQ(Dader->GetCount(), 2);
}

// A new name gets the first free number after "Dader". Table Dader1 takes the 1, so the two
// derived tables become Dader2 and Dader3.
TEST_F(SubDader, NewDerivedTablesAndCtesGetUniqueNames)
{
  Dader->SetSql("select 1 from Dader1");
  TvxUnionSubDader* select = Dader->FirstSelect();
  select->AddSubDaderEvent();
  select->AddSubDaderEvent();
  // An empty derived table is written as the dialect's empty sub-query: a server takes it.
  EXPECT_EQ(Sql(), "Select 1 From Dader1, (Select Null) Dader2, (Select Null) Dader3");
  EXPECT_EQ(Engine.SubQueries().size(), 3u);
  // Aliases are compared without regard to case: DADER2 clashes with Dader2.
  EXPECT_FALSE(select->IsUniqueAlias(Context().ParseIdentifier("DADER2").get()));
  EXPECT_EQ(select->CreateUniqueAlias("Dader")->Token(), "Dader");
  // A base that is free is returned unchanged, as "Dader" above. A taken one gets a number
  // appended to the whole base, so "Dader1" gives "Dader11" and not "Dader4".
  EXPECT_EQ(select->CreateUniqueAlias("Dader1")->Token(), "Dader11");
  // A qualified object's base name is its own name, not its schema's.
  Dader->SetSql("select 1 from s.t");
  EXPECT_FALSE(Dader->FirstSelect()->IsUniqueAlias(Context().ParseIdentifier("T").get()));
  EXPECT_TRUE(Dader->FirstSelect()->IsUniqueAlias(Context().ParseIdentifier("s").get()));

  EXPECT_EQ(Dader->CreateUniqueCTEName("Dader")->Token(), "Dader");
  Dader->SetSql("select 1 from Dader1, (select 2) Dader2");
  Dader->AddNewCTE(nullptr, Context().ParseIdentifier("Dader").get());
  Dader->AddNewCTE(nullptr, Context().ParseIdentifier("Dader1").get());
  // Only other CTE names count here. Dader and Dader1 are taken by the two CTEs, and the derived
  // table called Dader2 does not block the 2.
  EXPECT_EQ(Dader->CreateUniqueCTEName("Dader")->Token(), "Dader2");
  EXPECT_TRUE(Query(2)->IsSubDaderCTE());
  // This index counts WITH items from 0 and is not the position in the engine's list: entry 3
  // comes after the main query, the derived table and the first CTE, so it is item 1.
  EXPECT_EQ(Query(3)->SubDaderCTEIndex(), 1);
}

TEST_F(SubDader, CtesAreSubQueriesWhoseEditsShowInTheMainQuery)
{
  LoadWithCtes("select x from c1", {{"c1", "select a from t"}, {"c2", "select b from u"}});
  EXPECT_EQ(Sql(), "With c1 As (Select a From t), c2 As (Select b From u) Select x From c1");
  ASSERT_EQ(Engine.SubQueries().size(), 3u);
  EXPECT_EQ(Query(1)->GetCaption(), "CTE: c1");
  EXPECT_EQ(Query(2)->SubDaderCTEIndex(), 1);
  // The edit goes through the CTE's own query, and the main statement is rendered again with it.
  Query(1)->FirstSelect()->SetSql("select b from t");
  EXPECT_EQ(Sql(), "With c1 As (Select b From t), c2 As (Select b From u) Select x From c1");
  // A new CTE made from text appears in the WITH clause.
  Dader->AddNewCTE("select 1", "c3");
  EXPECT_EQ(Sql(),
            "With c1 As (Select b From t), c2 As (Select b From u), c3 As (Select 1) Select x From c1");
}

TEST_F(SubDader, RenamingACteThroughTheDialogRenamesItsReferences)
{
  LoadWithCtes("select x from c1", {{"c1", "select a from t"}});
  TvxSubDader* cte = Query(1);
  // The scripted answer has to be in place before the event runs, since the event asks for the new
  // name while it works.
  Interaction.Inputs = {"c9"};
  cte->RenameCTEEvent();
  EXPECT_EQ(Interaction.Asked, QStringList({"Rename CTE: c1"}));
  EXPECT_EQ(Sql(), "With c9 As (Select a From t) Select x From c9");

  // The same name changes nothing; no name is refused.
  Interaction.Inputs = {"c9"};
  cte->RenameCTEEvent();
  EXPECT_EQ(Sql(), "With c9 As (Select a From t) Select x From c9");
  Interaction.Inputs = {""};
  try {
    cte->RenameCTEEvent();
    // Reached only when no exception came. The block is written out, and not as EXPECT_THROW,
    // because the message is checked too.
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "New common table expression name cannot be empty");
  }
}

TEST_F(SubDader, RenamingInOneMemberOrOneGroupReachesOnlyTheirReferences)
{
  LoadWithCtes("select x from c1 union select y from c1", {{"c1", "select a from t"}});
  TvxSubDader* cte = Query(1);
  const std::vector<TvxUnionSubDader*> members = Dader->GetUnionSubQueriesList();
  ASSERT_EQ(members.size(), 2u);
  // The same node serves both renames below: it is lent to each call and stays owned by the test.
  auto name = NewNode<TastTokenIdentifier>(Engine.SQLContext(), QStringLiteral("c5"), false);
  // Changes the references inside the given member alone. The WITH item keeps the name c1, so
  // renaming the item is a separate step.
  cte->RenameCTEInUnionSubDader(members[1], name.get());
  EXPECT_EQ(Sql(), "With c1 As (Select a From t) Select x From c1 union Select y From c5");
  // The derived-table accessor answers for a CTE's query too: it has none.
  EXPECT_EQ(cte->SubDaderDerivedTable(), nullptr);

  // Covers each SELECT of the given query: the first member follows with c5 and the second,
  // already renamed, stays as it is.
  cte->RenameCTEInUnionGroup(Dader, name.get());
  EXPECT_EQ(Sql(), "With c1 As (Select a From t) Select x From c5 union Select y From c5");
}

// Without an alias the CTE's name is also the name of its source in FROM, so "U" would meet table
// u there; the comparison ignores case. With the alias k the source is known as k and the new name
// is free.
TEST_F(SubDader, ARenameThatClashesWithAnotherSourceNameIsRefusedUnlessTheCteHasAnAlias)
{
  LoadWithCtes("select x from c1, u", {{"c1", "select a from t"}});
  Interaction.Inputs = {"U"};
  try {
    Query(1)->RenameCTEEvent();
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Name U conflicts with names already used in the query");
  }
  // The clash is found before anything is changed, so neither the WITH item nor the reference
  // carries the new name.
  EXPECT_EQ(Sql(), "With c1 As (Select a From t) Select x From c1, u");

  LoadWithCtes("select x from c1 k, u", {{"c1", "select a from t"}});
  Interaction.Inputs = {"U"};
  Query(1)->RenameCTEEvent();
  EXPECT_EQ(Sql(), "With U As (Select a From t) Select x From U k, u");
}

TEST_F(SubDader, RemovingACteAsksFirst)
{
  LoadWithCtes("select x from t", {{"c1", "select a from t"}, {"c2", "select b from u"}});
  TvxPopupMenu* menu = Query(1)->GetPopupMenu(nullptr);
  ASSERT_TRUE(menu);
  // The menu item and RemoveCTEEvent both ask first. On "no" the statement stays as it was, but
  // the question is still recorded, which makes three in all at the end.
  Interaction.ConfirmAnswer = false;
  menu->Find("Delete CTE")->Click();
  EXPECT_EQ(Sql(), "With c1 As (Select a From t), c2 As (Select b From u) Select x From t");

  Interaction.ConfirmAnswer = true;
  Query(1)->RemoveCTEEvent();
  EXPECT_EQ(Sql(), "With c2 As (Select b From u) Select x From t");
  ASSERT_EQ(Engine.SubQueries().size(), 2u);
  // Removing c1 moves c2 up in both lists: to entry 1 of the engine and to index 0 of the WITH
  // clause.
  EXPECT_EQ(Query(1)->SubDaderCTEIndex(), 0);
  Query(1)->RemoveCTEEvent();
  // With its last item gone the WITH keyword disappears as well.
  EXPECT_EQ(Sql(), "Select x From t");
  EXPECT_EQ(Interaction.Asked.size(), 3);
  // Other queries have no menu.
  EXPECT_FALSE(Dader->GetPopupMenu(nullptr));
}

} // namespace

namespace {

// What a tree placed somewhere in the model may refer to: each datasource sees itself and
// what is joined before it, nearest first, then what its query sees from outside (a
// derived table is left out of what its own query sees); WITH items of outer queries
// come first.
TEST_F(SubDader, VisibleDatasourcesAndCommonTableExpressions)
{
  Dader->SetSql("select t1.a from t1 inner join (select t2.x from t2 inner join t3 on t2.x = t3.x) d "
                "on t1.a = d.x inner join t4 on t4.a = t1.a");
  // Searches the SELECTs of all queries, nested ones included, and returns the first match. A miss
  // is reported and gives null, hence the ASSERT_TRUE before the results are used.
  auto find = [&](const QString& name) -> TvxDatasource* {
    for (TvxSubDader* query : Engine.SubQueries())
      for (TvxUnionSubDader* u : query->UnionSubQueries())
        for (TvxDatasource* datasource : u->GetDatasources())
          if (datasource->GetDataSourceName() == name)
            return datasource;
    ADD_FAILURE() << name.toStdString();
    return nullptr;
  };
  auto names = [](const std::vector<TvxDatasource*>& list) {
    QStringList result;
    for (TvxDatasource* datasource : list)
      result << datasource->GetDataSourceName();
    return result.join(u' ');
  };
  ASSERT_TRUE(find("t4") && find("t3") && find("d"));
  EXPECT_EQ(names(find("t4")->GetVisibleDatasources()), "t4 d t1");
  // Inside d, t3 sees itself, then t2, then what d's query sees from outside. That is t1 alone: d
  // is the table being defined, and t4 is joined after it.
  EXPECT_EQ(names(find("t3")->GetVisibleDatasources()), "t3 t2 t1");
  EXPECT_EQ(names(find("t3")->UnionSubDader()->GetVisibleDatasources()), "t3 t2 t1");
  EXPECT_EQ(names(Dader->FirstSelect()->GetVisibleDatasources()), "t4 d t1");

  LoadWithCtes("select c1.a from c1 inner join (select c2.b from c2) d on c1.a = d.b",
               {{"c1", "select 1 a"}, {"c2", "select 2 b"}});
  TvxDatasource* inner = find("c2");
  ASSERT_TRUE(inner);
  QStringList ctes;
  for (TastNodeBase* item : inner->UnionSubDader()->GetVisibleCte())
    ctes << static_cast<TSQLWithClauseItem*>(item)->Name()->Token();
  // The inner SELECT names only c2, yet it sees both WITH items of the outer query, in the order
  // they are declared.
  EXPECT_EQ(ctes.join(u' '), "c1 c2");
}

} // namespace
