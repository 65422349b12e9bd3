#pragma once

#include "metadata/catalogue/TvxCatalogueSyntaxProvider.h"

namespace vx {

// Sybase, for both server families: ASA and ASE (Adaptive Server Enterprise).
// Bracketed names, FIRST and TOP n [START AT m] kept in the SELECT block's
// extender; FOR, OPTION and hints are read and dropped. ASA parses at level 9 and
// ASE at 0: WITH, EXCEPT, INTERSECT and IS TRUE / FALSE / UNKNOWN need ASA. The
// family is set, or detected from the server the first time the catalogue is read.
//
struct TvxDialectDescriptor;

// ServerVersion is stored only while detection is off (IsServerVersionStored).
class TvxSybaseSyntaxProvider : public TvxCatalogueSyntaxProvider {
  Q_OBJECT
  Q_PROPERTY(TvxRDServerVersionSybase ServerVersion READ ServerVersion WRITE SetServerVersion)
  Q_PROPERTY(QString DefaultSchema READ DefaultSchema WRITE SetDefaultSchema STORED false)

public:
  enum TvxRDServerVersionSybase { svSybaseASA, svSybaseASE };
  Q_ENUM(TvxRDServerVersionSybase)

  Q_INVOKABLE explicit TvxSybaseSyntaxProvider(QObject* owner = nullptr);
  // Its short name and palette picture.
  static const TvxDialectDescriptor Dialect;

  // The inherited settings; from another Sybase provider also the family (which
  // notifies when it changes). DefaultSchema stays.
  void Assign(const TPersistent* source) override;

  // ---- Server family ----
  TvxRDServerVersionSybase ServerVersion() const { return FServerVersion; }
  // Notifies only when the value changes.
  void SetServerVersion(TvxRDServerVersionSybase value);
  bool CanDetectServerVersion() const override { return true; }
  // ASA when the ASA probe answers, else ASE (a server that does not answer too).
  void DoDetectServerVersion(TvxBaseMetadataProvider* metadataProvider, QObject* component) override;
  // The parser's version parameter: 9 for ASA, 0 for ASE.
  int ParserVersion() const { return FServerVersion == svSybaseASA ? 9 : 0; }

  // Kept for the application; the provider does not read it.
  QString DefaultSchema() const { return FDefaultSchema; }
  void SetDefaultSchema(const QString& value) { FDefaultSchema = value; }

  // Names are never case-sensitive, whatever is written.
  TvxIdentCaseSensitivity GetIdentCaseSens() const override { return icsNonSensitive; }

  // ---- Dialect description ----
  std::vector<int> GetStringTokenIds() const override;
  QString GetQuoteBegin() const override;
  QString GetQuoteEnd() const override;
  void GetStarAggregateNames(TSQLQualifiedNamesList& list) const override;
  void Get1ParamAggregateNames(TSQLQualifiedNamesList& list) const override;
  void GetPrefixed1ParamAggregateNames(TSQLQualifiedNamesList& list) const override;
  void GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const override;
  void GetComparisonOperators(QStringList& strings) const override;
  // Union, Union All; Except and Intersect for ASA.
  void GetUnionOperatorsList(QStringList& strings) const override;
  const TvxRenderRewrites& RenderRewrites() const override;
  bool IsSupportTransactSQLJoins() const override { return true; }
  bool IsSupportProcedures() const override { return true; }
  bool IsSupportCTE() const override { return FServerVersion == svSybaseASA; }
  bool IsSupportSchemas() const override { return true; }
  bool IsFixedSizeType(const QString& typeName) const override;
  QString GetEditPropsFormKey(const TObject* modelObject) const override;
  QString ServerName() const override { return QStringLiteral("Sybase ASA/ASE"); }

  // ---- Catalogue: the family is detected first while detection is on (the constructor
  // names the requests) ----

  // ---- Queries ----
  // In a sub-query, derived table or common table expression only for the row limit of
  // its SELECT (FIRST or TOP).
  bool IsSupportOrderByIn(const TSQLSubDaderSelectExpression* select, const TSQLGroupByList* groupBy,
                          const TSQLSubSelectStatement* subQuery) const override;

  // ---- Row limits: FIRST and TOP counts only ----
  bool IsSupportLimitCount() const override { return true; }
  // The count of TOP, or "1" for FIRST, of a statement of one SELECT block; the
  // offset (START AT) is never read.
  bool GetDaderLimits(TSQLSelectStatement* statement, QString& offset, QString& count) const override;
  // TOP count on a single SELECT block (a union is wrapped first); the offset is
  // not used, and a count that does not parse leaves no row limit.
  std::unique_ptr<TSQLSelectStatement> TransformDaderLimits(TSQLSelectStatement* statement,
                                                            const QString& offset,
                                                            const QString& count) const override;

protected:
  const TvxServerCatalogue* ServerCatalogue() const override;
  int CatalogueServerVersion() const override { return ParserVersion(); }
  std::unique_ptr<TvxBaseScanner> NewScanner() const override;
  std::unique_ptr<TvxBaseParser> NewParser(TvxBaseScanner* scanner,
                                           TvxBaseSQLContext* context) const override;
  void SetParserParams(TvxBaseParser& parser) const override;

private:
  TvxRDServerVersionSybase FServerVersion = svSybaseASA;
  QString FDefaultSchema;
};

} // namespace vx
