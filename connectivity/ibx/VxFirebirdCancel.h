#pragma once

// Stopping a running statement on a Firebird server, shared by every backend that reaches
// Firebird's client library.
//
// fb_cancel_operation sends its request on the attachment's own connection, and the server
// takes it at once only while nothing else waits unread on that connection. The client
// library sends a statement's execution together with its first fetch; a request that
// arrives while the server still runs the execution (long on a fresh server or a busy
// machine), or in the same read as the fetch, is queued behind the fetch, and so is every
// request after it: none is seen before the statement has ended by itself. The server also
// stops statements through its monitoring tables, from any attachment of the same user:
// TFirebirdSideCancel does that from a second attachment of its own when the requests on the
// connection have not stopped the statement.

#include <ibase.h>

#include <QByteArray>

#include <mutex>

namespace vx {

// The server's id of an attachment (MON$ATTACHMENT_ID); 0 when it cannot be read.
inline ISC_INT64 FirebirdAttachmentId(isc_db_handle handle)
{
  ISC_STATUS_ARRAY status{};
  const char items[] = {isc_info_attachment_id, isc_info_end};
  char buffer[32] = {};
  if (isc_database_info(status, &handle, short(sizeof items), items, short(sizeof buffer), buffer) ||
      buffer[0] != isc_info_attachment_id)
    return 0;
  const short length = short(isc_vax_integer(buffer + 1, 2));
  return isc_portable_integer(reinterpret_cast<const ISC_UCHAR*>(buffer + 3), length);
}

class TFirebirdSideCancel {
public:
  // after: resends of fb_cancel_operation after which the side attachment stops the
  // statement, and again at this interval of resends while it runs.
  explicit TFirebirdSideCancel(int after) : FAfter(after) {}
  ~TFirebirdSideCancel() { Reset(); }
  TFirebirdSideCancel(const TFirebirdSideCancel&) = delete;
  TFirebirdSideCancel& operator=(const TFirebirdSideCancel&) = delete;

  // After the statement's attachment is made: the name and parameter block it was made
  // with (the side attachment's user must be the same), and its handle.
  void Prepare(const QByteArray& databaseName, const QByteArray& dpb, isc_db_handle handle)
  {
    Reset();
    std::lock_guard lock(FLock);
    FDatabaseName = databaseName;
    FDpb = dpb;
    FAttachmentId = FirebirdAttachmentId(handle);
  }

  // Before the statement's attachment goes: drops the side attachment.
  void Reset()
  {
    std::lock_guard lock(FLock);
    if (FSide) {
      ISC_STATUS_ARRAY status{};
      isc_detach_database(status, &FSide);
      FSide = 0;
    }
    FAttachmentId = 0;
    FSent = false;
  }

  // The request of a cancel loop: fb_cancel_operation on the connection, and from the side
  // attachment as well once that many resends have not stopped the statement.
  bool Send(isc_db_handle handle, int resend)
  {
    ISC_STATUS_ARRAY status{};
    const bool taken = fb_cancel_operation(status, &handle, fb_cancel_raise) == 0;
    if (resend > 0 && resend % FAfter == 0)
      return StopFromSide() || taken;
    return taken;
  }

  // After the statement, once no request can come for it any more: a stop from the side
  // that reached the attachment just after the statement ended would stop the next call,
  // so the attachment forgets any pending one (the disable request clears it).
  void Settle(isc_db_handle handle)
  {
    std::lock_guard lock(FLock);
    if (!FSent || !handle)
      return;
    FSent = false;
    ISC_STATUS_ARRAY status{};
    fb_cancel_operation(status, &handle, fb_cancel_disable);
    fb_cancel_operation(status, &handle, fb_cancel_enable);
  }

private:
  // Deletes the attachment's running statements from the monitoring table, which stops them.
  bool StopFromSide()
  {
    std::lock_guard lock(FLock);
    if (!FAttachmentId)
      return false;
    ISC_STATUS_ARRAY status{};
    if (!FSide && isc_attach_database(status, short(FDatabaseName.size()), FDatabaseName.constData(), &FSide,
                                      short(FDpb.size()), FDpb.constData())) {
      FSide = 0;
      return false;
    }
    isc_tr_handle transaction = 0;
    if (isc_start_transaction(status, &transaction, 1, &FSide, 0, nullptr))
      return false;
    const QByteArray sql = "delete from mon$statements where mon$state = 1 and mon$attachment_id = " +
                           QByteArray::number(qint64(FAttachmentId));
    const bool done = !isc_dsql_execute_immediate(status, &FSide, &transaction, 0, sql.constData(),
                                                  SQL_DIALECT_V6, nullptr);
    ISC_STATUS_ARRAY ignored{};
    if (done)
      isc_commit_transaction(ignored, &transaction);
    else
      isc_rollback_transaction(ignored, &transaction);
    FSent = FSent || done;
    return done;
  }

  const int FAfter;
  std::mutex FLock;
  QByteArray FDatabaseName;
  QByteArray FDpb;
  ISC_INT64 FAttachmentId = 0;
  isc_db_handle FSide = 0;
  bool FSent = false;
};

} // namespace vx
