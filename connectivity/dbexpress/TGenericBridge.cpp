#include "connectivity/dbexpress/TSQLDriverBridge.h"

#include "metadata/db/EDatabaseError.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

namespace vx {

namespace {

// ODBC's SQL data types (sql.h), which Qt's ODBC driver passes on as the column's type
// code: the standard numbers, the same for every ODBC driver.
enum : int {
  OdbcNumeric = 2,
  OdbcDecimal = 3,
  OdbcSmallint = 5,
  OdbcLongVarchar = -1,
  OdbcTinyint = -6,
  OdbcBit = -7,
  OdbcWLongVarchar = -10,
  OdbcGuid = -11,
};

QString ErrorMessage(const QSqlError& error)
{
  const QString text = error.databaseText().trimmed();
  return text.isEmpty() ? error.text().trimmed() : text;
}

// A text that only reads: what may run to learn its columns when it cannot be wrapped.
bool IsQuery(const QString& sql)
{
  static const QRegularExpression query(QStringLiteral(R"(^\s*(\(|(select|with|values)\b))"),
                                        QRegularExpression::CaseInsensitiveOption);
  return query.match(sql).hasMatch();
}

// The bridge of every Qt SQL driver without a tuned one: statements, parameters, results and
// table lists through Qt SQL alone. Qt SQL neither describes a statement without running it
// nor, with the drivers Qt brings, cancels one: the description runs the text as a derived
// table that yields no row, and a cancel is offered only where the driver says it can.
class TGenericBridge : public TSQLDriverBridge {
public:
  explicit TGenericBridge(const QString& driverName)
      : FOdbcTypes(driverName.compare(u"QODBC", Qt::CaseInsensitive) == 0)
  {
  }

  void Attach(QSqlDatabase& database) override
  {
    FDatabase = database;
    FDriver = database.driver();
    FCanCancel = FDriver && FDriver->hasFeature(QSqlDriver::CancelQuery);
  }

  void Detach() override
  {
    FCanCancel = false;
    FDriver = nullptr;
    FDatabase = QSqlDatabase();
  }

  bool CanCancel() const override { return FCanCancel; }

  // Qt documents cancelQuery as callable from another thread.
  bool SendCancel() override { return FCanCancel && FDriver && FDriver->cancelQuery(); }

  // A parameter's place in a text that only runs to be described.
  QString Placeholder(int ordinal) const override
  {
    Q_UNUSED(ordinal);
    return QStringLiteral("NULL");
  }

  void Describe(const QString& sql, TFieldDefs& defs) override
  {
    QString text = sql.trimmed();
    while (text.endsWith(u';'))
      text = text.chopped(1).trimmed();
    // Line breaks around the text end a line comment at its end.
    QSqlQuery wrapped(FDatabase);
    wrapped.setForwardOnly(true);
    if (wrapped.exec(QStringLiteral("select * from (\n%1\n) vx_describe where 0 = 1").arg(text))) {
      DescribeResult(wrapped, defs);
      return;
    }
    // Some servers refuse some queries as derived tables (an ORDER BY, two columns of one
    // name): a query runs as it stands, its rows unread, in a transaction rolled back after.
    if (!IsQuery(text))
      throw EDatabaseError(ErrorMessage(wrapped.lastError()));
    const bool transaction =
        FDriver && FDriver->hasFeature(QSqlDriver::Transactions) && FDatabase.transaction();
    QString error;
    {
      QSqlQuery query(FDatabase);
      query.setForwardOnly(true);
      if (query.exec(text))
        DescribeResult(query, defs);
      else
        error = ErrorMessage(query.lastError());
    }
    if (transaction)
      FDatabase.rollback();
    if (!error.isNull())
      throw EDatabaseError(error);
  }

protected:
  TFieldDef MapColumn(const TNativeColumn& column) const override
  {
    TFieldDef def;
    def.Name = column.Name;
    def.Required = column.Required;
    def.DataType = FOdbcTypes ? OdbcFieldType(column.Type) : TFieldType::ftUnknown;
    if (def.DataType == TFieldType::ftUnknown)
      def.DataType = ValueFieldType(column.MetaType);
    if (def.DataType == TFieldType::ftString)
      def.Size = column.Length > 0 ? column.Length : 0;
    if (def.DataType == TFieldType::ftFMTBcd) {
      def.Precision = column.Length > 0 ? column.Length : 0;
      def.Size = column.Scale > 0 ? column.Scale : 0;
    }
    return def;
  }

private:
  // What Qt's value type of a column loses: the integer width, long text, exact numbers.
  static TFieldType OdbcFieldType(int type)
  {
    switch (type) {
    case OdbcSmallint:
    case OdbcTinyint:
      return TFieldType::ftSmallint;
    case OdbcBit:
      return TFieldType::ftBoolean;
    case OdbcLongVarchar:
    case OdbcWLongVarchar:
      return TFieldType::ftMemo;
    case OdbcNumeric:
    case OdbcDecimal:
      return TFieldType::ftFMTBcd;
    case OdbcGuid:
      return TFieldType::ftGuid;
    default:
      return TFieldType::ftUnknown;
    }
  }

  static TFieldType ValueFieldType(int metaType)
  {
    switch (metaType) {
    case QMetaType::Bool:
      return TFieldType::ftBoolean;
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
      return TFieldType::ftSmallint;
    case QMetaType::Int:
      return TFieldType::ftInteger;
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
      return TFieldType::ftLargeint;
    case QMetaType::Float:
    case QMetaType::Double:
      return TFieldType::ftFloat;
    case QMetaType::QDate:
      return TFieldType::ftDate;
    case QMetaType::QTime:
      return TFieldType::ftTime;
    case QMetaType::QDateTime:
      return TFieldType::ftDateTime;
    case QMetaType::QByteArray:
      return TFieldType::ftBlob;
    case QMetaType::QUuid:
      return TFieldType::ftGuid;
    case QMetaType::QString:
      return TFieldType::ftString;
    default:
      return TFieldType::ftUnknown;
    }
  }

  const bool FOdbcTypes;
  QSqlDatabase FDatabase;
  QSqlDriver* FDriver = nullptr;
  bool FCanCancel = false;
};

} // namespace

std::unique_ptr<TSQLDriverBridge> CreateGenericBridge(const QString& driverName)
{
  return std::make_unique<TGenericBridge>(driverName);
}

} // namespace vx
