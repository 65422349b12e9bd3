// The query-properties dialog of the Sybase dialect, opened through the component's
// edit path and driven with mouse and keyboard events.
#include "DialectPropsSupport.h"

#include "dialects/sybase/TvxSybaseSyntaxProvider.h"
#include "dialects/sybase/gui/TvxDaderPropsSbForm.h"

namespace vx::test {
namespace {

class SybaseDialog : public DialogTest {
public:
  // Sybase is declared further down but is already built here, since members are constructed
  // before the constructor body runs.
  SybaseDialog() { Engine.SetSyntaxProvider(&Sybase); }
  void Edit(const std::function<void(QDialog*)>& script)
  {
    // EditProps blocks until the dialog closes, so the script must be in place before the call.
    WhenModal(script);
    Select()->EditProps(poMainFormCenter);
  }

  TvxSybaseSyntaxProvider Sybase;
};

TEST_F(SybaseDialog, LoadsModeAndRowLimit)
{
  Engine.SetSql(QStringLiteral("SELECT DISTINCT TOP 10 START AT 5 a FROM t"));
  // The comparison uses the engine's own rendering of the query, not the text set above, so only a
  // change made by the dialog shows up.
  const QString before = Sql();
  Edit([](QDialog* d) {
    ASSERT_NE(qobject_cast<TvxDaderPropsSbForm*>(d), nullptr);
    for (const char* name : {"rbDistinct", "rbTop", "cbStartingAt"})
      EXPECT_TRUE(Checked(d, name)) << name;
    EXPECT_EQ(Text(d, "eTop"), "10");
    EXPECT_EQ(Text(d, "eStartingAt"), "5");
    for (const char* name : {"eTop", "cbStartingAt", "eStartingAt"})
      EXPECT_TRUE(Enabled(d, name)) << name;
    // An empty result means that OK was accepted; refused input gives a non-empty one.
    EXPECT_EQ(PressOk(d), "");
  });
  EXPECT_EQ(Sql().toStdString(), before.toStdString());
  Engine.SetSql(QStringLiteral("SELECT FIRST a FROM t"));
  Edit([](QDialog* d) {
    // Two buttons are checked at once because the DISTINCT/ALL choice and the row limit are
    // separate radio groups.
    EXPECT_TRUE(Checked(d, "rbNone"));
    EXPECT_TRUE(Checked(d, "rbFirst"));
    for (const char* name : {"eTop", "cbStartingAt", "eStartingAt"})
      EXPECT_FALSE(Enabled(d, name)) << name;
    EXPECT_EQ(Text(d, "eTop"), "0");
    EXPECT_EQ(Text(d, "eStartingAt"), "0");
    // TOP enables its edit and START AT; START AT's edit waits for its box.
    Click(d, "rbTop");
    EXPECT_TRUE(Enabled(d, "eTop"));
    EXPECT_TRUE(Enabled(d, "cbStartingAt"));
    EXPECT_FALSE(Enabled(d, "eStartingAt"));
    Click(d, "cbStartingAt");
    EXPECT_TRUE(Enabled(d, "eStartingAt"));
    Click(d, "rbAllRecords");
    for (const char* name : {"eTop", "cbStartingAt", "eStartingAt"})
      EXPECT_FALSE(Enabled(d, name)) << name;
    EXPECT_EQ(PressOk(d), "");
  });
}

struct OptionCase {
  const char* sql;
  std::function<void(QDialog*)> act;
  const char* expected;
};

// Each case loads a query, changes it in the dialog and compares the whole statement, so a clause
// that is left behind also fails.
TEST_F(SybaseDialog, EveryOptionWritesItsClause)
{
  const OptionCase cases[] = {
      {"select top 10 a from t", [](QDialog* d) { Click(d, "rbAllRecords"); }, "Select a From t"},
      {"select first a from t",
       [](QDialog* d) {
         Click(d, "rbTop");
         Type(d, "eTop", "3");
       },
       "Select Top 3 a From t"},
      {"select top 10 start at 2 a from t",
       [](QDialog* d) {
         // Type replaces what the edit holds: 10 becomes 5, not 105. START AT 2 was loaded with
         // its box ticked, so the click below unticks it and the clause disappears.
         Type(d, "eTop", "5");
         Click(d, "cbStartingAt");
       },
       "Select Top 5 a From t"},
      {"select top 10 a from t",
       [](QDialog* d) {
         // The box comes first, because its edit stays disabled until it is ticked.
         Click(d, "cbStartingAt");
         Type(d, "eStartingAt", "4");
       },
       "Select Top 10 Start At 4 a From t"},
      {"select a from t", [](QDialog* d) { Click(d, "rbFirst"); }, "Select First a From t"},
      {"select distinct a from t", [](QDialog* d) { Click(d, "rbNone"); }, "Select a From t"},
      {"select a from t", [](QDialog* d) { Click(d, "rbAll"); }, "Select All a From t"},
  };
  for (const OptionCase& c : cases) {
    Engine.SetSql(QString::fromLatin1(c.sql));
    Edit([&](QDialog* d) {
      c.act(d);
      EXPECT_EQ(PressOk(d), "") << c.sql;
    });
    // simplified() folds line breaks and runs of spaces in the rendered SQL into single spaces, so
    // the expected text can be one line.
    EXPECT_EQ(Sql().simplified().toStdString(), std::string(c.expected)) << c.sql;
  }
}

TEST_F(SybaseDialog, CancelChangesNothing)
{
  Engine.SetSql(QStringLiteral("SELECT DISTINCT TOP 3 START AT 2 a FROM t"));
  const QString before = Sql();
  Edit([](QDialog* d) {
    Click(d, "rbAll");
    Click(d, "rbFirst");
    // Both radio groups were changed before this click, so a dialog that wrote its choices early
    // would be caught.
    QTest::mouseClick(static_cast<TvxRDPropertiesForm*>(d)->CancelButton(), Qt::LeftButton);
  });
  EXPECT_EQ(Sql().toStdString(), before.toStdString());
}

// A START AT that is no integer, or a TOP that does not parse, keeps the dialog open;
// an unticked START AT is not read.
TEST_F(SybaseDialog, StartAtAndTopMustRead)
{
  Engine.SetSql(QStringLiteral("SELECT TOP 2 a FROM t"));
  Edit([](QDialog* d) {
    Click(d, "cbStartingAt");
    Type(d, "eStartingAt", "x");
    EXPECT_NE(PressOk(d), "");
    // This click unticks the box while x stays in the edit. From here only TOP can cause a
    // refusal, which it does with ( and no longer does with 7.
    Click(d, "cbStartingAt");
    Type(d, "eTop", "(");
    EXPECT_NE(PressOk(d), "");
    Type(d, "eTop", "7");
    EXPECT_EQ(PressOk(d), "");
  });
  EXPECT_EQ(Sql().simplified().toStdString(), "Select Top 7 a From t");
}

} // namespace
} // namespace vx::test
