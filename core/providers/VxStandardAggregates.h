#pragma once

#include <initializer_list>

namespace vx {

class TSQLQualifiedNamesList;

// The aggregates of standard SQL (Avg, Count, Max, Min, Sum), the base of the dialects'
// aggregate lists: list becomes them, then the dialect's own names in the order given.
void SetStandardAggregateNames(TSQLQualifiedNamesList& list, std::initializer_list<const char*> own = {});

} // namespace vx
