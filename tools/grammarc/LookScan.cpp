#include "LookScan.h"

#include <algorithm>
#include <set>

namespace vx::grammarc {

namespace {

// Stacks kept per way and state: past it the way lives on unknown.
constexpr std::size_t kMaxStacks = 96;
// Productions a way may leave at their end, one after the other, before it
// lives on unknown.
constexpr int kMaxReturns = 12;

int Size(const LookScan::Frame& f) { return f.Single ? 1 : int(f.Of->Items.size()); }
const Node& At(const LookScan::Frame& f) { return f.Single ? *f.Of : f.Of->Items[std::size_t(f.Index)]; }

LookScan::Frame Body(const Production& p)
{
  return {&p.Body, 0, p.Body.Kind != NodeKind::Sequence, true};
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

template <class T> void AddOnce(std::vector<T>& list, const T& value)
{
  if (std::find(list.begin(), list.end(), value) == list.end())
    list.push_back(value);
}

// A stack waiting for a terminal, once; past the bound the way lives on unknown.
void AddWait(LookScan::Way& way, const LookScan::Stack& stack)
{
  if (std::find(way.Waits.begin(), way.Waits.end(), stack) != way.Waits.end())
    return;
  if (way.Waits.size() >= kMaxStacks)
    way.Unknown = true;
  else
    way.Waits.push_back(stack);
}

// Ways compare (as states of the scan) by their sorted lists.
void Sort(LookScan::Way& way)
{
  std::sort(way.Ends.begin(), way.Ends.end());
  std::sort(way.Deep.begin(), way.Deep.end());
  std::sort(way.Waits.begin(), way.Waits.end());
}

} // namespace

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

LookScan::LookScan(const Analysis& a, int maxTokens, int maxDepth, int maxStates)
    : A(a), FMaxTokens(maxTokens), FMaxDepth(maxDepth), FMaxStates(maxStates)
{
  for (std::size_t p = 0; p < a.Productions().size(); ++p) {
    Stack stack;
    Frame f = Body(a.Productions()[p]);
    f.Call = false;
    stack.push_back(f);
    Paths(a.Productions()[p].Body, int(p), stack);
    FBodies[&a.Productions()[p].Body] = int(p);
  }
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
        AddOnce(out.Ends, FBodies.at(f.Of));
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
      ++f.Index;
      stack.push_back(Body(A.Productions()[std::size_t(item.Symbol)]));
      depth = std::max(depth, ++calls);
      continue;
    case NodeKind::Option:
    case NodeKind::Repetition: {
      Stack take = stack;
      take.back().Index += item.Kind == NodeKind::Option ? 1 : 0;
      take.push_back({&item.Items.front(), 0, false, false});
      Expand(std::move(take), calls, out, depth);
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

LookScan::Way LookScan::Step(const Way& w, int kind, int& depth, int returns) const
{
  Way r;
  r.Unknown = w.Unknown;
  for (const Node* n : w.Deep)
    r.Unknown |= n->First.Contains(kind);
  // A way at a production's end takes the kind where a caller goes on; the
  // end of the text (or too many returns) leaves it unknown.
  for (int p : w.Ends) {
    if (r.Unknown || !A.Productions()[std::size_t(p)].Follow.Contains(kind))
      continue;
    if (kind == 0 || returns >= kMaxReturns) {
      r.Unknown = true;
      break;
    }
    const Way after = Step(Callers(p, depth), kind, depth, returns + 1);
    r.Unknown |= after.Unknown;
    for (int e : after.Ends)
      AddOnce(r.Ends, e);
    for (const Node* n : after.Deep)
      AddOnce(r.Deep, n);
    for (const Stack& s : after.Waits)
      AddWait(r, s);
  }
  for (const Stack& s : w.Waits) {
    if (r.Unknown)
      break;
    if (!Takes(At(s.back())).Contains(kind))
      continue;
    Stack next = s;
    ++next.back().Index;
    int calls = 0;
    for (const Frame& f : next)
      calls += f.Call ? 1 : 0;
    Expand(std::move(next), calls, r, depth);
  }
  if (r.Unknown) {
    r.Ends.clear();
    r.Deep.clear();
    r.Waits.clear();
  }
  Sort(r);
  return r;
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
  const auto path = FPaths.find(c.Construct);
  if (path == FPaths.end())
    return std::nullopt;
  const Node& n = *c.Construct;
  ScanTable t;
  // The ways of each value, before the decision's first token.
  std::vector<Way> start;
  const auto way = [&](bool into, const Node* seq) {
    Stack s = path->second;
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
  bool decides = false;
  for (std::size_t s = 0; s < states.size(); ++s) {
    std::set<int> kinds{-2};
    for (const Way& w : states[s]) {
      for (int p : w.Ends)
        for (int k : A.Productions()[std::size_t(p)].Follow.Kinds())
          kinds.insert(k);
      for (const Node* n : w.Deep)
        for (int k : n->First.Kinds())
          kinds.insert(k);
      for (const Stack& st : w.Waits)
        for (int k : Takes(At(st.back())).Kinds())
          kinds.insert(k);
    }
    std::map<int, int> row;
    std::set<int>& undecided = open.emplace_back();
    for (int k : kinds) {
      std::vector<Way> next;
      int alive = 0, value = -1;
      bool unsure = true;
      for (std::size_t v = 0; v < states[s].size(); ++v) {
        next.push_back(Step(states[s][v], k, t.Depth));
        if (!next.back().Dead()) {
          ++alive;
          value = int(v);
          unsure &= next.back().Unknown;
        }
      }
      int to = 0;
      if (alive == 1) {
        to = -1 - value;
        decides = true;
      } else if (alive > 1 && !unsure && k > 0 && tokens[s] + 1 < FMaxTokens) {
        const auto it = index.find(next);
        if (it != index.end()) {
          to = it->second;
        } else if (int(states.size()) < FMaxStates) {
          to = int(states.size());
          index.emplace(next, to);
          states.push_back(std::move(next));
          tokens.push_back(tokens[s] + 1);
        }
      }
      row[k] = to;
      if (to == 0 && alive > 1)
        undecided.insert(k);
    }
    rows.push_back(std::move(row));
  }
  if (!decides)
    return std::nullopt;

  // Kinds whose columns agree share a class.
  const int kinds = A.Tokens().NoSym() + 1;
  std::map<std::vector<int>, int> classes;
  t.Open.assign(rows.size(), std::vector<bool>(std::size_t(kinds) + 1));
  for (int k = -1; k < kinds; ++k) {
    std::vector<int> column;
    for (std::size_t s = 0; s < rows.size(); ++s) {
      const auto it = rows[s].find(k);
      column.push_back(it != rows[s].end() ? it->second : rows[s].at(-2));
      t.Open[s][std::size_t(k + 1)] = open[s].count(it != rows[s].end() ? k : -2) > 0;
    }
    const auto [it, added] = classes.emplace(column, int(classes.size()));
    t.Class.push_back(it->second);
  }
  t.Classes = int(classes.size());
  t.Next.assign(rows.size() * std::size_t(t.Classes), 0);
  for (const auto& [column, cls] : classes)
    for (std::size_t s = 0; s < rows.size(); ++s)
      t.Next[s * std::size_t(t.Classes) + std::size_t(cls)] = column[s];
  return t;
}

} // namespace vx::grammarc
