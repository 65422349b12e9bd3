#pragma once

#include "metadata/catalogue/TvxCatalogueSyntaxProvider.h"

namespace vx {

class TSQLExpressionItem;
class TSQLSubDaderSelectExpression;

// SQL Server: bracketed names, TOP, INTO, COMPUTE, FOR, OPTION and table hints,
// parsed by the SQL Server grammar at the level of the server version. The version
// is set, or detected from the server the first time the provider needs it (Auto).
//
struct TvxDialectDescriptor;

// ServerVersion is Auto exactly while detection is on; it is stored only while
// detection is off.
class TvxMSSQLSyntaxProvider : public TvxCatalogueSyntaxProvider {
  Q_OBJECT
  Q_PROPERTY(TvxRDServerVersionMSSQL ServerVersion READ ServerVersion WRITE SetServerVersion)
  Q_PROPERTY(QString DefaultSchema READ DefaultSchema WRITE SetDefaultSchema STORED false)

public:
  enum TvxRDServerVersionMSSQL {
    svMSSQLAuto,
    svMSSQL7,
    svMSSQL2000,
    svMSSQL2005,
    svMSSQL2008,
    svMSSQL2012,
    svMSSQL2014
  };
  Q_ENUM(TvxRDServerVersionMSSQL)

  Q_INVOKABLE explicit TvxMSSQLSyntaxProvider(QObject* owner = nullptr);
  // Its short name and palette picture.
  static const TvxDialectDescriptor Dialect;

  // The inherited settings; from another SQL Server provider also the version.
  void Assign(const TPersistent* source) override;

  // ---- Server version ----
  TvxRDServerVersionMSSQL ServerVersion() const { return FServerVersion; }
  // A concrete version switches detection off, Auto switches it on; notifies only
  // when the value changes.
  void SetServerVersion(TvxRDServerVersionMSSQL value);
  void SetDetectServerVersion(bool value) override;
  bool CanDetectServerVersion() const override { return true; }
  void DoDetectServerVersion(TvxBaseMetadataProvider* metadataProvider, QObject* component) override;
  // The parser's version parameter: 7 to 12, 12 for Auto.
  virtual int ParserVersion() const;
  // The version a major version number selects (7 and below: 7; 12 and above: 2014).
  static TvxRDServerVersionMSSQL VersionOfMajor(int major);
  // 2005 or later (Auto is not).
  bool IsVersion2005OrLater() const { return FServerVersion >= svMSSQL2005; }

  QString DefaultSchema() const { return FDefaultSchema; }
  void SetDefaultSchema(const QString& value) { FDefaultSchema = value; }

  // ---- Dialect description ----
  std::vector<int> GetStringTokenIds() const override;
  QString GetQuoteBegin() const override;
  QString GetQuoteEnd() const override;
  void GetStarAggregateNames(TSQLQualifiedNamesList& list) const override;
  void Get1ParamAggregateNames(TSQLQualifiedNamesList& list) const override;
  void GetPrefixed1ParamAggregateNames(TSQLQualifiedNamesList& list) const override;
  void GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const override;
  void GetComparisonOperators(QStringList& strings) const override;
  // Except and Intersect from 2005 on.
  void GetUnionOperatorsList(QStringList& strings) const override;
  // Only 7 and 2000 take *= and =*.
  bool IsSupportTransactSQLJoins() const override;
  bool IsSupportProcedures() const override { return true; }
  bool IsSupportCTE() const override { return true; }
  bool IsInnerKeywordInLinksMandatory() const override { return false; }
  // The sized types: char, varchar, nchar, nvarchar, binary, varbinary.
  bool IsFixedSizeType(const QString& typeName) const override;
  QString GetEditPropsFormKey(const TObject* modelObject) const override;
  QString ServerName() const override { return QStringLiteral("MS SQL Server"); }
  // NEXT and ROW, join type hints and missing commas between table hints are
  // written in one form or not at all.
  const TvxRenderRewrites& RenderRewrites() const override;
  // An expression as the server reads it (the limits are passed as such texts).
  static QString ServerText(const TSQLExpressionItem* expression);
  // Whether a SELECT block carries an INTO target.
  static bool IsUnionSubDaderWithInto(const TSQLSubDaderSelectExpression* select);

  // In a sub-query, derived table or common table expression only with a row limit
  // (TOP of the SELECT, OFFSET or FETCH) or for FOR XML.
  bool IsSupportOrderByIn(const TSQLSubDaderSelectExpression* select, const TSQLGroupByList* groupBy,
                          const TSQLSubSelectStatement* subQuery) const override;
  // WITH ROLLUP subtotals the prefixes of the keys as written; WITH CUBE is kept as
  // written too.
  bool IsGroupByKeyOrderSignificant(const TSQLGroupByList& groupBy) const override;

  // ---- Row limits ----
  // An offset from 2005 on; a count always.
  bool IsSupportLimitOffset() const override;
  bool IsSupportLimitCount() const override { return true; }
  // OFFSET and FETCH of the statement, else those or the TOP of its single SELECT.
  bool GetDaderLimits(TSQLSelectStatement* statement, QString& offset, QString& count) const override;
  // TOP for a count alone; with an offset, a ROW_NUMBER() numbering for 2005 and
  // 2008 and OFFSET ... FETCH from 2012 on. Servers before 2005 page with neither:
  // an offset there raises rather than yield SQL the server rejects.
  std::unique_ptr<TSQLSelectStatement> TransformDaderLimits(TSQLSelectStatement* statement,
                                                            const QString& offset,
                                                            const QString& count) const override;

  // ---- Date and time literals ----
  // convert(datetime, 'yyyy-MM-dd', 120); a time as convert(time, 'HH:mm:ss', 108) where the
  // server has the time type, else as a datetime of that time of day.
  QString GetDateString(const QDate& value) const override;
  QString GetTimeString(const QTime& value) const override;
  QString GetDateTimeString(const QDateTime& value) const override;
  // The string a CONVERT of a string constant to typeName holds (the style is not read), or
  // an empty text.
  static QString GetConvertedStringValue(TSQLExpressionItem* expression, const QString& typeName);
  QString GetDate(TSQLExpressionItem* expression) const override;
  QString GetTime(TSQLExpressionItem* expression) const override;
  QString GetDateTime(TSQLExpressionItem* expression) const override;
  // The time type came with SQL Server 2008.
  virtual bool HasTimeType() const { return ParserVersion() >= 10; }

  // ---- Catalogue ----
  // The server's answer (or the metadata provider's), always with dbo among them.
  void GetDefaultSchemaNames(TvxBaseSQLContext* context, TCustomConnection* connection,
                             TSQLIdentifiersCollection* schemas) override;
  // The CLR aggregates (objects of type AF) of the database, or of the default one,
  // named database.schema.name.
  void LoadMetadataCustomAggregateNames(TvxBaseSQLContext* context, TCustomConnection* connection,
                                        TvxMetadataContainer* container,
                                        const TSQLQualifiedName* database) override;
  // The query of the detected version: the catalog views from 2005 on.

protected:
  const TvxServerCatalogue* ServerCatalogue() const override;
  int CatalogueServerVersion() const override { return ParserVersion(); }
  std::unique_ptr<TvxBaseScanner> NewScanner() const override;
  std::unique_ptr<TvxBaseParser> NewParser(TvxBaseScanner* scanner,
                                           TvxBaseSQLContext* context) const override;
  void SetParserParams(TvxBaseParser& parser) const override;
  // Detection, once, while it is on.
  // The version as stored, without the writer's rules.
  void StoreServerVersion(TvxRDServerVersionMSSQL value);
  // TOP count on the single SELECT of a statement (wrapping a union first).
  std::unique_ptr<TSQLSelectStatement> TopOnly(TSQLSelectStatement* statement, const QString& count,
                                               bool expandBeforeWrap) const;

private:
  TvxRDServerVersionMSSQL FServerVersion = svMSSQLAuto;
  QString FDefaultSchema;
};

using TvxRDServerVersionMSSQL = TvxMSSQLSyntaxProvider::TvxRDServerVersionMSSQL;

} // namespace vx
