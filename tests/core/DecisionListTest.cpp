/*
 * Exercises an int list that behaves like std::vector but also lends out raw room to write into.
 * Each test edits lists, copies the contents out through Values and compares them with a vector of
 * expected numbers. Of fills the starting lists by push_back, so the other tests lean on appending
 * being right.
 */
#include "core/parse/TvxDecisionList.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vx;

namespace {

std::vector<int> Values(const TvxDecisionList& l)
{
  return {l.begin(), l.end()};
}

TvxDecisionList Of(std::initializer_list<int> values)
{
  TvxDecisionList l;
  for (int v : values)
    l.push_back(v);
  return l;
}

// Appending far past the first room keeps every value in order.
TEST(DecisionList, AppendsPastItsRoomInOrder)
{
  TvxDecisionList l;
  std::vector<int> expected;
  for (int i = 0; i < 10000; ++i) {
    l.push_back(i % 7);
    expected.push_back(i % 7);
  }
  EXPECT_EQ(Values(l), expected);
  EXPECT_GE(l.capacity(), l.size());
}

// Room claimed past the capacity keeps what the list holds; only what is
// committed joins it.
TEST(DecisionList, ClaimsRoomAndCommitsWhatWasWritten)
{
  TvxDecisionList l = Of({1, 2});
  std::vector<int> expected = {1, 2};
  for (int round = 0; round < 200; ++round) {
    // Writes through out go past the committed values, so size() stays as it is until commit.
    int* out = l.claim(31);
    ASSERT_GE(l.capacity(), l.size() + 31);
    for (int i = 0; i < 31; ++i)
      out[i] = -1; // written but not committed past round % 5
    for (int i = 0; i < round % 5; ++i) {
      out[i] = round;
      expected.push_back(round);
    }
    // commit takes the end of the part to keep, not a count. Round 7 keeps 7 % 5 = 2 values and
    // drops the other 29; round 5 passes out itself and adds nothing.
    l.commit(out + round % 5);
  }
  EXPECT_EQ(Values(l), expected);
}

TEST(DecisionList, EditsAsAVectorDoes)
{
  TvxDecisionList l = Of({1, 2, 3, 4, 5});
  l.erase(l.begin() + 1, l.begin() + 3);
  EXPECT_EQ(Values(l), (std::vector<int>{1, 4, 5}));
  l.erase(l.begin() + 2, l.end());
  EXPECT_EQ(Values(l), (std::vector<int>{1, 4}));
  // An empty range erases nothing.
  l.erase(l.begin(), l.begin());
  EXPECT_EQ(Values(l), (std::vector<int>{1, 4}));

  const std::vector<int> more{7, 8, 9};
  l.append(more.data() + 1, more.data() + 3);
  EXPECT_EQ(Values(l), (std::vector<int>{1, 4, 8, 9}));
  l.append(more.data(), more.data());

  l.resize(2);
  EXPECT_EQ(Values(l), (std::vector<int>{1, 4}));
  // Growing again must give zeros, not the 8 and 9 that stood in these slots before the shrink.
  l.resize(4);
  EXPECT_EQ(Values(l), (std::vector<int>{1, 4, 0, 0}));
  l.assign(3, 6);
  EXPECT_EQ(Values(l), (std::vector<int>{6, 6, 6}));
  l.clear();
  EXPECT_TRUE(l.empty());
  l.assign(0, 1);
  EXPECT_TRUE(l.empty());
}

// Copies are independent; a move or a swap hands the storage over.
TEST(DecisionList, CopiesMovesAndSwaps)
{
  TvxDecisionList a = Of({1, 2});
  TvxDecisionList b(a);
  b.push_back(3);
  EXPECT_EQ(Values(a), (std::vector<int>{1, 2}));
  EXPECT_EQ(Values(b), (std::vector<int>{1, 2, 3}));
  a = b;
  EXPECT_EQ(Values(a), (std::vector<int>{1, 2, 3}));
  // self names the same list as a, so the next line is a self-assignment and must keep the values.
  const TvxDecisionList& self = a;
  a = self;
  EXPECT_EQ(Values(a), (std::vector<int>{1, 2, 3}));

  const int* storage = b.data();
  TvxDecisionList c(std::move(b));
  EXPECT_EQ(c.data(), storage);
  EXPECT_TRUE(b.empty()); // NOLINT(bugprone-use-after-move): a moved-from list is empty
  b.push_back(9);
  EXPECT_EQ(Values(b), (std::vector<int>{9}));

  c.swap(b);
  EXPECT_EQ(Values(c), (std::vector<int>{9}));
  EXPECT_EQ(Values(b), (std::vector<int>{1, 2, 3}));
  c = std::move(b);
  EXPECT_EQ(Values(c), (std::vector<int>{1, 2, 3}));
}

} // namespace
