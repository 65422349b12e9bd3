#include "dialects/access/TAccessSubDaderSelectExpressionExtender.h"

namespace vx {

VX_AST_CLASS_IMPL(TAccessSubDaderSelectExpressionExtender)

} // namespace vx
