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
      out += Pad(indent) + A.Productions()[std::size_t(c.Symbol)].Name + "(" + c.Args + ");\n";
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
