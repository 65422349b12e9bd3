// The PostgreSQL dialect reading the fields of objects from pg_catalog on the real server:
// types, sizes, key and null flags, comments; names that need quoting or carry a quote
// reach the server as parameters.
#include "DbServers.h"

#include "connectivity/dbexpress/TvxRDdbExMetadataProvider.h"
#include "core/context/TvxBaseSQLContext.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"

using namespace vx;
using namespace vx::testdb;

namespace {

// Reads the columns of PostgreSQL tables and views through the dialect and compares them, written
// out as one line of text per object. SetUp ties dialect, provider and container to one context;
// each test then opens its own connection and gives it to the provider. One test fills the
// container from the server and looks objects up in it, the other adds entries by hand for objects
// it creates inside a transaction.
class PGSQLProviderCatalogue : public testing::Test {
protected:
  void SetUp() override
  {
    context.SetSyntaxProvider(dialect);
    context.SetMetadataProvider(provider);
    container = std::make_unique<TvxMetadataContainer>(&context);
    context.SetMetadataContainer(container.get());
  }
  // The context holds a plain pointer to the container, so it is cleared before the container is
  // destroyed.
  void TearDown() override
  {
    context.SetMetadataContainer(nullptr);
    container.reset();
    context.SetMetadataProvider(nullptr);
    context.SetSyntaxProvider(nullptr);
  }

  // Both names must match exactly, case included: "MixedCase" is not found as "mixedcase". Null
  // when nothing matches.
  TvxMetadataObject* Find(const QString& schema, const QString& name) const
  {
    for (int i = 0; i < container->Count(); ++i) {
      TvxMetadataObject* object = container->Items(i);
      if (object->NameStrNotQuoted() == name && object->SchemaStrNotQuoted() == schema)
        return object;
    }
    return nullptr;
  }
  // "name type[(size)|(precision,scale)][ key][ null]" per field.
  static QString Fields(TvxMetadataObject* object)
  {
    QStringList fields;
    for (int i = 0; i < object->Fields()->Count(); ++i) {
      const TvxMetadataField* f = object->Fields()->Items(i);
      QString text = f->NameStrNotQuoted() + u' ' + f->FieldTypeName();
      // A size hides precision and scale: varchar(40) gives "(40)", while numeric(10,2), with no
      // size, gives "(10,2)". A numeric with scale 0 would print without its precision.
      if (f->Size())
        text += QStringLiteral("(%1)").arg(f->Size());
      else if (f->Scale())
        text += QStringLiteral("(%1,%2)").arg(f->Precision()).arg(f->Scale());
      // A column with neither mark is a required one outside the key, such as "customer_id
      // integer".
      fields << text + (f->PrimaryKey() ? QStringLiteral(" key") : QString()) +
                    (f->Nullable() ? QStringLiteral(" null") : QString());
    }
    return fields.join(u'|');
  }
  // Runs on the connection the dialect reads through, so the test must have set it first.
  void Execute(const QString& sql) { connection->CreateDataSet()->PSExecuteStatement(sql, TParams()); }

  QObject owner;
  TvxPGSQLSyntaxProvider* dialect = new TvxPGSQLSyntaxProvider(&owner);
  TvxRDdbExMetadataProvider* provider = new TvxRDdbExMetadataProvider(&owner);
  TvxBaseSQLContext context;
  std::unique_ptr<TvxMetadataContainer> container;
  // Borrowed from the connection object local to the test body, which owns it.
  TSQLConnection* connection = nullptr;
};

TEST_F(PGSQLProviderCatalogue, LoadsFieldsWithTypesKeysAndNullFlags)
{
  VX_CONNECT_OR_SKIP(server, Servers[1]);
  connection = server.get();
  provider->SetConnection(connection);
  connection->Open();
  container->LoadMetadataByFilter(nullptr, nullptr);

  struct Case {
    const char* schema;
    const char* name;
    const char* fields;
  };
  // The whole text is compared, so column order counts too. customer_names is expected with no key
  // and both columns nullable, although id is the key of customers and name is required there.
  const Case cases[] = {
      {"public", "customers", "id integer key|name character varying(40)|note character varying(40) null"},
      // A composite key; the unique (p, q) is none.
      {"public", "parent",
       "x integer key|y integer key|p integer|q integer|label character varying(30) null"},
      {"public", "MixedCase", "ColumnA integer key|columnB character varying(10) null"},
      {"public", "O'Brien", "id integer key|O'Brien character varying(20) null"},
      {"sales", "orders", "id integer key|customer_id integer|amount numeric(10,2) null"},
      {"public", "customer_names", "id integer null|name character varying(40) null"},
  };
  for (const Case& c : cases) {
    TvxMetadataObject* object = Find(c.schema, QString::fromUtf8(c.name));
    // Stops the test here, since the next call needs an object.
    ASSERT_TRUE(object) << c.name;
    dialect->LoadFieldsForObjectFromServer(&context, connection, object);
    EXPECT_EQ(Fields(object).toStdString(), c.fields) << c.name;
  }
}

// Names go in as parameters: a table whose name would end a pasted literal, a schema of
// the same kind, and an object without a schema, read where the search path finds it.
TEST_F(PGSQLProviderCatalogue, NamesAreBoundAndCommentsRead)
{
  VX_CONNECT_OR_SKIP(server, Servers[1]);
  connection = server.get();
  provider->SetConnection(connection);
  connection->Open();
  // The objects below stay uncommitted: the dialect sees them because it reads on this same
  // connection, and the rollback at the end removes them, so nothing is left for other tests.
  Execute(QStringLiteral("begin"));
  Execute(QStringLiteral("create schema \"o'sch\""));
  Execute(QStringLiteral("create table \"o'sch\".\"x' or 'a'='a\" (k bigint primary key, "
                         "v varchar(5) default 'd' not null, flag bit(3))"));
  Execute(QStringLiteral("comment on column \"o'sch\".\"x' or 'a'='a\".v is 'the value'"));
  // A temporary table lives in a schema of the session's own, which the search path covers without
  // naming it.
  Execute(QStringLiteral("create temporary table \"Temp Rows\" (n smallint)"));

  // Added by hand, with no fields yet. Pasted between quotes, this name would read as 'x' or
  // 'a'='a', a condition that is true for any row, and columns of other tables would come back.
  TvxMetadataTable* injected =
      container->AddTable(QStringLiteral("o'sch"), QStringLiteral("x' or 'a'='a"), false, QString());
  ASSERT_TRUE(injected);
  dialect->LoadFieldsForObjectFromServer(&context, connection, injected);
  // k is required through its primary key and v through "not null", so only flag carries the null
  // mark.
  EXPECT_EQ(Fields(injected), "k bigint key|v character varying(5)|flag bit(3) null");
  EXPECT_EQ(injected->Fields()->Items(1)->LongDescription(), "the value");

  // The same name in another schema has no fields.
  TvxMetadataTable* elsewhere =
      container->AddTable(QStringLiteral("public"), QStringLiteral("x' or 'a'='a"), false, QString());
  // Matching by table name alone would give three fields here; none shows that the schema takes
  // part in the lookup.
  dialect->LoadFieldsForObjectFromServer(&context, connection, elsewhere);
  EXPECT_EQ(elsewhere->Fields()->Count(), 0);

  TvxMetadataTable* bare = container->AddTable(QString(), QStringLiteral("Temp Rows"), false, QString());
  dialect->LoadFieldsForObjectFromServer(&context, connection, bare);
  EXPECT_EQ(Fields(bare), "n smallint null");
  Execute(QStringLiteral("rollback"));
}

} // namespace
