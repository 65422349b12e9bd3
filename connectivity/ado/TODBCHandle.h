#pragma once

#include "metadata/db/TFieldDef.h"

#include <QString>
#include <QVariantList>

#include <sql.h>
#include <sqlext.h>

#include <vector>

namespace vx {

// One ODBC handle (environment, connection or statement), freed with the object.
class TODBCHandle {
public:
  TODBCHandle() = default;
  // Allocates a handle of type under parent; raises EDatabaseError on failure.
  TODBCHandle(SQLSMALLINT type, SQLHANDLE parent);
  ~TODBCHandle() { Reset(); }
  TODBCHandle(TODBCHandle&& other) noexcept : FType(other.FType), FHandle(other.FHandle)
  {
    other.FHandle = nullptr;
  }
  TODBCHandle& operator=(TODBCHandle&& other) noexcept;
  TODBCHandle(const TODBCHandle&) = delete;
  TODBCHandle& operator=(const TODBCHandle&) = delete;

  SQLHANDLE Get() const { return FHandle; }
  SQLSMALLINT Type() const { return FType; }
  explicit operator bool() const { return FHandle != nullptr; }
  void Reset();

  // The handle's diagnostic records as "[SQLSTATE] message" lines.
  QString Diagnostics() const;
  // The first record's SQLSTATE; empty when none.
  QString SqlState() const;
  // Raises EDatabaseError "what: diagnostics" unless rc is a success.
  void Check(SQLRETURN rc, const QString& what) const;

private:
  SQLSMALLINT FType = 0;
  SQLHANDLE FHandle = nullptr;
};

bool ODBCSucceeded(SQLRETURN rc);

// Text in the driver manager's 16-bit wide characters; unixODBC's SQLWCHAR is UTF-16.
inline SQLWCHAR* ODBCText(const QString& text)
{
  return const_cast<SQLWCHAR*>(reinterpret_cast<const SQLWCHAR*>(text.utf16()));
}

// The field type and definition of a result column from its ODBC description.
TFieldType ODBCFieldType(SQLSMALLINT sqlType, SQLULEN columnSize, SQLSMALLINT decimalDigits);
// Describes the columns of the statement's result (prepared or executed) into defs.
void DescribeODBCResult(const TODBCHandle& statement, TFieldDefs& defs);
// Reads every remaining row of the executed statement, typed as defs say.
void FetchODBCRows(const TODBCHandle& statement, const TFieldDefs& defs, std::vector<QVariantList>& rows);

} // namespace vx
