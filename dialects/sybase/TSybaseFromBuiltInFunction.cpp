/*
 * Writes a built-in function source with "@@" ahead of the base class's text, as in
 * @@name(arguments).
 */
#include "dialects/sybase/TSybaseFromBuiltInFunction.h"

#include "core/builder/TSQLVavezar.h"

namespace vx {

VX_AST_CLASS_IMPL(TSybaseFromBuiltInFunction)

void TSybaseFromBuiltInFunction::BuildExpression(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  vavezar->WriteSymbol(u"@@");
  TSQLFromBuiltInFunction::BuildExpression(vavezar, format);
}

} // namespace vx
