/*
 * Holds the definitions that the extender's VX_AST_CLASS declaration calls for.
 */
#include "dialects/advantage/TAdvantageSubDaderSelectExpressionExtender.h"

namespace vx {

VX_AST_CLASS_IMPL(TAdvantageSubDaderSelectExpressionExtender)

} // namespace vx
