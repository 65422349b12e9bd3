/*
 * Joins the stretches between breaks into parts, measuring sizes without the break marks.
 */
#include "Parts.h"

#include <algorithm>

namespace vx::grammarc {

std::vector<std::string> SplitAtBreaks(const std::string& text, int parts)
{
  constexpr std::size_t kPartBytes = 64 * 1024;
  std::vector<std::string> pieces;
  std::size_t total = 0;
  for (std::size_t pos = 0;;) {
    const std::size_t at = text.find(kPartBreak, pos);
    pieces.push_back(text.substr(pos, at == std::string::npos ? std::string::npos : at - pos));
    total += pieces.back().size();
    if (at == std::string::npos)
      break;
    pos = at + kPartBreak.size();
  }
  const std::size_t count = std::size_t(std::max(parts, 1));
  // Rounds up within the parts allowed: 150 KB with parts = 4 uses 3.
  const std::size_t used = std::clamp<std::size_t>((total + kPartBytes - 1) / kPartBytes, 1, count);
  std::vector<std::string> out(count);
  std::size_t done = 0, part = 0;
  for (const std::string& p : pieces) {
    // A stretch is never divided, so a part may overshoot its share; a part still empty is not
    // passed over.
    if (part + 1 < used && done >= total * (part + 1) / used && !out[part].empty())
      ++part;
    out[part] += p;
    done += p.size();
  }
  return out;
}

} // namespace vx::grammarc
