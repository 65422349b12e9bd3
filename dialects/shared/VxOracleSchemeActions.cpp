#include "dialects/shared/VxOracleSchemeActions.h"

#include "core/ast/TSQLExpressionOperators.h"
#include "core/context/TvxBaseSQLContext.h"

namespace vx::ora {

using actions::Make;
using actions::UExpr;

UExpr Binary(const TvxBaseParser& parser, UExpr left, std::unique_ptr<TSQLOperator> op, UExpr right)
{
  auto b = Make<TSQLExpressionOperatorBinary>(parser, std::move(left), std::move(op));
  b->SetRightOperand(std::move(right));
  return b;
}

UExpr Call(TvxBaseParser& parser, std::unique_ptr<TSQLQualifiedName> name, bool star, bool distinct,
           std::unique_ptr<TSQLExpressionsList> arguments)
{
  TvxBaseSQLContext* context = parser.SQLContext();
  if (!star && context &&
      (context->IsNameOfPrefixedAggregate(name.get()) || context->IsNameOfAggregate(name.get()) ||
       context->IsNameOfCustomAggregate(name.get())))
    context->AggregateNormalize(name.get());
  return actions::Function(parser, std::move(name), star, distinct, std::move(arguments));
}

} // namespace vx::ora
