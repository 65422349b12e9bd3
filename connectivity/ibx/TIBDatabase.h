#pragma once

#include "connectivity/ibx/TIBTransaction.h"
#include "connectivity/ibx/VxFirebirdCancel.h"
#include "metadata/db/TCancelResender.h"
#include "metadata/db/TCustomConnection.h"

#include <QPointer>
#include <QStringList>

#include <ibase.h>

#include <atomic>
#include <vector>

namespace vx {

// A database attachment through Firebird's client library. DatabaseName is the client
// library's own: a file path or alias (local), "server:path", "server/port:path" (TCP),
// "\\server\path" or "server@path". Params holds name=value lines; user_name, password,
// sql_role_name and lc_ctype are passed on. Text always travels as UTF8, whatever lc_ctype
// says: the line stays in Params for the editors, the client library converts.
//
// Statements need a transaction: a dataset runs in its own Transaction, else in the
// database's DefaultTransaction, else in one of its own that ends with the statement.
// RequestCancel stops a running statement from any thread (fb_cancel_operation).
class TIBDatabase : public TCustomConnection {
  Q_OBJECT
  Q_PROPERTY(QString DatabaseName READ DatabaseName WRITE SetDatabaseName)
  Q_PROPERTY(QStringList Params READ Params WRITE SetParams)

public:
  Q_INVOKABLE explicit TIBDatabase(QObject* owner = nullptr);
  ~TIBDatabase() override;

  const QString& DatabaseName() const { return FDatabaseName; }
  // Setting another name closes the database.
  void SetDatabaseName(const QString& value);
  const QStringList& Params() const { return FParams; }
  void SetParams(const QStringList& value) { FParams = value; }
  // The value of one name=value line (name in any letter case); empty when absent.
  QString Param(const QString& name) const;
  // Replaces or adds the line; an empty value removes it.
  void SetParam(const QString& name, const QString& value);

  // Not stored: a copy of the database has none and runs each statement in a transaction
  // of its own.
  TIBTransaction* DefaultTransaction() const { return FDefaultTransaction.data(); }
  void SetDefaultTransaction(TIBTransaction* transaction) { FDefaultTransaction = transaction; }

  // The table names of the database, names as stored (trailing blanks cut); views are not
  // tables. Without system tables: the user tables; with them: all tables.
  QStringList GetTableNames(bool systemTables);

  // Database name and user for logs; never the password.
  QString Description() const;

  std::unique_ptr<TDataSet> CreateDataSet() override;
  QStringList SuggestedSyntaxProviders() const override;

  // Raises the message of a lost attachment, if the server dropped it since the database
  // opened.
  void CheckNotLost() const;

  // ---- For the datasets and transactions of this database
  // The attachment; EDatabaseError when closed.
  isc_db_handle* Handle();
  void AddTransaction(TIBTransaction* transaction);
  void RemoveTransaction(TIBTransaction* transaction);
  // Raises the error of a status vector: after a cancel request the message says that the
  // statement was cancelled. A lost attachment says so, and the database refuses every
  // statement with that message until it is closed.
  [[noreturn]] void RaiseError(const ISC_STATUS* status, const TRunningStatement* statement);

  // One statement, for the time of the blocking calls: marked as running, and a cancel
  // request sent again at intervals until it ends (the server forgets one that comes before
  // it runs the statement).
  class TStatement {
  public:
    explicit TStatement(TIBDatabase& database) : FScope(database), FRunning(database) {}
    const TRunningStatement& Running() const { return FRunning; }
    bool CancelRequested() const { return FRunning.CancelRequested(); }

  private:
    // Declared first, so the resending ends only after the marking ended.
    struct TScope {
      explicit TScope(TIBDatabase& database);
      ~TScope();
      TIBDatabase& Database;
    } FScope;
    TRunningStatement FRunning;
  };

protected:
  void DoConnect() override;
  void DoDisconnect() override;
  bool GetConnected() const override;
  bool DoCancel() override;

private:
  bool SendCancel(int resend);
  void BeginStatement();
  void EndStatement();
  // Detaches, ending the transactions first; from a lost attachment as well.
  void Detach();

  QString FDatabaseName;
  QStringList FParams;
  QPointer<TIBTransaction> FDefaultTransaction;

  isc_db_handle FHandle = 0;
  // Set when the server dropped the attachment; cleared by closing.
  QString FLostMessage;
  // The same handle for cancel requests from other threads.
  std::atomic<isc_db_handle> FCancelHandle{0};
  std::vector<TIBTransaction*> FTransactions;
  TFirebirdSideCancel FSideCancel;
  TCancelResender FResender;
};

} // namespace vx
