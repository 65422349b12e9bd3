#include "core/parse/TvxBaseParser.h"

#include "core/parse/TvxParserKernel.h"
#include "core/parse/TvxWayOrder.h"

#include <algorithm>
#include <limits>

namespace vx {

namespace {

// Counts a trial of ways for as long as it runs.
class TvxTrying {
public:
  explicit TvxTrying(int& count) : FCount(count) { ++FCount; }
  ~TvxTrying() { --FCount; }
  TvxTrying(const TvxTrying&) = delete;
  TvxTrying& operator=(const TvxTrying&) = delete;

private:
  int& FCount;
};

// Whether la can follow where the sites from depth down take it (FastCallersAdmit's
// reading, one token).
bool SitesAdmit(const std::vector<const TvxFastSite*>& sites, int depth, int la, int eof)
{
  for (int d = depth; d >= 1;) {
    const TvxFastSite* s = sites[std::size_t(d)];
    // A chain's levels are asked at once.
    if (const TvxSiteRun* run = s->Run) {
      if (run->First->Contains(la))
        return true;
      if (!run->Nullable)
        return false;
      d -= run->Levels;
      continue;
    }
    if (s->First->Contains(la))
      return true;
    if (!s->Nullable)
      return false;
    --d;
  }
  return la == eof;
}

} // namespace

bool TvxBaseParser::FastRun(TvxParseEntry entry)
{
  // The start point's decision leads the chosen way.
  FDecisions.assign(1, 0);
  FFastAt = -1;
  FFastUnsure = false;
  FFastWhy = TvxFastGiveUp::None;
  FFastWhere = nullptr;
  FFastMet = nullptr;
  FFastOrdered = false;
  FFastTrying = 0;
  FChoiceCounts.clear();
  FDepth = 0;
  ++FFastSiteWrites;
  ++FFastRuns;
  // What trials walked in an earlier run was walked for other choices.
  ++FFastMemoRun;
  FFastMemoCount = 0;
  FFastMemoDecisions.clear();
  const bool ok = EntryFast(entry) && FastExpect(_EOF);
  FDepth = 0;
  return ok;
}

bool TvxBaseParser::GuideAdd(TvxDecisionList&& decisions)
{
  if (decisions.size() >= std::size_t(std::numeric_limits<int>::max() / kGuideWays - 3))
    return false;
  FGuide.push_back(std::move(decisions));
  return true;
}

void TvxBaseParser::GuideShare()
{
  const std::size_t n = FGuide.size();
  FGuideShared.assign(n * kGuideWays, 0);
  for (std::size_t v = 0; v < n; ++v)
    for (std::size_t w = 0; w < v; ++w) {
      const TvxDecisionList& a = FGuide[v];
      const TvxDecisionList& b = FGuide[w];
      const std::size_t shared = std::size_t(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
      FGuideShared[v * kGuideWays + w] = FGuideShared[w * kGuideWays + v] = int(shared);
    }
}

int TvxBaseParser::FastChoose(int count)
{
  const std::size_t k = FChoiceCounts.size();
  FChoiceCounts.push_back(count);
  return k < FChoicePicks.size() ? FChoicePicks[k] : 0;
}

bool TvxBaseParser::DecideFast(TvxParseEntry entry)
{
  // Room for the decisions of most statements, which grammars with deep
  // expression chains make several of a token.
  FDecisions.reserve(std::size_t(FScanner->GetCount()) * 6 + 64);
  FFastDepth = 0;
  FFastDropped = 0;
  FFastReplayed = 0;
  FGroupsOpen = -1;
  // Keeping the walks of trials costs more than it saves where trials
  // rarely walk a call again: they are kept inside nested trials (where ways
  // multiply), and everywhere once the dropped decisions show that trials
  // walk much again (a quarter of the budget).
  FFastMemoFrom = 8LL * FScanner->GetCount() + 512;
  FFastRuns = 0;
  FChoicePicks.clear();
  const char* top = static_cast<const char*>(__builtin_frame_address(0));
  // Every way through the open choices is walked, in order, until each has
  // been found to parse or to die. Where one parses the general scheme would
  // keep it alone. Where several do (FGuide), it keeps one of them by its
  // order of ways, which the way map tells; where the map cannot, the general
  // scheme runs over those ways alone. A text no way parses goes to the
  // general scheme for its error token.
  TvxDecisionList found;
  bool ok = false, parses = false;
  bool foundOrdered = false; // the first way found ordered ways that met
  int ways = 0;
  for (;;) {
    ok = FastRun(entry);
    // A way through ways that met and that the map could not order parses
    // them all: the general scheme orders them (its ways where they met,
    // which the walk does not keep).
    if (ok && FFastMet) {
      ok = FastGiveUp(TvxFastGiveUp::Meet, FFastMet);
      break;
    }
    // Mostly the look-ahead settles every decision: one walk.
    if (FFastUnsure || (FFastRuns == 1 && FChoiceCounts.empty()))
      break;
    if (ok && parses) {
      // Each way found is work the general scheme's count must afford.
      FFastDropped += (long long)(FDecisions.size() + (ways == 1 ? found.size() : 0));
      if (++ways > kGuideWays || (ways == 2 && !GuideAdd(std::move(found))) ||
          !GuideAdd(TvxDecisionList(FDecisions))) {
        ok = FastGiveUp(TvxFastGiveUp::Ambiguous);
        break;
      }
    } else if (ok) {
      ways = 1;
      parses = true;
      found.swap(FDecisions);
      // The next way takes as many decisions, give or take a few.
      FDecisions.reserve(found.capacity());
      foundOrdered = FFastOrdered;
    } else {
      FFastDropped += (long long)FDecisions.size();
    }
    // The next way: the last choice with one left takes it; the choices
    // after it start again from their first.
    std::size_t k = FChoiceCounts.size();
    auto pick = [&](std::size_t i) { return i < FChoicePicks.size() ? FChoicePicks[i] : 0; };
    while (k > 0 && pick(k - 1) + 1 >= FChoiceCounts[k - 1])
      --k;
    if (k == 0) {
      ok = parses;
      break;
    }
    const int next = pick(k - 1) + 1;
    FChoicePicks.resize(k, 0);
    FChoicePicks[k - 1] = next;
    if (FastOverBudget()) {
      ok = FastGiveUp(TvxFastGiveUp::Budget);
      break;
    }
  }
  if (ok && parses) {
    FDecisions.swap(found);
    FFastOrdered = foundOrdered;
  }
  if (ok && !FGuide.empty()) {
    // Several ways parse: the map tells which of them the general scheme keeps.
    if (const int w = FastFirstWay(entry); w >= 0) {
      FDecisions = std::move(FGuide[std::size_t(w)]);
      FGuide.clear();
      FFastOrdered = true;
    }
  }
  // The general scheme counts at most a unit of work per decision of the
  // ways it tried, so it cannot have run out of work; but its frames are far
  // larger than the walk's, so where the walk nested deep enough for the
  // general scheme to come near the stack's limit, that scheme decides (and
  // reports the limit).
  constexpr std::ptrdiff_t kGeneralFrameBytes = 8192;
  if (ok && ((long long)FDecisions.size() + FFastDropped + FFastReplayed > FWorkLimit ||
             (FStackLimit && top - FStackLimit < std::ptrdiff_t(FFastDepth) * kGeneralFrameBytes)))
    ok = FastGiveUp(TvxFastGiveUp::Depth);
  if (!ok && !FFastUnsure)
    FFastWhy = TvxFastGiveUp::Died;
  FDepth = 0;
  if (!ok || !FGuide.empty()) {
    // Ways found to parse go to the general scheme only while the walk
    // stands by them.
    if (!ok)
      FGuide.clear();
    FDecisions.clear();
    FFastOrdered = false;
    return false;
  }
  // As UnrollWay leaves the replay's state.
  FWayNodeIndex = -1;
  FCurrentToken = nullptr;
  FReplayIndex = -1;
  FMaxTokenIndex = -1;
  GetDecision();
  return true;
}

// Inline into its two callers here: every option the walk meets asks it.
VX_PARSE_INLINE int TvxBaseParser::FastOptChoice(const TvxLoopShape& shape, int pre)
{
  const int la = FastLA();
  if (shape.Pairs) {
    // Both admit the look-ahead: the second token may leave one.
    const int g = shape.Pairs[la + 1];
    const int v = g >= 0 ? SecondDecidesAt(FFastAt, shape.Groups[g]) : -1;
    if (v == 0 || (v == 1 && pre < 0)) {
      FDecisions.push_back(v);
      return v;
    }
  }
  const int c = FastLoopChoice(shape, pre, true);
  if (c >= 0)
    FDecisions.push_back(c);
  return c;
}

int TvxBaseParser::FastScan(const TvxScanShape* scan)
{
  const int v = FastScanOne(scan);
  return v >= 0 || !scan || !scan->Also ? v : FastScanOne(scan->Also);
}

int TvxBaseParser::FastScanOne(const TvxScanShape* scan)
{
  // A value the scan settles is the one every other way dies before: the
  // general scheme's survivor. Ways it ruled out went no deeper than Depth
  // below here, which the general scheme's stack must still afford.
  if (!scan || FDepth + scan->Depth > MaxParseDepth)
    return -1;
  int at = FFastAt, state = 0;
  const int open = scan->Skip ? scan->Open : std::numeric_limits<int>::min();
  // A bracketed group the scan may step over where reading into it leaves
  // the ways undecided: where it opens, and the state after it.
  int groupOpen = -1, after = 0;
  long long stepped = 0; // tokens of the groups stepped over
  for (;;) {
    const TvxLAEntry a = FLA[std::size_t(at + 1)];
    const int cell = state * scan->Classes + scan->Class[a.Kind + 1];
    int v = scan->Next[cell];
    // Ways that ended the decision's production before the token live on
    // only where the parse's own callers take it.
    if (scan->Real && v >= 0 && scan->Real[cell] != v && !SitesAdmit(FFastSites, FDepth - 1, a.Kind, _EOF))
      v = scan->Real[cell];
    if (a.Kind == open && v >= 0) [[unlikely]] {
      // Where a group ends is looked for only where it serves: a group
      // inside the one kept waits behind it, one after it takes its place.
      const int skip = scan->Skip[state];
      if (skip != 0 && (groupOpen < 0 || a.Index > FastGroupEnd(groupOpen, scan->Open, scan->Close))) {
        if (skip > 0) {
          groupOpen = a.Index;
          after = skip;
        } else if (FastGroupFits(a.Index, scan, stepped)) {
          v = skip; // settled by what follows the group
        }
      }
    }
    if (v > 0) {
      state = v;
      at = a.Index;
      continue;
    }
    if (v < 0) {
      FFastDepth = std::max(FFastDepth, FDepth + scan->Depth);
      // The general scheme walks the ruled-out ways through the groups too:
      // their work counts against the limit, at Lead decisions a token.
      FFastReplayed += stepped * scan->Lead;
      FDecisions.push_back(-1 - v);
      return -1 - v;
    }
    // Undecided inside a group: on from after it.
    if (groupOpen < 0 || a.Index > FastGroupEnd(groupOpen, scan->Open, scan->Close) ||
        !FastGroupFits(groupOpen, scan, stepped))
      return -1;
    at = FGroupEnds[std::size_t(groupOpen)].End;
    state = after;
    groupOpen = -1;
  }
}

bool TvxBaseParser::FastGroupFits(int index, const TvxScanShape* scan, long long& stepped)
{
  // The ways ruled out past the group read its tokens too, each entering at
  // most Lead productions per token: the general scheme's depth limit must
  // stay out of their reach.
  const int end = FastGroupEnd(index, scan->Open, scan->Close);
  if (end < 0 || FDepth + scan->Depth + (stepped + end - index + 1) * scan->Lead > MaxParseDepth)
    return false;
  stepped += end - index + 1;
  return true;
}

int TvxBaseParser::FastGroupEnd(int index, int open, int close)
{
  // Found on demand, from the bracket asked about to the one closing it (or
  // the end of the text), and kept for every bracket opened on the way: a
  // later question inside answers at once, and the table reaches only as far
  // as the questions' groups (entries of earlier runs, or for other kinds,
  // count as unknown).
  if (FGroupsOpen != open) {
    FGroupsOpen = open;
    ++FGroupsRun;
  }
  const auto put = [this](int i, int end) {
    if (std::size_t(i) >= FGroupEnds.size())
      FGroupEnds.resize(std::size_t(i) + 1, {0, -1});
    FGroupEnds[std::size_t(i)] = {FGroupsRun, end};
  };
  const auto known = [this](int i) {
    return std::size_t(i) < FGroupEnds.size() && FGroupEnds[std::size_t(i)].Run == FGroupsRun;
  };
  if (known(index))
    return FGroupEnds[std::size_t(index)].End;
  std::vector<int>& opened = FGroupStack;
  opened.assign(1, index);
  for (int at = index;;) {
    const TvxLAEntry a = FLA[std::size_t(at + 1)];
    // A group already known is passed at once (each token is read once a
    // run, in whatever order the groups are asked about); where one never
    // closes, neither does any around it.
    const int inner = a.Kind == open && known(a.Index) ? FGroupEnds[std::size_t(a.Index)].End : -2;
    if (a.Kind == _EOF || a.Index <= at || inner == -1) {
      for (const int o : opened)
        put(o, -1);
      break;
    }
    if (inner >= 0) {
      at = inner;
      continue;
    }
    if (a.Kind == open) {
      opened.push_back(a.Index);
    } else if (a.Kind == close) {
      put(opened.back(), a.Index);
      opened.pop_back();
      if (opened.empty())
        break;
    }
    at = a.Index;
  }
  return FGroupEnds[std::size_t(index)].End;
}

int TvxBaseParser::FastOptOutOfLine(const TvxLoopShape& shape, int pre)
{
  const int v = FastOptChoice(shape, pre);
  if (v != -2)
    return v;
  if (const int s = FastScan(shape.Scan); s >= 0)
    return s;
  if (!FastLeaves(shape)) {
    FDecisions.push_back(1);
    return 1;
  }
  if (!FastMayChoose())
    return FastGiveUp(TvxFastGiveUp::Option, &shape), -1;
  // Taking first, as the general scheme orders the ways.
  const int c = FastChoose(2) == 0 ? 1 : 0;
  FDecisions.push_back(c);
  return c;
}

int TvxBaseParser::FastRoundScan(const TvxLoopShape& shape)
{
  if (const int v = FastScan(shape.Scan); v >= 0)
    return v;
  if (!FastLeaves(shape) || FastLeavingOutdone(shape)) {
    FDecisions.push_back(1);
    return 1;
  }
  if (!FastMayChoose())
    return FastGiveUp(TvxFastGiveUp::Round, &shape), -1;
  const int c = FastChoose(2) == 0 ? 1 : 0;
  FDecisions.push_back(c);
  return c;
}

bool TvxBaseParser::FastAltTokenScan(const TvxAltShape& shape)
{
  if (const int b = FastScan(shape.Scan); b >= 0)
    return FastExpect(shape.Tokens[b]);
  if (!FastMayChoose())
    return FastGiveUp(TvxFastGiveUp::Branches, &shape);
  // Branches of one token that admit the look-ahead all take it and meet
  // right after it: the general scheme keeps the first.
  const int la = FastLA();
  for (int i = 0; i < shape.Count; ++i)
    if (shape.Tokens[i] == la) {
      FDecisions.push_back(i);
      return FastExpect(la);
    }
  return false;
}

bool TvxBaseParser::FastLeaves(const TvxLoopShape& shape) const
{
  // Skipping (or leaving the rounds) ends the production where its rest can
  // be empty: what the walk's own callers take next decides, not FOLLOW.
  if (!shape.Rest)
    return true;
  const int la = FastLA();
  return shape.Rest->Contains(la) || FastCallersAdmit(la);
}

bool TvxBaseParser::FastLeavingOutdone(const TvxLoopShape& shape) const
{
  // A way that leaves here passes the rest of this production and the
  // callers' rests with nothing until the look-ahead t is taken. Where the
  // first that takes it is a round of this same repetition in an outer
  // frame, the way goes round there over some tokens up to u and on from u.
  // Going round here over the same tokens, then leaving this repetition and
  // every rest up to the outer one with nothing, and that one at once,
  // parses the same text too (the same body derives the same tokens, and
  // empty rests are empty before any token). The general scheme orders the
  // two by the last construct at which they part, the outer repetition,
  // which puts the way that leaves it at once, the one that went round here,
  // first; after it they go on alike. A way that leaves the outer one too is
  // outdone the same way where the next taker below is this repetition
  // again, and one that reaches a rest that cannot be empty dies. So
  // whatever parses by leaving here, a way that goes round parses before it.
  if (shape.Number < 0 || !shape.Rest)
    return false;
  const int la = FastLA();
  if (shape.Rest->Contains(la))
    return false;
  for (int d = FDepth - 1; d >= 1; --d) {
    const TvxFastSite* s = FFastSites[std::size_t(d)];
    if (s->First->Contains(la)) {
      if (s->Loop != shape.Number || !s->LoopRest || s->LoopRest->Contains(la))
        return false;
      if (!s->LoopRestNullable)
        return true;
    } else if (!s->Nullable) {
      return true;
    }
  }
  return la != _EOF;
}

bool TvxBaseParser::FastOptRest(const TvxLoopShape& shape, int pre, TvxFnRef<bool(TvxFnRef<bool()>)> body,
                                TvxFnRef<bool()> rest)
{
  const int v = FastOptChoice(shape, pre);
  const int s = v == -2 ? FastScan(shape.Scan) : v;
  if (s >= 0)
    return s ? body(rest) : rest();
  if (v == -1)
    return false;
  if (!FastLeaves(shape)) {
    FDecisions.push_back(1);
    return body(rest);
  }
  // Both ways, each to the production's end: the taking one first.
  return FastBoth(&shape, shape.Map, TvxFastGiveUp::BothLive, [&] {
    FDecisions.push_back(1);
    return body(rest);
  }, [&] {
    FDecisions.push_back(0);
    return rest();
  });
}

bool TvxBaseParser::FastRounds(const TvxLoopShape& shape, bool first, TvxFnRef<bool()> pre,
                               TvxFnRef<bool(TvxFnRef<bool()>)> body, TvxFnRef<bool()> rest)
{
  // Rounds the look-ahead decides are walked in a loop, each body to its own
  // end (a weaker horizon for options inside: they give up more, never
  // decide otherwise).
  const auto done = [] { return true; };
  for (;; first = false) {
    int c = FastLoopChoice(shape, pre ? int(pre()) : -1, first);
    if (c == -1)
      return false;
    if (c >= 0)
      FDecisions.push_back(c);
    else if ((c = FastScan(shape.Scan)) < 0 && FastLeaves(shape) && !FastLeavingOutdone(shape))
      break;
    else if (c < 0)
      FDecisions.push_back(c = 1);
    if (!c)
      return rest();
    if (!body(done))
      return false;
  }
  const auto next = [&] { return FastRounds(shape, false, pre, body, rest); };
  return FastBoth(&shape, shape.Map, TvxFastGiveUp::RoundLive, [&] {
    FDecisions.push_back(1);
    return body(next);
  }, [&] {
    FDecisions.push_back(0);
    return rest();
  });
}

bool TvxBaseParser::FastBoth(const void* where, int map, TvxFastGiveUp why, TvxFnRef<bool()> first,
                             TvxFnRef<bool()> second)
{
  if (FastOverBudget())
    return FastGiveUp(TvxFastGiveUp::Budget, where);
  const bool choice = FastMayChoose();
  const int at = FFastAt, depth = FDepth;
  // The first way's decisions stay where they are while the second is
  // walked after them: [mark, kept) while the first lives.
  const std::size_t mark = FDecisions.size();
  std::size_t kept = mark;
  int lives = -1; // 0 the first way alone, 1 the second alone, 2 neither
  bool own = false; // both ways lived: this trial's own doubt, not one inside it
  const void* doubt = nullptr;
  int doubtful = -1; // the way with a doubt inside, set aside
  bool beside = false; // and the other way lives
  {
    const TvxTrying trying(FFastTrying);
    const bool firstLives = first();
    if (FastSetDoubtAside(doubt))
      doubtful = 0;
    if (!FFastUnsure) {
      const int end = FFastAt;
      FFastDropped += (long long)(FDecisions.size() - mark);
      if (firstLives)
        kept = FDecisions.size();
      else
        FDecisions.resize(mark);
      FFastAt = at;
      FDepth = depth;
      const bool secondLives = second();
      if (FastSetDoubtAside(doubt))
        doubtful = 1;
      bool secondFirst = false; // the ways met, and the second comes first
      if (!FFastUnsure && firstLives && secondLives) {
        // Ways that meet at the production's end go on alike: the general
        // scheme keeps the first in its order, which the map tells. Where it
        // cannot, and the walk may choose, the first stands for both
        // (FFastMet).
        own = FFastAt != end;
        const int order = own ? 0 : FastMeetOrder(map, mark, kept);
        if (order != 0) {
          FFastOrdered = true;
          secondFirst = order > 0;
        } else if (own || !choice) {
          FastGiveUp(own ? why : TvxFastGiveUp::Meet, where);
        } else {
          FFastMet = where;
        }
      }
      if (!FFastUnsure && firstLives) {
        if (secondFirst) {
          FDecisions.erase(FDecisions.begin() + mark, FDecisions.begin() + kept);
        } else {
          FFastDropped += (long long)(FDecisions.size() - kept);
          FDecisions.resize(kept);
        }
        FFastAt = end;
        FDepth = depth;
      }
      // A doubt beside a way that lives is a doubt of this trial's outcome.
      if (!FFastUnsure && doubtful >= 0 && (firstLives || secondLives))
        beside = true;
      if (!FFastUnsure && doubtful < 0)
        lives = firstLives ? 0 : secondLives ? 1 : 2;
    }
  }
  if (lives >= 0)
    return lives < 2;
  if (doubtful >= 0 && !beside && !FFastUnsure) {
    // The other way died: the doubtful one goes on alone, outside the trial.
    FastUndoTrial(at, depth, mark, mark);
    return doubtful == 0 ? first() : second();
  }
  // Both ways live on to the production's end, or one beside a doubt inside
  // the other (a doubt is set aside only where the walk may choose): each is
  // taken in turn, to the end of the text, and a doubt that way meets
  // outside every trial may become a choice in turn. An option's two ways
  // mostly part for good (a name part here, the next construct's operator
  // there), so one of them soon dies. Doubts inside both ways, and doubts
  // beside live branches (FastTrialRest), still give up: walked as choices
  // they multiply the walks of the whole text, and branches that live beside
  // a doubt mostly read the same construct two ways and meet again, where
  // only the general scheme can order them after all.
  if (!choice || !(own || beside))
    return false;
  FastUndoTrial(at, depth, mark, kept);
  return FastChoose(2) == 0 ? first() : second();
}

bool TvxBaseParser::FastSetDoubtAside(const void*& doubt)
{
  // Only the outermost trial sets a doubt aside: a trial inside it gives up
  // with the doubt, which the outermost then sets aside in turn, and the way
  // walked again outside every trial meets the doubt where it may choose.
  if (!FFastUnsure || !FOptions.WalkChoices || FFastTrying != 1)
    return false;
  // An option or branches whose ways part: mostly a name part or a call the
  // next tokens settle, which the way on alone then walks past. A round and
  // its exit both alive is mostly an operator that a construct around also
  // takes (AND after BETWEEN, a prefix operator starting the next
  // expression): both ways parse on as far as the text goes, so taking it as
  // a choice only adds walks of the whole text before the general scheme
  // decides anyway. Ways that meet are no doubt to set aside either (Meet).
  if (FFastWhy != TvxFastGiveUp::BothLive && FFastWhy != TvxFastGiveUp::Apart)
    return false;
  // A second doubt beside the one set aside: the trial may end either way.
  if (doubt) {
    FFastWhy = TvxFastGiveUp::Beside;
    return false;
  }
  doubt = FFastWhere;
  FFastUnsure = false;
  FFastWhy = TvxFastGiveUp::None;
  FFastWhere = nullptr;
  return true;
}

int TvxBaseParser::FastMeetOrder(int map, std::size_t mark, std::size_t kept) const
{
  const TvxWayMap* m = WayMap();
  if (!m || map < 0)
    return 0;
  TvxWayOrder order(*m);
  const std::span<const int> d(FDecisions);
  return order.Compare(map, d.subspan(mark, kept - mark), d.subspan(kept));
}

int TvxBaseParser::FastFirstWay(TvxParseEntry entry) const
{
  const TvxWayMap* m = WayMap();
  const int production = m ? m->Entries[int(entry)] : -1;
  if (production < 0)
    return -1;
  TvxWayOrder order(*m);
  int best = 0;
  for (std::size_t w = 1; w < FGuide.size(); ++w) {
    // The start point's decision leads every way.
    const std::span<const int> a(FGuide[std::size_t(best)]), b(FGuide[w]);
    if (a.empty() || b.empty() || a[0] != b[0])
      return -1;
    const int o = order.Compare(m->Productions[production], a.subspan(1), b.subspan(1));
    if (o == 0)
      return -1;
    if (o > 0)
      best = int(w);
  }
  return best;
}

void TvxBaseParser::FastUndoTrial(int at, int depth, std::size_t mark, std::size_t walked)
{
  FFastUnsure = false;
  FFastWhy = TvxFastGiveUp::None;
  FFastWhere = nullptr;
  FFastDropped += (long long)(FDecisions.size() - walked);
  FDecisions.resize(mark);
  FFastAt = at;
  FDepth = depth;
}

bool TvxBaseParser::FastCallersAdmitScan(int la) const
{
  TvxAdmitAnswer& a = FFastAdmit;
  a.Writes = FFastSiteWrites;
  a.At = FFastAt;
  a.Kind = la;
  a.Depth = FDepth;
  for (int d = FDepth - 1; d >= 1; --d) {
    const TvxFastSite* s = FFastSites[std::size_t(d)];
    // A run of a chain's levels none of which takes la nor ends the search
    // is passed at once.
    if (const TvxSiteRun* run = s->Run; run && run->Nullable && !run->First->Contains(la)) {
      d -= run->Levels - 1;
      continue;
    }
    if (s->First->Contains(la)) {
      a.Site = d;
      return a.Admits = !s->Seconds || FastCallersAdmitTwo(d, la);
    }
    if (!s->Nullable) {
      a.Site = d;
      return a.Admits = false;
    }
  }
  a.Site = 0;
  return a.Admits = la == _EOF;
}

bool TvxBaseParser::FastCallersAdmitTwo(int depth, int la) const
{
  // From the site at depth on, which takes la: a site that takes la and then
  // the token after it admits the pair. One whose rest may end right after la
  // hands the token after it to the sites below, read as far as the memo's
  // key reaches (a site under one whose rest cannot be empty counts as
  // admitting). One that cannot take the pair may still be skipped when its
  // rest may be empty.
  const int la2 = FastLA2();
  for (int d = depth; d >= 1; --d) {
    const TvxFastSite* s = FFastSites[std::size_t(d)];
    if (s->First->Contains(la)) {
      const TvxSiteSecond* end = s->Second + s->Seconds;
      const TvxSiteSecond* e =
          std::lower_bound(s->Second, end, la, [](const TvxSiteSecond& x, int k) { return x.Kind < k; });
      if (e == end || e->Kind != la || e->Next->Contains(la2))
        return true;
      if (e->Ends && (!s->Nullable || SitesAdmit(FFastSites, d - 1, la2, _EOF)))
        return true;
    }
    if (!s->Nullable)
      return false;
  }
  return la == _EOF;
}

bool TvxBaseParser::FastMoreSites()
{
  if (FDepth >= MaxParseDepth)
    return false;
  const std::size_t size = std::min<std::size_t>(std::max<std::size_t>(64, FFastSites.size() * 2), MaxParseDepth + 1);
  FFastSites.resize(size);
  FFastSitesCap = std::min(int(size) - 1, MaxParseDepth);
  return true;
}

namespace {

// How far below the depth limit a kept walk and its reuse stay for its
// outcome not to depend on the depth it was walked at: past every nesting a
// scan or a chain's descent looks ahead into.
constexpr int kMemoDepthMargin = 256;

std::size_t FastMemoSlot(int id, int at, std::uint64_t callers, std::size_t mask)
{
  std::uint64_t h = std::uint64_t(std::uint32_t(id)) * 0x9E3779B97F4A7C15ULL;
  h ^= std::uint64_t(std::uint32_t(at)) + 0x632BE59BD9B4E019ULL + (h << 6) + (h >> 2);
  h ^= callers * 0xC2B2AE3D27D4EB4FULL + (h << 6) + (h >> 2);
  h ^= h >> 29;
  return std::size_t(h) & mask;
}

} // namespace

bool TvxBaseParser::FastMemoWalk(int id, TvxFnRef<bool()> walk)
{
  const int at = FFastAt, depth = FDepth;
  // The sites the walk may read name its callers: the call's own and, while
  // what follows a site may be empty, the ones below it (FastCallersAdmit
  // reads no further). Where the call's site is not recorded, no walk below
  // reads it, nor anything under it: the outcome does not depend on them.
  std::uint64_t callers = 0;
  for (int d = depth; d >= 1; --d) {
    const TvxFastSite* s = FFastSites[std::size_t(d)];
    // A chain's copy of a site names the same caller.
    const TvxFastSite* named = s && s->Run ? s->Run->Base : s;
    callers = (callers ^ std::uint64_t(reinterpret_cast<std::uintptr_t>(named))) * 0x9E3779B97F4A7C15ULL;
    if (!s || !s->Nullable)
      break;
  }
  if (FFastMemoRuns.empty()) {
    FFastMemoRuns.assign(256, 0);
    FFastMemo.reset(new TvxFastMemoEntry[256]);
  }
  // A walk kept at another depth serves where neither it nor this one comes
  // near the depth limit: only there does the depth change what a walk does.
  const auto sameDepth = [depth](const TvxFastMemoEntry& e) {
    return e.Depth == depth || (e.Reach + kMemoDepthMargin < MaxParseDepth &&
                                depth + e.Reach - e.Depth + kMemoDepthMargin < MaxParseDepth);
  };
  for (std::size_t mask = FFastMemoRuns.size() - 1, i = FastMemoSlot(id, at, callers, mask);;
       i = (i + 1) & mask) {
    if (FFastMemoRuns[i] != FFastMemoRun)
      break;
    const TvxFastMemoEntry& e = FFastMemo[i];
    if (e.Id != id || e.At != at || e.Callers != callers || !sameDepth(e))
      continue;
    // Walks taken over inside walks taken over multiply what the general
    // scheme without a memo would count: past any work limit, the sum stays
    // there.
    constexpr long long kReplayedCap = 1LL << 62;
    FFastReplayed = e.Dropped < kReplayedCap - FFastReplayed ? FFastReplayed + e.Dropped : kReplayedCap;
    FFastDepth = std::max(FFastDepth, depth + e.Reach - e.Depth);
    if (e.Outcome < 0)
      return FastGiveUp(e.Why, e.Where);
    if (e.Outcome == 0)
      return false;
    FDecisions.append(FFastMemoDecisions.data() + e.First, FFastMemoDecisions.data() + e.First + e.Count);
    FFastAt = e.End;
    return true;
  }
  const std::size_t mark = FDecisions.size();
  const long long work = FFastDropped + FFastReplayed;
  const int reach = FFastDepth;
  FFastDepth = depth;
  const bool ok = walk();
  TvxFastMemoEntry e;
  e.Callers = callers;
  e.Id = id;
  e.At = at;
  e.Depth = depth;
  e.Where = FFastWhere;
  e.Dropped = FFastDropped + FFastReplayed - work;
  e.End = FFastAt;
  e.Reach = FFastDepth;
  e.First = 0;
  e.Count = 0;
  e.Outcome = ok ? 1 : FFastUnsure ? -1 : 0;
  e.Why = FFastWhy;
  FFastDepth = std::max(reach, e.Reach);
  if (ok) {
    e.First = int(FFastMemoDecisions.size());
    e.Count = int(FDecisions.size() - mark);
    FFastMemoDecisions.insert(FFastMemoDecisions.end(), FDecisions.begin() + std::ptrdiff_t(mark), FDecisions.end());
  }
  FastMemoKeep(e);
  return ok;
}

void TvxBaseParser::FastMemoKeep(const TvxFastMemoEntry& e)
{
  // Kept at half load at most: the walk inside may have added entries.
  if (std::size_t(FFastMemoCount + 1) * 2 > FFastMemoRuns.size()) {
    const std::size_t size = FFastMemoRuns.size();
    std::unique_ptr<TvxFastMemoEntry[]> old(new TvxFastMemoEntry[size * 2]);
    std::vector<int> oldRuns(size * 2, 0);
    old.swap(FFastMemo);
    oldRuns.swap(FFastMemoRuns);
    FFastMemoCount = 0;
    for (std::size_t i = 0; i < size; ++i)
      if (oldRuns[i] == FFastMemoRun)
        FastMemoPut(old[i]);
  }
  FastMemoPut(e);
}

void TvxBaseParser::FastMemoPut(const TvxFastMemoEntry& e)
{
  const std::size_t mask = FFastMemoRuns.size() - 1;
  std::size_t i = FastMemoSlot(e.Id, e.At, e.Callers, mask);
  // A key is put after every entry of the same one (kept at a depth where
  // none of them served).
  while (FFastMemoRuns[i] == FFastMemoRun)
    i = (i + 1) & mask;
  FFastMemo[i] = e;
  FFastMemoRuns[i] = FFastMemoRun;
  ++FFastMemoCount;
}

bool TvxBaseParser::FastOverBudget() const
{
  // Walking ways that die costs; past a few dozen decisions per token the
  // general scheme (with its memo) is the better judge, and the walk stays
  // linear however the grammar nests. Trials inside trials (nested brackets)
  // grow exponentially until this stops them, each level doubling the ways
  // walked: this budget lets a condition in three brackets walk in the
  // grammars whose bracketed conditions and expressions start alike for
  // longest (SQL:2003 and its descendants), while deeper nesting pays it
  // before the general scheme decides.
  return FFastDropped > 32LL * FScanner->GetCount() + 2048;
}

int TvxBaseParser::FastAltOutOfLine(const TvxAltShape& shape)
{
  if (!shape.Table)
    return -1;
  const int t = shape.Table[FastLA() + 1];
  if (t >= 0) {
    FDecisions.push_back(t);
    return t;
  }
  if (t <= -3) {
    const int v = SecondDecidesAt(FFastAt, shape.Groups[-3 - t]);
    if (v >= 0) {
      FDecisions.push_back(v);
      return v;
    }
    return -2;
  }
  return t;
}

bool TvxBaseParser::FastTrial(const TvxAltShape& shape, TvxFnRef<bool(int)> branch)
{
  const auto done = [] { return true; };
  return FastTrialRest(shape, [&](int b, TvxFastRest rest) { return branch(b) && rest(); }, done);
}

bool TvxBaseParser::FastTrialRest(const TvxAltShape& shape, TvxFnRef<bool(int, TvxFastRest)> branch,
                                  TvxFastRest rest)
{
  if (const int b = FastScan(shape.Scan); b >= 0)
    return branch(b, rest);
  if (FastOverBudget())
    return FastGiveUp(TvxFastGiveUp::Budget, &shape);
  const bool choice = FastMayChoose();
  const int la = FastLA();
  const int at = FFastAt, depth = FDepth;
  // The chosen branch's decisions stay where they are while the later
  // branches are walked after them: [mark, kept) once one lives.
  const std::size_t mark = FDecisions.size();
  std::size_t kept = mark;
  const auto admits = [&](int i) {
    const TvxBranchShape& b = shape.Branches[i];
    const TvxKindSet* check = b.Check ? b.Check : b.Prune;
    return !check || check->Contains(la);
  };
  int chosen = -1, end = -1, met = -1, endDepth = depth;
  bool settled = false, own = false;
  const void* doubt = nullptr;
  int doubtful = -1; // the branch with a doubt inside, set aside (as in FastBoth)
  int last = shape.Count - 1;
  while (last >= 0 && !admits(last))
    --last;
  int alone = -1; // the last branch, where every other one died
  {
    const TvxTrying trying(FFastTrying);
    int i = 0;
    for (; i < shape.Count; ++i) {
      if (!admits(i))
        continue;
      // Every branch before the last one died with nothing set aside: the
      // last is the only way on, walked as though the look-ahead had named
      // it, not on trial (as the doubtful one below).
      if (i == last && chosen < 0 && doubtful < 0) {
        alone = i;
        break;
      }
      // Where the branch ended, for a way that lives on through the rest. A
      // branch that ends where the chosen one ended goes on as it did (the
      // same rest, from the same token, for the same callers), and after it
      // in the general scheme's order: its rest is not walked again.
      int meets = -1;
      const auto then = [&] {
        const int e = FFastAt;
        if (chosen >= 0 && e == met) {
          meets = e;
          return true;
        }
        if (!rest())
          return false;
        meets = e;
        return true;
      };
      FDecisions.push_back(i);
      const bool lives = branch(i, then);
      if (FastSetDoubtAside(doubt))
        doubtful = i;
      if (FFastUnsure)
        break;
      bool first = false; // this way met the chosen one's, and comes first
      if (lives && chosen >= 0 && meets != met) {
        // Two ways that parted at the branches: a doubt of their own where
        // they reach the production's end apart.
        own = FFastAt != end;
        // Where they meet there, the general scheme keeps the first in its
        // order, which the map tells; where it cannot, and the walk may
        // choose, the first stands for both.
        const int order = own ? 0 : FastMeetOrder(shape.Map, mark, kept);
        if (order != 0) {
          FFastOrdered = true;
          first = order > 0;
        } else if (own || !choice) {
          FastGiveUp(own ? TvxFastGiveUp::Apart : TvxFastGiveUp::Meet, &shape);
          break;
        } else {
          FFastMet = &shape;
        }
      }
      FFastDropped += (long long)(FDecisions.size() - kept);
      if (lives && chosen < 0) {
        chosen = i;
        end = FFastAt;
        met = meets;
        endDepth = FDepth;
        kept = FDecisions.size();
      } else if (first) {
        FDecisions.erase(FDecisions.begin() + mark, FDecisions.begin() + kept);
        chosen = i;
        met = meets;
        kept = FDecisions.size();
      } else {
        FDecisions.resize(kept);
      }
      FFastAt = at;
      FDepth = depth;
      if (doubtful >= 0 && chosen >= 0) {
        FastGiveUp(TvxFastGiveUp::Beside, doubt);
        break;
      }
    }
    settled = i == shape.Count;
  }
  if (alone >= 0) {
    FDecisions.push_back(alone);
    return branch(alone, rest);
  }
  if (settled) {
    if (doubtful >= 0) {
      // Every other branch died: the doubtful one goes on alone, outside the trial.
      FastUndoTrial(at, depth, mark, mark);
      FDecisions.push_back(doubtful);
      return branch(doubtful, rest);
    }
    if (chosen < 0)
      return false;
    FFastAt = end;
    FDepth = endDepth;
    return true;
  }
  // Branches live on to different tokens: each that admits the look-ahead is
  // taken in turn, to the end of the text (a doubt inside one gives up, as in
  // FastBoth).
  if (!choice || !own)
    return false;
  FastUndoTrial(at, depth, mark, kept);
  int count = 0;
  for (int i = 0; i < shape.Count; ++i)
    count += admits(i);
  int pick = FastChoose(count);
  for (int i = 0; i < shape.Count; ++i)
    if (admits(i) && pick-- == 0) {
      FDecisions.push_back(i);
      return branch(i, rest);
    }
  return false;
}

} // namespace vx
