/*
 * Checks who owns the objects in a dictionary of raw pointers, and when they are freed. Each
 * Counted adds its name to the fixture's list on destruction, and the tests compare that list
 * after the steps that matter. Make hands out an object for the dictionary to own, while Keep
 * leaves ownership with the fixture. The two constructor flags are ownership of keys and of
 * values, in that order. A last test covers the integer list: sorting, searching and bounds.
 */
#include "VxTestSupport.h"

#include "core/base/VxException.h"
#include "core/utils/TvxDictionary.h"
#include "core/utils/TvxIntegerList.h"

#include <gtest/gtest.h>

#include <memory>

using namespace vx;

namespace {

// Logs its own destruction, so tests see what was freed and in which order.
class Counted : public TObject {
 public:
  Counted(QStringList& log, QString name) : FLog(log), FName(std::move(name)) {}
  ~Counted() override { FLog << FName; }

 private:
  // A reference, so the list must outlive every Counted that writes to it.
  QStringList& FLog;
  QString FName;
};

struct Dictionary : ::testing::Test {
  // Declared before kept: members are destroyed in reverse order, so the kept objects still find
  // the list alive when they log their names.
  QStringList freed;
  // Objects are handed to the dictionary as raw pointers; unowned ones are kept here.
  std::vector<std::unique_ptr<Counted>> kept;

  // release() gives up ownership; an object not passed to an owning dictionary would leak.
  Counted* Make(const QString& name) { return std::make_unique<Counted>(freed, name).release(); }
  Counted* Keep(const QString& name)
  {
    kept.push_back(std::make_unique<Counted>(freed, name));
    return kept.back().get();
  }
};

TEST_F(Dictionary, LooksUpByIdentityInInsertionOrder)
{
  TvxDictionary d(false, false);
  Counted* k1 = Keep("k1");
  Counted* k2 = Keep("k2");
  Counted* v1 = Keep("v1");
  Counted* v2 = Keep("v2");
  EXPECT_EQ(d.Add(k2, v2), 0);
  EXPECT_EQ(d.Add(k1, v1), 1);
  EXPECT_EQ(d.Count(), 2);
  EXPECT_EQ(d.Item(k1), v1);
  EXPECT_EQ(d.TryGet(k2), v2);
  EXPECT_EQ(d.TryGet(v1), nullptr);
  EXPECT_TRUE(d.ContainsKey(k1));
  EXPECT_FALSE(d.ContainsKey(v1));
  EXPECT_TRUE(d.ContainsValue(v2));
  EXPECT_FALSE(d.ContainsValue(k2));
  EXPECT_EQ(d.KeysList(), (QList<TObject*>{k2, k1}));

  // a second pair with the same key is never found
  d.Add(k1, v2);
  EXPECT_EQ(d.Item(k1), v1);
  d.Clear();
  EXPECT_EQ(d.Count(), 0);
  EXPECT_TRUE(freed.isEmpty());
}

TEST_F(Dictionary, AbsentKeyRaisesIndexErrorAndChangesNothing)
{
  TvxDictionary d(true, true);
  d.Add(Make("k"), Make("v"));
  Counted* absent = Keep("absent");
  // Held by a unique_ptr, as SetItem must refuse it and leave it unfreed.
  auto offered = std::make_unique<Counted>(freed, "offered");

  // Each call with an absent key must report index -1, the not-found position, rather than insert
  // the key or ignore the call.
  const auto expectIndexError = [](const auto& call) {
    try {
      call();
      ADD_FAILURE() << "no error";
    } catch (const EListError& e) {
      EXPECT_EQ(e.Message(), "List index out of bounds (-1)");
    }
  };
  expectIndexError([&] { d.Item(absent); });
  expectIndexError([&] { d.SetItem(absent, offered.get()); });
  expectIndexError([&] { d.Remove(absent); });
  expectIndexError([&] { d.ExtractPair(absent); });
  EXPECT_EQ(d.Count(), 1);
  EXPECT_TRUE(freed.isEmpty());
  // the refused value still belongs to the caller
  offered.reset();
  EXPECT_EQ(freed, QStringList{"offered"});
}

TEST_F(Dictionary, OwnedValuesAreFreedWhenReplacedRemovedOrCleared)
{
  TvxDictionary d(false, true);
  Counted* k1 = Keep("k1");
  Counted* k2 = Keep("k2");
  Counted* k3 = Keep("k3");
  d.Add(k1, Make("v1"));
  d.Add(k2, Make("v2"));
  d.Add(k3, Make("v3"));

  Counted* v1b = Make("v1b");
  d.SetItem(k1, v1b);
  EXPECT_EQ(freed, QStringList{"v1"});
  // writing the value that is already there keeps it alive
  d.SetItem(k1, v1b);
  EXPECT_EQ(freed, QStringList{"v1"});
  EXPECT_EQ(d.Item(k1), v1b);

  d.Remove(k2);
  EXPECT_EQ(freed, (QStringList{"v1", "v2"}));
  EXPECT_EQ(d.KeysList(), (QList<TObject*>{k1, k3}));

  d.Clear();
  // Clear frees from the last pair: k3's v3 goes before v1b, which k1 holds.
  EXPECT_EQ(freed, (QStringList{"v1", "v2", "v3", "v1b"}));
}

TEST_F(Dictionary, OwnedKeysAndValuesAreFreedFromTheLastPairOnDestruction)
{
  {
    TvxDictionary d(true, true);
    d.Add(Make("k1"), Make("v1"));
    d.Add(Make("k2"), Make("v2"));
  }
  // The last pair goes first, and within a pair the key goes before the value.
  EXPECT_EQ(freed, (QStringList{"k2", "v2", "k1", "v1"}));
}

TEST_F(Dictionary, ExtractPairHandsOwnershipToTheCaller)
{
  TvxDictionary d(true, true);
  Counted* k = Make("k");
  Counted* v = Make("v");
  d.Add(k, v);
  // Removes the pair without freeing it, though both flags are true, so the test deletes both
  // objects itself.
  const TvxDictionaryPair pair = d.ExtractPair(k);
  EXPECT_EQ(pair.Key, k);
  EXPECT_EQ(pair.Value, v);
  EXPECT_EQ(d.Count(), 0);
  EXPECT_TRUE(freed.isEmpty());
  std::unique_ptr<TObject>{pair.Key}.reset();
  std::unique_ptr<TObject>{pair.Value}.reset();
  EXPECT_EQ(freed, (QStringList{"k", "v"}));
}

TEST_F(Dictionary, AnObjectInSeveralPairsIsFreedOnce)
{
  {
    TvxDictionary d(true, true);
    Counted* k = Make("k");
    Counted* v = Make("v");
    d.Add(k, v);
    d.Add(k, v);         // the same key twice
    d.Add(Make("x"), v); // a value shared by two keys
    d.Add(v, v);         // an object that is key and value
    d.Remove(k);         // k and v are still referenced
    EXPECT_TRUE(freed.isEmpty());
  }
  // Three distinct objects stand in the remaining pairs (k, v), (x, v) and (v, v); freeing per
  // pair would delete v more than once. The set comparison below leaves their order open.
  EXPECT_EQ(freed.size(), 3);
  EXPECT_EQ(QSet<QString>(freed.begin(), freed.end()), (QSet<QString>{"k", "v", "x"}));
}

TEST(UtilsIntegerList, AddPutSortAndArray)
{
  TvxIntegerList list;
  EXPECT_EQ(list.Add(5), 0);
  list.Add(-3);
  list.Add(2147483647);
  // Written as a subtraction because 2147483648 does not fit in int, so that literal would take a
  // wider type.
  list.Add(-2147483647 - 1);
  list.Put(0, 7);
  EXPECT_EQ(list.Get(0), 7);
  EXPECT_EQ(list.Count(), 4);
  list.Sort();
  EXPECT_EQ(list.ToArray(), (TIntegerDynArray{-2147483647 - 1, -3, 7, 2147483647}));
  EXPECT_EQ(list.IndexOf(7), 2);
  EXPECT_THROW(list.Get(4), EListError);
  EXPECT_THROW(list.Put(-1, 0), EListError);
}

} // namespace
