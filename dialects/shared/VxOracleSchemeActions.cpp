/*
 * Builds a binary operator node: left operand and operator through the constructor, right operand
 * set afterwards.
 */
#include "dialects/shared/VxOracleSchemeActions.h"

#include "core/ast/TSQLExpressionOperators.h"

namespace vx::ora {

using actions::Make;
using actions::UExpr;

UExpr Binary(const TvxBaseParser& parser, UExpr left, std::unique_ptr<TSQLOperator> op, UExpr right)
{
  auto b = Make<TSQLExpressionOperatorBinary>(parser, std::move(left), std::move(op));
  b->SetRightOperand(std::move(right));
  return b;
}

} // namespace vx::ora
