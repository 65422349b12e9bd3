#include "core/parse/TvxBaseParser.h"

#include "core/parse/TvxParserKernel.h"

#include <algorithm>

namespace vx {

namespace {

// Keeps the ways for which keep(point) holds, in order, releasing the others
// into stash (null: the thread's, looked up).
template <class Keep> bool Filter(TvxWayPointsList& list, TvxWayPointStash* stash, Keep&& keep)
{
  std::vector<TvxWayPoint*>& v = list.Raw();
  std::size_t w = 0;
  for (TvxWayPoint* p : v) {
    if (keep(p))
      v[w++] = p;
    else
      ReleaseWayPoint(p, stash);
  }
  v.resize(w);
  return w > 0;
}

// A code unit case-folded as a case-insensitive comparison folds it (ASCII
// without a call).
char16_t FoldedUnit(char16_t c)
{
  if (c < 128)
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
  return QChar(c).toCaseFolded().unicode();
}

} // namespace

// ---- Guards ----

void TvxBaseParser::DecisionTooDeep(const TvxWayPointsList& list)
{
  FLimitHit = TvxParseLimit::Depth;
  // The error names the token the nesting had reached.
  FMaxTokenIndex = list.IsEmpty() ? FMaxTokenIndex : list[0]->TokenIndex;
  throw TvxParseAbort{};
}

void TvxBaseParser::WorkExhausted(const TvxWayPointsList& list)
{
  FLimitHit = TvxParseLimit::Work;
  FMaxTokenIndex = list.IsEmpty() ? FMaxTokenIndex : list[0]->TokenIndex;
  throw TvxParseAbort{};
}

// ---- Decision phase ----

int TvxBaseParser::NextTokenFor(int from) const
{
  const bool spaces = FScanner->SkipSpaces();
  const bool comments = FScanner->SkipComments();
  if (spaces && comments)
    return FScanner->NextSignificant(from);
  const int last = FScanner->GetCount() - 1;
  int i = from < 0 ? 0 : from;
  for (; i < last; ++i) {
    const TvxToken& t = FScanner->GetToken(i);
    if (t.IsComment() ? comments : ((t.Kind() == _NewLine || t.Kind() == _ignor) && spaces))
      continue;
    break;
  }
  return i > last ? last : i;
}

void TvxBaseParser::ExpectList(TvxWayPointsList& list, int kind)
{
  if (FLAExpect) {
    Filter(list, FStash, [&](TvxWayPoint* p) {
      const TvxLAEntry a = FLA[std::size_t(p->TokenIndex + 1)];
      if (a.Kind != kind)
        return false;
      p->TokenIndex = a.Index;
      if (a.Index > FMaxTokenIndex)
        FMaxTokenIndex = a.Index;
      return true;
    });
    return;
  }
  Filter(list, FStash, [&](TvxWayPoint* p) {
    const int i = NextTokenFor(p->TokenIndex + 1);
    if (FScanner->GetToken(i).MatchKind() != kind)
      return false;
    p->TokenIndex = i;
    if (i > FMaxTokenIndex)
      FMaxTokenIndex = i;
    return true;
  });
}

bool TvxBaseParser::CheckLATokenList(TvxWayPointsList& list, TvxKindSet kinds)
{
  if (list.IsEmpty())
    return false;
  return Filter(list, FStash, [&](TvxWayPoint* p) { return kinds.Contains(LAKind(p->TokenIndex)); });
}

bool TvxBaseParser::CheckLASecondList(TvxWayPointsList& list, TvxSecondKind second)
{
  return Filter(list, FStash, [&](TvxWayPoint* p) { return SecondFits(p, second); });
}

bool TvxBaseParser::CheckLAToken(TvxWayPointsList& list, std::span<const int> kinds)
{
  return CheckLAToken(list, TvxKindBits(kinds).View());
}

bool TvxBaseParser::CheckLAToken(TvxWayPointsList& list, int kind)
{
  return CheckLAToken(list, std::span<const int>(&kind, 1));
}

bool TvxBaseParser::CheckLANotToken(TvxWayPointsList& list, TvxKindSet kinds)
{
  if (list.IsEmpty())
    return false;
  return Filter(list, FStash, [&](TvxWayPoint* p) { return !kinds.Contains(LAKind(p->TokenIndex)); });
}

bool TvxBaseParser::CheckLANotToken(TvxWayPointsList& list, std::span<const int> kinds)
{
  return CheckLANotToken(list, TvxKindBits(kinds).View());
}

bool TvxBaseParser::CheckLANotToken(TvxWayPointsList& list, int kind)
{
  return CheckLANotToken(list, std::span<const int>(&kind, 1));
}

bool TvxBaseParser::LA2Keeps(int tokenIndex, TvxKindSet kinds) const
{
  const int first = FScanner->NextSignificant(tokenIndex + 1);
  if (FScanner->GetToken(first).Kind() == _EOF)
    return true;
  return !kinds.Contains(FScanner->GetToken(FScanner->NextSignificant(first + 1)).MatchKind());
}

bool TvxBaseParser::CheckLA2NotToken(TvxWayPointsList& list, TvxKindSet kinds)
{
  if (list.IsEmpty())
    return false;
  return Filter(list, FStash, [&](TvxWayPoint* p) { return LA2Keeps(p->TokenIndex, kinds); });
}

bool TvxBaseParser::CheckLA2NotToken(TvxWayPointsList& list, std::span<const int> kinds)
{
  return CheckLA2NotToken(list, TvxKindBits(kinds).View());
}

bool TvxBaseParser::LANotInKeeps(int tokenIndex, const QStringList& strings) const
{
  // Ways ask the same tokens again and again: the answer is kept per token.
  const int count = FScanner->GetCount();
  if (FNotInList.constData() != strings.constData() || FNotInList.size() != strings.size() ||
      FNotInKeeps.size() != std::size_t(count) + 1) {
    FNotInList = strings;
    FNotInKeeps.assign(std::size_t(count) + 1, -1);
    FNotInLengths = 0;
    FNotInFirsts[0] = FNotInFirsts[1] = 0;
    FNotInAny = false;
    for (const QString& s : strings) {
      const char16_t f = s.isEmpty() ? 0 : FoldedUnit(s.front().unicode());
      if (s.isEmpty() || s.size() > 63 || f >= 128) {
        FNotInAny = true;
        continue;
      }
      FNotInLengths |= std::uint64_t(1) << s.size();
      FNotInFirsts[f >> 6] |= std::uint64_t(1) << (f & 63);
    }
  }
  std::int8_t& known = FNotInKeeps[std::size_t(tokenIndex + 1)];
  if (known < 0)
    known = LANotInScan(tokenIndex, strings) ? 1 : 0;
  return known != 0;
}

bool TvxBaseParser::LANotInScan(int tokenIndex, const QStringList& strings) const
{
  const int last = FScanner->GetCount() - 1;
  // The list LANotInKeeps holds: its lengths and first units rule out most
  // tokens before any text is compared.
  const bool sifted = !FNotInAny && strings.constData() == FNotInList.constData() &&
                      strings.size() == FNotInList.size();
  for (int i = tokenIndex + 1;; ++i) {
    const TvxToken& t = FScanner->GetToken(i);
    const QStringView text = t.TextView();
    // Case folding maps one code unit to one, so only equal lengths can match;
    // the first code units are compared before the whole texts (most tokens
    // differ there, and a full comparison costs a call).
    if (sifted) {
      const qsizetype n = text.size();
      const char16_t f = n > 0 ? FoldedUnit(text.front().unicode()) : 0;
      const bool maybe = n > 0 && n < 64 && ((FNotInLengths >> n) & 1) && f < 128 &&
                         ((FNotInFirsts[f >> 6] >> (f & 63)) & 1);
      if (!maybe) {
        if (t.IsSignificant() || i >= last)
          return true;
        continue;
      }
    }
    if (!text.isEmpty()) {
      const char16_t folded = FoldedUnit(text.front().unicode());
      for (const QString& s : strings)
        if (s.size() == text.size() && FoldedUnit(s.front().unicode()) == folded &&
            text.compare(s, Qt::CaseInsensitive) == 0)
          return false;
    } else {
      for (const QString& s : strings)
        if (s.isEmpty())
          return false;
    }
    if (t.IsSignificant() || i >= last)
      return true;
  }
}

bool TvxBaseParser::CheckLANotIn(TvxWayPointsList& list, const QStringList& strings)
{
  if (list.IsEmpty())
    return false;
  return Filter(list, FStash, [&](TvxWayPoint* p) { return LANotInKeeps(p->TokenIndex, strings); });
}

void TvxBaseParser::AddWayNodeList(TvxWayPointsList& list, int value)
{
  TvxWayPointStash& stash = FStash ? *FStash : ThreadWayPointStash();
  std::vector<TvxWayPoint*>& v = list.Raw();
  CountWork(list, (long long)v.size());
  if (FGuided) {
    // NewWayPoint drops the ways the guide leaves.
    std::size_t w = 0;
    for (TvxWayPoint* p : v) {
      TvxWayPoint* q = NewWayPoint(p, value);
      ReleaseWayPoint(p, &stash);
      if (q)
        v[w++] = q;
    }
    v.resize(w);
    return;
  }
  // The list's reference to the old head becomes the new point's Prev.
  for (TvxWayPoint*& p : v) {
    CloseFlat(p);
    p = stash.Extend(p, value);
  }
}

int TvxBaseParser::GuideFlat(const TvxWayPoint* p, int value) const
{
  const int code = p->Flat == -1 ? 0 : -3 - p->Flat;
  const int at = code / kGuideWays + 1, way = code % kGuideWays;
  const auto takes = [&](std::size_t w) {
    const TvxDecisionList& d = FGuide[w];
    return std::size_t(at) < d.size() && d[std::size_t(at)] == value;
  };
  if (takes(std::size_t(way)))
    return -3 - (at * kGuideWays + way);
  // Another way that shares every decision so far.
  for (std::size_t w = 0; w < FGuide.size(); ++w)
    if (int(w) != way && FGuideShared[std::size_t(way) * kGuideWays + w] >= at && takes(w))
      return -3 - (at * kGuideWays + int(w));
  return 0;
}

void TvxBaseParser::ListAddWithWayNode(TvxWayPointsList& target, const TvxWayPointsList& source, int value)
{
  CountWork(source, source.Count());
  target.Raw().reserve(target.Raw().size() + source.Raw().size());
  for (TvxWayPoint* p : source.Raw())
    if (TvxWayPoint* q = NewWayPoint(p, value))
      target.Raw().push_back(q);
}

void TvxBaseParser::ListAddWithWayNode(TvxWayPointsList& target, const TvxWayPointsList& source, int value,
                                       TvxKindSet filter)
{
  for (TvxWayPoint* p : source.Raw())
    if (filter.Contains(LAKind(p->TokenIndex))) {
      CountWork(source, 1);
      if (TvxWayPoint* q = NewWayPoint(p, value))
        target.Raw().push_back(q);
    }
}

bool TvxBaseParser::GraftMemo(TvxWayPointsList& list, int slot, int start)
{
  if (std::size_t(slot) >= FMemoIndex.size())
    return false;
  const std::vector<int>& index = FMemoIndex[std::size_t(slot)];
  const std::size_t at = std::size_t(start + 1);
  if (at >= index.size() || index[at] < 0)
    return false;
  const TvxMemoEntry e = FMemoEntries[std::size_t(index[at])];
  // Raising to the maximum recorded after the first run is exact: the
  // maximum only grows, so it is at least the value before that run.
  if (e.MaxTokenIndex > FMaxTokenIndex)
    FMaxTokenIndex = e.MaxTokenIndex;
  TvxWayPoint* head = list[0];
  if (e.OutcomeCount == 1) {
    const TvxMemoOutcome& out = FMemoOutcomes[std::size_t(e.FirstOutcome)];
    if (out.Head == out.Start) {
      // No decision inside: the way only consumed tokens, as Expect does.
      head->TokenIndex = out.EndIndex;
      return true;
    }
    CountWork(list, 1);
    if (FFlatOn && head->RefCount == 1 && (head->Flat == -1 || (head->Flat >= 0 && head->Flat == FOpenFlat))) {
      // The graft is one entry of the way's flat segment.
      if (head->Flat == -1)
        OpenFlat(head);
      FFlat.push_back(SpliceValue(e.FirstOutcome));
      head->TokenIndex = out.EndIndex;
      return true;
    }
    CloseFlat(head);
    // The list's reference moves from the entering head to the splice.
    TvxWayPoint* p = (FStash ? *FStash : ThreadWayPointStash()).Extend(head, SpliceValue(e.FirstOutcome));
    p->TokenIndex = out.EndIndex;
    list.SetItems(0, p);
    return true;
  }
  TvxPooledWayList result;
  CountWork(list, e.OutcomeCount);
  for (int o = 0; o < e.OutcomeCount; ++o) {
    TvxWayPoint* p = NewWayPoint(head, SpliceValue(e.FirstOutcome + o));
    p->TokenIndex = FMemoOutcomes[std::size_t(e.FirstOutcome + o)].EndIndex;
    result->Raw().push_back(p);
  }
  list.MoveFrom(*result);
  return true;
}

void TvxBaseParser::RecordMemo(const TvxWayPointsList& list, int slot, int start, const TvxWayPoint* head)
{
  TvxMemoEntry e{FMaxTokenIndex, int(FMemoOutcomes.size()), 0};
  for (TvxWayPoint* w : list.Raw()) {
    CloseFlat(w);
    RetainWayPoint(w);
    FMemoOutcomes.push_back({w->TokenIndex, w, head});
    ++e.OutcomeCount;
  }
  if (std::size_t(slot) >= FMemoIndex.size())
    FMemoIndex.resize(std::size_t(slot) + 1);
  std::vector<int>& index = FMemoIndex[std::size_t(slot)];
  if (index.empty())
    index.assign(std::size_t(FScanner->GetCount()) + 1, -1);
  index[std::size_t(start + 1)] = int(FMemoEntries.size());
  FMemoEntries.push_back(e);
}

void TvxBaseParser::ReleaseMemo()
{
  for (TvxMemoOutcome& o : FMemoOutcomes)
    if (o.Head)
      ReleaseWayPoint(o.Head);
  FMemoOutcomes.clear();
}

void TvxBaseParser::DedupeWays(TvxWayPointsList& list)
{
  std::vector<TvxWayPoint*>& v = list.Raw();
  if (v.size() <= 4) {
    // Few ways: comparing them with the kept ones beats stamping.
    std::size_t w = 0;
    for (TvxWayPoint* p : v) {
      bool seen = false;
      for (std::size_t k = 0; k < w && !seen; ++k)
        seen = v[k]->TokenIndex == p->TokenIndex;
      if (seen)
        ReleaseWayPoint(p, FStash);
      else
        v[w++] = p;
    }
    v.resize(w);
    return;
  }
  if (FStamps.size() < std::size_t(FScanner->GetCount()) + 1)
    FStamps.assign(std::size_t(FScanner->GetCount()) + 1, 0);
  if (++FEpoch == 0) {
    std::fill(FStamps.begin(), FStamps.end(), 0);
    FEpoch = 1;
  }
  Filter(list, FStash, [&](TvxWayPoint* p) {
    std::uint32_t& stamp = FStamps[std::size_t(p->TokenIndex + 1)];
    if (stamp == FEpoch)
      return false;
    stamp = FEpoch;
    return true;
  });
}

// ---- Constructs from their data ----

void TvxBaseParser::RunOptWays(TvxWayPointsList& list, const TvxLoopShape& shape, TvxWayBody pre,
                               TvxWayBody body)
{
  const TvxKindSet* skip = shape.Skip ? shape.Skip : FOptions.FollowPruning ? shape.Prune : nullptr;
  if (shape.Pairs && list.Count() == 1 && FOptions.SingleWay) {
    // Both taking and skipping admit the next token: the second may leave one.
    const int g = shape.Pairs[LAKind(list[0]->TokenIndex) + 1];
    const int v = g >= 0 ? SecondDecides(list[0], shape.Groups[g]) : -1;
    if (v == 0 || (v == 1 && !pre)) {
      AddWayNode(list, v);
      if (v == 1) {
        if (shape.Token >= 0)
          Expect(list, shape.Token);
        else
          body(list);
      }
      MergeWays(list);
      return;
    }
  }
  if (!pre && list.Count() == 1 && FOptions.SingleWay && shape.First.Contains(LAKind(list[0]->TokenIndex)) &&
      SecondFits(list[0], TvxSecondKind{shape.Second})) {
    // A single way taking the body (RunOpt saw it in FIRST): OptSingle
    // without its calls; the skipping way is one point.
    TvxWayPoint* p = list[0];
    TvxHeldWayPoint skipped;
    if (!skip || skip->Contains(LAKind(p->TokenIndex))) {
      CountWork(list, 1);
      skipped.Adopt(NewWayPoint(p, 0));
    }
    AddWayNode(list, 1);
    if (shape.Token >= 0)
      Expect(list, shape.Token);
    else
      body(list);
    if (skipped.Get())
      list.Raw().push_back(skipped.Release());
    MergeWays(list);
    return;
  }
  if (shape.Token >= 0)
    OptIf(list, shape.First, TvxSecondKind{shape.Second}, skip, pre,
          [this, &shape](TvxWayPointsList& w) { Expect(w, shape.Token); });
  else
    OptIf(list, shape.First, TvxSecondKind{shape.Second}, skip, pre, body);
}

void TvxBaseParser::RunIterWays(TvxWayPointsList& list, const TvxLoopShape& shape, TvxWayBody pre,
                                TvxWayBody body)
{
  const TvxKindSet* skip = shape.Skip ? shape.Skip : FOptions.FollowPruning ? shape.Prune : nullptr;
  const TvxKindSet* round = FOptions.FollowPruning ? shape.RoundPrune : nullptr;
  if (shape.Token >= 0)
    IterIf(list, shape.First, TvxSecondKind{shape.Second}, skip, round, pre,
           [this, &shape](TvxWayPointsList& w) { Expect(w, shape.Token); });
  else
    IterIf(list, shape.First, TvxSecondKind{shape.Second}, skip, round, pre, body);
}

void TvxBaseParser::RunAltWays(TvxWayPointsList& list, const TvxAltShape& shape, TvxBranchBody body,
                               TvxBranchTest test)
{
  if (list.IsEmpty())
    return;
  const int la = list.Count() == 1 ? LAKind(list[0]->TokenIndex) : -2;
  // The set a branch is checked by now; null for an unchecked branch.
  auto check = [&](int i) {
    const TvxBranchShape& b = shape.Branches[i];
    return b.Check ? b.Check : FOptions.FollowPruning ? b.Prune : nullptr;
  };
  auto open = [&](int i) { return !shape.Branches[i].Gated || test(i, nullptr); };
  // With the table, the branches the ways can take, in order, when each way's
  // look-ahead admits at most one branch (without predicates): a branch no
  // way can take records nothing, so the others need not be asked. -1: ask
  // every branch.
  constexpr int kMaxAdmitted = 16;
  int admitted[kMaxAdmitted];
  int count = -1;
  if (shape.Table && (!shape.AnyUnchecked || FOptions.FollowPruning)) {
    count = 0;
    for (const TvxWayPoint* p : list.Raw()) {
      const int t = shape.Table[LAKind(p->TokenIndex) + 1];
      if (t == -1)
        continue;
      if (t <= -2 || count == kMaxAdmitted) {
        count = -1;
        break;
      }
      if (std::find(admitted, admitted + count, t) == admitted + count)
        admitted[count++] = t;
    }
    // A closed branch records nothing.
    if (count > 0)
      count = int(std::remove_if(admitted, admitted + count, [&](int i) { return !open(i); }) - admitted);
    if (count > 1)
      std::sort(admitted, admitted + count);
  }
  if (FOptions.SingleWay) {
    // When the ways' look-aheads admit one branch without look-ahead
    // predicates, the ways it keeps take it in place: the general scheme
    // would copy the list for every branch a way might take, filter and move
    // the ways back.
    // A lone branch with look-ahead predicates applies them in place too:
    // the general scheme would apply them to a copy of the same ways.
    int n = 0, b = -1;
    if (count >= 0) {
      n = count;
      b = count ? admitted[0] : -1;
    } else {
      for (int i = 0; i < shape.Count && n < 2; ++i) {
        if (!open(i))
          continue;
        const TvxKindSet* c = check(i);
        bool can = !c;
        if (c && la != -2)
          can = c->Contains(la);
        else if (c)
          for (const TvxWayPoint* p : list.Raw())
            if (c->Contains(LAKind(p->TokenIndex))) {
              can = true;
              break;
            }
        if (can && ++n == 1)
          b = i;
      }
    }
    if (n == 0) {
      ClearWays(list);
      return;
    }
    if (n == 1) {
      if (shape.Branches[b].Predicated && !TestBranch(list, shape.Branches[b], b, test))
        return;
      if (const TvxKindSet* c = check(b); c && la == -2 && !CheckLAToken(list, *c))
        return;
      AddWayNode(list, b);
      body(b, list);
      MergeWays(list);
      return;
    }
  }
  TvxAltScope alt(*this, list);
  if (count >= 0) {
    for (int k = 0; k < count; ++k) {
      const int i = admitted[k];
      if (shape.Branches[i].Predicated) {
        test(i, &alt.Begin());
        if (alt.Take(i, check(i)))
          body(i, list);
      } else if (alt.Branch(i, check(i))) {
        body(i, list);
      }
    }
  } else {
    for (int i = 0; i < shape.Count; ++i) {
      if (!open(i))
        continue;
      const TvxKindSet* c = check(i);
      if (shape.Branches[i].Predicated) {
        TvxWayPointsList& w = alt.Begin();
        test(i, &w);
        if (alt.Take(i, c))
          body(i, list);
      } else if ((!c || alt.Can(la, *c)) && alt.Branch(i, c)) {
        body(i, list);
      }
    }
  }
  alt.End();
}

bool TvxBaseParser::TestBranch(TvxWayPointsList& list, const TvxBranchShape& branch, int b,
                               TvxBranchTest test)
{
  if (branch.Gated && !test(b, nullptr)) {
    ClearWays(list);
    return false;
  }
  if (branch.Predicated)
    test(b, &list);
  return !list.IsEmpty();
}

} // namespace vx
