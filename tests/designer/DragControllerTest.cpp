// In-application drags by plain mouse events: the threshold, the target under the
// mouse asked at each move, the drop on release, and cancelling.
#include "designer/TvxDragController.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace vx {
namespace {

// Sends a press, moves and a release through the drag controller singleton and checks what two
// plain widgets see of them. The source hands its press and a text payload to the controller,
// which then asks the target at the moves and calls its drop method on release. The target records
// these calls for the tests. QTest sends each event to the source, even for points outside it, so
// points over the target are converted first.
class Source : public QWidget {
public:
  using QWidget::QWidget;
  int Clicks = 0;

protected:
  void mousePressEvent(QMouseEvent* e) override
  {
    TvxDragPayload payload;
    payload.Kind = TvxDragPayload::TKind::Text;
    payload.Data = QStringLiteral("Orders o");
    TvxDragController::Instance().Press(this, e->globalPosition().toPoint(), payload);
  }
  // Counts only releases that reach the source. The release that ends a drag does not, which is
  // how the tests tell a click from a drop.
  void mouseReleaseEvent(QMouseEvent*) override { ++Clicks; }
};

class Target : public QWidget, public IvxDropTarget {
public:
  using QWidget::QWidget;
  bool Accept = true;
  int Overs = 0, Leaves = 0;
  QString Dropped;
  QPoint DropPos;

  bool DragOver(const TvxDragPayload&, const QPoint&) override
  {
    ++Overs;
    return Accept;
  }
  void DragDrop(const TvxDragPayload& payload, const QPoint& pos) override
  {
    Dropped = payload.Data.toString();
    DropPos = pos;
  }
  void DragLeave() override { ++Leaves; }
};

struct DragFixture : ::testing::Test {
  QWidget window;
  Source* source = new Source(&window);
  Target* target = new Target(&window);
  // Covers (50, 50) to (99, 99) of the target, so points there hit a widget that is no
  // IvxDropTarget.
  QWidget* inner = new QWidget(target);

  DragFixture()
  {
    window.resize(400, 200);
    source->setGeometry(0, 0, 100, 100);
    target->setGeometry(200, 0, 200, 200);
    inner->setGeometry(50, 50, 50, 50);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  // A point of the target in the source's coordinates (the source gets every move).
  QPoint OverTarget(QPoint p) const { return source->mapFromGlobal(target->mapToGlobal(p)); }
};

TEST_F(DragFixture, StartsAtTheThresholdAndDropsOnTheTargetOrItsAncestor)
{
  auto& drag = TvxDragController::Instance();
  QTest::mousePress(source, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseMove(source, QPoint(14, 10));
  EXPECT_FALSE(drag.IsDragging());
  // Measured from the press at (10, 10): 4 pixels to the right did not start a drag, 5 pixels down
  // do.
  QTest::mouseMove(source, QPoint(10, 15));
  EXPECT_TRUE(drag.IsDragging());
  // The inner child is no target: its parent is asked.
  QTest::mouseMove(source, OverTarget(QPoint(60, 60)));
  EXPECT_EQ(drag.AcceptingTarget(), target);
  // This point is (20, 10) inside the inner child, yet the drop position is expected in the
  // coordinates of the target that took it.
  QTest::mouseRelease(source, Qt::LeftButton, {}, OverTarget(QPoint(70, 60)));
  EXPECT_EQ(target->Dropped, "Orders o");
  EXPECT_EQ(target->DropPos, QPoint(70, 60));
  EXPECT_FALSE(drag.IsPressed());
  EXPECT_EQ(source->Clicks, 0) << "a drag's release is no click";
}

TEST_F(DragFixture, RefusedOrCancelledDragsDropNothing)
{
  auto& drag = TvxDragController::Instance();
  target->Accept = false;
  QTest::mousePress(source, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseMove(source, OverTarget(QPoint(10, 10)));
  EXPECT_EQ(drag.AcceptingTarget(), nullptr);
  QTest::mouseRelease(source, Qt::LeftButton, {}, OverTarget(QPoint(10, 10)));
  EXPECT_TRUE(target->Dropped.isEmpty());

  target->Accept = true;
  QTest::mousePress(source, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseMove(source, OverTarget(QPoint(10, 10)));
  QTest::keyClick(source, Qt::Key_Escape);
  EXPECT_FALSE(drag.IsDragging());
  EXPECT_GE(target->Leaves, 1);
  QTest::mouseRelease(source, Qt::LeftButton, {}, OverTarget(QPoint(10, 10)));
  EXPECT_TRUE(target->Dropped.isEmpty());

  // A press and release without moving is a click.
  QTest::mouseClick(source, Qt::LeftButton, {}, QPoint(10, 10));
  // Escape had already ended the second drag, so its release reached the source as the first count
  // and this click adds the second. The refused drag's release added none.
  EXPECT_EQ(source->Clicks, 2);
}

} // namespace
} // namespace vx
