#pragma once

// The catalogue functions of the servers read through their system tables: a probe,
// default names, lists and the loading of objects and foreign keys. Each declines
// (scsDontKnow, null or false) when it cannot run its queries, so the dialect's
// fallback reads the catalogue the metadata provider's own way.

#include "core/providers/TvxBaseSyntaxProvider.h"
#include "metadata/TvxMetadataObjectsFetcher.h"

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
class TvxMetadataProcedure;

// A server's probe.
using TvxServerProbe = TvxSyntaxSupportConectedServer (*)(TvxBaseMetadataProvider*, TCustomConnection*);
// What a dialect's provider answers by its server's probe: the component it is
// asked with is the connection (or null, the metadata provider's own).
TvxSyntaxSupportConectedServer ProbeServerOfComponent(TvxServerProbe probe, TvxBaseMetadataProvider* provider,
                                                      QObject* component);

// ---- SQLite ----
TvxSyntaxSupportConectedServer IsConnectedServerIsSQLite(TvxBaseMetadataProvider* provider,
                                                         TCustomConnection* connection);
std::unique_ptr<TSQLQualifiedName> GetDefaultDatabaseNameSQLite(TvxBaseSQLContext* context,
                                                                TCustomConnection* connection);
bool GetDatabasesListSQLite(TvxBaseSQLContext* context, TCustomConnection* connection,
                            TSQLQualifiedNamesList* list);
bool LoadMetadataObjectsSQLite(TvxBaseSQLContext* context, TCustomConnection* connection,
                               TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                               const TSQLQualifiedName* database);

// ---- PostgreSQL ----
// Names beginning with "pg_" (exactly that case) are system objects.
class TvxPgSQLMetadataObjectFetcherFromDader : public TvxMetadataObjectFetcherFromDader {
public:
  using TvxMetadataObjectFetcherFromDader::TvxMetadataObjectFetcherFromDader;

protected:
  void InitIterations() override;
  bool CalcSystemFlag() override;

private:
  TField* FNameColumn = nullptr;
};

TvxSyntaxSupportConectedServer IsConnectedServerIsPostgreSQL(TvxBaseMetadataProvider* provider,
                                                             TCustomConnection* connection);
std::unique_ptr<TSQLQualifiedName> GetDefaultDatabaseNamePostgreSQL(TvxBaseSQLContext* context,
                                                                    TCustomConnection* connection);
bool GetDefaultSchemaNamesPostgreSQL(TvxBaseSQLContext* context, TCustomConnection* connection,
                                     TSQLIdentifiersCollection* names);
bool GetSchemasListPostgreSQL(TvxBaseSQLContext* context, TCustomConnection* connection,
                              TSQLIdentifiersCollection* schemas, const TSQLQualifiedName* database);
bool LoadMetadataObjectsPostgreSQL(TvxBaseSQLContext* context, TCustomConnection* connection,
                                   TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                   const TSQLQualifiedName* database);
bool LoadMetadataRelationsPostgreSQL(TvxBaseSQLContext* context, TCustomConnection* connection,
                                     TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                     const TSQLQualifiedName* database);

// ---- SQL-92 information schema ----
TvxSyntaxSupportConectedServer IsConnectedServerIsSQL92(TvxBaseMetadataProvider* provider,
                                                        TCustomConnection* connection);
std::unique_ptr<TSQLQualifiedName> GetDefaultDatabaseNameSQL92(TvxBaseSQLContext* context,
                                                               TCustomConnection* connection);
bool LoadMetadataObjectsSQL92(TvxBaseSQLContext* context, TCustomConnection* connection,
                              TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                              const TSQLQualifiedName* database);
bool LoadMetadataRelationsSQL92(TvxBaseSQLContext* context, TCustomConnection* connection,
                                TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                const TSQLQualifiedName* database);

// ---- MySQL ----
// Takes the first column, whatever its name, as the object name ("show tables").
class TvxMySQLMetadataObjectFetcherFromDader : public TvxMetadataObjectFetcherFromDader {
public:
  using TvxMetadataObjectFetcherFromDader::TvxMetadataObjectFetcherFromDader;

protected:
  void InitIterations() override;
};

TvxSyntaxSupportConectedServer IsConnectedServerIsMySQL(TvxBaseMetadataProvider* provider,
                                                        TCustomConnection* connection);
// Raises "<text> is invalid version value" for a text without digits.
int ParseServerVersionMySQL(const QString& text);
// 0 when SQL cannot run; errors of the version query reach the caller.
int CalcServerVersionMYSQL(TvxBaseMetadataProvider* provider, TCustomConnection* connection);
std::unique_ptr<TSQLQualifiedName> GetDefaultDatabaseNameMySQL(TvxBaseSQLContext* context,
                                                               TCustomConnection* connection);
bool GetDatabasesListMySQL(TvxBaseSQLContext* context, TCustomConnection* connection,
                           TSQLQualifiedNamesList* list);
bool LoadMetadataObjectsMySQL(TvxBaseSQLContext* context, TCustomConnection* connection,
                              TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                              const TSQLQualifiedName* database);
bool LoadMetadataRelationsMySQL(TvxBaseSQLContext* context, TCustomConnection* connection,
                                TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                const TSQLQualifiedName* database);

// ---- InterBase and Firebird ----
TvxSyntaxSupportConectedServer IsConnectedServerIsInterbase(TvxBaseMetadataProvider* provider,
                                                            TCustomConnection* connection);
TvxSyntaxSupportConectedServer IsConnectedServerIsFirebird(TvxBaseMetadataProvider* provider,
                                                           TCustomConnection* connection);
bool LoadMetadataObjectsInterbase(TvxBaseSQLContext* context, TCustomConnection* connection,
                                  TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                  const TSQLQualifiedName* database);
bool LoadMetadataObjectsFirebird(TvxBaseSQLContext* context, TCustomConnection* connection,
                                 TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                 const TSQLQualifiedName* database);
bool LoadMetadataRelationsInterbase(TvxBaseSQLContext* context, TCustomConnection* connection,
                                    TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                    const TSQLQualifiedName* database);
bool LoadMetadataRelationsFirebird(TvxBaseSQLContext* context, TCustomConnection* connection,
                                   TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                   const TSQLQualifiedName* database);
// The procedure's parameters from RDB$PROCEDURE_PARAMETERS, inputs then outputs, each in
// declared order; false (nothing changed) when they cannot be read.
bool LoadParamsForProcedureInterbase(TvxBaseSQLContext* context, TCustomConnection* connection,
                                     TvxMetadataProcedure* procedure);
bool LoadParamsForProcedureFirebird(TvxBaseSQLContext* context, TCustomConnection* connection,
                                    TvxMetadataProcedure* procedure);

// ---- Informix ----
// tabtype "T" is a table, "V" and "S" (a synonym of a table) views; other rows take the
// inherited decision.
class TvxIfxSQLMetadataObjectFetcherFromDader : public TvxMetadataObjectFetcherFromDader {
public:
  using TvxMetadataObjectFetcherFromDader::TvxMetadataObjectFetcherFromDader;

protected:
  TvxMetadataObjectClass CalcMetadataObjectClass() override;
};

TvxSyntaxSupportConectedServer IsConnectedServerIsInformix(TvxBaseMetadataProvider* provider,
                                                           TCustomConnection* connection);
// 8 to 11; 11 when the version cannot be read.
int CalcServerVersionInformix(TvxBaseMetadataProvider* provider, TCustomConnection* connection);
bool GetSchemasListInformix(TvxBaseSQLContext* context, TCustomConnection* connection,
                            TSQLIdentifiersCollection* schemas, const TSQLQualifiedName* database);
bool LoadMetadataObjectsInformix(TvxBaseSQLContext* context, TCustomConnection* connection,
                                 TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                 const TSQLQualifiedName* database);
bool LoadMetadataRelationsInformix(TvxBaseSQLContext* context, TCustomConnection* connection,
                                   TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                   const TSQLQualifiedName* database);

// ---- Teradata ----
TvxSyntaxSupportConectedServer IsConnectedServerIsTeradata(TvxBaseMetadataProvider* provider,
                                                           TCustomConnection* connection);
// True whenever "select database" ran, also when it gave no name.
bool GetDefaultSchemaNamesTeradata(TvxBaseSQLContext* context, TCustomConnection* connection,
                                   TSQLIdentifiersCollection* names);
bool GetSchemasListTeradata(TvxBaseSQLContext* context, TCustomConnection* connection,
                            TSQLIdentifiersCollection* schemas, const TSQLQualifiedName* database);
// Both decline for any database object passed, even an empty one.
bool LoadMetadataObjectsTeradata(TvxBaseSQLContext* context, TCustomConnection* connection,
                                 TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                 const TSQLQualifiedName* database);
bool LoadMetadataRelationsTeradata(TvxBaseSQLContext* context, TCustomConnection* connection,
                                   TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                   const TSQLQualifiedName* database);

// ---- Advantage ----
TvxSyntaxSupportConectedServer IsConnectedServerIsAdvantage(TvxBaseMetadataProvider* provider,
                                                            TCustomConnection* connection);
std::unique_ptr<TSQLQualifiedName> GetDefaultDatabaseNameAdvantage(TvxBaseSQLContext* context,
                                                                   TCustomConnection* connection);
bool GetDatabasesListAdvantage(TvxBaseSQLContext* context, TCustomConnection* connection,
                               TSQLQualifiedNamesList* list);
bool LoadMetadataObjectsAdvantage(TvxBaseSQLContext* context, TCustomConnection* connection,
                                  TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                  const TSQLQualifiedName* database);
bool LoadMetadataRelationsAdvantage(TvxBaseSQLContext* context, TCustomConnection* connection,
                                    TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                    const TSQLQualifiedName* database);

// ---- Netezza ----
TvxSyntaxSupportConectedServer IsConnectedServerIsNetezza(TvxBaseMetadataProvider* provider,
                                                          TCustomConnection* connection);
std::unique_ptr<TSQLQualifiedName> GetDefaultDatabaseNameNetezza(TvxBaseSQLContext* context,
                                                                 TCustomConnection* connection);
// Reads the provider's own connection: the current schema is a setting of its session.
bool GetDefaultSchemaNamesNetezza(TvxBaseSQLContext* context, TCustomConnection* connection,
                                  TSQLIdentifiersCollection* names);
bool GetSchemasListNetezza(TvxBaseSQLContext* context, TCustomConnection* connection,
                           TSQLIdentifiersCollection* schemas, const TSQLQualifiedName* database);
bool LoadMetadataObjectsNetezza(TvxBaseSQLContext* context, TCustomConnection* connection,
                                TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                const TSQLQualifiedName* database);
bool LoadMetadataRelationsNetezza(TvxBaseSQLContext* context, TCustomConnection* connection,
                                  TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                  const TSQLQualifiedName* database);

// ---- MimerSQL ----
TvxSyntaxSupportConectedServer IsConnectedServerIsMimerSQL(TvxBaseMetadataProvider* provider,
                                                           TCustomConnection* connection);
// False when the tables cannot be read, also when synonyms were loaded.
bool LoadMetadataObjectsMimerSQL(TvxBaseSQLContext* context, TCustomConnection* connection,
                                 TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                 const TSQLQualifiedName* database);
bool LoadMetadataRelationsMimerSQL(TvxBaseSQLContext* context, TCustomConnection* connection,
                                   TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                   const TSQLQualifiedName* database);

// ---- NexusDB ----
bool LoadMetadataObjectsNexus(TvxBaseSQLContext* context, TCustomConnection* connection,
                              TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                              const TSQLQualifiedName* database);
bool LoadMetadataRelationsNexus(TvxBaseSQLContext* context, TCustomConnection* connection,
                                TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                const TSQLQualifiedName* database);

// ---- Servers known by their probe alone ----
TvxSyntaxSupportConectedServer IsConnectedServerIsMSAccess(TvxBaseMetadataProvider* provider,
                                                           TCustomConnection* connection);
TvxSyntaxSupportConectedServer IsConnectedServerIsOpenEdge(TvxBaseMetadataProvider* provider,
                                                           TCustomConnection* connection);

// ---- SQL Server and SQL Server Compact ----
TvxSyntaxSupportConectedServer IsConnectedServerIsMSSQL(TvxBaseMetadataProvider* provider,
                                                        TCustomConnection* connection);
// The major version, kept within 7..12; 12 when it cannot be read.
int CalcServerVersionMSSQL(TvxBaseMetadataProvider* provider, TCustomConnection* connection);
std::unique_ptr<TSQLQualifiedName> GetDefaultDatabaseNameMSSQL(TvxBaseSQLContext* context,
                                                               TCustomConnection* connection);
bool GetDefaultSchemaNamesMSSQL(TvxBaseSQLContext* context, TCustomConnection* connection,
                                TSQLIdentifiersCollection* names);
bool GetDatabasesListMSSQL(TvxBaseSQLContext* context, TCustomConnection* connection,
                           TSQLQualifiedNamesList* list);
bool GetSchemasListMSSQL(TvxBaseSQLContext* context, TCustomConnection* connection,
                         TSQLIdentifiersCollection* schemas, const TSQLQualifiedName* database);
// A two-part database other than the default one names a linked server and its catalog.
bool LoadMetadataObjectsMSSQL(TvxBaseSQLContext* context, TCustomConnection* connection,
                              TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                              const TSQLQualifiedName* database);
bool LoadMetadataRelationsMSSQL(TvxBaseSQLContext* context, TCustomConnection* connection,
                                TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                const TSQLQualifiedName* database);
TvxSyntaxSupportConectedServer IsConnectedServerIsMSSQLCompact(TvxBaseMetadataProvider* provider,
                                                               TCustomConnection* connection);
bool LoadMetadataObjectsMSSQLCompact(TvxBaseSQLContext* context, TCustomConnection* connection,
                                     TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                     const TSQLQualifiedName* database);
bool LoadMetadataRelationsMSSQLCompact(TvxBaseSQLContext* context, TCustomConnection* connection,
                                       TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                       const TSQLQualifiedName* database);

// ---- Oracle ----
// The database argument of the loaders is a database link.
TvxSyntaxSupportConectedServer IsConnectedServerIsOracle(TvxBaseMetadataProvider* provider,
                                                         TCustomConnection* connection);
// The first number of the CORE banner, kept within 7..11; 11 when it cannot be read.
int CalcServerVersionOracle(TvxBaseMetadataProvider* provider, TCustomConnection* connection);
bool GetDefaultSchemaNamesOracle(TvxBaseSQLContext* context, TCustomConnection* connection,
                                 TSQLIdentifiersCollection* names);
bool GetSchemasListOracle(TvxBaseSQLContext* context, TCustomConnection* connection,
                          TSQLIdentifiersCollection* schemas, const TSQLQualifiedName* database);
// Stops at the first query that does not open, keeping what was loaded; true once the
// tables have loaded.
bool LoadMetadataObjectsOracle(TvxBaseSQLContext* context, TCustomConnection* connection,
                               TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                               const TSQLQualifiedName* database);
bool LoadMetadataRelationsOracle(TvxBaseSQLContext* context, TCustomConnection* connection,
                                 TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                 const TSQLQualifiedName* database);

// ---- DB2 ----
TvxSyntaxSupportConectedServer IsConnectedServerIsDB2(TvxBaseMetadataProvider* provider,
                                                      TCustomConnection* connection);
std::unique_ptr<TSQLQualifiedName> GetDefaultDatabaseNameDB2(TvxBaseSQLContext* context,
                                                             TCustomConnection* connection);
// Errors of the query reach the caller.
bool GetDefaultSchemaNamesDB2(TvxBaseSQLContext* context, TCustomConnection* connection,
                              TSQLIdentifiersCollection* names);
bool GetSchemasListDB2(TvxBaseSQLContext* context, TCustomConnection* connection,
                       TSQLIdentifiersCollection* schemas, const TSQLQualifiedName* database);
bool LoadMetadataObjectsDB2(TvxBaseSQLContext* context, TCustomConnection* connection,
                            TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                            const TSQLQualifiedName* database);
// The same from the QSYS2 catalogue.
bool LoadMetadataObjectsDB2usingQSYS2(TvxBaseSQLContext* context, TCustomConnection* connection,
                                      TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                      const TSQLQualifiedName* database);
bool LoadMetadataRelationsDB2(TvxBaseSQLContext* context, TCustomConnection* connection,
                              TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                              const TSQLQualifiedName* database);

// ---- Sybase (SQL Anywhere and Adaptive Server Enterprise) ----
TvxSyntaxSupportConectedServer IsConnectedServerIsSybase(TvxBaseMetadataProvider* provider,
                                                         TCustomConnection* connection);
bool IsConnectedServerIsSybaseASA(TvxBaseMetadataProvider* provider, TCustomConnection* connection);
bool IsConnectedServerIsSybaseASE(TvxBaseMetadataProvider* provider, TCustomConnection* connection);
std::unique_ptr<TSQLQualifiedName> GetDefaultDatabaseNameSybase(TvxBaseSQLContext* context,
                                                                TCustomConnection* connection);
bool GetDefaultSchemaNamesSybase(TvxBaseSQLContext* context, TCustomConnection* connection,
                                 TSQLIdentifiersCollection* names);
bool GetDatabasesListSybase(TvxBaseSQLContext* context, TCustomConnection* connection,
                            TSQLQualifiedNamesList* list);
bool GetSchemasListSybase(TvxBaseSQLContext* context, TCustomConnection* connection,
                          TSQLIdentifiersCollection* schemas, const TSQLQualifiedName* database);
// A database object passed at all, even an empty one, runs that database's procedure.
bool LoadMetadataObjectsSybase(TvxBaseSQLContext* context, TCustomConnection* connection,
                               TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                               const TSQLQualifiedName* database);
// The loader of the server kind the two tests find; false for neither.
bool LoadMetadataRelationsSybase(TvxBaseSQLContext* context, TCustomConnection* connection,
                                 TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                 const TSQLQualifiedName* database);
bool LoadMetadataRelationsSybaseASA(TvxBaseSQLContext* context, TCustomConnection* connection,
                                    TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                    const TSQLQualifiedName* database);
bool LoadMetadataRelationsSybaseASE(TvxBaseSQLContext* context, TCustomConnection* connection,
                                    TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                    const TSQLQualifiedName* database);

} // namespace vx
