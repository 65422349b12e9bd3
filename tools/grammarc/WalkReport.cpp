#include "WalkReport.h"

#include "LookScan.h"
#include "TwoTokenLook.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace vx::grammarc {

namespace {

// Whether a decision's scan, after its first token and the second, still
// leaves several ways alive: stops undecided there, or goes on to a state
// from which it can. Where the scan has a second automaton, which the walk
// asks where the first stops undecided, either settling every way on counts.
class ScanDoubt {
public:
  explicit ScanDoubt(std::optional<ScanTable> table) : T(std::move(table))
  {
    if (T && !T->Also.empty())
      FAlso = std::make_unique<ScanDoubt>(T->Also.front());
  }

  bool Settles(int first, int second) { return SettlesHere(first, second) || (FAlso && FAlso->Settles(first, second)); }

private:
  bool SettlesHere(int first, int second)
  {
    if (!T)
      return false;
    const int v0 = Next(0, first);
    if (v0 <= 0)
      return v0 < 0 || !T->Open[0][std::size_t(first + 1)];
    const int v1 = Next(v0, second);
    if (v1 <= 0)
      return v1 < 0 || !T->Open[std::size_t(v0)][std::size_t(second + 1)];
    return !Doubtful(v1);
  }

  int Next(int state, int kind) const
  {
    return T->Next[std::size_t(state * T->Classes + T->Class[std::size_t(kind + 1)])];
  }
  bool Doubtful(int state)
  {
    const auto it = FDoubtful.find(state);
    if (it != FDoubtful.end())
      return it->second;
    FDoubtful[state] = false; // a cycle adds no doubt of its own
    bool doubt = false;
    for (bool open : T->Open[std::size_t(state)])
      doubt |= open;
    for (int c = 0; c < T->Classes && !doubt; ++c) {
      const int to = T->Next[std::size_t(state * T->Classes + c)];
      doubt = to > 0 && Doubtful(to);
    }
    return FDoubtful[state] = doubt;
  }

  std::optional<ScanTable> T;
  std::map<int, bool> FDoubtful;
  std::unique_ptr<ScanDoubt> FAlso;
};

// Whether the second token leaves exactly one of the choices a first token
// admits, one that surely consumes that token (as the walk asks it; an
// option with predicates takes its body only on its own look-ahead).
bool SecondSettles(const std::vector<SecondChoice>& choices, int second, bool guardedOption)
{
  // The walk has the second token's table only where it can decide.
  if (!SecondCanDecide(choices))
    return false;
  const SecondChoice* pick = nullptr;
  for (const SecondChoice& c : choices)
    if (c.Any || c.Second.Contains(second)) {
      if (pick)
        return false;
      pick = &c;
    }
  return !pick || (pick->Sure && !(guardedOption && pick->Value == 1));
}

// Where the walk takes a construct: with the rest of its production, or
// alone; for the latter, the repetition whose rounds it stands in (null: none).
struct Placement {
  bool WithRest = false;
  const Node* Round = nullptr;
};

// Finds the decisions the walk cannot settle: which ways a first token admits,
// where each construct stands, and why the walk gives up there.
class DoubtFinder {
public:
  DoubtFinder(const Analysis& a, const LookScan* scans);

  // The doubt of construct c, or none where the tokens ahead settle it.
  std::optional<WalkDoubt> Doubt(const ConstructRef& c);

private:
  // The ways of construct c that a first token admits: per kind + 1, the values.
  std::vector<std::vector<int>> Ways(const ConstructRef& c) const;
  // Whether a first token may admit several ways of construct n.
  bool Several(const Node& n);
  // Which constructs the walk takes with the rest of their production: an
  // option or a repetition without predicates whose ways the first token
  // may both admit, alternatives it may admit several branches of, and an
  // option or alternatives holding such a construct (a repetition's rounds
  // are walked alone otherwise).
  bool NeedsRestItem(const Node& n);
  bool NeedsRest(const Node& seq);
  void Place(const Node& seq, bool rest, const Node* round);
  std::string Describe(const std::vector<int>& ks) const;
  // The kinds a way through n may consume: terminals, and what called
  // productions begin with.
  void Consumes(const Node& n, TvxKindBits& out) const;
  // The productions after whose call of production p one of kinds may come.
  std::string Callers(int p, const TvxKindBits& ks) const;
  // Why the walk, taking the construct with the rest of its production, may
  // see both ways live to its end; or why it gives up at once or at a group's end.
  void WhyWithRest(WalkDoubt& d, const std::set<int>& branches) const;
  void WhyAlone(WalkDoubt& d, const Placement& at) const;

  const Analysis& A;
  const TwoTokenLook FLook;
  std::optional<LookScan> FOwnScans;
  const LookScan& FScan;
  const int FKinds;
  std::map<const Node*, ConstructRef> FRefs;
  std::map<const Node*, bool> FSeveral;
  std::map<const Node*, Placement> FPlaced;
};

DoubtFinder::DoubtFinder(const Analysis& a, const LookScan* scans)
    : A(a), FLook(a), FOwnScans(scans ? std::nullopt : std::make_optional<LookScan>(a)),
      FScan(scans ? *scans : *FOwnScans), FKinds(a.Tokens().NoSym() + 1)
{
  for (const auto* list : {&a.Options(), &a.Repetitions(), &a.Alternatives()})
    for (const ConstructRef& c : *list)
      FRefs[c.Construct] = c;
  for (const Production& p : a.Productions())
    Place(p.Body, NeedsRest(p.Body), nullptr);
}

std::vector<std::vector<int>> DoubtFinder::Ways(const ConstructRef& c) const
{
  const Node& n = *c.Construct;
  std::vector<std::vector<int>> r(std::size_t(FKinds) + 1);
  if (n.Kind == NodeKind::Alternatives) {
    for (std::size_t b = 0; b < n.Items.size(); ++b) {
      TvxKindBits scratch;
      const TvxKindBits* check = A.BranchCheck(n, n.Items[b], scratch);
      TvxKindBits admits = check ? *check : n.Items[b].First;
      if (!check)
        admits.AddAll(A.PruneSet(n, c.Production));
      for (int k = -1; k < FKinds; ++k)
        if (admits.Contains(k))
          r[std::size_t(k + 1)].push_back(int(b));
    }
    return r;
  }
  TvxKindBits leave = A.PruneSet(n, c.Production);
  if (n.Kind == NodeKind::Option && !n.RestNullable)
    leave = n.RestFirst;
  for (int k = 0; k < FKinds; ++k) {
    if (n.Items.front().First.Contains(k))
      r[std::size_t(k + 1)].push_back(1);
    if (leave.Contains(k))
      r[std::size_t(k + 1)].push_back(0);
  }
  return r;
}

bool DoubtFinder::Several(const Node& n)
{
  const auto it = FSeveral.find(&n);
  if (it != FSeveral.end())
    return it->second;
  bool r = false;
  for (const std::vector<int>& v : Ways(FRefs.at(&n)))
    r |= v.size() > 1;
  return FSeveral[&n] = r;
}

bool DoubtFinder::NeedsRestItem(const Node& n)
{
  switch (n.Kind) {
  case NodeKind::Sequence:
    return NeedsRest(n);
  case NodeKind::Option:
    return Several(n) || NeedsRest(n.Items.front());
  case NodeKind::Repetition:
    return Several(n);
  case NodeKind::Alternatives:
    if (Several(n))
      return true;
    for (const Node& b : n.Items)
      if (NeedsRest(b))
        return true;
    return false;
  default:
    return false;
  }
}

bool DoubtFinder::NeedsRest(const Node& seq)
{
  for (const Node& n : seq.Items)
    if (NeedsRestItem(n))
      return true;
  return false;
}

void DoubtFinder::Place(const Node& seq, bool rest, const Node* round)
{
  for (const Node& n : seq.Items) {
    if (n.Kind == NodeKind::Sequence) {
      Place(n, rest, round);
      continue;
    }
    if (!FRefs.count(&n))
      continue;
    const bool with = rest && NeedsRestItem(n);
    FPlaced[&n] = {with, round};
    const Node* inner = !with && n.Kind == NodeKind::Repetition ? &n : round;
    if (n.Kind == NodeKind::Alternatives)
      for (const Node& b : n.Items)
        Place(b, with, inner);
    else
      Place(n.Items.front(), with, inner);
  }
}

std::string DoubtFinder::Describe(const std::vector<int>& ks) const
{
  std::string r;
  for (std::size_t i = 0; i < ks.size() && i < 8; ++i)
    r += (i ? " " : "") + A.Tokens().Describe(ks[i]);
  if (ks.size() > 8)
    r += " and " + std::to_string(ks.size() - 8) + " more";
  return r;
}

void DoubtFinder::Consumes(const Node& n, TvxKindBits& out) const
{
  if (n.Kind == NodeKind::Terminal || n.Kind == NodeKind::Production)
    out.AddAll(n.First);
  for (const Node& c : n.Items)
    Consumes(c, out);
}

std::string DoubtFinder::Callers(int p, const TvxKindBits& ks) const
{
  std::set<std::string> names;
  std::function<void(const Node&, int)> find = [&](const Node& n, int in) {
    if (n.Kind == NodeKind::Production && n.Symbol == p &&
        (n.RestFirst.Intersects(ks) ||
         (n.RestNullable && A.Productions()[std::size_t(in)].Follow.Intersects(ks))))
      names.insert(A.Productions()[std::size_t(in)].Name);
    for (const Node& c : n.Items)
      find(c, in);
  };
  for (std::size_t q = 0; q < A.Productions().size(); ++q)
    find(A.Productions()[q].Body, int(q));
  std::string r;
  for (const std::string& s : names)
    r += (r.empty() ? "" : ", ") + s;
  return r;
}

std::optional<WalkDoubt> DoubtFinder::Doubt(const ConstructRef& c)
{
  const Node& n = *c.Construct;
  const std::vector<std::vector<int>> w = Ways(c);
  bool any = false;
  for (const std::vector<int>& v : w)
    any |= v.size() > 1;
  if (!any)
    return std::nullopt;
  const bool alt = n.Kind == NodeKind::Alternatives;
  const int second = n.Kind == NodeKind::Option ? A.SecondTerminal(n.Items.front()) : -1;
  ScanDoubt doubt(FScan.Build(c));
  WalkDoubt d;
  d.Construct = c;
  d.Label = (n.Kind == NodeKind::Option       ? "Opt"
             : n.Kind == NodeKind::Repetition ? "Iter"
                                              : "Alt") +
            std::to_string(n.Number);
  std::set<int> branches;
  for (int k = 0; k < FKinds; ++k) {
    const std::vector<int>& values = w[std::size_t(k + 1)];
    if (values.size() < 2)
      continue;
    std::vector<SecondChoice> choices;
    if (alt)
      choices = FLook.AltChoices(c, k, values);
    else if (n.Kind == NodeKind::Option)
      choices = FLook.OptChoices(c, k);
    bool settled = true;
    for (int s = 0; s < FKinds && settled; ++s)
      settled = (second >= 0 && s != second) || SecondSettles(choices, s, !n.Predicates.empty()) ||
                doubt.Settles(k, s);
    if (settled)
      continue;
    d.Kinds.push_back(k);
    branches.insert(values.begin(), values.end());
  }
  if (d.Kinds.empty())
    return std::nullopt;

  const Placement at = FPlaced[&n];
  const std::string kindsText = Describe(d.Kinds);
  std::string branchText;
  for (int b : branches)
    branchText += (branchText.empty() ? "" : ", ") + std::to_string(b);
  d.Why = alt                          ? "branches " + branchText + " all admit " + kindsText
          : n.Kind == NodeKind::Option ? "taking and skipping both admit " + kindsText
                                       : "another round and the exit both admit " + kindsText;
  if (at.WithRest)
    WhyWithRest(d, branches);
  else
    WhyAlone(d, at);
  return d;
}

void DoubtFinder::WhyWithRest(WalkDoubt& d, const std::set<int>& branches) const
{
  const Node& n = *d.Construct.Construct;
  const bool alt = n.Kind == NodeKind::Alternatives;
  const Production& p = A.Productions()[std::size_t(d.Construct.Production)];
  // Both ways may live to the production's end where one of them can
  // end it before a token the other consumes, and that token may
  // follow the production: the skip or exit ends it at the token in
  // doubt; a shorter branch at any token a longer one consumes.
  TvxKindBits overlap;
  if (n.RestNullable) {
    TvxKindBits consumed;
    if (alt)
      for (int b : branches)
        Consumes(n.Items[std::size_t(b)], consumed);
    for (int k : alt ? consumed.Kinds() : d.Kinds)
      if (p.Follow.Contains(k))
        overlap.Add(k);
  }
  if (overlap.Kinds().empty()) {
    d.Where = WalkDoubt::TWhere::Trial;
    d.Why += "; walked to the end of " + p.Name + ", settled unless both ways reach it alike";
    return;
  }
  d.Where = WalkDoubt::TWhere::Follow;
  const std::string sites = Callers(d.Construct.Production, overlap);
  d.Why += "; walked to the end of " + p.Name + ", where both ways may live: " +
           (alt                          ? std::string("a branch that ends it sooner lives on at ")
            : n.Kind == NodeKind::Option ? "skipping ends it at "
                                         : "the exit ends it at ") +
           Describe(overlap.Kinds()) + ", which may follow " + p.Name +
           (sites.empty() ? std::string() : " (after it in " + sites + ")");
}

void DoubtFinder::WhyAlone(WalkDoubt& d, const Placement& at) const
{
  const Node& n = *d.Construct.Construct;
  const bool alt = n.Kind == NodeKind::Alternatives;
  bool tokens = alt;
  for (const Node& b : n.Items)
    tokens &= SoleTerminal(b) >= 0 && b.Predicates.empty();
  d.Where = alt && !tokens ? WalkDoubt::TWhere::Group : WalkDoubt::TWhere::AtOnce;
  const std::string where = at.Round ? "it stands in the rounds of Iter" + std::to_string(at.Round->Number) +
                                           ", which the walk decides round by round"
                                   : "it is decided alone";
  d.Why += "; " + where +
           (d.Where == WalkDoubt::TWhere::Group
                ? ": each branch is walked to the group's end, and two that survive to different tokens "
                  "give up"
                : ": the walk gives up there");
}

} // namespace

WalkReport::WalkReport(const Analysis& a, const LookScan* scans) : A(a)
{
  DoubtFinder finder(a, scans);
  for (const auto* list : {&a.Options(), &a.Repetitions(), &a.Alternatives()})
    for (const ConstructRef& c : *list)
      if (std::optional<WalkDoubt> d = finder.Doubt(c))
        FDoubts.push_back(std::move(*d));
}

std::string WalkReport::Section() const
{
  static constexpr struct {
    WalkDoubt::TWhere Where;
    const char* Title;
  } kGroups[] = {
      {WalkDoubt::TWhere::AtOnce, "given up at once"},
      {WalkDoubt::TWhere::Group, "given up where branches survive to different tokens"},
      {WalkDoubt::TWhere::Follow, "given up where what may follow the production lets both ways live"},
      {WalkDoubt::TWhere::Trial, "walked on trial to the production's end"},
  };
  std::string o = "\nDecisions the deterministic walk cannot settle from the tokens ahead: " +
                  std::to_string(FDoubts.size()) + "\n";
  for (const auto& g : kGroups) {
    std::string lines;
    int count = 0;
    for (const WalkDoubt& d : FDoubts) {
      if (d.Where != g.Where)
        continue;
      ++count;
      const Node& n = *d.Construct.Construct;
      lines += "  " + d.Label + "  " + A.Productions()[std::size_t(d.Construct.Production)].Name + "  " +
               A.Text(n, 80) + "  (" +
               std::filesystem::path(A.Grammar().Files[std::size_t(n.File)]).filename().string() + ":" +
               std::to_string(n.Line) + ")\n      " + d.Why + "\n";
    }
    o += "  " + std::string(g.Title) + ": " + std::to_string(count) + "\n" + lines;
  }
  return o;
}

std::string WalkReport::Summary() const
{
  int counts[4] = {};
  for (const WalkDoubt& d : FDoubts)
    ++counts[int(d.Where)];
  return "grammarc " + A.Grammar().Name + ": the walk cannot settle " + std::to_string(FDoubts.size()) +
         " decisions from the tokens ahead (" + std::to_string(counts[0]) + " given up at once, " +
         std::to_string(counts[1]) + " at a group's end, " + std::to_string(counts[2]) +
         " by what follows, " + std::to_string(counts[3]) + " on trial)";
}

} // namespace vx::grammarc
