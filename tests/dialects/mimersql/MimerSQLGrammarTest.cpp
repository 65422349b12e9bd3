/*
 * Checks the Mimer SQL grammar on short texts: which ones the parser accepts, and which token it
 * blames for those it rejects. Accepted and rejected texts run through an agreement check between
 * the generated parser and the oracle, starting from the entry point each case names. The error
 * tests drive the scanner and parser directly, since they need the error object after a failed
 * decision.
 */
#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "core/parse/EvxSQLError.h"
#include "dialects/mimersql/MimerSQLGrammar.h"
#include "dialects/mimersql/MimerSQLScanner.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

using dialect_test::ErrorCase;
using dialect_test::ParseCase;
using dialect_test::RunOptions;
using dialect_test::Start;

TEST(MimerSQLGrammar, IrAndGeneratedParserAgreeOnTheNumbering)
{
  // The generated parser has its counts compiled in, while the grammar object counts its own
  // productions, options, iterations and alternatives. Differing counts would mean that a number
  // no longer denotes the same place in both.
  TvxGrammar& g = GrammarOf<MimerSQLParser>();
  EXPECT_EQ(int(g.Productions().size()), MimerSQLParser::ProductionCount);
  EXPECT_EQ(g.OptCount(), MimerSQLParser::OptCount);
  EXPECT_EQ(g.IterCount(), MimerSQLParser::IterCount);
  EXPECT_EQ(g.AltCount(), MimerSQLParser::AltCount);
  EXPECT_EQ(g.Production(g.Entry(TvxParseEntry::Expression)).Name, "expression");
  EXPECT_EQ(g.Production(g.Entry(TvxParseEntry::LogicalExpression)).Name, "expressionLogical");
}

class MimerSQLCases : public dialect_test::ParserTest, public ::testing::WithParamInterface<ParseCase> {};

// The generated decision phase (every optimisation on, and strict) against the
// literal oracle: success, the replayed way and the error token.
TEST_P(MimerSQLCases, GeneratedAgreesWithTheOracle)
{
  const ParseCase& c = GetParam();
  // The options are taken from the case, so a fragment such as "> 5" can be parsed as a criterion
  // whose left operand is missing.
  RunOptions o;
  o.Entry = c.entry;
  o.LeftOperandRequired = c.leftOperandRequired;
  dialect_test::ExpectAgreement<MimerSQLScanner, MimerSQLParser>(c.text, o, c.ok);
}

const Start kExpression = TvxParseEntry::Expression;
const Start kLogical = TvxParseEntry::LogicalExpression;
const Start kSub = TvxParseEntry::SubDader;

// The fields are name, text, whether it must parse, entry point, and whether a left operand is
// required; the last two may be left out. Several cases turn on brackets, since an opening one may
// start a value or a condition: (a + 1) * 2 = ((b)) is settled only by what follows. The name
// becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Statements, MimerSQLCases,
    ::testing::Values(
        ParseCase{"UnionForms", "SELECT a FROM t UNION DISTINCT SELECT b FROM u UNION ALL (SELECT c FROM v)",
                  true},
        ParseCase{"NoExcept", "SELECT a FROM t EXCEPT SELECT a FROM u", false},
        ParseCase{"NoWith", "WITH c AS (SELECT 1) SELECT 1", false},
        ParseCase{"NoNullOrdering", "SELECT a FROM t ORDER BY a NULLS FIRST", false},
        ParseCase{"SubQueryOrdering", "SELECT a FROM t ORDER BY a DESC", true, kSub},
        ParseCase{"BareTableFunction", "SELECT 1 FROM f(1) x, s.g() AS y, t z, (SELECT 1) d (c)", true},
        ParseCase{"NoTableWrapper", "SELECT 1 FROM TABLE(f(1))", false},
        ParseCase{"BracketedConditions", "(a = 1 OR (b = 2)) AND NOT c = 3", true, kLogical},
        ParseCase{"BracketedValueCompared", "(a + 1) * 2 = ((b))", true, kLogical},
        ParseCase{"BareValueIsNoCondition", "flag", false, kLogical},
        ParseCase{"ComparisonIsNoValue", "a = 1", false, kExpression},
        ParseCase{"ConditionIsNoSelectItem", "SELECT (a = 1) FROM t", false},
        ParseCase{"ConditionIsNoArgument", "SELECT f(a = 1) FROM t", false},
        ParseCase{"SearchedCase", "SELECT CASE WHEN a > 1 AND b IS NULL THEN 1 ELSE 0 END FROM t", true},
        ParseCase{"NoOverlaps", "(a, b) OVERLAPS (c, d)", false, kLogical},
        ParseCase{"RefIsAName", "CAST(x AS REF) || CAST(y AS ROW(a INT))", true, kExpression},
        ParseCase{"NoRefType", "CAST(x AS REF(t))", false, kExpression},
        ParseCase{"CriterionGreater", "> 5", true, kLogical, false},
        ParseCase{"CriterionTruth", "= TRUE", true, kLogical, false},
        ParseCase{"Predicates",
                  "x NOT IN (1, 2) AND x NOT BETWEEN 1 AND 2 AND x LIKE 'a' ESCAPE '!' AND y IS NOT NULL "
                  "AND x = ANY (SELECT a FROM t) AND EXISTS (SELECT 1)",
                  true, kLogical},
        ParseCase{"DeepBrackets", "SELECT ((((((a + 1)))))) FROM t WHERE ((((((b = 1))))))", true}),
    [](const auto& info) { return std::string(info.param.name); });

// A case holds the expected token text as written and its position as offset from 0, then column
// and line from 1. In "SELECT a FROM t\nEXCEPT ..." the line break is character 15, so EXCEPT has
// {16, 1, 2}.
class MimerSQLErrors : public dialect_test::ParserTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(MimerSQLErrors, NameTheFirstTokenNoWayTakes)
{
  const ErrorCase& c = GetParam();
  // Declared before the parser, which gets only a raw pointer to it, so the scanner is destroyed
  // last.
  auto scanner = TvxBaseScanner::Create<MimerSQLScanner>();
  scanner->Init(c.text);
  MimerSQLParser parser(scanner.get());
  // Stops the test if the text is accepted, because there would be no failed decision for
  // ParseError to describe.
  ASSERT_FALSE(parser.Decide(TvxParseEntry::Select));
  const EvxSQLError e =
      parser.ParseError(QStringLiteral("Invalid SELECT statement."), ekInvalidSelectStatement);
  // The blamed token is the first that no way can take, not the word that makes the text foreign:
  // (a, b) OVERLAPS already fails at the comma, offset 24. When the text merely ends too soon, as
  // after WHERE flag, the token is EOF, placed just past the last character.
  EXPECT_EQ(e.ErrorToken(), c.token);
  EXPECT_EQ(e.ErrorPos(), c.pos);
}

// What only SQL:2003 knows fails at its first token.
INSTANTIATE_TEST_SUITE_P(
    MimerSQL, MimerSQLErrors,
    ::testing::Values(ErrorCase{"With", "WITH c AS (SELECT 1) SELECT * FROM c", "WITH", {0, 1, 1}},
                      ErrorCase{"Except", "SELECT a FROM t\nEXCEPT SELECT a FROM u", "EXCEPT", {16, 1, 2}},
                      ErrorCase{
                          "Intersect", "SELECT a FROM t INTERSECT SELECT a FROM u", "INTERSECT", {16, 17, 1}},
                      ErrorCase{"Nulls", "SELECT a FROM t ORDER BY a NULLS FIRST", "NULLS", {27, 28, 1}},
                      ErrorCase{"Table", "SELECT * FROM TABLE(f(1))", "TABLE", {14, 15, 1}},
                      ErrorCase{"Overlaps", "SELECT a FROM t WHERE (a, b) OVERLAPS (c, d)", ",", {24, 25, 1}},
                      ErrorCase{"Ref", "SELECT CAST(x AS REF(t)) FROM t", "(", {20, 21, 1}},
                      ErrorCase{"BareCondition", "SELECT a FROM t WHERE flag", "EOF", {26, 27, 1}},
                      ErrorCase{"ComparisonItem", "SELECT a > 1 FROM t", ">", {9, 10, 1}},
                      ErrorCase{"OwnKeyword", "SELECT loop FROM t", "loop", {7, 8, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
