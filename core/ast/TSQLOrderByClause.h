#pragma once

#include "core/ast/TastNodeWithList.h"

namespace vx {

// An ORDER BY list, of a single SELECT or of a whole union chain.
class TSQLOrderByClause : public TastNodeWithList {
  VX_AST_CLASS(TSQLOrderByClause, TastNodeWithList)
public:
  explicit TSQLOrderByClause(TvxBaseSQLContext* context) : TastNodeWithList(context) {}

  // ORDER SIBLINGS BY.
  bool Siblings() const { return FSiblings; }
  void SetSiblings(bool value) { FSiblings = value; }

  void Assign(const TPersistent* source) override;

private:
  bool FSiblings = false;
};

} // namespace vx
