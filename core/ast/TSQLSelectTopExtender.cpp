/*
 * Writes a SELECT block in place of the node's own BuildSQLDirect. TastNode::BuildSQL hands the
 * node to its extender, which calls the node's clause steps one by one and puts its Top and Into
 * children between them. The calls run in the order of the finished text, so moving one moves its
 * clause.
 */
#include "core/ast/TSQLSelectTopExtender.h"

#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastNodeCast.h"
#include "core/builder/TSQLVavezar.h"
#include "core/builder/TSQLVavezarSelectFormat.h"

namespace vx {

VX_AST_CLASS_IMPL(TSQLSelectTopExtender)

TSQLSubDaderTopRows* TSQLSelectTopExtender::TopRows() const
{
  return dynamic_cast<TSQLSubDaderTopRows*>(Top());
}

TSQLSelectTopExtender* TSQLSelectTopExtender::Of(TSQLSubDaderSelectExpression& select)
{
  return dynamic_cast<TSQLSelectTopExtender*>(select.Extender());
}

void TSQLSelectTopExtender::BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar,
                                            TSQLVavezarSelectFormat* format)
{
  auto* select = NodeAs<TSQLSubDaderSelectExpression>(node);
  // The steps below read format without testing it, so a missing format, like a node of another
  // class, goes to the base, which calls the node's own BuildSQLDirect.
  if (!select || !format) {
    TastExtender::BuildSQLForNode(node, vavezar, format);
    return;
  }
  vavezar->WriteKeyword(u"Select");
  // This indent covers mode, Top and items and must end before Into, which opens its own.
  vavezar->AddIndent(format->IndentInPart());
  select->BuildSelectMode(vavezar, format);
  if (Top()) {
    vavezar->Space(3);
    Top()->BuildSQL(vavezar, format);
  }
  if (format->NewLineAfterPartKeywords())
    vavezar->NewLine();
  select->BuildSelectListItems(vavezar, format);
  vavezar->EndIndent();
  if (Into()) {
    vavezar->NewLineOrSpace(format->MainPartsFromNewLine(), 0);
    vavezar->WriteKeyword(u"Into");
    vavezar->AddIndent(format->IndentInPart());
    vavezar->NewLineOrSpace(format->NewLineAfterPartKeywords(), 1);
    Into()->BuildSQL(vavezar, format);
    vavezar->EndIndent();
  }
  select->BuildFromClause(vavezar, format);
  select->BuildWhereClause(vavezar, format);
  select->BuildGroupByClause(vavezar, format);
  select->BuildHavingClause(vavezar, format);
  BuildAfterHaving(*select, vavezar, format);
  select->BuildOrderByClause(vavezar, format);
  BuildAfterOrderBy(*select, vavezar, format);
}

} // namespace vx
