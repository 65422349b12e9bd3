#include "dialects/firebird/FBActions.h"

#include "core/ast/TSQLExpressionFunctions.h"
#include "core/ast/TSQLLimit.h"
#include "core/ast/TSQLSelectStatement.h"
#include "dialects/firebird/TFirebirdSQLSubDaderSelectExpressionExtender.h"

namespace vx::fb {

void SetFirstSkip(TSQLSubDaderSelectExpression& select, std::unique_ptr<TSQLSubDaderFirstSkipClause> clause)
{
  if (auto* x = dynamic_cast<TFirebirdSQLSubDaderSelectExpressionExtender*>(select.Extender()))
    x->SetFirstSkip(std::move(clause));
}

actions::UExpr Parameter(const TvxBaseParser& parser)
{
  // Any run of name characters, digits first included, is a name written back as it came.
  return actions::PrefixedParameter(parser, false, {{u"\"", u"\""}});
}

} // namespace vx::fb
