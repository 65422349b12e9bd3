#pragma once

#include "MetadataTestSupport.h"

#include "core/providers/TvxBaseMetadataProvider.h"
#include "metadata/db/TScriptedConnection.h"

#include <memory>

namespace vx::testing_metadata {

// A context on the fixture dialect with a metadata provider over a scripted connection.
struct ProviderTest : MetadataTest {
  std::shared_ptr<TSqlScript> script = std::make_shared<TSqlScript>();
  TScriptedConnection* connection = new TScriptedConnection(script, &owner);
  TvxBaseMetadataProvider* provider = new TvxBaseMetadataProvider(&owner);

  void SetUp() override
  {
    MetadataTest::SetUp();
    provider->SetConnection(connection);
    context.SetMetadataProvider(provider);
  }
  void TearDown() override
  {
    context.SetMetadataProvider(nullptr);
    MetadataTest::TearDown();
  }
  // The statements sent, and the first mismatch against the script.
  void ExpectScriptDone()
  {
    EXPECT_EQ(script->Failure(), QString());
    EXPECT_EQ(script->Remaining(), 0) << script->Sent().join(u'\n').toStdString();
  }
};

// A provider that can run no SQL at all (a library that reads its catalogue otherwise).
class TNoSqlProvider : public TvxBaseMetadataProvider {
public:
  using TvxBaseMetadataProvider::TvxBaseMetadataProvider;
  bool GetCanExecSQL() const override { return false; }
  void LoadMetadataForTable(TvxBaseSQLContext*, TCustomConnection*, TvxMetadataTable* table) override
  {
    ++TableRequests;
    LastTable = table;
  }
  int TableRequests = 0;
  TvxMetadataTable* LastTable = nullptr;
};

} // namespace vx::testing_metadata
