/*
 * Builds the message from the provider's metaobject, so a base reference still yields the class
 * name of the actual dialect provider.
 */
#include "core/providers/VxDialectNotAvailable.h"

#include "core/base/VxException.h"
#include "core/base/VxFormat.h"
#include "core/providers/TvxBaseSyntaxProvider.h"

namespace vx {

void RaiseDialectNotAvailable(const TvxBaseSyntaxProvider& provider)
{
  throw EVorlexError(Format("%s: parsing is not available yet for this dialect",
                            {TvxBaseSyntaxProvider::ClassNameOf(provider.metaObject())}));
}

} // namespace vx
