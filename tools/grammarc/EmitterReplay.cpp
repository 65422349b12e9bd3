#include "Emitter.h"

#include "EmitterText.h"

#include <sstream>

namespace vx::grammarc {

namespace {

std::string Trim(const std::string& s)
{
  const std::size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos)
    return std::string();
  return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

} // namespace

void Emitter::FindReplayRoutes()
{
  FReplayChains = FindReplayChains(A);
  FReplayRoute.assign(A.Productions().size(), std::string());
  for (const ReplayChain& c : FReplayChains)
    for (std::size_t i = 0; i < c.Levels.size(); ++i) {
      FReplayRoute[std::size_t(c.Run.Levels[i].Production)] =
          A.Productions()[std::size_t(c.Run.Levels.front().Production)].Name + "Chain(" + std::to_string(i);
      if (c.Levels[i].Passes)
        FReplayDirect.insert(c.Run.Levels[i].Call);
    }
}

std::string Emitter::ReplayCall(int p, const std::string& args) const
{
  const std::string& route = FReplayRoute[std::size_t(p)];
  if (route.empty())
    return A.Productions()[std::size_t(p)].Name + "(" + args + ")";
  return route + (Trim(args).empty() ? "" : ", " + args) + ")";
}

// A chain replayed with one frame: from the level it is entered at, each
// level whose decision takes its passing branch is entered at once (counted
// in the nesting as its production counts it); the first level it does not
// pass replays as its production, else the operand replays. Then each level
// is left at once where its rest's options and repetitions are each skipped,
// else its rest replays, with the level's locals declared again. The
// decisions read and the code run are those of replaying each production;
// the chain reads them, and counts the nesting, in a TvxReplayChainAt of its
// own, written back to the parser before each call.
void Emitter::ChainReplay(const ReplayChain& chain, std::string& out) const
{
  const Chain& c = chain.Run;
  const std::vector<ReplayLevel>& levels = chain.Levels;
  const std::string cls = Name() + "Parser";
  const std::vector<Production>& prods = A.Productions();
  const std::size_t n = c.Levels.size();
  const std::string attributes = prods[std::size_t(c.Levels.front().Production)].Attributes;
  const std::string params = AttributeNames(attributes);
  std::string descent, fallback, climb, after;
  for (std::size_t i = 0; i < n; ++i) {
    const ChainLevel& l = c.Levels[i];
    const std::string name = prods[std::size_t(l.Production)].Name;
    descent += "  case " + std::to_string(i) + ":\n";
    if (!levels[i].Passes)
      descent += "    break;\n";
    else
      descent += (l.Alt ? "    if (!at.Passes(" + std::to_string(l.Branch) + "))\n      break;\n" : std::string()) +
                 "    k = " + std::to_string(i + 1) + ";\n    [[fallthrough]];\n";
    fallback += "  case " + std::to_string(i) + ":\n    " + name + "(" + params + ");\n    break;\n";
  }
  for (std::size_t i = n; i-- > 0;) {
    const ChainLevel& l = c.Levels[i];
    const Production& p = prods[std::size_t(l.Production)];
    climb += "  case " + std::to_string(i + 1) + ":\n";
    if (!levels[i].Passes) {
      // The chain never enters it: k is i + 1 only where the chain was
      // entered below it.
      climb += "    break;\n";
      continue;
    }
    const std::string rest = "ReplayChainStore(at);\n" + Pad(3) + p.Name + "After(" + params + ");\n" + Pad(3) +
                             "ReplayChainLoad(at);\n";
    climb += "    if (from > " + std::to_string(i) + ")\n      break;\n";
    if (levels[i].Skips < 0)
      climb += "    {\n      " + rest + "    }\n";
    else if (levels[i].Skips > 0)
      climb += "    if (!at.Skips(" + std::to_string(levels[i].Skips) + ")) {\n      " + rest + "    }\n";
    climb += "    --at.Depth;\n    [[fallthrough]];\n";
    if (levels[i].Skips == 0)
      continue;
    after += "void " + cls + "::" + p.Name + "After(" + attributes + ")\n{\n";
    if (!p.Locals.empty()) {
      Code(p.Locals, p.File, p.LocalsLine, 1, after);
      for (const std::string& local : levels[i].LocalNames)
        after += "  (void)" + local + ";\n";
    }
    Replay(l.Rest, 1, 0, after);
    after += "}\n\n";
  }
  const bool reachesOperand = levels.back().Passes;
  out += "void " + cls + "::" + prods[std::size_t(c.Levels.front().Production)].Name + "Chain(" +
         ChainReplayParameters(attributes) +
         ")\n{\n  // Without room for every level below the depth cap (none with a trace), each\n"
         "  // replays as its production.\n  int k = from;\n  TvxReplayChainAt at = ReplayChainAt();\n"
         "  if (ReplayChainRoom(" +
         std::to_string(n) + " - from)) {\n    switch (from) {\n" + Indent(descent) +
         "    default:\n      break;\n    }\n  }\n  at.Depth += k - from;\n  ReplayChainStore(at);\n"
         "  switch (k) {\n" + fallback + "  default:\n" +
         (reachesOperand ? "    " + ReplayCall(c.Operand, c.Levels.back().Call->Args) + ";\n" : std::string()) +
         "    break;\n  }\n  ReplayChainLoad(at);\n  switch (k) {\n" + climb +
         "  default:\n    break;\n  }\n  ReplayChainStore(at);\n}\n\n" + after;
}

void Emitter::Code(const std::string& code, int file, int line, int indent, std::string& out) const
{
  // Compiler messages and debugger steps in the code land in the .grm file;
  // the writer turns the marker after it back into the generated file's lines.
  const std::vector<std::string>& files = A.Grammar().Files;
  out += "#line " + std::to_string(line) + " " +
         CString(std::size_t(file) < files.size() ? files[std::size_t(file)] : A.Grammar().Path) + "\n";
  std::istringstream lines(code);
  std::string text;
  while (std::getline(lines, text))
    out += Pad(indent) + Trim(text) + "\n";
  out += std::string(kLineRestore) + "\n";
}

void Emitter::Replay(const Node& n, int indent, int depth, std::string& out) const
{
  for (const Node& c : n.Items) {
    switch (c.Kind) {
    case NodeKind::Terminal:
      out += Pad(indent) + "Consume(); // " + A.Tokens().Describe(c.Symbol) + "\n";
      break;
    case NodeKind::Production:
      out += Pad(indent) +
             (FReplayDirect.count(&c) ? A.Productions()[std::size_t(c.Symbol)].Name + "(" + c.Args + ")"
                                      : ReplayCall(c.Symbol, c.Args)) +
             ";\n";
      break;
    case NodeKind::Action:
      Code(c.Code, c.File, c.Line, indent, out);
      break;
    case NodeKind::Option:
      out += Pad(indent) + "if (GetDecision() == 1) { // Opt" + std::to_string(c.Number) + "\n";
      Replay(c.Items.front(), indent + 1, depth + 1, out);
      out += Pad(indent) + "}\n";
      break;
    case NodeKind::Repetition:
      out += Pad(indent) + "while (GetDecision() == 1) { // Iter" + std::to_string(c.Number) + "\n";
      Replay(c.Items.front(), indent + 1, depth + 1, out);
      out += Pad(indent) + "}\n";
      break;
    case NodeKind::Alternatives: {
      const std::string d = "d" + std::to_string(depth);
      out += Pad(indent) + "switch (const int " + d + " = GetDecision()) { // Alt" +
             std::to_string(c.Number) + "\n";
      // Branches that replay alike (a keyword of a group, say) share one arm;
      // the comment naming a consumed token does not tell them apart.
      std::vector<std::string> arms, keys;
      for (const Node& b : c.Items) {
        std::string arm;
        Replay(b, indent + 1, depth + 1, arm);
        std::string key;
        std::istringstream lines(arm);
        for (std::string line; std::getline(lines, line);) {
          const std::size_t at = line.find("Consume(); // ");
          key += (at != std::string::npos && line.find_first_not_of(' ') == at ? line.substr(0, at + 10)
                                                                               : line) +
                 "\n";
        }
        arms.push_back(arm);
        keys.push_back(key);
      }
      for (const std::vector<std::size_t>& group : EqualGroups(keys))
        out += CaseLabels(group, indent) + " {\n" + (group.size() > 1 ? keys[group[0]] : arms[group[0]]) +
               Pad(indent + 1) + "break;\n" + Pad(indent) + "}\n";
      out +=
          Pad(indent) + "default:\n" + Pad(indent + 1) + "WrongDecision(" + d + ");\n" + Pad(indent) + "}\n";
      break;
    }
    default:
      break;
    }
  }
}

} // namespace vx::grammarc
