// The transformer's state as XML.
#include "TransformerTestFixture.h"

#include "core/lang/VxMessages.h"
#include "core/xml/TvxXmlDocument.h"

#include <functional>

namespace vx::test {
namespace {

// Pins what the transformer writes as state XML and how it reads it back. Most tests set up T,
// hand its XML to a second transformer on the same engine, and compare XML and SQL. The others
// feed hand-written XML to check the reading rules, the errors and the nesting limit. A
// transformer has to be attached to an engine with a query before it reads a state, since bound
// settings look for their columns there.
class TransformerStateXml : public TransformerTest {
public:
  TransformerStateXml() { Engine.SetSql("select id, name, city from customers"); }
};

TEST(TransformerStateXmlFresh, WritesTheEmptyJunction)
{
  TvxDaderTransformer t;
  // The top junction is written even when it is empty, and its operator starts as "or".
  EXPECT_EQ(t.StateXml(), "<transformer><junction operator=\"or\"/></transformer>");
}

TEST_F(TransformerStateXml, RoundTrip)
{
  Column("city")->SetVisible(false);
  auto nested = TvxFilterFactory::And_();
  // One condition is bound to a column and one is free text, so both forms have to survive inside
  // a nested junction.
  nested->Add(Column("id")->Greater("1"));
  nested->Add(std::make_unique<TvxFilterColumnCondition>(nullptr, "name <> 'x'"));
  T.Where(std::move(nested)).Where(Column("name")->Like("'A%'"));
  T.OrderBy(Column("name"), false).OrderBy("id", true);
  T.SelectRecordsCount("n").Select(Column("id")->Max(), "");
  T.SetSelectMode(smAll);
  T.Skip("2").Take("3");
  const QString xml = T.StateXml();
  const QString sql = T.Sql();

  TvxDaderTransformer copy;
  copy.SetDaderVavezar(&Engine);
  int updates = 0;
  // The handler is set after the engine, so it counts only the notifications of SetStateXml: one
  // for the whole state, not one per setting.
  copy.OnSQLUpdated = [&](QObject*) { ++updates; };
  copy.SetStateXml(xml);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(copy.StateXml(), xml);
  EXPECT_EQ(copy.Sql(), sql);
  EXPECT_FALSE(copy.Columns()->Items(2)->Visible());
  // The sorting must point at the copy's own column object, not at the one T holds.
  EXPECT_EQ(copy.Sortings()->Items(0)->Column(), copy.Columns()->Items(1));
  EXPECT_EQ(copy.Aggregations()->Items(1)->Column(), copy.Columns()->Items(0));
}

// What a user set comes back as the same SQL on the same query, also where a column's
// text inside the user's query means nothing outside it.
struct ReadBackCase {
  const char* Name;
  const char* Sql;
  std::function<void(TvxDaderTransformer&)> Set;
};

const ReadBackCase kReadBackCases[] = {
    {"FilterOnAnAggregateOfAGroupedQuery",
     "select o.customer_id, SUM(o.amount) AS Total from orders o group by o.customer_id",
     [](TvxDaderTransformer& t) { t.Where(t.Columns()->Items(1)->Greater("10")); }},
    {"FilterOnAScalarSubDader",
     "select c.id, (select max(o.amount) from orders o where o.customer_id = c.id) as top from customers c",
     [](TvxDaderTransformer& t) { t.Where(t.Columns()->Items(1)->IsNotNull()); }},
    {"WrappedFilterOnAnAlias", "select c.name as who, c.id from customers c",
     [](TvxDaderTransformer& t) {
       // Hiding a column forces the wrap, and outside it the filtered column is known as who, no
       // longer as c.name.
       t.Columns()->Items(1)->SetVisible(false);
       t.Where(t.Columns()->Items(0)->Like("'A%'"));
     }},
    {"AggregateOfAnUnnamedExpression", "select id, amount * 2 from orders",
     [](TvxDaderTransformer& t) {
       t.Select(t.Columns()->Items(1)->Sum(), "s");
       t.Where(t.Columns()->Items(1)->Less("9"));
     }},
    {"SortingOnTheSecondOfTwoNames",
     "select c.id, o.id from customers c join orders o on o.customer_id = c.id",
     [](TvxDaderTransformer& t) {
       // Both columns are called id, so the name alone cannot tell the reader which one is sorted
       // and aggregated.
       t.OrderBy(t.Columns()->Items(1), false).Select(t.Columns()->Items(1)->Max(), "");
     }},
    {"NotJunctionAndANewName", "select id, name from customers",
     [](TvxDaderTransformer& t) {
       auto none = TvxFilterFactory::Or_();
       none->Add(t.Columns()->Items(0)->Equal("1"));
       none->SetNot(true);
       t.Where(std::move(none));
       t.Columns()->Items(1)->SetPreassignedName("Customer Name");
     }},
};

class TransformerStateReadBack : public TransformerTest,
                                 public ::testing::WithParamInterface<ReadBackCase> {};

TEST_P(TransformerStateReadBack, SameSql)
{
  Engine.SetSql(GetParam().Sql);
  // Set runs after SetSql because it picks columns by index from the loaded query.
  GetParam().Set(T);
  const QString sql = T.Sql();
  TvxDaderTransformer copy;
  copy.SetDaderVavezar(&Engine);
  copy.SetStateXml(T.StateXml());
  EXPECT_EQ(copy.Sql(), sql) << T.StateXml().toStdString();
  EXPECT_EQ(copy.StateXml(), T.StateXml());
}

INSTANTIATE_TEST_SUITE_P(Table, TransformerStateReadBack, ::testing::ValuesIn(kReadBackCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TransformerStateXml, ReadingRules)
{
  // The root element's name is not checked, and column names match in either letter case. An entry
  // for an unknown column is passed over, even with a visible value that makes no sense.
  T.SetStateXml("<state select_mode=\"DISTINCT\"><!-- note --><columns_list>"
                "<column name=\"CITY\" visible=\"0\"/><column name=\"gone\" visible=\"x\"/></columns_list>"
                "<junction><column_condition column=\"gone\" expression=\"gone = 1\"/>"
                "<column_condition expression=\"id = 1\"/></junction>"
                "<sort_list><sort expression=\"\" column=\"name\" type=\"ASC\"/>"
                "<sort expression=\"\" column=\"gone\" type=\"asc\"/></sort_list></state>");
  EXPECT_FALSE(Column("city")->Visible());
  // No operator reads as "and"; the condition on a missing column is dropped.
  EXPECT_EQ(T.Filters()->Operator(), jtAnd);
  EXPECT_EQ(T.Filters()->GetCondition(), "(id = 1)");
  ASSERT_EQ(T.Sortings()->Count(), 1);
  // The sorting on name is kept, but upper-case ASC is not read as a direction. The upper-case
  // select mode likewise falls back to the default.
  EXPECT_EQ(T.Sortings()->Items(0)->SortType(), stNone);
  EXPECT_EQ(T.SelectMode(), smDefault);

  // Reading replaces the filters and sortings: a state without a junction and a sort list leaves
  // both empty.
  T.SetStateXml(
      "<transformer><columns_list><column name=\"city\" visible=\"TRUE\"/></columns_list></transformer>");
  EXPECT_TRUE(Column("city")->Visible());
  EXPECT_EQ(T.Filters()->Count(), 0);
  EXPECT_EQ(T.Sortings()->Count(), 0);
}

TEST_F(TransformerStateXml, BadXmlChangesNothing)
{
  T.Where("id = 1").Take("4");
  const QString before = T.StateXml();
  try {
    // The inner junction is never closed, so the parser fails before a setting is touched.
    T.SetStateXml("<transformer><junction operator=\"or\"></transformer>");
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_TRUE(e.Message().startsWith("Error parsing XML: ")) << e.Message().toStdString();
  }
  EXPECT_EQ(T.StateXml(), before);
}

// Junctions nested n deep, the innermost holding one free condition.
QString NestedJunctions(int n)
{
  QString xml = QStringLiteral("<transformer>");
  for (int i = 0; i < n; ++i)
    xml += QStringLiteral("<junction operator=\"and\">");
  xml += QStringLiteral("<column_condition expression=\"id = 1\"/>");
  for (int i = 0; i < n; ++i)
    xml += QStringLiteral("</junction>");
  return xml + QStringLiteral("</transformer>");
}

TEST_F(TransformerStateXml, NestingDeeperThanAParseMayIsRefusedAndChangesNothing)
{
  T.Where("id = 1").Take("4");
  const QString before = T.StateXml();
  // The first depth is one step past the limit. The second is so deep that a reader using one call
  // per level could run out of stack before it refused.
  for (int depth : {TvxFilterConditionJunction::MaxNesting + 1, 50000}) {
    try {
      T.SetStateXml(NestedJunctions(depth));
      ADD_FAILURE() << "no error at depth " << depth;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(),
                LocalizedMessage(vxRDTransformerStateTooDeep, {TvxFilterConditionJunction::MaxNesting}));
    }
    EXPECT_EQ(T.StateXml(), before);
  }
  // A junction called directly refuses it the same way.
  TvxXmlDocument document;
  // The document itself loads at this depth; the refusal comes from Read, which gets the outermost
  // junction element.
  document.LoadXML(NestedJunctions(TvxFilterConditionJunction::MaxNesting + 1));
  TvxFilterConditionJunction junction(jtOr);
  EXPECT_THROW(junction.Read(document.DocumentElement().FirstChild(), nullptr), Exception);
  EXPECT_EQ(junction.Count(), 0);
}

TEST_F(TransformerStateXml, NestingUpToTheLimitIsRead)
{
  T.SetStateXml(NestedJunctions(200));
  TvxFilterCondition* item = T.Filters();
  int depth = 0;
  // The outermost junction element is T.Filters() itself and counts as level 1. The cast gives
  // null at the free condition, which ends the walk.
  while (auto* junction = dynamic_cast<TvxFilterConditionJunction*>(item)) {
    ASSERT_EQ(junction->Count(), 1);
    item = junction->Items(0);
    ++depth;
  }
  EXPECT_EQ(depth, 200);
  // Each of the 200 junctions puts one pair of parentheses around its single item: 199 pairs
  // around nested junctions and one around the condition.
  EXPECT_EQ(T.Filters()->GetCondition(), QString(199, u'(') + "(id = 1" + QString(200, u')'));
  // Siblings after a deep branch climb back to the right level.
  T.SetStateXml("<transformer><junction><junction><junction/></junction><junction/>"
                "<column_condition expression=\"a\"/></junction></transformer>");
  // The outer junction holds a junction with an empty one inside, an empty junction and the
  // condition a. Empty junctions count as items but add no text.
  EXPECT_EQ(T.Filters()->Count(), 3);
  EXPECT_EQ(T.Filters()->GetCondition(), "(a)");
}

} // namespace
} // namespace vx::test
