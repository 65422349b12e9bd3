#pragma once

#include "dialects/mssql/TvxMSSQLSyntaxProvider.h"

namespace vx {

struct TvxDialectDescriptor;

// SQL Server Compact: the SQL Server dialect at the fixed grammar level of 2008,
// with no databases, schemas, views, procedures, common table expressions or old
// outer joins, row limits by TOP only, and the catalogue of INFORMATION_SCHEMA.
// It cannot detect its version: an assigned Auto settles on 2008.
class TvxMSSQLCESyntaxProvider : public TvxMSSQLSyntaxProvider {
  Q_OBJECT

public:
  Q_INVOKABLE explicit TvxMSSQLCESyntaxProvider(QObject* owner = nullptr);
  // Its short name and palette picture.
  static const TvxDialectDescriptor Dialect;

  int ParserVersion() const override { return 10; }
  bool CanDetectServerVersion() const override { return false; }
  void DoDetectServerVersion(TvxBaseMetadataProvider* metadataProvider, QObject* component) override;

  bool IsSupportTransactSQLJoins() const override { return false; }
  bool IsSupportViews() const override { return false; }
  bool IsSupportProcedures() const override { return false; }
  bool IsSupportCTE() const override { return false; }
  bool IsSupportDatabases() const override { return false; }
  bool IsSupportSchemas() const override { return false; }
  // Compact keeps times in datetime values.
  bool HasTimeType() const override { return false; }
  QString ServerName() const override { return QStringLiteral("MS SQL Server Compact Edition"); }

  // The SQL Server Compact probe's answer; the SQL Server dialect's answer when it does not know.
  TvxSyntaxSupportConectedServer IsSupportConnectedServer(TvxBaseMetadataProvider* metadataProvider,
                                                          QObject* component) override;

  // The edition has no CLR aggregates to read.
  void LoadMetadataCustomAggregateNames(TvxBaseSQLContext*, TCustomConnection*, TvxMetadataContainer*,
                                        const TSQLQualifiedName*) override
  {
  }

  // ---- Row limits: TOP only ----
  // The server cannot skip rows.
  bool IsSupportLimitOffset() const override { return false; }
  // The TOP count of a single SELECT.
  bool GetDaderLimits(TSQLSelectStatement* statement, QString& offset, QString& count) const override;
  // TOP count; an offset raises, since the server cannot apply it.
  std::unique_ptr<TSQLSelectStatement> TransformDaderLimits(TSQLSelectStatement* statement,
                                                            const QString& offset,
                                                            const QString& count) const override;

protected:
  const TvxServerCatalogue* ServerCatalogue() const override;
};

} // namespace vx
