/*
 * Checks the Oracle dialect provider by parsing short SQL texts and comparing what comes back:
 * error positions, rendered text, computed types, word lists. A fixture ties one provider to one
 * statement checker, so a server version set on the provider governs the parses that follow it.
 * Most tests walk a table of cases, and a failed EXPECT prints its case and lets the loop go on.
 * Trees are held by smart pointers in the test body, while the items taken from them are plain
 * pointers into that tree. Two further tests use no fixture: one checks the line and column of
 * scanner tokens, the other the keyword list.
 */
#include "VxTestSupport.h"

#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLExpressionFunctions.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/parse/EvxSQLError.h"
#include "core/utils/VxFieldTypes.h"
#include "dialects/oracle/ORACLEScanner.h"
#include "dialects/oracle/TvxOracleSyntaxProvider.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

using Version = TvxOracleSyntaxProvider::TvxRDServerVersionOracle;

// GoogleTest builds a new fixture object for each TEST_F, so a version set in one test never
// reaches the next. Within a test the version stays set until it is changed, which makes the order
// of calls matter.
class ORACLEProvider : public ::testing::Test {
protected:
  // Parses and renders in one expression. The parsed statement is a temporary that lives until the
  // full expression ends, so the pointer from get() is still valid while Render runs. simplified()
  // turns each run of white space into one blank, so line breaks and indents don't count in
  // comparisons.
  QString Render(const char* text)
  {
    return checker.Render(checker.Parse(QString::fromUtf8(text)).get()).simplified();
  }
  QString Limited(const char* text, const char* offset, const char* count)
  {
    auto s = checker.Parse(QString::fromUtf8(text));
    auto t = provider.TransformDaderLimits(s.get(), QString::fromUtf8(offset), QString::fromUtf8(count));
    return t ? checker.Render(t.get()).simplified() : QStringLiteral("<none>");
  }
  // Gives the expression of the first select item in the first SELECT of a union. The cast is
  // unchecked, so the text must begin its select list with an expression, not with a star. The
  // pointer belongs to the tree in s and must not outlive it.
  TSQLExpressionItem* FirstItem(const std::unique_ptr<TSQLSelectStatement>& s)
  {
    return static_cast<TSQLSelectItemExpression*>(s->FirstUnionSubDader()->SelectItems()->GetItems(0))
        ->Expression();
  }

  // Declared before the checker, because members are built in order and the checker is given this
  // provider's address. Destruction runs the other way round, so the checker goes first.
  TvxOracleSyntaxProvider provider;
  TvxStatementChecker checker{&provider};
};

// Each gated construct fails at its first token below its version and parses from it on.
TEST_F(ORACLEProvider, VersionGatesFailAtTheExactToken)
{
  // Each row pairs a text with the highest version that must reject it; the next version up must
  // accept it. Line and column count from 1: in the second row JOIN follows a line break and two
  // blanks, so it stands at 2, 3.
  struct {
    const char* text;
    Version below;
    const char* token;
    int line;
    int column;
  } cases[] = {
      {"WITH q AS (SELECT 1 FROM dual)\nSELECT * FROM q", TvxOracleSyntaxProvider::svOracle8, "WITH", 1, 1},
      {"SELECT a FROM t\n  JOIN u ON t.x = u.x", TvxOracleSyntaxProvider::svOracle8, "JOIN", 2, 3},
      {"SELECT a FROM t LEFT JOIN u ON t.x = u.x", TvxOracleSyntaxProvider::svOracle8, "LEFT", 1, 17},
      {"SELECT a FROM t CROSS JOIN u", TvxOracleSyntaxProvider::svOracle8, "CROSS", 1, 17},
      {"SELECT a FROM t\nCONNECT BY PRIOR id = parent", TvxOracleSyntaxProvider::svOracle8, "CONNECT", 2, 1},
      {"SELECT a FROM t START WITH a = 1 CONNECT BY PRIOR id = p", TvxOracleSyntaxProvider::svOracle8,
       "START", 1, 17},
      {"SELECT a FROM t FOR UPDATE WAIT 5", TvxOracleSyntaxProvider::svOracle8, "WAIT", 1, 28},
      {"SELECT a FROM t CONNECT BY NOCYCLE PRIOR id = p", TvxOracleSyntaxProvider::svOracle9, "NOCYCLE", 1,
       28},
      // SEED reads as the alias below 10, so the bracket after it is the error.
      {"SELECT a FROM t SAMPLE (5) SEED (7)", TvxOracleSyntaxProvider::svOracle9, "(", 1, 33},
  };
  for (const auto& c : cases) {
    // The version must be set before Parse, since the same checker is used for both halves of the
    // case.
    provider.SetServerVersion(c.below);
    try {
      checker.Parse(QString::fromUtf8(c.text));
      // Reached when Parse returns without throwing, which means the gate is open too early. The
      // failure is not fatal, so the remaining rows still run.
      ADD_FAILURE() << "parsed below its version: " << c.text;
    } catch (const EvxSQLError& e) {
      EXPECT_EQ(e.ErrorPos().Line, c.line) << c.text;
      EXPECT_EQ(e.ErrorPos().Column, c.column) << c.text;
      // The message has to name the token in double quotes, for instance "WAIT", so a right
      // position with the wrong token still fails.
      EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("\"%1\"").arg(QLatin1String(c.token))))
          << e.what();
    }
    // Steps to the next enumerator, which relies on the versions being numbered without gaps. For
    // svOracle8 this gives svOracle9, where WITH and JOIN must parse.
    provider.SetServerVersion(Version(c.below + 1));
    EXPECT_NO_THROW(checker.Parse(QString::fromUtf8(c.text))) << c.text;
  }
  // What stays open below the gates.
  provider.SetServerVersion(TvxOracleSyntaxProvider::svOracle7);
  // The lowest version still has to read the (+) outer join and FOR UPDATE NOWAIT, the older forms
  // that stand beside the gated JOIN and WAIT.
  EXPECT_NO_THROW(checker.Parse(QStringLiteral("SELECT a FROM t, u WHERE t.x = u.x(+) FOR UPDATE NOWAIT")));
}

TEST_F(ORACLEProvider, VersionsMapToParserNumbersAndDetectedMajors)
{
  // Parser number for each version in enumerator order. The last two share 10, so telling them
  // apart takes ServerVersion() and not ParserVersion(). The support flags below turn on at index
  // 2, whose parser number is 9.
  const int numbers[] = {7, 8, 9, 10, 10};
  for (int v = 0; v < 5; ++v) {
    provider.SetServerVersion(Version(v));
    EXPECT_EQ(provider.ParserVersion(), numbers[v]);
    EXPECT_EQ(provider.IsSupportANSIJoins(), v >= 2);
    EXPECT_EQ(provider.IsSupportCTE(), v >= 2);
    EXPECT_EQ(provider.IsSupportCrossJoin(), v >= 2);
    EXPECT_EQ(provider.IsSupportProcedures(), v >= 2);
  }
  EXPECT_EQ(TvxOracleSyntaxProvider::VersionOfMajor(7), TvxOracleSyntaxProvider::svOracle7);
  EXPECT_EQ(TvxOracleSyntaxProvider::VersionOfMajor(10), TvxOracleSyntaxProvider::svOracle10);
  EXPECT_EQ(TvxOracleSyntaxProvider::VersionOfMajor(11), TvxOracleSyntaxProvider::svOracle11);
  // A major above the newest known version maps to the newest one, so 12 gives svOracle11.
  EXPECT_EQ(TvxOracleSyntaxProvider::VersionOfMajor(12), TvxOracleSyntaxProvider::svOracle11);
  TvxOracleSyntaxProvider fresh;
  EXPECT_EQ(fresh.ServerVersion(), TvxOracleSyntaxProvider::svOracle11);
  EXPECT_TRUE(fresh.GetDetectServerVersion());
  // This object is the source of the assignment. Its version 8 differs from the default 11 that
  // fresh starts with, so the check after Assign can't pass by accident.
  TvxOracleSyntaxProvider copy;
  copy.SetServerVersion(TvxOracleSyntaxProvider::svOracle8);
  fresh.Assign(&copy);
  EXPECT_EQ(fresh.ServerVersion(), TvxOracleSyntaxProvider::svOracle8);
}

// The count alone on a block without ORDER BY joins its WHERE; everything else
// numbers the rows of the ordered statement inside and skips outside, so that an
// offset returns the rows after it.
TEST_F(ORACLEProvider, RowLimitsReturnTheRowsAskedFor)
{
  // With offset 5 and count 10 the inner bound is 5 + 10 = 15 and the outer one is > 5, which
  // leaves rows 6 to 15. The lower bound has to sit outside, because Oracle numbers a row only
  // once it passes, so RowNum > 5 in the same block would match nothing. ORDER BY and UNION go
  // into a subquery since RowNum is given out before sorting. Parameters can't be added up in
  // advance, so their sum is written out in brackets. Limits that don't parse, such as "1 +",
  // leave the statement as it was.
  struct {
    const char* text;
    const char* offset;
    const char* count;
    const char* result;
  } cases[] = {
      {"SELECT a FROM t", "", "10", "Select a From t Where RowNum <= 10"},
      {"SELECT a FROM t WHERE a > 1 OR b = 2", "", "10",
       "Select a From t Where RowNum <= 10 And (a > 1 Or b = 2)"},
      // Every column gets a name of its own, so that q.* stays unambiguous.
      {"SELECT a FROM t", "5", "10",
       "Select q.a From (Select q.*, RowNum As RowNum_1 From (Select a a From t) q Where RowNum <= 15) q "
       "Where "
       "q.RowNum_1 > 5"},
      {"SELECT a FROM t ORDER BY a", "", "10",
       "Select * From (Select a a From t Order By a) q Where RowNum <= 10"},
      {"SELECT a, a FROM t", "5", "",
       "Select q.a, q.a1 From (Select q.*, RowNum As RowNum_1 From (Select a a, a a1 From t) q) q Where "
       "q.RowNum_1 > 5"},
      {"SELECT a FROM t", ":o", ":c",
       "Select q.a From (Select q.*, RowNum As RowNum_1 From (Select a a From t) q Where RowNum <= (:o) + "
       "(:c)) q "
       "Where q.RowNum_1 > :o"},
      {"SELECT a FROM t UNION SELECT b FROM u ORDER BY 1", "", "3",
       "Select * From (Select a a From t Union Select b From u Order By 1) q Where RowNum <= 3"},
      {"SELECT a FROM t", "", "", "Select a From t"},
      {"SELECT a FROM t", "x y", "1 +", "Select a From t"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Limited(c.text, c.offset, c.count), QString::fromUtf8(c.result)) << c.text << " " << c.offset;
  // Both strings start out filled, so the later check proves that GetDaderLimits empties them when
  // the statement has no limits, and doesn't just leave them alone.
  QString offset = QStringLiteral("x"), count = QStringLiteral("y");
  EXPECT_FALSE(
      provider.GetDaderLimits(checker.Parse(QStringLiteral("SELECT a FROM t")).get(), offset, count));
  EXPECT_TRUE(offset.isEmpty() && count.isEmpty());
  // A null statement gives a null result, even with a valid count.
  EXPECT_FALSE(provider.TransformDaderLimits(nullptr, QString(), QStringLiteral("1")));
}

TEST_F(ORACLEProvider, AggregateNamesFollowTheVersion)
{
  // Collects the names for whatever version the provider has at the time of the call, so
  // SetServerVersion must come first. They are joined into one string, which makes their order
  // part of the check.
  const auto names = [&](bool prefixed) {
    TSQLQualifiedNamesList list(&checker.Context());
    if (prefixed)
      provider.GetPrefixed1ParamAggregateNames(list);
    else
      provider.Get1ParamAggregateNames(list);
    QStringList out;
    for (int i = 0; i < list.Count(); ++i)
      out << list.GetItems(i)->GetQualifiedNameWithoutQuotes();
    return out.join(QLatin1Char(' '));
  };
  provider.SetServerVersion(TvxOracleSyntaxProvider::svOracle8);
  EXPECT_EQ(names(false), QStringLiteral("Grouping StdDev_Pop StdDev_Samp Var_Pop Var_Samp"));
  EXPECT_EQ(names(true), QStringLiteral("Avg Count Max Min StdDev Sum Variance"));
  provider.SetServerVersion(TvxOracleSyntaxProvider::svOracle10);
  // Going from 8 to 10 adds Grouping_Id, Median and Stats_Mode here, and Collect to the prefixed
  // list. Version 11 then adds Sys_XmlAgg and XmlAgg.
  EXPECT_EQ(names(false),
            QStringLiteral("Grouping Grouping_Id Median Stats_Mode StdDev_Pop StdDev_Samp Var_Pop "
                           "Var_Samp"));
  EXPECT_EQ(names(true), QStringLiteral("Avg Collect Count Max Min StdDev Sum Variance"));
  provider.SetServerVersion(TvxOracleSyntaxProvider::svOracle11);
  EXPECT_EQ(names(false), QStringLiteral("Grouping Grouping_Id Median Stats_Mode StdDev_Pop StdDev_Samp "
                                         "Sys_XmlAgg Var_Pop Var_Samp XmlAgg"));
}

TEST_F(ORACLEProvider, CallResultTypes)
{
  // Some types depend on the arguments: abs(1) is an Integer because its literal is, while abs(x)
  // stays unknown because nothing tells the type of x. decode(a, 1) has no result argument to take
  // a type from. A schema before the name, as in sch.upper(x), stops it from being read as the
  // built-in function. Type names are compared with their case, so Varchar2 and VarChar2 are
  // different results.
  struct {
    const char* text;
    bool known;
    TFieldType type;
    const char* typeName;
  } cases[] = {
      {"upper(x)", true, TFieldType::ftString, "Varchar2"},
      {"UPPER(x)", true, TFieldType::ftString, "Varchar2"},
      {"sch.upper(x)", false, TFieldType::ftUnknown, ""},
      {"round(1.5)", true, TFieldType::ftInteger, "Integer"},
      {"to_date('2020-01-31', 'YYYY-MM-DD')", true, TFieldType::ftDate, "Date"},
      {"abs(1)", true, TFieldType::ftInteger, "Integer"},
      {"abs(x)", false, TFieldType::ftUnknown, ""},
      {"decode(a, 1, 'x', 'y')", true, TFieldType::ftString, "VarChar2"},
      {"decode(a, 1)", false, TFieldType::ftUnknown, ""},
      {"median(x)", true, TFieldType::ftFloat, "Number"},
      {"collect(x)", true, TFieldType::ftDataSet, "TABLE"},
      {"stats_mode(1)", true, TFieldType::ftInteger, "Integer"},
      {"sys_guid()", true, TFieldType::ftString, "Varchar2"},
      {"empty_clob()", true, TFieldType::ftOraClob, "CLOB"},
      {"my_func(x)", false, TFieldType::ftUnknown, ""},
  };
  for (const auto& c : cases) {
    auto s = checker.Parse(QStringLiteral("SELECT %1 FROM t").arg(QLatin1String(c.text)));
    TSQLExpressionItem* e = FirstItem(s);
    // This call also stores the type in the expression, so it has to run before the two checks
    // that read it back. For unknown types just the return value is compared.
    EXPECT_EQ(provider.CalcExpressionType(e), c.known) << c.text;
    if (c.known) {
      EXPECT_EQ(e->FieldType(), std::uint8_t(c.type)) << c.text;
      EXPECT_EQ(e->FieldTypeName(), QLatin1String(c.typeName)) << c.text;
    }
  }
}

TEST_F(ORACLEProvider, DateLiteralsWrittenAndReadBack)
{
  EXPECT_EQ(provider.GetDateString(QDate(2020, 1, 31)),
            QStringLiteral("to_date('2020-01-31', 'YYYY-MM-DD')"));
  EXPECT_EQ(provider.GetTimeString(QTime(13, 5, 9)), QStringLiteral("to_date('13:05:09', 'HH24:MI:SS')"));
  EXPECT_EQ(provider.GetDateTimeString(QDateTime(QDate(2020, 1, 31), QTime(13, 5, 9))),
            QStringLiteral("to_date('2020-01-31 13:05:09', 'YYYY-MM-DD HH24:MI:SS')"));
  // A time of midnight is left out together with its part of the format, so the result equals that
  // of GetDateString.
  EXPECT_EQ(provider.GetDateTimeString(QDateTime(QDate(2020, 1, 31), QTime(0, 0))),
            QStringLiteral("to_date('2020-01-31', 'YYYY-MM-DD')"));
  // An empty date means that none was read. Outer brackets and a missing format are accepted, but
  // a column in place of the string is not, and neither is the DATE '...' literal.
  struct {
    const char* text;
    const char* date;
  } reads[] = {
      {"to_date('2020-01-31', 'YYYY-MM-DD')", "2020-01-31"},
      {"(TO_DATE('2020-01-31'))", "2020-01-31"},
      {"to_date(c, 'YYYY')", ""},
      {"DATE '2001-02-03'", ""},
      {"CAST('2001-02-03' AS DATE)", "2001-02-03"},
  };
  for (const auto& r : reads) {
    auto s = checker.Parse(QStringLiteral("SELECT %1 FROM t").arg(QLatin1String(r.text)));
    EXPECT_EQ(provider.GetDate(FirstItem(s)), QLatin1String(r.date)) << r.text;
  }
}

TEST_F(ORACLEProvider, WordsOfTheDialect)
{
  // Type names are matched whatever their case: the calls mix VarChar2, raw, NUMBER and date.
  EXPECT_FALSE(provider.IsFixedSizeType(QStringLiteral("VarChar2")));
  EXPECT_FALSE(provider.IsFixedSizeType(QStringLiteral("raw")));
  EXPECT_TRUE(provider.IsFixedSizeType(QStringLiteral("NUMBER")));
  EXPECT_TRUE(provider.IsFixedSizeType(QStringLiteral("date")));
  EXPECT_EQ(provider.CreateWrapperForStoredProc(QStringLiteral("f(1)")), QStringLiteral("TABLE(f(1))"));
  EXPECT_EQ(provider.GetStringTokenIds(), (std::vector<int>{8, 9}));
  QStringList ops;
  provider.GetUnionOperatorsList(ops);
  // The order counts as well, because the list is joined before comparing. Minus is Oracle's word
  // for the operator that standard SQL calls EXCEPT.
  EXPECT_EQ(ops.join(QLatin1Char(',')), QStringLiteral("Union,Union All,Intersect,Minus"));
  EXPECT_EQ(provider.GetSimpleEmptyFromSubquery(), QStringLiteral("(SELECT NULL FROM DUAL)"));
}

// The UPDATE of MODEL rules is a query's own word, also in a WITH query; a WITH
// statement that changes data is still none.
TEST_F(ORACLEProvider, WithQueriesMayUseUpdateInModelRules)
{
  // Put in front of each text below, so the row "UPDATE t SET a = 1" is tested as a WITH statement
  // that changes data. The blank at the end keeps the two parts from running together.
  const char* const with = "WITH q AS (SELECT 1 a FROM dual) ";
  const struct {
    const char* text;
    bool query;
  } cases[] = {
      {"SELECT * FROM q MODEL DIMENSION BY (a) MEASURES (a b) RULES UPDATE (b[1] = 2)", true},
      {"SELECT * FROM q MODEL DIMENSION BY (a) MEASURES (a b) RULES (b[1] = 2, UPDATE b[2] = 3)", true},
      {"SELECT * FROM q FOR UPDATE", true},
      // A query with an error after the word is still a query.
      {"SELECT * FROM q MODEL DIMENSION BY (a) MEASURES (a b) RULES UPDATE (b[1] =)", true},
      {"UPDATE t SET a = 1", false},
      {"SELECT * FROM q MODEL DIMENSION BY (a) MEASURES (a b) RULES (b[1] = 2); UPDATE t SET a = 1", false},
  };
  for (const auto& c : cases) {
    const QString text = QString::fromUtf8(with) + QString::fromUtf8(c.text);
    EXPECT_EQ(checker.Context().IsSelectStatement(text), c.query) << c.text;
  }
}

// Re-rendering under another keyword case and quoting changes only those.
TEST_F(ORACLEProvider, RenderingFollowsBuilderOptions)
{
  // Parsed once and rendered twice, so the second result also shows that the first rendering left
  // the tree unchanged.
  auto s = checker.Parse(QStringLiteral("SELECT e.ename FROM emp e START WITH mgr IS NULL CONNECT BY NOCYCLE "
                                        "PRIOR empno = mgr FOR UPDATE NOWAIT"));
  TSQLVavezar vavezar;
  vavezar.SetNewLineText(QStringLiteral("\n"));
  vavezar.SetKeywordFormat(TvxKeywordFormat::akfUpperCase);
  // Quoted names come out in upper case, ename as "ENAME", because Oracle folds unquoted names to
  // upper case and a quoted "ename" would mean another object. Prior keeps its spelling under both
  // keyword cases.
  vavezar.SetQuoteIdentifiers(TvxIdentQuotation::icAll);
  EXPECT_EQ(s->SimpleSQL(&vavezar).simplified(),
            QStringLiteral(
                "SELECT \"E\".\"ENAME\" FROM \"EMP\" \"E\" START WITH \"MGR\" IS NULL CONNECT BY NOCYCLE "
                "Prior \"EMPNO\" = \"MGR\" FOR UPDATE NOWAIT"));
  vavezar.SetKeywordFormat(TvxKeywordFormat::akfLowerCase);
  vavezar.SetQuoteIdentifiers(TvxIdentQuotation::icNone);
  EXPECT_EQ(
      s->SimpleSQL(&vavezar).simplified(),
      QStringLiteral("select e.ename from emp e start with mgr is null connect by nocycle Prior empno = mgr "
                     "for update nowait"));
}

// Tokens after a block comment spanning lines carry the lines they stand on.
TEST(ORACLEScannerLines, BlockCommentAdvancesTheLine)
{
  auto scanner = TvxBaseScanner::Create<ORACLEScanner>();
  scanner->Init(QStringLiteral("/* a\n b */ x\n\ty"));
  struct {
    int line;
    int column;
  } expected[] = {{1, 1}, {2, 6}, {2, 7}, {2, 8}, {3, 1}, {3, 2}};
  // Fatal on purpose, since the loop reads tokens 0 to 5 by index. More than six are allowed
  // because the scanner may add an end token.
  ASSERT_GE(scanner->GetCount(), 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(scanner->GetToken(i).Line(), expected[i].line) << i;
    EXPECT_EQ(scanner->GetToken(i).Column(), expected[i].column) << i;
  }
}

} // namespace

namespace {

// The keyword list offered to applications: 240 words, not the scanner's whole list.
TEST(ORACLEKeywords, ResourceListsTheProvidersWords)
{
  TvxOracleSyntaxProvider provider;
  const QStringList words = provider.GetKeywords();
  EXPECT_EQ(words.size(), 240);
  EXPECT_EQ(words.value(0), QStringLiteral("avg"));
  // The last word of the 240. value() returns an empty string for an index out of range, so a
  // shorter list fails here without crashing.
  EXPECT_EQ(words.value(239), QStringLiteral("siblings"));
  EXPECT_TRUE(words.contains(QStringLiteral("sequental")));
  for (const char* absent : {"search", "connect_by_root", "listagg", "localtimestamp"})
    EXPECT_FALSE(words.contains(QLatin1String(absent))) << absent;
}

} // namespace
