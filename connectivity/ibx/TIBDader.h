#pragma once

#include "metadata/db/TDataSet.h"

#include <QPointer>
#include <QVariant>

#include <memory>
#include <vector>

namespace vx {

class TIBDatabase;
class TIBTransaction;

// A query dataset of a TIBDatabase. Parameters are bound by position and sent as text,
// which the server converts to each parameter's type. Field definitions come from the
// prepared statement without running it. Results are read in full when opened, so the
// dataset's transaction may end while it stays open.
//
// The statement runs in Transaction (started when not active, and left running), or, when
// none is set, in a transaction of its own committed when the statement ends.
class TIBDader : public TDataSet {
public:
  explicit TIBDader(TIBDatabase* database = nullptr);
  ~TIBDader() override;

  TIBDatabase* Database() const;
  TIBTransaction* Transaction() const { return FTransaction.data(); }
  void SetTransaction(TIBTransaction* transaction) { FTransaction = transaction; }

protected:
  bool InternalOpen() override;
  void InternalClose() override;
  void InternalInitFieldDefs() override;
  bool InternalFirst() override;
  bool InternalNext() override;
  QVariant GetFieldValue(int index) const override;
  int InternalExecute(const QString& sql, const TParams& params) override;

private:
  class TRun;
  TIBDatabase& CheckDatabase() const;

  QPointer<TIBTransaction> FTransaction;
  std::vector<std::vector<QVariant>> FRows;
  std::size_t FRow = 0;
};

} // namespace vx
