/*
 * Works out which pairs of tokens a piece of grammar can begin with, and uses them to tell which
 * ways of a decision a second token still admits. The constructor first grows the look-ahead of
 * the productions to a fixpoint, then does the same for the sets narrowed by LANOT, and last walks
 * the bodies to record what stands after the constructs in them. That order matters: the walk
 * caches node results in FOf, which is not refreshed, so FProductions has to be final by then. The
 * choice queries join a branch or body with its recorded rest and narrow the result to one first
 * kind.
 */
#include "TwoTokenLook.h"

namespace vx::grammarc {

namespace {

Look2 Token(int kind)
{
  Look2 r;
  r.First.Add(kind);
  // Creates an empty entry on purpose: Concat walks the entries of Second, so without one it would
  // not record what comes after this token.
  r.Second[kind];
  r.Ends.Add(kind);
  r.Nullable = false;
  r.Sure.Add(kind);
  r.SureNullable = false;
  return r;
}

// x then y.
Look2 Concat(const Look2& x, const Look2& y)
{
  // Token 5 then token 7 gives First {5}, Second[5] = {7} and no Ends, because the pair cannot
  // stop after 5.
  Look2 r;
  r.First = x.First;
  for (const auto& [t, s] : x.Second) {
    TvxKindBits& second = r.Second[t];
    second = s;
    if (x.Ends.Contains(t)) {
      second.AddAll(y.First);
      if (y.Nullable)
        r.Ends.Add(t);
    }
  }
  // When x can vanish, y's own beginnings count as beginnings of the whole, along with their
  // second kinds and ends.
  if (x.Nullable) {
    r.First.AddAll(y.First);
    for (const auto& [t, s] : y.Second)
      r.Second[t].AddAll(s);
    r.Ends.AddAll(y.Ends);
  }
  r.Nullable = x.Nullable && y.Nullable;
  r.Sure = x.Sure;
  if (x.SureNullable)
    r.Sure.AddAll(y.Sure);
  r.SureNullable = x.SureNullable && y.SureNullable;
  return r;
}

void Unite(Look2& r, const Look2& x)
{
  r.First.AddAll(x.First);
  for (const auto& [t, s] : x.Second)
    r.Second[t].AddAll(s);
  r.Ends.AddAll(x.Ends);
  r.Nullable = r.Nullable || x.Nullable;
  r.Sure.AddAll(x.Sure);
  r.SureNullable = r.SureNullable || x.SureNullable;
}

// An empty piece that no derivation takes (the start of a union).
Look2 None()
{
  // Neutral for Unite, whereas a default Look2 is the empty piece and neutral for Concat.
  Look2 r;
  r.Nullable = false;
  r.SureNullable = false;
  return r;
}

// A piece guarded by predicates: it may be closed, so nothing through it is sure.
Look2 Guarded(Look2 x)
{
  // First, Second and Ends stay, since the piece remains possible when its predicates hold.
  x.Sure = TvxKindBits();
  x.SureNullable = false;
  return x;
}

} // namespace

bool Look2::operator==(const Look2& o) const
{
  // Equal sizes let the loop below check one direction only.
  if (!(First == o.First && Ends == o.Ends && Nullable == o.Nullable && Sure == o.Sure &&
        SureNullable == o.SureNullable && Second.size() == o.Second.size()))
    return false;
  for (const auto& [t, s] : Second) {
    const auto it = o.Second.find(t);
    if (it == o.Second.end() || !(it->second == s))
      return false;
  }
  return true;
}

TwoTokenLook::TwoTokenLook(const Analysis& analysis) : A(analysis)
{
  const std::vector<Production>& prods = A.Productions();
  // Starting from None matters for recursion: if A = A b | c began as nullable, b would enter
  // First in the first pass and then keep itself there.
  FProductions.assign(prods.size(), None());
  // The sets only grow, to their fixpoint.
  for (bool changed = true; changed;) {
    changed = false;
    for (std::size_t i = 0; i < prods.size(); ++i) {
      // Calls Compute, not Of, because results taken before the fixpoint must not be cached.
      Look2 l = Compute(prods[i].Body);
      if (!(l == FProductions[i])) {
        FProductions[i] = std::move(l);
        changed = true;
      }
    }
  }
  FOpenProductions.assign(prods.size(), TvxKindBits());
  for (bool changed = true; changed;) {
    changed = false;
    for (std::size_t i = 0; i < prods.size(); ++i)
      changed |= FOpenProductions[i].AddAll(OpenFirst(prods[i].Body));
  }
  // The rest starts empty at the production's end; Choice adds the Follow set where a path gets
  // that far.
  for (std::size_t i = 0; i < prods.size(); ++i)
    Rests(prods[i].Body, int(i), Look2(), TvxKindBits());
}

const Node* TwoTokenLook::CallOf(const Node& call, int p) const
{
  if (FRest.count(&call))
    return &call;
  // A copied node has another address, so it is looked up by production and place; a place shared
  // by two calls holds null and gives no answer.
  const auto it = FCalls.find({p, PlaceOf(call)});
  return it != FCalls.end() ? it->second : nullptr;
}

const Look2* TwoTokenLook::RestOfCall(const Node& call, int p) const
{
  const Node* original = CallOf(call, p);
  return original ? &FRest.at(original) : nullptr;
}

TvxKindBits TwoTokenLook::OpenFirst(const Node& n) const
{
  TvxKindBits r;
  switch (n.Kind) {
  case NodeKind::Terminal:
    r.Add(n.Symbol);
    break;
  case NodeKind::Production:
    r = FOpenProductions[std::size_t(n.Symbol)];
    break;
  case NodeKind::Sequence:
    for (const Node& item : n.Items) {
      r.AddAll(OpenFirst(item));
      // Later items can come first only while the items before them can be empty.
      if (!item.Nullable)
        break;
    }
    break;
  case NodeKind::Option:
  case NodeKind::Repetition:
    r = OpenFirst(n.Items.front());
    break;
  case NodeKind::Alternatives:
    for (const Node& b : n.Items)
      r.AddAll(OpenFirst(b));
    break;
  default:
    break;
  }
  // Predicates stand first: LANOT reads the token this piece begins with.
  TvxKindBits closed;
  for (const Predicate& p : n.Predicates)
    if (p.Kind == Predicate::TKind::LANot)
      for (int k : p.Kinds)
        closed.Add(k);
  if (closed.IsEmpty())
    return r;
  TvxKindBits open;
  for (int k : r.Kinds())
    if (!closed.Contains(k))
      open.Add(k);
  return open;
}

TvxKindBits TwoTokenLook::OpenRestFirst(const Node& call, int p) const
{
  const Node* original = CallOf(call, p);
  // An unknown call falls back to the unnarrowed RestFirst, the wider set.
  return original ? FOpenRest.at(original) : call.RestFirst;
}

const Look2& TwoTokenLook::Of(const Node& n) const
{
  const auto it = FOf.find(&n);
  if (it != FOf.end())
    return it->second;
  // References into a std::map survive later insertions, so the result stays valid while other
  // nodes are cached.
  return FOf.emplace(&n, Compute(n)).first->second;
}

Look2 TwoTokenLook::Compute(const Node& n) const
{
  switch (n.Kind) {
  case NodeKind::Terminal:
    return Token(n.Symbol);
  case NodeKind::Production:
    return FProductions[std::size_t(n.Symbol)];
  case NodeKind::Sequence: {
    Look2 r;
    for (std::size_t i = n.Items.size(); i-- > 0;)
      r = Concat(Compute(n.Items[i]), r);
    return n.Predicates.empty() ? r : Guarded(r);
  }
  case NodeKind::Option: {
    // Skipping is always open; taking may be closed by the predicates.
    Look2 r = Compute(n.Items.front());
    if (!n.Predicates.empty())
      r = Guarded(r);
    // Adds the way that consumes nothing: it sets both nullable flags and adds no kinds.
    Unite(r, Look2());
    return r;
  }
  case NodeKind::Repetition: {
    Look2 body = Compute(n.Items.front());
    if (!n.Predicates.empty())
      body = Guarded(body);
    // Iterates "body then r, or nothing" until it is stable. For a body of token 5, the first pass
    // gives First {5}, the second adds 5 to Second[5], and the third changes nothing and returns.
    Look2 r;
    for (;;) {
      Look2 next = Concat(body, r);
      Unite(next, Look2());
      if (next == r)
        return r;
      r = std::move(next);
    }
  }
  case NodeKind::Alternatives: {
    Look2 r = None();
    for (const Node& b : n.Items)
      Unite(r, Compute(b));
    return r;
  }
  default:
    return Look2();
  }
}

// Also the kinds that rest can begin with where predicates let a way through
// (open).
void TwoTokenLook::Rests(const Node& n, int p, const Look2& rest, const TvxKindBits& open)
{
  switch (n.Kind) {
  case NodeKind::Sequence: {
    Look2 after = rest;
    TvxKindBits openAfter = open;
    for (std::size_t i = n.Items.size(); i-- > 0;) {
      const Node& item = n.Items[i];
      // Must run before item is folded into after, so that the item sees just what follows it.
      Rests(item, p, after, openAfter);
      after = Concat(Of(item), after);
      TvxKindBits first = OpenFirst(item);
      if (item.Nullable)
        first.AddAll(openAfter);
      openAfter = std::move(first);
    }
    break;
  }
  case NodeKind::Option:
    FRest[&n] = rest;
    Rests(n.Items.front(), p, rest, open);
    break;
  case NodeKind::Repetition: {
    FRest[&n] = rest;
    TvxKindBits again = OpenFirst(n);
    again.AddAll(open);
    // After one round come further rounds or the exit, so the body's rest is the repetition itself
    // followed by rest.
    Rests(n.Items.front(), p, Concat(Of(n), rest), again);
    break;
  }
  case NodeKind::Alternatives:
    FRest[&n] = rest;
    for (const Node& b : n.Items)
      Rests(b, p, rest, open);
    break;
  case NodeKind::Production: {
    FRest[&n] = rest;
    FOpenRest[&n] = open;
    // A second call at the same place clears the entry, so CallOf cannot pick the wrong one of the
    // two.
    const auto [it, added] = FCalls.emplace(std::pair{p, PlaceOf(n)}, &n);
    if (!added)
      it->second = nullptr;
    break;
  }
  default:
    break;
  }
}

SecondChoice TwoTokenLook::Choice(int value, const Look2& path, int la1, int production) const
{
  const TvxKindBits& follow = A.Productions()[std::size_t(production)].Follow;
  SecondChoice c;
  c.Value = value;
  c.Sure = path.Sure.Contains(la1);
  // A way that can leave the production before consuming la1 may go on
  // after it in any way.
  c.Any = !path.First.Contains(la1) || (path.Nullable && follow.Contains(la1));
  if (c.Any)
    return c;
  const auto it = path.Second.find(la1);
  if (it != path.Second.end())
    c.Second = it->second;
  // With path token 5 and Follow {9}, la1 = 5 ends the path, so its second kinds are {9}.
  if (path.Ends.Contains(la1))
    c.Second.AddAll(follow);
  return c;
}

bool SecondCanDecide(const std::vector<SecondChoice>& choices)
{
  for (std::size_t i = 0; i < choices.size(); ++i) {
    // The sure choice may itself have Any set; it is the others that a second token must be able
    // to rule out.
    bool others = choices[i].Sure;
    for (std::size_t j = 0; j < choices.size() && others; ++j)
      others = j == i || !choices[j].Any;
    if (others)
      return true;
  }
  return false;
}

std::vector<SecondChoice> TwoTokenLook::AltChoices(const ConstructRef& c, int la1,
                                                   const std::vector<int>& branches) const
{
  const Look2& rest = FRest.at(c.Construct);
  std::vector<SecondChoice> r;
  // Joining the rest lets the second kind come from beyond a branch of one token; the branch index
  // becomes the choice's Value.
  for (int b : branches)
    r.push_back(Choice(b, Concat(Of(c.Construct->Items[std::size_t(b)]), rest), la1, c.Production));
  return r;
}

std::vector<SecondChoice> TwoTokenLook::OptChoices(const ConstructRef& c, int la1) const
{
  const Node& n = *c.Construct;
  const Look2& rest = FRest.at(&n);
  Look2 body = Of(n.Items.front());
  // Of saw just the body, so the option's own predicates have to be applied here, as Compute does.
  if (!n.Predicates.empty())
    body = Guarded(body);
  return {Choice(1, Concat(body, rest), la1, c.Production), Choice(0, rest, la1, c.Production)};
}

} // namespace vx::grammarc
