// The painters drawn into an image and read back by pixels, and the painter registry.
#include "designer/links/TVorlexLinkPainter.h"
#include "model/engine/DaderEngine.h"
#include "model/engine/IvxDesignerHost.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

#include <gtest/gtest.h>

namespace vx {
namespace {

// A straight line from a window edge at x 40 to one at x 160, at y 60: the left window
// lies to the left, so the line leaves its right side and enters the right window's left side.
const TVorlexPointArray kLine{QPoint(40, 60), QPoint(56, 60), QPoint(144, 60), QPoint(160, 60)};

QImage Paint(TVorlexLinkPainter& painter, bool focused, const TvxLinkPaintState& state)
{
  QImage image(200, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter canvas(&image);
  painter.PaintLink(canvas, kLine, focused, csRight, csLeft, state);
  return image;
}

bool IsBlack(const QImage& image, int x, int y)
{
  return image.pixelColor(x, y) == QColor(Qt::black);
}

// Black pixels in column x, from the top.
int BlackInColumn(const QImage& image, int x, int fromY, int toY)
{
  int count = 0;
  for (int y = fromY; y <= toY; ++y)
    count += IsBlack(image, x, y);
  return count;
}

TEST(LinkPainters, AFocusedLineIsTwoPixelsWideInEveryStyle)
{
  const TVorlexLinkPainters& list = TVorlexLinkPainters::GetPaintersList();
  for (int i = 0; i < list.Count(); ++i) {
    auto painter = list.Items(i).Create(nullptr);
    // Column 70 is on the connecting segment, clear of every mark.
    EXPECT_EQ(BlackInColumn(Paint(*painter, false, {}), 70, 50, 70), 1)
        << painter->PainterStyle().toStdString();
    EXPECT_EQ(BlackInColumn(Paint(*painter, true, {}), 70, 50, 70), 2)
        << painter->PainterStyle().toStdString();
  }
}

TEST(LinkPainters, AccessStyleShowsTheArrowheadAtTheWindowOppositeTheKeptSide)
{
  TVorlexLinkPainterAccess painter;
  // (157, 57) lies inside an arrowhead whose tip touches the right window at (160, 60);
  // (43, 57) is the same place at the left window.
  const QImage leftOuter = Paint(painter, false, {ltOuter, ltInner});
  EXPECT_TRUE(IsBlack(leftOuter, 157, 57));
  EXPECT_FALSE(IsBlack(leftOuter, 43, 57)) << "the left end shows a dot, not an arrowhead";
  EXPECT_TRUE(IsBlack(leftOuter, 41, 59)) << "the 4 x 4 dot at the left end";

  const QImage rightOuter = Paint(painter, false, {ltInner, ltOuter});
  EXPECT_TRUE(IsBlack(rightOuter, 43, 57));
  EXPECT_FALSE(IsBlack(rightOuter, 157, 57));

  // A known cardinality at the left end hides its dot and thickens its stub, with the
  // symbol centred above it.
  TvxLinkPaintState withCardinality{ltOuter, ltInner, vrlcOne, vrlcUnknown};
  const QImage marked = Paint(painter, false, withCardinality);
  EXPECT_FALSE(IsBlack(marked, 41, 59) && IsBlack(marked, 41, 61));
  EXPECT_EQ(BlackInColumn(marked, 50, 57, 63), 2);
  EXPECT_EQ(BlackInColumn(marked, 100, 57, 63), 1);
  int symbolPixels = 0;
  for (int x = 40; x < 56; ++x)
    symbolPixels += BlackInColumn(marked, x, 36, 56);
  EXPECT_GT(symbolPixels, 0);
}

TEST(LinkPainters, OuterSidesGetTheirMarksInTheOtherStyles)
{
  TVorlexLinkPainterSimple simple;
  // An arrowhead 8 long at an outer end, an 8 x 8 circle (white inside) at an inner one.
  const QImage image = Paint(simple, false, {ltOuter, ltInner});
  EXPECT_TRUE(IsBlack(image, 46, 57));
  EXPECT_TRUE(IsBlack(image, 155, 56)) << "circle outline";
  EXPECT_TRUE(image.pixelColor(156, 58) == QColor(Qt::white)) << "circle filled with the shapes colour";

  TVorlexLinkPainterMSSQL mssql;
  // The diamond in the middle, and a box on the left end's side for an outer left side.
  const QImage ms = Paint(mssql, false, {ltOuter, ltInner});
  const QRgb fill = TVorlexLinkPainter::ResolveColor(TVorlexLinkPainter::clBtnShadow).rgb();
  EXPECT_EQ(ms.pixel(100, 64), fill);
  EXPECT_EQ(ms.pixel(96, 64), fill);
  EXPECT_EQ(ms.pixel(104, 64), QColor(Qt::white).rgb()) << "no box on the right end's side";
}

TEST(LinkPainters, TheRegistryCreatesByExactNames)
{
  const TVorlexLinkPainters& list = TVorlexLinkPainters::GetPaintersList();
  const struct {
    const char* name;
    const char* style;
  } byClass[] = {
      {"TVorlexLinkPainterMSSQL", "MS SQL Style"},
      {"TVorlexLinkPainterSimple", "Simple"},
      {"tvorlexlinkpaintermssql", "Access Style"},
      {"TVorlexLinkPainterMSSQL ", "Access Style"},
      {"", "Access Style"},
  };
  for (const auto& c : byClass)
    EXPECT_EQ(list.CreateByName(c.name, nullptr)->PainterStyle(), c.style) << c.name;
  EXPECT_EQ(list.CreateByUserName("MS SQL Style", nullptr)->ClassName(), "TVorlexLinkPainterMSSQL");
  EXPECT_EQ(list.CreateByUserName("simple", nullptr)->ClassName(), "TVorlexLinkPainterAccess");

  EXPECT_EQ(list.CreateByType(list.Items(0), nullptr)->ClassName(), "TVorlexLinkPainterSimple");
  const TVorlexLinkPainterClass unregistered{
      "TMyPainter", [](DaderEngine* c) { return std::make_unique<TVorlexLinkPainterSimple>(c); }};
  EXPECT_EQ(list.CreateByType(unregistered, nullptr), nullptr);

  QStringList names;
  list.GetUserNames([&](const QString& name) { names << name; });
  EXPECT_EQ(names, QStringList({"Simple", "MS SQL Style", "Access Style"}));
}

TEST(LinkPainters, AComponentPaintsWithThePainterItsClassNameNames)
{
  struct THost : IvxDesignerHost {
    int Updates = 0;
    void UpdateControlParams() override { ++Updates; }
  } host;
  DaderEngine engine;
  engine.SetDesignerHost(&host);
  engine.SetControlsCreated(true);
  EXPECT_EQ(TVorlexLinkPainters::ComponentPainter(&engine).PainterStyle(), "Access Style");
  engine.SetLinkPainterClassName("TVorlexLinkPainterMSSQL");
  TVorlexLinkPainter& painter = TVorlexLinkPainters::ComponentPainter(&engine);
  EXPECT_EQ(painter.PainterStyle(), "MS SQL Style");
  EXPECT_EQ(&TVorlexLinkPainters::ComponentPainter(&engine), &painter) << "kept while the name stays";

  // The painter's settings repaint the component's lines; an unchanged value does not.
  const int updates = host.Updates;
  painter.SetMarkColor(clWhite);
  EXPECT_EQ(host.Updates, updates + 1);
  painter.SetMarkColor(clWhite);
  EXPECT_EQ(host.Updates, updates + 1);

  auto simple = std::make_unique<TVorlexLinkPainterSimple>(&engine);
  TVorlexLinkPainter* own = simple.get();
  TVorlexLinkPainters::SetComponentPainter(&engine, std::move(simple));
  EXPECT_EQ(engine.LinkPainterClassName(), "TVorlexLinkPainterSimple");
  EXPECT_EQ(&TVorlexLinkPainters::ComponentPainter(&engine), own);
}

} // namespace
} // namespace vx
