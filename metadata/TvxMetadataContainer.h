#pragma once

#include "core/base/TvxEvent.h"
#include "metadata/TvxMetadataBase.h"
#include "metadata/TvxMetadataObject.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace vx {

class TCustomConnection;
class TSQLIdentifiersCollection;
class TSQLQualifiedName;
class TastTokenIdentifier;
class TvxMetadataContainer;
class TvxMetadataFilter;
class TvxMetadataQualifiedNamesList;

// Handlers take (container, object).
class TvxMetadataObjectNotificationEvent : public TvxTypedEvent<TvxMetadataContainer*, TvxMetadataObject*> {};
using TvxMetadataObjectNotification =
    std::function<void(TvxMetadataContainer* sender, TvxMetadataObject* object)>;
using TvxMetadataObjectVisibleEvent =
    std::function<void(TvxMetadataContainer* sender, TvxMetadataObject* object, bool& visible)>;

// One slot of the name index: the objects whose name (or alternate name) hashes
// there, in insertion order; not owned.
class TvxMetadataObjectHashBucket {
public:
  std::vector<TvxMetadataObject*> Objects;
};

// The name index: a fixed number of buckets made on first use. The hash folds
// letter case in full Unicode, so names that differ only in case share a bucket;
// whether they match is the SQL context's identifier rule.
class TvxMetadataObjectHash {
public:
  explicit TvxMetadataObjectHash(std::uint32_t bucketCount);
  ~TvxMetadataObjectHash();

  std::uint32_t BucketCount() const { return FBucketCount; }
  // Upper-cased text; h = rotl(h, 2) xor c over the UTF-16 code units.
  static std::uint32_t HashOfString(const QString& text);
  // Empty text and names without parts go to the last bucket.
  std::uint32_t HashOfName(const TastTokenIdentifier* identifier) const;
  std::uint32_t HashOfFullName(const TSQLQualifiedName* name) const;
  TvxMetadataObjectHashBucket* GetBucketByHash(std::uint32_t hash);
  // The bucket or null when it was never made (lookups do not make buckets).
  TvxMetadataObjectHashBucket* FindBucketByHash(std::uint32_t hash) const;
  int CalcUsedBuckets() const;
  void ClearBuckets();

  void AddByName(TvxMetadataObject* object);
  void AddByAltName(TvxMetadataObject* object);
  void RemoveByName(TvxMetadataObject* object);
  void RemoveByAltName(TvxMetadataObject* object);
  void ReHashByName(TvxMetadataObject* object);
  void ReHashByAltName(TvxMetadataObject* object);

  // Scans one bucket in insertion order; isClass tests the object's class.
  using ClassTest = bool (*)(const TvxMetadataObject*);
  TvxMetadataObject* FindByNameAndClass(const TastTokenIdentifier* name, const TastTokenIdentifier* schema,
                                        ClassTest isClass, const TSQLQualifiedName* database) const;
  TvxMetadataObject* FindByFullNameAndClass(const TSQLQualifiedName* fullName, ClassTest isClass) const;
  TvxMetadataObject* FindByAltNameAndClass(const TastTokenIdentifier* altName, ClassTest isClass) const;

private:
  std::uint32_t FBucketCount;
  std::vector<std::unique_ptr<TvxMetadataObjectHashBucket>> FBuckets;
};

// Tests "is an instance of T or of a class derived from it", for the lookups.
template <class T> bool IsMetadataClass(const TvxMetadataObject* object)
{
  return dynamic_cast<const T*>(object) != nullptr;
}

// The loaded database schema: the owned objects, their name index, the default
// database and schemas that lookups fall back on, the custom aggregate names and
// the notifications that tell the designer what changed.
//
// Threads: the recursive lock guards the list's structure only. Add, Insert,
// Extract, Remove, Delete, Clear, Move, SetCapacity and SortItems change the list
// while holding it and release it before notifications run, so a handler may add
// or remove objects, and a caller may hold Lock() across several calls on the
// same thread. Reads, the index and the lookups take no lock. AbortMetadataLoading
// may be called from any thread.
class TvxMetadataContainer : public TvxMetadataBase {
public:
  static constexpr std::uint32_t NameHashBucketCount = 1024;

  explicit TvxMetadataContainer(TvxBaseSQLContext* sqlContext, TvxMetadataBase* parentMetadata = nullptr);
  ~TvxMetadataContainer() override;

  std::unique_ptr<TvxMetadataBase> NewInstance(TvxMetadataBase* parentMetadata,
                                               TvxBaseSQLContext* sqlContext) const override;

  // ---- The object set ----
  // The container takes the object; the added notification follows.
  int Add(std::unique_ptr<TvxMetadataObject> object);
  void Insert(int index, std::unique_ptr<TvxMetadataObject> object);
  // Hands the object to the caller; null (after the extracting notification)
  // when it is not in the container.
  std::unique_ptr<TvxMetadataObject> Extract(TvxMetadataObject* object);
  // Both free the object after the removing notification.
  int Remove(TvxMetadataObject* object);
  void Delete(int index);
  // Removes every object (last first) and the default database and schemas;
  // the custom aggregate names stay.
  void Clear();
  void Move(int curIndex, int newIndex);
  int Count() const { return int(FItems.size()); }
  TvxMetadataObject* Items(int index) const;
  int IndexOf(const TvxMetadataObject* object) const;
  int Capacity() const { return int(FItems.capacity()); }
  void SetCapacity(int value);
  void SortItems(const std::function<int(const TvxMetadataObject*, const TvxMetadataObject*)>& compare);
  // By database, schema and name.
  void SortByNames();
  void Lock() { FLock.lock(); }
  void Unlock() { FLock.unlock(); }

  void RebuildNamesHash();
  int CalcUsedBuckets() const { return FNameHash.CalcUsedBuckets(); }
  const TvxMetadataObjectHash& NameHash() const { return FNameHash; }

  // ---- Adding objects by name ----
  // The object is made with the container as parent; the database part falls
  // back to the default database when the full name has none.
  template <class T>
  T* AddObject(const TastTokenIdentifier* schema, const TastTokenIdentifier* name, bool system,
               const TSQLQualifiedName* database)
  {
    return static_cast<T*>(
        AddObjectOfClass(std::make_unique<T>(this, SQLContext()), schema, name, system, database));
  }
  template <class T> T* AddObject(const TSQLQualifiedName* fullName, bool system)
  {
    return static_cast<T*>(AddObjectByFullName(std::make_unique<T>(this, SQLContext()), fullName, system));
  }
  template <class T> T* AddObject(const QString& text, bool system)
  {
    return static_cast<T*>(AddObjectByText(std::make_unique<T>(this, SQLContext()), text, system));
  }

  TvxMetadataTable* AddTable(const TSQLQualifiedName* fullName, bool system = false);
  TvxMetadataTable* AddTable(const QString& text, bool system = false);
  TvxMetadataTable* AddTable(const TastTokenIdentifier* schema, const TastTokenIdentifier* name, bool system,
                             const TSQLQualifiedName* database);
  TvxMetadataTable* AddTable(const QString& schemaText, const QString& nameText, bool system,
                             const QString& databaseText);
  TvxMetadataView* AddView(const TSQLQualifiedName* fullName, bool system = false);
  TvxMetadataView* AddView(const QString& text, bool system = false);
  TvxMetadataView* AddView(const TastTokenIdentifier* schema, const TastTokenIdentifier* name, bool system,
                           const TSQLQualifiedName* database);
  TvxMetadataView* AddView(const QString& schemaText, const QString& nameText, bool system,
                           const QString& databaseText);
  TvxMetadataProcedure* AddProcedure(const TSQLQualifiedName* fullName, bool system = false);
  TvxMetadataProcedure* AddProcedure(const QString& text, bool system = false);
  TvxMetadataProcedure* AddProcedure(const TastTokenIdentifier* schema, const TastTokenIdentifier* name,
                                     bool system, const TSQLQualifiedName* database);
  TvxMetadataProcedure* AddProcedure(const QString& schemaText, const QString& nameText, bool system,
                                     const QString& databaseText);
  TvxMetadataSynonym* AddSynonym(const TSQLQualifiedName* fullName,
                                 const TSQLQualifiedName* referencedFullName, bool system = false);
  TvxMetadataSynonym* AddSynonym(const QString& text, const QString& referencedText, bool system = false);

  // Non-empty texts read as identifiers (schema, name) and a qualified name
  // (database); empty texts give null parts.
  void ParseObjectNames(const QString& schemaText, const QString& nameText, const QString& databaseText,
                        std::unique_ptr<TastTokenIdentifier>& schema,
                        std::unique_ptr<TastTokenIdentifier>& name,
                        std::unique_ptr<TSQLQualifiedName>& database) const;

  // ---- Lookups; null when nothing is found ----
  // The name itself, then with the default database and schemas filled in.
  TvxMetadataObject* FindByFullNameAndClass(const TSQLQualifiedName* fullName,
                                            TvxMetadataObjectHash::ClassTest isClass) const;
  TvxMetadataObject* FindByNameAndClass(const TastTokenIdentifier* name, const TastTokenIdentifier* schema,
                                        TvxMetadataObjectHash::ClassTest isClass,
                                        const TSQLQualifiedName* database) const;
  TvxMetadataObject* FindByAltNameAndClass(const TastTokenIdentifier* altName,
                                           TvxMetadataObjectHash::ClassTest isClass) const;
  // The candidates FindByFullNameAndClass tries, in order (for tests and tools).
  std::vector<std::unique_ptr<TSQLQualifiedName>> FullNameCandidates(const TSQLQualifiedName* fullName) const;

  TvxMetadataObject* FindObjectByFullName(const TSQLQualifiedName* fullName) const;
  TvxMetadataTable* FindTableByFullName(const TSQLQualifiedName* fullName) const;
  TvxMetadataView* FindViewByFullName(const TSQLQualifiedName* fullName) const;
  TvxMetadataProcedure* FindProcedureByFullName(const TSQLQualifiedName* fullName) const;
  TvxMetadataSynonym* FindSynonymByFullName(const TSQLQualifiedName* fullName) const;
  // Empty or unreadable text gives null.
  TvxMetadataObject* FindObjectByFullName(const QString& text) const;
  TvxMetadataTable* FindTableByFullName(const QString& text) const;
  TvxMetadataView* FindViewByFullName(const QString& text) const;
  TvxMetadataProcedure* FindProcedureByFullName(const QString& text) const;
  TvxMetadataSynonym* FindSynonymByFullName(const QString& text) const;

  TvxMetadataObject* FindObjectByName(const TastTokenIdentifier* name, const TastTokenIdentifier* schema,
                                      const TSQLQualifiedName* database) const;
  TvxMetadataTable* FindTableByName(const TastTokenIdentifier* name, const TastTokenIdentifier* schema,
                                    const TSQLQualifiedName* database) const;
  TvxMetadataView* FindViewByName(const TastTokenIdentifier* name, const TastTokenIdentifier* schema,
                                  const TSQLQualifiedName* database) const;
  TvxMetadataProcedure* FindProcedureByName(const TastTokenIdentifier* name,
                                            const TastTokenIdentifier* schema,
                                            const TSQLQualifiedName* database) const;
  TvxMetadataObject* FindObjectByName(const QString& nameText, const QString& schemaText = {},
                                      const QString& databaseText = {}) const;
  TvxMetadataTable* FindTableByName(const QString& nameText, const QString& schemaText = {},
                                    const QString& databaseText = {}) const;
  TvxMetadataView* FindViewByName(const QString& nameText, const QString& schemaText = {},
                                  const QString& databaseText = {}) const;
  TvxMetadataProcedure* FindProcedureByName(const QString& nameText, const QString& schemaText = {},
                                            const QString& databaseText = {}) const;
  TvxMetadataSynonym* FindSynonymByName(const QString& nameText, const QString& schemaText = {},
                                        const QString& databaseText = {}) const;

  TvxMetadataObject* FindObjectByAltName(const TastTokenIdentifier* altName) const;
  TvxMetadataObject* FindObjectByAltName(const QString& text, bool caseSensitive) const;
  TvxMetadataTable* FindTableByAltName(const QString& text, bool caseSensitive) const;
  TvxMetadataView* FindViewByAltName(const QString& text, bool caseSensitive) const;
  TvxMetadataProcedure* FindProcedureByAltName(const QString& text, bool caseSensitive) const;
  TvxMetadataSynonym* FindSynonymByAltName(const QString& text, bool caseSensitive) const;

  // ---- Defaults and aggregates; the setters raise no change notification ----
  TSQLQualifiedName* DefaultDatabaseName() const { return FDefaultDatabaseName.get(); }
  void SetDefaultDatabaseName(const TSQLQualifiedName* value);
  QString DefaultDatabaseNameStr() const;
  void SetDefaultDatabaseNameStr(const QString& value);
  TSQLIdentifiersCollection* DefaultSchemaNames() const { return FDefaultSchemaNames.get(); }
  void SetDefaultSchemaNames(const TSQLIdentifiersCollection* value);
  // Names joined by ";"; writing splits at ";" outside the dialect's quotes.
  QString DefaultSchemaNamesStr() const;
  void SetDefaultSchemaNamesStr(const QString& value);
  TvxMetadataQualifiedNamesList* CustomAggregateFunctions() const { return FCustomAggregateFunctions.get(); }
  void SetCustomAggregateFunctions(const TvxMetadataQualifiedNamesList* value);

  // ---- State ----
  bool WorkOffline() const { return FWorkOffline; }
  void SetWorkOffline(bool value) { FWorkOffline = value; }
  bool MetadataLoaded() const { return FMetadataLoaded; }
  void SetMetadataLoaded(bool value) { FMetadataLoaded = value; }
  bool ObjectsUpdated() const { return FObjectsUpdated; }
  void SetObjectsUpdated(bool value) { FObjectsUpdated = value; }
  bool LoadInvertedRelations() const { return FLoadInvertedRelations; }
  void SetLoadInvertedRelations(bool value) { FLoadInvertedRelations = value; }
  bool MetadataLoadingAborted() const { return FMetadataLoadingAborted.load(); }
  void SetMetadataLoadingAborted(bool value) { FMetadataLoadingAborted.store(value); }
  // Loaders and ClearMetadataByFilter stop at their next object.
  void AbortMetadataLoading() { FMetadataLoadingAborted.store(true); }

  // ---- Loading from the database (see TvxMetadataContainerLoading.cpp) ----
  // Objects, relations and custom aggregates through the SQL context; errors
  // propagate after the batch update closes, objects already added stay. Without
  // a connection argument the metadata provider's own is used.
  void LoadMetadataByFilter(TCustomConnection* connection, const TvxMetadataFilter* filter,
                            const TSQLQualifiedName* database);
  void LoadMetadataByFilter(const TvxMetadataFilter* filter, const TSQLQualifiedName* database);
  // One include rule for all kinds with both masks and case flags.
  void LoadMetadataByMask(const QString& objectMask, const QString& schemaMask,
                          const TSQLQualifiedName* database, bool caseSensitive);
  void LoadMetadataByMask(const QString& objectMask, const QString& schemaMask, const QString& databaseText,
                          bool caseSensitive);
  // Loads the fields of every object whose fields are not loaded yet.
  void LoadFields(TCustomConnection* connection);

  // ---- Clearing by filter ----
  // Deletes the objects the filter accepts among those whose database equals
  // database (without one: those without a database), last first.
  void ClearMetadataByFilter(const TvxMetadataFilter& filter, const TSQLQualifiedName* database);
  void ClearMetadataByMask(const QString& objectMask, const QString& schemaMask,
                           const TSQLQualifiedName* database, bool caseSensitive);
  void ClearMetadataByMask(const QString& objectMask, const QString& schemaMask, const QString& databaseText,
                           bool caseSensitive);

  // Raise "Syntax provider is not specified" / "Metadata provider is not specified".
  void CheckSyntaxProvider() const;
  void CheckMetadataProvider() const;

  // Every relation of every object (a resolved synonym contributes its target's).
  std::vector<TvxMetadataRelation*> GetRelations() const;
  bool IsMetadataObjectVisible(TvxMetadataObject* object);

  // From a container: the objects (cloned), MetadataLoaded and the defaults;
  // the custom aggregates, WorkOffline and LoadInvertedRelations stay.
  void Assign(const TPersistent* source) override;

  // ---- XML (root "metadata") ----
  TvxXmlNode GetXMLNode(TvxXmlNode parent, const QString& nodeName) const override;
  // The document text without an XML declaration.
  QString GetXML() const;
  void SetXML(const QString& text) { LoadFromXML(text); }
  // Raises "Bad XML file: tag "metadata" not found." for another root.
  void LoadFromXMLNode(TvxXmlNode root);
  // Malformed text raises "Error parsing XML: ..." and a wrong root the message
  // above; in both cases before anything changes.
  void AddFromXML(const QString& text);
  void LoadFromXML(const QString& text);
  void AddFromXMLFile(const QString& fileName);
  void LoadFromXMLFile(const QString& fileName);
  // UTF-8 with an XML declaration.
  void SaveToXMLFile(const QString& fileName) const;

  // ---- Events ----
  TvxMetadataObjectVisibleEvent GetMetadataObjectVisible;
  TvxMetadataObjectNotification OnMetadataObjectAdded;
  TvxMetadataObjectNotification OnMetadataObjectRemoving;
  TvxMetadataObjectNotification OnMetadataObjectExtracting;
  TvxMetadataObjectNotification OnObjectMetadataLoading;
  TvxMetadataObjectNotification OnObjectMetadataLoaded;
  TvxMetadataObjectNotificationEvent& MetadataObjectAddedEvent() { return FMetadataObjectAddedEvent; }
  TvxMetadataObjectNotificationEvent& MetadataObjectRemovingEvent() { return FMetadataObjectRemovingEvent; }
  TvxMetadataObjectNotificationEvent& MetadataObjectExtractingEvent()
  {
    return FMetadataObjectExtractingEvent;
  }

protected:
  void DoUpdated() override;

private:
  friend class TvxMetadataObject;
  enum class TNotifyAction { Added, Extracting, Removing };
  void Notify(TvxMetadataObject* object, TNotifyAction action);
  TvxMetadataObject* AddObjectOfClass(std::unique_ptr<TvxMetadataObject> object,
                                      const TastTokenIdentifier* schema, const TastTokenIdentifier* name,
                                      bool system, const TSQLQualifiedName* database);
  TvxMetadataObject* AddObjectByFullName(std::unique_ptr<TvxMetadataObject> object,
                                         const TSQLQualifiedName* fullName, bool system);
  TvxMetadataObject* AddObjectByText(std::unique_ptr<TvxMetadataObject> object, const QString& text,
                                     bool system);
  TvxMetadataObject* FindByFullNameText(const QString& text, TvxMetadataObjectHash::ClassTest isClass) const;
  TvxMetadataObject* FindByNameText(const QString& nameText, const QString& schemaText,
                                    const QString& databaseText,
                                    TvxMetadataObjectHash::ClassTest isClass) const;
  TvxMetadataObject* FindByAltNameText(const QString& text, bool caseSensitive,
                                       TvxMetadataObjectHash::ClassTest isClass) const;
  // The root is checked before clearFirst empties the container, so a document
  // with a wrong root leaves it as it was.
  void AddFromDocument(const TvxXmlDocument& document, bool clearFirst);
  static std::unique_ptr<TvxMetadataFilter> MakeMaskFilter(const QString& objectMask,
                                                           const QString& schemaMask, bool caseSensitive);
  // Null for an empty text; text that does not read raises "Invalid object name".
  std::unique_ptr<TSQLQualifiedName> ParseDatabaseText(const QString& databaseText) const;
  void ReadRoot(TvxXmlNode root);

  std::recursive_mutex FLock;
  std::vector<std::unique_ptr<TvxMetadataObject>> FItems;
  TvxMetadataObjectHash FNameHash;
  bool FWorkOffline = false;
  bool FMetadataLoaded = false;
  bool FObjectsUpdated = false;
  bool FLoadInvertedRelations = false;
  std::atomic<bool> FMetadataLoadingAborted = false;
  std::unique_ptr<TSQLQualifiedName> FDefaultDatabaseName;
  std::unique_ptr<TSQLIdentifiersCollection> FDefaultSchemaNames;
  std::unique_ptr<TvxMetadataQualifiedNamesList> FCustomAggregateFunctions;
  TvxMetadataObjectNotificationEvent FMetadataObjectAddedEvent;
  TvxMetadataObjectNotificationEvent FMetadataObjectRemovingEvent;
  TvxMetadataObjectNotificationEvent FMetadataObjectExtractingEvent;
};

} // namespace vx
