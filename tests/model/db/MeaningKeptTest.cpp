// The engine statements of the SQLite and PostgreSQL corpora, loaded into the query model
// as a designer has it (the dialect, metadata of the fixture read from the real database
// through the dbExpress provider) and rendered back: the rendering returns the rows the
// original text returns on the real engine, or both fail.
//
// Rows compare in order when the statement has a top-level ORDER BY, as multisets
// otherwise; an ORDER BY inside a sub-query fixes nothing and is not counted. The ordered
// statements of the corpora sort by keys that break every tie: SQLite runs their rendering
// with its unordered scans reversed, so that an order which only ties left would show.
// A LIMIT without such an ORDER BY picks the rows the plan meets first; both texts run
// the same plan, so they are compared all the same.

#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "apps/roundtrip/VxModelRoundTrip.h"
#include "connectivity/dbexpress/TvxRDdbExMetadataProvider.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/parse/EvxSQLError.h"
#include "dialects/mysql/TvxMYSQLSyntaxProvider.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"
#include "dialects/sqlite/TvxSQLiteSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "model/engine/DaderEngine.h"
#include "tests/dialects/mysql/db/MYSQLStatementOutcome.h"
#include "tests/dialects/postgresql/db/PGSQLStatementRows.h"
#include "VxTestPaths.h"

#include <functional>

using namespace vx;
using namespace vx::testdb;

namespace {

QStringList CorpusLines(const char* dialect, const char* name)
{
  return dialect_test::ReadLines(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/") + QLatin1String(dialect) +
                                 QLatin1Char('/') + QLatin1String(name));
}

bool Ordered(const TSQLSelectStatement& tree)
{
  return tree.OrderBy() && tree.OrderBy()->GetCount() > 0;
}

// Loads every statement into the checker's engine, renders it and runs both texts
// (run's last argument: the text is the rendering).
// Returns the number of rows compared.
long long
CheckCorpus(TvxModelChecker& checker, const QStringList& statements,
            const std::function<TStatementRows(const QString&, const TSQLSelectStatement&, bool)>& run)
{
  EXPECT_FALSE(statements.isEmpty());
  int failures = 0;
  long long rows = 0;
  for (const QString& s : statements) {
    QString rendered;
    std::unique_ptr<TSQLSelectStatement> tree;
    try {
      tree = checker.Engine().ParseSQL(s);
      // Emptied first: text equal to the current SQL would load nothing.
      checker.Engine().Clear();
      rendered = checker.LoadAndRender(s);
    } catch (const Exception& e) {
      ADD_FAILURE() << "does not load: " << s.toStdString() << "\n" << e.Message().toStdString();
      continue;
    }
    const TStatementRows original = run(s, *tree, false);
    const TStatementRows again = run(rendered, *tree, true);
    const bool same = original.Error.isEmpty() == again.Error.isEmpty() &&
                      SameRows(Ordered(*tree), original.InOrder, again.InOrder);
    if (!same && ++failures <= 10)
      ADD_FAILURE() << s.toStdString() << "\n=> " << rendered.toStdString() << "\n  original "
                    << original.Error.toStdString() << " " << original.InOrder.size() << " rows, rendered "
                    << again.Error.toStdString() << " " << again.InOrder.size() << " rows";
    if (same)
      rows += original.InOrder.size();
  }
  EXPECT_EQ(failures, 0);
  return rows;
}

// The engine with the dialect and the dbExpress provider on connection; the provider
// is detached before the engine goes.
class TDesignerEngine {
public:
  TDesignerEngine(TvxBaseSyntaxProvider* dialect, TSQLConnection& connection) : Checker(dialect)
  {
    Metadata->SetConnection(&connection);
    Checker.Engine().SetMetadataProvider(Metadata);
  }
  ~TDesignerEngine()
  {
    Checker.Engine().Clear();
    Checker.Engine().SetMetadataProvider(nullptr);
  }
  TDesignerEngine(const TDesignerEngine&) = delete;
  TDesignerEngine& operator=(const TDesignerEngine&) = delete;

  QObject Owner;
  TvxRDdbExMetadataProvider* Metadata = new TvxRDdbExMetadataProvider(&Owner);
  TvxModelChecker Checker;
};

// A new SQLite database in dir, open on connection.
void OpenSQLite(TSQLConnection& connection, const QTemporaryDir& dir)
{
  ASSERT_TRUE(dir.isValid());
  connection.SetDriverName(QStringLiteral("QSQLITE"));
  connection.SetParam(QStringLiteral("Database"), dir.filePath(QStringLiteral("fixture.db")));
  connection.Open();
}

// The rows of sql on SQLite, with its unordered scans reversed or not, or its error.
TStatementRows SQLiteRows(TSQLConnection& connection, const QString& sql, bool reversed)
{
  Execute(connection, QStringLiteral("pragma reverse_unordered_selects = %1").arg(int(reversed)));
  TStatementRows r;
  try {
    r.InOrder = DataSetRows(*OpenQuery(connection, sql));
  } catch (const std::exception& e) {
    r.Error = QStringLiteral("error: ") + QString::fromUtf8(e.what());
  }
  return r;
}

// Each statement loaded into the model of the dialect and rendered: the rendering returns
// the rows the statement returns, in the same order, columns included, or is refused as
// the statement is. The rendering runs with unordered scans reversed: rows that only ties
// order show.
// run's last argument: the text is the rendering.
void ExpectSameRowsThroughTheModel(TvxBaseSyntaxProvider& dialect,
                                   const std::function<TStatementRows(const QString&, bool)>& run,
                                   std::initializer_list<const char*> statements)
{
  TvxModelChecker checker(&dialect);
  for (const char* sql : statements) {
    const QString s = QString::fromUtf8(sql);
    SCOPED_TRACE(sql);
    checker.Engine().Clear();
    const QString rendered = checker.LoadAndRender(s);
    const TStatementRows original = run(s, false);
    const TStatementRows again = run(rendered, true);
    EXPECT_EQ(original.Error.isEmpty(), again.Error.isEmpty()) << rendered.toStdString() << "\n"
                                                               << again.Error.toStdString();
    EXPECT_EQ(original.InOrder, again.InOrder) << rendered.toStdString();
  }
}

// A dialect that keeps conditions and values apart.
template <class Base> class TConditionsApart : public Base {
public:
  bool IsUniversalExpressions() const override { return false; }
};

TEST(MeaningKept, SQLiteCorpusThroughTheModel)
{
  QTemporaryDir dir;
  TSQLConnection connection;
  OpenSQLite(connection, dir);
  for (const QString& l : CorpusLines("sqlite", "fixture.sql"))
    if (!l.startsWith(QLatin1String("--")))
      Execute(connection, l.trimmed().chopped(1));

  TvxSQLiteSyntaxProvider dialect;
  TDesignerEngine designer(&dialect, connection);
  designer.Checker.Engine().LoadMetadata();
  ASSERT_TRUE(designer.Checker.Engine().MetadataContainer()->FindTableByFullName(QStringLiteral("orders")));

  const long long rows =
      CheckCorpus(designer.Checker, CorpusLines("sqlite", "engine.sql"),
                  [&](const QString& sql, const TSQLSelectStatement& tree, bool rendering) {
                    return SQLiteRows(connection, sql, rendering && Ordered(tree));
                  });
  EXPECT_GT(rows, 0);
  RecordProperty("rows_compared", QString::number(rows).toStdString());
}

TEST(MeaningKept, PostgreSQLCorpusThroughTheModel)
{
  VX_CONNECT_OR_SKIP(server, Servers[1]);
  TSQLConnection& connection = *server;
  connection.Open();
  const TPGSQLFixtureSchema fixture(connection, CorpusLines("postgresql", "fixture.sql"));

  TvxPGSQLSyntaxProvider dialect;
  TDesignerEngine designer(&dialect, connection);
  // Only the fixture's schema: the server's database holds what other tests make.
  designer.Checker.Engine().LoadMetadataByMask(QStringLiteral("%"), fixture.Name());
  ASSERT_TRUE(designer.Checker.Engine().MetadataContainer()->FindTableByFullName(QStringLiteral("orders")));

  const long long rows = CheckCorpus(
      designer.Checker, CorpusLines("postgresql", "engine.sql"),
      [&](const QString& sql, const TSQLSelectStatement& tree, bool) {
        // SELECT ... INTO returns the table it makes.
        TastNode* into = PGSQLIntoTable(&tree);
        TvxBaseSQLContext* context = designer.Checker.Engine().SQLContext();
        return PGSQLStatementRows(
            connection, sql, into ? into->SimpleSQL(context->SQLVavezarExpressionForServer()) : QString());
      });
  EXPECT_GT(rows, 0);
  RecordProperty("rows_compared", QString::number(rows).toStdString());
}

// Statements of the model's past faults on PostgreSQL, over the corpus fixture: the
// rendering returns the same rows. A case-blind match in an ON condition ("~*") was written
// as the case-sensitive "~" (its star taken for an outer-join mark) and matched nothing.
TEST(MeaningKept, PostgreSQLStatementsThroughTheModel)
{
  VX_CONNECT_OR_SKIP(server, Servers[1]);
  TSQLConnection& connection = *server;
  connection.Open();
  const TPGSQLFixtureSchema fixture(connection, CorpusLines("postgresql", "fixture.sql"));

  TvxPGSQLSyntaxProvider dialect;
  ExpectSameRowsThroughTheModel(
      dialect,
      [&](const QString& sql, bool rendering) {
        TStatementRows rows = PGSQLStatementRows(connection, sql);
        // The statements match rows: a rendering that matched none would pass unseen.
        if (!rendering) {
          EXPECT_FALSE(rows.InOrder.empty()) << rows.Error.toStdString();
        }
        return rows;
      },
      {
          "SELECT o.order_id, c.city FROM orders o INNER JOIN (SELECT upper(city) AS city FROM customers) c "
          "ON o.ship_city ~* c.city ORDER BY 1, 2",
          "SELECT o.order_id, c.city FROM orders o INNER JOIN (SELECT upper(city) AS city FROM customers) c "
          "ON o.ship_city !~* c.city ORDER BY 1, 2",
      });
}

// Statements of the model's past faults on SQLite, over a small fixture whose rows tie
// where a lost sort key or a moved source would show: the rendering returns the same
// rows in the same order, columns included, or is refused as the original is.
TEST(MeaningKept, SQLiteStatementsThroughTheModel)
{
  QTemporaryDir dir;
  TSQLConnection connection;
  OpenSQLite(connection, dir);
  for (const char* sql : {
           "CREATE TABLE inv (w INTEGER, m INTEGER, v INTEGER)",
           "INSERT INTO inv VALUES (1, 3, 1), (1, 2, 1), (1, 1, 2), (1, 1, 1), (2, 1, 1)",
           "CREATE TABLE t1 (a INTEGER)",
           "CREATE TABLE t2 (b INTEGER)",
           "CREATE TABLE t3 (c INTEGER)",
           "INSERT INTO t1 VALUES (1), (2)",
           "INSERT INTO t2 VALUES (10), (20)",
           "INSERT INTO t3 VALUES (100)",
       })
    Execute(connection, QString::fromUtf8(sql));

  TvxSQLiteSyntaxProvider dialect;
  ExpectSameRowsThroughTheModel(
      dialect, [&](const QString& sql, bool rendering) { return SQLiteRows(connection, sql, rendering); },
      {
          // Sort keys that name columns two output columns show under one alias each:
          // every key stays, by the column it names.
          "SELECT inv1.w AS w, inv1.m AS m, inv1.v AS v, inv2.w AS w, inv2.m AS m, inv2.v AS v "
          "FROM inv AS inv1 JOIN inv AS inv2 ON inv1.w = inv2.w WHERE inv1.m = 1 "
          "ORDER BY inv1.w, inv1.m, inv1.v, inv2.m, inv2.v",
          "SELECT inv1.m AS m, inv2.m AS m FROM inv AS inv1 JOIN inv AS inv2 ON inv1.w = inv2.w "
          "ORDER BY inv2.m DESC, inv1.m",
          // A bracketed group keeps its sources' order: * returns their columns so.
          "SELECT * FROM (t1, t2 JOIN t3 ON 1 = 1) ORDER BY 1, 2",
          "SELECT * FROM (t2, t1) ORDER BY 1, 2",
          "SELECT * FROM (t3 CROSS JOIN t2, t1) ORDER BY 2, 3",
          // More column names than columns: refused, and refused again.
          "WITH x(n, b) AS (SELECT 1) SELECT * FROM x",
      });
  // Where a dialect keeps conditions and values apart (SQLite does not; a provider that
  // does reads the same statements), a condition tested twice in one criteria column
  // keeps both tests: both were dropped, and every row came back.
  TConditionsApart<TvxSQLiteSyntaxProvider> apart;
  ExpectSameRowsThroughTheModel(
      apart, [&](const QString& sql, bool rendering) { return SQLiteRows(connection, sql, rendering); },
      {
          "SELECT a FROM t1 WHERE EXISTS (SELECT 1 FROM t2 WHERE b = a * 20) AND a > 0 "
          "AND EXISTS (SELECT 1 FROM t2 WHERE b = a * 20) ORDER BY a",
          "SELECT a FROM t1 WHERE EXISTS (SELECT 1 FROM t2 WHERE b = a * 20) "
          "AND NOT EXISTS (SELECT 1 FROM t2 WHERE b = a * 20)",
      });
}

// The MySQL corpus over the fixture's temporary tables, which the catalogue does not
// show: the model holds the statements without metadata, as a designer without a
// connection does. Statements the server does not run (a name the fixture lacks,
// INTO, user variables) prove nothing about rows and are left out.
TEST(MeaningKept, MySQLCorpusThroughTheModel)
{
  VX_CONNECT_OR_SKIP(server, Servers[2]);
  TSQLConnection& connection = *server;
  connection.Open();
  for (const QString& l : CorpusLines("mysql", "fixture.sql"))
    if (!l.startsWith(QLatin1String("--")))
      MYSQLExecute(connection, l.trimmed().chopped(1));

  TvxMYSQLSyntaxProvider dialect;
  TvxModelChecker checker(&dialect);
  int failures = 0, compared = 0;
  for (const QString& s : CorpusLines("mysql", "accepted.sql")) {
    if (s.contains(QLatin1String(":=")) || s.contains(QLatin1String(" INTO "), Qt::CaseInsensitive))
      continue;
    const Outcome original = Prepared(connection, s, true);
    if (!original.Error.isEmpty())
      continue;
    QString rendered;
    try {
      checker.Engine().Clear();
      rendered = checker.LoadAndRender(s);
    } catch (const Exception& e) {
      ADD_FAILURE() << "does not load: " << s.toStdString() << "\n" << e.Message().toStdString();
      continue;
    }
    const Outcome again = Prepared(connection, rendered, true);
    QStringList a = original.Rows, b = again.Rows;
    if (!s.contains(QLatin1String("ORDER BY"), Qt::CaseInsensitive)) {
      std::sort(a.begin(), a.end());
      std::sort(b.begin(), b.end());
    }
    ++compared;
    if ((!again.Error.isEmpty() || a != b) && ++failures <= 10)
      ADD_FAILURE() << s.toStdString() << "\n=> " << rendered.toStdString() << "\n  original " << a.size()
                    << " rows, rendered " << again.Error.toStdString() << " " << b.size() << " rows";
  }
  EXPECT_EQ(failures, 0);
  EXPECT_GT(compared, 0);
  RecordProperty("statements_compared", compared);
}

// Statements of the model's past faults on MariaDB, over the same fixture: each ORDER BY
// at its level (a member's chooses the member's rows), mixed UNION and UNION ALL chains,
// constant grouping keys, a bracketed join whose ON names a datasource cross-joined in it,
// WITH ROLLUP over keys the select list shows in the other order (its subtotals and their
// place in the result follow the keys' order).
TEST(MeaningKept, MySQLStatementsThroughTheModel)
{
  VX_CONNECT_OR_SKIP(server, Servers[2]);
  TSQLConnection& connection = *server;
  connection.Open();
  for (const QString& l : CorpusLines("mysql", "fixture.sql"))
    if (!l.startsWith(QLatin1String("--")))
      MYSQLExecute(connection, l.trimmed().chopped(1));

  TvxMYSQLSyntaxProvider dialect;
  TvxModelChecker checker(&dialect);
  for (const char* sql : {
           "(SELECT order_id FROM orders ORDER BY order_id DESC LIMIT 2) UNION ALL "
           "(SELECT customer_id FROM customers ORDER BY customer_id LIMIT 1)",
           "(SELECT order_id FROM orders ORDER BY order_id DESC LIMIT 2) UNION ALL "
           "SELECT customer_id FROM customers ORDER BY 1",
           "SELECT order_id FROM orders WHERE order_id IN (SELECT order_id FROM orders ORDER BY total_amount) "
           "ORDER BY order_id DESC",
           "SELECT 1 UNION SELECT 1 UNION ALL SELECT 1",
           "SELECT 1 UNION ALL SELECT 1 UNION SELECT 1",
           "SELECT 1 UNION ALL (SELECT 1 UNION SELECT 1)",
           "SELECT count(*) FROM orders WHERE order_id < 0 GROUP BY 'x'",
           "SELECT status, count(*) FROM orders GROUP BY 1 + 0, status",
           "SELECT status, customer_id, count(*) FROM orders GROUP BY customer_id, status WITH ROLLUP",
           "SELECT status, count(*) FROM orders GROUP BY customer_id, status WITH ROLLUP",
           // A sort key two items show, once under an alias.
           "SELECT o.status AS amount, o.status, o.order_id FROM orders o ORDER BY status DESC, order_id",
           // An ON condition naming a datasource cross-joined before it keeps it before it.
           "SELECT o.order_id, c.customer_id FROM (orders o CROSS JOIN customers c INNER JOIN products p "
           "ON p.product_id = o.order_id AND c.customer_id > 1)",
       }) {
    const QString s = QString::fromUtf8(sql);
    SCOPED_TRACE(sql);
    const Outcome original = Prepared(connection, s, true);
    ASSERT_TRUE(original.Error.isEmpty()) << original.Error.toStdString();
    checker.Engine().Clear();
    const QString rendered = checker.LoadAndRender(s);
    const Outcome again = Prepared(connection, rendered, true);
    EXPECT_TRUE(again.Error.isEmpty()) << rendered.toStdString() << "\n" << again.Error.toStdString();
    EXPECT_EQ(original.Rows, again.Rows) << rendered.toStdString();
  }
}

} // namespace
