#pragma once

#include "core/ast/TSQLExpressionFunctions.h"
#include "core/ast/TSQLOrderByClause.h"
#include "model/TVorlexControlOwner.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vx {

class TSQLAliasExpression;
class TSQLAliasExpressionAlias;
class TvxBaseSyntaxProvider;
class TSQLFromSource;
class TSQLObjectColumn;
class TSQLQualifiedNamesList;
class TSQLSelectItem;
class TastTokenIdentifier;
class TvxDatasource;
class TvxMetadataField;
class TvxSelectList;

enum TVorlexItemSortType : std::uint8_t { stNone, stAsc, stDesc };

// Where a row's criteria go. ctNone only while criteria are being loaded.
enum TvxConditionsType : std::uint8_t { ctNone, ctWhere, ctHaving };

// A set of placements.
class TvxConditionsTypes {
public:
  constexpr TvxConditionsTypes() = default;
  constexpr TvxConditionsTypes(std::initializer_list<TvxConditionsType> types)
  {
    for (TvxConditionsType type : types)
      FBits |= unsigned(1u << type);
  }
  constexpr bool Contains(TvxConditionsType type) const { return (FBits & (1u << type)) != 0; }
  constexpr bool operator==(const TvxConditionsTypes&) const = default;
  static constexpr TvxConditionsTypes All() { return {ctNone, ctWhere, ctHaving}; }

private:
  unsigned FBits = 0;
};

// One row of the columns grid of a SELECT: an expression (a column, any expression,
// * or t.*) with its output flag, alias, aggregate, sorting, grouping, the placement
// of its criteria and one criterion per criteria column.
//
// Criteria are kept without the row's expression as left operand ("= 5", "Is Null");
// the select list puts the expression back when it builds WHERE and HAVING. Each
// property has a plain setter and, for the grid, a UI variant that also keeps the
// other rows consistent (grouping spreads once a column is aggregated, aliases
// resolve equal column names).
class TvxSelectItem : public TVorlexControlOwner {
public:
  TvxSelectItem(TvxSelectList* selectList, DaderEngine* component);
  ~TvxSelectItem() override;

  TvxSelectList* SelectList() const { return FSelectList; }
  int Index() const;

  // ---- Expression ----
  TastNode* Expression() const { return FExpression.get(); }
  bool HasExpression() const { return FExpression != nullptr; }
  QString GetExpressionString() const;
  void SetExpressionString(const QString& text);
  void SetExpressionStringUI(const QString& text);
  // The column fieldName of datasource; null makes the row the datasource's t.* row.
  void SetFieldExpression(TvxDatasource* datasource, const TSQLQualifiedName* fieldName);
  void SetASTExpression(TSQLSelectItem* selectItem);
  // Takes over the expression (and alias) of a select item node; clones other nodes.
  void LoadFromAST(TastNode* node, bool unused = false);
  // LoadFromAST of a bound expression that the row takes over instead of copying.
  void TakeExpression(std::unique_ptr<TSQLExpressionItem> expression);
  bool ParseNewExpression(const QString& text, std::unique_ptr<TastNode>& expression,
                          std::unique_ptr<TSQLAliasExpression>& alias);
  void FixupExpression(TastNode* node);
  // The expression with the aggregate applied; the caller owns it; null for none or t.*.
  std::unique_ptr<TSQLExpressionItem> GetExpression() const;
  // The FROM source of a plain column, or the source of a t.* row; null otherwise.
  TSQLFromSource* ExpressionSource() const;
  TSQLObjectColumn* ExpressionColumnName() const { return FExpressionColumnName; }
  TvxDatasource* GetExpressionDatasource() const;
  TvxMetadataField* GetExpressionField() const;
  void CalcColumnAndDatasource();
  bool IsEqualExpression(TSQLExpressionItem* expression) const;
  static bool IsConstantExpression(TSQLExpressionItem* expression);
  static bool IsIntegerConstantExpression(TSQLExpressionItem* expression);
  bool IsAggregatedExpression() const;
  void Clear();

  // ---- Capabilities ----
  bool IsCanSelect() const;
  // The * or t.* item.
  bool IsAllColumnsItem() const;
  // False also for a row not sorted yet where the server takes no ORDER BY (a sort
  // loaded from the statement stays).
  bool IsCanSort() const;
  bool IsSupportsAlias() const;
  bool IsSupportConditions() const;
  bool IsCanGrouping() const;
  // The expression is a condition in a dialect that keeps conditions and values apart:
  // its criteria can only be "= True" or "= False".
  bool IsConditionRow() const;
  static bool IsTruthCriterion(const TSQLExpressionItem* condition);

  // ---- Output and alias ----
  bool Select() const { return FSelect; }
  // Hidden together with the same column of the other union members, which are shown
  // again with it.
  bool HiddenWithUnion() const { return FHiddenWithUnion; }
  void SetSelect(bool value);
  void SetSelectUI(bool value);
  TSQLAliasExpression* Alias() const { return FAlias.get(); }
  QString GetAliasString() const;
  void SetAliasString(const QString& text);
  void SetAliasStringUI(const QString& text);
  void CreateUniqueAlias();
  void CreateAliasFromFieldName();
  QString GetAliasBaseName() const;
  int GetAliasStartIndex() const;
  // The result column names the row takes up, as texts.
  QStringList GetOccupiedColumnNames() const;
  bool IsColumnNamesConflict() const;
  bool IsUnnamedColumn() const { return GetOccupiedColumnNames().isEmpty(); }

  // ---- Aggregate ----
  TSQLExpressionAggregate* Aggregate() const { return FAggregate.get(); }
  TSQLQualifiedName* GetAggregateName() const;
  TSQLAggregateParamPrefix GetAggregatePrefix() const;
  void SetAggregatePrefix(TSQLAggregateParamPrefix prefix);
  void SetAggregate(const TSQLExpressionAggregate* aggregate);
  void SetAggregateName(const TSQLQualifiedName* name);
  QString GetAggregateString() const;
  void SetAggregateString(const QString& text);
  void SetAggregateStringUI(const QString& text);
  // Fills the lists that are given (null: not wanted) with the aggregates that fit the expression.
  void GetAggregateNameList(TSQLQualifiedNamesList* star, TSQLQualifiedNamesList* oneParam,
                            TSQLQualifiedNamesList* prefixed) const;
  QStringList GetAggregateStringList() const;

  // ---- Grouping and placement ----
  bool Grouping() const { return FGrouping; }
  void SetGrouping(bool value);
  void SetGroupingUI(bool value);
  // A grouping key read from a statement: kept even on a constant, which the user
  // cannot choose to group by but which the statement's rows depend on.
  void LoadGrouping();
  TvxConditionsType ConditionsType() const { return FConditionsType; }
  void SetConditionsType(TvxConditionsType type);
  void SetConditionsTypeUI(TvxConditionsType type);
  QString GetGroupingTypeString() const;
  QStringList GetGroupingTypeStringList() const;
  void SetGroupingTypeString(const QString& text);

  // ---- Sorting ----
  TVorlexItemSortType SortType() const { return FSortType; }
  void SetSortType(TVorlexItemSortType type);
  TSQLOrderByNullOrdering SortNullOrdering() const { return FSortNullOrdering; }
  void SetSortNullOrdering(TSQLOrderByNullOrdering value);
  int GetSortOrder() const;
  QString GetSortOrderString() const;
  void SetSortOrder(int index);
  static QString SortTypeToString(TVorlexItemSortType type);
  QString GetSortTypeString() const;
  void SetSortTypeString(const QString& text);
  void SetSortOrderString(const QString& text);

  // ---- Criteria ----
  int GetConditionsCount() const { return int(FConditions.size()); }
  TSQLExpressionItem* GetASTCondition(int index) const;
  void SetASTCondition(int index, std::unique_ptr<TSQLExpressionItem> condition);
  void AddCondition(int index, std::unique_ptr<TSQLExpressionItem> condition);
  void ShrinkConditionsList();
  bool IsExpressionOnly();
  bool ExpressionOnly() const { return FConditions.empty(); }
  void StartConditionsLoading() { FConditionsType = ctNone; }
  void FinalizeLoading();
  QString GetConditionString(int index) const;
  void SetConditionString(int index, const QString& text);

  // ---- Result trees (owned by the caller) ----
  std::unique_ptr<TSQLSelectItem> GetSelectItem() const;
  std::unique_ptr<TSQLExpressionItem> GetGroupByItem() const;
  std::unique_ptr<TSQLOrderByItem> GetOrderByItem() const;
  // How the sort key was written: by the row's value (written by the alias where that
  // names this row alone), by the row's value where the row has an alias (written as the
  // value), by its place among the output columns (written by its current place while
  // it is output), as a number that names no known place (written as it was), or by the
  // row's alias (written by the alias, also where another column has that name).
  enum TOrderByKey { okExpression, okValue, okPosition, okAsWritten, okAlias };
  void LoadOrderByItemFromAST(std::unique_ptr<TSQLOrderByItem> item, TOrderByKey key = okExpression);
  // The row's value, written as a sort key, would be read back as an alias.
  bool ValueReadsAsAlias() const;

  // ---- Row commands ----
  bool CanAcceptMoveUpEvent() const;
  bool CanAcceptMoveDownEvent() const;
  bool CanAcceptRemoveEvent() const;
  bool CanAcceptInsertEvent() const { return CanAcceptMoveDownEvent(); }
  void MoveUpEvent();
  void MoveDownEvent();
  void InsertEmptyEvent();
  TvxPopupMenu* GetPopupMenu(IvxDesignerControl* forControl) override;

  // A name as the select list compares column names: identifiers folded by the
  // dialect's rule, other tokens by their text.
  static QString FoldedName(const TastToken* token);
  // The text as an alias made from it compares (written exactly as given).
  static QString FoldedText(TvxBaseSQLContext* context, const QString& text);

protected:
  std::unique_ptr<TastNode> CreateResultAST() override;
  void DoDestroying() override;
  void DoSQLUpdated() override;
  bool NotifyDatasourceDestroyingInternal(TvxDatasource* datasource) override;
  void NotifyDatasourceReplacedInternal(TvxDatasource* oldDatasource, TvxDatasource* newDatasource) override;

private:
  friend class TvxSelectList;
  TvxBaseSyntaxProvider* Provider() const;
  bool IsUniversalExpressions() const;
  bool IsLogicalExpression() const;
  bool FillingGrid() const;
  void RemoveFromOrderByList();
  bool IsSortableExpression() const;
  // Sets the output flag (inside a batch), hiding or showing the column's union partners.
  void ApplySelect(bool value);
  void HideInOtherUnionMembers(int position, int width);
  // The output columns at that place of the other members of the union that are as wide.
  std::vector<TvxSelectItem*> UnionPartners(int position, int width) const;
  void ShowInOtherUnionMembers(int width);
  // Sets the output flag from one union member's show or hide, passing nothing on.
  void SetSelectForUnion(bool value);
  // Makes a loaded row output; the other union members are loaded as they were written.
  void LoadSelect();
  void ResolveNameConflicts();
  void CreateAliasForUnnamedColumn();
  void LogUI(const char* method, const char* argument, const QString& value) const;
  // The criterion text typed into a grid cell as a tree without left operand.
  // The criterion a typed text stands for; bind tells whether its names still need binding.
  std::unique_ptr<TSQLExpressionItem> ConditionFromText(const QString& text, bool& bind);
  // [NOT] IN (a, b, ...) built piece by piece when the text does not parse as one.
  std::unique_ptr<TSQLExpressionItem>
  InListFromText(QString text, bool textField, bool stringsOnly,
                 const std::function<QString(const QString&)>& dateLiteral);

  TvxSelectList* FSelectList;
  bool FSelect = false;
  bool FHiddenWithUnion = false;
  std::unique_ptr<TastNode> FExpression;
  TSQLObjectColumn* FExpressionColumnName = nullptr;
  std::unique_ptr<TSQLExpressionAggregate> FAggregate;
  std::unique_ptr<TSQLAliasExpression> FAlias;
  TVorlexItemSortType FSortType = stNone;
  TSQLOrderByNullOrdering FSortNullOrdering = TSQLOrderByNullOrdering::obnDefault;
  std::unique_ptr<TSQLOrderByItem> FOrderByItem;
  TOrderByKey FOrderByKey = okExpression;
  bool FGrouping = false;
  bool FGroupingAsLoaded = false;
  TvxConditionsType FConditionsType = ctWhere;
  std::vector<std::unique_ptr<TSQLExpressionItem>> FConditions;
};

} // namespace vx
