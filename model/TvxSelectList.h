#pragma once

#include "model/TvxSelectItem.h"

#include <QString>

#include <memory>
#include <vector>

namespace vx {

class TSQLGroupByList;
class TSQLOrderByClause;
class TSQLSelectItems;
class TvxUnionSubDader;

// The rows of the columns grid of one SELECT. It loads the select list, GROUP BY,
// ORDER BY, WHERE and HAVING of a syntax tree into rows and builds those clauses
// back from them. Criteria column i holds condition i of every row: the conditions
// of one column are ANDed, the columns ORed.
//
// After every delivered change the last row is empty and the row before it is not.
class TvxSelectList : public TVorlexControlOwner {
public:
  TvxSelectList(TvxUnionSubDader* unionSubDader, DaderEngine* component);
  ~TvxSelectList() override;

  TvxUnionSubDader* UnionSubDader() const { return FUnionSubDader; }

  // ---- Rows ----
  int GetCount() const { return int(FItems.size()); }
  TvxSelectItem* GetItems(int index) const { return FItems.at(size_t(index)); }
  int IndexOf(const TvxSelectItem* item) const;
  TvxSelectItem* AddEmptyRow();
  TvxSelectItem* InsertEmptyRow(int index);
  void RemoveLastRow();
  void Move(int from, int to);
  void Clear();
  TvxSelectItem* AddField(TvxDatasource* datasource, const TSQLQualifiedName* fieldName);
  // The field name as text, quoted where needed; raises "Invalid field name" when it is none.
  TvxSelectItem* AddField(TvxDatasource* datasource, const QString& fieldName);
  TvxSelectItem* InsertField(int index, TvxDatasource* datasource, const TSQLQualifiedName* fieldName);
  TvxSelectItem* AddExpression(const QString& text);
  TvxSelectItem* InsertExpression(int index, const QString& text);
  TvxSelectItem* AddASTExpression(TSQLSelectItem* node);
  TvxSelectItem* InsertASTExpression(int index, TSQLSelectItem* node);
  // The first row showing the field (a null name: the datasource's t.* row), or null.
  TvxSelectItem* FindField(const TvxDatasource* datasource, const TSQLQualifiedName* fieldName) const;
  void RemoveFields(const TvxDatasource* datasource, const TSQLQualifiedName* fieldName);

  // ---- Search and naming ----
  int FindSelectItemFrom(int start, TSQLExpressionItem* expression, TvxConditionsTypes types) const;
  TvxSelectItem* FindOrAddSelectItem(TSQLExpressionItem* expression, TvxConditionsTypes types,
                                     TvxConditionsType type, bool load);
  TvxSelectItem* FindOrAddSelectItemFrom(int start, TSQLExpressionItem* expression, TvxConditionsTypes types,
                                         TvxConditionsType type, bool load);
  int AddSelectItem(TSQLExpressionItem* expression, TvxConditionsType type, bool load);
  bool IsAliasAssigned(const QString& identifier) const;
  bool IsUniqueColumnName(const QString& identifier, const TvxSelectItem* ignore) const;
  QString CreateUniqueAlias(const QString& base, int firstNumber) const;
  void AssignAliasesToDuplicateColumnNames();
  bool IsDaderWithAggregates() const;
  // Output columns: the selected rows with an expression. A place is 1-based; 0 (or
  // null, or -1 for the width) where an all-columns item before it hides the count.
  int OutputPosition(const TvxSelectItem* item) const;
  TvxSelectItem* OutputItem(int position) const;
  int OutputWidth() const;
  // Rows that name the hidden column's alias take its expression; a literal's grouping
  // key goes where another key groups the rows the same.
  void FollowHiddenAlias(TvxSelectItem* hidden);
  // Raises when hiding the row would leave a grouping key naming its alias with nothing
  // to write that means the same (a literal, which GROUP BY reads as a place or refuses).
  void CheckCanHide(const TvxSelectItem* item) const;
  bool IsDaderWithGrouping() const;
  // Whether the server takes an ORDER BY for this SELECT, as the dialect answers for the
  // SELECT and its GROUP BY (for a union's last member, for the union) in its query.
  bool IsOrderByAccepted() const;
  // The row hidden together with its union partners that, shown again, would take
  // the output place given (1-based); null when there is none.
  TvxSelectItem* HiddenUnionColumnAt(int position) const;
  // The SELECT's own ORDER BY, kept as written, follows the row that went (its place given)
  // or came (its place now).
  void FollowOwnOrderBy(const TvxSelectItem* item, int position, bool shown);
  // A new row of Null, not yet output, placed to take the output place given (1-based).
  TvxSelectItem* InsertNullColumn(int position);

  // ---- Clauses ----
  void LoadSelectListFromAST(std::unique_ptr<TSQLSelectItems> node);
  void StartConditionsLoading();
  void FinalizeLoading();
  void LoadConditionFromAST(std::unique_ptr<TSQLExpressionItem> condition, TvxConditionsType type);
  // The WHERE or HAVING condition of the rows whose placement is in types; null for none.
  std::unique_ptr<TSQLExpressionItem> GetConditionTree(TvxConditionsTypes types) const;
  int GetMaxConditionCount() { return GetMaxConditionCountInternal(TvxConditionsTypes::All()); }
  int GetMaxConditionCountInternal(TvxConditionsTypes types);
  void GetSelectItemsWithConditionsOfTypeInColumn(int column, TvxConditionsTypes types,
                                                  std::vector<TvxSelectItem*>& list) const;
  void AddConditionOrder(TvxConditionsType type, TvxSelectItem* item);
  void LoadGroupByListFromAST(std::unique_ptr<TSQLGroupByList> node);
  std::unique_ptr<TSQLGroupByList> GetGroupByTree() const;
  // The GROUP BY node the clause is built from (its items are the rows'); a dialect's
  // extender on it keeps what the rows do not show (WITH ROLLUP).
  TSQLGroupByList* GroupByAST() const { return FGroupByAST.get(); }
  void LoadOrderByListFromAST(std::unique_ptr<TSQLOrderByClause> node, bool load);
  std::unique_ptr<TSQLOrderByClause> GetOrderByClause() const;
  TvxSelectItem* GetOrderByItems(int index) const { return FOrderByItems.at(size_t(index)); }
  int GetOrderByItemsCount() const { return int(FOrderByItems.size()); }

  // ---- Grid ----
  bool FillingGrid() const { return FFillingGrid; }
  // The columns grid (null before it exists), and its select-list interface.
  IvxDesignerControl* GetSelectListControl() const { return GetControls(0); }
  IvxSelectListControl* GetISelectListControl() const;
  void FillList();
  int GetControlsCount() const override { return 1; }

  // The lists the rows keep themselves in; for the rows only.
  std::vector<TvxSelectItem*>& OrderByItems() { return FOrderByItems; }
  void ItemDestroying(TvxSelectItem* item);
  void RemoveFromConditionOrders(TvxSelectItem* item);

protected:
  std::unique_ptr<TastNode> CreateResultAST() override;
  void DoDestroying() override;
  void DoAfterUpdated() override;

private:
  bool ShowsField(const TvxSelectItem* item, const TvxDatasource* datasource,
                  const TSQLQualifiedName* fieldName) const;
  // The row a GROUP BY or ORDER BY expression names: an unbound one-part name may be
  // a select-list alias; otherwise found or added with the given placements.
  // outputNamesFirst: ORDER BY reads a name as an output column before a FROM column;
  // GROUP BY reads it as a FROM column first, so an alias there is only followed when
  // it names the row's own column.
  TvxSelectItem* RowForClauseExpression(TSQLExpressionItem* expression, TvxConditionsTypes types, bool load,
                                        bool outputNamesFirst);
  // The hidden rows (GROUP BY and ORDER BY keys) that name the column by its alias.
  std::vector<TvxSelectItem*> RowsNamingAlias(const TvxSelectItem* column) const;
  // A grouping row other than those given that groups by a column.
  bool HasColumnGroupingKey(const std::vector<TvxSelectItem*>& besides) const;
  // Whether a FROM source of this SELECT may have a column of that name.
  bool MayBeFromColumn(const TastToken* name) const;
  // Whether a bare name of the row's column can only be that column: the row's
  // datasource is the only one of this SELECT, or the row is that bare name.
  bool IsOnlyDatasourceColumn(const TvxSelectItem* item) const;
  // AddSelectItem with an expression that the row takes over.
  TvxSelectItem* AddSelectItemTaking(std::unique_ptr<TSQLExpressionItem> expression, TvxConditionsType type);
  void PlaceConjunct(std::unique_ptr<TSQLExpressionItem> conjunct, int column, TvxConditionsType type);

  TvxUnionSubDader* FUnionSubDader;
  std::vector<TvxSelectItem*> FItems; // children of this object
  std::vector<TvxSelectItem*> FWhereConditionsOrder;
  std::vector<TvxSelectItem*> FHavingConditionsOrder;
  std::vector<TvxSelectItem*> FOrderByItems;
  // The grouping rows in the order the GROUP BY list named them.
  std::vector<TvxSelectItem*> FGroupByItems;
  bool FFillingGrid = false;
  std::unique_ptr<TSQLSelectItems> FSelectItemsAST;
  std::unique_ptr<TSQLGroupByList> FGroupByAST;
  std::unique_ptr<TSQLOrderByClause> FOrderByAST;
  // Copies made while a result tree is built; kept until the next change, since a
  // clone of a sub-query in them may still be mapped by a clone that runs.
  mutable std::vector<std::unique_ptr<TSQLExpressionItem>> FTemporaries;
};

} // namespace vx
