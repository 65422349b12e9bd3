/*
 * Stands in for a dialect that is not known yet. Nearly all calls go on to an inner provider: the
 * one held in FInternal, or a universal provider shared by all instances while FInternal is empty.
 * The catalogue methods take a connection and go through Detected, which runs DetectSyntaxProvider
 * when no dialect has been detected; the other forwarders use whatever provider is in place and
 * start no detection. Fields queries pass through ForFieldsDader, which first copies a setting
 * across. Detection, SetSyntaxProviderInternalClass and Assign can replace the inner provider, so
 * a pointer to it must not be kept across them.
 */
#include "dialects/auto/TvxAutoSyntaxProvider.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/base/VxScopeGuard.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/parse/TvxBaseParser.h"
#include "core/parse/TvxBaseScanner.h"
#include "core/providers/TvxSyntaxProvidersList.h"
#include "dialects/shared/TvxDialectDescriptor.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "metadata/db/TCustomConnection.h"

namespace vx {

// Starts with FInternal empty, so the shared universal provider answers until a dialect is set or
// detected.
TvxAutoSyntaxProvider::TvxAutoSyntaxProvider(QObject* owner) : TvxBaseSyntaxProvider(owner)
{
}

TvxAutoSyntaxProvider::~TvxAutoSyntaxProvider()
{
  // Listeners told of the destruction still see the dialect they used.
  BeforeDestruction();
  FInternal.reset();
}

// A function-local static: built on the first call, once even if several threads arrive together,
// and kept until the program ends. Instances hand out its address but do not own it.
TvxUniversalSyntaxProvider& TvxAutoSyntaxProvider::SharedUniversalProvider()
{
  static TvxUniversalSyntaxProvider shared;
  return shared;
}

// The result is never null, which is why the forwarders call through it without a test. An owned
// provider lives until the next change of class or detection, so fetch the pointer again after
// either.
TvxBaseSyntaxProvider* TvxAutoSyntaxProvider::GetSyntaxProviderInternal() const
{
  return FInternal ? FInternal.get() : &SharedUniversalProvider();
}

// metaObject is virtual and gives the class of the actual inner object. While FInternal is empty
// that is TvxUniversalSyntaxProvider, not null.
const QMetaObject* TvxAutoSyntaxProvider::GetSyntaxProviderInternalClass() const
{
  return GetSyntaxProviderInternal()->metaObject();
}

void TvxAutoSyntaxProvider::SetSyntaxProviderInternalClass(const QMetaObject* providerClass)
{
  // Asking for the class in use keeps the present provider with its settings. With FInternal
  // empty, a request for the universal class also ends here and creates nothing; Assign allows for
  // that.
  if (providerClass == GetSyntaxProviderInternalClass())
    return;
  // A null class always gets this far, since the current class is never null, and leaves the
  // shared provider in charge.
  FInternal.reset();
  if (providerClass)
    FInternal.reset(TvxSyntaxProvidersList::CreateProvider(providerClass));
}

// context may be null, and the probe then runs without a metadata provider, on component alone. On
// a normal return the inner provider has been chosen afresh, either as the detected class or as a
// universal provider for an unknown server.
void TvxAutoSyntaxProvider::DetectSyntaxProvider(TvxBaseSQLContext* context, QObject* component)
{
  TvxLogHelper& log = LogHelper();
  log.Debug(QStringLiteral("TvxAutoSyntaxProvider.DetectSyntaxProvider: start syntax detection"));
  // The second function logs the end of the detection even when the first one throws.
  TryFinally(
      [&] {
        // The old dialect goes before the probe, so anything that asks this object during
        // detection gets the shared universal provider.
        FInternal.reset();
        const QMetaObject* found = SyntaxProvidersList().AutodetectSyntaxProvider(
            context ? context->MetadataProvider() : nullptr, component);
        if (found) {
          log.Debug(QStringLiteral("TvxAutoSyntaxProvider.DetectSyntaxProvider: detected syntax: ") +
                    ClassNameOf(found));
          FInternal.reset(TvxSyntaxProvidersList::CreateProvider(found));
        } else {
          log.Debug(QStringLiteral("TvxAutoSyntaxProvider.DetectSyntaxProvider: autodetection failed, use "
                                   "TvxUniversalSyntaxProvider"));
          // A failed detection still gives this object a provider of its own, so the server
          // settings below do not reach the shared one or other instances.
          auto universal = std::make_unique<TvxUniversalSyntaxProvider>();
          universal->SetAutoDetectServer(false);
          universal->SetPreferredServer(ustUnknown);
          // Quotes and case rules follow the unknown server before the first load too.
          universal->SetUsedServer(ustUnknown);
          // Put in place after it is fully set up; until here the forwarders still use the shared
          // provider.
          FInternal = std::move(universal);
        }
        // Sent in both cases and after FInternal has its new value, so that a listener asking for
        // quotes or keywords gets the new dialect's answer.
        SendNotifications();
      },
      [&] { log.Debug(QStringLiteral("TvxAutoSyntaxProvider.DetectSyntaxProvider: end syntax detection")); });
}

void TvxAutoSyntaxProvider::Assign(const TPersistent* source)
{
  if (const auto* other = dynamic_cast<const TvxAutoSyntaxProvider*>(source)) {
    // A source detected as Advantage gives a target of another class a new Advantage provider
    // here. A source whose detection failed holds a universal provider, and for a target with
    // FInternal empty the classes are equal, so this call does nothing and the next step creates
    // the object.
    SetSyntaxProviderInternalClass(other->GetSyntaxProviderInternalClass());
    // A detected copy gets a provider of its own: the shared one is never written.
    if (other->IsSyntaxProviderDetected() && !FInternal)
      FInternal.reset(TvxSyntaxProvidersList::CreateProvider(other->GetSyntaxProviderInternalClass()));
    // The class alone is not enough: the settings of the inner provider are copied too. The second
    // test keeps an object assigned to itself from copying its inner provider onto itself.
    if (FInternal && FInternal.get() != other->GetSyntaxProviderInternal())
      FInternal->Assign(other->GetSyntaxProviderInternal());
  }
  TvxBaseSyntaxProvider::Assign(source);
}

TvxBaseSyntaxProvider* TvxAutoSyntaxProvider::Detected(TvxBaseSQLContext* context,
                                                       TCustomConnection* connection)
{
  // Detection is put off until a call brings a connection to probe. Once a dialect is detected,
  // later calls skip the probe and go straight to it.
  if (!IsSyntaxProviderDetected())
    DetectSyntaxProvider(context, connection);
  // Fetched after the detection, because that has replaced the object.
  return GetSyntaxProviderInternal();
}

TvxBaseSyntaxProvider* TvxAutoSyntaxProvider::ForFieldsDader() const
{
  TvxBaseSyntaxProvider* internal = GetSyntaxProviderInternal();
  // The inner provider has a flag of its own, while the value that counts is the one on this
  // object. Copying it at each call keeps the two in step even after a detection has made a new
  // inner provider.
  internal->SetAppendLimitsForFieldsDader(AppendLimitsForFieldsDader());
  return internal;
}

// ---- Scanning and parsing ----

std::unique_ptr<TvxBaseScanner> TvxAutoSyntaxProvider::NewScanner() const
{
  return GetSyntaxProviderInternal()->CreateScanner();
}

// Scanner and parser have to come from the same dialect, as the parser goes by the scanner's token
// kinds. Do not pair a scanner made before a detection with a parser made after it.
std::unique_ptr<TvxBaseParser> TvxAutoSyntaxProvider::NewParser(TvxBaseScanner* scanner,
                                                                TvxBaseSQLContext* context) const
{
  return GetSyntaxProviderInternal()->CreateParser(scanner, context);
}

// ---- Plain forwarding ----

std::vector<int> TvxAutoSyntaxProvider::GetStringTokenIds() const
{
  // These numbers have a meaning just with the scanner of the same dialect; for Advantage it is
  // the kind of '..' strings. Do not keep them across a detection.
  return GetSyntaxProviderInternal()->GetStringTokenIds();
}
TvxIdentCaseSensitivity TvxAutoSyntaxProvider::GetIdentCaseSens() const
{
  return GetSyntaxProviderInternal()->GetIdentCaseSens();
}
void TvxAutoSyntaxProvider::SetIdentCaseSens(TvxIdentCaseSensitivity value)
{
  GetSyntaxProviderInternal()->SetIdentCaseSens(value);
}
// Opening and closing marks may differ, as with [ and ], so both must be asked of the same
// dialect.
QString TvxAutoSyntaxProvider::GetQuoteBegin() const
{
  return GetSyntaxProviderInternal()->GetQuoteBegin();
}
QString TvxAutoSyntaxProvider::GetQuoteEnd() const
{
  return GetSyntaxProviderInternal()->GetQuoteEnd();
}
bool TvxAutoSyntaxProvider::IsValidIdent(const QString& text) const
{
  return GetSyntaxProviderInternal()->IsValidIdent(text);
}
bool TvxAutoSyntaxProvider::IsKeyword(const QString& text) const
{
  return GetSyntaxProviderInternal()->IsKeyword(text);
}
bool TvxAutoSyntaxProvider::IsServerKeyword(const QString& text) const
{
  return GetSyntaxProviderInternal()->IsServerKeyword(text);
}
bool TvxAutoSyntaxProvider::IsCaseKeptByQuotes(const QString& text) const
{
  return GetSyntaxProviderInternal()->IsCaseKeptByQuotes(text);
}
// Dialects register their extenders on themselves, as TvxAdvantageSyntaxProvider does for TOP in
// its constructor. This class registers none, so a lookup on it would miss them.
const TastNodeClass* TvxAutoSyntaxProvider::FindExtenderClass(const TastNodeClass* nodeClass,
                                                              bool allowAncestors) const
{
  return GetSyntaxProviderInternal()->FindExtenderClass(nodeClass, allowAncestors);
}
// How the names are divided among the three aggregate lists depends on the dialect. In Advantage
// Count is in the star and prefixed lists, while Avg, Max, Min and Sum are in the plain one, so
// all three must come from one provider.
void TvxAutoSyntaxProvider::GetStarAggregateNames(TSQLQualifiedNamesList& list) const
{
  GetSyntaxProviderInternal()->GetStarAggregateNames(list);
}
void TvxAutoSyntaxProvider::Get1ParamAggregateNames(TSQLQualifiedNamesList& list) const
{
  GetSyntaxProviderInternal()->Get1ParamAggregateNames(list);
}
void TvxAutoSyntaxProvider::GetPrefixed1ParamAggregateNames(TSQLQualifiedNamesList& list) const
{
  GetSyntaxProviderInternal()->GetPrefixed1ParamAggregateNames(list);
}
void TvxAutoSyntaxProvider::GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const
{
  GetSyntaxProviderInternal()->GetBuiltinFunctionNames(list);
}
void TvxAutoSyntaxProvider::GetComparisonOperators(QStringList& strings) const
{
  GetSyntaxProviderInternal()->GetComparisonOperators(strings);
}
void TvxAutoSyntaxProvider::GetUnionOperatorsList(QStringList& strings) const
{
  GetSyntaxProviderInternal()->GetUnionOperatorsList(strings);
}
int TvxAutoSyntaxProvider::FindFieldInFieldsList(TSQLObjectColumn* column,
                                                 const TvxMetadataFieldsList* fields) const
{
  return GetSyntaxProviderInternal()->FindFieldInFieldsList(column, fields);
}
int TvxAutoSyntaxProvider::IsColumnOfDBObject(TSQLObjectColumn* column, TSQLDatabaseObject* dbObject) const
{
  return GetSyntaxProviderInternal()->IsColumnOfDBObject(column, dbObject);
}
// A changed connection is passed on to the provider in place and starts no new detection here. To
// have the dialect chosen again, call DetectSyntaxProvider.
void TvxAutoSyntaxProvider::ConnectionChanged(TvxBaseMetadataProvider* metadataProvider)
{
  GetSyntaxProviderInternal()->ConnectionChanged(metadataProvider);
}

// The flags are asked anew at each call and not stored, so they follow a detection at once. A flag
// added to the base class needs a forwarder here as well, or the base answer would hide the
// dialect's.
bool TvxAutoSyntaxProvider::IsSupportANSIJoins() const
{
  return GetSyntaxProviderInternal()->IsSupportANSIJoins();
}
bool TvxAutoSyntaxProvider::IsForceBinaryANSIJoins() const
{
  return GetSyntaxProviderInternal()->IsForceBinaryANSIJoins();
}
bool TvxAutoSyntaxProvider::IsSupportOracleJoins() const
{
  return GetSyntaxProviderInternal()->IsSupportOracleJoins();
}
bool TvxAutoSyntaxProvider::IsSupportTransactSQLJoins() const
{
  return GetSyntaxProviderInternal()->IsSupportTransactSQLJoins();
}
bool TvxAutoSyntaxProvider::IsSupportCrossJoin() const
{
  return GetSyntaxProviderInternal()->IsSupportCrossJoin();
}
bool TvxAutoSyntaxProvider::IsUniversalExpressions() const
{
  return GetSyntaxProviderInternal()->IsUniversalExpressions();
}
bool TvxAutoSyntaxProvider::IsSupportAllTableFieldsSelection() const
{
  return GetSyntaxProviderInternal()->IsSupportAllTableFieldsSelection();
}
bool TvxAutoSyntaxProvider::IsSupportViews() const
{
  return GetSyntaxProviderInternal()->IsSupportViews();
}
bool TvxAutoSyntaxProvider::IsSupportProcedures() const
{
  return GetSyntaxProviderInternal()->IsSupportProcedures();
}
bool TvxAutoSyntaxProvider::IsSupportSynonyms() const
{
  return GetSyntaxProviderInternal()->IsSupportSynonyms();
}
bool TvxAutoSyntaxProvider::IsSupportUnions() const
{
  return GetSyntaxProviderInternal()->IsSupportUnions();
}
bool TvxAutoSyntaxProvider::IsSupportBracketsInUnions() const
{
  return GetSyntaxProviderInternal()->IsSupportBracketsInUnions();
}
bool TvxAutoSyntaxProvider::IsSupportDerivedTables() const
{
  return GetSyntaxProviderInternal()->IsSupportDerivedTables();
}
bool TvxAutoSyntaxProvider::IsSupportCTE() const
{
  return GetSyntaxProviderInternal()->IsSupportCTE();
}
bool TvxAutoSyntaxProvider::IsSupportRecursiveCTE() const
{
  return GetSyntaxProviderInternal()->IsSupportRecursiveCTE();
}
bool TvxAutoSyntaxProvider::IsSupportNullOrdering() const
{
  return GetSyntaxProviderInternal()->IsSupportNullOrdering();
}
// Support inside a sub-query is a separate question from support at the top level, hence the
// second group of flags.
bool TvxAutoSyntaxProvider::IsSupportSubDaderUnions() const
{
  return GetSyntaxProviderInternal()->IsSupportSubDaderUnions();
}
bool TvxAutoSyntaxProvider::IsSupportSubDaderBracketsInUnions() const
{
  return GetSyntaxProviderInternal()->IsSupportSubDaderBracketsInUnions();
}
bool TvxAutoSyntaxProvider::IsSupportSubDaderDerivedTables() const
{
  return GetSyntaxProviderInternal()->IsSupportSubDaderDerivedTables();
}
bool TvxAutoSyntaxProvider::IsSupportSubDaderCTE() const
{
  return GetSyntaxProviderInternal()->IsSupportSubDaderCTE();
}
// For Advantage this is true while IsSupportSchemas is false, so neither can be derived from the
// other.
bool TvxAutoSyntaxProvider::IsSupportDatabases() const
{
  return GetSyntaxProviderInternal()->IsSupportDatabases();
}
bool TvxAutoSyntaxProvider::IsSupportSchemas() const
{
  return GetSyntaxProviderInternal()->IsSupportSchemas();
}
bool TvxAutoSyntaxProvider::IsSupportEmptyBracketsInStoredProcs() const
{
  return GetSyntaxProviderInternal()->IsSupportEmptyBracketsInStoredProcs();
}
bool TvxAutoSyntaxProvider::IsOuterKeywordInLinksMandatory() const
{
  return GetSyntaxProviderInternal()->IsOuterKeywordInLinksMandatory();
}
bool TvxAutoSyntaxProvider::IsInnerKeywordInLinksMandatory() const
{
  return GetSyntaxProviderInternal()->IsInnerKeywordInLinksMandatory();
}
bool TvxAutoSyntaxProvider::IsAsKeywordInExpressionAliasMandatory() const
{
  return GetSyntaxProviderInternal()->IsAsKeywordInExpressionAliasMandatory();
}
bool TvxAutoSyntaxProvider::IsAsKeywordInObjectAliasMandatory() const
{
  return GetSyntaxProviderInternal()->IsAsKeywordInObjectAliasMandatory();
}
QString TvxAutoSyntaxProvider::GetUpperCaseFunctionName() const
{
  return GetSyntaxProviderInternal()->GetUpperCaseFunctionName();
}
// With Advantage in place a SELECT may get the key TvxDaderPropsAdvantageForm, under which that
// dialect registers its dialog.
QString TvxAutoSyntaxProvider::GetEditPropsFormKey(const TObject* modelObject) const
{
  return GetSyntaxProviderInternal()->GetEditPropsFormKey(modelObject);
}
QString TvxAutoSyntaxProvider::ServerName() const
{
  return GetSyntaxProviderInternal()->ServerName();
}
TvxSyntaxSupportConectedServer
TvxAutoSyntaxProvider::IsSupportConnectedServer(TvxBaseMetadataProvider* metadataProvider, QObject* component)
{
  return GetSyntaxProviderInternal()->IsSupportConnectedServer(metadataProvider, component);
}
std::unique_ptr<TastTokenIdentifier>
TvxAutoSyntaxProvider::GetEmptySchemaName(TvxBaseSQLContext* context) const
{
  return GetSyntaxProviderInternal()->GetEmptySchemaName(context);
}
QString TvxAutoSyntaxProvider::CreateWrapperForStoredProc(const QString& call) const
{
  return GetSyntaxProviderInternal()->CreateWrapperForStoredProc(call);
}
// Begin and End have to reach the same provider, so no detection may run between the two calls.
void TvxAutoSyntaxProvider::BeginBuildWrapperForStoredProc(TSQLVavezar* vavezar,
                                                           TSQLVavezarSelectFormat* format) const
{
  GetSyntaxProviderInternal()->BeginBuildWrapperForStoredProc(vavezar, format);
}
void TvxAutoSyntaxProvider::EndBuildWrapperForStoredProc(TSQLVavezar* vavezar,
                                                         TSQLVavezarSelectFormat* format) const
{
  GetSyntaxProviderInternal()->EndBuildWrapperForStoredProc(vavezar, format);
}
bool TvxAutoSyntaxProvider::IsVariablePrecisionType(const QString& typeName) const
{
  return GetSyntaxProviderInternal()->IsVariablePrecisionType(typeName);
}
bool TvxAutoSyntaxProvider::IsFixedSizeType(const QString& typeName) const
{
  return GetSyntaxProviderInternal()->IsFixedSizeType(typeName);
}

bool TvxAutoSyntaxProvider::CanDetectServerVersion() const
{
  return GetSyntaxProviderInternal()->CanDetectServerVersion();
}
// Concerns the version of a server whose dialect is already chosen; picking the dialect is the
// work of DetectSyntaxProvider.
void TvxAutoSyntaxProvider::DoDetectServerVersion(TvxBaseMetadataProvider* metadataProvider,
                                                  QObject* component)
{
  GetSyntaxProviderInternal()->DoDetectServerVersion(metadataProvider, component);
}
bool TvxAutoSyntaxProvider::IsSupportLimitOffset() const
{
  return GetSyntaxProviderInternal()->IsSupportLimitOffset();
}
bool TvxAutoSyntaxProvider::IsSupportLimitCount() const
{
  return GetSyntaxProviderInternal()->IsSupportLimitCount();
}
bool TvxAutoSyntaxProvider::GetDaderLimits(TSQLSelectStatement* statement, QString& offset,
                                           QString& count) const
{
  // Cleared here as well, so both strings are empty on false even if the inner provider leaves
  // them alone.
  offset.clear();
  count.clear();
  return GetSyntaxProviderInternal()->GetDaderLimits(statement, offset, count);
}
// The form of the limit is the dialect's choice: for count 10 and offset 21 Advantage writes TOP
// 10 START AT 21. The caller owns the returned statement, and Advantage returns null for a null
// one.
std::unique_ptr<TSQLSelectStatement>
TvxAutoSyntaxProvider::TransformDaderLimits(TSQLSelectStatement* statement, const QString& offset,
                                            const QString& count) const
{
  return GetSyntaxProviderInternal()->TransformDaderLimits(statement, offset, count);
}

// Literals depend on the dialect; in Advantage 31 January 2024 is written '2024-01-31'.
QString TvxAutoSyntaxProvider::GetDateString(const QDate& value) const
{
  return GetSyntaxProviderInternal()->GetDateString(value);
}
QString TvxAutoSyntaxProvider::GetTimeString(const QTime& value) const
{
  return GetSyntaxProviderInternal()->GetTimeString(value);
}
QString TvxAutoSyntaxProvider::GetDateTimeString(const QDateTime& value) const
{
  return GetSyntaxProviderInternal()->GetDateTimeString(value);
}
bool TvxAutoSyntaxProvider::TryParseDate(const QString& text, QDate& value) const
{
  return GetSyntaxProviderInternal()->TryParseDate(text, value);
}
bool TvxAutoSyntaxProvider::TryParseTime(const QString& text, QTime& value) const
{
  return GetSyntaxProviderInternal()->TryParseTime(text, value);
}
bool TvxAutoSyntaxProvider::TryParseDateTime(const QString& text, QDateTime& value) const
{
  return GetSyntaxProviderInternal()->TryParseDateTime(text, value);
}
QString TvxAutoSyntaxProvider::QuoteDateLiteral(const QString& text) const
{
  return GetSyntaxProviderInternal()->QuoteDateLiteral(text);
}
QString TvxAutoSyntaxProvider::GetDate(TSQLExpressionItem* expression) const
{
  return GetSyntaxProviderInternal()->GetDate(expression);
}
QString TvxAutoSyntaxProvider::GetTime(TSQLExpressionItem* expression) const
{
  return GetSyntaxProviderInternal()->GetTime(expression);
}
QString TvxAutoSyntaxProvider::GetDateTime(TSQLExpressionItem* expression) const
{
  return GetSyntaxProviderInternal()->GetDateTime(expression);
}

// ---- Fields queries ----

QString TvxAutoSyntaxProvider::GetDaderToLoadFieldsForObject(const QString& fields,
                                                             const QString& objectName) const
{
  // This and the four methods after it use ForFieldsDader, not the inner provider directly;
  // otherwise the dialect would build the query without this object's setting for appended limits.
  return ForFieldsDader()->GetDaderToLoadFieldsForObject(fields, objectName);
}
QString TvxAutoSyntaxProvider::GetDaderToLoadFieldsForTable(const QString& fields, const QString& name) const
{
  return ForFieldsDader()->GetDaderToLoadFieldsForTable(fields, name);
}
QString TvxAutoSyntaxProvider::GetDaderToLoadFieldsForView(const QString& fields, const QString& name) const
{
  return ForFieldsDader()->GetDaderToLoadFieldsForView(fields, name);
}
QString TvxAutoSyntaxProvider::GetDaderToLoadFieldsForProcedure(const QString& fields,
                                                                const QString& procName,
                                                                const QString& params) const
{
  return ForFieldsDader()->GetDaderToLoadFieldsForProcedure(fields, procName, params);
}
QString TvxAutoSyntaxProvider::GetDaderToLoadFieldsForSynonym(const QString& fields,
                                                              const QString& name) const
{
  return ForFieldsDader()->GetDaderToLoadFieldsForSynonym(fields, name);
}

// ---- Catalogue ----

void TvxAutoSyntaxProvider::GetDatabasesList(TvxBaseSQLContext* context, TCustomConnection* connection,
                                             TSQLQualifiedNamesList* list)
{
  // All catalogue methods from here on go through Detected. The first such call may therefore
  // replace the inner provider and notify listeners before it loads anything.
  Detected(context, connection)->GetDatabasesList(context, connection, list);
}
void TvxAutoSyntaxProvider::LoadMetadataObjects(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                TvxMetadataContainer* container,
                                                const TvxMetadataFilter* filter,
                                                const TSQLQualifiedName* database)
{
  Detected(context, connection)->LoadMetadataObjects(context, connection, container, filter, database);
}
void TvxAutoSyntaxProvider::LoadMetadataRelations(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                  TvxMetadataContainer* container,
                                                  const TvxMetadataFilter* filter,
                                                  const TSQLQualifiedName* database)
{
  Detected(context, connection)->LoadMetadataRelations(context, connection, container, filter, database);
}
void TvxAutoSyntaxProvider::LoadMetadataForTable(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                 TvxMetadataTable* table)
{
  // Tables, views, procedures and synonyms keep separate forwarders, so a dialect can override the
  // load for one kind without the others.
  Detected(context, connection)->LoadMetadataForTable(context, connection, table);
}
void TvxAutoSyntaxProvider::LoadMetadataForView(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                TvxMetadataView* view)
{
  Detected(context, connection)->LoadMetadataForView(context, connection, view);
}
void TvxAutoSyntaxProvider::LoadMetadataForProcedure(TvxBaseSQLContext* context,
                                                     TCustomConnection* connection,
                                                     TvxMetadataProcedure* procedure)
{
  Detected(context, connection)->LoadMetadataForProcedure(context, connection, procedure);
}
void TvxAutoSyntaxProvider::LoadMetadataForSynonym(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                   TvxMetadataSynonym* synonym)
{
  Detected(context, connection)->LoadMetadataForSynonym(context, connection, synonym);
}
void TvxAutoSyntaxProvider::LoadFieldsForDader(TvxBaseSQLContext* context, TCustomConnection* connection,
                                               const QString& sql, TvxMetadataFieldsList* fields)
{
  // sql is passed on as it stands; it is not rewritten when this call changes the dialect.
  Detected(context, connection)->LoadFieldsForDader(context, connection, sql, fields);
}
void TvxAutoSyntaxProvider::LoadFieldsForObjectFromServer(TvxBaseSQLContext* context,
                                                          TCustomConnection* connection,
                                                          TvxMetadataObject* object)
{
  Detected(context, connection)->LoadFieldsForObjectFromServer(context, connection, object);
}
void TvxAutoSyntaxProvider::LoadFieldsForTableFromServer(TvxBaseSQLContext* context,
                                                         TCustomConnection* connection,
                                                         TvxMetadataTable* table)
{
  Detected(context, connection)->LoadFieldsForTableFromServer(context, connection, table);
}
void TvxAutoSyntaxProvider::LoadFieldsForViewFromServer(TvxBaseSQLContext* context,
                                                        TCustomConnection* connection, TvxMetadataView* view)
{
  Detected(context, connection)->LoadFieldsForViewFromServer(context, connection, view);
}
void TvxAutoSyntaxProvider::LoadParamsForProcedureFromServer(TvxBaseSQLContext* context,
                                                             TCustomConnection* connection,
                                                             TvxMetadataProcedure* procedure)
{
  Detected(context, connection)->LoadParamsForProcedureFromServer(context, connection, procedure);
}
void TvxAutoSyntaxProvider::LoadFieldsForProcedureFromServer(TvxBaseSQLContext* context,
                                                             TCustomConnection* connection,
                                                             TvxMetadataProcedure* procedure)
{
  Detected(context, connection)->LoadFieldsForProcedureFromServer(context, connection, procedure);
}
void TvxAutoSyntaxProvider::LoadFieldsForSynonymFromServer(TvxBaseSQLContext* context,
                                                           TCustomConnection* connection,
                                                           TvxMetadataSynonym* synonym)
{
  Detected(context, connection)->LoadFieldsForSynonymFromServer(context, connection, synonym);
}
std::unique_ptr<TSQLQualifiedName>
TvxAutoSyntaxProvider::GetDefaultDatabaseName(TvxBaseSQLContext* context, TCustomConnection* connection)
{
  // Asking for the default database can also set off the detection, so it is not a plain getter.
  return Detected(context, connection)->GetDefaultDatabaseName(context, connection);
}
void TvxAutoSyntaxProvider::GetDefaultSchemaNames(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                  TSQLIdentifiersCollection* schemas)
{
  Detected(context, connection)->GetDefaultSchemaNames(context, connection, schemas);
}

// Fixed at compile time, so its use does not depend on the order in which statics of other source
// files are built.
constinit const TvxDialectDescriptor TvxAutoSyntaxProvider::Dialect{&staticMetaObject, "auto", "A?", false};

} // namespace vx
