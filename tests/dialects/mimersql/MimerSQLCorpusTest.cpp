/*
 * Runs the Mimer SQL scanner and parser over the dialect's corpus through the shared corpus
 * checks, which are templates taking the two classes. The tests share one copy of the corpus and
 * differ only in the property they check.
 */
#include "VxTestSupport.h"

#include "VxCorpusChecks.h"
#include "dialects/mimersql/MimerSQLGrammar.h"
#include "dialects/mimersql/MimerSQLScanner.h"
#include "VxTestPaths.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::dialect_test;

namespace {

const CorpusFiles& Corpus()
{
  // Read at the first call and kept for the later tests, which must not change it.
  static const CorpusFiles c = CorpusFiles::Read(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/mimersql"));
  return c;
}

class MimerSQLCorpus : public ParserTest {};

TEST_F(MimerSQLCorpus, AcceptedParseCriteriaNeedTheirMode)
{
  ExpectCorpusParses<MimerSQLScanner, MimerSQLParser>(Corpus());
}

TEST_F(MimerSQLCorpus, ExercisesEveryDecisionValue)
{
  // Holds the coverage file and is removed with it when the test ends.
  QTemporaryDir dir;
  ExpectEveryDecisionValue<MimerSQLScanner, MimerSQLParser>(
      Corpus(), QStringLiteral(VX_GRAMMARC), QStringLiteral(VX_SOURCE_DIR "/dialects/mimersql/mimersql.grm"),
      dir.filePath(QStringLiteral("MimerSQL.coverage.txt")));
}

TEST_F(MimerSQLCorpus, DifferentialAgainstTheLiteralOracle)
{
  ExpectOracleAgreement<MimerSQLScanner, MimerSQLParser>(Corpus(), 19880301);
}

TEST_F(MimerSQLCorpus, LiveWaysAndWayPointsStaySmall)
{
  ExpectFewLiveWays<MimerSQLScanner, MimerSQLParser>(Corpus());
}

} // namespace
