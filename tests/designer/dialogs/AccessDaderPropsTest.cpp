// The query-properties dialog of the MS Access dialect, opened through the
// component's edit path and driven with mouse and keyboard events.
#include "DialectPropsSupport.h"

#include "dialects/access/TvxMSAccessSyntaxProvider.h"
#include "dialects/access/gui/TvxDaderPropsAccessForm.h"

namespace vx::test {
namespace {

class AccessDialog : public DialogTest {
public:
  AccessDialog() { Engine.SetSyntaxProvider(&Access); }
  // Opens the first SELECT's properties as the designer does and runs script in the dialog.
  void Edit(const std::function<void(QDialog*)>& script)
  {
    WhenModal(script);
    Select()->EditProps(poMainFormCenter);
  }

  TvxMSAccessSyntaxProvider Access;
};

// Opening shows what the query has; OK without changes writes the same text.
TEST_F(AccessDialog, LoadsModeTopAndInto)
{
  Engine.SetSql(QStringLiteral("SELECT DISTINCTROW TOP 10 PERCENT a INTO x FROM t"));
  const QString before = Sql();
  Edit([](QDialog* d) {
    ASSERT_NE(qobject_cast<TvxDaderPropsAccessForm*>(d), nullptr);
    for (const char* name : {"rbDistinctRow", "cbTop", "cbTopPercent", "cbInto"})
      EXPECT_TRUE(Checked(d, name)) << name;
    EXPECT_EQ(Text(d, "eTop"), "10");
    EXPECT_EQ(Text(d, "eInto"), "x");
    EXPECT_EQ(PressOk(d), "");
  });
  EXPECT_EQ(Sql().toStdString(), before.toStdString());
  EXPECT_EQ(before.simplified().toStdString(), "Select DistinctRow Top 10 Percent a Into x From t");
}

struct OptionCase {
  const char* sql;
  std::function<void(QDialog*)> act;
  const char* expected;
};

TEST_F(AccessDialog, EveryOptionWritesItsClause)
{
  const OptionCase cases[] = {
      {"select a from t",
       [](QDialog* d) {
         EXPECT_FALSE(Enabled(d, "eTop"));
         EXPECT_FALSE(Enabled(d, "cbTopPercent"));
         EXPECT_FALSE(Enabled(d, "eInto"));
         for (const char* name : {"rbDistinct", "cbTop", "cbInto"})
           Click(d, name);
         Type(d, "eTop", "5");
         Type(d, "eInto", "Order Details");
       },
       "Select Distinct Top 5 a Into [Order Details] From t"},
      {"select top 10 a from t", [](QDialog* d) { Click(d, "cbTopPercent"); },
       "Select Top 10 Percent a From t"},
      {"select top 10 percent a from t", [](QDialog* d) { Click(d, "cbTop"); }, "Select a From t"},
      {"select distinctrow a into x from t",
       [](QDialog* d) {
         Click(d, "rbNone");
         Click(d, "cbInto");
       },
       "Select a From t"},
      {"select a from t", [](QDialog* d) { Click(d, "rbDistinctRow"); }, "Select DistinctRow a From t"},
      {"select a from t", [](QDialog* d) { Click(d, "rbAll"); }, "Select All a From t"},
  };
  for (const OptionCase& c : cases) {
    Engine.SetSql(QString::fromLatin1(c.sql));
    Edit([&](QDialog* d) {
      c.act(d);
      EXPECT_EQ(PressOk(d), "") << c.sql;
    });
    EXPECT_EQ(Sql().simplified().toStdString(), std::string(c.expected)) << c.sql;
  }
}

// Whatever is changed, Cancel leaves the query as it was.
TEST_F(AccessDialog, CancelChangesNothing)
{
  Engine.SetSql(QStringLiteral("SELECT DISTINCT TOP 3 a INTO x FROM t"));
  const QString before = Sql();
  Edit([](QDialog* d) {
    for (const char* name : {"rbAll", "cbTop", "cbInto"})
      Click(d, name);
    QTest::mouseClick(static_cast<TvxRDPropertiesForm*>(d)->CancelButton(), Qt::LeftButton);
  });
  EXPECT_EQ(Sql().toStdString(), before.toStdString());
}

// A TOP that does not parse keeps the dialog open rather than writing a bare TOP.
TEST_F(AccessDialog, TopNeedsARowCount)
{
  Engine.SetSql(QStringLiteral("SELECT a FROM t"));
  Edit([](QDialog* d) {
    Click(d, "cbTop");
    Type(d, "eTop", "(");
    EXPECT_NE(PressOk(d), "");
    Type(d, "eTop", "7");
    EXPECT_EQ(PressOk(d), "");
  });
  EXPECT_EQ(Sql().simplified().toStdString(), "Select Top 7 a From t");
}

// Where the dialect denies INTO the panel is hidden, the dialog lower, and saving
// drops the target.
TEST_F(AccessDialog, DenyIntoHidesThePanel)
{
  Engine.SetSql(QStringLiteral("SELECT a INTO x FROM t"));
  int withInto = 0, intoHeight = 0;
  Edit([&](QDialog* d) {
    withInto = d->height();
    intoHeight = static_cast<TvxDaderPropsAccessForm*>(d)->IntoPanel()->height();
    QTest::mouseClick(static_cast<TvxRDPropertiesForm*>(d)->CancelButton(), Qt::LeftButton);
  });
  Access.SetDenyIntoClause(true);
  Edit([&](QDialog* d) {
    EXPECT_TRUE(static_cast<TvxDaderPropsAccessForm*>(d)->IntoPanel()->isHidden());
    EXPECT_EQ(d->height(), withInto - intoHeight);
    EXPECT_EQ(PressOk(d), "");
  });
  EXPECT_EQ(Sql().simplified().toStdString(), "Select a From t");
}

} // namespace
} // namespace vx::test
