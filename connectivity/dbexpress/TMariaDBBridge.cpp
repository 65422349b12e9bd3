/*
 * Runs the MariaDB and MySQL work that Qt SQL lacks, through the native client handle of a
 * connection Qt has already opened. Attach borrows that handle and copies the thread id, character
 * width and login. Describe then prepares a statement on the handle and turns its result metadata
 * into field definitions through MapColumn, while SendCancel uses the copied values to stop a
 * running statement from a second connection. Until Attach has found a handle, Describe throws and
 * SendCancel returns false.
 */
#include "connectivity/dbexpress/TSQLDriverBridge.h"

#include "metadata/db/EDatabaseError.h"

#include <QSqlDriver>

#include <mysql.h>

namespace vx {

namespace {

// The binary collation; text columns carry another.
constexpr unsigned BinaryCharset = 63;

class TMariaDBBridge : public TSQLDriverBridge {
public:
  void Attach(QSqlDatabase& database) override
  {
    const QVariant handle = database.driver()->handle();
    // The handle arrives as an untyped variant, so the cast is made only after its type name
    // matches one of the two spellings of the same pointer type. Any other driver handle leaves
    // FMysql null.
    FMysql = qstrcmp(handle.typeName(), "MYSQL*") == 0 || qstrcmp(handle.typeName(), "st_mysql*") == 0
                 ? *static_cast<MYSQL* const*>(handle.data())
                 : nullptr;
    if (!FMysql)
      return;
    // Read now, while no statement runs, so that SendCancel need not call into the busy connection
    // to learn which thread to kill.
    FThreadId = mysql_thread_id(FMysql);
    MY_CHARSET_INFO charset{};
    mysql_get_character_set_info(FMysql, &charset);
    // Widest character of the connection's set, 4 for utf8mb4; a reported 0 becomes 1.
    FBytesPerChar = charset.mbmaxlen > 0 ? int(charset.mbmaxlen) : 1;
    // KILL QUERY comes from a side connection with the same login.
    FHost = database.hostName().toUtf8();
    FPort = database.port() > 0 ? unsigned(database.port()) : 0;
    FUser = database.userName().toUtf8();
    FPassword = database.password().toUtf8();
    // Cleared first, so a socket path from an earlier attachment does not outlive options that no
    // longer name one.
    FSocket.clear();
    for (const QString& option : database.connectOptions().split(u';', Qt::SkipEmptyParts)) {
      const QString name = option.section(u'=', 0, 0).trimmed();
      if (name.compare(u"UNIX_SOCKET", Qt::CaseInsensitive) == 0)
        FSocket = option.section(u'=', 1).trimmed().toUtf8();
    }
  }

  void Detach() override
  {
    // The handle belongs to the Qt driver and is dropped here, not closed.
    FMysql = nullptr;
    FThreadId = 0;
  }

  bool SendCancel() override
  {
    if (!FMysql || FThreadId == 0)
      return false;
    // The attached connection is occupied by the statement to be stopped, hence a second one. KILL
    // QUERY ends the statement and leaves its connection open.
    MYSQL* side = mysql_init(nullptr);
    if (!side)
      return false;
    unsigned timeout = 5;
    mysql_options(side, MYSQL_OPT_CONNECT_TIMEOUT, &timeout);
    bool done = false;
    // Null host or socket and port 0 select the client library's defaults.
    if (mysql_real_connect(side, FHost.isEmpty() ? nullptr : FHost.constData(), FUser.constData(),
                           FPassword.constData(), nullptr, FPort,
                           FSocket.isEmpty() ? nullptr : FSocket.constData(), 0)) {
      const QByteArray kill = "KILL QUERY " + QByteArray::number(qulonglong(FThreadId));
      // True means the server accepted the kill; the statement itself may still be winding down.
      done = mysql_real_query(side, kill.constData(), (unsigned long)kill.size()) == 0;
    }
    mysql_close(side);
    return done;
  }

  void Describe(const QString& sql, TFieldDefs& defs) override
  {
    if (!FMysql)
      throw EDatabaseError(QStringLiteral("The MariaDB connection has no native handle"));
    MYSQL_STMT* stmt = mysql_stmt_init(FMysql);
    if (!stmt)
      throw EDatabaseError(QString::fromUtf8(mysql_error(FMysql)));
    const QByteArray text = sql.toUtf8();
    if (mysql_stmt_prepare(stmt, text.constData(), (unsigned long)text.size()) != 0) {
      // Copied before the close, which frees the statement and its error text.
      const QString message = QString::fromUtf8(mysql_stmt_error(stmt));
      mysql_stmt_close(stmt);
      throw EDatabaseError(message);
    }
    // No metadata: a statement without result set.
    if (MYSQL_RES* meta = mysql_stmt_result_metadata(stmt)) {
      const unsigned count = mysql_num_fields(meta);
      const MYSQL_FIELD* fields = mysql_fetch_fields(meta);
      for (unsigned i = 0; i < count; ++i) {
        TNativeColumn column;
        column.Name = QString::fromUtf8(fields[i].name);
        column.Type = int(fields[i].type);
        column.Length = int(fields[i].length);
        column.Scale = int(fields[i].decimals);
        column.Required = (fields[i].flags & NOT_NULL_FLAG) != 0;
        column.Binary = fields[i].charsetnr == BinaryCharset;
        defs.Add(MapColumn(column));
      }
      mysql_free_result(meta);
    }
    mysql_stmt_close(stmt);
  }

protected:
  TFieldDef MapColumn(const TNativeColumn& column) const override
  {
    TFieldDef def;
    def.Name = column.Name;
    def.Required = column.Required;
    // Text lengths arrive in bytes, so they pass through CharsOf with the connection's character
    // width; binary lengths already count what is stored.
    const int chars = column.Binary ? column.Length : CharsOf(column.Length, FBytesPerChar);
    switch (column.Type) {
    case MYSQL_TYPE_TINY:
    case MYSQL_TYPE_SHORT:
    case MYSQL_TYPE_YEAR:
      def.DataType = TFieldType::ftSmallint;
      break;
    case MYSQL_TYPE_LONG:
    case MYSQL_TYPE_INT24:
      def.DataType = TFieldType::ftInteger;
      break;
    case MYSQL_TYPE_LONGLONG:
      def.DataType = TFieldType::ftLargeint;
      break;
    case MYSQL_TYPE_FLOAT:
    case MYSQL_TYPE_DOUBLE:
      def.DataType = TFieldType::ftFloat;
      break;
    case MYSQL_TYPE_DECIMAL:
    case MYSQL_TYPE_NEWDECIMAL:
      // DECIMAL(10,2) reports length 12 and scale 2, giving 12 - 1 - 1 = 10; DECIMAL(10,0) reports
      // 11, giving 11 - 1 - 0 = 10.
      def.DataType = TFieldType::ftFMTBcd;
      def.Size = column.Scale;
      // The display length counts the sign and the decimal point.
      def.Precision = std::max(0, column.Length - 1 - (column.Scale > 0 ? 1 : 0));
      break;
    case MYSQL_TYPE_DATE:
    case MYSQL_TYPE_NEWDATE:
      def.DataType = TFieldType::ftDate;
      break;
    case MYSQL_TYPE_TIME:
      def.DataType = TFieldType::ftTime;
      break;
    case MYSQL_TYPE_DATETIME:
    case MYSQL_TYPE_TIMESTAMP:
      def.DataType = TFieldType::ftDateTime;
      break;
    case MYSQL_TYPE_BIT:
      def.DataType = TFieldType::ftLargeint;
      break;
    case MYSQL_TYPE_TINY_BLOB:
    case MYSQL_TYPE_MEDIUM_BLOB:
    case MYSQL_TYPE_LONG_BLOB:
    case MYSQL_TYPE_BLOB:
    case MYSQL_TYPE_GEOMETRY:
    case MYSQL_TYPE_JSON:
      // The server uses the same type codes for BLOB and TEXT columns, so the collation decides
      // between them.
      def.DataType = column.Binary ? TFieldType::ftBlob : TFieldType::ftMemo;
      break;
    case MYSQL_TYPE_STRING:
      def.DataType = column.Binary ? TFieldType::ftBytes : TFieldType::ftFixedChar;
      def.Size = chars;
      break;
    default:
      def.DataType = column.Binary ? TFieldType::ftVarBytes : TFieldType::ftString;
      def.Size = chars;
      break;
    }
    return def;
  }

private:
  MYSQL* FMysql = nullptr;
  unsigned long FThreadId = 0;
  int FBytesPerChar = 1;
  QByteArray FHost;
  unsigned FPort = 0;
  QByteArray FUser;
  QByteArray FPassword;
  QByteArray FSocket;
};

} // namespace

std::unique_ptr<TSQLDriverBridge> CreateMariaDBBridge()
{
  return std::make_unique<TMariaDBBridge>();
}

} // namespace vx
