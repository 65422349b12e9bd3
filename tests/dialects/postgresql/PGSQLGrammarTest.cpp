#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "dialects/postgresql/PGSQLParser.h"
#include "dialects/postgresql/POSTGRESQLGrammar.h"
#include "dialects/postgresql/PGSQLScanner.h"
#include "VxTestPaths.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace vx;
using dialect_test::Outcome;
using dialect_test::ParseCase;
using dialect_test::RunOptions;

namespace {

// The parser as the provider sets it up: with the default comparison operators.
class DefaultParser : public PGSQLParser {
public:
  explicit DefaultParser(TvxBaseScanner* scanner) : PGSQLParser(scanner)
  {
    SetComparisonOperators(DefaultComparisonOperators());
  }
};

Outcome Decide(const QString& text, const RunOptions& options = {})
{
  return dialect_test::RunGenerated<PGSQLScanner, DefaultParser>(text, options);
}

RunOptions Criteria()
{
  RunOptions o;
  o.Entry = TvxParseEntry::LogicalExpression;
  o.LeftOperandRequired = false;
  return o;
}

QStringList Corpus(const char* file)
{
  return dialect_test::ReadLines(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/postgresql/") +
                                 QLatin1String(file));
}

class PGSQLParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(PGSQLParse, Decides)
{
  const ParseCase& c = GetParam();
  RunOptions o;
  o.Entry = c.entry;
  o.LeftOperandRequired = c.leftOperandRequired;
  EXPECT_EQ(Decide(c.text, o).Ok, c.ok);
}

const auto kCriteria = TvxParseEntry::LogicalExpression;

// What the expression levels and their look-ahead tests accept.
INSTANTIATE_TEST_SUITE_P(
    Cases, PGSQLParse,
    ::testing::Values(
        ParseCase{"PrefixUserOperator", "SELECT |/ 25", true},
        ParseCase{"ComparisonCannotBeginAnOperand", "SELECT a = (>= 5)", false},
        ParseCase{"ListedOperatorCannotBeginAnOperand", "SELECT ~ 5", false},
        ParseCase{"ListedOperatorAfterAnOperator", "SELECT a + ~5", true},
        ParseCase{"LessLessIsRejected", "SELECT a < b < c", false},
        ParseCase{"EqualsIsRightRecursive", "SELECT a = b = c", true},
        ParseCase{"NotLikeOutsideCriteria", "SELECT 1 WHERE NOT LIKE 'a%'", false},
        ParseCase{"Parameters", "SELECT $1, $2 .f, $3.f FROM t", true},
        ParseCase{"DoubledQuoteString", "SELECT 'it''s' FROM t", true},
        ParseCase{"LimitNeedsAnInteger", "SELECT a FROM t LIMIT x", false},
        ParseCase{"OffsetBeforeLimit", "SELECT a FROM t OFFSET 5 LIMIT 10", false},
        ParseCase{"SelectIntoTemp", "SELECT a INTO TEMP TABLE s.x FROM t", true},
        ParseCase{
            "WindowFrame",
            "SELECT sum(a) OVER (PARTITION BY b ORDER BY c ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW) "
            "FROM t",
            true},
        ParseCase{"CriteriaGreater", "> 5", true, kCriteria, false},
        ParseCase{"CriteriaNotIn", "NOT IN (1, 2)", true, kCriteria, false},
        ParseCase{"CriteriaListedOperator", "~~ 'a%'", true, kCriteria, false},
        ParseCase{"CriteriaIsNotNull", "IS NOT NULL", true, kCriteria, false},
        ParseCase{"NoCriteriaOutsideCriteriaMode", "> 5", false, kCriteria, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The comparison-operator list decides whether an operand may begin with ~~:
// with it listed, ~~ 'a' after a column can only be the binary operator.
TEST(PGSQLGrammar, ComparisonOperatorListChangesTheReading)
{
  const QString text = QStringLiteral("SELECT ~~ 5");
  EXPECT_FALSE(Decide(text).Ok);
  EXPECT_TRUE((dialect_test::RunGenerated<PGSQLScanner, PGSQLParser>(text).Ok));
}

// Every statement of the accepted corpus is read; every near miss fails at the
// token its line names (LINE:COL, one past the text when it ends too early).
TEST(PGSQLGrammar, AcceptedCorpus)
{
  const QStringList lines = Corpus("accepted.sql");
  ASSERT_FALSE(lines.isEmpty());
  int failed = 0;
  for (const QString& s : lines)
    if (!Decide(s).Ok && ++failed <= 10)
      ADD_FAILURE() << s.toStdString();
  EXPECT_EQ(failed, 0);
}

TEST(PGSQLGrammar, CriteriaCorpus)
{
  for (const QString& s : Corpus("criteria.sql"))
    EXPECT_TRUE(Decide(s, Criteria()).Ok) << s.toStdString();
}

TEST(PGSQLGrammar, NearMissesFailWhereTheyShould)
{
  const QStringList lines = Corpus("near-misses.sql");
  ASSERT_FALSE(lines.isEmpty());
  static const QRegularExpression re(QStringLiteral("^(\\d+):(\\d+)\\t(.*)$"));
  for (const QString& line : lines) {
    const auto m = re.match(line);
    ASSERT_TRUE(m.hasMatch()) << line.toStdString();
    const QString text = m.captured(3);
    auto scanner = TvxBaseScanner::Create<PGSQLScanner>();
    scanner->Init(text);
    DefaultParser parser(scanner.get());
    if (parser.Decide(TvxParseEntry::Select)) {
      ADD_FAILURE() << text.toStdString();
      continue;
    }
    const TvxToken& bad = scanner->GetToken(parser.GetBadToken());
    EXPECT_EQ(QStringLiteral("%1:%2").arg(bad.Line()).arg(bad.Column()),
              m.captured(1) + QLatin1Char(':') + m.captured(2))
        << text.toStdString();
  }
}

// The generated parser, optimised and strict, against the literal scheme's
// interpreter over the same grammar: both decide alike. The interpreter knows
// no comparison-operator list, so both run without one; it is exponential on
// deep statements, so the long generated ones are left to the corpus test.
TEST(PGSQLGrammar, AgreesWithTheOracle)
{
  for (const char* file : {"accepted.sql", "grammar-only.sql"})
    for (const QString& s : Corpus(file))
      if (!s.startsWith(QLatin1String("--")) && s.size() <= 300)
        dialect_test::ExpectAgreement<PGSQLScanner, PGSQLParser>(s, {}, true);
  for (const QString& line : Corpus("near-misses.sql")) {
    const QString s = line.section(QLatin1Char('\t'), 1);
    // Without the list a few near misses are valid (an operand may begin with >=).
    if (s.size() <= 300)
      dialect_test::ExpectAgreement<PGSQLScanner, PGSQLParser>(
          s, {}, dialect_test::RunGenerated<PGSQLScanner, PGSQLParser>(s).Ok);
  }
  for (const QString& s : Corpus("criteria.sql"))
    dialect_test::ExpectAgreement<PGSQLScanner, PGSQLParser>(s, Criteria(), true);
}

} // namespace

// Every decision value of every option, repetition and alternative is taken by
// some way the corpus replays (grammarc's report counts them): statements from
// the statement entry (and the start production), criteria in their mode. One value
// cannot be taken: an empty first part of a five-part column name (.b.c.d.e),
// since the prefix operator '.' before the four-part column b.c.d.e is a reading
// of every such text, and the grammar tries it first.
TEST(PGSQLGrammar, CorpusExercisesEveryReachableDecisionValue)
{
  dialect_test::Coverage c;
  RunOptions start;
  start.Entry = std::nullopt;
  for (const char* file : {"accepted.sql", "grammar-only.sql"})
    for (const QString& s : Corpus(file)) {
      if (s.startsWith(QLatin1String("--")))
        continue;
      dialect_test::AddCoverage<PGSQLScanner, DefaultParser>(s, {}, c);
      // The start production differs only in where a closing ';' goes, so it reads
      // the statements that end in one and the short forms of grammar-only.sql.
      if (s.endsWith(QLatin1Char(';')) || file == std::string_view("grammar-only.sql"))
        dialect_test::AddCoverage<PGSQLScanner, DefaultParser>(s, start, c);
    }
  for (const QString& s : Corpus("criteria.sql"))
    dialect_test::AddCoverage<PGSQLScanner, DefaultParser>(s, Criteria(), c);
  const QString text =
      dialect_test::CoverageReport(c, QStringLiteral(VX_GRAMMARC), QStringLiteral(VX_POSTGRESQL_GRM),
                                   QStringLiteral(VX_POSTGRESQL_COVERAGE));
  // The value left is the first part of the five-part column (found by what
  // it is: the numbers move whenever the grammar gains a construct).
  const QRegularExpressionMatch first =
      QRegularExpression(QStringLiteral("\n(Alt\\d+) +dbColumn +\\( identifier \\| EMPTY \\)\n")).match(text);
  ASSERT_TRUE(first.hasMatch()) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("\nNot covered: %1:1\n").arg(first.captured(1))))
      << text.mid(text.indexOf("\nCovered")).toStdString();
}
