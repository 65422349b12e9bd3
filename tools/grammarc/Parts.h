#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vx::grammarc {

// Separates the parser's definitions while it is written: where a part may end.
inline constexpr std::string_view kPartBreak = "#part break\n";

// The text without its breaks, cut at breaks into `parts` runs of about equal
// size in order: as many as hold about 64 KB each (an optimised compile takes
// roughly a second per 8 KB), the remaining runs empty.
std::vector<std::string> SplitAtBreaks(const std::string& text, int parts);

} // namespace vx::grammarc
