#include "model/TvxSelectItem.h"

#include "core/ast/TSQLExpressionLogical.h"
#include "core/ast/TSQLExpressionOperators.h"
#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TSQLSelectItem.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastToken.h"
#include "core/ast/VxLogicalTransforms.h"
#include "core/base/VxException.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "core/utils/VxHelpers.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"
#include "model/TvxDatasource.h"
#include "model/TvxDatasourceGroup.h"
#include "model/TvxSelectList.h"
#include "model/TvxSubDader.h"
#include "model/TvxSubSelectStatementProxy.h"
#include "model/TvxUnionSubDader.h"
#include "model/TvxUserMessageParams.h"
#include "model/engine/DaderEngine.h"
#include "model/options/TvxSelectListOptions.h"

#include <algorithm>

namespace vx {

namespace {

using UExpr = std::unique_ptr<TSQLExpressionItem>;

// A row's column may carry the outer-join mark of the WHERE condition it came from;
// as a sort or grouping key it names the column alone (the mark is refused there).
UExpr WithoutOuterJoinMark(UExpr key)
{
  TSQLExpressionItem* value = key.get();
  while (auto* brackets = dynamic_cast<TSQLExpressionBrackets*>(value))
    value = brackets->Operand();
  if (auto* column = dynamic_cast<TSQLExpressionColumn*>(value); column && column->Column())
    column->Column()->SetOuterJoinMark(false);
  return key;
}

bool IsAllColumns(const TastNode* node)
{
  return dynamic_cast<const TSQLSelectItemAllColumns*>(node) ||
         dynamic_cast<const TSQLSelectItemAllTableColumns*>(node);
}

// The display form of an aggregate name: the function name alone, never quoted.
QString AggregateDisplayName(TvxBaseSQLContext* context, const TSQLQualifiedName* name)
{
  auto call = NewNode<TSQLExpressionAggregate>(context, name->Clone(context));
  return call->Name()->SimpleSQL(context->SQLVavezarExpressionNonQuoted());
}

} // namespace

TvxSelectItem::TvxSelectItem(TvxSelectList* selectList, DaderEngine* component)
    : TVorlexControlOwner(selectList, selectList, component), FSelectList(selectList)
{
}

TvxSelectItem::~TvxSelectItem()
{
  BeforeDestruction();
}

void TvxSelectItem::DoDestroying()
{
  if (FSelectList)
    FSelectList->ItemDestroying(this);
  TVorlexControlOwner::DoDestroying();
}

int TvxSelectItem::Index() const
{
  return FSelectList->IndexOf(this);
}

TvxBaseSyntaxProvider* TvxSelectItem::Provider() const
{
  return SQLContext()->SyntaxProvider();
}

bool TvxSelectItem::IsUniversalExpressions() const
{
  return Provider() && Provider()->IsUniversalExpressions();
}

bool TvxSelectItem::IsLogicalExpression() const
{
  auto* expression = dynamic_cast<TSQLExpressionItem*>(FExpression.get());
  return expression && expression->IsLogical();
}

bool TvxSelectItem::IsAllColumnsItem() const
{
  return IsAllColumns(FExpression.get());
}

bool TvxSelectItem::FillingGrid() const
{
  return FSelectList->FillingGrid();
}

QString TvxSelectItem::FoldedName(const TastToken* token)
{
  if (auto* identifier = dynamic_cast<const TastTokenIdentifier*>(token))
    return token->Context()->FoldIdentifier(*identifier);
  return token->Token();
}

QString TvxSelectItem::FoldedText(TvxBaseSQLContext* context, const QString& text)
{
  TastTokenIdentifier identifier(context, text, true);
  return context->FoldIdentifier(identifier);
}

void TvxSelectItem::LogUI(const char* method, const char* argument, const QString& value) const
{
  if (!Component() || !GetLog().IsActive())
    return;
  GetLog().Debug(QStringLiteral("TvxSelectItem(%d, %p).%s: %s = \"%s\""),
                 {Index(), static_cast<const void*>(this), QString::fromLatin1(method),
                  QString::fromLatin1(argument), value});
}

// ---- Expression ------------------------------------------------------------------------

QString TvxSelectItem::GetExpressionString() const
{
  return FExpression ? FExpression->SimpleSQL(SQLContext()->SQLVavezarExpression()) : QString();
}

bool TvxSelectItem::ParseNewExpression(const QString& text, std::unique_ptr<TastNode>& expression,
                                       std::unique_ptr<TSQLAliasExpression>& alias)
{
  expression.reset();
  alias.reset();
  if (text.isEmpty())
    return true;
  TvxBaseSQLContext* context = SQLContext();
  // A bare name of a field of a datasource is that field, even where the dialect reads
  // it otherwise; the last datasource that has it wins.
  if (context->IsValidIdent(text)) {
    const std::vector<TvxDatasource*> datasources = FSelectList->UnionSubDader()->GetDatasources();
    for (auto it = datasources.rbegin(); it != datasources.rend(); ++it) {
      TvxMetadataFieldsList* fields = (*it)->GetFields();
      if (fields && (*it)->DatasourceAST() && fields->FindFieldByName(text) >= 0) {
        auto column = NewNode<TSQLObjectColumn>(context);
        column->AddName(text);
        column->SetDatasource((*it)->DatasourceAST());
        expression = NewNode<TSQLExpressionColumn>(context, std::move(column));
        return true;
      }
    }
  }
  if (std::unique_ptr<TSQLSelectItem> item = context->ParseSelectItem(text)) {
    if (auto* withExpression = dynamic_cast<TSQLSelectItemExpression*>(item.get())) {
      expression = CloneNode(withExpression->Expression(), context);
      alias = CloneNode(withExpression->Alias(), context);
    } else
      expression = std::move(item);
    return true;
  }
  expression = context->ParseLogicalExpression(text, true, false, nullptr);
  return expression != nullptr;
}

void TvxSelectItem::FixupExpression(TastNode* node)
{
  if (!node)
    return;
  node->SimplifyTreeRecursive();
  BindInContext(node, true);
}

void TvxSelectItem::LoadFromAST(TastNode* node, bool /*unused*/)
{
  WithBatch(this, [&] {
    TvxBaseSQLContext* context = SQLContext();
    if (auto* item = dynamic_cast<TSQLSelectItemExpression*>(node)) {
      // The node gives its expression and alias up.
      FExpression = CloneNode(item->Expression(), context);
      FAlias = CloneNode(item->Alias(), context);
      item->SetExpression(nullptr);
      item->SetAlias(nullptr);
    } else if (IsAllColumns(node)) {
      FExpression = CloneNode(node, context);
    } else if (auto* expression = dynamic_cast<TSQLExpressionItem*>(node)) {
      UExpr copy = expression->Clone(context);
      copy->RestoreColumnPrefixRecursive(true);
      FixupExpression(copy.get());
      FExpression = std::move(copy);
    }
    CalcColumnAndDatasource();
    LoadSubQueries(FExpression.get(), TvxSubDaderProxyFactory::Instance());
    NotifySQLUpdated();
  });
}

void TvxSelectItem::TakeExpression(UExpr expression)
{
  WithBatch(this, [&] {
    // Taken from a statement that is bound already.
    FExpression = std::move(expression);
    CalcColumnAndDatasource();
    LoadSubQueries(FExpression.get(), TvxSubDaderProxyFactory::Instance());
    NotifySQLUpdated();
  });
}

void TvxSelectItem::SetASTExpression(TSQLSelectItem* selectItem)
{
  WithBatch(this, [&] {
    LoadFromAST(selectItem);
    NotifySQLUpdated();
  });
}

void TvxSelectItem::SetExpressionString(const QString& text)
{
  if (!Provider())
    throw Exception(LocalizedMessage(vxRDNoSyntaxProvider));
  if (FillingGrid())
    return;
  const QString trimmed = text.trimmed();
  if (trimmed == GetExpressionString())
    return;
  if (!Component())
    throw Exception(LocalizedMessage(vxRDNoSyntaxProvider));
  FGroupingAsLoaded = false;
  WithBatch(this, [&] {
    std::unique_ptr<TastNode> expression;
    std::unique_ptr<TSQLAliasExpression> alias;
    if (ParseNewExpression(trimmed, expression, alias)) {
      if (!expression) {
        Clear();
        return;
      }
      FExpression = std::move(expression);
      if (alias && alias->AliasToken())
        SetAliasString(alias->AliasToken()->Token());
      FixupExpression(FExpression.get());
    } else {
      // Text that is no expression is taken as a literal.
      auto literal = NewNode<TSQLExpressionConstant>(SQLContext());
      literal->AddString(SQLQuoteString(trimmed));
      FExpression = std::move(literal);
    }
    if (FAggregate) {
      TSQLQualifiedNamesList star(SQLContext()), oneParam(SQLContext()), prefixed(SQLContext());
      GetAggregateNameList(&star, &oneParam, &prefixed);
      const TSQLQualifiedName* name = FAggregate->Name();
      auto listed = [&](const TSQLQualifiedNamesList& list) {
        for (int i = 0; i < list.Count(); ++i)
          if (SQLContext()->IsQualifiedNamesEqual(list.GetItems(i), name))
            return true;
        return false;
      };
      if (!listed(star) && !listed(oneParam) && !listed(prefixed))
        SetAggregate(nullptr);
      else if (!listed(prefixed))
        SetAggregatePrefix(TSQLAggregateParamPrefix::ppAll);
    }
    CalcColumnAndDatasource();
    LoadSubQueries(FExpression.get(), TvxSubDaderProxyFactory::Instance());
    NotifySQLUpdated();
  });
}

void TvxSelectItem::SetExpressionStringUI(const QString& text)
{
  LogUI("SetExpressionStringUI", "AExpression", text);
  WithBatch(this, [&] {
    const bool hadExpression = HasExpression();
    SetExpressionString(text);
    if (!hadExpression && IsCanSelect())
      SetSelect(true);
    if (FSelect && FSelectList->IsDaderWithGrouping() && !IsAggregatedExpression())
      SetGrouping(true);
    if (!FSelect && IsLogicalExpression()) {
      // A condition typed as an expression: it joins every criteria column in use.
      std::vector<bool> marked;
      for (int i = 0; i < FSelectList->GetCount(); ++i) {
        TvxSelectItem* item = FSelectList->GetItems(i);
        if (item->FConditionsType != FConditionsType)
          continue;
        for (int c = 0; c < item->GetConditionsCount(); ++c)
          if (item->GetASTCondition(c)) {
            if (int(marked.size()) <= c)
              marked.resize(size_t(c) + 1, false);
            marked[size_t(c)] = true;
          }
      }
      for (size_t c = 0; c < marked.size(); ++c)
        if (marked[c])
          SetConditionString(int(c), QStringLiteral("=TRUE"));
    }
    ResolveNameConflicts();
    CreateAliasForUnnamedColumn();
  });
}

void TvxSelectItem::ResolveNameConflicts()
{
  if (!FSelect || !HasExpression() || FAlias || !IsColumnNamesConflict())
    return;
  if (IsSupportsAlias()) {
    CreateUniqueAlias();
    return;
  }
  DaderEngine* engine = Component();
  if (!engine)
    return;
  if (engine->SelectListOptions()->ResolveColumnNamingConflictsAutomatically()) {
    FSelectList->AssignAliasesToDuplicateColumnNames();
    if (!IsColumnNamesConflict())
      return;
  }
  // A conflict that stays is the user's to resolve.
  engine->DoUserMessage(vxMsgSelectingExpressionCauseConflict);
}

void TvxSelectItem::CreateAliasForUnnamedColumn()
{
  const TvxSelectListOptions* options = Component() ? Component()->SelectListOptions() : nullptr;
  if (FSelect && HasExpression() && options && options->CreateColumnAliasesForUnnamedColumns() &&
      IsSupportsAlias() && IsUnnamedColumn())
    CreateUniqueAlias();
}

void TvxSelectItem::SetFieldExpression(TvxDatasource* datasource, const TSQLQualifiedName* fieldName)
{
  WithBatch(this, [&] {
    TvxBaseSQLContext* context = SQLContext();
    TSQLFromSource* source = datasource->DatasourceAST();
    if (fieldName) {
      auto column = NewNode<TSQLObjectColumn>(context);
      column->Assign(fieldName);
      column->SetDatasource(source);
      std::unique_ptr<TSQLAliasExpression> alias;
      TvxMetadataFieldsList* fields = datasource->GetFields();
      if (fields && Provider()) {
        const int at = Provider()->FindFieldInFieldsList(column.get(), fields);
        if (at >= 0) {
          TvxMetadataField* field = fields->Items(at);
          column->Assign(field->Name());
          column->SetDatasource(source);
          column->SetMetadataField(field);
          const TvxSelectListOptions* options = Component() ? Component()->SelectListOptions() : nullptr;
          if (options && options->CreateColumnAliasesFromAltNames() && !field->AltName().isEmpty()) {
            auto withAs = NewNode<TSQLAliasExpressionAlias>(
                context, NewNode<TastTokenIdentifier>(
                             context, FSelectList->CreateUniqueAlias(field->AltName(), 0), true));
            withAs->SetAsKeyword(true);
            alias = std::move(withAs);
          }
        }
      }
      auto item = NewNode<TSQLSelectItemExpression>(
          context, NewNode<TSQLExpressionColumn>(context, std::move(column)), std::move(alias));
      LoadFromAST(item.get());
      bool grouping = false;
      for (int i = 0; i < FSelectList->GetCount(); ++i)
        grouping = grouping || FSelectList->GetItems(i)->FGrouping ||
                   FSelectList->GetItems(i)->FConditionsType == ctHaving;
      if (grouping) {
        SetGrouping(true);
        SetConditionsType(ctWhere);
      }
    } else {
      auto object = NewNode<TSQLDatabaseObject>(context);
      object->SetQualifiedName(datasource->GetNameInDader());
      object->SetDatasource(source);
      auto item = NewNode<TSQLSelectItemAllTableColumns>(context, std::move(object));
      LoadFromAST(item.get());
    }
    NotifySQLUpdated();
  });
}

std::unique_ptr<TSQLExpressionItem> TvxSelectItem::GetExpression() const
{
  if (!FExpression)
    return nullptr;
  TvxBaseSQLContext* context = SQLContext();
  auto* expression = dynamic_cast<TSQLExpressionItem*>(FExpression.get());
  if (!FAggregate)
    return expression ? expression->Clone(context) : nullptr;
  std::unique_ptr<TSQLExpressionAggregate> result = CloneNode(FAggregate.get(), context);
  if (expression)
    result->AddArgument(expression->Clone(context));
  return result;
}

TSQLFromSource* TvxSelectItem::ExpressionSource() const
{
  if (FExpressionColumnName)
    return FExpressionColumnName->Datasource();
  if (auto* table = dynamic_cast<TSQLSelectItemAllTableColumns*>(FExpression.get()))
    return table->Object() ? table->Object()->Datasource() : nullptr;
  return nullptr;
}

TvxDatasource* TvxSelectItem::GetExpressionDatasource() const
{
  TSQLFromSource* source = ExpressionSource();
  return source ? dynamic_cast<TvxDatasource*>(source->ModelObject()) : nullptr;
}

TvxMetadataField* TvxSelectItem::GetExpressionField() const
{
  TvxDatasource* datasource = GetExpressionDatasource();
  TvxMetadataFieldsList* fields = datasource ? datasource->GetFields() : nullptr;
  if (!fields || !FExpressionColumnName)
    return nullptr;
  const int at = fields->FindFieldByName(FExpressionColumnName);
  return at >= 0 ? fields->Items(at) : nullptr;
}

void TvxSelectItem::CalcColumnAndDatasource()
{
  FExpressionColumnName = nullptr;
  auto* expression = dynamic_cast<TSQLExpressionItem*>(FExpression.get());
  auto* column = dynamic_cast<TSQLExpressionColumn*>(ExpressionRemoveBrackets(expression));
  if (column && column->Column() && column->Column()->GetCount() > 0)
    FExpressionColumnName = column->Column();
}

bool TvxSelectItem::IsEqualExpression(TSQLExpressionItem* expression) const
{
  if (!dynamic_cast<TSQLExpressionItem*>(FExpression.get()) || !expression)
    return false;
  UExpr own = GetExpression();
  TSQLVavezar* vavezar = SQLContext()->SQLVavezarExpressionForServer();
  return own->SimpleSQL(vavezar) == expression->SimpleSQL(vavezar);
}

bool TvxSelectItem::IsConstantExpression(TSQLExpressionItem* expression)
{
  if (!expression)
    return false;
  TastNodeList columns;
  expression->GetReferencedColumnsRecursive(columns);
  if (!columns.empty())
    return false;
  // Sub-queries in proxies show their columns only in a copy.
  UExpr copy = expression->Clone(expression->Context());
  copy->GetReferencedColumnsRecursive(columns);
  return columns.empty();
}

bool TvxSelectItem::IsIntegerConstantExpression(TSQLExpressionItem* expression)
{
  auto* constant = dynamic_cast<TSQLExpressionConstant*>(expression);
  if (!constant || constant->GetCount() != 1)
    return false;
  auto* number = dynamic_cast<TastTokenNumber*>(constant->GetItems(0));
  bool ok = false;
  if (number)
    number->Token().toInt(&ok);
  return ok;
}

bool TvxSelectItem::IsAggregatedExpression() const
{
  if (!FExpression)
    return false;
  if (FAggregate || dynamic_cast<TSQLExpressionAggregate*>(FExpression.get()))
    return true;
  // Aggregates of a sub-query aggregate that query, not this one.
  std::vector<TastNodeBase*> pending{FExpression.get()};
  while (!pending.empty()) {
    TastNodeBase* node = pending.back();
    pending.pop_back();
    if (node != FExpression.get() && dynamic_cast<TSQLExpressionAggregate*>(node))
      return true;
    if (node->IsSubSelectStatement() || dynamic_cast<TSQLSubSelectStatementProxy*>(node))
      continue;
    TastNodeList children;
    node->GetMyChildren(children);
    pending.insert(pending.end(), children.begin(), children.end());
  }
  return false;
}

void TvxSelectItem::Clear()
{
  FGroupingAsLoaded = false;
  FHiddenWithUnion = false;
  WithBatch(this, [&] {
    FExpression.reset();
    FAggregate.reset();
    FAlias.reset();
    FOrderByItem.reset();
    FOrderByKey = okExpression;
    FConditions.clear();
    FExpressionColumnName = nullptr;
    FConditionsType = ctWhere;
    FSortType = stNone;
    FGrouping = false;
    RemoveFromOrderByList();
    NotifySQLUpdated();
  });
}

// ---- Capabilities ----------------------------------------------------------------------

bool TvxSelectItem::IsCanSelect() const
{
  if (dynamic_cast<TSQLExpressionItem*>(FExpression.get()))
    return IsUniversalExpressions() || !IsLogicalExpression();
  return IsAllColumnsItem();
}

bool TvxSelectItem::IsSortableExpression() const
{
  if (dynamic_cast<TSQLExpressionItem*>(FExpression.get()))
    return IsUniversalExpressions() || !IsLogicalExpression();
  return IsAllColumnsItem() && FAggregate;
}

bool TvxSelectItem::IsCanSort() const
{
  return IsSortableExpression() && (FSortType != stNone || FSelectList->IsOrderByAccepted());
}

bool TvxSelectItem::IsSupportsAlias() const
{
  return IsSortableExpression();
}

bool TvxSelectItem::IsSupportConditions() const
{
  return dynamic_cast<TSQLExpressionItem*>(FExpression.get()) || (IsAllColumnsItem() && FAggregate);
}

bool TvxSelectItem::IsCanGrouping() const
{
  auto* expression = dynamic_cast<TSQLExpressionItem*>(FExpression.get());
  // A condition is no value to group by where the dialect keeps the two apart.
  if (expression && expression->IsLogical() && !IsUniversalExpressions())
    return false;
  return expression && (IsIntegerConstantExpression(expression) || !IsConstantExpression(expression));
}

bool TvxSelectItem::IsTruthCriterion(const TSQLExpressionItem* condition)
{
  auto* binary = dynamic_cast<const TSQLExpressionOperatorBinary*>(condition);
  auto* value = binary ? dynamic_cast<TSQLExpressionConstant*>(binary->RightOperand()) : nullptr;
  auto* keyword =
      value && value->GetCount() == 1 ? dynamic_cast<TastTokenKeyword*>(value->GetItems(0)) : nullptr;
  return keyword && !binary->Operand() && binary->Operator() &&
         binary->Operator()->Text() == QLatin1String("=") &&
         (keyword->Token().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
          keyword->Token().compare(QLatin1String("False"), Qt::CaseInsensitive) == 0);
}

bool TvxSelectItem::IsConditionRow() const
{
  return IsLogicalExpression() && !IsUniversalExpressions();
}

// ---- Output and alias ------------------------------------------------------------------

void TvxSelectItem::SetSelect(bool value)
{
  if (value == FSelect)
    return;
  WithBatch(this, [&] {
    if (value && !IsCanSelect())
      throw Exception(LocalizedMessage(vxRDCantSelectExpression));
    ApplySelect(value);
    NotifySQLUpdated();
  });
}

void TvxSelectItem::ApplySelect(bool value)
{
  const int position = FSelectList->OutputPosition(this);
  const int width = FSelectList->OutputWidth();
  if (!value) {
    FSelectList->CheckCanHide(this);
    for (TvxSelectItem* partner : UnionPartners(position, width))
      partner->FSelectList->CheckCanHide(partner);
  }
  FSelect = value;
  if (!value) {
    FSelectList->FollowHiddenAlias(this);
    FSelectList->FollowOwnOrderBy(this, position, false);
    HideInOtherUnionMembers(position, width);
  } else {
    FSelectList->FollowOwnOrderBy(this, FSelectList->OutputPosition(this), true);
    ShowInOtherUnionMembers(width);
  }
}

void TvxSelectItem::HideInOtherUnionMembers(int position, int width)
{
  // Members of a union give one result: a column hidden in one is hidden at the same
  // place in every member that had as many columns, or no server runs the union; the
  // union is no longer sorted by it.
  const TvxSubDader* query = FSelectList->UnionSubDader()->GetRootDader();
  if (position <= 0 || !query || !query->IsDaderWithUnions())
    return;
  FHiddenWithUnion = true;
  // A union is sorted by its result columns only.
  if (FSortType != stNone)
    SetSortType(stNone);
  for (TvxSelectItem* item : UnionPartners(position, width))
    item->SetSelectForUnion(false);
}

std::vector<TvxSelectItem*> TvxSelectItem::UnionPartners(int position, int width) const
{
  std::vector<TvxSelectItem*> partners;
  const TvxSubDader* query = FSelectList->UnionSubDader()->GetRootDader();
  if (position <= 0 || !query || !query->IsDaderWithUnions())
    return partners;
  for (TvxUnionSubDader* member : query->UnionSubQueries()) {
    TvxSelectList* list = member->SelectList();
    if (list != FSelectList && list->OutputWidth() == width)
      if (TvxSelectItem* item = list->OutputItem(position))
        partners.push_back(item);
  }
  return partners;
}

void TvxSelectItem::ShowInOtherUnionMembers(int width)
{
  // Members of a union give one result: a column shown in one is shown at the same place
  // in every member that had as many columns as this one had, or no server runs the
  // union. There it is the column hidden with this one, or where there is none, a Null
  // column that stands for it until the user writes another. A member without columns
  // yet says nothing about the union's width.
  const bool partnered = FHiddenWithUnion;
  FHiddenWithUnion = false;
  const TvxSubDader* query = FSelectList->UnionSubDader()->GetRootDader();
  const int position = FSelectList->OutputPosition(this);
  if (width <= 0 || position <= 0 || !query || !query->IsDaderWithUnions())
    return;
  for (TvxUnionSubDader* member : query->UnionSubQueries()) {
    TvxSelectList* list = member->SelectList();
    if (list == FSelectList || list->OutputWidth() != width)
      continue;
    TvxSelectItem* item = partnered ? list->HiddenUnionColumnAt(position) : nullptr;
    if (!item)
      item = list->InsertNullColumn(position);
    item->SetSelectForUnion(true);
  }
}

void TvxSelectItem::LoadSelect()
{
  if (!IsCanSelect())
    throw Exception(LocalizedMessage(vxRDCantSelectExpression));
  WithBatch(this, [&] {
    FSelect = true;
    NotifySQLUpdated();
  });
}

void TvxSelectItem::SetSelectForUnion(bool value)
{
  if (value == FSelect || (value && !IsCanSelect()))
    return;
  WithBatch(this, [&] {
    const int position = FSelectList->OutputPosition(this);
    FSelect = value;
    FHiddenWithUnion = !value;
    FSelectList->FollowOwnOrderBy(this, value ? FSelectList->OutputPosition(this) : position, value);
    if (!value) {
      FSelectList->FollowHiddenAlias(this);
      if (FSortType != stNone)
        SetSortType(stNone);
    }
    NotifySQLUpdated();
  });
}

void TvxSelectItem::SetSelectUI(bool value)
{
  LogUI("SetSelectUI", "AValue", value ? QStringLiteral("True") : QStringLiteral("False"));
  if (value == FSelect)
    return;
  WithBatch(this, [&] {
    ApplySelect(value);
    if (FSelectList->IsDaderWithGrouping() && FSelect && !IsAggregatedExpression())
      SetGrouping(true);
    TvxUnionSubDader* unionSubDader = FSelectList->UnionSubDader();
    TvxMetadataField* field = GetExpressionField();
    if (unionSubDader->GetRootDader() && unionSubDader->GetRootDader()->GetIsSubDader() && FSelect && field &&
        field->IsVirtualCalculatedField() && !FAlias)
      CreateAliasFromFieldName();
    ResolveNameConflicts();
    CreateAliasForUnnamedColumn();
    NotifySQLUpdated();
  });
}

QString TvxSelectItem::GetAliasString() const
{
  return FAlias && FAlias->AliasToken() ? FAlias->AliasToken()->Token() : QString();
}

void TvxSelectItem::SetAliasString(const QString& text)
{
  if (FillingGrid())
    return;
  const QString trimmed = text.trimmed();
  if (trimmed == GetAliasString())
    return;
  TvxBaseSQLContext* context = SQLContext();
  if (IsSupportsAlias() && !trimmed.isEmpty()) {
    WithBatch(this, [&] {
      if (!FAlias) {
        auto alias = NewNode<TSQLAliasExpressionAlias>(context);
        alias->SetAsKeyword(true);
        FAlias = std::move(alias);
      }
      // Written exactly as typed: quoted where the dialect needs it.
      FAlias->SetAliasToken(NewNode<TastTokenIdentifier>(context, trimmed, true));
      NotifySQLUpdated();
    });
  } else if (FAlias) {
    WithBatch(this, [&] {
      FAlias.reset();
      NotifySQLUpdated();
    });
  }
  if (FExpression && GetSubqueriesCountByRootNode(FExpression.get()) > 0) {
    TastNodeList proxies;
    CollectSubqueryProxiesByRootNode(proxies, FExpression.get());
    for (TastNodeBase* node : proxies)
      if (auto* proxy = dynamic_cast<TvxSubSelectStatementProxy*>(node); proxy && proxy->SubDader())
        proxy->SubDader()->UpdateCaption();
  }
}

void TvxSelectItem::SetAliasStringUI(const QString& text)
{
  LogUI("SetAliasStringUI", "AAliasString", text);
  std::unique_ptr<TastTokenIdentifier> identifier = SQLContext()->ParseIdentifierQuoteIfNeed(text);
  if (FAlias && FAlias->AliasToken() && identifier &&
      SQLContext()->CompareTokens(FAlias->AliasToken(), identifier.get()) == 0)
    return;
  WithBatch(this, [&] {
    SetAliasString(text);
    if (Component() && IsSupportsAlias() && IsColumnNamesConflict())
      Component()->DoUserMessage(FAlias ? vxMsgColumnNameAlreadyUsed : vxMsgDeletingAliasCauseConflict);
  });
}

void TvxSelectItem::CreateUniqueAlias()
{
  SetAliasString(FSelectList->CreateUniqueAlias(GetAliasBaseName(), GetAliasStartIndex()));
}

void TvxSelectItem::CreateAliasFromFieldName()
{
  if (TvxMetadataField* field = GetExpressionField())
    SetAliasString(FSelectList->CreateUniqueAlias(field->Name()->GetQualifiedNameWithoutQuotes(), 0));
}

QString TvxSelectItem::GetAliasBaseName() const
{
  if (!FExpression)
    return QString();
  QString base;
  if (TvxMetadataField* field = GetExpressionField();
      field && !FAggregate && field->Name() && field->Name()->GetCount() > 0)
    return field->Name()->GetItems(0)->Token();
  TastNodeList columns;
  FExpression->GetReferencedColumnsRecursive(columns);
  auto* column = columns.size() == 1 ? dynamic_cast<TSQLObjectColumn*>(columns.front()) : nullptr;
  base = column && column->GetCount() > 0 ? column->GetItems(0)->Token() : QStringLiteral("Column");
  if (FAggregate && FAggregate->Name())
    base = FAggregate->Name()->GetQualifiedNameWithoutQuotes() + QLatin1Char('_') + base;
  return base;
}

int TvxSelectItem::GetAliasStartIndex() const
{
  if (!FExpression)
    return 0;
  if (TvxMetadataField* field = GetExpressionField(); field && field->Name() && field->Name()->GetCount() > 0)
    return 0;
  TastNodeList columns;
  FExpression->GetReferencedColumnsRecursive(columns);
  auto* column = columns.size() == 1 ? dynamic_cast<TSQLObjectColumn*>(columns.front()) : nullptr;
  return column && column->GetCount() > 0 ? 0 : 1;
}

QStringList TvxSelectItem::GetOccupiedColumnNames() const
{
  QStringList names;
  if (FAlias && dynamic_cast<TastTokenIdentifier*>(FAlias->AliasToken())) {
    names << FoldedName(FAlias->AliasToken());
    return names;
  }
  if (FAggregate)
    return names;
  auto addFields = [&](TvxDatasource* datasource) {
    TvxMetadataFieldsList* fields = datasource ? datasource->GetFields() : nullptr;
    for (int i = 0; fields && i < fields->Count(); ++i)
      if (const TSQLQualifiedName* name = fields->Items(i)->Name(); name && name->GetCount() == 1)
        names << FoldedName(name->GetItems(0));
  };
  if (FExpressionColumnName) {
    if (FExpressionColumnName->GetCount() >= 1)
      names << FoldedName(FExpressionColumnName->GetItems(0));
  } else if (dynamic_cast<TSQLSelectItemAllTableColumns*>(FExpression.get())) {
    addFields(GetExpressionDatasource());
  } else if (dynamic_cast<TSQLSelectItemAllColumns*>(FExpression.get())) {
    for (TvxDatasource* datasource : FSelectList->UnionSubDader()->GetDatasources())
      addFields(datasource);
  }
  return names;
}

bool TvxSelectItem::IsColumnNamesConflict() const
{
  const QStringList names = GetOccupiedColumnNames();
  return std::any_of(names.begin(), names.end(),
                     [&](const QString& name) { return !FSelectList->IsUniqueColumnName(name, this); });
}

// ---- Aggregate -------------------------------------------------------------------------

TSQLQualifiedName* TvxSelectItem::GetAggregateName() const
{
  return FAggregate ? FAggregate->Name() : nullptr;
}

TSQLAggregateParamPrefix TvxSelectItem::GetAggregatePrefix() const
{
  return FAggregate ? FAggregate->ParamPrefix() : TSQLAggregateParamPrefix::ppAll;
}

void TvxSelectItem::SetAggregatePrefix(TSQLAggregateParamPrefix prefix)
{
  if (!FAggregate || FAggregate->ParamPrefix() == prefix)
    return;
  WithBatch(this, [&] {
    FAggregate->SetParamPrefix(prefix);
    NotifySQLUpdated();
  });
}

void TvxSelectItem::SetAggregate(const TSQLExpressionAggregate* aggregate)
{
  if (aggregate && aggregate == FAggregate.get())
    return;
  WithBatch(this, [&] {
    if (!aggregate)
      FAggregate.reset();
    else {
      if (FAggregate && FAggregate->NodeClass() != aggregate->NodeClass())
        FAggregate.reset();
      if (FAggregate)
        FAggregate->Assign(aggregate);
      else
        FAggregate = CloneNode(aggregate, SQLContext());
    }
    if (FAggregate) {
      SetGrouping(false);
      SetConditionsType(ctHaving);
    } else
      SetConditionsType(ctWhere);
    CalcColumnAndDatasource();
    NotifySQLUpdated();
  });
}

void TvxSelectItem::GetAggregateNameList(TSQLQualifiedNamesList* star, TSQLQualifiedNamesList* oneParam,
                                         TSQLQualifiedNamesList* prefixed) const
{
  for (TSQLQualifiedNamesList* list : {star, oneParam, prefixed})
    if (list)
      list->Clear();
  TvxBaseSyntaxProvider* provider = Provider();
  if (!FExpression || !provider)
    return;
  if (dynamic_cast<TSQLExpressionItem*>(FExpression.get())) {
    if (IsLogicalExpression() && !IsUniversalExpressions())
      return;
    if (oneParam)
      provider->Get1ParamAggregateNames(*oneParam);
    if (prefixed) {
      provider->GetPrefixed1ParamAggregateNames(*prefixed);
      if (TvxMetadataContainer* container = SQLContext()->MetadataContainer())
        if (const auto* custom = container->CustomAggregateFunctions())
          for (int i = 0; i < custom->Count(); ++i)
            prefixed->Add(custom->Items(i)->Clone(SQLContext()));
    }
  } else if (IsAllColumnsItem() && star)
    provider->GetStarAggregateNames(*star);
}

QString TvxSelectItem::GetAggregateString() const
{
  if (!FAggregate || !FAggregate->Name())
    return QString();
  QString text = AggregateDisplayName(SQLContext(), FAggregate->Name());
  if (FAggregate->ParamPrefix() == TSQLAggregateParamPrefix::ppDistinct)
    text += QStringLiteral(" Distinct");
  else if (FAggregate->ParamPrefix() == TSQLAggregateParamPrefix::ppUnique)
    text += QStringLiteral(" Unique");
  return text;
}

QStringList TvxSelectItem::GetAggregateStringList() const
{
  TvxBaseSQLContext* context = SQLContext();
  TSQLQualifiedNamesList star(context), oneParam(context), prefixed(context);
  GetAggregateNameList(&star, &oneParam, &prefixed);
  struct Entry {
    QString Text;
    bool Prefixed;
  };
  std::vector<Entry> entries;
  for (auto [list, isPrefixed] : {std::pair{&star, false}, {&oneParam, false}, {&prefixed, true}})
    for (int i = list->Count() - 1; i >= 0; --i)
      entries.push_back({AggregateDisplayName(context, list->GetItems(i)), isPrefixed});
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.Text.compare(b.Text, Qt::CaseInsensitive) < 0;
  });
  QStringList strings{QString()};
  for (const Entry& entry : entries) {
    strings << entry.Text;
    if (entry.Prefixed)
      strings << entry.Text + QStringLiteral(" Distinct");
  }
  return strings;
}

void TvxSelectItem::SetAggregateString(const QString& text)
{
  QString upper = text.trimmed().toUpper();
  if (upper.isEmpty()) {
    SetAggregate(nullptr);
    return;
  }
  TSQLAggregateParamPrefix prefix = TSQLAggregateParamPrefix::ppAll;
  static const std::pair<QLatin1String, TSQLAggregateParamPrefix> suffixes[] = {
      {QLatin1String(" DISTINCT"), TSQLAggregateParamPrefix::ppDistinct},
      {QLatin1String(" ALL"), TSQLAggregateParamPrefix::ppAll},
      {QLatin1String(" UNIQUE"), TSQLAggregateParamPrefix::ppUnique}};
  for (const auto& [suffix, value] : suffixes)
    if (upper.size() > suffix.size() && upper.endsWith(suffix)) {
      prefix = value;
      upper.chop(suffix.size());
      upper = upper.trimmed();
      break;
    }
  // No dialect here reads a UNIQUE argument prefix: the SQL written would not load again.
  if (prefix == TSQLAggregateParamPrefix::ppUnique)
    return;
  TvxBaseSQLContext* context = SQLContext();
  WithBatch(this, [&] {
    TSQLQualifiedNamesList star(context), oneParam(context), prefixed(context);
    GetAggregateNameList(&star, &oneParam, &prefixed);
    auto match = [&](const TSQLQualifiedNamesList& list, TSQLAggregateParamPrefix withPrefix) {
      for (int i = 0; i < list.Count(); ++i)
        if (AggregateDisplayName(context, list.GetItems(i)).toUpper() == upper) {
          auto aggregate = NewNode<TSQLExpressionAggregate>(context, list.GetItems(i)->Clone(context));
          aggregate->SetParamPrefix(withPrefix);
          SetAggregate(aggregate.get());
          return true;
        }
      return false;
    };
    if (match(prefixed, prefix))
      return;
    if (prefix != TSQLAggregateParamPrefix::ppAll)
      return;
    if (!match(oneParam, prefix))
      match(star, prefix);
  });
}

void TvxSelectItem::SetAggregateStringUI(const QString& text)
{
  LogUI("SetAggregateStringUI", "AAggregateString", text);
  WithBatch(FSelectList, [&] {
    SetAggregateString(text);
    if (IsAggregatedExpression() && !FSelectList->IsDaderWithGrouping()) {
      for (int i = 0; i < FSelectList->GetCount(); ++i) {
        TvxSelectItem* item = FSelectList->GetItems(i);
        item->SetGrouping(item->FSelect && !item->IsAggregatedExpression());
      }
    } else if (!IsAggregatedExpression() && FSelectList->IsDaderWithGrouping() && FSelect)
      SetGrouping(true);
    CreateAliasForUnnamedColumn();
  });
}

void TvxSelectItem::SetAggregateName(const TSQLQualifiedName* name)
{
  TvxBaseSQLContext* context = SQLContext();
  if (FAggregate &&
      (name == FAggregate->Name() || context->IsQualifiedNamesEqual(FAggregate->Name(), name))) {
    SetAggregate(nullptr);
    return;
  }
  TSQLQualifiedNamesList star(context), oneParam(context), prefixed(context);
  GetAggregateNameList(&star, &oneParam, &prefixed);
  for (auto [list, prefixKept] : {std::pair{&prefixed, true}, {&oneParam, false}, {&star, false}})
    for (int i = 0; i < list->Count(); ++i)
      if (context->IsQualifiedNamesEqual(list->GetItems(i), name)) {
        const bool keepsPrefix = prefixKept; // a structured binding cannot be captured everywhere yet
        WithBatch(this, [&] {
          if (FAggregate) {
            FAggregate->SetName(name->Clone(context));
            if (!keepsPrefix)
              FAggregate->SetParamPrefix(TSQLAggregateParamPrefix::ppAll);
            NotifySQLUpdated();
          } else {
            auto aggregate = NewNode<TSQLExpressionAggregate>(context, name->Clone(context));
            SetAggregate(aggregate.get());
          }
        });
        return;
      }
}

// ---- Grouping and placement ------------------------------------------------------------

void TvxSelectItem::SetGrouping(bool value)
{
  if (value == FGrouping)
    return;
  WithBatch(this, [&] {
    FGrouping = value;
    NotifySQLUpdated();
  });
}

void TvxSelectItem::SetConditionsType(TvxConditionsType type)
{
  if (type == FConditionsType)
    return;
  WithBatch(this, [&] {
    FConditionsType = type;
    FSelectList->RemoveFromConditionOrders(this);
    NotifySQLUpdated();
  });
}

void TvxSelectItem::LoadGrouping()
{
  FGroupingAsLoaded = true;
  SetGrouping(true);
}

void TvxSelectItem::SetGroupingUI(bool value)
{
  FGroupingAsLoaded = false;
  if (value == FGrouping)
    return;
  WithBatch(this, [&] {
    const bool listGroups = FSelectList->IsDaderWithGrouping();
    FGrouping = value;
    if (value) {
      SetAggregate(nullptr);
      SetConditionsType(ctWhere);
    }
    if (listGroups) {
      if (!value) {
        if (IsAggregatedExpression())
          SetConditionsType(ctHaving);
        else {
          // Neither grouped nor aggregated, a column cannot be output or sorted.
          SetConditionsType(ctWhere);
          SetSelect(false);
          SetSortType(stNone);
        }
      }
    } else if (value) {
      const TvxSelectListOptions* options = Component() ? Component()->SelectListOptions() : nullptr;
      const bool msStyle = options && options->UseMSStyleGrouping();
      for (int i = 0; i < FSelectList->GetCount(); ++i) {
        TvxSelectItem* item = FSelectList->GetItems(i);
        if ((item->FSelect || item->FSortType != stNone) && !item->IsAggregatedExpression()) {
          item->SetGrouping(true);
          item->SetConditionsType(msStyle ? ctHaving : ctWhere);
        }
      }
    } else
      SetConditionsType(IsAggregatedExpression() ? ctHaving : ctWhere);
    NotifySQLUpdated();
  });
}

void TvxSelectItem::SetConditionsTypeUI(TvxConditionsType type)
{
  static const char* const names[] = {"ctNone", "ctWhere", "ctHaving"};
  LogUI("SetConditionsTypeUI", "AConditionsType", QString::fromLatin1(names[type]));
  if (type == FConditionsType)
    return;
  WithBatch(this, [&] {
    FConditionsType = type;
    if (type == ctWhere)
      SetAggregate(nullptr);
    else if (!IsAggregatedExpression())
      SetGrouping(true);
    NotifySQLUpdated();
  });
}

QString TvxSelectItem::GetGroupingTypeString() const
{
  if (!FExpression)
    return QString();
  if (!FAggregate) {
    if (!FGrouping && FConditionsType == ctWhere)
      return QStringLiteral("Where");
    if (FGrouping && FConditionsType == ctHaving)
      return QStringLiteral("Group By");
    if (!FGrouping && FConditionsType == ctHaving)
      return QStringLiteral("Having");
  } else if (!FGrouping && FConditionsType == ctHaving)
    return GetAggregateString();
  return QString();
}

QStringList TvxSelectItem::GetGroupingTypeStringList() const
{
  QStringList strings = GetAggregateStringList();
  if (!strings.isEmpty() && strings.first().isEmpty())
    strings.removeFirst();
  const bool conditions = IsSupportConditions();
  int at = 0;
  if (conditions)
    strings.insert(at++, QStringLiteral("Where"));
  strings.insert(at++, QStringLiteral("Group By"));
  if (conditions)
    strings.insert(at, QStringLiteral("Having"));
  return strings;
}

void TvxSelectItem::SetGroupingTypeString(const QString& text)
{
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty())
    return;
  WithBatch(this, [&] {
    if (trimmed.compare(QLatin1String("WHERE"), Qt::CaseInsensitive) == 0) {
      SetConditionsTypeUI(ctWhere);
      SetAggregate(nullptr);
      SetGroupingUI(false);
    } else if (trimmed.compare(QLatin1String("GROUP BY"), Qt::CaseInsensitive) == 0) {
      SetGroupingUI(true);
      SetAggregate(nullptr);
      SetConditionsTypeUI(ctHaving);
    } else if (trimmed.compare(QLatin1String("HAVING"), Qt::CaseInsensitive) == 0) {
      SetAggregate(nullptr);
      SetGroupingUI(false);
      SetConditionsType(ctHaving);
    } else {
      SetGrouping(false);
      SetConditionsType(ctHaving);
      SetAggregateString(trimmed);
    }
  });
}

// ---- Sorting ---------------------------------------------------------------------------

void TvxSelectItem::RemoveFromOrderByList()
{
  std::vector<TvxSelectItem*>& list = FSelectList->OrderByItems();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void TvxSelectItem::SetSortType(TVorlexItemSortType type)
{
  if (type == FSortType)
    return;
  // A new sort key where the server takes no ORDER BY would give a query it refuses.
  if (FSortType == stNone && IsSortableExpression() && !FSelectList->IsOrderByAccepted())
    throw Exception(LocalizedMessage(vxRDOrderByNotAccepted));
  WithBatch(this, [&] {
    FSortType = type;
    std::vector<TvxSelectItem*>& list = FSelectList->OrderByItems();
    if (type != stNone) {
      if (std::find(list.begin(), list.end(), this) == list.end())
        list.push_back(this);
      FOrderByItem = NewNode<TSQLOrderByItem>(SQLContext());
    } else {
      RemoveFromOrderByList();
      FOrderByItem.reset();
      FOrderByKey = okExpression;
    }
    NotifySQLUpdated();
  });
}

void TvxSelectItem::SetSortNullOrdering(TSQLOrderByNullOrdering value)
{
  if (value == FSortNullOrdering)
    return;
  WithBatch(this, [&] {
    FSortNullOrdering = value;
    NotifySQLUpdated();
  });
}

int TvxSelectItem::GetSortOrder() const
{
  const std::vector<TvxSelectItem*>& list = FSelectList->OrderByItems();
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : int(it - list.begin());
}

QString TvxSelectItem::GetSortOrderString() const
{
  return FSortType == stNone ? QString() : QString::number(GetSortOrder() + 1);
}

void TvxSelectItem::SetSortOrder(int index)
{
  WithBatch(this, [&] {
    if (FSortType == stNone)
      SetSortType(stAsc);
    std::vector<TvxSelectItem*>& list = FSelectList->OrderByItems();
    const int current = GetSortOrder();
    if (index == current || index < 0 || index >= int(list.size()))
      return;
    list.erase(list.begin() + current);
    list.insert(list.begin() + index, this);
    NotifySQLUpdated();
  });
}

QString TvxSelectItem::SortTypeToString(TVorlexItemSortType type)
{
  switch (type) {
  case stAsc:
    return LocalizedMessage(vxRDSortTypeAscending);
  case stDesc:
    return LocalizedMessage(vxRDSortTypeDescending);
  case stNone:
    break;
  }
  return QString();
}

QString TvxSelectItem::GetSortTypeString() const
{
  QString text = SortTypeToString(FSortType);
  if (!text.isEmpty() && FSortNullOrdering == TSQLOrderByNullOrdering::obnNullsFirst)
    text += QStringLiteral(" Nulls First");
  else if (!text.isEmpty() && FSortNullOrdering == TSQLOrderByNullOrdering::obnNullsLast)
    text += QStringLiteral(" Nulls Last");
  return text;
}

void TvxSelectItem::SetSortTypeString(const QString& text)
{
  if (FillingGrid())
    return;
  QString upper = text.trimmed();
  WithBatch(this, [&] {
    if (upper.isEmpty()) {
      SetSortType(stNone);
      SetSortNullOrdering(TSQLOrderByNullOrdering::obnDefault);
      return;
    }
    upper = upper.toUpper();
    for (TVorlexItemSortType type : {stAsc, stDesc}) {
      const QString name = SortTypeToString(type).toUpper();
      if (name.startsWith(upper) || upper.startsWith(name)) {
        SetSortType(type);
        if (!IsAggregatedExpression() && !FGrouping && FSelectList->IsDaderWithGrouping())
          SetGrouping(true);
        break;
      }
    }
    if (Provider() && Provider()->IsSupportNullOrdering())
      SetSortNullOrdering(upper.contains(QLatin1String("FIRST"))  ? TSQLOrderByNullOrdering::obnNullsFirst
                          : upper.contains(QLatin1String("LAST")) ? TSQLOrderByNullOrdering::obnNullsLast
                                                                  : TSQLOrderByNullOrdering::obnDefault);
  });
}

void TvxSelectItem::SetSortOrderString(const QString& text)
{
  if (FillingGrid())
    return;
  WithBatch(this, [&] {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
      SetSortType(stNone);
      return;
    }
    if (FSortType == stNone)
      SetSortType(stAsc);
    bool ok = false;
    const int number = trimmed.toInt(&ok);
    if (!ok || trimmed == GetSortOrderString())
      return;
    const int count = int(FSelectList->OrderByItems().size());
    const int target = std::max(std::min(number, count) - 1, 0);
    if (target != GetSortOrder())
      SetSortOrder(target);
  });
}

// ---- Result trees ----------------------------------------------------------------------

std::unique_ptr<TSQLSelectItem> TvxSelectItem::GetSelectItem() const
{
  if (!FExpression)
    return nullptr;
  TvxBaseSQLContext* context = SQLContext();
  std::unique_ptr<TSQLSelectItem> result;
  if (UExpr expression = GetExpression())
    result =
        NewNode<TSQLSelectItemExpression>(context, std::move(expression), CloneNode(FAlias.get(), context));
  else if (IsAllColumnsItem())
    result.reset(static_cast<TSQLSelectItem*>(FExpression->Clone(context).release()));
  if (result)
    result->SetModelObject(const_cast<TvxSelectItem*>(this));
  return result;
}

std::unique_ptr<TastNode> TvxSelectItem::CreateResultAST()
{
  return GetSelectItem();
}

std::unique_ptr<TSQLExpressionItem> TvxSelectItem::GetGroupByItem() const
{
  TvxBaseSQLContext* context = SQLContext();
  if (Provider() && Provider()->IsSupportGroupByAlias() && FSelect && FAlias &&
      dynamic_cast<TastTokenIdentifier*>(FAlias->AliasToken())) {
    auto column = NewNode<TSQLObjectColumn>(context);
    column->AddName(CloneNode(FAlias->AliasToken(), context));
    return NewNode<TSQLExpressionColumn>(context, std::move(column));
  }
  return WithoutOuterJoinMark(GetExpression());
}

std::unique_ptr<TSQLOrderByItem> TvxSelectItem::GetOrderByItem() const
{
  TvxBaseSQLContext* context = SQLContext();
  std::unique_ptr<TSQLOrderByItem> result =
      FOrderByItem ? CloneNode(FOrderByItem.get(), context) : NewNode<TSQLOrderByItem>(context);
  auto columnNamed = [&](std::unique_ptr<TastToken> name) {
    // A part read after a qualifier's dot may be a word that alone reads otherwise
    // (a literal, a keyword): standing alone, it is asked again whether it needs quotes.
    if (auto* identifier = dynamic_cast<TastTokenIdentifier*>(name.get()))
      identifier->RecalcValidIdentifier();
    auto column = NewNode<TSQLObjectColumn>(context);
    column->AddName(std::move(name));
    return NewNode<TSQLExpressionColumn>(context, std::move(column));
  };
  const TvxSubDader* query = FSelectList->UnionSubDader()->GetRootDader();
  const bool unions = query && query->IsDaderWithUnions();
  const bool aliasIdentifier = FAlias && dynamic_cast<TastTokenIdentifier*>(FAlias->AliasToken());
  // The alias names this row only where no other output column has that name: written
  // for a column two rows show under one alias, the key would be refused or read as
  // another row's, and the keys of both rows would be written alike.
  const bool aliasNamesRow =
      aliasIdentifier && FSelectList->IsUniqueColumnName(FoldedName(FAlias->AliasToken()), this);
  // A literal written as a key is read as a place (a whole number), an error or no order
  // at all: such a row, like one the user sorted by its place, is written by its alias
  // or current place, which follow the row when others are hidden or moved.
  const TastNode* value = FExpression.get();
  while (auto* brackets = dynamic_cast<const TSQLExpressionBrackets*>(value))
    value = brackets->Operand();
  const bool literal = dynamic_cast<const TSQLExpressionConstant*>(value) != nullptr;
  auto place = [&]() -> std::unique_ptr<TastNode> {
    const int position = FSelectList->OutputPosition(this);
    if (position <= 0)
      return nullptr;
    auto number = NewNode<TSQLExpressionConstant>(context);
    number->AddNumber(QString::number(position));
    return number;
  };
  std::unique_ptr<TastNode> expression;
  if (FOrderByKey == okAsWritten)
    expression = GetExpression();
  else if (FSelect && FOrderByKey == okPosition)
    expression = place();
  if (!expression && FSelect && unions) {
    // A union is sorted by its result column names, where the name is the column's alone.
    const QStringList names = GetOccupiedColumnNames();
    if (names.size() == 1 && FSelectList->IsUniqueColumnName(names.front(), this)) {
      if (aliasIdentifier)
        expression = columnNamed(CloneNode(FAlias->AliasToken(), context));
      else if (FExpressionColumnName && FExpressionColumnName->GetCount() > 0)
        expression = columnNamed(CloneNode(FExpressionColumnName->GetItems(0), context));
    }
  }
  const bool byAlias = Provider() && Provider()->IsSupportOrderByAlias();
  if (!expression && !unions && byAlias && FSelect &&
      (aliasNamesRow || (aliasIdentifier && FOrderByKey == okAlias)) &&
      (FOrderByKey != okValue || literal || ValueReadsAsAlias()))
    expression = columnNamed(CloneNode(FAlias->AliasToken(), context));
  // A value that would be read as an alias, like a literal, is written by its place.
  if (!expression && FSelect && (literal || unions || (byAlias && ValueReadsAsAlias())))
    expression = place();
  if (!expression) {
    // A literal orders nothing: it is left out rather than written with another meaning.
    if (literal)
      return nullptr;
    expression = WithoutOuterJoinMark(GetExpression());
  }
  result->SetExpression(std::move(expression));
  if (FSortType == stDesc)
    result->SetSortOrder(TSQLOrderByOrders::obDesc);
  result->SetNullOrdering(FSortNullOrdering);
  return result;
}

bool TvxSelectItem::ValueReadsAsAlias() const
{
  // A lone name that is also an alias of the list would be read back as that alias. A
  // name bound to a datasource is written with the datasource's name or alias before it.
  auto* value = dynamic_cast<TSQLExpressionItem*>(FExpression.get());
  auto* column = dynamic_cast<TSQLExpressionColumn*>(ExpressionRemoveBrackets(value));
  if (!column || !column->Column() || column->Column()->GetCount() != 1)
    return false;
  std::unique_ptr<TSQLExpressionItem> written = value->Clone(SQLContext());
  written->RestoreColumnPrefixRecursive(true);
  auto* writtenColumn = dynamic_cast<TSQLExpressionColumn*>(ExpressionRemoveBrackets(written.get()));
  return writtenColumn && writtenColumn->Column() && writtenColumn->Column()->GetCount() == 1 &&
         FSelectList->IsAliasAssigned(FoldedName(column->Column()->GetItems(0)));
}

void TvxSelectItem::LoadOrderByItemFromAST(std::unique_ptr<TSQLOrderByItem> item, TOrderByKey key)
{
  FSortType = item->SortOrder() == TSQLOrderByOrders::obDesc ? stDesc : stAsc;
  FSortNullOrdering = item->NullOrdering();
  item->SetExpression(nullptr);
  FOrderByItem = std::move(item);
  FOrderByKey = key;
}

// ---- Row commands ----------------------------------------------------------------------

bool TvxSelectItem::CanAcceptMoveUpEvent() const
{
  const int at = Index();
  return at > 0 && at < FSelectList->GetCount() - 1;
}

bool TvxSelectItem::CanAcceptMoveDownEvent() const
{
  return Index() < FSelectList->GetCount() - 1;
}

bool TvxSelectItem::CanAcceptRemoveEvent() const
{
  return CanAcceptMoveDownEvent();
}

void TvxSelectItem::MoveUpEvent()
{
  const int at = Index();
  if (at <= 0)
    return;
  IvxSelectListControl* grid = FSelectList->GetISelectListControl();
  const bool follows = grid && grid->GetCurrentRow() == at;
  FSelectList->Move(at, at - 1);
  if (follows)
    grid->SetCurrentRow(at - 1);
}

void TvxSelectItem::MoveDownEvent()
{
  const int at = Index();
  if (at >= FSelectList->GetCount() - 1)
    return;
  IvxSelectListControl* grid = FSelectList->GetISelectListControl();
  const bool follows = grid && grid->GetCurrentRow() == at;
  FSelectList->Move(at, at + 1);
  if (follows)
    grid->SetCurrentRow(at + 1);
}

void TvxSelectItem::InsertEmptyEvent()
{
  FSelectList->InsertEmptyRow(Index());
}

TvxPopupMenu* TvxSelectItem::GetPopupMenu(IvxDesignerControl* forControl)
{
  if (!Component())
    return nullptr;
  DaderEngine& engine = *Component();
  engine.PopupMenuStart();
  engine.PopupMenuAddItem(
      nullptr, LocalizedMessage(vxRDMoveUp), [this](TvxMenuItem&) { MoveUpEvent(); }, false, false,
      CanAcceptMoveUpEvent());
  engine.PopupMenuAddItem(
      nullptr, LocalizedMessage(vxRDMoveDown), [this](TvxMenuItem&) { MoveDownEvent(); }, false, false,
      CanAcceptMoveDownEvent());
  engine.PopupMenuAddItem(nullptr, QStringLiteral("-"), {}, false, false, true);
  engine.PopupMenuAddItem(
      nullptr, LocalizedMessage(vxRDRemoveItem), [this](TvxMenuItem&) { RemoveEvent(); }, false, false,
      CanAcceptRemoveEvent());
  engine.PopupMenuAddItem(
      nullptr, LocalizedMessage(vxRDInsertEmtyItem), [this](TvxMenuItem&) { InsertEmptyEvent(); }, false,
      false, CanAcceptInsertEvent());
  engine.PopupMenuCompleted(this, forControl);
  return &engine.PopupMenu();
}

// ---- Datasources and deliveries --------------------------------------------------------

bool TvxSelectItem::NotifyDatasourceDestroyingInternal(TvxDatasource* datasource)
{
  TSQLFromSource* source = datasource->DatasourceAST();
  if (!source)
    return false;
  if (ExpressionSource() == source)
    return true;
  auto references = [&](const TastNodeBase* node) {
    TastNodeList sources;
    node->GetReferencedDatasourcesRecursive(sources);
    return std::find(sources.begin(), sources.end(), source) != sources.end();
  };
  if (FExpression && references(FExpression.get()))
    return true;
  WithBatch(this, [&] {
    for (int i = GetConditionsCount() - 1; i >= 0; --i)
      if (FConditions[size_t(i)] && references(FConditions[size_t(i)].get()))
        SetASTCondition(i, nullptr);
    NotifySQLUpdated();
  });
  return false;
}

void TvxSelectItem::NotifyDatasourceReplacedInternal(TvxDatasource* oldDatasource,
                                                     TvxDatasource* newDatasource)
{
  if (!FExpression || !oldDatasource->DatasourceAST() || !newDatasource->DatasourceAST())
    return;
  FExpression->ReplaceReferencesToDatasourceRecursive(oldDatasource->DatasourceAST(),
                                                      newDatasource->DatasourceAST());
  for (UExpr& condition : FConditions)
    if (condition)
      condition->ReplaceReferencesToDatasourceRecursive(oldDatasource->DatasourceAST(),
                                                        newDatasource->DatasourceAST());
}

void TvxSelectItem::DoSQLUpdated()
{
  TVorlexControlOwner::DoSQLUpdated();
  // Properties that no longer apply to the expression go.
  if (!IsCanSelect())
    SetSelect(false);
  if (!IsSupportsAlias())
    SetAliasString(QString());
  if (!IsCanSort() && FSortType != stNone) {
    RemoveFromOrderByList();
    FSortType = stNone;
    FOrderByItem.reset();
    FOrderByKey = okExpression;
  }
  if (!IsCanGrouping() && !FGroupingAsLoaded)
    FGrouping = false;
  // A condition can only be said to hold or not where the dialect keeps conditions
  // and values apart; any other criterion on it would not read back.
  if (IsConditionRow())
    for (int i = GetConditionsCount() - 1; i >= 0; --i)
      if (FConditions[size_t(i)] && !IsTruthCriterion(FConditions[size_t(i)].get()))
        SetASTCondition(i, nullptr);
  if (!IsSupportConditions() && !FConditions.empty()) {
    FConditions.clear();
    FSelectList->RemoveFromConditionOrders(this);
  }
}

} // namespace vx
