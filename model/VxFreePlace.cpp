#include "VxFreePlace.h"

#include <algorithm>

namespace vx {

namespace {

// Counts over the candidate x positions, with range additions and a search for the first
// position that no rectangle covers.
class TCoverTree {
public:
  explicit TCoverTree(size_t size) : FSize(size), FMin(4 * size, 0), FAdd(4 * size, 0) {}

  // Adds delta to the counts of positions [from, to).
  void Add(size_t from, size_t to, int delta)
  {
    if (from < to)
      Add(1, 0, FSize, from, to, delta);
  }
  // The first position below limit whose count is zero, or limit when there is none.
  size_t FirstFree(size_t limit) const { return limit == 0 ? 0 : FirstFree(1, 0, FSize, limit); }

private:
  void Add(size_t node, size_t lo, size_t hi, size_t from, size_t to, int delta)
  {
    if (to <= lo || hi <= from)
      return;
    if (from <= lo && hi <= to) {
      FMin[node] += delta;
      FAdd[node] += delta;
      return;
    }
    const size_t mid = lo + (hi - lo) / 2;
    Add(2 * node, lo, mid, from, to, delta);
    Add(2 * node + 1, mid, hi, from, to, delta);
    FMin[node] = FAdd[node] + std::min(FMin[2 * node], FMin[2 * node + 1]);
  }
  // The additions of the ancestors are passed down as base rather than pushed.
  size_t FirstFree(size_t node, size_t lo, size_t hi, size_t limit, int base = 0) const
  {
    if (lo >= limit || base + FMin[node] > 0)
      return limit;
    if (hi - lo == 1)
      return lo;
    const size_t mid = lo + (hi - lo) / 2;
    const int below = base + FAdd[node];
    const size_t left = FirstFree(2 * node, lo, mid, limit, below);
    return left < limit ? left : FirstFree(2 * node + 1, mid, hi, limit, below);
  }

  size_t FSize;
  std::vector<int> FMin;
  std::vector<int> FAdd;
};

} // namespace

std::optional<std::pair<qint64, qint64>> FindFreeCorner(std::vector<qint64> vertLines,
                                                        std::vector<qint64> horzLines,
                                                        const std::vector<TvxPlaceRect>& occupied,
                                                        qint64 needWidth, qint64 needHeight)
{
  if (vertLines.empty() || horzLines.empty())
    return std::nullopt;
  needWidth = std::max<qint64>(needWidth, 1);
  needHeight = std::max<qint64>(needHeight, 1);
  std::sort(vertLines.begin(), vertLines.end());
  vertLines.erase(std::unique(vertLines.begin(), vertLines.end()), vertLines.end());
  std::sort(horzLines.begin(), horzLines.end());
  horzLines.erase(std::unique(horzLines.begin(), horzLines.end()), horzLines.end());
  // Nothing may reach past the last lines.
  const qint64 maxX = vertLines.back() - needWidth;
  const qint64 maxY = horzLines.back() - needHeight;
  const size_t xLimit =
      size_t(std::upper_bound(vertLines.begin(), vertLines.end(), maxX) - vertLines.begin());

  // A rectangle keeps x out of (Left - needWidth, Right) while y lies in (Top - needHeight, Bottom).
  struct Span {
    qint64 Enter, Leave;
    size_t From, To;
  };
  std::vector<Span> spans;
  spans.reserve(occupied.size());
  for (const TvxPlaceRect& r : occupied) {
    if (r.Right <= r.Left || r.Bottom <= r.Top)
      continue;
    const auto from = std::upper_bound(vertLines.begin(), vertLines.end(), r.Left - needWidth);
    const auto to = std::lower_bound(vertLines.begin(), vertLines.end(), r.Right);
    spans.push_back(
        {r.Top - needHeight, r.Bottom, size_t(from - vertLines.begin()), size_t(to - vertLines.begin())});
  }
  std::vector<const Span*> byEnter, byLeave;
  for (const Span& s : spans) {
    byEnter.push_back(&s);
    byLeave.push_back(&s);
  }
  std::sort(byEnter.begin(), byEnter.end(), [](const Span* a, const Span* b) { return a->Enter < b->Enter; });
  std::sort(byLeave.begin(), byLeave.end(), [](const Span* a, const Span* b) { return a->Leave < b->Leave; });

  TCoverTree tree(vertLines.size());
  size_t entered = 0, left = 0;
  for (const qint64 y : horzLines) {
    if (y > maxY)
      break;
    for (; entered < byEnter.size() && byEnter[entered]->Enter < y; ++entered)
      tree.Add(byEnter[entered]->From, byEnter[entered]->To, 1);
    // Every rectangle leaves after it entered: its Leave lies above its Enter.
    for (; left < byLeave.size() && byLeave[left]->Leave <= y; ++left)
      tree.Add(byLeave[left]->From, byLeave[left]->To, -1);
    const size_t i = tree.FirstFree(xLimit);
    if (i < xLimit)
      return std::make_pair(vertLines[i], y);
  }
  return std::nullopt;
}

} // namespace vx
