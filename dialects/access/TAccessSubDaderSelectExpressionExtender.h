#pragma once

// The extender of a JET SELECT block: TOP n [PERCENT] and the INTO target, written in
// the dialect's clause order (the shared TOP/INTO extender).

#include "core/ast/TSQLTopIntoExtender.h"

namespace vx {

class TAccessSubDaderSelectExpressionExtender : public TSQLTopIntoExtender {
  VX_AST_CLASS(TAccessSubDaderSelectExpressionExtender, TSQLTopIntoExtender)
public:
  explicit TAccessSubDaderSelectExpressionExtender(TvxBaseSQLContext* context) : TSQLTopIntoExtender(context)
  {
  }
};

} // namespace vx
