/*
 * Runs tiny grammars over one-letter tokens and checks which ways the interpreter keeps, in what
 * order, and which one it finally replays. Replayed parses a whole text and gives the chosen way
 * or the bad token, while Ways looks at the list a production leaves before the end of the text is
 * asked for. Both build grammar, scanner and interpreter anew for each run, so the literal and
 * kernel modes can be compared on equal terms. Further tests check the numbering and look-ahead
 * sets of Analyze, and the limits that end a parse which would otherwise run away.
 */
#include "VxTestSupport.h"

#include "core/base/VxException.h"
#include "tests/support/oracle/TvxGrammarInterpreter.h"
#include "core/parse/TvxScannerKit.h"
#include "fixtures/dialects/FixtureParse.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vx;
using namespace vx::fixtures;

namespace {

// Every letter is its own token kind: a = 3, b = 4, ...
class LetterScanner : public TvxScannerKit {
 protected:
  void CheckLiteral(TvxToken&) override {}
  void InitInternal() override {}
  // A run of spaces becomes one insignificant token, so in "a b b" the letters have indexes 0, 2
  // and 4. That is where the indexes in the expected results come from.
  TvxToken NextToken() override
  {
    if (Ch() < 0)
      return EofToken();
    if (Ch() == ' ')
      return Run(TvxCharSet().Add(' '), _ignor);
    if (Ch() >= 'a' && Ch() <= 'z')
      return Single(3 + Ch() - 'a');
    // Kind 31 lies above that of "z", 28, so a stray character matches no letter.
    return Single(2 + 26 + 3);
  }
};

// Must agree with the sum in NextToken, 3 plus the letter's distance from "a".
constexpr int a = 3, b = 4, c = 5;
using G = TvxGrammarNode;
using Mode = TvxGrammarInterpreter::TMode;

G T(int k)
{
  return G::T(k);
}
G P(const char* n)
{
  return G::P(n);
}

// Holds a builder, not a finished grammar, so that each run can fill and analyse its own.
struct Grammar {
  std::function<void(TvxGrammar&)> build;
};

// The way strings of the list a production leaves, in order (before the end
// of text is expected), or of the replayed way after Decide.
std::vector<std::string> Ways(const Grammar& gr, const QString& text, Mode mode, TvxParserOptions options)
{
  TvxGrammar g("micro");
  gr.build(g);
  LetterScanner s;
  s.Init(text);
  TvxGrammarInterpreter p(&s, g, mode);
  p.SetOptions(options);
  std::vector<std::string> r;
  // The list is read inside the callback, so ways that stop short of the end of the text are still
  // in it.
  p.Decide([&](TvxWayPointsList& l) {
    p.ProductionWayCalc(0, l);
    // "01@2" means the decisions 0 and 1, with token 2 consumed last.
    for (int i = 0; i < l.Count(); ++i)
      r.push_back(TvxBaseParser::UnrollWayStr(l[i]) + "@" + std::to_string(l[i]->TokenIndex));
  });
  return r;
}

// The replayed way, or "fail@<bad token index>".
std::string Replayed(const Grammar& gr, const QString& text, Mode mode, TvxParserOptions options)
{
  TvxGrammar g("micro");
  gr.build(g);
  LetterScanner s;
  s.Init(text);
  TvxGrammarInterpreter p(&s, g, mode);
  p.SetOptions(options);
  if (!p.DecideProduction(0))
    return "fail@" + std::to_string(p.GetBadToken());
  // The last point stands for the whole way, since UnrollWayStr walks back from it to the start.
  const TvxWayPointsList& w = p.ChosenWay();
  return TvxBaseParser::UnrollWayStr(w[w.Count() - 1]);
}

struct OrderCase {
  const char* name;
  Grammar grammar;
  QString input;
  std::string replayed;
};

// Found by GoogleTest when it prints a parameter; without it a failure would show the raw bytes of
// the struct.
void PrintTo(const OrderCase& c, std::ostream* os)
{
  *os << c.name;
}

class ReplayOrder : public ParseTest, public ::testing::WithParamInterface<OrderCase> {};

// The literal scheme decides; the kernel, strict and optimised, must agree.
TEST_P(ReplayOrder, FirstCompleteWayByThePriorityOrder)
{
  const OrderCase& c = GetParam();
  EXPECT_EQ(Replayed(c.grammar, c.input, Mode::Literal, TvxParserOptions::Strict()), c.replayed);
  EXPECT_EQ(Replayed(c.grammar, c.input, Mode::Kernel, TvxParserOptions::Strict()), c.replayed);
  // The default options may drop ways early, but never the one that wins.
  EXPECT_EQ(Replayed(c.grammar, c.input, Mode::Kernel, TvxParserOptions()), c.replayed);
}

// Expected strings begin with the 0 of the start point. An option then adds 1 when taken and 0
// when skipped, an alternative adds its branch number, and a loop adds 1 for each round and 0 on
// leaving. Calling a production adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Micro, ReplayOrder,
    ::testing::Values(
        // Both ways complete; the last decision weighs most. Greedy descent would
        // take the option and branch 1 ("011").
        OrderCase{"SkippedOptionWithBranchZero",
                  {[](TvxGrammar& g) {
                    g.Add("S", {G::Opt({T(a)}), P("R")});
                    g.Add("R", {G::Alt({G::Seq({T(a), T(b)}), G::Seq({T(b)})})});
                  }},
                  "a b",
                  "000"},
        // Both the option and the loop after it could take "a".
        OrderCase{"TakenOptionFirst",
                  {[](TvxGrammar& g) {
                    // Taking the option and leaving the loop at once gives "010"; skipping it and
                    // going one round gives "0010". Exits with fewer rounds come first in the
                    // list, so "010" is replayed.
                    g.Add("S", {G::Opt({T(a)}), G::Iter({T(a)})});
                  }},
                  "a",
                  "010"},
        // A later option prefers taking even at the cost of an earlier one.
        OrderCase{"LaterOptionWeighsMore",
                  {[](TvxGrammar& g) {
                    // Taking here and skipping in R would give "010". The option in R puts its
                    // taking ways first, whatever was decided before, so "001" wins.
                    g.Add("S", {G::Opt({T(a)}), P("R")});
                    g.Add("R", {G::Opt({T(a)})});
                  }},
                  "a",
                  "001"},
        OrderCase{"SkippingWayWhenTheTakingWayDies",
                  {[](TvxGrammar& g) {
                    // The taking way needs a second "a" and finds "b", which leaves only the way
                    // that skipped.
                    g.Add("S", {G::Opt({T(a)}), T(a), T(b)});
                  }},
                  "a b",
                  "00"},
        OrderCase{"LowerBranchOfEqualParses",
                  {[](TvxGrammar& g) {
                    g.Add("S", {G::Alt({G::Seq({P("X")}), G::Seq({P("Y")})}), T(b)});
                    g.Add("X", {T(a)});
                    g.Add("Y", {T(a)});
                  }},
                  "a b",
                  "00"},
        OrderCase{"LaterLoopPrefersFewerRounds",
                  {[](TvxGrammar& g) {
                    // Three splits of "a a" are complete: "01100" for two rounds and none, "01010"
                    // for one and one, "00110" for none and two. The second loop decides, and it
                    // prefers no rounds.
                    g.Add("S", {G::Iter({T(a)}), P("R")});
                    g.Add("R", {G::Iter({T(a)})});
                  }},
                  "a a",
                  "01100"},
        OrderCase{"ClosedBranchKeepsTheOthersNumbers",
                  {[](TvxGrammar& g) {
                    // Branch 0 is closed by its gate, yet the next one is still recorded as 1.
                    // Replay picks branches by these numbers, so a closed branch must not shift
                    // them.
                    g.Add("S", {G::Alt({G::Seq({T(a)}).If(TvxGrammarPredicate::Gate(
                                            "false", [](const TvxBaseParser&) { return false; })),
                                        G::Seq({T(a)}), G::Seq({T(b)})})});
                  }},
                  "a",
                  "01"},
        OrderCase{"SecondTokenPredicate",
                  {[](TvxGrammar& g) {
                    // Both branches read the same tokens, but the second token is "b", which
                    // closes branch 0.
                    g.Add("S", {G::Alt({G::Seq({T(a), T(b)}).If(TvxGrammarPredicate::LA2Not({b})),
                                        G::Seq({T(a), T(b)})})});
                  }},
                  "a b",
                  "01"},
        OrderCase{"OptionSkipFilteredByTheRest",
                  {[](TvxGrammar& g) {
                    // "b" can start neither the option nor the rest, so nothing is consumed and
                    // the error falls on token 0.
                    g.Add("S", {G::Opt({T(a)}), T(c)});
                  }},
                  "b",
                  "fail@0"},
        OrderCase{"ErrorAfterTheFurthestExpect",
                  {[](TvxGrammar& g) {
                    // The first branch gets furthest, consuming "b" at 2. The bad token is the
                    // next significant one after that, 4, and not token 2, where the second branch
                    // failed.
                    g.Add("S", {G::Alt({G::Seq({T(a), T(b), T(c)}), G::Seq({T(a), T(c)})})});
                  }},
                  "a b b",
                  "fail@4"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ListCase {
  const char* name;
  Grammar grammar;
  QString input;
  std::vector<std::string> ways;
};

void PrintTo(const ListCase& c, std::ostream* os)
{
  *os << c.name;
}

class ListOrder : public ParseTest, public ::testing::WithParamInterface<ListCase> {};

// Only strict options are compared, because the default ones may thin the list where several ways
// reach the same token.
TEST_P(ListOrder, WaysLeftByAConstruct)
{
  const ListCase& c = GetParam();
  EXPECT_EQ(Ways(c.grammar, c.input, Mode::Literal, TvxParserOptions::Strict()), c.ways);
  EXPECT_EQ(Ways(c.grammar, c.input, Mode::Kernel, TvxParserOptions::Strict()), c.ways);
}

// In the last case the loop leaves one way per possible exit, fewest rounds first: none at -1, one
// at 0, two at 2, three at 4.
INSTANTIATE_TEST_SUITE_P(Micro, ListOrder,
                         ::testing::Values(
                             // Body and follower both match: both ways live on, the taking one first.
                             ListCase{"OptionTakingFirst",
                                      {[](TvxGrammar& g) {
                                        // The taking way consumes both letters, the skipping way
                                        // only the first; the list keeps it although it could not
                                        // end the text.
                                        g.Add("S", {G::Opt({T(a)}), T(a)});
                                      }},
                                      "a a",
                                      {"01@2", "00@0"}},
                             // An empty first branch is the preferred one: not the same as an option.
                             ListCase{"EmptyBranchFirst",
                                      {[](TvxGrammar& g) {
                                        g.Add("S", {G::Alt({G::Empty(), G::Seq({T(a)})})});
                                      }},
                                      "a",
                                      {"00@-1", "01@0"}},
                             ListCase{"RepetitionExitsByRounds",
                                      {[](TvxGrammar& g) { g.Add("S", {G::Iter({T(a)})}); }},
                                      "a a a",
                                      {"00@-1", "010@0", "0110@2", "01110@4"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GrammarAnalysis, NumbersConstructsAndComputesLookAheadSets)
{
  TvxGrammar g("g");
  g.Add("S", {G::Opt({T(a), G::Alt({G::Seq({T(b)}), G::Empty()})}), G::Iter({P("R")}), T(c)});
  g.Add("R", {G::Opt({T(b)}), T(a)});
  g.Analyze();
  // Options, loops and alternatives are counted separately and across productions, so the option
  // in R is number 2 while the sole alternative is number 1.
  EXPECT_EQ(g.OptCount(), 2);
  EXPECT_EQ(g.IterCount(), 1);
  EXPECT_EQ(g.AltCount(), 1);
  const G& opt = g.Production(0).Body.Items[0];
  EXPECT_EQ(opt.Number, 1);
  EXPECT_FALSE(opt.RestNullable);
  // After the option comes either a round of R, starting with "a" or "b", or the "c" behind the
  // loop; that "c" also keeps the rest from being empty.
  EXPECT_EQ(opt.RestFirst.Kinds(), (std::vector<int>{a, b, c}));
  const G& alt = opt.Items[0].Items[1];
  EXPECT_EQ(alt.Number, 1);
  EXPECT_TRUE(alt.Nullable);
  // The alternative is last in the option, so its rest is the rest of the option.
  EXPECT_EQ(alt.RestFirst.Kinds(), (std::vector<int>{a, b, c}));
  // Inside a repetition the rest includes another round.
  const G& innerOpt = g.Production(1).Body.Items[0];
  EXPECT_EQ(innerOpt.Number, 2);
  // R may skip its option and begin with "a", but that "a" is required, so R is not nullable.
  EXPECT_EQ(g.First(1).Kinds(), (std::vector<int>{a, b}));
  EXPECT_FALSE(g.Nullable(1));
}

TEST(GrammarAnalysis, RejectsGrammarErrors)
{
  TvxGrammar unknown("g");
  unknown.Add("S", {P("Missing")});
  // Adding is accepted, and the mistake shows only in Analyze, once all productions are known.
  EXPECT_THROW(unknown.Analyze(), EInvalidOperation);
  TvxGrammar emptyBody("g");
  // The body can match nothing, so a loop over it could go round without consuming a token.
  emptyBody.Add("S", {G::Iter({G::Opt({T(a)})})});
  EXPECT_THROW(emptyBody.Analyze(), EInvalidOperation);
  TvxGrammar twice("g");
  twice.Add("S", {T(a)});
  twice.Add("S", {T(b)});
  EXPECT_THROW(twice.Analyze(), EInvalidOperation);
}

class Limits : public ParseTest {};

// Left recursion and runaway ambiguity end as parse failures, not as a crash
// or a hang.
TEST_F(Limits, LeftRecursionEndsAtTheDepthLimit)
{
  // Branch 0 calls S again before any token is consumed, so the descent never gets closer to an
  // end by itself.
  const Grammar g{[](TvxGrammar& gr) { gr.Add("S", {G::Alt({G::Seq({P("S"), T(a)}), G::Seq({T(a)})})}); }};
  TvxGrammar gr("left");
  g.build(gr);
  LetterScanner s;
  s.Init("a a");
  TvxGrammarInterpreter p(&s, gr);
  EXPECT_FALSE(p.DecideProduction(0));
  EXPECT_EQ(p.LimitHit(), TvxParseLimit::Depth);
  EXPECT_EQ(p.GetBadToken(), 0);
}

TEST_F(Limits, DedupeKeepsAmbiguousGrammarsLinear)
{
  // Every round doubles the ways in the literal scheme; dedupe keeps one.
  const Grammar g{[](TvxGrammar& gr) { gr.Add("S", {G::Iter({G::Alt({G::Seq({T(a)}), G::Seq({T(a)})})})}); }};
  QString text;
  for (int i = 0; i < 2000; ++i)
    text += QStringLiteral("a ");
  // The start and the loop exit give 2 digits, and each of the 2000 rounds adds 2, one for the
  // loop and one for the branch: 4002 in all.
  EXPECT_EQ(Replayed(g, text, Mode::Kernel, TvxParserOptions()).size(), 2u + 2 * 2000);
}

TEST_F(Limits, RunawayWorkEndsTheParse)
{
  const Grammar g{[](TvxGrammar& gr) { gr.Add("S", {G::Iter({G::Alt({G::Seq({T(a)}), G::Seq({T(a)})})})}); }};
  TvxGrammar gr("ambiguous");
  g.build(gr);
  LetterScanner s;
  QString text;
  for (int i = 0; i < 40; ++i)
    text += QStringLiteral("a ");
  s.Init(text);
  TvxGrammarInterpreter p(&s, gr); // literal: 2^40 ways
  // The text is valid, so false here comes from the work limit alone; LimitHit tells it apart from
  // a syntax error.
  EXPECT_FALSE(p.DecideProduction(0));
  EXPECT_EQ(p.LimitHit(), TvxParseLimit::Work);
}

} // namespace
