#pragma once

#include <QObject>
#include <QPointer>

#include <ibase.h>

namespace vx {

class TIBDatabase;

// A transaction of one TIBDatabase through Firebird's client library. Statements of
// datasets bound to it run inside it; it ends only by Commit or Rollback (or when its
// database closes, which rolls it back). Read committed, record versions, waiting on locks.
class TIBTransaction : public QObject {
  Q_OBJECT

public:
  Q_INVOKABLE explicit TIBTransaction(QObject* owner = nullptr);
  // Rolls back a transaction still running.
  ~TIBTransaction() override;

  TIBDatabase* DefaultDatabase() const { return FDatabase.data(); }
  // Another database ends the running transaction first (rolled back).
  void SetDefaultDatabase(TIBDatabase* database);

  bool InTransaction() const { return FHandle != 0; }
  bool Active() const { return InTransaction(); }
  // StartTransaction or Rollback.
  void SetActive(bool value);
  // EDatabaseError when running already, without a database or with a closed one.
  void StartTransaction();
  void Commit();
  void Rollback();

  // The handle of the running transaction (0 when none); for the database's datasets.
  isc_tr_handle* Handle() { return &FHandle; }

private:
  friend class TIBDatabase;
  // Called by the database before it detaches: the transaction is gone with it.
  void DatabaseClosing();
  void End(bool commit);

  QPointer<TIBDatabase> FDatabase;
  isc_tr_handle FHandle = 0;
};

} // namespace vx
