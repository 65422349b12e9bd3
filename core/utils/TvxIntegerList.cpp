/*
 * Keeps a vector of ints behind signed indexes. Reading, overwriting and deleting share one range
 * check that raises before the vector is touched; insertion has a wider check of its own.
 */
#include "core/utils/TvxIntegerList.h"

#include "core/base/VxException.h"

#include <algorithm>

namespace vx {

int TvxIntegerList::Add(int value)
{
  FItems.push_back(value);
  return Count() - 1;
}

void TvxIntegerList::Insert(int index, int value)
{
  // An index equal to Count() is valid here and appends: with three items 0 to 3 are accepted,
  // while CheckIndex stops at 2.
  if (index < 0 || index > Count())
    throw EListError::IndexError(index);
  FItems.insert(FItems.begin() + index, value);
}

void TvxIntegerList::Delete(int index)
{
  CheckIndex(index);
  FItems.erase(FItems.begin() + index);
}

int TvxIntegerList::IndexOf(int value) const
{
  const auto it = std::find(FItems.begin(), FItems.end(), value);
  return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

int TvxIntegerList::Get(int index) const
{
  CheckIndex(index);
  return FItems[index];
}

void TvxIntegerList::Put(int index, int value)
{
  CheckIndex(index);
  FItems[index] = value;
}

void TvxIntegerList::Sort()
{
  std::sort(FItems.begin(), FItems.end());
}

void TvxIntegerList::CheckIndex(int index) const
{
  if (index < 0 || index >= Count())
    throw EListError::IndexError(index);
}

} // namespace vx
