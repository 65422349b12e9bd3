/*
 * Runs SQL text through Qt SQL and hands the rows to the dataset base class. Opening and executing
 * both go through Run, which binds the parameters and marks the statement as running; Fetch then
 * moves through the rows and GetFieldValue reads the current one. The query kept from InternalOpen
 * until InternalClose is the only state held here. Describing columns without running the text
 * takes another path, through the connection's bridge.
 */
#include "connectivity/dbexpress/TSQLDader.h"

#include "connectivity/dbexpress/TSQLConnection.h"
#include "connectivity/dbexpress/TSQLDriverBridge.h"
#include "core/utils/VxHelpers.h"
#include "metadata/db/EDatabaseError.h"
#include "metadata/db/VxSqlParams.h"

#include <QSqlError>
#include <QSqlQuery>

#include <limits>

namespace vx {

namespace {

// The value a parameter binds: a typed null for null and unassigned values, so that every
// driver sends NULL.
QVariant BindValue(const TParam& param)
{
  if (!param.IsNull())
    return param.Value();
  // The declared type picks the type of the null: a null ftBCD goes out as a null double, and
  // types not listed, dates among them, as null text.
  switch (param.DataType()) {
  case TFieldType::ftSmallint:
  case TFieldType::ftInteger:
  case TFieldType::ftWord:
  case TFieldType::ftAutoInc:
    return QVariant(QMetaType::fromType<int>());
  case TFieldType::ftLargeint:
    return QVariant(QMetaType::fromType<qlonglong>());
  case TFieldType::ftFloat:
  case TFieldType::ftCurrency:
  case TFieldType::ftBCD:
  case TFieldType::ftFMTBcd:
    return QVariant(QMetaType::fromType<double>());
  case TFieldType::ftBoolean:
    return QVariant(QMetaType::fromType<bool>());
  default:
    return QVariant(QMetaType::fromType<QString>());
  }
}

// Integers as the column's width says; drivers differ (the PostgreSQL one returns an
// unsigned type for positive 64-bit values).
QVariant NormalisedValue(const QVariant& value, TFieldType type)
{
  switch (type) {
  case TFieldType::ftSmallint:
  case TFieldType::ftInteger: {
    bool ok = false;
    const qlonglong n = value.toLongLong(&ok);
    // A number that does not fit an int keeps the driver's type instead of being cut: 3000000000
    // in an ftInteger column stays a 64-bit value.
    if (ok && n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
      return QVariant(int(n));
    return value;
  }
  case TFieldType::ftLargeint:
    // Unsigned values above 9223372036854775807 would turn negative as qlonglong, so they stay
    // unsigned; an unsigned 5 becomes a signed 5.
    if (value.metaType().id() == QMetaType::ULongLong &&
        value.toULongLong() > qulonglong(std::numeric_limits<qlonglong>::max()))
      return value;
    return QVariant(value.toLongLong());
  default:
    return value;
  }
}

} // namespace

TSQLDader::TSQLDader(TSQLConnection* connection) : TDataSet(connection)
{
}

TSQLDader::~TSQLDader()
{
  // Close must run here, while the InternalClose of this class can still be reached; an exception
  // leaving a destructor would end the program.
  try {
    Close();
  } catch (...) {
    // Closing only drops the buffered result.
  }
}

TSQLConnection* TSQLDader::SQLConnection() const
{
  return static_cast<TSQLConnection*>(Connection());
}

TSQLConnection& TSQLDader::CheckSQLConnection() const
{
  auto* connection = dynamic_cast<TSQLConnection*>(&CheckConnected());
  if (!connection)
    throw EDatabaseError(QStringLiteral("The dataset needs a TSQLConnection"));
  return *connection;
}

std::unique_ptr<QSqlQuery> TSQLDader::Run(const QString& sql, const TParams& params) const
{
  TSQLConnection& connection = CheckSQLConnection();
  // Database() raises for a closed connection or a foreign thread, so that check comes before a
  // statement is marked as running.
  auto result = std::make_unique<QSqlQuery>(connection.Database());
  QSqlQuery& query = *result;
  const std::vector<TSqlParamRef> refs = ParseSqlParams(sql);
  // One value for each reference, in the order of refs: addBindValue fills the question marks by
  // position, so both orders must agree.
  std::vector<QVariant> values;
  values.reserve(refs.size());
  for (const TSqlParamRef& ref : refs)
    values.push_back(BindValue(params.ParamByName(ref.Name)));

  // The marking covers prepare as well as exec and ends with the scope, also when an exception
  // leaves it.
  TSQLConnection::TStatement running(connection);
  bool ok = false;
  if (refs.empty()) {
    ok = query.exec(sql);
  } else {
    ok = query.prepare(
        ReplaceSqlParams(sql, refs, [](const TSqlParamRef&, int) { return QStringLiteral("?"); }));
    if (ok) {
      for (const QVariant& value : values)
        query.addBindValue(value);
      ok = query.exec();
    }
  }
  if (!ok)
    connection.RaiseError(query.lastError(), &running.Running());
  // A statement that ended on its own while a cancel was asked for counts as cancelled:
  // the caller no longer wants its result.
  if (running.CancelRequested())
    throw EDatabaseError(QStringLiteral("The statement was cancelled"));
  return result;
}

bool TSQLDader::InternalOpen()
{
  TSQLConnection& connection = CheckSQLConnection();
  FQuery = Run(CommandText(), Params());
  // The columns are read from the executed statement before the first row is fetched. A statement
  // without a result set opens on no record.
  connection.Bridge().DescribeResult(*FQuery, FieldDefs());
  return FQuery->isSelect() && Fetch(true);
}

bool TSQLDader::Fetch(bool first)
{
  if (!FQuery)
    return false;
  TSQLConnection& connection = CheckSQLConnection();
  // Some drivers compute rows only when they are fetched: errors and cancels come here.
  TSQLConnection::TStatement running(connection);
  // Both calls return false at the end of the rows and on failure alike; only lastError tells the
  // two apart.
  const bool onRecord = first ? FQuery->first() : FQuery->next();
  if (!onRecord && FQuery->lastError().type() != QSqlError::NoError)
    connection.RaiseError(FQuery->lastError(), &running.Running());
  if (running.CancelRequested())
    throw EDatabaseError(QStringLiteral("The statement was cancelled"));
  return onRecord;
}

void TSQLDader::InternalClose()
{
  FQuery.reset();
}

void TSQLDader::InternalInitFieldDefs()
{
  TSQLConnection& connection = CheckSQLConnection();
  // Called for its check alone: the bridge talks to the client library directly, where Qt SQL does
  // not test for a closed connection or a wrong thread.
  connection.Database();
  TSQLDriverBridge& bridge = connection.Bridge();
  const QString sql = CommandText();
  const std::vector<TSqlParamRef> refs = ParseSqlParams(sql);
  // This text goes to the client library and not to Qt, so the bridge chooses the placeholders;
  // Run can use question marks for every driver.
  const QString text = ReplaceSqlParams(
      sql, refs, [&bridge](const TSqlParamRef&, int ordinal) { return bridge.Placeholder(ordinal); });
  TSQLConnection::TStatement running(connection);
  bridge.Describe(text, FieldDefs());
}

bool TSQLDader::InternalFirst()
{
  return Fetch(true);
}

bool TSQLDader::InternalNext()
{
  return Fetch(false);
}

QVariant TSQLDader::GetFieldValue(int index) const
{
  if (!FQuery)
    return VarNull();
  const QVariant value = FQuery->value(index);
  if (value.isNull())
    return VarNull();
  // The same index serves the query and FieldDefs, because DescribeResult adds the definitions in
  // column order.
  return NormalisedValue(value, FieldDefs().Items(index).DataType);
}

int TSQLDader::InternalExecute(const QString& sql, const TParams& params)
{
  // The query is a temporary, so the rows of an open dataset stay untouched. Qt gives -1 when the
  // number of rows is not known.
  return Run(sql, params)->numRowsAffected();
}

} // namespace vx
