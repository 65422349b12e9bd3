/*
 * Writes the FIRST/SKIP clause held by a SELECT's extender ahead of the select mode, and nothing,
 * not even the space, when there is none.
 */
#include "dialects/firebird/TFirebirdSQLSubDaderSelectExpressionExtender.h"

#include "core/builder/TSQLVavezar.h"

namespace vx {

VX_AST_CLASS_IMPL(TFirebirdSQLSubDaderSelectExpressionExtender)

void TFirebirdSQLSubDaderSelectExpressionExtender::BuildBeforeSelectMode(TSQLVavezar* vavezar,
                                                                         TSQLVavezarSelectFormat* format)
{
  if (!FFirstSkip)
    return;
  vavezar->Space(3);
  FFirstSkip->BuildSQL(vavezar, format);
}

} // namespace vx
