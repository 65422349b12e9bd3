/*
 * One row of a query's select list: it holds an expression or a star, plus optional alias,
 * aggregate, criteria, sort and grouping, and keeps them consistent as the user or a loader
 * changes them. Text goes through ParseNewExpression, syntax trees through LoadFromAST; both end
 * by recomputing the cached column name, loading sub-queries and sending NotifySQLUpdated.
 * DoSQLUpdated then drops properties the current expression cannot carry. The methods ending in UI
 * wrap the plain setters and add automatic selection, grouping, aliases and messages. Showing or
 * hiding a row also changes its counterparts in the other members of a union.
 */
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

// FExpression holds either an expression item or one of these two star nodes, so many checks below
// pair a cast to TSQLExpressionItem with this test. Null gives false.
bool IsAllColumns(const TastNode* node)
{
  return dynamic_cast<const TSQLSelectItemAllColumns*>(node) ||
         dynamic_cast<const TSQLSelectItemAllTableColumns*>(node);
}

} // namespace

TvxSelectItem::TvxSelectItem(TvxSelectList* selectList, DaderEngine* component)
    : TVorlexControlOwner(selectList, selectList, component), FSelectList(selectList)
{
}

TvxSelectItem::~TvxSelectItem()
{
  // Run from this class's destructor because, once the base destructor is running, virtual calls
  // no longer reach overrides in this class.
  BeforeDestruction();
}

void TvxSelectItem::DoDestroying()
{
  // The list hears of the row's end before the base class does its own part of the teardown.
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
  // Without a syntax provider the answer is false, so conditions and values are then treated as
  // kept apart.
  return Provider() && Provider()->IsUniversalExpressions();
}

bool TvxSelectItem::IsLogicalExpression() const
{
  // A star node or an empty row fails the cast and counts as not logical.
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
  // Identifiers are folded by the rules of their context so that names can be compared; other
  // tokens keep their plain text.
  if (auto* identifier = dynamic_cast<const TastTokenIdentifier*>(token))
    return token->Context()->FoldIdentifier(*identifier);
  return token->Token();
}

QString TvxSelectItem::FoldedText(TvxBaseSQLContext* context, const QString& text)
{
  // The text is wrapped in a temporary identifier token so that it is folded by the same rule as
  // FoldedName uses.
  TastTokenIdentifier identifier(context, text, true);
  return context->FoldIdentifier(identifier);
}

void TvxSelectItem::LogUI(const char* method, const char* argument, const QString& value) const
{
  // Tested first so that the index lookup and the formatting cost nothing while logging is off.
  if (!Component() || !GetLog().IsActive())
    return;
  GetLog().Debug(QStringLiteral("TvxSelectItem(%d, %p).%s: %s = \"%s\""),
                 {Index(), static_cast<const void*>(this), QString::fromLatin1(method),
                  QString::fromLatin1(argument), value});
}

// ---- Expression ------------------------------------------------------------------------

QString TvxSelectItem::GetExpressionString() const
{
  // Only the bare expression: neither the aggregate nor the alias is part of this text, and an
  // empty row gives an empty string.
  return FExpression ? FExpression->SimpleSQL(SQLContext()->SQLVavezarExpression()) : QString();
}

// Tries a field name, then a select item, then a logical expression. It returns true with a null
// expression for empty text, which the caller takes as a request to clear the row, and false only
// when nothing parsed.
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
      // A datasource without a field list or without a syntax tree node is passed over, since the
      // new column has to be bound to that node.
      if (fields && (*it)->DatasourceAST() && fields->FindFieldByName(text) >= 0) {
        auto column = NewNode<TSQLObjectColumn>(context);
        column->AddName(text);
        column->SetDatasource((*it)->DatasourceAST());
        expression = NewNode<TSQLExpressionColumn>(context, std::move(column));
        return true;
      }
    }
  }
  // This parse comes before the logical one because only a select item can bring an alias or a
  // star with it.
  if (std::unique_ptr<TSQLSelectItem> item = context->ParseSelectItem(text)) {
    if (auto* withExpression = dynamic_cast<TSQLSelectItemExpression*>(item.get())) {
      // Copies are taken because the parsed item owns both parts and is destroyed when this block
      // ends.
      expression = CloneNode(withExpression->Expression(), context);
      alias = CloneNode(withExpression->Alias(), context);
    } else
      expression = std::move(item);
    return true;
  }
  // The last attempt, for text that is not accepted as a select item; null here makes the caller
  // store the text as a string literal.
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

// Accepts a select item, a star or a bare expression. Any other node, null included, leaves the
// expression as it was but still refreshes the cached column and notifies. Only the first kind
// touches the alias.
void TvxSelectItem::LoadFromAST(TastNode* node, bool /*unused*/)
{
  WithBatch(this, [&] {
    TvxBaseSQLContext* context = SQLContext();
    if (auto* item = dynamic_cast<TSQLSelectItemExpression*>(node)) {
      // The node gives its expression and alias up.
      FExpression = CloneNode(item->Expression(), context);
      FAlias = CloneNode(item->Alias(), context);
      // The passed item is left empty after loading, so a caller must not read its expression or
      // alias afterwards.
      item->SetExpression(nullptr);
      item->SetAlias(nullptr);
    } else if (IsAllColumns(node)) {
      FExpression = CloneNode(node, context);
    } else if (auto* expression = dynamic_cast<TSQLExpressionItem*>(node)) {
      UExpr copy = expression->Clone(context);
      // Prefixes are restored and the tree simplified on the copy, which leaves the caller's node
      // unchanged.
      copy->RestoreColumnPrefixRecursive(true);
      FixupExpression(copy.get());
      FExpression = std::move(copy);
    }
    CalcColumnAndDatasource();
    LoadSubQueries(FExpression.get(), TvxSubDaderProxyFactory::Instance());
    NotifySQLUpdated();
  });
}

// Takes ownership of the tree, with no clone and no FixupExpression, and leaves alias and
// aggregate alone.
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
  // LoadFromAST empties the select item, so the caller keeps only its shell.
  WithBatch(this, [&] {
    LoadFromAST(selectItem);
    NotifySQLUpdated();
  });
}

void TvxSelectItem::SetExpressionString(const QString& text)
{
  if (!Provider())
    throw Exception(LocalizedMessage(vxRDNoSyntaxProvider));
  // Writes that arrive while the grid is being filled are ignored rather than taken as edits.
  if (FillingGrid())
    return;
  const QString trimmed = text.trimmed();
  // The current text carries no alias, so typing "a AS b" over a row that holds a is still a
  // change and gets as far as setting the alias.
  if (trimmed == GetExpressionString())
    return;
  if (!Component())
    throw Exception(LocalizedMessage(vxRDNoSyntaxProvider));
  // Grouping kept only because it was loaded loses that protection once the expression is edited,
  // and DoSQLUpdated may then drop it.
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
      // Set after FExpression is replaced, because SetAliasString asks IsSupportsAlias, which
      // judges the current expression. Text without an alias leaves an existing alias in place.
      if (alias && alias->AliasToken())
        SetAliasString(alias->AliasToken()->Token());
      FixupExpression(FExpression.get());
    } else {
      // Text that is no expression is taken as a literal.
      auto literal = NewNode<TSQLExpressionConstant>(SQLContext());
      literal->AddString(SQLQuoteString(trimmed));
      FExpression = std::move(literal);
    }
    // An aggregate survives the edit only if one of the three lists names it. If it is listed, but
    // not among those that take a prefix, it stays and its prefix goes back to ppAll. The lists
    // are fetched here, after the new expression is in place.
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
    // Remembered before the edit: only a row that was empty is shown automatically, so editing a
    // row the user has hidden keeps it hidden.
    const bool hadExpression = HasExpression();
    SetExpressionString(text);
    if (!hadExpression && IsCanSelect())
      SetSelect(true);
    // In a grouped query a shown column that is not aggregated has to be a grouping column, or the
    // statement would be invalid on most servers.
    if (FSelect && FSelectList->IsDaderWithGrouping() && !IsAggregatedExpression())
      SetGrouping(true);
    if (!FSelect && IsLogicalExpression()) {
      // A condition typed as an expression: it joins every criteria column in use.
      std::vector<bool> marked;
      // Collects which criteria columns are used by rows of the same conditions type. With
      // criteria in columns 0 and 2, marked becomes true, false, true, and this row gets "=TRUE"
      // in columns 0 and 2 but not in 1.
      for (int i = 0; i < FSelectList->GetCount(); ++i) {
        TvxSelectItem* item = FSelectList->GetItems(i);
        if (item->FConditionsType != FConditionsType)
          continue;
        for (int c = 0; c < item->GetConditionsCount(); ++c)
          if (item->GetASTCondition(c)) {
            // Rows may have different numbers of criteria, so the vector grows to the highest
            // column in use and the gaps stay false.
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
  // Only a shown row without an alias is handled; an alias the user has chosen is never replaced
  // here.
  if (!FSelect || !HasExpression() || FAlias || !IsColumnNamesConflict())
    return;
  if (IsSupportsAlias()) {
    CreateUniqueAlias();
    return;
  }
  // Reached by a row that cannot carry an alias itself, such as a plain star, so the clash has to
  // be settled on other rows.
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

// Needs a shown column, the option switched on and an expression that accepts an alias. Without an
// engine there are no options and nothing happens.
void TvxSelectItem::CreateAliasForUnnamedColumn()
{
  const TvxSelectListOptions* options = Component() ? Component()->SelectListOptions() : nullptr;
  if (FSelect && HasExpression() && options && options->CreateColumnAliasesForUnnamedColumns() &&
      IsSupportsAlias() && IsUnnamedColumn())
    CreateUniqueAlias();
}

// Points the row at one field of the datasource, or at all its columns when fieldName is null.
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
        // A negative index means that the metadata has no such field; the name then stays as
        // given, with no metadata field and no alias from an alternative name.
        const int at = Provider()->FindFieldInFieldsList(column.get(), fields);
        if (at >= 0) {
          TvxMetadataField* field = fields->Items(at);
          column->Assign(field->Name());
          column->SetDatasource(source);
          column->SetMetadataField(field);
          const TvxSelectListOptions* options = Component() ? Component()->SelectListOptions() : nullptr;
          // The alternative name passes through CreateUniqueAlias first, so that it does not clash
          // with a name already used in the list.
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
      // One grouped row, or one with HAVING criteria, marks the whole query as grouped. The new
      // field must then be grouped too, and its criteria filter rows before grouping.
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

// Gives the caller its own copy with the aggregate applied: price under Sum comes back as
// Sum(price). A star without an aggregate gives null, and a star with one gives the aggregate with
// no argument added.
std::unique_ptr<TSQLExpressionItem> TvxSelectItem::GetExpression() const
{
  if (!FExpression)
    return nullptr;
  TvxBaseSQLContext* context = SQLContext();
  auto* expression = dynamic_cast<TSQLExpressionItem*>(FExpression.get());
  if (!FAggregate)
    return expression ? expression->Clone(context) : nullptr;
  // The stored aggregate holds just the function, so the argument is added to a copy and
  // FAggregate itself stays unchanged.
  std::unique_ptr<TSQLExpressionAggregate> result = CloneNode(FAggregate.get(), context);
  if (expression)
    result->AddArgument(expression->Clone(context));
  return result;
}

// Finds a source only for a single column or a table star; a calculation such as a + b gives null
// even if all its columns share one source.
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
  // Goes from the syntax tree back to the model through the source's model object, which need not
  // be a TvxDatasource; the cast then gives null.
  return source ? dynamic_cast<TvxDatasource*>(source->ModelObject()) : nullptr;
}

TvxMetadataField* TvxSelectItem::GetExpressionField() const
{
  TvxDatasource* datasource = GetExpressionDatasource();
  TvxMetadataFieldsList* fields = datasource ? datasource->GetFields() : nullptr;
  // The source of a table star can be known although no single field is, hence the second test.
  if (!fields || !FExpressionColumnName)
    return nullptr;
  const int at = fields->FindFieldByName(FExpressionColumnName);
  return at >= 0 ? fields->Items(at) : nullptr;
}

void TvxSelectItem::CalcColumnAndDatasource()
{
  // This is a raw pointer into FExpression, so this method must run after every replacement of the
  // tree, or the pointer would dangle. Outer brackets are ignored: (t.a) counts as column a, while
  // a + 1 leaves it null.
  FExpressionColumnName = nullptr;
  auto* expression = dynamic_cast<TSQLExpressionItem*>(FExpression.get());
  auto* column = dynamic_cast<TSQLExpressionColumn*>(ExpressionRemoveBrackets(expression));
  if (column && column->Column() && column->Column()->GetCount() > 0)
    FExpressionColumnName = column->Column();
}

// Compares the server text of both sides, with this row's aggregate included, so equal trees need
// not be the same nodes. Star rows never match.
bool TvxSelectItem::IsEqualExpression(TSQLExpressionItem* expression) const
{
  if (!dynamic_cast<TSQLExpressionItem*>(FExpression.get()) || !expression)
    return false;
  // Cannot be null here, because the cast above has shown that the row holds an expression item.
  UExpr own = GetExpression();
  TSQLVavezar* vavezar = SQLContext()->SQLVavezarExpressionForServer();
  return own->SimpleSQL(vavezar) == expression->SimpleSQL(vavezar);
}

bool TvxSelectItem::IsConstantExpression(TSQLExpressionItem* expression)
{
  // A missing expression is not a constant. Otherwise the test is that no column is referenced, so
  // 1 + 2 qualifies and a + 2 does not.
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

// True only for a single number token that fits an int: 5 passes, while 1.5 and 99999999999 fail
// the conversion.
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

// Walks the tree with an explicit stack. Sum(a) + 1 is aggregated; a sub-query that selects Max(x)
// is not, because its nodes are not descended into.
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
  // The protection for loaded grouping and the link to columns hidden in other union members
  // belong to the old content, so both end with it.
  FGroupingAsLoaded = false;
  FHiddenWithUnion = false;
  WithBatch(this, [&] {
    // FSelect is not reset here. An empty row fails IsCanSelect, so DoSQLUpdated hides it through
    // SetSelect, which also brings the other union members into line.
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
  // A condition such as a > 5 can be shown only where the dialect treats conditions as values.
  if (dynamic_cast<TSQLExpressionItem*>(FExpression.get()))
    return IsUniversalExpressions() || !IsLogicalExpression();
  return IsAllColumnsItem();
}

bool TvxSelectItem::IsSortableExpression() const
{
  // Differs from IsCanSelect in the star alone: a plain star has no single value to sort by, but a
  // star under an aggregate, as in Count(*), has one.
  if (dynamic_cast<TSQLExpressionItem*>(FExpression.get()))
    return IsUniversalExpressions() || !IsLogicalExpression();
  return IsAllColumnsItem() && FAggregate;
}

bool TvxSelectItem::IsCanSort() const
{
  // A row that is sorted already stays sortable even when the list accepts no further ORDER BY
  // entries.
  return IsSortableExpression() && (FSortType != stNone || FSelectList->IsOrderByAccepted());
}

bool TvxSelectItem::IsSupportsAlias() const
{
  return IsSortableExpression();
}

bool TvxSelectItem::IsSupportConditions() const
{
  // Logical expressions are accepted in every dialect, unlike in IsCanSelect; DoSQLUpdated limits
  // which criteria they may keep.
  return dynamic_cast<TSQLExpressionItem*>(FExpression.get()) || (IsAllColumnsItem() && FAggregate);
}

bool TvxSelectItem::IsCanGrouping() const
{
  auto* expression = dynamic_cast<TSQLExpressionItem*>(FExpression.get());
  // A condition is no value to group by where the dialect keeps the two apart.
  if (expression && expression->IsLogical() && !IsUniversalExpressions())
    return false;
  // Whole numbers pass although they are constants: 1 can be grouped by, whereas 1.5 or a quoted
  // string cannot.
  return expression && (IsIntegerConstantExpression(expression) || !IsConstantExpression(expression));
}

// Recognises a criterion without a left operand that compares with True or False by "=", in any
// letter case. "=TRUE" passes; "<> TRUE" and "= 1" do not, and neither does null.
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
    // Only showing is checked, so a row whose expression has become unsuitable can still be
    // hidden, as DoSQLUpdated requires.
    if (value && !IsCanSelect())
      throw Exception(LocalizedMessage(vxRDCantSelectExpression));
    ApplySelect(value);
    NotifySQLUpdated();
  });
}

void TvxSelectItem::ApplySelect(bool value)
{
  // Both are measured before the change, because a hidden row has no output position any more.
  // Hiding the second of three columns gives position 2 and width 3, which is how the matching
  // columns in other members are found.
  const int position = FSelectList->OutputPosition(this);
  const int width = FSelectList->OutputWidth();
  if (!value) {
    // Every check comes before the first change, so one that throws leaves this row and its
    // partners as they were.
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
    // The position is asked for again because the row has one only now that it is shown, while
    // width keeps the count from before, which the other members still have.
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
  // Lets ShowInOtherUnionMembers bring the same partners back later instead of inserting new Null
  // columns.
  FHiddenWithUnion = true;
  // A union is sorted by its result columns only.
  if (FSortType != stNone)
    SetSortType(stNone);
  // Uses the variant that changes one row only; SetSelect would start the same spreading again
  // from each partner.
  for (TvxSelectItem* item : UnionPartners(position, width))
    item->SetSelectForUnion(false);
}

std::vector<TvxSelectItem*> TvxSelectItem::UnionPartners(int position, int width) const
{
  // Positions count from 1, and zero or less means not in the output. The result is empty outside
  // a union, and lists of another width or without an item at that place are left out.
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
  // Cleared ahead of the early return, so the mark is gone once the row is shown, whether or not
  // any partner is found.
  FHiddenWithUnion = false;
  const TvxSubDader* query = FSelectList->UnionSubDader()->GetRootDader();
  const int position = FSelectList->OutputPosition(this);
  if (width <= 0 || position <= 0 || !query || !query->IsDaderWithUnions())
    return;
  for (TvxUnionSubDader* member : query->UnionSubQueries()) {
    TvxSelectList* list = member->SelectList();
    // Members are matched by the width from before this row was shown. If it becomes the third
    // column of a list that had two, only members with two columns get a third.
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
  // For loading: unlike SetSelect it changes this row alone, leaving union partners and ORDER BY
  // untouched, and it throws before anything is modified.
  if (!IsCanSelect())
    throw Exception(LocalizedMessage(vxRDCantSelectExpression));
  WithBatch(this, [&] {
    FSelect = true;
    NotifySQLUpdated();
  });
}

void TvxSelectItem::SetSelectForUnion(bool value)
{
  // Returns quietly where SetSelect would throw, because this change comes from another member and
  // not from the user.
  if (value == FSelect || (value && !IsCanSelect()))
    return;
  WithBatch(this, [&] {
    // Taken before FSelect changes, as hiding needs the old place; for showing, the place is asked
    // for again afterwards.
    const int position = FSelectList->OutputPosition(this);
    FSelect = value;
    FHiddenWithUnion = !value;
    FSelectList->FollowOwnOrderBy(this, value ? FSelectList->OutputPosition(this) : position, value);
    // Like the row that began the change, a hidden partner gives up its sort.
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
    // Showing a plain column in a grouped query adds it to the grouping, as SetExpressionStringUI
    // does.
    if (FSelectList->IsDaderWithGrouping() && FSelect && !IsAggregatedExpression())
      SetGrouping(true);
    TvxUnionSubDader* unionSubDader = FSelectList->UnionSubDader();
    TvxMetadataField* field = GetExpressionField();
    // A virtual calculated field shown in a nested query takes its field name as alias, unless it
    // has one already. This comes before the conflict check, which skips rows with an alias.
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
  // Empty text, or an expression that cannot carry an alias, falls to the other branch and removes
  // the alias. DoSQLUpdated relies on this when it passes an empty string.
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
  // Reached only after a real change of text; sub-queries inside the expression then refresh their
  // captions.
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
  // Compared as identifiers by the context and not as raw text, so a different spelling of the
  // same name is no change.
  if (FAlias && FAlias->AliasToken() && identifier &&
      SQLContext()->CompareTokens(FAlias->AliasToken(), identifier.get()) == 0)
    return;
  WithBatch(this, [&] {
    SetAliasString(text);
    // The new alias stays even if it clashes and the user is only told. A null FAlias at this
    // point means the alias was removed and the bare column name now conflicts.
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

// Uses the field's own name, else the name of the only referenced column, else "Column"; an
// aggregate goes in front. Sum over the single column price gives Sum_price, and Count over a + b
// gives Count_Column.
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

// Follows the choice made in GetAliasBaseName: 0 when the base is a real column name, 1 when it
// fell back to "Column", as for a + b.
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

// Folded names under which the row's output is known. An alias replaces everything else; an
// aggregate or calculation without one occupies no name; a star occupies the names of all fields
// it brings in.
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
  // One clash is enough, so a star conflicts as soon as any of its fields repeats a name from the
  // list. A row that occupies no name never conflicts.
  return std::any_of(names.begin(), names.end(),
                     [&](const QString& name) { return !FSelectList->IsUniqueColumnName(name, this); });
}

// ---- Row commands ----------------------------------------------------------------------

bool TvxSelectItem::CanAcceptMoveUpEvent() const
{
  const int at = Index();
  // The last row is excluded here and from moving down and removal. With four rows, rows 1 and 2
  // can move up and rows 0 to 2 can move down.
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
  // Whether the grid's cursor stands on this row must be read before the move, as the index is
  // different afterwards; the cursor then travels with the row.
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

// Fills the engine's shared menu and returns a pointer to it, so the caller does not own the
// result. The entries capture this row and must not be triggered after it is destroyed.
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
  // True means that the expression itself refers to the datasource, and then nothing is changed
  // here. Otherwise only the criteria that refer to it are removed and the result is false.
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
    // Runs from the last criterion down, so a list that shrinks during removal does not shift the
    // indexes still to be visited.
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
  // Both datasources need a syntax tree node, since references are exchanged node for node. A row
  // without an expression is skipped along with its criteria.
  if (!FExpression || !oldDatasource->DatasourceAST() || !newDatasource->DatasourceAST())
    return;
  // The trees are kept and only their references change; no notification is sent from here.
  FExpression->ReplaceReferencesToDatasourceRecursive(oldDatasource->DatasourceAST(),
                                                      newDatasource->DatasourceAST());
  for (UExpr& condition : FConditions)
    if (condition)
      condition->ReplaceReferencesToDatasourceRecursive(oldDatasource->DatasourceAST(),
                                                        newDatasource->DatasourceAST());
}

void TvxSelectItem::DoSQLUpdated()
{
  // The setters used below return at once when their value is already right, so the further
  // updates they cause come to an end.
  TVorlexControlOwner::DoSQLUpdated();
  // Properties that no longer apply to the expression go.
  if (!IsCanSelect())
    SetSelect(false);
  if (!IsSupportsAlias())
    SetAliasString(QString());
  // For a sorted row this fails only when the expression itself is not sortable, because IsCanSort
  // accepts rows that have a sort type already.
  if (!IsCanSort() && FSortType != stNone) {
    RemoveFromOrderByList();
    FSortType = stNone;
    FOrderByItem.reset();
    FOrderByKey = okExpression;
  }
  // Grouping that came with a loaded statement is kept even if this row would not offer it; it
  // lasts until the expression is edited or cleared.
  if (!IsCanGrouping() && !FGroupingAsLoaded)
    FGrouping = false;
  // A condition can only be said to hold or not where the dialect keeps conditions
  // and values apart; any other criterion on it would not read back.
  if (IsConditionRow())
    for (int i = GetConditionsCount() - 1; i >= 0; --i)
      if (FConditions[size_t(i)] && !IsTruthCriterion(FConditions[size_t(i)].get()))
        SetASTCondition(i, nullptr);
  // Holds for an empty row or a star without an aggregate. The list drops its ordering entries for
  // the row too, so that they do not refer to criteria that are gone.
  if (!IsSupportConditions() && !FConditions.empty()) {
    FConditions.clear();
    FSelectList->RemoveFromConditionOrders(this);
  }
}

} // namespace vx
