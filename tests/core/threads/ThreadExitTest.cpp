// A context that outlives its thread's caches of way points, nodes and clone sessions (a static
// or thread-local context freed at exit) must still parse and free its trees safely.
#include "VxTestSupport.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/context/TvxBaseSQLContext.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

using namespace vx;

namespace {

struct ContextHolder {
  std::unique_ptr<TvxUniversalSyntaxProvider> Provider;
  std::unique_ptr<TvxBaseSQLContext> Context;
  ~ContextHolder()
  {
    // Parse once more while the thread's cache is already gone, then free everything.
    if (Context) {
      Context->IsValidIdent(QStringLiteral("late_name"));
      Context->ParseQualifiedName(QStringLiteral("x.y"));
    }
    Context.reset();
    Provider.reset();
  }
};

} // namespace

TEST(ThreadExit, ContextFreedAfterTheThreadCachesIsSafe)
{
  std::thread([] {
    // Constructed before the first parse makes the thread's cache, so destroyed after it.
    thread_local ContextHolder holder;
    holder.Provider = std::make_unique<TvxUniversalSyntaxProvider>();
    holder.Context = std::make_unique<TvxBaseSQLContext>();
    holder.Context->SetSyntaxProvider(holder.Provider.get());
    EXPECT_TRUE(holder.Context->IsValidIdent(QStringLiteral("a")));
    EXPECT_TRUE(holder.Context->ParseQualifiedName(QStringLiteral("a.b")));
  }).join();
}
