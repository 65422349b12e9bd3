/*
 * Writes a SELECT block with a row limit and a target that the node itself has no slots for.
 * BuildSQLForNode drives the node's clause steps and its own BuildTopClause and BuildIntoClause in
 * text order; each of these two writes nothing when its child is absent.
 */
#include "core/ast/TSQLTopIntoExtender.h"

#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastNodeCast.h"
#include "core/builder/TSQLVavezar.h"
#include "core/builder/TSQLVavezarSelectFormat.h"

namespace vx {

VX_AST_CLASS_IMPL(TSQLTopIntoExtender)

TSQLTopIntoExtender* TSQLTopIntoExtender::Of(TSQLSubDaderSelectExpression& select)
{
  return dynamic_cast<TSQLTopIntoExtender*>(select.Extender());
}

void TSQLTopIntoExtender::BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar,
                                          TSQLVavezarSelectFormat* format)
{
  auto* select = NodeAs<TSQLSubDaderSelectExpression>(node);
  // Past this test format is read freely; without it, or for a node of another class, the base
  // lets the node write itself.
  if (!select || !format) {
    TastExtender::BuildSQLForNode(node, vavezar, format);
    return;
  }
  vavezar->WriteKeyword(u"Select");
  vavezar->AddIndent(format->IndentInPart());
  select->BuildSelectMode(vavezar, format);
  BuildTopClause(vavezar, format);
  if (format->NewLineAfterPartKeywords())
    vavezar->NewLine();
  // The node's mode and items steps are called separately because Top has to stand between them.
  select->BuildSelectListItems(vavezar, format);
  vavezar->EndIndent();
  BuildIntoClause(vavezar, format);
  select->BuildFromClause(vavezar, format);
  select->BuildWhereClause(vavezar, format);
  select->BuildGroupByClause(vavezar, format);
  select->BuildHavingClause(vavezar, format);
  select->BuildOrderByClause(vavezar, format);
}

void TSQLTopIntoExtender::BuildTopClause(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (!FTop)
    return;
  vavezar->Space(3);
  FTop->BuildSQL(vavezar, format);
}

void TSQLTopIntoExtender::BuildIntoClause(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (!FInto)
    return;
  // Unlike BuildSQLForNode, this public step accepts a null format: it then passes false for both
  // line-break choices and 0 for the indent.
  vavezar->NewLineOrSpace(format && format->MainPartsFromNewLine(), 0);
  vavezar->WriteKeyword(u"Into");
  vavezar->AddIndent(format ? format->IndentInPart() : 0);
  vavezar->NewLineOrSpace(format && format->NewLineAfterPartKeywords(), 1);
  FInto->BuildSQL(vavezar, format);
  vavezar->EndIndent();
}

} // namespace vx
