#pragma once

#include "metadata/catalogue/TvxCatalogueSyntaxProvider.h"

namespace vx {

struct TvxDialectDescriptor;

// Teradata: SELECT or SEL with TOP n [PERCENT] [WITH TIES], QUALIFY, MINUS,
// conversions, analytic windows and the string forms with introducers, suffixes
// and UESCAPE, parsed with the Teradata scanner and parser. Identifiers compare
// without regard to case. The dialect has no row-limit rewrite: the base raises.
class TvxTeradataSyntaxProvider : public TvxCatalogueSyntaxProvider {
  Q_OBJECT

public:
  Q_INVOKABLE explicit TvxTeradataSyntaxProvider(QObject* owner = nullptr);
  // Its short name and palette picture.
  static const TvxDialectDescriptor Dialect;

  std::vector<int> GetStringTokenIds() const override;
  void GetStarAggregateNames(TSQLQualifiedNamesList& list) const override;
  void Get1ParamAggregateNames(TSQLQualifiedNamesList& list) const override;
  void GetPrefixed1ParamAggregateNames(TSQLQualifiedNamesList& list) const override;
  void GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const override;
  void GetComparisonOperators(QStringList& strings) const override;
  void GetUnionOperatorsList(QStringList& strings) const override;

  bool IsSupportProcedures() const override { return true; }
  bool IsSupportCTE() const override { return true; }
  bool IsCTEColumnNamesMandatory() const override { return true; }
  bool IsSupportDatabases() const override { return false; }
  bool IsInnerKeywordInLinksMandatory() const override { return false; }
  bool IsFixedSizeType(const QString& typeName) const override;
  QString GetEditPropsFormKey(const TObject* modelObject) const override;
  QString ServerName() const override { return QStringLiteral("Teradata"); }
  // SEL is written SELECT (so a statement may begin with it) and MINUS EXCEPT.
  const TvxRenderRewrites& RenderRewrites() const override;

protected:
  const TvxServerCatalogue* ServerCatalogue() const override;
  std::unique_ptr<TvxBaseScanner> NewScanner() const override;
  std::unique_ptr<TvxBaseParser> NewParser(TvxBaseScanner* scanner,
                                           TvxBaseSQLContext* context) const override;
};

} // namespace vx
