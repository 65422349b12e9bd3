// Background metadata loading against the real PostgreSQL fixture: the UI thread
// keeps running its event loop while a worker reads the catalogue.

#include "AsyncLoadingFixture.h"

#include "connectivity/dbexpress/TvxRDdbExMetadataProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataObject.h"
#include "model/TvxDatasource.h"
#include "model/engine/IvxDesignerHost.h"
#include "tests/connectivity/DbServers.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

using namespace vx;
using namespace vx::test;
using namespace vx::testdb;

namespace {

class MetadataLoadingPostgreSQL : public AsyncLoadingTest {
public:
  // Runs the event loop until the load delivered its outcome.
  bool RunUntilDelivered()
  {
    return RunUntil([this] {
      return (!Engine.IsAsyncMetadataLoading() && Log.contains("loaded")) || Log.join(',').contains("error");
    });
  }

  TvxRDdbExMetadataProvider* Metadata = new TvxRDdbExMetadataProvider(&Owner);
};

TEST_F(MetadataLoadingPostgreSQL, FillsTheContainerWhileTheEventLoopRuns)
{
  VX_CONNECT_OR_SKIP(connection, Servers[1]);
  Metadata->SetConnection(connection.get());
  Engine.SetMetadataProvider(Metadata);
  Engine.SetSql("select * from customers");

  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    // Ticks of the loading time only: the first report came, the outcome did not.
    if (Log.contains("started") && !Log.contains("loaded"))
      ++ticks;
  });
  timer.start(1);
  Engine.LoadMetadataAsync();
  EXPECT_EQ(Engine.MetadataContainer()->Count(), 0);
  ASSERT_TRUE(RunUntilDelivered());
  timer.stop();

  EXPECT_EQ(Log.join(","), "started,stopped,loaded");
  EXPECT_GT(ticks, 0) << "the event loop ran while the worker loaded";
  TvxMetadataContainer* container = Engine.MetadataContainer();
  QStringList names;
  for (int i = 0; i < container->Count(); ++i)
    names << container->Items(i)->SchemaStrNotQuoted() + "." + container->Items(i)->NameStr();
  for (const char* name :
       {"public.customers", "public.parent", "public.child", "public.customer_names", "sales.orders"})
    EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
  EXPECT_EQ(container->DefaultDatabaseNameStr(), "vxtest");
  // The query's datasource is bound to the loaded table.
  TvxDatasource* customers = Dader->FirstSelect()->GetDatasources().at(0);
  ASSERT_NE(customers->GetMetadataObject(), nullptr);
  EXPECT_EQ(customers->GetMetadataObject()->NameStr(), "customers");
}

TEST_F(MetadataLoadingPostgreSQL, AConnectionCopyThatCannotConnectFailsOnceAndChangesNothing)
{
  VX_CONNECT_OR_SKIP(connection, Servers[1]);
  Metadata->SetConnection(connection.get());
  Engine.SetMetadataProvider(Metadata);
  Engine.MetadataContainer()->AddTable("kept");
  // The application's own connection is open; its copy asks for a database that does
  // not exist.
  connection->Open();
  connection->SetParam("Database", "vx_no_such_database");
  Engine.LoadMetadataAsync();
  connection->SetParam("Database", qEnvironmentVariable("VX_PG_DATABASE"));
  ASSERT_TRUE(RunUntilDelivered());
  QCoreApplication::processEvents();
  ASSERT_EQ(Log.size(), 3) << Log.join(",").toStdString();
  EXPECT_EQ(Log.mid(0, 2).join(","), "started,stopped");
  EXPECT_TRUE(Log[2].startsWith("error: ")) << Log[2].toStdString();
  EXPECT_EQ(Engine.MetadataContainer()->Count(), 1);

  // The next load succeeds.
  Log.clear();
  Engine.LoadMetadataAsync();
  ASSERT_TRUE(RunUntilDelivered());
  EXPECT_EQ(Log.join(","), "started,stopped,loaded");
  EXPECT_GT(Engine.MetadataContainer()->Count(), 1);
}

} // namespace
