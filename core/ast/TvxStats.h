#pragma once

#include "core/base/TPersistent.h"

#include <memory>
#include <vector>

namespace vx {

class TvxBaseSQLContext;
class TvxMetadataField;
class TvxMetadataObject;

// One database object a query uses. Names and aliases join when qualified names exist.
class TvxStatsObject : public TPersistent {
public:
  TvxStatsObject(TvxBaseSQLContext* context, TvxMetadataObject* metadataObject);

  TvxBaseSQLContext* Context() const { return FContext; }
  TvxMetadataObject* MetadataObject() const { return FMetadataObject; }
  void Assign(const TPersistent* source) override;

private:
  TvxBaseSQLContext* FContext;
  TvxMetadataObject* FMetadataObject;
};

// One column a query uses.
class TvxStatsColumn : public TPersistent {
public:
  TvxStatsColumn(TvxBaseSQLContext* context, TvxMetadataObject* metadataObject,
                 TvxMetadataField* metadataField);

  TvxBaseSQLContext* Context() const { return FContext; }
  TvxMetadataObject* MetadataObject() const { return FMetadataObject; }
  TvxMetadataField* MetadataField() const { return FMetadataField; }
  void Assign(const TPersistent* source) override;

private:
  TvxBaseSQLContext* FContext;
  TvxMetadataObject* FMetadataObject;
  TvxMetadataField* FMetadataField;
};

// The objects used by a subtree, without duplicates.
class TvxStatsObjects : public TPersistent {
public:
  explicit TvxStatsObjects(TvxBaseSQLContext* context) : FContext(context) {}

  void Clear() { FItems.clear(); }
  int GetCount() const { return int(FItems.size()); }
  TvxStatsObject* GetItems(int index) const;
  TvxStatsObject* AddObject(TvxMetadataObject* metadataObject);
  TvxStatsObject* FindObject(TvxMetadataObject* metadataObject) const;
  // Merges another list; returns the number of records added.
  int AddObjects(const TvxStatsObjects* other);
  void Assign(const TPersistent* source) override;

private:
  TvxBaseSQLContext* FContext;
  std::vector<std::unique_ptr<TvxStatsObject>> FItems;
};

// The columns used by a subtree, without duplicates.
class TvxStatsColumns : public TPersistent {
public:
  explicit TvxStatsColumns(TvxBaseSQLContext* context) : FContext(context) {}

  void Clear() { FItems.clear(); }
  int GetCount() const { return int(FItems.size()); }
  TvxStatsColumn* GetItems(int index) const;
  TvxStatsColumn* AddColumn(TvxMetadataObject* metadataObject, TvxMetadataField* metadataField);
  TvxStatsColumn* FindColumn(TvxMetadataObject* metadataObject, TvxMetadataField* metadataField) const;
  int AddColumns(const TvxStatsColumns* other);
  void Assign(const TPersistent* source) override;

private:
  TvxBaseSQLContext* FContext;
  std::vector<std::unique_ptr<TvxStatsColumn>> FItems;
};

} // namespace vx
