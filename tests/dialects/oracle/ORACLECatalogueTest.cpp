// The Oracle provider's own catalogue statement (the columns of an object) on a
// scripted connection: the exact text, its bound names and the fields it gives.
#include "VxTestSupport.h"

#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "dialects/oracle/TvxOracleSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/db/TScriptedConnection.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

TEST(ORACLECatalogue, FieldsOfAnObjectBindItsNameAndSchema)
{
  // Parent of the connection and the metadata provider, which it deletes. Being declared first, it
  // is destroyed last.
  QObject owner;
  auto script = std::make_shared<TSqlScript>();
  auto* connection = new TScriptedConnection(script, &owner);
  auto* metadata = new TvxBaseMetadataProvider(&owner);
  metadata->SetConnection(connection);
  TvxOracleSyntaxProvider oracle;
  oracle.SetDetectServerVersion(false);
  TvxBaseSQLContext context;
  context.SetSyntaxProvider(&oracle);
  context.SetMetadataProvider(metadata);
  auto container = std::make_unique<TvxMetadataContainer>(&context);
  context.SetMetadataContainer(container.get());

  // The first line names the columns, with a type after the colon where it is given; each further
  // line is a row. CHAR_LENGTH 40 becomes the size of NAME, and PK is 1 for the key column and
  // NULL for the other.
  const QString rows = QStringLiteral("COLUMN_NAME | DATA_TYPE | CHAR_LENGTH:Integer | "
                                      "DATA_PRECISION:Integer | DATA_SCALE:Integer | NULLABLE | "
                                      "DATA_DEFAULT | PK:Integer | COMMENTS\n"
                                      "ID | NUMBER | 0 | 10 | 0 | N | NULL | 1 | Key\n"
                                      "NAME | VARCHAR2 | 40 | NULL | NULL | Y | 'x' | NULL | NULL");
  // An object without schema is looked up under PUBLIC.
  for (const auto& [name, schema] : {std::pair{"HR.EMPLOYEES", "HR"}, std::pair{"DEPTS", "PUBLIC"}}) {
    TvxMetadataObject* object = container->AddTable(QString::fromLatin1(name));
    // The expectation has to be queued before the load that uses it. The object name is bound
    // without its schema: section() with -1 takes the last part, so HR.EMPLOYEES gives EMPLOYEES,
    // and DEPTS stays whole.
    script->Expect(TvxOracleSyntaxProvider::FieldsSQL)
        .WithParams({TParam("ObjectName", TFieldType::ftWideString, TParamType::ptInput,
                            QString::fromLatin1(name).section(u'.', -1)),
                     TParam("ObjectSchema", TFieldType::ftWideString, TParamType::ptInput,
                            QString::fromLatin1(schema))})
        .Returns(rows);
    oracle.LoadFieldsForObjectFromServer(&context, connection, object);
    // Both items are read next, so a wrong count has to end the test here.
    ASSERT_EQ(object->Fields()->Count(), 2) << name;
    const TvxMetadataField* id = object->Fields()->Items(0);
    const TvxMetadataField* text = object->Fields()->Items(1);
    EXPECT_TRUE(id->PrimaryKey());
    EXPECT_FALSE(id->Nullable());
    EXPECT_FALSE(text->PrimaryKey());
    EXPECT_TRUE(text->Nullable());
    EXPECT_EQ(text->Size(), 40);
    EXPECT_EQ(text->FieldTypeName(), QStringLiteral("VARCHAR2"));
  }
  // Two separate checks: no statement departed from the script, and no expected statement was left
  // unexecuted.
  EXPECT_EQ(script->Failure(), QString());
  EXPECT_EQ(script->Remaining(), 0);
  // The context was given a bare pointer to the container, so it is cleared before the container
  // is freed.
  context.SetMetadataContainer(nullptr);
  container.reset();
  context.SetMetadataProvider(nullptr);
  context.SetSyntaxProvider(nullptr);
}

} // namespace
