#pragma once

#include <QString>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vx {

class TastNodeBase;
class TvxBaseSQLContext;
struct TastNodeClass;

// Where the child slots of a class's nodes live: the slots of the root class
// first, then those of each derived class, as offsets from the node base. One
// per class that declares slots, recorded from its first node and shared by all
// nodes of that class and of its descendants that declare none.
struct TastSlotLayout {
  struct Entry {
    std::ptrdiff_t Offset;
    const TastNodeClass* DeclaringClass;
  };
  TastSlotLayout();
  TastSlotLayout(const TastSlotLayout&) = delete;
  TastSlotLayout& operator=(const TastSlotLayout&) = delete;
  ~TastSlotLayout();

  // Nodes refer to their layout by this number, a quarter of a pointer's size;
  // never 0. A freed layout's number is given again.
  std::uint16_t Number() const { return FNumber; }
  // The layout numbered number (0: none).
  static const TastSlotLayout* Find(std::uint16_t number)
  {
    return FTable[number].load(std::memory_order_acquire);
  }

  const TastNodeClass* Class = nullptr;
  std::vector<Entry> Entries;
  // Set once the layout is complete and may be shared; never cleared again.
  bool Sealed = false;

private:
  // Layouts are few: one per class that declares slots, and the short-lived ones
  // of first nodes built on several threads at once. Untouched pages of the table
  // cost nothing.
  static constexpr std::size_t TableSize = std::size_t(1) << 16;
  static std::atomic<const TastSlotLayout*> FTable[TableSize];
  std::uint16_t FNumber;
};

// The class reference of a syntax-tree class: its name, its parent class and the
// virtual constructor that generic code (cloning, extenders, collections) uses.
struct TastNodeClass {
  const char* Name;
  const TastNodeClass* Parent;
  // Creates an instance with just a context; null for abstract classes.
  TastNodeBase* (*Factory)(TvxBaseSQLContext* context);
  // sizeof the class and of its parent: what a class adds besides its child slots
  // must be accounted for in what it says it means (see TastMeaning).
  std::size_t Size = 0;
  std::size_t ParentSize = 0;
  // The slot layout of nodes whose last slot-declaring class is this one (see
  // TastNodeBase); null until a first node is complete.
  mutable std::atomic<const TastSlotLayout*> SlotLayout{nullptr};
  // A dense number for per-class caches (extender look-ups), given on first use.
  int Id() const
  {
    const int id = FId.load(std::memory_order_relaxed);
    return id ? id : AssignId();
  }
  mutable std::atomic<int> FId{0};
  // For construction's extender look-up (TvxExtenderRegistry::NoneAnywhere): whether
  // any registry was ever given an extender for this class, the registration count
  // at which neither this class nor an ancestor had been (0: not yet asked), and
  // whether the class or an ancestor was found given one (which stays so).
  mutable std::atomic<bool> FEverExtended{false};
  mutable std::atomic<std::uint64_t> FUnextendedAt{0};
  mutable std::atomic<bool> FAncestryExtended{false};

  QString ClassName() const { return QString::fromLatin1(Name); }
  bool IsAbstract() const { return Factory == nullptr; }
  // True for the class itself and every class derived from ancestor.
  bool InheritsFrom(const TastNodeClass* ancestor) const { return DistanceTo(ancestor) >= 0; }
  // Parent steps from this class up to ancestor; -1 when it is not an ancestor.
  int DistanceTo(const TastNodeClass* ancestor) const
  {
    int steps = 0;
    for (const TastNodeClass* c = this; c; c = c->Parent, ++steps)
      if (c == ancestor)
        return steps;
    return -1;
  }
  // Creates a fully constructed node or extender of this class (see NewNode).
  TastNodeBase* CreateInstance(TvxBaseSQLContext* context) const;

  // Every class defined with VX_AST_CLASS_IMPL or VX_AST_ABSTRACT_CLASS_IMPL in
  // the program, in no particular order.
  static const std::vector<const TastNodeClass*>& AllClasses();
  static bool Register(const TastNodeClass* cls);

private:
  int AssignId() const;
};

} // namespace vx

// Declares the class reference of a syntax-tree class inside its body.
#define VX_AST_CLASS(Class, Base)                                                                            \
public:                                                                                                      \
  using Inherited = Base;                                                                                    \
  /* Constant-initialised, so reading it needs no call and no guard: every node */                           \
  /* made asks for its class. Defined by VX_AST_CLASS_IMPL. */                                               \
  static const ::vx::TastNodeClass ClassReference;                                                           \
  static const ::vx::TastNodeClass& StaticClass() { return ClassReference; }                                 \
  const ::vx::TastNodeClass* NodeClass() const override                                                      \
  {                                                                                                          \
    return &StaticClass();                                                                                   \
  }                                                                                                          \
                                                                                                             \
private:

#define VX_AST_CLASS_CONCAT_(a, b) a##b
#define VX_AST_CLASS_CONCAT(a, b) VX_AST_CLASS_CONCAT_(a, b)
#define VX_AST_CLASS_REGISTER(Class)                                                                         \
  namespace {                                                                                                \
  [[maybe_unused]] const bool VX_AST_CLASS_CONCAT(vxAstClassRegistered, __COUNTER__) =                       \
      ::vx::TastNodeClass::Register(&Class::StaticClass());                                                  \
  }

// Defines the class reference of a concrete class (constructible from a context).
#define VX_AST_CLASS_IMPL(Class)                                                                             \
  constinit const ::vx::TastNodeClass Class::ClassReference{                                                 \
      #Class, &Class::Inherited::ClassReference,                                                             \
      [](::vx::TvxBaseSQLContext* ctx) -> ::vx::TastNodeBase* { return new Class(ctx); }, sizeof(Class),     \
      sizeof(Class::Inherited)};                                                                             \
  VX_AST_CLASS_REGISTER(Class)

// Defines the class reference of an abstract class.
#define VX_AST_ABSTRACT_CLASS_IMPL(Class)                                                                    \
  constinit const ::vx::TastNodeClass Class::ClassReference{#Class, &Class::Inherited::ClassReference,       \
                                                            nullptr, sizeof(Class), sizeof(Class::Inherited)}; \
  VX_AST_CLASS_REGISTER(Class)
