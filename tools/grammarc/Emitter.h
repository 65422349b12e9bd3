#pragma once

#include "Analysis.h"
#include "Chains.h"
#include "LookScan.h"
#include "TwoTokenLook.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace vx::grammarc {

// Decision values a coverage run observed: "Opt12" -> value -> count.
using Coverage = std::map<std::string, std::map<int, long long>>;

// Marks where the generated file's own line numbering resumes after code from a .grm.
inline constexpr const char* kLineRestore = "#line generated";

// Writes the generated files of an analysed grammar.
class Emitter {
public:
  Emitter(const Analysis& a, std::string includePrefix) : A(a), FPrefix(std::move(includePrefix)) {}
  // The walk's look-ahead automata, once ParserSources built them (else null).
  const LookScan* Scans() const { return FScan.get(); }

  std::string TokensHeader() const;
  std::string ParserHeader() const;
  // The parser's source: one file, or with parts > 1 that many files (whose first
  // holds the constructor; a small grammar leaves the last ones empty) and the
  // header they share (PartsHeader, once the parts are written).
  std::vector<std::string> ParserSources(int parts);
  std::string PartsHeader() const;
  // The grammar as IR for the tests' reference interpreter: a header declaring it
  // apart from the parser's, so that the shipped headers name nothing only tests define.
  std::string GrammarHeader() const;
  std::string GrammarSource() const;
  std::string Report(const Coverage* coverage) const;

  std::string Name() const { return A.Grammar().Name; }

private:
  // The parser's source in the order written (see ParserSources): the entries
  // and the replay's dispatch, the decision phase, the deterministic walk, the
  // replay, and the constants all of them name.
  std::string EntryMethods() const;
  std::string DecisionPhase();
  std::string WalkPhase();
  std::string ReplayPhase() const;
  // Fills FReplayChains, FReplayRoute and FReplayDirect.
  void FindReplayRoutes();
  std::string Constants() const;
  // Fills FReadsSite.
  void FindReadSites();
  // Fills FLoopAfterCall.
  void FindLoopsAfterCalls();
  // value where the walk records the call sites of production p (known only
  // once FindReadSites ran: a mark until ResolveSites replaces it), else
  // nullptr.
  static std::string WhereSitesRead(int p, const std::string& value);
  void ResolveSites(std::string& text) const;
  // The report's sections.
  std::string ReportHead() const;
  std::string ReportProductions() const;
  std::string ReportConstructs() const;
  std::string ReportFindings() const;
  std::string ReportCoverage(const Coverage& coverage) const;
  // A construct's name, Opt3, Iter1 or Alt12, by the list of the analysis that holds it.
  std::string Label(const std::vector<ConstructRef>& list, const ConstructRef& c) const;

  // The index of a kind set among the generated constants.
  int Set(const TvxKindBits& s);
  std::string SetRef(const TvxKindBits& s) { return "kS" + std::to_string(Set(s)); }
  // The index of a branch table (per look-ahead kind + 1) among the generated constants.
  int Table(const std::vector<int>& t);
  std::string Kind(int kind) const;
  void Decision(const Node& seq, int prod, const std::string& list, int indent, std::string& out);
  void Predicates(const std::vector<Predicate>& preds, const std::string& list, int indent, bool gates,
                  std::string& out);
  void Construct(const ConstructRef& c, std::string& out);
  // Declares construct c's look-ahead scan and returns its name, or "" when
  // the scan never decides.
  std::string Scan(const ConstructRef& c, const std::string& prefix);
  // Emits the shape of scan (and first of the one it asks as well), named name.
  std::string ScanShape(const ConstructRef& c, const ScanTable& scan, const std::string& name);
  void AltData(const ConstructRef& c, std::string& out);
  // The kinds each branch of alternatives c admits: its check (Checked), else
  // its FIRST with the pruning set.
  struct BranchAdmits {
    TvxKindBits Kinds;
    bool Checked = false;
  };
  std::vector<BranchAdmits> AltAdmits(const ConstructRef& c) const;
  // Declares the groups of second-token choices (named groups) and returns
  // their initialiser's name, or "nullptr" when there are none.
  std::string SecondGroups(const std::vector<std::vector<SecondChoice>>& groups, const std::string& prefix,
                           std::string& out);
  // The deterministic walk of a sequence, and the condition of predicates at
  // its token index.
  void Fast(const Node& seq, int indent, std::string& out);
  void FastItem(const Node& n, int indent, std::string& out);
  void FastRest(const Node& seq, std::size_t from, int indent, const std::string& k, int depth,
                std::string& out);
  // Whether an option's look-ahead may admit both taking and skipping;
  // whether a construct is walked with the rest of its production (such an
  // option, alternatives whose look-ahead may admit several branches, or an
  // option or alternatives holding one); whether a sequence holds one.
  bool Overlaps(const Node& option) const;
  bool NeedsRestItem(const Node& n) const;
  bool NeedsRest(const Node& seq) const;
  // The call site of a production in the walk: what may follow the call
  // within its production (a constant declared once per distinct site).
  std::string FastSite(const Node& call);
  // A copy of site (as FastSite names it) that carries a run of a chain's
  // levels: the kinds that follow any of them, whether every one's rest may be
  // empty, and how many sites it spans.
  std::string FastRunSite(const std::string& site, const TvxKindBits& first, bool nullable, int levels);
  // The sites a chain's walk records, per level entered at and level (the
  // name of a table of from * levels + level), or "" where no run spans two
  // and no table is asked for.
  std::string ChainSites(const Chain& c, bool table);
  // A chain's levels by look-ahead kind (core/parse/TvxBaseParser.h,
  // TvxChainRuns): the name of its constant, or "" for a chain of few levels,
  // walked level by level.
  std::string ChainRuns(const Chain& c);
  // Whether a chain's level is left at every kind without a check of its
  // end: its rest only ever skips.
  bool LeavesAlways(const ChainLevel& l) const;
  std::string FastPredicates(const std::vector<Predicate>& preds);
  // How the walk calls a production: a level of a chain through the chain's
  // walk, entered at that level.
  std::string WalkCall(int production) const;
  // A number per distinct walk call, which the walk's memo of trials keys on.
  int WalkCallId(int production);
  std::string WalkOf(const Node& seq, const Production& p, bool checksEnd);
  // The way map (core/parse/TvxWayMap.h): written before the shapes, which
  // name where their construct stands in it (WayAt, -1 for none), and the
  // method that hands it to the kernel.
  void BuildWayMap();
  int WaySequence(const Node& seq, int owner);
  int WayItemSize(const Node& n) const;
  int WayAt(const Node& construct) const;
  std::string WayMapMethod() const;
  // A chain's walk, and the rest of each level after its operand.
  void ChainWalk(const Chain& c, std::string& out);
  // The group of choices among groups (added when new), or -1 when the
  // second token can never leave one way that surely consumes the first.
  static int GroupOf(const std::vector<SecondChoice>& choices,
                     std::vector<std::vector<SecondChoice>>& groups);
  void Code(const std::string& code, int file, int line, int indent, std::string& out) const;
  void Replay(const Node& n, int indent, int depth, std::string& out) const;
  // How the replay calls production p with args: a level of a chain the
  // replay passes through that chain's frame, entered at that level.
  std::string ReplayCall(int p, const std::string& args) const;
  // A chain's replay in one frame, and the rest of each level it passes.
  void ChainReplay(const ReplayChain& chain, std::string& out) const;
  std::string IrNode(const Node& n) const;
  std::string IrPredicates(const std::vector<Predicate>& preds) const;
  std::string Namespace() const;
  std::string KindsAlias() const;

  const Analysis& A;
  std::string FPrefix;
  std::unique_ptr<TwoTokenLook> FLook;
  std::unique_ptr<LookScan> FScan;
  std::vector<std::vector<std::uint64_t>> FSets;
  std::map<std::vector<std::uint64_t>, int> FSetIndex;
  std::vector<std::vector<int>> FTables;
  // The constructs' shapes, at namespace scope after the sets and tables.
  std::string FShapes;
  // The sets, tables and shapes, as declared at namespace scope.
  std::string FConstants;
  // Whether the walk being written evaluates a gate (which names parser).
  bool FFastParser = false;
  int FFastProd = -1;
  // The alternatives whose look-ahead may admit several branches.
  std::set<int> FAltSeveral;
  // The walk's call sites, by their rest's set and whether it can be empty.
  std::map<std::string, std::string> FFastSites;
  // Per site's name, its fields as declared; the runs' copies of sites.
  std::map<std::string, std::string> FFastSiteFields;
  std::map<std::string, std::string> FFastRunSites;
  std::map<std::string, int> FWalkCallIds;
  // Per production, whether the walk records where it is called from.
  std::vector<bool> FReadsSite;
  // Per call in a production's body that a repetition's decision follows
  // at once (actions aside), that repetition; by where the call is written,
  // which the chains' copies of a body keep.
  std::map<TNodePlace, const Node*> FLoopAfterCall;
  std::map<std::vector<int>, int> FTableIndex;
  std::vector<int> FWayItems;
  std::vector<int> FWayProductions;
  // Per production: whether reading its body can meet a decision, and the
  // production a call of it reads (itself, or the one production its body
  // calls when that call holds all of its decisions).
  std::vector<char> FWayDecides;
  std::vector<int> FWayRead;
  std::map<const Node*, int> FWayAt;
  Chains FChains;
  // The chains the replay passes, per production the chain's call that
  // enters it ("topChain(2", empty for none), and the passing calls of the
  // levels, which call the level below directly (the level replays as its
  // production only where the chain could not pass it).
  std::vector<ReplayChain> FReplayChains;
  std::vector<std::string> FReplayRoute;
  std::set<const Node*> FReplayDirect;
};

} // namespace vx::grammarc
