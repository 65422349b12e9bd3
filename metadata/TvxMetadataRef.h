#pragma once

#include <atomic>
#include <utility>

namespace vx {

// What references to a metadata instance hold to learn that it is gone: made by
// the instance on the first reference to it, ended when the instance goes, and
// freed with the last of the instance and its references. References may be let
// go on any thread (syntax trees are freed on other threads), so the count is
// atomic.
class TvxLifeToken {
public:
  TvxLifeToken() = default;
  TvxLifeToken(const TvxLifeToken&) = delete;
  TvxLifeToken& operator=(const TvxLifeToken&) = delete;

  bool Alive() const { return FAlive.load(std::memory_order_acquire); }
  void Retain() { FRefs.fetch_add(1, std::memory_order_relaxed); }
  void Release()
  {
    if (FRefs.fetch_sub(1, std::memory_order_acq_rel) == 1)
      delete this;
  }
  // The instance goes: every reference answers null from now on.
  void End() { FAlive.store(false, std::memory_order_release); }

private:
  ~TvxLifeToken() = default;
  std::atomic<int> FRefs{1};
  std::atomic<bool> FAlive{true};
};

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
  TvxMetadataRef(const TvxMetadataRef& other) : FInstance(other.FInstance), FLife(other.FLife)
  {
    if (FLife)
      FLife->Retain();
  }
  TvxMetadataRef(TvxMetadataRef&& other) noexcept
      : FInstance(std::exchange(other.FInstance, nullptr)), FLife(std::exchange(other.FLife, nullptr))
  {
  }
  TvxMetadataRef& operator=(TvxMetadataRef other) noexcept
  {
    std::swap(FInstance, other.FInstance);
    std::swap(FLife, other.FLife);
    return *this;
  }
  ~TvxMetadataRef()
  {
    if (FLife)
      FLife->Release();
  }

  void Reset(T* instance = nullptr)
  {
    TvxLifeToken* life = instance ? instance->RetainLifeToken() : nullptr;
    if (FLife)
      FLife->Release();
    FInstance = instance;
    FLife = life;
  }
  T* Get() const { return FLife && FLife->Alive() ? FInstance : nullptr; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  // Same referenced instance; two dead references are equal.
  bool operator==(const TvxMetadataRef& other) const { return Get() == other.Get(); }
  bool operator==(const T* instance) const { return Get() == instance; }

private:
  T* FInstance = nullptr;
  TvxLifeToken* FLife = nullptr;
};

} // namespace vx
