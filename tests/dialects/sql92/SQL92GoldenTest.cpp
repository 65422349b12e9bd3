// The golden files of the SQL-92 dialect (tests/README.md).

#include "VxTestSupport.h"

#include "VxGoldenTest.h"
#include "dialects/sql92/TvxSQL92SyntaxProvider.h"
#include "VxTestPaths.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

TEST(SQL92Golden, EveryCaseGivesWhatItsFileSays)
{
  TvxSQL92SyntaxProvider provider;
  golden::CheckGoldenFiles(provider, QStringLiteral(VX_SOURCE_DIR "/tests/dialects/sql92/golden"));
}

} // namespace
