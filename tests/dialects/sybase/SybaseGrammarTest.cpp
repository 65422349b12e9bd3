#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "VxTestPaths.h"
#include "dialects/sybase/SybaseGrammar.h"
#include "dialects/sybase/SybaseScanner.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace vx;
using dialect_test::Coverage;
using dialect_test::Outcome;
using dialect_test::RunOptions;

namespace {

// The parser versions the provider sets: 9 for ASA, 0 for ASE.
RunOptions Version(int version)
{
  RunOptions o;
  o.Version = version;
  return o;
}

const RunOptions kASA = Version(9);

Outcome Decide(const QString& text, const RunOptions& options = kASA)
{
  return dialect_test::RunGenerated<SybaseScanner, SybaseParser>(text, options);
}

RunOptions Criteria()
{
  RunOptions o = kASA;
  o.Entry = TvxParseEntry::LogicalExpression;
  o.LeftOperandRequired = false;
  return o;
}

QStringList Corpus(const char* file)
{
  return dialect_test::ReadLines(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/sybase/") + QLatin1String(file));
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

// Forms the round trip writes otherwise (a JOIN without ON as a comma, count() as
// count(*)): the golden files hold their renderings, here they count for coverage.
const QStringList& Rewritten()
{
  static const QStringList l = {QStringLiteral("SELECT * FROM a, b JOIN c"),
                                QStringLiteral("SELECT count() FROM t")};
  return l;
}

TEST(SybaseGrammar, CriteriaParseOnlyInCriteriaMode)
{
  RunOptions normal = Criteria();
  normal.LeftOperandRequired = true;
  for (const QString& s : Corpus("criteria.sql")) {
    EXPECT_TRUE(Decide(s, Criteria()).Ok) << s.toStdString();
    if (!s.startsWith(QLatin1String("EXISTS"))) {
      EXPECT_FALSE(Decide(s, normal).Ok) << s.toStdString();
    }
  }
}

class SybaseCorpus : public dialect_test::ParserTest {};

// Every accepted statement is read, also from the start production; every near
// miss fails (where, the host's near-miss test checks).
TEST_F(SybaseCorpus, AcceptedParseNearMissesFail)
{
  const QStringList& all = Accepted();
  EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size());
  RunOptions start = kASA;
  start.Entry = std::nullopt;
  for (const QString& s : all) {
    EXPECT_TRUE(Decide(s).Ok) << s.toStdString();
    EXPECT_TRUE(Decide(s, start).Ok) << s.toStdString();
  }
  for (const QString& s : NearMisses())
    EXPECT_FALSE(Decide(s).Ok) << s.toStdString();
}

// Every decision value of every option, repetition and alternative is taken by
// some replayed way; grammarc's report counts them. XML alone as a type is also a
// user type's name, whose branch comes first and completes: the built-in XML
// branch (Alt56:22) is never replayed.
TEST_F(SybaseCorpus, ExercisesEveryDecisionValue)
{
  Coverage c;
  RunOptions start = kASA;
  start.Entry = std::nullopt;
  for (const QString& s : Accepted() + Rewritten())
    dialect_test::AddCoverage<SybaseScanner, SybaseParser>(s, kASA, c);
  dialect_test::AddCoverage<SybaseScanner, SybaseParser>(QStringLiteral("SELECT 1;"), start, c);
  dialect_test::AddCoverage<SybaseScanner, SybaseParser>(QStringLiteral("SELECT 1"), start, c);
  for (const QString& s : Corpus("criteria.sql"))
    dialect_test::AddCoverage<SybaseScanner, SybaseParser>(s, Criteria(), c);
  const QString text = dialect_test::CoverageReport(
      c, QStringLiteral(VX_GRAMMARC), QStringLiteral(VX_SYBASE_GRM), QStringLiteral(VX_SYBASE_COVERAGE));
  EXPECT_TRUE(text.contains("\nNot covered: Alt56:22\n"))
      << text.mid(text.indexOf("\nCovered")).toStdString();
}

// The generated decision phase with every optimisation on and the literal
// oracle decide alike: success, the replayed way and the error token, also on
// mutations of the corpus and for ASE.
TEST_F(SybaseCorpus, DifferentialAgainstTheLiteralOracle)
{
  std::vector<dialect_test::Run> runs;
  for (const QString& s : Accepted())
    if (s.size() <= 200) {
      runs.push_back({s, kASA});
      runs.push_back({s, Version(0)});
    }
  for (const QString& s : NearMisses())
    if (s.size() <= 200)
      runs.push_back({s, kASA});
  for (const QString& s : Corpus("criteria.sql"))
    runs.push_back({s, Criteria()});
  const QStringList mutations =
      dialect_test::Mutations<SybaseScanner>(Accepted().mid(0, 400), 3000, 20260101);
  for (const QString& s : mutations)
    runs.push_back({s, kASA});
  const int mutationsOk = dialect_test::ExpectSameDecisions<SybaseScanner, SybaseParser>(
      runs, runs.size() - std::size_t(mutations.size()));
  EXPECT_GT(mutationsOk, mutations.size() / 20);
  EXPECT_LT(mutationsOk, mutations.size() * 9 / 10);
}

// The decision phase stays linear: few live ways, little work per token.
TEST_F(SybaseCorpus, LiveWaysAndWorkStaySmall)
{
  RunOptions general = kASA;
  general.Fast = false;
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
