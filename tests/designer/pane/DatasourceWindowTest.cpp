// Datasource windows: placement, sizes, dragging by the caption with snapping and
// clamping, removal, field rectangles and ticking fields.
#include "PaneFixture.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/context/TvxBaseSQLContext.h"
#include "designer/pane/TVorlexDatasourceFieldsList.h"
#include "model/options/TvxDesignerOptions.h"

#include <QToolButton>

namespace vx::test {
namespace {

// Adds the mouse gestures and long tables that the placement, sizing and dragging tests share.
class DatasourceWindow : public PaneTest {
public:
  // Presses on the caption, moves the mouse by delta in two steps, releases.
  void DragCaption(TVorlexDataSourceControl* window, const QPoint& delta)
  {
    // The mouse moves on the screen; the window follows it.
    const QPoint at =
        window->mapToGlobal(QPoint(window->width() / 2, TVorlexDataSourceControl::kFrameWidth + 3));
    // Each step maps the screen point back again, because the window may have moved since the last
    // step and the same screen point then has other local coordinates.
    QTest::mousePress(window, Qt::LeftButton, {}, window->mapFromGlobal(at));
    QTest::mouseMove(window, window->mapFromGlobal(at + delta / 2));
    QTest::mouseMove(window, window->mapFromGlobal(at + delta));
    QTest::mouseRelease(window, Qt::LeftButton, {}, window->mapFromGlobal(at + delta));
  }
  // A table with that many fields.
  TvxDatasource* AddWide(const QString& name, int fields)
  {
    // The fields are named F0, F1 and so on; the table must be in the metadata before the window
    // is added by its name.
    QStringList names;
    for (int i = 0; i < fields; ++i)
      names << QStringLiteral("F%1").arg(i);
    AddTable(name, names);
    return Add(name);
  }
};

TEST_F(DatasourceWindow, NewWindowsLandWhereFindPosFindsRoom)
{
  // 160 x 100 windows in an 800 pixels wide pane.
  ASSERT_EQ(Viewport()->width(), 800);
  // The option holds the width without the frame, so both frame sides are taken off to get windows
  // 160 pixels wide.
  Engine->DatasourceOptions()->SetDefaultTableWidth(160 - 2 * TVorlexDataSourceControl::kFrameWidth);
  Engine->DatasourceOptions()->SetMaxTableHeight(100);
  QList<QPoint> places;
  for (int i = 0; i < 4; ++i) {
    // Twenty fields need more than 100 pixels, so the maximum height decides the size of the
    // window.
    TVorlexDataSourceControl* window = WindowOf(AddWide(QStringLiteral("T%1").arg(i), 20));
    ASSERT_EQ(window->size(), QSize(160, 100));
    places << window->ContentGeometry().topLeft();
  }
  // The next window starts 160 + 60 pixels further right: 20, 240, 460. A fourth at 680 would end
  // at 840, beyond the pane's 800, so it wraps to 10 + 100 + 20 = 130.
  EXPECT_EQ(places, QList<QPoint>({{20, 10}, {240, 10}, {460, 10}, {20, 130}}));
  // The model keeps what the windows show.
  const TvxDatasource* last = Select()->GetDatasources().back();
  EXPECT_EQ(QRect(last->GetLeft(), last->GetTop(), last->GetWidth(), last->GetHeight()),
            QRect(20, 130, 160, 100));
}

TEST_F(DatasourceWindow, HundredTablesLoadedFromTextFillThePaneRowByRowWithoutOverlap)
{
  QStringList sources;
  for (int i = 0; i < 100; ++i) {
    AddTable(QStringLiteral("tab%1").arg(i), {"a", "b", "c"});
    // The alias differs from the table name, as in "tab0 t0", so that the select list can refer to
    // t0.
    sources << QStringLiteral("tab%1 t%1").arg(i);
  }
  // Unlike the other tests, the windows come from parsed text here, and the events are processed
  // before any geometry is read.
  Engine->SetSql(QStringLiteral("select t0.a from ") + sources.join(QStringLiteral(", ")));
  QApplication::processEvents();
  const std::vector<TvxDatasource*> all = Select()->GetDatasources();
  ASSERT_EQ(all.size(), 100u);
  // Equal windows: each takes the next place of its row, 60 pixels after the one before,
  // and a row full up to the pane's width wraps 20 pixels below the row above; windows
  // snap to the grid.
  auto snap = [&](int v) { return Engine->SnapToGrid() ? v - v % Engine->GridSize() : v; };
  const QSize size = WindowOf(all.front())->size();
  // The previous window gives the expected left of the next one, and the first window of the row
  // gives the expected top of the next row.
  QRect previous, rowStart;
  for (size_t k = 0; k < all.size(); ++k) {
    const QRect place = WindowOf(all[k])->ContentGeometry();
    ASSERT_EQ(place.size(), size) << k;
    // Compares each window with all the earlier ones, so an overlap between rows is found as well
    // as one between neighbours.
    for (size_t j = 0; j < k; ++j)
      ASSERT_FALSE(place.intersects(WindowOf(all[j])->ContentGeometry())) << k << " over " << j;
    if (k == 0) {
      EXPECT_EQ(place.topLeft(), QPoint(20, 10));
      rowStart = place;
    } else if (place.top() == previous.top()) {
      // QRect::right is the last pixel inside, so one is added to get the edge from which the 60
      // pixel gap is counted.
      EXPECT_EQ(place.left(), snap(previous.right() + 1 + 60)) << k;
      EXPECT_LE(place.right() + 1, Viewport()->width()) << k;
    } else {
      EXPECT_EQ(place.topLeft(), QPoint(20, snap(rowStart.bottom() + 1 + 20))) << k;
      // A wrap is right only if one more window of the same width would have crossed the pane's
      // right edge.
      EXPECT_GT(previous.right() + 1 + 60 + size.width(), Viewport()->width())
          << "row " << k << " wrapped early";
      rowStart = place;
    }
    previous = place;
  }
  // After the loop this is the last window; the first row has its top at 10, so a larger top
  // proves that a wrap took place.
  EXPECT_GT(previous.top(), 10) << "several rows";
}

TEST_F(DatasourceWindow, HeightIsCappedByMaxTableHeightOrByThePane)
{
  // A short list is not stretched.
  TVorlexDataSourceControl* small = WindowOf(Add("Customers"));
  // The client area is just the list's rows plus the collapse button, with nothing left over.
  EXPECT_EQ(small->ClientRect().height(),
            small->FieldsList()->CalcOptimalHeight() + TVorlexDataSourceControl::kCollapseButtonHeight);
  // Eighty fields want more height than the pane has, so each limit in turn becomes visible.
  TVorlexDataSourceControl* window = WindowOf(AddWide("Wide", 80));
  // No MaxTableHeight: the pane's height less 20.
  EXPECT_EQ(window->height(), Viewport()->height() - 20);
  Engine->DatasourceOptions()->SetMaxTableHeight(100);
  // A changed option is applied to this window by asking for its best height again.
  window->SetOptimalHeight();
  EXPECT_EQ(window->height(), 100) << "the whole window";
  Engine->DatasourceOptions()->SetMaxTableHeight(0);
  // Leaves at most 40 pixels for the windows, so the pane's height less 20 would come out below
  // the minimum of 60.
  Page()->SetColumnsPaneHeight(Page()->height() - 40);
  ASSERT_LT(Viewport()->height(), 60);
  window->SetOptimalHeight();
  EXPECT_EQ(window->height(), 60) << "never limited below 60";
}

TEST_F(DatasourceWindow, CollapseButtonShrinksTheWindowToItsMinimum)
{
  TVorlexDataSourceControl* window = WindowOf(Add("Orders"));
  const int expanded = window->height();
  QTest::mouseClick(window->CollapseButton(), Qt::LeftButton);
  EXPECT_TRUE(window->Collapsed());
  // Collapsed, only the parts outside the client area and the button itself remain.
  EXPECT_EQ(window->height(), window->NonClientHeight() + TVorlexDataSourceControl::kCollapseButtonHeight);
  EXPECT_EQ(window->height(), window->MinHeight());
  QTest::mouseClick(window->CollapseButton(), Qt::LeftButton);
  // The second click has to bring back the exact height from before, not merely a larger one.
  EXPECT_EQ(window->height(), expanded);
}

TEST_F(DatasourceWindow, DraggingTheCaptionSnapsToEvenContentCoordinatesAlsoWhenScrolled)
{
  TvxDatasource* orders = Add("Orders");
  TVorlexDataSourceControl* window = WindowOf(orders);
  // A window far outside the 800 pixel viewport gives the pane a scroll range; without it the
  // scroll bars below could not be moved.
  WindowOf(Add("Customers"))->ApplyGeometry(QRect(1500, 1200, 160, 100));
  QApplication::processEvents();
  ASSERT_EQ(window->ContentGeometry().topLeft(), QPoint(20, 10));
  int changes = 0;
  // The drag has to be reported, but the number of reports depends on the mouse steps, so only
  // more than zero is expected.
  Engine->OnLayoutChanged = [&](QObject*) { ++changes; };

  DragCaption(window, QPoint(33, 17));
  // 20 + 33 = 53 and 10 + 17 = 27, both rounded down to the even grid.
  EXPECT_EQ(window->ContentGeometry().topLeft(), QPoint(52, 26));
  EXPECT_GT(changes, 0);

  // Odd offsets tell content from viewport coordinates: snapping in the viewport would leave the
  // window on odd content positions.
  Pane()->horizontalScrollBar()->setValue(11);
  Pane()->verticalScrollBar()->setValue(7);
  ASSERT_EQ(window->ContentGeometry().topLeft(), QPoint(52, 26)) << "scrolling moves no content";
  DragCaption(window, QPoint(31, 45));
  // 52 + 31 = 83 becomes 82 and 26 + 45 = 71 becomes 70. In the viewport the same move ends at 52
  // - 11 + 31 = 72, already even, so snapping there would have left 83.
  EXPECT_EQ(window->ContentGeometry().topLeft(), QPoint(82, 70));
  EXPECT_EQ(QPoint(orders->GetLeft(), orders->GetTop()), QPoint(82, 70));

  // Not above or left of the content origin.
  DragCaption(window, QPoint(-300, -300));
  EXPECT_EQ(window->ContentGeometry().topLeft(), QPoint(0, 0));
  // The pane is still scrolled by 11 and 7, so the content origin lies that far outside the
  // viewport.
  EXPECT_EQ(window->pos(), QPoint(-11, -7));
}

TEST_F(DatasourceWindow, ResizingFromTheLeftEdgeKeepsTheRightEdge)
{
  TVorlexDataSourceControl* window = WindowOf(Add("Orders"));
  const QRect before = window->ContentGeometry();
  // One pixel in from the left is on the frame, and half the height keeps the press away from the
  // corners.
  const QPoint edge = window->mapToGlobal(QPoint(1, window->height() / 2));
  QTest::mousePress(window, Qt::LeftButton, {}, window->mapFromGlobal(edge));
  QTest::mouseMove(window, window->mapFromGlobal(edge + QPoint(-15, 0)));
  QTest::mouseRelease(window, Qt::LeftButton, {}, window->mapFromGlobal(edge + QPoint(-15, 0)));
  const QRect after = window->ContentGeometry();
  // The left edge snaps to an even position as in a drag, and the width takes up the rounding.
  // From 20 the mouse asks for 5; an edge put at 4 would need 16 more pixels of width.
  EXPECT_EQ(after.x() % 2, 0);
  EXPECT_EQ(after.x() + after.width(), before.x() + before.width());
  EXPECT_GT(after.width(), before.width());
}

TEST_F(DatasourceWindow, DeleteWithShiftOrCtrlAndAVetoedCloseBoxKeepTheWindow)
{
  TvxDatasource* orders = Add("Orders");
  TVorlexDataSourceControl* window = WindowOf(orders);
  window->GetFocus();
  // Only the plain Delete key removes a window; with either modifier the datasource must stay.
  for (Qt::KeyboardModifier modifier : {Qt::ShiftModifier, Qt::ControlModifier}) {
    QTest::keyClick(window->FieldsList(), Qt::Key_Delete, modifier);
    // Lets pending events run first, so a removal that was only queued would show up in the count.
    QApplication::processEvents();
    EXPECT_EQ(Select()->GetDatasources().size(), 1u);
  }
  bool allow = false;
  int asked = 0;
  // Installed after the keys above, so the counter starts with the close box. The answer is read
  // through a reference, which lets the test change it later without a new handler.
  Engine->OnBeforeDeleteDatasource = [&](QObject*, TvxUnionSubDader*, TvxDatasource*, bool& a) {
    ++asked;
    a = allow;
  };
  // Six pixels inside the frame from the top right corner, where the close box is.
  const QPoint close = window->rect().topRight() + QPoint(-TVorlexDataSourceControl::kFrameWidth - 6,
                                                          TVorlexDataSourceControl::kFrameWidth + 6);
  QTest::mouseClick(window, Qt::LeftButton, {}, close);
  QApplication::processEvents();
  // The handler was asked exactly once and refused, so both the datasource and its window must
  // still be there.
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Select()->GetDatasources().size(), 1u);
  EXPECT_TRUE(window->isVisible());

  allow = true;
  // The same question is now answered with yes, and the datasource leaves the model and the SQL
  // along with it.
  QTest::keyClick(window->FieldsList(), Qt::Key_Delete);
  QApplication::processEvents();
  EXPECT_TRUE(Select()->GetDatasources().empty());
  EXPECT_FALSE(Sql().contains("Orders"));
}

TEST_F(DatasourceWindow, FieldRectanglesAreClampedToTheListAndUnknownFieldsAttachToTheCaption)
{
  // 120 pixels cannot show 40 fields, so F39 starts out below the visible part of the list.
  Engine->DatasourceOptions()->SetMaxTableHeight(120);
  TvxDatasource* wide = AddWide("Wide", 40);
  TVorlexDataSourceControl* window = WindowOf(wide);
  TVorlexDatasourceFieldsList* list = window->FieldsList();
  auto name = [&](const QString& text) { return Engine->SQLContext()->ParseQualifiedNameQuoteIfNeed(text); };
  // The list's area in content coordinates, the system CalcFieldRect answers in: the position in
  // the viewport plus the pane's scroll offset.
  const QRect listArea(list->mapTo(Viewport(), QPoint()) + Pane()->ScrollPosition(),
                       list->viewport()->size());

  const QRect first = window->CalcFieldRect(name("F0").get());
  // Row 0 is the "*" item, so F0 is the second row and starts one item height down.
  EXPECT_EQ(first.top(), listArea.top() + list->ItemHeight());
  EXPECT_EQ(first.height(), list->ItemHeight());
  const QRect hidden = window->CalcFieldRect(name("F39").get());
  EXPECT_EQ(hidden.top(), listArea.top() + listArea.height()) << "scrolled out below: the list's bottom edge";
  // A rectangle without height still has a position, so a link to a hidden field can end at the
  // list's edge.
  EXPECT_EQ(hidden.height(), 0);
  const QRect unknown = window->CalcFieldRect(name("Nope").get());
  EXPECT_EQ(unknown.height(), window->CaptionHeight());
  // The caption lies directly above the client area, so a field the list does not know gets the
  // strip that ends where the client area begins.
  EXPECT_EQ(unknown.bottom() + 1, window->ContentGeometry().top() + window->ClientRect().top());
}

TEST_F(DatasourceWindow, TickingAFieldPutsItIntoTheSelectListAndTakesItOut)
{
  TvxDatasource* orders = Add("Orders");
  TVorlexDataSourceControl* window = WindowOf(orders);
  TVorlexDatasourceFieldsList* list = window->FieldsList();
  ASSERT_EQ(list->ItemText(0), "*");
  ASSERT_EQ(list->ItemText(3), "Amount");
  // Row 3 is Amount, because "*" takes row 0.
  const QPoint check(list->CheckWidth() / 2, list->visualItemRect(list->item(3)).center().y());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, check);
  EXPECT_EQ(Sql(), "Select Orders.Amount From Orders");
  EXPECT_TRUE(list->Checked(3));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, check);
  // With no output field left the query falls back to "*" and does not become an empty select
  // list.
  EXPECT_EQ(Sql(), "Select * From Orders");
  EXPECT_FALSE(list->Checked(3));
  // A veto leaves the model; the mark follows the model again.
  Engine->OnDatasourceFieldAdding = [](QObject*, TvxUnionSubDader*, TvxDatasource*, TvxMetadataField*,
                                       bool& allow) { allow = false; };
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, check);
  EXPECT_EQ(Sql(), "Select * From Orders");
}

TEST_F(DatasourceWindow, TheLinkedObjectsButtonHidesWhenTheFocusLeavesItsWindow)
{
  TvxDatasource* orders = Add("Orders");
  TvxDatasource* customers = Add("Customers");
  QFrame* ordersPanel = WindowOf(orders)->LinkedObjectsPanel();
  TVorlexDatasourceFieldsList* list = WindowOf(orders)->FieldsList();
  // Ten pixels from the right edge lies well away from the check column, so these clicks focus the
  // list without ticking a field.
  const QPoint row(list->viewport()->width() - 10, list->visualItemRect(list->item(1)).center().y());
  // A click into the list activates the window: its button shows beside it.
  auto activate = [&] {
    // The assertions leave only this lambda when they fail; the test goes on with the steps that
    // follow the call.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
    ASSERT_TRUE(list->hasFocus());
    ASSERT_TRUE(ordersPanel->isVisible());
  };
  activate();
  // Out of the designer: the line edit beside it.
  QTest::mouseClick(Outside, Qt::LeftButton);
  // Checked first, as the panel's state says nothing about losing the focus unless the focus
  // really moved.
  ASSERT_TRUE(Outside->hasFocus());
  EXPECT_FALSE(ordersPanel->isVisible());
  // The first click back only activates the designer.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
  activate();
  // Onto the empty pane.
  QTest::mouseClick(Viewport(), Qt::LeftButton, {},
                    QPoint(Viewport()->width() - 30, Viewport()->height() - 30));
  ASSERT_TRUE(Pane()->hasFocus());
  EXPECT_FALSE(ordersPanel->isVisible());
  // Into the other window: its own button shows instead.
  activate();
  // From here on the focus passes between two windows of the same pane, not out of it.
  TVorlexDatasourceFieldsList* other = WindowOf(customers)->FieldsList();
  QTest::mouseClick(
      other->viewport(), Qt::LeftButton, {},
      QPoint(other->viewport()->width() - 10, other->visualItemRect(other->item(1)).center().y()));
  EXPECT_FALSE(ordersPanel->isVisible());
  EXPECT_TRUE(WindowOf(customers)->LinkedObjectsPanel()->isVisible());
}

TEST_F(DatasourceWindow, ThreeWindowsOnThePane)
{
  Engine->SetBkImageDarkness(bgidLight);
  Add("Customers");
  TvxDatasource* orders = Add("Orders");
  // A second Orders under the alias o2, so one table appears in two windows.
  Select()->AddObject("Orders", "o2");
  TVorlexDatasourceFieldsList* list = WindowOf(orders)->FieldsList();
  // Ticks Amount so that the picture shows a checked field and a filled row.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    QPoint(list->CheckWidth() / 2, list->visualItemRect(list->item(3)).center().y()));
  EXPECT_EQ(Select()->GetDatasources().size(), 3u);
  const QImage shot = Window.grab().toImage();
  // The picture is not compared with anything; the test needs only a writable /tmp directory.
  EXPECT_TRUE(shot.save(QStringLiteral("/tmp/vx-pane-three-windows.png")));
}

} // namespace
} // namespace vx::test
