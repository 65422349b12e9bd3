#pragma once

#include "metadata/db/TDataSet.h"

#include <QVariantList>

#include <vector>

namespace vx {

class TADOConnection;
class TODBCHandle;

// A query dataset of a TADOConnection. ":name" parameters are bound by position as ODBC
// "?" markers; field definitions come from SQLDescribeCol on the prepared statement,
// without running it. Results are read in full when opened.
class TADODader : public TDataSet {
public:
  explicit TADODader(TADOConnection* connection = nullptr);
  ~TADODader() override;

  TADOConnection* ADOConnection() const;
  // Seconds a statement may run (SQL_ATTR_QUERY_TIMEOUT); 0 for no limit.
  int CommandTimeout() const { return FCommandTimeout; }
  void SetCommandTimeout(int value) { FCommandTimeout = value; }

protected:
  bool InternalOpen() override;
  void InternalClose() override;
  void InternalInitFieldDefs() override;
  bool InternalFirst() override;
  bool InternalNext() override;
  QVariant GetFieldValue(int index) const override;
  int InternalExecute(const QString& sql, const TParams& params) override;

private:
  TADOConnection& CheckADOConnection() const;
  // A new statement handle with the command time-out set.
  TODBCHandle NewStatement(TADOConnection& connection) const;

  int FCommandTimeout = 30;
  std::vector<QVariantList> FRows;
  int FRecNo = -1;
};

} // namespace vx
