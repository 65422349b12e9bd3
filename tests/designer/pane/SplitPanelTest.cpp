// The panel, the splitter that opens and closes its pane, the split panel's ratio and
// the union page's columns pane.
#include "PaneFixture.h"

#include "designer/pane/TvxSplitPanel.h"
#include "designer/pane/TvxSplitterBase.h"

#include <cmath>
#include <limits>

namespace vx::test {
namespace {

TEST(SplitPanel, RatioIsCorrectedAndApplied)
{
  const struct {
    double Value;
    double Ratio;
    int Lower; // in a 200 pixels high panel
  } cases[] = {
      {std::numeric_limits<double>::quiet_NaN(), 0.3, 60},
      {-1, 0, 0},
      {2, 1, 190}, // the upper pane keeps 10 pixels
      {0.5, 0.5, 100},
      {0.333, 0.333, 66}, // truncated
  };
  TvxSplitPanel panel;
  panel.resize(300, 200);
  panel.show();
  for (const auto& c : cases) {
    panel.SetRatio(c.Value);
    EXPECT_DOUBLE_EQ(panel.Ratio(), c.Ratio) << c.Value;
    EXPECT_EQ(panel.LowerPane()->height(), c.Lower) << c.Value;
    EXPECT_EQ(panel.UpperPane()->height() + panel.Splitter()->height() + c.Lower, 200) << c.Value;
  }
  // The lower pane keeps its share when the panel grows.
  panel.SetRatio(0.5);
  panel.resize(300, 400);
  EXPECT_EQ(panel.LowerPane()->height(), 200);
}

TEST(SplitPanel, MovingTheSplitterWithTheMouseSetsTheRatio)
{
  for (bool live : {true, false}) {
    TvxSplitPanel panel;
    panel.resize(300, 200);
    panel.show();
    panel.SetRatio(0.5);
    TvxSplitterBase* splitter = panel.Splitter();
    splitter->SetResizeUpdate(live);
    const QPoint at = splitter->mapToGlobal(QPoint(10, 1));
    QTest::mousePress(splitter, Qt::LeftButton, {}, splitter->mapFromGlobal(at));
    QTest::mouseMove(splitter, splitter->mapFromGlobal(at + QPoint(0, -20)));
    EXPECT_EQ(panel.LowerPane()->height(), live ? 120 : 100) << live;
    QTest::mouseMove(splitter, splitter->mapFromGlobal(at + QPoint(0, -40)));
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, splitter->mapFromGlobal(at + QPoint(0, -40)));
    EXPECT_EQ(panel.LowerPane()->height(), 140) << live;
    EXPECT_DOUBLE_EQ(panel.Ratio(), 0.7) << live;
  }
}

TEST(Splitter, OpensAtTheRememberedSizeOr30)
{
  QWidget parent;
  parent.resize(300, 300);
  auto* pane = new QWidget(&parent);
  auto* splitter = new TvxSplitterBase(&parent);
  pane->setGeometry(0, 200, 300, 0);
  splitter->AlignBottomBeforeControl(pane);
  splitter->OpenSplitter();
  EXPECT_EQ(pane->height(), 30) << "never closed, zero size";
  pane->resize(300, 80);
  splitter->CloseSplitter();
  EXPECT_EQ(pane->height(), 0);
  splitter->CloseSplitter();
  EXPECT_EQ(splitter->RememberedSize(), 80) << "closing a closed pane keeps the size";
  splitter->OpenSplitter();
  EXPECT_EQ(pane->height(), 80);
  // Left of its control the bar sizes widths.
  auto* side = new QWidget(&parent);
  side->setGeometry(0, 0, 120, 100);
  TvxSplitterBase bar(&parent);
  bar.AlignLeftAfterControl(side);
  EXPECT_EQ(bar.x(), 120);
  bar.CloseSplitter();
  EXPECT_EQ(side->width(), 0);
  bar.OpenSplitter();
  EXPECT_EQ(side->width(), 120);
}

TEST(Panel, SidesWithoutTheirFlagGiveTheBorderBack)
{
  TvxPanel panel;
  panel.resize(100, 50);
  panel.SetBorderWidth(5);
  EXPECT_EQ(panel.ClientRect(), QRect(5, 5, 90, 40));
  panel.SetLeftBorder(false);
  panel.SetTopBorder(false);
  EXPECT_EQ(panel.ClientRect(), QRect(0, 0, 95, 45));
  panel.SetRightBorder(false);
  panel.SetBottomBorder(false);
  EXPECT_EQ(panel.ClientRect(), panel.rect());
}

using UnionPage = PaneTest;

TEST_F(UnionPage, ColumnsPaneHeightOpensAndClosesAndTheRatioFollows)
{
  TvxUnionSubDaderTabSheet* page = Page();
  // The page fills its query's sheet below the union bar's strip.
  ASSERT_EQ(page->width(), Component->width());
  ASSERT_EQ(page->geometry().bottom(), page->parentWidget()->rect().bottom());
  EXPECT_EQ(page->GetSelectListParent(), page->LowerPane());
  EXPECT_EQ(page->GetDatasourcesParent(), Viewport());
  page->SetColumnsPaneHeight(150);
  EXPECT_EQ(page->GetColumnsPaneHeight(), 150);
  EXPECT_DOUBLE_EQ(page->Ratio(), 150.0 / page->height());
  page->SetColumnsPaneHeight(0);
  EXPECT_EQ(page->GetColumnsPaneHeight(), 0);
  EXPECT_DOUBLE_EQ(page->Ratio(), 0);
  // A widget placed in the lower pane fills it.
  page->SetColumnsPaneHeight(120);
  auto* grid = new QWidget(page->GetSelectListParent());
  grid->show();
  QApplication::processEvents();
  EXPECT_EQ(grid->geometry(), page->LowerPane()->contentsRect());
  // Hiding the columns pane gives the design pane the whole page.
  Engine->SetColumnsPaneVisible(false);
  EXPECT_FALSE(page->LowerPane()->isVisible());
  EXPECT_EQ(page->UpperPane()->height(), page->height());
}

TEST_F(UnionPage, EnsureDatasourceVisibleScrollsTheWindowIntoViewWithTheMargins)
{
  TvxDatasource* far = Add("Orders");
  TVorlexDataSourceControl* window = WindowOf(far);
  window->ApplyGeometry(QRect(1500, 900, 160, 100));
  QApplication::processEvents();
  Page()->EnsureDatasourceVisible(window);
  const QRect shown = window->geometry();
  EXPECT_EQ(shown.x() + shown.width(), Viewport()->width() - 20);
  EXPECT_EQ(shown.y() + shown.height(), Viewport()->height() - 10);
  // The union bar keeps clear of the scroll bars that show now.
  const QRect bar = Page()->GetUnionNavigatorAlignmentRect();
  EXPECT_EQ(bar.width(), Viewport()->width());
  EXPECT_EQ(bar.height(), Viewport()->height());
}

TEST_F(UnionPage, ANewPageIsLaidOutBeforeItsWindowsAreMade)
{
  QStringList fields;
  for (int i = 0; i < 80; ++i)
    fields << QStringLiteral("F%1").arg(i);
  AddTable("Wide", fields);
  // The second member's page is made hidden, behind the first; no event is processed.
  Engine->SetSql("Select * From Orders Union Select * From Wide");
  const std::vector<TvxUnionSubDader*>& members = Engine->Dader()->UnionSubQueries();
  ASSERT_EQ(members.size(), 2u);
  auto* control = dynamic_cast<TvxUnionPageControl*>(members[1]->GetUnionPage());
  ASSERT_NE(control, nullptr);
  TvxUnionSubDaderTabSheet* page = control->Page();
  EXPECT_FALSE(page->isVisible());
  EXPECT_EQ(page->size(), Page()->size());
  EXPECT_EQ(page->GetColumnsPaneHeight(), int(page->height() * page->Ratio()));
  QWidget* viewport = page->WorkArea()->viewport();
  EXPECT_EQ(viewport->size(), Viewport()->size());
  // So the window of the wide table is cut by the real pane, not by a pane of no size.
  TVorlexDataSourceControl* window = WindowOf(members[1]->GetDatasources().front());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->height(), viewport->height() - 20);
}

} // namespace
} // namespace vx::test
