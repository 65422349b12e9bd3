// The golden files of the universal dialect (tests/README.md).

#include "VxTestSupport.h"

#include "VxGoldenTest.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "VxTestPaths.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

TEST(UniversalGolden, EveryCaseGivesWhatItsFileSays)
{
  TvxUniversalSyntaxProvider provider;
  golden::CheckGoldenFiles(provider, QStringLiteral(VX_SOURCE_DIR "/tests/dialects/universal/golden"));
}

} // namespace
