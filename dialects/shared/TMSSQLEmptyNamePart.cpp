/*
 * Supplies the macro-generated implementation of a name part that writes nothing.
 */
#include "dialects/shared/TMSSQLEmptyNamePart.h"

namespace vx {

VX_AST_CLASS_IMPL(TMSSQLEmptyNamePart)

} // namespace vx
