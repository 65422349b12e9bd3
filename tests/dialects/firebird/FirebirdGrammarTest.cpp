/*
 * Checks which statements the Firebird grammar accepts and where it refuses the others. Some tests
 * run the generated scanner and parser directly, with the start production, version and
 * left-operand rule passed in RunOptions; others go through the provider and TvxStatementChecker,
 * which report a refusal as an exception with a position and a token. Small tables cover single
 * constructs and version gates. The corpus files then serve several tests: plain acceptance,
 * coverage of the grammar's decisions, error messages, and a comparison of the generated parser
 * with a literal oracle.
 */
#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/parse/EvxSQLError.h"
#include "dialects/firebird/FBGrammar.h"
#include "dialects/firebird/FBScanner.h"
#include "dialects/firebird/TvxFirebirdSyntaxProvider.h"
#include "VxTestPaths.h"

#include <gtest/gtest.h>

using namespace vx;
using dialect_test::ParseCase;
using dialect_test::RunOptions;

namespace {

// Runs the generated parser without a provider, so the version is given as the parser's own
// number: 25 stands for Firebird 2.5, 10 for Firebird 1.
bool Decides(const QString& text, TvxParseEntry entry = TvxParseEntry::Select, int version = 25)
{
  RunOptions o;
  o.Entry = entry;
  o.Version = version;
  return dialect_test::RunGenerated<FBScanner, FBParser>(text, o).Ok;
}

class FirebirdParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(FirebirdParse, Decides)
{
  const ParseCase& c = GetParam();
  // A case that names no entry is parsed as a full SELECT.
  EXPECT_EQ(Decides(c.text, c.entry.value_or(TvxParseEntry::Select)), c.ok);
}

// Starts the parse at the sub-select, where ROWS is still accepted but FOR UPDATE is not.
const auto kSubDader = TvxParseEntry::SubDader;

// The forms Firebird adds to InterBase's grammar and the ones it leaves out, at the
// newest version.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirebirdParse,
    ::testing::Values(
        ParseCase{"SkipOnlyAfterFirst", "SELECT SKIP 5 a FROM t", false},
        ParseCase{"FirstTakesATermNotAnExpression", "SELECT FIRST 1 + 1 a FROM t", true},
        ParseCase{"FirstBeforeDistinct", "SELECT FIRST 10 DISTINCT a FROM t", true},
        ParseCase{"NullsNeedsFirstOrLast", "SELECT a FROM t ORDER BY a NULLS", false},
        ParseCase{"RowsHasNoBy", "SELECT a FROM t ROWS 1 BY 10", false},
        ParseCase{"RowsHasNoPercent", "SELECT a FROM t ROWS 10 PERCENT", false},
        ParseCase{"SubSelectTakesRows", "SELECT a FROM t ORDER BY a ROWS 1 TO 2", true, kSubDader},
        ParseCase{"SubSelectTakesNoForUpdate", "SELECT a FROM t FOR UPDATE", false, kSubDader},
        ParseCase{"ForUpdateWithLock", "SELECT a FROM t FOR UPDATE WITH LOCK", false},
        ParseCase{"WithOnlyAtTheTop",
                  "SELECT a FROM t WHERE EXISTS (WITH c AS (SELECT 1 FROM t) SELECT 1 FROM c)", false},
        ParseCase{"ColumnAliasesNeedAnAlias", "SELECT a FROM (SELECT a FROM t) (c)", false},
        ParseCase{"FunctionColumnAliases", "SELECT a FROM p(1, 2) q (c1, c2)", true},
        ParseCase{"DottedSourceName", "SELECT a FROM a.b", false},
        ParseCase{"PlanStreamsInACommaList", "SELECT a FROM t PLAN (t NATURAL, u NATURAL)", true},
        ParseCase{"PercentIsAName", "SELECT percent FROM ties", true},
        ParseCase{"TrimAndIifAreNamesToo", "SELECT trim, iif FROM t", true},
        ParseCase{"TrimWithoutFrom", "SELECT TRIM(a) FROM t", true},
        ParseCase{"IsDistinctFrom", "SELECT a FROM t WHERE a IS NOT DISTINCT FROM b", true},
        ParseCase{"DateAddBothForms", "SELECT DATEADD(DAY, 1, d), DATEADD(1 DAY TO d) FROM t", true},
        ParseCase{"ParametersOfThreeKinds", "SELECT ?, :a, @b, ?\"c d\" FROM t", true},
        ParseCase{"TypedLiterals", "SELECT DATE '2001-01-01', TIME '10:00', TIMESTAMP 'x' FROM t", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The two versions are neighbours, so a case pins the exact step at which its construct is let in.
// Column counts from 1 and refers to the second line of the text.
struct GateCase {
  const char* text;
  TvxFirebirdVersion below;
  TvxFirebirdVersion from;
  int column;
  const char* token;
};

// Each gated construct fails at its first token below its version and parses from it.
TEST(FirebirdGrammar, VersionGatesFailAtTheToken)
{
  // Each gated token sits on the second line, so a position that ignored line breaks would be
  // noticed. In "WHERE a NOT SIMILAR" the error belongs to SIMILAR at column 13, not to NOT at
  // column 9, because NOT alone could still lead to an older predicate.
  const GateCase cases[] = {
      {"SELECT a,\n  CASE WHEN a = 1 THEN 2 END FROM t", TvxFirebirdSyntaxProvider::svFirebird1,
       TvxFirebirdSyntaxProvider::svFirebird1_5, 3, "CASE"},
      {"SELECT a FROM t,\n  (SELECT a FROM u) x", TvxFirebirdSyntaxProvider::svFirebird1_5,
       TvxFirebirdSyntaxProvider::svFirebird2, 4, "SELECT"},
      {"SELECT a FROM t\nWHERE a NOT SIMILAR TO 'x%'", TvxFirebirdSyntaxProvider::svFirebird2,
       TvxFirebirdSyntaxProvider::svFirebird2_5, 13, "SIMILAR"},
  };
  for (const GateCase& c : cases) {
    SCOPED_TRACE(c.text);
    TvxFirebirdSyntaxProvider provider;
    // The checker is built before a version is set and is used again after the second change
    // below, so it has to follow the provider's current version rather than the one it was created
    // with.
    TvxStatementChecker checker(&provider);
    provider.SetServerVersion(c.below);
    try {
      checker.Parse(QString::fromUtf8(c.text));
      // Reached only if Parse returned. The failure is recorded without leaving the loop, so the
      // newer version and the remaining cases are still tried.
      ADD_FAILURE() << "parsed below its version";
    } catch (const EvxSQLError& e) {
      EXPECT_EQ(e.ErrorPos().Line, 2);
      EXPECT_EQ(e.ErrorPos().Column, c.column);
      EXPECT_EQ(e.ErrorToken(), QString::fromUtf8(c.token));
    }
    provider.SetServerVersion(c.from);
    EXPECT_NO_THROW(checker.Parse(QString::fromUtf8(c.text)));
  }
  // A bracketed source list is no derived table: it parses at every version.
  TvxFirebirdSyntaxProvider provider;
  // Firebird 1 lies below the gate for derived tables, so this shows that the gate hangs on the
  // SELECT after the bracket and not on the bracket itself.
  provider.SetServerVersion(TvxFirebirdSyntaxProvider::svFirebird1);
  EXPECT_NO_THROW(TvxStatementChecker(&provider).Parse(QStringLiteral("SELECT a FROM (t1, t2)")));
}

// Without an entry (std::nullopt) the parse begins at the grammar's start production. With
// leftOperandRequired false a condition may begin at its operator, which the criteria texts need.
RunOptions Newest(std::optional<TvxParseEntry> entry = TvxParseEntry::Select, bool leftOperandRequired = true)
{
  RunOptions o;
  o.Entry = entry;
  o.Version = 25;
  o.LeftOperandRequired = leftOperandRequired;
  return o;
}

QStringList Corpus(const char* file)
{
  return dialect_test::ReadLines(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/firebird/") +
                                 QLatin1String(file));
}

// Unlike Decides, takes the whole option set, so callers can also switch the left-operand rule or
// start at the start production.
bool Reads(const QString& text, const RunOptions& options)
{
  return dialect_test::RunGenerated<FBScanner, FBParser>(text, options).Ok;
}

class FirebirdCorpus : public dialect_test::ParserTest {};

// Every accepted statement is read, also from the start production, and criteria only
// without the left operand; every near miss fails (where, the host's near-miss test checks).
TEST_F(FirebirdCorpus, AcceptedParseNearMissesFail)
{
  for (const QString& s : Corpus("accepted.sql")) {
    EXPECT_TRUE(Reads(s, Newest())) << s.toStdString();
    EXPECT_TRUE(Reads(s, Newest(std::nullopt))) << s.toStdString();
  }
  // The first tab-separated field of a line is not part of the statement. section with only a
  // start index returns everything behind the first tab, so further tabs in the statement survive.
  for (const QString& l : Corpus("near-misses.sql"))
    EXPECT_FALSE(Reads(l.section(QLatin1Char('\t'), 1), Newest())) << l.toStdString();
  // The same text must pass with the rule off and fail with it on; only the pair shows that
  // leftOperandRequired makes the difference.
  for (const QString& s : Corpus("criteria.sql")) {
    EXPECT_TRUE(Reads(s, Newest(TvxParseEntry::LogicalExpression, false))) << s.toStdString();
    EXPECT_FALSE(Reads(s, Newest(TvxParseEntry::LogicalExpression))) << s.toStdString();
  }
}

// Every decision value of every option, repetition and alternative is taken by some
// replayed way; grammarc's report counts them.
TEST_F(FirebirdCorpus, ExercisesEveryDecisionValue)
{
  // Collects over all three loops below; the report is meaningful only after the last of them.
  dialect_test::Coverage c;
  for (const QString& s : Corpus("accepted.sql"))
    dialect_test::AddCoverage<FBScanner, FBParser>(s, Newest(), c);
  // The start production is replayed with and without the closing semicolon, so both ways of that
  // option are taken.
  for (const char* s : {"SELECT 1;", "SELECT 1"})
    dialect_test::AddCoverage<FBScanner, FBParser>(QString::fromLatin1(s), Newest(std::nullopt), c);
  for (const QString& s : Corpus("criteria.sql"))
    dialect_test::AddCoverage<FBScanner, FBParser>(s, Newest(TvxParseEntry::LogicalExpression, false), c);
  const QString text = dialect_test::CoverageReport(
      c, QStringLiteral(VX_GRAMMARC), QStringLiteral(VX_FIREBIRD_GRM), QStringLiteral(VX_FIREBIRD_COVERAGE));
  // On failure only the part from the "Covered" heading on is printed.
  EXPECT_TRUE(text.contains("\nNot covered: none\n")) << text.mid(text.indexOf("\nCovered")).toStdString();
}

// Every near miss fails at its token, and the provider's message names it.
TEST_F(FirebirdCorpus, NearMissesNameTheirToken)
{
  TvxFirebirdSyntaxProvider provider;
  provider.SetServerVersion(TvxFirebirdSyntaxProvider::svFirebird2_5);
  TvxStatementChecker checker(&provider);
  const std::vector<dialect_test::NearMiss> misses =
      dialect_test::ReadNearMisses(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/firebird/near-misses.sql"));
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(misses.empty());
  for (const dialect_test::NearMiss& n : misses) {
    // Stays empty when the statement parses, so the check below then has no message that could
    // name the token.
    QString message;
    try {
      checker.Parse(n.Text);
    } catch (const EvxSQLError& e) {
      message = e.Message();
    }
    EXPECT_EQ(dialect_test::NearMissMessageProblem(n, message).toStdString(), "") << n.Text.toStdString();
  }
}

// The generated decision phase with every optimisation on and the literal oracle decide
// alike: success, the replayed way and the error token, on the corpus, its near misses and
// mutations of it, also at Firebird 1 where the gated constructs fail.
TEST_F(FirebirdCorpus, DifferentialAgainstTheLiteralOracle)
{
  // The same options as the newest run but with parser version 10, which is Firebird 1.
  RunOptions oldest = Newest();
  oldest.Version = 10;
  std::vector<dialect_test::Run> runs;
  for (const QString& s : Corpus("accepted.sql"))
    if (s.size() <= 200) {
      runs.push_back({s, Newest()});
      runs.push_back({s, oldest});
    }
  for (const QString& l : Corpus("near-misses.sql"))
    if (l.size() <= 200)
      runs.push_back({l.section(QLatin1Char('\t'), 1), Newest()});
  for (const QString& s : Corpus("criteria.sql"))
    runs.push_back({s, Newest(TvxParseEntry::LogicalExpression, false)});
  QStringList seeds;
  for (const QString& s : Corpus("accepted.sql"))
    if (s.size() <= 160)
      seeds << s;
  // The mutations have to be added last: ExpectSameDecisions is told how many runs come before
  // them, and the number it returns is compared with the mutation count alone.
  const QStringList mutations = dialect_test::Mutations<FBScanner>(seeds, 2000, 20261216);
  for (const QString& s : mutations)
    runs.push_back({s, Newest()});
  const int mutationsOk = dialect_test::ExpectSameDecisions<FBScanner, FBParser>(
      runs, runs.size() - std::size_t(mutations.size()));
  // Keeps the comparison worth something: if nearly all mutations failed, or nearly all parsed,
  // one outcome would hardly be tested. With 2000 mutations, more than 100 and fewer than 1800
  // must parse.
  EXPECT_GT(mutationsOk, mutations.size() / 20);
  EXPECT_LT(mutationsOk, mutations.size() * 9 / 10);
}

} // namespace
