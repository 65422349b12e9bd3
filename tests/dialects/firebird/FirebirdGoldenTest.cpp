// The golden files of the Firebird dialect (tests/README.md).

#include "VxTestSupport.h"

#include "VxGoldenTest.h"
#include "dialects/firebird/TvxFirebirdSyntaxProvider.h"
#include "VxTestPaths.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

TEST(FirebirdGolden, EveryCaseGivesWhatItsFileSays)
{
  TvxFirebirdSyntaxProvider provider;
  // Set explicitly because a new provider starts at svFirebird2, where constructs gated at 2.5,
  // such as SIMILAR TO, would fail to parse.
  provider.SetServerVersion(TvxFirebirdSyntaxProvider::svFirebird2_5);
  golden::CheckGoldenFiles(provider, QStringLiteral(VX_SOURCE_DIR "/tests/dialects/firebird/golden"));
}

} // namespace
