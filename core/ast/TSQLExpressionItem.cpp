#include "core/ast/TSQLExpressionItem.h"

namespace vx {

VX_AST_CLASS_IMPL(TSQLExpressionItem)

void TSQLExpressionItem::Assign(const TPersistent* source)
{
  if (auto* other = dynamic_cast<const TSQLExpressionItem*>(source)) {
    FFieldType = other->FFieldType;
    FFieldTypeName = other->FFieldTypeName;
  }
  TastNode::Assign(source);
}

} // namespace vx
