#pragma once

// How Firebird's column descriptions (XSQLVAR) read as field definitions, shared by every
// backend that reaches Firebird's client library.

#include "metadata/db/TFieldDef.h"

#include <ibase.h>

#include <QByteArray>

namespace vx {

// Appends a text item to a database parameter block; one length byte, so longer values are
// cut rather than sent malformed.
inline void AppendFirebirdDpbText(QByteArray& dpb, char tag, const QByteArray& value)
{
  const QByteArray text = value.left(255);
  dpb.append(tag);
  dpb.append(char(text.size()));
  dpb.append(text);
}

// Bytes a character takes at most in the UTF8 connection character set.
constexpr int FirebirdUtf8Bytes = 4;
// The character set id of binary text columns.
constexpr int FirebirdCharsetOctets = 1;

// Whether a column of this SQL type (null bit removed) and sub-type holds bytes, not text.
inline bool FirebirdBinary(int type, int subType)
{
  if (type == SQL_TEXT || type == SQL_VARYING)
    return (subType & 0xff) == FirebirdCharsetOctets;
  return type == SQL_BLOB && subType != 1;
}

// type: the SQL type without its null bit; length in bytes; scale as a positive count of
// decimals; text sizes are counted in UTF8 characters.
inline TFieldDef FirebirdFieldDef(const QString& name, int type, int length, int scale, bool required,
                                  bool binary)
{
  TFieldDef def;
  def.Name = name;
  def.Required = required;
  const int chars = binary ? length : (length > 0 ? length / FirebirdUtf8Bytes : 0);
  switch (type) {
  case SQL_SHORT:
  case SQL_LONG:
  case SQL_INT64:
    if (scale > 0) {
      def.DataType = type == SQL_INT64 ? TFieldType::ftFMTBcd : TFieldType::ftBCD;
      def.Size = scale;
      def.Precision = type == SQL_SHORT ? 4 : type == SQL_LONG ? 9 : 18;
    } else {
      def.DataType = type == SQL_SHORT  ? TFieldType::ftSmallint
                     : type == SQL_LONG ? TFieldType::ftInteger
                                        : TFieldType::ftLargeint;
    }
    break;
  case SQL_FLOAT:
  case SQL_DOUBLE:
  case SQL_D_FLOAT:
    def.DataType = TFieldType::ftFloat;
    break;
  case SQL_TEXT:
    def.DataType = binary ? TFieldType::ftBytes : TFieldType::ftFixedChar;
    def.Size = chars;
    break;
  case SQL_VARYING:
    def.DataType = binary ? TFieldType::ftVarBytes : TFieldType::ftString;
    def.Size = chars;
    break;
  case SQL_BLOB:
    def.DataType = binary ? TFieldType::ftBlob : TFieldType::ftMemo;
    break;
  case SQL_TIMESTAMP:
    def.DataType = TFieldType::ftDateTime;
    break;
  case SQL_TYPE_DATE:
    def.DataType = TFieldType::ftDate;
    break;
  case SQL_TYPE_TIME:
    def.DataType = TFieldType::ftTime;
    break;
  case SQL_BOOLEAN:
    def.DataType = TFieldType::ftBoolean;
    break;
  default:
    def.DataType = TFieldType::ftUnknown;
    break;
  }
  return def;
}

// The messages of a status vector, joined by " - ".
inline QString FirebirdStatusText(const ISC_STATUS* status)
{
  QString text;
  const ISC_STATUS* vector = status;
  char buffer[512];
  while (fb_interpret(buffer, sizeof buffer, &vector) > 0) {
    if (!text.isEmpty())
      text += QStringLiteral(" - ");
    text += QString::fromUtf8(buffer);
  }
  return text;
}

// The field definition of a described column.
inline TFieldDef FirebirdFieldDef(const XSQLVAR& var)
{
  const int type = var.sqltype & ~1;
  return FirebirdFieldDef(QString::fromUtf8(var.aliasname, var.aliasname_length), type, var.sqllen,
                          -var.sqlscale, (var.sqltype & 1) == 0, FirebirdBinary(type, var.sqlsubtype));
}

} // namespace vx
