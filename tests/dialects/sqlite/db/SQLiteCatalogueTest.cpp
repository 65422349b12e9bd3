// The SQLite provider on a SQLite connection: the probe, and its own catalogue
// reading (fields and foreign keys by pragma) over the corpus fixture.

#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "connectivity/dbexpress/TSQLConnection.h"
#include "connectivity/dbexpress/TvxRDdbExMetadataProvider.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "dialects/sqlite/TvxSQLiteSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"
#include "metadata/TvxMetadataRelation.h"
#include "metadata/VxLoadMetadataHelpers.h"
#include "metadata/db/TDataSet.h"
#include "VxTestPaths.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vx;

namespace {

// Gives each test a fresh database file filled from the fixture script, and a context wired to a
// SQLite dialect, a metadata provider and an empty container. Tests load metadata through the
// dialect and read the result back from the container.
class SQLiteCatalogue : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(dir.isValid());
    connection.SetDriverName(QStringLiteral("QSQLITE"));
    // The file lies in this test's own temporary directory, so nothing a test creates or attaches
    // reaches the next one.
    connection.SetParam(QStringLiteral("Database"), dir.filePath(QStringLiteral("fixture.db")));
    connection.Open();
    // Each line of the script has to be one whole statement. Lines that begin with "--" are
    // skipped, and the last character of the others, the closing semicolon, is cut off before they
    // run.
    for (const QString& l :
         dialect_test::ReadLines(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/sqlite/fixture.sql")))
      if (!l.startsWith(QLatin1String("--")))
        Exec(l.trimmed().chopped(1));
    metadata->SetConnection(&connection);
    context.SetSyntaxProvider(dialect);
    context.SetMetadataProvider(metadata);
    // Built after the context has its dialect and metadata provider, then registered with that
    // same context, so the two refer to each other.
    container = std::make_unique<TvxMetadataContainer>(&context);
    context.SetMetadataContainer(container.get());
  }
  void TearDown() override
  {
    // Takes the wiring apart in reverse. The context lets go of the container before it is
    // destroyed, so it is not left with a dangling pointer.
    context.SetMetadataContainer(nullptr);
    container.reset();
    context.SetMetadataProvider(nullptr);
    context.SetSyntaxProvider(nullptr);
  }
  void Exec(const QString& sql) { connection.CreateDataSet()->PSExecuteStatement(sql, TParams()); }
  // Compares names exactly, case included, and ignores the database they belong to. The first
  // match wins; null means the object was not loaded.
  TvxMetadataObject* Find(const QString& name) const
  {
    for (int i = 0; i < container->Count(); ++i)
      if (container->Items(i)->NameStrNotQuoted() == name)
        return container->Items(i);
    return nullptr;
  }
  static QString Names(const TvxMetadataQualifiedNamesList* names)
  {
    QStringList parts;
    for (int i = 0; i < names->Count(); ++i)
      parts << names->Items(i)->GetQualifiedNameWithoutQuotes();
    return parts.join(u',');
  }
  // Every relation as "key(k1,k2)<-child(c1,c2)", sorted.
  QStringList Relations() const
  {
    QStringList result;
    for (TvxMetadataRelation* relation : container->GetRelations()) {
      // Climbs from the relation to the object that holds it, which is the table referred to, not
      // the one with the foreign key: for orders.customer_id it is customers. If no object is
      // found the name stays empty, and the comparison in the test fails.
      TvxMetadataBase* owner = relation->ParentMetadata();
      while (owner && !dynamic_cast<TvxMetadataObject*>(owner))
        owner = owner->ParentMetadata();
      const QString key = owner ? static_cast<TvxMetadataObject*>(owner)->NameStrNotQuoted() : QString();
      result << key + u'(' + Names(relation->KeyFields()) + QStringLiteral(")<-") +
                    relation->ChildNameStrNotQuoted() + u'(' + Names(relation->ChildFields()) + u')';
    }
    // Sorting makes the result independent of load order. Duplicates are kept, so a relation added
    // twice shows up as a repeated line.
    result.sort();
    return result;
  }

  // Declared first and so destroyed last: the directory is removed only after the connection to
  // the file in it is gone.
  QTemporaryDir dir;
  TSQLConnection connection;
  // Must stand above the two providers, whose initialisers take its address, and below the
  // connection, which then outlives it.
  QObject owner;
  TvxSQLiteSyntaxProvider* dialect = new TvxSQLiteSyntaxProvider(&owner);
  TvxRDdbExMetadataProvider* metadata = new TvxRDdbExMetadataProvider(&owner);
  TvxBaseSQLContext context;
  std::unique_ptr<TvxMetadataContainer> container;
};

TEST_F(SQLiteCatalogue, ProbeAnswersForSQLite)
{
  EXPECT_EQ(dialect->IsSupportConnectedServer(metadata, &connection), scsSupport);
}

// Fields with their key and null flags; every foreign key a relation of the
// table that holds it, a two-column key paired in key order (not table order).
TEST_F(SQLiteCatalogue, FieldsAndForeignKeysByPragma)
{
  // The return value of the lambda comes back through InBatchUpdate, so the assertion also shows
  // that the batch ran to its end.
  ASSERT_TRUE(InBatchUpdate(*container, [&] {
    // Loads the objects first, since reading one table's details needs its object in the
    // container. The last argument names the database; null is passed here, while the
    // attached-database test passes "a b".
    dialect->LoadMetadataObjects(&context, &connection, container.get(), nullptr, nullptr);
    return true;
  }));
  for (const char* name : {"customers", "orders", "items", "shipments", "odd name"}) {
    auto* table = dynamic_cast<TvxMetadataTable*>(Find(QLatin1String(name)));
    ASSERT_TRUE(table) << name;
    dialect->LoadMetadataForTable(&context, &connection, table);
  }
  ASSERT_TRUE(Find(QStringLiteral("big_orders")));

  auto* items = Find(QStringLiteral("items"));
  QStringList fields;
  for (int i = 0; i < items->Fields()->Count(); ++i) {
    const TvxMetadataField* f = items->Fields()->Items(i);
    // Gives entries such as "order_id integer key not null"; a nullable field outside the key is
    // just "qty integer".
    fields << QStringLiteral("%1 %2%3%4")
                  .arg(f->NameStrNotQuoted(), f->FieldTypeName(),
                       f->PrimaryKey() ? QStringLiteral(" key") : QString(),
                       f->Nullable() ? QString() : QStringLiteral(" not null"));
  }
  // Lower case, so that the spelling of type names does not matter. Both order_id and line_no are
  // marked as key, since they form the primary key together.
  EXPECT_EQ(fields.join(u'|').toLower(),
            QStringLiteral("order_id integer key not null|line_no integer key not null|"
                           "product text|qty integer|price real"));
  // The two-column key shows the pairing: line_no goes with o_line and order_id with o_order,
  // though the table itself lists order_id first. Swapping one side alone would join the wrong
  // columns.
  EXPECT_EQ(Relations(), QStringList({"customers(id)<-orders(customer_id)",
                                      "items(line_no,order_id)<-shipments(o_line,o_order)",
                                      "orders(id)<-items(order_id)"}));
  auto* odd = Find(QStringLiteral("odd name"));
  ASSERT_TRUE(odd);
  EXPECT_EQ(odd->Fields()->Count(), 4);
}

// All keys of a database in one statement: a table knows the tables that refer to it
// before their own keys are read, and reading a table's keys again adds none twice.
TEST_F(SQLiteCatalogue, EveryForeignKeyAtOnce)
{
  const QStringList all{"customers(id)<-orders(customer_id)", "items(line_no,order_id)<-shipments(o_line,o_order)",
                        "orders(id)<-items(order_id)"};
  ASSERT_TRUE(InBatchUpdate(*container, [&] {
    dialect->LoadMetadataObjects(&context, &connection, container.get(), nullptr, nullptr);
    // Has to follow the loading of objects, because relations connect tables already in the
    // container. No table's fields have been read at this point.
    dialect->LoadMetadataRelations(&context, &connection, container.get(), nullptr, nullptr);
    return true;
  }));
  EXPECT_EQ(Relations(), all);
  auto* orders = dynamic_cast<TvxMetadataTable*>(Find(QStringLiteral("orders")));
  ASSERT_TRUE(orders);
  // The menu of linked objects reads both directions from the table.
  auto ends = [](const std::vector<TvxMetadataRelation*>& relations) {
    QStringList names;
    for (TvxMetadataRelation* relation : relations)
      names << relation->KeyMetadataObject()->NameStrNotQuoted() + "<-" +
                   relation->ChildMetadataObject()->NameStrNotQuoted();
    names.sort();
    return names;
  };
  // Referencing relations come first: items refers to orders. Then the referenced ones: orders
  // refers to customers. A mix-up of the two directions would reverse the list.
  EXPECT_EQ(ends(orders->GetReferencingRelations()) + ends(orders->GetReferencedRelations()),
            QStringList({"orders<-items", "customers<-orders"}));
  // Reads the key of items to orders a second time; the list must still hold three entries.
  dialect->LoadMetadataForTable(&context, &connection, dynamic_cast<TvxMetadataTable*>(Find("items")));
  EXPECT_EQ(Relations(), all);
}

// An attached database's keys, read through its quoted name.
TEST_F(SQLiteCatalogue, EveryForeignKeyOfAnAttachedDatabase)
{
  Exec("attach database '" + dir.filePath(QStringLiteral("aux.db")) + "' as \"a b\"");
  Exec(QStringLiteral("create table \"a b\".p (id integer primary key)"));
  // The reference names p without a database, because a SQLite foreign key always points into its
  // own database.
  Exec(QStringLiteral("create table \"a b\".c (pid integer references p(id))"));
  auto database = NewNode<TSQLQualifiedName>(&context);
  database->AddName(QStringLiteral("a b"), true);
  ASSERT_TRUE(InBatchUpdate(*container, [&] {
    dialect->LoadMetadataObjects(&context, &connection, container.get(), nullptr, database.get());
    dialect->LoadMetadataRelations(&context, &connection, container.get(), nullptr, database.get());
    return true;
  }));
  // The fixture's three relations must be missing here, as only the attached database was asked
  // for.
  EXPECT_EQ(Relations(), QStringList{"p(id)<-c(pid)"});
}

// A table the pragma cannot read loads no relations and raises nothing.
TEST_F(SQLiteCatalogue, MissingTableLoadsNoRelations)
{
  // Added to the container only; the database has no such table.
  auto* ghost = container->AddTable(QString(), QStringLiteral("ghost"), false, QString());
  EXPECT_NO_THROW(dialect->LoadMetadataForTable(&context, &connection, ghost));
  EXPECT_TRUE(Relations().isEmpty());
}

} // namespace

// Objects of the default database are named as SQLite names them, without a "main."
// prefix, however that database was asked for; an attached database keeps its prefix.
TEST_F(SQLiteCatalogue, DefaultDatabaseObjectsHaveNoPrefix)
{
  Exec("attach database '" + dir.filePath(QStringLiteral("aux.db")) + "' as aux");
  Exec(QStringLiteral("create table aux.extra (id integer)"));
  // The database asked for, the table to look up afterwards, and the name expected for it. "MAIN"
  // checks that the default database is recognised in any case.
  const struct {
    const char* database;
    const char* table;
    const char* name;
  } cases[] = {
      {"", "orders", "orders"},
      {"main", "orders", "orders"},
      {"MAIN", "orders", "orders"},
      {"aux", "extra", "aux.extra"},
  };
  for (const auto& c : cases) {
    // Empties the container and forgets the default database, so that each round works it out anew
    // and finds no table left over from the one before.
    container->Clear();
    container->SetDefaultDatabaseName(nullptr);
    // "%" matches everything, so the database name is the only thing that narrows the load.
    container->LoadMetadataByMask(QStringLiteral("%"), QStringLiteral("%"), QString::fromLatin1(c.database),
                                  false);
    TvxMetadataObject* table = Find(QLatin1String(c.table));
    ASSERT_TRUE(table) << c.database;
    EXPECT_EQ(table->GetNameAsString(true, true, true, context.SQLVavezarExpression()), c.name) << c.database;
  }
}
