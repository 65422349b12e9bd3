#pragma once

#include "core/base/VxException.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataFilter.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/db/TCustomConnection.h"
#include "metadata/db/TDataSet.h"

#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace vx::test {

// The database that the fake provider reads, shared by the provider and its copies
// (a background load works on copies made from the class). A test may hold every
// load at a gate, and make opening a connection fail.
class TFakeCatalogue {
public:
  static TFakeCatalogue& Get()
  {
    static TFakeCatalogue catalogue;
    return catalogue;
  }

  // Back to an open gate, no tables, no failure.
  void Reset()
  {
    std::lock_guard lock(FLock);
    FTables.clear();
    FGateOpen = true;
    FFailOpen.clear();
    FLoads = 0;
    FLoadThreads.clear();
  }
  // "name" or "name:field,field".
  void SetTables(const QStringList& tables)
  {
    std::lock_guard lock(FLock);
    FTables = tables;
  }
  void SetGateOpen(bool open)
  {
    {
      std::lock_guard lock(FLock);
      FGateOpen = open;
    }
    FChanged.notify_all();
  }
  // Opening a connection raises message; empty opens.
  void SetFailOpen(const QString& message)
  {
    std::lock_guard lock(FLock);
    FFailOpen = message;
  }
  QString FailOpen()
  {
    std::lock_guard lock(FLock);
    return FFailOpen;
  }
  // Blocks until a load reached the gate (or came through it) count times.
  void WaitLoads(int count)
  {
    std::unique_lock lock(FLock);
    FChanged.wait(lock, [&] { return FLoads >= count; });
  }
  int Loads()
  {
    std::lock_guard lock(FLock);
    return FLoads;
  }
  std::vector<std::thread::id> LoadThreads()
  {
    std::lock_guard lock(FLock);
    return FLoadThreads;
  }

  // The provider's catalogue reading: waits at the gate (an aborted load gives up
  // there), then adds every table the filter passes, stopping when aborted.
  void Load(TvxMetadataContainer* container, const TvxMetadataFilter* filter)
  {
    QStringList tables;
    {
      std::unique_lock lock(FLock);
      ++FLoads;
      FLoadThreads.push_back(std::this_thread::get_id());
      FChanged.notify_all();
      // The abort flag has no signal of its own: look at it now and then.
      while (!FGateOpen && !container->MetadataLoadingAborted())
        FChanged.wait_for(lock, std::chrono::milliseconds(5));
      tables = FTables;
    }
    for (const QString& entry : tables) {
      if (container->MetadataLoadingAborted())
        return;
      TvxMetadataTable* table = container->AddTable(entry.section(QLatin1Char(':'), 0, 0));
      const QString fields = entry.section(QLatin1Char(':'), 1);
      if (!fields.isEmpty())
        for (const QString& field : fields.split(QLatin1Char(',')))
          table->Fields()->AddField(field);
      table->Fields()->SetLoaded(true);
      if (filter && !filter->FilterMetadataObject(table))
        container->Remove(table);
    }
  }

private:
  std::mutex FLock;
  std::condition_variable FChanged;
  QStringList FTables;
  bool FGateOpen = true;
  QString FFailOpen;
  int FLoads = 0;
  std::vector<std::thread::id> FLoadThreads;
};

// The connection and the provider; a test that needs copies of them (a background
// load) derives leaf classes with Q_OBJECT and a Q_INVOKABLE constructor.
class TFakeConnectionBase : public TCustomConnection {
public:
  explicit TFakeConnectionBase(QObject* owner = nullptr) : TCustomConnection(owner) {}
  ~TFakeConnectionBase() override { Close(); }
  std::unique_ptr<TDataSet> CreateDataSet() override { return nullptr; }

protected:
  void DoConnect() override
  {
    const QString failure = TFakeCatalogue::Get().FailOpen();
    if (!failure.isEmpty())
      throw Exception(failure);
    FConnected = true;
  }
  void DoDisconnect() override { FConnected = false; }
  bool GetConnected() const override { return FConnected; }

private:
  bool FConnected = false;
};

// Reads its catalogue from TFakeCatalogue instead of running SQL.
class TFakeMetadataProviderBase : public TvxBaseMetadataProvider {
public:
  explicit TFakeMetadataProviderBase(QObject* owner = nullptr) : TvxBaseMetadataProvider(owner) {}
  bool GetCanExecSQL() const override { return false; }
  void LoadMetadataObjects(TvxBaseSQLContext*, TCustomConnection*, TvxMetadataContainer* container,
                           const TvxMetadataFilter* filter, const TSQLQualifiedName*) override
  {
    TFakeCatalogue::Get().Load(container, filter);
  }
  void LoadMetadataRelations(TvxBaseSQLContext*, TCustomConnection*, TvxMetadataContainer*,
                             const TvxMetadataFilter*, const TSQLQualifiedName*) override
  {
  }
};

} // namespace vx::test
