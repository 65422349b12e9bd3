/*
 * Pins how TvxUpdatablePersistent reports changes: a change opens a round of events on the object,
 * passes to its parent before that round closes, and is held back while a batch is open. The tree
 * tests chain three objects, C below P below G, and read either a trace of event names or the list
 * of changed children taken inside a handler. BeginUpdate and EndUpdate must balance, also when a
 * handler throws. The remaining tests cover destruction, items that report through their
 * collection, and the copying and ownership of TCollection.
 */
#include "VxTestSupport.h"

#include "core/base/TvxUpdatablePersistent.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vx;

namespace {

// Records every notification of the objects it watches as "Name.Event".
class Trace {
public:
  // Handler object for one watched object. It points back to its Trace, which therefore must stay
  // in place while events can fire.
  struct Watch {
    Trace* trace;
    QString name;
    // Optional hook that runs after the line is recorded, so a handler that throws still leaves
    // its Updated entry in the trace.
    std::function<void()> onUpdated;
    void Begin(TObject*) { trace->lines << name + ".Begin"; }
    void Updated(TObject*)
    {
      trace->lines << name + ".Updated";
      if (onUpdated)
        onUpdated();
    }
    void End(TObject*) { trace->lines << name + ".End"; }
  };

  Watch& Attach(TvxUpdatablePersistent& o, const QString& name)
  {
    // Held by pointer because the events keep the address of the Watch: growing the vector moves
    // the pointers but not the objects, and the returned reference stays valid too.
    watches.push_back(std::make_unique<Watch>(Watch{this, name, {}}));
    Watch* w = watches.back().get();
    o.OnBeginUpdate().AddHandler<&Watch::Begin>(w);
    o.OnUpdated().AddHandler<&Watch::Updated>(w);
    o.OnEndUpdate().AddHandler<&Watch::End>(w);
    return *w;
  }

  QStringList lines;
  std::vector<std::unique_ptr<Watch>> watches;
};

// The parents are declared first because each child takes its parent's address; destruction runs
// the other way, child before parent.
struct Tree : ::testing::Test {
  TvxUpdatablePersistent g;
  TvxUpdatablePersistent p{&g};
  TvxUpdatablePersistent c{&p};
  Trace trace;
};

TEST_F(Tree, NotificationOrderRunsUpwardAndClosesFromTheTop)
{
  trace.Attach(c, "C");
  trace.Attach(p, "P");
  trace.Attach(g, "G");
  c.NotifyUpdated();
  // The rounds are nested, not consecutive: C stays open while P and G are told, so the End events
  // come back in reverse order.
  EXPECT_EQ(trace.lines, (QStringList{"C.Begin", "C.Updated", "P.Begin", "P.Updated", "G.Begin", "G.Updated",
                                      "G.End", "P.End", "C.End"}));
}

TEST_F(Tree, TopOfTreeListsObjectsThatChangedThemselves)
{
  std::vector<TObject*> seenAtTop;
  // The list is copied inside the handler because it is emptied when the round closes, as the last
  // check shows.
  TvxNotifyFunction spy([&](TObject*) { seenAtTop = g.UpdatedChildrenList(); });
  g.OnUpdated().AddHandler<&TvxNotifyFunction::Invoke>(&spy);
  c.NotifyUpdated();
  // P changed only through C: it passes C up, not itself.
  EXPECT_EQ(seenAtTop, std::vector<TObject*>{&c});
  EXPECT_TRUE(g.UpdatedChildrenList().empty());
}

TEST_F(Tree, BatchesCollapseChanges)
{
  trace.Attach(c, "C");
  trace.Attach(p, "P");
  c.BeginUpdate();
  c.NotifyUpdated();
  c.NotifyUpdated();
  // The change is already remembered although no Updated event has fired; EndUpdate then turns the
  // two calls into one event.
  EXPECT_TRUE(c.IsUpdated());
  EXPECT_TRUE(trace.lines.filter(".Updated").isEmpty());
  c.EndUpdate();
  EXPECT_EQ(trace.lines.filter("C.Updated").size(), 1);
  EXPECT_EQ(trace.lines.filter("P.Updated").size(), 1);

  // A batch without a change opens and closes but reports nothing.
  trace.lines.clear();
  c.BeginUpdate();
  c.EndUpdate();
  // P is watched too, yet it has no entries: an empty batch never reaches the parent.
  EXPECT_EQ(trace.lines, (QStringList{"C.Begin", "C.End"}));
}

TEST_F(Tree, ChildChangedTwiceInsideOneParentBatch)
{
  trace.Attach(p, "P");
  std::vector<TObject*> listed;
  TvxNotifyFunction spy([&](TObject*) { listed = p.UpdatedChildrenList(); });
  p.OnUpdated().AddHandler<&TvxNotifyFunction::Invoke>(&spy);
  p.BeginUpdate();
  c.NotifyUpdated();
  c.NotifyUpdated();
  p.EndUpdate();
  // Each call by C completes a round of its own while P is held open, so C is listed twice; the
  // list does not merge duplicates, but P still reports once.
  EXPECT_EQ(listed, (std::vector<TObject*>{&c, &c}));
  EXPECT_EQ(trace.lines.filter("P.Updated").size(), 1);
}

TEST_F(Tree, ThrowingHandlerLeavesEverythingClosed)
{
  Trace::Watch& w = trace.Attach(c, "C");
  w.onUpdated = [] { throw std::runtime_error("handler failed"); };
  p.BeginUpdate();
  p.NotifyUpdated();
  c.BeginUpdate();
  c.NotifyUpdated();
  // The exception gets through to the caller, but C's count, changed flag and child list are all
  // reset first, so its next batch starts fresh.
  EXPECT_THROW(c.EndUpdate(), std::runtime_error);
  EXPECT_EQ(c.UpdateCount(), 0);
  EXPECT_FALSE(c.IsUpdated());
  EXPECT_TRUE(c.UpdatedChildrenList().empty());
  EXPECT_EQ(p.UpdateCount(), 1); // only the parent's own batch is still open
  p.EndUpdate();

  // From NotifyUpdated outside a batch, with a parent that throws in its own handler.
  w.onUpdated = nullptr;
  Trace::Watch& pw = trace.Attach(p, "P");
  pw.onUpdated = [] { throw std::runtime_error("parent failed"); };
  // Here the throw comes one level up, with the rounds of both C and P open; both must unwind to
  // 0, and G must not be left open either.
  EXPECT_THROW(c.NotifyUpdated(), std::runtime_error);
  EXPECT_EQ(c.UpdateCount(), 0);
  EXPECT_EQ(p.UpdateCount(), 0);
  EXPECT_FALSE(p.IsUpdated());
  EXPECT_TRUE(p.UpdatedChildrenList().empty());
  EXPECT_EQ(g.UpdateCount(), 0);
}

TEST_F(Tree, UnbalancedEndUpdateRaisesAndKeepsTheCount)
{
  EXPECT_THROW(c.EndUpdate(), EInvalidOperation);
  EXPECT_EQ(c.UpdateCount(), 0);
  trace.Attach(c, "C");
  // The refused EndUpdate left the count at 0, so this call opens a real batch and fires Begin.
  // From a count of -1 it would only have climbed back to 0.
  c.BeginUpdate();
  EXPECT_EQ(trace.lines, QStringList{"C.Begin"});
  c.EndUpdate();
}

// Only OnUpdated has been requested; the batch must pass through its begin and end without the
// other two events, and report nothing as nothing changed.
TEST(UpdatablePersistent, EventsAreCreatedOnRequestOnly)
{
  TvxUpdatablePersistent o;
  int calls = 0;
  TvxNotifyFunction f([&](TObject*) { ++calls; });
  o.OnUpdated().AddHandler<&TvxNotifyFunction::Invoke>(&f);
  o.BeginUpdate();
  o.EndUpdate();
  EXPECT_EQ(calls, 0);
}

TEST(UpdatablePersistent, DestroyingFiresOnce)
{
  int calls = 0;
  bool wasDestroying = false;
  auto o = std::make_unique<TvxUpdatablePersistent>();
  TvxNotifyFunction f([&](TObject* s) {
    ++calls;
    wasDestroying = static_cast<TvxUpdatablePersistent*>(s)->IsDestroying();
  });
  o->OnDestroying().AddHandler<&TvxNotifyFunction::Invoke>(&f);
  // Called by hand first, then the object is destroyed; the handler must run once in total, and
  // must already see IsDestroying as true.
  o->BeforeDestruction();
  o.reset();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(wasDestroying);
}

// A collection item takes the collection as parent only when it is updatable.
class Item : public TvxUpdatableCollectionItem {
public:
  using TvxUpdatableCollectionItem::TvxUpdatableCollectionItem;
  int value = 0;
  // Copies the value from another Item; a source of another type, or null, goes to the base class.
  void Assign(const TPersistent* source) override
  {
    if (auto* other = dynamic_cast<const Item*>(source))
      value = other->value;
    else
      TvxUpdatableCollectionItem::Assign(source);
  }
};

TEST(UpdatableCollection, ItemsReportThroughTheCollection)
{
  TvxUpdatablePersistent owner;
  TvxUpdatableCollection coll(
      &owner, [](TCollection* c) { return new Item(c); }, &owner);
  auto* item = static_cast<Item*>(coll.Add());
  // The cast compares addresses as the interface type that Parent returns, since a base part need
  // not start where the whole object does.
  EXPECT_EQ(item->Parent(), static_cast<IvxBatchUpdatable*>(&coll));

  int collUpdated = 0, ownerUpdated = 0, platformChanges = 0;
  TvxNotifyFunction fc([&](TObject*) { ++collUpdated; });
  TvxNotifyFunction fo([&](TObject*) { ++ownerUpdated; });
  coll.OnUpdated().AddHandler<&TvxNotifyFunction::Invoke>(&fc);
  owner.OnUpdated().AddHandler<&TvxNotifyFunction::Invoke>(&fo);
  // OnChange is a separate channel from OnUpdated; one change of an item must reach each of them
  // exactly once.
  coll.OnChange = [&](TCollection*, TCollectionItem*) { ++platformChanges; };
  item->NotifyUpdated();
  EXPECT_EQ(collUpdated, 1);
  EXPECT_EQ(ownerUpdated, 1);
  // The collection's own counter is separate and also closes.
  EXPECT_EQ(coll.CollectionUpdateCount(), 0);
  EXPECT_EQ(platformChanges, 1);

  // The same factory with a plain TCollection: its items get no parent, so their changes have
  // nowhere to go.
  TCollection plain([](TCollection* c) { return new Item(c); });
  auto* orphan = static_cast<Item*>(plain.Add());
  EXPECT_EQ(orphan->Parent(), nullptr);
}

TEST(Collection, OwnsAndCopiesItems)
{
  auto factory = [](TCollection* c) { return new Item(c); };
  TCollection a(factory), b(factory);
  static_cast<Item*>(a.Add())->value = 1;
  static_cast<Item*>(a.Add())->value = 2;
  // Inserted in front of 1 and 2, so that every value equals its index, which the loop below
  // relies on.
  static_cast<Item*>(a.Insert(0))->value = 0;
  // This item must vanish: Assign replaces the contents, so b ends with 3 items and not 4.
  b.Add();
  b.Assign(&a);
  ASSERT_EQ(b.Count(), 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(static_cast<Item*>(b.Items(i))->value, i);
  delete b.Items(1); // an item leaves its collection when destroyed
  EXPECT_EQ(b.Count(), 2);
  // The later item has moved down: the value 2 is now at index 1.
  EXPECT_EQ(static_cast<Item*>(b.Items(1))->value, 2);
  EXPECT_THROW(b.Items(5), EListError);
  EXPECT_THROW(b.Assign(nullptr), EConvertError);
  TvxUpdatablePersistent other;
  // Caught by hand because the message matters: it must name the classes of both source and
  // target.
  try {
    b.Assign(&other);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Cannot assign a TvxUpdatablePersistent to a TCollection");
  }
}

} // namespace
