/*
 * Delegates the whole dump to MeaningDump, adding nothing of its own.
 */
#include "apps/roundtrip/VxCanon.h"

#include "core/ast/TastMeaning.h"

namespace vx {

QString Canon(const TastNodeBase* root)
{
  return MeaningDump(root);
}

} // namespace vx
