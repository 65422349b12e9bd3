#pragma once

#include "connectivity/ado/TADOSchemaRowsets.h"
#include "metadata/db/TCancelResender.h"
#include "metadata/db/TCustomConnection.h"

#include <QStringList>

#include <memory>
#include <mutex>

namespace vx {

class TODBCCatalogueFunctions;
class TODBCHandle;

// A connection through the ODBC driver manager, opened with an ODBC connection string
// ("Driver=...;Server=...;Database=...;UID=...;PWD=..." or "DSN=..."), without prompting.
//
// The password is kept apart from the connection string: ConnectionString (the stored
// property that copies, logs and property files see) never holds a PWD or Password entry.
// A string assigned with one hands it to Password; a string assigned without one keeps
// the password it had, so text shown from ConnectionString and stored back loses nothing.
//
// Statements run in autocommit. RequestCancel stops a running one from any thread through
// SQLCancel.
class TADOConnection : public TCustomConnection {
  Q_OBJECT
  Q_PROPERTY(QString ConnectionString READ ConnectionString WRITE SetConnectionString)
  Q_PROPERTY(QString DefaultDatabase READ DefaultDatabase WRITE SetDefaultDatabase)

public:
  Q_INVOKABLE explicit TADOConnection(QObject* owner = nullptr);
  ~TADOConnection() override;

  QString ConnectionString() const { return FConnectionString; }
  void SetConnectionString(const QString& value);
  QString Password() const { return FPassword; }
  void SetPassword(const QString& value) { FPassword = value; }
  // The connection string with the password hidden, for logs and messages.
  QString Description() const;

  // The current catalog while connected (SQL_ATTR_CURRENT_CATALOG), the one to open on
  // otherwise. Setting it on an open connection raises EDatabaseError when the driver
  // refuses or ignores the switch.
  QString DefaultDatabase() const;
  void SetDefaultDatabase(const QString& value);

  // The driver's name and the server product's name (SQLGetInfo); empty while closed.
  QString DriverName() const;
  QString DbmsName() const;

  // An OLE DB shaped schema rowset (column names of OLE DB, rows from the ODBC catalogue
  // functions); the connection must be open.
  TMemoryTable OpenSchema(TSchemaEnum schema, const QVariantList& restrictions = {});
  // The catalogue functions of the open connection.
  virtual TODBCCatalogueFunctions& Catalogue();

  std::unique_ptr<TDataSet> CreateDataSet() override;
  QStringList SuggestedSyntaxProviders() const override;

  // The drivers and data source names the driver manager knows (SQLDrivers,
  // SQLDataSources), sorted; empty when none.
  static QStringList ODBCDrivers();
  static QStringList ODBCDataSources();

  // Copies hold the password too (CloneConnection calls this after copying the properties).
  Q_INVOKABLE void CopySecretsTo(QObject* copy) const;

  // ---- For the datasets of this connection
  // The open connection handle; raises EDatabaseError while closed.
  void* Handle() const;
  // Marks statement as the one SQLCancel reaches, for the time of a blocking call.
  class TStatementScope {
  public:
    TStatementScope(TADOConnection& connection, const TODBCHandle& statement);
    ~TStatementScope();
    TStatementScope(const TStatementScope&) = delete;
    TStatementScope& operator=(const TStatementScope&) = delete;
    bool CancelRequested() const { return FRunning.CancelRequested(); }

  private:
    // Made before the statement counts as running and ended after, so a cancel request
    // always finds the statement.
    struct TMark {
      TMark(TADOConnection& connection, const TODBCHandle& statement);
      ~TMark();
      TADOConnection& Connection;
    } FMark;
    TRunningStatement FRunning;
  };
  // Raises EDatabaseError for a failed call on statement; after a cancel request the
  // message says that the statement was cancelled.
  [[noreturn]] void RaiseStatementError(const TODBCHandle& statement, const QString& what,
                                        bool cancelRequested) const;

protected:
  void DoConnect() override;
  void DoDisconnect() override;
  bool GetConnected() const override;
  bool DoCancel() override;

private:
  bool SendCancel();
  void MarkStatement(void* statement);
  void UnmarkStatement();
  QString GetInfo(unsigned short infoType) const;

  QString FConnectionString;
  QString FPassword;
  QString FDefaultDatabase;
  std::unique_ptr<TODBCHandle> FEnvironment;
  std::unique_ptr<TODBCHandle> FConnection;
  std::unique_ptr<TODBCCatalogueFunctions> FCatalogue;
  // The statement SQLCancel reaches while it runs.
  std::mutex FCancelLock;
  void* FCancelStatement = nullptr;
  TCancelResender FResender;
};

} // namespace vx
