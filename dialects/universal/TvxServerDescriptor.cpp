#include "dialects/universal/TvxServerDescriptor.h"

#include "core/ast/TSQLQualifiedName.h"
#include "metadata/catalogue/VxServerCatalogues.h"

namespace vx {

namespace {

// Columns: server, case rule, two-source joins, cross join, universal
// expressions, databases, schemas, quotes.
constexpr bool T = true;
constexpr bool F = false;

const TvxServerTraits kUnknown{ustUnknown};
const TvxServerTraits kMSSQL{ustMSSQL, icsNonSensitive, F, T, F, T, T, u'[', u']'};
const TvxServerTraits kMSAccess{ustMSAccess, icsNonSensitive, T, F, T, F, F, u'[', u']'};
const TvxServerTraits kMySQL{ustMySQL, icsSensitiveUpperCase, F, T, T, T, F, u'`', u'`'};
const TvxServerTraits kOracle{ustOracle, icsSensitiveUpperCase, F, T, F, F, T};
const TvxServerTraits kPostgreSQL{ustPostgreSQL, icsSensitiveLowerCase, F, T, T, T, T};
const TvxServerTraits kFirebird{ustFirebird, icsSensitiveUpperCase, F, F, F, F, F};
const TvxServerTraits kInterbase{ustInterbase, icsSensitiveUpperCase, F, F, F, F, F};
const TvxServerTraits kDB2{ustDB2, icsSensitiveUpperCase};
const TvxServerTraits kSybase{ustSybase, icsNonSensitive, F, T, F, T, T, u'[', u']'};
const TvxServerTraits kInformix{ustInformix, icsSensitiveUpperCase};
const TvxServerTraits kSQLite{ustSQLite, icsSensitiveUpperCase, F, T, F, F, F};

// Columns: probe, default database, default schemas, database list, objects,
// relations. The SQLite descriptor declines the default database and the
// database list although SQLite has functions for them; the MS Access one reads
// no catalogue at all.
const TvxServerCatalogue cUnknown{};
const TvxServerCatalogue cMSSQL{IsConnectedServerIsMSSQL,   GetDefaultDatabaseNameMSSQL,
                                GetDefaultSchemaNamesMSSQL, GetDatabasesListMSSQL,
                                LoadMetadataObjectsMSSQL,   LoadMetadataRelationsMSSQL};
const TvxServerCatalogue cMSAccess{IsConnectedServerIsMSAccess};
const TvxServerCatalogue cMySQL{
    IsConnectedServerIsMySQL, GetDefaultDatabaseNameMySQL, nullptr,
    GetDatabasesListMySQL,    LoadMetadataObjectsMySQL,    LoadMetadataRelationsMySQL};
const TvxServerCatalogue cOracle{IsConnectedServerIsOracle,   nullptr,
                                 GetDefaultSchemaNamesOracle, nullptr,
                                 LoadMetadataObjectsOracle,   LoadMetadataRelationsOracle};
const TvxServerCatalogue cPostgreSQL{IsConnectedServerIsPostgreSQL,   GetDefaultDatabaseNamePostgreSQL,
                                     GetDefaultSchemaNamesPostgreSQL, nullptr,
                                     LoadMetadataObjectsPostgreSQL,   LoadMetadataRelationsPostgreSQL};
const TvxServerCatalogue cFirebird{
    IsConnectedServerIsFirebird,  nullptr, nullptr, nullptr, LoadMetadataObjectsFirebird,
    LoadMetadataRelationsFirebird};
const TvxServerCatalogue cInterbase{
    IsConnectedServerIsInterbase,  nullptr, nullptr, nullptr, LoadMetadataObjectsInterbase,
    LoadMetadataRelationsInterbase};
const TvxServerCatalogue cDB2{IsConnectedServerIsDB2,   GetDefaultDatabaseNameDB2,
                              GetDefaultSchemaNamesDB2, nullptr,
                              LoadMetadataObjectsDB2,   LoadMetadataRelationsDB2};
const TvxServerCatalogue cSybase{IsConnectedServerIsSybase,   GetDefaultDatabaseNameSybase,
                                 GetDefaultSchemaNamesSybase, GetDatabasesListSybase,
                                 LoadMetadataObjectsSybase,   LoadMetadataRelationsSybase};
const TvxServerCatalogue cInformix{
    IsConnectedServerIsInformix,  nullptr, nullptr, nullptr, LoadMetadataObjectsInformix,
    LoadMetadataRelationsInformix};
const TvxServerCatalogue cSQLite{IsConnectedServerIsSQLite, nullptr, nullptr, nullptr,
                                 LoadMetadataObjectsSQLite};

} // namespace

TvxSyntaxSupportConectedServer
TvxServerDescriptor::IsSupportConnectedServer(TvxBaseMetadataProvider* metadataProvider,
                                              TCustomConnection* connection) const
{
  const auto f = Catalogue().IsSupportConnectedServer;
  return f ? f(metadataProvider, connection) : scsDontKnow;
}

std::unique_ptr<TSQLQualifiedName>
TvxServerDescriptor::GetDefaultDatabaseName(TvxBaseSQLContext* context, TCustomConnection* connection) const
{
  const auto f = Catalogue().GetDefaultDatabaseName;
  return f ? f(context, connection) : nullptr;
}

bool TvxServerDescriptor::GetDefaultSchemaNames(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                TSQLIdentifiersCollection* names) const
{
  const auto f = Catalogue().GetDefaultSchemaNames;
  return f && f(context, connection, names);
}

bool TvxServerDescriptor::GetDatabasesList(TvxBaseSQLContext* context, TCustomConnection* connection,
                                           TSQLQualifiedNamesList* list) const
{
  const auto f = Catalogue().GetDatabasesList;
  return f && f(context, connection, list);
}

bool TvxServerDescriptor::LoadMetadataObjects(TvxBaseSQLContext* context, TCustomConnection* connection,
                                              TvxMetadataContainer* container,
                                              const TvxMetadataFilter* filter,
                                              const TSQLQualifiedName* database) const
{
  const auto f = Catalogue().LoadMetadataObjects;
  return f && f(context, connection, container, filter, database);
}

bool TvxServerDescriptor::LoadMetadataRelations(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                TvxMetadataContainer* container,
                                                const TvxMetadataFilter* filter,
                                                const TSQLQualifiedName* database) const
{
  const auto f = Catalogue().LoadMetadataRelations;
  return f && f(context, connection, container, filter, database);
}

const TvxServerTraits& TvxUnknownServerDescriptor::Traits() const { return kUnknown; }
const TvxServerTraits& TvxMSSQLDescriptor::Traits() const { return kMSSQL; }
const TvxServerTraits& TvxMSAccessDescriptor::Traits() const { return kMSAccess; }
const TvxServerTraits& TvxMySQLDescriptor::Traits() const { return kMySQL; }
const TvxServerTraits& TvxOracleDescriptor::Traits() const { return kOracle; }
const TvxServerTraits& TvxPostgreSQLDescriptor::Traits() const { return kPostgreSQL; }
const TvxServerTraits& TvxFirebirdDescriptor::Traits() const { return kFirebird; }
const TvxServerTraits& TvxInterbaseDescriptor::Traits() const { return kInterbase; }
const TvxServerTraits& TvxDB2Descriptor::Traits() const { return kDB2; }
const TvxServerTraits& TvxSybaseDescriptor::Traits() const { return kSybase; }
const TvxServerTraits& TvxInformixDescriptor::Traits() const { return kInformix; }
const TvxServerTraits& TvxSQLiteDescriptor::Traits() const { return kSQLite; }

const TvxServerCatalogue& TvxUnknownServerDescriptor::Catalogue() const
{
  return cUnknown;
}
const TvxServerCatalogue& TvxMSSQLDescriptor::Catalogue() const
{
  return cMSSQL;
}
const TvxServerCatalogue& TvxMSAccessDescriptor::Catalogue() const
{
  return cMSAccess;
}
const TvxServerCatalogue& TvxMySQLDescriptor::Catalogue() const
{
  return cMySQL;
}
const TvxServerCatalogue& TvxOracleDescriptor::Catalogue() const
{
  return cOracle;
}
const TvxServerCatalogue& TvxPostgreSQLDescriptor::Catalogue() const
{
  return cPostgreSQL;
}
const TvxServerCatalogue& TvxFirebirdDescriptor::Catalogue() const
{
  return cFirebird;
}
const TvxServerCatalogue& TvxInterbaseDescriptor::Catalogue() const
{
  return cInterbase;
}
const TvxServerCatalogue& TvxDB2Descriptor::Catalogue() const
{
  return cDB2;
}
const TvxServerCatalogue& TvxSybaseDescriptor::Catalogue() const
{
  return cSybase;
}
const TvxServerCatalogue& TvxInformixDescriptor::Catalogue() const
{
  return cInformix;
}
const TvxServerCatalogue& TvxSQLiteDescriptor::Catalogue() const
{
  return cSQLite;
}

} // namespace vx
