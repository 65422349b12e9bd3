#pragma once

// The extender of a SELECT block in the dialects that write a row limit as TOP n
// [PERCENT | START AT m] after the select mode and may name an INTO target after the
// select list: it holds both, which the shared node lacks, and writes the block in
// that clause order.

#include "core/ast/TSQLLimit.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastNode.h"

namespace vx {

class TSQLSubDaderSelectExpression;

class TSQLTopIntoExtender : public TastExtender {
  VX_AST_CLASS(TSQLTopIntoExtender, TastExtender)
public:
  explicit TSQLTopIntoExtender(TvxBaseSQLContext* context) : TastExtender(context) {}

  TSQLSubDaderTopRows* Top() const { return FTop.get(); }
  void SetTop(std::unique_ptr<TSQLSubDaderTopRows> top) { FTop.Reset(std::move(top)); }
  TSQLQualifiedName* Into() const { return FInto.get(); }
  void SetInto(std::unique_ptr<TSQLQualifiedName> into) { FInto.Reset(std::move(into)); }

  // Select [mode] [Top n [Percent | Start At m]] items [Into target] From ... Order By.
  void BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  void BuildTopClause(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  void BuildIntoClause(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);

  // The extender of a SELECT block when it is one of these, else none.
  static TSQLTopIntoExtender* Of(TSQLSubDaderSelectExpression& select);

private:
  VX_CHILD(TSQLSubDaderTopRows, FTop);
  VX_CHILD(TSQLQualifiedName, FInto);
};

} // namespace vx
