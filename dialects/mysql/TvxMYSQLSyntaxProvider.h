#pragma once

#include "metadata/catalogue/TvxCatalogueSyntaxProvider.h"

namespace vx {

// MySQL: backquoted names, strings in apostrophes and, unless AnsiQuotes is
// set, in double quotes. The grammar has no version gates; the numeric server
// version decides which capabilities the provider reports.
//
struct TvxDialectDescriptor;

// The numeric version encodes a.b.c as a * 10000 + minor field * 100 + patch
// field, each field two decimal digits filled like a fraction: 5.1.41 is
// 51041, 5.5.8 is 55080, 5.02 is 50200.
// ServerVersion is stored only while detection is off (IsServerVersionStored).
class TvxMYSQLSyntaxProvider : public TvxCatalogueSyntaxProvider {
  Q_OBJECT
  Q_PROPERTY(bool AnsiQuotes READ AnsiQuotes WRITE SetAnsiQuotes)
  Q_PROPERTY(bool TryToSelectLinksViaDriver READ TryToSelectLinksViaDriver WRITE SetTryToSelectLinksViaDriver)
  Q_PROPERTY(QString ServerVersion READ GetServerVersion WRITE SetServerVersion)
  Q_PROPERTY(
      bool AutoCalcServerVersion READ GetAutoCalcServerVersion WRITE SetAutoCalcServerVersion STORED false)

public:
  static constexpr int InitialServerVersion = 50200;

  Q_INVOKABLE explicit TvxMYSQLSyntaxProvider(QObject* owner = nullptr);
  // Its short name and palette picture.
  static const TvxDialectDescriptor Dialect;

  // The inherited settings; from another MySQL provider also AnsiQuotes and the
  // server version, which passes through its text.
  void Assign(const TPersistent* source) override;

  bool AnsiQuotes() const { return FAnsiQuotes; }
  void SetAnsiQuotes(bool value);
  bool TryToSelectLinksViaDriver() const { return FTryToSelectLinksViaDriver; }
  void SetTryToSelectLinksViaDriver(bool value) { FTryToSelectLinksViaDriver = value; }

  // ---- Server version ----
  int ServerVersionInt() const { return FServerVersion; }
  // The version as text: 5.02, 5.1.41, 4.01.
  QString GetServerVersion() const;
  // Reads the first three runs of digits (5.1.41-community-log); a text without
  // a digit raises and keeps the held version.
  void SetServerVersion(const QString& text);
  // Notifies only when the value changes.
  void SetServerVersionInt(int value);
  bool GetAutoCalcServerVersion() const { return GetDetectServerVersion(); }
  void SetAutoCalcServerVersion(bool value) { SetDetectServerVersion(value); }
  // The text of a numeric version, as GetServerVersion writes it.
  static QString ServerVersionText(int value);

  bool CanDetectServerVersion() const override { return true; }
  void DoDetectServerVersion(TvxBaseMetadataProvider* metadataProvider, QObject* component) override;

  // ---- Dialect description ----
  std::vector<int> GetStringTokenIds() const override;
  // Generated names are backquoted whatever AnsiQuotes says.
  QString GetQuoteBegin() const override { return QStringLiteral("`"); }
  QString GetQuoteEnd() const override { return QStringLiteral("`"); }
  QString ServerName() const override { return QStringLiteral("MySQL"); }
  // False for KEY and CALL, which the grammar takes as names but the server
  // reserves: written bare they would be a syntax error there.
  bool IsValidIdent(const QString& text) const override;
  // False for the character and binary types whose size is written.
  bool IsFixedSizeType(const QString& typeName) const override;

  bool IsSupportViews() const override { return FServerVersion > 50009; }
  bool IsSupportUnions() const override { return FServerVersion > 39999; }
  bool IsSupportBracketsInUnions() const override { return false; }
  // 4.1.0 itself has derived tables only inside sub-queries.
  bool IsSupportDerivedTables() const override { return FServerVersion > 40100; }
  bool IsSupportSubDaderUnions() const override { return FServerVersion > 39999; }
  bool IsSupportSubDaderBracketsInUnions() const override { return false; }
  bool IsSupportSubDaderDerivedTables() const override { return FServerVersion > 40099; }
  bool IsSupportSchemas() const override { return false; }
  bool IsInnerKeywordInLinksMandatory() const override { return false; }
  bool IsUniversalExpressions() const override { return true; }
  bool IsSupportLimitOffset() const override { return true; }
  bool IsSupportLimitCount() const override { return true; }

  void GetStarAggregateNames(TSQLQualifiedNamesList& list) const override;
  void Get1ParamAggregateNames(TSQLQualifiedNamesList& list) const override;
  void GetPrefixed1ParamAggregateNames(TSQLQualifiedNamesList& list) const override;
  void GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const override;
  void GetComparisonOperators(QStringList& strings) const override;
  QString GetEditPropsFormKey(const TObject* modelObject) const override;

  // ---- Date and time literals: str_to_date calls, read back by the readers ----
  QString GetDateString(const QDate& value) const override;
  QString GetTimeString(const QTime& value) const override;
  QString GetDateTimeString(const QDateTime& value) const override;
  QString GetDate(TSQLExpressionItem* expression) const override;
  QString GetTime(TSQLExpressionItem* expression) const override;
  QString GetDateTime(TSQLExpressionItem* expression) const override;
  // The unquoted first argument of str_to_date('...', ...); empty for anything else.
  static QString GetStrToDateStringValue(TSQLExpressionItem* expression);

  // ---- Catalogue: the server's own queries first (after detecting the version
  // once), else the metadata provider ----
  // The driver is asked for relations only with TryToSelectLinksViaDriver.
  void LoadMetadataRelations(TvxBaseSQLContext* context, TCustomConnection* connection,
                             TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                             const TSQLQualifiedName* database) override;

  // JOIN without ON written CROSS JOIN, && and || as AND and OR, the select
  // options in one order, parameter names without needless back quotes.
  const TvxRenderRewrites& RenderRewrites() const override;

  // ---- INTO and row limits: LIMIT on a single SELECT ----
  bool IsDaderWithIntoClause(TSQLSelectStatement* statement) const override;
  // Not after WITH ROLLUP (MariaDB and MySQL before 8.0.12 refuse the pair) nor with
  // a PROCEDURE clause, whose procedure refuses sorted input.
  bool IsSupportOrderByIn(const TSQLSubDaderSelectExpression* select, const TSQLGroupByList* groupBy,
                          const TSQLSubSelectStatement* subQuery) const override;
  // WITH ROLLUP subtotals the prefixes of the keys as written.
  bool IsGroupByKeyOrderSignificant(const TSQLGroupByList& groupBy) const override;
  static bool IsUnionSubDaderWithInto(TSQLSubDaderSelectExpression* select);
  // False for a union: its members' limits are no limits of the whole.
  bool GetDaderLimits(TSQLSelectStatement* statement, QString& offset, QString& count) const override;
  // Null for a union (the caller wraps it first); an empty count writes no LIMIT;
  // a text that is no integer raises EConvertError.
  std::unique_ptr<TSQLSelectStatement> TransformDaderLimits(TSQLSelectStatement* statement,
                                                            const QString& offset,
                                                            const QString& count) const override;

protected:
  const TvxServerCatalogue* ServerCatalogue() const override;
  // The fields query follows the held version: SHOW COLUMNS below 5.0.
  int CatalogueServerVersion() const override { return FServerVersion; }
  std::unique_ptr<TvxBaseScanner> NewScanner() const override;
  std::unique_ptr<TvxBaseParser> NewParser(TvxBaseScanner* scanner,
                                           TvxBaseSQLContext* context) const override;

private:
  bool FAnsiQuotes = false;
  bool FTryToSelectLinksViaDriver = false;
  int FServerVersion = InitialServerVersion;
};

} // namespace vx
