#pragma once

#include "GrammarModel.h"
#include "TokenTable.h"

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
  // The dialect's built-in functions in grammar order: FUNCTIONS in a production
  // stands for the group of their keywords; the generated table gives each its
  // spelling and whether the provider reports it.
  struct Function {
    std::string Spelling;
    bool Reported = false;
    int Line = 0;
    int File = 0;
  };
  std::vector<Function> Functions;
  // Kinds a derived grammar adds to the table it inherits (numbered when the
  // table is read: after the base's kinds, before nosym).
  std::vector<TokenEntry> AddedTokens;
  // Base productions a grammar of the chain dropped, with the file that dropped them.
  struct Dropped {
    std::string Name;
    int File = 0;
  };
  std::vector<Dropped> DroppedProductions;
  // Each grammar of the chain as it stood once read (its path and productions), the
  // nearest base first: a replace that copies one of them word for word is refused,
  // and restore takes a production back from one.
  struct Stage {
    std::string Path;
    std::vector<Production> Productions;
  };
  std::vector<Stage> Bases;
  // Every file read: the grammars (this one first, then its bases) and the token
  // table last. Nodes and productions point into it; the depfile lists it.
  std::vector<std::string> Files;
  // The indexes in Files of the grammar modules imported from (by this grammar or a base).
  std::vector<int> ModuleFiles;

  // For a derived grammar, the report's lines saying which productions come from
  // which grammar file (inherited, replaced, added) and which were dropped; empty
  // for a grammar that extends none.
  std::string Origins() const;

  // Reads path; raises GrammarError pointing at the offending line.
  static GrammarFile Load(const std::string& path);
};

} // namespace vx::grammarc
