/*
 * Keeps pairs of node class and extender class and finds the pair that fits a node class best.
 * Search walks the pairs, and FindAndRemember keeps its answers in a table indexed by class
 * number, which a change to the pairs empties. Beside this per-registry state, marks on the node
 * classes and one program-wide count of registrations let NoneAnywhere rule out an extender
 * without asking a registry.
 */
#include "core/ast/TvxExtenderRegistry.h"

#include "core/base/VxException.h"

namespace vx {

void TvxExtenderRegistry::RegisterExtender(const TastNodeClass* nodeClass, const TastNodeClass* extenderClass)
{
  // Looks for the class itself only, so a class may get its own extender although an ancestor has
  // one.
  if (FindExtenderClass(nodeClass, false))
    throw Exception(QStringLiteral("Extender for \"") + nodeClass->ClassName() +
                    QStringLiteral("\" already registered!"));
  FEntries.push_back({nodeClass, extenderClass});
  ForgetAnswers();
  // The mark first: whoever sees the new count also sees the mark.
  nodeClass->FEverExtended.store(true, std::memory_order_release);
  FRegistrations.fetch_add(1, std::memory_order_acq_rel);
}

void TvxExtenderRegistry::RegisterExtender(std::initializer_list<const TastNodeClass*> nodeClasses,
                                           const TastNodeClass* extenderClass)
{
  // Stops at the first class that raises; those before it in the list stay registered.
  for (const TastNodeClass* nodeClass : nodeClasses)
    RegisterExtender(nodeClass, extenderClass);
}

void TvxExtenderRegistry::UnregisterExtender(const TastNodeClass* nodeClass)
{
  for (auto it = FEntries.begin(); it != FEntries.end(); ++it)
    if (it->NodeClass == nodeClass) {
      FEntries.erase(it);
      // The class's mark and the count stay as they are, so NoneAnywhere still answers false and
      // nodes go on asking the registry. A class without an entry changes nothing.
      ForgetAnswers();
      return;
    }
}

const TastNodeClass TvxExtenderRegistry::NoExtender{"", nullptr, nullptr};

std::atomic<std::uint64_t> TvxExtenderRegistry::FRegistrations{1};

bool TvxExtenderRegistry::CheckNoneAnywhere(const TastNodeClass& nodeClass)
{
  // Read before the marks: a registration meanwhile moves the count past it, and
  // the answer kept here is not used again.
  const std::uint64_t registrations = FRegistrations.load(std::memory_order_acquire);
  for (const TastNodeClass* c = &nodeClass; c; c = c->Parent)
    if (c->FEverExtended.load(std::memory_order_acquire)) {
      // Kept for good, since unregistering does not clear the marks.
      nodeClass.FAncestryExtended.store(true, std::memory_order_relaxed);
      return false;
    }
  nodeClass.FUnextendedAt.store(registrations, std::memory_order_release);
  return true;
}

void TvxExtenderRegistry::ForgetAnswers()
{
  // Registration happens while a provider is set up, before nodes ask.
  if (!FAnswers)
    FAnswers = std::make_unique<std::atomic<const TastNodeClass*>[]>(CacheSize);
  // Empties the whole table, because one entry can change the answer for every descendant of its
  // class.
  for (int i = 0; i < CacheSize; ++i)
    FAnswers[std::size_t(i)].store(nullptr, std::memory_order_relaxed);
}

const TastNodeClass* TvxExtenderRegistry::FindAndRemember(const TastNodeClass* nodeClass,
                                                          bool allowAncestors) const
{
  // Exact look-ups bypass the table: its answers may come from an ancestor.
  if (!allowAncestors || !FAnswers)
    return Search(nodeClass, allowAncestors);
  const int id = nodeClass->Id();
  if (id >= CacheSize)
    return Search(nodeClass, true);
  std::atomic<const TastNodeClass*>& answer = FAnswers[std::size_t(id)];
  if (const TastNodeClass* known = answer.load(std::memory_order_relaxed))
    return known == &NoExtender ? nullptr : known;
  const TastNodeClass* found = Search(nodeClass, true);
  // Threads that search at the same time store the same pointer. The marker keeps "none" apart
  // from null, which means not yet asked.
  answer.store(found ? found : &NoExtender, std::memory_order_relaxed);
  return found;
}

const TastNodeClass* TvxExtenderRegistry::Search(const TastNodeClass* nodeClass, bool allowAncestors) const
{
  const Entry* best = nullptr;
  int bestDistance = 0;
  for (const Entry& entry : FEntries) {
    if (entry.NodeClass == nodeClass)
      return entry.ExtenderClass;
    if (!allowAncestors)
      continue;
    const int distance = nodeClass->DistanceTo(entry.NodeClass);
    // With distances 2 and 1 the entry at 1 wins; on a tie the earlier entry stays.
    if (distance > 0 && (!best || distance < bestDistance)) {
      best = &entry;
      bestDistance = distance;
    }
  }
  return best ? best->ExtenderClass : nullptr;
}

} // namespace vx
