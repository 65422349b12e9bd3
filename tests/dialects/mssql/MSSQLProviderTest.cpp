/*
 * Checks the SQL Server provider and its Compact variant: what each server version allows, how row
 * limits are read and rewritten, and how dates and times are written and read back. The fixture
 * holds one provider and a checker bound to it; tests that need another version or variant make
 * their own pair. Texts are parsed into a tree, the provider inspects or transforms it, and the
 * result is rendered with its blanks folded, so the expected texts fit on one line.
 */
#include "VxTestSupport.h"

#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLSelectItem.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/base/VxException.h"
#include "core/parse/TvxBaseParser.h"
#include "dialects/mssql/TMSSQLSubDaderSelectExpressionExtender.h"
#include "dialects/mssql/TvxMSSQLSyntaxProvider.h"
#include "dialects/mssqlce/TvxMSSQLCESyntaxProvider.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

using V = TvxMSSQLSyntaxProvider;

class MSSQLProvider : public ::testing::Test {
protected:
  // Parses with the fixture's provider, at the version it has then. The caller owns the tree, and
  // a syntax error comes out as an exception, which some tests expect.
  std::unique_ptr<TSQLSelectStatement> Parse(const char* text)
  {
    return checker.Parse(QString::fromUtf8(text));
  }
  QString Render(TSQLSelectStatement* s) { return checker.Render(s).simplified(); }
  // Parses under p, lets p rewrite the limits and returns the result's text. The rewritten
  // statement is a separate tree: the input is rendered before and after to show that it stays as
  // it was.
  QString Transform(TvxMSSQLSyntaxProvider& p, const char* text, const char* offset, const char* count)
  {
    // The checker is bound to p and not to the fixture's provider, so p's version governs both the
    // parsing and the rendering.
    TvxStatementChecker c{&p};
    auto s = c.Parse(QString::fromUtf8(text));
    const QString before = c.Render(s.get());
    auto result = p.TransformDaderLimits(s.get(), QString::fromUtf8(offset), QString::fromUtf8(count));
    EXPECT_EQ(c.Render(s.get()), before) << "the input changed";
    return c.Render(result.get()).simplified();
  }

  // The order of these two matters: the checker is initialised with the provider's address, and is
  // destroyed before it.
  TvxMSSQLSyntaxProvider provider;
  TvxStatementChecker checker{&provider};
};

// ServerVersion gives the parser's version parameter; Auto is the most permissive.
TEST_F(MSSQLProvider, VersionGivesTheParserLevelAndTheCapabilities)
{
  struct Case {
    V::TvxRDServerVersionMSSQL version;
    int level;
    bool offset, tsqlJoins, except;
  };
  // Auto parses at level 12 like 2014 but reports none of the three capabilities. The old joins
  // belong to 7 and 2000, while offsets and Except begin with 2005.
  const Case cases[] = {{V::svMSSQLAuto, 12, false, false, false}, {V::svMSSQL7, 7, false, true, false},
                        {V::svMSSQL2000, 8, false, true, false},   {V::svMSSQL2005, 9, true, false, true},
                        {V::svMSSQL2008, 10, true, false, true},   {V::svMSSQL2012, 11, true, false, true},
                        {V::svMSSQL2014, 12, true, false, true}};
  for (const Case& c : cases) {
    TvxMSSQLSyntaxProvider p;
    p.SetServerVersion(c.version);
    EXPECT_EQ(p.ParserVersion(), c.level) << c.version;
    // Detection counts as on just while the version is Auto, so setting a version switches it off.
    EXPECT_EQ(p.GetDetectServerVersion(), c.version == V::svMSSQLAuto);
    EXPECT_EQ(p.IsSupportLimitOffset(), c.offset) << c.version;
    EXPECT_EQ(p.IsSupportTransactSQLJoins(), c.tsqlJoins) << c.version;
    QStringList ops;
    p.GetUnionOperatorsList(ops);
    EXPECT_EQ(ops.contains(QStringLiteral("Except")), c.except) << c.version;
  }
  // Switching detection off from Auto settles on 2008.
  provider.SetDetectServerVersion(false);
  EXPECT_EQ(provider.ServerVersion(), V::svMSSQL2008);
}

TEST_F(MSSQLProvider, DetectionMapsTheMajorVersion)
{
  // A major version below the range gives its oldest entry, so 6 becomes svMSSQL7; one above it
  // gives the newest, so 15 becomes svMSSQL2014.
  EXPECT_EQ(V::VersionOfMajor(6), V::svMSSQL7);
  EXPECT_EQ(V::VersionOfMajor(8), V::svMSSQL2000);
  EXPECT_EQ(V::VersionOfMajor(10), V::svMSSQL2008);
  EXPECT_EQ(V::VersionOfMajor(11), V::svMSSQL2012);
  EXPECT_EQ(V::VersionOfMajor(15), V::svMSSQL2014);
}

TEST_F(MSSQLProvider, DialectFacts)
{
  EXPECT_EQ(provider.GetQuoteBegin(), QStringLiteral("["));
  EXPECT_EQ(provider.GetStringTokenIds(), (std::vector<int>{9, 10}));
  EXPECT_EQ(provider.DefaultSchema(), QStringLiteral("dbo"));
  // The type name is matched without regard to case.
  EXPECT_FALSE(provider.IsFixedSizeType(QStringLiteral("NVarChar")));
  EXPECT_TRUE(provider.IsFixedSizeType(QStringLiteral("int")));
  QStringList ops;
  provider.GetComparisonOperators(ops);
  // Joining the list checks the order of the operators along with their presence.
  EXPECT_EQ(ops.join(u' '), QStringLiteral("= < <= > >= <> != !> !<"));
}

// An empty offset or count means that the statement gives none; answer tells whether any limit was
// found.
struct GetCase {
  const char* text;
  bool answer;
  const char* offset;
  const char* count;
};

TEST_F(MSSQLProvider, GetDaderLimitsReadsTopOffsetAndFetch)
{
  // The TOP in the first branch of a UNION limits that branch and not the whole result, so the
  // answer there is false. OFFSET without FETCH is still a limit, with an empty count.
  const GetCase cases[] = {
      {"SELECT TOP 5 a FROM t", true, "", "5"},
      {"SELECT TOP 10 PERCENT a FROM t", true, "", "10"},
      {"SELECT a FROM t", false, "", ""},
      {"SELECT TOP 5 a FROM t UNION SELECT b FROM u", false, "", ""},
      {"SELECT a FROM t ORDER BY a OFFSET 5 ROWS FETCH NEXT 3 ROWS ONLY", true, "5", "3"},
      {"SELECT a FROM t ORDER BY a OFFSET 5 ROWS", true, "5", ""},
  };
  for (const GetCase& c : cases) {
    auto s = Parse(c.text);
    // Both start as "x" to prove that the method clears them, even when it answers false.
    QString offset = QStringLiteral("x"), count = QStringLiteral("x");
    EXPECT_EQ(provider.GetDaderLimits(s.get(), offset, count), c.answer) << c.text;
    EXPECT_EQ(offset, QLatin1String(c.offset)) << c.text;
    EXPECT_EQ(count, QLatin1String(c.count)) << c.text;
  }
}

// An empty offset or count asks for none; result is the rendered text with its blanks folded.
struct TransformCase {
  V::TvxRDServerVersionMSSQL version;
  const char* text;
  const char* offset;
  const char* count;
  const char* result;
};

// The three outlines: TOP for a count alone, ROW_NUMBER() for 2005 and 2008, OFFSET ...
// FETCH from 2012 on (and at Auto, where the parser is at its most permissive).
TEST_F(MSSQLProvider, TransformDaderLimitsWritesTheVersionsForm)
{
  // With offset 10 and count 20 the rows wanted are 11 to 30: the 2008 form numbers the rows in an
  // inner query and keeps RNColumn > 10 and <= 10 + 20, leaving the sum as written. ROW_NUMBER()
  // needs an order, so a query without one is numbered by @@Version. An existing ORDER BY is
  // repeated outside, since the order of a subquery does not carry over. An existing TOP 5 gives
  // way to the new count, and goes altogether when both texts are empty.
  const TransformCase cases[] = {
      {V::svMSSQL2008, "SELECT TOP 5 a FROM t", "", "20", "Select Top 20 a From t"},
      {V::svMSSQL2008, "SELECT TOP 5 a FROM t", "", "", "Select a From t"},
      {V::svMSSQL2000, "SELECT a, b FROM t ORDER BY a", "", "20", "Select Top 20 a, b From t Order By a"},
      {V::svMSSQL2008, "SELECT a, b FROM t ORDER BY a", "10", "20",
       "Select q.a a, q.b b From (Select a a, b b, Row_Number() Over (Order By a) As RNColumn From t) q "
       "Where (q.RNColumn > 10) And (q.RNColumn <= 10 + 20) Order By q.a"},
      {V::svMSSQL2005, "SELECT a FROM t", "10", "",
       "Select q.a a From (Select a a, Row_Number() Over (Order By @@Version) As RNColumn From t) q "
       "Where (q.RNColumn > 10)"},
      {V::svMSSQL2012, "SELECT a, b FROM t ORDER BY a", "10", "20",
       "Select a, b From t Order By a Offset 10 Rows Fetch First 20 Rows Only"},
      {V::svMSSQL2014, "SELECT a FROM t", "10", "20",
       "Select a From t Order By 'a' Offset 10 Rows Fetch First 20 Rows Only"},
      {V::svMSSQLAuto, "SELECT a FROM t ORDER BY a", "5", "", "Select a From t Order By a Offset 5 Rows"},
      // A text that does not parse is dropped, the rest is still done.
      {V::svMSSQL2012, "SELECT a FROM t ORDER BY a", "5", "x y", "Select a From t Order By a Offset 5 Rows"},
  };
  for (const TransformCase& c : cases) {
    TvxMSSQLSyntaxProvider p;
    // Auto is tested by leaving the new provider as it is.
    if (c.version != V::svMSSQLAuto)
      p.SetServerVersion(c.version);
    EXPECT_EQ(Transform(p, c.text, c.offset, c.count), QString::fromUtf8(c.result))
        << c.text << " @" << c.version;
  }
}

// Before 2005 neither OFFSET nor ROW_NUMBER() exists: an offset is refused, not dropped.
TEST_F(MSSQLProvider, AnOffsetBefore2005Raises)
{
  TvxMSSQLSyntaxProvider p;
  p.SetServerVersion(V::svMSSQL2000);
  TvxStatementChecker c{&p};
  // Parsed outside EXPECT_THROW, so a syntax error cannot pass for the refused offset.
  auto s = c.Parse(QStringLiteral("SELECT a FROM t ORDER BY a"));
  EXPECT_THROW(p.TransformDaderLimits(s.get(), QStringLiteral("10"), QStringLiteral("20")), Exception);
}

// Compact: the 2008 grammar whatever the version says, TOP only, and an offset refused.
TEST_F(MSSQLProvider, CompactIsTopOnlyAtLevelTen)
{
  TvxMSSQLCESyntaxProvider ce;
  EXPECT_FALSE(ce.GetDetectServerVersion());
  EXPECT_EQ(ce.ParserVersion(), 10);
  // The version can be set, but the parser's level stays at 10.
  ce.SetServerVersion(V::svMSSQL2012);
  EXPECT_EQ(ce.ParserVersion(), 10);
  EXPECT_FALSE(ce.IsSupportLimitOffset());
  // Auto is not kept: it turns into 2008, so detection has no version to stand for here.
  ce.SetServerVersion(V::svMSSQLAuto);
  EXPECT_EQ(ce.ServerVersion(), V::svMSSQL2008);

  TvxStatementChecker c{&ce};
  // OFFSET does not belong to the level 10 grammar, so this fails while parsing, before any limits
  // are looked at.
  EXPECT_THROW(c.Parse(QStringLiteral("SELECT a FROM t ORDER BY a OFFSET 5 ROWS")), Exception);
  auto s = c.Parse(QStringLiteral("SELECT TOP 3 a FROM t"));
  QString offset, count;
  EXPECT_TRUE(ce.GetDaderLimits(s.get(), offset, count));
  EXPECT_EQ(count, QStringLiteral("3"));
  EXPECT_EQ(Transform(ce, "SELECT TOP 3 a FROM t", "", "20"), QStringLiteral("Select Top 20 a From t"));
  EXPECT_EQ(Transform(ce, "SELECT TOP 3 a FROM t", "", ""), QStringLiteral("Select a From t"));
  // The 2008 provider would write ROW_NUMBER() for these values; Compact raises instead.
  EXPECT_THROW(ce.TransformDaderLimits(s.get(), QStringLiteral("10"), QStringLiteral("20")), Exception);
}

// TOP, INTO, GROUP BY ALL / WITH and the statement's clauses survive cloning.
TEST_F(MSSQLProvider, ExtenderPartsSurviveCloning)
{
  // One statement carries as many of the dialect's own parts as possible, so that a part left out
  // of the cloning shows in the rendered text.
  auto s = Parse("SELECT TOP 5 a INTO n FROM t WITH (NOLOCK) GROUP BY ALL a WITH CUBE COMPUTE SUM(a) OPTION "
                 "(RECOMPILE)");
  auto clone = CloneNode(s.get(), s->Context());
  EXPECT_EQ(Render(clone.get()), Render(s.get()));
  // Asks the clone itself about INTO, because the comparison above would also pass if rendering
  // dropped it on both sides.
  EXPECT_TRUE(V::IsUnionSubDaderWithInto(clone->FirstUnionSubDader()));
}

// One ';' and then any number of GO batch separators, which the tree does not keep;
// GO right after an item is the item's alias.
TEST_F(MSSQLProvider, GoSeparatesBatchesOrNamesAnItem)
{
  EXPECT_EQ(Render(Parse("SELECT a FROM t; GO GO").get()), QStringLiteral("Select a From t"));
  EXPECT_EQ(Render(Parse("SELECT a go").get()), QStringLiteral("Select a go"));
  // A second ';' is a syntax error, unlike a second GO.
  EXPECT_THROW(Parse("SELECT a FROM t;;"), Exception);
}

} // namespace

namespace {

// The expression of the first select item of SELECT text.
TSQLExpressionItem* FirstItem(TSQLSelectStatement& statement)
{
  // The statement must begin with a plain select whose first item is an expression. The pointer
  // returned leads into the statement's tree, so the statement has to stay alive while it is used;
  // it is null when the expression is of another class.
  auto* select = dynamic_cast<TSQLSubDaderSelectExpression*>(statement.GetItems(0));
  auto* item = dynamic_cast<TSQLSelectItemExpression*>(select->SelectItems()->GetItems(0));
  return dynamic_cast<TSQLExpressionItem*>(item->Expression());
}

} // namespace

// Dates and times are written as CONVERTs of fixed-format strings, and read back from them;
// a time is a datetime where the server has no time type.
TEST_F(MSSQLProvider, DateAndTimeLiteralsReadBackAsTheirText)
{
  // One-digit parts are chosen on purpose: 3, 5, 7 and 9 have to come out padded as 03, 05, 07 and
  // 09.
  const QDate date(2024, 3, 5);
  const QTime time(13, 7, 9);
  EXPECT_EQ(provider.GetDateString(date), "convert(datetime, '2024-03-05', 120)");
  EXPECT_EQ(provider.GetTimeString(time), "convert(time, '13:07:09', 108)");
  // A time of midnight is left out, which gives the same text as GetDateString.
  EXPECT_EQ(provider.GetDateTimeString(QDateTime(date, QTime(0, 0))), "convert(datetime, '2024-03-05', 120)");
  EXPECT_EQ(provider.GetDateTimeString(QDateTime(date, time)),
            "convert(datetime, '2024-03-05 13:07:09', 120)");

  TvxMSSQLSyntaxProvider old;
  old.SetServerVersion(V::svMSSQL2005);
  TvxMSSQLCESyntaxProvider compact;
  // The casts give both pointers one type, which the braced list needs to be deduced.
  for (TvxMSSQLSyntaxProvider* p :
       {static_cast<TvxMSSQLSyntaxProvider*>(&old), static_cast<TvxMSSQLSyntaxProvider*>(&compact)})
    EXPECT_EQ(p->GetTimeString(time), "convert(datetime, '13:07:09', 108)");

  // Each written form reads back as its text, on the provider that wrote it.
  for (TvxMSSQLSyntaxProvider* p : {&provider, static_cast<TvxMSSQLSyntaxProvider*>(&old),
                                    static_cast<TvxMSSQLSyntaxProvider*>(&compact)}) {
    TvxStatementChecker c{p};
    auto s = c.Parse("SELECT " + p->GetDateString(date));
    EXPECT_EQ(p->GetDate(FirstItem(*s)), "2024-03-05");
    // Assigning s frees the tree before it, so each value is read before the next text is parsed.
    s = c.Parse("SELECT " + p->GetTimeString(time));
    EXPECT_EQ(p->GetTime(FirstItem(*s)), "13:07:09");
    s = c.Parse("SELECT " + p->GetDateTimeString(QDateTime(date, time)));
    EXPECT_EQ(p->GetDateTime(FirstItem(*s)), "2024-03-05 13:07:09");
  }

  // An empty column means that the reader does not take the expression as its kind. The string's
  // content is not checked: 'it''s' reads as it's, with the doubled quote undone. The argument
  // must be a single literal, so a column or a sum of strings gives nothing.
  const struct {
    const char* sql;
    const char* date;
    const char* time;
  } cases[] = {
      {"SELECT (CONVERT(DateTime, ('it''s'), 1))", "it's", ""}, // brackets and style are not read
      {"SELECT CONVERT([datetime], '2024-01-02')", "2024-01-02", ""},
      {"SELECT CONVERT(Time, '10:00')", "", "10:00"},
      {"SELECT CONVERT(dbo.datetime, '2024-01-02')", "", ""}, // a type of two parts is another type
      {"SELECT CONVERT(varchar(10), '2024-01-02')", "", ""},
      {"SELECT CONVERT(datetime, a)", "", ""},
      {"SELECT CONVERT(datetime, '1' + '2')", "", ""},
      {"SELECT CAST('2024-01-02' AS date)", "2024-01-02", ""}, // the shared reader of casts
      {"SELECT '2024-01-02'", "", ""},
  };
  for (const auto& c : cases) {
    auto s = Parse(c.sql);
    EXPECT_EQ(provider.GetDate(FirstItem(*s)), c.date) << c.sql;
    EXPECT_EQ(provider.GetTime(FirstItem(*s)), c.time) << c.sql;
  }
  // A null expression gives an empty text, so callers may pass on the result of a failed cast.
  EXPECT_EQ(V::GetConvertedStringValue(nullptr, QStringLiteral("DateTime")), "");
}
