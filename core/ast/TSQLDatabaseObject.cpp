#include "core/ast/TSQLDatabaseObject.h"

namespace vx {

VX_AST_CLASS_IMPL(TSQLDatabaseObject)

TSQLDatabaseObject::~TSQLDatabaseObject()
{
  FDatasource = nullptr;
}

void TSQLDatabaseObject::Assign(const TPersistent* source)
{
  TSQLQualifiedName::Assign(source);
  if (auto* other = dynamic_cast<const TSQLDatabaseObject*>(source))
    FDatasource = other->FDatasource;
}

} // namespace vx
