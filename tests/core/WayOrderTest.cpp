#include "core/parse/TvxWayOrder.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vx;

namespace {

// S = [ [ ] ] { T } ( <empty> | [ ] ) ;  T = [ ] ;
// as a way map (items by index; each sequence ends with kWayEnd and its owner).
// clang-format off
constexpr std::int32_t kItems[] = {
    kWayOpt, 10, kWayIter, 16, kWayAlt, 2, 20, 22, kWayEnd, -1, // S: 0..9
    kWayOpt, 14, kWayEnd, 0,                                     // the option's body: 10..13
    kWayEnd, 10,                                                 // the inner option's body: 14
    kWayCall, 1, kWayEnd, 2,                                     // a round: T, 16..19
    kWayEnd, 4,                                                  // the empty branch: 20
    kWayOpt, 26, kWayEnd, 4,                                     // the second branch: 22..25
    kWayEnd, 22,                                                 // its option's body: 26
    kWayOpt, 32, kWayEnd, -1,                                    // T: 28..31
    kWayEnd, 28,                                                 // T's option's body: 32
};
// clang-format on
constexpr std::int32_t kProductions[] = {0, 28};
constexpr std::int32_t kEntries[] = {0, -1, -1, -1, -1, -1, -1, -1};
constexpr TvxWayMap kMap{kItems, kProductions, kEntries};

struct OrderCase {
  const char* name;
  int at; // the construct both ways start at
  std::vector<int> a, b;
  int order;
};

// Each way's decisions in the order S meets them: the outer option (and the
// inner one when taken), the rounds (each with T's option), the exit, the
// branch (and its option).
const OrderCase kCases[] = {
    {"TakingBeforeSkipping", 0, {1, 0, 0, 0}, {0, 0, 0}, -1},
    {"ALaterConstructOrdersLast", 0, {1, 0, 0, 1, 0}, {0, 0, 0}, 1},
    {"LeavingBeforeAnotherRound", 0, {0, 1, 0, 0, 0}, {0, 0, 0}, 1},
    {"PartingInsideACallInARound", 0, {0, 1, 1, 0, 0}, {0, 1, 0, 0, 0}, -1},
    {"LowerBranchFirst", 0, {0, 0, 1, 1}, {0, 0, 0}, 1},
    {"SameWayTellsNothing", 0, {0, 1, 0, 0, 0}, {0, 1, 0, 0, 0}, 0},
    // Together again after the outer option, with the same decisions left.
    {"PartingOnceThenTogether", 0, {1, 0, 0, 1, 0}, {0, 0, 1, 0}, -1},
    {"TogetherForARoundThenPartingAtTheBranch", 0, {0, 1, 0, 0, 1, 0}, {0, 1, 0, 0, 0}, 1},
    {"AWayEndingEarlyTellsNothing", 0, {0, 0}, {0, 0, 0}, 0},
    {"DecisionsLeftOverTellNothing", 0, {0, 0, 0, 0}, {0, 0, 0}, 0},
    {"AValueOutOfRangeTellsNothing", 0, {0, 0, 2}, {0, 0, 0}, 0},
    {"FromARepetitionToTheEnd", 2, {1, 0, 0, 0}, {0, 0}, 1},
    {"FromAnOptionInABranchToTheEnd", 22, {1}, {0}, -1},
    {"FromAnOptionInABranchNotPastTheEnd", 22, {1, 0}, {0}, 0},
};

class WayOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(WayOrder, AsTheGeneralSchemeOrdersWays)
{
  const OrderCase& c = GetParam();
  TvxWayOrder order(kMap);
  EXPECT_EQ(order.Compare(c.at, c.a, c.b), c.order);
  // The same two ways the other way round.
  EXPECT_EQ(order.Compare(c.at, c.b, c.a), -c.order);
}

INSTANTIATE_TEST_SUITE_P(Cases, WayOrder, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
