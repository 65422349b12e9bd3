/*
 * Tests which texts the generated SQLite parser accepts, and how much work its decisions take.
 * Single cases cover the parse entries and the switch for the optional left operand, while the
 * corpus files supply accepted statements and near misses in bulk. The same corpus then feeds
 * three broader checks: that every grammar decision is exercised, that the generated parser agrees
 * with a literal oracle, and that the effort per token stays bounded. The tests go through small
 * helpers that fix the scanner and parser types and load the corpus.
 */
#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "dialects/sqlite/SQLiteGrammar.h"
#include "dialects/sqlite/SQLiteScanner.h"
#include "VxTestPaths.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace vx;
using dialect_test::Coverage;
using dialect_test::Outcome;
using dialect_test::ParseCase;
using dialect_test::RunOptions;

namespace {

// Runs the generated parser on the text. The callers here read Ok for acceptance, and PeakWays,
// Work and Tokens for the effort.
Outcome Decide(const QString& text, const RunOptions& options = {})
{
  return dialect_test::RunGenerated<SQLiteScanner, SQLiteParser>(text, options);
}

// Options for a condition whose left operand may be missing, so that "> 5" is complete by itself.
RunOptions Criteria()
{
  RunOptions o;
  o.Entry = TvxParseEntry::LogicalExpression;
  o.LeftOperandRequired = false;
  return o;
}

QStringList Corpus(const char* file)
{
  return dialect_test::ReadLines(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/sqlite/") + QLatin1String(file));
}

// Read on first use and kept for the rest of the run, so the tests share one list and the returned
// reference stays valid.
const QStringList& Accepted()
{
  static const QStringList l = Corpus("accepted.sql");
  return l;
}

// Each line has a first field, then a tab, then the statement. Everything after the first tab is
// kept, further tabs included; a line without a tab would come out as empty text.
QStringList NearMisses()
{
  QStringList out;
  for (const QString& l : Corpus("near-misses.sql"))
    out << l.section(QLatin1Char('\t'), 1);
  return out;
}

// Criteria of the query grid: the left operand left out.
const QStringList kCriteria = {"> 5",
                               "= 'x'",
                               "IS NULL",
                               "NOTNULL",
                               "BETWEEN 1 AND 2",
                               "IN (1, 2)",
                               "LIKE 'a%'",
                               "< 3 AND > 1",
                               "NOT LIKE 'a'",
                               "NOT IN (SELECT a FROM t)",
                               "NOT BETWEEN 1 AND 2",
                               "ISNULL",
                               "== 2 OR <> 3",
                               "IS NOT 1",
                               "GLOB 'x*'",
                               "IN t",
                               "NOT GLOB 'x*'",
                               ">= 1 + 2",
                               "<= a * 2",
                               "!= 'b'",
                               "REGEXP 'a' ESCAPE 'b'",
                               "= 1 IS NOT NULL"};

class SQLiteParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(SQLiteParse, Decides)
{
  // Entry and switch come from the case, so the same text can appear under several modes: "> 5"
  // passes among the criteria and fails in the table below, where the left operand is required.
  const ParseCase& c = GetParam();
  RunOptions o;
  o.Entry = c.entry;
  o.LeftOperandRequired = c.leftOperandRequired;
  EXPECT_EQ(Decide(c.text, o).Ok, c.ok);
}

const auto kLogical = TvxParseEntry::LogicalExpression;

// What the entries, the switch and the look-ahead tests accept.
INSTANTIATE_TEST_SUITE_P(
    Cases, SQLiteParse,
    ::testing::Values(ParseCase{"OneSemicolon", "SELECT a FROM t;", true},
                      ParseCase{"TwoSemicolons", "SELECT a FROM t;;", false},
                      ParseCase{"SubSelectTakesNoSemicolon", "SELECT 1;", false, TvxParseEntry::SubDader},
                      ParseCase{"LimitOffsetNeedsItsNumber", "SELECT 1 LIMIT 5 OFFSET", false},
                      ParseCase{"LimitTakesNoExpression", "SELECT 1 LIMIT 2 + 3", false},
                      ParseCase{"VariableIsNoParameter", "SELECT @name", false},
                      ParseCase{"PointBlankStar", "SELECT t. * FROM t", false},
                      ParseCase{"NotBeforeLikeColumn", "SELECT 1 WHERE NOT like = 1", false},
                      ParseCase{"NotBeforeLikeColumnCriteria", "NOT like = 1", false, kLogical, false},
                      ParseCase{"ExpressionEntry", "a + 1", true, TvxParseEntry::Expression},
                      ParseCase{"ObjectEntry", "main.t", true, TvxParseEntry::ObjectName},
                      ParseCase{"ObjectEntryTakesTwoParts", "a.b.c", false, TvxParseEntry::ObjectName},
                      ParseCase{"FromSourceEntry", "(SELECT 1) AS s", true, TvxParseEntry::FromSource},
                      ParseCase{"SelectItemEntry", "t.*", true, TvxParseEntry::SelectItem},
                      ParseCase{"IdentifierEntry", "[x y]", true, TvxParseEntry::Identifier},
                      ParseCase{"KeywordIsNoIdentifier", "line", false, TvxParseEntry::Identifier},
                      ParseCase{"NoCriteriaOutsideCriteriaMode", "> 5", false, kLogical, true},
                      ParseCase{"IsNullOutsideCriteriaMode", "IS NULL", false, kLogical, true},
                      ParseCase{"NoWindowFunctions", "SELECT count(*) OVER () FROM t", false},
                      // NATURAL is an alias there; USING (x) has no place.
                      ParseCase{"NaturalIsAnAlias", "SELECT * FROM a NATURAL JOIN b ON 1", true},
                      ParseCase{"NoJoinUsing", "SELECT * FROM a JOIN b USING (x)", false},
                      // The engine binds "$name" and takes no blank after the "$".
                      ParseCase{"DollarParameter", "SELECT $name, $a::b(c) FROM t WHERE $x = 1", true},
                      ParseCase{"DollarAlone", "SELECT $ name", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SQLiteGrammar, CriteriaParseOnlyInCriteriaMode)
{
  RunOptions normal = Criteria();
  // The two option sets differ in this switch alone, so it must be what decides between acceptance
  // and rejection of the same text.
  normal.LeftOperandRequired = true;
  for (const QString& s : kCriteria) {
    EXPECT_TRUE(Decide(s, Criteria()).Ok) << s.toStdString();
    EXPECT_FALSE(Decide(s, normal).Ok) << s.toStdString();
  }
}

class SQLiteCorpus : public dialect_test::ParserTest {};

// Every accepted statement is read, also from the start production; every near
// miss fails (where, the host's near-miss test checks).
TEST_F(SQLiteCorpus, AcceptedParseNearMissesFail)
{
  const QStringList& all = Accepted();
  // A set drops duplicates, so the sizes differ as soon as one statement stands in the corpus
  // twice.
  EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size());
  RunOptions start;
  // Without an entry, parsing begins at the start production instead of the default entry.
  start.Entry = std::nullopt;
  for (const QString& s : all) {
    EXPECT_TRUE(Decide(s).Ok) << s.toStdString();
    EXPECT_TRUE(Decide(s, start).Ok) << s.toStdString();
  }
  for (const QString& s : NearMisses())
    EXPECT_FALSE(Decide(s).Ok) << s.toStdString();
}

// Every decision value of every option, repetition and alternative is taken by
// some replayed way; grammarc's report counts them.
TEST_F(SQLiteCorpus, ExercisesEveryDecisionValue)
{
  // Collects the decisions taken over all the runs below; the report is made once at the end,
  // because no single input has to cover everything.
  Coverage c;
  RunOptions start;
  start.Entry = std::nullopt;
  for (const QString& s : Accepted())
    dialect_test::AddCoverage<SQLiteScanner, SQLiteParser>(s, {}, c);
  // The corpus loop uses the default entry, so the start production needs runs of its own: one
  // with the closing semicolon and one without.
  dialect_test::AddCoverage<SQLiteScanner, SQLiteParser>(QStringLiteral("SELECT 1;"), start, c);
  dialect_test::AddCoverage<SQLiteScanner, SQLiteParser>(QStringLiteral("SELECT 1"), start, c);
  // Decisions that depend on a missing left operand are reached in criteria mode, which plain
  // statements do not turn on.
  for (const QString& s : kCriteria)
    dialect_test::AddCoverage<SQLiteScanner, SQLiteParser>(s, Criteria(), c);
  const QString text = dialect_test::CoverageReport(
      c, QStringLiteral(VX_GRAMMARC), QStringLiteral(VX_SQLITE_GRM), QStringLiteral(VX_SQLITE_COVERAGE));
  // The line breaks on both sides demand a line of exactly this text. On failure the message
  // starts at the "Covered" part, or shows the whole report if there is none, as mid(-1) returns
  // the full string.
  EXPECT_TRUE(text.contains("\nNot covered: none\n")) << text.mid(text.indexOf("\nCovered")).toStdString();
}

// The generated decision phase with every optimisation on and the literal
// oracle decide alike: success, the replayed way and the error token, also on
// mutations of the corpus.
TEST_F(SQLiteCorpus, DifferentialAgainstTheLiteralOracle)
{
  // The order matters: corpus runs go in first and mutations last, so that one index can separate
  // the two groups.
  std::vector<dialect_test::Run> runs;
  for (const QString& s : Accepted())
    if (s.size() <= 200)
      runs.push_back({s, {}});
  for (const QString& s : NearMisses())
    if (s.size() <= 200)
      runs.push_back({s, {}});
  for (const QString& s : kCriteria)
    runs.push_back({s, Criteria()});
  // Mutations are made from at most the first 400 accepted statements; a shorter corpus simply
  // gives fewer, as mid() stops at the end.
  const QStringList mutations =
      dialect_test::Mutations<SQLiteScanner>(Accepted().mid(0, 400), 3000, 20260101);
  for (const QString& s : mutations)
    runs.push_back({s, {}});
  // The second argument is the index of the first mutation, that is, the number of corpus runs
  // before it. With 500 corpus runs and 3000 mutations it is 3500 - 3000 = 500.
  const int mutationsOk = dialect_test::ExpectSameDecisions<SQLiteScanner, SQLiteParser>(
      runs, runs.size() - std::size_t(mutations.size()));
  // Mutations have to land on both sides, or the comparison would say little about acceptance or
  // about errors. For 3000 of them, between 151 and 2699 must parse. An empty list fails too,
  // since 0 is not greater than 0.
  EXPECT_GT(mutationsOk, mutations.size() / 20);
  EXPECT_LT(mutationsOk, mutations.size() * 9 / 10);
}

// The decision phase stays linear: few live ways, little work per token.
TEST_F(SQLiteCorpus, LiveWaysAndWorkStaySmall)
{
  int peak = 0;
  long long work = 0, tokens = 0;
  // The general scheme's counts: the deterministic walk makes no way points.
  RunOptions general;
  general.Fast = false;
  for (const QString& s : Accepted()) {
    const Outcome o = Decide(s, general);
    // The peak is the worst single statement, whereas work and tokens are summed, so the ratio
    // below is an average over the whole corpus.
    peak = std::max(peak, o.PeakWays);
    work += o.Work;
    tokens += o.Tokens;
  }
  EXPECT_LE(peak, 8);
  // The division is done in double because integers would round 20.9 down to 20 and pass. With no
  // tokens at all the result is not a number, and the check fails.
  EXPECT_LE(double(work) / double(tokens), 20.0);
}

} // namespace
