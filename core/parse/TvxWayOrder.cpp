#include "core/parse/TvxWayOrder.h"

#include "core/parse/VxParseLimits.h"

namespace vx {

namespace {

// How deep the reading may nest: each level of productions the walk entered
// adds a few levels of constructs within it.
constexpr int kMaxDepth = 8 * MaxParseDepth;

} // namespace

int TvxWayOrder::Compare(int at, std::span<const int> a, std::span<const int> b)
{
  FA = a;
  FB = b;
  FI = FJ = 0;
  FOrder = 0;
  FFits = true;
  FTogether = false;
  std::size_t same = 0;
  while (same < a.size() && same < b.size() && a[a.size() - 1 - same] == b[b.size() - 1 - same])
    ++same;
  FSameFrom = a.size() - same;
  // From the item on: each sequence that ends hands over to the construct
  // whose body it is, up to the production's body.
  const std::int32_t* items = FMap.Items;
  int pos = at;
  while (FFits) {
    if (items[pos] != kWayEnd) {
      BothItem(pos, 0);
      pos += WayItemSize(items + pos);
      continue;
    }
    const int owner = items[pos + 1];
    if (owner < 0)
      break;
    // A round's body ended: the repetition decides again.
    if (items[owner] == kWayIter)
      BothItem(owner, 0);
    pos = owner + WayItemSize(items + owner);
  }
  if (FTogether)
    return FOrder;
  if (!FFits || FI != FA.size() || FJ != FB.size())
    return 0;
  return FOrder;
}

bool TvxWayOrder::Together()
{
  if (FI < FSameFrom || FA.size() - FI != FB.size() - FJ)
    return false;
  FTogether = true;
  FFits = false;
  return true;
}

bool TvxWayOrder::Deep(int depth)
{
  if (depth > kMaxDepth ||
      (FStackLimit && static_cast<const char*>(__builtin_frame_address(0)) < FStackLimit))
    FFits = false;
  return !FFits;
}

int TvxWayOrder::Next(std::span<const int> d, std::size_t& i, int limit)
{
  if (i >= d.size() || d[i] < 0 || d[i] >= limit) {
    FFits = false;
    return -1;
  }
  return d[i++];
}

void TvxWayOrder::Skip(int seq, std::span<const int> d, std::size_t& i, int depth)
{
  if (Deep(depth))
    return;
  for (int pos = seq; FFits && FMap.Items[pos] != kWayEnd; pos += WayItemSize(FMap.Items + pos))
    SkipItem(pos, d, i, depth);
}

// Inline into Skip and Both: one call a nested sequence, none an item.
[[gnu::always_inline]] inline void TvxWayOrder::SkipItem(int at, std::span<const int> d, std::size_t& i, int depth)
{
  const std::int32_t* it = FMap.Items + at;
  switch (it[0]) {
  case kWayCall:
    Skip(FMap.Productions[it[1]], d, i, depth + 1);
    break;
  case kWayOpt:
    if (Next(d, i, 2) == 1)
      Skip(it[1], d, i, depth + 1);
    break;
  case kWayIter:
    while (FFits && Next(d, i, 2) == 1)
      Skip(it[1], d, i, depth + 1);
    break;
  case kWayAlt:
    if (const int b = Next(d, i, it[1]); b >= 0)
      Skip(it[2 + b], d, i, depth + 1);
    break;
  default:
    FFits = false;
    break;
  }
}

void TvxWayOrder::Both(int seq, int depth)
{
  if (Deep(depth))
    return;
  for (int pos = seq; FFits && FMap.Items[pos] != kWayEnd; pos += WayItemSize(FMap.Items + pos))
    BothItem(pos, depth);
}

[[gnu::always_inline]] inline void TvxWayOrder::BothItem(int at, int depth)
{
  if (Together())
    return;
  const std::int32_t* it = FMap.Items + at;
  switch (it[0]) {
  case kWayCall:
    Both(FMap.Productions[it[1]], depth + 1);
    break;
  case kWayOpt: {
    const int a = Next(FA, FI, 2), b = Next(FB, FJ, 2);
    if (!FFits)
      break;
    if (a == b) {
      if (a)
        Both(it[1], depth + 1);
      break;
    }
    // Taking before skipping.
    FOrder = a ? -1 : 1;
    if (a)
      Skip(it[1], FA, FI, depth + 1);
    else
      Skip(it[1], FB, FJ, depth + 1);
    break;
  }
  case kWayIter:
    while (FFits) {
      const int a = Next(FA, FI, 2), b = Next(FB, FJ, 2);
      if (!FFits)
        break;
      if (a == b) {
        if (!a)
          break;
        Both(it[1], depth + 1);
        if (Together())
          break;
        continue;
      }
      // Leaving before another round; the way that goes round goes on alone
      // to its own exit.
      FOrder = a ? 1 : -1;
      std::span<const int> d = a ? FA : FB;
      std::size_t& i = a ? FI : FJ;
      do
        Skip(it[1], d, i, depth + 1);
      while (FFits && Next(d, i, 2) == 1);
      break;
    }
    break;
  case kWayAlt: {
    const int a = Next(FA, FI, it[1]), b = Next(FB, FJ, it[1]);
    if (!FFits)
      break;
    if (a == b) {
      Both(it[2 + a], depth + 1);
      break;
    }
    // The lower branch first.
    FOrder = a < b ? -1 : 1;
    Skip(it[2 + a], FA, FI, depth + 1);
    Skip(it[2 + b], FB, FJ, depth + 1);
    break;
  }
  default:
    FFits = false;
    break;
  }
}

} // namespace vx
