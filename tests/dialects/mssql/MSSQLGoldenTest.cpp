// The golden files of the SQL Server dialect (tests/README.md): golden at the automatic
// version, golden2008 and golden2000 at the versions whose gates they exercise.

#include "VxTestSupport.h"

#include "VxGoldenTest.h"
#include "VxTestPaths.h"
#include "dialects/mssql/TvxMSSQLSyntaxProvider.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

void CheckAt(TvxRDServerVersionMSSQL version, const char* folder)
{
  TvxMSSQLSyntaxProvider provider;
  if (version != TvxMSSQLSyntaxProvider::svMSSQLAuto)
    provider.SetServerVersion(version);
  golden::CheckGoldenFiles(provider,
                           QStringLiteral(VX_SOURCE_DIR "/tests/dialects/mssql/") + QLatin1String(folder));
}

TEST(MSSQLGolden, AutomaticVersion)
{
  CheckAt(TvxMSSQLSyntaxProvider::svMSSQLAuto, "golden");
}

TEST(MSSQLGolden, Version2008)
{
  CheckAt(TvxMSSQLSyntaxProvider::svMSSQL2008, "golden2008");
}

TEST(MSSQLGolden, Version2000)
{
  CheckAt(TvxMSSQLSyntaxProvider::svMSSQL2000, "golden2000");
}

} // namespace
