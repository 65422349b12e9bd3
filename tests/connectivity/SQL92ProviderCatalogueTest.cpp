// The SQL-92 and SQL:2003 dialects reading the catalogue through the INFORMATION_SCHEMA
// views of the servers that have them: objects, fields with their primary keys, and
// foreign keys with every column paired with its own partner.
#include "DbServers.h"

#include "connectivity/dbexpress/TvxRDdbExMetadataProvider.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/context/TvxBaseSQLContext.h"
#include "dialects/sql2003/TvxSQL2003SyntaxProvider.h"
#include "dialects/sql92/TvxSQL92SyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"
#include "metadata/TvxMetadataRelation.h"

using namespace vx;
using namespace vx::testdb;

namespace {

// A server, and whether the SQL:2003 dialect reads it (else SQL-92).
using Param = std::tuple<TServer, bool>;

class SQL92ProviderCatalogue : public testing::TestWithParam<Param> {
protected:
  void SetUp() override
  {
    if (std::get<1>(GetParam()))
      dialect = new TvxSQL2003SyntaxProvider(&owner);
    else
      dialect = new TvxSQL92SyntaxProvider(&owner);
    dialect->SetUseInformationSchema(true);
    context.SetSyntaxProvider(dialect);
    context.SetMetadataProvider(provider);
    container = std::make_unique<TvxMetadataContainer>(&context);
    context.SetMetadataContainer(container.get());
  }
  void TearDown() override
  {
    context.SetMetadataContainer(nullptr);
    container.reset();
    context.SetMetadataProvider(nullptr);
    context.SetSyntaxProvider(nullptr);
  }

  TvxMetadataObject* Find(const QString& schema, const QString& name) const
  {
    for (int i = 0; i < container->Count(); ++i) {
      TvxMetadataObject* object = container->Items(i);
      if (object->NameStrNotQuoted() == name && object->SchemaStrNotQuoted() == schema)
        return object;
    }
    return nullptr;
  }
  // "name type" per field, with " key" for the primary key's columns and " null" for nullable ones.
  static QString Fields(TvxMetadataObject* object)
  {
    object->LoadFieldsOnDemand(nullptr);
    QStringList fields;
    for (int i = 0; i < object->Fields()->Count(); ++i) {
      const TvxMetadataField* f = object->Fields()->Items(i);
      fields << f->NameStrNotQuoted() + u' ' + f->FieldTypeName().toLower() +
                    (f->PrimaryKey() ? QStringLiteral(" key") : QString()) +
                    (f->Nullable() ? QStringLiteral(" null") : QString());
    }
    return fields.join(u'|');
  }
  static QString Names(const TvxMetadataQualifiedNamesList* names)
  {
    QStringList parts;
    for (int i = 0; i < names->Count(); ++i)
      parts << names->Items(i)->GetQualifiedNameWithoutQuotes();
    return parts.join(u',');
  }
  // "parent(k1,k2)<-child(c1,c2)" for the relations of one table, sorted.
  static QStringList Relations(TvxMetadataObject* key)
  {
    QStringList result;
    for (TvxMetadataRelation* relation : key->MetadataContainer()->GetRelations()) {
      TvxMetadataBase* owner = relation->ParentMetadata();
      while (owner && !dynamic_cast<TvxMetadataObject*>(owner))
        owner = owner->ParentMetadata();
      if (owner == key)
        result << key->NameStrNotQuoted() + u'(' + Names(relation->KeyFields()) + QStringLiteral(")<-") +
                      relation->ChildNameStrNotQuoted() + u'(' + Names(relation->ChildFields()) + u')';
    }
    result.sort();
    return result;
  }

  QObject owner;
  TvxSQL92SyntaxProvider* dialect = nullptr;
  TvxRDdbExMetadataProvider* provider = new TvxRDdbExMetadataProvider(&owner);
  TvxBaseSQLContext context;
  std::unique_ptr<TvxMetadataContainer> container;
};

TEST_P(SQL92ProviderCatalogue, LoadsObjectsFieldsKeysAndRelations)
{
  VX_CONNECT_OR_SKIP(connection, std::get<0>(GetParam()));
  provider->SetConnection(connection.get());
  connection->Open();
  const bool postgres = std::get<0>(GetParam()).Driver == QStringLiteral("QPSQL");
  // PostgreSQL names its catalogue after the database; MariaDB has one, "def", with a
  // schema per database.
  const QString schema = postgres ? "public" : "vxtest";
  EXPECT_EQ(dialect->GetDefaultDatabaseName(&context, connection.get())->GetQualifiedNameWithoutQuotes(),
            postgres ? "vxtest" : "def");

  container->LoadMetadataByFilter(nullptr, nullptr);
  EXPECT_TRUE(dynamic_cast<TvxMetadataTable*>(Find(schema, "customers")));
  EXPECT_TRUE(dynamic_cast<TvxMetadataView*>(Find(schema, "customer_names")));
  TvxMetadataObject* parent = Find(schema, "parent");
  TvxMetadataObject* child = Find(schema, "child");
  ASSERT_TRUE(parent && child);

  // The unique key (p, q) is no primary key; a quote in a table name is bound, not pasted.
  const QString integer = postgres ? "integer" : "int";
  const QString varchar = postgres ? "character varying" : "varchar";
  EXPECT_EQ(Fields(parent), QStringList({"x " + integer + " key", "y " + integer + " key", "p " + integer,
                                         "q " + integer, "label " + varchar + " null"})
                                .join(u'|'));
  EXPECT_EQ(Fields(Find(schema, "O'Brien")),
            QStringList({"id " + integer + " key", "O'Brien " + varchar + " null"}).join(u'|'));

  // fk (b, a) -> parent (x, y) pairs b with x, though a comes first in the table and in
  // name order.
  EXPECT_EQ(Relations(parent), QStringList({"parent(p,q)<-child(c,d)", "parent(x,y)<-child(b,a)"}));
}

INSTANTIATE_TEST_SUITE_P(Servers, SQL92ProviderCatalogue,
                         testing::Combine(testing::Values(Servers[1], Servers[2]), testing::Bool()),
                         [](const testing::TestParamInfo<Param>& info) {
                           return std::string(std::get<0>(info.param).Name) +
                                  (std::get<1>(info.param) ? "_SQL2003" : "_SQL92");
                         });

} // namespace
