#pragma once

#include "metadata/db/TDataSet.h"

#include <memory>

class QSqlQuery;

namespace vx {

class TSQLConnection;

// A query dataset of a TSQLConnection. Parameters are bound by position, so the ":name"
// rules of the data-access layer hold for every driver; a text without parameters runs
// unprepared. Field definitions come from the client library without running the text.
// Results are read in full when opened, so other statements may run on the connection
// while the dataset is open.
class TSQLDader : public TDataSet {
public:
  explicit TSQLDader(TSQLConnection* connection = nullptr);
  ~TSQLDader() override;

  TSQLConnection* SQLConnection() const;

protected:
  bool InternalOpen() override;
  void InternalClose() override;
  void InternalInitFieldDefs() override;
  bool InternalFirst() override;
  bool InternalNext() override;
  QVariant GetFieldValue(int index) const override;
  int InternalExecute(const QString& sql, const TParams& params) override;

private:
  TSQLConnection& CheckSQLConnection() const;
  // Runs sql with params; raises the driver's error.
  std::unique_ptr<QSqlQuery> Run(const QString& sql, const TParams& params) const;
  // Moves to the first or the next row; raises errors of the fetch.
  bool Fetch(bool first);

  std::unique_ptr<QSqlQuery> FQuery;
};

} // namespace vx
