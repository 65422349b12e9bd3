// The golden files of the InterBase dialect (tests/README.md).

#include "VxTestSupport.h"

#include "VxGoldenTest.h"
#include "dialects/interbase/TvxIBSyntaxProvider.h"
#include "VxTestPaths.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

TEST(InterbaseGolden, EveryCaseGivesWhatItsFileSays)
{
  TvxIBSyntaxProvider provider;
  golden::CheckGoldenFiles(provider, QStringLiteral(VX_SOURCE_DIR "/tests/dialects/interbase/golden"));
}

} // namespace
