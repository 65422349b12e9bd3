// The golden files of the Mimer SQL dialect (tests/README.md).

#include "VxTestSupport.h"

#include "VxGoldenTest.h"
#include "dialects/mimersql/TvxMimerSQLSyntaxProvider.h"
#include "VxTestPaths.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

TEST(MimerSQLGolden, EveryCaseGivesWhatItsFileSays)
{
  TvxMimerSQLSyntaxProvider provider;
  golden::CheckGoldenFiles(provider, QStringLiteral(VX_SOURCE_DIR "/tests/dialects/mimersql/golden"));
}

} // namespace
