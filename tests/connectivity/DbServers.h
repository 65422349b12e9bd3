#pragma once

// The database servers of the `db` tests: SQLite on a fixture file the test makes, and the
// PostgreSQL, MariaDB and Firebird servers that scripts/test-servers.sh starts, reached
// through the settings its `env` command prints. A missing setting fails the test; with
// VX_DB_SERVERS_OPTIONAL=1 (local runs without servers) the test skips instead.

#include "connectivity/dbexpress/TSQLConnection.h"
#ifdef VX_TEST_IBX
#include "connectivity/ibx/TIBDatabase.h"
#endif
#include "core/utils/VxComponentClone.h"
#include "metadata/db/TDataSet.h"
#include "metadata/db/TField.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace vx::testdb {

struct TServer {
  const char* Name;
  // A Qt SQL driver, or "fbclient" for the Firebird client library's backend.
  const char* Driver;
  // Prefix of the VX_<PREFIX>_HOST... settings; nullptr for SQLite.
  const char* Env;
  // Quotes of a delimited identifier.
  char OpenQuote;
  char CloseQuote;
  // Prepares, but fails once it runs.
  const char* FailsWhenRun;
  // Part of the server's message for a missing table.
  const char* UnknownTableText;
  // Runs far longer than any test waits, unless cancelled.
  const char* LongStatement;
};

inline const TServer Servers[] = {
    {"SQLite", "QSQLITE", nullptr, '"', '"', "select abs(-9223372036854775807 - 1) as n, name from customers",
     "no such table",
     "with recursive r(n) as (select 1 union all select n + 1 from r where n < 2000) "
     "select count(*) from r a, r b, r c"},
    {"PostgreSQL", "QPSQL", "PG", '"', '"', "select (select id from customers) as n, name from customers",
     "relation \"no_such_table\" does not exist", "select pg_sleep(120)"},
    {"MariaDB", "QMYSQL", "MYSQL", '`', '`', "select (select id from customers) as n, name from customers",
     "doesn't exist", "select sleep(120)"},
    {"Firebird", "QIBASE", "FB", '"', '"', "select (select id from customers) as n, name from customers",
     "Table unknown",
     // Firebird stops a recursion deeper than 1024 with an error of its own, so the rows
     // come from the cross join, not from the depth.
     "with recursive r (n) as (select 1 from rdb$database union all select n + 1 from r where n < 1000) "
     "select count(*) from r a, r b, r c"},
    {"FirebirdClient", "fbclient", "FB", '"', '"',
     "select (select id from customers) as n, name from customers", "Table unknown",
     "with recursive r (n) as (select 1 from rdb$database union all select n + 1 from r where n < 1000) "
     "select count(*) from r a, r b, r c"},
};

// Whether the server's connections are Qt SQL ones (TSQLConnection).
inline bool IsQtSql(const TServer& server)
{
  return server.Driver[0] == 'Q';
}

inline void PrintTo(const TServer& server, std::ostream* os)
{
  *os << server.Name;
}

inline std::string ServerName(const testing::TestParamInfo<TServer>& info)
{
  return info.param.Name;
}

// The SQLite fixture: the shape of the servers' one, as far as the tests need it.
inline void MakeSQLiteFixture(TCustomConnection& connection)
{
  const char* statements[] = {
      "create table customers (id integer primary key, name varchar(40) not null, note varchar(40))",
      "create table vx_values (id integer primary key, i16 smallint, i32 integer, i64 bigint, txt "
      "varchar(20), "
      "nul varchar(20))",
      "create table \"Größe\" (\"Straße\" varchar(40) primary key, \"Länge\" integer)",
      "create table \"O'Brien\" (id integer primary key, \"O'Brien\" varchar(20))",
      "create view customer_names as select id, name from customers",
      "insert into customers values (1, 'Alice', null), (2, 'Bob', '')",
      ("insert into vx_values values (1, 32767, 2147483647, 9223372036854775807, '', null), "
       "(2, -32768, -2147483648, -9223372036854775807 - 1, 'Grüße', 'x')"),
      "insert into \"Größe\" values ('Übergrößenträger', 1)",
      "insert into \"O'Brien\" values (1, 'O''Brien')",
  };
  std::unique_ptr<TDataSet> dataSet = connection.CreateDataSet();
  for (const char* sql : statements)
    dataSet->PSExecuteStatement(QString::fromUtf8(sql), TParams());
}

// A closed connection to the server's fixture database. Empty when the test must skip
// (GTEST_SKIP in the caller); a missing setting otherwise fails the test.
class TServerConnection {
public:
  explicit TServerConnection(const TServer& server) : FServer(server) {}

  // Sets up the connection; false when the caller should skip (or has failed already).
  bool Init()
  {
    if (!IsQtSql(FServer))
      return InitBackend();
    FConnection = std::make_unique<TSQLConnection>();
    TSQLConnection& connection = *get();
    connection.SetDriverName(QString::fromLatin1(FServer.Driver));
    if (!FServer.Env) {
      if (!FDir.isValid()) {
        ADD_FAILURE() << "no temporary folder for the SQLite fixture";
        return false;
      }
      connection.SetParam(QStringLiteral("Database"), FDir.filePath(QStringLiteral("fixture.db")));
      connection.Open();
      MakeSQLiteFixture(connection);
      connection.Close();
      return true;
    }
    const QString host = Setting("HOST");
    if (!CheckHost(host))
      return false;
    connection.SetParam(QStringLiteral("HostName"), host);
    connection.SetParam(QStringLiteral("Port"), Setting("PORT"));
    connection.SetParam(QStringLiteral("Database"), Setting("DATABASE"));
    connection.SetParam(QStringLiteral("User_Name"), Setting("USER"));
    connection.SetParam(QStringLiteral("Password"), Setting("PASSWORD"));
    return true;
  }

  bool Skip() const { return FSkip; }
  // The connection of a Qt SQL server.
  TSQLConnection& operator*() const { return *get(); }
  TSQLConnection* operator->() const { return get(); }
  TSQLConnection* get() const { return qobject_cast<TSQLConnection*>(FConnection.get()); }
  // The connection of any backend.
  TCustomConnection& Connection() const { return *FConnection; }
  // Where the SQLite fixture file is; empty for the other servers.
  QString FixturePath() const { return FServer.Env ? QString() : FDir.filePath(QStringLiteral("fixture.db")); }

  // name as a delimited identifier of this server.
  QString Quoted(const QString& name) const
  {
    return QLatin1Char(FServer.OpenQuote) + name + QLatin1Char(FServer.CloseQuote);
  }

private:
  bool CheckHost(const QString& host)
  {
    if (!host.isEmpty())
      return true;
    if (qEnvironmentVariable("VX_DB_SERVERS_OPTIONAL") == u"1") {
      FSkip = true;
      return false;
    }
    ADD_FAILURE()
        << "VX_" << FServer.Env << "_HOST is not set: start the servers with scripts/test-servers.sh "
        << "start and eval \"$(scripts/test-servers.sh env)\" (or set VX_DB_SERVERS_OPTIONAL=1 to skip)";
    return false;
  }

  // A connection of another backend than Qt SQL; skipped when this program lacks it.
  bool InitBackend()
  {
#ifdef VX_TEST_IBX
    const QString host = Setting("HOST");
    if (!CheckHost(host))
      return false;
    auto database = std::make_unique<TIBDatabase>();
    database->SetDatabaseName(host + u'/' + Setting("PORT") + u':' + Setting("DATABASE"));
    database->SetParam(QStringLiteral("user_name"), Setting("USER"));
    database->SetParam(QStringLiteral("password"), Setting("PASSWORD"));
    FConnection = std::move(database);
    return true;
#else
    FSkip = true;
    return false;
#endif
  }

  QString Setting(const char* key) const
  {
    return qEnvironmentVariable(QByteArray("VX_") + FServer.Env + '_' + key);
  }

  const TServer& FServer;
  QTemporaryDir FDir;
  std::unique_ptr<TCustomConnection> FConnection;
  bool FSkip = false;
};

// A dataset of connection opened on sql.
// Tests of other processes share the servers and make tables and schemas of their own for
// a while, all named "vx_" and a suffix; the fixture's one such table is vx_values. Tests
// that read a whole database twice leave the passing objects out of the comparison.
inline bool IsPassingTestName(const QString& name)
{
  return name.startsWith(u"vx_", Qt::CaseInsensitive) && name.compare(u"vx_values", Qt::CaseInsensitive) != 0;
}

inline std::unique_ptr<TDataSet> OpenQuery(TCustomConnection& connection, const QString& sql)
{
  std::unique_ptr<TDataSet> dataSet = connection.CreateDataSet();
  dataSet->PSSetCommandText(sql);
  dataSet->Open();
  return dataSet;
}

// The rows of an open dataset from its current one on, each as its values joined by tabs
// (null apart from empty text).
inline QStringList DataSetRows(TDataSet& dataSet)
{
  QStringList rows;
  for (; !dataSet.Eof(); dataSet.Next()) {
    QStringList values;
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
      const TField& f = dataSet.Fields(i);
      values << (f.IsNull() ? QStringLiteral("<null>") : f.AsString());
    }
    rows << values.join(QLatin1Char('\t'));
  }
  return rows;
}

// Two results of one query agree: in order when ordered, as multisets otherwise.
inline bool SameRows(bool ordered, QStringList a, QStringList b)
{
  if (!ordered) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
  }
  return a == b;
}

} // namespace vx::testdb

// Sets up the connection of a TServer test parameter, or skips or fails the test.
#define VX_CONNECT_OR_SKIP(var, server)                                                                      \
  vx::testdb::TServerConnection var(server);                                                                 \
  if (!var.Init()) {                                                                                         \
    if (var.Skip())                                                                                          \
      GTEST_SKIP() << "no " << (server).Name << " server or backend here";                                   \
    return;                                                                                                  \
  }
