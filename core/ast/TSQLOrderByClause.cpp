#include "core/ast/TSQLOrderByClause.h"

namespace vx {

VX_AST_CLASS_IMPL(TSQLOrderByClause)

void TSQLOrderByClause::Assign(const TPersistent* source)
{
  TastNodeWithList::Assign(source);
  if (auto* other = dynamic_cast<const TSQLOrderByClause*>(source))
    FSiblings = other->FSiblings;
}

} // namespace vx
