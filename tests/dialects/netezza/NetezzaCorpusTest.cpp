/*
 * Runs the Netezza scanner and parser over the statements of the Netezza corpus directory, handing
 * each property to a shared corpus check. The corpus is read on the first call of Corpus() and
 * kept in a function-local static, so the tests in one process share it.
 */
#include "VxTestSupport.h"

#include "VxCorpusChecks.h"
#include "dialects/netezza/NetezzaGrammar.h"
#include "dialects/netezza/NetezzaScanner.h"
#include "VxTestPaths.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::dialect_test;

namespace {

const CorpusFiles& Corpus()
{
  static const CorpusFiles c = CorpusFiles::Read(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/netezza"));
  return c;
}

class NetezzaCorpus : public ParserTest {};

TEST_F(NetezzaCorpus, AcceptedParseCriteriaNeedTheirMode)
{
  ExpectCorpusParses<NetezzaScanner, NetezzaParser>(Corpus());
}

TEST_F(NetezzaCorpus, ExercisesEveryDecisionValue)
{
  // Deleted with its contents at the end of the test, so the coverage file exists only while the
  // check runs.
  QTemporaryDir dir;
  ExpectEveryDecisionValue<NetezzaScanner, NetezzaParser>(
      Corpus(), QStringLiteral(VX_GRAMMARC), QStringLiteral(VX_SOURCE_DIR "/dialects/netezza/netezza.grm"),
      dir.filePath(QStringLiteral("Netezza.coverage.txt")));
}

TEST_F(NetezzaCorpus, DifferentialAgainstTheLiteralOracle)
{
  ExpectOracleAgreement<NetezzaScanner, NetezzaParser>(Corpus(), 20041201);
}

TEST_F(NetezzaCorpus, LiveWaysAndWayPointsStaySmall)
{
  ExpectFewLiveWays<NetezzaScanner, NetezzaParser>(Corpus());
}

} // namespace
