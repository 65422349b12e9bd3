#pragma once

#include "apps/demo/TvxConnectionDialog.h"
#include "core/parse/EvxSQLError.h"

#include <QMainWindow>

#include <memory>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTableView;

namespace vx {

class TObject;
class TSQLConnection;
class TVorlex;
class TvxBaseSyntaxProvider;
class TvxCappedQueryModel;
class TvxRDdbExMetadataProvider;

// Registers what the demo needs once per process: the library's dialects, the designer's
// dialogs and the Qt SQL metadata provider.
void InitializeDemo();

// The demo's main window: the designer in the middle, the query's SQL text below it at
// the left (kept in step with the model both ways) and the query's rows at the right, a
// dialect choice and a connection choice in the tool bar.
class TvxDemoWindow : public QMainWindow {
  Q_OBJECT

public:
  explicit TvxDemoWindow(QWidget* parent = nullptr);
  ~TvxDemoWindow() override;

  // The three joined tables the demo starts with.
  static QString SampleSql();

  // Creates the sample database at databasePath when it is missing, connects to it,
  // loads its metadata, loads the sample query and runs it. An empty text on success,
  // else what failed (the window stays usable).
  QString Start(const QString& databasePath);

  // Opens a connection with these settings; on success it replaces the current one, the
  // metadata is loaded again and, when the driver's dialect can parse, it becomes the
  // dialect. On failure the current connection stays and the error is returned.
  QString Connect(const TvxConnectionSettings& settings);
  // Asks for the settings and connects; a failure shows in a message box.
  void ChooseConnection();
  TSQLConnection* Connection() const { return FConnection.get(); }

  // The registered dialects that can parse, by class name, as the dialect box lists them.
  static QStringList ParsingDialects();
  // Switches to a dialect of ParsingDialects and reloads the query's text with it.
  void SelectDialect(const QString& className);
  TvxBaseSyntaxProvider* SyntaxProvider() const { return FSyntaxProvider.get(); }

  // Loads the SQL pane's text into the model. On a syntax error the model stays as it
  // was, the error shows with its line and column and the cursor goes to it.
  bool ApplySql();
  // The position of the last error of ApplySql; line 0 when it passed or had none.
  const TvxPos& SqlErrorPos() const { return FSqlErrorPos; }

  // Runs the model's SQL on the connection into the results grid; false with the error
  // shown when it cannot.
  bool RunQuery();

  TVorlex* Vorlex() const { return FVorlex; }
  QPlainTextEdit* SqlEdit() const { return FSqlEdit; }
  QPushButton* ApplyButton() const { return FApplyButton; }
  QLabel* SqlMessage() const { return FSqlMessage; }
  QTableView* ResultsView() const { return FResultsView; }
  TvxCappedQueryModel* Results() const { return FResults; }
  QPushButton* RunButton() const { return FRunButton; }
  QLabel* ResultsMessage() const { return FResultsMessage; }
  QComboBox* DialectBox() const { return FDialectBox; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildToolBar();
  QWidget* BuildSqlPane();
  QWidget* BuildResultsPane();
  void SqlUpdated(TObject* sender);
  void ShowSql();
  void ShowSqlError(const QString& message, const TvxPos& pos);
  void ShowError(const QString& message);
  void DialectChosen(int index);
  void LoadMetadata();

  TVorlex* FVorlex = nullptr;
  QPlainTextEdit* FSqlEdit = nullptr;
  QPushButton* FApplyButton = nullptr;
  QLabel* FSqlMessage = nullptr;
  QTableView* FResultsView = nullptr;
  TvxCappedQueryModel* FResults = nullptr;
  QPushButton* FRunButton = nullptr;
  QLabel* FResultsMessage = nullptr;
  QComboBox* FDialectBox = nullptr;

  std::unique_ptr<TvxBaseSyntaxProvider> FSyntaxProvider;
  std::unique_ptr<TvxRDdbExMetadataProvider> FMetadataProvider;
  std::unique_ptr<TSQLConnection> FConnection;
  TvxConnectionSettings FSettings;
  TvxPos FSqlErrorPos;
};

} // namespace vx
