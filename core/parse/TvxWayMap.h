#pragma once

// The grammar's constructs in the order a way's decisions meet them: what the
// deterministic walk needs to order the ways it found as the general scheme
// orders them. Written by the grammar compiler, read by TvxBaseParser; free of
// Qt, so that the compiler can share it.

#include <cstdint>

namespace vx {

// Items holds, per sequence of the grammar (a production's body, an option's
// or a repetition's body, a branch), its production calls and constructs in
// order, each as its kind and operands:
//   kWayCall production | kWayOpt body | kWayIter body | kWayAlt count body...
// (a body is the index of its sequence's first item), then kWayEnd and the
// index of the item whose body the sequence is (-1 for a production's body).
// Terminals and actions make no decision and are left out.
enum TvxWayItem : std::int32_t { kWayEnd = 0, kWayCall = 1, kWayOpt = 2, kWayIter = 3, kWayAlt = 4 };

struct TvxWayMap {
  const std::int32_t* Items = nullptr;
  // Per production, the index of its body's first item.
  const std::int32_t* Productions = nullptr;
  // Per parse entry (TvxParseEntry's order), its production, or -1.
  const std::int32_t* Entries = nullptr;
};

// The number of items an item takes, its kind and operands included.
constexpr int WayItemSize(const std::int32_t* item)
{
  return item[0] == kWayAlt ? 2 + item[1] : 2;
}

} // namespace vx
