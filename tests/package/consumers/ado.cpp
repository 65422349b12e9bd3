// SQLite through the ODBC backend and SQLite's ODBC driver.
#include "ConsumerQuery.h"

#include "connectivity/ado/TADOConnection.h"
#include "model/VxInitialize.h"

#include <QCoreApplication>
#include <QFileInfo>

int main(int argc, char** argv)
{
  QCoreApplication app(argc, argv);
  vx::initialize();
  QString driver = QStringLiteral("libsqlite3odbc.so");
  for (const char* dir :
       {"/usr/lib/x86_64-linux-gnu/odbc", "/usr/lib/aarch64-linux-gnu/odbc", "/usr/lib/odbc"})
    if (QFileInfo::exists(QString::fromLatin1(dir) + u'/' + driver)) {
      // Uses the full path from the first directory that holds the driver; if none does, driver
      // stays a bare file name and finding it is left to the ODBC side.
      driver = QString::fromLatin1(dir) + u'/' + driver;
      break;
    }
  vx::TADOConnection connection;
  connection.SetConnectionString(QStringLiteral("Driver={%1};Database=:memory:").arg(driver));
  // The engine computes the sum, so no table is needed.
  return ExpectOneValue(connection, "select 40 + 2", "42");
}
