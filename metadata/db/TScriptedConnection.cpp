/*
 * Stands in for a server by playing back a script of expected statements. A dataset passes its
 * statement and parameters to Run on the connection; Run has Take compare them with the next step,
 * holds the statement if the step asks for it, and then returns the step or raises its error. The
 * script may be shared, so its list of steps, log, first failure and blocking counters are guarded
 * by one lock, and another thread can wait for a blocked statement and release it. Cancelling uses
 * a separate lock and flag in the connection.
 */
#include "metadata/db/TScriptedConnection.h"

#include "core/utils/VxFieldTypes.h"
#include "metadata/db/EDatabaseError.h"

namespace vx {

namespace {

// Shows a value with its type, so that equal-looking values can be told apart: ID=1 (int), ID=1
// (QString), NAME=NULL.
QString ParamsText(const TParams& params)
{
  QStringList parts;
  for (int i = 0; i < params.Count(); ++i) {
    const TParam& param = params[i];
    const QVariant& value = param.Value();
    QString text;
    if (!value.isValid())
      text = QStringLiteral("unassigned");
    else if (value.typeId() == QMetaType::Nullptr)
      text = QStringLiteral("NULL");
    else
      text = QStringLiteral("%1 (%2)").arg(value.toString(), QString::fromLatin1(value.typeName()));
    parts << QStringLiteral("%1=%2").arg(param.Name(), text);
  }
  return parts.isEmpty() ? QStringLiteral("(none)") : parts.join(QStringLiteral(", "));
}

// Compares by position: names in any letter case, then values. Unassigned and NULL count as
// different; data type and direction are not compared.
bool SameParams(const TParams& expected, const TParams& received)
{
  if (expected.Count() != received.Count())
    return false;
  for (int i = 0; i < expected.Count(); ++i) {
    const QVariant& a = expected[i].Value();
    const QVariant& b = received[i].Value();
    if (expected[i].Name().compare(received[i].Name(), Qt::CaseInsensitive) != 0)
      return false;
    if (a.isValid() != b.isValid() ||
        (a.typeId() == QMetaType::Nullptr) != (b.typeId() == QMetaType::Nullptr))
      return false;
    if (a != b)
      return false;
  }
  return true;
}

// Where two texts first differ, shown with a little context, so that a difference of one
// blank in a long catalogue statement is found at a glance.
QString FirstDifference(const QString& expected, const QString& received)
{
  qsizetype i = 0;
  while (i < expected.size() && i < received.size() && expected[i] == received[i])
    ++i;
  // Starts 20 characters before the difference and shows up to 40: for offset 30 that is 10 to 49,
  // for offset 5 it is 0 to 39.
  const qsizetype from = qMax<qsizetype>(0, i - 20);
  auto around = [&](const QString& text) {
    QString part = text.mid(from, 40);
    part.replace(QLatin1Char('\r'), QStringLiteral("\\r")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QStringLiteral("...%1...").arg(part);
  };
  return QStringLiteral("first difference at offset %1:\n  expected %2\n  received %3")
      .arg(i)
      .arg(around(expected), around(received));
}

} // namespace

// Returns, Fails, Affects and WaitsForCancel each set the one answer of the step, so the last call
// wins; Holds and WithParams add to any of them.
TSqlScriptStep& TSqlScriptStep::Returns(TMemoryTable table)
{
  FAnswer = TAnswer::Rows;
  FTable = std::move(table);
  return *this;
}

TSqlScriptStep& TSqlScriptStep::Returns(QStringView tableText)
{
  return Returns(TMemoryTable::FromText(tableText));
}

TSqlScriptStep& TSqlScriptStep::Fails(QString message)
{
  FAnswer = TAnswer::Error;
  FErrorMessage = std::move(message);
  return *this;
}

TSqlScriptStep& TSqlScriptStep::Affects(int rows)
{
  FAnswer = TAnswer::Execute;
  FRowsAffected = rows;
  return *this;
}

TSqlScriptStep& TSqlScriptStep::WaitsForCancel(std::chrono::milliseconds limit)
{
  FAnswer = TAnswer::WaitForCancel;
  FCancelLimit = limit;
  return *this;
}

TSqlScriptStep& TSqlScriptStep::Holds(std::chrono::milliseconds limit)
{
  FHoldLimit = limit;
  return *this;
}

TSqlScriptStep& TSqlScriptStep::WithParams(TParams params)
{
  FParams = std::move(params);
  return *this;
}

TSqlScriptStep& TSqlScript::Expect(const QString& sql)
{
  // Guards the append, not the later changes to the returned step, so finish a step before its
  // statement can be sent.
  std::lock_guard lock(FLock);
  return FSteps.emplace_back(sql);
}

QStringList TSqlScript::Sent() const
{
  std::lock_guard lock(FLock);
  return FSent;
}

int TSqlScript::Remaining() const
{
  std::lock_guard lock(FLock);
  return int(FSteps.size() - FNext);
}

QString TSqlScript::Failure() const
{
  std::lock_guard lock(FLock);
  return FFailure;
}

void TSqlScript::CheckFinished() const
{
  std::lock_guard lock(FLock);
  // Reported first, because a mismatch does not advance the script: the steps left over are then a
  // consequence, even if the caller swallowed the exception.
  if (!FFailure.isEmpty())
    throw EScriptMismatch(FFailure);
  if (FNext < FSteps.size()) {
    QString message = QStringLiteral("Scripted connection: %1 expected statement(s) not sent, the first:\n%2")
                          .arg(FSteps.size() - FNext)
                          .arg(FSteps[FNext].Sql());
    throw EScriptMismatch(message);
  }
}

bool TSqlScript::WaitUntilBlocked(std::chrono::milliseconds timeout) const
{
  std::unique_lock lock(FLock);
  return FBlockedChanged.wait_for(lock, timeout, [this] { return FBlocked > 0; });
}

void TSqlScript::SetBlocked(bool value)
{
  {
    std::lock_guard lock(FLock);
    FBlocked += value ? 1 : -1;
  }
  FBlockedChanged.notify_all();
}

void TSqlScript::Release()
{
  {
    std::lock_guard lock(FLock);
    // Counted, so a release that comes before its Hold is kept: the count goes from 0 to 1, and
    // Hold then returns at once and takes it back to 0.
    ++FReleases;
  }
  FBlockedChanged.notify_all();
}

bool TSqlScript::Hold(std::chrono::milliseconds limit)
{
  std::unique_lock lock(FLock);
  ++FBlocked;
  FBlockedChanged.notify_all();
  // Waiting gives up the lock, so Release can get in. WaitUntilBlocked waits on the same condition
  // variable for something else, which is why notify_all is needed.
  const bool released = FBlockedChanged.wait_for(lock, limit, [this] { return FReleases > 0; });
  if (released)
    --FReleases;
  --FBlocked;
  return released;
}

// The caller must hold FLock. Keeps the first failure for CheckFinished and always throws, which
// Take relies on to stop at a failed check.
void TSqlScript::Mismatch(const QString& message)
{
  if (FFailure.isEmpty())
    FFailure = message;
  throw EScriptMismatch(message);
}

const TSqlScriptStep& TSqlScript::Take(const QString& sql, const TParams& params)
{
  std::lock_guard lock(FLock);
  // Logged before the checks, so Sent also lists statements that were refused, and number counts
  // from 1.
  FSent << sql;
  const int number = int(FSent.size());
  if (FNext >= FSteps.size())
    Mismatch(QStringLiteral("Scripted connection: statement %1 was not expected (the script has %2)\n"
                            "received:\n%3")
                 .arg(number)
                 .arg(FSteps.size())
                 .arg(sql));
  const TSqlScriptStep& step = FSteps[FNext];
  if (step.Sql() != sql)
    Mismatch(QStringLiteral("Scripted connection: statement %1 is not the one expected\n"
                            "expected:\n%2\nreceived:\n%3\n%4")
                 .arg(number)
                 .arg(step.Sql(), sql, FirstDifference(step.Sql(), sql)));
  if (step.ExpectedParams() && !SameParams(*step.ExpectedParams(), params))
    Mismatch(QStringLiteral("Scripted connection: statement %1 has other parameters\n%2\n"
                            "expected: %3\nreceived: %4")
                 .arg(number)
                 .arg(sql, ParamsText(*step.ExpectedParams()), ParamsText(params)));
  ++FNext;
  return step;
}

TScriptedConnection::TScriptedConnection(QObject* owner)
    : TScriptedConnection(std::make_shared<TSqlScript>(), owner)
{
}

TScriptedConnection::TScriptedConnection(std::shared_ptr<TSqlScript> script, QObject* owner)
    : TCustomConnection(owner), FScript(std::move(script))
{
}

TScriptedConnection::~TScriptedConnection()
{
  // Done here because the overrides of this class, such as DoDisconnect, are no longer reached
  // from the base destructor.
  Close();
}

std::unique_ptr<TDataSet> TScriptedConnection::CreateDataSet()
{
  return std::make_unique<TScriptedDataSet>(this);
}

void TScriptedConnection::DoConnect()
{
  if (!FConnectError.isEmpty())
    throw EDatabaseError(FConnectError);
  FConnected = true;
  ++FOpenCount;
}

void TScriptedConnection::DoDisconnect()
{
  FConnected = false;
}

bool TScriptedConnection::DoCancel()
{
  if (FCancelRefused)
    return false;
  {
    // Set under the lock so that Run cannot miss it between testing the flag and going to sleep.
    std::lock_guard lock(FWaitLock);
    FCancelSignal = true;
  }
  FCancelled.notify_all();
  return true;
}

const TSqlScriptStep& TScriptedConnection::Run(const QString& sql, const TParams& params)
{
  if (!FConnected)
    throw EDatabaseError(QStringLiteral("The connection is closed"));
  if (!FScript)
    throw EScriptMismatch(QStringLiteral("Scripted connection: no script"));
  {
    // Before the statement counts as running: from then on every cancel request is its own.
    std::lock_guard lock(FWaitLock);
    FCancelSignal = false;
  }
  TRunningStatement running(*this);
  const TSqlScriptStep& step = FScript->Take(sql, params);
  // A zero limit means no hold. A cancel that arrives during the hold stays set, so a
  // WaitForCancel step then ends its wait at once.
  if (step.HoldLimit().count() > 0 && !FScript->Hold(step.HoldLimit()))
    throw EScriptMismatch(QStringLiteral("Scripted connection: nothing released the statement\n%1").arg(sql));
  switch (step.Answer()) {
  case TSqlScriptStep::TAnswer::Error:
    throw EDatabaseError(step.ErrorMessage());
  case TSqlScriptStep::TAnswer::WaitForCancel: {
    FScript->SetBlocked(true);
    bool cancelled = false;
    {
      // The scope drops this lock before SetBlocked takes the lock of the script, so Run does not
      // hold both.
      std::unique_lock lock(FWaitLock);
      cancelled = FCancelled.wait_for(lock, step.CancelLimit(), [this] { return FCancelSignal; });
    }
    FScript->SetBlocked(false);
    if (!cancelled)
      throw EScriptMismatch(
          QStringLiteral("Scripted connection: nothing cancelled the statement\n%1").arg(sql));
    throw EDatabaseError(QStringLiteral("The statement was cancelled"));
  }
  default:
    return step;
  }
}

TScriptedDataSet::TScriptedDataSet(TScriptedConnection* connection) : TMemoryDataSet({}, connection)
{
}

bool TScriptedDataSet::InternalOpen()
{
  auto& connection = static_cast<TScriptedConnection&>(CheckConnected());
  const TSqlScriptStep& step = connection.Run(CommandText(), Params());
  SetTable(step.Table());
  return TMemoryDataSet::InternalOpen();
}

// Takes a step of its own, so describing and then opening needs the statement in the script twice.
void TScriptedDataSet::InternalInitFieldDefs()
{
  auto& connection = static_cast<TScriptedConnection&>(CheckConnected());
  const TSqlScriptStep& step = connection.Run(CommandText(), Params());
  for (const TFieldDef& column : step.Table().Columns())
    FieldDefs().Add(column);
}

int TScriptedDataSet::InternalExecute(const QString& sql, const TParams& params)
{
  auto& connection = static_cast<TScriptedConnection&>(CheckConnected());
  return connection.Run(sql, params).RowsAffected();
}

} // namespace vx
