#pragma once

// Non-owning references between nodes of a tree (a column's FROM source, a FROM
// object's common table expression). The target knows its referrers and clears
// them when it is destroyed, so a reference is either valid or null, whatever is
// freed first.

namespace vx {

class TastRefTarget;

class TastNodeRefBase {
public:
  TastNodeRefBase() = default;
  TastNodeRefBase(const TastNodeRefBase&) = delete;
  TastNodeRefBase& operator=(const TastNodeRefBase&) = delete;
  ~TastNodeRefBase() { Detach(); }

protected:
  void Attach(TastRefTarget* target);
  void Detach();
  // The node referred to, as its target part: the typed reference casts it back.
  TastRefTarget* FTarget = nullptr;

private:
  friend class TastRefTarget;
  TastNodeRefBase* FPrev = nullptr;
  TastNodeRefBase* FNext = nullptr;
};

// Mixed into node classes that may be referred to.
class TastRefTarget {
public:
  TastRefTarget() = default;
  TastRefTarget(const TastRefTarget&) = delete;
  TastRefTarget& operator=(const TastRefTarget&) = delete;
  ~TastRefTarget() { ClearReferrers(); }

  bool HasReferrers() const { return FReferrers != nullptr; }

private:
  friend class TastNodeRefBase;
  void ClearReferrers();
  TastNodeRefBase* FReferrers = nullptr;
};

// A reference to a node of class T (which derives from TastRefTarget).
template <class T> class TastNodeRef : public TastNodeRefBase {
public:
  T* get() const { return static_cast<T*>(FTarget); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return FTarget != nullptr; }

  void Set(T* node)
  {
    if (node == get())
      return;
    Detach();
    if (node)
      Attach(node);
  }
};

inline void TastNodeRefBase::Attach(TastRefTarget* target)
{
  FTarget = target;
  FNext = target->FReferrers;
  if (FNext)
    FNext->FPrev = this;
  target->FReferrers = this;
}

inline void TastNodeRefBase::Detach()
{
  if (!FTarget)
    return;
  if (FPrev)
    FPrev->FNext = FNext;
  else
    FTarget->FReferrers = FNext;
  if (FNext)
    FNext->FPrev = FPrev;
  FTarget = nullptr;
  FPrev = FNext = nullptr;
}

inline void TastRefTarget::ClearReferrers()
{
  while (FReferrers) {
    TastNodeRefBase* ref = FReferrers;
    FReferrers = ref->FNext;
    ref->FTarget = nullptr;
    ref->FPrev = ref->FNext = nullptr;
  }
}

} // namespace vx
