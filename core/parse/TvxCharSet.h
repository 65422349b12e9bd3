#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace vx {

// One flag per UTF-16 code unit. Usable in constant expressions, so dialect
// scanners can keep their character classes as constexpr tables.
class TvxCharSet {
 public:
  constexpr TvxCharSet() = default;

  constexpr bool Items(int ch) const
  {
    return ch >= 0 && ch < 65536 && (FBits[unsigned(ch) >> 6] >> (unsigned(ch) & 63)) & 1;
  }
  constexpr bool GetItems(int ch) const { return Items(ch); }
  constexpr void SetItems(int ch, bool v)
  {
    if (ch < 0 || ch >= 65536)
      return;
    const std::uint64_t bit = std::uint64_t(1) << (unsigned(ch) & 63);
    if (v)
      FBits[unsigned(ch) >> 6] |= bit;
    else
      FBits[unsigned(ch) >> 6] &= ~bit;
    // No code unit lower-cases to A-Z; a-z stand for their capitals too.
    if (ch < 128 && !(ch >= 'A' && ch <= 'Z')) {
      FLowerAscii[std::size_t(ch)] = v;
      if (ch >= 'a' && ch <= 'z')
        FLowerAscii[std::size_t(ch - 32)] = v;
    }
  }

  // Whether the lower case of ASCII code unit c (below 128) is in the set: the
  // scanners' test, one load.
  constexpr bool HasLowerCaseOf(char16_t c) const { return FLowerAscii[c] != 0; }

  // Builders for constant tables.
  constexpr TvxCharSet& Add(int ch)
  {
    SetItems(ch, true);
    return *this;
  }
  constexpr TvxCharSet& Add(int from, int to)
  {
    for (int c = from; c <= to; ++c)
      SetItems(c, true);
    return *this;
  }
  constexpr TvxCharSet& Add(const char* chars)
  {
    for (; *chars; ++chars)
      SetItems((unsigned char)*chars, true);
    return *this;
  }
  constexpr TvxCharSet& Remove(int ch)
  {
    SetItems(ch, false);
    return *this;
  }

 private:
  std::array<std::uint64_t, 1024> FBits{};
  std::array<std::uint8_t, 128> FLowerAscii{};
};

// Sparse map from a character to the start state of a scanner's automaton.
class TvxStartTable {
 public:
  int Default() const { return FDefault; }
  void SetDefault(int v);
  int Count() const { return int(FKeys.size()); }
  // Grows in steps of 32 entries.
  int Capacity() const { return int(FKeys.capacity()); }
  const std::vector<char16_t>& Keys() const { return FKeys; }
  const std::vector<std::uint16_t>& States() const { return FStates; }

  int AddEntry(char16_t key, std::uint16_t state);
  // The index of the first entry with that key, or -1.
  int FindEntry(char16_t key) const;
  int Items(char16_t key) const
  {
    if (key < 128)
      return FAscii[key] >= 0 ? FAscii[key] : FDefault;
    const int i = FindEntry(key);
    return i >= 0 ? FStates[i] : FDefault;
  }
  int GetItems(char16_t key) const { return Items(key); }
  // Replaces the state of an existing entry, else adds one.
  void SetItems(char16_t key, std::uint16_t state);

 private:
  std::vector<char16_t> FKeys;
  std::vector<std::uint16_t> FStates;
  int FDefault = 0;
  // The entries of ASCII keys, -1 where there is none: the scanner's hot path.
  std::array<int, 128> FAscii = MakeEmpty();
  static constexpr std::array<int, 128> MakeEmpty()
  {
    std::array<int, 128> a{};
    for (int& v : a)
      v = -1;
    return a;
  }
};

} // namespace vx
