#include "QueryModelFixture.h"

#include "core/xml/TvxXmlDocument.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "model/engine/TvxDaderStatistics.h"

namespace vx::test {
namespace {

// What the engine's statistics tell of its query: the structure as XML, the
// parameters and the columns read.
class DaderStructure : public QueryModelTest {
public:
  DaderStructure()
  {
    TvxMetadataTable* t = Engine.MetadataContainer()->AddTable("T");
    for (const char* field : {"a", "b", "c", "x"})
      t->Fields()->AddField(field);
  }

  // The document of sql; the test fails when it is no XML.
  void Load(const char* sql)
  {
    Engine.SetSql(sql);
    Xml = Engine.GetDaderStatistics()->GetDaderStructureXML();
    Document.Clear();
    Document.LoadXML(Xml);
  }
  // Names of the elements the path selects, "|" between them.
  std::string Names(const char* xpath) const
  {
    QStringList names;
    for (const TvxXmlNode& node : Document.AsNode().SelectNodes(xpath))
      names << node.NodeName();
    return names.join('|').toStdString();
  }
  std::string Attribute(const char* xpath, const char* name) const
  {
    return Document.AsNode().SelectSingleNode(xpath).Attribute(name).toStdString();
  }

  QString Xml;
  TvxXmlDocument Document;
};

TEST_F(DaderStructure, OneSelectGivesTheStatementAndItsClauses)
{
  Load("Select T.a, T.b As bb From T Where T.a = 1 And (T.b = 2 Or T.c = 3) Order By T.a Desc, T.b");
  EXPECT_EQ(Names("/statement/*"), "used_objects|used_columns|union_subquery");
  EXPECT_EQ(Names("/statement/union_subquery/*[not(starts-with(name(), 'used_'))]"),
            "select_clause|from_clause|where_clause|order_by_clause");
  EXPECT_FALSE(Attribute("/statement", "sql").empty());
  EXPECT_EQ(Attribute("/statement", "xsi:noNamespaceSchemaLocation"), "/schemas/dader.xsd");
  EXPECT_EQ(Attribute("//union_subquery", "sql"), Attribute("/statement", "sql"));

  // a AND (b OR c): two "and" operands, the second with two "or" operands.
  EXPECT_EQ(Names("//where_clause/and"), "and|and") << Xml.toStdString();
  EXPECT_EQ(Names("//where_clause/and[2]/or"), "or|or") << Xml.toStdString();
  EXPECT_EQ(Attribute("//where_clause/and[2]/or[2]", "sql"), "T.c = 3");

  // An alias only where there is one; a sort type only for descending items.
  EXPECT_EQ(Names("//select_clause/select_item/expression_alias"), "expression_alias");
  EXPECT_EQ(Document.AsNode().SelectSingleNode("//select_item[2]/expression_alias").Text(), "bb");
  EXPECT_EQ(Attribute("//select_item[1]", "type"), "expression");
  EXPECT_EQ(Attribute("//order_by_item[1]", "sort_type"), "desc");
  EXPECT_FALSE(Document.AsNode().SelectSingleNode("//order_by_item[2]").HasAttribute("sort_type"));

  // The FROM item names its bound object; without alias it has no alias element.
  EXPECT_EQ(Attribute("//from_clause/from_item", "type"), "object");
  EXPECT_EQ(Document.AsNode().SelectSingleNode("//from_item/name").Text(), "T");
  EXPECT_EQ(Names("//from_item/object_alias"), "");
  EXPECT_EQ(Attribute("/statement/used_objects/used_object", "object_name"), "T");
  EXPECT_EQ(Attribute("/statement/used_columns/used_column[1]", "column_name"), "a");
}

TEST_F(DaderStructure, DerivedTablesUnionsAndTheirOrderBy)
{
  Load("Select q.a From (Select T.a From T) q Inner Join T t2 On q.a = t2.a");
  EXPECT_EQ(Attribute("//from_item[1]", "type"), "derived_table");
  EXPECT_EQ(Names("//from_item[1]/derived_table/union_subquery"), "union_subquery");
  EXPECT_EQ(Document.AsNode().SelectSingleNode("//from_item[2]/object_alias").Text(), "t2");
  EXPECT_EQ(Document.AsNode().SelectSingleNode("//from_item[2]/join_kind").Text(), "inner");
  EXPECT_EQ(Attribute("//from_item[2]/join_expression", "sql"), "q.a = t2.a");

  // A union's ORDER BY follows its members.
  Load("Select T.a From T Union All Select T.b From T Order By 1");
  EXPECT_EQ(Names("/statement/*[not(starts-with(name(), 'used_'))]"),
            "union_subquery|union_subquery|order_by_clause");
  EXPECT_EQ(Attribute("/statement/union_subquery[2]", "union_operator"), "Union All");
}

TEST_F(DaderStructure, UnknownObjectsAndUnboundColumnsStillAppear)
{
  Load("Select * From dbo.U As x");
  EXPECT_EQ(Attribute("//from_item", "type"), "object");
  EXPECT_EQ(Attribute("/statement/used_objects/used_object", "object_name"), "dbo.U") << Xml.toStdString();
  EXPECT_EQ(Names("//from_item/name"), "");
  EXPECT_EQ(Attribute("//select_item", "type"), "all_columns");
  Load("Select x.q From dbo.U As x");
  EXPECT_EQ(Attribute("//select_item/used_columns/used_column", "object_name"), "dbo.U");
  EXPECT_EQ(Attribute("//select_item/used_columns/used_column", "column_name"), "q");
  // An empty query still gives a statement.
  Load("");
  EXPECT_EQ(Names("/statement"), "statement");
}

TEST_F(DaderStructure, ParametersComeInDepthFirstOrderWithTheirComparison)
{
  Engine.SetSql("Select T.a From T Where :p < T.x And T.b In (Select T.c From T Where T.c = :a) Or T.a = :a");
  TvxParametersList* parameters = Engine.Parameters();
  ASSERT_EQ(parameters->GetCount(), 3);
  QStringList names;
  for (int i = 0; i < 3; ++i)
    names << parameters->GetItem(i)->GetFullName();
  EXPECT_EQ(names, QStringList({":p", ":a", ":a"}));
  const TvxParameter* p = parameters->GetItem(0);
  EXPECT_EQ(p->Operator(), ">");
  EXPECT_EQ(p->FieldName(), "x");
  EXPECT_EQ(p->ObjectName(), "T");
  ASSERT_TRUE(p->MetadataField());
  EXPECT_EQ(p->MetadataField()->NameStr(), "x");
  // Operands of one OR share no group with the other operand.
  EXPECT_NE(p->GroupId(), parameters->GetItem(2)->GroupId());

  // A change drops the entries; reading reloads them from the new tree.
  Engine.SetSql("Select T.a From T Where T.a = :single");
  EXPECT_EQ(parameters->GetCount(), 1);
  EXPECT_EQ(parameters->GetItem(0)->Name(), "single");
}

// The parameter nodes of a loaded query outlive a reload of the catalogue: they must
// not keep the objects and fields that went with it.
TEST_F(DaderStructure, ParametersForgetMetadataThatAReloadFreed)
{
  Engine.SetSql("Select T.a From T Where T.x = :p");
  TvxParametersList* parameters = Engine.Parameters();
  ASSERT_EQ(parameters->GetCount(), 1);
  ASSERT_TRUE(parameters->GetItem(0)->MetadataObject());
  ASSERT_TRUE(parameters->GetItem(0)->MetadataField());

  Engine.MetadataContainer()->Clear();
  parameters->SetParametersInvalid();
  ASSERT_EQ(parameters->GetCount(), 1);
  EXPECT_FALSE(parameters->GetItem(0)->MetadataObject());
  EXPECT_EQ(parameters->GetItem(0)->FieldName(), "x");

  // Loaded again, the same query binds to the new objects.
  TvxMetadataTable* t = Engine.MetadataContainer()->AddTable("T");
  t->Fields()->AddField("x");
  Engine.SetSql("Select T.a From T Where T.x = :q");
  ASSERT_EQ(parameters->GetCount(), 1);
  EXPECT_EQ(parameters->GetItem(0)->MetadataObject(), t);
}

TEST_F(DaderStructure, UsedColumnsKnowWhetherASelectListShowsThem)
{
  Engine.SetSql("Select T.a From T Where T.b = 1 And T.a In (Select T.c From T)");
  const TvxStatisticsColumnsList& columns = Engine.GetDaderStatistics()->UsedColumns();
  QStringList list;
  for (int i = 0; i < columns.GetCount(); ++i)
    list << columns.GetItems(i)->FullName() + (columns.GetItems(i)->Selected() ? "+" : "");
  list.sort();
  EXPECT_EQ(list, QStringList({"T.a+", "T.b", "T.c+"}));

  Engine.SetSql("Select s.U.q From s.U");
  ASSERT_EQ(columns.GetCount(), 1);
  const TvxStatisticsColumn* unknown = columns.GetItems(0);
  EXPECT_EQ(unknown->Schema(), "s");
  EXPECT_EQ(unknown->ObjectName(), "U");
  EXPECT_EQ(unknown->FullName(), "s.U.q");
  EXPECT_EQ(unknown->GetFieldType(), TFieldType::ftUnknown);
}

TEST_F(DaderStructure, OutputColumnTypesComeFromTheFieldElseFromTheExpression)
{
  Engine.MetadataContainer()->FindObjectByFullName("T")->Fields()->Items(0)->SetFieldType(
      TFieldType::ftInteger);
  Engine.SetSql("Select T.b, T.a + 1 As n From T");
  const TvxStatisticsOutputColumnsList& columns = Engine.GetDaderStatistics()->OutputColumns();
  ASSERT_EQ(columns.GetCount(), 2);
  EXPECT_EQ(columns.GetItems(0)->GetFieldType(), TFieldType::ftUnknown);
  EXPECT_EQ(columns.GetItems(1)->MetadataField(), nullptr);
  EXPECT_EQ(columns.GetItems(1)->GetFieldType(), TFieldType::ftInteger);
}

} // namespace
} // namespace vx::test
