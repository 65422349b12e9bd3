/*
 * Describes SQLite columns and stops SQLite statements through the native handle of Qt's driver.
 * Attach fetches the handle and installs a progress handler, and Detach undoes both, so
 * descriptions and interrupts work only between the two. Describe compiles a text itself while
 * DescribeResult borrows the statement Qt has run; both pass it to AddColumns, and MapColumn turns
 * each declaration into a field type. A cancel request works through the interrupt and through the
 * flag of the base class, which the handler polls.
 */
#include "connectivity/dbexpress/TSQLDriverBridge.h"

#include "metadata/db/EDatabaseError.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlResult>

#include <sqlite3.h>

namespace vx {

namespace {

// SQLite keeps the declared type as written; the type follows SQLite's own affinity rules
// with the usual names told apart.
TFieldType TypeOfDeclaration(const QString& decl)
{
  const QString t = decl.toUpper();
  // Expressions such as count(*) have no declared type.
  if (t.isEmpty())
    return TFieldType::ftUnknown;
  // Tested first, as in SQLite's own rules, so INT anywhere in the name wins: MEDIUMINT and even
  // POINT become ftInteger.
  if (t.contains(u"INT")) {
    if (t.startsWith(u"SMALLINT") || t.startsWith(u"TINYINT"))
      return TFieldType::ftSmallint;
    if (t.startsWith(u"BIGINT") || t.startsWith(u"INT8"))
      return TFieldType::ftLargeint;
    return TFieldType::ftInteger;
  }
  if (t.contains(u"BOOL"))
    return TFieldType::ftBoolean;
  if (t.startsWith(u"TEXT") || t.contains(u"CLOB"))
    return TFieldType::ftMemo;
  // VARCHAR(40) contains CHAR without starting with it and becomes ftString; CHAR(10) becomes
  // ftFixedChar.
  if (t.contains(u"CHAR"))
    return t.startsWith(u"CHAR") || t.startsWith(u"NCHAR") ? TFieldType::ftFixedChar : TFieldType::ftString;
  if (t.contains(u"BLOB"))
    return TFieldType::ftBlob;
  if (t.contains(u"REAL") || t.contains(u"FLOA") || t.contains(u"DOUB"))
    return TFieldType::ftFloat;
  if (t.startsWith(u"NUMERIC") || t.startsWith(u"DECIMAL"))
    return TFieldType::ftFMTBcd;
  // The longer names must come before DATE and TIME, which are their prefixes; otherwise DATETIME
  // would become ftDate and TIMESTAMP ftTime.
  if (t.startsWith(u"DATETIME") || t.startsWith(u"TIMESTAMP"))
    return TFieldType::ftDateTime;
  if (t.startsWith(u"DATE"))
    return TFieldType::ftDate;
  if (t.startsWith(u"TIME"))
    return TFieldType::ftTime;
  return TFieldType::ftString;
}

class TSQLiteBridge : public TSQLDriverBridge {
public:
  void Attach(QSqlDatabase& database) override
  {
    // The variant holds a pointer to the handle's type, so the type name is compared before the
    // cast. With any other type FDb stays null and Describe raises.
    const QVariant handle = database.driver()->handle();
    FDb =
        qstrcmp(handle.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3* const*>(handle.data()) : nullptr;
    // SQLite drops an interrupt that comes while no statement runs; the handler makes a
    // request made just before the statement started stop it all the same.
    if (FDb)
      sqlite3_progress_handler(FDb, ProgressSteps, &TSQLiteBridge::Progress, this);
  }

  void Detach() override
  {
    // The handler holds a pointer to this bridge, so it must go before the bridge does.
    if (FDb)
      sqlite3_progress_handler(FDb, 0, nullptr, nullptr);
    FDb = nullptr;
  }

  // sqlite3_interrupt is safe from any thread while the connection is open.
  bool SendCancel() override
  {
    if (!FDb)
      return false;
    sqlite3_interrupt(FDb);
    return true;
  }

  bool ResendsCancel() const override { return false; }

  void Describe(const QString& sql, TFieldDefs& defs) override
  {
    if (!FDb)
      throw EDatabaseError(QStringLiteral("The SQLite connection has no native handle"));
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    // Preparing compiles the text without stepping it, so nothing is executed. Only the first
    // statement counts: "SELECT 1; SELECT 2" describes the first.
    if (sqlite3_prepare_v2(FDb, text.constData(), int(text.size()), &stmt, nullptr) != SQLITE_OK) {
      // The message is copied at once, since a later call on the connection may overwrite it.
      const QString message = QString::fromUtf8(sqlite3_errmsg(FDb));
      sqlite3_finalize(stmt);
      throw EDatabaseError(message);
    }
    // A text of blanks or comments alone prepares to a null statement, which has zero columns and
    // adds nothing.
    AddColumns(stmt, defs);
    sqlite3_finalize(stmt);
  }

  void DescribeResult(const QSqlQuery& query, TFieldDefs& defs) override
  {
    const QVariant handle = query.result()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3_stmt*") != 0)
      return TSQLDriverBridge::DescribeResult(query, defs);
    // This statement belongs to Qt's result and must not be finalized here.
    if (sqlite3_stmt* stmt = *static_cast<sqlite3_stmt* const*>(handle.data()))
      AddColumns(stmt, defs);
  }

protected:
  TFieldDef MapColumn(const TNativeColumn& column) const override
  {
    TFieldDef def;
    def.Name = column.Name;
    def.DataType = TypeOfDeclaration(column.DeclType);
    def.Required = column.Required;
    // "VARCHAR(40)", "NUMERIC(10, 2)": SQLite keeps the numbers, and so do we.
    static const QRegularExpression sizeRe(QStringLiteral(R"(\(\s*(\d+)\s*(?:,\s*(\d+)\s*)?\))"));
    const QRegularExpressionMatch m = sizeRe.match(column.DeclType);
    if (m.hasMatch()) {
      // NUMERIC(10, 2) gives Precision 10 and Size 2. DECIMAL(8) leaves the second capture empty,
      // which reads as Size 0.
      if (def.DataType == TFieldType::ftFMTBcd) {
        def.Precision = m.captured(1).toInt();
        def.Size = m.captured(2).toInt();
      } else if (def.DataType == TFieldType::ftString || def.DataType == TFieldType::ftFixedChar) {
        // VARCHAR(40) gives Size 40. Other types ignore the number, as in INTEGER(11).
        def.Size = m.captured(1).toInt();
      }
    }
    return def;
  }

private:
  void AddColumns(sqlite3_stmt* stmt, TFieldDefs& defs) const
  {
    const int count = sqlite3_column_count(stmt);
    for (int i = 0; i < count; ++i) {
      TNativeColumn column;
      column.Name = QString::fromUtf8(sqlite3_column_name(stmt, i));
      column.DeclType = QString::fromUtf8(sqlite3_column_decltype(stmt, i));
      // NOT NULL of a table column the result shows unchanged.
      const char* table = sqlite3_column_table_name(stmt, i);
      // Table and origin are null for expressions, which therefore never count as required. SQLite
      // offers these names only when built with SQLITE_ENABLE_COLUMN_METADATA.
      const char* origin = sqlite3_column_origin_name(stmt, i);
      int notNull = 0;
      if (table && origin &&
          sqlite3_table_column_metadata(FDb, sqlite3_column_database_name(stmt, i), table, origin, nullptr,
                                        nullptr, &notNull, nullptr, nullptr) == SQLITE_OK)
        column.Required = notNull != 0;
      defs.Add(MapColumn(column));
    }
  }

  // Virtual machine steps between two looks at the request: cheap, and far below a millisecond.
  static constexpr int ProgressSteps = 1000;
  // SQLite calls this in the thread that runs the statement; a result other than 0 makes the
  // statement fail as interrupted.
  static int Progress(void* bridge) { return static_cast<TSQLiteBridge*>(bridge)->CancelRequested() ? 1 : 0; }

  // Owned by Qt's driver and never closed here.
  sqlite3* FDb = nullptr;
};

} // namespace

std::unique_ptr<TSQLDriverBridge> CreateSQLiteBridge()
{
  return std::make_unique<TSQLiteBridge>();
}

} // namespace vx
