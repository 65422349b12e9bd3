#pragma once

#include "metadata/db/TCustomConnection.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <memory>

namespace vx {

class TSQLDriverBridge;

// Which table names GetTableNames lists.
enum class TTableScope : unsigned {
  tsSynonym = 0x1,
  tsSysTable = 0x2,
  tsTable = 0x4,
  tsView = 0x8,
};

// A connection through a Qt SQL driver (DriverName: QSQLITE, QPSQL, QMYSQL and QIBASE, whose
// client libraries the backend reaches too, or any other installed driver, through Qt SQL
// alone: there a statement is cancelled only where the driver can, and RequestCancel
// returns false otherwise).
// Params holds name=value lines: HostName, Port, Database, User_Name, Password and
// ConnectOptions (the driver's own option text). LibraryName, VendorLib and GetDriverFunc
// are kept and shown only; the driver plug-in brings its client library.
//
// Qt SQL connections belong to the thread that opens them: every statement of this
// connection runs in that thread (others get an EDatabaseError), and a copy made with
// CloneConnection opens in the thread that first opens it. Statements run in autocommit;
// RequestCancel stops a running one from any thread through the client library.
class TSQLConnection : public TCustomConnection {
  Q_OBJECT
  Q_PROPERTY(QString ConnectionName READ ConnectionName WRITE SetConnectionName)
  Q_PROPERTY(QString DriverName READ DriverName WRITE SetDriverName)
  Q_PROPERTY(QString LibraryName READ LibraryName WRITE SetLibraryName)
  Q_PROPERTY(QString VendorLib READ VendorLib WRITE SetVendorLib)
  Q_PROPERTY(QString GetDriverFunc READ GetDriverFunc WRITE SetGetDriverFunc)
  Q_PROPERTY(QStringList Params READ Params WRITE SetParams)
  Q_PROPERTY(unsigned TableScope READ TableScope WRITE SetTableScope)

public:
  Q_INVOKABLE explicit TSQLConnection(QObject* owner = nullptr);
  ~TSQLConnection() override;

  const QString& ConnectionName() const { return FConnectionName; }
  void SetConnectionName(const QString& value) { FConnectionName = value; }
  // Setting another driver closes the connection.
  const QString& DriverName() const { return FDriverName; }
  void SetDriverName(const QString& value);
  const QString& LibraryName() const { return FLibraryName; }
  void SetLibraryName(const QString& value) { FLibraryName = value; }
  const QString& VendorLib() const { return FVendorLib; }
  void SetVendorLib(const QString& value) { FVendorLib = value; }
  const QString& GetDriverFunc() const { return FGetDriverFunc; }
  void SetGetDriverFunc(const QString& value) { FGetDriverFunc = value; }
  const QStringList& Params() const { return FParams; }
  void SetParams(const QStringList& value) { FParams = value; }
  // The value of one name=value line of Params (name in any letter case); empty when absent.
  QString Param(const QString& name) const;
  void SetParam(const QString& name, const QString& value);
  // TTableScope flags.
  unsigned TableScope() const { return FTableScope; }
  void SetTableScope(unsigned value) { FTableScope = value; }

  // The user tables, views or system tables (by TableScope) of the connected database;
  // with systemTables the system tables alone.
  QStringList GetTableNames(bool systemTables);

  // Driver, database and user for logs; never the password.
  QString Description() const;
  // The thread that opened the connection, null while closed. Safe from any thread.
  QThread* OpeningThread() const { return FThread.load(); }

  std::unique_ptr<TDataSet> CreateDataSet() override;
  // By the driver: each Qt driver reaches one server family.
  QStringList SuggestedSyntaxProviders() const override;

  // ---- For the datasets of this connection
  // The open database; raises EDatabaseError when closed or used from another thread.
  QSqlDatabase& Database();
  TSQLDriverBridge& Bridge() const { return *FBridge; }
  // Raises the driver's error with the server's message; after a cancel request the
  // message says that the statement was cancelled.
  [[noreturn]] void RaiseError(const QSqlError& error, const TRunningStatement* statement) const;

  // One statement of this connection, for the time of the blocking call: marked as running
  // and announced to the bridge, which keeps a cancel request for it until it ends.
  class TStatement {
  public:
    explicit TStatement(TSQLConnection& connection) : FBridge(connection.Bridge()), FRunning(connection) {}
    const TRunningStatement& Running() const { return FRunning; }
    // A request the driver cannot carry out changes nothing.
    bool CancelRequested() const;

  private:
    // Declared first, so the bridge hears of the end only after the marking ended.
    struct TBridgeScope {
      explicit TBridgeScope(TSQLDriverBridge& bridge);
      ~TBridgeScope();
      TSQLDriverBridge& Bridge;
    } FBridge;
    TRunningStatement FRunning;
  };

protected:
  void DoConnect() override;
  void DoDisconnect() override;
  bool GetConnected() const override;
  bool DoCancel() override;
  void DoRunIsolated(const std::function<void()>& statement) override;

private:
  QString FConnectionName;
  QString FDriverName;
  QString FLibraryName;
  QString FVendorLib;
  QString FGetDriverFunc;
  QStringList FParams;
  unsigned FTableScope = unsigned(TTableScope::tsTable) | unsigned(TTableScope::tsView);

  QString FQtName;
  QSqlDatabase FDatabase;
  std::atomic<QThread*> FThread{nullptr};
  std::unique_ptr<TSQLDriverBridge> FBridge;
};

} // namespace vx
