#pragma once

#include "core/base/TvxUpdatablePersistent.h"
#include "core/log/TvxLogHelper.h"

#include <QHash>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace vx {

class TCustomConnection;
class TSQLDatabaseObject;
class TSQLExpressionItem;
class TSQLFromSource;
class TSQLIdentifiersCollection;
class TSQLFromObject;
class TSQLQualifiedName;
class TSQLQualifiedNamesList;
class TSQLSelectItem;
class TSQLSelectStatement;
class TSQLSubDaderSelectExpression;
class TSQLSubSelectStatement;
class TSQLVavezar;
class TSQLVavezarFast;
class TastNode;
class TastToken;
class TastTokenIdentifier;
class TvxMetadataFieldsList;
class TvxMetadataFilter;
class TvxMetadataObject;
class TvxMetadataProcedure;
class TvxMetadataSynonym;
class TvxMetadataTable;
class TvxMetadataView;
class TvxBaseMetadataProvider;
class TvxBaseParser;
class TvxBaseScanner;
class TvxBaseSyntaxProvider;
class TvxIndexedNamesList;
class TvxMetadataContainer;
class TvxToken;
enum class TvxParseEntry;

// The hub every syntax-tree node, metadata object and parser refers to: the SQL
// dialect (syntax provider), the data-access library (metadata provider) and the
// loaded catalogue (metadata container), none of them owned; the registry of all
// live nodes; and the road by which a change of dialect reaches every node and
// every listener.
//
// A change of dialect (a new syntax provider, or the provider's OnChanged) drops
// the dialect-bound state and tells every live node at once; OnSyntaxProviderChanged
// fires once, when the enclosing batch update ends.
//
// The parse entry points turn SQL text into trees that the caller owns, each with
// a fresh scanner and parser of the dialect. Statement-level entries raise
// EvxSQLError on a syntax error; fragment entries return null. Every entry but
// the three name entries needs a syntax provider and raises the general
// "Syntax provider is not specified" without one.
//
// Belongs to one thread, except IsValidIdent, which may be called from several
// threads while the dialect does not change.
class TvxBaseSQLContext : public TvxUpdatablePersistent {
public:
  // Room the node registry is made with.
  static constexpr int InitialAstNodeCapacity = 2048;
  // How many IsValidIdent answers are kept before they are forgotten at once.
  static constexpr int MaxValidIdentAnswers = 65536;

  explicit TvxBaseSQLContext(IvxBatchUpdatable* parent = nullptr);
  // Drops the container and both providers first (unsubscribing, telling the nodes
  // and listeners). Every node must be gone before its context.
  ~TvxBaseSQLContext() override;

  // From another context, in one batch update: both providers and the builders'
  // settings; the metadata container stays. Other sources raise EConvertError.
  void Assign(const TPersistent* source) override;

  TvxBaseSyntaxProvider* SyntaxProvider() const { return FSyntaxProvider; }
  TvxBaseMetadataProvider* MetadataProvider() const { return FMetadataProvider; }
  TvxMetadataContainer* MetadataContainer() const { return FMetadataContainer; }
  // A provider that is already being destroyed raises EInvalidOperation and changes nothing.
  void SetSyntaxProvider(TvxBaseSyntaxProvider* provider);
  void SetMetadataProvider(TvxBaseMetadataProvider* provider);
  void SetMetadataContainer(TvxMetadataContainer* container);

  // The syntax provider, else the general "Syntax provider is not specified".
  TvxBaseSyntaxProvider& RequireSyntaxProvider() const;
  // The metadata provider, else the general "Metadata provider is not specified".
  TvxBaseMetadataProvider& RequireMetadataProvider() const;

  // ---- The six one-line builders, owned by the context for its whole life ----
  // Plain expression text, quoting identifiers where needed.
  TSQLVavezarFast* SQLVavezarExpression() const { return FSQLVavezarExpression.get(); }
  TSQLVavezarFast* SQLVavezarExpressionQuoted() const { return FSQLVavezarExpressionQuoted.get(); }
  TSQLVavezarFast* SQLVavezarExpressionNonQuoted() const { return FSQLVavezarExpressionNonQuoted.get(); }
  // Text sent to the server: no alternative names, virtual fields and objects expanded.
  TSQLVavezarFast* SQLVavezarExpressionForServer() const { return FSQLVavezarExpressionForServer.get(); }
  TSQLVavezarFast* SQLVavezarExpressionForServerWithoutQuotes() const
  {
    return FSQLVavezarExpressionForServerWithoutQuotes.get();
  }
  TSQLVavezarFast* SQLVavezarMetadata() const { return FSQLVavezarMetadata.get(); }
  // The own builder copies the settings of vavezar (unless it is the own one).
  void SetSQLVavezarExpression(const TSQLVavezar* vavezar);
  void SetSQLVavezarExpressionQuoted(const TSQLVavezar* vavezar);
  void SetSQLVavezarExpressionNonQuoted(const TSQLVavezar* vavezar);
  void SetSQLVavezarExpressionForServer(const TSQLVavezar* vavezar);
  void SetSQLVavezarExpressionForServerWithoutQuotes(const TSQLVavezar* vavezar);
  void SetSQLVavezarMetadata(const TSQLVavezar* vavezar);

  // ---- Parse entry points ----
  // A whole SELECT statement. Raises EvxSQLError "Not a SELECT SQL statement."
  // (ekNotSelectStatement) at the token that fails the SELECT test, and "Invalid
  // SELECT statement." (ekInvalidSelectStatement) at the error token.
  std::unique_ptr<TSQLSelectStatement> ParseSelect(const QString& text);
  // As ParseSelect, except that a text failing the SELECT test gives null with
  // notSelect set instead of raising: one scan both tells a query from another
  // statement and reads it.
  std::unique_ptr<TSQLSelectStatement> ParseSelect(const QString& text, bool& notSelect);
  // A sub-query; raises "Invalid SELECT statement.".
  std::unique_ptr<TSQLSubSelectStatement> ParseSubDader(const QString& text);
  // One plain SELECT, the ORDER BY of the statement moved onto it; a union or a
  // WITH clause raises "SQL query must be single SELECT statement"
  // (ekNotASingleSelectStatement, no token).
  std::unique_ptr<TSQLSubDaderSelectExpression> ParseUnionSubDader(const QString& text);
  // Null on a syntax error, and one "Unexpected token" line added to errors when given.
  std::unique_ptr<TSQLExpressionItem> ParseExpression(const QString& text, QStringList* errors = nullptr);
  // A condition; leftOperandRequired false reads a fragment whose left operand
  // is implied (leftOperandLogical telling whether that operand is logical).
  std::unique_ptr<TSQLExpressionItem> ParseLogicalExpression(const QString& text,
                                                             bool leftOperandRequired = true,
                                                             bool leftOperandLogical = false,
                                                             QStringList* errors = nullptr);
  // Null on a syntax error.
  std::unique_ptr<TSQLSelectItem> ParseSelectItem(const QString& text);
  // Raises EvxSQLError "Invalid FROM object expression".
  std::unique_ptr<TSQLFromSource> ParseDatasource(const QString& text);
  // The three name entries return null on a syntax error; without a syntax
  // provider they take the whole text as one unquoted part.
  std::unique_ptr<TSQLDatabaseObject> ParseObjectName(const QString& text);
  std::unique_ptr<TSQLQualifiedName> ParseQualifiedName(const QString& text);
  // Only a text that is exactly one identifier token (nothing before or after it).
  std::unique_ptr<TastTokenIdentifier> ParseIdentifier(const QString& text);
  // The plain parse; when that fails, the text enclosed in the dialect's quotes.
  // An empty text gives null.
  std::unique_ptr<TSQLDatabaseObject> ParseObjectNameQuoteIfNeed(const QString& text);
  std::unique_ptr<TSQLQualifiedName> ParseQualifiedNameQuoteIfNeed(const QString& text);
  // As the others, and last the text quoted with its end quotes doubled.
  std::unique_ptr<TastTokenIdentifier> ParseIdentifierQuoteIfNeed(const QString& text);

  // A new FROM object whose name refers back to it, with an alias when one is given.
  // A name text that does not parse even quoted raises "Invalid object name".
  std::unique_ptr<TSQLFromObject> CreateSQLFromObject(const QString& objectName, const QString& alias);
  std::unique_ptr<TSQLFromObject> CreateSQLFromObject(const TSQLQualifiedName* name,
                                                      const TastTokenIdentifier* alias);
  // Named by the metadata object's full name and bound to it.
  std::unique_ptr<TSQLFromObject> CreateSQLFromObject(TvxMetadataObject* object,
                                                      const TastTokenIdentifier* alias);

  // ---- Catalogue requests, handed to the syntax provider (see TvxBaseSQLContextCatalogue.cpp) ----
  // Each raises "Syntax provider is not specified" without one. The connection is the
  // one the data access runs on (null: the metadata provider's own).
  void GetDatabasesList(TCustomConnection* connection, TSQLQualifiedNamesList* list);
  void LoadFieldsForDader(TCustomConnection* connection, const QString& sql, TvxMetadataFieldsList* fields);
  void LoadMetadataCustomAggregateNames(TCustomConnection* connection, TvxMetadataContainer* container,
                                        const TSQLQualifiedName* name);
  void LoadMetadataForProcedure(TCustomConnection* connection, TvxMetadataProcedure* procedure);
  void LoadMetadataForSynonym(TCustomConnection* connection, TvxMetadataSynonym* synonym);
  void LoadMetadataForTable(TCustomConnection* connection, TvxMetadataTable* table);
  void LoadMetadataForView(TCustomConnection* connection, TvxMetadataView* view);
  void LoadMetadataObjects(TCustomConnection* connection, TvxMetadataContainer* container,
                           const TvxMetadataFilter* filter, const TSQLQualifiedName* name);
  void LoadMetadataRelations(TCustomConnection* connection, TvxMetadataContainer* container,
                             const TvxMetadataFilter* filter, const TSQLQualifiedName* name);
  // Whether "select 1 as dummy_value from <name>" opens through the metadata provider;
  // never raises. name is dot-separated parts: a plain name in one letter case or one
  // already delimited is written as it is, any other part as a delimited identifier of
  // the dialect, so no name reads as SQL. A failure leaves the session's open transaction usable.
  // False without a metadata provider or one that cannot run SQL.
  bool IsTableExists(TCustomConnection* connection, const QString& name);

  // Whether text passes the SELECT test (a SELECT, possibly after brackets, or a
  // WITH statement that is no INSERT or UPDATE). A WITH statement whose INSERT or
  // UPDATE the dialect's grammar reads as part of a query passes too, as in the
  // parse entries that make the test.
  bool IsSelectStatement(const QString& text);
  // The SELECT test over scanned tokens, by the words alone; token is the one that
  // failed it, or null.
  static bool IsSelectStatement(const TvxBaseScanner& scanner, const TvxToken*& token);

  // Whether text may be written as an unquoted identifier of the dialect: the
  // grammar reads it as exactly one identifier and the dialect accepts it. False
  // for an empty text, a text beginning with the quote and without a dialect.
  // Answers are kept until the dialect changes. Safe on several threads.
  bool IsValidIdent(const QString& text);

  // ---- Identifier rules ----
  // Folds each identifier by the dialect's rule, then compares case-sensitively:
  // quoted names keep their text unless the dialect ignores case; unquoted ones
  // are upper-cased (lower-cased under icsSensitiveLowerCase). Without a dialect,
  // quoted names stay and unquoted ones are upper-cased. Null sorts first.
  int CompareIdentifiers(const TastTokenIdentifier* a, const TastTokenIdentifier* b) const;
  bool IsIdentifiersEqual(const TastTokenIdentifier* a, const TastTokenIdentifier* b) const;
  // Identifiers by CompareIdentifiers, any other tokens by text ignoring case.
  int CompareTokens(const TastToken* a, const TastToken* b) const;
  // CompareTokens(a, b) == 0, without folding copies of ASCII texts.
  bool IsTokensEqual(const TastToken* a, const TastToken* b) const;
  // The identifier's text as the rule compares it.
  QString FoldIdentifier(const TastTokenIdentifier& identifier) const;

  // ---- Qualified names (see TvxBaseSQLContextNames.cpp) ----
  // By the tokens GetTokensToCompare gives: fewer tokens first, then pairwise by
  // CompareTokens from the object name outwards. Null counts as no tokens.
  int CompareQualifiedNames(const TSQLQualifiedName* a, const TSQLQualifiedName* b) const;
  // The index of the first of names that CompareQualifiedNames calls equal to
  // name, or -1. Name lists are searched on every function call of a parse, so
  // name's tokens are collected once for the whole search.
  int IndexOfQualifiedName(const std::vector<TSQLQualifiedName*>& names, const TSQLQualifiedName* name) const;
  // As CompareQualifiedNames over GetAllTokensToCompare.
  int CompareQualifiedNamesFull(const TSQLQualifiedName* a, const TSQLQualifiedName* b) const;
  // Null equals a name without parts; a link takes part in the comparison.
  bool IsQualifiedNamesEqual(const TSQLQualifiedName* a, const TSQLQualifiedName* b) const;
  bool IsQualifiedNamesFullEqual(const TSQLQualifiedName* a, const TSQLQualifiedName* b) const;
  // Copies of the object name, the schema (needs a syntax provider; null for a
  // dialect without schemas) and what lies beyond them (database, server ...);
  // null when the name has no such part.
  std::unique_ptr<TastToken> ExtractNameFromFullName(const TSQLQualifiedName* name) const;
  std::unique_ptr<TastToken> ExtractSchemaFromFullName(const TSQLQualifiedName* name) const;
  std::unique_ptr<TSQLQualifiedName> ExtractDatabaseFromFullName(const TSQLQualifiedName* name) const;
  // The same parts of a name given as text, as text; empty when there is none.
  QString ExtractNameFromFullName(const QString& name);
  QString ExtractSchemaFromFullName(const QString& name);
  QString ExtractDatabaseFromFullName(const QString& name);

  // ---- The dialect's function names, kept until the dialect changes ----
  bool IsNameOfPrefixedAggregate(const TSQLQualifiedName* name);
  bool IsNameOfAggregate(const TSQLQualifiedName* name);
  bool IsNameOfStarAggregate(const TSQLQualifiedName* name);
  bool IsNameOfMultiparamAggregate(const TSQLQualifiedName* name);
  bool IsNameOfBuiltinFunction(const TSQLQualifiedName* name);
  // BuiltinFunctionNamesCache().FindByName(name), through the cache's index.
  int IndexOfBuiltinFunctionName(const TSQLQualifiedName* name);
  // Whether a spelling of name (CreateNameVariants) is one of the catalogue's
  // custom aggregates; false without them.
  bool IsNameOfCustomAggregate(const TSQLQualifiedName* name);
  // Name takes the spelling under which the dialect lists it (COUNT becomes
  // Count), else the spelling of the catalogue's custom aggregate it matches.
  void AggregateNormalize(TSQLQualifiedName* name);
  void BuiltinFunctionNormalize(TSQLQualifiedName* name);
  // The metadata container's default database, null without one.
  const TSQLQualifiedName* DefaultDatabaseName() const { return ContainerDefaultDatabaseName(); }
  // The metadata container's default schemas, null without them.
  const TSQLIdentifiersCollection* DefaultSchemaNames() const { return ContainerDefaultSchemaNames(); }
  void FillAggregateNamesCache();
  void FillBuiltinFunctionNamesCache();
  // Fills the cache when it is empty or the provider's names changed since.
  const TSQLQualifiedNamesList& BuiltinFunctionNamesCache();
  // The spellings under which a function name may be listed as a custom
  // aggregate: the name itself, then with the database (the catalogue's default
  // when it has none) and the schema, or each default schema, filled in.
  std::unique_ptr<TSQLQualifiedNamesList> CreateNameVariants(const TSQLQualifiedName* name);

  // The dialect's comparison operators, kept until the dialect changes; empty
  // without a dialect.
  const QStringList& GetComparisonOperators();

  const std::shared_ptr<IvxLogger>& Logger() const { return FLogHelper->Logger(); }
  void SetLogger(std::shared_ptr<IvxLogger> logger) { FLogHelper->SetLogger(std::move(logger)); }
  TvxLogHelper& LogHelper() const { return *FLogHelper; }

  // Fired once per batch in which the dialect changed; the sender is the context.
  TvxNotificationEvent& OnSyntaxProviderChanged() { return *FOnSyntaxProviderChanged; }
  bool IsSyntaxProviderChanged() const { return FSyntaxProviderChanged; }

  // Handlers of the providers' events.
  void SyntaxProviderDestroying(TObject* sender);
  void MetadataProviderDestroying(TObject* sender);
  void DoSyntaxProviderChanged(TObject* sender);

  // Drops the dialect-bound state, tells every live node in registry order and
  // reports the change; OnSyntaxProviderChanged follows when the batch ends.
  void NotifySyntaxProviderChanged();

  // The node registry: every live syntax-tree node of the context, told when the
  // dialect changes; it never owns a node. Nodes call it as they are made and
  // destroyed. Constant time: a node takes the slot freed last, or a new one at
  // the end.
  // Inline: every node passes here twice.
  int RegisterAstNode(TastNode* node)
  {
    if (!node || FFreeAstNodeSlot < 0)
      return RegisterAstNodeAtEnd(node);
    const int index = FFreeAstNodeSlot;
    std::uintptr_t& slot = AstNodeSlot(index);
    FFreeAstNodeSlot = NextFreeAstNodeSlot(slot);
    slot = reinterpret_cast<std::uintptr_t>(node);
    ++FAstNodeCount;
    return index;
  }
  // Raises EListError for an index outside the registry and EInvalidOperation when
  // the slot does not hold node; nothing changes then.
  void UnregisterAstNode(TastNode* node, int index)
  {
    if (unsigned(index) >= unsigned(FAstNodeSlotCount) || !node ||
        AstNodeSlot(index) != reinterpret_cast<std::uintptr_t>(node)) [[unlikely]]
      RefuseUnregistration(index);
    // The slot joins the free ones itself: nothing grows, nothing can fail.
    AstNodeSlot(index) = FreeAstNodeSlot(FFreeAstNodeSlot);
    FFreeAstNodeSlot = index;
    --FAstNodeCount;
  }
  // Slots in use or free; never shrinks.
  int AstNodeSlotCount() const { return FAstNodeSlotCount; }
  int AstNodeCount() const { return FAstNodeCount; }
  TastNode* AstNodeAt(int index) const;

protected:
  void DoUpdated() override;

  // Dialect-bound state, dropped when the dialect changes and made again on demand
  // from the new dialect. All of it is dropped before any node is told, so nodes
  // that recompute (identifier validity, say) already see the new dialect.
  virtual void InvalidateAggregateNamesCache();
  virtual void InvalidateBuiltinFunctionNamesCache();
  // Both free the identifiers pair and forget the IsValidIdent answers, under the
  // identifiers lock.
  virtual void FreeIdentifiersParser();
  virtual void FreeIdentifiersScanner();
  virtual void FreeComparisonOperatorsList();

  // What the metadata container supplies to the name operations: its default
  // database, default schemas and custom aggregate names; null without a
  // container or when it has none.
  virtual const TSQLQualifiedName* ContainerDefaultDatabaseName() const;
  virtual const TSQLIdentifiersCollection* ContainerDefaultSchemaNames() const;
  virtual const TSQLQualifiedNamesList* ContainerCustomAggregateNames() const;

  // Copies the settings of the six builders from source inside Assign's batch.
  virtual void AssignBuilders(const TvxBaseSQLContext& source);

private:
  // One run of the parse road up to the decision: the scanner over the text and
  // the parser with its decision made. The parser goes before the scanner.
  // A finished run hands its scanner back for the next one (see FSpareScanner).
  struct ParseRun {
    explicit ParseRun(TvxBaseSQLContext& owner);
    ParseRun(ParseRun&& other) noexcept;
    ParseRun& operator=(ParseRun&&) = delete;
    ~ParseRun();

    TvxBaseSQLContext* Owner;
    const TvxBaseSyntaxProvider* Provider = nullptr;
    std::unique_ptr<TvxBaseScanner> Scanner;
    std::unique_ptr<TvxBaseParser> Parser;
    bool Ok = false;
    // Whether the scanner kept the settings its provider gave it.
    bool Reusable = false;
  };
  // setup runs twice: with the scanner before it reads the text (parser null),
  // then with the new parser before the decision.
  // With notSelect, a text failing the SELECT test sets it and gives a run that is
  // not Ok, instead of raising.
  ParseRun Decide(const QString& text, TvxParseEntry entry, bool selectTest,
                  const std::function<void(TvxBaseScanner&, TvxBaseParser*)>& setup = {},
                  bool* notSelect = nullptr);
  void SetBuilder(TSQLVavezarFast& own, const TSQLVavezar* vavezar);

  void DropDialectState();
  void ReplaceSyntaxProvider(TvxBaseSyntaxProvider* provider);
  void ReplaceMetadataProvider(TvxBaseMetadataProvider* provider);
  void ReportHandlerFailure(const char* where);

  // Declared first so it goes last.
  std::unique_ptr<TvxLogHelper> FLogHelper;
  TvxBaseSyntaxProvider* FSyntaxProvider = nullptr;
  TvxBaseMetadataProvider* FMetadataProvider = nullptr;
  TvxMetadataContainer* FMetadataContainer = nullptr;
  int RegisterAstNodeAtEnd(TastNode* node);
  [[noreturn]] void RefuseUnregistration(int index) const;
  // The registry's slots in chunks of InitialAstNodeCapacity: growing never moves
  // them and leaves at most one chunk unused. A slot holds its node's address, or,
  // once the node unregistered, the link to the slot freed before it: that slot's
  // index plus one, shifted up and marked in the low bit, which no node's address
  // has.
  std::uintptr_t& AstNodeSlot(int index) const
  {
    return FAstNodeChunks[std::size_t(index) / InitialAstNodeCapacity][std::size_t(index) % InitialAstNodeCapacity];
  }
  static std::uintptr_t FreeAstNodeSlot(int next) { return (std::uintptr_t(next + 1) << 1) | 1; }
  static int NextFreeAstNodeSlot(std::uintptr_t slot) { return int(slot >> 1) - 1; }
  static TastNode* AstNodeOfSlot(std::uintptr_t slot)
  {
    return (slot & 1) != 0 ? nullptr : reinterpret_cast<TastNode*>(slot);
  }
  std::vector<std::unique_ptr<std::uintptr_t[]>> FAstNodeChunks;
  int FAstNodeSlotCount = 0;
  // The slot freed last, reused first; -1 when none is free.
  int FFreeAstNodeSlot = -1;
  int FAstNodeCount = 0;
  bool FSyntaxProviderChanged = false;
  std::unique_ptr<TvxNotificationEvent> FOnSyntaxProviderChanged;

  std::unique_ptr<TSQLVavezarFast> FSQLVavezarExpression;
  std::unique_ptr<TSQLVavezarFast> FSQLVavezarExpressionQuoted;
  std::unique_ptr<TSQLVavezarFast> FSQLVavezarExpressionNonQuoted;
  std::unique_ptr<TSQLVavezarFast> FSQLVavezarExpressionForServer;
  std::unique_ptr<TSQLVavezarFast> FSQLVavezarExpressionForServerWithoutQuotes;
  std::unique_ptr<TSQLVavezarFast> FSQLVavezarMetadata;

  // The identifiers lock guards the identifiers pair and the answers of IsValidIdent.
  std::mutex FIdentifiersLock;
  std::unique_ptr<TvxBaseScanner> FIdentifiersScanner;
  std::unique_ptr<TvxBaseParser> FIdentifiersParser;
  QHash<QString, bool> FValidIdents;

  std::unique_ptr<QStringList> FComparisonOperators;

  // The scanner of the last parse, kept for the next one: a new scanner per parse
  // costs its tables and regrows its token list. Dropped with the dialect state.
  std::mutex FSpareScannerLock;
  std::unique_ptr<TvxBaseScanner> FSpareScanner;
  const TvxBaseSyntaxProvider* FSpareScannerProvider = nullptr;

  // The dialect's name lists; the four aggregate lists exist together or not at all.
  std::unique_ptr<TvxIndexedNamesList> FPrefixedAggregateNames;
  std::unique_ptr<TvxIndexedNamesList> FAggregateNames;
  std::unique_ptr<TvxIndexedNamesList> FStarAggregateNames;
  std::unique_ptr<TvxIndexedNamesList> FMultiparamAggregateNames;
  std::unique_ptr<TvxIndexedNamesList> FBuiltinFunctionNames;
  unsigned FBuiltinFunctionNamesGeneration = 0; // the provider's, when the list was filled
};

} // namespace vx
