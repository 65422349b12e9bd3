#pragma once

#include "core/parse/TvxWayMap.h"

#include <cstddef>
#include <span>
#include <vector>

namespace vx {

// Orders two ways as the general scheme orders them, from their decisions
// alone. Two ways in one list of the general scheme keep their order until a
// construct they pass together sends them different ways: an option puts the
// way that takes it first, a repetition the way that leaves it first, and
// alternatives the way with the lower branch first. Each one goes through that
// construct alone, and after it they are in one list again, so the last
// construct at which they part sets their order (the ways that reach a token
// together keep the first of them). The map tells where each construct's
// decisions end, so both ways are read side by side, construct by construct.
class TvxWayOrder {
public:
  explicit TvxWayOrder(const TvxWayMap& map) : FMap(map) {}

  // Two ways from the construct at item `at` to the end of its production
  // (a production's body: from its first item): -1 when a comes first, 1
  // when b does, 0 when their decisions do not follow the map from there to
  // where they last part (or to that end, when they end apart) or never
  // part. Ways found for one statement share most of their decisions: once
  // both stand at one item with the same decisions left, nothing after it can
  // part them, and the rest is not read.
  int Compare(int at, std::span<const int> a, std::span<const int> b);

private:
  // Both ways from item pos on, side by side, to the end of its production.
  void Both(int pos);
  // One way's decisions through the sequence starting at seq, alone.
  void Skip(int seq, std::span<const int> d, std::size_t& i);
  int Next(std::span<const int> d, std::size_t& i, int limit);
  // Enters the body at item body (pos becomes it), noting where the reading
  // goes on once it ends; false, the reading ended, past the depth limit.
  bool Enter(int resume, int body, int& pos);
  // Where the body that just ended goes on (taken off the list).
  int Resumed();
  // Whether both ways, standing at one item, have the same decisions left;
  // if so the reading ends there.
  bool Together();

  const TvxWayMap& FMap;
  std::span<const int> FA, FB;
  std::size_t FI = 0, FJ = 0;
  // Where a's tail of decisions equal to b's starts.
  std::size_t FSameFrom = 0;
  // The items to go on at, of the bodies and productions being read: the
  // reading nests as deep as the walk did without using the thread's stack.
  std::vector<int> FResume;
  int FOrder = 0;
  bool FFits = true;
  // The reading ended because the ways stand together (FFits is then false
  // too, which ends every loop).
  bool FTogether = false;
};

} // namespace vx
