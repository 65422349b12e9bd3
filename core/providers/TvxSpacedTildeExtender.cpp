/*
 * Writes an operator node with the text "~" as operator, separator and operand, and sends other
 * nodes to their own direct output.
 */
#include "core/providers/TvxSpacedTildeExtender.h"

#include "core/ast/TSQLExpressionOperators.h"
#include "core/ast/TastNodeCast.h"
#include "core/builder/TSQLVavezar.h"

namespace vx {

VX_AST_CLASS_IMPL(TvxSpacedTildeExtender)

void TvxSpacedTildeExtender::BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar,
                                             TSQLVavezarSelectFormat* format)
{
  auto* prefix = NodeAs<TSQLExpressionOperatorPrefix>(node);
  // A missing operator takes the default path too, so the steps below can dereference both
  // pointers.
  if (!prefix || !prefix->Operator() || prefix->Operator()->Text() != u"~") {
    node->BuildSQLDirect(vavezar, format);
    return;
  }
  vavezar->Space(3);
  prefix->Operator()->BuildSQL(vavezar, format);
  vavezar->Space(3);
  BuildOptional(prefix->Operand(), vavezar, format);
}

} // namespace vx
