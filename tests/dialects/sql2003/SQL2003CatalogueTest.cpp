// The SQL:2003 provider's catalogue on a scripted connection: with
// UseInformationSchema it reads an object's fields with the INFORMATION_SCHEMA
// query the SQL-92 provider sends (its text word for word, names bound); without
// it, it sends nothing.

#include "VxTestSupport.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/context/TvxBaseSQLContext.h"
#include "dialects/sql2003/TvxSQL2003SyntaxProvider.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/catalogue/VxServerCatalogues.h"
#include "metadata/db/TScriptedConnection.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// Wires provider, connection, context and container together before each test, so that a field
// load can run against a script instead of a server.
class SQL2003Catalogue : public ::testing::Test {
protected:
  void SetUp() override
  {
    context.SetSyntaxProvider(dialect);
    provider->SetConnection(connection);
    context.SetMetadataProvider(provider);
    // The container is built on a context that already has its dialect and metadata provider, and
    // is then set on that context. TearDown undoes these steps in reverse order.
    container = std::make_unique<TvxMetadataContainer>(&context);
    context.SetMetadataContainer(container.get());
  }
  void TearDown() override
  {
    // The context lets go of the container before the container is destroyed, so it never holds a
    // dangling pointer to it.
    context.SetMetadataContainer(nullptr);
    container.reset();
    context.SetMetadataProvider(nullptr);
    context.SetSyntaxProvider(nullptr);
  }
  // The two identifiers belong to this method and end with it, while the returned object is used
  // afterwards.
  TvxMetadataObject* Table(const QString& schema, const QString& name)
  {
    auto s = std::make_unique<TastTokenIdentifier>(&context);
    s->SetToken(schema);
    auto n = std::make_unique<TastTokenIdentifier>(&context);
    n->SetToken(name);
    return container->AddTable(s.get(), n.get(), false, nullptr);
  }

  // Declared first and so destroyed last: the objects created with it as their parent outlive the
  // container and the context.
  QObject owner;
  TvxSQL2003SyntaxProvider* dialect = new TvxSQL2003SyntaxProvider(&owner);
  std::shared_ptr<TSqlScript> script = std::make_shared<TSqlScript>();
  TScriptedConnection* connection = new TScriptedConnection(script, &owner);
  TvxBaseMetadataProvider* provider = new TvxBaseMetadataProvider(&owner);
  TvxBaseSQLContext context;
  std::unique_ptr<TvxMetadataContainer> container;
};

TEST_F(SQL2003Catalogue, FieldsComeFromTheInformationSchemaOnlyWhenAsked)
{
  // The quote in the name matters: the expected SQL is built without any table name, so a query
  // with O'Neil spliced into its text would differ from it.
  TvxMetadataObject* table = Table(QStringLiteral("sales"), QStringLiteral("O'Neil"));
  ASSERT_TRUE(table);
  dialect->LoadFieldsForObjectFromServer(&context, connection, table);
  EXPECT_TRUE(script->Sent().isEmpty()) << script->Sent().join(u'\n').toStdString();
  EXPECT_EQ(table->Fields()->Count(), 0);

  dialect->SetUseInformationSchema(true);
  script->Expect(SQL92FieldsSQL(QString(), false))
      .Returns(u"TABLE_CATALOG | TABLE_SCHEMA | TABLE_NAME | COLUMN_NAME | DATA_TYPE | "
               u"CHARACTER_MAXIMUM_LENGTH:Integer | "
               u"NUMERIC_PRECISION:Integer | IS_NULLABLE | COLUMN_DEFAULT | PRIMARY_KEY\n"
               "db | sales | O'Neil | id | integer | NULL | 32 | NO | NULL | id\n"
               "db | sales | O'Neil | name | varchar | 40 | NULL | YES | NULL | NULL\n");
  // The same table had no fields after the first call, so the two counted below come from this
  // one. A filled PRIMARY_KEY column marks id as key; NULL leaves name unmarked.
  dialect->LoadFieldsForObjectFromServer(&context, connection, table);
  EXPECT_EQ(script->Failure(), QString());
  EXPECT_EQ(script->Remaining(), 0);
  ASSERT_EQ(table->Fields()->Count(), 2);
  EXPECT_EQ(table->Fields()->Items(0)->NameStrNotQuoted(), "id");
  EXPECT_TRUE(table->Fields()->Items(0)->PrimaryKey());
  EXPECT_EQ(table->Fields()->Items(1)->NameStrNotQuoted(), "name");
  EXPECT_FALSE(table->Fields()->Items(1)->PrimaryKey());
}

} // namespace
