#pragma once

#include "Analysis.h"
#include "LookScan.h"

#include <string>
#include <vector>

namespace vx::grammarc {

// Where the deterministic walk of a grammar's generated parser cannot settle
// a decision from the tokens ahead, and why: for a dialect's author, when the
// grammar is compiled rather than in a benchmark.
//
// A decision is in doubt at a first token several of its ways admit, unless
// the second token (TwoTokenLook) or the decision's scan (LookScan) leaves
// one way for every token that can come next. What the walk then does
// depends on where the decision stands:
//   - at once: an option, a repetition's round, or alternatives of single
//     tokens the walk decides alone (inside a repetition's round, or a
//     repetition with predicates) give up whenever such a token comes;
//   - group: other alternatives standing so walk each branch to the group's
//     end and give up where two survive to different tokens;
//   - follow: a decision walked with the rest of its production, whose ways
//     may both live to that end because what they consume may also follow
//     the production (at a call site that is followed by it);
//   - trial: the same, where only the production itself can tell the ways
//     apart: the walk settles it unless both ways reach the end alike.
struct WalkDoubt {
  enum class TWhere { AtOnce, Group, Follow, Trial };
  ConstructRef Construct;
  std::string Label; // Opt3, Iter1, Alt12
  TWhere Where = TWhere::AtOnce;
  // The first tokens in doubt.
  std::vector<int> Kinds;
  std::string Why;
};

class WalkReport {
public:
  // scans: the automata the code was generated with, or null to build them.
  explicit WalkReport(const Analysis& a, const LookScan* scans = nullptr);

  const std::vector<WalkDoubt>& Doubts() const { return FDoubts; }
  // The report's section: every doubt with its reason, grouped as above.
  std::string Section() const;
  // One line for the build's log.
  std::string Summary() const;

private:
  const Analysis& A;
  std::vector<WalkDoubt> FDoubts;
};

} // namespace vx::grammarc
