// The portable statements of the SQL-92 corpus (tests/corpus/sql92/portable.sql,
// over fixture.sql) on real engines: each statement and its rendering by the
// SQL-92 dialect run on PostgreSQL and on SQLite, and the rendering returns the
// rows the original text returns.

#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/parse/EvxSQLError.h"
#include "dialects/sql92/TvxSQL92SyntaxProvider.h"
#include "metadata/catalogue/VxServerCatalogues.h"
#include "metadata/db/TField.h"
#include "tests/connectivity/EngineRows.h"
#include "VxTestPaths.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::testdb;

namespace {

QString CorpusFile(const char* name)
{
  return QStringLiteral(VX_SOURCE_DIR "/tests/corpus/sql92/") + QLatin1String(name);
}

// N'..', X'..' and B'..' stay glued to their quote, which PostgreSQL needs: apart,
// the letter is a type name there.
TEST(SQL92EngineStrings, PrefixedStringsKeepTheirMeaningOnPostgreSQL)
{
  VX_CONNECT_OR_SKIP(server, Servers[1]);
  server->Open();
  TvxSQL92SyntaxProvider provider;
  TvxStatementChecker checker(&provider);
  for (const char* c :
       {"SELECT N'abc', X'1F' AS x, B'0101' b", "SELECT 1 AS one WHERE N'a' = 'a' AND X'F' = B'1111'"}) {
    const QString text = QString::fromUtf8(c);
    const QString rendered = checker.Render(checker.Parse(text).get());
    const Rows original = QueryRows(*server, text);
    const Rows again = QueryRows(*server, rendered);
    EXPECT_TRUE(original.Error.isEmpty() && again.Error.isEmpty())
        << rendered.toStdString() << "\n"
        << original.Error.toStdString() << again.Error.toStdString();
    EXPECT_EQ(original.InOrder.size(), 1) << c;
    EXPECT_EQ(original.InOrder, again.InOrder) << rendered.toStdString();
  }
}

class SQL92Engine : public ::testing::TestWithParam<TServer> {};

TEST_P(SQL92Engine, RenderedPortableStatementsReturnTheSameRows)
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
    sqlite.SetParam(QStringLiteral("Database"), dir.filePath(QStringLiteral("sql92.db")));
    connection = &sqlite;
  }
  connection->Open();
  if (GetParam().Env) {
    schema = QStringLiteral("vx_sql92_%1").arg(QRandomGenerator::global()->generate());
    auto ddl = connection->CreateDataSet();
    ddl->PSExecuteStatement(QStringLiteral("create schema %1").arg(schema), TParams());
    ddl->PSExecuteStatement(QStringLiteral("set search_path to %1").arg(schema), TParams());
  }
  {
    auto ddl = connection->CreateDataSet();
    for (const QString& s : FixtureStatements(CorpusFile("fixture.sql")))
      ddl->PSExecuteStatement(s, TParams());
  }

  TvxSQL92SyntaxProvider provider;
  TvxStatementChecker checker(&provider);
  const QStringList statements = dialect_test::ReadLines(CorpusFile("portable.sql"));
  ASSERT_GE(statements.size(), 100);
  const RenderedRows result = CompareRenderedRows(*connection, checker, statements);
  for (int i = 0; i < std::min<int>(int(result.Differences.size()), 5); ++i)
    ADD_FAILURE() << result.Differences[i].toStdString();
  EXPECT_TRUE(result.Differences.isEmpty()) << result.Differences.size() << " statements differ";
  EXPECT_GT(result.Rows, 0);
  RecordProperty("rows_compared", QString::number(result.Rows).toStdString());
  if (!schema.isEmpty()) {
    // The INFORMATION_SCHEMA fields query on the same fixture: columns in order, the
    // key's columns marked; a name with a quote is bound, not pasted.
    auto openFields = [&](const QString& name) {
      std::unique_ptr<TDataSet> dataSet = connection->CreateDataSet();
      dataSet->PSSetCommandText(SQL92FieldsSQL(QString(), false));
      dataSet->PSSetParams(TParams{TParam("TABLE_SCHEMA", TFieldType::ftString, TParamType::ptInput, schema),
                                   TParam("TABLE_NAME", TFieldType::ftString, TParamType::ptInput, name)});
      dataSet->Open();
      return dataSet;
    };
    auto fields = openFields(QStringLiteral("order_items"));
    QStringList columns;
    for (; !fields->Eof(); fields->Next())
      columns << fields->FieldByName(QStringLiteral("COLUMN_NAME")).AsString() + QLatin1Char(' ') +
                     fields->FieldByName(QStringLiteral("IS_NULLABLE")).AsString() +
                     (fields->FieldByName(QStringLiteral("PRIMARY_KEY")).IsNull() ? QString()
                                                                                  : QStringLiteral(" key"));
    EXPECT_EQ(columns,
              (QStringList{"order_id NO key", "product_id NO key", "quantity NO", "line_discount YES"}));
    EXPECT_NO_THROW(openFields(QStringLiteral("O'Brien")));
    auto ddl = connection->CreateDataSet();
    ddl->PSExecuteStatement(QStringLiteral("drop schema %1 cascade").arg(schema), TParams());
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, SQL92Engine, testing::Values(Servers[0], Servers[1]), ServerName);

} // namespace
