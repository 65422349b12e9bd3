#pragma once

#include "metadata/catalogue/TvxCatalogueSyntaxProvider.h"

namespace vx {

struct TvxDialectDescriptor;

// The Advantage dialect: SQL-92 family statements with TOP n [PERCENT | START AT m] after
// the select mode, CONTAINS, IIF, POSITION(a IN b) and bitwise operators; names in
// brackets or double quotes. Databases but no schemas; the catalogue comes from the
// server's system procedures. Row limits are written as TOP and START AT on the one
// SELECT block (a union is wrapped first).
class TvxAdvantageSyntaxProvider : public TvxCatalogueSyntaxProvider {
  Q_OBJECT

public:
  Q_INVOKABLE explicit TvxAdvantageSyntaxProvider(QObject* owner = nullptr);
  // Its short name and palette picture.
  static const TvxDialectDescriptor Dialect;

  std::vector<int> GetStringTokenIds() const override;
  void GetStarAggregateNames(TSQLQualifiedNamesList& list) const override;
  void Get1ParamAggregateNames(TSQLQualifiedNamesList& list) const override;
  void GetPrefixed1ParamAggregateNames(TSQLQualifiedNamesList& list) const override;
  void GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const override;
  void GetComparisonOperators(QStringList& strings) const override;
  bool IsSupportDatabases() const override { return true; }
  bool IsSupportSchemas() const override { return false; }
  QString GetEditPropsFormKey(const TObject* modelObject) const override;
  QString ServerName() const override { return QStringLiteral("Advantage Database Server"); }
  // False for char, varchar, binary and varbinary, whose size is written; true otherwise.
  bool IsFixedSizeType(const QString& typeName) const override;

  bool IsSupportLimitOffset() const override { return true; }
  bool IsSupportLimitCount() const override { return true; }
  // The TOP count and START AT row of a single SELECT block.
  bool GetDaderLimits(TSQLSelectStatement* statement, QString& offset, QString& count) const override;
  // A copy with TOP count [START AT offset] on its one SELECT block; a union is wrapped
  // first. No count means no TOP, whatever the offset.
  std::unique_ptr<TSQLSelectStatement> TransformDaderLimits(TSQLSelectStatement* statement,
                                                            const QString& offset,
                                                            const QString& count) const override;

  // Dates and times are quoted strings: '2024-01-31', '10:00:00', '2024-01-31 10:00:00'.
  QString GetDateString(const QDate& value) const override;
  QString GetTimeString(const QTime& value) const override;
  QString GetDateTimeString(const QDateTime& value) const override;
  // The text of a string constant (brackets around it removed), else empty.
  QString GetDate(TSQLExpressionItem* expression) const override;
  QString GetTime(TSQLExpressionItem* expression) const override;
  QString GetDateTime(TSQLExpressionItem* expression) const override;

protected:
  const TvxServerCatalogue* ServerCatalogue() const override;
  std::unique_ptr<TvxBaseScanner> NewScanner() const override;
  std::unique_ptr<TvxBaseParser> NewParser(TvxBaseScanner* scanner,
                                           TvxBaseSQLContext* context) const override;
};

} // namespace vx
