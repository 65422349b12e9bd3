#include "../MetadataTestSupport.h"

#include <atomic>
#include <thread>

using namespace vx;
using namespace vx::testing_metadata;

namespace {

using ContainerLock = MetadataTest;

// A caller holding the lock keeps other threads from changing the list.
TEST_F(ContainerLock, HoldsOtherWritersOff)
{
  auto table = std::make_unique<TvxMetadataTable>(container.get(), &context);
  container->Lock();
  std::atomic<bool> added = false;
  std::thread writer([&] {
    container->Add(std::move(table));
    added = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(added.load());
  EXPECT_EQ(container->Count(), 0);
  container->Unlock();
  writer.join();
  EXPECT_TRUE(added.load());
  EXPECT_EQ(container->Count(), 1);
}

// The abort request may come from another thread while a clear runs.
TEST_F(ContainerLock, AbortFromAnotherThread)
{
  for (int i = 0; i < 50; ++i)
    container->AddTable(QStringLiteral("T%1").arg(i));
  std::atomic<int> removed = 0;
  container->OnMetadataObjectRemoving = [&](TvxMetadataContainer* sender, TvxMetadataObject*) {
    if (++removed == 10) {
      std::thread([sender] { sender->AbortMetadataLoading(); }).join();
    }
  };
  container->ClearMetadataByMask(QStringLiteral("%"), QString(), QString(), true);
  EXPECT_EQ(removed.load(), 10);
  EXPECT_EQ(container->Count(), 40);
  container->OnMetadataObjectRemoving = nullptr;
}

} // namespace
