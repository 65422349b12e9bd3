/*
 * Puts the SQL-92 scanner and parser through the shared corpus checks, with one lazily read corpus
 * behind them and the grammar and coverage paths supplied by macros.
 */
#include "VxTestSupport.h"

#include "VxCorpusChecks.h"
#include "dialects/sql92/SQL92Scanner.h"
#include "dialects/sql92/SQL92Grammar.h"
#include "VxTestPaths.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::dialect_test;

namespace {

const CorpusFiles& Corpus()
{
  // The static is initialised once, on first use, so the tests don't depend on the order they run
  // in.
  static const CorpusFiles c = CorpusFiles::Read(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/sql92"));
  return c;
}

class SQL92Corpus : public ParserTest {};

TEST_F(SQL92Corpus, AcceptedParseCriteriaNeedTheirMode)
{
  ExpectCorpusParses<SQL92Scanner, SQL92Parser>(Corpus());
  // The portable statements are part of the accepted ones.
  const QSet<QString> accepted(Corpus().Accepted.begin(), Corpus().Accepted.end());
  // Each line must equal an accepted statement character for character; an edit to a portable
  // statement has to be made in the accepted ones too.
  for (const QString& s : ReadLines(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/sql92/portable.sql")))
    EXPECT_TRUE(accepted.contains(s)) << s.toStdString();
}

TEST_F(SQL92Corpus, ExercisesEveryDecisionValue)
{
  ExpectEveryDecisionValue<SQL92Scanner, SQL92Parser>(
      Corpus(), QStringLiteral(VX_GRAMMARC), QStringLiteral(VX_SQL92_GRM), QStringLiteral(VX_SQL92_COVERAGE));
}

TEST_F(SQL92Corpus, DifferentialAgainstTheLiteralOracle)
{
  ExpectOracleAgreement<SQL92Scanner, SQL92Parser>(Corpus(), 19920101);
}

TEST_F(SQL92Corpus, LiveWaysAndWayPointsStaySmall)
{
  ExpectFewLiveWays<SQL92Scanner, SQL92Parser>(Corpus());
}

} // namespace
