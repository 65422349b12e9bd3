/*
 * Writes SELECT nodes together with the Oracle clauses their extenders hold. Most of the work is
 * order: a node's own part builders are called one by one, and the extender's clauses are put
 * between them where Oracle's grammar wants them. Apart from the WITH item, each writer first
 * casts the node to the type it knows and leaves any other node to the general writing. An absent
 * clause adds neither text nor separator.
 */
#include "dialects/oracle/ToraExtenders.h"

#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastNodeCast.h"
#include "core/base/VxScopeGuard.h"
#include "core/builder/TSQLVavezar.h"
#include "core/builder/TSQLVavezarSelectFormat.h"

namespace vx {

VX_AST_CLASS_IMPL(ToraSQLSelectStatementExtender)
VX_AST_CLASS_IMPL(ToraSQLSubDaderExtender)
VX_AST_CLASS_IMPL(ToraSQLFromSourceExtender)
VX_AST_CLASS_IMPL(ToraSQLFromDaderExtender)
VX_AST_CLASS_IMPL(ToraWithClauseItemExtender)

namespace {

// Puts a clause on the level of WHERE or GROUP BY: the format decides between a new line and a
// space. The separator is written here, so the clause itself must start with its first word.
void MainPart(TastNode* clause, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (!clause)
    return;
  vavezar->NewLineOrSpace(format->MainPartsFromNewLine(), 1);
  clause->BuildSQL(vavezar, format);
}

// Like MainPart, but the clause stays on the line of what it follows, whatever the format says.
void SpacedPart(TastNode* clause, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (!clause)
    return;
  vavezar->Space(3);
  clause->BuildSQL(vavezar, format);
}

} // namespace

void ToraSQLSelectStatementExtender::BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar,
                                                     TSQLVavezarSelectFormat* format)
{
  auto* statement = NodeAs<TSQLSelectStatement>(node);
  if (!statement) {
    TastExtender::BuildSQLForNode(node, vavezar, format);
    return;
  }
  vavezar->AddIndent(format->IndentGlobal());
  // The indent is taken back in the second function, so that a builder that throws does not leave
  // the later output indented.
  TryFinally(
      [&] {
        statement->BuildWithClause(vavezar, format);
        statement->BuildSelects(vavezar, format);
        statement->BuildOrderByClause(vavezar, format);
        statement->BuildResultOffsetClause(vavezar, format);
        statement->BuildFetchFirstClause(vavezar, format);
        MainPart(FForUpdateClause.get(), vavezar, format);
        MainPart(FRestrictionClause.get(), vavezar, format);
      },
      [&] { vavezar->EndIndent(); });
}

void ToraSQLSubDaderExtender::BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar,
                                              TSQLVavezarSelectFormat* format)
{
  auto* select = NodeAs<TSQLSubDaderSelectExpression>(node);
  if (!select) {
    TastExtender::BuildSQLForNode(node, vavezar, format);
    return;
  }
  select->BuildSelectList(vavezar, format);
  select->BuildFromClause(vavezar, format);
  select->BuildWhereClause(vavezar, format);
  // CONNECT BY belongs between WHERE and GROUP BY, and MODEL between HAVING and ORDER BY; moving
  // either call gives SQL that Oracle does not parse.
  MainPart(FHierarchicalClause.get(), vavezar, format);
  select->BuildGroupByClause(vavezar, format);
  select->BuildHavingClause(vavezar, format);
  MainPart(FModelClause.get(), vavezar, format);
  select->BuildOrderByClause(vavezar, format);
}

void ToraSQLFromSourceExtender::BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar,
                                                TSQLVavezarSelectFormat* format)
{
  auto* source = NodeAs<TSQLFromSource>(node);
  // Groups and the FROM clause write their members and joins themselves.
  if (!source || NodeAs<TSQLFromGroup>(node)) {
    node->BuildSQLDirect(vavezar, format);
    return;
  }
  // The alias splits the clauses: with all of them set, the result reads like emp Partition(p1)
  // Sample (10) e, followed by the partition list.
  source->BuildExpression(vavezar, format);
  SpacedPart(FPartitionClause.get(), vavezar, format);
  SpacedPart(FSampleClause.get(), vavezar, format);
  source->BuildAlias(vavezar, format);
  SpacedPart(FDaderPartitionClause.get(), vavezar, format);
}

void ToraSQLFromDaderExtender::BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar,
                                               TSQLVavezarSelectFormat* format)
{
  auto* dader = NodeAs<TSQLFromDader>(node);
  if (!dader) {
    node->BuildSQLDirect(vavezar, format);
    return;
  }
  // Without a restriction the derived table writes its own brackets. With one, the brackets have
  // to be written here, because the restriction stands before the closing one: (Select ... With
  // Read Only) q.
  if (!FRestrictionClause) {
    dader->BuildExpression(vavezar, format);
  } else {
    // The statement and the restriction use the sub-query's format, while the alias after the
    // bracket goes back to the caller's.
    TSQLVavezarSelectFormat* subFormat = vavezar->FromSubDaderFormat();
    vavezar->AddIndent(subFormat->IndentGlobal());
    TryFinally(
        [&] {
          vavezar->WriteSymbol(u"(");
          BuildOptional(dader->Statement(), vavezar, subFormat);
          SpacedPart(FRestrictionClause.get(), vavezar, subFormat);
          vavezar->WriteSymbol(u")");
        },
        [&] { vavezar->EndIndent(); });
  }
  dader->BuildAlias(vavezar, format);
}

void ToraWithClauseItemExtender::BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar,
                                                 TSQLVavezarSelectFormat* format)
{
  // The item is written whole first, since SEARCH and CYCLE follow its closing bracket, in this
  // order.
  node->BuildSQLDirect(vavezar, format);
  MainPart(FSearchClause.get(), vavezar, format);
  MainPart(FCycleClause.get(), vavezar, format);
}

} // namespace vx
