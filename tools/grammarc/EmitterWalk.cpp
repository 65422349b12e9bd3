#include "Emitter.h"

#include "EmitterText.h"

namespace vx::grammarc {

std::string Emitter::FastPredicates(const std::vector<Predicate>& preds)
{
  std::string r;
  for (const Predicate& p : preds) {
    TvxKindBits s;
    for (int k : p.Kinds)
      s.Add(k);
    std::string c;
    switch (p.Kind) {
    case Predicate::TKind::Gate:
      c = "(" + p.Text + ")";
      FFastParser = true;
      break;
    case Predicate::TKind::LANot:
      c = "FastLANot(" + SetRef(s) + ")";
      break;
    case Predicate::TKind::LA2Not:
      c = "FastLA2Not(" + SetRef(s) + ")";
      break;
    case Predicate::TKind::LANotIn:
      c = "FastLANotIn(" + p.Text + ")";
      FFastParser = true;
      break;
    }
    r += (r.empty() ? "" : " && ") + c;
  }
  return r;
}

bool Emitter::Overlaps(const Node& option) const
{
  // A repetition's rounds are decided anew each time (its predicates asked
  // at each round's start), its exits handed to the rest.
  if (option.Kind != NodeKind::Option && option.Kind != NodeKind::Repetition)
    return false;
  TvxKindBits skip = option.RestNullable ? A.PruneSet(option, FFastProd) : option.RestFirst;
  if (option.Kind == NodeKind::Repetition)
    skip.AddAll(A.PruneSet(option, FFastProd));
  return option.Items.front().First.Intersects(skip);
}

std::string Emitter::FastSite(const Node& call)
{
  // What may follow the call, less the kinds a predicate on the first token
  // closes every way to.
  const TvxKindBits first = FLook->OpenRestFirst(call, FFastProd);
  const std::string set = SetRef(first);
  // Per first kind of the rest, what may come second within it.
  std::string seconds;
  int count = 0;
  if (const Look2* rest = FLook->RestOfCall(call, FFastProd))
    for (const auto& [kind, next] : rest->Second)
      if (first.Contains(kind))
        seconds += std::string(count++ ? ", " : "") + "{" + std::to_string(kind) + ", &" + SetRef(next) +
                   ", " + (rest->Ends.Contains(kind) ? "true" : "false") + "}";
  // A repetition right after the call: a way that leaves the same
  // repetition in a frame above may be outdone by going round there.
  std::string loop;
  if (const auto l = call.Line > 0 ? FLoopAfterCall.find(PlaceOf(call)) : FLoopAfterCall.end();
      l != FLoopAfterCall.end())
    loop = ", .Loop = " + std::to_string(l->second->Number) + ", .LoopRest = &" + SetRef(l->second->RestFirst) +
           (l->second->RestNullable ? std::string() : ", .LoopRestNullable = false");
  const std::string key = set + (call.RestNullable ? "+" : "") + seconds + loop;
  auto it = FFastSites.find(key);
  if (it == FFastSites.end()) {
    const std::string name = "kCall" + std::to_string(FFastSites.size());
    if (count)
      FShapes += "constexpr TvxSiteSecond " + name + "S[] = {" + seconds + "};\n";
    const std::string fields = ".First = &" + set + (call.RestNullable ? std::string() : ", .Nullable = false") +
                               (count ? ", .Second = " + name + "S, .Seconds = " + std::to_string(count) : std::string()) +
                               loop;
    FShapes += "constexpr TvxFastSite " + name + "{" + fields + "};\n";
    FFastSiteFields[name] = fields;
    it = FFastSites.emplace(key, name).first;
  }
  return "&" + it->second;
}

std::string Emitter::FastRunSite(const std::string& site, const TvxKindBits& first, bool nullable, int levels)
{
  const std::string base = site.substr(1);
  const std::string key = base + " " + SetRef(first) + (nullable ? "+" : "") + " " + std::to_string(levels);
  auto it = FFastRunSites.find(key);
  if (it == FFastRunSites.end()) {
    const std::string name = base + "R" + std::to_string(FFastRunSites.size());
    FShapes += "constexpr TvxSiteRun " + name + "Run{.First = &" + SetRef(first) +
               (nullable ? std::string() : ", .Nullable = false") + ", .Levels = " + std::to_string(levels) +
               ", .Base = &" + base + "};\n";
    FShapes += "constexpr TvxFastSite " + name + "{" + FFastSiteFields.at(base) + ", .Run = &" + name + "Run};\n";
    it = FFastRunSites.emplace(key, name).first;
  }
  return "&" + it->second;
}

bool Emitter::NeedsRestItem(const Node& n) const
{
  switch (n.Kind) {
  case NodeKind::Option:
    return Overlaps(n) || NeedsRest(n.Items.front());
  case NodeKind::Repetition:
    return Overlaps(n);
  case NodeKind::Alternatives:
    if (FAltSeveral.count(n.Number) > 0)
      return true;
    for (const Node& b : n.Items)
      if (NeedsRest(b))
        return true;
    return false;
  default:
    return false;
  }
}

bool Emitter::NeedsRest(const Node& seq) const
{
  for (const Node& n : seq.Items)
    if (NeedsRestItem(n))
      return true;
  return false;
}

// The walk of seq from item from on, ending with the continuation k (a call
// answering whether the way lives on to the production's end). An option
// whose look-ahead may admit both taking and skipping gets its body and the
// rest as callables, so that the kernel can walk both ways to that end.
void Emitter::FastRest(const Node& seq, std::size_t from, int indent, const std::string& k, int depth,
                       std::string& out)
{
  const std::string pad = Pad(indent);
  for (std::size_t i = from; i < seq.Items.size(); ++i) {
    const Node& n = seq.Items[i];
    if (!NeedsRestItem(n)) {
      FastItem(n, indent, out);
      continue;
    }
    const std::string num = std::to_string(n.Number);
    const std::string preds = FastPredicates(n.Predicates);
    const std::string inner = "k" + std::to_string(depth);
    if (n.Kind == NodeKind::Alternatives) {
      // Each branch ends with the rest: where several admit the look-ahead,
      // the kernel walks each of them to the production's end.
      out += pad + "return FastAltRest(kAlt" + num + ", [&](int b, TvxFastRest " + inner + ") -> bool {\n" +
             pad + "  switch (b) {\n";
      std::vector<std::string> arms;
      for (const Node& b : n.Items) {
        std::string arm;
        const std::string bpreds = FastPredicates(b.Predicates);
        if (!bpreds.empty())
          arm += Pad(indent + 2) + "if (!(" + bpreds + "))\n" + Pad(indent + 3) + "return false;\n";
        FastRest(b, 0, indent + 2, inner + "()", depth + 1, arm);
        arms.push_back(arm);
      }
      for (const std::vector<std::size_t>& group : EqualGroups(arms))
        out += CaseLabels(group, indent + 1) + "\n" + arms[group[0]];
      out +=
          pad + "  default:\n" + pad + "    return false;\n" + pad + "  }\n" + pad + "}, [&]() -> bool {\n";
      FastRest(seq, i + 1, indent + 1, k, depth + 1, out);
      out += pad + "});\n";
      return;
    }
    if (n.Kind == NodeKind::Repetition)
      out += pad + "return FastIterRest(kIter" + num + ", " +
             (preds.empty() ? std::string() : "[&]() -> bool { return " + preds + "; }, ") +
             "[&](TvxFastRest " + inner + ") -> bool {\n";
    else
      out += pad + "return FastOptRest(kOpt" + num + ", " +
             (preds.empty() ? std::string("-1") : "int(" + preds + ")") + ", [&](TvxFastRest " + inner +
             ") -> bool {\n";
    FastRest(n.Items.front(), 0, indent + 1, inner + "()", depth + 1, out);
    out += pad + "}, [&]() -> bool {\n";
    FastRest(seq, i + 1, indent + 1, k, depth + 1, out);
    out += pad + "});\n";
    return;
  }
  out += pad + "return " + k + ";\n";
}

// The deterministic walk of a sequence: every construct decided from the
// look-ahead by the kernel's Fast helpers over the shapes the general scheme
// uses; any doubt returns false from the production.
void Emitter::Fast(const Node& seq, int indent, std::string& out)
{
  for (const Node& n : seq.Items)
    FastItem(n, indent, out);
}

void Emitter::FastItem(const Node& n, int indent, std::string& out)
{
  const std::string pad = Pad(indent);
  const std::string num = std::to_string(n.Number);
  switch (n.Kind) {
  case NodeKind::Terminal:
    out += pad + "if (!FastExpect(" + Kind(n.Symbol) + "))\n" + pad + "  return false;\n";
    break;
  case NodeKind::Production:
    // Only a site that a walk may read is recorded.
    if (FReadsSite[std::size_t(n.Symbol)])
      out += pad + "FastCallFrom(" + FastSite(n) + ");\n";
    // Trials keep the walks of the productions worth keeping (the general
    // scheme's memo, and the chains), not of every small one.
    if (A.Productions()[std::size_t(n.Symbol)].Memo ||
        WalkCall(n.Symbol).find("ChainFast(") != std::string::npos)
      out += pad + "if (!FastMemo(" + std::to_string(WalkCallId(n.Symbol)) + ", [&] { return " +
             WalkCall(n.Symbol) + "; }))\n" + pad + "  return false;\n";
    else
      out += pad + "if (!" + WalkCall(n.Symbol) + ")\n" + pad + "  return false;\n";
    break;
  case NodeKind::Option: {
    const std::string preds = FastPredicates(n.Predicates);
    const std::string v = "o" + num;
    out += pad + "if (const int " + v + " = FastOpt(kOpt" + num + ", " +
           (preds.empty() ? std::string("-1") : "int(" + preds + ")") + "); " + v + " < 0)\n" + pad +
           "  return false;\n" + pad + "else if (" + v + ") {\n";
    Fast(n.Items.front(), indent + 1, out);
    out += pad + "}\n";
    break;
  }
  case NodeKind::Repetition: {
    const std::string preds = FastPredicates(n.Predicates);
    const std::string r = "r" + num, v = "i" + num;
    out += pad + "for (bool " + r + " = true;; " + r + " = false) {\n" + pad + "  const int " + v +
           " = FastRound(kIter" + num + ", " + (preds.empty() ? std::string("-1") : "int(" + preds + ")") +
           ", " + r + ");\n" + pad + "  if (" + v + " < 0)\n" + pad + "    return false;\n" + pad +
           "  if (!" + v + ")\n" + pad + "    break;\n";
    Fast(n.Items.front(), indent + 1, out);
    out += pad + "}\n";
    break;
  }
  case NodeKind::Alternatives: {
    bool tokens = true;
    for (const Node& b : n.Items)
      tokens &= SoleTerminal(b) >= 0 && b.Predicates.empty();
    if (tokens) {
      out += pad + "if (!FastAltToken(kAlt" + num + "))\n" + pad + "  return false;\n";
      break;
    }
    // Where the look-ahead may admit several branches, the kernel walks
    // each of them through this lambda.
    const bool several = FAltSeveral.count(n.Number) > 0;
    const std::string inner = several ? pad + "  " : pad;
    if (several)
      out += pad + "if (!FastAltWalk(kAlt" + num + ", [&](int b) {\n" + inner + "switch (b) {\n";
    else
      out += pad + "switch (FastAlt(kAlt" + num + ")) {\n";
    // Branches that walk alike share an arm; a branch's predicates apply
    // after the table picked it, as the general scheme applies them.
    const int armIndent = indent + (several ? 2 : 1);
    std::vector<std::string> arms;
    for (const Node& b : n.Items) {
      std::string arm;
      const std::string preds = FastPredicates(b.Predicates);
      if (!preds.empty())
        arm += Pad(armIndent) + "if (!(" + preds + "))\n" + Pad(armIndent + 1) + "return false;\n";
      Fast(b, armIndent, arm);
      arms.push_back(arm);
    }
    for (const std::vector<std::size_t>& group : EqualGroups(arms))
      out +=
          CaseLabels(group, indent + (several ? 1 : 0)) + "\n" + arms[group[0]] + Pad(armIndent) + "break;\n";
    if (several) {
      out += inner + "default:\n" + inner + "  break;\n" + inner + "}\n" + inner + "return true;\n" + pad +
             "  }))\n" + pad + "  return false;\n";
      break;
    }
    out += pad + "default:\n" + pad + "  return false;\n" + pad + "}\n";
    break;
  }
  default:
    break;
  }
}

// The walk of seq in production p (its body, or a chain level's rest). With
// checksEnd, ways that part at an option are walked to the production's end,
// where the next token must be able to follow it. A walk that tests gates or
// predicates starts by naming the parser.
std::string Emitter::WalkOf(const Node& seq, const Production& p, bool checksEnd)
{
  FFastParser = false;
  std::string walk;
  if (checksEnd) {
    walk = "  const auto end = [this] { return FastFollows(" + SetRef(p.Follow) +
           "); };\n  if (![&]() -> bool {\n";
    FastRest(seq, 0, 2, "end()", 0, walk);
    walk += "      }())\n    return false;\n";
  } else {
    Fast(seq, 1, walk);
  }
  return (FFastParser ? "  const TvxBaseParser& parser = *this;\n  (void)parser;\n" : "") + walk;
}

int Emitter::WalkCallId(int production)
{
  return FWalkCallIds.emplace(WalkCall(production), int(FWalkCallIds.size())).first->second;
}

std::string Emitter::WalkCall(int production) const
{
  const int c = production >= 0 && std::size_t(production) < FChains.ChainOf.size()
                    ? FChains.ChainOf[std::size_t(production)]
                    : -1;
  if (c < 0)
    return A.Productions()[std::size_t(production)].Name + "Fast()";
  const Chain& chain = FChains.List[std::size_t(c)];
  return A.Productions()[std::size_t(chain.Levels.front().Production)].Name + "ChainFast(" +
         std::to_string(FChains.LevelOf[std::size_t(production)]) + ")";
}

} // namespace vx::grammarc
