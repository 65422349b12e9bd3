// The row's aggregate, grouping and sort settings, and the select, grouping and sort
// items the row gives the statement written from the model.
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
  // The walk only looks through the brackets. The returned key still owns them, so (a) stays (a)
  // and just the column's mark is cleared. A null key passes both casts and comes back null.
  TSQLExpressionItem* value = key.get();
  while (auto* brackets = dynamic_cast<TSQLExpressionBrackets*>(value))
    value = brackets->Operand();
  if (auto* column = dynamic_cast<TSQLExpressionColumn*>(value); column && column->Column())
    column->Column()->SetOuterJoinMark(false);
  return key;
}

// The display form of an aggregate name: the function name alone, never quoted.
QString AggregateDisplayName(TvxBaseSQLContext* context, const TSQLQualifiedName* name)
{
  // A throwaway aggregate node is built so that the name is written the way it would be inside a
  // call. It gets a clone, which leaves the caller's name untouched.
  auto call = NewNode<TSQLExpressionAggregate>(context, name->Clone(context));
  return call->Name()->SimpleSQL(context->SQLVavezarExpressionNonQuoted());
}

} // namespace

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
  // Without an aggregate the prefix is dropped, not remembered for an aggregate set later.
  if (!FAggregate || FAggregate->ParamPrefix() == prefix)
    return;
  WithBatch(this, [&] {
    FAggregate->SetParamPrefix(prefix);
    NotifySQLUpdated();
  });
}

// The given node is only copied, so callers may pass a local one, as SetAggregateString does. Null
// removes the aggregate and also puts the row's conditions under ctWhere, even when there was no
// aggregate to remove; SetGroupingTypeString orders its calls around this.
void TvxSelectItem::SetAggregate(const TSQLExpressionAggregate* aggregate)
{
  // Past this point the row's own node would be assigned to itself.
  if (aggregate && aggregate == FAggregate.get())
    return;
  WithBatch(this, [&] {
    if (!aggregate)
      FAggregate.reset();
    else {
      // Assign is used only between nodes of one class. An aggregate of another class is dropped
      // first and replaced by a clone.
      if (FAggregate && FAggregate->NodeClass() != aggregate->NodeClass())
        FAggregate.reset();
      if (FAggregate)
        FAggregate->Assign(aggregate);
      else
        FAggregate = CloneNode(aggregate, SQLContext());
    }
    // An aggregated row cannot be a grouping key as well, and a condition on an aggregate belongs
    // in HAVING, so both settings change together with the aggregate.
    if (FAggregate) {
      SetGrouping(false);
      SetConditionsType(ctHaving);
    } else
      SetConditionsType(ctWhere);
    CalcColumnAndDatasource();
    NotifySQLUpdated();
  });
}

// Fills the lists with the aggregate names that fit the row's content. Each pointer may be null
// when the caller does not need that list. A value fills oneParam and prefixed, while an
// all-columns row fills star alone, so the callers can search all three lists without asking what
// the row holds.
void TvxSelectItem::GetAggregateNameList(TSQLQualifiedNamesList* star, TSQLQualifiedNamesList* oneParam,
                                         TSQLQualifiedNamesList* prefixed) const
{
  // Cleared before the early returns, so a row without an expression or provider gives empty lists
  // instead of old names.
  for (TSQLQualifiedNamesList* list : {star, oneParam, prefixed})
    if (list)
      list->Clear();
  TvxBaseSyntaxProvider* provider = Provider();
  if (!FExpression || !provider)
    return;
  if (dynamic_cast<TSQLExpressionItem*>(FExpression.get())) {
    // A logical condition is no aggregate argument where the dialect keeps conditions and values
    // apart.
    if (IsLogicalExpression() && !IsUniversalExpressions())
      return;
    if (oneParam)
      provider->Get1ParamAggregateNames(*oneParam);
    if (prefixed) {
      provider->GetPrefixed1ParamAggregateNames(*prefixed);
      // Custom functions from the metadata go into the prefixed list alone, so they are offered
      // and accepted with Distinct too. They are cloned because the container keeps its own
      // entries.
      if (TvxMetadataContainer* container = SQLContext()->MetadataContainer())
        if (const auto* custom = container->CustomAggregateFunctions())
          for (int i = 0; i < custom->Count(); ++i)
            prefixed->Add(custom->Items(i)->Clone(SQLContext()));
    }
  } else if (IsAllColumnsItem() && star)
    provider->GetStarAggregateNames(*star);
}

// The prefix is appended as a word, so Count with ppDistinct gives "Count Distinct", a form that
// SetAggregateString takes apart again by its suffix.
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

// The first string is empty and stands for no aggregate. Names from the prefixed list appear
// twice, so a prefixed Count alone gives "", "Count", "Count Distinct".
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
  // The sort ignores case and is stable, so names that compare equal stay in the order they were
  // collected. The Distinct variants are added after sorting, which keeps each next to its plain
  // name.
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

// Accepts the strings GetAggregateStringList offers, in any letter case. Empty text removes the
// aggregate, and a name that fits none of the row's lists leaves the row as it is.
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
  // The suffix is cut off to find the function name. "count distinct" becomes "COUNT DISTINCT",
  // loses the 9 characters of " DISTINCT" and leaves "COUNT" with ppDistinct. Text without a
  // suffix keeps ppAll.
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
    // The prefixed list is searched first because only its functions may carry DISTINCT.
    if (match(prefixed, prefix))
      return;
    // A DISTINCT that no prefixed function took stops here. Going on would set the plain aggregate
    // and silently change what is computed.
    if (prefix != TSQLAggregateParamPrefix::ppAll)
      return;
    if (!match(oneParam, prefix))
      match(star, prefix);
  });
}

void TvxSelectItem::SetAggregateStringUI(const QString& text)
{
  LogUI("SetAggregateStringUI", "AAggregateString", text);
  // The batch is opened on the list, not the row, since the other rows may change as well.
  WithBatch(FSelectList, [&] {
    SetAggregateString(text);
    // The first aggregate in a list without grouping makes the other selected rows grouping keys:
    // with a and b selected, Sum on b groups by a. In the opposite case, a selected row that has
    // lost its aggregate in a grouped list becomes a grouping key itself, since it could not be
    // output otherwise.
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

// Works as a switch: the name the row already has removes the aggregate, another name from the
// row's lists replaces it, and a name in none of them changes nothing.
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
  // The prefixed list comes first, so a name found in several lists counts as one that may keep
  // its prefix.
  for (auto [list, prefixKept] : {std::pair{&prefixed, true}, {&oneParam, false}, {&star, false}})
    for (int i = 0; i < list->Count(); ++i)
      if (context->IsQualifiedNamesEqual(list->GetItems(i), name)) {
        const bool keepsPrefix = prefixKept; // a structured binding cannot be captured everywhere yet
        WithBatch(this, [&] {
          if (FAggregate) {
            // Only the name is exchanged, so Count(Distinct x) becomes Sum(Distinct x) when the
            // new function is in the prefixed list. For the other lists the prefix goes back to
            // ppAll.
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
  // Changes the flag alone. The aggregate, conditions type, other rows and FGroupingAsLoaded stay
  // as they are; SetGroupingUI is the one that adjusts those.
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
    // The row's place in the WHERE or HAVING order was for the old type. Once removed, its
    // conditions are written after the listed rows, in row order, until AddConditionOrder lists it
    // again.
    FSelectList->RemoveFromConditionOrders(this);
    NotifySQLUpdated();
  });
}

void TvxSelectItem::LoadGrouping()
{
  // Set here and not through SetGrouping, which returns at once for a row that is already
  // grouping.
  FGroupingAsLoaded = true;
  SetGrouping(true);
}

void TvxSelectItem::SetGroupingUI(bool value)
{
  // Cleared before the early return, so even a call that leaves the grouping unchanged ends the
  // loaded state.
  FGroupingAsLoaded = false;
  if (value == FGrouping)
    return;
  WithBatch(this, [&] {
    // Must be read before FGrouping changes. Afterwards this row would itself count as a grouping
    // row, and the first grouping in a list would not be recognised as the first.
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
      // This is the list's first grouping key. The other rows that are output or sorted and have
      // no aggregate must become keys too, or the grouped query could not use them: grouping a
      // while b is selected gives GROUP BY a, b.
      const TvxSelectListOptions* options = Component() ? Component()->SelectListOptions() : nullptr;
      const bool msStyle = options && options->UseMSStyleGrouping();
      for (int i = 0; i < FSelectList->GetCount(); ++i) {
        TvxSelectItem* item = FSelectList->GetItems(i);
        // This row passes the test as well when it is selected or sorted, so with the MS style its
        // ctWhere from above becomes ctHaving.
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
  // Indexed by the enum value, so the strings must stay in the order of the enum.
  static const char* const names[] = {"ctNone", "ctWhere", "ctHaving"};
  LogUI("SetConditionsTypeUI", "AConditionsType", QString::fromLatin1(names[type]));
  if (type == FConditionsType)
    return;
  WithBatch(this, [&] {
    // Stored before the calls below, so the ctWhere that SetAggregate(nullptr) asks for is already
    // in place. A type other than ctWhere needs a grouping key or an aggregate, so a row without
    // an aggregate is made a key, without touching the other rows.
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
  // The text comes from three settings together: grouping, conditions type and aggregate.
  // Combinations not listed, such as a grouping row with ctWhere, give an empty string, which
  // SetGroupingTypeString ignores when it is written back.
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
  // The empty entry for no aggregate is dropped, since here Where, Group By and Having say that.
  QStringList strings = GetAggregateStringList();
  if (!strings.isEmpty() && strings.first().isEmpty())
    strings.removeFirst();
  const bool conditions = IsSupportConditions();
  // The fixed words go before the aggregates: Where, Group By, Having, then the functions, or
  // Group By alone in front when the row takes no conditions.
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
      // SetConditionsTypeUI returns early when the type is already ctWhere, so the aggregate is
      // removed separately. Ungrouping comes last; on a row that was a grouping key it also hides
      // the row and ends its sort.
      SetConditionsTypeUI(ctWhere);
      SetAggregate(nullptr);
      SetGroupingUI(false);
    } else if (trimmed.compare(QLatin1String("GROUP BY"), Qt::CaseInsensitive) == 0) {
      // The order matters. SetGroupingUI may group the other rows, and both it and
      // SetAggregate(nullptr) can leave ctWhere, so ctHaving is set last. Grouping with ctHaving
      // is the pair GetGroupingTypeString shows as "Group By".
      SetGroupingUI(true);
      SetAggregate(nullptr);
      SetConditionsTypeUI(ctHaving);
    } else if (trimmed.compare(QLatin1String("HAVING"), Qt::CaseInsensitive) == 0) {
      // The first two calls can set ctWhere, so ctHaving follows them. It goes through
      // SetConditionsType because SetConditionsTypeUI would turn the row back into a grouping key.
      SetAggregate(nullptr);
      SetGroupingUI(false);
      SetConditionsType(ctHaving);
    } else {
      // Plain SetGrouping is used because SetGroupingUI(false) could hide the row and remove its
      // sort, while an aggregated row may keep both.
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
  // The refusal above is thrown before anything changes, so the row stays unsorted. It concerns
  // new keys only; a sorted row may still change direction or lose its sort.
  WithBatch(this, [&] {
    FSortType = type;
    std::vector<TvxSelectItem*>& list = FSelectList->OrderByItems();
    if (type != stNone) {
      // A change from ascending to descending keeps the row's place among the keys; only a new key
      // goes to the end.
      if (std::find(list.begin(), list.end(), this) == list.end())
        list.push_back(this);
      // A fresh node drops the direction stored in a loaded one. GetOrderByItem writes only a
      // descending order explicitly, so an old descending mark would survive a change to
      // ascending. FOrderByKey stays, and a key given by place is still written by place.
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
  // GetSortOrder counts from 0 and gives -1 for a row that is not sorted; the text counts from 1.
  return FSortType == stNone ? QString() : QString::number(GetSortOrder() + 1);
}

void TvxSelectItem::SetSortOrder(int index)
{
  WithBatch(this, [&] {
    // An unsorted row is first added as an ascending key at the end, so it has a place to move
    // from. If the index is then out of range, the row stays sorted there.
    if (FSortType == stNone)
      SetSortType(stAsc);
    std::vector<TvxSelectItem*>& list = FSelectList->OrderByItems();
    const int current = GetSortOrder();
    if (index == current || index < 0 || index >= int(list.size()))
      return;
    // The index is the final place, counted after the row is taken out: with keys a, b, c, moving
    // a to 2 leaves b, c and then gives b, c, a.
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
      // SetSortType(stNone) does not touch the null ordering, so it is reset here; otherwise it
      // would return with the next sort.
      SetSortNullOrdering(TSQLOrderByNullOrdering::obnDefault);
      return;
    }
    upper = upper.toUpper();
    for (TVorlexItemSortType type : {stAsc, stDesc}) {
      const QString name = SortTypeToString(type).toUpper();
      // Matching works both ways: a shortened word is the start of the name, and a text with a
      // nulls ending starts with the name. Ascending is tried first. Unrecognised text leaves the
      // direction as it was.
      if (name.startsWith(upper) || upper.startsWith(name)) {
        SetSortType(type);
        // In a grouped query a column can be sorted only when it is a grouping key or aggregated.
        if (!IsAggregatedExpression() && !FGrouping && FSelectList->IsDaderWithGrouping())
          SetGrouping(true);
        break;
      }
    }
    // Text that names neither end puts the null ordering back to the default, so choosing the
    // plain direction removes an earlier Nulls First.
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
    // Text that is no number leaves a newly sorted row as the last key, ascending.
    if (!ok || trimmed == GetSortOrderString())
      return;
    const int count = int(FSelectList->OrderByItems().size());
    // Turns the 1-based number into an index held within the list: with 3 keys, 5 gives 2 and 0
    // gives 0.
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
  // GetExpression supplies the value that takes the alias. An all-columns row for which it gives
  // nothing is cloned as it stands, without an alias.
  if (UExpr expression = GetExpression())
    result =
        NewNode<TSQLSelectItemExpression>(context, std::move(expression), CloneNode(FAlias.get(), context));
  else if (IsAllColumnsItem())
    result.reset(static_cast<TSQLSelectItem*>(FExpression->Clone(context).release()));
  // Links the written node back to its row; the cast is needed because this method is const.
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
  // The alias can be named only while the row is selected, since a hidden row's alias is not in
  // the statement.
  if (Provider() && Provider()->IsSupportGroupByAlias() && FSelect && FAlias &&
      dynamic_cast<TastTokenIdentifier*>(FAlias->AliasToken())) {
    auto column = NewNode<TSQLObjectColumn>(context);
    column->AddName(CloneNode(FAlias->AliasToken(), context));
    return NewNode<TSQLExpressionColumn>(context, std::move(column));
  }
  return WithoutOuterJoinMark(GetExpression());
}

// Chooses how the key is written by trying forms in turn: as loaded, by place, by a union's result
// name, by alias, and last by the expression. The first one that yields a node wins. A null result
// means the row adds no key, and GetOrderByClause skips it.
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
    // Zero means the row is not output or comes after an all-columns row, whose width is unknown.
    // Hidden rows are not counted: with a, hidden b and c, the place of c is 2.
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
    // The row must have exactly one result name, and no other selected row may share it. Otherwise
    // the key falls through to the place below.
    if (names.size() == 1 && FSelectList->IsUniqueColumnName(names.front(), this)) {
      if (aliasIdentifier)
        expression = columnNamed(CloneNode(FAlias->AliasToken(), context));
      else if (FExpressionColumnName && FExpressionColumnName->GetCount() > 0)
        expression = columnNamed(CloneNode(FExpressionColumnName->GetItems(0), context));
    }
  }
  const bool byAlias = Provider() && Provider()->IsSupportOrderByAlias();
  // A key loaded as the alias stays the alias even when the name is not unique. A key loaded as a
  // value keeps its expression unless that is a literal or would be read back as an alias.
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
  // Ascending needs no call, since SetSortType starts from a fresh node and a loaded ascending one
  // holds no descending mark.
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
  // Restoring the prefixes changes the tree, so it is done on a copy. A column Id that is written
  // as o.Id then has two parts and cannot be taken for an alias.
  std::unique_ptr<TSQLExpressionItem> written = value->Clone(SQLContext());
  written->RestoreColumnPrefixRecursive(true);
  auto* writtenColumn = dynamic_cast<TSQLExpressionColumn*>(ExpressionRemoveBrackets(written.get()));
  return writtenColumn && writtenColumn->Column() && writtenColumn->Column()->GetCount() == 1 &&
         FSelectList->IsAliasAssigned(FoldedName(column->Column()->GetItems(0)));
}

// Takes the node and its settings without the check in SetSortType, and does not add the row to
// the ORDER BY rows; LoadOrderByListFromAST does that just before calling. The item must not be
// null.
void TvxSelectItem::LoadOrderByItemFromAST(std::unique_ptr<TSQLOrderByItem> item, TOrderByKey key)
{
  FSortType = item->SortOrder() == TSQLOrderByOrders::obDesc ? stDesc : stAsc;
  FSortNullOrdering = item->NullOrdering();
  // The expression is dropped because GetOrderByItem builds it anew from the row each time, so
  // later edits of the row reach the key.
  item->SetExpression(nullptr);
  FOrderByItem = std::move(item);
  FOrderByKey = key;
}

} // namespace vx
