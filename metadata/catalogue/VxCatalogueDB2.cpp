/*
 * Reads a DB2 server's system tables and gives the reads to the dialects as functions. One object
 * loader serves both the SYSIBM and the QSYS2 catalogue; the names in which they differ are passed
 * in as data. The object and relation loads ask for the current server first, and put a different
 * database's name in front of the system tables they read. A load that cannot run returns false,
 * on which the caller turns to the metadata provider's own way.
 */
#include "metadata/catalogue/VxServerCatalogues.h"

#include "core/ast/TSQLIdentifiersCollection.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "metadata/TvxMetadataFieldsFetcher.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataRelationsFetcher.h"
#include "metadata/catalogue/VxCatalogueRun.h"
#include "metadata/db/TDataSet.h"

namespace vx {

namespace {

std::unique_ptr<TSQLQualifiedName> GetDefaultDatabaseNameDB2(TvxBaseSQLContext* context,
                                                             TCustomConnection* connection);

// The two catalogues of the server family: the SYSIBM one, and QSYS2 with its own
// column names for an alias's target and its own system schemas.
struct TDB2Catalogue {
  QString Tables;
  QString BaseSchemaColumn;
  QString BaseNameColumn;
  QString Routines;
  // Its own system schemas in front of the common ones.
  bool OwnSystemSchemas;
};

const TDB2Catalogue SysIbm{QStringLiteral("sysibm.systables"), QStringLiteral("base_schema"),
                           QStringLiteral("base_name"), QStringLiteral("sysibm.sysroutines"), false};
const TDB2Catalogue Qsys2{QStringLiteral("qsys2.systables"), QStringLiteral("base_table_schema"),
                          QStringLiteral("base_table_name"), QStringLiteral("qsys2.sysroutines"), true};

// Another database than the current server's is read through its name in front of the
// catalogue tables.
QString DB2Prefix(TvxBaseSQLContext* context, TCustomConnection* connection,
                  const TSQLQualifiedName* database)
{
  // This runs a query of its own on each call, so callers check CanRunCatalogueSQL first.
  const std::unique_ptr<TSQLQualifiedName> defaultDatabase = GetDefaultDatabaseNameDB2(context, connection);
  // With the current server unknown the tables are read unprefixed, as for an empty or equal name.
  // Connected to TEST, a database SALES gives "SALES." and so SALES.sysibm.systables, while TEST
  // gives an empty prefix.
  if (TSQLQualifiedName::IsEmptyName(database) || TSQLQualifiedName::IsEmptyName(defaultDatabase.get()) ||
      context->IsQualifiedNamesEqual(database, defaultDatabase.get()))
    return QString();
  return const_cast<TSQLQualifiedName*>(database)->GetQualifiedName() + QStringLiteral(".");
}

// Shared by the table and the routine read, so that both treat the same schemas as system ones and
// trim names alike.
void SetDB2Names(TvxMetadataObjectFetcherFromDader& fetcher, const TDB2Catalogue& catalogue)
{
  if (catalogue.OwnSystemSchemas)
    fetcher.AddSystemSchemaNames({u"qsys", u"qsys2"});
  fetcher.AddSystemSchemaNames(
      {u"syscat", u"sysfun", u"sysibm", u"sysstat", u"sysproc", u"systools", u"sysibmadm"});
  fetcher.SetTrimSpaces(true);
  fetcher.SetTrimQuotes(true);
}

bool LoadDB2Objects(TvxBaseSQLContext* context, TCustomConnection* connection,
                    TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                    const TSQLQualifiedName* database, const TDB2Catalogue& catalogue)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()))
    return false;
  const QString prefix = DB2Prefix(context, connection, database);
  {
    TvxMetadataObjectFetcherFromDader fetcher(context, connection);
    // The inner select gives both catalogues' columns the same names, which the outer where can
    // then use; a where clause cannot see the aliases of its own select. AND binds tighter than
    // OR, so each group of types is tied to its own filter macro: a V row is tested by the view
    // filter alone, an A row by the synonym filter alone.
    fetcher.SetSQL(
        QStringLiteral("select * from   (select     cast(creator as varchar(254)) as TABLE_SCHEMA,     "
                       "cast(name as varchar(254)) as TABLE_NAME,     cast(type as char(1)) as "
                       "TABLE_TYPE,     cast(") +
        catalogue.BaseSchemaColumn + QStringLiteral(" as varchar(254)) as REF_TABLE_SCHEMA,     cast(") +
        catalogue.BaseNameColumn + QStringLiteral(" as varchar(254)) as REF_TABLE_NAME    from ") + prefix +
        catalogue.Tables + QStringLiteral(") as q where (TABLE_TYPE in ('H','L','P','T','U'))and(") +
        vxRDTableFilterMacro + QStringLiteral(") or (TABLE_TYPE in ('V','W','M','S'))and(") +
        vxRDViewFilterMacro + QStringLiteral(") or (TABLE_TYPE in ('A','N'))and(") + vxRDSynonymFilterMacro +
        QStringLiteral(") for fetch only"));
    fetcher.SetFilter(filter);
    fetcher.SchemaFieldName = QStringLiteral("TABLE_SCHEMA");
    fetcher.NameFieldName = QStringLiteral("TABLE_NAME");
    fetcher.TypeFieldName = QStringLiteral("TABLE_TYPE");
    fetcher.ReferencedSchemaFieldName = QStringLiteral("REF_TABLE_SCHEMA");
    fetcher.ReferencedNameFieldName = QStringLiteral("REF_TABLE_NAME");
    // Nicknames and materialized query tables are read as tables.
    fetcher.TableTypeValue =
        QVariantList{QStringLiteral("H"), QStringLiteral("L"), QStringLiteral("P"), QStringLiteral("N"),
                     QStringLiteral("S"), QStringLiteral("T"), QStringLiteral("U")};
    fetcher.ViewTypeValue = QVariantList{QStringLiteral("V"), QStringLiteral("W"), QStringLiteral("M")};
    // An A row becomes a synonym; N, the other type under the synonym filter, is in the table list
    // above, as is S from the view filter.
    fetcher.SynonymTypeValue = QStringLiteral("A");
    SetDB2Names(fetcher, catalogue);
    // A failed read of the tables declines the whole load, and the routines are not tried.
    if (!RunCatalogueLoad(fetcher, container, filter, database))
      return false;
  }
  // Table functions always come from the connected database.
  if (context->IsTableExists(connection, catalogue.Routines)) {
    TvxMetadataObjectFetcherFromDader fetcher(context, connection);
    fetcher.SetSQL(QStringLiteral("select * from ") + catalogue.Routines +
                   QStringLiteral(" where routinetype = 'F' and function_type = 'T' and (") +
                   vxRDProcedureFilterMacro + QStringLiteral(") FOR FETCH ONLY"));
    fetcher.SetFilter(filter);
    fetcher.SchemaFieldName = QStringLiteral("ROUTINESCHEMA");
    fetcher.NameFieldName = QStringLiteral("ROUTINENAME");
    // The where clause lets through table functions only, so the class is fixed here instead of
    // being worked out from a type column.
    fetcher.SetMetadataObjectClass(MetadataObjectClassOf<TvxMetadataProcedure>);
    SetDB2Names(fetcher, catalogue);
    // The result is not passed on: the tables are already loaded, and false would send the caller
    // to the inherited way for all of them.
    RunCatalogueLoad(fetcher, container, filter, database);
  }
  return true;
}

TvxSyntaxSupportConectedServer IsConnectedServerIsDB2(TvxBaseMetadataProvider* provider,
                                                      TCustomConnection* connection)
{
  // SYSIBM.SYSDUMMY1 is DB2's one-row table, so the probe reads a single row whatever the size of
  // the catalogue.
  return ProbeConnectedServer(provider, connection,
                              QStringLiteral("select USER as USER_NAME from SYSIBM.SYSDUMMY1"));
}

std::unique_ptr<TSQLQualifiedName> GetDefaultDatabaseNameDB2(TvxBaseSQLContext* context,
                                                             TCustomConnection* connection)
{
  return ReadDefaultDatabaseName(
      context, connection, QStringLiteral("select CURRENT_SERVER as CATALOG_NAME from SYSIBM.SYSDUMMY1"));
}

// Errors of the query reach the caller.
bool GetDefaultSchemaNamesDB2(TvxBaseSQLContext* context, TCustomConnection* connection,
                              TSQLIdentifiersCollection* names)
{
  TvxBaseMetadataProvider* provider = context->MetadataProvider();
  if (!CanRunCatalogueSQL(provider))
    return false;
  const std::unique_ptr<TDataSet> dataset = provider->ExecSQLDatasetUR(
      connection, QStringLiteral("select CURRENT SQLID as DEF_SCHEMA from SYSIBM.SYSDUMMY1"), nullptr);
  // The order matters: the row and the field must exist before Fields(0) is read. A null schema
  // counts as no answer.
  if (dataset->IsEmpty() || dataset->FieldCount() == 0 || dataset->Fields(0).IsNull())
    return false;
  // Added only after the checks, so a false answer leaves the collection as it was.
  TastTokenIdentifier* schema = names->Add();
  schema->SetToken(FieldAsText(dataset->Fields(0)));
  schema->SetCaseSensitive(context->RequireSyntaxProvider().IsIdentifiersCaseSensitive());
  return true;
}

bool GetSchemasListDB2(TvxBaseSQLContext* context, TCustomConnection* connection,
                       TSQLIdentifiersCollection* schemas, const TSQLQualifiedName* database)
{
  // The statement has no database prefix and so lists the connected database's schemas; a request
  // for a named database is declined.
  if (!CanRunCatalogueSQL(context->MetadataProvider()) || !TSQLQualifiedName::IsEmptyName(database))
    return false;
  return LoadSchemasBySQL(context, connection,
                          QStringLiteral("select SCHEMANAME as NAME from SYSCAT.SCHEMATA order by NAME"),
                          QStringLiteral("NAME"), schemas, TvxSchemaNameTrim::SpacesAndQuotes);
}

bool LoadMetadataObjectsDB2(TvxBaseSQLContext* context, TCustomConnection* connection,
                            TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                            const TSQLQualifiedName* database)
{
  return LoadDB2Objects(context, connection, container, filter, database, SysIbm);
}

bool LoadMetadataRelationsDB2(TvxBaseSQLContext* context, TCustomConnection* connection,
                              TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                              const TSQLQualifiedName* database)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()))
    return false;
  // The where clause drops a column that refers to itself, where schema, table and column agree on
  // both sides. EMP.MGR to EMP.ID stays because the column names differ; EMP.ID to EMP.ID goes.
  TvxMetadataRelationsFetcherFromDader fetcher(context, connection);
  // Grouped by key name before the position: two keys between the same tables would
  // otherwise interleave their columns.
  fetcher.SetSQL(
      QStringLiteral("select * from ") + DB2Prefix(context, connection, database) +
      QStringLiteral("sysibm.sqlforeignkeys where pktable_schem<>fktable_schem or "
                     "pktable_name<>fktable_name or pkcolumn_name<>fkcolumn_name order by "
                     "pktable_schem, pktable_name, fktable_schem, fktable_name, fk_name, key_seq for "
                     "fetch only"));
  fetcher.PrimarySchemaFieldName = QStringLiteral("PKTABLE_SCHEM");
  fetcher.PrimaryNameFieldName = QStringLiteral("PKTABLE_NAME");
  fetcher.PrimaryFieldsFieldName = QStringLiteral("PKCOLUMN_NAME");
  fetcher.ChildSchemaFieldName = QStringLiteral("FKTABLE_SCHEM");
  fetcher.ChildNameFieldName = QStringLiteral("FKTABLE_NAME");
  fetcher.ChildFieldsFieldName = QStringLiteral("FKCOLUMN_NAME");
  // Position of a column within its key. Keys A and B of two columns each arrive as A1, A2, B1,
  // B2; ordered by key_seq without fk_name they would come as A1, B1, A2, B2.
  fetcher.OrdinalFieldName = QStringLiteral("KEY_SEQ");
  fetcher.SetTrimSpaces(true);
  fetcher.SetTrimQuotes(true);
  return RunCatalogueLoad(fetcher, container, filter, database);
}

} // namespace

// The objects the system-table loader reads, from the QSYS2 catalogue instead.
bool LoadMetadataObjectsDB2usingQSYS2(TvxBaseSQLContext* context, TCustomConnection* connection,
                                      TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                      const TSQLQualifiedName* database)
{
  return LoadDB2Objects(context, connection, container, filter, database, Qsys2);
}

const TvxServerCatalogue& DB2Catalogue()
{
  // Built on the first call and kept for the life of the program, so callers may hold the
  // reference. Entries not named here stay null and decline: the fields of an object or the list
  // of databases come from the provider's own way.
  static const TvxServerCatalogue catalogue{
      .Traits = {.IdentCaseSens = icsSensitiveUpperCase},
      .IsSupportConnectedServer = IsConnectedServerIsDB2,
      .GetDefaultDatabaseName = GetDefaultDatabaseNameDB2,
      .GetDefaultSchemaNames = GetDefaultSchemaNamesDB2,
      .GetSchemasList = GetSchemasListDB2,
      .LoadMetadataObjects = LoadMetadataObjectsDB2,
      .LoadMetadataRelations = LoadMetadataRelationsDB2,
  };
  return catalogue;
}

} // namespace vx
