#pragma once

#include "core/base/TvxUpdatablePersistent.h"
#include "core/base/VxScopeGuard.h"
#include "core/xml/TvxXmlDocument.h"
#include "metadata/TvxMetadataRef.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vx {

class TvxBaseSQLContext;

class TastTokenIdentifier;

// The context's identifier rule, where a null identifier and one with empty
// text are the same (no schema, no name).
bool MetadataIdentifiersEqual(const TvxBaseSQLContext* context, const TastTokenIdentifier* a,
                              const TastTokenIdentifier* b);

class TSQLQualifiedName;

// own (a name or a metadata list) becomes a copy of value, or empty for null; value
// may be own itself.
template <class Own, class Value> void AssignOrClear(Own& own, const Value* value)
{
  if (value == &own)
    return;
  if (value)
    own.Assign(value);
  else
    own.Clear();
}

// A parent of the wrong class given to a metadata constructor.
class EInvalidCast : public Exception {
public:
  using Exception::Exception;
};

// Runs body inside a batch update of object; the batch closes also on error.
template <class Body> decltype(auto) InBatchUpdate(IvxBatchUpdatable& object, Body&& body)
{
  object.BeginUpdate();
  return TryFinally(std::forward<Body>(body), [&] { object.EndUpdate(); });
}

// Root of every metadata class: the SQL context that supplies the dialect and
// the identifier rules, the metadata instance that made this one (its update
// parent, so batch updates and change notifications reach it) and a tag for the
// application.
class TvxMetadataBase : public TvxUpdatablePersistent {
public:
  TvxMetadataBase(TvxMetadataBase* parentMetadata, TvxBaseSQLContext* sqlContext);
  ~TvxMetadataBase() override;

  TvxBaseSQLContext* SQLContext() const { return FSQLContext; }
  TvxMetadataBase* ParentMetadata() const { return FParentMetadata; }
  int Tag() const { return FTag; }
  void SetTag(int value) { FTag = value; }

  // True while the instance has an SQL context (it is dropped on destruction).
  bool IsAlive() const { return FSQLContext != nullptr; }
  void CheckIsAlive() const {}

  // From another metadata instance the tag, inside a batch update, with a change
  // notification; other sources raise EConvertError.
  void Assign(const TPersistent* source) override;

  // A new instance of the same class (virtual constructor), then Assign(this).
  std::unique_ptr<TvxMetadataBase> Clone(TvxMetadataBase* newParent, TvxBaseSQLContext* sqlContext) const;
  // The virtual constructor.
  virtual std::unique_ptr<TvxMetadataBase> NewInstance(TvxMetadataBase* parentMetadata,
                                                       TvxBaseSQLContext* sqlContext) const = 0;

  // A new element nodeName appended to parent, filled by the class.
  virtual TvxXmlNode GetXMLNode(TvxXmlNode parent, const QString& nodeName) const;

  // What TvxMetadataRef holds to learn that this instance is gone, retained for
  // the caller (who releases it).
  TvxLifeToken* RetainLifeToken() const;

protected:
  // Moves the instance under another parent (also its batch-update parent).
  void SetParentMetadata(TvxMetadataBase* parent)
  {
    FParentMetadata = parent;
    SetParent(parent);
  }
  // Ends every outstanding TvxMetadataRef; destructors of holders of metadata
  // call it first so that references die before the parts go.
  void KillLifeToken()
  {
    if (TvxLifeToken* life = std::exchange(FLifeToken, nullptr)) {
      life->End();
      life->Release();
    }
  }

private:
  TvxBaseSQLContext* FSQLContext;
  TvxMetadataBase* FParentMetadata;
  int FTag = 0;
  mutable TvxLifeToken* FLifeToken = nullptr;
};

// An item kept in a metadata collection; its parent is the collection.
class TvxMetadataCollectionItemBase : public TvxMetadataBase {
public:
  using TvxMetadataBase::TvxMetadataBase;
  // The owning collection.
  class TvxMetadataCollectionBase* Collection() const;
  // Replaces the item's state by what element holds; nothing in the base.
  virtual void LoadFromXMLNode(TvxXmlNode element);
};

// An owning list of items of one class. Every change ends with a change
// notification.
class TvxMetadataCollectionBase : public TvxMetadataBase {
public:
  using ItemFactory =
      std::function<std::unique_ptr<TvxMetadataCollectionItemBase>(TvxMetadataCollectionBase* collection)>;

  TvxMetadataCollectionBase(TvxMetadataBase* parentMetadata, TvxBaseSQLContext* sqlContext,
                            ItemFactory itemFactory);
  ~TvxMetadataCollectionBase() override;

  // A new item made with the collection as its parent, appended (or inserted).
  virtual TvxMetadataCollectionItemBase* Add();
  virtual TvxMetadataCollectionItemBase* Insert(int index);
  // Both free the item; Remove answers its former index or -1.
  void Delete(int index);
  int Remove(TvxMetadataCollectionItemBase* item);
  void Clear();
  void Move(int curIndex, int newIndex);
  int IndexOf(const TvxMetadataCollectionItemBase* item) const;
  int Count() const { return int(FItems.size()); }
  int Capacity() const { return int(FItems.capacity()); }
  void SetCapacity(int value);
  // Raises EListError for an index out of range.
  TvxMetadataCollectionItemBase* Items(int index) const;
  void Sort(const std::function<int(const TvxMetadataCollectionItemBase*,
                                    const TvxMetadataCollectionItemBase*)>& compare);

  // From a collection: the own items go, clones of the source's come in order.
  void Assign(const TPersistent* source) override;

  // The name of the item elements; "item" in the base.
  virtual QString GetXMLItemName() const;
  TvxXmlNode GetXMLNode(TvxXmlNode parent, const QString& nodeName) const override;
  // Replaces the items by the item-name children of element, in a batch update.
  virtual void LoadFromXMLNode(TvxXmlNode element);

private:
  ItemFactory FItemFactory;
  std::vector<std::unique_ptr<TvxMetadataCollectionItemBase>> FItems;
};

// The typed face of a collection whose items are of class Item.
template <class Item> class TvxMetadataCollection : public TvxMetadataCollectionBase {
public:
  TvxMetadataCollection(TvxMetadataBase* parentMetadata, TvxBaseSQLContext* sqlContext)
      : TvxMetadataCollectionBase(
            parentMetadata, sqlContext,
            [](TvxMetadataCollectionBase* c) -> std::unique_ptr<TvxMetadataCollectionItemBase> {
              return std::make_unique<Item>(c, c->SQLContext());
            })
  {
  }
  Item* Add() override { return static_cast<Item*>(TvxMetadataCollectionBase::Add()); }
  Item* Insert(int index) override { return static_cast<Item*>(TvxMetadataCollectionBase::Insert(index)); }
  Item* Items(int index) const { return static_cast<Item*>(TvxMetadataCollectionBase::Items(index)); }
};

} // namespace vx
