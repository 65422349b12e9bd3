/*
 * Fills the engine's metadata container and binds the query's datasources anew to what it then
 * holds. Loading runs on the calling thread, through a background thread, or only for the objects
 * the query cannot resolve yet. A background load is held in FLoadingThread until
 * AsyncMetadataLoadingFinished merges its result or passes on its failure, and a report from
 * another thread object is ignored. Starting a new background load therefore cancels the former
 * one first. The remaining methods answer questions about names, databases and visibility.
 */
#include "model/engine/TvxEngineMetadataLoader.h"

#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLIdentifiersCollection.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/base/TvxUiDispatcher.h"
#include "core/base/VxScopeGuard.h"
#include "core/context/TvxBaseSQLContext.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataFilter.h"
#include "metadata/TvxMetadataObject.h"
#include "model/TvxDatasource.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"
#include "model/engine/IvxDesignerHost.h"
#include "model/engine/TvxDaderStatistics.h"
#include "model/engine/TvxMetadataLoadingThread.h"

namespace vx {

namespace {

// The masks of a clearing or loading by mask, case-sensitive.
void LoadOrClearByMask(TvxMetadataContainer& container, const QString& objectMask, const QString& schemaMask,
                       const TSQLQualifiedName* database, bool load)
{
  if (load)
    container.LoadMetadataByMask(objectMask, schemaMask, database, true);
  else
    container.ClearMetadataByMask(objectMask, schemaMask, database, true);
}

} // namespace

TvxEngineMetadataLoader::TvxEngineMetadataLoader(DaderEngine& engine, std::shared_ptr<bool> alive)
    : FEngine(engine), FAlive(alive ? std::move(alive) : std::make_shared<bool>(true))
{
}

TvxEngineMetadataLoader::~TvxEngineMetadataLoader()
{
  // The worker is ended while this object is still whole, because its reports may arrive during
  // the wait. Clearing the flag afterwards makes error reports still in the dispatcher's queue do
  // nothing.
  CancelAsyncMetadataLoading();
  *FAlive = false;
}

// ---- Synchronous loading ---------------------------------------------------------------

void TvxEngineMetadataLoader::RequireProviders() const
{
  // Callers run these checks before they empty the container or start a thread, so that a missing
  // provider shows up while the old metadata is still in place.
  FEngine.MetadataContainer()->CheckSyntaxProvider();
  FEngine.MetadataContainer()->CheckMetadataProvider();
}

void TvxEngineMetadataLoader::LoadMetadata(const TSQLQualifiedName* database)
{
  FEngine.MetadataContainer()->LoadMetadataByFilter(FEngine.MetadataFilter(), database);
  RefreshDatasourcesMetadata(FEngine.Dader());
  // Of the synchronous loads only this one fires the event, and it does so after the re-binding,
  // so a handler finds the datasources already bound to the new metadata.
  FireOnMetadataLoaded();
}

void TvxEngineMetadataLoader::LoadMetadataByFilter(const TvxMetadataFilter* filter,
                                                   const TSQLQualifiedName* database)
{
  FEngine.MetadataContainer()->LoadMetadataByFilter(filter, database);
  RefreshDatasourcesMetadata(FEngine.Dader());
}

void TvxEngineMetadataLoader::LoadMetadataByMask(const QString& objectMask, const QString& schemaMask,
                                                 const TSQLQualifiedName* database)
{
  LoadOrClearByMask(*FEngine.MetadataContainer(), objectMask, schemaMask, database, true);
  RefreshDatasourcesMetadata(FEngine.Dader());
}

void TvxEngineMetadataLoader::ClearMetadata(const TSQLQualifiedName* database)
{
  // The % wildcard in both masks matches every object in every schema. Going through
  // ClearMetadataByMask also re-binds the datasources, which must not keep relying on the removed
  // objects.
  ClearMetadataByMask(QStringLiteral("%"), QStringLiteral("%"), database);
}

void TvxEngineMetadataLoader::ClearMetadataByMask(const QString& objectMask, const QString& schemaMask,
                                                  const TSQLQualifiedName* database)
{
  LoadOrClearByMask(*FEngine.MetadataContainer(), objectMask, schemaMask, database, false);
  RefreshDatasourcesMetadata(FEngine.Dader());
}

void TvxEngineMetadataLoader::RefreshMetadata()
{
  TvxMetadataContainer* container = FEngine.MetadataContainer();
  if (IvxDesignerHost* host = FEngine.DesignerHost())
    host->BeginWait();
  container->BeginUpdate();
  TryFinally(
      [&] {
        RequireProviders();
        // A background load left running would later merge its result on top of what is loaded
        // here, so it has to end before the container is emptied.
        CancelAsyncMetadataLoading();
        container->Clear();
        container->LoadMetadataByFilter(FEngine.MetadataFilter(), nullptr);
        RefreshDatasourcesMetadata(FEngine.Dader());
      },
      [&] {
        container->EndUpdate();
        // The host is looked up again rather than kept from above, so one that was removed during
        // the load is not called.
        if (IvxDesignerHost* host = FEngine.DesignerHost())
          host->EndWait();
      });
}

void TvxEngineMetadataLoader::FireOnMetadataLoaded()
{
  if (FEngine.OnMetadataLoaded)
    FEngine.OnMetadataLoaded(&FEngine);
}

// ---- Background loading ----------------------------------------------------------------

void TvxEngineMetadataLoader::LoadMetadataAsync(const TSQLQualifiedName* database)
{
  // Providers and connection come first, so a load already running is cancelled only after these
  // steps have succeeded for the new one.
  RequireProviders();
  TvxBaseMetadataProvider* provider = FEngine.MetadataProvider();
  provider->CheckConnectionSet();
  provider->Connect();
  CancelAsyncMetadataLoading();
  FLoadingThread = std::make_unique<TvxMetadataLoadingThread>(&FEngine, FEngine.MetadataFilter(), database);
  // Started only once it is stored, because AsyncMetadataLoadingFinished accepts a report only
  // from the thread that FLoadingThread points to.
  FLoadingThread->Start();
}

void TvxEngineMetadataLoader::RefreshMetadataAsync()
{
  // Nothing is emptied when the load cannot start.
  RequireProviders();
  // LoadMetadataAsync makes the same checks, but by then the container is already empty, so they
  // are needed here as well.
  FEngine.MetadataProvider()->CheckConnectionSet();
  FEngine.MetadataContainer()->Clear();
  LoadMetadataAsync(nullptr);
}

void TvxEngineMetadataLoader::CancelAsyncMetadataLoading()
{
  // Without a running load there is nothing to do, so callers cancel without asking first.
  if (!FLoadingThread)
    return;
  // Freed only after it ended: its reports may still run while it is waited for.
  FLoadingThread->Cancel();
  FLoadingThread.reset();
}

void TvxEngineMetadataLoader::NotifyAsyncLoading(bool started)
{
  IvxDesignerHost* host = FEngine.DesignerHost();
  if (!host)
    return;
  if (started)
    host->NotifyAsyncLoadingStarted();
  else
    host->NotifyAsyncLoadingCompleted();
}

void TvxEngineMetadataLoader::AsyncMetadataLoadingFinished(TvxMetadataLoadingThread* thread)
{
  // Two kinds of report are turned away: one from a thread that is no longer the held one, and one
  // from the held thread while it is being cancelled, since Cancel runs before the pointer is
  // reset.
  if (thread != FLoadingThread.get() || thread->Aborted())
    return;
  // The worker has ended; the thread object goes, its container after the merge.
  std::unique_ptr<TvxMetadataLoadingThread> done = std::move(FLoadingThread);
  // A failed worker merges nothing, so the container keeps its contents. FLoadingThread is already
  // empty here, so an error handler may start another load.
  if (std::exception_ptr failure = done->Failure()) {
    PostRaiseAsyncException(failure);
    return;
  }
  try {
    done->MergeInto(*FEngine.MetadataContainer(), FEngine.SQLContext());
    done.reset();
    // Unlike in LoadMetadata, the event fires before the re-binding: a handler sees the filled
    // container, but datasources that are not yet refreshed. The thread object is already freed,
    // so the handler may start a new load.
    FireOnMetadataLoaded();
    RefreshDatasourcesMetadata(FEngine.Dader());
  } catch (...) {
    // An error from the merge, the event handler or the re-binding is reported in the same way as
    // a failure of the worker.
    PostRaiseAsyncException(std::current_exception());
  }
}

void TvxEngineMetadataLoader::PostRaiseAsyncException(std::exception_ptr error)
{
  IvxUiDispatcher* dispatcher = FEngine.UiDispatcher();
  if (!dispatcher) {
    RaiseAsyncException(error);
    return;
  }
  // The copied exception_ptr keeps the exception object alive until the report runs, and the
  // copied flag can be read even if this object is gone by then.
  dispatcher->Post([this, alive = FAlive, error] {
    if (*alive)
      RaiseAsyncException(error);
  });
}

void TvxEngineMetadataLoader::RaiseAsyncException(std::exception_ptr error)
{
  if (FEngine.OnAsyncError) {
    FEngine.OnAsyncError(&FEngine, error);
    return;
  }
  // An exception_ptr gives access to its exception only by rethrowing it. It is caught again right
  // here, so without a handler the failure ends in the log.
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    FEngine.Log().Error(QStringLiteral("Background metadata loading failed: ") + QString::fromUtf8(e.what()));
  } catch (...) {
    FEngine.Log().Error(QStringLiteral("Background metadata loading failed"));
  }
}

// ---- Re-binding ----------------------------------------------------------------------------

void TvxEngineMetadataLoader::RefreshDatasourceMetadata(TvxDatasource* datasource)
{
  // There is nothing to bind without a syntax tree node or a syntax provider, and a datasource
  // being destroyed is left alone.
  TSQLFromSource* node = datasource->DatasourceAST();
  if (!node || datasource->IsDestroying() || !FEngine.SyntaxProvider())
    return;
  datasource->BeginUpdate();
  TryFinally(
      [&] {
        node->RestoreColumnPrefixRecursive(true);
        datasource->BindInContext(node, true);
        datasource->UpdateDatasourceType();
        // The application adjusts the field list after the new binding and before UpdateChecks, so
        // the checks are matched against the adjusted list.
        FEngine.DoCustomizeDatasourceFieldsList(datasource, datasource->GetFields());
        datasource->UpdateChecks();
        datasource->NotifySQLUpdated();
      },
      [&] { datasource->EndUpdate(); });
  // The window reloads only after the datasource's batch is closed. A datasource may have no
  // window, hence the test.
  if (IvxDatasourceControl* window = datasource->GetIDSControl())
    window->ReloadFieldsList();
}

void TvxEngineMetadataLoader::RefreshDatasourcesMetadata(TvxSubDader* subDader)
{
  if (!subDader)
    return;
  FEngine.BeginUpdate();
  TryFinally(
      [&] {
        for (TvxUnionSubDader* member : subDader->UnionSubQueries())
          for (TvxDatasource* datasource : member->GetDatasources())
            RefreshDatasourceMetadata(datasource);
        // The nested queries, in registry order; the registry may change meanwhile.
        const std::vector<TvxSubDader*> queries = FEngine.SubQueries();
        // Each call takes only the direct children, and the recursion goes deeper. If A contains B
        // and B contains C, the call for A refreshes B, and the call for B refreshes C.
        for (TvxSubDader* query : queries)
          if (query->ParentSubDader() == subDader)
            RefreshDatasourcesMetadata(query);
      },
      [&] { FEngine.EndUpdate(); });
}

void TvxEngineMetadataLoader::RefreshDatasourcesMetadata()
{
  FEngine.BeginUpdate();
  TryFinally(
      [&] {
        // Goes through the whole registry without recursion, so a query is refreshed once however
        // deeply it is nested. The list is copied because re-binding may change the registry.
        const std::vector<TvxSubDader*> queries = FEngine.SubQueries();
        for (TvxSubDader* query : queries)
          for (TvxUnionSubDader* member : query->UnionSubQueries())
            for (TvxDatasource* datasource : member->GetDatasources())
              RefreshDatasourceMetadata(datasource);
      },
      [&] { FEngine.EndUpdate(); });
}

// ---- Partial loading -------------------------------------------------------------------

void TvxEngineMetadataLoader::DoPartialMetadataLoading()
{
  // Works in three steps: collect the names the query uses without a metadata object, load just
  // those into a temporary container, and copy over what the engine's container lacks.
  TvxLogHelper& log = FEngine.Log();
  TvxMetadataContainer* container = FEngine.MetadataContainer();
  TvxBaseSQLContext* context = FEngine.SQLContext();
  const QString tag = QStringLiteral("DoPartialMetadataLoding: ");
  log.Info(tag + QStringLiteral("start"));
  TvxStatisticsDatabaseObjectsList& used = FEngine.GetDaderStatistics()->UsedDatabaseObjects();
  if (used.GetCount() == 0) {
    log.Debug(QStringLiteral("\t") + tag + QStringLiteral("query does not reference any object"));
    return;
  }
  TvxMetadataFilter filter;
  for (int i = 0; i < used.GetCount(); ++i) {
    TvxStatisticsDatabaseObject* object = used.GetItems(i);
    if (object->MetadataObject())
      continue;
    log.Debug(QStringLiteral("\t") + tag + QStringLiteral("unresolved reference to ") + object->ObjectName() +
              QStringLiteral(" found"));
    // One filter item per unresolved name: a query using five objects, three of them resolved,
    // gives a filter of two items.
    TvxMetadataFilterItem* item = filter.Add();
    item->SetObjectMask(object->ObjectName());
    // The name comes from the query text, whose letter case may differ from that of the stored
    // object.
    item->SetObjectMaskCaseSensitive(false);
  }
  // When every reference is resolved the filter stays empty, and no load is made at all.
  if (filter.Count() > 0) {
    log.Debug(QStringLiteral("\t") + tag + QStringLiteral("total ") + QString::number(filter.Count()) +
              QStringLiteral(" unresolved references found"));
    // Loading goes into a separate container so that the engine's own is not touched until each
    // object has been compared with it.
    TvxMetadataContainer loaded(context);
    log.Debug(QStringLiteral("\t") + tag + QStringLiteral("loading metadata"));
    loaded.LoadMetadataByFilter(&filter, nullptr);
    // The default database name is taken over only where the engine's container has none, so a
    // default already set stays. The schema names below follow the same rule.
    if (loaded.DefaultDatabaseName()->GetCount() > 0 && container->DefaultDatabaseName()->GetCount() == 0) {
      log.Debug(QStringLiteral("\t") + tag + QStringLiteral("loading default database name"));
      container->SetDefaultDatabaseName(loaded.DefaultDatabaseName());
    }
    if (loaded.DefaultSchemaNames()->GetCount() > 0 && container->DefaultSchemaNames()->GetCount() == 0) {
      log.Debug(QStringLiteral("\t") + tag + QStringLiteral("loading default schema names"));
      container->SetDefaultSchemaNames(loaded.DefaultSchemaNames());
    }
    if (loaded.Count() > 0) {
      log.Debug(QStringLiteral("\t") + tag + QStringLiteral("loaded ") + QString::number(loaded.Count()) +
                QStringLiteral(" suitable objects"));
      int added = 0;
      for (int i = 0; i < loaded.Count(); ++i) {
        TvxMetadataObject* object = loaded.Items(i);
        // A mask may also bring in an object the container already holds; adding it again would
        // make a duplicate.
        if (container->FindObjectByFullName(object->FullName()))
          continue;
        // The object belongs to the temporary container, which is destroyed at the end of this
        // block, so the engine's container gets a copy of its own.
        std::unique_ptr<TvxMetadataBase> copy = object->Clone(container, context);
        // Clone returns the base type. Ownership moves through the raw pointer into the derived
        // type, which relies on the copy having the same class as its source.
        container->Add(std::unique_ptr<TvxMetadataObject>(static_cast<TvxMetadataObject*>(copy.release())));
        ++added;
      }
      log.Debug(QStringLiteral("\t") + tag + QStringLiteral("re-fixup loaded query"));
      // Re-binding is done only when something was added: if three objects were loaded and all
      // were already known, the datasources stay as they are.
      if (added > 0)
        RefreshDatasourcesMetadata();
    }
  }
  log.Info(tag + QStringLiteral("end"));
}

// ---- Names of the container's objects ----------------------------------------------------

namespace {

template <class T>
std::vector<TvxMetadataNameLine> MetadataNames(const TvxMetadataContainer* container, bool system)
{
  std::vector<TvxMetadataNameLine> lines;
  // A null container is caught by the loop condition and gives an empty list.
  for (int i = 0; container && i < container->Count(); ++i) {
    TvxMetadataObject* object = container->Items(i);
    // The system flag selects one side only: true lists just the system objects, false just the
    // others. The qualified name is cloned, so a line stays usable after the object has left the
    // container.
    if (IsMetadataClass<T>(object) && object->Visible() && object->System() == system)
      lines.push_back(
          {object->FullNameStrNotQuoted(), CloneNode(object->FullName(), object->FullName()->Context())});
  }
  return lines;
}

} // namespace

std::vector<TvxMetadataNameLine> TvxEngineMetadataLoader::GetTableNames(bool system) const
{
  return MetadataNames<TvxMetadataTable>(FEngine.MetadataContainer(), system);
}

std::vector<TvxMetadataNameLine> TvxEngineMetadataLoader::GetViewNames(bool system) const
{
  return MetadataNames<TvxMetadataView>(FEngine.MetadataContainer(), system);
}

std::vector<TvxMetadataNameLine> TvxEngineMetadataLoader::GetProcedureNames(bool system) const
{
  return MetadataNames<TvxMetadataProcedure>(FEngine.MetadataContainer(), system);
}

std::vector<TvxMetadataNameLine> TvxEngineMetadataLoader::GetSynonymNames(bool system) const
{
  return MetadataNames<TvxMetadataSynonym>(FEngine.MetadataContainer(), system);
}

bool TvxEngineMetadataLoader::IsNameOfTable(const TSQLQualifiedName* name) const
{
  // A null name counts as not found and never reaches the container; the two methods below do the
  // same.
  return name && FEngine.MetadataContainer()->FindTableByFullName(name);
}

bool TvxEngineMetadataLoader::IsNameOfView(const TSQLQualifiedName* name) const
{
  return name && FEngine.MetadataContainer()->FindViewByFullName(name);
}

bool TvxEngineMetadataLoader::IsNameOfProcedure(const TSQLQualifiedName* name) const
{
  return name && FEngine.MetadataContainer()->FindProcedureByFullName(name);
}

void TvxEngineMetadataLoader::GetDatabasesList(TSQLQualifiedNamesList* list)
{
  // Cleared before the offline test, so a caller gets an empty list rather than the entries of an
  // earlier call.
  list->Clear();
  // Offline means the server is not asked, whichever list the caller wants.
  TvxBaseMetadataProvider* provider = FEngine.MetadataProvider();
  if (FEngine.WorkOffline() || !provider)
    return;
  FEngine.SQLContext()->GetDatabasesList(provider->Connection(), list);
}

QStringList TvxEngineMetadataLoader::GetDatabasesList()
{
  TSQLQualifiedNamesList list(FEngine.SQLContext());
  GetDatabasesList(&list);
  QStringList names;
  for (int i = 0; i < list.Count(); ++i)
    names << list.GetItems(i)->GetQualifiedName();
  return names;
}

void TvxEngineMetadataLoader::GetMetadataObjectVisible(TvxMetadataObject* object, bool& visible)
{
  // Objects are visible unless a handler says otherwise: the handler gets this variable to change,
  // and an object of none of the four classes below keeps the value.
  visible = true;
  const DaderEngine::TvxFilterDatabaseObjectEvent* event = nullptr;
  if (dynamic_cast<TvxMetadataTable*>(object))
    event = &FEngine.OnFilterTable;
  else if (dynamic_cast<TvxMetadataView*>(object))
    event = &FEngine.OnFilterView;
  else if (dynamic_cast<TvxMetadataProcedure*>(object))
    event = &FEngine.OnFilterProcedure;
  else if (dynamic_cast<TvxMetadataSynonym*>(object))
    event = &FEngine.OnFilterSynonym;
  // Two tests are needed: the pointer is null for an object of another class, and the event it
  // points to may have no handler.
  if (event && *event)
    (*event)(&FEngine, object->FullNameStr(), visible);
}

} // namespace vx
