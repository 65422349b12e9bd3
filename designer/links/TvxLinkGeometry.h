#pragma once

#include "model/IvxControl.h"

#include <QPoint>

#include <array>

namespace vx {

// Which edge of a datasource window a link line leaves from or enters.
enum TVorlexLinkConnectToSide { csLeft, csRight };

// The line P0-P1-P2-P3: P0 on the left window's edge at the left field's row, P1 the end
// of the 16-pixel stub leaving it, P2 the end of the stub entering the right window,
// P3 on the right window's edge.
using TVorlexPointArray = std::array<QPoint, 4>;

// Where a link line lies, in the coordinates of the two end rectangles.
struct TvxLinkGeometry {
  // The area the line and its marks may paint: the box of the stubs, 4 pixels either
  // side, 20 above for the cardinality symbols and 4 below.
  TvxRect Bounds;
  TVorlexPointArray Points;
  TVorlexLinkConnectToSide LeftSide = csRight;
  TVorlexLinkConnectToSide RightSide = csLeft;
};

inline constexpr int kLinkStubLength = 16;
// How far from a segment a press still hits the line.
inline constexpr int kLinkHitDistance = 6;

// The end point on a side of rect, at its vertical middle, and the end of the stub
// pointing away from it.
void CalcEnterLine(const TvxRect& rect, TVorlexLinkConnectToSide side, QPoint& end, QPoint& stubEnd);

// The line between two field rows: a and b span their windows' outer edges
// horizontally (Right lies just outside) and the field's row vertically.
TvxLinkGeometry CalcLinkGeometry(const TvxRect& a, const TvxRect& b);
// The same from the field rows as the windows report them and the windows' outer
// rectangles: each row is widened to its window's edges.
TvxLinkGeometry CalcLinkGeometry(const TvxRect& fieldA, const TvxRect& windowA, const TvxRect& fieldB,
                                 const TvxRect& windowB);

// True when point lies within kLinkHitDistance of one of the line's three segments:
// along the axis for horizontal and vertical segments, in city-block distance from
// the nearest pixel of a slanted one.
bool IsPointOnLink(const TVorlexPointArray& points, const QPoint& point);

} // namespace vx
