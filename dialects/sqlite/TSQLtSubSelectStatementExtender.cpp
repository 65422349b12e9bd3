/*
 * Writes statements and sort items whose SQLite clauses are held in extenders. An extender gets
 * the node it serves, calls that node's own clause builders in SQL order and puts its own clause
 * between or after them. The top-statement version only wraps an indent around the sub-select
 * version.
 */
#include "dialects/sqlite/TSQLtSubSelectStatementExtender.h"

#include "core/ast/TSQLOrderByClause.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastNodeCast.h"
#include "core/base/VxException.h"
#include "core/base/VxScopeGuard.h"
#include "core/builder/TSQLVavezar.h"
#include "core/builder/TSQLVavezarSelectFormat.h"

namespace vx {

VX_AST_CLASS_IMPL(TSQLtSubSelectStatementExtender)
VX_AST_CLASS_IMPL(TSQLtSelectStatementExtender)
VX_AST_CLASS_IMPL(TSQLOrderByItemExtender)

void TSQLtSubSelectStatementExtender::BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar,
                                                      TSQLVavezarSelectFormat* format)
{
  auto* statement = NodeAs<TSQLSubSelectStatement>(node);
  // On this path the limit held here is not written.
  if (!statement) {
    TastExtender::BuildSQLForNode(node, vavezar, format);
    return;
  }
  statement->BuildWithClause(vavezar, format);
  statement->BuildSelects(vavezar, format);
  statement->BuildOrderByClause(vavezar, format);
  statement->BuildResultOffsetClause(vavezar, format);
  statement->BuildFetchFirstClause(vavezar, format);
  // The limit node begins with its own new line or space.
  BuildOptional(FLimit.get(), vavezar, format);
}

void TSQLtSelectStatementExtender::BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar,
                                                   TSQLVavezarSelectFormat* format)
{
  // A null format counts as indent 0. EndIndent is in the finally part, so the indent is undone
  // even when building throws.
  vavezar->AddIndent(format ? format->IndentGlobal() : 0);
  TryFinally([&] { TSQLtSubSelectStatementExtender::BuildSQLForNode(node, vavezar, format); },
             [&] { vavezar->EndIndent(); });
}

void TSQLOrderByItemExtender::BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar,
                                              TSQLVavezarSelectFormat* format)
{
  auto* item = NodeAs<TSQLOrderByItem>(node);
  if (!item)
    throw EConvertError(QStringLiteral("Invalid class typecast"));
  BuildOptional(item->Expression(), vavezar, format);
  // SQLite wants the collation ahead of the direction: name COLLATE NOCASE DESC.
  if (FCollate) {
    vavezar->Space(3);
    FCollate->BuildSQL(vavezar, format);
  }
  item->BuildSortOrder(vavezar, format);
}

} // namespace vx
