// The decisions of a way, as the deterministic walk records them and the
// replay reads them.
#pragma once

#include <cstddef>

namespace vx {

// A growable array of decisions. The walk appends several decisions a token
// (every level of a chain it passes appends one), so the append is inline:
// a store and an increment while there is room. Otherwise what of
// std::vector<int> the parser uses; values appended or inserted never alias
// the list's own storage.
class TvxDecisionList {
public:
  TvxDecisionList() = default;
  TvxDecisionList(const TvxDecisionList& other);
  TvxDecisionList(TvxDecisionList&& other) noexcept
      : FBegin(other.FBegin), FEnd(other.FEnd), FCapacity(other.FCapacity)
  {
    other.FBegin = other.FEnd = other.FCapacity = nullptr;
  }
  TvxDecisionList& operator=(const TvxDecisionList& other);
  TvxDecisionList& operator=(TvxDecisionList&& other) noexcept
  {
    TvxDecisionList taken(static_cast<TvxDecisionList&&>(other));
    swap(taken);
    return *this;
  }
  ~TvxDecisionList();

  [[gnu::always_inline]] void push_back(int value)
  {
    if (FEnd == FCapacity) [[unlikely]]
      Grow(size() + 1);
    *FEnd++ = value;
  }
  std::size_t size() const { return std::size_t(FEnd - FBegin); }
  bool empty() const { return FEnd == FBegin; }
  std::size_t capacity() const { return std::size_t(FCapacity - FBegin); }
  void reserve(std::size_t count)
  {
    if (count > capacity())
      Grow(count);
  }
  void clear() { FEnd = FBegin; }
  // New decisions are 0.
  void resize(std::size_t count);
  void assign(std::size_t count, int value);
  int& operator[](std::size_t i) { return FBegin[i]; }
  int operator[](std::size_t i) const { return FBegin[i]; }
  int* data() { return FBegin; }
  const int* data() const { return FBegin; }
  int* begin() { return FBegin; }
  int* end() { return FEnd; }
  const int* begin() const { return FBegin; }
  const int* end() const { return FEnd; }
  void erase(const int* first, const int* last);
  // Appends [first, last), which lies outside this list.
  void append(const int* first, const int* last);
  // Room for count more decisions: where the next goes. Decisions written
  // there join the list with commit(the end of the last).
  [[gnu::always_inline]] int* claim(std::size_t count)
  {
    if (std::size_t(FCapacity - FEnd) < count) [[unlikely]]
      Grow(size() + count);
    return FEnd;
  }
  [[gnu::always_inline]] void commit(int* end) { FEnd = end; }
  void swap(TvxDecisionList& other) noexcept
  {
    int* b = FBegin;
    int* e = FEnd;
    int* c = FCapacity;
    FBegin = other.FBegin;
    FEnd = other.FEnd;
    FCapacity = other.FCapacity;
    other.FBegin = b;
    other.FEnd = e;
    other.FCapacity = c;
  }

private:
  // Room for at least count decisions, growing geometrically.
  [[gnu::noinline]] void Grow(std::size_t count);

  int* FBegin = nullptr;
  int* FEnd = nullptr;
  int* FCapacity = nullptr;
};

} // namespace vx
