#pragma once

// Names bound to FROM sources. Once bound, a name no longer writes its own prefix:
// the FROM source decides how the object is called (alias, alternate name, full
// name with default prefixes skipped), so renaming the source renames every
// reference alike.

#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastNodeRef.h"

namespace vx {

class TSQLFromSource;
class TvxMetadataField;

// A metadata field's copy that clones of a column share: one pointer wide (every
// column of every tree carries one, mostly null); the last holder frees it.
class TSQLSharedFieldCopy {
public:
  TSQLSharedFieldCopy() = default;
  TSQLSharedFieldCopy(const TSQLSharedFieldCopy& other) : FHeld(other.FHeld) { Hold(); }
  TSQLSharedFieldCopy& operator=(const TSQLSharedFieldCopy& other);
  ~TSQLSharedFieldCopy() { Release(); }

  // A fresh copy of field (context: the copy's).
  static TSQLSharedFieldCopy CopyOf(const TvxMetadataField& field, TvxBaseSQLContext* context);
  TvxMetadataField* get() const;
  TvxMetadataField* operator->() const { return get(); }
  explicit operator bool() const { return FHeld != nullptr; }
  void reset();

private:
  struct THeld;
  void Hold();
  void Release();
  THeld* FHeld = nullptr;
};

// The binding of a name to the FROM source it refers to; cleared when the source
// is freed. Shared by object and column names.
class TSQLDatasourceBinding {
public:
  TSQLFromSource* get() const;
  void Set(TSQLFromSource* source);
  // Adds the source to list unless it is unbound or already there.
  void AddTo(TastNodeList& list) const;
  // Rebinds from oldSource to newSource; whether it was bound to oldSource.
  bool Replace(TastNodeBase* oldSource, TastNodeBase* newSource);
  // Follows the copy of the source when it was cloned along.
  void Remap(const TastCloneMap& map);

private:
  TastNodeRef<TSQLFromSource> FSource;
};

// The name of a database object inside a statement (in FROM, before .*, as a prefix).
class TSQLDatabaseObject : public TSQLQualifiedName {
  VX_AST_CLASS(TSQLDatabaseObject, TSQLQualifiedName)
public:
  explicit TSQLDatabaseObject(TvxBaseSQLContext* context) : TSQLQualifiedName(context) {}
  ~TSQLDatabaseObject() override;

  // The FROM source this name refers to; not owned; null while unbound. Cleared
  // when the source is freed. For the own name of a FROM object it is that object.
  TSQLFromSource* Datasource() const { return FDatasource.get(); }
  void SetDatasource(TSQLFromSource* source);

  // The name; from another database object also the binding (by reference).
  void Assign(const TPersistent* source) override;

  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  void BuildQualifiedNameNames(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  // The object's name with the database and schema prefixes that the builder's
  // ObjectPrefixSkipping and the catalogue's defaults allow to leave out; no link.
  void BuildQualifiedNameNamesFull(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  void GetAllTokensToCompare(std::vector<const TastToken*>& list) const override;
  void GetReferencedDatasources(TastNodeList& list) const override;
  bool ReplaceReferencesToDatasource(TastNodeBase* oldSource, TastNodeBase* newSource) override;
  void RemapClonedReferences(const TastCloneMap& map) override;
  // Writes the prefix the binding stood for into the name and unbinds it.
  void RestoreColumnPrefix() override;
  // The object this name stands for, with the source's alias.
  int CalcStatistics() override;

protected:
  // True when this is the own name of the FROM object or function it is bound to.
  bool IsOwnNameOfDatasource() const;

private:
  TSQLDatasourceBinding FDatasource;
};

// A column name, bound to the FROM source it belongs to.
class TSQLObjectColumn : public TSQLQualifiedName {
  VX_AST_CLASS(TSQLObjectColumn, TSQLQualifiedName)
public:
  void DescribeMeaning(TastMeaning& meaning) const override;
  explicit TSQLObjectColumn(TvxBaseSQLContext* context);
  ~TSQLObjectColumn() override;

  TSQLFromSource* Datasource() const { return FDatasource.get(); }
  void SetDatasource(TSQLFromSource* source);
  // The "(+)" outer-join mark of the old join notation follows the column.
  bool OuterJoinMark() const { return ClassFlag(kOuterJoinMark); }
  void SetOuterJoinMark(bool value) { SetClassFlag(kOuterJoinMark, value); }
  // A copy of the metadata field the column was bound to, or null; the column never
  // refers to a container's field. Clones in the same context share the copy (trees
  // are cloned far more often than bound), so it is read, never changed in place.
  TvxMetadataField* MetadataField() const { return FMetadataField.get(); }
  void SetMetadataField(const TvxMetadataField* field);

  void Assign(const TPersistent* source) override;

  void BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  void BuildQualifiedNameNames(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  void GetAllTokensToCompare(std::vector<const TastToken*>& list) const override;
  void GetReferencedDatasources(TastNodeList& list) const override;
  void GetReferencedColumns(TastNodeList& list) const override;
  bool ReplaceReferencesToDatasource(TastNodeBase* oldSource, TastNodeBase* newSource) override;
  void RemapClonedReferences(const TastCloneMap& map) override;
  void RestoreColumnPrefix() override;
  // The object as for a database object, and the column through the source's fields.
  int CalcStatistics() override;

private:
  // Writes the defining expression of a virtual field in the column's place;
  // false when the field is being expanded already (a field that refers to itself).
  bool BuildVirtualFieldExpression(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);

  TSQLDatasourceBinding FDatasource;
  static constexpr std::uint8_t kOuterJoinMark = 1;
  TSQLSharedFieldCopy FMetadataField;
};

// Lists of bound names (not tree nodes).
class TSQLDatabaseObjectsList : public TSQLQualifiedNamesList {
public:
  using TSQLQualifiedNamesList::TSQLQualifiedNamesList;
  TSQLDatabaseObject* GetItems(int index) const
  {
    return static_cast<TSQLDatabaseObject*>(TSQLQualifiedNamesList::GetItems(index));
  }
};

class TSQLObjectColumnsList : public TSQLQualifiedNamesList {
public:
  using TSQLQualifiedNamesList::TSQLQualifiedNamesList;

  int Add(TSQLObjectColumn* column) { return TSQLQualifiedNamesList::Add(column); }
  int Add(std::unique_ptr<TSQLObjectColumn> column) { return Add(column.release()); }
  void Insert(int index, TSQLObjectColumn* column) { TSQLQualifiedNamesList::Insert(index, column); }
  int Remove(TSQLObjectColumn* column) { return TSQLQualifiedNamesList::Remove(column); }
  int Extract(const TSQLObjectColumn* column) { return TSQLQualifiedNamesList::Extract(column); }
  TSQLObjectColumn* GetItems(int index) const
  {
    return static_cast<TSQLObjectColumn*>(TSQLQualifiedNamesList::GetItems(index));
  }
  void SetItems(int index, TSQLObjectColumn* column) { TSQLQualifiedNamesList::SetItems(index, column); }
  void Assign(const TSQLObjectColumnsList& list) { TSQLQualifiedNamesList::Assign(list); }

  // The first column with column's name whose source is column's source, or a
  // source of the same name (both bound); -1 when none.
  int FindByNameAndDatasource(const TSQLObjectColumn* column) const;
};

} // namespace vx
