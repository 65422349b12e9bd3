// The golden files of the SQLite dialect (tests/README.md).

#include "VxTestSupport.h"

#include "VxGoldenTest.h"
#include "dialects/sqlite/TvxSQLiteSyntaxProvider.h"
#include "VxTestPaths.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

TEST(SQLiteGolden, EveryCaseGivesWhatItsFileSays)
{
  TvxSQLiteSyntaxProvider provider;
  golden::CheckGoldenFiles(provider, QStringLiteral(VX_SOURCE_DIR "/tests/dialects/sqlite/golden"));
}

} // namespace
