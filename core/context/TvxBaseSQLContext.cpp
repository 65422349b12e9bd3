#include "core/context/TvxBaseSQLContext.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastNode.h"
#include "core/base/VxFormat.h"
#include "core/base/VxScopeGuard.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxIndexedNamesList.h"
#include "core/lang/VxMessages.h"
#include "core/parse/TvxBaseParser.h"
#include "core/parse/TvxBaseScanner.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "core/providers/TvxBaseSyntaxProvider.h"

#include <cassert>

namespace vx {

namespace {

// A one-line builder with the options of its row in the table of builders; it
// reports its later changes to the context.
std::unique_ptr<TSQLVavezarFast> MakeBuilder(IvxBatchUpdatable* context, TvxIdentQuotation quotation,
                                             bool useAltNames, bool expandVirtual)
{
  auto builder = std::make_unique<TSQLVavezarFast>();
  builder->SetQuoteIdentifiers(quotation);
  builder->SetUseAltNames(useAltNames);
  builder->SetExpandVirtualFields(expandVirtual);
  builder->SetExpandVirtualObjects(expandVirtual);
  builder->SetParenthesizeANDGroups(false);
  builder->SetParenthesizeSingleCriterion(false);
  builder->SetParent(context);
  return builder;
}

} // namespace

TvxBaseSQLContext::TvxBaseSQLContext(IvxBatchUpdatable* parent)
    : TvxUpdatablePersistent(parent), FLogHelper(std::make_unique<TvxLogHelper>(this)),
      FOnSyntaxProviderChanged(std::make_unique<TvxNotificationEvent>())
{
  using enum TvxIdentQuotation;
  FAstNodeChunks.push_back(std::make_unique<std::uintptr_t[]>(InitialAstNodeCapacity));
  FSQLVavezarExpression = MakeBuilder(this, icIfNeed, true, false);
  FSQLVavezarExpressionQuoted = MakeBuilder(this, icAll, true, false);
  FSQLVavezarExpressionNonQuoted = MakeBuilder(this, icNone, true, false);
  FSQLVavezarExpressionForServer = MakeBuilder(this, icIfNeed, false, true);
  FSQLVavezarExpressionForServerWithoutQuotes = MakeBuilder(this, icNone, false, true);
  FSQLVavezarMetadata = MakeBuilder(this, icNone, true, false);
}

TvxBaseSQLContext::~TvxBaseSQLContext()
{
  // Listeners of the context's own end still see it whole.
  try {
    BeforeDestruction();
  } catch (...) {
  }
  // Dropping the references tells nodes and listeners as any change does; whatever
  // a listener does, the providers must not keep calling into a dead context.
  try {
    SetMetadataContainer(nullptr);
  } catch (...) {
    FMetadataContainer = nullptr;
  }
  try {
    SetMetadataProvider(nullptr);
  } catch (...) {
  }
  ReplaceMetadataProvider(nullptr);
  try {
    SetSyntaxProvider(nullptr);
  } catch (...) {
  }
  ReplaceSyntaxProvider(nullptr);
  // The name caches hold nodes of this context.
  TvxBaseSQLContext::InvalidateAggregateNamesCache();
  TvxBaseSQLContext::InvalidateBuiltinFunctionNamesCache();
  // A node that outlived its context would unregister from freed memory.
  assert(FAstNodeCount == 0 && "every node must be destroyed before its SQL context");
}

void TvxBaseSQLContext::Assign(const TPersistent* source)
{
  const auto* context = dynamic_cast<const TvxBaseSQLContext*>(source);
  if (!context) {
    TvxUpdatablePersistent::Assign(source);
    return;
  }
  if (context == this)
    return;
  BeginUpdate();
  TryFinally(
      [&] {
        SetSyntaxProvider(context->SyntaxProvider());
        SetMetadataProvider(context->MetadataProvider());
        AssignBuilders(*context);
      },
      [&] { EndUpdate(); });
}

void TvxBaseSQLContext::AssignBuilders(const TvxBaseSQLContext& source)
{
  FSQLVavezarExpression->Assign(source.FSQLVavezarExpression.get());
  FSQLVavezarExpressionQuoted->Assign(source.FSQLVavezarExpressionQuoted.get());
  FSQLVavezarExpressionNonQuoted->Assign(source.FSQLVavezarExpressionNonQuoted.get());
  FSQLVavezarExpressionForServer->Assign(source.FSQLVavezarExpressionForServer.get());
  FSQLVavezarExpressionForServerWithoutQuotes->Assign(
      source.FSQLVavezarExpressionForServerWithoutQuotes.get());
  FSQLVavezarMetadata->Assign(source.FSQLVavezarMetadata.get());
}

void TvxBaseSQLContext::SetBuilder(TSQLVavezarFast& own, const TSQLVavezar* vavezar)
{
  if (!vavezar || vavezar == &own)
    return;
  own.Assign(vavezar);
  NotifyUpdated();
}

void TvxBaseSQLContext::SetSQLVavezarExpression(const TSQLVavezar* vavezar)
{
  SetBuilder(*FSQLVavezarExpression, vavezar);
}

void TvxBaseSQLContext::SetSQLVavezarExpressionQuoted(const TSQLVavezar* vavezar)
{
  SetBuilder(*FSQLVavezarExpressionQuoted, vavezar);
}

void TvxBaseSQLContext::SetSQLVavezarExpressionNonQuoted(const TSQLVavezar* vavezar)
{
  SetBuilder(*FSQLVavezarExpressionNonQuoted, vavezar);
}

void TvxBaseSQLContext::SetSQLVavezarExpressionForServer(const TSQLVavezar* vavezar)
{
  SetBuilder(*FSQLVavezarExpressionForServer, vavezar);
}

void TvxBaseSQLContext::SetSQLVavezarExpressionForServerWithoutQuotes(const TSQLVavezar* vavezar)
{
  SetBuilder(*FSQLVavezarExpressionForServerWithoutQuotes, vavezar);
}

void TvxBaseSQLContext::SetSQLVavezarMetadata(const TSQLVavezar* vavezar)
{
  SetBuilder(*FSQLVavezarMetadata, vavezar);
}

TvxBaseSyntaxProvider& TvxBaseSQLContext::RequireSyntaxProvider() const
{
  if (!FSyntaxProvider)
    throw Exception(LocalizedMessage(vxRDNoSyntaxProvider));
  return *FSyntaxProvider;
}

TvxBaseMetadataProvider& TvxBaseSQLContext::RequireMetadataProvider() const
{
  if (!FMetadataProvider)
    throw Exception(LocalizedMessage(vxRDNoMetadataProvider));
  return *FMetadataProvider;
}

void TvxBaseSQLContext::SetSyntaxProvider(TvxBaseSyntaxProvider* provider)
{
  if (provider == FSyntaxProvider)
    return;
  if (provider && provider->IsDestroying())
    throw EInvalidOperation(Format("%s.SetSyntaxProvider: the syntax provider %s is being destroyed",
                                   {ClassName(), provider->ClassName()}));
  BeginUpdate();
  TryFinally(
      [&] {
        ReplaceSyntaxProvider(provider);
        NotifySyntaxProviderChanged();
      },
      [&] { EndUpdate(); });
}

void TvxBaseSQLContext::SetMetadataProvider(TvxBaseMetadataProvider* provider)
{
  if (provider == FMetadataProvider)
    return;
  if (provider && provider->IsDestroying())
    throw EInvalidOperation(Format("%s.SetMetadataProvider: the metadata provider %s is being destroyed",
                                   {ClassName(), provider->ClassName()}));
  ReplaceMetadataProvider(provider);
  NotifyUpdated();
}

void TvxBaseSQLContext::SetMetadataContainer(TvxMetadataContainer* container)
{
  if (container == FMetadataContainer)
    return;
  FMetadataContainer = container;
  NotifyUpdated();
}

// Subscribing cannot fail halfway: removing a handler never throws, and the slot
// for the new one is made before the reference changes.
void TvxBaseSQLContext::ReplaceSyntaxProvider(TvxBaseSyntaxProvider* provider)
{
  if (provider == FSyntaxProvider)
    return;
  if (provider) {
    provider->OnDestroying().AddHandler<&TvxBaseSQLContext::SyntaxProviderDestroying>(this);
    try {
      provider->OnChanged().AddHandler<&TvxBaseSQLContext::DoSyntaxProviderChanged>(this);
    } catch (...) {
      provider->OnDestroying().RemoveHandler<&TvxBaseSQLContext::SyntaxProviderDestroying>(this);
      throw;
    }
  }
  if (FSyntaxProvider) {
    FSyntaxProvider->OnDestroying().RemoveHandler<&TvxBaseSQLContext::SyntaxProviderDestroying>(this);
    FSyntaxProvider->OnChanged().RemoveHandler<&TvxBaseSQLContext::DoSyntaxProviderChanged>(this);
  }
  FSyntaxProvider = provider;
}

void TvxBaseSQLContext::ReplaceMetadataProvider(TvxBaseMetadataProvider* provider)
{
  if (provider == FMetadataProvider)
    return;
  if (provider)
    provider->OnDestroying().AddHandler<&TvxBaseSQLContext::MetadataProviderDestroying>(this);
  if (FMetadataProvider)
    FMetadataProvider->OnDestroying().RemoveHandler<&TvxBaseSQLContext::MetadataProviderDestroying>(this);
  FMetadataProvider = provider;
}

// The provider's destructor is firing: the reference must go whatever a listener of
// the change does, and nothing may be thrown back into that destructor.
void TvxBaseSQLContext::SyntaxProviderDestroying(TObject*)
{
  try {
    SetSyntaxProvider(nullptr);
  } catch (...) {
    ReportHandlerFailure("SyntaxProviderDestroying");
  }
  ReplaceSyntaxProvider(nullptr);
}

void TvxBaseSQLContext::MetadataProviderDestroying(TObject*)
{
  try {
    SetMetadataProvider(nullptr);
  } catch (...) {
    ReportHandlerFailure("MetadataProviderDestroying");
  }
  ReplaceMetadataProvider(nullptr);
}

void TvxBaseSQLContext::DoSyntaxProviderChanged(TObject*)
{
  BeginUpdate();
  TryFinally([&] { NotifySyntaxProviderChanged(); }, [&] { EndUpdate(); });
}

void TvxBaseSQLContext::NotifySyntaxProviderChanged()
{
  FSyntaxProviderChanged = true;
  DropDialectState();
  // By index, re-reading the size: a node may register or unregister others (its
  // dialect extender, say) while it is told. Nodes made meanwhile at the end are
  // told too; those that take a freed slot already behind are new to this dialect.
  for (int i = 0; i < FAstNodeSlotCount; ++i)
    if (TastNode* node = AstNodeOfSlot(AstNodeSlot(i)))
      node->SyntaxProviderChanged();
  NotifyUpdated();
}

void TvxBaseSQLContext::FreeIdentifiersParser()
{
  std::lock_guard lock(FIdentifiersLock);
  FIdentifiersParser.reset();
  FValidIdents.clear();
}

void TvxBaseSQLContext::FreeIdentifiersScanner()
{
  std::lock_guard lock(FIdentifiersLock);
  // The parser reads the scanner's tokens: it never outlives it.
  FIdentifiersParser.reset();
  FIdentifiersScanner.reset();
  FValidIdents.clear();
}

void TvxBaseSQLContext::FreeComparisonOperatorsList()
{
  FComparisonOperators.reset();
}

void TvxBaseSQLContext::DropDialectState()
{
  InvalidateAggregateNamesCache();
  InvalidateBuiltinFunctionNamesCache();
  FreeIdentifiersParser();
  FreeIdentifiersScanner();
  FreeComparisonOperatorsList();
  std::lock_guard<std::mutex> lock(FSpareScannerLock);
  FSpareScanner.reset();
  FSpareScannerProvider = nullptr;
}

// The dialect-bound state was dropped when the change was notified, before the
// nodes were told; anything made again since then comes from the current dialect,
// so there is nothing more to drop here.
void TvxBaseSQLContext::DoUpdated()
{
  if (FSyntaxProviderChanged) {
    // Cleared first: a listener that changes the dialect again starts a new report.
    FSyntaxProviderChanged = false;
    FOnSyntaxProviderChanged->Fire(this);
  }
  TvxUpdatablePersistent::DoUpdated();
}

int TvxBaseSQLContext::RegisterAstNodeAtEnd(TastNode* node)
{
  if (!node)
    throw EInvalidOperation(ClassName() + QStringLiteral(".RegisterAstNode: no node given"));
  if (std::size_t(FAstNodeSlotCount) == FAstNodeChunks.size() * InitialAstNodeCapacity)
    FAstNodeChunks.push_back(std::make_unique<std::uintptr_t[]>(InitialAstNodeCapacity));
  const int index = FAstNodeSlotCount++;
  AstNodeSlot(index) = reinterpret_cast<std::uintptr_t>(node);
  ++FAstNodeCount;
  return index;
}

void TvxBaseSQLContext::RefuseUnregistration(int index) const
{
  if (index < 0 || index >= FAstNodeSlotCount)
    throw EListError::IndexError(index);
  // A slot released twice would be handed to two nodes.
  throw EInvalidOperation(
      Format("%s.UnregisterAstNode: registry slot %d does not hold this node", {ClassName(), index}));
}

TastNode* TvxBaseSQLContext::AstNodeAt(int index) const
{
  if (index < 0 || index >= FAstNodeSlotCount)
    throw EListError::IndexError(index);
  return AstNodeOfSlot(AstNodeSlot(index));
}

// Called from a catch block; logs what was caught, and never throws itself.
void TvxBaseSQLContext::ReportHandlerFailure(const char* where)
{
  try {
    try {
      throw;
    } catch (const std::exception& error) {
      FLogHelper->Exception(QString::fromLatin1(where), error);
    } catch (...) {
      FLogHelper->Error(QString::fromLatin1(where) + QStringLiteral(": unknown exception"));
    }
  } catch (...) {
  }
}

} // namespace vx
