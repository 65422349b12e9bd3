/*
 * Feeds metadata lists from an ADO-style connection that runs on ODBC. Most loads follow one path:
 * cast and connect the connection, open a schema rowset, tell a fetcher which rowset columns hold
 * which facts, and let it fill the list. Objects can also come from a desktop-database catalogue
 * when the syntax is Access and no database is named. Loading objects or relations may switch the
 * connection's default database for a while, which everyone using that connection shares. Failures
 * to read the rowsets of databases, schemas and relations are only logged, while those of objects,
 * fields and parameters reach the caller.
 */
#include "connectivity/ado/TvxADOMetadataProvider.h"

#include "connectivity/ado/TADODader.h"
#include "connectivity/ado/TADOXCatalog.h"
#include "connectivity/ado/TODBCHandle.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/base/VxScopeGuard.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/utils/VxHelpers.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "metadata/TvxMetadataBase.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataFieldsFetcher.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataObjectsFetcher.h"
#include "metadata/TvxMetadataParameter.h"
#include "metadata/TvxMetadataProvidersList.h"
#include "metadata/TvxMetadataRelationsFetcher.h"
#include "metadata/db/TMemoryDataSet.h"

#include <QMetaProperty>

#include <cassert>
#include <mutex>

namespace vx {

namespace {

const QString ObjectsPrefix = QStringLiteral("ADOMetadataProvider.LoadMetadataObjects: ");
const QString RelationsContext = QStringLiteral("ADOMetadataProvider.LoadMetadataRelations");
const QString FieldsContext = QStringLiteral("ADOMetadataProvider.LoadFieldsForObjectFromDriver");

// A null connection stays null, but one of another class raises instead of giving null, so a wrong
// connection cannot pass for a missing one.
TADOConnection* AsADOConnection(TCustomConnection* connection)
{
  if (!connection)
    return nullptr;
  auto* result = qobject_cast<TADOConnection*>(connection);
  if (!result)
    throw EInvalidCast(QStringLiteral("Invalid class typecast: %1 is no TADOConnection")
                           .arg(QString::fromLatin1(connection->metaObject()->className())));
  return result;
}

// A schema rowset as an open dataset.
std::unique_ptr<TMemoryDataSet> OpenSchemaDataset(TADOConnection* connection, TSchemaEnum schema,
                                                  const QVariantList& restrictions = {})
{
  // Fetchers take this dataset as a raw pointer, so callers hold the result until loading is over.
  auto dataset = std::make_unique<TMemoryDataSet>(connection->OpenSchema(schema, restrictions));
  dataset->Open();
  return dataset;
}

// A name rendered for the server without quotes; null when it renders empty.
QVariant RestrictionText(TvxBaseSQLContext* context, TastNode* node)
{
  // A missing name still takes its place as null: restrictions count by position, so [null, "dbo",
  // "orders"] must not shrink to two values.
  if (!node)
    return VarNull();
  // Schema functions match the name itself, so quotes of the SQL dialect would make it miss.
  const QString text = node->SimpleSQL(context->SQLVavezarExpressionForServerWithoutQuotes());
  return text.isEmpty() ? VarNull() : QVariant(text);
}

QString RestrictionsText(const QVariantList& values)
{
  QStringList parts;
  for (const QVariant& value : values)
    parts << u'"' + (value.isNull() ? QString() : value.toString()) + u'"';
  return parts.join(u',');
}

// Whether the objects come from the desktop-database catalogue: the MS Access syntax,
// chosen or detected.
// The dialects come after this library, so their classes are known here by name and
// their settings read as published properties.
bool IsAccessSyntax(const TvxBaseSyntaxProvider* syntax)
{
  return syntax && syntax->inherits("vx::TvxMSAccessSyntaxProvider");
}

bool AccessSetting(const TvxBaseSyntaxProvider* syntax, const char* name)
{
  // False for any other syntax, and for a property the class lacks, since an invalid QVariant
  // converts to false.
  return IsAccessSyntax(syntax) && syntax->property(name).toBool();
}

bool UsesCatalog(TvxBaseSQLContext* context)
{
  TvxBaseSyntaxProvider* syntax = context ? context->SyntaxProvider() : nullptr;
  if (!syntax)
    return false;
  if (IsAccessSyntax(syntax))
    return true;
  // The universal syntax counts as Access only while its UsedServer property holds that server.
  if (!syntax->inherits("vx::TvxUniversalSyntaxProvider"))
    return false;
  const int index = syntax->metaObject()->indexOfProperty("UsedServer");
  if (index < 0)
    return false;
  const QMetaProperty used = syntax->metaObject()->property(index);
  // The enumerator is compared by its key text, as its type is not known here; a value outside the
  // enumeration gives a null key and so false.
  const char* key = used.enumerator().valueToKey(used.read(syntax).toInt());
  return key && qstrcmp(key, "ustMSAccess") == 0;
}

// Objects of a desktop-database catalogue: the tables at positions 0 .. T-1, then the
// procedures when they are loaded.
class TvxMetadataObjectFetcherFromADOX : public TvxBaseMetadataObjectsFetcherVariants {
public:
  TvxMetadataObjectFetcherFromADOX(TvxBaseSQLContext* context, TCustomConnection* connection)
      : TvxBaseMetadataObjectsFetcherVariants(context, connection)
  {
  }
  // Borrowed, not owned: set it before loading and keep it alive until loading ends.
  void SetCatalog(TADOXCatalog* catalog) { FCatalog = catalog; }
  // While false, ProcedureCount is not called during iteration, so a catalogue that raises there
  // can still list its tables.
  bool FLoadProcedures = false;

protected:
  void FirstIteration() override { FIndex = 0; }
  bool IsEndOfIterations() override
  {
    // With 3 tables and 2 procedures, positions 0 to 2 are tables, 3 and 4 procedures, and 5 is
    // the end; without procedures the end is 3.
    const int tables = FCatalog->TableCount();
    return FLoadProcedures ? FIndex >= tables + FCatalog->ProcedureCount() : FIndex >= tables;
  }
  void CalcObjectName(TastTokenIdentifier*, TastTokenIdentifier* name) override
  {
    // Catalogue names are taken as they stand: no trimming, no schema.
    if (FIndex < FCatalog->TableCount())
      name->SetToken(FCatalog->TableName(FIndex));
    else if (FLoadProcedures)
      name->SetToken(FCatalog->ProcedureName(FIndex - FCatalog->TableCount()));
    name->SetCaseSensitive(IdentifiersCaseSensitive());
  }
  void NextIteration() override { ++FIndex; }
  QVariant GetType() override
  {
    if (FIndex < FCatalog->TableCount())
      return FCatalog->TableType(FIndex);
    // A mark of this class, not a catalogue type; LoadObjectsFromCatalog puts the same text in
    // ProcedureTypeValue, and the two have to agree.
    return QStringLiteral("procedure");
  }

private:
  TADOXCatalog* FCatalog = nullptr;
  int FIndex = 0;
};

} // namespace

TvxADOMetadataProvider::TvxADOMetadataProvider(QObject* owner) : TvxBaseMetadataProvider(owner)
{
}

TvxADOMetadataProvider::~TvxADOMetadataProvider()
{
  // An exception that leaves a destructor ends the program, so errors of the teardown are dropped.
  try {
    BeforeDestruction();
  } catch (...) {
  }
}

TADOConnection* TvxADOMetadataProvider::Connection() const
{
  return AsADOConnection(GetConnection());
}

void TvxADOMetadataProvider::CreateAndBindInternalConnectionObj()
{
  TvxBaseMetadataProvider::CreateAndBindInternalConnectionObj();
  auto connection = std::make_unique<TADOConnection>(this);
  // The raw pointer is handed out before the move, which leaves connection empty.
  SetConnection(connection.get());
  AddInternalConnectionObject(std::move(connection));
}

std::unique_ptr<TDataSet> TvxADOMetadataProvider::CreateSQLDatasetInternal(TCustomConnection* connection,
                                                                           bool unidirectional, bool readOnly)
{
  TADOConnection* ado = connection ? AsADOConnection(connection) : Connection();
  auto dataset = std::make_unique<TADODader>(ado);
  if (readOnly)
    dataset->SetReadOnly(true);
  if (unidirectional)
    dataset->SetUniDirectional(true);
  dataset->SetCommandTimeout(FCommandTimeout);
  return dataset;
}

void TvxADOMetadataProvider::SetSQLDatasetParamsInternal(TDataSet* dataset, const TParams* params)
{
  if (!dataset || !params || params->Count() == 0)
    return;
  TParams& target = dataset->Params();
  for (int i = 0; i < params->Count(); ++i) {
    const TParam& source = params->Items(i);
    bool matched = false;
    // No early exit on a match: a name that stands among the dataset's parameters several times
    // gets the value at each place, whatever its letter case.
    for (int j = 0; j < target.Count(); ++j) {
      TParam& param = target.Items(j);
      if (param.Name().compare(source.Name(), Qt::CaseInsensitive) != 0)
        continue;
      param.SetValue(source.Value());
      param.SetDataType(source.DataType());
      matched = true;
    }
    if (matched)
      continue;
    // A parameter the dataset does not know is added, as an input unless the source says
    // otherwise.
    const TParamType type =
        source.ParamType() == TParamType::ptUnknown ? TParamType::ptInput : source.ParamType();
    TParam& added = target.CreateParam(source.DataType(), source.Name(), type);
    added.SetValue(source.Value());
  }
}

bool TvxADOMetadataProvider::CancelSQLDatasetAsync(TCustomConnection*, TDataSet* dataset)
{
  if (dataset)
    dataset->RequestCancel();
  // True even without a dataset: the answer tells that the request was handled, not that the query
  // has stopped.
  return true;
}

void TvxADOMetadataProvider::GetDatabasesList(TvxBaseSQLContext* context, TCustomConnection* connection,
                                              TSQLQualifiedNamesList* list)
{
  assert(connection);
  try {
    TADOConnection* ado = AsADOConnection(connection);
    LogHelper().Debug(QStringLiteral(
        "ADOMetadataProvider.GetDatabasesList: call ADOConnection.OpenSchema(siCatalogs, ...)"));
    EnsureConnected(ado);
    auto dataset = OpenSchemaDataset(ado, TSchemaEnum::siCatalogs);
    TvxMetadataDatabasesFetcherFromDataset fetcher(context, connection);
    fetcher.SetDataset(dataset.get());
    fetcher.NameFieldName = QStringLiteral("CATALOG_NAME");
    fetcher.LoadDatabases(list);
  } catch (const EInvalidCast&) {
    // A connection of the wrong class is passed on; driver errors below are logged and the list
    // keeps what it had by then.
    throw;
  } catch (const std::exception& error) {
    LogHelper().Exception(QStringLiteral("ADOMetadataProvider.GetDatabasesList"), error);
  }
}

void TvxADOMetadataProvider::GetSchemasList(TvxBaseSQLContext* context, TCustomConnection* connection,
                                            TSQLIdentifiersCollection* schemas,
                                            const TSQLQualifiedName* database)
{
  assert(connection);
  try {
    TADOConnection* ado = AsADOConnection(connection);
    QVariantList restrictions;
    // The database goes first, at the catalog's place; an empty list restricts nothing.
    if (!TSQLQualifiedName::IsEmptyName(database))
      restrictions << const_cast<TSQLQualifiedName*>(database)->GetQualifiedNameForServer();
    LogHelper().Debug(
        QStringLiteral("ADOMetadataProvider.GetSchemasList: call ADOConnection.OpenSchema(siSchemata, \"") +
        (restrictions.isEmpty() ? QString() : restrictions[0].toString()) + QStringLiteral("\")"));
    EnsureConnected(ado);
    auto dataset = OpenSchemaDataset(ado, TSchemaEnum::siSchemata, restrictions);
    TvxMetadataSchemasFetcherFromDataset fetcher(context, connection);
    fetcher.SetDataset(dataset.get());
    fetcher.NameFieldName = QStringLiteral("SCHEMA_NAME");
    fetcher.SetTrimSpaces(TrimSpaces());
    fetcher.SetTrimQuotes(TrimQuotes());
    fetcher.LoadSchemas(schemas);
  } catch (const EInvalidCast&) {
    throw;
  } catch (const std::exception& error) {
    LogHelper().Exception(QStringLiteral("ADOMetadataProvider.GetSchemasList"), error);
  }
}

void TvxADOMetadataProvider::LoadMetadataObjects(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                 TvxMetadataContainer* container,
                                                 const TvxMetadataFilter* filter,
                                                 const TSQLQualifiedName* database)
{
  assert(connection);
  TADOConnection* ado = AsADOConnection(connection);
  EnsureConnected(ado);
  const bool hasDatabase = !TSQLQualifiedName::IsEmptyName(database);
  bool switched = false;
  QString previous;
  if (hasDatabase) {
    const QString name = const_cast<TSQLQualifiedName*>(database)->GetQualifiedName();
    LogHelper().Debug(ObjectsPrefix + QStringLiteral("temporary switch ADOConnection.DefaultDatabase to \"") +
                      name + QStringLiteral("\")"));
    try {
      const QString current = ado->DefaultDatabase();
      if (name != current) {
        ado->SetDefaultDatabase(name);
        // Noted after the switch succeeded, so a refused switch is not undone later. From "master"
        // to "sales", previous is "master"; when both names are equal nothing is switched or
        // restored.
        previous = current;
        switched = true;
      }
    } catch (...) {
      // Loading then runs on the current database.
    }
  }
  // Runs at every way out, also when loading raises. It drops its own errors, since one thrown
  // while another exception unwinds would end the program.
  ScopeExit restore([&] {
    if (!switched)
      return;
    try {
      LogHelper().Debug(ObjectsPrefix + QStringLiteral("restore ADOConnection.DefaultDatabase to \"") +
                        previous + QStringLiteral("\""));
      ado->SetDefaultDatabase(previous);
    } catch (...) {
    }
  });
  // A named database takes the rowsets even under Access. They are opened there without a catalog
  // restriction, so the switch above is what points them at that database.
  if (!hasDatabase && UsesCatalog(context))
    LoadObjectsFromCatalog(context, ado, container, filter, database);
  else
    LoadObjectsFromRowsets(context, ado, container, filter, database);
}

std::unique_ptr<TADOXCatalog> TvxADOMetadataProvider::CreateCatalog(TADOConnection* connection)
{
  // The catalogue keeps a reference to the connection's functions, so it must not outlive the
  // connection.
  return std::make_unique<TADOXCatalogFromODBC>(connection->Catalogue());
}

void TvxADOMetadataProvider::LoadObjectsFromCatalog(TvxBaseSQLContext* context, TADOConnection* connection,
                                                    TvxMetadataContainer* container,
                                                    const TvxMetadataFilter* filter,
                                                    const TSQLQualifiedName* database)
{
  LogHelper().Debug(ObjectsPrefix + QStringLiteral("syntax is Access, use ADOX to fetch database objects"));
  std::unique_ptr<TADOXCatalog> catalog = CreateCatalog(connection);
  TvxMetadataObjectFetcherFromADOX fetcher(context, connection);
  try {
    // A trial read: a catalogue that cannot list procedures raises here, before iteration starts,
    // and only its tables are loaded. TADOXCatalogFromODBC keeps the names it read, so later
    // counts do not ask the driver again.
    catalog->ProcedureCount();
    fetcher.FLoadProcedures = true;
  } catch (...) {
    fetcher.FLoadProcedures = false;
  }
  fetcher.SetCatalog(catalog.get());
  const TvxBaseSyntaxProvider* syntax = context->SyntaxProvider();
  // AccessSetting reads false under the universal syntax, even with Access as its server, so
  // linked and pass-through tables are then left out of the table types.
  if (AccessSetting(syntax, "LoadLinkedTables"))
    fetcher.TableTypeValue = QVariantList{QStringLiteral("TABLE"), QStringLiteral("LINK"),
                                          QStringLiteral("PASS-THROUGH"), QStringLiteral("SYNONYM")};
  else
    fetcher.TableTypeValue = QVariantList{QStringLiteral("TABLE"), QStringLiteral("SYNONYM")};
  fetcher.SystemTableTypeValue = QVariantList{QStringLiteral("SYSTEM TABLE"), QStringLiteral("ACCESS TABLE")};
  fetcher.ViewTypeValue = QStringLiteral("VIEW");
  fetcher.SystemViewTypeValue = QStringLiteral("SYSTEM VIEW");
  if (AccessSetting(syntax, "LoadQueriesWithParameters"))
    fetcher.ProcedureTypeValue = QStringLiteral("procedure");
  fetcher.SetTrimSpaces(TrimSpaces());
  fetcher.SetTrimQuotes(TrimQuotes());
  fetcher.LoadMetadata(container, filter, database);
}

void TvxADOMetadataProvider::LoadObjectsFromRowsets(TvxBaseSQLContext* context, TADOConnection* connection,
                                                    TvxMetadataContainer* container,
                                                    const TvxMetadataFilter* filter,
                                                    const TSQLQualifiedName* database)
{
  try {
    LogHelper().Debug(ObjectsPrefix + QStringLiteral("exec ADOConnection.OpenSchema(siTables)"));
    auto tables = OpenSchemaDataset(connection, TSchemaEnum::siTables);
    // An empty rowset skips the fetcher but not the procedures after it.
    if (!tables->IsEmpty()) {
      TvxMetadataObjectFetcherFromDataset fetcher(context, connection);
      fetcher.SetDataset(tables.get());
      fetcher.SchemaFieldName = QStringLiteral("TABLE_SCHEMA");
      fetcher.NameFieldName = QStringLiteral("TABLE_NAME");
      fetcher.TypeFieldName = QStringLiteral("TABLE_TYPE");
      fetcher.TableTypeValue = QStringLiteral("TABLE");
      fetcher.SystemTableTypeValue = QStringLiteral("SYSTEM TABLE");
      fetcher.ViewTypeValue = QStringLiteral("VIEW");
      fetcher.SystemViewTypeValue = QStringLiteral("SYSTEM VIEW");
      // Both words are listed, because the change of ALIAS to SYNONYM is made in the catalogue,
      // not in the rowset.
      fetcher.SynonymTypeValue = QVariantList{QStringLiteral("SYNONYM"), QStringLiteral("ALIAS")};
      fetcher.SystemSynonymTypeValue =
          QVariantList{QStringLiteral("SYSTEM SYNONYM"), QStringLiteral("SYSTEM ALIAS")};
      fetcher.SetTrimSpaces(TrimSpaces());
      fetcher.SetTrimQuotes(TrimQuotes());
      fetcher.LoadMetadata(container, filter, database);
    }
    // The procedures of the database too: ODBC drivers list them beside the tables.
    LogHelper().Debug(ObjectsPrefix + QStringLiteral("exec ADOConnection.OpenSchema(siProcedures)"));
    auto procedures = OpenSchemaDataset(connection, TSchemaEnum::siProcedures);
    if (!procedures->IsEmpty()) {
      TvxMetadataObjectFetcherFromDataset fetcher(context, connection);
      fetcher.SetDataset(procedures.get());
      fetcher.SchemaFieldName = QStringLiteral("PROCEDURE_SCHEMA");
      fetcher.NameFieldName = QStringLiteral("PROCEDURE_NAME");
      // No type column is named for this rowset; the class is fixed for all its rows.
      fetcher.SetMetadataObjectClass(MetadataObjectClassOf<TvxMetadataProcedure>);
      fetcher.SetTrimSpaces(TrimSpaces());
      fetcher.SetTrimQuotes(TrimQuotes());
      fetcher.LoadMetadata(container, filter, database);
    }
  } catch (const std::exception& error) {
    LogHelper().Exception(ObjectsPrefix + QStringLiteral("LoadMetadataObjects"), error);
    // Objects already loaded stay in the container, for instance the tables when the procedures
    // fail.
    throw;
  }
}

void TvxADOMetadataProvider::LoadMetadataRelations(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                   TvxMetadataContainer* container,
                                                   const TvxMetadataFilter* filter,
                                                   const TSQLQualifiedName* database)
{
  assert(connection);
  TADOConnection* ado = AsADOConnection(connection);
  EnsureConnected(ado);
  // Read even when no switch follows, so that the restore can compare and act only on a real
  // change, including one left by a switch that failed halfway.
  const QString remembered = ado->DefaultDatabase();
  ScopeExit restore([&] {
    try {
      if (ado->DefaultDatabase() != remembered) {
        LogHelper().Debug(
            QStringLiteral(
                "ADOMetadataProvider.LoadMetadataRelations: restore ADOConnection.DefaultDatabase to ") +
            remembered);
        ado->SetDefaultDatabase(remembered);
      }
    } catch (const std::exception& error) {
      LogHelper().Exception(RelationsContext, error);
    }
  });
  if (!TSQLQualifiedName::IsEmptyName(database)) {
    const QString name = const_cast<TSQLQualifiedName*>(database)->GetQualifiedNameWithoutQuotes();
    LogHelper().Debug(
        QStringLiteral("ADOMetadataProvider.LoadMetadataRelations: temporary switch default database to ") +
        name);
    // Stands outside the try below, so a refused switch reaches the caller. LoadMetadataObjects
    // instead goes on with the current database.
    ado->SetDefaultDatabase(name);
  }
  try {
    LogHelper().Debug(QStringLiteral(
        "ADOMetadataProvider.LoadMetadataRelations: exec ADOConnection.OpenSchema(siForeignKeys)"));
    auto dataset = OpenSchemaDataset(ado, TSchemaEnum::siForeignKeys);
    TvxMetadataRelationsFetcherFromDataset fetcher(context, connection);
    fetcher.SetDataset(dataset.get());
    fetcher.PrimarySchemaFieldName = QStringLiteral("PK_TABLE_SCHEMA");
    fetcher.PrimaryNameFieldName = QStringLiteral("PK_TABLE_NAME");
    fetcher.PrimaryFieldsFieldName = QStringLiteral("PK_COLUMN_NAME");
    fetcher.ChildSchemaFieldName = QStringLiteral("FK_TABLE_SCHEMA");
    fetcher.ChildNameFieldName = QStringLiteral("FK_TABLE_NAME");
    fetcher.ChildFieldsFieldName = QStringLiteral("FK_COLUMN_NAME");
    // A key over two columns takes two rows, with ORDINAL 1 and 2; the ordinal gives the order of
    // its column pairs.
    fetcher.OrdinalFieldName = QStringLiteral("ORDINAL");
    fetcher.SetTrimSpaces(TrimSpaces());
    fetcher.SetTrimQuotes(TrimQuotes());
    fetcher.LoadMetadata(container, filter, database);
  } catch (const std::exception& error) {
    // Relations loaded before the failure stay, and the caller is not told.
    LogHelper().Exception(RelationsContext, error);
  }
}

void TvxADOMetadataProvider::LoadFieldsForObjectFromDriver(TvxBaseSQLContext* context,
                                                           TCustomConnection* connection,
                                                           TvxMetadataObject* object)
{
  assert(connection);
  TADOConnection* ado = AsADOConnection(connection);
  // The places are fixed: catalog, schema, name. Both passes use the same values.
  const QVariantList restrictions{RestrictionText(context, object->Database()),
                                  RestrictionText(context, object->Schema()),
                                  RestrictionText(context, object->Name())};
  // One pass opens one rowset and loads it into the object's fields; columns chooses between
  // column details and key marks. It logs a failure and raises it again, so failing columns keep
  // the key pass from running.
  const auto pass = [&](TSchemaEnum schema, const QString& schemaName, bool columns) {
    try {
      LogHelper().Debug(
          QStringLiteral(
              "ADOMetadataProvider.LoadFieldsForObjectFromDriver: exec ADOConnection.OpenSchema(") +
          schemaName + QStringLiteral(", [") + RestrictionsText(restrictions) + QStringLiteral("])"));
      EnsureConnected(ado);
      // Rows come ordered by ORDINAL_POSITION from the rowset itself.
      auto dataset = OpenSchemaDataset(ado, schema, restrictions);
      // A table without a primary key ends the key pass here, with no error.
      if (dataset->IsEmpty())
        return;
      TvxMetadataFieldsFetcherFromDataset fetcher(context, connection);
      fetcher.SetDataset(dataset.get());
      fetcher.NameFieldName = QStringLiteral("COLUMN_NAME");
      if (columns) {
        fetcher.NullableFieldName = QStringLiteral("IS_NULLABLE");
        // IS_NULLABLE is a Boolean in this rowset, so it is compared with true and not with text
        // such as YES.
        fetcher.NullableTrueValue = true;
        fetcher.SizeFieldName = QStringLiteral("CHARACTER_MAXIMUM_LENGTH");
        fetcher.PrecisionFieldName = QStringLiteral("NUMERIC_PRECISION");
        fetcher.ScaleFieldName = QStringLiteral("NUMERIC_SCALE");
        fetcher.DefaultValueFieldName = QStringLiteral("COLUMN_DEFAULT");
        fetcher.LongDescriptionFieldName = QStringLiteral("DESCRIPTION");
      } else {
        // Each row of this rowset names a key column, so the name itself serves as the mark: it
        // differs from the null that stands for no key.
        fetcher.PrimaryKeyFieldName = QStringLiteral("COLUMN_NAME");
        fetcher.PrimaryKeyFalseValue = VarNull();
      }
      fetcher.LoadFields(object->GetFields());
    } catch (const std::exception& error) {
      LogHelper().Exception(FieldsContext, error);
      throw;
    }
  };
  // The driver's own pass completes types and fields the rowsets did not list, also after
  // a failure of theirs (whose error is the one the caller gets).
  try {
    pass(TSchemaEnum::siColumns, QStringLiteral("siColumns"), true);
    pass(TSchemaEnum::siPrimaryKeys, QStringLiteral("siPrimaryKeys"), false);
  } catch (...) {
    // The inner try keeps a second error from replacing the first; after it, throw passes on the
    // exception caught outside.
    try {
      TvxBaseMetadataProvider::LoadFieldsForObjectFromDriver(context, connection, object);
    } catch (...) {
    }
    throw;
  }
  // With both passes done, an error of the driver's own pass does reach the caller.
  TvxBaseMetadataProvider::LoadFieldsForObjectFromDriver(context, connection, object);
}

void TvxADOMetadataProvider::LoadParamsForProcedureFromDriver(TvxBaseSQLContext* context,
                                                              TCustomConnection* connection,
                                                              TvxMetadataProcedure* procedure)
{
  assert(connection);
  TADOConnection* ado = AsADOConnection(connection);
  EnsureConnected(ado);
  const QVariantList restrictions{RestrictionText(context, procedure->Database()),
                                  RestrictionText(context, procedure->Schema()),
                                  RestrictionText(context, procedure->Name())};
  const TMemoryTable rows = ado->OpenSchema(TSchemaEnum::siProcedureParameters, restrictions);
  TvxMetadataParametersList* parameters = procedure->Parameters();
  const TFieldDefs& columns = rows.Columns();
  // Looks a cell up by column name; the index goes straight into at, so the rowset must have the
  // column.
  const auto at = [&](int row, const char* name) {
    return rows.Rows(row).at(columns.IndexOf(QString::fromLatin1(name)));
  };
  for (int i = 0; i < rows.RowCount(); ++i) {
    TvxMetadataParameter* parameter = parameters->Add();
    parameter->SetNameStr(at(i, "PARAMETER_NAME").toString());
    const int size = at(i, "CHARACTER_MAXIMUM_LENGTH").toInt();
    const int precision = at(i, "NUMERIC_PRECISION").toInt();
    const int scale = at(i, "NUMERIC_SCALE").toInt();
    // Precision stands in for the column size: a DECIMAL of precision 5 and scale 0 becomes
    // ftInteger, one of 12 and 2 ftFMTBcd, and so does one with null precision, which reads as 0.
    parameter->SetFieldType(
        ODBCFieldType(SQLSMALLINT(at(i, "DATA_TYPE").toInt()), SQLULEN(precision), SQLSMALLINT(scale)));
    parameter->SetSize(size);
    parameter->SetPrecision(precision);
    parameter->SetScale(scale);
    // The rowset counts input, input-output, output, return value from 1.
    static const TParamType types[] = {TParamType::ptUnknown, TParamType::ptInput, TParamType::ptInputOutput,
                                       TParamType::ptOutput, TParamType::ptResult};
    // 1 gives ptInput and 3 ptOutput; 0 and numbers outside the table give ptUnknown. ODBC's own
    // codes differ, output being 4 there, so they cannot be used as the index.
    const int type = at(i, "PARAMETER_TYPE").toInt();
    parameter->SetParamType(type >= 0 && type < 5 ? types[type] : TParamType::ptUnknown);
  }
  // Reached only when every row was read, so a failure leaves the list unmarked; a procedure
  // without parameters is marked loaded with none added.
  parameters->SetLoaded(true);
}

void RegisterADOMetadataProvider()
{
  static std::once_flag once;
  // Repeated calls, also from several threads, register the provider once.
  std::call_once(once, [] { RegisterMetadataProvider(&TvxADOMetadataProvider::staticMetaObject); });
}

} // namespace vx
