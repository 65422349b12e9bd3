/*
 * Runs a server probe for a plain QObject; a component that is not a TCustomConnection reaches the
 * probe as null.
 */
#include "metadata/catalogue/VxServerCatalogues.h"

#include "metadata/db/TCustomConnection.h"

namespace vx {

TvxSyntaxSupportConectedServer ProbeServerOfComponent(TvxServerProbe probe, TvxBaseMetadataProvider* provider,
                                                      QObject* component)
{
  return probe(provider, qobject_cast<TCustomConnection*>(component));
}

} // namespace vx
