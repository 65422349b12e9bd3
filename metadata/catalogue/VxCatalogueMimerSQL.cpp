/*
 * Reads the catalogue of a Mimer SQL server: tables, views, synonyms, foreign keys and the columns
 * of one object. The functions are reached through the table of pointers that MimerSQLCatalogue
 * hands out, and they share no state of their own. Each loader sets up a fetcher with a statement
 * and the names of its result columns, then runs it, so an alias in the SQL and the field name
 * given to the fetcher must change together. The object and relation loaders report success as a
 * bool, while the column loader fills the object's field list and returns nothing.
 */
#include "metadata/catalogue/VxServerCatalogues.h"

#include "core/context/TvxBaseSQLContext.h"
#include "metadata/TvxMetadataFieldsFetcher.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataRelationsFetcher.h"
#include "metadata/catalogue/VxCatalogueRun.h"
#include "metadata/db/TDataSet.h"

namespace vx {

namespace {

TvxSyntaxSupportConectedServer IsConnectedServerIsMimerSQL(TvxBaseMetadataProvider* provider,
                                                           TCustomConnection* connection)
{
  // The point of the statement is its reference to mimer.tables, a table of Mimer's own system
  // schema; the selected constant carries no information.
  return ProbeConnectedServer(provider, connection, QStringLiteral("select 1 from mimer.tables"));
}

// False when the tables cannot be read, also when synonyms were loaded.
bool LoadMetadataObjectsMimerSQL(TvxBaseSQLContext* context, TCustomConnection* connection,
                                 TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                 const TSQLQualifiedName* database)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()))
    return false;
  bool loaded = false;
  // Without this view loaded stays false, yet the synonyms below are still tried.
  if (context->IsTableExists(connection, QStringLiteral("information_schema.tables"))) {
    TvxMetadataObjectFetcherFromDader tables(context, connection);
    tables.SetSQL(
        QStringLiteral("select cast(table_schema as varchar(255)) as TABLE_SCHEMA, cast(table_name as "
                       "varchar(255)) as TABLE_NAME, cast(table_type as varchar(255)) as TABLE_TYPE from "
                       "information_schema.tables"));
    tables.SetFilter(filter);
    // These names repeat the aliases of the select above, where the casts give all three columns
    // one plain text type.
    tables.SchemaFieldName = QStringLiteral("TABLE_SCHEMA");
    tables.NameFieldName = QStringLiteral("TABLE_NAME");
    tables.TypeFieldName = QStringLiteral("TABLE_TYPE");
    // The two values are what TABLE_TYPE holds for a base table and for a view in the standard
    // information schema.
    tables.TableTypeValue = QStringLiteral("BASE TABLE");
    tables.ViewTypeValue = QStringLiteral("VIEW");
    tables.AddSystemSchemaNames(
        {u"SYSTEM", u"MIMER", u"INFORMATION_SCHEMA", u"INFO_SCHEM", u"FIPS_DOCUMENTATION", u"ODBC"});
    // A failed table load ends the function here, so synonyms are not read after it.
    if (!RunCatalogueLoad(tables, container, filter, database))
      return false;
    loaded = true;
  }
  // Synonyms alone do not make a catalogue: the result stays what the tables gave, so
  // a caller whose tables were not read still falls back.
  if (context->IsTableExists(connection, QStringLiteral("information_schema.ext_synonyms"))) {
    TvxMetadataObjectFetcherFromDader synonyms(context, connection);
    synonyms.SetSQL(QStringLiteral("select * from information_schema.ext_synonyms"));
    synonyms.SetFilter(filter);
    // In this view TABLE_SCHEMA and TABLE_NAME name the target of the synonym, not the object
    // itself as in the query above, so they go to the Referenced fields.
    synonyms.SchemaFieldName = QStringLiteral("SYNONYM_SCHEMA");
    synonyms.NameFieldName = QStringLiteral("SYNONYM_NAME");
    synonyms.ReferencedSchemaFieldName = QStringLiteral("TABLE_SCHEMA");
    synonyms.ReferencedNameFieldName = QStringLiteral("TABLE_NAME");
    // No type column is set for these rows, so the class is fixed for the whole result.
    synonyms.SetMetadataObjectClass(MetadataObjectClassOf<TvxMetadataSynonym>);
    // The result is dropped on purpose: a failed synonym load leaves a successful table load
    // successful.
    RunCatalogueLoad(synonyms, container, filter, database);
  }
  return loaded;
}

bool LoadMetadataRelationsMimerSQL(TvxBaseSQLContext* context, TCustomConnection* connection,
                                   TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                   const TSQLQualifiedName* database)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()))
    return false;
  TvxMetadataRelationsFetcherFromDader fetcher(context, connection);
  // The statement is the shared SQL-92 one, so the field names below have to match the aliases
  // that SQL92RelationsStatement gives its columns.
  fetcher.SetSQL(SQL92RelationsStatement(context, connection, database));
  fetcher.PrimarySchemaFieldName = QStringLiteral("PK_SCHEMA_NAME");
  fetcher.PrimaryNameFieldName = QStringLiteral("PK_TABLE_NAME");
  fetcher.PrimaryFieldsFieldName = QStringLiteral("PK_FIELD_NAME");
  fetcher.ChildSchemaFieldName = QStringLiteral("FK_SCHEMA_NAME");
  fetcher.ChildNameFieldName = QStringLiteral("FK_TABLE_NAME");
  fetcher.ChildFieldsFieldName = QStringLiteral("FK_FIELD_NAME");
  fetcher.OrdinalFieldName = QStringLiteral("Ordinal");
  return RunCatalogueLoad(fetcher, container, filter, database);
}

// Name, type, length, scale and null flag of each column in column order, and whether
// the primary key holds it (the left join found its SEQNO). The database plays no part.
void LoadFieldsForObjectMimerSQL(TvxBaseSQLContext* context, TCustomConnection* connection,
                                 TvxMetadataObject* object, int)
{
  TvxMetadataFieldsFetcherFromDader fetcher(context, connection);
  fetcher.SetTrimSpaces(true);
  // The names go in without their quotes because they are compared with catalogue values as
  // strings, not parsed as identifiers.
  fetcher.SetSQL(MimerSQLFieldsSQL(object->SchemaStrNotQuoted(), object->NameStrNotQuoted()));
  fetcher.NameFieldName = QStringLiteral("COLUMN");
  fetcher.TypeFieldName = QStringLiteral("DATATYPE");
  // For DECIMAL(10,2) the catalogue has LENGTH 10 and SCALE 2, so the scale travels in the
  // precision field and ScaleFieldName is left unset.
  fetcher.SizeFieldName = QStringLiteral("LENGTH");
  fetcher.PrecisionFieldName = QStringLiteral("SCALE");
  fetcher.NullableFieldName = QStringLiteral("NULLABLE");
  fetcher.NullableFalseValue = QStringLiteral("N");
  // The column holds the SEQNO of the key or null, not a fixed word, which is why no
  // PrimaryKeyTrueValue is given.
  fetcher.PrimaryKeyFieldName = QStringLiteral("PRIMARY_KEY");
  fetcher.LoadFields(object->Fields());
}

} // namespace

// Builds the text by joining in both names, each passed through CatalogueStringLiteral, so callers
// hand over raw names and must not quote them first. COLUMN and TABLE are reserved words and need
// their double quotes. The join compares column, table and creator together: without CREATOR, a
// table of the same name in another schema would match as well and could repeat columns or mark
// the wrong ones as key.
QString MimerSQLFieldsSQL(const QString& schema, const QString& name)
{
  return QStringLiteral(
             "select c.\"COLUMN\", c.DATATYPE, c.LENGTH, c.SCALE, c.NULLABLE, pk.SEQNO as PRIMARY_KEY "
             "from MIMER.COLUMNS c left join MIMER.PRIMARY_KEYS pk on c.\"COLUMN\"=pk.\"COLUMN\" and "
             "c.\"TABLE\"=pk.\"TABLE\" and c.CREATOR=pk.CREATOR where c.CREATOR=") +
         CatalogueStringLiteral(schema) + QStringLiteral(" and c.\"TABLE\"=") + CatalogueStringLiteral(name) +
         QStringLiteral(" order by c.COLNO");
}

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Members not listed, such as CalcServerVersion and GetDatabasesList, keep their
// defaults.
const TvxServerCatalogue& MimerSQLCatalogue()
{
  static const TvxServerCatalogue catalogue{
      .IsSupportConnectedServer = IsConnectedServerIsMimerSQL,
      .LoadMetadataObjects = LoadMetadataObjectsMimerSQL,
      .LoadMetadataRelations = LoadMetadataRelationsMimerSQL,
      .LoadFieldsForObject = LoadFieldsForObjectMimerSQL,
  };
  return catalogue;
}

} // namespace vx
