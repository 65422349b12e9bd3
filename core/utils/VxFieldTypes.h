#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>

namespace vx {

// Data types of dataset fields. The numbers are persisted (metadata XML stores
// them), so they must never change.
enum class TFieldType : std::uint8_t {
  ftUnknown = 0,
  ftString = 1,
  ftSmallint = 2,
  ftInteger = 3,
  ftWord = 4,
  ftBoolean = 5,
  ftFloat = 6,
  ftCurrency = 7,
  ftBCD = 8,
  ftDate = 9,
  ftTime = 10,
  ftDateTime = 11,
  ftBytes = 12,
  ftVarBytes = 13,
  ftAutoInc = 14,
  ftBlob = 15,
  ftMemo = 16,
  ftGraphic = 17,
  ftFmtMemo = 18,
  ftParadoxOle = 19,
  ftDBaseOle = 20,
  ftTypedBinary = 21,
  ftCursor = 22,
  ftFixedChar = 23,
  ftWideString = 24,
  ftLargeint = 25,
  ftADT = 26,
  ftArray = 27,
  ftReference = 28,
  ftDataSet = 29,
  ftOraBlob = 30,
  ftOraClob = 31,
  ftVariant = 32,
  ftInterface = 33,
  ftIDispatch = 34,
  ftGuid = 35,
  ftTimeStamp = 36,
  ftFMTBcd = 37,
};

inline constexpr int FieldTypeCount = 38;

// The field type with the given number, or ftUnknown for a number that names none
// (files written by newer versions may carry types this build does not know).
TFieldType FieldTypeFromOrdinal(qint64 ordinal);

// Display name of a field type; ftUnknown gives an empty text.
QString FieldTypeToString(TFieldType fieldType);

// A type name of the "net" form in metadata files (INT32, ANSISTRING, ...), any letter case.
TFieldType DBTypeXMLToFieldType(const QString& typeName);

// A SQL type code of the Java database interface (4 INTEGER, 12 VARCHAR, ...).
TFieldType JavaTypeXMLToFieldType(int typeCode);

// The field type of a value read from a metadata file: a number is the ordinal,
// other text a "net" type name; unassigned or null gives ftUnknown.
TFieldType GuessTypeFromXMLValue(const QVariant& value);

} // namespace vx
