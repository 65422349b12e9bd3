#pragma once

namespace vx {

// Registers the built-in syntax providers (once; later calls do nothing). The
// registry also fills itself on first use, so calling this is optional.
void initialize();

} // namespace vx
