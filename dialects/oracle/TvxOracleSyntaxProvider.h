#pragma once

#include "metadata/catalogue/TvxCatalogueSyntaxProvider.h"

namespace vx {

struct TvxDialectDescriptor;

// The Oracle dialect: SELECT statements with hierarchical queries, (+) outer
// joins, FOR UPDATE and the other Oracle clauses, parsed with the Oracle scanner
// and parser. The server version decides which constructs parse (the parser's
// version number) and which aggregates and capabilities are reported; it is
// detected from the server's banner while DetectServerVersion is on.
// Unquoted identifiers fold to upper case.
class TvxOracleSyntaxProvider : public TvxCatalogueSyntaxProvider {
  Q_OBJECT
  // Stored only while detection is off (IsServerVersionStored).
  Q_PROPERTY(TvxRDServerVersionOracle ServerVersion READ ServerVersion WRITE SetServerVersion)

public:
  enum TvxRDServerVersionOracle { svOracle7, svOracle8, svOracle9, svOracle10, svOracle11 };
  Q_ENUM(TvxRDServerVersionOracle)

  Q_INVOKABLE explicit TvxOracleSyntaxProvider(QObject* owner = nullptr);
  // Its short name and palette picture.
  static const TvxDialectDescriptor Dialect;

  TvxRDServerVersionOracle ServerVersion() const { return FServerVersion; }
  // A different value is stored and announced; the same value does nothing.
  void SetServerVersion(TvxRDServerVersionOracle value);
  // The parser's version number: 7 to 10 (Oracle 11 parses as 10).
  int ParserVersion() const;
  // The version a detected major version selects: 7 to 10 their own, any other 11.
  static TvxRDServerVersionOracle VersionOfMajor(int major);

  void Assign(const TPersistent* source) override;
  std::vector<int> GetStringTokenIds() const override;
  void GetStarAggregateNames(TSQLQualifiedNamesList& list) const override;
  void Get1ParamAggregateNames(TSQLQualifiedNamesList& list) const override;
  void GetPrefixed1ParamAggregateNames(TSQLQualifiedNamesList& list) const override;
  void GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const override;
  void GetComparisonOperators(QStringList& strings) const override;
  void GetUnionOperatorsList(QStringList& strings) const override;

  bool IsSupportANSIJoins() const override { return FServerVersion >= svOracle9; }
  bool IsSupportOracleJoins() const override { return true; }
  bool IsSupportCrossJoin() const override { return FServerVersion >= svOracle9; }
  bool IsSupportProcedures() const override { return FServerVersion >= svOracle9; }
  bool IsSupportSynonyms() const override { return true; }
  bool IsSupportCTE() const override { return FServerVersion >= svOracle9; }
  bool IsSupportRecursiveCTE() const override { return false; }
  bool IsSupportNullOrdering() const override { return true; }
  bool IsSupportDatabases() const override { return false; }
  bool IsSupportSchemas() const override { return true; }
  bool IsFromClauseMandatory() const override { return true; }
  QString GetSimpleEmptyFromSubquery() const override { return QStringLiteral("(SELECT NULL FROM DUAL)"); }
  QString GetEditPropsFormKey(const TObject* modelObject) const override;
  QString ServerName() const override { return QStringLiteral("Oracle"); }
  const TvxRenderRewrites& RenderRewrites() const override;
  std::unique_ptr<TastTokenIdentifier> GetEmptySchemaName(TvxBaseSQLContext* context) const override;
  QString CreateWrapperForStoredProc(const QString& call) const override;
  void BeginBuildWrapperForStoredProc(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) const override;
  void EndBuildWrapperForStoredProc(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) const override;
  bool IsFixedSizeType(const QString& typeName) const override;

  bool CanDetectServerVersion() const override { return true; }
  void DoDetectServerVersion(TvxBaseMetadataProvider* metadataProvider, QObject* component) override;

  // ---- Row limits: ROWNUM conditions ----
  bool IsSupportLimitOffset() const override { return true; }
  bool IsSupportLimitCount() const override { return true; }
  // No Oracle statement carries a row limit of its own.
  bool GetDaderLimits(TSQLSelectStatement* statement, QString& offset, QString& count) const override;
  // A count alone on a query block without ORDER BY: RowNum <= count joins its
  // WHERE. Otherwise the statement becomes a sub-query numbered by ROWNUM after
  // its own ordering, and the outer query keeps the rows after the offset, so
  // that the rows asked for come back (ROWNUM counts only rows that passed the
  // filter, so RowNum > n alone never holds).
  std::unique_ptr<TSQLSelectStatement> TransformDaderLimits(TSQLSelectStatement* statement,
                                                            const QString& offset,
                                                            const QString& count) const override;

  // ---- Dates: to_date('...', 'mask') ----
  QString GetDateString(const QDate& value) const override;
  QString GetTimeString(const QTime& value) const override;
  QString GetDateTimeString(const QDateTime& value) const override;
  QString GetDate(TSQLExpressionItem* expression) const override;
  QString GetTime(TSQLExpressionItem* expression) const override;
  QString GetDateTime(TSQLExpressionItem* expression) const override;

  bool CalcAggregateCallType(TSQLExpressionAggregate* aggregate) override;
  bool CalcFunctionCallType(TSQLExpressionItem* call) const override;

  // ALL_TAB_COLUMNS with the object's name and schema bound (PUBLIC for an object
  // without schema); errors of the query reach the caller.
  void LoadFieldsForObjectFromServer(TvxBaseSQLContext* context, TCustomConnection* connection,
                                     TvxMetadataObject* object) override;
  static const QString FieldsSQL;

protected:
  const TvxServerCatalogue* ServerCatalogue() const override;
  std::unique_ptr<TvxBaseScanner> NewScanner() const override;
  std::unique_ptr<TvxBaseParser> NewParser(TvxBaseScanner* scanner,
                                           TvxBaseSQLContext* context) const override;
  void SetParserParams(TvxBaseParser& parser) const override;

private:
  TvxRDServerVersionOracle FServerVersion = svOracle11;
};

} // namespace vx
