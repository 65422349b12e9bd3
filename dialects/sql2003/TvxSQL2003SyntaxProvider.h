#pragma once

#include "dialects/sql92/TvxSQL92SyntaxProvider.h"

namespace vx {

class TSQLQualifiedNamesList;

struct TvxDialectDescriptor;

// ANSI SQL:2003: the standard's SELECT statements with common table expressions,
// null ordering and table functions, parsed with the SQL:2003 scanner and parser.
// The catalogue, identifier case, sized types and dialogs are those of SQL-92.
class TvxSQL2003SyntaxProvider : public TvxSQL92SyntaxProvider {
  Q_OBJECT

public:
  Q_INVOKABLE explicit TvxSQL2003SyntaxProvider(QObject* owner = nullptr);
  // Its short name and palette picture.
  static const TvxDialectDescriptor Dialect;

  std::vector<int> GetStringTokenIds() const override;
  void GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const override;
  QString ServerName() const override { return QStringLiteral("ANSI SQL2003"); }

  bool IsUniversalExpressions() const override { return true; }
  bool IsSupportCTE() const override { return true; }
  bool IsSupportNullOrdering() const override { return true; }
  bool IsSupportSchemas() const override { return true; }

  // A stored procedure is a FROM source as TABLE(call).
  QString CreateWrapperForStoredProc(const QString& call) const override;
  void BeginBuildWrapperForStoredProc(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) const override;
  void EndBuildWrapperForStoredProc(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) const override;

protected:
  std::unique_ptr<TvxBaseScanner> NewScanner() const override;
  std::unique_ptr<TvxBaseParser> NewParser(TvxBaseScanner* scanner,
                                           TvxBaseSQLContext* context) const override;
};

// Appends the SQL:2003 built-in function names (the grammar's function list) to list;
// the dialects built on SQL:2003 report the same names.
void AppendSQL2003BuiltinFunctionNames(TSQLQualifiedNamesList& list);

// A table function's call as a source, TABLE(call), as SQL:2003 and the dialects built
// on it write it.
QString SQL2003TableFunctionText(const QString& call);
void BeginSQL2003TableFunction(TSQLVavezar* vavezar);
void EndSQL2003TableFunction(TSQLVavezar* vavezar);

} // namespace vx
