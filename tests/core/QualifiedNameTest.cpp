/*
 * Reads, edits, compares and writes dotted SQL names, alone and in lists, within a context whose
 * syntax provider decides how text is split, quoted and folded. A name stores its parts from the
 * innermost out, so index 0 of "s.t" is "t", and may carry a database link that is a name itself.
 * Names and identifiers are nodes counted by their context, and the fixture expects that count to
 * be back at zero after each test, which makes ownership part of what is checked. Lists and
 * identifier collections build on the same nodes and add searching, sorting and XML.
 */
#include "VxTestSupport.h"

#include "core/ast/TSQLDatabaseObject.h"
#include "core/ast/TSQLIdentifiersCollection.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/base/VxException.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/xml/TvxXmlDocument.h"
#include "fixtures/dialects/FixtureParse.h"
#include "fixtures/dialects/FixtureProviders.h"

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::fixtures;

namespace {

struct QualifiedNames : ParseTest {
  QObject owner;
  // Deleted through its parent; owner is declared before context and so outlives it.
  TvxAlphaSyntaxProvider* alpha = new TvxAlphaSyntaxProvider(&owner);
  TvxBaseSQLContext context;

  void SetUp() override { context.SetSyntaxProvider(alpha); }
  void TearDown() override
  {
    context.SetSyntaxProvider(nullptr);
    // A node that a test extracted or cloned and did not destroy would show up here.
    EXPECT_EQ(context.AstNodeCount(), 0);
    ParseTest::TearDown();
  }
  std::unique_ptr<TSQLQualifiedName> Name(const QString& text)
  {
    auto name = context.ParseQualifiedName(text);
    // A fatal assertion cannot be used in a function that returns a value, so after a failure the
    // caller gets null.
    EXPECT_TRUE(name) << text.toStdString();
    return name;
  }
  // The parts from the outermost in, each marked with * when quoted.
  static QString Parts(const TSQLQualifiedName* name)
  {
    QStringList parts;
    // Counts down because the outermost part has the highest index.
    for (int i = name->GetCount() - 1; i >= 0; --i) {
      const auto* id = dynamic_cast<const TastTokenIdentifier*>(name->GetItems(i));
      // A part that is not a TastTokenIdentifier gets no mark, as it has no quoting to ask for.
      parts << name->GetItems(i)->Token() + (id && id->CaseSensitive() ? "*" : "");
    }
    QString text = parts.join('|');
    // The link is a qualified name too, so the same function writes it after the "@".
    if (name->DBLink())
      text += '@' + Parts(name->DBLink());
    return text;
  }
};

TEST_F(QualifiedNames, AlphaReadsOneToFourDottedParts)
{
  struct {
    const char* text;
    const char* parts; // null: no name
  } const cases[] = {
      {"t", "t"},
      {"s.t", "s|t"},
      {"db.s.\"T x\"", "db|s|T x*"},
      {"srv.\"Db\".s.t", "srv|Db*|s|t"},
      {"a.b.c.d.e", nullptr},
      {"a..b", nullptr},
      {"a.", nullptr},
  };
  for (const auto& c : cases) {
    std::unique_ptr<TSQLDatabaseObject> object = context.ParseObjectName(c.text);
    if (!c.parts) {
      EXPECT_FALSE(object) << c.text;
      continue;
    }
    ASSERT_TRUE(object) << c.text;
    EXPECT_EQ(Parts(object.get()), c.parts);
    // Written and read again: the same name.
    auto reread = context.ParseObjectName(object->GetQualifiedName());
    ASSERT_TRUE(reread) << c.text;
    EXPECT_TRUE(context.IsQualifiedNamesEqual(reread.get(), object.get())) << c.text;
  }

  // Beta keeps names of at most two parts.
  context.SetSyntaxProvider(new TvxBetaSyntaxProvider(&owner));
  // The same provider call decides the quoting style: brackets are read here. The name below fails
  // for its third part alone.
  EXPECT_TRUE(context.ParseObjectName("s.[T x]"));
  EXPECT_FALSE(context.ParseObjectName("d.s.t"));
}

TEST_F(QualifiedNames, PartsAreAddedAndTakenFromBothEnds)
{
  auto name = NewNode<TSQLQualifiedName>(&context);
  // AddName puts a part at the inner end and AddPrefix at the outer end, so "t", "s", "my db",
  // "Col" in this order end up as my db, s, t, Col.
  name->AddName("t", false);
  name->AddPrefix("s");     // parsed: unquoted
  name->AddPrefix("my db"); // does not read unquoted: quoted
  name->AddName("Col", true);
  EXPECT_EQ(Parts(name.get()), "my db*|s|t|Col*");
  EXPECT_EQ(name->GetQualifiedName(), "\"my db\".s.t.\"Col\"");

  auto other = Name("x.y");
  // The parts of a whole name keep their order at either end, and they are copied: other is used
  // again below.
  name->AddName(other.get());
  EXPECT_EQ(Parts(name.get()), "my db*|s|t|Col*|x|y");
  name->AddPrefix(other.get());
  EXPECT_EQ(Parts(name.get()), "x|y|my db*|s|t|Col*|x|y");
  // The name has 8 parts by now, 4 added singly and 2 from each use of other, and adding it to
  // itself doubles them.
  name->AddName(name.get()); // itself: copies are taken first
  EXPECT_EQ(name->GetCount(), 16);

  auto front = Name("a.b.c.d");
  // The number says how many parts to leave out, from the inner end here and from the outer end in
  // GetNameWithoutPrefixes. Leaving out all four gives an empty name; asking for a fifth raises.
  EXPECT_EQ(Parts(front->GetNameWithoutNames(1).get()), "a|b|c");
  EXPECT_EQ(Parts(front->GetNameWithoutPrefixes(3).get()), "d");
  EXPECT_EQ(front->GetNameWithoutPrefixes(4)->GetCount(), 0);
  EXPECT_THROW(front->GetNameWithoutPrefixes(5), EListError);
  EXPECT_EQ(Parts(front.get()), "a|b|c|d") << "the copies leave the name alone";

  // Extracting passes ownership to the caller. What remains is b.c, which the two removals below
  // use up.
  std::unique_ptr<TastToken> innermost = front->ExtractName();
  std::unique_ptr<TastToken> outermost = front->ExtractPrefix();
  EXPECT_EQ(innermost->Token(), "d");
  EXPECT_EQ(outermost->Token(), "a");
  front->RemoveFirstPrefix();
  front->RemoveLastName();
  EXPECT_EQ(front->GetCount(), 0);
  // Extracting from an empty name gives null and does not raise.
  EXPECT_FALSE(front->ExtractName());
  front->RemoveLastName(); // nothing left: no error

  front->SetDBLink(Name("remote"));
  // A link alone is enough for a name not to be empty, and Clear has to drop it as well.
  EXPECT_FALSE(TSQLQualifiedName::IsEmptyName(front.get()));
  front->Clear();
  EXPECT_FALSE(front->DBLink());
  EXPECT_TRUE(TSQLQualifiedName::IsEmptyName(front.get()));
}

TEST_F(QualifiedNames, StartsWith)
{
  struct {
    const char* name;
    const char* prefix;
    bool starts;
  } const cases[] = {
      {"a.\"b\".\"c\"", "a.\"b\"", true},  {"a.\"b\"", "a.\"b\".\"c\"", false},
      {"x.\"b\".\"c\"", "a.\"b\"", false}, {"A.b.c", "a.B", true},
      {"a.\"b\".c", "a.B", false},         {"a.b", "a.b", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Name(c.name)->StartsWith(Name(c.prefix).get()), c.starts) << c.name << " / " << c.prefix;
  auto empty = NewNode<TSQLQualifiedName>(&context);
  // An empty prefix fits any name, the empty one included.
  EXPECT_TRUE(Name("a")->StartsWith(empty.get()));
  EXPECT_TRUE(empty->StartsWith(empty.get()));
}

TEST_F(QualifiedNames, SimpleOrderAndSorting)
{
  auto t = Name("t");
  auto st = Name("s.t");
  auto linked = Name("s.t");
  linked->SetDBLink(Name("link"));
  // The number of parts counts first, and between equal names the one with a link comes last.
  EXPECT_LT(iSimpleCompareQualifiedNames(t.get(), st.get()), 0);
  EXPECT_LT(iSimpleCompareQualifiedNames(st.get(), linked.get()), 0);
  EXPECT_GT(iSimpleCompareQualifiedNames(linked.get(), t.get()), 0);
  EXPECT_EQ(iSimpleCompareQualifiedNames(Name("S.T").get(), st.get()), 0);
  EXPECT_LT(iSimpleCompareQualifiedNames(Name("a.z").get(), Name("b.a").get()), 0) << "outermost part first";

  TSQLQualifiedNamesList list(&context);
  for (const char* text : {"b.a", "a", "\"A\"", "a.b", "c"})
    list.Add(text);
  list.SortByNames();
  QStringList sorted;
  for (int i = 0; i < list.Count(); ++i)
    sorted << list.GetItems(i)->GetQualifiedName();
  // Fewer parts first; a quoted upper-case A is the name a (and is written A), and
  // equal names keep their order.
  EXPECT_EQ(sorted, (QStringList{"a", "A", "c", "b.a", "a.b"}));
}

TEST_F(QualifiedNames, TextForms)
{
  auto name = NewNode<TSQLQualifiedName>(&context);
  name->SetQualifiedName("sales.\"Dbo\".orders");
  name->SetDBLink(Name("remote"));
  EXPECT_EQ(name->GetQualifiedName(), "sales.\"Dbo\".orders@remote");
  // Alpha folds unquoted names to upper case, so a part that gets quotes must be raised first to
  // stay the same name; "Dbo" was quoted already and keeps its letters.
  EXPECT_EQ(name->GetQualifiedNameWithQuotes(), "\"SALES\".\"Dbo\".\"ORDERS\"@\"REMOTE\"");
  EXPECT_EQ(name->GetQualifiedNameWithoutQuotes(), "sales.Dbo.orders@remote");
  EXPECT_EQ(name->GetQualifiedNameForServer(), "sales.\"Dbo\".orders@remote");
  // The one form here that leaves out the link.
  EXPECT_EQ(name->GetNonQualifiedNameNames(), "sales.\"Dbo\".orders");

  // A text that does not read even quoted: the name stays as it was.
  try {
    name->SetQualifiedName("a\"b");
    FAIL() << "no error";
  } catch (const EVorlexError& e) {
    EXPECT_EQ(e.Message(), "Invalid object name");
  }
  EXPECT_EQ(name->GetQualifiedName(), "sales.\"Dbo\".orders@remote");
  // A text that reads only as a whole becomes one quoted part.
  name->SetQualifiedName("a b.c");
  // The dot belongs to the text of the single part, and the earlier link is gone too.
  EXPECT_EQ(Parts(name.get()), "a b.c*");
  name->SetQualifiedName("");
  EXPECT_TRUE(TSQLQualifiedName::IsEmptyName(name.get()));

  // The source is a temporary destroyed at the end of this line, so the copy must not depend on
  // it.
  auto copy = Name("s.t")->Clone(&context);
  EXPECT_EQ(copy->NodeClass(), &TSQLQualifiedName::StaticClass());
  std::unique_ptr<TSQLQualifiedName> object = context.ParseObjectName("s.t");
  // The pointer is of the base type, but the clone takes the class of the object itself.
  EXPECT_EQ(object->Clone(&context)->NodeClass(), &TSQLDatabaseObject::StaticClass());
}

TEST_F(QualifiedNames, XmlElementRoundTrip)
{
  auto name = Name("sales.dbo.\"Orders\"");
  name->SetDBLink(Name("remote"));
  TvxXmlDocument document;
  name->GetXMLNode(document.AsNode(), "default_database", "item");
  // Written in storage order, innermost part first, with the link ahead of the parts.
  EXPECT_EQ(document.Xml(), "<default_database>"
                            "<dblink><item name=\"remote\" case_sens=\"False\"/></dblink>"
                            "<item name=\"Orders\" case_sens=\"True\"/>"
                            "<item name=\"dbo\" case_sens=\"False\"/>"
                            "<item name=\"sales\" case_sens=\"False\"/>"
                            "</default_database>");

  auto read = NewNode<TSQLQualifiedName>(&context);
  // Loading must replace what the name held, so this part may not turn up afterwards.
  read->AddName("stale", true);
  read->LoadFromXMLNode(document.DocumentElement(), "item");
  EXPECT_EQ(Parts(read.get()), "sales|dbo|Orders*@remote");
  EXPECT_TRUE(context.IsQualifiedNamesEqual(read.get(), name.get()));

  // Other elements are passed over, a broken part is dropped.
  TvxXmlDocument mixed;
  mixed.LoadXML("<n><x name=\"no\"/>text<item name=\"t\"/><item name=\"bad\" case_sens=\"maybe\"/>"
                "<item name=\"s\" case_sens=\"1\"/></n>");
  read->LoadFromXMLNode(mixed.DocumentElement(), "item");
  // Without case_sens a part counts as unquoted, "1" counts as true, and "maybe" is no valid
  // value, so that part is left out. The first item read, t, becomes the innermost.
  EXPECT_EQ(Parts(read.get()), "s*|t");
}

TEST_F(QualifiedNames, ListXmlText)
{
  TSQLQualifiedNamesList list(&context);
  list.Add("s.t");
  list.AddIdentifier("Mixed", true);
  list.AddBuiltin("Coalesce");
  const QString xml = list.GetXML("names", "name");
  EXPECT_EQ(xml, "<names>"
                 "<name><item name=\"t\" case_sens=\"False\"/><item name=\"s\" case_sens=\"False\"/></name>"
                 "<name><item name=\"Mixed\" case_sens=\"True\"/></name>"
                 "<name><item name=\"Coalesce\" case_sens=\"False\"/></name>"
                 "</names>");

  TSQLQualifiedNamesList copy(&context);
  copy.AddIdentifier("stale", false);
  // Cuts off "<names>", 7 characters, and "</names>", 8 more, which makes the 15. The content goes
  // under another root with an extra element, so neither the root's name nor an unknown child may
  // matter.
  copy.SetXML("name", "<other>" + xml.mid(7, xml.size() - 15) + "<skip/></other>");
  ASSERT_EQ(copy.Count(), 3);
  EXPECT_EQ(copy.GetItems(0)->GetQualifiedName(), "s.t");
  EXPECT_EQ(copy.GetItems(1)->GetQualifiedName(), "\"Mixed\"");

  try {
    copy.SetXML("name", "<names><name>");
    FAIL() << "no error";
  } catch (const Exception& e) {
    // The rest of the message comes from the XML parser, so only the beginning is compared.
    EXPECT_TRUE(e.Message().startsWith("Error parsing XML: ")) << e.Message().toStdString();
  }
  EXPECT_EQ(copy.Count(), 3) << "a malformed text leaves the list as it was";
}

TEST_F(QualifiedNames, ListOperations)
{
  TSQLQualifiedNamesList list(&context);
  EXPECT_EQ(list.Add("s.t"), 0);
  EXPECT_EQ(list.Add("a b"), 1); // reads only quoted
  EXPECT_THROW(list.Add("a\"b"), EVorlexError);
  // The text that raised has added nothing.
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.FindByName("S.T"), 0);
  EXPECT_EQ(list.FindByName("\"a b\""), 1);
  EXPECT_EQ(list.FindByName("s.\"t\""), -1) << "a quoted lower-case t is another name";
  // All parts must match: "t" does not find s.t by its last part.
  EXPECT_EQ(list.FindByName("t"), -1);

  // Declared before copy, so that the list and its nodes are destroyed before their context.
  TvxBaseSQLContext other;
  TSQLQualifiedNamesList copy(&other);
  copy.AddIdentifier("stale", false);
  copy.Assign(list);
  ASSERT_EQ(copy.Count(), 2);
  // The names are cloned into the context of the receiving list, not shared with the source, and
  // the stale entry is replaced.
  EXPECT_EQ(copy.GetItems(0)->Context(), &other);
  EXPECT_NE(copy.GetItems(0), list.GetItems(0));

  TSQLQualifiedName* first = list.First();
  EXPECT_EQ(list.Extract(first), 0);
  // Extract takes the name out without destroying it, so it needs an owner from here on.
  std::unique_ptr<TSQLQualifiedName> kept(first);
  EXPECT_EQ(list.Remove(list.First()), 0);
  EXPECT_EQ(list.Count(), 0);
  // A name that is not in the list gives -1 and is not destroyed, so kept still owns it.
  EXPECT_EQ(list.Remove(kept.get()), -1);
}

TEST_F(QualifiedNames, FieldsList)
{
  TvxFieldsList fields(&context);
  fields.AddField("Id", true);
  auto id = NewNode<TastTokenIdentifier>(&context, QStringLiteral("name"), false);
  fields.AddFieldId(id.get());
  fields.Add("t.x");
  // AddFieldId stores a copy, and id remains the caller's to destroy.
  EXPECT_NE(fields.GetItems(1)->GetItems(0), id.get());
  // Field names are found regardless of case even when quoted: "ID" finds the quoted "Id".
  EXPECT_EQ(fields.FindFieldByName("ID"), 0);
  EXPECT_EQ(fields.FindFieldByName("Name"), 1);
  EXPECT_EQ(fields.FindFieldByName("x"), -1) << "only one-part names are fields";
}

TEST_F(QualifiedNames, IdentifiersCollection)
{
  auto schemas = NewNode<TSQLIdentifiersCollection>(&context);
  schemas->AddIdentifier("dbo");
  schemas->AddIdentifier("\"Sales\"");
  // Does not read as a plain identifier, so it is stored quoted, which makes it case sensitive.
  schemas->InsertIdentifier(0, "my schema");
  EXPECT_EQ(schemas->GetCount(), 3);
  EXPECT_TRUE(schemas->GetItems(0)->CaseSensitive());
  EXPECT_TRUE(schemas->ContainsSameIdStr("DBO"));
  EXPECT_TRUE(schemas->ContainsSameIdStr("\"Sales\""));
  // Quoting counts here, unlike in FindFieldByName: unquoted sales is not the quoted "Sales".
  EXPECT_FALSE(schemas->ContainsSameIdStr("sales"));

  TvxXmlDocument document;
  schemas->GetXMLNode(document.AsNode(), "default_schemas", "item");
  auto read = NewNode<TSQLIdentifiersCollection>(&context);
  read->AddIdentifier("stale");
  TvxXmlNode root = document.DocumentElement();
  // Added to the document just written. Element names are compared with case, so "Item" is passed
  // over and three parts are read.
  root.AppendElement("Item").SetAttribute("name", "wrong case");
  read->LoadFromXMLNode(root, "item");
  ASSERT_EQ(read->GetCount(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(read->GetItems(i)->Token(), schemas->GetItems(i)->Token());
    EXPECT_EQ(read->GetItems(i)->CaseSensitive(), schemas->GetItems(i)->CaseSensitive());
  }
  auto copy = CloneNode(read.get(), &context);
  EXPECT_EQ(copy->GetCount(), 3);
  // The order survives writing, reading and cloning: my schema, dbo, Sales.
  EXPECT_EQ(copy->GetItems(1)->Token(), "dbo");
}

} // namespace
