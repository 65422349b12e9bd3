#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace vx {

// A set of token kinds as a bit array, viewed without ownership so generated
// parsers can keep their look-ahead sets as constant word arrays.
class TvxKindSet {
public:
  constexpr TvxKindSet() = default;
  constexpr TvxKindSet(const std::uint64_t* words, int wordCount) : FWords(words), FWordCount(wordCount) {}
  template <std::size_t N>
  constexpr TvxKindSet(const std::uint64_t (&words)[N]) : FWords(words), FWordCount(int(N))
  {
  }

  [[gnu::always_inline]] constexpr bool Contains(int kind) const
  {
    // One comparison: a negative kind's word index is out of range unsigned.
    return unsigned(kind >> 6) < unsigned(FWordCount) && ((FWords[kind >> 6] >> (kind & 63)) & 1);
  }
  int WordCount() const { return FWordCount; }
  const std::uint64_t* Words() const { return FWords; }

private:
  const std::uint64_t* FWords = nullptr;
  int FWordCount = 0;
};

// An owning set of kinds, for sets built at run time (and by grammarc, which
// writes them out as the constant words a generated parser views).
class TvxKindBits {
public:
  TvxKindBits() = default;
  TvxKindBits(std::initializer_list<int> kinds)
  {
    for (int k : kinds)
      Add(k);
  }
  explicit TvxKindBits(std::span<const int> kinds)
  {
    for (int k : kinds)
      Add(k);
  }

  void Add(int kind)
  {
    if (kind < 0)
      return;
    if (std::size_t(kind >> 6) >= FWords.size())
      FWords.resize(std::size_t(kind >> 6) + 1);
    FWords[std::size_t(kind >> 6)] |= std::uint64_t(1) << (kind & 63);
  }
  // Adds every kind of other; returns whether the set grew.
  bool AddAll(const TvxKindBits& other)
  {
    if (FWords.size() < other.FWords.size())
      FWords.resize(other.FWords.size());
    bool grew = false;
    for (std::size_t i = 0; i < other.FWords.size(); ++i) {
      const std::uint64_t w = FWords[i] | other.FWords[i];
      grew |= w != FWords[i];
      FWords[i] = w;
    }
    return grew;
  }
  bool Contains(int kind) const { return View().Contains(kind); }
  bool Intersects(const TvxKindBits& other) const
  {
    for (std::size_t i = 0; i < FWords.size() && i < other.FWords.size(); ++i)
      if (FWords[i] & other.FWords[i])
        return true;
    return false;
  }
  // The number of kinds.
  int Size() const
  {
    int n = 0;
    for (std::uint64_t w : FWords)
      n += std::popcount(w);
    return n;
  }
  bool IsEmpty() const
  {
    for (std::uint64_t w : FWords)
      if (w)
        return false;
    return true;
  }
  std::vector<int> Kinds() const
  {
    std::vector<int> r;
    for (std::size_t i = 0; i < FWords.size() * 64; ++i)
      if (Contains(int(i)))
        r.push_back(int(i));
    return r;
  }

  // The set as words of 64 kinds, padded or cut to count words: the constant a
  // generated parser declares.
  std::vector<std::uint64_t> Words(std::size_t count) const
  {
    std::vector<std::uint64_t> w = FWords;
    w.resize(count);
    return w;
  }
  // The same kinds, however many words either holds.
  bool operator==(const TvxKindBits& other) const
  {
    const std::size_t n = FWords.size() > other.FWords.size() ? FWords.size() : other.FWords.size();
    for (std::size_t i = 0; i < n; ++i)
      if ((i < FWords.size() ? FWords[i] : 0) != (i < other.FWords.size() ? other.FWords[i] : 0))
        return false;
    return true;
  }

  TvxKindSet View() const { return TvxKindSet(FWords.data(), int(FWords.size())); }
  operator TvxKindSet() const { return View(); }

private:
  std::vector<std::uint64_t> FWords;
};

} // namespace vx
