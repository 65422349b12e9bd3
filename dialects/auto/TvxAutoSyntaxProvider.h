#pragma once

#include "core/providers/TvxBaseSyntaxProvider.h"

#include <memory>

namespace vx {

class TvxUniversalSyntaxProvider;

struct TvxDialectDescriptor;

// The dialect to use when the application does not know its server: it hands
// nearly every question to an internal provider. Until a dialect is detected that
// is one process-wide universal provider; the first request that needs the
// server's catalogue detects the dialect once and keeps an instance of it (or a
// universal provider for the unknown server). Never registered itself.
class TvxAutoSyntaxProvider : public TvxBaseSyntaxProvider {
  Q_OBJECT

public:
  Q_INVOKABLE explicit TvxAutoSyntaxProvider(QObject* owner = nullptr);
  // Its short name and palette picture.
  static const TvxDialectDescriptor Dialect;
  ~TvxAutoSyntaxProvider() override;

  // The universal provider that answers while nothing is detected. Shared by every
  // auto provider of the process, owned by none, and only read.
  static TvxUniversalSyntaxProvider& SharedUniversalProvider();

  // The own internal provider, else the shared universal one; never null.
  TvxBaseSyntaxProvider* GetSyntaxProviderInternal() const;
  const QMetaObject* GetSyntaxProviderInternalClass() const;
  // Nothing for the current class; else the own provider becomes a new one of that
  // class, or, for null, goes (back to the undetected state).
  void SetSyntaxProviderInternalClass(const QMetaObject* providerClass);
  bool IsSyntaxProviderDetected() const { return FInternal != nullptr; }
  // Finds the dialect of the context's metadata provider (component is the
  // connection), logs start, result and end, and fires OnChanged. An exception
  // leaves it undetected, so the next request tries again.
  void DetectSyntaxProvider(TvxBaseSQLContext* context, QObject* component);

  // From another auto provider its internal class and that provider's settings,
  // then the inherited settings.
  void Assign(const TPersistent* source) override;

  // ---- Forwarded to the internal provider ----
  std::vector<int> GetStringTokenIds() const override;
  TvxIdentCaseSensitivity GetIdentCaseSens() const override;
  void SetIdentCaseSens(TvxIdentCaseSensitivity value) override;
  QString GetQuoteBegin() const override;
  QString GetQuoteEnd() const override;
  // What the internal dialect reads as a name and which names keep their quotes.
  bool IsValidIdent(const QString& text) const override;
  bool IsKeyword(const QString& text) const override;
  bool IsServerKeyword(const QString& text) const override;
  bool IsCaseKeptByQuotes(const QString& text) const override;
  const TastNodeClass* FindExtenderClass(const TastNodeClass* nodeClass, bool allowAncestors) const override;
  void GetStarAggregateNames(TSQLQualifiedNamesList& list) const override;
  void Get1ParamAggregateNames(TSQLQualifiedNamesList& list) const override;
  void GetPrefixed1ParamAggregateNames(TSQLQualifiedNamesList& list) const override;
  void GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const override;
  void GetComparisonOperators(QStringList& strings) const override;
  void GetUnionOperatorsList(QStringList& strings) const override;
  int FindFieldInFieldsList(TSQLObjectColumn* column, const TvxMetadataFieldsList* fields) const override;
  int IsColumnOfDBObject(TSQLObjectColumn* column, TSQLDatabaseObject* dbObject) const override;
  void ConnectionChanged(TvxBaseMetadataProvider* metadataProvider) override;

  bool IsSupportANSIJoins() const override;
  bool IsForceBinaryANSIJoins() const override;
  bool IsSupportOracleJoins() const override;
  bool IsSupportTransactSQLJoins() const override;
  bool IsSupportCrossJoin() const override;
  bool IsUniversalExpressions() const override;
  bool IsSupportAllTableFieldsSelection() const override;
  bool IsSupportViews() const override;
  bool IsSupportProcedures() const override;
  bool IsSupportSynonyms() const override;
  bool IsSupportUnions() const override;
  bool IsSupportBracketsInUnions() const override;
  bool IsSupportDerivedTables() const override;
  bool IsSupportCTE() const override;
  bool IsSupportRecursiveCTE() const override;
  bool IsSupportNullOrdering() const override;
  bool IsSupportSubDaderUnions() const override;
  bool IsSupportSubDaderBracketsInUnions() const override;
  bool IsSupportSubDaderDerivedTables() const override;
  bool IsSupportSubDaderCTE() const override;
  bool IsSupportDatabases() const override;
  bool IsSupportSchemas() const override;
  bool IsSupportEmptyBracketsInStoredProcs() const override;
  bool IsOuterKeywordInLinksMandatory() const override;
  bool IsInnerKeywordInLinksMandatory() const override;
  bool IsAsKeywordInExpressionAliasMandatory() const override;
  bool IsAsKeywordInObjectAliasMandatory() const override;
  QString GetUpperCaseFunctionName() const override;
  QString GetEditPropsFormKey(const TObject* modelObject) const override;
  QString ServerName() const override;
  TvxSyntaxSupportConectedServer IsSupportConnectedServer(TvxBaseMetadataProvider* metadataProvider,
                                                          QObject* component) override;
  std::unique_ptr<TastTokenIdentifier> GetEmptySchemaName(TvxBaseSQLContext* context) const override;
  QString CreateWrapperForStoredProc(const QString& call) const override;
  void BeginBuildWrapperForStoredProc(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) const override;
  void EndBuildWrapperForStoredProc(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) const override;
  bool IsVariablePrecisionType(const QString& typeName) const override;
  bool IsFixedSizeType(const QString& typeName) const override;

  bool CanDetectServerVersion() const override;
  void DoDetectServerVersion(TvxBaseMetadataProvider* metadataProvider, QObject* component) override;
  bool IsSupportLimitOffset() const override;
  bool IsSupportLimitCount() const override;
  // Both texts are cleared first.
  bool GetDaderLimits(TSQLSelectStatement* statement, QString& offset, QString& count) const override;
  std::unique_ptr<TSQLSelectStatement> TransformDaderLimits(TSQLSelectStatement* statement,
                                                            const QString& offset,
                                                            const QString& count) const override;

  QString GetDateString(const QDate& value) const override;
  QString GetTimeString(const QTime& value) const override;
  QString GetDateTimeString(const QDateTime& value) const override;
  bool TryParseDate(const QString& text, QDate& value) const override;
  bool TryParseTime(const QString& text, QTime& value) const override;
  bool TryParseDateTime(const QString& text, QDateTime& value) const override;
  QString QuoteDateLiteral(const QString& text) const override;
  QString GetDate(TSQLExpressionItem* expression) const override;
  QString GetTime(TSQLExpressionItem* expression) const override;
  QString GetDateTime(TSQLExpressionItem* expression) const override;

  // The internal provider's own template, with the auto provider's
  // AppendLimitsForFieldsDader handed on first.
  QString GetDaderToLoadFieldsForObject(const QString& fields, const QString& objectName) const override;
  QString GetDaderToLoadFieldsForTable(const QString& fields, const QString& name) const override;
  QString GetDaderToLoadFieldsForView(const QString& fields, const QString& name) const override;
  QString GetDaderToLoadFieldsForProcedure(const QString& fields, const QString& procName,
                                           const QString& params) const override;
  QString GetDaderToLoadFieldsForSynonym(const QString& fields, const QString& name) const override;

  // ---- Catalogue: detection first while undetected, then forwarded ----
  void GetDatabasesList(TvxBaseSQLContext* context, TCustomConnection* connection,
                        TSQLQualifiedNamesList* list) override;
  void LoadMetadataObjects(TvxBaseSQLContext* context, TCustomConnection* connection,
                           TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                           const TSQLQualifiedName* database) override;
  void LoadMetadataRelations(TvxBaseSQLContext* context, TCustomConnection* connection,
                             TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                             const TSQLQualifiedName* database) override;
  void LoadMetadataForTable(TvxBaseSQLContext* context, TCustomConnection* connection,
                            TvxMetadataTable* table) override;
  void LoadMetadataForView(TvxBaseSQLContext* context, TCustomConnection* connection,
                           TvxMetadataView* view) override;
  void LoadMetadataForProcedure(TvxBaseSQLContext* context, TCustomConnection* connection,
                                TvxMetadataProcedure* procedure) override;
  void LoadMetadataForSynonym(TvxBaseSQLContext* context, TCustomConnection* connection,
                              TvxMetadataSynonym* synonym) override;
  void LoadFieldsForDader(TvxBaseSQLContext* context, TCustomConnection* connection, const QString& sql,
                          TvxMetadataFieldsList* fields) override;
  void LoadFieldsForObjectFromServer(TvxBaseSQLContext* context, TCustomConnection* connection,
                                     TvxMetadataObject* object) override;
  void LoadFieldsForTableFromServer(TvxBaseSQLContext* context, TCustomConnection* connection,
                                    TvxMetadataTable* table) override;
  void LoadFieldsForViewFromServer(TvxBaseSQLContext* context, TCustomConnection* connection,
                                   TvxMetadataView* view) override;
  void LoadParamsForProcedureFromServer(TvxBaseSQLContext* context, TCustomConnection* connection,
                                        TvxMetadataProcedure* procedure) override;
  void LoadFieldsForProcedureFromServer(TvxBaseSQLContext* context, TCustomConnection* connection,
                                        TvxMetadataProcedure* procedure) override;
  void LoadFieldsForSynonymFromServer(TvxBaseSQLContext* context, TCustomConnection* connection,
                                      TvxMetadataSynonym* synonym) override;
  std::unique_ptr<TSQLQualifiedName> GetDefaultDatabaseName(TvxBaseSQLContext* context,
                                                            TCustomConnection* connection) override;
  void GetDefaultSchemaNames(TvxBaseSQLContext* context, TCustomConnection* connection,
                             TSQLIdentifiersCollection* schemas) override;

protected:
  // The internal dialect's scanner and parser, set up by it.
  std::unique_ptr<TvxBaseScanner> NewScanner() const override;
  std::unique_ptr<TvxBaseParser> NewParser(TvxBaseScanner* scanner,
                                           TvxBaseSQLContext* context) const override;

private:
  // The internal provider, after detection when nothing is detected yet.
  TvxBaseSyntaxProvider* Detected(TvxBaseSQLContext* context, TCustomConnection* connection);
  // The internal provider with the auto provider's AppendLimitsForFieldsDader.
  TvxBaseSyntaxProvider* ForFieldsDader() const;

  std::unique_ptr<TvxBaseSyntaxProvider> FInternal;
};

} // namespace vx
