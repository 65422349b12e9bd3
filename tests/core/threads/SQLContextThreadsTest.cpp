#include "VxTestSupport.h"

#include "core/context/TvxBaseSQLContext.h"
#include "core/parse/TvxWayPoint.h"
#include "fixtures/dialects/FixtureProviders.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace vx;
using namespace vx::fixtures;

namespace {

// Several threads ask one context while its dialect stays: they share the
// identifiers scanner and parser and the kept answers.
TEST(SQLContextThreads, IsValidIdentFromSeveralThreads)
{
  TvxBetaSyntaxProvider beta;
  TvxBaseSQLContext context;
  context.SetSyntaxProvider(&beta);
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 400; ++i) {
        // Fresh texts make every thread parse; repeated ones read kept answers.
        const QString fresh = QStringLiteral("c%1_%2").arg(t).arg(i);
        const QString shared = QStringLiteral("s%1").arg(i % 50);
        if (!context.IsValidIdent(fresh) || !context.IsValidIdent(shared) || context.IsValidIdent("name") ||
            context.IsValidIdent(fresh + " x"))
          ++wrong;
      }
    });
  for (auto& th : threads)
    th.join();
  EXPECT_EQ(wrong.load(), 0);
  context.SetSyntaxProvider(nullptr);
  EXPECT_EQ(WayPointCache().LiveCount(), 0);
  EXPECT_EQ(WayPointListCache().OutstandingCount(), 0);
}

} // namespace
