// The properties dialogs through the component's edit path: a model object's EditProps
// opens the form registered under its provider's key, and the user's clicks decide.
#include "DialogTestSupport.h"

#include "core/base/VxException.h"
#include "designer/dialogs/TvxDaderPropsForm.h"
#include "designer/dialogs/TvxDatasourcePropsForm.h"
#include "designer/dialogs/TvxLinkPropsForm.h"
#include "dialects/mysql/TvxMYSQLSyntaxProvider.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"
#include "dialects/sql92/TvxSQL92SyntaxProvider.h"
#include "dialects/sqlite/TvxSQLiteSyntaxProvider.h"
#include "model/TvxDatasource.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QVBoxLayout>

namespace vx::test {
namespace {

// Counts the protocol's calls; CheckCanClose refuses while Refuse is set.
class TCountingForm : public TvxRDPropertiesForm {
public:
  // The panel supplies the OK and Cancel buttons that the tests click. The layout is built with
  // the form as its parent, which installs it there and makes the form its owner.
  explicit TCountingForm(QWidget* parent) : TvxRDPropertiesForm(parent)
  {
    (new QVBoxLayout(this))->addWidget(CreateButtonsPanel());
  }
  // Static because the registry creates the form from its key, so a test has no instance to ask
  // once the dialog has closed. The counts carry over from one opening to the next until a test
  // resets them.
  static inline int Loads = 0, Checks = 0, Saves = 0;
  static inline bool Refuse = false;

protected:
  void LoadProps() override { ++Loads; }
  // A refusal is an exception: its text becomes the message the user sees, the dialog stays open
  // and SaveProps is not reached. The count goes up before the throw, so refused attempts are
  // counted too.
  void CheckCanClose() override
  {
    ++Checks;
    if (Refuse)
      throw Exception(QStringLiteral("refused"));
  }
  void SaveProps() override { ++Saves; }
};

using PropertiesDialogs = DialogTest;

// Opens the counting form three times: closed with Cancel, closed with Escape, and closed with OK
// after one refusal. The counters then show which steps of the protocol ran.
TEST_F(PropertiesDialogs, CancelNeitherChecksNorSavesAndOkChecksBeforeSaving)
{
  // The key has to be registered before EditProperties can find a form for it.
  TvxPropertiesFormRegistry::Register<TCountingForm>(QStringLiteral("counting"));
  Engine.SetSql("select 1 from A");
  TvxUnionSubDader& select = *Select();
  TCountingForm::Loads = TCountingForm::Checks = TCountingForm::Saves = 0;

  WhenModal(
      [](QDialog* d) { QTest::mouseClick(static_cast<TCountingForm*>(d)->CancelButton(), Qt::LeftButton); });
  EXPECT_FALSE(Interaction.EditProperties(select, QStringLiteral("counting"), poMainFormCenter));
  // QDialog rejects on Escape, so this has to end like the Cancel button: false, with no check and
  // no save.
  WhenModal([](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });
  EXPECT_FALSE(Interaction.EditProperties(select, QStringLiteral("counting"), poMainFormCenter));
  // One load for each of the two openings so far.
  EXPECT_EQ(TCountingForm::Loads, 2);
  EXPECT_EQ(TCountingForm::Checks, 0);
  EXPECT_EQ(TCountingForm::Saves, 0);

  // A refusal keeps the dialog open with its message; the next OK goes through.
  QString message;
  bool stayedOpen = false;
  TCountingForm::Refuse = true;
  WhenModal([&](QDialog* d) {
    auto* form = static_cast<TCountingForm*>(d);
    // Has to be set up before the click on OK, because the message appears while that click is
    // still being handled.
    AcceptNextMessage(d, message);
    QTest::mouseClick(form->OkButton(), Qt::LeftButton);
    stayedOpen = form->isVisible();
    // Cleared inside the script, so that the second OK passes in the same dialog, without opening
    // it again.
    TCountingForm::Refuse = false;
    QTest::mouseClick(form->OkButton(), Qt::LeftButton);
  });
  EXPECT_TRUE(Interaction.EditProperties(select, QStringLiteral("counting"), poMainFormCenter));
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(message, "refused");
  // The refused and the accepted OK each checked once, but only the accepted one saved.
  EXPECT_EQ(TCountingForm::Checks, 2);
  EXPECT_EQ(TCountingForm::Saves, 1);

  // An unknown key gives false. No script is queued, as no dialog is expected to open.
  EXPECT_FALSE(Interaction.EditProperties(select, QStringLiteral("no such form"), poMainFormCenter));
}

TEST_F(PropertiesDialogs, EveryFormKeyOfTheDialectsHasADialog)
{
  Engine.SetSql("select 1 from A inner join B on A.x = B.y");
  // The key is asked for per object, so a link and a select stand for the two kinds of dialog that
  // a dialect chooses.
  const TObject* objects[] = {FirstLink(), Select()};
  TvxSQL92SyntaxProvider sql92;
  TvxMYSQLSyntaxProvider mysql;
  TvxPGSQLSyntaxProvider pg;
  TvxSQLiteSyntaxProvider sqlite;
  for (const TvxBaseSyntaxProvider* provider :
       std::initializer_list<const TvxBaseSyntaxProvider*>{&sql92, &mysql, &pg, &sqlite})
    for (const TObject* object : objects) {
      const QString key = provider->GetEditPropsFormKey(object);
      EXPECT_FALSE(key.isEmpty()) << provider->ClassName().toStdString();
      EXPECT_TRUE(TvxPropertiesFormRegistry::IsRegistered(key)) << key.toStdString();
    }
  // The loop asks for no datasource, so the key of that form is checked by its name.
  EXPECT_TRUE(TvxPropertiesFormRegistry::IsRegistered("TvxDatasourcePropsForm"));
}

TEST_F(PropertiesDialogs, LinkDialogShowsTheJoinAndAnEmptyExpressionIsRefused)
{
  Engine.SetSql("select 1 from A left join B on A.x = B.y");
  QString message;
  bool stayedOpen = false;
  WhenModal([&](QDialog* d) {
    auto* form = qobject_cast<TvxLinkPropsForm*>(d);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "Link Properties");
    EXPECT_EQ(form->LeftObjectEdit()->text(), "A");
    EXPECT_EQ(form->RightObjectEdit()->text(), "B");
    EXPECT_TRUE(form->LeftObjectEdit()->isReadOnly());
    // A LEFT join keeps all rows of the left table, so the left box is ticked and the right one is
    // not.
    EXPECT_TRUE(form->AllFromLeftBox()->isChecked());
    EXPECT_FALSE(form->AllFromRightBox()->isChecked());
    EXPECT_TRUE(form->AllFromLeftBox()->isEnabled() && form->AllFromRightBox()->isEnabled());
    EXPECT_EQ(form->ExpressionEdit()->text(), "A.x = B.y");
    EXPECT_EQ(form->focusWidget(), form->ExpressionEdit());
    SaveShot(form, "link-props");
    form->ExpressionEdit()->selectAll();
    QTest::keyClick(form->ExpressionEdit(), Qt::Key_Delete);
    AcceptNextMessage(d, message);
    QTest::mouseClick(form->OkButton(), Qt::LeftButton);
    stayedOpen = form->isVisible();
    // The refused OK left the dialog open, so the script has to close it before EditProps can
    // return.
    QTest::mouseClick(form->CancelButton(), Qt::LeftButton);
  });
  FirstLink()->EditProps(poMainFormCenter);
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(message, "\"\" is not valid expression");
  // Sql() writes "left join" as Left Outer Join; apart from such rendering the statement is
  // unchanged, and the emptied expression has left no trace.
  EXPECT_EQ(Sql(), "Select 1 From A Left Outer Join B On A.x = B.y");
}

TEST_F(PropertiesDialogs, LinkDialogSavesExpressionAndJoinKind)
{
  // Each case starts from an inner join, where both boxes are unticked, so a click ticks its box.
  // With neither clicked the join stays inner.
  struct {
    bool fullJoins;
    bool clickLeft, clickRight;
    const char* join;
  } cases[] = {
      {true, true, true, "Full Outer Join"},
      // Without full joins the second box clears the first.
      {false, true, true, "Right Outer Join"},
      {false, false, false, "Inner Join"},
      {true, true, false, "Left Outer Join"},
  };
  for (const auto& c : cases) {
    // Set before the dialog opens, since it decides whether both boxes can be ticked together.
    Dialect.FullJoins = c.fullJoins;
    Engine.SetSql("select 1 from A inner join B on A.x = B.y");
    WhenModal([&](QDialog* d) {
      auto* form = static_cast<TvxLinkPropsForm*>(d);
      // Clicks 5 pixels from the left edge, on the box itself. The default position is the middle
      // of the widget, which can lie beyond the label, where a check box does not react.
      if (c.clickLeft)
        QTest::mouseClick(form->AllFromLeftBox(), Qt::LeftButton, {},
                          QPoint(5, form->AllFromLeftBox()->height() / 2));
      if (c.clickRight)
        QTest::mouseClick(form->AllFromRightBox(), Qt::LeftButton, {},
                          QPoint(5, form->AllFromRightBox()->height() / 2));
      form->ExpressionEdit()->setText("A.z = B.w");
      // No button is clicked: Return in the edit has to act as OK, or the new expression would not
      // reach the SQL.
      QTest::keyClick(form->ExpressionEdit(), Qt::Key_Return);
    });
    FirstLink()->EditProps(poMainFormCenter);
    EXPECT_EQ(Sql(), QStringLiteral("Select 1 From A %1 B On A.z = B.w").arg(c.join)) << c.join;
  }
}

TEST_F(PropertiesDialogs, WhereLinkBoxesFollowTheOuterJoinNotation)
{
  // A condition in WHERE can become an outer join only where the dialect has the Transact-SQL
  // notation, and here only for an equality. Parentheses around it make no difference, while A.x <
  // B.y leaves both boxes disabled.
  struct {
    bool transactSQL;
    const char* sql;
    bool enabled;
  } cases[] = {
      {false, "select 1 from A, B where A.x = B.y", false},
      {true, "select 1 from A, B where A.x = B.y", true},
      {true, "select 1 from A, B where (A.x = B.y)", true},
      {true, "select 1 from A, B where A.x < B.y", false},
  };
  for (const auto& c : cases) {
    Dialect.TransactSQLJoins = c.transactSQL;
    Engine.SetSql(c.sql);
    // Checked first because the next line dereferences the link.
    ASSERT_NE(FirstLink(), nullptr) << c.sql;
    ASSERT_EQ(FirstLink()->Place(), lpWhere);
    // Both start as the opposite of what is expected, so the test fails if the script does not
    // run.
    bool left = !c.enabled, right = !c.enabled;
    WhenModal([&](QDialog* d) {
      auto* form = static_cast<TvxLinkPropsForm*>(d);
      left = form->AllFromLeftBox()->isEnabled();
      right = form->AllFromRightBox()->isEnabled();
    });
    FirstLink()->EditProps(poMainFormCenter);
    EXPECT_EQ(left, c.enabled) << c.sql << " " << c.transactSQL;
    EXPECT_EQ(right, c.enabled) << c.sql << " " << c.transactSQL;
  }
}

// Types text over the alias and presses OK; the message of a refusal comes back.
QString EditAlias(TvxDatasource* datasource, const QString& text, bool* stayedOpen = nullptr)
{
  // Stays empty when OK is accepted, so callers compare with "" to prove that nothing was refused.
  QString message;
  WhenModal([&](QDialog* d) {
    auto* form = qobject_cast<TvxDatasourcePropsForm*>(d);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->focusWidget(), form->AliasEdit());
    SaveShot(form, "datasource-props");
    // The old alias is deleted in a step of its own because keyClicks sends no keys for an empty
    // text, and the alias would otherwise stay.
    form->AliasEdit()->selectAll();
    QTest::keyClick(form->AliasEdit(), Qt::Key_Delete);
    QTest::keyClicks(form->AliasEdit(), text);
    AcceptNextMessage(d, message);
    QTest::mouseClick(form->OkButton(), Qt::LeftButton);
    if (stayedOpen)
      *stayedOpen = form->isVisible();
  });
  datasource->EditProps(poMainFormCenter);
  return message;
}

TEST_F(PropertiesDialogs, DatasourceAliasMustBeUnique)
{
  Engine.SetSql("select 1 from A a1, B b1");
  bool stayedOpen = false;
  // Datasource(1) is B. Its alias is changed step by step on the same statement, from b1 to B1, to
  // none, to b2, so each edit starts from the one before.
  EXPECT_EQ(EditAlias(Datasource(1), "a1", &stayedOpen), "Alias \"a1\" already exists");
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(Sql(), "Select 1 From A a1, B b1");
  // The own alias again, in another case, and no alias at all pass.
  EXPECT_EQ(EditAlias(Datasource(1), "B1"), "");
  EXPECT_EQ(EditAlias(Datasource(1), ""), "");
  EXPECT_EQ(Sql(), "Select 1 From A a1, B");
  EXPECT_EQ(EditAlias(Datasource(1), "b2"), "");
  EXPECT_EQ(Sql(), "Select 1 From A a1, B b2");
}

TEST_F(PropertiesDialogs, DerivedTableWithoutAliasGetsAGeneratedName)
{
  Engine.SetSql("select 1 from (select 1 from A) q");
  // An empty alias is accepted here as well, but a derived table needs a name, so one is generated
  // instead of leaving it out.
  EXPECT_EQ(EditAlias(Datasource(0), ""), "");
  // The pattern fixes the form of the name, Dader and at least one digit, and leaves the number
  // open.
  EXPECT_TRUE(QRegularExpression("^Dader\\d+$").match(Datasource(0)->GetAlias()).hasMatch())
      << Datasource(0)->GetAlias().toStdString();
}

TEST_F(PropertiesDialogs, ObjectNameIsEditableOnlyForACommonTableExpression)
{
  // A dialect with common table expressions.
  TWithDialogs<TvxPGSQLSyntaxProvider> pg;
  Engine.SetSyntaxProvider(&pg);
  Engine.SetSql("with c as (select 1 from A), d as (select 1 from B) select 1 from c, T");
  // Both start as the opposite of the expected answer, so a dialog that does not open fails the
  // test.
  bool tableReadOnly = false, cteReadOnly = true;
  WhenModal([&](QDialog* d) {
    tableReadOnly = static_cast<TvxDatasourcePropsForm*>(d)->ObjectEdit()->isReadOnly();
  });
  // Index 1 is the table T and index 0 the common table expression c, in the order of the FROM
  // list.
  Datasource(1)->EditProps(poMainFormCenter);
  EXPECT_TRUE(tableReadOnly);

  QString message;
  WhenModal([&](QDialog* d) {
    auto* form = static_cast<TvxDatasourcePropsForm*>(d);
    cteReadOnly = form->ObjectEdit()->isReadOnly();
    // The name d belongs to the other expression of the WITH list and is refused; the dialog stays
    // open and takes e on the second OK. setText also works on a read-only edit, which is why
    // isReadOnly is read first.
    form->ObjectEdit()->setText("d");
    AcceptNextMessage(d, message);
    QTest::mouseClick(form->OkButton(), Qt::LeftButton);
    form->ObjectEdit()->setText("e");
    QTest::mouseClick(form->OkButton(), Qt::LeftButton);
  });
  Datasource(0)->EditProps(poMainFormCenter);
  EXPECT_FALSE(cteReadOnly);
  EXPECT_EQ(message, "Name \"d\" already exists");
  // The new name must appear both in the definition and where the query uses it, or the FROM would
  // still point to c.
  EXPECT_TRUE(Sql().startsWith("With e As (")) << Sql().toStdString();
  EXPECT_TRUE(Sql().endsWith("From e, T")) << Sql().toStdString();
}

TEST_F(PropertiesDialogs, SelectModeRoundTrips)
{
  Engine.SetSql("select distinct 1 from A");
  const struct {
    const char* click;
    const char* sql;
  } steps[] = {{"rbAll", "Select All 1 From A"},
               {"rbNone", "Select 1 From A"},
               {"rbDistinct", "Select Distinct 1 From A"}};
  // The button expected to be checked on opening. It starts with the mode of the SQL above and
  // after each step becomes the button just clicked: distinct, all, none.
  QString loaded = "rbDistinct";
  for (const auto& step : steps) {
    QString checked;
    WhenModal([&](QDialog* d) {
      auto* form = qobject_cast<TvxDaderPropsForm*>(d);
      ASSERT_NE(form, nullptr);
      for (QRadioButton* b : {form->DefaultButton(), form->DistinctButton(), form->AllButton()})
        if (b->isChecked())
          checked = b->objectName();
      SaveShot(form, "query-props");
      auto* button = form->findChild<QRadioButton*>(step.click);
      // Aimed at the indicator near the left edge, as the middle of a wide radio button can miss
      // its label.
      QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
      QTest::mouseClick(form->OkButton(), Qt::LeftButton);
    });
    Select()->EditProps(poMainFormCenter);
    EXPECT_EQ(checked, loaded);
    EXPECT_EQ(Sql(), step.sql);
    loaded = step.click;
  }
}

} // namespace
} // namespace vx::test
