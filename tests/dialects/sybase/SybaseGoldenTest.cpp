// The golden files of the Sybase dialect (tests/README.md): golden for ASA,
// golden-ase for ASE, whose gates close.

#include "VxTestSupport.h"

#include "VxGoldenTest.h"
#include "VxTestPaths.h"
#include "dialects/sybase/TvxSybaseSyntaxProvider.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

TEST(SybaseGolden, ASA)
{
  TvxSybaseSyntaxProvider provider;
  golden::CheckGoldenFiles(provider, QStringLiteral(VX_SOURCE_DIR "/tests/dialects/sybase/golden"));
}

TEST(SybaseGolden, ASE)
{
  TvxSybaseSyntaxProvider provider;
  provider.SetServerVersion(TvxSybaseSyntaxProvider::svSybaseASE);
  golden::CheckGoldenFiles(provider, QStringLiteral(VX_SOURCE_DIR "/tests/dialects/sybase/golden-ase"));
}

} // namespace
