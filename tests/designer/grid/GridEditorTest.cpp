// The grid's in-place editor: completion, commit and cancel, the ellipsis button, the
// builder's context object and the inserted sub-query skeleton.
#include "GridFixture.h"

#include "designer/grid/IvxExpressionVavezarParams.h"
#include "model/TvxPopupMenu.h"
#include "model/TvxSubDader.h"

#include <QToolButton>

namespace vx::test {
namespace {

// Completion matches from the start of an entry, ignores case, and leaves the added tail selected
// so that the next key replaces it.
TEST_F(GridTest, TypingCompletesFromThePickList)
{
  Load(QStringLiteral("Select * From Orders"));
  ClickCell(ColOf(slcExpression), 1);
  TVorlexSelectListInplaceEdit* editor = Editor();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->PickList(),
            (QStringList{"Orders.*", "Orders.OrderNo", "Orders.Customer", "Orders.Amount"}));
  // "Orders.Amount" does not count as a match, because the whole entry is compared and not just
  // the field name.
  QTest::keyClick(editor, Qt::Key_A);
  EXPECT_EQ(editor->text(), "a") << "no entry starts with a";
  QTest::keyClick(editor, Qt::Key_Backspace);
  QTest::keyClick(editor, Qt::Key_O, Qt::ShiftModifier);
  EXPECT_EQ(editor->text(), "Orders.*");
  EXPECT_EQ(editor->selectedText(), "rders.*");
  // Backspace removes only the selected tail and must not complete again, or the text could never
  // be shortened.
  QTest::keyClick(editor, Qt::Key_Backspace);
  EXPECT_EQ(editor->text(), "O");
  // The typed "c" takes the capital of the entry, and only what lies after it is selected.
  QTest::keyClicks(editor, "rders.c");
  EXPECT_EQ(editor->text(), "Orders.Customer");
  EXPECT_EQ(editor->selectedText(), "ustomer");
}

TEST_F(GridTest, EnterCommitsEscapeRestoresAndLeavingTheGridCommits)
{
  Load(QStringLiteral("Select * From Orders"));
  const int expression = ColOf(slcExpression);
  // Completion turns "Orders.Cu" into "Orders.Customer", and Enter commits the whole text, not
  // just the typed part.
  TypeInto(expression, 1, "Orders.Cu");
  PressEnter();
  EXPECT_EQ(Sql(), "Select Orders.Customer From Orders");
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(Editor()->text(), "Orders.Customer");
  // Enter keeps the editor open with its text selected, so the keys that follow replace it.
  EXPECT_EQ(Editor()->selectedText(), "Orders.Customer");

  QTest::keyClicks(Editor(), "xyz");
  QTest::keyClick(Editor(), Qt::Key_Escape);
  EXPECT_EQ(Editor()->text(), "Orders.Customer");
  EXPECT_EQ(Editor()->selectedText(), "Orders.Customer");
  EXPECT_EQ(Sql(), "Select Orders.Customer From Orders");

  // The typed text is applied when the focus goes elsewhere, and the editor stays.
  Editor()->setFocus();
  // Selected so that the new text replaces the old one instead of being added to it.
  Editor()->selectAll();
  QTest::keyClicks(Editor(), "Orders.Am");
  QTest::mouseClick(Outside, Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_TRUE(Outside->hasFocus());
  EXPECT_EQ(Sql(), "Select Orders.Amount From Orders");
  ASSERT_NE(Editor(), nullptr);
  EXPECT_TRUE(Editor()->isVisible());

  // Clicking another cell commits through the grid.
  TypeInto(expression, 2, "Orders.Or");
  // Row 2 was the empty row, so this commit adds a second item rather than changing the first.
  ClickCell(ColOf(slcAlias), 1);
  EXPECT_EQ(Sql(), "Select Orders.Amount, Orders.OrderNo From Orders");
}

TEST_F(GridTest, TheEllipsisOfAnExpressionWithOneSubqueryOpensIt)
{
  // With no column given to the custom builder, the ellipsis button is free to open the sub-query.
  Engine.SelectListOptions()->SetUseCustomExpressionVavezar(0);
  Load(QStringLiteral("Select (Select Max(Orders.Amount) From Orders) As M From Orders"));
  ClickCell(ColOf(slcExpression), 1);
  ASSERT_NE(Editor(), nullptr);
  ASSERT_EQ(Editor()->EditStyle(), esEllipsis);
  ASSERT_TRUE(Editor()->Button()->isVisible());
  // Only compared with the active query later, to show that the click switched to another one.
  const TvxSubDader* before = Engine.ActiveSubDader();
  QTest::mouseClick(Editor()->Button(), Qt::LeftButton);
  QCoreApplication::processEvents();
  ASSERT_NE(Engine.ActiveSubDader(), before);
  EXPECT_TRUE(Engine.ActiveSubDader()->GetResultSQL().contains("Max(Orders.Amount)"));
}

TEST_F(GridTest, BuilderContextIsRefusedOnceItsRowIsGone)
{
  // The option is a set of bits, one for each kind of column. This one sends the ellipsis of
  // expression cells to the handler below.
  Engine.SelectListOptions()->SetUseCustomExpressionVavezar(AffectedColumnBit(vxColumnExpressions));
  std::shared_ptr<IvxExpressionVavezarParams> kept;
  Engine.OnCustomExpressionVavezar = [&](QObject*, IvxExpressionVavezarParams* params) {
    // The shared pointer from KeepAlive lets the object be used after the handler has returned;
    // the raw params pointer is not stored.
    kept = params->KeepAlive();
  };
  Load(QStringLiteral("Select Orders.OrderNo, Orders.Customer From Orders"));
  ClickCell(ColOf(slcExpression), 2);
  ASSERT_EQ(Editor()->EditStyle(), esEllipsis);
  QTest::mouseClick(Editor()->Button(), Qt::LeftButton);
  QCoreApplication::processEvents();
  ASSERT_NE(kept, nullptr);
  // Row 2 is item 1, Orders.Customer. The condition index is -1 because the cell is not a criteria
  // cell.
  EXPECT_EQ(kept->OldExpression(), "Orders.Customer");
  EXPECT_EQ(kept->ConditionIndex(), -1);
  EXPECT_EQ(kept->ExpressionKind(), ekExpression);
  EXPECT_TRUE(kept->CompletionsList().contains("Orders.Amount"));

  // Applied later, as a modeless dialog would; the grid's editor shows it.
  kept->SetNewExpression(QStringLiteral("Orders.Amount"));
  EXPECT_EQ(Sql(), "Select Orders.OrderNo, Orders.Amount From Orders");
  ASSERT_NE(Editor(), nullptr);
  QCoreApplication::processEvents();
  EXPECT_EQ(Editor()->text(), "Orders.Amount");

  // Ctrl+Delete on the grid removes the row the context was made for.
  Grid()->setFocus();
  QTest::keyClick(Grid(), Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(Sql(), "Select Orders.OrderNo From Orders");
  // The kept object outlives its row, so it has to report itself invalid and give no item instead
  // of a pointer to a removed one.
  EXPECT_FALSE(kept->Valid());
  EXPECT_EQ(kept->SelectItem(), nullptr);
  // Caught by hand because the message is checked too. The failure line is reached only if the
  // setter does not throw.
  try {
    kept->SetNewExpression(QStringLiteral("Orders.Customer"));
    ADD_FAILURE() << "no error";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "This TvxExpressionVavezarParams object is not valid.");
  }
  EXPECT_EQ(Sql(), "Select Orders.OrderNo From Orders");
}

TEST_F(GridTest, InsertSubqueryFromTheEditorMenu)
{
  Load(QStringLiteral("Select Orders.OrderNo From Orders"));
  // In "Exists()" caret 7 lies between the parentheses, so no second pair is added. An empty
  // expression gets its own pair and a criteria cell also gets "In". In "= 1" caret 3 is the end,
  // and the skeleton goes in there without a space.
  const struct {
    TVorlexSelectListControlColumn column;
    const char* text;
    int caret;
    const char* result;
  } cases[] = {
      {slcExpression, "Exists()", 7, "Exists(Select From)"},
      {slcExpression, "", 0, "(Select From)"},
      {slcConditions, "", 0, "In (Select From)"},
      {slcConditions, "= 1", 3, "= 1In (Select From)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ClickCell(ColOf(c.column), 1);
    TVorlexSelectListInplaceEdit* editor = Editor();
    ASSERT_NE(editor, nullptr);
    editor->setText(QString::fromLatin1(c.text));
    editor->setCursorPosition(c.caret);
    TvxPopupMenu* menu = editor->GetPopupMenuInternal();
    ASSERT_NE(menu, nullptr);
    TvxMenuItem* insert = menu->Find(QStringLiteral("Insert Sub-Dader"));
    ASSERT_NE(insert, nullptr);
    // Setting the text and the caret leaves no selection, so Cut has nothing to work on.
    EXPECT_FALSE(menu->Find(QStringLiteral("Cut"))->Enabled) << "nothing selected";
    insert->Click();
    EXPECT_EQ(editor->text(), c.result);
    EXPECT_TRUE(editor->selectedText().contains("Select From"));
    // Drops the edited text so that the next case starts from an unchanged query.
    QTest::keyClick(editor, Qt::Key_Escape);
  }
}

} // namespace
} // namespace vx::test
