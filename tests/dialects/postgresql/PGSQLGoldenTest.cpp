// The golden files of the PostgreSQL dialect (tests/README.md).

#include "VxTestSupport.h"

#include "VxGoldenTest.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"
#include "VxTestPaths.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

TEST(PGSQLGolden, EveryCaseGivesWhatItsFileSays)
{
  TvxPGSQLSyntaxProvider provider;
  golden::CheckGoldenFiles(provider, QStringLiteral(VX_SOURCE_DIR "/tests/dialects/postgresql/golden"));
}

} // namespace
