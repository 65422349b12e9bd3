// The golden files of the SQL-89 dialect (tests/README.md).

#include "VxTestSupport.h"

#include "VxGoldenTest.h"
#include "dialects/sql89/TvxSQL89SyntaxProvider.h"
#include "VxTestPaths.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

TEST(SQL89Golden, EveryCaseGivesWhatItsFileSays)
{
  TvxSQL89SyntaxProvider provider;
  golden::CheckGoldenFiles(provider, QStringLiteral(VX_SOURCE_DIR "/tests/dialects/sql89/golden"));
}

} // namespace
