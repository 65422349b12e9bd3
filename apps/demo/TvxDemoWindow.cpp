/*
 * Joins a visual query designer, an SQL text pane and a results grid, any of which can be a step
 * behind the others. Pane text reaches the designer's engine through ApplySql, and designer edits
 * come back through SqlUpdated; FApplying keeps the first from setting off the second. A new
 * dialect waits in FSyntaxProvider, with the engine's old one in FModelProvider, until
 * CommitDialect hands it over. Both Connect overloads stop the current run before they swap
 * providers, because the run's task is tied to its provider. InitializeDemo has to run before a
 * window is built, since the dialect box is filled from the registered dialects.
 */
#include "apps/demo/TvxDemoWindow.h"

#include "apps/demo/TvxDemoQueryTask.h"
#include "apps/demo/TvxDemoTexts.h"
#include "apps/demo/TvxDialectCheck.h"
#include "apps/demo/TvxResultsModel.h"
#include "apps/demo/TvxSampleDatabase.h"
#include "apps/roundtrip/VxRoundTrip.h"
#include "connectivity/dbexpress/TSQLConnection.h"
#include "connectivity/dbexpress/gui/TfrVxRDdbExConnectionEdit.h"
#ifdef VX_DEMO_IBX
#include "connectivity/ibx/TvxRDIBExMetadataProvider.h"
#include "connectivity/ibx/gui/TfrVxRDIBExConnectionEdit.h"
#endif
#ifdef VX_DEMO_ADO
#include "connectivity/ado/TvxADOMetadataProvider.h"
#include "connectivity/ado/gui/TfrVxRDADOConnectionEdit.h"
#endif
#include "connectivity/dbexpress/TvxRDdbExMetadataProvider.h"
#include "core/base/TvxUiDispatcher.h"
#include "core/base/VxException.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/gui/VxWidgetLocalization.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "core/providers/TvxSyntaxProvidersList.h"
#include "metadata/TvxMetadataContainer.h"
#include "designer/dialogs/TvxPropertiesFormRegistry.h"
#include "designer/frame/TVorlex.h"
#include "designer/TvxImageList.h"
#include "designer/VxGlyphs.h"
#include "designer/frame/TvxTreeOptions.h"
#include "model/options/TvxAddObjectFormOptions.h"
#include "model/TvxSubDader.h"
#include "model/VxInitialize.h"
#include "model/engine/DaderEngine.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QTextBlock>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <thread>

namespace vx {

namespace {

// A message on one line with its spaces collapsed, for the status and message labels.
QString OneLineMessage(const QString& text)
{
  return OneLine(text).simplified();
}

// The message of whatever a call into the libraries raised.
QString MessageOf(std::exception_ptr error)
{
  // The rethrow sorts the error by type. The handlers are tried in order, so the library's own
  // message is taken before the generic what(). The pointer must hold an exception: rethrowing a
  // null one is undefined.
  try {
    std::rethrow_exception(error);
  } catch (const Exception& e) {
    return OneLineMessage(e.Message());
  } catch (const std::exception& e) {
    return QString::fromLocal8Bit(e.what());
  } catch (...) {
    return QStringLiteral("unknown error");
  }
}

// The connection comes back unopened, so the caller can catch a failure to open and still describe
// the connection in its message.
std::unique_ptr<TSQLConnection> NewConnection(const TvxConnectionSettings& settings)
{
  auto connection = std::make_unique<TSQLConnection>();
  connection->SetDriverName(settings.Driver);
  connection->SetParam(QStringLiteral("Database"), settings.Database);
  // SQLite opens a file, so the database path is all it needs. For the other drivers a port of 0
  // or less is left unset.
  if (settings.Driver != QLatin1String("QSQLITE")) {
    connection->SetParam(QStringLiteral("HostName"), settings.Host);
    if (settings.Port > 0)
      connection->SetParam(QStringLiteral("Port"), QString::number(settings.Port));
    connection->SetParam(QStringLiteral("User_Name"), settings.User);
    connection->SetParam(QStringLiteral("Password"), settings.Password);
  }
  return connection;
}

} // namespace

// The IBX and ADO kinds are there only when their macros are defined, so the kinds of connection
// on offer are fixed at build time.
void InitializeDemo()
{
  initialize();
  RegisterDesignerForms();
  // Each data-access library: its metadata provider, and its frame for the connection dialog.
  RegisterDbExMetadataProvider();
  RegisterDbExConnectionEditFrame();
#ifdef VX_DEMO_IBX
  RegisterIBExMetadataProvider();
  RegisterIBExConnectionEditFrame();
#endif
#ifdef VX_DEMO_ADO
  RegisterADOMetadataProvider();
  RegisterADOConnectionEditFrame();
#endif
}

QString TvxDemoWindow::SampleSql()
{
  return QStringLiteral("Select Customers.Name, Customers.City, Orders.OrderDate, OrderItems.Quantity, "
                        "OrderItems.UnitPrice From Customers Inner Join Orders On Orders.CustomerID = "
                        "Customers.ID Inner Join OrderItems On OrderItems.OrderID = Orders.ID");
}

// Builds a throwaway provider for each registered class and keeps the names in the order of the
// list, which becomes the order of the dialect box.
QStringList TvxDemoWindow::ParsingDialects()
{
  QStringList result;
  TvxSyntaxProvidersList& list = SyntaxProvidersList();
  for (int i = 0; i < list.GetCount(); ++i) {
    std::unique_ptr<TvxBaseSyntaxProvider> provider(TvxSyntaxProvidersList::CreateProvider(list.GetItems(i)));
    // A dialect registered for the server probe alone raises when asked for its tokens.
    try {
      // Called only to see whether it raises; the token ids themselves are dropped. The name is
      // added only when this call has returned.
      provider->GetStringTokenIds();
      result << TvxBaseSyntaxProvider::ClassNameOf(list.GetItems(i));
    } catch (const std::exception&) {
    }
  }
  return result;
}

// The designer shows no pictures of its own: the demo gives it the library's drawn ones for
// the trees, the add-object form and the windows' captions.
void TvxDemoWindow::GivePictures()
{
  using G = TvxObjectGlyph;
  // The image indexes below are the enum's own values, so they hold only while ObjectGlyphs
  // returns its icons in the enum's order.
  const QList<QIcon> glyphs = ObjectGlyphs();
  TvxTreeOptions* structure = FVorlex->TreeOptions();
  structure->BeginUpdate();
  structure->SetImageList(glyphs);
  structure->SetQueriesImageIndex(int(G::Query));
  structure->SetFieldsImageIndex(int(G::Fields));
  structure->SetFieldImageIndex(int(G::Field));
  structure->SetFromImageIndex(int(G::From));
  structure->SetFromObjImageIndex(int(G::Table));
  structure->EndUpdate();
  TvxMetadataTreeOptions* tree = FVorlex->TreeOptionsMetadata();
  tree->BeginUpdate();
  tree->SetImageList(glyphs);
  tree->SetDatabaseImageIndex(int(G::Database));
  tree->SetSchemaImageIndex(int(G::Schema));
  tree->SetTablesNodeImageIndex(int(G::Folder));
  tree->SetViewsNodeImageIndex(int(G::Folder));
  tree->SetProceduresNodeImageIndex(int(G::Folder));
  tree->SetSynonymsNodeImageIndex(int(G::Folder));
  tree->SetUserTablesImageIndex(int(G::Table));
  tree->SetSystemTablesImageIndex(int(G::SystemTable));
  tree->SetUserViewsImageIndex(int(G::View));
  tree->SetSystemViewsImageIndex(int(G::View));
  tree->SetUserProceduresImageIndex(int(G::Procedure));
  tree->SetSystemProceduresImageIndex(int(G::Procedure));
  tree->SetUserSynonymsImageIndex(int(G::Synonym));
  tree->SetSystemSynonymsImageIndex(int(G::Synonym));
  tree->EndUpdate();
  TvxAddObjectFormOptions* form = FVorlex->Engine()->AddObjectFormOptions();
  form->BeginUpdate();
  form->SetImageListSmall(new TvxImageList(glyphs, this));
  form->SetImageIndexTables(int(G::Table));
  form->SetImageIndexViews(int(G::View));
  form->SetImageIndexProcs(int(G::Procedure));
  form->SetImageIndexSynonyms(int(G::Synonym));
  form->SetImageIndexQueries(int(G::Query));
  form->EndUpdate();
}

TvxDemoWindow::TvxDemoWindow(QWidget* parent)
    : QMainWindow(parent), FMetadataProvider(std::make_unique<TvxRDdbExMetadataProvider>()),
      FDispatcher(std::make_unique<TvxQtUiDispatcher>())
{
  // The demo's own texts follow the language it was started with, and so does the
  // direction of its layout.
  ApplyLanguageLayoutDirection(this);
  setWindowTitle(DemoText("Vorlex demo"));
  auto* vertical = new QSplitter(Qt::Vertical, this);
  // The note stands above the designer, never over its tabs and trees.
  auto* designerArea = new QWidget(vertical);
  auto* designerLayout = new QVBoxLayout(designerArea);
  designerLayout->setContentsMargins(0, 0, 0, 0);
  designerLayout->setSpacing(0);
  FOutOfStep = new QLabel(
      DemoText("The SQL text has an error: the diagram shows the last query that parsed."), designerArea);
  FOutOfStep->setAutoFillBackground(true);
  FOutOfStep->setWordWrap(true);
  FOutOfStep->setStyleSheet(QStringLiteral("QLabel { background: #fff3cd; color: #664d03; padding: 3px; }"));
  FOutOfStep->hide();
  FVorlex = new TVorlex(designerArea);
  designerLayout->addWidget(FOutOfStep);
  designerLayout->addWidget(FVorlex, 1);
  // Room for the sample query's column labels in the structure tree.
  FVorlex->TreeOptions()->SetTreeWidth(210);
  GivePictures();
  // Errors the designer catches itself end up in the status bar, on one line, instead of leaving
  // through the event loop.
  FVorlex->OnError = [this](std::exception_ptr error) { ShowError(MessageOf(error)); };
  auto* lower = new QSplitter(Qt::Horizontal, vertical);
  lower->addWidget(BuildSqlPane());
  lower->addWidget(BuildResultsPane());
  // A splitter treats the sizes as relative weights, so two equal numbers share the width evenly
  // as far as the panes' minimum widths allow.
  lower->setSizes({1, 1});
  vertical->addWidget(designerArea);
  vertical->addWidget(lower);
  vertical->setStretchFactor(0, 3);
  vertical->setStretchFactor(1, 1);
  vertical->setSizes({560, 200});
  setCentralWidget(vertical);
  BuildToolBar();
  statusBar()->showMessage(DemoText("Not connected"));

  DaderEngine& engine = *FVorlex->Engine();
  // Text that is no SELECT is an error here, not a sleeping query that Run would execute.
  engine.SetAllowSleepMode(false);
  // The engine gets a plain pointer to an object the window owns, as it does for the dialect in
  // SelectDialect; the destructor has to take both back.
  engine.SetMetadataProvider(FMetadataProvider.get());
  engine.OnSQLUpdatedEvent.AddHandler<&TvxDemoWindow::SqlUpdated>(this);
  const int sqlite = FDialectBox->findData(QStringLiteral("TvxSQLiteSyntaxProvider"));
  FDialectBox->setCurrentIndex(sqlite >= 0 ? sqlite : 0);
}

TvxDemoWindow::~TvxDemoWindow()
{
  // A run holds a copy of the provider's connection, which the provider frees.
  StopQuery();
  // The designer outlives these members (it is a child widget): it lets go of them first.
  {
    DaderEngine& engine = *FVorlex->Engine();
    engine.OnSQLUpdatedEvent.RemoveHandler<&TvxDemoWindow::SqlUpdated>(this);
    engine.SetMetadataProvider(nullptr);
    engine.SetSyntaxProvider(nullptr);
  }
  FModelProvider.reset();
  // Members are destroyed in reverse order of declaration, so FConnection goes before
  // FMetadataProvider. The provider drops its pointer here so that it doesn't outlive the
  // connection it points to.
  FMetadataProvider->SetConnection(nullptr);
}

void TvxDemoWindow::BuildToolBar()
{
  QToolBar* bar = addToolBar(DemoText("Query"));
  bar->setMovable(false);
  auto* label = new QLabel(DemoText("Dialect:"), bar);
  label->setContentsMargins(4, 0, 4, 0);
  bar->addWidget(label);
  FDialectBox = new QComboBox(bar);
  // The user sees the display name, while the class name is the item's data. Lookups elsewhere go
  // by findData on the class name, so the shown text can change freely.
  for (const QString& name : ParsingDialects())
    FDialectBox->addItem(DialectDisplayName(name), name);
  bar->addWidget(FDialectBox);
  // Connected after the box is filled: the first item added to an empty combo box becomes current,
  // and that would call DialectChosen before the constructor has set up the engine.
  connect(FDialectBox, &QComboBox::currentIndexChanged, this, &TvxDemoWindow::DialectChosen);
  bar->addSeparator();
  bar->addAction(DemoText("Connect..."), this, &TvxDemoWindow::ChooseConnection);
}

QWidget* TvxDemoWindow::BuildSqlPane()
{
  auto* pane = new QWidget(this);
  auto* layout = new QVBoxLayout(pane);
  layout->setContentsMargins(4, 4, 4, 4);
  FSqlEdit = new QPlainTextEdit(pane);
  FSqlEdit->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 9));
  FSqlEdit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  FSqlEdit->installEventFilter(this);
  // SQL reads left to right in every language.
  FSqlEdit->setLayoutDirection(Qt::LeftToRight);
  auto* row = new QHBoxLayout;
  FApplyButton = new QPushButton(DemoText("Apply SQL"), pane);
  FApplyButton->setToolTip(DemoText("Load the text into the designer (Ctrl+Return)"));
  connect(FApplyButton, &QPushButton::clicked, this, &TvxDemoWindow::ApplySql);
  FSqlMessage = new QLabel(pane);
  FSqlMessage->setWordWrap(true);
  FSqlMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
  row->addWidget(FApplyButton);
  row->addWidget(FSqlMessage, 1);
  layout->addWidget(FSqlEdit, 1);
  layout->addLayout(row);
  return pane;
}

QWidget* TvxDemoWindow::BuildResultsPane()
{
  auto* pane = new QWidget(this);
  auto* layout = new QVBoxLayout(pane);
  layout->setContentsMargins(4, 4, 4, 4);
  FResults = new TvxResultsModel(this);
  FResultsView = new QTableView(pane);
  FResultsView->setModel(FResults);
  FResultsView->verticalHeader()->setDefaultSectionSize(FResultsView->fontMetrics().height() + 4);
  auto* row = new QHBoxLayout;
  FRunButton = new QPushButton(DemoText("Run"), pane);
  FRunButton->setToolTip(DemoText("Run the designer's query on the connected database (F5)"));
  connect(FRunButton, &QPushButton::clicked, this, &TvxDemoWindow::RunQuery);
  // The shortcut works even while the Run button is disabled, so RunQuery has to check for itself
  // that no run is in progress.
  auto* run = new QShortcut(QKeySequence(Qt::Key_F5), this);
  connect(run, &QShortcut::activated, this, &TvxDemoWindow::RunQuery);
  FCancelButton = new QPushButton(DemoText("Cancel"), pane);
  FCancelButton->setToolTip(DemoText("Stop the running query"));
  FCancelButton->setEnabled(false);
  connect(FCancelButton, &QPushButton::clicked, this, &TvxDemoWindow::CancelQuery);
  FCancelRetry = new QTimer(this);
  // CancelQuery starts the timer and the run's OnStopped ends it. Between the two the cancel is
  // repeated every 100 ms, and the check for a running query makes a late tick harmless.
  FCancelRetry->setInterval(100);
  connect(FCancelRetry, &QTimer::timeout, this, [this] {
    if (Running())
      FRun->CancelAsync();
  });
  FResultsMessage = new QLabel(pane);
  FResultsMessage->setWordWrap(true);
  FResultsMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
  row->addWidget(FRunButton);
  row->addWidget(FCancelButton);
  row->addWidget(FResultsMessage, 1);
  layout->addWidget(FResultsView, 1);
  layout->addLayout(row);
  return pane;
}

bool TvxDemoWindow::eventFilter(QObject* watched, QEvent* event)
{
  // The filter sees the key before the editor does, and returning true keeps it from the editor.
  // Key_Enter is the keypad's key, which carries a keypad modifier as well, so Ctrl is tested as a
  // bit and not by comparing the whole modifier set.
  if (watched == FSqlEdit && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        (key->modifiers() & Qt::ControlModifier)) {
      ApplySql();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

QString TvxDemoWindow::Start(const QString& databasePath)
{
  if (const QString error = TvxSampleDatabase::Ensure(databasePath); !error.isEmpty()) {
    ShowError(error);
    return error;
  }
  TvxConnectionSettings settings;
  settings.Driver = QStringLiteral("QSQLITE");
  settings.Database = databasePath;
  // Connect has already shown its error, so it is only passed on here.
  if (const QString error = Connect(settings); !error.isEmpty())
    return error;
  try {
    // Goes straight to the engine with FApplying false, so the pane gets the text through
    // SqlUpdated, as long as the user has typed nothing there.
    FVorlex->SetSql(SampleSql());
  } catch (...) {
    const QString error = MessageOf(std::current_exception());
    ShowError(error);
    return error;
  }
  RunQuery();
  return {};
}

QString TvxDemoWindow::Connect(const TvxConnectionSettings& settings)
{
  std::unique_ptr<TSQLConnection> connection = NewConnection(settings);
  try {
    // Opened while it is still a local: a failure returns with the current connection, its run and
    // its rows untouched.
    connection->Open();
  } catch (...) {
    // The password never reaches the message: the connection's description leaves it out.
    const QString error = DemoText("Cannot connect to %1: %2")
                              .arg(connection->Description(), MessageOf(std::current_exception()));
    ShowError(error);
    return error;
  }
  // The order matters from here on. The old run must let go of its provider first; then the engine
  // moves to FMetadataProvider before FOtherProvider, which it may be using, is freed.
  StopQuery();
  FResults->Clear();
  FVorlex->Engine()->SetMetadataProvider(FMetadataProvider.get());
  FOtherProvider.reset();
  FMetadataProvider->SetConnection(connection.get());
  // The local now holds the old connection. It is freed only after the provider has been pointed
  // at the new one.
  std::swap(FConnection, connection);
  connection.reset();
  FSettings = settings;
  // The settings are kept to fill the next connection dialog, without the password.
  FSettings.Password.clear();
  statusBar()->showMessage(DemoText("Connected: %1").arg(FConnection->Description()));
  TakeServerDialect(FConnection->SuggestedSyntaxProviders());
  return {};
}

QString TvxDemoWindow::Connect(std::unique_ptr<TvxBaseMetadataProvider> provider)
{
  try {
    provider->Connect();
  } catch (...) {
    // Provider errors name no password: the connections' texts leave it out.
    const QString error = DemoText("Cannot connect: %1").arg(MessageOf(std::current_exception()));
    ShowError(error);
    return error;
  }
  StopQuery();
  FResults->Clear();
  // The engine takes the new provider before the next line frees the previous one by assigning
  // over it. In the same way FMetadataProvider drops its connection before FConnection is freed.
  // FSettings stays as it was, so the dialog still opens with the last Qt SQL settings.
  FVorlex->Engine()->SetMetadataProvider(provider.get());
  FOtherProvider = std::move(provider);
  FMetadataProvider->SetConnection(nullptr);
  FConnection.reset();
  statusBar()->showMessage(DemoText("Connected: %1").arg(FOtherProvider->GetConnectionDescription()));
  TakeServerDialect(FOtherProvider->GetConnection()->SuggestedSyntaxProviders());
  return {};
}

// The two Connect methods leave at most one of FOtherProvider and FConnection set.
// FMetadataProvider exists even when nothing is connected, so it counts only while FConnection is
// set; callers must expect null.
TvxBaseMetadataProvider* TvxDemoWindow::ActiveProvider() const
{
  if (FOtherProvider)
    return FOtherProvider.get();
  return FConnection ? FMetadataProvider.get() : nullptr;
}

void TvxDemoWindow::ChooseConnection()
{
  TvxConnectionDialog dialog(FSettings, this);
  if (dialog.exec() != QDialog::Accepted)
    return;
  std::unique_ptr<TvxBaseMetadataProvider> provider = dialog.TakeProvider();
  // A null provider means that the dialog describes the connection by its settings alone, and the
  // window opens it itself.
  const QString error = provider ? Connect(std::move(provider)) : Connect(dialog.Settings());
  if (!error.isEmpty())
    QMessageBox::warning(this, windowTitle(), error);
}

void TvxDemoWindow::TakeServerDialect(const QStringList& suggested)
{
  // The first dialect the driver suggests that can parse (the box lists only those).
  int dialect = -1;
  // The suggestions are tried in order of preference. If the box lacks the first and has the
  // second at index 3, dialect becomes -1, then 3, and the loop stops; when none is listed it ends
  // at -1.
  for (const QString& name : suggested)
    if ((dialect = FDialectBox->findData(name)) >= 0)
      break;
  if (dialect >= 0 && dialect != FDialectBox->currentIndex())
    FDialectBox->setCurrentIndex(dialect);
  // Taken from the suggestion and not from the box, because the user may have refused the switch
  // just above and the box then still shows the old dialect. Without a match the dialect in the
  // box stands in for the server's. It must be set before LoadMetadata, which compares the
  // engine's dialect with it.
  FServerDialect = FDialectBox->itemData(dialect >= 0 ? dialect : FDialectBox->currentIndex()).toString();
  LoadMetadata();
}

void TvxDemoWindow::LoadMetadata()
{
  if (!ActiveProvider() || !FSyntaxProvider)
    return;
  DaderEngine& engine = *FVorlex->Engine();
  // The catalogue queries are the server's dialect's: while the designer's engine holds
  // another (a change of dialect that waits for text, or a dialect the user kept), the
  // metadata of the new connection is read once it holds the server's.
  if (!engine.SyntaxProvider() || engine.SyntaxProvider()->ClassName() != FServerDialect) {
    // CommitDialect looks at this flag and calls back here after each change of the engine's
    // dialect. The metadata is cleared meanwhile, so the designer doesn't offer the objects of the
    // previous connection.
    FMetadataPending = true;
    FServerMetadata.clear();
    engine.ClearMetadata();
    return;
  }
  FMetadataPending = false;
  FServerMetadata.clear();
  FVorlex->BeginWait();
  try {
    engine.RefreshMetadata();
    // Kept as first read, so that CommitDialect converts from the server's own names each time and
    // not from names already converted for another dialect. If the load fails it stays empty, and
    // CommitDialect then leaves the container alone.
    FServerMetadata = engine.MetadataContainer()->GetXML();
  } catch (...) {
    // The error is shown and goes no further, so the EndWait below is reached on this path too.
    ShowError(DemoText("Cannot load the metadata: %1").arg(MessageOf(std::current_exception())));
  }
  FVorlex->EndWait();
}

void TvxDemoWindow::DialectChosen(int index)
{
  SelectDialect(FDialectBox->itemData(index).toString());
}

void TvxDemoWindow::SelectDialect(const QString& className)
{
  const QMetaObject* cls = SyntaxProvidersList().FindClassByClassName(className);
  if (!cls)
    return;
  if (const int index = FDialectBox->findData(className); index != FDialectBox->currentIndex()) {
    FDialectBox->setCurrentIndex(index); // comes back here through DialectChosen
    return;
  }
  // Choosing the dialect the text already has changes nothing. This is also where the nested call
  // ends when a refused switch puts the box back.
  if (FSyntaxProvider && FSyntaxProvider->metaObject() == cls)
    return;
  DaderEngine& engine = *FVorlex->Engine();
  // The first dialect has no predecessor whose query could be lost, so the engine takes it at
  // once, without a question or a trial reading.
  if (!FSyntaxProvider) {
    FSyntaxProvider.reset(TvxSyntaxProvidersList::CreateProvider(cls));
    engine.SetSyntaxProvider(FSyntaxProvider.get());
    return;
  }
  // The question makes sense only when the pane shows the engine's own query and no change is
  // already waiting. Text the user has typed is judged by whether it reads in the new dialect.
  if (!SqlKept() && !FModelProvider) {
    const QStringList losses = LossesInDialect(engine, cls);
    if (!losses.isEmpty() && !AskToSwitchDespiteLosses(DialectDisplayName(className), losses)) {
      FDialectBox->setCurrentIndex(FDialectBox->findData(FSyntaxProvider->ClassName()));
      return;
    }
  }
  // The engine keeps the provider it holds until the text reads in the new dialect.
  if (!FModelProvider)
    FModelProvider = std::move(FSyntaxProvider);
  // Suppose the engine holds A and the user picks B, then C, while the text reads in neither:
  // FModelProvider stays A and C replaces B. Picking A again moves the engine's own object back
  // and leaves FModelProvider null, so nothing waits any more.
  if (FModelProvider->metaObject() == cls)
    FSyntaxProvider = std::move(FModelProvider);
  else
    FSyntaxProvider.reset(TvxSyntaxProvidersList::CreateProvider(cls));
  // With no text there is nothing to read in the new dialect, so the change can't fail and need
  // not wait.
  if (FSqlEdit->toPlainText().trimmed().isEmpty()) {
    CommitDialect();
    return;
  }
  ApplySql();
}

bool TvxDemoWindow::AskToSwitchDespiteLosses(const QString& title, const QStringList& losses)
{
  const QString current = DialectDisplayName(FSyntaxProvider->ClassName());
  QMessageBox box(QMessageBox::Warning, windowTitle(),
                  DemoText("%1 cannot express what the query holds: %2.").arg(title, losses.join(u"; ")), {},
                  this);
  box.setInformativeText(
      DemoText(
          "Switch to %1 anyway? The diagram keeps the current query until the SQL text is one that %1 reads.")
          .arg(title));
  QPushButton* proceed = box.addButton(DemoText("Switch to %1").arg(title), QMessageBox::AcceptRole);
  QPushButton* stay = box.addButton(DemoText("Stay with %1").arg(current), QMessageBox::RejectRole);
  // Pressing Return stays with the current dialect, and so does closing the box, since only a
  // click on the other button counts as consent.
  box.setDefaultButton(stay);
  box.exec();
  return box.clickedButton() == proceed;
}

void TvxDemoWindow::CommitDialect()
{
  // A null FModelProvider means that the engine already holds FSyntaxProvider.
  if (!FModelProvider)
    return;
  // The old value is put back afterwards, so a caller that had already set the flag keeps it.
  // While it is set, the updates this change causes don't reach the pane.
  const bool applying = FApplying;
  FApplying = true;
  DaderEngine& engine = *FVorlex->Engine();
  // Before the datasources bind their objects again under the new dialect's names.
  if (!FServerMetadata.isEmpty())
    engine.MetadataContainer()->LoadFromXML(MetadataForDialect(FServerMetadata, *FSyntaxProvider));
  engine.SetSyntaxProvider(FSyntaxProvider.get());
  FApplying = applying;
  // Freed only now: until the call above the engine was still using this provider.
  FModelProvider.reset();
  // If the engine's new dialect is still not the server's, LoadMetadata sets the flag again and
  // waits for the next change.
  if (FMetadataPending)
    LoadMetadata();
}

bool TvxDemoWindow::ApplySql()
{
  const QString text = FSqlEdit->toPlainText();
  FSqlErrorPos = {};
  if (FModelProvider) {
    // A change of dialect waits: the designer takes it only with text the dialect reads.
    const TvxDialectReading reading = ReadInDialect(FSyntaxProvider->metaObject(), text);
    // The trial reading takes the dialect's class and the text but not the engine, so on failure
    // the diagram keeps its query and its dialect and the change goes on waiting.
    if (!reading.Parsed) {
      ShowSqlError(OneLineMessage(reading.Error), reading.ErrorPos);
      return false;
    }
    CommitDialect();
  }
  // SetSql raises the update event while the pane still holds the user's wording. Without the flag
  // SqlUpdated would take that for unsaved text and ask about replacing it.
  FApplying = true;
  try {
    FVorlex->SetSql(text);
  } catch (const EvxSQLError& e) {
    FApplying = false;
    ShowSqlError(OneLineMessage(e.Message()), e.ErrorPos());
    return false;
  } catch (...) {
    FApplying = false;
    // Errors other than syntax errors carry no position; the empty one makes ShowSqlError show the
    // message alone.
    ShowSqlError(MessageOf(std::current_exception()), {});
    return false;
  }
  FApplying = false;
  // Text the engine writes the same way changes nothing and raises no update.
  ShowSql();
  // SqlUpdated skipped this while the flag was set, so the results are compared with the new query
  // here.
  MarkResults();
  return true;
}

bool TvxDemoWindow::SqlKept() const
{
  // Compares contents and keeps no flag for edits, so typing something and undoing it makes the
  // text count as the diagram's again.
  return FSqlEdit->toPlainText() != FShownSql;
}

void TvxDemoWindow::SetOutOfStep(bool value)
{
  FOutOfStep->setVisible(value);
}

void TvxDemoWindow::MarkSqlError(const TvxPos& pos)
{
  QList<QTextEdit::ExtraSelection> marks;
  const QTextBlock block = pos.Line > 0 ? FSqlEdit->document()->findBlockByNumber(pos.Line - 1) : QTextBlock();
  if (block.isValid()) {
    // The word the parser stopped at, or the character there when it is no word.
    QTextCursor cursor(block);
    // A block's length includes its line separator, so length minus 1 is the place behind the last
    // character. In a line "abc", of length 4, column 2 gives offset 1, and column 10 is cut from
    // 9 to 3.
    cursor.setPosition(block.position() + std::clamp(pos.Column - 1, 0, std::max(0, block.length() - 1)));
    QTextCursor word = cursor;
    word.select(QTextCursor::WordUnderCursor);
    // The word under the cursor may have begun before the error position, for example when the
    // parser stopped right behind it. It is marked only if it starts exactly there; otherwise the
    // single next character is.
    if (word.hasSelection() && word.selectionStart() == cursor.position())
      cursor = word;
    else
      cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    if (!cursor.hasSelection()) // at the end of the text: mark the last character
      cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    QTextEdit::ExtraSelection mark;
    mark.cursor = cursor;
    mark.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    mark.format.setUnderlineColor(Qt::red);
    mark.format.setBackground(QColor(255, 220, 220));
    marks << mark;
  }
  FSqlEdit->setExtraSelections(marks);
}

void TvxDemoWindow::ShowSqlError(const QString& message, const TvxPos& pos)
{
  FSqlErrorPos = pos;
  SetOutOfStep(true);
  MarkSqlError(pos);
  if (pos.Line <= 0) {
    FSqlMessage->setText(message);
    return;
  }
  // The message is filled in last, so a percent sign followed by a digit inside it isn't taken for
  // a placeholder.
  FSqlMessage->setText(DemoText("Line %1, column %2: %3").arg(pos.Line).arg(pos.Column).arg(message));
  const QTextBlock block = FSqlEdit->document()->findBlockByNumber(pos.Line - 1);
  if (!block.isValid())
    return;
  QTextCursor cursor(block);
  // Limited in the same way as in MarkSqlError, so the cursor lands where the mark begins, or at
  // the end of the line for a column past it.
  cursor.setPosition(block.position() + std::clamp(pos.Column - 1, 0, block.length() - 1));
  FSqlEdit->setTextCursor(cursor);
  FSqlEdit->setFocus();
}

void TvxDemoWindow::ShowError(const QString& message)
{
  statusBar()->showMessage(message);
}

void TvxDemoWindow::SqlUpdated(TObject*)
{
  // ApplySql and CommitDialect change the engine themselves, and ApplySql brings the pane up to
  // date when it is done.
  if (FApplying)
    return;
  MarkResults();
  // The pane still shows what ShowSql last put there, so it can follow the diagram without loss.
  if (!SqlKept()) {
    ShowSql();
    return;
  }
  // The pane holds the user's text: it is asked about once the designer's own event is
  // over, never replaced unasked.
  if (FormattedSql() != FShownSql && !FAskQueued) {
    // However many edits come before the event loop turns, only one question is queued. An update
    // that leaves the formatted query as the pane last showed it queues none.
    FAskQueued = true;
    QTimer::singleShot(0, this, &TvxDemoWindow::AskToReplaceText);
  }
}

void TvxDemoWindow::AskToReplaceText()
{
  // Cleared first, so that an edit made while the box is open can queue a question of its own.
  // Text and query are then read afresh, as either may have changed since the question was queued.
  FAskQueued = false;
  const QString text = FSqlEdit->toPlainText();
  const QString sql = FormattedSql();
  // The two have come to agree, or the user has undone the typing. ShowSql then records the new
  // state and clears any error mark.
  if (text == sql || !SqlKept()) {
    ShowSql();
    return;
  }
  // Either the user has already chosen to keep this very text, or the diagram is back at the query
  // the pane last showed. Once the text changes, the next designer edit may ask again.
  if (text == FKeptText || sql == FShownSql)
    return;
  QMessageBox box(QMessageBox::Question, windowTitle(),
                  DemoText("The SQL text holds changes that are not in the diagram. Replace it with the "
                           "diagram's query? Undo in the SQL pane brings the text back."),
                  {}, this);
  QPushButton* replace = box.addButton(DemoText("Replace the text"), QMessageBox::AcceptRole);
  QPushButton* keep = box.addButton(DemoText("Keep the text"), QMessageBox::RejectRole);
  box.setDefaultButton(keep);
  box.exec();
  // Only a click on the replace button overwrites the text; closing the box keeps it.
  if (box.clickedButton() == replace)
    ShowSql();
  else
    FKeptText = FSqlEdit->toPlainText();
}

QString TvxDemoWindow::FormattedSql()
{
  DaderEngine& engine = *FVorlex->Engine();
  const QString plain = FVorlex->SQL();
  // An empty query has nothing to lay out and is returned before the formatter is set up.
  if (plain.isEmpty())
    return plain;
  // The server text's options (names as the server reads them), laid out for reading.
  TSQLVavezar format;
  TSQLVavezar* server = engine.SQLContext()->SQLVavezarExpressionForServer();
  // The options are copied into a local formatter, so the upper-case keywords and line breaks set
  // below affect only the text for reading and not the server's formatter.
  format.Assign(server);
  format.SetMetadataContainer(server->MetadataContainer());
  format.SetKeywordFormat(TvxKeywordFormat::akfUpperCase);
  // The pane's toPlainText separates lines with this same character. Another line break would make
  // the comparisons with the pane's text fail, and SqlKept would report typed text where there is
  // none.
  format.SetNewLineText(QStringLiteral("\n"));
  format.MainDaderFormat()->SetMainPartsFromNewLine(true);
  return engine.Dader()->GetResultSQL(&format);
}

void TvxDemoWindow::ReplacePaneText(const QString& text)
{
  // One step of the pane's own undo history, which setPlainText would clear.
  QTextCursor cursor(FSqlEdit->document());
  cursor.beginEditBlock();
  cursor.select(QTextCursor::Document);
  cursor.insertText(text);
  cursor.endEditBlock();
  // Leaves the cursor at the top, since inserting had put it behind the last character.
  cursor.movePosition(QTextCursor::Start);
  FSqlEdit->setTextCursor(cursor);
}

void TvxDemoWindow::ShowSql()
{
  const QString sql = FormattedSql();
  // Equal text is left alone, which spares the undo history an empty step and keeps the cursor
  // where it is.
  if (FSqlEdit->toPlainText() != sql)
    ReplacePaneText(sql);
  // From here SqlKept is false until the user types, and a new designer edit may ask about text
  // that was kept before.
  FShownSql = sql;
  FKeptText.clear();
  FSqlMessage->clear();
  FSqlErrorPos = {};
  FSqlEdit->setExtraSelections({});
  SetOutOfStep(false);
}

bool TvxDemoWindow::RunQuery()
{
  auto fail = [this](const QString& message) {
    FResultsMessage->setText(message);
    return false;
  };
  if (Running())
    return fail(DemoText("A query is running; cancel it first."));
  // The engine's query is what runs, so text typed in the pane but not yet applied has no part in
  // it.
  const QString sql = FVorlex->SQL();
  if (!ActiveProvider())
    return fail(DemoText("Not connected."));
  if (sql.trimmed().isEmpty())
    return fail(DemoText("The query is empty."));
  // No query is running at this point, but FRun may still hold the last task with its copy of the
  // connection. This waits until the worker has let go of it and then frees it.
  StopQuery();
  FResults->Clear();
  FResultsSql = sql;
  FResultsText.clear();
  // The grid has no columns after Clear, so this removes the grey of an earlier stale result.
  MarkResults();
  auto task = std::make_shared<TvxDemoQueryTask>(ActiveProvider(), FResults->MaxRows());
  task->SetUiDispatcher(FDispatcher.get());
  // The handlers capture this plain pointer. A shared_ptr held by the task's own handlers would
  // keep the task alive for good, and StopQuery would wait forever for the count to fall to one.
  TvxDemoQueryTask* run = task.get();
  task->OnCompleted = [this, run](TvxTask*) {
    FResults->SetRows(run->Columns(), std::move(run->Rows()), run->Capped());
    if (FResults->Capped())
      FResultsText = DemoText("The first %1 rows; the rest is not fetched.").arg(FResults->rowCount());
    else
      FResultsText = DemoText("%1 row(s).").arg(FResults->rowCount());
    FResultsMessage->setText(FResultsText);
    // The diagram may have been edited while the query ran, so the rows can be stale on arrival.
    // FResultsText is set before this, because MarkResults shows it again once the query matches.
    MarkResults();
  };
  task->OnFaulted = [this, run](TvxTask*) { FResultsMessage->setText(MessageOf(run->GetException())); };
  task->OnCanceled = [this](TvxTask*) { FResultsMessage->setText(DemoText("Cancelled.")); };
  task->OnStopped = [this, run](TvxTask*) {
    // StopQuery loops on this flag, so it must be set for every ending of a run, not only for a
    // completed one.
    FRunStopped = true;
    FCancelRetry->stop();
    FRunButton->setEnabled(true);
    FCancelButton->setEnabled(false);
    emit QueryFinished(run->GetState() == vxtCompleted);
  };
  try {
    task->SetSql(sql);
    task->Run();
  } catch (...) {
    // FRun is not assigned yet, so a failed start leaves the buttons as they were and the task
    // goes with the local pointer.
    return fail(MessageOf(std::current_exception()));
  }
  FRun = std::move(task);
  // Set after Run has begun, which works because reports come through the event loop and that
  // doesn't turn before this method returns. A report delivered inside Run would be overwritten
  // here, and the window would think the query was still running.
  FRunStopped = false;
  FRunButton->setEnabled(false);
  FCancelButton->setEnabled(FRun->GetCanCancel());
  FResultsMessage->setText(DemoText("Running..."));
  return true;
}

void TvxDemoWindow::MarkResults()
{
  // A grid without columns has nothing to be out of date. The comparison uses the engine's plain
  // SQL, as FResultsSql does, and not the pane's layout.
  const bool stale = FResults->columnCount() > 0 && FVorlex->SQL() != FResultsSql;
  // Without a change the label is left alone, so a message such as an error or the progress note
  // isn't overwritten by each designer edit.
  if (stale == FResultsStale)
    return;
  FResultsStale = stale;
  // The old rows stay readable, greyed, with a word of what they are.
  FResultsView->setStyleSheet(stale ? QStringLiteral("QTableView { color: gray; }") : QString());
  FResultsMessage->setText(
      stale ? DemoText("These rows are from an earlier query: Run shows those of the current one.")
            : FResultsText);
}

bool TvxDemoWindow::Running() const
{
  // A finished task stays in FRun until the next StopQuery, so the pointer alone doesn't tell
  // whether a query is running.
  return FRun && !FRunStopped;
}

void TvxDemoWindow::CancelQuery()
{
  if (!Running())
    return;
  FCancelButton->setEnabled(false);
  FResultsMessage->setText(DemoText("Cancelling..."));
  // The client library's cancel may wait for the server: the window does not. A cancel
  // that comes before the statement has reached the server finds nothing to stop, so it
  // goes again until the run has ended.
  FRun->CancelAsync();
  FCancelRetry->start();
}

void TvxDemoWindow::StopQuery()
{
  // A run that has already ended skips the first loop and is only released.
  if (!FRun)
    return;
  // The run reports through the event loop; until it has, it holds its connection. A
  // cancel before the statement reached the server stops nothing: it is asked again.
  while (!FRunStopped) {
    try {
      // A cancel that raises is ignored, because the loop asks again until OnStopped has set the
      // flag.
      FRun->Cancel();
    } catch (...) {
    }
    // The report arrives through these events, so without this call the loop would never end. User
    // input is held back, so no click can start another run or change the connection in the middle
    // of the wait.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
  }
  // The worker lets go of the task right after its report; the task then frees its
  // connection copy through the provider, here, while the provider lives.
  while (FRun.use_count() > 1)
    std::this_thread::yield();
  FRun.reset();
}

} // namespace vx
