// Edits made through the query model, run on the real engines: the SQL they give must
// be accepted and return the rows the edit asks for, computed from the original's rows.
//
// RIGHT joins: a dialect without them gets the LEFT join form, whose rows must be
// those of the RIGHT join as written (SQLite 3.40 runs both; the servers run the
// rewrite a provider without RIGHT joins writes).
//
// The edit pass: every statement of an engine corpus is loaded, edited (a column
// hidden, a sort added, a criterion added, and the three together), rendered and run.
// Rows compare as multisets; an expectation is only computed where the edit cannot
// change which rows a DISTINCT, a set operation or a row limit picks.

#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "apps/roundtrip/VxModelRoundTrip.h"
#include "core/ast/TSQLJoinKind.h"
#include "core/lang/VxMessages.h"
#include "dialects/mysql/TvxMYSQLSyntaxProvider.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"
#include "dialects/sqlite/TvxSQLiteSyntaxProvider.h"
#include "model/TvxDatasource.h"
#include "model/TvxSelectItem.h"
#include "model/TvxSelectList.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"
#include "tests/dialects/mysql/db/MYSQLStatementOutcome.h"
#include "tests/dialects/postgresql/db/PGSQLStatementRows.h"
#include "VxTestPaths.h"

#include <QRegularExpression>

#include <functional>

using namespace vx;
using namespace vx::testdb;

namespace {

using TRun = std::function<TStatementRows(const QString&)>;

QStringList CorpusLines(const char* dialect, const char* name)
{
  QStringList lines;
  for (const QString& l :
       dialect_test::ReadLines(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/") + QLatin1String(dialect) +
                               QLatin1Char('/') + QLatin1String(name)))
    if (!l.startsWith(QLatin1String("--")))
      lines << l;
  return lines;
}

template <class Base> class TNoRightJoins : public Base {
public:
  bool IsSupportRightANSIJoin() const override { return false; }
};

// ---- Engines ----------------------------------------------------------------------------

TRun SQLiteRun(TSQLConnection& connection)
{
  return [&connection](const QString& sql) {
    TStatementRows r;
    try {
      r.InOrder = DataSetRows(*OpenQuery(connection, sql));
    } catch (const std::exception& e) {
      r.Error = QStringLiteral("error: ") + QString::fromUtf8(e.what());
    }
    return r;
  };
}

TRun MySQLRun(TSQLConnection& connection)
{
  return [&connection](const QString& sql) {
    const Outcome o = Prepared(connection, sql, true);
    return TStatementRows{o.Rows, o.Error};
  };
}

TRun PGSQLRun(TSQLConnection& connection)
{
  return [&connection](const QString& sql) { return PGSQLStatementRows(connection, sql); };
}

void OpenSQLiteFixture(TSQLConnection& connection, const QString& file)
{
  connection.SetDriverName(QStringLiteral("QSQLITE"));
  connection.SetParam(QStringLiteral("Database"), file);
  connection.Open();
  for (const QString& l : CorpusLines("sqlite", "fixture.sql"))
    Execute(connection, l.trimmed().chopped(1));
}

void MakeMySQLFixture(TSQLConnection& connection)
{
  for (const QString& l : CorpusLines("mysql", "fixture.sql"))
    MYSQLExecute(connection, l.trimmed().chopped(1));
}

// ---- RIGHT joins ------------------------------------------------------------------------

// Each statement is the meaning wanted; the model loads it with its RIGHT joins
// written as inner joins and the user then makes them RIGHT joins, in text order.
void CheckRightJoinRewrites(TvxBaseSyntaxProvider* dialect, const TRun& run,
                            const std::vector<const char*>& cases)
{
  static const QRegularExpression right(QStringLiteral("RIGHT JOIN (\\w+) (\\w+)"));
  TvxModelChecker checker(dialect);
  for (const char* text : cases) {
    const QString wanted = QString::fromUtf8(text);
    SCOPED_TRACE(text);
    QStringList aliases;
    for (auto it = right.globalMatch(wanted); it.hasNext();)
      aliases << it.next().captured(2);
    ASSERT_FALSE(aliases.isEmpty());
    checker.Engine().Clear();
    checker.LoadAndRender(QString(wanted).replace(QLatin1String("RIGHT JOIN"), QLatin1String("INNER JOIN")));
    TvxUnionSubDader* select = checker.Engine().Dader()->FirstSelect();
    for (const QString& alias : aliases)
      for (TvxDatasource* datasource : select->GetDatasources())
        if (datasource->GetAlias() == alias)
          datasource->SetJoinKindClass(&TSQLJoinKindRight::StaticClass());
    const QString rendered = checker.Engine().GetSql();
    EXPECT_FALSE(rendered.contains(QLatin1String("Right"))) << rendered.toStdString();
    const TStatementRows expected = run(wanted);
    const TStatementRows got = run(rendered);
    ASSERT_TRUE(expected.Error.isEmpty()) << expected.Error.toStdString();
    EXPECT_TRUE(got.Error.isEmpty()) << rendered.toStdString() << "\n" << got.Error.toStdString();
    EXPECT_TRUE(SameRows(false, expected.InOrder, got.InOrder))
        << rendered.toStdString() << "\n  " << expected.InOrder.size() << " rows wanted, "
        << got.InOrder.size() << " given";
    EXPECT_GT(expected.InOrder.size(), 0);
  }
}

// Chains of three and four tables over the server fixtures (PostgreSQL and MariaDB
// share these tables), with the RIGHT join first, in the middle and last.
const std::vector<const char*> serverChains = {
    "SELECT c.customer_id, o.order_id, oi.product_id FROM customers c INNER JOIN orders o ON c.customer_id = "
    "o.customer_id AND c.credit_limit > 500 RIGHT JOIN order_items oi ON oi.order_id = o.order_id",
    "SELECT c.customer_id, o.order_id, oi.product_id FROM order_items oi LEFT JOIN orders o ON o.order_id = "
    "oi.order_id RIGHT JOIN customers c ON c.customer_id = o.customer_id",
    "SELECT c.customer_id, o.order_id, oi.product_id FROM customers c RIGHT JOIN orders o ON c.customer_id = "
    "o.customer_id INNER JOIN order_items oi ON oi.order_id = o.order_id",
    "SELECT c.customer_id, o.order_id, oi.product_id, p.product_id FROM customers c INNER JOIN orders o ON "
    "c.customer_id = o.customer_id RIGHT JOIN order_items oi ON oi.order_id = o.order_id AND o.total_amount "
    "> 90 "
    "LEFT JOIN products p ON p.product_id = oi.product_id",
    "SELECT c.customer_id, o.order_id, oi.product_id, p.product_id FROM orders o INNER JOIN order_items oi "
    "ON "
    "oi.order_id = o.order_id RIGHT JOIN products p ON p.product_id = oi.product_id RIGHT JOIN customers c "
    "ON "
    "c.customer_id = o.customer_id",
    "SELECT c.customer_id, o.order_id, p.product_id FROM products p, customers c INNER JOIN orders o ON "
    "c.customer_id = o.customer_id AND c.credit_limit > 500 RIGHT JOIN order_items oi ON oi.order_id = "
    "o.order_id",
};

TEST(ModelEditsOnEngines, RightJoinsBecomeLeftJoinsWithTheSameRowsOnSQLite)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  TSQLConnection connection;
  OpenSQLiteFixture(connection, dir.filePath(QStringLiteral("fixture.db")));
  TvxSQLiteSyntaxProvider dialect;
  ASSERT_FALSE(dialect.IsSupportRightANSIJoin());
  CheckRightJoinRewrites(
      &dialect, SQLiteRun(connection),
      {
          "SELECT c.name, o.id, i.line_no FROM customers c INNER JOIN orders o ON c.id = o.customer_id AND "
          "c.score > 3 RIGHT JOIN items i ON o.id = i.order_id",
          "SELECT c.name, o.id, i.line_no FROM customers c LEFT JOIN orders o ON c.id = o.customer_id RIGHT "
          "JOIN "
          "items i ON o.id = i.order_id AND o.amount > 100",
          "SELECT c.name, o.id, i.product FROM customers c RIGHT JOIN orders o ON c.id = o.customer_id INNER "
          "JOIN "
          "items i ON o.id = i.order_id",
          "SELECT c.name, o.id, i.product, s.carrier FROM customers c INNER JOIN orders o ON c.id = "
          "o.customer_id "
          "RIGHT JOIN items i ON o.id = i.order_id AND o.amount > 100 LEFT JOIN shipments s ON s.o_order = "
          "i.order_id AND s.o_line = i.line_no",
          "SELECT o.id, i.product, t.tag, c.name FROM orders o INNER JOIN items i ON o.id = i.order_id LEFT "
          "JOIN "
          "customers c ON c.id = o.customer_id RIGHT JOIN tags t ON t.tag = i.product",
          "SELECT o.id, i.product, t.tag FROM orders o RIGHT JOIN items i ON o.id = i.order_id AND o.status "
          "= "
          "'open' RIGHT JOIN tags t ON t.tag = i.product",
      });
}

TEST(ModelEditsOnEngines, RightJoinsBecomeLeftJoinsWithTheSameRowsOnPostgreSQL)
{
  VX_CONNECT_OR_SKIP(server, Servers[1]);
  TSQLConnection& connection = *server;
  connection.Open();
  const TPGSQLFixtureSchema fixture(connection, CorpusLines("postgresql", "fixture.sql"));
  TNoRightJoins<TvxPGSQLSyntaxProvider> dialect;
  CheckRightJoinRewrites(&dialect, PGSQLRun(connection), serverChains);
}

TEST(ModelEditsOnEngines, RightJoinsBecomeLeftJoinsWithTheSameRowsOnMariaDB)
{
  VX_CONNECT_OR_SKIP(server, Servers[2]);
  TSQLConnection& connection = *server;
  connection.Open();
  MakeMySQLFixture(connection);
  TNoRightJoins<TvxMYSQLSyntaxProvider> dialect;
  CheckRightJoinRewrites(&dialect, MySQLRun(connection), serverChains);
}

// ---- The edit pass ----------------------------------------------------------------------

QStringList Columns(const QString& row)
{
  return row.split(QLatin1Char('\t'));
}

QStringList WithoutColumn(const QStringList& rows, int column)
{
  QStringList result;
  for (const QString& row : rows) {
    QStringList values = Columns(row);
    if (column < values.size())
      values.removeAt(column);
    result << values.join(QLatin1Char('\t'));
  }
  return result;
}

QStringList WhereNotNull(const QStringList& rows, int column)
{
  QStringList result;
  for (const QString& row : rows)
    if (Columns(row).value(column) != QLatin1String("<null>"))
      result << row;
  return result;
}

QStringList Distinct(QStringList rows)
{
  rows.sort();
  rows.removeDuplicates();
  return rows;
}

// ---- Edits that would write what a server refuses ----------------------------------------

// Loads the statement; its output column at place hides (1-based) is hidden, or its first
// output column sorted. The rendered rows are checked against the original's: the hidden
// column dropped, or the same rows for a sort.
struct TRefusableEdit {
  const char* Sql;
  int Hide; // 0: sort instead
  bool Refused;
};

void CheckRefusableEdits(TvxBaseSyntaxProvider* dialect, const TRun& run,
                         const std::vector<TRefusableEdit>& edits)
{
  TvxModelChecker checker(dialect);
  for (const TRefusableEdit& edit : edits) {
    SCOPED_TRACE(edit.Sql);
    const TStatementRows original = run(QString::fromUtf8(edit.Sql));
    ASSERT_TRUE(original.Error.isEmpty()) << original.Error.toStdString();
    checker.Engine().Clear();
    const QString loaded = checker.LoadAndRender(QString::fromUtf8(edit.Sql));
    TvxSelectList* list = checker.Engine().Dader()->FirstSelect()->SelectList();
    TvxSelectItem* item = list->OutputItem(edit.Hide > 0 ? edit.Hide : 1);
    ASSERT_TRUE(item);
    QString message;
    try {
      if (edit.Hide > 0)
        item->SetSelect(false);
      else {
        EXPECT_EQ(item->IsCanSort(), !edit.Refused);
        item->SetSortType(stDesc);
      }
    } catch (const Exception& e) {
      message = e.Message();
    }
    const QString rendered = checker.Engine().GetSql();
    if (edit.Refused) {
      EXPECT_EQ(message,
                LocalizedMessage(edit.Hide > 0 ? vxRDCantHideGroupingConstant : vxRDOrderByNotAccepted));
      EXPECT_EQ(rendered, loaded);
      continue;
    }
    EXPECT_TRUE(message.isEmpty()) << message.toStdString();
    const TStatementRows got = run(rendered);
    ASSERT_TRUE(got.Error.isEmpty()) << rendered.toStdString() << "\n" << got.Error.toStdString();
    const QStringList expected =
        edit.Hide > 0 ? WithoutColumn(original.InOrder, edit.Hide - 1) : original.InOrder;
    EXPECT_TRUE(SameRows(false, expected, got.InOrder)) << rendered.toStdString();
  }
}

// A literal whose alias GROUP BY names: beside a key that groups by a column it splits
// no group and goes with the hidden column; as the only key (which decides whether an
// empty table gives a row) nothing could be written in its place, so hiding is refused.
TEST(ModelEditsOnEngines, HidingAGroupedLiteralKeepsTheGroupsOnSQLite)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  TSQLConnection connection;
  OpenSQLiteFixture(connection, dir.filePath(QStringLiteral("fixture.db")));
  TvxSQLiteSyntaxProvider dialect;
  CheckRefusableEdits(
      &dialect, SQLiteRun(connection),
      {{"SELECT 7 AS c, customer_id FROM orders GROUP BY c, customer_id", 1, false},
       {"SELECT 'x' AS c, customer_id, COUNT(*) AS n FROM orders GROUP BY customer_id, c", 1, false},
       {"SELECT COUNT(*) AS n, 7 AS c FROM orders GROUP BY c", 2, true}});
}

TEST(ModelEditsOnEngines, HidingAGroupedLiteralKeepsTheGroupsOnPostgreSQL)
{
  VX_CONNECT_OR_SKIP(server, Servers[1]);
  TSQLConnection& connection = *server;
  connection.Open();
  const TPGSQLFixtureSchema fixture(connection, CorpusLines("postgresql", "fixture.sql"));
  TvxPGSQLSyntaxProvider dialect;
  CheckRefusableEdits(&dialect, PGSQLRun(connection),
                      {{"SELECT 7 AS c, customer_id FROM orders GROUP BY c, customer_id", 1, false},
                       {"SELECT COUNT(*) AS n, 7 AS c FROM orders GROUP BY c", 2, true},
                       // ORDER BY after ROLLUP(...) is standard.
                       {"SELECT customer_id, COUNT(*) FROM orders GROUP BY ROLLUP (customer_id)", 0, false}});
}

// MariaDB refuses ORDER BY after WITH ROLLUP and with PROCEDURE ANALYSE, but not after
// a union whose member has WITH ROLLUP.
TEST(ModelEditsOnEngines, SortsAndHiddenLiteralsOnMariaDB)
{
  VX_CONNECT_OR_SKIP(server, Servers[2]);
  TSQLConnection& connection = *server;
  connection.Open();
  MakeMySQLFixture(connection);
  TvxMYSQLSyntaxProvider dialect;
  CheckRefusableEdits(
      &dialect, MySQLRun(connection),
      {{"SELECT customer_id, COUNT(*) FROM orders GROUP BY customer_id WITH ROLLUP", 0, true},
       {"SELECT order_id FROM orders PROCEDURE ANALYSE()", 0, true},
       {"SELECT customer_id, COUNT(*) FROM orders GROUP BY customer_id WITH ROLLUP UNION SELECT 9, 9", 0,
        false},
       {"SELECT 7 AS c, customer_id FROM orders GROUP BY c, customer_id", 1, false},
       {"SELECT COUNT(*) AS n, 7 AS c FROM orders GROUP BY c", 2, true}});
}

// ---- Union members as wide as each other ----------------------------------------------

// A column shown in one member of a union (the others get a Null in its place), or hidden
// where a member picks its rows by an ORDER BY of places: the SQL runs and returns the
// rows of the statement the user meant.
struct TUnionEdit {
  const char* Sql;
  std::function<void(TvxSubDader*)> Edit;
  const char* Meant;
};

std::function<void(TvxSubDader*)> ShowIn(int member, const char* expression)
{
  return [=](TvxSubDader* query) {
    query->UnionSubQueries().at(size_t(member))->SelectList()->AddExpression(QString::fromUtf8(expression))->SetSelectUI(true);
  };
}

std::function<void(TvxSubDader*)> HideIn(int member, int place)
{
  return [=](TvxSubDader* query) {
    query->UnionSubQueries().at(size_t(member))->SelectList()->OutputItem(place)->SetSelectUI(false);
  };
}

void CheckUnionEdits(TvxBaseSyntaxProvider* dialect, const TRun& run, const std::vector<TUnionEdit>& cases)
{
  TvxModelChecker checker(dialect);
  for (const TUnionEdit& c : cases) {
    SCOPED_TRACE(c.Sql);
    checker.Engine().Clear();
    checker.LoadAndRender(QString::fromUtf8(c.Sql));
    c.Edit(checker.Engine().Dader());
    const QString rendered = checker.Engine().GetSql();
    const TStatementRows meant = run(QString::fromUtf8(c.Meant));
    const TStatementRows got = run(rendered);
    ASSERT_TRUE(meant.Error.isEmpty()) << meant.Error.toStdString();
    EXPECT_TRUE(got.Error.isEmpty()) << rendered.toStdString() << "\n" << got.Error.toStdString();
    EXPECT_TRUE(SameRows(false, meant.InOrder, got.InOrder)) << rendered.toStdString();
  }
}

// The servers' fixture (PostgreSQL and MariaDB name the columns alike).
const TUnionEdit ShownInAMember = {
    "SELECT order_id FROM orders UNION ALL SELECT customer_id FROM customers", ShowIn(0, "status"),
    "SELECT order_id, status FROM orders UNION ALL SELECT customer_id, NULL FROM customers"};

// PostgreSQL: a bracketed INTERSECT as a member.
const TUnionEdit ShownBesideABracketedMember = {
    "SELECT order_id FROM orders UNION (SELECT customer_id FROM customers INTERSECT SELECT product_id FROM "
    "products)",
    ShowIn(0, "status"),
    "SELECT order_id, status FROM orders UNION (SELECT customer_id, NULL FROM customers INTERSECT SELECT "
    "product_id, NULL FROM products)"};

// MariaDB: members that pick their rows by places.
const std::vector<TUnionEdit>& HiddenBesideMembersSortedByPlace()
{
  static const std::vector<TUnionEdit> cases = {
      ShownInAMember,
      {"(SELECT order_id, total_amount FROM orders ORDER BY 2 DESC, 1 LIMIT 2) UNION ALL SELECT customer_id, "
       "credit_limit FROM customers",
       HideIn(1, 2),
       "(SELECT order_id FROM orders ORDER BY total_amount DESC, order_id LIMIT 2) UNION ALL SELECT customer_id "
       "FROM customers"},
      {"(SELECT order_id, status, total_amount FROM orders ORDER BY 3 DESC, 1 LIMIT 2) UNION ALL SELECT "
       "customer_id, city, credit_limit FROM customers",
       HideIn(1, 2),
       "(SELECT order_id, total_amount FROM orders ORDER BY 2 DESC, 1 LIMIT 2) UNION ALL SELECT customer_id, "
       "credit_limit FROM customers"},
  };
  return cases;
}

TEST(ModelEditsOnEngines, UnionMembersStayAsWideOnSQLite)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  TSQLConnection connection;
  OpenSQLiteFixture(connection, dir.filePath(QStringLiteral("fixture.db")));
  TvxSQLiteSyntaxProvider dialect;
  CheckUnionEdits(&dialect, SQLiteRun(connection),
                  {{"SELECT id FROM orders UNION ALL SELECT id FROM customers", ShowIn(0, "status"),
                    "SELECT id, status FROM orders UNION ALL SELECT id, NULL FROM customers"},
                   {"SELECT id FROM orders UNION SELECT id FROM customers EXCEPT SELECT order_id FROM items",
                    ShowIn(1, "name"),
                    "SELECT id, NULL FROM orders UNION SELECT id, name FROM customers EXCEPT SELECT order_id, "
                    "NULL FROM items"}});
}

TEST(ModelEditsOnEngines, UnionMembersStayAsWideOnPostgreSQL)
{
  VX_CONNECT_OR_SKIP(server, Servers[1]);
  TSQLConnection& connection = *server;
  connection.Open();
  const TPGSQLFixtureSchema fixture(connection, CorpusLines("postgresql", "fixture.sql"));
  TvxPGSQLSyntaxProvider dialect;
  CheckUnionEdits(&dialect, PGSQLRun(connection), {ShownInAMember, ShownBesideABracketedMember});
}

TEST(ModelEditsOnEngines, UnionMembersStayAsWideOnMariaDB)
{
  VX_CONNECT_OR_SKIP(server, Servers[2]);
  TSQLConnection& connection = *server;
  connection.Open();
  MakeMySQLFixture(connection);
  TvxMYSQLSyntaxProvider dialect;
  CheckUnionEdits(&dialect, MySQLRun(connection), HiddenBesideMembersSortedByPlace());
}

struct TEdits {
  bool Hide = false;
  bool Sort = false;
  bool Filter = false;
  const char* Name = "";
  // The hidden column shown again through the last member of a union.
  bool ShowAgain = false;
};

struct TPassCounts {
  int Statements = 0;
  int Edits = 0;
  int RowChecks = 0;
  int Refusals = 0;
  int Failures = 0;
};

// The output column a criterion can go on: a plain column without criteria.
int FilterColumn(TvxSelectList* list, int avoid)
{
  for (int p = 1; TvxSelectItem* item = list->OutputItem(p); ++p)
    if (p - 1 != avoid && item->ExpressionColumnName() && item->GetConditionsCount() == 0)
      return p - 1;
  return -1;
}

bool GroupedByLiteralAlias(TvxSelectList* list, TvxSelectItem* item)
{
  static const QRegularExpression literal(QStringLiteral("^[0-9'(]"));
  const QString alias = item->GetExpressionString().contains(literal) ? item->GetAliasString() : QString();
  for (int i = 0; !alias.isEmpty() && i < list->GetCount(); ++i)
    if (list->GetItems(i) != item && list->GetItems(i)->Grouping() &&
        list->GetItems(i)->GetExpressionString().compare(alias, Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

void EditPass(TvxModelChecker& checker, const QStringList& statements, const TRun& run, TPassCounts& counts)
{
  static const QRegularExpression setOperation(QStringLiteral("\\b(INTERSECT|EXCEPT|UNION)\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression unionAll(QStringLiteral("\\bUNION\\s+ALL\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression limit(QStringLiteral("\\b(LIMIT|OFFSET|FETCH|TOP)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression picking(
      QStringLiteral("\\b(DISTINCT|LIMIT|OFFSET|FETCH|TOP|INTERSECT|EXCEPT|ROLLUP|CUBE|GROUPING)\\b"),
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression noOrderBy(QStringLiteral("\\b(WITH ROLLUP|PROCEDURE)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
  static const QString cantHide = LocalizedMessage(vxRDCantHideGroupingConstant);
  static const TEdits edits[] = {
      {true, false, false, "hide"},
      {false, true, false, "sort"},
      {false, false, true, "criterion"},
      {true, true, true, "all three"},
      {true, false, false, "hide, show again", true},
  };
  for (const QString& s : statements) {
    const TStatementRows original = run(s);
    if (!original.Error.isEmpty())
      continue;
    ++counts.Statements;
    const bool unions = s.contains(setOperation);
    // Only a DISTINCT, a set operation or a row limit decides which rows an edit keeps.
    const bool plain = !s.contains(picking) && (!unions || s.count(setOperation) == s.count(unionAll));
    for (const TEdits& edit : edits) {
      QString rendered;
      QStringList expected = original.InOrder;
      bool exact = true;
      try {
        checker.Engine().Clear();
        checker.LoadAndRender(s);
        TvxUnionSubDader* first = checker.Engine().Dader()->FirstSelect();
        TvxSelectList* list = first ? first->SelectList() : nullptr;
        if (!list)
          break;
        const int width = list->OutputWidth();
        const int hidden = edit.Hide && width >= 2 ? width - 1 : -1;
        // A criterion in one member of a union filters that member only.
        const int filtered = edit.Filter && !unions ? FilterColumn(list, hidden) : -1;
        TvxUnionSubDader* last = checker.Engine().Dader()->UnionSubQueries().back();
        // The first output column, a constant one too.
        TvxSelectItem* sort = edit.Sort ? list->OutputItem(1) : nullptr;
        if ((edit.Hide && hidden < 0) || (edit.Filter && filtered < 0) ||
            (edit.ShowAgain && (last == first || last->SelectList()->OutputWidth() != width)) ||
            (edit.Sort && (!sort || sort->SortType() != stNone)))
          continue;
        // No sort is offered where MariaDB refuses ORDER BY: after WITH ROLLUP or with a
        // PROCEDURE clause, outside a union.
        if (sort && s.contains(noOrderBy) && !unions) {
          EXPECT_FALSE(sort->IsCanSort()) << s.toStdString();
        }
        if (sort && !sort->IsCanSort())
          continue;
        TvxSelectItem* hide = hidden >= 0 ? list->OutputItem(hidden + 1) : nullptr;
        TvxSelectItem* filter = filtered >= 0 ? list->OutputItem(filtered + 1) : nullptr;
        if (filter) {
          // In every OR column of its clause, so that the criterion holds whichever
          // branch does.
          const TvxConditionsType type = filter->ConditionsType() != ctNone ? filter->ConditionsType()
                                         : filter->Grouping() || filter->Aggregate() ? ctHaving
                                                                                     : ctWhere;
          const int columns = std::max(list->GetMaxConditionCountInternal({type}), 1);
          for (int c = 0; c < columns; ++c)
            filter->SetConditionString(c, QStringLiteral("<> Null"));
          expected = WhereNotNull(expected, filtered);
          exact = exact && plain;
        }
        if (sort) {
          sort->SetSortType(stDesc);
          // A sort decides which rows a limit keeps.
          exact = exact && !s.contains(limit);
        }
        if (hide) {
          try {
            hide->SetSelect(false);
          } catch (const Exception& e) {
            // Refused only for a literal that the GROUP BY names by its alias alone.
            if (e.Message() != cantHide || !GroupedByLiteralAlias(list, hide))
              throw;
            ++counts.Refusals;
            continue;
          }
          if (edit.ShowAgain) {
            // Shown again through another member: every member gets it back.
            TvxSelectItem* partner = last->SelectList()->HiddenUnionColumnAt(hidden + 1);
            if (!partner) {
              ADD_FAILURE() << "no hidden partner: " << s.toStdString();
              ++counts.Failures;
              continue;
            }
            partner->SetSelect(true);
            EXPECT_EQ(list->OutputWidth(), width) << s.toStdString();
            // The same query again; a row limit without a sort may pick other rows.
            exact = !s.contains(limit);
          } else {
            expected = WithoutColumn(expected, hidden);
            // Without duplicates the hidden column may have kept rows apart.
            exact = exact && plain;
          }
        }
        rendered = checker.Engine().GetSql();
      } catch (const Exception& e) {
        ADD_FAILURE() << edit.Name << ": " << s.toStdString() << "\n" << e.Message().toStdString();
        ++counts.Failures;
        continue;
      }
      ++counts.Edits;
      const TStatementRows got = run(rendered);
      QString fault;
      if (!got.Error.isEmpty())
        fault = QStringLiteral("rejected: ") + got.Error;
      else if (exact && !SameRows(false, expected, got.InOrder))
        fault = QStringLiteral("%1 rows expected, %2 given").arg(expected.size()).arg(got.InOrder.size());
      else if (!exact && edit.Hide && !edit.Filter && unions && !s.contains(picking) &&
               Distinct(expected) != Distinct(got.InOrder))
        fault = QStringLiteral("other distinct rows");
      if (exact)
        ++counts.RowChecks;
      if (!fault.isEmpty() && ++counts.Failures <= 40)
        ADD_FAILURE() << edit.Name << ": " << s.toStdString() << "\n=> " << rendered.toStdString() << "\n  "
                      << fault.toStdString();
    }
  }
}

void ExpectPassed(const TPassCounts& counts)
{
  EXPECT_EQ(counts.Failures, 0);
  EXPECT_GT(counts.RowChecks, 0);
  ::testing::Test::RecordProperty("statements", counts.Statements);
  ::testing::Test::RecordProperty("edits", counts.Edits);
  ::testing::Test::RecordProperty("row_checks", counts.RowChecks);
  ::testing::Test::RecordProperty("refusals", counts.Refusals);
}

TEST(ModelEditsOnEngines, EditPassOnTheSQLiteCorpus)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  TSQLConnection connection;
  OpenSQLiteFixture(connection, dir.filePath(QStringLiteral("fixture.db")));
  TvxSQLiteSyntaxProvider dialect;
  TvxModelChecker checker(&dialect);
  TPassCounts counts;
  EditPass(checker, CorpusLines("sqlite", "engine.sql"), SQLiteRun(connection), counts);
  ExpectPassed(counts);
}

TEST(ModelEditsOnEngines, EditPassOnThePostgreSQLCorpus)
{
  VX_CONNECT_OR_SKIP(server, Servers[1]);
  TSQLConnection& connection = *server;
  connection.Open();
  const TPGSQLFixtureSchema fixture(connection, CorpusLines("postgresql", "fixture.sql"));
  TvxPGSQLSyntaxProvider dialect;
  TvxModelChecker checker(&dialect);
  QStringList statements;
  // SELECT ... INTO makes a table rather than returning rows.
  for (const QString& s : CorpusLines("postgresql", "engine.sql"))
    if (!s.contains(QLatin1String(" INTO "), Qt::CaseInsensitive))
      statements << s;
  TPassCounts counts;
  EditPass(checker, statements, PGSQLRun(connection), counts);
  ExpectPassed(counts);
}

TEST(ModelEditsOnEngines, EditPassOnTheMySQLCorpus)
{
  VX_CONNECT_OR_SKIP(server, Servers[2]);
  TSQLConnection& connection = *server;
  connection.Open();
  MakeMySQLFixture(connection);
  TvxMYSQLSyntaxProvider dialect;
  TvxModelChecker checker(&dialect);
  QStringList statements;
  for (const QString& s : CorpusLines("mysql", "accepted.sql"))
    if (!s.contains(QLatin1String(":=")) && !s.contains(QLatin1String(" INTO "), Qt::CaseInsensitive))
      statements << s;
  TPassCounts counts;
  EditPass(checker, statements, MySQLRun(connection), counts);
  ExpectPassed(counts);
}

} // namespace
