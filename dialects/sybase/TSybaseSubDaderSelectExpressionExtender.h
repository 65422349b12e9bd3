#pragma once

// The extender of a Sybase SELECT block: its FIRST or TOP n [START AT m] part,
// which the shared node has no field for, written after the select mode.

#include "core/ast/TSQLLimit.h"
#include "core/ast/TastChildProperty.h"
#include "core/ast/TastNode.h"

namespace vx {

class TSybaseSubDaderSelectExpressionExtender : public TastExtender {
  VX_AST_CLASS(TSybaseSubDaderSelectExpressionExtender, TastExtender)
public:
  explicit TSybaseSubDaderSelectExpressionExtender(TvxBaseSQLContext* context) : TastExtender(context) {}

  // Select [mode] [First | Top n [Start At m]] items From ... Having. The block's
  // ORDER BY belongs to its statement; it has no window, OFFSET or FETCH.
  void BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  // Null, a TSQLSubDaderFirstSkipClause without expressions (FIRST), or a
  // TSQLSubDaderTopRows.
  VX_CHILD_PROPERTY(TSQLSubDaderTopPart, TopPart);
};

// The extender of a block; null when its provider registers none.
TSybaseSubDaderSelectExpressionExtender* SybaseSelectExtender(const TastNode* select);

} // namespace vx
