#include "model/TvxSelectList.h"

#include "core/ast/TSQLExpressionLogical.h"
#include "core/ast/TSQLGroupByList.h"
#include "core/ast/TSQLOrderByClause.h"
#include "core/ast/TSQLSelectItem.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastToken.h"
#include "core/ast/VxLogicalTransforms.h"
#include "core/base/VxException.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "metadata/TvxMetadataField.h"
#include "model/TvxDatasource.h"
#include "model/TvxDatasourceGroup.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"

#include <algorithm>

namespace vx {

namespace {

using UExpr = std::unique_ptr<TSQLExpressionItem>;

void EraseItem(std::vector<TvxSelectItem*>& list, const TvxSelectItem* item)
{
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Whether an item's value, when it is a column, writes as the column alone (no COLLATE or
// the like a dialect adds after it).
bool ShowsColumnAsItIs(TSQLExpressionItem* value, TvxBaseSQLContext* context)
{
  auto* column = dynamic_cast<TSQLExpressionColumn*>(ExpressionRemoveBrackets(value));
  if (!column || !column->Column() || !context)
    return true;
  TSQLVavezar* vavezar = context->SQLVavezarExpressionForServer();
  return column->SimpleSQL(vavezar) == column->Column()->SimpleSQL(vavezar);
}

bool Contains(const std::vector<TvxSelectItem*>& list, const TvxSelectItem* item)
{
  return std::find(list.begin(), list.end(), item) != list.end();
}

// The name of a one-part column reference that is bound to no FROM source: in GROUP BY
// and ORDER BY it can only be a select-list alias.
// Takes tested out of the operation in condition whose operand it is; null when it is
// no operand. Moving spares a copy of any sub-query in it: a copy would be a new query.
UExpr ExtractOperand(TSQLExpressionItem* condition, TSQLExpressionItem* tested)
{
  std::vector<TastNodeBase*> pending{condition};
  while (!pending.empty()) {
    TastNodeBase* node = pending.back();
    pending.pop_back();
    if (auto* operation = dynamic_cast<TSQLExpressionOperation*>(node);
        operation && operation->Operand() == tested)
      return operation->ExtractOperand();
    if (node->IsSubSelectStatement())
      continue;
    TastNodeList children;
    node->GetMyChildren(children);
    pending.insert(pending.end(), children.begin(), children.end());
  }
  return nullptr;
}

// A * or t.* row, which outputs a number of columns the list cannot count; an aggregate
// over it (COUNT(*)) is one column.
bool OutputsAllColumns(const TvxSelectItem* row)
{
  return row->IsAllColumnsItem() && !row->Aggregate();
}

const TastToken* UnboundOnePartName(TSQLExpressionItem* expression)
{
  auto* column = dynamic_cast<TSQLExpressionColumn*>(ExpressionRemoveBrackets(expression));
  if (!column || !column->Column() || column->Column()->GetCount() != 1 || column->Column()->Datasource())
    return nullptr;
  return column->Column()->GetItems(0);
}

} // namespace

TvxSelectList::TvxSelectList(TvxUnionSubDader* unionSubDader, DaderEngine* component)
    : TVorlexControlOwner(unionSubDader, unionSubDader, component), FUnionSubDader(unionSubDader)
{
  FSelectItemsAST = NewNode<TSQLSelectItems>(SQLContext());
  FGroupByAST = NewNode<TSQLGroupByList>(SQLContext());
  FOrderByAST = NewNode<TSQLOrderByClause>(SQLContext());
  AddEmptyRow();
}

TvxSelectList::~TvxSelectList()
{
  BeforeDestruction();
}

void TvxSelectList::DoDestroying()
{
  TVorlexControlOwner::DoDestroying();
}

// ---- Rows ------------------------------------------------------------------------------

int TvxSelectList::IndexOf(const TvxSelectItem* item) const
{
  auto it = std::find(FItems.begin(), FItems.end(), item);
  return it == FItems.end() ? -1 : int(it - FItems.begin());
}

TvxSelectItem* TvxSelectList::AddEmptyRow()
{
  auto* item = new TvxSelectItem(this, Component());
  FItems.push_back(item);
  if (ControlsCreated() && item->CanCreateControls())
    item->CreateControl();
  NotifySQLUpdated();
  return item;
}

TvxSelectItem* TvxSelectList::InsertEmptyRow(int index)
{
  return WithBatch(this, [&] {
    TvxSelectItem* item = AddEmptyRow();
    Move(GetCount() - 1, std::clamp(index, 0, GetCount() - 1));
    return item;
  });
}

void TvxSelectList::RemoveLastRow()
{
  if (!FItems.empty())
    FItems.back()->Free();
}

void TvxSelectList::Move(int from, int to)
{
  if (from == to || from < 0 || to < 0 || from >= GetCount() || to >= GetCount())
    return;
  TvxSelectItem* item = FItems[size_t(from)];
  FItems.erase(FItems.begin() + from);
  FItems.insert(FItems.begin() + to, item);
  NotifySQLUpdated();
}

void TvxSelectList::Clear()
{
  WithBatch(this, [&] {
    for (int i = GetCount() - 1; i >= 0; --i)
      GetItems(i)->Clear();
    NotifySQLUpdated();
  });
}

TvxSelectItem* TvxSelectList::AddField(TvxDatasource* datasource, const TSQLQualifiedName* fieldName)
{
  return WithBatch(this, [&] {
    TvxSelectItem* item = !FItems.empty() && !FItems.back()->HasExpression() ? FItems.back() : AddEmptyRow();
    item->SetFieldExpression(datasource, fieldName);
    return item;
  });
}

TvxSelectItem* TvxSelectList::AddField(TvxDatasource* datasource, const QString& fieldName)
{
  std::unique_ptr<TSQLQualifiedName> name = SQLContext()->ParseQualifiedNameQuoteIfNeed(fieldName);
  if (!name || name->GetCount() == 0)
    throw Exception(LocalizedMessage(vxRDBadFieldName, {fieldName}));
  return AddField(datasource, name.get());
}

TvxSelectItem* TvxSelectList::InsertField(int index, TvxDatasource* datasource,
                                          const TSQLQualifiedName* fieldName)
{
  return WithBatch(this, [&] {
    TvxSelectItem* item = InsertEmptyRow(index);
    item->SetFieldExpression(datasource, fieldName);
    return item;
  });
}

TvxSelectItem* TvxSelectList::AddExpression(const QString& text)
{
  return WithBatch(this, [&] {
    TvxSelectItem* item =
        !FItems.empty() && FItems.back()->GetExpressionString().isEmpty() ? FItems.back() : AddEmptyRow();
    item->SetExpressionString(text);
    return item;
  });
}

TvxSelectItem* TvxSelectList::InsertExpression(int index, const QString& text)
{
  return WithBatch(this, [&] {
    TvxSelectItem* item = InsertEmptyRow(index);
    item->SetExpressionString(text);
    return item;
  });
}

TvxSelectItem* TvxSelectList::AddASTExpression(TSQLSelectItem* node)
{
  return WithBatch(this, [&] {
    TvxSelectItem* item = AddEmptyRow();
    item->LoadFromAST(node);
    return item;
  });
}

TvxSelectItem* TvxSelectList::InsertASTExpression(int index, TSQLSelectItem* node)
{
  return WithBatch(this, [&] {
    TvxSelectItem* item = InsertEmptyRow(index);
    item->LoadFromAST(node);
    return item;
  });
}

bool TvxSelectList::ShowsField(const TvxSelectItem* item, const TvxDatasource* datasource,
                               const TSQLQualifiedName* fieldName) const
{
  const TSQLFromSource* source = datasource ? datasource->DatasourceAST() : nullptr;
  if (!source || item->ExpressionSource() != source)
    return false;
  const TSQLObjectColumn* column = item->ExpressionColumnName();
  if (!fieldName)
    return !column;
  return column && column->GetCount() > 0 && fieldName->GetCount() > 0 &&
         SQLContext()->CompareTokens(column->GetItems(0), fieldName->GetItems(0)) == 0;
}

TvxSelectItem* TvxSelectList::FindField(const TvxDatasource* datasource,
                                        const TSQLQualifiedName* fieldName) const
{
  for (TvxSelectItem* item : FItems)
    if (ShowsField(item, datasource, fieldName))
      return item;
  return nullptr;
}

void TvxSelectList::RemoveFields(const TvxDatasource* datasource, const TSQLQualifiedName* fieldName)
{
  WithBatch(this, [&] {
    std::vector<TvxSelectItem*> noted;
    for (TvxSelectItem* item : std::vector<TvxSelectItem*>(FItems)) {
      if (!ShowsField(item, datasource, fieldName))
        continue;
      item->SetSelect(false);
      // A row that holds nothing else goes; one with an alias, sort, grouping or
      // criteria keeps its place.
      if (item->ExpressionOnly() && !item->Alias() && item->SortType() == stNone && !item->Grouping() &&
          !item->Aggregate()) {
        item->Clear();
        noted.push_back(item);
      }
    }
    if (noted.empty())
      return;
    int last = GetCount() - 1;
    while (last >= 0 && !GetItems(last)->HasExpression())
      --last;
    if (last < 0)
      last = GetCount() - 1;
    for (TvxSelectItem* item : noted) {
      const int at = IndexOf(item);
      if (at >= 0 && at < last)
        Move(at, last);
    }
  });
}

// ---- Search and naming -----------------------------------------------------------------

int TvxSelectList::FindSelectItemFrom(int start, TSQLExpressionItem* expression,
                                      TvxConditionsTypes types) const
{
  for (int i = std::max(start, 0); i < GetCount(); ++i) {
    TvxSelectItem* item = GetItems(i);
    if (types.Contains(item->ConditionsType()) && item->IsEqualExpression(expression))
      return i;
  }
  return -1;
}

TvxSelectItem* TvxSelectList::FindOrAddSelectItem(TSQLExpressionItem* expression, TvxConditionsTypes types,
                                                  TvxConditionsType type, bool load)
{
  return FindOrAddSelectItemFrom(0, expression, types, type, load);
}

TvxSelectItem* TvxSelectList::FindOrAddSelectItemFrom(int start, TSQLExpressionItem* expression,
                                                      TvxConditionsTypes types, TvxConditionsType type,
                                                      bool load)
{
  const int found = FindSelectItemFrom(start, expression, types);
  if (found >= 0) {
    TvxSelectItem* item = GetItems(found);
    if (item->ConditionsType() == ctNone && type != ctNone)
      item->SetConditionsType(type);
    return item;
  }
  TvxSelectItem* item = GetItems(AddSelectItem(expression, type, load));
  return item;
}

int TvxSelectList::AddSelectItem(TSQLExpressionItem* expression, TvxConditionsType type, bool load)
{
  return WithBatch(this, [&] {
    TvxSelectItem* item = nullptr;
    for (TvxSelectItem* row : FItems)
      if (!row->HasExpression()) {
        item = row;
        break;
      }
    if (!item)
      item = AddEmptyRow();
    item->LoadFromAST(expression, load);
    item->FConditionsType = type;
    return IndexOf(item);
  });
}

TvxSelectItem* TvxSelectList::AddSelectItemTaking(UExpr expression, TvxConditionsType type)
{
  return WithBatch(this, [&] {
    auto empty =
        std::find_if(FItems.begin(), FItems.end(), [](TvxSelectItem* row) { return !row->HasExpression(); });
    TvxSelectItem* item = empty != FItems.end() ? *empty : AddEmptyRow();
    item->TakeExpression(std::move(expression));
    item->FConditionsType = type;
    return item;
  });
}

bool TvxSelectList::IsAliasAssigned(const QString& identifier) const
{
  return std::any_of(FItems.begin(), FItems.end(), [&](TvxSelectItem* item) {
    return item->Alias() && item->Alias()->AliasToken() &&
           TvxSelectItem::FoldedName(item->Alias()->AliasToken()) == identifier;
  });
}

bool TvxSelectList::IsUniqueColumnName(const QString& identifier, const TvxSelectItem* ignore) const
{
  for (TvxSelectItem* item : FItems)
    if (item != ignore && item->Select() && item->GetOccupiedColumnNames().contains(identifier))
      return false;
  return true;
}

QString TvxSelectList::CreateUniqueAlias(const QString& base, int firstNumber) const
{
  for (int n = firstNumber;; ++n) {
    const QString text = n <= 0 ? base : base + QString::number(n);
    const QString folded = TvxSelectItem::FoldedText(SQLContext(), text);
    if (IsUniqueColumnName(folded, nullptr) && !IsAliasAssigned(folded))
      return text;
  }
}

void TvxSelectList::AssignAliasesToDuplicateColumnNames()
{
  WithBatch(this, [&] {
    for (TvxSelectItem* item : FItems)
      if (item->Select() && item->Alias() && item->IsSupportsAlias() && item->IsColumnNamesConflict())
        item->CreateUniqueAlias();
  });
}

bool TvxSelectList::IsDaderWithAggregates() const
{
  return std::any_of(FItems.begin(), FItems.end(), [](TvxSelectItem* item) { return item->Aggregate(); });
}

bool TvxSelectList::IsDaderWithGrouping() const
{
  return std::any_of(FItems.begin(), FItems.end(), [](TvxSelectItem* item) { return item->Grouping(); });
}

bool TvxSelectList::IsOrderByAccepted() const
{
  const TvxBaseSyntaxProvider* provider = SQLContext()->SyntaxProvider();
  if (!provider)
    return true;
  // A union's ORDER BY follows its last member and sorts the whole: no one SELECT's
  // clauses bear on it.
  const TvxSubDader* query = FUnionSubDader->GetRootDader();
  const bool unions = query && query->IsDaderWithUnions();
  return provider->IsSupportOrderByIn(unions ? nullptr : FUnionSubDader->GetUnionSubDaderAST(),
                                      unions ? nullptr : FGroupByAST.get(),
                                      query && query->GetIsSubDader() ? query->GetSubDaderAST() : nullptr);
}

TvxSelectItem* TvxSelectList::HiddenUnionColumnAt(int position) const
{
  int passed = 0;
  for (TvxSelectItem* row : FItems) {
    if (!row->HasExpression())
      continue;
    if (row->Select()) {
      if (OutputsAllColumns(row) || ++passed >= position)
        return nullptr;
    } else if (passed == position - 1 && row->HiddenWithUnion() && row->IsCanSelect())
      return row;
  }
  return nullptr;
}

void TvxSelectList::FollowOwnOrderBy(const TvxSelectItem* item, int position, bool shown)
{
  // A union member's own ORDER BY (the one that picks its rows for its row limit) is kept
  // as written: a place after the column that came or went moves with it, and a key that
  // named the hidden column by its place or alias names its value, or goes where that is
  // a literal, which orders nothing.
  TSQLSubDaderSelectExpression* select = FUnionSubDader->GetUnionSubDaderAST();
  TSQLOrderByClause* clause = select ? select->OrderBy() : nullptr;
  if (!clause || position <= 0)
    return;
  auto* value = dynamic_cast<TSQLExpressionItem*>(item->Expression());
  const bool literal = !value || dynamic_cast<TSQLExpressionConstant*>(ExpressionRemoveBrackets(value));
  const TastToken* alias = item->Alias() ? item->Alias()->AliasToken() : nullptr;
  for (int i = clause->GetCount() - 1; i >= 0; --i) {
    TSQLOrderByItem* key = clause->GetItems(i);
    auto* expression = dynamic_cast<TSQLExpressionItem*>(key ? key->Expression() : nullptr);
    if (!expression)
      continue;
    bool named = false;
    if (TvxSelectItem::IsIntegerConstantExpression(expression)) {
      auto* number = static_cast<TSQLExpressionConstant*>(expression);
      const int place = static_cast<TastToken*>(number->GetItems(0))->Token().toInt();
      if (place > position || (shown && place == position)) {
        auto moved = NewNode<TSQLExpressionConstant>(SQLContext());
        moved->AddNumber(QString::number(shown ? place + 1 : place - 1));
        key->SetExpression(std::move(moved));
      }
      named = !shown && place == position;
    } else if (const TastToken* name = UnboundOnePartName(expression); name && alias && !shown)
      named = TvxSelectItem::FoldedName(name) == TvxSelectItem::FoldedName(alias);
    if (named && literal)
      clause->Delete(i);
    else if (named)
      key->SetExpression(item->GetExpression());
  }
  if (clause->GetCount() == 0)
    select->SetOrderBy(nullptr);
}

TvxSelectItem* TvxSelectList::InsertNullColumn(int position)
{
  const QString null = QStringLiteral("Null");
  TvxSelectItem* at = OutputItem(position);
  return at ? InsertExpression(IndexOf(at), null) : AddExpression(null);
}

// ---- SELECT list -----------------------------------------------------------------------

void TvxSelectList::LoadSelectListFromAST(std::unique_ptr<TSQLSelectItems> node)
{
  WithBatch(this, [&] {
    // Loading starts from a fresh list: rows of an earlier load would keep their flags.
    while (!FItems.empty())
      FItems.back()->Free();
    FWhereConditionsOrder.clear();
    FHavingConditionsOrder.clear();
    FOrderByItems.clear();
    FGroupByItems.clear();
    AddEmptyRow();
    FSelectItemsAST = node ? std::move(node) : NewNode<TSQLSelectItems>(SQLContext());
    TSQLSelectItems* items = FSelectItemsAST.get();
    bool bareStar = false;
    if (items->GetCount() == 1) {
      TSQLSelectItem* only = items->GetItems(0);
      auto* expression = dynamic_cast<TSQLSelectItemExpression*>(only);
      bareStar = dynamic_cast<TSQLSelectItemAllColumns*>(only) || (expression && !expression->Expression());
    }
    if (!bareStar)
      for (int i = 0; i < items->GetCount(); ++i) {
        TvxSelectItem* row = i < GetCount() ? GetItems(i) : AddEmptyRow();
        row->SetConditionsType(ctNone);
        row->LoadFromAST(items->GetItems(i));
        row->LoadSelect();
      }
    items->Clear();
    NotifySQLUpdated();
  });
}

std::unique_ptr<TastNode> TvxSelectList::CreateResultAST()
{
  std::unique_ptr<TSQLSelectItems> result = CloneNode(FSelectItemsAST.get(), SQLContext());
  if (!result)
    result = NewNode<TSQLSelectItems>(SQLContext());
  for (TvxSelectItem* item : FItems)
    if (item->Select() && item->HasExpression())
      if (std::unique_ptr<TSQLSelectItem> selectItem = item->GetSelectItem())
        result->Add(std::move(selectItem));
  if (result->GetCount() == 0)
    result->Add(NewNode<TSQLSelectItemAllColumns>(SQLContext()));
  return result;
}

void TvxSelectList::DoAfterUpdated()
{
  if (IsDestroying())
    return;
  FTemporaries.clear();
  if (FItems.empty() || FItems.back()->HasExpression())
    AddEmptyRow();
  while (FItems.size() > 1 && !FItems[FItems.size() - 2]->HasExpression())
    RemoveLastRow();
  FillList();
  if (FUnionSubDader && !FUnionSubDader->IsDestroying() && FUnionSubDader->FromGroup())
    FUnionSubDader->FromGroup()->UpdateChecks();
  TVorlexControlOwner::DoAfterUpdated();
}

// ---- Criteria --------------------------------------------------------------------------

void TvxSelectList::StartConditionsLoading()
{
  for (TvxSelectItem* item : FItems)
    item->StartConditionsLoading();
}

void TvxSelectList::FinalizeLoading()
{
  for (TvxSelectItem* item : std::vector<TvxSelectItem*>(FItems))
    item->FinalizeLoading();
}

void TvxSelectList::PlaceConjunct(UExpr conjunct, int column, TvxConditionsType type)
{
  conjunct = ExpressionExtractFromBrackets(std::move(conjunct));
  if (!conjunct)
    return;
  // The row of a condition (EXISTS ..., where the dialect keeps conditions and values
  // apart) holds only "= True" or "= False": a condition that tests one among others,
  // as in (EXISTS (...) OR b = 1), stays whole in a row of its own instead, which
  // would otherwise lose it.
  const TvxBaseSyntaxProvider* provider = SQLContext()->SyntaxProvider();
  UExpr whole;
  if (provider && !provider->IsUniversalExpressions() &&
      (dynamic_cast<TSQLExpressionLogicalCollection*>(conjunct.get()) ||
       dynamic_cast<TSQLExpressionNot*>(conjunct.get())))
    whole = conjunct->Clone(SQLContext());
  TSQLExpressionItem* tested = nullptr;
  TSQLExpressionItem* raw = conjunct.get();
  conjunct = raw->FindExpressionItem(std::move(conjunct), tested);
  if (whole && tested && tested->IsLogical()) {
    auto* test = dynamic_cast<TSQLExpressionOperatorBinary*>(conjunct.get());
    if (!test || test->Operand() != tested) {
      conjunct = std::move(whole);
      tested = nullptr;
    }
  }
  if (!tested) {
    // Nothing to test (an empty list): the whole condition is compared with True.
    raw = conjunct.get();
    conjunct = raw->TSQLExpressionItem::FindExpressionItem(std::move(conjunct), tested);
  }
  // A condition row holds one truth test per criteria column, so the same condition
  // tested again in this column (EXISTS (q) AND ... AND EXISTS (q)) takes a row of its
  // own: two tests in one cell would be no truth test, and the row would drop both.
  int found = FindSelectItemFrom(0, tested, {ctNone, type});
  while (found >= 0 && GetItems(found)->IsConditionRow() && GetItems(found)->GetASTCondition(column))
    found = FindSelectItemFrom(found + 1, tested, {ctNone, type});
  TvxSelectItem* item;
  if (found >= 0) {
    item = GetItems(found);
    if (item->ConditionsType() == ctNone)
      item->SetConditionsType(type);
  } else if (UExpr owned = ExtractOperand(conjunct.get(), tested)) {
    item = AddSelectItemTaking(std::move(owned), type);
  } else
    item = GetItems(AddSelectItem(tested, type, true));
  item->AddCondition(column, std::move(conjunct));
  AddConditionOrder(type, item);
}

void TvxSelectList::LoadConditionFromAST(UExpr condition, TvxConditionsType type)
{
  WithBatch(this, [&] {
    UExpr prepared = PrepareLogicalExpressionForLoading(std::move(condition));
    if (!prepared)
      return;
    // Each member of a top OR is a criteria column; its AND members are its conjuncts.
    auto placeMember = [&](UExpr member, int column) {
      member = ExpressionExtractFromBrackets(std::move(member));
      if (auto* all = dynamic_cast<TSQLExpressionAnd*>(member.get())) {
        while (all->GetCount() > 0)
          PlaceConjunct(all->Extract(0), column, type);
      } else
        PlaceConjunct(std::move(member), column, type);
    };
    if (auto* any = dynamic_cast<TSQLExpressionOr*>(prepared.get())) {
      for (int column = 0; any->GetCount() > 0; ++column)
        placeMember(any->Extract(0), column);
    } else
      placeMember(std::move(prepared), 0);
    NotifySQLUpdated();
  });
}

void TvxSelectList::AddConditionOrder(TvxConditionsType type, TvxSelectItem* item)
{
  std::vector<TvxSelectItem*>* list = type == ctWhere    ? &FWhereConditionsOrder
                                      : type == ctHaving ? &FHavingConditionsOrder
                                                         : nullptr;
  if (!list)
    throw Exception(QStringLiteral("TvxSelectList.AddConditionOrder: invalid param value: AGroup=ctNone"));
  if (!Contains(*list, item))
    list->push_back(item);
}

int TvxSelectList::GetMaxConditionCountInternal(TvxConditionsTypes types)
{
  int result = 0;
  for (TvxSelectItem* item : FItems)
    if (types.Contains(item->ConditionsType())) {
      if (item->GetConditionsCount() > result)
        item->ShrinkConditionsList();
      result = std::max(result, item->GetConditionsCount());
    }
  return result;
}

void TvxSelectList::GetSelectItemsWithConditionsOfTypeInColumn(int column, TvxConditionsTypes types,
                                                               std::vector<TvxSelectItem*>& list) const
{
  list.clear();
  auto qualifies = [&](TvxSelectItem* item) {
    return types.Contains(item->ConditionsType()) && item->GetASTCondition(column);
  };
  const std::vector<TvxSelectItem*>* order = nullptr;
  if (types == TvxConditionsTypes{ctWhere})
    order = &FWhereConditionsOrder;
  else if (types == TvxConditionsTypes{ctHaving})
    order = &FHavingConditionsOrder;
  if (order)
    for (TvxSelectItem* item : *order)
      if (qualifies(item) && !Contains(list, item))
        list.push_back(item);
  for (TvxSelectItem* item : FItems)
    if (qualifies(item) && !Contains(list, item))
      list.push_back(item);
}

std::unique_ptr<TSQLExpressionItem> TvxSelectList::GetConditionTree(TvxConditionsTypes types) const
{
  TvxBaseSQLContext* context = SQLContext();
  int columns = 0;
  for (TvxSelectItem* item : FItems)
    if (types.Contains(item->ConditionsType()))
      columns = std::max(columns, item->GetConditionsCount());
  if (columns == 0)
    return nullptr;
  // One member standing alone needs no list around it.
  auto single = [](std::unique_ptr<TSQLExpressionLogicalCollection> list) -> UExpr {
    if (list->GetCount() == 1)
      return list->Extract(0);
    return list;
  };
  auto any = NewNode<TSQLExpressionOr>(context);
  std::vector<TvxSelectItem*> rows;
  for (int column = 0; column < columns; ++column) {
    GetSelectItemsWithConditionsOfTypeInColumn(column, types, rows);
    if (rows.empty())
      continue;
    auto all = NewNode<TSQLExpressionAnd>(context);
    for (TvxSelectItem* row : rows) {
      UExpr condition = row->GetASTCondition(column)->Clone(context);
      if (dynamic_cast<TSQLExpressionOr*>(condition.get()))
        condition = NewNode<TSQLExpressionBrackets>(context, std::move(condition));
      // The row's own expression where it has no aggregate: a copy freed here could
      // leave a copy of a sub-query behind that a running clone still maps to.
      TSQLExpressionItem* expression = dynamic_cast<TSQLExpressionItem*>(row->Expression());
      if (row->Aggregate()) {
        FTemporaries.push_back(row->GetExpression());
        expression = FTemporaries.back().get();
      }
      condition->RestoreLExpression(expression);
      if (auto* members = dynamic_cast<TSQLExpressionAnd*>(condition.get())) {
        while (members->GetCount() > 0)
          all->Add(members->Extract(0));
      } else
        all->Add(std::move(condition));
    }
    UExpr branch = single(std::move(all));
    if (dynamic_cast<TSQLExpressionOr*>(branch.get()))
      branch = NewNode<TSQLExpressionBrackets>(context, std::move(branch));
    any->Add(std::move(branch));
  }
  if (any->GetCount() == 0)
    return nullptr;
  return TransformExpression(single(std::move(any)));
}

// ---- GROUP BY and ORDER BY -------------------------------------------------------------

TvxSelectItem* TvxSelectList::RowForClauseExpression(TSQLExpressionItem* expression, TvxConditionsTypes types,
                                                     bool load, bool outputNamesFirst)
{
  // A name with a COLLATE after it is a key of its own: as an alias it would lose its
  // collation, and a plain key on the same name would then be taken for a repeat.
  const TastToken* name = ShowsColumnAsItIs(expression, SQLContext()) ? UnboundOnePartName(expression) : nullptr;
  if (name) {
    const QString folded = TvxSelectItem::FoldedName(name);
    for (TvxSelectItem* item : FItems) {
      if (!item->IsSortableExpression() || Contains(FOrderByItems, item) ||
          !item->GetOccupiedColumnNames().contains(folded))
        continue;
      // GROUP BY follows an alias only where no FROM column has its name, and not to a
      // constant: a number written there is a position, a string an error.
      auto* value = dynamic_cast<TSQLExpressionItem*>(item->Expression());
      if (!outputNamesFirst && !item->GetAliasString().isEmpty() &&
          ((value && TvxSelectItem::IsConstantExpression(value)) || MayBeFromColumn(name)))
        continue;
      // Nor to a column the item shows changed (a COLLATE after it): GROUP BY names the
      // column itself.
      if (!outputNamesFirst && item->GetAliasString().isEmpty() && !ShowsColumnAsItIs(value, SQLContext()))
        continue;
      // A name read as a FROM column (GROUP BY, or ORDER BY past the output columns) is
      // the row's column only where the row's datasource is the only one it may be of.
      const bool readAsFromColumn = !outputNamesFirst ? item->GetAliasString().isEmpty() : !item->Select();
      if (readAsFromColumn && !IsOnlyDatasourceColumn(item))
        continue;
      return item;
    }
  }
  return FindOrAddSelectItem(expression, types, ctNone, load);
}

bool TvxSelectList::IsOnlyDatasourceColumn(const TvxSelectItem* item) const
{
  TvxDatasourceGroup* from = FUnionSubDader ? FUnionSubDader->FromGroup() : nullptr;
  TvxDatasource* datasource = item->GetExpressionDatasource();
  // A row of a bare name that names no datasource is that name; one of a qualified name
  // that names none may be of any source.
  if (!datasource) {
    auto* column = dynamic_cast<TSQLExpressionColumn*>(item->Expression());
    return !column || !column->Column() || column->Column()->GetCount() <= 1;
  }
  if (!from)
    return false;
  const std::vector<TvxDatasource*> datasources = from->GetDatasources();
  return datasources.size() == 1 && datasources.front() == datasource;
}

bool TvxSelectList::MayBeFromColumn(const TastToken* name) const
{
  TvxDatasourceGroup* from = FUnionSubDader ? FUnionSubDader->FromGroup() : nullptr;
  if (!from)
    return true;
  // Only a source whose catalogue fields are known can say it has no such column.
  for (TvxDatasource* datasource : from->GetDatasources()) {
    TvxMetadataFieldsList* fields = datasource->GetMetadataObject() ? datasource->GetFields() : nullptr;
    if (!fields || fields->Count() == 0 || fields->FindFieldByName(name) >= 0)
      return true;
  }
  return false;
}

void TvxSelectList::LoadGroupByListFromAST(std::unique_ptr<TSQLGroupByList> node)
{
  WithBatch(this, [&] {
    const TvxBaseSyntaxProvider* provider = SQLContext()->SyntaxProvider();
    FGroupByItems.clear();
    if (node && provider && provider->IsSupportGroupByStar() && node->Star()) {
      for (TvxSelectItem* item : FItems)
        if (item->Select() && !item->IsAggregatedExpression())
          item->SetGrouping(true);
    } else if (node) {
      for (int i = 0; i < node->GetCount(); ++i)
        if (TSQLExpressionItem* expression = node->GetItems(i)) {
          TvxSelectItem* item = RowForClauseExpression(expression, {ctNone, ctHaving}, true, false);
          item->LoadGrouping();
          if (!Contains(FGroupByItems, item))
            FGroupByItems.push_back(item);
        }
    }
    if (node)
      node->Clear();
    FGroupByAST = node ? std::move(node) : NewNode<TSQLGroupByList>(SQLContext());
    NotifySQLUpdated();
  });
}

std::unique_ptr<TSQLGroupByList> TvxSelectList::GetGroupByTree() const
{
  std::unique_ptr<TSQLGroupByList> result = CloneNode(FGroupByAST.get(), SQLContext());
  if (!result)
    result = NewNode<TSQLGroupByList>(SQLContext());
  const TvxBaseSyntaxProvider* provider = SQLContext()->SyntaxProvider();
  bool allByStar = false;
  if (provider && provider->IsSupportGroupByStar()) {
    bool test = true, any = false;
    for (size_t i = 0; test && i < FItems.size(); ++i) {
      TvxSelectItem* item = FItems[i];
      if (!item->HasExpression())
        continue;
      test = item->Select() ? item->Grouping() || item->IsAggregatedExpression() : !item->Grouping();
      any = any || item->Grouping();
    }
    allByStar = test && any;
    result->SetStar(allByStar);
  }
  if (!allByStar) {
    // ROLLUP (a, b) and ROLLUP (b, a) group differently, and so do a, b WITH ROLLUP and
    // b, a WITH ROLLUP: there the keys keep the order they were read in, and rows grouped
    // since follow in row order.
    std::vector<TvxSelectItem*> rows;
    if (result->GroupByType() != TSQLGroupByType::gbtNone ||
        (provider && provider->IsGroupByKeyOrderSignificant(*result)))
      for (TvxSelectItem* item : FGroupByItems)
        if (Contains(FItems, item))
          rows.push_back(item);
    for (TvxSelectItem* item : FItems)
      if (!Contains(rows, item))
        rows.push_back(item);
    for (TvxSelectItem* item : rows)
      if (item->Grouping())
        if (UExpr expression = item->GetGroupByItem())
          result->Add(std::move(expression));
  }
  if (result->GetCount() == 0 && !result->Star())
    return nullptr;
  return result;
}

std::vector<TvxSelectItem*> TvxSelectList::RowsNamingAlias(const TvxSelectItem* column) const
{
  std::vector<TvxSelectItem*> rows;
  const QString alias = column->GetAliasString();
  if (alias.isEmpty())
    return rows;
  const QString folded = TvxSelectItem::FoldedText(SQLContext(), alias);
  for (TvxSelectItem* row : FItems) {
    if (row == column || row->Select())
      continue;
    const TastToken* name = UnboundOnePartName(dynamic_cast<TSQLExpressionItem*>(row->Expression()));
    if (name && TvxSelectItem::FoldedName(name) == folded)
      rows.push_back(row);
  }
  return rows;
}

bool TvxSelectList::HasColumnGroupingKey(const std::vector<TvxSelectItem*>& besides) const
{
  return std::any_of(FItems.begin(), FItems.end(), [&](TvxSelectItem* row) {
    auto* expression = dynamic_cast<TSQLExpressionItem*>(row->Expression());
    return row->Grouping() && expression && !TvxSelectItem::IsConstantExpression(expression) &&
           std::find(besides.begin(), besides.end(), row) == besides.end();
  });
}

void TvxSelectList::CheckCanHide(const TvxSelectItem* item) const
{
  auto* value = dynamic_cast<TSQLExpressionItem*>(item->Expression());
  if (!value || !dynamic_cast<TSQLExpressionConstant*>(ExpressionRemoveBrackets(value)))
    return;
  const std::vector<TvxSelectItem*> rows = RowsNamingAlias(item);
  if (std::any_of(rows.begin(), rows.end(), [](TvxSelectItem* row) { return row->Grouping(); }) &&
      !HasColumnGroupingKey(rows))
    throw Exception(LocalizedMessage(vxRDCantHideGroupingConstant));
}

void TvxSelectList::FollowHiddenAlias(TvxSelectItem* hidden)
{
  // A GROUP BY or ORDER BY row that names the column by its alias loses its meaning when
  // the column is hidden: it takes the column's expression. A literal cannot be written
  // there, since a number would be read as a place; as a grouping key beside one that
  // groups by a column it splits no group, so it goes.
  auto* value = dynamic_cast<TSQLExpressionItem*>(hidden->Expression());
  if (!value)
    return;
  const bool literal = dynamic_cast<TSQLExpressionConstant*>(ExpressionRemoveBrackets(value));
  const std::vector<TvxSelectItem*> rows = RowsNamingAlias(hidden);
  const bool keyed = literal && HasColumnGroupingKey(rows);
  for (TvxSelectItem* row : rows)
    if (!literal)
      row->TakeExpression(hidden->GetExpression());
    else if (keyed && row->Grouping())
      row->SetGrouping(false);
}

int TvxSelectList::OutputPosition(const TvxSelectItem* item) const
{
  int position = 0;
  for (TvxSelectItem* row : FItems) {
    if (!row->Select() || !row->HasExpression())
      continue;
    if (OutputsAllColumns(row))
      return 0;
    ++position;
    if (row == item)
      return position;
  }
  return 0;
}

TvxSelectItem* TvxSelectList::OutputItem(int position) const
{
  int at = 0;
  for (TvxSelectItem* row : FItems) {
    if (!row->Select() || !row->HasExpression())
      continue;
    if (OutputsAllColumns(row))
      return nullptr;
    if (++at == position)
      return row;
  }
  return nullptr;
}

int TvxSelectList::OutputWidth() const
{
  int width = 0;
  for (TvxSelectItem* row : FItems)
    if (row->Select() && row->HasExpression()) {
      if (OutputsAllColumns(row))
        return -1;
      ++width;
    }
  return width;
}

void TvxSelectList::LoadOrderByListFromAST(std::unique_ptr<TSQLOrderByClause> node, bool load)
{
  WithBatch(this, [&] {
    // A key written again as it stands changes no order. It is dropped by its text, since
    // a key the row binds anew (a union's bare name) no longer equals the row's expression.
    QStringList written;
    TSQLVavezar* vavezar = SQLContext()->SQLVavezarExpressionForServer();
    if (node)
      for (int i = 0; i < node->GetCount(); ++i) {
        TSQLOrderByItem* entry = node->GetItems(i);
        auto* expression = dynamic_cast<TSQLExpressionItem*>(entry ? entry->Expression() : nullptr);
        if (!expression)
          continue;
        const QString text = expression->SimpleSQL(vavezar);
        if (written.contains(text))
          continue;
        written << text;
        // A whole number is a place among the output columns, not a value; one past
        // the columns or after an all-columns item is kept as written.
        const bool number = TvxSelectItem::IsIntegerConstantExpression(expression);
        TvxSelectItem* item = nullptr;
        if (number) {
          auto* token = static_cast<TastToken*>(static_cast<TSQLExpressionConstant*>(expression)->GetItems(0));
          item = OutputItem(token->Token().toInt());
        }
        TvxSelectItem::TOrderByKey key = item     ? TvxSelectItem::okPosition
                                         : number ? TvxSelectItem::okAsWritten
                                                  : TvxSelectItem::okExpression;
        if (!item) {
          item = RowForClauseExpression(expression, TvxConditionsTypes::All(), load, true);
          // A key that names a column or an expression stays that, also where the row
          // shows it under an alias; only a key written as the alias is the alias.
          const TastToken* name = UnboundOnePartName(expression);
          const TastToken* alias = item->Alias() ? item->Alias()->AliasToken() : nullptr;
          if (!number && alias && (!name || TvxSelectItem::FoldedName(name) != TvxSelectItem::FoldedName(alias)))
            key = TvxSelectItem::okValue;
          else if (!number && alias)
            key = TvxSelectItem::okAlias;
        }
        // A key repeated changes no order; the row keeps its first place.
        if (Contains(FOrderByItems, item))
          continue;
        FOrderByItems.push_back(item);
        item->LoadOrderByItemFromAST(CloneNode(entry, SQLContext()), key);
      }
    if (node)
      node->Clear();
    FOrderByAST = node ? std::move(node) : NewNode<TSQLOrderByClause>(SQLContext());
    NotifySQLUpdated();
  });
}

std::unique_ptr<TSQLOrderByClause> TvxSelectList::GetOrderByClause() const
{
  if (FOrderByItems.empty())
    return nullptr;
  std::unique_ptr<TSQLOrderByClause> result = CloneNode(FOrderByAST.get(), SQLContext());
  if (!result)
    result = NewNode<TSQLOrderByClause>(SQLContext());
  // Two rows may write one key (a union's literal key and the name of the result column
  // it equals): written again it changes no order, and a second load would keep it once.
  // The texts come from a writer of their own: this runs while an enclosing tree may be
  // rendered with the context's writers.
  TSQLVavezarFast writer;
  writer.Assign(SQLContext()->SQLVavezarExpressionForServer());
  QStringList written;
  for (TvxSelectItem* item : FOrderByItems)
    if (std::unique_ptr<TSQLOrderByItem> key = item->GetOrderByItem()) {
      const QString text = key->Expression() ? key->Expression()->SimpleSQL(&writer) : QString();
      if (!text.isEmpty() && written.contains(text))
        continue;
      written << text;
      result->Add(std::move(key));
    }
  if (result->GetCount() == 0)
    return nullptr;
  return result;
}

// ---- Rows leaving, grid ----------------------------------------------------------------

void TvxSelectList::ItemDestroying(TvxSelectItem* item)
{
  const bool report = !IsDestroying() && Contains(FItems, item);
  EraseItem(FItems, item);
  EraseItem(FOrderByItems, item);
  EraseItem(FGroupByItems, item);
  RemoveFromConditionOrders(item);
  if (report)
    NotifySQLUpdated();
}

void TvxSelectList::RemoveFromConditionOrders(TvxSelectItem* item)
{
  EraseItem(FWhereConditionsOrder, item);
  EraseItem(FHavingConditionsOrder, item);
}

IvxSelectListControl* TvxSelectList::GetISelectListControl() const
{
  return dynamic_cast<IvxSelectListControl*>(GetControls(0));
}

void TvxSelectList::FillList()
{
  IvxSelectListControl* grid = GetISelectListControl();
  if (!grid)
    return;
  FFillingGrid = true;
  TryFinally([&] { grid->FillList(); }, [&] { FFillingGrid = false; });
}

} // namespace vx
