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
  // Makes a dialect of ParsingDialects the dialect of the SQL text. When the new dialect
  // cannot express what the query holds, the user is asked first (a refusal keeps the
  // dialect). The text is read in the new dialect before the designer's model sees it:
  // when it does not read there, the model keeps its dialect and its query until the
  // text is one the new dialect reads (ApplySql). The metadata stays: it is the
  // connection's, whatever dialect the text is written in.
  void SelectDialect(const QString& className);
  // The dialect of the SQL text, as the dialect box shows it.
  TvxBaseSyntaxProvider* SyntaxProvider() const { return FSyntaxProvider.get(); }
  // A change of dialect waits for text that the new dialect reads.
  bool DialectPending() const { return FModelProvider != nullptr; }

  // Loads the SQL pane's text into the model. On a syntax error the model stays as it
  // was, the error shows with its line and column, marked in the text, the cursor goes
  // to it and the designer says that it shows the last query that parsed.
  bool ApplySql();
  // The pane holds text the user typed or that failed to apply: a designer edit then
  // asks before it replaces the text.
  bool SqlKept() const;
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
  // The results grid holds the rows of another query than the designer's.
  bool ResultsStale() const { return FResultsStale; }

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
  // Shown above the designer while the text has an error the model does not reflect.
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
  bool AskToSwitchDespiteLosses(const QString& title, const QStringList& losses);
  // The designer's engine takes the dialect of the text.
  void CommitDialect();
  // Chooses the first of the dialects a connection suggests and reads its metadata.
  void TakeServerDialect(const QStringList& suggested);
  void LoadMetadata();
  void ReplacePaneText(const QString& text);
  void AskToReplaceText();
  void MarkResults();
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
  // The provider the designer's engine keeps while a change of dialect waits for text
  // the new dialect reads; null when the engine holds FSyntaxProvider.
  std::unique_ptr<TvxBaseSyntaxProvider> FModelProvider;
  // The dialect of the connected server: its catalogue queries read the metadata.
  QString FServerDialect;
  // The metadata as the connection gave it (the container's XML), to be shown to each
  // dialect of the text in the names that dialect finds.
  QString FServerMetadata;
  bool FMetadataPending = false;
  // The model's text as the pane last showed it.
  QString FShownSql;
  // Text the user chose to keep over a designer edit: not asked about again.
  QString FKeptText;
  bool FApplying = false;
  bool FAskQueued = false;
  // The query the results grid shows the rows of, and what the message said of them.
  QString FResultsSql;
  QString FResultsText;
  bool FResultsStale = false;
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
