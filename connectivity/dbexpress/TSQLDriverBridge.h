#pragma once

#include "metadata/db/TCancelResender.h"
#include "metadata/db/TFieldDef.h"

#include <QSqlDatabase>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QSqlQuery;

namespace vx {

// What a client library reports about one result column.
struct TNativeColumn {
  QString Name;
  // The library's type code (PostgreSQL type oid, MariaDB field type, Firebird SQL type
  // without its null bit); unused for SQLite.
  int Type = 0;
  // PostgreSQL type modifier, Firebird blob sub-type.
  int Modifier = 0;
  // Bytes as the library counts them.
  int Length = 0;
  int Scale = 0;
  bool Required = false;
  bool Binary = false;
  // SQLite's declared column type.
  QString DeclType;
  // The QMetaType of the values Qt SQL reads from the column.
  int MetaType = 0;
};

// The part of a backend that Qt SQL does not offer, done through the client library under
// the driver (reached through QSqlDriver::handle() and QSqlResult::handle()): statement
// descriptions without execution, the column types of a result, and cancel.
//
// A cancel request holds for the statement it was made for until that statement ends. The
// connection counts a statement as running a moment before the server runs it, and a server
// forgets a request that comes while it runs nothing: so the bridge either checks the request
// itself while the statement runs (SQLite) or sends it again at intervals until the statement
// ends (the servers).
class TSQLDriverBridge {
public:
  TSQLDriverBridge();
  virtual ~TSQLDriverBridge() = default;
  // The bridge of a Qt driver name: a tuned one for QSQLITE, QPSQL, QMYSQL/QMARIADB and
  // QIBASE, the generic one for every other driver.
  static std::unique_ptr<TSQLDriverBridge> Create(const QString& driverName);
  // Whether the driver has a tuned bridge (which can always cancel).
  static bool IsTuned(const QString& driverName);

  // Settings the bridge relies on, before the database opens (UTF-8 text above all).
  virtual void Configure(QSqlDatabase& database) { Q_UNUSED(database); }
  // After opening and before closing, in the thread that owns the connection.
  virtual void Attach(QSqlDatabase& database) = 0;
  virtual void Detach() = 0;
  // Stops the running statement; from any thread, only between BeginStatement and
  // EndStatement. True when the request holds for the statement; false, with nothing
  // asked of anyone, where the driver cannot cancel.
  bool Cancel();
  // Whether the driver can stop a running statement, once attached.
  virtual bool CanCancel() const { return true; }
  // Around every statement, in the owning thread. EndStatement comes only once no cancel
  // can reach the bridge for the statement any more, and waits for a request being resent.
  void BeginStatement();
  void EndStatement();
  // Whether Cancel was called for the running statement.
  bool CancelRequested() const { return FCancelRequested.load(); }

  // Runs statement, one of the system's own that may fail, so that a failure leaves an
  // open transaction of the session usable. As it is here: only PostgreSQL aborts a
  // transaction on a failed statement.
  virtual void RunIsolated(const std::function<void()>& statement) { statement(); }

  // The placeholder of the parameter reference with this ordinal in texts for Describe.
  virtual QString Placeholder(int ordinal) const;
  // Fills defs with the result columns of sql without running it.
  virtual void Describe(const QString& sql, TFieldDefs& defs) = 0;
  // Fills defs with the result columns of an executed query.
  virtual void DescribeResult(const QSqlQuery& query, TFieldDefs& defs);

protected:
  virtual TFieldDef MapColumn(const TNativeColumn& column) const = 0;
  // One stop request through the client library, from any thread.
  virtual bool SendCancel() = 0;
  // The request that the resend-th time (0: the request itself) goes for the running
  // statement; the same one each time unless the library needs another way.
  virtual bool ResendCancel(int resend)
  {
    Q_UNUSED(resend);
    return SendCancel();
  }
  // After every statement, once no request can reach it any more.
  virtual void StatementEnded() {}
  // False for a bridge that makes the statement check CancelRequested itself.
  virtual bool ResendsCancel() const { return true; }

private:
  std::atomic<bool> FCancelRequested{false};
  TCancelResender FResender;
};

// The bridges of the four tuned drivers and the generic one (one source file each).
std::unique_ptr<TSQLDriverBridge> CreateSQLiteBridge();
std::unique_ptr<TSQLDriverBridge> CreatePostgresBridge();
std::unique_ptr<TSQLDriverBridge> CreateMariaDBBridge();
std::unique_ptr<TSQLDriverBridge> CreateFirebirdBridge();
std::unique_ptr<TSQLDriverBridge> CreateGenericBridge(const QString& driverName);

// A column text length in characters from a byte count, for bytesPerChar-byte encodings.
inline int CharsOf(int bytes, int bytesPerChar)
{
  return bytes > 0 && bytesPerChar > 0 ? bytes / bytesPerChar : 0;
}

} // namespace vx
