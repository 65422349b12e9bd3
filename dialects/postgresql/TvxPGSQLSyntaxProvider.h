#pragma once

#include "metadata/catalogue/TvxCatalogueSyntaxProvider.h"

#include <QStringList>

namespace vx {

struct TvxDialectDescriptor;

// PostgreSQL: SELECT statements with WITH, INTO, windows, LIMIT and OFFSET,
// user operators, casts and arrays, parsed with the PostgreSQL scanner and
// parser. Unquoted identifiers fold to lower case.
class TvxPGSQLSyntaxProvider : public TvxCatalogueSyntaxProvider {
  Q_OBJECT
  Q_PROPERTY(QStringList ComparisonOperators READ ComparisonOperators WRITE SetComparisonOperators)
  Q_PROPERTY(bool DenyIntoClause READ DenyIntoClause WRITE SetDenyIntoClause)

public:
  Q_INVOKABLE explicit TvxPGSQLSyntaxProvider(QObject* owner = nullptr);
  // Its short name and palette picture.
  static const TvxDialectDescriptor Dialect;

  // The inherited settings; from another PostgreSQL provider also its comparison operators.
  void Assign(const TPersistent* source) override;

  // The operator texts the parser treats as comparisons; each new parser takes a copy.
  const QStringList& ComparisonOperators() const { return FComparisonOperators; }
  void SetComparisonOperators(const QStringList& value) { FComparisonOperators = value; }

  // The words the server reserves that the grammar reads as names (NORMALIZE, BOTH,
  // SYMMETRIC, ...): a name written quoted keeps its quotes then.
  bool IsServerKeyword(const QString& text) const override;
  std::vector<int> GetStringTokenIds() const override;
  void GetStarAggregateNames(TSQLQualifiedNamesList& list) const override;
  void Get1ParamAggregateNames(TSQLQualifiedNamesList& list) const override;
  void GetPrefixed1ParamAggregateNames(TSQLQualifiedNamesList& list) const override;
  void GetMultiParamAggregateNames(TSQLQualifiedNamesList& list) const override;
  void GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const override;
  void GetComparisonOperators(QStringList& strings) const override;
  void GetUnionOperatorsList(QStringList& strings) const override;

  bool IsUniversalExpressions() const override { return true; }
  bool IsSupportCTE() const override { return true; }
  bool IsSupportNullOrdering() const override { return true; }
  bool IsAsKeywordInExpressionAliasMandatory() const override { return true; }
  QString GetEditPropsFormKey(const TObject* modelObject) const override;
  QString ServerName() const override { return QStringLiteral("PostgreSQL"); }
  const TvxRenderRewrites& RenderRewrites() const override;
  // False for the character and bit types whose size is written, true otherwise.
  bool IsFixedSizeType(const QString& typeName) const override;

  // The one-argument aggregates of pg_aggregate that the dialect does not list; a
  // name in a default schema is kept bare. Failures end the loading silently.
  void LoadMetadataCustomAggregateNames(TvxBaseSQLContext* context, TCustomConnection* connection,
                                        TvxMetadataContainer* container,
                                        const TSQLQualifiedName* database) override;
  // ---- Row limits: LIMIT and OFFSET after the whole statement ----
  bool IsDaderWithIntoClause(TSQLSelectStatement* statement) const override;
  // Whether a single SELECT carries an INTO clause.
  static bool IsUnionSubDaderWithInto(TSQLSubDaderSelectExpression* select);
  bool IsSupportLimitOffset() const override { return true; }
  bool IsSupportLimitCount() const override { return true; }
  bool GetDaderLimits(TSQLSelectStatement* statement, QString& offset, QString& count) const override;
  // An empty text removes that limit; a text that is no integer raises EConvertError.
  std::unique_ptr<TSQLSelectStatement> TransformDaderLimits(TSQLSelectStatement* statement,
                                                            const QString& offset,
                                                            const QString& count) const override;

  // The custom-aggregate query.
  static QString CustomAggregatesSQL();

protected:
  const TvxServerCatalogue* ServerCatalogue() const override;
  std::unique_ptr<TvxBaseScanner> NewScanner() const override;
  std::unique_ptr<TvxBaseParser> NewParser(TvxBaseScanner* scanner,
                                           TvxBaseSQLContext* context) const override;
  void SetParserParams(TvxBaseParser& parser) const override;

private:
  QStringList FComparisonOperators;
};

} // namespace vx
