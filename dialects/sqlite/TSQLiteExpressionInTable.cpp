/*
 * Writes two SQLite nodes as SQL text: the IN node lets its base class write first and then
 * appends a table, while the collate node puts its keyword before an optional name.
 */
#include "dialects/sqlite/TSQLiteExpressionInTable.h"

#include "core/builder/TSQLVavezar.h"

namespace vx {

VX_AST_CLASS_IMPL(TSQLiteExpressionInTable)
VX_AST_CLASS_IMPL(TSQLiteCollate)

void TSQLiteExpressionInTable::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  TSQLExpressionIn::BuildSQLDirect(vavezar, format);
  // Without a table the base class's output stands alone.
  if (FTableName) {
    vavezar->Space(3);
    FTableName->BuildSQL(vavezar, format);
  }
}

void TSQLiteCollate::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  vavezar->WriteKeyword(u"Collate");
  vavezar->Space(3);
  BuildOptional(FCollationName.get(), vavezar, format);
}

} // namespace vx
