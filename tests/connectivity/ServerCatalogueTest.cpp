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
#include "metadata/TvxMetadataParameter.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"
#include "metadata/TvxMetadataRelation.h"
#include "metadata/VxLoadMetadataHelpers.h"
#include "metadata/catalogue/VxServerCatalogues.h"

#include <QDir>

#include <algorithm>

using namespace vx;
using namespace vx::testdb;

namespace {

// These bind to entries of Servers by position, so the order of that array matters: inserting or
// moving an entry would point every test below at a different server.
const TServer& SQLite = Servers[0];
const TServer& PostgreSQL = Servers[1];
const TServer& MariaDB = Servers[2];
const TServer& Firebird = Servers[3];

// A test gets its connection from VX_CONNECT_OR_SKIP, hands it to Use, runs one catalogue's
// loaders through Batch and then reads the container back with Find, FieldNames and Relations. The
// catalogue functions are called directly, so each loader is tested by itself whichever one the
// dialect would pick.
class ServerCatalogue : public testing::Test {
protected:
  // Members are destroyed in reverse order, so the container and the context are gone before this
  // parent object of the dialect and the providers.
  QObject owner;
  TvxUniversalSyntaxProvider* dialect = new TvxUniversalSyntaxProvider(&owner);
  TvxRDdbExMetadataProvider* provider = new TvxRDdbExMetadataProvider(&owner);
  TvxBaseSQLContext context;
  std::unique_ptr<TvxMetadataContainer> container;

  // Fills the context in dependency order: dialect and provider first, then the container built on
  // that context, and the connection opened last. Anything that changes the connection's
  // parameters has to happen before this call. It can be called again for another server once
  // TearDown has run.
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
  // Also called by hand between two servers, and run after a test that was skipped before Use.
  // Both work because every step only sets or resets a pointer to null, so repeating it changes
  // nothing.
  void TearDown() override
  {
    // The context lets go of the container before the container is deleted, so it never holds a
    // pointer to a dead one.
    context.SetMetadataContainer(nullptr);
    container.reset();
    context.SetMetadataProvider(nullptr);
    context.SetSyntaxProvider(nullptr);
  }
  // The caller owns the result. In a call such as Load(..., Name("aux").get()) the temporary lives
  // until the end of the full expression, which covers the whole load; storing the raw pointer for
  // later would leave it dangling.
  std::unique_ptr<TSQLQualifiedName> Name(const QString& text)
  {
    auto name = NewNode<TSQLQualifiedName>(&context);
    name->AddName(text, false);
    return name;
  }
  // The statement runs with an empty parameter list, so a value inside it has to be quoted by the
  // caller, as the attach statement does with CatalogueStringLiteral.
  void Exec(TSQLConnection& connection, const QString& sql)
  {
    connection.CreateDataSet()->PSExecuteStatement(sql, TParams());
  }

  // An object by its exact names, in any database when none is given (the lookups by
  // text fold unquoted names by the dialect's rules, which is not what is tested here).
  template <class T = TvxMetadataObject>
  T* Find(const QString& name, const QString& schema = {}, const QString& database = QString()) const
  {
    // The search ends at the first object whose names match, and the cast then decides: an object
    // of another kind gives null. A true Find<TvxMetadataView> therefore proves both presence and
    // kind, while a false one may mean either is missing.
    for (int i = 0; i < container->Count(); ++i) {
      TvxMetadataObject* object = container->Items(i);
      // An omitted schema means "has no schema", since a null and an empty QString compare equal.
      // The database test uses isNull instead, so omitting it matches any database, while passing
      // "" matches only objects whose database name is empty.
      if (object->NameStrNotQuoted() == name && object->SchemaStrNotQuoted() == schema &&
          (database.isNull() || object->Database()->GetQualifiedNameWithoutQuotes() == database))
        return dynamic_cast<T*>(object);
    }
    return nullptr;
  }

  // The way the container loads: inside one batch update, which indexes the names.
  template <class Load> bool Batch(Load&& load)
  {
    return InBatchUpdate(*container, std::forward<Load>(load));
  }

  // Keeps the list's own order, because that order is what the tests check: the first key column
  // belongs to the first child column, and so on.
  static QString Lower(const TvxMetadataQualifiedNamesList* names)
  {
    QStringList parts;
    for (int i = 0; i < names->Count(); ++i)
      parts << names->Items(i)->GetQualifiedNameWithoutQuotes().toLower();
    return parts.join(u',');
  }
  // Every relation as "key(k1,k2)<-child(c1,c2)", sorted, names folded to lower case.
  // With schemas, only the keys of tables in them: other tests' schemas may
  // share the server's database meanwhile.
  QStringList Relations(const QStringList& schemas = {}) const
  {
    QStringList result;
    for (TvxMetadataRelation* relation : container->GetRelations()) {
      // A relation's direct parent need not be the table itself, so this climbs until it meets a
      // metadata object. If the top is reached without one, owner is null: the relation is dropped
      // when schemas are given, and otherwise shown with an empty key name.
      TvxMetadataBase* owner = relation->ParentMetadata();
      while (owner && !dynamic_cast<TvxMetadataObject*>(owner))
        owner = owner->ParentMetadata();
      if (!schemas.isEmpty() &&
          (!owner || !schemas.contains(static_cast<TvxMetadataObject*>(owner)->SchemaStrNotQuoted())))
        continue;
      const QString key = owner ? static_cast<TvxMetadataObject*>(owner)->NameStrNotQuoted() : QString();
      // Folding the whole text lets one expected list serve servers that store PARENT and servers
      // that store parent. A table called "Mixed Orders" accordingly appears as "mixed orders".
      result << (key + u'(' + Lower(relation->KeyFields()) + QStringLiteral(")<-") +
                 relation->ChildNameStrNotQuoted() + u'(' + Lower(relation->ChildFields()) + u')')
                    .toLower();
    }
    // Load order does not count, so expected lists must be written in sorted order: parent(p,q)
    // comes before parent(x,y).
    result.sort();
    return result;
  }
  // Loads the fields on first use, so the connection must still be open. The names are not sorted,
  // which makes the column order of the table part of each comparison.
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
  // The index and the temporary table are decoys: neither may appear when the main database is
  // loaded.
  Exec(*connection, "create index ix_customers_name on customers (name)");
  Exec(*connection, "create temp table scratch (id integer)");
  // SQLite creates the attached file if it does not exist, so the temporary directory can start
  // out empty.
  Exec(*connection, "attach database " + CatalogueStringLiteral(dir.filePath("aux.db")) + " as aux");
  Exec(*connection, "create table aux.aux_items (id integer primary key, label text)");

  EXPECT_EQ(SQLiteCatalogue().IsSupportConnectedServer(provider, connection.get()), scsSupport);
  EXPECT_EQ(PostgreSQLCatalogue().IsSupportConnectedServer(provider, connection.get()), scsNotSupport);
  EXPECT_EQ(
      SQLiteCatalogue().GetDefaultDatabaseName(&context, connection.get())->GetQualifiedNameWithoutQuotes(),
      "main");
  TSQLQualifiedNamesList databases(&context);
  ASSERT_TRUE(SQLiteCatalogue().GetDatabasesList(&context, connection.get(), &databases));
  QStringList names;
  for (int i = 0; i < databases.Count(); ++i)
    names << databases.GetItems(i)->GetQualifiedNameWithoutQuotes();
  // The order is checked too: the main database, the temporary one, then the attached one.
  EXPECT_EQ(names, QStringList({"main", "temp", "aux"}));

  ASSERT_TRUE(Batch([&] {
    return SQLiteCatalogue().LoadMetadataObjects(&context, connection.get(), container.get(), nullptr,
                                                 nullptr);
  }));
  TvxMetadataTable* customers = Find<TvxMetadataTable>("customers");
  ASSERT_TRUE(customers);
  EXPECT_EQ(FieldNames(customers), QStringList({"id", "name", "note"}));
  EXPECT_TRUE(Find<TvxMetadataView>("customer_names"));

  EXPECT_TRUE(Find<TvxMetadataTable>("O'Brien"));
  // SQLite lists indexes in the same master table as tables and views, so the loader has to pick
  // rows by their type.
  EXPECT_FALSE(Find("ix_customers_name"));
  // With no database given only main is read. Find is given no database either, so this would
  // catch scratch under any of them.
  EXPECT_FALSE(Find("scratch"));

  // Database names in any letter case; temp has a master table of its own.
  ASSERT_TRUE(Batch([&] {
    return SQLiteCatalogue().LoadMetadataObjects(&context, connection.get(), container.get(), nullptr,
                                                 Name("TEMP").get());
  }));
  // Find compares exactly, so this also shows that objects carry the database name as the caller
  // spelled it, "TEMP", and not as SQLite lists it, "temp".
  TvxMetadataTable* scratch = Find<TvxMetadataTable>("scratch", "", "TEMP");
  ASSERT_TRUE(scratch) << container->GetXML().toStdString();
  ASSERT_TRUE(Batch([&] {
    return SQLiteCatalogue().LoadMetadataObjects(&context, connection.get(), container.get(), nullptr,
                                                 Name("aux").get());
  }));
  TvxMetadataTable* items = Find<TvxMetadataTable>("aux_items", "", "aux");
  ASSERT_TRUE(items) << container->GetXML().toStdString();
  EXPECT_EQ(FieldNames(items), QStringList({"id", "label"}));

  // No information schema here: that loader declines and adds nothing.
  const int count = container->Count();
  EXPECT_FALSE(
      SQL92Catalogue().LoadMetadataObjects(&context, connection.get(), container.get(), nullptr, nullptr));
  EXPECT_EQ(container->Count(), count);
  EXPECT_EQ(SQL92Catalogue().IsSupportConnectedServer(provider, connection.get()), scsNotSupport);
}

} // namespace

namespace {

// A case-sensitive substring filter that keeps the sorted order. Including the arrow and the
// bracket, as in "<-child(", pins the whole child name, so a table called children would not
// match.
QStringList Matching(const QStringList& list, const QString& part)
{
  return list.filter(part);
}

TEST_F(ServerCatalogue, PostgreSQLLoadsSchemasViewsForeignAndPartitionedTablesAndKeysInKeyOrder)
{
  VX_CONNECT_OR_SKIP(connection, PostgreSQL);
  Use(ustPostgreSQL, connection.get());
  // The drops come first so that leftovers of a run that stopped halfway do not make the creates
  // fail. The rest depends on its order: schema before tables, server before foreign table,
  // partitioned table before its partition. The wrapper vx_fdw is not created here and must
  // already exist.
  for (const char* sql : {
           "drop schema if exists vx_cat cascade",
           "drop server if exists vx_cat_server cascade",
           "create schema vx_cat",
           "create table vx_cat.\"Mixed Orders\" (id integer primary key, \"CustomerId\" integer references "
           "public.customers (id))",
           "create materialized view vx_cat.order_totals as select 1 as n",
           "create server vx_cat_server foreign data wrapper vx_fdw",
           "create foreign table vx_cat.remote_items (id integer) server vx_cat_server",
           "create table vx_cat.measures (id integer, m integer) partition by range (m)",
           "create table vx_cat.measures_low partition of vx_cat.measures for values from (0) to (10)",
           "create table vx_cat.pg_mine (id integer)",
           "create table vx_cat.\"PG_upper\" (id integer)",
       })
    Exec(*connection, sql);

  EXPECT_EQ(PostgreSQLCatalogue().IsSupportConnectedServer(provider, connection.get()), scsSupport);
  EXPECT_EQ(SQL92Catalogue().IsSupportConnectedServer(provider, connection.get()), scsSupport);
  EXPECT_EQ(MySQLCatalogue().IsSupportConnectedServer(provider, connection.get()), scsNotSupport);
  EXPECT_EQ(InterbaseCatalogue().IsSupportConnectedServer(provider, connection.get()), scsNotSupport);
  const auto defaultDatabase = PostgreSQLCatalogue().GetDefaultDatabaseName(&context, connection.get());
  ASSERT_TRUE(defaultDatabase);
  EXPECT_EQ(defaultDatabase->GetQualifiedNameWithoutQuotes(), "vxtest");
  auto schemas = NewNode<TSQLIdentifiersCollection>(&context);
  ASSERT_TRUE(PostgreSQLCatalogue().GetDefaultSchemaNames(&context, connection.get(), schemas.get()));
  ASSERT_EQ(schemas->GetCount(), 2);
  // PostgreSQL searches pg_catalog ahead of the search path unless the path names it, hence its
  // place before public.
  EXPECT_EQ(schemas->GetItems(0)->Token(), "pg_catalog");
  EXPECT_EQ(schemas->GetItems(1)->Token(), "public");

  container->SetDefaultDatabaseName(defaultDatabase.get());
  // Relations are found under the table that holds the key, so the objects are loaded first. The
  // && also stops the relations from being loaded when the objects failed.
  ASSERT_TRUE(Batch([&] {
    return PostgreSQLCatalogue().LoadMetadataObjects(&context, connection.get(), container.get(), nullptr,
                                                     nullptr) &&
           PostgreSQLCatalogue().LoadMetadataRelations(&context, connection.get(), container.get(), nullptr,
                                                       nullptr);
  }));
  TvxMetadataTable* mixed = Find<TvxMetadataTable>("Mixed Orders", "vx_cat");
  ASSERT_TRUE(mixed);
  EXPECT_EQ(FieldNames(mixed), QStringList({"id", "customerid"}));
  // A materialized view must arrive as a view, while foreign tables, partitioned tables and single
  // partitions must all arrive as plain tables.
  EXPECT_TRUE(Find<TvxMetadataView>("order_totals", "vx_cat"));
  EXPECT_TRUE(Find<TvxMetadataTable>("remote_items", "vx_cat"));
  EXPECT_TRUE(Find<TvxMetadataTable>("measures", "vx_cat"));
  EXPECT_TRUE(Find<TvxMetadataTable>("measures_low", "vx_cat"));
  EXPECT_TRUE(Find<TvxMetadataView>("customer_names", "public"));
  ASSERT_TRUE(Find("pg_mine", "vx_cat") && Find("PG_upper", "vx_cat") && Find("pg_class", "pg_catalog"));
  // pg_mine lies in a user's schema and is still flagged, whereas PG_upper beside it is not: the
  // prefix counts only in lower case, so the comparison must respect letter case.
  EXPECT_TRUE(Find("pg_mine", "vx_cat")->System());
  EXPECT_FALSE(Find("PG_upper", "vx_cat")->System());
  EXPECT_TRUE(Find("pg_class", "pg_catalog")->System());
  EXPECT_FALSE(Find("customers", "public")->System());

  // The filter looks at the schema of the key's table, not the child's. The key from "Mixed
  // Orders" in vx_cat is kept because customers is in public.
  const QStringList relations = Relations({"public", "vx_cat"});
  EXPECT_EQ(Matching(relations, "<-child("), ChildParentKeys);
  EXPECT_EQ(Matching(relations, "customers("),
            QStringList({"customers(id)<-mixed orders(customerid)", "customers(id)<-orders(customer_id)"}));

  // One database per connection: another one is declined without a query.
  EXPECT_FALSE(PostgreSQLCatalogue().LoadMetadataObjects(&context, connection.get(), container.get(), nullptr,
                                                         Name("other").get()));
  EXPECT_FALSE(PostgreSQLCatalogue().LoadMetadataRelations(&context, connection.get(), container.get(),
                                                           nullptr, Name("other").get()));
  // A failed ASSERT above leaves the test before this point, and the drops at the start of the
  // next run then do the cleaning.
  Exec(*connection, "drop schema vx_cat cascade");
  Exec(*connection, "drop server vx_cat_server cascade");
}

// The information schema of both servers that have one: keys paired in key order and
// never crossed between the two keys that join child to parent.
TEST_F(ServerCatalogue, InformationSchemaLoadsKeysOfPostgreSQLAndMariaDB)
{
  for (const auto& [server, type] : {std::pair{PostgreSQL, ustPostgreSQL}, std::pair{MariaDB, ustMySQL}}) {
    SCOPED_TRACE(server.Name);
    VX_CONNECT_OR_SKIP(connection, server);
    Use(type, connection.get());
    // As a dialect reading the information schema sets it.
    container->SetDefaultDatabaseName(
        SQL92Catalogue().GetDefaultDatabaseName(&context, connection.get()).get());
    ASSERT_TRUE(Batch([&] {
      return SQL92Catalogue().LoadMetadataObjects(&context, connection.get(), container.get(), nullptr,
                                                  nullptr) &&
             SQL92Catalogue().LoadMetadataRelations(&context, connection.get(), container.get(), nullptr,
                                                    nullptr);
    }));
    // MariaDB's information schema reports each database as a schema, so the fixture's tables are
    // found under vxtest there and under public in PostgreSQL.
    const QString schema = type == ustPostgreSQL ? "public" : "vxtest";
    EXPECT_TRUE(Find<TvxMetadataTable>("customers", schema));
    EXPECT_TRUE(Find<TvxMetadataView>("customer_names", schema));
    EXPECT_EQ(Matching(Relations(type == ustPostgreSQL ? QStringList{schema} : QStringList{}), "<-child("),
              ChildParentKeys);
    // Clears the context while this round's connection still exists, so the next Use starts
    // afresh. The framework calls TearDown once more after the last round.
    TearDown();
  }
}

// Minor and patch are each filled with a zero on the right to two digits and set after the major;
// a missing part counts as 00. So 4.1.7 gives 4, 10, 70 = 41070, 5.0.45 gives 5, 00, 45 = 50045
// and 10.11.2 gives 10, 11, 20 = 101120. Limits compared with such a number must be built the same
// way.
const QVector<std::pair<const char*, int>> MySQLVersions = {
    {"5.0.45", 50045}, {"4.1.7", 41070}, {"5.5", 55000},        {"10.11.2", 101120},
    {"8.0.3", 80030},  {"5.10", 51000},  {"v5.1.2-log", 51020}, {"10.11.19-MariaDB-0+deb12u1", 101119},
};

TEST(ServerCatalogueMySQLVersion, ParsesTheFirstThreeDigitRuns)
{
  for (const auto& [text, version] : MySQLVersions)
    EXPECT_EQ(ParseServerVersionMySQL(text), version) << text;
  // Text without any digits is an error rather than version 0. Digits after the third run, as in
  // "deb12u1", are ignored.
  EXPECT_THROW(ParseServerVersionMySQL("unknown"), EVorlexError);
}

TEST_F(ServerCatalogue, MariaDBLoadsTheConnectedDatabaseWithoutPrefixAndNamesAreNoPatterns)
{
  VX_CONNECT_OR_SKIP(connection, MariaDB);
  Use(ustMySQL, connection.get());
  EXPECT_EQ(MySQLCatalogue().IsSupportConnectedServer(provider, connection.get()), scsSupport);
  EXPECT_EQ(PostgreSQLCatalogue().IsSupportConnectedServer(provider, connection.get()), scsNotSupport);
  // 50000 is what 5.0.0 encodes to, so this asserts a server of major version 5 or later.
  EXPECT_GT(MySQLCatalogue().CalcServerVersion(provider, connection.get()), 49999);

  ASSERT_TRUE(Batch([&] {
    return MySQLCatalogue().LoadMetadataObjects(&context, connection.get(), container.get(), nullptr,
                                                nullptr) &&
           MySQLCatalogue().LoadMetadataRelations(&context, connection.get(), container.get(), nullptr,
                                                  nullptr);
  }));
  // Objects of the connected database carry it only as the container's default one,
  // which names leave out.
  EXPECT_EQ(container->DefaultDatabaseName()->GetQualifiedNameWithoutQuotes(), "vxtest");
  TvxMetadataTable* mixed = Find<TvxMetadataTable>("MixedCase");
  ASSERT_TRUE(mixed);
  EXPECT_EQ(FieldNames(mixed), QStringList({"columna", "columnb"}));
  EXPECT_TRUE(Find<TvxMetadataView>("customer_names"));
  // The table belongs to the database a_b. Find is given no database, so this fails if anything
  // outside the connected database was loaded.
  EXPECT_FALSE(Find("in_a_b"));
  // Compared without Matching, so these two must be the only relations loaded from the connected
  // database.
  EXPECT_EQ(Relations(), ChildParentKeys);

  // "_" in a database name matches itself only.
  ASSERT_TRUE(Batch([&] {
    return MySQLCatalogue().LoadMetadataObjects(&context, connection.get(), container.get(), nullptr,
                                                Name("a_b").get());
  }));
  EXPECT_TRUE(Find<TvxMetadataTable>("in_a_b", "", "a_b"));
  // As a LIKE pattern a_b would match axb as well. Its table could then show up under its own
  // database or be filed under the requested one, so both are ruled out.
  EXPECT_FALSE(Find("in_axb", "", "axb"));
  EXPECT_FALSE(Find("in_axb", "", "a_b"));
}

TEST_F(ServerCatalogue, MariaDBWithoutADatabaseLoadsEveryDatabaseUnderItsName)
{
  VX_CONNECT_OR_SKIP(connection, MariaDB);
  // Has to come before Use, which opens the connection.
  connection->SetParam("Database", "");
  Use(ustMySQL, connection.get());
  EXPECT_FALSE(MySQLCatalogue().GetDefaultDatabaseName(&context, connection.get()));
  ASSERT_TRUE(Batch([&] {
    return MySQLCatalogue().LoadMetadataObjects(&context, connection.get(), container.get(), nullptr,
                                                nullptr) &&
           MySQLCatalogue().LoadMetadataRelations(&context, connection.get(), container.get(), nullptr,
                                                  nullptr);
  }));
  EXPECT_TRUE(Find<TvxMetadataTable>("customers", "", "vxtest"));
  EXPECT_TRUE(Find<TvxMetadataTable>("orders", "", "vxtest2"));
  EXPECT_TRUE(Find<TvxMetadataTable>("in_a_b", "", "a_b"));
  EXPECT_TRUE(Find<TvxMetadataTable>("in_axb", "", "axb"));
  // The explicit "" asks for an object with an empty database name: with nothing selected, each
  // one must carry the name of its database.
  EXPECT_FALSE(Find("customers", "", ""));
  EXPECT_EQ(Matching(Relations(), "<-child("), ChildParentKeys);
  // orders is in vxtest2, so its key appears in this load of the whole server but not when only
  // vxtest is loaded.
  EXPECT_EQ(Matching(Relations(), "<-orders("), QStringList({"customers(id)<-orders(customer_id)"}));
}

// The real server, answering "select version()" with a version older than the
// information schema; every statement it is sent is kept.
class TOldMySQLProvider : public TvxRDdbExMetadataProvider {
public:
  using TvxRDdbExMetadataProvider::TvxRDdbExMetadataProvider;
  // Encodes to 41022: major 4, minor 1 filled to 10, patch 22.
  QString Version = QStringLiteral("4.1.22-standard-log");
  QStringList Sent;

  std::unique_ptr<TDataSet> ExecSQLDatasetUR(TCustomConnection* connection, const QString& sql,
                                             const TParams* params) override
  {
    // Recorded before the substitution, so the list shows what the catalogue asked for, the
    // version query included.
    Sent << sql;
    // Only this exact text, in any letter case, is replaced; every other statement reaches the
    // server unchanged. The replacement is still a query, select '4.1.22-standard-log', so the
    // caller reads an ordinary dataset.
    const bool asksVersion = sql.compare(u"select version()", Qt::CaseInsensitive) == 0;
    return TvxRDdbExMetadataProvider::ExecSQLDatasetUR(
        connection, asksVersion ? QStringLiteral("select ") + CatalogueStringLiteral(Version) : sql, params);
  }
};

class OldMySQLCatalogue : public ServerCatalogue {
protected:
  TOldMySQLProvider* old = new TOldMySQLProvider(&owner);
  // Runs after the base fixture has made its own provider and before Use reads the member, so Use
  // installs this one. old points to the same object and keeps its full type, which gives the
  // tests access to Sent.
  OldMySQLCatalogue() { provider = old; }

  QStringList SentShowTables() const { return old->Sent.filter(QStringLiteral("show tables")); }
  bool SentInformationSchema() const
  {
    return !old->Sent.filter(QStringLiteral("information_schema."), Qt::CaseInsensitive).isEmpty();
  }
};

TEST_F(OldMySQLCatalogue, ListsTablesThroughShowTablesAndLoadsNoRelations)
{
  VX_CONNECT_OR_SKIP(connection, MariaDB);
  Use(ustMySQL, connection.get());
  // Everything below rests on the substituted version being the one the catalogue sees, so the
  // test stops here if it is not.
  ASSERT_EQ(MySQLCatalogue().CalcServerVersion(provider, connection.get()), 41022);

  // The connected database, then another one by name: each under its database name,
  // views too as plain tables.
  ASSERT_TRUE(Batch([&] {
    return MySQLCatalogue().LoadMetadataObjects(&context, connection.get(), container.get(), nullptr,
                                                nullptr);
  }));
  EXPECT_EQ(container->DefaultDatabaseName()->GetQualifiedNameWithoutQuotes(), "vxtest");
  ASSERT_TRUE(Batch([&] {
    return MySQLCatalogue().LoadMetadataObjects(&context, connection.get(), container.get(), nullptr,
                                                Name("vxtest2").get());
  }));
  // The names cover a view, mixed case, a quote and letters outside ASCII. Unlike in the
  // information schema load, objects of the connected database are found here under its explicit
  // name.
  for (const char* name : {"customers", "customer_names", "MixedCase", "O'Brien", "Größe"})
    EXPECT_TRUE(Find<TvxMetadataTable>(name, "", "vxtest")) << name;
  EXPECT_TRUE(Find<TvxMetadataTable>("orders", "", "vxtest2"));
  EXPECT_FALSE(Find<TvxMetadataView>("customer_names"));
  ASSERT_TRUE(Find<TvxMetadataTable>("MixedCase"));
  EXPECT_EQ(FieldNames(Find<TvxMetadataTable>("MixedCase")), QStringList({"columna", "columnb"}));
  // One statement per load. Fields were read in between, so the next check covers the field loader
  // as well.
  EXPECT_EQ(SentShowTables().size(), 2);
  EXPECT_FALSE(SentInformationSchema());

  EXPECT_FALSE(Batch([&] {
    return MySQLCatalogue().LoadMetadataRelations(&context, connection.get(), container.get(), nullptr,
                                                  nullptr);
  }));
  EXPECT_TRUE(Relations().isEmpty());
  EXPECT_FALSE(SentInformationSchema());

  // A database name is one identifier: pasted as it stands, the first would list vxtest2
  // filtered by a pattern and the second would end the quoted name early.
  old->Sent.clear();
  const int count = container->Count();
  for (const QString& name : {QStringLiteral("vxtest2 like 'x'"), QStringLiteral("vxtest2` like `x")}) {
    auto database = NewNode<TSQLQualifiedName>(&context);
    database->AddName(name, true);
    EXPECT_FALSE(MySQLCatalogue().LoadMetadataObjects(&context, connection.get(), container.get(), nullptr,
                                                      database.get()))
        << name.toStdString();
  }
  // The name is wrapped in backticks and each backtick inside it is doubled: vxtest2` like `x
  // becomes `vxtest2`` like ``x`. Sent was cleared before the loop, so the list holds just these
  // two statements.
  EXPECT_EQ(SentShowTables(),
            QStringList({"show tables from `vxtest2 like 'x'`", "show tables from `vxtest2`` like ``x`"}));
  // The two declined loads must leave no objects behind.
  EXPECT_EQ(container->Count(), count);
}

// No database selected: every database the server lists, each under its own name.
TEST_F(OldMySQLCatalogue, WithoutADatabaseLoadsEveryListedDatabase)
{
  VX_CONNECT_OR_SKIP(connection, MariaDB);
  connection->SetParam("Database", "");
  Use(ustMySQL, connection.get());
  ASSERT_TRUE(Batch([&] {
    return MySQLCatalogue().LoadMetadataObjects(&context, connection.get(), container.get(), nullptr,
                                                nullptr);
  }));
  EXPECT_TRUE(TSQLQualifiedName::IsEmptyName(container->DefaultDatabaseName()));
  EXPECT_TRUE(Find<TvxMetadataTable>("customer_names", "", "vxtest"));
  EXPECT_TRUE(Find<TvxMetadataTable>("orders", "", "vxtest2"));
  EXPECT_TRUE(Find<TvxMetadataTable>("in_a_b", "", "a_b"));
  EXPECT_TRUE(Find<TvxMetadataTable>("in_axb", "", "axb"));
  EXPECT_FALSE(Find("customers", "", ""));
  // With no database to start from, the names come from the server's own list.
  EXPECT_TRUE(old->Sent.contains(QStringLiteral("show databases")));
  EXPECT_FALSE(SentInformationSchema());
  EXPECT_FALSE(
      MySQLCatalogue().LoadMetadataRelations(&context, connection.get(), container.get(), nullptr, nullptr));
}

TEST_F(ServerCatalogue, FirebirdTrimsNamesFlagsSystemTablesAndPairsKeys)
{
  VX_CONNECT_OR_SKIP(connection, Firebird);
  Use(ustFirebird, connection.get());
  EXPECT_EQ(FirebirdCatalogue().IsSupportConnectedServer(provider, connection.get()), scsSupport);
  // Firebird grew out of InterBase and shares its system tables, so that catalogue answers "maybe"
  // and leaves the firm answer to the Firebird one.
  EXPECT_EQ(InterbaseCatalogue().IsSupportConnectedServer(provider, connection.get()), scsMaybeSupport);
  EXPECT_EQ(SQLiteCatalogue().IsSupportConnectedServer(provider, connection.get()), scsNotSupport);

  ASSERT_TRUE(Batch([&] {
    return FirebirdCatalogue().LoadMetadataObjects(&context, connection.get(), container.get(), nullptr,
                                                   nullptr) &&
           FirebirdCatalogue().LoadMetadataRelations(&context, connection.get(), container.get(), nullptr,
                                                     nullptr);
  }));
  // Firebird folds unquoted names to upper case and may pad names in its system tables with
  // blanks. Find compares exactly, so it succeeds only on a trimmed name.
  TvxMetadataTable* parent = Find<TvxMetadataTable>("PARENT");
  ASSERT_TRUE(parent);
  EXPECT_FALSE(parent->System());
  EXPECT_EQ(FieldNames(parent), QStringList({"x", "y", "p", "q", "label"}));
  EXPECT_TRUE(Find<TvxMetadataTable>("MixedCase"));
  ASSERT_TRUE(Find<TvxMetadataTable>("RDB$RELATIONS"));
  EXPECT_TRUE(Find("RDB$RELATIONS")->System());
  EXPECT_TRUE(Find<TvxMetadataView>("CUSTOMER_NAMES"));
  EXPECT_EQ(Matching(Relations(), "<-child("), ChildParentKeys);

  // Inputs, then outputs, each in declared order.
  auto* procedure = Find<TvxMetadataProcedure>("ADD_CUSTOMER");
  ASSERT_TRUE(procedure);
  // Parameters are not read with the objects here but loaded for one procedure on request, into
  // the object that the container holds.
  ASSERT_TRUE(FirebirdCatalogue().LoadParamsForProcedure(&context, connection.get(), procedure));
  QStringList parameters;
  for (int i = 0; i < procedure->Parameters()->Count(); ++i) {
    const TvxMetadataParameter* p = procedure->Parameters()->Items(i);
    parameters << QStringLiteral("%1 %2 %3 %4")
                      .arg(p->NameStr(), QString::number(int(p->ParamType())),
                           QString::number(int(p->FieldType())), QString::number(p->Size()));
  }
  // Builds a line in the same format as the loop above: name, direction, type and size, with the
  // enums as numbers. Comparing whole lists checks order, count and content at once.
  const auto line = [](const char* name, TParamType direction, TFieldType type, int size) {
    return QStringLiteral("%1 %2 %3 %4").arg(name).arg(int(direction)).arg(int(type)).arg(size);
  };
  EXPECT_EQ(parameters, QStringList({line("P_ID", TParamType::ptInput, TFieldType::ftInteger, 4),
                                     line("P_NAME", TParamType::ptInput, TFieldType::ftString, 40),
                                     line("P_COUNT", TParamType::ptOutput, TFieldType::ftInteger, 4)}));
  // The loader must also mark the list as loaded, not just fill it.
  EXPECT_TRUE(procedure->Parameters()->Loaded());

  // A Firebird connection serves a single database, so a request for another one is declined.
  EXPECT_FALSE(FirebirdCatalogue().LoadMetadataObjects(&context, connection.get(), container.get(), nullptr,
                                                       Name("other").get()));
}

} // namespace
