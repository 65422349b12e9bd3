#pragma once

#include "core/ast/TastNode.h"

#include <type_traits>

namespace vx {

// Down-casts between syntax-tree classes by their class references: a few pointer
// steps up the parent chain instead of the run-time type search of dynamic_cast,
// which renderers and tree walks would pay on every node. T must declare its own
// class reference, or every node of its parent class would pass.
template <class T, class N> bool NodeIs(const N* node)
{
  static_assert(std::is_base_of_v<TastNodeBase, T>);
  static_assert(std::is_same_v<decltype(&T::NodeClass), const TastNodeClass* (T::*)() const>,
                "the class declares its own class reference");
  return node && node->NodeClass()->InheritsFrom(&T::StaticClass());
}

template <class T, class N> auto NodeAs(N* node) -> std::conditional_t<std::is_const_v<N>, const T*, T*>
{
  using Result = std::conditional_t<std::is_const_v<N>, const T*, T*>;
  return NodeIs<T>(node) ? static_cast<Result>(node) : nullptr;
}

} // namespace vx
