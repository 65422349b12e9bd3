/*
 * Checks the Netezza grammar on short hand-written texts, both those it must take and those it
 * must refuse. One parameterised suite hands each text, with its entry and expected verdict, to
 * the comparison of the generated parser with the oracle. A second one scans and decides a text
 * that must fail, then compares the token and position of the resulting error. A plain test first
 * ties the grammar object to the parser's compiled-in counts.
 */
#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "core/parse/EvxSQLError.h"
#include "dialects/netezza/NetezzaGrammar.h"
#include "dialects/netezza/NetezzaScanner.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

using dialect_test::ErrorCase;
using dialect_test::ParseCase;
using dialect_test::RunOptions;
using dialect_test::Start;

// The parser's constants were fixed when it was generated, while the counts come from the grammar
// object, so a grammar changed without its parser shows up here.
TEST(NetezzaGrammar, IrAndGeneratedParserAgreeOnTheNumbering)
{
  TvxGrammar& g = GrammarOf<NetezzaParser>();
  EXPECT_EQ(int(g.Productions().size()), NetezzaParser::ProductionCount);
  EXPECT_EQ(g.OptCount(), NetezzaParser::OptCount);
  EXPECT_EQ(g.IterCount(), NetezzaParser::IterCount);
  EXPECT_EQ(g.AltCount(), NetezzaParser::AltCount);
  EXPECT_EQ(g.Production(g.Entry(TvxParseEntry::Select)).Name, "selectStatement");
}

class NetezzaCases : public dialect_test::ParserTest, public ::testing::WithParamInterface<ParseCase> {};

// The generated decision phase (every optimisation on, and strict) against the
// literal oracle: success, the replayed way and the error token.
TEST_P(NetezzaCases, GeneratedAgreesWithTheOracle)
{
  const ParseCase& c = GetParam();
  RunOptions o;
  o.Entry = c.entry;
  o.LeftOperandRequired = c.leftOperandRequired;
  dialect_test::ExpectAgreement<NetezzaScanner, NetezzaParser>(c.text, o, c.ok);
}

// Entries for cases that parse something other than what ParseCase starts with by default. The
// entry can decide the verdict: a LIMIT that ends a whole statement is refused when the text is
// read through kSub.
const Start kObject = TvxParseEntry::ObjectName;
const Start kExpression = TvxParseEntry::Expression;
const Start kSub = TvxParseEntry::SubDader;

// Several cases come in pairs around one rule. LIMIT before OFFSET passes and the reverse fails;
// db..emp may leave one name part empty, but db...emp may not leave two.
INSTANTIATE_TEST_SUITE_P(
    Statements, NetezzaCases,
    ::testing::Values(
        ParseCase{"LimitOffset", "SELECT a FROM emp ORDER BY a LIMIT 10 OFFSET 5;", true},
        ParseCase{"OffsetFirst", "SELECT a FROM emp OFFSET 5 LIMIT 10", false},
        ParseCase{"NoLimitInSubQuery", "SELECT a FROM emp LIMIT 1", false, kSub},
        ParseCase{"NoLimitInDerivedTable", "SELECT * FROM (SELECT a FROM emp LIMIT 1) x", false},
        ParseCase{"SetOperators",
                  "SELECT a FROM t MINUS ALL SELECT a FROM u EXCEPT SELECT 1 INTERSECT SELECT 2", true},
        ParseCase{"AliasNeedsAs", "SELECT a b FROM t", false},
        ParseCase{"EmptyParts", "SELECT db..emp.a, .emp.b, db.s.emp.c FROM db..emp, .x, a.b.c.d", true},
        ParseCase{"EmptyPartObject", "db..emp", true, kObject},
        ParseCase{"ThreeDots", "db...emp", false, kObject},
        ParseCase{"EmptyPartColumn", "db..emp.a + .t.b", true, kExpression},
        ParseCase{"PlainStringsOnly", "SELECT N'x' FROM t", false},
        ParseCase{"UnusedKeyword", "SELECT NVL(a, 0) FROM t", false},
        ParseCase{"WithAndNulls", "WITH c AS (SELECT 1) SELECT * FROM c ORDER BY 1 NULLS FIRST LIMIT 1",
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

class NetezzaErrors : public dialect_test::ParserTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(NetezzaErrors, NameTheFirstTokenNoWayTakes)
{
  const ErrorCase& c = GetParam();
  auto scanner = TvxBaseScanner::Create<NetezzaScanner>();
  scanner->Init(c.text);
  NetezzaParser parser(scanner.get());
  // An error is asked for only after a failed decision. ASSERT ends the case if the text is
  // accepted, so the token and position below belong to a refusal.
  ASSERT_FALSE(parser.Decide(TvxParseEntry::Select));
  const EvxSQLError e =
      parser.ParseError(QStringLiteral("Invalid SELECT statement."), ekInvalidSelectStatement);
  EXPECT_EQ(e.ErrorToken(), c.token);
  EXPECT_EQ(e.ErrorPos(), c.pos);
}

// The first number of a position is the zero-based offset of the token and the second is one more.
// In the first case LIMIT begins after 27 characters, giving 27 and 28. For N'abc' the error is at
// 8, on the string and not on the N at 7, because N alone is read as a name.
INSTANTIATE_TEST_SUITE_P(
    Netezza, NetezzaErrors,
    ::testing::Values(
        ErrorCase{"OffsetThenLimit", "SELECT a FROM emp OFFSET 5 LIMIT 10", "LIMIT", {27, 28, 1}},
        ErrorCase{"LimitAll", "SELECT a FROM emp LIMIT ALL", "ALL", {24, 25, 1}},
        ErrorCase{"LimitNegative", "SELECT a FROM emp LIMIT -1", "-", {24, 25, 1}},
        ErrorCase{"LimitReal", "SELECT a FROM emp LIMIT 1.5", "1.5", {24, 25, 1}},
        ErrorCase{"SecondLimit", "SELECT a FROM emp LIMIT 1 LIMIT 2", "LIMIT", {26, 27, 1}},
        ErrorCase{"LimitInDerived", "SELECT * FROM (SELECT a FROM emp LIMIT 1) x", "LIMIT", {33, 34, 1}},
        ErrorCase{"AliasWithoutAs", "SELECT a b FROM emp", "b", {9, 10, 1}},
        ErrorCase{"ThirdDot", "SELECT * FROM db...emp", ".", {18, 19, 1}},
        ErrorCase{"NationalString", "SELECT N'abc' FROM emp", "'abc'", {8, 9, 1}},
        ErrorCase{"Version", "SELECT version FROM emp", "version", {7, 8, 1}},
        ErrorCase{"Nvl", "SELECT NVL(a, 0) FROM emp", "NVL", {7, 8, 1}},
        // Keywords of the server's that no rule of this grammar names.
        ErrorCase{"ILike", "SELECT a FROM emp WHERE a ILIKE 'x'", "ILIKE", {26, 27, 1}},
        ErrorCase{"NotNull", "SELECT a FROM emp WHERE a NOTNULL", "NOTNULL", {26, 27, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
