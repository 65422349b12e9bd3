#pragma once

// The extender of an Advantage SELECT block: TOP n [PERCENT | START AT m] and the INTO
// target, written in the dialect's clause order (the shared TOP extender).

#include "core/ast/TSQLSelectTopExtender.h"

namespace vx {

class TAdvantageSubDaderSelectExpressionExtender : public TSQLSelectTopExtender {
  VX_AST_CLASS(TAdvantageSubDaderSelectExpressionExtender, TSQLSelectTopExtender)
public:
  explicit TAdvantageSubDaderSelectExpressionExtender(TvxBaseSQLContext* context)
      : TSQLSelectTopExtender(context)
  {
  }
};

} // namespace vx
