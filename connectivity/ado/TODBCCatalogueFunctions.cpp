/*
 * Asks a live ODBC connection its catalogue questions and returns each answer as an in-memory
 * table. The query methods share one path: copy the restrictions, fit them to a driver without
 * schemas, wrap them as ODBC arguments, then let Run execute the call on a fresh statement and
 * copy out the rows. The current catalog takes another way, as an attribute of the connection
 * itself, with no statement and so no hooks.
 */
#include "connectivity/ado/TODBCCatalogueFunctions.h"

#include "connectivity/ado/TODBCHandle.h"
#include "core/base/VxScopeGuard.h"
#include "metadata/db/EDatabaseError.h"

namespace vx {

namespace {

// An argument as ODBC takes it: null for no restriction.
struct TArgument {
  explicit TArgument(const QVariant& value)
      : IsNull(value.isNull() || !value.isValid()), Text(value.toString())
  {
  }
  // Points into Text, so the TArgument has to live until the ODBC call returns. The query methods
  // keep theirs as locals, and Run makes the call before it returns. An empty but non-null value
  // gives a real pointer with length 0, which is not the same as no restriction.
  SQLWCHAR* Pointer() { return IsNull ? nullptr : ODBCText(Text); }
  SQLSMALLINT Length() const { return IsNull ? 0 : SQLSMALLINT(Text.size()); }
  bool IsNull;
  QString Text;
};

} // namespace

TODBCDriverCatalogue::TODBCDriverCatalogue(void* connectionHandle, TStatementHook statementStarted,
                                           TStatementHook statementEnded)
    : FConnection(connectionHandle), FStatementStarted(std::move(statementStarted)),
      FStatementEnded(std::move(statementEnded))
{
  SQLUINTEGER usage = 0;
  // A driver that cannot answer keeps FNoSchemas false and is treated as one with schemas.
  if (ODBCSucceeded(SQLGetInfoW(FConnection, SQL_SCHEMA_USAGE, &usage, sizeof usage, nullptr)))
    FNoSchemas = usage == 0;
}

void TODBCDriverCatalogue::Adapt(QVariant& catalog, QVariant& schema) const
{
  if (!FNoSchemas || schema.isNull() || !schema.isValid())
    return;
  // With no catalog, schema "sales" becomes catalog "sales"; with catalog "main" and schema
  // "sales", "main" stays and the schema is dropped.
  if (catalog.isNull() || !catalog.isValid())
    catalog = schema;
  schema = QVariant();
}

TMemoryTable TODBCDriverCatalogue::Run(const QString& what, const std::function<short(void* statement)>& call)
{
  TODBCHandle statement(SQL_HANDLE_STMT, FConnection);
  if (FStatementStarted)
    FStatementStarted(&statement);
  // Declared after statement, so it is destroyed first: the ended hook still sees a live handle,
  // also when a check below raises.
  ScopeExit ended([&] {
    if (FStatementEnded)
      FStatementEnded(&statement);
  });
  statement.Check(call(statement.Get()), what);
  TFieldDefs defs;
  DescribeODBCResult(statement, defs);
  std::vector<QVariantList> rows;
  FetchODBCRows(statement, defs, rows);
  TMemoryTable table(defs);
  for (const QVariantList& row : rows)
    table.AppendRow(row);
  return table;
}

TMemoryTable TODBCDriverCatalogue::Tables(const QVariant& catalog, const QVariant& schema,
                                          const QVariant& table, const QVariant& tableTypes)
{
  // Copies, because Adapt rewrites both values in place.
  QVariant cat = catalog, sch = schema;
  Adapt(cat, sch);
  TArgument c(cat), s(sch), t(table), types(tableTypes);
  return Run(QStringLiteral("SQLTables"), [&](void* h) {
    return SQLTablesW(h, c.Pointer(), c.Length(), s.Pointer(), s.Length(), t.Pointer(), t.Length(),
                      types.Pointer(), types.Length());
  });
}

TMemoryTable TODBCDriverCatalogue::Columns(const QVariant& catalog, const QVariant& schema,
                                           const QVariant& table)
{
  QVariant cat = catalog, sch = schema;
  Adapt(cat, sch);
  TArgument c(cat), s(sch), t(table);
  return Run(QStringLiteral("SQLColumns"), [&](void* h) {
    return SQLColumnsW(h, c.Pointer(), c.Length(), s.Pointer(), s.Length(), t.Pointer(), t.Length(), nullptr,
                       0);
  });
}

TMemoryTable TODBCDriverCatalogue::PrimaryKeys(const QVariant& catalog, const QVariant& schema,
                                               const QVariant& table)
{
  QVariant cat = catalog, sch = schema;
  Adapt(cat, sch);
  TArgument c(cat), s(sch), t(table);
  return Run(QStringLiteral("SQLPrimaryKeys"), [&](void* h) {
    return SQLPrimaryKeysW(h, c.Pointer(), c.Length(), s.Pointer(), s.Length(), t.Pointer(), t.Length());
  });
}

TMemoryTable TODBCDriverCatalogue::ForeignKeys(const QVariant& catalog, const QVariant& schema,
                                               const QVariant& table)
{
  QVariant cat = catalog, sch = schema;
  Adapt(cat, sch);
  TArgument c(cat), s(sch), t(table);
  return Run(QStringLiteral("SQLForeignKeys"), [&](void* h) {
    // The first three pairs are the primary-key side. Left null, they make the driver return the
    // foreign keys that the given table holds, whichever tables these refer to.
    return SQLForeignKeysW(h, nullptr, 0, nullptr, 0, nullptr, 0, c.Pointer(), c.Length(), s.Pointer(),
                           s.Length(), t.Pointer(), t.Length());
  });
}

TMemoryTable TODBCDriverCatalogue::Procedures(const QVariant& catalog, const QVariant& schema,
                                              const QVariant& procedure)
{
  QVariant cat = catalog, sch = schema;
  Adapt(cat, sch);
  TArgument c(cat), s(sch), p(procedure);
  return Run(QStringLiteral("SQLProcedures"), [&](void* h) {
    return SQLProceduresW(h, c.Pointer(), c.Length(), s.Pointer(), s.Length(), p.Pointer(), p.Length());
  });
}

TMemoryTable TODBCDriverCatalogue::ProcedureColumns(const QVariant& catalog, const QVariant& schema,
                                                    const QVariant& procedure)
{
  QVariant cat = catalog, sch = schema;
  Adapt(cat, sch);
  TArgument c(cat), s(sch), p(procedure);
  return Run(QStringLiteral("SQLProcedureColumns"), [&](void* h) {
    return SQLProcedureColumnsW(h, c.Pointer(), c.Length(), s.Pointer(), s.Length(), p.Pointer(), p.Length(),
                                nullptr, 0);
  });
}

QString TODBCDriverCatalogue::CurrentCatalog()
{
  SQLWCHAR buffer[512] = {};
  SQLINTEGER length = 0;
  // Buffer size and returned length are in bytes: "sales" comes back as 10 and gives 5 characters.
  // A longer name reports its full length, so the count is capped at 511, before the terminator.
  const SQLRETURN rc =
      SQLGetConnectAttrW(FConnection, SQL_ATTR_CURRENT_CATALOG, buffer, SQLINTEGER(sizeof buffer), &length);
  if (!ODBCSucceeded(rc))
    return QString();
  return QString::fromUtf16(
      reinterpret_cast<const char16_t*>(buffer),
      std::min<qsizetype>(length / qsizetype(sizeof(SQLWCHAR)), qsizetype(std::size(buffer)) - 1));
}

void TODBCDriverCatalogue::SetCurrentCatalog(const QString& catalog)
{
  // The length is in bytes here as well, hence the factor.
  const SQLRETURN rc = SQLSetConnectAttrW(FConnection, SQL_ATTR_CURRENT_CATALOG, ODBCText(catalog),
                                          SQLINTEGER(catalog.size() * qsizetype(sizeof(SQLWCHAR))));
  if (!ODBCSucceeded(rc))
    throw EDatabaseError(QStringLiteral("The driver cannot switch to the catalog \"%1\"").arg(catalog));
  // Some drivers report success and stay where they were: a switch counts only when it shows.
  if (CurrentCatalog() != catalog)
    throw EDatabaseError(QStringLiteral("The driver does not switch to the catalog \"%1\"").arg(catalog));
}

} // namespace vx
