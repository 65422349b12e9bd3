/*
 * Fills name lists from Latin-1 literals, with each setter built on the append function.
 */
#include "core/providers/VxNameLists.h"

#include "core/ast/TSQLQualifiedName.h"

namespace vx {

void AddNames(TSQLQualifiedNamesList& list, std::initializer_list<const char*> names)
{
  for (const char* name : names)
    list.AddIdentifier(QString::fromLatin1(name), false);
}

void SetNames(TSQLQualifiedNamesList& list, std::initializer_list<const char*> names)
{
  list.Clear();
  AddNames(list, names);
}

void SetStandardAggregateNames(TSQLQualifiedNamesList& list, std::initializer_list<const char*> own)
{
  // This call must come first: it clears the list and would drop the dialect's own names.
  SetNames(list, {"Avg", "Count", "Max", "Min", "Sum"});
  AddNames(list, own);
}

} // namespace vx
