#pragma once

// The extender of a JET SELECT block: TOP n [PERCENT] after the mode and the INTO
// target after the select list, as the shared TOP extender writes them.

#include "core/ast/TSQLSelectTopExtender.h"

namespace vx {

class TAccessSubDaderSelectExpressionExtender : public TSQLSelectTopExtender {
  VX_AST_CLASS(TAccessSubDaderSelectExpressionExtender, TSQLSelectTopExtender)
public:
  explicit TAccessSubDaderSelectExpressionExtender(TvxBaseSQLContext* context)
      : TSQLSelectTopExtender(context)
  {
  }
};

} // namespace vx
