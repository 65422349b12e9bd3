/*
 * Lists a container's metadata objects on one tab per kind and adds the selected ones to the
 * active union member of the component's query. LoadOptions decides which tabs exist, LoadSchemas
 * rebuilds the filter box without signalling, and LoadMetadata then refills the lists through
 * PassesFilter and FillList, so the schemas are loaded before the metadata. The Add button and a
 * double click both end in bAddClick, which runs under TvxDesignerGuard. List items hold plain
 * pointers into the container, and FListChangeAttached mutes selection signals while lists are
 * being filled.
 */
#include "designer/dialogs/TvxAddObjectForm.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/base/VxScopeGuard.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/TvxRDLocalizerForm.h"
#include "core/lang/VxMessages.h"
#include "designer/TvxImageList.h"
#include "designer/dialogs/TvxRDPropertiesForm.h"
#include "designer/dialogs/VxDialogWidgets.h"
#include "designer/pane/TvxDesignerGuard.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataObject.h"
#include "model/TvxDatasource.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"
#include "model/options/TvxAddObjectFormOptions.h"
#include "model/options/TvxDesignerOptions.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace vx {

namespace {

// One row for each tab. Sheet and List become the widgets' object names, and Sheet is also the
// middle part of the localization key, as in pcObjects.tsTables.Caption.
struct TKindInfo {
  const char* Sheet;
  const char* List;
  const char* Caption;
  // Turns on extended selection, so several tables or views can be added at once but just one
  // procedure or synonym.
  bool MultiSelect;
  // Tells by dynamic_cast whether an object belongs on the tab; an object that matches no row is
  // listed nowhere.
  bool (*IsKind)(const TvxMetadataObject*);
};

// Indexed by TKind, as are FSheets, FLists and the ShowUser and ShowSystem arrays, so the rows
// must stay in the order of that enum.
const TKindInfo kKinds[TvxAddObjectForm::KindCount] = {
    {"tsTables", "lTables", "Tables", true,
     [](const TvxMetadataObject* o) { return dynamic_cast<const TvxMetadataTable*>(o) != nullptr; }},
    {"tsViews", "lViews", "Views", true,
     [](const TvxMetadataObject* o) { return dynamic_cast<const TvxMetadataView*>(o) != nullptr; }},
    {"tsProcedures", "lProcedures", "Procedures", false,
     [](const TvxMetadataObject* o) { return dynamic_cast<const TvxMetadataProcedure*>(o) != nullptr; }},
    {"tsSynonyms", "lSynonyms", "Synonyms", false,
     [](const TvxMetadataObject* o) { return dynamic_cast<const TvxMetadataSynonym*>(o) != nullptr; }},
};

// Accepts null, and treats a link node with an empty name the same as having no link.
bool HasLink(const TSQLQualifiedName* name)
{
  return name && !TSQLQualifiedName::IsEmptyName(name->DBLink());
}

// The default branch serves okSynonyms, so a kind added to the enum needs its own case here and in
// KindImage.
bool OptionVisible(const TvxAddObjectFormOptions& options, int kind)
{
  switch (kind) {
  case TvxAddObjectForm::okTables:
    return options.TablesVisible();
  case TvxAddObjectForm::okViews:
    return options.ViewsVisible();
  case TvxAddObjectForm::okProcedures:
    return options.ProceduresVisible();
  default:
    return options.SynonymsVisible();
  }
}

// The picture of a kind's tab and entries in the options' small image list; null for none.
QIcon KindImage(const TvxAddObjectFormOptions& options, int kind)
{
  const int index = kind == TvxAddObjectForm::okTables       ? options.ImageIndexTables()
                    : kind == TvxAddObjectForm::okViews      ? options.ImageIndexViews()
                    : kind == TvxAddObjectForm::okProcedures ? options.ImageIndexProcs()
                                                             : options.ImageIndexSynonyms();
  return TvxImageList::ImageOf(options.ImageListSmall(), index);
}

} // namespace

// The handlers are connected to the options only after the widgets are built and LoadOptions has
// run once, because NotifyOptionsChanged touches the pages and lists. The lists stay empty until
// ShowModal, ShowMy or a direct LoadMetadata call.
TvxAddObjectForm::TvxAddObjectForm(DaderEngine* component, TvxMetadataContainer* container, QWidget* parent)
    : QDialog(parent), FComponent(component), FMetadataContainer(container)
{
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("Add new object"));
  // This order holds until SetListSettings replaces the whole structure, Compare included.
  FListSettings.Compare = SortByNameCompare;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  QWidget* top = NewPanel(this, QStringLiteral("pTop"));
  top->setMinimumHeight(60);
  auto* topLayout = new QVBoxLayout(top);
  topLayout->setContentsMargins(8, 6, 6, 4);
  QLabel* instruction = NewLabel(
      top, QStringLiteral("lInstruction"),
      QStringLiteral("Select an object and press the \"Add Object\" button to add new object to the query"));
  instruction->setWordWrap(true);
  topLayout->addWidget(instruction);
  auto* filterRow = new QHBoxLayout;
  filterRow->addWidget(
      NewLabel(top, QStringLiteral("lFilterBySchema"), QStringLiteral("Filter objects by Schema name:")));
  FSchemas = new QComboBox(top);
  FSchemas->setObjectName(QStringLiteral("cbSchemas"));
  filterRow->addWidget(FSchemas, 1);
  topLayout->addLayout(filterRow);
  layout->addWidget(top);

  FPages = new QTabWidget(this);
  FPages->setObjectName(QStringLiteral("pcObjects"));
  for (int kind = 0; kind < KindCount; ++kind) {
    const TKindInfo& info = kKinds[kind];
    FSheets[kind] = NewPanel(FPages, QLatin1String(info.Sheet));
    auto* sheetLayout = new QVBoxLayout(FSheets[kind]);
    sheetLayout->setContentsMargins(0, 0, 0, 0);
    QTreeWidget* list = FLists[kind] = new QTreeWidget(FSheets[kind]);
    list->setObjectName(QLatin1String(info.List));
    list->setColumnCount(2);
    list->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Description")});
    list->setColumnWidth(0, 200);
    list->setRootIsDecorated(false);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(info.MultiSelect ? QAbstractItemView::ExtendedSelection
                                            : QAbstractItemView::SingleSelection);
    // Mouse events of an item view arrive at its viewport, so a filter on the tree itself would
    // miss the double click.
    list->viewport()->installEventFilter(this);
    // Filling a list also changes its selection. The flag keeps those changes from updating the
    // button row by row; LoadMetadata updates it once at the end.
    connect(list, &QTreeWidget::itemSelectionChanged, this, [this] {
      if (FListChangeAttached)
        UpdateAddObjectState();
    });
    sheetLayout->addWidget(list);
    FPages->addTab(FSheets[kind], QLatin1String(info.Caption));
  }
  // Connected after the tabs are in place: adding the first tab emits currentChanged, and the slot
  // would then use FAdd, which is still null at that point.
  connect(FPages, &QTabWidget::currentChanged, this, [this] { UpdateAddObjectState(); });
  layout->addWidget(FPages, 1);

  QWidget* bottom = NewPanel(this, QStringLiteral("pBottom"));
  bottom->setFixedHeight(34);
  auto* bottomLayout = new QHBoxLayout(bottom);
  bottomLayout->setContentsMargins(4, 4, 6, 5);
  FAdd = new QPushButton(QStringLiteral("&Add Object"), bottom);
  FAdd->setObjectName(QStringLiteral("bAdd"));
  // At least the usual widths; a longer translation widens the buttons.
  FAdd->setMinimumWidth(120);
  // Enabled later by UpdateAddObjectState, once the visible list has a selection.
  FAdd->setEnabled(false);
  FAdd->setAutoDefault(false);
  FClose = new QPushButton(QStringLiteral("Close"), bottom);
  FClose->setObjectName(QStringLiteral("bClose"));
  FClose->setMinimumWidth(75);
  // Enter therefore closes the dialog by default, and Add has autoDefault off so that focus alone
  // does not make it the default button.
  FClose->setDefault(true);
  bottomLayout->addWidget(FAdd);
  bottomLayout->addStretch();
  bottomLayout->addWidget(FClose);
  layout->addWidget(bottom);
  // What the model raises while adding ends the loop and is shown; the dialog stays.
  connect(FAdd, &QPushButton::clicked, this,
          [this] { TvxDesignerGuard::Run(FComponent, [this] { bAddClick(); }); });
  connect(FClose, &QPushButton::clicked, this, &QDialog::reject);
  // Each filter change refills the lists. LoadSchemas blocks this signal while it rebuilds the
  // box, so its callers load the metadata themselves.
  connect(FSchemas, &QComboBox::currentIndexChanged, this, [this] { LoadMetadata(); });

  FLocalizer = new TvxRDLocalizerForm(this);
  // The dotted paths repeat the object names given to the panels and widgets above, so a renamed
  // widget needs its path changed too.
  FLocalizer->SetProperties({QStringLiteral("Caption"), QStringLiteral("pTop.lInstruction.Caption"),
                             QStringLiteral("pTop.lFilterBySchema.Caption"),
                             QStringLiteral("pBottom.bAdd.Caption"),
                             QStringLiteral("pBottom.bClose.Caption")});
  FLocalizer->OnLocalize = [this](TObject*) { LocalizerLocalize(); };
  FLocalizer->Loaded();

  resize(442, 394);
  LoadOptions();
  FPages->setCurrentWidget(FSheets[okTables]);
  if (FComponent) {
    FComponent->AddObjectFormOptions()->OnUpdated().AddHandler<&TvxAddObjectForm::NotifyOptionsChanged>(this);
    // From now on the options read the size of this dialog.
    FComponent->AddObjectFormOptions()->SetFormSizeQuery([this] { return std::optional<QSize>(size()); });
  }
}

// Both the handler and the size query hold this dialog, so they are withdrawn before it goes. If
// the component was destroyed first, FComponent is already null and there is nothing to withdraw.
TvxAddObjectForm::~TvxAddObjectForm()
{
  if (FComponent) {
    FComponent->AddObjectFormOptions()->OnUpdated().RemoveHandler<&TvxAddObjectForm::NotifyOptionsChanged>(
        this);
    FComponent->AddObjectFormOptions()->SetFormSizeQuery(nullptr);
  }
}

void TvxAddObjectForm::NotifyOptionsChanged(TObject*)
{
  LoadOptions();
}

// Applies size limits, placement, tabs and images from the component's options. It runs on each
// options update as well as on showing, so it has to work on a dialog that is already filled.
void TvxAddObjectForm::LoadOptions()
{
  if (!FComponent)
    return;
  const TvxAddObjectFormOptions& options = *FComponent->AddObjectFormOptions();
  const TvxAddObjectSizeConstraints& limits = *options.Constraints();
  setMinimumSize(limits.MinWidth(), limits.MinHeight());
  // A maximum of 0 or less means no limit: MaxWidth 0 becomes QWIDGETSIZE_MAX, while 800 is used
  // as it is.
  setMaximumSize(limits.MaxWidth() > 0 ? limits.MaxWidth() : QWIDGETSIZE_MAX,
                 limits.MaxHeight() > 0 ? limits.MaxHeight() : QWIDGETSIZE_MAX);
  // Qt raises a size below the minimum, as the constraints say.
  resize(options.Width(), options.Height());
  PlaceDialog(this, options.Position());
  for (int kind = 0; kind < KindCount; ++kind) {
    // Looked up each time, because removing and restoring tabs shifts positions and a tab's index
    // need not equal its kind. The result is -1 when the sheet has no tab.
    const int index = FPages->indexOf(FSheets[kind]);
    // removeTab takes the page out without deleting it, so FSheets and FLists keep valid pointers
    // and the same sheet can be put back later.
    if (!OptionVisible(options, kind)) {
      if (index >= 0)
        FPages->removeTab(index);
      continue;
    }
    // A tab put back comes after the tabs present.
    if (index < 0)
      FPages->addTab(FSheets[kind],
                     FLocalizer->ReadWideString(
                         QStringLiteral("pcObjects.%1.Caption").arg(QLatin1String(kKinds[kind].Sheet)),
                         QLatin1String(kKinds[kind].Caption)));
    FLists[kind]->setHeaderHidden(options.ListViewStyle() != vsReport);
    const QIcon image = KindImage(options, kind);
    FPages->setTabIcon(FPages->indexOf(FSheets[kind]), image);
    // The rows are not refilled here, so those already listed get the new image directly.
    for (int row = 0; row < FLists[kind]->topLevelItemCount(); ++row)
      FLists[kind]->topLevelItem(row)->setIcon(0, image);
  }
}

// Item 0 is the entry for all objects, so filtering needs a second item with text. One database
// found in the container is enough: the box then has two items.
bool TvxAddObjectForm::CanFilterObjects() const
{
  return FSchemas->count() >= 2 && !FSchemas->itemText(1).isEmpty();
}

// Box index 0 has no filter behind it, so index 3 maps to FSchemaFilters[2]. The pointer stays
// owned by that vector and is no longer valid once LoadSchemas runs again.
TSQLQualifiedName* TvxAddObjectForm::GetCurrentSchema() const
{
  const int index = FSchemas->currentIndex();
  if (FSchemas->count() == 0 || index <= 0 || index > int(FSchemaFilters.size()))
    return nullptr;
  return FSchemaFilters[size_t(index - 1)].get();
}

// Collects the distinct database and schema prefixes of the container's objects, sorts them and
// fills the box, keeping the earlier choice when an equal prefix still exists. Otherwise the
// selection falls back to all objects.
void TvxAddObjectForm::LoadSchemas()
{
  const QSignalBlocker blocker(FSchemas);
  std::unique_ptr<TSQLQualifiedName> previous;
  // The chosen name is moved out of the vector before the clear below destroys the entries; it is
  // needed afterwards to find its equal in the new list.
  if (TSQLQualifiedName* current = GetCurrentSchema()) {
    auto it = std::find_if(FSchemaFilters.begin(), FSchemaFilters.end(),
                           [current](const auto& entry) { return entry.get() == current; });
    previous = std::move(*it);
  }
  FSchemaFilters.clear();
  TvxBaseSQLContext* context = FComponent ? FComponent->SQLContext() : nullptr;
  // Keeps a copy of a name unless it has no parts or an equal one is already there. Equality is
  // left to the SQL context, so its rules decide what counts as a duplicate.
  const auto offer = [&](const TSQLQualifiedName& name) {
    if (name.GetCount() < 1)
      return;
    for (const auto& entry : FSchemaFilters)
      if (context->IsQualifiedNamesEqual(entry.get(), &name))
        return;
    FSchemaFilters.push_back(name.Clone(context));
  };
  for (int i = 0; context && FMetadataContainer && i < FMetadataContainer->Count(); ++i) {
    const TvxMetadataObject* object = FMetadataContainer->Items(i);
    // One object can give two entries: with database sales and schema dbo it offers sales first
    // and then sales.dbo. An object with neither starts from an empty name, which offer drops even
    // if it carries a link.
    std::unique_ptr<TSQLQualifiedName> name =
        object->Database() ? object->Database()->Clone(context) : NewNode<TSQLQualifiedName>(context);
    name->SetDBLink(HasLink(object->FullName()) ? object->DBLink()->Clone(context) : nullptr);
    offer(*name);
    if (object->Schema() && !object->Schema()->Token().isEmpty()) {
      name->AddName(object->Schema()->Token(), object->Schema()->CaseSensitive());
      offer(*name);
    }
  }
  std::stable_sort(FSchemaFilters.begin(), FSchemaFilters.end(), [](const auto& a, const auto& b) {
    return CompareSQLQualifiedNames(a.get(), b.get()) < 0;
  });

  FSchemas->clear();
  FSchemas->addItem(LocalizedMessage(vxRDAllObjects));
  for (const auto& entry : FSchemaFilters)
    FSchemas->addItem(entry->GetQualifiedNameWithoutQuotes());
  FSchemas->setEnabled(CanFilterObjects());
  // Position i in the vector is item i + 1 in the box. Without a context nothing was offered, so
  // the loop has no entries and does not touch the null context.
  int selected = 0;
  for (size_t i = 0; previous && i < FSchemaFilters.size(); ++i)
    if (context->IsQualifiedNamesEqual(FSchemaFilters[i].get(), previous.get())) {
      selected = int(i) + 1;
      break;
    }
  FSchemas->setCurrentIndex(selected);
}

// A link must be present on both sides or on neither, and present links must compare equal, before
// the name parts are looked at. The filter sales.dbo then passes sales.dbo.Orders but not
// sales.hr.Staff.
bool TvxAddObjectForm::PassesFilter(const TSQLQualifiedName* fullName) const
{
  if (FSchemas->currentIndex() == 0)
    return true;
  const TSQLQualifiedName* filter = GetCurrentSchema();
  // Reached when the box has no selection, such as before LoadSchemas has filled it; only one-part
  // names without a link pass.
  if (!filter)
    return fullName->GetCount() == 1 && !HasLink(fullName);
  if (HasLink(filter) != HasLink(fullName))
    return false;
  if (HasLink(filter) &&
      FComponent->SQLContext()->CompareQualifiedNames(filter->DBLink(), fullName->DBLink()) != 0)
    return false;
  return fullName->StartsWith(filter);
}

// Sorts pointers to the objects, not the container itself, then hands the same order to each list.
// Sheets without a tab are skipped, so tabs must be restored before this runs for their lists to
// be filled.
void TvxAddObjectForm::LoadMetadata()
{
  std::vector<TvxMetadataObject*> objects;
  for (int i = 0; FMetadataContainer && i < FMetadataContainer->Count(); ++i)
    objects.push_back(FMetadataContainer->Items(i));
  if (FListSettings.Compare)
    std::stable_sort(objects.begin(), objects.end(),
                     [this](const TvxMetadataObject* a, const TvxMetadataObject* b) {
                       return FListSettings.Compare(a, b) < 0;
                     });
  for (int kind = 0; kind < KindCount; ++kind)
    if (FPages->indexOf(FSheets[kind]) >= 0)
      FillList(TKind(kind), objects);
  UpdateAddObjectState();
}

// Rebuilds one list from the sorted objects. An object is listed if it is visible, its user or
// system group is switched on for this kind, its class fits and it passes the filter.
void TvxAddObjectForm::FillList(TKind kind, const std::vector<TvxMetadataObject*>& objects)
{
  QTreeWidget* list = FLists[kind];
  // The former value is put back rather than true, so a refill during ShowMy leaves the signals
  // muted for the loads that follow.
  const bool attached = FListChangeAttached;
  FListChangeAttached = false;
  const ScopeExit restore([&] { FListChangeAttached = attached; });
  list->setUpdatesEnabled(false);
  list->clear();
  const TSQLQualifiedName* filter = GetCurrentSchema();
  const QIcon image = FComponent ? KindImage(*FComponent->AddObjectFormOptions(), kind) : QIcon();
  for (TvxMetadataObject* object : objects) {
    const bool shown = object->System() ? FListSettings.ShowSystem[kind] : FListSettings.ShowUser[kind];
    if (!object->Visible() || !shown || !kKinds[kind].IsKind(object) || !PassesFilter(object->FullName()))
      continue;
    std::unique_ptr<TSQLQualifiedName> named =
        object->GetNameAsObject(true, true, true, FComponent->ObjectPrefixSkipping());
    std::unique_ptr<TSQLQualifiedName> full =
        object->GetNameAsObject(true, true, true, TvxObjectPrefixSkipping::opsSkipNone);
    // Drops the prefix the filter already states. With the filter sales.dbo, sales.dbo.Orders
    // loses two parts and becomes Orders; the count check keeps at least the object's own name.
    if (filter) {
      for (int i = 0; i < filter->GetCount() && full->GetCount() > 1; ++i)
        full->RemoveFirstPrefix();
      if (HasLink(filter))
        full->SetDBLink(nullptr);
    }
    auto* item = new QTreeWidgetItem(list);
    // The item does not own the object. It is stored as a void pointer made from
    // TvxMetadataObject*, and ItemObject must cast back to exactly that type.
    item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(object)));
    // An alternative name wins outright. Otherwise the form with fewer parts is shown, and on a
    // tie the one shortened by the component's prefix skipping.
    QString caption = object->GetAltName();
    if (caption.isEmpty())
      caption = full->GetCount() < named->GetCount() ? full->GetQualifiedNameWithoutQuotes()
                                                     : named->GetQualifiedNameWithoutQuotes();
    item->setText(0, caption);
    item->setIcon(0, image);
    const QString description =
        object->ShortDescription().isEmpty() ? object->LongDescription() : object->ShortDescription();
    if (!description.isEmpty())
      item->setText(1, description);
  }
  list->setUpdatesEnabled(true);
}

// Returns null for a row outside the list.
TvxMetadataObject* TvxAddObjectForm::ItemObject(const QTreeWidget* list, int row)
{
  const QTreeWidgetItem* item = list->topLevelItem(row);
  return item ? static_cast<TvxMetadataObject*>(item->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

// With all tabs hidden there is no current widget, so the list is null and the button is disabled.
void TvxAddObjectForm::UpdateAddObjectState()
{
  auto* list = FPages->currentWidget() ? FPages->currentWidget()->findChild<QTreeWidget*>() : nullptr;
  FAdd->setEnabled(list && !list->selectedItems().isEmpty());
}

// Does nothing without an active union member or a visible tab. Exceptions are left to the
// TvxDesignerGuard around both callers.
void TvxAddObjectForm::bAddClick()
{
  TvxSubDader* query = FComponent ? FComponent->ActiveSubquery() : nullptr;
  TvxUnionSubDader* target = query ? query->ActiveUnionSubDader() : nullptr;
  QWidget* sheet = FPages->currentWidget();
  // The kind comes from the sheet pointer, not the tab index, since tabs may be missing or
  // reordered. A null sheet is not found, which gives KindCount and ends the method.
  const auto sheetIndex = std::find(FSheets.begin(), FSheets.end(), sheet) - FSheets.begin();
  if (!target || sheetIndex >= KindCount)
    return;
  const auto kind = TKind(sheetIndex);
  QTreeWidget* list = FLists[kind];
  for (int row = 0; row < list->topLevelItemCount(); ++row) {
    if (!list->topLevelItem(row)->isSelected())
      continue;
    TvxMetadataObject* object = ItemObject(list, row);
    // Procedures are added by qualified name together with the shown caption plus an underscore,
    // so GetOrders passes GetOrders_ as the second argument.
    if (kind == okProcedures) {
      target->AddStoredProc(object->FullName()->GetQualifiedName(),
                            list->topLevelItem(row)->text(0) + QLatin1Char('_'));
      continue;
    }
    TvxDatasource* datasource = target->AddObject(object);
    // Foreign key links are for tables only, and only when the link options ask for them and the
    // new datasource is a TvxDataSourceObject.
    if (kind == okTables && datasource && FComponent->LinkOptions()->CreateLinksFromRelations())
      if (auto* objectDatasource = dynamic_cast<TvxDataSourceObject*>(datasource))
        target->AddFKLinksForObject(objectDatasource);
  }
}

int TvxAddObjectForm::ShowModal()
{
  LoadSchemas();
  LoadMetadata();
  LoadOptions();
  FListChangeAttached = true;
  // Detaches on leaving, also when exec ends by an exception.
  const ScopeExit detach([this] { FListChangeAttached = false; });
  return exec();
}

// Shows the dialog without blocking. The options come first because LoadMetadata fills just the
// sheets that have a tab at that moment.
void TvxAddObjectForm::ShowMy()
{
  FListChangeAttached = false;
  {
    // Attaches at the end of the block, before the dialog appears, even if one of the loads
    // throws.
    const ScopeExit attach([this] { FListChangeAttached = true; });
    LoadOptions();
    LoadSchemas();
    LoadMetadata();
  }
  show();
}

void TvxAddObjectForm::hideEvent(QHideEvent* event)
{
  QDialog::hideEvent(event);
  if (!FComponent)
    return;
  // The options report the live size of this dialog, so nothing changes unless a
  // stored size differs.
  TvxAddObjectFormOptions& options = *FComponent->AddObjectFormOptions();
  // Both sizes are written inside one update bracket, which the scope guard closes on every way
  // out.
  options.BeginUpdate();
  const ScopeExit end([&] { options.EndUpdate(); });
  if (options.Width() != width())
    options.SetWidth(width());
  if (options.Height() != height())
    options.SetHeight(height());
}

bool TvxAddObjectForm::eventFilter(QObject* watched, QEvent* event)
{
  if (event->type() == QEvent::MouseButtonDblClick)
    for (QTreeWidget* list : FLists)
      if (list->viewport() == watched) {
        // A list with no current item adds nothing, but the double click is consumed all the same.
        if (list->currentItem())
          TvxDesignerGuard::Run(FComponent, [this] { bAddClick(); });
        return true;
      }
  return QDialog::eventFilter(watched, event);
}

// Headers are translated on all lists, while tab texts can be set only for sheets that have a tab;
// LoadOptions reads the caption of the others when it puts them back.
void TvxAddObjectForm::LocalizerLocalize()
{
  for (int kind = 0; kind < KindCount; ++kind) {
    FLists[kind]->setHeaderLabels(
        {FLocalizer->ReadWideString(QStringLiteral("vxRDName"), vxRDName.DefaultText()),
         FLocalizer->ReadWideString(QStringLiteral("vxRDDescription"), vxRDDescription.DefaultText())});
    const int index = FPages->indexOf(FSheets[kind]);
    if (index >= 0)
      FPages->setTabText(index,
                         FLocalizer->ReadWideString(
                             QStringLiteral("pcObjects.%1.Caption").arg(QLatin1String(kKinds[kind].Sheet)),
                             QLatin1String(kKinds[kind].Caption)));
  }
}

} // namespace vx
