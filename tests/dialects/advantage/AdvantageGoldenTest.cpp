// The golden files of the Advantage dialect (tests/README.md).

#include "VxTestSupport.h"

#include "VxGoldenTest.h"
#include "dialects/advantage/TvxAdvantageSyntaxProvider.h"
#include "VxTestPaths.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

TEST(AdvantageGolden, EveryCaseGivesWhatItsFileSays)
{
  TvxAdvantageSyntaxProvider provider;
  golden::CheckGoldenFiles(provider, QStringLiteral(VX_SOURCE_DIR "/tests/dialects/advantage/golden"));
}

} // namespace
