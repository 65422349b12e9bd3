#pragma once

#include "metadata/catalogue/TvxCatalogueSyntaxProvider.h"

namespace vx {

struct TvxDialectDescriptor;

// Netezza: the SQL:2003 grammar with LIMIT and OFFSET after the ORDER BY of the whole
// statement, MINUS and empty name parts, parsed with the Netezza scanner and parser.
// Unquoted identifiers fold to lower case. Its name lists, sized types and row limits
// are PostgreSQL's (pgsql_family): the LIMIT and OFFSET nodes live in the statement
// extenders the PostgreSQL dialect defines.
class TvxNetezzaSyntaxProvider : public TvxCatalogueSyntaxProvider {
  Q_OBJECT
  Q_PROPERTY(bool DenyIntoClause READ DenyIntoClause WRITE SetDenyIntoClause)

public:
  Q_INVOKABLE explicit TvxNetezzaSyntaxProvider(QObject* owner = nullptr);
  // Its short name and palette picture.
  static const TvxDialectDescriptor Dialect;

  std::vector<int> GetStringTokenIds() const override;
  void GetStarAggregateNames(TSQLQualifiedNamesList& list) const override;
  void Get1ParamAggregateNames(TSQLQualifiedNamesList& list) const override;
  void GetPrefixed1ParamAggregateNames(TSQLQualifiedNamesList& list) const override;
  void GetMultiParamAggregateNames(TSQLQualifiedNamesList& list) const override;
  void GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const override;
  void GetUnionOperatorsList(QStringList& strings) const override;

  bool IsUniversalExpressions() const override { return true; }
  bool IsSupportCTE() const override { return true; }
  bool IsSupportNullOrdering() const override { return true; }
  bool IsAsKeywordInExpressionAliasMandatory() const override { return true; }
  QString GetEditPropsFormKey(const TObject* modelObject) const override;
  QString ServerName() const override { return QStringLiteral("Netezza"); }
  bool IsFixedSizeType(const QString& typeName) const override;
  // A table function (and a stored procedure as a FROM source) is written TABLE(call),
  // the only form the grammar reads back.
  QString CreateWrapperForStoredProc(const QString& call) const override;
  void BeginBuildWrapperForStoredProc(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) const override;
  void EndBuildWrapperForStoredProc(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) const override;
  // MINUS is written EXCEPT.
  const TvxRenderRewrites& RenderRewrites() const override;

  // ---- Row limits: LIMIT and OFFSET after the whole statement ----
  bool IsSupportLimitOffset() const override { return true; }
  bool IsSupportLimitCount() const override { return true; }
  bool GetDaderLimits(TSQLSelectStatement* statement, QString& offset, QString& count) const override;
  // An empty text removes that limit; a text that is no integer raises EConvertError.
  std::unique_ptr<TSQLSelectStatement> TransformDaderLimits(TSQLSelectStatement* statement,
                                                            const QString& offset,
                                                            const QString& count) const override;

protected:
  const TvxServerCatalogue* ServerCatalogue() const override;
  std::unique_ptr<TvxBaseScanner> NewScanner() const override;
  std::unique_ptr<TvxBaseParser> NewParser(TvxBaseScanner* scanner,
                                           TvxBaseSQLContext* context) const override;
};

} // namespace vx
