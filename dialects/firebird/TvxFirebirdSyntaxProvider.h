#pragma once

#include "dialects/interbase/TvxIBSyntaxProvider.h"

namespace vx {

struct TvxDialectDescriptor;

// Firebird: InterBase's dialect with WITH, FIRST/SKIP, derived tables and the server's
// functions, parsed with the Firebird scanner and parser. The server version gates
// CASE (from 1.5), derived tables (from 2) and SIMILAR TO (from 2.5) in the grammar,
// and NULLS FIRST/LAST, ORDER BY aliases, derived tables and LIST in the answers.
// Row limits are FIRST n SKIP m on a single SELECT; a union is wrapped into one.
class TvxFirebirdSyntaxProvider : public TvxIBSyntaxProvider {
  Q_OBJECT
  Q_PROPERTY(TvxFirebirdVersion ServerVersion READ ServerVersion WRITE SetServerVersion)

public:
  enum TvxFirebirdVersion { svFirebird1, svFirebird1_5, svFirebird2, svFirebird2_5 };
  Q_ENUM(TvxFirebirdVersion)

  Q_INVOKABLE explicit TvxFirebirdSyntaxProvider(QObject* owner = nullptr);
  // Its short name and palette picture.
  static const TvxDialectDescriptor Dialect;

  // The inherited settings; from another Firebird provider also the version.
  void Assign(const TPersistent* source) override;
  TvxFirebirdVersion ServerVersion() const { return FServerVersion; }
  // Notifies only when the version changes.
  void SetServerVersion(TvxFirebirdVersion value);
  // The parser's version parameter: 10, 15, 20 or 25.
  int ParserVersion() const;

  std::vector<int> GetStringTokenIds() const override;
  void GetPrefixed1ParamAggregateNames(TSQLQualifiedNamesList& list) const override;
  void GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const override;

  bool IsSupportOrderByAlias() const override { return FServerVersion >= svFirebird2; }
  bool IsSupportDerivedTables() const override { return FServerVersion >= svFirebird2; }
  bool IsSupportSubDaderDerivedTables() const override { return FServerVersion >= svFirebird2; }
  bool IsSupportCTE() const override { return true; }
  bool IsSupportNullOrdering() const override { return FServerVersion >= svFirebird1_5; }
  QString GetEditPropsFormKey(const TObject* modelObject) const override;
  QString ServerName() const override { return QStringLiteral("Firebird"); }
  const TvxRenderRewrites& RenderRewrites() const override;

  // ---- Row limits: FIRST count SKIP offset on a single SELECT ----
  bool GetDaderLimits(TSQLSelectStatement* statement, QString& offset, QString& count) const override;
  // A union is wrapped into an outer SELECT that takes the limits. An offset alone
  // reads to the last row: the grammar reads SKIP only after FIRST.
  std::unique_ptr<TSQLSelectStatement> TransformDaderLimits(TSQLSelectStatement* statement,
                                                            const QString& offset,
                                                            const QString& count) const override;

  // A FIRST or SKIP value: text parsed as an expression, bracketed unless it is a constant,
  // a parameter or already bracketed, since FIRST and SKIP read one term (FIRST 1 + 1 a
  // would select 1 + 1 a); null for text that is no expression.
  static std::unique_ptr<TSQLExpressionItem> FirstSkipValue(TvxBaseSQLContext* context, const QString& text);

protected:
  const TvxServerCatalogue* ServerCatalogue() const override;
  std::unique_ptr<TvxBaseScanner> NewScanner() const override;
  std::unique_ptr<TvxBaseParser> NewParser(TvxBaseScanner* scanner,
                                           TvxBaseSQLContext* context) const override;
  void SetParserParams(TvxBaseParser& parser) const override;

private:
  TvxFirebirdVersion FServerVersion = svFirebird2;
};

using TvxFirebirdVersion = TvxFirebirdSyntaxProvider::TvxFirebirdVersion;

} // namespace vx
