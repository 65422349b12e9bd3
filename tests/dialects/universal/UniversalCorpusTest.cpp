#include "VxTestSupport.h"

#include "UniversalParse.h"
#include "dialects/universal/UNIVERSALGrammar.h"
#include "dialects/universal/UNIVERSALScanner.h"
#include "VxTestPaths.h"

#include <QFile>
#include <QProcess>
#include <QSet>

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::universal_test;

namespace {

const QStringList& Accepted()
{
  static const QStringList l = ReadCorpus("accepted.sql");
  return l;
}

RunOptions Criteria()
{
  RunOptions o;
  o.Entry = TvxParseEntry::LogicalExpression;
  o.LeftOperandRequired = false;
  return o;
}

int BracketDepth(const QString& s)
{
  auto scanner = TvxBaseScanner::Create<UNIVERSALScanner>();
  scanner->Init(s);
  int depth = 0, max = 0;
  for (const TvxToken& t : scanner->Tokens()) {
    depth += t.Kind() == universal::Sym("(");
    depth -= t.Kind() == universal::Sym(")");
    max = std::max(max, depth);
  }
  return max;
}

class UniversalCorpus : public UniversalTest {};

TEST_F(UniversalCorpus, IsLargeRealisticAndDistinct)
{
  const QStringList& all = Accepted();
  EXPECT_GE(all.size(), 2000);
  EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size());
  long long bytes = 0, tokens = 0;
  int deepest = 0, comments = 0;
  for (const QString& s : all) {
    bytes += s.toUtf8().size() + 1;
    auto scanner = TvxBaseScanner::Create<UNIVERSALScanner>();
    scanner->Init(s);
    for (const TvxToken& t : scanner->Tokens()) {
      tokens += t.IsSignificant() && t.Kind() != _EOF;
      comments += t.IsComment();
    }
    deepest = std::max(deepest, BracketDepth(s));
  }
  EXPECT_GT(bytes, 1024 * 1024);
  const double density = double(bytes) / double(tokens);
  EXPECT_GE(density, 5.0);
  EXPECT_LE(density, 8.0);
  EXPECT_EQ(deepest, 8);
  EXPECT_LT(comments, all.size() / 10);

  const QStringList pg = ReadCorpus("postgresql.sql");
  EXPECT_GE(pg.size(), 500);
  const QSet<QString> accepted(all.begin(), all.end());
  for (const QString& s : pg)
    EXPECT_TRUE(accepted.contains(s)) << s.toStdString();
}

TEST_F(UniversalCorpus, AcceptedParseAndNearMissesFail)
{
  for (const QString& s : Accepted())
    EXPECT_TRUE(RunGenerated(s).Ok) << s.toStdString();
  for (const QString& s : ReadCorpus("near-misses.sql"))
    EXPECT_FALSE(RunGenerated(s).Ok) << s.toStdString();
  int closed = 0;
  for (const QString& s : ReadCorpus("criteria.sql")) {
    EXPECT_TRUE(RunGenerated(s, Criteria()).Ok) << s.toStdString();
    RunOptions normal;
    normal.Entry = TvxParseEntry::LogicalExpression;
    closed += !RunGenerated(s, normal).Ok;
  }
  EXPECT_GT(closed, 25);
}

// Every decision value of every option, repetition and alternative is taken by
// some replayed way of the corpus; grammarc's report counts them.
TEST_F(UniversalCorpus, ExercisesEveryDecisionValue)
{
  Coverage c;
  RunOptions start;
  start.Entry = std::nullopt;
  for (const QString& s : Accepted()) {
    AddCoverage(s, {}, c);
    AddCoverage(s, start, c);
  }
  for (const QString& s : ReadCorpus("criteria.sql"))
    AddCoverage(s, Criteria(), c);
  const QString text =
      dialect_test::CoverageReport(c, QStringLiteral(VX_GRAMMARC), QStringLiteral(VX_UNIVERSAL_GRM),
                                   QStringLiteral(VX_UNIVERSAL_COVERAGE));
  EXPECT_TRUE(text.contains("\nNot covered: none\n")) << text.mid(text.indexOf("\nCovered")).toStdString();
  EXPECT_TRUE(text.contains("\nCovered: 332 of 332 decision values\n"));
}

QStringList Mutations(int count)
{
  return dialect_test::Mutations<UNIVERSALScanner>(Accepted(), count, 20240131);
}

// The generated decision phase with every optimisation on and the literal
// oracle decide alike: success, the replayed way and the error token.
TEST_F(UniversalCorpus, DifferentialAgainstTheLiteralOracle)
{
  std::vector<dialect_test::Run> runs;
  RunOptions start;
  start.Entry = std::nullopt;
  for (int i = 0; i < Accepted().size(); ++i)
    runs.push_back({Accepted()[i], i % 4 == 0 ? start : RunOptions()});
  for (const QString& s : ReadCorpus("near-misses.sql"))
    runs.push_back({s, {}});
  for (const QString& s : ReadCorpus("criteria.sql"))
    runs.push_back({s, Criteria()});
  const QStringList mutations = Mutations(10000);
  for (const QString& s : mutations)
    runs.push_back({s, {}});
  const int mutationsOk = dialect_test::ExpectSameDecisions<UNIVERSALScanner, UNIVERSALParser>(
      runs, runs.size() - std::size_t(mutations.size()));
  EXPECT_EQ(mutations.size(), 10000);
  // The mutations mix parses and failures.
  EXPECT_GT(mutationsOk, 500);
  EXPECT_LT(mutationsOk, 9000);
}

// The single-way paths run the general scheme's steps without its lists, or
// leave out ways the second token rules out: the same outcome, never more
// work nor a higher peak of live ways, with the other optimisations on or off.
TEST_F(UniversalCorpus, SingleWayPathsMatchTheListScheme)
{
  QStringList texts = Accepted();
  texts += Mutations(3000);
  int failures = 0;
  for (const bool others : {true, false}) {
    RunOptions on;
    on.Parser = others ? TvxParserOptions() : TvxParserOptions::Strict();
    on.Parser.SingleWay = true;
    on.Fast = false;
    RunOptions off = on;
    off.Parser.SingleWay = false;
    for (int i = 0; i < texts.size(); i += others ? 1 : 5) {
      const Outcome a = RunGenerated(texts[i], on);
      const Outcome b = RunGenerated(texts[i], off);
      const bool same = a.Ok == b.Ok && a.Way == b.Way && a.BadToken == b.BadToken && a.Work <= b.Work &&
                        a.PeakWays <= b.PeakWays;
      if (!same && ++failures <= 5)
        ADD_FAILURE() << texts[i].toStdString() << "\n  single way " << a.Ok << " " << a.BadToken << " work "
                      << a.Work << " peak " << a.PeakWays << "\n  lists      " << b.Ok << " " << b.BadToken
                      << " work " << b.Work << " peak " << b.PeakWays;
    }
  }
  EXPECT_EQ(failures, 0);
}

// Where the deterministic walk leaves a statement to the general scheme, the parser
// names the construct by its shape's address: each shape must stay one object
// however many files the parser is compiled from.
TEST_F(UniversalCorpus, WalkGiveUpsNameTheirConstruct)
{
  QStringList texts = Accepted();
  texts += Mutations(3000);
  // The corpus walks whole, as do sixty brackets around a short condition:
  // the scans step over each bracketed group and decide by what follows it.
  // Around a condition of 400 terms the trials nest past the walk's budget:
  // a scan steps over a group only while the ways it rules out, reading all
  // of it, stay clear of the depth limit, which groups this long do not.
  const QString open(60, QLatin1Char('(')), close(60, QLatin1Char(')'));
  {
    const QString nested = QStringLiteral("SELECT ") + open + QStringLiteral("a + 1") + close +
                           QStringLiteral(" AS x FROM t WHERE ") + open + QStringLiteral("b = 1") + close;
    auto scanner = TvxBaseScanner::Create<UNIVERSALScanner>();
    scanner->Init(nested);
    UNIVERSALParser parser(scanner.get());
    EXPECT_TRUE(parser.Decide(TvxParseEntry::Select));
    EXPECT_TRUE(parser.FastDecided());
  }
  texts << QStringLiteral("SELECT a FROM t WHERE ") + open + QStringLiteral("b = 1") +
               QStringLiteral(" AND b = 1").repeated(400) + close;
  int giveUps = 0, unnamed = 0;
  for (const QString& text : texts) {
    auto scanner = TvxBaseScanner::Create<UNIVERSALScanner>();
    scanner->Init(text);
    UNIVERSALParser parser(scanner.get());
    parser.Decide(TvxParseEntry::Select);
    if (parser.FastDecided() || !parser.FastGiveUpWhere())
      continue;
    ++giveUps;
    if (!parser.FastConstructName(parser.FastGiveUpWhere()) && ++unnamed <= 5)
      ADD_FAILURE() << "unnamed give-up: " << text.toStdString();
  }
  EXPECT_GT(giveUps, 0);
  EXPECT_EQ(unnamed, 0);
}

// Counts that keep the decision phase linear: live ways and way points per
// significant token.
TEST_F(UniversalCorpus, LiveWaysAndWayPointsStaySmall)
{
  int peak = 0;
  double perToken = 0;
  long long work = 0, tokens = 0;
  // The general scheme's counts: the deterministic walk makes no way points.
  RunOptions general;
  general.Fast = false;
  for (const QString& s : Accepted()) {
    const Outcome o = RunGenerated(s, general);
    peak = std::max(peak, o.PeakWays);
    perToken = std::max(perToken, double(o.Work) / o.Tokens);
    work += o.Work;
    tokens += o.Tokens;
  }
  EXPECT_LE(peak, 8);
  EXPECT_LE(perToken, 20.0);
  EXPECT_LE(double(work) / double(tokens), 20.0);
  RecordProperty("peak_ways", peak);
  RecordProperty("points_per_token_max", QString::number(perToken).toStdString());

  QString in = QStringLiteral("SELECT a FROM t WHERE a IN (");
  for (int i = 0; i < 100000; ++i)
    in += (i ? QStringLiteral(", ") : QString()) + QString::number(i);
  in += QStringLiteral(")");
  const Outcome o = RunGenerated(in, general);
  EXPECT_TRUE(o.Ok);
  EXPECT_LE(o.PeakWays, 4);
  EXPECT_LE(double(o.Work) / o.Tokens, 20.0);
}

} // namespace
