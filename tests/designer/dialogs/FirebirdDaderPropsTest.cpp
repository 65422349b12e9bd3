// The query-properties dialog of the Firebird dialect, opened through the component's
// edit path and driven with mouse and keyboard events.
#include "DialectPropsSupport.h"

#include "designer/frame/TVorlex.h"
#include "designer/pane/TVorlexWorkArea.h"
#include "designer/pane/TvxUnionSubDaderTabSheet.h"
#include "dialects/firebird/TvxFirebirdSyntaxProvider.h"
#include "dialects/firebird/gui/TvxDaderPropsFbForm.h"
#include "model/TvxSelectList.h"

namespace vx::test {
namespace {

class FirebirdDialog : public DialogTest {
public:
  FirebirdDialog() { Engine.SetSyntaxProvider(&Firebird); }

  void Edit(const std::function<void(QDialog*)>& script)
  {
    WhenModal(script);
    Select()->EditProps(poMainFormCenter);
  }

  TvxFirebirdSyntaxProvider Firebird;
};

// What the controls show for a clause, which are usable, and what saving them writes.
TEST_F(FirebirdDialog, LoadsShowsAndSavesFirstAndSkip)
{
  const struct {
    const char* sql;
    std::function<void(QDialog*)> act;
    const char* expected;
  } cases[] = {
      {"select first 10 skip 20 a from t",
       [](QDialog* d) {
         ASSERT_NE(qobject_cast<TvxDaderPropsFbForm*>(d), nullptr);
         EXPECT_TRUE(Checked(d, "cbFirst") && Checked(d, "cbSkip"));
         EXPECT_EQ(Text(d, "eFirst"), "10");
         EXPECT_EQ(Text(d, "eSkip"), "20");
       },
       "Select First 10 Skip 20 a From t"},
      {"select first 10 a from t",
       [](QDialog* d) {
         EXPECT_FALSE(Checked(d, "cbSkip"));
         EXPECT_TRUE(Enabled(d, "cbSkip"));
         EXPECT_FALSE(Enabled(d, "eSkip"));
         EXPECT_EQ(Text(d, "eSkip"), "0");
         Click(d, "cbSkip");
         Type(d, "eSkip", ":o + 1");
       },
       "Select First 10 Skip (:o + 1) a From t"},
      // Unticking FIRST disables SKIP and removes both.
      {"select first 1 skip 2 distinct a from t",
       [](QDialog* d) {
         Click(d, "cbFirst");
         for (const char* name : {"eFirst", "cbSkip", "eSkip"})
           EXPECT_FALSE(Enabled(d, name)) << name;
         Click(d, "rbNone");
       },
       "Select a From t"},
      {"select a from t",
       [](QDialog* d) {
         for (const char* name : {"eFirst", "cbSkip", "eSkip"})
           EXPECT_FALSE(Enabled(d, name)) << name;
         Click(d, "cbFirst");
         Type(d, "eFirst", "(2 * 3)");
       },
       "Select First (2 * 3) a From t"},
  };
  for (const auto& c : cases) {
    Engine.SetSql(c.sql);
    Edit([&](QDialog* d) {
      c.act(d);
      EXPECT_EQ(PressOk(d), "");
    });
    EXPECT_EQ(Sql().toStdString(), QString(c.expected).toStdString()) << c.sql;
  }
}

// Set every option, read them back on opening again; a text that is no count keeps the
// dialog open; Cancel changes nothing.
TEST_F(FirebirdDialog, EveryOptionRoundTripsAndCancelChangesNothing)
{
  Engine.SetSql(QStringLiteral("select a from t"));
  Edit([&](QDialog* d) {
    for (const char* name : {"rbAll", "cbFirst", "cbSkip"})
      Click(d, name);
    Type(d, "eFirst", "3");
    Type(d, "eSkip", "7");
    EXPECT_EQ(PressOk(d), "");
  });
  const QString saved = Sql();
  EXPECT_EQ(saved.toStdString(), "Select First 3 Skip 7 All a From t");
  Edit([&](QDialog* d) {
    EXPECT_TRUE(Checked(d, "rbAll") && Checked(d, "cbFirst") && Checked(d, "cbSkip"));
    EXPECT_EQ(Text(d, "eFirst"), "3");
    EXPECT_EQ(Text(d, "eSkip"), "7");
    Type(d, "eFirst", "not a count (");
    EXPECT_NE(PressOk(d), "");
    Click(d, "rbDistinct");
    Click(d, "cbSkip");
    QTest::mouseClick(static_cast<TvxRDPropertiesForm*>(d)->CancelButton(), Qt::LeftButton);
  });
  EXPECT_EQ(Sql(), saved);
}

} // namespace
} // namespace vx::test
