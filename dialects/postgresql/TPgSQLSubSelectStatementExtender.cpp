/*
 * Writes SELECT statements in PostgreSQL's clause order by calling the shared nodes' own Build
 * methods and adding the clauses the extenders own between them. The statement level writes WITH,
 * the chain of SELECTs, ORDER BY and then the row limits; the single-SELECT level puts INTO
 * between the select list and FROM. Each level first casts the node to the type it serves and
 * hands other nodes to the base extender. The top statement reuses the sub-select path inside an
 * extra indent.
 */
#include "dialects/postgresql/TPgSQLSubSelectStatementExtender.h"

#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastNodeCast.h"
#include "core/base/VxScopeGuard.h"
#include "core/builder/TSQLVavezar.h"
#include "core/builder/TSQLVavezarSelectFormat.h"

namespace vx {

VX_AST_CLASS_IMPL(TPgSQLSubDaderSelectExpressionExtender)
VX_AST_CLASS_IMPL(TPgSQLSubSelectStatementExtender)
VX_AST_CLASS_IMPL(TPgSQLSelectStatementExtender)

namespace {

// The INTO clause on a new line or after a space, as the format lays out main parts.
void BuildPart(TastNode* child, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // Tested before the separator is written, so a SELECT without INTO gets no stray space or empty
  // line.
  if (!child)
    return;
  // The format may be null; the separator is then a space.
  vavezar->NewLineOrSpace(format && format->MainPartsFromNewLine(), 1);
  child->BuildSQL(vavezar, format);
}

} // namespace

void TPgSQLSubDaderSelectExpressionExtender::BuildIntoClause(TSQLVavezar* vavezar,
                                                             TSQLVavezarSelectFormat* format)
{
  BuildPart(FIntoClause.get(), vavezar, format);
}

void TPgSQLSubDaderSelectExpressionExtender::BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar,
                                                             TSQLVavezarSelectFormat* format)
{
  auto* select = NodeAs<TSQLSubDaderSelectExpression>(node);
  if (!select) {
    TastExtender::BuildSQLForNode(node, vavezar, format);
    return;
  }
  // OFFSET ... ROWS and FETCH FIRST are no clauses of a single SELECT in this dialect.
  select->BuildSelectList(vavezar, format);
  // PostgreSQL's usual place for INTO is here, as in select a into t from b, which is why the
  // select list and FROM are written by separate calls.
  BuildIntoClause(vavezar, format);
  select->BuildFromClause(vavezar, format);
  select->BuildWhereClause(vavezar, format);
  select->BuildGroupByClause(vavezar, format);
  select->BuildHavingClause(vavezar, format);
  select->BuildWindowClause(vavezar, format);
  select->BuildOrderByClause(vavezar, format);
}

// TSQLLimit and TSQLOffset begin with their own new line or space.
void TPgSQLSubSelectStatementExtender::BuildLimit(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildOptional(FLimit.get(), vavezar, format);
}

void TPgSQLSubSelectStatementExtender::BuildOffset(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildOptional(FOffset.get(), vavezar, format);
}

void TPgSQLSubSelectStatementExtender::BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar,
                                                       TSQLVavezarSelectFormat* format)
{
  auto* statement = NodeAs<TSQLSubSelectStatement>(node);
  if (!statement) {
    TastExtender::BuildSQLForNode(node, vavezar, format);
    return;
  }
  statement->BuildWithClause(vavezar, format);
  statement->BuildSelects(vavezar, format);
  // This ORDER BY sorts the result of the whole chain, unlike the one written inside a single
  // SELECT.
  statement->BuildOrderByClause(vavezar, format);
  statement->BuildResultOffsetClause(vavezar, format);
  statement->BuildFetchFirstClause(vavezar, format);
  BuildLimit(vavezar, format);
  BuildOffset(vavezar, format);
}

void TPgSQLSelectStatementExtender::BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar,
                                                    TSQLVavezarSelectFormat* format)
{
  // An indent of 0 is still added when there is no format, so the EndIndent below has a matching
  // AddIndent in both cases.
  vavezar->AddIndent(format ? format->IndentGlobal() : 0);
  // The qualified name bypasses virtual dispatch; a plain call would come back into this override
  // without end.
  TryFinally([&] { TPgSQLSubSelectStatementExtender::BuildSQLForNode(node, vavezar, format); },
             [&] { vavezar->EndIndent(); });
}

} // namespace vx
