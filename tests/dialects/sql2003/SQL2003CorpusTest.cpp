#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "dialects/sql2003/SQL2003Grammar.h"
#include "dialects/sql2003/SQL2003Scanner.h"
#include "VxTestPaths.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace vx;

namespace {

using dialect_test::Coverage;
using dialect_test::Outcome;
using dialect_test::RunOptions;

QStringList ReadCorpus(const char* file)
{
  return dialect_test::ReadLines(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/sql2003/") +
                                 QLatin1String(file));
}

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

Outcome Parse(const QString& text, const RunOptions& options = {})
{
  return dialect_test::RunGenerated<SQL2003Scanner, SQL2003Parser>(text, options);
}

class SQL2003Corpus : public dialect_test::ParserTest {};

TEST_F(SQL2003Corpus, AcceptedParseCriteriaNeedTheirMode)
{
  const QStringList& all = Accepted();
  EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size());
  for (const QString& s : all)
    EXPECT_TRUE(Parse(s).Ok) << s.toStdString();
  int closed = 0;
  const QStringList criteria = ReadCorpus("criteria.sql");
  for (const QString& s : criteria) {
    EXPECT_TRUE(Parse(s, Criteria()).Ok) << s.toStdString();
    RunOptions normal;
    normal.Entry = TvxParseEntry::LogicalExpression;
    closed += !Parse(s, normal).Ok;
  }
  // Most criteria lack their left operand and need the mode.
  EXPECT_GT(closed, criteria.size() / 2);
}

// Every decision value of every option, repetition and alternative is taken by
// some replayed way of the corpus; grammarc's report counts them.
TEST_F(SQL2003Corpus, ExercisesEveryDecisionValue)
{
  Coverage c;
  RunOptions start;
  start.Entry = std::nullopt;
  for (const QString& s : Accepted()) {
    dialect_test::AddCoverage<SQL2003Scanner, SQL2003Parser>(s, {}, c);
    dialect_test::AddCoverage<SQL2003Scanner, SQL2003Parser>(s, start, c);
  }
  for (const QString& s : ReadCorpus("criteria.sql"))
    dialect_test::AddCoverage<SQL2003Scanner, SQL2003Parser>(s, Criteria(), c);
  const QString text = dialect_test::CoverageReport(
      c, QStringLiteral(VX_GRAMMARC), QStringLiteral(VX_SQL2003_GRM), QStringLiteral(VX_SQL2003_COVERAGE));
  EXPECT_TRUE(text.contains("\nNot covered: none\n")) << text.mid(text.indexOf("\nCovered")).toStdString();
}

int BracketDepth(const QString& s)
{
  int depth = 0, deepest = 0;
  for (QChar c : s) {
    depth += c == u'(' ? 1 : c == u')' ? -1 : 0;
    deepest = std::max(deepest, depth);
  }
  return deepest;
}

// The generated decision phase with every optimisation on and the literal
// oracle decide alike: success, the replayed way and the error token. The
// literal scheme follows every reading of every bracket (a value, a predicate
// over it, a period of OVERLAPS), so the deepest statements are left to the
// tests of the general scheme's work.
TEST_F(SQL2003Corpus, DifferentialAgainstTheLiteralOracle)
{
  std::vector<dialect_test::Run> runs;
  RunOptions start;
  start.Entry = std::nullopt;
  for (int i = 0; i < Accepted().size(); ++i)
    if (BracketDepth(Accepted()[i]) <= 6)
      runs.push_back({Accepted()[i], i % 4 == 0 ? start : RunOptions()});
  for (const QString& l : ReadCorpus("near-misses.sql"))
    runs.push_back({l.section(QLatin1Char('\t'), 1), {}});
  for (const QString& s : ReadCorpus("criteria.sql"))
    runs.push_back({s, Criteria()});
  QStringList shallow;
  for (const QString& s : Accepted())
    if (BracketDepth(s) <= 6)
      shallow << s;
  const QStringList mutations = dialect_test::Mutations<SQL2003Scanner>(shallow, 4000, 20030101);
  for (const QString& s : mutations)
    runs.push_back({s, {}});
  const int mutationsOk = dialect_test::ExpectSameDecisions<SQL2003Scanner, SQL2003Parser>(
      runs, runs.size() - std::size_t(mutations.size()));
  // The mutations mix parses and failures.
  EXPECT_GT(mutationsOk, mutations.size() / 20);
  EXPECT_LT(mutationsOk, mutations.size() * 9 / 10);
}

// Counts that keep the decision phase linear: live ways and way points per
// significant token of the general scheme (the deterministic walk makes none).
TEST_F(SQL2003Corpus, LiveWaysAndWayPointsStaySmall)
{
  int peak = 0;
  long long work = 0, tokens = 0;
  RunOptions general;
  general.Fast = false;
  for (const QString& s : Accepted()) {
    const Outcome o = Parse(s, general);
    peak = std::max(peak, o.PeakWays);
    work += o.Work;
    tokens += o.Tokens;
  }
  RecordProperty("peak_ways", peak);
  EXPECT_LE(peak, 16);
  EXPECT_LE(double(work) / double(tokens), 30.0);
}

} // namespace
