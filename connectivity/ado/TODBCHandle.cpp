/*
 * Owns ODBC handles and turns a statement's result set into field definitions and rows of
 * variants. The result is described first and fetched afterwards with those same definitions,
 * because the field type picks the C type in which a column is read. Errors meet in Check, which
 * gathers the handle's diagnostic records into the text of an EDatabaseError.
 */
#include "connectivity/ado/TODBCHandle.h"

#include "core/utils/VxHelpers.h"
#include "metadata/db/EDatabaseError.h"

#include <QVariant>

namespace vx {

TODBCHandle::TODBCHandle(SQLSMALLINT type, SQLHANDLE parent) : FType(type)
{
  // A null parent is for an environment, which has none. On failure there is no new handle to ask
  // for diagnostics, hence the fixed text.
  if (!ODBCSucceeded(SQLAllocHandle(type, parent ? parent : SQL_NULL_HANDLE, &FHandle))) {
    FHandle = nullptr;
    throw EDatabaseError(QStringLiteral("The ODBC driver manager could not allocate a handle"));
  }
}

TODBCHandle& TODBCHandle::operator=(TODBCHandle&& other) noexcept
{
  if (this != &other) {
    Reset();
    FType = other.FType;
    FHandle = other.FHandle;
    // Leaves one owner; otherwise both destructors would free the same handle.
    other.FHandle = nullptr;
  }
  return *this;
}

void TODBCHandle::Reset()
{
  if (FHandle)
    SQLFreeHandle(FType, FHandle);
  // Null makes a second Reset do nothing, such as the destructor's after an explicit one.
  FHandle = nullptr;
}

bool ODBCSucceeded(SQLRETURN rc)
{
  return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO;
}

QString TODBCHandle::Diagnostics() const
{
  QStringList lines;
  if (!FHandle)
    return QString();
  // Records count from 1; the call past the last one gives SQL_NO_DATA and ends the loop.
  for (SQLSMALLINT record = 1;; ++record) {
    SQLWCHAR state[6] = {};
    SQLINTEGER nativeError = 0;
    SQLWCHAR message[1024] = {};
    SQLSMALLINT length = 0;
    const SQLRETURN rc = SQLGetDiagRecW(FType, FHandle, record, state, &nativeError, message,
                                        SQLSMALLINT(std::size(message)), &length);
    if (!ODBCSucceeded(rc))
      break;
    // For a truncated message length is the full length, so it is capped at the 1023 characters
    // the buffer holds.
    const auto text = QString::fromUtf16(reinterpret_cast<const char16_t*>(message),
                                         std::min<qsizetype>(length, qsizetype(std::size(message)) - 1));
    lines << QStringLiteral("[%1] %2").arg(QString::fromUtf16(reinterpret_cast<const char16_t*>(state), 5),
                                           text.trimmed());
  }
  return lines.join(QLatin1Char('\n'));
}

QString TODBCHandle::SqlState() const
{
  SQLWCHAR state[6] = {};
  SQLINTEGER nativeError = 0;
  SQLSMALLINT length = 0;
  if (!FHandle || !ODBCSucceeded(SQLGetDiagRecW(FType, FHandle, 1, state, &nativeError, nullptr, 0, &length)))
    return QString();
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(state), 5);
}

void TODBCHandle::Check(SQLRETURN rc, const QString& what) const
{
  // SQL_NO_DATA passes as no error, so a caller that must tell it from success tests rc itself, as
  // FetchODBCRows does.
  if (ODBCSucceeded(rc) || rc == SQL_NO_DATA)
    return;
  const QString diagnostics = Diagnostics();
  throw EDatabaseError(diagnostics.isEmpty() ? what + QStringLiteral(" failed")
                                             : what + QStringLiteral(": ") + diagnostics);
}

TFieldType ODBCFieldType(SQLSMALLINT sqlType, SQLULEN columnSize, SQLSMALLINT decimalDigits)
{
  switch (sqlType) {
  case SQL_CHAR:
  case SQL_VARCHAR:
  case SQL_WCHAR:
  case SQL_WVARCHAR:
    return TFieldType::ftString;
  case SQL_LONGVARCHAR:
  case SQL_WLONGVARCHAR:
    return TFieldType::ftMemo;
  case SQL_SMALLINT:
  case SQL_TINYINT:
    return TFieldType::ftSmallint;
  case SQL_INTEGER:
    return TFieldType::ftInteger;
  case SQL_BIGINT:
    return TFieldType::ftLargeint;
  case SQL_BIT:
    return TFieldType::ftBoolean;
  case SQL_REAL:
  case SQL_FLOAT:
  case SQL_DOUBLE:
    return TFieldType::ftFloat;
  case SQL_DECIMAL:
  case SQL_NUMERIC:
    // Whole numbers that fit are read as integers, as the other backends do.
    if (decimalDigits == 0 && columnSize > 0 && columnSize <= 9)
      return TFieldType::ftInteger;
    // Nine digits fit 32 bits (999999999 is below 2147483647) and 18 fit 64 bits. DECIMAL(19,0), a
    // number with decimals and a size reported as 0 stay decimal.
    if (decimalDigits == 0 && columnSize > 0 && columnSize <= 18)
      return TFieldType::ftLargeint;
    return TFieldType::ftFMTBcd;
  case SQL_TYPE_DATE:
  case SQL_DATE:
    return TFieldType::ftDate;
  case SQL_TYPE_TIME:
  case SQL_TIME:
    return TFieldType::ftTime;
  case SQL_TYPE_TIMESTAMP:
  case SQL_TIMESTAMP:
    return TFieldType::ftDateTime;
  case SQL_BINARY:
    return TFieldType::ftBytes;
  case SQL_VARBINARY:
    return TFieldType::ftVarBytes;
  case SQL_LONGVARBINARY:
    return TFieldType::ftBlob;
  case SQL_GUID:
    return TFieldType::ftGuid;
  default:
    return TFieldType::ftUnknown;
  }
}

void DescribeODBCResult(const TODBCHandle& statement, TFieldDefs& defs)
{
  SQLSMALLINT columns = 0;
  statement.Check(SQLNumResultCols(statement.Get(), &columns), QStringLiteral("SQLNumResultCols"));
  for (SQLUSMALLINT i = 1; i <= SQLUSMALLINT(columns); ++i) {
    SQLWCHAR name[512] = {};
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT sqlType = 0;
    SQLULEN columnSize = 0;
    SQLSMALLINT decimalDigits = 0;
    SQLSMALLINT nullable = SQL_NULLABLE_UNKNOWN;
    statement.Check(SQLDescribeColW(statement.Get(), i, name, SQLSMALLINT(std::size(name)), &nameLength,
                                    &sqlType, &columnSize, &decimalDigits, &nullable),
                    QStringLiteral("SQLDescribeCol"));
    TFieldDef def;
    // Some drivers count the name in bytes of UTF-8: the name ends at its terminator.
    qsizetype length = std::min<qsizetype>(nameLength, qsizetype(std::size(name)) - 1);
    // Shortening length also ends the loop. "Größe" counted as 7 UTF-8 bytes has its terminator at
    // index 5, so 5 characters are kept.
    for (qsizetype i = 0; i < length; ++i)
      if (name[i] == 0)
        length = i;
    def.Name = QString::fromUtf16(reinterpret_cast<const char16_t*>(name), length);
    def.DataType = ODBCFieldType(sqlType, columnSize, decimalDigits);
    switch (def.DataType) {
    case TFieldType::ftString:
    case TFieldType::ftBytes:
    case TFieldType::ftVarBytes:
      // Keeps a huge reported size positive as an int: 4294967295 becomes 2147483647.
      def.Size = int(std::min<SQLULEN>(columnSize, 0x7fffffff));
      break;
    case TFieldType::ftFMTBcd:
      // For decimals Size holds the scale: DECIMAL(12,2) gives Size 2 and Precision 12.
      def.Size = decimalDigits;
      def.Precision = int(columnSize);
      break;
    default:
      break;
    }
    // A driver that does not know leaves the field optional.
    def.Required = nullable == SQL_NO_NULLS;
    defs.Add(def);
  }
}

namespace {

QVariant ReadText(const TODBCHandle& statement, SQLUSMALLINT column)
{
  QString text;
  SQLWCHAR buffer[2048];
  // Reads the column in parts of up to 2047 characters, the last place being for the terminator.
  // 5000 characters arrive as 2047, 2047 and 906.
  for (;;) {
    SQLLEN indicator = 0;
    const SQLRETURN rc = SQLGetData(statement.Get(), column, SQL_C_WCHAR, buffer, sizeof buffer, &indicator);
    if (rc == SQL_NO_DATA)
      break;
    statement.Check(rc, QStringLiteral("SQLGetData"));
    if (indicator == SQL_NULL_DATA)
      return VarNull();
    const qsizetype capacity = qsizetype(std::size(buffer)) - 1;
    // The indicator counts the bytes that were left before this call. When that exceeds the
    // buffer, or the driver cannot tell, the part has filled the buffer.
    const qsizetype got = indicator == SQL_NO_TOTAL || indicator / qsizetype(sizeof(SQLWCHAR)) > capacity
                              ? capacity
                              : indicator / qsizetype(sizeof(SQLWCHAR));
    text += QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer), got);
    // SQL_SUCCESS_WITH_INFO means the text was cut and more follows.
    if (rc == SQL_SUCCESS)
      break;
  }
  return QVariant(text);
}

QVariant ReadValue(const TODBCHandle& statement, SQLUSMALLINT column, TFieldType type)
{
  SQLLEN indicator = 0;
  switch (type) {
  case TFieldType::ftSmallint:
  case TFieldType::ftInteger:
  case TFieldType::ftLargeint: {
    // Whole numbers of each size are read as 64 bits, then narrowed by field type.
    SQLBIGINT value = 0;
    statement.Check(SQLGetData(statement.Get(), column, SQL_C_SBIGINT, &value, 0, &indicator),
                    QStringLiteral("SQLGetData"));
    if (indicator == SQL_NULL_DATA)
      return VarNull();
    return type == TFieldType::ftLargeint ? QVariant(qlonglong(value)) : QVariant(int(value));
  }
  case TFieldType::ftFloat: {
    double value = 0;
    statement.Check(SQLGetData(statement.Get(), column, SQL_C_DOUBLE, &value, 0, &indicator),
                    QStringLiteral("SQLGetData"));
    return indicator == SQL_NULL_DATA ? VarNull() : QVariant(value);
  }
  case TFieldType::ftBoolean: {
    unsigned char value = 0;
    statement.Check(SQLGetData(statement.Get(), column, SQL_C_BIT, &value, 0, &indicator),
                    QStringLiteral("SQLGetData"));
    return indicator == SQL_NULL_DATA ? VarNull() : QVariant(value != 0);
  }
  default:
    // Decimals, dates, binary data and unknown types come as the text the driver converts them to.
    return ReadText(statement, column);
  }
}

} // namespace

void FetchODBCRows(const TODBCHandle& statement, const TFieldDefs& defs, std::vector<QVariantList>& rows)
{
  for (;;) {
    const SQLRETURN rc = SQLFetch(statement.Get());
    if (rc == SQL_NO_DATA)
      return;
    statement.Check(rc, QStringLiteral("SQLFetch"));
    QVariantList row;
    row.reserve(defs.Count());
    // Columns are read once each and from left to right, the order that drivers without SQLGetData
    // extensions demand.
    for (int i = 0; i < defs.Count(); ++i)
      row << ReadValue(statement, SQLUSMALLINT(i + 1), defs[i].DataType);
    rows.push_back(std::move(row));
  }
}

} // namespace vx
