/*
 * Runs the Advantage scanner and parser over their corpus through the shared corpus checks: what
 * parses, which decision values are taken, agreement with the literal oracle, and how many ways
 * stay alive. Each test only names the classes and passes the files.
 */
#include "VxTestSupport.h"

#include "VxCorpusChecks.h"
#include "dialects/advantage/AdvantageScanner.h"
#include "dialects/advantage/AdvantageGrammar.h"
#include "VxTestPaths.h"

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::dialect_test;

namespace {

const CorpusFiles& Corpus()
{
  // Read on the first call and then shared by the tests of this process, which get it as const.
  static const CorpusFiles c = CorpusFiles::Read(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/advantage"));
  return c;
}

class AdvantageCorpus : public ParserTest {};

TEST_F(AdvantageCorpus, AcceptedParseCriteriaNeedTheirMode)
{
  ExpectCorpusParses<AdvantageScanner, AdvantageParser>(Corpus());
}

TEST_F(AdvantageCorpus, ExercisesEveryDecisionValue)
{
  ExpectEveryDecisionValue<AdvantageScanner, AdvantageParser>(Corpus(), QStringLiteral(VX_GRAMMARC),
                                                              QStringLiteral(VX_ADVANTAGE_GRM),
                                                              QStringLiteral(VX_ADVANTAGE_COVERAGE));
}

TEST_F(AdvantageCorpus, DifferentialAgainstTheLiteralOracle)
{
  ExpectOracleAgreement<AdvantageScanner, AdvantageParser>(Corpus(), 20070101);
}

TEST_F(AdvantageCorpus, LiveWaysAndWayPointsStaySmall)
{
  ExpectFewLiveWays<AdvantageScanner, AdvantageParser>(Corpus());
}

} // namespace
