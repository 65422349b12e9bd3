#pragma once

#include "core/base/TPersistent.h"
#include "metadata/TvxMetadataRef.h"

#include <memory>
#include <vector>

namespace vx {

class TSQLQualifiedName;
class TastIdentifiersList;
class TastTokenIdentifier;
class TvxBaseSQLContext;
class TvxMetadataField;
class TvxMetadataObject;

// One database object a query uses, with the distinct aliases it is used under.
// Identified by its metadata object when bound, else by its name. The metadata
// reference answers null once the object is freed.
class TvxStatsObject : public TPersistent {
public:
  TvxStatsObject(TvxBaseSQLContext* context, TvxMetadataObject* metadataObject,
                 const TSQLQualifiedName* name);
  ~TvxStatsObject() override;

  TvxBaseSQLContext* Context() const { return FContext; }
  TvxMetadataObject* MetadataObject() const { return FMetadataObject.Get(); }
  TSQLQualifiedName* ObjectName() const { return FObjectName.get(); }
  TastIdentifiersList* Aliases() const { return FAliases.get(); }
  // From another record: the metadata object, the name and the aliases.
  void Assign(const TPersistent* source) override;

private:
  TvxBaseSQLContext* FContext;
  TvxMetadataRef<TvxMetadataObject> FMetadataObject;
  std::unique_ptr<TSQLQualifiedName> FObjectName;
  std::unique_ptr<TastIdentifiersList> FAliases;
};

// One column a query uses, identified by its metadata field and object when
// bound, else by the names.
class TvxStatsColumn : public TPersistent {
public:
  TvxStatsColumn(TvxBaseSQLContext* context, TvxMetadataObject* metadataObject,
                 const TSQLQualifiedName* objectName, TvxMetadataField* metadataField,
                 const TSQLQualifiedName* columnName);
  ~TvxStatsColumn() override;

  TvxBaseSQLContext* Context() const { return FContext; }
  TvxMetadataObject* MetadataObject() const { return FMetadataObject.Get(); }
  TvxMetadataField* MetadataField() const { return FMetadataField.Get(); }
  TSQLQualifiedName* ObjectName() const { return FObjectName.get(); }
  TSQLQualifiedName* ColumnName() const { return FColumnName.get(); }
  void Assign(const TPersistent* source) override;

private:
  TvxBaseSQLContext* FContext;
  TvxMetadataRef<TvxMetadataObject> FMetadataObject;
  TvxMetadataRef<TvxMetadataField> FMetadataField;
  std::unique_ptr<TSQLQualifiedName> FObjectName;
  std::unique_ptr<TSQLQualifiedName> FColumnName;
};

// The objects used by a subtree, in order of addition, without duplicates when
// filled through the IfNotExists and merge operations.
class TvxStatsObjects : public TPersistent {
public:
  explicit TvxStatsObjects(TvxBaseSQLContext* context);
  ~TvxStatsObjects() override;

  TvxBaseSQLContext* Context() const { return FContext; }
  void Clear() { FItems.clear(); }
  int GetCount() const { return int(FItems.size()); }
  int Count() const { return GetCount(); }
  TvxStatsObject* GetItems(int index) const;
  TvxStatsObject* AddObject(TvxMetadataObject* metadataObject, const TSQLQualifiedName* name);
  // With a metadata object: the record of that object (names not compared);
  // without: the unbound record whose name equals name.
  TvxStatsObject* FindObject(TvxMetadataObject* metadataObject, const TSQLQualifiedName* name) const;
  // Adds a record when FindObject finds none, then the alias when the record
  // lacks it; true when a record was added.
  bool AddObjectIfNotExists(TvxMetadataObject* metadataObject, const TSQLQualifiedName* name,
                            const TastTokenIdentifier* alias);
  // Merges another list (records and their aliases); the number of records added.
  int AddObjects(const TvxStatsObjects* other);
  // Records with the source's objects and names; aliases are not copied.
  void Assign(const TPersistent* source) override;

private:
  TvxBaseSQLContext* FContext;
  std::vector<std::unique_ptr<TvxStatsObject>> FItems;
};

// The columns used by a subtree.
class TvxStatsColumns : public TPersistent {
public:
  explicit TvxStatsColumns(TvxBaseSQLContext* context);
  ~TvxStatsColumns() override;

  TvxBaseSQLContext* Context() const { return FContext; }
  void Clear() { FItems.clear(); }
  int GetCount() const { return int(FItems.size()); }
  int Count() const { return GetCount(); }
  TvxStatsColumn* GetItems(int index) const;
  TvxStatsColumn* AddColumn(TvxMetadataObject* metadataObject, const TSQLQualifiedName* objectName,
                            TvxMetadataField* metadataField, const TSQLQualifiedName* columnName);
  // Bound parts compare by identity, unbound ones by name: object and field;
  // object and column name; object name and field; object and column names.
  TvxStatsColumn* FindColumn(TvxMetadataObject* metadataObject, const TSQLQualifiedName* objectName,
                             TvxMetadataField* metadataField, const TSQLQualifiedName* columnName) const;
  bool AddColumnIfNotExists(TvxMetadataObject* metadataObject, const TSQLQualifiedName* objectName,
                            TvxMetadataField* metadataField, const TSQLQualifiedName* columnName);
  int AddColumns(const TvxStatsColumns* other);
  void Assign(const TPersistent* source) override;

private:
  TvxBaseSQLContext* FContext;
  std::vector<std::unique_ptr<TvxStatsColumn>> FItems;
};

} // namespace vx
