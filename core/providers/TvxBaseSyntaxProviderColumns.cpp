// Result columns of a SELECT (names, unique aliases, expansion of * and t.*,
// wrapping in an outer SELECT) and expression typing. Dialects use them to apply
// row limits; the query transformer builds its result query with them.

#include "core/providers/TvxBaseSyntaxProvider.h"
#include "core/providers/VxTypeCastConstant.h"

#include "core/ast/TSQLExpressionFunctions.h"
#include "core/ast/TSQLExpressionOperators.h"
#include "core/ast/TSQLIdentifiersCollection.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/VxLogicalTransforms.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/utils/VxFieldTypes.h"
#include "core/utils/VxHelpers.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"

#include <climits>

namespace vx {

namespace {

// The name a token stands for: an identifier's text, a string literal unquoted.
QString NameText(const TastToken* token)
{
  // A null token gives a null string, so callers can pass the result of a name lookup without
  // testing it first.
  if (!token)
    return QString();
  if (dynamic_cast<const TastTokenString*>(token))
    return SQLUnquoteString(token->Token());
  return token->Token();
}

void SetType(TSQLExpressionItem* expression, TFieldType type, const QString& name)
{
  expression->SetFieldType(std::uint8_t(type));
  expression->SetFieldTypeName(name);
}

bool HasType(const TSQLExpressionItem* expression)
{
  return expression->FieldType() != std::uint8_t(TFieldType::ftUnknown);
}

// Copies source's type to target when it is known.
bool CopyTypeIfKnown(TSQLExpressionItem* target, const TSQLExpressionItem* source)
{
  if (!source || !HasType(source))
    return false;
  target->SetFieldType(source->FieldType());
  target->SetFieldTypeName(source->FieldTypeName());
  return true;
}

// The text of the only part of a one-part name, else null.
const TastToken* SinglePart(const TastNode* node)
{
  // The cast turns both a null node and another kind of node into null, so callers may pass
  // whatever they have. Names of several parts are refused, since no single part speaks for them.
  auto* name = dynamic_cast<const TSQLQualifiedName*>(node);
  if (!name || name->GetCount() != 1)
    return nullptr;
  return dynamic_cast<const TastToken*>(name->GetItems(0));
}

// Whether prefix's tokens equal the leading tokens of the longer list.
bool IsPrefixOf(const TvxBaseSQLContext* context, const std::vector<const TastToken*>& prefix,
                const std::vector<const TastToken*>& tokens)
{
  // Equal length is no match, because at least one token must remain after the prefix for the
  // column name: s.t is a prefix of s.t.a but not of s.t.
  if (prefix.size() >= tokens.size())
    return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (context->CompareTokens(prefix[i], tokens[i]) != 0)
      return false;
  return true;
}

// The alias identifier for name, quoted as the token it comes from was: a quoted
// identifier stays quoted (so does a name that was a string literal), so the
// server does not fold its letters.
std::unique_ptr<TastTokenIdentifier> AliasIdentifier(TvxBaseSQLContext* context, const TastToken* nameToken,
                                                     const QString& name)
{
  bool caseSensitive = false;
  if (auto* identifier = dynamic_cast<const TastTokenIdentifier*>(nameToken))
    caseSensitive = identifier->CaseSensitive();
  else if (dynamic_cast<const TastTokenString*>(nameToken))
    caseSensitive = true;
  return NewNode<TastTokenIdentifier>(context, name, caseSensitive);
}

} // namespace

// ---- Output column names ----

std::unique_ptr<TastToken> TvxBaseSyntaxProvider::GetColumnNameFromExpression(TSQLExpressionItem* expression)
{
  // Brackets are looked through, so (a) is named like a. An expression such as a + 1 is no column
  // and yields null, which RenameSelectItemExpressionIfConflict answers with a generated name.
  auto* column = dynamic_cast<TSQLExpressionColumn*>(ExpressionRemoveBrackets(expression));
  if (!column)
    return nullptr;
  const TastToken* part = SinglePart(column->Column());
  return part ? CloneNode(part, part->Context()) : nullptr;
}

std::unique_ptr<TastToken>
TvxBaseSyntaxProvider::GetColumnNameSelectItemExpression(TSQLSelectItemExpression* item)
{
  // An alias wins over the expression's own name. The clone belongs to the caller and stays valid
  // when the item's alias is replaced afterwards, as RenameSelectItemExpressionIfConflict does.
  if (TSQLAliasExpression* alias = item->Alias(); alias && alias->AliasToken())
    return CloneNode(alias->AliasToken(), alias->Context());
  return GetColumnNameFromExpression(item->Expression());
}

// Flattens nested groups depth first, so the sources come out in the order in which the groups
// hold them; that order fixes the order of columns when * is expanded. Null entries are skipped.
void TvxBaseSyntaxProvider::GetFromSourcesInternal(std::vector<TSQLFromSource*>& list, TSQLFromGroup* group)
{
  for (int i = 0; i < group->GetCount(); ++i) {
    TSQLFromSource* source = group->GetItems(i);
    if (auto* nested = dynamic_cast<TSQLFromGroup*>(source))
      GetFromSourcesInternal(list, nested);
    else if (source)
      list.push_back(source);
  }
}

std::vector<TSQLFromSource*> TvxBaseSyntaxProvider::GetFromSources(TSQLFromGroup* group)
{
  std::vector<TSQLFromSource*> list;
  if (group)
    GetFromSourcesInternal(list, group);
  return list;
}

void TvxBaseSyntaxProvider::CollectFromSourceColumnNames(TSQLFromSource* source, QStringList& names)
{
  const TvxMetadataFieldsList* fields = source->FieldsList();
  for (int i = 0; i < fields->Count(); ++i) {
    const TSQLQualifiedName* name = fields->Items(i)->Name();
    if (name && name->GetCount() > 0)
      names.append(NameText(static_cast<const TastToken*>(name->GetItems(0))));
  }
}

// Lists the output names from left to right without changing the query. An unnamed expression adds
// an empty string, so it still counts as a column, while a star adds the names of its sources'
// fields.
QStringList TvxBaseSyntaxProvider::GetDaderColumnNames(TSQLSubDaderSelectExpression* select) const
{
  QStringList names;
  TSQLSelectItems* items = select->SelectItems();
  for (int i = 0; items && i < items->GetCount(); ++i) {
    TSQLSelectItem* item = items->GetItems(i);
    if (auto* expression = dynamic_cast<TSQLSelectItemExpression*>(item)) {
      names.append(NameText(GetColumnNameSelectItemExpression(expression).get()));
    } else if (auto* table = dynamic_cast<TSQLSelectItemAllTableColumns*>(item)) {
      if (table->Object() && table->Object()->Datasource())
        CollectFromSourceColumnNames(table->Object()->Datasource(), names);
    } else if (dynamic_cast<TSQLSelectItemAllColumns*>(item)) {
      for (TSQLFromSource* source : GetFromSources(select->FromClause()))
        CollectFromSourceColumnNames(source, names);
    }
  }
  return names;
}

// Servers fold unquoted names, so a and A may name one column: ignoring case errs
// on the side of renaming, which is harmless.
bool TvxBaseSyntaxProvider::IsDaderHaveDuplicatedColumnNames(TSQLSubDaderSelectExpression* select) const
{
  const QStringList names = GetDaderColumnNames(select);
  // Unnamed columns appear as empty strings and equal each other, so two of them, as in select a +
  // 1, b + 1, also count as duplicates.
  for (int i = 0; i < names.size(); ++i)
    for (int j = i + 1; j < names.size(); ++j)
      if (names[i].compare(names[j], Qt::CaseInsensitive) == 0)
        return true;
  return false;
}

// Tries base with rising numbers until one is free, ignoring case. With a and A1 in used, base a
// gives a2 from start 0; base Column from start 1 gives Column1 on an empty list.
QString TvxBaseSyntaxProvider::CreateUniqueColumnName(const QString& base, const QStringList& used, int start)
{
  for (int n = start;; ++n) {
    const QString candidate = n <= 0 ? base : base + QString::number(n);
    // At INT_MAX the candidate is returned even if it is taken, since a further increment would
    // overflow.
    if (!used.contains(candidate, Qt::CaseInsensitive) || n == INT_MAX)
      return candidate;
    if (n < 0)
      n = 0; // every candidate below 1 is base itself
  }
}

void TvxBaseSyntaxProvider::RenameSelectItemExpressionIfConflict(TSQLSelectItemExpression* item,
                                                                 QStringList& used) const
{
  std::unique_ptr<TastToken> nameToken = GetColumnNameSelectItemExpression(item);
  const QString name = NameText(nameToken.get());
  // A named column may keep its name, hence start 0; a nameless one starts at 1, so the first is
  // Column1 and not bare Column.
  const QString unique = nameToken ? CreateUniqueColumnName(name, used, 0)
                                   : CreateUniqueColumnName(QStringLiteral("Column"), used, 1);
  used.append(unique.toUpper());

  // A name that stays keeps its quoting and letter case; a renamed one keeps its
  // quoting.
  auto alias = NewNode<TSQLAliasExpressionAlias>(item->Context(),
                                                 AliasIdentifier(item->Context(), nameToken.get(), unique));
  // The alias is replaced as a whole, so the old one's AS keyword has to be carried over or it
  // would be lost.
  if (auto* old = dynamic_cast<TSQLAliasExpressionAlias*>(item->Alias()))
    alias->SetAsKeyword(old->AsKeyword());
  // Set even when the name did not change. ExpandDaderColumns and SelectAllFromSourceFields rely
  // on this: they read the alias afterwards without a null test.
  item->SetAlias(std::move(alias));
}

// Replaces a star by explicit columns for one source, appending an item to newItems and its final
// name to names for each field. The list in used carries the names taken so far across sources, so
// a field id present in two tables comes out as id and id1.
void TvxBaseSyntaxProvider::SelectAllFromSourceFields(std::vector<std::unique_ptr<TSQLSelectItem>>& newItems,
                                                      TSQLFromSource* source, QStringList& names,
                                                      QStringList& used) const
{
  TvxBaseSQLContext* context = source->Context();
  const TvxMetadataFieldsList* fields = source->FieldsList();
  for (int i = 0; i < fields->Count(); ++i) {
    TvxMetadataField* field = fields->Items(i);
    auto column = NewNode<TSQLObjectColumn>(context);
    if (const TSQLQualifiedName* name = field->Name(); name && name->GetCount() > 0)
      column->AddName(CloneNode(static_cast<const TastToken*>(name->GetItems(0)), context));
    // Source and metadata field are bound by hand, since this column is built here and not
    // resolved from the query's text; CalcExpressionType reads the column's type from that field.
    column->SetDatasource(source);
    column->SetMetadataField(field);
    auto item =
        NewNode<TSQLSelectItemExpression>(context, NewNode<TSQLExpressionColumn>(context, std::move(column)));
    RenameSelectItemExpressionIfConflict(item.get(), used);
    names.append(NameText(item->Alias()->AliasToken()));
    newItems.push_back(std::move(item));
  }
}

// Turns the select list into explicit, uniquely named columns and returns their names in list
// order. It changes the query in place; a missing list is left alone and gives no names.
QStringList TvxBaseSyntaxProvider::ExpandDaderColumns(TSQLSubDaderSelectExpression* select) const
{
  QStringList names;
  TSQLSelectItems* items = select->SelectItems();
  if (!items)
    return names;

  QStringList used;
  // Written expressions claim their names before any star is expanded, so the star's fields give
  // way. For select *, b as x from t, where t has the fields a and x, the names become a, x1, x.
  for (int i = 0; i < items->GetCount(); ++i)
    if (auto* expression = dynamic_cast<TSQLSelectItemExpression*>(items->GetItems(i)))
      RenameSelectItemExpressionIfConflict(expression, used);

  std::vector<std::unique_ptr<TSQLSelectItem>> newItems;
  while (items->GetCount() > 0) {
    // Extract hands over ownership and shortens the list, so the loop keeps taking position 0 and
    // ends when the list is empty. Expressions move on to newItems, while a star item is destroyed
    // with node.
    std::unique_ptr<TastNode> node = items->Extract(0);
    if (auto* expression = dynamic_cast<TSQLSelectItemExpression*>(node.get())) {
      names.append(NameText(expression->Alias()->AliasToken()));
      newItems.emplace_back(static_cast<TSQLSelectItem*>(node.release()));
    } else if (auto* table = dynamic_cast<TSQLSelectItemAllTableColumns*>(node.get())) {
      if (table->Object() && table->Object()->Datasource())
        SelectAllFromSourceFields(newItems, table->Object()->Datasource(), names, used);
    } else if (dynamic_cast<TSQLSelectItemAllColumns*>(node.get())) {
      for (TSQLFromSource* source : GetFromSources(select->FromClause()))
        SelectAllFromSourceFields(newItems, source, names, used);
    }
  }
  for (std::unique_ptr<TSQLSelectItem>& item : newItems)
    items->Add(std::move(item));
  return names;
}

// ---- Wrapping ----

namespace {

// The alias under which select delivers what column names, when the column's own
// name is none of the output names: "select a as x ... order by a" is ordered
// by x outside.
const TastToken* AliasDeliveringColumn(TSQLObjectColumn* column, TSQLSubDaderSelectExpression* select,
                                       const QStringList& outputNames)
{
  if (!select || !select->SelectItems() || column->GetCount() == 0)
    return nullptr;
  if (outputNames.contains(NameText(static_cast<const TastToken*>(column->GetItems(0))), Qt::CaseInsensitive))
    return nullptr;
  TSQLSelectItems* items = select->SelectItems();
  for (int i = 0; i < items->GetCount(); ++i) {
    auto* item = dynamic_cast<TSQLSelectItemExpression*>(items->GetItems(i));
    if (!item || !item->Alias() || !item->Alias()->AliasToken())
      continue;
    auto* value = dynamic_cast<TSQLExpressionColumn*>(ExpressionRemoveBrackets(item->Expression()));
    if (value && value->Column() && column->Context()->IsQualifiedNamesFullEqual(value->Column(), column))
      return item->Alias()->AliasToken();
  }
  return nullptr;
}

// The columns of the ordering now name columns of the derived table: each is
// bound to it and keeps only its output name (a prefix written inside means
// nothing outside).
void RebindOrderBy(TSQLOrderByClause* orderBy, TSQLFromSource* derived, TSQLSubDaderSelectExpression* select,
                   const QStringList& outputNames)
{
  // The columns are collected first and changed afterwards, at any depth: in order by upper(a) the
  // column a inside the call is rebound too.
  TastNodeList columns;
  orderBy->GetReferencedColumnsRecursive(columns);
  for (TastNodeBase* node : columns) {
    auto* column = static_cast<TSQLObjectColumn*>(node);
    if (const TastToken* alias = AliasDeliveringColumn(column, select, outputNames)) {
      TvxBaseSQLContext* context = column->Context();
      column->Clear();
      column->AddName(AliasIdentifier(context, alias, NameText(alias)));
    }
    while (column->GetCount() > 1)
      column->RemoveFirstPrefix();
    column->SetDBLink(nullptr);
    column->SetDatasource(derived);
  }
}

bool HasStandardRowLimits(const TSQLSubSelectStatement* statement, const TSQLSubDaderSelectExpression* select)
{
  return statement->ResultOffset() || statement->FetchFirst() ||
         (select && (select->ResultOffset() || select->FetchFirst()));
}

} // namespace

// Takes over the statement and returns select * from (statement) q, with the ordering on the
// outside. So select a as x from t order by a becomes select * from (select a as x from t) q order
// by x. Null gives null.
std::unique_ptr<TSQLSubSelectStatement>
TvxBaseSyntaxProvider::WrapDader(std::unique_ptr<TSQLSubSelectStatement> statement) const
{
  if (!statement)
    return nullptr;
  TvxBaseSQLContext* context = statement->Context();
  // Only a statement with exactly one member has its select's own ordering considered; in a union,
  // just the ordering of the whole statement counts.
  TSQLSubDaderSelectExpression* single =
      statement->GetCount() == 1 ? dynamic_cast<TSQLSubDaderSelectExpression*>(statement->GetItems(0))
                                 : nullptr;

  // The ordering that decides which rows an OFFSET or FETCH FIRST keeps must stay
  // with them: then the outer query gets a copy.
  std::unique_ptr<TSQLOrderByClause> orderBy;
  if (HasStandardRowLimits(statement.get(), single)) {
    TSQLOrderByClause* inner = statement->OrderBy() ? statement->OrderBy()
                               : single             ? single->OrderBy()
                                                    : nullptr;
    orderBy = CloneNode(inner, context);
  } else if (statement->OrderBy()) {
    // Without limits the ordering is moved, not copied, because the order of rows in a derived
    // table does not bind the outer query.
    orderBy = statement->ExtractOrderBy();
  } else if (single) {
    orderBy = single->ExtractOrderBy();
  }

  // Must be read before the statement is moved into the derived table. A union takes its column
  // names from its first select. The pointer itself stays good afterwards, as the move changes the
  // owner and not the tree.
  TSQLSubDaderSelectExpression* first = statement->FirstUnionSubDader();
  const QStringList outputNames = first ? GetDaderColumnNames(first) : QStringList();
  auto derived = NewNode<TSQLFromDader>(context, std::move(statement));
  derived->SetAlias(NewNode<TSQLAliasObjectAlias>(
      context, NewNode<TastTokenIdentifier>(context, QStringLiteral("q"), false)));
  if (orderBy)
    RebindOrderBy(orderBy.get(), derived.get(), first, outputNames);

  auto select = NewNode<TSQLSubDaderSelectExpression>(context);
  auto items = NewNode<TSQLSelectItems>(context);
  items->Add(NewNode<TSQLSelectItemAllColumns>(context));
  select->SetSelectItems(std::move(items));
  auto from = NewNode<TSQLFromClause>(context);
  from->Add(std::move(derived));
  select->SetFromClause(std::move(from));
  select->SetOrderBy(std::move(orderBy));

  auto wrapper = NewNode<TSQLSubSelectStatement>(context);
  wrapper->Add(std::move(select));
  return wrapper;
}

// ---- Typed literals ----

QString TvxBaseSyntaxProvider::GetCastedConstantValue(TSQLExpressionItem* expression,
                                                      const QString& typeName) const
{
  return TypeCastConstantValue(dynamic_cast<TSQLExpressionCast*>(ExpressionRemoveBrackets(expression)),
                               typeName);
}

// Returns the unquoted text of a string literal cast to typeName, so cast('12:30' as Time) asked
// for Time gives 12:30. Whatever does not fit gives an empty string, which callers cannot tell
// from an empty literal.
QString TypeCastConstantValue(TSQLExpressionTypeCast* cast, const QString& typeName)
{
  if (!cast || !cast->Operand() || !cast->TargetType())
    return QString();

  bool matches = false;
  if (auto* standard = dynamic_cast<TSQLTypeStandard*>(cast->TargetType())) {
    TastNodeWithList* tokens = standard->Tokens();
    // Only a type name of one token can match; a standard type written with more tokens is
    // refused, even if it begins with typeName.
    if (tokens && tokens->GetCount() == 1) {
      const TastNode* item = tokens->GetItems(0);
      const TastToken* token = dynamic_cast<const TastToken*>(item);
      if (!token)
        token = SinglePart(item);
      matches = token && token->Token().compare(typeName, Qt::CaseInsensitive) == 0;
    }
  } else {
    const QString text = cast->TargetType()->SimpleSQL(cast->Context()->SQLVavezarExpressionForServer());
    matches = text.compare(typeName, Qt::CaseInsensitive) == 0;
  }
  if (!matches)
    return QString();

  // Brackets inside the cast are removed as well. The constant must consist of one string token,
  // so a number gives an empty result.
  auto* constant = dynamic_cast<TSQLExpressionConstant*>(ExpressionRemoveBrackets(cast->Operand()));
  if (!constant || constant->GetCount() != 1)
    return QString();
  auto* string = dynamic_cast<TastTokenString*>(constant->GetItems(0));
  return string ? SQLUnquoteString(string->Token()) : QString();
}

QString TvxBaseSyntaxProvider::GetDate(TSQLExpressionItem* expression) const
{
  return GetCastedConstantValue(expression, QStringLiteral("Date"));
}

QString TvxBaseSyntaxProvider::GetTime(TSQLExpressionItem* expression) const
{
  return GetCastedConstantValue(expression, QStringLiteral("Time"));
}

QString TvxBaseSyntaxProvider::GetDateTime(TSQLExpressionItem* expression) const
{
  // A Date cast is tried first and TimeStamp only when it gives nothing, so a plain date also
  // passes as a date and time.
  const QString date = GetCastedConstantValue(expression, QStringLiteral("Date"));
  return date.isEmpty() ? GetCastedConstantValue(expression, QStringLiteral("TimeStamp")) : date;
}

// ---- Expression typing ----

bool TvxBaseSyntaxProvider::CalcAggregateCallType(TSQLExpressionAggregate* aggregate)
{
  if (!aggregate)
    return false;
  const TastToken* name = SinglePart(aggregate->Name());
  if (!name || name->Token().isEmpty())
    return false;
  const QString text = name->Token();
  if (text.compare(u"count", Qt::CaseInsensitive) == 0) {
    SetType(aggregate, TFieldType::ftInteger, QStringLiteral("Integer"));
    return true;
  }
  if (text.compare(u"avg", Qt::CaseInsensitive) == 0) {
    SetType(aggregate, TFieldType::ftFloat, QStringLiteral("Number"));
    return true;
  }
  TSQLExpressionsList* arguments = aggregate->Arguments();
  if (!arguments || arguments->GetCount() == 0)
    return false;
  for (const char16_t* typed : {u"Max", u"Min", u"Sum"}) {
    if (text.compare(QStringView(typed), Qt::CaseInsensitive) == 0) {
      // Max, Min and Sum keep the type of what they are applied to, so the argument is typed first
      // and its type then copied: max over a string column is a string. An argument whose type
      // stays unknown leaves the aggregate untyped.
      TSQLExpressionItem* argument = arguments->GetItems(0);
      return argument && CalcExpressionType(argument) && CopyTypeIfKnown(aggregate, argument);
    }
  }
  return false;
}

// Works out the type from the inside out: operands, arguments and scalar subqueries are typed by
// recursion, and each result is stored in its node. A null expression gives false.
bool TvxBaseSyntaxProvider::CalcExpressionType(TSQLExpressionItem* expression)
{
  if (!expression)
    return false;
  // A node typed earlier is not worked out again, but only if it has both a type and a type name.
  // This early return also skips OnCalcExpressionType.
  if (HasType(expression) && !expression->FieldTypeName().isEmpty())
    return true;

  bool result = false;
  auto* column = dynamic_cast<TSQLExpressionColumn*>(expression);
  if (column && column->Column() && column->Column()->MetadataField()) {
    const TvxMetadataField* field = column->Column()->MetadataField();
    SetType(expression, field->FieldType(), field->FieldTypeName());
    result = true;
  } else if (expression->IsLogical()) {
    SetType(expression, TFieldType::ftBoolean, QStringLiteral("BOOLEAN"));
    result = true;
  } else if (auto* brackets = dynamic_cast<TSQLExpressionBrackets*>(expression)) {
    result = brackets->Operand() && CalcExpressionType(brackets->Operand()) &&
             CopyTypeIfKnown(expression, brackets->Operand());
  } else if (auto* binary = dynamic_cast<TSQLExpressionOperatorBinary*>(expression)) {
    // The left operand decides, and the right one is asked only if the left cannot be typed. With
    // an integer column on the left and a float column on the right, the result is an integer.
    TSQLExpressionItem* typed = nullptr;
    if (binary->Operand() && CalcExpressionType(binary->Operand()))
      typed = binary->Operand();
    else if (binary->RightOperand() && CalcExpressionType(binary->RightOperand()))
      typed = binary->RightOperand();
    result = CopyTypeIfKnown(expression, typed);
  } else if (auto* function = dynamic_cast<TSQLExpressionFunction*>(expression);
             function && !IsQualifiedNameEmpty(function->Name())) {
    result = CalcFunctionCallType(function);
  } else if (auto* aggregate = dynamic_cast<TSQLExpressionAggregate*>(expression);
             aggregate && !IsQualifiedNameEmpty(aggregate->Name())) {
    result = CalcAggregateCallType(aggregate);
  } else if (auto* scalar = dynamic_cast<TSQLExpressionSelect*>(expression)) {
    auto* subQuery = dynamic_cast<TSQLSubDaderExpressions*>(scalar->SubDader());
    TSQLSubDaderSelectExpression* first = subQuery ? subQuery->FirstUnionSubDader() : nullptr;
    if (!first) {
      SetType(expression, TFieldType::ftUnknown, QString());
    } else if (first->ResultFields()->Count() == 1 &&
               first->ResultFields()->Items(0)->FieldType() != TFieldType::ftUnknown) {
      const TvxMetadataField* field = first->ResultFields()->Items(0);
      SetType(expression, field->FieldType(), field->FieldTypeName());
      result = true;
    } else if (TSQLSelectItems* items = first->SelectItems(); items && items->GetCount() > 0) {
      // Reached when the result fields give no single known type. The first select item is typed
      // instead; a star there is no expression and leaves result false.
      auto* item = dynamic_cast<TSQLSelectItemExpression*>(items->GetItems(0));
      TSQLExpressionItem* value = item ? item->Expression() : nullptr;
      result = value && CalcExpressionType(value) && CopyTypeIfKnown(expression, value);
    }
  } else {
    SetType(expression, TFieldType::ftUnknown, QString());
  }

  // Runs last, so the handler finds the type already stored. Since the recursion passes through
  // here, it is also called for nested expressions as they are typed, inner before outer.
  if (OnCalcExpressionType)
    OnCalcExpressionType(this, expression, result);
  return result;
}

// ---- Columns and database objects ----

int TvxBaseSyntaxProvider::FindFieldInFieldsList(TSQLObjectColumn* column,
                                                 const TvxMetadataFieldsList* fields) const
{
  if (!column || !fields)
    return -1;
  TvxBaseSQLContext* context = column->Context();
  // Real names are tried over the whole list before any alternative name, so an alternative name
  // cannot hide a later field's real name.
  for (int i = 0; i < fields->Count(); ++i)
    if (context->IsQualifiedNamesEqual(fields->Items(i)->Name(), column))
      return i;
  if (column->GetCount() != 1)
    return -1;
  const auto* part = static_cast<const TastToken*>(column->GetItems(0));
  for (int i = 0; i < fields->Count(); ++i) {
    TvxMetadataField* field = fields->Items(i);
    if (!field->GetAltName().isEmpty() && context->CompareTokens(field->AltNameId(), part) == 0)
      return i;
  }
  return -1;
}

int TvxBaseSyntaxProvider::IsColumnOfDBObject(TSQLObjectColumn* column, TSQLDatabaseObject* dbObject) const
{
  // The answer is how many leading parts of the column denote the object, or -1 for no match. A
  // one-part column has no such parts.
  if (!column || !dbObject || column->GetCount() < 2)
    return -1;
  TvxBaseSQLContext* context = column->Context();
  std::vector<const TastToken*> object;
  std::vector<const TastToken*> columnTokens;
  dbObject->GetAllTokensToCompare(object);
  column->GetAllTokensToCompare(columnTokens);
  // The link's tokens come first and must agree too, but they are no parts of the
  // name: s.t.a@lnk has two leading parts that denote s.t@lnk, not three.
  std::vector<const TastToken*> link;
  if (dbObject->DBLink())
    dbObject->DBLink()->GetAllTokensToCompare(link);
  const int objectCount = int(object.size() - link.size());
  if (IsPrefixOf(context, object, columnTokens))
    return objectCount;

  TvxMetadataContainer* container = context->MetadataContainer();
  if (!container)
    return -1;
  std::vector<const TastToken*> database;
  if (container->DefaultDatabaseName())
    container->DefaultDatabaseName()->GetAllTokensToCompare(database);
  std::vector<const TastToken*> candidate = database;
  candidate.insert(candidate.end(), columnTokens.begin(), columnTokens.end());
  // The column may leave out the default database. With default db and object db.s.t, column s.t.a
  // is compared as db.s.t.a; three parts match, and one of them was added here, so 2 is returned.
  if (IsPrefixOf(context, object, candidate))
    return objectCount - int(database.size());

  if (TSQLIdentifiersCollection* schemas = container->DefaultSchemaNames()) {
    for (int i = 0; i < schemas->GetCount(); ++i) {
      // Built afresh for each schema, since the last round's schema and column tokens are still in
      // it. With defaults db and dbo, object db.dbo.t and column t.a match as db.dbo.t.a, and 3
      // less the added db and dbo leaves 1.
      candidate = database;
      candidate.push_back(schemas->GetItems(i));
      candidate.insert(candidate.end(), columnTokens.begin(), columnTokens.end());
      if (IsPrefixOf(context, object, candidate))
        return objectCount - int(database.size()) - 1;
    }
  }
  return -1;
}

} // namespace vx
