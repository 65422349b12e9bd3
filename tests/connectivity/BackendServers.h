#pragma once

// The servers of the `db` tests through each data-access backend that reaches them: Qt SQL
// for all four, ODBC for SQLite, PostgreSQL and MariaDB (Firebird has no ODBC driver here),
// and Firebird's own client library (the FirebirdClient row of Servers); and Qt SQL's ODBC
// driver, which the Qt SQL backend serves through its generic bridge, for PostgreSQL and
// MariaDB.
// ODBC connections name the driver library in a DSN-less connection string, so the tests
// need no driver registration in the system's ODBC configuration.

#include "connectivity/ado/TADOConnection.h"
#include "tests/connectivity/DbServers.h"

#include <QDir>
#include <QFileInfo>

namespace vx::testdb {

enum class TBackend { QtSql, Odbc, QtSqlOdbc };

struct TBackendServer {
  TBackend Backend;
  TServer Server;
  // The ODBC driver library.
  const char* OdbcDriver;
  // Whether the driver tells NOT NULL of a result column (the SQLite ODBC driver never does).
  bool ReportsNotNull = true;
};

// ODBC_<server>, QtSql_<server>, or the server's own name for a backend of its own
// (FirebirdClient).
inline std::string BackendServerLabel(const TBackendServer& p)
{
  const char* prefix = p.Backend == TBackend::Odbc        ? "ODBC_"
                       : p.Backend == TBackend::QtSqlOdbc ? "QODBC_"
                       : IsQtSql(p.Server)                ? "QtSql_"
                                                          : "";
  return std::string(prefix) + p.Server.Name;
}

inline void PrintTo(const TBackendServer& p, std::ostream* os)
{
  *os << BackendServerLabel(p);
}

inline std::string BackendServerName(const testing::TestParamInfo<TBackendServer>& info)
{
  return BackendServerLabel(info.param);
}

inline const TBackendServer OdbcServers[] = {
    {TBackend::Odbc, Servers[0], "libsqlite3odbc.so", false},
    {TBackend::Odbc, Servers[1], "psqlodbcw.so"},
    {TBackend::Odbc, Servers[2], "libmaodbc.so"},
};

// Through Qt SQL's ODBC driver: the Qt SQL backend's generic bridge.
inline const TBackendServer QtOdbcServers[] = {
    {TBackend::QtSqlOdbc, Servers[1], "psqlodbcw.so"},
    {TBackend::QtSqlOdbc, Servers[2], "libmaodbc.so"},
};

inline std::vector<TBackendServer> AllBackendServers()
{
  std::vector<TBackendServer> result;
  for (const TServer& server : Servers)
    result.push_back({TBackend::QtSql, server, nullptr});
  for (const TBackendServer& server : OdbcServers)
    result.push_back(server);
  return result;
}

// The full path of an ODBC driver library of the Debian packages; the name alone when
// it is in none of the usual folders (the driver manager then looks for it itself).
inline QString OdbcDriverPath(const char* library)
{
  for (const char* dir : {"/usr/lib/x86_64-linux-gnu/odbc", "/usr/lib/aarch64-linux-gnu/odbc",
                          "/usr/lib/odbc", "/usr/lib64", "/usr/local/lib"}) {
    const QFileInfo file(QDir(QString::fromLatin1(dir)), QString::fromLatin1(library));
    if (file.exists())
      return file.absoluteFilePath();
  }
  return QString::fromLatin1(library);
}

// A closed connection of the backend to the server's fixture database.
class TBackendConnection {
public:
  explicit TBackendConnection(const TBackendServer& server) : FServer(server), FQt(server.Server) {}

  bool Init()
  {
    if (!FQt.Init())
      return false;
    if (FServer.Backend == TBackend::QtSql)
      return true;
    if (FServer.Backend == TBackend::QtSqlOdbc) {
      // Qt's ODBC driver takes the connection string as the database name and adds the
      // user and the password itself.
      const QString connectionString = OdbcConnectionString(false);
      FQt->SetDriverName(QStringLiteral("QODBC"));
      FQt->SetParam(QStringLiteral("Database"), connectionString);
      return true;
    }
    auto connection = std::make_unique<TADOConnection>();
    connection->SetConnectionString(OdbcConnectionString(true));
    FOdbc = std::move(connection);
    return true;
  }

  bool Skip() const { return FQt.Skip(); }
  TCustomConnection& operator*() const { return *get(); }
  TCustomConnection* operator->() const { return get(); }
  TCustomConnection* get() const
  {
    return FOdbc ? static_cast<TCustomConnection*>(FOdbc.get()) : &FQt.Connection();
  }
  // The Qt SQL connection: the test's own one for that backend, and the one that reaches
  // the same database for the ODBC backend (for comparing them).
  TSQLConnection& QtConnection() const { return *FQt; }
  TADOConnection* Odbc() const { return FOdbc.get(); }
  QString Quoted(const QString& name) const { return FQt.Quoted(name); }

private:
  // A DSN-less connection string to the fixture database, from the Qt SQL settings.
  QString OdbcConnectionString(bool withCredentials) const
  {
    QList<QPair<QString, QString>> entries{{QStringLiteral("Driver"), OdbcDriverPath(FServer.OdbcDriver)}};
    if (!FServer.Server.Env) {
      entries.append({QStringLiteral("Database"), FQt.FixturePath()});
    } else {
      entries.append({QStringLiteral("Server"), FQt->Param(QStringLiteral("HostName"))});
      entries.append({QStringLiteral("Port"), FQt->Param(QStringLiteral("Port"))});
      entries.append({QStringLiteral("Database"), FQt->Param(QStringLiteral("Database"))});
      if (withCredentials) {
        entries.append({QStringLiteral("UID"), FQt->Param(QStringLiteral("User_Name"))});
        entries.append({QStringLiteral("PWD"), FQt->Param(QStringLiteral("Password"))});
      }
      if (QByteArray(FServer.Server.Env) == "MYSQL")
        entries.append({QStringLiteral("CHARSET"), QStringLiteral("utf8mb4")});
    }
    return BuildConnectionString(entries);
  }

  const TBackendServer& FServer;
  TServerConnection FQt;
  std::unique_ptr<TADOConnection> FOdbc;
};

} // namespace vx::testdb

// Sets up the connection of a TBackendServer test parameter, or skips or fails the test.
#define VX_CONNECT_BACKEND_OR_SKIP(var, param)                                                               \
  vx::testdb::TBackendConnection var(param);                                                                 \
  if (!var.Init()) {                                                                                         \
    if (var.Skip())                                                                                          \
      GTEST_SKIP() << "VX_DB_SERVERS_OPTIONAL=1 and no " << (param).Server.Name << " server";                \
    return;                                                                                                  \
  }
