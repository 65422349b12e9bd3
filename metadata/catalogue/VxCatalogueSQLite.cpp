#include "metadata/catalogue/VxServerCatalogues.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/utils/VxHelpers.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataFieldsFetcher.h"
#include "metadata/TvxMetadataRelationsFetcher.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/catalogue/VxCatalogueRun.h"
#include "metadata/db/TDataSet.h"

#include <QRegularExpression>

namespace vx {

namespace {

// A name as a string literal, and a database prefix quoted only when it must be:
// names come from the catalogue and may hold any character.
QString StringLiteral(const QString& text)
{
  return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QLatin1String("''")) +
         QLatin1Char('\'');
}

QString DatabasePrefix(const TvxMetadataObject* object)
{
  TSQLQualifiedName* database = object->Database();
  if (TSQLQualifiedName::IsEmptyName(database))
    return QString();
  const QString name = database->GetQualifiedNameWithoutQuotes();
  if (name.isEmpty())
    return QString();
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  if (plain.match(name).hasMatch())
    return name + QLatin1Char('.');
  return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) +
         QLatin1String("\".");
}

TvxSyntaxSupportConectedServer IsConnectedServerIsSQLite(TvxBaseMetadataProvider* provider,
                                                         TCustomConnection* connection)
{
  return ProbeConnectedServer(provider, connection, QStringLiteral("select NAME from sqlite_master"));
}

std::unique_ptr<TSQLQualifiedName> GetDefaultDatabaseNameSQLite(TvxBaseSQLContext* context,
                                                                TCustomConnection*)
{
  auto name = NewNode<TSQLQualifiedName>(context);
  name->AddName(QStringLiteral("main"), false);
  return name;
}

bool GetDatabasesListSQLite(TvxBaseSQLContext* context, TCustomConnection* connection,
                            TSQLQualifiedNamesList* list)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()))
    return false;
  TvxMetadataDatabasesFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(QStringLiteral("pragma database_list"));
  fetcher.NameFieldName = QStringLiteral("NAME");
  return RunCatalogueFetcher([&] { fetcher.CreateDataset(); }, [&] { fetcher.LoadDatabases(list); });
}

bool LoadMetadataObjectsSQLite(TvxBaseSQLContext* context, TCustomConnection* connection,
                               TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                               const TSQLQualifiedName* database)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()))
    return false;
  QString name = QStringLiteral("main");
  if (!TSQLQualifiedName::IsEmptyName(database)) {
    const QString given = const_cast<TSQLQualifiedName*>(database)->GetQualifiedNameForServer();
    if (given.compare(u"main", Qt::CaseInsensitive) != 0)
      name = given;
    else
      // Objects of the default database are loaded as such, so that they are named
      // as the server names them, without the "main." prefix.
      database = nullptr;
  }
  TvxMetadataObjectFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(name.compare(u"temp", Qt::CaseInsensitive) == 0
                     ? QStringLiteral("select * from temp.sqlite_temp_master")
                     : QStringLiteral("select * from ") + name + QStringLiteral(".sqlite_master"));
  fetcher.SetFilter(filter);
  fetcher.NameFieldName = QStringLiteral("NAME");
  fetcher.TypeFieldName = QStringLiteral("TYPE");
  fetcher.TableTypeValue = QStringLiteral("table");
  fetcher.ViewTypeValue = QStringLiteral("view");
  return RunCatalogueLoad(fetcher, container, filter, database);
}

void LoadFieldsForObjectSQLite(TvxBaseSQLContext* context, TCustomConnection* connection,
                               TvxMetadataObject* object, int)
{
  TvxMetadataFieldsFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(SQLitePragmaSQL(QStringLiteral("table_info"), object));
  fetcher.NameFieldName = QStringLiteral("name");
  fetcher.TypeFieldName = QStringLiteral("type");
  fetcher.NullableFieldName = QStringLiteral("notnull");
  fetcher.NullableFalseValue = 1;
  // pk is the column's place in the primary key: every column of a composite key is a key.
  fetcher.PrimaryKeyFieldName = QStringLiteral("pk");
  fetcher.PrimaryKeyFalseValue = 0;
  fetcher.CreateDataset();
  fetcher.LoadFields(object->Fields());
}

// The table's foreign keys as relations; a failing pragma loads none and raises nothing.
void LoadRelationsForTableSQLite(TvxBaseSQLContext* context, TCustomConnection* connection,
                                 TvxMetadataTable* table)
{
  TvxMetadataContainer* container = table->MetadataContainer();
  if (!container || !CanRunCatalogueSQL(context ? context->MetadataProvider() : nullptr))
    return;
  // The pragma has no column for the referencing table: it is the fixed one.
  TvxMetadataRelationsFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(SQLitePragmaSQL(QStringLiteral("foreign_key_list"), table));
  fetcher.PrimaryNameFieldName = QStringLiteral("table");
  fetcher.PrimaryFieldsFieldName = QStringLiteral("to");
  fetcher.ChildFieldsFieldName = QStringLiteral("from");
  fetcher.RelationIdFieldName = QStringLiteral("id");
  fetcher.OrdinalFieldName = QStringLiteral("seq");
  fetcher.FixedChildName = table->NameStrNotQuoted();
  try {
    fetcher.CreateDataset();
  } catch (const std::exception&) {
    return;
  }
  if (fetcher.Dataset() && fetcher.Dataset()->FindField(QStringLiteral("table")))
    fetcher.LoadMetadata(container, nullptr, table->Database());
}

} // namespace

// "pragma [db.]name('object');"
QString SQLitePragmaSQL(const QString& pragma, const TvxMetadataObject* object)
{
  return QStringLiteral("pragma ") + DatabasePrefix(object) + pragma + QLatin1Char('(') +
         StringLiteral(object->NameStrNotQuoted()) + QStringLiteral(");");
}

const TvxServerCatalogue& SQLiteCatalogue()
{
  static const TvxServerCatalogue catalogue{
      .Traits = {.IdentCaseSens = icsSensitiveUpperCase, .SupportDatabases = false, .SupportSchemas = false},
      .IsSupportConnectedServer = IsConnectedServerIsSQLite,
      .GetDefaultDatabaseName = GetDefaultDatabaseNameSQLite,
      .GetDatabasesList = GetDatabasesListSQLite,
      .LoadMetadataObjects = LoadMetadataObjectsSQLite,
      .LoadFieldsForObject = LoadFieldsForObjectSQLite,
      .LoadRelationsForTable = LoadRelationsForTableSQLite,
  };
  return catalogue;
}

} // namespace vx
