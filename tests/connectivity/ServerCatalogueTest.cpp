// The catalogue functions of each server against its real fixture database: objects,
// their fields, and foreign keys with every column paired with its own partner.
#include "DbServers.h"

#include "connectivity/dbexpress/TvxRDdbExMetadataProvider.h"
#include "core/ast/TSQLIdentifiersCollection.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/context/TvxBaseSQLContext.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"
#include "metadata/TvxMetadataRelation.h"
#include "metadata/VxLoadMetadataHelpers.h"
#include "metadata/catalogue/VxServerCatalogues.h"

#include <QDir>

#include <algorithm>

using namespace vx;
using namespace vx::testdb;

namespace {

const TServer& SQLite = Servers[0];
const TServer& PostgreSQL = Servers[1];
const TServer& MariaDB = Servers[2];
const TServer& Firebird = Servers[3];

class ServerCatalogue : public testing::Test {
protected:
  QObject owner;
  TvxUniversalSyntaxProvider* dialect = new TvxUniversalSyntaxProvider(&owner);
  TvxRDdbExMetadataProvider* provider = new TvxRDdbExMetadataProvider(&owner);
  TvxBaseSQLContext context;
  std::unique_ptr<TvxMetadataContainer> container;

  void Use(TvxUniversalSyntaxServerType server, TSQLConnection* connection)
  {
    dialect->SetPreferredServer(server);
    dialect->SetUsedServer(server);
    context.SetSyntaxProvider(dialect);
    context.SetMetadataProvider(provider);
    container = std::make_unique<TvxMetadataContainer>(&context);
    context.SetMetadataContainer(container.get());
    provider->SetConnection(connection);
    connection->Open();
  }
  void TearDown() override
  {
    context.SetMetadataContainer(nullptr);
    container.reset();
    context.SetMetadataProvider(nullptr);
    context.SetSyntaxProvider(nullptr);
  }
  std::unique_ptr<TSQLQualifiedName> Name(const QString& text)
  {
    auto name = NewNode<TSQLQualifiedName>(&context);
    name->AddName(text, false);
    return name;
  }
  void Exec(TSQLConnection& connection, const QString& sql)
  {
    connection.CreateDataSet()->PSExecuteStatement(sql, TParams());
  }

  // An object by its exact names (the lookups by text fold unquoted names by the
  // dialect's rules, which is not what is tested here).
  template <class T = TvxMetadataObject>
  T* Find(const QString& name, const QString& schema = {}, const QString& database = {}) const
  {
    for (int i = 0; i < container->Count(); ++i) {
      TvxMetadataObject* object = container->Items(i);
      if (object->NameStrNotQuoted() == name && object->SchemaStrNotQuoted() == schema &&
          object->Database()->GetQualifiedNameWithoutQuotes() == database)
        return dynamic_cast<T*>(object);
    }
    return nullptr;
  }

  // The way the container loads: inside one batch update, which indexes the names.
  template <class Load> bool Batch(Load&& load)
  {
    return InBatchUpdate(*container, std::forward<Load>(load));
  }

  static QString Lower(const TvxMetadataQualifiedNamesList* names)
  {
    QStringList parts;
    for (int i = 0; i < names->Count(); ++i)
      parts << names->Items(i)->GetQualifiedNameWithoutQuotes().toLower();
    return parts.join(u',');
  }
  // Every relation as "key(k1,k2)<-child(c1,c2)", sorted, names folded to lower case.
  QStringList Relations() const
  {
    QStringList result;
    for (TvxMetadataRelation* relation : container->GetRelations()) {
      TvxMetadataBase* owner = relation->ParentMetadata();
      while (owner && !dynamic_cast<TvxMetadataObject*>(owner))
        owner = owner->ParentMetadata();
      const QString key = owner ? static_cast<TvxMetadataObject*>(owner)->NameStrNotQuoted() : QString();
      result << (key + u'(' + Lower(relation->KeyFields()) + QStringLiteral(")<-") +
                 relation->ChildNameStrNotQuoted() + u'(' + Lower(relation->ChildFields()) + u')')
                    .toLower();
    }
    result.sort();
    return result;
  }
  static QStringList FieldNames(TvxMetadataObject* object)
  {
    object->LoadFieldsOnDemand(nullptr);
    QStringList names;
    for (int i = 0; i < object->Fields()->Count(); ++i)
      names << object->Fields()->Items(i)->NameStrNotQuoted().toLower();
    return names;
  }
};

// The two keys of the fixture between child and parent; the first lists its columns in
// another order than the table.
const QStringList ChildParentKeys = {"parent(p,q)<-child(c,d)", "parent(x,y)<-child(b,a)"};

TEST_F(ServerCatalogue, SQLiteLoadsMainTempAndAttachedDatabases)
{
  VX_CONNECT_OR_SKIP(connection, SQLite);
  QTemporaryDir dir;
  Use(ustSQLite, connection.get());
  Exec(*connection, "create index ix_customers_name on customers (name)");
  Exec(*connection, "create temp table scratch (id integer)");
  Exec(*connection, "attach database " + CatalogueStringLiteral(dir.filePath("aux.db")) + " as aux");
  Exec(*connection, "create table aux.aux_items (id integer primary key, label text)");

  EXPECT_EQ(IsConnectedServerIsSQLite(provider, connection.get()), scsSupport);
  EXPECT_EQ(IsConnectedServerIsPostgreSQL(provider, connection.get()), scsNotSupport);
  EXPECT_EQ(GetDefaultDatabaseNameSQLite(&context, connection.get())->GetQualifiedNameWithoutQuotes(), "main");
  TSQLQualifiedNamesList databases(&context);
  ASSERT_TRUE(GetDatabasesListSQLite(&context, connection.get(), &databases));
  QStringList names;
  for (int i = 0; i < databases.Count(); ++i)
    names << databases.GetItems(i)->GetQualifiedNameWithoutQuotes();
  EXPECT_EQ(names, QStringList({"main", "temp", "aux"}));

  ASSERT_TRUE(Batch([&] { return LoadMetadataObjectsSQLite(&context, connection.get(), container.get(), nullptr, nullptr); }));
  TvxMetadataTable* customers = Find<TvxMetadataTable>("customers");
  ASSERT_TRUE(customers);
  EXPECT_EQ(FieldNames(customers), QStringList({"id", "name", "note"}));
  EXPECT_TRUE(Find<TvxMetadataView>("customer_names"));
  
  EXPECT_TRUE(Find<TvxMetadataTable>("O'Brien"));
  EXPECT_FALSE(Find("ix_customers_name"));
  EXPECT_FALSE(Find("scratch"));

  // Database names in any letter case; temp has a master table of its own.
  ASSERT_TRUE(Batch([&] { return LoadMetadataObjectsSQLite(&context, connection.get(), container.get(), nullptr, Name("TEMP").get()); }));
  TvxMetadataTable* scratch = Find<TvxMetadataTable>("scratch", "", "TEMP");
  ASSERT_TRUE(scratch) << container->GetXML().toStdString();
  ASSERT_TRUE(Batch([&] { return LoadMetadataObjectsSQLite(&context, connection.get(), container.get(), nullptr, Name("aux").get()); }));
  TvxMetadataTable* items = Find<TvxMetadataTable>("aux_items", "", "aux");
  ASSERT_TRUE(items) << container->GetXML().toStdString();
  EXPECT_EQ(FieldNames(items), QStringList({"id", "label"}));

  // No information schema here: that loader declines and adds nothing.
  const int count = container->Count();
  EXPECT_FALSE(LoadMetadataObjectsSQL92(&context, connection.get(), container.get(), nullptr, nullptr));
  EXPECT_EQ(container->Count(), count);
  EXPECT_EQ(IsConnectedServerIsSQL92(provider, connection.get()), scsNotSupport);
}

} // namespace
