/*
 * Checks the SQL-92 grammar at three levels: the report written for it, the numbering shared by
 * the grammar object and the generated parser, and the parser's verdict on single texts. The parse
 * cases run the generated parser against the oracle from a chosen entry, so fragments such as a
 * lone condition can be tested without a statement around them. The error cases drive scanner and
 * parser by hand: scan, let the decision fail, then ask for the error and compare its token and
 * position.
 */
#include "VxTestSupport.h"

#include "SQL92Parse.h"
#include "core/parse/EvxSQLError.h"
#include "VxTestPaths.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::sql92_test;

namespace {

// The report's path comes from the build through VX_SQL92_REPORT. A file that can't be opened
// gives an empty string, which the caller has to check.
QString Report()
{
  QFile f(QStringLiteral(VX_SQL92_REPORT));
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The 57 productions with their options, repetitions and groups of alternatives,
// as the grammar numbers them; the start production (Opt1) comes first.
TEST(SQL92Grammar, ReportShowsTheProductionsAndTheirConstructs)
{
  const QString report = Report();
  ASSERT_FALSE(report.isEmpty());
  EXPECT_TRUE(report.contains("Productions: 58\n"));
  // Each family is numbered in one run over the whole grammar, so the last numbers are also the
  // totals: 52 options, 15 repetitions, 51 groups of alternatives. A new option in an early
  // production shifts the numbers of the later ones, in this table too.
  EXPECT_TRUE(report.contains("Constructs: Opt1-Opt52, Iter1-Iter15, Alt1-Alt51\n"));
  // The rows must keep the grammar's order, because a row's position is its production number; an
  // empty string stands for a production without constructs.
  const std::pair<const char*, const char*> productions[] = {
      {"SQL92", "Opt1"},
      {"selectStatement", "Opt2 Opt3"},
      {"daderExpression", "Opt4 Iter1 Alt1"},
      {"orderByClause", "Iter2"},
      {"subSelectStatement", "Opt5"},
      {"orderByItem", "Opt6 Alt2"},
      {"expression", ""},
      {"subDaderExpression", "Alt3"},
      {"daderSpecification", "Opt7 Opt8 Opt9 Opt10"},
      {"selectClause", "Alt4"},
      {"fromClause", "Opt11"},
      {"expressionLogical", "Iter3"},
      {"groupByList", "Iter4"},
      {"selectList", "Opt12 Iter5"},
      {"selectItem", "Opt13 Opt14 Alt5"},
      {"aliasExpression", "Alt6"},
      {"dbObject", "Opt15 Opt16 Opt17"},
      {"tableSource", "Iter6"},
      {"subTableSource", "Opt18 Opt19 Opt20 Alt7 Alt8"},
      {"joinedTable", "Opt21 Opt22 Iter7 Alt9 Alt10 Alt11 Alt12"},
      {"aliasObject", "Opt23"},
      {"functionParametersList", "Opt24 Iter8"},
      {"identifier", "Alt13"},
      {"stringLiteral", ""},
      {"expressionsList", "Iter9"},
      {"expressionAnd", "Iter10"},
      {"expressionNot", "Alt14"},
      {"expressionLogicalTerm", "Opt25 Opt26 Opt27 Opt28 Opt29 Alt15 Alt16 Alt17 Alt18 Alt19 Alt20"},
      {"comparisonOperator", "Alt21"},
      {"expressionCompWithSet", "Alt22"},
      {"expressionAdd", "Iter11 Alt23"},
      {"expressionFactor", "Iter12 Alt24"},
      {"expressionUnary", "Alt25 Alt26"},
      {"expressionTerm", "Opt30 Alt27 Alt28"},
      {"constant", "Alt29"},
      {"dbColumn", "Opt31 Opt32 Opt33 Opt34"},
      {"SQLFunction", "Opt35 Alt30 Alt31 Alt32"},
      {"caseFunction", "Opt36 Iter13 Iter14 Alt33"},
      {"castFunction", ""},
      {"numericValueFunction", ""},
      {"substringFunction", "Opt37"},
      {"odbcDateTime", "Alt34"},
      {"odbcGuid", ""},
      {"odbcStoredProcCall", "Opt38 Alt35"},
      {"odbcFunCall", ""},
      {"extractExpression", ""},
      {"extractField", "Alt36"},
      {"datetimeField", "Alt37"},
      {"timeZoneField", "Alt38"},
      {"nonSecondDatetimeField", "Alt39"},
      {"SQLTypeUser", ""},
      {"qualifiedName", "Iter15"},
      {"SQLType",
       "Opt39 Opt40 Opt41 Opt42 Opt43 Opt44 Opt45 Opt46 Opt47 Alt40 Alt41 Alt42 Alt43 Alt44 Alt45 Alt46 "
       "Alt47"},
      {"startField", "Opt48"},
      {"endField", "Opt49 Alt48"},
      {"singleDatetimeField", "Opt50 Opt51 Opt52 Alt49"},
      {"builtInFunctionName", "Alt50"},
      {"keywordAsIdentifier", "Alt51"}};
  int index = 0;
  for (const auto& [name, constructs] : productions) {
    ++index;
    // Rebuilds one report line: the number right-aligned to three places, the name padded to 24,
    // then the FIRST count and the optional nullable and memo marks. For the seventh row this
    // begins with "  7 expression". What follows on the line is captured; the dot doesn't match a
    // line break, so the capture can't run into the next production.
    const QRegularExpression line(QStringLiteral("\n%1 %2 FIRST +\\d+ (?: nullable )?(?: memo )? (.*)\n")
                                      .arg(index, 3)
                                      .arg(QLatin1String(name), -24));
    const QRegularExpressionMatch m = line.match(report);
    // captured(1) of a failed match is empty and would pass for a production without constructs,
    // so the match is asserted first.
    ASSERT_TRUE(m.hasMatch()) << name;
    EXPECT_EQ(m.captured(1).trimmed(), QLatin1String(constructs)) << name;
  }
  // The FIRST set of an expression; the empty left operand of a criterion is
  // guarded by the predicates' first kinds.
  EXPECT_TRUE(report.contains("\n  7 expression               FIRST  52 "));
  // The kinds that can begin a condition whose left operand is omitted, as in > 5, IN (1, 2) or
  // NOT LIKE 'a%' among the criterion cases below.
  EXPECT_TRUE(report.contains(
      "branch 0: 14 kinds {BETWEEN IN IS LIKE NOT '=' '<>' '!=' '<=' '!>' '<' '>=' '!<' '>'}"));
  // The next token decides the option: ALL enters the body, SELECT or '(' skips it, and the two
  // sets share no kind.
  EXPECT_TRUE(report.contains("Opt4  daderExpression  [ ALL ]\n    body FIRST: 1 kinds {ALL}\n"
                              "    skip: checked by FIRST(rest) = 2 kinds {SELECT '('}"));
  EXPECT_TRUE(report.contains("Opt23  aliasObject  [ AS ]\n    body FIRST: 1 kinds {AS}\n"
                              "    skip: checked by FIRST(rest) = 15 kinds"));
  // Nothing has to follow the statement, so there is no complete set of next kinds against which
  // skipping ORDER BY could be checked.
  EXPECT_TRUE(report.contains("Opt2  selectStatement  [ orderByClause ]\n    body FIRST: 1 kinds {ORDER}\n"
                              "    skip: not checked (the rest can be empty)"));
}

TEST(SQL92Grammar, IrAndGeneratedParserAgreeOnTheNumbering)
{
  TvxGrammar& g = GrammarOf<SQL92Parser>();
  EXPECT_EQ(int(g.Productions().size()), SQL92Parser::ProductionCount);
  EXPECT_EQ(g.OptCount(), SQL92Parser::OptCount);
  EXPECT_EQ(g.IterCount(), SQL92Parser::IterCount);
  EXPECT_EQ(g.AltCount(), SQL92Parser::AltCount);
  // A FROM source is one sub-source and not a join, which is why the case OneSourceOnly below
  // refuses a JOIN b ON 1 = 1.
  EXPECT_EQ(g.Production(g.Entry(TvxParseEntry::FromSource)).Name, "subTableSource");
  EXPECT_EQ(g.Production(g.Entry(TvxParseEntry::LogicalExpression)).Name, "expressionLogical");
}

using dialect_test::ParseCase;

// SQL92Test is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second ::testing::Test base.
class SQL92Cases : public SQL92Test, public ::testing::WithParamInterface<ParseCase> {};

// The generated decision phase (every optimisation on, and strict) against the
// literal oracle: success, the replayed way and the error token; the replay
// walks the same tree the oracle's does.
TEST_P(SQL92Cases, GeneratedAgreesWithTheOracle)
{
  const ParseCase& c = GetParam();
  RunOptions o;
  o.Entry = c.entry;
  // With false, a condition may begin at its operator: > 5 is refused by CriterionNeedsLeftOperand
  // and accepted by CriterionGreater, which differ only in this flag.
  o.LeftOperandRequired = c.leftOperandRequired;
  dialect_test::ExpectAgreement<SQL92Scanner, SQL92Parser>(c.text, o, c.ok);
}

// Entries for texts that are less than a whole statement. A case may also pass std::nullopt, which
// begins at the grammar's start production: SELECT 1;; is accepted there and refused at the
// default entry.
const Start kObject = TvxParseEntry::ObjectName;
const Start kExpression = TvxParseEntry::Expression;
const Start kLogical = TvxParseEntry::LogicalExpression;
const Start kSource = TvxParseEntry::FromSource;
const Start kItem = TvxParseEntry::SelectItem;
const Start kSub = TvxParseEntry::SubDader;

// A row holds the name, the text, whether it must parse, the entry and whether a left operand is
// required; the last two may be left out. Some cases fix a limit from both sides: an object name
// takes four parts and not five, while a column takes five. In NestedJoins the first ON closes the
// inner join of b and c, and the second joins a to the result. GoogleTest builds test names from
// the first field, so it must be unique here and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Statements, SQL92Cases,
    ::testing::Values(
        ParseCase{"EmptySelectList", "SELECT FROM t", true}, ParseCase{"EmptyFrom", "SELECT a FROM", true},
        ParseCase{"Semicolon", "SELECT a FROM t;", true}, ParseCase{"TwoSemicolons", "SELECT 1;;", false},
        ParseCase{"StartTakesTwoSemicolons", "SELECT 1;;", true, std::nullopt},
        ParseCase{"NoSemicolonInASubQuery", "SELECT 1;", false, kSub},
        ParseCase{"AliasEquals", "SELECT x = y FROM t", true},
        ParseCase{"AliasEqualsThenAs", "SELECT x = y AS z FROM t", false},
        ParseCase{"Aliases", "SELECT x AS y, x y, x 'y' FROM t", true},
        ParseCase{"AllTableColumns", "SELECT t.*, a.b.c.* FROM t", true},
        ParseCase{"FourPartObject", "a.b.c.d", true, kObject},
        ParseCase{"FivePartObject", "a.b.c.d.e", false, kObject},
        ParseCase{"FivePartColumn", "SELECT a.b.c.d.e FROM t", true},
        ParseCase{"JoinKinds", "SELECT 1 FROM a, b CROSS JOIN c LEFT OUTER JOIN d ON x = 1", true},
        ParseCase{"NestedJoins", "SELECT 1 FROM a JOIN b JOIN c ON x = 1 ON y = 1", true},
        ParseCase{"JoinWithoutOn", "SELECT 1 FROM a JOIN b", false},
        ParseCase{"BracketedJoin", "SELECT 1 FROM (a JOIN b ON x = 1)", true},
        ParseCase{"BracketedJoinTakesNoAlias", "SELECT 1 FROM (a JOIN b ON 1 = 1) x", false},
        ParseCase{"DerivedTableAndFunction", "SELECT 1 FROM (SELECT 1) AS x, f(1, 2) y, g()", true},
        ParseCase{"UnionChain", "SELECT a FROM t UNION ALL (SELECT b FROM u) ORDER BY 1", true},
        ParseCase{"UnionWithoutSelect", "SELECT a FROM t UNION b", false},
        ParseCase{"OneSourceOnly", "a JOIN b ON 1 = 1", false, kSource},
        ParseCase{"KeywordsAsNames", "SELECT count, true, false, t.d FROM ts", true},
        ParseCase{"QuotedName", "SELECT \"a\"\"b\" FROM t", true},
        ParseCase{"BareValueIsNoCondition", "SELECT a FROM t WHERE a", false},
        ParseCase{"Precedence", "1 + 2 * 3 - -4 || a", true, kExpression},
        ParseCase{"AndOrNot", "x = 1 OR y = 2 AND NOT NOT z = 3", true, kLogical},
        ParseCase{"NegatedPredicates",
                  "x NOT IN (1, 2) AND x NOT BETWEEN 1 AND 2 AND x NOT LIKE 'a' ESCAPE '!'", true, kLogical},
        ParseCase{"InSubQueryOrList", "x IN (SELECT a FROM t) OR x IN (1, 2) OR x IN ((SELECT 1))", true,
                  kLogical},
        ParseCase{"Quantified", "x > ALL (SELECT a FROM t) AND x = SOME (SELECT a FROM t)", true, kLogical},
        ParseCase{"Exists", "EXISTS (SELECT 1) AND (a = 1)", true, kLogical},
        ParseCase{"Aggregates", "SELECT COUNT(*), COUNT(DISTINCT a), SUM(ALL a), f(DISTINCT a), g(*) FROM t",
                  true},
        ParseCase{"SubstringForms", "SUBSTRING(a FROM 2 FOR 3) || SUBSTRING(a, 2, 3)", true, kExpression},
        ParseCase{"CurrentDate", "CURRENT_DATE + CURRENT_DATE()", true, kExpression},
        ParseCase{"Parameters", "SELECT ?, ?1, :name, :1 FROM t", true},
        ParseCase{"OdbcEscapes",
                  "SELECT {d '2001-01-31'}, {t '10:00:00'}, {ts 'x'}, {guid 'g'}, {?= call p(1)}, {call p}, "
                  "{fn ucase(a)}",
                  true},
        ParseCase{"OdbcWordMismatch", "SELECT {fn 'x'}", false},
        ParseCase{"Extract", "EXTRACT(TIMEZONE_HOUR FROM a) + EXTRACT(SECOND FROM b)", true, kExpression},
        ParseCase{"Casts",
                  "CAST(a AS DECIMAL(10, 2)) || CAST(a AS NATIONAL CHARACTER VARYING(20)) || CAST(a AS "
                  "FLOAT(5)) || "
                  "CAST(a AS TIMESTAMP(3) WITH TIME ZONE) || CAST(a AS INTERVAL DAY(2) TO SECOND(3)) || "
                  "CAST(a AS INTERVAL SECOND(2, 3)) || CAST(a AS s.t)",
                  true, kExpression},
        ParseCase{"CastWithoutType", "CAST(a AS)", false, kExpression},
        ParseCase{"IntervalSecondToDay", "CAST(a AS INTERVAL SECOND TO DAY)", false, kExpression},
        ParseCase{"Cases", "CASE a WHEN 1 THEN 'x' ELSE 'y' END || CASE WHEN a > 1 THEN 'x' END", true,
                  kExpression},
        ParseCase{"CaseWithoutWhen", "CASE a ELSE 1 END", false, kExpression},
        ParseCase{"DatedConstants", "DATE '2001-01-01' || TIME '10:00' || TIMESTAMP 'x' || 0x1F", true,
                  kExpression},
        ParseCase{"IncompleteWhere", "SELECT a FROM x WHERE", false},
        ParseCase{"SelectItem", "t.*", true, kItem},
        // Tokens the scanner flagged as incomplete match no terminal.
        ParseCase{"LoneBar", "SELECT a | b FROM t", false},
        ParseCase{"LoneBang", "SELECT a FROM t WHERE a ! b", false},
        ParseCase{"IncompleteExponent", "SELECT 1e+ FROM t", false},
        ParseCase{"BrokenEndExec", "SELECT CASE WHEN a = 1 THEN 1 END-1 FROM t", false},
        ParseCase{"CriterionNeedsLeftOperand", "> 5", false, kLogical},
        ParseCase{"TruthIsAColumn", "a = TRUE", true, kLogical},
        ParseCase{"CriterionGreater", "> 5", true, kLogical, false},
        ParseCase{"CriterionIsNull", "IS NULL", true, kLogical, false},
        ParseCase{"CriterionIn", "IN (1, 2)", true, kLogical, false},
        ParseCase{"CriterionNotLike", "NOT LIKE 'a%'", true, kLogical, false},
        ParseCase{"CriterionBetween", "BETWEEN 1 AND 2", true, kLogical, false},
        ParseCase{"CriterionTruth", "= TRUE", true, kLogical, false},
        ParseCase{"CriterionNegation", "NOT a = 1", true, kLogical, false},
        ParseCase{"DeepBrackets", "SELECT ((((((((((a + 1)))))))))) FROM t WHERE ((((((((b = 1))))))))",
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

using dialect_test::ErrorCase;

class SQL92Errors : public SQL92Test, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(SQL92Errors, NameTheTokenAfterTheFurthestReach)
{
  const ErrorCase& c = GetParam();
  auto scanner = TvxBaseScanner::Create<SQL92Scanner>();
  scanner->Init(c.text);
  // The parser gets a bare pointer, so the scanner must outlive it; it is declared first and thus
  // destroyed last.
  SQL92Parser parser(scanner.get());
  // ParseError() reports on the decision that just failed, so Decide() has to run first and refuse
  // the text.
  ASSERT_FALSE(parser.Decide(TvxParseEntry::Select));
  const EvxSQLError e =
      parser.ParseError(QStringLiteral("Invalid SELECT statement."), ekInvalidSelectStatement);
  EXPECT_EQ(e.ErrorToken(), c.token);
  EXPECT_EQ(e.ErrorPos(), c.pos);
}

INSTANTIATE_TEST_SUITE_P(
    SQL92, SQL92Errors,
    ::testing::Values(ErrorCase{"IncompleteWhere", "SELECT a FROM x WHERE", "EOF", {21, 22, 1}},
                      ErrorCase{"AfterComments", "SELECT a\r\n/* one\r\ntwo */ FROM x y z", "z", {34, 17, 3}},
                      ErrorCase{"LoneBar", "SELECT a | b", "|", {9, 10, 1}},
                      ErrorCase{"NoSymbol", "SELECT a FROM t WHERE a # 1", "#", {24, 25, 1}},
                      ErrorCase{"UnterminatedString", "SELECT a FROM t WHERE b = 'x", "'x", {26, 27, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
