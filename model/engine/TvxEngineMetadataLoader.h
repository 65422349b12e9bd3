#pragma once

#include "core/ast/TSQLQualifiedName.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <memory>
#include <vector>

namespace vx {

class DaderEngine;
class TSQLQualifiedNamesList;
class TvxDatasource;
class TvxMetadataFilter;
class TvxMetadataLoadingThread;
class TvxMetadataObject;
class TvxSubDader;

// A line of a list of metadata names: the text shown and the name it stands for.
struct TvxMetadataNameLine {
  QString Text;
  std::unique_ptr<TSQLQualifiedName> Name;
};

// The engine's metadata: loading it into the engine's container (synchronously, by
// masks, partially for the objects the query names, or on a worker thread), binding
// the datasources of the query again after each load, and the names of the
// container's objects as the metadata lists show them.
//
// Works on the engine's container, providers, filter and query; raises the engine's
// events with the engine as sender. Runs on the user-interface thread.
class TvxEngineMetadataLoader {
public:
  // A posted failure is raised only while *alive holds: the engine hands over the flag
  // it clears when its destruction starts. Without one the loader keeps its own.
  explicit TvxEngineMetadataLoader(DaderEngine& engine, std::shared_ptr<bool> alive = nullptr);
  // Cancels a background load and waits for its worker.
  ~TvxEngineMetadataLoader();
  TvxEngineMetadataLoader(const TvxEngineMetadataLoader&) = delete;
  TvxEngineMetadataLoader& operator=(const TvxEngineMetadataLoader&) = delete;

  // ---- Loading ----
  // The container is not cleared first; the datasources are re-bound after each load.
  // Synchronous loads raise their failures, and then re-bind nothing.
  // By the engine's MetadataFilter; raises OnMetadataLoaded.
  void LoadMetadata(const TSQLQualifiedName* database);
  void LoadMetadataByFilter(const TvxMetadataFilter* filter, const TSQLQualifiedName* database);
  // One case-sensitive object mask and schema mask.
  void LoadMetadataByMask(const QString& objectMask, const QString& schemaMask,
                          const TSQLQualifiedName* database);
  // Removes the objects of that database (all of them, or those the masks match).
  void ClearMetadata(const TSQLQualifiedName* database);
  void ClearMetadataByMask(const QString& objectMask, const QString& schemaMask,
                           const TSQLQualifiedName* database);
  // Cancels a background load, empties the container and loads it by MetadataFilter.
  void RefreshMetadata();
  // Loads the objects that the query names and the container lacks.
  void DoPartialMetadataLoading();
  void FireOnMetadataLoaded();

  // ---- Background loading ----
  // On a worker thread with copies of both providers and a connection copy, merged on
  // the UI thread (needs the engine's UI dispatcher): OnMetadataLoaded then. A load
  // already running is cancelled and waited for first. A failure leaves the container
  // as it was and reaches OnAsyncError once, through the dispatcher.
  void LoadMetadataAsync(const TSQLQualifiedName* database);
  // Empties the container at once, then loads in the background.
  void RefreshMetadataAsync();
  // Stops a background load and waits for its worker; nothing of it is merged.
  void CancelAsyncMetadataLoading();
  // A background load has not delivered its outcome yet.
  bool IsAsyncMetadataLoading() const { return FLoadingThread != nullptr; }
  // Reports of the loading thread, on the UI thread.
  void NotifyAsyncLoading(bool started);
  void AsyncMetadataLoadingFinished(TvxMetadataLoadingThread* thread);
  // Hands a failure to OnAsyncError after the current call (through the dispatcher;
  // at once without one). Unassigned, the failure is logged.
  void PostRaiseAsyncException(std::exception_ptr error);

  // ---- Re-binding ----
  // The datasources of the query and of its nested queries bind their names again.
  void RefreshDatasourcesMetadata(TvxSubDader* subDader);
  // Every datasource of every registered query.
  void RefreshDatasourcesMetadata();

  // ---- Names of the container's objects ----
  // The visible objects of one kind whose system flag equals system, in container order:
  // the full name without quotes, and a copy of the full name.
  std::vector<TvxMetadataNameLine> GetTableNames(bool system) const;
  std::vector<TvxMetadataNameLine> GetViewNames(bool system) const;
  std::vector<TvxMetadataNameLine> GetProcedureNames(bool system) const;
  std::vector<TvxMetadataNameLine> GetSynonymNames(bool system) const;
  // The container holds an object of that kind and full name.
  bool IsNameOfTable(const TSQLQualifiedName* name) const;
  bool IsNameOfView(const TSQLQualifiedName* name) const;
  bool IsNameOfProcedure(const TSQLQualifiedName* name) const;
  // The databases of the server, through the metadata provider's connection; empty
  // when working offline or without a metadata provider.
  void GetDatabasesList(TSQLQualifiedNamesList* list);
  QStringList GetDatabasesList();
  // Whether the lists show an object: the application decides per kind (OnFilterTable,
  // OnFilterView, OnFilterProcedure, OnFilterSynonym); shown when it does not.
  void GetMetadataObjectVisible(TvxMetadataObject* object, bool& visible);

private:
  void RequireProviders() const;
  void RaiseAsyncException(std::exception_ptr error);
  // Binds the datasource's FROM node again, reloads its fields and checks.
  void RefreshDatasourceMetadata(TvxDatasource* datasource);

  DaderEngine& FEngine;
  std::shared_ptr<bool> FAlive;
  std::unique_ptr<TvxMetadataLoadingThread> FLoadingThread;
};

} // namespace vx
