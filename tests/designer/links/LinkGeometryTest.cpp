// Where a link line runs between two field rows, and which presses hit it.
#include "designer/links/TvxLinkGeometry.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

std::string Text(const TvxRect& r)
{
  return "{" + std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
         std::to_string(r.Bottom) + "}";
}

TEST(LinkGeometry, StubsLeaveTheFacingEdgesAndTheBoxHoldsThem)
{
  // a and b span their windows horizontally (Right just outside) and a field row vertically.
  const TvxRect leftWindowRow{10, 50, 110, 66};
  const struct {
    const char* name;
    TvxRect a;
    TvxRect b;
    TVorlexLinkConnectToSide leftSide;
    TVorlexLinkConnectToSide rightSide;
    TvxRect bounds;
    TVorlexPointArray points;
  } cases[] = {
      {"right window to the right",
       leftWindowRow,
       {200, 80, 300, 96},
       csRight,
       csLeft,
       {106, 30, 204, 100},
       {QPoint(110, 58), QPoint(126, 58), QPoint(184, 88), QPoint(200, 88)}},
      {"right window to the left",
       {200, 50, 300, 66},
       {10, 80, 110, 96},
       csLeft,
       csRight,
       {106, 30, 204, 100},
       {QPoint(200, 58), QPoint(184, 58), QPoint(126, 88), QPoint(110, 88)}},
      {"overlapping, left edges closer",
       leftWindowRow,
       {20, 80, 150, 96},
       csLeft,
       csLeft,
       {-10, 30, 24, 100},
       {QPoint(10, 58), QPoint(-6, 58), QPoint(4, 88), QPoint(20, 88)}},
      {"overlapping, right edges closer",
       leftWindowRow,
       {60, 80, 120, 96},
       csRight,
       csRight,
       {106, 30, 140, 100},
       {QPoint(110, 58), QPoint(126, 58), QPoint(136, 88), QPoint(120, 88)}},
      // 10 pixels apart: the box widens to 32 - 10 = 22 so that both stubs fit.
      {"10 pixels apart",
       leftWindowRow,
       {120, 80, 220, 96},
       csRight,
       csLeft,
       {100, 30, 130, 100},
       {QPoint(110, 58), QPoint(126, 58), QPoint(104, 88), QPoint(120, 88)}},
  };
  for (const auto& c : cases) {
    const TvxLinkGeometry g = CalcLinkGeometry(c.a, c.b);
    EXPECT_EQ(g.LeftSide, c.leftSide) << c.name;
    EXPECT_EQ(g.RightSide, c.rightSide) << c.name;
    EXPECT_EQ(g.Bounds, c.bounds) << c.name << ": " << Text(g.Bounds);
    EXPECT_EQ(g.Points, c.points) << c.name;
    // The box keeps 4 pixels beside the stubs, 20 above the rows and 4 below.
    const auto [minX, maxX] =
        std::minmax({g.Points[0].x(), g.Points[1].x(), g.Points[2].x(), g.Points[3].x()});
    EXPECT_EQ(g.Bounds.Left, minX - 4) << c.name;
    EXPECT_EQ(g.Bounds.Right, maxX + 4) << c.name;
    EXPECT_EQ(g.Bounds.Top, std::min(c.a.Top, c.b.Top) - 20) << c.name;
    EXPECT_EQ(g.Bounds.Bottom, std::max(c.a.Bottom, c.b.Bottom) + 4) << c.name;
  }
}

TEST(LinkGeometry, FieldRowsAreWidenedToTheirWindowsEdges)
{
  // The rows lie inside the windows' frames; the line starts just outside the frames.
  const TvxLinkGeometry g =
      CalcLinkGeometry({13, 50, 108, 66}, {10, 30, 110, 120}, {203, 80, 298, 96}, {200, 60, 300, 150});
  EXPECT_EQ(g.Points[0], QPoint(110, 58));
  EXPECT_EQ(g.Points[3], QPoint(200, 88));
  EXPECT_EQ(g.Bounds, (TvxRect{106, 30, 204, 100})) << "the rows' heights, not the windows', decide the box";
}

TEST(LinkGeometry, APressWithinSixPixelsOfASegmentHitsTheLine)
{
  // Horizontal stubs at y 50 and 150 joined by a vertical segment at x 116.
  const TVorlexPointArray square{QPoint(100, 50), QPoint(116, 50), QPoint(116, 150), QPoint(132, 150)};
  // A flat slant from (16, 0) to (116, 50): y = x / 2 - 8; and a steep one from (0, 0) to (50, 100).
  const TVorlexPointArray flat{QPoint(0, 0), QPoint(16, 0), QPoint(116, 50), QPoint(132, 50)};
  const TVorlexPointArray steep{QPoint(-16, 0), QPoint(0, 0), QPoint(50, 100), QPoint(66, 100)};
  const struct {
    const char* name;
    const TVorlexPointArray& line;
    QPoint point;
    bool hit;
  } cases[] = {
      {"6 below a horizontal stub", square, {108, 56}, true},
      {"7 below a horizontal stub", square, {108, 57}, false},
      {"6 above a horizontal stub", square, {108, 44}, true},
      {"7 above a horizontal stub", square, {108, 43}, false},
      {"6 right of a vertical segment", square, {122, 100}, true},
      {"7 right of a vertical segment", square, {123, 100}, false},
      {"6 left of a vertical segment", square, {110, 100}, true},
      {"7 left of a vertical segment", square, {109, 100}, false},
      {"before the end of a stub", square, {94, 50}, false},
      // Slanted segments measure city-block distance to their nearest pixel.
      {"6 below a flat slant", flat, {66, 31}, true},
      {"7 below a flat slant", flat, {66, 32}, false},
      {"6 above a flat slant", flat, {66, 19}, true},
      {"7 above a flat slant", flat, {66, 18}, false},
      {"6 beside a steep slant", steep, {31, 50}, true},
      {"7 beside a steep slant", steep, {32, 50}, false},
      {"on a slant", steep, {25, 50}, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsPointOnLink(c.line, c.point), c.hit) << c.name;
}

} // namespace
} // namespace vx
