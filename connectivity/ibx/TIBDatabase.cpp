/*
 * Holds one Firebird attachment and lends its handle to the datasets and transactions that work on
 * it. DoConnect builds the parameter block from Params and attaches; Detach is the way back, used
 * by closing, by the destructor and by RaiseError when the server is gone. A lost attachment
 * leaves a message in place of the handle, and the database counts as connected until it is
 * closed. While a TStatement lives, a cancel request from another thread is repeated through
 * SendCancel until the statement ends.
 */
#include "connectivity/ibx/TIBDatabase.h"

#include "connectivity/ibx/TIBDader.h"
#include "connectivity/ibx/TIBTransaction.h"
#include "connectivity/ibx/VxFirebirdCancel.h"
#include "connectivity/ibx/VxFirebirdTypes.h"
#include "metadata/db/EDatabaseError.h"

#include <algorithm>
#include <chrono>

namespace vx {

namespace {

// Together with SideCancelAfter this sets when the side attachment steps in: 50 resends of 20 ms
// make 1000 ms, and again at resend 100, because Send tests the resend number modulo 50. Changing
// either constant moves that moment.
constexpr auto ResendInterval = std::chrono::milliseconds(20);
// A second of resends before a stop through the side attachment.
constexpr int SideCancelAfter = 50;

// The status codes of an attachment that is gone: the server went away or shut it down.
bool IsConnectionLost(const ISC_STATUS* status)
{
  // The vector holds pairs of kind and value, and kind 1 says that status[1] is an error code.
  // Only this first code is compared, not the ones that may follow it.
  if (status[0] != 1)
    return false;
  switch (status[1]) {
  case isc_network_error:
  case isc_net_read_err:
  case isc_net_write_err:
  case isc_lost_db_connection:
  case isc_shutdown:
  case isc_att_shutdown:
    return true;
  default:
    return false;
  }
}

} // namespace

TIBDatabase::TIBDatabase(QObject* owner)
    : TCustomConnection(owner), FSideCancel(SideCancelAfter),
      FResender([this](int resend) { return SendCancel(resend); }, ResendInterval)
{
}

// Closing has to happen here: once this destructor is done, a virtual call from the base class no
// longer reaches DoDisconnect of this class.
TIBDatabase::~TIBDatabase()
{
  try {
    Close();
  } catch (...) {
    // A destructor never throws; the attachment is dropped below in any case.
  }
  if (FHandle)
    Detach();
}

void TIBDatabase::SetDatabaseName(const QString& value)
{
  if (value == FDatabaseName)
    return;
  // Closed before the name changes, so when Close throws, the old name still matches the open
  // attachment.
  Close();
  FDatabaseName = value;
}

// The first matching line wins, and lines without an equals sign are skipped. Blanks are trimmed
// from the name but not from the value: "User_Name = bob" is found as user_name and gives " bob",
// with its leading blank.
QString TIBDatabase::Param(const QString& name) const
{
  for (const QString& line : FParams) {
    const qsizetype eq = line.indexOf(u'=');
    if (eq >= 0 && QStringView(line).left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0)
      return line.mid(eq + 1);
  }
  return {};
}

void TIBDatabase::SetParam(const QString& name, const QString& value)
{
  for (qsizetype i = 0; i < FParams.size(); ++i) {
    const QString& line = FParams[i];
    const qsizetype eq = line.indexOf(u'=');
    if (eq >= 0 && QStringView(line).left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0) {
      // Either branch changes the list under the reference and the index, so the loop must not go
      // on after it. Only the first matching line is touched, the same one that Param reads.
      if (value.isEmpty())
        FParams.removeAt(i);
      else
        FParams[i] = name + u'=' + value;
      return;
    }
  }
  if (!value.isEmpty())
    FParams.append(name + u'=' + value);
}

QString TIBDatabase::Description() const
{
  QString text = FDatabaseName;
  const QString user = Param(QStringLiteral("user_name"));
  if (!user.isEmpty())
    text += QStringLiteral(" (") + user + u')';
  return text;
}

std::unique_ptr<TDataSet> TIBDatabase::CreateDataSet()
{
  auto dataSet = std::make_unique<TIBDader>(this);
  dataSet->SetTransaction(FDefaultTransaction);
  return dataSet;
}

QStringList TIBDatabase::SuggestedSyntaxProviders() const
{
  // Firebird's probe tells it from InterBase.
  return {QStringLiteral("TvxFirebirdSyntaxProvider"), QStringLiteral("TvxIBSyntaxProvider")};
}

QStringList TIBDatabase::GetTableNames(bool systemTables)
{
  QString sql = QStringLiteral("select rdb$relation_name from rdb$relations where rdb$view_blr is null");
  if (!systemTables)
    sql += QStringLiteral(" and coalesce(rdb$system_flag, 0) = 0");
  sql += QStringLiteral(" order by rdb$relation_name");
  // The dataset gets no transaction here, so it reads in one of its own and neither needs nor
  // starts the default transaction.
  TIBDader dataSet(this);
  dataSet.PSSetCommandText(sql);
  dataSet.Open();
  QStringList names;
  for (; !dataSet.Eof(); dataSet.Next()) {
    QString name = dataSet.Fields(0).AsString();
    // Only blanks at the end are padding; those inside or in front belong to the stored name. "EMP
    // " becomes "EMP".
    while (name.endsWith(u' '))
      name.chop(1);
    names << name;
  }
  return names;
}

void TIBDatabase::CheckNotLost() const
{
  if (!FLostMessage.isEmpty())
    throw EDatabaseError(FLostMessage);
}

isc_db_handle* TIBDatabase::Handle()
{
  // Checked before the handle, because Detach has already zeroed it after a loss and the caller
  // would otherwise hear only that the database is closed.
  CheckNotLost();
  if (!FHandle)
    throw EDatabaseError(QStringLiteral("The database is closed"));
  return &FHandle;
}

void TIBDatabase::AddTransaction(TIBTransaction* transaction)
{
  // A transaction can still be listed when it is started again, and must be listed once. The
  // pointers are not owned, so a transaction has to leave the list before it is destroyed.
  if (std::find(FTransactions.begin(), FTransactions.end(), transaction) == FTransactions.end())
    FTransactions.push_back(transaction);
}

void TIBDatabase::RemoveTransaction(TIBTransaction* transaction)
{
  std::erase(FTransactions, transaction);
}

void TIBDatabase::RaiseError(const ISC_STATUS* status, const TRunningStatement* statement)
{
  QString message = FirebirdStatusText(status);
  if (message.isEmpty())
    message = QStringLiteral("Firebird error %1").arg(status[1]);
  if (IsConnectionLost(status)) {
    // The attachment is gone, but the database stays open, refusing every statement with
    // this message, until it is closed: work that spans many statements (a metadata load)
    // must not go on silently on a new attachment.
    Detach();
    FLostMessage = QStringLiteral("The connection to the database was lost: ") + message;
    throw EDatabaseError(FLostMessage);
  }
  // Reached only while the attachment is alive, so a loss takes precedence over a cancel in the
  // message. The statement may be null, as it is for calls made by a transaction.
  if (statement && statement->CancelRequested())
    message = QStringLiteral("The statement was cancelled: ") + message;
  throw EDatabaseError(message);
}

// True after a loss as well, although FHandle is 0 then. Code that needs a usable attachment must
// go through Handle or CheckNotLost instead.
bool TIBDatabase::GetConnected() const
{
  return FHandle != 0 || !FLostMessage.isEmpty();
}

void TIBDatabase::DoConnect()
{
  QByteArray dpb;
  dpb.append(char(isc_dpb_version1));
  const struct {
    const char* Name;
    char Tag;
  } texts[] = {{"user_name", char(isc_dpb_user_name)},
               {"password", char(isc_dpb_password)},
               {"sql_role_name", char(isc_dpb_sql_role_name)}};
  for (const auto& text : texts) {
    const QString value = Param(QString::fromLatin1(text.Name));
    if (!value.isEmpty())
      AppendFirebirdDpbText(dpb, text.Tag, value.toUtf8());
  }
  AppendFirebirdDpbText(dpb, char(isc_dpb_lc_ctype), QByteArrayLiteral("UTF8"));
  // Names of the database and of the user are UTF-8 as well.
  dpb.append(char(isc_dpb_utf8_filename));
  // The length byte of the tag before it: 0, as that tag carries no value.
  dpb.append(char(0));

  ISC_STATUS_ARRAY status{};
  // A local handle, so a failed attach leaves the members as they were and the database closed.
  isc_db_handle handle = 0;
  const QByteArray name = FDatabaseName.toUtf8();
  if (isc_attach_database(status, short(name.size()), name.constData(), &handle, short(dpb.size()),
                          dpb.constData())) {
    QString message = FirebirdStatusText(status);
    throw EDatabaseError(message.isEmpty() ? QStringLiteral("Cannot attach to %1").arg(FDatabaseName)
                                           : message);
  }
  FHandle = handle;
  FCancelHandle = handle;
  // The side attachment reuses this name and parameter block, which makes it log in as the same
  // user.
  FSideCancel.Prepare(name, dpb, handle);
}

void TIBDatabase::DoDisconnect()
{
  Detach();
  FLostMessage.clear();
}

void TIBDatabase::Detach()
{
  // Transactions end with the attachment: the server rolls back what was not committed.
  const std::vector<TIBTransaction*> transactions = FTransactions;
  // Must run before the detach, while the handle is still valid: the client library refuses to
  // detach with transactions open.
  for (TIBTransaction* transaction : transactions)
    transaction->DatabaseClosing();
  FTransactions.clear();
  // Cleared before the detach, so that a cancel request arriving from now on finds 0 and sends
  // nothing.
  FCancelHandle = 0;
  FSideCancel.Reset();
  if (!FHandle)
    return;
  ISC_STATUS_ARRAY status{};
  // A lost attachment fails to detach, and the client library drops its handle all the same.
  isc_detach_database(status, &FHandle);
  FHandle = 0;
}

// Called by the resender, possibly while another thread is inside the statement, hence the atomic
// copy, read once, instead of FHandle. Returns false when there is no attachment to stop.
bool TIBDatabase::SendCancel(int resend)
{
  const isc_db_handle handle = FCancelHandle.load();
  return handle && FSideCancel.Send(handle, resend);
}

bool TIBDatabase::DoCancel()
{
  return FResender.Request();
}

void TIBDatabase::BeginStatement()
{
  FResender.Begin();
}

void TIBDatabase::EndStatement()
{
  // The resending must be over before Settle clears a leftover stop, or a late request could still
  // hit the next call. After a loss the handle is 0 and Settle does nothing.
  FResender.End();
  FSideCancel.Settle(FCancelHandle.load());
}

TIBDatabase::TStatement::TScope::TScope(TIBDatabase& database) : Database(database)
{
  Database.BeginStatement();
}

// Runs during exception unwinding too, so a statement that fails also ends its resending.
TIBDatabase::TStatement::TScope::~TScope()
{
  Database.EndStatement();
}

} // namespace vx
