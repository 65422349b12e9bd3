#pragma once

namespace vx {

class TvxBaseSyntaxProvider;

// Raises EVorlexError for a dialect that is registered (it can answer the server
// probe) but cannot scan or parse yet.
[[noreturn]] void RaiseDialectNotAvailable(const TvxBaseSyntaxProvider& provider);

} // namespace vx
