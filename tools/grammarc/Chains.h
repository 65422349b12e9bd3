#pragma once

#include "Analysis.h"

#include <functional>
#include <string>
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
// production p checks its end against FOLLOW. A level's passing branch is
// the first of its alternatives that starts with the call and has no
// predicate where there is one, else the first that starts with it after
// actions.
struct Chains {
  std::vector<Chain> List;
  std::vector<int> ChainOf, LevelOf;
};

Chains FindChains(const Analysis& a, const std::function<bool(int)>& needsRest);

// How the replay passes a chain's level. A level passes where entering it
// runs no code of its own before the call of the level below, that call
// hands the level's own attributes down as they came, and its locals start
// with nothing or a constant (a literal, nullptr, true, false, a qualified
// name): skipping the level's frame then builds what calling it builds. Its
// locals are declared again where its rest runs (LocalNames, so that a rest
// not using one is no warning). Skips is the number of options and
// repetitions that make the whole rest, each left when its decision is not
// 1, or -1 where the rest holds more.
struct ReplayLevel {
  bool Passes = false;
  int Skips = -1;
  std::vector<std::string> LocalNames;
};

// A chain as the replay passes it: a run of a chain's levels that take the
// same attributes (one frame hands them all down), of which one at least
// passes, with the level below the run as its operand.
struct ReplayChain {
  Chain Run;
  std::vector<ReplayLevel> Levels;
};

std::vector<ReplayChain> FindReplayChains(const Analysis& a);

// The names of formal attributes ("T& r, int n" gives "r", "n"), and as a
// call hands them on ("r, n").
std::vector<std::string> AttributeNameList(const std::string& attributes);
std::string AttributeNames(const std::string& attributes);

// The parameters of a replayed chain whose levels take attributes: the level
// it is entered at, then those attributes.
std::string ChainReplayParameters(const std::string& attributes);

} // namespace vx::grammarc
