#pragma once

#include "core/providers/TvxBaseSyntaxProvider.h"

#include <QStringList>

namespace vx {

// PostgreSQL: SELECT statements with WITH, INTO, windows, LIMIT and OFFSET,
// user operators, casts and arrays, parsed with the PostgreSQL scanner and
// parser. Unquoted identifiers fold to lower case.
class TvxPGSQLSyntaxProvider : public TvxBaseSyntaxProvider {
  Q_OBJECT
  Q_PROPERTY(QStringList ComparisonOperators READ ComparisonOperators WRITE SetComparisonOperators)
  Q_PROPERTY(bool DenyIntoClause READ DenyIntoClause WRITE SetDenyIntoClause)

public:
  Q_INVOKABLE explicit TvxPGSQLSyntaxProvider(QObject* owner = nullptr);

  // The inherited settings; from another PostgreSQL provider also its comparison operators.
  void Assign(const TPersistent* source) override;

  // The operator texts the parser treats as comparisons; each new parser takes a copy.
  const QStringList& ComparisonOperators() const { return FComparisonOperators; }
  void SetComparisonOperators(const QStringList& value) { FComparisonOperators = value; }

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
  TvxSyntaxSupportConectedServer IsSupportConnectedServer(TvxBaseMetadataProvider* metadataProvider,
                                                          QObject* component) override;
  // False for the character and bit types whose size is written, true otherwise.
  bool IsFixedSizeType(const QString& typeName) const override;

  // ---- Catalogue: the server's system tables first, else the metadata provider ----
  void GetSchemasList(TvxBaseSQLContext* context, TCustomConnection* connection,
                      TSQLIdentifiersCollection* schemas, const TSQLQualifiedName* database) override;
  void LoadMetadataObjects(TvxBaseSQLContext* context, TCustomConnection* connection,
                           TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                           const TSQLQualifiedName* database) override;
  void LoadMetadataRelations(TvxBaseSQLContext* context, TCustomConnection* connection,
                             TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                             const TSQLQualifiedName* database) override;
  // The one-argument aggregates of pg_aggregate that the dialect does not list; a
  // name in a default schema is kept bare. Failures end the loading silently.
  void LoadMetadataCustomAggregateNames(TvxBaseSQLContext* context, TCustomConnection* connection,
                                        TvxMetadataContainer* container,
                                        const TSQLQualifiedName* database) override;
  // Name, type, size, precision, scale, default, comment, key and null flags of each
  // column from pg_catalog; the object's names go in as parameters.
  void LoadFieldsForObjectFromServer(TvxBaseSQLContext* context, TCustomConnection* connection,
                                     TvxMetadataObject* object) override;
  std::unique_ptr<TSQLQualifiedName> GetDefaultDatabaseName(TvxBaseSQLContext* context,
                                                            TCustomConnection* connection) override;
  void GetDefaultSchemaNames(TvxBaseSQLContext* context, TCustomConnection* connection,
                             TSQLIdentifiersCollection* schemas) override;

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
  // The fields query, with the parameters :relname and, when withSchema, :nspname;
  // without a schema the relation the search path finds is read.
  static QString FieldsSQL(bool withSchema);

protected:
  std::unique_ptr<TvxBaseScanner> NewScanner() const override;
  std::unique_ptr<TvxBaseParser> NewParser(TvxBaseScanner* scanner,
                                           TvxBaseSQLContext* context) const override;
  void SetParserParams(TvxBaseParser& parser) const override;

private:
  QStringList FComparisonOperators;
};

} // namespace vx
