#pragma once

#include "core/base/TPersistent.h"

#include <functional>
#include <vector>

namespace vx {

// A handler as a method pointer: code and the object it is bound to. Two handlers
// are the same when both parts are equal, so a listener removes exactly what it added.
struct TvxMethod {
  void (*Code)() = nullptr;
  void* Data = nullptr;

  bool operator==(const TvxMethod&) const = default;
  bool IsAssigned() const { return Code != nullptr; }
};

// The untyped core of a multicast event: slots in the order handlers were added,
// safe against adding and removing while the event fires.
class TvxEvent : public TObject {
public:
  int AddHandler(const TvxMethod& handler);
  // Returns the slot cleared, or -1 when the handler is not present. A hint of -1
  // (or any index out of range) starts the check at the last slot in use.
  int RemoveHandler(const TvxMethod& handler, int hint = -1);
  int FindHandler(const TvxMethod& handler, int hint = -1) const;

  int Count() const { return FCount; }
  int DeletedCount() const { return FDeletedCount; }
  int Capacity() const { return int(FHandlers.size()); }
  // Slots are compacted only when no firing of this event is running.
  bool ShrinkAllowed() const { return FFiringDepth == 0; }

protected:
  void ExpandHandlersArray();
  void ShrinkHandlersArray();
  void BeforeFiring();
  void AfterFiring();
  // A copy, because a handler may grow the array while it runs.
  TvxMethod HandlerAt(int index) const { return FHandlers[size_t(index)]; }

private:
  // A depth rather than a flag: a nested firing must not compact slots under an outer loop.
  int FFiringDepth = 0;
  int FDeletedCount = 0;
  int FCount = 0;
  std::vector<TvxMethod> FHandlers;
};

namespace detail {
template <class M> struct MemberOf;
template <class C, class R, class... A> struct MemberOf<R (C::*)(A...)> {
  using Class = C;
};
} // namespace detail

// A multicast event whose handlers take Args. Handlers are methods bound to objects:
//   event.AddHandler<&Listener::Changed>(this);  event.RemoveHandler<&Listener::Changed>(this);
template <class... Args> class TvxTypedEvent : public TvxEvent {
public:
  using Code = void (*)(void* data, Args...);

  template <auto Method> static TvxMethod Handler(typename detail::MemberOf<decltype(Method)>::Class* object)
  {
    using C = typename detail::MemberOf<decltype(Method)>::Class;
    Code thunk = [](void* data, Args... args) { (static_cast<C*>(data)->*Method)(args...); };
    return TvxMethod{reinterpret_cast<void (*)()>(thunk), object};
  }

  using TvxEvent::AddHandler;
  using TvxEvent::RemoveHandler;

  template <auto Method> int AddHandler(typename detail::MemberOf<decltype(Method)>::Class* object)
  {
    return TvxEvent::AddHandler(Handler<Method>(object));
  }
  template <auto Method>
  int RemoveHandler(typename detail::MemberOf<decltype(Method)>::Class* object, int hint = -1)
  {
    return TvxEvent::RemoveHandler(Handler<Method>(object), hint);
  }

  // Calls every live handler in order. Count and slots are re-read at every step, so a
  // handler added meanwhile is called in this firing and one removed before its turn is not.
  void Fire(Args... args)
  {
    BeforeFiring();
    try {
      for (int i = 0; i < Count(); ++i) {
        const TvxMethod m = HandlerAt(i);
        if (m.Code)
          reinterpret_cast<Code>(m.Code)(m.Data, args...);
      }
    } catch (...) {
      AfterFiring();
      throw;
    }
    AfterFiring();
  }
};

// The event kind used throughout the system: handlers receive the sender.
class TvxNotificationEvent : public TvxTypedEvent<TObject*> {};

// A callable bound into an event; its address is the handler's identity, so it must
// stay alive (and unmoved) while subscribed.
template <class... Args> class TvxEventFunction {
public:
  explicit TvxEventFunction(std::function<void(Args...)> fn) : FFunc(std::move(fn)) {}
  TvxEventFunction(const TvxEventFunction&) = delete;
  TvxEventFunction& operator=(const TvxEventFunction&) = delete;

  void Invoke(Args... args) { FFunc(args...); }

private:
  std::function<void(Args...)> FFunc;
};

using TvxNotifyFunction = TvxEventFunction<TObject*>;

} // namespace vx
