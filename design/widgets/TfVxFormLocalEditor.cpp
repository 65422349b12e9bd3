/*
 * Builds the localizer dialog and moves texts between its widgets and a tree of TvxRDLocalizerNode
 * objects rooted at the form. Data flows one way on reload: nodes fill the object tree, the
 * current line fills the property list, and the current property fills the value grid. Check marks
 * and grid edits flow back into the property they belong to. Lines and list items carry plain node
 * and property pointers, so the widgets must be refilled when the nodes change. The shared
 * FLoading flag mutes the handlers while code, not the user, changes the widgets.
 */
#include "design/widgets/TfVxFormLocalEditor.h"

#include "core/lang/TvxRDLanguageManager.h"
#include "core/lang/TvxRDLocalizerForm.h"
#include "design/widgets/TvxRDLocalizerNode.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QSettings>
#include <QSplitter>
#include <QStyle>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vx {

namespace {

// One mutable string behind both the getter and the setter. Reads and writes of the recent files
// look it up on each call, so a change must come before the editor is constructed to affect the
// names it loads.
QString& Organization()
{
  static QString organization = QStringLiteral("Tarvexo");
  return organization;
}

const QString kSettingsApplication = QStringLiteral("Localizer");

// Turns the number stored under TreeNodeRole back into a pointer. A null line gives null, and so
// does a line without that data, since the missing value converts to 0. The line does not own the
// node, so it must not be read once the node is gone.
template <class T> T* NodeOf(const QTreeWidgetItem* line)
{
  return line ? reinterpret_cast<T*>(line->data(0, TfVxFormLocalEditor::TreeNodeRole).value<quintptr>())
              : nullptr;
}

// Sets a flag for the length of a scope and then restores the former value instead of clearing it.
// That makes nesting work: when rgFilterClick has set FLoading and calls ReloadObjectsTree, the
// inner guard saves true and puts true back, so the outer scope stays muted.
class TScopedFlag {
public:
  explicit TScopedFlag(bool& flag) : FFlag(flag), FOld(flag) { FFlag = true; }
  ~TScopedFlag() { FFlag = FOld; }
  TScopedFlag(const TScopedFlag&) = delete;
  TScopedFlag& operator=(const TScopedFlag&) = delete;

private:
  bool& FFlag;
  bool FOld;
};

// Makes a grid cell that belongs to nobody until setItem hands it to the table. Read-only cells
// lose just the editable flag and can still be selected.
QTableWidgetItem* Cell(const QString& text, bool editable)
{
  auto* cell = new QTableWidgetItem(text);
  if (!editable)
    cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
  return cell;
}

} // namespace

TfVxFormLocalEditor::TfVxFormLocalEditor(TvxRDLocalizerForm* localizer, QWidget* parent)
    : QDialog(parent), FLocalizer(localizer)
{
  // The localizer and its form must both exist. Q_ASSERT checks this in debug builds only, and the
  // lines below dereference both pointers.
  Q_ASSERT(localizer && localizer->Form());
  // The widgets come first, because ReloadObjectsTree at the end reads the filter buttons and
  // masks and fills the tree.
  BuildForm();
  QObject* form = localizer->Form();
  FFormNode = std::make_unique<TvxRDLocalizerNode>(localizer, nullptr, form, form->objectName(),
                                                   TvxRDLocalizerNodeType::ntForm);
  // The callback looks up the editor's OnUpdated at the time of the call, so the owner may set it
  // after construction.
  FFormNode->OnUpdated = [this] {
    if (OnUpdated)
      OnUpdated();
  };
  FFormNode->OnError = [this](const QString& message) { ShowError(message); };
  const QStringList names = ReadLanguageFileNames();
  eDefaultLanguageFileName->addItems(names);
  // The first name is the most recent one; without any stored name, value(0) yields an empty text.
  eDefaultLanguageFileName->setCurrentText(names.value(0));
  ReloadObjectsTree();
}

TfVxFormLocalEditor::~TfVxFormLocalEditor()
{
  // The combo box still exists here, as child widgets are deleted by the base class destructor
  // after this body. Only its items are stored: a typed name that was never used by SaveAll is not
  // among them.
  QStringList names;
  for (int i = 0; i < eDefaultLanguageFileName->count(); ++i)
    names << eDefaultLanguageFileName->itemText(i);
  WriteLanguageFileNames(names);
}

// Creates the widgets, with the Qt parents owning them, and connects the tree, list and grid
// signals last, so filling in the initial contents calls none of those handlers.
void TfVxFormLocalEditor::BuildForm()
{
  setObjectName(QStringLiteral("fVxFormLocalEditor"));
  setWindowTitle(QStringLiteral("fVxFormLocalEditor"));
  resize(603, 339);
  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(0, 0, 0, 0);
  main->setSpacing(0);

  auto* toolBar = new QToolBar(this);
  toolBar->setObjectName(QStringLiteral("ToolBar1"));
  sbSaveAll = new QToolButton(toolBar);
  sbSaveAll->setObjectName(QStringLiteral("sbSaveAll"));
  sbSaveAll->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  sbSaveAll->setToolTip(tr("Save all"));
  toolBar->addWidget(sbSaveAll);
  toolBar->addSeparator()->setObjectName(QStringLiteral("ToolButton1"));
  eDefaultLanguageFileName = new QComboBox(toolBar);
  eDefaultLanguageFileName->setObjectName(QStringLiteral("eDefaultLanguageFileName"));
  eDefaultLanguageFileName->setEditable(true);
  // Typed text stays in the edit line without becoming an item. SaveAll adds it to the list
  // itself, so that it can keep the most recent name in front.
  eDefaultLanguageFileName->setInsertPolicy(QComboBox::NoInsert);
  eDefaultLanguageFileName->setMinimumWidth(490);
  toolBar->addWidget(eDefaultLanguageFileName);
  sbEditDefaultLanguageFileName = new QToolButton(toolBar);
  sbEditDefaultLanguageFileName->setObjectName(QStringLiteral("sbEditDefaultLanguageFileName"));
  sbEditDefaultLanguageFileName->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
  toolBar->addWidget(sbEditDefaultLanguageFileName);
  main->addWidget(toolBar);

  auto* splitterValues = new QSplitter(Qt::Horizontal, this);
  splitterValues->setObjectName(QStringLiteral("splitterValues"));
  auto* pTree = new QWidget(splitterValues);
  pTree->setObjectName(QStringLiteral("pTree"));
  auto* treeLayout = new QVBoxLayout(pTree);
  treeLayout->setContentsMargins(0, 0, 0, 0);

  auto* pFilter = new QWidget(pTree);
  pFilter->setObjectName(QStringLiteral("pFilter"));
  auto* filterLayout = new QHBoxLayout(pFilter);
  filterLayout->setContentsMargins(2, 2, 2, 2);
  rgFilter = new QGroupBox(QStringLiteral("Filer Objects/Props"), pFilter);
  rgFilter->setObjectName(QStringLiteral("rgFilter"));
  auto* radios = new QVBoxLayout(rgFilter);
  const QString filterTexts[3] = {QStringLiteral("Show Localizable"), QStringLiteral("Show Localized"),
                                  QStringLiteral("Show All")};
  for (int i = 0; i < 3; ++i) {
    FFilterButtons[i] = new QRadioButton(filterTexts[i], rgFilter);
    radios->addWidget(FFilterButtons[i]);
    // The clicked signal comes from the user's action and not from setChecked, so checking the
    // first button below does not rebuild a tree that has no form node yet.
    connect(FFilterButtons[i], &QRadioButton::clicked, this, [this] { rgFilterClick(); });
  }
  FFilterButtons[0]->setChecked(true);
  filterLayout->addWidget(rgFilter);
  auto* gbMask = new QGroupBox(QStringLiteral("Filter By Mask"), pFilter);
  gbMask->setObjectName(QStringLiteral("gbMask"));
  auto* maskLayout = new QGridLayout(gbMask);
  // Both masks start by admitting everything by pattern and are read again whenever the tree or
  // the property list is rebuilt.
  eMaskObj = new QLineEdit(QStringLiteral("*"), gbMask);
  eMaskObj->setObjectName(QStringLiteral("eMaskObj"));
  eMaskProp = new QLineEdit(QStringLiteral("*"), gbMask);
  eMaskProp->setObjectName(QStringLiteral("eMaskProp"));
  auto* lMaskObj = new QLabel(QStringLiteral("Obj.Type"), gbMask);
  lMaskObj->setObjectName(QStringLiteral("lMaskObj"));
  lMaskObj->setBuddy(eMaskObj);
  auto* lMaskProp = new QLabel(QStringLiteral("Prop.Name"), gbMask);
  lMaskProp->setObjectName(QStringLiteral("lMaskProp"));
  lMaskProp->setBuddy(eMaskProp);
  maskLayout->addWidget(lMaskObj, 0, 0);
  maskLayout->addWidget(eMaskObj, 0, 1);
  maskLayout->addWidget(lMaskProp, 1, 0);
  maskLayout->addWidget(eMaskProp, 1, 1);
  filterLayout->addWidget(gbMask);
  treeLayout->addWidget(pFilter);

  auto* splitterProps = new QSplitter(Qt::Horizontal, pTree);
  splitterProps->setObjectName(QStringLiteral("splitterProps"));
  tvObjects = new QTreeWidget(splitterProps);
  tvObjects->setObjectName(QStringLiteral("tvObjects"));
  tvObjects->setHeaderHidden(true);
  tvObjects->setSelectionMode(QAbstractItemView::ExtendedSelection);
  tvObjects->setContextMenuPolicy(Qt::NoContextMenu);
  clProps = new QListWidget(splitterProps);
  clProps->setObjectName(QStringLiteral("clProps"));
  // The two widths add up to 329, the left share of the outer splitter below; 329 and 274 together
  // make the initial dialog width of 603.
  splitterProps->setSizes({177, 152});
  treeLayout->addWidget(splitterProps, 1);

  gValues = new QTableWidget(splitterValues);
  gValues->setObjectName(QStringLiteral("gValues"));
  gValues->setColumnCount(2);
  gValues->horizontalHeader()->hide();
  gValues->verticalHeader()->hide();
  gValues->horizontalHeader()->setDefaultSectionSize(120);
  gValues->verticalHeader()->setDefaultSectionSize(18);
  // Every trigger opens an editor, even moving to a cell, but cells made read-only by Cell()
  // refuse it.
  gValues->setEditTriggers(QAbstractItemView::AllEditTriggers);
  splitterValues->setSizes({329, 274});
  main->addWidget(splitterValues, 1);

  auto* pBottom = new QWidget(this);
  pBottom->setObjectName(QStringLiteral("pBottom"));
  pBottom->setFixedHeight(19);
  main->addWidget(pBottom);

  connect(tvObjects, &QTreeWidget::currentItemChanged, this, [this] { tvObjectsChange(); });
  connect(clProps, &QListWidget::currentItemChanged, this, [this] { clPropsClick(); });
  // This signal reports any change to an item, including those made while the list is being
  // filled, so its handler depends on the FLoading check.
  connect(clProps, &QListWidget::itemChanged, this,
          [this](QListWidgetItem* item) { clPropsClickCheck(item); });
  connect(gValues, &QTableWidget::cellChanged, this,
          [this](int row, int column) { gValuesSetEditText(row, column); });
  connect(sbSaveAll, &QToolButton::clicked, this, [this] { SaveAll(); });
  connect(sbEditDefaultLanguageFileName, &QToolButton::clicked, this,
          [this] { sbEditDefaultLanguageFileNameClick(); });
}

TvxRDLocalizerForm* TfVxFormLocalEditor::Localizer() const
{
  return FLocalizer;
}

// FLocalizer is a QPointer and becomes null when the localizer is deleted elsewhere, so this and
// Manager() then return null and callers must check.
QObject* TfVxFormLocalEditor::Form() const
{
  return FLocalizer ? FLocalizer->Form() : nullptr;
}

TvxRDLanguageManager* TfVxFormLocalEditor::Manager() const
{
  return FLocalizer ? FLocalizer->LanguageManager() : nullptr;
}

void TfVxFormLocalEditor::ShowError(const QString& message)
{
  if (OnError)
    OnError(message);
  else
    QMessageBox::critical(this, windowTitle(), message);
}

// --- Recent default-language files ---

QString TfVxFormLocalEditor::SettingsOrganization()
{
  return Organization();
}

// Entries stored under the former organization are not moved; later reads and writes simply go to
// the new one.
void TfVxFormLocalEditor::SetSettingsOrganization(const QString& organization)
{
  Organization() = organization;
}

QStringList TfVxFormLocalEditor::ReadLanguageFileNames()
{
  QStringList names;
  const QSettings settings(Organization(), kSettingsApplication);
  for (int i = 0; i < MaxRecentFiles; ++i) {
    const QString name = settings.value(QString::number(i)).toString();
    // Unused slots hold empty strings and are skipped, so the result has no gaps and may be
    // shorter than MaxRecentFiles.
    if (!name.isEmpty())
      names << name;
  }
  return names;
}

void TfVxFormLocalEditor::WriteLanguageFileNames(const QStringList& names)
{
  QSettings settings(Organization(), kSettingsApplication);
  // All 11 slots are written. With 3 names, slots 3 to 10 receive empty strings, which wipes older
  // entries; with 12 names the last one is dropped.
  for (int i = 0; i < MaxRecentFiles; ++i)
    settings.setValue(QString::number(i), names.value(i));
}

// --- Object tree ---

int TfVxFormLocalEditor::FilterIndex() const
{
  // The button's position is the filter number handed to FilterObject and FilterProperty: 0 for
  // localizable, 1 for localized, 2 for all.
  for (int i = 0; i < 3; ++i)
    if (FFilterButtons[i]->isChecked())
      return i;
  return 0;
}

// Copies the state of a line and of its descendants into their nodes, because the lines themselves
// are thrown away on a reload. AddTreeChildren reads it back.
void TfVxFormLocalEditor::SaveTreeNodeState(QTreeWidgetItem* line)
{
  if (auto* node = NodeOf<TvxRDLocalizerNode>(line)) {
    node->SetExpanded(line->isExpanded());
    node->SetSelected(line->isSelected());
    node->SetFocused(tvObjects->currentItem() == line);
  }
  for (int i = 0; i < line->childCount(); ++i)
    SaveTreeNodeState(line->child(i));
}

void TfVxFormLocalEditor::AddTreeChildren(QTreeWidgetItem* line, TvxRDLocalizerNode* node)
{
  const int filter = FilterIndex();
  const QString objMask = eMaskObj->text();
  const QString propMask = eMaskProp->text();
  for (int i = 0; i < node->Count(); ++i) {
    TvxRDLocalizerNode* child = node->Items(i);
    // A rejected child is skipped together with its whole subtree, since the recursion happens
    // only for children that get a line.
    if (!child->FilterObject(filter, objMask, propMask))
      continue;
    auto* childLine = new QTreeWidgetItem(line, {child->Name()});
    childLine->setData(0, TreeNodeRole, quintptr(child));
    AddTreeChildren(childLine, child);
  }
  // The line's state comes back from its node once its children are in place.
  const bool isComponent = node->NodeType() == TvxRDLocalizerNodeType::ntComponent;
  const bool isRoot = !node->Parent();
  const QStyle::StandardPixmap image =
      isRoot ? QStyle::SP_DesktopIcon : (isComponent ? QStyle::SP_DriveHDIcon : QStyle::SP_FileIcon);
  line->setIcon(0, style()->standardIcon(image));
  line->setData(0, Qt::UserRole + 2, isRoot ? 1 : (isComponent ? 2 : 0));
  if (line->childCount() > 0)
    line->setExpanded(node->Expanded());
  line->setSelected(node->Selected());
  // NoUpdate moves the current line without touching the selection, which has just been restored
  // line by line.
  if (node->Focused())
    tvObjects->setCurrentItem(line, 0, QItemSelectionModel::NoUpdate);
}

void TfVxFormLocalEditor::ReloadObjectsTree()
{
  // Clearing and refilling the tree changes the current item; without the flag, each change would
  // reload the property list in the middle of the rebuild.
  const TScopedFlag loading(FLoading);
  // The lines' state is read while every line's node is still alive.
  for (int i = 0; i < tvObjects->topLevelItemCount(); ++i)
    SaveTreeNodeState(tvObjects->topLevelItem(i));
  FFormNode->UpdateChildren();
  tvObjects->setUpdatesEnabled(false);
  tvObjects->clear();
  auto* root = new QTreeWidgetItem(tvObjects, {FFormNode->Name()});
  root->setData(0, TreeNodeRole, quintptr(FFormNode.get()));
  AddTreeChildren(root, FFormNode.get());
  tvObjects->setUpdatesEnabled(true);
  // Empties the property list, whose items still point at properties from before the update. No
  // item is left to select, so the value grid keeps its contents.
  ReloadPropsList(nullptr);
}

// Searches the visible lines level by level, using a queue. An object that the filter left out has
// no line, so the result is null even though its node may exist.
QTreeWidgetItem* TfVxFormLocalEditor::FindNode(const QObject* object) const
{
  QList<QTreeWidgetItem*> pending;
  for (int i = 0; i < tvObjects->topLevelItemCount(); ++i)
    pending << tvObjects->topLevelItem(i);
  while (!pending.isEmpty()) {
    QTreeWidgetItem* line = pending.takeFirst();
    if (auto* node = NodeOf<TvxRDLocalizerNode>(line); node && node->LocObject() == object)
      return line;
    for (int i = 0; i < line->childCount(); ++i)
      pending << line->child(i);
  }
  return nullptr;
}

// Goes by the current line, not the selection: with several lines selected, one of them still
// decides which properties are shown.
TvxRDLocalizerNode* TfVxFormLocalEditor::SelectedNode() const
{
  return NodeOf<TvxRDLocalizerNode>(tvObjects->currentItem());
}

// --- Property list and value grid ---

TvxRDLocalizerProperty* TfVxFormLocalEditor::SelectedProperty() const
{
  const QListWidgetItem* item = clProps->currentItem();
  return item ? reinterpret_cast<TvxRDLocalizerProperty*>(item->data(PropertyRole).value<quintptr>())
              : nullptr;
}

void TfVxFormLocalEditor::ReloadPropsList(TvxRDLocalizerNode* node)
{
  // The name is copied now because clear() deletes the items. It lets the same property stay
  // selected when the user moves to another object.
  const QListWidgetItem* current = clProps->currentItem();
  const bool hadSelection = current != nullptr;
  const QString remembered = hadSelection ? current->text() : QString();
  {
    const TScopedFlag loading(FLoading);
    clProps->clear();
    if (node) {
      const int filter = FilterIndex();
      const QString propMask = eMaskProp->text();
      for (int i = 0; i < node->PropsCount(); ++i) {
        TvxRDLocalizerProperty* prop = node->Props(i);
        if (!prop->FilterProperty(filter, propMask))
          continue;
        auto* item = new QListWidgetItem(prop->Name(), clProps);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The item is already in the list, so this emits itemChanged; the flag keeps
        // clPropsClickCheck from writing the value back to the property.
        item->setCheckState(prop->Localized() ? Qt::Checked : Qt::Unchecked);
        item->setData(PropertyRole, quintptr(prop));
      }
      // Sorting comes before the selection, so item(0) below is the first property by name and not
      // the first one added.
      clProps->sortItems();
    }
    QListWidgetItem* select = nullptr;
    if (hadSelection) {
      // With "Caption" selected before, "Caption" of the new object is picked. If there is none,
      // nothing is selected, and the next reload starts without a remembered name and takes the
      // first item.
      const QList<QListWidgetItem*> found = clProps->findItems(remembered, Qt::MatchExactly);
      select = found.value(0);
    } else {
      select = clProps->item(0);
    }
    clProps->setCurrentItem(select);
    // A selection that is gone leaves the grid as it was.
    if (!select)
      return;
  }
  // The selection was made with the handlers muted, so the grid has to be filled by a direct call.
  ReloadTanslations(SelectedProperty());
}

// Rebuilds the grid for one property, or with empty values for null. Row 0 holds the titles, row 1
// the form's current text, and language i sits in row 2 + i, so 3 languages give 5 rows.
// SaveTranslations relies on the same offset.
void TfVxFormLocalEditor::ReloadTanslations(TvxRDLocalizerProperty* property)
{
  const TScopedFlag loading(FLoading);
  TvxRDLanguageManager* manager = Manager();
  const int languages = manager ? manager->GetLanguagesCount() : 0;
  gValues->setRowCount(languages + 2);
  gValues->setItem(0, 0, Cell(QStringLiteral("Language"), false));
  gValues->setItem(0, 1, Cell(QStringLiteral("Value"), false));
  gValues->setItem(1, 0, Cell(QStringLiteral("Default"), false));
  gValues->setItem(1, 1, Cell(property ? property->CurrentValueText() : QString(), true));
  for (int i = 0; i < languages; ++i) {
    const TvxRDLanguageSourceBase* language = manager->GetLanguage(i);
    gValues->setItem(2 + i, 0, Cell(language->LanguageName(), false));
    gValues->setItem(2 + i, 1, Cell(property ? property->LanguageText(language) : QString(), true));
  }
}

// Writes the texts of all language rows for the property, not just the edited one. Rows are
// matched to languages by position, so the grid must have been filled for this property and the
// same language order. The row limit covers languages added since the last reload, which have no
// row yet.
void TfVxFormLocalEditor::SaveTranslations(TvxRDLocalizerProperty* property)
{
  TvxRDLanguageManager* manager = Manager();
  if (!property || !manager)
    return;
  for (int i = 0; i < manager->GetLanguagesCount() && 2 + i < gValues->rowCount(); ++i) {
    const QTableWidgetItem* cell = gValues->item(2 + i, 1);
    property->SaveTranslation(manager->GetLanguage(i), cell ? cell->text() : QString());
  }
}

// --- Handlers ---

void TfVxFormLocalEditor::tvObjectsChange()
{
  if (!FLoading)
    ReloadPropsList(SelectedNode());
}

void TfVxFormLocalEditor::clPropsClick()
{
  if (!FLoading)
    ReloadTanslations(SelectedProperty());
}

void TfVxFormLocalEditor::clPropsClickCheck(QListWidgetItem* item)
{
  if (FLoading || !item)
    return;
  // The property comes from the changed item itself, because a check box can be clicked on an item
  // that is not the current one.
  auto* prop = reinterpret_cast<TvxRDLocalizerProperty*>(item->data(PropertyRole).value<quintptr>());
  if (prop)
    prop->SetLocalized(item->checkState() == Qt::Checked);
}

void TfVxFormLocalEditor::rgFilterClick()
{
  {
    // This outer guard also covers setCurrentItem, so the property list is loaded once, after the
    // block, and not by tvObjectsChange as well.
    const TScopedFlag loading(FLoading);
    ReloadObjectsTree();
    // The former current line may have been filtered out. The root line is added without a filter
    // test, so it is there to fall back on.
    if (!tvObjects->currentItem())
      tvObjects->setCurrentItem(tvObjects->topLevelItem(0));
  }
  // The selected object's properties under the new filter; the grid follows the
  // selected property, or is emptied when none is left.
  ReloadPropsList(SelectedNode());
  // Needed even after ReloadPropsList, which returns before touching the grid when no property is
  // selected; a null property then blanks the values.
  ReloadTanslations(SelectedProperty());
}

void TfVxFormLocalEditor::gValuesSetEditText(int row, int)
{
  // Rows 0 and 1 belong to no language, so edits there are not passed on.
  if (!FLoading && row >= 2)
    SaveTranslations(SelectedProperty());
}

void TfVxFormLocalEditor::sbEditDefaultLanguageFileNameClick()
{
  const QString fileName =
      OnChooseFile ? OnChooseFile()
                   : QFileDialog::getSaveFileName(this, QString(), eDefaultLanguageFileName->currentText(),
                                                  QStringLiteral("Language files (*.lng);;All files (*.*)"));
  // Choosing a file only changes the text in the combo box; the file is read and written when
  // SaveAll runs.
  if (!fileName.isEmpty())
    eDefaultLanguageFileName->setCurrentText(fileName);
}

void TfVxFormLocalEditor::SaveAll()
{
  TvxRDLanguageManager* manager = Manager();
  if (!manager || !FLocalizer)
    return;
  const QString fileName = eDefaultLanguageFileName->currentText();
  // Declared outside the try block so that the temporary language can be removed after an
  // exception too.
  TvxRDLanguageSourceBase* added = nullptr;
  try {
    // Without a file name, the manager's own default language receives the texts; if it has none,
    // the loaded languages are just saved.
    TvxRDLanguageSourceBase* target = manager->DefaultLanguage();
    if (!fileName.isEmpty()) {
      QStringList names;
      for (int i = 0; i < eDefaultLanguageFileName->count(); ++i)
        if (eDefaultLanguageFileName->itemText(i) != fileName)
          names << eDefaultLanguageFileName->itemText(i);
      // The name moves to the front without a duplicate: choosing B from A, B, C gives B, A, C.
      // The list is stored before the file is loaded, so the name is remembered even if loading
      // fails.
      names.prepend(fileName);
      eDefaultLanguageFileName->clear();
      eDefaultLanguageFileName->addItems(names);
      eDefaultLanguageFileName->setCurrentText(fileName);
      WriteLanguageFileNames(names);
      added = manager->GetLanguage(manager->AddLanguageFromFile(QStringLiteral("default"), fileName));
      target = added;
    }
    if (target) {
      const QString section = FLocalizer->GetSectionName();
      // The section is emptied first so that no entries from an earlier save remain, and it is
      // removed altogether when writing returns false.
      target->ClearSection(section);
      if (!FFormNode->WriteDefaultLanguageValues(target))
        target->DeleteSection(section);
    }
    // The temporary default language is in the manager at this point, so this loop also writes its
    // file. Removing it earlier would lose the new texts.
    for (int i = 0; i < manager->GetLanguagesCount(); ++i)
      manager->GetLanguage(i)->SaveLanguage();
  } catch (const std::exception& error) {
    ShowError(ErrorText(error));
  }
  // Runs after success and failure alike, so the default file does not remain as a loaded
  // language. The index is looked up now rather than kept from the time of adding.
  if (added)
    manager->DeleteLanguage(manager->IndexOfLanguage(added));
}

} // namespace vx
