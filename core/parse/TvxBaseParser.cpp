#include "core/parse/TvxBaseParser.h"

#include "core/base/VxException.h"
#include "core/base/VxScopeGuard.h"
#include "core/parse/VxParseLimits.h"
#include "core/lang/VxMessages.h"

#include <algorithm>

namespace vx {

namespace {

[[noreturn]] void Abstract(const TvxBaseParser* p, const char* method)
{
  throw EInvalidOperation(QStringLiteral("Abstract error: %1.%2").arg(p->ClassName(), QLatin1String(method)));
}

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

} // namespace

TvxBaseParser::TvxBaseParser(TvxBaseScanner* scanner, TvxBaseSQLContext* context)
    : FScanner(scanner), FSQLContext(context), FChosenWay(WayPointListCache().Get())
{
}

TvxBaseParser::~TvxBaseParser()
{
  ReleaseMemo();
  ClearChosenWay();
  WayPointListCache().Put(FChosenWay);
}

void TvxBaseParser::ClearChosenWay()
{
  FDecisions.clear();
  FChosenWay->ClearInternal();
  if (TvxWayPoint* head = FChosenHead.Release())
    ReleaseWayPoint(head);
  FChosenBuilt = false;
}

const TvxWayPointsList& TvxBaseParser::ChosenWay() const
{
  if (FChosenBuilt)
    return *FChosenWay;
  std::vector<TvxWayPoint*>& v = FChosenWay->Raw();
  TvxWayPoint* prev = nullptr;
  for (int d : FDecisions) {
    // Get retains prev for q, which is the one holder prev counted already.
    TvxWayPoint* q = WayPointCache().Get(prev, d);
    q->RefCount = 1; // held by the next point, the last by FChosenHead
    if (prev)
      --prev->RefCount;
    prev = q;
    v.push_back(q);
  }
  FChosenHead.Adopt(prev);
  FChosenBuilt = true;
  return *FChosenWay;
}

// ---- Entries ----

void TvxBaseParser::ParseSelectWayCalc(TvxWayPointsList&)
{
  Abstract(this, "ParseSelectWayCalc");
}
TSQLSelectStatement* TvxBaseParser::ParseSelect()
{
  Abstract(this, "ParseSelect");
}
void TvxBaseParser::ParseSubDaderWayCalc(TvxWayPointsList&)
{
  Abstract(this, "ParseSubDaderWayCalc");
}
TSQLSubSelectStatement* TvxBaseParser::ParseSubDader()
{
  Abstract(this, "ParseSubDader");
}
void TvxBaseParser::ParseObjectNameWayCalc(TvxWayPointsList&)
{
  Abstract(this, "ParseObjectNameWayCalc");
}
TSQLDatabaseObject* TvxBaseParser::ParseObjectName()
{
  Abstract(this, "ParseObjectName");
}
void TvxBaseParser::ParseExpressionWayCalc(TvxWayPointsList&)
{
  Abstract(this, "ParseExpressionWayCalc");
}
TSQLExpressionItem* TvxBaseParser::ParseExpression()
{
  Abstract(this, "ParseExpression");
}
void TvxBaseParser::ParseSelectItemWayCalc(TvxWayPointsList&)
{
  Abstract(this, "ParseSelectItemWayCalc");
}
TSQLSelectItem* TvxBaseParser::ParseSelectItem()
{
  Abstract(this, "ParseSelectItem");
}
void TvxBaseParser::ParseLogicalExpressionWayCalc(TvxWayPointsList&)
{
  Abstract(this, "ParseLogicalExpressionWayCalc");
}
TSQLExpressionItem* TvxBaseParser::ParseLogicalExpression()
{
  Abstract(this, "ParseLogicalExpression");
}
void TvxBaseParser::ParseFromSourceWayCalc(TvxWayPointsList&)
{
  Abstract(this, "ParseFromSourceWayCalc");
}
TSQLFromSource* TvxBaseParser::ParseFromSource()
{
  Abstract(this, "ParseFromSource");
}
void TvxBaseParser::ParseIdentifierWayCalc(TvxWayPointsList&)
{
  Abstract(this, "ParseIdentifierWayCalc");
}
TastTokenIdentifier* TvxBaseParser::ParseIdentifier()
{
  Abstract(this, "ParseIdentifier");
}

void TvxBaseParser::EntryWayCalc(TvxParseEntry entry, TvxWayPointsList& list)
{
  switch (entry) {
  case TvxParseEntry::Select:
    return ParseSelectWayCalc(list);
  case TvxParseEntry::SubDader:
    return ParseSubDaderWayCalc(list);
  case TvxParseEntry::ObjectName:
    return ParseObjectNameWayCalc(list);
  case TvxParseEntry::Expression:
    return ParseExpressionWayCalc(list);
  case TvxParseEntry::SelectItem:
    return ParseSelectItemWayCalc(list);
  case TvxParseEntry::LogicalExpression:
    return ParseLogicalExpressionWayCalc(list);
  case TvxParseEntry::FromSource:
    return ParseFromSourceWayCalc(list);
  case TvxParseEntry::Identifier:
    return ParseIdentifierWayCalc(list);
  }
}

bool TvxBaseParser::EntryFast(TvxParseEntry)
{
  return false;
}

const char* TvxBaseParser::FastConstructName(const void*) const
{
  return nullptr;
}

// ---- Driver ----

bool TvxBaseParser::Decide(TvxParseEntry entry)
{
  return DecidePhase(&entry, [this, entry](TvxWayPointsList& list) { EntryWayCalc(entry, list); });
}

bool TvxBaseParser::Decide(const std::function<void(TvxWayPointsList&)>& wayCalc)
{
  return DecidePhase(nullptr, wayCalc);
}

bool TvxBaseParser::DecidePhase(const TvxParseEntry* entry, const std::function<void(TvxWayPointsList&)>& wayCalc)
{
  FFastDecided = false;
  ClearChosenWay();
  FWayNodeIndex = -1;
  FReplayIndex = -1;
  FCurrentToken = nullptr;
  FMaxTokenIndex = -1;
  FLimitHit = TvxParseLimit::None;
  FDepth = 0;
  FWork = 0;
  FWorkLimit = 0x7FFFFFFFFFFFFFFFLL;
  const int count = FScanner->GetCount();
  if (count == 0)
    throw EInvalidOperation(QStringLiteral("%1: the scanner holds no text").arg(ClassName()));
  FWorkLimit = MaxParseWork + ParseWorkPerToken * count;
  FStackLimit = ParseStackLimit();
  // The dedupe stamps are made when first needed; the epoch only grows, so
  // stamps of an earlier phase never match.
  FPeakWays = 0;
  ReleaseMemo();
  for (std::vector<int>& v : FMemoIndex)
    v.clear();
  FMemoEntries.clear();
  FFlat.clear();
  FFlatSegments.clear();
  // Parsers are made per statement: one allocation each, not one per doubling.
  FFlat.reserve(std::size_t(count) * 2 + 32);
  FFlatSegments.reserve(std::size_t(count) / 4 + 8);
  FOpenFlat = -1;
  FFlatOn = FOptions.SingleWay;
  FLA = FScanner->NextSignificantTable();
  FLASize = std::size_t(count) + 1;
  FLAExpect = FScanner->SkipSpaces() && FScanner->SkipComments();
  FStash = &ThreadWayPointStash();
  // The table and the memo's points belong to this phase only.
  ScopeExit endPhase([this] {
    FLA = nullptr;
    FLASize = 0;
    FLAExpect = false;
    FStash = nullptr;
    ReleaseMemo();
  });

  // The walk's skip and exit reasoning is FOLLOW pruning's, and where it
  // answers the general scheme would have kept one way all along: with any
  // optimisation off, the counts tests compare are the general scheme's.
  const TvxParserOptions on;
  if (entry && FLAExpect && FOptions.DedupeWays == on.DedupeWays && FOptions.FollowPruning == on.FollowPruning &&
      FOptions.Memo == on.Memo && FOptions.SingleWay == on.SingleWay && DecideFast(*entry)) {
    FFastDecided = true;
    FPeakWays = 1;
    return true;
  }

  TvxWayPoint* start = WayPointCache().Get(nullptr, 0);
  RetainWayPoint(start);
  ScopeExit releaseStart([start] { ReleaseWayPoint(start); });
  TvxPooledWayList list;
  list->Add(start);
  try {
    wayCalc(*list);
    Expect(*list, _EOF);
  } catch (const TvxParseAbort&) {
    return false;
  }
  if (list->IsEmpty())
    return false;
  UnrollWay((*list)[0]);
  GetDecision();
  return true;
}

bool TvxBaseParser::DecideFast(TvxParseEntry entry)
{
  // The start point's decision leads the chosen way.
  FDecisions.reserve(std::size_t(FScanner->GetCount()) * 2 + 32);
  FDecisions.assign(1, 0);
  FFastAt = -1;
  FFastDepth = 0;
  FFastUnsure = false;
  FFastWhy = TvxFastGiveUp::None;
  FFastWhere = nullptr;
  FFastDropped = 0;
  FFastTrying = 0;
  FFastKept.clear();
  FDepth = 0;
  const char* top = static_cast<const char*>(__builtin_frame_address(0));
  bool ok = EntryFast(entry) && FastExpect(_EOF);
  // The general scheme counts at most a unit of work per decision of the
  // ways it tried, so it cannot have run out of work; but its frames are far
  // larger than the walk's, so where the walk nested deep enough for the
  // general scheme to come near the stack's limit, that scheme decides (and
  // reports the limit).
  constexpr std::ptrdiff_t kGeneralFrameBytes = 8192;
  if (ok && ((long long)FDecisions.size() + FFastDropped > FWorkLimit ||
             (FStackLimit && top - FStackLimit < std::ptrdiff_t(FFastDepth) * kGeneralFrameBytes)))
    ok = FastGiveUp(TvxFastGiveUp::Depth);
  if (!ok && !FFastUnsure)
    FFastWhy = TvxFastGiveUp::Died;
  FDepth = 0;
  if (!ok) {
    FDecisions.clear();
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
  // A value the scan settles is the one every other way dies before: the
  // general scheme's survivor. Ways it ruled out went no deeper than Depth
  // below here, which the general scheme's stack must still afford.
  if (!scan || FDepth + scan->Depth > MaxParseDepth)
    return -1;
  int at = FFastAt, state = 0;
  for (;;) {
    const TvxLAEntry a = FLA[std::size_t(at + 1)];
    const int v = scan->Next[state * scan->Classes + scan->Class[a.Kind + 1]];
    if (v < 0) {
      FFastDepth = std::max(FFastDepth, FDepth + scan->Depth);
      FDecisions.push_back(-1 - v);
      return -1 - v;
    }
    if (v == 0)
      return -1;
    state = v;
    at = a.Index;
  }
}

int TvxBaseParser::FastOptOutOfLine(const TvxLoopShape& shape, int pre)
{
  const int v = FastOptChoice(shape, pre);
  if (v != -2)
    return v;
  const int s = FastScan(shape.Scan);
  return s >= 0 ? s : (FastGiveUp(TvxFastGiveUp::Option, &shape), -1);
}

int TvxBaseParser::FastRoundScan(const TvxLoopShape& shape)
{
  const int v = FastScan(shape.Scan);
  return v >= 0 ? v : (FastGiveUp(TvxFastGiveUp::Round, &shape), -1);
}

bool TvxBaseParser::FastAltTokenScan(const TvxAltShape& shape)
{
  const int b = FastScan(shape.Scan);
  return b >= 0 ? FastExpect(shape.Tokens[b]) : FastGiveUp(TvxFastGiveUp::Branches, &shape);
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
  // Both ways, each to the production's end: the taking one first.
  return FastBoth(&shape, [&] {
    FDecisions.push_back(1);
    return body(rest);
  }, [&] {
    FDecisions.push_back(0);
    return rest();
  });
}

bool TvxBaseParser::FastRounds(const TvxLoopShape& shape, bool first, TvxFnRef<bool(TvxFnRef<bool()>)> body,
                               TvxFnRef<bool()> rest)
{
  // Rounds the look-ahead decides are walked in a loop, each body to its own
  // end (a weaker horizon for options inside: they give up more, never
  // decide otherwise).
  const auto done = [] { return true; };
  for (;; first = false) {
    int c = FastLoopChoice(shape, -1, first);
    if (c == -1)
      return false;
    if (c >= 0)
      FDecisions.push_back(c);
    else if ((c = FastScan(shape.Scan)) < 0)
      break;
    if (!c)
      return rest();
    if (!body(done))
      return false;
  }
  const auto next = [&] { return FastRounds(shape, false, body, rest); };
  return FastBoth(&shape, [&] {
    FDecisions.push_back(1);
    return body(next);
  }, [&] {
    FDecisions.push_back(0);
    return rest();
  });
}

bool TvxBaseParser::FastBoth(const void* where, TvxFnRef<bool()> first, TvxFnRef<bool()> second)
{
  if (FastOverBudget())
    return FastGiveUp(TvxFastGiveUp::Budget, where);
  const TvxTrying trying(FFastTrying);
  const int at = FFastAt, depth = FDepth;
  const std::size_t mark = FDecisions.size(), kept = FFastKept.size();
  const bool firstLives = first();
  if (FFastUnsure)
    return false;
  const int end = FFastAt;
  if (firstLives)
    FFastKept.insert(FFastKept.end(), FDecisions.begin() + std::ptrdiff_t(mark), FDecisions.end());
  FFastDropped += (long long)(FDecisions.size() - mark);
  FDecisions.resize(mark);
  FFastAt = at;
  FDepth = depth;
  const bool secondLives = second();
  if (FFastUnsure)
    return false;
  if (firstLives && secondLives)
    return FastGiveUp(TvxFastGiveUp::BothLive, where);
  if (firstLives) {
    FFastDropped += (long long)(FDecisions.size() - mark);
    FDecisions.resize(mark);
    FDecisions.insert(FDecisions.end(), FFastKept.begin() + std::ptrdiff_t(kept), FFastKept.end());
    FFastKept.resize(kept);
    FFastAt = end;
    FDepth = depth;
  }
  return firstLives || secondLives;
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
  const TvxTrying trying(FFastTrying);
  const int la = FastLA();
  const int at = FFastAt, depth = FDepth;
  const std::size_t mark = FDecisions.size(), kept = FFastKept.size();
  int chosen = -1, end = -1, met = -1, endDepth = depth;
  for (int i = 0; i < shape.Count; ++i) {
    const TvxBranchShape& b = shape.Branches[i];
    const TvxKindSet* check = b.Check ? b.Check : b.Prune;
    if (check && !check->Contains(la))
      continue;
    // Where the branch ended, for a way that lives on through the rest.
    int meets = -1;
    const auto then = [&] {
      const int e = FFastAt;
      if (!rest())
        return false;
      meets = e;
      return true;
    };
    FDecisions.push_back(i);
    const bool lives = branch(i, then);
    if (FFastUnsure)
      return false;
    if (lives && chosen >= 0 && meets != met)
      return FastGiveUp(TvxFastGiveUp::Apart, &shape); // two ways that parted at the branches
    if (lives && chosen < 0) {
      chosen = i;
      end = FFastAt;
      met = meets;
      endDepth = FDepth;
      FFastKept.insert(FFastKept.end(), FDecisions.begin() + std::ptrdiff_t(mark), FDecisions.end());
    }
    FFastDropped += (long long)(FDecisions.size() - mark);
    FDecisions.resize(mark);
    FFastAt = at;
    FDepth = depth;
  }
  if (chosen < 0)
    return false;
  FDecisions.insert(FDecisions.end(), FFastKept.begin() + std::ptrdiff_t(kept), FFastKept.end());
  FFastKept.resize(kept);
  FFastAt = end;
  FDepth = endDepth;
  return true;
}

EvxSQLError TvxBaseParser::ParseError(const QString& message, TvxParseErrorKind kind) const
{
  QString text = message;
  if (FLimitHit == TvxParseLimit::Depth)
    text += QStringLiteral("\r\n") + LocalizedMessage(vxRDNestingTooDeep);
  else if (FLimitHit == TvxParseLimit::Work)
    text += QStringLiteral("\r\n") + LocalizedMessage(vxRDStatementTooComplex);
  return EvxSQLError(text, &BadToken(), kind);
}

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

void TvxBaseParser::ReplayTooDeep()
{
  FLimitHit = TvxParseLimit::Depth;
  throw EvxSQLError(LocalizedMessage(vxRDNestingTooDeep),
                    &FScanner->GetToken(FScanner->NextSignificant(FReplayIndex + 1)));
}

void TvxBaseParser::EnterTracedReplay(const char* production)
{
  EnterReplay();
  if (!FReplayTrace)
    return;
  if (!FReplayTrace->isEmpty())
    *FReplayTrace += QLatin1Char(' ');
  *FReplayTrace += QLatin1Char('(') + QLatin1String(production);
}

void TvxBaseParser::TraceCloseText()
{
  *FReplayTrace += QLatin1Char(')');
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
  const int last = FScanner->GetCount() - 1;
  for (int i = tokenIndex + 1;; ++i) {
    const TvxToken& t = FScanner->GetToken(i);
    const QStringView text = t.TextView();
    // Case folding maps one code unit to one, so only equal lengths can match.
    for (const QString& s : strings)
      if (s.size() == text.size() && text.compare(s, Qt::CaseInsensitive) == 0)
        return false;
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
  // The list's reference to the old head becomes the new point's Prev.
  for (TvxWayPoint*& p : v) {
    CloseFlat(p);
    p = stash.Extend(p, value);
  }
}

void TvxBaseParser::ListAddWithWayNode(TvxWayPointsList& target, const TvxWayPointsList& source, int value)
{
  CountWork(source, source.Count());
  target.Raw().reserve(target.Raw().size() + source.Raw().size());
  for (TvxWayPoint* p : source.Raw())
    target.Raw().push_back(NewWayPoint(p, value));
}

void TvxBaseParser::ListAddWithWayNode(TvxWayPointsList& target, const TvxWayPointsList& source, int value,
                                       TvxKindSet filter)
{
  for (TvxWayPoint* p : source.Raw())
    if (filter.Contains(LAKind(p->TokenIndex))) {
      CountWork(source, 1);
      target.Raw().push_back(NewWayPoint(p, value));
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

void TvxBaseParser::SpliceValues(const TvxWayPoint* point, const TvxWayPoint* stop,
                                 std::vector<int>& values) const
{
  // Pieces still to read, innermost last; no recursion however deep the
  // splices nest. A chain yields, per point, its flat segment (newest first)
  // and then its own value; a range of the flat list yields its entries
  // newest first.
  struct Piece {
    const TvxWayPoint* At;
    const TvxWayPoint* Stop;
    int Begin, Cur; // a range when At is null and Stop is null
    bool Single;    // one value, in Cur
  };
  std::vector<Piece> todo;
  todo.reserve(16);
  todo.push_back({point, stop, 0, 0, false});
  auto splice = [&](int v) {
    const TvxMemoOutcome& o = FMemoOutcomes[std::size_t(-1 - v)];
    todo.push_back({o.Head, o.Start, 0, 0, false});
  };
  while (!todo.empty()) {
    Piece s = todo.back();
    todo.pop_back();
    if (s.Single) {
      if (s.Cur >= 0)
        values.push_back(s.Cur);
      else
        splice(s.Cur);
      continue;
    }
    if (!s.At && !s.Stop) {
      // Plain decisions are copied at once; a graft stops the copy until its
      // decisions are read.
      while (s.Cur > s.Begin) {
        const int v = FFlat[std::size_t(--s.Cur)];
        if (v < 0) {
          todo.push_back(s);
          splice(v);
          break;
        }
        values.push_back(v);
      }
      continue;
    }
    while (s.At != s.Stop) {
      const TvxWayPoint* q = s.At;
      if (!q)
        throw EInvalidOperation(
            QStringLiteral("%1: a memo outcome does not descend from its entry").arg(ClassName()));
      s.At = q->Prev;
      int end = 0, begin = 0;
      if (q->Flat >= 0) {
        const TvxFlatSegment& seg = FFlatSegments[std::size_t(q->Flat)];
        begin = seg.Begin;
        end = seg.End < 0 ? int(FFlat.size()) : seg.End;
      }
      if (end <= begin && q->Value >= 0) {
        values.push_back(q->Value);
        continue;
      }
      // The rest of the chain, then the point's own value, then its segment
      // (newest first, so the segment is read first).
      todo.push_back(s);
      todo.push_back({nullptr, nullptr, 0, q->Value, true});
      if (end > begin)
        todo.push_back({nullptr, nullptr, begin, end, false});
      break;
    }
  }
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

// ---- Replay ----

void TvxBaseParser::UnrollWay(TvxWayPoint* point)
{
  ClearChosenWay();
  FDecisions.reserve(FFlat.size() + 64);
  SpliceValues(point, nullptr, FDecisions);
  std::reverse(FDecisions.begin(), FDecisions.end());
  FWayNodeIndex = -1;
  FCurrentToken = nullptr;
  FReplayIndex = -1;
  FMaxTokenIndex = -1;
  FDepth = 0;
}

TvxWayPoint* TvxBaseParser::GetWayNode()
{
  const TvxWayPointsList& way = ChosenWay();
  ++FWayNodeIndex;
  if (FWayNodeIndex >= way.Count())
    throw EListError::IndexError(FWayNodeIndex);
  return way.Items(FWayNodeIndex);
}

void TvxBaseParser::WrongDecision(int decision)
{
  throw EListError::IndexError(decision);
}

const TvxToken* TvxBaseParser::Get()
{
  FReplayIndex = FScanner->NextSignificant(FReplayIndex + 1);
  FCurrentToken = &FScanner->GetToken(FReplayIndex);
  return FCurrentToken;
}

void TvxBaseParser::Consume()
{
  // A replay runs after a successful decision phase, from index -1, and never
  // moves past the end of text: the entry after the current index is always
  // in the table (which repeats the end of text one past the last token).
  const int next = FScanner->NextSignificantTable()[FReplayIndex + 1].Index;
  FReplayIndex = next;
  FCurrentToken = FScanner->Tokens().data() + next;
  if (FReplayTrace) {
    *FReplayTrace += QLatin1Char(' ');
    *FReplayTrace += FCurrentToken->TextView();
  }
}

std::string TvxBaseParser::WayStr(const TvxWayPoint* point) const
{
  std::vector<int> values;
  SpliceValues(point, nullptr, values);
  std::string s;
  for (auto it = values.rbegin(); it != values.rend(); ++it)
    s += std::to_string(*it);
  return s;
}

std::string TvxBaseParser::UnrollWayStr(const TvxWayPoint* point)
{
  std::vector<int> values;
  for (const TvxWayPoint* p = point; p; p = p->Prev)
    values.push_back(p->Value);
  std::string s;
  for (auto it = values.rbegin(); it != values.rend(); ++it)
    s += std::to_string(*it);
  return s;
}

} // namespace vx
