/*
 * Opens and closes an ODBC connection, reads schema and driver information through it, and cancels
 * the statement running on it. The password is split from the connection string when that is set,
 * and joined to it again only for the connect call. Environment, connection and catalogue are
 * created in that order and released in reverse, as each depends on the one before. A running
 * statement is marked for its duration; a cancel request goes through the resender to the marked
 * handle, which FCancelLock guards.
 */
#include "connectivity/ado/TADOConnection.h"

#include "connectivity/ado/TADODader.h"
#include "connectivity/ado/TODBCCatalogueFunctions.h"
#include "connectivity/ado/TODBCHandle.h"
#include "metadata/db/EDatabaseError.h"

#include <chrono>

namespace vx {

namespace {

// SQLCancel has nothing to stop before the driver has sent the statement, so a request
// goes again at this interval while that statement runs.
constexpr std::chrono::milliseconds ResendInterval{50};

} // namespace

TADOConnection::TADOConnection(QObject* owner)
    : TCustomConnection(owner), FResender([this](int) { return SendCancel(); }, ResendInterval)
{
}

TADOConnection::~TADOConnection()
{
  // Closing here, while the object is still a TADOConnection, matters because virtual calls from a
  // base destructor would no longer reach this class. After a normal close the pointers are empty
  // and the lines below do nothing.
  try {
    Close();
  } catch (...) {
    // A destructor never throws; the handles are freed below all the same.
  }
  FCatalogue.reset();
  if (FConnection && *FConnection)
    SQLDisconnect(FConnection->Get());
  FConnection.reset();
  FEnvironment.reset();
}

void TADOConnection::SetConnectionString(const QString& value)
{
  QList<QPair<QString, QString>> entries = ParseConnectionString(value);
  // Goes backwards so that removing an entry does not shift those still to be visited. With
  // password entries at 0 and 2, the one at 0 is stored last and wins. Without such an entry the
  // earlier FPassword stays.
  for (qsizetype i = entries.size() - 1; i >= 0; --i) {
    if (IsPasswordKey(entries[i].first)) {
      FPassword = entries[i].second;
      entries.removeAt(i);
    }
  }
  // Text without any "=" is kept as it stands. A string that held only a password also leaves no
  // entries, but its "=" sends it to the rebuild, so the password does not slip back in with the
  // raw value.
  FConnectionString =
      entries.isEmpty() && !value.contains(u'=') ? value.trimmed() : BuildConnectionString(entries);
}

QString TADOConnection::Description() const
{
  return FPassword.isEmpty() ? FConnectionString : FConnectionString + QStringLiteral(";PWD=***");
}

// The connection string carries no password, so a copy made from it alone could not log on.
// Objects of another class are left untouched.
void TADOConnection::CopySecretsTo(QObject* copy) const
{
  if (auto* connection = qobject_cast<TADOConnection*>(copy))
    connection->FPassword = FPassword;
}

QString TADOConnection::DefaultDatabase() const
{
  // The cast is needed because Catalogue is not const. An open connection is asked for its current
  // catalogue; the stored name serves only while closed.
  if (GetConnected())
    return const_cast<TADOConnection*>(this)->Catalogue().CurrentCatalog();
  return FDefaultDatabase;
}

void TADOConnection::SetDefaultDatabase(const QString& value)
{
  // On an open connection the change goes to the driver and FDefaultDatabase keeps its value,
  // which is what the next DoConnect applies.
  if (GetConnected()) {
    Catalogue().SetCurrentCatalog(value);
    return;
  }
  FDefaultDatabase = value;
}

void TADOConnection::DoConnect()
{
  // The handles stay in locals until the driver has accepted the connection, so a failure frees
  // them and leaves the members as they were. The ODBC version has to be set before a connection
  // handle can be allocated.
  auto environment = std::make_unique<TODBCHandle>(SQL_HANDLE_ENV, nullptr);
  environment->Check(
      SQLSetEnvAttr(environment->Get(), SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0),
      QStringLiteral("SQLSetEnvAttr"));
  auto connection = std::make_unique<TODBCHandle>(SQL_HANDLE_DBC, environment->Get());
  QList<QPair<QString, QString>> entries = ParseConnectionString(FConnectionString);
  if (!FPassword.isEmpty())
    entries.append({QStringLiteral("PWD"), FPassword});
  const QString text = BuildConnectionString(entries);
  // With SQL_DRIVER_NOPROMPT the driver fails on missing details instead of opening a dialog.
  const SQLRETURN rc = SQLDriverConnectW(connection->Get(), nullptr, ODBCText(text), SQLSMALLINT(text.size()),
                                         nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
  if (!ODBCSucceeded(rc)) {
    // The message names the connection without its password.
    const QString diagnostics = connection->Diagnostics();
    throw EDatabaseError(QStringLiteral("Cannot connect to \"%1\": %2").arg(Description(), diagnostics));
  }
  FEnvironment = std::move(environment);
  FConnection = std::move(connection);
  // The callbacks mark and unmark the catalogue's own statements, so DoCancel reaches those too.
  // They capture this, so the catalogue must not outlive the connection.
  FCatalogue = std::make_unique<TODBCDriverCatalogue>(
      FConnection->Get(), [this](const TODBCHandle* statement) { MarkStatement(statement->Get()); },
      [this](const TODBCHandle*) { UnmarkStatement(); });
  if (!FDefaultDatabase.isEmpty()) {
    try {
      FCatalogue->SetCurrentCatalog(FDefaultDatabase);
    } catch (...) {
      // FConnection is already set, so without this GetConnected would report true after a failed
      // connect.
      DoDisconnect();
      throw;
    }
  }
}

// The catalogue uses the raw connection handle and goes first. ODBC requires the disconnect before
// the connection handle is freed, and that before its environment.
void TADOConnection::DoDisconnect()
{
  FCatalogue.reset();
  if (FConnection && *FConnection)
    SQLDisconnect(FConnection->Get());
  FConnection.reset();
  FEnvironment.reset();
}

bool TADOConnection::GetConnected() const
{
  // Looks only at the handle and does not ask the driver, so a link dropped by the server still
  // counts as connected.
  return FConnection && *FConnection;
}

void* TADOConnection::Handle() const
{
  if (!FConnection || !*FConnection)
    throw EDatabaseError(QStringLiteral("The ODBC connection is not open"));
  return FConnection->Get();
}

TODBCCatalogueFunctions& TADOConnection::Catalogue()
{
  if (!GetConnected() || !FCatalogue)
    throw EDatabaseError(QStringLiteral("The ODBC connection is not open"));
  return *FCatalogue;
}

TMemoryTable TADOConnection::OpenSchema(TSchemaEnum schema, const QVariantList& restrictions)
{
  TODBCCatalogueFunctions& catalogue = Catalogue();
  TRunningStatement running(*this);
  TMemoryTable result = OpenSchemaRowset(catalogue, schema, restrictions);
  // A request that came in during the read throws even if a rowset was returned, since its rows
  // may be incomplete.
  if (running.CancelRequested())
    throw EDatabaseError(QStringLiteral("The statement was cancelled"));
  return result;
}

QString TADOConnection::GetInfo(unsigned short infoType) const
{
  if (!GetConnected())
    return QString();
  SQLWCHAR buffer[256] = {};
  SQLSMALLINT length = 0;
  // SQLGetInfoW counts in bytes, both ways: a length of 20 with 2-byte characters is 10
  // characters. For a truncated value it reports the full length, hence the limit of 255 below.
  if (!ODBCSucceeded(SQLGetInfoW(FConnection->Get(), infoType, buffer, SQLSMALLINT(sizeof buffer), &length)))
    return QString();
  return QString::fromUtf16(
      reinterpret_cast<const char16_t*>(buffer),
      std::min<qsizetype>(length / qsizetype(sizeof(SQLWCHAR)), qsizetype(std::size(buffer)) - 1));
}

QString TADOConnection::DriverName() const
{
  return GetInfo(SQL_DRIVER_NAME);
}

QString TADOConnection::DbmsName() const
{
  return GetInfo(SQL_DBMS_NAME);
}

QStringList TADOConnection::SuggestedSyntaxProviders() const
{
  // Matches parts of the name in any case. A closed connection gives an empty name, which matches
  // nothing and ends in an empty list.
  const QString dbms = DbmsName();
  if (dbms.contains(u"PostgreSQL", Qt::CaseInsensitive))
    return {QStringLiteral("TvxPostgreSQLSyntaxProvider")};
  if (dbms.contains(u"MariaDB", Qt::CaseInsensitive) || dbms.contains(u"MySQL", Qt::CaseInsensitive))
    return {QStringLiteral("TvxMySQLSyntaxProvider")};
  if (dbms.contains(u"SQLite", Qt::CaseInsensitive))
    return {QStringLiteral("TvxSQLiteSyntaxProvider")};
  if (dbms.contains(u"ACCESS", Qt::CaseInsensitive))
    return {QStringLiteral("TvxMSAccessSyntaxProvider")};
  return {};
}

std::unique_ptr<TDataSet> TADOConnection::CreateDataSet()
{
  return std::make_unique<TADODader>(this);
}

bool TADOConnection::DoCancel()
{
  {
    // Not sent yet: the statement checks the connection's request before it starts.
    std::lock_guard lock(FCancelLock);
    if (!FCancelStatement)
      return true;
  }
  // The lock is released by now, because SendCancel takes it itself.
  return FResender.Request();
}

bool TADOConnection::SendCancel()
{
  // Held across SQLCancel so that UnmarkStatement cannot clear the handle in the middle of the
  // call. The result true says that a request was sent, not that the driver obeyed.
  std::lock_guard lock(FCancelLock);
  if (!FCancelStatement)
    return false;
  SQLCancel(FCancelStatement);
  return true;
}

void TADOConnection::MarkStatement(void* statement)
{
  {
    std::lock_guard lock(FCancelLock);
    FCancelStatement = statement;
  }
  // Begins only after the handle is stored, so that the resender finds it; UnmarkStatement goes in
  // the opposite order.
  FResender.Begin();
}

void TADOConnection::UnmarkStatement()
{
  // No request is being sent once End returns: the handle may go.
  FResender.End();
  std::lock_guard lock(FCancelLock);
  FCancelStatement = nullptr;
}

TADOConnection::TStatementScope::TMark::TMark(TADOConnection& connection, const TODBCHandle& statement)
    : Connection(connection)
{
  Connection.MarkStatement(statement.Get());
}

TADOConnection::TStatementScope::TMark::~TMark()
{
  Connection.UnmarkStatement();
}

// The statement handle must outlive this scope. Should FRunning fail to construct after FMark,
// FMark's destructor still unmarks the statement, though the scope's own destructor does not run.
TADOConnection::TStatementScope::TStatementScope(TADOConnection& connection, const TODBCHandle& statement)
    : FMark(connection, statement), FRunning(connection)
{
}

TADOConnection::TStatementScope::~TStatementScope() = default;

void TADOConnection::RaiseStatementError(const TODBCHandle& statement, const QString& what,
                                         bool cancelRequested) const
{
  const QString state = statement.SqlState();
  QString message = statement.Diagnostics();
  if (message.isEmpty())
    message = what + QStringLiteral(" failed");
  // HY008 is ODBC's state for a cancelled operation; the flag covers drivers that report another
  // one. A cancelled call without diagnostics and with what "X" reads "The statement was
  // cancelled: X failed".
  if (cancelRequested || state == u"HY008")
    message = QStringLiteral("The statement was cancelled: ") + message;
  throw EDatabaseError(message);
}

namespace {

// The names an enumeration of the driver manager lists (SQLDrivers, SQLDataSources), sorted.
QStringList EnumerateNames(
    const std::function<SQLRETURN(SQLHENV, SQLUSMALLINT, SQLWCHAR*, SQLSMALLINT, SQLSMALLINT*)>& next)
{
  QStringList result;
  try {
    TODBCHandle environment(SQL_HANDLE_ENV, nullptr);
    SQLSetEnvAttr(environment.Get(), SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    for (SQLUSMALLINT direction = SQL_FETCH_FIRST;; direction = SQL_FETCH_NEXT) {
      SQLWCHAR name[256] = {};
      SQLSMALLINT length = 0;
      // Any result but success ends the list, the normal SQL_NO_DATA as well as an error. Lengths
      // here are in characters, unlike in GetInfo.
      if (!ODBCSucceeded(next(environment.Get(), direction, name, SQLSMALLINT(std::size(name)), &length)))
        break;
      result << QString::fromUtf16(reinterpret_cast<const char16_t*>(name),
                                   std::min<qsizetype>(length, qsizetype(std::size(name)) - 1));
    }
  } catch (const EDatabaseError&) {
    return {};
  }
  result.sort(Qt::CaseInsensitive);
  return result;
}

} // namespace

QStringList TADOConnection::ODBCDrivers()
{
  return EnumerateNames(
      [](SQLHENV env, SQLUSMALLINT direction, SQLWCHAR* name, SQLSMALLINT size, SQLSMALLINT* length) {
        // The driver's attributes are fetched only to fill the call and are dropped; the lambda
        // fits SQLDriversW to the signature EnumerateNames expects.
        SQLWCHAR attributes[1024];
        SQLSMALLINT attributesLength = 0;
        return SQLDriversW(env, direction, name, size, length, attributes, SQLSMALLINT(std::size(attributes)),
                           &attributesLength);
      });
}

QStringList TADOConnection::ODBCDataSources()
{
  return EnumerateNames(
      [](SQLHENV env, SQLUSMALLINT direction, SQLWCHAR* name, SQLSMALLINT size, SQLSMALLINT* length) {
        SQLWCHAR description[512];
        SQLSMALLINT descriptionLength = 0;
        return SQLDataSourcesW(env, direction, name, size, length, description,
                               SQLSMALLINT(std::size(description)), &descriptionLength);
      });
}

} // namespace vx
