#pragma once

#include "core/base/TCollection.h"
#include "core/base/TvxEvent.h"
#include "core/base/VxException.h"

#include <memory>
#include <vector>

namespace vx {

// The batch-update protocol: changes made between BeginUpdate and the matching
// EndUpdate produce one OnUpdated when the outermost batch closes, and are passed
// up to the update parent. Parents are never owned through this interface.
class IvxBatchUpdatable {
public:
  virtual TvxNotificationEvent* GetOnUpdated() = 0;
  virtual TvxNotificationEvent* GetOnBeginUpdate() = 0;
  virtual TvxNotificationEvent* GetOnEndUpdate() = 0;
  virtual bool GetIsUpdating() const = 0;
  virtual bool GetIsUpdated() const = 0;
  virtual IvxBatchUpdatable* GetParent() const = 0;
  virtual void SetParent(IvxBatchUpdatable* parent) = 0;
  virtual void NotifyUpdated() = 0;
  virtual void BeginUpdate() = 0;
  virtual void EndUpdate() = 0;
  virtual void NotifyChildUpdated(TObject* child) = 0;

protected:
  ~IvxBatchUpdatable() = default;
};

// The protocol implemented once over each of the three bases.
template <class Base> class TvxBatchUpdatableImpl : public Base, public IvxBatchUpdatable {
public:
  using Base::Base;

  TvxNotificationEvent* GetOnUpdated() override { return Lazy(FOnUpdated); }
  TvxNotificationEvent* GetOnBeginUpdate() override { return Lazy(FOnBeginUpdate); }
  TvxNotificationEvent* GetOnEndUpdate() override { return Lazy(FOnEndUpdate); }
  bool GetIsUpdating() const override { return FUpdateCount > 0; }
  bool GetIsUpdated() const override { return FIsUpdated; }
  IvxBatchUpdatable* GetParent() const override { return FParent; }
  void SetParent(IvxBatchUpdatable* parent) override { FParent = parent; }

  // Property-style names.
  TvxNotificationEvent& OnUpdated() { return *GetOnUpdated(); }
  TvxNotificationEvent& OnBeginUpdate() { return *GetOnBeginUpdate(); }
  TvxNotificationEvent& OnEndUpdate() { return *GetOnEndUpdate(); }
  bool IsUpdating() const { return GetIsUpdating(); }
  bool IsUpdated() const { return FIsUpdated; }
  IvxBatchUpdatable* Parent() const { return FParent; }
  int UpdateCount() const { return FUpdateCount; }
  // Objects reported by children in the open batch; may repeat.
  const std::vector<TObject*>& UpdatedChildrenList() const { return FUpdatedChildrenList; }
  void ClearUpdatedChildrenList() { FUpdatedChildrenList.clear(); }

  void BeginUpdate() override
  {
    if (FUpdateCount++ == 0)
      DoBeginUpdate();
  }

  void EndUpdate() override
  {
    if (FUpdateCount <= 0)
      throw EInvalidOperation(Base::ClassName() + QStringLiteral(": EndUpdate without BeginUpdate"));
    if (FUpdateCount > 1) {
      --FUpdateCount;
      return;
    }
    // The batch stays open while the closing handlers run; whatever they do, the
    // object leaves the batch clean.
    try {
      if (FIsUpdated || !FUpdatedChildrenList.empty())
        DoUpdated();
      DoEndUpdate();
    } catch (...) {
      CloseBatch();
      throw;
    }
    CloseBatch();
  }

  void NotifyUpdated() override
  {
    if (FUpdateCount > 0) {
      FIsUpdated = true;
      return;
    }
    TvxBatchUpdatableImpl::BeginUpdate();
    FIsUpdated = true;
    TvxBatchUpdatableImpl::EndUpdate();
  }

  void NotifyChildUpdated(TObject* child) override { FUpdatedChildrenList.push_back(child); }

protected:
  virtual void DoUpdated()
  {
    OnUpdated().Fire(this);
    if (!FParent)
      return;
    const std::vector<TObject*> children = FUpdatedChildrenList;
    IvxBatchUpdatable* parent = FParent;
    parent->BeginUpdate();
    try {
      for (TObject* child : children)
        parent->NotifyChildUpdated(child);
      if (FIsUpdated)
        parent->NotifyChildUpdated(this);
    } catch (...) {
      parent->EndUpdate();
      throw;
    }
    parent->EndUpdate();
  }

  virtual void DoBeginUpdate()
  {
    if (FOnBeginUpdate)
      FOnBeginUpdate->Fire(this);
  }

  virtual void DoEndUpdate()
  {
    if (FOnEndUpdate)
      FOnEndUpdate->Fire(this);
  }

private:
  static TvxNotificationEvent* Lazy(std::unique_ptr<TvxNotificationEvent>& event)
  {
    if (!event)
      event = std::make_unique<TvxNotificationEvent>();
    return event.get();
  }

  void CloseBatch()
  {
    FIsUpdated = false;
    FUpdatedChildrenList.clear();
    --FUpdateCount;
  }

  std::unique_ptr<TvxNotificationEvent> FOnBeginUpdate;
  int FUpdateCount = 0;
  std::unique_ptr<TvxNotificationEvent> FOnUpdated;
  bool FIsUpdated = false;
  std::unique_ptr<TvxNotificationEvent> FOnEndUpdate;
  IvxBatchUpdatable* FParent = nullptr;
  std::vector<TObject*> FUpdatedChildrenList;
};

// Base of every configurable object: option classes, builders, metadata objects.
class TvxUpdatablePersistent : public TvxBatchUpdatableImpl<TPersistent> {
public:
  explicit TvxUpdatablePersistent(IvxBatchUpdatable* parent = nullptr);
  ~TvxUpdatablePersistent() override;

  // Fired once before the object goes away; listeners may only drop their references.
  TvxNotificationEvent& OnDestroying();
  TvxNotificationEvent* GetOnDestroying() { return &OnDestroying(); }
  bool IsDestroying() const { return FIsDestroying; }
  // Derived classes may announce their end before their own parts are torn down;
  // the base destructor does it otherwise. Runs once.
  void BeforeDestruction();

private:
  bool FIsDestroying = false;
  std::unique_ptr<TvxNotificationEvent> FOnDestroying;
};

// An item of a collection; its update parent is the collection when that takes part
// in batch updates.
class TvxUpdatableCollectionItem : public TvxBatchUpdatableImpl<TCollectionItem> {
public:
  explicit TvxUpdatableCollectionItem(TCollection* collection);
};

// An owned collection whose own batch updates are separate from the plain
// collection's update counter.
class TvxUpdatableCollection : public TvxBatchUpdatableImpl<TOwnedCollection> {
public:
  TvxUpdatableCollection(TObject* owner, ItemFactory itemFactory, IvxBatchUpdatable* parent = nullptr);

  void BeginUpdate() override;
  void EndUpdate() override;
  void NotifyUpdated() override;
};

} // namespace vx
