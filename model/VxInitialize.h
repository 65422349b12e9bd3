#pragma once

namespace vx {

// Registers what the library provides, in its fixed order: the syntax providers,
// then the name-binding pass that syntax trees run. Call once before parsing;
// later calls do nothing. Safe on several threads.
void initialize();

} // namespace vx
