// The SQL Server corpus against the generated parser: every accepted statement reads at the
// version its file is for, every near miss fails at its token with the parser's message, every
// decision value is reached, and the generated decision phase agrees with the literal oracle.

#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "VxTestPaths.h"
#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/parse/EvxSQLError.h"
#include "dialects/mssql/MSSQLGrammar.h"
#include "dialects/mssql/MSSQLScanner.h"
#include "dialects/mssql/TvxMSSQLSyntaxProvider.h"

#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vx;
using dialect_test::Coverage;
using dialect_test::Outcome;
using dialect_test::RunOptions;

namespace {

// The parser's version parameters as the provider gives them: the automatic version (that of
// 2014), and SQL Server 2000's (the outer-join comparisons).
constexpr int kVersionAuto = 12;
constexpr int kVersion2000 = 8;

RunOptions AtVersion(int version = kVersionAuto)
{
  RunOptions o;
  o.Version = version;
  return o;
}

Outcome Decide(const QString& text, const RunOptions& options = AtVersion())
{
  return dialect_test::RunGenerated<MSSQLScanner, MSSQLParser>(text, options);
}

RunOptions Criteria(bool logical = false)
{
  RunOptions o = AtVersion();
  o.Entry = TvxParseEntry::LogicalExpression;
  o.LeftOperandRequired = false;
  o.LeftOperandLogical = logical;
  return o;
}

// Criteria that are truth values only with the criteria grid's logical switch on.
const char* const kTruthCriteria[] = {"= TRUE", "= FALSE"};

QStringList Corpus(const char* file)
{
  return dialect_test::ReadLines(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/mssql/") + QLatin1String(file));
}

const QStringList& Accepted()
{
  static const QStringList l = Corpus("accepted.sql");
  return l;
}

std::vector<dialect_test::NearMiss> NearMisses()
{
  return dialect_test::ReadNearMisses(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/mssql/near-misses.sql"));
}

class MSSQLCorpus : public dialect_test::ParserTest {};

// Every accepted statement reads, also from the start production, and the outer-join
// comparisons only at the version that has them.
TEST_F(MSSQLCorpus, AcceptedParseAtTheirVersion)
{
  const QStringList& all = Accepted();
  EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size());
  RunOptions start = AtVersion();
  start.Entry = std::nullopt;
  for (const QString& s : all) {
    EXPECT_TRUE(Decide(s).Ok) << s.toStdString();
    EXPECT_TRUE(Decide(s, start).Ok) << s.toStdString();
  }
  for (const QString& s : Corpus("accepted-2000.sql")) {
    EXPECT_TRUE(Decide(s, AtVersion(kVersion2000)).Ok) << s.toStdString();
    EXPECT_FALSE(Decide(s).Ok) << s.toStdString();
  }
  for (const QString& s : Corpus("parse-only.sql"))
    EXPECT_TRUE(Decide(s, start).Ok) << s.toStdString();
  for (const QString& s : Corpus("criteria.sql"))
    EXPECT_TRUE(Decide(s, Criteria()).Ok) << s.toStdString();
  for (const char* s : kTruthCriteria)
    EXPECT_TRUE(Decide(QString::fromLatin1(s), Criteria(true)).Ok) << s;
}

// The provider's error names the token at the near miss's position: the statement's text
// from that column starts with the quoted token.
TEST_F(MSSQLCorpus, NearMissesNameTheirToken)
{
  TvxMSSQLSyntaxProvider provider;
  TvxStatementChecker checker(&provider);
  for (const dialect_test::NearMiss& n : NearMisses()) {
    QString message;
    try {
      checker.Parse(n.Text);
    } catch (const EvxSQLError& e) {
      message = e.Message();
    }
    EXPECT_EQ(dialect_test::NearMissMessageProblem(n, message).toStdString(), "") << n.Text.toStdString();
  }
}

// Every decision value of every option, repetition and alternative is taken by some
// replayed way but one: IIF with nothing in its brackets (Opt79:0) reads as a call of a
// function named IIF, the reading that comes first.
TEST_F(MSSQLCorpus, ExercisesEveryDecisionValue)
{
  Coverage c;
  RunOptions start = AtVersion();
  start.Entry = std::nullopt;
  for (const QString& s : Accepted())
    dialect_test::AddCoverage<MSSQLScanner, MSSQLParser>(s, AtVersion(), c);
  for (const QString& s : Corpus("accepted-2000.sql"))
    dialect_test::AddCoverage<MSSQLScanner, MSSQLParser>(s, AtVersion(kVersion2000), c);
  for (const QString& s : Corpus("parse-only.sql"))
    dialect_test::AddCoverage<MSSQLScanner, MSSQLParser>(s, start, c);
  for (const QString& s : Corpus("criteria.sql"))
    dialect_test::AddCoverage<MSSQLScanner, MSSQLParser>(s, Criteria(), c);
  for (const char* s : kTruthCriteria)
    dialect_test::AddCoverage<MSSQLScanner, MSSQLParser>(QString::fromLatin1(s), Criteria(true), c);
  QTemporaryDir dir;
  const QString text = dialect_test::CoverageReport(c, QStringLiteral(VX_GRAMMARC),
                                                    QStringLiteral(VX_SOURCE_DIR "/dialects/mssql/mssql.grm"),
                                                    dir.filePath(QStringLiteral("MSSQL.coverage.txt")));
  EXPECT_TRUE(text.contains("\nNot covered: Opt79:0\n")) << text.mid(text.indexOf("\nCovered")).toStdString();
}

// The generated decision phase with every optimisation on and the literal oracle decide
// alike: success, the replayed way and the error token, also on mutations of the corpus.
TEST_F(MSSQLCorpus, DifferentialAgainstTheLiteralOracle)
{
  std::vector<dialect_test::Run> runs;
  for (const QString& s : Accepted())
    if (s.size() <= 160)
      runs.push_back({s, AtVersion()});
  for (const dialect_test::NearMiss& n : NearMisses())
    if (n.Text.size() <= 160)
      runs.push_back({n.Text, AtVersion()});
  QStringList seeds;
  for (const QString& s : Accepted())
    if (s.size() <= 120)
      seeds << s;
  const QStringList mutations = dialect_test::Mutations<MSSQLScanner>(seeds, 1000, 20261216);
  for (const QString& s : mutations)
    runs.push_back({s, AtVersion()});
  const int mutationsOk = dialect_test::ExpectSameDecisions<MSSQLScanner, MSSQLParser>(
      runs, runs.size() - std::size_t(mutations.size()));
  EXPECT_GT(mutationsOk, mutations.size() / 20);
}

} // namespace
