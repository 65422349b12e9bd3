/*
 * Reads an Advantage server's catalogue through its system procedures and gives the reads to the
 * dialect as a table of functions. The loads build one execute procedure statement, name the
 * result columns that hold each value, and leave reading the rows to a fetcher. They return false
 * when the statement cannot run, so the caller can fall back. The fields load returns nothing and
 * runs two procedures in turn, the second adding to the first's result.
 */
#include "metadata/catalogue/VxServerCatalogues.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/context/TvxBaseSQLContext.h"
#include "metadata/TvxMetadataFieldsFetcher.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataRelationsFetcher.h"
#include "metadata/catalogue/VxCatalogueRun.h"
#include "metadata/db/TDataSet.h"

namespace vx {

namespace {

// The catalogue argument of the system procedures: the current database, or the
// name as a string literal.
QString CatalogueNameOf(const TSQLQualifiedName* database)
{
  // Sales gives sp_GetTables('Sales',null,null,null), an empty name
  // sp_GetTables(Database(),null,null,null). Database() goes in as a call; quoted, it would be
  // taken as a name.
  if (TSQLQualifiedName::IsEmptyName(database))
    return QStringLiteral("Database()");
  // Identifier quotes are removed first, as inside a literal they would count as part of the name.
  return CatalogueStringLiteral(const_cast<TSQLQualifiedName*>(database)->GetQualifiedNameWithoutQuotes());
}

TvxSyntaxSupportConectedServer IsConnectedServerIsAdvantage(TvxBaseMetadataProvider* provider,
                                                            TCustomConnection* connection)
{
  return ProbeConnectedServer(provider, connection,
                              QStringLiteral("select USER(),APPLICATIONID() from system.iota"));
}

std::unique_ptr<TSQLQualifiedName> GetDefaultDatabaseNameAdvantage(TvxBaseSQLContext* context,
                                                                   TCustomConnection* connection)
{
  return ReadDefaultDatabaseName(context, connection, QStringLiteral("select DATABASE() from system.iota"));
}

bool GetDatabasesListAdvantage(TvxBaseSQLContext* context, TCustomConnection* connection,
                               TSQLQualifiedNamesList* list)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()))
    return false;
  TvxMetadataDatabasesFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(QStringLiteral("execute procedure sp_GetCatalogs()"));
  fetcher.NameFieldName = QStringLiteral("TABLE_CAT");
  // This load does not go through RunCatalogueLoad, so it turns errors into a decline itself.
  try {
    fetcher.LoadDatabases(list);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool LoadMetadataObjectsAdvantage(TvxBaseSQLContext* context, TCustomConnection* connection,
                                  TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                  const TSQLQualifiedName* database)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()))
    return false;
  TvxMetadataObjectFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(QStringLiteral("execute procedure sp_GetTables(") + CatalogueNameOf(database) +
                 QStringLiteral(",null,null,null)"));
  // The procedure is asked with nulls, which narrow nothing; the filter is given to the fetcher
  // instead.
  fetcher.SetFilter(filter);
  fetcher.NameFieldName = QStringLiteral("TABLE_NAME");
  fetcher.TypeFieldName = QStringLiteral("TABLE_TYPE");
  fetcher.TableTypeValue = QStringLiteral("TABLE");
  fetcher.ViewTypeValue = QStringLiteral("VIEW");
  fetcher.SetMetadataObjectClass(MetadataObjectClassOf<TvxMetadataTable>);
  return RunCatalogueLoad(fetcher, container, filter, database);
}

bool LoadMetadataRelationsAdvantage(TvxBaseSQLContext* context, TCustomConnection* connection,
                                    TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                    const TSQLQualifiedName* database)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()))
    return false;
  TvxMetadataRelationsFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(QStringLiteral("execute procedure sp_GetForeignKeyColumns(") + CatalogueNameOf(database) +
                 QStringLiteral(",null,null,null)"));
  // Each row pairs one referenced column with one referencing column. A key over two columns comes
  // as two rows, put in order by KEY_SEQ.
  fetcher.PrimaryNameFieldName = QStringLiteral("PKTABLE_NAME");
  fetcher.PrimaryFieldsFieldName = QStringLiteral("PKCOLUMN_NAME");
  fetcher.ChildNameFieldName = QStringLiteral("FKTABLE_NAME");
  fetcher.ChildFieldsFieldName = QStringLiteral("FKCOLUMN_NAME");
  fetcher.OrdinalFieldName = QStringLiteral("KEY_SEQ");
  return RunCatalogueLoad(fetcher, container, filter, database);
}

// The columns from sp_GetColumns, then the key columns from sp_GetPrimaryKeys marked as
// keys. The object's name goes as a string literal with its quotes doubled; without a
// database, the server's current one.
void LoadFieldsForObjectAdvantage(TvxBaseSQLContext* context, TCustomConnection* connection,
                                  TvxMetadataObject* object, int)
{
  const QString database = object->DatabaseStrNotQuoted();
  const QString catalogue =
      database.isEmpty() ? QStringLiteral("Database()") : CatalogueStringLiteral(database);
  // A table O'Brien becomes 'O''Brien', so its quote does not end the argument.
  const QString name = CatalogueStringLiteral(object->NameStrNotQuoted());
  {
    // The block ends the first fetcher before the second procedure runs.
    TvxMetadataFieldsFetcherFromDader fetcher(context, connection);
    fetcher.SetSQL(QStringLiteral("execute procedure sp_GetColumns(") + catalogue + QStringLiteral(",null,") +
                   name + QStringLiteral(",null)"));
    fetcher.NameFieldName = QStringLiteral("COLUMN_NAME");
    fetcher.TypeFieldName = QStringLiteral("TYPE_NAME");
    fetcher.SizeFieldName = QStringLiteral("COLUMN_SIZE");
    fetcher.PrecisionFieldName = QStringLiteral("NUM_PREC_RADIX");
    fetcher.ScaleFieldName = QStringLiteral("DECIMAL_DIGITS");
    fetcher.NullableFieldName = QStringLiteral("NULLABLE");
    // NULLABLE holds a number; 1 marks a column that takes nulls.
    fetcher.NullableTrueValue = 1;
    fetcher.LoadFields(object->Fields());
  }
  // Runs second because it marks fields that the first read has already put into object->Fields().
  TvxMetadataFieldsFetcherFromDader keys(context, connection);
  keys.SetSQL(QStringLiteral("execute procedure sp_GetPrimaryKeys(") + catalogue + QStringLiteral(",null,") +
              name + QStringLiteral(")"));
  keys.NameFieldName = QStringLiteral("COLUMN_NAME");
  keys.PrimaryKeyFieldName = QStringLiteral("COLUMN_NAME");
  // COLUMN_NAME serves as both the field's name and its key mark. The value for "not a key" is a
  // null string, so a row with a name, say ID, counts as a key.
  keys.PrimaryKeyFalseValue = QVariant(QMetaType::fromType<QString>());
  keys.LoadFields(object->Fields());
}

} // namespace

const TvxServerCatalogue& AdvantageCatalogue()
{
  // Entries left out stay null and decline, so schemas and default schemas come from the
  // provider's own way. The traits keep their defaults. Designators must follow the order of the
  // struct's members.
  static const TvxServerCatalogue catalogue{
      .IsSupportConnectedServer = IsConnectedServerIsAdvantage,
      .GetDefaultDatabaseName = GetDefaultDatabaseNameAdvantage,
      .GetDatabasesList = GetDatabasesListAdvantage,
      .LoadMetadataObjects = LoadMetadataObjectsAdvantage,
      .LoadMetadataRelations = LoadMetadataRelationsAdvantage,
      .LoadFieldsForObject = LoadFieldsForObjectAdvantage,
  };
  return catalogue;
}

} // namespace vx
