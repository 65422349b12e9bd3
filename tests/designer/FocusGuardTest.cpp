// The focus guard in the real component: after the user typed in a widget beside the
// designer, the first click into the designer only activates it and the next one acts,
// whatever was pressed, also the parts that take no focus themselves (union bar buttons,
// a window's caption bar and close box, the empty pane).
#include "designer/frame/TVorlex.h"
#include "designer/pane/TVorlexDataSourceControl.h"
#include "designer/pane/TVorlexWorkArea.h"
#include "designer/unionbar/TvxUnionBarControls.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "model/TvxDatasource.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"

#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace vx {
namespace {

// Puts a designer and a plain text box into one top-level window and loads a union of two
// single-table queries. Each test moves the focus to the text box with TypeInTheSqlBox and then
// does the same mouse action twice. The first must leave the active query, window position,
// datasource count or pane focus alone, and the second must change it. The typing has to come
// before each such pair, because the second action finds the designer active.
class FocusGuard : public ::testing::Test {
public:
  FocusGuard()
  {
    // The provider and the tables are set before SetSql, so the query is read with a dialect and
    // with metadata that holds the names it uses.
    Engine.SetSyntaxProvider(&Provider);
    for (const char* name : {"Customers", "Orders"}) {
      TvxMetadataTable* table = Engine.MetadataContainer()->AddTable(name);
      for (const char* field : {"Code", "Title"})
        table->Fields()->AddField(field)->SetFieldTypeName(QStringLiteral("integer"));
    }
    Window.resize(900, 640);
    SqlBox->setGeometry(0, 0, 900, 40);
    Vorlex->setGeometry(0, 40, 900, 600);
    Engine.SetSql("Select Customers.Code From Customers Union Select Orders.Code From Orders");
    Window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window));
    // Qt reports a focus widget only while its window is active, so the hasFocus checks depend on
    // this wait.
    Window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
    QCoreApplication::processEvents();
  }
  // Runs before the members are destroyed, so objects released with deleteLater go while the
  // provider and the engine still exist.
  ~FocusGuard() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  // The user types in the SQL box: the designer is inactive.
  void TypeInTheSqlBox()
  {
    // The click goes to the viewport because a scroll area such as QPlainTextEdit gets its mouse
    // events there.
    QTest::mouseClick(SqlBox->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    QTest::keyClicks(SqlBox, "x");
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(SqlBox->hasFocus());
  }
  TvxUnionSubDader* Active() const { return Engine.Dader()->ActiveUnionSubDader(); }
  TVorlexDataSourceControl* VisibleWindow() const
  {
    // findChildren returns hidden widgets as well, and the query has two parts with a table each,
    // so visibility decides which window is taken.
    for (auto* window : Vorlex->findChildren<TVorlexDataSourceControl*>())
      if (window->isVisible())
        return window;
    return nullptr;
  }
  TvxUnionButton* Button(int index) const
  {
    // Matches buttons by the sub-query they stand for, as the order of findChildren says nothing
    // about the order in the bar.
    for (auto* button : Vorlex->findChildren<TvxUnionButton*>())
      if (button->UnionSubDader() == Engine.Dader()->UnionSubQueries().at(size_t(index)))
        return button;
    return nullptr;
  }

  // Declaration order matters here: the provider is destroyed after the window and its children,
  // and Engine can be bound only once Vorlex exists.
  TvxUniversalSyntaxProvider Provider;
  QWidget Window;
  QPlainTextEdit* SqlBox = new QPlainTextEdit(&Window);
  TVorlex* Vorlex = new TVorlex(&Window);
  DaderEngine& Engine = *Vorlex->Engine();
};

TEST_F(FocusGuard, UnionBarButtonsActOnTheSecondClickAfterTyping)
{
  TvxUnionButton* second = Button(1);
  ASSERT_NE(second, nullptr);
  // The first part must be active at the start, or the check after the swallowed click would prove
  // nothing.
  ASSERT_EQ(Active(), Engine.Dader()->UnionSubQueries().at(0));
  TypeInTheSqlBox();
  QTest::mouseClick(second, Qt::LeftButton);
  EXPECT_EQ(Active(), Engine.Dader()->UnionSubQueries().at(0)) << "the first click only activates";
  EXPECT_FALSE(SqlBox->hasFocus());
  QTest::mouseClick(second, Qt::LeftButton);
  EXPECT_EQ(Active(), Engine.Dader()->UnionSubQueries().at(1));
  // Typing again makes the designer inactive again: once more one click is swallowed.
  TypeInTheSqlBox();
  TvxUnionButton* first = Button(0);
  QTest::mouseClick(first, Qt::LeftButton);
  EXPECT_EQ(Active(), Engine.Dader()->UnionSubQueries().at(1));
  QTest::mouseClick(first, Qt::LeftButton);
  EXPECT_EQ(Active(), Engine.Dader()->UnionSubQueries().at(0));
}

TEST_F(FocusGuard, AWindowCaptionMovesAndItsCloseBoxClosesOnTheSecondTry)
{
  TVorlexDataSourceControl* window = VisibleWindow();
  ASSERT_NE(window, nullptr);
  TypeInTheSqlBox();
  // A point 4 pixels below the top frame and 30 from the left, away from the close box at the
  // right end.
  const QPoint caption(30, TVorlexDataSourceControl::kFrameWidth + 4);
  const QPoint before = window->pos();
  QTest::mousePress(window, Qt::LeftButton, {}, caption);
  QTest::mouseMove(window, caption + QPoint(40, 30));
  QTest::mouseRelease(window, Qt::LeftButton, {}, caption + QPoint(40, 30));
  EXPECT_EQ(window->pos(), before) << "the first press only activates";
  QTest::mousePress(window, Qt::LeftButton, {}, caption);
  QTest::mouseMove(window, caption + QPoint(40, 30));
  QTest::mouseRelease(window, Qt::LeftButton, {}, caption + QPoint(40, 30));
  EXPECT_EQ(window->pos(), before + QPoint(40, 30));

  TypeInTheSqlBox();
  // The close box is at the caption's far end.
  const QPoint close(window->width() - TVorlexDataSourceControl::kFrameWidth - 8,
                     TVorlexDataSourceControl::kFrameWidth + 3 + (window->CaptionHeight() - 6) / 2);
  // The sub-query is kept in a variable so that its datasources can still be counted after their
  // window has closed.
  TvxUnionSubDader* select = Active();
  ASSERT_EQ(select->GetDatasources().size(), 1u);
  // The box is CaptionHeight() - 6 high and starts 3 pixels below the frame, so the point is at
  // its middle: a caption of 20 gives a box of 14 and a y of kFrameWidth + 10.
  QTest::mouseClick(window, Qt::LeftButton, {}, close);
  // Pending events run before the count is read, so a close that was merely queued would show up
  // here too.
  QCoreApplication::processEvents();
  EXPECT_EQ(select->GetDatasources().size(), 1u);
  QTest::mouseClick(window, Qt::LeftButton, {}, close);
  QCoreApplication::processEvents();
  EXPECT_TRUE(select->GetDatasources().empty());
}

TEST_F(FocusGuard, TheEmptyPaneTakesTheFocusOnTheSecondClick)
{
  TVorlexWorkArea* pane = nullptr;
  for (auto* candidate : Vorlex->findChildren<TVorlexWorkArea*>())
    if (candidate->isVisible())
      pane = candidate;
  ASSERT_NE(pane, nullptr);
  TypeInTheSqlBox();
  // Measured from the bottom right corner of the viewport, 60 pixels in and 40 up, to stay clear
  // of the datasource window.
  const QPoint empty(pane->viewport()->width() - 60, pane->viewport()->height() - 40);
  QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, empty);
  EXPECT_FALSE(pane->hasFocus());
  QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, empty);
  EXPECT_TRUE(pane->hasFocus());
}

} // namespace
} // namespace vx
