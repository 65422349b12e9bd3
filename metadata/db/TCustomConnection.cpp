/*
 * Wraps a backend's connect and disconnect in events, tracks the datasets bound to the connection
 * and carries cancel requests from other threads. Datasets register themselves on construction,
 * are closed before the backend disconnects and are detached when the connection is destroyed. A
 * TRunningStatement raises FRunning around a backend call, and RequestCancel reaches DoCancel only
 * while that count is above zero; FCancelLock guards the count and the request flag.
 */
#include "metadata/db/TCustomConnection.h"

#include "metadata/db/TDataSet.h"

#include <algorithm>

namespace vx {

TCustomConnection::TCustomConnection(QObject* owner) : QObject(owner)
{
}

TCustomConnection::~TCustomConnection()
{
  // Without this, a dataset that outlives the connection would unregister from a destroyed object
  // in its own destructor.
  for (TDataSet* dataSet : FDataSets)
    dataSet->DetachConnection();
}

void TCustomConnection::SetConnected(bool value)
{
  if (value)
    Open();
  else
    Close();
}

void TCustomConnection::Open()
{
  if (Connected())
    return;
  if (BeforeConnect)
    BeforeConnect(this);
  DoConnect();
  if (AfterConnect)
    AfterConnect(this);
}

void TCustomConnection::Close()
{
  if (!Connected())
    return;
  if (BeforeDisconnect)
    BeforeDisconnect(this);
  // A copy: closing a dataset may make its owner drop it.
  std::vector<TDataSet*> dataSets;
  {
    // Held only for the copy: a dataset destroyed during the loop below calls UnregisterDataSet,
    // which takes this same non-recursive mutex.
    std::lock_guard lock(FDataSetsLock);
    dataSets = FDataSets;
  }
  for (TDataSet* dataSet : dataSets)
    dataSet->Close();
  DoDisconnect();
  if (AfterDisconnect)
    AfterDisconnect(this);
}

void TCustomConnection::RunIsolated(TCustomConnection* connection, const std::function<void()>& statement)
{
  if (connection)
    connection->DoRunIsolated(statement);
  else
    statement();
}

int TCustomConnection::DataSetCount() const
{
  std::lock_guard lock(FDataSetsLock);
  return int(FDataSets.size());
}

TDataSet* TCustomConnection::DataSets(int index) const
{
  std::lock_guard lock(FDataSetsLock);
  return FDataSets[size_t(index)];
}

void TCustomConnection::RegisterDataSet(TDataSet* dataSet)
{
  std::lock_guard lock(FDataSetsLock);
  FDataSets.push_back(dataSet);
}

void TCustomConnection::UnregisterDataSet(TDataSet* dataSet)
{
  std::lock_guard lock(FDataSetsLock);
  std::erase(FDataSets, dataSet);
}

bool TCustomConnection::RequestCancel()
{
  std::lock_guard lock(FCancelLock);
  if (FRunning == 0)
    return false;
  FCancelRequested = true;
  return DoCancel();
}

bool TCustomConnection::IsExecuting() const
{
  std::lock_guard lock(FCancelLock);
  return FRunning > 0;
}

TCustomConnection::TRunningStatement::TRunningStatement(TCustomConnection& connection)
    : FConnection(connection)
{
  std::lock_guard lock(FConnection.FCancelLock);
  // Only the outermost marking clears the flag: a nested statement takes FRunning from 1 to 2 and
  // still sees a request made for the outer one.
  if (FConnection.FRunning++ == 0)
    FConnection.FCancelRequested = false;
}

TCustomConnection::TRunningStatement::~TRunningStatement()
{
  std::lock_guard lock(FConnection.FCancelLock);
  if (--FConnection.FRunning == 0)
    FConnection.FCancelRequested = false;
}

bool TCustomConnection::TRunningStatement::CancelRequested() const
{
  std::lock_guard lock(FConnection.FCancelLock);
  return FConnection.FCancelRequested;
}

} // namespace vx
