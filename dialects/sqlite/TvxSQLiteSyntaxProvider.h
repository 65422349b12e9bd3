#pragma once

#include "metadata/catalogue/TvxCatalogueSyntaxProvider.h"

namespace vx {

struct TvxDialectDescriptor;

// SQLite: SELECT statements with WITH [RECURSIVE], compound selects, LIMIT in
// its three forms and COLLATE in ORDER BY, parsed with the SQLite scanner and
// parser. Identifiers compare without regard to case; the catalogue is read
// through pragmas.
class TvxSQLiteSyntaxProvider : public TvxCatalogueSyntaxProvider {
  Q_OBJECT

public:
  Q_INVOKABLE explicit TvxSQLiteSyntaxProvider(QObject* owner = nullptr);
  // Its short name and palette picture.
  static const TvxDialectDescriptor Dialect;

  std::vector<int> GetStringTokenIds() const override;
  // Names are quoted in square brackets: a double-quoted name standing alone
  // reads back as a string, so a quoted column would not survive a round trip.
  QString GetQuoteBegin() const override { return QStringLiteral("["); }
  QString GetQuoteEnd() const override { return QStringLiteral("]"); }
  void GetStarAggregateNames(TSQLQualifiedNamesList& list) const override;
  void Get1ParamAggregateNames(TSQLQualifiedNamesList& list) const override;
  void GetPrefixed1ParamAggregateNames(TSQLQualifiedNamesList& list) const override;
  void GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const override;
  void GetComparisonOperators(QStringList& strings) const override;

  bool IsSupportRightANSIJoin() const override { return false; }
  bool IsSupportFullANSIJoin() const override { return false; }
  bool IsUniversalExpressions() const override { return true; }
  bool IsSupportBracketsInUnions() const override { return false; }
  bool IsSupportCTE() const override { return true; }
  bool IsSupportRecursiveCTE() const override { return true; }
  bool IsSupportSubDaderBracketsInUnions() const override { return false; }
  bool IsSupportSubDaderCTE() const override { return true; }
  bool IsSupportDatabases() const override { return true; }
  bool IsSupportSchemas() const override { return false; }
  QString GetEditPropsFormKey(const TObject* modelObject) const override;
  QString ServerName() const override { return QStringLiteral("SQLite"); }
  const TvxRenderRewrites& RenderRewrites() const override;
  // ---- Row limits: one LIMIT after the whole statement ----
  bool IsSupportLimitOffset() const override { return true; }
  bool IsSupportLimitCount() const override { return true; }
  bool GetDaderLimits(TSQLSelectStatement* statement, QString& offset, QString& count) const override;
  // LIMIT count [OFFSET offset]; an offset without a count is dropped. A text
  // that is no integer raises EConvertError.
  std::unique_ptr<TSQLSelectStatement> TransformDaderLimits(TSQLSelectStatement* statement,
                                                            const QString& offset,
                                                            const QString& count) const override;

protected:
  // Pragmas and sqlite_master first, else the metadata provider; a table's foreign
  // keys come with its fields.
  const TvxServerCatalogue* ServerCatalogue() const override;
  std::unique_ptr<TvxBaseScanner> NewScanner() const override;
  std::unique_ptr<TvxBaseParser> NewParser(TvxBaseScanner* scanner,
                                           TvxBaseSQLContext* context) const override;
};

} // namespace vx
