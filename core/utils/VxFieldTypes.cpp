/*
 * Translates between field types and the forms in which metadata names them: ordinals, display
 * names, type names and Java type codes. Two constant tables and a switch hold the mappings, and
 * input that matches nothing becomes ftUnknown instead of an error. Values of unknown form enter
 * through GuessTypeFromXMLValue, which tries an ordinal first and a type name second. The display
 * names are indexed by ordinal, so their order must follow the enumeration.
 */
#include "core/utils/VxFieldTypes.h"

#include "core/utils/VxHelpers.h"

#include <array>
#include <utility>

namespace vx {

namespace {

// ftADT is "ATD" and both blob types are "Blob": stored files and callers use these texts.
constexpr std::array<const char*, FieldTypeCount> FieldTypeNames = {
    "",           "String",    "Smallint",  "Integer",    "Word",      "Boolean",     "Float",   "Currency",
    "BCD",        "Date",      "Time",      "Datetime",   "Bytes",     "Varbytes",    "Autoinc", "Blob",
    "Memo",       "Graphic",   "FmtMemo",   "ParadoxOle", "DBaseOle",  "TypedBinary", "Cursor",  "FixedChar",
    "WideString", "Largeint",  "ATD",       "Array",      "Reference", "Dataset",     "Blob",    "Clob",
    "Variant",    "Interface", "IDispatch", "Guid",       "Timestamp", "FmtBcd"};

// Checked in this order; the first equal name wins.
constexpr std::pair<const char*, TFieldType> DBTypeNames[] = {
    {"OBJECT", TFieldType::ftUnknown},    {"ANSISTRING", TFieldType::ftString},
    {"INT16", TFieldType::ftSmallint},    {"INT32", TFieldType::ftInteger},
    {"UINT16", TFieldType::ftWord},       {"BOOLEAN", TFieldType::ftBoolean},
    {"DOUBLE", TFieldType::ftFloat},      {"CURRENCY", TFieldType::ftCurrency},
    {"DECIMAL", TFieldType::ftBCD},       {"DATE", TFieldType::ftDate},
    {"TIME", TFieldType::ftTime},         {"DATETIME", TFieldType::ftDateTime},
    {"BINARY", TFieldType::ftBlob},       {"ANSISTRINGFIXEDLENGTH", TFieldType::ftFixedChar},
    {"STRING", TFieldType::ftWideString}, {"INT64", TFieldType::ftLargeint},
    {"GUID", TFieldType::ftGuid},
};

} // namespace

TFieldType FieldTypeFromOrdinal(qint64 ordinal)
{
  // The check comes before the cast because the enumeration is stored in 8 bits: 257 would
  // otherwise wrap to 1 and pass as ftString.
  if (ordinal < 0 || ordinal >= FieldTypeCount)
    return TFieldType::ftUnknown;
  return static_cast<TFieldType>(ordinal);
}

QString FieldTypeToString(TFieldType fieldType)
{
  // The 8-bit enumeration can hold values up to 255, so the index is checked against the table; a
  // value beyond it gives an empty text.
  const auto i = static_cast<std::size_t>(fieldType);
  return i < FieldTypeNames.size() ? QString::fromLatin1(FieldTypeNames[i]) : QString();
}

TFieldType DBTypeXMLToFieldType(const QString& typeName)
{
  // Only a to z are upper-cased: the names are ASCII and other letters must not fold into them.
  QString upper = typeName;
  for (QChar& c : upper) {
    if (c >= u'a' && c <= u'z')
      c = QChar(c.unicode() - (u'a' - u'A'));
  }
  // The whole name has to match and spaces are not trimmed: "int32" finds INT32 and gives
  // ftInteger, but " int32" gives ftUnknown.
  for (const auto& [name, type] : DBTypeNames) {
    if (upper == QLatin1String(name))
      return type;
  }
  return TFieldType::ftUnknown;
}

TFieldType JavaTypeXMLToFieldType(int typeCode)
{
  // Several codes share one field type (1, 12 and -1 all give ftString), so a code cannot be
  // recovered from the result.
  switch (typeCode) {
  case 1:
  case 12:
  case -1:
    return TFieldType::ftString;
  case 2:
  case 6:
  case 7:
  case 8:
    return TFieldType::ftFloat;
  case 3:
    return TFieldType::ftBCD;
  case 4:
    return TFieldType::ftInteger;
  case 5:
    return TFieldType::ftSmallint;
  case 16:
    return TFieldType::ftBoolean;
  case 70:
    return TFieldType::ftDataSet;
  case 91:
    return TFieldType::ftDate;
  case 92:
    return TFieldType::ftTime;
  case 93:
    return TFieldType::ftTimeStamp;
  case 2003:
    return TFieldType::ftArray;
  case 2004:
    return TFieldType::ftBlob;
  case 2005:
  case 2011:
    return TFieldType::ftOraClob;
  case 2006:
    return TFieldType::ftReference;
  case -16:
  case -15:
  case -9:
    return TFieldType::ftWideString;
  case -5:
    return TFieldType::ftLargeint;
  case -4:
  case -3:
    return TFieldType::ftVarBytes;
  case -2:
    return TFieldType::ftBytes;
  default:
    return TFieldType::ftUnknown;
  }
}

TFieldType GuessTypeFromXMLValue(const QVariant& value)
{
  if (IsUnassigned(value) || IsNull(value))
    return TFieldType::ftUnknown;
  if (IsStringVariant(value)) {
    const int ordinal = ConvertVariantToIntDef(value, -1);
    // -1 marks text that is no integer. The text "-1" takes this path too and still ends as
    // ftUnknown, because no type has that name. "3" goes on to the ordinal and gives ftInteger.
    if (ordinal == -1)
      return DBTypeXMLToFieldType(value.toString());
    return FieldTypeFromOrdinal(ordinal);
  }
  // No name lookup is possible here. A fraction is rounded first, so 2.5 selects ordinal 2, and a
  // value without an integer form, such as a list, raises EConvertError.
  return FieldTypeFromOrdinal(ConvertVariantToIntDef(value, -1));
}

} // namespace vx
