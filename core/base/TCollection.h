#pragma once

#include "core/base/TPersistent.h"

#include <functional>
#include <memory>
#include <vector>

namespace vx {

class TCollection;

// An item owned by a collection; it inserts itself on creation and leaves the
// collection when destroyed.
class TCollectionItem : public TPersistent {
public:
  explicit TCollectionItem(TCollection* collection);
  ~TCollectionItem() override;

  TCollection* Collection() const { return FCollection; }
  // Moves the item into another collection (or none, then the caller owns it).
  void SetCollection(TCollection* collection);
  int Index() const;
  void SetIndex(int index);
  int ID() const { return FID; }

protected:
  // Tells the collection that this item (or, with allItems, every item) changed.
  void Changed(bool allItems);

private:
  friend class TCollection;
  TCollection* FCollection = nullptr;
  int FID = 0;
};

// An ordered list of owned items created by an item factory (the item class).
class TCollection : public TPersistent {
public:
  using ItemFactory = std::function<TCollectionItem*(TCollection*)>;

  explicit TCollection(ItemFactory itemFactory);
  ~TCollection() override;

  TCollectionItem* Add();
  TCollectionItem* Insert(int index);
  void Delete(int index);
  void Clear();
  int Count() const { return int(FItems.size()); }
  TCollectionItem* Items(int index) const;
  TCollectionItem* FindItemID(int id) const;

  // Suspends change notification; the outermost end reports one change.
  virtual void BeginUpdate();
  virtual void EndUpdate();
  int CollectionUpdateCount() const { return FUpdateCount; }

  void Assign(const TPersistent* source) override;

  // Called when an item (or, with nullptr, the collection as a whole) changed
  // outside an update.
  std::function<void(TCollection*, TCollectionItem*)> OnChange;

protected:
  virtual void Update(TCollectionItem* item);
  void Changed();

private:
  friend class TCollectionItem;
  void InsertItem(TCollectionItem* item);
  void RemoveItem(TCollectionItem* item);

  ItemFactory FItemFactory;
  std::vector<std::unique_ptr<TCollectionItem>> FItems;
  int FUpdateCount = 0;
  int FNextID = 0;
};

// A collection that knows the object it belongs to.
class TOwnedCollection : public TCollection {
public:
  TOwnedCollection(TObject* owner, ItemFactory itemFactory)
      : TCollection(std::move(itemFactory)), FOwner(owner)
  {
  }
  TObject* Owner() const { return FOwner; }

private:
  TObject* FOwner;
};

} // namespace vx
