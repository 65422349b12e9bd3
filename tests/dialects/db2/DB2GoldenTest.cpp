// The golden files of the DB2 dialect (tests/README.md).

#include "VxTestSupport.h"

#include "VxGoldenTest.h"
#include "VxTestPaths.h"
#include "dialects/db2/TvxDB2SyntaxProvider.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

TEST(DB2Golden, EveryCaseGivesWhatItsFileSays)
{
  TvxDB2SyntaxProvider provider;
  golden::CheckGoldenFiles(provider, QStringLiteral(VX_SOURCE_DIR "/tests/dialects/db2/golden"));
}

} // namespace
