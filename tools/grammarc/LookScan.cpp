#include "LookScan.h"

#include <algorithm>
#include <set>

namespace vx::grammarc {

namespace {

// Stacks kept per way and state: past it the way lives on unknown.
constexpr std::size_t kMaxStacks = 192;
// Productions a way may leave at their end, one after the other, in the
// bounded climb, before it lives on unknown.
constexpr int kMaxReturns = 12;

int Size(const LookScan::Frame& f) { return f.Single ? 1 : int(f.Of->Items.size()); }
const Node& At(const LookScan::Frame& f) { return f.Single ? *f.Of : f.Of->Items[std::size_t(f.Index)]; }

LookScan::Frame Body(const Production& p)
{
  return {&p.Body, 0, p.Body.Kind != NodeKind::Sequence, true};
}

// The stack going into the body of the option or repetition on top of stack
// (the frame below waits after an option, at its repetition for another round).
LookScan::Stack Taking(const LookScan::Stack& stack, const Node& item)
{
  LookScan::Stack take = stack;
  take.back().Index += item.Kind == NodeKind::Option ? 1 : 0;
  take.push_back({&item.Items.front(), 0, false, false});
  return take;
}

// The kinds a waiting position takes: its terminal, or the branches of its
// alternatives that are single terminals (one position for a keyword list).
TvxKindBits Takes(const Node& item)
{
  TvxKindBits r;
  if (item.Kind == NodeKind::Terminal)
    r.Add(item.Symbol);
  else
    for (const Node& b : item.Items)
      r.Add(SoleTerminal(b));
  return r;
}

// The production whose end an entry of a way's Ends stands for.
int EndOf(int end) { return end < 0 ? -1 - end : end; }

template <class T> void AddOnce(std::vector<T>& list, const T& value)
{
  if (std::find(list.begin(), list.end(), value) == list.end())
    list.push_back(value);
}

// A stack waiting for a terminal (by its number), once; past the bound the
// way lives on unknown.
void AddWaitNumber(LookScan::Way& way, int stack)
{
  // Kept sorted as they come.
  const auto at = std::lower_bound(way.Waits.begin(), way.Waits.end(), stack);
  if (at != way.Waits.end() && *at == stack)
    return;
  if (way.Waits.size() >= kMaxStacks)
    way.Unknown = true;
  else
    way.Waits.insert(at, stack);
}

// Ways compare (as states of the scan) by their sorted lists.
void Sort(LookScan::Way& way)
{
  std::sort(way.Ends.begin(), way.Ends.end());
  std::sort(way.Deep.begin(), way.Deep.end());
  std::sort(way.Waits.begin(), way.Waits.end());
}

} // namespace

std::size_t LookScan::StackHash::operator()(int number) const
{
  const Stack& stack = Scan->StackAt(number);
  std::size_t h = stack.size();
  for (const Frame& f : stack) {
    const std::size_t v = std::hash<const void*>()(f.Of) ^ (std::size_t(f.Index) << 3 | std::size_t(f.Single) << 2 |
                                                           std::size_t(f.Call) << 1 | std::size_t(f.Own));
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  }
  return h;
}

int LookScan::StackNumber(const Stack& stack) const
{
  // Numbered on trial: a stack seen before keeps its number.
  FStacks.push_back(stack);
  const auto [it, added] = FStackNumbers.insert(int(FStacks.size()) - 1);
  if (!added) {
    FStacks.pop_back();
    return *it;
  }
  StackKinds k;
  k.Kinds = Takes(At(stack.back())).Kinds();
  FStackKinds.push_back(std::move(k));
  return *it;
}

void LookScan::AddWait(Way& way, const Stack& stack) const
{
  AddWaitNumber(way, StackNumber(stack));
}

int SoleTerminal(const Node& branch)
{
  int token = -1, items = 0;
  for (const Node& item : branch.Items)
    if (item.Kind != NodeKind::Action) {
      ++items;
      token = item.Kind == NodeKind::Terminal ? item.Symbol : -1;
    }
  return items == 1 ? token : -1;
}

LookScan::LookScan(const Analysis& a, int maxTokens, int maxDepth, int maxStates, int maxPreciseStates)
    : A(a), FMaxTokens(maxTokens), FMaxDepth(maxDepth), FMaxStates(maxStates), FMaxPreciseStates(maxPreciseStates)
{
  for (std::size_t p = 0; p < a.Productions().size(); ++p) {
    Stack stack;
    Frame f = Body(a.Productions()[p]);
    f.Call = false;
    stack.push_back(f);
    Paths(a.Productions()[p].Body, int(p), stack);
    FBodies[&a.Productions()[p].Body] = int(p);
  }
  FOpen = a.Tokens().FindSpelling("(");
  FClose = a.Tokens().FindSpelling(")");
  if (FOpen < 0 || FClose < 0) {
    FOpen = FClose = -1;
    return;
  }
  // Every production's bracket profiles, from none up (the least fixpoint:
  // the profiles of the derivations there are).
  const std::vector<Production>& prods = a.Productions();
  FProfiles.assign(prods.size(), 0);
  for (bool changed = true; changed;) {
    changed = false;
    for (std::size_t p = 0; p < prods.size(); ++p) {
      const std::uint32_t was = FProfiles[p];
      FProfiles[p] |= Profile(prods[p].Body);
      changed |= FProfiles[p] != was;
    }
  }
  // Productions entered before the first token, nested: finite, as no
  // production is left-recursive.
  std::vector<int> lead(prods.size(), 0);
  const auto leadOf = [&](const auto& self, int p) -> int {
    int& l = lead[std::size_t(p)];
    if (l == 0) {
      std::vector<int> calls;
      a.LeftCalls(prods[std::size_t(p)].Body, calls);
      int below = 0;
      for (int q : calls)
        below = std::max(below, self(self, q));
      l = 1 + below;
    }
    return l;
  };
  for (std::size_t p = 0; p < prods.size(); ++p)
    FLead = std::max(FLead, leadOf(leadOf, int(p)));
}

// Records the frames down to every construct of the frame on top of stack.
void LookScan::Paths(const Node& n, int production, Stack& stack)
{
  (void)n;
  const Frame top = stack.back();
  for (int i = 0; i < Size(top); ++i) {
    stack.back().Index = i;
    const Node& item = At(stack.back());
    if (item.Kind == NodeKind::Option || item.Kind == NodeKind::Repetition || item.Kind == NodeKind::Alternatives)
      FPaths[&item] = stack;
    // Inside a construct the frame below waits after it (a round returns to
    // its repetition).
    stack.back().Index = item.Kind == NodeKind::Repetition ? i : i + 1;
    if (item.Kind == NodeKind::Production)
      FCalls[item.Symbol].push_back(stack);
    std::vector<const Node*> inner;
    if (item.Kind == NodeKind::Option || item.Kind == NodeKind::Repetition || item.Kind == NodeKind::Sequence)
      inner.push_back(item.Kind == NodeKind::Sequence ? &item : &item.Items.front());
    else if (item.Kind == NodeKind::Alternatives)
      for (const Node& b : item.Items)
        inner.push_back(&b);
    for (const Node* s : inner) {
      stack.push_back({s, 0, false, false});
      Paths(*s, production, stack);
      stack.pop_back();
    }
  }
  stack.back() = top;
}

// Steps the frame on top of stack past the production call it is at, into
// the production's body.
void LookScan::Enter(Stack& stack, int& calls, int& depth) const
{
  const Node& call = At(stack.back());
  ++stack.back().Index;
  stack.push_back(Body(A.Productions()[std::size_t(call.Symbol)]));
  depth = std::max(depth, ++calls);
}

// Adds to out the stacks of every derivation from stack up to its next
// terminal; calls counts the productions entered below the decision's.
void LookScan::Expand(Stack stack, int calls, Way& out, int& depth) const
{
  while (!out.Unknown) {
    if (stack.empty())
      return;
    Frame& f = stack.back();
    if (f.Index == Size(f)) {
      if (stack.size() == 1)
        AddOnce(out.Ends, f.Own ? -1 - FBodies.at(f.Of) : FBodies.at(f.Of));
      calls -= f.Call ? 1 : 0;
      stack.pop_back();
      continue;
    }
    const Node& item = At(f);
    switch (item.Kind) {
    case NodeKind::Terminal:
    wait:
      AddWait(out, stack);
      return;
    case NodeKind::Production:
      if (calls >= FMaxDepth) {
        AddOnce(out.Deep, &item);
        if (!item.Nullable)
          return;
        ++f.Index;
        continue;
      }
      Enter(stack, calls, depth);
      continue;
    case NodeKind::Option:
    case NodeKind::Repetition: {
      Expand(Taking(stack, item), calls, out, depth);
      ++f.Index;
      continue;
    }
    case NodeKind::Alternatives: {
      bool tokens = false;
      for (const Node& b : item.Items)
        tokens |= SoleTerminal(b) >= 0;
      const Stack here = stack;
      ++f.Index;
      for (const Node& b : item.Items) {
        if (SoleTerminal(b) >= 0)
          continue;
        Stack branch = stack;
        branch.push_back({&b, 0, false, false});
        Expand(std::move(branch), calls, out, depth);
      }
      if (!tokens)
        return;
      stack = here;
      goto wait;
    }
    case NodeKind::Sequence:
      ++f.Index;
      stack.push_back({&item, 0, false, false});
      continue;
    default:
      ++f.Index;
      continue;
    }
  }
}

namespace {

// A bracket profile: the set of the forms a derivation leaves once every
// '(' closed by a later ')' is taken out, ")" a times then "(" b times, as
// bit a * 4 + b for a and b up to 3; kDeeper stands for all the others.
constexpr std::uint32_t kBalanced = 1, kDeeper = 1u << 16;

std::uint32_t Concat(std::uint32_t x, std::uint32_t y)
{
  if ((x | y) & kDeeper)
    return (x && y) ? kDeeper : 0;
  std::uint32_t r = 0;
  for (int i = 0; i < 16; ++i)
    for (int j = 0; j < 16; ++j)
      if ((x >> i & 1) && (y >> j & 1)) {
        const int a1 = i / 4, b1 = i % 4, a2 = j / 4, b2 = j % 4;
        const int a = b1 >= a2 ? a1 : a1 + a2 - b1, b = b1 >= a2 ? b1 - a2 + b2 : b2;
        r |= a > 3 || b > 3 ? kDeeper : 1u << (a * 4 + b);
      }
  return r;
}

} // namespace

std::uint32_t LookScan::Profile(const Node& n) const
{
  switch (n.Kind) {
  case NodeKind::Terminal:
    return n.Symbol == FOpen ? 1u << 1 : n.Symbol == FClose ? 1u << 4 : kBalanced;
  case NodeKind::Production:
    return FProfiles[std::size_t(n.Symbol)];
  case NodeKind::Sequence: {
    std::uint32_t r = kBalanced;
    for (const Node& item : n.Items)
      r = Concat(r, Profile(item));
    return r;
  }
  case NodeKind::Alternatives: {
    std::uint32_t r = 0;
    for (const Node& b : n.Items)
      r |= Profile(b);
    return r;
  }
  case NodeKind::Option:
  case NodeKind::Repetition: {
    const std::uint32_t body = Profile(n.Items.front());
    std::uint32_t r = kBalanced | body;
    if (n.Kind == NodeKind::Repetition)
      for (std::uint32_t was = 0; was != r;) {
        was = r;
        r |= Concat(r, body);
      }
    return r;
  }
  default:
    return kBalanced;
  }
}

bool LookScan::Balanced(const Node& n) const
{
  const auto it = FBalanced.find(&n);
  if (it != FBalanced.end())
    return it->second;
  const bool b = Profile(n) == kBalanced;
  FBalanced.emplace(&n, b);
  return b;
}

// Adds to out the ways from stack (just past a '(' it took, with open more
// of them to close first) on after the ')' that closes it: every node that
// derives balanced text is stepped over whole, the others are entered. False
// where a way closes it past the bottom frame's end, goes deeper than the
// bounds, or the ways are too many.
bool LookScan::Close(Stack stack, int open, int calls, Way& out, int& depth, std::set<std::pair<Stack, int>>& seen) const
{
  for (;;) {
    Frame& f = stack.back();
    if (f.Index == Size(f)) {
      if (stack.size() == 1)
        return false;
      calls -= f.Call ? 1 : 0;
      stack.pop_back();
      continue;
    }
    const Node& item = At(f);
    if (Balanced(item)) {
      ++f.Index;
      continue;
    }
    if (!seen.emplace(stack, open).second)
      return true;
    if (seen.size() > kMaxStacks * 4)
      return false;
    switch (item.Kind) {
    case NodeKind::Terminal:
      ++f.Index;
      if (item.Symbol == FOpen) {
        ++open;
      } else if (open > 0) {
        --open;
      } else {
        Expand(std::move(stack), calls, out, depth);
        return true;
      }
      continue;
    case NodeKind::Production:
      if (calls >= FMaxDepth)
        return false;
      Enter(stack, calls, depth);
      continue;
    case NodeKind::Option:
    case NodeKind::Repetition: {
      if (!Close(Taking(stack, item), open, calls, out, depth, seen))
        return false;
      ++f.Index;
      continue;
    }
    case NodeKind::Alternatives: {
      ++f.Index;
      for (const Node& b : item.Items) {
        Stack branch = stack;
        branch.push_back({&b, 0, false, false});
        if (!Close(std::move(branch), open, calls, out, depth, seen))
          return false;
      }
      return true;
    }
    default:
      ++f.Index;
      stack.push_back({&item, 0, false, false});
      continue;
    }
  }
}

LookScan::Way LookScan::Step(const Way& w, int kind, int& depth, bool bounded) const
{
  return *Advance(w, kind, false, depth, bounded);
}

// The ways after a bracketed group that starts with the next token, to the
// ')' that closes it: whatever the tokens between, a way that lives reads
// them as balanced text (Close), so it goes on right after that ')'. None
// where a way's ')' cannot be followed within the bounds.
std::optional<LookScan::Way> LookScan::StepGroup(const Way& w, int& depth, bool bounded) const
{
  return Advance(w, FOpen, true, depth, bounded);
}

std::optional<LookScan::Way> LookScan::Advance(const Way& w, int kind, bool group, int& depth, bool bounded,
                                               bool ownDies) const
{
  Climb climb;
  climb.Bounded = bounded;
  return Advance(w, kind, group, depth, climb, ownDies);
}

// Step (past the kind) or StepGroup (past the group kind opens). The precise
// climb leaves each production once a step: a production goes on alike
// wherever it ended (every caller is taken), so a way that leaves one again,
// through recursion (an operand whose last item is an expression again), adds
// nothing. The bounded climb goes kMaxReturns returns deep, recursion and all.
std::optional<LookScan::Way> LookScan::Advance(const Way& w, int kind, bool group, int& depth, Climb& climb,
                                               bool ownDies, int callersOf) const
{
  Way r;
  r.Unknown = w.Unknown;
  for (const Node* n : w.Deep)
    r.Unknown |= n->First.Contains(kind);
  // A way at a production's end takes the kind where a caller goes on; the
  // end of the text leaves it unknown. With ownDies, one at the decision's
  // own end does not.
  for (const int e : w.Ends) {
    const int p = EndOf(e);
    if (r.Unknown || (ownDies && e < 0) || !A.Productions()[std::size_t(p)].Follow.Contains(kind))
      continue;
    if (kind == 0) {
      r.Unknown = true;
      break;
    }
    if (climb.Bounded) {
      if (climb.Returns == kMaxReturns) {
        r.Unknown = true;
        break;
      }
    } else if (std::find(climb.Left.begin(), climb.Left.end(), p) != climb.Left.end()) {
      continue;
    } else {
      climb.Left.push_back(p);
    }
    ++climb.Returns;
    const std::optional<Way> after = Advance(Callers(p, depth), kind, group, depth, climb, false, p);
    --climb.Returns;
    if (!after)
      return std::nullopt;
    r.Unknown |= after->Unknown;
    for (int e : after->Ends)
      AddOnce(r.Ends, e);
    for (const Node* n : after->Deep)
      AddOnce(r.Deep, n);
    for (const int s : after->Waits)
      AddWaitNumber(r, s);
  }
  if (!r.Unknown && callersOf < 0 && !Take(w.Waits, kind, group, depth, r))
    return std::nullopt;
  if (!r.Unknown && callersOf >= 0) {
    // Every state's ways climb to the same callers: what their stacks make
    // of a kind is worked out once.
    auto it = FTaken.find({callersOf, kind, group});
    if (it == FTaken.end()) {
      Taken t;
      Way taken;
      t.Lives = Take(w.Waits, kind, group, t.Depth, taken);
      if (t.Lives) {
        Sort(taken);
        t.Ways = std::move(taken);
      }
      it = FTaken.emplace(std::make_tuple(callersOf, kind, group), std::move(t)).first;
    }
    const Taken& t = it->second;
    if (!t.Lives)
      return std::nullopt;
    Merge(t, depth, r);
  }
  if (r.Unknown) {
    r.Ends.clear();
    r.Deep.clear();
    r.Waits.clear();
  }
  Sort(r);
  return r;
}

// Adds to r the ways of the waiting stacks that take kind (a group's, with
// group), up to their next token; false where a group's ')' cannot be
// followed within the bounds.
bool LookScan::Take(const std::vector<int>& waits, int kind, bool group, int& depth, Way& r) const
{
  for (const int number : waits) {
    if (r.Unknown)
      break;
    StackKinds& kinds = FStackKinds[std::size_t(number)];
    const auto at = std::find(kinds.Kinds.begin(), kinds.Kinds.end(), kind);
    if (at == kinds.Kinds.end())
      continue;
    // A stack makes the same of every kind it takes, in every state it waits
    // in (both lists are deques: numbering more stacks moves neither).
    int& known = kinds.Taken[group ? 1 : 0];
    if (known < 0) {
      Taken t;
      Stack next = StackAt(number);
      ++next.back().Index;
      int calls = 0;
      for (const Frame& f : next)
        calls += f.Call ? 1 : 0;
      if (!group) {
        Expand(std::move(next), calls, t.Ways, t.Depth);
        t.Lives = true;
      } else {
        std::set<std::pair<Stack, int>> seen;
        t.Lives = Close(std::move(next), 0, calls, t.Ways, t.Depth, seen);
      }
      FTakenBy.push_back(std::move(t));
      known = int(FTakenBy.size()) - 1;
    }
    const Taken& t = FTakenBy[std::size_t(known)];
    if (!t.Lives)
      return false;
    Merge(t, depth, r);
  }
  return true;
}

// Adds what a stack or a production's callers made of a kind to r.
void LookScan::Merge(const Taken& t, int& depth, Way& r) const
{
  depth = std::max(depth, t.Depth);
  r.Unknown |= t.Ways.Unknown;
  for (int e : t.Ways.Ends)
    AddOnce(r.Ends, e);
  for (const Node* n : t.Ways.Deep)
    AddOnce(r.Deep, n);
  if (r.Unknown || t.Ways.Waits.empty())
    return;
  // Both sorted: one pass, into a buffer that trades places with r's.
  std::vector<int>& both = FMerged;
  both.clear();
  std::set_union(r.Waits.begin(), r.Waits.end(), t.Ways.Waits.begin(), t.Ways.Waits.end(), std::back_inserter(both));
  if (both.size() > kMaxStacks)
    r.Unknown = true;
  else
    r.Waits.swap(both);
}

// The ways from every call of production p on, before their next token. The
// productions entered there count as deep as below the decision itself (more
// than the parse's stack holds there, so the walk's check stays on the safe
// side).
const LookScan::Way& LookScan::Callers(int p, int& depth) const
{
  auto it = FCallers.find(p);
  if (it == FCallers.end()) {
    Way w;
    int deepest = 0;
    const auto calls = FCalls.find(p);
    if (calls != FCalls.end())
      for (const Stack& s : calls->second)
        Expand(s, 0, w, deepest);
    Sort(w);
    it = FCallers.emplace(p, std::make_pair(std::move(w), deepest)).first;
  }
  depth = std::max(depth, it->second.second);
  return it->second.first;
}

std::optional<ScanTable> LookScan::Build(const ConstructRef& c) const
{
  // The code and the report ask for the same automata.
  const auto built = FBuilt.find(c.Construct);
  if (built != FBuilt.end())
    return built->second;
  return FBuilt.emplace(c.Construct, BuildBoth(c)).first->second;
}

std::optional<ScanTable> LookScan::BuildBoth(const ConstructRef& c) const
{
  // The precise climb sees more ways die, but it also keeps apart ways the
  // bounded one lumps together as unknown. Where that makes the states too
  // many for the bound, the automaton stops short of tokens the bounded
  // climb's automaton reads on to: the walk then asks that one as well.
  bool full = false;
  std::optional<ScanTable> precise = Build(c, false, full);
  if (!full)
    return precise;
  std::optional<ScanTable> bounded = Build(c, true, full);
  if (!precise)
    return bounded;
  if (bounded)
    precise->Also.push_back(std::move(*bounded));
  return precise;
}

std::optional<ScanTable> LookScan::Build(const ConstructRef& c, bool bounded, bool& full) const
{
  const int maxStates = bounded ? FMaxStates : FMaxPreciseStates;
  const auto path = FPaths.find(c.Construct);
  if (path == FPaths.end())
    return std::nullopt;
  const Node& n = *c.Construct;
  ScanTable t;
  // The ways of each value, before the decision's first token.
  std::vector<Way> start;
  const auto way = [&](bool into, const Node* seq) {
    Stack s = path->second;
    s.front().Own = true;
    s.back().Index += into && n.Kind == NodeKind::Repetition ? 0 : 1;
    if (into)
      s.push_back({seq, 0, false, false});
    Way w;
    Expand(std::move(s), 0, w, t.Depth);
    Sort(w);
    start.push_back(std::move(w));
  };
  if (n.Kind == NodeKind::Alternatives) {
    for (const Node& b : n.Items)
      way(true, &b);
  } else {
    way(false, nullptr);
    way(true, &n.Items.front());
  }

  // States by their ways, breadth first; a state's row per kind, with -2
  // standing for the kinds no way of it names (every waiting way dies).
  std::map<std::vector<Way>, int> index{{start, 0}};
  std::vector<std::vector<Way>> states{start};
  std::vector<int> tokens{0};
  std::vector<std::map<int, int>> rows;
  std::vector<std::set<int>> open;
  std::vector<int> skips;
  std::vector<std::map<int, int>> reals;
  const TvxKindBits& follow = A.Productions()[std::size_t(c.Production)].Follow;
  bool decides = false;
  // Where a set of ways leads: a decision, a state (added while the bounds
  // allow), or 0.
  const auto lead = [&](std::vector<Way> next, std::size_t from, int kind) {
    int alive = 0, value = -1;
    bool unsure = true;
    for (std::size_t v = 0; v < next.size(); ++v)
      if (!next[v].Dead()) {
        ++alive;
        value = int(v);
        unsure &= next[v].Unknown;
      }
    if (alive == 1) {
      decides = true;
      return -1 - value;
    }
    if (alive > 1 && !unsure && kind > 0 && tokens[from] + 1 < FMaxTokens) {
      const auto it = index.find(next);
      if (it != index.end())
        return it->second;
      if (int(states.size()) < maxStates) {
        index.emplace(next, int(states.size()));
        states.push_back(std::move(next));
        tokens.push_back(tokens[from] + 1);
        return int(states.size()) - 1;
      }
    }
    return 0;
  };
  for (std::size_t s = 0; s < states.size(); ++s) {
    // The kinds any way names, and per way its stacks by the kinds they
    // take: each kind steps only those.
    std::set<int> kinds{-2};
    std::vector<std::map<int, std::vector<int>>> byKind(states[s].size());
    for (std::size_t v = 0; v < states[s].size(); ++v) {
      const Way& w = states[s][v];
      for (const int e : w.Ends)
        for (int k : A.Productions()[std::size_t(EndOf(e))].Follow.Kinds())
          kinds.insert(k);
      for (const Node* n : w.Deep)
        for (int k : n->First.Kinds())
          kinds.insert(k);
      for (const int st : w.Waits)
        for (int k : FStackKinds[std::size_t(st)].Kinds) {
          kinds.insert(k);
          byKind[v][k].push_back(st);
        }
    }
    const auto taking = [&](std::size_t v, int k) {
      const Way& w = states[s][v];
      Way only;
      only.Unknown = w.Unknown;
      only.Ends = w.Ends;
      only.Deep = w.Deep;
      if (const auto it = byKind[v].find(k); it != byKind[v].end())
        only.Waits = it->second;
      return only;
    };
    std::map<int, int> row;
    std::map<int, int>& real = reals.emplace_back();
    std::set<int>& undecided = open.emplace_back();
    // Where a way ends the decision's production, the parse's own callers
    // may not take what follows: the ways as they are without it.
    const bool ends = std::any_of(states[s].begin(), states[s].end(),
                                  [](const Way& w) { return !w.Ends.empty() && w.Ends.front() < 0; });
    for (int k : kinds) {
      std::vector<Way> next;
      int alive = 0;
      for (std::size_t v = 0; v < states[s].size(); ++v) {
        next.push_back(Step(taking(v, k), k, t.Depth, bounded));
        alive += !next.back().Dead();
      }
      const int to = lead(std::move(next), s, k);
      row[k] = to;
      if (to == 0 && alive > 1)
        undecided.insert(k);
      if (to >= 0 && ends && follow.Contains(k)) {
        std::vector<Way> without;
        for (std::size_t v = 0; v < states[s].size(); ++v)
          without.push_back(*Advance(taking(v, k), k, false, t.Depth, bounded, true));
        if (const int other = lead(std::move(without), s, k); other != to)
          real[k] = other;
      }
    }
    // Where '(' leaves several ways, stepping over its group may still
    // settle them by what follows it.
    int skip = 0;
    const auto opens = row.find(FOpen);
    if (FOpen >= 0 && opens != row.end() && opens->second >= 0) {
      std::vector<Way> next;
      for (const Way& w : states[s]) {
        std::optional<Way> after = StepGroup(w, t.Depth, bounded);
        if (!after)
          break;
        next.push_back(std::move(*after));
      }
      if (next.size() == states[s].size())
        skip = lead(std::move(next), s, FOpen);
    }
    skips.push_back(skip);
    rows.push_back(std::move(row));
  }
  full = int(states.size()) >= maxStates;
  if (!decides)
    return std::nullopt;
  // A state from which no token leads to a decision only delays the trial:
  // whatever leads there stops at once instead.
  std::vector<bool> useful(rows.size());
  for (bool changed = true; changed;) {
    changed = false;
    for (std::size_t s = 0; s < rows.size(); ++s) {
      if (useful[s])
        continue;
      const auto leads = [&](int to) { return to < 0 || (to > 0 && useful[std::size_t(to)]); };
      bool u = leads(skips[s]);
      for (const auto& [k, to] : rows[s])
        u = u || leads(to);
      for (const auto& [k, to] : reals[s])
        u = u || leads(to);
      if (u) {
        useful[s] = true;
        changed = true;
      }
    }
  }
  for (std::size_t s = 0; s < rows.size(); ++s) {
    // Several ways live on there, and on to where the scan stops: the
    // report's doubt, as where the bounds stop it.
    for (auto& [k, to] : rows[s])
      if (to > 0 && !useful[std::size_t(to)]) {
        to = 0;
        open[s].insert(k);
      }
    if (skips[s] > 0 && !useful[std::size_t(skips[s])])
      skips[s] = 0;
    for (auto& [k, to] : reals[s])
      if (to > 0 && !useful[std::size_t(to)])
        to = 0;
  }

  // Kinds whose columns agree share a class.
  const int kinds = A.Tokens().NoSym() + 1;
  std::map<std::vector<int>, int> classes;
  t.Open.assign(rows.size(), std::vector<bool>(std::size_t(kinds) + 1));
  // (A column: the states' values in Next, then in Real.)
  bool anyReal = false;
  for (int k = -1; k < kinds; ++k) {
    std::vector<int> column;
    for (std::size_t s = 0; s < rows.size(); ++s) {
      const auto it = rows[s].find(k);
      column.push_back(it != rows[s].end() ? it->second : rows[s].at(-2));
      t.Open[s][std::size_t(k + 1)] = open[s].count(it != rows[s].end() ? k : -2) > 0;
    }
    for (std::size_t s = 0; s < rows.size(); ++s) {
      const auto it = reals[s].find(k);
      anyReal |= it != reals[s].end() && it->second != column[s];
      column.push_back(it != reals[s].end() ? it->second : column[s]);
    }
    const auto [it, added] = classes.emplace(column, int(classes.size()));
    t.Class.push_back(it->second);
  }
  t.Classes = int(classes.size());
  t.Next.assign(rows.size() * std::size_t(t.Classes), 0);
  if (anyReal)
    t.Real.assign(rows.size() * std::size_t(t.Classes), 0);
  for (const auto& [column, cls] : classes)
    for (std::size_t s = 0; s < rows.size(); ++s) {
      t.Next[s * std::size_t(t.Classes) + std::size_t(cls)] = column[s];
      if (anyReal)
        t.Real[s * std::size_t(t.Classes) + std::size_t(cls)] = column[rows.size() + s];
    }
  if (std::any_of(skips.begin(), skips.end(), [](int v) { return v != 0; }))
    t.Skip = std::move(skips);
  return t;
}

} // namespace vx::grammarc
