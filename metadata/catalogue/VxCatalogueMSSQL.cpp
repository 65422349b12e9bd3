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

#include <algorithm>

namespace vx {

namespace {

QString ServerName(const TSQLQualifiedName* name)
{
  return const_cast<TSQLQualifiedName*>(name)->GetQualifiedNameForServer();
}

QString PlainName(const TSQLQualifiedName* name)
{
  return name ? const_cast<TSQLQualifiedName*>(name)->GetQualifiedNameWithoutQuotes() : QString();
}

// The rows of the table-list procedures (sp_tables and its linked-server form).
void SetTableListColumns(TvxMetadataObjectFetcherFromDader& fetcher, const QString& schemaColumn)
{
  fetcher.SchemaFieldName = schemaColumn;
  fetcher.NameFieldName = QStringLiteral("TABLE_NAME");
  fetcher.TypeFieldName = QStringLiteral("TABLE_TYPE");
  fetcher.TableTypeValue = QStringLiteral("TABLE");
  fetcher.SystemTableTypeValue = QStringLiteral("SYSTEM TABLE");
  fetcher.ViewTypeValue = QStringLiteral("VIEW");
  fetcher.SystemViewTypeValue = QStringLiteral("SYSTEM VIEW");
  fetcher.AddSystemSchemaNames({u"sys", u"INFORMATION_SCHEMA"});
}

// A procedure that answers with something other than a table list (a message, an
// empty result without columns) fails the route, which lets the next one try.
bool LoadTableList(TvxBaseSQLContext* context, TCustomConnection* connection, TvxMetadataContainer* container,
                   const TvxMetadataFilter* filter, const TSQLQualifiedName* database, const QString& sql,
                   const QString& schemaColumn)
{
  TvxMetadataObjectFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(sql);
  fetcher.SetFilter(filter);
  SetTableListColumns(fetcher, schemaColumn);
  try {
    fetcher.CreateDataset();
  } catch (const std::exception&) {
    return false;
  }
  if (!fetcher.Dataset()->FindField(QStringLiteral("TABLE_NAME")))
    return false;
  fetcher.LoadMetadata(container, filter, database);
  return true;
}

// The permission test and the catalog views may fail on servers that restrict them;
// the route then fails as a whole (rows read so far stay) and the next one tries.
bool LoadFromCatalogViews(TvxBaseSQLContext* context, TCustomConnection* connection,
                          TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                          const TSQLQualifiedName* database, const QString& prefix)
{
  const QString permissionPrefix = CatalogueStringLiteral(prefix);
  TvxMetadataObjectFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(
      QStringLiteral("SELECT cast(sh.name as varchar(255)) AS TABLE_OWNER, cast(ao.name as varchar(255)) AS "
                     "TABLE_NAME, RTRIM(ao.type) AS TABLE_TYPE, CAST(xp.value as NVARCHAR(4000)) as "
                     "DESCRIPTION, ao.is_ms_shipped AS SYSTEM, cast(s.base_object_name as varchar(255)) AS "
                     "REFERENCED_OBJECT_NAME FROM ") +
      prefix + QStringLiteral("sys.all_objects AS ao LEFT OUTER JOIN ") + prefix +
      QStringLiteral("sys.schemas as sh on ao.schema_id=sh.schema_id LEFT OUTER JOIN ") + prefix +
      QStringLiteral(
          "sys.extended_properties AS xp ON (ao.object_id=xp.major_id)and(xp.name='MS_Description')"
          "and(xp.minor_id=0) LEFT OUTER JOIN ") +
      prefix + QStringLiteral("sys.synonyms s on s.object_id=ao.object_id ") +
      QStringLiteral("WHERE ao.type in ('IF','S','SN','TF','U','V') AND ") +
      QStringLiteral(" HAS_PERMS_BY_NAME(") + permissionPrefix +
      QStringLiteral("+QUOTENAME(sh.name)+N'.'+QUOTENAME(ao.name), ") +
      QStringLiteral(" 'object','select')=1"));
  fetcher.SetFilter(filter);
  fetcher.SchemaFieldName = QStringLiteral("TABLE_OWNER");
  fetcher.NameFieldName = QStringLiteral("TABLE_NAME");
  fetcher.TypeFieldName = QStringLiteral("TABLE_TYPE");
  fetcher.TableTypeValue = QVariantList{QStringLiteral("S"), QStringLiteral("U")};
  fetcher.ViewTypeValue = QStringLiteral("V");
  fetcher.SynonymTypeValue = QStringLiteral("SN");
  fetcher.ProcedureTypeValue = QVariantList{QStringLiteral("IF"), QStringLiteral("TF")};
  fetcher.LongDescriptionFieldName = QStringLiteral("DESCRIPTION");
  fetcher.SystemFieldName = QStringLiteral("SYSTEM");
  fetcher.SystemValue = true;
  fetcher.ReferencedObjectFieldName = QStringLiteral("REFERENCED_OBJECT_NAME");
  try {
    fetcher.LoadMetadata(container, filter, database);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

void LoadTableFunctions(TvxBaseSQLContext* context, TCustomConnection* connection,
                        TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                        const TSQLQualifiedName* database, const QString& prefix, int version)
{
  QString sql;
  if (version >= 9 && context->IsTableExists(connection, prefix + QStringLiteral("sys.all_objects"))) {
    sql =
        QStringLiteral("SELECT SCHEMA_NAME(udf.schema_id) AS PROCEDURE_SCHEMA, udf.name AS PROCEDURE_NAME, "
                       "CASE udf.is_ms_shipped WHEN 0 THEN N'PROCEDURE' WHEN 1 THEN N'SYSTEM PROCEDURE' END "
                       "AS PROCEDURE_TYPE FROM ") +
        prefix +
        QStringLiteral("sys.all_objects AS udf WHERE (udf.type in ('TF', 'FN', 'IF', 'FS', 'FT'))and  "
                       "(('IF' = udf.type)or('TF' = udf.type)or('FT' = udf.type)) ORDER BY "
                       "PROCEDURE_SCHEMA,PROCEDURE_NAME");
  } else if (version == 8 && context->IsTableExists(connection, prefix + QStringLiteral("dbo.sysobjects")) &&
             context->IsTableExists(connection, prefix + QStringLiteral("dbo.sysusers"))) {
    // Sent as it stands: "#%%" is what the server has always been given.
    sql =
        QStringLiteral("SELECT sudf.name AS PROCEDURE_SCHEMA, udf.name AS PROCEDURE_NAME, CASE WHEN "
                       "(OBJECTPROPERTY(udf.id, N'IsMSShipped')=1)or(1=OBJECTPROPERTY(udf.id, "
                       "N'IsSystemTable')) THEN N'SYSTEM PROCEDURE' ELSE N'PROCEDURE' END as PROCEDURE_TYPE "
                       "FROM ") +
        prefix + QStringLiteral("dbo.sysobjects AS udf INNER JOIN ") + prefix +
        QStringLiteral("dbo.sysusers AS sudf ON sudf.uid = udf.uid WHERE (udf.xtype in ( 'TF', 'FN', 'IF') "
                       "and udf.name not like N'#%%')and(((case when 1 = OBJECTPROPERTY(udf.id, "
                       "N'IsScalarFunction') then 1 when 1 = OBJECTPROPERTY(udf.id, N'IsInlineFunction') "
                       "then 3 when 1 = OBJECTPROPERTY(udf.id, N'IsTableFunction') then 2 else 0 end) in "
                       "(3,2))and CAST(CASE WHEN (OBJECTPROPERTY(udf.id, N'IsMSShipped')=1) THEN 1 WHEN 1 = "
                       "OBJECTPROPERTY(udf.id, N'IsSystemTable') THEN 1 ELSE 0 END AS bit)=0) ORDER BY "
                       "PROCEDURE_SCHEMA,PROCEDURE_NAME");
  } else {
    return;
  }
  TvxMetadataObjectFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(sql);
  fetcher.SetFilter(filter);
  fetcher.SchemaFieldName = QStringLiteral("PROCEDURE_SCHEMA");
  fetcher.NameFieldName = QStringLiteral("PROCEDURE_NAME");
  fetcher.TypeFieldName = QStringLiteral("PROCEDURE_TYPE");
  fetcher.ProcedureTypeValue = QStringLiteral("PROCEDURE");
  fetcher.SystemProcedureTypeValue = QStringLiteral("SYSTEM PROCEDURE");
  RunCatalogueLoad(fetcher, container, filter, database);
}

void LoadSynonyms(TvxBaseSQLContext* context, TCustomConnection* connection, TvxMetadataContainer* container,
                  const TvxMetadataFilter* filter, const TSQLQualifiedName* database, const QString& prefix,
                  int version)
{
  if (version < 9 || !context->IsTableExists(connection, prefix + QStringLiteral("sys.all_objects")))
    return;
  TvxMetadataObjectFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(
      QStringLiteral("SELECT SCHEMA_NAME(syn.schema_id) AS SYNONYM_SCHEMA, syn.name AS SYNONYM_NAME, "
                     "CASE syn.is_ms_shipped WHEN 0 THEN N'SYNONYM' WHEN 1 THEN N'SYSTEM SYNONYM' END "
                     "AS SYNONYM_TYPE,  syn.base_object_name as REFERENCED_OBJECT_NAME FROM ") +
      prefix + QStringLiteral("sys.synonyms AS syn ORDER BY SYNONYM_SCHEMA,SYNONYM_NAME"));
  fetcher.SetFilter(filter);
  fetcher.SchemaFieldName = QStringLiteral("SYNONYM_SCHEMA");
  fetcher.NameFieldName = QStringLiteral("SYNONYM_NAME");
  fetcher.TypeFieldName = QStringLiteral("SYNONYM_TYPE");
  fetcher.SynonymTypeValue = QStringLiteral("SYNONYM");
  fetcher.SystemSynonymTypeValue = QStringLiteral("SYSTEM SYNONYM");
  fetcher.ReferencedObjectFieldName = QStringLiteral("REFERENCED_OBJECT_NAME");
  RunCatalogueLoad(fetcher, container, filter, database);
}

bool LoadFromInformationSchema(TvxBaseSQLContext* context, TCustomConnection* connection,
                               TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                               const TSQLQualifiedName* database, const QString& prefix)
{
  TvxMetadataObjectFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(
      QStringLiteral("select cast(TABLE_SCHEMA as varchar(255)) as TABLE_SCHEMA,cast(TABLE_NAME as "
                     "varchar(255)) as TABLE_NAME,cast(TABLE_TYPE as varchar(255)) as TABLE_TYPE from ") +
      prefix + QStringLiteral("INFORMATION_SCHEMA.TABLES"));
  fetcher.SetFilter(filter);
  fetcher.SchemaFieldName = QStringLiteral("TABLE_SCHEMA");
  fetcher.NameFieldName = QStringLiteral("TABLE_NAME");
  fetcher.TypeFieldName = QStringLiteral("TABLE_TYPE");
  fetcher.TableTypeValue = QStringLiteral("BASE TABLE");
  fetcher.SystemTableTypeValue = QStringLiteral("SYSTEM TABLE");
  fetcher.ViewTypeValue = QStringLiteral("VIEW");
  fetcher.SystemViewTypeValue = QStringLiteral("SYSTEM VIEW");
  fetcher.AddSystemSchemaNames({u"sys", u"INFORMATION_SCHEMA"});
  return RunCatalogueLoad(fetcher, container, filter, database);
}

// Key columns are paired by their position in the key, and the rows of one key stay
// together (ordered by constraint before position), so two keys between the same
// tables do not interleave their pairs.
const QString RelationsSQLBefore9 = QStringLiteral(
    "select  cast(pf.TABLE_CATALOG as varchar(255)) as PK_TABLE_DATABASE, cast(pf.TABLE_SCHEMA as "
    "varchar(255)) as PK_SCHEMA_NAME, cast(pf.TABLE_NAME  as varchar(255)) as PK_TABLE_NAME, "
    "cast(pf.COLUMN_NAME  as varchar(255)) as PK_FIELD_NAME, cast(ff.TABLE_CATALOG  as varchar(255)) as "
    "FK_TABLE_DATABASE, cast(ff.TABLE_SCHEMA as varchar(255)) as FK_SCHEMA_NAME, cast(ff.TABLE_NAME as "
    "varchar(255)) as FK_TABLE_NAME, cast(ff.COLUMN_NAME as varchar(255)) as FK_FIELD_NAME, "
    "pf.ORDINAL_POSITION as ORDINAL from %1INFORMATION_SCHEMA.REFERENTIAL_CONSTRAINTS rc, "
    "%1INFORMATION_SCHEMA.KEY_COLUMN_USAGE ff, %1INFORMATION_SCHEMA.KEY_COLUMN_USAGE pf where "
    "(rc.CONSTRAINT_NAME=ff.CONSTRAINT_NAME)and (rc.CONSTRAINT_SCHEMA=ff.CONSTRAINT_SCHEMA)and "
    "(rc.CONSTRAINT_CATALOG=ff.CONSTRAINT_CATALOG)and (rc.UNIQUE_CONSTRAINT_NAME=pf.CONSTRAINT_NAME)and "
    "(rc.UNIQUE_CONSTRAINT_SCHEMA=pf.CONSTRAINT_SCHEMA)and "
    "(rc.UNIQUE_CONSTRAINT_CATALOG=pf.CONSTRAINT_CATALOG)"
    "and (ff.ORDINAL_POSITION=pf.ORDINAL_POSITION) order by pf.TABLE_SCHEMA, pf.TABLE_NAME, ff.TABLE_SCHEMA, "
    "ff.TABLE_NAME, ff.CONSTRAINT_NAME, pf.ORDINAL_POSITION");

// Each row pairs a column with its own partner; the rows are grouped by key and
// ordered by position in it, so a relation ends where the next key begins.
const QString RelationsSQLFrom9 = QStringLiteral(
    "select  cast(DB_NAME(DB_ID(%2)) as varchar(255)) as PK_TABLE_DATABASE, cast(ps.name as varchar(255)) as "
    "PK_SCHEMA_NAME, cast(po.name as varchar(255)) as PK_TABLE_NAME, cast(pc.name as varchar(255)) as "
    "PK_FIELD_NAME, cast(DB_NAME(DB_ID(%2)) as varchar(255)) as FK_TABLE_DATABASE, cast(fs.name as "
    "varchar(255)) as FK_SCHEMA_NAME, cast(fo.name as varchar(255)) as FK_TABLE_NAME, cast(fc.name as "
    "varchar(255)) as FK_FIELD_NAME, fk.constraint_column_id as ORDINAL from %1sys.foreign_key_columns fk "
    "inner join %1sys.all_objects fo on fo.object_id=fk.parent_object_id inner join %1sys.schemas fs on "
    "fs.schema_id=fo.schema_id inner join %1sys.all_columns fc on fk.parent_column_id=fc.column_id and "
    "fo.object_id=fc.object_id inner join %1sys.all_objects po on po.object_id=fk.referenced_object_id inner "
    "join %1sys.schemas ps on ps.schema_id=po.schema_id inner join %1sys.all_columns pc on "
    "fk.referenced_column_id=pc.column_id and po.object_id=pc.object_id order by "
    "fk.referenced_object_id,fk.parent_object_id,fk.constraint_object_id,fk.constraint_column_id");

TvxSyntaxSupportConectedServer IsConnectedServerIsMSSQL(TvxBaseMetadataProvider* provider,
                                                        TCustomConnection* connection)
{
  return ProbeConnectedServer(
      provider, connection, QStringLiteral("exec sp_server_info 1"), [](TDataSet& dataset) {
        TField* value = dataset.FindField(QStringLiteral("attribute_value"));
        if (!value)
          return scsNotSupport;
        const QString text = dataset.IsEmpty() ? QString() : FieldAsText(*value);
        return text.compare(u"Microsoft SQL Server", Qt::CaseInsensitive) == 0 ? scsSupport : scsMaybeSupport;
      });
}

// The major version, kept within 7..12; 12 when it cannot be read.
int CalcServerVersionMSSQL(TvxBaseMetadataProvider* provider, TCustomConnection* connection)
{
  const std::optional<QString> text =
      ReadCatalogueValue(provider, connection,
                         QStringLiteral("SELECT (@@microsoftversion / 0x1000000) & 0xff AS [VersionMajor]"));
  bool ok = false;
  const int version = text ? text->trimmed().toInt(&ok) : 0;
  if (!ok)
    return 12;
  return std::clamp(version, 7, 12);
}

std::unique_ptr<TSQLQualifiedName> GetDefaultDatabaseNameMSSQL(TvxBaseSQLContext* context,
                                                               TCustomConnection* connection)
{
  TvxBaseMetadataProvider* provider = context->MetadataProvider();
  if (!CanRunCatalogueSQL(provider) ||
      !context->IsTableExists(connection, QStringLiteral("INFORMATION_SCHEMA.TABLES")))
    return nullptr;
  QString text;
  try {
    const std::unique_ptr<TDataSet> dataset = provider->ExecSQLDatasetUR(
        connection,
        QStringLiteral("select distinct cast(TABLE_CATALOG as varchar(255)) as CATALOG_NAME from "
                       "INFORMATION_SCHEMA.TABLES"),
        nullptr);
    if (dataset->IsEmpty())
      return nullptr;
    TField* field = nullptr;
    if (dataset->FieldCount() == 1 && !dataset->Fields(0).IsNull())
      field = &dataset->Fields(0);
    else
      field = dataset->FindField(QStringLiteral("CATALOG_NAME"));
    if (!field || field->IsNull())
      return nullptr;
    text = FieldAsText(*field);
  } catch (const std::exception&) {
    return nullptr;
  }
  auto name = NewNode<TSQLQualifiedName>(context);
  name->AddName(text, context->RequireSyntaxProvider().IsIdentifiersCaseSensitive());
  return name;
}

bool GetDefaultSchemaNamesMSSQL(TvxBaseSQLContext* context, TCustomConnection* connection,
                                TSQLIdentifiersCollection* names)
{
  TvxBaseMetadataProvider* provider = context->MetadataProvider();
  if (!CanRunCatalogueSQL(provider))
    return false;
  try {
    const std::unique_ptr<TDataSet> dataset = provider->ExecSQLDatasetUR(
        connection, QStringLiteral("select cast(USER_NAME() as varchar(255)) as user_name"), nullptr);
    if (!dataset->IsEmpty())
      if (TField* field = FirstTextField(*dataset); field && !field->IsNull())
        names->Add()->SetToken(FieldAsText(*field));
    if (!names->ContainsSameIdStr(QStringLiteral("dbo")))
      names->Add()->SetToken(QStringLiteral("dbo"));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool GetDatabasesListMSSQL(TvxBaseSQLContext* context, TCustomConnection* connection,
                           TSQLQualifiedNamesList* list)
{
  const int version = CalcServerVersionMSSQL(context->MetadataProvider(), connection);
  QStringList attempts = {
      QStringLiteral("SELECT dtb.name AS DATABASE_NAME FROM master.dbo.sysdatabases AS dtb ORDER BY "
                     "DATABASE_NAME ASC"),
      QStringLiteral("EXEC sp_databases")};
  if (version >= 9)
    attempts.prepend(
        QStringLiteral("SELECT dtb.name AS DATABASE_NAME FROM master.sys.databases AS dtb ORDER BY "
                       "DATABASE_NAME ASC"));
  if (!CanRunCatalogueSQL(context->MetadataProvider()))
    return false;
  for (const QString& sql : attempts) {
    TvxMetadataDatabasesFetcherFromDader fetcher(context, connection);
    fetcher.SetSQL(sql);
    fetcher.NameFieldName = QStringLiteral("DATABASE_NAME");
    if (RunCatalogueFetcher([&] { fetcher.CreateDataset(); }, [&] { fetcher.LoadDatabases(list); }))
      return true;
  }
  return false;
}

bool GetSchemasListMSSQL(TvxBaseSQLContext* context, TCustomConnection* connection,
                         TSQLIdentifiersCollection* schemas, const TSQLQualifiedName* database)
{
  const int version = CalcServerVersionMSSQL(context->MetadataProvider(), connection);
  if (!CanRunCatalogueSQL(context->MetadataProvider()))
    return false;
  const QString prefix =
      TSQLQualifiedName::IsEmptyName(database) ? QString() : ServerName(database) + QStringLiteral(".");
  // The old user table lives in the dbo schema: "db.SYSUSERS" would name a schema "db".
  const QString sql =
      version < 9
          ? QStringLiteral("select NAME from ") + prefix +
                (prefix.isEmpty() ? QString() : QStringLiteral("dbo.")) +
                QStringLiteral("SYSUSERS where ISSQLROLE=0 and ISAPPROLE=0 order by NAME")
          : QStringLiteral("select NAME from ") + prefix + QStringLiteral("SYS.SCHEMAS order by NAME");
  return LoadSchemasBySQL(context, connection, sql, QStringLiteral("NAME"), schemas);
}

// A two-part database other than the default one names a linked server and its catalog.
bool LoadMetadataObjectsMSSQL(TvxBaseSQLContext* context, TCustomConnection* connection,
                              TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                              const TSQLQualifiedName* database)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()))
    return false;
  QString server;
  QString catalog;
  QString prefix;
  {
    const std::unique_ptr<TSQLQualifiedName> defaultDatabase =
        GetDefaultDatabaseNameMSSQL(context, connection);
    if (!TSQLQualifiedName::IsEmptyName(database) && !TSQLQualifiedName::IsEmptyName(defaultDatabase.get()) &&
        !context->IsQualifiedNamesEqual(database, defaultDatabase.get())) {
      // Parts are stored innermost first: the catalog, then the linked server.
      if (database->GetCount() == 2) {
        catalog = database->GetItems(0)->Token();
        server = database->GetItems(1)->Token();
      } else {
        prefix = ServerName(database) + QStringLiteral(".");
      }
    }
  }
  const int version = CalcServerVersionMSSQL(context->MetadataProvider(), connection);
  if (!server.isEmpty())
    return LoadTableList(context, connection, container, filter, database,
                         QStringLiteral("exec dbo.sp_tables_ex @table_server=") +
                             CatalogueStringLiteral(server) + QStringLiteral(", @table_catalog=") +
                             CatalogueStringLiteral(catalog),
                         QStringLiteral("TABLE_SCHEM"));
  const bool catalogLoaded =
      version < 9 ? LoadTableList(context, connection, container, filter, database,
                                  QStringLiteral("exec ") + prefix + QStringLiteral("dbo.sp_tables"),
                                  QStringLiteral("TABLE_OWNER"))
                  : LoadFromCatalogViews(context, connection, container, filter, database, prefix);
  if (catalogLoaded)
    return true;
  if (LoadTableList(context, connection, container, filter, database,
                    prefix + QStringLiteral("dbo.sp_tables"), QStringLiteral("TABLE_OWNER"))) {
    LoadTableFunctions(context, connection, container, filter, database, prefix, version);
    LoadSynonyms(context, connection, container, filter, database, prefix, version);
    return true;
  }
  return LoadFromInformationSchema(context, connection, container, filter, database, prefix);
}

bool LoadMetadataRelationsMSSQL(TvxBaseSQLContext* context, TCustomConnection* connection,
                                TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                const TSQLQualifiedName* database)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()))
    return false;
  const int version = CalcServerVersionMSSQL(context->MetadataProvider(), connection);
  QString prefix;
  QString databaseText;
  {
    const std::unique_ptr<TSQLQualifiedName> defaultDatabase =
        GetDefaultDatabaseNameMSSQL(context, connection);
    prefix = CatalogueDatabasePrefix(context, database, defaultDatabase.get());
    databaseText = prefix.isEmpty() ? PlainName(defaultDatabase.get()) : PlainName(database);
  }
  TvxMetadataRelationsFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(version < 9 ? RelationsSQLBefore9.arg(prefix)
                             : RelationsSQLFrom9.arg(prefix, CatalogueStringLiteral(databaseText)));
  fetcher.PrimaryDatabaseFieldName = QStringLiteral("PK_TABLE_DATABASE");
  fetcher.PrimarySchemaFieldName = QStringLiteral("PK_SCHEMA_NAME");
  fetcher.PrimaryNameFieldName = QStringLiteral("PK_TABLE_NAME");
  fetcher.PrimaryFieldsFieldName = QStringLiteral("PK_FIELD_NAME");
  fetcher.ChildDatabaseFieldName = QStringLiteral("FK_TABLE_DATABASE");
  fetcher.ChildSchemaFieldName = QStringLiteral("FK_SCHEMA_NAME");
  fetcher.ChildNameFieldName = QStringLiteral("FK_TABLE_NAME");
  fetcher.ChildFieldsFieldName = QStringLiteral("FK_FIELD_NAME");
  fetcher.OrdinalFieldName = QStringLiteral("ORDINAL");
  return RunCatalogueLoad(fetcher, container, filter, database);
}

TvxSyntaxSupportConectedServer IsConnectedServerIsMSSQLCompact(TvxBaseMetadataProvider* provider,
                                                               TCustomConnection* connection)
{
  return ProbeConnectedServer(
      provider, connection, QStringLiteral("select top (0) * from INFORMATION_SCHEMA.INDEXES"),
      [](TDataSet& dataset) { return dataset.FieldCount() > 0 ? scsSupport : scsNotSupport; });
}

bool LoadMetadataObjectsMSSQLCompact(TvxBaseSQLContext* context, TCustomConnection* connection,
                                     TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                     const TSQLQualifiedName* database)
{
  TvxMetadataObjectFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(QStringLiteral("select TABLE_NAME, TABLE_TYPE from INFORMATION_SCHEMA.TABLES"));
  fetcher.SetFilter(filter);
  fetcher.NameFieldName = QStringLiteral("TABLE_NAME");
  fetcher.TypeFieldName = QStringLiteral("TABLE_TYPE");
  fetcher.TableTypeValue = QVariantList{QStringLiteral("TABLE"), QStringLiteral("BASE TABLE")};
  fetcher.SystemTableTypeValue = QStringLiteral("SYSTEM TABLE");
  fetcher.AddSystemSchemaNames({u"INFORMATION_SCHEMA"});
  return RunCatalogueLoad(fetcher, container, filter, database);
}

bool LoadMetadataRelationsMSSQLCompact(TvxBaseSQLContext* context, TCustomConnection* connection,
                                       TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                       const TSQLQualifiedName* database)
{
  TvxMetadataRelationsFetcherFromDader fetcher(context, connection);
  // Grouped by constraint before position, as for the full server.
  fetcher.SetSQL(QStringLiteral(
      "select  pf.TABLE_NAME as PK_TABLE_NAME, pf.COLUMN_NAME as PK_FIELD_NAME, ff.TABLE_NAME as "
      "FK_TABLE_NAME, "
      "ff.COLUMN_NAME as FK_FIELD_NAME, pf.ORDINAL_POSITION as ORDINAL from "
      "INFORMATION_SCHEMA.REFERENTIAL_CONSTRAINTS rc,  INFORMATION_SCHEMA.KEY_COLUMN_USAGE ff,  "
      "INFORMATION_SCHEMA.KEY_COLUMN_USAGE pf where (rc.CONSTRAINT_NAME=ff.CONSTRAINT_NAME)and "
      "(rc.UNIQUE_CONSTRAINT_NAME=pf.CONSTRAINT_NAME)and (ff.ORDINAL_POSITION=pf.ORDINAL_POSITION) order by "
      "pf.TABLE_NAME, ff.TABLE_NAME, ff.CONSTRAINT_NAME, pf.ORDINAL_POSITION"));
  fetcher.PrimaryNameFieldName = QStringLiteral("PK_TABLE_NAME");
  fetcher.PrimaryFieldsFieldName = QStringLiteral("PK_FIELD_NAME");
  fetcher.ChildNameFieldName = QStringLiteral("FK_TABLE_NAME");
  fetcher.ChildFieldsFieldName = QStringLiteral("FK_FIELD_NAME");
  fetcher.OrdinalFieldName = QStringLiteral("ORDINAL");
  return RunCatalogueLoad(fetcher, container, filter, database);
}

// Both quote names in brackets.
constexpr TvxServerTraits MSSQLTraits{.QuoteBegin = u'[', .QuoteEnd = u']'};

} // namespace

const TvxServerCatalogue& MSSQLCatalogue()
{
  static const TvxServerCatalogue catalogue{
      .Traits = MSSQLTraits,
      .IsSupportConnectedServer = IsConnectedServerIsMSSQL,
      .CalcServerVersion = CalcServerVersionMSSQL,
      .GetDefaultDatabaseName = GetDefaultDatabaseNameMSSQL,
      .GetDefaultSchemaNames = GetDefaultSchemaNamesMSSQL,
      .GetDatabasesList = GetDatabasesListMSSQL,
      .GetSchemasList = GetSchemasListMSSQL,
      .LoadMetadataObjects = LoadMetadataObjectsMSSQL,
      .LoadMetadataRelations = LoadMetadataRelationsMSSQL,
  };
  return catalogue;
}

const TvxServerCatalogue& MSSQLCompactCatalogue()
{
  static const TvxServerCatalogue catalogue{
      .Traits = MSSQLTraits,
      .IsSupportConnectedServer = IsConnectedServerIsMSSQLCompact,
      .LoadMetadataObjects = LoadMetadataObjectsMSSQLCompact,
      .LoadMetadataRelations = LoadMetadataRelationsMSSQLCompact,
  };
  return catalogue;
}

} // namespace vx
