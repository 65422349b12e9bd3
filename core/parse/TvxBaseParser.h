#pragma once

#include "core/base/TPersistent.h"
#include "core/parse/EvxSQLError.h"
#include "core/parse/TvxBaseScanner.h"
#include "core/parse/TvxDecisionList.h"
#include "core/parse/TvxKindSet.h"
#include "core/parse/TvxWayMap.h"
#include "core/parse/TvxWayPoint.h"
#include "core/parse/VxParseLimits.h"

#include <QStringList>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

// The decision kernel's small helpers are inlined even into very large
// generated units, where the compiler's growth limits would stop it.
#define VX_PARSE_INLINE [[gnu::always_inline]] inline

namespace vx {

class TvxBaseSQLContext;
class TSQLSelectStatement;
class TSQLSubSelectStatement;
class TSQLDatabaseObject;
class TSQLExpressionItem;
class TSQLSelectItem;
class TSQLFromSource;
class TastTokenIdentifier;

// The eight parse entries every dialect parser maps onto its productions.
enum class TvxParseEntry {
  Select,
  SubDader,
  ObjectName,
  Expression,
  SelectItem,
  LogicalExpression,
  FromSource,
  Identifier
};
inline constexpr int TvxParseEntryCount = 8;

// Exact optimisations of the decision phase: they change intermediate way
// lists, never the replayed way, the outcome or the error token.
struct TvxParserOptions {
  // After a merge (end of an option, repetition or alternatives), of several
  // ways at one token index only the first is kept: their futures are equal.
  bool DedupeWays = true;
  // Ways that consumed nothing since an option, a repetition or an empty
  // branch they passed are dropped at once when their next token can follow
  // neither there nor after the production (they would die at their next
  // Expect without reaching a further token). Generated parsers pass the sets.
  // Likewise a way does not take an option or a round whose body is one token
  // and then a terminal when its second token is not that terminal: it would
  // die there, having reached only the first token, which the furthest token
  // reached is raised to instead.
  bool FollowPruning = true;
  // A production flagged by the grammar compiler, entered by a single way at
  // a token index, is decided once per decision phase; later entries at that
  // index take over the recorded outcome.
  bool Memo = true;
  // Options and repetitions entered by a single way decide from its
  // look-ahead without copying the list; alternatives whose entering ways'
  // look-aheads admit one branch take it in place (same ways, same order,
  // same work).
  bool SingleWay = true;
  // Where the look-ahead does not settle a decision, the deterministic walk
  // takes each way in turn to the end of the text (walking the statement
  // again from its start for each), and answers where exactly one of them
  // parses; where several do, the general scheme runs over those ways alone
  // to order them. Off, it leaves every such statement to the general scheme.
  bool WalkChoices = true;

  // The literal scheme, for tests that inspect intermediate lists.
  static TvxParserOptions Strict() { return TvxParserOptions{false, false, false, false}; }
};

// The terminal a construct's body must see second when the body is one token
// and then that terminal; -1 for any other body.
struct TvxSecondKind {
  int Kind = -1;
};

// A callable passed to the kernel without a template, so that the generated
// constructs share the kernel's code instead of instantiating it once per
// construct. It refers to a callable that outlives the call; an empty one
// does nothing when it returns nothing.
template <class Sig> class TvxFnRef;
template <class R, class... A> class TvxFnRef<R(A...)> {
public:
  TvxFnRef() = default;
  template <class F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, TvxFnRef>) TvxFnRef(F&& f)
      : FObject(const_cast<void*>(static_cast<const void*>(&f))),
        FCall([](void* o, A... a) -> R { return (*static_cast<std::remove_reference_t<F>*>(o))(a...); })
  {
  }
  explicit operator bool() const { return FCall != nullptr; }
  R operator()(A... a) const
  {
    if constexpr (std::is_void_v<R>) {
      if (FCall)
        FCall(FObject, a...);
    } else {
      return FCall(FObject, a...);
    }
  }

private:
  void* FObject = nullptr;
  R (*FCall)(void*, A...) = nullptr;
};

// The decisions of a construct's body.
using TvxWayBody = TvxFnRef<void(TvxWayPointsList&)>;
// The rest of a production in the deterministic walk: whether the way lives
// to its end.
using TvxFastRest = TvxFnRef<bool()>;
// The decisions of a branch of alternatives, by the branch's number.
using TvxBranchBody = TvxFnRef<void(int, TvxWayPointsList&)>;
// A branch's predicates: whether its gates are open, and, given the ways
// that try the branch, its look-ahead predicates applied to them.
using TvxBranchTest = TvxFnRef<bool(int, TvxWayPointsList*)>;

// Where one look-ahead token admits several ways of a decision, the ways and
// what each can see second: a way whose second token is not in its Second
// set (null: any) consumes at most the first token before it dies. When the
// second token leaves one way that surely consumes the first token (Sure),
// the decision takes that way alone: the way replayed and the furthest token
// reached stay those of trying them all.
struct TvxSecondChoice {
  std::int16_t Value = 0;
  bool Sure = false;
  const TvxKindSet* Second = nullptr;
};
struct TvxSecondGroup {
  int Count = 0;
  const TvxSecondChoice* Choices = nullptr;
};

// What may follow a call within the calling production after its first kind:
// the kinds that may come next there, and whether it may end right after Kind
// (then what follows the caller may come next).
struct TvxSiteSecond {
  int Kind = 0;
  const TvxKindSet* Next = nullptr;
  bool Ends = false;
};

struct TvxFastSite;

// The sites a chain's walk records for a run of its levels, one below the
// other, read as one: the kinds that follow any of them, up to and with the
// first whose rest cannot be empty (Nullable false: there is one), and how
// many sites the run spans, the one that carries it and those below it.
// Base is the site the run's carrier copies.
struct TvxSiteRun {
  const TvxKindSet* First = nullptr;
  bool Nullable = true;
  int Levels = 0;
  const TvxFastSite* Base = nullptr;
};

// Where the deterministic walk called a production: what may follow the call
// within the calling production, and whether that may be nothing (then what
// follows the caller may follow too); per first kind, what may come second
// (sorted by kind; a kind it lists not may be followed by anything). A
// chain's walk records copies of its levels' sites that also carry the run
// of the levels above down to the one the chain was entered at (Run, else
// null).
struct TvxFastSite {
  const TvxKindSet* First = nullptr;
  bool Nullable = true;
  const TvxSiteSecond* Second = nullptr;
  int Seconds = 0;
  // Where what follows the call starts with a repetition: its number (the
  // Number of its TvxLoopShape), else -1, and what may follow the repetition
  // within the calling production (LoopRestNullable: that may be nothing).
  int Loop = -1;
  const TvxKindSet* LoopRest = nullptr;
  bool LoopRestNullable = true;
  const TvxSiteRun* Run = nullptr;
};

// A chain's levels by look-ahead kind, for entering or leaving a run of them
// at once (grammarc writes one for each chain of many levels; levels past the
// first kChainRunLevels are entered and left one at a time). Per kind + 1,
// the low 32 bits of Levels hold bit i where level i passes the kind on for
// sure (only its passing branch takes it and its look-ahead predicates
// hold), the high 32 bits bit i where a lone way leaves level i at once at
// the kind. Passing level i records decision Values[i] (none where it is
// -1); leaving levels i to j records SkipSums[j + 1] - SkipSums[i] decisions
// 0.
inline constexpr int kChainRunLevels = 31;
struct TvxChainRuns {
  const std::uint64_t* Levels = nullptr;
  const int* Values = nullptr;
  const int* SkipSums = nullptr;
};

// A bounded look-ahead automaton over the next tokens of a decision whose
// look-ahead admits several ways: from the decision's first token, each
// token's class leads to another state, to "undecided" (0) or to the only
// value whose way can still live (-1 - value). Depth is the nesting of
// productions it looked into below the decision's.
struct TvxScanShape {
  const std::int16_t* Class = nullptr; // per kind + 1
  const std::int16_t* Next = nullptr;  // per state, per class
  int Classes = 0;
  int Depth = 0;
  // Per state, or null: where stepping from the state's Open token over the
  // bracketed group it starts, to the matching close, leads (as Next's
  // values; 0 where it may not). Every way then reads the group's tokens
  // whatever they are, entering at most Lead productions per token.
  const std::int16_t* Skip = nullptr;
  int Open = -1, Close = -1;
  int Lead = 0;
  // Per state, per class, or null: as Next where the ways that end the
  // decision's production before the token die, as they do when none of the
  // parse's own callers takes it.
  const std::int16_t* Real = nullptr;
  // Another scan of the decision, or null, asked where this one stops
  // undecided: the ways with a coarser climb through their callers, whose
  // fewer states may read further ahead.
  const TvxScanShape* Also = nullptr;
};

// An option or a repetition as data, for RunOpt and RunIter.
struct TvxLoopShape {
  // The look-ahead of the body, and its second terminal (-1 for none, see
  // TvxSecondKind).
  TvxKindSet First;
  int Second = -1;
  // The check of the skip (or the exit after no round) when the rest of the
  // production cannot be empty; otherwise null, and Prune checks it under
  // FOLLOW pruning.
  const TvxKindSet* Skip = nullptr;
  const TvxKindSet* Prune = nullptr;
  // A repetition's check of the exits after a round, under FOLLOW pruning.
  const TvxKindSet* RoundPrune = nullptr;
  // Where the rest of the production can be empty and the walk records who
  // called it: the rest's look-ahead. A skip or an exit that neither the rest
  // nor the callers take the look-ahead after is dead (FastLeaves).
  const TvxKindSet* Rest = nullptr;
  // The body's kind when it is a single terminal (no body callable is then
  // needed), else -1.
  int Token = -1;
  // An option's look-ahead kinds that admit both taking and skipping, per
  // kind + 1: the group of Groups deciding by the second token, else -1.
  const std::int16_t* Pairs = nullptr;
  const TvxSecondGroup* Groups = nullptr;
  // Settles taking (1) and skipping (0) where both admit the look-ahead.
  const TvxScanShape* Scan = nullptr;
  // Where the construct stands in the parser's way map, or -1.
  int Map = -1;
  // A repetition's number in its grammar (-1 for an option), as a call
  // site's Loop names it.
  int Number = -1;
};

// A branch of alternatives: its check (always applied), or, for an empty
// branch before a rest that can be empty, the set FOLLOW pruning checks it by.
struct TvxBranchShape {
  const TvxKindSet* Check = nullptr;
  const TvxKindSet* Prune = nullptr;
  // Whether the branch has gates (IF) or look-ahead predicates, which the
  // alternatives' TvxBranchTest evaluates.
  bool Gated = false;
  bool Predicated = false;
};

// Alternatives, for RunAlt.
struct TvxAltShape {
  int Count = 0;
  const TvxBranchShape* Branches = nullptr;
  // Per look-ahead kind + 1: the only branch admitting it (its gates and
  // look-ahead predicates still apply), -1 for none, -2 for several, and
  // -3 - g for several that group g of Groups decides by the second token.
  const std::int16_t* Table = nullptr;
  // A branch is checked only under FOLLOW pruning (the table then serves
  // only with it).
  bool AnyUnchecked = false;
  // Per branch, its kind when every branch is a single terminal, else null.
  const std::int16_t* Tokens = nullptr;
  const TvxSecondGroup* Groups = nullptr;
  // Settles the branch where the tables leave several.
  const TvxScanShape* Scan = nullptr;
  // Where the construct stands in the parser's way map, or -1.
  int Map = -1;
};

// Why the last decision phase gave up early.
enum class TvxParseLimit { None, Depth, Work };

// Why the deterministic walk left the last decision phase to the general
// scheme (recorded only when it gives up, for tools that study the walk).
enum class TvxFastGiveUp {
  None,
  Died,      // the walk's way died: the statement fails
  Option,    // an option's taking and skipping both admit the next tokens
  Round,     // a repetition's round and exit both admit the next tokens
  Branches,  // several branches admit the next tokens, none walked
  BothLive,  // an option walked both ways: both reach the end
  RoundLive, // a round and the exit, walked, both reach the end
  Apart,     // walked branches survive at different tokens
  Beside,    // a doubt inside one way of a trial while another branch lives,
             // or inside two of its ways
  Meet,      // ways on trial reach the production's end at one token: whatever
             // follows takes both alike, so where the text parses, it parses
             // both ways, and only the general scheme's order tells them
             // apart, which the parser's way map could not tell
  Ambiguous, // more ways than the walk keeps parse the whole text
  Budget,    // the budget of dropped decisions ran out
  Depth      // the nesting, the stack or the work limit
};

// Base of every dialect's parser. Parsing has two phases over the tokens of an
// initialised scanner:
//
// Decision phase: the grammar is walked over every parse path still possible
// (a "way"), all ways advancing together. Each option, repetition round and
// alternative records a decision as a way point; a way dies when the next
// significant token does not fit. The order of the ways in a list is their
// priority: an option puts the ways that took it before those that skipped it,
// a repetition orders its exits by rounds (fewest first), alternatives keep the
// grammar's order. Nothing is built.
//
// Replay: the first way that reached the end of text is unrolled into a flat
// list of decisions, and the productions run once, reading each decision from
// that list, consuming tokens with Get and building the tree.
//
// A generated (or hand-written) parser has, per production P, a decision method
// PWayCalc(list) that starts with `if (list.IsEmpty()) return;` and a
// TvxDecisionScope, and a replay method P() that starts with a TvxReplayScope;
// options, repetitions and alternatives use Opt, Iter and TvxAltScope
// (TvxParserKernel.h).
//
// The class is declared here in sections, one per phase. Where each section's
// members are defined:
//   interface and driver       TvxBaseParser.cpp
//   general scheme             TvxParserWays.cpp
//   replay                     TvxParserReplay.cpp
//   deterministic walk, chains TvxParserWalk.cpp
// and every inline member and template, which generated parsers call in their
// hot loops, in TvxParserKernel.h (included at the end of this header).
// Where a replayed chain reads the decisions, and its nesting, between its
// calls (see TvxBaseParser::ReplayChainAt).
struct TvxReplayChainAt {
  const int* At;
  const int* End;
  int Depth;
  // The next decision taken when it is branch. Both inline in every level of
  // every chain: left to the compiler, a large chain may call them.
  VX_PARSE_INLINE bool Passes(int branch)
  {
    if (At == End || *At != branch)
      return false;
    ++At;
    return true;
  }
  // A rest of skips options, repetitions and choices of a first branch
  // left, their decisions taken, when each of them is 0.
  VX_PARSE_INLINE bool Skips(int skips)
  {
    if (End - At < skips)
      return false;
    for (int i = 0; i < skips; ++i)
      if (At[i] != 0)
        return false;
    At += skips;
    return true;
  }
};

class TvxBaseParser : public TObject {
  // ======== Interface: the parser's state, the entries and the driver ========
public:
  TvxBaseParser(TvxBaseScanner* scanner, TvxBaseSQLContext* context);
  ~TvxBaseParser() override;

  TvxBaseScanner* Scanner() const { return FScanner; }
  TvxBaseSQLContext* SQLContext() const { return FSQLContext; }
  int MaxTokenIndex() const { return FMaxTokenIndex; }
  bool LeftOperandRequired() const { return FLeftOperandRequired; }
  void SetLeftOperandRequired(bool v) { FLeftOperandRequired = v; }
  bool LeftOperandLogical() const { return FLeftOperandLogical; }
  void SetLeftOperandLogical(bool v) { FLeftOperandLogical = v; }
  int Version() const { return FVersion; }
  void SetVersion(int v) { FVersion = v; }
  int ReplayIndex() const { return FReplayIndex; }
  const TvxToken* CurrentToken() const { return FCurrentToken; }
  int WayNodeIndex() const { return FWayNodeIndex; }
  // The chosen way as a chain of plain points, root first (made on demand:
  // the replay reads the decisions directly).
  const TvxWayPointsList& ChosenWay() const;
  const TvxParserOptions& Options() const { return FOptions; }
  void SetOptions(const TvxParserOptions& v) { FOptions = v; }
  TvxParseLimit LimitHit() const { return FLimitHit; }
  // Way points the last decision phase allocated.
  long long Work() const { return FWork; }
  // The most ways one list held after a merge in the last decision phase.
  int PeakWays() const { return FPeakWays; }

  // ---- Entry pairs (abstract here; each dialect maps them onto productions) ----
  virtual void ParseSelectWayCalc(TvxWayPointsList& list);
  virtual TSQLSelectStatement* ParseSelect();
  virtual void ParseSubDaderWayCalc(TvxWayPointsList& list);
  virtual TSQLSubSelectStatement* ParseSubDader();
  virtual void ParseObjectNameWayCalc(TvxWayPointsList& list);
  virtual TSQLDatabaseObject* ParseObjectName();
  virtual void ParseExpressionWayCalc(TvxWayPointsList& list);
  virtual TSQLExpressionItem* ParseExpression();
  virtual void ParseSelectItemWayCalc(TvxWayPointsList& list);
  virtual TSQLSelectItem* ParseSelectItem();
  virtual void ParseLogicalExpressionWayCalc(TvxWayPointsList& list);
  virtual TSQLExpressionItem* ParseLogicalExpression();
  virtual void ParseFromSourceWayCalc(TvxWayPointsList& list);
  virtual TSQLFromSource* ParseFromSource();
  virtual void ParseIdentifierWayCalc(TvxWayPointsList& list);
  virtual TastTokenIdentifier* ParseIdentifier();
  // The decision method of an entry.
  void EntryWayCalc(TvxParseEntry entry, TvxWayPointsList& list);
  // The deterministic recogniser of an entry (generated parsers override it):
  // it walks the grammar with one token index, appending each decision to the
  // chosen way, and answers false wherever the next token or two do not
  // settle a decision exactly as the general scheme would (the general
  // scheme then decides from scratch). A parser without one answers false.
  virtual bool EntryFast(TvxParseEntry entry);
  // Whether the last decision phase was answered by the deterministic walk.
  bool FastDecided() const { return FFastDecided; }
  // Whether the walk found several ways that parse the whole text, and the
  // general scheme, run over those ways alone, chose among them.
  bool FastGuided() const { return FFastGuided; }
  // Whether the walk found several ways that parse the whole text, or ways
  // on trial that met, and kept the one the general scheme keeps by its order
  // of ways itself (FastDecided then holds too).
  bool FastOrdered() const { return FFastOrdered; }
  // Why it was not, and the construct's shape where it gave up (null when
  // none applies); a generated parser names a shape by FastConstructName
  // ("production OptN"), null for a shape it does not know.
  TvxFastGiveUp FastGiveUpWhy() const { return FFastWhy; }
  const void* FastGiveUpWhere() const { return FFastWhere; }
  virtual const char* FastConstructName(const void* shape) const;
  // The grammar's constructs as a way's decisions meet them, for ordering
  // ways as the general scheme does (TvxWayOrder); null where the parser has
  // none (the walk then leaves the order to the general scheme).
  virtual const TvxWayMap* WayMap() const;
  // How many times the last decision phase walked the text: 1 where the
  // look-ahead settled every decision, more where undecided choices made
  // the walk take each way in turn.
  int FastRuns() const { return FFastRuns; }

  // ---- Driver ----
  // Runs a decision phase: a start point, wayCalc, Expect(end of text). When a
  // way survives, it is unrolled and its start decision taken, so the replay
  // method can run next; otherwise the error token is BadToken(). Lists and
  // points go back to their pools in every case.
  // An entry is first tried by its deterministic walk (with the default
  // optimisations only); a given wayCalc always runs the general scheme.
  bool Decide(TvxParseEntry entry);
  bool Decide(const std::function<void(TvxWayPointsList&)>& wayCalc);
  // The token a failed decision phase reports: the first significant token
  // after the furthest token any way consumed, or where a limit was hit.
  const TvxToken& BadToken() const { return FScanner->GetToken(GetBadToken()); }
  int GetBadToken() const { return FScanner->NextSignificant(FMaxTokenIndex + 1); }
  // The error of a failed decision phase, for the entry's message.
  EvxSQLError ParseError(const QString& message, TvxParseErrorKind kind = ekNotSelectStatement) const;

private:
  bool DecidePhase(const TvxParseEntry* entry, const std::function<void(TvxWayPointsList&)>& wayCalc);
  // Whether the stack has grown down to the phase's limit (never without one):
  // the guard of every production each scheme enters.
  VX_PARSE_INLINE bool StackShort() const;

  // ======== General scheme: the decision phase over lists of ways ========
public:
  // ---- Decision phase: each operation changes the list of ways in place ----
  // Drops every way (their points go to the phase's stash without a
  // thread-local look-up).
  VX_PARSE_INLINE void ClearWays(TvxWayPointsList& list);
  // Keeps the ways whose next token (passing over what the scanner's skip flags
  // allow) has kind; they consume it.
  VX_PARSE_INLINE void Expect(TvxWayPointsList& list, int kind);
  // Keep the ways whose next significant token has a kind of the set; return
  // whether any way is left (false at once for an empty list).
  VX_PARSE_INLINE bool CheckLAToken(TvxWayPointsList& list, TvxKindSet kinds);
  bool CheckLAToken(TvxWayPointsList& list, std::span<const int> kinds);
  bool CheckLAToken(TvxWayPointsList& list, int kind);
  // Whether the way at p can take a body of one token and then the terminal
  // second: not when its second significant token is another (with FOLLOW
  // pruning and the scanner skipping what the look-ahead skips). Such a way
  // would have consumed its next token before dying, so the furthest token
  // reached is raised to that token.
  VX_PARSE_INLINE bool SecondFits(const TvxWayPoint* p, TvxSecondKind second);
  // Keeps the ways for which SecondFits holds; whether any is left.
  VX_PARSE_INLINE bool CheckLASecond(TvxWayPointsList& list, TvxSecondKind second);
  // Drop the ways whose next significant token has a kind of the set.
  bool CheckLANotToken(TvxWayPointsList& list, TvxKindSet kinds);
  bool CheckLANotToken(TvxWayPointsList& list, std::span<const int> kinds);
  bool CheckLANotToken(TvxWayPointsList& list, int kind);
  // Drop the ways whose second significant token has a kind of the set (a way
  // whose next token is the end of text stays).
  bool CheckLA2NotToken(TvxWayPointsList& list, TvxKindSet kinds);
  bool CheckLA2NotToken(TvxWayPointsList& list, std::span<const int> kinds);
  // Drop the ways whose next tokens up to the next significant one include a
  // text of strings (compared ignoring case).
  bool CheckLANotIn(TvxWayPointsList& list, const QStringList& strings);
  // Gives every way a new head recording value.
  // A new point after p (retained) recording value, with one reference for
  // its holder.
  VX_PARSE_INLINE TvxWayPoint* NewWayPoint(TvxWayPoint* p, int value);
  // A single way whose head nothing else holds records its decisions in the
  // phase's flat decision list, as a segment that belongs to the head: no
  // point is made, freed or unrolled for them. The segment ends when the way
  // splits (a point after the head is made) or is shared; only the newest
  // segment is ever open, so segments never interleave.
  VX_PARSE_INLINE void AddWayNode(TvxWayPointsList& list, int value);
  // Ends the open segment when it is p's (a point is made after p).
  VX_PARSE_INLINE void CloseFlat(const TvxWayPoint* p);
  // Appends to target, for every way of source, a new point after its head.
  void ListAddWithWayNode(TvxWayPointsList& target, const TvxWayPointsList& source, int value);
  // As above, only for the ways of source whose next significant token has a
  // kind of filter.
  void ListAddWithWayNode(TvxWayPointsList& target, const TvxWayPointsList& source, int value,
                          TvxKindSet filter);
  // Drops every way that sits at the token index of an earlier way.
  void DedupeWays(TvxWayPointsList& list);

  // ---- Kernel of the generation scheme ----
  // Option [body]: the skipping ways (filtered by skipCheck when the rest of
  // the production cannot be empty) get 0; the ways whose next token is in
  // first get 1 and run body; taking ways come first.
  template <class Body>
  inline void Opt(TvxWayPointsList& list, TvxKindSet first, const TvxKindSet* skipCheck, Body&& body);
  // As Opt, with the option's predicates applied to the taking ways first.
  template <class Pre, class Body>
  inline void OptIf(TvxWayPointsList& list, TvxKindSet first, const TvxKindSet* skipCheck, Pre&& pre,
                    Body&& body);
  // As OptIf, for a body of one token and then the terminal second.
  template <class Pre, class Body>
  inline void OptIf(TvxWayPointsList& list, TvxKindSet first, TvxSecondKind second,
                    const TvxKindSet* skipCheck, Pre&& pre, Body&& body);
  // OptIf for a single way: the skipping way is held as a point, not a list.
  template <class Pre, class Body>
  inline void OptSingle(TvxWayPointsList& list, TvxKindSet first, TvxSecondKind second,
                        const TvxKindSet* skipCheck, Pre&& pre, Body&& body);
  // Repetition {body}: exits after 0, 1, 2, ... rounds, in that order; every
  // round records 1 and every exit 0. Only the 0-round exit is filtered
  // (exitCheck, when the rest cannot be empty).
  template <class Body>
  inline void Iter(TvxWayPointsList& list, TvxKindSet first, const TvxKindSet* exitCheck, Body&& body);
  template <class Pre, class Body>
  inline void IterIf(TvxWayPointsList& list, TvxKindSet first, const TvxKindSet* exitCheck, Pre&& pre,
                     Body&& body);
  // As IterIf; the exits after a round are filtered by roundExitCheck when it
  // is given (FOLLOW pruning: the literal scheme never filters them).
  template <class Pre, class Body>
  inline void IterIf(TvxWayPointsList& list, TvxKindSet first, const TvxKindSet* exitCheck,
                     const TvxKindSet* roundExitCheck, Pre&& pre, Body&& body);
  // As IterIf, for a body of one token and then the terminal second.
  template <class Pre, class Body>
  inline void IterIf(TvxWayPointsList& list, TvxKindSet first, TvxSecondKind second,
                     const TvxKindSet* exitCheck, const TvxKindSet* roundExitCheck, Pre&& pre, Body&& body);
  // IterIf entered by a single way: the exits are gathered without a pooled
  // list while there is only one; the rounds, the work and the order are the
  // general scheme's.
  template <class Pre, class Body>
  inline void IterSingle(TvxWayPointsList& list, TvxKindSet first, TvxSecondKind second,
                         const TvxKindSet* exitCheck, const TvxKindSet* roundExitCheck, Pre&& pre,
                         Body&& body);
  // An option, a repetition and alternatives from their data: the scheme of
  // OptIf, IterIf and TvxAltScope, compiled once. pre holds the construct's
  // predicates (none when empty); test those of the branches (needed only
  // when a branch has any).
  // The common cases stay inline: a single way whose look-ahead skips the
  // body or picks one branch from the table.
  VX_PARSE_INLINE void RunOpt(TvxWayPointsList& list, const TvxLoopShape& shape, TvxWayBody pre,
                              TvxWayBody body);
  VX_PARSE_INLINE void RunIter(TvxWayPointsList& list, const TvxLoopShape& shape, TvxWayBody pre,
                               TvxWayBody body);
  VX_PARSE_INLINE void RunAlt(TvxWayPointsList& list, const TvxAltShape& shape, TvxBranchBody body,
                              TvxBranchTest test = {});
  // Alternatives whose branches are single terminals (shape.Tokens).
  VX_PARSE_INLINE void RunAlt(TvxWayPointsList& list, const TvxAltShape& shape);
  // Called after a merge of ways that continue at the same grammar position.
  VX_PARSE_INLINE void MergeWays(TvxWayPointsList& list);

  // Runs body, the decision method of production slot, with the selective
  // memo: the ways a production makes from a single way depend only on the
  // token index it starts at (and on settings constant during a parse), so
  // the outcome (each way's end index and decisions) is recorded once and
  // grafted onto later entries at that index, together with the furthest
  // token reached inside. A graft is one splice point that stands for the
  // recorded decisions (UnrollWay spells them out), so it costs the same
  // however much the production decided. Lists of several ways run body
  // directly.
  template <class Body> VX_PARSE_INLINE void Memo(TvxWayPointsList& list, int slot, Body&& body);

  struct NoFilter {
    void operator()(TvxWayPointsList&) const {}
  };

  // Production depth guards (see TvxDecisionScope, TvxReplayScope).
  VX_PARSE_INLINE void EnterDecision(const TvxWayPointsList& list);
  VX_PARSE_INLINE void EnterReplay();
  // As EnterReplay, and opens the production in the trace: one test for both on
  // the common path, where there is no trace (FReplayDepthCap is 0 with one).
  VX_PARSE_INLINE void EnterReplay(const char* production);
  void Leave() { --FDepth; }

  // The kind of the next significant token after tokenIndex (a table during a
  // decision phase).
  VX_PARSE_INLINE int LAKind(int tokenIndex) const;

  // The only way of group the second token after p's next token leaves, when
  // it surely consumes that next token; -1 otherwise (several ways, or none:
  // the general scheme then decides).
  VX_PARSE_INLINE int SecondDecides(const TvxWayPoint* p, const TvxSecondGroup& group) const;
  VX_PARSE_INLINE int SecondDecidesAt(int tokenIndex, const TvxSecondGroup& group) const;

protected:
  VX_PARSE_INLINE void CountWork(const TvxWayPointsList& list, long long n);

private:
  // A single way whose look-ahead is not in the body's FIRST set only skips
  // an option or leaves a repetition after no round (when the skip's check
  // lets it): one point, as OptSingle and IterSingle would make. Whether it
  // did.
  VX_PARSE_INLINE bool SkipsBody(TvxWayPointsList& list, const TvxLoopShape& shape);
  void RunOptWays(TvxWayPointsList& list, const TvxLoopShape& shape, TvxWayBody pre, TvxWayBody body);
  void RunIterWays(TvxWayPointsList& list, const TvxLoopShape& shape, TvxWayBody pre, TvxWayBody body);
  void RunAltWays(TvxWayPointsList& list, const TvxAltShape& shape, TvxBranchBody body, TvxBranchTest test);
  // The gates and look-ahead predicates of the only branch the ways can
  // take, applied to them in place (the general scheme would apply them to a
  // copy of the same ways); whether a way is left.
  bool TestBranch(TvxWayPointsList& list, const TvxBranchShape& branch, int b, TvxBranchTest test);
  struct TvxParseAbort {};
  struct TvxMemoEntry {
    int MaxTokenIndex;
    int FirstOutcome, OutcomeCount;
  };
  // An outcome's decisions are the points from Head (retained until the end
  // of the phase) back to Start, the entering way's head, which it descends
  // from; none when Head is Start.
  struct TvxMemoOutcome {
    int EndIndex;
    TvxWayPoint* Head;
    const TvxWayPoint* Start;
  };
  // A splice point's value: the outcome it stands for, as a negative number
  // (decisions are never negative).
  static int SpliceValue(int outcome) { return -1 - outcome; }
  inline void OpenFlat(TvxWayPoint* p);
  inline void CloseOpenFlat();
  // Whether a way at tokenIndex passes LA2NOT(kinds) and LANOTIN(strings).
  bool LA2Keeps(int tokenIndex, TvxKindSet kinds) const;
  bool LANotInKeeps(int tokenIndex, const QStringList& strings) const;
  bool LANotInScan(int tokenIndex, const QStringList& strings) const;
  bool CheckLATokenList(TvxWayPointsList& list, TvxKindSet kinds);
  bool CheckLASecondList(TvxWayPointsList& list, TvxSecondKind second);
  [[noreturn]] void DecisionTooDeep(const TvxWayPointsList& list);
  [[noreturn]] void WorkExhausted(const TvxWayPointsList& list);
  bool GraftMemo(TvxWayPointsList& list, int slot, int start);
  void RecordMemo(const TvxWayPointsList& list, int slot, int start, const TvxWayPoint* head);
  void ReleaseMemo();
  int NextTokenFor(int from) const;
  void AddWayNodeList(TvxWayPointsList& list, int value);
  void ExpectList(TvxWayPointsList& list, int kind);
  // In a guided phase, the Flat field of the point after p that takes value
  // (which found way it follows, see FGuide), or 0 where no found way takes
  // that value there.
  int GuideFlat(const TvxWayPoint* p, int value) const;
  // The general scheme from a start point: the chosen way when one survives.
  bool DecideWays(const std::function<void(TvxWayPointsList&)>& wayCalc);

  // ======== Replay ========
public:
  // The decisions of the way ending at point become the chosen way.
  void UnrollWay(TvxWayPoint* point);
  // The next decision of the chosen way; reading past its end raises EListError.
  TvxWayPoint* GetWayNode();
  inline int GetDecision();
  // A chain of the replay (the generated <top>Chain) passes its levels in one
  // frame, reading the decisions and counting the nesting in a
  // TvxReplayChainAt of its own: whether the nesting cap (0 with a trace)
  // and the stack leave room to enter the levels left; the reading position
  // and the nesting, and writing them back before a call (Load after it).
  VX_PARSE_INLINE bool ReplayChainRoom(int levels) const;
  VX_PARSE_INLINE TvxReplayChainAt ReplayChainAt() const;
  VX_PARSE_INLINE void ReplayChainStore(const TvxReplayChainAt& at);
  VX_PARSE_INLINE void ReplayChainLoad(TvxReplayChainAt& at) const;
  // Raises the list-index error of a decision no branch has (a fault of the
  // generated replay), out of line so that switches stay small.
  [[noreturn]] static void WrongDecision(int decision);
  // Consumes the next significant token.
  const TvxToken* Get();
  // Get for a terminal of the replay, written to the trace when one is set.
  void Consume();
  // When set, the replay writes the tree it walks: "(production token ...)".
  void SetReplayTrace(QString* trace)
  {
    FReplayTrace = trace;
    // A trace takes every production entry off the inline path (EnterReplay).
    FReplayDepthCap = trace ? 0 : MaxParseDepth;
  }
  // Ends a production of the replay in the trace (entering is TvxReplayScope's).
  void TraceClose()
  {
    if (FReplayTrace)
      TraceCloseText();
  }
  // The values of the chain from the start point to point, as decimal digits
  // (a chain of plain points, as ChosenWay holds).
  static std::string UnrollWayStr(const TvxWayPoint* point);
  // The decisions of a way of the running decision phase, as decimal digits,
  // with its flat segments and memo grafts spelt out.
  std::string WayStr(const TvxWayPoint* point) const;

private:
  // The decisions from point back to stop, newest first, flat segments and
  // splices spelt out.
  void SpliceValues(const TvxWayPoint* point, const TvxWayPoint* stop, TvxDecisionList& values) const;
  void ClearChosenWay();
  // Replay guards and trace, out of line: the generated productions inline
  // only the common path.
  [[noreturn]] void ReplayTooDeep();
  void EnterTracedReplay(const char* production);
  void TraceCloseText();

  // ======== Deterministic walk (see EntryFast) ========
public:
  // The walk's token index is FFastAt (the last token consumed). A walk
  // returns false when its way dies (a token that fits nothing, a failed
  // predicate: the general scheme's way would die there too) or, with
  // FastUnsure set, when it cannot decide exactly.
  VX_PARSE_INLINE int FastLA() const;
  VX_PARSE_INLINE int FastLA2() const;
  VX_PARSE_INLINE bool FastExpect(int kind);
  // A production's depth guard, as TvxDecisionScope's (Leave closes it).
  VX_PARSE_INLINE bool EnterFast();
  // Records where the production about to be walked is called from.
  VX_PARSE_INLINE void FastCallFrom(const TvxFastSite* site);
  // A production's walk (walk, call id) from the walk's index: on trial
  // within a trial, or once trials have dropped many decisions, a walk of
  // the same call from the same index and callers takes over what the first
  // one found (its end, its decisions, or that it died or gave up) instead
  // of walking again.
  template <class Walk> VX_PARSE_INLINE bool FastMemo(int id, Walk&& walk);
  // Gives up the walk: the general scheme decides.
  inline bool FastGiveUp(TvxFastGiveUp why, const void* where = nullptr);
  // An option: 1 taken, 0 skipped (the decision is recorded), -1 when the way
  // dies or the walk gives up. pre is whether its predicates keep the way, -1
  // when it has none.
  // The look-ahead alone decides most options: that needs no call.
  VX_PARSE_INLINE int FastOpt(const TvxLoopShape& shape, int pre);
  int FastOptOutOfLine(const TvxLoopShape& shape, int pre);
  // A repetition's next decision: 1 another round, 0 the exit; first for the
  // decision before any round.
  VX_PARSE_INLINE int FastRound(const TvxLoopShape& shape, int pre, bool first);
  // Where another round and the exit both admit the look-ahead: the value the
  // construct's scan settles (recorded), else the walk gives up.
  int FastRoundScan(const TvxLoopShape& shape);
  // The choice at an option or a repetition: 1 the body, 0 the skip or exit
  // (before any round when first), -1 neither (the way dies), -2 both. pre:
  // whether the construct's predicates keep the way, -1 for none.
  VX_PARSE_INLINE int FastLoopChoice(const TvxLoopShape& shape, int pre, bool first) const;
  // The branch of alternatives the look-ahead (or the second token) admits
  // alone (recorded); -1 when none does (the way dies), -2 when several do.
  // The branch's gates and predicates are the caller's.
  VX_PARSE_INLINE int FastAlt(const TvxAltShape& shape);
  int FastAltOutOfLine(const TvxAltShape& shape);
  // Alternatives whose branches are single terminals (shape.Tokens).
  inline bool FastAltToken(const TvxAltShape& shape);
  // Where several single-terminal branches admit the look-ahead: the branch
  // the scan settles is expected, else the walk gives up.
  bool FastAltTokenScan(const TvxAltShape& shape);
  // Alternatives whose look-ahead may admit several branches: branch(b)
  // walks branch b (its predicates first). Several branches are each walked
  // from here; when one way survives them (or all survivors end at one
  // token, where the general scheme keeps the first), the walk goes on with
  // it.
  inline bool FastAltWalk(const TvxAltShape& shape, TvxFnRef<bool(int)> branch);
  bool FastTrial(const TvxAltShape& shape, TvxFnRef<bool(int)> branch);
  // Alternatives with the rest of their production: branch(b, rest) walks
  // branch b and then the rest. Where several branches admit the look-ahead,
  // each is walked to the production's end; the walk goes on with the one
  // that survives, or with the first of survivors that met at the
  // alternatives' end (where the general scheme keeps the first).
  inline bool FastAltRest(const TvxAltShape& shape, TvxFnRef<bool(int, TvxFastRest)> branch,
                          TvxFastRest rest);
  bool FastTrialRest(const TvxAltShape& shape, TvxFnRef<bool(int, TvxFastRest)> branch, TvxFastRest rest);
  // An option whose take and skip may both admit the look-ahead, with the
  // rest of its production: body(rest) walks the body and then the rest,
  // rest() the rest alone; each answers whether its way lives to the
  // production's end. Where the next tokens do not decide, both ways are
  // walked there and the one that survives is kept.
  bool FastOptRest(const TvxLoopShape& shape, int pre, TvxFnRef<bool(TvxFnRef<bool()>)> body,
                   TvxFnRef<bool()> rest);
  // A repetition whose rounds and exits may both admit
  // the look-ahead, with the rest of its production: a round that does not
  // decide walks both ways to the production's end (the next rounds through
  // rest's continuation).
  inline bool FastIterRest(const TvxLoopShape& shape, TvxFnRef<bool(TvxFnRef<bool()>)> body,
                           TvxFnRef<bool()> rest);
  // The same for a repetition with predicates: pre() answers whether they
  // keep the way at the start of each round (at the walk's index then).
  inline bool FastIterRest(const TvxLoopShape& shape, TvxFnRef<bool()> pre,
                           TvxFnRef<bool(TvxFnRef<bool()>)> body, TvxFnRef<bool()> rest);
  bool FastRounds(const TvxLoopShape& shape, bool first, TvxFnRef<bool()> pre,
                  TvxFnRef<bool(TvxFnRef<bool()>)> body, TvxFnRef<bool()> rest);
  // Whether the next token can follow the production just walked (else its
  // way dies): only the end of text follows the entry's production.
  VX_PARSE_INLINE bool FastFollows(TvxKindSet follow) const;
  // Whether la can follow the production walked at this depth where its
  // callers called it: FOLLOW narrowed to this parse's call sites, and where
  // a site tells, to the token after la. Only ways on trial need it: a lone
  // way it rules out dies at its next token anyway.
  inline bool FastCallersAdmit(int la) const;
  bool FastCallersAdmitScan(int la) const;
  bool FastCallersAdmitTwo(int depth, int la) const;
  bool FastUnsure() const { return FFastUnsure; }
  // Look-ahead predicates at the walk's index.
  VX_PARSE_INLINE bool FastLANot(TvxKindSet kinds) const;
  bool FastLA2Not(TvxKindSet kinds) const { return LA2Keeps(FFastAt, kinds); }
  // A token the list was asked about before is answered here, without a call.
  bool FastLANotIn(const QStringList& strings) const
  {
    const std::size_t i = std::size_t(FFastAt + 1);
    if (strings.constData() == FNotInList.constData() && strings.size() == FNotInList.size() &&
        i < FNotInKeeps.size() && FNotInKeeps[i] >= 0)
      return FNotInKeeps[i] != 0;
    return LANotInKeeps(FFastAt, strings);
  }

  // ---- Chains (a generated parser's <production>ChainFast) ----
  // Productions that pass their first token on to the one below are entered
  // together and left together; decisions, nesting and call sites stay those
  // of walking each. Whether levels more productions fit below the depth
  // limit and the stack is not short (else each walks with its own guard).
  VX_PARSE_INLINE bool FastChainRoom(int levels) const;
  // Enters a level as EnterFast does, FastChainRoom having checked the guard.
  VX_PARSE_INLINE void FastChainDown();
  // Whether the look-ahead (or the second token) leaves branch b of the
  // alternatives alone, as FastAlt decides; recorded only then.
  VX_PARSE_INLINE bool FastPasses(const TvxAltShape& shape, int b);
  // Leaves a level whose rest recorded skips decisions 0.
  VX_PARSE_INLINE void FastChainLeave(int skips);
  // Leaves a level at once when the look-ahead is in exit, the kinds at
  // which its rest only skips; FastChainExit also checks the level's end as
  // FastFollows does. Otherwise the caller walks the rest.
  VX_PARSE_INLINE bool FastChainSkips(TvxKindSet exit, int skips);
  VX_PARSE_INLINE bool FastChainExit(TvxKindSet exit, int skips);
  // Enters the levels from k on that the look-ahead passes for sure, each as
  // the steps above enter it (sites: the chain's call sites by level, for
  // the level it was entered at); returns the first level not entered.
  VX_PARSE_INLINE int FastChainRun(const TvxChainRuns& runs, int k, const TvxFastSite* const* sites);
  // Outside trials, leaves at once the levels from level up to from that the
  // look-ahead leaves, as the steps above leave each; returns the first
  // level left to walk (below from: none).
  VX_PARSE_INLINE int FastChainExits(const TvxChainRuns& runs, int level, int from);

private:
  // The deterministic walk of entry over the phase's look-ahead table; on
  // success the chosen way is its decisions.
  bool DecideFast(TvxParseEntry entry);
  bool FastOverBudget() const;
  // Room for the call site of one more production; false at the depth limit.
  bool FastMoreSites();
  bool FastMemoWalk(int id, TvxFnRef<bool()> walk);
  struct TvxFastMemoEntry;
  void FastMemoKeep(const TvxFastMemoEntry& e);
  void FastMemoPut(const TvxFastMemoEntry& e);
  // The value scan (or the scan it asks as well) leaves alone from the
  // walk's index (recorded), or -1; only where the nesting it looked into
  // stays within the depth limit.
  int FastScan(const TvxScanShape* scan);
  int FastScanOne(const TvxScanShape* scan);
  // Whether skipping the option (or leaving the rounds) may live on past the
  // look-ahead.
  bool FastLeaves(const TvxLoopShape& shape) const;
  // Whether every way that leaves the repetition's rounds here is outdone by
  // one that goes round: where the callers take the look-ahead only by
  // rounds of this same repetition further out.
  bool FastLeavingOutdone(const TvxLoopShape& shape) const;
  // The index of the token that closes the bracket opened at index (open
  // and close: the scan's kinds), or -1 where the text never closes it.
  int FastGroupEnd(int index, int open, int close);
  // Whether the scan may step over the group opened at index (adding its
  // tokens to stepped).
  bool FastGroupFits(int index, const TvxScanShape* scan, long long& stepped);
  // FastOpt's decision: -2 (nothing recorded) where both ways live on.
  int FastOptChoice(const TvxLoopShape& shape, int pre);
  // Walks the way from here (after decision, recorded) and the way from
  // other, both to the production's end; keeps the one that survives (where
  // is the construct's shape, for FastGiveUpWhere; why, what it gives up
  // with where both live: BothLive or RoundLive).
  // map: where the construct stands in the way map (-1: unknown), to order
  // ways that meet at the production's end.
  bool FastBoth(const void* where, int map, TvxFastGiveUp why, TvxFnRef<bool()> first,
                TvxFnRef<bool()> second);
  // Of two ways on trial from the construct at map to the production's end,
  // whose decisions are [mark, kept) and [kept, end of FDecisions): -1 when
  // the general scheme keeps the first, 1 the second, 0 when the map cannot
  // tell.
  int FastMeetOrder(int map, std::size_t mark, std::size_t kept) const;
  // Of the ways in FGuide (each parses the whole text of entry), the one the
  // general scheme keeps, or -1 when the map cannot tell.
  int FastFirstWay(TvxParseEntry entry) const;
  // Whether an undecided decision met here may become a choice: outside
  // every trial (a trial's outcome must not depend on a choice), with
  // choices on.
  bool FastMayChoose() const { return FOptions.WalkChoices && !FFastTrying; }
  // A doubt of the grammar (two ways a trial left open) met inside one way of
  // a trial: the trial sets it aside (doubt: where it was met) and walks its
  // other ways. Where they all die, that way is the only one on, and it is
  // walked again outside the trial, where the doubt may become a choice;
  // where the other way of an option lives, both become choices; where
  // another branch lives, the walk gives up after all (Beside). False where
  // the walk's give-up is no such doubt, or a second one beside doubt.
  bool FastSetDoubtAside(const void*& doubt);
  // The way (0 to count - 1) this run takes at the next choice.
  int FastChoose(int count);
  // Adds a way that parses the whole text to FGuide (false where it cannot
  // be told in a point).
  bool GuideAdd(TvxDecisionList&& decisions);
  // Fills FGuideShared from FGuide, for the general scheme's guided run.
  void GuideShare();
  // Undoes what a trial that became a choice walked: back to mark, counting
  // the decisions from walked on as dropped (those before were counted).
  void FastUndoTrial(int at, int depth, std::size_t mark, std::size_t walked);
  // One walk of entry to the end of text.
  bool FastRun(TvxParseEntry entry);

  // ======== State ========
  TvxBaseScanner* FScanner;
  TvxBaseSQLContext* FSQLContext;
  // The chosen way's decisions, root first; as points (root first, held
  // through FChosenHead) only when asked for.
  TvxDecisionList FDecisions;
  TvxWayPointsList* FChosenWay;
  mutable TvxHeldWayPoint FChosenHead;
  mutable bool FChosenBuilt = false;
  // Decisions single ways recorded without points, and the segments of it
  // that belong to way points (End -1 while open).
  struct TvxFlatSegment {
    int Begin, End;
  };
  std::vector<int> FFlat;
  std::vector<TvxFlatSegment> FFlatSegments;
  int FOpenFlat = -1;
  bool FFlatOn = false;
  const TvxToken* FCurrentToken = nullptr;
  int FMaxTokenIndex = -1;
  int FReplayIndex = -1;
  int FReplayDepthCap = MaxParseDepth;
  QString* FReplayTrace = nullptr;
  int FWayNodeIndex = -1;
  int FVersion = 0;
  bool FLeftOperandRequired = true;
  bool FLeftOperandLogical = false;
  TvxParserOptions FOptions;
  TvxParseLimit FLimitHit = TvxParseLimit::None;
  int FDepth = 0;
  long long FWork = 0;
  long long FWorkLimit = 0x7FFFFFFFFFFFFFFFLL; // set by Decide
  // Per token index + 1: the next significant token and its kind (the
  // scanner's table, set by Decide). Expect reads it when the scanner skips
  // spaces and comments.
  using TvxLAEntry = TvxBaseScanner::TvxNextSignificant;
  const TvxLAEntry* FLA = nullptr;
  std::size_t FLASize = 0;
  bool FLAExpect = false;
  // The way points of the thread running the decision phase.
  TvxWayPointStash* FStash = nullptr;
  const char* FStackLimit = nullptr;
  std::vector<std::uint32_t> FStamps;
  std::uint32_t FEpoch = 0;
  int FPeakWays = 0;
  // LANotInKeeps's answers for the list it read last, per token index + 1: -1
  // not asked yet, else whether the token is none of them. Dropped at each
  // decision phase. The list is held (shared, never copied) so that its data
  // cannot be freed and handed to another list while the answers stand.
  mutable QStringList FNotInList;
  mutable std::vector<std::int8_t> FNotInKeeps;
  // The lengths and the folded first code units (ASCII, by bit) of that
  // list's texts: a token of another length or first unit is none of them.
  // FNotInAny: a text longer than 63 units or starting outside ASCII.
  mutable std::uint64_t FNotInLengths = 0;
  mutable std::uint64_t FNotInFirsts[2] = {};
  mutable bool FNotInAny = true;
  // The deterministic walk: its token index, the deepest nesting it reached,
  // and whether it answered the last phase.
  int FFastAt = -1;
  int FFastDepth = 0;
  // Per depth, where the walk called the production at the next depth from;
  // FFastSitesCap is the deepest production that has room for its calls.
  std::vector<const TvxFastSite*> FFastSites;
  int FFastSitesCap = 0;
  // Site writes so far, and FastCallersAdmit's last scan: at which token,
  // for which kind, from which depth, the depth of the site that answered
  // (0: none, the end of text did) and the answer.
  long long FFastSiteWrites = 0;
  struct TvxAdmitAnswer {
    long long Writes = -1;
    int At = 0, Kind = 0, Depth = 0, Site = 0;
    bool Admits = false;
  };
  mutable TvxAdmitAnswer FFastAdmit;
  // How many ways on trial (FastBoth, FastTrialRest) the walk is inside.
  int FFastTrying = 0;
  bool FFastDecided = false;
  bool FFastGuided = false;
  bool FFastOrdered = false;
  bool FFastUnsure = false;
  TvxFastGiveUp FFastWhy = TvxFastGiveUp::None;
  const void* FFastWhere = nullptr;
  // Where this run went on with the first of ways that meet (Meet), standing
  // for them all: should the run parse, the text parses each of those ways.
  const void* FFastMet = nullptr;
  // Decisions of branches walked and dropped, against the walk's budget.
  long long FFastDropped = 0;
  // Choices the look-ahead left open, in the order a walk meets them: the
  // way each takes in this run (forced from an earlier run, else the first)
  // and how many ways each had. A run that dies moves on to the next way of
  // the last choice with one left, the choices after it starting again.
  std::vector<int> FChoicePicks;
  std::vector<int> FChoiceCounts;
  int FFastRuns = 0;
  // The walks on trial that FastMemo keeps for this run: an open-addressing
  // table (Run: the run an entry belongs to, others are free), and the
  // decisions of the walks that lived. Decisions and dropped decisions of
  // walks taken over count in FFastReplayed, against the work limit.
  // (Entries are made without zeroing: a table's Run says which are used.)
  struct TvxFastMemoEntry {
    std::uint64_t Callers;
    const void* Where;
    long long Dropped;
    int Id;
    int At;
    int Depth;
    int End;
    int Reach;
    int First;
    int Count;
    signed char Outcome; // 1 lives, 0 dies, -1 gives up
    TvxFastGiveUp Why;
  };
  std::unique_ptr<TvxFastMemoEntry[]> FFastMemo;
  std::vector<int> FFastMemoRuns;
  std::vector<int> FFastMemoDecisions;
  int FFastMemoCount = 0;
  long long FFastMemoFrom = 0;
  int FFastMemoRun = 0;
  long long FFastReplayed = 0;
  // Per token index, the index of the token closing the bracket it opens
  // (-1 for none), known where Run is FGroupsRun: for the kinds FGroupsOpen
  // names (-1: none asked in this run).
  struct TvxGroupEnd {
    int Run, End;
  };
  std::vector<TvxGroupEnd> FGroupEnds;
  std::vector<int> FGroupStack;
  int FGroupsOpen = -1;
  int FGroupsRun = 0;
  // The ways the walk found to parse the whole text, when it found several,
  // and per pair the length of the decisions they share from the start. The
  // walk keeps the first in the general scheme's order where the way map
  // tells it (FastFirstWay), which is always with a generated parser. While
  // FGuided, the general scheme keeps only the ways whose decisions lead along
  // one of them: a point's Flat field holds -3 - (i * kGuideWays + w) for the
  // way w it follows, having taken w's decision i (flat segments and the memo
  // are off then; the start point's -1 is decision 0 of way 0). The scheme
  // then orders them exactly as it would among all ways: a way it drops
  // either dies or would have lost to one of these. It orders at most
  // kGuideWays ways (the corpora's ambiguous statements have two to four;
  // each is walked in full first), more go to it unguided; the walk keeps
  // no more either.
  static constexpr int kGuideWays = 4;
  std::vector<TvxDecisionList> FGuide;
  std::vector<int> FGuideShared;
  bool FGuided = false;
  // Memo: per slot, an entry index per start token index (+1), -1 for none.
  std::vector<std::vector<int>> FMemoIndex;
  std::vector<TvxMemoEntry> FMemoEntries;
  std::vector<TvxMemoOutcome> FMemoOutcomes;
};

} // namespace vx

// The definitions of the inline members and templates, and the scopes generated
// parsers open: generated parsers include only this header.
#include "core/parse/TvxParserKernel.h"
