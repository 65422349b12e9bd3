#pragma once

#include "metadata/catalogue/TvxCatalogueSyntaxProvider.h"

namespace vx {

class TSQLSubDaderSelectExpression;

struct TvxDialectDescriptor;

// DB2: FETCH FIRST n ROWS ONLY, the trailing FOR UPDATE / READ ONLY / FETCH ONLY,
// OPTIMIZE FOR and isolation clauses, LATERAL and TABLE derived tables,
// TABLESAMPLE and system-naming names lib/file, parsed with the DB2 scanner and
// parser. NamingConvention decides the separator the system writes between a
// schema (library) and an object. Row limits: FETCH FIRST for a count; with an
// offset the statement is numbered with ROW_NUMBER() and wrapped.
class TvxDB2SyntaxProvider : public TvxCatalogueSyntaxProvider {
  Q_OBJECT
  Q_PROPERTY(TvxDb2NamingConventions NamingConvention READ NamingConvention WRITE SetNamingConvention)

public:
  enum TvxDb2NamingConventions { db2ncSql, db2ncSystem };
  Q_ENUM(TvxDb2NamingConventions)

  Q_INVOKABLE explicit TvxDB2SyntaxProvider(QObject* owner = nullptr);
  // Its short name and palette picture.
  static const TvxDialectDescriptor Dialect;

  // The inherited settings; from another DB2 provider also the naming convention,
  // which belongs to the server as much as the other settings do.
  void Assign(const TPersistent* source) override;
  TvxDb2NamingConventions NamingConvention() const { return FNamingConvention; }
  // Notifies only when the convention changes.
  void SetNamingConvention(TvxDb2NamingConventions value);

  std::vector<int> GetStringTokenIds() const override;
  void GetStarAggregateNames(TSQLQualifiedNamesList& list) const override;
  void Get1ParamAggregateNames(TSQLQualifiedNamesList& list) const override;
  void GetPrefixed1ParamAggregateNames(TSQLQualifiedNamesList& list) const override;
  void GetUnionOperatorsList(QStringList& strings) const override;

  bool IsSupportCTE() const override { return true; }
  bool IsSupportNullOrdering() const override { return true; }
  bool IsFromClauseMandatory() const override { return true; }
  QString GetObjectNameSeparator() const override;
  bool GetUseObjectNamesAsDefaultAliases() const override { return FNamingConvention == db2ncSystem; }
  QString GetSimpleEmptyFromSubquery() const override;
  QString GetEditPropsFormKey(const TObject* modelObject) const override;
  QString ServerName() const override { return QStringLiteral("IBM DB2"); }
  bool IsFixedSizeType(const QString& typeName) const override;
  // MINUS is written EXCEPT and NUM NUMERIC; ROW and ROWS follow the row count.
  const TvxRenderRewrites& RenderRewrites() const override;

  QString CreateWrapperForStoredProc(const QString& call) const override;
  void BeginBuildWrapperForStoredProc(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) const override;
  void EndBuildWrapperForStoredProc(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) const override;

  // Reads SYSIBM's catalogue, or QSYS2's where only that one exists; the choice
  // holds for the field loads that follow.
  void LoadMetadataObjects(TvxBaseSQLContext* context, TCustomConnection* connection,
                           TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                           const TSQLQualifiedName* database) override;
  void LoadFieldsForObjectFromServer(TvxBaseSQLContext* context, TCustomConnection* connection,
                                     TvxMetadataObject* object) override;
  // The fields query of one object under the SYSIBM or the QSYS2 catalogue.
  static QString FieldsSQL(bool qsys2, const QString& schema, const QString& name);
  bool UsesQSYS2Catalogue() const { return FQSYS2Catalogue; }

  bool IsSupportLimitOffset() const override { return true; }
  bool IsSupportLimitCount() const override { return true; }
  bool GetDaderLimits(TSQLSelectStatement* statement, QString& offset, QString& count) const override;
  std::unique_ptr<TSQLSelectStatement> TransformDaderLimits(TSQLSelectStatement* statement,
                                                            const QString& offset,
                                                            const QString& count) const override;

protected:
  const TvxServerCatalogue* ServerCatalogue() const override;
  std::unique_ptr<TvxBaseScanner> NewScanner() const override;
  std::unique_ptr<TvxBaseParser> NewParser(TvxBaseScanner* scanner,
                                           TvxBaseSQLContext* context) const override;

private:
  TvxDb2NamingConventions FNamingConvention = db2ncSql;
  bool FQSYS2Catalogue = false;
};

} // namespace vx
