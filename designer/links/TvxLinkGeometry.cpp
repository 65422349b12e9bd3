#include "designer/links/TvxLinkGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace vx {

void CalcEnterLine(const TvxRect& rect, TVorlexLinkConnectToSide side, QPoint& end, QPoint& stubEnd)
{
  const int y = (rect.Top + rect.Bottom) / 2;
  if (side == csRight) {
    end = QPoint(rect.Right, y);
    stubEnd = QPoint(rect.Right + kLinkStubLength, y);
  } else {
    end = QPoint(rect.Left, y);
    stubEnd = QPoint(rect.Left - kLinkStubLength, y);
  }
}

TvxLinkGeometry CalcLinkGeometry(const TvxRect& a, const TvxRect& b)
{
  TvxLinkGeometry g;
  int x = 0;
  int w = 0;
  if (b.Left > a.Right) {
    x = a.Right;
    w = b.Left - a.Right;
    g.LeftSide = csRight;
    g.RightSide = csLeft;
  } else if (a.Left > b.Right) {
    x = b.Right;
    w = a.Left - b.Right;
    g.LeftSide = csLeft;
    g.RightSide = csRight;
  } else if (std::abs(a.Left - b.Left) <= std::abs(a.Right - b.Right)) {
    // Overlapping windows: both stubs point out of the edges that are closer.
    x = std::min(a.Left, b.Left) - kLinkStubLength;
    w = std::max(a.Left, b.Left) - x;
    g.LeftSide = csLeft;
    g.RightSide = csLeft;
  } else {
    x = std::min(a.Right, b.Right);
    w = std::max(a.Right, b.Right) + kLinkStubLength - x;
    g.LeftSide = csRight;
    g.RightSide = csRight;
  }
  const int y = std::min(a.Top, b.Top);
  const int h = std::max(a.Bottom, b.Bottom) - y;
  if (w < kLinkStubLength) {
    // Windows closer than a stub: the stubs cross, so the box takes both of them.
    x = x + w - kLinkStubLength;
    w = 2 * kLinkStubLength - w;
  }
  g.Bounds = {x - 4, y - 20, x + w + 4, y + h + 4};
  CalcEnterLine(a, g.LeftSide, g.Points[0], g.Points[1]);
  CalcEnterLine(b, g.RightSide, g.Points[3], g.Points[2]);
  return g;
}

TvxLinkGeometry CalcLinkGeometry(const TvxRect& fieldA, const TvxRect& windowA, const TvxRect& fieldB,
                                 const TvxRect& windowB)
{
  return CalcLinkGeometry({windowA.Left, fieldA.Top, windowA.Right, fieldA.Bottom},
                          {windowB.Left, fieldB.Top, windowB.Right, fieldB.Bottom});
}

namespace {

bool Between(int value, int a, int b)
{
  return value >= std::min(a, b) && value <= std::max(a, b);
}

// Nearest city-block distance from p to the pixels of a slanted segment, sampled at
// each step of its major axis. Rounding makes the distance run in steps of equal values,
// so a bisection can stop on a step beside the minimum: every sample is measured.
int SlantedDistance(const QPoint& s, const QPoint& e, const QPoint& p)
{
  const bool xMajor = std::abs(e.x() - s.x()) >= std::abs(e.y() - s.y());
  const int s0 = xMajor ? s.x() : s.y();
  const int s1 = xMajor ? s.y() : s.x();
  const int e0 = xMajor ? e.x() : e.y();
  const int e1 = xMajor ? e.y() : e.x();
  const int p0 = xMajor ? p.x() : p.y();
  const int p1 = xMajor ? p.y() : p.x();
  int best = std::numeric_limits<int>::max();
  for (int u = std::min(s0, e0); u <= std::max(s0, e0); ++u) {
    const double v = s1 + double(u - s0) * (e1 - s1) / (e0 - s0);
    best = std::min(best, std::abs(u - p0) + std::abs(int(std::nearbyint(v)) - p1));
  }
  return best;
}

bool IsPointOnSegment(const QPoint& s, const QPoint& e, const QPoint& p)
{
  if (s.x() == e.x())
    return Between(p.y(), s.y(), e.y()) && std::abs(p.x() - s.x()) <= kLinkHitDistance;
  if (s.y() == e.y())
    return Between(p.x(), s.x(), e.x()) && std::abs(p.y() - s.y()) <= kLinkHitDistance;
  return SlantedDistance(s, e, p) <= kLinkHitDistance;
}

} // namespace

bool IsPointOnLink(const TVorlexPointArray& points, const QPoint& point)
{
  for (size_t i = 0; i + 1 < points.size(); ++i)
    if (IsPointOnSegment(points[i], points[i + 1], point))
      return true;
  return false;
}

} // namespace vx
