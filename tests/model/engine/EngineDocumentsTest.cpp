// The engine's documents on their own: the settings of the widget held until a widget
// supplies them, and a layout document that reads back as it was written.
#include "../QueryModelFixture.h"

#include "core/xml/TvxXmlDocument.h"
#include "model/TvxDatasource.h"
#include "model/engine/TvxEngineDocuments.h"
#include "model/xml/TvxPropertyKeys.h"

namespace vx::test {
namespace {

// Exercises the properties document through one key, the width of the metadata tree, and the
// layout document through a round trip. Two helpers build a document with one value and read one
// value back, so the properties test compares numbers instead of whole texts. That test goes from
// the default to a held value and then to a widget's accessors, each step relying on the one
// before. The layout test moves windows in one engine and compares both SQL and layout in another.
const QString kTreeWidth = QStringLiteral("visual/metadata-tree/width");

// The nested elements spell out kTreeWidth and must stay in step with it.
QString TreeWidthDocument(int width)
{
  return QStringLiteral("<properties><visual><metadata-tree><width><value>%1</value></width>"
                        "</metadata-tree></visual></properties>")
      .arg(width);
}

// The value of one key in a properties document.
QString Value(const QString& xml, const QString& path)
{
  TvxXmlDocument document;
  document.LoadXML(xml);
  // The path starts below the document element, so properties is not part of it. An absent key
  // gives <missing>, which a failed comparison can tell from an empty value.
  TvxXmlNode value = document.DocumentElement().SelectSingleNode(path + QStringLiteral("/value"));
  return value.IsNull() ? QStringLiteral("<missing>") : value.Text();
}

using EngineDocuments = QueryModelTest;

TEST_F(EngineDocuments, TheWidgetsSettingsAreHeldPerEngineUntilAWidgetSuppliesThem)
{
  TvxEngineDocuments& documents = Engine.Documents();
  // The fallback of -1 differs from the default of 150, so the result shows that HostSetting does
  // not supply the key's default.
  EXPECT_EQ(documents.HostSetting(kTreeWidth, -1), -1) << "nothing held before a document was read";
  EXPECT_EQ(Value(documents.GetPropertiesXML(), kTreeWidth), "150") << "the key's default";

  documents.SetPropertiesXML(TreeWidthDocument(220));
  EXPECT_EQ(documents.HostSetting(kTreeWidth, -1), 220);
  EXPECT_EQ(Value(documents.GetPropertiesXML(), kTreeWidth), "220");
  DaderEngine other;
  EXPECT_EQ(Value(other.Documents().GetPropertiesXML(), kTreeWidth), "150")
      << "held by the engine that read it";

  // A widget puts its own accessors in place: documents go to it, the held value stays.
  int widgetWidth = 175;
  // The accessors work on the local widgetWidth, which lets the test see both what is read from
  // the widget and what is written to it.
  Engine.OnGetPropertyKeys = [&](std::vector<TvxPropertyKey>& keys) {
    ReplacePropertyKey(
        keys,
        TvxPropertyKey{
            kTreeWidth, [&] { return widgetWidth; }, [&](int value) { widgetWidth = value; }, {}, {}, {}});
  };
  EXPECT_EQ(Value(documents.GetPropertiesXML(), kTreeWidth), "175");
  documents.SetPropertiesXML(TreeWidthDocument(240));
  EXPECT_EQ(widgetWidth, 240);
  // The 240 went to the widget alone; the held 220 shows that reading a document does not update
  // both places.
  EXPECT_EQ(documents.HostSetting(kTreeWidth, -1), 220);
}

TEST_F(EngineDocuments, ALayoutReadIntoAnotherEngineIsWrittenAgainAsItWas)
{
  const char* statements[] = {
      "select t.a from t",
      "select t.a, u.c from t inner join u on t.a = u.a where t.a > 1",
      "select * from t, (select c from u) q",
      "select a from t union all select c from u",
      "select * from (select * from (select a from t) x) y",
  };
  for (const char* sql : statements) {
    SCOPED_TRACE(sql);
    Engine.SetSql(QString::fromLatin1(sql));
    // Every window somewhere else; without controls the model keeps the places.
    int n = 0;
    for (TvxSubDader* query : Engine.SubQueries())
      for (TvxUnionSubDader* member : query->UnionSubQueries())
        for (TvxDatasource* datasource : member->GetDatasources()) {
          // The count runs on across all queries of the statement, so no two windows share a
          // place: the second gets left 20, top 40 and width 102.
          ++n;
          datasource->SetLeft(10 * n);
          datasource->SetTop(20 * n);
          datasource->SetWidth(100 + n);
        }
    const QString written = Engine.Documents().GetLayout();
    // Looks for the last window's numbers. Without this check, the comparison at the end would
    // also pass if both layouts left the places out.
    ASSERT_TRUE(written.contains(
        QStringLiteral("X=\"%1\" Y=\"%2\" Width=\"%3\"").arg(10 * n).arg(20 * n).arg(100 + n)))
        << written.toStdString();
    TvxXmlDocument document;
    document.LoadXML(written);
    EXPECT_EQ(document.DocumentElement().SelectNodes("SubQueries/SubDader").size(),
              Engine.SubQueries().size())
        << "one element per query";

    DaderEngine other;
    other.SetSyntaxProvider(&Provider);
    other.Documents().SetLayout(written);
    // The other engine was given no SQL of its own, so its statement can only have come from the
    // layout.
    EXPECT_EQ(other.GetSql(), Engine.GetSql());
    EXPECT_EQ(other.Documents().GetLayout(), written);
  }
}

} // namespace
} // namespace vx::test
