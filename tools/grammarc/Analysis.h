#pragma once

#include "GrammarFile.h"
#include "TokenTable.h"

#include <string>
#include <vector>

namespace vx::grammarc {

// A construct (option, repetition or group of alternatives) with where it is.
struct ConstructRef {
  const Node* Construct = nullptr;
  int Production = -1;
};

// The analysed grammar: symbols resolved against the token table, constructs
// numbered per kind in grammar order (outer before inner), nullable, FIRST,
// the rest of every construct within its production, FOLLOW of every
// production, and the productions the selective memo runs on.
class Analysis {
public:
  // Resolves and analyses; raises GrammarError for unknown symbols, an
  // option or repetition whose body can be empty, left recursion, and
  // entries or a start naming no production.
  Analysis(GrammarFile grammar, TokenTable tokens);

  const GrammarFile& Grammar() const { return FGrammar; }
  const TokenTable& Tokens() const { return FTokens; }
  const std::vector<Production>& Productions() const { return FGrammar.Productions; }
  int Find(const std::string& name) const;
  int StartProduction() const { return FStart; }

  const std::vector<ConstructRef>& Options() const { return FOpts; }
  const std::vector<ConstructRef>& Repetitions() const { return FIters; }
  const std::vector<ConstructRef>& Alternatives() const { return FAlts; }
  int MemoSlots() const { return FMemoSlots; }
  // Words of 64 kinds needed for a set over every kind of the table.
  std::size_t SetWords() const { return std::size_t(FTokens.NoSym()) / 64 + 1; }

  // The look-ahead check of an alternative's branch under the literal scheme
  // (null: not checked).
  const TvxKindBits* BranchCheck(const Node& alt, const Node& branch, TvxKindBits& scratch) const;
  // What a way may see after skipping or leaving a construct without
  // consuming: the rest, and after a rest that can be empty the production's
  // FOLLOW (used by FOLLOW pruning).
  TvxKindBits PruneSet(const Node& construct, int production) const;

  // When every way through seq consumes exactly one token and then the
  // terminal returned, that terminal (a second look-ahead decides whether the
  // way can live); -1 otherwise.
  int SecondTerminal(const Node& seq) const;
  // Whether every derivation of n is exactly one token, taken whenever the
  // token is in FIRST(n) (no predicates inside).
  bool SingleToken(const Node& n, int depth = 0) const;

  // Informational findings: pairs of branches whose look-ahead overlaps.
  const std::vector<std::string>& Overlaps() const { return FOverlaps; }
  std::vector<int> UnusedKinds() const;

  // Appends the productions n calls before it must consume a token.
  void LeftCalls(const Node& n, std::vector<int>& out) const;

  // The source text of a node, shortened to at most max characters.
  std::string Text(const Node& n, std::size_t max = 200) const;

private:
  void Resolve(Node& n, int prod);
  void Number(Node& n, int prod);
  void CheckBodies(const Node& n, int prod) const;
  void ComputeFollow();
  void FindCalls(const Node& n, std::vector<int>& out) const;
  void LeadingProductions(const Node& n, std::vector<int>& out) const;
  void SelectMemo();
  [[noreturn]] void Fail(const Node& n, const std::string& m) const;
  void Kinds(const Node& n, std::vector<int>& used) const;

  GrammarFile FGrammar;
  TokenTable FTokens;
  int FStart = -1;
  std::vector<ConstructRef> FOpts, FIters, FAlts;
  int FMemoSlots = 0;
  std::vector<std::string> FOverlaps;
};

} // namespace vx::grammarc
