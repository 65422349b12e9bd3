// The check list base: only its check column ticks, once; a double click there is none.
#include "designer/pane/TvxCheckListBox.h"

#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace vx {
namespace {

// Counts the calls of the two overridable handlers, so a test can tell a tick from a double click
// without a real datasource behind the list.
class TRecordingList : public TvxCheckListBox {
public:
  int Ticks = 0;
  int DoubleClicks = 0;

protected:
  void ClickCheck() override { ++Ticks; }
  void DblClick() override { ++DoubleClicks; }
};

// Thirty rows in a list 120 pixels high leave rows out of view, which gives the wheel test
// something to scroll.
struct CheckList : ::testing::Test {
  TRecordingList List;
  CheckList()
  {
    List.resize(200, 120);
    for (int i = 0; i < 30; ++i)
      List.AddObject(QStringLiteral("item %1").arg(i), nullptr);
    List.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&List));
  }
  // The row's centre follows the scroll position, so the row must be in view for a click there to
  // land.
  QPoint At(int row, int x) const { return {x, List.visualItemRect(List.item(row)).center().y()}; }
};

TEST_F(CheckList, OnlyTheCheckColumnTicksAndOnlyOnce)
{
  // 20 pixels past the check column lies on the text of row 2.
  QTest::mouseClick(List.viewport(), Qt::LeftButton, {}, At(2, List.CheckWidth() + 20));
  EXPECT_EQ(List.currentRow(), 2);
  EXPECT_FALSE(List.Checked(2)) << "right of the column only selects";
  QTest::mouseClick(List.viewport(), Qt::LeftButton, {}, At(1, List.CheckWidth() / 2));
  EXPECT_EQ(List.currentRow(), 1);
  EXPECT_TRUE(List.Checked(1));
  EXPECT_EQ(List.Ticks, 1);
  // The tick count must stay at 1 here, so a double click in the column does not undo the earlier
  // tick either.
  QTest::mouseDClick(List.viewport(), Qt::LeftButton, {}, At(1, List.CheckWidth() / 2));
  EXPECT_EQ(List.DoubleClicks, 0) << "no double click in the check column";
  EXPECT_EQ(List.Ticks, 1);
  QTest::mouseDClick(List.viewport(), Qt::LeftButton, {}, At(1, List.CheckWidth() + 20));
  EXPECT_EQ(List.DoubleClicks, 1);
  EXPECT_EQ(List.CalcOptimalHeight(), 30 * List.ItemHeight());
  // A list without rows asks for no height at all.
  EXPECT_EQ(TvxCheckListBox().CalcOptimalHeight(), 0);
}

TEST_F(CheckList, WheelScrollsThreeLinesWithoutModifiers)
{
  QScrollBar* bar = List.verticalScrollBar();
  const int before = bar->value();
  // An angle delta of -120 is one notch of an ordinary wheel, turned towards the user.
  QWheelEvent down(QPointF(50, 50), List.viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(List.viewport(), &down);
  // The scroll bar counts rows in per-item mode and pixels otherwise, so three lines are 3 in the
  // first case and three item heights in the second.
  const int line = List.verticalScrollMode() == QAbstractItemView::ScrollPerItem ? 1 : List.ItemHeight();
  EXPECT_EQ(bar->value(), before + 3 * line);
}

} // namespace
} // namespace vx
