// The golden files of the MS Access dialect (tests/README.md).

#include "VxTestSupport.h"

#include "VxGoldenTest.h"
#include "dialects/access/TvxMSAccessSyntaxProvider.h"
#include "VxTestPaths.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

TEST(ACCESSGolden, EveryCaseGivesWhatItsFileSays)
{
  TvxMSAccessSyntaxProvider provider;
  golden::CheckGoldenFiles(provider, QStringLiteral(VX_SOURCE_DIR "/tests/dialects/access/golden"));
}

} // namespace
