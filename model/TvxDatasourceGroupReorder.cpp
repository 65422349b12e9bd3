// The join order of a FROM group: after links are drawn or deleted, outer sides change
// or items go, the written order may no longer be valid SQL. The group is rebuilt from
// its links: connected sets, each laid out so that every ON condition stands at the
// last item it needs, with the join kind its outer sides call for.

#include "model/TvxDatasourceGroup.h"

#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLJoinKind.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "model/TvxDatasource.h"
#include "model/TvxLink.h"
#include "model/engine/DaderEngine.h"

#include <algorithm>

namespace vx {

namespace {

template <class List, class Item> bool Contains(const List& list, const Item* item)
{
  return std::find(list.begin(), list.end(), item) != list.end();
}

// The outer sides of a link as the join of item reads them.
struct TSidePair {
  bool Left = false;
  bool Right = false;
  bool operator==(const TSidePair&) const = default;
};

TSidePair SidesOf(const TvxLink* link)
{
  return {link->LeftType() == ltOuter, link->RightType() == ltOuter};
}

const TastNodeClass* KindClassOf(TSidePair sides)
{
  if (sides.Left)
    return sides.Right ? &TSQLJoinKindFull::StaticClass() : &TSQLJoinKindLeft::StaticClass();
  return sides.Right ? &TSQLJoinKindRight::StaticClass() : &TSQLJoinKindInner::StaticClass();
}

} // namespace

struct TvxDatasourceGroup::TDatasourcesSet {
  std::vector<TvxDatasourceBase*> FDatasources;
  std::vector<TvxLink*> FSetLinks;
  // The items of a dissolved nested group, which that group has laid out already: they
  // keep their order and join kinds, so its brackets go without a change of meaning.
  bool FLaidOut = false;
};

bool TvxDatasourceGroup::IsReorderRequired() const
{
  if (FItems.empty())
    return !FLinks.empty();
  if (std::any_of(FLinks.begin(), FLinks.end(), [](const TvxLink* link) { return link->IsNew(); }))
    return true;
  if (FItems.size() == 1 && dynamic_cast<TvxDatasourceGroup*>(FItems.front()))
    return true;
  for (size_t i = 0; i < FItems.size(); ++i) {
    TvxDatasourceBase* item = FItems[i];
    // WHERE links do not decide the join list.
    std::vector<TvxLink*> own;
    for (TvxLink* link : FLinks)
      if (link->Place() == lpFrom && link->OwnerDatasource() == item)
        own.push_back(link);
    const TSQLJoinKind* kind = item->GetJoinKind();
    if (i == 0 && !own.empty())
      return true;
    if (!kind && !own.empty())
      return true;
    if (kind && !dynamic_cast<const TSQLJoinKindCross*>(kind) && own.empty())
      return true;
    if (auto* nested = dynamic_cast<TvxDatasourceGroup*>(item); nested && nested->FItems.empty())
      return true;
    if (!kind)
      continue;
    for (TvxLink* link : own) {
      for (TvxDatasourceBase* level : link->SameLevelDatasources()) {
        const int at = IndexOf(level);
        if (at < 0 || size_t(at) > i)
          return true;
      }
      if ((link->LeftType() == ltOuter) != kind->IsLeftOuter() ||
          (link->RightType() == ltOuter) != kind->IsRightOuter())
        return true;
    }
  }
  return false;
}

void TvxDatasourceGroup::ReorderDatasourcesInternal()
{
  const bool allowed = !Component() || Component()->CanReorderDatasources();
  if (!allowed || !IsReorderRequired()) {
    NotifySQLUpdatedRecursive();
  } else {
    // Connected sets, in the order of their first items.
    std::vector<TvxLink*> fromLinks;
    for (TvxLink* link : FLinks)
      if (link->Place() == lpFrom)
        fromLinks.push_back(link);
    std::vector<TvxDatasourceBase*> rest = FItems;
    TDatasourcesSets sets;
    while (!rest.empty()) {
      auto& set = *sets.emplace_back(std::make_unique<TDatasourcesSet>());
      CollectDatasourcesSet(set, rest.front(), rest, fromLinks);
      // A link of a lone item joins nothing at this level.
      while (set.FDatasources.size() == 1 && !set.FSetLinks.empty()) {
        TvxLink* link = set.FSetLinks.front();
        set.FSetLinks.erase(set.FSetLinks.begin());
        std::erase(fromLinks, link);
        link->Free();
      }
      std::sort(set.FDatasources.begin(), set.FDatasources.end(),
                [this](TvxDatasourceBase* a, TvxDatasourceBase* b) { return IndexOf(a) < IndexOf(b); });
    }
    DissolveLoneNestedGroups(sets);
    if (FGroup)
      MoveUnlinkedItemsOut(sets);
    for (size_t i = sets.size(); i-- > 0;) {
      TDatasourcesSet& set = *sets[i];
      auto* nested =
          set.FDatasources.size() == 1 ? dynamic_cast<TvxDatasourceGroup*>(set.FDatasources[0]) : nullptr;
      if (nested && nested->FItems.empty()) {
        nested->Free();
        set.FDatasources.clear();
      }
      if (set.FDatasources.empty())
        sets.erase(sets.begin() + std::ptrdiff_t(i));
    }
    FItems.clear();
    for (auto& set : sets)
      LayoutDatasourcesSet(*set);
    SetWhereLinkKinds();
  }
  for (TvxLink* link : FLinks)
    link->ClearNew();
  // Requests made by the run's own moves are answered by it.
  FReorderNeeded = false;
}

void TvxDatasourceGroup::CollectDatasourcesSet(TDatasourcesSet& set, TvxDatasourceBase* datasource,
                                               std::vector<TvxDatasourceBase*>& rest,
                                               std::vector<TvxLink*>& fromLinks)
{
  if (!Contains(set.FDatasources, datasource)) {
    std::erase(rest, datasource);
    set.FDatasources.push_back(datasource);
  }
  // An index scan from the end: the recursion may take links from any place.
  std::ptrdiff_t i = std::ptrdiff_t(fromLinks.size()) - 1;
  while (i >= 0) {
    TvxLink* link = fromLinks[size_t(i)];
    const bool take = (rest.size() == 1 && !fromLinks.empty()) ||
                      Contains(link->SameLevelDatasources(), datasource) ||
                      (link->LeftDatasource() && Contains(set.FDatasources, link->LeftDatasource()));
    if (!take) {
      --i;
      continue;
    }
    fromLinks.erase(fromLinks.begin() + i);
    set.FSetLinks.push_back(link);
    const std::vector<TvxLink*> tail(fromLinks.begin() + i, fromLinks.end());
    for (TvxDatasourceBase* level : std::vector<TvxDatasourceBase*>(link->SameLevelDatasources()))
      if (!Contains(set.FDatasources, level))
        CollectDatasourcesSet(set, level, rest, fromLinks);
    const bool tailKept = fromLinks.size() >= tail.size() &&
                          std::equal(tail.begin(), tail.end(), fromLinks.end() - std::ptrdiff_t(tail.size()));
    i = std::ptrdiff_t(fromLinks.size()) - 1 - (tailKept ? std::ptrdiff_t(tail.size()) : 0);
  }
}

void TvxDatasourceGroup::DissolveLoneNestedGroups(TDatasourcesSets& sets)
{
  for (size_t i = sets.size(); i-- > 0;) {
    TDatasourcesSet& set = *sets[i];
    auto* nested =
        set.FDatasources.size() == 1 ? dynamic_cast<TvxDatasourceGroup*>(set.FDatasources[0]) : nullptr;
    if (!nested)
      continue;
    set.FDatasources.clear();
    set.FLaidOut = true;
    WithBatch(nested, [&] {
      for (TvxDatasourceBase* item : std::vector<TvxDatasourceBase*>(nested->FItems)) {
        item->SetGroup(this);
        set.FDatasources.push_back(item);
      }
      for (TvxLink* link : std::vector<TvxLink*>(nested->FLinks)) {
        link->SetDatasourceGroup(this);
        // WHERE links come along but take no part in the layout.
        if (link->Place() == lpFrom)
          set.FSetLinks.push_back(link);
      }
    });
    nested->Free();
  }
}

void TvxDatasourceGroup::MoveUnlinkedItemsOut(TDatasourcesSets& sets)
{
  TvxDatasourceGroup* parent = FGroup;
  for (size_t i = sets.size(); i-- > 0;) {
    TDatasourcesSet& set = *sets[i];
    if (!set.FSetLinks.empty() || set.FLaidOut)
      continue;
    const int at = parent->IndexOf(this) + 1;
    for (auto it = set.FDatasources.rbegin(); it != set.FDatasources.rend(); ++it) {
      TvxDatasourceBase* moved = *it;
      moved->SetGroup(parent);
      parent->ExtractInternal(moved);
      parent->InsertInternal(at, moved);
      for (TvxLink* link : std::vector<TvxLink*>(parent->FLinks)) {
        if (!Contains(link->SameLevelDatasources(), this))
          continue;
        const auto& referenced = link->ReferencedDatasources();
        if (std::none_of(referenced.begin(), referenced.end(),
                         [&](TvxDatasource* d) { return moved->ContainsDatasource(d, true); }))
          continue;
        if (link->OwnerDatasource() == this)
          link->SetOwnerDatasourceInternal(moved);
        else
          link->RecalcSameLevelDatasources(link->OwnerDatasource());
      }
    }
    sets.erase(sets.begin() + std::ptrdiff_t(i));
    parent->NotifyReorderNeeded();
  }
}

void TvxDatasourceGroup::LayoutDatasourcesSet(TDatasourcesSet& set)
{
  const TvxBaseSyntaxProvider* provider = SQLContext()->SyntaxProvider();
  const bool crossJoins = provider && provider->IsSupportCrossJoin();
  std::vector<TvxDatasourceBase*> placed;

  auto concerns = [](const TvxLink* link, const TvxDatasourceBase* item) {
    if (link->IsSimple())
      return item->ContainsDatasource(link->LeftDatasource(), true) ||
             item->ContainsDatasource(link->RightDatasource(), true);
    return link->OwnerDatasource() == item;
  };
  // The link's last unplaced same-level datasource is item.
  auto completes = [&](const TvxLink* link, const TvxDatasourceBase* item) {
    if (!concerns(link, item))
      return false;
    bool any = false;
    for (TvxDatasourceBase* level : link->SameLevelDatasources()) {
      if (Contains(placed, level))
        continue;
      if (level != item)
        return false;
      any = true;
    }
    return any;
  };
  // The outer sides as seen from item, the item on the right.
  auto sidesFor = [](const TvxLink* link, const TvxDatasourceBase* item) {
    const TSidePair sides = SidesOf(link);
    const bool straight = link->OwnerDatasource() == item ||
                          (link->IsSimple() && item->ContainsDatasource(link->RightDatasource(), true));
    return straight ? sides : TSidePair{sides.Right, sides.Left};
  };
  // A condition that is no simple link is written in its owner's ON: the owner waits for
  // every datasource the condition names (t CROSS JOIN u JOIN p ON ... AND u.z > 1).
  auto waits = [&](const TvxDatasourceBase* item) {
    for (const TvxLink* link : set.FSetLinks)
      if (!link->IsSimple() && link->OwnerDatasource() == item)
        for (TvxDatasourceBase* level : link->SameLevelDatasources())
          if (level != item && !Contains(placed, level))
            return true;
    return false;
  };
  auto canPlace = [&](const TvxDatasourceBase* item) {
    if (waits(item))
      return false;
    bool anyCompleting = false;
    bool haveReference = false;
    TSidePair reference;
    for (const TvxLink* link : set.FSetLinks) {
      if (!completes(link, item))
        continue;
      anyCompleting = true;
      if (link->IsNew())
        continue;
      const TSidePair sides = sidesFor(link, item);
      if (!haveReference) {
        reference = sides;
        haveReference = true;
      } else if (!(sides == reference))
        return false;
    }
    return placed.empty() ? !anyCompleting : anyCompleting;
  };
  std::vector<TvxLink*> taken;
  // Takes the completing links, attaches them to item, and gives its join kind.
  auto kindFor = [&](TvxDatasourceBase* item) -> const TastNodeClass* {
    bool found = false;
    TSidePair sides;
    for (size_t i = set.FSetLinks.size(); i-- > 0;) {
      TvxLink* link = set.FSetLinks[i];
      if (!completes(link, item))
        continue;
      set.FSetLinks.erase(set.FSetLinks.begin() + std::ptrdiff_t(i));
      // Read before the flip: a link turned round by a RIGHT join rewrite thus gives
      // its new owner a LEFT join. The links then take the sides of the kind given.
      sides = SidesOf(link);
      found = true;
      taken.push_back(link);
      if (link->IsSimple() && link->OwnerDatasource() != item) {
        link->FlipLink();
        // The condition belongs to the item at this level, not to a datasource inside it.
        link->SetOwnerDatasourceInternal(item);
      }
    }
    if (found)
      return KindClassOf(sides);
    return crossJoins ? &TSQLJoinKindCross::StaticClass() : nullptr;
  };

  while (set.FLaidOut && !set.FDatasources.empty()) {
    TvxDatasourceBase* item = set.FDatasources.front();
    set.FDatasources.erase(set.FDatasources.begin());
    placed.push_back(item);
    // The first item of a set is written without a join kind, as in the layout below.
    if (placed.size() == 1)
      item->SetFromSourceJoinKind(nullptr);
  }
  while (!set.FDatasources.empty()) {
    TvxDatasourceBase* item = nullptr;
    const TastNodeClass* kindClass = nullptr;
    taken.clear();
    for (TvxDatasourceBase* candidate : set.FDatasources)
      if (canPlace(candidate)) {
        item = candidate;
        break;
      }
    if (item)
      kindClass = kindFor(item);
    else {
      const auto ready = std::find_if(set.FDatasources.begin(), set.FDatasources.end(),
                                      [&](const TvxDatasourceBase* candidate) { return !waits(candidate); });
      item = ready != set.FDatasources.end() ? *ready : set.FDatasources.front();
      kindClass = crossJoins ? &TSQLJoinKindCross::StaticClass() : nullptr;
    }
    std::erase(set.FDatasources, item);
    placed.push_back(item);

    TSQLJoinKind* current = item->GetJoinKind();
    // The first item of any group is written without a join kind, so it keeps none.
    if (placed.size() == 1 || !kindClass)
      item->SetFromSourceJoinKind(nullptr);
    else if (!current || current->NodeClass() != kindClass) {
      std::unique_ptr<TSQLJoinKind> kind(static_cast<TSQLJoinKind*>(kindClass->CreateInstance(SQLContext())));
      // Settings such as the OUTER keyword carry over.
      if (current)
        kind->Assign(current);
      item->SetFromSourceJoinKind(std::move(kind));
    }
    for (TvxLink* link : taken)
      item->SetLinkSideTypesFromKind(link);
  }

  if (placed.size() > 2 && provider && provider->IsForceBinaryANSIJoins())
    NestIntoBinaryJoins(placed);
  for (TvxDatasourceBase* item : placed) {
    item->DestroyCachedResultASTs();
    AddInternal(item);
  }
}

void TvxDatasourceGroup::NestIntoBinaryJoins(std::vector<TvxDatasourceBase*>& placed)
{
  while (placed.size() > 2) {
    placed[0] = NestItems({placed[0], placed[1]});
    placed.erase(placed.begin() + 1);
  }
}

TvxDatasourceGroup* TvxDatasourceGroup::NestItems(const std::vector<TvxDatasourceBase*>& items)
{
  auto* nested = new TvxDatasourceGroup(FTopGroup, this, Component());
  ExtractInternal(nested);
  nested->FDatasourceAST = NewNode<TSQLFromGroup>(SQLContext());
  nested->FDatasourceAST->SetModelObject(nested);
  for (TvxDatasourceBase* item : items)
    item->SetGroup(nested);
  for (TvxLink* link : std::vector<TvxLink*>(FLinks)) {
    const auto& level = link->SameLevelDatasources();
    const bool inside = !level.empty() && std::all_of(level.begin(), level.end(), [&](TvxDatasourceBase* d) {
      return Contains(items, d);
    });
    if (inside)
      link->SetDatasourceGroup(nested);
    else
      for (TvxDatasourceBase* item : items)
        link->MoveDatasourceIntoGroup(item, nested);
  }
  return nested;
}

void TvxDatasourceGroup::SetWhereLinkKinds()
{
  for (TvxLink* drawn : std::vector<TvxLink*>(FLinks)) {
    if (drawn->Place() != lpWhere || !drawn->IsSimple() || !drawn->IsNew())
      continue;
    for (TvxLink* join : FLinks) {
      if (!join->IsSimple() || join->IsNew())
        continue;
      const bool same = join->LeftDatasource() == drawn->LeftDatasource() &&
                        join->RightDatasource() == drawn->RightDatasource();
      const bool crossed = join->LeftDatasource() == drawn->RightDatasource() &&
                           join->RightDatasource() == drawn->LeftDatasource();
      if (!same && !crossed)
        continue;
      const bool leftOuter = join->LeftType() == ltOuter;
      const bool rightOuter = join->RightType() == ltOuter;
      const TastNodeClass* kind;
      if (!leftOuter && !rightOuter)
        kind = &TSQLJoinKindInner::StaticClass();
      else if (leftOuter && rightOuter)
        kind = &TSQLJoinKindOuter::StaticClass();
      else if (same)
        kind = leftOuter ? &TSQLJoinKindLeft::StaticClass() : &TSQLJoinKindRight::StaticClass();
      else
        kind = leftOuter ? &TSQLJoinKindRight::StaticClass() : &TSQLJoinKindLeft::StaticClass();
      drawn->SetJoinKindClass(kind);
      break;
    }
  }
}

} // namespace vx
