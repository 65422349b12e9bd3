/*
 * Shows the objects of a metadata container as a tree of databases, schemas, objects, fields and
 * relations, and lets the user filter, delete, load, save and edit them. All work is done on
 * FWorking, a copy with its own context; only OkClicked copies it back to the caller's container.
 * Tree nodes carry plain pointers into FWorking, so nodes and the FCurrentObject and FCurrentField
 * pointers have to go before the items they refer to. LoadMetadataTree rebuilds the tree from
 * FWorking, and UpdatePropsWindow fills the right-hand page from the current node, whose edits are
 * written straight back to the item.
 */
#include "designer/metadata/TfMetadataContainerEditor.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/gui/VxWidgetLocalization.h"
#include "core/lang/TvxRDLocalizerForm.h"
#include "core/lang/VxMessages.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "core/utils/VxFieldTypes.h"
#include "designer/VxGlyphs.h"
#include "designer/VxMessageBoxes.h"
#include "designer/metadata/TfvxRDMetadataContainerLoad.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataFilter.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataRelation.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

namespace vx {

const QString TfMetadataContainerEditor::XmlFilter = QStringLiteral("XML files (*.xml)");
const QString TfMetadataContainerEditor::AllFilesFilter = QStringLiteral("All files (*.*)");

namespace {

// Page indexes of FProps. BuildForm adds the pages in this same order, so a new page needs its
// place in both.
enum TPanel { pnEmpty, pnObject, pnField };

// Picks the picture number stored under ImageRole. Ranks 1, 2 and 3 give 1, 2 and 8; rank 0 and
// unknown ranks share picture 0.
int ObjectImage(const TvxMetadataObject* object)
{
  switch (object->KindRank()) {
  case 1:
    return 1;
  case 2:
    return 2;
  case 3:
    return 8;
  default:
    return 0;
  }
}

QString ObjectTypeText(const TvxMetadataObject* object)
{
  switch (object->KindRank()) {
  case 0:
    return LocalizedMessage(vxRDObjectTypeTable);
  case 1:
    return LocalizedMessage(vxRDObjectTypeView);
  case 2:
    return LocalizedMessage(vxRDObjectTypeProcedure);
  case 3:
    return LocalizedMessage(vxRDObjectTypeSynonym);
  default:
    return LocalizedMessage(vxRDObjectTypeUnknown);
  }
}

// The pointer a node carries, or null for a null node and for database and schema nodes, which are
// made without data. The result is untyped: KindOf must be checked before it is cast back.
const void* DataOf(const QTreeWidgetItem* node)
{
  return node ? reinterpret_cast<const void*>(
                    node->data(0, TfMetadataContainerEditor::DataRole).value<quintptr>())
              : nullptr;
}

// Unlike DataOf, this needs a node that is not null.
TfMetadataContainerEditor::TNodeKind KindOf(const QTreeWidgetItem* node)
{
  return TfMetadataContainerEditor::TNodeKind(node->data(0, TfMetadataContainerEditor::KindRole).toInt());
}

// A toolbar button that shows its picture; its text (localized like the hint) stays for
// screen readers.
QToolButton* ToolButton(QWidget* parent, const QString& name, const QIcon& icon, const QString& text,
                        const QString& hint)
{
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setIcon(icon);
  button->setIconSize(QSize(16, 16));
  button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  button->setAutoRaise(true);
  button->setText(text);
  button->setToolTip(hint);
  return button;
}

// The button is checked before it is returned, so a slot connected afterwards does not fire for
// this initial state.
QToolButton* Toggle(QWidget* parent, const QString& name, const QIcon& icon, const QString& text,
                    const QString& hint)
{
  QToolButton* button = ToolButton(parent, name, icon, text, hint);
  button->setCheckable(true);
  button->setChecked(true);
  return button;
}

} // namespace

// Builds the private copy first, then the widgets, then the tree, since each step reads what the
// one before it made. The localizer comes last because its property paths name widgets by their
// object names, which BuildForm sets.
TfMetadataContainerEditor::TfMetadataContainerEditor(QWidget* owner, bool withoutCancel,
                                                     TvxMetadataContainer* container)
    : QDialog(owner), FTarget(container)
{
  setObjectName(QStringLiteral("fMetadataContainerEditor"));
  setWindowTitle(QStringLiteral("Metadata Container Editor"));
  FFilter = std::make_unique<TvxMetadataFilter>();
  FContext = std::make_unique<TvxBaseSQLContext>();
  // A container without a context is allowed; the private context then keeps its defaults.
  if (TvxBaseSQLContext* source = container->SQLContext())
    FContext->Assign(source);
  FWorking = std::make_unique<TvxMetadataContainer>(FContext.get());
  FWorking->Assign(container);
  // The link goes both ways: the container was made on the context, and the context now points to
  // the container. The destructor undoes this half first.
  FContext->SetMetadataContainer(FWorking.get());
  BuildForm(withoutCancel);
  LoadMetadataTree();
  UpdateButtons();
  UpdatePropsWindow();
  auto* localizer = new TvxRDLocalizerForm(this);
  QStringList properties;
  for (const char* path : {"Caption", "lMetadataContainer.Caption", "lItemProperties.Caption",
                           "lNoProperties.Caption", "bDelete.Hint", "bLoad.Caption", "bLoad.Hint",
                           "bSaveXML.Caption", "bLoadXML.Caption", "bOk.Caption", "bCancel.Caption"})
    properties << QLatin1String(path);
  for (QToolButton* button : {bUser, bSystem, bTables, bViews, bProcedures, bSynonyms})
    properties << button->objectName() + QStringLiteral(".Caption")
               << button->objectName() + QStringLiteral(".Hint");
  localizer->SetProperties(properties);
  localizer->Loaded();
  resize(640, 460);
}

// Takes things apart in dependency order: the pointers and nodes that refer to items, then the
// context's link to the container, then the container, and last the context it was built on. The
// tree widget itself is still alive here, because Qt deletes child widgets later, in the base
// destructor.
TfMetadataContainerEditor::~TfMetadataContainerEditor()
{
  FCurrentObject = nullptr;
  FCurrentField = nullptr;
  tMetadata->clear();
  FContext->SetMetadataContainer(nullptr);
  FWorking.reset();
  FContext.reset();
}

// Creates all widgets and connections. Object names set here are part of the contract with the
// localizer paths in the constructor, so renaming a widget such as bLoad or lNoProperties means
// changing its path there too.
void TfMetadataContainerEditor::BuildForm(bool withoutCancel)
{
  auto* layout = new QVBoxLayout(this);
  auto* splitter = new QSplitter(Qt::Horizontal, this);
  layout->addWidget(splitter, 1);

  auto* left = new QWidget(splitter);
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  auto* heading = new QLabel(QStringLiteral("Metadata Container:"), left);
  heading->setObjectName(QStringLiteral("lMetadataContainer"));
  leftLayout->addWidget(heading);
  auto* tools = new QHBoxLayout;
  bUser = Toggle(left, QStringLiteral("bUser"), UserObjectsGlyph(), QStringLiteral("U"),
                 QStringLiteral("Show User Objects"));
  bSystem = Toggle(left, QStringLiteral("bSystem"), ObjectGlyph(TvxObjectGlyph::SystemTable),
                   QStringLiteral("S"), QStringLiteral("Show System Objects"));
  bTables = Toggle(left, QStringLiteral("bTables"), ObjectGlyph(TvxObjectGlyph::Table), QStringLiteral("T"),
                   QStringLiteral("Show Tables"));
  bViews = Toggle(left, QStringLiteral("bViews"), ObjectGlyph(TvxObjectGlyph::View), QStringLiteral("V"),
                  QStringLiteral("Show Views"));
  bProcedures = Toggle(left, QStringLiteral("bProcedures"), ObjectGlyph(TvxObjectGlyph::Procedure),
                       QStringLiteral("P"), QStringLiteral("Show Procedures"));
  bSynonyms = Toggle(left, QStringLiteral("bSynonyms"), ObjectGlyph(TvxObjectGlyph::Synonym),
                     QStringLiteral("S"), QStringLiteral("Show Synonyms"));
  for (QToolButton* button : {bUser, bSystem, bTables, bViews, bProcedures, bSynonyms}) {
    tools->addWidget(button);
    // Any filter change rebuilds the whole tree. The toggles are already checked at this point, so
    // LoadMetadataTree does not run before tMetadata and FProps exist.
    connect(button, &QToolButton::toggled, this, &TfMetadataContainerEditor::LoadMetadataTree);
  }
  tools->addSpacing(8);
  bDelete = ToolButton(left, QStringLiteral("bDelete"), DeleteGlyph(), QStringLiteral("X"),
                       QStringLiteral("Remove selected object/group"));
  tools->addWidget(bDelete);
  connect(bDelete, &QToolButton::clicked, this, &TfMetadataContainerEditor::DeleteSelectedMetadataItem);
  tools->addStretch(1);
  auto* load = new QPushButton(QStringLiteral("Load..."), left);
  load->setObjectName(QStringLiteral("bLoad"));
  load->setToolTip(QStringLiteral("Load Metadata Wizard..."));
  load->setAutoDefault(false);
  tools->addWidget(load);
  connect(load, &QPushButton::clicked, this, &TfMetadataContainerEditor::LoadWithWizard);
  leftLayout->addLayout(tools);
  tMetadata = new QTreeWidget(left);
  tMetadata->setObjectName(QStringLiteral("tMetadata"));
  tMetadata->setHeaderHidden(true);
  tMetadata->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Lets eventFilter see the Delete key before the tree does.
  tMetadata->installEventFilter(this);
  leftLayout->addWidget(tMetadata);
  // Covers selection changes made by the user. LoadMetadataTree and DeleteSelectedMetadataItem
  // block the tree's signals and make these two calls themselves at the end.
  connect(tMetadata, &QTreeWidget::currentItemChanged, this, [this] {
    UpdateButtons();
    UpdatePropsWindow();
  });

  auto* right = new QWidget(splitter);
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  auto* propertiesHeading = new QLabel(QStringLiteral("Metadata Item Properties:"), right);
  propertiesHeading->setObjectName(QStringLiteral("lItemProperties"));
  rightLayout->addWidget(propertiesHeading);
  FProps = new QStackedWidget(right);
  rightLayout->addWidget(FProps, 1);
  auto* empty = new QLabel(QStringLiteral("No properties for this node"), FProps);
  empty->setObjectName(QStringLiteral("lNoProperties"));
  empty->setAlignment(Qt::AlignCenter);
  // First page, index pnEmpty; the object and field pages must follow in that order.
  FProps->addWidget(empty);

  auto* objectPanel = new QWidget(FProps);
  objectPanel->setObjectName(QStringLiteral("pnlObject"));
  auto* objectForm = new QFormLayout(objectPanel);
  lObjectType = new QLabel(objectPanel);
  lObjectType->setObjectName(QStringLiteral("lObjectType"));
  objectForm->addRow(QStringLiteral("Object type:"), lObjectType);
  auto* nameBox = new QGroupBox(QStringLiteral("Object Name"), objectPanel);
  auto* nameForm = new QFormLayout(nameBox);
  edObjDatabase = new QLineEdit(nameBox);
  edObjSchema = new QLineEdit(nameBox);
  edObjName = new QLineEdit(nameBox);
  // The name parts identify the object and are for reading only, so they take the button colour as
  // background to look different from the editable fields below.
  for (QLineEdit* edit : {edObjDatabase, edObjSchema, edObjName}) {
    edit->setReadOnly(true);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    edit->setPalette(palette);
  }
  nameForm->addRow(QStringLiteral("Database:"), edObjDatabase);
  nameForm->addRow(QStringLiteral("Schema:"), edObjSchema);
  nameForm->addRow(QStringLiteral("Name:"), edObjName);
  objectForm->addRow(nameBox);
  cbVisible = new QCheckBox(QStringLiteral("Visible"), objectPanel);
  cbVisible->setObjectName(QStringLiteral("cbVisible"));
  cbSystem = new QCheckBox(QStringLiteral("System"), objectPanel);
  cbSystem->setObjectName(QStringLiteral("cbSystem"));
  objectForm->addRow(cbVisible);
  objectForm->addRow(cbSystem);
  edObjAltName = new QLineEdit(objectPanel);
  edObjAltName->setObjectName(QStringLiteral("edObjAltName"));
  edObjDescription = new QLineEdit(objectPanel);
  edObjDescription->setObjectName(QStringLiteral("edObjDescription"));
  mObjLongDescription = new QPlainTextEdit(objectPanel);
  mObjLongDescription->setObjectName(QStringLiteral("mObjLongDescription"));
  objectForm->addRow(QStringLiteral("Alternative Name:"), edObjAltName);
  objectForm->addRow(QStringLiteral("Description:"), edObjDescription);
  objectForm->addRow(QStringLiteral("Long Description:"), mObjLongDescription);
  // Each editable control of the page reports to the same slot, which writes all of them back.
  // UpdatePropsWindow sets these controls too, which is why the slot has to check FLoading.
  connect(cbVisible, &QCheckBox::toggled, this, &TfMetadataContainerEditor::ObjectPropsEdited);
  connect(cbSystem, &QCheckBox::toggled, this, &TfMetadataContainerEditor::ObjectPropsEdited);
  connect(edObjAltName, &QLineEdit::textChanged, this, &TfMetadataContainerEditor::ObjectPropsEdited);
  connect(edObjDescription, &QLineEdit::textChanged, this, &TfMetadataContainerEditor::ObjectPropsEdited);
  connect(mObjLongDescription, &QPlainTextEdit::textChanged, this,
          &TfMetadataContainerEditor::ObjectPropsEdited);
  FProps->addWidget(objectPanel);

  auto* fieldPanel = new QWidget(FProps);
  fieldPanel->setObjectName(QStringLiteral("pnlField"));
  auto* fieldForm = new QFormLayout(fieldPanel);
  edFieldName = new QLineEdit(fieldPanel);
  edFieldType = new QLineEdit(fieldPanel);
  for (QLineEdit* edit : {edFieldName, edFieldType})
    edit->setReadOnly(true);
  edFieldAltName = new QLineEdit(fieldPanel);
  edFieldAltName->setObjectName(QStringLiteral("edFieldAltName"));
  edFieldDescription = new QLineEdit(fieldPanel);
  edFieldDescription->setObjectName(QStringLiteral("edFieldDescription"));
  mFieldLongDescription = new QPlainTextEdit(fieldPanel);
  mFieldLongDescription->setObjectName(QStringLiteral("mFieldLongDescription"));
  fieldForm->addRow(QStringLiteral("Field Name:"), edFieldName);
  fieldForm->addRow(QStringLiteral("Field Type:"), edFieldType);
  fieldForm->addRow(QStringLiteral("Alternative Name:"), edFieldAltName);
  fieldForm->addRow(QStringLiteral("Description:"), edFieldDescription);
  fieldForm->addRow(QStringLiteral("Long Description:"), mFieldLongDescription);
  connect(edFieldAltName, &QLineEdit::textChanged, this, &TfMetadataContainerEditor::FieldPropsEdited);
  connect(edFieldDescription, &QLineEdit::textChanged, this, &TfMetadataContainerEditor::FieldPropsEdited);
  connect(mFieldLongDescription, &QPlainTextEdit::textChanged, this,
          &TfMetadataContainerEditor::FieldPropsEdited);
  FProps->addWidget(fieldPanel);
  splitter->setSizes({320, 320});

  auto* buttons = new QHBoxLayout;
  auto* save = new QPushButton(QStringLiteral("Save Metadata to XML file..."), this);
  save->setObjectName(QStringLiteral("bSaveXML"));
  auto* open = new QPushButton(QStringLiteral("Load Metadata from XML file..."), this);
  open->setObjectName(QStringLiteral("bLoadXML"));
  bOk = new QPushButton(QStringLiteral("OK"), this);
  bOk->setObjectName(QStringLiteral("bOk"));
  bCancel = new QPushButton(QStringLiteral("Cancel"), this);
  bCancel->setObjectName(QStringLiteral("bCancel"));
  // Push buttons in a dialog are auto-default in Qt, so Enter in one of the line edits would press
  // one of them. Turning this off keeps Enter from saving, loading or closing the dialog.
  for (QPushButton* button : {save, open, bOk, bCancel})
    button->setAutoDefault(false);
  buttons->addWidget(save);
  buttons->addWidget(open);
  buttons->addStretch(1);
  buttons->addWidget(bOk);
  buttons->addWidget(bCancel);
  layout->addLayout(buttons);
  connect(save, &QPushButton::clicked, this, &TfMetadataContainerEditor::SaveClicked);
  connect(open, &QPushButton::clicked, this, &TfMetadataContainerEditor::LoadClicked);
  connect(bOk, &QPushButton::clicked, this, &TfMetadataContainerEditor::OkClicked);
  connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
  bCancel->setVisible(!withoutCancel);
  // Hiding the button is not enough, since Esc and the window's close button still lead to reject,
  // which reads this flag.
  FWithoutCancel = withoutCancel;
}

void TfMetadataContainerEditor::reject()
{
  // Without Cancel, Esc and closing the window choose OK.
  if (FWithoutCancel)
    OkClicked();
  else
    QDialog::reject();
}

void TfMetadataContainerEditor::SetMetadataFilter(const TvxMetadataFilter* filter)
{
  // Copies the filter, so the caller's object need not outlive the call. Null leaves the present
  // filter as it is, and the second test avoids assigning the filter to itself.
  if (filter && filter != FFilter.get())
    FFilter->Assign(filter);
}

// ---- The tree ------------------------------------------------------------------------------

QTreeWidgetItem* TfMetadataContainerEditor::AddNode(QTreeWidgetItem* parent, const QString& text,
                                                    TNodeKind kind, const void* data, int image)
{
  // A null parent makes a top-level node. The new item is owned by its parent or by the tree.
  auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tMetadata);
  node->setText(0, text);
  node->setData(0, KindRole, int(kind));
  // The pointer is stored as an integer and loses its type, so kind and data must agree: nkObject
  // goes with a TvxMetadataObject and nkField with a TvxMetadataField, as UpdatePropsWindow and
  // RemoveNode cast them back on that basis.
  node->setData(0, DataRole, QVariant::fromValue(quintptr(data)));
  node->setData(0, ImageRole, image);
  return node;
}

QTreeWidgetItem* TfMetadataContainerEditor::FindNamedNode(QTreeWidgetItem* parent, const QString& text,
                                                          TNodeKind kind, int image)
{
  // Looks only among the direct children of parent, or the top-level nodes when it is null, and
  // compares the exact text. Kind and image matter only when no match is found and a node is made,
  // which is how objects of one schema come to share one node.
  const int count = parent ? parent->childCount() : tMetadata->topLevelItemCount();
  for (int i = 0; i < count; ++i) {
    QTreeWidgetItem* node = parent ? parent->child(i) : tMetadata->topLevelItem(i);
    if (node->text(0) == text)
      return node;
  }
  return AddNode(parent, text, kind, nullptr, image);
}

// Adds one object with its fields and relations, making the database and schema nodes above it on
// first use. Objects may come in any order, since FindNamedNode reuses nodes made for earlier
// ones.
void TfMetadataContainerEditor::LoadObject(TvxMetadataObject* object)
{
  // An object without a database part is put under a node with the localized text for the current
  // database, so every object has a top-level node.
  QString databaseText = object->Database() && object->Database()->GetCount() > 0
                             ? object->DatabaseStrNotQuoted()
                             : LocalizedMessage(vxRDMetadataTreeCurrentDatabase);
  // The link becomes part of the node's text: database Sales with link Remote gives
  // "Sales@Remote", a separate node from "Sales".
  if (object->DBLink() && object->DBLink()->GetCount() > 0)
    databaseText += u'@' + object->DBLink()->GetQualifiedNameWithoutQuotes();
  QTreeWidgetItem* database = FindNamedNode(nullptr, databaseText, nkDatabase, 5);
  QTreeWidgetItem* parent = database;
  QString schemaText = object->Schema() ? object->SchemaStrNotQuoted() : QString();
  // An object without a schema may still belong to one: where the dialect supports schemas, the
  // provider can name the schema meant by an empty one. Without a provider or such a name the text
  // stays empty, and the object hangs directly under its database.
  if (schemaText.isEmpty())
    if (TvxBaseSyntaxProvider* provider = FContext->SyntaxProvider();
        provider && provider->IsSupportSchemas())
      if (std::unique_ptr<TastTokenIdentifier> empty = provider->GetEmptySchemaName(FContext.get()))
        schemaText = empty->Token();
  QTreeWidgetItem* schema = nullptr;
  if (!schemaText.isEmpty())
    parent = schema = FindNamedNode(database, schemaText, nkSchema, 6);

  QTreeWidgetItem* node = AddNode(parent, object->NameStrNotQuoted(), nkObject, object, ObjectImage(object));
  // The fields node appears whenever there is a list, even an empty one, while the relations node
  // below needs at least one relation.
  if (TvxMetadataFieldsList* fields = object->Fields()) {
    QTreeWidgetItem* fieldsNode = AddNode(node, LocalizedMessage(vxRDFields), nkFields, fields, 4);
    for (int i = 0; i < fields->Count(); ++i)
      AddNode(fieldsNode, fields->Items(i)->NameStrNotQuoted(), nkField, fields->Items(i), 7);
    fieldsNode->setExpanded(true);
  }
  TvxMetadataRelationsList* relations = object->Relations();
  if (relations && relations->Count() > 0) {
    QTreeWidgetItem* relationsNode =
        AddNode(node, LocalizedMessage(vxRDRelations), nkRelations, relations, 4);
    for (int i = 0; i < relations->Count(); ++i)
      AddNode(relationsNode, relations->Items(i)->ChildTableStrNotQuoted(), nkRelation, relations->Items(i),
              7);
    relationsNode->setExpanded(true);
  }
  // Expanded only now that the nodes have children.
  database->setExpanded(true);
  if (schema)
    schema->setExpanded(true);
}

// Rebuilds the tree from FWorking under the current toggles and tries to keep the selection. It
// has to run after each bulk change of the container, because the nodes hold pointers to its
// items.
void TfMetadataContainerEditor::LoadMetadataTree()
{
  // Kept only for comparing addresses and never dereferenced, as the item may be gone after a
  // load. For database and schema nodes it is null, so their selection is not restored.
  const void* selected = DataOf(tMetadata->currentItem());
  // Clearing and refilling would otherwise run the currentItemChanged handler on a half-built
  // tree; the two update calls at the end stand in for it.
  const QSignalBlocker block(tMetadata);
  tMetadata->setUpdatesEnabled(false);
  tMetadata->clear();
  for (int i = 0; i < FWorking->Count(); ++i) {
    TvxMetadataObject* object = FWorking->Items(i);
    // Both tests must pass: a system view is shown only while bSystem and bViews are both checked.
    // An object whose rank is outside 0 to 3 leaves kind false and is not shown at all.
    const bool origin = object->System() ? bSystem->isChecked() : bUser->isChecked();
    bool kind = false;
    switch (object->KindRank()) {
    case 0:
      kind = bTables->isChecked();
      break;
    case 1:
      kind = bViews->isChecked();
      break;
    case 2:
      kind = bProcedures->isChecked();
      break;
    case 3:
      kind = bSynonyms->isChecked();
      break;
    default:
      break;
    }
    if (origin && kind)
      LoadObject(object);
  }
  // If the item was filtered out or removed, nothing matches and no node is made current here, so
  // the properties show the empty page.
  if (selected) {
    for (QTreeWidgetItemIterator it(tMetadata); *it; ++it)
      if (DataOf(*it) == selected) {
        tMetadata->setCurrentItem(*it);
        break;
      }
  }
  tMetadata->setUpdatesEnabled(true);
  UpdateButtons();
  UpdatePropsWindow();
}

// ---- Removing ------------------------------------------------------------------------------

void TfMetadataContainerEditor::RemoveNode(QTreeWidgetItem* node)
{
  // Fields, relations and their group nodes cannot be removed on their own; they go when their
  // object's node is deleted.
  const TNodeKind kind = KindOf(node);
  if (kind == nkField || kind == nkRelation || kind == nkFields || kind == nkRelations)
    return;
  if (kind == nkObject) {
    auto* object = static_cast<TvxMetadataObject*>(const_cast<void*>(DataOf(node)));
    // The edit slots write through these pointers, so they are dropped before the object leaves
    // the container.
    if (object == FCurrentObject)
      FCurrentObject = nullptr;
    FCurrentField = nullptr;
    // Deleting the node also deletes its field and relation nodes, so no node is left pointing
    // into the object when it is removed from the container.
    delete node;
    FWorking->Remove(object);
    return;
  }
  // Runs from the last child to the first because RemoveNode deletes children and shifts the
  // indexes behind them. Only objects shown in the tree are reached: those hidden by the toggles
  // stay in the container.
  for (int i = node->childCount() - 1; i >= 0; --i)
    RemoveNode(node->child(i));
  // A group that still holds nodes is kept.
  if (node->childCount() == 0)
    delete node;
}

// Serves both the toolbar button and the Delete key, so it checks the button's enabled state
// itself. The first top-level node stands for the whole container: it is cleared after a question,
// including objects the toggles hide. Any other node is removed without asking.
void TfMetadataContainerEditor::DeleteSelectedMetadataItem()
{
  QTreeWidgetItem* selected = tMetadata->currentItem();
  if (!selected || !bDelete->isEnabled())
    return;
  if (selected == tMetadata->topLevelItem(0)) {
    const QString question = LocalizedMessage(vxRDClearMetadataContainer);
    // OnConfirm, when set, answers in place of the message box.
    const bool yes = OnConfirm ? OnConfirm(question) : AskYesNo(this, windowTitle(), question);
    if (yes) {
      // Pointers and nodes go before Clear, since both refer to the container's items.
      FCurrentObject = nullptr;
      FCurrentField = nullptr;
      tMetadata->clear();
      FWorking->Clear();
      LoadMetadataTree();
    }
    return;
  }
  // Holds back the selection handler while nodes are being deleted; the updates at the end do its
  // work once.
  const QSignalBlocker block(tMetadata);
  QTreeWidgetItem* parent = selected->parent();
  const int index = parent ? parent->indexOfChild(selected) : tMetadata->indexOfTopLevelItem(selected);
  const int count = parent ? parent->childCount() : tMetadata->topLevelItemCount();
  const auto sibling = [&](int i) { return parent ? parent->child(i) : tMetadata->topLevelItem(i); };
  // The node to select next is the following sibling, else the previous one, else the parent. With
  // three siblings, removing index 2 finds 3 < 3 false and takes index 1; removing an only child
  // takes the parent. It has to be found now, as selected is gone after RemoveNode.
  QTreeWidgetItem* next = index + 1 < count ? sibling(index + 1) : index > 0 ? sibling(index - 1) : parent;
  // Read before the removal for the same reason. Only for an object does the code choose the next
  // selection; for other kinds it is left to the tree.
  const bool carriedObject = KindOf(selected) == nkObject;
  RemoveNode(selected);
  if (carriedObject)
    tMetadata->setCurrentItem(next);
  UpdateButtons();
  UpdatePropsWindow();
}

bool TfMetadataContainerEditor::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == tMetadata && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Delete with a modifier goes on to the tree as usual; the plain key is consumed even when
    // nothing could be removed.
    if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
      DeleteSelectedMetadataItem();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TfMetadataContainerEditor::UpdateButtons()
{
  bDelete->setEnabled(tMetadata->currentItem() && FWorking->MetadataLoaded());
}

// ---- Properties ----------------------------------------------------------------------------

void TfMetadataContainerEditor::UpdatePropsWindow()
{
  // Filling the controls raises the same signals as typing. FLoading, together with the cleared
  // pointers, stops the edit slots from writing half-filled values into an item, so the pointer is
  // set only after its controls are filled.
  FLoading = true;
  FCurrentObject = nullptr;
  FCurrentField = nullptr;
  QTreeWidgetItem* node = tMetadata->currentItem();
  // With no node the kind is just a placeholder; the tests below check node as well and fall
  // through to the empty page.
  const TNodeKind kind = node ? KindOf(node) : nkDatabase;
  if (node && kind == nkObject) {
    auto* object = static_cast<TvxMetadataObject*>(const_cast<void*>(DataOf(node)));
    lObjectType->setText(ObjectTypeText(object));
    edObjDatabase->setText(object->Database() ? object->DatabaseStrNotQuoted() : QString());
    edObjSchema->setText(object->Schema() ? object->SchemaStrNotQuoted() : QString());
    edObjName->setText(object->NameStrNotQuoted());
    cbVisible->setChecked(object->Visible());
    cbSystem->setChecked(object->System());
    edObjAltName->setText(object->AltName());
    edObjDescription->setText(object->ShortDescription());
    mObjLongDescription->setPlainText(object->LongDescription());
    FCurrentObject = object;
    FProps->setCurrentIndex(pnObject);
  } else if (node && kind == nkField) {
    auto* field = static_cast<TvxMetadataField*>(const_cast<void*>(DataOf(node)));
    edFieldName->setText(field->NameStrNotQuoted());
    edFieldType->setText(FieldTypeToString(field->FieldType()));
    edFieldAltName->setText(field->AltName());
    edFieldDescription->setText(field->ShortDescription());
    mFieldLongDescription->setPlainText(field->LongDescription());
    FCurrentField = field;
    FProps->setCurrentIndex(pnField);
  } else {
    FProps->setCurrentIndex(pnEmpty);
  }
  FLoading = false;
}

// Writes all five values whichever control changed, so the controls must already show the whole
// object. Nothing is kept back for a later step: the working copy changes at each keystroke, and
// Cancel simply drops that copy.
void TfMetadataContainerEditor::ObjectPropsEdited()
{
  if (FLoading || !FCurrentObject)
    return;
  FLoading = true;
  // The tree is not rebuilt here, so an object whose System flag changes stays visible until the
  // next LoadMetadataTree applies the toggles.
  FCurrentObject->SetSystem(cbSystem->isChecked());
  FCurrentObject->SetVisible(cbVisible->isChecked());
  FCurrentObject->SetAltName(edObjAltName->text());
  FCurrentObject->SetShortDescription(edObjDescription->text());
  FCurrentObject->SetLongDescription(mObjLongDescription->toPlainText());
  FLoading = false;
}

// The counterpart of ObjectPropsEdited for a field. Name and type are read-only and not written
// back.
void TfMetadataContainerEditor::FieldPropsEdited()
{
  if (FLoading || !FCurrentField)
    return;
  FLoading = true;
  FCurrentField->SetAltName(edFieldAltName->text());
  FCurrentField->SetShortDescription(edFieldDescription->text());
  FCurrentField->SetLongDescription(mFieldLongDescription->toPlainText());
  FLoading = false;
}

// ---- Buttons -------------------------------------------------------------------------------

void TfMetadataContainerEditor::LoadWithWizard()
{
  {
    // The wizard works directly on FWorking. The inner block destroys it before the tree is
    // rebuilt, and its result is not looked at, so the tree is refreshed after a cancel too.
    TfvxRDMetadataContainerLoad wizard(this, FWorking.get(), false);
    wizard.SetMetadataFilter(FFilter.get());
    wizard.exec();
  }
  LoadMetadataTree();
  UpdateButtons();
}

QString TfMetadataContainerEditor::SaveMetadataToFile(const QString& fileName, bool xmlFilterChosen)
{
  QString name = fileName;
  // Adds the extension only under the XML filter and ignores case: "meta" becomes "meta.xml",
  // "Meta.XML" stays, and "meta.txt" becomes "meta.txt.xml". Under the other filter the name is
  // used as typed. The name really written is returned.
  if (xmlFilterChosen && !name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
    name += QStringLiteral(".xml");
  FWorking->SaveToXMLFile(name);
  return name;
}

void TfMetadataContainerEditor::LoadMetadataFromFile(const QString& fileName)
{
  // Replaces the content rather than adding to it. Everything that points to the old items is
  // dropped before Clear. If the reader throws, the rebuild below is skipped and falls to the
  // caller, as LoadClicked does.
  FCurrentObject = nullptr;
  FCurrentField = nullptr;
  tMetadata->clear();
  FWorking->Clear();
  FWorking->LoadFromXMLFile(fileName);
  LoadMetadataTree();
}

void TfMetadataContainerEditor::SaveClicked()
{
  QFileDialog dialog(this);
  dialog.setObjectName(QStringLiteral("SaveDialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  ApplyLanguageLayoutDirection(&dialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters({XmlFilter, AllFilesFilter});
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return;
  try {
    // The chosen filter comes back as the same string that was given to setNameFilters, so it can
    // be compared with XmlFilter directly.
    SaveMetadataToFile(dialog.selectedFiles().first(), dialog.selectedNameFilter() == XmlFilter);
  } catch (const Exception& e) {
    ShowMessageBox(this, QMessageBox::Warning, windowTitle(), e.Message());
  }
}

void TfMetadataContainerEditor::LoadClicked()
{
  QFileDialog dialog(this);
  dialog.setObjectName(QStringLiteral("OpenDialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  ApplyLanguageLayoutDirection(&dialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters({XmlFilter, AllFilesFilter});
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return;
  try {
    LoadMetadataFromFile(dialog.selectedFiles().first());
  } catch (const Exception& e) {
    // A bad file leaves what the reader kept; the tree shows it.
    LoadMetadataTree();
    ShowMessageBox(this, QMessageBox::Warning, windowTitle(), e.Message());
  }
}

void TfMetadataContainerEditor::OkClicked()
{
  // The only place where the caller's container is changed; it must come before accept, which ends
  // exec.
  FTarget->Assign(FWorking.get());
  accept();
}

// ---- The unit functions --------------------------------------------------------------------

bool EditMetadataContainer(QWidget* owner, TvxMetadataContainer* container, bool okOnly,
                           const TvxMetadataFilter* filter)
{
  // With okOnly the result is true also when the window is closed or Esc is pressed, because
  // reject then takes the OK path.
  TfMetadataContainerEditor editor(owner, okOnly, container);
  editor.SetMetadataFilter(filter);
  return editor.exec() == QDialog::Accepted;
}

bool LoadMetadataContainer(QWidget* owner, TvxMetadataContainer* container, const TvxMetadataFilter* filter)
{
  // Loads straight into the caller's container, with no working copy between them.
  TfvxRDMetadataContainerLoad wizard(owner, container, false);
  wizard.SetMetadataFilter(filter);
  return wizard.exec() == QDialog::Accepted;
}

bool FetchMetadataToFile(QWidget* owner, QString& fileName)
{
  // Emptied first so that no old name survives; after the wizard it takes whatever name the wizard
  // holds, even on a cancel, so callers should go by the returned value.
  fileName.clear();
  // A context and a container of its own: the wizard asks for the dialect and the
  // connection, and what it loads goes only to the file.
  TvxBaseSQLContext context;
  // Declared after the context it uses and before the wizard that fills it, so that destruction
  // runs in the reverse, valid order.
  TvxMetadataContainer container(&context);
  TfvxRDMetadataContainerLoad wizard(owner, &container, true);
  const bool loaded = wizard.exec() == QDialog::Accepted;
  fileName = wizard.GetXMLFileName();
  return loaded;
}

} // namespace vx
