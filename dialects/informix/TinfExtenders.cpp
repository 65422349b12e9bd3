/*
 * Writes query blocks and statements back as SQL together with the clauses that only Informix has.
 * The two lookup functions find the extender on a node, which the parser actions have filled
 * before. Each BuildSQLForNode then produces the whole text of its node, calling the node's own
 * clause builders in the order of the SQL text and putting the extender's clauses between or after
 * them.
 */
#include "dialects/informix/TinfExtenders.h"

#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastNodeCast.h"
#include "core/base/VxScopeGuard.h"
#include "core/builder/TSQLVavezar.h"
#include "core/builder/TSQLVavezarSelectFormat.h"

namespace vx {

VX_AST_CLASS_IMPL(TinfSQLSubDaderSelectExpressionExtender)
VX_AST_CLASS_IMPL(TinfSQLSelectStatementExtender)

TinfSQLSubDaderSelectExpressionExtender* InformixSelectExtender(const TastNode* select)
{
  // A null node is accepted so that callers can pass on the result of a failed search for a block.
  // An extender of another dialect fails the cast and also gives null.
  return select ? dynamic_cast<TinfSQLSubDaderSelectExpressionExtender*>(select->Extender()) : nullptr;
}

TinfSQLSelectStatementExtender* InformixStatementExtender(const TastNode* statement)
{
  return statement ? dynamic_cast<TinfSQLSelectStatementExtender*>(statement->Extender()) : nullptr;
}

void TinfSQLSubDaderSelectExpressionExtender::Assign(const TPersistent* source)
{
  Inherited::Assign(source);
  // The counts are plain strings and have to be copied by hand; a source of another class leaves
  // them as they are.
  if (const auto* other = dynamic_cast<const TinfSQLSubDaderSelectExpressionExtender*>(source)) {
    FSkipCount = other->FSkipCount;
    FLimitCount = other->FLimitCount;
  }
}

void TinfSQLSubDaderSelectExpressionExtender::BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar,
                                                              TSQLVavezarSelectFormat* format)
{
  auto* select = NodeAs<TSQLSubDaderSelectExpression>(node);
  if (!select || !format) {
    TastExtender::BuildSQLForNode(node, vavezar, format);
    return;
  }
  vavezar->WriteKeyword(u"Select");
  // This indent covers the row limit, the mode and the items. It is closed before FROM, so the
  // later clauses return to the level of Select.
  vavezar->AddIndent(format->IndentInPart());
  if (!FSkipCount.isEmpty()) {
    vavezar->Space(3);
    vavezar->WriteKeyword(u"Skip");
    vavezar->Space(3);
    vavezar->WriteNumber(FSkipCount);
  }
  // The keyword decides, not the count: a count without a keyword is not written. Skip 5 with
  // First and 10 gives Select Skip 5 First 10.
  if (LimitKeyword()) {
    vavezar->Space(3);
    LimitKeyword()->BuildSQL(vavezar, format);
    vavezar->Space(3);
    vavezar->WriteNumber(FLimitCount);
  }
  select->BuildSelectMode(vavezar, format);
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

void TinfSQLSelectStatementExtender::BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar,
                                                     TSQLVavezarSelectFormat* format)
{
  auto* statement = NodeAs<TSQLSelectStatement>(node);
  if (!statement || !format) {
    TastExtender::BuildSQLForNode(node, vavezar, format);
    return;
  }
  vavezar->AddIndent(format->IndentGlobal());
  // The indent is ended in the closing step, so it is also undone when one of the builders throws.
  TryFinally(
      [&] {
        statement->BuildWithClause(vavezar, format);
        statement->BuildSelects(vavezar, format);
        statement->BuildOrderByClause(vavezar, format);
        statement->BuildResultOffsetClause(vavezar, format);
        statement->BuildFetchFirstClause(vavezar, format);
        if (ForClause()) {
          vavezar->NewLineOrSpace(format->MainPartsFromNewLine(), 1);
          ForClause()->BuildSQL(vavezar, format);
        }
      },
      [&] { vavezar->EndIndent(); });
}

} // namespace vx
