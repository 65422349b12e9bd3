#include "core/ast/TastNode.h"

#include "core/ast/TastCloneSession.h"

#include "core/ast/TastNodeMemory.h"

#include "core/ast/TvxExtenderRegistry.h"
#include "core/ast/TvxStats.h"
#include "core/base/VxException.h"
#include "core/base/VxScopeGuard.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "core/providers/TvxBaseSyntaxProvider.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace vx {

// ---- class references ---------------------------------------------------------------

TastNodeBase* TastNodeClass::CreateInstance(TvxBaseSQLContext* context) const
{
  if (!Factory)
    throw EInvalidOperation(
        QStringLiteral("Cannot create an instance of the abstract class %1").arg(ClassName()));
  std::unique_ptr<TastNodeBase> node(Factory(context));
  node->SealChildSlots();
  node->AfterConstruction();
  return node.release();
}

int TastNodeClass::AssignId() const
{
  static std::atomic<int> last{0};
  int id = 0;
  const int fresh = last.fetch_add(1, std::memory_order_relaxed) + 1;
  // Another thread may have numbered the class meanwhile: its number stays.
  if (FId.compare_exchange_strong(id, fresh, std::memory_order_relaxed))
    return fresh;
  return id;
}

constinit const TastNodeClass TastNodeBase::ClassReference{"TastNodeBase", nullptr, nullptr,
                                                           sizeof(TastNodeBase), 0};

namespace {
std::vector<const TastNodeClass*>& ClassList()
{
  static std::vector<const TastNodeClass*> list{&TastNodeBase::StaticClass()};
  return list;
}
} // namespace

const std::vector<const TastNodeClass*>& TastNodeClass::AllClasses()
{
  return ClassList();
}

bool TastNodeClass::Register(const TastNodeClass* cls)
{
  ClassList().push_back(cls);
  return true;
}

VX_AST_CLASS_IMPL(TastExtender)
VX_AST_CLASS_IMPL(TastNode)

// What every node pays before its own fields; trees hold hundreds of thousands.
static_assert(sizeof(void*) != 8 || sizeof(TastNodeBase) == 24);
static_assert(sizeof(void*) != 8 || sizeof(TastNode) == 32);

// ---- freeing without recursion -----------------------------------------------------

namespace {
// The nodes still to free of a disposal, freed last-queued first. The first few
// stay in place: freeing a statement's tree costs no heap call.
class DisposalQueue {
public:
  DisposalQueue() = default;
  DisposalQueue(const DisposalQueue&) = delete;
  DisposalQueue& operator=(const DisposalQueue&) = delete;

  void Push(TastNodeBase* node)
  {
    if (FCount < InPlace)
      FInPlace[FCount++] = node;
    else
      FMore.push_back(node);
  }
  // Null once empty. What went beyond the room in place came last: it goes first.
  TastNodeBase* Pop()
  {
    if (!FMore.empty()) {
      TastNodeBase* node = FMore.back();
      FMore.pop_back();
      return node;
    }
    return FCount > 0 ? FInPlace[--FCount] : nullptr;
  }

private:
  static constexpr int InPlace = 64;
  TastNodeBase* FInPlace[InPlace];
  int FCount = 0;
  std::vector<TastNodeBase*> FMore;
};

// The queue of the outermost disposal running on this thread. It lives on that
// call's stack: a thread-local object would be gone for trees freed at thread or
// program exit. Read on every freed node.
thread_local DisposalQueue* tDisposalPending = nullptr;

// Frees what queue holds (never a null node), and whatever the nodes freed queue
// meanwhile, as the outermost disposal of the thread.
void RunDisposal(DisposalQueue& queue)
{
  tDisposalPending = &queue;
  ScopeExit reset([] { tDisposalPending = nullptr; });
  while (TastNodeBase* next = queue.Pop())
    delete next;
}

TastPrepareAndFixupHook& FixupHook()
{
  static TastPrepareAndFixupHook hook;
  return hook;
}
} // namespace

void SetPrepareAndFixupHook(TastPrepareAndFixupHook hook)
{
  FixupHook() = std::move(hook);
}

void DisposeAstNode(TastNodeBase* node)
{
  if (!node)
    return;
  if (DisposalQueue* pending = tDisposalPending) {
    pending->Push(node);
    return;
  }
  DisposalQueue queue;
  queue.Push(node);
  RunDisposal(queue);
}

void DisposeAstNodes(TastNode* const* nodes, int count)
{
  // Inside a disposal the nodes only join its queue, found once for all of them.
  if (DisposalQueue* pending = tDisposalPending) {
    for (int i = 0; i < count; ++i)
      if (TastNode* node = nodes[i])
        pending->Push(node);
    return;
  }
  // Otherwise one disposal frees them in order, each with all it holds before the next.
  DisposalQueue queue;
  for (int i = count; i-- > 0;)
    if (TastNode* node = nodes[i])
      queue.Push(node);
  RunDisposal(queue);
}

// ---- child slots ---------------------------------------------------------------------

namespace {
struct LayoutNumbers {
  std::mutex Lock;
  std::uint16_t Next = 1;
  std::vector<std::uint16_t> Free;
};
// Never destroyed: nodes of static trees may go after it would.
LayoutNumbers& Numbers()
{
  static auto* numbers = new LayoutNumbers;
  return *numbers;
}
} // namespace

std::atomic<const TastSlotLayout*> TastSlotLayout::FTable[TastSlotLayout::TableSize];

TastSlotLayout::TastSlotLayout()
{
  LayoutNumbers& numbers = Numbers();
  std::lock_guard lock(numbers.Lock);
  if (!numbers.Free.empty()) {
    FNumber = numbers.Free.back();
    numbers.Free.pop_back();
  } else {
    if (numbers.Next == 0)
      throw std::length_error("too many syntax-tree slot layouts");
    FNumber = numbers.Next++;
  }
  FTable[FNumber].store(this, std::memory_order_release);
}

TastSlotLayout::~TastSlotLayout()
{
  FTable[FNumber].store(nullptr, std::memory_order_release);
  LayoutNumbers& numbers = Numbers();
  std::lock_guard lock(numbers.Lock);
  numbers.Free.push_back(FNumber);
}

const TastSlotLayout::Entry& TastFieldsList::At(int index) const
{
  if (index < 0 || index >= Count())
    throw EListError(QStringLiteral("Range check error: slot index %1").arg(index));
  return FLayout->Entries[std::size_t(index)];
}

TastChildSlot* TastFieldsList::GetASTFields(int index) const
{
  return &FNode->SlotAt(At(index));
}

const TastNodeClass* TastFieldsList::GetASTTypes(int index) const
{
  return At(index).DeclaringClass;
}

void TastNodeBase::RecordChildSlot(TastChildSlot* slot, const TastNodeClass& declaringClass)
{
  const TastSlotLayout* current = Slots();
  auto* own = current && !current->Sealed ? const_cast<TastSlotLayout*>(current) : nullptr;
  // Another thread completed the class meanwhile.
  if (const TastSlotLayout* sealed = declaringClass.SlotLayout.load(std::memory_order_acquire)) {
    delete own;
    FSlots = sealed->Number();
    return;
  }
  const std::ptrdiff_t offset = reinterpret_cast<char*>(slot) - reinterpret_cast<char*>(this);
  if (own && own->Class == &declaringClass) {
    own->Entries.push_back({offset, &declaringClass});
    return;
  }
  // A derived class begins: its bases' slots are all known.
  SealChildSlots();
  auto layout = std::make_unique<TastSlotLayout>();
  layout->Class = &declaringClass;
  if (const TastSlotLayout* base = Slots())
    layout->Entries = base->Entries;
  layout->Entries.push_back({offset, &declaringClass});
  FSlots = layout.release()->Number();
}

void TastNodeBase::SealSlotLayout() const
{
  auto* own = const_cast<TastSlotLayout*>(Slots());
  own->Sealed = true;
  const TastSlotLayout* published = nullptr;
  if (own->Class->SlotLayout.compare_exchange_strong(published, own, std::memory_order_acq_rel,
                                                     std::memory_order_acquire))
    return;
  // The first node of the class on another thread won; the layouts are the same.
  assert(published->Entries.size() == own->Entries.size());
  delete own;
  FSlots = published->Number();
}

// ---- statistics and model object ---------------------------------------------------

struct TastNodeBase::Extras {
  std::unique_ptr<TvxStatsObjects> UsedDatabaseObjects;
  std::unique_ptr<TvxStatsColumns> UsedDatabaseObjectColumns;
  TObject* ModelObject = nullptr;
};

namespace {
// The extras of every node that has them, by node. Nodes of one tree may be built
// and freed on different threads, so the table is shared and locked; a node that
// has none never looks here.
struct ExtrasTable {
  std::mutex Lock;
  std::unordered_map<const TastNodeBase*, std::unique_ptr<TastNodeBase::Extras>> Items;
};
// Never destroyed: nodes of static trees may go after it would.
ExtrasTable& AllExtras()
{
  static auto* table = new ExtrasTable;
  return *table;
}
} // namespace

TastNodeBase::Extras* TastNodeBase::FindExtras() const
{
  if (!FHasExtras)
    return nullptr;
  ExtrasTable& table = AllExtras();
  std::lock_guard lock(table.Lock);
  return table.Items.find(this)->second.get();
}

TastNodeBase::Extras& TastNodeBase::EnsureExtras()
{
  if (Extras* extras = FindExtras())
    return *extras;
  auto fresh = std::make_unique<Extras>();
  Extras& extras = *fresh;
  ExtrasTable& table = AllExtras();
  std::lock_guard lock(table.Lock);
  table.Items.emplace(this, std::move(fresh));
  FHasExtras = true;
  return extras;
}

TObject* TastNodeBase::ModelObject() const
{
  const Extras* extras = FindExtras();
  return extras ? extras->ModelObject : nullptr;
}

void TastNodeBase::SetModelObject(TObject* object)
{
  if (object || FHasExtras)
    EnsureExtras().ModelObject = object;
}

TvxStatsObjects* TastNodeBase::UsedDatabaseObjects() const
{
  const Extras* extras = FindExtras();
  return extras ? extras->UsedDatabaseObjects.get() : nullptr;
}

TvxStatsColumns* TastNodeBase::UsedDatabaseObjectColumns() const
{
  const Extras* extras = FindExtras();
  return extras ? extras->UsedDatabaseObjectColumns.get() : nullptr;
}

// ---- TastNodeBase ------------------------------------------------------------------

namespace {
// One outermost Clone and the nested ones it makes through Assign and CloneNode.
class CloneSession final : public TastCloneMap {
public:
  TastNodeBase* Find(const TastNodeBase* original) const override
  {
    auto it = Copies.find(original);
    if (it != Copies.end() && !it->second.empty())
      return it->second.back();
    return FindStandIn(original);
  }
  // In a copy that follows model objects (TastCloneFollowModelObjects), a reference to a
  // node outside the copied tree that belongs to a model object follows the copy of the
  // one node of the tree that belongs to that object and is of its class. Out of line:
  // nearly every reference finds its copy.
  [[gnu::noinline]] TastNodeBase* FindStandIn(const TastNodeBase* original) const
  {
    TObject* object = FollowModelObjects ? original->ModelObject() : nullptr;
    if (!object)
      return nullptr;
    if (!StandInsIndexed) {
      StandInsIndexed = true;
      for (const auto& [copied, copies] : Copies)
        if (TObject* owner = copies.empty() ? nullptr : copied->ModelObject()) {
          // Two nodes of one object and class: no guess which one is meant.
          auto [at, added] = StandIns.try_emplace({owner, copied->NodeClass()}, copies.back());
          if (!added)
            at->second = nullptr;
        }
    }
    const auto found = StandIns.find({object, original->NodeClass()});
    return found == StandIns.end() ? nullptr : found->second;
  }
  // A node freed while the session runs (a scratch copy an Assign made and dropped)
  // leaves the map: references fall back on the copy made before it, and a node made
  // later at its address is no original. Out of line: every node's destructor
  // may call it, and nearly none does.
  [[gnu::noinline]] void Forget(const TastNodeBase* node)
  {
    Copies.erase(node);
    if (auto it = Originals.find(node); it != Originals.end()) {
      if (auto copies = Copies.find(it->second); copies != Copies.end())
        std::erase(copies->second, node);
      Originals.erase(it);
    }
  }
  // Set for a copy that leaves the query model (TastCloneFollowModelObjects).
  bool FollowModelObjects = false;
  // The copies of each original, the latest last.
  std::unordered_map<const TastNodeBase*, std::vector<TastNodeBase*>> Copies;
  std::unordered_map<const TastNodeBase*, const TastNodeBase*> Originals;

private:
  struct StandInKey {
    TObject* Object;
    const TastNodeClass* Class;
    bool operator==(const StandInKey&) const = default;
  };
  struct StandInHash {
    std::size_t operator()(const StandInKey& key) const
    {
      return std::hash<const void*>()(key.Object) ^ (std::hash<const void*>()(key.Class) << 1);
    }
  };
  // Built on the first reference that needs it, once every copy is made.
  mutable std::unordered_map<StandInKey, TastNodeBase*, StandInHash> StandIns;
  mutable bool StandInsIndexed = false;
};
// The session of the outermost clone running on this thread. The session itself lives on
// that call's stack: a thread-local object would be gone for trees freed or cloned at
// thread or program exit.
thread_local CloneSession* tCloneSession = nullptr;
// How many clone sessions run on all threads: a node freed while none runs
// (nearly every one) skips the thread-local look-up.
std::atomic<int> gCloneSessions{0};
} // namespace

namespace {
// The sessions set aside on this thread, the latest last: nodes freed meanwhile still
// leave their maps.
thread_local std::vector<CloneSession*> tPausedSessions;
// What the next outermost clone on this thread does with references it cannot place.
thread_local bool tFollowModelObjects = false;
} // namespace

TastCloneSessionPause::TastCloneSessionPause() : FPaused(tCloneSession), FFollowed(tFollowModelObjects)
{
  if (tCloneSession)
    tPausedSessions.push_back(tCloneSession);
  tCloneSession = nullptr;
  tFollowModelObjects = false;
}

TastCloneSessionPause::~TastCloneSessionPause()
{
  if (FPaused)
    tPausedSessions.pop_back();
  tCloneSession = static_cast<CloneSession*>(FPaused);
  tFollowModelObjects = FFollowed;
}

TastCloneFollowModelObjects::TastCloneFollowModelObjects(bool follow) : FPrevious(tFollowModelObjects)
{
  tFollowModelObjects = follow;
}

TastCloneFollowModelObjects::~TastCloneFollowModelObjects()
{
  tFollowModelObjects = FPrevious;
}

TastNodeBase::TastNodeBase(TvxBaseSQLContext* context) : FContext(context)
{
}

namespace {
[[gnu::noinline]] void ForgetInCloneSessions(const TastNodeBase* node)
{
  if (CloneSession* session = tCloneSession)
    session->Forget(node);
  for (CloneSession* paused : tPausedSessions)
    paused->Forget(node);
}

// Kept out of the destructor, so that nodes without extras or children, the most
// common, pay for no more than the tests.
[[gnu::noinline]] void DropExtras(const TastNodeBase* node, bool& hasExtras)
{
  std::unique_ptr<TastNodeBase::Extras> extras;
  {
    ExtrasTable& table = AllExtras();
    std::lock_guard lock(table.Lock);
    auto found = table.Items.find(node);
    extras = std::move(found->second);
    table.Items.erase(found);
  }
  hasExtras = false;
  // Statistics go outside the lock: freeing them may free nodes with extras.
  extras->UsedDatabaseObjectColumns.reset();
  extras->UsedDatabaseObjects.reset();
}

// Frees the children in the slots of the node at base. Inside a disposal they only
// join its queue, looked up once for all of them; otherwise one disposal frees
// them, the last slot first, each with all it holds before the next.
[[gnu::noinline]] void ReleaseChildSlots(char* base, const TastSlotLayout& layout)
{
  auto take = [base](const TastSlotLayout::Entry& entry) {
    TastChildSlot& slot = *reinterpret_cast<TastChildSlot*>(base + entry.Offset);
    TastNodeBase* child = slot.Node;
    slot.Node = nullptr;
    return child;
  };
  if (DisposalQueue* pending = tDisposalPending) {
    for (auto entry = layout.Entries.rbegin(); entry != layout.Entries.rend(); ++entry)
      if (TastNodeBase* child = take(*entry))
        pending->Push(child);
    return;
  }
  DisposalQueue queue;
  for (const TastSlotLayout::Entry& entry : layout.Entries)
    if (TastNodeBase* child = take(entry))
      queue.Push(child);
  RunDisposal(queue);
}
} // namespace

TastNodeBase::~TastNodeBase()
{
  if (gCloneSessions.load(std::memory_order_relaxed) != 0) [[unlikely]]
    ForgetInCloneSessions(this);
  if (FHasExtras) [[unlikely]]
    DropExtras(this, FHasExtras);
  const TastSlotLayout* layout = Slots();
  if (!layout)
    return;
  for (const TastSlotLayout::Entry& entry : layout->Entries)
    if (SlotAt(entry).Node) {
      ReleaseChildSlots(reinterpret_cast<char*>(this), *layout);
      break;
    }
  // A layout still being recorded may be short of slots if construction failed:
  // it is never shared.
  if (!layout->Sealed) [[unlikely]]
    delete layout;
}

namespace {
thread_local std::uint64_t tCopies = 0;
} // namespace

std::uint64_t NodeCopiesOnThisThread()
{
  return tCopies;
}

void TastNodeBase::Assign(const TPersistent* source)
{
  ++tCopies;
  auto* other = AssignSourceAs<TastNodeBase>(this, source);
  if (!other) {
    TPersistent::Assign(source);
    return;
  }
  SetModelObject(other->ModelObject());
  if (other->UsedDatabaseObjects() || other->UsedDatabaseObjectColumns()) {
    PrepareCalcStatistics();
    Extras& extras = EnsureExtras();
    if (other->UsedDatabaseObjectColumns())
      extras.UsedDatabaseObjectColumns->Assign(other->UsedDatabaseObjectColumns());
    if (other->UsedDatabaseObjects())
      extras.UsedDatabaseObjects->Assign(other->UsedDatabaseObjects());
  }
  const TastFieldsList mine = ASTFieldsList();
  const TastFieldsList theirs = other->ASTFieldsList();
  for (int i = 0; i < mine.Count(); ++i) {
    TastChildSlot& own = *mine.GetASTFields(i);
    if (i < theirs.Count() && theirs.GetASTTypes(i) == mine.GetASTTypes(i))
      AssignASTField(own, *theirs.GetASTFields(i));
    else
      DestroyASTField(own);
  }
}

void TastNodeBase::AssignASTField(TastChildSlot& field, const TastChildSlot& sourceField)
{
  // Clone first: the source may live below the slot being replaced.
  TastNodeBase* copy = sourceField.Node ? sourceField.Node->CloneInternal(FContext) : nullptr;
  DestroyASTField(field);
  field.Node = copy;
}

void TastNodeBase::DestroyASTField(TastChildSlot& field)
{
  TastNodeBase* old = field.Node;
  field.Node = nullptr;
  DisposeAstNode(old);
}

void TastCloneMap::Record(const TastNodeBase* original, TastNodeBase* copy)
{
  if (CloneSession* session = tCloneSession) {
    session->Copies[original].push_back(copy);
    session->Originals[copy] = original;
  }
}

namespace {
// Runs copy inside a clone session; the outermost session then moves the
// references inside the tree under root onto the copies.
template <class Copy> void InCloneSession(Copy&& copy)
{
  if (tCloneSession) {
    copy();
    return;
  }
  CloneSession session;
  session.FollowModelObjects = tFollowModelObjects;
  tCloneSession = &session;
  gCloneSessions.fetch_add(1, std::memory_order_relaxed);
  ScopeExit leave([] {
    tCloneSession = nullptr;
    gCloneSessions.fetch_sub(1, std::memory_order_relaxed);
  });
  TastNodeBase* root = copy();
  if (root && !session.Copies.empty()) {
    root->RemapClonedReferences(session);
    root->TraverseASTTreeDepthFirst([&session](TastNodeBase* node) { node->RemapClonedReferences(session); });
  }
}
} // namespace

std::unique_ptr<TastNodeBase> TastNodeBase::Clone(TvxBaseSQLContext* context) const
{
  std::unique_ptr<TastNodeBase> copy;
  InCloneSession([&] {
    copy.reset(CloneInternal(context));
    return copy.get();
  });
  return copy;
}

void TastNodeBase::AssignTree(const TastNodeBase* source)
{
  InCloneSession([&] {
    TastCloneMap::Record(source, this);
    Assign(source);
    return this;
  });
}

TastNodeBase* TastNodeBase::CloneInternal(TvxBaseSQLContext* context) const
{
  std::unique_ptr<TastNodeBase> copy(NodeClass()->CreateInstance(context));
  copy->Assign(this);
  return copy.release();
}

void TastNodeBase::GetMyChildren(TastNodeList& list) const
{
  if (const TastSlotLayout* layout = ChildSlots())
    for (const TastSlotLayout::Entry& entry : layout->Entries)
      if (TastNodeBase* child = SlotAt(entry).Node)
        list.push_back(child);
}

void TastNodeBase::GetMyChildrenRecursive(TastNodeList& list) const
{
  // Each node's children stand together, followed by the subtrees of its first
  // child, its second, and so on: a queue of nodes whose children are still to come.
  std::vector<const TastNodeBase*> pending{this};
  while (!pending.empty()) {
    const TastNodeBase* node = pending.back();
    pending.pop_back();
    const size_t start = list.size();
    node->GetMyChildren(list);
    for (size_t i = list.size(); i > start; --i)
      pending.push_back(list[i - 1]);
  }
}

int TastNodeBase::FindFirstChildIndexForClass(const TastNodeClass* listClass) const
{
  int found = 0;
  const TastFieldsList fields = ASTFieldsList();
  for (int i = 0; i < fields.Count(); ++i) {
    if (fields.GetASTTypes(i)->InheritsFrom(listClass))
      break;
    if (fields.GetASTFields(i)->Node)
      ++found;
  }
  return found;
}

void TastNodeBase::InsertListChildren(TastNodeList& list, size_t start, const TastNodeClass* listClass,
                                      const TastNodeList& items) const
{
  list.insert(list.begin() + qsizetype(start) + FindFirstChildIndexForClass(listClass), items.begin(),
              items.end());
}

void TastNodeBase::TraverseASTTreeDepthFirst(const TastTraverseProc& proc) const
{
  std::vector<TastNodeBase*> stack;
  TastNodeList children;
  GetMyChildren(children);
  stack.assign(children.rbegin(), children.rend());
  while (!stack.empty()) {
    TastNodeBase* node = stack.back();
    stack.pop_back();
    proc(node);
    children.clear();
    node->GetMyChildren(children);
    stack.insert(stack.end(), children.rbegin(), children.rend());
  }
}

void TastNodeBase::TraverseASTTreeSiblingFirst(const TastTraverseProc& proc) const
{
  // Report all children of a node, then walk each child in order the same way.
  TastNodeList children;
  GetMyChildren(children);
  std::vector<TastNodeBase*> stack(children.rbegin(), children.rend());
  for (TastNodeBase* child : children)
    proc(child);
  while (!stack.empty()) {
    TastNodeBase* node = stack.back();
    stack.pop_back();
    children.clear();
    node->GetMyChildren(children);
    for (TastNodeBase* child : children)
      proc(child);
    stack.insert(stack.end(), children.rbegin(), children.rend());
  }
}

void TastNodeBase::SimplifyTreeRecursive()
{
  SimplifyTree();
  TastNodeList children;
  GetMyChildren(children);
  for (TastNodeBase* child : children)
    child->SimplifyTreeRecursive();
}

void TastNodeBase::RestoreColumnPrefixRecursive(bool withSelf)
{
  if (withSelf)
    RestoreColumnPrefix();
  TastNodeList children;
  GetMyChildren(children);
  for (TastNodeBase* child : children)
    child->RestoreColumnPrefixRecursive(true);
}

void TastNodeBase::GetReferencedDatasourcesRecursive(TastNodeList& list) const
{
  GetReferencedDatasources(list);
  TastNodeList children;
  GetMyChildren(children);
  for (TastNodeBase* child : children)
    child->GetReferencedDatasourcesRecursive(list);
}

void TastNodeBase::GetReferencedColumnsRecursive(TastNodeList& list) const
{
  GetReferencedColumns(list);
  TastNodeList children;
  GetMyChildren(children);
  for (TastNodeBase* child : children)
    child->GetReferencedColumnsRecursive(list);
}

bool TastNodeBase::ReplaceReferencesToDatasourceRecursive(TastNodeBase* oldSource, TastNodeBase* newSource)
{
  bool changed = ReplaceReferencesToDatasource(oldSource, newSource);
  TastNodeList children;
  GetMyChildren(children);
  for (TastNodeBase* child : children)
    if (child != oldSource && child->ReplaceReferencesToDatasourceRecursive(oldSource, newSource))
      changed = true;
  return changed;
}

void TastNodeBase::MoveSubDaderInProxy(TObject* owner, const TastProxyFactory& proxyFactory)
{
  const TastFieldsList fields = ASTFieldsList();
  for (int i = 0; i < fields.Count(); ++i) {
    TastChildSlot& slot = *fields.GetASTFields(i);
    if (!slot.Node || !slot.Node->IsSubSelectStatement())
      continue;
    std::unique_ptr<TastNodeBase> statement(slot.Node);
    slot.Node = nullptr;
    slot.Node = proxyFactory.CreateProxy(FContext, owner, this, std::move(statement)).release();
  }
}

void TastNodeBase::MoveSubDaderInProxyRecursive(TObject* owner, const TastProxyFactory& proxyFactory)
{
  MoveSubDaderInProxy(owner, proxyFactory);
  TastNodeList children;
  GetMyChildren(children);
  for (TastNodeBase* child : children)
    child->MoveSubDaderInProxyRecursive(owner, proxyFactory);
}

void TastNodeBase::PrepareCalcStatistics()
{
  Extras& extras = EnsureExtras();
  if (!extras.UsedDatabaseObjects)
    extras.UsedDatabaseObjects = std::make_unique<TvxStatsObjects>(FContext);
  if (!extras.UsedDatabaseObjectColumns)
    extras.UsedDatabaseObjectColumns = std::make_unique<TvxStatsColumns>(FContext);
  extras.UsedDatabaseObjects->Clear();
  extras.UsedDatabaseObjectColumns->Clear();
}

void TastNodeBase::PrepareCalcStatisticsRecursive()
{
  PrepareCalcStatistics();
  TastNodeList children;
  GetMyChildren(children);
  for (TastNodeBase* child : children)
    child->PrepareCalcStatisticsRecursive();
}

int TastNodeBase::CalcStatistics()
{
  if (!UsedDatabaseObjects() || !UsedDatabaseObjectColumns())
    PrepareCalcStatistics();
  int added = 0;
  TastNodeList children;
  GetMyChildren(children);
  Extras& extras = EnsureExtras();
  for (TastNodeBase* child : children) {
    added += extras.UsedDatabaseObjects->AddObjects(child->UsedDatabaseObjects());
    added += extras.UsedDatabaseObjectColumns->AddColumns(child->UsedDatabaseObjectColumns());
  }
  return added;
}

int TastNodeBase::CalcStatisticsRecursive()
{
  int added = 0;
  TastNodeList children;
  GetMyChildren(children);
  for (TastNodeBase* child : children)
    added += child->CalcStatisticsRecursive();
  return added + CalcStatistics();
}

void TastNodeBase::RemoveReferencesToDatasourceInternal(TastNodeBase* source)
{
  const TastFieldsList fields = ASTFieldsList();
  for (int i = 0; i < fields.Count(); ++i) {
    TastChildSlot& slot = *fields.GetASTFields(i);
    if (!slot.Node)
      continue;
    TastNodeList referenced;
    slot.Node->GetReferencedDatasourcesRecursive(referenced);
    if (std::find(referenced.begin(), referenced.end(), source) != referenced.end())
      DestroyASTField(slot);
  }
}

bool TastNodeBase::RemoveReferencesToDatasource(TastNodeBase* source)
{
  TastNodeList children;
  GetMyChildren(children);
  for (TastNodeBase* child : children)
    child->RemoveReferencesToDatasource(source);
  RemoveReferencesToDatasourceInternal(source);
  TastNodeList referenced;
  GetReferencedDatasourcesRecursive(referenced);
  return std::find(referenced.begin(), referenced.end(), source) == referenced.end();
}

void TastNodeBase::PrepareAndFixupRecursive(TCustomConnection* connection)
{
  TastNodeList ctes, datasources;
  PrepareAndFixupRecursive(ctes, datasources, connection);
}

TCustomConnection* TastNodeBase::FixupConnection(TCustomConnection* connection) const
{
  // Without a connection the metadata provider's own is taken, so objects the
  // container does not know yet get their fields from the server.
  if (!connection && Context())
    if (TvxBaseMetadataProvider* provider = Context()->MetadataProvider())
      connection = provider->GetConnection();
  return connection;
}

void TastNodeBase::PrepareAndFixupRecursive(TastNodeList& visibleCtes, TastNodeList& visibleDatasources,
                                            TCustomConnection* connection)
{
  if (const TastPrepareAndFixupHook& hook = FixupHook())
    hook(this, visibleCtes, visibleDatasources, FixupConnection(connection));
}

// ---- TastExtender ------------------------------------------------------------------

bool TastExtender::EditPropsForNode(TastNode* node, QObject* owner)
{
  return node->EditPropsInternal(node, owner);
}

void TastExtender::BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  node->BuildSQLDirect(vavezar, format);
}

// ---- TastNode ----------------------------------------------------------------------

TastNode::TastNode(TvxBaseSQLContext* context) : TastExtender(context)
{
}

TastNode::~TastNode()
{
  if (FRegistryIndex < 0 || !Context())
    return;
  try {
    Context()->UnregisterAstNode(this, FRegistryIndex);
  } catch (...) {
    // Only a corrupted registry can refuse; a destructor must not throw.
  }
}

void TastNode::AfterConstruction()
{
  CompleteConstruction(*NodeClass());
}

void TastNode::CompleteConstruction(const TastNodeClass& nodeClass)
{
  // Without a context there is no dialect: no extender to choose, no registry.
  TvxBaseSQLContext* context = Context();
  if (!context)
    return;
  // Every node made passes here, and most classes have no extender in any
  // dialect: those skip the provider. The others get the answer from the
  // registry's per-class cache, for the class the caller knows.
  if (!TvxExtenderRegistry::NoneAnywhere(nodeClass))
    if (const TvxBaseSyntaxProvider* provider = context->SyntaxProvider())
      if (const TastNodeClass* extenderClass = provider->FindExtenderClass(&nodeClass, true))
        TakeExtender(extenderClass);
  FRegistryIndex = context->RegisterAstNode(this);
}

void TastNode::Assign(const TPersistent* source)
{
  TastExtender::Assign(source);
  // A copy from another context carries that dialect's extender: choose our own.
  auto* other = AssignSourceAs<TastNode>(this, source);
  if (other && other->Context() != Context())
    UpdateExtender();
}

TvxBaseSyntaxProvider* TastNodeBase::SyntaxProvider() const
{
  return FContext ? FContext->SyntaxProvider() : nullptr;
}

void TastNode::UpdateExtender()
{
  TvxBaseSQLContext* context = Context();
  TvxBaseSyntaxProvider* provider = context ? context->SyntaxProvider() : nullptr;
  const TastNodeClass* extenderClass = provider ? provider->FindExtenderClass(NodeClass(), true) : nullptr;
  if (!extenderClass) {
    if (FExtender)
      FExtender.Reset();
    return;
  }
  TakeExtender(extenderClass);
}

void TastNode::TakeExtender(const TastNodeClass* extenderClass)
{
  if (FExtender && FExtender->NodeClass() == extenderClass)
    return;
  std::unique_ptr<TastExtender> fresh(static_cast<TastExtender*>(extenderClass->CreateInstance(Context())));
  if (FExtender)
    fresh->Assign(FExtender.get());
  FExtender.Reset(std::move(fresh));
}

void TastNode::SyntaxProviderChanged()
{
  UpdateExtender();
}

namespace {

// Kept out of line, so the common path below saves no registers for its guard.
[[gnu::noinline]] void BuildSQLWithNodeEvents(TastNode* node, TSQLVavezar* vavezar,
                                              TSQLVavezarSelectFormat* format)
{
  vavezar->DoBeginBuildSQLForNode(node);
  TryFinally(
      [&] {
        if (TastExtender* extender = node->Extender())
          extender->BuildSQLForNode(node, vavezar, format);
        else
          node->BuildSQLDirect(vavezar, format);
      },
      [&] { vavezar->DoEndBuildSQLForNode(node); });
}

} // namespace

void TastNode::BuildSQL(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // Every node passes here: without node events it is one call, not a guarded pair.
  if (vavezar->HasNodeEvents())
    BuildSQLWithNodeEvents(this, vavezar, format);
  else if (FExtender)
    FExtender->BuildSQLForNode(this, vavezar, format);
  else
    BuildSQLDirect(vavezar, format);
}

void TastNode::BuildSQLDirect(TSQLVavezar*, TSQLVavezarSelectFormat*)
{
}

QString TastNode::SimpleSQL(TSQLVavezar* vavezar)
{
  vavezar->BeginBuild();
  TryFinally([&] { BuildSQL(vavezar, vavezar->MainDaderFormat()); }, [&] { vavezar->EndBuild(); });
  return vavezar->GetResult();
}

void TastNode::BuildASTField(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format,
                             bool addSpace)
{
  if (!node)
    return;
  node->BuildSQL(vavezar, format);
  if (addSpace)
    vavezar->Space(3);
}

bool TastNode::EditProps(QObject* owner)
{
  std::unique_ptr<TastNode> copy = CloneNode(this, Context());
  const bool accepted =
      FExtender ? FExtender->EditPropsForNode(copy.get(), owner) : EditPropsInternal(copy.get(), owner);
  if (accepted)
    AssignTree(copy.get());
  return accepted;
}

bool TastNode::EditPropsInternal(TastNode*, QObject*)
{
  return false;
}

} // namespace vx
