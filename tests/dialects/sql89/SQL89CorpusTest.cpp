#include "VxTestSupport.h"

#include "SQL89Parse.h"
#include "VxTestPaths.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::sql89_test;

namespace {

const QStringList& Accepted()
{
  static const QStringList l = ReadCorpus("accepted.sql");
  return l;
}

// The statements of the near-misses file, without their LINE:COLUMN.
QStringList NearMisses()
{
  QStringList out;
  for (const QString& l : ReadCorpus("near-misses.sql"))
    out << l.section(QLatin1Char('\t'), 1);
  return out;
}

class SQL89Corpus : public SQL89Test {};

TEST_F(SQL89Corpus, AcceptedParseCriteriaNeedTheirMode)
{
  const QStringList& all = Accepted();
  EXPECT_GE(all.size(), 1500);
  EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size());
  EXPECT_GE(NearMisses().size(), 300);
  for (const QString& s : all)
    EXPECT_TRUE(RunGenerated(s).Ok) << s.toStdString();
  // The portable statements are part of the accepted ones.
  const QSet<QString> accepted(all.begin(), all.end());
  for (const QString& s : ReadCorpus("portable.sql"))
    EXPECT_TRUE(accepted.contains(s)) << s.toStdString();
  int closed = 0;
  const QStringList criteria = ReadCorpus("criteria.sql");
  for (const QString& s : criteria) {
    EXPECT_TRUE(RunGenerated(s, Criteria()).Ok) << s.toStdString();
    RunOptions normal;
    normal.Entry = TvxParseEntry::LogicalExpression;
    closed += !RunGenerated(s, normal).Ok;
  }
  // Most criteria lack their left operand and need the mode.
  EXPECT_GT(closed, criteria.size() / 2);
}

// Every decision value of every option, repetition and alternative is taken by
// some replayed way of the corpus; grammarc's report counts them.
TEST_F(SQL89Corpus, ExercisesEveryDecisionValue)
{
  Coverage c;
  RunOptions start;
  start.Entry = std::nullopt;
  for (const QString& s : Accepted()) {
    dialect_test::AddCoverage<SQL89Scanner, SQL89Parser>(s, {}, c);
    dialect_test::AddCoverage<SQL89Scanner, SQL89Parser>(s, start, c);
  }
  for (const QString& s : ReadCorpus("criteria.sql"))
    dialect_test::AddCoverage<SQL89Scanner, SQL89Parser>(s, Criteria(), c);
  const QString text = dialect_test::CoverageReport(
      c, QStringLiteral(VX_GRAMMARC), QStringLiteral(VX_SQL89_GRM), QStringLiteral(VX_SQL89_COVERAGE));
  EXPECT_TRUE(text.contains("\nNot covered: none\n")) << text.mid(text.indexOf("\nCovered")).toStdString();
}

QStringList Mutations(int count)
{
  return dialect_test::Mutations<SQL89Scanner>(Accepted(), count, 19890101);
}

// The generated decision phase with every optimisation on and the literal
// oracle decide alike: success, the replayed way and the error token.
TEST_F(SQL89Corpus, DifferentialAgainstTheLiteralOracle)
{
  std::vector<dialect_test::Run> runs;
  RunOptions start;
  start.Entry = std::nullopt;
  for (int i = 0; i < Accepted().size(); ++i)
    runs.push_back({Accepted()[i], i % 4 == 0 ? start : RunOptions()});
  for (const QString& s : NearMisses())
    runs.push_back({s, {}});
  for (const QString& s : ReadCorpus("criteria.sql"))
    runs.push_back({s, Criteria()});
  const QStringList mutations = Mutations(6000);
  for (const QString& s : mutations)
    runs.push_back({s, {}});
  const int mutationsOk = dialect_test::ExpectSameDecisions<SQL89Scanner, SQL89Parser>(
      runs, runs.size() - std::size_t(mutations.size()));
  // The mutations mix parses and failures.
  EXPECT_GT(mutationsOk, mutations.size() / 20);
  EXPECT_LT(mutationsOk, mutations.size() * 9 / 10);
}

// Counts that keep the decision phase linear: live ways and way points per
// significant token.
TEST_F(SQL89Corpus, LiveWaysAndWayPointsStaySmall)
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
  // A short statement of keyword names tries each keyword a name may be; on
  // the whole corpus the work per token stays lower.
  EXPECT_LE(perToken, 30.0);
  EXPECT_LE(double(work) / double(tokens), 20.0);
  RecordProperty("peak_ways", peak);
  RecordProperty("points_per_token_max", QString::number(perToken).toStdString());

  QString in = QStringLiteral("SELECT a FROM t WHERE a IN (");
  for (int i = 0; i < 20000; ++i)
    in += (i ? QStringLiteral(", ") : QString()) + QString::number(i);
  in += QStringLiteral(")");
  const Outcome o = RunGenerated(in, general);
  EXPECT_TRUE(o.Ok);
  EXPECT_LE(o.PeakWays, 4);
  EXPECT_LE(double(o.Work) / o.Tokens, 20.0);
}

} // namespace
