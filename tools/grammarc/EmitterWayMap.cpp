#include "Emitter.h"

#include "core/parse/TvxWayMap.h"

#include <cstdint>

namespace vx::grammarc {

namespace {

// Whether reading n can meet a decision, given decides per production.
bool Decides(const Node& n, const std::vector<char>& decides)
{
  switch (n.Kind) {
  case NodeKind::Option:
  case NodeKind::Repetition:
  case NodeKind::Alternatives:
    return true;
  case NodeKind::Production:
    return decides[std::size_t(n.Symbol)] != 0;
  case NodeKind::Sequence:
    for (const Node& i : n.Items)
      if (Decides(i, decides))
        return true;
    return false;
  default:
    return false;
  }
}

} // namespace

// A call of a production that never decides is left out: reading it would
// only step in and out again.
int Emitter::WayItemSize(const Node& n) const
{
  switch (n.Kind) {
  case NodeKind::Production:
    return FWayDecides[std::size_t(n.Symbol)] ? 2 : 0;
  case NodeKind::Option:
  case NodeKind::Repetition:
    return 2;
  case NodeKind::Alternatives:
    return 2 + int(n.Items.size());
  default:
    return 0;
  }
}

// Each sequence's items lie together; the bodies of its constructs follow it.
int Emitter::WaySequence(const Node& seq, int owner)
{
  int size = 2;
  for (const Node& n : seq.Items)
    size += WayItemSize(n);
  const int start = int(FWayItems.size());
  FWayItems.resize(FWayItems.size() + std::size_t(size), 0);
  int at = start;
  for (const Node& n : seq.Items) {
    switch (n.Kind) {
    case NodeKind::Production:
      if (FWayDecides[std::size_t(n.Symbol)]) {
        FWayItems[std::size_t(at)] = kWayCall;
        FWayItems[std::size_t(at) + 1] = FWayRead[std::size_t(n.Symbol)];
      }
      break;
    case NodeKind::Option:
    case NodeKind::Repetition: {
      FWayItems[std::size_t(at)] = n.Kind == NodeKind::Option ? kWayOpt : kWayIter;
      FWayAt[&n] = at;
      const int body = WaySequence(n.Items.front(), at);
      FWayItems[std::size_t(at) + 1] = body;
      break;
    }
    case NodeKind::Alternatives:
      FWayItems[std::size_t(at)] = kWayAlt;
      FWayItems[std::size_t(at) + 1] = int(n.Items.size());
      FWayAt[&n] = at;
      for (std::size_t b = 0; b < n.Items.size(); ++b) {
        const int body = WaySequence(n.Items[b], at);
        FWayItems[std::size_t(at) + 2 + b] = body;
      }
      break;
    default:
      break;
    }
    at += WayItemSize(n);
  }
  FWayItems[std::size_t(at)] = kWayEnd;
  FWayItems[std::size_t(at) + 1] = owner;
  return start;
}

void Emitter::BuildWayMap()
{
  FWayItems.clear();
  FWayAt.clear();
  FWayProductions.clear();
  const std::vector<Production>& productions = A.Productions();
  const std::size_t count = productions.size();
  FWayDecides.assign(count, 0);
  for (bool changed = true; changed;) {
    changed = false;
    for (std::size_t p = 0; p < count; ++p)
      if (!FWayDecides[p] && Decides(productions[p].Body, FWayDecides)) {
        FWayDecides[p] = 1;
        changed = true;
      }
  }
  // A production whose decisions all lie in the one production it calls
  // (its other items decide nothing) reads as that one; followed down to a
  // production that decides in its own body. A cycle of such calls cannot
  // parse, and is read as it stands.
  std::vector<int> sole(count, -1);
  for (std::size_t p = 0; p < count; ++p) {
    for (const Node& n : productions[p].Body.Items) {
      if (!Decides(n, FWayDecides))
        continue;
      if (n.Kind != NodeKind::Production || sole[p] >= 0) {
        sole[p] = -1;
        break;
      }
      sole[p] = n.Symbol;
    }
  }
  FWayRead.resize(count);
  for (std::size_t p = 0; p < count; ++p) {
    int read = int(p);
    for (std::size_t steps = 0; steps < count && sole[std::size_t(read)] >= 0; ++steps)
      read = sole[std::size_t(read)];
    FWayRead[p] = sole[std::size_t(read)] < 0 ? read : int(p);
  }
  for (const Production& p : productions)
    FWayProductions.push_back(WaySequence(p.Body, -1));
}

int Emitter::WayAt(const Node& construct) const
{
  const auto it = FWayAt.find(&construct);
  return it == FWayAt.end() ? -1 : it->second;
}

std::string Emitter::WayMapMethod() const
{
  std::string entries;
  for (const char* name : kEntryNames) {
    int production = -1;
    for (const Entry& e : A.Grammar().Entries)
      if (e.Name == name)
        production = A.Find(e.Production);
    entries += (entries.empty() ? "" : ", ") + std::to_string(production);
  }
  const auto list = [](const std::vector<int>& v) {
    std::string s;
    for (std::size_t i = 0; i < v.size(); ++i)
      s += (i ? (i % 32 == 0 ? ",\n      " : ", ") : "") + std::to_string(v[i]);
    return s;
  };
  return "const TvxWayMap* " + Name() +
         "Parser::WayMap() const\n{\n  static constexpr std::int32_t kItems[] = {\n      " + list(FWayItems) +
         "};\n  static constexpr std::int32_t kProductions[] = {\n      " + list(FWayProductions) +
         "};\n  static constexpr std::int32_t kEntries[] = {" + entries +
         "};\n  static constexpr TvxWayMap kMap{kItems, kProductions, kEntries};\n  return &kMap;\n}\n\n";
}

} // namespace vx::grammarc
