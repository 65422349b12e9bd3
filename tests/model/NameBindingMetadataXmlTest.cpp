/*
 * Loads a small catalogue from metadata XML and checks that names in parsed SELECT statements bind
 * to its tables and fields. The fixture gives each test a fresh context, dialect and container;
 * its helpers parse and bind a statement, then write a node back as SQL. The tests inspect the
 * bound nodes directly and also compare the written text, so both the links and their rendering
 * are covered.
 */
#include "VxTestSupport.h"

#include "core/ast/TSQLSelectStatement.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// A catalogue of three related tables, as saved metadata XML: the names "id" and
// "name" are keywords of the universal dialect and are written quoted in SQL.
const char* const kShopXml = R"(<metadata>
  <table><schema name="shop"/><name name="customers"/>
    <fields>
      <field><name><item name="id"/></name><type>3</type><primary_key>1</primary_key></field>
      <field><name><item name="name"/></name><type>1</type><size>40</size></field>
    </fields>
  </table>
  <table><schema name="shop"/><name name="orders"/>
    <fields>
      <field><name><item name="id"/></name><type>3</type></field>
      <field><name><item name="customer_id"/></name><type>3</type></field>
      <field><name><item name="total"/></name><type>6</type></field>
    </fields>
  </table>
  <table><schema name="shop"/><name name="lines"/>
    <fields>
      <field><name><item name="order_id"/></name><type>3</type></field>
      <field><name><item name="qty"/></name><type>3</type></field>
    </fields>
  </table>
</metadata>)";

class NameBindingOnMetadataXml : public ::testing::Test {
protected:
  void SetUp() override
  {
    Context.SetSyntaxProvider(&Provider);
    Container = std::make_unique<TvxMetadataContainer>(&Context);
    Context.SetMetadataContainer(Container.get());
    Container->LoadFromXML(QString::fromUtf8(kShopXml));
    // A fatal failure here makes GoogleTest skip the test body, so the tests can rely on all three
    // tables being loaded.
    ASSERT_EQ(Container->Count(), 3);
  }
  void TearDown() override
  {
    // The context holds a plain pointer to the container, so it is detached before the container
    // is destroyed.
    Context.SetMetadataContainer(nullptr);
    Container.reset();
  }

  std::unique_ptr<TSQLSelectStatement> Bound(const QString& sql)
  {
    std::unique_ptr<TSQLSelectStatement> statement = Context.ParseSelect(sql);
    // Binding changes the tree in place: columns gain their sources and fields, and prefixes that
    // named a source are dropped. The caller owns the result.
    statement->PrepareAndFixupRecursive(nullptr);
    return statement;
  }
  QString Text(TastNode* node) { return node->SimpleSQL(Context.SQLVavezarExpressionForServer()); }

  // Members are destroyed in reverse order, so the provider outlives the context that points to
  // it.
  TvxUniversalSyntaxProvider Provider;
  TvxBaseSQLContext Context;
  std::unique_ptr<TvxMetadataContainer> Container;
};

TEST_F(NameBindingOnMetadataXml, EveryColumnOfAThreeTableJoinIsBound)
{
  auto statement = Bound(R"(select c."name", o.total, l.qty, shop.orders.customer_id
      from shop.customers c
        inner join shop.orders o on o.customer_id = c."id"
        inner join shop.lines l on l.order_id = o."id"
      where l.qty > 1 and "name" <> '')");
  ASSERT_TRUE(statement);

  // These pointers are borrowed from the statement and follow walking order, which the indexed
  // checks below depend on: sources[1] is orders, columns[3] the last select item.
  std::vector<TSQLFromObject*> sources;
  std::vector<TSQLObjectColumn*> columns;
  statement->TraverseASTTreeDepthFirst([&](TastNodeBase* node) {
    if (auto* source = dynamic_cast<TSQLFromObject*>(node))
      sources.push_back(source);
    else if (auto* column = dynamic_cast<TSQLObjectColumn*>(node))
      columns.push_back(column);
  });
  ASSERT_EQ(sources.size(), 3u);
  for (TSQLFromObject* source : sources) {
    ASSERT_NE(source->GetMetadataObject(), nullptr) << Text(source).toStdString();
    EXPECT_EQ(source->FieldsList()->Count(), source->GetMetadataObject()->Fields()->Count());
  }
  // Four columns come from the select list, two from each of the two ON conditions and two from
  // WHERE: 4 + 4 + 2 = 10.
  ASSERT_EQ(columns.size(), 10u);
  for (TSQLObjectColumn* column : columns) {
    SCOPED_TRACE(Text(column).toStdString());
    ASSERT_NE(column->Datasource(), nullptr);
    ASSERT_NE(column->MetadataField(), nullptr);
    // The column lost its prefix; the field found in its source's table is its own.
    EXPECT_EQ(column->GetCount(), 1);
    TvxMetadataObject* table = column->Datasource()->GetMetadataObject();
    // The result is an index, so 0 is a valid find.
    EXPECT_GE(table->Fields()->FindFieldByName(column->MetadataField()->Name()), 0);
  }
  // Over-qualified, the orders column binds to its aliased source o by the table's name.
  EXPECT_EQ(columns[3]->Datasource(), sources[1]);
  // The XML gives customer_id the type 3, which loads as ftInteger.
  EXPECT_EQ(columns[3]->MetadataField()->FieldType(), TFieldType::ftInteger);
  // The unprefixed "name" is written as c.[name], because customers is the only joined table with
  // such a field. Keywords come out in brackets, while other names stay plain.
  EXPECT_EQ(Text(statement.get()), "Select c.[name], o.total, l.qty, o.customer_id From shop.customers c "
                                   "Inner Join shop.orders o On o.customer_id = c.[id] "
                                   "Inner Join shop.lines l On l.order_id = o.[id] "
                                   "Where l.qty > 1 And c.[name] <> ''");
}

TEST_F(NameBindingOnMetadataXml, StarExpandsToTheContainersColumns)
{
  auto statement = Bound("select * from shop.customers c, shop.lines");
  TSQLSubDaderSelectExpression* select = statement->FirstUnionSubDader();
  // Two fields of customers plus two of lines, in FROM order.
  ASSERT_EQ(select->ResultFields()->Count(), 4);
  EXPECT_EQ(Provider.ExpandDaderColumns(select), (QStringList{"id", "name", "order_id", "qty"}));
  // Expanded columns take the alias as prefix where there is one; lines has none, so its full name
  // shop.lines is used.
  EXPECT_EQ(Text(statement.get()),
            "Select c.[id] As [id], c.[name] As [name], shop.lines.order_id As order_id, "
            "shop.lines.qty As qty From shop.customers c, shop.lines");
  // Expanded, the statement reads and binds the same way.
  auto again = Bound(Text(statement.get()));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->FirstUnionSubDader()->ResultFields()->Count(), 4);

  // A qualified star takes in just its own source, and the unnamed constant after it receives the
  // generated name Column1.
  auto qualified = Bound("select l.*, 1 from shop.lines l");
  EXPECT_EQ(Provider.ExpandDaderColumns(qualified->FirstUnionSubDader()),
            (QStringList{"order_id", "qty", "Column1"}));
}

} // namespace
