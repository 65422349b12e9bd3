// The query-properties dialog of the SQL Server dialects, opened through the
// component's edit path and driven with mouse and keyboard events.
#include "DialectPropsSupport.h"

#include "dialects/mssql/TvxMSSQLSyntaxProvider.h"
#include "dialects/mssql/gui/TvxDaderPropsMSForm.h"
#include "dialects/mssqlce/TvxMSSQLCESyntaxProvider.h"

#include <QComboBox>

namespace vx::test {
namespace {

class MSSQLDialog : public DialogTest {
public:
  MSSQLDialog() { Engine.SetSyntaxProvider(&MSSQL); }
  void Edit(const std::function<void(QDialog*)>& script)
  {
    WhenModal(script);
    Select()->EditProps(poMainFormCenter);
  }
  static void Choose(QDialog* d, const char* name, int index)
  {
    auto* list = Child<QComboBox>(d, name);
    list->setFocus();
    while (list->currentIndex() < index)
      QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex() > index)
      QTest::keyClick(list, Qt::Key_Up);
  }

  TvxMSSQLSyntaxProvider MSSQL;
};

// Every option set, saved, shown again on reopening; a cancelled change changes nothing.
TEST_F(MSSQLDialog, EveryOptionRoundTripsAndCancelChangesNothing)
{
  Engine.SetSql("select a from t group by a");
  Edit([](QDialog* d) {
    ASSERT_NE(qobject_cast<TvxDaderPropsMSForm*>(d), nullptr);
    EXPECT_FALSE(Enabled(d, "eTop"));
    for (const char* name :
         {"rbDistinct", "cbTop", "cbTopPercent", "cbTopWithTies", "cbInto", "cbGroupByAll"})
      Click(d, name);
    EXPECT_TRUE(Enabled(d, "eTop"));
    Type(d, "eTop", "10");
    Type(d, "eInto", "my table");
    Choose(d, "cbGroupByWith", 2);
    EXPECT_EQ(PressOk(d), "");
  });
  const QString expected =
      "Select Distinct Top 10 Percent With Ties a Into [my table] From t Group By All a With Rollup";
  EXPECT_EQ(Sql().toStdString(), expected.toStdString());

  Edit([](QDialog* d) {
    for (const char* name :
         {"rbDistinct", "cbTop", "cbTopPercent", "cbTopWithTies", "cbInto", "cbGroupByAll"})
      EXPECT_TRUE(Checked(d, name)) << name;
    EXPECT_EQ(Text(d, "eTop"), "10");
    EXPECT_EQ(Text(d, "eInto"), "[my table]");
    EXPECT_EQ(Child<QComboBox>(d, "cbGroupByWith")->currentIndex(), 2);
    for (const char* name : {"cbTop", "cbInto", "cbGroupByAll"})
      Click(d, name);
    Click(d, "rbAll");
    Choose(d, "cbGroupByWith", 1);
    QTest::mouseClick(static_cast<TvxRDPropertiesForm*>(d)->CancelButton(), Qt::LeftButton);
  });
  EXPECT_EQ(Sql().toStdString(), expected.toStdString());

  // Clearing the options takes the clauses away.
  Edit([](QDialog* d) {
    for (const char* name : {"cbTop", "cbInto", "cbGroupByAll", "rbNone"})
      Click(d, name);
    Choose(d, "cbGroupByWith", 1);
    EXPECT_EQ(PressOk(d), "");
  });
  EXPECT_EQ(Sql().toStdString(), std::string("Select a From t Group By a With Cube"));
}

// A TOP that is no expression keeps the dialog open rather than losing the count.
TEST_F(MSSQLDialog, TopMustBeAnExpression)
{
  Engine.SetSql("select a from t");
  Edit([](QDialog* d) {
    Click(d, "cbTop");
    Type(d, "eTop", "1 2");
    EXPECT_NE(PressOk(d), "");
    Type(d, "eTop", "5");
    EXPECT_EQ(PressOk(d), "");
  });
  EXPECT_EQ(Sql().toStdString(), std::string("Select Top 5 a From t"));
}

// With INTO denied the panel is hidden and OK drops the target the query had.
TEST_F(MSSQLDialog, DeniedIntoHidesThePanelAndDropsTheTarget)
{
  Engine.SetSql("select a into n from t");
  MSSQL.SetDenyIntoClause(true);
  Edit([](QDialog* d) {
    EXPECT_TRUE(static_cast<TvxDaderPropsMSForm*>(d)->IntoPanel()->isHidden());
    PressOk(d);
  });
  EXPECT_EQ(Sql().toStdString(), std::string("Select a From t"));
}

// Compact shares the dialog.
TEST_F(MSSQLDialog, CompactOpensTheSameDialog)
{
  TvxMSSQLCESyntaxProvider compact;
  Engine.SetSyntaxProvider(&compact);
  Engine.SetSql("select top 3 a from t");
  Edit([](QDialog* d) {
    EXPECT_NE(qobject_cast<TvxDaderPropsMSForm*>(d), nullptr);
    EXPECT_EQ(Text(d, "eTop"), "3");
    PressOk(d);
  });
  Engine.SetSyntaxProvider(&MSSQL);
}

} // namespace
} // namespace vx::test
