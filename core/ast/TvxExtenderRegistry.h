#pragma once

#include "core/ast/TastNodeClass.h"

#include <initializer_list>
#include <vector>

namespace vx {

// Which extender class adapts which node class to a dialect. A node takes the
// extender registered for its own class, else for its nearest registered ancestor.
class TvxExtenderRegistry {
public:
  // Raises when the node class already has an extender.
  void RegisterExtender(const TastNodeClass* nodeClass, const TastNodeClass* extenderClass);
  void RegisterExtender(std::initializer_list<const TastNodeClass*> nodeClasses,
                        const TastNodeClass* extenderClass);
  void UnregisterExtender(const TastNodeClass* nodeClass);
  const TastNodeClass* FindExtenderClass(const TastNodeClass* nodeClass, bool allowAncestors) const;
  int Count() const { return int(FEntries.size()); }

private:
  struct Entry {
    const TastNodeClass* NodeClass;
    const TastNodeClass* ExtenderClass;
  };
  std::vector<Entry> FEntries;
};

} // namespace vx
