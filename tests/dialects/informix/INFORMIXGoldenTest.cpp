// The golden files of the Informix dialect (tests/README.md).

#include "VxTestSupport.h"

#include "VxGoldenTest.h"
#include "VxTestPaths.h"
#include "dialects/informix/TvxInformixSyntaxProvider.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

TEST(INFORMIXGolden, EveryCaseGivesWhatItsFileSays)
{
  TvxInformixSyntaxProvider provider;
  golden::CheckGoldenFiles(provider, QStringLiteral(VX_SOURCE_DIR "/tests/dialects/informix/golden"));
}

} // namespace
