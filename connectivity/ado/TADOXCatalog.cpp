/*
 * Takes a snapshot of a connection's tables and stored procedures out of its schema rowsets. The
 * constructor reads the tables at once, while procedures wait for the first count, so a driver
 * that fails on procedures can still give its tables.
 */
#include "connectivity/ado/TADOXCatalog.h"

#include "connectivity/ado/TADOSchemaRowsets.h"
#include "connectivity/ado/TODBCCatalogueFunctions.h"

namespace vx {

TADOXCatalogFromODBC::TADOXCatalogFromODBC(TODBCCatalogueFunctions& functions) : FFunctions(functions)
{
  const TMemoryTable tables = OpenSchemaRowset(functions, TSchemaEnum::siTables, {});
  const int name = tables.Columns().IndexOf(QStringLiteral("TABLE_NAME"));
  const int type = tables.Columns().IndexOf(QStringLiteral("TABLE_TYPE"));
  for (int i = 0; i < tables.RowCount(); ++i) {
    QString typeText = tables.Rows(i).at(type).toString().trimmed().toUpper();
    if (typeText == u"ALIAS")
      typeText = QStringLiteral("SYNONYM");
    FTables.push_back({tables.Rows(i).at(name).toString(), typeText});
  }
}

int TADOXCatalogFromODBC::ProcedureCount() const
{
  if (!FProceduresRead) {
    const TMemoryTable procedures = OpenSchemaRowset(FFunctions, TSchemaEnum::siProcedures, {});
    const int name = procedures.Columns().IndexOf(QStringLiteral("PROCEDURE_NAME"));
    for (int i = 0; i < procedures.RowCount(); ++i)
      FProcedures << procedures.Rows(i).at(name).toString();
    // Set only after a complete read: when the rowset raises, the flag stays false and the next
    // count asks the driver again.
    FProceduresRead = true;
  }
  return int(FProcedures.size());
}

QString TADOXCatalogFromODBC::ProcedureName(int index) const
{
  ProcedureCount();
  return FProcedures.at(index);
}

} // namespace vx
