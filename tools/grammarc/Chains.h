#pragma once

#include "Analysis.h"

#include <functional>
#include <vector>

namespace vx::grammarc {

// A production that passes its first token on to one production below it:
// its body starts with a call of that production, or with alternatives of
// which one branch does. Expression grammars nest a dozen of these (one per
// precedence level), each with operators after its operand.
struct ChainLevel {
  int Production = -1;
  // The alternatives holding the passing branch, and its number; null when
  // the body itself starts with the call.
  const Node* Alt = nullptr;
  int Branch = -1;
  // The passing branch's predicates (a copy: they apply after the table
  // picked it, as the walk applies them).
  std::vector<Predicate> Predicates;
  // The call of the level below (or of the chain's operand).
  const Node* Call = nullptr;
  // What the level walks after that call: the rest of the branch, then the
  // rest of the body.
  Node Rest;
  // Look-ahead kinds after the operand at which the rest only skips or
  // leaves each of its options and repetitions (Skips of them, each
  // deciding 0) and, where the production checks its end, may follow it.
  TvxKindBits Exit;
  int Skips = 0;
};

// Levels linked top first; the last one's call is the operand.
struct Chain {
  std::vector<ChainLevel> Levels;
  int Operand = -1;
};

// The chains of a grammar, and per production the chain and level it stands
// at (-1 for none). Only recursive productions passing to recursive ones form
// levels: the operand ends a chain. needsRest(p) tells whether the walk of
// production p checks its end against FOLLOW.
struct Chains {
  std::vector<Chain> List;
  std::vector<int> ChainOf, LevelOf;
};

Chains FindChains(const Analysis& a, const std::function<bool(int)>& needsRest);

} // namespace vx::grammarc
