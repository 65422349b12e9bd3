#pragma once

#include "GrammarModel.h"

#include <string>
#include <vector>

namespace vx::grammarc {

// A grammar as read from a .grm file (and the files it extends): settings,
// entries and productions in grammar order. Symbols are still names here;
// Analysis resolves them against the token table.
struct GrammarFile {
  std::string Path;
  std::string Name; // the class prefix: <Name>Parser
  std::string TokensPath;
  std::string Namespace; // the namespace of the kind constants, inside vx
  std::string Start;
  std::vector<std::string> Includes; // extra headers for the generated parser
  std::vector<Entry> Entries;
  std::vector<Production> Productions;

  // Reads path; raises GrammarError pointing at the offending line.
  static GrammarFile Load(const std::string& path);
};

} // namespace vx::grammarc
