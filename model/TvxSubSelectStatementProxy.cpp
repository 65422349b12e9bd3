#include "model/TvxSubSelectStatementProxy.h"

#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/base/VxException.h"
#include "metadata/TvxMetadataField.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"

namespace vx {

VX_AST_CLASS_IMPL(TvxSubSelectStatementProxy)

TvxSubSelectStatementProxy::~TvxSubSelectStatementProxy()
{
  if (TvxSubDader* subDader = FSubDader) {
    FSubDader = nullptr;
    subDader->OnUpdated().RemoveHandler<&TvxSubSelectStatementProxy::SubqueryChanged>(this);
    subDader->OnDestroying().RemoveHandler<&TvxSubSelectStatementProxy::SubDaderDestroying>(this);
    subDader->Free();
  }
  if (FProxyOwner) {
    FProxyOwner->OnDestroying().RemoveHandler<&TvxSubSelectStatementProxy::ProxyOwnerDestroying>(this);
    FProxyOwner->UnregisterSubDaderProxy(this);
  }
}

void TvxSubSelectStatementProxy::Attach(TObject* loader, TastNodeBase* parent,
                                        std::unique_ptr<TSQLSubSelectStatement> statement)
{
  auto* subqueriesLoader = dynamic_cast<TvxSubqueriesLoader*>(loader);
  if (!subqueriesLoader || !subqueriesLoader->Owner())
    throw EInvalidOperation(QStringLiteral("A sub-query proxy needs the model object that loads it"));
  FProxyOwner = subqueriesLoader->Owner();
  FRootNode = subqueriesLoader->RootNode();
  FProxyOwner->RegisterSubDaderProxy(this, FRootNode);
  // Freed trees are taken down in a queue: this proxy may outlive the object it was loaded for.
  FProxyOwner->OnDestroying().AddHandler<&TvxSubSelectStatementProxy::ProxyOwnerDestroying>(this);
  // Owned by this proxy; its owner object is the one that loads the tree.
  FSubDader = new TvxSubDader(FProxyOwner, subqueriesLoader->Component());
  FSubDader->OnDestroying().AddHandler<&TvxSubSelectStatementProxy::SubDaderDestroying>(this);
  if (auto* item = dynamic_cast<TSQLWithClauseItem*>(parent))
    FSubDader->SetCTEItemAST(item);
  else if (auto* derived = dynamic_cast<TSQLFromDader*>(parent))
    FSubDader->SetDerivedTableAST(derived);
  WithBatch(FSubDader, [&] {
    FSubDader->OnUpdated().AddHandler<&TvxSubSelectStatementProxy::SubqueryChanged>(this);
    FSubDader->LoadFromAST(std::move(statement));
    if (FProxyOwner->ControlsCreated() && FSubDader->CanCreateControls())
      FSubDader->CreateControl();
  });
}

void TvxSubSelectStatementProxy::SubDaderDestroying(TObject* /*sender*/)
{
  FSubDader = nullptr;
}

void TvxSubSelectStatementProxy::ProxyOwnerDestroying(TObject* /*sender*/)
{
  FProxyOwner->UnregisterSubDaderProxy(this);
  FProxyOwner = nullptr;
}

std::unique_ptr<TSQLSubSelectStatement>
TvxSubSelectStatementProxy::GenerateASTTree(TvxBaseSQLContext* context)
{
  TastNode* tree = FSubDader ? FSubDader->GetResultASTInternal() : nullptr;
  if (!tree)
    return NewNode<TSQLSubSelectStatement>(context);
  if (IsSubDaderEmpty(static_cast<TSQLSubSelectStatement*>(tree)))
    if (std::unique_ptr<TSQLSubSelectStatement> empty = EmptySubDaderAST(context))
      return empty;
  return CloneNode(static_cast<TSQLSubSelectStatement*>(tree), context);
}

std::unique_ptr<TSQLSubDaderSelectExpression> TvxSubSelectStatementProxy::FirstUnionSubDaderAST()
{
  TvxUnionSubDader* first = FSubDader ? FSubDader->FirstSelect() : nullptr;
  return first ? first->GetResultDaderAST() : nullptr;
}

void TvxSubSelectStatementProxy::SubqueryChanged(TObject* /*sender*/)
{
  if (!FSubDader || FSubDader->IsDestroying() || !FProxyOwner)
    return;
  std::unique_ptr<TastNode> tree = FSubDader->GetResultAST();
  auto* statement = dynamic_cast<TSQLSubSelectStatement*>(tree.get());
  if (!statement)
    return;
  statement->RestoreColumnPrefixRecursive(true);
  TastNodeList ctes, sources;
  FProxyOwner->GatherPrepareAndFixupContext(ctes, sources, true);
  statement->PrepareAndFixupRecursive(ctes, sources, nullptr);
  TvxMetadataFieldsList fields(nullptr, Context());
  if (TSQLSubDaderSelectExpression* first = statement->FirstUnionSubDader())
    fields.Assign(first->ResultFields());
  FSubDader->UpdateFields(fields);
}

std::unique_ptr<TastNodeBase>
TvxSubDaderProxyFactory::CreateProxy(TvxBaseSQLContext* context, TObject* owner, TastNodeBase* parent,
                                     std::unique_ptr<TastNodeBase> statement) const
{
  auto* subSelect = dynamic_cast<TSQLSubSelectStatement*>(statement.get());
  // A proxy moved into another tree keeps its query.
  if (!subSelect || dynamic_cast<TSQLSubSelectStatementProxy*>(subSelect))
    return statement;
  (void)statement.release();
  auto proxy = NewNode<TvxSubSelectStatementProxy>(context);
  proxy->Attach(owner, parent, std::unique_ptr<TSQLSubSelectStatement>(subSelect));
  return proxy;
}

const TvxSubDaderProxyFactory& TvxSubDaderProxyFactory::Instance()
{
  static const TvxSubDaderProxyFactory factory;
  return factory;
}

} // namespace vx
