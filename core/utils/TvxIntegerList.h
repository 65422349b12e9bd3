#pragma once

#include "core/base/TPersistent.h"
#include "core/utils/VxHelpers.h"

#include <vector>

namespace vx {

// A list of 32-bit signed integers.
class TvxIntegerList : public TObject {
 public:
  TvxIntegerList() = default;

  int Add(int value);
  void Insert(int index, int value);
  void Delete(int index);
  void Clear() { FItems.clear(); }
  int Count() const { return static_cast<int>(FItems.size()); }
  // The index of the first equal item, or -1.
  int IndexOf(int value) const;

  // Items by index; an index outside the list raises EListError.
  int Get(int index) const;
  void Put(int index, int value);
  int operator[](int index) const { return Get(index); }

  // Ascending by signed value.
  void Sort();
  // A copy of the items in list order.
  TIntegerDynArray ToArray() const { return FItems; }

 private:
  void CheckIndex(int index) const;

  TIntegerDynArray FItems;
};

} // namespace vx
