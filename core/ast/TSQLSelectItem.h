#pragma once

#include "core/ast/TastNode.h"

namespace vx {

// Base of the items of a select list.
class TSQLSelectItem : public TastNode {
  VX_AST_CLASS(TSQLSelectItem, TastNode)
public:
  explicit TSQLSelectItem(TvxBaseSQLContext* context) : TastNode(context) {}
};

} // namespace vx
