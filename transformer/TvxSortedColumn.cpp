/*
 * Keeps the sortings and aggregations chosen for a query, each tied to an output column or
 * standing as free text. Both lists own their items but only point to the columns, which belong to
 * the column list. Since a rebuild replaces those columns, each item saves the column's SQL text
 * when it is made, and Cleanup must run after the rebuild to tie items to the new columns or drop
 * them. Adding, reading and copying all go through Add, which sets the parent and reports the
 * change.
 */
#include "transformer/TvxSortedColumn.h"

#include "metadata/TvxMetadataBase.h"
#include "transformer/TvxOutputColumn.h"

namespace vx {

namespace {

template <class T> int IndexOfItem(const std::vector<std::unique_ptr<T>>& items, const T* item)
{
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].get() == item)
      return int(i);
  return -1;
}

// Compares column pointers, not names, and returns the first match. A null column would match the
// first item that has no column.
template <class T>
int IndexOfColumn(const std::vector<std::unique_ptr<T>>& items, const TvxOutputColumn* column)
{
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i]->Column() == column)
      return int(i);
  return -1;
}

// Takes the element out, detaches and frees it, then reports the change.
template <class T>
void DeleteItem(TvxUpdatablePersistent& list, std::vector<std::unique_ptr<T>>& items, int index)
{
  if (index < 0 || index >= int(items.size()))
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
  // The item is moved out before the erase, so the list no longer contains it by the time it is
  // detached and freed.
  std::unique_ptr<T> item = std::move(items[size_t(index)]);
  items.erase(items.begin() + index);
  item->SetParent(nullptr);
  item.reset();
  list.NotifyUpdated();
}

template <class T> void ClearItems(TvxUpdatablePersistent& list, std::vector<std::unique_ptr<T>>& items)
{
  // Clearing an empty list is not a change, so nothing is reported.
  if (items.empty())
    return;
  items.clear();
  list.NotifyUpdated();
}

// The column of a copied element: the target's column of the same name in the query.
const TvxOutputColumn* CopiedColumn(const TvxOutputColumn* column, const TvxOutputColumnsList* columns)
{
  return column && columns ? columns->FindColumnByOriginalName(column->StatisticsColumn().ColumnNameInDader)
                           : nullptr;
}

} // namespace

// ---- TvxSortedColumn ----

TvxSortedColumn::TvxSortedColumn(const TvxOutputColumn* column, TVorlexItemSortType sortType,
                                 const QString& text)
    : FColumn(column), FText(text), FSortType(sortType),
      FSavedExpression(column ? column->GetStatisticsColumnExpressionForSorting() : QString())
{
}

void TvxSortedColumn::SetSortType(TVorlexItemSortType value)
{
  if (FSortType == value)
    return;
  FSortType = value;
  NotifyUpdated();
}

TvxXmlNode TvxSortedColumn::Write(TvxXmlNode parent) const
{
  TvxXmlNode element = parent.AppendElement(QStringLiteral("sort"));
  element.SetAttribute(QStringLiteral("expression"), FText);
  WriteColumn(element, FColumn);
  // stNone writes no type attribute, and Read turns a missing type back into stNone.
  if (FSortType == stAsc)
    element.SetAttribute(QStringLiteral("type"), QStringLiteral("asc"));
  else if (FSortType == stDesc)
    element.SetAttribute(QStringLiteral("type"), QStringLiteral("desc"));
  return element;
}

// ---- TvxSortedColumnsList ----

TvxSortedColumnsList::~TvxSortedColumnsList() = default;

// A column or text occurs once, and adding it again replaces the old sorting in its place. With A
// asc, B asc in the list, adding A desc gives A desc, B asc and returns 0, so the sort priority is
// kept.
int TvxSortedColumnsList::Add(std::unique_ptr<TvxSortedColumn> sorting)
{
  int index = -1;
  InBatchUpdate(*this, [&] {
    index = sorting->Column() ? IndexOf(sorting->Column()) : IndexOf(sorting->Text());
    // Must come before the moves below, which leave sorting null.
    sorting->SetParent(this);
    if (index >= 0) {
      FItems[size_t(index)] = std::move(sorting);
    } else {
      FItems.push_back(std::move(sorting));
      index = Count() - 1;
    }
    NotifyUpdated();
  });
  return index;
}

void TvxSortedColumnsList::Delete(int index)
{
  DeleteItem(*this, FItems, index);
}

int TvxSortedColumnsList::IndexOf(const TvxSortedColumn* sorting) const
{
  return IndexOfItem(FItems, sorting);
}

int TvxSortedColumnsList::IndexOf(const TvxOutputColumn* column) const
{
  return IndexOfColumn(FItems, column);
}

// Looks only at sortings without a column, since those on a column are identified by the column.
// The comparison is exact, including case.
int TvxSortedColumnsList::IndexOf(const QString& text) const
{
  for (size_t i = 0; i < FItems.size(); ++i)
    if (!FItems[i]->Column() && FItems[i]->Text() == text)
      return int(i);
  return -1;
}

// A negative index is ignored, so the result of IndexOf can be passed straight in. An index past
// the end still throws from Delete.
int TvxSortedColumnsList::RemoveAt(int index)
{
  if (index >= 0)
    InBatchUpdate(*this, [&] { Delete(index); });
  return index;
}

void TvxSortedColumnsList::Clear()
{
  ClearItems(*this, FItems);
}

void TvxSortedColumnsList::Assign(const TvxSortedColumnsList* source, const TvxOutputColumnsList* columns)
{
  // Assigning a list to itself must stop here, because the Clear below would empty the source
  // before it is copied.
  if (!source || source == this)
    return;
  InBatchUpdate(*this, [&] {
    Clear();
    // Items are built anew rather than shared, so each saves the sort expression of its column in
    // the target query.
    for (const auto& item : source->FItems)
      Add(std::make_unique<TvxSortedColumn>(CopiedColumn(item->Column(), columns), item->SortType(),
                                            item->Text()));
  });
}

void TvxSortedColumnsList::Read(TvxXmlNode element, const TvxOutputColumnsList* columns)
{
  InBatchUpdate(*this, [&] {
    Clear();
    for (TvxXmlNode child = element.FirstChild(); child; child = child.NextSibling()) {
      if (!child.IsElement() || child.NodeName() != u"sort")
        continue;
      bool found = false;
      const TvxOutputColumn* column = ReadColumn(child, columns, found);
      // A sorting whose column is gone is dropped. One that names no column has found true and
      // stays as a free text sorting.
      if (!found)
        continue;
      const QString type = child.Attribute(QStringLiteral("type"));
      Add(std::make_unique<TvxSortedColumn>(column,
                                            type == u"asc"    ? stAsc
                                            : type == u"desc" ? stDesc
                                                              : stNone,
                                            child.Attribute(QStringLiteral("expression"))));
    }
  });
}

TvxXmlNode TvxSortedColumnsList::Write(TvxXmlNode parent) const
{
  if (FItems.empty())
    return TvxXmlNode();
  TvxXmlNode element = parent.AppendElement(QStringLiteral("sort_list"));
  for (const auto& item : FItems)
    item->Write(element);
  return element;
}

// Ties each sorting to the column whose sort expression equals the one saved. The old column
// pointer is only tested for null and not followed, since its column may already be freed. With
// columns null nothing matches, and every sorting on a column is removed.
void TvxSortedColumnsList::Cleanup(const TvxOutputColumnsList* columns)
{
  InBatchUpdate(*this, [&] {
    // Going backwards keeps the indexes still to be visited valid when Delete closes the gap.
    for (int i = Count() - 1; i >= 0; --i) {
      TvxSortedColumn* sorting = Items(i);
      // A free text sorting depends on no column and stays as it is.
      if (!sorting->Column())
        continue;
      const TvxOutputColumn* match = nullptr;
      for (int c = 0; columns && c < columns->Count() && !match; ++c)
        if (columns->Items(c)->GetStatisticsColumnExpressionForSorting() == sorting->SavedSortExpression())
          match = columns->Items(c);
      if (match)
        sorting->SetColumn(match);
      else
        Delete(i);
    }
  });
}

// ---- TvxAggregatedColumn ----

TvxAggregatedColumn::TvxAggregatedColumn(const TvxOutputColumn* column, const QString& alias,
                                         const QString& expression)
    : FColumn(column), FHadColumn(column != nullptr),
      FColumnName(column ? column->OriginalName() : QString()),
      FSavedExpression(column ? column->GetStatisticsColumnExpressionForFiltration() : QString()),
      FExpression(expression), FAlias(alias)
{
}

void TvxAggregatedColumn::SetAlias(const QString& value)
{
  if (FAlias == value)
    return;
  FAlias = value;
  NotifyUpdated();
}

TvxXmlNode TvxAggregatedColumn::Write(TvxXmlNode parent) const
{
  TvxXmlNode element = parent.AppendElement(QStringLiteral("aggregation"));
  WriteColumn(element, FColumn);
  element.SetAttribute(QStringLiteral("expression"), FExpression);
  // The alias attribute is written only when there is an alias.
  if (!FAlias.isEmpty())
    element.SetAttribute(QStringLiteral("alias"), FAlias);
  return element;
}

// ---- TvxAggregatedColumnsList ----

TvxAggregatedColumnsList::~TvxAggregatedColumnsList() = default;

// Appends without looking for duplicates, so one column can have both Sum and Max. The alias given
// here replaces the one the item was built with. The returned pointer stays owned by the list.
TvxAggregatedColumn* TvxAggregatedColumnsList::Add(std::unique_ptr<TvxAggregatedColumn> aggregation,
                                                   const QString& alias)
{
  // Taken before the move below, after which aggregation is null.
  TvxAggregatedColumn* item = aggregation.get();
  InBatchUpdate(*this, [&] {
    item->SetAlias(alias);
    item->SetParent(this);
    FItems.push_back(std::move(aggregation));
    NotifyUpdated();
  });
  return item;
}

void TvxAggregatedColumnsList::Delete(int index)
{
  DeleteItem(*this, FItems, index);
}

int TvxAggregatedColumnsList::IndexOf(const TvxAggregatedColumn* aggregation) const
{
  return IndexOfItem(FItems, aggregation);
}

int TvxAggregatedColumnsList::IndexOf(const TvxOutputColumn* column) const
{
  return IndexOfColumn(FItems, column);
}

// Finds the first item with exactly this expression, whether or not it is tied to a column.
int TvxAggregatedColumnsList::IndexOf(const QString& expression) const
{
  for (size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i]->Expression() == expression)
      return int(i);
  return -1;
}

int TvxAggregatedColumnsList::RemoveAt(int index)
{
  if (index >= 0)
    InBatchUpdate(*this, [&] { Delete(index); });
  return index;
}

void TvxAggregatedColumnsList::Clear()
{
  ClearItems(*this, FItems);
}

void TvxAggregatedColumnsList::Assign(const TvxAggregatedColumnsList* source,
                                      const TvxOutputColumnsList* columns)
{
  if (!source || source == this)
    return;
  InBatchUpdate(*this, [&] {
    Clear();
    // The alias goes through Add and not the constructor, since Add would overwrite it anyway.
    for (const auto& item : source->FItems)
      Add(std::make_unique<TvxAggregatedColumn>(CopiedColumn(item->Column(), columns), QString(),
                                                item->Expression()),
          item->Alias());
  });
}

void TvxAggregatedColumnsList::Read(TvxXmlNode element, const TvxOutputColumnsList* columns)
{
  InBatchUpdate(*this, [&] {
    Clear();
    for (TvxXmlNode child = element.FirstChild(); child; child = child.NextSibling()) {
      if (!child.IsElement() || child.NodeName() != u"aggregation")
        continue;
      bool found = false;
      const TvxOutputColumn* column = ReadColumn(child, columns, found);
      // Items are added in document order, which is the order Write saved them in.
      if (found)
        Add(std::make_unique<TvxAggregatedColumn>(column, QString(),
                                                  child.Attribute(QStringLiteral("expression"))),
            child.Attribute(QStringLiteral("alias")));
    }
  });
}

// An aggregation on a column follows the column of its name (of the two that share a
// name, the one read from the same place); its expression names that column, so it
// goes with the column.
QStringList TvxAggregatedColumnsList::Cleanup(const TvxOutputColumnsList* columns)
{
  QStringList dropped;
  InBatchUpdate(*this, [&] {
    for (int i = Count() - 1; i >= 0; --i) {
      TvxAggregatedColumn* item = Items(i);
      // Asks whether the item was made on a column, which the item records at that time; free
      // expressions are left alone.
      if (!item->HadColumn())
        continue;
      // A unique name is enough, even if the column's SQL text has changed. An empty name is not
      // searched, as it identifies nothing.
      const TvxOutputColumn* match = columns && !item->ColumnName().isEmpty()
                                         ? columns->FindColumnByOriginalName(item->ColumnName())
                                         : nullptr;
      // Reached when the name is empty, shared or gone. With two columns Id read from o.Id and
      // c.Id, a saved c.Id selects the second; without equal name and text there is no match.
      for (int c = 0; columns && c < columns->Count() && !match; ++c)
        if (SameTextAscii(columns->Items(c)->OriginalName(), item->ColumnName()) &&
            columns->Items(c)->GetStatisticsColumnExpressionForFiltration() ==
                item->SavedFiltrationExpression())
          match = columns->Items(c);
      if (match) {
        item->SetColumn(match);
      } else {
        // The loop runs backwards, so prepending restores list order: dropping items 3 and 1
        // returns 1, then 3. The expression is read before Delete frees the item.
        dropped.prepend(item->Expression());
        Delete(i);
      }
    }
  });
  return dropped;
}

// As with sortings, an empty list leaves no element behind and returns an empty node.
TvxXmlNode TvxAggregatedColumnsList::Write(TvxXmlNode parent) const
{
  if (FItems.empty())
    return TvxXmlNode();
  TvxXmlNode element = parent.AppendElement(QStringLiteral("aggregation_list"));
  for (const auto& item : FItems)
    item->Write(element);
  return element;
}

} // namespace vx
