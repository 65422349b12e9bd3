#include "Chains.h"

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
    for (std::size_t b = 0; b < first.Items.size() && !level.Call; ++b) {
      const Node& branch = first.Items[b];
      const std::size_t c = Lead(branch);
      if (c == branch.Items.size() || !recursiveCall(branch.Items[c]))
        continue;
      level.Alt = &first;
      level.Branch = int(b);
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

// The kinds after the operand at which the level's rest records only skips:
// each option or repetition there is skipped or left (the look-ahead is not
// in its body's FIRST set, and its skip's check admits it), and the end, when
// checked, admits it.
void ExitOf(const Analysis& a, bool checksEnd, ChainLevel& level)
{
  const int p = level.Production;
  std::vector<bool> in(std::size_t(a.Tokens().NoSym()) + 1, true);
  const auto keep = [&](const TvxKindBits& s) {
    for (std::size_t k = 0; k < in.size(); ++k)
      in[k] = in[k] && s.Contains(int(k));
  };
  for (const Node& n : level.Rest.Items) {
    if (n.Kind == NodeKind::Action)
      continue;
    if (n.Kind != NodeKind::Option && n.Kind != NodeKind::Repetition) {
      in.assign(in.size(), false);
      break;
    }
    keep(n.RestNullable ? a.PruneSet(n, p) : n.RestFirst);
    for (std::size_t k = 0; k < in.size(); ++k)
      in[k] = in[k] && !n.Items.front().First.Contains(int(k));
    ++level.Skips;
  }
  if (checksEnd)
    keep(a.Productions()[std::size_t(p)].Follow);
  for (std::size_t k = 0; k < in.size(); ++k)
    if (in[k])
      level.Exit.Add(int(k));
}

} // namespace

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

} // namespace vx::grammarc
