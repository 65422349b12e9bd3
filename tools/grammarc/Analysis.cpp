/*
 * Turns a parsed grammar and its token table into a checked, annotated tree, then answers
 * questions about it. The constructor runs every pass in a fixed order, since each one reads what
 * earlier ones wrote: names become indices, choice points get numbers, and only after
 * grammar::Analyze do the passes that read Nullable, First and RestFirst run. The call graph then
 * yields recursion and reachability, and the last two passes compute Follow sets and memo slots.
 * The first error found leaves the constructor as a GrammarError. The const queries walk the same
 * nodes, using Symbol as an index into Productions or as a token kind, depending on the node's
 * Kind.
 */
#include "Analysis.h"

#include "GrammarAnalysis.h"

#include <algorithm>
#include <functional>
#include <set>

namespace vx::grammarc {

namespace {

// Digits and underscores are allowed but do not count as letters: "FOO_2" passes, "_2" and "Foo"
// do not.
bool AllUpper(const std::string& s)
{
  bool letter = false;
  for (char c : s) {
    if (c >= 'a' && c <= 'z')
      return false;
    letter |= c >= 'A' && c <= 'Z';
  }
  return letter;
}

std::string Lower(std::string s)
{
  for (char& c : s)
    if (c >= 'A' && c <= 'Z')
      c = char(c + 32);
  return s;
}

} // namespace

Analysis::Analysis(GrammarFile grammar, TokenTable tokens)
    : FGrammar(std::move(grammar)), FTokens(std::move(tokens))
{
  auto& prods = FGrammar.Productions;
  // Symbol has to be filled in every body first, because later passes use it as an index without
  // checking it.
  for (std::size_t i = 0; i < prods.size(); ++i)
    Resolve(prods[i].Body, int(i));
  // Once the start and entry names are checked here, later code can use Find on them as an index
  // without testing for -1.
  FStart = Find(FGrammar.Start);
  if (FStart < 0)
    throw GrammarError(FGrammar.Path, 1, 1, "the start production " + FGrammar.Start + " is not defined");
  for (const Entry& e : FGrammar.Entries)
    if (Find(e.Production) < 0)
      throw GrammarError(FGrammar.Path, e.Line, 1, "entry " + e.Name + ": no production " + e.Production);
  for (std::size_t i = 0; i < prods.size(); ++i)
    Number(prods[i].Body, int(i));

  grammar::Analyze<TvxKindBits>(prods, [](Production& p) -> Node& { return p.Body; });
  // Runs after Number so that the message can quote the construct's number, and after Analyze
  // because it reads Nullable.
  for (std::size_t i = 0; i < prods.size(); ++i)
    CheckBodies(prods[i].Body, int(i));

  // Calls: reachability, recursion, and left recursion (which would loop).
  std::vector<std::vector<int>> calls(prods.size()), left(prods.size());
  for (std::size_t i = 0; i < prods.size(); ++i) {
    FindCalls(prods[i].Body, calls[i]);
    LeftCalls(prods[i].Body, left[i]);
  }
  // The search starts from the callees of from, not from itself, so reaches(g, i, i) holds only
  // when a cycle leads back to i. With A calling B and B calling A, the stack goes from B to A and
  // finds it. The seen flags keep other cycles from looping forever.
  auto reaches = [&](const std::vector<std::vector<int>>& g, int from, int to) {
    std::vector<bool> seen(prods.size());
    std::vector<int> stack(g[std::size_t(from)]);
    while (!stack.empty()) {
      const int p = stack.back();
      stack.pop_back();
      if (p == to)
        return true;
      if (seen[std::size_t(p)])
        continue;
      seen[std::size_t(p)] = true;
      stack.insert(stack.end(), g[std::size_t(p)].begin(), g[std::size_t(p)].end());
    }
    return false;
  };
  for (std::size_t i = 0; i < prods.size(); ++i) {
    if (reaches(left, int(i), int(i)))
      Fail(prods[i].Body, "production " + prods[i].Name + " is left-recursive");
    prods[i].Recursive = reaches(calls, int(i), int(i));
  }
  std::vector<int> roots{FStart};
  for (const Entry& e : FGrammar.Entries)
    roots.push_back(Find(e.Production));
  // A root is marked directly, because reaches would report it only if it were recursive.
  for (int r : roots) {
    prods[std::size_t(r)].Reachable = true;
    for (std::size_t i = 0; i < prods.size(); ++i)
      if (reaches(calls, r, int(i)))
        prods[i].Reachable = true;
  }
  ComputeFollow();
  SelectMemo();
}

// Gives the first match in declaration order, or -1; the index is the one stored in Symbol.
int Analysis::Find(const std::string& name) const
{
  for (std::size_t i = 0; i < FGrammar.Productions.size(); ++i)
    if (FGrammar.Productions[i].Name == name)
      return int(i);
  return -1;
}

// Always throws. A negative File converts to a huge unsigned value, so it fails the range test
// just as an index past the end does, and the main grammar path is reported instead.
void Analysis::Fail(const Node& n, const std::string& m) const
{
  const std::vector<std::string>& files = FGrammar.Files;
  throw GrammarError(std::size_t(n.File) < files.size() ? files[std::size_t(n.File)] : FGrammar.Path, n.Line,
                     n.Column, m);
}

void Analysis::Resolve(Node& n, int prod)
{
  auto terminal = [&](const std::string& name, const Node& at) {
    // The quotes are stripped before the lookup, so '+' searches for the one character between
    // them.
    if (name.size() > 2 && name.front() == '\'') {
      const int k = FTokens.FindSpelling(name.substr(1, name.size() - 2));
      if (k < 0)
        Fail(at, "no token is spelled " + name);
      return k;
    }
    // A token class name wins; only if there is none is an all-capitals name tried as a lower-case
    // spelling, so BEGIN can find the token spelled begin.
    int k = FTokens.FindClass(name);
    if (k < 0 && AllUpper(name))
      k = FTokens.FindSpelling(Lower(name));
    if (k < 0)
      Fail(at, "unknown symbol " + name + " (neither a production nor a token)");
    return k;
  };
  // A production hides a token of the same name. A name that matches no production turns the node
  // into a terminal here, so later passes can rely on Kind.
  if (n.Kind == NodeKind::Production) {
    const int p = Find(n.Name);
    if (p >= 0) {
      n.Symbol = p;
    } else {
      if (!n.Args.empty())
        Fail(n, "a terminal takes no attributes: " + n.Name);
      n.Kind = NodeKind::Terminal;
      n.Symbol = terminal(n.Name, n);
    }
  } else if (n.Kind == NodeKind::Terminal) {
    n.Symbol = terminal(n.Name, n);
  }
  for (Predicate& p : n.Predicates) {
    if (p.Kind != Predicate::TKind::LANot && p.Kind != Predicate::TKind::LA2Not)
      continue;
    // The copy exists only to report errors at the predicate's own line; its column stays that of
    // the node.
    Node at = n;
    at.Line = p.Line;
    std::size_t i = 0;
    // Splits the text at spaces: "A B" gives A from 0 to 1, then B from 2 to 3, and i = 4 ends the
    // loop.
    while (i < p.Text.size()) {
      std::size_t e = p.Text.find(' ', i);
      if (e == std::string::npos)
        e = p.Text.size();
      p.Kinds.push_back(terminal(p.Text.substr(i, e - i), at));
      i = e + 1;
    }
  }
  for (Node& c : n.Items)
    Resolve(c, prod);
}

// Numbers count from 1 per construct kind across the whole grammar, outer before inner, so number
// n sits at index n - 1 of its list. The lists keep pointers into the tree, so nodes must not be
// moved or reallocated afterwards.
void Analysis::Number(Node& n, int prod)
{
  if (n.Kind == NodeKind::Option) {
    FOpts.push_back({&n, prod});
    n.Number = int(FOpts.size());
  } else if (n.Kind == NodeKind::Repetition) {
    FIters.push_back({&n, prod});
    n.Number = int(FIters.size());
  } else if (n.Kind == NodeKind::Alternatives) {
    FAlts.push_back({&n, prod});
    n.Number = int(FAlts.size());
  }
  for (Node& c : n.Items)
    Number(c, prod);
}

// A body that matches nothing would let a repetition go round without consuming a token, and would
// leave an option with two ways to match nothing.
void Analysis::CheckBodies(const Node& n, int prod) const
{
  if ((n.Kind == NodeKind::Option || n.Kind == NodeKind::Repetition) && n.Items.front().Nullable)
    Fail(n, std::string("the body of ") + (n.Kind == NodeKind::Option ? "Opt" : "Iter") +
                std::to_string(n.Number) + " in " + FGrammar.Productions[std::size_t(prod)].Name +
                " can be empty: " + Text(n));
  for (const Node& c : n.Items)
    CheckBodies(c, prod);
}

void Analysis::FindCalls(const Node& n, std::vector<int>& out) const
{
  if (n.Kind == NodeKind::Production)
    out.push_back(n.Symbol);
  for (const Node& c : n.Items)
    FindCalls(c, out);
}

void Analysis::LeftCalls(const Node& n, std::vector<int>& out) const
{
  // Productions called before anything is consumed.
  switch (n.Kind) {
  case NodeKind::Production:
    out.push_back(n.Symbol);
    break;
  case NodeKind::Sequence:
    for (const Node& c : n.Items) {
      LeftCalls(c, out);
      // An item that can be empty exposes the next one as well: [ A ] B reports both A and B,
      // while 'x' B reports neither.
      if (!c.Nullable)
        break;
    }
    break;
  case NodeKind::Option:
  case NodeKind::Repetition:
  case NodeKind::Alternatives:
    for (const Node& c : n.Items)
      LeftCalls(c, out);
    break;
  default:
    break;
  }
}

void Analysis::LeadingProductions(const Node& n, std::vector<int>& out) const
{
  // The first productions a branch calls, passing leading terminals: the
  // parts of overlapping branches that the decision phase decides twice.
  switch (n.Kind) {
  case NodeKind::Production:
    out.push_back(n.Symbol);
    break;
  case NodeKind::Sequence:
    for (const Node& c : n.Items) {
      // Unlike LeftCalls, this steps over terminals and stops at the first other item without
      // looking at Nullable.
      if (c.Kind == NodeKind::Terminal || c.Kind == NodeKind::Action)
        continue;
      LeadingProductions(c, out);
      break;
    }
    break;
  case NodeKind::Option:
  case NodeKind::Repetition:
  case NodeKind::Alternatives:
    for (const Node& c : n.Items)
      LeadingProductions(c, out);
    break;
  default:
    break;
  }
}

void Analysis::ComputeFollow()
{
  auto& prods = FGrammar.Productions;
  // The end of text follows whatever a parse can start with.
  prods[std::size_t(FStart)].Follow.Add(0);
  for (const Entry& e : FGrammar.Entries)
    prods[std::size_t(Find(e.Production))].Follow.Add(0);
  // Adds to a called production whatever can come after the call. If the rest of the owner can be
  // empty, the owner's own Follow counts too: with S = A 'x' and A = 'y' B, B gets 'x' through A.
  // Returns whether a set grew.
  std::function<bool(const Node&, int)> visit = [&](const Node& n, int owner) {
    bool grew = false;
    if (n.Kind == NodeKind::Production) {
      TvxKindBits& f = prods[std::size_t(n.Symbol)].Follow;
      grew |= f.AddAll(n.RestFirst);
      if (n.RestNullable)
        grew |= f.AddAll(prods[std::size_t(owner)].Follow);
    }
    for (const Node& c : n.Items)
      grew |= visit(c, owner);
    return grew;
  };
  // Repeats until a full round adds nothing, which must happen because sets only grow. The |=
  // matters: a short-circuiting || would skip the remaining visits once one had reported growth.
  for (bool changed = true; changed;) {
    changed = false;
    for (std::size_t i = 0; i < prods.size(); ++i)
      changed |= visit(prods[i].Body, int(i));
  }
}

// Gives the tokens that can select a branch. An empty-capable branch also accepts what follows the
// alternatives; if that can be empty too, no set is decisive and the result is null. The pointer
// may refer to scratch, so scratch must outlive its use.
const TvxKindBits* Analysis::BranchCheck(const Node& alt, const Node& branch, TvxKindBits& scratch) const
{
  if (!branch.Nullable)
    return &branch.First;
  if (alt.RestNullable)
    return nullptr;
  scratch = branch.First;
  scratch.AddAll(alt.RestFirst);
  return &scratch;
}

// The tokens that may come right after the construct, reaching into the production's Follow when
// the rest can be empty; valid only after ComputeFollow.
TvxKindBits Analysis::PruneSet(const Node& construct, int production) const
{
  TvxKindBits s = construct.RestFirst;
  if (construct.RestNullable)
    s.AddAll(FGrammar.Productions[std::size_t(production)].Follow);
  return s;
}

void Analysis::SelectMemo()
{
  auto& prods = FGrammar.Productions;
  std::set<int> chosen;
  for (const ConstructRef& a : FAlts) {
    const Node& alt = *a.Construct;
    std::vector<TvxKindBits> checks;
    for (const Node& b : alt.Items) {
      TvxKindBits scratch;
      const TvxKindBits* c = BranchCheck(alt, b, scratch);
      // Copied because scratch dies with this iteration. A branch without a decisive set is
      // compared by its First alone.
      checks.push_back(c ? *c : b.First);
    }
    for (std::size_t i = 0; i < alt.Items.size(); ++i)
      for (std::size_t j = i + 1; j < alt.Items.size(); ++j) {
        if (!checks[i].Intersects(checks[j]))
          continue;
        FOverlaps.push_back("Alt" + std::to_string(alt.Number) + " (" +
                            prods[std::size_t(a.Production)].Name + "): branches " + std::to_string(i) +
                            " and " + std::to_string(j));
        // Past the terminals both branches begin with, what each calls first is
        // decided twice at the same token index.
        const Node& bi = alt.Items[i];
        const Node& bj = alt.Items[j];
        // For 'a' X against 'a' Y, k stops at 1 and both X and Y are candidates. A branch that has
        // a terminal at k, or ends there, adds none.
        std::size_t k = 0;
        while (k < bi.Items.size() && k < bj.Items.size() && bi.Items[k].Kind == NodeKind::Terminal &&
               bj.Items[k].Kind == NodeKind::Terminal && bi.Items[k].Symbol == bj.Items[k].Symbol)
          ++k;
        std::vector<int> lead;
        for (const Node* b : {&bi, &bj})
          if (k < b->Items.size() && b->Items[k].Kind != NodeKind::Terminal)
            LeadingProductions(b->Items[k], lead);
        // Only recursive productions are kept, and the set drops those found through several
        // overlaps.
        for (int p : lead)
          if (prods[std::size_t(p)].Recursive)
            chosen.insert(p);
      }
  }
  for (std::size_t i = 0; i < prods.size(); ++i) {
    Production& p = prods[i];
    // An explicit On wins regardless of overlaps, Auto follows the selection, and any other mark
    // gets no memo. Slots are handed out consecutively in production order.
    p.Memo = p.MemoMark == Production::TMemo::On ||
             (p.MemoMark == Production::TMemo::Auto && chosen.count(int(i)) > 0);
    if (p.Memo)
      p.MemoSlot = FMemoSlots++;
  }
}

void Analysis::Kinds(const Node& n, std::vector<int>& used) const
{
  if (n.Kind == NodeKind::Terminal)
    used.push_back(n.Symbol);
  // Tokens named only in a lookahead predicate count as used.
  for (const Predicate& p : n.Predicates)
    used.insert(used.end(), p.Kinds.begin(), p.Kinds.end());
  for (const Node& c : n.Items)
    Kinds(c, used);
}

std::vector<int> Analysis::UnusedKinds() const
{
  std::vector<int> used;
  for (const Production& p : FGrammar.Productions)
    Kinds(p.Body, used);
  // binary_search needs sorted input; duplicates do no harm. The result keeps the order of the
  // token table.
  std::sort(used.begin(), used.end());
  std::vector<int> r;
  for (const TokenEntry& e : FTokens.Entries())
    if (e.Kind > 2 && e.Class != "comment" && e.Class != "nosym" &&
        !std::binary_search(used.begin(), used.end(), e.Kind))
      r.push_back(e.Kind);
  return r;
}

std::string Analysis::Text(const Node& n, std::size_t max) const
{
  std::string s;
  std::function<void(const Node&)> write = [&](const Node& x) {
    auto sep = [&] {
      if (!s.empty())
        s += ' ';
    };
    switch (x.Kind) {
    case NodeKind::Terminal:
      sep();
      s += FTokens.Describe(x.Symbol);
      break;
    case NodeKind::Production:
      sep();
      s += FGrammar.Productions[std::size_t(x.Symbol)].Name;
      break;
    case NodeKind::Action:
      break;
    case NodeKind::Sequence:
      for (const Predicate& p : x.Predicates) {
        sep();
        s += p.Kind == Predicate::TKind::Gate     ? "IF(" + p.Text + ")"
             : p.Kind == Predicate::TKind::LANot  ? "LANOT(" + p.Text + ")"
             : p.Kind == Predicate::TKind::LA2Not ? "LA2NOT(" + p.Text + ")"
                                                  : "LANOTIN(" + p.Text + ")";
      }
      if (x.Items.empty()) {
        sep();
        s += "EMPTY";
      }
      for (const Node& c : x.Items)
        write(c);
      break;
    case NodeKind::Option:
    case NodeKind::Repetition: {
      const bool opt = x.Kind == NodeKind::Option;
      sep();
      s += opt ? "[" : "{";
      // Predicates are printed only by the sequence case, so the body copy takes over those of the
      // enclosing construct and they appear inside the brackets.
      Node body = x.Items.front();
      body.Predicates = x.Predicates;
      write(body);
      s += opt ? " ]" : " }";
      break;
    }
    case NodeKind::Alternatives:
      sep();
      s += "(";
      for (std::size_t i = 0; i < x.Items.size(); ++i) {
        if (i)
          s += " |";
        write(x.Items[i]);
      }
      s += " )";
      break;
    }
  };
  write(n);
  // The dots count towards the limit: with max 10, seven characters and "..." remain.
  if (s.size() > max)
    s = s.substr(0, max - 3) + "...";
  return s;
}

// True if the node matches exactly one token in every case, looking through productions.
// Predicates, options and repetitions give false, as does nesting deeper than 32, which bounds the
// descent. ( 'a' | 'b' ) qualifies, 'a' 'b' does not.
bool Analysis::SingleToken(const Node& n, int depth) const
{
  if (depth > 32 || !n.Predicates.empty())
    return false;
  switch (n.Kind) {
  case NodeKind::Terminal:
    return true;
  case NodeKind::Production:
    return SingleToken(Productions()[std::size_t(n.Symbol)].Body, depth + 1);
  case NodeKind::Sequence: {
    const Node* only = nullptr;
    for (const Node& c : n.Items) {
      if (c.Kind == NodeKind::Action)
        continue;
      if (only)
        return false;
      only = &c;
    }
    // A sequence holding nothing but actions matches no token, so it gives false.
    return only && SingleToken(*only, depth + 1);
  }
  case NodeKind::Alternatives:
    for (const Node& b : n.Items)
      if (!SingleToken(b, depth + 1))
        return false;
    return !n.Items.empty();
  default:
    return false;
  }
}

// Gives the token kind that must stand second in the sequence, or -1 if that is not certain. The
// first item has to be exactly one token, otherwise the second item would not sit at the second
// token.
int Analysis::SecondTerminal(const Node& seq) const
{
  std::vector<const Node*> items;
  for (const Node& c : seq.Items)
    if (c.Kind != NodeKind::Action)
      items.push_back(&c);
  if (items.size() < 2 || !SingleToken(*items[0]) || items[1]->Kind != NodeKind::Terminal ||
      !items[1]->Predicates.empty())
    return -1;
  return items[1]->Symbol;
}

} // namespace vx::grammarc
