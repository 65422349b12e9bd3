/*
 * Turns values into pieces of generated C++ text and numbers the constants that text refers to.
 * The free functions build their result from their arguments alone. The Emitter methods read the
 * analysed grammar, and two of them pool kind sets and branch tables so that equal content shares
 * one index.
 */
#include "Emitter.h"

#include "EmitterText.h"

#include <cstdio>

namespace vx::grammarc {

std::string Pad(int indent)
{
  return std::string(std::size_t(indent) * 2, ' ');
}

std::string CString(const std::string& s)
{
  std::string r = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\')
      r += '\\';
    if (c == '\n') {
      r += "\\n";
      continue;
    }
    r += c;
  }
  return r + "\"";
}

std::string Hex(std::uint64_t w)
{
  char b[32];
  // The longest result is 2 + 16 + 3 characters and the terminator, 22 bytes, so the buffer holds
  // any 64-bit word.
  std::snprintf(b, sizeof b, "0x%llxULL", (unsigned long long)w);
  return b;
}

std::string CaseLabels(const std::vector<std::size_t>& group, int indent)
{
  std::string out, line = Pad(indent);
  for (std::size_t j : group) {
    if (line.size() > 100) {
      out += line + "\n";
      line = Pad(indent);
    }
    // Pad gives two spaces per indent, so a longer line already holds a label and needs a
    // separating space.
    line += (line.size() > std::size_t(indent) * 2 ? " case " : "case ") + std::to_string(j) + ":";
  }
  return out + line;
}

std::string Indent(const std::string& code)
{
  std::string r;
  std::size_t at = 0;
  while (at < code.size()) {
    const std::size_t end = code.find('\n', at);
    r += "  " + code.substr(at, end - at + 1);
    at = end + 1;
  }
  return r;
}

std::vector<std::vector<std::size_t>> EqualGroups(const std::vector<std::string>& keys)
{
  std::vector<std::vector<std::size_t>> groups;
  std::vector<bool> done(keys.size(), false);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (done[i])
      continue;
    groups.emplace_back();
    // Groups come out in order of their first member: keys a, b, a give {0, 2} and {1}.
    for (std::size_t j = i; j < keys.size(); ++j)
      if (!done[j] && keys[j] == keys[i]) {
        groups.back().push_back(j);
        done[j] = true;
      }
  }
  return groups;
}

std::string Emitter::KindsAlias() const
{
  return "// The kinds of this grammar, as its actions name them (kinds::_TRUE).\nnamespace kinds = ::vx::" +
         Namespace() + ";\n";
}

std::string Emitter::Namespace() const
{
  return A.Grammar().Namespace.empty() ? Name() : A.Grammar().Namespace;
}

int Emitter::Set(const TvxKindBits& s)
{
  // Every set is widened to the same word count, so equal sets compare equal as keys.
  const std::vector<std::uint64_t> w = s.Words(A.SetWords());
  const auto it = FSetIndex.find(w);
  if (it != FSetIndex.end())
    return it->second;
  FSets.push_back(w);
  // The index is the position in FSets, so entries must keep their order once a name such as kS3
  // is handed out.
  FSetIndex[w] = int(FSets.size()) - 1;
  return int(FSets.size()) - 1;
}

int Emitter::Table(const std::vector<int>& t)
{
  const auto it = FTableIndex.find(t);
  if (it != FTableIndex.end())
    return it->second;
  FTables.push_back(t);
  FTableIndex[t] = int(FTables.size()) - 1;
  return int(FTables.size()) - 1;
}

std::string Emitter::Kind(int kind) const
{
  const TokenEntry* e = A.Tokens().Find(kind);
  // Kinds 1 and 2, and kinds without a constant, fall through to a plain number with their
  // description beside it.
  if (e && e->Constant != "-" && kind > 2)
    return Namespace() + "::" + e->Constant;
  if (kind == 0)
    return "_EOF";
  return std::to_string(kind) + " /* " + A.Tokens().Describe(kind) + " */";
}

} // namespace vx::grammarc
