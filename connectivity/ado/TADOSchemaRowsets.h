#pragma once

#include "metadata/db/TMemoryDataSet.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace vx {

class TODBCCatalogueFunctions;

// The schema rowsets a connection opens.
enum class TSchemaEnum {
  siCatalogs,
  siSchemata,
  siTables,
  siColumns,
  siPrimaryKeys,
  siForeignKeys,
  siProcedures,
  siProcedureParameters,
};

// The rowset of schema from the ODBC catalogue functions, in the OLE DB shape: the columns
// of OLE DB under their OLE DB names (TABLE_CATALOG, TABLE_SCHEMA, TABLE_NAME, TABLE_TYPE;
// COLUMN_NAME, ORDINAL_POSITION, IS_NULLABLE as a Boolean, ...; PK_/FK_TABLE_NAME, ORDINAL),
// whatever letter case the driver gives its own columns.
//
// restrictions are the OLE DB restriction values in order (catalog, schema, name, type);
// a missing or null value restricts nothing. Where ODBC cannot answer unrestricted (foreign
// keys need the table), the rowset is gathered table by table. Rows come ordered as OLE DB
// orders them (columns by ORDINAL_POSITION, keys by table, key name and ORDINAL), since
// drivers interleave the columns of several keys.
TMemoryTable OpenSchemaRowset(TODBCCatalogueFunctions& catalogue, TSchemaEnum schema,
                              const QVariantList& restrictions);

// ---- Connection strings
// The entries of an ODBC connection string: key and value pairs in order, braces taken
// off a {value}; keys as written.
QList<QPair<QString, QString>> ParseConnectionString(const QString& text);
// The text of entries, a value braced where it needs it.
QString BuildConnectionString(const QList<QPair<QString, QString>>& entries);
// Whether key names a password entry (PWD or Password, any letter case).
bool IsPasswordKey(const QString& key);

} // namespace vx
