#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace vx {

class TSQLQualifiedName;
class TSQLQualifiedNamesList;
class TvxBaseMetadataProvider;
class TvxBaseSQLContext;
class TvxMetadataContainer;
class TvxMetadataFilter;
class TvxMetadataFilterItem;

// The "Load Metadata Wizard": fills a metadata container from a live database. It
// asks for what the container's SQL context lacks (a dialect, a kind of connection),
// shows the chosen provider's connection frame, lets the user pick databases and
// filter rules, optionally names an XML file, then loads with a readable log. The
// work happens on a private context and a working container; what reaches the target
// is a clone of each loaded object. Closing reports OK only after a loading run,
// whatever the log says.
class TfvxRDMetadataContainerLoad : public QDialog {
  Q_OBJECT
public:
  TfvxRDMetadataContainerLoad(QWidget* owner, TvxMetadataContainer* target, bool saveToFile);
  ~TfvxRDMetadataContainerLoad() override;

  void SetMetadataFilter(const TvxMetadataFilter* filter);
  TvxMetadataFilter* MetadataFilter() const { return FFilter.get(); }
  QString GetXMLFileName() const;

  // What a check refused or a button reports; without a handler a message box shows it.
  std::function<void(const QString& message)> OnError;
  std::function<void(const QString& message)> OnMessage;

  // ---- Navigation, as the buttons do it ----
  void Next();
  void Back();
  // The page shown, by its object name ("tsWelcome", "tsSyntax", ...).
  QString CurrentPageName() const;
  QString LogText() const;

  QPushButton* BackButton() const { return FBack; }
  QPushButton* NextButton() const { return FNext; }
  QPushButton* LoadButton() const { return FLoad; }
  QPushButton* CloseButton() const { return FClose; }

private:
  using TProcedure = void (TfvxRDMetadataContainerLoad::*)();
  struct TPage {
    QWidget* Sheet;
    TProcedure Show;
    TProcedure Check;
    bool ShownOnce = false;
    bool Enabled = true;
    TProcedure Before;
  };

  void BuildPages();
  QWidget* AddSheet(const QString& name, const QString& header);
  int AddPage(QWidget* sheet, TProcedure show, TProcedure check, TProcedure before, bool enabled = true);
  TPage* PageOf(QWidget* sheet);
  void ActivatePage(int index);
  void UpdateButtonsForward();
  void ReportError(const QString& message);
  void ReportMessage(const QString& message);

  void ShowWelcome();
  void ShowSyntax();
  void CheckSyntaxSelected();
  void ShowMetadata();
  void CheckMetadataSelected();
  void ComboChanged();
  void BeforeMetadataOpts();
  void ShowMetadataOpts();
  void CheckShowMetadataOpts();
  void EnsureInternalConnection();
  void TestConnection();
  void LoadDatabasesList();
  void BeforeLoadOpts();
  void ShowLoadOpts();
  void CheckLoadOpts();
  void ShowFilter();
  void LoadUI();
  void FilterSelectionChanged();
  void FilterItemEdited();
  void AddFilterItem();
  void RemoveFilterItem();
  void ClearFilter();
  void UpdateFilterButtons();
  static QString FilterItemText(const TvxMetadataFilterItem& item);
  void ShowSaveToFile();
  void BrowseFile();
  void CheckSaveToFile();
  void ShowLoading();
  struct TPassResult {
    bool ObjectListRead = false;
  };
  TPassResult LoadPass(const TSQLQualifiedName* database);
  void Log(const QString& line);
  void Append(const QString& text);
  bool SyntaxSupportsDatabases() const;

  QStackedWidget* FStack;
  QPushButton* FBack;
  QPushButton* FNext;
  QPushButton* FLoad;
  QPushButton* FClose;
  QWidget* tsWelcome = nullptr;
  QWidget* tsSyntax = nullptr;
  QWidget* tsMetadata = nullptr;
  QWidget* tsMetadataOpts = nullptr;
  QWidget* tsLoadOpts = nullptr;
  QWidget* tsFilter = nullptr;
  QWidget* tsSaveToFile = nullptr;
  QWidget* tsLoading = nullptr;
  QCheckBox* cbClearBeforeLoading = nullptr;
  QComboBox* cbSyntax = nullptr;
  QComboBox* cbMetadata = nullptr;
  QWidget* pnlMetadataOpts = nullptr;
  QListWidget* lvDatabases = nullptr;
  QListWidget* lbFilter = nullptr;
  QPushButton* bFilterAdd = nullptr;
  QPushButton* bFilterRemove = nullptr;
  QPushButton* bFilterClear = nullptr;
  QGroupBox* gbFilterItem = nullptr;
  QRadioButton* rbInclude = nullptr;
  QRadioButton* rbExclude = nullptr;
  QLineEdit* edSchemaMask = nullptr;
  QLineEdit* edObjectMask = nullptr;
  QCheckBox* cbTables = nullptr;
  QCheckBox* cbViews = nullptr;
  QCheckBox* cbProcedures = nullptr;
  QCheckBox* cbSynonyms = nullptr;
  QCheckBox* cbDontLoadSystemObjects = nullptr;
  QLineEdit* edFileName = nullptr;
  QPlainTextEdit* mLog = nullptr;

  TvxMetadataContainer* FTarget;
  std::unique_ptr<TvxBaseSQLContext> FContext;
  std::unique_ptr<TvxMetadataContainer> FWorking;
  std::vector<TPage> FPages;
  int FCurrentPage = 0;
  TvxBaseMetadataProvider* FMetadataProvider = nullptr;
  QPointer<QWidget> FEditFrame;
  std::unique_ptr<TSQLQualifiedNamesList> FDatabases;
  const TSQLQualifiedName* FDefaultDatabase = nullptr;
  bool FSaveToFile;
  // The target still waits to be cleared before the first objects go in.
  bool FClearTarget = false;
  std::unique_ptr<TvxMetadataFilter> FFilter;
  // Set while the filter page shows a rule, so that filling it writes nothing back.
  bool FFillingFilter = false;
};

} // namespace vx
