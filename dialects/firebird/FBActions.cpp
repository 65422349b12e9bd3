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
  const QStringView text = parser.CurrentToken()->TextView();
  const QString prefix = actions::Shared(parser, text.left(1));
  const QStringView rest = text.mid(1);
  std::unique_ptr<TastTokenIdentifier> name;
  if (rest.startsWith(QLatin1Char('"')))
    name = actions::Make<TastTokenIdentifier>(parser, actions::Unquoted(parser, rest, u"\"", u"\""), true);
  else if (!rest.isEmpty())
    // Any run of name characters, digits first included, is written back as it came.
    name = actions::Make<TastTokenIdentifier>(parser, actions::Shared(parser, rest), false, true);
  return actions::Parameter(parser, prefix, std::move(name), QString());
}

} // namespace vx::fb
