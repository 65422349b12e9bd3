#pragma once

#include "metadata/db/TMemoryDataSet.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace vx {

class TODBCHandle;

// The ODBC catalogue functions a connection answers schema questions with, each giving
// its result set as ODBC defines it (columns TABLE_CAT, TABLE_SCHEM, ... in the order and
// under the names of the ODBC reference; a driver's own letter case is kept). A null
// argument is an ODBC null pointer ("no restriction"); text arguments are patterns where
// ODBC takes patterns.
class TODBCCatalogueFunctions {
public:
  virtual ~TODBCCatalogueFunctions() = default;

  // SQLTables; tableTypes is a comma-separated list such as "'TABLE','VIEW'".
  virtual TMemoryTable Tables(const QVariant& catalog, const QVariant& schema, const QVariant& table,
                              const QVariant& tableTypes) = 0;
  virtual TMemoryTable Columns(const QVariant& catalog, const QVariant& schema, const QVariant& table) = 0;
  virtual TMemoryTable PrimaryKeys(const QVariant& catalog, const QVariant& schema,
                                   const QVariant& table) = 0;
  // The keys of the foreign-key table given (the key-side arguments null).
  virtual TMemoryTable ForeignKeys(const QVariant& catalog, const QVariant& schema,
                                   const QVariant& table) = 0;
  virtual TMemoryTable Procedures(const QVariant& catalog, const QVariant& schema,
                                  const QVariant& procedure) = 0;
  virtual TMemoryTable ProcedureColumns(const QVariant& catalog, const QVariant& schema,
                                        const QVariant& procedure) = 0;
  // SQL_ATTR_CURRENT_CATALOG.
  virtual QString CurrentCatalog() = 0;
  virtual void SetCurrentCatalog(const QString& catalog) = 0;
};

// The functions of a live ODBC connection handle (not owned). Each call runs on a
// statement of its own; statementStarted and statementEnded bracket the blocking calls so
// that the connection can cancel them.
class TODBCDriverCatalogue : public TODBCCatalogueFunctions {
public:
  using TStatementHook = std::function<void(const TODBCHandle* statement)>;
  TODBCDriverCatalogue(void* connectionHandle, TStatementHook statementStarted,
                       TStatementHook statementEnded);

  TMemoryTable Tables(const QVariant& catalog, const QVariant& schema, const QVariant& table,
                      const QVariant& tableTypes) override;
  TMemoryTable Columns(const QVariant& catalog, const QVariant& schema, const QVariant& table) override;
  TMemoryTable PrimaryKeys(const QVariant& catalog, const QVariant& schema, const QVariant& table) override;
  TMemoryTable ForeignKeys(const QVariant& catalog, const QVariant& schema, const QVariant& table) override;
  TMemoryTable Procedures(const QVariant& catalog, const QVariant& schema,
                          const QVariant& procedure) override;
  TMemoryTable ProcedureColumns(const QVariant& catalog, const QVariant& schema,
                                const QVariant& procedure) override;
  QString CurrentCatalog() override;
  void SetCurrentCatalog(const QString& catalog) override;

private:
  // Runs call on a new statement and reads its result set.
  TMemoryTable Run(const QString& what, const std::function<short(void* statement)>& call);

  // A driver without schemas (SQL_SCHEMA_USAGE 0) takes a schema restriction as the catalog:
  // dialects of such servers name the database where others name the schema.
  void Adapt(QVariant& catalog, QVariant& schema) const;

  void* FConnection;
  bool FNoSchemas = false;
  TStatementHook FStatementStarted;
  TStatementHook FStatementEnded;
};

} // namespace vx
