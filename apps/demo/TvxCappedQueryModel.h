#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace vx {

// The rows of a query, fetched as the view scrolls but never more than MaxRows: a
// query over a big table must not pull the whole table into memory.
class TvxCappedQueryModel : public QSqlQueryModel {
  Q_OBJECT

public:
  explicit TvxCappedQueryModel(QObject* parent = nullptr) : QSqlQueryModel(parent) {}

  int MaxRows() const { return FMaxRows; }
  void SetMaxRows(int value) { FMaxRows = value; }
  // The cap was reached while the query still had rows.
  bool Capped() const { return rowCount() >= FMaxRows && QSqlQueryModel::canFetchMore(); }

  // Drops the rows and keeps no query of any connection. QSqlQueryModel::clear keeps an
  // empty query made by the last connection's driver, which must not outlive it.
  void Release() { setQuery(QSqlQuery(QSqlDatabase())); }

  bool canFetchMore(const QModelIndex& parent = {}) const override
  {
    return rowCount(parent) < FMaxRows && QSqlQueryModel::canFetchMore(parent);
  }

private:
  int FMaxRows = 10000;
};

} // namespace vx
