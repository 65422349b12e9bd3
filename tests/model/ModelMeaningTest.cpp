// Statements whose meaning the query model used to change: each is loaded, rendered,
// loaded again, and the first rendering must say what the statement said (the rows
// themselves are compared on the real engines by MeaningKept).

#include "VxTestSupport.h"

#include "apps/roundtrip/VxModelRoundTrip.h"
#include "dialects/access/TvxMSAccessSyntaxProvider.h"
#include "dialects/db2/TvxDB2SyntaxProvider.h"
#include "dialects/firebird/TvxFirebirdSyntaxProvider.h"
#include "dialects/interbase/TvxIBSyntaxProvider.h"
#include "dialects/mssql/TvxMSSQLSyntaxProvider.h"
#include "dialects/mssqlce/TvxMSSQLCESyntaxProvider.h"
#include "dialects/mysql/TvxMYSQLSyntaxProvider.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"
#include "dialects/sql89/TvxSQL89SyntaxProvider.h"
#include "dialects/sqlite/TvxSQLiteSyntaxProvider.h"
#include "dialects/teradata/TvxTeradataSyntaxProvider.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

struct Case {
  const char* Sql;
  const char* Rendered;
};

// Without metadata: nothing tells the model which names the tables have.
const Case cases[] = {
    // A bare condition stays bare: "b = True" loses rows where b is 2 (TRUE is 1), and
    // SQLite reads True back as a column.
    {"SELECT a FROM t WHERE b", "Select a From t Where b"},
    {"SELECT a FROM t WHERE NOT b", "Select a From t Where Not b"},
    {"SELECT a FROM t WHERE b AND a > 1", "Select a From t Where b And a > 1"},
    {"SELECT a FROM t WHERE b OR NOT lower(a)", "Select a From t Where b Or Not Lower(a)"},
    // NOT over a call over two tables: the same text on every load.
    {"SELECT p.a FROM p, a WHERE p.b = 1 AND NOT f(p.c, a.d)",
     "Select p.a From p, a Where p.b = 1 And Not f(p.c, a.d)"},
    // GROUP BY reads a name as a FROM column first: the alias's expression is no
    // replacement for it.
    {"SELECT lower(name) AS name FROM t GROUP BY name", "Select Lower(name) As name From t Group By name"},
    // A constant's alias is no position.
    {"SELECT t1.Id, 1 AS c FROM t1 GROUP BY c", "Select t1.Id, 1 As c From t1 Group By c"},
    // A grouping key without a column is kept in its place: alone it decides whether an
    // empty table gives a row, and a call may answer per row.
    {"SELECT count(*) FROM t GROUP BY 'x'", "Select count(*) From t Group By 'x'"},
    {"SELECT a FROM t GROUP BY a, ?", "Select a From t Group By a, ?"},
    {"SELECT a FROM t GROUP BY a, f()", "Select a From t Group By a, f()"},
    // ORDER BY reads it as the output column first, which the alias names.
    {"SELECT lower(name) AS name FROM t ORDER BY name", "Select Lower(name) As name From t Order By name"},
    {"SELECT t1.Id, 1 AS c FROM t1 ORDER BY c, t1.Id", "Select t1.Id, 1 As c From t1 Order By c, t1.Id"},
    // A constant grouping key makes one group of all rows, and none of no rows: it stays.
    {"SELECT a FROM t GROUP BY 'x', a", "Select a From t Group By a, 'x'"},
    {"SELECT count(*) FROM t GROUP BY 1+0", "Select count(*) From t Group By 1 + 0"},
    // An empty derived table or sub-query is written as the dialect's empty sub-query,
    // not as "Select * From" with nothing after it.
    {"SELECT a FROM (SELECT * FROM) d", "Select a From (Select Null) d"},
    {"SELECT 1 FROM t WHERE EXISTS (SELECT * FROM)", "Select 1 From t Where Exists(Select Null)"},
    // A sub-query test among other conditions keeps its company: the whole condition
    // was dropped from the text.
    {"SELECT a FROM t WHERE (EXISTS (SELECT 1 FROM u) OR b = 1) AND c = 1",
     "Select a From t Where (Exists(Select 1 From u) Or b = 1) And c = 1"},
    {"SELECT a FROM t WHERE c = 1 AND NOT (EXISTS (SELECT 1 FROM u) AND b = 1)",
     "Select a From t Where c = 1 And (Not Exists(Select 1 From u) Or Not b = 1)"},
    // A sort key that names a column stays that column where an item shows it under an
    // alias (written as the alias, the next load read it as the column again); only a
    // key written as the alias is the alias.
    {"SELECT t.a AS x, t.a FROM t ORDER BY a DESC", "Select t.a As x, t.a From t Order By t.a Desc"},
    {"SELECT t.a AS x, t.b FROM t ORDER BY t.a, x DESC", "Select t.a As x, t.b From t Order By t.a, x Desc"},
    {"SELECT t.a AS x, t.b FROM t ORDER BY x DESC, t.b", "Select t.a As x, t.b From t Order By x Desc, t.b"},
    // A literal key and the alias of the column it equals are one key, written once.
    {"SELECT 'x' AS v, a FROM t ORDER BY 'x', v", "Select 'x' As v, a From t Order By v"},
    // A bare grouping name is the key of the column before it only where nothing else can
    // have that name: with two sources it may be the other's.
    {"SELECT count(*) FROM t, u GROUP BY t.a, a", "Select count(*) From t, u Group By t.a, a"},
    {"SELECT count(*) FROM t GROUP BY t.a, a", "Select count(*) From t Group By t.a"},
    {"SELECT 1 FROM t, u GROUP BY t.a ORDER BY a", "Select 1 From t, u Group By t.a Order By a"},
    // A bracketed join list laid out again keeps a datasource before the ON condition that
    // names it.
    {"SELECT b FROM (t CROSS JOIN u INNER JOIN p ON p.i = t.i AND u.z > 1)",
     "Select b From t Cross Join u Inner Join p On p.i = t.i And u.z > 1"},
};

// A CTE's column list stays as written: a shorter list is valid, and padding it with
// the select list's names writes an empty name for an expression without one.
const Case pgCases[] = {
    {"WITH c(x) AS (SELECT 1, 2) SELECT * FROM c", "With c(x) As (Select 1, 2) Select * From c"},
    {"WITH c(x) AS (SELECT 1 AS q, a FROM t) SELECT * FROM c",
     "With c(x) As (Select 1 As q, a From t) Select * From c"},
    {"WITH c(x, y) AS (SELECT 1, 2) SELECT * FROM c", "With c(x, y) As (Select 1, 2) Select * From c"},
    {"WITH c AS (SELECT 1, 2) SELECT * FROM c", "With c As (Select 1, 2) Select * From c"},
    // A longer list is kept too: cut to fit, a statement the server refuses would run.
    {"WITH x(n, b) AS (SELECT 1) SELECT * FROM x", "With x(n, b) As (Select 1) Select * From x"},
    {"WITH x(n, b, c) AS (SELECT 1 AS q, 2) SELECT * FROM x",
     "With x(n, b, c) As (Select 1 As q, 2) Select * From x"},
    // Sort keys that name columns two output columns show under one alias each: each key
    // stays, by the column it names; a key is an alias only where that names one column.
    {"SELECT inv1.w AS w, inv1.m AS m, inv1.v AS v, inv2.w AS w, inv2.m AS m, inv2.v AS v FROM inv AS inv1 "
     "JOIN inv AS inv2 ON inv1.w = inv2.w WHERE inv1.m = 1 ORDER BY inv1.w, inv1.m, inv1.v, inv2.m, inv2.v",
     "Select inv1.w As w, inv1.m As m, inv1.v As v, inv2.w As w, inv2.m As m, inv2.v As v From inv As inv1 "
     "Inner Join inv As inv2 On inv1.w = inv2.w Where inv1.m = 1 "
     "Order By inv1.w, inv1.m, inv1.v, inv2.m, inv2.v"},
    {"SELECT a.x AS k, b.x AS k, b.y AS n FROM a, b ORDER BY b.x DESC, a.x, n",
     "Select a.x As k, b.x As k, b.y As n From a, b Order By b.x Desc, a.x, n"},
    // A bracketed group keeps its sources' order and join kinds.
    {"SELECT * FROM (t1, t2 JOIN t3 ON TRUE)", "Select * From t1, t2 Inner Join t3 On True"},
    {"SELECT * FROM ((t1, t2)) CROSS JOIN t3", "Select * From ((t1, t2)) Cross Join t3"},
    {"SELECT * FROM t0 JOIN ((t1, t2)) ON t0.a = t1.a",
     "Select * From t0 Inner Join ((t1, t2)) On t0.a = t1.a"},
};

// A SELECT's own ORDER BY and the statement's after it are both kept.
const Case mysqlCases[] = {
    {"SELECT a FROM t ORDER BY b DESC ORDER BY c", "Select a From t Order By b Desc Order By c"},
    // A sort key written again after a union is dropped on the first load as on the next.
    {"SELECT b FROM (SELECT a, b FROM o) e UNION ALL SELECT 1 FROM q ORDER BY a, a DESC",
     "Select e.b From (Select a, b From o) e UNION All Select 1 From q Order By e.a"},
    // Each ORDER BY stays at its level: a member's in its brackets, a sub-query's inside it.
    {"(SELECT a FROM t ORDER BY a LIMIT 2) UNION ALL SELECT b FROM u ORDER BY 1 DESC",
     "(Select a From t Order By a Limit 2) UNION All Select b From u Order By 1 Desc"},
    {"(SELECT a FROM t ORDER BY a LIMIT 2) UNION ALL (SELECT b FROM u ORDER BY b DESC LIMIT 1)",
     "(Select a From t Order By a Limit 2) UNION All (Select b From u Order By b Desc Limit 1)"},
    {"SELECT a FROM t UNION ALL (SELECT b FROM u ORDER BY b LIMIT 1) ORDER BY 1",
     "Select a From t UNION All (Select b From u Order By b Limit 1) Order By 1"},
    {"SELECT * FROM (SELECT a FROM t UNION SELECT b FROM u ORDER BY 1 LIMIT 1) d",
     "Select * From (Select a From t UNION Select b From u Order By 1 Limit 1) d"},
    {"SELECT a FROM t WHERE a IN (SELECT b FROM u ORDER BY b LIMIT 2) ORDER BY a DESC",
     "Select a From t Where a In (Select b From u Order By b Limit 2) Order By a Desc"},
    {"SELECT a FROM t UNION SELECT b FROM u UNION ALL SELECT c FROM v",
     "Select a From t UNION Select b From u UNION All Select c From v"},
    {"SELECT a FROM t UNION ALL (SELECT b FROM u UNION SELECT c FROM v)",
     "Select a From t UNION All (Select b From u UNION Select c From v)"},
    // A member written as * from nothing is kept: only one the designer has just added
    // says nothing yet.
    {"SELECT * UNION SELECT b FROM u", "Select * UNION Select b From u"},
};

// A union sorted by a literal and by the result column it names sorts by that column once.
const Case db2Cases[] = {
    {"SELECT 'x' v, a FROM t UNION SELECT b, c FROM u ORDER BY 'x', v",
     "Select 'x' v, a From t UNION Select b, c From u Order By v"},
};

// A collated key is a key of its own: the plain key after it breaks its ties.
const Case mssqlCases[] = {
    {"SELECT a FROM t ORDER BY a COLLATE x, a", "Select a From t Order By a Collate x, a"},
    {"SELECT a FROM t ORDER BY a COLLATE x DESC, a DESC", "Select a From t Order By a Collate x Desc, a Desc"},
    {"SELECT a FROM t GROUP BY a COLLATE x, a", "Select a From t Group By a, a Collate x"},
    {"SELECT t.a FROM t ORDER BY t.a COLLATE x, t.a", "Select t.a From t Order By t.a Collate x, t.a"},
};

// A union is sorted by its result column's name: a name read after a qualifier's dot
// that alone reads otherwise (in JET, No is the literal false) is written quoted, or
// the sort would be left out on the next load.
const Case accessCases[] = {
    {"SELECT t.No FROM t UNION SELECT u.a FROM u ORDER BY t.No DESC",
     "Select t.No From t UNION Select u.a From u Order By [No] Desc"},
};

// Where the dialect keeps conditions and values apart, a condition's row holds one truth
// test per criteria column: the same condition tested again in the column takes a row of
// its own (both tests were dropped from the text). A union's sort keys that name one
// result column, by its place, its alias or its value, are one row, written once.
const Case firebirdCases[] = {
    {"SELECT 1 FROM cn WHERE EXISTS (SELECT id FROM c) AND b = 1 AND EXISTS (SELECT id FROM c)",
     "Select 1 From cn Where Exists(Select id From c) And b = 1 And Exists(Select id From c)"},
    {"SELECT 1 FROM cn WHERE EXISTS (SELECT id FROM c) AND NOT EXISTS (SELECT id FROM c)",
     "Select 1 From cn Where Exists(Select id From c) And Not Exists(Select id From c)"},
    {"SELECT 1 FROM cn WHERE SINGULAR (SELECT id FROM c) AND SINGULAR (SELECT id FROM c) OR b = 1",
     "Select 1 From cn Where Singular(Select id From c) And Singular(Select id From c) Or b = 1"},
    {"SELECT COUNT(*) FROM cn GROUP BY a HAVING EXISTS (SELECT id FROM c) AND EXISTS (SELECT id FROM c)",
     "Select COUNT(*) From cn Group By a Having Exists(Select id From c) And Exists(Select id From c)"},
    {"SELECT b x, t.* FROM t UNION SELECT c, d FROM u ORDER BY 1 NULLS LAST, b DESC NULLS LAST",
     "Select b x, t.* From t UNION Select c, d From u Order By 1 Nulls Last"},
    {"SELECT b x FROM t UNION SELECT c FROM u ORDER BY x, b DESC, 1",
     "Select b x From t UNION Select c From u Order By x"},
};

// ROLLUP (a, b) and ROLLUP (b, a) group differently: the keys keep their order, not the
// grid's. Without FROM a grouping name can only be an alias, whose row's value is written
// where the dialect does not group by aliases. A literal sort key after a column that
// stands for several is written by the alias of the column it equals, or left out.
const Case teradataCases[] = {
    {"SELECT b, a FROM t GROUP BY ROLLUP (a, b)", "Select b, a From t Group By Rollup(a, b)"},
    {"SELECT b, a FROM t GROUP BY CUBE (a, b)", "Select b, a From t Group By Cube(a, b)"},
    {"SELECT b fn, c GROUP BY ROLLUP (c, fn)", "Select b fn, c Group By Rollup(c, b)"},
    {"SELECT 1 x, c GROUP BY ROLLUP (c, x)", "Select 1 x, c Group By Rollup(c, x)"},
    {"SELECT b, c FROM t GROUP BY c, b", "Select b, c From t Group By b, c"},
    {"SELECT t.*, NULL AS x FROM t ORDER BY NULL", "Select t.*, Null As x From t Order By x"},
    {"SELECT t.*, 'a' FROM t ORDER BY 'a' DESC", "Select t.*, 'a' From t"},
};

// WITH ROLLUP after the keys groups by their prefixes as written, as ROLLUP (...) does: the
// keys keep their order, also one no output column shows; a plain GROUP BY follows the grid.
const Case withRollupCases[] = {
    {"SELECT b, a, count(*) FROM t GROUP BY a, b WITH ROLLUP",
     "Select b, a, count(*) From t Group By a, b With Rollup"},
    {"SELECT c, count(*) FROM t GROUP BY a, c WITH ROLLUP",
     "Select c, count(*) From t Group By a, c With Rollup"},
    {"SELECT b, a FROM t GROUP BY a, b", "Select b, a From t Group By b, a"},
};

const Case withCubeCases[] = {
    {"SELECT b, a, count(*) FROM t GROUP BY a, b WITH CUBE",
     "Select b, a, count(*) From t Group By a, b With Cube"},
};

// A quoted name keeps its case where the dialect keeps case by quotes: two keys.
const Case sql89Cases[] = {
    {"SELECT a FROM t GROUP BY order_id, \"order_id\"", "Select a From t Group By order_id, \"order_id\""},
    {"SELECT a FROM t ORDER BY order_id, \"order_id\" DESC",
     "Select a From t Order By order_id, \"order_id\" Desc"},
    {"SELECT a FROM t GROUP BY order_id, \"ORDER_ID\"", "Select a From t Group By order_id"},
};

template <class Provider> void CheckDialect(const char* name, const Case* begin, const Case* end)
{
  Provider provider;
  TvxModelChecker checker(&provider);
  for (const Case* it = begin; it != end; ++it) {
    const Case& c = *it;
    SCOPED_TRACE(::testing::Message() << name << ": " << c.Sql);
    const TvxModelChecker::Result r = checker.RoundTrip(QString::fromUtf8(c.Sql));
    EXPECT_EQ(r.Rendered, QString::fromUtf8(c.Rendered));
    // Loaded again, nothing changes.
    EXPECT_STREQ(TvxModelChecker::StageName(r.Failed), "passed") << r.Detail.toStdString();
  }
}

TEST(ModelMeaning, TheFirstRenderingSaysWhatTheStatementSaid)
{
  CheckDialect<TvxSQLiteSyntaxProvider>("sqlite", std::begin(cases), std::end(cases));
  CheckDialect<TvxPGSQLSyntaxProvider>("postgresql", std::begin(cases), std::end(cases));
  CheckDialect<TvxMYSQLSyntaxProvider>("mysql", std::begin(cases), std::end(cases));
}

TEST(ModelMeaning, DialectStatementsKeepWhatTheyWrote)
{
  CheckDialect<TvxPGSQLSyntaxProvider>("postgresql", std::begin(pgCases), std::end(pgCases));
  CheckDialect<TvxMYSQLSyntaxProvider>("mysql", std::begin(mysqlCases), std::end(mysqlCases));
  CheckDialect<TvxMSAccessSyntaxProvider>("access", std::begin(accessCases), std::end(accessCases));
  CheckDialect<TvxMSSQLSyntaxProvider>("mssql", std::begin(mssqlCases), std::end(mssqlCases));
  CheckDialect<TvxDB2SyntaxProvider>("db2", std::begin(db2Cases), std::end(db2Cases));
  CheckDialect<TvxFirebirdSyntaxProvider>("firebird", std::begin(firebirdCases), std::end(firebirdCases));
  CheckDialect<TvxTeradataSyntaxProvider>("teradata", std::begin(teradataCases), std::end(teradataCases));
  CheckDialect<TvxSQL89SyntaxProvider>("sql89", std::begin(sql89Cases), std::end(sql89Cases));
}

TEST(ModelMeaning, ATrailingRollupKeepsTheKeysInTheirWrittenOrder)
{
  CheckDialect<TvxMYSQLSyntaxProvider>("mysql", std::begin(withRollupCases), std::end(withRollupCases));
  CheckDialect<TvxMSSQLSyntaxProvider>("mssql", std::begin(withRollupCases), std::end(withRollupCases));
  CheckDialect<TvxMSSQLCESyntaxProvider>("mssqlce", std::begin(withRollupCases), std::end(withRollupCases));
  CheckDialect<TvxMSSQLSyntaxProvider>("mssql", std::begin(withCubeCases), std::end(withCubeCases));
  CheckDialect<TvxMSSQLCESyntaxProvider>("mssqlce", std::begin(withCubeCases), std::end(withCubeCases));
}

// A PLAN stream naming an aliased table of its own block is written with the alias, where no
// source of the block is known by the name; a stream that names no source of its block
// (an enclosing block's) stays as written; any other name the stream is given fails.
TEST(ModelMeaning, APlanStreamIsWrittenWithTheAliasOfTheTableItNames)
{
  TvxIBSyntaxProvider provider;
  TvxModelChecker checker(&provider);
  struct Case {
    const char* Sql;
    const char* Rendered;
    bool Passes;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"SELECT a FROM t x PLAN (T NATURAL)", "Select a From t x Plan (x Natural)", true},
           {"SELECT a FROM t x, t y PLAN JOIN (T NATURAL, T NATURAL)",
            "Select a From t x, t y Plan Join (y Natural, y Natural)", true},
           {"SELECT a FROM t x WHERE EXISTS (SELECT b FROM u PLAN (T NATURAL))",
            "Select a From t x Where Exists(Select b From u Plan (T Natural))", true},
           {"SELECT a FROM t x WHERE EXISTS (SELECT b FROM u PLAN (T NATURAL))",
            "Select a From t x Where Exists(Select b From u Plan (x Natural))", false},
           // A source known by the name keeps it.
           {"SELECT a FROM t, t y PLAN (T NATURAL)", "Select a From t, t y Plan (t Natural)", true},
           {"SELECT a FROM t, t y PLAN (T NATURAL)", "Select a From t, t y Plan (y Natural)", false},
           {"SELECT (SELECT b FROM t y PLAN (T NATURAL)) FROM t", "Select (Select b From t y Plan (y Natural)) From t",
            true},
           {"SELECT (SELECT b FROM t y PLAN (T NATURAL)) FROM t", "Select (Select b From t y Plan (t Natural)) From t",
            false},
           // The alias of another table, or of the table in another block, is a loss.
           {"SELECT a FROM t x, u y PLAN (T NATURAL)", "Select a From t x, u y Plan (y Natural)", false},
           {"SELECT a FROM t x WHERE EXISTS (SELECT b FROM t z PLAN (T NATURAL))",
            "Select a From t x Where Exists(Select b From t z Plan (x Natural))", false},
           {"SELECT a FROM t x PLAN (T NATURAL)", "Select a From t x Plan (T Natural)", false}})
    EXPECT_EQ(checker.TokenDifference(QString::fromUtf8(c.Sql), QString::fromUtf8(c.Rendered)).isEmpty(),
              c.Passes)
        << c.Sql << " as " << c.Rendered;
  const QString joined = QStringLiteral("SELECT a FROM t x JOIN u ON x.a = u.b PLAN JOIN (T NATURAL, U INDEX (I2))");
  EXPECT_STREQ(TvxModelChecker::StageName(checker.RoundTrip(joined).Failed), "passed");
}

// A derived table's column list names the columns its query delivers: cut to them, or
// completed with the further columns' names; another name fails.
TEST(ModelMeaning, ADerivedTablesColumnListNamesTheColumnsItsQueryDelivers)
{
  TvxFirebirdSyntaxProvider provider;
  provider.SetServerVersion(TvxFirebirdSyntaxProvider::svFirebird2_5);
  TvxModelChecker checker(&provider);
  struct Case {
    const char* Sql;
    const char* Rendered;
    bool Passes;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"SELECT * FROM (SELECT a FROM t) g (c1, c2)", "Select * From (Select a From t) g(c1)", true},
           {"SELECT * FROM (SELECT a, b FROM t) f (c1)", "Select * From (Select a, b From t) f(c1, b)", true},
           {"SELECT * FROM (SELECT a, b FROM t) f (c1)", "Select * From (Select a, b From t) f(c1, a)", false},
           {"SELECT * FROM (SELECT a, b FROM t) f (c1, c2)", "Select * From (Select a, b From t) f(c1)", false}})
    EXPECT_EQ(checker.TokenDifference(QString::fromUtf8(c.Sql), QString::fromUtf8(c.Rendered)).isEmpty(),
              c.Passes)
        << c.Sql << " as " << c.Rendered;
}

// The check's rewrites of keys, each against a rendering that loses what it must keep.
TEST(ModelMeaning, TheCheckNamesTheKeysTheModelWritesOnce)
{
  struct Case {
    const char* Sql;
    const char* Rendered;
    bool Passes;
  };
  const auto check = [](TvxBaseSyntaxProvider& provider, std::initializer_list<Case> cases) {
    TvxModelChecker checker(&provider);
    for (const Case& c : cases)
      EXPECT_EQ(checker.TokenDifference(QString::fromUtf8(c.Sql), QString::fromUtf8(c.Rendered)).isEmpty(),
                c.Passes)
          << provider.ServerName().toStdString() << ": " << c.Sql << " as " << c.Rendered;
  };
  // Names compare as the dialect compares them: quoted, a name keeps its case.
  TvxSQL89SyntaxProvider sql89;
  check(sql89,
        {{"SELECT a FROM t GROUP BY order_id, \"order_id\"", "Select a From t Group By order_id", false},
         {"SELECT a FROM t GROUP BY order_id, \"ORDER_ID\"", "Select a From t Group By order_id", true}});
  TvxPGSQLSyntaxProvider pg;
  check(pg, {{"SELECT a FROM t GROUP BY order_id, \"ORDER_ID\"", "Select a From t Group By order_id", false},
             {"SELECT a FROM t GROUP BY order_id, \"order_id\"", "Select a From t Group By order_id", true}});
  // A union's keys of one result column: the first is written.
  TvxFirebirdSyntaxProvider firebird;
  check(firebird, {{"SELECT b x FROM t UNION SELECT c FROM u ORDER BY 1, b DESC",
                    "Select b x From t UNION Select c From u Order By 1", true},
                   {"SELECT b x FROM t UNION SELECT c FROM u ORDER BY b, 1 DESC",
                    "Select b x From t UNION Select c From u Order By 1 Desc", false},
                   {"SELECT b, c FROM t UNION SELECT c, d FROM u ORDER BY 1, 2 DESC",
                    "Select b, c From t UNION Select c, d From u Order By 1", false}});
  // A grouping name is an alias only without FROM; a literal past a star only by an alias.
  TvxTeradataSyntaxProvider teradata;
  check(teradata,
        {{"SELECT b fn GROUP BY fn", "Select b fn Group By b", true},
         {"SELECT b fn FROM t GROUP BY fn", "Select b fn From t Group By b", false},
         {"SELECT t.*, NULL AS x FROM t ORDER BY NULL", "Select t.*, Null As x From t Order By x", true},
         {"SELECT t.*, NULL AS x FROM t ORDER BY NULL", "Select t.*, Null As x From t Order By 2", false}});
}

TEST(ModelMeaning, TheCheckFailsARenderingThatLosesOrAddsTokens)
{
  TvxSQLiteSyntaxProvider provider;
  TvxModelChecker checker(&provider);
  // The model's own rewrites pass: a repeated sort key once, an empty query as no text,
  // a literal sort key (no place) left out, a table's columns by its alias.
  for (const char* sql :
       {"SELECT a FROM t ORDER BY 1, 1 DESC", "SELECT * FROM", "SELECT a FROM t ORDER BY 'x', (2.5) DESC",
        "SELECT a FROM t ORDER BY NULL, a", "SELECT t.* FROM t x"})
    EXPECT_STREQ(TvxModelChecker::StageName(checker.RoundTrip(QString::fromUtf8(sql)).Failed), "passed")
        << sql;
  // Keys that are one row of the grid are written once: a place, an alias and a column of
  // one output column; a bare grouping name after the only source's column. Where the
  // bare name may be another source's, writing it once is no rewrite of the model's.
  for (const char* sql : {"SELECT t.a AS total, b FROM t ORDER BY 2, total, 1, t.a",
                          "SELECT 1 FROM t GROUP BY t.a, a, t.b, b"})
    EXPECT_STREQ(TvxModelChecker::StageName(checker.RoundTrip(QString::fromUtf8(sql)).Failed), "passed")
        << sql;
  EXPECT_NE(checker.TokenDifference(QStringLiteral("SELECT 1 FROM t, u GROUP BY t.a, a"),
                                    QStringLiteral("Select 1 From t, u Group By t.a")),
            QString());
  // A rendering that loses a key fails with what it lost.
  EXPECT_EQ(checker.TokenDifference(QStringLiteral("SELECT a FROM t ORDER BY b"),
                                    QStringLiteral("Select a From t")),
            QStringLiteral("lost B BY ORDER, added  in: Select a From t"));
  // Only the qualifier of "t.*" goes: its columns written as * are another list.
  EXPECT_EQ(checker.TokenDifference(QStringLiteral("SELECT t.*, u.a FROM t, u"),
                                    QStringLiteral("Select *, u.a From t, u")),
            QStringLiteral("lost .*, added * in: Select *, u.a From t, u"));
  // A union's key that is an output column of its first member is that column's place,
  // written so; the place of another column, or a lone SELECT's key as a place, is not.
  EXPECT_EQ(checker.TokenDifference(
                QStringLiteral("SELECT x, a + 1 FROM t UNION SELECT b, c FROM u ORDER BY a + 1"),
                QStringLiteral("Select x, a + 1 From t Union Select b, c From u Order By 2")),
            QString());
  EXPECT_NE(checker.TokenDifference(
                QStringLiteral("SELECT x, a + 1 FROM t UNION SELECT b, c FROM u ORDER BY a + 1"),
                QStringLiteral("Select x, a + 1 From t Union Select b, c From u Order By 1")),
            QString());
  EXPECT_NE(checker.TokenDifference(QStringLiteral("SELECT x, a + 1 FROM t ORDER BY a + 1"),
                                    QStringLiteral("Select x, a + 1 From t Order By 2")),
            QString());
  EXPECT_NE(checker.TokenDifference(QStringLiteral("SELECT 2, a FROM t UNION SELECT b, c FROM u ORDER BY 2"),
                                    QStringLiteral("Select 2, a From t Union Select b, c From u Order By 1")),
            QString());
  // A union's key that is an aliased output column's value is written by the alias where
  // that is the column's alone, else by its place.
  for (const auto& [sql, rendered] : std::initializer_list<std::pair<const char*, const char*>>{
           {"SELECT c y, a x FROM t UNION SELECT b, d FROM u ORDER BY a",
            "Select c y, a x From t Union Select b, d From u Order By x"},
           {"SELECT c x, a x FROM t UNION SELECT b, d FROM u ORDER BY a",
            "Select c x, a x From t Union Select b, d From u Order By 2"}}) {
    const TvxModelChecker::Result result = checker.RoundTrip(QString::fromUtf8(sql));
    EXPECT_STREQ(TvxModelChecker::StageName(result.Failed), "passed")
        << sql << ": " << result.Detail.toStdString();
    EXPECT_EQ(result.Rendered, QString::fromUtf8(rendered));
  }
}

} // namespace

// A sort by the name of a column shown collated is written as that column with its
// collation (the server sorts the output column so); another collation, or a name the
// item does not show, is no such rewrite.
TEST(ModelMeaning, TheCheckNamesACollatedSortKeyAsTheModelsRewrite)
{
  TvxMSSQLSyntaxProvider provider;
  TvxModelChecker checker(&provider);
  const QString sql = QStringLiteral("SELECT t.a COLLATE x FROM t ORDER BY a");
  const TvxModelChecker::Result r = checker.RoundTrip(sql);
  EXPECT_EQ(r.Rendered, QStringLiteral("Select t.a Collate x From t Order By t.a Collate x"));
  EXPECT_STREQ(TvxModelChecker::StageName(r.Failed), "passed") << r.Detail.toStdString();
  EXPECT_FALSE(
      checker.TokenDifference(sql, QStringLiteral("Select t.a Collate x From t Order By t.a Collate y")).isEmpty());
  EXPECT_FALSE(checker
                   .TokenDifference(QStringLiteral("SELECT t.a COLLATE x FROM t ORDER BY b"),
                                    QStringLiteral("Select t.a Collate x From t Order By t.a Collate x"))
                   .isEmpty());
  EXPECT_FALSE(checker
                   .TokenDifference(QStringLiteral("SELECT t.a COLLATE x AS c FROM t ORDER BY a"),
                                    QStringLiteral("Select t.a Collate x As c From t Order By t.a Collate x"))
                   .isEmpty());
}


// MySQL writes a name in the default database with an empty first part (.t.c): its dot
// after an operator or a keyword begins the name, and the word before it is still
// compared (it was taken for a qualifier, and a lost "%" or MOD passed). A SELECT
// block's own ORDER BY beside its query's is written as it stands, literal keys included.
TEST(ModelMeaning, TheCheckComparesTheWordBeforeANameWithAnEmptyFirstPart)
{
  TvxMYSQLSyntaxProvider provider;
  TvxModelChecker checker(&provider);
  for (const char* sql : {
           "SELECT 2 % .t.a - a FROM .t AS e",
           "SELECT b MOD t.a, length(t.a) FROM .t",
           "SELECT a FROM t ORDER BY LOCALTIME(), 'x' ORDER BY a",
       }) {
    const TvxModelChecker::Result r = checker.RoundTrip(QString::fromUtf8(sql));
    EXPECT_STREQ(TvxModelChecker::StageName(r.Failed), "passed") << sql << ": " << r.Detail.toStdString();
  }
  const struct {
    const char *Sql, *Rendered;
  } lost[] = {
      {"SELECT 2 % .t.a FROM .t AS e", "Select 2 e.a From .t As e"},
      {"SELECT b MOD t.a FROM .t", "Select b .t.a From .t"},
      {"SELECT b + (t.a) + a FROM .t", "Select b (.t.a) + a From .t"},
      {"SELECT length(t.a) FROM .t", "Select (.t.a) From .t"},
      {"SELECT a FROM t ORDER BY 'x' ORDER BY a", "Select a From t Order By a"},
  };
  for (const auto& c : lost)
    EXPECT_FALSE(checker.TokenDifference(QString::fromUtf8(c.Sql), QString::fromUtf8(c.Rendered)).isEmpty())
        << c.Sql << " as " << c.Rendered;
}
