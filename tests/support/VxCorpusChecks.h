#pragma once

// The checks a dialect's corpus test runs over tests/corpus/<dialect>/ (accepted.sql,
// near-misses.sql, criteria.sql): every accepted statement and criterion parses, every
// decision value is reached, the generated decision phase agrees with the literal
// oracle, and the live ways stay few. The dialect's test calls them with its scanner
// and parser.

#include "VxDialectParse.h"

#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

namespace vx::dialect_test {

struct CorpusFiles {
  QStringList Accepted;
  QStringList NearMisses; // without their LINE:COLUMN
  QStringList Criteria;

  // The files of tests/corpus/<dir>.
  static CorpusFiles Read(const QString& dir)
  {
    CorpusFiles c;
    c.Accepted = ReadLines(dir + QStringLiteral("/accepted.sql"));
    for (const QString& l : ReadLines(dir + QStringLiteral("/near-misses.sql")))
      c.NearMisses << l.section(QLatin1Char('\t'), 1);
    c.Criteria = ReadLines(dir + QStringLiteral("/criteria.sql"));
    return c;
  }
};

// The logical-expression entry with the left operand optional: a column's criterion.
inline RunOptions CriteriaMode()
{
  RunOptions o;
  o.Entry = TvxParseEntry::LogicalExpression;
  o.LeftOperandRequired = false;
  return o;
}

// Accepted statements parse; criteria parse in criteria mode, and most need it.
template <class S, class P> void ExpectCorpusParses(const CorpusFiles& c)
{
  EXPECT_GE(c.Accepted.size(), 1500);
  EXPECT_EQ(QSet<QString>(c.Accepted.begin(), c.Accepted.end()).size(), c.Accepted.size());
  EXPECT_GE(c.NearMisses.size(), 300);
  for (const QString& s : c.Accepted)
    EXPECT_TRUE((RunGenerated<S, P>(s).Ok)) << s.toStdString();
  int closed = 0;
  for (const QString& s : c.Criteria) {
    EXPECT_TRUE((RunGenerated<S, P>(s, CriteriaMode()).Ok)) << s.toStdString();
    RunOptions normal;
    normal.Entry = TvxParseEntry::LogicalExpression;
    closed += !RunGenerated<S, P>(s, normal).Ok;
  }
  EXPECT_GT(closed, c.Criteria.size() / 2);
}

// Every decision value of every option, repetition and alternative is taken by some
// replayed way of the corpus; grammarc's report counts them.
template <class S, class P>
void ExpectEveryDecisionValue(const CorpusFiles& c, const QString& grammarc, const QString& grm,
                              const QString& coverageFile)
{
  Coverage coverage;
  RunOptions start;
  start.Entry = std::nullopt;
  for (const QString& s : c.Accepted) {
    AddCoverage<S, P>(s, {}, coverage);
    AddCoverage<S, P>(s, start, coverage);
  }
  for (const QString& s : c.Criteria)
    AddCoverage<S, P>(s, CriteriaMode(), coverage);
  const QString text = CoverageReport(coverage, grammarc, grm, coverageFile);
  EXPECT_TRUE(text.contains("\nNot covered: none\n")) << text.mid(text.indexOf("\nCovered")).toStdString();
}

// The generated decision phase with every optimisation on and the literal oracle decide
// alike (success, the replayed way, the error token) on the corpus and on mutations of it.
template <class S, class P> void ExpectOracleAgreement(const CorpusFiles& c, unsigned seed)
{
  std::vector<Run> runs;
  RunOptions start;
  start.Entry = std::nullopt;
  for (int i = 0; i < c.Accepted.size(); ++i)
    runs.push_back({c.Accepted[i], i % 4 == 0 ? start : RunOptions()});
  for (const QString& s : c.NearMisses)
    runs.push_back({s, {}});
  for (const QString& s : c.Criteria)
    runs.push_back({s, CriteriaMode()});
  const QStringList mutations = Mutations<S>(c.Accepted, 6000, seed);
  for (const QString& s : mutations)
    runs.push_back({s, {}});
  const int mutationsOk = ExpectSameDecisions<S, P>(runs, runs.size() - std::size_t(mutations.size()));
  // The mutations mix parses and failures.
  EXPECT_GT(mutationsOk, mutations.size() / 20);
  EXPECT_LT(mutationsOk, mutations.size() * 9 / 10);
}

// Counts that keep the general scheme linear: live ways and way points per significant
// token, over the corpus and over one long IN list.
template <class S, class P> void ExpectFewLiveWays(const CorpusFiles& c)
{
  int peak = 0;
  double perToken = 0;
  long long work = 0, tokens = 0;
  RunOptions general;
  general.Fast = false;
  for (const QString& s : c.Accepted) {
    const Outcome o = RunGenerated<S, P>(s, general);
    peak = std::max(peak, o.PeakWays);
    perToken = std::max(perToken, double(o.Work) / o.Tokens);
    work += o.Work;
    tokens += o.Tokens;
  }
  EXPECT_LE(peak, 8);
  EXPECT_LE(perToken, 30.0);
  EXPECT_LE(double(work) / double(tokens), 20.0);
  ::testing::Test::RecordProperty("peak_ways", peak);
  ::testing::Test::RecordProperty("points_per_token_max", QString::number(perToken).toStdString());

  QString in = QStringLiteral("SELECT a FROM t WHERE a IN (");
  for (int i = 0; i < 20000; ++i)
    in += (i ? QStringLiteral(", ") : QString()) + QString::number(i);
  in += QStringLiteral(")");
  const Outcome o = RunGenerated<S, P>(in, general);
  EXPECT_TRUE(o.Ok);
  EXPECT_LE(o.PeakWays, 4);
  EXPECT_LE(double(o.Work) / o.Tokens, 20.0);
}

} // namespace vx::dialect_test
