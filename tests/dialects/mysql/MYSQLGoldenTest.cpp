// The golden files of the MySQL dialect (tests/README.md).

#include "VxTestSupport.h"

#include "VxGoldenTest.h"
#include "dialects/mysql/TvxMYSQLSyntaxProvider.h"
#include "VxTestPaths.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

TEST(MYSQLGolden, EveryCaseGivesWhatItsFileSays)
{
  TvxMYSQLSyntaxProvider provider;
  golden::CheckGoldenFiles(provider, QStringLiteral(VX_SOURCE_DIR "/tests/dialects/mysql/golden"));
}

} // namespace
