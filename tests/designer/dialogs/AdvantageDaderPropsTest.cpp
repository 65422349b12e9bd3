// The query-properties dialog of the Advantage dialect, opened through the designer's
// edit path and driven with mouse and keyboard events.
#include "DialectPropsSupport.h"

#include "dialects/advantage/TvxAdvantageSyntaxProvider.h"
#include "dialects/advantage/gui/TvxDaderPropsAdvantageForm.h"

namespace vx::test {
namespace {

// Opens the Advantage query-properties dialog on a parsed SELECT, drives it from a script and
// compares the query text afterwards. Edit arms the script and then starts the modal dialog, so
// each script has to close it, with OK or Cancel, before Edit can return. The tests cover loading,
// each option's clause, cancelling and refused input.
class AdvantageDialog : public DialogTest {
public:
  AdvantageDialog() { Engine.SetSyntaxProvider(&Advantage); }
  void Edit(const std::function<void(QDialog*)>& script)
  {
    WhenModal(script);
    Select()->EditProps(poMainFormCenter);
  }

  TvxAdvantageSyntaxProvider Advantage;
};

// Opening shows what the query has; OK without changes writes the same text.
TEST_F(AdvantageDialog, LoadsTheRowLimit)
{
  // The edit column names the field that must hold value. With no TOP in the query, eTop shows 0
  // and stays disabled.
  struct {
    const char* sql;
    const char* checked;
    const char* edit;
    const char* value;
    bool startEnabled;
  } cases[] = {
      {"SELECT DISTINCT TOP 5 START AT 11 a FROM t", "rbTop", "eTop", "5", true},
      {"SELECT TOP 25 PERCENT a FROM t", "rbTopPercent", "eTopPercent", "25", false},
      {"SELECT a FROM t", "rbAllRecords", "eTop", "0", false},
  };
  for (const auto& c : cases) {
    Engine.SetSql(QString::fromLatin1(c.sql));
    // Taken after parsing, so the comparison is with the engine's own formatting and not with the
    // spelling in the case.
    const QString before = Sql();
    Edit([&](QDialog* d) {
      ASSERT_NE(qobject_cast<TvxDaderPropsAdvantageForm*>(d), nullptr);
      EXPECT_TRUE(Checked(d, c.checked)) << c.sql;
      EXPECT_EQ(Text(d, c.edit), c.value) << c.sql;
      // The choice of row limit decides which fields are open: eTop and cbStartingAt go with
      // rbTop, eTopPercent with rbTopPercent.
      EXPECT_EQ(Enabled(d, "eTop"), std::string(c.checked) == "rbTop") << c.sql;
      EXPECT_EQ(Enabled(d, "cbStartingAt"), std::string(c.checked) == "rbTop") << c.sql;
      EXPECT_EQ(Enabled(d, "eStartingAt"), c.startEnabled) << c.sql;
      EXPECT_EQ(Enabled(d, "eTopPercent"), std::string(c.checked) == "rbTopPercent") << c.sql;
      if (c.startEnabled) {
        EXPECT_TRUE(Checked(d, "cbStartingAt"));
        EXPECT_EQ(Text(d, "eStartingAt"), "11");
      }
      // An empty result means OK was accepted; a refusal gives a non-empty one.
      EXPECT_EQ(PressOk(d), "");
    });
    EXPECT_EQ(Sql().toStdString(), before.toStdString());
  }
}

struct OptionCase {
  const char* sql;
  std::function<void(QDialog*)> act;
  const char* expected;
};

TEST_F(AdvantageDialog, EveryOptionWritesItsClause)
{
  const OptionCase cases[] = {
      {"select a from t",
       [](QDialog* d) {
         Click(d, "rbDistinct");
         Click(d, "rbTop");
         Type(d, "eTop", "5");
       },
       "Select Distinct Top 5 a From t"},
      {"select a from t",
       [](QDialog* d) {
         Click(d, "rbTop");
         Type(d, "eTop", "10");
         // The box comes first because eStartingAt is disabled until it is checked, and a disabled
         // field takes no keys.
         Click(d, "cbStartingAt");
         Type(d, "eStartingAt", "21");
       },
       "Select Top 10 Start At 21 a From t"},
      {"select top 10 start at 3 a from t",
       [](QDialog* d) {
         // Changing to a percentage also drops START AT 3, which goes only with a plain TOP.
         Click(d, "rbTopPercent");
         Type(d, "eTopPercent", "50");
       },
       "Select Top 50 Percent a From t"},
      {"select all top 10 percent a from t",
       [](QDialog* d) {
         // Two separate groups are reset: rbNone removes ALL, rbAllRecords removes the TOP clause.
         Click(d, "rbNone");
         Click(d, "rbAllRecords");
       },
       "Select a From t"},
      {"select a from t", [](QDialog* d) { Click(d, "rbAll"); }, "Select All a From t"},
  };
  for (const OptionCase& c : cases) {
    Engine.SetSql(QString::fromLatin1(c.sql));
    Edit([&](QDialog* d) {
      c.act(d);
      EXPECT_EQ(PressOk(d), "") << c.sql;
    });
    // simplified() folds line breaks and runs of spaces, so the expected texts do not depend on
    // layout.
    EXPECT_EQ(Sql().simplified().toStdString(), std::string(c.expected)) << c.sql;
  }
}

// Whatever is changed, Cancel leaves the query as it was.
TEST_F(AdvantageDialog, CancelChangesNothing)
{
  Engine.SetSql(QStringLiteral("SELECT DISTINCT TOP 3 START AT 2 a FROM t"));
  const QString before = Sql();
  Edit([](QDialog* d) {
    // Both radio groups are changed, so a cancel that still saved either would show in the text.
    Click(d, "rbAll");
    Click(d, "rbTopPercent");
    QTest::mouseClick(static_cast<TvxRDPropertiesForm*>(d)->CancelButton(), Qt::LeftButton);
  });
  EXPECT_EQ(Sql().toStdString(), before.toStdString());
}

// A count that does not parse, or a START AT that is no whole number, keeps the dialog open.
TEST_F(AdvantageDialog, BadNumbersKeepTheDialogOpen)
{
  Engine.SetSql(QStringLiteral("SELECT a FROM t"));
  Edit([](QDialog* d) {
    Click(d, "rbTop");
    Type(d, "eTop", "(");
    EXPECT_NE(PressOk(d), "");
    // The count is made valid first, so that the next refusal can come only from START AT.
    Type(d, "eTop", "7");
    Click(d, "cbStartingAt");
    Type(d, "eStartingAt", "x");
    EXPECT_NE(PressOk(d), "");
    Type(d, "eStartingAt", "4");
    EXPECT_EQ(PressOk(d), "");
  });
  // Neither refused value left a trace; only the final 7 and 4 are written.
  EXPECT_EQ(Sql().simplified().toStdString(), "Select Top 7 Start At 4 a From t");
}

} // namespace
} // namespace vx::test
