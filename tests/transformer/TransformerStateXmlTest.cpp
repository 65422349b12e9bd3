// The transformer's state as XML.
#include "TransformerTestFixture.h"

#include "core/xml/TvxXmlDocument.h"

namespace vx::test {
namespace {

class TransformerStateXml : public TransformerTest {
public:
  TransformerStateXml() { Engine.SetSql("select id, name, city from customers"); }
};

TEST(TransformerStateXmlFresh, WritesTheEmptyJunction)
{
  TvxDaderTransformer t;
  EXPECT_EQ(t.StateXml(), "<transformer><junction operator=\"or\"/></transformer>");
}

TEST_F(TransformerStateXml, RoundTrip)
{
  Column("city")->SetVisible(false);
  auto nested = TvxFilterFactory::And_();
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
  copy.OnSQLUpdated = [&](QObject*) { ++updates; };
  copy.SetStateXml(xml);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(copy.StateXml(), xml);
  EXPECT_EQ(copy.Sql(), sql);
  EXPECT_FALSE(copy.Columns()->Items(2)->Visible());
  EXPECT_EQ(copy.Sortings()->Items(0)->Column(), copy.Columns()->Items(1));
  EXPECT_EQ(copy.Aggregations()->Items(1)->Column(), copy.Columns()->Items(0));
}

TEST_F(TransformerStateXml, ReadingRules)
{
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
  EXPECT_EQ(T.Sortings()->Items(0)->SortType(), stNone);
  EXPECT_EQ(T.SelectMode(), smDefault);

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
    T.SetStateXml("<transformer><junction operator=\"or\"></transformer>");
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_TRUE(e.Message().startsWith("Error parsing XML: ")) << e.Message().toStdString();
  }
  EXPECT_EQ(T.StateXml(), before);
}

} // namespace
} // namespace vx::test
