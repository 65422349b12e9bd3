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

QString DatabasePrefix(const QString& name)
{
  if (name.isEmpty())
    return QString();
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  if (plain.match(name).hasMatch())
    return name + QLatin1Char('.');
  return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) +
         QLatin1String("\".");
}

QString DatabasePrefix(const TvxMetadataObject* object)
{
  TSQLQualifiedName* database = object->Database();
  if (TSQLQualifiedName::IsEmptyName(database))
    return QString();
  return DatabasePrefix(database->GetQualifiedNameWithoutQuotes());
}

// The database a load asks for: "main" when none is named.
QString DatabaseName(const TSQLQualifiedName* database)
{
  if (TSQLQualifiedName::IsEmptyName(database))
    return QStringLiteral("main");
  return const_cast<TSQLQualifiedName*>(database)->GetQualifiedNameWithoutQuotes();
}

// The table listing the objects of a database.
QString MasterTable(const QString& database)
{
  return database.compare(u"temp", Qt::CaseInsensitive) == 0 ? QStringLiteral("temp.sqlite_temp_master")
                                                             : DatabasePrefix(database) + QStringLiteral("sqlite_master");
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
  const QString name = DatabaseName(database);
  // Objects of the default database are loaded as such, so that they are named as the
  // server names them, without the "main." prefix.
  if (name.compare(u"main", Qt::CaseInsensitive) == 0)
    database = nullptr;
  TvxMetadataObjectFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(QStringLiteral("select * from ") + MasterTable(name));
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

// Every foreign key of a database at once, so that a table knows the tables that refer
// to it before their own keys are read (the pragma answers for one table, from its
// side). Each key's columns come in order, a key's rows together; seq starts again at
// 0 for every key, which ends the one before.
bool LoadMetadataRelationsSQLite(TvxBaseSQLContext* context, TCustomConnection* connection,
                                 TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                 const TSQLQualifiedName* database)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()))
    return false;
  const QString name = DatabaseName(database);
  if (name.compare(u"main", Qt::CaseInsensitive) == 0)
    database = nullptr;
  TvxMetadataRelationsFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(QStringLiteral("select m.name as child, p.\"table\", p.\"from\", p.\"to\", p.id, p.seq "
                                "from %1 m, pragma_foreign_key_list(m.name, %2) p "
                                "where m.type = 'table' order by m.name, p.id, p.seq")
                     .arg(MasterTable(name), StringLiteral(name)));
  fetcher.PrimaryNameFieldName = QStringLiteral("table");
  fetcher.PrimaryFieldsFieldName = QStringLiteral("to");
  fetcher.ChildNameFieldName = QStringLiteral("child");
  fetcher.ChildFieldsFieldName = QStringLiteral("from");
  fetcher.RelationIdFieldName = QStringLiteral("id");
  fetcher.OrdinalFieldName = QStringLiteral("seq");
  return RunCatalogueLoad(fetcher, container, filter, database);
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
      .LoadMetadataRelations = LoadMetadataRelationsSQLite,
      .LoadFieldsForObject = LoadFieldsForObjectSQLite,
      .LoadRelationsForTable = LoadRelationsForTableSQLite,
  };
  return catalogue;
}

} // namespace vx
