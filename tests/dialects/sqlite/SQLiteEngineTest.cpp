// The engine statements of the SQLite corpus (tests/corpus/sqlite/engine.sql, over
// fixture.sql) on SQLite itself: each statement and its rendering are prepared
// with sqlite3_prepare_v2 and run, and the rendering returns the rows the
// original text returns. SQLite is a library, so this needs no server.

#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLExpressionFunctions.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/parse/EvxSQLError.h"
#include "dialects/sqlite/TvxSQLiteSyntaxProvider.h"
#include "model/engine/TvxDaderStatistics.h"
#include "VxTestPaths.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>

using namespace vx;

namespace {

QString CorpusFile(const char* name)
{
  return QStringLiteral(VX_SOURCE_DIR "/tests/corpus/sqlite/") + QLatin1String(name);
}

class Database {
public:
  Database()
  {
    sqlite3_open(":memory:", &FDb);
    for (const QString& l : dialect_test::ReadLines(CorpusFile("fixture.sql"))) {
      if (!l.startsWith(QLatin1String("--"))) {
        EXPECT_EQ(sqlite3_exec(FDb, l.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(FDb);
      }
    }
  }
  ~Database() { sqlite3_close(FDb); }
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // The rows, each as its values joined by tabs (null apart from empty text), or
  // the engine's error.
  struct Rows {
    QStringList InOrder;
    QString Error;
  };
  // Parameters are bound by name to their position among the statement's
  // distinct parameters (1, 2, ...); Parameters receives the names in order.
  Rows Run(const QString& sql, QStringList* parameters = nullptr) const
  {
    Rows r;
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(FDb, text.constData(), int(text.size()), &statement, &tail) != SQLITE_OK) {
      r.Error = QString::fromUtf8(sqlite3_errmsg(FDb));
      return r;
    }
    if (!statement) {
      r.Error = QStringLiteral("no statement");
      return r;
    }
    for (int i = 1; i <= sqlite3_bind_parameter_count(statement); ++i) {
      sqlite3_bind_int(statement, i, i);
      if (parameters)
        *parameters << QString::fromUtf8(sqlite3_bind_parameter_name(statement, i));
    }
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
      QStringList values;
      for (int i = 0; i < sqlite3_column_count(statement); ++i)
        values << (sqlite3_column_type(statement, i) == SQLITE_NULL
                       ? QStringLiteral("<null>")
                       : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, i))));
      r.InOrder << values.join(QLatin1Char('\t'));
    }
    if (rc != SQLITE_DONE)
      r.Error = QString::fromUtf8(sqlite3_errmsg(FDb));
    sqlite3_finalize(statement);
    return r;
  }

private:
  sqlite3* FDb = nullptr;
};

// Rows compare in order under an ORDER BY, as multisets otherwise.
bool SameRows(const QString& sql, QStringList a, QStringList b)
{
  if (!sql.contains(QLatin1String(" ORDER BY "), Qt::CaseInsensitive)) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
  }
  return a == b;
}

TEST(SQLiteEngine, RenderedStatementsReturnTheSameRows)
{
  const Database db;
  TvxSQLiteSyntaxProvider provider;
  TvxStatementChecker checker(&provider);
  const QStringList statements = dialect_test::ReadLines(CorpusFile("engine.sql"));
  ASSERT_FALSE(statements.isEmpty());
  int failures = 0;
  long long rows = 0;
  for (const QString& s : statements) {
    std::unique_ptr<TSQLSelectStatement> tree;
    try {
      tree = checker.Parse(s);
    } catch (const EvxSQLError& e) {
      ADD_FAILURE() << "no SQLite statement: " << s.toStdString() << "\n" << e.Message().toStdString();
      continue;
    }
    const QString rendered = checker.Render(tree.get());
    const Database::Rows original = db.Run(s);
    const Database::Rows again = db.Run(rendered);
    if (!original.Error.isEmpty() || !again.Error.isEmpty() ||
        !SameRows(s, original.InOrder, again.InOrder)) {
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
}

// "$" and ":" parameters, in every form the engine binds, stay parameters of the same
// names: the tree holds them as parameter nodes, and the rendering binds the
// same names and returns the same rows.
TEST(SQLiteEngine, NamedParametersBindAsWritten)
{
  const Database db;
  TvxSQLiteSyntaxProvider provider;
  TvxStatementChecker checker(&provider);
  const struct {
    const char* text;
    QStringList names;
  } cases[] = {
      {"SELECT id FROM customers WHERE id = $id OR id = $id + 1 ORDER BY id", {"$id"}},
      {"SELECT $a::b(c), $::x, $Name, :y, :select, :a::b FROM customers WHERE id < $a::b(c) + 1",
       {"$a::b(c)", "$::x", "$Name", ":y", ":select", ":a::b"}},
      {"SELECT name FROM customers WHERE id IN ($x$y, $\u00e9) ORDER BY 1", {"$x$y", "$\u00e9"}},
  };
  for (const auto& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    const QStringList& expected = c.names;
    auto tree = checker.Parse(text);
    QStringList inTree;
    tree->TraverseASTTreeDepthFirst([&](TastNodeBase* n) {
      if (auto* p = dynamic_cast<TSQLExpressionParameter*>(n)) {
        const TvxParameter parameter(p->Context(), *p);
        inTree << parameter.Symbol() + parameter.Name();
      }
    });
    const QString rendered = checker.Render(tree.get());
    QStringList before, after;
    const Database::Rows original = db.Run(text, &before);
    const Database::Rows again = db.Run(rendered, &after);
    EXPECT_EQ(before, expected) << c.text << " " << original.Error.toStdString();
    EXPECT_EQ(after, expected) << rendered.toStdString() << " " << again.Error.toStdString();
    EXPECT_TRUE(original.Error.isEmpty() && again.Error.isEmpty()) << rendered.toStdString();
    EXPECT_FALSE(original.InOrder.isEmpty()) << c.text;
    EXPECT_EQ(original.InOrder, again.InOrder) << rendered.toStdString();
    EXPECT_TRUE(std::all_of(expected.begin(), expected.end(), [&](const QString& name) {
      return inTree.contains(name);
    })) << inTree.join(u' ').toStdString();
  }
}

// The rewritten limits run on SQLite and pick the rows they say, also after a
// union and over a limit written the other way.
TEST(SQLiteEngine, TransformedLimitsPickTheirRows)
{
  const Database db;
  TvxSQLiteSyntaxProvider provider;
  TvxStatementChecker checker(&provider);
  const struct {
    const char* text;
    const char* offset;
    const char* count;
    QStringList rows;
  } cases[] = {
      {"SELECT id FROM customers ORDER BY id", "1", "2", {"2", "3"}},
      {"SELECT id FROM customers ORDER BY id LIMIT 0, 1", "", "3", {"1", "2", "3"}},
      {"SELECT id FROM customers UNION SELECT id FROM orders ORDER BY 1 DESC", "2", "2", {"13", "12"}},
      {"SELECT id FROM customers ORDER BY id LIMIT 1", "3", "", {"4", "5"}},
  };
  for (const auto& c : cases) {
    auto t = provider.TransformDaderLimits(checker.Parse(QString::fromUtf8(c.text)).get(),
                                           QLatin1String(c.offset), QLatin1String(c.count));
    const Database::Rows r = db.Run(checker.Render(t.get()));
    EXPECT_TRUE(r.Error.isEmpty()) << r.Error.toStdString();
    EXPECT_EQ(r.InOrder, c.rows) << c.text;
  }
}

} // namespace
