// The syntax provider's catalogue operations: the fields query, and the roads by
// which catalogue requests reach the dialect's server queries and the metadata
// provider's own reading.
#include "core/ast/TSQLQualifiedName.h"
#include "core/base/VxFormat.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "metadata/TvxMetadataBase.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataParameter.h"

namespace vx {

namespace {

// Finds the provider that the load methods below work with and hands back a reference, so they
// need no null test of their own. A null context and a context without a provider are treated
// alike: both end in the exception.
TvxBaseMetadataProvider& MetadataProviderFor(TvxBaseSyntaxProvider& provider, TvxBaseSQLContext* context,
                                             const QString& operation)
{
  TvxBaseMetadataProvider* metadataProvider = context ? context->MetadataProvider() : nullptr;
  if (!metadataProvider) {
    provider.LogHelper().Error(QStringLiteral("SyntaxProvider.%s: no metadata provider"), {operation});
    throw Exception(LocalizedMessage(vxRDNoMetadataProvider));
  }
  return *metadataProvider;
}

// Runs one step of a field or parameter load; a failure is logged and swallowed so
// that the next step still runs.
template <class Step> void LoggedStep(TvxLogHelper& log, const QString& failureText, Step&& step)
{
  // Only exceptions derived from std::exception stop here; anything else thrown by the step passes
  // through and ends the whole load. The caller gets no result back, so a failed step shows only
  // in the log.
  try {
    step();
  } catch (const std::exception& error) {
    log.Exception(failureText, error);
  }
}

// The two-step load of a list (fields or parameters): the dialect's server step, then
// the metadata provider's driver step; nothing when the list is loaded already.
template <class List, class ServerStep, class DriverStep>
void LoadListInTwoSteps(TvxLogHelper& log, TvxMetadataObject* object, List* list, const QString& operation,
                        const QString& what, const QString& driverWord, ServerStep&& serverStep,
                        DriverStep&& driverStep)
{
  // The test comes before Clear, so a list that is already loaded keeps its entries and neither
  // step runs. To read the object again, the list must first stop reporting itself as loaded.
  if (list->Loaded())
    return;
  // Clearing and both steps share one batch update of the list, so the emptied or half-filled
  // state belongs to a single change. The lambda captures by reference, which relies on it running
  // before this function returns.
  InBatchUpdate(*list, [&] {
    list->Clear();
    const QString prefix =
        QStringLiteral("SyntaxProvider.") + operation + QStringLiteral(": loading ") + what;
    log.Debug(prefix + QStringLiteral(" from SERVER: %s"), {object->FullNameStr()});
    LoggedStep(log, prefix + QStringLiteral(" from SERVER"), serverStep);
    log.Debug(prefix + QStringLiteral(" from ") + driverWord + QStringLiteral(": %s"),
              {object->FullNameStr()});
    // Runs whether the server step filled the list, found nothing or failed. The list is not
    // checked in between, so the driver step has to cope with fields or parameters that are
    // already there.
    LoggedStep(log, prefix + QStringLiteral(" from DRIVER"), driverStep);
  });
}

} // namespace

// ---- The fields query ----

QString TvxBaseSyntaxProvider::GetDaderToLoadFieldsForObject(const QString& fields,
                                                             const QString& objectName) const
{
  // An empty field list asks for all columns, and the lines below can use f without a further
  // test.
  const QString f = fields.isEmpty() ? QStringLiteral("*") : fields;
  // Without row limits the query is plain text: empty fields and the objectName s.t give "select *
  // from s.t a". The name goes in as it stands, so the caller must already have quoted it as the
  // server needs.
  if (!AppendLimitsForFieldsDader())
    return QStringLiteral("select ") + f + QStringLiteral(" from ") + objectName + QStringLiteral(" a");
  QString pattern = GetDaderToLoadFieldsTemplate();
  // The template marks the field list as {0} and the source as {1}. Both marks become indexed
  // Format placeholders, so a template may name them in either order or more than once: "select
  // {0} from {1}" turns into "select %0:s from %1:s" and then receives f and objectName.
  pattern.replace(QStringLiteral("{0}"), QStringLiteral("%0:s"));
  pattern.replace(QStringLiteral("{1}"), QStringLiteral("%1:s"));
  return Format(pattern, {f, objectName});
}

// Tables, views and synonyms need nothing but their name in the FROM clause, so their methods pass
// straight on to the shared query; only procedures prepare their source text first.
QString TvxBaseSyntaxProvider::GetDaderToLoadFieldsForTable(const QString& fields, const QString& name) const
{
  return GetDaderToLoadFieldsForObject(fields, name);
}

QString TvxBaseSyntaxProvider::GetDaderToLoadFieldsForView(const QString& fields, const QString& name) const
{
  return GetDaderToLoadFieldsForObject(fields, name);
}

// Builds the call text first and then treats it as the object to select from, so row limits apply
// to procedures in the same way as to tables.
QString TvxBaseSyntaxProvider::GetDaderToLoadFieldsForProcedure(const QString& fields,
                                                                const QString& procName,
                                                                const QString& params) const
{
  QString call = procName;
  // Brackets are written when there are parameters, and for an empty list only if the dialect
  // supports them. With params "1, 2" the procedure p becomes "p(1, 2)"; without parameters it
  // becomes "p()" or plain "p".
  if (!params.isEmpty() || IsSupportEmptyBracketsInStoredProcs())
    call += QStringLiteral("(") + params + QStringLiteral(")");
  return GetDaderToLoadFieldsForObject(fields, CreateWrapperForStoredProc(call));
}

QString TvxBaseSyntaxProvider::GetDaderToLoadFieldsForSynonym(const QString& fields,
                                                              const QString& name) const
{
  return GetDaderToLoadFieldsForObject(fields, name);
}

// ---- List fallbacks ----

void TvxBaseSyntaxProvider::GetDatabasesList(TvxBaseSQLContext* context, TCustomConnection* connection,
                                             TSQLQualifiedNamesList* list)
{
  LogHelper().Debug(
      QStringLiteral("SyntaxProvider.GetDatabasesList: fallback to MetadataProvider.GetDatabasesList"));
  // Unlike the load methods further down, the list fallbacks dereference context at once, so it
  // must not be null. What the provider throws goes to the caller, as nothing is caught here.
  context->RequireMetadataProvider().GetDatabasesList(context, connection, list);
}

void TvxBaseSyntaxProvider::GetSchemasList(TvxBaseSQLContext* context, TCustomConnection* connection,
                                           TSQLIdentifiersCollection* schemas,
                                           const TSQLQualifiedName* database)
{
  LogHelper().Debug(
      QStringLiteral("SyntaxProvider.GetSchemasList: fallback to MetadataProvider.GetSchemasList"));
  context->RequireMetadataProvider().GetSchemasList(context, connection, schemas, database);
}

void TvxBaseSyntaxProvider::LoadMetadataObjects(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                TvxMetadataContainer* container,
                                                const TvxMetadataFilter* filter,
                                                const TSQLQualifiedName* database)
{
  LogHelper().Debug(
      QStringLiteral("SyntaxProvider.LoadMetadataObjects: fallback to MetadataProvider.LoadMetadataObjects"));
  // Filter and database are passed on untouched, and nothing is sifted here before or after the
  // call, so any filtering is left to the provider.
  context->RequireMetadataProvider().LoadMetadataObjects(context, connection, container, filter, database);
}

void TvxBaseSyntaxProvider::LoadMetadataRelations(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                  TvxMetadataContainer* container,
                                                  const TvxMetadataFilter* filter,
                                                  const TSQLQualifiedName* database)
{
  LogHelper().Debug(QStringLiteral(
      "SyntaxProvider.LoadMetadataRelations: fallback to MetadataProvider.LoadMetadataRelations"));
  context->RequireMetadataProvider().LoadMetadataRelations(context, connection, container, filter, database);
}

std::unique_ptr<TSQLQualifiedName>
TvxBaseSyntaxProvider::GetDefaultDatabaseName(TvxBaseSQLContext* context, TCustomConnection* connection)
{
  // The dialect is asked before the provider, so a dialect without databases raises this error
  // even when no provider is set, and no query is sent.
  if (!IsSupportDatabases())
    throw Exception(LocalizedMessage(vxRDDialectDontSupportDatabases));
  LogHelper().Debug(QStringLiteral(
      "SyntaxProvider.GetDefaultDatabaseName: fallback to MetadataProvider.GetDefaultDatabaseName"));
  return context->RequireMetadataProvider().GetDefaultDatabaseName(context, connection);
}

void TvxBaseSyntaxProvider::GetDefaultSchemaNames(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                  TSQLIdentifiersCollection* schemas)
{
  // Same order as for the database name: a dialect without schemas fails before context is used,
  // and schemas is left as the caller passed it.
  if (!IsSupportSchemas())
    throw Exception(LocalizedMessage(vxRDDialectDontSupportSchemas));
  LogHelper().Debug(
      QStringLiteral("SyntaxProvider.ADefaultSchemaNames: fallback to MetadataProvider.ADefaultSchemaNames"));
  context->RequireMetadataProvider().GetDefaultSchemaNames(context, connection, schemas);
}

// ---- Field and parameter loads ----

void TvxBaseSyntaxProvider::LoadMetadataForTable(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                 TvxMetadataTable* table)
{
  const QString operation = QStringLiteral("LoadMetadataForTable");
  // Resolved outside the batch update and outside LoggedStep, so a missing provider reaches the
  // caller as an exception and is not merely logged.
  TvxBaseMetadataProvider& metadataProvider = MetadataProviderFor(*this, context, operation);
  // A provider that cannot run SQL rules out the server step, so the whole load goes to the
  // provider. On this road LoadListInTwoSteps is not entered, so neither its Loaded test nor its
  // clearing takes place.
  if (!metadataProvider.GetCanExecSQL()) {
    LogHelper().Debug(
        QStringLiteral(
            "SyntaxProvider.LoadMetadataForTable: fallback to MetadataProvider.LoadMetadataForTable: %s"),
        {table->FullNameStr()});
    metadataProvider.LoadMetadataForTable(context, connection, table);
    return;
  }
  InBatchUpdate(*table, [&] {
    LoadListInTwoSteps(
        LogHelper(), table, table->GetFields(), operation, QStringLiteral("FIELDS"), QStringLiteral("DRIVER"),
        [&] { LoadFieldsForTableFromServer(context, connection, table); },
        [&] { metadataProvider.LoadFieldsForTableFromDriver(context, connection, table); });
  });
}

void TvxBaseSyntaxProvider::LoadMetadataForView(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                TvxMetadataView* view)
{
  const QString operation = QStringLiteral("LoadMetadataForView");
  TvxBaseMetadataProvider& metadataProvider = MetadataProviderFor(*this, context, operation);
  if (!metadataProvider.GetCanExecSQL()) {
    LogHelper().Debug(
        QStringLiteral(
            "SyntaxProvider.LoadMetadataForView: fallback to MetadataProvider.LoadMetadataForView: %s"),
        {view->FullNameStr()});
    metadataProvider.LoadMetadataForView(context, connection, view);
    return;
  }
  InBatchUpdate(*view, [&] {
    LoadListInTwoSteps(
        LogHelper(), view, view->GetFields(), operation, QStringLiteral("FIELDS"), QStringLiteral("DRIVER"),
        [&] { LoadFieldsForViewFromServer(context, connection, view); },
        [&] { metadataProvider.LoadFieldsForViewFromDriver(context, connection, view); });
  });
}

void TvxBaseSyntaxProvider::LoadMetadataForSynonym(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                   TvxMetadataSynonym* synonym)
{
  const QString operation = QStringLiteral("LoadMetadataForSynonym");
  TvxBaseMetadataProvider& metadataProvider = MetadataProviderFor(*this, context, operation);
  if (!metadataProvider.GetCanExecSQL()) {
    LogHelper().Debug(QStringLiteral("SyntaxProvider.LoadMetadataForSynonym: fallback to "
                                     "MetadataProvider.LoadMetadataForSynonym: %s"),
                      {synonym->FullNameStr()});
    metadataProvider.LoadMetadataForSynonym(context, connection, synonym);
    return;
  }
  // Both steps receive the synonym itself, not the object it stands for, so following it is up to
  // them.
  InBatchUpdate(*synonym, [&] {
    LoadListInTwoSteps(
        LogHelper(), synonym, synonym->GetFields(), operation, QStringLiteral("FIELDS"),
        QStringLiteral("DRIVER"), [&] { LoadFieldsForSynonymFromServer(context, connection, synonym); },
        [&] { metadataProvider.LoadFieldsForSynonymFromDriver(context, connection, synonym); });
  });
}

void TvxBaseSyntaxProvider::LoadMetadataForProcedure(TvxBaseSQLContext* context,
                                                     TCustomConnection* connection,
                                                     TvxMetadataProcedure* procedure)
{
  const QString operation = QStringLiteral("LoadMetadataForProcedure");
  TvxBaseMetadataProvider& metadataProvider = MetadataProviderFor(*this, context, operation);
  if (!metadataProvider.GetCanExecSQL()) {
    LogHelper().Debug(QStringLiteral("SyntaxProvider.LoadMetadataForProcedure: fallback to "
                                     "MetadataProvider.LoadMetadataForProcedure: %s"),
                      {procedure->FullNameStr()});
    metadataProvider.LoadMetadataForProcedure(context, connection, procedure);
    return;
  }
  InBatchUpdate(*procedure, [&] {
    // Each list has its own Loaded test: with parameters loaded and fields not, only the fields
    // are read. Because a step that fails with a std::exception is swallowed, trouble with the
    // parameters does not keep the fields from loading.
    LoadListInTwoSteps(
        LogHelper(), procedure, procedure->Parameters(), operation, QStringLiteral("PARAMS"),
        QStringLiteral("driver"), [&] { LoadParamsForProcedureFromServer(context, connection, procedure); },
        [&] { metadataProvider.LoadParamsForProcedureFromDriver(context, connection, procedure); });
    LoadListInTwoSteps(
        LogHelper(), procedure, procedure->GetFields(), operation, QStringLiteral("FIELDS"),
        QStringLiteral("driver"), [&] { LoadFieldsForProcedureFromServer(context, connection, procedure); },
        [&] { metadataProvider.LoadFieldsForProcedureFromDriver(context, connection, procedure); });
  });
}

void TvxBaseSyntaxProvider::LoadFieldsForDader(TvxBaseSQLContext* context, TCustomConnection* connection,
                                               const QString& sql, TvxMetadataFieldsList* fields)
{
  TvxBaseMetadataProvider& metadataProvider =
      MetadataProviderFor(*this, context, QStringLiteral("LoadFieldsForDader"));
  LogHelper().Debug(
      QStringLiteral("SyntaxProvider.LoadFieldsForDader: call to MetadataProvider.LoadFieldsForDader: %s"),
      {sql});
  // There are no two steps here: the sql text is given, so the provider reads the fields directly.
  // This method neither clears the list nor tests whether it is loaded, and errors reach the
  // caller.
  metadataProvider.LoadFieldsForDader(context, connection, sql, fields);
}

// The server steps for tables, views, procedures and synonyms all end in
// LoadFieldsForObjectFromServer. Called from the load methods above they run under LoggedStep, so
// a std::exception from the query ends in the log and the driver step follows.
void TvxBaseSyntaxProvider::LoadFieldsForTableFromServer(TvxBaseSQLContext* context,
                                                         TCustomConnection* connection,
                                                         TvxMetadataTable* table)
{
  LoadFieldsForObjectFromServer(context, connection, table);
}

void TvxBaseSyntaxProvider::LoadFieldsForViewFromServer(TvxBaseSQLContext* context,
                                                        TCustomConnection* connection, TvxMetadataView* view)
{
  LoadFieldsForObjectFromServer(context, connection, view);
}

void TvxBaseSyntaxProvider::LoadFieldsForProcedureFromServer(TvxBaseSQLContext* context,
                                                             TCustomConnection* connection,
                                                             TvxMetadataProcedure* procedure)
{
  LoadFieldsForObjectFromServer(context, connection, procedure);
}

void TvxBaseSyntaxProvider::LoadFieldsForSynonymFromServer(TvxBaseSQLContext* context,
                                                           TCustomConnection* connection,
                                                           TvxMetadataSynonym* synonym)
{
  LoadFieldsForObjectFromServer(context, connection, synonym);
}

} // namespace vx
