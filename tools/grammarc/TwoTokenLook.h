#pragma once

#include "Analysis.h"

#include <map>
#include <utility>
#include <vector>

namespace vx::grammarc {

// What a piece of grammar can begin with, two tokens deep.
struct Look2 {
  TvxKindBits First;
  // Per first kind, the kinds that can come second within the piece.
  std::map<int, TvxKindBits> Second;
  // The first kinds after which the piece can end.
  TvxKindBits Ends;
  bool Nullable = true;
  // The kinds some derivation without predicates begins with, and whether
  // one derives nothing: every way through such a derivation passes the
  // look-ahead checks, so the decision phase surely consumes that kind.
  TvxKindBits Sure;
  bool SureNullable = true;

  bool operator==(const Look2& o) const;
};

// One way a decision can go when its first look-ahead kind is known.
struct SecondChoice {
  int Value = 0;
  // The second kinds it can live on; any when Any.
  bool Any = true;
  TvxKindBits Second;
  // Whether a way going there surely consumes the first kind.
  bool Sure = false;
};

// Whether the second token can ever leave one of choices alone: one surely
// consumes the first token and every other can be ruled out.
bool SecondCanDecide(const std::vector<SecondChoice>& choices);

// Two-token look-ahead of the options and alternatives: where one token
// admits several ways, which of them the second token still admits. A way
// the second token rules out consumes at most the first token before it
// dies; when the one way left surely consumes that token, taking only that
// way changes neither the way replayed nor the furthest token reached.
class TwoTokenLook {
public:
  explicit TwoTokenLook(const Analysis& analysis);

  // The branches of alternatives c that admit la1 (by their checks), one
  // choice each, in branch order.
  std::vector<SecondChoice> AltChoices(const ConstructRef& c, int la1,
                                       const std::vector<int>& branches) const;
  // Option c when la1 admits both taking (value 1) and skipping (value 0).
  std::vector<SecondChoice> OptChoices(const ConstructRef& c, int la1) const;
  // What may follow the call of a production within the calling production
  // (null for a node the grammar's productions do not hold). A copy of a call
  // of production p's body (a chain level's rest) is found by where it is
  // written.
  const Look2* RestOfCall(const Node& call, int p) const;
  // The kinds the rest after a call can begin with where the look-ahead
  // predicates on the first token (LANOT) let a way through: the call's
  // RestFirst less the kinds such a predicate closes every way to.
  TvxKindBits OpenRestFirst(const Node& call, int p) const;

private:
  const Look2& Of(const Node& n) const;
  Look2 Compute(const Node& n) const;
  void Rests(const Node& n, int p, const Look2& rest, const TvxKindBits& open);
  // The call of production p's body that call is, or a copy of.
  const Node* CallOf(const Node& call, int p) const;
  SecondChoice Choice(int value, const Look2& path, int la1, int production) const;
  TvxKindBits OpenFirst(const Node& n) const;

  const Analysis& A;
  std::vector<Look2> FProductions;
  mutable std::map<const Node*, Look2> FOf;
  // The rest of every option, repetition, alternatives and call within its
  // production.
  std::map<const Node*, Look2> FRest;
  // FIRST of every production and the rest of every call, less what the
  // first token's predicates close.
  std::vector<TvxKindBits> FOpenProductions;
  std::map<const Node*, TvxKindBits> FOpenRest;
  // The calls by their production and where they are written (null where two
  // share a place).
  std::map<std::pair<int, TNodePlace>, const Node*> FCalls;
};

} // namespace vx::grammarc
