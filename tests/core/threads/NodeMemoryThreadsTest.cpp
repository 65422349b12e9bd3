#include "VxTestSupport.h"

#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastNodeMemory.h"
#include "core/context/TvxBaseSQLContext.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"

#include <gtest/gtest.h>

#include <barrier>
#include <memory>
#include <thread>
#include <vector>

using namespace vx;

namespace {

// Trees parsed on one thread and freed on another while the first keeps making
// nodes in the same memory.
TEST(NodeMemoryThreads, TreesFreedOnOtherThreadsWhileTheirsParse)
{
  constexpr int Threads = 4, Trees = 150;
  TvxUniversalSyntaxProvider provider;
  struct Worker {
    TvxBaseSQLContext First, Second;
    std::vector<std::unique_ptr<TSQLSelectStatement>> Trees;
  };
  const long long chunksBefore = NodeChunksHeld();
  std::vector<Worker> workers(Threads);
  for (Worker& w : workers) {
    w.First.SetSyntaxProvider(&provider);
    w.Second.SetSyntaxProvider(&provider);
  }
  auto parse = [](TvxBaseSQLContext& context, std::vector<std::unique_ptr<TSQLSelectStatement>>& into) {
    for (int i = 0; i < Trees; ++i)
      into.push_back(context.ParseSelect(QStringLiteral("SELECT \"x\", %1 FROM \"t\"").arg(i)));
  };
  std::barrier parsed(Threads);
  std::vector<std::thread> threads;
  for (int i = 0; i < Threads; ++i)
    threads.emplace_back([&, i] {
      parse(workers[std::size_t(i)].First, workers[std::size_t(i)].Trees);
      parsed.arrive_and_wait();
      // The next thread's trees go while this one fills the memory its own came from.
      workers[std::size_t((i + 1) % Threads)].Trees.clear();
      std::vector<std::unique_ptr<TSQLSelectStatement>> more;
      parse(workers[std::size_t(i)].Second, more);
    });
  for (auto& t : threads)
    t.join();
  for (Worker& w : workers) {
    EXPECT_EQ(w.First.AstNodeCount(), 0);
    EXPECT_EQ(w.Second.AstNodeCount(), 0);
    w.First.SetSyntaxProvider(nullptr);
    w.Second.SetSyntaxProvider(nullptr);
  }
  // Each thread freed its last trees while it filled their memory and let that go
  // at its exit: no memory of any thread stays held.
  EXPECT_EQ(NodeChunksHeld(), chunksBefore);
}

} // namespace
