// The golden files of the Netezza dialect (tests/README.md).

#include "VxTestSupport.h"

#include "VxGoldenTest.h"
#include "dialects/netezza/TvxNetezzaSyntaxProvider.h"
#include "VxTestPaths.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

TEST(NetezzaGolden, EveryCaseGivesWhatItsFileSays)
{
  TvxNetezzaSyntaxProvider provider;
  golden::CheckGoldenFiles(provider, QStringLiteral(VX_SOURCE_DIR "/tests/dialects/netezza/golden"));
}

} // namespace
