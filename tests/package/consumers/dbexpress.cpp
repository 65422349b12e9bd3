// SQLite through the Qt SQL backend.
#include "ConsumerQuery.h"

#include "connectivity/dbexpress/TSQLConnection.h"
#include "model/VxInitialize.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
  QCoreApplication app(argc, argv);
  vx::initialize();
  vx::TSQLConnection connection;
  connection.SetDriverName(QStringLiteral("QSQLITE"));
  // The database lives in memory only, so the program leaves no file; the query computes its value
  // and needs no table.
  connection.SetParam(QStringLiteral("Database"), QStringLiteral(":memory:"));
  return ExpectOneValue(connection, "select 40 + 2", "42");
}
