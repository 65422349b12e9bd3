/*
 * Hosts the whole designer in one widget: a splitter with the structure tree, the query tabs and
 * the metadata tree, all working on one engine that the widget owns. The constructor hands the
 * engine its services and handlers before CreateControls builds the inner widgets, and the
 * destructor undoes this the other way round. Engine events then decide which queries have a tab
 * and what the structure tree shows, while changes of the tree options refresh both sides. Two
 * flags, FUpdatingTabs and FApplyingWidths, keep the frame from reacting to changes it is making
 * itself.
 */
#include "designer/frame/TVorlex.h"

#include "core/base/TvxUiDispatcher.h"
#include "core/base/VxException.h"
#include "core/base/VxScopeGuard.h"
#include "core/gui/VxWidgetLocalization.h"
#include "designer/IvxUnionPageWidgets.h"
#include "designer/TvxPopupMenuView.h"
#include "designer/TvxWidgetControlFactory.h"
#include "designer/VxMessageBoxes.h"
#include "designer/dialogs/TvxPropertiesFormRegistry.h"
#include "designer/frame/TVorlexPageControl.h"
#include "designer/frame/TvxDaderTabSheet.h"
#include "designer/frame/TvxTreeOptions.h"
#include "designer/frame/TvxWidgetUserInteraction.h"
#include "designer/frame/VxFrameVisuals.h"
#include "designer/TvxWidgetControl.h"
#include "designer/grid/TVorlexSelectListControl.h"
#include "designer/links/TVorlexLinkPainter.h"
#include "designer/metadata/TvxTreeViewMetadata.h"
#include "designer/structure/TvxTreeViewDaderStructure.h"
#include "model/TvxDatasource.h"
#include "model/TvxSelectList.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"
#include "model/options/TvxDesignerOptions.h"
#include "model/options/TvxSelectListOptions.h"
#include "model/xml/TvxPropertyKeys.h"
#include "metadata/TvxMetadataContainer.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QSplitter>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vx {

namespace {

// The two maximum widths limit the panels themselves and also cap the option widths in
// ApplySideWidths. The initial width only seeds the first splitter sizes.
constexpr int kStructureMaxWidth = 300;
constexpr int kMetadataMaxWidth = 500;
constexpr int kMetadataInitialWidth = 150;

void AddOnce(std::vector<TvxSubDader*>& list, TvxSubDader* subDader)
{
  // The list keeps the order of discovery, which later becomes the tab order. A common table
  // expression read by two datasources is listed once and so gets one tab.
  if (std::find(list.begin(), list.end(), subDader) == list.end())
    list.push_back(subDader);
}

// Every query among the owned objects below owner, at any depth, and the queries of
// the common table expressions that object datasources there read from.
void CollectChildSubQueries(std::vector<TvxSubDader*>& list, TVorlexControlOwner* owner)
{
  // The expression's query is listed but not walked into, so an expression that reads from itself
  // cannot send the recursion round in circles.
  if (auto* object = dynamic_cast<TvxDataSourceObject*>(owner))
    if (TvxSubDader* cte = object->CTESubDader())
      AddOnce(list, cte);
  for (int i = 0; i < owner->GetChildCount(); ++i) {
    TVorlexControlOwner* child = owner->GetChild(i);
    // An object on its way out is skipped with everything below it, so no tab is built for a query
    // that is about to vanish.
    if (child->IsDestroying())
      continue;
    if (auto* subDader = dynamic_cast<TvxSubDader*>(child))
      AddOnce(list, subDader);
    // The walk also goes on below a query just listed, so nested queries follow their parent: A
    // holding B, with C beside A, gives A, B, C.
    CollectChildSubQueries(list, child);
  }
}

} // namespace

TVorlex::TVorlex(QWidget* parent) : QWidget(parent)
{
  RegisterDesignerControls();
  RegisterDesignerForms();
  InstallWidgetLocalizerHook();
  // The engine receives plain pointers to these services further down, so they must exist before
  // it and stay alive until the destructor has taken them back.
  FDispatcher = std::make_unique<TvxQtUiDispatcher>();
  FDispatcher->SetErrorHandler([this](std::exception_ptr error) { HandleError(error); });
  FInteraction = std::make_unique<TvxWidgetUserInteraction>(this);
  FFactory = std::make_unique<TvxWidgetControlFactory>();
  FTreeOptions = std::make_unique<TvxTreeOptions>();
  FTreeOptionsMetadata = std::make_unique<TvxMetadataTreeOptions>();
  // Both option sets share one handler, so a change to either refreshes the two sides together.
  FTreeOptions->OnUpdated().AddHandler<&TVorlex::TreeOptionsUpdated>(this);
  FTreeOptionsMetadata->OnUpdated().AddHandler<&TVorlex::TreeOptionsUpdated>(this);
  // The engine's parent is how the designer controls find the component (focus guard).
  FEngine = std::make_unique<DaderEngine>(this);
  FEngine->SetControlFactory(FFactory.get());
  FEngine->SetUserInteraction(FInteraction.get());
  FEngine->SetDesignerHost(this);
  FEngine->SetUiDispatcher(FDispatcher.get());
  // A new active part and a new SQL text can both change which queries deserve a tab, so both lead
  // to UpdateVisibleSubQueries. The structure tree is rebuilt for new SQL only; a new active part
  // just moves its selection.
  FEngine->OnActiveUnionSubDaderChangedEvent.AddHandler<&TVorlex::ActivePartChanged>(this);
  FEngine->OnSQLUpdatedEvent.AddHandler<&TVorlex::ActivePartChanged>(this);
  FEngine->OnSQLUpdatedEvent.AddHandler<&TVorlex::StructureChanged>(this);
  FEngine->OnActiveUnionSubDaderChangedEvent.AddHandler<&TVorlex::ActiveUnionChanged>(this);
  FEngine->OnGetPropertyKeys = [this](std::vector<TvxPropertyKey>& keys) { AddPropertyKeys(keys); };

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  resize(300, 280);
  // Comes last because it needs the layout, the wired engine and the width set just above, from
  // which the first splitter sizes are worked out.
  CreateControls();
}

TVorlex::~TVorlex()
{
  // The controls go first, while the engine and its services are still complete. The handlers and
  // service pointers are detached next, so that nothing the engine does during its own destruction
  // calls back into this half-destroyed widget.
  DestroyControls();
  FEngine->OnActiveUnionSubDaderChangedEvent.RemoveHandler<&TVorlex::ActivePartChanged>(this);
  FEngine->OnSQLUpdatedEvent.RemoveHandler<&TVorlex::ActivePartChanged>(this);
  FEngine->OnSQLUpdatedEvent.RemoveHandler<&TVorlex::StructureChanged>(this);
  FEngine->OnActiveUnionSubDaderChangedEvent.RemoveHandler<&TVorlex::ActiveUnionChanged>(this);
  FEngine->OnGetPropertyKeys = nullptr;
  FEngine->SetControlFactory(nullptr);
  FEngine->SetUserInteraction(nullptr);
  FEngine->SetDesignerHost(nullptr);
  FEngine->SetUiDispatcher(nullptr);
  FEngine.reset();
  FTreeOptions->OnUpdated().RemoveHandler<&TVorlex::TreeOptionsUpdated>(this);
  FTreeOptionsMetadata->OnUpdated().RemoveHandler<&TVorlex::TreeOptionsUpdated>(this);
  // The override cursor belongs to the application and would outlive this widget. With two waits
  // still open the loop runs twice, and the second pass restores the cursor.
  while (FWaitCount > 0)
    EndWait();
}

QString TVorlex::LinkPainter() const
{
  // The flag tells a painter somebody chose from the default one; until a choice is made, the
  // default's name is reported without asking the engine's painter.
  if (!FLinkPainterChosen)
    return DefaultLinkPainterName();
  return TVorlexLinkPainters::ComponentPainter(FEngine.get()).PainterStyle();
}

void TVorlex::SetLinkPainter(const QString& styleName)
{
  // Going back to the default sets only the class name and clears the flag. No painter is created
  // from the list here, unlike for the other names.
  if (styleName == DefaultLinkPainterName()) {
    FLinkPainterChosen = false;
    FEngine->SetLinkPainterClassName(TVorlexLinkPainterAccess().ClassName());
    return;
  }
  TVorlexLinkPainters& painters = TVorlexLinkPainters::GetPaintersList();
  TVorlexLinkPainters::SetComponentPainter(FEngine.get(),
                                           painters.CreateByUserName(styleName, FEngine.get()));
  FLinkPainterChosen = true;
}

const TVorlexLinkPainterClass* TVorlex::LinkPainterClass() const
{
  const TVorlexLinkPainters& painters = TVorlexLinkPainters::GetPaintersList();
  // The result points into the shared painter list and is null when the engine's class name
  // matches no entry, so callers must check it.
  for (int i = 0; i < painters.Count(); ++i)
    if (painters.Items(i).Name == FEngine->LinkPainterClassName())
      return &painters.Items(i);
  return nullptr;
}

void TVorlex::SetLinkPainterClass(const TVorlexLinkPainterClass& painterClass)
{
  TVorlexLinkPainters::SetComponentPainter(
      FEngine.get(), TVorlexLinkPainters::GetPaintersList().CreateByType(painterClass, FEngine.get()));
  FLinkPainterChosen = true;
}

void TVorlex::AcceptEdit()
{
  // Each link may be missing: no controls yet, no active query, no active union member, or a
  // select list whose widget is not this grid. In all these cases there is no edit to accept and
  // the call does nothing.
  TvxSubDader* query = ControlsCreated() ? FEngine->ActiveSubDader() : nullptr;
  TvxUnionSubDader* member = query ? query->ActiveUnionSubDader() : nullptr;
  if (auto* grid =
          member ? qobject_cast<TVorlexSelectListControl*>(TvxWidgetControl::WidgetOf(member->SelectList()))
                 : nullptr)
    grid->AcceptEdit();
}

void TVorlex::SetLinkPainterClassName(const QString& className)
{
  FEngine->SetLinkPainterClassName(className);
  FLinkPainterChosen = true;
}

QString TVorlex::MetadataXml() const
{
  return IsMetadataStored() ? FEngine->MetadataContainer()->GetXML() : QString();
}

void TVorlex::SetMetadataXml(const QString& xml)
{
  // An empty text is the value of a component whose metadata is not saved.
  if (xml.isEmpty())
    FEngine->MetadataContainer()->Clear();
  else
    FEngine->MetadataContainer()->SetXML(xml);
}

bool TVorlex::IsMetadataStored() const
{
  return FEngine->MetadataContainer()->MetadataLoaded();
}

// ---- Inner controls ------------------------------------------------------------------------

void TVorlex::BuildSide(bool structure)
{
  // A widget created with the splitter as its parent becomes the next pane, so the order of the
  // calls in CreateControls fixes the pane numbers.
  auto* panel = new QFrame(FSplitter);
  panel->setObjectName(structure ? QStringLiteral("FStructurePanel") : QStringLiteral("FMetadataPanel"));
  panel->setFrameShape(QFrame::NoFrame);
  panel->setMaximumWidth(structure ? kStructureMaxWidth : kMetadataMaxWidth);
  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->setSpacing(0);
  // Two frames are nested because UpdateSide gives the outer one the margins and the inner one the
  // border around the tree.
  auto* inner = new QFrame(panel);
  inner->setObjectName(structure ? QStringLiteral("FStructureInnerPanel")
                                 : QStringLiteral("FMetadataInnerPanel"));
  panelLayout->addWidget(inner);
  auto* innerLayout = new QVBoxLayout(inner);
  innerLayout->setContentsMargins(0, 0, 0, 0);
  if (structure) {
    FStructurePanel = panel;
    FStructureInnerPanel = inner;
    FStructureTree = new TvxTreeViewDaderStructure(FEngine.get(), inner, FTreeOptions.get());
    innerLayout->addWidget(FStructureTree);
    FStructureTree->UpdateDaderStructure();
  } else {
    FMetadataPanel = panel;
    FMetadataInnerPanel = inner;
    FMetadataTree = new TvxTreeViewMetadata(FEngine.get(), FTreeOptionsMetadata.get(), inner);
    innerLayout->addWidget(FMetadataTree);
    FMetadataTree->ReloadNodes(true);
  }
}

void TVorlex::CreateControls()
{
  if (ControlsCreated())
    return;
  if (FEngine->OnBeforeCreateControls)
    FEngine->OnBeforeCreateControls(FEngine.get());
  // The flag goes up before the widgets exist, so code that may run in between has to check the
  // widget pointers too, as UpdateVisibleSubQueries does with FPageControl.
  FEngine->SetControlsCreated(true);

  FSplitter = new QSplitter(Qt::Horizontal, this);
  FSplitter->setObjectName(QStringLiteral("FSplitter"));
  layout()->addWidget(FSplitter);
  // Structure, tabs, metadata: this order yields panes 0, 1 and 2, which the stretch factors
  // below, ApplySideWidths and SplitterMoved all address by number.
  BuildSide(true);
  FPageControl = new TVorlexPageControl(FEngine.get(), FSplitter);
  FPageControl->OnError = [this](std::exception_ptr error) { HandleError(error); };
  BuildSide(false);
  // Only the middle pane takes the extra space when the window grows, and it alone cannot be
  // dragged shut.
  FSplitter->setStretchFactor(0, 0);
  FSplitter->setStretchFactor(1, 1);
  FSplitter->setStretchFactor(2, 0);
  FSplitter->setCollapsible(1, false);
  // In a frame 300 wide with a tree width of 200, the middle would get 300 - 200 - 150 = -50; the
  // lower bound of 1 keeps the size positive.
  FSplitter->setSizes({FTreeOptions->TreeWidth(),
                       std::max(1, width() - FTreeOptions->TreeWidth() - kMetadataInitialWidth),
                       kMetadataInitialWidth});
  connect(FSplitter, &QSplitter::splitterMoved, this, &TVorlex::SplitterMoved);
  // The factory must know the page control before the main query creates its control in the next
  // step.
  FFactory->SetRootParent(FPageControl);

  FEngine->Dader()->CreateControl();
  UpdateVisibleSubQueries();
  DoUpdateControlParams();
  if (FEngine->OnAfterCreateControls)
    FEngine->OnAfterCreateControls(FEngine.get());
}

void TVorlex::DestroyControls()
{
  if (!ControlsCreated())
    return;
  // The flag drops first, so engine events raised during the teardown find no controls and leave
  // the half-removed widgets alone.
  FEngine->SetControlsCreated(false);
  if (FEngine->OnBeforeDestroyControls)
    FEngine->OnBeforeDestroyControls(FEngine.get());
  FEngine->Dader()->DestroyControl();
  // The model's controls go at once; only their widgets wait for the event loop.
  FEngine->DestroyInternalControlsMsg();
  FFactory->SetRootParent(nullptr);
  // Both side panels with their trees and the page control are children of the splitter and are
  // deleted with it. The factory has let go of the page control just before.
  delete FSplitter.data();
  FInteraction->DestroyAddObjectForm();
  if (FEngine->OnAfterDestroyControls)
    FEngine->OnAfterDestroyControls(FEngine.get());
}

// ---- Settings of the frame -----------------------------------------------------------------

void TVorlex::SetTreeOptions(const TvxTreeOptions* value)
{
  // The options object stays the same and only takes over values, because the tree, the property
  // keys and the update handler all refer to it. Assigning it to itself is skipped.
  if (value != FTreeOptions.get())
    FTreeOptions->Assign(value);
}

void TVorlex::SetTreeOptionsMetadata(const TvxMetadataTreeOptions* value)
{
  if (value != FTreeOptionsMetadata.get())
    FTreeOptionsMetadata->Assign(value);
}

void TVorlex::TreeOptionsUpdated(TObject*)
{
  DoUpdateControlParams();
}

void TVorlex::AddPropertyKeys(std::vector<TvxPropertyKey>& keys)
{
  using T = TvxTreeOptions;
  // Visibility, width and colour come from the options class both trees share, so one loop serves
  // both and the prefix tells them apart, as in "visual/metadata-tree/width".
  const std::pair<QString, T*> trees[] = {
      {QStringLiteral("visual/metadata-tree/"), FTreeOptionsMetadata.get()},
      {QStringLiteral("visual/structure-tree/"), FTreeOptions.get()}};
  for (const auto& [prefix, options] : trees) {
    ReplacePropertyKey(keys, PropertyKey<T, bool>(prefix + "visible", options, &T::TreeVisible,
                                                  &T::SetTreeVisible, BooleanNames()));
    ReplacePropertyKey(keys, PropertyKey<T, int>(prefix + "width", options, &T::TreeWidth, &T::SetTreeWidth));
    ReplacePropertyKey(keys,
                       PropertyKey<T, TColor>(prefix + "color", options, &T::TreeColor, &T::SetTreeColor));
  }
  const QString s = QStringLiteral("visual/structure-tree/");
  T* structure = FTreeOptions.get();
  // Each row joins a key ending to its getter and setter, so a further flag takes one more row.
  // The endings are independent of the method names: "expand-query-nodes" goes to
  // ExpandDaderNodes.
  const std::pair<const char*, std::pair<bool (T::*)() const, void (T::*)(const bool&)>> structureFlags[] = {
      {"expand-unions-nodes", {&T::ExpandUnionsNodes, &T::SetExpandUnionsNodes}},
      {"expand-query-nodes", {&T::ExpandDaderNodes, &T::SetExpandDaderNodes}},
      {"expand-from-nodes", {&T::ExpandFromNodes, &T::SetExpandFromNodes}},
      {"expand-fields-nodes", {&T::ExpandFieldsNodes, &T::SetExpandFieldsNodes}},
      {"show-fields", {&T::ShowFields, &T::SetShowFields}},
      {"show-from", {&T::ShowFrom, &T::SetShowFrom}}};
  for (const auto& [key, access] : structureFlags)
    ReplacePropertyKey(keys, PropertyKey<T, bool>(s + QLatin1String(key), structure, access.first, access.second,
                                                  BooleanNames()));

  using M = TvxMetadataTreeOptions;
  const QString m = QStringLiteral("visual/metadata-tree/");
  M* metadata = FTreeOptionsMetadata.get();
  ReplacePropertyKey(keys, PropertyKey<M, M::TvxRDObjectsGroupingType>(m + "grouping-type", metadata,
                                                                       &M::GroupingType, &M::SetGroupingType,
                                                                       EnumNames<M::TvxRDObjectsGroupingType>()));
  ReplacePropertyKey(keys, PropertyKey<M, M::TvxRDObjectsSortingType>(m + "sorting-type", metadata,
                                                                      &M::SortingType, &M::SetSortingType,
                                                                      EnumNames<M::TvxRDObjectsSortingType>()));
  ReplacePropertyKey(keys, PropertyKey<M, int>(m + "default-expand-level", metadata, &M::DefaultExpandLevel,
                                               &M::SetDefaultExpandLevel));
  // The same table form for the metadata tree: tables, views, procedures and synonyms, each with a
  // flag for user and one for system objects.
  const std::pair<const char*, std::pair<bool (M::*)() const, void (M::*)(const bool&)>> metadataFlags[] = {
      {"show-user-tables", {&M::ShowUserTables, &M::SetShowUserTables}},
      {"show-system-tables", {&M::ShowSystemTables, &M::SetShowSystemTables}},
      {"show-user-views", {&M::ShowUserViews, &M::SetShowUserViews}},
      {"show-system-views", {&M::ShowSystemViews, &M::SetShowSystemViews}},
      {"show-user-procedures", {&M::ShowUserProcedures, &M::SetShowUserProcedures}},
      {"show-system-procedures", {&M::ShowSystemProcedures, &M::SetShowSystemProcedures}},
      {"show-user-synonyms", {&M::ShowUserSynonyms, &M::SetShowUserSynonyms}},
      {"show-system-synonyms", {&M::ShowSystemSynonyms, &M::SetShowSystemSynonyms}}};
  for (const auto& [key, access] : metadataFlags)
    ReplacePropertyKey(keys, PropertyKey<M, bool>(m + QLatin1String(key), metadata, access.first, access.second,
                                                  BooleanNames()));
}

void TVorlex::SetFilterTabsByActiveDaderPart(TvxDaderPart value)
{
  // An unchanged filter stops here, since going on could create, move and destroy tabs for
  // nothing.
  if (value == FEngine->FilterTabsByActiveDaderPart())
    return;
  FEngine->SetFilterTabsByActiveDaderPart(value);
  UpdateVisibleSubQueries();
}

IvxUnionSubDaderControl* TVorlex::ActiveUnionPage() const
{
  TvxSubDader* active = FEngine->ActiveSubDader();
  TvxUnionSubDader* unionSubDader = active ? active->ActiveUnionSubDader() : nullptr;
  // Null stands for "no page at the moment". The pane getters and setters below rely on this and
  // then turn to a stored value instead.
  if (!unionSubDader || !unionSubDader->ControlsCreated())
    return nullptr;
  return dynamic_cast<IvxUnionSubDaderControl*>(unionSubDader->GetUnionPage());
}

QWidget* TVorlex::ActiveUnionPageWidget() const
{
  auto* control = dynamic_cast<TvxWidgetControl*>(ActiveUnionPage());
  return control ? control->Widget() : nullptr;
}

double TVorlex::ColumnsPaneRatio() const
{
  if (IvxUnionSubDaderControl* page = ActiveUnionPage())
    return page->Ratio();
  return FColumnsPaneRatio;
}

void TVorlex::SetColumnsPaneRatio(double value)
{
  // The value goes to one place only: the open page if there is one, otherwise the field that the
  // getter reads while no page is open.
  if (IvxUnionSubDaderControl* page = ActiveUnionPage())
    page->SetRatio(value);
  else
    FColumnsPaneRatio = value;
}

int TVorlex::ColumnsPaneHeight() const
{
  auto* widgets = dynamic_cast<IvxUnionPageWidgets*>(ActiveUnionPage());
  // A hidden lower pane counts as height 0, not as the height it last had. Without a page the
  // engine's default height is the answer.
  if (QWidget* lower = widgets ? widgets->GetSelectListParent() : nullptr)
    return lower->isVisible() ? lower->height() : 0;
  return FEngine->DefColumnsPaneHeight();
}

void TVorlex::SetColumnsPaneHeight(int value)
{
  IvxUnionSubDaderControl* page = ActiveUnionPage();
  QWidget* pageWidget = ActiveUnionPageWidget();
  // The page works with a share of its height, so 150 in a page 600 high becomes 0.25, and a
  // negative height becomes 0. A page without height yet would mean a division by zero, so the
  // value is then kept as the engine's default.
  if (page && pageWidget && pageWidget->height() > 0)
    page->SetRatio(double(std::max(0, value)) / pageWidget->height());
  else
    FEngine->SetDefColumnsPaneHeight(value);
}

// ---- Visual settings -----------------------------------------------------------------------

void TVorlex::UpdateControlParams()
{
  // Every inner control inherits the reading order; only windows (menus, dialogs) take it
  // themselves.
  ApplyLanguageLayoutDirection(this);
  if (!ControlsCreated() || !FPageControl)
    return;
  FPageControl->tabBar()->setAttribute(Qt::WA_Hover, FEngine->TabHotTrack());
  FPageControl->setDocumentMode(FEngine->TabStyle() != tsTabs);
  FPageControl->SetTabColor(FEngine->SubqueriesTabColor());
  // Showing or hiding the panels comes before the widths, as a splitter gives a hidden pane no
  // room. The trees are refilled last, with their fonts and colours already in place.
  UpdateSide(*FTreeOptions, FStructurePanel, FStructureInnerPanel, FStructureTree);
  UpdateSide(*FTreeOptionsMetadata, FMetadataPanel, FMetadataInnerPanel, FMetadataTree);
  ApplySideWidths();
  FStructureTree->UpdateDaderStructure();
  FMetadataTree->ReloadNodes(false);
}

void TVorlex::ChangeScale(int m, int d)
{
  if (m == d || d == 0)
    return;
  // Scaling from 96 to 144 turns a width of 75 into 112.5, rounded to 113. The product is formed
  // in double, so it cannot overflow an int.
  const auto scaled = [m, d](int value) { return int(std::lround(double(value) * m / d)); };
  // Fonts that follow the widget's own font are left out, because changeEvent overwrites them from
  // that font anyway.
  if (!FParentFont) {
    for (auto [get, set] : {std::pair{&DaderEngine::TreeFont, &DaderEngine::SetTreeFont},
                            std::pair{&DaderEngine::GridFont, &DaderEngine::SetGridFont},
                            std::pair{&DaderEngine::TableFont, &DaderEngine::SetTableFont}}) {
      TvxFontSettings settings = (FEngine.get()->*get)();
      settings.Size = scaled(settings.Size);
      (FEngine.get()->*set)(settings);
    }
  }
  TvxSelectListOptions* o = FEngine->SelectListOptions();
  // The bracket groups the ten column widths into one update of the options.
  o->BeginUpdate();
  o->SetSelectColumnWidth(scaled(o->SelectColumnWidth()));
  o->SetExpressionColumnWidth(scaled(o->ExpressionColumnWidth()));
  o->SetAggregateColumnWidth(scaled(o->AggregateColumnWidth()));
  o->SetAliasColumnWidth(scaled(o->AliasColumnWidth()));
  o->SetSortTypeColumnWidth(scaled(o->SortTypeColumnWidth()));
  o->SetSortOrderColumnWidth(scaled(o->SortOrderColumnWidth()));
  o->SetGroupingColumnWidth(scaled(o->GroupingColumnWidth()));
  o->SetGroupingTypeColumnWidth(scaled(o->GroupingTypeColumnWidth()));
  o->SetConditionsTypeColumnWidth(scaled(o->ConditionsTypeColumnWidth()));
  o->SetConditionsColumnWidth(scaled(o->ConditionsColumnWidth()));
  o->EndUpdate();
}

void TVorlex::changeEvent(QEvent* event)
{
  QWidget::changeEvent(event);
  // Only a frame that follows its own font passes a font change on to the engine; otherwise the
  // three engine fonts stay as they were set.
  if (event->type() != QEvent::FontChange || !FParentFont)
    return;
  const QFont f = font();
  const TvxFontStyles style = (f.bold() ? fsBold : 0) | (f.italic() ? fsItalic : 0) |
                              (f.underline() ? fsUnderline : 0) | (f.strikeOut() ? fsStrikeOut : 0);
  for (auto [get, set] : {std::pair{&DaderEngine::TreeFont, &DaderEngine::SetTreeFont},
                          std::pair{&DaderEngine::GridFont, &DaderEngine::SetGridFont},
                          std::pair{&DaderEngine::TableFont, &DaderEngine::SetTableFont}}) {
    // A font has no colour: each keeps its own.
    TvxFontSettings settings = (FEngine.get()->*get)();
    settings.Family = f.family();
    // Qt reports -1 as the point size of a font sized in pixels; it is stored as 0.
    settings.Size = f.pointSize() > 0 ? f.pointSize() : 0;
    settings.Style = style;
    (FEngine.get()->*set)(settings);
  }
}

void TVorlex::ReloadMetadataTree()
{
  if (FMetadataTree)
    FMetadataTree->ReloadNodes(true);
}

void TVorlex::UpdateSide(TvxTreeOptions& options, QFrame* panel, QFrame* inner, QTreeView* tree)
{
  // A hidden side keeps its old font, margins and colours. They are brought up to date when this
  // runs again with the side visible.
  if (!options.TreeVisible()) {
    panel->hide();
    return;
  }
  tree->setFont(FontFromSettings(FEngine->TreeFont(), font()));
  panel->show();
  const int margin =
      FEngine->BorderWidth() + (FEngine->OptionsView()->TreeMargins() ? TVorlexPageControl::BorderWidth : 0);
  panel->layout()->setContentsMargins(margin, margin, margin, margin);
  // Both sides write the same handle width from engine settings, so it does not matter which runs
  // last. The handle is never narrower than the border.
  FSplitter->setHandleWidth(std::max(FEngine->TreeSplitterWidth(), FEngine->BorderWidth()));
  FSplitter->setOpaqueResize(FEngine->OptionsView()->SplitterResizeUpdate());
  inner->setLineWidth(1);
  ApplyBorderStyle(*inner, FEngine->BorderStyle(), FEngine->BorderColor());
  QPalette palette = tree->palette();
  // Without a valid colour of its own the tree returns to the application's colour for such a
  // widget. Its current palette would not do, as it may still hold an earlier option's colour.
  const QColor color = ColorFromTColor(options.TreeColor(), QApplication::palette(tree));
  palette.setColor(QPalette::Base,
                   color.isValid() ? color : QApplication::palette(tree).color(QPalette::Base));
  tree->setPalette(palette);
}

void TVorlex::ApplySideWidths()
{
  QList<int> sizes = FSplitter->sizes();
  if (sizes.size() != 3)
    return;
  int total = 0;
  for (int size : sizes)
    total += size;
  // Before the first layout the panes may add up to 0, so the frame's own width stands in for the
  // total.
  if (total <= 0)
    total = width();
  sizes[0] = FTreeOptions->TreeVisible() ? std::min(FTreeOptions->TreeWidth(), kStructureMaxWidth) : 0;
  sizes[2] = FTreeOptionsMetadata->TreeVisible()
                 ? std::min(FTreeOptionsMetadata->TreeWidth(), kMetadataMaxWidth)
                 : 0;
  // The tabs get what the sides leave. Of 1000 in total, a structure width of 350, capped to 300,
  // and a metadata width of 150 leave 550.
  sizes[1] = std::max(1, total - sizes[0] - sizes[2]);
  // Should SplitterMoved run during setSizes, the flag stops it from storing the capped widths: an
  // option of 350 would otherwise turn into 300.
  FApplyingWidths = true;
  FSplitter->setSizes(sizes);
  FApplyingWidths = false;
}

void TVorlex::SplitterMoved()
{
  if (FApplyingWidths)
    return;
  // The user's splitter position becomes the option's width without re-applying anything.
  const QList<int> sizes = FSplitter->sizes();
  // A hidden side has size 0, which would wipe out the width remembered for showing it again.
  // Options in the middle of an update are left alone as well.
  if (FTreeOptions->TreeVisible() && !FTreeOptions->GetIsUpdating())
    FTreeOptions->SetTreeWidthSilently(sizes.value(0));
  if (FTreeOptionsMetadata->TreeVisible() && !FTreeOptionsMetadata->GetIsUpdating())
    FTreeOptionsMetadata->SetTreeWidthSilently(sizes.value(2));
}

// ---- Query tabs ----------------------------------------------------------------------------

void TVorlex::ActivePartChanged(TObject*)
{
  UpdateVisibleSubQueries();
}

void TVorlex::StructureChanged(TObject*)
{
  if (ControlsCreated() && FStructureTree)
    FStructureTree->UpdateDaderStructure();
}

void TVorlex::ActiveUnionChanged(TObject*)
{
  // The tree follows the part of the query the user works on.
  TvxSubDader* active = FEngine->ActiveSubDader();
  TvxUnionSubDader* activeUnion = active ? active->ActiveUnionSubDader() : nullptr;
  // The union member is the more exact place, so it is preferred; the query itself is selected
  // only when it has no active member.
  if (activeUnion)
    UpdateTreePosition(activeUnion);
  else if (active)
    UpdateTreePosition(active);
}

void TVorlex::UpdateVisibleSubQueries()
{
  // Creating, removing or activating tabs may change the active part and lead back here through
  // ActivePartChanged. The flag ends such a nested call at once.
  if (!ControlsCreated() || !FPageControl || FUpdatingTabs)
    return;
  FUpdatingTabs = true;
  // The flag is reset even when creating a control throws; left set, it would block each later tab
  // update.
  TryFinally(
      [&] {
        // Creates the query's control if it is missing and allowed, then moves its sheet to the
        // index. A query without a sheet is passed over.
        const auto place = [this](TvxSubDader* subDader, int index) {
          if (!subDader->ControlsCreated() && subDader->CanCreateControls())
            subDader->CreateControl();
          if (TvxDaderTabSheet* sheet = TvxDaderTabSheet::Of(subDader))
            FPageControl->SetPageIndex(sheet, index);
        };
        TvxSubDader* active = FEngine->ActiveSubDader();
        // With the filter on the whole query, missing tabs are added at their place in the
        // engine's list and none is removed.
        if (FEngine->FilterTabsByActiveDaderPart() == vxqpDader) {
          const std::vector<TvxSubDader*> registry = FEngine->SubQueries();
          // Existing tabs keep their places.
          for (size_t i = 0; i < registry.size(); ++i)
            if (!registry[i]->ControlsCreated() && registry[i]->CanCreateControls())
              place(registry[i], int(i));
        } else if (active) {
          TvxUnionSubDader* activeUnion = active->ActiveUnionSubDader();
          TvxSubDader* holder =
              activeUnion && activeUnion->GetRootDader() ? activeUnion->GetRootDader() : active;
          const std::vector<TvxSubDader*> parents = FEngine->GetParentSubQueries(holder);
          std::vector<TvxSubDader*> children;
          // The narrowest filter lists only what lies below the active union member; otherwise the
          // queries below all members of the active query count.
          if (FEngine->FilterTabsByActiveDaderPart() == vxqpUnionSubDader && activeUnion)
            CollectChildSubQueries(children, activeUnion);
          else
            CollectChildSubQueries(children, active);
          // Parents come first and children follow: two parents and three children take the
          // indexes 0 to 1 and 2 to 4.
          for (size_t i = 0; i < parents.size(); ++i)
            place(parents[i], int(i));
          for (size_t j = 0; j < children.size(); ++j)
            place(children[j], int(parents.size() + j));
          // The loop runs over a local copy of the list, so destroying controls cannot disturb the
          // iteration.
          const std::vector<TvxSubDader*> registry = FEngine->SubQueries();
          for (TvxSubDader* subDader : registry) {
            const bool shown = std::find(parents.begin(), parents.end(), subDader) != parents.end() ||
                               std::find(children.begin(), children.end(), subDader) != children.end();
            // The active query keeps its tab even when it is in neither list. For the others only
            // the control goes, and place creates a new one once the query is listed again.
            if (!shown && subDader != active)
              subDader->DestroyControl();
          }
        }
        // The shown tab is the active query's.
        if (TvxDaderTabSheet* sheet = active ? TvxDaderTabSheet::Of(active) : nullptr)
          FPageControl->ActivateSheet(sheet);
      },
      [&] { FUpdatingTabs = false; });
}

void TVorlex::NotifyAsyncLoadingStarted()
{
  if (FMetadataTree)
    FMetadataTree->NotifyAsyncLoadingStarted();
}

void TVorlex::NotifyAsyncLoadingCompleted()
{
  if (FMetadataTree)
    FMetadataTree->NotifyAsyncLoadingCompleted();
}

void TVorlex::UpdateTreePosition(TVorlexControlOwner* owner)
{
  // A hidden tree is not asked to follow the active part.
  if (FStructureTree && FTreeOptions->TreeVisible())
    FStructureTree->SelectOwner(owner);
}

// ---- Menus, focus, wait cursor, errors -----------------------------------------------------

void TVorlex::PopupMenuPopup(const QPoint& globalPos)
{
  TvxPopupMenuView::Popup(FEngine->PopupMenu(), globalPos, this);
}

bool TVorlex::IsFocusedControlInDaderVavezar() const
{
  // The window remembers its focus widget while another window is active, so the answer still
  // holds when a dialog or menu has taken the focus.
  const QWidget* focused = window()->focusWidget();
  return focused && (focused == this || isAncestorOf(focused));
}

void TVorlex::BeginWait()
{
  // Waits may nest: of two begins and two ends, the first begin sets the cursor and the last end
  // restores it.
  if (FWaitCount++ == 0)
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void TVorlex::EndWait()
{
  // A surplus call is ignored; it would otherwise remove an override cursor that another part of
  // the application had set.
  if (FWaitCount < 1)
    return;
  if (--FWaitCount == 0)
    QApplication::restoreOverrideCursor();
}

void TVorlex::HandleError(std::exception_ptr error)
{
  if (!error)
    return;
  // A handler set by the host takes the error over completely, and no message box appears then.
  if (OnError) {
    OnError(error);
    return;
  }
  QString message;
  try {
    // An exception_ptr gives no direct access to its content, so the error is thrown again and
    // sorted by type. Exception is caught first so that its own Message() is used.
    std::rethrow_exception(error);
  } catch (const Exception& e) {
    message = e.Message();
  } catch (const std::exception& e) {
    message = QString::fromLocal8Bit(e.what());
  } catch (...) {
    message = QStringLiteral("Unknown error");
  }
  ShowMessageBox(this, QMessageBox::Warning, QStringLiteral("Vorlex"), message);
}

} // namespace vx
