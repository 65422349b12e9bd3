#pragma once

#include <cstddef>
#include <cstdint>

namespace vx {

class TastNode;

// Memory that belongs with nodes (their item arrays): taken from the chunks the
// nodes of the running thread come from, and freed from any thread, with the
// size it was taken with.
void* AllocateNodeMemory(std::size_t size);
void FreeNodeMemory(void* block, std::size_t size) noexcept;

// The chunks of node memory the program holds now, on all threads: every node
// and item array lives in one. For tests and diagnostics.
long long NodeChunksHeld();

// How many nodes this thread has copied (Assign runs once per node copied): what
// building a tree costs in copies, for tests that guard it.
std::uint64_t NodeCopiesOnThisThread();

// Frees count nodes (null ones skipped) as count calls of DisposeAstNode would.
void DisposeAstNodes(TastNode* const* nodes, int count);

} // namespace vx
