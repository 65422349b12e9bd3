/*
 * Checks the SQL:2003 grammar through its generated parser. Accepted and rejected texts are run
 * from a chosen entry of the grammar and compared with the literal oracle; rejected statements are
 * also checked for the token and position their error names. Two further tests compare the
 * parser's constants with the grammar object and bound the work spent on nested brackets. The
 * cases are tables of parameters, so a new one is a new row with a name of its own.
 */
#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "core/parse/EvxSQLError.h"
#include "dialects/sql2003/SQL2003Grammar.h"
#include "dialects/sql2003/SQL2003Scanner.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

using dialect_test::ErrorCase;
using dialect_test::ParseCase;
using dialect_test::RunOptions;
using dialect_test::Start;

// Compares the number of productions, options, repetitions and alternatives in the grammar object
// with the constants compiled into the parser. If one side changes without the other, a count
// differs here.
TEST(SQL2003Grammar, IrAndGeneratedParserAgreeOnTheNumbering)
{
  TvxGrammar& g = GrammarOf<SQL2003Parser>();
  EXPECT_EQ(int(g.Productions().size()), SQL2003Parser::ProductionCount);
  EXPECT_EQ(g.OptCount(), SQL2003Parser::OptCount);
  EXPECT_EQ(g.IterCount(), SQL2003Parser::IterCount);
  EXPECT_EQ(g.AltCount(), SQL2003Parser::AltCount);
  // Entries are looked up by the enum and checked by production name, so an entry that moved to
  // another production shows even when all counts still match.
  EXPECT_EQ(g.Production(g.Entry(TvxParseEntry::FromSource)).Name, "subTableSource");
  EXPECT_EQ(g.Production(g.Entry(TvxParseEntry::LogicalExpression)).Name, "expressionLogical");
}

// ParserTest is the fixture and WithParamInterface adds the parameter, which is why this does not
// derive from TestWithParam.
class SQL2003Cases : public dialect_test::ParserTest, public ::testing::WithParamInterface<ParseCase> {};

// The generated decision phase (every optimisation on, and strict) against the
// literal oracle: success, the replayed way and the error token.
TEST_P(SQL2003Cases, GeneratedAgreesWithTheOracle)
{
  // The row decides where parsing starts and whether a comparison may lack its left operand.
  // CriterionGreater passes false as its last value, so "> 5" parses; CriterionNeedsLeftOperand
  // has the same text and entry without that value and must fail.
  const ParseCase& c = GetParam();
  RunOptions o;
  o.Entry = c.entry;
  o.LeftOperandRequired = c.leftOperandRequired;
  dialect_test::ExpectAgreement<SQL2003Scanner, SQL2003Parser>(c.text, o, c.ok);
}

// Short names for the entries used in the rows below. A row may also give std::nullopt, as
// StartTakesTwoSemicolons does: "SELECT 1;;" is accepted there but rejected from the default
// entry.
const Start kObject = TvxParseEntry::ObjectName;
const Start kExpression = TvxParseEntry::Expression;
const Start kLogical = TvxParseEntry::LogicalExpression;
const Start kSub = TvxParseEntry::SubDader;

// Each row gives a name, the text, whether it parses, and optionally the entry and the left
// operand rule. Many rows come in pairs around a limit: an object name may have four parts but not
// five, and two JOINs with two ONs parse while the same JOINs with one ON do not. The name becomes
// part of the test's name through the lambda at the end, so it must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Statements, SQL2003Cases,
    ::testing::Values(
        ParseCase{"EmptyLists", "SELECT FROM t", true}, ParseCase{"NoFrom", "SELECT a", true},
        ParseCase{"TwoSemicolons", "SELECT 1;;", false},
        ParseCase{"StartTakesTwoSemicolons", "SELECT 1;;", true, std::nullopt},
        ParseCase{"NoSemicolonInASubQuery", "SELECT 1;", false, kSub},
        ParseCase{"NoWithInASubQuery", "WITH c AS (SELECT 1) SELECT 1", false, kSub},
        ParseCase{"With", "WITH c (x, 'y') AS (SELECT a FROM t), d AS (SELECT 1) SELECT x FROM c", true},
        ParseCase{"WithInBrackets", "SELECT 1 FROM (WITH c AS (SELECT 1) SELECT 1)", false},
        ParseCase{"OrderInBracketedMember", "(SELECT a FROM t ORDER BY a) UNION SELECT b FROM u", false},
        ParseCase{"NullOrdering", "SELECT a FROM t ORDER BY a ASC NULLS FIRST, b DESC NULLS LAST", true},
        ParseCase{"NestedJoins", "SELECT 1 FROM a JOIN b JOIN c ON x = 1 ON y = 1", true},
        ParseCase{"JoinWithoutOn", "SELECT 1 FROM a JOIN b JOIN c ON x = 1", false},
        ParseCase{"TableFunctions", "SELECT 1 FROM TABLE(f()) x, TABLE(s.g(1)) AS y, (SELECT 1) (c1)", true},
        ParseCase{"BareFunctionSource", "SELECT 1 FROM f(1)", false},
        ParseCase{"FourPartObject", "a.b.c.d", true, kObject},
        ParseCase{"FivePartObject", "a.b.c.d.e", false, kObject},
        ParseCase{"SixPartColumn", "a.b.c.d.e.f", false, kExpression},
        ParseCase{"KeywordNames", "SELECT count, k, m, g, t.d, ts, guid, fn, call FROM t", true},
        ParseCase{"OtherKeywordIsNoName", "SELECT value FROM t", true},
        ParseCase{"WordIsNoName", "SELECT first FROM t", false},
        ParseCase{"ChainedComparison", "a = b = c", false, kLogical},
        ParseCase{"ConditionAsValue", "SELECT (a = 1 OR b > 2) FROM t", true},
        ParseCase{"Overlaps", "(a, b) OVERLAPS (c, d) AND x = 1", true, kLogical},
        ParseCase{"PairAlone", "(a, b)", false, kLogical},
        ParseCase{"Predicates",
                  "x NOT IN (1, 2) AND x NOT BETWEEN 1 AND 2 AND NOT x LIKE 'a' ESCAPE '!' AND y IS NOT NULL "
                  "AND x = ANY (SELECT a FROM t) AND EXISTS (SELECT 1)",
                  true, kLogical},
        ParseCase{"NoBangLess", "a !< b", false, kLogical},
        ParseCase{
            "Constants",
            "SELECT NULL, 1.5, DATE 'x', TIME 'x', TIMESTAMP 'x', INTERVAL +'1' YEAR(2), TRUE, FALSE, "
            "UNKNOWN, CURRENT_DEFAULT_TRANSFORM_GROUP, CURRENT_PATH, CURRENT_ROLE, "
            "CURRENT_TRANSFORM_GROUP_FOR_TYPE a.b, CURRENT_USER, SESSION_USER, SYSTEM_USER, USER, VALUE, "
            "CURRENT_TIMESTAMP, CURRENT_DATE, CURRENT_TIME, LOCALTIMESTAMP",
            true},
        ParseCase{"LocalTimeNeedsBrackets", "LOCALTIME", false, kExpression},
        ParseCase{"CurrentDateTakesNone", "CURRENT_DATE()", false, kExpression},
        ParseCase{"Escapes",
                  "SELECT {d 'x'}, {t 'x'}, {ts 'x'}, {guid 'x'}, {?= call p(1)}, {call p}, {fn f(1)}", true},
        ParseCase{"EscapeTakesPlainStrings", "{ts N'x'}", false, kExpression},
        ParseCase{"CallTakesOneName", "{call s.p}", false, kExpression},
        ParseCase{"Types",
                  "CAST(a AS CHAR(1) CHARACTER SET s COLLATE c) || CAST(a AS NCHAR LARGE OBJECT(2 K)) || "
                  "CAST(a AS ROW(x INT, y REF(s.t) SCOPE s.t)) || CAST(a AS INTERVAL SECOND(6 . 2)) || "
                  "CAST(a AS TIME(1) WITHOUT TIME ZONE) || CAST(a AS BOOLEAN) || CAST(a AS s.t)",
                  true, kExpression},
        ParseCase{"VarcharNeedsLength", "CAST(a AS VARCHAR)", false, kExpression},
        ParseCase{"DoubleNeedsPrecision", "CAST(a AS DOUBLE)", false, kExpression},
        ParseCase{"RangeHasNoFraction", "CAST(a AS INTERVAL DAY TO SECOND(6 . 2))", false, kExpression},
        ParseCase{"CriterionGreater", "> 5", true, kLogical, false},
        ParseCase{"CriterionTruth", "= TRUE", true, kLogical, false},
        ParseCase{"CriterionNeedsLeftOperand", "> 5", false, kLogical},
        ParseCase{"DeepBrackets", "SELECT ((((((a + 1)))))) FROM t WHERE ((((((b = 1))))))", true},
        ParseCase{"DeepSubQueries",
                  "SELECT a FROM t WHERE a IN (SELECT b FROM u WHERE b IN (SELECT c FROM v WHERE c IN "
                  "(SELECT d FROM w WHERE d IN (SELECT e FROM x WHERE (e, e) OVERLAPS (1, 2)))))",
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

// A bracket opens three readings (a value, a predicate over it, a period of
// OVERLAPS) that meet again at its close: the general scheme, without the
// deterministic walk, must decide each bracket once, not once per reading.
TEST(SQL2003Grammar, NestedBracketsCostLinearWorkInTheGeneralScheme)
{
  // Builds a statement with equally deep brackets around a value and a condition and returns the
  // work of deciding it. Depth 2 gives SELECT ((a + 1)) FROM t WHERE ((b = 1)).
  const auto work = [](int depth) {
    const QString open(depth, QLatin1Char('('));
    const QString close(depth, QLatin1Char(')'));
    RunOptions o;
    o.Fast = false;
    const dialect_test::Outcome out = dialect_test::RunGenerated<SQL2003Scanner, SQL2003Parser>(
        "SELECT " + open + "a + 1" + close + " FROM t WHERE " + open + "b = 1" + close, o);
    // An ASSERT cannot stand here, because it returns without a value and this lambda returns a
    // number.
    EXPECT_TRUE(out.Ok) << depth;
    return out.Work;
  };
  const long long w20 = work(20);
  const long long w40 = work(40);
  // Doubling the depth about doubles linear work, and the factor 3 leaves some room. Quadratic
  // work would come near 4 times: with 1000 at depth 20 the limit is 3000, and 4000 would fail.
  EXPECT_LT(w40, 3 * w20) << w20 << " " << w40;
}

// The rows carry a statement that must fail, the expected error token and its position.
class SQL2003Errors : public dialect_test::ParserTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(SQL2003Errors, NameTheTokenAfterTheFurthestReach)
{
  const ErrorCase& c = GetParam();
  auto scanner = TvxBaseScanner::Create<SQL2003Scanner>();
  scanner->Init(c.text);
  SQL2003Parser parser(scanner.get());
  // The decision has to run and fail first, since the error is built from how far it got. ASSERT
  // ends the test if the text parses after all.
  ASSERT_FALSE(parser.Decide(TvxParseEntry::Select));
  const EvxSQLError e =
      parser.ParseError(QStringLiteral("Invalid SELECT statement."), ekInvalidSelectStatement);
  EXPECT_EQ(e.ErrorToken(), c.token);
  EXPECT_EQ(e.ErrorPos(), c.pos);
}

INSTANTIATE_TEST_SUITE_P(
    SQL2003, SQL2003Errors,
    ::testing::Values(
        ErrorCase{"SecondSemicolon", "SELECT a FROM t;;", ";", {16, 17, 1}},
        ErrorCase{"OrderInMember", "(SELECT a FROM t ORDER BY a) UNION SELECT 1", "ORDER", {17, 18, 1}},
        ErrorCase{"JoinWithoutOn", "SELECT 1 FROM a\nJOIN b JOIN c ON x = 1", "EOF", {38, 23, 2}},
        ErrorCase{"UnicodeWithoutQuote", "SELECT U&x FROM t", "U&", {7, 8, 1}},
        ErrorCase{"Fraction", "SELECT CAST(a AS INTERVAL SECOND(6.2))", "6.2", {33, 34, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
