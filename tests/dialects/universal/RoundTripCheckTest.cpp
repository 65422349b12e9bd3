// The round-trip checker on what once slipped through it: statements whose
// rendering lost or changed a word, and shapes on which it took quadratic work.

#include "VxTestSupport.h"

#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TastMeaning.h"
#include "core/ast/TSQLSelectStatement.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

struct RoundTripCheck : ::testing::Test {
  TvxUniversalSyntaxProvider provider;
  TvxStatementChecker checker{&provider};

  QString Render(const QString& text) { return checker.Render(checker.Parse(text).get()); }
  void ExpectPasses(const QString& text)
  {
    const TvxStatementChecker::Result r = checker.RoundTrip(text);
    EXPECT_EQ(r.Failed, TvxStatementChecker::Stage::Passed)
        << text.toStdString() << "\n"
        << TvxStatementChecker::StageName(r.Failed) << ": " << r.Detail.toStdString();
  }
};

// A call with DISTINCT of a function the dialect does not know as an aggregate
// was made a plain call and lost the DISTINCT, which changes the result.
TEST_F(RoundTripCheck, DistinctInACallOfAnyFunctionIsKept)
{
  for (const char* text : {"SELECT string_agg(DISTINCT a, ',') FROM t", "SELECT my.f(DISTINCT a) FROM t",
                           "SELECT count(DISTINCT a) FROM t"}) {
    EXPECT_TRUE(Render(text).contains("(Distinct a")) << text << " => " << Render(text).toStdString();
    ExpectPasses(text);
  }
}

// A bracket-quoted name holding double quotes was written bare, which reads
// back as another name: ["a"] as "a", the name a.
TEST_F(RoundTripCheck, QuotedNamesReadBackAsTheSameName)
{
  const struct {
    const char* text;
    const char* rendered;
  } cases[] = {
      {R"(SELECT ["a"])", R"(Select ["a"])"},
      {R"(SELECT a FROM ["t"])", "Select a\nFrom [\"t\"]"},
      {R"(SELECT [a"b] FROM t)", "Select [a\"b]\nFrom t"},
      {R"(SELECT [a]]b] FROM t)", "Select [a]]b]\nFrom t"},
      {R"(SELECT "a""b" FROM t)", "Select [a\"b]\nFrom t"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Render(c.text), c.rendered) << c.text;
    ExpectPasses(c.text);
  }
  // With double quotes as the dialect's quotes, the ones inside are doubled.
  provider.SetUsedServer(ustUnknown);
  EXPECT_EQ(Render(R"(SELECT ["a"])"), R"(Select """a""")");
  ExpectPasses(R"(SELECT ["a"])");
}

// The significant tokens of a statement and of its rendering agree up to the
// rewrites tests/README.md lists, and no further.
TEST_F(RoundTripCheck, TokenCheckAllowsOnlyTheListedRewrites)
{
  const struct {
    const char* text;
    const char* rendered;
    bool agree;
  } cases[] = {
      {"select a x from t", "Select a As x From t", true},
      {"SELECT a FROM t JOIN u ON 1 = 1", "Select a From t Inner Join u On 1 = 1", true},
      {"SELECT a FROM t LEFT JOIN u ON 1 = 1", "Select a From t Left Outer Join u On 1 = 1", true},
      {"SELECT a FROM t ORDER BY a ASC", "Select a From t Order By a", true},
      {"SELECT [x y], `z` FROM t", "Select \"x y\", \"z\" From t", true},
      {"SELECT sum(ALL a) FROM t", "Select Sum(a) From t", true},
      {"SELECT n'a' FROM t", "Select N'a' From t", true},
      {"SELECT 1 FROM a JOIN b JOIN c ON 1 = 1 ON 2 = 2;", "Select 1 From a Join (b Join c On 1 = 1) On 2 = 2", true},
      {"SELECT DISTINCT a FROM t", "Select a From t", false},
      {"SELECT f(DISTINCT a) FROM t", "Select F(a) From t", false},
      {"SELECT 'a' FROM t", "Select 'A' From t", false},
      {"SELECT a FROM t WHERE a = 1", "Select a From t Where a = 2", false},
      {"SELECT a FROM t UNION ALL SELECT a FROM u", "Select a From t Union Select a From u", false},
      {"SELECT \"AS\" FROM t", "Select From t", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(checker.TokenDifference(c.text, c.rendered).isEmpty(), c.agree)
        << c.text << " vs " << c.rendered << ": "
        << checker.TokenDifference(c.text, c.rendered).toStdString();
  EXPECT_STREQ(TvxStatementChecker::StageName(TvxStatementChecker::Stage::Tokens), "tokens");
}

// Two trees mean the same when every node and every attribute its class states
// agree; brackets, AS and the spelling of keywords do not count.
TEST_F(RoundTripCheck, MeaningComparesWhatEachNodeStates)
{
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"SELECT (a) x FROM t", "select a AS x from t", true},
      {"SELECT a FROM t WHERE a IS NULL", "SELECT a FROM t WHERE a IS NOT NULL", false},
      {"SELECT a FROM t WHERE a BETWEEN 1 AND 2", "SELECT a FROM t WHERE a NOT BETWEEN 1 AND 2", false},
      {"SELECT a FROM t WHERE a NOT LIKE 'x'", "SELECT a FROM t WHERE a LIKE 'x'", false},
      {"SELECT count(DISTINCT a) FROM t", "SELECT count(a) FROM t", false},
      {"SELECT a FROM t ORDER BY a DESC", "SELECT a FROM t ORDER BY a", false},
      {"SELECT a FROM t UNION ALL SELECT a FROM t", "SELECT a FROM t UNION SELECT a FROM t", false},
      {"SELECT a FROM t", "SELECT a, b FROM t", false},
  };
  for (const auto& c : cases) {
    const QString difference = FirstMeaningDifference(checker.Parse(c.a).get(), checker.Parse(c.b).get());
    EXPECT_EQ(difference.isEmpty(), c.same) << c.a << " vs " << c.b << ": " << difference.toStdString();
  }
}

// Canon and comparison walk deep trees without recursion and in linear work: a
// sum of 20,000 terms once took 39 s and 6 GB.
TEST_F(RoundTripCheck, LongExpressionsPass)
{
  QString sum = QStringLiteral("SELECT 1");
  for (int i = 0; i < 20000; ++i)
    sum += QStringLiteral(" + 1");
  QString ands = QStringLiteral("SELECT a FROM t WHERE a = 0");
  for (int i = 0; i < 5000; ++i)
    ands += QStringLiteral(" AND a = %1").arg(i);
  for (const QString& text : {sum, ands}) {
    const TvxStatementChecker::Result r = checker.RoundTrip(text);
    EXPECT_EQ(r.Failed, TvxStatementChecker::Stage::Passed) << r.Detail.left(300).toStdString();
  }
}

} // namespace
