#pragma once

#include <QString>

namespace vx {

class TastNodeBase;
class TvxBaseSQLContext;

// The class reference of a syntax-tree class: its name, its parent class and the
// virtual constructor that generic code (cloning, extenders, collections) uses.
struct TastNodeClass {
  const char* Name;
  const TastNodeClass* Parent;
  // Creates an instance with just a context; null for abstract classes.
  TastNodeBase* (*Factory)(TvxBaseSQLContext* context);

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
};

} // namespace vx

// Declares the class reference of a syntax-tree class inside its body.
#define VX_AST_CLASS(Class, Base)                                                                            \
public:                                                                                                      \
  using Inherited = Base;                                                                                    \
  static const ::vx::TastNodeClass& StaticClass();                                                           \
  const ::vx::TastNodeClass* NodeClass() const override                                                      \
  {                                                                                                          \
    return &StaticClass();                                                                                   \
  }                                                                                                          \
                                                                                                             \
private:

// Defines the class reference of a concrete class (constructible from a context).
#define VX_AST_CLASS_IMPL(Class)                                                                             \
  const ::vx::TastNodeClass& Class::StaticClass()                                                            \
  {                                                                                                          \
    static const ::vx::TastNodeClass cls{                                                                    \
        #Class, &Class::Inherited::StaticClass(),                                                            \
        [](::vx::TvxBaseSQLContext* ctx) -> ::vx::TastNodeBase* { return new Class(ctx); }};                 \
    return cls;                                                                                              \
  }

// Defines the class reference of an abstract class.
#define VX_AST_ABSTRACT_CLASS_IMPL(Class)                                                                    \
  const ::vx::TastNodeClass& Class::StaticClass()                                                            \
  {                                                                                                          \
    static const ::vx::TastNodeClass cls{#Class, &Class::Inherited::StaticClass(), nullptr};                 \
    return cls;                                                                                              \
  }
