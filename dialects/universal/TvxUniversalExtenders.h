#pragma once

#include "core/ast/TastNode.h"

namespace vx {

// Writes a prefix operator of the universal dialect. The universal scanner
// reads "~" followed by a word as one identifier, so "~" is kept apart from
// its operand by a space.
class TvxUniversalPrefixExtender : public TastExtender {
  VX_AST_CLASS(TvxUniversalPrefixExtender, TastExtender)
public:
  explicit TvxUniversalPrefixExtender(TvxBaseSQLContext* context) : TastExtender(context) {}
  void BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
};

} // namespace vx
