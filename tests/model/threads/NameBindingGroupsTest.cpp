/*
 * Draws group ids from TvxPrepareAndFixupVisitor::NextGroupId on several threads at once and
 * checks that no two draws gave the same id.
 */
#include "VxTestSupport.h"

#include "model/TvxPrepareAndFixupVisitor.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

using namespace vx;

namespace {

TEST(NameBindingGroups, GroupIdsAreDistinctAcrossThreads)
{
  constexpr int kThreads = 4;
  constexpr int kEach = 1000;
  // Sized before the threads start: each thread appends only to its own slot, so no lock is needed
  // here.
  std::vector<std::vector<std::int32_t>> drawn(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&drawn, t] {
      for (int i = 0; i < kEach; ++i)
        drawn[std::size_t(t)].push_back(TvxPrepareAndFixupVisitor::NextGroupId());
    });
  for (std::thread& thread : threads)
    thread.join();
  std::set<std::int32_t> all;
  for (const auto& ids : drawn)
    all.insert(ids.begin(), ids.end());
  EXPECT_EQ(all.size(), std::size_t(kThreads * kEach));
}

} // namespace
