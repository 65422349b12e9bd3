/*
 * Recognises Microsoft SQL Server and its Compact edition and reads their databases, schemas,
 * objects, foreign keys and columns. The full server has several routes to its objects, because
 * the system tables changed with version 9 and access to them may be restricted: the object loader
 * tries one after another until one works. The major version and the default database are asked of
 * the server again where a load needs them, and they decide the SQL and the database prefix before
 * the system names. Compact is read through INFORMATION_SCHEMA alone. The two accessors at the end
 * expose the functions.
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

#include <algorithm>

namespace vx {

namespace {

QString ServerName(const TSQLQualifiedName* name)
{
  // Gives the form that is pasted into SQL text. The name must not be null here, unlike in
  // PlainName.
  return const_cast<TSQLQualifiedName*>(name)->GetQualifiedNameForServer();
}

QString PlainName(const TSQLQualifiedName* name)
{
  // A null name gives an empty text, so a default database that could not be read may be passed in
  // directly.
  return name ? const_cast<TSQLQualifiedName*>(name)->GetQualifiedNameWithoutQuotes() : QString();
}

// The rows of the table-list procedures (sp_tables and its linked-server form).
void SetTableListColumns(TvxMetadataObjectFetcherFromDader& fetcher, const QString& schemaColumn)
{
  // The schema column is TABLE_OWNER in sp_tables and TABLE_SCHEM in sp_tables_ex, so the caller
  // names it; the other columns are called the same in both.
  fetcher.SchemaFieldName = schemaColumn;
  fetcher.NameFieldName = QStringLiteral("TABLE_NAME");
  fetcher.TypeFieldName = QStringLiteral("TABLE_TYPE");
  // These texts sort the rows into tables and views, with separate values for the system objects
  // of each kind.
  fetcher.TableTypeValue = QStringLiteral("TABLE");
  fetcher.SystemTableTypeValue = QStringLiteral("SYSTEM TABLE");
  fetcher.ViewTypeValue = QStringLiteral("VIEW");
  fetcher.SystemViewTypeValue = QStringLiteral("SYSTEM VIEW");
  // The type alone is not enough: sp_tables reports the views of these two schemas as plain views,
  // so their schema is what marks them as system objects.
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
    // Opening is kept apart from loading so that the columns can be checked before a row reaches
    // the container.
    fetcher.CreateDataset();
  } catch (const std::exception&) {
    return false;
  }
  // Without a name column there is nothing to load; false sends the caller to its next route with
  // the container unchanged.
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
  // The prefix is needed in two forms: as bare SQL before the sys views, and as a string literal
  // inside HAS_PERMS_BY_NAME, which takes the name of the object as text.
  const QString permissionPrefix = CatalogueStringLiteral(prefix);
  TvxMetadataObjectFetcherFromDader fetcher(context, connection);
  // Extended properties are joined with minor_id 0, which stands for the object itself; other
  // values belong to its columns and would repeat the row for each described one. The permission
  // test keeps only the objects the login may select from. QUOTENAME is needed there for names
  // holding dots or brackets: schema dbo and table a.b become [dbo].[a.b], where the bare text
  // would read as three parts.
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
  // RTRIM in the query makes this comparison work: the type column is two characters wide, so a
  // user table is stored as U and a blank. S and U are both tables, and the SYSTEM column tells
  // which of them the server shipped.
  fetcher.TableTypeValue = QVariantList{QStringLiteral("S"), QStringLiteral("U")};
  fetcher.ViewTypeValue = QStringLiteral("V");
  fetcher.SynonymTypeValue = QStringLiteral("SN");
  // Table-valued functions, inline (IF) and multi-statement (TF), are listed under the procedure
  // class.
  fetcher.ProcedureTypeValue = QVariantList{QStringLiteral("IF"), QStringLiteral("TF")};
  fetcher.LongDescriptionFieldName = QStringLiteral("DESCRIPTION");
  fetcher.SystemFieldName = QStringLiteral("SYSTEM");
  // is_ms_shipped is a bit column, hence the comparison with true and not with a text.
  fetcher.SystemValue = true;
  // Filled for synonyms; the left join on sys.synonyms leaves it null for the other types.
  fetcher.ReferencedObjectFieldName = QStringLiteral("REFERENCED_OBJECT_NAME");
  try {
    fetcher.LoadMetadata(container, filter, database);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

// Adds the functions that return a table, which can stand in a FROM clause, to a list already
// holding tables and views. Nothing is returned, so a caller cannot tell a server without such
// functions from one that refused the query.
void LoadTableFunctions(TvxBaseSQLContext* context, TCustomConnection* connection,
                        TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                        const TSQLQualifiedName* database, const QString& prefix, int version)
{
  QString sql;
  // The catalogue depends on the version, and its tables are tested for existence before they are
  // queried. Version 7 matches neither branch and gets no functions.
  if (version >= 9 && context->IsTableExists(connection, prefix + QStringLiteral("sys.all_objects"))) {
    // The two type conditions narrow each other: of the five function types in the first, IF, TF
    // and FT pass the second, so the scalar types FN and FS stay out.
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
    // With no catalogue to ask, the container is left as it is and the caller keeps the table list
    // it has.
    return;
  }
  // Both statements return the same three columns, so one setup serves them. In the one for
  // version 8 the inner CASE gives 1 for scalar, 3 for inline and 2 for other table functions;
  // keeping 3 and 2 leaves out the scalar ones, as the type list does in the newer statement.
  TvxMetadataObjectFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(sql);
  fetcher.SetFilter(filter);
  fetcher.SchemaFieldName = QStringLiteral("PROCEDURE_SCHEMA");
  fetcher.NameFieldName = QStringLiteral("PROCEDURE_NAME");
  fetcher.TypeFieldName = QStringLiteral("PROCEDURE_TYPE");
  // The statements build these two texts themselves from the shipped flag, because the fetcher
  // separates user and system procedures by the type value. A text changed in the SQL has to be
  // changed here too.
  fetcher.ProcedureTypeValue = QStringLiteral("PROCEDURE");
  fetcher.SystemProcedureTypeValue = QStringLiteral("SYSTEM PROCEDURE");
  // The outcome is not passed on: the functions are an addition to objects that are already
  // loaded.
  RunCatalogueLoad(fetcher, container, filter, database);
}

void LoadSynonyms(TvxBaseSQLContext* context, TCustomConnection* connection, TvxMetadataContainer* container,
                  const TvxMetadataFilter* filter, const TSQLQualifiedName* database, const QString& prefix,
                  int version)
{
  // Synonyms exist from version 9 on, as sys.all_objects does, so the presence of that view is
  // taken to stand for sys.synonyms as well.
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
  // The target is read as stored in the synonym. It can be a name of several parts, up to one on
  // another server.
  fetcher.ReferencedObjectFieldName = QStringLiteral("REFERENCED_OBJECT_NAME");
  RunCatalogueLoad(fetcher, container, filter, database);
}

// The last route, which relies on the standard views alone. It brings tables and views, but no
// functions, synonyms or descriptions.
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
  // INFORMATION_SCHEMA says BASE TABLE where sp_tables says TABLE, so the values of the table-list
  // routes cannot be shared here.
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
  // Attribute 1 of sp_server_info is the name of the product. A server that knows the procedure
  // but gives another name is not ruled out; it is only rated lower than an exact match.
  return ProbeConnectedServer(
      provider, connection, QStringLiteral("exec sp_server_info 1"), [](TDataSet& dataset) {
        TField* value = dataset.FindField(QStringLiteral("attribute_value"));
        // A result without this column does not come from the expected procedure, so the server is
        // ruled out.
        if (!value)
          return scsNotSupport;
        // No row gives an empty text, which differs from the product name and so ends as maybe.
        const QString text = dataset.IsEmpty() ? QString() : FieldAsText(*value);
        return text.compare(u"Microsoft SQL Server", Qt::CaseInsensitive) == 0 ? scsSupport : scsMaybeSupport;
      });
}

// The major version, kept within 7..12; 12 when it cannot be read.
int CalcServerVersionMSSQL(TvxBaseMetadataProvider* provider, TCustomConnection* connection)
{
  // The server packs its version into one integer with the major part in the highest byte:
  // 0x0A000640 divided by 0x1000000 leaves 0x0A, which is version 10. The mask keeps the result
  // within one byte.
  const std::optional<QString> text =
      ReadCatalogueValue(provider, connection,
                         QStringLiteral("SELECT (@@microsoftversion / 0x1000000) & 0xff AS [VersionMajor]"));
  bool ok = false;
  const int version = text ? text->trimmed().toInt(&ok) : 0;
  // toInt leaves ok false for an empty or non-numeric text, so a failed reading is not mistaken
  // for version 0 and clamped to 7. It counts as 12, which selects the catalog views.
  if (!ok)
    return 12;
  // Version 16 becomes 12 and version 6 becomes 7, so the comparisons with 8 and 9 in the loaders
  // meet no values outside that range.
  return std::clamp(version, 7, 12);
}

// Learns the current database from the catalog column of its own tables. It returns null when the
// view is missing, the query fails or no table is visible, so callers must be ready for null. The
// caller owns the name that is returned.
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
    // A lone column is taken by position, whatever the server calls it. The lookup by name serves
    // a result with more columns; for a lone null value it finds the same null, and the check
    // below returns nothing.
    if (dataset->FieldCount() == 1 && !dataset->Fields(0).IsNull())
      field = &dataset->Fields(0);
    else
      field = dataset->FindField(QStringLiteral("CATALOG_NAME"));
    if (!field || field->IsNull())
      return nullptr;
    // INFORMATION_SCHEMA covers the current database only, so distinct leaves one row, and that
    // first row is read without a loop.
    text = FieldAsText(*field);
  } catch (const std::exception&) {
    return nullptr;
  }
  auto name = NewNode<TSQLQualifiedName>(context);
  // The case rule of the syntax provider goes along with the name, because the loaders compare it
  // with the database they are asked for.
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
    // USER_NAME() is the user within the database. Before version 9 that name was also the name of
    // the schema the user owned.
    const std::unique_ptr<TDataSet> dataset = provider->ExecSQLDatasetUR(
        connection, QStringLiteral("select cast(USER_NAME() as varchar(255)) as user_name"), nullptr);
    // The user's own name goes in before dbo, which is the order in which the server looks up an
    // object written without a schema.
    if (!dataset->IsEmpty())
      if (TField* field = FirstTextField(*dataset); field && !field->IsNull())
        names->Add()->SetToken(FieldAsText(*field));
    // User ann gives the list ann, dbo. For user dbo the name is already there and is not added
    // twice, and when no user name came back dbo is still added.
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
  // These are tried in order until one can be read. Both statements, like the one put before them
  // below, return the name as DATABASE_NAME, so the same fetcher setup fits.
  QStringList attempts = {
      QStringLiteral("SELECT dtb.name AS DATABASE_NAME FROM master.dbo.sysdatabases AS dtb ORDER BY "
                     "DATABASE_NAME ASC"),
      QStringLiteral("EXEC sp_databases")};
  // prepend puts the newer view in front, so from version 9 there are up to three attempts and
  // below it up to two. On an older server the view does not exist and the attempt would be
  // wasted.
  if (version >= 9)
    attempts.prepend(
        QStringLiteral("SELECT dtb.name AS DATABASE_NAME FROM master.sys.databases AS dtb ORDER BY "
                       "DATABASE_NAME ASC"));
  if (!CanRunCatalogueSQL(context->MetadataProvider()))
    return false;
  for (const QString& sql : attempts) {
    // A new fetcher is made for each attempt, so nothing of a failed statement carries over to the
    // next.
    TvxMetadataDatabasesFetcherFromDader fetcher(context, connection);
    fetcher.SetSQL(sql);
    fetcher.NameFieldName = QStringLiteral("DATABASE_NAME");
    // One working attempt is enough: the others would list the same databases again.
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
  // Quotes aside, database Sales gives Sales.dbo.SYSUSERS below version 9 and Sales.SYS.SCHEMAS
  // from 9 on; without a database the names stand alone and the current one is read. In the old
  // table the two role tests leave out roles, as it was the users whose names served as schemas.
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
  // One of three states results: server and catalog set for a linked server, prefix set for
  // another database on this server, or all empty for the default one. They also stay empty when
  // the default database could not be read, and the queries then run without a prefix.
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
        // For a database written as Remote.Sales, item 0 is Sales, the catalog, and item 1 is
        // Remote, the linked server.
        catalog = database->GetItems(0)->Token();
        server = database->GetItems(1)->Token();
      } else {
        // The dot is part of the prefix, so an empty prefix can go before a system name without
        // leaving a lone dot.
        prefix = ServerName(database) + QStringLiteral(".");
      }
    }
  }
  const int version = CalcServerVersionMSSQL(context->MetadataProvider(), connection);
  // A linked server has this one route, and its result is final. The two names go in as string
  // literals, because sp_tables_ex takes them as values and not as identifiers.
  if (!server.isEmpty())
    return LoadTableList(context, connection, container, filter, database,
                         QStringLiteral("exec dbo.sp_tables_ex @table_server=") +
                             CatalogueStringLiteral(server) + QStringLiteral(", @table_catalog=") +
                             CatalogueStringLiteral(catalog),
                         QStringLiteral("TABLE_SCHEM"));
  // Below version 9 the sys views do not exist, so the table list comes first there. From 9 on the
  // catalog views are preferred, since one query brings tables, views, synonyms and table
  // functions along with their descriptions.
  const bool catalogLoaded =
      version < 9 ? LoadTableList(context, connection, container, filter, database,
                                  QStringLiteral("exec ") + prefix + QStringLiteral("dbo.sp_tables"),
                                  QStringLiteral("TABLE_OWNER"))
                  : LoadFromCatalogViews(context, connection, container, filter, database, prefix);
  if (catalogLoaded)
    return true;
  // The second route, also taken when the first call of sp_tables failed on an old server. It is
  // sent without exec, which the server accepts for a procedure call that opens a batch.
  if (LoadTableList(context, connection, container, filter, database,
                    prefix + QStringLiteral("dbo.sp_tables"), QStringLiteral("TABLE_OWNER"))) {
    // The table list knows tables and views only, so the functions and synonyms come from queries
    // of their own. Neither call can turn the result into a failure.
    LoadTableFunctions(context, connection, container, filter, database, prefix, version);
    LoadSynonyms(context, connection, container, filter, database, prefix, version);
    return true;
  }
  // Nothing is left to try after this, so its result is the result of the whole load.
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
    // The name has to describe the database that the prefix points to: with no prefix the rows
    // come from the default one, so its name is used, and otherwise the name that was asked for.
    databaseText = prefix.isEmpty() ? PlainName(defaultDatabase.get()) : PlainName(database);
  }
  TvxMetadataRelationsFetcherFromDader fetcher(context, connection);
  // The older statement takes the database from its own TABLE_CATALOG columns and needs the prefix
  // alone. In the newer one %2 is the database name as a literal. Passing both texts to a single
  // arg call replaces them in one pass, so a %2 inside a database name would not be expanded.
  fetcher.SetSQL(version < 9 ? RelationsSQLBefore9.arg(prefix)
                             : RelationsSQLFrom9.arg(prefix, CatalogueStringLiteral(databaseText)));
  // Both statements use the same aliases, so the names set here fit either version.
  fetcher.PrimaryDatabaseFieldName = QStringLiteral("PK_TABLE_DATABASE");
  fetcher.PrimarySchemaFieldName = QStringLiteral("PK_SCHEMA_NAME");
  fetcher.PrimaryNameFieldName = QStringLiteral("PK_TABLE_NAME");
  fetcher.PrimaryFieldsFieldName = QStringLiteral("PK_FIELD_NAME");
  fetcher.ChildDatabaseFieldName = QStringLiteral("FK_TABLE_DATABASE");
  fetcher.ChildSchemaFieldName = QStringLiteral("FK_SCHEMA_NAME");
  fetcher.ChildNameFieldName = QStringLiteral("FK_TABLE_NAME");
  fetcher.ChildFieldsFieldName = QStringLiteral("FK_FIELD_NAME");
  // Positions in a key start at 1: ordinals 1, 2, 1 are a key of two columns followed by a key of
  // one.
  fetcher.OrdinalFieldName = QStringLiteral("ORDINAL");
  return RunCatalogueLoad(fetcher, container, filter, database);
}

TvxSyntaxSupportConectedServer IsConnectedServerIsMSSQLCompact(TvxBaseMetadataProvider* provider,
                                                               TCustomConnection* connection)
{
  // The full server has no INFORMATION_SCHEMA.INDEXES, so this view tells Compact apart from it.
  // No rows are requested, because the check looks at the columns alone.
  return ProbeConnectedServer(
      provider, connection, QStringLiteral("select top (0) * from INFORMATION_SCHEMA.INDEXES"),
      [](TDataSet& dataset) { return dataset.FieldCount() > 0 ? scsSupport : scsNotSupport; });
}

bool LoadMetadataObjectsMSSQLCompact(TvxBaseSQLContext* context, TCustomConnection* connection,
                                     TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                     const TSQLQualifiedName* database)
{
  TvxMetadataObjectFetcherFromDader fetcher(context, connection);
  // Compact has no schemas, so the name and the type are enough to describe an object.
  fetcher.SetSQL(QStringLiteral("select TABLE_NAME, TABLE_TYPE from INFORMATION_SCHEMA.TABLES"));
  fetcher.SetFilter(filter);
  fetcher.NameFieldName = QStringLiteral("TABLE_NAME");
  fetcher.TypeFieldName = QStringLiteral("TABLE_TYPE");
  // Both spellings of the type count as an ordinary table.
  fetcher.TableTypeValue = QVariantList{QStringLiteral("TABLE"), QStringLiteral("BASE TABLE")};
  fetcher.SystemTableTypeValue = QStringLiteral("SYSTEM TABLE");
  fetcher.AddSystemSchemaNames({u"INFORMATION_SCHEMA"});
  return RunCatalogueLoad(fetcher, container, filter, database);
}

bool LoadMetadataRelationsMSSQLCompact(TvxBaseSQLContext* context, TCustomConnection* connection,
                                       TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                       const TSQLQualifiedName* database)
{
  // The key column view is joined twice, as ff for the child side and as pf for the side it refers
  // to. Equal positions pair the columns: a key of two columns gives two rows, where matching the
  // constraint names alone would give four.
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

// The columns of one object, with its keys and descriptions; the names go in as
// parameters. serverVersion is the grammar level of the provider (9 and up: the
// catalog views; below: the system tables).
void LoadFieldsForObjectMSSQL(TvxBaseSQLContext* context, TCustomConnection* connection,
                              TvxMetadataObject* object, int serverVersion)
{
  // Without a database the objects are the current database's: no prefix (a lone
  // period would be no name).
  const QString database = object->DatabaseStr();
  const QString prefix = database.isEmpty() ? QString() : database + QLatin1Char('.');
  QString sql;
  if (serverVersion >= 9) {
    // max_length counts bytes, and the two national types take two per character: nvarchar(50) is
    // stored as 100 and reported as 50. The value -1 marks the max types and is left alone, since
    // halving it would give 0. The arg call at the end binds to the last literal only, which is
    // why the subquery in the first part gets its prefix by concatenation.
    sql =
        QStringLiteral("SELECT cast(clmns.name as varchar(255)) AS [Name], CAST(ISNULL(cik.index_column_id, "
                       "0) AS bit) AS "
                       "[InPrimaryKey], CAST(ISNULL((select TOP 1 1 from ") +
        prefix +
        QStringLiteral("sys.foreign_key_columns AS colfk where colfk.parent_column_id = clmns.column_id and "
                       "colfk.parent_object_id = clmns.object_id), 0) AS bit) AS [IsForeignKey], "
                       "cast(usrt.name as varchar(255)) AS [DataType], "
                       "ISNULL(baset.name, N'') AS [SystemType], "
                       "CAST(CASE WHEN baset.name IN (N'nchar', N'nvarchar') AND clmns.max_length <> -1 THEN "
                       "clmns.max_length/2 ELSE clmns.max_length END AS int) AS [Length], "
                       "CAST(clmns.precision AS int) AS [NumericPrecision], "
                       "CAST(clmns.scale AS int) AS [NumericScale], "
                       "clmns.is_nullable AS [Nullable], "
                       "clmns.is_computed AS [Computed], "
                       "CAST(xp.[value] as nvarchar(4000)) as [Description] ") +
        QStringLiteral(
            "FROM %1sys.objects AS tbl "
            "INNER JOIN %1sys.all_columns AS clmns ON clmns.object_id=tbl.object_id "
            "LEFT OUTER JOIN %1sys.indexes AS ik ON ik.object_id = clmns.object_id and "
            "1=ik.is_primary_key "
            "LEFT OUTER JOIN %1sys.index_columns AS cik ON cik.index_id = ik.index_id and "
            "cik.column_id = clmns.column_id and cik.object_id = clmns.object_id and 0 = "
            "cik.is_included_column "
            "LEFT OUTER JOIN %1sys.types AS usrt ON usrt.user_type_id = clmns.user_type_id "
            "LEFT OUTER JOIN %1sys.types AS baset ON baset.user_type_id = clmns.system_type_id and "
            "baset.user_type_id = baset.system_type_id "
            "LEFT OUTER JOIN %1sys.extended_properties AS xp ON tbl.object_id=xp.major_id and "
            "clmns.column_id=xp.minor_id and xp.name='MS_Description' "
            "WHERE "
            "(tbl.name=:ObjectName and SCHEMA_NAME(tbl.schema_id)=:ObjectSchema) "
            "ORDER BY clmns.column_id ASC")
            .arg(prefix);
  } else {
    // The same aliases as in the newer statement let one fetcher setup serve both; the description
    // is a fixed null that keeps its column present. For character and binary types prec holds the
    // declared length, so nvarchar(50) gives 50 although its length in bytes is 100.
    sql =
        QStringLiteral(
            "SELECT cast(clmns.name as varchar(255)) AS [Name], CAST(ISNULL(cik.colid, 0) AS bit) AS "
            "[InPrimaryKey], CAST(ISNULL((select top 1 1 from dbo.sysforeignkeys AS colfk where colfk.fkey = "
            "clmns.colid and colfk.fkeyid = clmns.id), 0) AS bit) AS [IsForeignKey], cast(usrt.name as "
            "varchar(255)) AS [DataType], ISNULL(baset.name, N'') AS [SystemType], CAST(CASE WHEN baset.name "
            "IN (N'char', N'varchar', N'binary', N'varbinary', N'nchar', N'nvarchar') THEN clmns.prec ELSE "
            "clmns.length END AS int) AS [Length], CAST(clmns.xprec AS int) AS [NumericPrecision], "
            "CAST(clmns.xscale AS int) AS [NumericScale], CAST(clmns.isnullable AS bit) AS [Nullable], "
            "CAST(clmns.iscomputed AS bit) AS [Computed], Null as [Description] ") +
        QStringLiteral(
            "FROM %1dbo.sysobjects AS tbl "
            "INNER JOIN %1dbo.sysusers AS stbl ON stbl.uid = tbl.uid "
            "INNER JOIN %1dbo.syscolumns AS clmns ON clmns.id=tbl.id "
            "LEFT OUTER JOIN %1dbo.sysindexes AS ik ON ik.id = clmns.id and 0 != ik.status & 0x0800 "
            "LEFT OUTER JOIN %1dbo.sysindexkeys AS cik ON cik.indid = ik.indid and cik.colid = "
            "clmns.colid and cik.id = clmns.id "
            "LEFT OUTER JOIN %1dbo.systypes AS usrt ON usrt.xusertype = clmns.xusertype "
            "LEFT OUTER JOIN %1dbo.systypes AS baset ON baset.xusertype = clmns.xtype and "
            "baset.xusertype = baset.xtype "
            "WHERE ((tbl.type='U' or tbl.type='S'))and(tbl.name=:ObjectName and "
            "stbl.name=:ObjectSchema) "
            "ORDER BY CAST(clmns.colid AS int) ASC")
            .arg(prefix);
  }
  TvxMetadataFieldsFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(sql);
  // This is a reference to the fetcher's own parameters, so both have to be added before
  // LoadFields runs the statement.
  TParams& params = fetcher.Params();
  // Bound as wide text because names on this server are Unicode, and unquoted because the
  // catalogue stores them without brackets.
  params.CreateParam(TFieldType::ftWideString, QStringLiteral("ObjectName"), TParamType::ptInput)
      .SetAsString(object->NameStrNotQuoted());
  // The schema has to match too: dbo.Orders and sales.Orders may exist side by side, and the name
  // alone would mix their columns.
  params.CreateParam(TFieldType::ftWideString, QStringLiteral("ObjectSchema"), TParamType::ptInput)
      .SetAsString(object->SchemaStrNotQuoted());
  fetcher.NameFieldName = QStringLiteral("Name");
  // The declared type is used, so for a column of an alias type this is the name of the alias and
  // not of the built-in type beneath it.
  fetcher.TypeFieldName = QStringLiteral("DataType");
  fetcher.SizeFieldName = QStringLiteral("Length");
  fetcher.PrecisionFieldName = QStringLiteral("NumericPrecision");
  fetcher.ScaleFieldName = QStringLiteral("NumericScale");
  fetcher.NullableFieldName = QStringLiteral("Nullable");
  fetcher.NullableTrueValue = 1;
  fetcher.PrimaryKeyFieldName = QStringLiteral("InPrimaryKey");
  // The statements cast the column's place in the key to a bit. A second key column has the number
  // 2, which becomes 1, and a column outside the key has null, which ISNULL turns into 0, so
  // comparing with 1 covers keys of any width.
  fetcher.PrimaryKeyTrueValue = 1;
  fetcher.ReadOnlyFieldName = QStringLiteral("Computed");
  // A computed column cannot be assigned to, so it is reported as read-only.
  fetcher.ReadOnlyTrueValue = 1;
  fetcher.LongDescriptionFieldName = QStringLiteral("Description");
  fetcher.LoadFields(object->Fields());
}

// Compact: INFORMATION_SCHEMA.COLUMNS. The table name goes in as a parameter rather
// than pasted between apostrophes, so a name holding one reads its own columns.
void LoadFieldsForObjectMSSQLCompact(TvxBaseSQLContext* context, TCustomConnection* connection,
                                     TvxMetadataObject* object, int)
{
  // The unnamed last argument is a version that plays no part here, as there is a single statement
  // for Compact.
  TvxMetadataFieldsFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(QStringLiteral(
      "select c.TABLE_NAME, c.COLUMN_NAME, c.DATA_TYPE, c.CHARACTER_MAXIMUM_LENGTH, c.NUMERIC_PRECISION, "
      "c.IS_NULLABLE, c.COLUMN_DEFAULT from INFORMATION_SCHEMA.COLUMNS c where c.TABLE_NAME=:TableName "));
  fetcher.Params()
      .CreateParam(TFieldType::ftWideString, QStringLiteral("TableName"), TParamType::ptInput)
      .SetAsString(object->NameStrNotQuoted());
  fetcher.NameFieldName = QStringLiteral("COLUMN_NAME");
  fetcher.TypeFieldName = QStringLiteral("DATA_TYPE");
  // Null for types without a character length, such as int.
  fetcher.SizeFieldName = QStringLiteral("CHARACTER_MAXIMUM_LENGTH");
  fetcher.PrecisionFieldName = QStringLiteral("NUMERIC_PRECISION");
  fetcher.DefaultValueFieldName = QStringLiteral("COLUMN_DEFAULT");
  fetcher.NullableFieldName = QStringLiteral("IS_NULLABLE");
  // This view answers with the texts YES and NO, unlike the bit column of the full server, so the
  // not-null case is recognised by its text.
  fetcher.NullableFalseValue = QStringLiteral("NO");
  fetcher.LoadFields(object->Fields());
}

// Both quote names in brackets.
constexpr TvxServerTraits MSSQLTraits{.QuoteBegin = u'[', .QuoteEnd = u']'};

} // namespace

const TvxServerCatalogue& MSSQLCatalogue()
{
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference. No loader for procedure parameters is given, and that entry keeps its default.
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
      .LoadFieldsForObject = LoadFieldsForObjectMSSQL,
  };
  return catalogue;
}

const TvxServerCatalogue& MSSQLCompactCatalogue()
{
  // Compact shares the bracket quotes but sets nothing for the version, the default names or the
  // lists of databases and schemas.
  static const TvxServerCatalogue catalogue{
      .Traits = MSSQLTraits,
      .IsSupportConnectedServer = IsConnectedServerIsMSSQLCompact,
      .LoadMetadataObjects = LoadMetadataObjectsMSSQLCompact,
      .LoadMetadataRelations = LoadMetadataRelationsMSSQLCompact,
      .LoadFieldsForObject = LoadFieldsForObjectMSSQLCompact,
  };
  return catalogue;
}

} // namespace vx
