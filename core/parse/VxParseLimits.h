#pragma once

#include <cstddef>

namespace vx {

// The stack size the library gives every thread it starts and recommends for
// threads that parse: nested brackets cost the recursive-descent parser stack,
// and nesting of 1,000 levels must fit.
inline constexpr std::size_t ParserThreadStackSize = std::size_t(8) * 1024 * 1024;

// The deepest nesting of productions a parse may reach; deeper input ends in an
// ordinary parse error at the token where the limit was hit. The limit is a
// count, so a text parses alike on every thread; in addition the parser stops
// before the remaining stack of the running thread gets short (ParseStackReserve).
inline constexpr int MaxParseDepth = 20000;
inline constexpr std::size_t ParseStackReserve = std::size_t(256) * 1024;

// The lowest stack address the running thread may use for parsing, or null
// when its stack bounds are unknown.
const char* ParseStackLimit();

} // namespace vx

namespace vx {

// A parse gives up, with an ordinary parse error, after allocating this many
// way points plus ParseWorkPerToken for every token: no input can keep the
// decision phase busy, or its memory growing, for ever. Real statements use a
// few dozen points per token.
inline constexpr long long MaxParseWork = 8LL * 1024 * 1024;
inline constexpr long long ParseWorkPerToken = 512;

} // namespace vx
