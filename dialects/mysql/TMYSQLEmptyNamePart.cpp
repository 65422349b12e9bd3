/*
 * Holds only the class macro's implementation for the empty name part.
 */
#include "dialects/mysql/TMYSQLEmptyNamePart.h"

namespace vx {

VX_AST_CLASS_IMPL(TMYSQLEmptyNamePart)

} // namespace vx
