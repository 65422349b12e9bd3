// The generated Informix parser against its grammar: the corpus takes every decision
// value, and the generated decision phase decides as the literal grammar oracle does.

#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "VxTestPaths.h"
#include "dialects/informix/INFORMIXGrammar.h"
#include "dialects/informix/INFORMIXScanner.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vx;
using dialect_test::Coverage;
using dialect_test::RunOptions;

namespace {

QStringList Corpus(const char* file)
{
  return dialect_test::ReadLines(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/informix/") +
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

class INFORMIXCorpus : public dialect_test::ParserTest {};

// Every decision value of every option, repetition and alternative that a replayed way
// can take is taken by some replayed way of the corpus (grammarc's report names those
// that are not).
TEST_F(INFORMIXCorpus, ExercisesEveryDecisionValue)
{
  Coverage c;
  for (const QString& s : Accepted())
    dialect_test::AddCoverage<INFORMIXScanner, INFORMIXParser>(s, RunOptions{}, c);
  // The start production with its terminator.
  RunOptions start;
  start.Entry = std::nullopt;
  for (const char* s : {"SELECT 1 FROM t;", "SELECT 1 FROM t"})
    dialect_test::AddCoverage<INFORMIXScanner, INFORMIXParser>(QString::fromLatin1(s), start, c);
  // Criteria of the grid: the left operand left out, and = TRUE or = FALSE.
  RunOptions criteria;
  criteria.Entry = TvxParseEntry::LogicalExpression;
  criteria.LeftOperandRequired = false;
  for (const QString& s : Corpus("criteria.sql"))
    dialect_test::AddCoverage<INFORMIXScanner, INFORMIXParser>(s, criteria, c);
  // ". *" written apart selects every field as ".*" does; it is written back as ".*", so
  // no round-tripped corpus holds it.
  dialect_test::AddCoverage<INFORMIXScanner, INFORMIXParser>(QStringLiteral("SELECT (a). * FROM t"),
                                                             RunOptions{}, c);
  QTemporaryDir dir;
  const QString text = dialect_test::CoverageReport(
      c, QStringLiteral(VX_GRAMMARC), QStringLiteral(VX_SOURCE_DIR "/dialects/informix/informix.grm"),
      dir.filePath(QStringLiteral("INFORMIX.coverage.txt")));
  EXPECT_TRUE(text.contains("\nNot covered: none\n")) << text.mid(text.indexOf("\nCovered")).toStdString();
}

// The generated decision phase with every optimisation on and the literal oracle
// decide alike: success, the replayed way and the error token, on the corpus, the
// near misses and mutations of the corpus.
TEST_F(INFORMIXCorpus, DifferentialAgainstTheLiteralOracle)
{
  std::vector<dialect_test::Run> runs;
  for (const QString& s : Accepted())
    if (s.size() <= 200)
      runs.push_back({s, RunOptions{}});
  for (const QString& s : NearMisses())
    if (s.size() <= 200)
      runs.push_back({s, RunOptions{}});
  // Short statements only: the literal scheme's way limit would cut long mutated ones short.
  QStringList seeds;
  for (const QString& s : Accepted())
    if (s.size() <= 120)
      seeds << s;
  const QStringList mutations = dialect_test::Mutations<INFORMIXScanner>(seeds, 1000, 20261216);
  for (const QString& s : mutations)
    runs.push_back({s, RunOptions{}});
  const int mutationsOk = dialect_test::ExpectSameDecisions<INFORMIXScanner, INFORMIXParser>(
      runs, runs.size() - std::size_t(mutations.size()));
  // The mutations mix parses and failures.
  EXPECT_GT(mutationsOk, mutations.size() / 20);
  EXPECT_LT(mutationsOk, mutations.size() * 9 / 10);
}

} // namespace
