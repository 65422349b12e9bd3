/*
 * Runs the shared corpus checks over the SQL-89 corpus with this dialect's scanner and parser; the
 * tests read one common copy of the corpus.
 */
#include "VxTestSupport.h"

#include "VxCorpusChecks.h"
#include "dialects/sql89/SQL89Scanner.h"
#include "dialects/sql89/SQL89Grammar.h"
#include "VxTestPaths.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::dialect_test;

namespace {

const CorpusFiles& Corpus()
{
  // Read on the first call and kept for the rest of the process, so the tests share one copy
  // whichever of them runs first.
  static const CorpusFiles c = CorpusFiles::Read(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/sql89"));
  return c;
}

class SQL89Corpus : public ParserTest {};

TEST_F(SQL89Corpus, AcceptedParseCriteriaNeedTheirMode)
{
  ExpectCorpusParses<SQL89Scanner, SQL89Parser>(Corpus());
  // The portable statements are part of the accepted ones.
  const QSet<QString> accepted(Corpus().Accepted.begin(), Corpus().Accepted.end());
  // The match is by exact text, so a difference in spacing or case counts as missing; EXPECT lets
  // one run list every missing statement.
  for (const QString& s : ReadLines(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/sql89/portable.sql")))
    EXPECT_TRUE(accepted.contains(s)) << s.toStdString();
}

TEST_F(SQL89Corpus, ExercisesEveryDecisionValue)
{
  ExpectEveryDecisionValue<SQL89Scanner, SQL89Parser>(
      Corpus(), QStringLiteral(VX_GRAMMARC), QStringLiteral(VX_SQL89_GRM), QStringLiteral(VX_SQL89_COVERAGE));
}

TEST_F(SQL89Corpus, DifferentialAgainstTheLiteralOracle)
{
  ExpectOracleAgreement<SQL89Scanner, SQL89Parser>(Corpus(), 19890101);
}

TEST_F(SQL89Corpus, LiveWaysAndWayPointsStaySmall)
{
  ExpectFewLiveWays<SQL89Scanner, SQL89Parser>(Corpus());
}

} // namespace
