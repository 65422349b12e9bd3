/*
 * Writes the named windows of a SELECT: the clause passes its items to the shared list writer, and
 * an item writes its name, the keyword and the bracketed definition. The clause's BuildSQLDirect
 * leaves out the keyword, which has its own step.
 */
#include "core/ast/TSQLWindowClause.h"

#include "core/ast/TSQLOrderByClause.h"
#include "core/builder/TSQLVavezar.h"

namespace vx {

VX_AST_CLASS_IMPL(TSQLWindowItem)
VX_AST_CLASS_IMPL(TSQLWindowClause)

void TSQLWindowItem::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (FWindowName)
    FWindowName->BuildSQL(vavezar, format);
  vavezar->Space(3);
  vavezar->WriteKeyword(u"As");
  vavezar->Space(3);
  // The brackets do not depend on the definition: an item without one still gets an empty pair.
  vavezar->WriteSymbol(u"(");
  if (FWindowDefinition)
    FWindowDefinition->BuildSQL(vavezar, format);
  vavezar->WriteSymbol(u")");
}

void TSQLWindowClause::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildWindowList(vavezar, format, nullptr);
}

void TSQLWindowClause::BuildWindowKeyword(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  vavezar->WriteKeyword(u"Window");
}

void TSQLWindowClause::BuildWindowList(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format,
                                       const TSQLVavezarItemsListFormat* listFormat)
{
  BuildFormattedList(this, vavezar, format, listFormat);
}

} // namespace vx
