#pragma once

#include "core/ast/TSQLLimit.h"
#include "dialects/interbase/TIBSQLSelectStatementExtender.h"

namespace vx {

// On each SELECT of the Firebird dialect: InterBase's transaction name and PLAN, and
// FIRST n [SKIP m] after the transaction name.
class TFirebirdSQLSubDaderSelectExpressionExtender : public TIBSQLSubDaderSelectExpressionExtender {
  VX_AST_CLASS(TFirebirdSQLSubDaderSelectExpressionExtender, TIBSQLSubDaderSelectExpressionExtender)
public:
  explicit TFirebirdSQLSubDaderSelectExpressionExtender(TvxBaseSQLContext* context)
      : TIBSQLSubDaderSelectExpressionExtender(context)
  {
  }
  TSQLSubDaderFirstSkipClause* FirstSkip() const { return FFirstSkip.get(); }
  void SetFirstSkip(std::unique_ptr<TSQLSubDaderFirstSkipClause> clause)
  {
    FFirstSkip.Reset(std::move(clause));
  }

  void BuildBeforeSelectMode(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

private:
  VX_CHILD(TSQLSubDaderFirstSkipClause, FFirstSkip);
};

} // namespace vx
