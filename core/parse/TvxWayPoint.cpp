#include "core/parse/TvxWayPoint.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace vx {

namespace {

// Lists a thread keeps before using the shared pool.
constexpr std::size_t kMaxThreadLists = 32;
// A pooled list keeps its capacity unless it grew past this.
constexpr std::size_t kMaxPooledCapacity = 4096;

struct ThreadCache;

struct Registry {
  std::mutex Lock;
  std::vector<ThreadCache*> Caches;
  std::vector<TvxWayPointsList*> SharedLists;
  std::int64_t RetiredLive = 0;
  std::int64_t RetiredLists = 0;
};

// Never destroyed: a context held in a static object still hands way points and lists
// back while the program exits, after the function-local statics are gone.
Registry& TheRegistry()
{
  static Registry* r = new Registry;
  return *r;
}

// Counters are written by their own thread only and read by anyone, so relaxed
// atomics without read-modify-write suffice.
void Bump(std::atomic<std::int64_t>& c, std::int64_t d)
{
  c.store(c.load(std::memory_order_relaxed) + d, std::memory_order_relaxed);
}

struct ThreadCache {
  TvxWayPointStash Points;
  std::vector<TvxWayPointsList*> Lists;
  std::atomic<std::int64_t> ListsOut{0};

  ThreadCache()
  {
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> g(r.Lock);
    r.Caches.push_back(this);
  }
  ~ThreadCache();
};

// Every way point and pooled list goes through here. The default (dynamic)
// model lets the library be loaded with dlopen where no static TLS is left; the
// decision phase keeps the stash pointer, so its hot path does not come here.
thread_local ThreadCache* tCache = nullptr;
// Set once the thread's cache is destroyed (thread or program exit).
thread_local bool tCacheRetired = false;

ThreadCache::~ThreadCache()
{
  tCache = nullptr;
  tCacheRetired = true;
  while (TvxWayPoint* p = Points.FreeHead) {
    Points.FreeHead = p->Prev;
    delete p;
  }
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> g(r.Lock);
  for (TvxWayPointsList* l : Lists)
    r.SharedLists.push_back(l);
  r.RetiredLive += Points.Live.load(std::memory_order_relaxed);
  r.RetiredLists += ListsOut.load(std::memory_order_relaxed);
  r.Caches.erase(std::find(r.Caches.begin(), r.Caches.end(), this));
}

ThreadCache& MakeCache()
{
  if (tCacheRetired) {
    // Objects freed after the thread's cache (thread-local or static contexts at exit)
    // get a cache of their own that is never destroyed; the registry keeps it reachable.
    tCache = new ThreadCache;
    return *tCache;
  }
  thread_local ThreadCache c;
  tCache = &c;
  return c;
}

ThreadCache& Cache()
{
  ThreadCache* c = tCache;
  return c ? *c : MakeCache();
}

} // namespace

TvxWayPointStash& ThreadWayPointStash()
{
  return Cache().Points;
}

void FreeWayPointChain(TvxWayPoint* p, TvxWayPointStash* stash)
{
  if (!p)
    return;
  TvxWayPointStash& s = stash ? *stash : Cache().Points;
  while (p && p->RefCount == 1) {
    TvxWayPoint* prev = p->Prev;
    p->RefCount = 0;
    s.Put(p);
    p = prev;
  }
  if (p)
    --p->RefCount;
}

TvxWayPoint* TvxWayPointStash::TakeNew()
{
  Live.store(Live.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
  return new TvxWayPoint;
}

TvxWayPoint* TvxRDWayPointsCache::Extend(TvxWayPoint* head, int value)
{
  return Cache().Points.Extend(head, value);
}

TvxWayPoint* TvxRDWayPointsCache::Get(TvxWayPoint* prev, int value)
{
  TvxWayPoint* p = Cache().Points.Take();
  p->Prev = prev;
  p->RefCount = 0;
  p->Value = value;
  p->Flat = -1;
  if (prev) {
    RetainWayPoint(prev);
    p->TokenIndex = prev->TokenIndex;
  } else {
    p->TokenIndex = -1;
  }
  return p;
}

void TvxRDWayPointsCache::Put(TvxWayPoint* p)
{
  if (!p)
    return;
  if (TvxWayPoint* prev = p->Prev) {
    p->Prev = nullptr;
    ReleaseWayPoint(prev);
  }
  Cache().Points.Put(p);
}

std::int64_t TvxRDWayPointsCache::LiveCount() const
{
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> g(r.Lock);
  std::int64_t n = r.RetiredLive;
  for (ThreadCache* c : r.Caches)
    n += c->Points.Live.load(std::memory_order_relaxed);
  return n;
}

// ---- TvxWayPointsList ----

void TvxWayPointsList::Insert(int i, TvxWayPoint* p)
{
  RetainWayPoint(p);
  FItems.insert(FItems.begin() + i, p);
}

void TvxWayPointsList::AddFrom(const TvxWayPointsList& other)
{
  FItems.reserve(FItems.size() + other.FItems.size());
  for (TvxWayPoint* p : other.FItems)
    if (p)
      Add(p);
}

void TvxWayPointsList::CopyFrom(const TvxWayPointsList& other)
{
  if (&other == this)
    return;
  Clear();
  AddFrom(other);
}

void TvxWayPointsList::MoveFrom(TvxWayPointsList& other)
{
  if (&other == this)
    return;
  Clear();
  FItems.swap(other.FItems);
}

void TvxWayPointsList::Delete(int i)
{
  TvxWayPoint* p = FItems[std::size_t(i)];
  FItems.erase(FItems.begin() + i);
  if (p)
    ReleaseWayPoint(p);
}

void TvxWayPointsList::Clear(TvxWayPointStash* stash)
{
  for (auto it = FItems.rbegin(); it != FItems.rend(); ++it)
    if (*it)
      ReleaseWayPoint(*it, stash);
  FItems.clear();
}

// ---- TvxWayExits ----

TvxWayExits::~TvxWayExits()
{
  if (FMany)
    WayPointListCache().Put(FMany);
}

void TvxWayExits::Spill(TvxWayPoint* p)
{
  if (!FMany) {
    FMany = WayPointListCache().Get();
    FMany->Raw().push_back(FOne.Release());
  }
  FMany->Raw().push_back(p);
}

void TvxWayExits::MoveTo(TvxWayPointsList& list)
{
  if (FMany) {
    list.MoveFrom(*FMany);
    return;
  }
  list.Clear();
  if (FOne.Get())
    list.Raw().push_back(FOne.Release());
}

// ---- TvxRDWayPointListsCache ----

TvxWayPointsList* TvxRDWayPointListsCache::Get()
{
  ThreadCache& c = Cache();
  TvxWayPointsList* l = nullptr;
  if (!c.Lists.empty()) {
    l = c.Lists.back();
    c.Lists.pop_back();
  } else {
    Registry& r = TheRegistry();
    {
      std::lock_guard<std::mutex> g(r.Lock);
      if (!r.SharedLists.empty()) {
        l = r.SharedLists.back();
        r.SharedLists.pop_back();
      }
    }
    if (!l)
      l = new TvxWayPointsList;
  }
  l->SetPooled(false);
  Bump(c.ListsOut, 1);
  return l;
}

void TvxRDWayPointListsCache::Put(TvxWayPointsList* list)
{
  if (!list || list->IsPooled())
    return;
  ThreadCache& c = Cache();
  list->Clear(&c.Points);
  if (list->Capacity() > kMaxPooledCapacity)
    std::vector<TvxWayPoint*>().swap(list->Raw());
  list->SetPooled(true);
  Bump(c.ListsOut, -1);
  if (c.Lists.size() < kMaxThreadLists) {
    c.Lists.push_back(list);
    return;
  }
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> g(r.Lock);
  r.SharedLists.push_back(list);
}

std::int64_t TvxRDWayPointListsCache::OutstandingCount() const
{
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> g(r.Lock);
  std::int64_t n = r.RetiredLists;
  for (ThreadCache* c : r.Caches)
    n += c->ListsOut.load(std::memory_order_relaxed);
  return n;
}

std::int64_t TvxRDWayPointListsCache::SharedCount() const
{
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> g(r.Lock);
  return std::int64_t(r.SharedLists.size());
}

TvxRDWayPointsCache& WayPointCache()
{
  static TvxRDWayPointsCache c;
  return c;
}

TvxRDWayPointListsCache& WayPointListCache()
{
  static TvxRDWayPointListsCache c;
  return c;
}

} // namespace vx
