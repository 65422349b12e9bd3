#include "VxTestSupport.h"

#include "core/base/TvxEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace vx;

namespace {

// A listener whose identity is its address, like a Delphi method pointer's data.
struct Listener {
  std::vector<int>* log = nullptr;
  int id = 0;
  std::function<void()> extra;
  void Handle(TObject*)
  {
    log->push_back(id);
    if (extra)
      extra();
  }
  void Other(TObject*) { log->push_back(-id); }
};

struct EventFixture : ::testing::Test {
  TvxNotificationEvent event;
  std::vector<int> log;
  std::vector<std::unique_ptr<Listener>> listeners;

  Listener* Make()
  {
    listeners.push_back(std::make_unique<Listener>());
    listeners.back()->log = &log;
    listeners.back()->id = int(listeners.size());
    return listeners.back().get();
  }
  Listener* Add()
  {
    Listener* l = Make();
    event.AddHandler<&Listener::Handle>(l);
    return l;
  }
};

TEST_F(EventFixture, GrowsFrom16ByDoubling)
{
  EXPECT_EQ(event.Capacity(), 0);
  for (int i = 0; i < 17; ++i)
    EXPECT_EQ(event.AddHandler<&Listener::Handle>(Make()), i);
  EXPECT_EQ(event.Capacity(), 32);
  EXPECT_EQ(event.Count(), 17);
}

TEST_F(EventFixture, RemovalByIdentity)
{
  Listener* a = Add();
  Listener* b = Add();
  event.AddHandler<&Listener::Other>(a);
  // Same object, other method: a different handler.
  EXPECT_EQ(event.FindHandler(TvxNotificationEvent::Handler<&Listener::Other>(a)), 2);
  EXPECT_EQ(event.RemoveHandler<&Listener::Other>(b), -1);
  EXPECT_EQ(event.RemoveHandler<&Listener::Handle>(a), 0);
  EXPECT_EQ(event.DeletedCount(), 1);
  EXPECT_EQ(event.Count(), 3);
  // The last used slot: Count goes down instead.
  EXPECT_EQ(event.RemoveHandler<&Listener::Other>(a), 2);
  EXPECT_EQ(event.Count(), 2);
  EXPECT_EQ(event.DeletedCount(), 1);
  event.Fire(nullptr);
  EXPECT_EQ(log, std::vector<int>{b->id});
}

TEST_F(EventFixture, DuplicateHandlersAreCalledPerSlot)
{
  Listener* a = Make();
  event.AddHandler<&Listener::Handle>(a);
  event.AddHandler<&Listener::Handle>(a);
  event.RemoveHandler<&Listener::Handle>(a);
  event.Fire(nullptr);
  EXPECT_EQ(log, std::vector<int>{a->id});
}

TEST_F(EventFixture, HintIndexIsUsedWhenItMatches)
{
  Listener* a = Add();
  Add();
  Listener* c = Add();
  const TvxMethod ha = TvxNotificationEvent::Handler<&Listener::Handle>(a);
  EXPECT_EQ(event.FindHandler(ha, 0), 0);
  EXPECT_EQ(event.FindHandler(ha, 99), 0); // out of range: starts at the last slot, then searches
  EXPECT_EQ(event.FindHandler(TvxNotificationEvent::Handler<&Listener::Handle>(c), -1), 2);
}

TEST_F(EventFixture, CompactsWhenFullOutsideFiring)
{
  std::vector<Listener*> added;
  for (int i = 0; i < 16; ++i)
    added.push_back(Add());
  for (int i = 0; i < 9; ++i)
    event.RemoveHandler<&Listener::Handle>(added[size_t(i)]);
  EXPECT_EQ(event.DeletedCount(), 9);
  EXPECT_EQ(event.AddHandler<&Listener::Handle>(Make()), 7);
  EXPECT_EQ(event.Capacity(), 16);
  EXPECT_EQ(event.DeletedCount(), 0);
}

TEST_F(EventFixture, GrowsInsteadOfCompactingWhileFiring)
{
  Listener* adder = Add();
  std::vector<Listener*> others;
  for (int i = 0; i < 15; ++i)
    others.push_back(Add());
  for (int i = 0; i < 9; ++i)
    event.RemoveHandler<&Listener::Handle>(others[size_t(i)]);
  bool done = false;
  adder->extra = [&] {
    if (done)
      return;
    done = true;
    event.AddHandler<&Listener::Other>(Make());
    EXPECT_EQ(event.Capacity(), 32);
    EXPECT_EQ(event.DeletedCount(), 9);
  };
  event.Fire(nullptr);
  EXPECT_EQ(event.DeletedCount(), 0); // the firing ended with more than eight cleared slots
  EXPECT_EQ(event.Count(), 8);
}

TEST_F(EventFixture, EmptyHandlerIsNeverFound)
{
  Listener* a = Add();
  Add();
  event.RemoveHandler<&Listener::Handle>(a);
  EXPECT_EQ(event.RemoveHandler(TvxMethod{}), -1);
  EXPECT_EQ(event.DeletedCount(), 1);
}

TEST_F(EventFixture, FiringToleratesChangesOfTheList)
{
  Listener* a = Add();
  Listener* b = Add();
  Listener* c = Add();
  Listener* late = Make();
  // a removes itself and c (not yet called) and adds a new handler.
  a->extra = [&] {
    event.RemoveHandler<&Listener::Handle>(a);
    event.RemoveHandler<&Listener::Handle>(c);
    event.AddHandler<&Listener::Handle>(late);
  };
  event.Fire(nullptr);
  EXPECT_EQ(log, (std::vector<int>{a->id, b->id, late->id}));
  log.clear();
  event.Fire(nullptr);
  EXPECT_EQ(log, (std::vector<int>{b->id, late->id}));
}

TEST_F(EventFixture, GrowingWhileFiringIsSafe)
{
  Listener* first = Add();
  int added = 0;
  first->extra = [&] {
    // Enough to reallocate the slot array several times while the loop runs.
    if (added == 0)
      for (; added < 100; ++added)
        event.AddHandler<&Listener::Other>(Make());
  };
  event.Fire(nullptr);
  EXPECT_EQ(log.size(), 101u);
}

TEST_F(EventFixture, NestedFiringNeitherSkipsNorRepeats)
{
  // Twelve handlers; the eleventh removes nine before it and fires the event again.
  // Compacting when the inner firing ends would shift slots under the outer loop,
  // which would then skip the twelfth handler.
  std::vector<Listener*> ls;
  for (int i = 0; i < 12; ++i)
    ls.push_back(Add());
  bool inner = false;
  ls[10]->extra = [&] {
    if (inner)
      return;
    inner = true;
    for (int i = 0; i < 9; ++i)
      event.RemoveHandler<&Listener::Handle>(ls[size_t(i)]);
    event.Fire(nullptr);
  };
  event.Fire(nullptr);
  const std::vector<int> expected{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 10, 11, 12, 12};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(event.DeletedCount(), 0); // compacted once the outermost firing ended
  EXPECT_EQ(event.Count(), 3);
}

TEST_F(EventFixture, ExceptionEndsFiringAndPropagates)
{
  Listener* a = Add();
  Add();
  a->extra = [] { throw std::runtime_error("boom"); };
  EXPECT_THROW(event.Fire(nullptr), std::runtime_error);
  EXPECT_EQ(log, std::vector<int>{a->id});
  EXPECT_TRUE(event.ShrinkAllowed());
}

TEST(Event, FunctionHandlers)
{
  TvxNotificationEvent event;
  TObject sender;
  TObject* seen = nullptr;
  TvxNotifyFunction f([&](TObject* s) { seen = s; });
  event.AddHandler<&TvxNotifyFunction::Invoke>(&f);
  event.Fire(&sender);
  EXPECT_EQ(seen, &sender);
  EXPECT_EQ(event.RemoveHandler<&TvxNotifyFunction::Invoke>(&f), 0);
}

} // namespace
