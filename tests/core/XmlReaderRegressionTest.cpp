// Inputs that once broke an XML reader, kept as named cases.

#include "VxTestSupport.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/base/VxException.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/xml/TvxXmlDocument.h"
#include "core/xml/VxPublishedProperties.h"

#include <QObject>

#include <gtest/gtest.h>

using namespace vx;

namespace {

// Builds a names element with two name children. The first wraps item "x" in depth dblink elements
// and then adds its own item "t", the second holds only "kept". With depth 1 the first name reads
// dblink(x), then t.
QString NestedDBLinks(int depth)
{
  QString xml = "<names><name>";
  for (int i = 0; i < depth; ++i)
    xml += "<dblink>";
  xml += "<item name=\"x\"/>";
  for (int i = 0; i < depth; ++i)
    xml += "</dblink>";
  return xml + "<item name=\"t\"/></name><name><item name=\"kept\"/></name></names>";
}

// Links nested 200,000 deep overflowed the stack while the name was read.
TEST(XmlReaderRegression, DBLinksNestedBeyondAnyNameAreRefused)
{
  TvxBaseSQLContext context;
  TSQLQualifiedNamesList list(&context);
  // The second name shows that reading goes on after a refusal, so the list ends with one entry
  // rather than none.
  list.SetXML("name", NestedDBLinks(200000));
  ASSERT_EQ(list.Count(), 1) << "the refused name is skipped, the others read";
  EXPECT_EQ(list.GetItems(0)->GetQualifiedName(), "kept");

  TvxXmlDocument document;
  // 17 is the smallest depth that is refused, one past the 16 read further down, so the two cases
  // pin the limit from both sides.
  document.LoadXML(NestedDBLinks(17));
  auto name = NewNode<TSQLQualifiedName>(&context);
  // Gives the node some content first, so a load that cleared or half filled it before throwing
  // would show.
  name->AddName("before", false);
  EXPECT_THROW(name->LoadFromXMLNode(document.DocumentElement().FirstChild(), "item"), EVorlexError);
  EXPECT_EQ(name->GetQualifiedName(), "before") << "a refused name is left as it was";

  // Sixteen levels are still read.
  document.LoadXML(NestedDBLinks(16));
  name->LoadFromXMLNode(document.DocumentElement().FirstChild(), "item");
  int depth = 0;
  // Each step goes one link inwards, so the count equals the number of dblink elements read.
  for (const TSQLQualifiedName* link = name->DBLink(); link; link = link->DBLink())
    ++depth;
  EXPECT_EQ(depth, 16);
}

// The smallest gadget with one published string, enough to send a property through the writer and
// the reader.
class TextOptions {
  Q_GADGET
  Q_PROPERTY(QString Separator MEMBER Separator)

 public:
  QString Separator;
};

// A text of spaces was written as plain text, which the parser drops, so it
// came back empty.
TEST(XmlReaderRegression, WhitespaceOnlyTextSurvivesSaveAndLoad)
{
  // One space, a long run, and a mix with tab and line feed.
  for (const QString& blank : {QString(" "), QString(60, ' '), QString(" \t \n ")}) {
    TextOptions options;
    options.Separator = blank;
    TvxXmlDocument written;
    WritePublishedPropertyToXML(written.CreateDocumentElement("properties"), "separator",
                                TvxPublishedObject::Gadget(options), "Separator");
    TvxXmlDocument read;
    read.LoadXML(written.Xml());
    TextOptions copy;
    // A value unlike any of the blanks, so a read that skips the property fails as well as one
    // that empties it.
    copy.Separator = "unchanged";
    ReadPublishedPropertyFromXML(read.DocumentElement(), "separator", TvxPublishedObject::Gadget(copy),
                                 "Separator");
    EXPECT_EQ(copy.Separator, blank) << written.Xml().toStdString();
  }
}

} // namespace

#include "XmlReaderRegressionTest.moc"
