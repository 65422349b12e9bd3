#pragma once

#include "core/ast/TSQLFromSource.h"

namespace vx {

// @@name(arguments) as a datasource: written back with its '@@', which names another
// function than the bare name does.
class TSybaseFromBuiltInFunction : public TSQLFromBuiltInFunction {
  VX_AST_CLASS(TSybaseFromBuiltInFunction, TSQLFromBuiltInFunction)
public:
  using TSQLFromBuiltInFunction::TSQLFromBuiltInFunction;
  void BuildExpression(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
};

} // namespace vx
