/*
 * Drives the provider through parsed statements: a test reads SQL text into a tree, asks the
 * provider about it or has it rewritten, and compares the rendered text. The fixture's checker
 * works on the fixture's own provider, so a setting changed on the provider governs every later
 * parse in that test. Googletest builds a new fixture for each test, which keeps such settings
 * from leaking into the next one. Expected failures arrive as EvxSQLError, whose token and
 * position are compared as well.
 */
#include "VxTestSupport.h"

#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/parse/EvxSQLError.h"
#include "dialects/access/TAccessSubDaderSelectExpressionExtender.h"
#include "dialects/access/TvxMSAccessSyntaxProvider.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace vx;

namespace {

// Receives the provider's change event. The handler is bound to the address of a Counter, so the
// object must stay alive while events can still fire.
struct Counter {
  int Count = 0;
  void Fired(TObject*) { ++Count; }
};

// The provider is declared before the checker because the checker is built from its address;
// members are destroyed in reverse order, so the checker also goes first.
class ACCESSProvider : public ::testing::Test {
protected:
  std::unique_ptr<TSQLSelectStatement> Parse(const char* text)
  {
    return checker.Parse(QString::fromUtf8(text));
  }
  // Runs of blanks and line breaks collapse to one blank, so the expected texts fit on one line
  // and do not depend on the writer's layout.
  QString Render(TastNode* node) { return checker.Render(node).simplified(); }
  QString Render(const char* text) { return Render(Parse(text).get()); }
  // Looks only at the first select of the statement and gives null when its extender is of another
  // class, so callers assert the result before using it.
  TAccessSubDaderSelectExpressionExtender* Extender(const std::unique_ptr<TSQLSelectStatement>& s)
  {
    return dynamic_cast<TAccessSubDaderSelectExpressionExtender*>(s->FirstUnionSubDader()->Extender());
  }

  TvxMSAccessSyntaxProvider provider;
  TvxStatementChecker checker{&provider};
};

TEST_F(ACCESSProvider, TopAndIntoLiveInTheExtender)
{
  auto s = Parse("SELECT DISTINCTROW TOP 10 PERCENT a, b INTO x!y FROM t");
  TAccessSubDaderSelectExpressionExtender* x = Extender(s);
  ASSERT_TRUE(x);
  // PERCENT is kept as the class of the Top node, not in the count, which renders as a plain 10.
  ASSERT_TRUE(dynamic_cast<TSQLSubDaderTopPercent*>(x->Top()));
  EXPECT_EQ(Render(x->TopRows()->RowCount()), QStringLiteral("10"));
  ASSERT_TRUE(x->Into());
  EXPECT_EQ(Render(x->Into()), QStringLiteral("x.y"));
  EXPECT_TRUE(dynamic_cast<TSQLSubDaderSelectModeDistinctRow*>(s->FirstUnionSubDader()->SelectMode()));
  // A clone keeps both, in its own extender.
  auto clone = CloneNode(s.get(), &checker.Context());
  EXPECT_EQ(Render(clone.get()), Render(s.get()));
  // Equal text alone would also hold if both trees shared one node; different addresses show that
  // the clone owns its Top.
  EXPECT_NE(Extender(clone)->Top(), x->Top());
}

// One statement with the expected answer; count is the text of the TOP expression, empty when no
// limit is reported.
struct LimitCase {
  const char* text;
  bool limited;
  const char* count;
};

TEST_F(ACCESSProvider, GetDaderLimitsReadsTopOnly)
{
  // A limit is reported only for a single select without outer brackets. TOP 2 + 3 comes back as
  // the expression's text, not as 5, and PERCENT is not part of the answer. The union has TOP in
  // both halves and still counts as unlimited.
  const LimitCase cases[] = {
      {"SELECT TOP 10 PERCENT * FROM t", true, "10"},
      {"SELECT TOP 5 a FROM t ORDER BY a", true, "5"},
      {"SELECT TOP 2 + 3 a FROM t", true, "2 + 3"},
      {"SELECT * FROM t", false, ""},
      {"SELECT TOP 1 a FROM t UNION SELECT TOP 1 b FROM u", false, ""},
      {"(SELECT TOP 1 a FROM t)", false, ""},
  };
  for (const LimitCase& c : cases) {
    // Both outputs start as "x", so the checks below fail if the provider leaves either of them
    // untouched, also when it returns false.
    QString offset = QStringLiteral("x"), count = QStringLiteral("x");
    EXPECT_EQ(provider.GetDaderLimits(Parse(c.text).get(), offset, count), c.limited) << c.text;
    EXPECT_EQ(count, QLatin1String(c.count)) << c.text;
    EXPECT_TRUE(offset.isEmpty()) << c.text;
  }
  QString offset, count;
  EXPECT_FALSE(provider.GetDaderLimits(nullptr, offset, count));
}

// count is the new limit handed to the provider, and written is the whole statement expected back.
struct TransformCase {
  const char* text;
  const char* count;
  const char* written;
};

// The offset is ignored: JET limits rows only by TOP. A union gets wrapped, its
// ORDER BY moved outside so that TOP keeps the rows it orders.
TEST_F(ACCESSProvider, TransformDaderLimitsWritesTop)
{
  // A new count replaces the old TOP together with its PERCENT, and an empty count removes TOP.
  // Text that does not parse as a count adds no TOP to a select without one. The bracketed select
  // is wrapped like a union, its own brackets staying inside those of the derived table q.
  const TransformCase cases[] = {
      {"SELECT TOP 5 * FROM t", "20", "Select Top 20 * From t"},
      {"SELECT TOP 5 * FROM t", "", "Select * From t"},
      {"SELECT TOP 5 PERCENT a FROM t ORDER BY a", "3", "Select Top 3 a From t Order By a"},
      {"SELECT a FROM t", "not a count (", "Select a From t"},
      {"SELECT a FROM t UNION SELECT b FROM u ORDER BY 1", "7",
       "Select Top 7 * From (Select a From t UNION Select b From u) q Order By 1"},
      {"(SELECT a FROM t)", "2", "Select Top 2 * From ((Select a From t)) q"},
  };
  for (const TransformCase& c : cases) {
    auto s = Parse(c.text);
    const QString before = Render(s.get());
    // Every case passes the offset 10, and no expected text contains it.
    auto t = provider.TransformDaderLimits(s.get(), QStringLiteral("10"), QLatin1String(c.count));
    ASSERT_TRUE(t) << c.text;
    const QString written = Render(t.get());
    EXPECT_EQ(written, QLatin1String(c.written)) << c.text;
    EXPECT_TRUE(Parse(written.toUtf8().constData())) << written.toStdString();
    // The source statement must render as before: the limits go into a separate tree, so the
    // caller can go on using the original.
    EXPECT_EQ(Render(s.get()), before);
  }
  EXPECT_FALSE(provider.TransformDaderLimits(nullptr, QString(), QStringLiteral("1")));
}

// The position is that of the token at which parsing must fail, with lines and columns counted
// from 1.
struct GateCase {
  TvxRDServerVersionMSAccess version;
  const char* text;
  int line; // 0: parses
  int column;
};

// Derived tables from JET4 on; JET3 fails at the SELECT after the bracket.
TEST_F(ACCESSProvider, DerivedTablesNeedJet4)
{
  using enum TvxRDServerVersionMSAccess;
  // In the second case the bracket stands in column 15, so the SELECT after it is in column 16.
  // The third case has two brackets on its third line, which puts SELECT in column 5. Brackets
  // around a join and a subquery after IN are not derived tables and pass under JET3 too.
  const GateCase cases[] = {
      {svMSJET4, "SELECT * FROM (SELECT a FROM t) AS q", 0, 0},
      {svMSJET3, "SELECT * FROM (SELECT a FROM t) AS q", 1, 16},
      {svMSJET3, "SELECT *\nFROM a,\n  ((SELECT b FROM u))", 3, 5},
      {svMSJET3, "SELECT * FROM (a INNER JOIN b ON a.x = b.x)", 0, 0},
      {svMSJET3, "SELECT a FROM t WHERE a IN (SELECT b FROM u)", 0, 0},
  };
  for (const GateCase& c : cases) {
    // Set anew for each case, because the checker parses with whatever version the provider holds
    // at that moment.
    provider.SetServerVersion(c.version);
    EXPECT_EQ(provider.IsSupportDerivedTables(), c.version == svMSJET4);
    if (c.line == 0) {
      EXPECT_TRUE(Parse(c.text)) << c.text;
      continue;
    }
    try {
      Parse(c.text);
      // Reached only when the parse did not throw, so a statement that is wrongly accepted fails
      // the test instead of passing unnoticed.
      ADD_FAILURE() << c.text;
    } catch (const EvxSQLError& e) {
      EXPECT_EQ(e.ErrorPos().Line, c.line) << c.text;
      EXPECT_EQ(e.ErrorPos().Column, c.column) << c.text;
      EXPECT_EQ(e.ErrorToken(), QStringLiteral("SELECT")) << c.text;
    }
  }
}

TEST_F(ACCESSProvider, DenyIntoClauseRejectsIntoAtItsKeyword)
{
  provider.SetDenyIntoClause(true);
  try {
    Parse("SELECT a INTO x FROM t");
    ADD_FAILURE();
  } catch (const EvxSQLError& e) {
    EXPECT_EQ(e.ErrorToken(), QStringLiteral("INTO"));
    EXPECT_EQ(e.ErrorPos().Column, 10);
  }
  // The ban has to be lifted first, or the parses below would throw before the provider is asked
  // anything.
  provider.SetDenyIntoClause(false);
  EXPECT_TRUE(provider.IsDaderWithIntoClause(Parse("SELECT a INTO x FROM t").get()));
  EXPECT_TRUE(provider.IsDaderWithIntoClause(Parse("SELECT a INTO x FROM t UNION SELECT b FROM u").get()));
  // Only the first select of a union decides: INTO in the second one is parsed but not reported.
  EXPECT_FALSE(provider.IsDaderWithIntoClause(Parse("SELECT a FROM t UNION SELECT b INTO x FROM u").get()));
  EXPECT_FALSE(provider.IsDaderWithIntoClause(nullptr));
}

// Only a name holding "_" (and not bracketed already) needs brackets.
TEST_F(ACCESSProvider, UnderscoreDrivesBracketing)
{
  EXPECT_FALSE(provider.IsValidIdent(QStringLiteral("Order_Details")));
  EXPECT_FALSE(provider.IsValidIdent(QStringLiteral("_x")));
  EXPECT_TRUE(provider.IsValidIdent(QStringLiteral("OrderDetails")));
  EXPECT_TRUE(provider.IsValidIdent(QStringLiteral("[Order_Details]")));
  EXPECT_EQ(
      Render("SELECT o.Unit_Price, [Order Details].Qty FROM Order_Details o, [Order Details]"),
      QStringLiteral("Select o.[Unit_Price], [Order Details].Qty From [Order_Details] o, [Order Details]"));
}

// Designed queries of three to six tables: the nested joins JET needs are written
// in brackets and read back to the same tree.
TEST_F(ACCESSProvider, NestedJoinsRoundTripInBrackets)
{
  // In the first case the first ON closes the join of b and c, the second the join with a, so the
  // written brackets go around b and c. The last case repeats this five joins deep.
  const std::pair<const char*, const char*> cases[] = {
      {"SELECT * FROM a INNER JOIN b INNER JOIN c ON b.id = c.id ON a.id = b.id",
       "Select * From a Inner Join (b Inner Join c On b.id = c.id) On a.id = b.id"},
      {"SELECT * FROM (a INNER JOIN b ON a.x = b.x) LEFT JOIN c ON b.y = c.y",
       "Select * From (a Inner Join b On a.x = b.x) Left Join c On b.y = c.y"},
      {"SELECT * FROM ((a INNER JOIN b ON a.x = b.x) INNER JOIN c ON b.y = c.y) RIGHT OUTER JOIN d ON c.z = "
       "d.z",
       "Select * From ((a Inner Join b On a.x = b.x) Inner Join c On b.y = c.y) Right Outer Join d On c.z = "
       "d.z"},
      {"SELECT * FROM a LEFT JOIN (b INNER JOIN (c INNER JOIN d ON c.k = d.k) ON b.j = c.j) ON a.i = b.i",
       "Select * From a Left Join (b Inner Join (c Inner Join d On c.k = d.k) On b.j = c.j) On a.i = b.i"},
      {"SELECT * FROM (((a INNER JOIN b ON a.x = b.x) INNER JOIN c ON b.y = c.y) INNER JOIN d ON c.z = d.z) "
       "INNER JOIN e ON d.w = e.w",
       "Select * From (((a Inner Join b On a.x = b.x) Inner Join c On b.y = c.y) Inner Join d On c.z = d.z) "
       "Inner Join e On d.w = e.w"},
      {"SELECT * FROM a INNER JOIN b INNER JOIN c INNER JOIN d INNER JOIN e INNER JOIN f ON e.v = f.v ON d.w "
       "= "
       "e.w ON c.z = d.z ON b.y = c.y ON a.x = b.x",
       "Select * From a Inner Join (b Inner Join (c Inner Join (d Inner Join (e Inner Join f On e.v = f.v) "
       "On "
       "d.w = e.w) On c.z = d.z) On b.y = c.y) On a.x = b.x"},
  };
  for (const auto& [text, written] : cases) {
    EXPECT_EQ(Render(text), QLatin1String(written)) << text;
    // The text comparison fixes where the brackets go; the round trip then checks the statement by
    // stages and names in Detail what went wrong.
    const TvxStatementChecker::Result r = checker.RoundTrip(QLatin1String(text));
    EXPECT_EQ(r.Failed, TvxStatementChecker::Stage::Passed) << text << ": " << r.Detail.toStdString();
  }
}

TEST_F(ACCESSProvider, ReRendersUnderBuilderOptions)
{
  auto s = Parse("select distinctrow top 3 o.Unit_Price as p, Orders!Id from Orders o where x like 'a*'");
  TSQLVavezar b;
  // Captures by reference, so each call renders the same tree with the options b holds at that
  // time. The options live in the builder, and the statement needs no second parse.
  const auto render = [&] { return s->SimpleSQL(&b).simplified(); };
  b.SetKeywordFormat(TvxKeywordFormat::akfUpperCase);
  EXPECT_EQ(render(), QStringLiteral("SELECT DISTINCTROW TOP 3 o.[Unit_Price] AS p, Orders.Id FROM Orders o "
                                     "WHERE x LIKE 'a*'"));
  b.SetKeywordFormat(TvxKeywordFormat::akfLowerCase);
  // Now every name is bracketed, aliases included, while the string literal stays as it is. Before
  // this only Unit_Price had brackets, because of its underscore.
  b.SetQuoteIdentifiers(TvxIdentQuotation::icAll);
  EXPECT_EQ(render(), QStringLiteral("select distinctrow top 3 [o].[Unit_Price] as [p], [Orders].[Id] from "
                                     "[Orders] [o] where [x] like 'a*'"));
}

TEST_F(ACCESSProvider, DatesAreHashLiterals)
{
  const QDate day(2001, 1, 31);
  EXPECT_EQ(provider.GetDateString(day), QStringLiteral("#2001-01-31#"));
  EXPECT_EQ(provider.GetTimeString(QTime(9, 5, 7)), QStringLiteral("#09:05:07#"));
  EXPECT_EQ(provider.GetDateTimeString(QDateTime(day, QTime(12, 0))),
            QStringLiteral("#2001-01-31 12:00:00#"));
  // A time of midnight is left out, so the literal is the same as for the bare date.
  EXPECT_EQ(provider.GetDateTimeString(QDateTime(day, QTime(0, 0))), QStringLiteral("#2001-01-31#"));
  // The text is wrapped as it comes, without a check that it is a date.
  EXPECT_EQ(provider.QuoteDateLiteral(QStringLiteral("x")), QStringLiteral("#x#"));
  for (const char* text : {"#2001-01-31#", "'2001-01-31'", "(\"2001-01-31\")"}) {
    auto e = checker.Context().ParseExpression(QString::fromUtf8(text));
    ASSERT_TRUE(e) << text;
    EXPECT_EQ(provider.GetDate(e.get()), QStringLiteral("2001-01-31")) << text;
  }
  EXPECT_EQ(provider.GetDate(checker.Context().ParseExpression(QStringLiteral("a")).get()), QString());
}

TEST_F(ACCESSProvider, SettingsNotifyAndCopy)
{
  Counter changes;
  provider.OnChanged().AddHandler<&Counter::Fired>(&changes);
  provider.SetServerVersion(provider.ServerVersion());
  // Setting the version it already has still fires the event, whereas the unchanged bracket flag
  // below does not.
  EXPECT_EQ(changes.Count, 1);
  provider.SetBracketsInComplexJoinMandatory(false);
  EXPECT_EQ(changes.Count, 1);
  provider.SetBracketsInComplexJoinMandatory(true);
  EXPECT_EQ(changes.Count, 2);
  EXPECT_TRUE(provider.IsBracketsInComplexJoinMandatory());

  TvxMSAccessSyntaxProvider other;
  other.SetServerVersion(TvxRDServerVersionMSAccess::svMSJET3);
  other.SetLoadLinkedTables(false);
  other.SetLoadQueriesWithParameters(true);
  provider.Assign(&other);
  EXPECT_EQ(provider.ServerVersion(), TvxRDServerVersionMSAccess::svMSJET3);
  EXPECT_FALSE(provider.LoadLinkedTables());
  EXPECT_TRUE(provider.LoadQueriesWithParameters());
  // The other provider never set this flag, and Assign leaves the value set above in place.
  EXPECT_TRUE(provider.IsBracketsInComplexJoinMandatory());
}

TEST_F(ACCESSProvider, ListsAndKeywords)
{
  const QStringList keywords = provider.GetKeywords();
  // The size and the order at both ends are pinned, so adding or moving a keyword in the list
  // means updating these lines.
  EXPECT_EQ(keywords.size(), 292);
  EXPECT_EQ(keywords.first(), QStringLiteral("stdev"));
  EXPECT_EQ(keywords.mid(keywords.size() - 5), (QStringList{"order", "distinctrow", "on", "or", "mod"}));
  TSQLQualifiedNamesList names(&checker.Context());
  provider.GetBuiltinFunctionNames(names);
  EXPECT_EQ(names.Count(), 120);
  EXPECT_EQ(provider.GetStringTokenIds(), std::vector<int>{10});
  EXPECT_EQ(provider.ServerName(), QStringLiteral("MS Access"));
  EXPECT_EQ(provider.GetUpperCaseFunctionName(), QStringLiteral("UCase"));
}

} // namespace
