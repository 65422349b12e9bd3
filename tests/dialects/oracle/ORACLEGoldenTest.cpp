// The golden files of the Oracle dialect (tests/README.md).

#include "VxTestSupport.h"

#include "VxGoldenTest.h"
#include "VxTestPaths.h"
#include "dialects/oracle/TvxOracleSyntaxProvider.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

TEST(ORACLEGolden, EveryCaseGivesWhatItsFileSays)
{
  TvxOracleSyntaxProvider provider;
  golden::CheckGoldenFiles(provider, QStringLiteral(VX_SOURCE_DIR "/tests/dialects/oracle/golden"));
}

} // namespace
