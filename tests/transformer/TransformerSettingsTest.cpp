// Filters, sortings, columns and the change flow of the transformer.
#include "TransformerTestFixture.h"

namespace vx::test {
namespace {

// Pins how the transformer's settings respond to edits and to a change of the query below them.
// The constructor loads a three-column query; tests that need other columns replace it with their
// own SQL. Settings go in through T and are read back as condition text, counts, bound columns or
// the final SQL. Columns are looked up by name again after each SetSql, because a new query brings
// new column objects.
class TransformerSettings : public TransformerTest {
public:
  TransformerSettings() { Engine.SetSql("select id, name, city from customers"); }
};

TEST_F(TransformerSettings, JunctionTexts)
{
  // These texts only have to parse when the SQL is built, so bare letters do for checking how
  // conditions are joined. The top junction starts out with "or".
  T.Where("a").Where("b");
  EXPECT_EQ(T.Filters()->GetCondition(), "(a) or (b)");
  T.Filters()->SetOperator(jtAnd);
  EXPECT_EQ(T.Filters()->GetCondition(), "(a) and (b)");

  auto junction = TvxFilterFactory::Or_();
  EXPECT_EQ(junction->GetCondition(), "");
  junction->Add(std::make_unique<TvxFilterColumnCondition>(nullptr, "x"));
  junction->SetNot(true);
  // The inner parentheses belong to the one condition, the outer pair makes the whole junction the
  // operand of "not".
  EXPECT_EQ(junction->GetCondition(), "not ((x))");

  // Only the first placeholder stands for the column.
  EXPECT_EQ(Column("name")->Condition("{column} = {column}")->GetCondition(), "customers.name = {column}");
  EXPECT_EQ(Column("city")->Between("'a'", "'b'")->GetCondition(), "customers.city between 'a' and 'b'");
  EXPECT_EQ(Column("city")->Not_In("('x')")->GetCondition(), "customers.city not in ('x')");
}

TEST_F(TransformerSettings, OrderByOneColumnTwiceKeepsTheFirstPlace)
{
  // The third call finds the existing sorting on name and turns it around in place, so the list
  // stays name descending, then id.
  T.OrderBy(Column("name")).OrderBy(Column("id")).OrderBy(Column("name"), false);
  ASSERT_EQ(T.Sortings()->Count(), 2);
  EXPECT_EQ(T.Sortings()->Items(0)->Column(), Column("name"));
  EXPECT_EQ(T.Sortings()->Items(0)->SortType(), stDesc);
  // Remove returns the index the sorting had, here 1 behind name, and -1 when no sorting uses the
  // column.
  EXPECT_EQ(T.Sortings()->Remove(Column("id")), 1);
  EXPECT_EQ(T.Sortings()->Remove(Column("id")), -1);
}

TEST_F(TransformerSettings, LookupsByName)
{
  Engine.SetSql("select c.id, o.id, c.name from customers c, orders o");
  EXPECT_EQ(T.Columns()->FindColumnByOriginalName("NAME"), T.Columns()->Items(2));
  // c.id and o.id both match, and an ambiguous name raises the same message as a missing one.
  try {
    T.Columns()->ColumnByOriginalName("id");
    ADD_FAILURE() << "two columns share the name";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Column with name id is not found in query.");
  }
}

TEST_F(TransformerSettings, ComputedColumnsFilterAndSortByTheirExpression)
{
  Engine.SetSql("select amount * 2 from orders");
  TvxOutputColumn* column = T.Columns()->Items(0);
  // The parentheses let an operator added by a filter apply to the whole product; an ordering
  // needs none.
  EXPECT_EQ(column->GetStatisticsColumnExpressionForFiltration(), "(orders.amount * 2)");
  EXPECT_EQ(column->GetStatisticsColumnExpressionForSorting(), "orders.amount * 2");
}

TEST_F(TransformerSettings, AChangeOfTheQueryRebindsOrDrops)
{
  Column("city")->SetVisible(false);
  Column("city")->SetPreassignedName("Town");
  T.Where(Column("name")->Like("'A%'")).Where(Column("id")->Equal("1")).Where("1 = 1");
  T.OrderBy(Column("name"));
  Engine.SetSql("select name, city from customers");
  // Still hidden, but the new column has no preassigned name.
  EXPECT_FALSE(Column("city")->Visible());
  EXPECT_EQ(Column("city")->PreassignedName(), "");
  // The id condition left with its column, the name condition moved to the new name column, and
  // the free text stayed: three became two.
  ASSERT_EQ(T.Filters()->Count(), 2);
  EXPECT_EQ(T.Filters()->GetCondition(), "(customers.name like 'A%') or (1 = 1)");
  EXPECT_EQ(T.Sortings()->Items(0)->Column(), Column("name"));

  // Detached: column-bound settings go, text stays.
  T.SetDaderVavezar(nullptr);
  EXPECT_EQ(T.Columns()->Count(), 0);
  EXPECT_EQ(T.Filters()->GetCondition(), "(1 = 1)");
  EXPECT_EQ(T.Sortings()->Count(), 0);
  EXPECT_EQ(T.Sql(), "");
}

TEST_F(TransformerSettings, AssignCopiesAllButTheComponentsAndRenaming)
{
  T.Where(Column("name")->Like("'A%'")).OrderBy(Column("id"), false).Skip("1").Take("2");
  T.SetSelectMode(smDistinct);
  T.SetAlwaysWrapInSubDader(true);
  T.SetRenameDuplicatedColumns(true);
  Column("city")->SetVisible(false);
  T.Select(Column("id")->Max(), "top");

  TvxDaderTransformer copy;
  // Assign leaves the engine out, so the copy is attached first and has columns for the bound
  // settings.
  copy.SetDaderVavezar(&Engine);
  copy.Assign(&T);
  EXPECT_FALSE(copy.RenameDuplicatedColumns());
  EXPECT_EQ(copy.StateXml(), T.StateXml());
  EXPECT_EQ(copy.Sql(), T.Sql());
}

TEST_F(TransformerSettings, ColumnsThatCannotBeSortedOrFiltered)
{
  Engine.SetSql("select * from customers");
  // Columns a star stands for are qualified by their table: in a join another table
  // may have a column of the same name.
  EXPECT_EQ(Column("name")->GetStatisticsColumnExpressionForFiltration(), "customers.name");
  T.Where(Column("name")->Equal("'Bob'"));
  EXPECT_EQ(T.Sql(), "Select * From customers Where (customers.name = 'Bob')");
}

TEST_F(TransformerSettings, EngineDestroyedFirst)
{
  auto engine = std::make_unique<DaderEngine>();
  TvxSQLiteSyntaxProvider provider;
  engine->SetSyntaxProvider(&provider);
  TvxDaderTransformer t;
  t.SetDaderVavezar(engine.get());
  engine->SetSql("select 1 as one");
  EXPECT_EQ(t.Columns()->Count(), 1);
  // The transformer outlives its engine here, so it must let go of the pointer and the columns
  // when the engine is destroyed.
  engine.reset();
  EXPECT_EQ(t.DaderVavezar(), nullptr);
  EXPECT_EQ(t.Columns()->Count(), 0);
  EXPECT_EQ(t.Sql(), "");
}

} // namespace
} // namespace vx::test
