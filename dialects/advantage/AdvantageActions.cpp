/*
 * Builds the Advantage row limit while a SELECT is parsed: the percent flag picks the node class,
 * then count and start move into the node.
 */
#include "dialects/advantage/AdvantageActions.h"

#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TSQLSelectTopExtender.h"

namespace vx::advantage_actions {

void SetTop(const TvxBaseParser& parser, TSQLSubDaderSelectExpression& select, actions::UExpr count,
            actions::UExpr start, bool percent)
{
  TSQLSelectTopExtender* x = TSQLSelectTopExtender::Of(select);
  if (!x)
    return;
  std::unique_ptr<TSQLSubDaderTopRows> top;
  if (percent)
    top = actions::Make<TSQLSubDaderTopPercent>(parser);
  else
    top = actions::Make<TSQLSubDaderTopRows>(parser);
  top->SetRowCount(std::move(count));
  // A null start stands for a TOP without START AT.
  top->SetStartAt(std::move(start));
  x->SetTop(std::move(top));
}

} // namespace vx::advantage_actions
