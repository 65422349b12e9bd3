#include "apps/demo/TvxDemoWindow.h"

#include "apps/demo/TvxCappedQueryModel.h"
#include "apps/demo/TvxSampleDatabase.h"
#include "apps/roundtrip/VxRoundTrip.h"
#include "connectivity/dbexpress/TSQLConnection.h"
#include "connectivity/dbexpress/TvxRDdbExMetadataProvider.h"
#include "core/base/VxException.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "core/providers/TvxSyntaxProvidersList.h"
#include "designer/dialogs/TvxPropertiesFormRegistry.h"
#include "designer/frame/TVorlex.h"
#include "model/VxInitialize.h"
#include "model/engine/DaderEngine.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QSqlError>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTableView>
#include <QTextBlock>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace vx {

namespace {

// The dialect that reads each driver's server, when it can parse.
const char* DialectOfDriver(const QString& driver)
{
  if (driver == QLatin1String("QSQLITE"))
    return "TvxSQLiteSyntaxProvider";
  if (driver == QLatin1String("QPSQL"))
    return "TvxPGSQLSyntaxProvider";
  if (driver == QLatin1String("QMYSQL"))
    return "TvxMYSQLSyntaxProvider";
  if (driver == QLatin1String("QIBASE"))
    return "TvxFirebirdSyntaxProvider";
  return "";
}

// "TvxSQLiteSyntaxProvider" -> "SQLite".
QString DialectTitle(const QString& className)
{
  QString title = className;
  if (title.startsWith(QLatin1String("Tvx")))
    title.remove(0, 3);
  if (title.endsWith(QLatin1String("SyntaxProvider")))
    title.chop(int(qstrlen("SyntaxProvider")));
  return title;
}

// A message on one line with its spaces collapsed, for the status and message labels.
QString OneLineMessage(const QString& text)
{
  return OneLine(text).simplified();
}

// The message of whatever a call into the libraries raised.
QString MessageOf(std::exception_ptr error)
{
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

std::unique_ptr<TSQLConnection> NewConnection(const TvxConnectionSettings& settings)
{
  auto connection = std::make_unique<TSQLConnection>();
  connection->SetDriverName(settings.Driver);
  connection->SetParam(QStringLiteral("Database"), settings.Database);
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

void InitializeDemo()
{
  initialize();
  RegisterDesignerForms();
  RegisterDbExMetadataProvider();
}

QString TvxDemoWindow::SampleSql()
{
  return QStringLiteral("Select Customers.Name, Customers.City, Orders.OrderDate, OrderItems.Quantity, "
                        "OrderItems.UnitPrice From Customers Inner Join Orders On Orders.CustomerID = "
                        "Customers.ID Inner Join OrderItems On OrderItems.OrderID = Orders.ID");
}

QStringList TvxDemoWindow::ParsingDialects()
{
  QStringList result;
  TvxSyntaxProvidersList& list = SyntaxProvidersList();
  for (int i = 0; i < list.GetCount(); ++i) {
    std::unique_ptr<TvxBaseSyntaxProvider> provider(TvxSyntaxProvidersList::CreateProvider(list.GetItems(i)));
    // A dialect registered for the server probe alone raises when asked for its tokens.
    try {
      provider->GetStringTokenIds();
      result << TvxBaseSyntaxProvider::ClassNameOf(list.GetItems(i));
    } catch (const std::exception&) {
    }
  }
  return result;
}

TvxDemoWindow::TvxDemoWindow(QWidget* parent)
    : QMainWindow(parent), FMetadataProvider(std::make_unique<TvxRDdbExMetadataProvider>())
{
  setWindowTitle(tr("Vorlex demo"));
  auto* vertical = new QSplitter(Qt::Vertical, this);
  FVorlex = new TVorlex(vertical);
  FVorlex->OnError = [this](std::exception_ptr error) { ShowError(MessageOf(error)); };
  auto* lower = new QSplitter(Qt::Horizontal, vertical);
  lower->addWidget(BuildSqlPane());
  lower->addWidget(BuildResultsPane());
  lower->setSizes({1, 1});
  vertical->addWidget(FVorlex);
  vertical->addWidget(lower);
  vertical->setStretchFactor(0, 3);
  vertical->setStretchFactor(1, 1);
  vertical->setSizes({560, 200});
  setCentralWidget(vertical);
  BuildToolBar();
  statusBar()->showMessage(tr("Not connected"));

  DaderEngine& engine = *FVorlex->Engine();
  // Text that is no SELECT is an error here, not a sleeping query that Run would execute.
  engine.SetAllowSleepMode(false);
  engine.SetMetadataProvider(FMetadataProvider.get());
  engine.OnSQLUpdatedEvent.AddHandler<&TvxDemoWindow::SqlUpdated>(this);
  const int sqlite = FDialectBox->findData(QStringLiteral("TvxSQLiteSyntaxProvider"));
  FDialectBox->setCurrentIndex(sqlite >= 0 ? sqlite : 0);
}

TvxDemoWindow::~TvxDemoWindow()
{
  // The designer outlives these members (it is a child widget): it lets go of them first,
  // and the results let go of the connection's database.
  FResults->Release();
  {
    DaderEngine& engine = *FVorlex->Engine();
    engine.OnSQLUpdatedEvent.RemoveHandler<&TvxDemoWindow::SqlUpdated>(this);
    engine.SetMetadataProvider(nullptr);
    engine.SetSyntaxProvider(nullptr);
  }
  FMetadataProvider->SetConnection(nullptr);
}

void TvxDemoWindow::BuildToolBar()
{
  QToolBar* bar = addToolBar(tr("Query"));
  bar->setMovable(false);
  bar->addWidget(new QLabel(tr(" Dialect: "), bar));
  FDialectBox = new QComboBox(bar);
  for (const QString& name : ParsingDialects())
    FDialectBox->addItem(DialectTitle(name), name);
  bar->addWidget(FDialectBox);
  connect(FDialectBox, &QComboBox::currentIndexChanged, this, &TvxDemoWindow::DialectChosen);
  bar->addSeparator();
  bar->addAction(tr("Connect..."), this, &TvxDemoWindow::ChooseConnection);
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
  auto* row = new QHBoxLayout;
  FApplyButton = new QPushButton(tr("Apply SQL"), pane);
  FApplyButton->setToolTip(tr("Load the text into the designer (Ctrl+Return)"));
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
  FResults = new TvxCappedQueryModel(this);
  FResultsView = new QTableView(pane);
  FResultsView->setModel(FResults);
  FResultsView->verticalHeader()->setDefaultSectionSize(FResultsView->fontMetrics().height() + 4);
  auto* row = new QHBoxLayout;
  FRunButton = new QPushButton(tr("Run"), pane);
  FRunButton->setToolTip(tr("Run the designer's query on the connected database (F5)"));
  connect(FRunButton, &QPushButton::clicked, this, &TvxDemoWindow::RunQuery);
  auto* run = new QShortcut(QKeySequence(Qt::Key_F5), this);
  connect(run, &QShortcut::activated, this, &TvxDemoWindow::RunQuery);
  FResultsMessage = new QLabel(pane);
  FResultsMessage->setWordWrap(true);
  FResultsMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
  row->addWidget(FRunButton);
  row->addWidget(FResultsMessage, 1);
  layout->addWidget(FResultsView, 1);
  layout->addLayout(row);
  return pane;
}

bool TvxDemoWindow::eventFilter(QObject* watched, QEvent* event)
{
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
  if (const QString error = Connect(settings); !error.isEmpty())
    return error;
  try {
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
    connection->Open();
  } catch (...) {
    // The password never reaches the message: the connection's description leaves it out.
    const QString error =
        tr("Cannot connect to %1: %2").arg(connection->Description(), MessageOf(std::current_exception()));
    ShowError(error);
    return error;
  }
  FResults->Release();
  FMetadataProvider->SetConnection(connection.get());
  std::swap(FConnection, connection);
  connection.reset();
  FSettings = settings;
  FSettings.Password.clear();
  statusBar()->showMessage(tr("Connected: %1").arg(FConnection->Description()));
  if (const int dialect = FDialectBox->findData(QLatin1String(DialectOfDriver(settings.Driver)));
      dialect >= 0 && dialect != FDialectBox->currentIndex())
    FDialectBox->setCurrentIndex(dialect); // loads the metadata with the new dialect
  else
    LoadMetadata();
  return {};
}

void TvxDemoWindow::ChooseConnection()
{
  TvxConnectionDialog dialog(FSettings, this);
  if (dialog.exec() != QDialog::Accepted)
    return;
  if (const QString error = Connect(dialog.Settings()); !error.isEmpty())
    QMessageBox::warning(this, windowTitle(), error);
}

void TvxDemoWindow::LoadMetadata()
{
  if (!FConnection || !FSyntaxProvider)
    return;
  FVorlex->BeginWait();
  try {
    FVorlex->Engine()->RefreshMetadata();
  } catch (...) {
    ShowError(tr("Cannot load the metadata: %1").arg(MessageOf(std::current_exception())));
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
  DaderEngine& engine = *FVorlex->Engine();
  const QString sql = FSyntaxProvider ? engine.GetSql() : QString();
  std::unique_ptr<TvxBaseSyntaxProvider> provider(TvxSyntaxProvidersList::CreateProvider(cls));
  engine.SetSyntaxProvider(provider.get());
  std::swap(FSyntaxProvider, provider);
  LoadMetadata();
  FSqlEdit->setPlainText(sql);
  if (!sql.isEmpty())
    ApplySql();
}

bool TvxDemoWindow::ApplySql()
{
  const QString text = FSqlEdit->toPlainText();
  FSqlErrorPos = {};
  try {
    FVorlex->SetSql(text);
  } catch (const EvxSQLError& e) {
    ShowSqlError(OneLineMessage(e.Message()), e.ErrorPos());
    return false;
  } catch (...) {
    ShowSqlError(MessageOf(std::current_exception()), {});
    return false;
  }
  FSqlMessage->clear();
  // Text the engine writes the same way changes nothing and raises no update.
  ShowSql();
  return true;
}

void TvxDemoWindow::ShowSqlError(const QString& message, const TvxPos& pos)
{
  FSqlErrorPos = pos;
  if (pos.Line <= 0) {
    FSqlMessage->setText(message);
    return;
  }
  FSqlMessage->setText(tr("Line %1, column %2: %3").arg(pos.Line).arg(pos.Column).arg(message));
  const QTextBlock block = FSqlEdit->document()->findBlockByNumber(pos.Line - 1);
  if (!block.isValid())
    return;
  QTextCursor cursor(block);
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
  ShowSql();
}

void TvxDemoWindow::ShowSql()
{
  const QString sql = FVorlex->SQL();
  if (FSqlEdit->toPlainText() != sql)
    FSqlEdit->setPlainText(sql);
  FSqlMessage->clear();
  FSqlErrorPos = {};
}

bool TvxDemoWindow::RunQuery()
{
  auto fail = [this](const QString& message) {
    FResultsMessage->setText(message);
    return false;
  };
  const QString sql = FVorlex->SQL();
  if (!FConnection)
    return fail(tr("Not connected."));
  if (sql.trimmed().isEmpty())
    return fail(tr("The query is empty."));
  FResults->Release();
  try {
    QSqlQuery query(FConnection->Database());
    if (!query.exec(sql))
      return fail(OneLineMessage(query.lastError().text()));
    FResults->setQuery(std::move(query));
  } catch (...) {
    return fail(MessageOf(std::current_exception()));
  }
  if (FResults->lastError().isValid())
    return fail(OneLineMessage(FResults->lastError().text()));
  if (FResults->Capped())
    FResultsMessage->setText(tr("The first %1 rows; the rest is not fetched.").arg(FResults->rowCount()));
  else if (FResults->canFetchMore())
    FResultsMessage->setText(tr("The first %1 rows; scrolling fetches more.").arg(FResults->rowCount()));
  else
    FResultsMessage->setText(tr("%n row(s).", nullptr, FResults->rowCount()));
  return true;
}

} // namespace vx
