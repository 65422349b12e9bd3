#include "MetadataTestSupport.h"

#include "core/ast/TvxStats.h"
#include "core/base/VxException.h"
#include "metadata/TvxMetadataParameter.h"

using namespace vx;
using namespace vx::testing_metadata;

namespace {

using ObjectNames = MetadataTest;

TEST_F(ObjectNames, FullAndSchemedNames)
{
  TvxMetadataTable* t = container->AddTable(QStringLiteral("db1.dbo.T"));
  EXPECT_EQ(Text(t->FullName()), "db1.dbo.T");
  EXPECT_EQ(Text(t->SchemedName()), "dbo.T");
  t->SetSchemaStr(QString());
  EXPECT_EQ(Text(t->FullName()), "db1.T") << "caches follow every name change";
  EXPECT_EQ(t->FullName()->GetCount(), 2);
}

} // namespace
