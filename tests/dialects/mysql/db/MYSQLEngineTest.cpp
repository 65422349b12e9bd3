// The server-accepted statements of the MySQL corpus (tests/corpus/mysql/accepted.sql)
// on the real MariaDB server, over the temporary tables of fixture.sql: the
// rendering of each is no syntax error to the server; where the original
// prepares, the rendering prepares too and returns the same rows, and where the
// original fails (a name the fixture lacks), the rendering fails the same way.

#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/parse/EvxSQLError.h"
#include "dialects/mysql/TvxMYSQLSyntaxProvider.h"
#include "tests/connectivity/DbServers.h"
#include "tests/dialects/mysql/db/MYSQLStatementOutcome.h"
#include "VxTestPaths.h"

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::testdb;

namespace {

const TServer& MariaDB = Servers[2];

QString CorpusFile(const char* name)
{
  return QStringLiteral(VX_SOURCE_DIR "/tests/corpus/mysql/") + QLatin1String(name);
}

TEST(MYSQLEngine, RenderedStatementsPrepareAndReturnTheSameRows)
{
  VX_CONNECT_OR_SKIP(server, MariaDB);
  TSQLConnection& connection = *server;
  connection.Open();
  for (const QString& l : dialect_test::ReadLines(CorpusFile("fixture.sql")))
    if (!l.startsWith(QLatin1String("--")))
      MYSQLExecute(connection, l.trimmed().chopped(1));

  TvxMYSQLSyntaxProvider provider;
  TvxStatementChecker checker(&provider);
  const QStringList statements = dialect_test::ReadLines(CorpusFile("accepted.sql"));
  ASSERT_GE(statements.size(), 1000);
  int failures = 0, prepared = 0;
  long long rows = 0;
  for (const QString& s : statements) {
    std::unique_ptr<TSQLSelectStatement> tree;
    try {
      tree = checker.Parse(s);
    } catch (const std::exception& e) {
      ADD_FAILURE() << "no MySQL statement: " << s.toStdString() << "\n" << e.what();
      continue;
    }
    const QString rendered = checker.Render(tree.get());
    // User variables would carry over from one run to the next.
    const bool run = !provider.IsDaderWithIntoClause(tree.get()) && !s.contains(QLatin1String(":="));
    const Outcome original = Prepared(connection, s, run);
    const Outcome again = Prepared(connection, rendered, run);
    QStringList a = original.Rows, b = again.Rows;
    if (!s.contains(QLatin1String("ORDER BY"), Qt::CaseInsensitive)) {
      std::sort(a.begin(), a.end());
      std::sort(b.begin(), b.end());
    }
    // Function names come back in the dialect's spelling, and errors name them so.
    if (original.Error.compare(again.Error, Qt::CaseInsensitive) != 0 || a != b ||
        again.Error.contains(QLatin1String("SQL syntax"))) {
      if (++failures <= 8)
        ADD_FAILURE() << s.toStdString() << "\n=> " << rendered.toStdString()
                      << "\n  original: " << original.Error.toStdString() << " " << a.size()
                      << " rows\n  rendered: " << again.Error.toStdString() << " " << b.size() << " rows";
      continue;
    }
    if (original.Error.isEmpty())
      ++prepared;
    rows += a.size();
  }
  EXPECT_EQ(failures, 0);
  // The fixture resolves the names of a good share of the statements.
  EXPECT_GT(prepared, 100);
  EXPECT_GT(rows, 0);
  RecordProperty("prepared", prepared);
  RecordProperty("rows_compared", QString::number(rows).toStdString());
}

// The ANSI-quotes corpus (tests/corpus/mysql/ansi.sql) on a session in the
// server's ANSI_QUOTES mode, read by the provider in that mode: every statement
// runs over the fixture, and its rendering returns the same rows.
TEST(MYSQLEngine, AnsiQuotesStatementsReturnTheSameRows)
{
  VX_CONNECT_OR_SKIP(server, MariaDB);
  TSQLConnection& connection = *server;
  connection.Open();
  MYSQLExecute(connection, QStringLiteral("set session sql_mode = concat(@@sql_mode, ',ANSI_QUOTES')"));
  for (const QString& l : dialect_test::ReadLines(CorpusFile("fixture.sql")))
    if (!l.startsWith(QLatin1String("--")))
      MYSQLExecute(connection, l.trimmed().chopped(1));

  TvxMYSQLSyntaxProvider provider;
  provider.SetAnsiQuotes(true);
  TvxStatementChecker checker(&provider);
  const QStringList statements = dialect_test::ReadLines(CorpusFile("ansi.sql"));
  ASSERT_FALSE(statements.isEmpty());
  long long rows = 0;
  for (const QString& s : statements) {
    const QString rendered = checker.Render(checker.Parse(s).get());
    const Outcome original = Prepared(connection, s, true);
    const Outcome again = Prepared(connection, rendered, true);
    QStringList a = original.Rows, b = again.Rows;
    if (!s.contains(QLatin1String("ORDER BY"), Qt::CaseInsensitive)) {
      std::sort(a.begin(), a.end());
      std::sort(b.begin(), b.end());
    }
    EXPECT_TRUE(original.Error.isEmpty()) << s.toStdString() << "\n" << original.Error.toStdString();
    EXPECT_TRUE(again.Error.isEmpty()) << rendered.toStdString() << "\n" << again.Error.toStdString();
    EXPECT_EQ(a, b) << s.toStdString() << "\n=> " << rendered.toStdString();
    rows += a.size();
  }
  // Double quotes named columns there, so these are values, not the names as strings.
  EXPECT_EQ(Prepared(connection, statements.first(), true).Rows.value(0), QStringLiteral("1\tShipped"));
  EXPECT_GT(rows, statements.size());
}

// N'..', X'..' and B'..' stay glued to their quote, which the server needs (N 'x'
// is the column N with an alias); a character-set introducer may keep its blank.
TEST(MYSQLEngine, PrefixedStringsKeepTheirMeaning)
{
  VX_CONNECT_OR_SKIP(server, MariaDB);
  TSQLConnection& connection = *server;
  connection.Open();
  TvxMYSQLSyntaxProvider provider;
  TvxStatementChecker checker(&provider);
  const char* const cases[] = {
      "SELECT N'abc'",
      "SELECT X'41', B'01000010' b, n'it''s' AS q",
      "SELECT x'', b'1' + 0, N'a\\'b', _utf8mb4'x' COLLATE utf8mb4_bin, _latin1 'y'",
      "SELECT N'a' = 'a', X'41' = 'A', CONCAT(N'x', X'79', b'01111010')",
  };
  for (const char* c : cases) {
    const QString text = QString::fromUtf8(c);
    const QString rendered = checker.Render(checker.Parse(text).get());
    const Outcome original = Prepared(connection, text, true);
    const Outcome again = Prepared(connection, rendered, true);
    EXPECT_TRUE(original.Error.isEmpty()) << c << "\n" << original.Error.toStdString();
    EXPECT_TRUE(again.Error.isEmpty()) << rendered.toStdString() << "\n" << again.Error.toStdString();
    EXPECT_EQ(original.Rows.size(), 1) << c;
    EXPECT_EQ(original.Rows, again.Rows) << rendered.toStdString();
  }
}

} // namespace
