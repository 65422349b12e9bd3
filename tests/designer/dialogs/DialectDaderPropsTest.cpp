// The query-properties dialogs of the MySQL, PostgreSQL and SQLite dialects, opened
// through the component's edit path and driven with mouse and keyboard events.
#include "DialectPropsSupport.h"

#include "designer/frame/TVorlex.h"
#include "designer/pane/TVorlexWorkArea.h"
#include "designer/pane/TvxUnionSubDaderTabSheet.h"
#include "dialects/access/TvxMSAccessSyntaxProvider.h"
#include "dialects/mssql/TvxMSSQLSyntaxProvider.h"
#include "dialects/mssqlce/TvxMSSQLCESyntaxProvider.h"
#include "dialects/mysql/TvxMYSQLSyntaxProvider.h"
#include "dialects/mysql/gui/TvxDaderPropsMYForm.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"
#include "dialects/postgresql/gui/TvxDaderPropsPgForm.h"
#include "dialects/sqlite/TvxSQLiteSyntaxProvider.h"
#include "dialects/sqlite/gui/TvxDaderPropsSQLiteForm.h"
#include "dialects/sybase/TvxSybaseSyntaxProvider.h"
#include "dialects/teradata/TvxTeradataSyntaxProvider.h"
#include "dialects/teradata/gui/TvxDaderPropsTeradataForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace vx::test {
namespace {

// Every check box, radio button and edit of a dialog with its state, by name.
QStringList Snapshot(QWidget* dialog)
{
  // Entries have the form "cbLimit=on" or "eLimit=10", which makes two openings of a dialog
  // comparable as plain lists.
  QStringList state;
  // The search also finds push buttons such as OK, so the casts keep just the kinds that hold a
  // state.
  for (auto* button : dialog->findChildren<QAbstractButton*>())
    if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
      state << button->objectName() + (button->isChecked() ? QStringLiteral("=on") : QStringLiteral("=off"));
  // An edit without an object name is left out, because its entry could not be told from that of
  // another one.
  for (auto* edit : dialog->findChildren<QLineEdit*>())
    if (!edit->objectName().isEmpty())
      state << edit->objectName() + QLatin1Char('=') + edit->text();
  // Sorting makes the result independent of the order in which the widgets are found.
  state.sort();
  return state;
}

// The providers are members, and the test framework builds a new fixture for each test, so a
// server version or a denied INTO set in one test does not reach the next. A test must pick its
// provider before it calls SetSql.
class DialectDialogs : public DialogTest {
public:
  // Opens the first SELECT's properties as the designer does and runs script in the dialog.
  void Edit(const std::function<void(QDialog*)>& script)
  {
    // Queued ahead of EditProps, which blocks until the dialog closes. Scripts may therefore
    // capture the test's locals by reference.
    WhenModal(script);
    Select()->EditProps(poMainFormCenter);
  }

  // Sets every option through script, saves, and checks the SQL; opening again shows
  // every control as it was left; changing it all and cancelling changes nothing.
  void RoundTrip(const QString& sql, const std::function<void(QDialog*)>& script, const QString& expected)
  {
    Engine.SetSql(sql);
    QStringList set, reopened;
    // The snapshot is taken after the script and before OK, while the dialog is still open and
    // holds exactly what is about to be saved.
    Edit([&](QDialog* d) {
      script(d);
      set = Snapshot(d);
      EXPECT_EQ(PressOk(d), "");
    });
    EXPECT_EQ(Sql().toStdString(), QString(expected).toStdString());
    // There is no SetSql between the two openings, so the controls are now filled from what the
    // first dialog saved in the model.
    Edit([&](QDialog* d) {
      reopened = Snapshot(d);
      // The enabled state is asked again for each box, since a click on one can disable others
      // further on. The temporary Latin-1 name lives until the end of the full expression, long
      // enough for Click.
      for (auto* button : d->findChildren<QCheckBox*>())
        if (button->isEnabled())
          Click(d, button->objectName().toLatin1().constData());
      // Every dialog passed through here needs an rbAll button. Where the mode is All already, the
      // click changes nothing and the check boxes carry the test.
      Click(d, "rbAll");
      QTest::mouseClick(static_cast<TvxRDPropertiesForm*>(d)->CancelButton(), Qt::LeftButton);
    });
    EXPECT_EQ(reopened, set);
    EXPECT_EQ(Sql().toStdString(), QString(expected).toStdString());
  }

  TvxMYSQLSyntaxProvider MySQL;
  TvxPGSQLSyntaxProvider PostgreSQL;
  TvxSQLiteSyntaxProvider SQLite;
  TvxTeradataSyntaxProvider Teradata;
};

TEST_F(DialectDialogs, MySQLEveryOptionRoundTrips)
{
  Engine.SetSyntaxProvider(&MySQL);
  // Edits the script does not type into keep the dialog's defaults, and these are written too: the
  // escape text is two backslashes and the line end is a backslash and an n. The quote in the file
  // name comes out doubled, as it''s. The query has a GROUP BY for With Rollup to attach to.
  RoundTrip(
      "select a from t group by a",
      [](QDialog* d) {
        ASSERT_NE(qobject_cast<TvxDaderPropsMYForm*>(d), nullptr);
        // The order matters: a box that enables others comes before them, as a click on a disabled
        // control does nothing. So cbLimit precedes cbOffset, cbLock precedes its share-mode
        // button, and cbInto precedes the field and line options.
        for (const char* name : {"rbDistinct",     "cbGroupByWithRollup", "cbLimit",         "cbOffset",
                                 "cbLock",         "rbLockInShareMode",   "cbInto",          "cbFTerminated",
                                 "cbFEnclosed",    "cbFEnclosedOpt",      "cbFEscaped",      "cbRStarting",
                                 "cbRTerminated",  "cbHighPriority",      "cbStraightJoin",  "cbBigResult",
                                 "cbBufferResult", "cbSmallResult",       "cbCalcFoundRows", "cbCacheOp",
                                 "rbNoCache"})
          Click(d, name);
        // Typing comes after the clicks because the edits become usable through their boxes. Type
        // replaces the whole text, so "," takes the place of the default in eFTerm.
        Type(d, "eLimit", "10");
        Type(d, "eOffset", "5");
        Type(d, "eFileName", "/tmp/it's.txt");
        Type(d, "eFTerm", ",");
        Type(d, "eFEnc", "\"");
        Type(d, "eRStart", "> ");
      },
      "Select Distinct High_Priority Straight_Join SQL_Small_Result SQL_Big_Result SQL_Buffer_Result "
      "SQL_No_Cache SQL_Calc_Found_Rows a Into Outfile '/tmp/it''s.txt' Fields Terminated By ',' Optionally "
      "Enclosed By '\"' Escaped By '\\\\' Lines Starting By '> ' Terminated By '\\n' From t Group By a With "
      "Rollup Limit 10 Offset 5 Lock In Share Mode");
}

TEST_F(DialectDialogs, MySQLLoadsAndSavesTheClausesAsTheyWereWritten)
{
  Engine.SetSyntaxProvider(&MySQL);
  // An empty act means open and press OK. "limit 5, 10" is offset 5 and count 10: it keeps the
  // comma form as long as both parts stay, and clearing the offset leaves Limit 10. An offset
  // added in the dialog is written with the Offset keyword. In the double-quoted case the content
  // is x"y'z, and just its single quote is doubled on writing.
  const struct {
    const char* sql;
    std::function<void(QDialog*)> act;
    const char* expected;
  } cases[] = {
      {"select distinctrow a from t", {}, "Select Distinct a From t"},
      {"select sql_cache sql_no_cache a from t", {}, "Select SQL_Cache a From t"},
      {"select a from t limit 5, 10", {}, "Select a From t Limit 5, 10"},
      {"select a from t limit 5, 10", [](QDialog* d) { Click(d, "cbOffset"); }, "Select a From t Limit 10"},
      {"select a from t limit 10",
       [](QDialog* d) {
         Click(d, "cbOffset");
         Type(d, "eOffset", "5");
       },
       "Select a From t Limit 10 Offset 5"},
      {"select a into dumpfile '/tmp/x' from t",
       [](QDialog* d) {
         // With DUMPFILE the field options are disabled although the INTO clause is present, so a
         // ticked cbInto alone does not enable them.
         EXPECT_EQ(Text(d, "eFileName"), "/tmp/x");
         EXPECT_TRUE(Checked(d, "rbDumpFile"));
         EXPECT_FALSE(Enabled(d, "cbFTerminated"));
       },
       "Select a Into Dumpfile '/tmp/x' From t"},
      // A double-quoted text loses its own quotes, not its meaning.
      {"select a into outfile \"x\"\"y'z\" from t", {}, "Select a Into Outfile 'x\"y''z' From t"},
      // Without ENCLOSED BY, OPTIONALLY is kept as a flag but not written.
      {"select a into outfile 'f' from t",
       [](QDialog* d) {
         // The first click makes the clause present, the second sets the optional flag, and the
         // third takes the clause away again while the flag stays set.
         Click(d, "cbFEnclosed");
         Click(d, "cbFEnclosedOpt");
         Click(d, "cbFEnclosed");
       },
       "Select a Into Outfile 'f' From t"},
      {"select a from t for update", [](QDialog* d) { Click(d, "cbLock"); }, "Select a From t"},
  };
  for (const auto& c : cases) {
    Engine.SetSql(c.sql);
    Edit([&](QDialog* d) {
      // Calling an empty std::function would throw, hence the test.
      if (c.act)
        c.act(d);
      PressOk(d);
    });
    EXPECT_EQ(Sql().toStdString(), QString(c.expected).toStdString()) << c.sql;
  }
}

TEST_F(DialectDialogs, MySQLInitialStateAndWhatIsDisabled)
{
  Engine.SetSyntaxProvider(&MySQL);
  Engine.SetSql("select a from t");
  Edit([](QDialog* d) {
    EXPECT_FALSE(Checked(d, "cbInto"));
    // Defaults are filled in even though the clause is absent, so ticking cbInto starts from a
    // usable name.
    EXPECT_EQ(Text(d, "eFileName"), "filename.dat");
    EXPECT_TRUE(Checked(d, "rbOutFile"));
    // One or more dependents of each unticked owner are listed: INTO, LOCK, LIMIT and the cache
    // option. The name is streamed so that a failure tells which control was wrong.
    for (const char* name : {"cbFTerminated", "cbFEnclosed", "cbFEscaped", "cbRStarting", "cbRTerminated",
                             "eFileName", "rbOutFile", "rbLockForUpdate", "eLimit", "cbOffset", "rbCache"})
      EXPECT_FALSE(Enabled(d, name)) << name;
    // These are C++ literals: the edit shows a backslash followed by a letter, two characters, and
    // not a real tab or line break.
    EXPECT_EQ(Text(d, "eFTerm"), "\\t");
    EXPECT_EQ(Text(d, "eFEsc"), "\\\\");
    EXPECT_EQ(Text(d, "eRTerm"), "\\n");
    // The radio button is preselected although it is disabled until cbLock is ticked, so ticking
    // that box already names a lock mode.
    EXPECT_TRUE(Checked(d, "rbLockForUpdate"));
    EXPECT_TRUE(Enabled(d, "cbCalcFoundRows"));
  });
  // Found rows are counted from 4.0 on; the box still keeps its state.
  MySQL.SetServerVersionInt(40000);
  Engine.SetSql("select sql_calc_found_rows a from t");
  Edit([](QDialog* d) {
    EXPECT_FALSE(Enabled(d, "cbCalcFoundRows"));
    EXPECT_TRUE(Checked(d, "cbCalcFoundRows"));
    // OK writes the option from the box's tick, not from its enabled state, so a clause the user
    // could not edit survives.
    PressOk(d);
  });
  EXPECT_EQ(Sql().toStdString(), QString("Select SQL_Calc_Found_Rows a From t").toStdString());

  // Without INTO in the dialect the page is gone and OK drops the clause.
  Engine.SetSql("select a into outfile 'f' from t");
  // Set after SetSql, so the statement has been read with its INTO clause and the dialog meets a
  // model that still holds one.
  MySQL.SetDenyIntoClause(true);
  Edit([](QDialog* d) {
    auto* form = static_cast<TvxDaderPropsMYForm*>(d);
    // The page object still exists and can be asked for; it just has no tab, for which indexOf
    // gives -1.
    EXPECT_EQ(form->Pages()->indexOf(form->IntoPage()), -1);
    EXPECT_EQ(form->Pages()->count(), 2);
    PressOk(d);
  });
  EXPECT_EQ(Sql().toStdString(), QString("Select a From t").toStdString());
}

TEST_F(DialectDialogs, RowCountsAreCheckedOnlyWhereTheyAreSaved)
{
  // Each row names the box to tick, the edit it governs, a bad text and the exact message. -1 is
  // an integer and so gets the row-count message, while 99999999999 is beyond a 32-bit int and is
  // reported like a text that is no number. The SQLite row starts with a limit because its offset
  // box is disabled without one.
  const struct {
    TvxBaseSyntaxProvider* dialect;
    const char* sql;
    const char* box;
    const char* edit;
    const char* text;
    const char* message;
  } cases[] = {
      {&MySQL, "select a from t", "cbLimit", "eLimit", "", "'' is not a valid integer value"},
      {&MySQL, "select a from t", "cbLimit", "eLimit", "ten", "'ten' is not a valid integer value"},
      {&PostgreSQL, "select a from t", "cbOffset", "eOffset", "-1",
       "'-1' is not a valid number of rows: it must not be negative"},
      {&PostgreSQL, "select a from t", "cbLimit", "eLimit", "99999999999",
       "'99999999999' is not a valid integer value"},
      {&SQLite, "select a from t limit 10", "cbOffset", "eOffset", "", "'' is not a valid integer value"},
  };
  for (const auto& c : cases) {
    Engine.SetSyntaxProvider(c.dialect);
    Engine.SetSql(c.sql);
    const QString before = Sql();
    // Both results are carried out of the script and checked after the dialog has closed.
    bool stayedOpen = false;
    QString message;
    Edit([&](QDialog* d) {
      SetBox(d, c.box, true);
      Type(d, c.edit, c.text);
      message = PressOk(d);
      // Has to be read before the second OK, which closes the dialog. The message box is gone by
      // now, so this tells whether the dialog itself survived the bad value.
      stayedOpen = d->isVisible();
      // Cleared, the box's edit is not looked at.
      SetBox(d, c.box, false);
      // The SQLite row was loaded with a limit, which must go as well to reach the common expected
      // SQL. It is cleared after the offset, because clearing it disables the offset box. In the
      // PostgreSQL row the limit is clear already and SetBox does nothing.
      if (QString(c.box) == "cbOffset")
        SetBox(d, "cbLimit", false);
      EXPECT_EQ(PressOk(d), "");
      EXPECT_FALSE(d->isVisible());
    });
    EXPECT_EQ(message, c.message) << c.sql << " " << c.text;
    EXPECT_TRUE(stayedOpen);
    // Every row ends in the same SQL, since the script clears whatever it ticked; the SQL from
    // before the edit is printed to tell the rows apart.
    EXPECT_EQ(Sql().toStdString(), QString("Select a From t").toStdString()) << before.toStdString();
  }
}

TEST_F(DialectDialogs, PostgreSQLEveryOptionRoundTrips)
{
  Engine.SetSyntaxProvider(&PostgreSQL);
  RoundTrip(
      "select a from t",
      [](QDialog* d) {
        ASSERT_NE(qobject_cast<TvxDaderPropsPgForm*>(d), nullptr);
        // checkIntoClause comes before checkTemporary, which belongs to the clause it switches on.
        for (const char* name : {"rbDistinct", "cbLimit", "cbOffset", "checkIntoClause", "checkTemporary"})
          Click(d, name);
        Type(d, "eLimit", "10");
        Type(d, "eOffset", "5");
        // The name is typed as SQL, with its schema and quotes, and appears unchanged in the
        // expected text.
        Type(d, "editTableName", "public.\"New T\"");
      },
      "Select Distinct a Into Temporary Table public.\"New T\" From t Limit 10 Offset 5");
}

TEST_F(DialectDialogs, PostgreSQLIntoAndLimitCases)
{
  Engine.SetSyntaxProvider(&PostgreSQL);
  // TEMP without TABLE is accepted on reading and written back as Temporary Table, as the expected
  // SQL further down shows.
  Engine.SetSql("select a into temp t2 from t limit 10");
  Edit([](QDialog* d) {
    EXPECT_TRUE(Checked(d, "checkIntoClause") && Checked(d, "checkTemporary"));
    EXPECT_EQ(Text(d, "editTableName"), "t2");
    EXPECT_TRUE(Checked(d, "cbLimit"));
    EXPECT_EQ(Text(d, "eLimit"), "10");
    EXPECT_FALSE(Checked(d, "cbOffset"));
    EXPECT_FALSE(Enabled(d, "eOffset"));
    // An absent offset is shown as 0 here, whereas the SQLite dialog shows an empty edit.
    EXPECT_EQ(Text(d, "eOffset"), "0");
    // An empty table name is refused.
    Type(d, "editTableName", "");
    // The refused name leaves the dialog open, so the script can put the old one back and go on to
    // the limit controls.
    EXPECT_EQ(PressOk(d), "INTO TABLE: Invalid object name");
    EXPECT_TRUE(d->isVisible());
    Type(d, "editTableName", "t2");
    // The offset box does not depend on the limit box in this dialect: with the limit cleared, an
    // offset alone is saved as Offset 1.
    Click(d, "cbLimit");
    Click(d, "cbOffset");
    Type(d, "eOffset", "1");
    PressOk(d);
  });
  EXPECT_EQ(Sql().toStdString(), QString("Select a Into Temporary Table t2 From t Offset 1").toStdString());

  // Without INTO in the dialect the panel is hidden, the dialog lower and the clause dropped.
  int withInto = 0, intoHeight = 0;
  // This opening just measures. The script leaves the dialog open and WhenModal rejects it, so the
  // model keeps its INTO clause for the next step.
  Edit([&](QDialog* d) {
    withInto = d->height();
    intoHeight = static_cast<TvxDaderPropsPgForm*>(d)->IntoPanel()->height();
  });
  // The clause is already in the model, so the next opening shows both effects: the panel is
  // hidden and OK removes the clause.
  PostgreSQL.SetDenyIntoClause(true);
  Edit([&](QDialog* d) {
    EXPECT_TRUE(static_cast<TvxDaderPropsPgForm*>(d)->IntoPanel()->isHidden());
    // The height must shrink by exactly that of the panel; a smaller loss would leave an empty
    // strip, a larger one would cut into the other controls.
    EXPECT_EQ(d->height(), withInto - intoHeight);
    PressOk(d);
  });
  EXPECT_EQ(Sql().toStdString(), QString("Select a From t Offset 1").toStdString());
}

TEST_F(DialectDialogs, SQLiteEveryOptionRoundTrips)
{
  Engine.SetSyntaxProvider(&SQLite);
  RoundTrip(
      "select a from t",
      [](QDialog* d) {
        ASSERT_NE(qobject_cast<TvxDaderPropsSQLiteForm*>(d), nullptr);
        // The offset box needs a ticked limit, which is why cbLimit comes before cbOffset in the
        // loop below.
        EXPECT_FALSE(Enabled(d, "cbOffset"));
        for (const char* name : {"rbAll", "cbLimit", "cbOffset"})
          Click(d, name);
        Type(d, "eLimit", "10");
        Type(d, "eOffset", "5");
      },
      "Select All a From t Limit 10 Offset 5");
}

TEST_F(DialectDialogs, SQLiteLimitKeepsItsForm)
{
  Engine.SetSyntaxProvider(&SQLite);
  // The comma form puts the offset first, so "limit 5, 10" loads 10 into eLimit and 5 into
  // eOffset. Typing 7 as the offset gives Limit 7, 10, while an offset added to a plain limit is
  // written with the Offset keyword.
  const struct {
    const char* sql;
    std::function<void(QDialog*)> act;
    const char* expected;
  } cases[] = {
      {"select a from t limit 5, 10",
       [](QDialog* d) {
         EXPECT_TRUE(Checked(d, "cbLimit") && Checked(d, "cbOffset"));
         EXPECT_EQ(Text(d, "eLimit"), "10");
         EXPECT_EQ(Text(d, "eOffset"), "5");
       },
       "Select a From t Limit 5, 10"},
      {"select a from t limit 5, 10", [](QDialog* d) { Type(d, "eOffset", "7"); },
       "Select a From t Limit 7, 10"},
      {"select a from t limit 10",
       [](QDialog* d) {
         EXPECT_FALSE(Checked(d, "cbOffset"));
         // No offset in the query shows as an empty edit, so a value has to be typed after ticking
         // the box or OK would refuse it.
         EXPECT_EQ(Text(d, "eOffset"), "");
         Click(d, "cbOffset");
         Type(d, "eOffset", "5");
       },
       "Select a From t Limit 10 Offset 5"},
      {"select a from t limit 10 offset 5", [](QDialog* d) { Click(d, "cbOffset"); },
       "Select a From t Limit 10"},
      {"select a from t limit 10 offset 5",
       [](QDialog* d) {
         // Clearing the limit disables both offset controls and drops the offset with it, though
         // its box was ticked on loading.
         Click(d, "cbLimit");
         EXPECT_FALSE(Enabled(d, "cbOffset"));
         EXPECT_FALSE(Enabled(d, "eOffset"));
       },
       "Select a From t"},
  };
  for (const auto& c : cases) {
    Engine.SetSql(c.sql);
    Edit([&](QDialog* d) {
      c.act(d);
      PressOk(d);
    });
    EXPECT_EQ(Sql().toStdString(), QString(c.expected).toStdString()) << c.sql;
  }
}

TEST_F(DialectDialogs, TeradataEveryOptionRoundTrips)
{
  Engine.SetSyntaxProvider(&Teradata);
  // The source uses the short form SEL, which is written back as Select.
  RoundTrip(
      "sel a from t group by a",
      [](QDialog* d) {
        ASSERT_NE(qobject_cast<TvxDaderPropsTeradataForm*>(d), nullptr);
        EXPECT_EQ(d->windowTitle(), "Dader Properties");
        EXPECT_FALSE(Enabled(d, "eTop"));
        // cbTop comes before the two boxes that refine it. The rollup button turns the existing
        // "group by a" into Group By Rollup(a), which is why the query needs a grouping.
        for (const char* name : {"rbAll", "cbTop", "cbTopPercent", "cbTopWithTies", "radioGroupByRollup"})
          Click(d, name);
        // TOP takes an expression in this dialect, so the sum is stored and written as typed and
        // not reduced to 10.
        Type(d, "eTop", "5 + 5");
      },
      "Select All Top 5 + 5 Percent With Ties a From t Group By Rollup(a)");
}

TEST_F(DialectDialogs, TeradataTopFollowsTheModeAndItsForm)
{
  Engine.SetSyntaxProvider(&Teradata);
  const struct {
    const char* sql;
    std::function<void(QDialog*)> act;
    const char* expected;
  } cases[] = {
      // DISTINCT shows TOP ticked but unusable, and OK drops it.
      {"select distinct top 3 a from b",
       [](QDialog* d) {
         // The box mirrors the model even where the mode forbids the clause; the disabled state
         // tells that it will not be saved.
         EXPECT_TRUE(Checked(d, "rbDistinct") && Checked(d, "cbTop"));
         EXPECT_FALSE(Enabled(d, "cbTop"));
         EXPECT_FALSE(Enabled(d, "eTop") || Enabled(d, "cbTopPercent") || Enabled(d, "cbTopWithTies"));
       },
       "Select Distinct a From b"},
      {"select top 10 percent with ties a from b",
       [](QDialog* d) {
         EXPECT_TRUE(Checked(d, "cbTop") && Checked(d, "cbTopPercent") && Checked(d, "cbTopWithTies"));
         EXPECT_EQ(Text(d, "eTop"), "10");
         EXPECT_TRUE(Enabled(d, "eTop"));
         // Going to DISTINCT and back disables and enables the TOP controls without clearing them,
         // so 10 and Percent survive. Just the last click, on With Ties, changes the result.
         Click(d, "rbDistinct");
         EXPECT_FALSE(Enabled(d, "cbTop") || Enabled(d, "eTop"));
         Click(d, "rbNone");
         EXPECT_TRUE(Enabled(d, "cbTop") && Enabled(d, "eTop"));
         Click(d, "cbTopWithTies");
       },
       "Select Top 10 Percent a From b"},
      {"select top 10 a from b",
       [](QDialog* d) {
         Click(d, "cbTopPercent");
         Type(d, "eTop", "20");
       },
       "Select Top 20 Percent a From b"},
      {"select a from b group by rollup (a)",
       [](QDialog* d) {
         EXPECT_TRUE(Checked(d, "radioGroupByRollup"));
         // Leaving rollup keeps the grouping column and removes the wrapper alone, giving Group By
         // a.
         Click(d, "radioGroupByNone");
       },
       "Select a From b Group By a"},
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

// A TOP count that is no expression keeps the dialog open; Cancel then closes it unchanged.
TEST_F(DialectDialogs, TeradataBadTopKeepsTheDialogOpen)
{
  Engine.SetSyntaxProvider(&Teradata);
  Engine.SetSql("select top 2 a from b");
  Edit([&](QDialog* d) {
    Type(d, "eTop", "1 +");
    // The message is not compared word for word; a non-empty one is enough to show that the
    // unfinished expression was refused.
    EXPECT_NE(PressOk(d), "");
    EXPECT_TRUE(d->isVisible());
    // Cancel is pressed explicitly so that the button itself is tested, rather than the reject
    // that WhenModal falls back on.
    QTest::mouseClick(static_cast<TvxRDPropertiesForm*>(d)->CancelButton(), Qt::LeftButton);
  });
  EXPECT_EQ(Sql().toStdString(), std::string("Select Top 2 a From b"));
}

// The designer opens each dialect's own dialog on a double click in the design pane.
TEST(DialectDialogsInTheDesigner, DoubleClickOnThePaneOpensTheDialectsDialog)
{
  // The providers live outside the loop and so outlast each designer window that points to one of
  // them.
  TvxMYSQLSyntaxProvider mysql;
  TvxPGSQLSyntaxProvider pg;
  TvxSQLiteSyntaxProvider sqlite;
  TvxMSAccessSyntaxProvider access;
  TvxTeradataSyntaxProvider teradata;
  TvxMSSQLSyntaxProvider mssql;
  TvxMSSQLCESyntaxProvider mssqlce;
  TvxSybaseSyntaxProvider sybase;
  // The form is compared by its full class name with the namespace. The mssql and mssqlce
  // providers share one form, so these two rows differ in the dialect alone.
  const struct {
    TvxBaseSyntaxProvider* dialect;
    const char* form;
    const char* expected;
  } cases[] = {{&mysql, "vx::TvxDaderPropsMYForm", "Select All a From t"},
               {&pg, "vx::TvxDaderPropsPgForm", "Select All a From t"},
               {&sqlite, "vx::TvxDaderPropsSQLiteForm", "Select All a From t"},
               {&access, "vx::TvxDaderPropsAccessForm", "Select All a From t"},
               {&teradata, "vx::TvxDaderPropsTeradataForm", "Select All a From t"},
               {&mssql, "vx::TvxDaderPropsMSForm", "Select All a From t"},
               {&mssqlce, "vx::TvxDaderPropsMSForm", "Select All a From t"},
               {&sybase, "vx::TvxDaderPropsSbForm", "Select All a From t"}};
  for (const auto& c : cases) {
    // A new window for each row, so no page, selection or SQL is carried over from the previous
    // dialect.
    TVorlex vorlex;
    vorlex.Engine()->SetSyntaxProvider(c.dialect);
    vorlex.resize(800, 600);
    vorlex.show();
    // A failure here ends the whole test and not just this row, as the clicks below need a window
    // on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vorlex));
    vorlex.activateWindow();
    vorlex.Engine()->SetSql(QStringLiteral("select a from t"));
    QCoreApplication::processEvents();
    auto* page = dynamic_cast<TvxUnionPageControl*>(vorlex.Engine()->Dader()->FirstSelect()->GetUnionPage());
    ASSERT_NE(page, nullptr);
    // The mouse events go to the viewport, the child that covers the visible area of the pane, and
    // the click position is counted from its corner.
    QWidget* viewport = page->Page()->WorkArea()->viewport();
    viewport->setFocus();
    QString opened;
    WhenModal([&](QDialog* d) {
      opened = QString::fromLatin1(d->metaObject()->className());
      // A change common to all these dialogs: each has an rbAll button, so one script serves every
      // row.
      Click(d, "rbAll");
      PressOk(d);
    });
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, QPoint(300, 200));
    EXPECT_EQ(opened, c.form);
    EXPECT_EQ(vorlex.Engine()->Dader()->GetSql().toStdString(), c.expected) << c.form;
  }
}

// How wide a control's text needs it to be, from the font metrics and the style.
int NeededWidth(QWidget* w)
{
  // Metrics are taken from the widget itself, so they follow the font and style in force for it at
  // that moment.
  const QStyle* style = w->style();
  const QFontMetrics fm = w->fontMetrics();
  // Indicator, gap and text are added up: with 13, 6 and 80 pixels the box needs 99.
  if (auto* box = qobject_cast<QCheckBox*>(w))
    return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
           style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w) +
           fm.horizontalAdvance(box->text());
  if (auto* radio = qobject_cast<QRadioButton*>(w))
    return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
           style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w) +
           fm.horizontalAdvance(radio->text());
  // The margin counts twice, once for each side of the text.
  if (auto* button = qobject_cast<QPushButton*>(w))
    return fm.horizontalAdvance(button->text()) + 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
  if (auto* label = qobject_cast<QLabel*>(w))
    return fm.horizontalAdvance(label->text());
  if (auto* group = qobject_cast<QGroupBox*>(w))
    return fm.horizontalAdvance(group->title());
  // Edits, containers and other kinds need 0, so the caller can pass any widget and its comparison
  // holds for these.
  return 0;
}

// Every text fits its control, at the default font and at one half larger; and the
// pictures of the dialogs for looking at (VX_SHOT_DIR).
TEST_F(DialectDialogs, TextsFitTheirControlsAtTwoScales)
{
  // The application font is shared by every test in the process, so it is kept here and put back
  // at the end.
  const QFont font = QApplication::font();
  for (double scale : {1.0, 1.5}) {
    // Each scale starts from the original font, not from the previous one: a 10 point font gives
    // 10 and then 15.
    QFont scaled = font;
    scaled.setPointSizeF(font.pointSizeF() * scale);
    // Set before the dialogs are opened, so that each one is built and laid out with the scaled
    // font.
    QApplication::setFont(scaled);
    for (TvxBaseSyntaxProvider* dialect :
         std::initializer_list<TvxBaseSyntaxProvider*>{&MySQL, &PostgreSQL, &SQLite}) {
      Engine.SetSyntaxProvider(dialect);
      Engine.SetSql("select a from t");
      // The script does not press a button; WhenModal rejects the dialog once the widths have been
      // read.
      Edit([&](QDialog* d) {
        // Null for a dialog without tabs. The page loop then runs once and no tab is clicked.
        auto* tabs = d->findChild<QTabWidget*>();
        for (int page = 0; page < (tabs ? tabs->count() : 1); ++page) {
          if (tabs)
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(page).center());
          // Lets the page that was just shown get its layout before any width is read.
          QCoreApplication::processEvents();
          for (QWidget* w : d->findChildren<QWidget*>()) {
            // Widgets on the other pages are not visible and may not have their final size yet;
            // they are checked when their own page comes up.
            if (w->isVisible()) {
              EXPECT_LE(NeededWidth(w), w->width())
                  << d->metaObject()->className() << " " << w->objectName().toStdString() << " at " << scale;
            }
          }
          // Adding 4 to the class name skips the "vx::" prefix, whose colons do not suit a file
          // name. The first MySQL page at the larger font becomes TvxDaderPropsMYForm-0-1.5.
          // SaveShot writes nothing when no folder is set.
          SaveShot(d, QStringLiteral("%1-%2-%3")
                          .arg(QLatin1String(d->metaObject()->className() + 4))
                          .arg(page)
                          .arg(scale));
        }
      });
    }
  }
  // Reached even when a text did not fit, because EXPECT_LE records the failure and goes on.
  QApplication::setFont(font);
}

} // namespace
} // namespace vx::test
