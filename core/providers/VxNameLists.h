#pragma once

#include <initializer_list>

namespace vx {

class TSQLQualifiedNamesList;

// Built-in names of a dialect (aggregates, functions) as unquoted identifiers:
// AddNames appends them in the order given, SetNames makes them the whole list.
void AddNames(TSQLQualifiedNamesList& list, std::initializer_list<const char*> names);
void SetNames(TSQLQualifiedNamesList& list, std::initializer_list<const char*> names);

// The aggregates of standard SQL (Avg, Count, Max, Min, Sum), the base of the dialects'
// aggregate lists: list becomes them, then the dialect's own names in the order given.
void SetStandardAggregateNames(TSQLQualifiedNamesList& list, std::initializer_list<const char*> own = {});

} // namespace vx
