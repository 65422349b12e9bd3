/*
 * Turns the designer's visual layout into a tree of plain items and puts such a tree back onto a
 * model whose objects may have been rebuilt. GetLayout and SetLayout both recurse over the
 * children that CollectLayoutChildren finds, so saving and restoring see the same levels. On the
 * way back CalcLayoutOrder pairs live children with saved items by their CompareLayout scores, and
 * CompareLayout calls CalcLayoutOrder again one level down. Nothing is kept between calls, and the
 * raw item pointers passed around are borrowed from the tree the caller holds.
 */
#include "model/engine/TvxLayout.h"

#include "model/TvxDatasource.h"
#include "model/TvxSelectList.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"

#include <algorithm>

namespace vx {

namespace {

// Works as a sentinel because an ordinary score falls by only one per difference and so stays far
// above it.
constexpr int kOtherKind = -1000;

// Borrowed pointers in saved order, valid only while item keeps its Children.
std::vector<const TvxLayoutItem*> Items(const TvxLayoutItem* item)
{
  std::vector<const TvxLayoutItem*> items;
  items.reserve(item->Children.size());
  for (const auto& child : item->Children)
    items.push_back(child.get());
  return items;
}

} // namespace

// Whatever the three casts do not recognise counts as a sub-query, so two such objects compare as
// the same kind.
TvxLayoutItemType TvxLayout::GetItemType(const TVorlexControlOwner* object)
{
  if (dynamic_cast<const TvxDatasource*>(object))
    return vxliDatasource;
  if (dynamic_cast<const TvxUnionSubDader*>(object))
    return vxliUnionSubDader;
  if (dynamic_cast<const TvxSelectList*>(object))
    return vxliSelectList;
  return vxliSubDader;
}

void TvxLayout::CollectLayoutChildren(const TVorlexControlOwner* object,
                                      std::vector<TVorlexControlOwner*>& list)
{
  for (int i = 0; i < object->GetChildCount(); ++i) {
    TVorlexControlOwner* child = object->GetChild(i);
    // Skipped with its whole subtree, so a dying object neither shifts the positions of the others
    // nor receives a saved item.
    if (child->IsDestroying())
      continue;
    // A match is listed but not entered: its own children belong to its own item and are collected
    // when the caller recurses into it. Other objects are looked through depth first, as if their
    // descendants were direct children.
    if (dynamic_cast<TvxDatasource*>(child) || dynamic_cast<TvxUnionSubDader*>(child) ||
        dynamic_cast<TvxSubDader*>(child) || dynamic_cast<TvxSelectList*>(child))
      list.push_back(child);
    else
      CollectLayoutChildren(child, list);
  }
}

std::unique_ptr<TvxLayoutItem> TvxLayout::GetLayout(const TVorlexControlOwner* object)
{
  auto item = std::make_unique<TvxLayoutItem>();
  item->ItemType = GetItemType(object);
  if (auto* datasource = dynamic_cast<const TvxDatasource*>(object)) {
    item->Top = datasource->GetTop();
    item->Left = datasource->GetLeft();
    item->Height = datasource->GetHeight();
    item->Width = datasource->GetWidth();
    item->Name = datasource->GetNameInDader();
  } else if (auto* selectList = dynamic_cast<const TvxSelectList*>(object)) {
    if (IvxSelectListControl* grid = selectList->GetISelectListControl()) {
      item->GeneralColumnsWidth = grid->GeneralColumnsWidth();
      item->ConditionsColumnsWidth = grid->ConditionsColumnsWidth();
    }
  } else if (auto* unionSubDader = dynamic_cast<const TvxUnionSubDader*>(object)) {
    // Only datasources store a real height, so the field can carry the -1 marker here; SetLayout
    // then leaves the ratio alone.
    if (IvxUnionSubDaderControl* page = unionSubDader->GetIUnionPage())
      item->Ratio = page->Ratio();
    else
      item->Height = -1;
  }
  std::vector<TVorlexControlOwner*> children;
  CollectLayoutChildren(object, children);
  for (const TVorlexControlOwner* child : children)
    item->Children.push_back(GetLayout(child));
  return item;
}

void TvxLayout::SetLayout(TVorlexControlOwner* object, const TvxLayoutItem* item)
{
  // On a mismatch all three pointers stay null and the object itself is left as it is, but its
  // children are still matched below.
  const bool sameKind = GetItemType(object) == item->ItemType;
  auto* datasource = sameKind ? dynamic_cast<TvxDatasource*>(object) : nullptr;
  auto* selectList = sameKind ? dynamic_cast<TvxSelectList*>(object) : nullptr;
  auto* unionSubDader = sameKind ? dynamic_cast<TvxUnionSubDader*>(object) : nullptr;
  // A window never placed (or saved at the pane's edge) keeps its own placement.
  if (datasource && item->Top != 0 && item->Left != 0 && item->Height != 0 && item->Width != 0) {
    datasource->SetTop(item->Top);
    datasource->SetLeft(item->Left);
    // Another datasource taking the place sizes itself: the saved size fits other fields.
    const bool same = QString::compare(datasource->GetNameInDader(), item->Name, Qt::CaseInsensitive) == 0;
    // A window saved as "Orders" at 150 by 200 gets that size back for "ORDERS", but 0 by 0 for
    // "Customers".
    datasource->SetHeight(same ? item->Height : 0);
    datasource->SetWidth(same ? item->Width : 0);
    // The geometry lives in the model; an existing window takes it from there.
    if (auto* window = dynamic_cast<IvxStateSaver*>(datasource->GetControls(0)))
      window->RestoreControlStateFromOwner(*datasource);
  }
  if (IvxSelectListControl* grid = selectList ? selectList->GetISelectListControl() : nullptr) {
    if (!item->GeneralColumnsWidth.empty())
      grid->SetGeneralColumnsWidth(item->GeneralColumnsWidth);
    // Unlike the general widths, these are passed on even when the saved list is empty.
    grid->SetConditionsColumnsWidth(item->ConditionsColumnsWidth);
  }
  if (IvxUnionSubDaderControl* page = unionSubDader ? unionSubDader->GetIUnionPage() : nullptr)
    if (item->Height != -1)
      page->SetRatio(item->Ratio);
  std::vector<TVorlexControlOwner*> children;
  CollectLayoutChildren(object, children);
  // Runs parallel to children; a null entry leaves that child and everything under it untouched.
  const std::vector<const TvxLayoutItem*> order = CalcLayoutOrder(children, Items(item));
  for (size_t i = 0; i < children.size(); ++i)
    if (order[i])
      SetLayout(children[i], order[i]);
}

// A datasource with the saved name, three saved children and two of them matched scores 0 - 3 + 2
// = -1. Extra live children cost nothing, so an object that has only gained children still scores
// 0. A child counts as matched at any score above kOtherKind, so differences deeper down do not
// add up here.
int TvxLayout::CompareLayout(const TVorlexControlOwner* object, const TvxLayoutItem* item)
{
  if (GetItemType(object) != item->ItemType)
    return kOtherKind;
  int result = 0;
  if (auto* datasource = dynamic_cast<const TvxDatasource*>(object))
    if (QString::compare(datasource->GetNameInDader(), item->Name, Qt::CaseInsensitive) != 0)
      --result;
  result -= int(item->Children.size());
  std::vector<TVorlexControlOwner*> children;
  CollectLayoutChildren(object, children);
  if (!children.empty()) {
    const std::vector<const TvxLayoutItem*> order = CalcLayoutOrder(children, Items(item));
    result +=
        int(std::count_if(order.begin(), order.end(), [](const TvxLayoutItem* i) { return i != nullptr; }));
  }
  return result;
}

// The passes run from strict to loose, so a weak match cannot use up an item that fits another
// object perfectly. With datasources A and C against saved B and A, the first pass finds nothing,
// the second gives A the item at index 1, and the third gives C the leftover B at a score of -1.
std::vector<const TvxLayoutItem*> TvxLayout::CalcLayoutOrder(const std::vector<TVorlexControlOwner*>& objects,
                                                             const std::vector<const TvxLayoutItem*>& items)
{
  std::vector<const TvxLayoutItem*> result(objects.size(), nullptr);
  std::vector<bool> used(items.size(), false);
  auto take = [&](size_t object, size_t item) {
    result[object] = items[item];
    used[item] = true;
  };
  // The same place.
  for (size_t i = 0; i < objects.size() && i < items.size(); ++i)
    if (CompareLayout(objects[i], items[i]) == 0)
      take(i, i);
  // A perfect match anywhere.
  for (size_t i = 0; i < objects.size(); ++i)
    for (size_t j = 0; !result[i] && j < items.size(); ++j)
      if (!used[j] && CompareLayout(objects[i], items[j]) == 0)
        take(i, j);
  // The best match of the same kind.
  for (size_t i = 0; i < objects.size(); ++i) {
    if (result[i])
      continue;
    int best = kOtherKind;
    size_t bestItem = items.size();
    for (size_t j = 0; j < items.size(); ++j) {
      if (used[j])
        continue;
      const int score = CompareLayout(objects[i], items[j]);
      // The first free item is taken whatever its score and later ones must beat it, so on a tie
      // the earlier saved item wins.
      if (bestItem == items.size() || score > best) {
        best = score;
        bestItem = j;
      }
    }
    // A best score of kOtherKind means only other kinds were left, and the object stays without an
    // item.
    if (bestItem < items.size() && best > kOtherKind)
      take(i, bestItem);
  }
  return result;
}

} // namespace vx
