#include "core/ast/TSQLFromSource.h"

namespace vx {

VX_AST_CLASS_IMPL(TSQLFromSource)

} // namespace vx
