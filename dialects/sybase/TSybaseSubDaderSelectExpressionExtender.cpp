/*
 * Writes a Sybase SELECT block clause by clause, with the row limit held in the extender between
 * the select mode and the item list. The other parts come from the block's own builders, called in
 * SQL order.
 */
#include "dialects/sybase/TSybaseSubDaderSelectExpressionExtender.h"

#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastNodeCast.h"
#include "core/builder/TSQLVavezar.h"
#include "core/builder/TSQLVavezarSelectFormat.h"

namespace vx {

VX_AST_CLASS_IMPL(TSybaseSubDaderSelectExpressionExtender)

TSybaseSubDaderSelectExpressionExtender* SybaseSelectExtender(const TastNode* select)
{
  // A cast of a null extender gives null, so one test covers both a missing and a foreign
  // extender.
  return select ? dynamic_cast<TSybaseSubDaderSelectExpressionExtender*>(select->Extender()) : nullptr;
}

void TSybaseSubDaderSelectExpressionExtender::BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar,
                                                              TSQLVavezarSelectFormat* format)
{
  auto* select = NodeAs<TSQLSubDaderSelectExpression>(node);
  // The indent and line-break settings below are read from the format, so a null format takes the
  // base path too.
  if (!select || !format) {
    TastExtender::BuildSQLForNode(node, vavezar, format);
    return;
  }
  vavezar->WriteKeyword(u"Select");
  // This indent covers the mode, the limit and the items; it ends before FROM, which starts at the
  // outer level.
  vavezar->AddIndent(format->IndentInPart());
  select->BuildSelectMode(vavezar, format);
  if (TopPart()) {
    vavezar->Space(3);
    TopPart()->BuildSQL(vavezar, format);
  }
  if (format->NewLineAfterPartKeywords())
    vavezar->NewLine();
  select->BuildSelectListItems(vavezar, format);
  vavezar->EndIndent();
  select->BuildFromClause(vavezar, format);
  select->BuildWhereClause(vavezar, format);
  select->BuildGroupByClause(vavezar, format);
  select->BuildHavingClause(vavezar, format);
  select->BuildOrderByClause(vavezar, format);
}

} // namespace vx
