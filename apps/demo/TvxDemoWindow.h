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
class QTimer;

namespace vx {

class TObject;
class TSQLConnection;
class TVorlex;
class TvxBaseSyntaxProvider;
class TvxDemoQueryTask;
class TvxQtUiDispatcher;
class TvxRDdbExMetadataProvider;
class TvxResultsModel;

// Registers what the demo needs once per process: the library's dialects, the designer's
// dialogs and the Qt SQL metadata provider.
void InitializeDemo();

// The demo's main window: the designer in the middle, the query's SQL text below it at
// the left (kept in step with the model both ways, formatted with upper-case keywords)
// and the query's rows at the right, a dialect choice and a connection choice in the tool
// bar. Queries run in the background and can be cancelled.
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
  // Connects through a provider that holds its own connection (from the connection dialog).
  QString Connect(std::unique_ptr<TvxBaseMetadataProvider> provider);
  // The provider the designer and the queries use now.
  TvxBaseMetadataProvider* ActiveProvider() const;
  // Asks for the settings and connects; a failure shows in a message box.
  void ChooseConnection();
  TSQLConnection* Connection() const { return FConnection.get(); }

  // The registered dialects that can parse, by class name, as the dialect box lists them.
  static QStringList ParsingDialects();
  // Switches to a dialect of ParsingDialects and reloads the query's text with it.
  void SelectDialect(const QString& className);
  TvxBaseSyntaxProvider* SyntaxProvider() const { return FSyntaxProvider.get(); }

  // Loads the SQL pane's text into the model. On a syntax error the model stays as it
  // was, the error shows with its line and column, marked in the text, the cursor goes
  // to it and the designer says that it shows the last query that parsed.
  bool ApplySql();
  // The position of the last error of ApplySql; line 0 when it passed or had none.
  const TvxPos& SqlErrorPos() const { return FSqlErrorPos; }
  // The model's SQL as the pane shows it: clauses on lines of their own, keywords in
  // upper case.
  QString FormattedSql();

  // Starts running the model's SQL on a connection of its own in the background; the
  // rows fill the results grid when it ends (QueryFinished). False, with the reason
  // shown, when it cannot start (no connection, empty query, a run in progress).
  bool RunQuery();
  bool Running() const;
  // Asks the running query to stop; its end is reported as cancelled.
  void CancelQuery();

signals:
  // A run ended: completed (ok), failed or cancelled; the message label says which.
  void QueryFinished(bool ok);

public:
  TVorlex* Vorlex() const { return FVorlex; }
  QPlainTextEdit* SqlEdit() const { return FSqlEdit; }
  QPushButton* ApplyButton() const { return FApplyButton; }
  QLabel* SqlMessage() const { return FSqlMessage; }
  QTableView* ResultsView() const { return FResultsView; }
  TvxResultsModel* Results() const { return FResults; }
  QPushButton* RunButton() const { return FRunButton; }
  QPushButton* CancelButton() const { return FCancelButton; }
  // Shown over the designer while the text has an error the model does not reflect.
  QLabel* OutOfStepNote() const { return FOutOfStep; }
  QLabel* ResultsMessage() const { return FResultsMessage; }
  QComboBox* DialectBox() const { return FDialectBox; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildToolBar();
  void GivePictures();
  QWidget* BuildSqlPane();
  QWidget* BuildResultsPane();
  void SqlUpdated(TObject* sender);
  void ShowSql();
  void ShowSqlError(const QString& message, const TvxPos& pos);
  void ShowError(const QString& message);
  void DialectChosen(int index);
  void LoadMetadata();
  // Cancels a run and waits until it has reported and let go of its connection.
  void StopQuery();
  void MarkSqlError(const TvxPos& pos);
  void SetOutOfStep(bool value);

  TVorlex* FVorlex = nullptr;
  QPlainTextEdit* FSqlEdit = nullptr;
  QPushButton* FApplyButton = nullptr;
  QLabel* FSqlMessage = nullptr;
  QTableView* FResultsView = nullptr;
  TvxResultsModel* FResults = nullptr;
  QPushButton* FRunButton = nullptr;
  QPushButton* FCancelButton = nullptr;
  QTimer* FCancelRetry = nullptr;
  QLabel* FOutOfStep = nullptr;
  QLabel* FResultsMessage = nullptr;
  QComboBox* FDialectBox = nullptr;

  std::unique_ptr<TvxBaseSyntaxProvider> FSyntaxProvider;
  std::unique_ptr<TvxRDdbExMetadataProvider> FMetadataProvider;
  std::unique_ptr<TSQLConnection> FConnection;
  // A connection of another kind than Qt SQL: its provider, which owns the connection.
  std::unique_ptr<TvxBaseMetadataProvider> FOtherProvider;
  TvxConnectionSettings FSettings;
  TvxPos FSqlErrorPos;
  std::unique_ptr<TvxQtUiDispatcher> FDispatcher;
  std::shared_ptr<TvxDemoQueryTask> FRun;
  bool FRunStopped = true;
};

} // namespace vx
