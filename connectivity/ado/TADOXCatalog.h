#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace vx {

class TODBCCatalogueFunctions;

// The objects of a desktop-database catalogue: tables (with their catalogue type texts
// "TABLE", "LINK", "PASS-THROUGH", "SYSTEM TABLE", "ACCESS TABLE", "VIEW", ...) and the
// procedures, which are the stored queries with parameters. Positions count from 0.
class TADOXCatalog {
public:
  virtual ~TADOXCatalog() = default;
  virtual int TableCount() const = 0;
  virtual QString TableName(int index) const = 0;
  virtual QString TableType(int index) const = 0;
  // Raises when the catalogue cannot list procedures.
  virtual int ProcedureCount() const = 0;
  virtual QString ProcedureName(int index) const = 0;
};

// The catalogue read through the ODBC catalogue functions: SQLTables with every table type
// for the tables, SQLProcedures for the procedures (asked for when first counted).
// ODBC's "ALIAS" is the catalogue's "SYNONYM"; other types stand as the driver gives them.
class TADOXCatalogFromODBC : public TADOXCatalog {
public:
  explicit TADOXCatalogFromODBC(TODBCCatalogueFunctions& functions);

  int TableCount() const override { return int(FTables.size()); }
  QString TableName(int index) const override { return FTables[size_t(index)].Name; }
  QString TableType(int index) const override { return FTables[size_t(index)].Type; }
  int ProcedureCount() const override;
  QString ProcedureName(int index) const override;

private:
  struct TItem {
    QString Name;
    QString Type;
  };
  TODBCCatalogueFunctions& FFunctions;
  std::vector<TItem> FTables;
  mutable bool FProceduresRead = false;
  mutable QStringList FProcedures;
};

} // namespace vx
