// The design pane: scroll ranges, wheel, drops, the focus guard, double click and menu.
#include "PaneFixture.h"

#include "designer/pane/TVorlexDatasourceFieldsList.h"

#include "designer/TvxDragController.h"
#include "dialects/sqlite/TvxSQLiteSyntaxProvider.h"
#include "model/TvxPopupMenu.h"

#include <QMimeData>
#include <QScopeGuard>
#include <QWheelEvent>

namespace vx::test {
namespace {

using WorkArea = PaneTest;

// Sends the pane's viewport real Qt events and checks the outcome on two sides: scroll bars and
// window geometry, and the model behind them, read through Select() and Sql(). Drops come by two
// routes, Qt's own drag events for text and the shared TvxDragController for objects of the
// application. WindowOf leads from a datasource to its window, which tests place far out when they
// need room to scroll. Engine switches and callbacks are set in the test that needs them, before
// the event that should trigger them.
TEST_F(WorkArea, ScrollRangesCoverVisibleWindowsAndTheMargins)
{
  ASSERT_NE(Page(), nullptr);
  EXPECT_TRUE(Page()->isVisible());
  // No window: the margins alone.
  EXPECT_EQ(Pane()->HorzRange(), 20);
  EXPECT_EQ(Pane()->VertRange(), 10);
  TvxDatasource* orders = Add("Orders");
  TVorlexDataSourceControl* window = WindowOf(orders);
  ASSERT_NE(window, nullptr);
  // The ranges follow from the window's right and bottom edges plus the margins of the empty pane:
  // content 160 wide at x 40 would give 40 + 160 + 20 = 220.
  const QRect content = window->ContentGeometry();
  EXPECT_EQ(Pane()->HorzRange(), content.x() + content.width() + 20);
  EXPECT_EQ(Pane()->VertRange(), content.y() + content.height() + 10);
  // Orders stays in the model here, so the ranges have to be worked out from the windows that
  // show, not from the list of datasources.
  window->hide();
  EXPECT_EQ(Pane()->HorzRange(), 20) << "a hidden window extends nothing";
  EXPECT_EQ(Pane()->VertRange(), 10);
}

TEST_F(WorkArea, WheelScrollsVerticallyShiftHorizontallyCtrlNotAtAll)
{
  // A window far out makes both bars show.
  TvxDatasource* far = Add("Orders");
  WindowOf(far)->ApplyGeometry(QRect(1500, 1200, 160, 100));
  QApplication::processEvents();
  ASSERT_TRUE(Pane()->horizontalScrollBar()->isVisible());
  ASSERT_TRUE(Pane()->verticalScrollBar()->isVisible());
  auto wheel = [&](Qt::KeyboardModifiers modifiers) {
    const QPointF at(50, 50);
    // An angle delta of -120 is one notch of a common wheel, turned towards the user. The pixel
    // delta stays empty, so the pane has only the notch to go by.
    QWheelEvent event(at, Viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(Viewport(), &event);
    return event.isAccepted();
  };
  EXPECT_TRUE(wheel(Qt::NoModifier));
  EXPECT_EQ(Pane()->ScrollPosition(), QPoint(0, 120));
  // The event still carries a vertical delta; the pane turns it sideways. Positions add up over
  // the test, so y keeps the 120 of the notch before.
  EXPECT_TRUE(wheel(Qt::ShiftModifier));
  EXPECT_EQ(Pane()->ScrollPosition(), QPoint(120, 120));
  // Whether the pane accepts this one is left open; only the position must not change.
  wheel(Qt::ControlModifier);
  EXPECT_EQ(Pane()->ScrollPosition(), QPoint(120, 120));
}

// A wheel notch from the window system at a point of window: it reaches the deepest widget
// there and, while ignored, each parent in turn up to the window, as Qt delivers it.
bool WheelFromSystemAt(QWidget* window, const QPoint& at, int delta)
{
  // childAt gives null where no child lies at the point; the window itself then gets the event
  // first.
  QWidget* receiver = window->childAt(at);
  for (QWidget* w = receiver ? receiver : window; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
    // A wheel event holds its point in the receiver's own coordinates, so it is mapped anew for
    // each widget on the way up.
    const QPointF local = w->mapFrom(window, QPointF(at));
    QWheelEvent event(local, w->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // A new event counts as accepted. Without this, a widget that leaves the flag alone would end
    // the walk as if it had scrolled.
    event.ignore();
    QApplication::sendEvent(w, &event);
    if (event.isAccepted())
      return true;
  }
  return false;
}

TEST_F(WorkArea, WheelOverADatasourceWindowScrollsThePaneWhenItsFieldsAllShow)
{
  TvxDatasource* orders = Add("Orders");
  // The second window, at y 1500, gives the pane something to scroll while the wheel turns over
  // the first.
  WindowOf(Add("Customers"))->ApplyGeometry(QRect(20, 1500, 160, 100));
  QApplication::processEvents();
  ASSERT_TRUE(Pane()->verticalScrollBar()->isVisible());
  TVorlexDataSourceControl* window = WindowOf(orders);
  // A precondition: a list with a scroll bar of its own could use up the notch before the pane
  // sees it.
  ASSERT_FALSE(window->FieldsList()->verticalScrollBar()->isVisible());
  for (const QPoint& inWindow : {window->FieldsList()->geometry().center(), QPoint(30, 8)}) {
    // The round before left the pane scrolled by 120, which also moved the window, so the pane
    // goes back to the top before the point is mapped.
    Pane()->verticalScrollBar()->setValue(0);
    QApplication::processEvents();
    const QPoint at = window->mapTo(&Window, inWindow);
    EXPECT_TRUE(WheelFromSystemAt(&Window, at, -120));
    EXPECT_EQ(Pane()->ScrollPosition(), QPoint(0, 120)) << inWindow.y();
  }
}

// Text from another program, as Qt delivers it to the pane's viewport.
void DropText(QWidget* viewport, const QString& text, const QPoint& at, bool* entered = nullptr)
{
  // Both events only point to this object, so it has to live until the drop has been delivered.
  QMimeData data;
  data.setText(text);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &enter);
  if (entered)
    *entered = enter.isAccepted();
  // The drop follows even when the enter was refused, unlike in a real drag, so a refusing pane
  // has to turn away the drop as well.
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &drop);
}

TEST_F(WorkArea, TextDropAddsAnAliasedDatasourceAtTheDropPoint)
{
  Engine->SetOLEDragDrop(true);
  Pane()->horizontalScrollBar()->setRange(0, 100);
  bool entered = false;
  DropText(Viewport(), "Orders o", QPoint(300, 120), &entered);
  EXPECT_TRUE(entered);
  ASSERT_EQ(Select()->GetDatasources().size(), 1u);
  TvxDatasource* orders = Select()->GetDatasources().front();
  EXPECT_EQ(orders->GetAlias(), "o");
  // Both coordinates are even, so snapping to a grid of 2 leaves the point as it is.
  EXPECT_EQ(WindowOf(orders)->ContentGeometry().topLeft(), QPoint(300, 120));
  EXPECT_EQ(Sql(), "Select * From Orders o");
}

TEST_F(WorkArea, TextDropsAreRefusedWhenSwitchedOffAndBadTextReachesTheErrorSink)
{
  // Starts as true, so the check below passes only if the pane really refused. The switch is not
  // touched before this drop: text drops are off by default.
  bool entered = true;
  DropText(Viewport(), "Orders o", QPoint(300, 120), &entered);
  EXPECT_FALSE(entered);
  EXPECT_TRUE(Select()->GetDatasources().empty());

  Engine->SetOLEDragDrop(true);
  // An exception must not leave an event handler and pass through Qt's event delivery, so the
  // parse failure has to end as a message instead.
  EXPECT_NO_THROW(DropText(Viewport(), "select from (", QPoint(10, 10)));
  EXPECT_TRUE(Select()->GetDatasources().empty());
  // The count spans the whole test, so the refused drop above may not add a message of its own.
  EXPECT_EQ(Interaction.Messages.size(), 1);
}

TEST_F(WorkArea, DatabaseObjectDraggedInsideTheApplicationLandsAtTheReleasePoint)
{
  // A stand-in for the metadata tree: any widget may start the controller's drag.
  QWidget source(&Window);
  source.setGeometry(600, 0, 100, 30);
  source.show();
  TvxDragPayload payload;
  payload.Kind = TvxDragPayload::TKind::DatabaseObject;
  payload.Source = Engine->MetadataContainer()->FindObjectByFullName(QStringLiteral("Customers"));
  ASSERT_NE(payload.Source, nullptr);
  QTest::mousePress(&source, Qt::LeftButton, {}, QPoint(10, 10));
  // A plain QWidget knows nothing of the controller, so the test reports the press itself. The
  // move and the release are then sent to source, as in a real drag.
  TvxDragController::Instance().Press(&source, source.mapToGlobal(QPoint(10, 10)), payload);
  // The widget that was pressed keeps receiving the mouse until the release, so a point over the
  // pane is given in source's coordinates.
  const QPoint target = source.mapFromGlobal(Viewport()->mapToGlobal(QPoint(301, 121)));
  QTest::mouseMove(&source, target);
  EXPECT_TRUE(TvxDragController::Instance().IsDragging());
  EXPECT_EQ(TvxDragController::Instance().AcceptingTarget(), Pane());
  QTest::mouseRelease(&source, Qt::LeftButton, {}, target);
  ASSERT_EQ(Select()->GetDatasources().size(), 1u);
  // Snapped to the grid of 2 below the release point.
  EXPECT_EQ(WindowOf(Select()->GetDatasources().front())->ContentGeometry().topLeft(), QPoint(300, 120));
  EXPECT_EQ(Sql(), "Select * From Customers");
}

TEST_F(WorkArea, DragsOfTheApplicationGoToItsHandlersWithTheActiveSelect)
{
  QWidget source(&Window);
  source.setGeometry(600, 0, 100, 30);
  source.show();
  TObject marker;
  // The lambda below reads payload by reference, so a change of Kind between two calls takes
  // effect in the next drag.
  TvxDragPayload payload;
  payload.Source = &marker;
  const QPoint target = source.mapFromGlobal(Viewport()->mapToGlobal(QPoint(301, 121)));
  // True when the pane accepted the drag.
  auto drag = [&] {
    QTest::mousePress(&source, Qt::LeftButton, {}, QPoint(10, 10));
    TvxDragController::Instance().Press(&source, source.mapToGlobal(QPoint(10, 10)), payload);
    QTest::mouseMove(&source, target);
    // Asked before the release, because that ends the drag.
    const bool accepted = TvxDragController::Instance().AcceptingTarget() == Pane();
    QTest::mouseRelease(&source, Qt::LeftButton, {}, target);
    return accepted;
  };
  EXPECT_FALSE(drag()) << "no handler";
  bool allow = false;
  int drops = 0;
  Engine->OnDragOver = [&](TvxUnionSubDader* sender, TObject* dragged, QPoint, bool& accept) {
    EXPECT_EQ(sender, Select());
    EXPECT_EQ(dragged, &marker);
    accept = allow;
  };
  Engine->OnDragDrop = [&](TvxUnionSubDader* sender, TObject* dragged, QPoint) {
    EXPECT_EQ(sender, Select());
    EXPECT_EQ(dragged, &marker);
    ++drops;
  };
  EXPECT_FALSE(drag()) << "the handler refused";
  EXPECT_EQ(drops, 0);
  allow = true;
  EXPECT_TRUE(drag());
  EXPECT_EQ(drops, 1);
  // A field is never the application's.
  payload.Kind = TvxDragPayload::TKind::Field;
  // The handler would still allow it, so the refusal comes from the kind alone.
  EXPECT_FALSE(drag());
  EXPECT_EQ(drops, 1);
}

TEST_F(WorkArea, FirstPressFromOutsideOnlyActivatesTheDesigner)
{
  Outside->setFocus();
  ASSERT_TRUE(Outside->hasFocus());
  QTest::mousePress(Viewport(), Qt::LeftButton, {}, QPoint(100, 100));
  EXPECT_EQ(QApplication::focusWidget(), Component) << "the press only activates the component";
  QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, QPoint(100, 100));
  // The focus is now inside the designer, so the same press at the same point gets past the guard.
  QTest::mousePress(Viewport(), Qt::LeftButton, {}, QPoint(100, 100));
  EXPECT_EQ(QApplication::focusWidget(), Pane()) << "the second press acts";
  QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, QPoint(100, 100));
}

TEST_F(WorkArea, DoubleClickOpensTheQueryPropertiesAndTheMenuIsTheUnionSubQuerys)
{
  TVorlexControlOwner* asked = nullptr;
  // Refusing here keeps the dialog from opening in the middle of the test, while asked records
  // whose properties were wanted.
  Engine->OnBeforePropertiesDialog = [&](QObject*, TVorlexControlOwner* owner, bool& allow) {
    asked = owner;
    allow = false;
  };
  QTest::mouseDClick(Viewport(), Qt::LeftButton, {}, QPoint(100, 100));
  EXPECT_EQ(asked, Select());

  TvxPopupMenu* menu = Pane()->GetPopupMenu();
  ASSERT_NE(menu, nullptr);
  QStringList captions;
  for (int i = 0; i < menu->Count(); ++i)
    captions << menu->Items(i)->Caption;
  EXPECT_EQ(captions.mid(0, 4), QStringList({"Add Object", "Add Derived Table", "Union", "Properties..."}));
  EXPECT_EQ(captions.last(), "About Vorlex...");
  // Properties is the default entry, in line with what the double click does.
  EXPECT_TRUE(menu->Items(3)->Default);
  EXPECT_GT(menu->Items(2)->Count(), 0);
  // The application may empty it; the separator and About stay.
  Engine->OnValidatePopupMenu = [](QObject*, TVorlexControlOwner*, IvxDesignerControl*, TvxPopupMenu& popup) {
    popup.Clear();
  };
  // The menu has to be asked for again, since the handler was set after the first one was built.
  menu = Pane()->GetPopupMenu();
  ASSERT_EQ(menu->Count(), 2);
  EXPECT_TRUE(menu->Items(0)->IsSeparator());
}

TEST_F(WorkArea, TheMenuOffersTheCommonTableExpressionsWhereTheDialectHasThem)
{
  // Declared before the guard and so destroyed after it: the engine is back on the fixture's
  // provider before this one goes.
  TvxSQLiteSyntaxProvider sqlite;
  Engine->SetSyntaxProvider(&sqlite);
  // A guard, not closing statements, because a failed ASSERT returns from the test early.
  const auto restore = qScopeGuard([this] {
    Engine->Clear();
    Engine->SetSyntaxProvider(&Provider);
  });
  Engine->SetSql(QStringLiteral("with q as (select 1 from Customers) select 1 from Orders"));
  TvxPopupMenu* menu = Pane()->GetPopupMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_GT(menu->Count(), 2);
  TvxMenuItem* ctes = menu->Items(2);
  ASSERT_EQ(ctes->Caption, "Add Common Table Expression");
  // One entry for a new expression, then one for each that the query has, here q.
  ASSERT_EQ(ctes->Count(), 2);
  EXPECT_EQ(ctes->Items(0)->Caption, "Add New Common Table Expression");
  EXPECT_EQ(ctes->Items(1)->Caption, "q");
  // Choosing an existing expression adds it to FROM as a further source.
  ctes->Items(1)->Click();
  EXPECT_EQ(Sql(), "With q As (Select 1 From Customers) Select 1 From Orders, q");
}

TEST_F(WorkArea, ContextMenuPopsUpAndRunsTheChosenEntry)
{
  ChooseFromContextMenu(Viewport(), QPoint(120, 80), "Add Derived Table");
  ASSERT_EQ(Select()->GetDatasources().size(), 1u);
  EXPECT_TRUE(dynamic_cast<TvxDatasourceDader*>(Select()->GetDatasources().front()));
}

TEST_F(WorkArea, TheDottedPictureCoversTheWholePaneAndScrollsWithTheContent)
{
  Engine->SetBkImageDarkness(bgidLight);
  const QImage& tile = TVorlexWorkArea::BackgroundImage(1);
  ASSERT_EQ(tile.size(), QSize(450, 350));
  EXPECT_EQ(tile.pixelColor(0, 0), QColor(224, 223, 227));
  const QColor dot = tile.pixelColor(5, 5);
  // If the dot had the background's colour, the comparisons below would prove nothing.
  EXPECT_NE(dot, QColor(224, 223, 227));
  // Far beyond one picture (the pane is 800 wide) the dots go on, at the same step.
  const QImage picture = Viewport()->grab().toImage();
  ASSERT_GT(picture.width(), 700);
  ASSERT_GT(picture.height(), 360);
  // With a tile of 450 by 350, the point 705, 355 falls on 255, 5 of the next tile across and
  // down, which is a dot; one pixel to the left is background.
  EXPECT_EQ(picture.pixelColor(705, 355), dot);
  EXPECT_EQ(picture.pixelColor(704, 355), QColor(224, 223, 227));
  // Scrolled by 3 pixels the dots move with the content.
  WindowOf(Add("Customers"))->ApplyGeometry(QRect(1500, 10, 160, 100));
  QCoreApplication::processEvents();
  // The window at x 1500 is what gives the bar its range; without it the value 3 would be clamped.
  Pane()->horizontalScrollBar()->setValue(3);
  const QImage scrolled = Viewport()->grab().toImage();
  // View x 702 now shows content x 705, a dot, and view x 705 shows content x 708, background.
  EXPECT_EQ(scrolled.pixelColor(702, 355), dot);
  EXPECT_EQ(scrolled.pixelColor(705, 355), QColor(224, 223, 227));
}

} // namespace
} // namespace vx::test
