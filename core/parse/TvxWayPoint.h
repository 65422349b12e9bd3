#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

namespace vx {

// One decision of a parse path ("way"). A way is the chain of its decisions,
// newest first, plus the index of the last token it consumed. Histories are
// shared: ways that split keep their common past once.
struct TvxWayPoint {
  TvxWayPoint* Prev = nullptr; // the previous decision; null at the start point
  std::int32_t RefCount = 0;   // list entries holding it plus points whose Prev it is
  std::int32_t TokenIndex = -1;
  // 0/1 for an option or a repetition step, the branch for alternatives;
  // negative for a memo graft (see TvxBaseParser::Memo).
  std::int32_t Value = 0;
  // The decisions recorded after this one without points of their own (a
  // segment of the parser's flat decision list, see TvxBaseParser::AddWayNode),
  // -1 for none yet, -2 for none ever; in a phase guided by the ways the walk
  // found, which of them the way follows (see TvxBaseParser::FGuide).
  std::int32_t Flat = -1;
};

// Reference counts are plain integers: a way point never leaves the thread of
// its parse.
inline void RetainWayPoint(TvxWayPoint* p)
{
  ++p->RefCount;
}
struct TvxWayPointStash;

// Frees p, which nothing else holds, and the points of its chain that then
// are held by nothing, iteratively so long histories free without recursion.
// The points go to stash, which must be the calling thread's (null: look it
// up, a thread-local access).
void FreeWayPointChain(TvxWayPoint* p, TvxWayPointStash* stash = nullptr);
// Drops one reference; frees the points that nothing holds any more.
inline void ReleaseWayPoint(TvxWayPoint* p, TvxWayPointStash* stash = nullptr)
{
  if (p && p->RefCount > 1)
    --p->RefCount;
  else
    FreeWayPointChain(p, stash);
}

// One reference to a way point, released when the holder goes out of scope
// (also when an exception passes) unless it was handed on.
class TvxHeldWayPoint {
public:
  TvxHeldWayPoint() = default;
  ~TvxHeldWayPoint()
  {
    if (FPoint)
      ReleaseWayPoint(FPoint);
  }
  TvxHeldWayPoint(const TvxHeldWayPoint&) = delete;
  TvxHeldWayPoint& operator=(const TvxHeldWayPoint&) = delete;

  // Takes a new reference to p.
  void Set(TvxWayPoint* p)
  {
    RetainWayPoint(p);
    FPoint = p;
  }
  // Takes over a reference the caller held.
  void Adopt(TvxWayPoint* p) { FPoint = p; }
  TvxWayPoint* Get() const { return FPoint; }
  // Hands the reference on.
  TvxWayPoint* Release()
  {
    TvxWayPoint* p = FPoint;
    FPoint = nullptr;
    return p;
  }

private:
  TvxWayPoint* FPoint = nullptr;
};

// The free points of one thread, reachable inline so the decision kernel
// allocates without a call per point. Only its thread touches the free list
// (linked through Prev, so freeing a point writes nothing else); Live is read
// by anyone.
struct TvxWayPointStash {
  TvxWayPoint* FreeHead = nullptr;
  std::size_t FreeCount = 0;
  std::atomic<std::int64_t> Live{0};

  // A point with unset fields.
  TvxWayPoint* Take()
  {
    TvxWayPoint* p = FreeHead;
    if (!p)
      return TakeNew();
    FreeHead = p->Prev;
    --FreeCount;
    Live.store(Live.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    return p;
  }
  // A new point after head that takes over one reference to head, returned
  // with one reference.
  TvxWayPoint* Extend(TvxWayPoint* head, int value)
  {
    TvxWayPoint* p = Take();
    p->Prev = head;
    p->RefCount = 1;
    p->TokenIndex = head->TokenIndex;
    p->Value = value;
    p->Flat = -1;
    return p;
  }
  // Takes back a point no one holds whose Prev was released.
  void Put(TvxWayPoint* p)
  {
    Live.store(Live.load(std::memory_order_relaxed) - 1, std::memory_order_relaxed);
    if (FreeCount < MaxFree) {
      p->Prev = FreeHead;
      FreeHead = p;
      ++FreeCount;
    } else {
      delete p;
    }
  }
  // Free points a thread keeps for reuse; beyond these they go back to the heap.
  static constexpr std::size_t MaxFree = 16384;

private:
  TvxWayPoint* TakeNew();
};

// The calling thread's stash.
TvxWayPointStash& ThreadWayPointStash();

// The allocator of way points. Points come from a small cache of the calling
// thread (freed points go back to the cache of the thread that frees them), so
// parses on different threads never contend.
class TvxRDWayPointsCache {
public:
  // A new point after prev (retained when not null) with its token index, the
  // decision value and no holder yet.
  TvxWayPoint* Get(TvxWayPoint* prev, int value);
  // A new point after head that takes over one reference to head, returned
  // with one reference (for the holder that held head).
  TvxWayPoint* Extend(TvxWayPoint* head, int value);
  // Frees a point no one holds, releasing its Prev.
  void Put(TvxWayPoint* p);
  // Points allocated and not yet freed, over all threads: 0 whenever no parse
  // is running and nothing leaked.
  std::int64_t LiveCount() const;
};

class TvxWayPointsList;

// Ways gathered one by one: the first is held as a point, a pooled list is
// taken only when a second arrives.
class TvxWayExits {
public:
  TvxWayExits() = default;
  ~TvxWayExits();
  TvxWayExits(const TvxWayExits&) = delete;
  TvxWayExits& operator=(const TvxWayExits&) = delete;

  // Appends a new way, taking a reference to p.
  void Add(TvxWayPoint* p)
  {
    RetainWayPoint(p);
    Adopt(p);
  }
  // Appends a new way, taking over a reference the caller held.
  void Adopt(TvxWayPoint* p)
  {
    if (!FMany && !FOne.Get())
      FOne.Adopt(p);
    else
      Spill(p);
  }
  // Replaces the content of list by the gathered ways, in order.
  void MoveTo(TvxWayPointsList& list);

private:
  void Spill(TvxWayPoint* p);

  TvxHeldWayPoint FOne;
  TvxWayPointsList* FMany = nullptr;
};

// A list of ways: each entry holds one reference to the head point of a way.
// The order of the entries is the ways' priority.
class TvxWayPointsList {
public:
  TvxWayPointsList() = default;
  TvxWayPointsList(const TvxWayPointsList&) = delete;
  TvxWayPointsList& operator=(const TvxWayPointsList&) = delete;
  ~TvxWayPointsList() { Clear(); }

  int Count() const { return int(FItems.size()); }
  bool IsEmpty() const { return FItems.empty(); }
  TvxWayPoint* Items(int i) const { return FItems[std::size_t(i)]; }
  TvxWayPoint* GetItems(int i) const { return Items(i); }
  TvxWayPoint* operator[](int i) const { return Items(i); }
  // A plain store: no reference changes.
  void SetItems(int i, TvxWayPoint* p) { FItems[std::size_t(i)] = p; }
  std::size_t Capacity() const { return FItems.capacity(); }

  void Add(TvxWayPoint* p)
  {
    RetainWayPoint(p);
    FItems.push_back(p);
  }
  void Insert(int i, TvxWayPoint* p);
  // Adds every non-null entry of other, in order (the lists then share them).
  void AddFrom(const TvxWayPointsList& other);
  void CopyFrom(const TvxWayPointsList& other);
  // Appends other's entries, taking over their references, and empties other.
  void AppendMove(TvxWayPointsList& other)
  {
    FItems.insert(FItems.end(), other.FItems.begin(), other.FItems.end());
    other.FItems.clear();
  }
  // Takes over other's entries without reference changes and empties other.
  void MoveFrom(TvxWayPointsList& other);
  void Delete(int i);
  // Releases every entry, last to first (into stash, see FreeWayPointChain).
  void Clear(TvxWayPointStash* stash = nullptr);
  // Empties without releasing (the entries' references moved elsewhere).
  void ClearInternal() { FItems.clear(); }

  // Whether the list sits in the pool (a second Put of it is ignored).
  bool IsPooled() const { return FPooled; }
  void SetPooled(bool v) { FPooled = v; }

  // Direct access for the frame's filters, which compact the list in place.
  std::vector<TvxWayPoint*>& Raw() { return FItems; }
  const std::vector<TvxWayPoint*>& Raw() const { return FItems; }

private:
  std::vector<TvxWayPoint*> FItems;
  bool FPooled = false;
};

// The pool of way lists: every decision construct takes one or two lists per
// call, so they are recycled. Each thread keeps a few lists of its own in front
// of the shared, locked pool.
class TvxRDWayPointListsCache {
public:
  // The last pooled list, or a new one; always empty.
  TvxWayPointsList* Get();
  // Clears the list (releasing its ways) and pools it. A list already pooled
  // is not pooled twice.
  void Put(TvxWayPointsList* list);
  // Lists taken and not yet put back, over all threads.
  std::int64_t OutstandingCount() const;
  // Lists held by the shared pool (the threads' own caches not counted).
  std::int64_t SharedCount() const;
};

// The two process-wide pools that every parser and the SQL context use.
TvxRDWayPointsCache& WayPointCache();
TvxRDWayPointListsCache& WayPointListCache();

// A list from the pool, put back when the holder goes out of scope, also when
// an exception passes.
class TvxPooledWayList {
public:
  TvxPooledWayList() : FList(WayPointListCache().Get()) {}
  ~TvxPooledWayList()
  {
    if (FList)
      WayPointListCache().Put(FList);
  }
  TvxPooledWayList(const TvxPooledWayList&) = delete;
  TvxPooledWayList& operator=(const TvxPooledWayList&) = delete;

  TvxWayPointsList& operator*() const { return *FList; }
  TvxWayPointsList* operator->() const { return FList; }
  TvxWayPointsList* get() const { return FList; }

private:
  TvxWayPointsList* FList;
};

} // namespace vx
