#pragma once

#include "Analysis.h"

#include <map>
#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_set>
#include <vector>

namespace vx::grammarc {

// A bounded look-ahead automaton over token kinds for one decision: from the
// decision's first token on, it tells the only way that can still live.
struct ScanTable {
  // Per kind + 1 (from -1), the kind's class.
  std::vector<int> Class;
  int Classes = 0;
  // Per state and class: a state (> 0), 0 for "undecided", or -1 - v for
  // the decision value v. State 0 is the start.
  std::vector<int> Next;
  // The deepest nesting of productions the scan entered below the decision's.
  int Depth = 0;
  // Per state and class, as Next, where the ways that end the decision's
  // production before the token die there (the parse's callers do not take
  // it); empty where that changes nothing.
  std::vector<int> Real;
  // Per state: where stepping over a bracketed group from the state's '('
  // to its matching ')' leads, as Next's values (a state, 0 for none, or
  // -1 - v); empty where no state may.
  std::vector<int> Skip;
  // Per state and kind + 1: whether that kind leaves several ways alive
  // where the scan stops (the state's "undecided" that is no dead end). The
  // report of the walk's doubts reads it; the walk does not.
  std::vector<std::vector<bool>> Open;
  // At most one more automaton over the same decision, asked where this one
  // stops undecided: the same ways with a coarser climb through callers.
  std::vector<ScanTable> Also;
};

// The terminal a branch consists of, or -1.
int SoleTerminal(const Node& branch);

// Builds the automata the walk asks before it walks a decision's ways on
// trial. Ways are simulated over the grammar, entering productions with a
// bounded stack; predicates are ignored (they only remove ways), so a way
// counts as dead only when no derivation admits the tokens seen. A way that
// reaches the end of a production goes on at every place that calls it (a
// superset of the caller the parse really has): since that does not depend on
// how the way got there, leaving a production a second time in one step adds
// nothing, and the climb through callers needs no bound of its own (an
// operand that ends with an operand again, as a prefix operator's does, would
// otherwise leave every way that ends a column unknown at the next dot). Past
// the bounds below, or at the end of the text, a way lives on unknown.
// The automaton decides a value only when every other way is dead.
//
// Ways kept that precise stay apart where the coarser climb of old (12
// returns, recursion and all, then unknown) lumps them together: a decision
// with many branches may then fill its states before the tokens that settle
// it. Where the precise automaton fills maxPreciseStates, the coarse one is
// built as well (within maxStates), and the walk asks it where the first stops
// undecided (TvxScanShape::Also).
//
// The bounds trade the automata's size and grammarc's time against the trials
// the walk is spared: past 8 tokens, 8 productions and 48 states the scans of
// the larger grammars settle many more of their doubts (the DB2 corpus decides
// in nearly a fifth fewer instructions, Advantage in an eighth fewer). More
// states double grammarc's time on DB2 already at 128; 32 tokens and 192
// states save DB2 another 8%, for generated parsers a third larger. A way's
// productions go 32 deep: a column that ends where a window's frame may
// begin with a prefix operator ('.') is told from a longer name only inside
// that operator's operand, 30 productions below the window; 12 left its way
// unknown there, and the walk took every such name as a choice. The ways
// keep up to 192 stacks each: that depth fills 96 where an expression may
// begin.
class LookScan {
public:
  explicit LookScan(const Analysis& a, int maxTokens = 16, int maxDepth = 32, int maxStates = 96,
                    int maxPreciseStates = 192);
  // The stack numbers' hashing reads the stacks through this object.
  LookScan(const LookScan&) = delete;
  LookScan& operator=(const LookScan&) = delete;

  // The automaton of construct c (alternatives: the branches; an option: 1
  // taken, 0 skipped; a repetition: 1 another round, 0 the exit), or none
  // when it never decides.
  std::optional<ScanTable> Build(const ConstructRef& c) const;

  // The kinds of '(' and ')' (-1 where the grammar has no brackets to step
  // over).
  int Open() const { return FOpen; }
  int Close() const { return FClose; }
  // The most productions a way enters between two tokens it takes, and
  // before its first: a way that took k tokens from some depth on nests at
  // most (k + 1) * Lead() deeper. 0 where brackets are never stepped over.
  int Lead() const { return FLead; }

  // A frame of the simulated stack: a sequence (or, with Single, the one
  // node Of) and the index of its next item.
  struct Frame {
    const Node* Of = nullptr;
    int Index = 0;
    bool Single = false;
    bool Call = false; // the body of a production the scan entered
    bool Own = false;  // the body of the decision's own production, at the bottom
    auto operator<=>(const Frame&) const = default;
  };
  using Stack = std::vector<Frame>;
  // The ways of one decision value after some tokens: stacks waiting for a
  // terminal, the productions whose end one reached (sorted; -1 - p for the
  // end of the decision's own production p, where the parse's own callers go
  // on), the calls past the depth bound (it lives on unknown after a kind
  // they begin with), and whether one may live on unknown whatever comes.
  // Waits holds the stacks by their number (see StackAt).
  struct Way {
    bool Unknown = false;
    std::vector<int> Ends;
    std::vector<const Node*> Deep;
    std::vector<int> Waits;
    auto operator<=>(const Way&) const = default;
    bool Dead() const { return !Unknown && Ends.empty() && Deep.empty() && Waits.empty(); }
  };

private:
  // Every stack a way waited with gets a number once: ways hold and compare
  // numbers, not stacks of frames (those of a deep expression chain share
  // their bottom dozens of frames, which made comparing them most of the
  // work).
  int StackNumber(const Stack& stack) const;
  const Stack& StackAt(int number) const { return FStacks[std::size_t(number)]; }
  void AddWait(Way& way, const Stack& stack) const;
  void Paths(const Node& n, int production, Stack& stack);
  void Expand(Stack stack, int calls, Way& out, int& depth) const;
  void Enter(Stack& stack, int& calls, int& depth) const;
  // How a step climbs through callers: bounded (Returns deep at most) or
  // leaving each production once (Left, the productions left so far).
  struct Climb {
    bool Bounded = false;
    int Returns = 0;
    std::vector<int> Left;
  };
  Way Step(const Way& w, int kind, int& depth, bool bounded) const;
  const Way& Callers(int production, int& depth) const;
  std::uint32_t Profile(const Node& n) const;
  bool Balanced(const Node& n) const;
  std::optional<ScanTable> BuildBoth(const ConstructRef& c) const;
  // Build with the bounded or the precise climb; full where the states reached the bound.
  std::optional<ScanTable> Build(const ConstructRef& c, bool bounded, bool& full) const;
  bool Close(Stack stack, int open, int calls, Way& out, int& depth, std::set<std::pair<Stack, int>>& seen) const;
  std::optional<Way> StepGroup(const Way& w, int& depth, bool bounded) const;
  std::optional<Way> Advance(const Way& w, int kind, bool group, int& depth, bool bounded,
                             bool ownDies = false) const;
  // callersOf: w is Callers(callersOf).
  std::optional<Way> Advance(const Way& w, int kind, bool group, int& depth, Climb& climb, bool ownDies,
                             int callersOf = -1) const;
  bool Take(const std::vector<int>& waits, int kind, bool group, int& depth, Way& r) const;

  mutable std::deque<Stack> FStacks;
  // Per stack, the kinds the item it waits at takes, and what taking one
  // makes of it (the same for each: the stack steps past the item), read
  // token by token and as a group (indexes into FTakenBy, or -1).
  struct StackKinds {
    std::vector<int> Kinds;
    int Taken[2] = {-1, -1};
  };
  mutable std::deque<StackKinds> FStackKinds;
  // The stacks' numbers, found by the stacks they stand for.
  struct StackHash {
    const LookScan* Scan;
    std::size_t operator()(int number) const;
  };
  struct StackEqual {
    const LookScan* Scan;
    bool operator()(int a, int b) const { return Scan->StackAt(a) == Scan->StackAt(b); }
  };
  mutable std::unordered_set<int, StackHash, StackEqual> FStackNumbers{0, StackHash{this}, StackEqual{this}};

  const Analysis& A;
  int FMaxTokens, FMaxDepth, FMaxStates, FMaxPreciseStates;
  // The automata built so far, per construct.
  mutable std::map<const Node*, std::optional<ScanTable>> FBuilt;
  // The brackets a scan steps over, every production's bracket profile (see
  // Profile), and per node whether each of its derivations is balanced in
  // them (every '(' closed by a later ')', and nothing else closed).
  int FOpen = -1, FClose = -1, FLead = 0;
  std::vector<std::uint32_t> FProfiles;
  mutable std::map<const Node*, bool> FBalanced;
  // Per construct, the frames down to it (the last frame's index at it).
  std::map<const Node*, Stack> FPaths;
  // Per production, the frames down to each call of it (the last frame's
  // index after the call), and the production of every body.
  std::map<int, std::vector<Stack>> FCalls;
  std::map<const Node*, int> FBodies;
  // Per production, the ways going on after its end, and how deep they enter.
  mutable std::map<int, std::pair<Way, int>> FCallers;
  // Per production, kind and whether a group: what the waiting stacks of its
  // callers make of the kind (Take), how deep that enters, and false where
  // Take failed.
  struct Taken {
    bool Lives = false;
    int Depth = 0;
    Way Ways;
  };
  mutable std::map<std::tuple<int, int, bool>, Taken> FTaken;
  // The same per waiting stack, token by token and as a group (see
  // StackKinds).
  mutable std::deque<Taken> FTakenBy;
  mutable std::vector<int> FMerged;
  void Merge(const Taken& t, int& depth, Way& r) const;
};

} // namespace vx::grammarc
