// Servers the system knows by their probe alone; their catalogues are read the
// metadata provider's own way.
#include "metadata/catalogue/VxServerCatalogues.h"

#include "metadata/VxLoadMetadataHelpers.h"
#include "metadata/db/TDataSet.h"

namespace vx {

namespace {

TvxSyntaxSupportConectedServer IsConnectedServerIsMSAccess(TvxBaseMetadataProvider* provider,
                                                           TCustomConnection* connection)
{
  // Only that engine reads #...# as a date literal.
  return ProbeConnectedServer(provider, connection, QStringLiteral("select #01/01/01# as AccessDate"),
                              [](TDataSet& dataset) {
                                // A server may accept the statement and still read it in another
                                // way; if no column AccessDate results, it is ruled out.
                                const TField* date = dataset.FindField(QStringLiteral("AccessDate"));
                                if (!date)
                                  return scsNotSupport;
                                // A date that is not null confirms the engine. With the column
                                // there but no row, or a null in it, the literal was not shown to
                                // be a date, so the answer stays at maybe.
                                return dataset.IsEmpty() || date->IsNull() ? scsMaybeSupport : scsSupport;
                              });
}

TvxSyntaxSupportConectedServer IsConnectedServerIsOpenEdge(TvxBaseMetadataProvider* provider,
                                                           TCustomConnection* connection)
{
  // No check of the dataset is passed, so the answer rests on the probe of the SYSPROGRESS table
  // list alone.
  return ProbeConnectedServer(provider, connection,
                              QStringLiteral("select OWNER,TBL from SYSPROGRESS.SYSTABLES"));
}

} // namespace

const TvxServerCatalogue& MSAccessCatalogue()
{
  // Only the traits and the probe are set; the loader entries keep their defaults.
  static const TvxServerCatalogue catalogue{
      .Traits = {.ForceBinaryANSIJoins = true,
                 .SupportCrossJoin = false,
                 .UniversalExpressions = true,
                 .SupportDatabases = false,
                 .SupportSchemas = false,
                 .QuoteBegin = u'[',
                 .QuoteEnd = u']'},
      .IsSupportConnectedServer = IsConnectedServerIsMSAccess,
  };
  return catalogue;
}

const TvxServerCatalogue& OpenEdgeCatalogue()
{
  // No traits are given, so the defaults of TvxServerTraits apply here.
  static const TvxServerCatalogue catalogue{
      .IsSupportConnectedServer = IsConnectedServerIsOpenEdge,
  };
  return catalogue;
}

} // namespace vx
