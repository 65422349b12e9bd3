/*
 * Keeps column definitions in insertion order; a bad index raises, while a failed lookup by name
 * is reported through the return value.
 */
#include "metadata/db/TFieldDef.h"

#include "core/base/VxException.h"

namespace vx {

const TFieldDef& TFieldDefs::Items(int index) const
{
  if (index < 0 || index >= Count())
    throw EListError::IndexError(index);
  return FItems[size_t(index)];
}

TFieldDef& TFieldDefs::Add(const TFieldDef& def)
{
  return FItems.emplace_back(def);
}

TFieldDef& TFieldDefs::Add(const QString& name, TFieldType dataType, int size, bool required)
{
  return Add(TFieldDef{name, dataType, size, 0, required, false});
}

int TFieldDefs::IndexOf(const QString& name) const
{
  for (size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i].Name.compare(name, Qt::CaseInsensitive) == 0)
      return int(i);
  return -1;
}

// Points into the vector, so a later Add can reallocate the items and leave the pointer dangling.
const TFieldDef* TFieldDefs::Find(const QString& name) const
{
  const int index = IndexOf(name);
  return index < 0 ? nullptr : &FItems[size_t(index)];
}

} // namespace vx
