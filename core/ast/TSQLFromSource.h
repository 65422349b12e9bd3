#pragma once

#include "core/ast/TastNode.h"

namespace vx {

// Base of the sources of a FROM clause (tables, derived tables, functions, joined
// groups).
class TSQLFromSource : public TastNode {
  VX_AST_CLASS(TSQLFromSource, TastNode)
public:
  explicit TSQLFromSource(TvxBaseSQLContext* context) : TastNode(context) {}
};

} // namespace vx
