#include "connectivity/dbexpress/TSQLDriverBridge.h"

#include "connectivity/ibx/VxFirebirdCancel.h"
#include "connectivity/ibx/VxFirebirdTypes.h"
#include "metadata/db/EDatabaseError.h"

#include <QSqlDriver>

#include <ibase.h>

#include <cstdlib>
#include <vector>

namespace vx {

namespace {

// The connection's character set; the bridge reads its text sizes in it.
constexpr const char* ConnectionCharset = "UTF8";
// Resends (a second of them) before a stop through the side attachment.
constexpr int SideCancelAfter = 10;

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
    if (FDb)
      FSideCancel.Prepare(AttachmentName(database), SideDpb(database), FDb);
  }

  void Detach() override
  {
    FSideCancel.Reset();
    FDb = 0;
  }

  // fb_cancel_operation is the client library's thread-safe way in while a call runs.
  bool SendCancel() override { return ResendCancel(0); }

  bool ResendCancel(int resend) override { return FDb && FSideCancel.Send(FDb, resend); }

  void StatementEnded() override { FSideCancel.Settle(FDb); }

  // Prepared in a transaction of its own; the output descriptor is the description.
  void Describe(const QString& sql, TFieldDefs& defs) override
  {
    if (!FDb)
      throw EDatabaseError(QStringLiteral("The Firebird connection has no native handle"));
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = FDb;
    isc_tr_handle transaction = 0;
    if (isc_start_transaction(status, &transaction, 1, &db, 0, nullptr))
      throw EDatabaseError(FirebirdStatusText(status));
    isc_stmt_handle stmt = 0;
    QString error;
    std::vector<char> buffer(XSQLDA_LENGTH(1));
    auto* sqlda = reinterpret_cast<XSQLDA*>(buffer.data());
    sqlda->version = SQLDA_VERSION1;
    sqlda->sqln = 1;
    const QByteArray text = sql.toUtf8();
    if (isc_dsql_allocate_statement(status, &db, &stmt) ||
        isc_dsql_prepare(status, &transaction, &stmt, 0, text.constData(), SQL_DIALECT_V6, sqlda)) {
      error = FirebirdStatusText(status);
    } else if (sqlda->sqld > sqlda->sqln) {
      const short count = sqlda->sqld;
      buffer.assign(XSQLDA_LENGTH(count), 0);
      sqlda = reinterpret_cast<XSQLDA*>(buffer.data());
      sqlda->version = SQLDA_VERSION1;
      sqlda->sqln = count;
      if (isc_dsql_describe(status, &stmt, SQLDA_VERSION1, sqlda))
        error = FirebirdStatusText(status);
    }
    if (error.isEmpty()) {
      for (int i = 0; i < sqlda->sqld; ++i)
        defs.Add(FirebirdFieldDef(sqlda->sqlvar[i]));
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
    return FirebirdFieldDef(column.Name, column.Type & ~1, column.Length, column.Scale, column.Required,
                            column.Binary);
  }

private:
  // The name the driver attaches to: host, port and database as the client library reads them.
  static QByteArray AttachmentName(const QSqlDatabase& database)
  {
    QString name;
    if (!database.hostName().isEmpty()) {
      name = database.hostName();
      if (database.port() > 0)
        name += u'/' + QString::number(database.port());
      name += u':';
    }
    return (name + database.databaseName()).toUtf8();
  }

  // The same user as the driver's attachment, which is all the side attachment needs.
  static QByteArray SideDpb(const QSqlDatabase& database)
  {
    QByteArray dpb(1, char(isc_dpb_version1));
    AppendFirebirdDpbText(dpb, char(isc_dpb_user_name), database.userName().toUtf8());
    AppendFirebirdDpbText(dpb, char(isc_dpb_password), database.password().toUtf8());
    AppendFirebirdDpbText(dpb, char(isc_dpb_lc_ctype), ConnectionCharset);
    return dpb;
  }

  isc_db_handle FDb = 0;
  TFirebirdSideCancel FSideCancel{SideCancelAfter};
};

} // namespace

std::unique_ptr<TSQLDriverBridge> CreateFirebirdBridge()
{
  return std::make_unique<TFirebirdBridge>();
}

} // namespace vx
