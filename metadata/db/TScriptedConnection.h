#pragma once

#include "core/base/VxException.h"
#include "metadata/db/TCustomConnection.h"
#include "metadata/db/TMemoryDataSet.h"

#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>

namespace vx {

// A script mismatch: a statement other than the expected one, or one too many.
class EScriptMismatch : public Exception {
public:
  using Exception::Exception;
};

// One expected statement and how the "server" answers it.
class TSqlScriptStep {
public:
  enum class TAnswer { Rows, Error, Execute, WaitForCancel };

  explicit TSqlScriptStep(QString sql) : FSql(std::move(sql)) {}

  // The result rows (an empty table with columns for a query that finds nothing).
  TSqlScriptStep& Returns(TMemoryTable table);
  // The same, from TMemoryTable::FromText.
  TSqlScriptStep& Returns(QStringView tableText);
  // A server error: the statement raises EDatabaseError with this message.
  TSqlScriptStep& Fails(QString message);
  // A statement without result set affecting this many rows (the default answer, 0 rows).
  TSqlScriptStep& Affects(int rows);
  // The statement runs until RequestCancel reaches it, then fails with "The statement
  // was cancelled" (or with an EScriptMismatch when nothing cancels it in time).
  TSqlScriptStep& WaitsForCancel(std::chrono::milliseconds limit = std::chrono::seconds(20));
  // The statement runs until TSqlScript::Release, whatever cancels it, then answers as set
  // (or fails with an EScriptMismatch when nothing releases it in time).
  TSqlScriptStep& Holds(std::chrono::milliseconds limit = std::chrono::seconds(20));
  // The parameters must be exactly these, in order: names in any letter case, values
  // equal (QVariant equality; NULL only equals NULL, unassigned only unassigned). Without
  // this the parameters are not checked.
  TSqlScriptStep& WithParams(TParams params);

  const QString& Sql() const { return FSql; }
  TAnswer Answer() const { return FAnswer; }
  const TMemoryTable& Table() const { return FTable; }
  const QString& ErrorMessage() const { return FErrorMessage; }
  int RowsAffected() const { return FRowsAffected; }
  std::chrono::milliseconds CancelLimit() const { return FCancelLimit; }
  std::chrono::milliseconds HoldLimit() const { return FHoldLimit; }
  const std::optional<TParams>& ExpectedParams() const { return FParams; }

private:
  QString FSql;
  TAnswer FAnswer = TAnswer::Execute;
  TMemoryTable FTable;
  QString FErrorMessage;
  int FRowsAffected = 0;
  std::chrono::milliseconds FCancelLimit{0};
  std::chrono::milliseconds FHoldLimit{0};
  std::optional<TParams> FParams;
};

// The exact statements a test expects, in order, with their answers. Shared by a
// scripted connection and every copy made of it (CloneConnection), so a background task
// on a copy follows the same script. Thread-safe.
//
//   auto script = std::make_shared<TSqlScript>();
//   script->Expect("select version()").Returns(u"VERSION\n10.11.6-MariaDB");
//   script->Expect("select 1 from dual").Fails("no such table: dual");
//   TScriptedConnection connection(script);
//   ... run the code under test ...
//   script->CheckFinished();
//
// Code under test may swallow the EScriptMismatch a wrong statement raises (catalogue
// functions decline on any error), so the script records the first mismatch, and
// CheckFinished raises it again, or names the expected statements never sent.
class TSqlScript {
public:
  TSqlScriptStep& Expect(const QString& sql);

  // Every statement received, in order (expected or not).
  QStringList Sent() const;
  // Steps not reached yet.
  int Remaining() const;
  // The message of the first mismatch; empty when none happened.
  QString Failure() const;
  // Raises EScriptMismatch when a mismatch happened or expected statements were not sent.
  void CheckFinished() const;

  // Waits until a WaitsForCancel or Holds step is running (for tests that cancel it). False
  // on timeout.
  bool WaitUntilBlocked(std::chrono::milliseconds timeout) const;
  // Ends one held statement (Holds): the one running, or else the next.
  void Release();

  // For the scripted connection: the next step, checked against what was received.
  // Raises EScriptMismatch (after recording it) when it does not match.
  const TSqlScriptStep& Take(const QString& sql, const TParams& params);
  void SetBlocked(bool value);
  // Blocks until Release; false after limit.
  bool Hold(std::chrono::milliseconds limit);

private:
  void Mismatch(const QString& message);

  mutable std::mutex FLock;
  mutable std::condition_variable FBlockedChanged;
  std::deque<TSqlScriptStep> FSteps;
  size_t FNext = 0;
  QStringList FSent;
  QString FFailure;
  int FBlocked = 0;
  int FReleases = 0;
};

} // namespace vx

Q_DECLARE_METATYPE(std::shared_ptr<vx::TSqlScript>)

namespace vx {

// A connection that answers from a TSqlScript: queries (Open, UpdateFieldDefs) and
// statements (PSExecuteStatement) must come in the script's order with its exact texts.
// Statements on a closed connection raise EDatabaseError.
class TScriptedConnection : public TCustomConnection {
  Q_OBJECT
  Q_PROPERTY(std::shared_ptr<vx::TSqlScript> Script READ Script WRITE SetScript)
  Q_PROPERTY(QString DatabaseName READ DatabaseName WRITE SetDatabaseName)
  // When not empty, opening fails with this message.
  Q_PROPERTY(QString ConnectError READ ConnectError WRITE SetConnectError)
  // When true, the backend refuses every cancel request, as a driver that cannot stop a
  // running statement.
  Q_PROPERTY(bool CancelRefused READ CancelRefused WRITE SetCancelRefused)

public:
  Q_INVOKABLE explicit TScriptedConnection(QObject* owner = nullptr);
  explicit TScriptedConnection(std::shared_ptr<TSqlScript> script, QObject* owner = nullptr);
  ~TScriptedConnection() override;

  const std::shared_ptr<TSqlScript>& Script() const { return FScript; }
  void SetScript(std::shared_ptr<TSqlScript> script) { FScript = std::move(script); }
  const QString& DatabaseName() const { return FDatabaseName; }
  void SetDatabaseName(const QString& value) { FDatabaseName = value; }
  const QString& ConnectError() const { return FConnectError; }
  void SetConnectError(const QString& value) { FConnectError = value; }
  bool CancelRefused() const { return FCancelRefused; }
  void SetCancelRefused(bool value) { FCancelRefused = value; }
  int OpenCount() const { return FOpenCount; }

  std::unique_ptr<TDataSet> CreateDataSet() override;

  // For the scripted datasets: runs one statement of the script.
  const TSqlScriptStep& Run(const QString& sql, const TParams& params);

protected:
  void DoConnect() override;
  void DoDisconnect() override;
  bool GetConnected() const override { return FConnected; }
  bool DoCancel() override;

private:
  std::shared_ptr<TSqlScript> FScript;
  QString FDatabaseName;
  QString FConnectError;
  bool FConnected = false;
  bool FCancelRefused = false;
  int FOpenCount = 0;

  std::mutex FWaitLock;
  std::condition_variable FCancelled;
  bool FCancelSignal = false;
};

// The dataset of a scripted connection: opening and describing run the command text
// through the script and take the step's table.
class TScriptedDataSet : public TMemoryDataSet {
public:
  explicit TScriptedDataSet(TScriptedConnection* connection);

protected:
  bool InternalOpen() override;
  void InternalInitFieldDefs() override;
  int InternalExecute(const QString& sql, const TParams& params) override;
};

} // namespace vx
