// The statements of the SQL:2003 corpus that PostgreSQL runs too
// (tests/corpus/sql2003/engine.sql, over fixture.sql): each statement and its
// rendering by the SQL:2003 dialect run on PostgreSQL, and the rendering returns
// the rows the original text returns. No SQL:2003 engine exists; PostgreSQL
// stands in for the portable subset.

#include "VxTestSupport.h"

#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/parse/EvxSQLError.h"
#include "dialects/sql2003/TvxSQL2003SyntaxProvider.h"
#include "tests/connectivity/EngineRows.h"
#include "VxTestPaths.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::testdb;

namespace {

QString CorpusFile(const char* name)
{
  return QStringLiteral(VX_SOURCE_DIR "/tests/corpus/sql2003/") + QLatin1String(name);
}

TEST(SQL2003Engine, RenderedStatementsReturnTheSameRowsOnPostgreSQL)
{
  VX_CONNECT_OR_SKIP(server, Servers[1]);
  server->Open();
  // The fixture goes into a schema of its own, dropped at the end.
  const QString schema = QStringLiteral("vx_sql2003_%1").arg(QRandomGenerator::global()->generate());
  {
    auto ddl = server->CreateDataSet();
    ddl->PSExecuteStatement(QStringLiteral("create schema %1").arg(schema), TParams());
    ddl->PSExecuteStatement(QStringLiteral("set search_path to %1").arg(schema), TParams());
    for (const QString& s : FixtureStatements(CorpusFile("fixture.sql")))
      ddl->PSExecuteStatement(s, TParams());
  }
  TvxSQL2003SyntaxProvider provider;
  TvxStatementChecker checker(&provider);
  const QStringList statements = dialect_test::ReadLines(CorpusFile("engine.sql"));
  ASSERT_GE(statements.size(), 300);
  int failures = 0;
  long long rows = 0;
  for (const QString& s : statements) {
    QString rendered;
    try {
      rendered = checker.Render(checker.Parse(s).get());
    } catch (const EvxSQLError& e) {
      ADD_FAILURE() << "no SQL:2003 statement: " << s.toStdString() << "\n" << e.Message().toStdString();
      continue;
    }
    const Rows original = QueryRows(*server, s);
    const Rows again = QueryRows(*server, rendered);
    if (!SameRows(s, original, again)) {
      if (++failures <= 5)
        ADD_FAILURE() << s.toStdString() << "\n=> " << rendered.toStdString() << "\n  original "
                      << original.Error.toStdString() << " " << original.InOrder.size() << " rows, rendered "
                      << again.Error.toStdString() << " " << again.InOrder.size() << " rows";
      continue;
    }
    rows += original.InOrder.size();
  }
  EXPECT_EQ(failures, 0);
  EXPECT_GT(rows, 0);
  RecordProperty("rows_compared", QString::number(rows).toStdString());
  auto ddl = server->CreateDataSet();
  ddl->PSExecuteStatement(QStringLiteral("drop schema %1 cascade").arg(schema), TParams());
}

} // namespace
