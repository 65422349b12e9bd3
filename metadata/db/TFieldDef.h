#pragma once

#include "core/utils/VxFieldTypes.h"

#include <QString>

#include <vector>

namespace vx {

// What a driver reports about one result column, before or without reading rows.
struct TFieldDef {
  QString Name;
  TFieldType DataType = TFieldType::ftUnknown;
  // Characters for text, bytes for binary columns, the scale for BCD; 0 when unknown.
  int Size = 0;
  int Precision = 0;
  // NOT NULL as far as the driver knows.
  bool Required = false;
  bool ReadOnly = false;

  bool operator==(const TFieldDef&) const = default;
};

// The field definitions of a dataset, in result-column order.
class TFieldDefs {
public:
  int Count() const { return int(FItems.size()); }
  bool IsEmpty() const { return FItems.empty(); }
  const TFieldDef& Items(int index) const;
  const TFieldDef& operator[](int index) const { return Items(index); }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

  TFieldDef& Add(const TFieldDef& def);
  TFieldDef& Add(const QString& name, TFieldType dataType, int size = 0, bool required = false);
  void Clear() { FItems.clear(); }

  // Any letter case; -1 / nullptr when no definition has the name.
  int IndexOf(const QString& name) const;
  const TFieldDef* Find(const QString& name) const;

  bool operator==(const TFieldDefs&) const = default;

private:
  std::vector<TFieldDef> FItems;
};

} // namespace vx
