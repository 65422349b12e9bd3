#pragma once

// A server's catalogue as data: how it names things, the probe that tells whether
// a connection reaches it, and the functions that read its system tables. Each
// server fills one table in its VxCatalogue<Server>.cpp; dialects and the universal
// provider read it from there. A null entry declines without a query (scsDontKnow,
// null or false), as does an entry that cannot run its statements, so the caller
// falls back to the metadata provider's own way.

#include "core/providers/TvxBaseSyntaxProvider.h"

#include <memory>

class QObject;

namespace vx {

class TCustomConnection;
class TSQLIdentifiersCollection;
class TSQLQualifiedName;
class TSQLQualifiedNamesList;
class TvxBaseMetadataProvider;
class TvxBaseSQLContext;
class TvxMetadataContainer;
class TvxMetadataFilter;
class TvxMetadataObject;
class TvxMetadataProcedure;
class TvxMetadataTable;

// How the server quotes and folds identifiers, which join and expression forms it
// takes, and whether names carry databases and schemas.
struct TvxServerTraits {
  TvxIdentCaseSensitivity IdentCaseSens = icsNonSensitive;
  bool ForceBinaryANSIJoins = false;
  bool SupportCrossJoin = true;
  bool UniversalExpressions = false;
  bool SupportDatabases = true;
  bool SupportSchemas = true;
  char16_t QuoteBegin = u'"';
  char16_t QuoteEnd = u'"';
};

struct TvxServerCatalogue {
  TvxServerTraits Traits = {};
  TvxSyntaxSupportConectedServer (*IsSupportConnectedServer)(TvxBaseMetadataProvider*,
                                                             TCustomConnection*) = nullptr;
  // The server's version as the dialect keeps it; errors may reach the caller.
  int (*CalcServerVersion)(TvxBaseMetadataProvider*, TCustomConnection*) = nullptr;
  // A new name the caller owns, or null.
  std::unique_ptr<TSQLQualifiedName> (*GetDefaultDatabaseName)(TvxBaseSQLContext*,
                                                               TCustomConnection*) = nullptr;
  bool (*GetDefaultSchemaNames)(TvxBaseSQLContext*, TCustomConnection*, TSQLIdentifiersCollection*) = nullptr;
  bool (*GetDatabasesList)(TvxBaseSQLContext*, TCustomConnection*, TSQLQualifiedNamesList*) = nullptr;
  bool (*GetSchemasList)(TvxBaseSQLContext*, TCustomConnection*, TSQLIdentifiersCollection*,
                         const TSQLQualifiedName*) = nullptr;
  bool (*LoadMetadataObjects)(TvxBaseSQLContext*, TCustomConnection*, TvxMetadataContainer*,
                              const TvxMetadataFilter*, const TSQLQualifiedName*) = nullptr;
  bool (*LoadMetadataRelations)(TvxBaseSQLContext*, TCustomConnection*, TvxMetadataContainer*,
                                const TvxMetadataFilter*, const TSQLQualifiedName*) = nullptr;
  // The fields query of one object; serverVersion is the version the dialect is set
  // to (0 when it keeps none).
  void (*LoadFieldsForObject)(TvxBaseSQLContext*, TCustomConnection*, TvxMetadataObject*,
                              int serverVersion) = nullptr;
  // Relations read per table, for servers whose catalogue has no list of all keys.
  void (*LoadRelationsForTable)(TvxBaseSQLContext*, TCustomConnection*, TvxMetadataTable*) = nullptr;
  bool (*LoadParamsForProcedure)(TvxBaseSQLContext*, TCustomConnection*, TvxMetadataProcedure*) = nullptr;
};

// The probe's answer for a dialect, which is asked with a component: the connection
// (or null, the metadata provider's own). scsDontKnow without a probe.
TvxSyntaxSupportConectedServer ProbeServerOfComponent(const TvxServerCatalogue& catalogue,
                                                      TvxBaseMetadataProvider* provider, QObject* component);

} // namespace vx
