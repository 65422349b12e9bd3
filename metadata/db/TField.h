#pragma once

#include "metadata/db/TFieldDef.h"

#include <QString>
#include <QVariant>

namespace vx {

class TDataSet;

// One column of an open dataset; its values are those of the dataset's current record.
// The dataset owns its fields and makes them when it opens.
class TField {
public:
  TField(TDataSet& dataSet, int index, const TFieldDef& def);
  TField(const TField&) = delete;
  TField& operator=(const TField&) = delete;

  TDataSet& DataSet() const { return *FDataSet; }
  // Position in the dataset's field list.
  int Index() const { return FIndex; }
  const TFieldDef& Def() const { return FDef; }
  const QString& FieldName() const { return FDef.Name; }
  TFieldType DataType() const { return FDef.DataType; }
  int Size() const { return FDef.Size; }
  int Precision() const { return FDef.Precision; }
  bool Required() const { return FDef.Required; }
  bool ReadOnly() const { return FDef.ReadOnly; }

  // The value of the current record: a null QVariant (VarNull) for SQL NULL and when
  // there is no current record, never unassigned. Raises EDatabaseError on a closed dataset.
  QVariant Value() const;
  QVariant AsVariant() const { return Value(); }
  bool IsNull() const;
  // Null gives an empty text; other values as VarToText writes them.
  QString AsString() const;
  // The same text; kept apart because callers choose by the field's type.
  QString AsWideString() const { return AsString(); }
  // Null gives 0; a number text is read (blanks around allowed), a fraction rounds half
  // away from zero; a value with no integer form raises EConvertError. AsInteger also
  // raises when the value does not fit 32 bits.
  int AsInteger() const;
  qint64 AsLargeInt() const;
  // Null gives 0.0; text is read as a number (EConvertError when it is none).
  double AsFloat() const;
  // Null gives False; numbers are True when not 0; texts True/False/Yes/No/1/0 any case.
  bool AsBoolean() const;

private:
  TDataSet* FDataSet;
  int FIndex;
  TFieldDef FDef;
};

// The text of a value as the data-access layer writes it: empty for null and
// unassigned; True/False; numbers in the shortest form that reads back; dates
// "yyyy-MM-dd", times "hh:mm:ss", date-times "yyyy-MM-dd hh:mm:ss" (".zzz" added when
// there are milliseconds); bytes as UTF-8.
QString VarToText(const QVariant& value);
// The integer of a value as TField::AsLargeInt reads it.
qint64 VarToLargeInt(const QVariant& value);

} // namespace vx
