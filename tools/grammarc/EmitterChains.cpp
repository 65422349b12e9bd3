#include "Emitter.h"

#include "EmitterText.h"

namespace vx::grammarc {

std::string Emitter::ChainSites(const Chain& c)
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
  if (!runs)
    return std::string();
  const std::string name = "k" + A.Productions()[std::size_t(c.Levels.front().Production)].Name + "ChainSites";
  FShapes += "constexpr const TvxFastSite* " + name + "[] = {" + entries + "};\n";
  return name;
}

// A chain walked with one frame: from the level it is entered at, each level
// the first token passes through is entered at once (its call site recorded,
// its branch decided by the table alone); the first level the token does not
// pass walks as its production, else the operand is walked. Then each level
// is left at once where the next token admits none of its operators (its
// skips recorded), else by the rest of its production. The decisions, the
// nesting and the call sites are those of walking each production.
void Emitter::ChainWalk(const Chain& c, std::string& out)
{
  const std::string cls = Name() + "Parser";
  const std::vector<Production>& prods = A.Productions();
  const std::size_t n = c.Levels.size();
  std::string descent, fallback, climb, after;
  const std::string sites = ChainSites(c);
  FFastParser = false;
  for (std::size_t i = 0; i < n; ++i) {
    const ChainLevel& l = c.Levels[i];
    const std::string name = prods[std::size_t(l.Production)].Name;
    descent += "  case " + std::to_string(i) + ":\n";
    if (l.Alt)
      descent += "    if (!FastPasses(kAlt" + std::to_string(l.Alt->Number) + ", " +
                 std::to_string(l.Branch) + "))\n      break;\n";
    descent += "    FastChainDown();\n";
    const std::string preds = FastPredicates(l.Predicates);
    if (!preds.empty())
      descent += "    if (!(" + preds + "))\n      return false;\n";
    if (FReadsSite[std::size_t(l.Call->Symbol)])
      descent += "    FastCallFrom(" +
                 (sites.empty() ? FastSite(*l.Call)
                                : sites + "[std::size_t(from) * " + std::to_string(n) + " + " + std::to_string(i) + "]") +
                 ");\n";
    descent += "    k = " + std::to_string(i + 1) + ";\n    [[fallthrough]];\n";
    fallback += "  case " + std::to_string(i) + ":\n    ok = " + name + "Fast();\n    break;\n";
  }
  const bool gates = FFastParser;
  for (std::size_t i = n; i-- > 0;) {
    const ChainLevel& l = c.Levels[i];
    const std::string name = prods[std::size_t(l.Production)].Name;
    FFastProd = l.Production;
    const bool checksEnd = NeedsRest(prods[std::size_t(l.Production)].Body);
    climb += "  case " + std::to_string(i + 1) + ":\n    if (from > " + std::to_string(i) +
             ")\n      return true;\n";
    bool all = true;
    for (int k = 0; k <= A.Tokens().NoSym(); ++k)
      all = all && l.Exit.Contains(k);
    if (all && !checksEnd) {
      climb += "    FastChainLeave(" + std::to_string(l.Skips) + ");\n    [[fallthrough]];\n";
      continue;
    }
    const bool any = !l.Exit.Kinds().empty();
    climb += "    if (" +
             (any ? std::string(checksEnd ? "!FastChainExit(" : "!FastChainSkips(") + SetRef(l.Exit) + ", " +
                        std::to_string(l.Skips) + ") && "
                  : std::string()) +
             "!" + name + "AfterFast())\n      return false;\n    [[fallthrough]];\n";
    // The rest of the level after its operand, as its production walks it.
    after += "bool " + cls + "::" + name + "AfterFast()\n{\n" +
             WalkOf(l.Rest, prods[std::size_t(l.Production)], checksEnd) +
             "  Leave();\n  return true;\n}\n\n";
  }
  out += "bool " + cls + "::" + prods[std::size_t(c.Levels.front().Production)].Name +
         "ChainFast(int from)\n{\n" +
         (gates ? "  const TvxBaseParser& parser = *this;\n  (void)parser;\n" : "") +
         "  // Without room for every level, each walks as its production.\n  int k = from;\n  if "
         "(FastChainRoom(" +
         std::to_string(n) + " - from)) {\n    switch (from) {\n";
  // The descent's cases, indented into the room check.
  out += Indent(descent) + "    default:\n      break;\n    }\n  }\n  bool ok;\n  switch (k) {\n" + fallback +
         "  default:\n    ok = " + WalkCall(c.Operand) +
         ";\n    break;\n  }\n  if (!ok)\n    return false;\n  switch (k) {\n" + climb +
         "  default:\n    return true;\n  }\n}\n\n" + after;
}

} // namespace vx::grammarc
