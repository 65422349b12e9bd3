/*
 * Reads the default database, the schemas, the objects, the foreign keys and the fields of a
 * Netezza server from its system views, and hands the functions that do so to the caller as one
 * constant table. The schema, object and relation loaders first ask CanRunCatalogueSQL, then turn
 * the optional database name into its two spellings, build the SQL from them and tell a fetcher
 * which result columns to read. Fields are loaded for one object at a time in two passes, columns
 * before keys. Nothing is remembered between calls.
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

// The database as compared in the catalogue views (the current one, or the name as a
// string literal) and as the server writes it in front of a view (empty for the
// current one).
struct TNetezzaDatabase {
  // A bare SQL expression, not a literal: the server evaluates it, so a comparison with it selects
  // the rows of the database the session is in.
  QString Catalog = QStringLiteral("current_catalog");
  QString Server;
};

// Fills both spellings together or leaves both at their defaults, so Server is empty when Catalog
// is current_catalog. A plain name SALES gives the literal 'SALES' for comparing and SALES for
// writing in front of a view.
TNetezzaDatabase NetezzaDatabase(const TSQLQualifiedName* database)
{
  TNetezzaDatabase result;
  if (!TSQLQualifiedName::IsEmptyName(database)) {
    auto* name = const_cast<TSQLQualifiedName*>(database);
    result.Catalog = CatalogueStringLiteral(name->GetQualifiedNameWithoutQuotes());
    result.Server = name->GetQualifiedNameForServer();
  }
  return result;
}

// The two dots leave out the schema between database and view: SALES becomes "SALES..", which
// gives "SALES.._v_odbc_tables3". For the current database the result is empty, so the view name
// stands alone, with no stray dots in front of it.
QString NetezzaPrefix(const TNetezzaDatabase& database)
{
  return database.Server.isEmpty() ? QString() : database.Server + QStringLiteral("..");
}

TvxSyntaxSupportConectedServer IsConnectedServerIsNetezza(TvxBaseMetadataProvider* provider,
                                                          TCustomConnection* connection)
{
  // No check of the returned rows is passed along, so the statement itself has to tell this server
  // from others.
  return ProbeConnectedServer(provider, connection,
                              QStringLiteral("select cast(version() as char(10)), current_useroid as t"));
}

std::unique_ptr<TSQLQualifiedName> GetDefaultDatabaseNameNetezza(TvxBaseSQLContext* context,
                                                                 TCustomConnection* connection)
{
  return ReadDefaultDatabaseName(context, connection,
                                 QStringLiteral("select cast(current_catalog as varchar(255))"), true);
}

// Reads the provider's own connection: the current schema is a setting of its session.
bool GetDefaultSchemaNamesNetezza(TvxBaseSQLContext* context, TCustomConnection*,
                                  TSQLIdentifiersCollection* names)
{
  TvxBaseMetadataProvider* provider = context->MetadataProvider();
  if (!CanRunCatalogueSQL(provider))
    return false;
  const std::optional<QString> path = ReadCatalogueValue(
      provider, provider->GetConnection(), QStringLiteral("select cast(current_schema as varchar(255))"));
  if (!path)
    return false;
  // The value may hold several schemas separated by semicolons, and each becomes a name of its own
  // in the order given. "ADMIN; SALES" adds ADMIN and SALES, the blank after the semicolon being
  // trimmed.
  for (const QString& part : path->split(u';'))
    names->Add()->SetToken(part.trimmed());
  return true;
}

// The result depends on the first query alone. The second only adds to the list and its outcome is
// ignored, so a failure there does not discard the schemas already found.
bool GetSchemasListNetezza(TvxBaseSQLContext* context, TCustomConnection* connection,
                           TSQLIdentifiersCollection* schemas, const TSQLQualifiedName* database)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()))
    return false;
  const TNetezzaDatabase names = NetezzaDatabase(database);
  if (!LoadSchemasBySQL(context, connection,
                        QStringLiteral("select schema as schema_name from %1.._v_schema where database=%2")
                            .arg(names.Server, names.Catalog),
                        QStringLiteral("schema_name"), schemas))
    return false;
  // The database's default schema, which the schema view may leave out.
  LoadSchemasBySQL(
      context, connection,
      QStringLiteral("select defschema as schema_name from _v_database where database=%1").arg(names.Catalog),
      QStringLiteral("schema_name"), schemas);
  return true;
}

// One query returns tables and views alike, and TABLE_TYPE tells them apart. The SQL text carries
// no filter condition, so the query covers the whole database and the narrowing is left to the
// filter given to the fetcher and to RunCatalogueLoad.
bool LoadMetadataObjectsNetezza(TvxBaseSQLContext* context, TCustomConnection* connection,
                                TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                const TSQLQualifiedName* database)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()))
    return false;
  const TNetezzaDatabase names = NetezzaDatabase(database);
  TvxMetadataObjectFetcherFromDader fetcher(context, connection);
  // Both markers are filled in one pass, so a "%2" inside a database name would not be taken for a
  // marker.
  fetcher.SetSQL(QStringLiteral("select * from %1_v_odbc_tables3 where table_cat=%2")
                     .arg(NetezzaPrefix(names), names.Catalog));
  fetcher.SetFilter(filter);
  fetcher.SchemaFieldName = QStringLiteral("TABLE_SCHEM");
  fetcher.NameFieldName = QStringLiteral("TABLE_NAME");
  fetcher.TypeFieldName = QStringLiteral("TABLE_TYPE");
  fetcher.TableTypeValue = QStringLiteral("TABLE");
  // Management tables and views count as system objects: both spellings map to the system kind,
  // here and in the view values below.
  fetcher.SystemTableTypeValue =
      QVariantList{QStringLiteral("SYSTEM TABLE"), QStringLiteral("MANAGEMENT TABLE")};
  fetcher.ViewTypeValue = QStringLiteral("VIEW");
  fetcher.SystemViewTypeValue =
      QVariantList{QStringLiteral("SYSTEM VIEW"), QStringLiteral("MANAGEMENT VIEW")};
  fetcher.SetMetadataObjectClass(MetadataObjectClassOf<TvxMetadataTable>);
  fetcher.LongDescriptionFieldName = QStringLiteral("DESCRIPTION");
  return RunCatalogueLoad(fetcher, container, filter, database);
}

// Keys are chosen by the database of the referencing table. A key is therefore found when its
// child table lies in the requested database, and the referenced side is read from the row, with
// its own database column.
bool LoadMetadataRelationsNetezza(TvxBaseSQLContext* context, TCustomConnection* connection,
                                  TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                  const TSQLQualifiedName* database)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()))
    return false;
  const TNetezzaDatabase names = NetezzaDatabase(database);
  TvxMetadataRelationsFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(QStringLiteral("select * from %1_v_odbc_foreignkeys3 where fktable_cat=%2")
                     .arg(NetezzaPrefix(names), names.Catalog));
  fetcher.PrimaryDatabaseFieldName = QStringLiteral("PKTABLE_CAT");
  fetcher.PrimarySchemaFieldName = QStringLiteral("PKTABLE_SCHEM");
  fetcher.PrimaryNameFieldName = QStringLiteral("PKTABLE_NAME");
  fetcher.PrimaryFieldsFieldName = QStringLiteral("PKCOLUMN_NAME");
  fetcher.ChildDatabaseFieldName = QStringLiteral("FKTABLE_CAT");
  fetcher.ChildSchemaFieldName = QStringLiteral("FKTABLE_SCHEM");
  fetcher.ChildNameFieldName = QStringLiteral("FKTABLE_NAME");
  fetcher.ChildFieldsFieldName = QStringLiteral("FKCOLUMN_NAME");
  // Gives each column's place within its key, so that the column pairs of a key made of several
  // columns can be kept in order.
  fetcher.OrdinalFieldName = QStringLiteral("key_seq");
  return RunCatalogueLoad(fetcher, container, filter, database);
}

// The columns, then the key columns (every column the keys view lists is a key); fields
// the first query loaded stay when the second fails.
void LoadFieldsForObjectNetezza(TvxBaseSQLContext* context, TCustomConnection* connection,
                                TvxMetadataObject* object, int)
{
  {
    // The block ends this fetcher, and with it the first statement, before the one for the keys is
    // built.
    TvxMetadataFieldsFetcherFromDader fetcher(context, connection);
    fetcher.SetSQL(NetezzaFieldsSQL(QStringLiteral("_v_odbc_columns3"), object));
    fetcher.NameFieldName = QStringLiteral("COLUMN_NAME");
    fetcher.TypeFieldName = QStringLiteral("TYPE_NAME");
    fetcher.SizeFieldName = QStringLiteral("COLUMN_SIZE");
    fetcher.PrecisionFieldName = QStringLiteral("NUM_PREC_RADIX");
    fetcher.ScaleFieldName = QStringLiteral("DECIMAL_DIGITS");
    fetcher.NullableFieldName = QStringLiteral("NULLABLE");
    // A NULLABLE of 1 marks a column that accepts nulls.
    fetcher.NullableTrueValue = 1;
    fetcher.LongDescriptionFieldName = QStringLiteral("REMARKS");
    fetcher.LoadFields(object->Fields());
  }
  TvxMetadataFieldsFetcherFromDader keys(context, connection);
  keys.SetSQL(NetezzaFieldsSQL(QStringLiteral("_v_odbc_primarykeys3"), object));
  keys.NameFieldName = QStringLiteral("COLUMN_NAME");
  keys.PrimaryKeyFieldName = QStringLiteral("COLUMN_NAME");
  // The key flag is read from the column name itself. Its false value is a null string, which the
  // name in a listed row does not equal, so being listed is enough to be a key.
  keys.PrimaryKeyFalseValue = QVariant(QMetaType::fromType<QString>());
  // Must follow the first pass, since it is given the same Fields() collection, which by then
  // holds the columns.
  keys.LoadFields(object->Fields());
}

} // namespace

// Builds the query for one object's rows in the given view. The database in front of the view is
// written as DatabaseStr() spells it, while the compared values are unquoted names turned into
// string literals. Table ORDERS of schema ADMIN in database SALES gives "select * from
// SALES.._v_odbc_columns3 where table_cat='SALES' and table_schem='ADMIN' and
// table_name='ORDERS'". Expects database, schema and name to be filled in, as none of them is
// tested.
QString NetezzaFieldsSQL(const QString& view, const TvxMetadataObject* object)
{
  return QStringLiteral("select * from ") + object->DatabaseStr() + QStringLiteral("..") + view +
         QStringLiteral(" where table_cat=") + CatalogueStringLiteral(object->DatabaseStrNotQuoted()) +
         QStringLiteral(" and table_schem=") + CatalogueStringLiteral(object->SchemaStrNotQuoted()) +
         QStringLiteral(" and table_name=") + CatalogueStringLiteral(object->NameStrNotQuoted());
}

const TvxServerCatalogue& NetezzaCatalogue()
{
  // Built once, on the first call, and kept until the program ends, so callers may hold the
  // reference. The designated entries must stay in the order in which the struct declares its
  // members.
  static const TvxServerCatalogue catalogue{
      .IsSupportConnectedServer = IsConnectedServerIsNetezza,
      .GetDefaultDatabaseName = GetDefaultDatabaseNameNetezza,
      .GetDefaultSchemaNames = GetDefaultSchemaNamesNetezza,
      .GetSchemasList = GetSchemasListNetezza,
      .LoadMetadataObjects = LoadMetadataObjectsNetezza,
      .LoadMetadataRelations = LoadMetadataRelationsNetezza,
      .LoadFieldsForObject = LoadFieldsForObjectNetezza,
  };
  return catalogue;
}

} // namespace vx
