#pragma once

#include <QtGlobal>

#include <optional>
#include <utility>
#include <vector>

namespace vx {

// A window's rectangle on the design pane, right and bottom excluded; 64-bit so that a
// far edge plus a size cannot overflow.
struct TvxPlaceRect {
  qint64 Left = 0;
  qint64 Top = 0;
  qint64 Right = 0;
  qint64 Bottom = 0;
};

// The first corner (x, y), the smallest y first and then the smallest x, taken from the
// candidate lines, at which an area of needWidth by needHeight overlaps no occupied
// rectangle and stays within the largest vertical and the largest horizontal line.
// Lines may come unsorted and repeated; empty rectangles occupy nothing; needs below one
// count as one. Each call takes O(n log n) for n lines and rectangles: a sweep down the
// horizontal lines over a tree of the vertical lines counting the rectangles beside them.
std::optional<std::pair<qint64, qint64>> FindFreeCorner(std::vector<qint64> vertLines,
                                                        std::vector<qint64> horzLines,
                                                        const std::vector<TvxPlaceRect>& occupied,
                                                        qint64 needWidth, qint64 needHeight);

} // namespace vx
