#pragma once

#include "metadata/catalogue/TvxCatalogueSyntaxProvider.h"

namespace vx {

class TAccessSubDaderSelectExpressionExtender;
class TSQLSubDaderExpression;

enum class TvxRDServerVersionMSAccess : int { svMSJET3, svMSJET4 };

struct TvxDialectDescriptor;

// MS Access (JET): names in brackets or back quotes, '!' between name parts
// (written back as '.'), #date# literals, DISTINCTROW, TOP n [PERCENT] and INTO
// kept in the SELECT block's extender. JET4 reads derived tables, JET3
// does not. Objects come from the metadata provider; the server is recognised
// by its probe.
class TvxMSAccessSyntaxProvider : public TvxCatalogueSyntaxProvider {
  Q_OBJECT
  Q_PROPERTY(int ServerVersion READ ServerVersionOrdinal WRITE SetServerVersionOrdinal)
  Q_PROPERTY(bool LoadQueriesWithParameters READ LoadQueriesWithParameters WRITE SetLoadQueriesWithParameters)
  Q_PROPERTY(bool LoadLinkedTables READ LoadLinkedTables WRITE SetLoadLinkedTables)
  Q_PROPERTY(bool BracketsInComplexJoinMandatory READ BracketsInComplexJoinMandatory WRITE
                 SetBracketsInComplexJoinMandatory)
  Q_PROPERTY(bool DenyIntoClause READ DenyIntoClause WRITE SetDenyIntoClause)

public:
  Q_INVOKABLE explicit TvxMSAccessSyntaxProvider(QObject* owner = nullptr);
  // Its short name and palette picture.
  static const TvxDialectDescriptor Dialect;

  // The inherited settings; from another Access provider also the version (which
  // notifies) and the two loading switches. BracketsInComplexJoinMandatory stays:
  // it is this provider's rendering choice, not the source's dialect.
  void Assign(const TPersistent* source) override;

  TvxRDServerVersionMSAccess ServerVersion() const { return FServerVersion; }
  // Notifies even when the value does not change.
  void SetServerVersion(TvxRDServerVersionMSAccess value);
  int ServerVersionOrdinal() const { return int(FServerVersion); }
  void SetServerVersionOrdinal(int value) { SetServerVersion(TvxRDServerVersionMSAccess(value)); }
  bool LoadQueriesWithParameters() const { return FLoadQueriesWithParameters; }
  void SetLoadQueriesWithParameters(bool value) { FLoadQueriesWithParameters = value; }
  bool LoadLinkedTables() const { return FLoadLinkedTables; }
  void SetLoadLinkedTables(bool value) { FLoadLinkedTables = value; }
  bool BracketsInComplexJoinMandatory() const { return FBracketsInComplexJoinMandatory; }
  // Notifies only when the value changes.
  void SetBracketsInComplexJoinMandatory(bool value);

  // ---- Dialect description ----
  std::vector<int> GetStringTokenIds() const override;
  QString GetQuoteBegin() const override { return QStringLiteral("["); }
  QString GetQuoteEnd() const override { return QStringLiteral("]"); }
  void GetStarAggregateNames(TSQLQualifiedNamesList& list) const override;
  void Get1ParamAggregateNames(TSQLQualifiedNamesList& list) const override;
  void GetPrefixed1ParamAggregateNames(TSQLQualifiedNamesList& list) const override;
  void GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const override;
  void GetComparisonOperators(QStringList& strings) const override;
  // A name holding "_" is written in brackets (unless it already is).
  bool IsValidIdent(const QString& text) const override;
  const TvxRenderRewrites& RenderRewrites() const override;

  bool IsForceBinaryANSIJoins() const override { return true; }
  bool IsBracketsInComplexJoinMandatory() const override { return FBracketsInComplexJoinMandatory; }
  bool IsSupportCrossJoin() const override { return false; }
  bool IsSupportFullANSIJoin() const override { return false; }
  bool IsUniversalExpressions() const override { return true; }
  bool IsSupportOrderByAlias() const override { return false; }
  bool IsSupportDerivedTables() const override
  {
    return FServerVersion == TvxRDServerVersionMSAccess::svMSJET4;
  }
  bool IsSupportDatabases() const override { return false; }
  bool IsSupportSchemas() const override { return false; }
  bool IsAsKeywordInExpressionAliasMandatory() const override { return true; }
  QString GetUpperCaseFunctionName() const override { return QStringLiteral("UCase"); }
  QString GetEditPropsFormKey(const TObject* modelObject) const override;
  QString ServerName() const override { return QStringLiteral("MS Access"); }

  // ---- INTO and row limits: TOP count only ----
  bool IsDaderWithIntoClause(TSQLSelectStatement* statement) const override;
  static bool IsUnionSubDaderWithInto(TSQLSubDaderExpression* expression);
  bool IsSupportLimitCount() const override { return true; }
  bool GetDaderLimits(TSQLSelectStatement* statement, QString& offset, QString& count) const override;
  // TOP count on a single SELECT block; a union is wrapped first. The
  // offset is ignored; a count that does not parse leaves no TOP.
  std::unique_ptr<TSQLSelectStatement> TransformDaderLimits(TSQLSelectStatement* statement,
                                                            const QString& offset,
                                                            const QString& count) const override;

  // ---- Dates: #yyyy-mm-dd# ----
  QString GetDateString(const QDate& value) const override;
  QString GetTimeString(const QTime& value) const override;
  QString GetDateTimeString(const QDateTime& value) const override;
  QString QuoteDateLiteral(const QString& text) const override;
  QString GetDate(TSQLExpressionItem* expression) const override;
  QString GetTime(TSQLExpressionItem* expression) const override;
  QString GetDateTime(TSQLExpressionItem* expression) const override;
  // The text between the delimiters of a #date# or '...' constant, else empty.
  static QString GetDateStringValue(TSQLExpressionItem* expression);

protected:
  const TvxServerCatalogue* ServerCatalogue() const override;
  std::unique_ptr<TvxBaseScanner> NewScanner() const override;
  std::unique_ptr<TvxBaseParser> NewParser(TvxBaseScanner* scanner,
                                           TvxBaseSQLContext* context) const override;
  void SetParserParams(TvxBaseParser& parser) const override;

private:
  TvxRDServerVersionMSAccess FServerVersion = TvxRDServerVersionMSAccess::svMSJET4;
  bool FLoadQueriesWithParameters = false;
  bool FLoadLinkedTables = true;
  bool FBracketsInComplexJoinMandatory = false;
};

} // namespace vx
