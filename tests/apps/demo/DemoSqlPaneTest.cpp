// What the demo does with the user's own SQL text when the designer changes the query,
// where its error note stands, and the rows of an earlier query.
#include "VxTestSupport.h"

#include "DemoWindowFixture.h"

#include "apps/demo/TvxResultsModel.h"
#include "designer/frame/TVorlexPageControl.h"
#include "designer/pane/TVorlexDatasourceFieldsList.h"

#include <QLabel>
#include <QTabBar>

namespace vx {
namespace {

// Clicks the check box of a field of a table's window.
void TickField(TVorlexDataSourceControl* window, const QString& field)
{
  ASSERT_TRUE(window);
  TVorlexDatasourceFieldsList* list = window->FieldsList();
  int row = -1;
  for (int i = 0; i < list->count(); ++i)
    if (list->ItemText(i) == field)
      row = i;
  ASSERT_GE(row, 0) << field.toStdString();
  // The user has been in the designer before: a first click from the SQL pane, or after
  // a message box, would only bring the focus over.
  list->window()->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(list->window()));
  list->setFocus();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    {list->CheckWidth() / 2, list->visualItemRect(list->item(row)).center().y()});
  QCoreApplication::processEvents();
}

TEST_F(DemoWindowTest, TextThatFailedToApplyIsNotReplacedUnasked)
{
  const QString typed = QStringLiteral("Select Customers.Name From Customers Where");
  TypeAndApply(typed);
  ASSERT_FALSE(Window.SqlMessage()->text().isEmpty());
  EXPECT_TRUE(Window.SqlKept());

  // A designer edit asks first; keeping the text keeps it, and the edit is not asked
  // about again for the same text.
  bool answered = false;
  AnswerNextMessageBox(QStringLiteral("Keep the text"), nullptr, &answered);
  TickField(WindowOf(QStringLiteral("Customers")), QStringLiteral("Country"));
  QTest::qWait(50);
  EXPECT_TRUE(answered);
  EXPECT_TRUE(Sql().contains(QLatin1String("Customers.Country")));
  EXPECT_EQ(Text(), typed);
  TickField(WindowOf(QStringLiteral("Orders")), QStringLiteral("Amount"));
  QTest::qWait(50);
  EXPECT_TRUE(Sql().contains(QLatin1String("Orders.Amount")));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(Text(), typed);

  // Replacing it is one step of the pane's undo history.
  QTest::keyClicks(Window.SqlEdit(), QStringLiteral(" 1"));
  const QString edited = Text();
  answered = false;
  AnswerNextMessageBox(QStringLiteral("Replace the text"), nullptr, &answered);
  TickField(WindowOf(QStringLiteral("Orders")), QStringLiteral("EmployeeID"));
  QTest::qWait(50);
  EXPECT_TRUE(answered);
  EXPECT_EQ(Text(), Window.FormattedSql());
  EXPECT_FALSE(Window.SqlKept());
  EXPECT_FALSE(Window.OutOfStepNote()->isVisible());
  QTest::keyClick(Window.SqlEdit(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Text(), edited);
}

TEST_F(DemoWindowTest, UndoInTheSqlPaneGoesBackOverDesignerEdits)
{
  const QString before = Text();
  TickField(WindowOf(QStringLiteral("Customers")), QStringLiteral("Country"));
  ASSERT_TRUE(Text().contains(QLatin1String("Customers.Country")));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "text in step with the model is replaced unasked";
  QTest::keyClick(Window.SqlEdit(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Text(), before);
  // The text undone to is the user's now, to be applied.
  QTest::keyClick(Window.SqlEdit(), Qt::Key_Return, Qt::ControlModifier);
  EXPECT_FALSE(Sql().contains(QLatin1String("Customers.Country")));
}

TEST_F(DemoWindowTest, TheErrorNoteLeavesTheDesignersTabsAndTreesFree)
{
  TypeAndApply(QStringLiteral("Select From From"));
  QLabel* note = Window.OutOfStepNote();
  ASSERT_TRUE(note->isVisible());
  const QRect noteRect(note->mapTo(&Window, QPoint()), note->size());
  QList<QWidget*> parts;
  for (auto* tabs : Window.Vorlex()->findChildren<QTabBar*>())
    parts << tabs;
  parts << Window.Vorlex()->MetadataTree();
  ASSERT_FALSE(parts.isEmpty());
  for (QWidget* part : parts) {
    if (!part->isVisible())
      continue;
    const QRect rect(part->mapTo(&Window, QPoint()), part->size());
    EXPECT_FALSE(noteRect.intersects(rect)) << part->metaObject()->className();
  }
  EXPECT_FALSE(
      noteRect.intersects(QRect(Window.Vorlex()->mapTo(&Window, QPoint()), Window.Vorlex()->size())));
}

TEST_F(DemoWindowTest, RowsOfAnEarlierQueryAreMarkedStale)
{
  ASSERT_GT(Window.Results()->rowCount(), 0);
  const QString count = Window.ResultsMessage()->text();
  EXPECT_FALSE(Window.ResultsStale());

  TickField(WindowOf(QStringLiteral("Customers")), QStringLiteral("Country"));
  EXPECT_TRUE(Window.ResultsStale());
  EXPECT_EQ(Window.ResultsMessage()->text(),
            "These rows are from an earlier query: Run shows those of the current one.");
  // Back to the query that ran: the rows are its own again.
  TickField(WindowOf(QStringLiteral("Customers")), QStringLiteral("Country"));
  EXPECT_FALSE(Window.ResultsStale());
  EXPECT_EQ(Window.ResultsMessage()->text(), count);

  TypeAndApply(QStringLiteral("Select Products.Name From Products"));
  EXPECT_TRUE(Window.ResultsStale());
  ASSERT_TRUE(ClickRun());
  EXPECT_FALSE(Window.ResultsStale());
  EXPECT_EQ(Window.Results()->columnCount(), 1);
}

} // namespace
} // namespace vx
