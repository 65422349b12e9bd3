/*
 * Runs SQL on a Firebird database through the isc_ client calls and serves the result as a dataset
 * held in memory. Opening turns named parameters into '?' marks, then a TRun prepares the text,
 * binds the values, executes, copies all rows out and finishes, in that order. The server handles
 * are gone before the first row is served, and moving through the dataset only shifts an index
 * over FRows. Commands take the same path without keeping rows and return a count. Each run works
 * in the dataset's transaction if it has one, else in a short one of its own.
 */
#include "connectivity/ibx/TIBDader.h"

#include "connectivity/ibx/TIBDatabase.h"
#include "connectivity/ibx/TIBTransaction.h"
#include "connectivity/ibx/VxFirebirdTypes.h"
#include "core/utils/VxHelpers.h"
#include "metadata/db/EDatabaseError.h"
#include "metadata/db/VxSqlParams.h"

#include <QDateTime>

#include <cstring>
#include <ctime>

namespace vx {

// Named, not anonymous: the statement class below holds two of them.
namespace ibx {

// An XSQLDA with room for count variables.
class TSqlda {
public:
  // The structure needs room for at least one variable, so a count of 0 still allocates one.
  explicit TSqlda(short count) { Resize(count); }
  // Discards the earlier contents and may move the buffer, so a pointer taken from Get() before
  // must be fetched again.
  void Resize(short count)
  {
    FBuffer.assign(XSQLDA_LENGTH(count > 0 ? count : 1), 0);
    Get()->version = SQLDA_VERSION1;
    Get()->sqln = count > 0 ? count : 1;
  }
  XSQLDA* Get() { return reinterpret_cast<XSQLDA*>(FBuffer.data()); }

private:
  std::vector<char> FBuffer;
};

} // namespace ibx

namespace {

// A statement transaction of the dataset's own: read committed, ended with the statement.
const char OwnTransactionParams[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                     isc_tpb_rec_version, isc_tpb_wait};
constexpr int CharsetUnicodeFss = 3;
constexpr int CharsetUtf8 = 4;


// Info buffers hold integers with the low byte first whatever the machine: the bytes 5, 0, 0, 0
// with length 4 give 5.
int InfoInteger(const char* p, int length)
{
  return int(isc_vax_integer(p, short(length)));
}

// Text of a CHAR column without the padding past its length in characters.
QString FixedText(const char* data, int bytes, int subType)
{
  QString text = QString::fromUtf8(data, bytes);
  // The low byte of the subtype is the character set. The column's size is given in bytes for the
  // widest characters, so a CHAR(5) in UNICODE_FSS arrives as 15 bytes: "abc" and 12 blanks make
  // 15 characters, which are cut to 15 / 3 = 5, "abc" and two blanks. Text in other character sets
  // is returned whole.
  const int bytesPerChar = (subType & 0xff) == CharsetUtf8         ? FirebirdUtf8Bytes
                           : (subType & 0xff) == CharsetUnicodeFss ? 3
                                                                   : 0;
  if (bytesPerChar == 0)
    return text;
  const qsizetype chars = bytes / bytesPerChar;
  // Counted in code points, because a character outside the basic plane takes two QChars and would
  // be cut too early or in half.
  const QList<uint> codePoints = text.toUcs4();
  if (codePoints.size() <= chars)
    return text;
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData()), chars);
}

// The scale is a negative power of ten: 12345 with scale -2 becomes 1234.5, then 123.45, as a
// double. Without a scale the value stays an integer.
QVariant ScaledInteger(qint64 value, int scale)
{
  if (scale >= 0)
    return QVariant(value);
  double result = double(value);
  for (int i = 0; i < -scale; ++i)
    result /= 10;
  return QVariant(result);
}

} // namespace

// One statement: its transaction, handle and descriptors, for the time of one call.
using ibx::TSqlda;

// Holds references to the database and the running statement, so both must outlive it; callers
// declare the TStatement first, which makes it the last to go.
class TIBDader::TRun {
public:
  TRun(TIBDatabase& database, TIBTransaction* transaction, const TIBDatabase::TStatement& running)
      : FDatabase(database), FRunning(running), FOut(1), FIn(1)
  {
    ISC_STATUS_ARRAY status{};
    // A transaction handed in is bound to this database if it has none and started if needed. It
    // is left open afterwards, since Finish and the destructor end only FOwnTransaction.
    if (transaction) {
      if (!transaction->DefaultDatabase())
        transaction->SetDefaultDatabase(&database);
      if (transaction->DefaultDatabase() != &database)
        throw EDatabaseError(QStringLiteral("The transaction of the dataset belongs to another database"));
      if (!transaction->InTransaction())
        transaction->StartTransaction();
      FTransaction = transaction->Handle();
    } else {
      if (isc_start_transaction(status, &FOwnTransaction, 1, database.Handle(),
                                short(sizeof OwnTransactionParams), OwnTransactionParams))
        Raise(status);
      FTransaction = &FOwnTransaction;
    }
    if (isc_dsql_allocate_statement(status, database.Handle(), &FStatement))
      Raise(status);
  }

  // The statement is dropped before its transaction ends. A run that did not get through Finish
  // still has its own transaction here and is rolled back; after Finish the handle is 0. Errors
  // are ignored because this may run while another exception is under way.
  ~TRun()
  {
    ISC_STATUS_ARRAY ignored{};
    if (FStatement)
      isc_dsql_free_statement(ignored, &FStatement, DSQL_drop);
    if (FOwnTransaction)
      isc_rollback_transaction(ignored, &FOwnTransaction);
  }

  [[noreturn]] void Raise(const ISC_STATUS* status) { FDatabase.RaiseError(status, &FRunning.Running()); }

  void Prepare(const QString& sql)
  {
    ISC_STATUS_ARRAY status{};
    const QByteArray text = sql.toUtf8();
    // Length 0 tells the client that the text ends at its null character. The call also describes
    // the result columns into FOut.
    if (isc_dsql_prepare(status, FTransaction, &FStatement, 0, text.constData(), SQL_DIALECT_V6, FOut.Get()))
      Raise(status);
    // sqld is the number of columns the statement has, sqln the number that fit. FOut starts with
    // room for one, so a result of 12 columns is described a second time after the resize.
    if (FOut.Get()->sqld > FOut.Get()->sqln) {
      FOut.Resize(FOut.Get()->sqld);
      if (isc_dsql_describe(status, &FStatement, SQLDA_VERSION1, FOut.Get()))
        Raise(status);
    }
  }

  // Needs only Prepare, so the fields can be learned without running the statement. It appends to
  // defs; InternalOpen clears the list first.
  void Describe(TFieldDefs& defs)
  {
    XSQLDA* out = FOut.Get();
    for (int i = 0; i < out->sqld; ++i)
      defs.Add(FirebirdFieldDef(out->sqlvar[i]));
  }

  // Binds the values as text, or null; the server converts them.
  void Bind(const std::vector<QVariant>& values)
  {
    ISC_STATUS_ARRAY status{};
    if (isc_dsql_describe_bind(status, &FStatement, SQLDA_VERSION1, FIn.Get()))
      Raise(status);
    if (FIn.Get()->sqld > FIn.Get()->sqln) {
      FIn.Resize(FIn.Get()->sqld);
      if (isc_dsql_describe_bind(status, &FStatement, SQLDA_VERSION1, FIn.Get()))
        Raise(status);
    }
    XSQLDA* in = FIn.Get();
    if (in->sqld != int(values.size()))
      throw EDatabaseError(
          QStringLiteral("The statement takes %1 parameters, %2 given").arg(in->sqld).arg(values.size()));
    // Sized before the loop because the descriptors keep pointers into both vectors until Execute
    // has run; resizing them later would leave those pointers dangling.
    FInData.resize(values.size());
    FInNull.assign(values.size(), 0);
    for (int i = 0; i < in->sqld; ++i) {
      XSQLVAR& var = in->sqlvar[i];
      const QVariant& value = values[std::size_t(i)];
      const int described = var.sqltype & ~1;
      const bool text = described == SQL_TEXT || described == SQL_VARYING;
      QByteArray bytes;
      // A null leaves the text empty and sets the indicator to -1, which is what the server goes
      // by.
      if (value.isNull() || !value.isValid())
        FInNull[std::size_t(i)] = -1;
      else if (value.metaType().id() == QMetaType::QByteArray)
        bytes = value.toByteArray();
      else if (value.metaType().id() == QMetaType::QDateTime)
        bytes = value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")).toUtf8();
      else if (value.metaType().id() == QMetaType::Double)
        bytes = QByteArray::number(value.toDouble(), 'g', 17);
      else
        bytes = value.toString().toUtf8();
      std::vector<char>& data = FInData[std::size_t(i)];
      data.assign(std::size_t(bytes.size()) + 2, 0);
      const auto length = static_cast<unsigned short>(bytes.size());
      // A VARYING value is a two-byte length followed by the bytes, without a terminator: "ab"
      // takes 4 bytes, and sqllen is 2. The added 1 in the type below marks the variable as
      // nullable, so that the indicator is looked at.
      std::memcpy(data.data(), &length, 2);
      std::memcpy(data.data() + 2, bytes.constData(), std::size_t(bytes.size()));
      var.sqltype = SQL_VARYING | 1;
      var.sqllen = short(bytes.size());
      var.sqlscale = 0;
      // For a text variable the subtype names its character set and is kept. For other types it
      // means something else and would be misread once the type is VARYING.
      if (!text)
        var.sqlsubtype = 0;
      var.sqldata = data.data();
      var.sqlind = &FInNull[std::size_t(i)];
    }
  }

  // Runs the statement; a result is read in full into rows.
  void Execute(std::vector<std::vector<QVariant>>* rows)
  {
    ISC_STATUS_ARRAY status{};
    XSQLDA* out = FOut.Get();
    // Must come before execution, as the server writes the row to the addresses set here.
    AllocateOutput();
    const int type = StatementType();
    // A procedure with output values returns them as one row from the execute call itself; there
    // is no cursor to fetch from.
    if (type == isc_info_sql_stmt_exec_procedure && out->sqld > 0) {
      if (isc_dsql_execute2(status, FTransaction, &FStatement, SQLDA_VERSION1, FIn.Get(), out))
        Raise(status);
      if (rows)
        rows->push_back(Row());
    } else {
      if (isc_dsql_execute(status, FTransaction, &FStatement, SQLDA_VERSION1, FIn.Get()))
        Raise(status);
      if (out->sqld > 0 && type == isc_info_sql_stmt_select) {
        ISC_STATUS fetched = 0;
        // Each fetch overwrites the same buffers, so Row() copies the values out before the next
        // one. Fetching returns 0 for a row and 100 at the end; another result is an error.
        // Without rows the result is still read to its end, but not converted.
        while ((fetched = isc_dsql_fetch(status, &FStatement, SQLDA_VERSION1, out)) == 0) {
          if (rows)
            rows->push_back(Row());
        }
        if (fetched != 100)
          Raise(status);
      }
    }
  }

  // Rows inserted, updated or deleted by the last execution; -1 when unknown.
  int RowsAffected()
  {
    const char items[] = {isc_info_sql_records};
    char buffer[64] = {};
    ISC_STATUS_ARRAY status{};
    if (isc_dsql_sql_info(status, &FStatement, sizeof items, items, sizeof buffer, buffer) ||
        buffer[0] != isc_info_sql_records)
      return -1;
    int count = 0;
    // The answer starts with an item byte and a two-byte length, then holds one entry per counter
    // in the same form. An update of 5 rows has an entry of length 4 with the value 5, and p moves
    // on by 3 + 4 = 7. The counter of rows selected is passed over, and an entry reaching past the
    // buffer ends the loop.
    const char* p = buffer + 3;
    const char* end = buffer + 3 + InfoInteger(buffer + 1, 2);
    while (p < end && p + 3 <= buffer + sizeof buffer && *p != isc_info_end) {
      const char item = *p;
      const int length = InfoInteger(p + 1, 2);
      if (p + 3 + length > buffer + sizeof buffer)
        break;
      if (item == isc_info_req_insert_count || item == isc_info_req_update_count ||
          item == isc_info_req_delete_count)
        count += InfoInteger(p + 3, length);
      p += 3 + length;
    }
    return count;
  }

  // Commits a transaction of the statement's own.
  void Finish()
  {
    if (!FOwnTransaction)
      return;
    ISC_STATUS_ARRAY status{};
    if (isc_commit_transaction(status, &FOwnTransaction))
      Raise(status);
    FOwnTransaction = 0;
  }

private:
  int StatementType()
  {
    const char items[] = {isc_info_sql_stmt_type};
    char buffer[16] = {};
    ISC_STATUS_ARRAY status{};
    if (isc_dsql_sql_info(status, &FStatement, sizeof items, items, sizeof buffer, buffer))
      Raise(status);
    // An answer of another kind counts as type 0, which Execute runs as a plain statement without
    // rows.
    if (buffer[0] != isc_info_sql_stmt_type)
      return 0;
    return InfoInteger(buffer + 3, InfoInteger(buffer + 1, 2));
  }

  void AllocateOutput()
  {
    XSQLDA* out = FOut.Get();
    FOutData.resize(std::size_t(out->sqld));
    FOutNull.assign(std::size_t(out->sqld), 0);
    for (int i = 0; i < out->sqld; ++i) {
      XSQLVAR& var = out->sqlvar[i];
      // Room for a VARCHAR's length word, aligned for every type.
      FOutData[std::size_t(i)].assign(std::size_t(var.sqllen) + 8, 0);
      var.sqldata = FOutData[std::size_t(i)].data();
      var.sqlind = &FOutNull[std::size_t(i)];
    }
  }

  std::vector<QVariant> Row()
  {
    XSQLDA* out = FOut.Get();
    std::vector<QVariant> row;
    row.reserve(std::size_t(out->sqld));
    for (int i = 0; i < out->sqld; ++i)
      row.push_back(Value(out->sqlvar[i]));
    return row;
  }

  QVariant Value(const XSQLVAR& var)
  {
    // The lowest bit of sqltype says whether the column can be null, and only then is the
    // indicator read. The bit is masked off below to leave the bare type.
    if ((var.sqltype & 1) && var.sqlind && *var.sqlind == -1)
      return VarNull();
    const char* data = var.sqldata;
    const int type = var.sqltype & ~1;
    switch (type) {
    case SQL_TEXT:
      if (FirebirdBinary(type, var.sqlsubtype))
        return QByteArray(data, var.sqllen);
      return FixedText(data, var.sqllen, var.sqlsubtype);
    case SQL_VARYING: {
      unsigned short length = 0;
      std::memcpy(&length, data, 2);
      if (FirebirdBinary(type, var.sqlsubtype))
        return QByteArray(data + 2, length);
      return QString::fromUtf8(data + 2, length);
    }
    case SQL_SHORT: {
      short value = 0;
      std::memcpy(&value, data, sizeof value);
      return var.sqlscale < 0 ? ScaledInteger(value, var.sqlscale) : QVariant(int(value));
    }
    case SQL_LONG: {
      ISC_LONG value = 0;
      std::memcpy(&value, data, sizeof value);
      return var.sqlscale < 0 ? ScaledInteger(value, var.sqlscale) : QVariant(int(value));
    }
    case SQL_INT64: {
      ISC_INT64 value = 0;
      std::memcpy(&value, data, sizeof value);
      return ScaledInteger(value, var.sqlscale);
    }
    case SQL_FLOAT: {
      float value = 0;
      std::memcpy(&value, data, sizeof value);
      return QVariant(double(value));
    }
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
      double value = 0;
      std::memcpy(&value, data, sizeof value);
      return QVariant(value);
    }
    case SQL_BOOLEAN:
      return QVariant(*reinterpret_cast<const FB_BOOLEAN*>(data) != 0);
    case SQL_TYPE_DATE: {
      ISC_DATE value = 0;
      std::memcpy(&value, data, sizeof value);
      std::tm t{};
      isc_decode_sql_date(&value, &t);
      // std::tm counts years from 1900 and months from 0, so 124 and 0 stand for January 2024.
      return QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    }
    case SQL_TYPE_TIME: {
      ISC_TIME value = 0;
      std::memcpy(&value, data, sizeof value);
      // Firebird counts time in ten-thousandths of a second: 123456 / 10 gives 12345 ms, or 12.345
      // seconds.
      return QTime::fromMSecsSinceStartOfDay(int(value / 10));
    }
    case SQL_TIMESTAMP: {
      ISC_TIMESTAMP value{};
      std::memcpy(&value, data, sizeof value);
      std::tm t{};
      isc_decode_sql_date(&value.timestamp_date, &t);
      return QDateTime(QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday),
                       QTime::fromMSecsSinceStartOfDay(int(value.timestamp_time / 10)));
    }
    case SQL_BLOB:
      return Blob(var);
    default:
      return VarNull();
    }
  }

  // The row holds only the blob's id; the content is fetched here, while the transaction that made
  // the id valid is still open.
  QVariant Blob(const XSQLVAR& var)
  {
    ISC_QUAD id{};
    std::memcpy(&id, var.sqldata, sizeof id);
    ISC_STATUS_ARRAY status{};
    isc_blob_handle blob = 0;
    if (isc_open_blob2(status, FDatabase.Handle(), FTransaction, &blob, &id, 0, nullptr))
      Raise(status);
    QByteArray bytes;
    char segment[8192];
    unsigned short length = 0;
    ISC_STATUS result = 0;
    // isc_segment means that the segment is longer than the buffer and more of it follows, so it
    // counts as success. A segment of 20000 bytes arrives as 8192, 8192 and 3616.
    while ((result = isc_get_segment(status, &blob, &length, sizeof segment, segment)) == 0 ||
           status[1] == isc_segment)
      bytes.append(segment, length);
    const bool failed = status[1] != isc_segstr_eof;
    // Closing gets a status of its own, so that the error of a failed read is still there to be
    // raised.
    ISC_STATUS_ARRAY closing{};
    isc_close_blob(closing, &blob);
    if (failed)
      Raise(status);
    if (FirebirdBinary(SQL_BLOB, var.sqlsubtype))
      return bytes;
    return QString::fromUtf8(bytes);
  }

  TIBDatabase& FDatabase;
  const TIBDatabase::TStatement& FRunning;
  isc_tr_handle FOwnTransaction = 0;
  // Points to FOwnTransaction or to the handle inside the TIBTransaction, so a copied TRun would
  // still point into the first one.
  isc_tr_handle* FTransaction = nullptr;
  isc_stmt_handle FStatement = 0;
  TSqlda FOut;
  TSqlda FIn;
  std::vector<std::vector<char>> FOutData;
  std::vector<short> FOutNull;
  std::vector<std::vector<char>> FInData;
  std::vector<short> FInNull;
};

namespace {

// The values of the text's parameter references, in order, and the text with '?' for them.
QString PositionalText(const QString& sql, const TParams& params, std::vector<QVariant>& values)
{
  const std::vector<TSqlParamRef> refs = ParseSqlParams(sql);
  // A name used twice gives two marks and two values, which keeps the count equal to what Bind
  // expects. A null parameter becomes an invalid QVariant, which Bind sends as null.
  for (const TSqlParamRef& ref : refs) {
    const TParam& param = params.ParamByName(ref.Name);
    values.push_back(param.IsNull() ? QVariant() : param.Value());
  }
  if (refs.empty())
    return sql;
  return ReplaceSqlParams(sql, refs, [](const TSqlParamRef&, int) { return QStringLiteral("?"); });
}

} // namespace

TIBDader::TIBDader(TIBDatabase* database) : TDataSet(database)
{
}

TIBDader::~TIBDader()
{
  try {
    // Closed here because a base destructor can no longer reach this class's InternalClose.
    Close();
  } catch (...) {
    // Closing only drops the rows read.
  }
}

TIBDatabase* TIBDader::Database() const
{
  return static_cast<TIBDatabase*>(Connection());
}

// Checks the class at run time, which Database() does not do; the methods that run or prepare a
// statement start here.
TIBDatabase& TIBDader::CheckDatabase() const
{
  auto* database = dynamic_cast<TIBDatabase*>(&CheckConnected());
  if (!database)
    throw EDatabaseError(QStringLiteral("The dataset needs a TIBDatabase"));
  return *database;
}

bool TIBDader::InternalOpen()
{
  TIBDatabase& database = CheckDatabase();
  std::vector<QVariant> values;
  const QString sql = PositionalText(CommandText(), Params(), values);
  std::vector<std::vector<QVariant>> rows;
  {
    // The block ends the run, and with it the server handles, before the rows are taken over.
    // FRows changes only after success, so a failed or cancelled statement leaves no partial
    // result in it.
    TIBDatabase::TStatement running(database);
    TRun run(database, FTransaction, running);
    run.Prepare(sql);
    run.Bind(values);
    run.Execute(&rows);
    run.Finish();
    FieldDefs().Clear();
    run.Describe(FieldDefs());
    // A statement that ended on its own while a cancel was asked for counts as cancelled:
    // the caller no longer wants its result.
    if (running.CancelRequested())
      throw EDatabaseError(QStringLiteral("The statement was cancelled"));
  }
  FRows = std::move(rows);
  FRow = 0;
  return !FRows.empty();
}

void TIBDader::InternalClose()
{
  FRows.clear();
  FRow = 0;
}

void TIBDader::InternalInitFieldDefs()
{
  TIBDatabase& database = CheckDatabase();
  std::vector<QVariant> values;
  const QString sql = PositionalText(CommandText(), Params(), values);
  // The statement is prepared but not executed, so the values are collected only to get the text
  // with its marks. Without Finish, a transaction of the run's own is rolled back.
  TIBDatabase::TStatement running(database);
  TRun run(database, FTransaction, running);
  run.Prepare(sql);
  run.Describe(FieldDefs());
}

bool TIBDader::InternalFirst()
{
  FRow = 0;
  return !FRows.empty();
}

bool TIBDader::InternalNext()
{
  // The index stops one past the last row: with 3 rows it goes 0, 1, 2, 3 and stays there.
  // GetFieldValue returns null in that position.
  if (FRow < FRows.size())
    ++FRow;
  return FRow < FRows.size();
}

QVariant TIBDader::GetFieldValue(int index) const
{
  if (FRow >= FRows.size() || index < 0 || std::size_t(index) >= FRows[FRow].size())
    return VarNull();
  return FRows[FRow][std::size_t(index)];
}

int TIBDader::InternalExecute(const QString& sql, const TParams& params)
{
  TIBDatabase& database = CheckDatabase();
  std::vector<QVariant> values;
  const QString text = PositionalText(sql, params, values);
  TIBDatabase::TStatement running(database);
  TRun run(database, FTransaction, running);
  run.Prepare(text);
  run.Bind(values);
  run.Execute(nullptr);
  // Asked while the statement handle is still open; -1 for an unknown count is passed on to the
  // caller.
  const int rows = run.RowsAffected();
  run.Finish();
  if (running.CancelRequested())
    throw EDatabaseError(QStringLiteral("The statement was cancelled"));
  return rows;
}

} // namespace vx
