#pragma once

#include "core/parse/TvxBaseParser.h"
#include "core/parse/TvxKindSet.h"

#include <QStringList>

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace vx {

// The grammar IR: a plain description of a dialect grammar's productions, in
// the notation the parser frame generates code from. The grammar compiler
// emits it for every grammar, and TvxGrammarInterpreter runs it.
//
// A production's body is a Sequence. Items are:
//   Terminal      a token kind, consumed with Expect
//   Production    a call of another production (by name until Analyze)
//   Sequence      items one after another
//   Option        [ body ]  (one Sequence item; decision 1 taken, 0 skipped)
//   Repetition    { body }  (one Sequence item; 1 per round, 0 to stop)
//   Alternatives  ( b0 | b1 | ... )  (Sequence items; an empty Sequence is the
//                 empty branch; the decision is the branch number)
// Predicates stand first in an option, a repetition round or a branch and are
// evaluated before its look-ahead check:
//   Gate     a condition constant during a parse (switches, version, settings);
//            false closes the construct (it records nothing)
//   LANot    drops the ways whose next significant token has one of the kinds
//   LA2Not   drops the ways whose second significant token has one of the kinds
//   LANotIn  drops the ways whose next token texts include one of the strings
struct TvxGrammarPredicate {
  enum class TKind { Gate, LANot, LA2Not, LANotIn };
  TKind Kind = TKind::Gate;
  std::string Text; // as written in the grammar
  std::function<bool(const TvxBaseParser&)> Condition;
  std::vector<int> Kinds;
  std::function<QStringList(const TvxBaseParser&)> Strings;

  static TvxGrammarPredicate Gate(std::string text, std::function<bool(const TvxBaseParser&)> condition);
  static TvxGrammarPredicate LANot(std::vector<int> kinds);
  static TvxGrammarPredicate LA2Not(std::vector<int> kinds);
  static TvxGrammarPredicate LANotIn(std::string text,
                                     std::function<QStringList(const TvxBaseParser&)> strings);
};

enum class TvxGrammarNodeKind { Terminal, Production, Sequence, Option, Repetition, Alternatives };

class TvxGrammarNode {
 public:
  TvxGrammarNodeKind Kind = TvxGrammarNodeKind::Sequence;
  int Symbol = -1;  // a terminal's kind, or a production's index after Analyze
  std::string Name; // a production's name
  std::vector<TvxGrammarNode> Items;
  std::vector<TvxGrammarPredicate> Predicates;

  // Filled by TvxGrammar::Analyze.
  int Number = 0;           // OptN, IterN, AltN: counted per kind in grammar order, outer first
  bool Nullable = false;    // can derive the empty text
  TvxKindBits First;        // kinds that can begin it
  bool RestNullable = true; // what follows it up to the end of its production can be empty
  TvxKindBits RestFirst;    // kinds that can begin what follows it in its production

  static TvxGrammarNode T(int kind);
  static TvxGrammarNode P(std::string name);
  static TvxGrammarNode Seq(std::vector<TvxGrammarNode> items);
  static TvxGrammarNode Opt(std::vector<TvxGrammarNode> body);
  static TvxGrammarNode Iter(std::vector<TvxGrammarNode> body);
  // Each branch is a Sequence (use Seq, or Empty for the empty branch).
  static TvxGrammarNode Alt(std::vector<TvxGrammarNode> branches);
  static TvxGrammarNode Empty() { return Seq({}); }
  // Adds a predicate in front of an option, a repetition or a branch.
  TvxGrammarNode If(TvxGrammarPredicate predicate) &&;
};

struct TvxGrammarProduction {
  std::string Name;
  TvxGrammarNode Body;
};

class TvxGrammar {
 public:
  explicit TvxGrammar(std::string name) : FName(std::move(name)) {}

  const std::string& Name() const { return FName; }
  // Productions in grammar order; the order numbers the constructs.
  void Add(std::string name, std::vector<TvxGrammarNode> body);
  void SetEntry(TvxParseEntry entry, const std::string& production);

  // Resolves production names, numbers the constructs and computes the
  // look-ahead sets. Raises EInvalidOperation for an unknown production, a
  // duplicate one, or an option or repetition whose body can be empty.
  void Analyze();

  const std::vector<TvxGrammarProduction>& Productions() const { return FProductions; }
  const TvxGrammarProduction& Production(int i) const { return FProductions[std::size_t(i)]; }
  int Find(const std::string& name) const;
  // The production of an entry, or -1.
  int Entry(TvxParseEntry entry) const { return FEntries[std::size_t(entry)]; }
  bool Nullable(int production) const { return FProductions[std::size_t(production)].Body.Nullable; }
  const TvxKindBits& First(int production) const { return FProductions[std::size_t(production)].Body.First; }
  int OptCount() const { return FOptCount; }
  int IterCount() const { return FIterCount; }
  int AltCount() const { return FAltCount; }

 private:
  std::string FName;
  std::vector<TvxGrammarProduction> FProductions;
  std::array<int, TvxParseEntryCount> FEntries{-1, -1, -1, -1, -1, -1, -1, -1};
  std::vector<std::pair<TvxParseEntry, std::string>> FEntryNames;
  int FOptCount = 0;
  int FIterCount = 0;
  int FAltCount = 0;
  bool FAnalyzed = false;
};

// The IR of the generated parser P's grammar; the generated NAMEGrammar.h that
// declares it must be included where this is used.
template <class P> TvxGrammar& GrammarOf()
{
  return GrammarIR(static_cast<const P*>(nullptr));
}

} // namespace vx
