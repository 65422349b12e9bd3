// The universal dialect's catalogue route: the descriptor in use answers, detection runs
// before object and database-list loads only when it is on, and the descriptors that
// answer with a constant send nothing.
#include "RecordedCatalogueSupport.h"

using namespace vx;
using namespace vx::testing_metadata;

namespace {

const char* const PostgreSQLProbe =
    "select cast(version() as char(10)), (select 1 from pg_catalog.pg_class limit 1) as t";

class UniversalCatalogueRoute : public RecordedCatalogueTest {
protected:
  UniversalCatalogueRoute() : RecordedCatalogueTest(ustPostgreSQL) {}
  void SetUp() override
  {
    RecordedCatalogueTest::SetUp();
    connection->Open();
  }

  // Loads objects; the PostgreSQL loader's statements find no script, so it declines
  // and the request ends at the metadata provider, which cannot load by itself.
  void LoadObjects()
  {
    EXPECT_THROW(dialect->LoadMetadataObjects(&context, connection, container.get(), nullptr, nullptr),
                 Exception);
  }
};

TEST_F(UniversalCatalogueRoute, WithDetectionOffLoadingReturnsToThePreferredServerWithoutAProbe)
{
  dialect->SetUsedServer(ustMySQL);
  LoadObjects();
  EXPECT_EQ(dialect->GetUsedServer(), ustPostgreSQL);
  const QStringList sent = script->Sent();
  ASSERT_FALSE(sent.isEmpty()) << "the PostgreSQL loader ran";
  EXPECT_FALSE(sent.contains(PostgreSQLProbe));
  EXPECT_FALSE(sent.join(u'\n').contains(QStringLiteral("version()")));
}

TEST_F(UniversalCatalogueRoute, WithDetectionOnThePreferredServerIsProbedFirst)
{
  dialect->SetAutoDetectServer(true);
  dialect->SetUsedServer(ustMySQL);
  script->Expect(PostgreSQLProbe).Returns(u"V | T\nPostgreSQL | 1");
  LoadObjects();
  EXPECT_EQ(dialect->GetUsedServer(), ustPostgreSQL);
  EXPECT_EQ(script->Sent().value(0), PostgreSQLProbe);

  // Relations and default names keep the descriptor in use: no probe.
  const qsizetype before = script->Sent().size();
  dialect->SetUsedServer(ustMSAccess);
  dialect->LoadMetadataRelations(&context, connection, container.get(), nullptr, nullptr);
  EXPECT_EQ(script->Sent().size(), before);
  EXPECT_EQ(dialect->GetUsedServer(), ustMSAccess);
}

TEST_F(UniversalCatalogueRoute, WithoutSqlDetectionGivesThePreferredServerWithNoQuery)
{
  dialect->SetAutoDetectServer(true);
  dialect->SetUsedServer(ustSybase);
  UseNoSqlProvider();
  EXPECT_EQ(dialect->DetectServer(&context, nullptr), ustPostgreSQL);
  dialect->RedetectServer(&context, nullptr);
  EXPECT_EQ(dialect->GetUsedServer(), ustPostgreSQL);
  ExpectNothingSent();
}

// Descriptors that answer by a constant, though a catalogue function exists: nothing is
// sent and the request falls back.
TEST_F(UniversalCatalogueRoute, ConstantAnswersOfTheDescriptorsSendNothing)
{
  for (TvxUniversalSyntaxServerType server : {ustSQLite, ustMSAccess, ustUnknown}) {
    SCOPED_TRACE(int(server));
    TvxServerDescriptor* descriptor = dialect->FindServerDescriptorByServerType(server);
    // SQLite's own function would name "main" without a query.
    EXPECT_FALSE(descriptor->GetDefaultDatabaseName(&context, connection));
    TSQLQualifiedNamesList databases(&context);
    EXPECT_FALSE(descriptor->GetDatabasesList(&context, connection, &databases));
    EXPECT_FALSE(descriptor->LoadMetadataRelations(&context, connection, container.get(), nullptr, nullptr));
    if (server != ustSQLite) {
      TSQLIdentifiersCollection schemas(&context);
      EXPECT_FALSE(descriptor->GetDefaultSchemaNames(&context, connection, &schemas));
      EXPECT_FALSE(descriptor->LoadMetadataObjects(&context, connection, container.get(), nullptr, nullptr));
    }
  }
  EXPECT_EQ(
      dialect->FindServerDescriptorByServerType(ustUnknown)->IsSupportConnectedServer(provider, connection),
      scsDontKnow);
  ExpectNothingSent();
}

} // namespace
