#include "connectivity/dbexpress/TSQLDriverBridge.h"

#include "metadata/db/EDatabaseError.h"

#include <QSqlDriver>

#include <ibase.h>

#include <cstdlib>
#include <vector>

namespace vx {

namespace {

// The connection's character set; the bridge reads its text sizes in it.
constexpr const char* ConnectionCharset = "UTF8";
constexpr int Utf8Bytes = 4;
// The character set id of binary text columns.
constexpr int CharsetOctets = 1;

QString StatusText(const ISC_STATUS* status)
{
  QString text;
  const ISC_STATUS* vector = status;
  char buffer[512];
  while (fb_interpret(buffer, sizeof buffer, &vector) > 0) {
    if (!text.isEmpty())
      text += QStringLiteral(" - ");
    text += QString::fromUtf8(buffer);
  }
  return text;
}

class TFirebirdBridge : public TSQLDriverBridge {
public:
  void Configure(QSqlDatabase& database) override
  {
    if (!database.connectOptions().contains(u"ISC_DPB_LC_CTYPE", Qt::CaseInsensitive)) {
      QString options = database.connectOptions();
      if (!options.isEmpty())
        options += u';';
      database.setConnectOptions(options + QStringLiteral("ISC_DPB_LC_CTYPE=") +
                                 QLatin1String(ConnectionCharset));
    }
  }

  void Attach(QSqlDatabase& database) override
  {
    const QVariant handle = database.driver()->handle();
    FDb = handle.canConvert<uint>() ? isc_db_handle(handle.toUInt()) : 0;
  }

  void Detach() override { FDb = 0; }

  // fb_cancel_operation is the client library's thread-safe way in while a call runs.
  bool SendCancel() override
  {
    if (!FDb)
      return false;
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = FDb;
    return fb_cancel_operation(status, &db, fb_cancel_raise) == 0;
  }

  // Prepared in a transaction of its own; the output descriptor is the description.
  void Describe(const QString& sql, TFieldDefs& defs) override
  {
    if (!FDb)
      throw EDatabaseError(QStringLiteral("The Firebird connection has no native handle"));
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = FDb;
    isc_tr_handle transaction = 0;
    if (isc_start_transaction(status, &transaction, 1, &db, 0, nullptr))
      throw EDatabaseError(StatusText(status));
    isc_stmt_handle stmt = 0;
    QString error;
    std::vector<char> buffer(XSQLDA_LENGTH(1));
    auto* sqlda = reinterpret_cast<XSQLDA*>(buffer.data());
    sqlda->version = SQLDA_VERSION1;
    sqlda->sqln = 1;
    const QByteArray text = sql.toUtf8();
    if (isc_dsql_allocate_statement(status, &db, &stmt) ||
        isc_dsql_prepare(status, &transaction, &stmt, 0, text.constData(), SQL_DIALECT_V6, sqlda)) {
      error = StatusText(status);
    } else if (sqlda->sqld > sqlda->sqln) {
      const short count = sqlda->sqld;
      buffer.assign(XSQLDA_LENGTH(count), 0);
      sqlda = reinterpret_cast<XSQLDA*>(buffer.data());
      sqlda->version = SQLDA_VERSION1;
      sqlda->sqln = count;
      if (isc_dsql_describe(status, &stmt, SQLDA_VERSION1, sqlda))
        error = StatusText(status);
    }
    if (error.isEmpty()) {
      for (int i = 0; i < sqlda->sqld; ++i) {
        const XSQLVAR& var = sqlda->sqlvar[i];
        TNativeColumn column;
        column.Name = QString::fromUtf8(var.aliasname, var.aliasname_length);
        column.Type = var.sqltype;
        column.Modifier = var.sqlsubtype;
        column.Length = var.sqllen;
        column.Scale = -var.sqlscale;
        column.Required = (var.sqltype & 1) == 0;
        column.Binary = (var.sqltype & ~1) == SQL_TEXT || (var.sqltype & ~1) == SQL_VARYING
                            ? (var.sqlsubtype & 0xff) == CharsetOctets
                            : (var.sqltype & ~1) == SQL_BLOB && var.sqlsubtype != 1;
        defs.Add(MapColumn(column));
      }
    }
    ISC_STATUS_ARRAY ignored{};
    if (stmt)
      isc_dsql_free_statement(ignored, &stmt, DSQL_drop);
    isc_rollback_transaction(ignored, &transaction);
    if (!error.isEmpty())
      throw EDatabaseError(error);
  }

  // The driver reads column names as Latin-1; the bytes are UTF-8 on this connection.
  void DescribeResult(const QSqlQuery& query, TFieldDefs& defs) override
  {
    TFieldDefs read;
    TSQLDriverBridge::DescribeResult(query, read);
    for (TFieldDef def : read) {
      def.Name = QString::fromUtf8(def.Name.toLatin1());
      defs.Add(def);
    }
  }

protected:
  TFieldDef MapColumn(const TNativeColumn& column) const override
  {
    TFieldDef def;
    def.Name = column.Name;
    def.Required = column.Required;
    const int chars = column.Binary ? column.Length : CharsOf(column.Length, Utf8Bytes);
    const bool scaled = column.Scale > 0;
    switch (column.Type & ~1) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
      if (scaled) {
        def.DataType = (column.Type & ~1) == SQL_INT64 ? TFieldType::ftFMTBcd : TFieldType::ftBCD;
        def.Size = column.Scale;
        def.Precision = (column.Type & ~1) == SQL_SHORT ? 4 : (column.Type & ~1) == SQL_LONG ? 9 : 18;
      } else {
        def.DataType = (column.Type & ~1) == SQL_SHORT  ? TFieldType::ftSmallint
                       : (column.Type & ~1) == SQL_LONG ? TFieldType::ftInteger
                                                        : TFieldType::ftLargeint;
      }
      break;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
      def.DataType = TFieldType::ftFloat;
      break;
    case SQL_TEXT:
      def.DataType = column.Binary ? TFieldType::ftBytes : TFieldType::ftFixedChar;
      def.Size = chars;
      break;
    case SQL_VARYING:
      def.DataType = column.Binary ? TFieldType::ftVarBytes : TFieldType::ftString;
      def.Size = chars;
      break;
    case SQL_BLOB:
      def.DataType = column.Binary ? TFieldType::ftBlob : TFieldType::ftMemo;
      break;
    case SQL_TIMESTAMP:
      def.DataType = TFieldType::ftDateTime;
      break;
    case SQL_TYPE_DATE:
      def.DataType = TFieldType::ftDate;
      break;
    case SQL_TYPE_TIME:
      def.DataType = TFieldType::ftTime;
      break;
    case SQL_BOOLEAN:
      def.DataType = TFieldType::ftBoolean;
      break;
    default:
      def.DataType = TFieldType::ftUnknown;
      break;
    }
    return def;
  }

private:
  isc_db_handle FDb = 0;
};

} // namespace

std::unique_ptr<TSQLDriverBridge> CreateFirebirdBridge()
{
  return std::make_unique<TFirebirdBridge>();
}

} // namespace vx
