#include "core/parse/TvxBaseParser.h"

#include "core/base/VxException.h"
#include "core/base/VxScopeGuard.h"
#include "core/parse/VxParseLimits.h"
#include "core/lang/VxMessages.h"

namespace vx {

namespace {

[[noreturn]] void Abstract(const TvxBaseParser* p, const char* method)
{
  throw EInvalidOperation(QStringLiteral("Abstract error: %1.%2").arg(p->ClassName(), QLatin1String(method)));
}

// The lowest stack address a decision phase whose frame is at top may use: as
// far below top as the thread's first phase had room for below its own frame
// (less a slack), or the thread's limit where that is higher. So a phase
// reaches the same depth, and a text too deep for the stack fails at the same
// token, wherever its callers' frames leave it (deciding from an entry and
// from a way calculation of one's own reach the phase through frames of
// different sizes), unless it starts far deeper than the thread's first
// phase did.
constexpr std::ptrdiff_t kPhaseStackSlack = 64 * 1024;

const char* PhaseStackLimit(const char* top)
{
  const char* limit = ParseStackLimit();
  if (!limit || top <= limit)
    return limit;
  thread_local const std::ptrdiff_t room = (top - limit) - kPhaseStackSlack;
  return room > 0 && top - limit > room ? top - room : limit;
}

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

const TvxWayMap* TvxBaseParser::WayMap() const
{
  return nullptr;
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
  FFastGuided = false;
  FFastOrdered = false;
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
  FStackLimit = PhaseStackLimit(static_cast<const char*>(__builtin_frame_address(0)));
  // The dedupe stamps are made when first needed; the epoch only grows, so
  // stamps of an earlier phase never match.
  FPeakWays = 0;
  // LANotInKeeps answered for the text of an earlier phase.
  FNotInKeeps.clear();
  FNotInList.clear();
  ReleaseMemo();
  for (std::vector<int>& v : FMemoIndex)
    v.clear();
  FMemoEntries.clear();
  FFlat.clear();
  FFlatSegments.clear();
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
  FGuide.clear();
  FGuideShared.clear();
  if (entry && FLAExpect && FOptions.DedupeWays == on.DedupeWays && FOptions.FollowPruning == on.FollowPruning &&
      FOptions.Memo == on.Memo && FOptions.SingleWay == on.SingleWay) {
    if (DecideFast(*entry)) {
      FFastDecided = true;
      FPeakWays = 1;
      return true;
    }
    if (!FGuide.empty()) {
      // Several ways parse: the general scheme orders them, over them alone.
      // Its memo and its flat segments would record decisions past the
      // guide; over so few ways they save little.
      GuideShare();
      FGuided = true;
      FFlatOn = false;
      FOptions.Memo = false;
      bool decided = false;
      {
        ScopeExit unguide([this, on] {
          FGuided = false;
          FFlatOn = FOptions.SingleWay;
          FOptions.Memo = on.Memo;
        });
        decided = DecideWays(wayCalc);
      }
      FGuide.clear();
      FGuideShared.clear();
      if (decided) {
        FFastGuided = true;
        return true;
      }
      // Not reached while the walk's ways parse; if they did not, the
      // general scheme decides from scratch.
      FMaxTokenIndex = -1;
      FLimitHit = TvxParseLimit::None;
      FDepth = 0;
      FWork = 0;
    }
  }
  // Parsers are made per statement: one allocation each, not one per
  // doubling, and none where the walk decides (only the general scheme
  // flattens its ways).
  FFlat.reserve(std::size_t(count) * 2 + 32);
  FFlatSegments.reserve(std::size_t(count) / 4 + 8);
  return DecideWays(wayCalc);
}

bool TvxBaseParser::DecideWays(const std::function<void(TvxWayPointsList&)>& wayCalc)
{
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

EvxSQLError TvxBaseParser::ParseError(const QString& message, TvxParseErrorKind kind) const
{
  QString text = message;
  if (FLimitHit == TvxParseLimit::Depth)
    text += QStringLiteral("\r\n") + LocalizedMessage(vxRDNestingTooDeep);
  else if (FLimitHit == TvxParseLimit::Work)
    text += QStringLiteral("\r\n") + LocalizedMessage(vxRDStatementTooComplex);
  return EvxSQLError(text, &BadToken(), kind);
}

} // namespace vx
