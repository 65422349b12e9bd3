// The transformed SQL of the SQLite dialect for a table of user queries and settings.
#include "TransformerTestFixture.h"
#include "dialects/teradata/TvxTeradataSyntaxProvider.h"

#include "dialects/universal/TvxUniversalSyntaxProvider.h"

#include <functional>

namespace vx::test {
namespace {

class TransformerResult : public TransformerTest {};

struct ResultCase {
  const char* Name;
  const char* Sql;
  std::function<void(TvxDaderTransformer&)> Set;
  const char* Expected;
};

TvxOutputColumn* Col(TvxDaderTransformer& t, int index)
{
  return t.Columns()->Items(index);
}

const ResultCase kCases[] = {
    {"PlainSelectIsNotWrapped", "select id, name from customers where city = 'X' order by name",
     [](TvxDaderTransformer& t) {
       t.Where(Col(t, 0)->Greater("1")).OrderBy(Col(t, 0), false);
       t.SetSelectMode(smDistinct);
     },
     "Select Distinct customers.id, customers.name From customers Where (customers.city = 'X') And "
     "((customers.id > 1)) Order By customers.id Desc"},
    {"AlwaysWrapPutsTheFilterOutside", "select c.id, c.name from customers c where c.city = 'X'",
     [](TvxDaderTransformer& t) {
       t.SetAlwaysWrapInSubDader(true);
       t.Where(Col(t, 1)->Like("'A%'"));
     },
     "Select * From (Select c.id id, c.name name From customers c Where c.city = 'X') q Where (q.name Like "
     "'A%')"},
    // Conditions given as text name the user's tables; outside only q is known.
    {"TextFilterOfAWrappedQueryLosesTheInnerPrefix", "select c.id, c.name from customers c",
     [](TvxDaderTransformer& t) {
       t.SetAlwaysWrapInSubDader(true);
       t.Where("c.name = 'Bob'").OrderBy("c.id", false);
     },
     "Select * From (Select c.id id, c.name name From customers c) q Where (q.name = 'Bob') Order By q.id "
     "Desc"},
    {"UserRowLimitKeepsItsOrderingInside", "select id, name from customers order by name limit 2",
     [](TvxDaderTransformer& t) { t.Where(Col(t, 0)->Not_Equal("3")); },
     "Select * From (Select customers.id id, customers.name name From customers Order By customers.name "
     "Limit 2) q "
     "Where (q.id <> 3) Order By q.name"},
    {"UnionOrderByOrdinalMovesOut",
     "select id, name from customers union select customer_id, 'x' from orders order by 2, 1",
     [](TvxDaderTransformer& t) { Col(t, 0)->SetVisible(false); },
     "Select q.name From (Select customers.id id, customers.name name From customers Union Select "
     "orders.customer_id, 'x' From orders) q Order By q.name, q.id"},
    {"UnionOrderByAColumnOfOneMember",
     "select id from customers union select customer_id from orders order by orders.customer_id",
     [](TvxDaderTransformer&) {},
     "Select * From (Select customers.id id From customers Union Select orders.customer_id From orders) q "
     "Order By q.id"},
    {"WithClauseBeforeTheOuterSelect",
     "with big as (select * from orders where amount > 10) select id from big",
     [](TvxDaderTransformer& t) { t.SetAlwaysWrapInSubDader(true); },
     "With big As (Select * From orders Where orders.amount > 10) Select * From (Select big.id id From big) "
     "q"},
    {"HidingListsTheOthers", "select id, name, city from customers",
     [](TvxDaderTransformer& t) {
       Col(t, 1)->SetVisible(false);
       Col(t, 2)->SetPreassignedName("Town");
     },
     "Select q.id, q.city As Town From (Select customers.id id, customers.name name, customers.city city "
     "From "
     "customers) q"},
    {"DuplicateNamesRenamed", "select c.id, o.id from customers c join orders o on o.customer_id = c.id",
     [](TvxDaderTransformer& t) {
       t.SetRenameDuplicatedColumns(true);
       t.OrderBy(Col(t, 1));
     },
     "Select q.id, q.id1 From (Select c.id id, o.id id1 From customers c Inner Join orders o On "
     "o.customer_id = "
     "c.id) q Order By q.id1"},
    {"QuotedNamesKeepTheirQuotes", "select c.name as \"Mixed Name\", amount * 2 from customers c, orders",
     [](TvxDaderTransformer& t) {
       t.SetAlwaysWrapInSubDader(true);
       t.Where(Col(t, 0)->IsNotNull()).OrderBy(Col(t, 1), true);
     },
     "Select * From (Select c.name As [Mixed Name], orders.amount * 2 Column1 From customers c, orders) q "
     "Where "
     "(q.[Mixed Name] Is Not Null) Order By q.Column1"},
    {"FilterOnAnAliasedColumnOfAPlainSelect", "select c.name as nm from customers c",
     [](TvxDaderTransformer& t) { t.Where(Col(t, 0)->Equal("'Bob'")).OrderBy(Col(t, 0), true); },
     "Select c.name As nm From customers c Where (c.name = 'Bob') Order By nm"},
    {"RecordsCountOverThePage", "select id from customers order by id",
     [](TvxDaderTransformer& t) { t.Skip("1").Take("2").SelectRecordsCount("Total"); },
     "Select Count(*) As Total From (Select customers.id id From customers Order By customers.id Limit 2 "
     "Offset 1) q"},
    // A condition on a grouped SELECT's rows belongs outside, not into its WHERE.
    {"FilterOfAGroupedQueryGoesOutside",
     "select customer_id, sum(amount) as total from orders group by customer_id",
     [](TvxDaderTransformer& t) { t.Where(Col(t, 1)->Greater("10")); },
     "Select * From (Select orders.customer_id customer_id, Sum(orders.amount) As total From orders Group By "
     "orders.customer_id) q Where (q.total > 10)"},
    // The aggregate of a computed or renamed column names what q calls it.
    {"AggregatesOfComputedAndRenamedColumns", "select id, amount * 2 from orders",
     [](TvxDaderTransformer& t) {
       Col(t, 0)->SetPreassignedName("key");
       t.Select(Col(t, 1)->Sum(), "s").Select(Col(t, 0)->Max(), "");
     },
     "Select Sum(q.Column1) As s, Max(q.key) From (Select q.id As key, q.Column1 Column1 From (Select "
     "orders.id "
     "id, orders.amount * 2 Column1 From orders) q) q"},
    {"PagingAPlainSelect", "select id from customers order by id",
     [](TvxDaderTransformer& t) { t.Skip("1").Take("2"); },
     "Select customers.id From customers Order By customers.id Limit 2 Offset 1"},
    // SQLite reads no OFFSET without LIMIT: every row after the offset is counted in.
    {"SkipWithoutTake", "select id from customers order by id limit 3",
     [](TvxDaderTransformer& t) { t.Skip("1"); },
     "Select * From (Select customers.id id From customers Order By customers.id Limit 3) q Order By q.id "
     "Limit 2147483647 Offset 1"},
    // A sorting without direction takes the query's ordering away and adds none.
    {"SortingWithoutDirectionDoesNotOrder", "select id, name from customers order by name",
     [](TvxDaderTransformer& t) { t.OrderBy(std::make_unique<TvxSortedColumn>(Col(t, 0), stNone, "")); },
     "Select customers.id, customers.name From customers"},
    {"SortByAnAliasThatNeedsQuotes", "select c.id as \"Customer Id\", c.name as \"select\" from customers c",
     [](TvxDaderTransformer& t) { t.OrderBy(Col(t, 0), false).OrderBy(Col(t, 1), true); },
     "Select c.id As [Customer Id], c.name As [select] From customers c Order By [Customer Id] Desc, "
     "[select]"},
    // Two tables of a star have an id each.
    {"FilterOnAColumnOfAStarOverAJoin", "select * from customers c join orders o on o.customer_id = c.id",
     [](TvxDaderTransformer& t) { t.Where(Col(t, 3)->Greater("1")).OrderBy(Col(t, 3), true); },
     "Select * From customers c Inner Join orders o On o.customer_id = c.id Where (o.id > 1) Order By o.id"},
};

class TransformerCases : public TransformerTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(TransformerCases, Sql)
{
  const ResultCase& c = GetParam();
  Engine.SetSql(c.Sql);
  const QString before = Engine.SQL();
  EngineUpdates = 0;
  c.Set(T);
  EXPECT_EQ(T.Sql(), QString(c.Expected));
  // The user's engine is only read.
  EXPECT_EQ(EngineUpdates, 0);
  EXPECT_EQ(Engine.SQL(), before);
}

INSTANTIATE_TEST_SUITE_P(Table, TransformerCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TransformerResult, ResultNames)
{
  Engine.SetSql("select c.id, o.id, c.name from customers c join orders o on o.customer_id = c.id");
  T.SetRenameDuplicatedColumns(true);
  T.Columns()->Items(2)->SetPreassignedName("Who");
  EXPECT_EQ(T.Columns()->Items(0)->ResultName(), "id");
  EXPECT_EQ(T.Columns()->Items(1)->ResultName(), "id1");
  EXPECT_EQ(T.Columns()->Items(2)->ResultName(), "Who");
  EXPECT_EQ(T.Columns()->ColumnByResultName("ID1"), T.Columns()->Items(1));
  T.Columns()->Items(0)->SetVisible(false);
  EXPECT_EQ(T.Columns()->Items(0)->ResultName(), "");
}

// Without the fields of a table its star cannot be listed; it stays a star inside.
TEST_F(TransformerResult, StarOverAnUnknownTable)
{
  Engine.SetSql("select * from unknown_table");
  T.SetAlwaysWrapInSubDader(true);
  T.Where("x = 1");
  EXPECT_EQ(T.Sql(), "Select * From (Select * From unknown_table) q Where (q.x = 1)");
}

TEST_F(TransformerResult, EmptyQueryGivesEmptySql)
{
  Engine.SetSql("");
  EXPECT_EQ(T.Sql(), "");
  EXPECT_EQ(T.ResultAst(), nullptr);
}

TEST_F(TransformerResult, SleepingComponentGivesItsOwnText)
{
  Engine.SetSql("select id from customers");
  T.Where("id > 1");
  Engine.SetSql("update customers set name = 'x'");
  EXPECT_EQ(T.Sql(), "update customers set name = 'x'");
  EXPECT_EQ(T.Columns()->Count(), 0);
  EXPECT_EQ(T.Filters()->Count(), 0);
}

TEST_F(TransformerResult, ResultIsCachedUntilAChange)
{
  Engine.SetSql("select id from customers");
  int updates = 0;
  T.OnSQLUpdated = [&](QObject*) { ++updates; };
  TSQLSelectStatement* first = T.ResultAst();
  EXPECT_EQ(T.ResultAst(), first);
  T.Take("3");
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(T.Sql(), "Select customers.id From customers Limit 3");
  Engine.SetSql("select name from customers");
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(T.Sql(), "Select customers.name From customers Limit 3");
}

// The text of an aggregation names its column: when the column leaves the query the
// aggregation goes too, as the filters and sortings on it do, and the application hears.
TEST_F(TransformerResult, AggregationOfAColumnThatLeftIsDropped)
{
  Engine.SetSql("select id, amount from orders");
  T.Select(Column("amount")->Sum(), "s").SelectRecordsCount("n");
  T.Where(Column("amount")->Greater("1"));
  QStringList reported;
  T.OnAggregationsDropped = [&](QObject* sender, const QStringList& expressions) {
    EXPECT_EQ(sender, &T);
    reported += expressions;
  };
  Engine.SetSql("select id from orders");
  EXPECT_EQ(reported, QStringList{"Sum(amount)"});
  EXPECT_EQ(T.DroppedAggregations(), QStringList{"Sum(amount)"});
  EXPECT_EQ(T.Filters()->Count(), 0);
  EXPECT_EQ(T.Sql(), "Select Count(*) As n From (Select orders.id id From orders) q");
  // A change that keeps the column keeps the aggregation and reports nothing.
  Engine.SetSql("select id, amount from orders");
  T.Select(Column("amount")->Max(), "");
  Engine.SetSql("select amount, id from orders");
  EXPECT_EQ(T.Aggregations()->Count(), 2);
  EXPECT_TRUE(T.DroppedAggregations().isEmpty());
}

// SQL that does not parse leaves the main component without a query: the transformer
// gives the empty text, not an error, whatever it was set to do.
TEST_F(TransformerResult, UnparsableUserSqlGivesEmptySql)
{
  T.Where("id > 1").OrderBy("id").Take("2").SelectRecordsCount("n");
  EXPECT_THROW(Engine.SetSql("select id from customers where"), Exception);
  EXPECT_EQ(T.Sql(), "");
  EXPECT_EQ(T.ResultAst(), nullptr);
}

TEST_F(TransformerResult, BadFilterTextRaisesOnRead)
{
  Engine.SetSql("select id from customers");
  T.Where("id >");
  EXPECT_THROW(T.Sql(), Exception);
}

// A filter group without conditions stands for no condition: it adds nothing to the
// text and the query stays as if it were not there.
TEST_F(TransformerResult, EmptyFilterGroupsAreLeftOut)
{
  const QString plain = Load("select id, name from customers");
  T.Where(TvxFilterFactory::And_());
  EXPECT_EQ(T.Filters()->GetCondition(), "");
  EXPECT_EQ(T.Sql(), plain);

  auto group = TvxFilterFactory::Or_();
  group->Add(TvxFilterFactory::And_());
  group->SetNot(true);
  T.Where(std::move(group)).Where("id > 1");
  EXPECT_EQ(T.Filters()->GetCondition(), "(id > 1)");
  EXPECT_EQ(T.Sql(), plain + " Where (customers.id > 1)");

  T.SetStateXml(
      "<transformer><junction operator=\"or\"><junction operator=\"and\"/></junction></transformer>");
  EXPECT_EQ(T.Sql(), plain);
}

// A dialect without row limits refuses a page with the provider's error rather than
// writing SQL that returns every row; without a page it writes the query as usual.
class TransformerUniversal : public TransformerTestT<TvxUniversalSyntaxProvider> {};

TEST_F(TransformerUniversal, LimitsRefusedWithTheProvidersError)
{
  Engine.SetSql("select city from customers");
  EXPECT_EQ(T.Sql(), "Select customers.city From customers");
  T.Skip("5").Take("10");
  EXPECT_FALSE(T.IsSupportLimitCount());
  try {
    (void)T.Sql();
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "This syntax does not support TransformDaderLimits");
  }
}

// Teradata writes TOP only as the user does: a page is refused as for any dialect
// without row limits.
class TransformerTeradata : public TransformerTestT<TvxTeradataSyntaxProvider> {};

TEST_F(TransformerTeradata, PageRefusedTopKept)
{
  Engine.SetSql("sel top 2 city from customers");
  EXPECT_EQ(T.Sql(), "Select Top 2 customers.city From customers");
  T.Take("10");
  EXPECT_THROW((void)T.Sql(), Exception);
}

} // namespace
} // namespace vx::test
