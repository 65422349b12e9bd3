/*
 * Checks the XML document wrapper and the helper functions built on it, by running them on short
 * documents and comparing the serialized result or the returned node. Most tests parse a literal
 * text, call one helper and compare the whole document, so an unwanted side effect shows up as
 * well as a wrong result. Tables of cases run in a loop under a trace message, and a failing case
 * does not stop the ones after it. Calls expected to raise are often followed by a check that the
 * document still has its earlier content.
 */
#include "VxTestSupport.h"

#include "core/base/VxException.h"
#include "core/utils/VxHelpers.h"
#include "core/xml/VxXmlHelpers.h"
#include "VxTestPaths.h"

#include <QDate>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vx;

namespace {

// Ends with a slash because file names are appended to it directly.
const QString DataDir = QStringLiteral(VX_TEST_DATA_DIR "/xml/");

// Malformed text raises from LoadXML, so a typo in a test's own XML ends that test instead of
// handing it an empty document.
TvxXmlDocument Parse(const QString& xml)
{
  TvxXmlDocument doc;
  doc.LoadXML(xml);
  return doc;
}

TEST(XmlDocument, ParseErrorsNameTheReasonAndKeepTheDocument)
{
  // One document serves all cases, so the final check covers every failed load in a row.
  TvxXmlDocument doc;
  doc.LoadXML("<kept/>");
  struct Case {
    QString xml;
    QString reason;
    // The line where parsing stops, counted from 1: two line breaks before the unfinished tag give
    // 3, and empty text gives 1.
    qint64 line;
  };
  const Case cases[] = {
      {"<a>\n<b></a>", "Start-end tags mismatch", 2},
      {"", "No document element found", 1},
      {"<a>\n\n<b", "", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xml.toStdString());
    try {
      doc.LoadXML(c.xml);
      ADD_FAILURE() << "parsed";
    } catch (const EXmlParseError& e) {
      // An empty reason leaves only the common prefix to match, so that case does not depend on
      // the parser's wording.
      EXPECT_TRUE(e.Message().startsWith("Error parsing XML: " + c.reason)) << e.Message().toStdString();
      EXPECT_EQ(e.Line(), c.line);
    }
  }
  EXPECT_EQ(doc.Xml(), "<kept/>");
}

TEST(XmlDocument, FilesInUtf8AndUtf16ReadAlike)
{
  TvxXmlDocument utf8;
  utf8.Load(DataDir + "cyrillic-utf8.xml");
  TvxXmlDocument utf16;
  utf16.Load(DataDir + "cyrillic-utf16le.xml");
  const QString expected =
      QString::fromUtf8("<catalogue name=\"Склад\"><table name=\"Заказы\"><field>id</field>"
                        "</table></catalogue>");
  EXPECT_EQ(utf8.DocumentElement().Xml(), expected);
  EXPECT_EQ(utf16.DocumentElement().Xml(), expected);
  // the declaration and the comment survive
  EXPECT_EQ(utf8.Xml(), "<?xml version=\"1.0\"?><!-- catalogue -->" + expected);

  try {
    TvxXmlDocument bad;
    bad.Load(DataDir + "malformed.xml");
    ADD_FAILURE() << "parsed";
  } catch (const EXmlParseError& e) {
    EXPECT_EQ(e.Line(), 3);
  }
  // A file that cannot be opened raises as well, and the content loaded earlier has to survive it.
  EXPECT_THROW(utf8.Load(DataDir + "missing.xml"), EXmlError);
  EXPECT_EQ(utf8.DocumentElement().Xml(), expected);
}

TEST(XmlDocument, SaveAndLoadGiveTheSameText)
{
  TvxXmlDocument doc;
  doc.AppendProcessingInstruction("xml", "version=\"1.0\" encoding=\"UTF-8\"");
  TvxXmlNode root = doc.CreateDocumentElement("metadata");
  // Quotes, angle brackets and the ampersand all need escaping in an attribute, so the value
  // survives only if saving and loading agree on it.
  root.SetAttribute("name", "a\"<&>'b");
  root.AppendComment(" c ");
  CreateNodeWithValueParent(root, "text", QString::fromUtf8("x < y & \"z\" 漢字"));
  // A document has a single root element, so a second one is refused.
  EXPECT_THROW(doc.CreateDocumentElement("second"), EXmlError);

  QTemporaryDir dir;
  // Stops the test here, since without a directory the file path below would mean nothing.
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath("doc.xml");
  doc.Save(file);
  TvxXmlDocument loaded;
  loaded.Load(file);
  EXPECT_EQ(loaded.Xml(), doc.Xml());
  EXPECT_EQ(loaded.DocumentElement().Attribute("name"), "a\"<&>'b");
  // The text from Xml(true) must parse back to the same document as the text from Xml().
  loaded.LoadXML(doc.Xml(true));
  EXPECT_EQ(loaded.Xml(), doc.Xml());
}

TEST(XmlNode, InvalidNamesAndExpressionsRaise)
{
  TvxXmlDocument doc = Parse("<root/>");
  TvxXmlNode root = doc.DocumentElement();
  // Empty, starting with a digit or a hyphen, or containing a space, a slash or an angle bracket:
  // none of these can name an element.
  for (const QString& name : QStringList{"", "1a", "a b", "a/", "-x", "a>"}) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_THROW(CreateNodeParent(root, name), EXmlError);
  }
  for (const QString& name : QStringList{"a", "_x", "ns:a", "a-b.c1", QString::fromUtf8("таблица")})
    EXPECT_NO_THROW(CreateNodeParent(root, name)) << name.toStdString();
  EXPECT_THROW(root.SelectNodes("a["), EXmlError);
  // This is valid XPath, but it yields a number and not a set of nodes, which SelectNodes cannot
  // return.
  EXPECT_THROW(root.SelectNodes("count(a)"), EXmlError);
  // The root is not its own child, so there is nothing to remove.
  EXPECT_THROW(root.RemoveChild(root), EXmlError);
}

TEST(XmlHelpers, ValuesAreStoredAsLocaleIndependentText)
{
  struct Case {
    const char* name;
    QVariant value;
    QString text;
  };
  const Case cases[] = {
      {"true", true, "1"},
      {"false", false, "0"},
      {"integer", -42, "-42"},
      {"large", qulonglong(18446744073709551615ull), "18446744073709551615"},
      {"fraction", 1.5, "1.5"},
      {"shortest form", 0.1, "0.1"},
      {"text", QString("a<b"), "a<b"},
      {"date", QDate(2024, 2, 29), "2024-02-29"},
      {"null", VarNull(), ""},
      {"unassigned", VarUnassigned(), ""},
  };
  // A default-constructed QLocale takes the current default, which is put back after the loop
  // because the setting is global to the process.
  const QLocale saved;
  // German writes a decimal comma, so 1.5 would come out as "1,5" if the conversion followed the
  // default locale.
  QLocale::setDefault(QLocale(QLocale::German));
  TvxXmlDocument doc = Parse("<root/>");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case appends another v to the same root; the returned node is the new one, so earlier
    // ones do not disturb the check.
    const TvxXmlNode e = CreateNodeWithValueParent(doc.DocumentElement(), "v", c.value);
    EXPECT_EQ(e.Text(), c.text);
  }
  QLocale::setDefault(saved);

  // A Boolean becomes the integer 1, while text passes through unchanged.
  EXPECT_EQ(TransformNodeValue(true), QVariant(1));
  EXPECT_EQ(TransformNodeValue("x"), QVariant("x"));
  // a value without a text form creates nothing
  const QString before = doc.Xml();
  EXPECT_THROW(CreateNodeWithValueParent(doc.DocumentElement(), "v", QVariantList{1}), EConvertError);
  EXPECT_EQ(doc.Xml(), before);
}

TEST(XmlHelpers, GetValueFromChildNode)
{
  const TvxXmlDocument doc = Parse(
      "<r><?a pi?><a>x</a><a>second</a><empty/><markup><b/>t</markup><cm><!--note--></cm><sp>  </sp></r>");
  const TvxXmlNode r = doc.DocumentElement();
  // the first element named a, past a processing instruction of that name
  EXPECT_EQ(GetValueFromChildNode(r, "a"), QVariant("x"));
  // An element without children, a missing element and a name in the wrong letter case all read as
  // unassigned, which is distinct from the null that markup gives below.
  EXPECT_TRUE(IsUnassigned(GetValueFromChildNode(r, "empty")));
  EXPECT_TRUE(IsUnassigned(GetValueFromChildNode(r, "missing")));
  EXPECT_TRUE(IsUnassigned(GetValueFromChildNode(r, "A")));
  // the value of the first child node: none for an element, the text of a comment
  EXPECT_TRUE(IsNull(GetValueFromChildNode(r, "markup")));
  EXPECT_EQ(GetValueFromChildNode(r, "cm"), QVariant("note"));
  // whitespace-only text is not kept by the parser
  EXPECT_TRUE(IsUnassigned(GetValueFromChildNode(r, "sp")));
}

TEST(XmlHelpers, FindChildren)
{
  const TvxXmlDocument doc =
      Parse("<r><!--c--><?x data?><x/><t id='x'/><t/><t id='5'/><t id='5.0'/><u id='5'/></r>");
  const TvxXmlNode r = doc.DocumentElement();
  const QList<TvxXmlNode> t = r.SelectNodes("t");
  // The cases below index t up to 3, so a wrong count has to stop the test. By index the id values
  // are x, none, 5 and 5.0.
  ASSERT_EQ(t.size(), 4);

  // Comments carry the node name #comment, so the search by name covers nodes of other kinds than
  // elements.
  EXPECT_EQ(FindChildByName("#comment", r), r.FirstChild());
  EXPECT_TRUE(FindChildByName("T", r).IsNull());
  EXPECT_EQ(FindChildByName("t", r), t[0]);
  // the first node named x is the processing instruction, which is no element
  EXPECT_EQ(FindChildByName("x", r).NodeValue(), QVariant("data"));
  EXPECT_TRUE(FindChildElByName("x", r).IsNull());
  EXPECT_EQ(FindChildElByName("t", r), t[0]);

  struct Case {
    const char* name;
    QVariant value;
    int expected; // index into t, -1 for none
  };
  // The type of the value sought decides the comparison: the number 5 matches id='5' at index 2
  // first, while the text "5.0" matches only the same spelling at index 3.
  const Case cases[] = {
      // "x" cannot be compared with a number: skipped, not an error
      {"number", 5, 2},
      {"text", "5", 2},
      {"text with other spelling", "5.0", 3},
      {"fraction", 5.0, 2},
      {"letter case counts", "X", -1},
      {"no attribute reads as null", VarNull(), 1},
      {"absent value", 6, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TvxXmlNode found = FindChildByNameAndAttribute("t", "id", c.value, r);
    // A default-constructed node is the null node, which stands for nothing found.
    EXPECT_EQ(found, c.expected < 0 ? TvxXmlNode() : t[c.expected]);
  }
}

// One line, so no whitespace text appears between the elements.
const QString PruneSource =
    "<root>top<!--c1--><a id='a'><a1><x/></a1><a2>keep<leaf><deep/>t</leaf><!--c2--></a2>"
    "<a3/></a><b><b1/></b></root>";

TEST(XmlHelpers, RemoveAllNodesExceptKeepsSelectionAncestorsAndDescendants)
{
  struct Case {
    const char* xpath;
    QString expected;
  };
  // Only elements are removed. For a/a2/leaf the ancestors a2 and a and the descendant deep stay,
  // while a1, a3 and b go; the text "keep" and the comment c2 remain.
  const Case cases[] = {
      {"a/a2/leaf", "<root>top<!--c1--><a id=\"a\"><a2>keep<leaf><deep/>t</leaf><!--c2--></a2></a></root>"},
      {"//a1 | //b1", "<root>top<!--c1--><a id=\"a\"><a1><x/></a1></a><b><b1/></b></root>"},
      {"a", "<root>top<!--c1--><a id=\"a\"><a1><x/></a1><a2>keep<leaf><deep/>t</leaf><!--c2--></a2>"
            "<a3/></a></root>"},
      // selecting text keeps its element chain but not the element's other children
      {"//leaf/text()", "<root>top<!--c1--><a id=\"a\"><a2>keep<leaf>t</leaf><!--c2--></a2></a></root>"},
      // nothing selected: every element below the root goes, text and comments stay
      {"//none", "<root>top<!--c1--></root>"},
      {".", PruneSource},
      {"/", PruneSource},
      {"", PruneSource},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xpath);
    TvxXmlDocument doc = Parse(PruneSource);
    RemoveAllNodesExcept(doc.DocumentElement(), c.xpath);
    // The expected text goes through the same parser and serializer, so quote style makes no
    // difference.
    EXPECT_EQ(doc.Xml(), Parse(c.expected).Xml());
  }

  TvxXmlDocument doc = Parse(PruneSource);
  // A malformed expression raises before the first removal, so the tree stays whole.
  EXPECT_THROW(RemoveAllNodesExcept(doc.DocumentElement(), "a["), EXmlError);
  EXPECT_EQ(doc.Xml(), Parse(PruneSource).Xml());
}

TEST(XmlHelpers, RemoveAllNodesExceptWorksBelowAnInnerRoot)
{
  TvxXmlDocument doc = Parse(PruneSource);
  const TvxXmlNode a = doc.DocumentElement().SelectSingleNode("a");
  // The expression is relative to a: a2 and a3 go, a1 stays as the parent of x, and b is untouched
  // because it lies outside a.
  RemoveAllNodesExcept(a, "a1/x");
  EXPECT_EQ(doc.Xml(), Parse("<root>top<!--c1--><a id='a'><a1><x/></a1></a><b><b1/></b></root>").Xml());
}

TEST(XmlHelpers, RemoveAllNodes)
{
  struct Case {
    const char* xpath;
    QString expected;
  };
  // A removed element takes its whole subtree along. Attributes selected by //@id stay, and an
  // empty expression removes nothing.
  const Case cases[] = {
      {"a/a2", "<root>top<!--c1--><a id=\"a\"><a1><x/></a1><a3/></a><b><b1/></b></root>"},
      // nested selections: inner ones go first, so nothing is removed twice
      {"//*[not(self::root)]", "<root>top<!--c1--></root>"},
      {"//comment()",
       "<root>top<a id=\"a\"><a1><x/></a1><a2>keep<leaf><deep/>t</leaf></a2><a3/></a><b><b1/></b></root>"},
      {"//@id", PruneSource},
      {"", PruneSource},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xpath);
    TvxXmlDocument doc = Parse(PruneSource);
    RemoveAllNodes(doc.DocumentElement(), c.xpath);
    EXPECT_EQ(doc.Xml(), Parse(c.expected).Xml());
  }

  // the start element cannot remove itself; nothing is removed then
  TvxXmlDocument doc = Parse(PruneSource);
  // The path is absolute, so it selects the start element together with everything below it.
  EXPECT_THROW(RemoveAllNodes(doc.DocumentElement(), "//*"), EXmlError);
  EXPECT_EQ(doc.Xml(), Parse(PruneSource).Xml());
}

} // namespace
