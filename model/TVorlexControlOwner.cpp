#include "model/TVorlexControlOwner.h"

#include "core/ast/TastCloneSession.h"
#include "core/base/VxScopeGuard.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/log/TvxLogHelper.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "model/IvxUserInteraction.h"
#include "model/TvxDatasource.h"
#include "model/TvxPopupMenu.h"
#include "model/TvxPrepareAndFixupVisitor.h"
#include "model/TvxSubDader.h"
#include "model/TvxSubSelectStatementProxy.h"
#include "model/engine/DaderEngine.h"

#include <algorithm>
#include <atomic>

namespace vx {

namespace {
thread_local std::uint64_t tBeginUpdateInternalCount = 0;
// Set while objects move between two update trees: every batch raises its tree.
thread_local int tRaiseEveryBatch = 0;
// Moves on whenever objects other than the one that moves may get another update root.
thread_local std::uint64_t tRootEpoch = 1;
thread_local std::uint64_t tUpdateChainSteps = 0;
thread_local std::uint64_t tGatherContextEntries = 0;
std::atomic<std::uint64_t> gResultASTStamps{0};
} // namespace

void TVorlexControlOwner::NoteDerivedStateBuilt()
{
  UnsettleReport();
}

TVorlexControlOwner::TVorlexControlOwner(TVorlexControlOwner* owner, TVorlexControlOwner* updateParent,
                                         DaderEngine* component)
    : FOwnerObject(owner), FComponent(component)
{
  if (FOwnerObject)
    FOwnerObject->RegisterChild(this);
  FSQLContext = component ? component->SQLContext() : nullptr;
  SetUpdateParent(updateParent);
}

TVorlexControlOwner::~TVorlexControlOwner()
{
  BeforeDestruction();
  FSQLContext = nullptr;
}

void TVorlexControlOwner::Free()
{
  BeforeDestruction();
  delete this;
}

void TVorlexControlOwner::BeforeDestruction()
{
  if (FDestructionDone)
    return;
  FDestructionDone = true;
  FDestroying = true;
  DoDestroying();
  FOnDestroying.Fire(this);
  if (FControlsCreated)
    DestroyControl();
  // Each child leaves this list as it goes.
  while (!FChildren.empty())
    FChildren.back()->Free();
  SetUpdateParent(nullptr);
  // An update child owned elsewhere may outlive this object: it is left without an update
  // parent rather than with a pointer to freed memory, and becomes a root.
  UnsettleReport();
  if (!FUpdateChildren.empty())
    ++tRootEpoch;
  for (TVorlexControlOwner* child : FUpdateChildren)
    child->FUpdateParent = nullptr;
  FUpdateChildren.clear();
  ++FUpdateScanVersion;
  FResultAST.reset();
  if (FOwnerObject) {
    FOwnerObject->UnregisterChild(this);
    FOwnerObject = nullptr;
  }
}

TvxLogHelper& TVorlexControlOwner::GetLog() const
{
  return FComponent->Log();
}

// ---- Ownership and update trees ----------------------------------------------------------

void TVorlexControlOwner::RegisterChild(TVorlexControlOwner* child)
{
  FChildren.push_back(child);
}

namespace {
// Children leave mostly from the end (freed last first), so the search starts there.
template <class List, class Item> void EraseFromBack(List& list, Item* item, unsigned* version = nullptr)
{
  const auto it = std::find(list.rbegin(), list.rend(), item);
  if (it == list.rend())
    return;
  list.erase(std::next(it).base());
  if (version)
    ++*version;
}
} // namespace

void TVorlexControlOwner::UnregisterChild(TVorlexControlOwner* child)
{
  EraseFromBack(FChildren, child);
}

void TVorlexControlOwner::RegisterUpdateChild(TVorlexControlOwner* child)
{
  if (std::find(FUpdateChildren.rbegin(), FUpdateChildren.rend(), child) == FUpdateChildren.rend())
    AppendUpdateChild(child);
}

void TVorlexControlOwner::AppendUpdateChild(TVorlexControlOwner* child)
{
  FUpdateChildren.push_back(child);
  ++FUpdateScanVersion;
}

void TVorlexControlOwner::UnregisterUpdateChild(TVorlexControlOwner* child)
{
  EraseFromBack(FUpdateChildren, child, &FUpdateScanVersion);
}

void TVorlexControlOwner::SetUpdateParent(TVorlexControlOwner* parent)
{
  if (parent == FUpdateParent)
    return;
  TVorlexControlOwner* const old = FUpdateParent;
  if (old)
    old->UnregisterUpdateChild(this);
  // Levels are compared across two trees: each root raises its tree by the batches it
  // only counted, and the batches that move are raised, not counted, in the new tree.
  const bool joinsOtherTree =
      parent && (old ? old->UpdateRoot() != parent->UpdateRoot() : FUpdatingDepth > 0 || HasOpenBatches());
  if (joinsOtherTree) {
    ExpandNestedBatches();
    if (old)
      old->UpdateRoot()->ExpandNestedBatches();
    parent->UpdateRoot()->ExpandNestedBatches();
    ++tRaiseEveryBatch;
  }
  ScopeExit counted([joinsOtherTree] {
    if (joinsOtherTree)
      --tRaiseEveryBatch;
  });
  // The batches opened at this object and below it move from the old chain to the new one.
  if (HasOpenBatches()) {
    const int batches = CountOpenBatches();
    if (parent)
      ActivateChain(parent);
    if (old)
      DeactivateChain(old);
    for (int i = 0; i < batches; ++i) {
      if (parent)
        BeginRootBatch(parent->UpdateRoot());
      if (old)
        EndRootBatch(old->UpdateRoot());
    }
  }
  // A new object joins the running batch of its parent; a leaving one comes down to
  // the level of the tree it leaves (which may deliver its reports).
  if (parent)
    while (parent->FUpdateLevel > FUpdatingDepth)
      BeginUpdateInternal();
  if (old)
    while (FUpdatingDepth > old->FUpdateLevel)
      EndUpdateInternal();
  // A new chain above: reports of this object and of the objects below walk it again,
  // and their roots are looked up again when the root changes.
  UnsettleReport();
  if (!FUpdateChildren.empty() && UpdateRoot() != (parent ? parent->UpdateRoot() : this))
    ++tRootEpoch;
  FRootEpoch = 0;
  FUpdateParent = parent;
  // It left the update children of every other object: no search for a duplicate.
  if (parent)
    parent->AppendUpdateChild(this);
}

// ---- Batches -----------------------------------------------------------------------------

void TVorlexControlOwner::BeginUpdate()
{
  if (FUpdateCount++ == 0)
    BeginUpdateParent();
}

void TVorlexControlOwner::EndUpdate()
{
  if (FUpdateCount-- == 1)
    EndUpdateParent();
}

// A batch opened while the root's batch runs and no end is under way changes no
// delivery: every object of the tree stands at the root's level and delivers only when
// the last batch closes. The root counts such batches instead of raising the level of
// every object again, so a batch costs its parents once, not once per child. The objects
// between count only whether something below them has a batch, so that a batch walks up
// only to the first of them that had one; the root is found through cached pointers.
void TVorlexControlOwner::BeginUpdateParent()
{
  if (FOpenBatches++ == 0 && FActiveChildren == 0)
    ActivateChain(FUpdateParent);
  BeginRootBatch(UpdateRoot());
}

void TVorlexControlOwner::EndUpdateParent()
{
  if (--FOpenBatches == 0 && FActiveChildren == 0)
    DeactivateChain(FUpdateParent);
  EndRootBatch(UpdateRoot());
}

void TVorlexControlOwner::ActivateChain(TVorlexControlOwner* parent)
{
  for (TVorlexControlOwner* p = parent; p; p = p->FUpdateParent) {
    ++tUpdateChainSteps;
    const bool had = p->HasOpenBatches();
    ++p->FActiveChildren;
    if (had)
      break;
  }
}

void TVorlexControlOwner::DeactivateChain(TVorlexControlOwner* parent)
{
  for (TVorlexControlOwner* p = parent; p; p = p->FUpdateParent) {
    ++tUpdateChainSteps;
    --p->FActiveChildren;
    if (p->HasOpenBatches())
      break;
  }
}

int TVorlexControlOwner::CountOpenBatches() const
{
  int count = 0;
  std::vector<const TVorlexControlOwner*> pending{this};
  while (!pending.empty()) {
    const TVorlexControlOwner* object = pending.back();
    pending.pop_back();
    count += object->FOpenBatches;
    if (object->FActiveChildren > 0)
      for (const TVorlexControlOwner* child : object->FUpdateChildren)
        if (child->HasOpenBatches())
          pending.push_back(child);
  }
  return count;
}

void TVorlexControlOwner::BeginRootBatch(TVorlexControlOwner* root)
{
  if (root->FUpdatingDepth > 0 && root->FEndingDepth == 0 && tRaiseEveryBatch == 0)
    ++root->FNestedBatches;
  else
    root->BeginUpdateInternal();
}

void TVorlexControlOwner::EndRootBatch(TVorlexControlOwner* root)
{
  if (root->FNestedBatches > 0)
    --root->FNestedBatches;
  else
    root->EndUpdateInternal();
}

void TVorlexControlOwner::BeginUpdateInternal()
{
  ++tBeginUpdateInternalCount;
  ++FUpdatingDepth;
  ++FUpdateLevel;
  ++FUpdateScanVersion;
  for (size_t i = 0; i < FUpdateChildren.size(); ++i)
    FUpdateChildren[i]->BeginUpdateInternal();
}

void TVorlexControlOwner::ExpandNestedBatches()
{
  for (; FNestedBatches > 0; --FNestedBatches)
    BeginUpdateInternal();
}

// The walk stops at the first object whose cached root is still valid, and every object
// it passed caches the root found.
TVorlexControlOwner* TVorlexControlOwner::UpdateRoot()
{
  const std::uint64_t epoch = tRootEpoch;
  TVorlexControlOwner* top = this;
  while (top->FRootEpoch != epoch && top->FUpdateParent) {
    ++tUpdateChainSteps;
    top = top->FUpdateParent;
  }
  TVorlexControlOwner* const root = top->FRootEpoch == epoch ? top->FRootCache : top;
  for (TVorlexControlOwner* object = this;; object = object->FUpdateParent) {
    object->FRootCache = root;
    object->FRootEpoch = epoch;
    if (object == top)
      break;
  }
  return root;
}

std::uint64_t TVorlexControlOwner::BeginUpdateInternalCount()
{
  return tBeginUpdateInternalCount;
}

std::uint64_t TVorlexControlOwner::UpdateChainStepCount()
{
  return tUpdateChainSteps;
}

void TVorlexControlOwner::EndUpdateInternal()
{
  // Children deliver first, the last registered first. Deliveries may create and free
  // objects: a child still at this object's level has not ended yet, whatever its
  // place. The list is scanned again from the end when it or the children's levels may
  // have changed (a nested batch raises every level), else from where the last scan
  // stopped: the children behind it have ended. Every level is lowered
  // also when a delivery raises; the first error is passed on at the end.
  ++FEndingDepth;
  ScopeExit ended([this] { --FEndingDepth; });
  std::exception_ptr error;
  size_t scanEnd = FUpdateChildren.size();
  unsigned version = FUpdateScanVersion;
  for (;;) {
    if (version != FUpdateScanVersion) {
      version = FUpdateScanVersion;
      scanEnd = FUpdateChildren.size();
    }
    TVorlexControlOwner* next = nullptr;
    while (scanEnd > 0)
      if (FUpdateChildren[--scanEnd]->FUpdateLevel >= FUpdateLevel) {
        next = FUpdateChildren[scanEnd];
        break;
      }
    if (!next)
      break;
    try {
      next->EndUpdateInternal();
    } catch (...) {
      if (!error)
        error = std::current_exception();
    }
  }
  --FUpdateLevel;
  if (FUpdatingDepth == 1 && !error) {
    try {
      RunDelivery();
    } catch (...) {
      error = std::current_exception();
    }
  }
  if (--FUpdatingDepth == 0)
    UnsettleReport();
  if (error)
    std::rethrow_exception(error);
}

void TVorlexControlOwner::RunDelivery()
{
  // A report made by these steps on this object runs them again.
  while (FSQLUpdatePending) {
    TryFinally([&] { DoSQLUpdated(); },
               [&] {
                 FSQLUpdatePending = false;
                 UnsettleReport();
               });
    DestroyCachedResultASTs();
    DoSQLChanged();
    DoAfterUpdated();
    FOnUpdated.Fire(this);
  }
}

void TVorlexControlOwner::NotifySQLUpdated()
{
  // Reported already, with nothing built, delivered or moved since here or above: every
  // object up the chain is still pending, without a cached tree. Reports of a level deep
  // down stop at the first settled object instead of walking every level above again.
  if (FReportSettled && FSQLUpdatePending && IsUpdating())
    return;
  const bool opened = !IsUpdating();
  if (opened)
    BeginUpdate();
  TryFinally(
      [&] {
        const unsigned generation = FReportGeneration;
        FSQLUpdatePending = true;
        DestroyCachedResultASTs();
        DoSQLChanged();
        if (FUpdateParent) {
          ++tUpdateChainSteps;
          FUpdateParent->NotifySQLUpdated();
        }
        if (generation == FReportGeneration && FSQLUpdatePending && IsUpdating() &&
            (!FUpdateParent || FUpdateParent->FReportSettled))
          MarkReportSettled();
      },
      [&] {
        if (opened)
          EndUpdate();
      });
}

void TVorlexControlOwner::MarkReportSettled()
{
  if (FReportSettled)
    return;
  FReportSettled = true;
  if (TVorlexControlOwner* parent = FUpdateParent) {
    FSettledIn = parent;
    FSettledPrev = nullptr;
    FSettledNext = parent->FSettledChildren;
    if (FSettledNext)
      FSettledNext->FSettledPrev = this;
    parent->FSettledChildren = this;
  }
}

void TVorlexControlOwner::UnsettleReport()
{
  ++FReportGeneration;
  if (!FReportSettled && !FSettledChildren)
    return;
  if (TVorlexControlOwner* parent = FSettledIn) {
    (FSettledPrev ? FSettledPrev->FSettledNext : parent->FSettledChildren) = FSettledNext;
    if (FSettledNext)
      FSettledNext->FSettledPrev = FSettledPrev;
    FSettledIn = FSettledPrev = FSettledNext = nullptr;
  }
  // The settled objects below rely on this one: they go too, each once.
  std::vector<TVorlexControlOwner*> pending{this};
  while (!pending.empty()) {
    TVorlexControlOwner* object = pending.back();
    pending.pop_back();
    object->FReportSettled = false;
    ++object->FReportGeneration;
    while (TVorlexControlOwner* child = object->FSettledChildren) {
      object->FSettledChildren = child->FSettledNext;
      child->FSettledIn = child->FSettledPrev = child->FSettledNext = nullptr;
      pending.push_back(child);
    }
  }
}

void TVorlexControlOwner::NotifySQLUpdatedRecursive()
{
  const bool opened = !IsUpdating();
  if (opened)
    BeginUpdate();
  TryFinally(
      [&] {
        FSQLUpdatePending = true;
        DestroyCachedResultASTs();
        DoSQLChanged();
        for (size_t i = 0; i < FUpdateChildren.size(); ++i)
          FUpdateChildren[i]->NotifySQLUpdatedRecursive();
        if (FUpdateParent)
          FUpdateParent->NotifySQLUpdated();
      },
      [&] {
        if (opened)
          EndUpdate();
      });
}

void TVorlexControlOwner::DoAfterUpdated()
{
  if (FOwnerObject)
    FOwnerObject->NotifySQLUpdated();
}

// ---- Result syntax tree ------------------------------------------------------------------

TastNode* TVorlexControlOwner::GetResultASTInternal()
{
  if (!FResultAST) {
    // The trees of the sub-queries in it stay in their own caches (TvxSubDaderReference).
    TvxKeepSubDaderReferences keep(true);
    // Built inside a copy (of a tree that refers to this one), it is no part of that
    // copy: references of the copy would move onto the cached tree.
    TastCloneSessionPause outsideCopy;
    FResultAST = CreateResultAST();
    FResultASTStamp = gResultASTStamps.fetch_add(1, std::memory_order_relaxed) + 1;
    NoteDerivedStateBuilt();
  }
  return FResultAST.get();
}

std::unique_ptr<TastNode> TVorlexControlOwner::GetResultAST()
{
  TastNode* tree = GetResultASTInternal();
  // A tree for the caller holds together: the names of a sub-query bound to the model's
  // FROM nodes around it move onto the copies of those nodes in the tree.
  TastCloneFollowModelObjects follow(!TvxKeepSubDaderReferences::Active());
  return CloneNode(tree, FSQLContext);
}

std::unique_ptr<TastNode> TVorlexControlOwner::TakeResultAST()
{
  if (FResultAST)
    return CloneNode(FResultAST.get(), FSQLContext);
  return CreateResultAST();
}

QString TVorlexControlOwner::GetResultSQL(TSQLVavezar* vavezar)
{
  TastNode* tree = GetResultASTInternal();
  if (!tree)
    return QString();
  return tree->SimpleSQL(vavezar ? vavezar : static_cast<TSQLVavezar*>(FSQLContext->SQLVavezarExpression()));
}

void TVorlexControlOwner::DestroyCachedResultASTs()
{
  FResultAST.reset();
}

// ---- Designer controls -------------------------------------------------------------------

bool TVorlexControlOwner::CanCreateControls() const
{
  return FOwnerObject && FOwnerObject->FControlsCreated;
}

std::unique_ptr<IvxDesignerControl> TVorlexControlOwner::CreateControlInternal(int index)
{
  IvxControlFactory* factory = FComponent ? FComponent->ControlFactory() : nullptr;
  return factory ? factory->CreateControl(*this, index) : nullptr;
}

IvxDesignerControl* TVorlexControlOwner::GetControls(int index) const
{
  return index >= 0 && size_t(index) < FControls.size() ? FControls[size_t(index)].get() : nullptr;
}

void TVorlexControlOwner::CreateControl()
{
  if (FControlsCreated || !FComponent || !FComponent->ControlFactory())
    return;
  FControls.clear();
  FControls.resize(size_t(std::max(0, GetControlsCount())));
  for (size_t i = 0; i < FControls.size(); ++i) {
    FControls[i] = CreateControlInternal(int(i));
    IvxDesignerControl* control = FControls[i].get();
    if (!control)
      continue;
    if (auto* saver = dynamic_cast<IvxStateSaver*>(control))
      saver->RestoreControlStateFromOwner(*this);
    if (auto* visual = dynamic_cast<IvxControl*>(control))
      visual->UpdateControlVisualParams(*this);
    if (FComponent->OnAfterCreateControl)
      FComponent->OnAfterCreateControl(FComponent, this, control);
    if (MakeVisible(int(i)))
      control->SetVisible(true);
  }
  FControlsCreated = true;
  for (size_t i = 0; i < FChildren.size(); ++i)
    FChildren[i]->CreateControl();
}

void TVorlexControlOwner::MarkControlsDestroying()
{
  for (TVorlexControlOwner* child : FChildren)
    child->MarkControlsDestroying();
  for (const auto& control : FControls)
    if (control)
      control->MarkDestroying();
}

void TVorlexControlOwner::DestroyControl()
{
  if (!FControlsCreated)
    return;
  // No control of the subtree may react while the subtree is taken down.
  MarkControlsDestroying();
  for (size_t i = 0; i < FChildren.size(); ++i)
    FChildren[i]->DestroyControl();
  FControlsCreated = false;
  for (auto& control : FControls) {
    if (!control)
      continue;
    if (FComponent->OnBeforeDestroyControl)
      FComponent->OnBeforeDestroyControl(FComponent, this, control.get());
    if (!FDestroying)
      if (auto* saver = dynamic_cast<IvxStateSaver*>(control.get()))
        saver->SaveControlStateToOwner(*this);
    control->SetVisible(false);
    control->Detach();
    FComponent->DestroyInternalControl(std::move(control));
  }
  FControls.clear();
}

void TVorlexControlOwner::DoUpdateContolParams()
{
  if (!FControlsCreated)
    return;
  for (const auto& control : FControls)
    if (auto* visual = dynamic_cast<IvxControl*>(control.get()))
      visual->UpdateControlVisualParams(*this);
  for (size_t i = 0; i < FChildren.size(); ++i)
    FChildren[i]->DoUpdateContolParams();
}

TvxPopupMenu* TVorlexControlOwner::GetPopupMenu(IvxDesignerControl* /*forControl*/)
{
  return nullptr;
}

// ---- Properties dialog -------------------------------------------------------------------

void TVorlexControlOwner::EditProps(TPosition position)
{
  TvxBaseSyntaxProvider* provider = FSQLContext ? FSQLContext->SyntaxProvider() : nullptr;
  if (!provider)
    return;
  bool allow = true;
  if (FComponent->OnBeforePropertiesDialog)
    FComponent->OnBeforePropertiesDialog(FComponent, this, allow);
  if (!allow)
    return;
  const QString formKey = provider->GetEditPropsFormKey(this);
  IvxUserInteraction* interaction = FComponent->UserInteraction();
  if (formKey.isEmpty() || !interaction)
    return;
  BeginUpdate();
  TryFinally(
      [&] {
        if (GetLog().IsActive())
          GetLog().Debug(QStringLiteral("%s(%p).EditProps"), {ClassName(), static_cast<const void*>(this)});
        if (interaction->EditProperties(*this, formKey, position))
          NotifySQLUpdated();
        if (FComponent->OnAfterPropertiesDialog)
          FComponent->OnAfterPropertiesDialog(FComponent, this);
      },
      [&] { EndUpdate(); });
}

// ---- Datasource removal ------------------------------------------------------------------

bool TVorlexControlOwner::NotifyDatasourceDestroying(TvxDatasource* datasource)
{
  BeginUpdate();
  return TryFinally(
      [&] {
        if (NotifyDatasourceDestroyingInternal(datasource))
          return true;
        for (int i = int(FChildren.size()) - 1; i >= 0; --i) {
          if (size_t(i) >= FChildren.size())
            continue;
          TVorlexControlOwner* child = FChildren[size_t(i)];
          if (child->NotifyDatasourceDestroying(datasource)) {
            child->Free();
            NotifySQLUpdated();
          }
        }
        return false;
      },
      [&] { EndUpdate(); });
}

void TVorlexControlOwner::NotifyDatasourceReplaced(TvxDatasource* oldDatasource, TvxDatasource* newDatasource)
{
  BeginUpdate();
  TryFinally(
      [&] {
        NotifyDatasourceReplacedInternal(oldDatasource, newDatasource);
        for (int i = int(FChildren.size()) - 1; i >= 0; --i) {
          if (size_t(i) >= FChildren.size())
            continue;
          TVorlexControlOwner* child = FChildren[size_t(i)];
          if (static_cast<void*>(child) != static_cast<void*>(oldDatasource))
            child->NotifyDatasourceReplaced(oldDatasource, newDatasource);
        }
      },
      [&] { EndUpdate(); });
}

// ---- Sub-query proxies --------------------------------------------------------------------

void TVorlexControlOwner::RegisterSubDaderProxy(TastNodeBase* proxy, const TastNodeBase* rootNode)
{
  FSubDaderProxies.push_back({proxy, rootNode});
}

void TVorlexControlOwner::UnregisterSubDaderProxy(TastNodeBase* proxy)
{
  std::erase_if(FSubDaderProxies, [proxy](const TProxyEntry& e) { return e.Proxy == proxy; });
}

void TVorlexControlOwner::CollectSubqueryProxiesByRootNode(TastNodeList& list, const TastNodeBase* node) const
{
  for (const TProxyEntry& e : FSubDaderProxies)
    if (e.RootNode == node)
      list.push_back(e.Proxy);
}

int TVorlexControlOwner::GetSubqueriesCountByRootNode(const TastNodeBase* node) const
{
  return int(std::count_if(FSubDaderProxies.begin(), FSubDaderProxies.end(),
                           [node](const TProxyEntry& e) { return e.RootNode == node; }));
}

void TVorlexControlOwner::FillQueriesMenuItems(TvxMenuItem* parent, const TastNodeList& proxies)
{
  DaderEngine* engine = Component();
  if (!engine)
    return;
  for (TastNodeBase* node : proxies) {
    auto* proxy = dynamic_cast<TvxSubSelectStatementProxy*>(node);
    if (!proxy)
      continue;
    QString sql;
    if (const std::unique_ptr<TSQLSubSelectStatement> tree = proxy->GenerateASTTree(FSQLContext))
      sql = tree->SimpleSQL(static_cast<TSQLVavezar*>(FSQLContext->SQLVavezarExpression()));
    engine->PopupMenuAddItem(
        parent, ShortenCaption(sql), [this](TvxMenuItem& item) { EditSubquery(item); }, false, false, true,
        proxy);
  }
}

void TVorlexControlOwner::EditSubquery(TvxMenuItem& item)
{
  auto* proxy = dynamic_cast<TvxSubSelectStatementProxy*>(item.TagObject);
  if (DaderEngine* engine = Component(); engine && proxy && proxy->SubDader())
    engine->SetActiveSubquery(proxy->SubDader());
}

void TVorlexControlOwner::LoadSubQueries(TastNodeBase* node, const TastProxyFactory& proxyFactory)
{
  if (!node)
    return;
  TvxSubqueriesLoader loader(this, node, FComponent);
  node->MoveSubDaderInProxyRecursive(&loader, proxyFactory);
}

void TVorlexControlOwner::GatherPrepareAndFixupContext(TastNodeList& cteItems, TastNodeList& fromSources,
                                                       bool includeOwn)
{
  TastNodeList reversed;
  GatherContextUpward(cteItems, &reversed, includeOwn);
  // What the caller gathered before comes after: the outer sources lead.
  tGatherContextEntries += reversed.size() + fromSources.size();
  fromSources.insert(fromSources.begin(), reversed.rbegin(), reversed.rend());
}

void TVorlexControlOwner::BindInContext(TastNodeBase* node, bool includeOwn)
{
  if (!node)
    return;
  TvxPrepareAndFixupVisitor visitor(node->FixupConnection(nullptr));
  visitor.FixupInGatheredContext(node, [this, includeOwn](TastNodeList& ctes, TastNodeList* sources) {
    if (sources)
      GatherPrepareAndFixupContext(ctes, *sources, includeOwn);
    else
      GatherContextUpward(ctes, nullptr, includeOwn);
  });
}

void TVorlexControlOwner::GatherContextUpward(TastNodeList& cteItems, TastNodeList* reversedSources,
                                              bool includeOwn)
{
  if (FOwnerObject)
    FOwnerObject->GatherContextUpward(cteItems, reversedSources, includeOwn);
}

void TVorlexControlOwner::NoteGatheredContextEntries(std::size_t count)
{
  tGatherContextEntries += count;
}

std::uint64_t TVorlexControlOwner::GatherContextEntryCount()
{
  return tGatherContextEntries;
}

void TVorlexControlOwner::CollectVisibleDatasources(std::vector<TvxDatasource*>& list)
{
  TVorlexControlOwner* owner = OwnerObject();
  if (!owner)
    return;
  owner->CollectVisibleDatasources(list);
  if (auto* datasource = dynamic_cast<TvxDatasource*>(owner))
    std::erase(list, datasource);
}

void TVorlexControlOwner::CollectVisibleCte(TastNodeList& list) const
{
  if (TVorlexControlOwner* owner = OwnerObject())
    owner->CollectVisibleCte(list);
}

std::vector<TvxDatasource*> TVorlexControlOwner::GetVisibleDatasources()
{
  std::vector<TvxDatasource*> list;
  CollectVisibleDatasources(list);
  return list;
}

TastNodeList TVorlexControlOwner::GetVisibleCte() const
{
  TastNodeList list;
  CollectVisibleCte(list);
  return list;
}

} // namespace vx
