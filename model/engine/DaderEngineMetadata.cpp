// Metadata loading of the engine: synchronous, by masks, partial and in the
// background, and the re-binding of the datasources after each load.
#include "model/engine/DaderEngine.h"

#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLIdentifiersCollection.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/base/TvxUiDispatcher.h"
#include "core/base/VxScopeGuard.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataFilter.h"
#include "metadata/TvxMetadataObject.h"
#include "model/TvxDatasource.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/IvxDesignerHost.h"
#include "model/engine/TvxDaderStatistics.h"
#include "model/engine/TvxMetadataLoadingThread.h"

namespace vx {

namespace {

// The masks of a clearing or loading by mask, case-sensitive.
void LoadOrClearByMask(TvxMetadataContainer& container, const QString& objectMask, const QString& schemaMask,
                       const TSQLQualifiedName* database, bool load)
{
  // Both directions pass the same masks and the same database, so a clearing by some masks covers
  // the same names as a loading by them.
  if (load)
    container.LoadMetadataByMask(objectMask, schemaMask, database, true);
  else
    container.ClearMetadataByMask(objectMask, schemaMask, database, true);
}

} // namespace

// ---- Synchronous loading ---------------------------------------------------------------

void DaderEngine::RequireProviders() const
{
  // Called before anything is emptied or cancelled, so that a missing provider stops the operation
  // while the container still holds its old objects.
  FMetadataContainer->CheckSyntaxProvider();
  FMetadataContainer->CheckMetadataProvider();
}

// Loads through the engine's own filter, then re-binds the datasources starting from the main
// query, and only then tells the application, whose handler therefore sees datasources that are
// already bound. The re-binding closes a batch, and EndUpdate may answer that with a partial load,
// which then also runs before the handler.
void DaderEngine::LoadMetadata(const TSQLQualifiedName* database)
{
  FMetadataContainer->LoadMetadataByFilter(FMetadataFilter.get(), database);
  RefreshDatasourcesMetadata(FDader.get());
  FireOnMetadataLoaded();
}

// Same path as LoadMetadata but with the caller's filter, and OnMetadataLoaded is not fired.
// FMetadataFilter is neither used nor changed.
void DaderEngine::LoadMetadataByFilter(const TvxMetadataFilter* filter, const TSQLQualifiedName* database)
{
  FMetadataContainer->LoadMetadataByFilter(filter, database);
  RefreshDatasourcesMetadata(FDader.get());
}

void DaderEngine::LoadMetadataByMask(const QString& objectMask, const QString& schemaMask,
                                     const TSQLQualifiedName* database)
{
  LoadOrClearByMask(*FMetadataContainer, objectMask, schemaMask, database, true);
  RefreshDatasourcesMetadata(FDader.get());
}

// Clearing is the mask clearing with the wildcard for both object and schema. The datasources are
// re-bound there too, so they do not keep to objects that have just left the container.
void DaderEngine::ClearMetadata(const TSQLQualifiedName* database)
{
  ClearMetadataByMask(QStringLiteral("%"), QStringLiteral("%"), database);
}

void DaderEngine::ClearMetadataByMask(const QString& objectMask, const QString& schemaMask,
                                      const TSQLQualifiedName* database)
{
  LoadOrClearByMask(*FMetadataContainer, objectMask, schemaMask, database, false);
  RefreshDatasourcesMetadata(FDader.get());
}

// Empties the container and fills it again in one container update. The designer's wait state and
// the update are both opened before the guarded part and closed in reverse order, also when a step
// throws. Unlike LoadMetadata, this does not fire OnMetadataLoaded.
void DaderEngine::RefreshMetadata()
{
  if (FDesignerHost)
    FDesignerHost->BeginWait();
  FMetadataContainer->BeginUpdate();
  TryFinally(
      [&] {
        RequireProviders();
        // A running background load has to end before the container is emptied, or its result
        // could be merged into the freshly loaded objects afterwards.
        CancelAsyncMetadataLoading();
        FMetadataContainer->Clear();
        FMetadataContainer->LoadMetadataByFilter(FMetadataFilter.get(), nullptr);
        RefreshDatasourcesMetadata(FDader.get());
      },
      [&] {
        FMetadataContainer->EndUpdate();
        if (FDesignerHost)
          FDesignerHost->EndWait();
      });
}

// Shared by LoadMetadata and the end of a background load, so the application gets the same event
// from both.
void DaderEngine::FireOnMetadataLoaded()
{
  if (OnMetadataLoaded)
    OnMetadataLoaded(this);
}

// ---- Background loading ----------------------------------------------------------------

void DaderEngine::LoadMetadataAsync(const TSQLQualifiedName* database)
{
  // The checks and the connecting run on the calling thread and before the cancelling. If one of
  // them throws, the caller gets the exception directly and a load already running goes on
  // undisturbed.
  RequireProviders();
  TvxBaseMetadataProvider* provider = MetadataProvider();
  provider->CheckConnectionSet();
  provider->Connect();
  // One background load at a time: the previous one is waited for and freed before FLoadingThread
  // takes the new object.
  CancelAsyncMetadataLoading();
  FLoadingThread = std::make_unique<TvxMetadataLoadingThread>(this, FMetadataFilter.get(), database);
  FLoadingThread->Start();
}

// Empties the container at once and leaves the filling to the background load, so until that load
// is merged the container holds none of the old objects. The connection check is made here as well
// as in LoadMetadataAsync because here it must come before the clearing.
void DaderEngine::RefreshMetadataAsync()
{
  // Nothing is emptied when the load cannot start.
  RequireProviders();
  MetadataProvider()->CheckConnectionSet();
  FMetadataContainer->Clear();
  LoadMetadataAsync(nullptr);
}

// Does nothing when no load is running, so callers need not ask first. FLoadingThread stays set
// until Cancel returns; a report arriving in that time still finds its thread there, and
// AsyncMetadataLoadingFinished drops it because the thread is aborted.
void DaderEngine::CancelAsyncMetadataLoading()
{
  if (!FLoadingThread)
    return;
  // Freed only after it ended: its reports may still run while it is waited for.
  FLoadingThread->Cancel();
  FLoadingThread.reset();
}

// Turns false as soon as AsyncMetadataLoadingFinished takes the thread object over, which is
// before the merge and before OnMetadataLoaded. A handler of that event may thus start the next
// load.
bool DaderEngine::IsAsyncMetadataLoading() const
{
  return FLoadingThread != nullptr;
}

void DaderEngine::NotifyAsyncLoading(bool started)
{
  if (!FDesignerHost)
    return;
  if (started)
    FDesignerHost->NotifyAsyncLoadingStarted();
  else
    FDesignerHost->NotifyAsyncLoadingCompleted();
}

// Receives the end of a background load. The pointer is compared with the current thread before it
// is used, so a late report of a thread that was replaced or freed is dropped without touching the
// object. A failed load merges nothing and leaves the container as it was; its exception goes to
// the error path.
void DaderEngine::AsyncMetadataLoadingFinished(TvxMetadataLoadingThread* thread)
{
  if (thread != FLoadingThread.get() || thread->Aborted())
    return;
  // The worker has ended; the thread object goes, its container after the merge.
  std::unique_ptr<TvxMetadataLoadingThread> done = std::move(FLoadingThread);
  if (std::exception_ptr failure = done->Failure()) {
    PostRaiseAsyncException(failure);
    return;
  }
  try {
    // The merge copies the result into the engine's container, and the thread object with its own
    // container is freed before any handler runs. Exceptions of the merge, the handler or the
    // re-binding are caught here and reported like a failure of the load itself.
    done->MergeInto(*FMetadataContainer, FSQLContext.get());
    done.reset();
    FireOnMetadataLoaded();
    RefreshDatasourcesMetadata(FDader.get());
  } catch (...) {
    PostRaiseAsyncException(std::current_exception());
  }
}

// Puts the report off to the dispatcher, so the handler does not run inside the code that met the
// error. Without a dispatcher it is raised on the spot.
void DaderEngine::PostRaiseAsyncException(std::exception_ptr error)
{
  if (!FUiDispatcher) {
    RaiseAsyncException(error);
    return;
  }
  // The engine may be gone when the posted call runs. The lambda therefore holds its own copy of
  // FAlive and looks at it before it uses this.
  FUiDispatcher->Post([this, alive = FAlive, error] {
    if (*alive)
      RaiseAsyncException(error);
  });
}

// The application's handler takes the exception if there is one. Otherwise it ends in the log and
// goes no further; rethrowing it is the way to get at the message, and the second catch covers
// exceptions not derived from std::exception.
void DaderEngine::RaiseAsyncException(std::exception_ptr error)
{
  if (OnAsyncError) {
    OnAsyncError(this, error);
    return;
  }
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    FLog.Error(QStringLiteral("Background metadata loading failed: ") + QString::fromUtf8(e.what()));
  } catch (...) {
    FLog.Error(QStringLiteral("Background metadata loading failed"));
  }
}

// ---- Re-binding ----------------------------------------------------------------------------

void DaderEngine::RefreshDatasourceMetadata(TvxDatasource* datasource)
{
  // A datasource without a tree node, one being destroyed, or an engine without a syntax provider
  // has nothing to bind with, so it is passed over silently.
  TSQLFromSource* node = datasource->DatasourceAST();
  if (!node || datasource->IsDestroying() || !SyntaxProvider())
    return;
  datasource->BeginUpdate();
  TryFinally(
      [&] {
        // The order matters: the node is bound first, the type and the field list follow from the
        // binding, the application may then alter the list, and the checks are brought in line
        // with the list it left.
        node->RestoreColumnPrefixRecursive(true);
        datasource->BindInContext(node, true);
        datasource->UpdateDatasourceType();
        DoCustomizeDatasourceFieldsList(datasource, datasource->GetFields());
        datasource->UpdateChecks();
        datasource->NotifySQLUpdated();
      },
      [&] { datasource->EndUpdate(); });
  // The window reloads its fields after the datasource's batch is closed, so it reads the finished
  // list.
  if (IvxDatasourceControl* window = datasource->GetIDSControl())
    window->ReloadFieldsList();
}

// Re-binds the query's own datasources first and then goes down into the queries whose parent it
// is. With a main query M, A inside M and B inside A, the order is M, A, B, whatever their places
// in the registry. A null query is ignored.
void DaderEngine::RefreshDatasourcesMetadata(TvxSubDader* subDader)
{
  if (!subDader)
    return;
  BeginUpdate();
  TryFinally(
      [&] {
        for (TvxUnionSubDader* member : subDader->UnionSubQueries())
          for (TvxDatasource* datasource : member->GetDatasources())
            RefreshDatasourceMetadata(datasource);
        // The nested queries, in registry order; the registry may change meanwhile.
        const std::vector<TvxSubDader*> queries = FSubQueries;
        for (TvxSubDader* query : queries)
          if (query->ParentSubDader() == subDader)
            RefreshDatasourcesMetadata(query);
      },
      [&] { EndUpdate(); });
}

// Takes the registered queries one after another without regard to nesting, in a single batch, so
// the text is not renewed for each datasource.
void DaderEngine::RefreshDatasourcesMetadata()
{
  BeginUpdate();
  TryFinally(
      [&] {
        const std::vector<TvxSubDader*> queries = FSubQueries;
        for (TvxSubDader* query : queries)
          for (TvxUnionSubDader* member : query->UnionSubQueries())
            for (TvxDatasource* datasource : member->GetDatasources())
              RefreshDatasourceMetadata(datasource);
      },
      [&] { EndUpdate(); });
}

// ---- Partial loading -------------------------------------------------------------------

void DaderEngine::DoPartialMetadataLoading()
{
  const QString tag = QStringLiteral("DoPartialMetadataLoding: ");
  FLog.Info(tag + QStringLiteral("start"));
  // Asking for the statistics builds the result tree when it is missing, so the references looked
  // at here belong to the current query.
  TvxStatisticsDatabaseObjectsList& used = GetDaderStatistics()->UsedDatabaseObjects();
  if (used.GetCount() == 0) {
    FLog.Debug(QStringLiteral("\t") + tag + QStringLiteral("query does not reference any object"));
    return;
  }
  TvxMetadataFilter filter;
  for (int i = 0; i < used.GetCount(); ++i) {
    TvxStatisticsDatabaseObject* object = used.GetItems(i);
    // An object that already has its metadata needs no loading; only the unresolved names become
    // filter items. Just the object mask is set, without regard to case, so one name may bring in
    // several objects.
    if (object->MetadataObject())
      continue;
    FLog.Debug(QStringLiteral("\t") + tag + QStringLiteral("unresolved reference to ") +
               object->ObjectName() + QStringLiteral(" found"));
    TvxMetadataFilterItem* item = filter.Add();
    item->SetObjectMask(object->ObjectName());
    item->SetObjectMaskCaseSensitive(false);
  }
  if (filter.Count() > 0) {
    FLog.Debug(QStringLiteral("\t") + tag + QStringLiteral("total ") + QString::number(filter.Count()) +
               QStringLiteral(" unresolved references found"));
    // The result goes into a temporary container first, so that objects the engine already holds
    // are not replaced by the load.
    TvxMetadataContainer loaded(FSQLContext.get());
    FLog.Debug(QStringLiteral("\t") + tag + QStringLiteral("loading metadata"));
    loaded.LoadMetadataByFilter(&filter, nullptr);
    // The defaults are taken over only where the engine's container has none; a default database
    // or schema set earlier wins over the loaded one.
    if (loaded.DefaultDatabaseName()->GetCount() > 0 &&
        FMetadataContainer->DefaultDatabaseName()->GetCount() == 0) {
      FLog.Debug(QStringLiteral("\t") + tag + QStringLiteral("loading default database name"));
      FMetadataContainer->SetDefaultDatabaseName(loaded.DefaultDatabaseName());
    }
    if (loaded.DefaultSchemaNames()->GetCount() > 0 &&
        FMetadataContainer->DefaultSchemaNames()->GetCount() == 0) {
      FLog.Debug(QStringLiteral("\t") + tag + QStringLiteral("loading default schema names"));
      FMetadataContainer->SetDefaultSchemaNames(loaded.DefaultSchemaNames());
    }
    if (loaded.Count() > 0) {
      FLog.Debug(QStringLiteral("\t") + tag + QStringLiteral("loaded ") + QString::number(loaded.Count()) +
                 QStringLiteral(" suitable objects"));
      int added = 0;
      for (int i = 0; i < loaded.Count(); ++i) {
        TvxMetadataObject* object = loaded.Items(i);
        // Objects already known by their full name are skipped. If three are loaded and one of
        // them is known, two are added and added ends at 2; if all three are known it stays 0 and
        // the re-binding is spared.
        if (FMetadataContainer->FindObjectByFullName(object->FullName()))
          continue;
        // The temporary container keeps its objects and dies with this block, so the engine's
        // container gets a clone of its own. The cast relies on the clone of an object being an
        // object too.
        std::unique_ptr<TvxMetadataBase> copy = object->Clone(FMetadataContainer.get(), FSQLContext.get());
        FMetadataContainer->Add(
            std::unique_ptr<TvxMetadataObject>(static_cast<TvxMetadataObject*>(copy.release())));
        ++added;
      }
      FLog.Debug(QStringLiteral("\t") + tag + QStringLiteral("re-fixup loaded query"));
      if (added > 0)
        RefreshDatasourcesMetadata();
    }
  }
  FLog.Info(tag + QStringLiteral("end"));
}

// ---- Hooks of the designer controls ---------------------------------------------------------

namespace {
TvxUnionSubDader* UnionSubDaderOf(TvxDatasource* datasource)
{
  return datasource ? datasource->UnionSubDader() : nullptr;
}
} // namespace

// Without a handler, an active query or an active union sub-query the drop is refused. With a
// handler it is accepted unless the handler sets accept to false.
bool DaderEngine::DragOver2(TObject* source, QPoint pos)
{
  TvxUnionSubDader* target = FActiveSubDader ? FActiveSubDader->ActiveUnionSubDader() : nullptr;
  if (!OnDragOver || !target)
    return false;
  bool accept = true;
  OnDragOver(target, source, pos, accept);
  return accept;
}

void DaderEngine::DragDrop2(TObject* source, QPoint pos)
{
  if (TvxUnionSubDader* target = FActiveSubDader ? FActiveSubDader->ActiveUnionSubDader() : nullptr;
      OnDragDrop && target)
    OnDragDrop(target, source, pos);
}

// The field is added unless a handler objects: allow starts as true, so a handler that leaves it
// alone agrees. The removing hook works the same way.
bool DaderEngine::DoDatasourceFieldAdding(TvxDatasource* datasource, TvxMetadataField* field)
{
  bool allow = true;
  if (OnDatasourceFieldAdding)
    OnDatasourceFieldAdding(this, UnionSubDaderOf(datasource), datasource, field, allow);
  return allow;
}

void DaderEngine::DoDatasourceFieldAdded(TvxDatasource* datasource, TvxMetadataField* field,
                                         TvxSelectItem* selectItem)
{
  if (OnDatasourceFieldAdded)
    OnDatasourceFieldAdded(this, UnionSubDaderOf(datasource), datasource, field, selectItem);
}

bool DaderEngine::DoDatasourceFieldRemoving(TvxDatasource* datasource, TvxMetadataField* field)
{
  bool allow = true;
  if (OnDatasourceFieldRemoving)
    OnDatasourceFieldRemoving(this, UnionSubDaderOf(datasource), datasource, field, allow);
  return allow;
}

void DaderEngine::DoDatasourceFieldRemoved(TvxDatasource* datasource, TvxMetadataField* field)
{
  if (OnDatasourceFieldRemoved)
    OnDatasourceFieldRemoved(this, UnionSubDaderOf(datasource), datasource, field);
}

// Called by RefreshDatasourceMetadata at each re-binding, so a handler's changes to the list are
// made again after every load. A datasource without a list is not reported.
void DaderEngine::DoCustomizeDatasourceFieldsList(TvxDatasource* datasource,
                                                  TvxMetadataFieldsList* fieldsList)
{
  if (OnCustomizeDatasourceFieldsList && fieldsList)
    OnCustomizeDatasourceFieldsList(this, datasource, fieldsList);
}

void DaderEngine::DoGetTabHeaderText(TvxSubDader* subDader, QString& caption)
{
  if (OnGetTabHeaderText)
    OnGetTabHeaderText(this, subDader, caption);
}

void DaderEngine::DoLayoutChanged()
{
  if (OnLayoutChanged)
    OnLayoutChanged(this);
}

void DaderEngine::SelectListColumnWidthsChanged(IvxSelectListControl* grid)
{
  if (OnSelectListColumnWidthsChanged)
    OnSelectListColumnWidthsChanged(grid);
}

// ---- Names of the container's objects ----------------------------------------------------

namespace {

// Collects the visible objects of one class whose system flag equals the argument: false gives the
// user's objects alone, true the system ones alone, never both. A null container gives an empty
// list through the loop condition. Each line carries a clone of the name, not a pointer into the
// container.
template <class T>
std::vector<TvxMetadataNameLine> MetadataNames(const TvxMetadataContainer* container, bool system)
{
  std::vector<TvxMetadataNameLine> lines;
  for (int i = 0; container && i < container->Count(); ++i) {
    TvxMetadataObject* object = container->Items(i);
    if (IsMetadataClass<T>(object) && object->Visible() && object->System() == system)
      lines.push_back(
          {object->FullNameStrNotQuoted(), CloneNode(object->FullName(), object->FullName()->Context())});
  }
  return lines;
}

} // namespace

std::vector<TvxMetadataNameLine> DaderEngine::GetTableNames(bool system) const
{
  return MetadataNames<TvxMetadataTable>(MetadataContainer(), system);
}

std::vector<TvxMetadataNameLine> DaderEngine::GetViewNames(bool system) const
{
  return MetadataNames<TvxMetadataView>(MetadataContainer(), system);
}

std::vector<TvxMetadataNameLine> DaderEngine::GetProcedureNames(bool system) const
{
  return MetadataNames<TvxMetadataProcedure>(MetadataContainer(), system);
}

std::vector<TvxMetadataNameLine> DaderEngine::GetSynonymNames(bool system) const
{
  return MetadataNames<TvxMetadataSynonym>(MetadataContainer(), system);
}

// A null name is answered with false before the container is asked; the view and procedure tests
// do the same.
bool DaderEngine::IsNameOfTable(const TSQLQualifiedName* name) const
{
  return name && MetadataContainer()->FindTableByFullName(name);
}

bool DaderEngine::IsNameOfView(const TSQLQualifiedName* name) const
{
  return name && MetadataContainer()->FindViewByFullName(name);
}

bool DaderEngine::IsNameOfProcedure(const TSQLQualifiedName* name) const
{
  return name && MetadataContainer()->FindProcedureByFullName(name);
}

// The list is cleared before the offline test, so a caller who passes a filled list gets an empty
// one back when the server is not asked.
void DaderEngine::GetDatabasesList(TSQLQualifiedNamesList* list)
{
  list->Clear();
  // Offline means the server is not asked, whichever list the caller wants.
  if (WorkOffline() || !MetadataProvider())
    return;
  SQLContext()->GetDatabasesList(MetadataProvider()->Connection(), list);
}

// The same list as plain strings; it is empty when the engine works offline or has no metadata
// provider.
QStringList DaderEngine::GetDatabasesList()
{
  TSQLQualifiedNamesList list(SQLContext());
  GetDatabasesList(&list);
  QStringList names;
  for (int i = 0; i < list.Count(); ++i)
    names << list.GetItems(i)->GetQualifiedName();
  return names;
}

} // namespace vx
