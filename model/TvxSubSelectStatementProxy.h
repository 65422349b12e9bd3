#pragma once

#include "core/ast/TSQLSelectStatement.h"

#include <functional>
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
  // Writes the query's cached tree, without a copy of it.
  void BuildSQL(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

protected:
  // A copy made while a result tree is cached refers to the query; any other one is
  // the query's tree.
  TastNodeBase* CloneInternal(TvxBaseSQLContext* context) const override;

private:
  void SubDaderDestroying(TObject* sender);
  void ProxyOwnerDestroying(TObject* sender);

  // These link the node to the model and mean nothing by themselves: the proxy means
  // the tree it generates, which every clone and rendering takes.
  TvxSubDader* FSubDader = nullptr; // owned; freed with the proxy unless its owner went first
  TVorlexControlOwner* FProxyOwner = nullptr;
  TastNodeBase* FRootNode = nullptr;
};

// Stands for a sub-query in the result trees that the model caches: each query's cached
// tree holds its own level only and refers to the trees of the queries below, which
// stay where they are. Without it every level would hold a copy of all the levels
// below, and a change at depth k would copy the levels below k at every level above.
// A copy of it made while a result tree is cached refers to the query again; any other
// copy (a tree handed out of the model, a transformer's source) is the query's tree in
// full, and writing it writes the query's cached tree.
class TvxSubDaderReference : public TSQLSubSelectStatementProxy {
  VX_AST_CLASS(TvxSubDaderReference, TSQLSubSelectStatementProxy)
public:
  explicit TvxSubDaderReference(TvxBaseSQLContext* context) : TSQLSubSelectStatementProxy(context) {}
  TvxSubDaderReference(TvxBaseSQLContext* context, std::shared_ptr<TvxSubDader* const> subDader);

  // The query; null once it is gone (a tree kept past a change), which then stands
  // for an empty statement.
  TvxSubDader* SubDader() const { return FSubDader ? *FSubDader : nullptr; }
  // The query's cached tree, or null.
  TSQLSubSelectStatement* ReferencedTree() const;

  std::unique_ptr<TSQLSubSelectStatement> GenerateASTTree(TvxBaseSQLContext* context) override;
  // The query's first SELECT, bound in its own place: what binding the tree around it
  // reads of it (result columns, types of a scalar sub-query). Null without one.
  TSQLSubDaderSelectExpression* FirstUnionSubDader() const override;
  void BuildSQL(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format) override;

protected:
  TastNodeBase* CloneInternal(TvxBaseSQLContext* context) const override;

private:
  // Links the node to the model: the node means the query's tree, which copies out of
  // the model and renderings take.
  std::shared_ptr<TvxSubDader* const> FSubDader;
};

// Set on this thread while a model object builds the result tree it caches: copies of
// the sub-query proxies and references in it become references (see
// TvxSubDaderReference). A scope with false hands out whole trees again inside one.
class TvxKeepSubDaderReferences {
public:
  explicit TvxKeepSubDaderReferences(bool keep);
  ~TvxKeepSubDaderReferences();
  TvxKeepSubDaderReferences(const TvxKeepSubDaderReferences&) = delete;
  TvxKeepSubDaderReferences& operator=(const TvxKeepSubDaderReferences&) = delete;
  static bool Active();

private:
  bool FPrevious;
};

// Calls visit for node and every node below it, the cached trees of the queries that
// references stand for included.
void TraverseResultTree(TastNodeBase* node, const std::function<void(TastNodeBase*)>& visit);

// Makes the model's proxies while sub-queries are loaded.
class TvxSubDaderProxyFactory : public TastProxyFactory {
public:
  std::unique_ptr<TastNodeBase> CreateProxy(TvxBaseSQLContext* context, TObject* owner, TastNodeBase* parent,
                                            std::unique_ptr<TastNodeBase> statement) const override;
  static const TvxSubDaderProxyFactory& Instance();
};

} // namespace vx
