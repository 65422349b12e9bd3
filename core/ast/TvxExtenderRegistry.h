#pragma once

#include "core/ast/TastNodeClass.h"

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <memory>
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
  // With ancestors, answered from a per-class cache after the first look-up: every
  // node made asks. Safe to call from several threads at once.
  const TastNodeClass* FindExtenderClass(const TastNodeClass* nodeClass, bool allowAncestors) const
  {
    // Inline for the answer known already: most node classes have no extender.
    if (allowAncestors && FAnswers) {
      const int id = nodeClass->FId.load(std::memory_order_relaxed);
      if (id > 0 && id < CacheSize)
        if (const TastNodeClass* known = FAnswers[std::size_t(id)].load(std::memory_order_relaxed))
          return known == &NoExtender ? nullptr : known;
    }
    return FindAndRemember(nodeClass, allowAncestors);
  }
  int Count() const { return int(FEntries.size()); }
  // True when no registry of the program has ever been given an extender for
  // nodeClass or one of its ancestors, so that a new node needs no look-up. Known
  // from the class itself until the next registration anywhere.
  static bool NoneAnywhere(const TastNodeClass& nodeClass)
  {
    // A class once given an extender keeps it for good: no need to look again.
    if (nodeClass.FAncestryExtended.load(std::memory_order_relaxed))
      return false;
    return nodeClass.FUnextendedAt.load(std::memory_order_acquire) ==
               FRegistrations.load(std::memory_order_acquire) ||
           CheckNoneAnywhere(nodeClass);
  }

  TvxExtenderRegistry() = default;
  TvxExtenderRegistry(const TvxExtenderRegistry&) = delete;
  TvxExtenderRegistry& operator=(const TvxExtenderRegistry&) = delete;

private:
  struct Entry {
    const TastNodeClass* NodeClass;
    const TastNodeClass* ExtenderClass;
  };
  const TastNodeClass* FindAndRemember(const TastNodeClass* nodeClass, bool allowAncestors) const;
  const TastNodeClass* Search(const TastNodeClass* nodeClass, bool allowAncestors) const;
  // Stands for "no extender" among the cached answers.
  static const TastNodeClass NoExtender;
  void ForgetAnswers();
  static bool CheckNoneAnywhere(const TastNodeClass& nodeClass);
  // Registrations made in all registries, counted from 1; see NoneAnywhere.
  static std::atomic<std::uint64_t> FRegistrations;

  std::vector<Entry> FEntries;
  // By class number: the answer with ancestors, a marker for "none", or null when
  // not yet asked. Classes numbered beyond it are searched each time.
  static constexpr int CacheSize = 1024;
  mutable std::unique_ptr<std::atomic<const TastNodeClass*>[]> FAnswers;
};

} // namespace vx
