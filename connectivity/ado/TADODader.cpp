/*
 * Runs SQL on an ODBC connection and serves the result from memory. Opening, describing and
 * executing share one path: check the connection, get a new statement handle, turn the parameters
 * into bindings, enter a TStatementScope so that a cancel request can reach the call, and raise
 * failures through the connection. The statement is declared before the scope, so it outlives the
 * time in which it can be cancelled. Opening copies the rows into FRows; moving and reading then
 * work on FRows and FRecNo without touching ODBC.
 */
#include "connectivity/ado/TADODader.h"

#include "connectivity/ado/TADOConnection.h"
#include "connectivity/ado/TODBCHandle.h"
#include "core/utils/VxHelpers.h"
#include "metadata/db/EDatabaseError.h"
#include "metadata/db/VxSqlParams.h"

#include <QByteArray>

namespace vx {

namespace {

// Parameter values in the buffers ODBC reads them from when the statement runs.
class TBindings {
public:
  TBindings(const QString& sql, const TParams& params)
  {
    const std::vector<TSqlParamRef> refs = ParseSqlParams(sql);
    FText = ReplaceSqlParams(sql, refs, [](const TSqlParamRef&, int) { return QStringLiteral("?"); });
    // One value is made per reference, in the order of the references, so FValues[i] belongs to
    // marker i + 1.
    FValues.reserve(refs.size());
    for (const TSqlParamRef& ref : refs)
      FValues.push_back(Make(params.ParamByName(ref.Name)));
  }
  const QString& Text() const { return FText; }

  // ODBC keeps the addresses passed here and reads them only when the statement executes. This
  // object must therefore stay alive, and FValues must not grow, until SQLExecDirectW has
  // returned.
  void Bind(const TADOConnection& connection, const TODBCHandle& statement)
  {
    for (size_t i = 0; i < FValues.size(); ++i) {
      TValue& v = FValues[i];
      const SQLRETURN rc =
          SQLBindParameter(statement.Get(), SQLUSMALLINT(i + 1), SQL_PARAM_INPUT, v.CType, v.SqlType,
                           v.ColumnSize, 0, v.Pointer(), v.BufferLength(), &v.Indicator);
      if (!ODBCSucceeded(rc))
        connection.RaiseStatementError(statement, QStringLiteral("SQLBindParameter"), false);
    }
  }

private:
  struct TValue {
    SQLSMALLINT CType = SQL_C_WCHAR;
    SQLSMALLINT SqlType = SQL_WVARCHAR;
    SQLULEN ColumnSize = 1;
    SQLLEN Indicator = 0;
    SQLBIGINT Integer = 0;
    double Float = 0;
    QString Text;
    SQLPOINTER Pointer()
    {
      if (CType == SQL_C_SBIGINT)
        return &Integer;
      if (CType == SQL_C_DOUBLE)
        return &Float;
      return const_cast<ushort*>(Text.utf16());
    }
    // Counted in bytes, two per UTF-16 unit: "abc" gives 6. For the fixed-size C types ODBC
    // ignores the length.
    SQLLEN BufferLength() const { return CType == SQL_C_WCHAR ? SQLLEN(Text.size() * 2) : 0; }
  };

  static TValue Make(const TParam& param)
  {
    TValue v;
    switch (param.DataType()) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftWord:
    case TFieldType::ftAutoInc:
    case TFieldType::ftLargeint:
    case TFieldType::ftBoolean:
      // Integers of every width and booleans share one 64-bit buffer, whose values have up to 19
      // digits; true is sent as 1.
      v.CType = SQL_C_SBIGINT;
      v.SqlType = SQL_BIGINT;
      v.ColumnSize = 19;
      if (!param.IsNull())
        v.Integer = param.Value().toLongLong();
      break;
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
      v.CType = SQL_C_DOUBLE;
      v.SqlType = SQL_DOUBLE;
      v.ColumnSize = 15;
      if (!param.IsNull())
        v.Float = param.Value().toDouble();
      break;
    // Other types, dates among them, travel as text and are converted on the database side.
    default:
      if (!param.IsNull())
        v.Text = param.Value().toString();
      // The size is in characters and at least 1, since a size of 0 can be refused; the indicator
      // holds the real length in bytes. "abc" gives 3 and 6, an empty text 1 and 0, which keeps it
      // distinct from null.
      v.ColumnSize = SQLULEN(std::max<qsizetype>(1, v.Text.size()));
      v.Indicator = SQLLEN(v.Text.size() * 2);
      break;
    }
    // Replaces the length set above; the SQL type stays, so the driver still learns which type the
    // null has.
    if (param.IsNull())
      v.Indicator = SQL_NULL_DATA;
    return v;
  }

  QString FText;
  std::vector<TValue> FValues;
};

} // namespace

TADODader::TADODader(TADOConnection* connection) : TDataSet(connection)
{
}

TADODader::~TADODader()
{
  // Close is called here because virtual calls made from the base destructor no longer reach this
  // class. An exception leaving a destructor would end the program.
  try {
    Close();
  } catch (...) {
    // Closing only drops the buffered rows.
  }
}

TADOConnection* TADODader::ADOConnection() const
{
  return static_cast<TADOConnection*>(Connection());
}

TADOConnection& TADODader::CheckADOConnection() const
{
  auto* connection = dynamic_cast<TADOConnection*>(&CheckConnected());
  if (!connection)
    throw EDatabaseError(QStringLiteral("The dataset needs a TADOConnection"));
  return *connection;
}

TODBCHandle TADODader::NewStatement(TADOConnection& connection) const
{
  TODBCHandle statement(SQL_HANDLE_STMT, connection.Handle());
  // The result is not checked, so a driver without time-outs can still run the statement.
  if (FCommandTimeout > 0)
    SQLSetStmtAttr(statement.Get(), SQL_ATTR_QUERY_TIMEOUT,
                   reinterpret_cast<SQLPOINTER>(SQLULEN(FCommandTimeout)), 0);
  return statement;
}

bool TADODader::InternalOpen()
{
  TADOConnection& connection = CheckADOConnection();
  TODBCHandle statement = NewStatement(connection);
  TBindings bindings(CommandText(), Params());
  {
    TADOConnection::TStatementScope running(connection, statement);
    bindings.Bind(connection, statement);
    const QString& text = bindings.Text();
    // A request that came in before execution has no running call to stop, so it is honoured here.
    if (running.CancelRequested())
      throw EDatabaseError(QStringLiteral("The statement was cancelled"));
    SQLRETURN rc = SQLExecDirectW(statement.Get(), ODBCText(text), SQLINTEGER(text.size()));
    if (!ODBCSucceeded(rc) && rc != SQL_NO_DATA)
      connection.RaiseStatementError(statement, QStringLiteral("SQLExecDirect"), running.CancelRequested());
    FieldDefs().Clear();
    DescribeODBCResult(statement, FieldDefs());
    FRows.clear();
    try {
      // No columns means that the statement produced no result set; fetching would fail, so the
      // dataset opens empty.
      if (FieldDefs().Count() > 0)
        FetchODBCRows(statement, FieldDefs(), FRows);
    } catch (const EDatabaseError&) {
      connection.RaiseStatementError(statement, QStringLiteral("SQLFetch"), running.CancelRequested());
    }
    // A statement that ended on its own while a cancel was asked for counts as cancelled:
    // the caller no longer wants its result.
    if (running.CancelRequested())
      throw EDatabaseError(QStringLiteral("The statement was cancelled"));
  }
  FRecNo = 0;
  return !FRows.empty();
}

void TADODader::InternalClose()
{
  FRows.clear();
  FRecNo = -1;
}

void TADODader::InternalInitFieldDefs()
{
  TADOConnection& connection = CheckADOConnection();
  TODBCHandle statement = NewStatement(connection);
  TBindings bindings(CommandText(), Params());
  TADOConnection::TStatementScope running(connection, statement);
  const QString& text = bindings.Text();
  // Preparing is enough to describe the columns, so no parameter values are bound.
  if (!ODBCSucceeded(SQLPrepareW(statement.Get(), ODBCText(text), SQLINTEGER(text.size()))))
    connection.RaiseStatementError(statement, QStringLiteral("SQLPrepare"), running.CancelRequested());
  try {
    DescribeODBCResult(statement, FieldDefs());
  } catch (const EDatabaseError&) {
    connection.RaiseStatementError(statement, QStringLiteral("SQLDescribeCol"), running.CancelRequested());
  }
}

bool TADODader::InternalFirst()
{
  FRecNo = 0;
  return !FRows.empty();
}

bool TADODader::InternalNext()
{
  // With 3 rows, a call at FRecNo 2 moves to 3, one past the last row, where GetFieldValue answers
  // null.
  if (FRecNo + 1 >= int(FRows.size())) {
    FRecNo = int(FRows.size());
    return false;
  }
  ++FRecNo;
  return true;
}

QVariant TADODader::GetFieldValue(int index) const
{
  if (FRecNo < 0 || FRecNo >= int(FRows.size()) || index >= FRows[size_t(FRecNo)].size())
    return VarNull();
  return FRows[size_t(FRecNo)].at(index);
}

int TADODader::InternalExecute(const QString& sql, const TParams& params)
{
  TADOConnection& connection = CheckADOConnection();
  TODBCHandle statement = NewStatement(connection);
  TBindings bindings(sql, params);
  TADOConnection::TStatementScope running(connection, statement);
  bindings.Bind(connection, statement);
  const QString& text = bindings.Text();
  const SQLRETURN rc = SQLExecDirectW(statement.Get(), ODBCText(text), SQLINTEGER(text.size()));
  if (!ODBCSucceeded(rc) && rc != SQL_NO_DATA)
    connection.RaiseStatementError(statement, QStringLiteral("SQLExecDirect"), running.CancelRequested());
  // Stays -1 when the driver reports no count. A statement that touched no row may return
  // SQL_NO_DATA, which is accepted above.
  SQLLEN count = -1;
  SQLRowCount(statement.Get(), &count);
  return int(count);
}

} // namespace vx
