/*
 * Finds which choices a grammar's productions take on the token stream and records them as numbers
 * for a later replay. In the general scheme a list holds the parses still possible as way points,
 * linked back through Prev; options, loops and alternatives split the list, filter it by
 * look-ahead, add a decision and rejoin it through MergeWays. The deterministic walk keeps one
 * position, FFastAt, appends its choices straight to FDecisions, and scans, tries branches or
 * gives up where look-ahead leaves a choice open. The replay reads FDecisions front to back, so a
 * choice must stand before the decisions of its body. The three share the look-ahead table FLA and
 * the nesting count FDepth.
 */
#pragma once

// The parser kernel's inline half: the members and templates generated parsers
// call in their hot loops, and the scopes their productions open. It completes
// TvxBaseParser.h, which includes it at its end (generated parsers include only
// that header); nothing else needs to include it. The out-of-line members are
// in TvxParserWays.cpp, TvxParserWalk.cpp and TvxParserReplay.cpp.

#include "core/parse/TvxBaseParser.h"

namespace vx {

// ---- General scheme ----

VX_PARSE_INLINE void TvxBaseParser::ClearWays(TvxWayPointsList& list)
{
  list.Clear(FStash);
}

VX_PARSE_INLINE void TvxBaseParser::Expect(TvxWayPointsList& list, int kind)
{
  // FLAExpect lets the lone way be answered from FLA, which is read here without the bound check
  // LAKind makes.
  if (list.Count() != 1 || !FLAExpect)
    return ExpectList(list, kind);
  TvxWayPoint* p = list[0];
  // Slot t + 1 describes the significant token that follows token t, so a way that has consumed
  // nothing, at index -1, reads slot 0.
  const TvxLAEntry a = FLA[std::size_t(p->TokenIndex + 1)];
  if (a.Kind != kind) {
    ClearWays(list);
    return;
  }
  // The point itself moves on, with no new point made: consuming a token is not a decision.
  // FMaxTokenIndex follows as the furthest token matched.
  p->TokenIndex = a.Index;
  if (a.Index > FMaxTokenIndex)
    FMaxTokenIndex = a.Index;
}

// Tests the next token without consuming it. A lone way that fails empties the list, so a caller
// can still append or merge the list afterwards.
VX_PARSE_INLINE bool TvxBaseParser::CheckLAToken(TvxWayPointsList& list, TvxKindSet kinds)
{
  if (list.Count() != 1)
    return CheckLATokenList(list, kinds);
  if (kinds.Contains(LAKind(list[0]->TokenIndex)))
    return true;
  ClearWays(list);
  return false;
}

// Looks one token past the next one. It answers true when no second kind is given or the table or
// pruning is off, which leaves the decision to the body. The first token must already have been
// checked against the branch.
VX_PARSE_INLINE bool TvxBaseParser::SecondFits(const TvxWayPoint* p, TvxSecondKind second)
{
  if (second.Kind < 0 || !FLAExpect || !FOptions.FollowPruning)
    return true;
  // With the way at token 4 and FLA[5].Index equal to 6, the second token's kind is in FLA[7].
  const TvxLAEntry a = FLA[std::size_t(p->TokenIndex + 1)];
  if (FLA[std::size_t(a.Index + 1)].Kind == second.Kind)
    return true;
  // A body run here would have matched the first token before failing at the second. Raising the
  // mark keeps the furthest token the same as if it had run.
  if (a.Index > FMaxTokenIndex)
    FMaxTokenIndex = a.Index;
  return false;
}

VX_PARSE_INLINE bool TvxBaseParser::CheckLASecond(TvxWayPointsList& list, TvxSecondKind second)
{
  // Without a second kind this still reports whether a way is left, so it can be chained after
  // CheckLAToken in one condition.
  if (second.Kind < 0 || list.IsEmpty())
    return !list.IsEmpty();
  if (list.Count() != 1)
    return CheckLASecondList(list, second);
  if (SecondFits(list[0], second))
    return true;
  ClearWays(list);
  return false;
}

// Branches a new point off p with one more decision. The caller owns the single reference of the
// result, which is null when a guided parse turns the decision down, so the result must be tested.
VX_PARSE_INLINE TvxWayPoint* TvxBaseParser::NewWayPoint(TvxWayPoint* p, int value)
{
  const int flat = FGuided ? GuideFlat(p, value) : -1;
  if (!flat)
    return nullptr;
  // From here p has a successor, so its run of flat decisions must end: a value appended later
  // would wrongly count as a decision before the branch.
  CloseFlat(p);
  TvxWayPoint* q = (FStash ? *FStash : ThreadWayPointStash()).Take();
  // The new point holds its own reference to p, so p outlives its removal from the list.
  RetainWayPoint(p);
  q->Prev = p;
  q->RefCount = 1;
  q->TokenIndex = p->TokenIndex;
  q->Value = value;
  q->Flat = flat;
  return q;
}

// Records a decision on the ways of the list. A lone way whose point nobody shares stores it in
// the array FFlat, which saves a point per decision; otherwise the way grows by a point.
VX_PARSE_INLINE void TvxBaseParser::AddWayNode(TvxWayPointsList& list, int value)
{
  if (list.Count() != 1 || !FStash || FGuided)
    return AddWayNodeList(list, value);
  CountWork(list, 1);
  TvxWayPoint* p = list[0];
  // A count above 1 means another way has p as its prefix, as after NewWayPoint, and a value added
  // to p would show up in that way too.
  if (p->RefCount == 1 && FFlatOn) {
    if (p->Flat >= 0 && p->Flat == FOpenFlat) {
      FFlat.push_back(value);
      return;
    }
    // -1 marks a point with no flat run yet. A closed run, or the -2 set by Memo, falls through to
    // a new point.
    if (p->Flat == -1) {
      OpenFlat(p);
      FFlat.push_back(value);
      return;
    }
  }
  CloseFlat(p);
  // The slot is overwritten without a release, so the reference the list held on p goes over to
  // the new point.
  list.Raw()[0] = FStash->Extend(p, value);
}

VX_PARSE_INLINE void TvxBaseParser::CloseFlat(const TvxWayPoint* p)
{
  if (p->Flat >= 0 && p->Flat == FOpenFlat)
    CloseOpenFlat();
}

// Starts a run of decisions for p at the end of FFlat. Runs are contiguous, so one at most can be
// open: with 10 values stored, the segment begins as {10, -1}, and after three decisions it closes
// with End 13.
inline void TvxBaseParser::OpenFlat(TvxWayPoint* p)
{
  CloseOpenFlat();
  p->Flat = int(FFlatSegments.size());
  FFlatSegments.push_back({int(FFlat.size()), -1});
  FOpenFlat = p->Flat;
}

inline void TvxBaseParser::CloseOpenFlat()
{
  if (FOpenFlat >= 0)
    FFlatSegments[std::size_t(FOpenFlat)].End = int(FFlat.size());
  FOpenFlat = -1;
}

// Adds n to the work of the whole parse and hands over to WorkExhausted once the sum passes the
// limit; a sum equal to the limit still goes on.
VX_PARSE_INLINE void TvxBaseParser::CountWork(const TvxWayPointsList& list, long long n)
{
  FWork += n;
  if (FWork > FWorkLimit)
    WorkExhausted(list);
}

template <class Body>
inline void TvxBaseParser::Opt(TvxWayPointsList& list, TvxKindSet first, const TvxKindSet* skipCheck,
                               Body&& body)
{
  OptIf(list, first, skipCheck, NoFilter{}, body);
}

template <class Pre, class Body>
inline void TvxBaseParser::OptIf(TvxWayPointsList& list, TvxKindSet first, const TvxKindSet* skipCheck,
                                 Pre&& pre, Body&& body)
{
  OptIf(list, first, TvxSecondKind{}, skipCheck, pre, body);
}

// Splits the ways into those that skip the body, with decision 0, and those that take it, with
// decision 1. The taking ways come first in the result. pre filters the taking side alone, as the
// skip copy is made before it runs.
template <class Pre, class Body>
inline void TvxBaseParser::OptIf(TvxWayPointsList& list, TvxKindSet first, TvxSecondKind second,
                                 const TvxKindSet* skipCheck, Pre&& pre, Body&& body)
{
  if (list.IsEmpty())
    return;
  if (FOptions.SingleWay && list.Count() == 1) {
    OptSingle(list, first, second, skipCheck, pre, body);
    return;
  }
  TvxPooledWayList skip;
  skip->CopyFrom(list);
  if (skipCheck)
    CheckLAToken(*skip, *skipCheck);
  AddWayNode(*skip, 0);
  pre(list);
  if (CheckLAToken(list, first) && CheckLASecond(list, second)) {
    AddWayNode(list, 1);
    body(list);
  }
  // Ways that failed a check are gone from the list by now, so a body that cannot be taken leaves
  // just the skipping ways.
  list.AppendMove(*skip);
  MergeWays(list);
}

template <class Pre, class Body>
inline void TvxBaseParser::OptSingle(TvxWayPointsList& list, TvxKindSet first, TvxSecondKind second,
                                     const TvxKindSet* skipCheck, Pre&& pre, Body&& body)
{
  // p and la are read before pre and used after it, so pre may drop the way but must not move it
  // to another token.
  TvxWayPoint* p = list[0];
  const int la = LAKind(p->TokenIndex);
  TvxHeldWayPoint skip;
  if (!skipCheck || skipCheck->Contains(la)) {
    CountWork(list, 1);
    // Taking the skip way first raises p's count to 2 and closes its flat run. The decision 1
    // below then goes into a point of its own, and both ways share p as their prefix.
    skip.Adopt(NewWayPoint(p, 0));
  }
  pre(list);
  if (!list.IsEmpty() && first.Contains(la) && SecondFits(p, second)) {
    AddWayNode(list, 1);
    body(list);
  } else {
    ClearWays(list);
  }
  // The skip way is null when its check failed or a guided parse refused it. It goes last, the
  // same order as in OptIf.
  if (skip.Get())
    list.Raw().push_back(skip.Release());
  MergeWays(list);
}

template <class Body>
inline void TvxBaseParser::Iter(TvxWayPointsList& list, TvxKindSet first, const TvxKindSet* exitCheck,
                                Body&& body)
{
  IterIf(list, first, exitCheck, NoFilter{}, body);
}

template <class Pre, class Body>
inline void TvxBaseParser::IterIf(TvxWayPointsList& list, TvxKindSet first, const TvxKindSet* exitCheck,
                                  Pre&& pre, Body&& body)
{
  IterIf(list, first, exitCheck, nullptr, pre, body);
}

template <class Pre, class Body>
inline void TvxBaseParser::IterIf(TvxWayPointsList& list, TvxKindSet first, const TvxKindSet* exitCheck,
                                  const TvxKindSet* roundExitCheck, Pre&& pre, Body&& body)
{
  IterIf(list, first, TvxSecondKind{}, exitCheck, roundExitCheck, pre, body);
}

// Records 1 before each round and 0 on leaving, so two rounds give 1, body, 1, body, 0. A way that
// can leave is copied to exits while the original tries another round; the result therefore starts
// with the ways of the fewest rounds.
template <class Pre, class Body>
inline void TvxBaseParser::IterIf(TvxWayPointsList& list, TvxKindSet first, TvxSecondKind second,
                                  const TvxKindSet* exitCheck, const TvxKindSet* roundExitCheck, Pre&& pre,
                                  Body&& body)
{
  if (list.IsEmpty())
    return;
  if (FOptions.SingleWay && list.Count() == 1) {
    IterSingle(list, first, second, exitCheck, roundExitCheck, pre, body);
    return;
  }
  TvxPooledWayList exits;
  exits->CopyFrom(list);
  // exitCheck guards leaving with no round done, roundExitCheck leaving after one. They are
  // separate as a caller may need different sets for the two.
  if (exitCheck)
    CheckLAToken(*exits, *exitCheck);
  AddWayNode(*exits, 0);
  while (!list.IsEmpty()) {
    pre(list);
    if (!CheckLAToken(list, first) || !CheckLASecond(list, second))
      break;
    AddWayNode(list, 1);
    body(list);
    if (roundExitCheck)
      ListAddWithWayNode(*exits, list, 0, *roundExitCheck);
    else
      ListAddWithWayNode(*exits, list, 0);
  }
  // The loop ends when no way can start another round, so the result is made of the exits alone.
  list.MoveFrom(*exits);
  MergeWays(list);
}

template <class Pre, class Body>
inline void TvxBaseParser::IterSingle(TvxWayPointsList& list, TvxKindSet first, TvxSecondKind second,
                                      const TvxKindSet* exitCheck, const TvxKindSet* roundExitCheck,
                                      Pre&& pre, Body&& body)
{
  TvxWayExits exits;
  // This is the exit with no rounds. It must be taken before the loop, since the body moves the
  // way on.
  if (!exitCheck || exitCheck->Contains(LAKind(list[0]->TokenIndex))) {
    CountWork(list, 1);
    if (TvxWayPoint* q = NewWayPoint(list[0], 0))
      exits.Adopt(q);
  }
  while (!list.IsEmpty()) {
    pre(list);
    if (!CheckLAToken(list, first) || !CheckLASecond(list, second))
      break;
    AddWayNode(list, 1);
    body(list);
    if (roundExitCheck) {
      // A body may have split the lone way, so the exits are taken from the ways of the list one
      // at a time.
      for (TvxWayPoint* p : list.Raw())
        if (roundExitCheck->Contains(LAKind(p->TokenIndex))) {
          CountWork(list, 1);
          if (TvxWayPoint* q = NewWayPoint(p, 0))
            exits.Adopt(q);
        }
    } else {
      CountWork(list, list.Count());
      for (TvxWayPoint* p : list.Raw())
        if (TvxWayPoint* q = NewWayPoint(p, 0))
          exits.Adopt(q);
    }
  }
  exits.MoveTo(list);
  MergeWays(list);
}

// Settles an option or loop for a lone way whose next token cannot start the body. True means it
// is done, with decision 0 added or the way dropped; false leaves the list untouched for the
// general path.
VX_PARSE_INLINE bool TvxBaseParser::SkipsBody(TvxWayPointsList& list, const TvxLoopShape& shape)
{
  if (list.Count() != 1 || !FOptions.SingleWay)
    return false;
  const int la = LAKind(list[0]->TokenIndex);
  if (shape.First.Contains(la))
    return false;
  // The shape's own skip set applies in any case, the prune set just with FollowPruning. With
  // neither, skipping is unconditional.
  const TvxKindSet* skip = shape.Skip ? shape.Skip : FOptions.FollowPruning ? shape.Prune : nullptr;
  if (!skip || skip->Contains(la))
    AddWayNode(list, 0);
  else
    ClearWays(list);
  MergeWays(list);
  return true;
}

VX_PARSE_INLINE void TvxBaseParser::RunOpt(TvxWayPointsList& list, const TvxLoopShape& shape, TvxWayBody pre,
                                           TvxWayBody body)
{
  if (!pre && SkipsBody(list, shape))
    return;
  RunOptWays(list, shape, pre, body);
}

VX_PARSE_INLINE void TvxBaseParser::RunIter(TvxWayPointsList& list, const TvxLoopShape& shape, TvxWayBody pre,
                                            TvxWayBody body)
{
  if (!pre && SkipsBody(list, shape))
    return;
  RunIterWays(list, shape, pre, body);
}

VX_PARSE_INLINE void TvxBaseParser::RunAlt(TvxWayPointsList& list, const TvxAltShape& shape,
                                           TvxBranchBody body, TvxBranchTest test)
{
  // The table alone may decide just for a lone way, and when a branch without a check is in the
  // shape, just with FollowPruning.
  if (list.Count() == 1 && FOptions.SingleWay && shape.Table &&
      (!shape.AnyUnchecked || FOptions.FollowPruning)) {
    // The table is indexed by kind + 1, so kind -1 has slot 0. An entry of 0 or more is the
    // branch, -1 means no branch fits, -2 leaves it to RunAltWays, and -3 or less names a
    // second-token group: -3 is group 0, -5 is group 2.
    const int b = shape.Table[LAKind(list[0]->TokenIndex) + 1];
    if (b >= 0) {
      const TvxBranchShape& branch = shape.Branches[b];
      if ((branch.Gated || branch.Predicated) && !TestBranch(list, branch, b, test))
        return;
      // The decision goes in before the body runs, the order in which the replay reads them.
      AddWayNode(list, b);
      body(b, list);
      MergeWays(list);
      return;
    }
    if (b == -1) {
      ClearWays(list);
      return;
    }
    if (b <= -3) {
      // A negative answer means the second token does not settle it either, and the general path
      // below tries the branches.
      const int v = SecondDecides(list[0], shape.Groups[-3 - b]);
      if (v >= 0) {
        AddWayNode(list, v);
        body(v, list);
        MergeWays(list);
        return;
      }
    }
  }
  RunAltWays(list, shape, body, test);
}

// For alternatives whose branches are a single token: the body of branch b is no more than an
// Expect of Tokens[b].
VX_PARSE_INLINE void TvxBaseParser::RunAlt(TvxWayPointsList& list, const TvxAltShape& shape)
{
  RunAlt(list, shape, [this, &shape](int b, TvxWayPointsList& l) { Expect(l, shape.Tokens[b]); });
}

VX_PARSE_INLINE void TvxBaseParser::MergeWays(TvxWayPointsList& list)
{
  // Duplicates go before the peak is taken, so FPeakWays counts the ways that remain.
  if (FOptions.DedupeWays && list.Count() > 1)
    DedupeWays(list);
  if (list.Count() > FPeakWays)
    FPeakWays = list.Count();
}

// Reuses the outcome of a production already parsed at the same token, keyed by slot and start. It
// works for a lone way; with several ways, or the option off, the body just runs.
template <class Body> VX_PARSE_INLINE void TvxBaseParser::Memo(TvxWayPointsList& list, int slot, Body&& body)
{
  if (!FOptions.Memo || list.Count() != 1) {
    body(list);
    return;
  }
  TvxWayPoint* head = list[0];
  // Read before the body, as Expect moves a point's TokenIndex in place.
  const int start = head->TokenIndex;
  if (GraftMemo(list, slot, start))
    return;
  // The outcome's decisions are those after head: it records none itself
  // from here on.
  CloseFlat(head);
  // -2 is neither an open run nor the -1 that lets AddWayNode open one, so the body's next
  // decision becomes a point after head.
  if (head->Flat == -1)
    head->Flat = -2;
  body(list);
  RecordMemo(list, slot, start, head);
}

VX_PARSE_INLINE bool TvxBaseParser::StackShort() const
{
  // Without a limit FStackLimit is null, and no stack lies below it. The stack
  // pointer is read directly where possible: asking for the frame address
  // would give every production a frame pointer.
#if defined(__x86_64__)
  std::uintptr_t sp;
  asm("mov %%rsp, %0" : "=r"(sp));
#else
  const auto sp = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
#endif
  return sp < reinterpret_cast<std::uintptr_t>(FStackLimit);
}

VX_PARSE_INLINE void TvxBaseParser::EnterDecision(const TvxWayPointsList& list)
{
  // The depth is raised just when the production may open; otherwise DecisionTooDeep takes over
  // with the count unchanged.
  if (FDepth < MaxParseDepth && !StackShort()) {
    ++FDepth;
    return;
  }
  DecisionTooDeep(list);
}

// The kind of the next significant token after tokenIndex, from FLA where the table reaches and
// from the scanner beyond it.
VX_PARSE_INLINE int TvxBaseParser::LAKind(int tokenIndex) const
{
  const std::size_t i = std::size_t(tokenIndex + 1);
  if (i < FLASize)
    return FLA[i].Kind;
  return FScanner->GetToken(FScanner->NextSignificant(tokenIndex + 1)).MatchKind();
}

VX_PARSE_INLINE int TvxBaseParser::SecondDecides(const TvxWayPoint* p, const TvxSecondGroup& group) const
{
  return SecondDecidesAt(p->TokenIndex, group);
}

// Picks the alternative of a group by the second token, or returns -1 when that is not conclusive.
// With choices for {A}, {B} and a null set, which fits any kind, a second token A fits two and
// gives -1; a token C fits the last alone and gives its Value, provided that choice is Sure.
VX_PARSE_INLINE int TvxBaseParser::SecondDecidesAt(int tokenIndex, const TvxSecondGroup& group) const
{
  if (!FLAExpect)
    return -1;
  const int second = FLA[std::size_t(FLA[std::size_t(tokenIndex + 1)].Index + 1)].Kind;
  int pick = -1;
  for (int i = 0; i < group.Count; ++i) {
    const TvxSecondChoice& c = group.Choices[i];
    if (c.Second && !c.Second->Contains(second))
      continue;
    if (pick >= 0)
      return -1;
    pick = i;
  }
  return pick >= 0 && group.Choices[pick].Sure ? group.Choices[pick].Value : -1;
}

// ---- Replay ----

VX_PARSE_INLINE void TvxBaseParser::EnterReplay()
{
  if (FDepth < MaxParseDepth && !StackShort()) {
    ++FDepth;
    return;
  }
  ReplayTooDeep();
}

VX_PARSE_INLINE void TvxBaseParser::EnterReplay(const char* production)
{
  // One compare serves nesting and trace alike: whatever the cap stops goes to EnterTracedReplay,
  // which gets the production's name.
  if (FDepth < FReplayDepthCap && !StackShort()) {
    ++FDepth;
    return;
  }
  EnterTracedReplay(production);
}

inline int TvxBaseParser::GetDecision()
{
  // FWayNodeIndex is the decision read last, so it is raised first. The read below relies on
  // WrongDecision not returning.
  if (++FWayNodeIndex >= int(FDecisions.size()))
    WrongDecision(FWayNodeIndex);
  return FDecisions[std::size_t(FWayNodeIndex)];
}

VX_PARSE_INLINE bool TvxBaseParser::ReplayChainRoom(int levels) const
{
  // Asks for all levels of a chain at once, so the chain can descend without a check at each
  // level.
  return FDepth + levels <= FReplayDepthCap && !StackShort();
}

VX_PARSE_INLINE TvxReplayChainAt TvxBaseParser::ReplayChainAt() const
{
  const int* begin = FDecisions.data();
  // A chain works on this copy of the replay position: the next decision, the end of the list and
  // the depth. With decision 6 read last, the pointer stands at 7.
  return {begin + FWayNodeIndex + 1, begin + FDecisions.size(), FDepth};
}

VX_PARSE_INLINE void TvxBaseParser::ReplayChainStore(const TvxReplayChainAt& at)
{
  // The reverse of ReplayChainAt: a pointer at decision 10 means 9 was read last. It must run
  // before other code reads decisions or the depth.
  FWayNodeIndex = int(at.At - FDecisions.data()) - 1;
  FDepth = at.Depth;
}

VX_PARSE_INLINE void TvxBaseParser::ReplayChainLoad(TvxReplayChainAt& at) const
{
  // Picks up what productions called since the last store have read. The end is not renewed, so
  // the decision list must keep its size and place meanwhile.
  at.At = FDecisions.data() + FWayNodeIndex + 1;
  at.Depth = FDepth;
}

// ---- Deterministic walk ----

VX_PARSE_INLINE int TvxBaseParser::FastLA() const
{
  // Has no fallback to the scanner as LAKind has: the walk needs a table that covers its position.
  return FLA[std::size_t(FFastAt + 1)].Kind;
}

VX_PARSE_INLINE int TvxBaseParser::FastLA2() const
{
  return FLA[std::size_t(FLA[std::size_t(FFastAt + 1)].Index + 1)].Kind;
}

VX_PARSE_INLINE bool TvxBaseParser::FastExpect(int kind)
{
  // A mismatch leaves FFastAt where it was and returns false; there is no list to empty.
  const TvxLAEntry a = FLA[std::size_t(FFastAt + 1)];
  if (a.Kind != kind)
    return false;
  FFastAt = a.Index;
  return true;
}

VX_PARSE_INLINE bool TvxBaseParser::EnterFast()
{
  // The depth also indexes FFastSites, so when the cap is reached more sites must be had before
  // going deeper. On failure FDepth stays as it was.
  if ((FDepth >= FFastSitesCap && !FastMoreSites()) || StackShort())
    return FastGiveUp(TvxFastGiveUp::Depth);
  if (++FDepth > FFastDepth)
    FFastDepth = FDepth;
  return true;
}

VX_PARSE_INLINE void TvxBaseParser::FastCallFrom(const TvxFastSite* site)
{
  FFastSites[std::size_t(FDepth)] = site;
  // The count tells FastCallersAdmit that its remembered answer may rest on a site that has
  // changed.
  ++FFastSiteWrites;
}

template <class Walk> VX_PARSE_INLINE bool TvxBaseParser::FastMemo(int id, Walk&& walk)
{
  // A lone way walks each call once: only trials walk one again, and
  // mostly trials within trials.
  if (!FFastTrying || (FFastTrying < 2 && FFastDropped < FFastMemoFrom))
    return walk();
  return FastMemoWalk(id, walk);
}

inline bool TvxBaseParser::FastGiveUp(TvxFastGiveUp why, const void* where)
{
  // The result false looks like a mismatch to the callers, which unwind the same way; FFastUnsure
  // tells that the walk stopped without an answer.
  FFastUnsure = true;
  FFastWhy = why;
  FFastWhere = where;
  return false;
}

VX_PARSE_INLINE int TvxBaseParser::FastOpt(const TvxLoopShape& shape, int pre)
{
  if (!shape.Pairs) {
    const int c = FastLoopChoice(shape, pre, true);
    // Decided by one look-ahead: 1 enters and 0 skips. The negative answers, and shapes with
    // Pairs, need the longer path.
    if (c >= 0) {
      FDecisions.push_back(c);
      return c;
    }
  }
  return FastOptOutOfLine(shape, pre);
}

VX_PARSE_INLINE int TvxBaseParser::FastRound(const TvxLoopShape& shape, int pre, bool first)
{
  const int c = FastLoopChoice(shape, pre, first);
  if (c >= 0) {
    FDecisions.push_back(c);
    return c;
  }
  // -1 means the token fits neither another round nor the exit, and nothing is recorded; -2 means
  // it fits both, and a scan must choose.
  return c == -2 ? FastRoundScan(shape) : -1;
}

VX_PARSE_INLINE int TvxBaseParser::FastLoopChoice(const TvxLoopShape& shape, int pre, bool first) const
{
  const int la = FastLA();
  // Before the first round the exit set is that of skipping the loop, afterwards that of leaving
  // it. A null set lets any token leave.
  const TvxKindSet* leave = first ? (shape.Skip ? shape.Skip : shape.Prune) : shape.RoundPrune;
  const bool take = pre != 0 && shape.First.Contains(la) && (shape.Second < 0 || FastLA2() == shape.Second);
  const bool leaves = !leave || leave->Contains(la);
  // With First {5} and leave {7}, kind 5 gives 1, kind 7 gives 0 and kind 9 gives -1. If leave
  // holds 5 as well, kind 5 gives -2.
  return take == leaves ? (take ? -2 : -1) : int(take);
}

VX_PARSE_INLINE int TvxBaseParser::FastAlt(const TvxAltShape& shape)
{
  if (shape.Table) {
    const int t = shape.Table[FastLA() + 1];
    if (t >= 0) {
      FDecisions.push_back(t);
      return t;
    }
    // -1 (no branch) and -2 (undecided) go back with nothing recorded; second-token groups go on
    // to the out-of-line part.
    if (t > -3)
      return t;
  }
  return FastAltOutOfLine(shape);
}

inline bool TvxBaseParser::FastAltToken(const TvxAltShape& shape)
{
  const int b = FastAlt(shape);
  if (b >= 0)
    return FastExpect(shape.Tokens[b]);
  // FastAlt has recorded nothing here, so the scan or trial that follows an undecided answer
  // starts from a clean end of the list.
  return b == -1 ? false : FastAltTokenScan(shape);
}

inline bool TvxBaseParser::FastAltWalk(const TvxAltShape& shape, TvxFnRef<bool(int)> branch)
{
  const int b = FastAlt(shape);
  if (b >= 0)
    return branch(b);
  return b == -1 ? false : FastTrial(shape, branch);
}

inline bool TvxBaseParser::FastAltRest(const TvxAltShape& shape, TvxFnRef<bool(int, TvxFastRest)> branch,
                                       TvxFastRest rest)
{
  const int b = FastAlt(shape);
  if (b >= 0)
    return branch(b, rest);
  return b == -1 ? false : FastTrialRest(shape, branch, rest);
}

inline bool TvxBaseParser::FastIterRest(const TvxLoopShape& shape, TvxFnRef<bool(TvxFnRef<bool()>)> body,
                                        TvxFnRef<bool()> rest)
{
  return FastRounds(shape, true, {}, body, rest);
}

inline bool TvxBaseParser::FastIterRest(const TvxLoopShape& shape, TvxFnRef<bool()> pre,
                                        TvxFnRef<bool(TvxFnRef<bool()>)> body, TvxFnRef<bool()> rest)
{
  return FastRounds(shape, true, pre, body, rest);
}

VX_PARSE_INLINE bool TvxBaseParser::FastFollows(TvxKindSet follow) const
{
  const int la = FastLA();
  // A lone walk is content with the production's own follow set. In a trial the callers on the
  // site stack are asked too, so that a wrong branch fails sooner.
  return follow.Contains(la) && (!FFastTrying || FastCallersAdmit(la));
}

inline bool TvxBaseParser::FastCallersAdmit(int la) const
{
  // A chain leaving its levels one by one asks at each with the same token:
  // while no site was written, a shallower ask reaches the site that
  // answered the last one (the sites above it took neither la nor ended the
  // search) and gets its answer.
  const TvxAdmitAnswer& a = FFastAdmit;
  // An answer found at depth 20 by the site at 12 serves asks at depths 13 to 20; at 12 or above
  // that site is no longer open, so the search runs anew.
  if (a.Writes == FFastSiteWrites && a.At == FFastAt && a.Kind == la && a.Site < FDepth && FDepth <= a.Depth)
    return a.Admits;
  return FastCallersAdmitScan(la);
}

VX_PARSE_INLINE bool TvxBaseParser::FastLANot(TvxKindSet kinds) const
{
  return !kinds.Contains(FastLA());
}

// ---- Chains ----

VX_PARSE_INLINE bool TvxBaseParser::FastChainRoom(int levels) const
{
  return FDepth + levels <= FFastSitesCap && !StackShort();
}

VX_PARSE_INLINE void TvxBaseParser::FastChainDown()
{
  // Makes no check of its own, so FastChainRoom must have granted the levels first.
  if (++FDepth > FFastDepth)
    FFastDepth = FDepth;
}

// Whether the look-ahead surely picks branch b, by the table or through a second-token group. It
// records b on success and nothing on failure, so the caller can fall back to another path.
VX_PARSE_INLINE bool TvxBaseParser::FastPasses(const TvxAltShape& shape, int b)
{
  if (!shape.Table)
    return false;
  const int t = shape.Table[FastLA() + 1];
  if (t != b && !(t <= -3 && SecondDecidesAt(FFastAt, shape.Groups[-3 - t]) == b))
    return false;
  FDecisions.push_back(b);
  return true;
}

VX_PARSE_INLINE void TvxBaseParser::FastChainLeave(int skips)
{
  // One decision 0 for each option or loop skipped on the way out of the level; they precede
  // whatever the level above records.
  for (int i = 0; i < skips; ++i)
    FDecisions.push_back(0);
  --FDepth;
}

VX_PARSE_INLINE bool TvxBaseParser::FastChainSkips(TvxKindSet exit, int skips)
{
  if (!exit.Contains(FastLA()))
    return false;
  FastChainLeave(skips);
  return true;
}

VX_PARSE_INLINE bool TvxBaseParser::FastChainExit(TvxKindSet exit, int skips)
{
  const int la = FastLA();
  // Unlike FastChainSkips, this asks the callers as well during a trial.
  if (!exit.Contains(la) || (FFastTrying && !FastCallersAdmit(la)))
    return false;
  FastChainLeave(skips);
  return true;
}

// Descends from level k through the consecutive levels the next token passes, and returns the
// first level it does not. Bits 2, 3 and 4 set with 5 clear take k from 2 to 5. The caller must
// have made sure of room for the sites, as they are written unchecked.
VX_PARSE_INLINE int TvxBaseParser::FastChainRun(const TvxChainRuns& runs, int k, const TvxFastSite* const* sites)
{
  // The low half of the entry has a bit for each level that can be passed; the test of k keeps the
  // shift in range.
  std::uint32_t passes = k < kChainRunLevels ? std::uint32_t(runs.Levels[FastLA() + 1]) >> k : 0;
  if (!(passes & 1))
    return k;
  // Runs are short: the levels are copied one by one, as the mask tells (a
  // loop the compiler does not turn into a call of memcpy).
  int* out = FDecisions.claim(kChainRunLevels);
  const int* value = runs.Values + k;
  const TvxFastSite** to = FFastSites.data() + FDepth + 1;
  const TvxFastSite* const* site = sites + k;
  int n = 0;
  do {
    const int v = value[n];
    *out = v;
    // A negative value stands for a level without a decision: out stays, and the next store
    // overwrites it.
    out += v >= 0;
    to[n] = site[n];
    ++n;
    passes >>= 1;
  } while (passes & 1);
  FDecisions.commit(out);
  FFastSiteWrites += n;
  FDepth += n;
  if (FDepth > FFastDepth)
    FFastDepth = FDepth;
  return k + n;
}

// Leaves as many levels as the next token allows, from level up to from, and returns the level
// still open, or from - 1 when all were left. During a trial it does nothing, since the callers
// would have to be asked.
VX_PARSE_INLINE int TvxBaseParser::FastChainExits(const TvxChainRuns& runs, int level, int from)
{
  if (FFastTrying || level < from || level >= kChainRunLevels)
    return level;
  // The high half holds the exit bits. The shift brings the bit of level to the top, so the
  // leading ones count the levels that can be left in a row. With level 6, from 2, bits 4 to 6 set
  // and 3 clear, e is 3 and the result is 3.
  const std::uint32_t exits = std::uint32_t(runs.Levels[FastLA() + 1] >> 32) << (31 - level);
  const int e = std::min(std::countl_one(exits), level - from + 1);
  if (e == 0)
    return level;
  // SkipSums is a running total, so the difference is the number of skips on the levels left:
  // entries 7 and 4 give those of levels 4, 5 and 6.
  const int zeros = runs.SkipSums[level + 1] - runs.SkipSums[level + 1 - e];
  if (zeros <= kChainRunLevels) {
    // A fixed width of zeros, the first of them kept.
    int* out = FDecisions.claim(kChainRunLevels);
    __builtin_memset(out, 0, kChainRunLevels * sizeof(int));
    FDecisions.commit(out + zeros);
  } else {
    FDecisions.resize(FDecisions.size() + std::size_t(zeros));
  }
  FDepth -= e;
  return level - e;
}

// ---- Scopes of the generated productions ----

// Opens a production of the decision phase: counts its depth, and ends the
// phase (as a failed parse at the current token) when the nesting, the stack
// or the work of the parse runs out.
class TvxDecisionScope {
public:
  TvxDecisionScope(TvxBaseParser& parser, const TvxWayPointsList& list) : FParser(parser)
  {
    parser.EnterDecision(list);
  }
  // When entering raises, the constructor has not finished and this does not run, which fits the
  // depth not having been raised.
  ~TvxDecisionScope() { FParser.Leave(); }
  TvxDecisionScope(const TvxDecisionScope&) = delete;
  TvxDecisionScope& operator=(const TvxDecisionScope&) = delete;

private:
  TvxBaseParser& FParser;
};

// Opens a production of the replay: raises EvxSQLError at the next token when
// the nesting or the stack runs out.
class TvxReplayScope {
public:
  explicit TvxReplayScope(TvxBaseParser& parser) : FParser(parser) { parser.EnterReplay(); }
  // Also opens the production in the parser's trace, when one is set.
  TvxReplayScope(TvxBaseParser& parser, const char* production) : FParser(parser)
  {
    parser.EnterReplay(production);
  }
  ~TvxReplayScope() { FParser.Leave(); }
  TvxReplayScope(const TvxReplayScope&) = delete;
  TvxReplayScope& operator=(const TvxReplayScope&) = delete;

private:
  TvxBaseParser& FParser;
};

// A group of alternatives in the decision phase:
//
//   TvxAltScope alt(*this, list);
//   if (alt.Branch(0, &kFirst0)) body0(list);
//   if (gate) { auto& w = alt.Begin(); CheckLA2NotToken(w, kSet); if (alt.Take(1, &kFirst1)) body1(list); }
//   alt.End();
//
// Each branch starts from a copy of the ways that entered; a branch that is
// closed or whose check keeps no way records nothing, and the others keep their
// numbers. End concatenates the branches' ways in branch order.
class TvxAltScope {
public:
  TvxAltScope(TvxBaseParser& parser, TvxWayPointsList& list) : FParser(parser), FList(list)
  {
    // The caller's list is empty from here until a branch begins, and gets its result from End,
    // which must be called.
    FSaved->MoveFrom(list);
  }
  TvxAltScope(const TvxAltScope&) = delete;
  TvxAltScope& operator=(const TvxAltScope&) = delete;

  // Whether a branch checked by s can keep a way: la is the single way's
  // look-ahead, or -2 to ask every entering way. A branch no way can take
  // records nothing, so it need not copy the list to find out.
  VX_PARSE_INLINE bool Can(int la, TvxKindSet s) const
  {
    if (la != -2)
      return s.Contains(la);
    // Asks the saved ways, as the list may hold those of an earlier branch by now.
    for (const TvxWayPoint* p : FSaved->Raw())
      if (s.Contains(FParser.LAKind(p->TokenIndex)))
        return true;
    return false;
  }
  // The list, now a copy of the entering ways, for the branch's predicates.
  TvxWayPointsList& Begin()
  {
    // The ways of the branch before must be moved to the result first, since the copy replaces the
    // list.
    Flush();
    FList.CopyFrom(*FSaved);
    FOpen = true;
    return FList;
  }
  // The branch's look-ahead check (none when check is null) and its decision;
  // whether any way takes the branch.
  bool Take(int value, const TvxKindSet* check)
  {
    if (check && !FParser.CheckLAToken(FList, *check))
      return false;
    if (FList.IsEmpty())
      return false;
    // Comes after the check, so a way that cannot take the branch costs no decision. Begin must
    // have run, or the decision would go to an earlier branch's ways.
    FParser.AddWayNode(FList, value);
    return true;
  }
  bool Take(int value, TvxKindSet check) { return Take(value, &check); }
  bool Branch(int value, const TvxKindSet* check)
  {
    Begin();
    return Take(value, check);
  }
  bool Branch(int value, TvxKindSet check) { return Branch(value, &check); }
  void End()
  {
    Flush();
    FList.MoveFrom(*FResult);
    // Merging waits until the branches are joined, so that equal ways from different branches can
    // meet.
    FParser.MergeWays(FList);
  }

private:
  void Flush()
  {
    if (FOpen) {
      FResult->AppendMove(FList);
      FOpen = false;
    }
  }

  TvxBaseParser& FParser;
  TvxWayPointsList& FList;
  // The entering ways, unchanged until the scope ends, as a later branch may still need a copy.
  TvxPooledWayList FSaved;
  TvxPooledWayList FResult;
  // Set while the list holds a branch's ways that are not yet in FResult.
  bool FOpen = false;
};

} // namespace vx
