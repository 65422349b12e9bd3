#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "dialects/access/ACCESSGrammar.h"
#include "dialects/access/ACCESSScanner.h"
#include "VxTestPaths.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace vx;
using dialect_test::Coverage;
using dialect_test::Outcome;
using dialect_test::RunOptions;

namespace {

Outcome Decide(const QString& text, const RunOptions& options = {})
{
  return dialect_test::RunGenerated<ACCESSScanner, ACCESSParser>(text, options);
}

RunOptions Criteria()
{
  RunOptions o;
  o.Entry = TvxParseEntry::LogicalExpression;
  o.LeftOperandRequired = false;
  return o;
}

QStringList Corpus(const char* file)
{
  return dialect_test::ReadLines(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/access/") + QLatin1String(file));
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

// Parser versions as the provider sets them: derived tables from JET4 on.
RunOptions Version(int version)
{
  RunOptions o;
  o.Version = version;
  return o;
}

TEST(ACCESSGrammar, CriteriaParseOnlyInCriteriaMode)
{
  RunOptions normal = Criteria();
  normal.LeftOperandRequired = true;
  for (const QString& s : Corpus("criteria.sql")) {
    EXPECT_TRUE(Decide(s, Criteria()).Ok) << s.toStdString();
    // A plain value is a criterion and an expression alike.
    // NOT before LIKE or IN may also be a column named NOT; a plain value is an expression.
    if (s != QLatin1String("5") && !s.startsWith(QLatin1String("Not "))) {
      EXPECT_FALSE(Decide(s, normal).Ok) << s.toStdString();
    }
  }
}

class ACCESSCorpus : public dialect_test::ParserTest {};

// Every accepted statement is read, also from the start production; every near
// miss fails (where, the host's near-miss test checks).
TEST_F(ACCESSCorpus, AcceptedParseNearMissesFail)
{
  const QStringList& all = Accepted();
  EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size());
  RunOptions start = Version(4);
  start.Entry = std::nullopt;
  for (const QString& s : all) {
    EXPECT_TRUE(Decide(s, Version(4)).Ok) << s.toStdString();
    EXPECT_TRUE(Decide(s, start).Ok) << s.toStdString();
  }
  for (const QString& s : NearMisses())
    EXPECT_FALSE(Decide(s, Version(4)).Ok) << s.toStdString();
}

// Every decision value of every option, repetition and alternative is taken by
// some replayed way; grammarc's report counts them. AVG, MIN, MAX, SUM, COUNT and
// GUID as a column's last part are names as well as keywords: the identifier branch
// comes first and builds the same part, so their keyword branches (Alt35:0-4 and
// :123) are never replayed.
TEST_F(ACCESSCorpus, ExercisesEveryDecisionValue)
{
  Coverage c;
  RunOptions start = Version(4);
  start.Entry = std::nullopt;
  for (const QString& s : Accepted())
    dialect_test::AddCoverage<ACCESSScanner, ACCESSParser>(s, Version(4), c);
  dialect_test::AddCoverage<ACCESSScanner, ACCESSParser>(QStringLiteral("SELECT 1"), start, c);
  for (const QString& s : Corpus("criteria.sql"))
    dialect_test::AddCoverage<ACCESSScanner, ACCESSParser>(s, Criteria(), c);
  const QString text = dialect_test::CoverageReport(
      c, QStringLiteral(VX_GRAMMARC), QStringLiteral(VX_ACCESS_GRM), QStringLiteral(VX_ACCESS_COVERAGE));
  EXPECT_TRUE(text.contains("\nNot covered: Alt35:0 Alt35:1 Alt35:2 Alt35:3 Alt35:4 Alt35:123\n"))
      << text.mid(text.indexOf("\nCovered")).toStdString();
}

// The generated decision phase with every optimisation on and the literal
// oracle decide alike: success, the replayed way and the error token, also on
// mutations of the corpus.
TEST_F(ACCESSCorpus, DifferentialAgainstTheLiteralOracle)
{
  std::vector<dialect_test::Run> runs;
  for (const QString& s : Accepted())
    if (s.size() <= 200)
      runs.push_back({s, Version(4)});
  for (const QString& s : NearMisses())
    if (s.size() <= 200)
      runs.push_back({s, Version(4)});
  for (const QString& s : Corpus("criteria.sql"))
    runs.push_back({s, Criteria()});
  const QStringList mutations =
      dialect_test::Mutations<ACCESSScanner>(Accepted().mid(0, 400), 3000, 20260101);
  for (const QString& s : mutations)
    runs.push_back({s, Version(4)});
  const int mutationsOk = dialect_test::ExpectSameDecisions<ACCESSScanner, ACCESSParser>(
      runs, runs.size() - std::size_t(mutations.size()));
  EXPECT_GT(mutationsOk, mutations.size() / 20);
  EXPECT_LT(mutationsOk, mutations.size() * 9 / 10);
}

// The decision phase stays linear: few live ways, little work per token. Nearly
// every keyword may be a column here, so a keyword after an expression keeps a
// second reading alive for a token or two: the generated statements, which nest
// such places, may hold twice the ways the hand-written ones do.
TEST_F(ACCESSCorpus, LiveWaysAndWorkStaySmall)
{
  RunOptions general = Version(4);
  general.Fast = false;
  int handWritten = 0;
  for (const QString& s : Accepted().mid(0, 40))
    handWritten = std::max(handWritten, Decide(s, general).PeakWays);
  EXPECT_LE(handWritten, 8);
  int peak = 0;
  long long work = 0, tokens = 0;
  QString widest;
  for (const QString& s : Accepted()) {
    const Outcome o = Decide(s, general);
    if (o.PeakWays > peak)
      widest = s;
    peak = std::max(peak, o.PeakWays);
    work += o.Work;
    tokens += o.Tokens;
  }
  EXPECT_LE(peak, 16) << widest.toStdString();
  EXPECT_LE(double(work) / double(tokens), 20.0);
}

} // namespace
