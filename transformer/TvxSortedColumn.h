#pragma once

#include "core/base/TvxUpdatablePersistent.h"
#include "core/xml/TvxXmlDocument.h"
#include "model/TvxSelectItem.h"

#include <QString>

#include <memory>
#include <vector>

namespace vx {

class TvxOutputColumn;
class TvxOutputColumnsList;

// One sorting of the result: by an output column, or by an expression text.
class TvxSortedColumn : public TvxUpdatablePersistent {
public:
  TvxSortedColumn(const TvxOutputColumn* column, TVorlexItemSortType sortType, const QString& text);

  // See TvxFilterColumnCondition::Column.
  const TvxOutputColumn* Column() const { return FColumn; }
  void SetColumn(const TvxOutputColumn* column) { FColumn = column; }
  const QString& Text() const { return FText; }
  TVorlexItemSortType SortType() const { return FSortType; }
  void SetSortType(TVorlexItemSortType value);
  const QString& SavedSortExpression() const { return FSavedExpression; }

  TvxXmlNode Write(TvxXmlNode parent) const;

private:
  const TvxOutputColumn* FColumn;
  QString FText;
  TVorlexItemSortType FSortType;
  QString FSavedExpression;
};

class TvxSortedColumnsList : public TvxUpdatablePersistent {
public:
  explicit TvxSortedColumnsList(IvxBatchUpdatable* parent) : TvxUpdatablePersistent(parent) {}
  ~TvxSortedColumnsList() override;

  int Count() const { return int(FItems.size()); }
  TvxSortedColumn* Items(int index) const { return FItems.at(size_t(index)).get(); }
  // A sorting on the same column (or, without column, with the same text) is
  // replaced in its place; returns the index.
  int Add(std::unique_ptr<TvxSortedColumn> sorting);
  void Delete(int index);
  int IndexOf(const TvxSortedColumn* sorting) const;
  int IndexOf(const TvxOutputColumn* column) const;
  int IndexOf(const QString& text) const;
  int Remove(const TvxSortedColumn* sorting) { return RemoveAt(IndexOf(sorting)); }
  int Remove(const TvxOutputColumn* column) { return RemoveAt(IndexOf(column)); }
  int Remove(const QString& text) { return RemoveAt(IndexOf(text)); }
  void Clear();

  using TvxUpdatablePersistent::Assign;
  void Assign(const TvxSortedColumnsList* source, const TvxOutputColumnsList* columns);
  void Read(TvxXmlNode element, const TvxOutputColumnsList* columns);
  TvxXmlNode Write(TvxXmlNode parent) const;
  void Cleanup(const TvxOutputColumnsList* columns);

private:
  int RemoveAt(int index);

  std::vector<std::unique_ptr<TvxSortedColumn>> FItems;
};

// One aggregate over the whole transformed result.
class TvxAggregatedColumn : public TvxUpdatablePersistent {
public:
  TvxAggregatedColumn(const TvxOutputColumn* column, const QString& alias, const QString& expression);

  // Rebound by name after each change of the query; null once the column is gone.
  const TvxOutputColumn* Column() const { return FColumn; }
  void SetColumn(const TvxOutputColumn* column) { FColumn = column; }
  const QString& ColumnName() const { return FColumnName; }
  // Made on a column (which an expression without alias has no name for).
  bool HadColumn() const { return FHadColumn; }
  // The column's expression for filtration when the aggregation was made.
  const QString& SavedFiltrationExpression() const { return FSavedExpression; }
  const QString& Expression() const { return FExpression; }
  const QString& Alias() const { return FAlias; }
  void SetAlias(const QString& value);

  TvxXmlNode Write(TvxXmlNode parent) const;

private:
  const TvxOutputColumn* FColumn;
  bool FHadColumn;
  QString FColumnName;
  QString FSavedExpression;
  QString FExpression;
  QString FAlias;
};

class TvxAggregatedColumnsList : public TvxUpdatablePersistent {
public:
  explicit TvxAggregatedColumnsList(IvxBatchUpdatable* parent) : TvxUpdatablePersistent(parent) {}
  ~TvxAggregatedColumnsList() override;

  int Count() const { return int(FItems.size()); }
  TvxAggregatedColumn* Items(int index) const { return FItems.at(size_t(index)).get(); }
  TvxAggregatedColumn* Add(std::unique_ptr<TvxAggregatedColumn> aggregation, const QString& alias);
  void Delete(int index);
  int IndexOf(const TvxAggregatedColumn* aggregation) const;
  int IndexOf(const TvxOutputColumn* column) const;
  int IndexOf(const QString& expression) const;
  int Remove(const TvxAggregatedColumn* aggregation) { return RemoveAt(IndexOf(aggregation)); }
  int Remove(const TvxOutputColumn* column) { return RemoveAt(IndexOf(column)); }
  int Remove(const QString& expression) { return RemoveAt(IndexOf(expression)); }
  void Clear();

  using TvxUpdatablePersistent::Assign;
  void Assign(const TvxAggregatedColumnsList* source, const TvxOutputColumnsList* columns);
  void Read(TvxXmlNode element, const TvxOutputColumnsList* columns);
  TvxXmlNode Write(TvxXmlNode parent) const;
  // Rebinds the aggregations to the current columns; those whose column has gone are
  // deleted, and their expressions returned.
  QStringList Cleanup(const TvxOutputColumnsList* columns);

private:
  int RemoveAt(int index);

  std::vector<std::unique_ptr<TvxAggregatedColumn>> FItems;
};

} // namespace vx
