/*
 * Checks how published properties, found by name through Qt's meta-object system, are written to
 * and read from XML. A slash-separated path becomes a chain of nested elements, and the property's
 * text goes into a value element at its end. The fixture holds one document and one options
 * object; tests either write properties and read them back, or store a text by hand and read it
 * into the object. Failed reads and writes must leave both the object and the document as they
 * were. The last test uses a QObject, where a read has to go through the property's setter.
 */
#include "VxTestSupport.h"

#include "core/utils/VxColors.h"
#include "core/xml/VxPublishedProperties.h"
#include "core/xml/VxXmlHelpers.h"

#include <QLocale>
#include <QObject>

#include <gtest/gtest.h>

#include <cstdint>

using namespace vx;

namespace {

// Options of the kind the components publish: enumeration numbers equal the
// numbers stored in existing files.
class TestOptions {
  // Gives the class a static meta-object without making it a QObject, so its properties can be
  // looked up by name while its objects stay copyable.
  Q_GADGET
 public:
  // These numbers are the stored text, so changing one changes the meaning of existing files. With
  // one byte underneath, 256 would wrap to 0, which is why it is among the bad values below.
  enum class TLinkKind : std::uint8_t { lkStraight = 0, lkCurved = 1, lkOrthogonal = 2 };
  Q_ENUM(TLinkKind)
  enum TStyle { fsBold = 1 << 0, fsItalic = 1 << 1, fsUnderline = 1 << 2 };
  // Each style is one bit and the set is stored as their sum: bold and underline give 1 + 4 = 5.
  Q_DECLARE_FLAGS(TStyles, TStyle)
  Q_FLAG(TStyles)

  Q_PROPERTY(bool Visible MEMBER Visible)
  Q_PROPERTY(TLinkKind LinkKind MEMBER LinkKind)
  // moc needs accessors for a set declared in the same class
  Q_PROPERTY(TStyles Styles READ GetStyles WRITE SetStyles)
  Q_PROPERTY(int Count MEMBER Count)
  Q_PROPERTY(short Small MEMBER Small)
  Q_PROPERTY(double Ratio MEMBER Ratio)
  Q_PROPERTY(QString Caption MEMBER Caption)
  Q_PROPERTY(vx::TColor Color MEMBER Color)

 public:
  TStyles GetStyles() const { return Styles; }
  void SetStyles(TStyles v) { Styles = v; }

  bool Visible = false;
  TLinkKind LinkKind = TLinkKind::lkStraight;
  TStyles Styles;
  int Count = 0;
  short Small = 0;
  double Ratio = 0;
  QString Caption;
  TColor Color = clWindow;
};

// A component with a setter that counts its calls and a read-only property.
class TestComponent : public QObject {
  Q_OBJECT
  Q_PROPERTY(int Width READ Width WRITE SetWidth)
  Q_PROPERTY(QString Version READ Version)

 public:
  int Width() const { return FWidth; }
  void SetWidth(int v)
  {
    FWidth = v;
    // Counts every call, even one that sets the same width again.
    ++SetCount;
  }
  // The property has no WRITE accessor, so it can be stored in XML but not read back.
  QString Version() const { return "1.0"; }

  int SetCount = 0;

 private:
  int FWidth = 10;
};

using Kind = TestOptions::TLinkKind;

// GoogleTest builds a new fixture for each test, so no document or option values carry over.
struct PropertiesXml : ::testing::Test {
  TvxXmlDocument doc;
  // Declared after doc because its initializer uses doc; members are initialized in order of
  // declaration.
  TvxXmlNode root = doc.CreateDocumentElement("properties");
  TestOptions options;

  void Write(const QString& path, const char* name)
  {
    WritePublishedPropertyToXML(root, path, TvxPublishedObject::Gadget(options), name);
  }
  void Read(const QString& path, const char* name)
  {
    // The wrapper refers to the fixture's own options, so a value that is read shows up there.
    ReadPublishedPropertyFromXML(root, path, TvxPublishedObject::Gadget(options), name);
  }
  // Stores text as the value of one property path.
  void Store(const QString& path, const QString& text)
  {
    // The document must be emptied first, since it accepts only one root element; root is then set
    // again to point into the new content.
    doc.Clear();
    root = doc.CreateDocumentElement("properties");
    TvxXmlNode e = root;
    for (const QString& name : path.split('/'))
      e = e.AppendElement(name);
    // For the path a/b the text ends up in properties/a/b/value, the place Read looks in.
    e.AppendElement("value").SetText(text);
  }
};

TEST_F(PropertiesXml, BooleanTrueCreatesThePathAndStoresOne)
{
  options.Visible = true;
  Write("visual/metadata-tree/visible", "Visible");
  EXPECT_EQ(doc.Xml(), "<properties><visual><metadata-tree><visible><value>1</value></visible>"
                       "</metadata-tree></visual></properties>");
}

TEST_F(PropertiesXml, EveryKindRoundTrips)
{
  struct Key {
    const char* path;
    const char* property;
    const char* text;
  };
  // Each row gives the path, the property and the text expected in the file; the values assigned
  // below must match the third column.
  const Key keys[] = {
      {"visual/visible", "Visible", "1"},      {"visual/link/kind", "LinkKind", "2"},
      {"visual/font/styles", "Styles", "5"},   {"limits/count", "Count", "-7"},
      {"limits/small", "Small", "300"},        {"limits/ratio", "Ratio", "0.25"},
      {"caption", "Caption", "a < b & \"c\""}, {"visual/color", "Color", "-16777201"},
  };
  options.Visible = true;
  options.LinkKind = Kind::lkOrthogonal;
  options.Styles = TestOptions::TStyles(TestOptions::fsBold) | TestOptions::fsUnderline;
  options.Count = -7;
  options.Small = 300;
  options.Ratio = 0.25;
  options.Caption = "a < b & \"c\"";
  // A system colour has its high byte set, so as a signed 32-bit number it is negative: 0xFF00000F
  // is -16777216 + 15 = -16777201.
  options.Color = clBtnFace;
  const QLocale saved;
  // With a decimal comma as the default, Ratio would be written as "0,25" if the conversion
  // followed the locale.
  QLocale::setDefault(QLocale(QLocale::German));
  for (const Key& k : keys)
    Write(k.path, k.property);
  QLocale::setDefault(saved);

  // paths with a common beginning share their elements
  EXPECT_EQ(root.SelectNodes("visual").size(), 1);
  for (const Key& k : keys)
    EXPECT_EQ(root.SelectSingleNode(QString(k.path) + "/value").Text(), k.text) << k.path;

  const TestOptions written = options;
  // Back to the defaults, so the comparisons below pass only if Read brings the values back.
  options = TestOptions();
  for (const Key& k : keys)
    Read(k.path, k.property);
  EXPECT_EQ(options.Visible, written.Visible);
  EXPECT_EQ(options.LinkKind, written.LinkKind);
  EXPECT_EQ(options.Styles, written.Styles);
  EXPECT_EQ(options.Count, written.Count);
  EXPECT_EQ(options.Small, written.Small);
  EXPECT_EQ(options.Ratio, written.Ratio);
  EXPECT_EQ(options.Caption, written.Caption);
  EXPECT_EQ(options.Color, written.Color);
}

TEST_F(PropertiesXml, ValueTextsRead)
{
  struct Case {
    const char* property;
    const char* text;
    QVariant expected;
  };
  // Number and name forms lead to the same value. For sets, "3" is 1 + 2, bold and italic, and the
  // bracketed names give 2 + 4 = 6.
  const Case cases[] = {
      // enumerations: a non-negative number is the value's number, other text its name
      {"LinkKind", "2", QVariant::fromValue(Kind::lkOrthogonal)},
      {"LinkKind", "0", QVariant::fromValue(Kind::lkStraight)},
      {"LinkKind", "lkCurved", QVariant::fromValue(Kind::lkCurved)},
      {"LinkKind", "LKCURVED", QVariant::fromValue(Kind::lkCurved)},
      // Booleans are an enumeration of False and True
      {"Visible", "1", true},
      {"Visible", "0", false},
      {"Visible", "True", true},
      {"Visible", "false", false},
      // sets: the integer of the bits, or names
      {"Styles", "3", QVariant::fromValue(TestOptions::TStyles(TestOptions::fsBold) | TestOptions::fsItalic)},
      {"Styles", "[fsItalic,fsUnderline]",
       QVariant::fromValue(TestOptions::TStyles(TestOptions::fsItalic) | TestOptions::fsUnderline)},
      {"Styles", "[]", QVariant::fromValue(TestOptions::TStyles())},
      {"Count", " 12", 12},
      {"Ratio", "1e3", 1000.0},
      {"Caption", " spaced ", " spaced "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.property) + " " + c.text);
    options = TestOptions();
    Store("k", c.text);
    Read("k", c.property);
    const TvxPublishedObject o = TvxPublishedObject::Gadget(options);
    // Reads the property back by name as a variant, so one comparison serves every type in the
    // table.
    EXPECT_EQ(o.Read(o.Property(c.property)), c.expected);
  }
}

TEST_F(PropertiesXml, BadValuesRaiseAndLeaveThePropertyUnchanged)
{
  struct Case {
    const char* property;
    const char* text;
    const char* message;
  };
  // Numbers fail by range: 3 is past the last link kind, 8 is a bit no style uses, 40000 exceeds
  // the 32767 a short can hold. Text that is not a non-negative number is looked up as a name, so
  // "-1" is reported as an unknown element.
  const Case cases[] = {
      {"LinkKind", "3", "Invalid value \"3\" for property LinkKind"},
      {"LinkKind", "256", "Invalid value \"256\" for property LinkKind"},
      {"LinkKind", "-1", "Invalid property element: -1"},
      {"LinkKind", "lkWavy", "Invalid property element: lkWavy"},
      {"Visible", "2", "Invalid value \"2\" for property Visible"},
      {"Visible", "yes", "Invalid property element: yes"},
      {"Styles", "8", "Invalid value \"8\" for property Styles"},
      {"Styles", "[fsBold,fsWide]", "Invalid property element: fsWide"},
      {"Count", "12abc", "Invalid value \"12abc\" for property Count"},
      {"Count", "99999999999", "Invalid value \"99999999999\" for property Count"},
      {"Small", "40000", "Invalid value \"40000\" for property Small"},
      {"Ratio", "1,5", "Invalid value \"1,5\" for property Ratio"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.property) + " " + c.text);
    options = TestOptions();
    // Every property gets a value other than its default, so a failed read that reset it to zero
    // or false would be noticed.
    options.LinkKind = Kind::lkCurved;
    options.Visible = true;
    options.Styles = TestOptions::fsItalic;
    options.Count = 5;
    options.Small = 6;
    options.Ratio = 0.5;
    Store("k", c.text);
    try {
      Read("k", c.property);
      ADD_FAILURE() << "read";
    } catch (const EConvertError& e) {
      // Only the beginning is compared, so the message may go on after it.
      EXPECT_TRUE(e.Message().startsWith(c.message)) << e.Message().toStdString();
    }
    // All properties are checked, not just the one being read, so a write to the wrong one shows
    // too.
    EXPECT_EQ(options.LinkKind, Kind::lkCurved);
    EXPECT_TRUE(options.Visible);
    EXPECT_EQ(options.Styles, TestOptions::fsItalic);
    EXPECT_EQ(options.Count, 5);
    EXPECT_EQ(options.Small, 6);
    EXPECT_EQ(options.Ratio, 0.5);
  }
}

TEST_F(PropertiesXml, WritingTwiceAddsAValueAndReadingUsesTheFirst)
{
  options.LinkKind = Kind::lkCurved;
  Write("link", "LinkKind");
  options.LinkKind = Kind::lkOrthogonal;
  // The existing link element is reused, but a second value is appended to it and the first is not
  // replaced.
  Write("link", "LinkKind");
  EXPECT_EQ(doc.Xml(), "<properties><link><value>1</value><value>2</value></link></properties>");
  Read("link", "LinkKind");
  // The object held lkOrthogonal before the read, so lkCurved can only have come from the first
  // value.
  EXPECT_EQ(options.LinkKind, Kind::lkCurved);
}

TEST_F(PropertiesXml, MissingPathOrValueChangesAndCreatesNothing)
{
  // Differs from the default 0, so a read that stored zero for a missing value would be caught.
  options.Count = 3;
  Read("a/b/c", "Count");
  EXPECT_EQ(options.Count, 3);
  EXPECT_EQ(doc.Xml(), "<properties/>");

  // The three forms are a key without children, a value element without text, and a key whose only
  // child has another name.
  for (const QString xml : {"<p><a/></p>", "<p><a><value/></a></p>", "<p><a><other>4</other></a></p>"}) {
    doc.LoadXML(xml);
    // Loading replaced the document's content, so root has to be fetched again.
    root = doc.DocumentElement();
    Read("a", "Count");
    EXPECT_EQ(options.Count, 3) << xml.toStdString();
    EXPECT_EQ(doc.Xml(), xml);
  }
}

TEST_F(PropertiesXml, UnknownPropertiesAndInvalidPathsRaiseBeforeAnythingIsCreated)
{
  try {
    Write("a/b", "Colour");
    ADD_FAILURE() << "written";
  } catch (const EPropertyError& e) {
    EXPECT_EQ(e.Message(), "Property Colour does not exist");
  }
  // reading names the unknown property even when the XML has no such key
  EXPECT_THROW(Read("a/b", "Colour"), EPropertyError);

  // an empty name between two slashes, or a slash kept at the end of the last name
  for (const QString path : {"a//b", "a/b/", "", "/a"})
    EXPECT_THROW(Write(path, "Count"), EXmlError) << path.toStdString();
  // A path is refused as a whole: even "a//b", whose first name is valid, leaves no element a
  // behind.
  EXPECT_EQ(doc.Xml(), "<properties/>");
  // a trailing slash is part of the name, so such a key is never found
  Store("a/b", "4");
  Read("a/b/", "Count");
  // The value 4 is stored under a/b, so 0 shows that the key with the slash did not match it.
  EXPECT_EQ(options.Count, 0);
}

TEST(PropertiesXmlComponent, ReadsThroughTheSetterAndRespectsReadOnly)
{
  TvxXmlDocument doc;
  TvxXmlNode root = doc.CreateDocumentElement("properties");
  TestComponent component;
  component.SetWidth(25);
  // The set-up call above counted too, so the counter starts again from zero.
  component.SetCount = 0;
  const TestComponent& constComponent = component;
  // Writing to XML only reads the property, so a const object is enough.
  WritePublishedPropertyToXML(root, "size/width", &constComponent, "Width");
  WritePublishedPropertyToXML(root, "version", &component, "Version");
  EXPECT_EQ(doc.Xml(), "<properties><size><width><value>25</value></width></size>"
                       "<version><value>1.0</value></version></properties>");

  // Moves the width away from the stored 25, so the read has something to change.
  component.SetWidth(1);
  component.SetCount = 0;
  ReadPublishedPropertyFromXML(root, "size/width", &component, "Width");
  EXPECT_EQ(component.Width(), 25);
  EXPECT_EQ(component.SetCount, 1);

  EXPECT_THROW(ReadPublishedPropertyFromXML(root, "version", &component, "Version"), EPropertyError);
  // Width has a setter, but the object is const, so reading into it is refused just as for a
  // read-only property.
  EXPECT_THROW(ReadPublishedPropertyFromXML(root, "size/width", &constComponent, "Width"), EPropertyError);
  // Still the one call from the successful read: neither refused read reached the setter.
  EXPECT_EQ(component.SetCount, 1);
}

} // namespace

#include "XmlPropertiesTest.moc"
