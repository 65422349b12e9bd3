// The engine's text sync: what setting and reading the SQL cost in scans and renders,
// and that the text kept between reads follows every change of what would be written.
#include "QueryModelFixture.h"

#include "bench/LargeDesign.h"

#include "core/builder/TSQLVavezar.h"
#include "core/parse/TvxBaseScanner.h"
#include "dialects/mysql/TvxMYSQLSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "model/TvxSelectItem.h"
#include "model/TvxSelectList.h"

namespace vx::test {
namespace {

// Scans and renders on this thread since the counter was made.
struct Costs {
  std::uint64_t Scans = TvxBaseScanner::ScanCount();
  std::uint64_t Renders = TSQLVavezar::BuildCount();
  std::uint64_t ScansSince() const { return TvxBaseScanner::ScanCount() - Scans; }
  std::uint64_t RendersSince() const { return TSQLVavezar::BuildCount() - Renders; }
};

class EngineTextSync : public QueryModelTest {
public:
  // Every column qualified: the text binds as the model holds it, and loads once.
  static constexpr const char* Statement =
      "select t.a, u.b from t inner join u on u.a = t.a where t.a > 1 order by u.b";
};

TEST_F(EngineTextSync, SettingTheTextScansItOnceAndARepeatedReadRendersNothing)
{
  const QString text = QString::fromLatin1(Statement);
  // The dialect's answers for the names are cached by the first load.
  Engine.SetSql(text);
  Engine.Clear();

  Costs load;
  Engine.SetSql(text);
  EXPECT_EQ(load.ScansSince(), 1u);

  Costs firstRead;
  const QString written = Engine.GetSql();
  EXPECT_EQ(firstRead.ScansSince(), 0u);
  EXPECT_LE(firstRead.RendersSince(), 1u);
  Costs reads;
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(Engine.GetSql(), written);
  EXPECT_EQ(reads.RendersSince(), 0u);
  EXPECT_EQ(reads.ScansSince(), 0u);

  // The same statement again, or the engine's own text, changes nothing; once the
  // first is found to write the engine's text, the others are told from the trees.
  SQLUpdatedCount = 0;
  Engine.SetSql(text);
  Costs again;
  Engine.SetSql(text);
  Engine.SetSql(written);
  Engine.SetSql(written);
  EXPECT_EQ(again.ScansSince(), 3u);
  EXPECT_EQ(SQLUpdatedCount, 0);
  EXPECT_EQ(Engine.GetSql(), written);
  EXPECT_EQ(again.RendersSince(), 0u);
}

// A design of 100 tables and 300 links applied again: one scan, and from the second
// time on no rendering at all.
TEST_F(EngineTextSync, ALargeDesignAppliedAgainIsNeitherWrittenNorLoaded)
{
  bench::AddLargeDesignTables(Engine);
  const QString text = bench::LargeDesignStatement();
  Engine.SetSql(text);
  Engine.SetSql(text);
  SQLUpdatedCount = 0;
  Costs again;
  Engine.SetSql(text);
  Engine.SetSql(text);
  EXPECT_EQ(again.ScansSince(), 2u);
  EXPECT_EQ(again.RendersSince(), 0u);
  EXPECT_EQ(SQLUpdatedCount, 0);
}

TEST_F(EngineTextSync, AStatementThatIsNoQueryIsScannedOnceAndSleeps)
{
  Engine.SetSql(QString::fromLatin1(Statement));
  const struct {
    const char* Text;
    bool Sleeps;
  } cases[] = {
      {"update t set a = 1", true},
      {"with q as (select a from t) insert into u select a from q", true},
      {"(select t.a from t)", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    Costs set;
    Engine.SetSql(QString::fromLatin1(c.Text));
    EXPECT_EQ(set.ScansSince(), 1u);
    EXPECT_EQ(Engine.SleepMode(), c.Sleeps);
    if (c.Sleeps) {
      EXPECT_EQ(Engine.GetSql(), c.Text);
    }
  }
  // Without sleep mode the statement is an error, and the query stays.
  Engine.SetAllowSleepMode(false);
  Engine.SetSql("select a from t");
  QString error;
  Engine.OnSQLError = [&](QObject*, const QString&, const QString& message, const QString&, const TvxPos&) {
    error = message;
  };
  Costs set;
  Engine.SetSql("delete from t");
  EXPECT_EQ(set.ScansSince(), 1u);
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(Engine.SleepMode());
  EXPECT_EQ(Engine.GetSql(), "Select a From t");
}

// Whatever changes what the server builder would write reaches the text read next:
// the model inside a batch, the builder's own options (also those the engine's
// settings write without telling the model) and the dialect.
TEST_F(EngineTextSync, TheKeptTextFollowsEveryChangeOfWhatWouldBeWritten)
{
  TvxMetadataTable* table = Engine.MetadataContainer()->AddTable("t");
  table->Fields()->AddField("a");
  Engine.SetSql("select x.a c from t x left outer join u on u.a = x.a where x.a > 1");
  EXPECT_EQ(Engine.GetSql(), "Select x.a As c From t x Left Outer Join u On u.a = x.a Where x.a > 1");
  TSQLVavezar* server = Context().SQLVavezarExpressionForServer();
  const struct {
    const char* What;
    std::function<void()> Change;
    const char* Expected;
  } steps[] = {
      {"keyword case", [&] { server->SetKeywordFormat(TvxKeywordFormat::akfUpperCase); },
       "SELECT x.a AS c FROM t x LEFT OUTER JOIN u ON u.a = x.a WHERE x.a > 1"},
      {"AS before a table's alias",
       [&] { Engine.SetAsKeywordInObjectAlias(TvxSkipKeywordMode::skPrintAlways); },
       "SELECT x.a AS c FROM t AS x LEFT OUTER JOIN u ON u.a = x.a WHERE x.a > 1"},
      {"quotes", [&] { Engine.SetQuoteAllIdentifiers(true); },
       "SELECT [x].[a] AS [c] FROM [t] AS [x] LEFT OUTER JOIN [u] ON [u].[a] = [x].[a] WHERE [x].[a] > 1"},
      {"a criterion in brackets",
       [&] {
         Engine.SetQuoteAllIdentifiers(false);
         server->SetParenthesizeSingleCriterion(true);
       },
       nullptr},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.What);
    const QString before = Engine.GetSql();
    step.Change();
    if (step.Expected)
      EXPECT_EQ(Engine.GetSql(), step.Expected);
    else
      EXPECT_NE(Engine.GetSql(), before);
  }
}

TEST_F(EngineTextSync, TheKeptTextFollowsTheModelAndTheDialect)
{
  Engine.SetSql("select a from t");
  ASSERT_EQ(Engine.GetSql(), "Select a From t");
  // Inside a batch the engine has not heard of the change yet.
  Engine.BeginUpdate();
  Dader->FirstSelect()->SelectList()->AddExpression("b")->SetSelect(true);
  EXPECT_EQ(Engine.GetSql(), "Select a, b From t");
  Engine.EndUpdate();
  EXPECT_EQ(Engine.GetSql(), "Select a, b From t");

  // Bound to metadata, the columns are written with their table.
  TvxMetadataTable* table = Engine.MetadataContainer()->AddTable("t");
  table->Fields()->AddField("a");
  table->Fields()->AddField("b");
  Engine.SetSql("select a, b from t");
  EXPECT_EQ(Engine.GetSql(), "Select t.a, t.b From t");

  // Another dialect quotes otherwise.
  Engine.SetQuoteAllIdentifiers(true);
  EXPECT_EQ(Engine.GetSql(), "Select [t].[a], [t].[b] From [t]");
  TvxMYSQLSyntaxProvider mysql;
  Engine.SetSyntaxProvider(&mysql);
  EXPECT_EQ(Engine.GetSql(), "Select `t`.`a`, `t`.`b` From `t`");
  Engine.SetSyntaxProvider(&Provider);
  EXPECT_EQ(Engine.GetSql(), "Select [t].[a], [t].[b] From [t]");
}

} // namespace
} // namespace vx::test
