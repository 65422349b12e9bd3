// Memory of syntax-tree nodes.
//
// A thread carves the nodes it makes out of chunks, front to back, so the nodes
// of one statement (and of the statements parsed just before and after it) lie
// side by side and cost no heap call of their own. A chunk counts its live nodes
// and goes back to the heap when the last one is freed, on whichever thread that
// is: nodes are moved between trees, kept by the query model after their tree is
// gone and freed on other threads. Freeing finds the chunk from the node's
// address, so it needs no thread-local look-up.

#include "core/ast/TastNodeMemory.h"

#include "core/ast/TastNode.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <new>

namespace vx {

namespace {

// Under AddressSanitizer every node is a heap block of its own, so a use after free is caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool ChunksEnabled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool ChunksEnabled = false;
#else
constexpr bool ChunksEnabled = true;
#endif
#else
constexpr bool ChunksEnabled = true;
#endif

// Chunks are aligned to their size, so a node's chunk is its address rounded down.
constexpr std::size_t ChunkSize = std::size_t(32) << 10;
// Larger nodes get a chunk of their own; no node class comes near this.
constexpr std::size_t LargestShared = 2048;
// Node classes hold pointers and integers at most: 8 bytes keep every field aligned.
constexpr std::size_t Grain = 8;

struct NodeChunk {
  // While a thread fills the chunk: Bias less the nodes other threads freed so
  // far. The filling thread counts what it handed out in Allocated and what it
  // freed itself in Freed, without atomics, and settles both when it moves on.
  // After that: the live nodes, which every thread's frees count down. The
  // chunk goes when it reaches zero.
  std::atomic<std::int64_t> Balance;
  // -1 in a chunk of one large or late node.
  std::int64_t Allocated;
  std::int64_t Freed;
  // The thread filling the chunk (see ThisThread), null once none does.
  std::atomic<const void*> Filler;
  char* Next;
  char* End;
};
static_assert(sizeof(NodeChunk) % Grain == 0);

constexpr std::int64_t Bias = std::int64_t(1) << 48;

NodeChunk* ChunkOf(void* node)
{
  return reinterpret_cast<NodeChunk*>(reinterpret_cast<std::uintptr_t>(node) & ~(ChunkSize - 1));
}

std::atomic<long long> gChunksHeld{0};

// Tells the running thread from every other live one, for the cost of one load
// (a thread-local's address would cost a call to find).
const void* ThisThread()
{
  return __builtin_thread_pointer();
}

NodeChunk* NewChunk(std::size_t bytes)
{
  void* memory = nullptr;
  if (posix_memalign(&memory, ChunkSize, bytes) != 0)
    throw std::bad_alloc();
  gChunksHeld.fetch_add(1, std::memory_order_relaxed);
  auto* chunk = new (memory) NodeChunk;
  chunk->Freed = 0;
  chunk->Filler.store(nullptr, std::memory_order_relaxed);
  chunk->Next = reinterpret_cast<char*>(chunk + 1);
  chunk->End = reinterpret_cast<char*>(chunk) + bytes;
  return chunk;
}

void FreeChunk(NodeChunk* chunk)
{
  chunk->~NodeChunk();
  std::free(chunk);
  gChunksHeld.fetch_sub(1, std::memory_order_relaxed);
}

// The chunk this thread fills; a plain pointer, read on every node made, since a
// thread-local with a destructor costs a guard on each access.
thread_local NodeChunk* tChunk = nullptr;
// An emptied chunk kept for the next one this thread needs.
thread_local NodeChunk* tSpare = nullptr;
// Set once the thread's chunks are let go at its exit: nodes made later (trees of
// thread-local or static objects) get a chunk each, which no thread fills.
thread_local bool tRetired = false;

// Item arrays freed in the chunk this thread fills, by size, handed out again for
// the next array of that size: a list that grows leaves its smaller arrays
// behind among nodes that live on, which would keep that room until the whole
// chunk goes. Each list threads through its blocks' first word. They belong to
// tReuseChunk, and are forgotten when the thread moves on to another chunk or
// starts its chunk again. Nodes themselves are not reused: their paths stay as
// short as they are.
constexpr std::size_t LargestReused = 256;
thread_local void* tReuse[LargestReused / Grain];
thread_local NodeChunk* tReuseChunk = nullptr;

// The list of kept blocks of a block's size, or null for a size never kept. Under
// AddressSanitizer no block is kept, and its callers are compiled out.
[[maybe_unused]] void** ReuseList(std::size_t size)
{
  const std::size_t rounded = (size + Grain - 1) & ~(Grain - 1);
  return rounded <= LargestReused ? &tReuse[rounded / Grain - 1] : nullptr;
}

// Lets go of the thread's chunk: its nodes may live on, and the last one freed frees it.
void RetireChunk(NodeChunk* chunk)
{
  // From here on this thread frees its nodes as any other does.
  chunk->Filler.store(nullptr, std::memory_order_relaxed);
  const std::int64_t unused = Bias - chunk->Allocated + chunk->Freed;
  if (chunk->Balance.fetch_sub(unused, std::memory_order_acq_rel) == unused)
    FreeChunk(chunk);
}

struct ThreadChunks {
  ~ThreadChunks()
  {
    tRetired = true;
    if (NodeChunk* chunk = tChunk) {
      tChunk = nullptr;
      RetireChunk(chunk);
    }
    if (NodeChunk* spare = tSpare) {
      tSpare = nullptr;
      FreeChunk(spare);
    }
  }
};

void RestartChunk(NodeChunk* chunk)
{
  chunk->Balance.store(Bias, std::memory_order_relaxed);
  chunk->Allocated = 0;
  chunk->Freed = 0;
  chunk->Filler.store(ThisThread(), std::memory_order_relaxed);
  chunk->Next = reinterpret_cast<char*>(chunk + 1);
  chunk->End = reinterpret_cast<char*>(chunk) + ChunkSize;
}

[[gnu::noinline]] void* NewInFreshChunk(std::size_t size)
{
  // The blocks kept for reuse lie in the chunk left or started again.
  tReuseChunk = nullptr;
  if (size > LargestShared || tRetired) {
    NodeChunk* own = NewChunk(sizeof(NodeChunk) + size);
    own->Balance.store(1, std::memory_order_relaxed);
    own->Allocated = -1;
    return own + 1;
  }
  NodeChunk* chunk = tChunk;
  if (!chunk) {
    // Made on the thread's first node, so it goes at the thread's exit.
    thread_local ThreadChunks owner;
    (void)owner;
  } else if (Bias - chunk->Balance.load(std::memory_order_acquire) + chunk->Freed == chunk->Allocated) {
    // Every node of the full chunk is gone already: fill it again.
    RestartChunk(chunk);
  } else {
    tChunk = nullptr;
    RetireChunk(chunk);
    chunk = nullptr;
  }
  if (!chunk) {
    if ((chunk = tSpare))
      tSpare = nullptr;
    else
      chunk = NewChunk(ChunkSize);
    RestartChunk(chunk);
    tChunk = chunk;
  }
  char* block = chunk->Next;
  chunk->Next = block + size;
  ++chunk->Allocated;
  return block;
}

[[gnu::noinline]] void ChunkEmptied(NodeChunk* chunk)
{
  // One emptied chunk is kept by a thread that fills chunks itself (its exit frees it).
  if (chunk->Allocated >= 0 && tChunk && !tSpare) {
    tSpare = chunk;
    return;
  }
  FreeChunk(chunk);
}

// The plain heap blocks of a sanitizer build. Out of line: inlined into a node
// class's operator new and delete, gcc would take the malloc/free pair for a
// mismatch with the operator new the node was made by.
[[gnu::noinline, maybe_unused]] void* HeapBlock(std::size_t size)
{
  if (void* block = std::malloc(size))
    return block;
  throw std::bad_alloc();
}

[[gnu::noinline, maybe_unused]] void FreeHeapBlock(void* block) noexcept
{
  std::free(block);
}

// Inline in both users: node construction is the hot one.
inline void* AllocateInChunk(std::size_t size)
{
  if constexpr (!ChunksEnabled)
    return HeapBlock(size);
  size = (size + Grain - 1) & ~(Grain - 1);
  if (NodeChunk* chunk = tChunk) {
    char* block = chunk->Next;
    if (size <= std::size_t(chunk->End - block)) {
      chunk->Next = block + size;
      ++chunk->Allocated;
      return block;
    }
  }
  return NewInFreshChunk(size);
}

inline void FreeInChunk(void* block) noexcept
{
  if constexpr (!ChunksEnabled) {
    FreeHeapBlock(block);
    return;
  }
  NodeChunk* chunk = ChunkOf(block);
  // A node freed by the thread that still fills its chunk (most nodes of a tree
  // freed soon after its parse) is counted without a locked instruction.
  if (chunk->Filler.load(std::memory_order_relaxed) == ThisThread()) {
    ++chunk->Freed;
    return;
  }
  if (chunk->Balance.fetch_sub(1, std::memory_order_acq_rel) == 1)
    ChunkEmptied(chunk);
}

} // namespace

void* TastNodeBase::operator new(std::size_t size)
{
  return AllocateInChunk(size);
}

void TastNodeBase::operator delete(void* block, std::size_t) noexcept
{
  FreeInChunk(block);
}

long long NodeChunksHeld()
{
  return gChunksHeld.load(std::memory_order_relaxed);
}

void* AllocateNodeMemory(std::size_t size)
{
  if constexpr (ChunksEnabled) {
    NodeChunk* chunk = tChunk;
    void** head = chunk && tReuseChunk == chunk ? ReuseList(size) : nullptr;
    if (head && *head) {
      void* reused = *head;
      *head = *static_cast<void**>(reused);
      ++chunk->Allocated;
      return reused;
    }
  }
  return AllocateInChunk(size);
}

void FreeNodeMemory(void* block, std::size_t size) noexcept
{
  if (!block)
    return;
  if constexpr (ChunksEnabled) {
    NodeChunk* chunk = ChunkOf(block);
    if (void** head = chunk == tChunk ? ReuseList(size) : nullptr) {
      // Freed as any block below (this thread fills the chunk, so it stays),
      // and kept for the next array of its size.
      if (tReuseChunk != chunk) {
        std::fill(std::begin(tReuse), std::end(tReuse), nullptr);
        tReuseChunk = chunk;
      }
      *static_cast<void**>(block) = *head;
      *head = block;
    }
  }
  FreeInChunk(block);
}

} // namespace vx
