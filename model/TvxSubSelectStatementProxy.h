#pragma once

#include "core/ast/TSQLSelectStatement.h"

#include <memory>

namespace vx {

class TVorlexControlOwner;
class TvxSubDader;

// Stands in a syntax tree for a sub-select that the model edits: it owns the query
// made from the sub-select, and writes and clones whatever that query generates now.
class TvxSubSelectStatementProxy : public TSQLSubSelectStatementProxy {
  VX_AST_CLASS(TvxSubSelectStatementProxy, TSQLSubSelectStatementProxy)
public:
  explicit TvxSubSelectStatementProxy(TvxBaseSQLContext* context) : TSQLSubSelectStatementProxy(context) {}
  ~TvxSubSelectStatementProxy() override;

  // Makes the query from statement. loader is the TvxSubqueriesLoader of the model
  // object that loads the tree; parent is the node that held the statement.
  void Attach(TObject* loader, TastNodeBase* parent, std::unique_ptr<TSQLSubSelectStatement> statement);

  TvxSubDader* SubDader() const { return FSubDader; }
  TVorlexControlOwner* ProxyOwner() const { return FProxyOwner; }
  TastNodeBase* RootNode() const { return FRootNode; }

  std::unique_ptr<TSQLSubSelectStatement> GenerateASTTree(TvxBaseSQLContext* context) override;
  // A copy of the query's first SELECT; null when it has none.
  std::unique_ptr<TSQLSubDaderSelectExpression> FirstUnionSubDaderAST();
  // Follows the query's changes into its result columns.
  void SubqueryChanged(TObject* sender);

private:
  void SubDaderDestroying(TObject* sender);
  void ProxyOwnerDestroying(TObject* sender);

  // These link the node to the model and mean nothing by themselves: the proxy means
  // the tree it generates, which every clone and rendering takes.
  TvxSubDader* FSubDader = nullptr; // owned; freed with the proxy unless its owner went first
  TVorlexControlOwner* FProxyOwner = nullptr;
  TastNodeBase* FRootNode = nullptr;
};

// Makes the model's proxies while sub-queries are loaded.
class TvxSubDaderProxyFactory : public TastProxyFactory {
public:
  std::unique_ptr<TastNodeBase> CreateProxy(TvxBaseSQLContext* context, TObject* owner, TastNodeBase* parent,
                                            std::unique_ptr<TastNodeBase> statement) const override;
  static const TvxSubDaderProxyFactory& Instance();
};

} // namespace vx
