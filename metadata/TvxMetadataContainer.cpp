/*
 * Keeps metadata objects in an ordered owning list, with a hash over their names and alternative
 * names for lookups. Add and Insert link the object under the lock, then Notify indexes it and
 * calls the handlers; Extract, Delete and Clear call Notify first, while the object is still in
 * the list, and unlink it afterwards. An object remembers the buckets that hold it, so list,
 * buckets and these back pointers have to change together. Lookups by full name first widen the
 * name with the default database and schemas and then probe the hash with one candidate after
 * another.
 */
#include "metadata/TvxMetadataContainer.h"

#include "core/ast/TSQLIdentifiersCollection.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "metadata/TvxMetadataFilter.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"
#include "metadata/TvxMetadataRelation.h"
#include "metadata/TvxMetadataXml.h"

#include <algorithm>
#include <bit>

namespace vx {

namespace {

// An identifier copy of a name part (any token kind), or null.
std::unique_ptr<TastTokenIdentifier> AsIdentifier(TvxBaseSQLContext* context,
                                                  std::unique_ptr<TastToken> token)
{
  if (!token)
    return nullptr;
  // An identifier is passed on as it is: the cast tests the type before release, so ownership is
  // not lost when the test fails. Another token kind is replaced by a new identifier with the same
  // text, not marked case-sensitive.
  if (dynamic_cast<TastTokenIdentifier*>(token.get()))
    return std::unique_ptr<TastTokenIdentifier>(static_cast<TastTokenIdentifier*>(token.release()));
  return NewNode<TastTokenIdentifier>(context, token->Token(), false);
}

// The bucket pointer comes by reference so that it can be set to null here. Null means not
// indexed, which makes a repeated removal harmless.
void RemoveFromBucket(TvxMetadataObjectHashBucket*& bucket, TvxMetadataObject* object)
{
  if (!bucket)
    return;
  auto& objects = bucket->Objects;
  // Erases one entry per call. An object whose name and alternative name fall into the same bucket
  // is in it twice, and the other entry must stay.
  if (auto it = std::find(objects.begin(), objects.end(), object); it != objects.end())
    objects.erase(it);
  bucket = nullptr;
}

} // namespace

// ---- TvxMetadataObjectHash -------------------------------------------------------

TvxMetadataObjectHash::TvxMetadataObjectHash(std::uint32_t bucketCount)
    : FBucketCount(bucketCount == 0 ? 1 : bucketCount), FBuckets(FBucketCount)
{
}

TvxMetadataObjectHash::~TvxMetadataObjectHash() = default;

std::uint32_t TvxMetadataObjectHash::HashOfString(const QString& text)
{
  // Full Unicode folding, so é and É land in one bucket.
  const QString upper = text.toUpper();
  // Rotates by two bits and mixes in the next upper-case character. For ab, Ab and AB alike: 65
  // first, then 65 rotated to 260, and 260 xor 66 gives 326. Names that differ in case thus share
  // a bucket, and the comparison during lookup decides whether they are equal.
  std::uint32_t h = 0;
  for (QChar c : upper)
    h = std::rotl(h, 2) ^ c.unicode();
  return h;
}

std::uint32_t TvxMetadataObjectHash::HashOfName(const TastTokenIdentifier* identifier) const
{
  // Objects without a name are filed under the last bucket number. Real names may land there as
  // well, so the bucket alone proves nothing.
  if (!identifier || identifier->Token().isEmpty())
    return FBucketCount - 1;
  return HashOfString(identifier->Token());
}

std::uint32_t TvxMetadataObjectHash::HashOfFullName(const TSQLQualifiedName* name) const
{
  if (!name || name->GetCount() == 0)
    return FBucketCount - 1;
  // AddByName files objects under their own name alone, so the first item must be that name, not
  // the schema or database, for the lookup to reach the right bucket.
  return HashOfString(name->GetItems(0)->Token());
}

TvxMetadataObjectHashBucket* TvxMetadataObjectHash::GetBucketByHash(std::uint32_t hash)
{
  // Buckets are made on first use and live on the heap by themselves, so the pointers that objects
  // keep to them stay valid.
  auto& slot = FBuckets[hash % FBucketCount];
  if (!slot)
    slot = std::make_unique<TvxMetadataObjectHashBucket>();
  return slot.get();
}

TvxMetadataObjectHashBucket* TvxMetadataObjectHash::FindBucketByHash(std::uint32_t hash) const
{
  // May answer null: a lookup must not create a bucket for a name that was never added.
  return FBuckets[hash % FBucketCount].get();
}

int TvxMetadataObjectHash::CalcUsedBuckets() const
{
  // Counts buckets that were ever created, including those emptied since, because ClearBuckets
  // empties the lists but keeps the slots.
  return int(std::count_if(FBuckets.begin(), FBuckets.end(), [](const auto& b) { return b != nullptr; }));
}

void TvxMetadataObjectHash::ClearBuckets()
{
  for (auto& bucket : FBuckets)
    if (bucket) {
      // The objects are dereferenced here, so they must still be alive; clear the buckets before
      // freeing the objects. A back pointer is reset when it leads to this very bucket.
      for (TvxMetadataObject* object : bucket->Objects) {
        if (object->FNameBucket == bucket.get())
          object->FNameBucket = nullptr;
        if (object->FAltNameBucket == bucket.get())
          object->FAltNameBucket = nullptr;
      }
      bucket->Objects.clear();
    }
}

void TvxMetadataObjectHash::AddByName(TvxMetadataObject* object)
{
  // An object outside the list is not indexed, so FListed has to be set before the Added
  // notification. There is no check for an existing entry: call RemoveByName first, as
  // ReHashByName does, or the object is entered twice.
  if (!object->FListed)
    return;
  TvxMetadataObjectHashBucket* bucket = GetBucketByHash(HashOfName(object->Name()));
  bucket->Objects.push_back(object);
  object->FNameBucket = bucket;
}

void TvxMetadataObjectHash::AddByAltName(TvxMetadataObject* object)
{
  // An empty alternative name gets no entry, unlike an empty name, which goes to the last bucket.
  if (!object->FListed || object->GetAltName().isEmpty())
    return;
  TvxMetadataObjectHashBucket* bucket = GetBucketByHash(HashOfName(object->AltNameId()));
  bucket->Objects.push_back(object);
  object->FAltNameBucket = bucket;
}

void TvxMetadataObjectHash::RemoveByName(TvxMetadataObject* object)
{
  RemoveFromBucket(object->FNameBucket, object);
}

void TvxMetadataObjectHash::RemoveByAltName(TvxMetadataObject* object)
{
  RemoveFromBucket(object->FAltNameBucket, object);
}

void TvxMetadataObjectHash::ReHashByName(TvxMetadataObject* object)
{
  // Removal uses the bucket the object remembers, not a hash of its name, so it still works after
  // the name has changed and the old text is gone.
  RemoveByName(object);
  AddByName(object);
}

void TvxMetadataObjectHash::ReHashByAltName(TvxMetadataObject* object)
{
  RemoveByAltName(object);
  AddByAltName(object);
}

TvxMetadataObject* TvxMetadataObjectHash::FindByNameAndClass(const TastTokenIdentifier* name,
                                                             const TastTokenIdentifier* schema,
                                                             ClassTest isClass,
                                                             const TSQLQualifiedName* database) const
{
  const TvxMetadataObjectHashBucket* bucket = FindBucketByHash(HashOfName(name));
  if (!bucket)
    return nullptr;
  // The bucket also lists objects that are there through their alternative name; comparing
  // FNameBucket leaves those out. A null class test accepts every class, and of several matches
  // the one entered first wins.
  for (TvxMetadataObject* object : bucket->Objects)
    if (object->FNameBucket == bucket && (!isClass || isClass(object)) &&
        object->IsNameEqual(name, schema, database))
      return object;
  return nullptr;
}

TvxMetadataObject* TvxMetadataObjectHash::FindByFullNameAndClass(const TSQLQualifiedName* fullName,
                                                                 ClassTest isClass) const
{
  const TvxMetadataObjectHashBucket* bucket = FindBucketByHash(HashOfFullName(fullName));
  if (!bucket)
    return nullptr;
  // The hash has looked at the name part alone; IsFullNameEqual now decides on the whole name.
  for (TvxMetadataObject* object : bucket->Objects)
    if (object->FNameBucket == bucket && (!isClass || isClass(object)) && object->IsFullNameEqual(fullName))
      return object;
  return nullptr;
}

TvxMetadataObject* TvxMetadataObjectHash::FindByAltNameAndClass(const TastTokenIdentifier* altName,
                                                                ClassTest isClass) const
{
  const TvxMetadataObjectHashBucket* bucket = FindBucketByHash(HashOfName(altName));
  if (!bucket)
    return nullptr;
  // The mirror image of the search by name: FAltNameBucket leaves out objects that are here
  // through their plain name. The comparison follows the identifier rule of the object's own
  // context.
  for (TvxMetadataObject* object : bucket->Objects)
    if (object->FAltNameBucket == bucket && (!isClass || isClass(object)) &&
        !object->GetAltName().isEmpty() &&
        object->SQLContext()->CompareIdentifiers(object->AltNameId(), altName) == 0)
      return object;
  return nullptr;
}

// ---- TvxMetadataContainer: life and the object set -------------------------------

TvxMetadataContainer::TvxMetadataContainer(TvxBaseSQLContext* sqlContext, TvxMetadataBase* parentMetadata)
    : TvxMetadataBase(parentMetadata, sqlContext), FNameHash(NameHashBucketCount),
      FDefaultDatabaseName(NewNode<TSQLQualifiedName>(sqlContext)),
      FDefaultSchemaNames(NewNode<TSQLIdentifiersCollection>(sqlContext)),
      FCustomAggregateFunctions(std::make_unique<TvxMetadataQualifiedNamesList>(this, sqlContext))
{
}

TvxMetadataContainer::~TvxMetadataContainer()
{
  // References end first, before Clear starts notifying and freeing objects.
  KillLifeToken();
  try {
    InBatchUpdate(*this, [&] { Clear(); });
  } catch (...) {
    // Nothing may leave a destructor; the objects still go with the list.
  }
  // A context that still points at this container is detached, or it would be left with a pointer
  // to a destroyed object.
  if (SQLContext() && SQLContext()->MetadataContainer() == this) {
    try {
      SQLContext()->SetMetadataContainer(nullptr);
    } catch (...) {
    }
  }
  // Does nothing after a Clear that succeeded. If Clear threw, objects may remain, and their
  // bucket pointers must be reset while both objects and buckets exist.
  FNameHash.ClearBuckets();
  FItems.clear();
}

std::unique_ptr<TvxMetadataBase> TvxMetadataContainer::NewInstance(TvxMetadataBase* parentMetadata,
                                                                   TvxBaseSQLContext* sqlContext) const
{
  // Mind the argument order: this constructor takes the context first and the parent second.
  return std::make_unique<TvxMetadataContainer>(sqlContext, parentMetadata);
}

// The index changes before any handler runs. A handler for an added object can already find it by
// name; a handler for one that leaves no longer can, though the object is still in the list. The
// single callback is called before the event.
void TvxMetadataContainer::Notify(TvxMetadataObject* object, TNotifyAction action)
{
  switch (action) {
  case TNotifyAction::Added:
    // One added object is enough for the container to count as loaded, whichever way it was added.
    FMetadataLoaded = true;
    FNameHash.ReHashByName(object);
    FNameHash.ReHashByAltName(object);
    if (OnMetadataObjectAdded)
      OnMetadataObjectAdded(this, object);
    FMetadataObjectAddedEvent.Fire(this, object);
    break;
  case TNotifyAction::Extracting:
    FNameHash.RemoveByName(object);
    FNameHash.RemoveByAltName(object);
    if (OnMetadataObjectExtracting)
      OnMetadataObjectExtracting(this, object);
    FMetadataObjectExtractingEvent.Fire(this, object);
    break;
  case TNotifyAction::Removing:
    FNameHash.RemoveByName(object);
    FNameHash.RemoveByAltName(object);
    if (OnMetadataObjectRemoving)
      OnMetadataObjectRemoving(this, object);
    FMetadataObjectRemovingEvent.Fire(this, object);
    break;
  }
  // Marks that the set of objects changed; the flag stays until DoUpdated resets it.
  FObjectsUpdated = true;
}

int TvxMetadataContainer::Add(std::unique_ptr<TvxMetadataObject> object)
{
  TvxMetadataObject* raw = object.get();
  int index;
  {
    // Guards the list change alone. The lock is released before Notify, so handlers run without
    // it.
    std::lock_guard lock(FLock);
    // An object made elsewhere is adopted, so renaming it re-indexes it here.
    raw->AttachToContainer(this);
    FItems.push_back(std::move(object));
    // Must come before Notify, because the hash ignores objects that are not listed.
    raw->FListed = true;
    // Taken before the handlers run; a handler that adds or removes objects can make the answered
    // index out of date.
    index = int(FItems.size()) - 1;
  }
  Notify(raw, TNotifyAction::Added);
  NotifyUpdated();
  return index;
}

void TvxMetadataContainer::Insert(int index, std::unique_ptr<TvxMetadataObject> object)
{
  TvxMetadataObject* raw = object.get();
  {
    std::lock_guard lock(FLock);
    // Checked under the lock, so the count cannot change under it between test and insertion. An
    // index equal to Count() appends. On an error the object is freed, since it was passed by
    // value.
    if (index < 0 || index > Count())
      throw EListError::IndexError(index);
    raw->AttachToContainer(this);
    FItems.insert(FItems.begin() + index, std::move(object));
    raw->FListed = true;
  }
  Notify(raw, TNotifyAction::Added);
  NotifyUpdated();
}

std::unique_ptr<TvxMetadataObject> TvxMetadataContainer::Extract(TvxMetadataObject* object)
{
  // Reads the object at once, so it must not be null. Handlers are told while the container still
  // owns it.
  Notify(object, TNotifyAction::Extracting);
  std::unique_ptr<TvxMetadataObject> result;
  {
    std::lock_guard lock(FLock);
    // Looked up after the handlers have run, as they may have moved things. An object that is not
    // in the list gives a null result.
    const int index = IndexOf(object);
    if (index >= 0) {
      result = std::move(FItems[size_t(index)]);
      FItems.erase(FItems.begin() + index);
      result->FListed = false;
      // The caller owns it now; it must not reach back into this container.
      result->AttachToContainer(nullptr);
    }
  }
  NotifyUpdated();
  return result;
}

int TvxMetadataContainer::Remove(TvxMetadataObject* object)
{
  // Unlike Extract, this accepts null or an unlisted object: it answers -1 and notifies nobody.
  const int index = IndexOf(object);
  if (index >= 0)
    Delete(index);
  return index;
}

void TvxMetadataContainer::Delete(int index)
{
  // Raises for an index out of range before any handler is called.
  TvxMetadataObject* object = Items(index);
  Notify(object, TNotifyAction::Removing);
  std::unique_ptr<TvxMetadataObject> doomed;
  {
    std::lock_guard lock(FLock);
    // A handler may have moved things; find the object again.
    const int at = IndexOf(object);
    if (at >= 0) {
      doomed = std::move(FItems[size_t(at)]);
      FItems.erase(FItems.begin() + at);
      doomed->FListed = false;
    }
  }
  // Freed after the lock is released, so the object's destructor does not run under it.
  doomed.reset();
  NotifyUpdated();
}

void TvxMetadataContainer::Clear()
{
  // Reset first, so handlers called below already see the container as not loaded.
  FMetadataLoaded = false;
  // Runs from the end and tests the index again, because a handler may shorten the list. With 5
  // objects, if the handler for index 4 removes two others, index 3 is skipped and the loop goes
  // on at 2.
  for (int i = Count() - 1; i >= 0; --i)
    if (i < Count())
      Notify(FItems[size_t(i)].get(), TNotifyAction::Removing);
  std::vector<std::unique_ptr<TvxMetadataObject>> doomed;
  {
    std::lock_guard lock(FLock);
    // The default database and schemas go together with the objects, so a caller that wants to
    // keep them has to set them again, as Assign does.
    FDefaultDatabaseName->Clear();
    FDefaultSchemaNames->Clear();
    // The buckets hold plain pointers and must be emptied while the objects still live.
    FNameHash.ClearBuckets();
    // The list becomes empty in one step under the lock; the objects are then freed without it,
    // last first.
    doomed.swap(FItems);
    for (auto& object : doomed)
      object->FListed = false;
  }
  while (!doomed.empty())
    doomed.pop_back();
  NotifyUpdated();
}

void TvxMetadataContainer::Move(int curIndex, int newIndex)
{
  // Positions are those of the finished list. The hash needs no update, as it holds pointers to
  // objects and not their indexes.
  InBatchUpdate(*this, [&] {
    {
      std::lock_guard lock(FLock);
      if (curIndex < 0 || curIndex >= Count())
        throw EListError::IndexError(curIndex);
      if (newIndex < 0 || newIndex >= Count())
        throw EListError::IndexError(newIndex);
      std::unique_ptr<TvxMetadataObject> object = std::move(FItems[size_t(curIndex)]);
      FItems.erase(FItems.begin() + curIndex);
      FItems.insert(FItems.begin() + newIndex, std::move(object));
    }
    FObjectsUpdated = true;
    NotifyUpdated();
  });
}

TvxMetadataObject* TvxMetadataContainer::Items(int index) const
{
  if (index < 0 || index >= Count())
    throw EListError::IndexError(index);
  return FItems[size_t(index)].get();
}

int TvxMetadataContainer::IndexOf(const TvxMetadataObject* object) const
{
  // FListed gives a quick no for objects that are in no list. It does not tell which container has
  // them, so the pointer is still searched for.
  if (!object || !object->FListed)
    return -1;
  // Searches from the end, which finds recently added objects quickly and suits loops that delete
  // backwards.
  for (size_t i = FItems.size(); i-- > 0;)
    if (FItems[i].get() == object)
      return int(i);
  return -1;
}

void TvxMetadataContainer::SetCapacity(int value)
{
  // Reserving may move the whole array, so it happens under the lock.
  std::lock_guard lock(FLock);
  if (value > Capacity())
    FItems.reserve(size_t(value));
}

void TvxMetadataContainer::SortItems(
    const std::function<int(const TvxMetadataObject*, const TvxMetadataObject*)>& compare)
{
  // The comparison runs under the lock. No change notification is sent, and objects that compare
  // equal keep their order.
  std::lock_guard lock(FLock);
  std::stable_sort(FItems.begin(), FItems.end(),
                   [&](const auto& a, const auto& b) { return compare(a.get(), b.get()) < 0; });
}

void TvxMetadataContainer::SortByNames()
{
  // The context is taken from the first object, so an empty list has to return here.
  if (FItems.empty())
    return;
  const TvxBaseSQLContext* context = FItems.front()->SQLContext();
  // Database decides first, then schema, then name; the first result that is not zero counts. So
  // A.z.t comes before B.a.a, although its schema and name would sort later.
  SortItems([context](const TvxMetadataObject* a, const TvxMetadataObject* b) {
    if (int r = context->CompareQualifiedNames(a->Database(), b->Database()))
      return r;
    if (int r = context->CompareIdentifiers(a->Schema(), b->Schema()))
      return r;
    return context->CompareIdentifiers(a->Name(), b->Name());
  });
}

void TvxMetadataContainer::RebuildNamesHash()
{
  FNameHash.ClearBuckets();
  for (const auto& object : FItems) {
    // ClearBuckets has reset the pointers of objects it found in a bucket; this also resets those
    // that lead anywhere else. Entering the objects in list order makes the earlier one win when
    // two have equal names.
    object->FNameBucket = nullptr;
    object->FAltNameBucket = nullptr;
    FNameHash.AddByName(object.get());
    FNameHash.AddByAltName(object.get());
  }
}

// ---- Adding by name --------------------------------------------------------------

TvxMetadataObject* TvxMetadataContainer::AddObjectOfClass(std::unique_ptr<TvxMetadataObject> object,
                                                          const TastTokenIdentifier* schema,
                                                          const TastTokenIdentifier* name, bool system,
                                                          const TSQLQualifiedName* database)
{
  FMetadataLoaded = true;
  TvxMetadataObject* raw = object.get();
  // The names are set while the object is not yet listed, so the index entry made by Add is filed
  // under the final name, and Added handlers see a finished object.
  InBatchUpdate(*raw, [&] {
    raw->SetSchema(schema);
    raw->SetName(name);
    raw->SetDatabase(database);
    raw->SetSystem(system);
  });
  Add(std::move(object));
  // The container owns the object; the caller gets a plain pointer to it.
  return raw;
}

TvxMetadataObject* TvxMetadataContainer::AddObjectByFullName(std::unique_ptr<TvxMetadataObject> object,
                                                             const TSQLQualifiedName* fullName, bool system)
{
  TvxBaseSQLContext* context = SQLContext();
  // The full name is split into name, schema and database. A part that is missing stays null, so
  // no default schema is filled in here.
  std::unique_ptr<TastTokenIdentifier> name =
      AsIdentifier(context, context->ExtractNameFromFullName(fullName));
  std::unique_ptr<TastTokenIdentifier> schema =
      AsIdentifier(context, context->ExtractSchemaFromFullName(fullName));
  std::unique_ptr<TSQLQualifiedName> database = context->ExtractDatabaseFromFullName(fullName);
  // A name without a database gets the default one: under the default database Shop, dbo.Orders is
  // stored as belonging to Shop. Both choices outlive the call below, so a plain pointer is
  // enough.
  const TSQLQualifiedName* effectiveDatabase =
      TSQLQualifiedName::IsEmptyName(database.get()) ? FDefaultDatabaseName.get() : database.get();
  return AddObjectOfClass(std::move(object), schema.get(), name.get(), system, effectiveDatabase);
}

TvxMetadataObject* TvxMetadataContainer::AddObjectByText(std::unique_ptr<TvxMetadataObject> object,
                                                         const QString& text, bool system)
{
  // Text that cannot be read as a name raises here, before the container has changed; the object
  // passed in is freed.
  std::unique_ptr<TSQLQualifiedName> name = SQLContext()->ParseQualifiedNameQuoteIfNeed(text);
  if (!name)
    throw EVorlexError(LocalizedMessage(vxRDBadObjectName));
  return AddObjectByFullName(std::move(object), name.get(), system);
}

void TvxMetadataContainer::ParseObjectNames(const QString& schemaText, const QString& nameText,
                                            const QString& databaseText,
                                            std::unique_ptr<TastTokenIdentifier>& schema,
                                            std::unique_ptr<TastTokenIdentifier>& name,
                                            std::unique_ptr<TSQLQualifiedName>& database) const
{
  TvxBaseSQLContext* context = SQLContext();
  // Empty text means that the part is not given and yields null without being parsed. Callers must
  // therefore expect null for each of the three.
  schema = schemaText.isEmpty() ? nullptr : context->ParseIdentifierQuoteIfNeed(schemaText);
  name = nameText.isEmpty() ? nullptr : context->ParseIdentifierQuoteIfNeed(nameText);
  database = databaseText.isEmpty() ? nullptr : context->ParseQualifiedNameQuoteIfNeed(databaseText);
}

// Writes four overloads for one kind: VX_ADD_KIND(Table, TvxMetadataTable) defines AddTable from a
// full name, a text, separate identifiers and separate texts. In the last form the parsed parts
// belong to locals that live until AddObject returns.
#define VX_ADD_KIND(Kind, Class)                                                                             \
  Class* TvxMetadataContainer::Add##Kind(const TSQLQualifiedName* fullName, bool system)                     \
  {                                                                                                          \
    return AddObject<Class>(fullName, system);                                                               \
  }                                                                                                          \
  Class* TvxMetadataContainer::Add##Kind(const QString& text, bool system)                                   \
  {                                                                                                          \
    return AddObject<Class>(text, system);                                                                   \
  }                                                                                                          \
  Class* TvxMetadataContainer::Add##Kind(const TastTokenIdentifier* schema, const TastTokenIdentifier* name, \
                                         bool system, const TSQLQualifiedName* database)                     \
  {                                                                                                          \
    return AddObject<Class>(schema, name, system, database);                                                 \
  }                                                                                                          \
  Class* TvxMetadataContainer::Add##Kind(const QString& schemaText, const QString& nameText, bool system,    \
                                         const QString& databaseText)                                        \
  {                                                                                                          \
    std::unique_ptr<TastTokenIdentifier> schema, name;                                                       \
    std::unique_ptr<TSQLQualifiedName> database;                                                             \
    ParseObjectNames(schemaText, nameText, databaseText, schema, name, database);                            \
    return AddObject<Class>(schema.get(), name.get(), system, database.get());                               \
  }

// Synonyms are not in this group, because AddSynonym also takes the name of the object referred
// to.
VX_ADD_KIND(Table, TvxMetadataTable)
VX_ADD_KIND(View, TvxMetadataView)
VX_ADD_KIND(Procedure, TvxMetadataProcedure)
#undef VX_ADD_KIND

TvxMetadataSynonym* TvxMetadataContainer::AddSynonym(const TSQLQualifiedName* fullName,
                                                     const TSQLQualifiedName* referencedFullName, bool system)
{
  TvxMetadataSynonym* synonym = AddObject<TvxMetadataSynonym>(fullName, system);
  // The reference is set after the synonym was created; a null or empty name leaves it unset.
  if (!TSQLQualifiedName::IsEmptyName(referencedFullName))
    synonym->SetReferencedFullName(referencedFullName);
  return synonym;
}

TvxMetadataSynonym* TvxMetadataContainer::AddSynonym(const QString& text, const QString& referencedText,
                                                     bool system)
{
  // Both texts are parsed before anything is added, so a bad reference raises without leaving a
  // synonym that refers to nothing.
  std::unique_ptr<TSQLQualifiedName> name = SQLContext()->ParseQualifiedNameQuoteIfNeed(text);
  if (!name)
    throw EVorlexError(LocalizedMessage(vxRDBadObjectName));
  std::unique_ptr<TSQLQualifiedName> referenced;
  // An empty text is allowed and means no reference; a text that cannot be parsed is an error.
  if (!referencedText.isEmpty()) {
    referenced = SQLContext()->ParseQualifiedNameQuoteIfNeed(referencedText);
    if (!referenced)
      throw EVorlexError(LocalizedMessage(vxRDBadObjectName));
  }
  return AddSynonym(name.get(), referenced.get(), system);
}

// ---- Lookups ---------------------------------------------------------------------

std::vector<std::unique_ptr<TSQLQualifiedName>>
TvxMetadataContainer::FullNameCandidates(const TSQLQualifiedName* fullName) const
{
  // Answers the spellings under which a name may be stored, in the order they are to be tried.
  // With default database Shop and default schemas dbo and sales, Orders gives Orders,
  // Shop.dbo.Orders and Shop.sales.Orders.
  std::vector<std::unique_ptr<TSQLQualifiedName>> candidates;
  // Without an identifier as its name the list stays empty, and the lookup finds nothing.
  if (!fullName || fullName->GetCount() == 0 ||
      !dynamic_cast<const TastTokenIdentifier*>(fullName->GetItems(0)))
    return candidates;
  TvxBaseSQLContext* context = SQLContext();
  const TvxBaseSyntaxProvider* provider = context->SyntaxProvider();
  // With no dialect to ask, both schemas and databases are taken as supported.
  const bool schemas = !provider || provider->IsSupportSchemas();
  const bool databases = !provider || provider->IsSupportDatabases();

  // Works on a copy that is taken apart: first the name goes, then the schema if the dialect has
  // schemas, and what remains in w is the database.
  std::unique_ptr<TSQLQualifiedName> w = fullName->Clone(context);
  std::unique_ptr<TastToken> n = w->ExtractName();
  std::unique_ptr<TastToken> s;
  if (schemas && w->GetCount() > 0 && dynamic_cast<const TastTokenIdentifier*>(w->GetItems(0)))
    s = w->ExtractName();
  // A single empty part left over stands for no database, so that the default one can take its
  // place below.
  if (w->GetCount() == 1 && w->GetItems(0)->Token().isEmpty())
    w->Clear();
  if (TSQLQualifiedName::IsEmptyName(w.get()) && databases && FDefaultDatabaseName->GetCount() > 0)
    w = FDefaultDatabaseName->Clone(context);

  // W + schema (when given) + N.
  auto candidate = [&](const TastToken* schema) {
    std::unique_ptr<TSQLQualifiedName> c = w->Clone(context);
    if (schema)
      c->AddName(CloneNode(schema, context));
    c->AddName(CloneNode(n.get(), context));
    return c;
  };
  // The name as written is tried first, so an exact match wins over one completed with defaults.
  candidates.push_back(fullName->Clone(context));
  // Without schemas a single further candidate is made: Orders under the default database Shop
  // gives Shop.Orders.
  if (!schemas) {
    candidates.push_back(candidate(nullptr));
  } else if (!s || s->Token().isEmpty()) {
    // An empty schema counts as left out. Each default schema gives one candidate, and their order
    // is the search order; with no default schemas just the written name is tried.
    for (int i = 0; i < FDefaultSchemaNames->GetCount(); ++i)
      candidates.push_back(candidate(FDefaultSchemaNames->GetItems(i)));
  } else {
    // A given schema is kept and just the database is completed: sales.Orders gives
    // Shop.sales.Orders.
    candidates.push_back(candidate(s.get()));
  }
  return candidates;
}

TvxMetadataObject*
TvxMetadataContainer::FindByFullNameAndClass(const TSQLQualifiedName* fullName,
                                             TvxMetadataObjectHash::ClassTest isClass) const
{
  // The first candidate with a match ends the search, so a table in dbo hides one of the same name
  // in sales when dbo comes earlier in the default schemas.
  for (const auto& candidate : FullNameCandidates(fullName))
    if (TvxMetadataObject* found = FNameHash.FindByFullNameAndClass(candidate.get(), isClass))
      return found;
  return nullptr;
}

TvxMetadataObject* TvxMetadataContainer::FindByNameAndClass(const TastTokenIdentifier* name,
                                                            const TastTokenIdentifier* schema,
                                                            TvxMetadataObjectHash::ClassTest isClass,
                                                            const TSQLQualifiedName* database) const
{
  // Goes straight to the hash with the parts as given; unlike the lookup by full name, no default
  // database or schema is filled in.
  return FNameHash.FindByNameAndClass(name, schema, isClass, database);
}

TvxMetadataObject* TvxMetadataContainer::FindByAltNameAndClass(const TastTokenIdentifier* altName,
                                                               TvxMetadataObjectHash::ClassTest isClass) const
{
  return FNameHash.FindByAltNameAndClass(altName, isClass);
}

TvxMetadataObject* TvxMetadataContainer::FindByFullNameText(const QString& text,
                                                            TvxMetadataObjectHash::ClassTest isClass) const
{
  // Empty or unreadable text means not found here, whereas adding by such text raises.
  if (text.isEmpty())
    return nullptr;
  std::unique_ptr<TSQLQualifiedName> name = SQLContext()->ParseQualifiedNameQuoteIfNeed(text);
  return name ? FindByFullNameAndClass(name.get(), isClass) : nullptr;
}

TvxMetadataObject* TvxMetadataContainer::FindByNameText(const QString& nameText, const QString& schemaText,
                                                        const QString& databaseText,
                                                        TvxMetadataObjectHash::ClassTest isClass) const
{
  std::unique_ptr<TastTokenIdentifier> schema, name;
  std::unique_ptr<TSQLQualifiedName> database;
  ParseObjectNames(schemaText, nameText, databaseText, schema, name, database);
  // Name text that is empty or yields no identifier ends the search with null.
  if (!name)
    return nullptr;
  // Names as the catalogue stores them first: a server that keeps "Mixed" and mixed
  // apart has both, and the text names one of them letter for letter. Then as SQL
  // reads the text, folding an unquoted name.
  if (!nameText.isEmpty()) {
    // Taken literally and marked case-sensitive. Both passes probe the same bucket for Mixed,
    // since the hash ignores case; the comparison makes the difference. If the text itself has
    // quotes, they are part of the name in this pass, and the second pass is the one that reads
    // them as quotes.
    auto exactName = NewNode<TastTokenIdentifier>(SQLContext(), nameText, true);
    auto exactSchema =
        schemaText.isEmpty() ? nullptr : NewNode<TastTokenIdentifier>(SQLContext(), schemaText, true);
    if (TvxMetadataObject* found =
            FindByNameAndClass(exactName.get(), exactSchema.get(), isClass, database.get()))
      return found;
  }
  return FindByNameAndClass(name.get(), schema.get(), isClass, database.get());
}

TvxMetadataObject* TvxMetadataContainer::FindByAltNameText(const QString& text, bool caseSensitive,
                                                           TvxMetadataObjectHash::ClassTest isClass) const
{
  // The text becomes the identifier as it stands, without parsing, so quotes in it would count as
  // characters of the name.
  auto altName = NewNode<TastTokenIdentifier>(SQLContext(), text, caseSensitive);
  return FindByAltNameAndClass(altName.get(), isClass);
}

// Defines the lookups of one kind by full name, by texts and by alternative name. The class test
// and the static_cast must name the same class: the test lets through objects of that class, which
// is what makes the unchecked cast valid. A null result passes through the cast as null.
#define VX_FIND_KIND(Kind, Class)                                                                            \
  Class* TvxMetadataContainer::Find##Kind##ByFullName(const TSQLQualifiedName* fullName) const               \
  {                                                                                                          \
    return static_cast<Class*>(FindByFullNameAndClass(fullName, &IsMetadataClass<Class>));                   \
  }                                                                                                          \
  Class* TvxMetadataContainer::Find##Kind##ByFullName(const QString& text) const                             \
  {                                                                                                          \
    return static_cast<Class*>(FindByFullNameText(text, &IsMetadataClass<Class>));                           \
  }                                                                                                          \
  Class* TvxMetadataContainer::Find##Kind##ByName(const QString& nameText, const QString& schemaText,        \
                                                  const QString& databaseText) const                         \
  {                                                                                                          \
    return static_cast<Class*>(FindByNameText(nameText, schemaText, databaseText, &IsMetadataClass<Class>)); \
  }                                                                                                          \
  Class* TvxMetadataContainer::Find##Kind##ByAltName(const QString& text, bool caseSensitive) const          \
  {                                                                                                          \
    return static_cast<Class*>(FindByAltNameText(text, caseSensitive, &IsMetadataClass<Class>));             \
  }

// Kept apart from the macro above so that a kind can have the text lookups without this form by
// identifiers.
#define VX_FIND_KIND_BY_IDS(Kind, Class)                                                                     \
  Class* TvxMetadataContainer::Find##Kind##ByName(const TastTokenIdentifier* name,                           \
                                                  const TastTokenIdentifier* schema,                         \
                                                  const TSQLQualifiedName* database) const                   \
  {                                                                                                          \
    return static_cast<Class*>(FindByNameAndClass(name, schema, &IsMetadataClass<Class>, database));         \
  }

// Object, Table, View and Procedure get both sets of lookups; Synonym gets the first set alone.
VX_FIND_KIND(Object, TvxMetadataObject)
VX_FIND_KIND(Table, TvxMetadataTable)
VX_FIND_KIND(View, TvxMetadataView)
VX_FIND_KIND(Procedure, TvxMetadataProcedure)
VX_FIND_KIND(Synonym, TvxMetadataSynonym)
VX_FIND_KIND_BY_IDS(Object, TvxMetadataObject)
VX_FIND_KIND_BY_IDS(Table, TvxMetadataTable)
VX_FIND_KIND_BY_IDS(View, TvxMetadataView)
VX_FIND_KIND_BY_IDS(Procedure, TvxMetadataProcedure)
#undef VX_FIND_KIND
#undef VX_FIND_KIND_BY_IDS

TvxMetadataObject* TvxMetadataContainer::FindObjectByAltName(const TastTokenIdentifier* altName) const
{
  // Tests for the common base class, so the kind of object does not matter.
  return FindByAltNameAndClass(altName, &IsMetadataClass<TvxMetadataObject>);
}

// ---- Defaults --------------------------------------------------------------------

void TvxMetadataContainer::SetDefaultDatabaseName(const TSQLQualifiedName* value)
{
  // Objects already stored keep their database; the new default applies to names added or looked
  // up from now on.
  AssignOrClear(*FDefaultDatabaseName, value);
}

QString TvxMetadataContainer::DefaultDatabaseNameStr() const
{
  return FDefaultDatabaseName->SimpleSQL(SQLContext()->SQLVavezarExpression());
}

void TvxMetadataContainer::SetDefaultDatabaseNameStr(const QString& value)
{
  FDefaultDatabaseName->SetQualifiedName(value);
}

void TvxMetadataContainer::SetDefaultSchemaNames(const TSQLIdentifiersCollection* value)
{
  // The order of the collection matters: FullNameCandidates tries the default schemas from first
  // to last. Null empties the list.
  if (value == FDefaultSchemaNames.get())
    return;
  if (value)
    FDefaultSchemaNames->Assign(value);
  else
    FDefaultSchemaNames->Clear();
}

QString TvxMetadataContainer::DefaultSchemaNamesStr() const
{
  QStringList names;
  for (int i = 0; i < FDefaultSchemaNames->GetCount(); ++i)
    names << FDefaultSchemaNames->GetItems(i)->SimpleSQL(SQLContext()->SQLVavezarExpression());
  // The names are joined in their SQL form, so a name written with quotes can contain a semicolon
  // and still be read back by SetDefaultSchemaNamesStr.
  return names.join(u';');
}

void TvxMetadataContainer::SetDefaultSchemaNamesStr(const QString& value)
{
  // Text equal to the present value changes nothing and spares the list from being rebuilt.
  if (value == DefaultSchemaNamesStr())
    return;
  FDefaultSchemaNames->Clear();
  const TvxBaseSyntaxProvider* provider = SQLContext()->SyntaxProvider();
  // The quotes are those of the dialect in use; double quotes serve when there is no provider.
  const QString quoteBegin = provider ? provider->GetQuoteBegin() : QStringLiteral("\"");
  const QString quoteEnd = provider ? provider->GetQuoteEnd() : QStringLiteral("\"");
  auto addPart = [&](const QString& part) {
    // An empty part names no schema.
    if (!part.isEmpty())
      FDefaultSchemaNames->AddIdentifier(part);
  };
  // Cuts the text at semicolons outside quotes; start marks where the current part begins. For
  // dbo;"a;b"; the semicolon at 3 yields dbo, the quote at 4 jumps to 9 past its closing partner,
  // the semicolon there yields "a;b", and the empty rest is dropped.
  qsizetype start = 0;
  qsizetype i = 0;
  while (i < value.size()) {
    // A dialect may have no opening quote. Without the empty test, the empty text would match at
    // every position and no semicolon would be seen.
    if (!quoteBegin.isEmpty() && value.mid(i, quoteBegin.size()) == quoteBegin) {
      const qsizetype close = value.indexOf(quoteEnd, i + quoteBegin.size());
      // An unclosed quote runs to the end, so the rest becomes one part. Where both quotes are the
      // same character, a doubled one closes a stretch and opens the next at once, and needs no
      // special case.
      i = close < 0 ? value.size() : close + quoteEnd.size();
    } else if (value[i] == u';') {
      addPart(value.mid(start, i - start));
      start = ++i;
    } else {
      ++i;
    }
  }
  // The last part has no semicolon after it and is added here.
  addPart(value.mid(start));
}

void TvxMetadataContainer::SetCustomAggregateFunctions(const TvxMetadataQualifiedNamesList* value)
{
  if (value == FCustomAggregateFunctions.get())
    return;
  if (value)
    FCustomAggregateFunctions->Assign(value);
  else
    FCustomAggregateFunctions->Clear();
}

// ---- Filters, checks, whole-set queries ------------------------------------------

void TvxMetadataContainer::ClearMetadataByFilter(const TvxMetadataFilter& filter,
                                                 const TSQLQualifiedName* database)
{
  FMetadataLoadingAborted = false;
  // The flag can be raised while the loop runs, to stop it. It is cleared at the start and again
  // on every way out, errors included, so an old request cannot stop a later run.
  ScopeExit resetAbort([this] { FMetadataLoadingAborted = false; });
  InBatchUpdate(*this, [&] {
    const bool databaseGiven = database && database->GetCount() > 0;
    // Going backwards, Delete(i) does not shift the objects still to be visited. The index is
    // tested again because handlers may have removed more than one object.
    for (int i = Count() - 1; i >= 0; --i) {
      if (i >= Count())
        continue;
      TvxMetadataObject* object = FItems[size_t(i)].get();
      const bool objectHasDatabase = object->Database()->GetCount() > 0;
      // If neither side has a database, the object is considered without a comparison. Otherwise
      // the two names must be equal, so clearing for Shop leaves objects of other databases alone.
      const bool skip = (objectHasDatabase || databaseGiven) &&
                        !SQLContext()->IsQualifiedNamesEqual(object->Database(), database);
      if (!skip && filter.FilterMetadataObject(object))
        Delete(i);
      // Tested after the deletion: the object at hand is finished, and the remaining ones stay.
      if (FMetadataLoadingAborted)
        break;
    }
  });
}

void TvxMetadataContainer::ClearMetadataByMask(const QString& objectMask, const QString& schemaMask,
                                               const TSQLQualifiedName* database, bool caseSensitive)
{
  // The temporary filter lives until the call has returned, so passing it by reference is enough.
  ClearMetadataByFilter(*MakeMaskFilter(objectMask, schemaMask, caseSensitive), database);
}

void TvxMetadataContainer::ClearMetadataByMask(const QString& objectMask, const QString& schemaMask,
                                               const QString& databaseText, bool caseSensitive)
{
  // Parsed first, so a bad database text raises before anything is removed; empty text gives null.
  std::unique_ptr<TSQLQualifiedName> database = ParseDatabaseText(databaseText);
  ClearMetadataByMask(objectMask, schemaMask, database.get(), caseSensitive);
}

std::unique_ptr<TvxMetadataFilter>
TvxMetadataContainer::MakeMaskFilter(const QString& objectMask, const QString& schemaMask, bool caseSensitive)
{
  auto filter = std::make_unique<TvxMetadataFilter>();
  TvxMetadataFilterItem* item = filter->Add();
  item->SetObjectMask(objectMask);
  item->SetSchemaMask(schemaMask);
  // One switch sets the case rule of both the object mask and the schema mask.
  item->SetObjectMaskCaseSensitive(caseSensitive);
  item->SetSchemaMaskCaseSensitive(caseSensitive);
  return filter;
}

std::unique_ptr<TSQLQualifiedName> TvxMetadataContainer::ParseDatabaseText(const QString& databaseText) const
{
  std::unique_ptr<TSQLQualifiedName> database;
  if (!databaseText.isEmpty()) {
    // Parsing needs a dialect, so a missing one is reported as such and not as a bad name. Empty
    // text skips the check and answers null.
    CheckSyntaxProvider();
    database = SQLContext()->ParseQualifiedNameQuoteIfNeed(databaseText);
    if (!database)
      throw EVorlexError(LocalizedMessage(vxRDBadObjectName));
  }
  return database;
}

void TvxMetadataContainer::CheckSyntaxProvider() const
{
  // A missing context counts as a missing provider and gives the same error.
  if (!SQLContext() || !SQLContext()->SyntaxProvider())
    throw EVorlexError(LocalizedMessage(vxRDNoSyntaxProvider));
}

void TvxMetadataContainer::CheckMetadataProvider() const
{
  if (!SQLContext() || !SQLContext()->MetadataProvider())
    throw EVorlexError(LocalizedMessage(vxRDNoMetadataProvider));
}

std::vector<TvxMetadataRelation*> TvxMetadataContainer::GetRelations() const
{
  // The pointers refer to relations still owned by their objects, so use them before those objects
  // or their relation lists change.
  std::vector<TvxMetadataRelation*> result;
  for (const auto& object : FItems) {
    TvxMetadataRelationsList* relations = object->GetRelations();
    for (int i = 0; i < relations->Count(); ++i)
      result.push_back(relations->Items(i));
  }
  return result;
}

bool TvxMetadataContainer::IsMetadataObjectVisible(TvxMetadataObject* object)
{
  // Without a handler every object is visible; a handler starts from true and has to clear the
  // value to hide one.
  bool visible = true;
  if (GetMetadataObjectVisible)
    GetMetadataObjectVisible(this, object, visible);
  return visible;
}

void TvxMetadataContainer::Assign(const TPersistent* source)
{
  InBatchUpdate(*this, [&] {
    TvxMetadataBase::Assign(source);
    auto* other = AssignSourceAs<TvxMetadataContainer>(this, source);
    // Must come before Clear, which would free the objects that are about to be copied.
    if (other == this)
      return;
    if (other) {
      Clear();
      SetCapacity(other->Capacity());
      for (const auto& object : other->FItems) {
        // The copy is made under this container and its context. Add then lists, indexes and
        // announces it like any other object.
        std::unique_ptr<TvxMetadataBase> copy = object->Clone(this, SQLContext());
        Add(std::unique_ptr<TvxMetadataObject>(static_cast<TvxMetadataObject*>(copy.release())));
      }
      NotifyUpdated();
    }
    // Also reached for metadata that is not a container; such a source gives its tag, and the
    // objects here stay.
    RebuildNamesHash();
    if (other) {
      // Copied last on purpose: Clear has emptied the default names, and adding the copies has set
      // the loaded flag, which must end up as it is in the source. The custom aggregate functions
      // are not copied.
      FMetadataLoaded = other->FMetadataLoaded;
      FDefaultDatabaseName->Assign(other->FDefaultDatabaseName.get());
      FDefaultSchemaNames->Assign(other->FDefaultSchemaNames.get());
      FObjectsUpdated = true;
      NotifyUpdated();
    }
  });
}

void TvxMetadataContainer::DoUpdated()
{
  TvxMetadataBase::DoUpdated();
  // Reset after the inherited DoUpdated, so code that runs from there can still see that the set
  // of objects changed.
  FObjectsUpdated = false;
}

} // namespace vx
