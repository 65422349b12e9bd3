// The MySQL provider against the real MariaDB server of scripts/test-servers.sh:
// detection reads the server's version, the provider recognises the server
// first among the registered dialects, and the fields of a table load through
// SHOW COLUMNS below version 5.0 and through INFORMATION_SCHEMA from it on.

#include "VxTestSupport.h"

#include "connectivity/dbexpress/TvxRDdbExMetadataProvider.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxSyntaxProvidersList.h"
#include "dialects/mysql/TvxMYSQLSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/db/TField.h"
#include "tests/connectivity/DbServers.h"

#include <QCoreApplication>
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

// Detection asks the registered dialects in their order: MySQL is the first to
// claim the server.
TEST(MYSQLServer, IsTheFirstRegisteredDialectToClaimTheServer)
{
  VX_CONNECT_OR_SKIP(connection, MariaDB);
  connection->Open();
  QObject owner;
  auto* metadata = new TvxRDdbExMetadataProvider(&owner);
  metadata->SetConnection(connection.get());
  const TvxSyntaxProvidersList& list = SyntaxProvidersList();
  QString first;
  for (int i = 0; i < list.GetCount() && first.isEmpty(); ++i) {
    std::unique_ptr<TvxBaseSyntaxProvider> p(TvxSyntaxProvidersList::CreateProvider(list.GetItems(i)));
    if (p->IsSupportConnectedServer(metadata, connection.get()) == scsSupport)
      first = QString::fromLatin1(list.GetItems(i)->className());
  }
  EXPECT_EQ(first, QStringLiteral("vx::TvxMYSQLSyntaxProvider"));
}

// The table's fields by either route: names, key and nullability agree; only
// the INFORMATION_SCHEMA route reads comments.
TEST(MYSQLServer, LoadsFieldsThroughShowColumnsBelowVersionFive)
{
  VX_CONNECT_OR_SKIP(connection, MariaDB);
  connection->Open();
  const QString table = QStringLiteral("vx_mysql_fields_%1").arg(QCoreApplication::applicationPid());
  connection->CreateDataSet()->PSExecuteStatement(
      QStringLiteral("create table %1 (id int primary key, `my name` varchar(20) not null comment 'who', "
                     "note text)")
          .arg(table),
      TParams());
  QObject owner;
  auto* metadata = new TvxRDdbExMetadataProvider(&owner);
  metadata->SetConnection(connection.get());
  TvxMYSQLSyntaxProvider provider;
  TvxBaseSQLContext context;
  context.SetSyntaxProvider(&provider);
  context.SetMetadataProvider(metadata);
  TvxMetadataContainer container(&context);
  context.SetMetadataContainer(&container);
  for (const char* version : {"4.0.27", "5.0.45"}) {
    SCOPED_TRACE(version);
    provider.SetServerVersion(QLatin1String(version));
    provider.SetAutoCalcServerVersion(false);
    TvxMetadataTable* t =
        container.AddTable(qEnvironmentVariable("VX_MYSQL_DATABASE") + QLatin1Char('.') + table);
    provider.LoadFieldsForObjectFromServer(&context, connection.get(), t);
    TvxMetadataFieldsList* fields = t->Fields();
    ASSERT_EQ(fields->Count(), 3);
    auto* id = static_cast<TvxMetadataField*>(fields->Items(0));
    auto* name = static_cast<TvxMetadataField*>(fields->Items(1));
    EXPECT_EQ(id->NameStrNotQuoted(), u"id");
    EXPECT_TRUE(id->PrimaryKey());
    EXPECT_EQ(name->NameStrNotQuoted(), u"my name");
    EXPECT_FALSE(name->PrimaryKey());
    EXPECT_FALSE(name->Nullable());
    EXPECT_TRUE(static_cast<TvxMetadataField*>(fields->Items(2))->Nullable());
    EXPECT_EQ(name->ShortDescription(), QLatin1String(provider.ServerVersionInt() < 50000 ? "" : "who"));
    container.Clear();
  }
  context.SetMetadataContainer(nullptr);
  context.SetMetadataProvider(nullptr);
  context.SetSyntaxProvider(nullptr);
  connection->CreateDataSet()->PSExecuteStatement(QStringLiteral("drop table %1").arg(table), TParams());
}

} // namespace
