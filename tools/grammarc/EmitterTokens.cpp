/*
 * Builds the text of a generated header that holds a grammar's token kinds and the look-ups over
 * them. TokensHeader writes the header from top to bottom and reduces the keyword entries to one
 * per spelling. It hands that list to KeywordLookUp, which has HashKeywords search for a good
 * table layout and then prints the table with the C++ function that reads it. The hash exists
 * twice, once run here to place the words and once as emitted text, so packing, seed, multiplier
 * and shift must stay the same in both.
 */
#include "Emitter.h"

#include "EmitterText.h"

#include <sstream>

namespace vx::grammarc {

namespace {

// A spelling as the keyword look-up compares it: eight characters a 64-bit word,
// the first in the lowest byte, the last word padded with zeros.
std::vector<std::uint64_t> PackSpelling(const std::string& s)
{
  // Rounds up to whole words: nine characters take two words, an empty spelling takes none.
  std::vector<std::uint64_t> w((s.size() + 7) / 8, 0);
  // "if" becomes 0x6669. The cast to unsigned char keeps a negative char from sign-extending over
  // the bytes above it.
  for (std::size_t i = 0; i < s.size(); ++i)
    w[i / 8] |= std::uint64_t((unsigned char)s[i]) << (i % 8 * 8);
  return w;
}

// The candidate multipliers of the keyword hash: a fixed sequence, so that the
// generated table never changes between builds.
std::uint64_t NextCandidate(std::uint64_t& state)
{
  // The state is the caller's and moves on with each call, so a loop that starts from the same
  // state gets the same sequence.
  std::uint64_t z = state += 0x9e3779b97f4a7c15ULL;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  // The low bit makes the multiplier odd. Multiplying by an odd number modulo 2^64 is reversible,
  // so no two values fall together before the top bits are taken.
  return (z ^ (z >> 31)) | 1;
}

// The keyword table's layout: the spellings packed into one pool, and the
// open-addressing slots of the multiplier that needs the fewest probes.
struct KeywordHash {
  std::size_t MinLen = 0, MaxLen = 0;
  std::vector<std::uint64_t> Pool;
  // Counted in 64-bit words, not characters.
  std::vector<std::size_t> Offsets; // of each word in Pool
  // The smallest table has 16 slots; HashKeywords only raises this.
  int Bits = 4;
  std::size_t Size = 0, Mask = 0;
  std::uint64_t Multiplier = 0;
  std::vector<int> Slots; // the word in each slot, or -1
};

// A multiplicative hash of the packed, lower-cased text into an open-addressing
// table. Of a fixed set of candidate multipliers the one with the fewest probes
// (hits and misses) is taken.
KeywordHash HashKeywords(const std::vector<std::pair<std::string, int>>& words)
{
  KeywordHash h;
  std::size_t& minLen = h.MinLen;
  std::size_t& maxLen = h.MaxLen;
  // Needs at least one word. The minimum starts from a real length because the default of 0 would
  // win every comparison.
  minLen = words[0].first.size();
  std::vector<std::vector<std::uint64_t>> packed;
  for (const auto& [spelling, kind] : words) {
    minLen = std::min(minLen, spelling.size());
    maxLen = std::max(maxLen, spelling.size());
    packed.push_back(PackSpelling(spelling));
    h.Offsets.push_back(h.Pool.size());
    h.Pool.insert(h.Pool.end(), packed.back().begin(), packed.back().end());
  }
  // The emitted slot stores the length in a std::uint8_t, where 0 marks an empty slot, and the
  // pool offset in a std::uint16_t. These bounds keep both from wrapping.
  if (minLen == 0 || maxLen > 255 || h.Pool.size() > 0xFFFF)
    throw std::runtime_error("keyword spellings must have 1 to 255 characters");

  // A quarter full at most: most words looked up are names, no keyword, and a
  // miss probes on to the next empty slot.
  int& bits = h.Bits;
  // 20 words need at least 80 slots, so bits rises from 4 to 7 and the table gets 128. A power of
  // two lets the probe wrap with a mask, and the empty slots are what end every probe loop.
  while ((std::size_t(1) << bits) < words.size() * 4)
    ++bits;
  h.Size = std::size_t(1) << bits;
  h.Mask = h.Size - 1;
  const std::size_t size = h.Size, mask = h.Mask;
  // The length seeds the hash and each packed word is mixed in by xor and multiply. The slot comes
  // from the top bits, which depend on all the lower bits of the product. KeywordLookUp emits
  // these same steps, so a change here must be made there too.
  auto hashOf = [&](std::size_t word, std::uint64_t mult) {
    std::uint64_t v = words[word].first.size();
    for (std::uint64_t w : packed[word])
      v = (v ^ w) * mult;
    return std::size_t(v >> (64 - bits));
  };
  auto fill = [&](std::uint64_t mult, std::vector<int>& slots) {
    slots.assign(size, -1);
    std::size_t probes = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
      std::size_t s = hashOf(i, mult);
      // Inserting a word takes as many probes as finding it later, since nothing is ever removed.
      // Words go in by list order, so an earlier one keeps its slot and a later one moves on.
      for (++probes; slots[s] >= 0; ++probes)
        s = (s + 1) & mask;
      slots[s] = int(i);
    }
    // A miss looks from its slot to the next empty one.
    for (std::size_t s = 0; s < size; ++s) {
      // Each slot is tried once as the start of a miss. A run of three taken slots costs 4 + 3 + 2
      // probes, so layouts with long runs score badly.
      std::size_t e = s;
      for (++probes; slots[e] >= 0; ++probes)
        e = (e + 1) & mask;
    }
    return probes;
  };
  std::uint64_t state = 0;
  // The largest value, so that the first candidate is accepted.
  std::size_t bestProbes = ~std::size_t(0);
  for (int i = 0; i < 500; ++i) {
    const std::uint64_t mult = NextCandidate(state);
    const std::size_t probes = fill(mult, h.Slots);
    // On a tie the earlier candidate stays, which keeps the choice repeatable.
    if (probes < bestProbes) {
      bestProbes = probes;
      h.Multiplier = mult;
    }
  }
  // The loop leaves the slots of the last candidate behind, so the table is filled again with the
  // winner.
  fill(h.Multiplier, h.Slots);
  return h;
}

// The keyword look-up over the hashed table: KeywordKind(QStringView).
std::string KeywordLookUp(const std::vector<std::pair<std::string, int>>& words)
{
  // HashKeywords reads the first word, so an empty list must be answered before it. The header
  // still gets a KeywordKind to call.
  if (words.empty())
    return "// The kind of the keyword spelled text: there are none.\n"
           "inline int KeywordKind(QStringView)\n{\n  return -1;\n}\n\n";
  const KeywordHash h = HashKeywords(words);
  const std::size_t minLen = h.MinLen, maxLen = h.MaxLen, size = h.Size, mask = h.Mask;
  const std::vector<std::uint64_t>& pool = h.Pool;
  const std::vector<std::size_t>& offsets = h.Offsets;
  const std::vector<int>& slots = h.Slots;
  const int bits = h.Bits;
  const std::uint64_t best = h.Multiplier;

  // Sizes the emitted buffer for the longest spelling: 255 characters need 32 words.
  const std::size_t maxWords = (maxLen + 7) / 8;
  std::ostringstream o;
  o << "namespace detail {\n// The spellings packed as KeywordKind packs the text it looks up.\n"
    << "inline constexpr std::uint64_t kKeywordWords[" << pool.size() << "] = {";
  for (std::size_t i = 0; i < pool.size(); ++i)
    o << (i % 4 == 0 ? "\n    " : " ") << Hex(pool[i]) << ",";
  o << "\n};\nstruct KeywordSlot {\n  std::uint16_t Word; // the first in kKeywordWords\n"
    << "  std::uint8_t Length; // 0: an empty slot\n  std::int16_t Kind;\n};\n"
    << "inline constexpr KeywordSlot kKeywordSlots[" << size << "] = {";
  // An empty slot is written with length 0, which ends a probe in the emitted loops.
  for (std::size_t s = 0; s < size; ++s) {
    o << (s % 6 == 0 ? "\n    " : " ");
    if (slots[s] < 0)
      o << "{0, 0, -1},";
    else
      o << "{" << offsets[std::size_t(slots[s])] << ", " << words[std::size_t(slots[s])].first.size() << ", "
        << words[std::size_t(slots[s])].second << "},";
  }
  // The head of the probe loop, shared by both paths below. It leaves the loop's brace open, and
  // each path adds its comparison and closes it. With 128 slots it shifts by 57 and masks with
  // 127.
  const std::string probe = "  for (std::uint32_t i = std::uint32_t(h >> " + std::to_string(64 - bits) +
                            ");; i = (i + 1) & " + std::to_string(mask) +
                            "u) {\n    const detail::KeywordSlot& e = detail::kKeywordSlots[i];\n";
  // Load4 copies raw memory, so the first character lands in the lowest lane only on a
  // little-endian machine. In LowerCase, 'A' (0x41) plus 0x3f reaches 0x80 while 'Z' (0x5a) plus
  // 0x25 stops at 0x7f, so just the letters between keep the top bit, which shifted by two is the
  // 0x20 that makes them lower case. Bytes below 0x80 cannot carry into their neighbour, so the
  // kNonAscii test must come first.
  o << "\n};\n\n"
    << "static_assert(std::endian::native == std::endian::little);\n"
    << "// Four code units as the low 16 bits of four lanes.\ninline std::uint64_t Load4(const char16_t* "
       "s)\n{\n"
    << "  std::uint64_t q;\n  std::memcpy(&q, s, sizeof q);\n  return q;\n}\n"
    << "// Four lanes below 0x100 as four bytes.\ninline std::uint64_t Pack4(std::uint64_t q)\n{\n"
    << "  q = (q | (q >> 8)) & 0x0000ffff0000ffffULL;\n  return (q | (q >> 16)) & 0xffffffffULL;\n}\n"
    << "// A-Z to a-z in all eight bytes at once; every byte is below 0x80.\n"
    << "inline std::uint64_t LowerCase(std::uint64_t v)\n{\n"
    << "  return v | (((v + 0x3f3f3f3f3f3f3f3fULL) & ~(v + 0x2525252525252525ULL) & 0x8080808080808080ULL) "
       ">> 2);\n"
    << "}\n"
    << "// Lanes that hold a code unit above ASCII.\ninline constexpr std::uint64_t kNonAscii = "
       "0xff80ff80ff80ff80ULL;\n"
    << "} // namespace detail\n\n"
    << "// The kind of the keyword spelled text in any letter case, or -1. Only an\n"
    << "// all-ASCII text can be a keyword. The text is packed as the spellings are,\n"
    << "// eight characters a word; a text of up to eight in one register.\n"
    << "inline int KeywordKind(QStringView text)\n{\n"
    << "  const qsizetype n = text.size();\n  if (n < " << minLen << " || n > " << maxLen
    << ")\n    return -1;\n  const char16_t* s = text.utf16();\n";
  // Written only if some spelling fits one word. For n = 6 the second load holds characters 2 to 5
  // and is shifted by 16 bits; characters 2 and 3 then meet themselves, and the OR leaves them
  // unchanged. Each route through this block returns, so a longer text alone goes past it.
  if (minLen <= 8) {
    o << "  if (n <= 8) {\n    std::uint64_t any = 0, w = 0;\n"
      << "    if (n >= 4) {\n      // The first four and the last four, overlapping when fewer than eight.\n"
      << "      const std::uint64_t a = detail::Load4(s), b = detail::Load4(s + n - 4);\n      any = a | b;\n"
      << "      w = detail::Pack4(a) | detail::Pack4(b) << ((n - 4) * 8);\n    } else {\n"
      << "      for (qsizetype i = 0; i < n; ++i) {\n        any |= s[i];\n"
      << "        w |= std::uint64_t(s[i]) << (i * 8);\n      }\n    }\n"
      << "    if (any & detail::kNonAscii)\n      return -1;\n    w = detail::LowerCase(w);\n"
      << "    const std::uint64_t h = (std::uint64_t(n) ^ w) * " << Hex(best) << ";\n"
      << Indent(probe)
      << "      if (e.Length == n && detail::kKeywordWords[e.Word] == w)\n        return e.Kind;\n"
      << "      if (e.Length == 0)\n        return -1;\n    }\n  }\n";
  }
  // Characters are packed four at a time, then singly for the tail. At i = 12 the four go to the
  // upper half of w[1]. Equal lengths mean equal word counts, so comparing k words never reads
  // beyond the entry's own spelling in the pool.
  if (maxLen > 8) {
    o << "  std::uint64_t w[" << maxWords << "] = {};\n  std::uint64_t any = 0;\n  qsizetype i = 0;\n"
      << "  for (; i + 4 <= n; i += 4) {\n    const std::uint64_t q = detail::Load4(s + i);\n    any |= q;\n"
      << "    w[i >> 3] |= detail::Pack4(q) << ((i & 4) * 8);\n  }\n"
      << "  for (; i < n; ++i) {\n    any |= s[i];\n    w[i >> 3] |= std::uint64_t(s[i]) << ((i & 7) * 8);\n "
         " }\n"
      << "  if (any & detail::kNonAscii)\n    return -1;\n"
      << "  const qsizetype words = (n + 7) >> 3;\n  std::uint64_t h = std::uint64_t(n);\n"
      << "  for (qsizetype k = 0; k < words; ++k) {\n    w[k] = detail::LowerCase(w[k]);\n"
      << "    h = (h ^ w[k]) * " << Hex(best) << ";\n  }\n"
      << probe << "    if (e.Length == n) {\n"
      << "      const std::uint64_t* p = detail::kKeywordWords + e.Word;\n      qsizetype k = 0;\n"
      << "      while (k < words && p[k] == w[k])\n        ++k;\n      if (k == words)\n        return "
         "e.Kind;\n"
      << "    } else if (e.Length == 0) {\n      return -1;\n    }\n  }\n";
  }
  // Without the long path the emitted function would end on the short block, so it needs a closing
  // return.
  if (maxLen <= 8)
    o << "  return -1;\n";
  o << "}\n\n";
  return o.str();
}

} // namespace
std::string Emitter::TokensHeader() const
{
  const TokenTable& t = A.Tokens();
  std::ostringstream o;
  o << kHeader << "// Token kinds of " << Name() << ".\n#pragma once\n\n#include <QStringView>\n\n"
    << "#include <array>\n#include <bit>\n#include <cstdint>\n#include <cstring>\n#include "
       "<string_view>\n#include "
       "<utility>\n\nnamespace vx::"
    << Namespace() << " {\n\n";
  // Kinds 0 to 2, entries whose constant is "-" and the "nosym" entry get no constant here.
  for (const TokenEntry& e : t.Entries())
    if (e.Kind > 2 && e.Constant != "-" && e.Class != "nosym")
      o << "inline constexpr int " << e.Constant << " = " << e.Kind << ";\n";
  o << "// One above the highest kind; the kind of an unrecognised character.\n"
    << "inline constexpr int maxT = " << t.NoSym() << ";\ninline constexpr int noSym = " << t.NoSym()
    << ";\n";
  if (t.IdentifierKind() >= 0)
    o << "// The kind the keyword table is checked for.\ninline constexpr int IdentifierKind = "
      << t.IdentifierKind() << ";\n";

  // The keyword table: spellings of the first entry each, in match order.
  std::vector<std::pair<std::string, int>> words;
  // Only the looked-up text is lower-cased, not these spellings, so one with a capital letter
  // could not be matched by KeywordKind.
  for (const TokenEntry* e : t.KeywordTable()) {
    bool dup = false;
    for (const auto& w : words)
      dup |= w.first == e->Spelling; // the first entry of a spelling wins
    if (!dup)
      words.emplace_back(e->Spelling, e->Kind);
  }
  // KeywordCount counts the repeated spellings too, so it can be larger than the size of Keywords.
  o << "\n// The keyword table: " << words.size() << " spellings (" << t.KeywordTable().size()
    << " entries in match order, the first entry of a spelling wins).\ninline constexpr int KeywordCount = "
    << t.KeywordTable().size() << ";\n\n";
  o << "struct Keyword {\n  std::string_view Spelling;\n  int Kind;\n};\n"
    << "// Every spelling with the kind it reads as, in match order.\ninline constexpr std::array<Keyword, "
    << words.size() << "> Keywords = {{";
  for (std::size_t i = 0; i < words.size(); ++i)
    o << (i % 4 == 0 ? "\n    " : " ") << "{" << CString(words[i].first) << ", " << words[i].second << "},";
  o << "\n}};\n\n" << KeywordLookUp(words);
  // Symbols publish no constant: code names them by spelling, checked at compile time.
  o << "// The kind of a symbol by its spelling, at compile time: Sym(\"<=\"). A spelling\n"
    << "// the table lacks does not compile.\nconsteval int Sym(std::string_view spelling)\n{\n";
  std::vector<const TokenEntry*> symbols;
  // An entry is listed only if its spelling resolves back to its own kind, so Sym agrees with
  // FindSpelling where a spelling occurs twice.
  for (const TokenEntry& e : t.Entries())
    if (e.Class == "symbol" && t.FindSpelling(e.Spelling) == e.Kind)
      symbols.push_back(&e);
  o << "  constexpr std::array<std::pair<std::string_view, int>, " << symbols.size() << "> symbols = {{";
  for (std::size_t i = 0; i < symbols.size(); ++i)
    o << (i % 6 == 0 ? "\n      " : " ") << "{" << CString(symbols[i]->Spelling) << ", " << symbols[i]->Kind
      << "},";
  o << "\n  }};\n  for (const auto& [text, kind] : symbols)\n    if (text == spelling)\n      return kind;\n"
    << "  throw \"no symbol with this spelling\";\n}\n\n";

  const std::vector<GrammarFile::Function>& functions = A.Grammar().Functions;
  if (!functions.empty()) {
    o << "// The built-in functions: each keyword's kind, the spelling the replay gives the name,\n"
      << "// and whether the provider reports it.\nstruct Function {\n  int Kind;\n"
      << "  const char16_t* Spelling;\n  bool Reported;\n};\n"
      << "inline constexpr std::array<Function, " << functions.size() << "> Functions = {{";
    for (const GrammarFile::Function& f : functions) {
      // The lower-cased copy serves the look-up alone; the table keeps the spelling as the grammar
      // wrote it.
      std::string lower = f.Spelling;
      for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
          c = char(c + 32);
      const int kind = t.FindSpelling(lower);
      // A function without a keyword stops the generation with the grammar's file and line, so no
      // negative kind reaches the table.
      if (kind < 0)
        throw GrammarError(A.Grammar().Files[std::size_t(f.File)], f.Line, 1,
                           "function " + f.Spelling + ": no keyword spelled " + lower);
      o << "\n    {" << kind << ", u" << CString(f.Spelling) << ", " << (f.Reported ? "true" : "false")
        << "},";
    }
    o << "\n}};\n// The spelling of the built-in function whose keyword has this kind, or nullptr.\n"
      << "constexpr const char16_t* FunctionSpelling(int kind)\n{\n  for (const Function& f : Functions)\n"
      << "    if (f.Kind == kind)\n      return f.Spelling;\n  return nullptr;\n}\n\n";
  }

  o << "// A readable name of every kind, for messages and tests.\ninline constexpr const char* kKindNames[] "
       "= {";
  // KindName indexes this array by kind, but the names are written in the order of Entries(). The
  // entries must therefore run from kind 0 to maxT in order, without gaps.
  for (const TokenEntry& e : t.Entries())
    o << (e.Kind % 6 == 0 ? "\n    " : " ") << CString(t.Describe(e.Kind)) << ",";
  o << "\n};\ninline const char* KindName(int kind)\n{\n  return kind >= 0 && kind <= maxT ? "
       "kKindNames[kind] : \"?\";\n}\n\n"
    << "} // namespace vx::" << Namespace() << "\n";
  return o.str();
}

} // namespace vx::grammarc
