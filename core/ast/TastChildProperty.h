#pragma once

#include "core/ast/TastNode.h"

// Declares a registered child slot FName of the class being defined together with
// its property accessors: Name(), SetName(node) (frees the old child) and
// ExtractName() (detaches it). Leaves the class body in the private section.
#define VX_CHILD_PROPERTY(Type, Name)                                                                        \
public:                                                                                                      \
  Type* Name() const                                                                                         \
  {                                                                                                          \
    return F##Name.get();                                                                                    \
  }                                                                                                          \
  void Set##Name(std::unique_ptr<Type> node)                                                                 \
  {                                                                                                          \
    F##Name.Reset(std::move(node));                                                                          \
  }                                                                                                          \
  std::unique_ptr<Type> Extract##Name()                                                                      \
  {                                                                                                          \
    return F##Name.Release();                                                                                \
  }                                                                                                          \
                                                                                                             \
private:                                                                                                     \
  VX_CHILD(Type, F##Name)
