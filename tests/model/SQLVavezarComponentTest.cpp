#include "QueryModelFixture.h"

#include "core/builder/TSQLVavezar.h"
#include "core/builder/TSQLVavezarPiped.h"
#include "core/builder/TSQLVavezarSelectFormat.h"
#include "core/xml/TvxXmlDocument.h"
#include "model/builders/TvxBaseSQLVavezar.h"

namespace vx::test {
namespace {

// A plain-text builder attached to the test's engine, counting its notifications.
class SQLVavezarComponent : public QueryModelTest {
public:
  SQLVavezarComponent()
  {
    Builder.OnSQLUpdated = [this](QObject*) { ++Updated; };
    Builder.OnDaderPartChanging = [this](QObject*) { ++Changing; };
    Builder.OnDaderPartChanged = [this](QObject*) { ++Changed; };
    Builder.SetRightMargin(0);
    Builder.SetDaderVavezar(&Engine);
    Updated = 0;
  }
  std::string Text() { return Builder.GetSql().simplified().toStdString(); }

  TvxSQLVavezarPlainText Builder;
  int Updated = 0;
  int Changing = 0;
  int Changed = 0;
};

TEST_F(SQLVavezarComponent, FormatChangesAreAnnouncedOncePerChange)
{
  Builder.SetRightMargin(80);
  Builder.SetRightMargin(60);
  EXPECT_EQ(Updated, 2);
  Builder.SetRightMargin(60);
  EXPECT_EQ(Updated, 2);
  Builder.BeginUpdate();
  Builder.SetRightMargin(70);
  Builder.SetKeywordFormat(TvxKeywordFormat::akfUpperCase);
  Builder.MainDaderFormat()->WhereFormat()->SetIndentNestedConditions(7);
  EXPECT_EQ(Updated, 2);
  Builder.EndUpdate();
  EXPECT_EQ(Updated, 3);
  // The target part is a change of the text too.
  Builder.SetTargetDaderPart(vxqpUnionSubDader);
  EXPECT_EQ(Updated, 4);
  // So is any change of the engine's query.
  Engine.SetSql("Select a From t");
  EXPECT_EQ(Updated, 5);
}

TEST_F(SQLVavezarComponent, TheTextFollowsTheTargetPart)
{
  // Nothing to render: an empty query, or * from nothing.
  for (TvxDaderPart part : {vxqpDader, vxqpSubDader, vxqpUnionSubDader}) {
    Builder.SetTargetDaderPart(part);
    EXPECT_EQ(Text(), "") << int(part);
  }
  Engine.SetSql("Select a From t Union Select b From u");
  Builder.SetKeywordFormat(TvxKeywordFormat::akfUpperCase);
  Builder.SetTargetDaderPart(vxqpDader);
  EXPECT_EQ(Text(), "SELECT a FROM t UNION SELECT b FROM u");
  Builder.SetTargetDaderPart(vxqpUnionSubDader);
  EXPECT_EQ(Text(), "SELECT a FROM t");
  // Rows sorted in the grid come with the union member.
  Builder.SetSql("Select a From t Order By a Desc");
  EXPECT_EQ(Text(), "SELECT a FROM t ORDER BY a DESC");
  Builder.SetTargetDaderPart(vxqpSubDader);
  EXPECT_EQ(Text(), "SELECT a FROM t UNION SELECT b FROM u ORDER BY a DESC");

  // While the engine sleeps every part is the kept text, and setting it sets the engine's.
  Builder.SetTargetDaderPart(vxqpUnionSubDader);
  Engine.SetSql("update t set a = 1");
  ASSERT_TRUE(Engine.SleepMode());
  EXPECT_EQ(Text(), "update t set a = 1");
  Builder.SetSql("delete from t");
  EXPECT_EQ(Engine.GetSql(), "delete from t");
}

TEST_F(SQLVavezarComponent, WithoutEngineThereIsNoTextAndNoSetting)
{
  TvxSQLVavezarPlainText alone;
  EXPECT_EQ(alone.GetSql(), "");
  try {
    alone.SetSql("Select 1");
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "TvxBaseSqlVavezar.DaderVavezar property is not assigned");
  }
  // Freeing the engine lets the builder go too.
  auto engine = std::make_unique<DaderEngine>();
  alone.SetDaderVavezar(engine.get());
  engine.reset();
  EXPECT_EQ(alone.DaderVavezar(), nullptr);
  EXPECT_EQ(alone.GetSql(), "");
}

TEST_F(SQLVavezarComponent, PartNotificationsConcernOnlyTheTargetedPart)
{
  Engine.SetSql("Select a From t Union Select b From u");
  TvxUnionSubDader* second = Dader->UnionSubQueries().at(1);
  // Aimed at the whole query the active member does not matter.
  Dader->SetActiveUnionSubquery(second);
  EXPECT_EQ(Changing + Changed, 0);
  Builder.SetTargetDaderPart(vxqpUnionSubDader);
  Updated = 0;
  Dader->SetActiveUnionSubquery(Dader->UnionSubQueries().at(0));
  EXPECT_EQ(Changing, 1);
  EXPECT_EQ(Changed, 1);
  EXPECT_EQ(Updated, 1);
  // Inside a batch of the engine the text is announced once, at its end.
  Engine.BeginUpdate();
  Dader->SetActiveUnionSubquery(second);
  EXPECT_EQ(Changed, 2);
  EXPECT_EQ(Updated, 1);
  Engine.EndUpdate();
  EXPECT_EQ(Text(), "Select b From u");
}

TEST_F(SQLVavezarComponent, SettingsAsXml)
{
  TvxXmlDocument document;
  document.LoadXML(Builder.GetPropertiesXML());
  EXPECT_EQ(document.DocumentElement().NodeName(), "properties");
  const QList<TvxXmlNode> values = document.AsNode().SelectNodes("//value");
  EXPECT_EQ(values.size(), 52);
  auto value = [&](const char* path) {
    return document.AsNode().SelectSingleNode(QString("/properties/%1/value").arg(path)).Text().toStdString();
  };
  EXPECT_EQ(value("right-margin"), "0");
  EXPECT_EQ(value("keyword-format"), "0");
  EXPECT_EQ(value("use-alternative-object-names"), "1");
  EXPECT_EQ(
      value("from-subquery-format/where-format/indent-nested-conditions"),
      QString::number(Builder.FromSubDaderFormat()->WhereFormat()->IndentNestedConditions()).toStdString());

  // A round trip reproduces the settings; names are accepted like ordinals.
  Builder.SetQuoteAllIdentifiers(true);
  Builder.SetObjectPrefixSkipping(TvxObjectPrefixSkipping::opsSkipNone);
  Builder.FromSubDaderFormat()->FromClauseFormat()->JoinConditionFormat()->SetIndentNestedConditions(9);
  TvxSQLVavezarPlainText other;
  other.SetPropertiesXML(Builder.GetPropertiesXML());
  EXPECT_EQ(other.GetPropertiesXML(), Builder.GetPropertiesXML());
  other.SetPropertiesXML("<p><keyword-format><value>akfLowerCase</value></keyword-format>"
                         "<right-margin><value>50</value></right-margin></p>");
  EXPECT_EQ(other.KeywordFormat(), TvxKeywordFormat::akfLowerCase);
  EXPECT_EQ(other.RightMargin(), 50);
  EXPECT_TRUE(other.QuoteAllIdentifiers());
  // Broken or empty text changes nothing; a value of the wrong kind raises.
  other.SetPropertiesXML("<p><right-margin>");
  other.SetPropertiesXML("");
  EXPECT_EQ(other.RightMargin(), 50);
  EXPECT_THROW(other.SetPropertiesXML("<p><keyword-format><value>huge</value></keyword-format></p>"),
               EConvertError);
  // Only the selected keys.
  document.LoadXML(Builder.GetPropertiesXMLByXPath("/properties/right-margin", ""));
  EXPECT_EQ(document.AsNode().SelectNodes("//value").size(), 1);
}

TEST_F(SQLVavezarComponent, AssignCopiesTheSettingsButNotTheEngine)
{
  Builder.SetTargetDaderPart(vxqpSubDader);
  Builder.SetDynamicIndents(true);
  Builder.SetQuoteAllIdentifiers(true);
  TvxSQLVavezarPlainText copy;
  copy.Assign(&Builder);
  EXPECT_EQ(copy.TargetDaderPart(), vxqpSubDader);
  EXPECT_TRUE(copy.DynamicIndents());
  EXPECT_TRUE(copy.QuoteAllIdentifiers());
  EXPECT_EQ(copy.DaderVavezar(), nullptr);
  // Writing False after no quoting at all quotes where needed.
  copy.SQLVavezar()->SetQuoteIdentifiers(TvxIdentQuotation::icNone);
  EXPECT_FALSE(copy.QuoteAllIdentifiers());
  copy.SetQuoteAllIdentifiers(false);
  EXPECT_EQ(copy.SQLVavezar()->QuoteIdentifiers(), TvxIdentQuotation::icIfNeed);
}

} // namespace
} // namespace vx::test
