#include "Chains.h"

#include <algorithm>
#include <cctype>

namespace vx::grammarc {

namespace {

// The index of the first item of seq from at on that is not an action, or
// the sequence's size.
std::size_t Lead(const Node& seq, std::size_t at = 0)
{
  while (at < seq.Items.size() && seq.Items[at].Kind == NodeKind::Action)
    ++at;
  return at;
}

bool PassOf(const Analysis& a, int p, ChainLevel& level)
{
  const std::vector<Production>& prods = a.Productions();
  const auto recursiveCall = [&](const Node& n) {
    return n.Kind == NodeKind::Production && prods[std::size_t(n.Symbol)].Recursive;
  };
  const Node& body = prods[std::size_t(p)].Body;
  const std::size_t at = Lead(body);
  if (!prods[std::size_t(p)].Recursive || at == body.Items.size())
    return false;
  const Node& first = body.Items[at];
  level.Rest.Kind = NodeKind::Sequence;
  if (recursiveCall(first)) {
    level.Call = &first;
  } else if (first.Kind == NodeKind::Alternatives) {
    // The branch that passes: the first that starts with the call and has no
    // predicate, where one does; else the first that starts with it after
    // actions (a branch that only a gate of criteria mode opens would rarely
    // pass).
    int any = -1, plain = -1;
    for (std::size_t b = 0; b < first.Items.size() && plain < 0; ++b) {
      const Node& branch = first.Items[b];
      const std::size_t c = Lead(branch);
      if (c == branch.Items.size() || !recursiveCall(branch.Items[c]))
        continue;
      if (any < 0)
        any = int(b);
      if (c == 0 && branch.Predicates.empty())
        plain = int(b);
    }
    const int pick = plain >= 0 ? plain : any;
    if (pick >= 0) {
      const Node& branch = first.Items[std::size_t(pick)];
      const std::size_t c = Lead(branch);
      level.Alt = &first;
      level.Branch = pick;
      level.Predicates = branch.Predicates;
      level.Call = &branch.Items[c];
      level.Rest.Items.assign(branch.Items.begin() + std::ptrdiff_t(c) + 1, branch.Items.end());
    }
  }
  if (!level.Call)
    return false;
  level.Production = p;
  level.Rest.Items.insert(level.Rest.Items.end(), body.Items.begin() + std::ptrdiff_t(at) + 1, body.Items.end());
  return true;
}

// The items of an alternatives' first branch when that branch only skips or
// leaves options and repetitions and no branch has a predicate (the branch
// table alone then picks it); otherwise null.
const std::vector<Node>* SkippingFirstBranch(const Node& alt)
{
  for (const Node& b : alt.Items)
    if (!b.Predicates.empty())
      return nullptr;
  for (std::size_t b = 1; b < alt.Items.size(); ++b)
    if (alt.Items[b].Nullable)
      return nullptr;
  const Node& first = alt.Items.front();
  if (first.Kind != NodeKind::Sequence)
    return nullptr;
  for (const Node& n : first.Items)
    if (n.Kind != NodeKind::Action && n.Kind != NodeKind::Option && n.Kind != NodeKind::Repetition)
      return nullptr;
  return &first.Items;
}

// The kinds after the operand at which the level's rest records only skips:
// each option or repetition there is skipped or left (the look-ahead is not
// in its body's FIRST set, and its skip's check admits it), each choice of
// alternatives takes a first branch that does no more (no other branch
// admits the look-ahead), and the end, when checked, admits it. Each of
// these records a decision 0.
void ExitOf(const Analysis& a, bool checksEnd, ChainLevel& level)
{
  const int p = level.Production;
  std::vector<bool> in(std::size_t(a.Tokens().NoSym()) + 1, true);
  const auto keep = [&](const TvxKindBits& s) {
    for (std::size_t k = 0; k < in.size(); ++k)
      in[k] = in[k] && s.Contains(int(k));
  };
  const auto drop = [&](const TvxKindBits& s) {
    for (std::size_t k = 0; k < in.size(); ++k)
      in[k] = in[k] && !s.Contains(int(k));
  };
  // Each skip or exit, and each choice of a first branch, records a 0.
  const auto skip = [&](const Node& n) {
    keep(n.RestNullable ? a.PruneSet(n, p) : n.RestFirst);
    drop(n.Items.front().First);
    ++level.Skips;
  };
  for (const Node& n : level.Rest.Items) {
    if (n.Kind == NodeKind::Action)
      continue;
    if (n.Kind == NodeKind::Option || n.Kind == NodeKind::Repetition) {
      skip(n);
      continue;
    }
    const std::vector<Node>* first = n.Kind == NodeKind::Alternatives ? SkippingFirstBranch(n) : nullptr;
    if (!first) {
      in.assign(in.size(), false);
      break;
    }
    // The first branch admits what may follow the choice; the others are
    // never empty, so they admit their FIRST sets alone.
    keep(n.RestNullable ? a.PruneSet(n, p) : n.RestFirst);
    for (std::size_t b = 1; b < n.Items.size(); ++b)
      drop(n.Items[b].First);
    ++level.Skips;
    for (const Node& item : *first)
      if (item.Kind != NodeKind::Action)
        skip(item);
  }
  if (checksEnd)
    keep(a.Productions()[std::size_t(p)].Follow);
  for (std::size_t k = 0; k < in.size(); ++k)
    if (in[k])
      level.Exit.Add(int(k));
}

std::string Trimmed(const std::string& text)
{
  const std::size_t a = text.find_first_not_of(" \t\r\n");
  return a == std::string::npos ? std::string() : text.substr(a, text.find_last_not_of(" \t\r\n") - a + 1);
}

// Splits text at the commas (or semicolons) outside brackets, each piece
// trimmed; empty pieces are dropped.
std::vector<std::string> SplitTop(const std::string& text, char at)
{
  std::vector<std::string> parts;
  std::string piece;
  int nesting = 0;
  const auto flush = [&] {
    if (std::string t = Trimmed(piece); !t.empty())
      parts.push_back(std::move(t));
    piece.clear();
  };
  for (const char ch : text) {
    if (ch == '<' || ch == '(' || ch == '[' || ch == '{')
      ++nesting;
    else if (ch == '>' || ch == ')' || ch == ']' || ch == '}')
      --nesting;
    if (ch == at && nesting == 0)
      flush();
    else
      piece += ch;
  }
  flush();
  return parts;
}

bool IdentChar(char ch)
{
  return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_';
}

// The name a declaration (or formal attribute) ends with, before any
// initialiser; empty when it ends with none.
std::string DeclaredName(const std::string& decl)
{
  std::size_t end = std::min(decl.find('='), decl.find('{'));
  if (end == std::string::npos)
    end = decl.size();
  while (end > 0 && !IdentChar(decl[end - 1]))
    --end;
  std::size_t begin = end;
  while (begin > 0 && IdentChar(decl[begin - 1]))
    --begin;
  return decl.substr(begin, end - begin);
}

// Whether a declaration initialises its variable with nothing or with a
// constant (a literal, nullptr, true or false, a qualified name such as an
// enumerator, possibly in braces): a value that does not depend on when it
// is computed. A name without a qualifier may be a member of the parser or
// an attribute, and is no constant here.
bool ConstantInitialiser(const std::string& decl)
{
  const std::size_t eq = decl.find('='), brace = decl.find('{');
  if (eq == std::string::npos && brace == std::string::npos)
    return decl.find_first_of("(),") == std::string::npos;
  std::string value = Trimmed(decl.substr(std::min(eq, brace) + (eq < brace ? 1 : 0)));
  if (value.size() >= 2 && value.front() == '{' && value.back() == '}')
    value = Trimmed(value.substr(1, value.size() - 2));
  if (value.empty() || value == "nullptr" || value == "true" || value == "false")
    return true;
  // A number (1, -2, 0x1fu, 1.5e-3) or a character ('a', '\n').
  const std::string number = value.front() == '-' ? value.substr(1) : value;
  if (!number.empty() && std::isdigit(static_cast<unsigned char>(number.front())))
    return std::all_of(number.begin(), number.end(),
                       [](char ch) { return IdentChar(ch) || ch == '.' || ch == '+' || ch == '-'; });
  if (value.size() >= 3 && value.size() <= 4 && value.front() == '\'' && value.back() == '\'')
    return true;
  return value.find("::") != std::string::npos &&
         std::all_of(value.begin(), value.end(), [](char ch) { return IdentChar(ch) || ch == ':'; });
}

std::string Squeezed(const std::string& text)
{
  std::string s;
  for (const char ch : text)
    if (!std::isspace(static_cast<unsigned char>(ch)))
      s += ch;
  return s;
}

} // namespace

std::vector<std::string> AttributeNameList(const std::string& attributes)
{
  std::vector<std::string> names;
  for (const std::string& a : SplitTop(attributes, ','))
    names.push_back(DeclaredName(a));
  return names;
}

std::string AttributeNames(const std::string& attributes)
{
  std::string names;
  for (const std::string& n : AttributeNameList(attributes))
    names += (names.empty() ? "" : ", ") + n;
  return names;
}

std::string ChainReplayParameters(const std::string& attributes)
{
  const std::string a = Trimmed(attributes);
  return "int from" + (a.empty() ? std::string() : ", " + a);
}

Chains FindChains(const Analysis& a, const std::function<bool(int)>& needsRest)
{
  const std::size_t count = a.Productions().size();
  std::vector<ChainLevel> levels(count);
  std::vector<bool> isLevel(count, false), target(count, false);
  for (std::size_t p = 0; p < count; ++p)
    isLevel[p] = PassOf(a, int(p), levels[p]);
  for (std::size_t p = 0; p < count; ++p)
    if (isLevel[p] && isLevel[std::size_t(levels[p].Call->Symbol)])
      target[std::size_t(levels[p].Call->Symbol)] = true;

  Chains r;
  r.ChainOf.assign(count, -1);
  r.LevelOf.assign(count, -1);
  std::vector<bool> taken(count, false);
  // Passing calls never cycle (that would be left recursion): every level is
  // reached from one that nothing passes to. A level two chains pass to
  // stays in the first; the second one's operand is then that level.
  const auto build = [&](std::size_t top) {
    Chain c;
    for (std::size_t p = top; isLevel[p] && !taken[p]; p = std::size_t(levels[p].Call->Symbol)) {
      taken[p] = true;
      c.Levels.push_back(levels[p]);
      c.Operand = levels[p].Call->Symbol;
    }
    // A single level gains nothing from walking as a chain.
    if (c.Levels.size() < 2) {
      for (const ChainLevel& l : c.Levels)
        taken[std::size_t(l.Production)] = false;
      return;
    }
    for (std::size_t i = 0; i < c.Levels.size(); ++i) {
      ChainLevel& l = c.Levels[i];
      ExitOf(a, needsRest(l.Production), l);
      r.ChainOf[std::size_t(l.Production)] = int(r.List.size());
      r.LevelOf[std::size_t(l.Production)] = int(i);
    }
    r.List.push_back(std::move(c));
  };
  for (std::size_t p = 0; p < count; ++p)
    if (isLevel[p] && !target[p])
      build(p);
  // Levels below a single-level chain, or passed to from two chains.
  for (std::size_t p = 0; p < count; ++p)
    if (isLevel[p] && !taken[p])
      build(p);
  return r;
}

namespace {

ReplayLevel LevelOfReplay(const Analysis& a, const ChainLevel& l, const std::vector<std::string>& params)
{
  const Production& p = a.Productions()[std::size_t(l.Production)];
  ReplayLevel r;
  // Nothing runs before the call: no action leads the body or the branch.
  const Node& first = p.Body.Items.front();
  r.Passes = first.Kind != NodeKind::Action &&
             (!l.Alt || first.Items[std::size_t(l.Branch)].Items.front().Kind != NodeKind::Action) &&
             SplitTop(l.Call->Args, ',') == params;
  for (const std::string& decl : SplitTop(p.Locals, ';')) {
    const std::string name = DeclaredName(decl);
    if (name.empty() || !ConstantInitialiser(decl))
      r.Passes = false;
    r.LocalNames.push_back(name);
  }
  // The rest's decisions when it only skips or leaves its options and
  // repetitions, and takes the first branch of a choice whose branch does no
  // more: no action runs then.
  r.Skips = 0;
  const auto leaves = [](const Node& n) { return n.Kind == NodeKind::Option || n.Kind == NodeKind::Repetition; };
  for (const Node& n : l.Rest.Items) {
    if (leaves(n)) {
      ++r.Skips;
      continue;
    }
    const Node* first = n.Kind == NodeKind::Alternatives ? &n.Items.front() : nullptr;
    if (first && first->Kind == NodeKind::Sequence && std::all_of(first->Items.begin(), first->Items.end(), leaves)) {
      r.Skips += 1 + int(first->Items.size());
      continue;
    }
    r.Skips = -1;
    break;
  }
  return r;
}

} // namespace

std::vector<ReplayChain> FindReplayChains(const Analysis& a)
{
  const std::vector<Production>& prods = a.Productions();
  std::vector<ReplayChain> list;
  for (const Chain& c : FindChains(a, [](int) { return false; }).List)
    for (std::size_t from = 0, to = 0; from < c.Levels.size(); from = to) {
      const std::string attributes = Squeezed(prods[std::size_t(c.Levels[from].Production)].Attributes);
      while (to < c.Levels.size() && Squeezed(prods[std::size_t(c.Levels[to].Production)].Attributes) == attributes)
        ++to;
      if (to - from < 2)
        continue;
      ReplayChain r;
      r.Run.Levels.assign(c.Levels.begin() + std::ptrdiff_t(from), c.Levels.begin() + std::ptrdiff_t(to));
      r.Run.Operand = to < c.Levels.size() ? c.Levels[to].Production : c.Operand;
      const std::vector<std::string> params =
          AttributeNameList(prods[std::size_t(c.Levels[from].Production)].Attributes);
      bool passes = false;
      for (const ChainLevel& l : r.Run.Levels) {
        r.Levels.push_back(LevelOfReplay(a, l, params));
        passes = passes || r.Levels.back().Passes;
      }
      if (passes)
        list.push_back(std::move(r));
    }
  return list;
}

} // namespace vx::grammarc
