#pragma once

// The extender of a SELECT block in the dialects that write TOP n after SELECT and
// its mode, and some of them the INTO target after the select list: the two parts
// the shared node lacks, and the block written with them. A dialect with a clause
// of its own writes it in one of the places left for it.

#include "core/ast/TSQLLimit.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastChildProperty.h"

namespace vx {

class TSQLSubDaderSelectExpression;

class TSQLSelectTopExtender : public TastExtender {
  VX_AST_CLASS(TSQLSelectTopExtender, TastExtender)
public:
  explicit TSQLSelectTopExtender(TvxBaseSQLContext* context) : TastExtender(context) {}
  // TOP n [PERCENT] as a row count: null for no TOP or another form of it.
  TSQLSubDaderTopRows* TopRows() const;
  // The extender of a SELECT block when it is one of these, else none.
  static TSQLSelectTopExtender* Of(TSQLSubDaderSelectExpression& select);

  // Select [mode] [Top ...] items [Into target] From ... Having, the dialect's clause
  // there, Order By, then the dialect's clauses after it.
  void BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

protected:
  virtual void BuildAfterHaving(TSQLSubDaderSelectExpression&, TSQLVavezar*, TSQLVavezarSelectFormat*) {}
  virtual void BuildAfterOrderBy(TSQLSubDaderSelectExpression&, TSQLVavezar*, TSQLVavezarSelectFormat*) {}

  // Children in writing order.
  VX_CHILD_PROPERTY(TSQLSubDaderTopPart, Top);
  VX_CHILD_PROPERTY(TSQLQualifiedName, Into);
};

} // namespace vx
