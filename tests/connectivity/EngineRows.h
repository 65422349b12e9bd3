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
  int failures = 0;
  long long rows = 0;
  for (const QString& s : statements) {
    QString rendered;
    try {
      rendered = checker.Render(checker.Parse(s).get());
    } catch (const EvxSQLError& e) {
      ADD_FAILURE() << "not parsed: " << s.toStdString() << "\n" << e.Message().toStdString();
      continue;
    }
    const Rows original = QueryRows(server, s);
    const Rows again = QueryRows(server, rendered);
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
  ::testing::Test::RecordProperty("rows_compared", QString::number(rows).toStdString());
  auto ddl = server.CreateDataSet();
  ddl->PSExecuteStatement(QStringLiteral("drop schema %1 cascade").arg(schema), TParams());
}

} // namespace vx::testdb
