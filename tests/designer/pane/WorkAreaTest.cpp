// The design pane: scroll ranges, wheel, drops, the focus guard, double click and menu.
#include "PaneFixture.h"

#include "designer/TvxDragController.h"
#include "dialects/sqlite/TvxSQLiteSyntaxProvider.h"
#include "model/TvxPopupMenu.h"

#include <QMimeData>
#include <QScopeGuard>
#include <QWheelEvent>

namespace vx::test {
namespace {

using WorkArea = PaneTest;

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
  const QRect content = window->ContentGeometry();
  EXPECT_EQ(Pane()->HorzRange(), content.x() + content.width() + 20);
  EXPECT_EQ(Pane()->VertRange(), content.y() + content.height() + 10);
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
    QWheelEvent event(at, Viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(Viewport(), &event);
    return event.isAccepted();
  };
  EXPECT_TRUE(wheel(Qt::NoModifier));
  EXPECT_EQ(Pane()->ScrollPosition(), QPoint(0, 120));
  EXPECT_TRUE(wheel(Qt::ShiftModifier));
  EXPECT_EQ(Pane()->ScrollPosition(), QPoint(120, 120));
  wheel(Qt::ControlModifier);
  EXPECT_EQ(Pane()->ScrollPosition(), QPoint(120, 120));
}

// Text from another program, as Qt delivers it to the pane's viewport.
void DropText(QWidget* viewport, const QString& text, const QPoint& at, bool* entered = nullptr)
{
  QMimeData data;
  data.setText(text);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &enter);
  if (entered)
    *entered = enter.isAccepted();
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
  EXPECT_EQ(WindowOf(orders)->ContentGeometry().topLeft(), QPoint(300, 120));
  EXPECT_EQ(Sql(), "Select * From Orders o");
}

TEST_F(WorkArea, TextDropsAreRefusedWhenSwitchedOffAndBadTextReachesTheErrorSink)
{
  bool entered = true;
  DropText(Viewport(), "Orders o", QPoint(300, 120), &entered);
  EXPECT_FALSE(entered);
  EXPECT_TRUE(Select()->GetDatasources().empty());

  Engine->SetOLEDragDrop(true);
  EXPECT_NO_THROW(DropText(Viewport(), "select from (", QPoint(10, 10)));
  EXPECT_TRUE(Select()->GetDatasources().empty());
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
  TvxDragController::Instance().Press(&source, source.mapToGlobal(QPoint(10, 10)), payload);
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
  TvxDragPayload payload;
  payload.Source = &marker;
  const QPoint target = source.mapFromGlobal(Viewport()->mapToGlobal(QPoint(301, 121)));
  // True when the pane accepted the drag.
  auto drag = [&] {
    QTest::mousePress(&source, Qt::LeftButton, {}, QPoint(10, 10));
    TvxDragController::Instance().Press(&source, source.mapToGlobal(QPoint(10, 10)), payload);
    QTest::mouseMove(&source, target);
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
  QTest::mousePress(Viewport(), Qt::LeftButton, {}, QPoint(100, 100));
  EXPECT_EQ(QApplication::focusWidget(), Pane()) << "the second press acts";
  QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, QPoint(100, 100));
}

TEST_F(WorkArea, DoubleClickOpensTheQueryPropertiesAndTheMenuIsTheUnionSubQuerys)
{
  TVorlexControlOwner* asked = nullptr;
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
  EXPECT_TRUE(menu->Items(3)->Default);
  EXPECT_GT(menu->Items(2)->Count(), 0);
  // The application may empty it; the separator and About stay.
  Engine->OnValidatePopupMenu = [](QObject*, TVorlexControlOwner*, IvxDesignerControl*, TvxPopupMenu& popup) {
    popup.Clear();
  };
  menu = Pane()->GetPopupMenu();
  ASSERT_EQ(menu->Count(), 2);
  EXPECT_TRUE(menu->Items(0)->IsSeparator());
}

TEST_F(WorkArea, TheMenuOffersTheCommonTableExpressionsWhereTheDialectHasThem)
{
  TvxSQLiteSyntaxProvider sqlite;
  Engine->SetSyntaxProvider(&sqlite);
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
  ASSERT_EQ(ctes->Count(), 2);
  EXPECT_EQ(ctes->Items(0)->Caption, "Add New Common Table Expression");
  EXPECT_EQ(ctes->Items(1)->Caption, "q");
  ctes->Items(1)->Click();
  EXPECT_EQ(Sql(), "With q As (Select 1 From Customers) Select 1 From Orders, q");
}

TEST_F(WorkArea, ContextMenuPopsUpAndRunsTheChosenEntry)
{
  ChooseFromContextMenu(Viewport(), QPoint(120, 80), "Add Derived Table");
  ASSERT_EQ(Select()->GetDatasources().size(), 1u);
  EXPECT_TRUE(dynamic_cast<TvxDatasourceDader*>(Select()->GetDatasources().front()));
}

TEST_F(WorkArea, PaintsTheFillColourAndThePictureScrollingWithTheContent)
{
  Engine->SetBkImageDarkness(bgidLight);
  const QImage picture = Viewport()->grab().toImage();
  // Beyond the picture (450 x 350) the fill colour alone.
  EXPECT_EQ(picture.pixelColor(Viewport()->width() - 2, Viewport()->height() - 2), QColor(224, 223, 227));
  EXPECT_EQ(picture.pixelColor(5, 5), TVorlexWorkArea::BackgroundImage(1).pixelColor(5, 5));
}

} // namespace
} // namespace vx::test
