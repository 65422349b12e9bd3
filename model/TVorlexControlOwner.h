#pragma once

#include "core/ast/TastNode.h"
#include "core/base/TvxEvent.h"
#include "core/base/VxScopeGuard.h"
#include "model/IvxControl.h"
#include "model/VxDesignerTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vx {

class DaderEngine;
class TSQLVavezar;
class TastNode;
class TvxBaseSQLContext;
class TvxDatasource;
class TvxLogHelper;
class TvxMenuItem;
class TvxPopupMenu;

// Base of every object of the query model. It gives each object
//  - an ownership tree: an owner object and owned children, freed with it, last first;
//  - an update tree: changes are reported up a chain of update parents, and the
//    reports of a batch are delivered once, deepest objects first, when the last
//    batch anywhere in the tree of the update root ends;
//  - a cached result syntax tree, built on demand and dropped on every change;
//  - designer controls, made on demand through the engine's control factory (absent
//    when no GUI is attached) and handed back to the engine for deferred freeing.
//
// Free() is the way to destroy an object: its destruction steps call virtual hooks,
// which work only while the object is whole. A plain delete still runs the steps,
// without the overrides; a derived class whose hooks matter on delete calls
// BeforeDestruction() first in its destructor.
//
// Runs on the user-interface thread only.
class TVorlexControlOwner : public TObject {
public:
  TVorlexControlOwner(TVorlexControlOwner* owner, TVorlexControlOwner* updateParent, DaderEngine* component);
  ~TVorlexControlOwner() override;

  void Free();
  // Destruction steps up to the release of the object itself; runs once.
  void BeforeDestruction();
  bool IsAlive() const { return FSQLContext != nullptr; }
  bool IsDestroying() const { return FDestroying; }
  TVorlexControlOwner* CheckIsAlive() { return this; }

  DaderEngine* Component() const { return FComponent; }
  TvxBaseSQLContext* SQLContext() const { return FSQLContext; }
  TvxLogHelper& GetLog() const;

  // ---- Ownership ----
  TVorlexControlOwner* OwnerObject() const { return FOwnerObject; }
  int GetChildCount() const { return int(FChildren.size()); }
  TVorlexControlOwner* GetChild(int index) const { return FChildren.at(size_t(index)); }
  void RegisterChild(TVorlexControlOwner* child);
  // Takes the child out without freeing it.
  void UnregisterChild(TVorlexControlOwner* child);

  // ---- Update tree ----
  TVorlexControlOwner* UpdateParent() const { return FUpdateParent; }
  void SetUpdateParent(TVorlexControlOwner* parent);
  int GetUpdateChildCount() const { return int(FUpdateChildren.size()); }
  TVorlexControlOwner* GetUpdateChild(int index) const { return FUpdateChildren.at(size_t(index)); }
  void RegisterUpdateChild(TVorlexControlOwner* child);
  void UnregisterUpdateChild(TVorlexControlOwner* child);

  // ---- Batches and change reports ----
  // Brackets nest and must pair; the outermost end of the update root delivers.
  void BeginUpdate();
  void EndUpdate();
  bool IsUpdating() const { return FUpdatingDepth > 0; }
  bool GetIsUpdating() const { return IsUpdating(); }
  // A change of this object; delivered at once outside every batch.
  void NotifySQLUpdated();
  // A change of this object and of everything below it in the update tree.
  void NotifySQLUpdatedRecursive();
  bool IsSQLUpdatePending() const { return FSQLUpdatePending; }
  // Fired with the object after each delivered change, and first thing in destruction.
  TvxNotificationEvent& OnUpdated() { return FOnUpdated; }
  TvxNotificationEvent& OnDestroying() { return FOnDestroying; }

  // The propagation steps behind the brackets; not for callers outside the model.
  // BeginUpdateParent opens a batch at this object, EndUpdateParent closes one.
  void BeginUpdateParent();
  void EndUpdateParent();
  void BeginUpdateInternal();
  void EndUpdateInternal();
  // How often BeginUpdateInternal ran on this thread: what a batch costs the tree.
  static std::uint64_t BeginUpdateInternalCount();
  // Steps taken from an object to its update parent by batches, root look-ups and
  // reports on this thread: what the depth of the update tree costs them.
  static std::uint64_t UpdateChainStepCount();

  // ---- Result syntax tree ----
  // A clone of the cached tree that the caller owns; null when the class builds none.
  std::unique_ptr<TastNode> GetResultAST();
  // The cached tree itself, valid until the next change.
  TastNode* GetResultASTInternal();
  // Differs for every cached tree built, on any object: what was read from the
  // cached tree still holds while the stamp stays. 0 before the first.
  std::uint64_t ResultASTStamp() const { return FResultASTStamp; }
  // A result tree that the caller owns: a clone of the cached one, or a new one,
  // not cached, when there is none (saves a copy where a parent builds its own tree).
  std::unique_ptr<TastNode> TakeResultAST();
  TastNode* GetOrGenerateResultAST() { return GetResultASTInternal(); }
  // The cached tree's text through vavezar (the context's expression builder when
  // null); empty without a tree.
  QString GetResultSQL(TSQLVavezar* vavezar = nullptr);
  void DestroyCachedResultASTs();

  // ---- Designer controls ----
  virtual void CreateControl();
  virtual void DestroyControl();
  bool ControlsCreated() const { return FControlsCreated; }
  // The control of that kind, or null.
  IvxDesignerControl* GetControls(int index) const;
  virtual int GetControlsCount() const { return 0; }
  virtual bool CanCreateControls() const;
  // Lets every control of this object and of its children re-read the visual settings.
  void DoUpdateContolParams();
  // The object's menu filled into the shared menu, or null when it has none.
  virtual TvxPopupMenu* GetPopupMenu(IvxDesignerControl* forControl);

  // ---- Properties dialog and menu handlers ----
  virtual void EditProps(TPosition position);
  void EditPropsEvent() { EditProps(poMainFormCenter); }
  void RemoveEvent() { Free(); }

  // ---- Datasource removal ----
  // True when the caller must free this object because it cannot live without datasource.
  bool NotifyDatasourceDestroying(TvxDatasource* datasource);
  void NotifyDatasourceReplaced(TvxDatasource* oldDatasource, TvxDatasource* newDatasource);

  // ---- Sub-query proxies ----
  // The proxies that this object's sub-query loading made, each with the node that was
  // being loaded when it was made (its root node); not owned.
  void RegisterSubDaderProxy(TastNodeBase* proxy, const TastNodeBase* rootNode);
  void UnregisterSubDaderProxy(TastNodeBase* proxy);
  // Appends the proxies whose root node is node, in registration order.
  void CollectSubqueryProxiesByRootNode(TastNodeList& list, const TastNodeBase* node) const;
  int GetSubqueriesCountByRootNode(const TastNodeBase* node) const;
  // One menu entry per proxy of the list, in order, under parent (the top level when
  // null): the proxy's query as SQL, shortened; choosing it makes that query the active one.
  void FillQueriesMenuItems(TvxMenuItem* parent, const TastNodeList& proxies);
  // The menu handler of those entries: the item carries its proxy.
  void EditSubquery(TvxMenuItem& item);
  // Replaces every sub-select statement below node by a proxy that the factory makes;
  // the factory receives a TvxSubqueriesLoader as the owner.
  virtual void LoadSubQueries(TastNodeBase* node, const TastProxyFactory& proxyFactory);

  // ---- Name-binding context ----
  // The WITH items and FROM sources that a tree placed at this object may refer to;
  // includeOwn false leaves out what the object itself contributes.
  void GatherPrepareAndFixupContext(TastNodeList& cteItems, TastNodeList& fromSources, bool includeOwn);
  // Binds the names of node, a tree placed at this object. The context is gathered
  // only if a name is not found inside node, so that binding every level of a deep
  // nesting does not walk every level above each one.
  void BindInContext(TastNodeBase* node, bool includeOwn);
  // The walk behind it: each object appends its WITH items, and its FROM sources last
  // first, so that no level shifts what the levels below gathered; the sources are put
  // in order once at the end. With reversedSources null, the WITH items alone.
  virtual void GatherContextUpward(TastNodeList& cteItems, TastNodeList* reversedSources, bool includeOwn);
  // Entries written or shifted into the gathered source lists on this thread: what the
  // depth of the nesting costs the gathering.
  static std::uint64_t GatherContextEntryCount();
  // The datasources whose columns an expression placed at this object may use, the
  // nearest first. The base asks the owner object and leaves out the owner itself when
  // that is a datasource (the derived table a query stands in cannot see its own columns).
  virtual void CollectVisibleDatasources(std::vector<TvxDatasource*>& list);
  // The WITH items a tree placed at this object may refer to, those of outer queries first.
  virtual void CollectVisibleCte(TastNodeList& list) const;
  std::vector<TvxDatasource*> GetVisibleDatasources();
  TastNodeList GetVisibleCte() const;

protected:
  // Counts entries a level appends while gathering the name-binding context.
  static void NoteGatheredContextEntries(std::size_t count);
  virtual std::unique_ptr<TastNode> CreateResultAST() { return nullptr; }
  // First step of destruction, before OnDestroying fires and before the children go,
  // while the object is whole.
  virtual void DoDestroying() {}
  // Asks the engine's control factory; null without one.
  virtual std::unique_ptr<IvxDesignerControl> CreateControlInternal(int index);
  virtual bool MakeVisible(int /*index*/) { return true; }
  // Hooks of a delivery: DoSQLUpdated first, DoAfterUpdated after the cache is dropped.
  virtual void DoSQLUpdated() {}
  // A change of this object, or of one below it in the update tree, was reported or is
  // being delivered: what the object derives from its result tree besides the cached
  // tree goes too.
  virtual void DoSQLChanged() {}
  // To be called when something of this object that DoSQLChanged drops was built again.
  void NoteDerivedStateBuilt();
  // Reports a change to the owner object.
  virtual void DoAfterUpdated();
  virtual bool NotifyDatasourceDestroyingInternal(TvxDatasource* /*datasource*/) { return false; }
  virtual void NotifyDatasourceReplacedInternal(TvxDatasource* /*oldDatasource*/,
                                                TvxDatasource* /*newDatasource*/)
  {
  }

private:
  void MarkControlsDestroying();
  void RunDelivery();
  void AppendUpdateChild(TVorlexControlOwner* child);
  // On a root: its counted batches become raised levels of the whole tree.
  void ExpandNestedBatches();
  TVorlexControlOwner* UpdateRoot();
  bool HasOpenBatches() const { return FOpenBatches + FActiveChildren > 0; }
  // The batches open at this object and at the objects below it.
  int CountOpenBatches() const;
  static void ActivateChain(TVorlexControlOwner* parent);
  static void DeactivateChain(TVorlexControlOwner* parent);
  static void BeginRootBatch(TVorlexControlOwner* root);
  static void EndRootBatch(TVorlexControlOwner* root);
  // This object's report stands again for every object above it (see NotifySQLUpdated).
  void MarkReportSettled();
  // A report of this object, and of every object below it, has to walk up again.
  void UnsettleReport();

  TvxBaseSQLContext* FSQLContext = nullptr;
  TVorlexControlOwner* FOwnerObject = nullptr;
  std::vector<TVorlexControlOwner*> FChildren; // owned
  DaderEngine* FComponent = nullptr;
  TvxNotificationEvent FOnDestroying;
  struct TProxyEntry {
    TastNodeBase* Proxy;
    const TastNodeBase* RootNode;
  };
  std::vector<TProxyEntry> FSubDaderProxies;
  std::unique_ptr<TastNode> FResultAST;
  std::uint64_t FResultASTStamp = 0;
  bool FControlsCreated = false;
  std::vector<std::unique_ptr<IvxDesignerControl>> FControls;
  TVorlexControlOwner* FUpdateParent = nullptr;
  int FUpdateCount = 0;
  std::vector<TVorlexControlOwner*> FUpdateChildren;
  // Changes when children join or leave or their levels are raised.
  unsigned FUpdateScanVersion = 0;
  // Batches opened at this object (by BeginUpdate), and update children with open
  // batches at or below them: a batch walks up only to the first object that had some.
  int FOpenBatches = 0;
  int FActiveChildren = 0;
  // The update root, valid while FRootEpoch equals the thread's root epoch.
  TVorlexControlOwner* FRootCache = nullptr;
  std::uint64_t FRootEpoch = 0;
  int FUpdateLevel = 0;
  int FUpdatingDepth = 0;
  // On the update root: batches opened inside its running batch, counted here alone.
  int FNestedBatches = 0;
  // EndUpdateInternal calls running on this object.
  int FEndingDepth = 0;
  bool FSQLUpdatePending = false;
  // Settled: this object and every one above it are pending, in a batch, and hold nothing
  // that a report drops, so a report stops here. A settled object's parent is settled;
  // the settled update children are linked in a list to be unsettled with it.
  bool FReportSettled = false;
  // Moves on whenever this object stops being settled.
  unsigned FReportGeneration = 0;
  TVorlexControlOwner* FSettledIn = nullptr;
  TVorlexControlOwner* FSettledPrev = nullptr;
  TVorlexControlOwner* FSettledNext = nullptr;
  TVorlexControlOwner* FSettledChildren = nullptr;
  TvxNotificationEvent FOnUpdated;
  bool FDestroying = false;
  bool FDestructionDone = false;
};

// What a sub-query proxy is made with while a model object loads a syntax tree: the
// object, the node being loaded and the component.
class TvxSubqueriesLoader : public TObject {
public:
  TvxSubqueriesLoader(TVorlexControlOwner* owner, TastNodeBase* rootNode, DaderEngine* component)
      : FOwner(owner), FRootNode(rootNode), FComponent(component)
  {
  }
  TVorlexControlOwner* Owner() const { return FOwner; }
  TastNodeBase* RootNode() const { return FRootNode; }
  DaderEngine* Component() const { return FComponent; }

private:
  TVorlexControlOwner* FOwner;
  TastNodeBase* FRootNode;
  DaderEngine* FComponent;
};

// Runs body inside a batch of object; the batch ends also when body raises.
template <class Body> decltype(auto) WithBatch(TVorlexControlOwner* object, Body&& body)
{
  object->BeginUpdate();
  return TryFinally(std::forward<Body>(body), [&] { object->EndUpdate(); });
}

// Frees a model object held outside the ownership tree (the root query).
struct TVorlexControlOwnerDeleter {
  void operator()(TVorlexControlOwner* object) const { object->Free(); }
};
template <class T> using TVorlexControlOwnerPtr = std::unique_ptr<T, TVorlexControlOwnerDeleter>;

} // namespace vx
