#include "Emitter.h"

#include "core/parse/TvxWayMap.h"

#include <cstdint>

namespace vx::grammarc {

namespace {

int Size(const Node& n)
{
  switch (n.Kind) {
  case NodeKind::Production:
  case NodeKind::Option:
  case NodeKind::Repetition:
    return 2;
  case NodeKind::Alternatives:
    return 2 + int(n.Items.size());
  default:
    return 0;
  }
}

} // namespace

// Each sequence's items lie together; the bodies of its constructs follow it.
int Emitter::WaySequence(const Node& seq, int owner)
{
  int size = 2;
  for (const Node& n : seq.Items)
    size += Size(n);
  const int start = int(FWayItems.size());
  FWayItems.resize(FWayItems.size() + std::size_t(size), 0);
  int at = start;
  for (const Node& n : seq.Items) {
    switch (n.Kind) {
    case NodeKind::Production:
      FWayItems[std::size_t(at)] = kWayCall;
      FWayItems[std::size_t(at) + 1] = n.Symbol;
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
    at += Size(n);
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
  for (const Production& p : A.Productions())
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
