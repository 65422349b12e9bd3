#pragma once

// Running a catalogue fetcher the common way: open its statement in a protected block
// (false when that fails), then load with errors reaching the caller.

#include "metadata/TvxMetadataFieldsFetcher.h"
#include "metadata/TvxMetadataObjectsFetcher.h"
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

// Schemas named in column nameColumn of the rows of one statement. Servers that keep
// names as fixed-length (or quoted) text have them trimmed.
enum class TvxSchemaNameTrim { None, Spaces, SpacesAndQuotes };
inline bool LoadSchemasBySQL(TvxBaseSQLContext* context, TCustomConnection* connection, const QString& sql,
                             const QString& nameColumn, TSQLIdentifiersCollection* schemas,
                             TvxSchemaNameTrim trim = TvxSchemaNameTrim::None)
{
  TvxMetadataSchemasFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(sql);
  fetcher.NameFieldName = nameColumn;
  fetcher.SetTrimSpaces(trim != TvxSchemaNameTrim::None);
  if (trim == TvxSchemaNameTrim::SpacesAndQuotes)
    fetcher.SetTrimQuotes(true);
  return RunCatalogueFetcher([&] { fetcher.CreateDataset(); }, [&] { fetcher.LoadSchemas(schemas); });
}

// The information-schema foreign-key statement for database, as the SQL-92 loader sends
// it (servers that read their keys there share it).
QString SQL92RelationsStatement(TvxBaseSQLContext* context, TCustomConnection* connection,
                                const TSQLQualifiedName* database);

} // namespace vx
