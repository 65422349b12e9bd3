#pragma once

// What the dialects' engine tests share: a corpus fixture's statements, the rows a
// query returns, and whether a statement's own ORDER BY makes their order count.

#include "VxDialectParse.h"
#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/parse/EvxSQLError.h"
#include "tests/connectivity/DbServers.h"

#include <QRandomGenerator>

#include <QString>
#include <QStringList>

#include <algorithm>
#include <exception>

namespace vx::testdb {

// The statements of a fixture file (one a line, each ending with ";"; "--" lines skipped).
inline QStringList FixtureStatements(const QString& path)
{
  QStringList out;
  for (const QString& l : dialect_test::ReadLines(path))
    if (!l.startsWith(QLatin1String("--")))
      out << l.trimmed().chopped(1);
  return out;
}

// Whether the statement ends in an ORDER BY of its own (outside brackets and
// strings): only then does the order of its rows count.
inline bool OrderedAtTopLevel(const QString& s)
{
  int depth = 0;
  bool quoted = false;
  for (qsizetype i = 0; i < s.size(); ++i) {
    const QChar c = s[i];
    if (c == u'\'')
      quoted = !quoted;
    else if (!quoted && c == u'(')
      ++depth;
    else if (!quoted && c == u')')
      --depth;
    else if (!quoted && depth == 0 &&
             s.mid(i, 10).compare(QLatin1String(" ORDER BY "), Qt::CaseInsensitive) == 0)
      return true;
  }
  return false;
}

// The rows of a query, each as its values joined by tabs (null written apart
// from empty text), or the error the query raised.
struct Rows {
  QStringList InOrder;
  QString Error;
};

inline Rows QueryRows(TSQLConnection& connection, const QString& sql)
{
  Rows r;
  try {
    auto dataSet = OpenQuery(connection, sql);
    while (!dataSet->Eof()) {
      QStringList values;
      for (int i = 0; i < dataSet->FieldCount(); ++i) {
        const TField& f = dataSet->Fields(i);
        values << (f.IsNull() ? QStringLiteral("<null>") : f.AsString());
      }
      r.InOrder << values.join(QLatin1Char('\t'));
      dataSet->Next();
    }
  } catch (const std::exception& e) {
    r.Error = QString::fromUtf8(e.what());
    if (r.Error.isEmpty())
      r.Error = QStringLiteral("error");
  }
  return r;
}

// Whether two runs returned the same rows: as multisets, and in the same order
// when the statement orders them itself.
inline bool SameRows(const QString& statement, const Rows& a, const Rows& b)
{
  if (!a.Error.isEmpty() || !b.Error.isEmpty())
    return false;
  QStringList x = a.InOrder, y = b.InOrder;
  std::sort(x.begin(), x.end());
  std::sort(y.begin(), y.end());
  return x == y && (!OrderedAtTopLevel(statement) || a.InOrder == b.InOrder);
}

// Each statement and its rendering by the checker's dialect, run on the connection: the
// statements whose rendering fails, or returns other rows than the text it came from
// (each with both texts and both outcomes), and the number of rows compared.
struct RenderedRows {
  QStringList Differences;
  long long Rows = 0;
};

inline RenderedRows CompareRenderedRows(TSQLConnection& connection, TvxStatementChecker& checker,
                                        const QStringList& statements)
{
  RenderedRows out;
  for (const QString& s : statements) {
    QString rendered;
    try {
      rendered = checker.Render(checker.Parse(s).get());
    } catch (const EvxSQLError& e) {
      out.Differences << QStringLiteral("no statement of the dialect: %1\n%2").arg(s, e.Message());
      continue;
    }
    const Rows original = QueryRows(connection, s);
    const Rows again = QueryRows(connection, rendered);
    if (!SameRows(s, original, again)) {
      out.Differences << QStringLiteral("%1\n=> %2\n  original %3 %4 rows, rendered %5 %6 rows")
                             .arg(s, rendered, original.Error)
                             .arg(original.InOrder.size())
                             .arg(again.Error)
                             .arg(again.InOrder.size());
      continue;
    }
    out.Rows += original.InOrder.size();
  }
  return out;
}

// A dialect's statements of engine.sql that PostgreSQL runs too: the fixture goes
// into a schema of its own (dropped at the end), each statement parses in the
// dialect, and its rendering returns the rows the original text returns there.
inline void ExpectRenderingsReturnTheRowsOnPostgreSQL(TSQLConnection& server, TvxBaseSyntaxProvider& provider,
                                                      const QString& fixture, const QString& engine,
                                                      int atLeast)
{
  const QString schema = QStringLiteral("vx_engine_%1").arg(QRandomGenerator::global()->generate());
  {
    auto ddl = server.CreateDataSet();
    ddl->PSExecuteStatement(QStringLiteral("create schema %1").arg(schema), TParams());
    ddl->PSExecuteStatement(QStringLiteral("set search_path to %1").arg(schema), TParams());
    for (const QString& s : FixtureStatements(fixture))
      ddl->PSExecuteStatement(s, TParams());
  }
  TvxStatementChecker checker(&provider);
  const QStringList statements = dialect_test::ReadLines(engine);
  EXPECT_GE(statements.size(), atLeast);
  const RenderedRows out = CompareRenderedRows(server, checker, statements);
  for (qsizetype i = 0; i < std::min<qsizetype>(out.Differences.size(), 5); ++i)
    ADD_FAILURE() << out.Differences[i].toStdString();
  EXPECT_TRUE(out.Differences.isEmpty()) << out.Differences.size() << " statements differ";
  EXPECT_GT(out.Rows, 0);
  ::testing::Test::RecordProperty("rows_compared", QString::number(out.Rows).toStdString());
  auto ddl = server.CreateDataSet();
  ddl->PSExecuteStatement(QStringLiteral("drop schema %1 cascade").arg(schema), TParams());
}

} // namespace vx::testdb
