#include "connectivity/dbexpress/TSQLDriverBridge.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <chrono>

namespace vx {

namespace {

// Long enough not to flood the server, short enough that a lost request costs little.
constexpr std::chrono::milliseconds ResendInterval{100};

using TunedBridgeFactory = std::unique_ptr<TSQLDriverBridge> (*)();

// The bridge made for the driver's client library; none for other drivers.
TunedBridgeFactory TunedBridge(const QString& driverName)
{
  const QString name = driverName.toUpper();
  if (name == u"QSQLITE")
    return &CreateSQLiteBridge;
  if (name == u"QPSQL")
    return &CreatePostgresBridge;
  if (name == u"QMYSQL" || name == u"QMARIADB")
    return &CreateMariaDBBridge;
  if (name == u"QIBASE")
    return &CreateFirebirdBridge;
  return nullptr;
}

} // namespace

std::unique_ptr<TSQLDriverBridge> TSQLDriverBridge::Create(const QString& driverName)
{
  const TunedBridgeFactory tuned = TunedBridge(driverName);
  return tuned ? tuned() : CreateGenericBridge(driverName);
}

bool TSQLDriverBridge::IsTuned(const QString& driverName)
{
  return TunedBridge(driverName) != nullptr;
}

TSQLDriverBridge::TSQLDriverBridge()
    : FResender([this](int resend) { return ResendCancel(resend); }, ResendInterval)
{
}

bool TSQLDriverBridge::Cancel()
{
  if (!CanCancel())
    return false;
  FCancelRequested = true;
  return ResendsCancel() ? FResender.Request() : SendCancel();
}

void TSQLDriverBridge::BeginStatement()
{
  FCancelRequested = false;
  FResender.Begin();
}

void TSQLDriverBridge::EndStatement()
{
  FResender.End();
  StatementEnded();
  // Statements Qt runs on its own (table lists) must not see the last request.
  FCancelRequested = false;
}

QString TSQLDriverBridge::Placeholder(int ordinal) const
{
  Q_UNUSED(ordinal);
  return QStringLiteral("?");
}

void TSQLDriverBridge::DescribeResult(const QSqlQuery& query, TFieldDefs& defs)
{
  const QSqlRecord record = query.record();
  for (int i = 0; i < record.count(); ++i) {
    const QSqlField field = record.field(i);
    TNativeColumn column;
    column.Name = field.name();
    column.Type = field.typeID();
    column.Length = field.length();
    column.Scale = field.precision();
    column.Required = field.requiredStatus() == QSqlField::Required;
    column.Binary = field.metaType().id() == QMetaType::QByteArray;
    column.MetaType = field.metaType().id();
    defs.Add(MapColumn(column));
  }
}

} // namespace vx
