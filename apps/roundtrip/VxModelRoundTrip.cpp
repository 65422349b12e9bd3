#include "apps/roundtrip/VxModelRoundTrip.h"

#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLExpressionFunctions.h"
#include "core/ast/TSQLExpressionOperators.h"
#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLGroupByList.h"
#include "core/ast/TSQLOrderByClause.h"
#include "core/ast/TSQLSelectItem.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastMeaning.h"
#include "core/ast/VxLogicalTransforms.h"
#include "core/builder/TSQLVavezar.h"
#include "dialects/interbase/TIBSQLPlanExpression.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/parse/EvxSQLError.h"
#include "model/TvxLink.h"
#include "model/TvxSelectItem.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "model/TvxSubDader.h"
#include "model/engine/DaderEngine.h"

#include <map>
#include <set>
#include <tuple>

namespace vx {

namespace {

// The token changes the query model makes on purpose, beyond those of the dialect's
// renderer; the check of a statement against its first rendering accepts these and
// nothing else:
// - the grid writes conditions, rows and keys in its own order, and moves conditions
//   between WHERE and ON: tokens compare as a multiset, without the words that only
//   place a condition (WHERE, ON, AND);
// - a column is written with the name or alias of its datasource: qualifiers (a name
//   and the dot written right after it, also the dot of "t.*", one token; the dot of an
//   empty first part, as in "mod .t.c") are not compared, nor the database link after a
//   qualified column's name, which is the link of the table the qualifier names;
// - a sort or grouping key written again is written once (the grid has one row per key), also
//   when it names the same column by its table's name and by its alias; sort keys that name
//   one output column by its place, its alias or its column are one row, written once, also
//   in a union (a bare name takes the first column of that alias or name that no key before
//   it took); a
//   bare grouping name is the row of the first output column without alias, or key before
//   it, of that name where the block has one FROM source (both the source's column), and a
//   key of that source's column the row of a bare name before it that the source delivers
//   (a derived table's column); an
//   empty sub-query ("SELECT * FROM" with nothing after it) is written as the dialect's
//   empty sub-query; a query's sort key that is a literal other than a whole number is
//   written as the output column whose value it is, by that column's alias where the
//   alias names it alone, also after a column that stands for several, else by its place
//   where no such column is before it, and otherwise orders nothing and is left out (a
//   window's or an aggregate's is written as it stands, and so is a SELECT block's own
//   ORDER BY beside its query's or in a union): the statement is compared as the dialect
//   renders it so changed;
// - a WHERE, HAVING or ON condition is written as the criteria grid normalises it: a double
//   NOT dropped, a NOT over AND or OR carried inside (De Morgan), AND and OR lists flat;
//   an ON condition without the old outer-join marks of its comparisons ("*=" as "="):
//   the join's kind says which rows are kept;
// - a sort or grouping key is written as the row it names: a bare name that is an
//   output column's name as that column's expression (a sort key with the collation
//   the column is shown with); a union's other keys as the alias of the output column
//   they equal, where the dialect sorts by aliases and the alias is that column's alone
//   (else by its place), and outside a union only a key whose column is a lone name that
//   is also an alias; a union's key other than a name as the
//   place of the first member's output column it equals, when that column has no alias;
//   a bare grouping name in a block without FROM, which can only be an alias, as the
//   aliased column's value where the dialect does not group by aliases (the select list's
//   loading binds such a name to the row, and a row is grouped by its expression);
// - a PLAN stream that names an aliased table of its own SELECT block is bound to it and
//   written with the alias, where no source of that block is known by that name (see
//   PlanStreamsAsTheModelWritesThem);
// - a derived table's column list names the columns its query delivers (names beyond them
//   are left out), and after a shorter list of a derived table, or of a CTE where the
//   dialect demands a CTE's column names, the further columns' own names are written (see ColumnNamesAsTheModelWritesThem);
// - where the dialect demands a CTE's column names, they are written (see
//   CteColumnNamesAsTheModelWritesThem);
// - a select list with nothing in it is written as *;
// - an empty query is written as empty text.
const QStringList& PlacementWords()
{
  static const QStringList words = {QStringLiteral("WHERE"), QStringLiteral("ON"), QStringLiteral("AND")};
  return words;
}

QStringList ModelComparedTokens(TvxStatementChecker& checker, const QString& text)
{
  std::vector<bool> afterName;
  const QStringList tokens = checker.ComparedTokenTexts(text, &afterName);
  // A dot written right after a name qualifies it; one after a space, a bracket or an
  // operator begins a name whose first part is empty (MOD .t.c, f(.t.c): the default
  // database), and the word before it stays.
  auto qualifies = [&](qsizetype dot) {
    return dot < tokens.size() && (tokens[dot] == u"." || tokens[dot] == u".*") &&
           afterName[std::size_t(dot)];
  };
  QStringList result;
  bool qualified = false;
  for (qsizetype i = 0; i < tokens.size(); ++i) {
    if (i + 1 < tokens.size() && tokens[i + 1] == u"." && tokens[i] != u"." && qualifies(i + 1)) {
      ++i;
      qualified = true;
      continue;
    }
    // "t.*" scans as the name and ".*": the qualifier goes, the star stays.
    if (i + 1 < tokens.size() && tokens[i + 1] == u".*" && tokens[i] != u"." && qualifies(i + 1))
      continue;
    // The dot of an empty qualifier part: between two dots (db..t.c), or first, before
    // a qualifying name (.t.c).
    if (tokens[i] == u"." && i > 0 && tokens[i - 1] == u".")
      continue;
    if (tokens[i] == u"." && !afterName[std::size_t(i)] && qualifies(i + 2))
      continue;
    if (!PlacementWords().contains(tokens[i]))
      result << tokens[i];
    // The link's name, dotted or not, after the qualified name.
    if (qualified && i + 2 < tokens.size() && tokens[i + 1] == u"@") {
      for (i += 2; i + 2 < tokens.size() && tokens[i + 1] == u"."; i += 2)
        ;
    }
    qualified = false;
  }
  result.sort();
  return result;
}

// A name as the dialect compares it: a quoted name keeps its case where the dialect
// keeps case by quotes, so "a" and a may be two columns.
QString Folded(const TastToken* name)
{
  auto* identifier = dynamic_cast<const TastTokenIdentifier*>(name);
  const TvxBaseSQLContext* context = identifier ? identifier->Context() : nullptr;
  return context ? context->FoldIdentifier(*identifier) : name->Token().toUpper();
}

// A key that is a plain column: its name, then its qualifier when it has one; empty
// for any other key.
QStringList ColumnParts(TastNode* key, bool collated = false)
{
  auto* expression = dynamic_cast<TSQLExpressionColumn*>(key);
  TSQLObjectColumn* column = expression ? expression->Column() : nullptr;
  // A name with its schema may name another table than the one an alias stands for.
  if (!column || column->GetCount() == 0 || column->GetCount() > 2)
    return {};
  // A name written with more than itself (a COLLATE after it) is a key of its own.
  if (TvxBaseSQLContext* context = collated ? nullptr : expression->Context()) {
    TSQLVavezar* vavezar = context->SQLVavezarExpressionForServer();
    if (expression->SimpleSQL(vavezar) != column->SimpleSQL(vavezar))
      return {};
  }
  QStringList parts{Folded(column->GetItems(0))};
  if (column->GetCount() > 1)
    parts << Folded(column->GetItems(1));
  return parts;
}

// Two column keys the model binds to one column: the same name qualified by one
// datasource, once by its table name and once by its alias. (A qualified key and an
// unqualified one may bind apart: a name may resolve to an output column first.)
bool SameColumn(const QStringList& a, const QStringList& b, const QList<QStringList>& qualifiers)
{
  if (a.isEmpty() || b.isEmpty() || a[0] != b[0])
    return false;
  if (a.size() != b.size())
    return false;
  if (a.size() == 1 || a[1] == b[1])
    return true;
  return qualifiers.contains(QStringList{a[1], b[1]}) || qualifiers.contains(QStringList{b[1], a[1]});
}

// A sort key that is a literal, in brackets or not, other than a whole number (which
// is an output column's place).
bool IsLiteralSortKey(TastNode* key)
{
  auto* expression = dynamic_cast<TSQLExpressionItem*>(key);
  if (!expression || TvxSelectItem::IsIntegerConstantExpression(expression))
    return false;
  TastNode* value = key;
  while (auto* brackets = dynamic_cast<TSQLExpressionBrackets*>(value))
    value = brackets->Operand();
  return dynamic_cast<TSQLExpressionConstant*>(value) != nullptr;
}

// The expression of an output column, or null for any other select item.
TSQLExpressionItem* OutputExpression(TastNode* item)
{
  auto* expression = dynamic_cast<TSQLSelectItemExpression*>(item);
  return expression ? expression->Expression() : nullptr;
}

// The alias an output column is given as an identifier, or null.
const TastToken* IdentifierAlias(TastNode* item)
{
  auto* expression = dynamic_cast<TSQLSelectItemExpression*>(item);
  TSQLAliasExpression* alias = expression ? expression->Alias() : nullptr;
  return alias ? dynamic_cast<TastTokenIdentifier*>(alias->AliasToken()) : nullptr;
}

// The output column a sort key names by its place, its alias or its column, or -1. A
// bare name names the first column that has it as its alias or name and that no key
// before it names (taken), else the column it is the value of; a place or another
// column is the column's key, also again.
int OutputRowOfKey(TastNode* key, TSQLSelectItems* items, const QList<QStringList>& qualifiers,
                   const std::set<int>& taken)
{
  auto* expression = dynamic_cast<TSQLExpressionItem*>(key);
  if (!expression)
    return -1;
  if (TvxSelectItem::IsIntegerConstantExpression(expression)) {
    const int place = static_cast<TastToken*>(static_cast<TSQLExpressionConstant*>(expression)->GetItems(0))
                          ->Token()
                          .toInt();
    // Places are counted up to the first item that stands for several columns.
    for (int i = 0; i < items->GetCount() && i < place; ++i)
      if (!OutputExpression(items->GetItems(i)))
        return -1;
    return place >= 1 && place <= items->GetCount() ? place - 1 : -1;
  }
  const QStringList column = ColumnParts(key);
  if (column.isEmpty())
    return -1;
  if (column.size() == 1) {
    for (int i = 0; i < items->GetCount(); ++i) {
      const TastToken* alias = IdentifierAlias(items->GetItems(i));
      const QStringList output = ColumnParts(OutputExpression(items->GetItems(i)));
      const bool named = alias ? Folded(alias) == column[0] : !output.isEmpty() && output[0] == column[0];
      if (named && !taken.count(i))
        return i;
    }
    // Else the column whose value is the name.
  }
  for (int i = 0; i < items->GetCount(); ++i)
    if (SameColumn(column, ColumnParts(OutputExpression(items->GetItems(i))), qualifiers))
      return i;
  return -1;
}

// The first output column whose value is written as text, up to a column that stands
// for several unless past is set; -1 when there is none.
int OutputColumnOfValue(TvxStatementChecker& checker, TSQLSelectItems* items, const QString& text,
                        bool past = false)
{
  for (int i = 0; i < items->GetCount(); ++i) {
    TSQLExpressionItem* value = OutputExpression(items->GetItems(i));
    if (!value && past)
      continue;
    if (!value)
      return -1;
    if (checker.Render(value) == text)
      return i;
  }
  return -1;
}

// Whether the alias of output column i is the name of no other output column (the alias
// of another, or the lone name of one without alias).
bool AliasNamesItAlone(TSQLSelectItems* items, int i)
{
  const QString alias = Folded(IdentifierAlias(items->GetItems(i)));
  for (int j = 0; j < items->GetCount(); ++j)
    if (const TastToken* other = IdentifierAlias(items->GetItems(j));
        j != i && ((other && Folded(other) == alias) ||
                   (!other && ColumnParts(OutputExpression(items->GetItems(j))).value(0) == alias)))
      return false;
  return true;
}

// A key as the query model writes it: a row of the grid stands for it (see the list of
// rewrites above); null when the key is written as it stands.
std::unique_ptr<TastNode> KeyAsRow(TvxStatementChecker& checker, TastNode* key, TSQLSelectItems* items,
                                   bool sort, bool readsDerived, bool unionKeys,
                                   const QList<QStringList>& qualifiers, int sources)
{
  TvxBaseSQLContext* context = &checker.Context();
  const TvxBaseSyntaxProvider* provider = context->SyntaxProvider();
  const bool byAlias = provider && provider->IsSupportOrderByAlias();
  const bool oneSource = sources == 1;
  const QString text = checker.Render(key);
  // A literal that is an output column's value is that column: written by its alias where
  // that names it alone, else by its place (up to a column that stands for several: past
  // it the key orders nothing and is left out).
  const auto place = [&](int i) {
    auto number = NewNode<TSQLExpressionConstant>(context);
    number->AddNumber(QString::number(i + 1));
    return number;
  };
  if (const int i =
          sort && !unionKeys && IsLiteralSortKey(key) ? OutputColumnOfValue(checker, items, text, true) : -1;
      i >= 0) {
    const TastToken* alias = IdentifierAlias(items->GetItems(i));
    if (byAlias && alias && AliasNamesItAlone(items, i)) {
      auto name = NewNode<TSQLObjectColumn>(context);
      name->AddName(CloneNode(alias, context));
      return NewNode<TSQLExpressionColumn>(context, std::move(name));
    }
    return OutputColumnOfValue(checker, items, text) == i ? place(i) : nullptr;
  }
  // A number is a place among the output columns, and stays one; another literal names a
  // union's result column like any other expression.
  auto* expression = dynamic_cast<TSQLExpressionItem*>(key);
  if (dynamic_cast<TSQLExpressionConstant*>(key) &&
      (!sort || !unionKeys || TvxSelectItem::IsIntegerConstantExpression(expression)))
    return nullptr;
  const QStringList column = ColumnParts(key);
  // A name a derived table delivers is bound to it, not looked up among the output
  // columns.
  if (column.size() == 1 && !readsDerived)
    for (int i = 0; i < items->GetCount(); ++i) {
      TastNode* item = items->GetItems(i);
      // An alias names a sort key, and a grouping key only where no FROM column can have
      // the name (a block without FROM): the key is then the aliased column's row, written
      // as its value where the dialect does not group by aliases. Not a constant's, which
      // would be read as a place or refused.
      if (const TastToken* alias = IdentifierAlias(item)) {
        if (Folded(alias) != column[0])
          continue;
        if (sort)
          return nullptr;
        TSQLExpressionItem* value = OutputExpression(item);
        if (sources > 0 || !value || TvxSelectItem::IsConstantExpression(value) ||
            (value->IsLogical() && provider && !provider->IsUniversalExpressions()))
          continue;
        return provider && provider->IsSupportGroupByAlias() ? nullptr : CloneNode(value, context);
      }
      // GROUP BY reads a name as a FROM column first: a column shown under an alias of
      // any form is not the name's row.
      auto* shown = dynamic_cast<TSQLSelectItemExpression*>(item);
      if (!sort && shown && shown->Alias())
        continue;
      // The key is the output column's row, written as that column (its link, written
      // after the name, shows in the tokens compared). A union's key names its result
      // column by name alone; a grouping key names a FROM column, the output column's
      // only where its datasource is the only one.
      const QStringList output = ColumnParts(OutputExpression(item));
      if (!output.isEmpty() && output[0] == column[0]) {
        auto* value = static_cast<TSQLExpressionColumn*>(OutputExpression(item));
        const bool same = (!sort && oneSource) || value->Column()->DBLink();
        return !unionKeys && same ? CloneNode(OutputExpression(item), context) : nullptr;
      }
      // A sort key naming a column the item shows collated is written as the item, with
      // its collation: the output column the name stands for is sorted so.
      const QStringList collated = ColumnParts(OutputExpression(item), true);
      if (sort && !unionKeys && output.isEmpty() && !collated.isEmpty() && collated[0] == column[0])
        return CloneNode(OutputExpression(item), context);
    }
  // A union sorts by its result columns: a key other than a name that is an output
  // column of the first member without an alias is that column's place.
  if (const int i = sort && unionKeys && column.isEmpty() ? OutputColumnOfValue(checker, items, text) : -1;
      i >= 0 && !IdentifierAlias(items->GetItems(i)))
    return place(i);
  if (!sort || !byAlias)
    return nullptr;
  for (int i = 0; i < items->GetCount(); ++i) {
    TastNode* item = items->GetItems(i);
    TSQLExpressionItem* value = OutputExpression(item);
    if (!value)
      continue;
    const QStringList output = ColumnParts(value);
    // A bare name stands for a qualified column only where it is bound to the derived
    // table the qualifier names.
    const bool same =
        checker.Render(value) == text ||
        (!column.isEmpty() && !output.isEmpty() && output[0] == column[0] &&
         ((column.size() == 2 && output.size() == 2 && SameColumn(column, output, qualifiers)) ||
          (readsDerived && !unionKeys && (column.size() == 1 || output.size() == 1))));
    if (!same)
      continue;
    // Outside a union a key is written as it names the column, unless the column's lone
    // name is also an alias, which would be read back as that alias.
    const auto isAlias = [&](const QString& name) {
      for (int j = 0; j < items->GetCount(); ++j)
        if (const TastToken* other = IdentifierAlias(items->GetItems(j)); other && Folded(other) == name)
          return true;
      return false;
    };
    if (!unionKeys && (output.size() != 1 || !isAlias(output[0])))
      return nullptr;
    if (const TastToken* alias = IdentifierAlias(item)) {
      // A union's key names the column by its alias only where that is the column's alone.
      if (unionKeys && !AliasNamesItAlone(items, i))
        return place(i);
      auto name = NewNode<TSQLObjectColumn>(context);
      name->AddName(CloneNode(alias, context));
      return NewNode<TSQLExpressionColumn>(context, std::move(name));
    }
    return nullptr;
  }
  return nullptr;
}

// The output column names a derived table delivers, upper-cased.
QStringList DeliveredNames(TSQLFromDader* derived)
{
  QStringList names;
  if (TastAliasExpressionsList* columns = derived->ColumnNames()) {
    for (int i = 0; i < columns->GetCount(); ++i)
      if (auto* alias = dynamic_cast<TSQLAliasExpression*>(columns->GetItems(i));
          alias && alias->AliasToken())
        names << Folded(alias->AliasToken());
    return names;
  }
  TSQLSubDaderSelectExpression* select =
      derived->Statement() ? derived->Statement()->FirstUnionSubDader() : nullptr;
  TSQLSelectItems* items = select ? select->SelectItems() : nullptr;
  for (int i = 0; items && i < items->GetCount(); ++i) {
    if (const TastToken* alias = IdentifierAlias(items->GetItems(i)))
      names << Folded(alias);
    else if (const QStringList parts = ColumnParts(OutputExpression(items->GetItems(i)), true);
             !parts.isEmpty())
      names << parts[0];
  }
  return names;
}

// The grouping keys of a SELECT block with one FROM source, as the grid has them: a bare
// name is the row of the first output column without alias or key before it of that
// name (the row occupies the name); a qualified key that names the source is a row of
// its own, unless the bare name is bound to the source (a derived table delivering it),
// when all name one column. A column the block shows with an alias is known by the alias.
void GroupingKeysOfOneSource(TvxStatementChecker& checker, TastNodeWithList* keys,
                             TSQLSubDaderSelectExpression* select, TSQLFromSource* source)
{
  QStringList sourceNames;
  if (TSQLAliasObjectAlias* alias = source->Alias(); alias && alias->Identifier())
    sourceNames << Folded(alias->Identifier());
  if (TSQLDatabaseObject* name = source->SourceName(); name && name->GetCount() > 0)
    sourceNames << Folded(name->GetItems(0));
  auto* derived = dynamic_cast<TSQLFromDader*>(source);
  const QStringList delivered = derived ? DeliveredNames(derived) : QStringList();
  // A column key's name as the dialect compares names.
  const auto nameOf = [&](TastNode* key) {
    auto* expression = dynamic_cast<TSQLExpressionColumn*>(key);
    const TastToken* name = expression && expression->Column() && expression->Column()->GetCount() > 0
                                ? expression->Column()->GetItems(0)
                                : nullptr;
    return name ? Folded(name) : QString();
  };
  std::map<QString, std::unique_ptr<TastNode>> first;
  TSQLSelectItems* items = select->SelectItems();
  // The output columns without alias come first; a name bound to the derived table is
  // not the name of another column.
  for (int j = 0; j < items->GetCount(); ++j) {
    auto* output = dynamic_cast<TSQLSelectItemExpression*>(items->GetItems(j));
    const QStringList parts = output ? ColumnParts(output->Expression()) : QStringList();
    if (!parts.isEmpty() && !output->Alias() && (parts.size() == 1 || sourceNames.contains(parts[1])) &&
        !delivered.contains(parts[0]))
      first.emplace(nameOf(output->Expression()), CloneNode(output->Expression(), &checker.Context()));
  }
  for (int i = 0; i < keys->GetCount(); ++i) {
    const QStringList parts = ColumnParts(keys->GetItems(i));
    if (parts.isEmpty())
      continue;
    const auto aliased = [&] {
      for (int j = 0; j < items->GetCount(); ++j) {
        auto* output = dynamic_cast<TSQLSelectItemExpression*>(items->GetItems(j));
        if (output && output->Alias() && ColumnParts(output->Expression()) == parts)
          return true;
      }
      return false;
    };
    const bool bare = parts.size() == 1;
    const bool bound = derived && delivered.contains(parts[0]);
    if (!bare && (!sourceNames.contains(parts[1]) || aliased()))
      continue;
    const QString name = nameOf(keys->GetItems(i));
    const auto earlier = first.find(name);
    if (earlier == first.end())
      first.emplace(name, CloneNode(keys->GetItems(i), &checker.Context()));
    else if (bare || bound)
      keys->SetItems(i, CloneNode(earlier->second.get(), &checker.Context()));
  }
}

// The sort keys of each statement and the grouping keys of each SELECT block, as the
// model writes them (KeyAsRow).
void KeysAsRows(TvxStatementChecker& checker, TSQLSelectStatement* statement,
                const QList<QStringList>& qualifiers)
{
  std::vector<std::pair<TastNodeWithList*, TSQLSubDaderSelectExpression*>> lists;
  std::set<const TastNodeWithList*> unions;
  const auto sorted = [&](TSQLSubSelectStatement* query) {
    // The ORDER BY of a query's only SELECT block, where the query has none, is the query's
    // (a dialect may read it as the block's).
    if (!query->OrderBy() && query->GetCount() == 1)
      if (TSQLSubDaderSelectExpression* select = query->FirstUnionSubDader(); select && select->OrderBy())
        lists.emplace_back(select->OrderBy(), select);
    if (!query->OrderBy() || query->GetCount() == 0)
      return;
    if (query->GetCount() > 1)
      unions.insert(query->OrderBy());
    if (TSQLSubDaderSelectExpression* select = query->FirstUnionSubDader())
      lists.emplace_back(query->OrderBy(), select);
  };
  statement->TraverseASTTreeDepthFirst([&](TastNodeBase* node) {
    if (auto* query = dynamic_cast<TSQLSubSelectStatement*>(node))
      sorted(query);
    else if (auto* select = dynamic_cast<TSQLSubDaderSelectExpression*>(node); select && select->GroupBy())
      lists.emplace_back(select->GroupBy(), select);
  });
  // The walk leaves out the statement itself.
  sorted(statement);
  for (const auto& list : lists) {
    // Plain variables: a lambda below captures them, and clang 14 captures no structured binding.
    TastNodeWithList* keys = list.first;
    TSQLSubDaderSelectExpression* select = list.second;
    if (!select->SelectItems())
      continue;
    const bool sort = dynamic_cast<TSQLOrderByClause*>(keys) != nullptr;
    // The model binds a bare name to the last source of the block when that source's
    // columns are known (a derived table's); it looks up an unbound one among the output
    // columns. A union's keys name its result columns, by name alone.
    bool readsDerived = false;
    std::set<const TastNodeBase*> inner;
    std::vector<TSQLFromSource*> sources;
    if (select->FromClause())
      select->FromClause()->TraverseASTTreeDepthFirst([&](TastNodeBase* node) {
        if (inner.count(node) || dynamic_cast<TSQLFromGroup*>(node) || !dynamic_cast<TSQLFromSource*>(node))
          return;
        sources.push_back(static_cast<TSQLFromSource*>(node));
        readsDerived = readsDerived || dynamic_cast<TSQLFromDader*>(node);
        node->TraverseASTTreeDepthFirst([&](TastNodeBase* below) { inner.insert(below); });
        if (!dynamic_cast<TSQLFromDader*>(node))
          readsDerived = false;
      });
    const bool unionKeys = unions.count(keys) > 0;
    // Sort keys that name one output column, by its place, its alias or its column, are
    // one row of the grid: the first is written (-1: no output column's row; -2: the row
    // of a key before). A union's keys are matched before they are written as the names
    // of its result columns, which no longer say which column a key named.
    std::vector<int> rowsOfKeys;
    const auto matchRows = [&] {
      std::set<int> taken;
      for (int i = 0; i < keys->GetCount(); ++i) {
        auto* item = dynamic_cast<TSQLOrderByItem*>(keys->GetItems(i));
        const int row =
            item ? OutputRowOfKey(item->Expression(), select->SelectItems(), qualifiers, taken) : -1;
        rowsOfKeys.push_back(row >= 0 && !taken.insert(row).second ? -2 : row);
      }
    };
    if (sort && unionKeys)
      matchRows();
    for (int i = 0; i < keys->GetCount(); ++i) {
      auto* item = sort ? dynamic_cast<TSQLOrderByItem*>(keys->GetItems(i)) : nullptr;
      TastNode* key = item ? item->Expression() : keys->GetItems(i);
      if (!key)
        continue;
      std::unique_ptr<TastNode> row = KeyAsRow(checker, key, select->SelectItems(), sort, readsDerived,
                                               unionKeys, qualifiers, int(sources.size()));
      if (row && item)
        item->SetExpression(std::move(row));
      else if (row)
        keys->SetItems(i, std::move(row));
    }
    if (!sort && sources.size() == 1)
      GroupingKeysOfOneSource(checker, keys, select, sources[0]);
    if (!sort)
      continue;
    if (!unionKeys)
      matchRows();
    for (int i = keys->GetCount() - 1; i >= 0; --i)
      if (rowsOfKeys[size_t(i)] == -2)
        keys->Delete(i);
  }
}

// A column list as the model writes it for a query's columns: cut (a derived table's) to the
// number of columns the query's first SELECT delivers and completed with the names of the further columns,
// when none of its columns stands for several and each further one has a name of its own.
void ColumnNamesAsTheModelWritesThem(TvxBaseSQLContext* context, TastAliasExpressionsList* list,
                                     TSQLSubSelectStatement* query, bool cut)
{
  TSQLSubDaderSelectExpression* select = query ? query->FirstUnionSubDader() : nullptr;
  TSQLSelectItems* items = select ? select->SelectItems() : nullptr;
  if (!list || !items || items->GetCount() == 0)
    return;
  std::vector<const TastToken*> names;
  for (int i = 0; i < items->GetCount(); ++i) {
    auto* expression = dynamic_cast<TSQLSelectItemExpression*>(items->GetItems(i));
    if (!expression)
      return;
    auto* column = dynamic_cast<TSQLExpressionColumn*>(expression->Expression());
    const TastToken* name = IdentifierAlias(expression);
    if (!name && !expression->Alias() && column && column->Column() && column->Column()->GetCount() > 0)
      name = column->Column()->GetItems(0);
    names.push_back(name);
  }
  while (cut && list->GetCount() > items->GetCount())
    list->Delete(list->GetCount() - 1);
  if (list->GetCount() >= items->GetCount() ||
      std::find(names.begin() + list->GetCount(), names.end(), nullptr) != names.end())
    return;
  for (size_t i = size_t(list->GetCount()); i < names.size(); ++i)
    list->Add(NewNode<TSQLAliasExpression>(context, CloneNode(names[i], context)));
}

// The column lists of derived tables and CTEs as the model writes them.
void DerivedColumnNamesAsTheModelWritesThem(TvxStatementChecker& checker, TSQLSelectStatement* statement)
{
  const TvxBaseSyntaxProvider* provider = checker.Context().SyntaxProvider();
  const bool mandatory = provider && provider->IsCTEColumnNamesMandatory();
  std::vector<std::tuple<TastAliasExpressionsList*, TSQLSubSelectStatement*, bool>> lists;
  statement->TraverseASTTreeDepthFirst([&](TastNodeBase* node) {
    if (auto* source = dynamic_cast<TSQLFromDader*>(node); source && source->ColumnNames())
      lists.emplace_back(source->ColumnNames(), source->Statement(), true);
    else if (auto* cte = dynamic_cast<TSQLWithClauseItem*>(node); cte && cte->ColumnNames() && mandatory)
      lists.emplace_back(cte->ColumnNames(), cte->Statement(), false);
  });
  for (auto [list, query, cut] : lists)
    ColumnNamesAsTheModelWritesThem(&checker.Context(), list, query, cut);
}

// Where the dialect demands a CTE's column names, a CTE's list is completed with the names
// of its first SELECT's columns, when each column has one of its own and none stands for
// several.
void CteColumnNamesAsTheModelWritesThem(TvxStatementChecker& checker, TSQLSelectStatement* statement)
{
  TvxBaseSQLContext* context = &checker.Context();
  const TvxBaseSyntaxProvider* provider = context->SyntaxProvider();
  if (!provider || !provider->IsCTEColumnNamesMandatory())
    return;
  std::vector<TSQLWithClauseItem*> ctes;
  statement->TraverseASTTreeDepthFirst([&](TastNodeBase* node) {
    if (auto* cte = dynamic_cast<TSQLWithClauseItem*>(node))
      ctes.push_back(cte);
  });
  for (TSQLWithClauseItem* cte : ctes) {
    TSQLSubDaderSelectExpression* select =
        cte->Statement() ? cte->Statement()->FirstUnionSubDader() : nullptr;
    TSQLSelectItems* items = select ? select->SelectItems() : nullptr;
    if (!items)
      continue;
    std::vector<const TastToken*> names;
    for (int i = 0; i < items->GetCount(); ++i) {
      auto* expression = dynamic_cast<TSQLSelectItemExpression*>(items->GetItems(i));
      auto* column = expression ? dynamic_cast<TSQLExpressionColumn*>(expression->Expression()) : nullptr;
      const TastToken* name = IdentifierAlias(items->GetItems(i));
      if (!name && expression && !expression->Alias() && column && column->Column() &&
          column->Column()->GetCount() > 0)
        name = column->Column()->GetItems(0);
      names.push_back(name);
    }
    if (std::find(names.begin(), names.end(), nullptr) != names.end())
      continue;
    if (!cte->ColumnNames())
      cte->SetColumnNames(NewNode<TastAliasExpressionsList>(context));
    for (size_t i = size_t(cte->ColumnNames()->GetCount()); i < names.size(); ++i)
      cte->ColumnNames()->Add(NewNode<TSQLAliasExpression>(context, CloneNode(names[i], context)));
  }
}

// A PLAN stream naming a table, written as the datasource it is bound to: a PLAN sees the
// sources of its own SELECT block only (not those of an enclosing query, of another union
// member or inside a derived table). A stream that is the name a source of its block is
// known by (its alias, or the name of a table without one) stays; else it is written as
// the alias of the last aliased table of that name in the block; else as it stands.
void PlanStreamsAsTheModelWritesThem(TvxStatementChecker& checker, TSQLSelectStatement* statement)
{
  TvxBaseSQLContext* context = &checker.Context();
  std::vector<TIBSQLPlanItem*> streams;
  statement->TraverseASTTreeDepthFirst([&](TastNodeBase* node) {
    if (auto* stream = dynamic_cast<TIBSQLPlanItem*>(node))
      streams.push_back(stream);
  });
  // Most statements have no plan: the blocks below cost a walk per nesting level.
  if (streams.empty())
    return;
  // Each node's innermost SELECT block.
  std::map<const TastNodeBase*, TSQLSubDaderSelectExpression*> block;
  statement->TraverseASTTreeDepthFirst([&](TastNodeBase* node) {
    if (auto* select = dynamic_cast<TSQLSubDaderSelectExpression*>(node))
      select->TraverseASTTreeDepthFirst([&](TastNodeBase* below) { block[below] = select; });
  });
  const auto folded = [&](const TastToken* token) {
    auto* identifier = dynamic_cast<const TastTokenIdentifier*>(token);
    return identifier ? context->FoldIdentifier(*identifier) : Folded(token);
  };
  for (TIBSQLPlanItem* stream : streams) {
    TSQLDatabaseObject* name = stream->StreamName();
    if (!name || name->GetCount() != 1 || !block.count(stream))
      continue;
    TSQLSubDaderSelectExpression* select = block[stream];
    if (!select->FromClause())
      continue;
    const QString wanted = folded(name->GetItems(0));
    TSQLFromSource* bound = nullptr;
    bool visible = false;
    select->FromClause()->TraverseASTTreeDepthFirst([&](TastNodeBase* node) {
      auto* source = dynamic_cast<TSQLFromSource*>(node);
      if (!source || block[node] != select)
        return;
      TSQLDatabaseObject* table = source->SourceName();
      TSQLAliasObjectAlias* alias = source->Alias();
      const bool aliased = alias && alias->Identifier();
      if (aliased && folded(alias->Identifier()) == wanted)
        visible = true;
      else if (table && table->GetCount() > 0 && folded(table->GetItems(table->GetCount() - 1)) == wanted) {
        if (aliased)
          bound = source;
        else
          visible = true;
      }
    });
    if (visible || !bound)
      continue;
    auto written = NewNode<TSQLDatabaseObject>(context);
    written->AddName(CloneNode(bound->Alias()->Identifier(), context));
    stream->SetStreamName(std::move(written));
  }
}

// The statement as the dialect renders it with the model's rewrites of sort keys and
// empty sub-queries; the text as it stands when it does not parse.
QString AsTheModelWritesIt(TvxStatementChecker& checker, const QString& text)
{
  std::unique_ptr<TSQLSelectStatement> statement;
  try {
    statement = checker.Parse(text);
  } catch (const Exception&) {
    return text;
  }
  // Conditions as the criteria grid normalises them (double NOT, De Morgan, flat AND
  // and OR lists); collected first, since they are replaced.
  std::vector<TSQLSubDaderSelectExpression*> selects;
  statement->TraverseASTTreeDepthFirst([&](TastNodeBase* node) {
    if (auto* select = dynamic_cast<TSQLSubDaderSelectExpression*>(node))
      selects.push_back(select);
  });
  for (TSQLSubDaderSelectExpression* select : selects) {
    // A select list with nothing in it is written as *.
    if (select->FromClause() && (!select->SelectItems() || select->SelectItems()->GetCount() == 0)) {
      auto items = NewNode<TSQLSelectItems>(&checker.Context());
      items->Add(NewNode<TSQLSelectItemAllColumns>(&checker.Context()));
      select->SetSelectItems(std::move(items));
    }
    if (select->WhereClause())
      select->SetWhereClause(SimplifyLogicalExpression(select->ExtractWhereClause()));
    if (select->HavingClause())
      select->SetHavingClause(SimplifyLogicalExpression(select->ExtractHavingClause()));
  }
  std::vector<TSQLFromSource*> joined;
  statement->TraverseASTTreeDepthFirst([&](TastNodeBase* node) {
    if (auto* source = dynamic_cast<TSQLFromSource*>(node); source && source->JoinCondition())
      joined.push_back(source);
  });
  for (TSQLFromSource* source : joined) {
    source->SetJoinCondition(SimplifyLogicalExpression(source->ExtractJoinCondition()));
    TvxLink::RemoveOuterJoinComparisonMarks(source->JoinCondition());
  }
  // Table names and the aliases they are given anywhere in the statement: a key
  // qualified by either names the same datasource.
  QList<QStringList> qualifiers;
  statement->TraverseASTTreeDepthFirst([&](TastNodeBase* node) {
    auto* source = dynamic_cast<TSQLFromSource*>(node);
    TSQLDatabaseObject* name = source ? source->SourceName() : nullptr;
    TSQLAliasObjectAlias* alias = source ? source->Alias() : nullptr;
    if (name && name->GetCount() > 0 && alias && alias->Identifier())
      qualifiers << QStringList{Folded(name->GetItems(0)), Folded(alias->Identifier())};
  });
  KeysAsRows(checker, statement.get(), qualifiers);
  CteColumnNamesAsTheModelWritesThem(checker, statement.get());
  PlanStreamsAsTheModelWritesThem(checker, statement.get());
  DerivedColumnNamesAsTheModelWritesThem(checker, statement.get());
  // The sort keys of queries; those of a window or an aggregate are written as they stand.
  std::set<const TastNodeBase*> querySorts{statement->OrderBy()};
  // The query each SELECT block is a member of (the innermost around it: the walk meets
  // the outer queries first).
  std::map<TSQLSubDaderSelectExpression*, TSQLSubSelectStatement*> memberOf;
  auto members = [&](TSQLSubSelectStatement* query) {
    query->TraverseASTTreeDepthFirst([&](TastNodeBase* node) {
      if (auto* select = dynamic_cast<TSQLSubDaderSelectExpression*>(node))
        memberOf[select] = query;
    });
  };
  members(statement.get());
  statement->TraverseASTTreeDepthFirst([&](TastNodeBase* node) {
    if (auto* query = dynamic_cast<TSQLSubSelectStatement*>(node)) {
      querySorts.insert(query->OrderBy());
      members(query);
    } else if (auto* select = dynamic_cast<TSQLSubDaderSelectExpression*>(node))
      querySorts.insert(select->OrderBy());
  });
  // A SELECT block's own ORDER BY beside its query's, or a union member's (which picks the
  // member's rows for its row limit), is written as it stands: its literal keys stay.
  std::map<TSQLSubSelectStatement*, int> memberCount;
  for (const auto& [select, query] : memberOf)
    ++memberCount[query];
  std::set<const TastNodeBase*> ownSorts;
  for (const auto& [select, query] : memberOf)
    if (select->OrderBy() && (memberCount[query] > 1 || query->OrderBy()))
      ownSorts.insert(select->OrderBy());
  statement->TraverseASTTreeDepthFirst([&](TastNodeBase* node) {
    auto* subquery = dynamic_cast<TSQLSubSelectStatement*>(node);
    if (subquery && subquery != statement.get() && IsSubDaderEmpty(subquery))
      if (std::unique_ptr<TSQLSubSelectStatement> empty = EmptySubDaderAST(&checker.Context())) {
        while (subquery->GetCount() > 0)
          subquery->Extract(0);
        while (empty->GetCount() > 0)
          subquery->Add(empty->Extract(0));
      }
    // ORDER BY and GROUP BY keys: each once, the first kept.
    auto* keys = dynamic_cast<TSQLOrderByClause*>(node) ? static_cast<TastNodeWithList*>(node)
                                                        : dynamic_cast<TSQLGroupByList*>(node);
    if (!keys || (dynamic_cast<TSQLOrderByClause*>(node) && !querySorts.count(node)))
      return;
    QStringList seen;
    std::vector<QStringList> columns;
    for (int i = 0; i < keys->GetCount();) {
      TastNode* key = keys->GetItems(i);
      if (auto* item = dynamic_cast<TSQLOrderByItem*>(key)) {
        key = item->Expression();
        if (IsLiteralSortKey(key) && !ownSorts.count(node)) {
          keys->Delete(i);
          continue;
        }
      }
      const QString text = key ? checker.Render(key) : QString();
      const QStringList column = ColumnParts(key);
      const bool again =
          seen.contains(text) || std::any_of(columns.begin(), columns.end(), [&](const QStringList& other) {
            return SameColumn(column, other, qualifiers);
          });
      if (again)
        keys->Delete(i);
      else {
        seen << text;
        if (!column.isEmpty())
          columns.push_back(column);
        ++i;
      }
    }
  });
  // An ORDER BY left without keys is not written.
  auto dropEmptyOrderBy = [](TastNodeBase* node) {
    auto drop = [](auto* owner) {
      if (owner && owner->OrderBy() && owner->OrderBy()->GetCount() == 0)
        owner->ExtractOrderBy();
    };
    drop(dynamic_cast<TSQLSubDaderSelectExpression*>(node));
    drop(dynamic_cast<TSQLSubSelectStatement*>(node));
  };
  dropEmptyOrderBy(statement.get());
  statement->TraverseASTTreeDepthFirst(dropEmptyOrderBy);
  return checker.Render(statement.get());
}

// The tokens one sorted list holds more often than the other, a few of them.
QStringList Surplus(const QStringList& a, const QStringList& b)
{
  QStringList result;
  qsizetype i = 0, j = 0;
  while (i < a.size() && result.size() < 5) {
    if (j < b.size() && a[i] == b[j]) {
      ++i;
      ++j;
    } else if (j < b.size() && b[j] < a[i])
      ++j;
    else
      result << a[i++];
  }
  return result;
}

} // namespace

TvxModelChecker::TvxModelChecker(TvxBaseSyntaxProvider* provider)
    : FEngine(std::make_unique<DaderEngine>()), FTokens(std::make_unique<TvxStatementChecker>(provider))
{
  FEngine->SetSyntaxProvider(provider);
  // A statement that is no SELECT is a parse failure here, not a reason to sleep.
  FEngine->SetAllowSleepMode(false);
}

TvxModelChecker::~TvxModelChecker() = default;

std::unique_ptr<TastNode> TvxModelChecker::ResultTree() const
{
  return FEngine->Dader()->GetResultAST();
}

QString TvxModelChecker::LoadAndRender(const QString& text)
{
  FEngine->SetSql(text);
  return FEngine->GetSql();
}

TvxModelChecker::Result TvxModelChecker::RoundTrip(const QString& text)
{
  Result result;
  // One step: load (a parse error is its own kind), then render.
  auto step = [&](const QString& input, const QString& what, QString& rendered,
                  std::unique_ptr<TastNode>& tree) {
    try {
      // Emptied first: text equal to the current SQL would load nothing.
      FEngine->Clear();
      FEngine->SetSql(input);
    } catch (const EvxSQLError& e) {
      result.Failed = Stage::Parse;
      result.Detail = what + OneLine(e.Message());
      return false;
    } catch (const Exception& e) {
      result.Failed = Stage::Load;
      result.Detail = what + OneLine(e.Message());
      return false;
    }
    try {
      // The tree is kept for the meaning check, beyond the next load.
      tree = ResultTree();
      rendered = FEngine->GetSql();
    } catch (const Exception& e) {
      result.Failed = Stage::Render;
      result.Detail = what + OneLine(e.Message());
      return false;
    }
    return true;
  };
  std::unique_ptr<TastNode> t1, t2;
  if (!step(text, QString(), result.Rendered, t1))
    return result;
  if (result.Rendered.isEmpty()) {
    if (!IsSubDaderEmpty(dynamic_cast<TSQLSubSelectStatement*>(t1.get()))) {
      result.Failed = Stage::Tokens;
      result.Detail = QStringLiteral("a query that is not empty rendered as empty text");
    }
    return result;
  }
  QString r2;
  if (!step(result.Rendered, QStringLiteral("loading r1: "), r2, t2))
    return result;
  if (r2 != result.Rendered) {
    result.Failed = Stage::Fixpoint;
    result.Detail = FirstDifference(result.Rendered, r2);
    return result;
  }
  const QString difference = FirstMeaningDifference(t1.get(), t2.get());
  if (!difference.isEmpty()) {
    result.Failed = Stage::Meaning;
    result.Detail = difference;
    return result;
  }
  const QString tokens = TokenDifference(text, result.Rendered);
  if (!tokens.isEmpty()) {
    result.Failed = Stage::Tokens;
    result.Detail = tokens;
  }
  return result;
}

QString TvxModelChecker::TokenDifference(const QString& text, const QString& rendered)
{
  const QStringList a = ModelComparedTokens(*FTokens, AsTheModelWritesIt(*FTokens, text));
  const QStringList b = ModelComparedTokens(*FTokens, rendered);
  if (a == b)
    return {};
  return QStringLiteral("lost %1, added %2 in: %3")
      .arg(Surplus(a, b).join(QLatin1Char(' ')), Surplus(b, a).join(QLatin1Char(' ')), OneLine(rendered));
}

const char* TvxModelChecker::StageName(Stage stage)
{
  switch (stage) {
  case Stage::Parse:
    return "parse";
  case Stage::Load:
    return "load";
  case Stage::Render:
    return "render";
  case Stage::Fixpoint:
    return "fixpoint";
  case Stage::Meaning:
    return "meaning";
  case Stage::Tokens:
    return "tokens";
  case Stage::Passed:
    break;
  }
  return "passed";
}

} // namespace vx
