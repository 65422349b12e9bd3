#pragma once

#include "core/ast/TSQLQualifiedName.h"
#include "core/base/TvxEvent.h"
#include "core/builder/VxBuilderTypes.h"
#include "core/log/TvxLogHelper.h"
#include "core/parse/EvxSQLError.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "model/IvxControl.h"
#include "model/TvxPopupMenu.h"
#include "model/VxDesignerTypes.h"
#include "model/engine/TvxEngineControlServices.h"
#include "model/engine/TvxEngineDocuments.h"
#include "model/engine/TvxEngineMetadataLoader.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace vx {

class IvxDesignerHost;
class IvxUiDispatcher;
class IvxUserInteraction;
class IvxExpressionVavezarParams;
class TSQLFromSource;
class TSQLQualifiedName;
class TastTokenIdentifier;
class TSQLSelectStatement;
class TVorlexControlOwner;
class TastNodeBase;
class TvxAddObjectFormOptions;
class TvxBaseSQLContext;
class TvxDader;
class TvxDaderStatistics;
class TvxDatasource;
class TvxDatasourceOptions;
class TvxEngineTextSync;
class TvxDesignPaneOptions;
class TvxFieldsListOptions;
class TvxLink;
class TvxLinkOptions;
class TvxMetadataContainer;
class TvxMetadataField;
class TvxMetadataFieldsList;
class TvxMetadataFilter;
class TvxMetadataLoadingThread;
class TvxMetadataObject;
class TvxMetadataProcedure;
class TvxMetadataRelation;
class TvxOptionsView;
class TvxSelectItem;
class TvxSelectList;
class TvxSelectListOptions;
class TvxSubDader;
class TvxUnionSubDader;
class TvxUserMessageParams;
class TvxXmlNode;
struct TvxPropertyKey;

// The GUI-free half of the main component: the SQL context with its metadata
// container, the option objects, the published settings with their defaults, the
// published events, and what the model asks of its component (the control factory,
// deferred freeing of controls, dialogs through the user-interaction interface).
// The widget of the designer attaches to an engine; the query transformer and the
// SQL text builders use an engine alone.
//
// Runs on the user-interface thread.

class DaderEngine : public QObject, public TObject {
  Q_OBJECT
  Q_PROPERTY(bool WorkOffline READ WorkOffline WRITE SetWorkOffline)
  Q_PROPERTY(vx::TvxBaseSyntaxProvider* SyntaxProvider READ SyntaxProvider WRITE SetSyntaxProvider)
  Q_PROPERTY(vx::TvxBaseMetadataProvider* MetadataProvider READ MetadataProvider WRITE SetMetadataProvider)
  Q_PROPERTY(bool CanReorderDatasources READ CanReorderDatasources WRITE SetCanReorderDatasources)
  Q_PROPERTY(bool SnapToGrid READ SnapToGrid WRITE SetSnapToGrid)
  Q_PROPERTY(int GridSize READ GridSize WRITE SetGridSize)
  Q_PROPERTY(
      vx::TvxDesignerTypes::TvxUnionNavBarPosition UnionNavBarPos READ UnionNavBarPos WRITE SetUnionNavBarPos)
  Q_PROPERTY(bool ColumnsPaneVisible READ ColumnsPaneVisible WRITE SetColumnsPaneVisible)
  Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
  Q_PROPERTY(vx::TvxDesignerTypes::TvxBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
  Q_PROPERTY(qint32 BorderColor READ BorderColor WRITE SetBorderColor)
  Q_PROPERTY(int SplitterHeight READ SplitterHeight WRITE SetSplitterHeight)
  Q_PROPERTY(int TreeSplitterWidth READ TreeSplitterWidth WRITE SetTreeSplitterWidth)
  Q_PROPERTY(QString LinkPainterClassName READ LinkPainterClassName WRITE SetLinkPainterClassName)
  Q_PROPERTY(qint32 TableColor READ TableColor WRITE SetTableColor)
  Q_PROPERTY(vx::TvxDesignerTypes::TvxBkImagePos BkImagePos READ BkImagePos WRITE SetBkImagePos)
  Q_PROPERTY(
      vx::TvxDesignerTypes::TvxBkImageDarkness BkImageDarkness READ BkImageDarkness WRITE SetBkImageDarkness)
  Q_PROPERTY(qint32 BkColor READ BkColor WRITE SetBkColor)
  Q_PROPERTY(bool TabHotTrack READ TabHotTrack WRITE SetTabHotTrack)
  Q_PROPERTY(vx::TvxDesignerTypes::TTabStyle TabStyle READ TabStyle WRITE SetTabStyle)
  Q_PROPERTY(qint32 SubqueriesTabColor READ SubqueriesTabColor WRITE SetSubqueriesTabColor)
  Q_PROPERTY(int DefColumnsPaneHeight READ DefColumnsPaneHeight WRITE SetDefColumnsPaneHeight)
  Q_PROPERTY(qint32 GridColor READ GridColor WRITE SetGridColor)
  Q_PROPERTY(qint32 GridAlternateRowColor READ GridAlternateRowColor WRITE SetGridAlternateRowColor)
  Q_PROPERTY(int ColumnWidthExpression READ ColumnWidthExpression WRITE SetColumnWidthExpression STORED false)
  Q_PROPERTY(bool UseCustomExpressionVavezar READ UseCustomExpressionVavezar WRITE
                 SetUseCustomExpressionVavezar STORED false)
  Q_PROPERTY(bool UseAltNames READ UseAltNames WRITE SetUseAltNames)
  Q_PROPERTY(bool QuoteAllIdentifiers READ QuoteAllIdentifiers WRITE SetQuoteAllIdentifiers)
  Q_PROPERTY(int ObjectPrefixSkipping READ ObjectPrefixSkippingOrdinal WRITE SetObjectPrefixSkippingOrdinal)
  Q_PROPERTY(int OuterKeywordInLinks READ OuterKeywordInLinksOrdinal WRITE SetOuterKeywordInLinksOrdinal)
  Q_PROPERTY(int InnerKeywordInLinks READ InnerKeywordInLinksOrdinal WRITE SetInnerKeywordInLinksOrdinal)
  Q_PROPERTY(int AsKeywordInExpressionAlias READ AsKeywordInExpressionAliasOrdinal WRITE
                 SetAsKeywordInExpressionAliasOrdinal)
  Q_PROPERTY(
      int AsKeywordInObjectAlias READ AsKeywordInObjectAliasOrdinal WRITE SetAsKeywordInObjectAliasOrdinal)
  Q_PROPERTY(bool TableChecksCountInCaption READ TableChecksCountInCaption WRITE SetTableChecksCountInCaption)
  Q_PROPERTY(bool ParsingErrorOnUnknownObjects READ ParsingErrorOnUnknownObjects WRITE
                 SetParsingErrorOnUnknownObjects)
  Q_PROPERTY(vx::TvxDesignerTypes::TvxDaderPart FilterTabsByActiveDaderPart READ FilterTabsByActiveDaderPart
                 WRITE SetFilterTabsByActiveDaderPart)
  Q_PROPERTY(bool AllowSleepMode READ AllowSleepMode WRITE SetAllowSleepMode)
  Q_PROPERTY(bool LoadJoinsFromWhereClause READ LoadJoinsFromWhereClause WRITE SetLoadJoinsFromWhereClause)
  Q_PROPERTY(bool OLEDragDrop READ OLEDragDrop WRITE SetOLEDragDrop)
  Q_PROPERTY(int DefaultTableWidth READ DefaultTableWidth WRITE SetDefaultTableWidth STORED false)
  Q_PROPERTY(int MaxTableHeight READ MaxTableHeight WRITE SetMaxTableHeight STORED false)
  Q_PROPERTY(bool PartialMetadataLoading READ PartialMetadataLoading WRITE SetPartialMetadataLoading)

public:
  explicit DaderEngine(QObject* parent = nullptr);
  ~DaderEngine() override;

  TvxBaseSQLContext* SQLContext() const { return FSQLContext.get(); }
  TvxMetadataContainer* MetadataContainer() const { return FMetadataContainer.get(); }
  TvxLogHelper& Log() { return FLog; }
  std::shared_ptr<IvxLogger> Logger() const { return FLog.Logger(); }
  void SetLogger(std::shared_ptr<IvxLogger> logger) { FLog.SetLogger(std::move(logger)); }

  // ---- What the GUI installs; all absent when headless ----
  IvxControlFactory* ControlFactory() const { return FControlFactory; }
  void SetControlFactory(IvxControlFactory* factory) { FControlFactory = factory; }
  IvxUserInteraction* UserInteraction() const { return FUserInteraction; }
  void SetUserInteraction(IvxUserInteraction* interaction) { FUserInteraction = interaction; }
  IvxDesignerHost* DesignerHost() const { return FDesignerHost; }
  void SetDesignerHost(IvxDesignerHost* host) { FDesignerHost = host; }
  // Runs the deferred work (freeing given-up controls); not owned.
  IvxUiDispatcher* UiDispatcher() const { return FUiDispatcher; }
  void SetUiDispatcher(IvxUiDispatcher* dispatcher) { FUiDispatcher = dispatcher; }
  // The inner controls of the component exist.
  bool ControlsCreated() const { return FControlsCreated; }
  void SetControlsCreated(bool value) { FControlsCreated = value; }

  // ---- SQL text in and out ----
  // The main query, owned; there is always one.
  TvxDader* Dader() const { return FDader.get(); }
  // While sleeping the kept text; else the main query as server text, empty for an
  // empty query (never "Select *").
  QString GetSql();
  QString SQL() { return GetSql(); }
  // Loads text into the model. Text equal to what the engine would write changes
  // nothing; non-SELECT text under AllowSleepMode puts the engine to sleep. A parse
  // error raises, or goes to OnSQLError when assigned; the model stays as it was. When
  // the model's own text reads a column otherwise than the model holds it, the model
  // takes that reading (a second load).
  void SetSql(const QString& text);
  // Parsed, simplified and bound; an empty text gives an empty query. Null after an
  // error that OnSQLError received.
  std::unique_ptr<TSQLSelectStatement> ParseSQL(const QString& text);
  bool IsSelectStatement(const QString& text);
  // The text of the query, the active sub-query or its active union member.
  QString GetActivePartSQL(TvxDaderPart part);
  // Empties the query: one empty SELECT remains.
  void Clear();
  void ClearInternal();

  // ---- The result tree and what is read from it ----
  // The bound clone of the whole query, regenerated after each change; owned by the engine.
  TSQLSelectStatement* GetResultDaderAST();
  TSQLSelectStatement* ResultDaderAST() { return GetResultDaderAST(); }
  bool IsResultDaderASTGenerated() const { return FResultDaderAST != nullptr; }
  void SetResultDaderASTInvalid();
  void GenerateResultDaderAST();
  // Up to date with the current query.
  TvxDaderStatistics* GetDaderStatistics();
  TvxDaderStatistics* DaderStatistics() { return GetDaderStatistics(); }
  void ReloadStatistics();
  // The parameters of the result tree, depth-first; read from the tree on demand.
  class TvxParametersList* Parameters() const;

  // ---- Batches and sleep mode ----
  // Also a batch of the main query: its changes are delivered at the outermost end.
  void BeginUpdate();
  void EndUpdate();
  bool IsUpdating() const;
  bool GetIsUpdating() const { return IsUpdating(); }
  bool SleepMode() const;
  void SetSleepMode(bool value);
  const QString& SleepModeText() const;
  // Empties the query and keeps text as the SQL while sleeping.
  void SetSleepModeText(const QString& text);

  // ---- The queries of the model ----
  // Every query registers itself while it lives, the main query included.
  void RegisterSubDader(TvxSubDader* subDader);
  void UnregisterSubDader(TvxSubDader* subDader);
  const std::vector<TvxSubDader*>& SubQueries() const { return FSubQueries; }
  const std::vector<TvxSubDader*>& GetSubQueriesList() const { return FSubQueries; }
  // Every union member of every registered query, registry order.
  std::vector<TvxUnionSubDader*> GetUnionSubQueriesList() const;
  // The query and the queries that contain it, outermost first.
  std::vector<TvxSubDader*> GetParentSubQueries(TvxSubDader* subDader) const;
  // The query whose tab the designer shows; the main query by default.
  TvxSubDader* ActiveSubDader() const { return FActiveSubDader; }
  TvxSubDader* ActiveSubquery() const { return FActiveSubDader; }
  // Asks the application first (OnActiveSubDaderChanging and the union member's
  // event); a refusal keeps the current one, except while SQL text is loaded.
  void SetActiveSubquery(TvxSubDader* subDader);
  void SetActiveSubDaderInternal(TvxSubDader* subDader) { FActiveSubDader = subDader; }
  // True when the application lets subDader become active (always while destroying).
  bool NotifyActiveSubDaderChanging(TvxSubDader* subDader);
  // The changed events receive the query that was active before.
  void NotifyActiveSubDaderChanged(TvxSubDader* previous);
  // Raises OnActiveUnionSubDaderChanging; false when the application refused.
  bool NotifyActiveUnionSubDaderChanging(TvxUnionSubDader* unionSubDader);
  void NotifyActiveUnionSubDaderChanged(TvxUnionSubDader* previous);
  // The main query changed: wakes the engine (when the application allows), drops
  // the result tree and raises OnSQLUpdated.
  void SQLUpdated();
  // "Dader" and a running number that no union sub-query uses as a datasource name.
  std::unique_ptr<TastTokenIdentifier> CreateUniqueDaderName();
  QString CreateUniqueDaderNameStr();
  bool IsUniqueDaderName(const TastTokenIdentifier* identifier) const;
  void ResetUniqueDaderNameCounter() { FUniqueDaderNameCounter = 1; }
  // The counter, then counts on.
  int GetUniqueDaderNameCounter() { return FUniqueDaderNameCounter++; }
  QString GetUniqueDaderNameCounterStr() { return QString::number(GetUniqueDaderNameCounter()); }

  // ---- Controls given up by model objects (TvxEngineControlServices) ----
  // Takes a control over and frees it after the current event (through the UI
  // dispatcher; without one it waits for DestroyInternalControlsMsg or the engine's end).
  void DestroyInternalControl(std::unique_ptr<IvxDesignerControl> control)
  {
    FControlServices->DestroyInternalControl(std::move(control));
  }
  // A control whose own handler still runs is not freed until allowed again.
  void PreventInternalControlDestroying(IvxDesignerControl* control)
  {
    FControlServices->PreventInternalControlDestroying(control);
  }
  void AllowInternalControlDestroying(IvxDesignerControl* control)
  {
    FControlServices->AllowInternalControlDestroying(control);
  }
  void PostDestroyContainedControlsMsg() { FControlServices->PostDestroyContainedControlsMsg(); }
  bool IsDestroyContainedControlsMsgPosted() const
  {
    return FControlServices->IsDestroyContainedControlsMsgPosted();
  }
  // Frees the pending controls that are not protected.
  void DestroyInternalControlsMsg() { FControlServices->DestroyInternalControlsMsg(); }
  int PendingControlsCount() const { return FControlServices->PendingControlsCount(); }
  TvxEngineControlServices& ControlServices() const { return *FControlServices; }

  // Re-applies the visual settings when the inner controls exist.
  void DoUpdateControlParams();

  // ---- Loading from a stored form ----
  // Between BeginLoading and Loaded the query's change is only noted; Loaded raises
  // OnSQLUpdated once when the query changed meanwhile.
  void BeginLoading() { FLoading = true; }
  void Loaded();
  bool IsLoading() const { return FLoading; }

  // ---- Metadata loading (TvxEngineMetadataLoader) ----
  // The container is not cleared first; the datasources are re-bound after each load.
  // Synchronous loads raise their failures, and then re-bind nothing.
  // By MetadataFilter; raises OnMetadataLoaded.
  void LoadMetadata(const TSQLQualifiedName* database = nullptr) { FMetadataLoader->LoadMetadata(database); }
  void LoadMetadataByFilter(const TvxMetadataFilter* filter, const TSQLQualifiedName* database = nullptr)
  {
    FMetadataLoader->LoadMetadataByFilter(filter, database);
  }
  // One case-sensitive object mask and schema mask.
  void LoadMetadataByMask(const QString& objectMask, const QString& schemaMask,
                          const TSQLQualifiedName* database = nullptr)
  {
    FMetadataLoader->LoadMetadataByMask(objectMask, schemaMask, database);
  }
  // Removes the objects of that database (all of them, or those the masks match).
  void ClearMetadata(const TSQLQualifiedName* database = nullptr)
  {
    FMetadataLoader->ClearMetadata(database);
  }
  void ClearMetadataByMask(const QString& objectMask, const QString& schemaMask,
                           const TSQLQualifiedName* database = nullptr)
  {
    FMetadataLoader->ClearMetadataByMask(objectMask, schemaMask, database);
  }
  // Cancels a background load, empties the container and loads it by MetadataFilter.
  void RefreshMetadata() { FMetadataLoader->RefreshMetadata(); }
  // Loads on a worker thread with copies of both providers and a connection copy,
  // and merges on the UI thread (needs the UI dispatcher): OnMetadataLoaded then.
  // A load already running is cancelled and waited for first. A failure leaves the
  // container as it was and reaches OnAsyncError once, through the dispatcher.
  void LoadMetadataAsync(const TSQLQualifiedName* database = nullptr)
  {
    FMetadataLoader->LoadMetadataAsync(database);
  }
  // Empties the container at once, then loads in the background.
  void RefreshMetadataAsync() { FMetadataLoader->RefreshMetadataAsync(); }
  // Stops a background load and waits for its worker; nothing of it is merged.
  void CancelAsyncMetadataLoading() { FMetadataLoader->CancelAsyncMetadataLoading(); }
  // A background load has not delivered its outcome yet.
  bool IsAsyncMetadataLoading() const { return FMetadataLoader->IsAsyncMetadataLoading(); }
  // The datasources of the query and of its nested queries bind their names again.
  void RefreshDatasourcesMetadata(TvxSubDader* subDader)
  {
    FMetadataLoader->RefreshDatasourcesMetadata(subDader);
  }
  void RefreshDatasourcesMetadata() { FMetadataLoader->RefreshDatasourcesMetadata(); }
  // Loads the objects that the query names and the container lacks (run by the
  // outermost EndUpdate when PartialMetadataLoading is on and not WorkOffline).
  void DoPartialMetadataLoading() { FMetadataLoader->DoPartialMetadataLoading(); }
  void FireOnMetadataLoaded() { FMetadataLoader->FireOnMetadataLoaded(); }
  // Hands a failure to OnAsyncError after the current call (through the dispatcher).
  void PostRaiseAsyncException(std::exception_ptr error) { FMetadataLoader->PostRaiseAsyncException(error); }
  // Reports of the loading thread, on the UI thread.
  void NotifyAsyncLoading(bool started) { FMetadataLoader->NotifyAsyncLoading(started); }
  void AsyncMetadataLoadingFinished(TvxMetadataLoadingThread* thread)
  {
    FMetadataLoader->AsyncMetadataLoadingFinished(thread);
  }
  TvxEngineMetadataLoader& MetadataLoader() const { return *FMetadataLoader; }

  // ---- Names of the container's objects (TvxEngineMetadataLoader) ----
  // The visible objects of one kind whose system flag equals system, in container order:
  // the full name without quotes, and a copy of the full name.
  std::vector<TvxMetadataNameLine> GetTableNames(bool system) const
  {
    return FMetadataLoader->GetTableNames(system);
  }
  std::vector<TvxMetadataNameLine> GetViewNames(bool system) const
  {
    return FMetadataLoader->GetViewNames(system);
  }
  std::vector<TvxMetadataNameLine> GetProcedureNames(bool system) const
  {
    return FMetadataLoader->GetProcedureNames(system);
  }
  std::vector<TvxMetadataNameLine> GetSynonymNames(bool system) const
  {
    return FMetadataLoader->GetSynonymNames(system);
  }
  // The container holds an object of that kind and full name.
  bool IsNameOfTable(const TSQLQualifiedName* name) const { return FMetadataLoader->IsNameOfTable(name); }
  bool IsNameOfView(const TSQLQualifiedName* name) const { return FMetadataLoader->IsNameOfView(name); }
  bool IsNameOfProcedure(const TSQLQualifiedName* name) const
  {
    return FMetadataLoader->IsNameOfProcedure(name);
  }
  // The databases of the server, through the metadata provider's connection; empty
  // when working offline or without a metadata provider.
  void GetDatabasesList(TSQLQualifiedNamesList* list) { FMetadataLoader->GetDatabasesList(list); }
  QStringList GetDatabasesList() { return FMetadataLoader->GetDatabasesList(); }

  // ---- What the designer controls ask of the component ----
  // Each raises its event when assigned; the vetoes answer true when unassigned.
  bool DoDatasourceFieldAdding(TvxDatasource* datasource, TvxMetadataField* field);
  void DoDatasourceFieldAdded(TvxDatasource* datasource, TvxMetadataField* field, TvxSelectItem* selectItem);
  bool DoDatasourceFieldRemoving(TvxDatasource* datasource, TvxMetadataField* field);
  void DoDatasourceFieldRemoved(TvxDatasource* datasource, TvxMetadataField* field);
  void DoCustomizeDatasourceFieldsList(TvxDatasource* datasource, TvxMetadataFieldsList* fieldsList);
  void DoGetTabHeaderText(TvxSubDader* subDader, QString& caption);
  void DoLayoutChanged();
  void SelectListColumnWidthsChanged(IvxSelectListControl* grid);
  // Drags over the design pane that the designer does not take itself (neither a metadata
  // object nor a field): the application decides through OnDragOver and OnDragDrop, with
  // the active SELECT as sender. Refused without a handler or an active query.
  bool DragOver2(TObject* source, QPoint pos);
  void DragDrop2(TObject* source, QPoint pos);

  // ---- Settings as XML (root "properties", groups "system" and "visual"; TvxEngineDocuments) ----
  QString GetPropertiesXML() { return FDocuments->GetPropertiesXML(); }
  // Only the groups asked for; with neither the root alone.
  QString GetPropertiesXMLByTypes(bool nonVisual, bool visual)
  {
    return FDocuments->GetPropertiesXMLByTypes(nonVisual, visual);
  }
  // Keeps what keepXPath selects, then removes what removeXPath selects (each when not empty).
  QString GetPropertiesXMLByXPath(const QString& keepXPath, const QString& removeXPath)
  {
    return FDocuments->GetPropertiesXMLByXPath(keepXPath, removeXPath);
  }
  // Empty or malformed text changes nothing; a missing key keeps its setting. A value
  // that does not convert raises; the settings read before it stay, the batch is closed.
  void SetPropertiesXML(const QString& xml) { FDocuments->SetPropertiesXML(xml); }
  void GetPropertiesXMLNodes(TvxXmlNode root);
  void SetPropertiesXMLNodes(TvxXmlNode root);
  // Every key in writing order. Settings that live on the widget are held here until
  // OnGetPropertyKeys puts the widget's own accessors in their place.
  std::vector<TvxPropertyKey> GetPropertyKeys();
  std::function<void(std::vector<TvxPropertyKey>& keys)> OnGetPropertyKeys;

  // ---- Layout XML: the SQL and where every datasource window stands (TvxEngineDocuments) ----
  // Empty when anything fails.
  QString GetLayout() { return FDocuments->GetLayout(); }
  // Loads the SQL, then places the windows of the datasources whose SQL matches.
  // Text that is not a layout changes nothing; failures are swallowed.
  void SetLayout(const QString& xml) { FDocuments->SetLayout(xml); }
  TvxEngineDocuments& Documents() const { return *FDocuments; }

  // Tells the user of a naming conflict in the select list: through OnUserMessage when
  // assigned, else as a warning box. An id outside TvxUserMessageId raises.
  void DoUserMessage(int messageId) { FControlServices->DoUserMessage(messageId); }

  // ---- The one popup menu shared by all designer controls (TvxEngineControlServices) ----
  // A control empties it, adds its entries, completes it and pops it up.
  TvxPopupMenu& PopupMenu() const { return FControlServices->PopupMenu(); }
  void PopupMenuStart() { FControlServices->PopupMenuStart(); }
  // Appended to parent, or to the top level when parent is null.
  TvxMenuItem* PopupMenuAddItem(TvxMenuItem* parent, const QString& caption, TvxMenuClickEvent onClick,
                                bool isDefault, bool checked, bool enabled, TObject* tag = nullptr)
  {
    return FControlServices->PopupMenuAddItem(parent, caption, std::move(onClick), isDefault, checked,
                                              enabled, tag);
  }
  // Lets the application change the entries (OnValidatePopupMenu), then appends a
  // separator and the About entry.
  void PopupMenuCompleted(TVorlexControlOwner* controlOwner, IvxDesignerControl* forControl)
  {
    FControlServices->PopupMenuCompleted(controlOwner, forControl);
  }

  // ---- Option objects (owned; the setters copy unless given the own object) ----
  TvxOptionsView* OptionsView() const { return FOptionsView.get(); }
  void SetOptionsView(const TvxOptionsView* value);
  TvxDesignPaneOptions* DesignPaneOptions() const { return FDesignPaneOptions.get(); }
  void SetDesignPaneOptions(const TvxDesignPaneOptions* value);
  TvxDatasourceOptions* DatasourceOptions() const { return FDatasourceOptions.get(); }
  void SetDatasourceOptions(const TvxDatasourceOptions* value);
  TvxLinkOptions* LinkOptions() const { return FLinkOptions.get(); }
  void SetLinkOptions(const TvxLinkOptions* value);
  TvxAddObjectFormOptions* AddObjectFormOptions() const { return FAddObjectFormOptions.get(); }
  void SetAddObjectFormOptions(const TvxAddObjectFormOptions* value);
  TvxSelectListOptions* SelectListOptions() const { return FSelectListOptions.get(); }
  void SetSelectListOptions(const TvxSelectListOptions* value);
  TvxFieldsListOptions* FieldsListOptions() const { return FFieldsListOptions.get(); }
  void SetFieldsListOptions(const TvxFieldsListOptions* value);
  TvxMetadataFilter* MetadataFilter() const { return FMetadataFilter.get(); }
  void SetMetadataFilter(const TvxMetadataFilter* value);

  // ---- Published properties ----
  bool WorkOffline() const;
  void SetWorkOffline(bool value);
  TvxBaseSyntaxProvider* SyntaxProvider() const;
  void SetSyntaxProvider(TvxBaseSyntaxProvider* provider);
  TvxBaseMetadataProvider* MetadataProvider() const;
  void SetMetadataProvider(TvxBaseMetadataProvider* provider);
  bool CanReorderDatasources() const { return FCanReorderDatasources; }
  // A change empties the query.
  void SetCanReorderDatasources(bool value);
  bool SnapToGrid() const { return FSnapToGrid; }
  void SetSnapToGrid(bool value) { FSnapToGrid = value; }
  int GridSize() const { return FGridSize; }
  // Clamped to 0..100.
  void SetGridSize(int value);
  TvxUnionNavBarPosition UnionNavBarPos() const { return FUnionNavBarPos; }
  void SetUnionNavBarPos(TvxUnionNavBarPosition value) { SetVisual(FUnionNavBarPos, value); }
  bool ColumnsPaneVisible() const { return FColumnsPaneVisible; }
  void SetColumnsPaneVisible(bool value) { SetVisual(FColumnsPaneVisible, value); }
  int BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int value) { SetVisual(FBorderWidth, value); }
  TvxBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TvxBorderStyle value) { SetVisual(FBorderStyle, value); }
  TColor BorderColor() const { return FBorderColor; }
  void SetBorderColor(TColor value) { SetVisual(FBorderColor, value); }
  int SplitterHeight() const { return FSplitterHeight; }
  void SetSplitterHeight(int value) { SetVisual(FSplitterHeight, value); }
  int TreeSplitterWidth() const { return FTreeSplitterWidth; }
  void SetTreeSplitterWidth(int value) { SetVisual(FTreeSplitterWidth, value); }
  // The link painters live in the widgets library, which resolves the name.
  const QString& LinkPainterClassName() const { return FLinkPainterClassName; }
  void SetLinkPainterClassName(const QString& value) { SetVisual(FLinkPainterClassName, value); }
  TColor TableColor() const { return FTableColor; }
  void SetTableColor(TColor value) { SetVisual(FTableColor, value); }
  const TvxFontSettings& TableFont() const { return FTableFont; }
  void SetTableFont(const TvxFontSettings& value) { SetVisual(FTableFont, value); }
  const TvxImageRef& BkImage() const { return FBkImage; }
  void SetBkImage(const TvxImageRef& value);
  TvxBkImagePos BkImagePos() const { return FBkImagePos; }
  void SetBkImagePos(TvxBkImagePos value) { SetVisual(FBkImagePos, value); }
  TvxBkImageDarkness BkImageDarkness() const { return FBkImageDarkness; }
  void SetBkImageDarkness(TvxBkImageDarkness value) { SetVisual(FBkImageDarkness, value); }
  TColor BkColor() const { return FBkColor; }
  void SetBkColor(TColor value) { SetVisual(FBkColor, value); }
  bool TabHotTrack() const { return FTabHotTrack; }
  void SetTabHotTrack(bool value) { SetVisual(FTabHotTrack, value); }
  TTabStyle TabStyle() const { return FTabStyle; }
  void SetTabStyle(TTabStyle value) { SetVisual(FTabStyle, value); }
  TColor SubqueriesTabColor() const { return FSubqueriesTabColor; }
  void SetSubqueriesTabColor(TColor value) { SetVisual(FSubqueriesTabColor, value); }
  const TvxFontSettings& TreeFont() const { return FTreeFont; }
  void SetTreeFont(const TvxFontSettings& value) { SetVisual(FTreeFont, value); }
  int DefColumnsPaneHeight() const { return FDefColumnsPaneHeight; }
  // Below 60 becomes 0.
  void SetDefColumnsPaneHeight(int value);
  const TvxFontSettings& GridFont() const { return FGridFont; }
  void SetGridFont(const TvxFontSettings& value) { SetVisual(FGridFont, value); }
  TColor GridColor() const { return FGridColor; }
  void SetGridColor(TColor value) { SetVisual(FGridColor, value); }
  TColor GridAlternateRowColor() const { return FGridAlternateRowColor; }
  void SetGridAlternateRowColor(TColor value) { SetVisual(FGridAlternateRowColor, value); }
  int ColumnWidthExpression() const;
  void SetColumnWidthExpression(int value);
  bool UseCustomExpressionVavezar() const;
  void SetUseCustomExpressionVavezar(bool value);
  // The builders' settings: read from the expression builder, written to the
  // builders the setting concerns, in one batch of the SQL context.
  bool UseAltNames() const;
  void SetUseAltNames(bool value);
  bool QuoteAllIdentifiers() const;
  void SetQuoteAllIdentifiers(bool value);
  TvxObjectPrefixSkipping ObjectPrefixSkipping() const;
  void SetObjectPrefixSkipping(TvxObjectPrefixSkipping value);
  TvxSkipKeywordMode OuterKeywordInLinks() const;
  void SetOuterKeywordInLinks(TvxSkipKeywordMode value);
  TvxSkipKeywordMode InnerKeywordInLinks() const;
  void SetInnerKeywordInLinks(TvxSkipKeywordMode value);
  TvxSkipKeywordMode AsKeywordInExpressionAlias() const;
  void SetAsKeywordInExpressionAlias(TvxSkipKeywordMode value);
  TvxSkipKeywordMode AsKeywordInObjectAlias() const;
  void SetAsKeywordInObjectAlias(TvxSkipKeywordMode value);
  bool TableChecksCountInCaption() const { return FTableChecksCountInCaption; }
  void SetTableChecksCountInCaption(bool value) { SetVisual(FTableChecksCountInCaption, value); }
  bool ParsingErrorOnUnknownObjects() const { return FParsingErrorOnUnknownObjects; }
  void SetParsingErrorOnUnknownObjects(bool value) { FParsingErrorOnUnknownObjects = value; }
  TvxDaderPart FilterTabsByActiveDaderPart() const { return FFilterTabsByActiveDaderPart; }
  void SetFilterTabsByActiveDaderPart(TvxDaderPart value) { FFilterTabsByActiveDaderPart = value; }
  bool AllowSleepMode() const { return FAllowSleepMode; }
  void SetAllowSleepMode(bool value) { FAllowSleepMode = value; }
  bool LoadJoinsFromWhereClause() const { return FLoadJoinsFromWhereClause; }
  void SetLoadJoinsFromWhereClause(bool value) { FLoadJoinsFromWhereClause = value; }
  bool OLEDragDrop() const { return FOLEDragDrop; }
  void SetOLEDragDrop(bool value) { FOLEDragDrop = value; }
  // Accepted and ignored.
  void SetUseTableIcons(bool) {}
  int DefaultTableWidth() const;
  void SetDefaultTableWidth(int value);
  int MaxTableHeight() const;
  void SetMaxTableHeight(int value);
  bool PartialMetadataLoading() const { return FPartialMetadataLoading; }
  void SetPartialMetadataLoading(bool value) { FPartialMetadataLoading = value; }

  // ---- Multicast notifications, fired with the engine as sender ----
  TvxNotificationEvent OnDestroyingEvent;
  TvxNotificationEvent OnSQLUpdatedEvent;
  TvxNotificationEvent OnActiveSubDaderChangingEvent;
  TvxNotificationEvent OnActiveSubDaderChangedEvent;
  TvxNotificationEvent OnActiveUnionSubDaderChangingEvent;
  TvxNotificationEvent OnActiveUnionSubDaderChangedEvent;

  // ---- Published events; an unassigned event is skipped ----
  using TNotifyEvent = std::function<void(QObject* sender)>;
  using TvxControlEvent =
      std::function<void(QObject* sender, TVorlexControlOwner* owner, IvxDesignerControl* control)>;
  TNotifyEvent OnBeforeCreateControls;
  TNotifyEvent OnAfterCreateControls;
  TNotifyEvent OnBeforeDestroyControls;
  TNotifyEvent OnAfterDestroyControls;
  TvxControlEvent OnAfterCreateControl;
  TvxControlEvent OnBeforeDestroyControl;
  TNotifyEvent OnMetadataLoaded;
  std::function<void(QObject* sender, const QString& sql, const QString& error, const QString& errToken,
                     const TvxPos& errTokenPos)>
      OnSQLError;
  std::function<void(QObject* sender, TVorlexControlOwner* controlOwner, IvxDesignerControl* forControl,
                     TvxPopupMenu& popupMenu)>
      OnValidatePopupMenu;
  std::function<void(QObject* sender, TvxSubDader* forDader, QString& caption)> OnGetTabHeaderText;
  using TvxFilterDatabaseObjectEvent =
      std::function<void(QObject* sender, const QString& objectName, bool& visible)>;
  TvxFilterDatabaseObjectEvent OnFilterTable;
  TvxFilterDatabaseObjectEvent OnFilterView;
  TvxFilterDatabaseObjectEvent OnFilterProcedure;
  TvxFilterDatabaseObjectEvent OnFilterSynonym;
  std::function<void(QObject* sender, IvxExpressionVavezarParams* params)> OnCustomExpressionVavezar;
  std::function<void(QObject* sender, TvxUnionSubDader* unionSubDader,
                     std::unique_ptr<TSQLFromSource>& datasourceAST, bool& allow, QPoint& pos)>
      OnBeforeAddDatasource;
  std::function<void(QObject* sender, TvxUnionSubDader* unionSubDader, TvxDatasource* datasource)>
      OnAfterAddDatasource;
  std::function<void(TvxUnionSubDader* sender, TObject* source, QPoint pos, bool& accept)> OnDragOver;
  std::function<void(TvxUnionSubDader* sender, TObject* source, QPoint pos)> OnDragDrop;
  std::function<void(QObject* sender, TvxUnionSubDader* unionSubDader, TvxDatasource* datasource,
                     bool& allow)>
      OnBeforeDeleteDatasource;
  std::function<void(QObject* sender, TvxUnionSubDader* unionSubDader, TvxDatasource* datasource,
                     QString& caption)>
      OnCustomizeDatasourceCaption;
  std::function<void(QObject* sender, TvxUnionSubDader* unionSubDader, TvxDatasource* datasource,
                     TvxMetadataField* field, bool& allowDrag)>
      OnBeforeDatasourceFieldDrag;
  std::function<void(QObject* sender, TVorlexControlOwner* controlOwner, bool& allow)>
      OnBeforePropertiesDialog;
  std::function<void(QObject* sender, TVorlexControlOwner* controlOwner)> OnAfterPropertiesDialog;
  using TvxOnLinkCreating =
      std::function<void(QObject* sender, TvxUnionSubDader* unionSubDader, TvxDatasource* fromDatasource,
                         TvxMetadataField* fromField, TvxDatasource* toDatasource, TvxMetadataField* toField,
                         TvxMetadataRelation* correspondingMetadataRelation, bool& allow)>;
  TvxOnLinkCreating OnLinkDragOver;
  TvxOnLinkCreating OnLinkCreating;
  std::function<void(QObject* sender, TvxLink* link)> OnLinkCreated;
  std::function<void(QObject* sender, TvxUnionSubDader* unionSubDader, TvxLink* link, bool& allow)>
      OnLinkDeleting;
  using TvxDatasourceFieldVetoEvent =
      std::function<void(QObject* sender, TvxUnionSubDader* unionSubDader, TvxDatasource* datasource,
                         TvxMetadataField* field, bool& allow)>;
  TvxDatasourceFieldVetoEvent OnDatasourceFieldAdding;
  std::function<void(QObject* sender, TvxUnionSubDader* unionSubDader, TvxDatasource* datasource,
                     TvxMetadataField* field, TvxSelectItem* selectItem)>
      OnDatasourceFieldAdded;
  TvxDatasourceFieldVetoEvent OnDatasourceFieldRemoving;
  std::function<void(QObject* sender, TvxUnionSubDader* unionSubDader, TvxDatasource* datasource,
                     TvxMetadataField* field)>
      OnDatasourceFieldRemoved;
  std::function<void(QObject* sender, TvxUnionSubDader* unionSubDader, TvxSelectList* selectList,
                     TvxSelectItem* selectItem, IvxSelectListControl* grid, int col, int row,
                     const QString& oldValue, QString& newValue, bool& allow)>
      OnGridCellChanging;
  std::function<void(QObject* sender, TvxUnionSubDader* unionSubDader, TvxSelectList* selectList,
                     TvxSelectItem* selectItem, IvxSelectListControl* grid, int col, int row,
                     const QString& oldValue, const QString& newValue)>
      OnGridCellChanged;
  // Read and written through the metadata container's events of the same names.
  void SetOnObjectMetadataLoading(std::function<void(TvxMetadataContainer*, TvxMetadataObject*)> handler);
  void SetOnObjectMetadataLoaded(std::function<void(TvxMetadataContainer*, TvxMetadataObject*)> handler);
  std::function<void(QObject* sender, TvxSubDader* subDader, bool& allow)> OnActiveSubDaderChanging;
  std::function<void(QObject* sender, TvxSubDader* subDader)> OnActiveSubDaderChanged;
  std::function<void(QObject* sender, TvxUnionSubDader* subDader, bool& allow)> OnActiveUnionSubDaderChanging;
  std::function<void(QObject* sender, TvxUnionSubDader* subDader)> OnActiveUnionSubDaderChanged;
  TNotifyEvent OnSleep;
  TNotifyEvent OnWake;
  std::function<void(QObject* sender, bool& allow)> OnWakeDader;
  std::function<void(QObject* sender, TvxDatasource* datasource, TvxMetadataFieldsList* fieldsList)>
      OnCustomizeDatasourceFieldsList;
  TNotifyEvent OnSQLUpdated;
  TNotifyEvent OnLayoutChanged;
  std::function<void(QObject* sender, TvxUserMessageParams& params)> OnUserMessage;
  std::function<void(QObject* sender, const TSQLQualifiedName* storedProcName,
                     TvxMetadataProcedure* storedProc, QString& resultExpression, bool& abort)>
      OnDaderProcedureParameters;
  // The sender is the grid.
  std::function<void(IvxSelectListControl* sender)> OnSelectListColumnWidthsChanged;
  // A failure of a background load, on the UI thread after the current call.
  // Unassigned, the failure is logged.
  std::function<void(QObject* sender, std::exception_ptr error)> OnAsyncError;

protected:
  // What sleeping and waking do: the flag, the kept text cleared on waking, OnSleep
  // or OnWake.
  virtual void SleepModeOn();
  virtual void SleepModeOff();
  // Reads what the engine keeps of the dialect's abilities after the dialect changed;
  // nothing here.
  virtual void ReadSyntaxProviderCaps() {}
  // The events of a switch of the active query and union member, without the checks
  // for destruction the Notify methods make.
  virtual bool DoActiveSubDaderChanging(TvxSubDader* subDader);
  virtual void DoActiveSubDaderChanged(TvxSubDader* previous);
  virtual bool DoActiveUnionSubDaderChanging(TvxUnionSubDader* unionSubDader);
  virtual void DoActiveUnionSubDaderChanged(TvxUnionSubDader* previous);

private:
  // Stores a visual setting; a change re-applies the visual settings.
  template <class T> void SetVisual(T& field, const T& value)
  {
    if (field == value)
      return;
    field = value;
    DoUpdateControlParams();
  }
  template <class Setter> void SetBuilders(bool display, bool server, Setter&& setter);
  int ObjectPrefixSkippingOrdinal() const { return int(ObjectPrefixSkipping()); }
  void SetObjectPrefixSkippingOrdinal(int value) { SetObjectPrefixSkipping(TvxObjectPrefixSkipping(value)); }
  int OuterKeywordInLinksOrdinal() const { return int(OuterKeywordInLinks()); }
  void SetOuterKeywordInLinksOrdinal(int value) { SetOuterKeywordInLinks(TvxSkipKeywordMode(value)); }
  int InnerKeywordInLinksOrdinal() const { return int(InnerKeywordInLinks()); }
  void SetInnerKeywordInLinksOrdinal(int value) { SetInnerKeywordInLinks(TvxSkipKeywordMode(value)); }
  int AsKeywordInExpressionAliasOrdinal() const { return int(AsKeywordInExpressionAlias()); }
  void SetAsKeywordInExpressionAliasOrdinal(int value)
  {
    SetAsKeywordInExpressionAlias(TvxSkipKeywordMode(value));
  }
  int AsKeywordInObjectAliasOrdinal() const { return int(AsKeywordInObjectAlias()); }
  void SetAsKeywordInObjectAliasOrdinal(int value) { SetAsKeywordInObjectAlias(TvxSkipKeywordMode(value)); }
  void OptionsViewUpdated(TObject* sender);
  // After every change of language: the controls read their texts and the reading order again.
  void DoLocalize(TObject* sender);
  void DatasourceOptionsUpdated(TObject* sender);
  void MetadataContainerUpdated(TObject* sender);
  // The dialect was replaced or changed: the same query reads differently.
  void SyntaxProviderPropsChanged(TObject* sender);
  // Text in and out, sleep mode and batches: the state and rules live there.
  friend class TvxEngineTextSync;

  TvxLogHelper FLog;
  std::unique_ptr<TvxBaseSQLContext> FSQLContext;
  std::unique_ptr<TvxMetadataContainer> FMetadataContainer;
  std::unique_ptr<TvxMetadataFilter> FMetadataFilter;
  std::unique_ptr<TvxOptionsView> FOptionsView;
  std::unique_ptr<TvxDesignPaneOptions> FDesignPaneOptions;
  std::unique_ptr<TvxDatasourceOptions> FDatasourceOptions;
  std::unique_ptr<TvxLinkOptions> FLinkOptions;
  std::unique_ptr<TvxAddObjectFormOptions> FAddObjectFormOptions;
  std::unique_ptr<TvxSelectListOptions> FSelectListOptions;
  std::unique_ptr<TvxFieldsListOptions> FFieldsListOptions;

  IvxControlFactory* FControlFactory = nullptr;
  IvxUserInteraction* FUserInteraction = nullptr;
  IvxDesignerHost* FDesignerHost = nullptr;
  IvxUiDispatcher* FUiDispatcher = nullptr;
  bool FControlsCreated = false;
  // Posted calls may outlive the engine; they check this first.
  std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
  // The facets, each holding its own state; made before the constructor's body runs.
  std::unique_ptr<TvxEngineControlServices> FControlServices;
  std::unique_ptr<TvxEngineMetadataLoader> FMetadataLoader;
  std::unique_ptr<TvxEngineDocuments> FDocuments;

  // Before the main query: the query's end still closes batches.
  std::unique_ptr<TvxEngineTextSync> FTextSync;
  std::vector<TvxSubDader*> FSubQueries;
  struct TDaderDeleter {
    void operator()(TvxDader* dader) const;
  };
  std::unique_ptr<TvxDader, TDaderDeleter> FDader;
  TvxSubDader* FActiveSubDader = nullptr;
  std::unique_ptr<TSQLSelectStatement> FResultDaderAST;
  std::unique_ptr<TvxDaderStatistics> FStatistics;
  int FUniqueDaderNameCounter = 1;

  bool FDestroying = false;

  bool FCanReorderDatasources = true;
  bool FSnapToGrid = true;
  int FGridSize = 2;
  TvxUnionNavBarPosition FUnionNavBarPos = unbTopRight;
  bool FColumnsPaneVisible = true;
  int FBorderWidth = 0;
  TvxBorderStyle FBorderStyle = vrbs3D;
  TColor FBorderColor = clNavy;
  int FSplitterHeight = 3;
  int FTreeSplitterWidth = 3;
  QString FLinkPainterClassName = QStringLiteral("TVorlexLinkPainterAccess");
  TColor FTableColor = clWindow;
  TvxFontSettings FTableFont;
  TvxImageRef FBkImage;
  TvxBkImagePos FBkImagePos = bkipTopLeft;
  TvxBkImageDarkness FBkImageDarkness = bgidWhite;
  TColor FBkColor = clWindow;
  bool FTabHotTrack = false;
  TTabStyle FTabStyle = tsTabs;
  TColor FSubqueriesTabColor = clNone;
  TvxFontSettings FTreeFont;
  int FDefColumnsPaneHeight = 0;
  TvxFontSettings FGridFont;
  TColor FGridColor = clWindow;
  TColor FGridAlternateRowColor = clNone;
  bool FTableChecksCountInCaption = false;
  bool FParsingErrorOnUnknownObjects = false;
  TvxDaderPart FFilterTabsByActiveDaderPart = vxqpDader;
  bool FAllowSleepMode = true;
  bool FLoadJoinsFromWhereClause = true;
  bool FOLEDragDrop = false;
  bool FPartialMetadataLoading = false;

  bool FLoading = false;
  bool FInPartialLoading = false;
};

} // namespace vx
