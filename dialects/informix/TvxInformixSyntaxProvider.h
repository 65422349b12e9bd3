#pragma once

#include "metadata/catalogue/TvxCatalogueSyntaxProvider.h"

namespace vx {

// The Informix dialect: SELECT statements with SKIP and FIRST, LIMIT or MIDDLE,
// FOR READ ONLY and FOR UPDATE OF, collections, casts with "::", substrings
// x[m,n] and DATETIME and INTERVAL literals. Names are never case-sensitive. The
// server generation is detected from the server the first time the catalogue is
// read; it informs the application only: nothing the dialect parses or writes
// depends on it.
//
struct TvxDialectDescriptor;

// ServerVersion is stored only while detection is off (IsServerVersionStored).
class TvxInformixSyntaxProvider : public TvxCatalogueSyntaxProvider {
  Q_OBJECT
  Q_PROPERTY(TvxInformixVersion ServerVersion READ ServerVersion WRITE SetServerVersion)

public:
  enum TvxInformixVersion { svInformixDS8, svInformixDS9, svInformixDS10, svInformixDS11 };
  Q_ENUM(TvxInformixVersion)

  Q_INVOKABLE explicit TvxInformixSyntaxProvider(QObject* owner = nullptr);
  // Its short name and palette picture.
  static const TvxDialectDescriptor Dialect;

  // The inherited settings; from another Informix provider also the version (which
  // notifies when it changes).
  void Assign(const TPersistent* source) override;

  TvxInformixVersion ServerVersion() const { return FServerVersion; }
  // Notifies only when the value changes.
  void SetServerVersion(TvxInformixVersion value);
  // The generation a detected major version selects: 8 to 10 their own, any other 11.
  static TvxInformixVersion VersionOfMajor(int major);
  bool CanDetectServerVersion() const override { return true; }
  void DoDetectServerVersion(TvxBaseMetadataProvider* metadataProvider, QObject* component) override;

  // ---- Dialect description ----
  std::vector<int> GetStringTokenIds() const override;
  void GetStarAggregateNames(TSQLQualifiedNamesList& list) const override;
  void Get1ParamAggregateNames(TSQLQualifiedNamesList& list) const override;
  void GetPrefixed1ParamAggregateNames(TSQLQualifiedNamesList& list) const override;
  void GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const override;
  bool IsSupportDerivedTables() const override { return false; }
  bool IsSupportSubDaderDerivedTables() const override { return false; }
  bool IsSupportSchemas() const override { return true; }
  // The link and datasource dialogs; the dialect has no query dialog.
  QString GetEditPropsFormKey(const TObject* modelObject) const override;
  QString ServerName() const override { return QStringLiteral("Informix"); }
  const TvxRenderRewrites& RenderRewrites() const override;
  // Character types show their size.
  bool IsFixedSizeType(const QString& typeName) const override;

  // ---- Catalogue: the version is detected first while detection is on (the constructor
  // names the requests) ----

  // ---- Row limits: SKIP offset FIRST count on the query block ----
  bool IsSupportLimitOffset() const override { return true; }
  bool IsSupportLimitCount() const override { return true; }
  // The counts of a single query block's SKIP and FIRST or LIMIT (MIDDLE gives no
  // offset); false for a union or a block with neither.
  bool GetDaderLimits(TSQLSelectStatement* statement, QString& offset, QString& count) const override;
  // A copy whose query block skips offset rows and returns count (a union is first
  // wrapped as the derived table q). Each text must be a non-negative integer or
  // empty: anything else raises EConvertError, before anything is built.
  std::unique_ptr<TSQLSelectStatement> TransformDaderLimits(TSQLSelectStatement* statement,
                                                            const QString& offset,
                                                            const QString& count) const override;

protected:
  const TvxServerCatalogue* ServerCatalogue() const override;
  std::unique_ptr<TvxBaseScanner> NewScanner() const override;
  std::unique_ptr<TvxBaseParser> NewParser(TvxBaseScanner* scanner,
                                           TvxBaseSQLContext* context) const override;

private:
  TvxInformixVersion FServerVersion = svInformixDS11;
};

} // namespace vx
