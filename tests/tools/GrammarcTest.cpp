#include "VxTestSupport.h"

#include "tests/support/oracle/TvxGrammarInterpreter.h"
#include "core/parse/TvxScannerKit.h"
#include "tests/tools/grammars/BRACKETSGrammar.h"
#include "tests/tools/grammars/BRANCHESGrammar.h"
#include "tests/tools/grammars/CHAINGrammar.h"
#include "tests/tools/grammars/CLIMBGrammar.h"
#include "tests/tools/grammars/DEEPCHAINGrammar.h"
#include "tests/tools/grammars/DERIVEDGrammar.h"
#include "tests/tools/grammars/DEFERGrammar.h"
#include "tests/tools/grammars/DOUBTSGrammar.h"
#include "tests/tools/grammars/FASTGrammar.h"
#include "tests/tools/grammars/GROUPSGrammar.h"
#include "tests/tools/grammars/MEMOGrammar.h"
#include "tests/tools/grammars/NESTEDGrammar.h"
#include "tests/tools/grammars/ORDERGrammar.h"
#include "tests/tools/grammars/PAIRSGrammar.h"
#include "tests/tools/grammars/PLACEDGrammar.h"
#include "tests/tools/grammars/PREDICATESGrammar.h"
#include "tests/tools/grammars/SCANGrammar.h"
#include "tests/tools/grammars/SECONDGrammar.h"
#include "tests/tools/grammars/WALKGrammar.h"
#include "tests/tools/grammars/WINDOWGrammar.h"
#include "VxTestPaths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace vx;

namespace {

// Words and brackets of the micro-grammars' kinds (BRANCHES adds y to the
// shared table; the others never meet it).
class MicroScanner : public TvxScannerKit {
protected:
  void CheckLiteral(TvxToken& t) override
  {
    const int k = micro_branches::KeywordKind(t.TextView());
    if (k >= 0)
      t.SetKind(k);
  }
  void InitInternal() override {}
  TvxToken NextToken() override
  {
    static constexpr TvxCharSet space = TvxCharSet().Add(1, 9).Add(11, 12).Add(14, 32);
    static constexpr TvxCharSet word = TvxCharSet().Add('a', 'z');
    if (Ch() < 0)
      return EofToken();
    if (Ch() == '\r' || Ch() == '\n')
      return *NewLineToken();
    if (space.Items(Ch()))
      return Run(space, _ignor);
    if (word.Items(Ch()))
      return Identifier(word, micro_order::_word);
    switch (Ch()) {
    case '(':
      return Single(micro_order::Sym("("));
    case ')':
      return Single(micro_order::Sym(")"));
    case '[':
      return Single(micro_order::Sym("["));
    case ']':
      return Single(micro_order::Sym("]"));
    default:
      return Single(micro_order::noSym);
    }
  }
};

struct Result {
  bool Ok = false;
  std::string Way;
  int Bad = -1;
  long long Work = 0;
  bool Fast = false;
  bool Guided = false;
  bool Ordered = false;
  bool Limit = false;
};

// The generated parser; with walk false the general scheme alone decides.
template <class Parser>
Result Generated(const QString& text, TvxParseEntry entry, TvxParserOptions options = {}, bool left = true,
                 bool walk = true)
{
  auto s = TvxBaseScanner::Create<MicroScanner>();
  s->Init(text);
  Parser p(s.get());
  p.SetOptions(options);
  p.SetLeftOperandRequired(left);
  Result r;
  r.Ok = walk ? p.Decide(entry) : p.Decide([&](TvxWayPointsList& l) { p.EntryWayCalc(entry, l); });
  r.Work = p.Work();
  r.Fast = p.FastDecided();
  r.Guided = p.FastGuided();
  r.Ordered = p.FastOrdered();
  r.Limit = p.LimitHit() != TvxParseLimit::None;
  if (r.Ok)
    r.Way = TvxBaseParser::UnrollWayStr(p.ChosenWay()[p.ChosenWay().Count() - 1]);
  else
    r.Bad = p.GetBadToken();
  return r;
}

template <class Parser> Result Oracle(const QString& text, TvxParseEntry entry, bool left = true)
{
  auto s = TvxBaseScanner::Create<MicroScanner>();
  s->Init(text);
  TvxGrammarInterpreter p(s.get(), GrammarOf<Parser>());
  p.SetOptions(TvxParserOptions::Strict());
  p.SetLeftOperandRequired(left);
  Result r;
  r.Ok = p.Decide(entry);
  r.Work = p.Work();
  if (r.Ok)
    r.Way = TvxBaseParser::UnrollWayStr(p.ChosenWay()[p.ChosenWay().Count() - 1]);
  else
    r.Bad = p.GetBadToken();
  return r;
}

struct MicroCase {
  const char* name;
  std::function<Result(TvxParserOptions, bool)> generated;
  std::function<Result()> oracle;
  std::string way; // empty: the parse fails
  // Whether the deterministic walk must answer alone (1), answer by ordering
  // ways that met as the general scheme orders them (2), answer by ordering
  // ways that each parse the whole text, which it finds only with choices (3),
  // or give up (0); -1: either.
  int walk = -1;
};

void PrintTo(const MicroCase& c, std::ostream* os)
{
  *os << c.name;
}

class Micro : public ::testing::TestWithParam<MicroCase> {
protected:
  void TearDown() override { EXPECT_EQ(WayPointCache().LiveCount(), 0); }
};

// Hand-derived replayed ways; generated code (optimised with and without the
// deterministic walk, and strict) and the oracle agree on them and on the
// error token. The walk answers only with the default optimisations, and only
// for a parse that succeeds.
TEST_P(Micro, GeneratedOracleAndHandDerivedWaysAgree)
{
  const MicroCase& c = GetParam();
  const Result o = c.oracle();
  EXPECT_EQ(o.Ok, !c.way.empty());
  EXPECT_EQ(o.Way, c.way);
  // The walk's expectation is that of its look-ahead alone (choices off);
  // choices may only add statements it answers.
  TvxParserOptions noChoices;
  noChoices.WalkChoices = false;
  for (const TvxParserOptions& options : {TvxParserOptions(), noChoices, TvxParserOptions::Strict()}) {
    for (const bool walk : {true, false}) {
      const Result g = c.generated(options, walk);
      EXPECT_EQ(g.Ok, o.Ok);
      EXPECT_EQ(g.Way, o.Way);
      EXPECT_EQ(g.Bad, o.Bad);
      EXPECT_TRUE(!g.Fast || (walk && g.Ok && options.FollowPruning));
      EXPECT_TRUE(!g.Guided || (walk && g.Ok && options.WalkChoices && options.FollowPruning));
      if (walk && options.FollowPruning && c.walk >= 0) {
        if (!options.WalkChoices) {
          EXPECT_EQ(g.Fast, c.walk == 1 || c.walk == 2);
          EXPECT_EQ(g.Ordered, c.walk == 2);
        } else if (c.walk >= 1) {
          EXPECT_TRUE(g.Fast);
          EXPECT_FALSE(g.Guided);
          EXPECT_EQ(g.Ordered, c.walk >= 2);
        }
      }
    }
  }
}

template <class P>
MicroCase Case(const char* name, QString text, TvxParseEntry e, std::string way, bool left = true, int walk = -1)
{
  return MicroCase{name, [=](TvxParserOptions o, bool w) { return Generated<P>(text, e, o, left, w); },
                   [=] { return Oracle<P>(text, e, left); }, way, walk};
}

const TvxParseEntry kS = TvxParseEntry::Select;
const TvxParseEntry kE = TvxParseEntry::Expression;
const TvxParseEntry kU = TvxParseEntry::SelectItem;
const TvxParseEntry kV = TvxParseEntry::ObjectName;
const TvxParseEntry kL = TvxParseEntry::LogicalExpression;
const TvxParseEntry kF = TvxParseEntry::FromSource;

// Ways that reach the end of a production at one token go on alike: the walk
// keeps the first in the general scheme's order at once (2); ways that part
// for good and both parse, it finds by its choices and orders alike (3).
INSTANTIATE_TEST_SUITE_P(
    Grammars, Micro,
    ::testing::Values(Case<ORDERParser>("SchemeNotGreedy", "a b", kS, "000", true, 2),
                      Case<ORDERParser>("LaterOptionTakes", "a a", kE, "001", true, 2),
                      Case<ORDERParser>("EmptyBranchFirst", "a", kU, "0100", true, 2),
                      Case<ORDERParser>("OptionPrefersTaking", "a", kV, "001", true, 2),
                      Case<ORDERParser>("OuterOptionOrdersLast", "a b", kL, "001", true, 3),
                      Case<ORDERParser>("LastOfThreeWays", "a b", kF, "0001", true, 3),
                      Case<ORDERParser>("ThreeWaysTwoMeet", "a b b", kF, "0011", true, 3),
                      Case<ORDERParser>("Fails", "a b b", kS, ""),
                      Case<PREDICATESParser>("ClosedGateKeepsNumbers", "a", kS, "01"),
                      Case<PREDICATESParser>("OpenGate", "a", kS, "00", false),
                      Case<PREDICATESParser>("La2NotDropsTheWay", "a a c", kE, "001"),
                      Case<PREDICATESParser>("La2NotKeepsTheWay", "a a", kE, "002"),
                      Case<PREDICATESParser>("GatedOption", "x a a b", kL, "01100", false),
                      Case<PREDICATESParser>("GatedOptionClosed", "x a", kL, ""),
                      Case<PREDICATESParser>("LaNotEndsRepetition", "a a b", kL, "00100"),
                      Case<PREDICATESParser>("LaNotClosesWhatMayFollowACall", "a b", TvxParseEntry::SelectItem,
                                             "010", true, 1),
                      Case<NESTEDParser>("NestedArithmetic", "((((a b a)) b))", kS, "00010021001"),
                      Case<NESTEDParser>("NestedFails", "((((a b a)) b)", kS, ""),
                      Case<DERIVEDParser>("Derived", "((a b))", kS, "00011"),
                      Case<NESTEDParser>("BaseBranch", "(a) c", kS, "011120"),
                      Case<BRANCHESParser>("DroppedBranch", "(a) c", kS, ""),
                      Case<BRANCHESParser>("AddedBranch", "y a", kS, "012"),
                      Case<BRANCHESParser>("KeptBranch", "(a b a) b", kS, "0101101"),
                      Case<PLACEDParser>("PlacedBeforeBase", "x c", kS, "021"),
                      Case<PLACEDParser>("PlacedAfterBase", "c a x b", kS, "03110"),
                      Case<SECONDParser>("SecondTokenTakesOption", "a ) c", kS, "010"),
                      Case<SECONDParser>("SecondTokenSkipsOption", "c", kS, "00"),
                      Case<SECONDParser>("DroppedWayReachedItsFirstToken", "a c", kS, ""),
                      Case<SECONDParser>("SecondTokenEndsRepetition", "a ( b ( a", kE, "0101100"),
                      Case<SECONDParser>("RepetitionFailsAfterItsFirstToken", "a b", kE, ""),
                      Case<GROUPSParser>("GroupAfterRepetitionExits", "a b", kS, "01001"),
                      Case<GROUPSParser>("GroupOfOneKeyword", "c c a", kS, "0121200"),
                      Case<GROUPSParser>("GroupWithoutItsKeyword", "a x", kS, ""),
                      Case<GROUPSParser>("RepeatedBranchFirstWins", "a x c", kE, "001"),
                      Case<GROUPSParser>("LastBranch", "b", kE, "020"),
                      Case<MEMOParser>("GraftOfTwoOutcomesHoldingAGraft", "a a a b", kS, "011010"),
                      Case<MEMOParser>("GraftOfOneOutcome", "a c", kS, "00100"),
                      Case<MEMOParser>("GraftsThenFail", "a a b b", kS, ""),
                      Case<PAIRSParser>("SecondTokenPicksBranch", "a c", kS, "01"),
                      Case<PAIRSParser>("SecondTokenPicksNestedBranch", "a ( a ( a b ) )", kS, "0220"),
                      Case<PAIRSParser>("NoBranchTakesSecondToken", "a x", kS, ""),
                      Case<PAIRSParser>("NestedNoBranchTakesSecondToken", "a ( a a", kS, ""),
                      Case<PAIRSParser>("PairTakesOption", "a b a c", kE, "01"),
                      Case<PAIRSParser>("PairSkipsOption", "a c", kE, "00"),
                      Case<PAIRSParser>("NeitherTakesNorSkips", "a a", kE, ""),
                      Case<PAIRSParser>("GuardedBranchIsNotSure", "a b", kU, ""),
                      Case<PAIRSParser>("GuardedBranchOpen", "a b", kU, "00", false),
                      Case<PAIRSParser>("SureBranchBesideGuarded", "a c", kU, "01"),
                      Case<PAIRSParser>("BranchConsumingTheRest", "a c", kV, "010"),
                      Case<PAIRSParser>("BranchBeforeTheRest", "a b a c", kV, "00")),
    [](const auto& info) { return std::string(info.param.name); });

// The same parser without its way map: the walk cannot order ways itself.
class ORDERParserWithoutMap : public ORDERParser {
public:
  using ORDERParser::ORDERParser;
  const TvxWayMap* WayMap() const override { return nullptr; }
};

// Without a way map the walk hands ways that met to the general scheme, and
// runs the general scheme over the ways it found to parse the whole text; the
// way kept is the same.
TEST(Grammarc, WithoutAWayMapTheGeneralSchemeOrdersTheWalksWays)
{
  struct Run {
    const char* text;
    TvxParseEntry entry;
    const char* way;
    bool guided; // else given up where the ways met
  };
  const Run runs[] = {{"a b", kS, "000", false},
                      {"a", kV, "001", false},
                      {"a b", kL, "001", true},
                      {"a b", kF, "0001", false},
                      {"a b b", kF, "0011", false}};
  for (const Run& r : runs) {
    const QString text = QString::fromLatin1(r.text);
    const Result with = Generated<ORDERParser>(text, r.entry);
    const Result without = Generated<ORDERParserWithoutMap>(text, r.entry);
    EXPECT_TRUE(with.Fast && with.Ordered) << r.text;
    EXPECT_FALSE(without.Fast || without.Ordered) << r.text;
    EXPECT_EQ(without.Guided, r.guided) << r.text;
    EXPECT_EQ(with.Way, r.way) << r.text;
    EXPECT_EQ(without.Way, r.way) << r.text;
  }
}

const TvxParseEntry kI = TvxParseEntry::Identifier;
const TvxParseEntry kSub = TvxParseEntry::SubDader;

// The deterministic walk answers where the next token (or the second) settles
// every decision, orders ways that meet as the general scheme would, and
// leaves failed predicates, errors and deep nesting to the general scheme.
INSTANTIATE_TEST_SUITE_P(
    Walk, Micro,
    ::testing::Values(Case<FASTParser>("OneTokenDecidesAll", "a a b ( x )", kF, "011012001", true, 1),
                      Case<FASTParser>("OneTokenExitsAtOnce", "c", kF, "0000", true, 1),
                      Case<FASTParser>("SecondTokenDecidesOptionAndBranch", "a b a c a c", kL, "011", true, 1),
                      Case<FASTParser>("SecondTokenSkipsOption", "a c a b", kL, "000", true, 1),
                      Case<FASTParser>("SecondTokenSettlesTheFirstOption", "a b", kS, "000", true, 1),
                      Case<FASTParser>("AmbiguousOption", "a a b", kS, "001", true, 2),
                      Case<FASTParser>("ThirdTokenDecides", "a b x", kE, "01", true, 1),
                      Case<FASTParser>("ThirdTokenFitsNoBranch", "a b a", kE, "", true, 0),
                      Case<FASTParser>("BranchesEndApart", "a b", kI, "010", true, 2),
                      Case<FASTParser>("BranchesMeet", "a b c", kSub, "00", true, 1),
                      Case<FASTParser>("BranchPredicateHolds", "a d c c", kU, "00110", true, 1),
                      Case<FASTParser>("BranchPredicateFails", "a x", kU, "", true, 0),
                      Case<FASTParser>("GatedRepetitionClosed", "b c", kU, "", false, 0),
                      Case<FASTParser>("GatedRepetitionOpen", "b", kU, "010", false, 1),
                      Case<FASTParser>("Nested", "(((a)))", kV, "00001", true, 1),
                      Case<FASTParser>("NestedUnclosed", "(((a))", kV, "", true, 0),
                      Case<FASTParser>("WrongToken", "a a b ( b )", kF, "", true, 0),
                      Case<WALKParser>("OnlyEndOfTextFollowsTheEntry", "a x", kS, "01", true, 1),
                      Case<WALKParser>("EntrySkipsAtTheEnd", "a", kS, "00", true, 1),
                      Case<WALKParser>("RestKeepsTheLongerBranch", "a b c", kE, "01", true, 1),
                      Case<WALKParser>("RestKeepsTheShorterBranch", "a c", kE, "00", true, 1),
                      Case<WALKParser>("RestFitsNoBranch", "a b b c", kE, "", true, 0),
                      Case<WALKParser>("OptionInBranchSkipped", "a b c", kU, "010", true, 1),
                      Case<WALKParser>("OptionInBranchTaken", "a b a b c", kU, "011", true, 1),
                      Case<WALKParser>("BranchesPartAndMeet", "a b c", kV, "001", true, 2),
                      Case<WALKParser>("BranchesPartOneLives", "a c", kV, "000", true, 1),
                      Case<WALKParser>("CallerAdmitsTheLongerBranch", "( a b )", kL, "001", true, 1),
                      Case<WALKParser>("CallerAdmitsTheShorterBranch", "a b c", kL, "010", true, 1),
                      Case<WALKParser>("CallerSettlesByTheSecondToken", "a b b c", kL, "011", true, 1),
                      Case<WALKParser>("BothLiveBeyondWhatTheCallersTell",
                                       "a b b b b b b b b b b b b b b b b b b b b c ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) )",
                                       TvxParseEntry::Identifier, "00000000000000000000001", true, 0),
                      Case<WALKParser>("CallerSettlesPredicatedRounds", "( b a )", kF, "0010", true, 1),
                      Case<WALKParser>("PredicateLeavesTheExitAlone", "b a c", kF, "010", true, 1),
                      Case<WALKParser>("PredicatedRoundsSettledByTheSecondToken", "b a a c", kF, "0110", true, 1),
                      Case<WALKParser>("PredicatedRoundsFitNothing", "( b a a c", kF, "", true, 0)),
    [](const auto& info) { return std::string(info.param.name); });

// Decisions settled past a bracketed group longer than a scan reads: the
// scan steps over it to the bracket that closes it (found by the text's
// brackets, even where that bracket closes inside one of several branches)
// and decides by the word after it. Brackets the text leaves open or closes
// too often are no group to step over; the walk then meets the error as the
// general scheme does.
const QString kLongGroup = QStringLiteral("( ") + QStringLiteral("x ").repeated(20) + QStringLiteral(")");
INSTANTIATE_TEST_SUITE_P(
    Brackets, Micro,
    ::testing::Values(Case<BRACKETSParser>("LongGroupThenTheSecondBranch", kLongGroup + " b", kS, "0110101010101010101010101010101010101010100", true, 1),
                      Case<BRACKETSParser>("LongGroupThenTheFirstBranch", kLongGroup + " a", kS, "0010101010101010101010101010101010101010100", true, 1),
                      Case<BRACKETSParser>("GroupsInGroups", "( ( ( x ) a ) b x ( x ) a ) a", kS, "001111101000101101000", true, 1),
                      Case<BRACKETSParser>("LongGroupThenNeither", kLongGroup + " c", kS, "", true, 0),
                      Case<BRACKETSParser>("GroupLeftOpen", "( ( x ) a x", kS, "", true, 0),
                      Case<BRACKETSParser>("GroupClosedTwice", "( x ) ) a", kS, "", true, 0),
                      Case<BRACKETSParser>("ClosedInTheSecondOfTwoBranches",
                                           "( c " + QStringLiteral("x ").repeated(20) + ") b", kE, "011111111111111111111110", true, 1),
                      Case<BRACKETSParser>("ClosedInTheFirstOfTwoBranches", kLongGroup + " a", kE, "000111111111111111111110", true, 1)),
    [](const auto& info) { return std::string(info.param.name); });

// Decisions settled by scanning the next tokens: columns of up to five parts
// against calls of qualified names, brackets around terms against
// sub-queries, and what the scan must leave to the trials (branches alike
// for longer than it looks, a branch ending where the caller decides, a
// gate it cannot ask).
INSTANTIATE_TEST_SUITE_P(
    Scan, Micro,
    ::testing::Values(Case<SCANParser>("ColumnOfOnePart", "p", kS, "00000", true, 1),
                      Case<SCANParser>("ColumnOfTwoParts", "p x q", kS, "0010000", true, 1),
                      Case<SCANParser>("ColumnOfFiveParts", "p x q x r x s x t", kS, "001111000000000", true, 1),
                      Case<SCANParser>("SixPartsFitNothing", "p x q x r x s x t x u", kS, "", true, 0),
                      Case<SCANParser>("ColumnBeforeAnOperator", "p x q b r x s", kS, "0010001010000", true, 1),
                      Case<SCANParser>("CallOfOneName", "p ( q )", kS, "0100100000", true, 1),
                      Case<SCANParser>("CallOfAQualifiedName", "p x q x r ( )", kS, "0110100000", true, 1),
                      Case<SCANParser>("CallOfSixParts", "p x q x r x s x t x u ( q b r )", kS, "011010101010001000100000", true, 1),
                      Case<SCANParser>("PartLeftOut", "p x x q x r", kS, "001110001000", true, 1),
                      Case<SCANParser>("PartLeftOutBeforeTheLastTwo", "p x x q", kS, "", true, 0),
                      Case<SCANParser>("PartsLeftOutBeforeACall", "p x x q ( )", kS, "", true, 0),
                      Case<SCANParser>("DotAtTheEnd", "p x", kS, "", true, 0),
                      Case<SCANParser>("KeywordAsName", "a x p b a ( a )", kS, "0010101101100100", true, 1),
                      Case<SCANParser>("BracketedTerms", "( p b q x r )", kS, "0200010100000", true, 1),
                      Case<SCANParser>("SubQuery", "( c p x q )", kS, "030100000", true, 1),
                      Case<SCANParser>("NestedSubQueries", "( ( c ( c p ) ) b p ( ( q ) ) )", kS, "0233000001100120000000", true, 1),
                      Case<SCANParser>("BracketNotClosed", "( p x q", kS, "", true, 0),
                      Case<SCANParser>("TrialAroundScans", "p x q b r ( s x t ) c c", kU, "0001000110010100000", true, 1),
                      Case<SCANParser>("TrialAroundScansOtherBranch", "p x q b r ( s x t ) c", kU, "0101000110010100000", true, 1),
                      Case<SCANParser>("BranchEndsWhereTheCallerDecides", "( a b )", kL, "001", true, 1),
                      Case<SCANParser>("BothBranchesEndAndTheCallerTells", "a b b c", kL, "011", true, 1),
                      Case<SCANParser>("LongerBranchDiesAfterItsEnd", "a b c", kL, "010", true, 1),
                      Case<SCANParser>("GateOnTheScannedBranchOpen", "p a", kV, "00", true, 1),
                      Case<SCANParser>("GateOnTheScannedBranchClosed", "p a", kV, "", false, 0),
                      Case<SCANParser>("GateBesideTheScannedBranch", "p b", kV, "01", false, 1)),
    [](const auto& info) { return std::string(info.param.name); });

// A column's name part against the call after a column: the way that ends
// the column at the dot goes on through every caller, one of which calls the
// operand again; the name after the dot decides by the token after it, which
// the walk reads without a trial. At the end of the text the scan cannot see
// past the dot, and the trial decides.
INSTANTIATE_TEST_SUITE_P(
    Climb, Micro,
    ::testing::Values(Case<CLIMBParser>("NameBeforeAnOperator", "p x q c r", kS, "0010000100000", true, 1),
                      Case<CLIMBParser>("CallOnAColumn", "p x q ( ) c r", kS, "0000100100000", true, 1),
                      Case<CLIMBParser>("NameUnderAPrefix", "b b p x q x r c s", kS, "0110101000000100000", true, 1),
                      Case<CLIMBParser>("NameAtTheEnd", "p x q", kS, "00100000", true)),
    [](const auto& info) { return std::string(info.param.name); });

// The same where the way that ends the name at the dot reads the dot as a
// prefix far down a chain again: the scan follows it there, and the token
// after the second name tells the ways apart.
INSTANTIATE_TEST_SUITE_P(
    Window, Micro,
    ::testing::Values(Case<WINDOWParser>("NameOfTwoParts", "( p x q a r )", kS, "0110110000", true, 1),
                      Case<WINDOWParser>("NameThenABound", "( p x q c )", kS, "01000101000", true, 1)),
    [](const auto& info) { return std::string(info.param.name); });

// The scan looks into a few productions below its decision: near the depth
// limit the walk leaves the decision to its trial, and past it to the
// general scheme, with the general scheme's way, error and limit. The limit
// meant is the nesting count: the two schemes' frames differ in size, so where
// the stack runs short first (an instrumented build's frames are several times
// larger) they stop at different tokens. A thread with a stack far beyond the
// nesting limit's needs keeps the stack guard out of it.
TEST(Grammarc, ScanNearTheDepthLimitAgreesWithTheGeneralScheme)
{
  std::unique_ptr<QThread> worker(QThread::create([] {
    for (const int n : {10, MaxParseDepth / 2 - 4, MaxParseDepth / 2 - 1, MaxParseDepth / 2, MaxParseDepth / 2 + 2}) {
      const QString text = QString(n, '(') + "p x q" + QString(n, ')');
      const Result walked = Generated<SCANParser>(text, kS);
      const Result general = Generated<SCANParser>(text, kS, {}, true, false);
      EXPECT_EQ(walked.Ok, general.Ok) << n;
      EXPECT_EQ(walked.Way, general.Way) << n;
      EXPECT_EQ(walked.Bad, general.Bad) << n;
      EXPECT_EQ(walked.Limit, general.Limit) << n;
    }
  }));
  worker->setStackSize(uint(512) * 1024 * 1024);
  worker->start();
  worker->wait();
}

// Levels passing their first token down to an operand are walked as one
// chain: operators at any level, prefixes, gates and predicates of the
// passing branches, and chains on trial decide as each production would.
INSTANTIATE_TEST_SUITE_P(
    Chain, Micro,
    ::testing::Values(Case<CHAINParser>("OperandAlone", "p", kS, "00100000", true, 1),
                      Case<CHAINParser>("OperatorAtTheBottom", "p x q", kS, "0010100000", true, 1),
                      Case<CHAINParser>("OperatorInTheMiddle", "p b q", kS, "001001100000", true, 1),
                      Case<CHAINParser>("OperatorAtTheTop", "p a q", kS, "0010001100000", true, 1),
                      Case<CHAINParser>("EveryLevel", "p x q b r a s c t", kS, "0010100110001100001100000", true, 1),
                      Case<CHAINParser>("PrefixAtTheBottom", "x p a q", kS, "000100001100000", true, 1),
                      Case<CHAINParser>("NestedBrackets", "((p a q) x r) b s", kS, "00111110001100001000001100000", true, 1),
                      Case<CHAINParser>("EnteredBelowTheTop", "p x q", kV, "00100", true, 1),
                      Case<CHAINParser>("PrefixRefusedByItsPredicate", "x b p", kE, "", true, 0),
                      Case<CHAINParser>("PassingBranchGateClosed", "p", kE, "", false, 0),
                      Case<CHAINParser>("BelowTheGatedLevel", "p x q", kV, "00100", false, 1),
                      Case<CHAINParser>("ChainOnTrialEndsByItsCaller", "(p c)", kS, "0100", true, 1),
                      Case<CHAINParser>("ChainOnTrialLives", "(p b q) c r", kS, "00111001100000001100000", true, 1),
                      Case<CHAINParser>("ChainInBothWaysOfAnOption", "p a q", kL, "011000010000", true, -1),
                      Case<CHAINParser>("OperandMissing", "p a", kS, "", true, 0)),
    [](const auto& info) { return std::string(info.param.name); });

// Nesting grows the walk's room for call sites as it goes: a chain without
// room walks level by level, with the decisions and the way of the general
// scheme; past the depth limit the general scheme decides and reports it.
TEST(Grammarc, ChainNestingAgreesWithTheGeneralScheme)
{
  for (int n = 1; n <= 70; ++n) {
    const QString text = QString(n, '(') + "p" + QString(n, ')') + " a q";
    const Result walked = Generated<CHAINParser>(text, kS);
    const Result general = Generated<CHAINParser>(text, kS, {}, true, false);
    ASSERT_TRUE(walked.Fast) << n;
    ASSERT_EQ(walked.Way, general.Way) << n;
  }
  const int depth = MaxParseDepth / 4 + 10;
  const Result deep = Generated<CHAINParser>(QString(depth, '(') + "p" + QString(depth, ')'), kS);
  EXPECT_FALSE(deep.Ok);
  EXPECT_FALSE(deep.Fast);
  EXPECT_TRUE(deep.Limit);
}

// A chain of more levels than the walk enters and leaves as runs: operators
// at levels inside and past the runs, entered at the top and below it, and
// brackets, decide as the general scheme decides.
TEST(Grammarc, DeepChainAgreesWithTheGeneralScheme)
{
  for (const TvxParseEntry entry : {kS, kE})
    for (const char* text : {"p", "p a q", "p x q", "p a q b r c s x t", "(p x q) a (r c s)", "((p)) b q", "p a",
                             "p x", "a p", "(p a q", "p q", "p [ q ] a r", "p [ q ] [ r ]", "p x x", "(p x x) a q",
                             "p b b b", "p [ ] c q", "p b", "p [ ] [ ]", "p [ q", "p b b", "p x x b q"}) {
      const Result walked = Generated<DEEPCHAINParser>(text, entry);
      const Result general = Generated<DEEPCHAINParser>(text, entry, {}, true, false);
      EXPECT_TRUE(walked.Fast || !general.Ok) << text;
      EXPECT_EQ(walked.Ok, general.Ok) << text;
      EXPECT_EQ(walked.Way, general.Way) << text;
      EXPECT_EQ(walked.Bad, general.Bad) << text;
    }
}

// Nesting past the depth limit: the walk leaves it to the general scheme,
// which reports the limit.
TEST(Grammarc, WalkLeavesDeepNestingToTheGeneralScheme)
{
  const int depth = MaxParseDepth + 10;
  const QString text = QString(depth, '(') + "a" + QString(depth, ')');
  const Result r = Generated<FASTParser>(text, kV);
  EXPECT_FALSE(r.Ok);
  EXPECT_FALSE(r.Fast);
  EXPECT_TRUE(r.Limit);
  const Result shallow = Generated<FASTParser>(QString(100, '(') + "a" + QString(100, ')'), kV);
  EXPECT_TRUE(shallow.Ok);
  EXPECT_TRUE(shallow.Fast);
}

TEST(Grammarc, GeneratedNumbersAndDifferences)
{
  EXPECT_EQ(ORDERParser::OptCount, 7);
  EXPECT_EQ(ORDERParser::IterCount, 3);
  EXPECT_EQ(ORDERParser::AltCount, 2);
  EXPECT_EQ(NESTEDParser::AltCount, 2);
  EXPECT_EQ(NESTEDParser::OptCount, 1);
  // DERIVED drops E, replaces S in place and adds F at the end.
  EXPECT_EQ(DERIVEDParser::ProductionCount, 2);
  EXPECT_EQ(GrammarOf<DERIVEDParser>().Production(0).Name, "S");
  EXPECT_EQ(GrammarOf<DERIVEDParser>().Production(1).Name, "F");
  EXPECT_EQ(DERIVEDParser::AltCount, 1);
  // BRANCHES keeps E's group (one branch fewer, one more) and numbers y after the base's kinds.
  EXPECT_EQ(BRANCHESParser::AltCount, NESTEDParser::AltCount);
  EXPECT_EQ(micro_branches::_Y, micro_nested::noSym);
  EXPECT_EQ(micro_branches::noSym, micro_nested::noSym + 1);
  EXPECT_EQ(micro_branches::KeywordKind(u"Y"), micro_branches::_Y);
  // PLACED adds P before E and Q, R after it (R is written before Q).
  const char* placed[] = {"S", "P", "E", "Q", "R"};
  ASSERT_EQ(PLACEDParser::ProductionCount, 5);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(GrammarOf<PLACEDParser>().Production(i).Name, placed[i]);
}

// Placed productions take the numbers of their place, and the report says which
// productions a derived grammar inherits, replaces, changes, adds and drops.
TEST(Grammarc, PlacementNumbersAndReportedOrigins)
{
  QTemporaryDir dir;
  for (const char* file : {"micro.tokens", "nested.grm", "placed.grm"})
    QFile::copy(QStringLiteral(VX_MICRO_DIR "/") + file, dir.filePath(file));
  QFile top(dir.filePath("top.grm"));
  ASSERT_TRUE(top.open(QIODevice::WriteOnly));
  top.write("grammar TOP;\nextends \"placed.grm\";\ndrop R;\nextend E = X ;\nreplace Q = C ;\n"
            "add T before S;\nT = B ;\nstart T;\n");
  top.close();
  for (const char* grm : {"placed.grm", "top.grm"}) {
    QProcess gc;
    gc.start(QStringLiteral(VX_GRAMMARC),
             {dir.filePath(grm), QStringLiteral("--out"), dir.path(), QStringLiteral("--no-code")});
    ASSERT_TRUE(gc.waitForFinished(30000));
    ASSERT_EQ(gc.exitCode(), 0) << gc.readAllStandardError().toStdString();
  }
  auto report = [&](const char* name) {
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
  };
  const QString placed = report("PLACED.report.txt");
  EXPECT_TRUE(placed.contains("\n  2 P                        FIRST   1  Alt2\n"
                              "  3 E                        FIRST   2  memo  Opt1 Iter1 Alt3\n"
                              "  4 Q                        FIRST   1  Opt2\n"
                              "  5 R                        FIRST   2  Iter2\n"))
      << placed.toStdString();
  EXPECT_TRUE(placed.contains("\n  nested.grm: 1 inherited: E\n  placed.grm: 3 added: P Q R\n"
                              "  placed.grm: 1 replaced: S\n"))
      << placed.toStdString();
  // Two levels: what each grammar of the chain did stays on its own lines.
  EXPECT_TRUE(report("TOP.report.txt")
                  .contains("\n  nested.grm: 1 inherited: E\n"
                            "  placed.grm: 1 inherited, added there: P\n"
                            "  placed.grm: 1 inherited, replaced there: S\n"
                            "  top.grm: 1 added: T\n  top.grm: 1 replaced: Q\n"
                            "  top.grm: 1 with branches added or dropped: E\n  top.grm: 1 dropped: R\n"))
      << report("TOP.report.txt").toStdString();
}

// A QTemporaryDir holding the micro token table, nested.grm and the given grammars.
struct GrammarDir {
  QTemporaryDir Dir;
  explicit GrammarDir(std::initializer_list<std::pair<const char*, const char*>> files)
  {
    QFile::copy(QStringLiteral(VX_MICRO_DIR "/micro.tokens"), Dir.filePath("micro.tokens"));
    QFile::copy(QStringLiteral(VX_MICRO_DIR "/nested.grm"), Dir.filePath("nested.grm"));
    for (const auto& [name, text] : files) {
      QFile f(Dir.filePath(QLatin1String(name)));
      EXPECT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(text);
    }
  }
  QString Path(const char* name) const { return Dir.filePath(QLatin1String(name)); }
  // Runs grammarc on a grammar; returns its exit code and puts stderr in errors.
  int Run(const char* grammar, QStringList extra, QString* errors = nullptr) const
  {
    QProcess gc;
    gc.start(QStringLiteral(VX_GRAMMARC),
             QStringList{Path(grammar), QStringLiteral("--out"), Dir.path()} + extra);
    EXPECT_TRUE(gc.waitForFinished(30000));
    if (errors)
      *errors = QString::fromUtf8(gc.readAllStandardError()).trimmed();
    return gc.exitCode();
  }
  QString Read(const char* name) const
  {
    QFile f(Path(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
  }
};

// Compiler messages and debugger steps in actions land in the .grm; the generated
// file's own numbering resumes after them; the depfile names every file read.
TEST(Grammarc, LineDirectivesAndDepfile)
{
  GrammarDir d({{"g.grm", "grammar G;\nextends \"nested.grm\";\nreplace S (. int n = 0; .) =\n"
                          "  E (. ++n;\n       (void)n; .) ;\n"}});
  ASSERT_EQ(d.Run("g.grm", {QStringLiteral("--depfile"), d.Path("g.d")}), 0);
  const QStringList lines = d.Read("GParser.cpp").split(QLatin1Char('\n'));
  const QString grm = QDir::cleanPath(d.Path("g.grm"));
  const QString source = QDir::cleanPath(d.Path("GParser.cpp"));
  const qsizetype locals = lines.indexOf(QStringLiteral("#line 3 \"%1\"").arg(grm));
  const qsizetype action = lines.indexOf(QStringLiteral("#line 4 \"%1\"").arg(grm));
  ASSERT_GE(locals, 0);
  ASSERT_GE(action, 0);
  EXPECT_EQ(lines[action + 1].trimmed(), "++n;");
  EXPECT_EQ(lines[action + 2].trimmed(), "(void)n;");
  // Line numbers count from 1: the directive after two code lines names its own next line.
  EXPECT_EQ(lines[action + 3], QStringLiteral("#line %1 \"%2\"").arg(action + 5).arg(source));
  const QString deps = d.Read("g.d");
  EXPECT_TRUE(deps.startsWith(QDir::cleanPath(d.Path("GTokens.h")) + QLatin1Char(':'))) << deps.toStdString();
  for (const char* file : {"g.grm", "nested.grm", "micro.tokens"})
    EXPECT_TRUE(deps.contains(QDir::cleanPath(d.Path(file)))) << file;
}

// An imported production stands where its import does, as if written there: the
// parser (but for the #line directives into the module) and the report come out as
// for the written grammar; with * the module's order holds, else the order named.
TEST(Grammarc, ImportedProductionsAreNumberedWhereTheImportStands)
{
  const std::string head = "grammar G;\ntokens \"micro.tokens\";\nnamespace micro_g;\nentry Select = S;\n"
                           "S = ( '(' S ')' | E ) [ T ] ;\n";
  const std::string e = "E (. int k = 0; .) = ( A { B A } (. ++k; .) | F ) ;\n", f = "F = [ B ] C ;\n";
  const std::string tail = "T = { X } C ;\n", module = "// E and F\n" + e + f;
  // The lines naming files: #line directives and the report's title.
  const auto withoutPaths = [](const QString& text) {
    QStringList kept;
    for (const QString& line : text.split(QLatin1Char('\n')))
      if (!line.startsWith(QLatin1String("#line")) && !line.startsWith(QLatin1String("Grammar G (")))
        kept << line;
    return kept.join(QLatin1Char('\n'));
  };
  const struct {
    std::string written, imports;
  } cases[] = {{e + f, "import \"mod.grm\" *;\n"}, {f + e, "import \"mod.grm\" F, E;\n"}};
  for (const auto& c : cases) {
    const std::string written = head + c.written + tail, imported = head + c.imports + tail;
    GrammarDir w({{"g.grm", written.c_str()}});
    GrammarDir i({{"g.grm", imported.c_str()}, {"mod.grm", module.c_str()}});
    ASSERT_EQ(w.Run("g.grm", {}), 0);
    QString errors;
    ASSERT_EQ(i.Run("g.grm", {QStringLiteral("--depfile"), i.Path("g.d")}, &errors), 0)
        << errors.toStdString();
    for (const char* out : {"GParser.h", "GTokens.h", "GGrammar.cpp"})
      EXPECT_EQ(i.Read(out), w.Read(out)) << c.imports << out;
    for (const char* out : {"GParser.cpp", "G.report.txt"})
      EXPECT_EQ(withoutPaths(i.Read(out)), withoutPaths(w.Read(out))) << c.imports << out;
    const QString parser = i.Read("GParser.cpp");
    // E's locals and action are the module's lines 2.
    EXPECT_TRUE(parser.contains(QStringLiteral("#line 2 \"%1\"").arg(QDir::cleanPath(i.Path("mod.grm")))));
    EXPECT_TRUE(i.Read("g.d").contains(QDir::cleanPath(i.Path("mod.grm"))));
  }
}

// A scan decides only where one way dies within the tokens it looks at:
// branches alike for longer get none (the walk keeps its trial).
TEST(Grammarc, ScanOnlyWhereOneWayDiesWithinItsBound)
{
  GrammarDir d({{"g.grm", "grammar G;\ntokens \"micro.tokens\";\nnamespace g;\nstart S;\n"
                          "S = ( E | F ) ;\n"
                          "E = ( A A A A A A A A A A A A A A A A A B | A A A A A A A A A A A A A A A A A C ) ;\n"
                          "F = ( B B C | B B X ) ;\n"}});
  ASSERT_EQ(d.Run("g.grm", {}), 0);
  const QString code = d.Read("GParser.cpp");
  EXPECT_FALSE(code.contains(QStringLiteral("kAlt2Scan"))) << "seventeen equal tokens";
  EXPECT_TRUE(code.contains(QStringLiteral("kAlt3Scan"))) << "the third token decides";
}

// The report names the decisions the walk cannot settle from the tokens
// ahead, with why, and not those the second token or a scan settles; the
// generated walk gives up just there.
TEST(Grammarc, ReportsWhereTheWalkCannotDecide)
{
  GrammarDir d({});
  QFile::copy(QStringLiteral(VX_MICRO_DIR "/doubts.grm"), d.Path("doubts.grm"));
  ASSERT_EQ(d.Run("doubts.grm", {QStringLiteral("--no-code")}), 0);
  const QString report = d.Read("DOUBTS.report.txt");
  const QString section = report.mid(report.indexOf(QStringLiteral("\nDecisions the deterministic walk")));
  EXPECT_TRUE(section.startsWith(
      QStringLiteral("\nDecisions the deterministic walk cannot settle from the tokens ahead: 2\n"
                     "  given up at once: 1\n"
                     "  Opt1  S  [ B ]  (doubts.grm:14)\n"
                     "      taking and skipping both admit B; it stands in the rounds of Iter1, which the walk "
                     "decides round by round: the walk gives up there\n"
                     "  given up where branches survive to different tokens: 0\n"
                     "  given up where what may follow the production lets both ways live: 1\n"
                     "  Opt2  T  [ B ]  (doubts.grm:19)\n"
                     "      taking and skipping both admit B; walked to the end of T, where both ways may live: "
                     "skipping ends it at B, which may follow T (after it in E)\n")))
      << section.toStdString();
  for (const char* settled : {"Opt3", "Opt4"})
    EXPECT_FALSE(section.contains(QLatin1String(settled))) << settled;

  struct Run {
    const char* text;
    TvxParseEntry entry;
    const char* givesUpAt; // null: the walk decides
  };
  // Skipping b lives: as many brackets close as b's follow.
  const char* const deep = "a b b b b b b b b b b b b b b b b b b b b c ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) )";
  const Run runs[] = {{"a b", TvxParseEntry::Select, "S Opt1"},
                      {deep, TvxParseEntry::Expression, "T Opt2"},
                      {"a b c", TvxParseEntry::Expression, nullptr},
                      {"a b a c", TvxParseEntry::SelectItem, nullptr},
                      {"a a b a a c", TvxParseEntry::ObjectName, nullptr}};
  TvxParserOptions noChoices;
  noChoices.WalkChoices = false;
  for (const Run& r : runs) {
    auto s = TvxBaseScanner::Create<MicroScanner>();
    s->Init(QString::fromLatin1(r.text));
    DOUBTSParser p(s.get());
    p.SetOptions(noChoices);
    EXPECT_TRUE(p.Decide(r.entry)) << r.text;
    EXPECT_EQ(p.FastDecided(), r.givesUpAt == nullptr) << r.text;
    if (r.givesUpAt) {
      EXPECT_STREQ(p.FastConstructName(p.FastGiveUpWhere()), r.givesUpAt) << r.text;
    }
  }

  // With choices, the walk takes each way of an undecided decision to the
  // end of the text: it answers where one way alone parses, and where both
  // do it orders them as the general scheme would; either way the decisions
  // are the general scheme's.
  struct ChoiceRun {
    const char* text;
    TvxParseEntry entry;
    bool ok, fast, guided;
    int runs;
    TvxFastGiveUp why;
  };
  const ChoiceRun choiceRuns[] = {
      {deep, TvxParseEntry::Expression, true, true, false, 2, TvxFastGiveUp::None},
      {"a b", TvxParseEntry::Select, true, true, false, 2, TvxFastGiveUp::None},
      {"a b a b b", TvxParseEntry::Select, true, true, false, 2, TvxFastGiveUp::None},
      {"a b x", TvxParseEntry::Expression, false, false, false, 1, TvxFastGiveUp::Died},
      {"a b c", TvxParseEntry::Expression, true, true, false, 1, TvxFastGiveUp::None}};
  for (const ChoiceRun& r : choiceRuns) {
    const QString text = QString::fromLatin1(r.text);
    auto s = TvxBaseScanner::Create<MicroScanner>();
    s->Init(text);
    DOUBTSParser p(s.get());
    EXPECT_EQ(p.Decide(r.entry), r.ok) << r.text;
    EXPECT_EQ(p.FastDecided(), r.fast) << r.text;
    EXPECT_EQ(p.FastGuided(), r.guided) << r.text;
    EXPECT_EQ(p.FastRuns(), r.runs) << r.text;
    EXPECT_EQ(p.FastGiveUpWhy(), r.why) << r.text;
    const Result walk = Generated<DOUBTSParser>(text, r.entry);
    const Result general = Generated<DOUBTSParser>(text, r.entry, {}, true, false);
    const Result oracle = Oracle<DOUBTSParser>(text, r.entry);
    EXPECT_EQ(walk.Way, oracle.Way) << r.text;
    EXPECT_EQ(walk.Bad, oracle.Bad) << r.text;
    EXPECT_EQ(general.Way, oracle.Way) << r.text;
  }
}

// A doubt met inside a way on trial waits while the trial walks its other
// ways: where they all die, the way is walked again outside the trial and the
// doubt becomes a choice, so the walk answers alone. Where every branch but
// the last died, the last is walked outside the trial at once, so a doubt in
// it that a trial gives up on (a round and its exit) becomes a choice too.
// Ways that reach the end of their production at one token go on alike: the
// walk keeps the one the general scheme's order puts first, instead of
// walking the text once more for each.
TEST(Grammarc, WalkDefersDoubtsOnTrialAndOrdersWaysThatMeet)
{
  struct Run {
    QString text;
    TvxParseEntry entry;
    bool ok, fast;
    int runs;
    TvxFastGiveUp why;
  };
  // Whether T takes b shows only where the brackets close, past every scan,
  // as does which branch S takes.
  const auto text = [](int closing) {
    QString t = QStringLiteral("[ ").repeated(20) + QStringLiteral("] ").repeated(20) + QStringLiteral("a ");
    return t + QStringLiteral("b ").repeated(20) + QStringLiteral("c") +
           QStringLiteral(" )").repeated(closing);
  };
  const QString skips = text(20), takes = text(19), neither = text(21);
  // K: the first branch dies after the brackets; in the last, whether V
  // takes the b shows only at the closing bracket at the end.
  const QString brackets = QStringLiteral("[ ").repeated(20) + QStringLiteral("] ").repeated(20);
  const QString last = brackets + QStringLiteral("a b ") + brackets + QStringLiteral("c )");
  // L: R's round, and inside it a b that V or U may take.
  const QString rounds = QStringLiteral("a b ") + brackets + QStringLiteral("a b c c");
  // F: N's first branch, whose x the caller after the second does not take.
  const QString parted = QStringLiteral("a x ") + brackets + QStringLiteral("a b c c");
  // D: a name part behind the brackets.
  const QString part = brackets + QStringLiteral("a ");
  // S: the trial's second branch dies after the brackets, and the first goes
  // on alone, where one of taking and skipping b parses. J: "a c" takes a in
  // either option.
  const Run runs[] = {
      {skips, kS, true, true, 2, TvxFastGiveUp::None},
      {takes, kS, true, true, 2, TvxFastGiveUp::None},
      {neither, kS, false, false, 2, TvxFastGiveUp::Died},
      {QStringLiteral("a c"), kE, true, true, 1, TvxFastGiveUp::None},
      {QStringLiteral("a a c"), kE, true, true, 1, TvxFastGiveUp::None},
      {QStringLiteral("a x"), kE, false, false, 1, TvxFastGiveUp::Died},
      {last, TvxParseEntry::SelectItem, true, true, 2, TvxFastGiveUp::None},
      {last + QStringLiteral(" a"), TvxParseEntry::SelectItem, false, false, 2, TvxFastGiveUp::Died},
      {rounds, TvxParseEntry::LogicalExpression, true, true, 2, TvxFastGiveUp::None},
      {rounds + QStringLiteral(" )"), TvxParseEntry::LogicalExpression, false, false, 2, TvxFastGiveUp::Died},
      {parted, TvxParseEntry::FromSource, true, true, 2, TvxFastGiveUp::None},
      {parted + QStringLiteral(" )"), TvxParseEntry::FromSource, false, false, 2, TvxFastGiveUp::Died},
      // O: after a prefixed operand, every b goes round inside at once.
      {QStringLiteral("x a") + QStringLiteral(" b a").repeated(6), TvxParseEntry::ObjectName, true, true, 1,
       TvxFastGiveUp::None},
      {QStringLiteral("x a b x a b a b a"), TvxParseEntry::ObjectName, true, true, 1, TvxFastGiveUp::None},
      {QStringLiteral("x a b a b"), TvxParseEntry::ObjectName, false, false, 1, TvxFastGiveUp::Died},
      // G: only leaving both rounds parses, which the trial finds; where
      // going round inside or outside parses, each way is walked.
      {QStringLiteral("x a b ") + brackets + QStringLiteral("c"), TvxParseEntry::Identifier, true, true, 1,
       TvxFastGiveUp::None},
      {QStringLiteral("x a b ") + brackets + QStringLiteral("a"), TvxParseEntry::Identifier, true, true, 3,
       TvxFastGiveUp::None},
      // D: three parts, or two and a tail, as the end tells (where b
      // follows, three parts die at M's end, on trial: no doubt); four parts
      // parse no way.
      {part + QStringLiteral("x ") + part + QStringLiteral("x ") + part + QStringLiteral(")"),
       TvxParseEntry::SubDader, true, true, 3, TvxFastGiveUp::None},
      {part + QStringLiteral("x ") + part + QStringLiteral("x ") + part + QStringLiteral("b )"),
       TvxParseEntry::SubDader, true, true, 2, TvxFastGiveUp::None},
      {part + QStringLiteral("x ") + part + QStringLiteral("x ") + part + QStringLiteral("x ") + part +
           QStringLiteral(")"),
       TvxParseEntry::SubDader, false, false, 3, TvxFastGiveUp::Died}};
  for (const Run& r : runs) {
    auto s = TvxBaseScanner::Create<MicroScanner>();
    s->Init(r.text);
    DEFERParser p(s.get());
    EXPECT_EQ(p.Decide(r.entry), r.ok) << r.text.toStdString();
    EXPECT_EQ(p.FastDecided(), r.fast) << r.text.toStdString();
    EXPECT_FALSE(p.FastGuided()) << r.text.toStdString();
    EXPECT_EQ(p.FastRuns(), r.runs) << r.text.toStdString();
    EXPECT_EQ(p.FastGiveUpWhy(), r.why)
        << r.text.toStdString() << " at "
        << (p.FastGiveUpWhere() ? p.FastConstructName(p.FastGiveUpWhere()) : "-");
    const Result walk = Generated<DEFERParser>(r.text, r.entry);
    const Result general = Generated<DEFERParser>(r.text, r.entry, {}, true, false);
    const Result oracle = Oracle<DEFERParser>(r.text, r.entry);
    EXPECT_EQ(walk.Ok, oracle.Ok) << r.text.toStdString();
    EXPECT_EQ(walk.Way, oracle.Way) << r.text.toStdString();
    EXPECT_EQ(walk.Bad, oracle.Bad) << r.text.toStdString();
    EXPECT_EQ(general.Way, oracle.Way) << r.text.toStdString();
    EXPECT_EQ(general.Bad, oracle.Bad) << r.text.toStdString();
  }
}

TEST(Grammarc, ExtendsCycleIsReportedAsACycle)
{
  GrammarDir d(
      {{"a.grm", "grammar A;\nextends \"b.grm\";\n"}, {"b.grm", "grammar B;\nextends \"a.grm\";\n"}});
  QString errors;
  EXPECT_EQ(d.Run("a.grm", {}, &errors), 1);
  EXPECT_TRUE(errors.startsWith(d.Path("b.grm") + ":2:9: error: grammars extend each other in a cycle: "))
      << errors.toStdString();
  EXPECT_TRUE(errors.endsWith(QStringLiteral("a.grm -> %1 -> %2")
                                  .arg(QDir::cleanPath(d.Path("b.grm")), QDir::cleanPath(d.Path("a.grm")))))
      << errors.toStdString();
}

// The memo keeps overlapping bracketed branches from growing exponentially:
// the literal scheme gives up on 16 levels, the generated parser does not.
TEST(Grammarc, MemoKeepsNestingTractable)
{
  auto nested = [](int depth) { return QString(depth, '(') + "a b a" + QString(depth, ')'); };
  // The general scheme's work (the deterministic walk makes no way points).
  const Result memo = Generated<NESTEDParser>(nested(10), kS, {}, true, false);
  const Result literal = Oracle<NESTEDParser>(nested(10), kS);
  ASSERT_TRUE(memo.Ok);
  EXPECT_EQ(literal.Way, memo.Way);
  EXPECT_GT(literal.Work, 20 * memo.Work);
  const Result deep = Generated<NESTEDParser>(nested(16), kS, {}, true, false);
  EXPECT_TRUE(deep.Ok);
  EXPECT_LE(deep.Work, 20 * (16 * 2 + 4));
  EXPECT_FALSE(Oracle<NESTEDParser>(nested(16), kS).Ok);
}

// The walk's trials take over what a branch walked at the same index where
// another walks it again: the operand of 20 levels of branches that start
// alike is walked once per level (not 2^20 times), within the walk's budget,
// on the general scheme's way.
TEST(Grammarc, WalkKeepsNestedTrialsTractable)
{
  QString text = QStringLiteral("a");
  for (int i = 0; i < 20; ++i)
    text = QStringLiteral("( %1 %2 )").arg(text, i % 2 ? QStringLiteral("b") : QStringLiteral("c"));
  text += QStringLiteral(" b");
  const Result walked = Generated<WALKParser>(text, kSub);
  const Result general = Generated<WALKParser>(text, kSub, {}, true, false);
  EXPECT_TRUE(walked.Fast);
  EXPECT_TRUE(general.Ok);
  EXPECT_EQ(walked.Way, general.Way);
}

struct ErrorCase {
  const char* name;
  const char* grammar;
  const char* message; // FILE:LINE:COLUMN: error: ..., FILE left out
};

void PrintTo(const ErrorCase& c, std::ostream* os)
{
  *os << c.name;
}

class GrammarErrors : public ::testing::TestWithParam<ErrorCase> {};

// Errors name the grammar file's line.
TEST_P(GrammarErrors, PointAtTheLine)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile::copy(QStringLiteral(VX_MICRO_DIR "/micro.tokens"), dir.filePath("micro.tokens"));
  QFile::copy(QStringLiteral(VX_MICRO_DIR "/nested.grm"), dir.filePath("nested.grm"));
  QFile::copy(QStringLiteral(VX_MICRO_DIR "/placed.grm"), dir.filePath("placed.grm"));
  for (const auto& [name, text] : {std::pair{"mod.grm", "// X and Y\nX = A ;\nY = ( B | X ) Q ;\n"},
                                   std::pair{"directive.grm", "X = A ;\ninclude \"x.h\";\n"}}) {
    QFile m(dir.filePath(QLatin1String(name)));
    ASSERT_TRUE(m.open(QIODevice::WriteOnly));
    m.write(text);
  }
  const QString path = dir.filePath("bad.grm");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray("grammar BAD;\ntokens \"micro.tokens\";\n") + GetParam().grammar);
  f.close();
  QProcess gc;
  gc.start(QStringLiteral(VX_GRAMMARC), {path, QStringLiteral("--out"), dir.path()});
  ASSERT_TRUE(gc.waitForFinished(30000));
  EXPECT_EQ(gc.exitCode(), 1);
  // A message naming another file than the grammar starts with the folder, as %DIR.
  const QString message = QString::fromUtf8(GetParam().message).replace(QStringLiteral("%DIR"), dir.path());
  EXPECT_EQ(QString::fromUtf8(gc.readAllStandardError()).trimmed(),
            message.startsWith(dir.path()) ? message : path + ":" + message);
}

INSTANTIATE_TEST_SUITE_P(
    Grammarc, GrammarErrors,
    ::testing::Values(
        ErrorCase{"NullableOption", "S = A\n  [ { B } ] ;\n",
                  "4:3: error: the body of Opt1 in S can be empty: [ { B } ]"},
        ErrorCase{"NullableRepetition", "S = { [ A ] B | EMPTY } ;\n",
                  "3:5: error: the body of Iter1 in S can be empty: { ( [ A ] B | EMPTY ) }"},
        ErrorCase{"UnknownSymbol", "S = A\n    Q ;\n",
                  "4:5: error: unknown symbol Q (neither a production nor a token)"},
        ErrorCase{"UnknownSpelling", "S = '+' ;\n", "3:5: error: no token is spelled '+'"},
        ErrorCase{"LeftRecursion", "S = T A ;\nT = [ B ] S ;\n",
                  "3:5: error: production S is left-recursive"},
        ErrorCase{"Duplicate", "S = A ;\nS = B ;\n", "4:1: error: production S is defined twice"},
        ErrorCase{"Syntax", "S = ( A | B ;\n", "3:13: error: expected ')', found ';'"},
        ErrorCase{"PredicatePlace", "S = ( A IF(true) B | C ) ;\n",
                  "3:9: error: a predicate must stand first in its branch, option or repetition"},
        ErrorCase{"ReplaceWithoutBase", "replace S = A ;\n",
                  "3:9: error: replace: the base grammar has no production S"},
        ErrorCase{"RedefineBaseProduction", "extends \"nested.grm\";\nE = A ;\n",
                  "4:1: error: production E is already defined in the base grammar; write replace"},
        ErrorCase{"DropUnknown", "extends \"nested.grm\";\ndrop Q;\n",
                  "4:6: error: drop: no production Q to drop"},
        ErrorCase{"UnknownEntry", "entry Foo = S;\nS = A ;\n", "3:1: error: unknown entry Foo"},
        ErrorCase{"DropMissingBranch", "extends \"nested.grm\";\ndrop X in E;\n",
                  "4:6: error: no branch of E holds X"},
        ErrorCase{"AmbiguousBranch", "extends \"nested.grm\";\nextend E after '(' = X ;\n",
                  "4:16: error: '(' stands in 2 branches of E; name a symbol of one branch only"},
        ErrorCase{"PlaceAfterUnknown", "extends \"nested.grm\";\nadd P after Q;\nP = A ;\n",
                  "4:13: error: add: no production Q to place P after"},
        ErrorCase{"PlaceNextToDropped", "extends \"nested.grm\";\ndrop E;\nadd P before E;\nP = A ;\n",
                  "5:14: error: add: no production E to place P before (it is dropped)"},
        ErrorCase{"PlaceInherited", "extends \"nested.grm\";\nadd E after S;\n",
                  "4:5: error: add: E is not a production this grammar adds; a replaced or inherited "
                  "production keeps its place"},
        ErrorCase{"PlaceUndefined", "extends \"nested.grm\";\nadd P after S;\n",
                  "4:5: error: add: no production P is defined in this grammar"},
        ErrorCase{"PlaceTwice", "extends \"nested.grm\";\nadd P after S;\nadd P before E;\nP = A ;\n",
                  "5:5: error: add: P is placed twice"},
        ErrorCase{"PlaceWithoutSide", "extends \"nested.grm\";\nadd P S;\n",
                  "4:7: error: add: expected after or before, found 'S'"},
        ErrorCase{"DropUnlistedFunction", "functions A;\ndrop functions B;\nS = A ;\n",
                  "4:16: error: drop functions: B is not in the functions list"},
        ErrorCase{"AddedTokenTwice", "extends \"nested.grm\";\ntoken _A2 keyword \"a\";\n",
                  "4:1: error: the token table already has a"},
        // A derived grammar holds its differences only: a base's rule copied (layout aside) fails.
        ErrorCase{"ReplaceCopiesTheBase", "extends \"nested.grm\";\nreplace S =\n  ( '(' S ')' | E ) ;\n",
                  "4:9: error: replace: S is written word for word as nested.grm has it; leave it out"},
        ErrorCase{"ReplaceCopiesAnEarlierBase", "extends \"placed.grm\";\nreplace S = ( '(' S ')' | E ) ;\n",
                  "4:9: error: replace: S is written word for word as nested.grm has it; write restore S "
                  "from \"nested.grm\""},
        ErrorCase{"RestoreFromNoBase", "extends \"nested.grm\";\nrestore S from \"placed.grm\";\n",
                  "4:16: error: restore: placed.grm is not a base of this grammar"},
        ErrorCase{"RestoreUnchanged", "extends \"placed.grm\";\nrestore E from \"nested.grm\";\n",
                  "4:9: error: restore: E already stands as nested.grm has it"},
        // Each directive's own errors, at the word that is wrong.
        ErrorCase{"SettingWithoutName", "namespace \"x\";\nS = A ;\n",
                  "3:11: error: expected a name, found 'x'"},
        ErrorCase{"IncludeWithoutQuotes", "include foo;\nS = A ;\n",
                  "3:9: error: expected a quoted file name, found 'foo'"},
        ErrorCase{"AddedTokenFlag", "token _Q keyword \"q\" loud;\nS = A ;\n",
                  "3:22: error: unknown flag loud"},
        ErrorCase{"AddedTokenClass", "extends \"nested.grm\";\ntoken _Q nosym;\n",
                  "4:1: error: a grammar adds keywords, symbols, words or classes, not nosym"},
        ErrorCase{"FunctionTwice", "functions A, a;\nS = A ;\n", "3:14: error: function a is listed twice"},
        ErrorCase{"ExtendsTwice", "extends \"nested.grm\";\nextends \"nested.grm\";\n",
                  "4:1: error: extends must come once, before any production"},
        ErrorCase{"DropLastBranch", "extends \"nested.grm\";\ndrop E in S, '(' in S;\n",
                  "4:14: error: the branch holding '(' is the last of its group"},
        ErrorCase{"ExtendUnknown", "extends \"nested.grm\";\nextend Q = A ;\n",
                  "4:8: error: no production Q"},
        ErrorCase{"RestoreWithoutFrom", "extends \"placed.grm\";\nrestore E \"nested.grm\";\n",
                  "4:11: error: restore: expected from, found 'nested.grm'"},
        ErrorCase{"RestoreMissing", "extends \"placed.grm\";\nrestore P from \"nested.grm\";\n",
                  "4:9: error: restore: nested.grm has no production P"},
        // Imports: at the name or the file that is wrong; an imported rule's own errors in the module.
        ErrorCase{"ImportMissingModule", "import \"none.grm\" X;\nS = X ;\n",
                  "3:1: error: cannot read %DIR/none.grm"},
        ErrorCase{"ImportMissingProduction", "import \"mod.grm\" X, Z;\nS = X ;\n",
                  "3:21: error: import: mod.grm has no production Z"},
        ErrorCase{"ImportTwice", "import \"mod.grm\" X;\nimport \"mod.grm\" Y, X;\nS = Y ;\n",
                  "4:21: error: production X is imported twice"},
        ErrorCase{"ImportThenDefine", "import \"mod.grm\" X;\nX = B ;\nS = X ;\n",
                  "4:1: error: production X is both imported and defined"},
        ErrorCase{"DefineThenImport", "X = B ;\nimport \"mod.grm\" X;\nS = X ;\n",
                  "4:18: error: production X is both defined and imported"},
        ErrorCase{"ImportedRuleWrong", "import \"mod.grm\" X, Y;\nS = Y ;\n",
                  "%DIR/mod.grm:3:15: error: unknown symbol Q (neither a production nor a token)"},
        ErrorCase{"ModuleWithDirective", "import \"directive.grm\" X;\nS = X ;\n",
                  "%DIR/directive.grm:2:1: error: a grammar module holds productions only, not include"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Grammarc, TokenTableErrors)
{
  QTemporaryDir dir;
  QFile t(dir.filePath("bad.tokens"));
  ASSERT_TRUE(t.open(QIODevice::WriteOnly));
  t.write("0 _EOF eof\n1 _NewLine newline\n2 _ignor whitespace\n4 _A keyword \"a\"\n5 noSym nosym\n");
  t.close();
  QFile g(dir.filePath("g.grm"));
  ASSERT_TRUE(g.open(QIODevice::WriteOnly));
  g.write("grammar G;\ntokens \"bad.tokens\";\nS = A ;\n");
  g.close();
  QProcess gc;
  gc.start(QStringLiteral(VX_GRAMMARC), {dir.filePath("g.grm"), QStringLiteral("--out"), dir.path()});
  ASSERT_TRUE(gc.waitForFinished(30000));
  EXPECT_EQ(gc.exitCode(), 1);
  EXPECT_EQ(QString::fromUtf8(gc.readAllStandardError()).trimmed(),
            dir.filePath("bad.tokens") + ":4:1: error: kinds must be consecutive from 0; expected 3");
}

// The keyword list for applications, from the flags of the token table: keywords in
// kind order, unlisted ones left out, listed words and symbols taken in, moved entries
// (also after a moved one) and words no kind has placed where the flags say.
TEST(Grammarc, KeywordListFromTheTokenFlags)
{
  GrammarDir d({{"kw.tokens", "0 _EOF eof\n1 _NewLine newline\n2 _ignor whitespace\n"
                              "3 _word class word identifier\n"
                              "4 _A keyword \"a\" list-also:a_length,a_size\n"
                              "5 _B keyword \"b\" unlisted\n"
                              "6 _C keyword \"c\" listed-after:e\n"
                              "7 _D keyword \"d\" listed-after:c\n"
                              "8 _E keyword \"e\"\n"
                              "9 _END keyword \"end-exec\" automaton\n"
                              "10 _f word \"f\" table listed\n"
                              "11 _g word \"g\" table\n"
                              "12 - symbol \"~\" table listed\n"
                              "13 noSym nosym\n"},
                {"kw.grm", "grammar KW;\ntokens \"kw.tokens\";\nS = A | B | C | D | E | F | G ;\n"}});
  ASSERT_EQ(d.Run("kw.grm", {QStringLiteral("--keywords"), d.Path("KW_KEYWORDS")}), 0);
  EXPECT_EQ(d.Read("KW_KEYWORDS"), "a\na_length\na_size\ne\nc\nd\nf\n~\n");
}

struct KeywordListError {
  const char* name;
  const char* flags; // on the keyword "b"
  const char* message;
};

class KeywordListErrors : public ::testing::TestWithParam<KeywordListError> {};

// A list the flags cannot build is an error at the flagged line.
TEST_P(KeywordListErrors, PointAtTheLine)
{
  const QByteArray tokens = QByteArray("0 _EOF eof\n1 _NewLine newline\n2 _ignor whitespace\n"
                                       "3 _word class word identifier\n4 _A keyword \"a\"\n5 _B keyword \"b\" ") +
                            GetParam().flags + "\n6 noSym nosym\n";
  GrammarDir d({{"kw.tokens", tokens.constData()}, {"kw.grm", "grammar KW;\ntokens \"kw.tokens\";\nS = A B ;\n"}});
  QString errors;
  EXPECT_EQ(d.Run("kw.grm", {QStringLiteral("--keywords"), d.Path("KW_KEYWORDS")}, &errors), 1);
  EXPECT_EQ(errors, d.Path("kw.tokens") + ":6:1: error: " + GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Grammarc, KeywordListErrors,
    ::testing::Values(
        KeywordListError{"AfterAWordNotListed", "listed-after:zz", "listed-after: the keyword list holds no zz"},
        KeywordListError{"AfterEachOther", "listed-after:b", "listed-after: the keyword list holds no b"},
        KeywordListError{"AlsoAKind", "list-also:a", "list-also: a is a kind of its own; flag its line"},
        KeywordListError{"AlsoTwice", "list-also:bb,bb", "bb is listed twice"},
        KeywordListError{"UnknownFlag", "list-also:", "unknown flag list-also:"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
