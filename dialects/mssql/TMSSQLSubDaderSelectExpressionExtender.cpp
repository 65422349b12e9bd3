/*
 * Writes the SQL Server parts of a SELECT around the text the shared nodes write for themselves.
 * The BuildSQLForNode methods receive the node being extended, run its own building methods and
 * add the extender's clauses before or after them. A child left null or a flag left at its default
 * adds nothing, so such a node comes out in its shared form. The three finder functions give other
 * code typed access to the extender sitting on a node.
 */
#include "dialects/mssql/TMSSQLSubDaderSelectExpressionExtender.h"

#include "core/ast/TSQLGroupByList.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastMeaning.h"
#include "core/ast/TastNodeCast.h"
#include "core/base/VxScopeGuard.h"
#include "core/builder/TSQLVavezar.h"
#include "core/builder/TSQLVavezarSelectFormat.h"

namespace vx {

VX_AST_CLASS_IMPL(TMSSQLExpressionItemExtender)
VX_AST_CLASS_IMPL(TMSSQLSubDaderSelectExpressionExtender)
VX_AST_CLASS_IMPL(TMSSQLGroupByListExtender)
VX_AST_CLASS_IMPL(TMSSQLSubSelectStatementExtender)
VX_AST_CLASS_IMPL(TMSSQLSelectStatementExtender)
VX_AST_CLASS_IMPL(TMSSQLFromSourceExtender)

namespace {

void SpaceKeyword(TSQLVavezar* vavezar, QStringView word)
{
  vavezar->Space(3);
  vavezar->WriteKeyword(word);
}

void BuildClause(TastNode* clause, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (!clause)
    return;
  // A null format is allowed and asks for a space instead of a new line.
  vavezar->NewLineOrSpace(format && format->MainPartsFromNewLine(), 1);
  clause->BuildSQL(vavezar, format);
}

} // namespace

// The cast yields null for an extender of another class as well as for a missing one, so callers
// must test the result.
TMSSQLSubDaderSelectExpressionExtender* MSSQLSelectExtender(const TastNode* select)
{
  return select ? dynamic_cast<TMSSQLSubDaderSelectExpressionExtender*>(select->Extender()) : nullptr;
}

TMSSQLSubSelectStatementExtender* MSSQLStatementExtender(const TastNode* statement)
{
  return statement ? dynamic_cast<TMSSQLSubSelectStatementExtender*>(statement->Extender()) : nullptr;
}

TMSSQLGroupByListExtender* MSSQLGroupByExtender(const TastNode* list)
{
  return list ? dynamic_cast<TMSSQLGroupByListExtender*>(list->Extender()) : nullptr;
}

void TMSSQLExpressionItemExtender::BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar,
                                                   TSQLVavezarSelectFormat* format)
{
  node->BuildSQLDirect(vavezar, format);
  if (Collation()) {
    vavezar->Space(3);
    Collation()->BuildSQL(vavezar, format);
  }
}

void TMSSQLSubDaderSelectExpressionExtender::BuildAfterOrderBy(TSQLSubDaderSelectExpression& select,
                                                               TSQLVavezar* vavezar,
                                                               TSQLVavezarSelectFormat* format)
{
  select.BuildResultOffsetClause(vavezar, format);
  select.BuildFetchFirstClause(vavezar, format);
}

void TMSSQLGroupByListExtender::Assign(const TPersistent* source)
{
  TastExtender::Assign(source);
  // ALL and WITH are plain fields, not child nodes, so they are copied here; a source of another
  // class leaves them unchanged.
  if (const auto* other = dynamic_cast<const TMSSQLGroupByListExtender*>(source)) {
    FAll = other->FAll;
    FWith = other->FWith;
  }
}

void TMSSQLGroupByListExtender::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  // Both change which rows come back, so they belong to the meaning. WITH CUBE is recorded as 1
  // and WITH ROLLUP as 2, the enum's own values.
  meaning.Flag("all", FAll);
  meaning.Value("with", static_cast<int>(FWith));
}

void TMSSQLGroupByListExtender::BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar,
                                                TSQLVavezarSelectFormat* format)
{
  if (FAll) {
    vavezar->WriteKeyword(u"All");
    vavezar->Space(3);
  }
  node->BuildSQLDirect(vavezar, format);
  if (FWith != TMSSQLGroupByWith::gwNone) {
    SpaceKeyword(vavezar, u"With");
    SpaceKeyword(vavezar, FWith == TMSSQLGroupByWith::gwCube ? u"Cube" : u"Rollup");
  }
}

void TMSSQLSubSelectStatementExtender::BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar,
                                                       TSQLVavezarSelectFormat* format)
{
  auto* statement = NodeAs<TSQLSubSelectStatement>(node);
  if (!statement) {
    TastExtender::BuildSQLForNode(node, vavezar, format);
    return;
  }
  // T-SQL fixes this order: the chain, ORDER BY, OFFSET, FETCH, then COMPUTE and FOR, with OPTION
  // last. Moving a call produces text the server rejects.
  statement->BuildWithClause(vavezar, format);
  statement->BuildSelects(vavezar, format);
  statement->BuildOrderByClause(vavezar, format);
  statement->BuildResultOffsetClause(vavezar, format);
  statement->BuildFetchFirstClause(vavezar, format);
  BuildClause(Compute(), vavezar, format);
  BuildClause(ForClause(), vavezar, format);
  BuildClause(OptionClause(), vavezar, format);
}

void TMSSQLSelectStatementExtender::BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar,
                                                    TSQLVavezarSelectFormat* format)
{
  vavezar->AddIndent(format ? format->IndentGlobal() : 0);
  // The indent is closed in the finally part, so an exception during building does not leave later
  // output shifted.
  TryFinally([&] { TMSSQLSubSelectStatementExtender::BuildSQLForNode(node, vavezar, format); },
             [&] { vavezar->EndIndent(); });
}

void TMSSQLFromSourceExtender::BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar,
                                               TSQLVavezarSelectFormat* format)
{
  node->BuildSQLDirect(vavezar, format);
  if (Hints()) {
    vavezar->Space(3);
    Hints()->BuildSQL(vavezar, format);
  }
}

} // namespace vx
