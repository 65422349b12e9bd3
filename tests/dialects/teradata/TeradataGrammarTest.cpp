#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "VxTestPaths.h"
#include "dialects/teradata/TeradataGrammar.h"
#include "dialects/teradata/TeradataScanner.h"

#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vx;
using dialect_test::Coverage;
using dialect_test::Outcome;
using dialect_test::RunOptions;

namespace {

Outcome Decide(const QString& text, const RunOptions& options = {})
{
  return dialect_test::RunGenerated<TeradataScanner, TeradataParser>(text, options);
}

RunOptions Criteria(bool leftOperandRequired = false)
{
  RunOptions o;
  o.Entry = TvxParseEntry::LogicalExpression;
  o.LeftOperandRequired = leftOperandRequired;
  return o;
}

QStringList Corpus(const char* file)
{
  return dialect_test::ReadLines(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/teradata/") +
                                 QLatin1String(file));
}

const QStringList& Accepted()
{
  static const QStringList l = Corpus("accepted.sql");
  return l;
}

QStringList NearMisses()
{
  QStringList out;
  for (const QString& l : Corpus("near-misses.sql"))
    out << l.section(QLatin1Char('\t'), 1);
  return out;
}

class TeradataCorpus : public dialect_test::ParserTest {};

// Every accepted statement is read, also from the start production; every near
// miss fails (where, the host's near-miss test checks).
TEST_F(TeradataCorpus, AcceptedParseNearMissesFail)
{
  const QStringList& all = Accepted();
  EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size());
  RunOptions start;
  start.Entry = std::nullopt;
  for (const QString& s : all) {
    EXPECT_TRUE(Decide(s).Ok) << s.toStdString();
    EXPECT_TRUE(Decide(s, start).Ok) << s.toStdString();
  }
  for (const QString& s : NearMisses())
    EXPECT_FALSE(Decide(s).Ok) << s.toStdString();
}

// Criteria read with the left operand optional; without it, only in that mode.
TEST_F(TeradataCorpus, CriteriaNeedCriteriaModeWithoutALeftOperand)
{
  for (const QString& s : Corpus("criteria.sql"))
    EXPECT_TRUE(Decide(s, Criteria()).Ok) << s.toStdString();
  for (const char* s : {"= 5", "IS NULL", "NOT LIKE 'x%'", "BETWEEN 1 AND 2", "= TRUE"})
    EXPECT_FALSE(Decide(QString::fromLatin1(s), Criteria(true)).Ok) << s;
}

// Every decision value of every option, repetition and alternative is taken by
// some replayed way, except those the report names.
TEST_F(TeradataCorpus, ExercisesEveryDecisionValue)
{
  Coverage c;
  RunOptions start;
  start.Entry = std::nullopt;
  for (const QString& s : Accepted())
    dialect_test::AddCoverage<TeradataScanner, TeradataParser>(s, {}, c);
  dialect_test::AddCoverage<TeradataScanner, TeradataParser>(QStringLiteral("SELECT 1;"), start, c);
  dialect_test::AddCoverage<TeradataScanner, TeradataParser>(QStringLiteral("SELECT 1"), start, c);
  for (const QString& s : Corpus("criteria.sql"))
    dialect_test::AddCoverage<TeradataScanner, TeradataParser>(s, Criteria(), c);
  QTemporaryDir dir;
  const QString text = dialect_test::CoverageReport(
      c, QStringLiteral(VX_GRAMMARC), QStringLiteral(VX_SOURCE_DIR "/dialects/teradata/teradata.grm"),
      dir.filePath(QStringLiteral("Teradata.coverage.txt")));
  EXPECT_TRUE(text.contains("\nNot covered: none\n")) << text.mid(text.indexOf("\nCovered")).toStdString();
}

// The generated decision phase with every optimisation on and the literal
// oracle decide alike: success, the replayed way and the error token, also on
// mutations of the corpus.
TEST_F(TeradataCorpus, DifferentialAgainstTheLiteralOracle)
{
  std::vector<dialect_test::Run> runs;
  for (const QString& s : Accepted())
    if (s.size() <= 200)
      runs.push_back({s, {}});
  for (const QString& s : NearMisses())
    if (s.size() <= 200)
      runs.push_back({s, {}});
  for (const QString& s : Corpus("criteria.sql"))
    runs.push_back({s, Criteria()});
  // Short statements only: the literal scheme's way limit would cut long mutated ones short.
  QStringList seeds;
  for (const QString& s : Accepted())
    if (s.size() <= 120)
      seeds << s;
  const QStringList mutations = dialect_test::Mutations<TeradataScanner>(seeds, 1000, 20261215);
  for (const QString& s : mutations)
    runs.push_back({s, {}});
  const int mutationsOk = dialect_test::ExpectSameDecisions<TeradataScanner, TeradataParser>(
      runs, runs.size() - std::size_t(mutations.size()));
  EXPECT_GT(mutationsOk, mutations.size() / 20);
}

// The decision phase stays linear: few live ways, little work per token.
TEST_F(TeradataCorpus, LiveWaysAndWorkStaySmall)
{
  int peak = 0;
  long long work = 0, tokens = 0;
  RunOptions general;
  general.Fast = false;
  for (const QString& s : Accepted()) {
    const Outcome o = Decide(s, general);
    peak = std::max(peak, o.PeakWays);
    work += o.Work;
    tokens += o.Tokens;
  }
  EXPECT_LE(peak, 32);
  EXPECT_LE(double(work) / double(tokens), 40.0);
}

} // namespace
