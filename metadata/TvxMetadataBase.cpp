/*
 * Implements the base of the metadata tree, in which a parent pointer links an instance to its
 * maker and a collection owns its items through an ordered list. Items come from the collection's
 * factory, or from Clone when a whole collection is assigned, and so are built with the collection
 * as their parent. Changes to the list check the index first, then alter the list, then notify;
 * bulk work wraps these steps in a batch update. Destructors end the life token before anything
 * else, so outside references learn of the end while the parts still exist.
 */
#include "metadata/TvxMetadataBase.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/base/VxException.h"
#include "core/context/TvxBaseSQLContext.h"

#include <algorithm>

namespace vx {

bool MetadataIdentifiersEqual(const TvxBaseSQLContext* context, const TastTokenIdentifier* a,
                              const TastTokenIdentifier* b)
{
  // A missing identifier and one with empty text are treated alike: null against empty gives true,
  // null against dbo gives false. The context is used when both have text, so it may be null
  // otherwise.
  const bool aEmpty = !a || a->Token().isEmpty();
  const bool bEmpty = !b || b->Token().isEmpty();
  if (aEmpty || bEmpty)
    return aEmpty == bEmpty;
  return context->IsIdentifiersEqual(a, b);
}

// ---- TvxMetadataBase -----------------------------------------------------------

TvxMetadataBase::TvxMetadataBase(TvxMetadataBase* parentMetadata, TvxBaseSQLContext* sqlContext)
    : TvxUpdatablePersistent(parentMetadata), FSQLContext(sqlContext), FParentMetadata(parentMetadata)
{
}

TvxMetadataBase::~TvxMetadataBase()
{
  KillLifeToken();
  FSQLContext = nullptr;
}

void TvxMetadataBase::Assign(const TPersistent* source)
{
  auto* other = AssignSourceAs<TvxMetadataBase>(this, source);
  if (!other) {
    // For a source that is not metadata the inherited Assign takes over, and the tag stays as it
    // was.
    TvxUpdatablePersistent::Assign(source);
    return;
  }
  InBatchUpdate(*this, [&] {
    FTag = other->FTag;
    NotifyUpdated();
  });
}

std::unique_ptr<TvxMetadataBase> TvxMetadataBase::Clone(TvxMetadataBase* newParent,
                                                        TvxBaseSQLContext* sqlContext) const
{
  // The copy gets its new parent and context before Assign runs, so whatever Assign creates
  // already belongs to the target side.
  std::unique_ptr<TvxMetadataBase> copy = NewInstance(newParent, sqlContext);
  copy->Assign(this);
  return copy;
}

TvxXmlNode TvxMetadataBase::GetXMLNode(TvxXmlNode parent, const QString& nodeName) const
{
  // A list writes one name for all its items; convert it once, not per item.
  thread_local QString lastName;
  thread_local QByteArray lastUtf8;
  // Two strings that share one buffer have the same text, and lastName keeps that buffer alive, so
  // the pointer test is enough and the validity check can be skipped. Equal text in another buffer
  // is just converted again. The empty test covers the first call on a thread.
  if (!nodeName.isSharedWith(lastName) || lastUtf8.isEmpty()) {
    if (!TvxXmlNode::IsValidName(nodeName))
      return parent.AppendElement(nodeName); // raises the wrapper's error
    lastName = nodeName;
    lastUtf8 = nodeName.toUtf8();
  }
  return TvxXmlNode(parent.Native().append_child(lastUtf8.constData()));
}

TvxLifeToken* TvxMetadataBase::RetainLifeToken() const
{
  // Created on the first request, so an instance that nobody refers to carries no token.
  if (!FLifeToken)
    FLifeToken = new TvxLifeToken;
  FLifeToken->Retain();
  return FLifeToken;
}

// ---- TvxMetadataCollectionItemBase -----------------------------------------------

TvxMetadataCollectionBase* TvxMetadataCollectionItemBase::Collection() const
{
  // Null when there is no parent or the parent is not a collection.
  return dynamic_cast<TvxMetadataCollectionBase*>(ParentMetadata());
}

void TvxMetadataCollectionItemBase::LoadFromXMLNode(TvxXmlNode)
{
}

// ---- TvxMetadataCollectionBase ---------------------------------------------------

TvxMetadataCollectionBase::TvxMetadataCollectionBase(TvxMetadataBase* parentMetadata,
                                                     TvxBaseSQLContext* sqlContext, ItemFactory itemFactory)
    : TvxMetadataBase(parentMetadata, sqlContext), FItemFactory(std::move(itemFactory))
{
}

TvxMetadataCollectionBase::~TvxMetadataCollectionBase()
{
  // The base destructor does this too, but by then the items would be gone; a second call finds no
  // token and does nothing.
  KillLifeToken();
  // Items go while the list still exists, last first.
  while (!FItems.empty())
    FItems.pop_back();
}

TvxMetadataCollectionItemBase* TvxMetadataCollectionBase::Add()
{
  // Goes through the virtual Insert, so a class that overrides Insert also governs appending.
  return Insert(Count());
}

TvxMetadataCollectionItemBase* TvxMetadataCollectionBase::Insert(int index)
{
  if (index < 0 || index > Count())
    throw EListError::IndexError(index);
  // The factory runs before the list is touched; if it throws, the list is unchanged.
  std::unique_ptr<TvxMetadataCollectionItemBase> item = FItemFactory(this);
  TvxMetadataCollectionItemBase* result = item.get();
  FItems.insert(FItems.begin() + index, std::move(item));
  NotifyUpdated();
  return result;
}

void TvxMetadataCollectionBase::Delete(int index)
{
  if (index < 0 || index >= Count())
    throw EListError::IndexError(index);
  // The item leaves the list before it is freed, so its destructor sees a list without it.
  std::unique_ptr<TvxMetadataCollectionItemBase> item = std::move(FItems[size_t(index)]);
  FItems.erase(FItems.begin() + index);
  item.reset();
  NotifyUpdated();
}

int TvxMetadataCollectionBase::Remove(TvxMetadataCollectionItemBase* item)
{
  const int index = IndexOf(item);
  if (index >= 0)
    Delete(index);
  return index;
}

void TvxMetadataCollectionBase::Clear()
{
  // The list is already empty while the items are freed, last first.
  std::vector<std::unique_ptr<TvxMetadataCollectionItemBase>> items = std::move(FItems);
  FItems.clear();
  while (!items.empty())
    items.pop_back();
  NotifyUpdated();
}

void TvxMetadataCollectionBase::Move(int curIndex, int newIndex)
{
  if (curIndex < 0 || curIndex >= Count())
    throw EListError::IndexError(curIndex);
  if (newIndex < 0 || newIndex >= Count())
    throw EListError::IndexError(newIndex);
  if (curIndex == newIndex)
    return;
  // newIndex is the position in the finished list: with A B C D, Move(0, 2) first leaves B C D and
  // then gives B C A D.
  std::unique_ptr<TvxMetadataCollectionItemBase> item = std::move(FItems[size_t(curIndex)]);
  FItems.erase(FItems.begin() + curIndex);
  FItems.insert(FItems.begin() + newIndex, std::move(item));
  NotifyUpdated();
}

int TvxMetadataCollectionBase::IndexOf(const TvxMetadataCollectionItemBase* item) const
{
  for (size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i].get() == item)
      return int(i);
  return -1;
}

void TvxMetadataCollectionBase::SetCapacity(int value)
{
  if (value > Capacity())
    FItems.reserve(size_t(value));
}

TvxMetadataCollectionItemBase* TvxMetadataCollectionBase::Items(int index) const
{
  if (index < 0 || index >= Count())
    throw EListError::IndexError(index);
  return FItems[size_t(index)].get();
}

void TvxMetadataCollectionBase::Sort(const std::function<int(const TvxMetadataCollectionItemBase*,
                                                             const TvxMetadataCollectionItemBase*)>& compare)
{
  InBatchUpdate(*this, [&] {
    // Items that compare equal keep their order; compare answers below zero when its first
    // argument goes first.
    std::stable_sort(FItems.begin(), FItems.end(),
                     [&](const auto& a, const auto& b) { return compare(a.get(), b.get()) < 0; });
    NotifyUpdated();
  });
}

void TvxMetadataCollectionBase::Assign(const TPersistent* source)
{
  InBatchUpdate(*this, [&] {
    TvxMetadataBase::Assign(source);
    auto* other = AssignSourceAs<TvxMetadataCollectionBase>(this, source);
    // Metadata that is not a collection gives its tag and nothing more. Assigning a collection to
    // itself must stop here, since Clear would destroy the source.
    if (!other || other == this)
      return;
    Clear();
    FItems.reserve(other->FItems.size());
    for (const auto& item : other->FItems) {
      std::unique_ptr<TvxMetadataBase> copy = item->Clone(this, SQLContext());
      // The downcast is unchecked and holds because NewInstance must answer the item's own class.
      FItems.emplace_back(static_cast<TvxMetadataCollectionItemBase*>(copy.release()));
    }
    NotifyUpdated();
  });
}

QString TvxMetadataCollectionBase::GetXMLItemName() const
{
  return QStringLiteral("item");
}

TvxXmlNode TvxMetadataCollectionBase::GetXMLNode(TvxXmlNode parent, const QString& nodeName) const
{
  TvxXmlNode element = TvxMetadataBase::GetXMLNode(parent, nodeName);
  const QString itemName = GetXMLItemName();
  for (const auto& item : FItems)
    item->GetXMLNode(element, itemName);
  return element;
}

void TvxMetadataCollectionBase::LoadFromXMLNode(TvxXmlNode element)
{
  InBatchUpdate(*this, [&] {
    // The old items go before the item name is looked at, so an empty item name leaves an empty
    // list.
    Clear();
    const QString itemName = GetXMLItemName();
    if (itemName.isEmpty())
      return;
    // Counts text and comment children too, so it is an upper bound that saves regrowing the list.
    int childCount = 0;
    for (TvxXmlNode child = element.FirstChild(); child; child = child.NextSibling())
      ++childCount;
    SetCapacity(childCount);
    const QByteArray itemNameUtf8 = itemName.toUtf8();
    for (TvxXmlNode child = element.FirstChild(); child; child = child.NextSibling())
      if (child.IsElement() && itemNameUtf8 == child.Native().name())
        Add()->LoadFromXMLNode(child);
  });
}

} // namespace vx
