/*
 * Opens, describes and closes a database connection through Qt SQL, with a driver-specific bridge
 * at its side for what Qt does not offer. DoConnect reads the name=value parameters, opens a
 * uniquely named Qt connection and attaches the bridge; DoDisconnect undoes this in the reverse
 * order. The opening thread is remembered: Database() refuses callers from other threads, and
 * DoRunIsolated runs their statements without the bridge. Statement scopes tell the bridge when a
 * statement begins and ends, and RaiseError turns Qt errors into exceptions.
 */
#include "connectivity/dbexpress/TSQLConnection.h"

#include "connectivity/dbexpress/TSQLDader.h"
#include "connectivity/dbexpress/TSQLDriverBridge.h"
#include "metadata/db/EDatabaseError.h"

#include <QSet>
#include <QSqlError>

#include <atomic>

namespace vx {

namespace {

// Every open connection is a Qt SQL connection of its own name.
QString NewQtConnectionName()
{
  // Atomic because connections may be opened in several threads at once. A repeated name would
  // make Qt replace the connection already registered under it.
  static std::atomic<quint64> counter{0};
  return QStringLiteral("vx_dbexpress_%1").arg(++counter);
}

} // namespace

TSQLConnection::TSQLConnection(QObject* owner) : TCustomConnection(owner)
{
}

TSQLConnection::~TSQLConnection()
{
  try {
    Close();
  } catch (...) {
    // A destructor never throws; the driver's own cleanup still runs below.
  }
  // After a normal Close both are already empty and this is skipped.
  if (FBridge || FDatabase.isValid())
    DoDisconnect();
}

void TSQLConnection::SetDriverName(const QString& value)
{
  if (value == FDriverName)
    return;
  // An open connection belongs to the old driver, so it is closed before the name changes. Setting
  // the same name again leaves it open.
  Close();
  FDriverName = value;
}

QString TSQLConnection::Param(const QString& name) const
{
  // Names match without regard to case or surrounding blanks, and the first match wins. The value
  // is everything after the first '=', untrimmed: "ConnectOptions=A=1" yields "A=1". Lines without
  // '=' are passed over.
  for (const QString& line : FParams) {
    const qsizetype eq = line.indexOf(u'=');
    if (eq >= 0 && QStringView(line).left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0)
      return line.mid(eq + 1);
  }
  return {};
}

void TSQLConnection::SetParam(const QString& name, const QString& value)
{
  const QString line = name + u'=' + value;
  // Replaces the first match, the one Param reads, and keeps its place in the list. An open
  // connection does not notice, as the parameters are read in DoConnect.
  for (QString& existing : FParams) {
    const qsizetype eq = existing.indexOf(u'=');
    if (eq >= 0 && QStringView(existing).left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0) {
      existing = line;
      return;
    }
  }
  FParams.append(line);
}

QString TSQLConnection::Description() const
{
  // Builds for example "QPSQL: sales (app@db1:5432)". The port appears only together with a host,
  // and the password is left out.
  QString text = FDriverName + QStringLiteral(": ") + Param(QStringLiteral("Database"));
  const QString user = Param(QStringLiteral("User_Name"));
  const QString host = Param(QStringLiteral("HostName"));
  if (!user.isEmpty() || !host.isEmpty()) {
    text += QStringLiteral(" (") + user;
    if (!host.isEmpty()) {
      text += u'@' + host;
      const QString port = Param(QStringLiteral("Port"));
      if (!port.isEmpty())
        text += u':' + port;
    }
    text += u')';
  }
  return text;
}

std::unique_ptr<TDataSet> TSQLConnection::CreateDataSet()
{
  return std::make_unique<TSQLDader>(this);
}

bool TSQLConnection::GetConnected() const
{
  return FDatabase.isValid() && FDatabase.isOpen();
}

void TSQLConnection::DoConnect()
{
  if (!QSqlDatabase::isDriverAvailable(FDriverName))
    throw EDatabaseError(QStringLiteral("The SQL driver '%1' is not available").arg(FDriverName));
  // Made before the Qt connection is registered, so an exception here leaves no registered name
  // behind.
  std::unique_ptr<TSQLDriverBridge> bridge = TSQLDriverBridge::Create(FDriverName);
  const QString qtName = NewQtConnectionName();
  QString error;
  {
    // Made here, so the Qt connection belongs to the thread that opens it.
    QSqlDatabase database = QSqlDatabase::addDatabase(FDriverName, qtName);
    database.setHostName(Param(QStringLiteral("HostName")));
    const QString port = Param(QStringLiteral("Port"));
    if (!port.isEmpty())
      database.setPort(port.toInt());
    database.setDatabaseName(Param(QStringLiteral("Database")));
    database.setUserName(Param(QStringLiteral("User_Name")));
    database.setPassword(Param(QStringLiteral("Password")));
    database.setConnectOptions(Param(QStringLiteral("ConnectOptions")));
    // The bridge may add connect options, which take effect only if set before open().
    bridge->Configure(database);
    if (database.open()) {
      FDatabase = database;
      FQtName = qtName;
      FThread = QThread::currentThread();
      FBridge = std::move(bridge);
      // Attached after the open, because the driver has no native handle to lend before it.
      FBridge->Attach(FDatabase);
      return;
    }
    const QSqlError e = database.lastError();
    error = e.databaseText().trimmed().isEmpty() ? e.text() : e.databaseText().trimmed();
  }
  // Outside the block on purpose: Qt wants no QSqlDatabase copy of the name alive when it is
  // removed. The error text was copied out for the same reason.
  QSqlDatabase::removeDatabase(qtName);
  throw EDatabaseError(error);
}

void TSQLConnection::DoDisconnect()
{
  // The bridge goes first, as it may hold the driver's native handle or a copy of the database,
  // which must not outlast the close and removal below.
  if (FBridge)
    FBridge->Detach();
  if (FDatabase.isValid())
    FDatabase.close();
  FDatabase = QSqlDatabase();
  FBridge.reset();
  FThread = nullptr;
  if (!FQtName.isEmpty())
    QSqlDatabase::removeDatabase(FQtName);
  FQtName.clear();
}

bool TSQLConnection::DoCancel()
{
  // Makes no thread check, unlike Database(), since a cancel usually comes from a thread other
  // than the one busy with the statement.
  return FBridge && FBridge->Cancel();
}

QStringList TSQLConnection::SuggestedSyntaxProviders() const
{
  const QString driver = FDriverName.toUpper();
  if (driver == u"QPSQL")
    return {QStringLiteral("TvxPGSQLSyntaxProvider")};
  if (driver == u"QMYSQL" || driver == u"QMARIADB")
    return {QStringLiteral("TvxMYSQLSyntaxProvider")};
  if (driver == u"QSQLITE")
    return {QStringLiteral("TvxSQLiteSyntaxProvider")};
  // One driver for both: Firebird's probe tells it from InterBase.
  if (driver == u"QIBASE")
    return {QStringLiteral("TvxFirebirdSyntaxProvider"), QStringLiteral("TvxIBSyntaxProvider")};
  return {};
}

void TSQLConnection::DoRunIsolated(const std::function<void()>& statement)
{
  // The bridge may send commands of its own on the native connection, which only the opening
  // thread may use. In other cases the statement still runs, just without isolation.
  if (FBridge && GetConnected() && QThread::currentThread() == FThread)
    FBridge->RunIsolated(statement);
  else
    statement();
}

QSqlDatabase& TSQLConnection::Database()
{
  if (!GetConnected())
    throw EDatabaseError(QStringLiteral("The connection is closed"));
  if (QThread::currentThread() != FThread)
    throw EDatabaseError(QStringLiteral("The connection belongs to the thread that opened it; "
                                        "use a copy of it opened in this thread"));
  return FDatabase;
}

void TSQLConnection::RaiseError(const QSqlError& error, const TRunningStatement* statement) const
{
  QString message = error.databaseText().trimmed();
  if (message.isEmpty())
    message = error.text().trimmed();
  // The cancel prefix needs a bridge able to cancel; otherwise a request had no effect and the
  // error has another cause. Callers without a statement, such as the table list, pass null.
  if (statement && statement->CancelRequested() && FBridge && FBridge->CanCancel())
    message = QStringLiteral("The statement was cancelled: ") + message;
  throw EDatabaseError(message);
}

TSQLConnection::TStatement::TBridgeScope::TBridgeScope(TSQLDriverBridge& bridge) : Bridge(bridge)
{
  Bridge.BeginStatement();
}

TSQLConnection::TStatement::TBridgeScope::~TBridgeScope()
{
  // Runs on exceptions too, so each BeginStatement gets its EndStatement.
  Bridge.EndStatement();
}

bool TSQLConnection::TStatement::CancelRequested() const
{
  return FBridge.Bridge.CanCancel() && FRunning.CancelRequested();
}

QStringList TSQLConnection::GetTableNames(bool systemTables)
{
  QSqlDatabase& database = Database();
  QSql::TableType type = QSql::TableType(0);
  // A request for system tables ignores FTableScope; otherwise its flags add up to the kinds asked
  // for.
  if (systemTables)
    type = QSql::SystemTables;
  else {
    if (FTableScope & unsigned(TTableScope::tsTable))
      type = QSql::TableType(type | QSql::Tables);
    if (FTableScope & unsigned(TTableScope::tsView))
      type = QSql::TableType(type | QSql::Views);
    if (FTableScope & unsigned(TTableScope::tsSysTable))
      type = QSql::TableType(type | QSql::SystemTables);
  }
  // With no kind selected the answer is empty, and the driver is not asked.
  if (type == QSql::TableType(0))
    return {};
  QStringList names = database.tables(type);
  if (database.lastError().isValid())
    RaiseError(database.lastError(), nullptr);
  if (systemTables) {
    // Some drivers answer a request for system tables with the user's too (MariaDB's ODBC
    // driver): a name the driver lists as a table or view of the user is none of the system's.
    const QStringList user = database.tables(QSql::TableType(QSql::Tables | QSql::Views));
    if (database.lastError().isValid())
      RaiseError(database.lastError(), nullptr);
    const QSet<QString> userNames(user.begin(), user.end());
    // If the driver answers {orders, syslog} and lists orders as a user table, only syslog stays.
    // Names are compared exactly, including case.
    names.removeIf([&](const QString& name) { return userNames.contains(name); });
  }
  return names;
}

} // namespace vx
