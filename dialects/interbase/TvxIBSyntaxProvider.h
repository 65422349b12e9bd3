#pragma once

#include "metadata/catalogue/TvxCatalogueSyntaxProvider.h"

namespace vx {

struct TvxDialectDescriptor;

// InterBase: SELECT statements with ROWS, FOR UPDATE [OF], PLAN and SELECT
// TRANSACTION, parsed with the InterBase scanner and parser. Names have one part
// and fold to upper case; the catalogue is read from the RDB$ tables.
class TvxIBSyntaxProvider : public TvxCatalogueSyntaxProvider {
  Q_OBJECT

public:
  Q_INVOKABLE explicit TvxIBSyntaxProvider(QObject* owner = nullptr);
  // Its short name and palette picture.
  static const TvxDialectDescriptor Dialect;

  std::vector<int> GetStringTokenIds() const override;
  void GetStarAggregateNames(TSQLQualifiedNamesList& list) const override;
  void Get1ParamAggregateNames(TSQLQualifiedNamesList& list) const override;
  // The server's own functions: written as listed and never quoted, since a quoted
  // name calls a user function of that name.
  void GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const override;
  void GetComparisonOperators(QStringList& strings) const override;

  bool IsSupportCrossJoin() const override { return false; }
  bool IsSupportProcedures() const override { return true; }
  bool IsSupportBracketsInUnions() const override { return false; }
  bool IsSupportDerivedTables() const override { return false; }
  bool IsSupportSubDaderUnions() const override { return false; }
  bool IsSupportSubDaderBracketsInUnions() const override { return false; }
  bool IsSupportSubDaderDerivedTables() const override { return false; }
  bool IsSupportDatabases() const override { return false; }
  bool IsSupportSchemas() const override { return false; }
  bool IsSupportEmptyBracketsInStoredProcs() const override { return false; }
  bool IsInnerKeywordInLinksMandatory() const override { return false; }
  QString GetEditPropsFormKey(const TObject* modelObject) const override;
  QString ServerName() const override { return QStringLiteral("Interbase"); }
  // ROWS a BY b is written ROWS a TO b unless PERCENT follows: the clause keeps one
  // field for both words.
  const TvxRenderRewrites& RenderRewrites() const override;
  // False for the character types, which take a size.
  bool IsFixedSizeType(const QString& typeName) const override;

  // ---- Row limits: ROWS after the whole statement ----
  // ROWS a TO b returns rows a through b, counted from 1: offset a - 1 and count
  // b - a + 1. ROWS n returns the first n rows. PERCENT reads as no limit.
  bool IsSupportLimitOffset() const override { return true; }
  bool IsSupportLimitCount() const override { return true; }
  bool GetDaderLimits(TSQLSelectStatement* statement, QString& offset, QString& count) const override;
  // ROWS offset + 1 TO offset + count; ROWS count alone; an offset alone reads to
  // the last row. A union takes the clause as it stands, after its ORDER BY.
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
