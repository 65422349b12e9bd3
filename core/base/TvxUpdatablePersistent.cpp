#include "core/base/TvxUpdatablePersistent.h"

#include "core/base/VxScopeGuard.h"

namespace vx {

TvxUpdatablePersistent::TvxUpdatablePersistent(IvxBatchUpdatable* parent)
{
  SetParent(parent);
}

TvxUpdatablePersistent::~TvxUpdatablePersistent()
{
  // No exception may leave a destructor; a failing listener cannot stop the object going away.
  try {
    BeforeDestruction();
  } catch (...) {
  }
}

TvxNotificationEvent& TvxUpdatablePersistent::OnDestroying()
{
  if (!FOnDestroying)
    FOnDestroying = std::make_unique<TvxNotificationEvent>();
  return *FOnDestroying;
}

void TvxUpdatablePersistent::BeforeDestruction()
{
  if (FIsDestroying)
    return;
  FIsDestroying = true;
  if (FOnDestroying)
    FOnDestroying->Fire(this);
}

TvxUpdatableCollectionItem::TvxUpdatableCollectionItem(TCollection* collection)
    : TvxBatchUpdatableImpl<TCollectionItem>(collection)
{
  SetParent(dynamic_cast<IvxBatchUpdatable*>(collection));
}

TvxUpdatableCollection::TvxUpdatableCollection(TObject* owner, ItemFactory itemFactory,
                                               IvxBatchUpdatable* parent)
    : TvxBatchUpdatableImpl<TOwnedCollection>(owner, std::move(itemFactory))
{
  SetParent(parent);
}

void TvxUpdatableCollection::BeginUpdate()
{
  TOwnedCollection::BeginUpdate();
  TvxBatchUpdatableImpl::BeginUpdate();
}

void TvxUpdatableCollection::EndUpdate()
{
  TryFinally([&] { TvxBatchUpdatableImpl::EndUpdate(); }, [&] { TOwnedCollection::EndUpdate(); });
}

// The collection goes through its overridable begin and end, so the plain
// collection's change notification follows the batch.
void TvxUpdatableCollection::NotifyUpdated()
{
  if (IsUpdating()) {
    TvxBatchUpdatableImpl::NotifyUpdated();
    return;
  }
  BeginUpdate();
  TryFinally([&] { TvxBatchUpdatableImpl::NotifyUpdated(); }, [&] { EndUpdate(); });
}

} // namespace vx
