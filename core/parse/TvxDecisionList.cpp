/*
 * Keeps a growable run of ints in one realloc-managed block, marked by begin, end and capacity
 * pointers. Growth may move the block, so pointers into the list do not outlast it. Both copy
 * operations go through append.
 */
#include "core/parse/TvxDecisionList.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

namespace vx {

TvxDecisionList::TvxDecisionList(const TvxDecisionList& other)
{
  append(other.FBegin, other.FEnd);
}

TvxDecisionList& TvxDecisionList::operator=(const TvxDecisionList& other)
{
  if (this != &other) {
    clear();
    append(other.FBegin, other.FEnd);
  }
  return *this;
}

TvxDecisionList::~TvxDecisionList()
{
  std::free(FBegin);
}

void TvxDecisionList::Grow(std::size_t count)
{
  constexpr std::size_t largest = std::numeric_limits<std::ptrdiff_t>::max() / sizeof(int);
  if (count > largest)
    throw std::bad_alloc();
  // Asking for 17 with room for 16 gives 32; asking for 40 gives 40.
  const std::size_t room = std::min(std::max({count, capacity() * 2, std::size_t(16)}), largest);
  const std::size_t n = size();
  void* grown = std::realloc(FBegin, room * sizeof(int));
  // A failed realloc leaves the old block and all three pointers as they were.
  if (!grown)
    throw std::bad_alloc();
  FBegin = static_cast<int*>(grown);
  FEnd = FBegin + n;
  FCapacity = FBegin + room;
}

void TvxDecisionList::resize(std::size_t count)
{
  if (count > size()) {
    reserve(count);
    std::fill(FEnd, FBegin + count, 0);
  }
  FEnd = FBegin + count;
}

void TvxDecisionList::assign(std::size_t count, int value)
{
  clear();
  reserve(count);
  FEnd = std::fill_n(FBegin, count, value);
}

void TvxDecisionList::erase(const int* first, const int* last)
{
  int* at = FBegin + (first - FBegin);
  const std::size_t tail = std::size_t(FEnd - last);
  // Tail and gap may overlap, hence memmove: erasing one of five ints shifts up to four.
  if (tail)
    std::memmove(at, last, tail * sizeof(int));
  FEnd = at + tail;
}

void TvxDecisionList::append(const int* first, const int* last)
{
  const std::size_t count = std::size_t(last - first);
  // An empty range may have null pointers, which must not reach memcpy.
  if (!count)
    return;
  reserve(size() + count);
  std::memcpy(FEnd, first, count * sizeof(int));
  FEnd += count;
}

} // namespace vx
