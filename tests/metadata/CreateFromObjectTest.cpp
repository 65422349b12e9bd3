// FROM objects made by the SQL context: from text, from a name, from a metadata object.
#include "MetadataTestSupport.h"

#include "core/ast/TSQLDatabaseObject.h"
#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLSelectItem.h"
#include "core/base/VxException.h"
#include "core/builder/TSQLVavezar.h"

using namespace vx;
using namespace vx::testing_metadata;

namespace {

using CreateSQLFromObject = MetadataTest;

// Renders through the node's own SimpleSQL with a new builder on each call, so no builder state
// passes from one check to the next.
QString Sql(TastNode* node)
{
  TSQLVavezar v;
  return node->SimpleSQL(&v);
}

TEST_F(CreateSQLFromObject, FromTextNameRefersBackAndAliasIsRead)
{
  auto from = context.CreateSQLFromObject(QStringLiteral("dbo.Orders"), QStringLiteral("o"));
  ASSERT_TRUE(from->ObjectName());
  // The name node points back at the FROM object that holds it.
  EXPECT_EQ(from->ObjectName()->Datasource(), from.get());
  ASSERT_TRUE(from->Alias());
  EXPECT_EQ(Sql(from.get()), "dbo.Orders o");

  // A null alias text leaves the FROM object without an alias node, rather than with an empty one.
  auto bare = context.CreateSQLFromObject(QStringLiteral("Orders"), QString());
  EXPECT_FALSE(bare->Alias());
}

TEST_F(CreateSQLFromObject, TextThatIsNoNameRaises)
{
  try {
    context.CreateSQLFromObject(QString(), QString());
    FAIL() << "an empty name must raise";
  } catch (const EVorlexError& e) {
    EXPECT_EQ(e.Message(), "Invalid object name");
  }
}

TEST_F(CreateSQLFromObject, FromNameCopiesAndClonesTheAlias)
{
  auto name = Name(QStringLiteral("sales.dbo.T"));
  auto alias = Id(QStringLiteral("t1"));
  auto from = context.CreateSQLFromObject(name.get(), alias.get());
  // The FROM object holds its own clone, so the caller's alias node stays with the caller and can
  // be used again.
  EXPECT_NE(from->Alias()->Identifier(), alias.get());
  EXPECT_EQ(Sql(from.get()), "sales.dbo.T t1");
  // A name alone binds nothing: the metadata object stays null.
  EXPECT_FALSE(from->GetMetadataObject());
}

TEST_F(CreateSQLFromObject, FromMetadataObjectIsBoundAndFollowsItsRemoval)
{
  TvxMetadataTable* t = container->AddTable(QStringLiteral("db1.dbo.T"));
  auto from = context.CreateSQLFromObject(t, nullptr);
  EXPECT_EQ(Sql(from.get()), "db1.dbo.T");
  EXPECT_EQ(from->GetMetadataObject(), t);
  // Clearing destroys the table, so from here on t may not be dereferenced; only the FROM object's
  // own answer is checked.
  container->Clear();
  EXPECT_FALSE(from->GetMetadataObject()) << "the binding must not dangle";
}

} // namespace
