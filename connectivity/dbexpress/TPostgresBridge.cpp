/*
 * Does the PostgreSQL work that Qt SQL lacks, by calling libpq on the connection the Qt driver
 * opened. Attach borrows the connection and makes a cancel object from it, which Detach frees.
 * Describe prepares a statement without running it, inside RunIsolated so that a bad text does not
 * spoil an open transaction. Both Describe and DescribeResult end in AddColumns, which reads the
 * column data, asks the catalogue which columns are NOT NULL and lets MapColumn choose the field
 * types.
 */
#include "connectivity/dbexpress/TSQLDriverBridge.h"

#include "metadata/db/EDatabaseError.h"

#include <QSet>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlResult>

#include <libpq-fe.h>

namespace vx {

namespace {

// Type oids of pg_type that have a field type of their own.
enum : int {
  BoolOid = 16,
  ByteaOid = 17,
  CharOid = 18,
  NameOid = 19,
  Int8Oid = 20,
  Int2Oid = 21,
  Int4Oid = 23,
  TextOid = 25,
  OidOid = 26,
  Float4Oid = 700,
  Float8Oid = 701,
  BpcharOid = 1042,
  VarcharOid = 1043,
  DateOid = 1082,
  TimeOid = 1083,
  TimestampOid = 1114,
  TimestampTzOid = 1184,
  TimeTzOid = 1266,
  NumericOid = 1700,
  UuidOid = 2950,
};
// The type modifier of character and numeric types counts a 4-byte header.
constexpr int VarHeader = 4;

class TPostgresBridge : public TSQLDriverBridge {
public:
  // The cancel object is owned here, so it is freed even when nobody detached. Detach nulls the
  // pointer, which makes a second call harmless.
  ~TPostgresBridge() override { Detach(); }

  void Attach(QSqlDatabase& database) override
  {
    const QVariant handle = database.driver()->handle();
    // The cast is made only when the variant's type name is one of the two spellings of the
    // connection pointer; any other handle leaves both pointers null.
    FConn = qstrcmp(handle.typeName(), "PGconn*") == 0 || qstrcmp(handle.typeName(), "pg_conn*") == 0
                ? *static_cast<PGconn* const*>(handle.data())
                : nullptr;
    // Made here, in the owning thread; PQcancel may then run in any thread.
    FCancel = FConn ? PQgetCancel(FConn) : nullptr;
  }

  void Detach() override
  {
    if (FCancel)
      PQfreeCancel(FCancel);
    FCancel = nullptr;
    FConn = nullptr;
  }

  bool SendCancel() override
  {
    char message[256];
    // A result of 1 says the cancel request was sent, not that the statement stopped; a stopped
    // statement reports its own error where it runs.
    return FCancel && PQcancel(FCancel, message, int(sizeof message)) == 1;
  }

  // Inside an open transaction a failed statement would abort it, so the statement runs
  // in a savepoint that a failure rolls back; outside one it runs as it is.
  void RunIsolated(const std::function<void()>& statement) override
  {
    // A transaction that has already failed is not PQTRANS_INTRANS either, and the server would
    // refuse a savepoint in it.
    if (!FConn || PQtransactionStatus(FConn) != PQTRANS_INTRANS) {
      statement();
      return;
    }
    Command("SAVEPOINT vx_catalogue");
    try {
      statement();
    } catch (...) {
      // Rolling back to a savepoint keeps it defined, so it is released as well before the
      // statement's own error goes on to the caller.
      Command("ROLLBACK TO SAVEPOINT vx_catalogue");
      Command("RELEASE SAVEPOINT vx_catalogue");
      throw;
    }
    Command("RELEASE SAVEPOINT vx_catalogue");
  }

  // Ordinals count from 0 and PostgreSQL's parameters from 1: ordinal 0 gives $1.
  QString Placeholder(int ordinal) const override { return QStringLiteral("$%1").arg(ordinal + 1); }

  // The unnamed prepared statement; the driver names its own, so they never meet.
  void Describe(const QString& sql, TFieldDefs& defs) override
  {
    if (!FConn)
      throw EDatabaseError(QStringLiteral("The PostgreSQL connection has no native handle"));
    RunIsolated([&] { DescribeNow(sql, defs); });
  }

  void DescribeResult(const QSqlQuery& query, TFieldDefs& defs) override
  {
    const QVariant handle = query.result()->handle();
    // A handle of another type cannot be read with libpq, so the base class describes the query
    // from what Qt knows.
    if (qstrcmp(handle.typeName(), "PGresult*") != 0 && qstrcmp(handle.typeName(), "pg_result*") != 0)
      return TSQLDriverBridge::DescribeResult(query, defs);
    // The result still belongs to the driver's query, so it is read and not cleared.
    if (const PGresult* result = *static_cast<PGresult* const*>(handle.data()))
      AddColumns(result, defs);
  }

private:
  void DescribeNow(const QString& sql, TFieldDefs& defs)
  {
    const QByteArray text = sql.toUtf8();
    // Zero parameter types are passed, leaving the server to infer those of $1, $2 and so on.
    // Preparing under the empty name replaces the previous unnamed statement, so nothing has to be
    // deallocated.
    PGresult* prepared = PQprepare(FConn, "", text.constData(), 0, nullptr);
    const bool ok = PQresultStatus(prepared) == PGRES_COMMAND_OK;
    // PQclear frees only the result; the error text read below is kept by the connection.
    PQclear(prepared);
    if (!ok)
      throw EDatabaseError(QString::fromUtf8(PQerrorMessage(FConn)).trimmed());
    PGresult* description = PQdescribePrepared(FConn, "");
    if (PQresultStatus(description) != PGRES_COMMAND_OK) {
      PQclear(description);
      throw EDatabaseError(QString::fromUtf8(PQerrorMessage(FConn)).trimmed());
    }
    AddColumns(description, defs);
    PQclear(description);
  }

  // A statement of the transaction's control, sent past the driver.
  void Command(const char* sql)
  {
    PGresult* result = PQexec(FConn, sql);
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    PQclear(result);
    if (!ok)
      throw EDatabaseError(QString::fromUtf8(PQerrorMessage(FConn)).trimmed());
  }

protected:
  TFieldDef MapColumn(const TNativeColumn& column) const override
  {
    TFieldDef def;
    def.Name = column.Name;
    def.Required = column.Required;
    const int modifier = column.Modifier;
    switch (column.Type) {
    case BoolOid:
      def.DataType = TFieldType::ftBoolean;
      break;
    case ByteaOid:
      def.DataType = TFieldType::ftBlob;
      break;
    case Int8Oid:
      def.DataType = TFieldType::ftLargeint;
      break;
    case Int2Oid:
      def.DataType = TFieldType::ftSmallint;
      break;
    case Int4Oid:
    case OidOid:
      def.DataType = TFieldType::ftInteger;
      break;
    case Float4Oid:
    case Float8Oid:
      def.DataType = TFieldType::ftFloat;
      break;
    case TextOid:
      def.DataType = TFieldType::ftMemo;
      break;
    case DateOid:
      def.DataType = TFieldType::ftDate;
      break;
    case TimeOid:
    case TimeTzOid:
      def.DataType = TFieldType::ftTime;
      break;
    case TimestampOid:
    case TimestampTzOid:
      def.DataType = TFieldType::ftDateTime;
      break;
    case UuidOid:
      def.DataType = TFieldType::ftGuid;
      break;
    case NumericOid:
      def.DataType = TFieldType::ftFMTBcd;
      // numeric(10,2) has modifier (10 << 16 | 2) + 4 = 655366. Less the header that is 655362,
      // whose upper half is precision 10 and lower half scale 2. A plain numeric has modifier -1
      // and leaves both unset.
      if (modifier >= VarHeader) {
        def.Precision = ((modifier - VarHeader) >> 16) & 0xffff;
        def.Size = (modifier - VarHeader) & 0xffff;
      }
      break;
    case CharOid:
      def.DataType = TFieldType::ftFixedChar;
      def.Size = 1;
      break;
    case BpcharOid:
      def.DataType = TFieldType::ftFixedChar;
      // char(8) carries modifier 12 and gives size 8; without a length the size is 0.
      def.Size = modifier >= VarHeader ? modifier - VarHeader : 0;
      break;
    case NameOid:
      def.DataType = TFieldType::ftString;
      def.Size = 63;
      break;
    default:
      // varchar and every type the driver hands over as text.
      def.DataType = TFieldType::ftString;
      // varchar(50) carries modifier 54 and gives 50. Other types landing here get 0, since their
      // modifiers need not be a length.
      def.Size = column.Type == VarcharOid && modifier >= VarHeader ? modifier - VarHeader : 0;
      break;
    }
    return def;
  }

private:
  void AddColumns(const PGresult* result, TFieldDefs& defs) const
  {
    const int count = PQnfields(result);
    // Fetched once for the whole result, so a wide result costs one catalogue query and not one
    // per column.
    const QSet<QString> notNull = NotNullColumns(result);
    for (int i = 0; i < count; ++i) {
      TNativeColumn column;
      column.Name = QString::fromUtf8(PQfname(result, i));
      column.Type = int(PQftype(result, i));
      column.Modifier = PQfmod(result, i);
      column.Length = PQfsize(result, i);
      column.Required = notNull.contains(TableColumnKey(PQftable(result, i), PQftablecol(result, i)));
      defs.Add(MapColumn(column));
    }
  }

  // Both the catalogue rows and the result columns build their key here, so the two sides match:
  // table 16400, column 2 gives "16400.2".
  static QString TableColumnKey(Oid table, int column)
  {
    return QStringLiteral("%1.%2").arg(table).arg(column);
  }

  // Results carry no NOT NULL; the table columns they show unchanged have it in the catalogue.
  QSet<QString> NotNullColumns(const PGresult* result) const
  {
    QStringList pairs;
    // Computed columns have no source table, and system columns have numbers below 1; neither is
    // looked up, so both stay not required.
    for (int i = 0; i < PQnfields(result); ++i)
      if (PQftable(result, i) != InvalidOid && PQftablecol(result, i) > 0)
        pairs << QStringLiteral("(%1,%2)").arg(PQftable(result, i)).arg(PQftablecol(result, i));
    QSet<QString> keys;
    if (pairs.isEmpty() || !FConn)
      return keys;
    const QByteArray sql = "select attrelid, attnum from pg_catalog.pg_attribute where attnotnull and "
                           "(attrelid::bigint, attnum::integer) in (" +
                           pairs.join(u',').toLatin1() + ")";
    PGresult* rows = PQexec(FConn, sql.constData());
    // A failed lookup is not an error: the set stays empty and the columns are described as not
    // required.
    if (PQresultStatus(rows) == PGRES_TUPLES_OK)
      for (int r = 0; r < PQntuples(rows); ++r)
        keys.insert(TableColumnKey(Oid(QByteArray(PQgetvalue(rows, r, 0)).toULongLong()),
                                   QByteArray(PQgetvalue(rows, r, 1)).toInt()));
    PQclear(rows);
    return keys;
  }

  PGconn* FConn = nullptr;
  PGcancel* FCancel = nullptr;
};

} // namespace

std::unique_ptr<TSQLDriverBridge> CreatePostgresBridge()
{
  return std::make_unique<TPostgresBridge>();
}

} // namespace vx
