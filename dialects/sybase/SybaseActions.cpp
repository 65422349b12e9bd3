/*
 * Builds the tree nodes that the Sybase grammar asks for: row limits stored in a SELECT block's
 * extender, truth comparisons and keyword tokens. Both limit functions replace the block's whole
 * top part, so the last call wins.
 */
#include "dialects/sybase/SybaseActions.h"

#include "core/ast/TSQLExpressionItem.h"

namespace vx::sb {

using actions::Make;
using actions::UExpr;

void SetFirst(const TvxBaseParser& parser, TSQLSubDaderSelectExpression& select)
{
  // A clause node with no expressions stands for FIRST.
  if (TSybaseSubDaderSelectExpressionExtender* x = SybaseSelectExtender(&select))
    x->SetTopPart(Make<TSQLSubDaderFirstSkipClause>(parser));
}

void SetTop(const TvxBaseParser& parser, TSQLSubDaderSelectExpression& select, UExpr count, UExpr startAt)
{
  TSybaseSubDaderSelectExpressionExtender* x = SybaseSelectExtender(&select);
  // Without an extender, the two expressions are destroyed with the parameters.
  if (!x)
    return;
  auto top = Make<TSQLSubDaderTopRows>(parser);
  top->SetRowCount(std::move(count));
  top->SetStartAt(std::move(startAt));
  x->SetTopPart(std::move(top));
}

UExpr TruthComparison(const TvxBaseParser& parser, UExpr left, bool value)
{
  // For value false the result is left = False, with the constant held as a keyword.
  auto b = actions::Binary(parser, std::move(left), QStringLiteral("="));
  auto constant = Make<TSQLExpressionConstant>(parser);
  constant->AddKeyword(value ? QStringLiteral("True") : QStringLiteral("False"));
  b->SetRightOperand(std::move(constant));
  return b;
}

std::unique_ptr<TastToken> Keyword(const TvxBaseParser& parser, const char16_t* spelling)
{
  return Make<TastTokenKeyword>(parser, QString::fromUtf16(spelling));
}

} // namespace vx::sb
