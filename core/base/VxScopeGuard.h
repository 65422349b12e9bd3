#pragma once

#include <type_traits>
#include <utility>

namespace vx {

// A protected block: runs Body, then Cleanup whether Body returned or threw.
// Unlike a destructor-based guard, an exception raised by Cleanup propagates
// instead of terminating the program.
template <class Body, class Cleanup> decltype(auto) TryFinally(Body&& body, Cleanup&& cleanup)
{
  if constexpr (std::is_void_v<std::invoke_result_t<Body>>) {
    try {
      std::forward<Body>(body)();
    } catch (...) {
      std::forward<Cleanup>(cleanup)();
      throw;
    }
    std::forward<Cleanup>(cleanup)();
  } else {
    auto result = [&]() -> decltype(auto) {
      try {
        return std::forward<Body>(body)();
      } catch (...) {
        std::forward<Cleanup>(cleanup)();
        throw;
      }
    }();
    std::forward<Cleanup>(cleanup)();
    return result;
  }
}

// Runs a cleanup that cannot fail when the scope ends.
template <class F> class ScopeExit {
public:
  explicit ScopeExit(F f) : FFunc(std::move(f)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit()
  {
    if (FActive)
      FFunc();
  }
  void Dismiss() { FActive = false; }

private:
  F FFunc;
  bool FActive = true;
};

} // namespace vx
