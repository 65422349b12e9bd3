#pragma once

// Running a statement of the PostgreSQL corpus on the fixture: prepared (PREPARE /
// EXECUTE) inside a transaction that is rolled back, so that a statement and its
// rendering see the same data.

#include "core/ast/TSQLSelectStatement.h"
#include "dialects/postgresql/TPgSQLSubSelectStatementExtender.h"
#include "tests/connectivity/DbServers.h"

#include <QRandomGenerator>

namespace vx::testdb {

inline void Execute(TSQLConnection& connection, const QString& sql)
{
  connection.CreateDataSet()->PSExecuteStatement(sql, TParams());
}

// The rows of a statement, or the server's error.
struct TStatementRows {
  QStringList InOrder;
  QString Error;
};

// The table that the SELECT ... INTO of tree makes, or null.
inline TastNode* PGSQLIntoTable(const TSQLSelectStatement* tree)
{
  const TSQLSubDaderSelectExpression* first = tree->FirstUnionSubDader();
  if (auto* x = first ? dynamic_cast<TPgSQLSubDaderSelectExpressionExtender*>(first->Extender()) : nullptr)
    if (x->IntoClause())
      return x->IntoClause()->TableName();
  return nullptr;
}

// SELECT ... INTO cannot be prepared: it runs as it is, and the table it makes
// (intoTable) is what it returns. The transaction is rolled back either way.
inline TStatementRows PGSQLStatementRows(TSQLConnection& connection, const QString& sql,
                                         const QString& intoTable = QString())
{
  TStatementRows r;
  Execute(connection, QStringLiteral("begin"));
  try {
    QString query = QStringLiteral("execute vx_s");
    if (intoTable.isEmpty())
      Execute(connection, QStringLiteral("prepare vx_s as ") + sql);
    else {
      Execute(connection, sql);
      query = QStringLiteral("select * from ") + intoTable;
    }
    r.InOrder = DataSetRows(*OpenQuery(connection, query));
  } catch (const std::exception& e) {
    r.Error = QString::fromUtf8(e.what());
    if (r.Error.isEmpty())
      r.Error = QStringLiteral("error");
  }
  // The rollback also drops the prepared statement's name.
  Execute(connection, QStringLiteral("rollback"));
  if (r.Error.isEmpty() && intoTable.isEmpty())
    Execute(connection, QStringLiteral("deallocate vx_s"));
  return r;
}

// The corpus fixture (tests/corpus/postgresql/fixture.sql) in a schema of its own, first
// on the connection's search path while it lives; dropped with everything in it after.
class TPGSQLFixtureSchema {
public:
  TPGSQLFixtureSchema(TSQLConnection& connection, const QStringList& fixture)
      : FConnection(connection),
        FName(QStringLiteral("vx_fixture_%1").arg(QRandomGenerator::global()->generate()))
  {
    Execute(FConnection, QStringLiteral("create schema %1").arg(FName));
    Execute(FConnection, QStringLiteral("set search_path to %1").arg(FName));
    for (const QString& l : fixture)
      if (!l.startsWith(QLatin1String("--")))
        Execute(FConnection, l.trimmed().chopped(1));
  }
  ~TPGSQLFixtureSchema()
  {
    try {
      Execute(FConnection, QStringLiteral("drop schema %1 cascade").arg(FName));
    } catch (const std::exception& e) {
      ADD_FAILURE() << "the fixture schema stays: " << e.what();
    }
  }
  TPGSQLFixtureSchema(const TPGSQLFixtureSchema&) = delete;
  TPGSQLFixtureSchema& operator=(const TPGSQLFixtureSchema&) = delete;

  const QString& Name() const { return FName; }

private:
  TSQLConnection& FConnection;
  QString FName;
};

} // namespace vx::testdb
