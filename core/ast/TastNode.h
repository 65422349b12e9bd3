#pragma once

#include "core/ast/TastNodeClass.h"
#include "core/base/TPersistent.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

class QObject;

namespace vx {

class TastExtender;
class TastMeaning;
class TastNode;
class TvxBaseSyntaxProvider;
class TCustomConnection;
class TSQLVavezar;
class TSQLVavezarSelectFormat;
class TvxBaseSQLContext;
class TvxStatsColumns;
class TvxStatsObjects;

using TastNodeList = std::vector<TastNodeBase*>; // never owns its items

// One child slot of a node: the child it holds, or null.
class TastChildSlot {
public:
  TastNodeBase* Node = nullptr;
};

// The child slots of one node, read through its class's slot layout: slots of the
// root class first, then those of each derived class.
class TastFieldsList {
public:
  explicit TastFieldsList(const TastSlotLayout* layout, const TastNodeBase* node)
      : FLayout(layout), FNode(node)
  {
  }

  TastChildSlot* GetASTFields(int index) const;
  const TastNodeClass* GetASTTypes(int index) const;
  int Count() const { return FLayout ? int(FLayout->Entries.size()) : 0; }

private:
  const TastSlotLayout::Entry& At(int index) const;
  const TastSlotLayout* FLayout;
  const TastNodeBase* FNode;
};

// Creates query-model proxies for sub-queries (installed by the query model).
class TastProxyFactory {
public:
  virtual ~TastProxyFactory() = default;
  virtual std::unique_ptr<TastNodeBase> CreateProxy(TvxBaseSQLContext* context, TObject* owner,
                                                    TastNodeBase* parent,
                                                    std::unique_ptr<TastNodeBase> statement) const = 0;
};

// The name-binding pass of the query model; without it trees stay unbound.
using TastPrepareAndFixupHook =
    std::function<void(TastNodeBase* node, TastNodeList& visibleCtes, TastNodeList& visibleDatasources,
                       TCustomConnection* connection)>;
void SetPrepareAndFixupHook(TastPrepareAndFixupHook hook);

// The copies made by one outermost Clone, by original. References inside a cloned
// tree (a column to its FROM source) are moved onto the copies once the whole tree
// exists; references to nodes outside it stay as they were.
class TastCloneMap {
public:
  // Notes a copy while a Clone is running; does nothing otherwise.
  static void Record(const TastNodeBase* original, TastNodeBase* copy);
  // The copy of original made by the running Clone, or null.
  virtual TastNodeBase* Find(const TastNodeBase* original) const = 0;

protected:
  ~TastCloneMap() = default;
};

// Frees a node; children of nodes being freed are queued, so deep trees never recurse.
void DisposeAstNode(TastNodeBase* node);

// Base of every syntax-tree node and extender. Children live in registered slots
// (TastChild members) or, for list nodes, in their item lists; the base frees,
// copies and enumerates them.
class TastNodeBase : public TPersistent {
public:
  static const TastNodeClass ClassReference;
  static const TastNodeClass& StaticClass() { return ClassReference; }
  virtual const TastNodeClass* NodeClass() const { return &StaticClass(); }
  QString ClassName() const override { return NodeClass()->ClassName(); }

  explicit TastNodeBase(TvxBaseSQLContext* context);
  ~TastNodeBase() override;

  // Node memory comes from chunks the thread fills front to back and that go when
  // their last node goes (TastNodeMemory.cpp): trees are built and dropped node by
  // node, many thousands per statement.
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size) noexcept;

  TvxBaseSQLContext* Context() const { return FContext; }
  // The syntax provider of the node's context, or null outside a context.
  TvxBaseSyntaxProvider* SyntaxProvider() const;
  TastFieldsList ASTFieldsList() const { return TastFieldsList(ChildSlots(), this); }
  // Called by each child slot as the node is constructed (see TastChild).
  // Inline in every child slot's constructor: most nodes find their class's
  // sealed layout.
  [[gnu::always_inline]] void RegisterChildSlot(TastChildSlot* slot, const TastNodeClass& declaringClass)
  {
    const TastSlotLayout* sealed = declaringClass.SlotLayout.load(std::memory_order_acquire);
    if (sealed && (!FSlots || Slots()->Sealed))
      FSlots = sealed->Number();
    else
      RecordChildSlot(slot, declaringClass);
  }
  // Completes the slot layout once construction is over (NewNode does this).
  void SealChildSlots() const
  {
    if (FSlots && !Slots()->Sealed)
      SealSlotLayout();
  }
  // The query-model object this node was loaded into; not owned.
  TObject* ModelObject() const;
  void SetModelObject(TObject* object);
  TvxStatsObjects* UsedDatabaseObjects() const;
  TvxStatsColumns* UsedDatabaseObjectColumns() const;

  // Copies the children whose slot index and declaring class agree, frees the rest.
  void Assign(const TPersistent* source) override;
  std::unique_ptr<TastNodeBase> Clone(TvxBaseSQLContext* context) const;
  // Assign from the root of another tree: references inside source's tree (a
  // column to its FROM source) follow onto the copies made here, as in Clone.
  void AssignTree(const TastNodeBase* source);
  void AssignASTField(TastChildSlot& field, const TastChildSlot& sourceField);
  void DestroyASTField(TastChildSlot& field);

  virtual void GetMyChildren(TastNodeList& list) const;
  void GetMyChildrenRecursive(TastNodeList& list) const;
  int FindFirstChildIndexForClass(const TastNodeClass* listClass) const;
  // Puts the items of a list-holding class among the children that GetMyChildren
  // gathered from position start: after those of listClass's ancestors, before
  // those that listClass and its descendants registered.
  void InsertListChildren(TastNodeList& list, size_t start, const TastNodeClass* listClass,
                          const TastNodeList& items) const;

  using TastTraverseProc = std::function<void(TastNodeBase* node)>;
  void TraverseASTTreeDepthFirst(const TastTraverseProc& proc) const;
  void TraverseASTTreeSiblingFirst(const TastTraverseProc& proc) const;

  virtual void SimplifyTree() {}
  void SimplifyTreeRecursive();
  virtual void RestoreColumnPrefix() {}
  virtual void RestoreColumnPrefixRecursive(bool withSelf);
  virtual void GetReferencedDatasources(TastNodeList&) const {}
  void GetReferencedDatasourcesRecursive(TastNodeList& list) const;
  virtual void GetReferencedColumns(TastNodeList&) const {}
  void GetReferencedColumnsRecursive(TastNodeList& list) const;
  virtual bool ReplaceReferencesToDatasource(TastNodeBase*, TastNodeBase*) { return false; }
  // Moves references to nodes of a cloned tree onto their copies (see TastCloneMap).
  virtual void RemapClonedReferences(const TastCloneMap&) {}
  bool ReplaceReferencesToDatasourceRecursive(TastNodeBase* oldSource, TastNodeBase* newSource);
  virtual void MoveSubDaderInProxy(TObject* owner, const TastProxyFactory& proxyFactory);
  void MoveSubDaderInProxyRecursive(TObject* owner, const TastProxyFactory& proxyFactory);
  void PrepareCalcStatistics();
  void PrepareCalcStatisticsRecursive();
  virtual int CalcStatistics();
  virtual int CalcStatisticsRecursive();
  virtual void RemoveReferencesToDatasourceInternal(TastNodeBase* source);
  bool RemoveReferencesToDatasource(TastNodeBase* source);
  void PrepareAndFixupRecursive(TCustomConnection* connection);
  virtual void PrepareAndFixupRecursive(TastNodeList& visibleCtes, TastNodeList& visibleDatasources,
                                        TCustomConnection* connection);
  // The connection a binding of this node reads unknown objects' fields through: the
  // given one, or without one the metadata provider's own.
  TCustomConnection* FixupConnection(TCustomConnection* connection) const;

  // What the node means besides its children, for comparing trees and for the
  // canonical dump (core/ast/TastMeaning.h). A class whose fields other than child
  // slots change what the query means writes them here, after its parent's; the
  // node-meaning test holds every class's fields to an account of them.
  virtual void DescribeMeaning(TastMeaning&) const {}
  // The node this one stands for in meaning: brackets stand for their operand.
  virtual const TastNodeBase* MeaningNode() const { return this; }
  // Extenders belong to the dialect, not to the query: they have no meaning.
  virtual bool HasMeaning() const { return false; }

  // Sub-select statements answer true; the proxy move replaces them.
  virtual bool IsSubSelectStatement() const { return false; }

  // Second phase of construction, once the most derived class exists (see NewNode).
  virtual void AfterConstruction() {}

  // What few nodes carry: statistics and the model object.
  struct Extras;

protected:
  virtual TastNodeBase* CloneInternal(TvxBaseSQLContext* context) const;

private:
  friend void DisposeAstNode(TastNodeBase* node);
  friend class TastFieldsList;
  const TastSlotLayout* Slots() const { return TastSlotLayout::Find(FSlots); }
  const TastSlotLayout* ChildSlots() const
  {
    SealChildSlots();
    return Slots();
  }
  TastChildSlot& SlotAt(const TastSlotLayout::Entry& entry) const
  {
    return *reinterpret_cast<TastChildSlot*>(reinterpret_cast<char*>(const_cast<TastNodeBase*>(this)) +
                                             entry.Offset);
  }
  void RecordChildSlot(TastChildSlot* slot, const TastNodeClass& declaringClass);
  void SealSlotLayout() const;
  Extras& EnsureExtras();

  // Kept apart from the node, in a table of their own: few nodes have them.
  Extras* FindExtras() const;

  // Small fields first, so a node is 24 bytes before its derived classes' fields.
  TvxBaseSQLContext* FContext;
  // The number of the layout of the class being constructed, or of the node's
  // class once built; while a class's first node is built, that of a layout of the
  // node's own being recorded (see TastSlotLayout::Find).
  mutable std::uint16_t FSlots = 0;
  // Whether the node has an entry among the extras.
  bool FHasExtras = false;

protected:
  // Flags of a derived class, in the byte the fields above leave free, where
  // they cost no room of their own. A class takes bits no base class of its
  // own takes, and states in its DescribeMeaning what they mean, as of a field.
  bool ClassFlag(std::uint8_t bit) const { return (FClassFlags & bit) != 0; }
  void SetClassFlag(std::uint8_t bit, bool on)
  {
    FClassFlags = std::uint8_t(on ? FClassFlags | bit : FClassFlags & ~bit);
  }

private:
  std::uint8_t FClassFlags = 0;

protected:
  // The node's index in its context's registry, -1 when it is not registered
  // (kept here rather than in TastNode, where it would need its own 8 bytes).
  int FRegistryIndex = -1;
};

// A registered child slot holding a node of type T (or a descendant).
template <class T> class TastChild : public TastChildSlot {
public:
  TastChild(TastNodeBase* owner, const TastNodeClass& declaringClass)
  {
    owner->RegisterChildSlot(this, declaringClass);
  }
  TastChild(const TastChild&) = delete;
  TastChild& operator=(const TastChild&) = delete;

  T* get() const { return static_cast<T*>(Node); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return Node != nullptr; }

  // Frees the current child and takes the new one.
  void Reset(std::unique_ptr<T> node = nullptr)
  {
    TastNodeBase* old = Node;
    Node = node.release();
    if (old)
      DisposeAstNode(old);
  }
  // Detaches the child without freeing it.
  std::unique_ptr<T> Release()
  {
    T* node = get();
    Node = nullptr;
    return std::unique_ptr<T>(node);
  }
};

// Declares a registered child slot of the class being defined.
#define VX_CHILD(Type, Name)                                                                                 \
  ::vx::TastChild<Type> Name                                                                                 \
  {                                                                                                          \
    this, StaticClass()                                                                                      \
  }

// A dialect's adapter for one node class: takes over writing and property editing.
class TastExtender : public TastNodeBase {
  VX_AST_CLASS(TastExtender, TastNodeBase)
public:
  using TastNodeBase::TastNodeBase;

  virtual bool EditPropsForNode(TastNode* node, QObject* owner);
  virtual void BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
};

// A node of a syntax tree: registered in its context, with the dialect's extender.
class TastNode : public TastExtender {
  VX_AST_CLASS(TastNode, TastExtender)
public:
  explicit TastNode(TvxBaseSQLContext* context);
  ~TastNode() override;

  TastExtender* Extender() const { return FExtender.get(); }
  int RegistryIndex() const { return FRegistryIndex; }

  void Assign(const TPersistent* source) override;
  void AfterConstruction() override;
  bool HasMeaning() const override { return true; }

  virtual void UpdateExtender();
  // What AfterConstruction does, for a node whose class is known: takes the
  // extender of nodeClass (the node's own class) and registers the node.
  void CompleteConstruction(const TastNodeClass& nodeClass);
  // The context's syntax provider changed (or changed its settings): re-choose
  // whatever depends on the dialect. Must not destroy other nodes' registrations.
  virtual void SyntaxProviderChanged();
  virtual void BuildSQL(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  virtual void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  QString SimpleSQL(TSQLVavezar* vavezar);
  static void BuildASTField(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format,
                            bool addSpace);

  // Edits a copy and takes it over when the editor accepts.
  bool EditProps(QObject* owner);
  virtual bool EditPropsInternal(TastNode* node, QObject* owner);

private:
  void TakeExtender(const TastNodeClass* extenderClass);

  VX_CHILD(TastExtender, FExtender);
};

namespace detail {
// Whether T completes construction as TastNode does: then NewNode passes T's
// class along instead of asking the node for it through a virtual call.
template <class T> constexpr bool CompletesAsTastNode()
{
  if constexpr (std::is_base_of_v<TastNode, T>)
    return std::is_same_v<decltype(&T::AfterConstruction), void (TastNode::*)()>;
  else
    return false;
}
} // namespace detail

// Creates a node or extender in two phases: construction, then what needs the most
// derived class (choosing the extender, registering in the context).
template <class T, class... Args> std::unique_ptr<T> NewNode(TvxBaseSQLContext* context, Args&&... args)
{
  std::unique_ptr<T> node(new T(context, std::forward<Args>(args)...));
  node->SealChildSlots();
  // The node is a T, not a descendant: its AfterConstruction is T's.
  if constexpr (detail::CompletesAsTastNode<T>())
    node->CompleteConstruction(T::StaticClass());
  else
    node->T::AfterConstruction();
  return node;
}

// Typed clone: the copy has the exact class of the original.
template <class T> std::unique_ptr<T> CloneNode(const T* node, TvxBaseSQLContext* context)
{
  if (!node)
    return nullptr;
  return std::unique_ptr<T>(static_cast<T*>(node->Clone(context).release()));
}

} // namespace vx
