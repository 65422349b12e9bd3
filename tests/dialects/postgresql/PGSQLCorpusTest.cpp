// The corpus through the provider: every accepted statement round-trips
// (tests/README.md), as `vorlex check --dialect postgresql` checks it.

#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "apps/roundtrip/VxRoundTrip.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

TEST(PGSQLCorpus, AcceptedStatementsRoundTrip)
{
  const QStringList lines =
      dialect_test::ReadLines(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/postgresql/accepted.sql"));
  ASSERT_FALSE(lines.isEmpty());
  TvxPGSQLSyntaxProvider provider;
  TvxStatementChecker checker(&provider);
  int failed = 0;
  for (const QString& s : lines) {
    const TvxStatementChecker::Result r = checker.RoundTrip(s);
    if (r.Failed != TvxStatementChecker::Stage::Passed && ++failed <= 400)
      ADD_FAILURE() << TvxStatementChecker::StageName(r.Failed) << ": " << r.Detail.left(300).toStdString();
  }
  EXPECT_EQ(failed, 0) << "of " << lines.size();
}

} // namespace
