#pragma once

#include <cstddef>

namespace vx {

class TastNode;

// Memory that belongs with nodes (their item arrays): taken from the chunks the
// nodes of the running thread come from, and freed from any thread, with the
// size it was taken with.
void* AllocateNodeMemory(std::size_t size);
void FreeNodeMemory(void* block, std::size_t size) noexcept;

// Frees count nodes (null ones skipped) as count calls of DisposeAstNode would.
void DisposeAstNodes(TastNode* const* nodes, int count);

} // namespace vx
