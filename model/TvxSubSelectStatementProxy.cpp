#include "model/TvxSubSelectStatementProxy.h"

#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/base/VxException.h"
#include "metadata/TvxMetadataField.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"

namespace vx {

VX_AST_CLASS_IMPL(TvxSubSelectStatementProxy)
VX_AST_CLASS_IMPL(TvxSubDaderReference)

namespace {

thread_local bool tKeepReferences = false;

// The query's whole tree: its cached one with every reference in it replaced by the
// tree it stands for.
std::unique_ptr<TSQLSubSelectStatement> WholeTreeOf(TvxSubDader* subDader, TvxBaseSQLContext* context)
{
  TvxKeepSubDaderReferences whole(false);
  auto* tree = static_cast<TSQLSubSelectStatement*>(subDader ? subDader->GetResultASTInternal() : nullptr);
  if (!tree)
    return NewNode<TSQLSubSelectStatement>(context);
  if (IsSubDaderEmpty(tree))
    if (std::unique_ptr<TSQLSubSelectStatement> empty = EmptySubDaderAST(context))
      return empty;
  return CloneNode(tree, context);
}

// Writes what WholeTreeOf copies, from the cached trees themselves.
void WriteTreeOf(TvxSubDader* subDader, TvxBaseSQLContext* context, TSQLVavezar* vavezar,
                 TSQLVavezarSelectFormat* format)
{
  auto* tree = static_cast<TSQLSubSelectStatement*>(subDader ? subDader->GetResultASTInternal() : nullptr);
  if (!tree || IsSubDaderEmpty(tree)) {
    std::unique_ptr<TSQLSubSelectStatement> empty = WholeTreeOf(subDader, context);
    empty->BuildSQL(vavezar, format);
    return;
  }
  tree->BuildSQL(vavezar, format);
}

} // namespace

TvxKeepSubDaderReferences::TvxKeepSubDaderReferences(bool keep) : FPrevious(tKeepReferences)
{
  tKeepReferences = keep;
}

TvxKeepSubDaderReferences::~TvxKeepSubDaderReferences()
{
  tKeepReferences = FPrevious;
}

bool TvxKeepSubDaderReferences::Active()
{
  return tKeepReferences;
}

void TraverseResultTree(TastNodeBase* node, const std::function<void(TastNodeBase*)>& visit)
{
  // A list of trees still to walk rather than a walk inside a walk: queries nest deep.
  std::vector<TastNodeBase*> pending;
  if (node)
    pending.push_back(node);
  while (!pending.empty()) {
    TastNodeBase* tree = pending.back();
    pending.pop_back();
    tree->TraverseASTTreeDepthFirst([&](TastNodeBase* each) {
      visit(each);
      if (auto* reference = dynamic_cast<TvxSubDaderReference*>(each))
        if (TSQLSubSelectStatement* referenced = reference->ReferencedTree())
          pending.push_back(referenced);
    });
  }
}

// ---- TvxSubDaderReference ----

TvxSubDaderReference::TvxSubDaderReference(TvxBaseSQLContext* context,
                                           std::shared_ptr<TvxSubDader* const> subDader)
    : TSQLSubSelectStatementProxy(context), FSubDader(std::move(subDader))
{
}

TSQLSubSelectStatement* TvxSubDaderReference::ReferencedTree() const
{
  TvxSubDader* subDader = SubDader();
  return subDader ? static_cast<TSQLSubSelectStatement*>(subDader->GetResultASTInternal()) : nullptr;
}

std::unique_ptr<TSQLSubSelectStatement> TvxSubDaderReference::GenerateASTTree(TvxBaseSQLContext* context)
{
  return WholeTreeOf(SubDader(), context);
}

TSQLSubDaderSelectExpression* TvxSubDaderReference::FirstUnionSubDader() const
{
  TvxSubDader* subDader = SubDader();
  return subDader ? subDader->BoundFirstSelect() : nullptr;
}

void TvxSubDaderReference::BuildSQL(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  WriteTreeOf(SubDader(), Context(), vavezar, format);
}

TastNodeBase* TvxSubDaderReference::CloneInternal(TvxBaseSQLContext* context) const
{
  if (tKeepReferences)
    return NewNode<TvxSubDaderReference>(context, FSubDader).release();
  return WholeTreeOf(SubDader(), context).release();
}

// ---- TvxSubSelectStatementProxy ----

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
  return WholeTreeOf(FSubDader, context);
}

void TvxSubSelectStatementProxy::BuildSQL(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  WriteTreeOf(FSubDader, Context(), vavezar, format);
}

TastNodeBase* TvxSubSelectStatementProxy::CloneInternal(TvxBaseSQLContext* context) const
{
  if (tKeepReferences && FSubDader)
    return NewNode<TvxSubDaderReference>(context, FSubDader->SelfReference()).release();
  return WholeTreeOf(FSubDader, context).release();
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
  if (!FSubDader->BoundResultAST())
    return;
  TvxMetadataFieldsList fields(nullptr, Context());
  if (TSQLSubDaderSelectExpression* first = FSubDader->BoundFirstSelect())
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
