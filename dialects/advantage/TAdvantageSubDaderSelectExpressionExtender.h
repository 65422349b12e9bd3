#pragma once

// The extender of an Advantage SELECT block: TOP n [PERCENT | START AT m] and the INTO
// target, written in the dialect's clause order (the shared TOP/INTO extender).

#include "core/ast/TSQLTopIntoExtender.h"

namespace vx {

class TAdvantageSubDaderSelectExpressionExtender : public TSQLTopIntoExtender {
  VX_AST_CLASS(TAdvantageSubDaderSelectExpressionExtender, TSQLTopIntoExtender)
public:
  explicit TAdvantageSubDaderSelectExpressionExtender(TvxBaseSQLContext* context)
      : TSQLTopIntoExtender(context)
  {
  }
};

} // namespace vx
