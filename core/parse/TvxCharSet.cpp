#include "core/parse/TvxCharSet.h"

namespace vx {

void TvxStartTable::SetDefault(int v)
{
  FDefault = v;
}

int TvxStartTable::AddEntry(char16_t key, std::uint16_t state)
{
  if (FKeys.size() == FKeys.capacity()) {
    FKeys.reserve(FKeys.size() + 32);
    FStates.reserve(FStates.size() + 32);
  }
  FKeys.push_back(key);
  FStates.push_back(state);
  if (key < 128 && FAscii[key] < 0)
    FAscii[key] = state;
  return int(FKeys.size()) - 1;
}

int TvxStartTable::FindEntry(char16_t key) const
{
  for (int i = 0; i < int(FKeys.size()); ++i)
    if (FKeys[i] == key)
      return i;
  return -1;
}

void TvxStartTable::SetItems(char16_t key, std::uint16_t state)
{
  // An ASCII key without an ASCII state has no entry: no need to search for one.
  const int i = key < 128 && FAscii[key] < 0 ? -1 : FindEntry(key);
  if (i < 0) {
    AddEntry(key, state);
    return;
  }
  FStates[i] = state;
  if (key < 128)
    FAscii[key] = state;
}

} // namespace vx
