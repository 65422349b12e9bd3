#pragma once

#include "core/ast/TastNode.h"

namespace vx {

// Writes a prefix operator for dialects whose scanners read "~" followed by a
// word as one identifier: "~" is kept apart from its operand by a space.
class TvxSpacedTildeExtender : public TastExtender {
  VX_AST_CLASS(TvxSpacedTildeExtender, TastExtender)
public:
  explicit TvxSpacedTildeExtender(TvxBaseSQLContext* context) : TastExtender(context) {}
  void BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
};

} // namespace vx
