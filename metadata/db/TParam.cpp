/*
 * Holds statement parameters and the ordered list that owns them. ParseSQL can build the list from
 * a statement, values are then set on the parameters found by name or index, and AssignValues
 * carries them over from another list. Each item lives in its own heap object, so adding or
 * deleting others does not move it, and copies and comparisons go through the objects rather than
 * the pointers.
 */
#include "metadata/db/TParam.h"

#include "core/base/VxException.h"
#include "core/utils/VxHelpers.h"
#include "metadata/db/EDatabaseError.h"
#include "metadata/db/TField.h"
#include "metadata/db/VxSqlParams.h"

#include <QDateTime>

namespace vx {

TParam::TParam(const QString& name, TFieldType dataType, TParamType paramType, const QVariant& value)
    : FName(name), FDataType(dataType), FParamType(paramType), FValue(value)
{
}

bool TParam::IsNull() const
{
  return !FValue.isValid() || vx::IsNull(FValue);
}

void TParam::SetAsString(const QString& value)
{
  FDataType = TFieldType::ftString;
  FValue = value;
}

void TParam::SetAsWideString(const QString& value)
{
  FDataType = TFieldType::ftWideString;
  FValue = value;
}

void TParam::SetAsInteger(int value)
{
  FDataType = TFieldType::ftInteger;
  FValue = value;
}

void TParam::SetAsLargeInt(qint64 value)
{
  FDataType = TFieldType::ftLargeint;
  FValue = value;
}

void TParam::SetAsFloat(double value)
{
  FDataType = TFieldType::ftFloat;
  FValue = value;
}

void TParam::SetAsBoolean(bool value)
{
  FDataType = TFieldType::ftBoolean;
  FValue = value;
}

void TParam::SetAsDateTime(const QDateTime& value)
{
  FDataType = TFieldType::ftDateTime;
  FValue = value;
}

QString TParam::AsString() const
{
  return VarToText(FValue);
}

TParams::TParams(std::initializer_list<TParam> params)
{
  for (const TParam& param : params)
    Add(param);
}

TParams& TParams::operator=(const TParams& other)
{
  if (this != &other)
    Assign(other);
  return *this;
}

TParam& TParams::Items(int index) const
{
  if (index < 0 || index >= Count())
    throw EListError::IndexError(index);
  return *FItems[size_t(index)];
}

TParam& TParams::Add(const TParam& param)
{
  return *FItems.emplace_back(std::make_unique<TParam>(param));
}

TParam& TParams::CreateParam(TFieldType dataType, const QString& name, TParamType paramType)
{
  return Add(TParam(name, dataType, paramType));
}

void TParams::Delete(int index)
{
  // Called for its range check, so a bad index raises before erase could use it.
  Items(index);
  FItems.erase(FItems.begin() + index);
}

// Add accepts duplicate names; the first one in the list is found.
TParam* TParams::FindParam(const QString& name) const
{
  for (const auto& param : FItems)
    if (param->Name().compare(name, Qt::CaseInsensitive) == 0)
      return param.get();
  return nullptr;
}

TParam& TParams::ParamByName(const QString& name) const
{
  if (TParam* param = FindParam(name))
    return *param;
  throw EDatabaseError(QStringLiteral("Parameter '%1' not found").arg(name));
}

void TParams::Assign(const TParams& source)
{
  if (this == &source)
    return;
  // Built aside, so the list keeps its old items if a copy throws.
  std::vector<std::unique_ptr<TParam>> items;
  items.reserve(source.FItems.size());
  for (const auto& param : source.FItems)
    items.push_back(std::make_unique<TParam>(*param));
  FItems = std::move(items);
}

void TParams::AssignValues(const TParams& source)
{
  for (const auto& param : FItems)
    if (const TParam* from = source.FindParam(param->Name())) {
      // The assignment below overwrites the name as well, so the parameter's own spelling is saved
      // and put back: id matched by ID stays id.
      const QString name = param->Name();
      *param = *from;
      param->SetName(name);
    }
}

QString TParams::ParseSQL(const QString& sql, bool doCreate)
{
  const std::vector<TSqlParamRef> refs = ParseSqlParams(sql);
  if (doCreate) {
    Clear();
    // FindParam ignores letter case, so references x, y and X create two parameters, x and y,
    // while the returned text gets three "?".
    for (const TSqlParamRef& ref : refs)
      if (!FindParam(ref.Name))
        CreateParam(TFieldType::ftUnknown, ref.Name, TParamType::ptInput);
  }
  return ReplaceSqlParams(sql, refs, [](const TSqlParamRef&, int) { return QStringLiteral("?"); });
}

bool TParams::operator==(const TParams& other) const
{
  if (Count() != other.Count())
    return false;
  // Compares the parameters, not the pointers. Names must agree in letter case here, unlike in
  // FindParam.
  for (size_t i = 0; i < FItems.size(); ++i)
    if (!(*FItems[i] == *other.FItems[i]))
      return false;
  return true;
}

} // namespace vx
