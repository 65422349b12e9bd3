// The free-corner search of new datasource windows against the literal grid scheme it
// replaces (every cell between the candidate lines marked, every candidate tested against
// every cell), on random layouts with shared edges, overlaps, empty windows, windows past
// the pane's width and a low bottom line.
#include "model/VxFreePlace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace vx {
namespace {

using TCorner = std::optional<std::pair<qint64, qint64>>;

TCorner GridScheme(std::vector<qint64> vert, std::vector<qint64> horz,
                   const std::vector<TvxPlaceRect>& occupied, qint64 needWidth, qint64 needHeight)
{
  std::sort(vert.begin(), vert.end());
  std::sort(horz.begin(), horz.end());
  const size_t columns = vert.size(), rows = horz.size();
  std::vector<char> busy(columns * rows, 0);
  auto cell = [&](size_t i, size_t j) -> char& { return busy[j * columns + i]; };
  for (size_t i = 0; i < columns; ++i)
    cell(i, rows - 1) = 1;
  for (size_t j = 0; j < rows; ++j)
    cell(columns - 1, j) = 1;
  // From the last line at or before the near edge up to the first line at or after the far edge.
  auto span = [](const std::vector<qint64>& lines, qint64 from, qint64 to) {
    size_t first = 0;
    for (size_t k = 0; k < lines.size() && lines[k] <= from; ++k)
      first = k;
    size_t last = lines.size();
    for (size_t k = 0; k < lines.size(); ++k)
      if (lines[k] >= to) {
        last = k;
        break;
      }
    return std::pair<size_t, size_t>(first, last);
  };
  for (const TvxPlaceRect& r : occupied) {
    const auto [i0, i1] = span(vert, r.Left, r.Right);
    const auto [j0, j1] = span(horz, r.Top, r.Bottom);
    for (size_t i = i0; i < i1; ++i)
      for (size_t j = j0; j < j1; ++j)
        cell(i, j) = 1;
  }
  for (size_t j = 0; j < rows; ++j)
    for (size_t i = 0; i < columns; ++i) {
      bool free = !cell(i, j);
      for (size_t jj = j; free && jj < rows && horz[jj] - horz[j] < needHeight; ++jj)
        for (size_t ii = i; free && ii < columns && vert[ii] - vert[i] < needWidth; ++ii)
          free = !cell(ii, jj);
      if (free)
        return std::make_pair(vert[i], horz[j]);
    }
  return std::nullopt;
}

TEST(FreePlace, FindsTheCornerTheGridSchemeFinds)
{
  std::mt19937 random(20261215);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  for (int round = 0; round < 3000; ++round) {
    // A coarse raster makes edges meet and coincide often.
    const int step = pick(0, 1) ? 10 : 1;
    const int count = pick(0, 14);
    const qint64 width = pick(0, 1) ? 800 : 500;
    std::vector<qint64> vert{0, width};
    std::vector<qint64> horz{0, pick(0, 3) ? 2146483647 : pick(20, 90) * step};
    std::vector<TvxPlaceRect> occupied;
    // The window being placed adds its lines but occupies nothing.
    for (int k = 0; k <= count; ++k) {
      const qint64 left = pick(-2, 90) * step, top = pick(-2, 60) * step;
      const TvxPlaceRect r{left, top, left + pick(0, 30) * step, top + pick(0, 20) * step};
      vert.insert(vert.end(), {r.Left, r.Right});
      horz.insert(horz.end(), {r.Top, r.Bottom});
      if (k > 0)
        occupied.push_back(r);
    }
    const qint64 needWidth = pick(1, 30) * step, needHeight = pick(1, 20) * step;
    const TCorner expected = GridScheme(vert, horz, occupied, needWidth, needHeight);
    ASSERT_EQ(FindFreeCorner(vert, horz, occupied, needWidth, needHeight), expected) << "round " << round;
  }
}

TEST(FreePlace, NoNeedBelowOnePixel)
{
  // An empty window with no intervals still keeps off the windows there.
  const std::vector<TvxPlaceRect> occupied{{0, 0, 100, 100}};
  for (const qint64 need : {0, -5})
    EXPECT_EQ(FindFreeCorner({0, 100, 500}, {0, 100, 1000}, occupied, need, need),
              std::make_pair(qint64(100), qint64(0)));
  EXPECT_EQ(FindFreeCorner({0, 500}, {0, 50}, {}, 600, 10), std::nullopt) << "wider than the pane";
}

} // namespace
} // namespace vx
