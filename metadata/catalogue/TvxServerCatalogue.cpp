/*
 * Runs a catalogue table's probe for a caller that holds only a QObject.
 */
#include "metadata/catalogue/TvxServerCatalogue.h"

#include "metadata/db/TCustomConnection.h"

namespace vx {

TvxSyntaxSupportConectedServer ProbeServerOfComponent(const TvxServerCatalogue& catalogue,
                                                      TvxBaseMetadataProvider* provider, QObject* component)
{
  const auto probe = catalogue.IsSupportConnectedServer;
  // The cast gives null for a component of another class.
  return probe ? probe(provider, qobject_cast<TCustomConnection*>(component)) : scsDontKnow;
}

} // namespace vx
