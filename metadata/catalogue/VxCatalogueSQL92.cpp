/*
 * Reads tables, views, columns and foreign keys from the standard INFORMATION_SCHEMA views, for
 * servers that offer them. SQL92Prefix compares the requested database with the connected one and
 * gives the text to put before the view names, so that another database's views can be read. That
 * prefix becomes part of the statement, while catalogue, schema and table names used in conditions
 * are bound as parameters. SQL92Catalogue() hands out the loaders; SQL92RelationsStatement and
 * SQL92FieldsSQL give the bare statements to other code.
 */
#include "metadata/catalogue/VxServerCatalogues.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/utils/VxHelpers.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataFieldsFetcher.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataRelationsFetcher.h"
#include "metadata/catalogue/VxCatalogueRun.h"
#include "metadata/db/TParam.h"
#include "metadata/db/TDataSet.h"

namespace vx {

namespace {

// Declared ahead because SQL92Prefix calls it before its definition.
std::unique_ptr<TSQLQualifiedName> GetDefaultDatabaseNameSQL92(TvxBaseSQLContext* context,
                                                               TCustomConnection* connection);

// The key column is the key's column name, and null outside the primary key.
class TvxInformationSchemaFieldsFetcher : public TvxMetadataFieldsFetcherFromDader {
public:
  using TvxMetadataFieldsFetcherFromDader::TvxMetadataFieldsFetcherFromDader;

protected:
  // The value is a name, not a flag, so only its presence counts: for a key column "id" the row
  // holds "id", for a column outside the key the outer join leaves null.
  bool CalcIsPrimaryKey() override { return !IsNull(GetPrimary()); }
};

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
  // The statement names the column itself, so a server whose view lacks REFERENCED_TABLE_NAME
  // cannot answer it. The condition is then left out, as it would make the main statement fail in
  // the same way. The same prefix is used so that the views tested are those that will be read.
  return ReadCatalogueValue(context->MetadataProvider(), connection,
                            QStringLiteral("select count(REFERENCED_TABLE_NAME) from ") + prefix +
                                QStringLiteral("INFORMATION_SCHEMA.REFERENTIAL_CONSTRAINTS"))
             ? QStringLiteral(
                   " and (rc.REFERENCED_TABLE_NAME=pf.TABLE_NAME)and (rc.TABLE_NAME=ff.TABLE_NAME)")
             : QString();
}

// catalog, when given, is set to the database's name when the views of another
// database are read, to be bound as :TABLE_CATALOG (never pasted into the text).
QString SQL92Prefix(TvxBaseSQLContext* context, TCustomConnection* connection,
                    const TSQLQualifiedName* database, QString* catalog)
{
  // This sends a statement of its own on each call, so callers that need the prefix more than once
  // should keep it.
  const std::unique_ptr<TSQLQualifiedName> defaultDatabase = GetDefaultDatabaseNameSQL92(context, connection);
  const QString prefix = CatalogueDatabasePrefix(context, database, defaultDatabase.get());
  // With an empty prefix *catalog stays null, which SQL92CatalogCondition takes to mean no
  // condition. Callers that want only the prefix pass a null pointer.
  if (catalog && !prefix.isEmpty())
    *catalog = const_cast<TSQLQualifiedName*>(database)->GetQualifiedNameWithoutQuotes();
  return prefix;
}

// The condition on the catalog SQL92Prefix gave, with its parameter bound.
QString SQL92CatalogCondition(const QString& catalog, TParams& params)
{
  // Tests for null, not for empty: a string that was set, even to nothing, still adds the
  // condition.
  if (catalog.isNull())
    return QString();
  // Text and parameter are made in the same place, so neither can appear without the other.
  params.CreateParam(TFieldType::ftString, QStringLiteral("TABLE_CATALOG"), TParamType::ptInput)
      .SetAsString(catalog);
  // Brings its own "where", so it must directly follow the view's name in a statement that has no
  // other condition.
  return QStringLiteral(" where TABLE_CATALOG=:TABLE_CATALOG");
}

// A statement on information_schema.tables is the whole test; no function to judge the rows is
// given.
TvxSyntaxSupportConectedServer IsConnectedServerIsSQL92(TvxBaseMetadataProvider* provider,
                                                        TCustomConnection* connection)
{
  return ProbeConnectedServer(provider, connection,
                              QStringLiteral("select 1 from information_schema.tables"));
}

// The view has a row for each table, all repeating the catalogue name; distinct folds them
// together. A database without visible tables yields no row, and so no name to read.
std::unique_ptr<TSQLQualifiedName> GetDefaultDatabaseNameSQL92(TvxBaseSQLContext* context,
                                                               TCustomConnection* connection)
{
  return ReadDefaultDatabaseName(context, connection,
                                 QStringLiteral("select distinct cast(table_catalog as varchar(255)) as "
                                                "CATALOG_NAME from information_schema.tables"),
                                 // exact, as the catalogue rows name it
                                 true);
}

// Loads tables first and views second, with a statement for each. The outcome of the tables part
// alone decides the result.
bool LoadMetadataObjectsSQL92(TvxBaseSQLContext* context, TCustomConnection* connection,
                              TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                              const TSQLQualifiedName* database)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()))
    return false;
  QString catalog;
  // Worked out once for both statements, so that tables and views come from the same database.
  const QString prefix = SQL92Prefix(context, connection, database, &catalog);
  {
    // The inner block ends the tables fetcher before the views fetcher is created, so the two
    // never exist side by side.
    TvxMetadataObjectFetcherFromDader tables(context, connection);
    // SQL92CatalogCondition runs while this argument is being built, so :TABLE_CATALOG is created
    // before SetSQL is entered. SetSQL must not drop parameters that already exist. The same holds
    // for the views statement below.
    tables.SetSQL(
        QStringLiteral("select cast(table_schema as varchar(255)) as TABLE_SCHEMA, cast(table_name as "
                       "varchar(255)) as TABLE_NAME, cast(table_type as varchar(255)) as TABLE_TYPE "
                       "from ") +
        prefix + QStringLiteral("information_schema.tables") +
        SQL92CatalogCondition(catalog, tables.Params()));
    tables.SetFilter(filter);
    tables.SchemaFieldName = QStringLiteral("TABLE_SCHEMA");
    tables.NameFieldName = QStringLiteral("TABLE_NAME");
    tables.TypeFieldName = QStringLiteral("TABLE_TYPE");
    // Servers differ in what they call an ordinary table, hence two values. Views are listed here
    // too, with the type VIEW, which matches none of the values set; they are read from their own
    // view below.
    tables.TableTypeValue = QVariantList{QStringLiteral("TABLE"), QStringLiteral("BASE TABLE")};
    tables.SystemTableTypeValue = QStringLiteral("SYSTEM TABLE");
    if (!RunCatalogueLoad(tables, container, filter, database))
      return false;
  }
  TvxMetadataObjectFetcherFromDader views(context, connection);
  views.SetSQL(QStringLiteral("select cast(table_schema as varchar(255)) as TABLE_SCHEMA, cast(table_name as "
                              "varchar(255)) as TABLE_NAME from ") +
               prefix + QStringLiteral("information_schema.views") +
               SQL92CatalogCondition(catalog, views.Params()));
  views.SetFilter(filter);
  views.SchemaFieldName = QStringLiteral("TABLE_SCHEMA");
  views.NameFieldName = QStringLiteral("TABLE_NAME");
  // This statement has no type column, so the class set here is what makes its rows views.
  views.SetMetadataObjectClass(MetadataObjectClassOf<TvxMetadataView>);
  // The result is ignored on purpose of keeping what is there: the tables are already in the
  // container, so a server that cannot list its views still counts as loaded.
  RunCatalogueLoad(views, container, filter, database);
  return true;
}

bool LoadMetadataRelationsSQL92(TvxBaseSQLContext* context, TCustomConnection* connection,
                                TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                const TSQLQualifiedName* database)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()))
    return false;
  // No catalogue name is asked for, since the relations statement has no :TABLE_CATALOG parameter.
  const QString prefix = SQL92Prefix(context, connection, database, nullptr);
  TvxMetadataRelationsFetcherFromDader fetcher(context, connection);
  // The two-argument arg() fills %1, which occurs three times, and %2 in a single pass. Two
  // chained calls would differ: a "%2" inside a database name would be replaced as well.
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

// Loads the columns of one object. The database plays two parts here: as a condition on
// TABLE_CATALOG whenever the object has one, and as a prefix only when it is not the connected
// one.
void LoadFieldsForObjectSQL92(TvxBaseSQLContext* context, TCustomConnection* connection,
                              TvxMetadataObject* object, int)
{
  TSQLQualifiedName* database = object->Database();
  // Decides both the extra condition in SQL92FieldsSQL and the binding of its parameter, so the
  // two always go together.
  const bool withDatabase = !TSQLQualifiedName::IsEmptyName(database);
  // Objects of the connected database carry its catalogue name, which not every server
  // takes as a prefix: only another database is reached through one.
  const TvxMetadataContainer* container = object->MetadataContainer();
  // SQL92FieldsSQL adds the dot itself, so the name is asked for here without one; the prefix from
  // SQL92Prefix is put straight before the view name instead. An object outside any container has
  // no default database to compare with.
  const QString prefix = CatalogueDatabasePrefix(
      context, database, container ? container->DefaultDatabaseName() : nullptr, QString());
  TvxInformationSchemaFieldsFetcher fetcher(context, connection);
  fetcher.SetSQL(SQL92FieldsSQL(prefix, withDatabase));
  TParams& params = fetcher.Params();
  if (withDatabase)
    params.CreateParam(TFieldType::ftString, QStringLiteral("TABLE_CATALOG"), TParamType::ptInput)
        .SetAsString(database->GetQualifiedNameWithoutQuotes());
  // Schema and name are bound in every case, because the statement always holds both conditions.
  params.CreateParam(TFieldType::ftString, QStringLiteral("TABLE_SCHEMA"), TParamType::ptInput)
      .SetAsString(object->SchemaStrNotQuoted());
  params.CreateParam(TFieldType::ftString, QStringLiteral("TABLE_NAME"), TParamType::ptInput)
      .SetAsString(object->NameStrNotQuoted());
  fetcher.NameFieldName = QStringLiteral("COLUMN_NAME");
  fetcher.TypeFieldName = QStringLiteral("DATA_TYPE");
  fetcher.SizeFieldName = QStringLiteral("CHARACTER_MAXIMUM_LENGTH");
  fetcher.PrecisionFieldName = QStringLiteral("NUMERIC_PRECISION");
  fetcher.DefaultValueFieldName = QStringLiteral("COLUMN_DEFAULT");
  fetcher.NullableFieldName = QStringLiteral("IS_NULLABLE");
  // IS_NULLABLE holds the words YES and NO rather than a number, so the value that means "not
  // nullable" has to be given.
  fetcher.NullableFalseValue = QStringLiteral("NO");
  // Holds a column name or null; CalcIsPrimaryKey above turns that into the flag.
  fetcher.PrimaryKeyFieldName = QStringLiteral("PRIMARY_KEY");
  fetcher.LoadFields(object->Fields());
}

} // namespace

// Gives the text LoadMetadataRelationsSQL92 uses, for a caller with its own fetcher. Building it
// already sends statements, for the default database and for the referenced-table test, so the
// caller should first make sure that catalogue SQL can be run.
QString SQL92RelationsStatement(TvxBaseSQLContext* context, TCustomConnection* connection,
                                const TSQLQualifiedName* database)
{
  const QString prefix = SQL92Prefix(context, connection, database, nullptr);
  return SQL92RelationsSQL.arg(prefix, ReferencedTableCondition(context, connection, prefix));
}

// quotedDatabase goes into the text as it is, so it must come quoted where the server needs that.
// For sales the views are read as sales.INFORMATION_SCHEMA.COLUMNS and so on; empty gives no
// prefix and no dot.
QString SQL92FieldsSQL(const QString& quotedDatabase, bool withCatalog)
{
  const QString p = quotedDatabase.isEmpty() ? QString() : quotedDatabase + QLatin1Char('.');
  // The parentheses join constraints and key columns first, and the left join then adds the result
  // to the columns. The test for PRIMARY KEY belongs inside that join: in the where clause it
  // would drop the columns outside the key, and every column of a table without one.
  QString sql =
      QStringLiteral("select c.TABLE_CATALOG, c.TABLE_SCHEMA, c.TABLE_NAME, c.COLUMN_NAME, c.DATA_TYPE, "
                     "c.CHARACTER_MAXIMUM_LENGTH, c.NUMERIC_PRECISION, c.IS_NULLABLE, c.COLUMN_DEFAULT, "
                     "ccu.COLUMN_NAME as PRIMARY_KEY from ") +
      p + QStringLiteral("INFORMATION_SCHEMA.COLUMNS c left join (") + p +
      QStringLiteral("INFORMATION_SCHEMA.TABLE_CONSTRAINTS tc inner join  ") + p +
      // KEY_COLUMN_USAGE, not CONSTRAINT_COLUMN_USAGE, which some servers lack; and joined on
      // the table too, for servers that name every primary key alike.
      QStringLiteral(
          "INFORMATION_SCHEMA.KEY_COLUMN_USAGE ccu on "
          "\tccu.CONSTRAINT_NAME=tc.CONSTRAINT_NAME and ccu.CONSTRAINT_SCHEMA=tc.CONSTRAINT_SCHEMA and "
          "\tccu.CONSTRAINT_CATALOG=tc.CONSTRAINT_CATALOG and ccu.TABLE_SCHEMA=tc.TABLE_SCHEMA and "
          "ccu.TABLE_NAME=tc.TABLE_NAME and tc.CONSTRAINT_TYPE='PRIMARY KEY') on "
          "c.TABLE_NAME=tc.TABLE_NAME and c.TABLE_SCHEMA=tc.TABLE_SCHEMA and "
          "c.TABLE_CATALOG=tc.CONSTRAINT_CATALOG and c.COLUMN_NAME=ccu.COLUMN_NAME where ");
  // The caller must bind :TABLE_CATALOG exactly when withCatalog is true.
  if (withCatalog)
    sql += QStringLiteral("c.TABLE_CATALOG=:TABLE_CATALOG and ");
  // Ordered by position, so the fields come in the order of the table's definition.
  sql +=
      QStringLiteral("c.TABLE_SCHEMA=:TABLE_SCHEMA and c.TABLE_NAME=:TABLE_NAME order by c.ORDINAL_POSITION");
  return sql;
}

const TvxServerCatalogue& SQL92Catalogue()
{
  // Created on the first call and kept until the program ends. Entries not named, such as Traits
  // and GetSchemasList, keep the struct's defaults; those that are named must stay in declaration
  // order.
  static const TvxServerCatalogue catalogue{
      .IsSupportConnectedServer = IsConnectedServerIsSQL92,
      .GetDefaultDatabaseName = GetDefaultDatabaseNameSQL92,
      .LoadMetadataObjects = LoadMetadataObjectsSQL92,
      .LoadMetadataRelations = LoadMetadataRelationsSQL92,
      .LoadFieldsForObject = LoadFieldsForObjectSQL92,
  };
  return catalogue;
}

} // namespace vx
