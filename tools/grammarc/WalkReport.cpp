#include "WalkReport.h"

#include "LookScan.h"
#include "TwoTokenLook.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace vx::grammarc {

namespace {

// Whether a decision's scan, after its first token and the second, still
// leaves several ways alive: stops undecided there, or goes on to a state
// from which it can.
class ScanDoubt {
public:
  explicit ScanDoubt(std::optional<ScanTable> table) : T(std::move(table)) {}

  bool Settles(int first, int second)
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

private:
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

} // namespace

WalkReport::WalkReport(const Analysis& a) : A(a)
{
  const TwoTokenLook look(a);
  const LookScan scan(a);
  const int kinds = a.Tokens().NoSym() + 1;

  // The ways of construct c that a first token admits: per kind, the values.
  auto ways = [&](const ConstructRef& c) {
    const Node& n = *c.Construct;
    std::vector<std::vector<int>> r(std::size_t(kinds) + 1);
    if (n.Kind == NodeKind::Alternatives) {
      for (std::size_t b = 0; b < n.Items.size(); ++b) {
        TvxKindBits scratch;
        const TvxKindBits* check = a.BranchCheck(n, n.Items[b], scratch);
        TvxKindBits admits = check ? *check : n.Items[b].First;
        if (!check)
          admits.AddAll(a.PruneSet(n, c.Production));
        for (int k = -1; k < kinds; ++k)
          if (admits.Contains(k))
            r[std::size_t(k + 1)].push_back(int(b));
      }
      return r;
    }
    TvxKindBits leave = a.PruneSet(n, c.Production);
    if (n.Kind == NodeKind::Option && !n.RestNullable)
      leave = n.RestFirst;
    for (int k = 0; k < kinds; ++k) {
      if (n.Items.front().First.Contains(k))
        r[std::size_t(k + 1)].push_back(1);
      if (leave.Contains(k))
        r[std::size_t(k + 1)].push_back(0);
    }
    return r;
  };
  std::map<const Node*, ConstructRef> refs;
  for (const auto* list : {&a.Options(), &a.Repetitions(), &a.Alternatives()})
    for (const ConstructRef& c : *list)
      refs[c.Construct] = c;
  std::map<const Node*, bool> severalOf;
  auto several = [&](const Node& n) {
    const auto it = severalOf.find(&n);
    if (it != severalOf.end())
      return it->second;
    bool r = false;
    for (const std::vector<int>& v : ways(refs.at(&n)))
      r |= v.size() > 1;
    return severalOf[&n] = r;
  };

  // Which constructs the walk takes with the rest of their production: an
  // option or a repetition without predicates whose ways the first token
  // may both admit, alternatives it may admit several branches of, and an
  // option or alternatives holding such a construct (a repetition's rounds
  // are walked alone otherwise).
  std::function<bool(const Node&)> needsRest;
  auto needsRestItem = [&](const Node& n) {
    switch (n.Kind) {
    case NodeKind::Sequence:
      return needsRest(n);
    case NodeKind::Option:
      return several(n) || needsRest(n.Items.front());
    case NodeKind::Repetition:
      return n.Predicates.empty() && several(n);
    case NodeKind::Alternatives:
      if (several(n))
        return true;
      for (const Node& b : n.Items)
        if (needsRest(b))
          return true;
      return false;
    default:
      return false;
    }
  };
  needsRest = [&](const Node& seq) {
    for (const Node& n : seq.Items)
      if (needsRestItem(n))
        return true;
    return false;
  };
  std::map<const Node*, Placement> placed;
  std::function<void(const Node&, bool, const Node*)> place = [&](const Node& seq, bool rest,
                                                                  const Node* round) {
    for (const Node& n : seq.Items) {
      if (n.Kind == NodeKind::Sequence) {
        place(n, rest, round);
        continue;
      }
      if (!refs.count(&n))
        continue;
      const bool with = rest && needsRestItem(n);
      placed[&n] = {with, round};
      const Node* inner = !with && n.Kind == NodeKind::Repetition ? &n : round;
      if (n.Kind == NodeKind::Alternatives)
        for (const Node& b : n.Items)
          place(b, with, inner);
      else
        place(n.Items.front(), with, inner);
    }
  };
  for (const Production& p : a.Productions())
    place(p.Body, needsRest(p.Body), nullptr);

  auto describe = [&](const std::vector<int>& ks) {
    std::string r;
    for (std::size_t i = 0; i < ks.size() && i < 8; ++i)
      r += (i ? " " : "") + a.Tokens().Describe(ks[i]);
    if (ks.size() > 8)
      r += " and " + std::to_string(ks.size() - 8) + " more";
    return r;
  };
  // The kinds a way through n may consume: terminals, and what called
  // productions begin with.
  std::function<void(const Node&, TvxKindBits&)> consumes = [&](const Node& n, TvxKindBits& out) {
    if (n.Kind == NodeKind::Terminal || n.Kind == NodeKind::Production)
      out.AddAll(n.First);
    for (const Node& c : n.Items)
      consumes(c, out);
  };
  // The productions after whose call of production p one of kinds may come.
  auto callers = [&](int p, const TvxKindBits& ks) {
    std::set<std::string> names;
    std::function<void(const Node&, int)> find = [&](const Node& n, int in) {
      if (n.Kind == NodeKind::Production && n.Symbol == p &&
          (n.RestFirst.Intersects(ks) ||
           (n.RestNullable && a.Productions()[std::size_t(in)].Follow.Intersects(ks))))
        names.insert(a.Productions()[std::size_t(in)].Name);
      for (const Node& c : n.Items)
        find(c, in);
    };
    for (std::size_t q = 0; q < a.Productions().size(); ++q)
      find(a.Productions()[q].Body, int(q));
    std::string r;
    for (const std::string& s : names)
      r += (r.empty() ? "" : ", ") + s;
    return r;
  };

  for (const auto* list : {&a.Options(), &a.Repetitions(), &a.Alternatives()})
    for (const ConstructRef& c : *list) {
      const Node& n = *c.Construct;
      const std::vector<std::vector<int>> w = ways(c);
      bool any = false;
      for (const std::vector<int>& v : w)
        any |= v.size() > 1;
      if (!any)
        continue;
      const bool alt = n.Kind == NodeKind::Alternatives;
      const int second = n.Kind == NodeKind::Option ? a.SecondTerminal(n.Items.front()) : -1;
      ScanDoubt doubt(scan.Build(c));
      WalkDoubt d;
      d.Construct = c;
      d.Label = (n.Kind == NodeKind::Option       ? "Opt"
                 : n.Kind == NodeKind::Repetition ? "Iter"
                                                  : "Alt") +
                std::to_string(n.Number);
      std::set<int> branches;
      for (int k = 0; k < kinds; ++k) {
        const std::vector<int>& values = w[std::size_t(k + 1)];
        if (values.size() < 2)
          continue;
        std::vector<SecondChoice> choices;
        if (alt)
          choices = look.AltChoices(c, k, values);
        else if (n.Kind == NodeKind::Option)
          choices = look.OptChoices(c, k);
        bool settled = true;
        for (int s = 0; s < kinds && settled; ++s)
          settled = (second >= 0 && s != second) || SecondSettles(choices, s, !n.Predicates.empty()) ||
                    doubt.Settles(k, s);
        if (settled)
          continue;
        d.Kinds.push_back(k);
        branches.insert(values.begin(), values.end());
      }
      if (d.Kinds.empty())
        continue;

      const Placement at = placed[&n];
      const std::string kindsText = describe(d.Kinds);
      std::string branchText;
      for (int b : branches)
        branchText += (branchText.empty() ? "" : ", ") + std::to_string(b);
      d.Why = alt                          ? "branches " + branchText + " all admit " + kindsText
              : n.Kind == NodeKind::Option ? "taking and skipping both admit " + kindsText
                                           : "another round and the exit both admit " + kindsText;
      const Production& p = a.Productions()[std::size_t(c.Production)];
      if (at.WithRest) {
        // Both ways may live to the production's end where one of them can
        // end it before a token the other consumes, and that token may
        // follow the production: the skip or exit ends it at the token in
        // doubt; a shorter branch at any token a longer one consumes.
        TvxKindBits overlap;
        if (n.RestNullable) {
          TvxKindBits consumed;
          if (alt)
            for (int b : branches)
              consumes(n.Items[std::size_t(b)], consumed);
          for (int k : alt ? consumed.Kinds() : d.Kinds)
            if (p.Follow.Contains(k))
              overlap.Add(k);
        }
        if (!overlap.Kinds().empty()) {
          d.Where = WalkDoubt::TWhere::Follow;
          const std::string sites = callers(c.Production, overlap);
          d.Why += "; walked to the end of " + p.Name + ", where both ways may live: " +
                   (alt                          ? std::string("a branch that ends it sooner lives on at ")
                    : n.Kind == NodeKind::Option ? "skipping ends it at "
                                                 : "the exit ends it at ") +
                   describe(overlap.Kinds()) + ", which may follow " + p.Name +
                   (sites.empty() ? std::string() : " (after it in " + sites + ")");
        } else {
          d.Where = WalkDoubt::TWhere::Trial;
          d.Why += "; walked to the end of " + p.Name + ", settled unless both ways reach it alike";
        }
      } else {
        bool tokens = alt;
        for (const Node& b : n.Items)
          tokens &= SoleTerminal(b) >= 0 && b.Predicates.empty();
        d.Where = alt && !tokens ? WalkDoubt::TWhere::Group : WalkDoubt::TWhere::AtOnce;
        const std::string where =
            at.Round ? "it stands in the rounds of Iter" + std::to_string(at.Round->Number) +
                           ", which the walk decides round by round"
            : n.Kind == NodeKind::Repetition ? "its rounds have predicates, so it is decided round by round"
                                             : "it is decided alone";
        d.Why +=
            "; " + where +
            (d.Where == WalkDoubt::TWhere::Group
                 ? ": each branch is walked to the group's end, and two that survive to different tokens "
                   "give up"
                 : ": the walk gives up there");
      }
      FDoubts.push_back(std::move(d));
    }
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
