// The portable statements of the SQL-89 corpus (tests/corpus/sql89/portable.sql, over
// fixture.sql) on real engines: each statement and its rendering by the SQL-89 dialect
// run on PostgreSQL and on SQLite, and the rendering returns the rows the original text
// returns.

#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/parse/EvxSQLError.h"
#include "dialects/sql89/TvxSQL89SyntaxProvider.h"
#include "tests/connectivity/EngineRows.h"
#include "VxTestPaths.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::testdb;

namespace {

QString CorpusFile(const char* name)
{
  return QStringLiteral(VX_SOURCE_DIR "/tests/corpus/sql89/") + QLatin1String(name);
}

class SQL89Engine : public ::testing::TestWithParam<TServer> {};

TEST_P(SQL89Engine, RenderedPortableStatementsReturnTheSameRows)
{
  // SQLite gets a database of its own; on a server the fixture goes into a schema of
  // its own, dropped at the end.
  QTemporaryDir dir;
  TSQLConnection sqlite;
  VX_CONNECT_OR_SKIP(server, GetParam());
  TSQLConnection* connection = server.get();
  QString schema;
  if (!GetParam().Env) {
    ASSERT_TRUE(dir.isValid());
    sqlite.SetDriverName(QStringLiteral("QSQLITE"));
    sqlite.SetParam(QStringLiteral("Database"), dir.filePath(QStringLiteral("sql89.db")));
    connection = &sqlite;
  }
  connection->Open();
  if (GetParam().Env) {
    schema = QStringLiteral("vx_sql89_%1").arg(QRandomGenerator::global()->generate());
    auto ddl = connection->CreateDataSet();
    ddl->PSExecuteStatement(QStringLiteral("create schema %1").arg(schema), TParams());
    ddl->PSExecuteStatement(QStringLiteral("set search_path to %1").arg(schema), TParams());
  }
  {
    auto ddl = connection->CreateDataSet();
    for (const QString& s : FixtureStatements(CorpusFile("fixture.sql")))
      ddl->PSExecuteStatement(s, TParams());
  }

  TvxSQL89SyntaxProvider provider;
  TvxStatementChecker checker(&provider);
  const QStringList statements = dialect_test::ReadLines(CorpusFile("portable.sql"));
  ASSERT_GE(statements.size(), 100);
  const RenderedRows result = CompareRenderedRows(*connection, checker, statements);
  for (int i = 0; i < std::min<int>(int(result.Differences.size()), 5); ++i)
    ADD_FAILURE() << result.Differences[i].toStdString();
  EXPECT_TRUE(result.Differences.isEmpty()) << result.Differences.size() << " statements differ";
  EXPECT_GT(result.Rows, 0);
  const long long rows = result.Rows;
  RecordProperty("rows_compared", QString::number(rows).toStdString());
  if (!schema.isEmpty()) {
    auto ddl = connection->CreateDataSet();
    ddl->PSExecuteStatement(QStringLiteral("drop schema %1 cascade").arg(schema), TParams());
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, SQL89Engine, testing::Values(Servers[0], Servers[1]), ServerName);

} // namespace
