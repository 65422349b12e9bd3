#include "QueryModelFixture.h"

#include "apps/roundtrip/VxModelRoundTrip.h"
#include "core/ast/TSQLSelectItem.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/lang/VxMessages.h"
#include "dialects/mssql/TvxMSSQLSyntaxProvider.h"
#include "dialects/mysql/TvxMYSQLSyntaxProvider.h"
#include "dialects/sybase/TvxSybaseSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "model/TvxDatasource.h"
#include "model/TvxSelectList.h"

#include <QRandomGenerator>

#include <functional>

using namespace vx;
using namespace vx::test;

namespace {

class SelectList : public QueryModelTest {
public:
  TvxSelectList* List() { return Dader->FirstSelect()->SelectList(); }
  TvxSelectItem* Row(int index) { return List()->GetItems(index); }
  std::string Text() { return Sql().toStdString(); }
  // The rows' expressions, "|" between them.
  std::string Expressions()
  {
    QStringList texts;
    for (int i = 0; i < List()->GetCount(); ++i)
      texts << Row(i)->GetExpressionString();
    return texts.join(QLatin1Char('|')).toStdString();
  }
  std::string Conditions(int row)
  {
    QStringList texts;
    for (int i = 0; i < Row(row)->GetConditionsCount(); ++i)
      texts << Row(row)->GetConditionString(i);
    return texts.join(QLatin1Char('|')).toStdString();
  }
  // The last row is the empty one and the row before it is not.
  ::testing::AssertionResult EndsWithOneEmptyRow()
  {
    const int count = List()->GetCount();
    if (count == 0 || Row(count - 1)->HasExpression())
      return ::testing::AssertionFailure() << "no empty last row among " << count;
    if (count > 1 && !Row(count - 2)->HasExpression())
      return ::testing::AssertionFailure() << "two empty rows at the end of " << count;
    return ::testing::AssertionSuccess();
  }
};

TEST_F(SelectList, CriteriaColumnsAreAndedDownAndOredAcross)
{
  Dader->SetSql("Select a, b From t Where (a = 1 And b = 2) Or (a = 3)");
  EXPECT_EQ(Expressions(), "a|b|");
  EXPECT_EQ(Conditions(0), "= 1|= 3");
  EXPECT_EQ(Conditions(1), "= 2");
  EXPECT_EQ(Row(0)->ConditionsType(), ctWhere);
  EXPECT_EQ(Text(), "Select a, b From t Where a = 1 And b = 2 Or a = 3");

  // A criterion on an expression that no row shows fills the empty row, not output.
  Dader->SetSql("Select a From t Where c + 1 > 5 And a Like 'x%'");
  EXPECT_EQ(Expressions(), "a|c + 1|");
  EXPECT_FALSE(Row(1)->Select());
  EXPECT_EQ(Conditions(0), "Like 'x%'");
  EXPECT_EQ(Text(), "Select a From t Where c + 1 > 5 And a Like 'x%'");
}

TEST_F(SelectList, AStarSelectsWithoutOutputRows)
{
  Dader->SetSql("Select * From t");
  EXPECT_EQ(Expressions(), "");
  EXPECT_EQ(Text(), "Select * From t");
  Dader->SetSql("Select a, t.* From t");
  EXPECT_EQ(Expressions(), "a|t.*|");
  EXPECT_TRUE(EndsWithOneEmptyRow());
  // Taking the last output row away selects all columns again.
  Row(0)->SetSelectUI(false);
  Row(1)->SetSelectUI(false);
  EXPECT_EQ(Text(), "Select * From t");
}

TEST_F(SelectList, ClausesLoadIntoRowsAndComeBack)
{
  const struct {
    const char* Sql;
    const char* Rendered;
  } cases[] = {
      // COUNT of all rows becomes aggregate Count over *, its criteria in HAVING.
      {"Select a, Count(*) From t Group By a Having Count(*) > 2",
       "Select a, Count(*) From t Group By a Having Count(*) > 2"},
      // GROUP BY reads a name as a FROM column first: with nothing known of t's columns,
      // x may be one, and the alias's expression is no replacement for it.
      {"Select a x, Sum(b) From t Group By x", "Select a As x, Sum(b) From t Group By x"},
      // m's columns are known and none is named x: the alias groups the row carrying it.
      {"Select a x, Sum(b) From m Group By x", "Select m.a As x, Sum(m.b) From m Group By m.a"},
      // A column of m is named b: GROUP BY b is that column, not the alias.
      {"Select Lower(a) b From m Group By b", "Select Lower(m.a) As b From m Group By m.b"},
      // ORDER BY names the output row, or adds a row that is only sorted.
      {"Select a, b From t Order By b Desc, c", "Select a, b From t Order By b Desc, c"},
      {"Select a x From t Order By x", "Select a As x From t Order By x"},
      {"Select a From t Where Exists (Select 1 From u Where u.k = t.a)",
       "Select a From t Where Exists(Select 1 From u Where u.k = t.a)"},
      {"Select a From t Where Not (a > 1 Or b < 2)", "Select a From t Where Not a > 1 And Not b < 2"},
  };
  TvxMetadataTable* m = Engine.MetadataContainer()->AddTable("m");
  m->Fields()->AddField("a");
  m->Fields()->AddField("b");
  for (const auto& c : cases) {
    Dader->SetSql(c.Sql);
    EXPECT_EQ(Text(), c.Rendered) << c.Sql;
    EXPECT_TRUE(EndsWithOneEmptyRow()) << c.Sql;
  }
  Dader->SetSql("Select a, Count(*) From t Group By a Having Count(*) > 2");
  ASSERT_TRUE(Row(1)->Aggregate());
  EXPECT_TRUE(dynamic_cast<TSQLSelectItemAllColumns*>(Row(1)->Expression()));
  EXPECT_EQ(Row(1)->ConditionsType(), ctHaving);
  EXPECT_EQ(Row(1)->GetAggregateString().toStdString(), "Count");
  EXPECT_TRUE(Row(0)->Grouping());
}

TEST_F(SelectList, ChoosingAnAggregateGroupsTheOtherRowsAndMovesItsCriteriaToHaving)
{
  Dader->SetSql("Select a, b, price From t Where price > 5");
  Row(2)->SetAggregateStringUI("sum");
  EXPECT_EQ(Row(2)->GetAggregateString().toStdString(), "Sum");
  EXPECT_TRUE(Row(0)->Grouping());
  EXPECT_TRUE(Row(1)->Grouping());
  EXPECT_FALSE(Row(2)->Grouping());
  EXPECT_EQ(Row(2)->ConditionsType(), ctHaving);
  // The alias the grid makes keeps its mixed case: the universal dialect's servers may fold.
  EXPECT_EQ(Text(), "Select a, b, Sum(price) As [Sum_price] From t Group By a, b Having Sum(price) > 5");

  Row(2)->SetAggregateStringUI("count distinct");
  EXPECT_EQ(Row(2)->GetAggregateString().toStdString(), "Count Distinct");
  EXPECT_EQ(Text(), "Select a, b, Count(Distinct price) As [Sum_price] From t Group By a, b Having "
                    "Count(Distinct price) > 5");

  // Options the dialect does not read, and names it does not know, change nothing.
  int updates = SQLUpdatedCount;
  for (const char* text : {"Sum unique", "Median", "Count all distinct"})
    Row(2)->SetAggregateString(text);
  EXPECT_EQ(Row(2)->GetAggregateString().toStdString(), "Count Distinct");
  EXPECT_EQ(SQLUpdatedCount, updates);

  // A new output column joins the grouping; unchecking grouping hides a column.
  Row(3)->SetExpressionStringUI("c");
  EXPECT_TRUE(Row(3)->Grouping());
  Row(1)->SetGroupingUI(false);
  EXPECT_FALSE(Row(1)->Select());
  EXPECT_EQ(Text(), "Select a, Count(Distinct price) As [Sum_price], c From t Group By a, c Having "
                    "Count(Distinct price) > 5");
}

TEST_F(SelectList, TypedCriteriaBecomeConditionsWithoutTheirSubject)
{
  Dader->SetSql("Select a From t");
  const struct {
    const char* Typed;
    const char* Shown;
  } cases[] = {
      {"12", "= 12"},
      {"O'Brien x", "= 'O''Brien x'"},
      {"it's", "= 'it''s'"},
      {"'it''s'", "= 'it''s'"},
      {"A%", "Like 'A%'"},
      {"> Smith", "> 'Smith'"},
      {">= 3", ">= 3"},
      {"null", "Is Null"},
      {"= Null", "Is Null"},
      {"<> null", "Is Not Null"},
      {"In (1, 2)", "In (1, 2)"},
      {"like O'Neil%", "Like 'O''Neil%'"},
      {"Between 1 And 2", "Between 1 And 2"},
      {"a + 1", "= a + 1"},
      {"x') Or (1 = 1", "= 'x'') Or (1 = 1'"},
  };
  for (const auto& c : cases) {
    Row(0)->SetConditionString(0, c.Typed);
    EXPECT_EQ(Row(0)->GetConditionString(0).toStdString(), c.Shown) << c.Typed;
    // Whatever was typed, the statement still reads back.
    EXPECT_NO_THROW(Context().ParseSelect(Sql())) << Sql().toStdString();
  }
  Row(0)->SetConditionString(2, "1");
  EXPECT_EQ(Row(0)->GetConditionsCount(), 3);
  EXPECT_EQ(Text(), "Select a From t Where a = 'x'') Or (1 = 1' Or a = 1");
  // An empty text removes the criterion and the empty columns after the last one.
  Row(0)->SetConditionString(2, " ");
  EXPECT_EQ(Row(0)->GetConditionsCount(), 1);
}

TEST_F(SelectList, TypedExpressionsAndAliases)
{
  Dader->SetSql("Select a From t");
  Row(1)->SetExpressionStringUI("O'Brien x");
  EXPECT_EQ(Row(1)->GetExpressionString().toStdString(), "'O''Brien x'");
  EXPECT_TRUE(Row(1)->Select());
  Row(2)->SetExpressionStringUI("b + 1 As total");
  EXPECT_EQ(Row(2)->GetAliasString().toStdString(), "total");
  EXPECT_TRUE(EndsWithOneEmptyRow());
  EXPECT_EQ(List()->GetCount(), 4);
  // A second column a gets an alias of its own.
  Row(3)->SetExpressionStringUI("a");
  EXPECT_EQ(Row(3)->GetAliasString().toStdString(), "a1");
  EXPECT_EQ(Text(), "Select a, 'O''Brien x' As [Column1], b + 1 As total, a As a1 From t");
  // Clearing the expression empties the row; the grid keeps one empty row at the end.
  Row(3)->SetExpressionStringUI("");
  Row(2)->SetExpressionStringUI("");
  EXPECT_EQ(Expressions(), "a|'O''Brien x'|");
}

TEST_F(SelectList, UniqueAliasesCountFromTheFirstNumber)
{
  Dader->SetSql("Select a total, b total2 From t");
  EXPECT_EQ(List()->CreateUniqueAlias("Other", 0).toStdString(), "Other");
  EXPECT_EQ(List()->CreateUniqueAlias("total", 0).toStdString(), "total1");
  EXPECT_EQ(List()->CreateUniqueAlias("total", 2).toStdString(), "total3");
  EXPECT_EQ(List()->CreateUniqueAlias("Column", 1).toStdString(), "Column1");
}

TEST_F(SelectList, SortOrderTextMovesTheRowWithinTheSortedRows)
{
  Dader->SetSql("Select a, b, c From t Order By a, b, c");
  Row(0)->SetSortOrderString("9");
  EXPECT_EQ(Text(), "Select a, b, c From t Order By b, c, a");
  EXPECT_EQ(Row(0)->GetSortOrderString().toStdString(), "3");
  Row(0)->SetSortOrderString("0");
  EXPECT_EQ(Text(), "Select a, b, c From t Order By a, b, c");
  Row(1)->SetSortOrderString("x");
  EXPECT_EQ(Row(1)->GetSortOrderString().toStdString(), "2");
  Row(1)->SetSortTypeString("d");
  Row(2)->SetSortOrderString("");
  EXPECT_EQ(Text(), "Select a, b, c From t Order By a, b Desc");
}

// A sort key keeps naming the column the user chose when other columns are hidden or
// moved, and a literal column is never written as a literal key (a number there is a
// place, a string an error on some servers).
TEST_F(SelectList, SortKeysFollowTheColumnTheUserChose)
{
  const struct {
    const char* sql;
    std::function<void(SelectList&)> edit;
    const char* expected;
  } cases[] = {
      {"Select a, b From t Order By 2", [](SelectList& t) { t.Row(0)->SetSelect(false); },
       "Select b From t Order By 1"},
      {"Select a, b From t Order By 2", [](SelectList& t) { t.Row(1)->SetSelect(false); },
       "Select a From t Order By b"},
      {"Select a, b From t Order By 2 Desc", [](SelectList& t) { t.List()->Move(1, 0); },
       "Select b, a From t Order By 1 Desc"},
      {"Select 2, a From t", [](SelectList& t) { t.Row(0)->SetSortType(stDesc); },
       "Select 2, a From t Order By 1 Desc"},
      {"Select (2), a From t", [](SelectList& t) { t.Row(0)->SetSortType(stAsc); },
       "Select (2), a From t Order By 1"},
      // A hidden literal orders nothing.
      {"Select 2, a From t Order By 1, a", [](SelectList& t) { t.Row(0)->SetSelect(false); },
       "Select a From t Order By a"},
      // A place past an all-columns item or past the last column is kept as written.
      {"Select *, a From t Order By 2 Desc", nullptr, "Select *, a From t Order By 2 Desc"},
      {"Select a From t Order By 3", nullptr, "Select a From t Order By 3"},
      // A GROUP BY key that named the hidden column by its alias takes its expression.
      {"Select Lower(a) As k, Count(*) From t Group By k", [](SelectList& t) { t.Row(0)->SetSelect(false); },
       "Select Count(*) From t Group By Lower(a)"},
      // A union sorts by a result column's name only where no other column has it.
      {"Select a, a From t Union Select b, c From u", [](SelectList& t) { t.Row(1)->SetSortType(stAsc); },
       "Select a, a From t Union Select b, c From u Order By 2"},
      {"Select a, b From t Union Select c, d From u Order By 2",
       [](SelectList& t) { t.Row(1)->SetSelect(false); }, "Select a From t Union Select c From u"},
  };
  for (const auto& c : cases) {
    Dader->SetSql(c.sql);
    if (c.edit)
      c.edit(*this);
    EXPECT_EQ(Text(), c.expected) << c.sql;
  }
}

// Members of a union give one result: hiding a column in one hides it at the same place
// in the others.
TEST_F(SelectList, HidingAColumnOfAUnionMemberHidesItInEveryMember)
{
  for (const char* op : {"Union", "Intersect", "Except"}) {
    Dader->SetSql(QStringLiteral("Select a, b, c From t %1 Select d, e, f From u %1 Select g, h, i From v")
                      .arg(QLatin1String(op)));
    U(QStringLiteral("u"))->SelectList()->GetItems(1)->SetSelectUI(false);
    EXPECT_EQ(Text(), QStringLiteral("Select a, c From t %1 Select d, f From u %1 Select g, i From v")
                          .arg(QLatin1String(op))
                          .toStdString());
  }
}

// Members of a union give one result: a column shown in one member is shown at the same
// place in every member as wide, where none was hidden with it as a Null standing for it;
// a member of another width (one being written) is left as it is. A member's own ORDER
// BY, kept as written, follows the columns that come and go: its places move, a key
// naming a hidden column by place or alias names its value, and a literal's key goes.
TEST(SelectListUnions, ColumnsShownOrHiddenKeepTheMembersAsWideAndTheirOwnSortKeys)
{
  TvxMYSQLSyntaxProvider provider;
  TvxModelChecker checker(&provider);
  const auto list = [&](int member) {
    return checker.Engine().Dader()->UnionSubQueries().at(size_t(member))->SelectList();
  };
  const auto show = [&](int member, int row) { list(member)->GetItems(row)->SetSelectUI(true); };
  const auto hide = [&](int member, int place) { list(member)->OutputItem(place)->SetSelectUI(false); };
  const struct {
    const char* Sql;
    std::function<void()> Edit;
    const char* Expected;
  } cases[] = {
      {"SELECT a, b FROM t WHERE t.x = 1 UNION SELECT c, d FROM u ORDER BY 2", [&] { show(0, 2); },
       "Select a, b, t.x From t Where t.x = 1 UNION Select c, d, Null From u Order By 2"},
      {"SELECT a, b FROM t WHERE t.x = 1 UNION SELECT c, d FROM u ORDER BY 2",
       [&] {
         list(0)->Move(2, 1);
         show(0, 1);
       },
       "Select a, t.x, b From t Where t.x = 1 UNION Select c, Null, d From u Order By 3"},
      {"SELECT a FROM t WHERE t.x = 1 UNION (SELECT c FROM u UNION SELECT d FROM v)", [&] { show(0, 1); },
       "Select a, t.x From t Where t.x = 1 UNION (Select c, Null From u UNION Select d, Null From v)"},
      {"SELECT a, b FROM t WHERE t.x = 1 UNION SELECT c FROM u", [&] { show(0, 2); },
       "Select a, b, t.x From t Where t.x = 1 UNION Select c From u"},
      {"(SELECT a, b FROM t ORDER BY 2 LIMIT 2) UNION SELECT c, d FROM u WHERE u.x = 1",
       [&] {
         list(1)->Move(2, 0);
         show(1, 0);
       },
       "(Select Null, a, b From t Order By 3 Limit 2) UNION Select u.x, c, d From u Where u.x = 1"},
      {"(SELECT a, b FROM t ORDER BY 2 LIMIT 2) UNION SELECT c, d FROM u", [&] { hide(1, 2); },
       "(Select a From t Order By b Limit 2) UNION Select c From u"},
      {"(SELECT a, b, c FROM t ORDER BY 3 DESC LIMIT 2) UNION SELECT d, e, f FROM u", [&] { hide(1, 2); },
       "(Select a, c From t Order By 2 Desc Limit 2) UNION Select d, f From u"},
      {"(SELECT a, b AS k FROM t ORDER BY k LIMIT 2) UNION SELECT c, d FROM u", [&] { hide(0, 2); },
       "(Select a From t Order By b Limit 2) UNION Select c From u"},
      {"(SELECT a, 5 FROM t ORDER BY 2, a LIMIT 2) UNION SELECT c, d FROM u", [&] { hide(1, 2); },
       "(Select a From t Order By a Limit 2) UNION Select c From u"},
      // Loading a union whose members differ in width adds nothing.
      {"SELECT a, b FROM t UNION SELECT c FROM u", nullptr, "Select a, b From t UNION Select c From u"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    checker.Engine().Clear();
    checker.LoadAndRender(QString::fromUtf8(c.Sql));
    if (c.Edit)
      c.Edit();
    EXPECT_EQ(checker.Engine().GetSql().toStdString(), c.Expected);
  }
}

// SQL Server and Sybase sort a derived table, a sub-query or a common table expression
// only for its row limit (TOP, FIRST, OFFSET ... FETCH) or, on SQL Server, for FOR XML:
// elsewhere no sort is offered and one asked for is refused, while a sort read from the
// text stays as it is. The main query sorts freely.
TEST(SelectListUnions, SubQueriesSortOnlyForTheirRowLimitWhereTheServerSaysSo)
{
  TvxMSSQLSyntaxProvider mssql;
  TvxSybaseSyntaxProvider sybase;
  // The row of the sub-query, else of the main query.
  const auto row = [](TvxModelChecker& checker, int index) {
    TvxSubDader* query = checker.Engine().Dader();
    for (TvxSubDader* each : checker.Engine().SubQueries())
      if (each->GetIsSubDader())
        query = each;
    return query->FirstSelect()->SelectList()->GetItems(index);
  };
  const struct {
    TvxBaseSyntaxProvider* Provider;
    const char* Sql;
    bool Sortable;
  } cases[] = {
      {&mssql, "SELECT a, b FROM t", true},
      {&sybase, "SELECT a, b FROM t", true},
      {&mssql, "SELECT * FROM (SELECT a, b FROM t) d", false},
      {&mssql, "SELECT * FROM (SELECT TOP 5 a, b FROM t) d", true},
      {&mssql, "SELECT * FROM (SELECT a, b FROM t ORDER BY a OFFSET 2 ROWS) d", true},
      {&mssql, "SELECT * FROM (SELECT a, b FROM t UNION SELECT c, d FROM u) d", false},
      {&mssql, "SELECT a FROM t WHERE a IN (SELECT a, b FROM u)", false},
      {&mssql, "WITH c AS (SELECT a, b FROM t) SELECT * FROM c", false},
      {&sybase, "SELECT * FROM (SELECT a, b FROM t) d", false},
      {&sybase, "SELECT * FROM (SELECT TOP 5 a, b FROM t) d", true},
      {&sybase, "SELECT * FROM (SELECT FIRST a, b FROM t) d", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    TvxModelChecker checker(c.Provider);
    checker.LoadAndRender(QString::fromUtf8(c.Sql));
    TvxSelectItem* b = row(checker, 1);
    EXPECT_EQ(b->IsCanSort(), c.Sortable);
    if (c.Sortable) {
      b->SetSortType(stDesc);
      EXPECT_TRUE(checker.Engine().GetSql().contains(QLatin1String("b Desc")))
          << checker.Engine().GetSql().toStdString();
    } else {
      try {
        b->SetSortType(stDesc);
        ADD_FAILURE() << "sorted";
      } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), LocalizedMessage(vxRDOrderByNotAccepted));
      }
    }
  }
  // A sort read from the text is kept, and stays a sort the row can change.
  TvxModelChecker checker(&mssql);
  EXPECT_EQ(checker.LoadAndRender(QStringLiteral("SELECT * FROM (SELECT a, b FROM t ORDER BY a) d")),
            QStringLiteral("Select * From (Select a, b From t Order By a) d"));
  EXPECT_TRUE(row(checker, 0)->IsCanSort());
  EXPECT_FALSE(row(checker, 1)->IsCanSort());
  row(checker, 0)->SetSortType(stDesc);
  EXPECT_EQ(checker.Engine().GetSql(), QStringLiteral("Select * From (Select a, b From t Order By a Desc) d"));
}

TEST_F(SelectList, UncheckingAFieldRemovesItsRowUnlessTheRowCarriesMore)
{
  Dader->SetSql("Select t.a, t.b, t.c From t Where t.b = 1 Order By t.c");
  TvxDatasource* t = Dader->FirstSelect()->GetDatasources().front();
  for (const char* field : {"a", "b", "c"})
    List()->RemoveFields(t, Context().ParseQualifiedName(field).get());
  EXPECT_EQ(Expressions(), "t.b|t.c|");
  EXPECT_EQ(Text(), "Select * From t Where t.b = 1 Order By t.c");
  List()->AddField(t, QStringLiteral("d"))->SetSelectUI(true);
  EXPECT_EQ(Text(), "Select t.d From t Where t.b = 1 Order By t.c");
  EXPECT_THROW(List()->AddField(t, QStringLiteral("")), Exception);
}

TEST_F(SelectList, RowsOfARemovedDatasourceGoWithIt)
{
  Dader->SetSql("Select t.a, u.b From t, u Where t.a = 1 And u.b = 2");
  TvxDatasource* u = Dader->FirstSelect()->GetDatasources().back();
  ASSERT_TRUE(u->TryRemove());
  EXPECT_EQ(Text(), "Select t.a From t Where t.a = 1");
  EXPECT_TRUE(EndsWithOneEmptyRow());
}

TEST_F(SelectList, AConditionOrderOtherThanWhereOrHavingIsRefused)
{
  Dader->SetSql("Select a From t");
  try {
    List()->AddConditionOrder(ctNone, Row(0));
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "TvxSelectList.AddConditionOrder: invalid param value: AGroup=ctNone");
  }
}

// Random edits of the grid, as a user makes them: after each one the list ends with
// exactly one empty row, and the SQL the model writes reads back.
TEST_F(SelectList, RandomEditsKeepOneEmptyRowAndReadableSql)
{
  const quint32 seed = QRandomGenerator::global()->generate();
  SCOPED_TRACE(::testing::Message() << "seed " << seed);
  QRandomGenerator random(seed);
  Dader->SetSql("Select a, b From t, u Where a > 1");
  const QStringList expressions{"a",   "b",   "t.c", "u.d",       "a + b",      "Sum(b)", "a > 2",
                                "'x'", "t.*", "*",   "O'Brien x", "(Select 1)", "",       "c * 2 As e"};
  const QStringList conditions{"1", "> 2", "x", "null", "<> null", "A%", "In (1, 2)", "it's", "", "= b"};
  const QStringList aggregates{"", "Sum", "Count", "Avg Distinct", "Sum unique", "Max"};
  const QStringList sorts{"", "Asc", "d", "Descending", "x"};
  const QStringList groupings{"Where", "Group By", "Having", "Sum", "Count Distinct"};
  auto pick = [&](const QStringList& list) { return list.at(int(random.bounded(quint32(list.size())))); };
  for (int step = 0; step < 500; ++step) {
    SCOPED_TRACE(::testing::Message() << "step " << step);
    TvxSelectItem* row = Row(int(random.bounded(quint32(List()->GetCount()))));
    switch (random.bounded(12)) {
    case 0:
    case 1:
      row->SetExpressionStringUI(pick(expressions));
      break;
    case 2:
      // Hiding is refused, and the row left as it was, where the column is a literal that
      // GROUP BY names by its alias alone: written there instead, it is no grouping key.
      try {
        row->SetSelectUI(!row->Select());
      } catch (const Exception& e) {
        ASSERT_EQ(e.Message(), LocalizedMessage(vxRDCantHideGroupingConstant)) << "seed " << seed;
        ASSERT_TRUE(row->Select());
      }
      break;
    case 3:
      row->SetAliasStringUI(pick({"", "x", "y", "a", "x\"y"}));
      break;
    case 4:
      row->SetAggregateStringUI(pick(aggregates));
      break;
    case 5:
      row->SetGroupingTypeString(pick(groupings));
      break;
    case 6:
      row->SetSortTypeString(pick(sorts));
      break;
    case 7:
      row->SetSortOrderString(QString::number(random.bounded(5)));
      break;
    case 8:
    case 9:
      row->SetConditionString(int(random.bounded(3)), pick(conditions));
      break;
    case 10:
      if (row->CanAcceptRemoveEvent())
        row->RemoveEvent();
      else
        row->InsertEmptyEvent();
      break;
    case 11:
      if (random.bounded(2))
        row->MoveUpEvent();
      else
        List()->AddField(Dader->FirstSelect()->GetDatasources().front(), QStringLiteral("f"));
      break;
    }
    ASSERT_TRUE(EndsWithOneEmptyRow());
    const QString sql = Sql();
    try {
      Context().ParseSelect(sql);
    } catch (const Exception& e) {
      FAIL() << sql.toStdString() << ": " << e.Message().toStdString();
    }
  }
}

} // namespace
