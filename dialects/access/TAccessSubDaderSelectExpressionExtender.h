#pragma once

// The extender of a JET SELECT block: TOP n [PERCENT] and the INTO target,
// which the shared node lacks, written in the dialect's clause order. The TOP
// node is the one SQL Server, Advantage, Sybase and Teradata write too.

#include "core/ast/TSQLLimit.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastNode.h"

namespace vx {

class TAccessSubDaderSelectExpressionExtender : public TastExtender {
  VX_AST_CLASS(TAccessSubDaderSelectExpressionExtender, TastExtender)
public:
  explicit TAccessSubDaderSelectExpressionExtender(TvxBaseSQLContext* context) : TastExtender(context) {}

  TSQLSubDaderTopRows* Top() const { return FTop.get(); }
  void SetTop(std::unique_ptr<TSQLSubDaderTopRows> top) { FTop.Reset(std::move(top)); }
  TSQLQualifiedName* Into() const { return FInto.get(); }
  void SetInto(std::unique_ptr<TSQLQualifiedName> into) { FInto.Reset(std::move(into)); }

  // Select [mode] [Top n [Percent]] items [Into target] From ... Order By.
  void BuildSQLForNode(TastNode* node, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;
  void BuildTopClause(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);
  void BuildIntoClause(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format);

private:
  VX_CHILD(TSQLSubDaderTopRows, FTop);
  VX_CHILD(TSQLQualifiedName, FInto);
};

} // namespace vx
