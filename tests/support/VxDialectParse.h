#pragma once

// Runs of a generated dialect parser and of the literal oracle over the same
// grammar, for the parser tests of every dialect.

#include "core/parse/EvxSQLError.h"
#include "core/parse/TvxBaseParser.h"
#include "core/parse/TvxBaseScanner.h"
#include "core/parse/TvxWayPoint.h"
#include "tests/support/oracle/TvxGrammar.h"
#include "tests/support/oracle/TvxGrammarInterpreter.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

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
  // Whether the deterministic walk answered (else the general scheme did).
  bool Fast = false;
};

struct RunOptions {
  Start Entry = TvxParseEntry::Select;
  TvxParserOptions Parser;
  bool LeftOperandRequired = true;
  // Criteria mode's '= TRUE' / '= FALSE' as truth values (the parser's second switch).
  bool LeftOperandLogical = false;
  bool Replay = false;
  // False: an entry runs the general scheme only, never the deterministic walk.
  bool Fast = true;
  // The version a provider would give the parser (gates such as derived tables).
  int Version = 0;
};

// The decision values a replayed way takes, per construct ("Opt12" -> value
// -> count).
using Coverage = std::map<std::string, std::map<int, long long>>;

// A parse case of a table: a text, whether it parses, from which entry, in
// which mode.
struct ParseCase {
  const char* name;
  QString text;
  bool ok;
  Start entry = TvxParseEntry::Select;
  bool leftOperandRequired = true;
};

inline void PrintTo(const ParseCase& c, std::ostream* os)
{
  *os << c.name;
}

// A failing statement and the token (text and position) its error names.
struct ErrorCase {
  const char* name;
  QString text;
  QString token;
  TvxPos pos;
};

inline void PrintTo(const ErrorCase& c, std::ostream* os)
{
  *os << c.name;
}

// Writes the coverage to coverageFile, runs grammarc over the grammar with it and
// answers the report (empty, with a failure, when grammarc fails).
QString CoverageReport(const Coverage& coverage, const QString& grammarc, const QString& grammar,
                       const QString& coverageFile);

std::string ChosenWay(const TvxBaseParser& parser);
int SignificantTokens(const TvxBaseScanner& scanner);
// The non-empty lines of a file.
QStringList ReadLines(const QString& path);

// A near miss of a corpus (a LINE:COLUMN<TAB>statement line): where its parse must fail.
struct NearMiss {
  int Line = 0;
  int Column = 0;
  QString Text;
};
std::vector<NearMiss> ReadNearMisses(const QString& path);
// Empty when a parse error's message is the provider's, naming the token at the near miss's
// place (the end of the text as EOF, one past its last character); else what differs.
QString NearMissMessageProblem(const NearMiss& nearMiss, const QString& message);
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
  parser.SetLeftOperandLogical(options.LeftOperandLogical);
  parser.SetVersion(options.Version);
  Outcome r;
  r.Tokens = SignificantTokens(*scanner);
  if (options.Entry && options.Fast)
    r.Ok = parser.Decide(*options.Entry);
  else if (options.Entry)
    r.Ok = parser.Decide([&](TvxWayPointsList& l) { parser.EntryWayCalc(*options.Entry, l); });
  else
    r.Ok = parser.Decide([&](TvxWayPointsList& l) { parser.StartWayCalc(l); });
  r.Fast = parser.FastDecided();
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
  TvxGrammar& g = GrammarOf<P>();
  TvxGrammarInterpreter parser(scanner.get(), g, TvxGrammarInterpreter::TMode::Literal);
  parser.SetOptions(TvxParserOptions::Strict());
  parser.SetLeftOperandRequired(options.LeftOperandRequired);
  parser.SetLeftOperandLogical(options.LeftOperandLogical);
  parser.SetVersion(options.Version);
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
  parser.SetLeftOperandLogical(options.LeftOperandLogical);
  parser.SetVersion(options.Version);
  const bool ok = options.Entry ? parser.Decide(*options.Entry)
                                : parser.Decide([&](TvxWayPointsList& l) { parser.StartWayCalc(l); });
  if (ok)
    AddWayCoverage(parser, GrammarOf<P>(), options, text, coverage);
}

// Every token of text as KIND TEXT (the kind by kindName), "!" after an error
// token, "#" after a comment, joined by " | "; line breaks escaped.
template <class S> QString DumpTokens(const QString& text, const char* (*kindName)(int))
{
  auto s = TvxBaseScanner::Create<S>();
  s->Init(text);
  QStringList parts;
  for (const TvxToken& t : s->Tokens()) {
    QString tx = t.Text();
    tx.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    parts << QLatin1String(kindName(t.Kind())) + QLatin1Char(' ') + tx +
                 (t.IsError() ? QStringLiteral("!") : QString()) +
                 (t.IsComment() ? QStringLiteral("#") : QString());
  }
  return parts.join(QLatin1String(" | "));
}

// The generated parser, optimised and strict, against the oracle on one text:
// the oracle's outcome is ok, and both decide, replay and fail alike.
template <class S, class P> void ExpectAgreement(const QString& text, RunOptions o, bool ok)
{
  o.Replay = true;
  const Outcome oracle = RunOracle<S, P>(text, o);
  EXPECT_EQ(oracle.Ok, ok);
  for (const TvxParserOptions& options : {TvxParserOptions(), TvxParserOptions::Strict()}) {
    o.Parser = options;
    const Outcome gen = RunGenerated<S, P>(text, o);
    EXPECT_EQ(gen.Ok, oracle.Ok);
    EXPECT_EQ(gen.Way, oracle.Way);
    EXPECT_EQ(gen.BadToken, oracle.BadToken);
    EXPECT_EQ(gen.Tree, oracle.Tree);
  }
}

// Mutations of corpus statements: a token inserted, deleted, or swapped with
// its neighbour.
template <class S> QStringList Mutations(const QStringList& corpus, int count, unsigned seed)
{
  std::mt19937 rnd(seed);
  QStringList pool;
  QStringList out;
  for (int i = 0; out.size() < count; ++i) {
    const QString& s = corpus[i % corpus.size()];
    auto scanner = TvxBaseScanner::Create<S>();
    scanner->Init(s);
    QStringList tokens;
    for (const TvxToken& t : scanner->Tokens())
      if (t.IsSignificant() && t.Kind() != _EOF)
        tokens << t.Text();
    if (tokens.isEmpty())
      continue;
    pool << tokens[int(rnd() % tokens.size())];
    const int at = int(rnd() % tokens.size());
    switch (rnd() % 3) {
    case 0:
      tokens.insert(at, pool[int(rnd() % pool.size())]);
      break;
    case 1:
      tokens.removeAt(at);
      break;
    default:
      if (at + 1 < tokens.size())
        tokens.swapItemsAt(at, at + 1);
      else
        tokens.removeAt(at);
    }
    out << tokens.join(QLatin1Char(' '));
  }
  return out;
}

struct Run {
  QString Text;
  RunOptions Options;
};

// The generated decision phase with every optimisation on, with and without
// the deterministic walk, against the literal oracle over runs: success, the
// replayed way, the error token and the limits hit. Reports the first
// differences as failures, prints the share the walk decided alone, and
// answers how many runs parsed, from index countFrom on.
template <class S, class P> int ExpectSameDecisions(const std::vector<Run>& runs, std::size_t countFrom = 0)
{
  int failures = 0, parsed = 0, fast = 0, ok = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const Run& r = runs[i];
    const Outcome oracle = RunOracle<S, P>(r.Text, r.Options);
    EXPECT_FALSE(oracle.Limit) << r.Text.toStdString();
    const Outcome gen = RunGenerated<S, P>(r.Text, r.Options);
    RunOptions general = r.Options;
    general.Fast = false;
    const Outcome lists = RunGenerated<S, P>(r.Text, general);
    const bool same = gen.Ok == oracle.Ok && gen.Way == oracle.Way && gen.BadToken == oracle.BadToken &&
                      lists.Ok == gen.Ok && lists.Way == gen.Way && lists.BadToken == gen.BadToken &&
                      lists.Limit == gen.Limit && !lists.Fast && (!gen.Fast || gen.Ok);
    if (!same && ++failures <= 5)
      ADD_FAILURE() << r.Text.toStdString() << "\n  generated " << gen.Ok << " " << gen.Way << " "
                    << gen.BadToken << (gen.Fast ? " (walk)" : "") << "\n  general   " << lists.Ok << " "
                    << lists.Way << " " << lists.BadToken << "\n  oracle    " << oracle.Ok << " " << oracle.Way
                    << " " << oracle.BadToken;
    parsed += i >= countFrom && gen.Ok;
    ok += gen.Ok;
    fast += gen.Fast;
  }
  EXPECT_EQ(failures, 0);
  std::printf("deterministic walk decided %d of %zu runs (%d of %d that parse)\n", fast, runs.size(), fast, ok);
  return parsed;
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
