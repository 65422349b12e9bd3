/*
 * Builds function-call nodes for the parser, first respelling the names of aggregates in place.
 */
#include "dialects/shared/VxListedAggregateCall.h"

#include "core/context/TvxBaseSQLContext.h"

namespace vx::listed_aggregates {

actions::UExpr Call(TvxBaseParser& parser, std::unique_ptr<TSQLQualifiedName> name, bool star, bool distinct,
                    std::unique_ptr<TSQLExpressionsList> arguments)
{
  TvxBaseSQLContext* context = parser.SQLContext();
  // Any of the three lookups is enough. Normalizing has to come before the name is moved into the
  // shared helper; without a context the name stays as written.
  if (!star && context &&
      (context->IsNameOfPrefixedAggregate(name.get()) || context->IsNameOfAggregate(name.get()) ||
       context->IsNameOfCustomAggregate(name.get())))
    context->AggregateNormalize(name.get());
  return actions::Function(parser, std::move(name), star, distinct, std::move(arguments));
}

} // namespace vx::listed_aggregates
