/*
 * Tests how a metadata container, its field lists and its parameter lists are written to XML and
 * read back. Most tests fill a container, take its text, load that into a second container on the
 * same context and compare either the text or the objects. Others feed hand-written documents to
 * pin down defaults, skipped elements and errors. Loading replaces the objects of a container
 * while adding appends to them, and rejected input must leave it as it was.
 */
#include "MetadataTestSupport.h"

#include "core/base/VxException.h"
#include "metadata/TvxMetadataParameter.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace vx;
using namespace vx::testing_metadata;

namespace {

struct MetadataXml : MetadataTest {
  // Four objects of the four kinds with fields, a relation and defaults.
  void Fill(TvxMetadataContainer& c)
  {
    c.SetDefaultDatabaseNameStr(QStringLiteral("db1"));
    // Schema names are separated by semicolons, and the quotes keep the mixed case of Sales. The
    // same string is expected back after loading.
    c.SetDefaultSchemaNamesStr(QStringLiteral("dbo;\"Sales\""));
    c.CustomAggregateFunctions()->Add(QStringLiteral("dbo.MEDIAN"));
    TvxMetadataTable* orders = c.AddTable(QStringLiteral("db1.dbo.ORDERS"));
    TvxMetadataField* id = orders->Fields()->AddField(QStringLiteral("ID"));
    id->SetFieldType(TFieldType::ftInteger);
    id->SetPrimaryKey(true);
    id->SetNullable(false);
    TvxMetadataField* price = orders->Fields()->AddField(QStringLiteral("\"Price\""));
    price->SetFieldTypeName(QStringLiteral("NUMERIC"));
    price->SetFieldType(TFieldType::ftBCD);
    price->SetSize(8);
    price->SetPrecision(10);
    price->SetScale(2);
    price->SetReadOnly(true);
    price->SetAltName(QStringLiteral("Unit price"));
    price->SetAltNameCaseSensitive(true);
    // Markup characters here, and accented letters with a character outside the basic plane in the
    // long description, make the round trip depend on correct escaping and on surrogate pairs
    // staying together.
    price->SetShortDescription(QStringLiteral("<short> & sweet"));
    price->SetLongDescription(QStringLiteral("long \u00e9t\u00e9 \U0001F600"));
    // The expression makes this a calculated field, which the round-trip test checks at index 2.
    orders->Fields()->AddField(QStringLiteral("TOTAL"))->SetExpression(QStringLiteral("ID + 1"));
    TvxMetadataRelation* r = orders->Relations()->Add();
    r->KeyFields()->Add(QStringLiteral("ID"));
    r->ChildFields()->Add(QStringLiteral("ORDER_ID"));
    r->SetChildTableStr(QStringLiteral("db1.dbo.LINES"));
    TvxMetadataRelation* fk = orders->Relations()->Add();
    // Inverted is what the document writes as type="fk". The cardinalities are set to many and
    // one, the reverse of the defaults, so losing them would show.
    fk->SetInverted(true);
    fk->SetChildTableStr(QStringLiteral("CUSTOMERS"));
    fk->SetKeyCardinality(TvxMetadataRelationCardinality::mrcMany);
    fk->SetChildCardinality(TvxMetadataRelationCardinality::mrcOne);

    TvxMetadataView* view = c.AddView(QStringLiteral("\"Sales\".V"));
    view->SetDBLinkStr(QStringLiteral("remote"));
    view->SetAltName(QStringLiteral("Sales view"));
    view->SetVisible(false);
    view->SetShortDescription(QStringLiteral("d"));
    c.AddProcedure(QStringLiteral("P"), true)->SetLongDescription(QStringLiteral("proc"));
    // The target is not in this container, so the synonym has to keep the referenced name itself
    // through saving and loading.
    c.AddSynonym(QStringLiteral("S"), QStringLiteral("other.dbo.T"));
  }
};

TEST_F(MetadataXml, RoundTripsToIdenticalText)
{
  Fill(*container);
  const QString xml = container->GetXML();
  // The prefix ends inside the schema location attribute, and the next check resumes at the end of
  // its value, leaving the middle open.
  EXPECT_TRUE(
      xml.startsWith(QStringLiteral("<metadata xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                    "xsi:noNamespaceSchemaLocation=\"")));
  EXPECT_TRUE(xml.contains(QStringLiteral("/schemas/metadata.xsd\"><default_database><item name=\"db1\"")));
  EXPECT_TRUE(xml.contains(QStringLiteral("<type platform=\"delphi\">3</type>")));
  EXPECT_TRUE(xml.contains(QStringLiteral("<relation type=\"fk\">")));
  EXPECT_TRUE(xml.contains(QStringLiteral("<expression>ID + 1</expression>")));
  EXPECT_TRUE(xml.contains(QStringLiteral("<key_cardinality>*</key_cardinality>")));

  TvxMetadataContainer copy(&context);
  copy.LoadFromXML(xml);
  // Comparing the rewritten text covers whatever the document holds; the checks that follow look
  // at values through the objects, which equal text alone would not prove.
  EXPECT_EQ(copy.GetXML(), xml);
  ASSERT_EQ(copy.Count(), 4);
  // Built from precision 10 and scale 2; the size of 8 set on the same field plays no part.
  EXPECT_EQ(copy.Items(0)->Fields()->Items(1)->GetFieldTypeNameAndSize(), "NUMERIC(10,2)");
  EXPECT_TRUE(copy.Items(0)->Fields()->Items(2)->IsVirtualCalculatedField());
  EXPECT_EQ(copy.Items(0)->Fields()->Items(1)->LongDescription(),
            QStringLiteral("long \u00e9t\u00e9 \U0001F600"));
  EXPECT_EQ(copy.Items(1)->DBLinkStr(), "remote");

  // A loaded but empty list is written as an empty element, which reads back
  // unloaded, so its fields are fetched on the next demand.
  copy.Items(1)->Fields()->SetLoaded(true);
  const QString withEmpty = copy.GetXML();
  EXPECT_TRUE(withEmpty.contains(QStringLiteral("<descr>d</descr><fields/></view>")));
  copy.LoadFromXML(withEmpty);
  EXPECT_FALSE(copy.Items(1)->Fields()->Loaded());
  // Added as plain S and found as db1.S while db1 is the default database.
  TvxMetadataSynonym* synonym = copy.FindSynonymByFullName(QStringLiteral("db1.S"));
  ASSERT_TRUE(synonym);
  EXPECT_EQ(synonym->ReferencedFullName()->GetQualifiedName(), "other.dbo.T");
  // The alternative name was stored as "Sales view", so this lookup ignores case.
  EXPECT_EQ(copy.FindObjectByAltName(QStringLiteral("SALES VIEW"), false), copy.Items(1));
  EXPECT_EQ(copy.DefaultSchemaNamesStr(), "dbo;\"Sales\"");
}

// Writes the same names by two routes, through the field list and through the names themselves,
// and expects equal text. That holds the list's writer to the format of the name's own writer.
TEST_F(MetadataXml, FieldNamesAsTheNameElementWritesThem)
{
  TvxMetadataFieldsList list(nullptr, &context);
  for (const char* text : {"ID", "\"Mixed Case\"", "a.\"B\".c", "\"\u00e9t\u00e9\""})
    list.AddField(QString::fromUtf8(text));
  // The fifth name, at index 4, carries a database link, a part that the four parsed names lack.
  list.AddField(QStringLiteral("X"))->Name()->SetDBLink(Name(QStringLiteral("lnk")));
  TvxXmlDocument fields;
  // The qualified call selects the base collection's implementation and bypasses virtual dispatch.
  list.TvxMetadataCollectionBase::GetXMLNode(fields.AsNode(), QStringLiteral("fields"));
  TvxXmlDocument names;
  TvxXmlNode root = names.CreateDocumentElement(QStringLiteral("fields"));
  for (int i = 0; i < list.Count(); ++i)
    list.Items(i)->Name()->GetXMLNode(root.AppendElement(QStringLiteral("field")), QStringLiteral("name"),
                                      QStringLiteral("item"));
  QString written = fields.Xml();
  // The fields have no type set and are written with type 0, which the names-only document lacks.
  // Once these elements are removed, the texts must match exactly.
  written.remove(QRegularExpression(QStringLiteral("<type platform=\"delphi\">0</type>")));
  EXPECT_EQ(written, names.Xml());

  TvxMetadataFieldsList copy(nullptr, &context);
  copy.LoadFromXMLNode(fields.DocumentElement());
  ASSERT_EQ(copy.Count(), list.Count());
  // Names are compared by the context's rules, not as text. The token check below shows that
  // quotes are not part of the stored token.
  for (int i = 0; i < list.Count(); ++i)
    EXPECT_TRUE(context.IsQualifiedNamesEqual(copy.Items(i)->Name(), list.Items(i)->Name())) << i;
  EXPECT_EQ(copy.Items(1)->Name()->GetItems(0)->Token(), "Mixed Case");
  EXPECT_NE(copy.Items(4)->Name()->DBLink(), nullptr);
}

// A synonym reads its element before its target names, so the lists it reads
// are its own and the target read before it keeps its fields.
TEST_F(MetadataXml, SynonymDoesNotEmptyItsTarget)
{
  TvxMetadataTable* t = container->AddTable(QStringLiteral("T"));
  t->Fields()->AddField(QStringLiteral("ID"));
  t->Relations()->Add()->SetChildTableStr(QStringLiteral("U"));
  container->AddSynonym(QStringLiteral("S"), QStringLiteral("T"));
  const QString xml = container->GetXML();
  EXPECT_TRUE(
      xml.contains(QStringLiteral("<synonym><name name=\"S\" case_sens=\"False\"/><fields/><relations/>")))
      << "decided by the target's lists, written from the synonym's own";
  TvxMetadataContainer copy(&context);
  copy.LoadFromXML(xml);
  TvxMetadataTable* target = copy.FindTableByFullName(QStringLiteral("T"));
  ASSERT_TRUE(target);
  EXPECT_EQ(target->Fields()->Count(), 1);
  EXPECT_EQ(target->Relations()->Count(), 1);
  // Pointer equality: once the reference is resolved, the synonym hands out the table's own list,
  // so clearing that list through the synonym would empty the table.
  EXPECT_EQ(copy.FindSynonymByFullName(QStringLiteral("S"))->GetFields(), target->OwnFields());
}

TEST_F(MetadataXml, ParametersHaveTheirOwnElement)
{
  TvxMetadataProcedure* p = container->AddProcedure(QStringLiteral("P"));
  TvxMetadataParameter* a = p->Parameters()->Add();
  a->SetNameStr(QStringLiteral("p1"));
  a->SetFieldType(TFieldType::ftString);
  a->SetSize(20);
  a->SetParamType(TParamType::ptInputOutput);
  a->SetAltName(QStringLiteral("First"));
  TvxMetadataParameter* b = p->Parameters()->Add();
  b->SetNameStr(QStringLiteral("p2"));
  b->SetParamType(TParamType::ptResult);
  // The container's document leaves parameters out, so the rest of the test calls the list's
  // writer directly with a root name of its own.
  EXPECT_FALSE(container->GetXML().contains(QStringLiteral("param"))) << "not part of the document";

  TvxXmlDocument document;
  p->Parameters()->GetXMLNode(document.AsNode(), QStringLiteral("params"));
  const QString xml = document.Xml();
  // The root is the given "params", while the element of a single parameter is named "parameters".
  // String is written as 1 and input-output as 3.
  EXPECT_TRUE(xml.contains(
      QStringLiteral("<parameters><name name=\"p1\" case_sens=\"False\"/><alt_name>First</alt_name>"
                     "<type>1</type><size>20</size><param_type>3</param_type></parameters>")))
      << xml.toStdString();
  TvxMetadataParametersList copy(nullptr, &context);
  copy.LoadFromXMLNode(document.DocumentElement());
  ASSERT_EQ(copy.Count(), 2);
  EXPECT_EQ(copy.Items(1)->ParamType(), TParamType::ptResult);
  TvxXmlDocument again;
  copy.GetXMLNode(again.AsNode(), QStringLiteral("params"));
  EXPECT_EQ(again.Xml(), xml);
}

TEST_F(MetadataXml, OddReadings)
{
  // The document below has no element for aggregate functions, so this name must survive the load.
  container->CustomAggregateFunctions()->Add(QStringLiteral("KEEP_ME"));
  // Combines tolerated irregularities: elements to skip, empty values, platform names in another
  // case, text where numbers belong, and a name without case_sens. The five fields differ in how
  // their type is given, and the checks go through them by index.
  container->LoadFromXML(QStringLiteral(R"(<metadata>
    <!-- a comment -->
    <object><name name="SKIPPED"/></object>
    <unknown/>
    <table>
      <dblink name="lnk" case_sens="0"/>
      <name name="T"/>
      <visible>false</visible>
      <system></system>
      <alt_name_case_sens>TRUE</alt_name_case_sens>
      <fields>
        <field><name><item name="A"/></name><type platform="DELPHI">3</type><nullable>no</nullable></field>
        <field><name><item name="B"/></name><type platform="delphi">abc</type><size>x</size></field>
        <field><name><item name="C"/></name><type platform="net">Int32</type></field>
        <field><name><item name="D"/></name><type>12</type></field>
        <field><name><item name="E"/></name><type/></field>
      </fields>
      <relations><relation type="Fk"><key_cardinality/><child_name name="X"/><child_cardinality> </child_cardinality></relation></relations>
    </table>
  </metadata>)"));
  ASSERT_EQ(container->Count(), 1) << "object elements, comments and unknown elements are skipped";
  TvxMetadataObject* t = container->Items(0);
  EXPECT_TRUE(t->Visible()) << "only 0 is false";
  EXPECT_FALSE(t->System()) << "an empty value is no value";
  // This flag is parsed as boolean text in any letter case, unlike visible, where the word "false"
  // still reads as true. The last check shows the strict side: "yes" raises a conversion error.
  EXPECT_TRUE(t->AltNameCaseSensitive());
  EXPECT_EQ(t->DBLinkStr(), "lnk");
  EXPECT_EQ(container->CustomAggregateFunctions()->Count(), 1) << "a missing element keeps the old names";
  TvxMetadataFieldsList* fields = t->Fields();
  ASSERT_EQ(fields->Count(), 5);
  EXPECT_EQ(fields->Items(0)->FieldType(), TFieldType::ftInteger);
  EXPECT_TRUE(fields->Items(0)->Nullable()) << "no is not 0";
  // Text that is not a number gives an unknown type and a size of 0 instead of an error.
  EXPECT_EQ(fields->Items(1)->FieldType(), TFieldType::ftUnknown);
  EXPECT_EQ(fields->Items(1)->Size(), 0);
  // With platform "net" the type is a name, and Int32 maps to the integer type.
  EXPECT_EQ(fields->Items(2)->FieldType(), TFieldType::ftInteger);
  EXPECT_EQ(fields->Items(3)->FieldType(), TFieldType::ftBytes)
      << "without a platform a number is the ordinal";
  EXPECT_EQ(fields->Items(4)->FieldType(), TFieldType::ftUnknown);
  TvxMetadataRelation* r = t->Relations()->Items(0);
  EXPECT_TRUE(r->Inverted());
  // An empty key cardinality falls back to one, and a child cardinality holding just a space falls
  // back to many.
  EXPECT_EQ(r->KeyCardinality(), TvxMetadataRelationCardinality::mrcOne);
  EXPECT_EQ(r->ChildCardinality(), TvxMetadataRelationCardinality::mrcMany) << "blank text is no text";

  // Unknown cardinality is written empty and reads back as the default.
  r->SetChildCardinality(TvxMetadataRelationCardinality::mrcUnknown);
  r->SetKeyCardinality(TvxMetadataRelationCardinality::mrcUnknown);
  TvxMetadataContainer copy(&context);
  // Both sides were set to unknown above, so one and many can come only from the reader's
  // defaults.
  copy.LoadFromXML(container->GetXML());
  EXPECT_EQ(copy.Items(0)->Relations()->Items(0)->KeyCardinality(), TvxMetadataRelationCardinality::mrcOne);
  EXPECT_EQ(copy.Items(0)->Relations()->Items(0)->ChildCardinality(),
            TvxMetadataRelationCardinality::mrcMany);

  EXPECT_THROW(copy.LoadFromXML(QStringLiteral(
                   "<metadata><table><name "
                   "name=\"T\"/><alt_name_case_sens>yes</alt_name_case_sens></table></metadata>")),
               EConvertError);
}

TEST_F(MetadataXml, BadInputChangesNothing)
{
  Fill(*container);
  const QString before = container->GetXML();
  // Three kinds of bad input: a truncated document, an empty one, and a well-formed one with the
  // wrong root. Messages are compared by their beginning because the parser's own detail may
  // follow.
  struct Case {
    const char* xml;
    const char* message;
  } cases[] = {{"<metadata><table>", "Error parsing XML: "},
               {"", "Error parsing XML: "},
               {"<statement><table><name name=\"X\"/></table></statement>",
                "Bad XML file: tag \"metadata\" not found."}};
  for (const Case& c : cases) {
    // Loading and adding are both tried on the same filled container, six attempts in all. Loading
    // must therefore parse and check the root before it clears anything.
    for (bool load : {false, true}) {
      try {
        if (load)
          container->LoadFromXML(QString::fromUtf8(c.xml));
        else
          container->AddFromXML(QString::fromUtf8(c.xml));
        // ADD_FAILURE does not leave the test, so the remaining cases still run after a miss.
        ADD_FAILURE() << "no error for " << c.xml;
      } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(c.message))) << e.Message().toStdString();
      }
      EXPECT_EQ(container->GetXML(), before) << c.xml;
    }
  }
}

TEST_F(MetadataXml, Files)
{
  Fill(*container);
  // The directory and the file in it are removed when this object is destroyed.
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("m.xml"));
  container->SaveToXMLFile(path);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The file begins with an XML declaration, whereas GetXML starts directly at the metadata
  // element.
  EXPECT_TRUE(file.readAll().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
  TvxMetadataContainer copy(&context);
  // An extra table that must disappear, which shows that loading from a file replaces the content.
  copy.AddTable(QStringLiteral("GONE"));
  copy.LoadFromXMLFile(path);
  EXPECT_EQ(copy.GetXML(), container->GetXML());
  copy.AddFromXMLFile(path);
  // Adding the same file again doubles the four objects to eight, so objects with equal names are
  // not merged.
  EXPECT_EQ(copy.Count(), 8);
}

} // namespace
