#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vx {

class TvxBaseSQLContext;
class TvxMetadataContainer;
class TvxMetadataField;
class TvxMetadataFilter;
class TvxMetadataObject;

// The "Metadata Container Editor": browses a container as a tree of databases,
// schemas, objects, fields and relations; edits the descriptive properties of objects
// and fields; removes objects; loads more with the load wizard and loads or saves
// metadata XML. Everything happens on a working copy that OK copies back.
class TfMetadataContainerEditor : public QDialog {
  Q_OBJECT
public:
  // What a tree node stands for; stored with the node.
  enum TNodeKind { nkDatabase, nkSchema, nkObject, nkFields, nkField, nkRelations, nkRelation };
  static constexpr int KindRole = Qt::UserRole;
  static constexpr int DataRole = Qt::UserRole + 1;
  static constexpr int ImageRole = Qt::UserRole + 2;

  // withoutCancel: only OK, which Esc also chooses.
  TfMetadataContainerEditor(QWidget* owner, bool withoutCancel, TvxMetadataContainer* container);
  ~TfMetadataContainerEditor() override;

  void SetMetadataFilter(const TvxMetadataFilter* filter);
  TvxMetadataContainer* WorkingContainer() const { return FWorking.get(); }
  QTreeWidget* Tree() const { return tMetadata; }

  // Rebuilds the tree from the working container, keeping the selected node's data.
  void LoadMetadataTree();
  void DeleteSelectedMetadataItem();
  // Saves the working container; with the XML filter chosen a name without the
  // ".xml" extension gets it. Returns the name written.
  QString SaveMetadataToFile(const QString& fileName, bool xmlFilterChosen);
  void LoadMetadataFromFile(const QString& fileName);

  // The yes/no question before clearing everything; a message box without a handler.
  std::function<bool(const QString& question)> OnConfirm;

  static const QString XmlFilter;
  static const QString AllFilesFilter;

  void reject() override;

protected:
  // The Delete key in the tree removes the selected node.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildForm(bool withoutCancel);
  void LoadObject(TvxMetadataObject* object);
  QTreeWidgetItem* FindNamedNode(QTreeWidgetItem* parent, const QString& text, TNodeKind kind, int image);
  QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const QString& text, TNodeKind kind, const void* data,
                           int image);
  void RemoveNode(QTreeWidgetItem* node);
  void UpdateButtons();
  void UpdatePropsWindow();
  void ObjectPropsEdited();
  void FieldPropsEdited();
  void LoadWithWizard();
  void SaveClicked();
  void LoadClicked();
  void OkClicked();

  QTreeWidget* tMetadata = nullptr;
  QToolButton* bUser = nullptr;
  QToolButton* bSystem = nullptr;
  QToolButton* bTables = nullptr;
  QToolButton* bViews = nullptr;
  QToolButton* bProcedures = nullptr;
  QToolButton* bSynonyms = nullptr;
  QToolButton* bDelete = nullptr;
  QPushButton* bOk = nullptr;
  QPushButton* bCancel = nullptr;
  QStackedWidget* FProps = nullptr;
  QLabel* lObjectType = nullptr;
  QLineEdit* edObjDatabase = nullptr;
  QLineEdit* edObjSchema = nullptr;
  QLineEdit* edObjName = nullptr;
  QCheckBox* cbVisible = nullptr;
  QCheckBox* cbSystem = nullptr;
  QLineEdit* edObjAltName = nullptr;
  QLineEdit* edObjDescription = nullptr;
  QPlainTextEdit* mObjLongDescription = nullptr;
  QLineEdit* edFieldName = nullptr;
  QLineEdit* edFieldType = nullptr;
  QLineEdit* edFieldAltName = nullptr;
  QLineEdit* edFieldDescription = nullptr;
  QPlainTextEdit* mFieldLongDescription = nullptr;

  TvxMetadataContainer* FTarget;
  std::unique_ptr<TvxBaseSQLContext> FContext;
  std::unique_ptr<TvxMetadataContainer> FWorking;
  TvxMetadataObject* FCurrentObject = nullptr;
  TvxMetadataField* FCurrentField = nullptr;
  std::unique_ptr<TvxMetadataFilter> FFilter;
  bool FLoading = false;
  bool FWithoutCancel = false;
};

// Opens the editor modally on container; true when it closed with OK (the container
// then holds the edited copy).
bool EditMetadataContainer(QWidget* owner, TvxMetadataContainer* container, bool okOnly,
                           const TvxMetadataFilter* filter);
// Opens the load wizard modally on container; true when loading ran.
bool LoadMetadataContainer(QWidget* owner, TvxMetadataContainer* container, const TvxMetadataFilter* filter);
// Runs the load wizard on a context and container of its own, saving what it loads to
// the XML file the user names there; fileName receives that name. True when loading ran.
bool FetchMetadataToFile(QWidget* owner, QString& fileName);

} // namespace vx
