#include "core/parse/TvxBaseParser.h"

#include "core/parse/TvxParserKernel.h"
#include "core/base/VxException.h"
#include "core/lang/VxMessages.h"

#include <algorithm>

namespace vx {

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

// ---- Guards and trace ----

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

// ---- Unrolling ----

void TvxBaseParser::SpliceValues(const TvxWayPoint* point, const TvxWayPoint* stop,
                                 TvxDecisionList& values) const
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
  TvxDecisionList values;
  SpliceValues(point, nullptr, values);
  std::string s;
  for (const int* it = values.end(); it != values.begin();)
    s += std::to_string(*--it);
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
