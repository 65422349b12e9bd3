// The MySQL provider against the real MariaDB server of scripts/test-servers.sh:
// detection reads the server's version, and the provider recognises the server.

#include "VxTestSupport.h"

#include "connectivity/dbexpress/TvxRDdbExMetadataProvider.h"
#include "dialects/mysql/TvxMYSQLSyntaxProvider.h"
#include "metadata/db/TField.h"
#include "tests/connectivity/DbServers.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::testdb;

namespace {

const TServer& MariaDB = Servers[2];

TEST(MYSQLServer, DetectsTheServerVersion)
{
  VX_CONNECT_OR_SKIP(connection, MariaDB);
  connection->Open();
  QObject owner;
  auto* metadata = new TvxRDdbExMetadataProvider(&owner);
  metadata->SetConnection(connection.get());
  auto* p = new TvxMYSQLSyntaxProvider(&owner);

  EXPECT_EQ(p->IsSupportConnectedServer(metadata, connection.get()), scsSupport);

  // What the server says, read apart from the provider.
  auto dataSet = OpenQuery(*connection, QStringLiteral("select version()"));
  const QString text = dataSet->Fields(0).AsString();
  const auto m = QRegularExpression(QStringLiteral("^(\\d+)\\.(\\d+)\\.(\\d+)")).match(text);
  ASSERT_TRUE(m.hasMatch()) << text.toStdString();
  EXPECT_EQ(m.captured(1) + QLatin1Char('.') + m.captured(2), QStringLiteral("10.11")) << text.toStdString();

  ASSERT_TRUE(p->GetAutoCalcServerVersion());
  p->DoDetectServerVersion(metadata, connection.get());
  EXPECT_FALSE(p->GetAutoCalcServerVersion()) << "detection switches itself off";
  // Minor and patch are two-digit fields filled like fractions (6 is 60).
  auto field = [&](int i) { return m.captured(i).toInt() * (m.captured(i).size() == 1 ? 10 : 1); };
  EXPECT_EQ(p->ServerVersionInt(), m.captured(1).toInt() * 10000 + field(2) * 100 + field(3));
  EXPECT_TRUE(p->GetServerVersion().startsWith(QStringLiteral("10.11.")));
  EXPECT_TRUE(p->IsSupportViews() && p->IsSupportDerivedTables() && p->IsSupportUnions());
}

} // namespace
