/*
 * Builds and tears down the engine around one main query, and carries settings and events between
 * the SQL context, the metadata container, the option objects, the model and the application.
 * Visual settings end in DoUpdateControlParams, which has no effect until the inner controls exist
 * and then refreshes the designer host and the model's controls. Settings that shape SQL text are
 * kept in the context's builders rather than in fields here, so getters read them back from the
 * expression builder. The hooks at the end pass requests of the designer controls to the
 * application's handlers. Construction and destruction both depend on their order, because the
 * parts hold plain pointers to one another.
 */
#include "model/engine/DaderEngine.h"

#include "core/base/VxScopeGuard.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/TvxRDLocalizer.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataFilter.h"
#include "model/TvxDatasource.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/IvxDesignerHost.h"
#include "model/engine/TvxDaderStatistics.h"
#include "model/engine/TvxEngineTextSync.h"
#include "model/options/TvxAddObjectFormOptions.h"
#include "model/options/TvxDesignerOptions.h"
#include "model/options/TvxFieldsListOptions.h"
#include "model/options/TvxSelectListOptions.h"
#include "model/xml/TvxPropertyKeys.h"

#include <algorithm>

namespace vx {

// The facets are made while FSQLContext, FDader and the option objects are still null, so their
// constructors may keep the engine reference but must not reach through it to those.
DaderEngine::DaderEngine(QObject* parent)
    : QObject(parent), FControlServices(std::make_unique<TvxEngineControlServices>(*this, FAlive)),
      FMetadataLoader(std::make_unique<TvxEngineMetadataLoader>(*this, FAlive)),
      FDocuments(std::make_unique<TvxEngineDocuments>(*this))
{
  FLog.SetPrefix(TvxLogHelper::MakePrefix(QStringLiteral("TVorlex"), this));
  FSQLContext = std::make_unique<TvxBaseSQLContext>();
  FMetadataContainer = std::make_unique<TvxMetadataContainer>(FSQLContext.get());
  // The callback goes through FMetadataLoader at call time. Capturing this is sound because the
  // destructor frees the container before the loader goes.
  FMetadataContainer->GetMetadataObjectVisible = [this](TvxMetadataContainer*, TvxMetadataObject* object,
                                                        bool& visible) {
    FMetadataLoader->GetMetadataObjectVisible(object, visible);
  };
  FSQLContext->SetMetadataContainer(FMetadataContainer.get());
  FMetadataFilter = std::make_unique<TvxMetadataFilter>();
  FAddObjectFormOptions = std::make_unique<TvxAddObjectFormOptions>(this);
  FSelectListOptions = std::make_unique<TvxSelectListOptions>(this);
  FFieldsListOptions = std::make_unique<TvxFieldsListOptions>();
  FLinkOptions = std::make_unique<TvxLinkOptions>();
  FOptionsView = std::make_unique<TvxOptionsView>();
  // The handler may fire from here on, even during construction: DoUpdateControlParams returns at
  // once while FControlsCreated is false, so the still missing FDader is not touched.
  FOptionsView->OnUpdated().AddHandler<&DaderEngine::OptionsViewUpdated>(this);
  FDesignPaneOptions = std::make_unique<TvxDesignPaneOptions>();
  FDatasourceOptions = std::make_unique<TvxDatasourceOptions>();
  FDatasourceOptions->OnUpdated().AddHandler<&DaderEngine::DatasourceOptionsUpdated>(this);
  FStatistics = std::make_unique<TvxDaderStatistics>(this, FSQLContext.get());
  // Has to exist before the BeginUpdate below, because it holds the batch state.
  FTextSync = std::make_unique<TvxEngineTextSync>(*this);
  // The main query starts with one empty SELECT and is the active query.
  FDader.reset(new TvxDader(this));
  BeginUpdate();
  // EndUpdate runs even when adding the first SELECT throws, so the batch opened above cannot stay
  // open.
  TryFinally(
      [&] {
        // Set directly rather than through SetActiveSubquery, so no changing or changed event is
        // raised for the first query.
        FActiveSubDader = FDader.get();
        FDader->SetActiveUnionSubquery(FDader->Add());
      },
      [&] { EndUpdate(); });
  // Attached after the first query is complete, so building it does not run these three handlers.
  FMetadataContainer->OnUpdated().AddHandler<&DaderEngine::MetadataContainerUpdated>(this);
  DaderVavezarLocalizer()->RegisterLocalizeNotification<&DaderEngine::DoLocalize>(this);
  FSQLContext->OnSyntaxProviderChanged().AddHandler<&DaderEngine::SyntaxProviderPropsChanged>(this);
  // Discards numbers that the setup may have drawn; the first generated name tried is Dader1.
  ResetUniqueDaderNameCounter();
}

// Stops outside calls first, then frees the model, then the controls it gave up, and last the
// metadata container.
DaderEngine::~DaderEngine()
{
  // The worker is stopped while the container, the providers and the query it works for still
  // exist.
  CancelAsyncMetadataLoading();
  *FAlive = false;
  // These three handlers go before the teardown. Otherwise setting the syntax provider to null
  // further down could call SyntaxProviderPropsChanged when the query is already gone.
  DaderVavezarLocalizer()->UnregisterLocalizeNotification<&DaderEngine::DoLocalize>(this);
  FMetadataContainer->OnUpdated().RemoveHandler<&DaderEngine::MetadataContainerUpdated>(this);
  FSQLContext->OnSyntaxProviderChanged().RemoveHandler<&DaderEngine::SyntaxProviderPropsChanged>(this);
  // Raised before the listeners are told, so activity they cause already meets an engine that
  // counts as destroying.
  FDestroying = true;
  OnDestroyingEvent.Fire(this);
  // The statistics point into the model; the model's controls come back for freeing.
  FStatistics.reset();
  FResultDaderAST.reset();
  // Cleared before the query is freed, so code that runs during its destruction finds null here
  // and not a dangling pointer.
  FActiveSubDader = nullptr;
  FDader.reset();
  FOptionsView->OnUpdated().RemoveHandler<&DaderEngine::OptionsViewUpdated>(this);
  FDatasourceOptions->OnUpdated().RemoveHandler<&DaderEngine::DatasourceOptionsUpdated>(this);
  // Has to follow FDader.reset(), since the query hands over its controls while it is being
  // destroyed; run earlier, this would miss them.
  FControlServices->FreeAllControls();
  // Groups the three detachments into one batch of the context.
  FSQLContext->BeginUpdate();
  FSQLContext->SetMetadataProvider(nullptr);
  FSQLContext->SetSyntaxProvider(nullptr);
  FSQLContext->SetMetadataContainer(nullptr);
  FSQLContext->EndUpdate();
  // The container was built on the context's pointer, so it goes while the context still lives,
  // and after the context has let go of it.
  FMetadataContainer.reset();
}

// ---- The queries of the model ----------------------------------------------------------

void DaderEngine::RegisterSubDader(TvxSubDader* subDader)
{
  // A second registration of the same query is ignored, so the list holds no duplicates and keeps
  // the order of first registration.
  if (std::find(FSubQueries.begin(), FSubQueries.end(), subDader) == FSubQueries.end())
    FSubQueries.push_back(subDader);
}

// Asks the union members of all registered queries, nested ones included, and stops at the first
// conflict. With no query registered the answer is true.
bool DaderEngine::IsUniqueDaderName(const TastTokenIdentifier* identifier) const
{
  for (TvxSubDader* subDader : FSubQueries)
    for (TvxUnionSubDader* unionSubDader : subDader->GetUnionSubQueriesList())
      if (!unionSubDader->IsUniqueAlias(identifier))
        return false;
  return true;
}

// Draws numbers until a name is free. With the counter at 1 and Dader1 and Dader2 taken, it
// rejects both, returns Dader3 and leaves the counter at 4. Rejected numbers are not tried again
// until the counter is reset, and two calls in a row give different names even if the first is not
// yet in use.
std::unique_ptr<TastTokenIdentifier> DaderEngine::CreateUniqueDaderName()
{
  for (;;) {
    auto name = NewNode<TastTokenIdentifier>(
        FSQLContext.get(), QStringLiteral("Dader") + QString::number(GetUniqueDaderNameCounter()));
    if (IsUniqueDaderName(name.get()))
      return name;
  }
}

// The temporary node lives until the end of the return statement, long enough for its text to be
// copied into the result.
QString DaderEngine::CreateUniqueDaderNameStr()
{
  return CreateUniqueDaderName()->Token();
}

void DaderEngine::DoUpdateControlParams()
{
  // Settings changed earlier are not lost: they stay in their fields and option objects, to be
  // read when the controls are made.
  if (!FControlsCreated)
    return;
  // The host is null when no designer is attached, so it is tested apart from the model's own
  // controls.
  if (FDesignerHost)
    FDesignerHost->UpdateControlParams();
  // The model's controls read the settings themselves, with or without a frame.
  if (FDader->ControlsCreated())
    FDader->DoUpdateContolParams();
}

void DaderEngine::DoLocalize(TObject*)
{
  // Fonts have no character set here; the reading order is the host's to apply.
  DoUpdateControlParams();
}

// Points into FStatistics, which owns the list; the pointer must not be kept beyond the engine's
// life.
TvxParametersList* DaderEngine::Parameters() const
{
  return &FStatistics->Parameters();
}

// ---- Option objects ----------------------------------------------------------------------

namespace {
// Copies the contents and leaves the owned object in place, so handlers attached in the
// constructor and pointers already handed out stay valid. The pointer test skips an object being
// assigned to itself, as in SetOptionsView(OptionsView()).
template <class T> void AssignUnlessOwn(const std::unique_ptr<T>& own, const T* value)
{
  if (value != own.get())
    own->Assign(value);
}
} // namespace

void DaderEngine::SetOptionsView(const TvxOptionsView* value)
{
  AssignUnlessOwn(FOptionsView, value);
}

void DaderEngine::SetDesignPaneOptions(const TvxDesignPaneOptions* value)
{
  AssignUnlessOwn(FDesignPaneOptions, value);
}

void DaderEngine::SetDatasourceOptions(const TvxDatasourceOptions* value)
{
  AssignUnlessOwn(FDatasourceOptions, value);
}

void DaderEngine::SetLinkOptions(const TvxLinkOptions* value)
{
  AssignUnlessOwn(FLinkOptions, value);
}

void DaderEngine::SetAddObjectFormOptions(const TvxAddObjectFormOptions* value)
{
  AssignUnlessOwn(FAddObjectFormOptions, value);
}

void DaderEngine::SetSelectListOptions(const TvxSelectListOptions* value)
{
  AssignUnlessOwn(FSelectListOptions, value);
}

void DaderEngine::SetFieldsListOptions(const TvxFieldsListOptions* value)
{
  AssignUnlessOwn(FFieldsListOptions, value);
}

void DaderEngine::SetMetadataFilter(const TvxMetadataFilter* value)
{
  AssignUnlessOwn(FMetadataFilter, value);
}

// Attached to the owned object itself, so it also serves changes made directly through
// OptionsView() and not just those made by SetOptionsView.
void DaderEngine::OptionsViewUpdated(TObject*)
{
  DoUpdateControlParams();
}

void DaderEngine::DatasourceOptionsUpdated(TObject*)
{
  DoUpdateControlParams();
}

// ---- Published properties ----------------------------------------------------------------

bool DaderEngine::WorkOffline() const
{
  return FMetadataContainer->WorkOffline();
}

void DaderEngine::SetWorkOffline(bool value)
{
  FMetadataContainer->SetWorkOffline(value);
}

TvxBaseSyntaxProvider* DaderEngine::SyntaxProvider() const
{
  return FSQLContext->SyntaxProvider();
}

void DaderEngine::SetSyntaxProvider(TvxBaseSyntaxProvider* provider)
{
  FSQLContext->SetSyntaxProvider(provider);
}

TvxBaseMetadataProvider* DaderEngine::MetadataProvider() const
{
  return FSQLContext->MetadataProvider();
}

void DaderEngine::SetMetadataProvider(TvxBaseMetadataProvider* provider)
{
  // Setting the current provider again is skipped, so the context does not see it as a
  // replacement.
  if (provider != FSQLContext->MetadataProvider())
    FSQLContext->SetMetadataProvider(provider);
}

void DaderEngine::SetCanReorderDatasources(bool value)
{
  // Without this test, writing back the current value, for example while stored settings are read,
  // would empty the query.
  if (value == FCanReorderDatasources)
    return;
  FCanReorderDatasources = value;
  // Groups built under the other rule would not match what the model now builds.
  Clear();
}

void DaderEngine::SetGridSize(int value)
{
  // -5 is stored as 0 and 250 as 100. No controls are refreshed here, unlike in the setters built
  // on SetVisual.
  FGridSize = std::clamp(value, 0, 100);
}

// Stored without comparing, so setting the same image again also refreshes the controls.
void DaderEngine::SetBkImage(const TvxImageRef& value)
{
  FBkImage = value;
  DoUpdateControlParams();
}

void DaderEngine::SetDefColumnsPaneHeight(int value)
{
  // 59 is stored as 0, while 60 stays 60. SetVisual compares after this step, so passing 40 when
  // the height is already 0 changes nothing.
  SetVisual(FDefColumnsPaneHeight, value < 60 ? 0 : value);
}

int DaderEngine::ColumnWidthExpression() const
{
  return FSelectListOptions->ExpressionColumnWidth();
}

void DaderEngine::SetColumnWidthExpression(int value)
{
  FSelectListOptions->SetExpressionColumnWidth(value);
}

bool DaderEngine::UseCustomExpressionVavezar() const
{
  // The option is a bit mask of columns; one set bit is enough to read as true here.
  return FSelectListOptions->UseCustomExpressionVavezar() != 0;
}

void DaderEngine::SetUseCustomExpressionVavezar(bool value)
{
  // True sets both column bits and false clears the whole mask, so a mask with just one of them
  // does not survive writing back the value read by the getter.
  FSelectListOptions->SetUseCustomExpressionVavezar(
      value ? AffectedColumnBit(vxColumnExpressions) | AffectedColumnBit(vxColumnConditions) : 0);
}

int DaderEngine::DefaultTableWidth() const
{
  return FDatasourceOptions->DefaultTableWidth();
}

void DaderEngine::SetDefaultTableWidth(int value)
{
  FDatasourceOptions->SetDefaultTableWidth(value);
}

int DaderEngine::MaxTableHeight() const
{
  return FDatasourceOptions->MaxTableHeight();
}

void DaderEngine::SetMaxTableHeight(int value)
{
  FDatasourceOptions->SetMaxTableHeight(value);
}

void DaderEngine::SetOnObjectMetadataLoading(
    std::function<void(TvxMetadataContainer*, TvxMetadataObject*)> handler)
{
  // Replaces the handler set before; there is a single slot, held by the container and not by the
  // engine.
  FMetadataContainer->OnObjectMetadataLoading = std::move(handler);
}

void DaderEngine::SetOnObjectMetadataLoaded(
    std::function<void(TvxMetadataContainer*, TvxMetadataObject*)> handler)
{
  FMetadataContainer->OnObjectMetadataLoaded = std::move(handler);
}

// ---- The builders' settings --------------------------------------------------------------

// Writes a setting into the builders it concerns: the four that write for display
// always, the two that write server text when server is set.
template <class Setter> void DaderEngine::SetBuilders(bool display, bool server, Setter&& setter)
{
  // The two flags choose the groups: (true, false) reaches the four display builders, (true, true)
  // all six.
  TvxBaseSQLContext& c = *FSQLContext;
  detail::InBatch(c, [&] {
    // The casts give the braced list one element type, which the range-for needs to deduce it.
    if (display)
      for (TSQLVavezar* b : {static_cast<TSQLVavezar*>(c.SQLVavezarExpression()),
                             static_cast<TSQLVavezar*>(c.SQLVavezarExpressionQuoted()),
                             static_cast<TSQLVavezar*>(c.SQLVavezarExpressionNonQuoted()),
                             static_cast<TSQLVavezar*>(c.SQLVavezarMetadata())})
        setter(*b);
    if (server)
      for (TSQLVavezar* b : {static_cast<TSQLVavezar*>(c.SQLVavezarExpressionForServer()),
                             static_cast<TSQLVavezar*>(c.SQLVavezarExpressionForServerWithoutQuotes())})
        setter(*b);
  });
}

bool DaderEngine::UseAltNames() const
{
  return FSQLContext->SQLVavezarExpression()->UseAltNames();
}

void DaderEngine::SetUseAltNames(bool value)
{
  if (value == UseAltNames())
    return;
  // Alternative names are for display, so the two server builders keep their setting and the
  // server text does not change.
  SetBuilders(true, false, [&](TSQLVavezar& b) { b.SetUseAltNames(value); });
  // Object names in the tree are written with or without their alternative names.
  if (FDesignerHost)
    FDesignerHost->ReloadMetadataTree();
  DoUpdateControlParams();
}

bool DaderEngine::QuoteAllIdentifiers() const
{
  // Any quotation mode other than icAll reads as false. SetQuoteAllIdentifiers(false) then returns
  // early and leaves that mode as it is.
  return FSQLContext->SQLVavezarExpression()->QuoteIdentifiers() == TvxIdentQuotation::icAll;
}

void DaderEngine::SetQuoteAllIdentifiers(bool value)
{
  if (value == QuoteAllIdentifiers())
    return;
  const TvxIdentQuotation quotation = value ? TvxIdentQuotation::icAll : TvxIdentQuotation::icIfNeed;
  // Writes to two builders directly instead of calling SetBuilders, which would also reach the
  // quoted, non-quoted and metadata builders.
  detail::InBatch(*FSQLContext, [&] {
    FSQLContext->SQLVavezarExpression()->SetQuoteIdentifiers(quotation);
    FSQLContext->SQLVavezarExpressionForServer()->SetQuoteIdentifiers(quotation);
  });
  // The query itself is unchanged but its text now reads differently, so the main query and its
  // nested ones have to report a change.
  FDader->NotifySQLUpdatedRecursive();
}

TvxObjectPrefixSkipping DaderEngine::ObjectPrefixSkipping() const
{
  return FSQLContext->SQLVavezarExpression()->ObjectPrefixSkipping();
}

void DaderEngine::SetObjectPrefixSkipping(TvxObjectPrefixSkipping value)
{
  if (value == ObjectPrefixSkipping())
    return;
  // Display and server text both follow this rule, so all six builders get it before the query
  // reports its new text.
  SetBuilders(true, true, [&](TSQLVavezar& b) { b.SetObjectPrefixSkipping(value); });
  FDader->NotifySQLUpdatedRecursive();
}

TvxSkipKeywordMode DaderEngine::OuterKeywordInLinks() const
{
  return FSQLContext->SQLVavezarExpression()->OuterKeywordInLinks();
}

void DaderEngine::SetOuterKeywordInLinks(TvxSkipKeywordMode value)
{
  // Written without comparing first; the same holds for the three keyword setters below.
  SetBuilders(true, true, [&](TSQLVavezar& b) { b.SetOuterKeywordInLinks(value); });
}

TvxSkipKeywordMode DaderEngine::InnerKeywordInLinks() const
{
  return FSQLContext->SQLVavezarExpression()->InnerKeywordInLinks();
}

void DaderEngine::SetInnerKeywordInLinks(TvxSkipKeywordMode value)
{
  SetBuilders(true, true, [&](TSQLVavezar& b) { b.SetInnerKeywordInLinks(value); });
}

TvxSkipKeywordMode DaderEngine::AsKeywordInExpressionAlias() const
{
  return FSQLContext->SQLVavezarExpression()->AsKeywordInExpressionAlias();
}

void DaderEngine::SetAsKeywordInExpressionAlias(TvxSkipKeywordMode value)
{
  SetBuilders(true, true, [&](TSQLVavezar& b) { b.SetAsKeywordInExpressionAlias(value); });
}

TvxSkipKeywordMode DaderEngine::AsKeywordInObjectAlias() const
{
  return FSQLContext->SQLVavezarExpression()->AsKeywordInObjectAlias();
}

void DaderEngine::SetAsKeywordInObjectAlias(TvxSkipKeywordMode value)
{
  SetBuilders(true, true, [&](TSQLVavezar& b) { b.SetAsKeywordInObjectAlias(value); });
}

// ---- Settings as XML ----------------------------------------------------------------------

void DaderEngine::GetPropertiesXMLNodes(TvxXmlNode root)
{
  FDocuments->GetPropertiesXMLNodes(root);
}

void DaderEngine::SetPropertiesXMLNodes(TvxXmlNode root)
{
  FDocuments->SetPropertiesXMLNodes(root);
}

std::vector<TvxPropertyKey> DaderEngine::GetPropertyKeys()
{
  return FDocuments->GetPropertyKeys();
}

// ---- Hooks of the designer controls ---------------------------------------------------------

namespace {
// Lets the field hooks below run without a datasource: their handlers then get null for both the
// datasource and its union member.
TvxUnionSubDader* UnionSubDaderOf(TvxDatasource* datasource)
{
  return datasource ? datasource->UnionSubDader() : nullptr;
}
} // namespace

bool DaderEngine::DragOver2(TObject* source, QPoint pos)
{
  TvxUnionSubDader* target = FActiveSubDader ? FActiveSubDader->ActiveUnionSubDader() : nullptr;
  if (!OnDragOver || !target)
    return false;
  // Starts as true, so a handler that leaves accept alone takes the drag.
  bool accept = true;
  OnDragOver(target, source, pos, accept);
  return accept;
}

void DaderEngine::DragDrop2(TObject* source, QPoint pos)
{
  // The target is declared in the if itself, and both it and a handler are required; otherwise the
  // drop is silently ignored.
  if (TvxUnionSubDader* target = FActiveSubDader ? FActiveSubDader->ActiveUnionSubDader() : nullptr;
      OnDragDrop && target)
    OnDragDrop(target, source, pos);
}

bool DaderEngine::DoDatasourceFieldAdding(TvxDatasource* datasource, TvxMetadataField* field)
{
  // The answer stays true unless the handler clears it, so a missing handler never blocks the
  // field.
  bool allow = true;
  if (OnDatasourceFieldAdding)
    OnDatasourceFieldAdding(this, UnionSubDaderOf(datasource), datasource, field, allow);
  return allow;
}

void DaderEngine::DoDatasourceFieldAdded(TvxDatasource* datasource, TvxMetadataField* field,
                                         TvxSelectItem* selectItem)
{
  if (OnDatasourceFieldAdded)
    OnDatasourceFieldAdded(this, UnionSubDaderOf(datasource), datasource, field, selectItem);
}

bool DaderEngine::DoDatasourceFieldRemoving(TvxDatasource* datasource, TvxMetadataField* field)
{
  // Same rule as for adding: removal goes ahead unless the handler objects.
  bool allow = true;
  if (OnDatasourceFieldRemoving)
    OnDatasourceFieldRemoving(this, UnionSubDaderOf(datasource), datasource, field, allow);
  return allow;
}

void DaderEngine::DoDatasourceFieldRemoved(TvxDatasource* datasource, TvxMetadataField* field)
{
  if (OnDatasourceFieldRemoved)
    OnDatasourceFieldRemoved(this, UnionSubDaderOf(datasource), datasource, field);
}

void DaderEngine::DoCustomizeDatasourceFieldsList(TvxDatasource* datasource,
                                                  TvxMetadataFieldsList* fieldsList)
{
  // The handler may edit the list in place, so it is not called without one.
  if (OnCustomizeDatasourceFieldsList && fieldsList)
    OnCustomizeDatasourceFieldsList(this, datasource, fieldsList);
}

void DaderEngine::DoGetTabHeaderText(TvxSubDader* subDader, QString& caption)
{
  // The caption is passed by reference; without a handler the caller's text stays as it was.
  if (OnGetTabHeaderText)
    OnGetTabHeaderText(this, subDader, caption);
}

void DaderEngine::DoLayoutChanged()
{
  if (OnLayoutChanged)
    OnLayoutChanged(this);
}

void DaderEngine::SelectListColumnWidthsChanged(IvxSelectListControl* grid)
{
  // Passes the grid as sender, where the other hooks here pass the engine or, for drags, the
  // active union member.
  if (OnSelectListColumnWidthsChanged)
    OnSelectListColumnWidthsChanged(grid);
}

} // namespace vx
