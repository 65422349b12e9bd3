#include "metadata/catalogue/VxServerCatalogues.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/context/TvxBaseSQLContext.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataRelationsFetcher.h"
#include "metadata/catalogue/VxCatalogueRun.h"
#include "metadata/db/TDataSet.h"

namespace vx {

namespace {

// Key columns are paired by their position in the referenced key, and rows are grouped
// by foreign key, so neither a key declared in another column order nor two keys
// between the same tables mix their pairs. %1 adds a condition some servers need.
const QString SQL92RelationsSQL = QStringLiteral(
    "select  cast(pf.TABLE_CATALOG as varchar(255)) as PK_TABLE_DATABASE, cast(pf.TABLE_SCHEMA as "
    "varchar(255)) as PK_SCHEMA_NAME, cast(pf.TABLE_NAME as varchar(255)) as PK_TABLE_NAME, "
    "cast(pf.COLUMN_NAME as varchar(255)) as PK_FIELD_NAME, cast(ff.TABLE_CATALOG as varchar(255)) as "
    "FK_TABLE_DATABASE, cast(ff.TABLE_SCHEMA as varchar(255)) as FK_SCHEMA_NAME, cast(ff.TABLE_NAME as "
    "varchar(255)) as FK_TABLE_NAME, cast(ff.COLUMN_NAME as varchar(255)) as FK_FIELD_NAME, "
    "ff.ORDINAL_POSITION as ORDINAL from %1INFORMATION_SCHEMA.REFERENTIAL_CONSTRAINTS rc, "
    "%1INFORMATION_SCHEMA.KEY_COLUMN_USAGE ff, %1INFORMATION_SCHEMA.KEY_COLUMN_USAGE pf where "
    "(rc.CONSTRAINT_NAME=ff.CONSTRAINT_NAME)and (rc.CONSTRAINT_SCHEMA=ff.CONSTRAINT_SCHEMA)and "
    "(rc.CONSTRAINT_CATALOG=ff.CONSTRAINT_CATALOG)and (rc.UNIQUE_CONSTRAINT_NAME=pf.CONSTRAINT_NAME)and "
    "(rc.UNIQUE_CONSTRAINT_SCHEMA=pf.CONSTRAINT_SCHEMA)and "
    "(rc.UNIQUE_CONSTRAINT_CATALOG=pf.CONSTRAINT_CATALOG)and "
    "(ff.POSITION_IN_UNIQUE_CONSTRAINT=pf.ORDINAL_POSITION)%2 order by pf.TABLE_SCHEMA, pf.TABLE_NAME, "
    "ff.TABLE_SCHEMA, ff.TABLE_NAME, ff.CONSTRAINT_NAME, ff.ORDINAL_POSITION");

// Servers whose unique-constraint names repeat across tables (every primary key is
// "PRIMARY") name the referenced table in the referential constraints; without that
// condition every such key would join.
QString ReferencedTableCondition(TvxBaseSQLContext* context, TCustomConnection* connection,
                                 const QString& prefix)
{
  return ReadCatalogueValue(context->MetadataProvider(), connection,
                            QStringLiteral("select count(REFERENCED_TABLE_NAME) from ") + prefix +
                                QStringLiteral("INFORMATION_SCHEMA.REFERENTIAL_CONSTRAINTS"))
             ? QStringLiteral(
                   " and (rc.REFERENCED_TABLE_NAME=pf.TABLE_NAME)and (rc.TABLE_NAME=ff.TABLE_NAME)")
             : QString();
}

QString SQL92Prefix(TvxBaseSQLContext* context, TCustomConnection* connection,
                    const TSQLQualifiedName* database, QString* condition)
{
  const std::unique_ptr<TSQLQualifiedName> defaultDatabase = GetDefaultDatabaseNameSQL92(context, connection);
  const QString prefix = CatalogueDatabasePrefix(context, database, defaultDatabase.get());
  if (condition && !prefix.isEmpty())
    *condition =
        QStringLiteral(" where TABLE_CATALOG=") +
        CatalogueStringLiteral(const_cast<TSQLQualifiedName*>(database)->GetQualifiedNameWithoutQuotes());
  return prefix;
}

} // namespace

QString SQL92RelationsStatement(TvxBaseSQLContext* context, TCustomConnection* connection,
                                const TSQLQualifiedName* database)
{
  const QString prefix = SQL92Prefix(context, connection, database, nullptr);
  return SQL92RelationsSQL.arg(prefix, ReferencedTableCondition(context, connection, prefix));
}

TvxSyntaxSupportConectedServer IsConnectedServerIsSQL92(TvxBaseMetadataProvider* provider,
                                                        TCustomConnection* connection)
{
  return ProbeConnectedServer(provider, connection,
                              QStringLiteral("select 1 from information_schema.tables"));
}

std::unique_ptr<TSQLQualifiedName> GetDefaultDatabaseNameSQL92(TvxBaseSQLContext* context,
                                                               TCustomConnection* connection)
{
  return ReadDefaultDatabaseName(context, connection,
                                 QStringLiteral("select distinct cast(table_catalog as varchar(255)) as "
                                                "CATALOG_NAME from information_schema.tables"),
                                 // exact, as the catalogue rows name it
                                 true);
}

bool LoadMetadataObjectsSQL92(TvxBaseSQLContext* context, TCustomConnection* connection,
                              TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                              const TSQLQualifiedName* database)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()))
    return false;
  QString condition;
  const QString prefix = SQL92Prefix(context, connection, database, &condition);
  {
    TvxMetadataObjectFetcherFromDader tables(context, connection);
    tables.SetSQL(
        QStringLiteral("select cast(table_schema as varchar(255)) as TABLE_SCHEMA, cast(table_name as "
                       "varchar(255)) as TABLE_NAME, cast(table_type as varchar(255)) as TABLE_TYPE "
                       "from ") +
        prefix + QStringLiteral("information_schema.tables") + condition);
    tables.SetFilter(filter);
    tables.SchemaFieldName = QStringLiteral("TABLE_SCHEMA");
    tables.NameFieldName = QStringLiteral("TABLE_NAME");
    tables.TypeFieldName = QStringLiteral("TABLE_TYPE");
    tables.TableTypeValue = QVariantList{QStringLiteral("TABLE"), QStringLiteral("BASE TABLE")};
    tables.SystemTableTypeValue = QStringLiteral("SYSTEM TABLE");
    if (!RunCatalogueLoad(tables, container, filter, database))
      return false;
  }
  TvxMetadataObjectFetcherFromDader views(context, connection);
  views.SetSQL(QStringLiteral("select cast(table_schema as varchar(255)) as TABLE_SCHEMA, cast(table_name as "
                              "varchar(255)) as TABLE_NAME from ") +
               prefix + QStringLiteral("information_schema.views") + condition);
  views.SetFilter(filter);
  views.SchemaFieldName = QStringLiteral("TABLE_SCHEMA");
  views.NameFieldName = QStringLiteral("TABLE_NAME");
  views.SetMetadataObjectClass(MetadataObjectClassOf<TvxMetadataView>);
  RunCatalogueLoad(views, container, filter, database);
  return true;
}

bool LoadMetadataRelationsSQL92(TvxBaseSQLContext* context, TCustomConnection* connection,
                                TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                const TSQLQualifiedName* database)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()))
    return false;
  const QString prefix = SQL92Prefix(context, connection, database, nullptr);
  TvxMetadataRelationsFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(SQL92RelationsSQL.arg(prefix, ReferencedTableCondition(context, connection, prefix)));
  fetcher.PrimaryDatabaseFieldName = QStringLiteral("PK_TABLE_DATABASE");
  fetcher.PrimarySchemaFieldName = QStringLiteral("PK_SCHEMA_NAME");
  fetcher.PrimaryNameFieldName = QStringLiteral("PK_TABLE_NAME");
  fetcher.PrimaryFieldsFieldName = QStringLiteral("PK_FIELD_NAME");
  fetcher.ChildDatabaseFieldName = QStringLiteral("FK_TABLE_DATABASE");
  fetcher.ChildSchemaFieldName = QStringLiteral("FK_SCHEMA_NAME");
  fetcher.ChildNameFieldName = QStringLiteral("FK_TABLE_NAME");
  fetcher.ChildFieldsFieldName = QStringLiteral("FK_FIELD_NAME");
  fetcher.OrdinalFieldName = QStringLiteral("Ordinal");
  return RunCatalogueLoad(fetcher, container, filter, database);
}

} // namespace vx
