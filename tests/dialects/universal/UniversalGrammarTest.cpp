/*
 * Pins the universal grammar from three sides: the text report on its productions, the in-memory
 * grammar and the numbers compiled into the generated parser. The first two tests compare fixed
 * counts, names and positions, so a change to the grammar has to be repeated in their literals.
 * The parameterized suites then run short statements: one checks that the generated decision phase
 * and the oracle agree and give the expected verdict, the other checks the token, position and
 * message of a failed parse. Each case builds its input from its own table entry, so no state
 * passes from one case to the next.
 */
#include "VxTestSupport.h"

#include "UniversalParse.h"
#include "dialects/universal/UNIVERSALGrammar.h"
#include "dialects/universal/UNIVERSALScanner.h"
#include "tests/support/oracle/TvxGrammar.h"
#include "VxTestPaths.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::universal_test;

namespace {

// Reads the report anew on each call. A file that can't be opened gives an empty string, the same
// as an empty file, so the caller has to check for emptiness before searching it.
QString Report()
{
  QFile f(QStringLiteral(VX_UNIVERSAL_REPORT));
  // The file is opened without the Text flag, so line ends arrive unchanged. The searches below
  // expect a bare line feed: with CRLF, "Productions: 53\n" would not be found.
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(UniversalGrammar, ReportShowsTheConstructsAndTheProductionOrder)
{
  const QString report = Report();
  // Stops here when there is no report; otherwise each search below would fail for the same reason
  // and hide it.
  ASSERT_FALSE(report.isEmpty());
  EXPECT_TRUE(report.contains("Productions: 53\n"));
  // The next test asserts the same last numbers, 52, 15 and 50, against the grammar object and the
  // parser's constants, so the literals in both tests change together.
  EXPECT_TRUE(report.contains("Constructs: Opt1-Opt52, Iter1-Iter15, Alt1-Alt50\n"));
  // Position is what counts here: the name at index i must be listed as production i + 1. A
  // production inserted in the middle moves each later name by one, and then the loop bound and
  // the count above change too.
  const char* order[] = {"UNIVERSAL",
                         "selectStatement",
                         "daderExpression",
                         "orderByClause",
                         "subSelectStatement",
                         "orderByItem",
                         "expression",
                         "subDaderExpression",
                         "daderSpecification",
                         "selectClause",
                         "fromClause",
                         "expressionLogical",
                         "groupByList",
                         "selectList",
                         "selectItem",
                         "aliasExpression",
                         "dbObject",
                         "tableSource",
                         "subTableSource",
                         "joinedTable",
                         "aliasObject",
                         "functionParametersList",
                         "identifier",
                         "stringLiteral",
                         "expressionsList",
                         "expressionAnd",
                         "expressionNot",
                         "expressionLogicalTerm",
                         "comparisonOperator",
                         "expressionCompWithSet",
                         "expressionAdd",
                         "expressionFactor",
                         "expressionUnary",
                         "expressionTerm",
                         "constant",
                         "dbColumn",
                         "SQLFunction",
                         "SubstringFunction",
                         "caseFunction",
                         "castFunction",
                         "odbcDateTime",
                         "odbcGuid",
                         "odbcStoredProcCall",
                         "odbcFunCall",
                         "nonSecondDatetimeField",
                         "SQLTypeUser",
                         "qualifiedName",
                         "SQLType",
                         "startField",
                         "endField",
                         "singleDatetimeField",
                         "builtInFunctionName",
                         "keywordAsIdentifier"};
  // The number is right-aligned to 3 columns and the name padded on the right to 24, so index 0
  // searches for a line feed, "  1 UNIVERSAL", 15 spaces of padding and one more space. The
  // leading line feed ties the match to the start of a line, and the padding keeps expression from
  // matching the row of expressionLogical.
  for (int i = 0; i < 53; ++i)
    EXPECT_TRUE(report.contains(QStringLiteral("\n%1 %2 ").arg(i + 1, 3).arg(QLatin1String(order[i]), -24)))
        << order[i];
  // The empty left operand of a criterion is guarded by exactly 14 kinds.
  EXPECT_TRUE(report.contains(
      "branch 0: 14 kinds {BETWEEN IN IS LIKE NOT '=' '<>' '!=' '<=' '!>' '<' '>=' '!<' '>'}"));
  // [ALL] after UNION is skipped only before ( or SELECT, [OUTER] only before JOIN.
  EXPECT_TRUE(report.contains("Opt4  daderExpression  [ ALL ]\n    body FIRST: 1 kinds {ALL}\n"
                              "    skip: checked by FIRST(rest) = 2 kinds {SELECT '('}"));
  // The searched text runs over three report lines, so their line breaks and indents must match
  // exactly, as must the number 21 and the owning production.
  EXPECT_TRUE(report.contains("Opt21  joinedTable  [ OUTER ]\n    body FIRST: 1 kinds {OUTER}\n"
                              "    skip: checked by FIRST(rest) = 1 kinds {JOIN}"));
}

TEST(UniversalGrammar, IrAndGeneratedParserAgreeOnTheNumbering)
{
  // The grammar is obtained through the parser type, so the object and the constants compared
  // below belong to the same dialect.
  TvxGrammar& g = GrammarOf<UNIVERSALParser>();
  EXPECT_EQ(int(g.Productions().size()), UNIVERSALParser::ProductionCount);
  EXPECT_EQ(g.OptCount(), 52);
  EXPECT_EQ(g.IterCount(), 15);
  EXPECT_EQ(g.AltCount(), 50);
  EXPECT_EQ(UNIVERSALParser::OptCount, 52);
  EXPECT_EQ(UNIVERSALParser::IterCount, 15);
  EXPECT_EQ(UNIVERSALParser::AltCount, 50);
  // A source entry starts at the production for a single source, not at the one for joins. That is
  // why the case OneSourceOnly below expects "a JOIN b ON 1 = 1" to fail from this entry.
  EXPECT_EQ(g.Production(g.Entry(TvxParseEntry::FromSource)).Name, "subTableSource");
}

using dialect_test::ParseCase;

class UniversalCases : public UniversalTest, public ::testing::WithParamInterface<ParseCase> {};

// The generated decision phase (every optimisation on, and strict) against
// the literal oracle: success, the replayed way and the error token; the
// replay walks the same tree the oracle's does.
TEST_P(UniversalCases, GeneratedAgreesWithTheOracle)
{
  const ParseCase& c = GetParam();
  // Only the entry and the left-operand rule come from the case; the other options keep their
  // defaults.
  RunOptions o;
  o.Entry = c.entry;
  o.LeftOperandRequired = c.leftOperandRequired;
  dialect_test::ExpectAgreement<UNIVERSALScanner, UNIVERSALParser>(c.text, o, c.ok);
}

// Short names for the entries used in the table below. Start also takes std::nullopt, which is a
// start of its own and not a missing value: "SELECT 1;;" fails with the default entry and passes
// with std::nullopt.
const Start kObject = TvxParseEntry::ObjectName;
const Start kExpression = TvxParseEntry::Expression;
const Start kLogical = TvxParseEntry::LogicalExpression;
const Start kSource = TvxParseEntry::FromSource;
const Start kIdent = TvxParseEntry::Identifier;
const Start kItem = TvxParseEntry::SelectItem;

// Each case gives a name, a text, the expected verdict and, where the defaults don't fit, the
// entry and whether a left operand is required. Several cases work as pairs that differ in one
// thing: "> 5" fails as a logical expression but passes once the last field is false, and a
// condition is accepted as the first parameter of a function but not as a later one. The name
// becomes the test's suffix, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Statements, UniversalCases,
    ::testing::Values(
        ParseCase{"SelectAlone", "SELECT", true}, ParseCase{"EmptyFrom", "SELECT a FROM", true},
        ParseCase{"ReservedName", "SELECT name FROM t", false},
        ParseCase{"QuotedName", "SELECT [name] FROM t", true}, ParseCase{"Semicolon", "SELECT 1;", true},
        ParseCase{"TwoSemicolons", "SELECT 1;;", false},
        ParseCase{"StartTakesTwoSemicolons", "SELECT 1;;", true, std::nullopt},
        ParseCase{"AliasEquals", "SELECT x = a + 1 FROM t", true},
        ParseCase{"StringAlias", "SELECT a AS 'b', c d", true},
        ParseCase{"AllTableColumns", "SELECT s.t.* FROM s.t", true},
        ParseCase{"SetOperations", "SELECT 1 UNION ALL SELECT 2 EXCEPT SELECT 3", true},
        ParseCase{"BracketedChain", "(SELECT 1) UNION SELECT 2", true},
        ParseCase{"CommaAndCross", "SELECT 1 FROM a, b CROSS JOIN c", true},
        ParseCase{"NestedJoins", "SELECT 1 FROM a JOIN b JOIN c ON c.x = b.x ON b.y = a.y", true},
        ParseCase{"OuterJoin", "SELECT 1 FROM a LEFT OUTER JOIN b ON 1 = 1", true},
        ParseCase{"BracketedJoinTakesNoAlias", "SELECT 1 FROM (a JOIN b ON 1 = 1) x", false},
        ParseCase{"DerivedTable", "SELECT 1 FROM (SELECT 1) x", true},
        ParseCase{"OneSourceOnly", "a JOIN b ON 1 = 1", false, kSource},
        ParseCase{"FunctionSource", "f(1, 2) AS x", true, kSource},
        ParseCase{"Precedence", "a + b * c - -d || e", true, kExpression},
        ParseCase{"AndOr", "x = 1 OR y = 2 AND NOT NOT z = 3", true, kLogical},
        ParseCase{"NegatedPredicates", "x NOT IN (1, 2) AND x NOT BETWEEN 1 AND 2", true, kLogical},
        ParseCase{"Aggregates", "SELECT COUNT(*), COUNT(DISTINCT a), MyFunc(DISTINCT a) FROM t", true},
        ParseCase{"ConditionFirstParameter", "SELECT IIF(a > 1, 2, 3) FROM t", true},
        ParseCase{"ConditionLaterParameter", "SELECT f(1, a > 1) FROM t", false},
        ParseCase{"Quantified", "a > ALL (SELECT b FROM t)", true, kLogical},
        ParseCase{"Case", "CASE WHEN a = 1 THEN 'x' ELSE 'y' END || CASE a WHEN 1 THEN 'x' END", true,
                  kExpression},
        ParseCase{"Casts",
                  "CAST(a AS VARCHAR(20)) + CAST(a AS NATIONAL CHARACTER VARYING(5)) + "
                  "CAST(a AS INTERVAL DAY(2) TO SECOND(3)) + CAST(a AS DECIMAL(10, 2)) + CAST(a AS s.mytype)",
                  true, kExpression},
        ParseCase{"OdbcEscapes",
                  "SELECT {d '2024-01-31'}, {t '12:00:00'}, {ts 'x'}, {guid 'g'}, {?= CALL p(1)}, {CALL p}, "
                  "{fn UCASE(a)}",
                  true},
        ParseCase{"OdbcUnknownLetter", "SELECT {x '1'}", false},
        ParseCase{"Parameters", "SELECT ?, ?1, :pname, :2, @p", true},
        ParseCase{"CurrentDate", "CURRENT_DATE + CURRENT_DATE()", true, kExpression},
        ParseCase{"IncompleteWhere", "SELECT a FROM x WHERE", false},
        ParseCase{"ObjectName", "a.b.c.d", true, kObject},
        ParseCase{"ObjectNameTooLong", "a.b.c.d.e", false, kObject},
        ParseCase{"SelectItem", "t.*", true, kItem}, ParseCase{"Identifier", "[a b]", true, kIdent},
        ParseCase{"CriterionNeedsLeftOperand", "> 5", false, kLogical},
        ParseCase{"TruthTestIsAColumn", "a = TRUE", true, kLogical},
        ParseCase{"CriterionGreater", "> 5", true, kLogical, false},
        ParseCase{"CriterionIsNotNull", "IS NOT NULL", true, kLogical, false},
        ParseCase{"CriterionNotLike", "NOT LIKE 'a%'", true, kLogical, false},
        ParseCase{"CriterionBetween", "BETWEEN 1 AND 2", true, kLogical, false},
        ParseCase{"CriterionIn", "IN (1, 2)", true, kLogical, false},
        ParseCase{"CriterionTruth", "= TRUE", true, kLogical, false},
        ParseCase{"DeepBrackets",
                  "SELECT ((((((((((((a + 1)))))))))))) FROM t WHERE ((((((((((b = 1))))))))))", true},
        ParseCase{"DeepFunctions", "SELECT f(g(h(k(m(n(p(q(r(s(1)))))))))) FROM t", true}),
    [](const auto& info) { return std::string(info.param.name); });

using dialect_test::ErrorCase;

class UniversalErrors : public UniversalTest, public ::testing::WithParamInterface<ErrorCase> {};

// Decides each text from the Select entry, then asks the same parser for its error.
TEST_P(UniversalErrors, NameTheTokenAfterTheFurthestReach)
{
  const ErrorCase& c = GetParam();
  auto scanner = TvxBaseScanner::Create<UNIVERSALScanner>();
  scanner->Init(c.text);
  UNIVERSALParser parser(scanner.get());
  // An ASSERT, because the error read next only has meaning after a failed decision.
  ASSERT_FALSE(parser.Decide(TvxParseEntry::Select));
  const EvxSQLError e =
      parser.ParseError(QStringLiteral("Invalid SELECT statement."), ekInvalidSelectStatement);
  // At the end of the text there is no token to quote, so the expected name is the literal EOF.
  EXPECT_EQ(e.ErrorToken(), c.token);
  EXPECT_EQ(e.ErrorPos(), c.pos);
  EXPECT_EQ(e.Message(),
            QStringLiteral("Invalid SELECT statement.\r\n Unexpected token \"%1\" at line %2, pos %3")
                .arg(c.token)
                .arg(c.pos.Line)
                .arg(c.pos.Column));
}

INSTANTIATE_TEST_SUITE_P(
    Universal, UniversalErrors,
    ::testing::Values(ErrorCase{"IncompleteWhere", "SELECT a FROM x WHERE", "EOF", {21, 22, 1}},
                      ErrorCase{
                          "AfterBlockComment", "SELECT a\r\n/* one\r\ntwo */ FROM x y z", "z", {34, 17, 3}},
                      ErrorCase{"AfterMultiLineString", "SELECT 'a\r\nb' c\r\n  d", "d", {19, 3, 3}},
                      ErrorCase{"ReservedName", "SELECT name FROM t", "name", {7, 8, 1}},
                      ErrorCase{"UnterminatedString", "SELECT a FROM t WHERE b = 'x", "'x", {26, 27, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
