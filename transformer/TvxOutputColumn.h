#pragma once

#include "core/base/TvxUpdatablePersistent.h"
#include "core/utils/VxFieldTypes.h"
#include "core/xml/TvxXmlDocument.h"
#include "transformer/TvxFilterCondition.h"
#include "transformer/TvxSortedColumn.h"

#include <QString>

#include <memory>
#include <vector>

namespace vx {

class DaderEngine;
class TvxDaderTransformer;
class TvxOutputColumnsList;
class TvxStatisticsOutputColumn;

// One output column of the main component's query as the transformer sees it. What
// it needs of the statistics column is copied when the column is made: the
// statistics are rebuilt on every change of the query, and so is this list.
class TvxOutputColumn : public TvxUpdatablePersistent {
public:
  struct TStatistics {
    QString ObjectName;
    QString ObjectNameInDader;
    QString Expression;
    QString Alias;
    QString ColumnName;
    QString ColumnNameInDader;
    bool HasSelectItem = false;
    // The main query is one plain SELECT.
    bool SingleSelect = false;
    TFieldType DataType = TFieldType::ftUnknown;
  };

  TvxOutputColumn(TvxOutputColumnsList* list, DaderEngine* component, TStatistics statistics);
  static TStatistics StatisticsOf(DaderEngine* component, const TvxStatisticsOutputColumn& column);

  TvxOutputColumnsList* List() const { return FList; }
  const TStatistics& StatisticsColumn() const { return FStatistics; }
  const QString& OriginalName() const { return FOriginalName; }
  TFieldType DataType() const { return FDataType; }
  void SetDataType(TFieldType value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool value);
  const QString& PreassignedName() const { return FPreassignedName; }
  void SetPreassignedName(const QString& value);
  // Generates the result first when the name is not known and there is no result.
  QString ResultName();
  const QString& ResultNameInternal() const { return FResultName; }
  void SetResultNameInternal(const QString& value) { FResultName = value; }

  // Conditions on this column; V, A and B are SQL texts inserted as they are.
  std::unique_ptr<TvxFilterColumnCondition> Equal(const QString& v) const;
  std::unique_ptr<TvxFilterColumnCondition> Not_Equal(const QString& v) const;
  std::unique_ptr<TvxFilterColumnCondition> Greater(const QString& v) const;
  std::unique_ptr<TvxFilterColumnCondition> Not_LessEqual(const QString& v) const { return Greater(v); }
  std::unique_ptr<TvxFilterColumnCondition> GreaterEqual(const QString& v) const;
  std::unique_ptr<TvxFilterColumnCondition> Not_Less(const QString& v) const { return GreaterEqual(v); }
  std::unique_ptr<TvxFilterColumnCondition> Less(const QString& v) const;
  std::unique_ptr<TvxFilterColumnCondition> Not_GreaterEqual(const QString& v) const { return Less(v); }
  std::unique_ptr<TvxFilterColumnCondition> LessEqual(const QString& v) const;
  std::unique_ptr<TvxFilterColumnCondition> Not_Greater(const QString& v) const { return LessEqual(v); }
  std::unique_ptr<TvxFilterColumnCondition> Like(const QString& v) const;
  std::unique_ptr<TvxFilterColumnCondition> Not_Like(const QString& v) const;
  std::unique_ptr<TvxFilterColumnCondition> In_(const QString& v) const;
  std::unique_ptr<TvxFilterColumnCondition> Not_In(const QString& v) const;
  std::unique_ptr<TvxFilterColumnCondition> Between(const QString& a, const QString& b) const;
  std::unique_ptr<TvxFilterColumnCondition> Not_Between(const QString& a, const QString& b) const;
  std::unique_ptr<TvxFilterColumnCondition> IsNull() const;
  std::unique_ptr<TvxFilterColumnCondition> IsNotNull() const;
  std::unique_ptr<TvxFilterColumnCondition> Not_IsNull() const { return IsNotNull(); }
  // Raises "Cannot filter by this column." when the column cannot be filtered.
  std::unique_ptr<TvxFilterColumnCondition> Condition(const QString& text) const;

  // Raise "Cannot sort by this column." when the column cannot be sorted.
  std::unique_ptr<TvxSortedColumn> Ascending() const;
  std::unique_ptr<TvxSortedColumn> Asc() const { return Ascending(); }
  std::unique_ptr<TvxSortedColumn> Descending() const;
  std::unique_ptr<TvxSortedColumn> Desc() const { return Descending(); }

  std::unique_ptr<TvxAggregatedColumn> Avg() const { return Aggregate(QStringLiteral("Avg(")); }
  std::unique_ptr<TvxAggregatedColumn> Count() const { return Aggregate(QStringLiteral("Count(")); }
  std::unique_ptr<TvxAggregatedColumn> Sum() const { return Aggregate(QStringLiteral("Sum(")); }
  std::unique_ptr<TvxAggregatedColumn> Min() const { return Aggregate(QStringLiteral("Min(")); }
  std::unique_ptr<TvxAggregatedColumn> Max() const { return Aggregate(QStringLiteral("Max(")); }

  bool IsSupportFiltering() const { return !GetStatisticsColumnExpressionForFiltration().isEmpty(); }
  bool IsSupportSorting() const { return !GetStatisticsColumnExpressionForSorting().isEmpty(); }

  // Takes Visible and PreassignedName.
  void Assign(const TPersistent* source) override;

  QString QuoteIdentifierIfNeeded(const QString& text) const;
  bool MainDaderHasUnions() const { return !(FStatistics.HasSelectItem && FStatistics.SingleSelect); }
  QString GetStatisticsColumnExpressionForFiltration() const;
  QString GetStatisticsColumnExpressionForSorting() const;
  QString GetStatisticsColumnExpressionForWrappedDader() const;

  TvxXmlNode Write(TvxXmlNode parent) const;

private:
  std::unique_ptr<TvxFilterColumnCondition> Make(const QString& tail) const;
  QString ColumnNameInDaderSql() const;
  QString QualifiedColumnName() const;
  std::unique_ptr<TvxAggregatedColumn> Aggregate(const QString& function) const;

  TvxOutputColumnsList* FList;
  DaderEngine* FComponent;
  TStatistics FStatistics;
  QString FOriginalName;
  TFieldType FDataType;
  bool FVisible = true;
  QString FPreassignedName;
  QString FResultName;
};

class TvxOutputColumnsList : public TvxUpdatablePersistent {
public:
  TvxOutputColumnsList(TvxDaderTransformer* transformer, IvxBatchUpdatable* parent);
  ~TvxOutputColumnsList() override;

  TvxDaderTransformer* Transformer() const { return FTransformer; }
  int Count() const { return int(FItems.size()); }
  TvxOutputColumn* Items(int index) const { return FItems.at(size_t(index)).get(); }
  int IndexOf(const TvxOutputColumn* column) const;
  // The one column whose name matches ignoring ASCII case; -1 for none or several.
  int IndexOfByOriginalName(const QString& name) const;
  TvxOutputColumn* FindColumnByOriginalName(const QString& name) const;
  // The column at the index (as text) when it has that name; null otherwise. Tells
  // apart columns of one name in a state read on the query it was written for.
  TvxOutputColumn* ColumnAt(const QString& index, const QString& name) const;
  TvxOutputColumn* ColumnByOriginalName(const QString& name) const;
  // May generate the result.
  int IndexOfByResultName(const QString& name) const;
  TvxOutputColumn* FindColumnByResultName(const QString& name) const;
  TvxOutputColumn* ColumnByResultName(const QString& name) const;

  // Rebuilds the list from the component's query statistics; hidden columns stay
  // hidden when a column of the same name is still there.
  void UpdateColumns(DaderEngine* component);
  void Clear();
  // Copies Visible and PreassignedName index by index.
  void Assign(const TPersistent* source) override;

  void Read(TvxXmlNode element);
  TvxXmlNode Write(TvxXmlNode parent) const;

private:
  TvxDaderTransformer* FTransformer;
  std::vector<std::unique_ptr<TvxOutputColumn>> FItems;
};

// Names the column (none for null) in an element of the state XML.
void WriteColumn(TvxXmlNode element, const TvxOutputColumn* column);
// The column an element of the state XML names in its "column" attribute (null for
// none); found is false when it names a column that columns does not have.
const TvxOutputColumn* ReadColumn(TvxXmlNode element, const TvxOutputColumnsList* columns, bool& found);

// Compares ignoring the case of ASCII letters only.
bool SameTextAscii(const QString& a, const QString& b);

} // namespace vx
