/*
 * Writes InterBase SELECT statements, placing the dialect's own clauses among those the shared
 * nodes write. The statement extender emits WITH, the selects and ORDER BY, then ROWS and FOR
 * UPDATE; the other extender emits a single SELECT, with the transaction name near its start and
 * PLAN ahead of ORDER BY. Both fall back to the base extender when the node is of another class or
 * there is no format.
 */
#include "dialects/interbase/TIBSQLSelectStatementExtender.h"

#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastNodeCast.h"
#include "core/base/VxScopeGuard.h"
#include "core/builder/TSQLVavezar.h"
#include "core/builder/TSQLVavezarSelectFormat.h"

namespace vx {

VX_AST_CLASS_IMPL(TIBSQLSelectStatementExtender)
VX_AST_CLASS_IMPL(TIBSQLSubDaderSelectExpressionExtender)

namespace {

// A null format is read as "no new line" here and is not dereferenced.
void Break(TSQLVavezar* vavezar, const TSQLVavezarSelectFormat* format)
{
  vavezar->NewLineOrSpace(format && format->MainPartsFromNewLine(), 1);
}

} // namespace

// ---- TIBSQLSelectStatementExtender ----

void TIBSQLSelectStatementExtender::BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar,
                                                    TSQLVavezarSelectFormat* format)
{
  auto* statement = NodeAs<TSQLSubSelectStatement>(node);
  if (!statement || !format) {
    TastExtender::BuildSQLForNode(node, vavezar, format);
    return;
  }
  // Both branches below run this one lambda, so the order of the clauses is fixed in a single
  // place.
  auto parts = [&] {
    statement->BuildWithClause(vavezar, format);
    statement->BuildSelects(vavezar, format);
    statement->BuildOrderByClause(vavezar, format);
    BuildRowsClause(vavezar, format);
    BuildForUpdate(vavezar, format);
  };
  // Only the top statement stands in the format's global indent.
  if (!NodeAs<TSQLSelectStatement>(node)) {
    parts();
    return;
  }
  vavezar->AddIndent(format->IndentGlobal());
  // EndIndent is paired with the AddIndent above even if writing a clause throws.
  TryFinally(parts, [&] { vavezar->EndIndent(); });
}

void TIBSQLSelectStatementExtender::BuildRowsClause(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (!FRowsClause)
    return;
  Break(vavezar, format);
  FRowsClause->BuildSQL(vavezar, format);
}

void TIBSQLSelectStatementExtender::BuildForUpdate(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (!FForUpdate)
    return;
  Break(vavezar, format);
  FForUpdate->BuildSQL(vavezar, format);
}

// ---- TIBSQLSubDaderSelectExpressionExtender ----

void TIBSQLSubDaderSelectExpressionExtender::BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar,
                                                             TSQLVavezarSelectFormat* format)
{
  auto* select = NodeAs<TSQLSubDaderSelectExpression>(node);
  if (!select || !format) {
    TastExtender::BuildSQLForNode(node, vavezar, format);
    return;
  }
  vavezar->WriteKeyword(u"Select");
  // The indent covers everything up to the end of the select list and is closed before FROM, so
  // the later parts stand at the level of Select.
  vavezar->AddIndent(format->IndentInPart());
  if (FTransactionName) {
    vavezar->Space(3);
    vavezar->WriteKeyword(u"Transaction");
    vavezar->Space(3);
    FTransactionName->BuildSQL(vavezar, format);
  }
  BuildBeforeSelectMode(vavezar, format);
  select->BuildSelectMode(vavezar, format);
  if (format->NewLineAfterPartKeywords())
    vavezar->NewLine();
  select->BuildSelectListItems(vavezar, format);
  vavezar->EndIndent();
  select->BuildFromClause(vavezar, format);
  select->BuildWhereClause(vavezar, format);
  select->BuildGroupByClause(vavezar, format);
  select->BuildHavingClause(vavezar, format);
  // InterBase's grammar wants PLAN after HAVING and before ORDER BY, so these calls cannot be
  // reordered.
  BuildPlan(vavezar, format);
  select->BuildOrderByClause(vavezar, format);
}

void TIBSQLSubDaderSelectExpressionExtender::BuildPlan(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // A missing plan writes nothing, not even the break before it.
  if (!FPlan)
    return;
  Break(vavezar, format);
  vavezar->WriteKeyword(u"Plan");
  vavezar->Space(3);
  // The plan node adds its own operator and brackets, so only the word Plan is written here: Plan
  // Join (...).
  FPlan->BuildSQL(vavezar, format);
}

} // namespace vx
