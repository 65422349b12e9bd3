#pragma once

#include <memory>

namespace vx {

// A non-owning reference to a metadata object, field, relation or parameter that
// never dangles: Get() answers null once the referenced instance is freed (an
// object removed from or cleared out of its container, a field of a reloaded
// list, a container reloaded by Assign).
//
// Holders (syntax-tree nodes, statistics records, relations) keep a
// TvxMetadataRef<T> instead of a T* and call Get() each time they need the
// instance; they must not cache the raw pointer across calls that may change the
// container. Holders that must react at once (drop a binding, redraw) also listen
// to the container's MetadataObjectRemovingEvent / MetadataObjectExtractingEvent,
// which fire before the object leaves; an extracted object stays alive, so its
// references stay valid, but it no longer belongs to the container
// (MetadataContainer() is null) until it is added again.
//
// Cheap: the referenced instance makes its life token on the first reference to
// it. Not thread-safe, like the metadata itself.
template <class T> class TvxMetadataRef {
public:
  TvxMetadataRef() = default;
  TvxMetadataRef(T* instance) { Reset(instance); }

  void Reset(T* instance = nullptr)
  {
    FInstance = instance;
    if (instance)
      FLife = instance->LifeToken();
    else
      FLife.reset();
  }
  T* Get() const { return FInstance && !FLife.expired() ? FInstance : nullptr; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  // Same referenced instance; two dead references are equal.
  bool operator==(const TvxMetadataRef& other) const { return Get() == other.Get(); }
  bool operator==(const T* instance) const { return Get() == instance; }

private:
  T* FInstance = nullptr;
  std::weak_ptr<const void> FLife;
};

} // namespace vx
