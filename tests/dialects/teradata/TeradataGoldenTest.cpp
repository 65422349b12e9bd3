// The golden files of the Teradata dialect (tests/README.md).

#include "VxTestSupport.h"

#include "VxGoldenTest.h"
#include "VxTestPaths.h"
#include "dialects/teradata/TvxTeradataSyntaxProvider.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

TEST(TeradataGolden, EveryCaseGivesWhatItsFileSays)
{
  TvxTeradataSyntaxProvider provider;
  golden::CheckGoldenFiles(provider, QStringLiteral(VX_SOURCE_DIR "/tests/dialects/teradata/golden"));
}

} // namespace
