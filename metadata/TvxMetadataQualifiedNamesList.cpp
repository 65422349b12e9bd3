/*
 * Wraps a list of qualified names as a metadata object, so that changes to the names reach the
 * metadata tree. Storage, searching and XML are delegated to the inner list. The methods that add,
 * move or remove names call NotifyUpdated after changing it. Names passed by plain pointer for
 * adding are cloned, while those passed as unique_ptr are handed over to the list.
 */
#include "metadata/TvxMetadataQualifiedNamesList.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/context/TvxBaseSQLContext.h"

namespace vx {

TvxMetadataQualifiedNamesList::TvxMetadataQualifiedNamesList(TvxMetadataBase* parentMetadata,
                                                             TvxBaseSQLContext* sqlContext)
    : TvxMetadataBase(parentMetadata, sqlContext), FList(std::make_unique<TSQLQualifiedNamesList>(sqlContext))
{
}

TvxMetadataQualifiedNamesList::~TvxMetadataQualifiedNamesList() = default;

std::unique_ptr<TvxMetadataBase>
TvxMetadataQualifiedNamesList::NewInstance(TvxMetadataBase* parentMetadata,
                                           TvxBaseSQLContext* sqlContext) const
{
  return std::make_unique<TvxMetadataQualifiedNamesList>(parentMetadata, sqlContext);
}

int TvxMetadataQualifiedNamesList::Add(const TSQLQualifiedName* name)
{
  // The clone is made for this list's own context, and the caller keeps the original. A null name
  // adds an empty qualified name instead of being refused.
  auto copy = name ? name->Clone(SQLContext()) : NewNode<TSQLQualifiedName>(SQLContext());
  const int index = FList->Add(std::move(copy));
  NotifyUpdated();
  return index;
}

// Wraps a clone of the identifier as a name with one part; null gives a name without parts.
int TvxMetadataQualifiedNamesList::Add(const TastTokenIdentifier* identifier)
{
  auto name = NewNode<TSQLQualifiedName>(SQLContext());
  if (identifier)
    name->AddName(CloneNode(identifier, SQLContext()));
  const int index = FList->Add(std::move(name));
  NotifyUpdated();
  return index;
}

int TvxMetadataQualifiedNamesList::Add(const QString& text)
{
  // Text that does not read adds nothing rather than failing a whole load.
  std::unique_ptr<TSQLQualifiedName> name = SQLContext()->ParseQualifiedNameQuoteIfNeed(text);
  // Returns -1 without notifying, so callers that use the index must check for it.
  if (!name)
    return -1;
  const int index = FList->Add(std::move(name));
  NotifyUpdated();
  return index;
}

void TvxMetadataQualifiedNamesList::Insert(int index, std::unique_ptr<TSQLQualifiedName> name)
{
  // Ownership is released after the inner list has accepted the name. If Insert throws, the
  // unique_ptr still frees it.
  FList->Insert(index, name.get());
  name.release();
  NotifyUpdated();
}

void TvxMetadataQualifiedNamesList::SetItems(int index, std::unique_ptr<TSQLQualifiedName> name)
{
  // Same order as in Insert: the unique_ptr lets go once the inner list holds the name.
  FList->SetItems(index, name.get());
  name.release();
}

void TvxMetadataQualifiedNamesList::Delete(int index)
{
  FList->Delete(index);
  NotifyUpdated();
}

int TvxMetadataQualifiedNamesList::Remove(const TSQLQualifiedName* name)
{
  // Returns the position the name had before removal, or a negative value when it is not in the
  // list. The notification comes from Delete, so a failed search raises none.
  const int index = FList->IndexOf(name);
  if (index >= 0)
    Delete(index);
  return index;
}

void TvxMetadataQualifiedNamesList::Move(int curIndex, int newIndex)
{
  if (curIndex == newIndex)
    return;
  TSQLQualifiedName* name = FList->GetItems(curIndex);
  // The name is taken out first, so newIndex counts positions in the shortened list. With A, B, C,
  // D, Move(0, 2) leaves B, C, D and then inserts A at 2, giving B, C, A, D; the name ends up
  // exactly at newIndex.
  FList->Extract(name);
  FList->Insert(newIndex, name);
  NotifyUpdated();
}

void TvxMetadataQualifiedNamesList::Clear()
{
  FList->Clear();
  NotifyUpdated();
}

int TvxMetadataQualifiedNamesList::IndexOf(const TSQLQualifiedName* name) const
{
  return FList->IndexOf(name);
}

int TvxMetadataQualifiedNamesList::Count() const
{
  return FList->Count();
}

TSQLQualifiedName* TvxMetadataQualifiedNamesList::Items(int index) const
{
  return FList->GetItems(index);
}

int TvxMetadataQualifiedNamesList::FindByName(const QString& text) const
{
  return FList->FindByName(text);
}

int TvxMetadataQualifiedNamesList::FindByName(const TSQLQualifiedName* name) const
{
  return FList->FindByName(name);
}

void TvxMetadataQualifiedNamesList::Assign(const TPersistent* source)
{
  InBatchUpdate(*this, [&] {
    TvxMetadataBase::Assign(source);
    // The inner list is copied for a different list of the same type; assigning an object to
    // itself skips both the copy and the notification.
    if (auto* other = AssignSourceAs<TvxMetadataQualifiedNamesList>(this, source); other && other != this) {
      FList->Assign(*other->FList);
      NotifyUpdated();
    }
  });
}

TvxXmlNode TvxMetadataQualifiedNamesList::GetXMLNode(TvxXmlNode parent, const QString& elementName,
                                                     const QString& itemName) const
{
  return FList->GetXMLNode(parent, elementName, itemName);
}

void TvxMetadataQualifiedNamesList::LoadFromXMLNode(TvxXmlNode element, const QString& itemName)
{
  // itemName must be the one given to GetXMLNode when the element was written, as it names the
  // item elements. The notification follows once the inner list has finished loading.
  FList->LoadFromXMLNode(element, itemName);
  NotifyUpdated();
}

} // namespace vx
