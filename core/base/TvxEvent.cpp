/*
 * Manages the handler slots of an event so that the remaining handlers keep their indexes while it
 * fires. Removal clears a slot in place, and the gaps are closed only outside a firing, once more
 * than ShrinkThreshold have built up.
 */
#include "core/base/TvxEvent.h"

namespace vx {

namespace {
constexpr int ShrinkThreshold = 8;
}

int TvxEvent::AddHandler(const TvxMethod& handler)
{
  if (FCount >= Capacity()) {
    if (ShrinkAllowed() && FDeletedCount > ShrinkThreshold)
      ShrinkHandlersArray();
    if (FCount >= Capacity())
      ExpandHandlersArray();
  }
  FHandlers[size_t(FCount)] = handler;
  return FCount++;
}

int TvxEvent::FindHandler(const TvxMethod& handler, int hint) const
{
  // An empty TvxMethod must be refused here, because it would compare equal to a cleared slot.
  if (FCount <= 0 || !handler.IsAssigned())
    return -1;
  if (hint < 0 || hint >= FCount)
    hint = FCount - 1;
  if (FHandlers[size_t(hint)] == handler)
    return hint;
  for (int i = 0; i < FCount; ++i)
    if (FHandlers[size_t(i)] == handler)
      return i;
  return -1;
}

int TvxEvent::RemoveHandler(const TvxMethod& handler, int hint)
{
  const int index = FindHandler(handler, hint);
  if (index < 0)
    return -1;
  FHandlers[size_t(index)] = TvxMethod{};
  if (index == FCount - 1)
    --FCount;
  else
    ++FDeletedCount;
  return index;
}

void TvxEvent::ExpandHandlersArray()
{
  FHandlers.resize(FHandlers.empty() ? 16 : FHandlers.size() * 2);
}

void TvxEvent::ShrinkHandlersArray()
{
  // Live handlers move down in their order: A, empty, B becomes A, B, empty with a count of 2.
  int kept = 0;
  for (int i = 0; i < FCount; ++i) {
    if (!FHandlers[size_t(i)].IsAssigned())
      continue;
    if (kept != i) {
      FHandlers[size_t(kept)] = FHandlers[size_t(i)];
      FHandlers[size_t(i)] = TvxMethod{};
    }
    ++kept;
  }
  FCount = kept;
  FDeletedCount = 0;
}

void TvxEvent::BeforeFiring()
{
  ++FFiringDepth;
}

void TvxEvent::AfterFiring()
{
  // The depth must drop first, or ShrinkAllowed would still see this firing as running.
  --FFiringDepth;
  if (ShrinkAllowed() && FDeletedCount > ShrinkThreshold)
    ShrinkHandlersArray();
}

} // namespace vx
