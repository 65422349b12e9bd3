#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace vx {

// The rows of the last run, read on the run's worker up to MaxRows: a query over a big
// table must not pull the whole table into memory.
class TvxResultsModel : public QAbstractTableModel {
  Q_OBJECT

public:
  explicit TvxResultsModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  int MaxRows() const { return FMaxRows; }
  void SetMaxRows(int value) { FMaxRows = value; }
  // The cap was reached while the query still had rows.
  bool Capped() const { return FCapped; }

  void SetRows(QStringList columns, std::vector<QVariantList> rows, bool capped)
  {
    beginResetModel();
    FColumns = std::move(columns);
    FRows = std::move(rows);
    FCapped = capped;
    endResetModel();
  }
  void Clear() { SetRows({}, {}, false); }

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(FRows.size()); }
  int columnCount(const QModelIndex& parent = {}) const override
  {
    return parent.isValid() ? 0 : int(FColumns.size());
  }
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
  {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
      return {};
    const QVariantList& row = FRows[std::size_t(index.row())];
    return index.column() < row.size() ? row[index.column()] : QVariant();
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override
  {
    if (role != Qt::DisplayRole)
      return {};
    if (orientation == Qt::Vertical)
      return section + 1;
    return section < FColumns.size() ? FColumns[section] : QVariant();
  }

private:
  QStringList FColumns;
  std::vector<QVariantList> FRows;
  bool FCapped = false;
  int FMaxRows = 10000;
};

} // namespace vx
