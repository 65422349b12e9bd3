#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace vx {

class TDataSet;

// The base of data-access connections. A QObject so that a connection copy is made
// from its properties (CloneConnection): a subclass declares its settings as stored
// Q_PROPERTYs and a Q_INVOKABLE constructor taking the owner.
//
// A connection and its datasets are used by one thread at a time; only RequestCancel
// may be called from another thread while a statement runs.
class TCustomConnection : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool LoginPrompt READ LoginPrompt WRITE SetLoginPrompt)
  Q_PROPERTY(bool Connected READ Connected WRITE SetConnected)

public:
  explicit TCustomConnection(QObject* owner = nullptr);
  // A subclass closes the connection in its own destructor; this one only detaches the
  // datasets still registered.
  ~TCustomConnection() override;

  bool Connected() const { return GetConnected(); }
  // Open or Close.
  void SetConnected(bool value);
  // Nothing when connected; errors of the backend propagate and leave it closed.
  void Open();
  // Closes the connection's datasets first. Nothing when closed.
  void Close();

  bool LoginPrompt() const { return FLoginPrompt; }
  void SetLoginPrompt(bool value) { FLoginPrompt = value; }

  std::function<void(TCustomConnection*)> BeforeConnect;
  std::function<void(TCustomConnection*)> AfterConnect;
  std::function<void(TCustomConnection*)> BeforeDisconnect;
  std::function<void(TCustomConnection*)> AfterDisconnect;

  // A new, closed query dataset bound to this connection; the caller owns it.
  virtual std::unique_ptr<TDataSet> CreateDataSet() = 0;

  int DataSetCount() const;
  TDataSet* DataSets(int index) const;

  // ---- The system's own statements in the user's session
  // Runs statement (catalogue reads and probes that may fail) so that its failure leaves
  // a transaction the session has open as usable as before; errors still reach the
  // caller. This base runs it as it is, which suits servers whose failed statement
  // leaves the transaction alone. connection may be null.
  static void RunIsolated(TCustomConnection* connection, const std::function<void()>& statement);
  // The syntax providers (class names, likeliest first) that suit the server this
  // connection's driver reaches, so that detection asks their probes first. Empty when
  // the driver tells nothing.
  virtual QStringList SuggestedSyntaxProviders() const { return {}; }

  // ---- Cancel, thread-safe
  // Asks the statement running now on this connection to stop (the backend's DoCancel);
  // the statement then fails with an error in its own thread. True when a statement was
  // running and the backend accepted the request. A request made while nothing runs does
  // nothing, so it never stops a later statement.
  bool RequestCancel();
  bool IsExecuting() const;

  // Marks a statement as running for the time of a blocking call into the backend, on
  // the thread that runs it. Only while one runs does RequestCancel reach DoCancel, and
  // the marking ends only after a DoCancel in progress has returned, so a backend may use
  // its native handle in DoCancel without racing the end of the statement.
  class TRunningStatement {
  public:
    explicit TRunningStatement(TCustomConnection& connection);
    ~TRunningStatement();
    TRunningStatement(const TRunningStatement&) = delete;
    TRunningStatement& operator=(const TRunningStatement&) = delete;
    // Whether RequestCancel reached this statement.
    bool CancelRequested() const;

  private:
    TCustomConnection& FConnection;
  };

protected:
  virtual void DoConnect() = 0;
  virtual void DoDisconnect() = 0;
  virtual bool GetConnected() const = 0;
  // Called from any thread, with the cancel lock held, only while a statement runs; must
  // not wait for the running statement. Returns whether the request was passed on.
  virtual bool DoCancel() { return false; }
  virtual void DoRunIsolated(const std::function<void()>& statement) { statement(); }

private:
  friend class TDataSet;
  void RegisterDataSet(TDataSet* dataSet);
  void UnregisterDataSet(TDataSet* dataSet);

  bool FLoginPrompt = true;
  // Datasets may be made on any thread (a connection used from the wrong one refuses
  // only when the statement runs), so the list has a lock of its own.
  mutable std::mutex FDataSetsLock;
  std::vector<TDataSet*> FDataSets;

  mutable std::mutex FCancelLock;
  int FRunning = 0;
  bool FCancelRequested = false;
};

} // namespace vx
