// Automatic links from the foreign keys of the real PostgreSQL fixture: customers
// <- sales.orders on one column, parent <- child by two keys of two columns each.

#include "../QueryModelFixture.h"

#include "connectivity/dbexpress/TvxRDdbExMetadataProvider.h"
#include "core/ast/TSQLIdentifiersCollection.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/VxLoadMetadataHelpers.h"
#include "metadata/catalogue/VxServerCatalogues.h"
#include "model/TvxDatasource.h"
#include "model/TvxLink.h"
#include "tests/connectivity/DbServers.h"

using namespace vx;
using namespace vx::test;
using namespace vx::testdb;

namespace {

class AutoLinksPostgreSQL : public QueryModelTest {
public:
  ~AutoLinksPostgreSQL() override
  {
    Engine.Clear();
    Engine.SetMetadataProvider(nullptr);
  }

  // Loads the fixture's objects and relations into the engine's container.
  bool Load(TSQLConnection* connection)
  {
    Provider.SetPreferredServer(ustPostgreSQL);
    Provider.SetUsedServer(ustPostgreSQL);
    Metadata->SetConnection(connection);
    Engine.SetMetadataProvider(Metadata);
    connection->Open();
    TvxBaseSQLContext* context = Engine.SQLContext();
    TvxMetadataContainer* container = Engine.MetadataContainer();
    std::unique_ptr<TSQLQualifiedName> database =
        PostgreSQLCatalogue().GetDefaultDatabaseName(context, connection);
    container->SetDefaultDatabaseName(database.get());
    auto schemas = NewNode<TSQLIdentifiersCollection>(context);
    if (!PostgreSQLCatalogue().GetDefaultSchemaNames(context, connection, schemas.get()))
      return false;
    container->SetDefaultSchemaNames(schemas.get());
    return InBatchUpdate(*container, [&] {
      return PostgreSQLCatalogue().LoadMetadataObjects(context, connection, container, nullptr, nullptr) &&
             PostgreSQLCatalogue().LoadMetadataRelations(context, connection, container, nullptr, nullptr);
    });
  }

  // Starts from the first table, adds the second and links it; the links as
  // "left.field = right.field", sorted, and the count returned.
  std::pair<int, QStringList> Join(const QString& first, const QString& second)
  {
    Dader->SetSql("select 1 from " + first);
    TvxUnionSubDader* u = Dader->FirstSelect();
    auto* added = dynamic_cast<TvxDataSourceObject*>(u->AddObject(second));
    const int count = u->AddFKLinksForObject(added);
    std::vector<TvxLink*> links;
    u->FromGroup()->GetLinksRecursive(links);
    QStringList texts;
    for (TvxLink* link : links) {
      // Both sides in name order, whichever window came first.
      QString left = const_cast<TSQLQualifiedName*>(link->LeftField())->GetQualifiedNameWithoutQuotes();
      QString right = const_cast<TSQLQualifiedName*>(link->RightField())->GetQualifiedNameWithoutQuotes();
      texts << (left < right ? left + " = " + right : right + " = " + left).toLower();
    }
    texts.sort();
    return {count, texts};
  }

  QObject Owner;
  TvxRDdbExMetadataProvider* Metadata = new TvxRDdbExMetadataProvider(&Owner);
};

TEST_F(AutoLinksPostgreSQL, EitherOrderOfAddingMakesTheSameLinks)
{
  VX_CONNECT_OR_SKIP(connection, Servers[1]);
  ASSERT_TRUE(Load(connection.get()));

  const auto customersFirst = Join("customers", "sales.orders");
  const auto ordersFirst = Join("sales.orders", "customers");
  EXPECT_EQ(customersFirst.first, 2);
  EXPECT_EQ(customersFirst.second, QStringList({"customers.id = sales.orders.customer_id"}));
  EXPECT_EQ(ordersFirst, customersFirst);

  // Two keys of two columns each, paired in key order.
  const auto parentFirst = Join("parent", "child");
  EXPECT_EQ(parentFirst.first, 6);
  EXPECT_EQ(parentFirst.second, QStringList({"child.a = parent.y", "child.b = parent.x", "child.c = parent.p",
                                             "child.d = parent.q"}));
  EXPECT_EQ(Join("child", "parent"), parentFirst);
}

} // namespace
