#pragma once

#include "core/ast/TvxExtenderRegistry.h"
#include "core/base/TPersistent.h"
#include "core/base/TvxEvent.h"
#include "core/log/TvxLogHelper.h"
#include "core/providers/TvxRenderRewrites.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTime>

#include <atomic>
#include <functional>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace vx {

class IvxLogger;
class TSQLDatabaseObject;
class TSQLExpressionAggregate;
class TSQLExpressionItem;
class TSQLFromGroup;
class TSQLFromSource;
class TSQLGroupByList;
class TSQLObjectColumn;
class TSQLSelectItem;
class TSQLSelectItemExpression;
class TSQLSubDaderSelectExpression;
class TSQLSubSelectStatement;
class TastToken;
class TCustomConnection;
class TSQLIdentifiersCollection;
class TvxMetadataContainer;
class TvxMetadataFieldsList;
class TvxMetadataFilter;
class TvxMetadataObject;
class TvxMetadataProcedure;
class TvxMetadataSynonym;
class TvxMetadataTable;
class TvxMetadataView;
class TSQLQualifiedName;
class TSQLQualifiedNamesList;
class TSQLSelectStatement;
class TSQLVavezar;
class TSQLVavezarSelectFormat;
class TastTokenIdentifier;
class TvxBaseMetadataProvider;
class TvxBaseParser;
class TvxBaseSQLContext;
class TvxBaseScanner;

// How a dialect folds unquoted identifiers (the ordinals are stored).
enum class TvxIdentCaseSensitivity : int {
  icsNonSensitive = 0,
  icsSensitiveUpperCase = 1,
  icsSensitiveLowerCase = 2
};
using enum TvxIdentCaseSensitivity;

// A dialect's answer to whether it suits a connected server.
enum class TvxSyntaxSupportConectedServer : int {
  scsNotSupport = 0,
  scsMaybeSupport = 1,
  scsSupport = 2,
  scsDontKnow = 3
};
using enum TvxSyntaxSupportConectedServer;

// Called at the end of expression typing; sets result when it typed the expression.
using TvxCalcExpressionTypeHandler =
    std::function<void(TObject* sender, TSQLExpressionItem* expression, bool& result)>;

// An SQL dialect: the one place where the rest of the system asks the dialect's
// questions (how to scan and parse it, how identifiers are quoted and folded, its
// keywords, which constructs it supports, its operator and function names, how it
// writes date literals and row limits, which extenders adapt nodes to it).
//
// Contexts hold a provider without owning it and follow it through two events:
// OnChanged when a setting that changes the dialect's behaviour changes, and
// OnDestroying, fired before anything of the provider is torn down.
//
// Every dialect class declares Q_OBJECT and a Q_INVOKABLE constructor taking the
// owner: the registry creates providers from their meta-objects, and keyword
// lists and server names are found by class name.
class TvxBaseSyntaxProvider : public QObject, public TPersistent {
  Q_OBJECT
  // Whether the first two are stored is decided per object: IsDaderToLoadFieldsTemplateStored,
  // IsDetectServerVersionStored.
  Q_PROPERTY(
      QString DaderToLoadFieldsTemplate READ GetDaderToLoadFieldsTemplate WRITE SetDaderToLoadFieldsTemplate)
  Q_PROPERTY(bool DetectServerVersion READ GetDetectServerVersion WRITE SetDetectServerVersion)
  Q_PROPERTY(
      bool AppendLimitsForFieldsDader READ AppendLimitsForFieldsDader WRITE SetAppendLimitsForFieldsDader)

public:
  static constexpr const char* DefaultDaderToLoadFieldsTemplate = "select %0:s from %1:s a where 0<>0";

  Q_INVOKABLE explicit TvxBaseSyntaxProvider(QObject* owner = nullptr);
  ~TvxBaseSyntaxProvider() override;

  // The name of a provider class without its namespace ("TvxBaseSyntaxProvider").
  static QString ClassNameOf(const QMetaObject* cls);

  // From another provider: the case rule, DenyIntoClause, DetectServerVersion and
  // AppendLimitsForFieldsDader (not the fields-query template, not the handler).
  void Assign(const TPersistent* source) override;

  // Multicast; the sender is the provider.
  TvxNotificationEvent& OnChanged() { return *FOnChanged; }
  TvxNotificationEvent& OnDestroying() { return *FOnDestroying; }

  bool IsDestroying() const { return FIsDestroying; }
  // Fires OnDestroying, once. The destructor does it; a subclass whose listeners
  // must still see its own parts whole calls it first in its destructor.
  void BeforeDestruction();

  // ---- Scanning and parsing ----
  // A new scanner of the dialect, set up by SetScannerParams; the caller owns it.
  std::unique_ptr<TvxBaseScanner> CreateScanner() const;
  // A new parser over scanner in context, set up by SetParserParams.
  std::unique_ptr<TvxBaseParser> CreateParser(TvxBaseScanner* scanner, TvxBaseSQLContext* context) const;
  // The token kinds of the dialect's string literals. Every dialect supplies it.
  virtual std::vector<int> GetStringTokenIds() const;

  // ---- Identifier rules and keywords ----
  virtual TvxIdentCaseSensitivity GetIdentCaseSens() const { return FIdentCaseSens; }
  // A change fires OnChanged.
  virtual void SetIdentCaseSens(TvxIdentCaseSensitivity value);
  TvxIdentCaseSensitivity IdentCaseSens() const { return GetIdentCaseSens(); }
  bool IsIdentifiersCaseSensitive() const { return GetIdentCaseSens() != icsNonSensitive; }
  bool IsNonQuotedIdentifiersToUpperCase() const { return GetIdentCaseSens() == icsSensitiveUpperCase; }
  virtual QString GetQuoteBegin() const { return QStringLiteral("\""); }
  virtual QString GetQuoteEnd() const { return QStringLiteral("\""); }
  // Asked only for texts the grammar accepted as one identifier; a dialect may
  // refuse further texts.
  virtual bool IsValidIdent(const QString& text) const;
  // The keyword list of the provider's class, or of its nearest ancestor that has
  // one; empty when none has. Applications read it (highlighting, say); the
  // libraries ask IsKeyword.
  virtual QStringList GetKeywords() const;
  // Whether the text, in any letter case, is a word of GetKeywords.
  virtual bool IsKeyword(const QString& text) const;
  // Whether the dialect's server reads the text bare, in any letter case, as part of
  // its syntax where the grammar reads a name (PostgreSQL's NORMALIZE, BOTH): such a
  // name written quoted is a name of its own, never the built-in word. None in the base.
  virtual bool IsServerKeyword(const QString& text) const;
  // Whether a bare name written quoted would be read as another name by the case
  // rule: quoting it keeps the letter case it was written in.
  virtual bool IsCaseKeptByQuotes(const QString& text) const;
  // Whether a name written quoted must be written quoted again: bare, the dialect
  // would read it as one of its words (IsKeyword, IsServerKeyword) or as a name in
  // another letter case (IsCaseKeptByQuotes). Whatever its answer, a text the grammar
  // does not read as one bare name is always quoted (IsValidIdent).
  bool QuotedNameNeedsQuotes(const QString& text) const
  {
    return IsCaseKeptByQuotes(text) || IsServerKeyword(text) || IsKeyword(text);
  }
  // The keyword resource a provider class uses ("BASESYNTAXPROVIDER_KEYWORDS"),
  // found as GetKeywords finds it; empty when there is none.
  static QString KeywordsResourceName(const QMetaObject* cls);
  static QStringList KeywordsOf(const QMetaObject* cls);

  // ---- Extenders ----
  // Which extender classes adapt node classes to this dialect; dialect constructors
  // register theirs. A duplicate registration raises.
  void RegisterExtender(const TastNodeClass* nodeClass, const TastNodeClass* extenderClass)
  {
    FExtenders.RegisterExtender(nodeClass, extenderClass);
  }
  void RegisterExtender(std::initializer_list<const TastNodeClass*> nodeClasses,
                        const TastNodeClass* extenderClass)
  {
    FExtenders.RegisterExtender(nodeClasses, extenderClass);
  }
  void UnregisterExtender(const TastNodeClass* nodeClass) { FExtenders.UnregisterExtender(nodeClass); }
  // The extender of the class itself, else (when allowed) of its nearest registered ancestor.
  // Node construction asks only for classes some provider's registry has ever had an extender
  // for: an override must answer from registered extenders.
  virtual const TastNodeClass* FindExtenderClass(const TastNodeClass* nodeClass, bool allowAncestors) const
  {
    return FExtenders.FindExtenderClass(nodeClass, allowAncestors);
  }

  // ---- Name lists (each list is cleared first unless said otherwise) ----
  virtual void GetStarAggregateNames(TSQLQualifiedNamesList& list) const;
  virtual void Get1ParamAggregateNames(TSQLQualifiedNamesList& list) const;
  virtual void GetPrefixed1ParamAggregateNames(TSQLQualifiedNamesList& list) const;
  // The base leaves the list as it is.
  virtual void GetMultiParamAggregateNames(TSQLQualifiedNamesList& list) const;
  virtual void GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const;
  // Grows whenever the built-in function names change, so that contexts refresh
  // their copy without a change notification.
  unsigned BuiltinFunctionNamesGeneration() const
  {
    return FBuiltinFunctionNamesGeneration.load(std::memory_order_relaxed);
  }
  virtual void GetComparisonOperators(QStringList& strings) const;
  virtual void GetUnionOperatorsList(QStringList& strings) const;
  // The key of the image that stands for a set operator ("VXRD_UNION", ...), or an
  // empty text; the widgets library maps keys to images. MINUS is EXCEPT.
  static QString GetUnionOperatorIcon(const QString& op);
  // The spelling of the dialect's union operator list ("Union All"), or op as it is.
  QString NormalizeUnionOperator(const QString& op) const;

  virtual void ConnectionChanged(TvxBaseMetadataProvider*) {}

  // ---- Capabilities ----
  virtual bool IsSupportANSIJoins() const { return true; }
  virtual bool IsForceBinaryANSIJoins() const { return false; }
  virtual bool IsBracketsInComplexJoinMandatory() const { return false; }
  virtual bool IsSupportOracleJoins() const { return false; }
  virtual bool IsSupportTransactSQLJoins() const { return false; }
  virtual bool IsSupportCrossJoin() const { return true; }
  virtual bool IsSupportLeftANSIJoin() const { return true; }
  virtual bool IsSupportRightANSIJoin() const { return true; }
  virtual bool IsSupportFullANSIJoin() const { return true; }
  virtual bool IsUniversalExpressions() const { return false; }
  virtual bool IsSupportAllTableFieldsSelection() const { return true; }
  virtual bool IsSupportOrderByAlias() const { return true; }
  // Whether the server takes an ORDER BY on this single SELECT (groupBy: its GROUP BY,
  // may be null; both null for a union's ORDER BY) in that sub-query, derived table or
  // common table expression (null in the main query); some refuse one after WITH ROLLUP
  // or a result procedure, some in a sub-query without a row limit.
  virtual bool IsSupportOrderByIn(const TSQLSubDaderSelectExpression*, const TSQLGroupByList*,
                                  const TSQLSubSelectStatement*) const
  {
    return true;
  }
  virtual bool IsSupportViews() const { return true; }
  virtual bool IsSupportProcedures() const { return false; }
  virtual bool IsSupportSynonyms() const { return false; }
  virtual bool IsSupportUnions() const { return true; }
  virtual bool IsSupportBracketsInUnions() const { return true; }
  virtual bool IsSupportDerivedTables() const { return true; }
  virtual bool IsSupportCTE() const { return false; }
  virtual bool IsCTEColumnNamesMandatory() const { return false; }
  virtual bool IsSupportRecursiveCTE() const { return true; }
  virtual bool IsSupportNullOrdering() const { return false; }
  virtual bool IsSupportGroupByStar() const { return false; }
  // Whether a modifier of the dialect's own on this GROUP BY (a trailing WITH ROLLUP or
  // WITH CUBE) makes the order of its keys change the rows, as ROLLUP (...) does.
  virtual bool IsGroupByKeyOrderSignificant(const TSQLGroupByList&) const { return false; }
  virtual bool IsSupportGroupByAlias() const { return false; }
  virtual bool IsSupportSubDaderUnions() const { return true; }
  virtual bool IsSupportSubDaderBracketsInUnions() const { return true; }
  virtual bool IsSupportSubDaderDerivedTables() const { return true; }
  virtual bool IsSupportSubDaderCTE() const { return false; }
  virtual bool IsSupportDatabases() const { return true; }
  virtual bool IsSupportSchemas() const { return true; }
  virtual bool IsSupportEmptyBracketsInStoredProcs() const { return true; }
  virtual bool IsOuterKeywordInLinksMandatory() const { return false; }
  virtual bool IsInnerKeywordInLinksMandatory() const { return true; }
  virtual bool IsAsKeywordInExpressionAliasMandatory() const { return false; }
  virtual bool IsAsKeywordInObjectAliasMandatory() const { return false; }
  virtual bool IsFromClauseMandatory() const { return false; }

  virtual QString GetObjectNameSeparator() const { return QStringLiteral("."); }
  virtual bool GetUseObjectNamesAsDefaultAliases() const { return false; }
  virtual QString GetSimpleEmptyFromSubquery() const { return QStringLiteral("(SELECT NULL)"); }
  virtual QString GetUpperCaseFunctionName() const { return QStringLiteral("upper"); }
  // The key of the properties dialog that edits a model object (a link, a datasource,
  // a union sub-query), which the widgets library registers; empty when the dialect
  // has none for it.
  virtual QString GetEditPropsFormKey(const TObject* /*modelObject*/) const { return QString(); }
  // The provider's class name.
  virtual QString ServerName() const { return ClassName(); }
  virtual TvxSyntaxSupportConectedServer IsSupportConnectedServer(TvxBaseMetadataProvider* metadataProvider,
                                                                  QObject* component);
  // The identifier that stands for "no schema", or null.
  virtual std::unique_ptr<TastTokenIdentifier> GetEmptySchemaName(TvxBaseSQLContext* context) const;
  virtual QString CreateWrapperForStoredProc(const QString& call) const { return call; }
  virtual void BeginBuildWrapperForStoredProc(TSQLVavezar*, TSQLVavezarSelectFormat*) const {}
  virtual void EndBuildWrapperForStoredProc(TSQLVavezar*, TSQLVavezarSelectFormat*) const {}
  // True for "decimal" and "numeric" in any letter case.
  virtual bool IsVariablePrecisionType(const QString& typeName) const;
  virtual bool IsFixedSizeType(const QString&) const { return true; }

  // ---- Server version ----
  virtual bool CanDetectServerVersion() const { return false; }
  // Always false for a dialect that cannot detect.
  bool GetDetectServerVersion() const;
  virtual void SetDetectServerVersion(bool value);
  bool IsDetectServerVersionStored() const { return !CanDetectServerVersion(); }
  // Dialects store their server version only while it is not detected.
  bool IsServerVersionStored() const { return !(CanDetectServerVersion() && GetDetectServerVersion()); }
  // The base switches detection off; a dialect calls it first, then sets its
  // version from what the server reports.
  virtual void DoDetectServerVersion(TvxBaseMetadataProvider* metadataProvider, QObject* component);

  // The token changes the renderer makes on purpose in this dialect (none by
  // default); the round-trip token check reads them.
  virtual const TvxRenderRewrites& RenderRewrites() const;

  // ---- Row limits ----
  virtual bool IsDaderWithIntoClause(TSQLSelectStatement*) const { return false; }
  virtual bool IsSupportLimitOffset() const { return false; }
  virtual bool IsSupportLimitCount() const { return false; }
  // True when the statement already carries a row limit, with its texts.
  virtual bool GetDaderLimits(TSQLSelectStatement* statement, QString& offset, QString& count) const;
  // A new statement (owned by the caller) with the limits applied; the base raises.
  virtual std::unique_ptr<TSQLSelectStatement>
  TransformDaderLimits(TSQLSelectStatement* statement, const QString& offset, const QString& count) const;

  // ---- Date and time literals: fixed "-" and ":" separators whatever the locale ----
  virtual QString GetDateString(const QDate& value) const;
  virtual QString GetTimeString(const QTime& value) const;
  // The date form when the time of day is zero.
  virtual QString GetDateTimeString(const QDateTime& value) const;
  // The fixed form first, then the user's locale.
  virtual bool TryParseDate(const QString& text, QDate& value) const;
  virtual bool TryParseTime(const QString& text, QTime& value) const;
  virtual bool TryParseDateTime(const QString& text, QDateTime& value) const;
  virtual QString QuoteDateLiteral(const QString& text) const;

  // The result type of a function call is unknown to the base.
  virtual bool CalcFunctionCallType(TSQLExpressionItem*) const { return false; }

  // ---- Expression typing (see TvxBaseSyntaxProviderColumns.cpp) ----
  // Derives and stores the expression's data type; true when it is known.
  // OnCalcExpressionType has the last word.
  bool CalcExpressionType(TSQLExpressionItem* expression);
  // COUNT, AVG, and MAX, MIN, SUM of a typed argument.
  virtual bool CalcAggregateCallType(TSQLExpressionAggregate* aggregate);
  // The unquoted string of CAST('...' AS typeName), or an empty text.
  QString GetCastedConstantValue(TSQLExpressionItem* expression, const QString& typeName) const;
  virtual QString GetDate(TSQLExpressionItem* expression) const;
  virtual QString GetTime(TSQLExpressionItem* expression) const;
  // The DATE value, else the TIMESTAMP value.
  virtual QString GetDateTime(TSQLExpressionItem* expression) const;
  // Index of the field column denotes, or -1.
  virtual int FindFieldInFieldsList(TSQLObjectColumn* column, const TvxMetadataFieldsList* fields) const;
  // How many leading name parts of column denote dbObject (less when the
  // default database or schema stands for them); -1 when it does not refer to it.
  virtual int IsColumnOfDBObject(TSQLObjectColumn* column, TSQLDatabaseObject* dbObject) const;

  // ---- Result columns ----
  // The output column names of a SELECT; an empty entry for a column without one.
  QStringList GetDaderColumnNames(TSQLSubDaderSelectExpression* select) const;
  // Two equal output names, ignoring letter case; two unnamed columns count.
  bool IsDaderHaveDuplicatedColumnNames(TSQLSubDaderSelectExpression* select) const;
  // Gives every column an alias unique ignoring case and replaces * and t.* by
  // the columns they stand for; returns the aliases in order.
  QStringList ExpandDaderColumns(TSQLSubDaderSelectExpression* select) const;
  // SELECT * FROM (statement) q, with the ORDER BY moved out and its columns
  // bound to q. The result owns statement.
  std::unique_ptr<TSQLSubSelectStatement> WrapDader(std::unique_ptr<TSQLSubSelectStatement> statement) const;
  // base, base1, base2 ... from start on: the first not in used (any letter case).
  static QString CreateUniqueColumnName(const QString& base, const QStringList& used, int start);
  // Gives item an alias unique in used and adds it there (upper-cased).
  void RenameSelectItemExpressionIfConflict(TSQLSelectItemExpression* item, QStringList& used) const;
  // One aliased column item per field of source, appended to newItems.
  void SelectAllFromSourceFields(std::vector<std::unique_ptr<TSQLSelectItem>>& newItems, TSQLFromSource* source,
                                 QStringList& names, QStringList& used) const;
  static void CollectFromSourceColumnNames(TSQLFromSource* source, QStringList& names);
  // A copy of the token that names the item's output column, or null.
  static std::unique_ptr<TastToken> GetColumnNameSelectItemExpression(TSQLSelectItemExpression* item);
  static std::unique_ptr<TastToken> GetColumnNameFromExpression(TSQLExpressionItem* expression);
  // The sources of a FROM group that are not groups, depth first.
  static std::vector<TSQLFromSource*> GetFromSources(TSQLFromGroup* group);
  static void GetFromSourcesInternal(std::vector<TSQLFromSource*>& list, TSQLFromGroup* group);

  // ---- Catalogue (see TvxBaseSyntaxProviderCatalogue.cpp) ----
  // The query whose result columns are the fields of objectName: the template with
  // fields ("*" when empty) and the name, or without the limit when
  // AppendLimitsForFieldsDader is off.
  virtual QString GetDaderToLoadFieldsForObject(const QString& fields, const QString& objectName) const;
  virtual QString GetDaderToLoadFieldsForTable(const QString& fields, const QString& name) const;
  virtual QString GetDaderToLoadFieldsForView(const QString& fields, const QString& name) const;
  virtual QString GetDaderToLoadFieldsForProcedure(const QString& fields, const QString& procName,
                                                   const QString& params) const;
  virtual QString GetDaderToLoadFieldsForSynonym(const QString& fields, const QString& name) const;
  // A dialect that knows its server's catalogue overrides these and calls the base
  // when its catalogue queries decline; the base hands the request to the
  // context's metadata provider.
  virtual void GetDatabasesList(TvxBaseSQLContext* context, TCustomConnection* connection,
                                TSQLQualifiedNamesList* list);
  virtual void GetSchemasList(TvxBaseSQLContext* context, TCustomConnection* connection,
                              TSQLIdentifiersCollection* schemas, const TSQLQualifiedName* database);
  virtual void LoadMetadataObjects(TvxBaseSQLContext* context, TCustomConnection* connection,
                                   TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                   const TSQLQualifiedName* database);
  virtual void LoadMetadataRelations(TvxBaseSQLContext* context, TCustomConnection* connection,
                                     TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                     const TSQLQualifiedName* database);
  virtual void LoadMetadataCustomAggregateNames(TvxBaseSQLContext*, TCustomConnection*, TvxMetadataContainer*,
                                                const TSQLQualifiedName*)
  {
  }
  // The dialect's server step, then the metadata provider's driver step; each
  // failure is logged and the other step still runs.
  virtual void LoadMetadataForTable(TvxBaseSQLContext* context, TCustomConnection* connection,
                                    TvxMetadataTable* table);
  virtual void LoadMetadataForView(TvxBaseSQLContext* context, TCustomConnection* connection,
                                   TvxMetadataView* view);
  virtual void LoadMetadataForProcedure(TvxBaseSQLContext* context, TCustomConnection* connection,
                                        TvxMetadataProcedure* procedure);
  virtual void LoadMetadataForSynonym(TvxBaseSQLContext* context, TCustomConnection* connection,
                                      TvxMetadataSynonym* synonym);
  virtual void LoadFieldsForDader(TvxBaseSQLContext* context, TCustomConnection* connection, const QString& sql,
                                  TvxMetadataFieldsList* fields);
  virtual void LoadFieldsForObjectFromServer(TvxBaseSQLContext*, TCustomConnection*, TvxMetadataObject*) {}
  virtual void LoadFieldsForTableFromServer(TvxBaseSQLContext* context, TCustomConnection* connection,
                                            TvxMetadataTable* table);
  virtual void LoadFieldsForViewFromServer(TvxBaseSQLContext* context, TCustomConnection* connection,
                                           TvxMetadataView* view);
  virtual void LoadParamsForProcedureFromServer(TvxBaseSQLContext*, TCustomConnection*, TvxMetadataProcedure*) {}
  virtual void LoadFieldsForProcedureFromServer(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                TvxMetadataProcedure* procedure);
  virtual void LoadFieldsForSynonymFromServer(TvxBaseSQLContext* context, TCustomConnection* connection,
                                              TvxMetadataSynonym* synonym);
  // A new name the caller owns, or null. Raises for a dialect without databases.
  virtual std::unique_ptr<TSQLQualifiedName> GetDefaultDatabaseName(TvxBaseSQLContext* context,
                                                                     TCustomConnection* connection);
  // Raises for a dialect without schemas.
  virtual void GetDefaultSchemaNames(TvxBaseSQLContext* context, TCustomConnection* connection,
                                     TSQLIdentifiersCollection* schemas);

  // ---- Settings ----
  QString GetDaderToLoadFieldsTemplate() const;
  // The current user template changes nothing; the default template clears the
  // user template; anything else becomes it.
  void SetDaderToLoadFieldsTemplate(const QString& value);
  void SetDaderToLoadFieldsTemplateDefault(const QString& text) { FDaderToLoadFieldsTemplateDefault = text; }
  bool IsDaderToLoadFieldsTemplateStored() const { return !FDaderToLoadFieldsTemplateUser.isEmpty(); }
  bool DenyIntoClause() const { return FDenyIntoClause; }
  void SetDenyIntoClause(bool value) { FDenyIntoClause = value; }
  bool AppendLimitsForFieldsDader() const { return FAppendLimitsForFieldsDader; }
  void SetAppendLimitsForFieldsDader(bool value) { FAppendLimitsForFieldsDader = value; }
  const std::shared_ptr<IvxLogger>& GetLogger() const { return FLogHelper->Logger(); }
  void SetLogger(std::shared_ptr<IvxLogger> logger) { FLogHelper->SetLogger(std::move(logger)); }
  TvxLogHelper& LogHelper() const { return *FLogHelper; }

  TvxCalcExpressionTypeHandler OnCalcExpressionType;

protected:
  // The common form keys: the link and datasource dialogs, and the dialect's own query
  // dialog for a union sub-query; empty for any other object. The model lies above the
  // dialects, so its classes are recognised by name, subclasses included.
  static QString StandardPropsFormKey(const TObject* modelObject, const QString& daderFormKey);

  // The dialect's scanner and parser (what its scanner and parser classes were):
  // every dialect supplies both; the base raises.
  virtual std::unique_ptr<TvxBaseScanner> NewScanner() const;
  virtual std::unique_ptr<TvxBaseParser> NewParser(TvxBaseScanner* scanner, TvxBaseSQLContext* context) const;
  // Set up each new scanner and parser (a server version, say).
  virtual void SetScannerParams(TvxBaseScanner&) const {}
  virtual void SetParserParams(TvxBaseParser&) const {}

  // Fires OnChanged; every setting that changes the dialect's behaviour calls it.
  void SendNotifications();
  // A dialect whose built-in function names change calls it.
  void BuiltinFunctionNamesChanged()
  {
    FBuiltinFunctionNamesGeneration.fetch_add(1, std::memory_order_relaxed);
  }

private:
  TvxExtenderRegistry FExtenders;
  TvxIdentCaseSensitivity FIdentCaseSens = icsSensitiveUpperCase;
  std::unique_ptr<TvxNotificationEvent> FOnChanged;
  std::unique_ptr<TvxNotificationEvent> FOnDestroying;
  QString FDaderToLoadFieldsTemplateDefault;
  QString FDaderToLoadFieldsTemplateUser;
  // Unset until written: detection then follows CanDetectServerVersion, which a
  // base constructor cannot ask.
  std::optional<bool> FDetectServerVersion;
  bool FDenyIntoClause = false;
  bool FAppendLimitsForFieldsDader = true;
  std::unique_ptr<TvxLogHelper> FLogHelper;
  bool FIsDestroying = false;
  std::atomic<unsigned> FBuiltinFunctionNamesGeneration{0};
  // GetKeywords in lower case, read at the first IsKeyword.
  mutable std::once_flag FKeywordSetRead;
  mutable QSet<QString> FKeywordSet;
};

} // namespace vx
