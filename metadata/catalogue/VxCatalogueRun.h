#pragma once

// Running a catalogue fetcher the common way: open its statement in a protected block
// (false when that fails), then load with errors reaching the caller.

#include "metadata/VxLoadMetadataHelpers.h"

namespace vx {

class TSQLQualifiedName;
class TvxMetadataContainer;
class TvxMetadataFilter;

template <class Fetcher>
bool RunCatalogueLoad(Fetcher& fetcher, TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                      const TSQLQualifiedName* database)
{
  return RunCatalogueFetcher([&] { fetcher.CreateDataset(); },
                             [&] { fetcher.LoadMetadata(container, filter, database); });
}

} // namespace vx
