// The golden files of the SQL:2003 dialect (tests/README.md).

#include "VxTestSupport.h"

#include "VxGoldenTest.h"
#include "dialects/sql2003/TvxSQL2003SyntaxProvider.h"
#include "VxTestPaths.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

TEST(SQL2003Golden, EveryCaseGivesWhatItsFileSays)
{
  TvxSQL2003SyntaxProvider provider;
  golden::CheckGoldenFiles(provider, QStringLiteral(VX_SOURCE_DIR "/tests/dialects/sql2003/golden"));
}

} // namespace
