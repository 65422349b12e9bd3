/*
 * Keeps a collection and its items pointing at each other: FItems owns the items, and an item's
 * FCollection names its owner. InsertItem and RemoveItem change both sides together, and creating,
 * moving or directly destroying an item goes through them. FUpdateCount holds back change reports
 * until it returns to 0, so BeginUpdate and EndUpdate must be paired.
 */
#include "core/base/TCollection.h"

#include "core/base/VxException.h"

#include <algorithm>

namespace vx {

TCollectionItem::TCollectionItem(TCollection* collection)
{
  SetCollection(collection);
}

TCollectionItem::~TCollectionItem()
{
  if (FCollection)
    FCollection->RemoveItem(this);
}

void TCollectionItem::SetCollection(TCollection* collection)
{
  if (collection == FCollection)
    return;
  // RemoveItem releases the item without deleting it, so no collection owns it until InsertItem
  // runs.
  if (FCollection)
    FCollection->RemoveItem(this);
  if (collection)
    collection->InsertItem(this);
}

int TCollectionItem::Index() const
{
  if (!FCollection)
    return -1;
  for (int i = 0; i < FCollection->Count(); ++i)
    if (FCollection->Items(i) == this)
      return i;
  return -1;
}

void TCollectionItem::SetIndex(int index)
{
  const int current = Index();
  if (current < 0 || index == current)
    return;
  auto& items = FCollection->FItems;
  if (index < 0 || index >= int(items.size()))
    throw EListError::IndexError(index);
  // index is the position after the move: in a, b, c, d, moving a to 2 leaves b, c, d and then
  // gives b, c, a, d.
  auto moved = std::move(items[size_t(current)]);
  items.erase(items.begin() + current);
  items.insert(items.begin() + index, std::move(moved));
  Changed(true);
}

void TCollectionItem::Changed(bool allItems)
{
  if (FCollection && FCollection->FUpdateCount == 0)
    FCollection->Update(allItems ? nullptr : this);
}

TCollection::TCollection(ItemFactory itemFactory) : FItemFactory(std::move(itemFactory))
{
}

TCollection::~TCollection()
{
  // Clear raises the count to 2 and brings it back to 1, so it never reaches the 0 that would call
  // Update.
  FUpdateCount = 1; // no change notifications while dying
  Clear();
}

TCollectionItem* TCollection::Add()
{
  TCollectionItem* item = FItemFactory(this);
  // Covers a factory that builds the item without passing it the collection.
  if (item->Collection() != this)
    item->SetCollection(this);
  return item;
}

TCollectionItem* TCollection::Insert(int index)
{
  if (index < 0 || index > Count())
    throw EListError::IndexError(index);
  TCollectionItem* item = Add();
  item->SetIndex(index);
  return item;
}

void TCollection::Delete(int index)
{
  if (index < 0 || index >= Count())
    throw EListError::IndexError(index);
  std::unique_ptr<TCollectionItem> item = std::move(FItems[size_t(index)]);
  FItems.erase(FItems.begin() + index);
  // Reset before the item is destroyed, so its destructor doesn't call RemoveItem and report a
  // second change.
  item->FCollection = nullptr;
  item.reset();
  Changed();
}

void TCollection::Clear()
{
  if (FItems.empty())
    return;
  BeginUpdate();
  // A failure has to lower the count too, or later changes would go unreported.
  try {
    while (!FItems.empty())
      Delete(Count() - 1);
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

TCollectionItem* TCollection::Items(int index) const
{
  if (index < 0 || index >= Count())
    throw EListError::IndexError(index);
  return FItems[size_t(index)].get();
}

TCollectionItem* TCollection::FindItemID(int id) const
{
  for (const auto& item : FItems)
    if (item->FID == id)
      return item.get();
  return nullptr;
}

void TCollection::BeginUpdate()
{
  ++FUpdateCount;
}

void TCollection::EndUpdate()
{
  if (FUpdateCount <= 0)
    throw EInvalidOperation(QStringLiteral("EndUpdate without BeginUpdate"));
  --FUpdateCount;
  Changed();
}

void TCollection::Assign(const TPersistent* source)
{
  const auto* other = dynamic_cast<const TCollection*>(source);
  if (!other) {
    TPersistent::Assign(source);
    return;
  }
  BeginUpdate();
  try {
    Clear();
    // Items are made by this collection's own factory and then assigned, so they carry new IDs.
    for (const auto& item : other->FItems)
      Add()->Assign(item.get());
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TCollection::Update(TCollectionItem* item)
{
  if (OnChange)
    OnChange(this, item);
}

void TCollection::Changed()
{
  if (FUpdateCount == 0)
    Update(nullptr);
}

void TCollection::InsertItem(TCollectionItem* item)
{
  item->FCollection = this;
  // Clear doesn't set the counter back, so IDs of deleted items aren't handed out again; an item
  // moved to another collection gets a new ID there.
  item->FID = FNextID++;
  FItems.emplace_back(item);
  Changed();
}

void TCollection::RemoveItem(TCollectionItem* item)
{
  auto it = std::find_if(FItems.begin(), FItems.end(), [&](const auto& p) { return p.get() == item; });
  if (it != FItems.end()) {
    it->release(); // the item is being destroyed or moved by its own call
    FItems.erase(it);
  }
  item->FCollection = nullptr;
  Changed();
}

} // namespace vx
