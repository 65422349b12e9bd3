#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QRadioButton;
class QTableWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vx {

class TvxRDLanguageManager;
class TvxRDLocalizerForm;
class TvxRDLocalizerNode;
class TvxRDLocalizerProperty;

// The localizer editor: the edited form's objects as a tree, the properties of the
// selected one with their Localized check marks, their texts in every loaded language,
// and "save all", which writes the form's current texts into a default language file
// and saves every language. The recent default-language files are kept in the user's
// settings (organisation SettingsOrganization(), application "Localizer", values "0" to
// "10", "0" the most recent).
class TfVxFormLocalEditor : public QDialog {
  Q_OBJECT
public:
  static constexpr int MaxRecentFiles = 11;
  static constexpr int TreeNodeRole = Qt::UserRole;
  static constexpr int PropertyRole = Qt::UserRole + 1;

  explicit TfVxFormLocalEditor(TvxRDLocalizerForm* localizer, QWidget* parent = nullptr);
  ~TfVxFormLocalEditor() override;

  QObject* Form() const;
  TvxRDLocalizerForm* Localizer() const;
  TvxRDLocalizerNode* FormNode() const { return FFormNode.get(); }

  static QString SettingsOrganization();
  static void SetSettingsOrganization(const QString& organization);
  static QStringList ReadLanguageFileNames();
  static void WriteLanguageFileNames(const QStringList& names);

  void ReloadObjectsTree();
  void ReloadPropsList(TvxRDLocalizerNode* node);
  void ReloadTanslations(TvxRDLocalizerProperty* property);
  void SaveTranslations(TvxRDLocalizerProperty* property);
  QTreeWidgetItem* FindNode(const QObject* object) const;
  TvxRDLocalizerNode* SelectedNode() const;
  TvxRDLocalizerProperty* SelectedProperty() const;

  // Save all. Errors go to OnError.
  void SaveAll();

  // A Localized flag changed (the form is modified).
  std::function<void()> OnUpdated;
  // Shown in a message box unless set.
  std::function<void(const QString& message)> OnError;
  // Asks for the default-language file; a file dialog unless set. Empty: cancelled.
  std::function<QString()> OnChooseFile;

  QComboBox* DefaultLanguageFileName() const { return eDefaultLanguageFileName; }
  QToolButton* SaveAllButton() const { return sbSaveAll; }
  QToolButton* EditDefaultLanguageFileNameButton() const { return sbEditDefaultLanguageFileName; }
  QRadioButton* FilterButton(int index) const { return FFilterButtons[index]; }
  int FilterIndex() const;
  QLineEdit* MaskObj() const { return eMaskObj; }
  QLineEdit* MaskProp() const { return eMaskProp; }
  QTreeWidget* ObjectsTree() const { return tvObjects; }
  QListWidget* PropsList() const { return clProps; }
  QTableWidget* ValuesGrid() const { return gValues; }

private:
  void BuildForm();
  void AddTreeChildren(QTreeWidgetItem* line, TvxRDLocalizerNode* node);
  void SaveTreeNodeState(QTreeWidgetItem* line);
  TvxRDLanguageManager* Manager() const;
  void ShowError(const QString& message);

  void tvObjectsChange();
  void clPropsClick();
  void clPropsClickCheck(QListWidgetItem* item);
  void rgFilterClick();
  void gValuesSetEditText(int row, int column);
  void sbEditDefaultLanguageFileNameClick();

  QPointer<TvxRDLocalizerForm> FLocalizer;
  std::unique_ptr<TvxRDLocalizerNode> FFormNode;
  bool FLoading = false;

  QToolButton* sbSaveAll = nullptr;
  QComboBox* eDefaultLanguageFileName = nullptr;
  QToolButton* sbEditDefaultLanguageFileName = nullptr;
  QGroupBox* rgFilter = nullptr;
  QRadioButton* FFilterButtons[3] = {};
  QLineEdit* eMaskObj = nullptr;
  QLineEdit* eMaskProp = nullptr;
  QTreeWidget* tvObjects = nullptr;
  QListWidget* clProps = nullptr;
  QTableWidget* gValues = nullptr;
};

} // namespace vx
