#include "core/ast/TSQLSelectItem.h"

namespace vx {

VX_AST_CLASS_IMPL(TSQLSelectItem)

} // namespace vx
