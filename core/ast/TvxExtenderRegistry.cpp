#include "core/ast/TvxExtenderRegistry.h"

#include "core/base/VxException.h"

namespace vx {

void TvxExtenderRegistry::RegisterExtender(const TastNodeClass* nodeClass, const TastNodeClass* extenderClass)
{
  if (FindExtenderClass(nodeClass, false))
    throw Exception(QStringLiteral("Extender for \"") + nodeClass->ClassName() +
                    QStringLiteral("\" already registered!"));
  FEntries.push_back({nodeClass, extenderClass});
}

void TvxExtenderRegistry::RegisterExtender(std::initializer_list<const TastNodeClass*> nodeClasses,
                                           const TastNodeClass* extenderClass)
{
  for (const TastNodeClass* nodeClass : nodeClasses)
    RegisterExtender(nodeClass, extenderClass);
}

void TvxExtenderRegistry::UnregisterExtender(const TastNodeClass* nodeClass)
{
  for (auto it = FEntries.begin(); it != FEntries.end(); ++it)
    if (it->NodeClass == nodeClass) {
      FEntries.erase(it);
      return;
    }
}

const TastNodeClass* TvxExtenderRegistry::FindExtenderClass(const TastNodeClass* nodeClass,
                                                            bool allowAncestors) const
{
  const Entry* best = nullptr;
  int bestDistance = 0;
  for (const Entry& entry : FEntries) {
    if (entry.NodeClass == nodeClass)
      return entry.ExtenderClass;
    if (!allowAncestors)
      continue;
    const int distance = nodeClass->DistanceTo(entry.NodeClass);
    if (distance > 0 && (!best || distance < bestDistance)) {
      best = &entry;
      bestDistance = distance;
    }
  }
  return best ? best->ExtenderClass : nullptr;
}

} // namespace vx
