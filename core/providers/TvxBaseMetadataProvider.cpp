/*
 * Runs SQL and reads column definitions over a connection that is bound or passed in, leaving the
 * library-specific steps to virtual methods. A query opens the connection if it is closed, makes
 * and announces a dataset, gives it its text and then its parameters, and opens it; failures after
 * the connection step become one query error. The field loaders share the dataset steps but stop
 * at the definitions, which they put into metadata lists, and a driver error while reading them is
 * logged or dropped. Overloads without a connection argument use the bound connection and by
 * default raise when there is none.
 */
#include "core/providers/TvxBaseMetadataProvider.h"

#include "core/ast/TSQLIdentifiersCollection.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/base/VxFormat.h"
#include "core/base/VxScopeGuard.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "core/providers/VxQuotedIdentifier.h"
#include "core/utils/VxComponentClone.h"
#include "metadata/TvxMetadataBase.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataParameter.h"
#include "metadata/db/TCustomConnection.h"
#include "metadata/db/TDataSet.h"

#include <QDateTime>

namespace vx {

namespace {

// The own exception class is tested first because it hands out its text directly; the what() bytes
// of other exceptions are read as UTF-8.
QString MessageOf(const std::exception& error)
{
  if (auto* own = dynamic_cast<const Exception*>(&error))
    return own->Message();
  return QString::fromUtf8(error.what());
}

// The enum value is the index, so the table must keep the enum's order. A value of ParamTypeCount
// or more gives ptUnknown.
QString ParamTypeName(TParamType type)
{
  static const char* const names[] = {"ptUnknown", "ptInput", "ptOutput", "ptInputOutput", "ptResult"};
  return QString::fromLatin1(names[int(type) < ParamTypeCount ? int(type) : 0]);
}

QString FieldTypeName(TFieldType type)
{
  // A type added to TFieldType needs its name here at the same position, because the bound tested
  // below is FieldTypeCount and not the length of this array.
  static const char* const names[] = {
      "ftUnknown",    "ftString",     "ftSmallint", "ftInteger",     "ftWord",      "ftBoolean",
      "ftFloat",      "ftCurrency",   "ftBCD",      "ftDate",        "ftTime",      "ftDateTime",
      "ftBytes",      "ftVarBytes",   "ftAutoInc",  "ftBlob",        "ftMemo",      "ftGraphic",
      "ftFmtMemo",    "ftParadoxOle", "ftDBaseOle", "ftTypedBinary", "ftCursor",    "ftFixedChar",
      "ftWideString", "ftLargeint",   "ftADT",      "ftArray",       "ftReference", "ftDataSet",
      "ftOraBlob",    "ftOraClob",    "ftVariant",  "ftInterface",   "ftIDispatch", "ftGuid",
      "ftTimeStamp",  "ftFMTBcd"};
  return QString::fromLatin1(names[int(type) < FieldTypeCount ? int(type) : 0]);
}

QString BoolWord(bool value)
{
  return value ? QStringLiteral("True") : QStringLiteral("False");
}

// A field's name exactly as the driver spells it.
std::unique_ptr<TSQLQualifiedName> DriverFieldName(TvxBaseSQLContext* context, const QString& name)
{
  auto result = std::make_unique<TSQLQualifiedName>(context);
  result->AddName(name, true);
  return result;
}

// Merges one driver definition into a field. The type is overwritten, while size, precision and
// scale are filled only where they are still 0, so values set earlier survive: with a definition
// of size 50, a field of size 0 becomes 50 and one of size 30 stays at 30.
void FillFieldFromDef(TvxMetadataField* field, const TFieldDef& def, bool isNew)
{
  InBatchUpdate(*field, [&] {
    field->SetFieldType(def.DataType);
    if (field->Size() == 0)
      field->SetSize(def.Size);
    if (field->Precision() == 0)
      field->SetPrecision(def.Precision);
    // A decimal definition's size is its scale.
    if (field->Scale() == 0 && (def.DataType == TFieldType::ftBCD || def.DataType == TFieldType::ftFMTBcd))
      field->SetScale(def.Size);
    // An existing field can move here from nullable to required but not back: once marked not
    // nullable, it stays so whatever the driver reports. A new field takes the driver's word.
    if (isNew || field->Nullable())
      field->SetNullable(!def.Required);
    // Works the other way round for read-only: an existing field may gain the mark but does not
    // lose it when the driver reports false.
    if (isNew || !field->ReadOnly())
      field->SetReadOnly(def.ReadOnly);
  });
}

} // namespace

// For the statement SELECT 1 and the message timeout, the text holds four parts, "Error executing
// query:", "SELECT 1", "Message:" and "timeout", separated by carriage returns without line feeds.
EvxQueryError::EvxQueryError(const QString& sql, const QString& message)
    : EVorlexError(Format(QStringLiteral("Error executing query:\r%0:s\rMessage:\r%1:s"), {sql, message}))
{
}

TvxBaseMetadataProvider::TvxBaseMetadataProvider(QObject* owner)
    : QObject(owner), FLogHelper(std::make_unique<TvxLogHelper>(this)),
      FOnDestroying(std::make_unique<TvxNotificationEvent>())
{
}

TvxBaseMetadataProvider::~TvxBaseMetadataProvider()
{
  // Listeners only drop their references; none of their failures may stop the provider going.
  try {
    // Cleared ahead of the event, so a listener that asks for the connection now gets null. If a
    // subclass destructor has already called BeforeDestruction, the listeners ran then and the
    // next call does nothing.
    FConnection = nullptr;
    BeforeDestruction();
  } catch (...) {
  }
  // Stands after the try block, so the owned connection objects go even when a listener threw. The
  // log helper and the event still exist here, since members are destroyed only after this body.
  FInternalConnectionObjects.clear();
}

// Cuts off the namespace that Qt puts before the class name: in vx::TvxBaseMetadataProvider the
// last colon is at index 3, so the text from index 4 on is returned. A subclass needs Q_OBJECT to
// report its own name instead of its base's.
QString TvxBaseMetadataProvider::ClassName() const
{
  QString name = QString::fromLatin1(metaObject()->className());
  const qsizetype colon = name.lastIndexOf(u':');
  return colon >= 0 ? name.mid(colon + 1) : name;
}

void TvxBaseMetadataProvider::BeforeDestruction()
{
  if (FIsDestroying)
    return;
  // Set before firing, so that listeners already see IsDestroying as true and one that calls back
  // into this method does not fire the event a second time.
  FIsDestroying = true;
  FOnDestroying->Fire(this);
}

// ---- Connection ----

TCustomConnection* TvxBaseMetadataProvider::GetConnection() const
{
  return FConnection.data();
}

void TvxBaseMetadataProvider::SetConnection(TCustomConnection* connection)
{
  // Only the pointer changes: the former connection is neither closed nor freed, and the new one
  // is not opened.
  FConnection = connection;
}

// A bound connection is asked for its present state, so an open or close done by other code is
// noticed. FConnected counts only while nothing is bound.
bool TvxBaseMetadataProvider::IsConnected() const
{
  if (!FConnection)
    return FConnected;
  return IsConnectionConnected(FConnection.data());
}

void TvxBaseMetadataProvider::SetConnected(bool value)
{
  if (value == IsConnected())
    return;
  if (value)
    Connect();
  else
    Disconnect();
}

// The events fire only for a real change of state. An exception from DoConnect skips
// OnAfterConnect, so a handler there can rely on the open having returned.
void TvxBaseMetadataProvider::Connect()
{
  if (IsConnected())
    return;
  if (OnBeforeConnect)
    OnBeforeConnect(this);
  DoConnect();
  if (OnAfterConnect)
    OnAfterConnect(this);
}

void TvxBaseMetadataProvider::Disconnect()
{
  if (!IsConnected())
    return;
  if (OnBeforeDisconnect)
    OnBeforeDisconnect(this);
  DoDisconnect();
  if (OnAfterDisconnect)
    OnAfterDisconnect(this);
}

void TvxBaseMetadataProvider::DoConnect()
{
  FConnected = true;
  // Must come before OpenConnection, which dereferences its argument.
  CheckConnectionSet();
  OpenConnection(FConnection.data());
}

void TvxBaseMetadataProvider::DoDisconnect()
{
  FConnected = false;
  CheckConnectionSet();
  CloseConnection(FConnection.data());
}

void TvxBaseMetadataProvider::CheckConnectionSet() const
{
  if (!FConnection)
    throw Exception(LocalizedMessage(vxRDNoConnectionObject, {QStringLiteral("Connection")}));
}

std::unique_ptr<TCustomConnection> TvxBaseMetadataProvider::CreateConnectionCopy()
{
  if (!FConnection)
    return nullptr;
  // The clone is held as a plain QObject until its type is known. If the cast fails, it is freed
  // here and the caller gets null; ownership moves to the typed pointer only after the cast
  // succeeded.
  std::unique_ptr<QObject> clone(CloneConnection(FConnection.data()));
  auto* connection = qobject_cast<TCustomConnection*>(clone.get());
  if (!connection)
    return nullptr;
  clone.release();
  std::unique_ptr<TCustomConnection> result(connection);
  // Runs before the caller receives the copy, so a handler can adjust its settings before anything
  // is opened on it.
  DoCustomizeConnectionCopy(result.get());
  return result;
}

void TvxBaseMetadataProvider::FreeConnection(std::unique_ptr<TCustomConnection> connection)
{
  connection.reset();
}

bool TvxBaseMetadataProvider::IsConnectionConnected(TCustomConnection* connection) const
{
  return connection && connection->Connected();
}

// The connection must not be null. Both Connect and EnsureConnected come through here, so
// OnConnectionCopyConnected also fires for the provider's own connection and not just for copies;
// it is skipped when Open throws.
void TvxBaseMetadataProvider::OpenConnection(TCustomConnection* connection)
{
  if (FLogHelper->IsActive()) {
    FLogHelper->Info(QStringLiteral("TvxBaseMetadataProvider.OpenConnection: opening connection %s"),
                     {QString::fromLatin1(connection->metaObject()->className())});
    FLogHelper->Component(connection);
  }
  connection->Open();
  DoConnectionCopyConnected(connection);
}

void TvxBaseMetadataProvider::CloseConnection(TCustomConnection* connection)
{
  connection->Close();
}

void TvxBaseMetadataProvider::DoCustomizeConnectionCopy(TCustomConnection* connection)
{
  if (OnCustomizeConnectionCopy)
    OnCustomizeConnectionCopy(this, connection);
}

void TvxBaseMetadataProvider::DoConnectionCopyConnected(TCustomConnection* connection)
{
  if (OnConnectionCopyConnected)
    OnConnectionCopyConnected(this, connection);
}

// ---- Datasets and statements ----

std::unique_ptr<TDataSet> TvxBaseMetadataProvider::CreateSQLDatasetInternal(TCustomConnection* connection,
                                                                            bool unidirectional,
                                                                            bool readOnly)
{
  // A null connection gives no dataset instead of an error here. The methods that run SQL raise on
  // the null result, while the field loaders quietly skip the read.
  if (!connection)
    return nullptr;
  std::unique_ptr<TDataSet> dataset = connection->CreateDataSet();
  if (dataset) {
    dataset->SetUniDirectional(unidirectional);
    dataset->SetReadOnly(readOnly);
  }
  return dataset;
}

std::unique_ptr<TDataSet> TvxBaseMetadataProvider::CreateSQLDataset(TCustomConnection* connection,
                                                                    bool unidirectional, bool readOnly)
{
  FLogHelper->Debug(QStringLiteral("CreateSQLDataset: UniDirectional: %s; ReadOnly: %s"),
                    {BoolWord(unidirectional), BoolWord(readOnly)});
  std::unique_ptr<TDataSet> dataset = CreateSQLDatasetInternal(connection, unidirectional, readOnly);
  FLogHelper->Debug(QStringLiteral("CreateSQLDataset: Result: %p"), {dataset.get()});
  // The handler is called even when no dataset was made, so it must accept null. It sees the
  // dataset before any SQL text is set and does not get ownership.
  if (OnDatasetCreated)
    OnDatasetCreated(this, dataset.get());
  return dataset;
}

std::unique_ptr<TDataSet> TvxBaseMetadataProvider::CreateSQLDataset(bool unidirectional, bool readOnly)
{
  // Without this check a missing connection would end in a silent null dataset instead of an
  // error.
  CheckConnectionSet();
  return CreateSQLDataset(FConnection.data(), unidirectional, readOnly);
}

void TvxBaseMetadataProvider::SetSQLDatasetCommandInternal(TDataSet* dataset, const QString& sql)
{
  // Closed first, so that an open result of the former statement does not stay behind under the
  // new text.
  dataset->Close();
  dataset->PSSetCommandText(sql);
}

void TvxBaseMetadataProvider::SetSQLDatasetCommand(TDataSet* dataset, const QString& sql)
{
  FLogHelper->Debug(QStringLiteral("SetSQLDatasetCommand: Dataset: %p SQL: %s"), {dataset, sql});
  // Fires before the text is applied, so a command that a handler sets on the dataset itself is
  // replaced by the base implementation called below.
  if (OnDatasetSetSql)
    OnDatasetSetSql(this, dataset, sql);
  SetSQLDatasetCommandInternal(dataset, sql);
}

TParams* TvxBaseMetadataProvider::GetSQLDatasetParams(TDataSet* dataset) const
{
  return dataset ? &dataset->PSGetParams() : nullptr;
}

void TvxBaseMetadataProvider::SetSQLDatasetParamsInternal(TDataSet* dataset, const TParams* params)
{
  dataset->Close();
  // Null stands for an empty set, which replaces the parameters of an earlier command instead of
  // leaving them in place.
  dataset->PSSetParams(params ? *params : TParams());
}

void TvxBaseMetadataProvider::SetSQLDatasetParams(TDataSet* dataset, const TParams* params)
{
  FLogHelper->Debug(QStringLiteral("SetSQLDatasetParams: Dataset: %p Params: %p"), {dataset, params});
  // Everything in this block serves the log alone, so the loop and the value formatting are spared
  // while logging is inactive.
  if (params && FLogHelper->IsActive()) {
    FLogHelper->Debug(QStringLiteral("SetSQLDatasetParams: Params.Count: %d"), {params->Count()});
    for (int i = 0; i < params->Count(); ++i) {
      const TParam& param = params->Items(i);
      QString value;
      // Date and time kinds are written with one fixed pattern down to milliseconds; a value that
      // yields no valid QDateTime appears as empty text.
      switch (param.DataType()) {
      case TFieldType::ftDate:
      case TFieldType::ftTime:
      case TFieldType::ftDateTime:
      case TFieldType::ftTimeStamp:
        value = param.Value().toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
        break;
      default:
        value = VarToText(param.Value());
      }
      FLogHelper->Debug(
          QStringLiteral("SetSQLDatasetParams: Params[%d]: Name=%s; ParamType=%s; DataType=%s; Value=%s"),
          {i, param.Name(), ParamTypeName(param.ParamType()), FieldTypeName(param.DataType()), value});
    }
  }
  if (OnDatasetSetParams)
    OnDatasetSetParams(this, dataset, params);
  SetSQLDatasetParamsInternal(dataset, params);
}

void TvxBaseMetadataProvider::GuardQuery(const QString& label, const QString& sql,
                                         const std::function<void()>& body)
{
  // The order of the handlers matters: std::exception comes last because it would otherwise catch
  // and wrap the narrower types too. If an inner query fails with timeout, the inner guard logs it
  // and raises EvxQueryError with the inner SQL; an outer guard then passes that on untouched, so
  // the message names the statement that failed.
  try {
    body();
  } catch (const EvxQueryError&) {
    throw;
  } catch (const std::logic_error& error) {
    // A programming error is no failure of the query; it passes as it is.
    FLogHelper->Exception(label, error);
    throw;
  } catch (const std::exception& error) {
    FLogHelper->Exception(label, error);
    // Only the message is carried over, so callers can no longer tell driver exceptions apart by
    // type and have to catch EvxQueryError.
    throw EvxQueryError(sql, MessageOf(error));
  }
}

// A null connection is let through without an error; it shows in the next step, when no dataset
// can be made for it.
void TvxBaseMetadataProvider::EnsureConnected(TCustomConnection* connection)
{
  if (connection && !IsConnectionConnected(connection))
    OpenConnection(connection);
}

std::unique_ptr<TDataSet> TvxBaseMetadataProvider::ExecSQLDatasetUR(TCustomConnection* connection,
                                                                    const QString& sql, const TParams* params)
{
  FLogHelper->Debug(QStringLiteral("ExecSQLDatasetUR: ") + sql);
  // Stands outside GuardQuery, so a failure to connect reaches the caller as it was raised and is
  // not reported as an error of this SQL.
  EnsureConnected(connection);
  std::unique_ptr<TDataSet> dataset;
  GuardQuery(QStringLiteral("ExecSQLDatasetUR"), sql, [&] {
    dataset = CreateSQLDataset(connection, true, true);
    // A missing dataset, for example after a null connection, is raised inside the guard so that
    // the error is tied to the SQL.
    if (!dataset)
      throw EVorlexError(QStringLiteral("The metadata provider made no dataset"));
    SetSQLDatasetCommand(dataset.get(), sql);
    // An empty list is treated like null: no parameters are set and OnDatasetSetParams does not
    // fire.
    if (params && params->Count() > 0)
      SetSQLDatasetParams(dataset.get(), params);
    // If this throws, the local pointer frees the dataset on the way out, so the caller never
    // receives one that failed to open.
    dataset->Open();
  });
  return dataset;
}

std::unique_ptr<TDataSet> TvxBaseMetadataProvider::ExecSQLDatasetUR(const QString& sql, const TParams* params)
{
  CheckConnectionSet();
  return ExecSQLDatasetUR(FConnection.data(), sql, params);
}

void TvxBaseMetadataProvider::ExecSQLInternal(TCustomConnection* connection, const QString& sql,
                                              const TParams* params)
{
  std::unique_ptr<TDataSet> dataset = CreateSQLDataset(connection, true, true);
  if (!dataset)
    throw EVorlexError(QStringLiteral("The metadata provider made no dataset"));
  // The dataset only carries the call and is freed on return. Text and parameters go straight to
  // the statement, so OnDatasetSetSql and OnDatasetSetParams do not fire on this path, although
  // OnDatasetCreated does.
  dataset->PSExecuteStatement(sql, params ? *params : TParams());
}

void TvxBaseMetadataProvider::ExecSQL(TCustomConnection* connection, const QString& sql,
                                      const TParams* params)
{
  FLogHelper->Debug(QStringLiteral("ExecSQL: ") + sql);
  EnsureConnected(connection);
  GuardQuery(QStringLiteral("ExecSQL"), sql, [&] { ExecSQLInternal(connection, sql, params); });
}

void TvxBaseMetadataProvider::ExecSQL(const QString& sql, const TParams* params)
{
  CheckConnectionSet();
  ExecSQL(FConnection.data(), sql, params);
}

// False means that no stop was requested, in line with SupportCancelAsyncExecSql; a library that
// overrides one should override both.
bool TvxBaseMetadataProvider::CancelSQLDatasetAsync(TCustomConnection*, TDataSet*)
{
  return false;
}

// ---- Catalogue fallbacks ----

void TvxBaseMetadataProvider::GetDatabasesList(TvxBaseSQLContext*, TCustomConnection*,
                                               TSQLQualifiedNamesList* list)
{
  // Emptied so that entries from an earlier call are not taken for this provider's answer.
  if (list)
    list->Clear();
}

void TvxBaseMetadataProvider::GetSchemasList(TvxBaseSQLContext*, TCustomConnection*,
                                             TSQLIdentifiersCollection* schemas, const TSQLQualifiedName*)
{
  if (schemas)
    schemas->Clear();
}

void TvxBaseMetadataProvider::LoadMetadataObjects(TvxBaseSQLContext*, TCustomConnection*,
                                                  TvxMetadataContainer*, const TvxMetadataFilter*,
                                                  const TSQLQualifiedName* database)
{
  if (TSQLQualifiedName::IsEmptyName(database))
    throw Exception(
        QStringLiteral("Automatic loading of metadata is not supported by this metadata provider"));
  // The cast is needed because the name arrives const while GetQualifiedName is called on a
  // non-const object; the name is only read for the message.
  throw Exception(
      Format(QStringLiteral("Automatic loading of metadata is not supported for database %s by this metadata "
                            "provider"),
             {const_cast<TSQLQualifiedName*>(database)->GetQualifiedName()}));
}

// Unlike the loading of objects, this raises nothing: the container simply stays as it is when the
// library has no relations to offer.
void TvxBaseMetadataProvider::LoadMetadataRelations(TvxBaseSQLContext*, TCustomConnection*,
                                                    TvxMetadataContainer*, const TvxMetadataFilter*,
                                                    const TSQLQualifiedName*)
{
}

std::unique_ptr<TSQLQualifiedName> TvxBaseMetadataProvider::GetDefaultDatabaseName(TvxBaseSQLContext*,
                                                                                   TCustomConnection*)
{
  return nullptr;
}

void TvxBaseMetadataProvider::GetDefaultSchemaNames(TvxBaseSQLContext*, TCustomConnection*,
                                                    TSQLIdentifiersCollection* schemas)
{
  if (schemas)
    schemas->Clear();
}

// As with views, procedures and synonyms, a provider that cannot execute SQL leaves the object
// untouched and raises no error.
void TvxBaseMetadataProvider::LoadMetadataForTable(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                   TvxMetadataTable* table)
{
  if (GetCanExecSQL())
    LoadFieldsForTableFromDriver(context, connection, table);
}

void TvxBaseMetadataProvider::LoadMetadataForView(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                  TvxMetadataView* view)
{
  if (GetCanExecSQL())
    LoadFieldsForViewFromDriver(context, connection, view);
}

void TvxBaseMetadataProvider::LoadMetadataForProcedure(TvxBaseSQLContext* context,
                                                       TCustomConnection* connection,
                                                       TvxMetadataProcedure* procedure)
{
  if (!GetCanExecSQL())
    return;
  // One batch spans both loads, so parameters and fields form a single update of the procedure.
  // The base parameter loader does nothing; a library that can read parameters overrides it.
  InBatchUpdate(*procedure, [&] {
    LoadParamsForProcedureFromDriver(context, connection, procedure);
    LoadFieldsForProcedureFromDriver(context, connection, procedure);
  });
}

void TvxBaseMetadataProvider::LoadMetadataForSynonym(TvxBaseSQLContext* context,
                                                     TCustomConnection* connection,
                                                     TvxMetadataSynonym* synonym)
{
  if (GetCanExecSQL())
    LoadFieldsForSynonymFromDriver(context, connection, synonym);
}

// One step for each kind of object lets a library replace the loading of tables alone, for
// instance; by default the field loaders of all four kinds end in LoadFieldsForObjectFromDriver.
void TvxBaseMetadataProvider::LoadFieldsForTableFromDriver(TvxBaseSQLContext* context,
                                                           TCustomConnection* connection,
                                                           TvxMetadataTable* table)
{
  LoadFieldsForObjectFromDriver(context, connection, table);
}

void TvxBaseMetadataProvider::LoadFieldsForViewFromDriver(TvxBaseSQLContext* context,
                                                          TCustomConnection* connection,
                                                          TvxMetadataView* view)
{
  LoadFieldsForObjectFromDriver(context, connection, view);
}

void TvxBaseMetadataProvider::LoadParamsForProcedureFromDriver(TvxBaseSQLContext*, TCustomConnection*,
                                                               TvxMetadataProcedure*)
{
}

void TvxBaseMetadataProvider::LoadFieldsForProcedureFromDriver(TvxBaseSQLContext* context,
                                                               TCustomConnection* connection,
                                                               TvxMetadataProcedure* procedure)
{
  LoadFieldsForObjectFromDriver(context, connection, procedure);
}

void TvxBaseMetadataProvider::LoadFieldsForSynonymFromDriver(TvxBaseSQLContext* context,
                                                             TCustomConnection* connection,
                                                             TvxMetadataSynonym* synonym)
{
  LoadFieldsForObjectFromDriver(context, connection, synonym);
}

// Works in up to two passes. The first describes all columns with one query and merges them by
// name. The second runs when there is no such query or it failed, and asks for each listed field
// separately; it can refine fields but not discover them, so it needs a list that is already
// loaded and not empty.
void TvxBaseMetadataProvider::LoadFieldsForObjectFromDriver(TvxBaseSQLContext* context,
                                                            TCustomConnection* connection,
                                                            TvxMetadataObject* object)
{
  TvxMetadataFieldsList* fields = object->GetFields();
  bool perField = false;
  // An empty field name asks for the query over the whole object; the second pass gives the name
  // of a single field instead.
  const QString text = object->GetDaderToLoadFields(QString());
  if (text.isEmpty()) {
    perField = true;
  } else {
    std::unique_ptr<TDataSet> dataset = CreateSQLDataset(connection, true, true);
    if (!dataset)
      return;
    SetSQLDatasetCommand(dataset.get(), text);
    try {
      FLogHelper->Debug(
          QStringLiteral(
              "TvxBaseMetadataProvider.LoadFieldsForObjectFromDriver: load FIELDS from DRIVER: %s: %s"),
          {object->FullNameStr(), text});
      EnsureConnected(connection);
      dataset->UpdateFieldDefs();
      for (const TFieldDef& def : dataset->FieldDefs()) {
        auto name = DriverFieldName(context, TrimName(def.Name));
        // The driver's name was trimmed before this lookup, so padding does not create a second
        // field. If the list holds ID and the driver reports ID and NAME, ID is updated and NAME
        // is added; listed fields that the driver does not report remain.
        const int index = fields->FindFieldByName(name.get());
        TvxMetadataField* field = index >= 0 ? fields->Items(index) : fields->Add();
        if (index < 0)
          field->SetName(name.get());
        FillFieldFromDef(field, def, index < 0);
      }
      // Reached only after all definitions were merged. When an exception skips it, the flag keeps
      // its former value, and that value decides below whether the second pass may run.
      fields->SetLoaded(true);
    } catch (const std::exception& error) {
      FLogHelper->Exception(QStringLiteral("TvxBaseMetadataProvider.LoadFieldsForObjectFromDriver"), error);
      perField = true;
    }
  }
  if (!perField || !fields->Loaded() || fields->Count() == 0)
    return;
  FLogHelper->Debug(
      QStringLiteral(
          "TvxBaseMetadataProvider.LoadFieldsForObjectFromDriver: load FIELDS from DRIVER separately: %s"),
      {object->FullNameStr()});
  for (int i = 0; i < fields->Count(); ++i) {
    TvxMetadataField* field = fields->Items(i);
    const QString fieldText = object->GetDaderToLoadFields(field->Name()->GetQualifiedNameForServer());
    if (fieldText.isEmpty())
      continue;
    std::unique_ptr<TDataSet> dataset = CreateSQLDataset(connection, true, true);
    if (!dataset)
      continue;
    SetSQLDatasetCommand(dataset.get(), fieldText);
    // Each field has its own try, so one column that the driver cannot describe does not keep the
    // others from being read.
    try {
      FLogHelper->Debug(
          QStringLiteral("TvxBaseMetadataProvider.LoadFieldsForObjectFromDriver: load FIELDS from "
                         "DRIVER separately: %s: %s"),
          {object->FullNameStr(), fieldText});
      dataset->UpdateFieldDefs();
      // The query was built for one field, so the first definition is the one that counts. Passing
      // false keeps a not-nullable or read-only mark that the field already has.
      if (dataset->FieldDefs().Count() > 0)
        FillFieldFromDef(field, dataset->FieldDefs()[0], false);
    } catch (const std::exception& error) {
      FLogHelper->Exception(QStringLiteral("TvxBaseMetadataProvider.LoadFieldsForObjectFromDriver"), error);
    }
  }
}

void TvxBaseMetadataProvider::LoadFieldsForDader(TvxBaseSQLContext*, TCustomConnection* connection,
                                                 const QString& sql, TvxMetadataFieldsList* fields)
{
  // Replaces the list, where LoadFieldsForObjectFromDriver merges into it. Clearing comes first,
  // so the early returns for empty SQL, a provider that cannot execute SQL or a missing dataset
  // leave no old fields behind.
  InBatchUpdate(*fields, [&] {
    fields->Clear();
    if (!GetCanExecSQL() || sql.isEmpty())
      return;
    std::unique_ptr<TDataSet> dataset = CreateSQLDataset(connection, true, true);
    if (!dataset)
      return;
    SetSQLDatasetCommand(dataset.get(), sql);
    try {
      EnsureConnected(connection);
      dataset->UpdateFieldDefs();
      for (const TFieldDef& def : dataset->FieldDefs())
        fields->AddField(def);
      // Not reached when the driver raises an error, so this call does not mark a failed read as
      // loaded.
      fields->SetLoaded(true);
    } catch (const std::exception&) {
    }
  });
}

// The base makes no connection of its own and only drops the objects added so far; this also
// unbinds the current connection if it is one of them.
void TvxBaseMetadataProvider::CreateAndBindInternalConnectionObj()
{
  ClearInternalConnectionObjects();
}

// ---- Names and internal objects ----

QString TvxBaseMetadataProvider::TrimName(const QString& name) const
{
  return TrimName(name, FTrimSpaces, FTrimQuotes);
}

// Spaces must go first, because the quote test looks only at the first character. Two blanks,
// "Order Id" in double quotes and one more blank make 13 characters: begin stops at 2 and end at
// 12, the 10 characters between them remain, and taking off the quotes leaves Order Id. Tabs and
// line breaks count as blanks too.
QString TvxBaseMetadataProvider::TrimName(const QString& name, bool trimSpaces, bool trimQuotes)
{
  QString result = name;
  if (trimSpaces) {
    qsizetype begin = 0, end = result.size();
    while (begin < end && result[begin].unicode() <= u' ')
      ++begin;
    while (end > begin && result[end - 1].unicode() <= u' ')
      --end;
    result = result.mid(begin, end - begin);
  }
  // The test for empty text protects the access to the first character, since a name of blanks
  // alone has been trimmed to nothing by now.
  if (trimQuotes && !result.isEmpty() && result[0] == u'"')
    result = ExtractQuotedIdentifier(result, QStringLiteral("\""), QStringLiteral("\""));
  return result;
}

// Takes ownership only; the object does not become the provider's connection until SetConnection
// is called with it.
void TvxBaseMetadataProvider::AddInternalConnectionObject(std::unique_ptr<QObject> object)
{
  FInternalConnectionObjects.push_back(std::move(object));
}

void TvxBaseMetadataProvider::ClearInternalConnectionObjects()
{
  // Unbinds the connection before the objects are freed if it is one of them, so nothing can reach
  // it through the provider while it is being destroyed. A connection that came from outside stays
  // bound.
  if (FConnection)
    for (const auto& object : FInternalConnectionObjects)
      if (object.get() == FConnection.data())
        FConnection = nullptr;
  FInternalConnectionObjects.clear();
}

} // namespace vx
