#pragma once

// Running a catalogue fetcher the common way: open its statement in a protected block
// (false when that fails), then load with errors reaching the caller.

#include "metadata/VxLoadMetadataHelpers.h"

namespace vx {

class TCustomConnection;
class TSQLQualifiedName;
class TvxBaseSQLContext;
class TvxMetadataContainer;
class TvxMetadataFilter;

template <class Fetcher>
bool RunCatalogueLoad(Fetcher& fetcher, TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                      const TSQLQualifiedName* database)
{
  return RunCatalogueFetcher([&] { fetcher.CreateDataset(); },
                             [&] { fetcher.LoadMetadata(container, filter, database); });
}

// The information-schema foreign-key statement for database, as the SQL-92 loader sends
// it (servers that read their keys there share it).
QString SQL92RelationsStatement(TvxBaseSQLContext* context, TCustomConnection* connection,
                                const TSQLQualifiedName* database);

} // namespace vx
