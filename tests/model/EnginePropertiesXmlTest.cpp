// The component's settings as a "properties" document, on a headless engine.
#include "QueryModelFixture.h"

#include "core/base/VxException.h"
#include "core/xml/TvxXmlDocument.h"
#include "model/options/TvxSelectListOptions.h"
#include "model/xml/TvxPropertyKeys.h"

using namespace vx;
using namespace vx::test;

namespace {

// Every key's path and value text, in document order.
QList<std::pair<QString, QString>> Values(const QString& xml)
{
  // The document must outlive the loop below, since the nodes it hands out are read while walking
  // up from each value.
  TvxXmlDocument document;
  document.LoadXML(xml);
  QList<std::pair<QString, QString>> values;
  for (TvxXmlNode value : document.DocumentElement().SelectNodes(QStringLiteral(".//value"))) {
    QStringList path;
    // The walk stops at the root, so neither the root's name nor "value" itself enters the path: a
    // value under properties/system/offline-mode is listed as "system/offline-mode".
    for (TvxXmlNode node = value.Parent(); node != document.DocumentElement(); node = node.Parent())
      path.prepend(node.NodeName());
    values.append({path.join(QLatin1Char('/')), value.Text()});
  }
  return values;
}

// A linear search through the flattened list, where the first match wins. An absent key gives a
// marker text instead of an empty string, so a missing key can't be mistaken for one with an empty
// value.
QString Value(const QString& xml, const QString& path)
{
  for (const auto& [key, value] : Values(xml))
    if (key == path)
      return value;
  return QStringLiteral("<missing>");
}

// Builds the smallest document that sets one key, from the inside out. For "a/b" and 5 it starts
// with the value element, wraps it in b, then in a, and last in the root. The value goes in
// unescaped, so it must not contain markup characters.
QString Document(const QString& path, const QString& value)
{
  QString xml = QStringLiteral("<value>%1</value>").arg(value);
  const QStringList names = path.split(QLatin1Char('/'));
  // Names are taken last to first because each pass wraps what is already built. Passing both
  // arguments to one arg call fills the places in a single pass, so a percent sign followed by a
  // digit in the inner text is not taken for a placeholder.
  for (auto it = names.rbegin(); it != names.rend(); ++it)
    xml = QStringLiteral("<%1>%2</%1>").arg(*it, xml);
  return QStringLiteral("<properties>%1</properties>").arg(xml);
}

using EngineProperties = QueryModelTest;

TEST_F(EngineProperties, AFreshEngineWritesTheDefaults)
{
  const QString xml = Engine.GetPropertiesXML();
  const auto values = Values(xml);
  // The count is asserted because first() and last() below need a list that isn't empty. The 59
  // keys are the 7 system and 52 visual ones counted in the next test.
  ASSERT_EQ(values.size(), 59) << xml.toStdString();
  EXPECT_EQ(values.first().first, "system/offline-mode");
  EXPECT_EQ(values.last().first, "visual/dader-designer/link/type");
  // A sample from both groups. Switches and enumerated settings are written as numbers, while the
  // link type is written as text.
  const struct {
    const char* path;
    const char* value;
  } cases[] = {
      {"system/offline-mode", "0"},
      {"system/parsing-error-on-unknoun-objects", "0"},
      {"system/can-reorder-datasources", "1"},
      {"system/internal-sql-formatter/use-alternative-names", "1"},
      {"visual/dader-vavezar/color", "-16777211"},
      {"visual/dader-vavezar/border-style", "0"},
      {"visual/metadata-tree/grouping-type", "3"},
      {"visual/metadata-tree/default-expand-level", "-1"},
      {"visual/structure-tree/width", "150"},
      {"visual/dader-designer/subqueries-tabs/color", "536870911"},
      {"visual/dader-designer/union-navbar/position", "1"},
      {"visual/dader-designer/grid/expression-column-width", "100"},
      {"visual/dader-designer/work-area/grid-size", "2"},
      {"visual/dader-designer/link/type", "TVorlexLinkPainterAccess"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Value(xml, c.path), c.value) << c.path;
}

TEST_F(EngineProperties, ByTypesKeepsTheGroupsAskedFor)
{
  QStringList system;
  for (const auto& [path, value] : Values(Engine.GetPropertiesXMLByTypes(true, false)))
    system << path;
  // Comparing whole lists fixes the order of the keys as well as their presence.
  EXPECT_EQ(system, QStringList({"system/offline-mode", "system/use-custom-expression-builder",
                                 "system/parsing-error-on-unknoun-objects", "system/can-reorder-datasources",
                                 "system/internal-sql-formatter/use-alternative-names",
                                 "system/internal-sql-formatter/quote-all-identifiers",
                                 "system/internal-sql-formatter/object-prefix-skipping"}));
  const auto visual = Values(Engine.GetPropertiesXMLByTypes(false, true));
  // Checked before the prefix test, which would also pass on an empty list.
  EXPECT_EQ(visual.size(), 52);
  EXPECT_TRUE(
      std::all_of(visual.begin(), visual.end(), [](const auto& v) { return v.first.startsWith("visual/"); }));
  EXPECT_EQ(Engine.GetPropertiesXMLByTypes(true, true), Engine.GetPropertiesXML());

  // With neither group asked for, the result is still a loadable document: a root without
  // children.
  TvxXmlDocument none;
  none.LoadXML(Engine.GetPropertiesXMLByTypes(false, false));
  EXPECT_EQ(none.DocumentElement().NodeName(), "properties");
  EXPECT_TRUE(none.DocumentElement().FirstChild().IsNull());
}

TEST_F(EngineProperties, ADocumentWithOneKeyChangesOnlyThatSetting)
{
  const auto before = Values(Engine.GetPropertiesXML());
  Engine.SetPropertiesXML(Document("visual/metadata-tree/width", "220"));
  const auto after = Values(Engine.GetPropertiesXML());
  // The loop indexes both lists by position, so it may run only when their lengths agree.
  ASSERT_EQ(after.size(), before.size());
  for (int i = 0; i < after.size(); ++i) {
    if (after[i].first == "visual/metadata-tree/width")
      EXPECT_EQ(after[i].second, "220");
    else
      EXPECT_EQ(after[i], before[i]);
  }
}

TEST_F(EngineProperties, EnumeratorNamesReadLikeTheirOrdinals)
{
  // Each case pairs a value text with a reader for the resulting setting. The texts cover
  // enumerator names, one of them all in lower case, a plain ordinal and a boolean word.
  const struct {
    const char* path;
    const char* text;
    std::function<int(DaderEngine&)> read;
    int expected;
  } cases[] = {
      {"visual/dader-vavezar/border-style", "vrbsFlat", [](DaderEngine& e) { return int(e.BorderStyle()); },
       1},
      {"visual/dader-vavezar/border-style", "2", [](DaderEngine& e) { return int(e.BorderStyle()); }, 2},
      {"visual/dader-designer/subqueries-tabs/style", "tsflatbuttons",
       [](DaderEngine& e) { return int(e.TabStyle()); }, 2},
      {"visual/dader-designer/union-navbar/position", "unbBottomLeft",
       [](DaderEngine& e) { return int(e.UnionNavBarPos()); }, 2},
      {"system/internal-sql-formatter/object-prefix-skipping", "opsSkipNone",
       [](DaderEngine& e) { return int(e.ObjectPrefixSkipping()); }, 2},
      {"visual/dader-designer/work-area/snap-to-grid", "False",
       [](DaderEngine& e) { return int(e.SnapToGrid()); }, 0},
      {"visual/metadata-tree/sorting-type", "ostNone",
       [](DaderEngine& e) {
         // Read back through the written document, which holds the ordinal. If the key were
         // absent, toInt would turn the marker text into 0, and the case would fail against 3.
         return Value(e.GetPropertiesXML(), "visual/metadata-tree/sorting-type").toInt();
       },
       3},
  };
  for (const auto& c : cases) {
    // A new engine for each case keeps one result from hiding another, as two cases set the same
    // key.
    DaderEngine engine;
    engine.SetPropertiesXML(Document(c.path, c.text));
    EXPECT_EQ(c.read(engine), c.expected) << c.path << " " << c.text;
  }
}

TEST_F(EngineProperties, ABadValueRaisesAfterTheKeysBeforeItAndClosesTheBatch)
{
  // A good value, then a name that is no enumerator, then another good value, so the point where
  // loading stops can be seen from both sides.
  const QString xml = "<properties><system><offline-mode><value>1</value></offline-mode></system><visual>"
                      "<dader-vavezar><border-style><value>vrbsRound</value></border-style>"
                      "<border-width><value>4</value></border-width></dader-vavezar></visual></properties>";
  EXPECT_THROW(Engine.SetPropertiesXML(xml), EConvertError);
  // What was applied before the failure stays; nothing is rolled back. The border width after the
  // bad key keeps its 0.
  EXPECT_TRUE(Engine.WorkOffline());
  EXPECT_EQ(Engine.BorderWidth(), 0);
  EXPECT_FALSE(Engine.IsUpdating());
  // An ordinal out of range is no enumerator either.
  EXPECT_THROW(Engine.SetPropertiesXML(Document("visual/dader-vavezar/border-style", "4")), EConvertError);
}

TEST_F(EngineProperties, TextThatIsNoDocumentChangesNothing)
{
  const QString before = Engine.GetPropertiesXML();
  // Empty text, plain words, unclosed elements and a declaration without a root. None may throw,
  // since an exception would fail the test.
  for (const char* text : {"", "not xml", "<properties><system>", "<?xml version=\"1.0\"?>"})
    Engine.SetPropertiesXML(QString::fromUtf8(text));
  EXPECT_EQ(Engine.GetPropertiesXML(), before);
}

TEST_F(EngineProperties, ARoundTripBetweenTwoEnginesReproducesEverySetting)
{
  // Every setting moved off its default through its own key.
  const QString defaults = Engine.GetPropertiesXML();
  for (const TvxPropertyKey& key : Engine.GetPropertyKeys()) {
    // Text keys get another class name. Enumerated keys step to the next ordinal and wrap, so with
    // four names 3 becomes 0 and stays in range. Other numbers grow by 7.
    if (key.SetText)
      key.SetText(QStringLiteral("TVorlexLinkPainterSimple"));
    else if (!key.Names.isEmpty())
      key.Set((key.Get() + 1) % int(key.Names.size()));
    else
      key.Set(key.Get() + 7);
  }
  const QString xml = Engine.GetPropertiesXML();
  const auto changed = Values(xml);
  const auto original = Values(defaults);
  // Proves that each key really moved. One still at its default would match in the second engine
  // even if its value were never read.
  for (int i = 0; i < changed.size(); ++i)
    EXPECT_NE(changed[i].second, original[i].second) << changed[i].first.toStdString();

  DaderEngine other;
  other.SetSyntaxProvider(&Provider);
  other.SetPropertiesXML(xml);
  EXPECT_EQ(other.GetPropertiesXML(), xml);
  // The getters show that the values reached the settings themselves: the grid size is 2 + 7 = 9,
  // and the border style went from ordinal 0 to 1, vrbsFlat.
  EXPECT_TRUE(other.WorkOffline());
  EXPECT_FALSE(other.CanReorderDatasources());
  EXPECT_EQ(other.GridSize(), 9);
  EXPECT_EQ(other.BorderStyle(), vrbsFlat);
  EXPECT_EQ(other.SelectListOptions()->AliasColumnWidth(), 67);
  EXPECT_EQ(other.DefaultTableWidth(), Engine.DefaultTableWidth());
  EXPECT_EQ(other.LinkPainterClassName(), "TVorlexLinkPainterSimple");
}

TEST_F(EngineProperties, TheWidgetSuppliesItsOwnSettings)
{
  int width = 175;
  // The handler receives the engine's key list and swaps one entry for accessors on the local
  // width, so reading and writing that key bypass the engine's own setting.
  Engine.OnGetPropertyKeys = [&](std::vector<TvxPropertyKey>& keys) {
    ReplacePropertyKey(keys, TvxPropertyKey{"visual/metadata-tree/width",
                                            [&] { return width; },
                                            [&](int value) { width = value; },
                                            {},
                                            {},
                                            {}});
  };
  EXPECT_EQ(Value(Engine.GetPropertiesXML(), "visual/metadata-tree/width"), "175");
  Engine.SetPropertiesXML(Document("visual/metadata-tree/width", "240"));
  EXPECT_EQ(width, 240);
  // Still 59: the entry was replaced under its path, where an added one would give 60.
  EXPECT_EQ(Values(Engine.GetPropertiesXML()).size(), 59);
}

} // namespace
