#pragma once

// The extenders of the Informix dialect: the row limit of a query block (SKIP and
// FIRST, LIMIT or MIDDLE) and the FOR clause of a whole statement.

#include "core/ast/TastChildProperty.h"
#include "core/ast/TastNode.h"
#include "core/ast/TastNodeWithList.h"
#include "core/ast/TastToken.h"

namespace vx {

// On each query block: Select [Skip n] [First | Limit | Middle n] [mode] items ...
// The counts keep the text they were written with; empty when absent.
class TinfSQLSubDaderSelectExpressionExtender : public TastExtender {
  VX_AST_CLASS(TinfSQLSubDaderSelectExpressionExtender, TastExtender)
public:
  explicit TinfSQLSubDaderSelectExpressionExtender(TvxBaseSQLContext* context) : TastExtender(context) {}
  const QString& SkipCount() const { return FSkipCount; }
  void SetSkipCount(const QString& value) { FSkipCount = value; }
  const QString& LimitCount() const { return FLimitCount; }
  void SetLimitCount(const QString& value) { FLimitCount = value; }

  void Assign(const TPersistent* source) override;
  // The whole block, with the row limit between "Select" and the select mode. The
  // block's ORDER BY belongs to its statement; it has no window, OFFSET or FETCH.
  void BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  QString FSkipCount;
  QString FLimitCount;
  // "First", "Limit" or "Middle"; null without a count.
  VX_CHILD_PROPERTY(TastTokenKeyword, LimitKeyword);
};

// On the top statement: FOR READ ONLY or FOR UPDATE OF ..., after ORDER BY.
class TinfSQLSelectStatementExtender : public TastExtender {
  VX_AST_CLASS(TinfSQLSelectStatementExtender, TastExtender)
public:
  explicit TinfSQLSelectStatementExtender(TvxBaseSQLContext* context) : TastExtender(context) {}
  void BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD_PROPERTY(TastTokenList, ForClause);
};

// The extenders of a node; null when the node has none of this dialect.
TinfSQLSubDaderSelectExpressionExtender* InformixSelectExtender(const TastNode* select);
TinfSQLSelectStatementExtender* InformixStatementExtender(const TastNode* statement);

} // namespace vx
