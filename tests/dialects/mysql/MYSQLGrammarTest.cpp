/*
 * Checks the MySQL grammar from several sides: hand-written cases, corpus files of accepted
 * statements, criteria and near misses, a second parser for comparison, and a count of the
 * decisions taken. Most tests hand a text and its RunOptions to the dialect_test helpers, which
 * are given the scanner and parser classes as template arguments. The near-miss test drives
 * scanner and parser directly because it needs the failing token, and two tests go through the
 * provider because they check its settings. The options carry the entry point and whether a
 * comparison must have a left operand, and the verdict depends on both.
 */
#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "apps/roundtrip/VxRoundTrip.h"
#include "dialects/mysql/MYSQLGrammar.h"
#include "dialects/mysql/MYSQLScanner.h"
#include "dialects/mysql/TvxMYSQLSyntaxProvider.h"
#include "core/context/TvxBaseSQLContext.h"
#include "VxTestPaths.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace vx;
using dialect_test::ParseCase;
using dialect_test::RunOptions;

namespace {

// Used by the case table and by Criteria() below, so both enter the parser at the same point.
const auto kCriteria = TvxParseEntry::LogicalExpression;

// Scans in the default quoting mode, where double quotes make strings; the ANSI tests call
// RunGenerated with the other scanner instead. Only the verdict is returned, so a test that needs
// the place of a failure has to run the parser itself.
bool Accepts(const QString& text, const RunOptions& options = {})
{
  return dialect_test::RunGenerated<MYSQLScanner, MYSQLParser>(text, options).Ok;
}

// Options for a bare filter condition, whose left side is implied. With LeftOperandRequired false,
// "> 5" is accepted; with the same entry and true it is refused, as the cases CriteriaGreater and
// NoCriteriaWithLeftOperand show.
RunOptions Criteria()
{
  RunOptions o;
  o.Entry = kCriteria;
  o.LeftOperandRequired = false;
  return o;
}

// Takes a bare file name and puts the corpus directory of the source tree before it. Tests that
// would pass without checking anything on an empty list assert on the result first.
QStringList Corpus(const char* file)
{
  return dialect_test::ReadLines(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/mysql/") + QLatin1String(file));
}

// Every statement the grammar accepts: the server-accepted ones and those only
// the grammar takes.
QStringList GrammarCorpus()
{
  // Order has no meaning here: the tests that use the joined list treat each statement on its own.
  return Corpus("accepted.sql") + Corpus("grammar-only.sql");
}

// Holds no state of its own; each ParseCase brings its text, the expected verdict, the entry and
// the operand rule.
class MYSQLParse : public ::testing::TestWithParam<ParseCase> {};

// A false in the table is as much a requirement as a true: widening a production so that a refused
// text starts to parse fails here.
TEST_P(MYSQLParse, Decides)
{
  const ParseCase& c = GetParam();
  // Both options come from the case, so that one text can be judged under different rules. "SELECT
  // 1;" is accepted with the table's default entry but refused when the case names the SubDader
  // entry, which takes no semicolon.
  RunOptions o;
  o.Entry = c.entry;
  o.LeftOperandRequired = c.leftOperandRequired;
  EXPECT_EQ(Accepts(c.text, o), c.ok);
}

// What the statement, expression and special-form productions accept, and the
// texts they must refuse.
INSTANTIATE_TEST_SUITE_P(
    Cases, MYSQLParse,
    ::testing::Values(
        ParseCase{"UnionWithOrderBy", "SELECT a FROM t UNION ALL SELECT b FROM u ORDER BY 1", true},
        ParseCase{"LimitAfterBracketedUnionMember",
                  "(SELECT a FROM t) UNION (SELECT b FROM u) ORDER BY a LIMIT 2", false},
        ParseCase{"ModeThenOptions", "SELECT DISTINCT SQL_CACHE HIGH_PRIORITY a FROM t", true},
        ParseCase{"OptionThenMode", "SELECT SQL_CACHE DISTINCT a FROM t", false},
        ParseCase{"LimitForms", "SELECT a FROM t LIMIT 5, 10", true},
        ParseCase{"LimitOffset",
                  "SELECT a FROM t ORDER BY a LIMIT 10 OFFSET 5 PROCEDURE analyse() FOR UPDATE", true},
        ParseCase{"LimitNeedsIntegers", "SELECT a FROM t LIMIT x", false},
        ParseCase{"IntoOutfile",
                  "SELECT a INTO OUTFILE 'f.txt' FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '#' LINES "
                  "TERMINATED BY ';' FROM t",
                  true},
        ParseCase{"IntoAfterFrom", "SELECT a FROM t INTO DUMPFILE 'f'", false},
        ParseCase{"LockInShareMode", "SELECT a FROM t LOCK IN SHARE MODE", true},
        ParseCase{"NestedJoins", "SELECT * FROM a JOIN b JOIN c ON x", true},
        ParseCase{"InnerJoinWithoutOn", "SELECT * FROM a INNER JOIN b", true},
        ParseCase{"LeftJoinNeedsOn", "SELECT * FROM a LEFT JOIN b", false},
        ParseCase{"DerivedTableAndFunction", "SELECT * FROM (SELECT 1) AS d, (a, b), f(1, 2) x, g()", true},
        ParseCase{"AllTableColumns", "SELECT t.*, .t.a FROM db.t, .u", true},
        ParseCase{"SpacedPointStar", "SELECT t . * FROM t", false},
        ParseCase{"StringAliases", "SELECT a 'x', c _latin1'z' COLLATE latin1_bin, d `Q` FROM t", true},
        ParseCase{"EmptySelectListAndFrom", "SELECT FROM t", true},
        ParseCase{"EmptyFrom", "SELECT 1 FROM", true},
        ParseCase{"ReservedWordAsName", "SELECT offset FROM t", false},
        ParseCase{"QuotedReservedWord", "SELECT `offset`, count, date, div, `left` FROM t", true},
        ParseCase{"Semicolon", "SELECT 1;", true}, ParseCase{"TwoSemicolons", "SELECT 1;;", false},
        ParseCase{"NoSemicolonInSubDader", "SELECT 1;", false, TvxParseEntry::SubDader},
        ParseCase{"ChainedPredicate", "SELECT a = b = c", false}, ParseCase{"Xor", "SELECT a XOR b", false},
        ParseCase{"NotAfterComparison", "SELECT a = NOT b", false},
        ParseCase{"QuantifierNeedsSubquery", "SELECT a > ANY (1)", false},
        ParseCase{"AssignmentAndBitwise", "SELECT @v := a + 1, a | b & c << 2, -x * y, - - 1, BINARY a = b",
                  true},
        ParseCase{"Predicates",
                  "SELECT 1 FROM t WHERE x IS NOT NULL AND x NOT LIKE 'a%' ESCAPE '!' AND x REGEXP '^a' AND "
                  "x NOT IN (SELECT id FROM t) AND x > ANY (SELECT 1) AND x BETWEEN 1 AND 2 AND b = 3 AND "
                  "x = TRUE AND EXISTS (SELECT 1) AND a <=> b",
                  true},
        ParseCase{"Calls",
                  "SELECT COUNT(*), MYFUNC(*), COUNT(), NOW(), COUNT(DISTINCT x), LEFT(s, 2), db.f(1)", true},
        ParseCase{"StarMixedWithArguments", "SELECT f(*, 1)", false},
        ParseCase{"SystemVariableWordsAndTimes",
                  "SELECT f_version, CURRENT_DATE, CURRENT_DATE(), LOCALTIME(), ?, :a, @v, &x, 0x1F, 1.5e3",
                  true},
        ParseCase{"DoubleAt", "SELECT @@version", false},
        ParseCase{
            "SpecialForms",
            "SELECT EXTRACT(year FROM d), CASE x WHEN 1 THEN 'a' ELSE 'c' END, CASE WHEN a > 1 THEN 'a' "
            "END, CAST(x AS DECIMAL(10,2)), CAST(x AS NATIONAL CHARACTER VARYING(20)), CAST(x AS SIGNED), "
            "CAST(x AS ENUM('a','b')), GROUP_CONCAT(DISTINCT a, b ORDER BY a SEPARATOR ';'), "
            "CONVERT(x USING utf8), CONVERT(x, CHAR(10)), TRIM(BOTH 'x' FROM s), TRIM(LEADING FROM s), "
            "TRIM(s), SUBSTRING(s FROM 2 FOR 3), SUBSTRING(s, 2), d + INTERVAL 2 DAY_HOUR",
            true},
        ParseCase{"OdbcEscapes",
                  "SELECT {d '2001-01-31'}, {?= CALL p(1)}, {CALL p}, {fn LENGTH(s)}, {guid 'x'}", true},
        ParseCase{"TrimNeedsAPosition", "SELECT TRIM(y FROM x)", false},
        ParseCase{"ExtractWeek", "SELECT EXTRACT(WEEK FROM d)", false},
        ParseCase{"UnsignedInteger", "SELECT CAST(x AS UNSIGNED INTEGER)", false},
        ParseCase{"LengthAfterVarying", "SELECT CAST(x AS CHAR(10) VARYING)", false},
        ParseCase{"ThreePartDecimal", "SELECT CAST(x AS DECIMAL(10, 2, 1))", false},
        ParseCase{"CharacterSetInType", "SELECT CAST(x AS CHAR(10) CHARACTER SET utf8)", false},
        ParseCase{"CriteriaGreater", "> 5", true, kCriteria, false},
        ParseCase{"CriteriaNotLike", "NOT LIKE 'a%'", true, kCriteria, false},
        ParseCase{"CriteriaEqualsTrue", "= TRUE", true, kCriteria, false},
        ParseCase{"CriteriaEmpty", "", true, kCriteria, false},
        ParseCase{"CriteriaTrailingAnd", "a = 1 AND", true, kCriteria, false},
        ParseCase{"NoCriteriaWithLeftOperand", "> 5", false, kCriteria, true},
        ParseCase{"EmptyOperandOutsideCriteria", "SELECT 1 FROM t WHERE > 5", false}),
    [](const auto& info) { return std::string(info.param.name); });

// In the ANSI-quotes mode double quotes delimit names, so they can name tables;
// in the default mode they are strings, which can only alias.
TEST(MYSQLGrammar, AnsiQuotesReadDoubleQuotedNames)
{
  // Uses a quoted name in each place where a string cannot stand in for it, such as the table
  // after FROM and the qualifier before the point. The doubled quote in "a""b" is one quote inside
  // the name, not the end of it.
  const QString names =
      QStringLiteral("SELECT \"a b\" FROM \"my table\" AS \"t\" WHERE \"t\".\"a\"\"b\" = 'x'");
  EXPECT_TRUE((dialect_test::RunGenerated<MYSQLANSIScanner, MYSQLParser>(names).Ok));
  EXPECT_FALSE(Accepts(names));
  // Valid in both modes but with different meanings. By default "alias", "text" and "x" are
  // strings; under ANSI quotes they are an alias and two column names, so acceptance alone does
  // not tell the modes apart.
  const QString strings = QStringLiteral("SELECT a \"alias\", \"text\" FROM t WHERE b = \"x\"");
  EXPECT_TRUE(Accepts(strings));
  EXPECT_TRUE((dialect_test::RunGenerated<MYSQLANSIScanner, MYSQLParser>(strings).Ok)) << "names there";
}

// The ANSI-quotes corpus round-trips through the provider in that mode; the
// server runs it in tests/dialects/mysql/db.
TEST(MYSQLGrammar, AnsiQuotesCorpusRoundTrips)
{
  TvxMYSQLSyntaxProvider provider;
  // Has to be set before the checker parses, since the provider picks its scanner class from this
  // flag.
  provider.SetAnsiQuotes(true);
  TvxStatementChecker checker(&provider);
  const QStringList lines = Corpus("ansi.sql");
  // Without this an unreadable or empty file would let the loop below run zero times and the test
  // pass.
  ASSERT_FALSE(lines.isEmpty());
  for (const QString& s : lines) {
    const TvxStatementChecker::Result r = checker.RoundTrip(s);
    // Comparing the stage instead of a plain flag makes a failure show how far the statement got;
    // the message adds the detail and the text rendered.
    EXPECT_EQ(r.Failed, TvxStatementChecker::Stage::Passed) << s.toStdString() << "\n"
                                                            << r.Detail.toStdString() << "\n"
                                                            << r.Rendered.toStdString();
  }
}

// The one gate of the grammar: the provider's DenyIntoClause closes INTO
// OUTFILE and INTO DUMPFILE.
TEST(MYSQLGrammar, DenyIntoClauseClosesTheIntoClause)
{
  TvxMYSQLSyntaxProvider provider;
  TvxBaseSQLContext context;
  context.SetSyntaxProvider(&provider);
  // Builds a new scanner and parser for each call, so the provider's current setting is in force
  // each time. The scanner is a local variable because the parser works on a raw pointer to it;
  // the temporary parser is gone before the scanner is destroyed.
  auto decide = [&](const char* text) {
    auto scanner = provider.CreateScanner();
    scanner->Init(QString::fromLatin1(text));
    return provider.CreateParser(scanner.get(), &context)->Decide(TvxParseEntry::Select);
  };
  const char* outfile = "SELECT a INTO OUTFILE 'f' FROM t";
  const char* dumpfile = "SELECT a INTO DUMPFILE 'f' FROM t";
  EXPECT_TRUE(decide(outfile));
  EXPECT_TRUE(decide(dumpfile));
  // Nothing else changes between the two rounds, so the refusals that follow can only come from
  // this flag.
  provider.SetDenyIntoClause(true);
  EXPECT_FALSE(decide(outfile));
  EXPECT_FALSE(decide(dumpfile));
  // The control: a statement without INTO must still pass while the gate is closed.
  EXPECT_TRUE(decide("SELECT a FROM t"));
  // Takes back the link made at the start of the test while both objects are still alive.
  context.SetSyntaxProvider(nullptr);
}

// Every statement of the accepted corpus is read, and every criterion in
// criteria mode; every near miss fails at the token its line names (LINE:COL,
// one past the text when it ends too early).
TEST(MYSQLGrammar, AcceptedCorpus)
{
  const QStringList lines = GrammarCorpus();
  ASSERT_FALSE(lines.isEmpty());
  // The increment sits inside the condition, so every refused statement is counted but only the
  // first ten are printed. With 25 refusals the log shows ten statements and the final check
  // reports 25.
  int failed = 0;
  for (const QString& s : lines)
    if (!Accepts(s) && ++failed <= 10)
      ADD_FAILURE() << s.toStdString();
  EXPECT_EQ(failed, 0);
}

// The lines are conditions and not whole statements, so they need the criteria options; with the
// default ones they would be read from the wrong entry.
TEST(MYSQLGrammar, CriteriaCorpus)
{
  for (const QString& s : Corpus("criteria.sql"))
    EXPECT_TRUE(Accepts(s, Criteria())) << s.toStdString();
}

TEST(MYSQLGrammar, NearMissesFailWhereTheyShould)
{
  const QStringList lines = Corpus("near-misses.sql");
  ASSERT_FALSE(lines.isEmpty());
  // Splits a line into line number, column and text. "1:23", a tab and "SELECT a FROM t LIMIT x"
  // give 1, 23 and the statement; tabs after the first one stay in the text.
  static const QRegularExpression re(QStringLiteral("^(\\d+):(\\d+)\\t(.*)$"));
  for (const QString& line : lines) {
    const auto m = re.match(line);
    // Stops the whole test at a malformed line, because the captures below would be empty and the
    // comparison meaningless.
    ASSERT_TRUE(m.hasMatch()) << line.toStdString();
    const QString text = m.captured(3);
    auto scanner = TvxBaseScanner::Create<MYSQLScanner>();
    scanner->Init(text);
    // The parser reads from the scanner through a raw pointer, so the scanner must be initialised
    // first and outlive it.
    MYSQLParser parser(scanner.get());
    // An accepted text has no failing token to compare, so it is reported and the loop goes on
    // with the next line.
    if (parser.Decide(TvxParseEntry::Select)) {
      ADD_FAILURE() << text.toStdString();
      continue;
    }
    // The parser reports an index, which only the scanner that produced the tokens can turn into a
    // position. The reference stays valid because the scanner lives to the end of this round.
    const TvxToken& bad = scanner->GetToken(parser.GetBadToken());
    EXPECT_EQ(QStringLiteral("%1:%2").arg(bad.Line()).arg(bad.Column()),
              m.captured(1) + QLatin1Char(':') + m.captured(2))
        << text.toStdString();
  }
}

// The generated parser, optimised and strict, against the literal scheme's
// interpreter over the same grammar: both decide, replay and fail alike. The
// interpreter is exponential on deep statements, so the long ones are left to
// the corpus test.
TEST(MYSQLGrammar, AgreesWithTheOracle)
{
  // The last argument is the verdict expected of both sides: true for the accepted statements and
  // the criteria, false for the near misses. Agreement on the wrong answer therefore fails too.
  for (const QString& s : GrammarCorpus())
    if (s.size() <= 160)
      dialect_test::ExpectAgreement<MYSQLScanner, MYSQLParser>(s, {}, true);
  for (const QString& line : Corpus("near-misses.sql")) {
    // Drops the position before the first tab and keeps the rest, since here only the verdict and
    // the agreement count. The length limit is applied to the statement without that prefix.
    const QString s = line.section(QLatin1Char('\t'), 1);
    if (s.size() <= 160)
      dialect_test::ExpectAgreement<MYSQLScanner, MYSQLParser>(s, {}, false);
  }
  for (const QString& s : Corpus("criteria.sql"))
    dialect_test::ExpectAgreement<MYSQLScanner, MYSQLParser>(s, Criteria(), true);
}

// Every decision value of every option, repetition and alternative is taken by
// some replayed way of the corpus and of the spellings the renderer rewrites
// (which the corpus leaves out); grammarc's report counts them. Four values are
// never replayed, as the grammar resolves its ambiguities: DATE, TIME and
// TIMESTAMP before a string read as an introducer, and a plain GROUP_CONCAT as a
// general call.
TEST(MYSQLGrammar, CorpusExercisesEveryDecisionValue)
{
  dialect_test::Coverage c;
  RunOptions start;
  // An empty Entry differs from the default options written as {}. Each text is run both ways, as
  // the two ways in take different decisions, and both add to the same counts.
  start.Entry = std::nullopt;
  QStringList statements = GrammarCorpus();
  // Adds forms that do not come back from the renderer as written, for example || and &&, which it
  // writes as Or and And, and an INNER JOIN without ON, which becomes Cross Join.
  statements << QStringLiteral("SELECT a || b && c FROM t")
             << QStringLiteral("SELECT * FROM a INNER JOIN b JOIN c")
             << QStringLiteral("SELECT * FROM a JOIN b CROSS JOIN c CROSS JOIN d ON x")
             << QStringLiteral("SELECT a INTO OUTFILE 'f' FIELDS ENCLOSED BY '#' FROM t")
             << QStringLiteral("SELECT false, CAST(x AS TIMESTAMP(6)), CAST(x AS TEXT(10)) FROM t");
  for (const QString& s : statements) {
    dialect_test::AddCoverage<MYSQLScanner, MYSQLParser>(s, {}, c);
    dialect_test::AddCoverage<MYSQLScanner, MYSQLParser>(s, start, c);
  }
  for (const QString& s : Corpus("criteria.sql")) {
    dialect_test::AddCoverage<MYSQLScanner, MYSQLParser>(s, Criteria(), c);
    dialect_test::AddCoverage<MYSQLScanner, MYSQLParser>(s, start, c);
  }
  // A criterion closed by a semicolon, run with no entry set.
  dialect_test::AddCoverage<MYSQLScanner, MYSQLParser>(QStringLiteral("x = 1;"), start, c);
  // Needs the ANSI scanner: the default one reads "a" as a string, so the alternative for a
  // double-quoted name would not be reached by this text.
  dialect_test::AddCoverage<MYSQLANSIScanner, MYSQLParser>(QStringLiteral("SELECT \"a\" FROM t"), {}, c);
  const QString text = dialect_test::CoverageReport(
      c, QStringLiteral(VX_GRAMMARC), QStringLiteral(VX_MYSQL_GRM), QStringLiteral(VX_MYSQL_COVERAGE));
  // Matches the whole line, line breaks included, so it fails in both directions: when another
  // value is left uncovered and when one of these four becomes reachable. On failure the report is
  // printed from its list of covered values on.
  EXPECT_TRUE(text.contains("\nNot covered: Alt45:5 Alt45:6 Alt45:7 Alt54:0\n"))
      << text.mid(text.indexOf("\nCovered")).toStdString();
}

} // namespace
