#include "Emitter.h"

#include "EmitterText.h"

namespace vx::grammarc {

std::string Emitter::ChainSites(const Chain& c, bool table)
{
  const std::size_t n = c.Levels.size();
  std::vector<std::string> sites(n);
  std::vector<TvxKindBits> first(n);
  for (std::size_t i = 0; i < n; ++i) {
    const ChainLevel& l = c.Levels[i];
    if (!FReadsSite[std::size_t(l.Call->Symbol)])
      continue;
    FFastProd = l.Production;
    sites[i] = FastSite(*l.Call);
    first[i] = FLook->OpenRestFirst(*l.Call, l.Production);
  }
  // Entered at level from, the chain records the sites of levels from to i
  // one below the other when it reaches level i: the run below level i's site
  // ends at from, at a level that records none (none below it reads
  // sites), or with the first site whose rest cannot be empty.
  std::string entries;
  bool runs = false;
  for (std::size_t from = 0; from < n; ++from)
    for (std::size_t i = 0; i < n; ++i) {
      std::string site = i < from || sites[i].empty() ? std::string("nullptr") : sites[i];
      TvxKindBits kinds;
      bool nullable = true;
      int levels = 0;
      if (i >= from && !sites[i].empty())
        for (std::size_t j = i + 1; j-- > from && !sites[j].empty();) {
          kinds.AddAll(first[j]);
          ++levels;
          if (!c.Levels[j].Call->RestNullable) {
            nullable = false;
            break;
          }
        }
      if (levels > 1) {
        site = FastRunSite(site, kinds, nullable, levels);
        runs = true;
      }
      entries += (entries.empty() ? "" : ", ") + site;
    }
  if (!runs && !table)
    return std::string();
  const std::string name = "k" + A.Productions()[std::size_t(c.Levels.front().Production)].Name + "ChainSites";
  FShapes += "constexpr const TvxFastSite* " + name + "[] = {" + entries + "};\n";
  return name;
}

bool Emitter::LeavesAlways(const ChainLevel& l) const
{
  bool all = true;
  for (int k = 0; k <= A.Tokens().NoSym(); ++k)
    all = all && l.Exit.Contains(k);
  return all && !NeedsRest(A.Productions()[std::size_t(l.Production)].Body);
}

// The levels of a chain the masks of TvxChainRuns hold (the kernel's
// kChainRunLevels, which the generated parser checks), and the fewest a
// chain walked in runs has: over fewer, the loops cost more than the steps
// they save.
constexpr std::size_t kChainRunLevels = 31;
constexpr std::size_t kChainRunsFrom = 12;

std::string Emitter::ChainRuns(const Chain& c)
{
  const std::size_t n = c.Levels.size();
  if (n < kChainRunsFrom)
    return std::string();
  const int noSym = A.Tokens().NoSym();
  std::vector<std::uint64_t> masks(std::size_t(noSym) + 2, 0);
  std::vector<int> values, skipSums{0};
  for (std::size_t i = 0; i < n; ++i) {
    const ChainLevel& l = c.Levels[i];
    values.push_back(l.Alt ? l.Branch : -1);
    // Passing: only the branch takes the kind and every predicate is one on
    // the look-ahead that holds. A run records the site of a level that
    // records none as null (the table's entry): no walk below it reads the
    // site, and one above it writes it before reading.
    std::vector<BranchAdmits> admits;
    if (l.Alt)
      admits = AltAdmits({l.Alt, l.Production});
    bool dynamic = false;
    for (const Predicate& p : l.Predicates)
      dynamic = dynamic || p.Kind != Predicate::TKind::LANot;
    // Leaving: as the climb leaves it outside trials (FastChainLeave,
    // FastChainSkips and FastChainExit alike test the exit kinds alone there).
    const bool leaves = LeavesAlways(l);
    // Levels past the first 31 are entered and left one at a time.
    for (int k = -1; k <= noSym && i < kChainRunLevels; ++k) {
      bool passes = !dynamic;
      for (const Predicate& p : l.Predicates)
        for (int kind : p.Kinds)
          passes = passes && kind != k;
      if (passes && l.Alt)
        for (std::size_t b = 0; b < admits.size(); ++b)
          passes = passes && admits[b].Kinds.Contains(k) == (int(b) == l.Branch);
      const bool exits = leaves || l.Exit.Contains(k);
      masks[std::size_t(k + 1)] |= (std::uint64_t(passes) << i) | (std::uint64_t(exits) << (32 + i));
    }
    skipSums.push_back(skipSums.back() + std::max(l.Skips, 0));
  }
  const std::string name = "k" + A.Productions()[std::size_t(c.Levels.front().Production)].Name + "Chain";
  const auto list = [](const auto& v) {
    std::string r;
    for (std::size_t i = 0; i < v.size(); ++i)
      r += (i ? (i % 16 == 0 ? ",\n    " : ", ") : "") + std::to_string(v[i]) +
           (std::is_same_v<std::decay_t<decltype(v[i])>, std::uint64_t> ? "u" : "");
    return r;
  };
  FShapes += "static_assert(kChainRunLevels == " + std::to_string(kChainRunLevels) + ");\n";
  FShapes += "constexpr std::uint64_t " + name + "Levels[] = {" + list(masks) + "};\n";
  FShapes += "constexpr int " + name + "Values[] = {" + list(values) + "};\n";
  FShapes += "constexpr int " + name + "SkipSums[] = {" + list(skipSums) + "};\n";
  FShapes += "constexpr TvxChainRuns " + name + "Runs{" + name + "Levels, " + name + "Values, " + name + "SkipSums};\n";
  return name + "Runs";
}

// A chain walked with one frame: from the level it is entered at, each level
// the first token passes through is entered at once (its call site recorded,
// its branch decided by the table alone); the first level the token does not
// pass walks as its production, else the operand is walked. Then each level
// is left at once where the next token admits none of its operators (its
// skips recorded), else by the rest of its production. A chain of many
// levels enters the levels the token passes for sure a run at a time, and
// outside trials leaves a run at a time too. The decisions, the nesting and
// the call sites are those of walking each production.
void Emitter::ChainWalk(const Chain& c, std::string& out)
{
  const std::string cls = Name() + "Parser";
  const std::vector<Production>& prods = A.Productions();
  const std::size_t n = c.Levels.size();
  const std::string levels = std::to_string(n);
  std::string descent, fallback, climb, after;
  const std::string runs = ChainRuns(c);
  const bool batched = !runs.empty();
  const std::string sites = ChainSites(c, batched);
  // Level by level, each case falls through to the next; in runs, each goes
  // back to the next run.
  const std::string next = batched ? "continue" : "[[fallthrough]]";
  FFastParser = false;
  for (std::size_t i = 0; i < n; ++i) {
    const ChainLevel& l = c.Levels[i];
    const std::string name = prods[std::size_t(l.Production)].Name;
    descent += "  case " + std::to_string(i) + ":\n";
    if (l.Alt)
      descent += "    if (!FastPasses(kAlt" + std::to_string(l.Alt->Number) + ", " + std::to_string(l.Branch) +
                 "))\n      break;\n";
    descent += "    FastChainDown();\n";
    const std::string preds = FastPredicates(l.Predicates);
    if (!preds.empty())
      descent += "    if (!(" + preds + "))\n      return false;\n";
    if (FReadsSite[std::size_t(l.Call->Symbol)])
      descent += "    FastCallFrom(" +
                 (batched         ? "sites[" + std::to_string(i) + "]"
                  : sites.empty() ? FastSite(*l.Call)
                                  : sites + "[std::size_t(from) * " + levels + " + " + std::to_string(i) + "]") +
                 ");\n";
    descent += "    k = " + std::to_string(i + 1) + ";\n    " + next + ";\n";
    fallback += "  case " + std::to_string(i) + ":\n    ok = " + name + "Fast();\n    break;\n";
  }
  const bool gates = FFastParser;
  for (std::size_t i = n; i-- > 0;) {
    const ChainLevel& l = c.Levels[i];
    const std::string name = prods[std::size_t(l.Production)].Name;
    FFastProd = l.Production;
    const bool checksEnd = NeedsRest(prods[std::size_t(l.Production)].Body);
    climb += batched ? "  case " + std::to_string(i) + ":\n"
                     : "  case " + std::to_string(i + 1) + ":\n    if (from > " + std::to_string(i) +
                           ")\n      return true;\n";
    const std::string leave = batched ? "break" : next;
    if (LeavesAlways(l)) {
      climb += "    FastChainLeave(" + std::to_string(l.Skips) + ");\n    " + leave + ";\n";
      continue;
    }
    const bool any = !l.Exit.Kinds().empty();
    climb += "    if (" +
             (any ? std::string(checksEnd ? "!FastChainExit(" : "!FastChainSkips(") + SetRef(l.Exit) + ", " +
                        std::to_string(l.Skips) + ") && "
                  : std::string()) +
             "!" + name + "AfterFast())\n      return false;\n    " + leave + ";\n";
    // The rest of the level after its operand, as its production walks it.
    after += "bool " + cls + "::" + name + "AfterFast()\n{\n" +
             WalkOf(l.Rest, prods[std::size_t(l.Production)], checksEnd) +
             "  Leave();\n  return true;\n}\n\n";
  }
  out += "bool " + cls + "::" + prods[std::size_t(c.Levels.front().Production)].Name +
         "ChainFast(int from)\n{\n" +
         (gates ? "  const TvxBaseParser& parser = *this;\n  (void)parser;\n" : "") +
         "  // Without room for every level, each walks as its production.\n  int k = from;\n  if (FastChainRoom(" +
         levels + " - from)) {\n";
  if (batched)
    out += "    const TvxFastSite* const* sites = " + sites + " + std::size_t(from) * " + levels +
           ";\n    for (;;) {\n      k = FastChainRun(" + runs + ", k, sites);\n      switch (k) {\n" +
           Indent(Indent(descent)) + "      default:\n        break;\n      }\n      break;\n    }\n";
  else
    out += "    switch (from) {\n" + Indent(descent) + "    default:\n      break;\n    }\n";
  out += "  }\n  bool ok;\n  switch (k) {\n" + fallback + "  default:\n    ok = " + WalkCall(c.Operand) +
         ";\n    break;\n  }\n  if (!ok)\n    return false;\n";
  if (batched)
    out += "  for (int level = k - 1;; --level) {\n    level = FastChainExits(" + runs +
           ", level, from);\n    if (level < from)\n      return true;\n    switch (level) {\n" + Indent(climb) +
           "    default:\n      return true;\n    }\n  }\n}\n\n" + after;
  else
    out += "  switch (k) {\n" + climb + "  default:\n    return true;\n  }\n}\n\n" + after;
}

} // namespace vx::grammarc
