// Firebird's client library through the IBX backend: a database that does not exist gives
// the client library's error.
#include "connectivity/ibx/TIBDatabase.h"
#include "model/VxInitialize.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
  QCoreApplication app(argc, argv);
  vx::initialize();
  vx::TIBDatabase database;
  database.SetDatabaseName(QStringLiteral("/nonexistent/vorlex-consumer.fdb"));
  try {
    database.Open();
  } catch (const std::exception& error) {
    std::printf("%s\n", error.what());
    return database.Connected() ? 1 : 0;
  }
  return 1;
}
