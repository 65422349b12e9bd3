#pragma once

#include "core/utils/VxFieldTypes.h"
#include "metadata/db/TParamType.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace vx {

// A statement parameter. Its value is unassigned until something is assigned (the
// parameter is not bound); a null QVariant (VarNull) binds SQL NULL.
class TParam {
public:
  TParam() = default;
  explicit TParam(const QString& name, TFieldType dataType = TFieldType::ftUnknown,
                  TParamType paramType = TParamType::ptInput, const QVariant& value = QVariant());

  const QString& Name() const { return FName; }
  void SetName(const QString& name) { FName = name; }
  TFieldType DataType() const { return FDataType; }
  void SetDataType(TFieldType dataType) { FDataType = dataType; }
  TParamType ParamType() const { return FParamType; }
  void SetParamType(TParamType paramType) { FParamType = paramType; }

  const QVariant& Value() const { return FValue; }
  void SetValue(const QVariant& value) { FValue = value; }
  // Unassigned or null.
  bool IsNull() const;
  bool Bound() const { return FValue.isValid(); }
  // Back to unassigned.
  void Clear() { FValue = QVariant(); }

  // Typed setters also set the data type, as the typed assignments of the framework do.
  void SetAsString(const QString& value);
  void SetAsWideString(const QString& value);
  void SetAsInteger(int value);
  void SetAsLargeInt(qint64 value);
  void SetAsFloat(double value);
  void SetAsBoolean(bool value);
  void SetAsDateTime(const QDateTime& value);
  void SetNull() { FValue = QVariant::fromValue(nullptr); }

  QString AsString() const;

  bool operator==(const TParam&) const = default;

private:
  QString FName;
  TFieldType FDataType = TFieldType::ftUnknown;
  TParamType FParamType = TParamType::ptInput;
  QVariant FValue;
};

// An ordered list of parameters; names are found in any letter case. References to
// items stay valid while the item is in the list.
class TParams {
public:
  TParams() = default;
  TParams(std::initializer_list<TParam> params);
  TParams(const TParams& other) { Assign(other); }
  TParams& operator=(const TParams& other);
  TParams(TParams&&) noexcept = default;
  TParams& operator=(TParams&&) noexcept = default;

  int Count() const { return int(FItems.size()); }
  bool IsEmpty() const { return FItems.empty(); }
  TParam& Items(int index) const;
  TParam& operator[](int index) const { return Items(index); }

  TParam& Add(const TParam& param);
  TParam& CreateParam(TFieldType dataType, const QString& name, TParamType paramType);
  void Delete(int index);
  void Clear() { FItems.clear(); }

  TParam* FindParam(const QString& name) const;
  // Raises EDatabaseError "Parameter 'name' not found" when absent.
  TParam& ParamByName(const QString& name) const;

  // Becomes a copy of source.
  void Assign(const TParams& source);
  // Each parameter takes type, direction and value of the source's parameter of the same
  // name; parameters the source lacks keep theirs.
  void AssignValues(const TParams& source);

  // With doCreate, clears the list and adds one input parameter per distinct name of sql
  // (ParseSqlParams), in order of first use. Returns sql with every reference replaced
  // by "?".
  QString ParseSQL(const QString& sql, bool doCreate);

  bool operator==(const TParams& other) const;

private:
  std::vector<std::unique_ptr<TParam>> FItems;
};

} // namespace vx
