// The generated Oracle parser against its grammar: the corpus takes every decision
// value, and the generated decision phase decides as the literal grammar oracle does.

#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "VxTestPaths.h"
#include "dialects/oracle/ORACLEGrammar.h"
#include "dialects/oracle/ORACLEScanner.h"
#include "dialects/oracle/TvxOracleSyntaxProvider.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vx;
using dialect_test::Coverage;
using dialect_test::RunOptions;

namespace {

QStringList Corpus(const char* file)
{
  return dialect_test::ReadLines(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/oracle/") + QLatin1String(file));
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

// The parser version of the newest server, as the provider gives it by default: the
// corpus uses what the version gates allow there.
RunOptions Newest(RunOptions o = {})
{
  o.Version = TvxOracleSyntaxProvider().ParserVersion();
  return o;
}

class ORACLECorpus : public dialect_test::ParserTest {};

// Every decision value of every option, repetition and alternative that a replayed way
// can take is taken by some replayed way of the corpus (grammarc's report names those
// that are not).
TEST_F(ORACLECorpus, ExercisesEveryDecisionValue)
{
  Coverage c;
  RunOptions start = Newest();
  start.Entry = std::nullopt;
  for (const QString& s : Accepted())
    dialect_test::AddCoverage<ORACLEScanner, ORACLEParser>(s, Newest(), c);
  // The terminators, and a block without FROM, which the model would write with an
  // empty one.
  for (const char* s : {"SELECT 1 FROM dual;", "SELECT 1 FROM dual", "SELECT 1 FROM dual /", "SELECT 1"})
    dialect_test::AddCoverage<ORACLEScanner, ORACLEParser>(QString::fromLatin1(s), start, c);
  // Criteria of the grid: the left operand left out, and = TRUE or = FALSE.
  RunOptions criteria = Newest();
  criteria.Entry = TvxParseEntry::LogicalExpression;
  criteria.LeftOperandRequired = false;
  for (const char* s : {"= 5", "IS NULL", "= TRUE", "= FALSE AND a = 1"})
    dialect_test::AddCoverage<ORACLEScanner, ORACLEParser>(QString::fromLatin1(s), criteria, c);
  QTemporaryDir dir;
  const QString text = dialect_test::CoverageReport(
      c, QStringLiteral(VX_GRAMMARC), QStringLiteral(VX_SOURCE_DIR "/dialects/oracle/oracle.grm"),
      dir.filePath(QStringLiteral("ORACLE.coverage.txt")));
  // All but the ROWID type: the word alone is also a name, and the user type listed
  // before it is the reading replayed.
  EXPECT_TRUE(text.contains("\nNot covered: Alt74:12\n"))
      << text.mid(text.indexOf("\nCovered")).toStdString();
  EXPECT_TRUE(text.contains("Alt74  SQLType  ( SQLTypeUser | VARCHAR2")) << "the type alternatives moved";
}

// The generated decision phase with every optimisation on and the literal oracle
// decide alike: success, the replayed way and the error token, on the corpus (a part
// of it also under the oldest server's gates), the near misses and mutations of the
// corpus.
TEST_F(ORACLECorpus, DifferentialAgainstTheLiteralOracle)
{
  std::vector<dialect_test::Run> runs;
  RunOptions oldest;
  oldest.Version = 7;
  for (int i = 0; i < Accepted().size(); ++i)
    if (Accepted()[i].size() <= 200)
      runs.push_back({Accepted()[i], i % 5 == 0 ? oldest : Newest()});
  for (const QString& s : NearMisses())
    if (s.size() <= 200)
      runs.push_back({s, Newest()});
  // Short statements only: the literal scheme's way limit would cut long mutated ones short.
  QStringList seeds;
  for (const QString& s : Accepted())
    if (s.size() <= 120)
      seeds << s;
  const QStringList mutations = dialect_test::Mutations<ORACLEScanner>(seeds, 1000, 20261216);
  for (const QString& s : mutations)
    runs.push_back({s, Newest()});
  const int mutationsOk = dialect_test::ExpectSameDecisions<ORACLEScanner, ORACLEParser>(
      runs, runs.size() - std::size_t(mutations.size()));
  // The mutations mix parses and failures.
  EXPECT_GT(mutationsOk, mutations.size() / 20);
  EXPECT_LT(mutationsOk, mutations.size() * 9 / 10);
}

} // namespace
