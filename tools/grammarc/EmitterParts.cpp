#include "Emitter.h"

#include "EmitterText.h"

#include <sstream>

namespace vx::grammarc {

std::string Emitter::PartsHeader() const
{
  const std::string cls = Name() + "Parser";
  // One definition of each constant for all the parts: the walk compares shapes by
  // address. Hidden, so that the library neither exports them nor reaches them
  // through its symbol table.
  std::string constants;
  std::istringstream in(FConstants);
  for (std::string line; std::getline(in, line);)
    constants += (line.rfind("constexpr ", 0) == 0 ? "inline " : "") + line + "\n";
  const std::string ns = cls + "Parts";
  return std::string(kHeader) + "// What the parts of " + cls +
         " share; only they include it.\n#pragma once\n\n" + "#include \"" + FPrefix + cls +
         ".h\"\n\nnamespace vx {\n\nnamespace {\n\n" + KindsAlias() + "\n} // namespace\n\nnamespace " + ns +
         " __attribute__((visibility(\"hidden\"))) {\n\n" + constants + "\n} // namespace " + ns +
         "\n\nusing namespace " + ns + ";\n\n} // namespace vx\n";
}

} // namespace vx::grammarc
