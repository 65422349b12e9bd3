#pragma once

// Runs of a generated dialect parser and of the literal oracle over the same
// grammar, for the parser tests of every dialect.

#include "core/parse/TvxBaseParser.h"
#include "core/parse/TvxBaseScanner.h"
#include "core/parse/TvxWayPoint.h"
#include "tests/support/oracle/TvxGrammar.h"
#include "tests/support/oracle/TvxGrammarInterpreter.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace vx::dialect_test {

// Where a decision phase starts: an entry, or (nullopt) the start production.
using Start = std::optional<TvxParseEntry>;

// What a decision phase decided: success, the replayed way, the error token,
// the replay's tree text, and the counts that guard its complexity.
struct Outcome {
  bool Ok = false;
  std::string Way;
  int BadToken = -1;
  QString Tree;
  int PeakWays = 0;
  long long Work = 0;
  int Tokens = 0; // significant tokens, the end of text included
  bool Limit = false;
};

struct RunOptions {
  Start Entry = TvxParseEntry::Select;
  TvxParserOptions Parser;
  bool LeftOperandRequired = true;
  bool Replay = false;
};

// The decision values a replayed way takes, per construct ("Opt12" -> value
// -> count).
using Coverage = std::map<std::string, std::map<int, long long>>;

std::string ChosenWay(const TvxBaseParser& parser);
int SignificantTokens(const TvxBaseScanner& scanner);
// The non-empty lines of a file.
QStringList ReadLines(const QString& path);
// Adds the decisions of the way a parser chose, walked over its grammar.
void AddWayCoverage(const TvxBaseParser& parser, const TvxGrammar& grammar, const RunOptions& options,
                    const QString& text, Coverage& coverage);

// The generated parser P over scanner S.
template <class S, class P> Outcome RunGenerated(const QString& text, const RunOptions& options = {})
{
  auto scanner = TvxBaseScanner::Create<S>();
  scanner->Init(text);
  P parser(scanner.get());
  parser.SetOptions(options.Parser);
  parser.SetLeftOperandRequired(options.LeftOperandRequired);
  Outcome r;
  r.Tokens = SignificantTokens(*scanner);
  r.Ok = options.Entry ? parser.Decide(*options.Entry)
                       : parser.Decide([&](TvxWayPointsList& l) { parser.StartWayCalc(l); });
  r.PeakWays = parser.PeakWays();
  r.Work = parser.Work();
  r.Limit = parser.LimitHit() != TvxParseLimit::None;
  if (!r.Ok) {
    r.BadToken = parser.GetBadToken();
    return r;
  }
  r.Way = ChosenWay(parser);
  if (options.Replay) {
    parser.SetReplayTrace(&r.Tree);
    if (options.Entry)
      parser.Replay(*options.Entry);
    else
      parser.ReplayStart();
    // The replay must use up every decision and every token.
    EXPECT_EQ(parser.WayNodeIndex(), parser.ChosenWay().Count() - 1) << text.toStdString();
    EXPECT_EQ(scanner->GetToken(scanner->NextSignificant(parser.ReplayIndex() + 1)).Kind(), _EOF)
        << text.toStdString();
  }
  return r;
}

// The reference interpreter of the literal scheme over P's grammar IR.
template <class S, class P> Outcome RunOracle(const QString& text, const RunOptions& options = {})
{
  auto scanner = TvxBaseScanner::Create<S>();
  scanner->Init(text);
  TvxGrammar& g = P::Grammar();
  TvxGrammarInterpreter parser(scanner.get(), g, TvxGrammarInterpreter::TMode::Literal);
  parser.SetOptions(TvxParserOptions::Strict());
  parser.SetLeftOperandRequired(options.LeftOperandRequired);
  const int production = options.Entry ? g.Entry(*options.Entry) : 0;
  Outcome r;
  r.Tokens = SignificantTokens(*scanner);
  r.Ok = parser.DecideProduction(production);
  r.PeakWays = parser.PeakWays();
  r.Work = parser.Work();
  r.Limit = parser.LimitHit() != TvxParseLimit::None;
  if (!r.Ok) {
    r.BadToken = parser.GetBadToken();
    return r;
  }
  r.Way = ChosenWay(parser);
  if (options.Replay)
    r.Tree = parser.Replay(production);
  return r;
}

// The decision values the generated parser's way takes, added to coverage.
template <class S, class P>
void AddCoverage(const QString& text, const RunOptions& options, Coverage& coverage)
{
  auto scanner = TvxBaseScanner::Create<S>();
  scanner->Init(text);
  P parser(scanner.get());
  parser.SetLeftOperandRequired(options.LeftOperandRequired);
  const bool ok = options.Entry ? parser.Decide(*options.Entry)
                                : parser.Decide([&](TvxWayPointsList& l) { parser.StartWayCalc(l); });
  if (ok)
    AddWayCoverage(parser, P::Grammar(), options, text, coverage);
}

// Base of parser tests: no way point may leak and every list must go back to
// its pool.
class ParserTest : public ::testing::Test {
protected:
  void TearDown() override
  {
    EXPECT_EQ(WayPointCache().LiveCount(), 0) << "way points leaked";
    EXPECT_EQ(WayPointListCache().OutstandingCount(), 0) << "way lists not returned";
  }
};

} // namespace vx::dialect_test
