/*
 * Checks the generated InterBase parser against its grammar with single cases and with corpus
 * files of accepted statements, criteria and near misses. Most tests pass text and options to the
 * generated scanner and parser and look at the outcome: whether it parsed, and in one test how
 * much work it took. Two others run the corpus through shared helpers, one to show that every
 * decision of the grammar is exercised, one to compare the parser with a literal oracle. The
 * options choose the production to start from and whether a condition may lack its left operand.
 */
#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "dialects/interbase/IBGrammar.h"
#include "dialects/interbase/IBScanner.h"
#include "VxTestPaths.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace vx;
using dialect_test::Coverage;
using dialect_test::Outcome;
using dialect_test::ParseCase;
using dialect_test::RunOptions;

namespace {

// Returns the whole outcome, not just success, because the test of the work done also reads the
// counts in it.
Outcome Decide(const QString& text, const RunOptions& options = {})
{
  return dialect_test::RunGenerated<IBScanner, IBParser>(text, options);
}

// Options for a condition typed without its left side, so that "> 5" can stand alone. Both
// settings are needed: the entry makes the parser start at a logical expression, the switch lets
// the operand be missing.
RunOptions Criteria()
{
  RunOptions o;
  o.Entry = TvxParseEntry::LogicalExpression;
  o.LeftOperandRequired = false;
  return o;
}

// Reads the file anew on each call; the two larger users below keep the result.
QStringList Corpus(const char* file)
{
  return dialect_test::ReadLines(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/interbase/") +
                                 QLatin1String(file));
}

// Read on first use and then kept for the whole run, so the returned reference stays valid in
// every test.
const QStringList& Accepted()
{
  static const QStringList l = Corpus("accepted.sql");
  return l;
}

const QStringList& CriteriaCorpus()
{
  static const QStringList l = Corpus("criteria.sql");
  return l;
}

// Each line holds a first field, a tab and the statement. section from 1 takes all that follows
// the first tab, further tabs included; a line without a tab would give an empty text.
QStringList NearMisses()
{
  QStringList out;
  for (const QString& l : Corpus("near-misses.sql"))
    out << l.section(QLatin1Char('\t'), 1);
  return out;
}

class InterbaseParse : public ::testing::TestWithParam<ParseCase> {};

// Compares success alone; where a failing text goes wrong is not looked at here.
TEST_P(InterbaseParse, Decides)
{
  const ParseCase& c = GetParam();
  RunOptions o;
  o.Entry = c.entry;
  o.LeftOperandRequired = c.leftOperandRequired;
  EXPECT_EQ(Decide(c.text, o).Ok, c.ok);
}

// Shortens the table below, where the last two values of a case are the entry and whether the left
// operand is required. "> 5" fails there with the operand required, although it starts at the
// logical entry.
const auto kLogical = TvxParseEntry::LogicalExpression;

// What the entries, the switch and the look-ahead tests accept.
INSTANTIATE_TEST_SUITE_P(
    Cases, InterbaseParse,
    ::testing::Values(
        ParseCase{"OneSemicolon", "SELECT a FROM t;", true},
        ParseCase{"TwoSemicolons", "SELECT a FROM t;;", false},
        ParseCase{"SubSelectTakesNoRows", "SELECT a FROM t ROWS 1", false, TvxParseEntry::SubDader},
        ParseCase{"SubSelectTakesNoForUpdate", "SELECT a FROM t FOR UPDATE", false, TvxParseEntry::SubDader},
        ParseCase{"UnionAllNeedsSelect", "SELECT a FROM t UNION ALL a", false},
        ParseCase{"NoExceptOrIntersect", "SELECT a FROM t EXCEPT SELECT b FROM u", false},
        ParseCase{"NoBracketedUnionMember", "SELECT a FROM t UNION (SELECT b FROM u)", false},
        ParseCase{"ExpressionListAfterAll", "SELECT a FROM t WHERE x > ALL (1, 2)", false},
        ParseCase{"EmptyInList", "SELECT a FROM t WHERE x IN ()", false},
        ParseCase{"ChainedComparison", "SELECT a FROM t WHERE a < b < c", false},
        ParseCase{"CastIsReserved", "SELECT cast FROM t", false},
        ParseCase{"QuotedCastIsAName", "SELECT \"CAST\" FROM t", true},
        ParseCase{"ReservedWordsAsNames", "SELECT value, type, position FROM t", false},
        ParseCase{"AliasT", "SELECT a t FROM t", true},
        ParseCase{"ColonBlankName", "SELECT : name FROM t", true},
        ParseCase{"ExpressionEntry", "a + 1", true, TvxParseEntry::Expression},
        ParseCase{"ObjectEntryTakesOnePart", "a.b", false, TvxParseEntry::ObjectName},
        ParseCase{"FromSourceEntry", "p(1) q", true, TvxParseEntry::FromSource},
        ParseCase{"NoDerivedTable", "(SELECT 1 FROM t) q", false, TvxParseEntry::FromSource},
        ParseCase{"SelectItemEntry", "t.*", true, TvxParseEntry::SelectItem},
        ParseCase{"IdentifierEntry", "\"x y\"", true, TvxParseEntry::Identifier},
        ParseCase{"KeywordIsNoIdentifier", "rows", false, TvxParseEntry::Identifier},
        ParseCase{"NoCriteriaOutsideCriteriaMode", "> 5", false, kLogical, true},
        ParseCase{"TruthTestOnlyInCriteria", "x = TRUE", true, kLogical, true},
        ParseCase{"NotBeforeLikeColumnCriteria", "NOT like = 1", false, kLogical, false},
        ParseCase{"StartingWithWithoutValue", "SELECT a FROM t WHERE a STARTING WITH", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Both runs start from the same entry and differ in the one switch, so a different result can come
// from nothing else. Each line of the corpus must therefore really lack its left operand or
// otherwise need criteria mode.
TEST(InterbaseGrammar, CriteriaParseOnlyInCriteriaMode)
{
  RunOptions normal = Criteria();
  normal.LeftOperandRequired = true;
  for (const QString& s : CriteriaCorpus()) {
    EXPECT_TRUE(Decide(s, Criteria()).Ok) << s.toStdString();
    EXPECT_FALSE(Decide(s, normal).Ok) << s.toStdString();
  }
}

class InterbaseCorpus : public dialect_test::ParserTest {};

// Every accepted statement is read, also from the start production; every near
// miss fails (where, the host's near-miss test checks).
TEST_F(InterbaseCorpus, AcceptedParseNearMissesFail)
{
  const QStringList& all = Accepted();
  // The set drops repeats, so equal sizes mean that no statement stands in the file twice.
  EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size());
  RunOptions start;
  // No entry means the start production, which also reads the optional semicolon.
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
TEST_F(InterbaseCorpus, ExercisesEveryDecisionValue)
{
  // Gathers the decisions of all the runs below; the report is made once, at the end, since no
  // single statement covers the grammar.
  Coverage c;
  RunOptions start;
  start.Entry = std::nullopt;
  for (const QString& s : Accepted())
    dialect_test::AddCoverage<IBScanner, IBParser>(s, {}, c);
  // With and without the semicolon, so that the optional terminator is both taken and left out.
  dialect_test::AddCoverage<IBScanner, IBParser>(QStringLiteral("SELECT 1;"), start, c);
  dialect_test::AddCoverage<IBScanner, IBParser>(QStringLiteral("SELECT 1"), start, c);
  for (const QString& s : CriteriaCorpus())
    dialect_test::AddCoverage<IBScanner, IBParser>(s, Criteria(), c);
  const QString text =
      dialect_test::CoverageReport(c, QStringLiteral(VX_GRAMMARC), QStringLiteral(VX_INTERBASE_GRM),
                                   QStringLiteral(VX_INTERBASE_COVERAGE));
  // On failure the message starts at the "Covered" part of the report and leaves out what comes
  // before it.
  EXPECT_TRUE(text.contains("\nNot covered: none\n")) << text.mid(text.indexOf("\nCovered")).toStdString();
}

// The generated decision phase with every optimisation on and the literal
// oracle decide alike: success, the replayed way and the error token, also on
// mutations of the corpus.
TEST_F(InterbaseCorpus, DifferentialAgainstTheLiteralOracle)
{
  std::vector<dialect_test::Run> runs;
  // Long statements are left out here, which bounds the cost of the literal oracle.
  for (const QString& s : Accepted())
    if (s.size() <= 200)
      runs.push_back({s, {}});
  for (const QString& s : NearMisses())
    if (s.size() <= 200)
      runs.push_back({s, {}});
  for (const QString& s : CriteriaCorpus())
    runs.push_back({s, Criteria()});
  // Made from the first 400 accepted statements. They must be appended last, because the call
  // below finds them by their position.
  const QStringList mutations = dialect_test::Mutations<IBScanner>(Accepted().mid(0, 400), 3000, 20260101);
  for (const QString& s : mutations)
    runs.push_back({s, {}});
  // The second argument is the index of the first mutation: with 500 runs before 3000 mutations it
  // is 3500 - 3000 = 500. The result counts the mutations from there on that parse.
  const int mutationsOk = dialect_test::ExpectSameDecisions<IBScanner, IBParser>(
      runs, runs.size() - std::size_t(mutations.size()));
  // Guards the worth of the comparison: of 3000 mutations more than 150 and fewer than 2700 must
  // parse, or the two sides would agree on little but failures or little but successes.
  EXPECT_GT(mutationsOk, mutations.size() / 20);
  EXPECT_LT(mutationsOk, mutations.size() * 9 / 10);
}

// The decision phase stays linear: few live ways, little work per token.
TEST_F(InterbaseCorpus, LiveWaysAndWorkStaySmall)
{
  int peak = 0;
  long long work = 0, tokens = 0;
  // The general scheme's counts: the deterministic walk makes no way points.
  RunOptions general;
  // Turns off the fast path, which would leave the counts of ways without meaning.
  general.Fast = false;
  for (const QString& s : Accepted()) {
    const Outcome o = Decide(s, general);
    // The peak is the worst single statement, while work and tokens are summed over the corpus.
    peak = std::max(peak, o.PeakWays);
    work += o.Work;
    tokens += o.Tokens;
  }
  EXPECT_LE(peak, 8);
  // An average over all tokens, not a limit for each statement. The casts matter: integer division
  // would cut 20.9 down to 20 and let it pass.
  EXPECT_LE(double(work) / double(tokens), 20.0);
}

} // namespace
