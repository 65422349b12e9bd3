#pragma once

#include "core/base/TvxUpdatablePersistent.h"
#include "core/context/IvxContextNode.h"
#include "core/log/TvxLogHelper.h"

#include <memory>
#include <vector>

namespace vx {

class TvxBaseSyntaxProvider;
class TvxBaseMetadataProvider;
class TvxMetadataContainer;

// The hub every syntax-tree node, metadata object and parser refers to: the SQL
// dialect (syntax provider), the data-access library (metadata provider) and the
// loaded catalogue (metadata container), none of them owned; the registry of all
// live nodes; and the road by which a change of dialect reaches every node and
// every listener.
//
// A change of dialect (a new syntax provider, or the provider's OnChanged) drops
// the dialect-bound state and tells every live node at once; OnSyntaxProviderChanged
// fires once, when the enclosing batch update ends. Belongs to one thread; nothing
// here is locked.
class TvxBaseSQLContext : public TvxUpdatablePersistent {
public:
  // Room the node registry is made with.
  static constexpr int InitialAstNodeCapacity = 2048;

  explicit TvxBaseSQLContext(IvxBatchUpdatable* parent = nullptr);
  // Drops the container and both providers first (unsubscribing, telling the nodes
  // and listeners). Every node must be gone before its context.
  ~TvxBaseSQLContext() override;

  // From another context, in one batch update: both providers and the builders'
  // settings; the metadata container stays. Other sources raise EConvertError.
  void Assign(const TPersistent* source) override;

  TvxBaseSyntaxProvider* SyntaxProvider() const { return FSyntaxProvider; }
  TvxBaseMetadataProvider* MetadataProvider() const { return FMetadataProvider; }
  TvxMetadataContainer* MetadataContainer() const { return FMetadataContainer; }
  // A provider that is already being destroyed raises EInvalidOperation and changes nothing.
  void SetSyntaxProvider(TvxBaseSyntaxProvider* provider);
  void SetMetadataProvider(TvxBaseMetadataProvider* provider);
  void SetMetadataContainer(TvxMetadataContainer* container);

  const std::shared_ptr<IvxLogger>& Logger() const { return FLogHelper->Logger(); }
  void SetLogger(std::shared_ptr<IvxLogger> logger) { FLogHelper->SetLogger(std::move(logger)); }
  const TvxLogHelper& LogHelper() const { return *FLogHelper; }

  // Fired once per batch in which the dialect changed; the sender is the context.
  TvxNotificationEvent& OnSyntaxProviderChanged() { return *FOnSyntaxProviderChanged; }
  bool IsSyntaxProviderChanged() const { return FSyntaxProviderChanged; }

  // Handlers of the providers' events.
  void SyntaxProviderDestroying(TObject* sender);
  void MetadataProviderDestroying(TObject* sender);
  void DoSyntaxProviderChanged(TObject* sender);

  // Drops the dialect-bound state, tells every live node in registry order and
  // reports the change; OnSyntaxProviderChanged follows when the batch ends.
  void NotifySyntaxProviderChanged();

  // The node registry, called by nodes as they are made and destroyed. Constant
  // time: a node takes the slot freed last, or a new one at the end.
  int RegisterAstNode(IvxContextNode* node);
  // Raises EListError for an index outside the registry and EInvalidOperation when
  // the slot does not hold node; nothing changes then.
  void UnregisterAstNode(IvxContextNode* node, int index);
  // Slots in use or free; never shrinks.
  int AstNodeSlotCount() const { return int(FAstNodes.size()); }
  int AstNodeCount() const { return FAstNodeCount; }
  IvxContextNode* AstNodeAt(int index) const;

protected:
  void DoUpdated() override;

  // Dialect-bound state, dropped when the dialect changes and made again on demand
  // from the new dialect. All of it is dropped before any node is told, so nodes
  // that recompute (identifier validity, say) already see the new dialect.
  virtual void InvalidateAggregateNamesCache() {}
  virtual void InvalidateBuiltinFunctionNamesCache() {}
  virtual void FreeIdentifiersParser() {}
  virtual void FreeIdentifiersScanner() {}
  virtual void FreeComparisonOperatorsList() {}

  // Copies the settings of the builders from source inside Assign's batch. The
  // context has no builders yet; the class that adds them fills this in.
  virtual void AssignBuilders(const TvxBaseSQLContext& source);

private:
  void DropDialectState();
  void ReplaceSyntaxProvider(TvxBaseSyntaxProvider* provider);
  void ReplaceMetadataProvider(TvxBaseMetadataProvider* provider);
  void ReportHandlerFailure(const char* where);

  // Declared first so it goes last.
  std::unique_ptr<TvxLogHelper> FLogHelper;
  TvxBaseSyntaxProvider* FSyntaxProvider = nullptr;
  TvxBaseMetadataProvider* FMetadataProvider = nullptr;
  TvxMetadataContainer* FMetadataContainer = nullptr;
  // A slot holds nullptr once its node unregistered.
  std::vector<IvxContextNode*> FAstNodes;
  // Indices of registry slots that are free again; the last freed is reused first.
  std::vector<int> FFreeAstNodeSlots;
  int FAstNodeCount = 0;
  bool FSyntaxProviderChanged = false;
  std::unique_ptr<TvxNotificationEvent> FOnSyntaxProviderChanged;
};

} // namespace vx
