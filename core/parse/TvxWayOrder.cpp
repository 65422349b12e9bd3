#include "core/parse/TvxWayOrder.h"

#include "core/parse/VxParseLimits.h"

namespace vx {

namespace {

// How deep the reading may nest: each level of productions the walk entered
// adds a few levels of constructs within it.
constexpr std::size_t kMaxDepth = 8 * std::size_t(MaxParseDepth);

} // namespace

int TvxWayOrder::Compare(int at, std::span<const int> a, std::span<const int> b)
{
  FA = a;
  FB = b;
  FI = FJ = 0;
  FOrder = 0;
  FFits = true;
  FTogether = false;
  FResume.clear();
  std::size_t same = 0;
  while (same < a.size() && same < b.size() && a[a.size() - 1 - same] == b[b.size() - 1 - same])
    ++same;
  FSameFrom = a.size() - same;
  Both(at);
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

int TvxWayOrder::Next(std::span<const int> d, std::size_t& i, int limit)
{
  if (i >= d.size() || d[i] < 0 || d[i] >= limit) {
    FFits = false;
    return -1;
  }
  return d[i++];
}

bool TvxWayOrder::Enter(int resume, int body, int& pos)
{
  if (FResume.size() >= kMaxDepth) {
    FFits = false;
    return false;
  }
  FResume.push_back(resume);
  pos = body;
  return true;
}

int TvxWayOrder::Resumed()
{
  const int resume = FResume.back();
  FResume.pop_back();
  return resume;
}

// A body entered goes on, when it ends, after its option or its branches, at
// its repetition (which decides again) or after the call of its production.
void TvxWayOrder::Skip(int seq, std::span<const int> d, std::size_t& i)
{
  const std::size_t base = FResume.size();
  const std::int32_t* items = FMap.Items;
  const std::int32_t* productions = FMap.Productions;
  int pos = seq;
  while (FFits) {
    const std::int32_t* it = items + pos;
    switch (it[0]) {
    case kWayEnd:
      if (FResume.size() == base)
        return;
      pos = Resumed();
      break;
    case kWayCall:
      if (!Enter(pos + 2, productions[it[1]], pos))
        return;
      break;
    case kWayOpt:
    case kWayIter:
      if (Next(d, i, 2) != 1)
        pos += 2;
      else if (!Enter(it[0] == kWayOpt ? pos + 2 : pos, it[1], pos))
        return;
      break;
    case kWayAlt: {
      const int b = Next(d, i, it[1]);
      if (b < 0 || !Enter(pos + 2 + it[1], it[2 + b], pos))
        return;
      break;
    }
    default:
      FFits = false;
      return;
    }
  }
}

void TvxWayOrder::Both(int pos)
{
  const std::int32_t* items = FMap.Items;
  const std::int32_t* productions = FMap.Productions;
  while (FFits) {
    const std::int32_t* it = items + pos;
    switch (it[0]) {
    case kWayEnd:
      if (!FResume.empty()) {
        pos = Resumed();
        break;
      }
      // A body of the construct the reading began in, or one around it: on
      // after its owner, or at it for a repetition; the production's end
      // ends the reading.
      if (it[1] < 0)
        return;
      pos = items[it[1]] == kWayIter ? it[1] : it[1] + WayItemSize(items + it[1]);
      break;
    case kWayCall:
      if (!Enter(pos + 2, productions[it[1]], pos))
        return;
      break;
    case kWayOpt:
    case kWayIter: {
      if (Together())
        return;
      const int a = Next(FA, FI, 2), b = Next(FB, FJ, 2);
      if (!FFits)
        return;
      if (a == b) {
        if (!a)
          pos += 2;
        else if (!Enter(it[0] == kWayOpt ? pos + 2 : pos, it[1], pos))
          return;
        break;
      }
      if (it[0] == kWayOpt) {
        // Taking before skipping.
        FOrder = a ? -1 : 1;
        if (a)
          Skip(it[1], FA, FI);
        else
          Skip(it[1], FB, FJ);
      } else {
        // Leaving before another round; the way that goes round goes on
        // alone to its own exit.
        FOrder = a ? 1 : -1;
        const std::span<const int> d = a ? FA : FB;
        std::size_t& i = a ? FI : FJ;
        do
          Skip(it[1], d, i);
        while (FFits && Next(d, i, 2) == 1);
      }
      pos += 2;
      break;
    }
    case kWayAlt: {
      if (Together())
        return;
      const int a = Next(FA, FI, it[1]), b = Next(FB, FJ, it[1]);
      if (!FFits)
        return;
      if (a == b) {
        if (!Enter(pos + 2 + it[1], it[2 + a], pos))
          return;
        break;
      }
      // The lower branch first.
      FOrder = a < b ? -1 : 1;
      Skip(it[2 + a], FA, FI);
      Skip(it[2 + b], FB, FJ);
      pos += 2 + it[1];
      break;
    }
    default:
      FFits = false;
      return;
    }
  }
}

} // namespace vx
